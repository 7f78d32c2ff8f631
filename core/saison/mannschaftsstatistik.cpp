/*
 * Ranks the players of the current squad by one category. The category text becomes an index into
 * the category list, and the index selects the season figure that is the row's value. Sort keys
 * are held in a second array beside the rows, because the order by age does not follow the value
 * shown; both arrays use the same index and are exchanged together.
 */
#include "core/saison/mannschaftsstatistik.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/saison/saisonwerte.h"

#include <limits>
#include <utility>

namespace pwk {

const QStringList& mannschaftsstatistik_kategorien() {
    // The position carries the meaning: the calculation tests for 6 and 7 as attendance and 8 as
    // age, and its switch uses the rest. Moving an entry means changing those numbers too.
    static const QStringList k = {QStringLiteral("Spiele"),
                                  QStringLiteral("Starter"),
                                  QStringLiteral("Tore"),
                                  QStringLiteral("Vorlagen"),
                                  QStringLiteral("Einwechslungen"),
                                  QStringLiteral("Auswechslungen"),
                                  QStringLiteral("Trainingsbeteiligung - alle"),
                                  QStringLiteral("Trainingsbeteiligung - letzten 4 Einheiten"),
                                  QStringLiteral("Alter")};
    return k;
}

Mannschaftsstatistik mannschaftsstatistik_berechnen(const QString& kategorie, const MannschaftsstatistikOptionen& o) {
    Mannschaftsstatistik m;
    dateien::aktuelle_liga_lesen();
    dateien::aktuelle_mannschaft_lesen();
    const KaderDaten kader = kader_lesen(dateien::aktueller_kader_lesen());
    const int n = kader.kader_anzahl;
    QStringList namen;
    // The squad counts from 1, but namen and the vectors below count from 0, which is why the
    // birthday is fetched with p + 1.
    for (int p = 1; p <= n; ++p) namen.append(item_text(kader.kader_name[p]));

    SaisonwerteOptionen so;
    so.pokal = false;
    so.freundschaft = false;
    so.positionen = false;
    so.beteiligung = Beteiligungsregel::AlleSitzungen;
    so.beteiligungsdatei = BeteiligungsLayout::Alt;
    so.kodierte_bevorzugt = true;
    so.trainingsdatei_neu_lesen = true;
    Saisonergebnis e = spieler_saisonwerte(namen, so);
    // Copied before the early return below, so the messages reach the caller even when there are
    // no rows.
    m.dateifehler = e.dateifehler;
    if (e.beteiligungsdatei_fehlt && !e.trainingsdatei.isEmpty())
        m.dateifehler.append(
            QStringLiteral("Die Datei %1 wurde nicht gefunden.")
                .arg(anzeigepfad(e.beteiligungslayout == BeteiligungsLayout::Kodiert
                                     ? QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_")
                                     : QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_"),
                                 {e.trainingsdatei})));

    const QStringList& k = mannschaftsstatistik_kategorien();
    // An unlisted text gives -1, which passes neither attendance test and leaves each row at its
    // defaults.
    const int art = static_cast<int>(k.indexOf(kategorie));
    // With 3 sessions, category 6 goes on while category 7 stops here with zeilen empty.
    if ((art == 6 && e.sitzungen < 1) || (art == 7 && e.sitzungen < 4)) {
        m.stand = StatistikStand::KeineDaten;
        return m;
    }
    const Date heute = o.heute ? *o.heute : pwk::heute();
    std::vector<Kategoriewert> zeilen(static_cast<std::size_t>(n));
    std::vector<double> schluessel(static_cast<std::size_t>(n), 0.0);
    for (int p = 0; p < n; ++p) {
        // Relies on e.spieler having the order of namen.
        const SpielerSaisonwerte& w = e.spieler[static_cast<std::size_t>(p)];
        Kategoriewert& z = zeilen[static_cast<std::size_t>(p)];
        if (art < 0) continue;  // an unknown category: no name, value 0
        z.name = w.name;
        switch (art) {
            case 0: z.wert = w.liga.spiele; break;
            case 1: z.wert = w.liga_startelf; break;
            case 2: z.wert = w.liga.tore; break;
            case 3: z.wert = w.liga.vorlagen; break;
            case 4: z.wert = w.liga.eingewechselt; break;
            case 5: z.wert = w.liga.ausgewechselt; break;
            case 6: z.wert = w.beteiligung_prozent; break;
            case 7: z.wert = w.beteiligung_prozent_letzte4; break;
            default: break;
        }
        schluessel[static_cast<std::size_t>(p)] = z.wert;
        if (art == 8) {
            // The youngest first: the latest birthday has the greatest key; no date: last.
            const std::optional<Date> g = geburtstag_lesen(kader.kader_geburtstag[p + 1]);
            if (!g) {
                z.hat_wert = false;
                // Lower than any date's serial. A key of 0 would tie with the zero date.
                schluessel[static_cast<std::size_t>(p)] = -std::numeric_limits<double>::infinity();
            } else {
                // The key is the birthday itself, so players of the same age in years are still
                // ranked by day. A zero date shown as age 0 keeps its place by date and does not
                // move to the front.
                schluessel[static_cast<std::size_t>(p)] = g->serial();
                z.wert = (o.nulldatum_alter_null && g->serial() == 0) ? 0 : alter_in_jahren(*g, heute);
            }
        }
    }
    tauschsortieren(
        0, n - 1, Tauschschleife::Voll,
        [&](int i, int j) { return schluessel[static_cast<std::size_t>(i)] > schluessel[static_cast<std::size_t>(j)]; },
        [&](int i, int j) {
            // The comparison reads only schluessel, so exchanging one array without the other
            // would separate values from their keys.
            std::swap(schluessel[static_cast<std::size_t>(i)], schluessel[static_cast<std::size_t>(j)]);
            std::swap(zeilen[static_cast<std::size_t>(i)], zeilen[static_cast<std::size_t>(j)]);
        });
    // All rows are searched because the first need not hold the maximum: ages 18, 25 and 31 stand
    // in that order, and 31 is the result. This has to happen before zeilen is moved away.
    for (const Kategoriewert& z : zeilen)
        if (z.wert > m.groesster) m.groesster = z.wert;
    m.zeilen = std::move(zeilen);
    return m;
}

}  // namespace pwk
