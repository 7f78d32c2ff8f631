/*
 * Reads and writes the squad's availability flags and gathers the figures shown beside them.
 * Reading falls back to 0 or blank on a file fault, while writing lets the error reach the caller.
 * verfuegbarkeit_werte draws on two separate sources, the league's games and the attendance file,
 * and returns one entry per name, in the order of the names.
 */
#include "core/saison/verfuegbarkeit.h"

#include "core/dateien/fehler.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/saison/spielbericht.h"
#include "core/spiel/spielliste.h"
#include "core/training/beteiligung.h"

#include <stdexcept>

namespace pwk {

namespace {

QString verfug_pfad() { return pfad(QStringLiteral("\\temp\\verfug")); }

}  // namespace

Verfuegbarkeit verfuegbarkeit_lesen() {
    Verfuegbarkeit flags{};
    try {
        const QString datei = verfug_pfad();
        if (!dateiExistiert(datei)) return flags;
        RecordReader r = readRecords(datei);
        for (int k = 0; k < kVerfuegbarkeitZeilen && !r.atEnd(); ++k) {
            // The item is already consumed when toInt throws, so only its own flag stays 0: the
            // items 1, a text and 2 give 1, 0, 2. A fault of the file itself ends the loop and
            // keeps the flags read so far.
            try {
                flags[static_cast<std::size_t>(k)] = r.next().toInt();
            } catch (const std::invalid_argument&) {
            }
        }
    } catch (const PwkFehler&) {
    }
    return flags;
}

void verfuegbarkeit_schreiben(const Verfuegbarkeit& flags) {
    RecordWriter w;
    for (int f : flags) w.number(f);
    writeRecords(verfug_pfad(), w);
}

std::vector<Verfuegbarkeitswerte> verfuegbarkeit_werte(const QStringList& namen, const QString& liga,
                                                      const QString& trainingsdatei) {
    std::vector<Verfuegbarkeitswerte> werte(static_cast<std::size_t>(namen.size()));
    try {
        QStringList schluessel;
        for (const SpielEintrag& e : spielliste_lesen(SpielArt::Ligaspiele, liga)) schluessel.append(e.schluessel);
        if (!schluessel.isEmpty()) {
            const Saisonergebnis s = spieler_saisonwerte(namen, spielbericht_saisonoptionen(schluessel));
            for (std::size_t k = 0; k < werte.size(); ++k) {
                const Spielwerte& w = s.spieler[k].liga;
                werte[k].spiele = w.spiele;
                werte[k].eingewechselt = w.eingewechselt;
                werte[k].ausgewechselt = w.ausgewechselt;
                werte[k].tore = w.tore;
            }
        }
    } catch (const PwkFehler&) {
        // Clears the four season figures for all rows together; attendance has its own try below
        // and is still filled.
        for (Verfuegbarkeitswerte& w : werte) w.spiele = w.eingewechselt = w.ausgewechselt = w.tore = std::nullopt;
    }
    try {
        const std::vector<AlteBeteiligung> t =
            alte_beteiligung_zaehlen(namen, beteiligung_lesen(auswertungslayout(trainingsdatei), trainingsdatei));
        for (std::size_t k = 0; k < werte.size(); ++k) {
            if (t[k].einheiten > 0) werte[k].training = t[k].einheiten;
            if (t[k].letzte_vier > 0) werte[k].training_letzte_vier = t[k].letzte_vier;
        }
    } catch (const PwkFehler&) {
    }
    return werte;
}

}  // namespace pwk
