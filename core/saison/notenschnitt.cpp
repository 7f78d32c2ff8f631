/*
 * Builds the table of average grades by walking the league's fixtures, deriving one grade file
 * name per game of the own team and adding the grades found to the squad's rows. The fixtures
 * decide which games are looked for; a filter then decides for each whether its file counts,
 * either by the grade index or by a look into the folder. Averages are computed and rows sorted
 * only after the last file has been added.
 */
#include "core/saison/notenschnitt.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/liga/ligastatistik.h"
#include "core/saison/ligaspiele.h"
#include "core/spiel/noten.h"

#include <QSet>
#include <algorithm>
#include <optional>

namespace pwk {

namespace {

const QString kNotenVorsilbe = QStringLiteral("Noten_");

// The records of the game's grade file, or none when the game does not count.
std::optional<Notendatei> gezaehlte_datei(const QString& schluessel, const Notensammlung& art,
                                          const QSet<QString>& index) {
    if (art.nur_aus_index) {
        if (!index.contains(kNotenVorsilbe + schluessel)) return std::nullopt;
        return notendatei_lesen(schluessel);
    }
    if (!dateiGenauVorhanden(QStringLiteral("\\liga\\spiele\\"), kNotenVorsilbe + schluessel)) return std::nullopt;
    try {
        if (art.soweit_lesbar > 0) return notendatei_lesen_soweit(schluessel, art.soweit_lesbar);
        return notendatei_lesen(schluessel);
    } catch (const PwkFehler&) {
        return std::nullopt;
    }
}

}  // namespace

QStringList notendateien_der_saison(const QString& liga_name, const Liga& liga, const QString& mannschaft) {
    const QString saison = liga.saison.toText();
    QStringList namen;
    for (const Spieltag& tag : ligatage_lesen(liga_name, liga.anzahlTeams())) {
        for (const Paarung& p : tag) {
            if (p.heim == mannschaft)
                namen.append(kNotenVorsilbe + spielschluessel(p.gast, saison, true));
            else if (p.gast == mannschaft)
                namen.append(kNotenVorsilbe + spielschluessel(p.heim, saison, false));
        }
    }
    return namen;
}

std::vector<Notenschnittzeile> notenschnitte_sammeln(const QStringList& spieler, const QString& liga_name,
                                                     const Liga& liga, const QString& mannschaft,
                                                     const Notensammlung& art) {
    std::vector<Notenschnittzeile> zeilen;
    const std::size_t n = std::max<std::size_t>(static_cast<std::size_t>(spieler.size()),
                                                static_cast<std::size_t>(std::max(art.mindest_zeilen, 0)));
    zeilen.resize(n);
    for (qsizetype p = 0; p < spieler.size(); ++p) zeilen[static_cast<std::size_t>(p)].name = spieler[p];

    QSet<QString> index;
    if (art.nur_aus_index) {
        const QStringList liste = notenindex_lesen(IndexFehlt::Fehler);
        index = QSet<QString>(liste.begin(), liste.end());
    }
    for (const QString& name : notendateien_der_saison(liga_name, liga, mannschaft)) {
        const auto datei = gezaehlte_datei(name.mid(kNotenVorsilbe.size()), art, index);
        if (!datei) continue;
        for (const Notenzeile& z : datei->zeilen) {
            const int note = notenwert(z.note);
            // The empty-name test protects the padding rows: their names are empty too, so such a
            // record would otherwise be added to each of them.
            if (note == 0 || z.spieler.isEmpty()) continue;
            for (Notenschnittzeile& s : zeilen) {
                if (s.name != z.spieler) continue;
                s.summe += note;
                ++s.anzahl;
            }
        }
    }
    // Rounding is done on whole hundredths: a sum of 17 from 8 grades gives 1700 / 8 = 212.5,
    // which becomes 212 and then 2.12. The fallback 7.0 is worse than any grade from 1 to 6, which
    // puts rows without grades behind all graded ones.
    for (Notenschnittzeile& s : zeilen)
        s.schnitt = s.anzahl > 0 ? static_cast<double>(rundeVerhaeltnis(100LL * s.summe, s.anzahl)) / 100.0 : 7.0;
    // Ties keep whatever order the exchange passes leave, which depends on the number of rows; a
    // library sort could list equal averages differently.
    tauschsortieren(
        0, static_cast<int>(zeilen.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) {
            return zeilen[static_cast<std::size_t>(i)].schnitt < zeilen[static_cast<std::size_t>(j)].schnitt;
        },
        [&](int i, int j) { std::swap(zeilen[static_cast<std::size_t>(i)], zeilen[static_cast<std::size_t>(j)]); });
    return zeilen;
}

}  // namespace pwk
