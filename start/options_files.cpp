#include "start/options_files.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/training/beteiligung.h"
#include "start/start_helpers.h"

#include <QFile>
#include <stdexcept>

namespace pwk {

namespace {

const QString kSpielerkaderOrdner = QStringLiteral("\\liga\\spielerkader\\");
const QString kDetailsPraefix = QStringLiteral("\\liga\\spielerkader\\spielerkader_details_");
const QString kInfoPraefix = QStringLiteral("\\liga\\spielerkader\\spielerkader_info_");

FileError beschaedigt(const QString& realPath) {
    return FileError(realPath,
                     QStringLiteral("Die Datei %1 ist beschädigt.").arg(FileError::anzeigeName(realPath)));
}

// A list file read for a rewrite: a missing file is an empty list, a damaged one throws, so
// a rewrite never drops the names after a fault.
QStringList liste_fuer_neuschreiben(const QString& literal) {
    const NamensListe l = namensliste_lesen(literal);
    if (l.fehlt) return {};
    if (!l.vollstaendig) throw beschaedigt(pfad(literal));
    return l.namen;
}

// A list file that must be there (the deletions).
QStringList vorhandene_liste(const QString& literal) {
    const QString p = pfad(literal);
    const NamensListe l = namensliste_lesen(literal);
    if (l.fehlt) throw FileError::nichtLesbar(p);
    if (!l.vollstaendig) throw beschaedigt(p);
    return l.namen;
}

// A list file: the count, then the names one a line; with no name left, the list's empty
// form, the single item 0 (as \liga\ligen is written).
void liste_schreiben(const QString& literal, const QStringList& namen) {
    RecordWriter w;
    w.number(namen.size());
    for (const QString& n : namen) w.text(n);
    writeRecords(pfad(literal), w);
}

bool enthaelt_ohne_gross_klein(const QStringList& namen, const QString& name) {
    return namen.contains(name, Qt::CaseInsensitive);
}

// The empty form of a list: the single item 0.
void leere_liste_anlegen(const QString& realPath) { writeRecords(realPath, RecordWriter().number(0)); }

// Removes every entry equal to name; writes only when one was removed.
template <class Lesen, class Schreiben>
LoeschErgebnis namen_loeschen(Lesen lesen, Schreiben schreiben, const QString& name) {
    const QStringList namen = lesen();
    LoeschErgebnis e;
    for (const QString& n : namen) {
        if (n != name) e.liste.append(n);
    }
    if (e.liste.size() == namen.size()) {
        e.liste = namen;
        return e;
    }
    schreiben(e.liste);
    e.geloescht = true;
    return e;
}

}  // namespace

// --- Readers of the boxes --------------------------------------------------------------------------

QString einzelwert_lesen(const QString& literal) {
    const std::optional<Item> item = einzelwert(literal);
    return item ? item->toText() : QString();
}

QStringList namen_lesen(const QString& literal) { return namensliste_lesen(literal).namen; }

QStringList teams_lesen(const QString& liga) {
    try {
        return liga_lesen(liga).teams;
    } catch (const FileError&) {
    } catch (const PathError&) {
    }
    return {};
}

Wochentage trainingstage_lesen() {
    Wochentage tage{};
    try {
        RecordReader r = readRecords(pfad(kTrainingstageDatei));
        const int anzahl = r.nextInt();
        for (int i = 0; i < anzahl; ++i) {
            const int nummer = r.nextInt();
            if (nummer == 1)
                tage[6] = true;
            else if (nummer >= 2 && nummer <= 7)
                tage[static_cast<std::size_t>(nummer - 2)] = true;
        }
    } catch (const FileError&) {
        // The days read before the fault stay ticked.
    } catch (const PathError&) {
    }
    return tage;
}

std::vector<int> trainingstage_nummern(const Wochentage& tage) {
    std::vector<int> nummern;
    for (std::size_t k = 0; k < tage.size(); ++k) {
        if (tage[k]) nummern.push_back(k == 6 ? 1 : static_cast<int>(k) + 2);
    }
    return nummern;
}

std::array<QString, 2> aufsteiger_lesen() { return dateien::aufsteiger_texte_lesen(); }

QStringList bundeslaender_lesen() {
    QStringList laender;
    try {
        RecordReader r = readRecords(pfad(QStringLiteral("\\ferien.txt")));
        const int anzahl = r.nextInt();
        for (int i = 0; i < anzahl; ++i) {
            const QString land = r.nextText();
            r.skip(3);
            if (!laender.contains(land)) laender.append(land);
        }
    } catch (const FileError&) {
        // The states of the entries read before the fault are offered.
    } catch (const PathError&) {
    }
    return laender;
}

// --- The old attendance file ------------------------------------------------------------------------

QStringList trainingseintrag_daten(const QString& td) {
    QStringList daten;
    try {
        // The days alone: a file of many seasons is not held whole for its list of days.
        for (const Date& tag : beteiligung_tage(BeteiligungsLayout::Alt, td)) daten.append(tag.toString());
    } catch (const FileError&) {
        return {};
    } catch (const PathError&) {
        return {};
    }
    return daten;
}

// --- "OK" -----------------------------------------------------------------------------------------

bool trainingsdatei_vorhanden(const QString& td) {
    if (!nameIstSicher(td)) return false;
    return dateiExistiert(beteiligungsdatei_pfad(BeteiligungsLayout::Alt, td)) &&
           dateiExistiert(beteiligungsdatei_pfad(BeteiligungsLayout::Kodiert, td));
}

AuswahlPruefung auswahl_pruefen(const OptionenEingabe& e) {
    using Fehler = AuswahlPruefung::Fehler;
    AuswahlPruefung p;
    const auto erstes = [](const QStringList& l) { return l.isEmpty() ? kOptStandard : l.first(); };

    const QStringList ligen = namen_lesen(kLigenDatei);
    if (e.liga != kOptStandard && !ligen.contains(e.liga)) {
        p = {Fehler::Liga, kMeldungLigaAusListe, erstes(ligen), {}};
        return p;
    }
    // The own team must be a team of the league that becomes current, whatever league the
    // team box was filled from.
    if (e.mannschaft != kOptStandard) {
        const QStringList teams = liga_lesen(e.liga).teams;
        if (!teams.contains(e.mannschaft)) {
            p = {Fehler::Mannschaft, kMeldungMannschaftAusListe, erstes(teams), teams};
            return p;
        }
    }
    const QStringList kader = namen_lesen(kKaderListe);
    if (e.kader != kOptStandard && !kader.contains(e.kader)) {
        p = {Fehler::Kader, kMeldungKaderAusListe, erstes(kader), {}};
        return p;
    }
    // Only a training file with its attendance files may become current: never a
    // placeholder or a name typed into the box.
    if (!trainingsdatei_vorhanden(e.trainingsdatei)) {
        const QString aktuell = einzelwert_lesen(kAuswahlTraining);
        p = {Fehler::Trainingsdatei, kMeldungTrainingsdateiAusListe,
             trainingsdatei_vorhanden(aktuell) ? aktuell : kOptStandard, {}};
        return p;
    }
    return p;
}

void auswahl_schreiben(const OptionenEingabe& e) {
    writeRecords(pfad(kAuswahlLiga), RecordWriter().text(e.liga));
    writeRecords(pfad(kAuswahlMannschaft), RecordWriter().text(e.mannschaft));
    writeRecords(pfad(kAuswahlKader), RecordWriter().text(e.kader));
    writeRecords(pfad(kAuswahlTraining), RecordWriter().text(e.trainingsdatei));

    RecordWriter tage;
    const std::vector<int> nummern = trainingstage_nummern(e.wochentage);
    if (nummern.empty())
        tage.line({Item()});
    else
        tage.number(static_cast<double>(nummern.size()));
    for (int n : nummern) tage.number(n);
    writeRecords(pfad(kTrainingstageDatei), tage);

    writeRecords(pfad(kAufsteigerDatei), RecordWriter().line({Item::text(e.aufsteiger), Item::text(e.absteiger)}));
    writeRecords(pfad(kBundeslandDatei), RecordWriter().text(e.bundesland));
}

// --- New squad, new training file --------------------------------------------------------------------

bool dateiname_erlaubt(const QString& name, bool schraegstrich) {
    if (name.isEmpty()) return true;
    if (name.contains(QLatin1Char(' ')) || (!schraegstrich && name.contains(QLatin1Char('/')))) return false;
    return nameFuerDatei(name);
}

AnlageErgebnis kader_anlegen(const QString& name) {
    using Art = AnlageErgebnis::Art;
    AnlageErgebnis e;
    if (name.isEmpty() || name == kNeuerKaderPlatzhalter) {
        e.art = Art::NameFehlt;
        return e;
    }
    if (!dateiname_erlaubt(name, true)) {
        e.art = Art::NameUngueltig;
        return e;
    }
    const QStringList namen = liste_fuer_neuschreiben(kKaderListe);
    e.liste = namen;
    // A squad deleted from the list keeps its files; a new squad of that name must not
    // take them over or replace them.
    const QString kaderdatei = pfad(kSpielerkaderOrdner, name);
    if (enthaelt_ohne_gross_klein(namen, name) || dateiExistiert(kaderdatei) ||
        dateiExistiert(pfad(kDetailsPraefix, name)) || dateiExistiert(pfad(kInfoPraefix, name))) {
        e.art = Art::Vorhanden;
        return e;
    }
    leere_liste_anlegen(kaderdatei);
    QStringList neu = namen;
    neu.append(name);
    try {
        liste_schreiben(kKaderListe, neu);
    } catch (const FileError&) {
        QFile::remove(kaderdatei);  // no squad file without its entry in the list
        throw;
    }
    e.liste = neu;
    return e;
}

AnlageErgebnis trainingsdatei_anlegen(const QString& name) {
    using Art = AnlageErgebnis::Art;
    AnlageErgebnis e;
    if (name.isEmpty() || name == kNeueTrainingsdateiPlatzhalter || name == kTrainingsdateiPlatzhalter) {
        e.art = Art::NameFehlt;
        return e;
    }
    if (!dateiname_erlaubt(name)) {
        e.art = Art::NameUngueltig;
        return e;
    }
    const QStringList namen = liste_fuer_neuschreiben(kTrainingsdateienListe);
    e.liste = namen;
    const QString alt = beteiligungsdatei_pfad(BeteiligungsLayout::Alt, name);
    const QString neuDatei = beteiligungsdatei_pfad(BeteiligungsLayout::Kodiert, name);
    if (enthaelt_ohne_gross_klein(namen, name) || dateiExistiert(alt) || dateiExistiert(neuDatei)) {
        e.art = Art::Vorhanden;
        return e;
    }
    QStringList neu = namen;
    neu.append(name);
    try {
        leere_liste_anlegen(alt);
        leere_liste_anlegen(neuDatei);
        liste_schreiben(kTrainingsdateienListe, neu);
    } catch (const FileError&) {
        // No attendance files without their entry in the list.
        QFile::remove(alt);
        QFile::remove(neuDatei);
        throw;
    }
    e.liste = neu;
    writeRecords(pfad(kAuswahlTraining), RecordWriter().text(name));
    return e;
}

// --- Deletions ---------------------------------------------------------------------------------------

LoeschErgebnis liga_loeschen(const QString& name) {
    // The league list is read and written by the league-file module, which owns its layout.
    return namen_loeschen([] { return ligen_lesen(); }, [](const QStringList& l) { ligen_schreiben(l); }, name);
}

LoeschErgebnis kader_loeschen(const QString& name) {
    return namen_loeschen([] { return vorhandene_liste(kKaderListe); },
                          [](const QStringList& l) { liste_schreiben(kKaderListe, l); }, name);
}

LoeschErgebnis trainingseintraege_loeschen(const Date& datum) {
    const QString td = einzelwert_lesen(kAuswahlTraining);
    if (td.isEmpty()) throw FileError::nichtLesbar(pfad(kAuswahlTraining));
    Beteiligungsdatei alt = beteiligung_lesen(BeteiligungsLayout::Alt, td);
    LoeschErgebnis e;
    if (kodierte_datei_vorhanden(td)) {
        Beteiligungsdatei kodiert = beteiligung_lesen(BeteiligungsLayout::Kodiert, td);
        if (kodiert.entfernen(datum)) {
            beteiligung_schreiben(kodiert, td);
            e.geloescht = true;
        }
    }
    if (alt.entfernen(datum)) {
        beteiligung_schreiben(alt, td);
        e.geloescht = true;
    }
    for (const Beteiligungssitzung& s : alt.sitzungen) e.liste.append(s.tag().toString());
    return e;
}

}  // namespace pwk
