/*
 * Builds, fills, edits and stores the grid of deployment marks. einsatz_spalten_bilden supplies
 * dated columns without slots, einsatz_fuellen gives them names and marks from the stored columns
 * or the squad, einsatz_weiterschalten cycles marks, and einsatzplanung_speichern merges the grid
 * into a fresh reading of the file. Filling has to come before marking and saving, since saving
 * matches slots by index. Within a column a player is found by exact name through platz_von.
 */
#include "core/training/einsatzplanung.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/training/planung_ordnung.h"

#include <QFileInfo>
#include <optional>
#include <stdexcept>
#include <unordered_map>

namespace pwk {

namespace {

// An empty item, an empty text or a value that toInt rejects with std::invalid_argument reads as
// 0, so such a mark does not stop the load. Other numbers pass unchanged, without a limit to 0 to
// 2.
int marke_von(const Item& i) {
    if (i.isEmpty() || (i.isText() && i.toText().isEmpty())) return 0;
    try {
        return i.toInt();
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

// Overwrites all 50 slots: players past the fiftieth get none, and slots past the end of the squad
// get empty names that marke_setzen can hand out later.
void mit_kader(EinsatzSpalte& s, const QStringList& kader) {
    for (int k = 0; k < kEinsatzPlaetze; ++k) {
        s.name[static_cast<std::size_t>(k)] = k < kader.size() ? kader[k] : QString();
        s.marke[static_cast<std::size_t>(k)] = 0;
    }
}

// There is no early exit, so the last of several equal names counts: with the name in slots 3 and
// 7 the result is 7. Reading and setting a mark both use this and so meet the same slot.
int platz_von(const EinsatzSpalte& s, const QString& spieler) {
    int platz = -1;
    for (int k = 0; k < kEinsatzPlaetze; ++k) {
        if (s.name[static_cast<std::size_t>(k)] == spieler) platz = k;
    }
    return platz;
}

void marke_setzen(EinsatzSpalte& s, const QString& spieler, int marke) {
    int platz = platz_von(s, spieler);
    if (platz < 0) {
        // einsatz_marke already reports 0 for a player without a slot, so no empty slot is used up
        // for it.
        if (marke == 0) return;
        for (int k = 0; k < kEinsatzPlaetze && platz < 0; ++k) {
            if (s.name[static_cast<std::size_t>(k)].isEmpty()) platz = k;
        }
        if (platz < 0) return;  // every slot is taken
        s.name[static_cast<std::size_t>(platz)] = spieler;
    }
    s.marke[static_cast<std::size_t>(platz)] = marke;
}

}  // namespace

QString einsatzplanung_pfad(const QString& kader) {
    return pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_"), kader);
}

std::vector<EinsatzSpalte> einsatzplanung_lesen(const QString& kader) {
    const QString p = einsatzplanung_pfad(kader);
    std::vector<EinsatzSpalte> spalten;
    if (!QFileInfo::exists(p)) return spalten;
    RecordReader r = readRecords(p);
    const int c = r.nextInt();
    if (c < 0) throw FileError(r.fileName(), QString(), 0);
    for (int i = 0; i < c; ++i) {
        // art stays empty, as the file does not hold it. The reading order has to match the
        // writing loop in einsatzplanung_speichern.
        EinsatzSpalte s;
        s.schluessel = r.nextDate();
        for (int k = 0; k < kEinsatzPlaetze; ++k) {
            const Item n = r.next();
            s.name[static_cast<std::size_t>(k)] = n.isEmpty() ? QString() : n.toText();
            s.marke[static_cast<std::size_t>(k)] = marke_von(r.next());
        }
        spalten.push_back(std::move(s));
    }
    return spalten;
}

void einsatz_fuellen(std::vector<EinsatzSpalte>& spalten, const QStringList& kader,
                     const std::vector<EinsatzSpalte>& gespeichert) {
    // The last stored column of each date wins.
    std::unordered_map<int, std::size_t> letzte;
    for (std::size_t i = 0; i < gespeichert.size(); ++i) letzte[gespeichert[i].schluessel.serial()] = i;
    for (EinsatzSpalte& g : spalten) {
        const auto it = letzte.find(g.schluessel.serial());
        if (it == letzte.end()) {
            mit_kader(g, kader);
        } else {
            g.name = gespeichert[it->second].name;
            g.marke = gespeichert[it->second].marke;
        }
    }
}

int einsatz_marke(const EinsatzSpalte& spalte, const QString& spieler) {
    const int platz = platz_von(spalte, spieler);
    return platz < 0 ? 0 : spalte.marke[static_cast<std::size_t>(platz)];
}

void einsatz_weiterschalten(std::vector<EinsatzSpalte>& spalten, int index, const QString& spieler) {
    if (index < 0 || index >= static_cast<int>(spalten.size())) return;
    const Date tag = spalten[static_cast<std::size_t>(index)].schluessel;
    // Worked out once from the pressed column, before any column changes: 2 gives (2 + 1) % 3 = 0.
    // Other columns of the date receive this value instead of cycling their own mark.
    const int neu = (einsatz_marke(spalten[static_cast<std::size_t>(index)], spieler) + 1) % 3;
    for (EinsatzSpalte& s : spalten) {
        if (s.schluessel == tag) marke_setzen(s, spieler, neu);
    }
}

void einsatz_marken_uebernehmen(const std::vector<EinsatzSpalte>& alt, std::vector<EinsatzSpalte>& neu,
                                const QStringList& kader) {
    for (EinsatzSpalte& n : neu) {
        for (const EinsatzSpalte& a : alt) {
            if (a.schluessel != n.schluessel) continue;
            for (const QString& spieler : kader) {
                // An old slot carries its mark over even when it is 0, so a mark cleared in the
                // grid is not brought back by the rebuilt column. Without an old slot, a mark
                // already in the new column is reset to 0. If several old columns share the date,
                // the last one decides.
                if (platz_von(a, spieler) >= 0 || einsatz_marke(n, spieler) != 0) {
                    marke_setzen(n, spieler, einsatz_marke(a, spieler));
                }
            }
        }
    }
}

void einsatzplanung_speichern(const QString& kader, const std::vector<EinsatzSpalte>& spalten,
                              const QStringList& spieler) {
    // Reading first keeps the stored columns that the grid does not show, and a FileError here
    // ends the save before anything is written.
    std::vector<EinsatzSpalte> datei = einsatzplanung_lesen(kader);
    for (const EinsatzSpalte& g : spalten) {
        bool gefunden = false;
        for (EinsatzSpalte& s : datei) {
            if (s.schluessel != g.schluessel) continue;
            gefunden = true;
            for (std::size_t k = 0; k < kEinsatzPlaetze; ++k) {
                if (spieler.contains(s.name[k])) {
                    // Slot k of the grid goes to slot k of the file, which relies on
                    // einsatz_fuellen having copied the stored slots in place. Names not in
                    // spieler keep their stored mark.
                    s.marke[k] = g.marke[k];
                } else if (s.name[k].isEmpty() && spieler.contains(g.name[k]) && platz_von(s, g.name[k]) < 0) {
                    // A player who joined later and got a mark took this empty slot.
                    s.name[k] = g.name[k];
                    s.marke[k] = g.marke[k];
                }
            }
        }
        // Later grid columns of the same date find the column appended here, so a training day and
        // a game on one date share one stored column. Copying the marks whole relies on the grid
        // slots following the order of spieler.
        if (!gefunden) {
            EinsatzSpalte s;
            s.schluessel = g.schluessel;
            mit_kader(s, spieler);
            s.marke = g.marke;
            datei.push_back(std::move(s));
        }
    }
    RecordWriter w;
    w.number(static_cast<double>(datei.size()));
    for (const EinsatzSpalte& s : datei) {
        w.date(s.schluessel);
        for (std::size_t k = 0; k < kEinsatzPlaetze; ++k) w.line({Item::text(s.name[k]), Item::number(s.marke[k])});
    }
    writeRecords(einsatzplanung_pfad(kader), w);
}

}  // namespace pwk

namespace pwk {

namespace {
QString text_von(const Item& i) { return i.isEmpty() ? QString() : i.toText(); }
}  // namespace

EinsatzGitter einsatz_spalten_bilden(Date heute) {
    const Datenbestand& ds = daten();
    EinsatzGitter g;
    std::vector<QString> legende_je_spalte;
    const TrainingstageListe& tl = ds.trainingstage_liste;
    for (int i = 1; i <= tl.trainingstage_anzahl; ++i) {
        // With heute on 20 March the bound is 5 March, itself left out, so 6 March is the first
        // day taken. Planned days have no upper limit, unlike the games below.
        const auto d = datum_wenn_gueltig(tl.trainingstage_datum[i]);
        if (d && *d > heute.addDays(-15)) g.spalten.push_back(EinsatzSpalte{*d, QStringLiteral("TE"), {}, {}});
    }
    const QString team = text_von(ds.aktuelle_auswahl.aktuelle_mannschaft);
    for (int l = 1; l <= 10; ++l) {
        for (int tag = 1; tag <= 38; ++tag) {
            for (int z = 1; z <= 10; ++z) {
                const PaarungImSpeicher& p = ds.spieltage_daten->paarung(l, tag, z);
                const auto d = datum_wenn_gueltig(p.datum);
                if (!d || !(*d > heute.addDays(-15) && *d < heute.addDays(40))) continue;
                const QString heim = text_von(p.heim);
                const QString gast = text_von(p.gast);
                if (team.isEmpty() || (heim != team && gast != team)) continue;
                g.spalten.push_back(EinsatzSpalte{*d, QStringLiteral("SP"), {}, {}});
                g.legende << d->format(QStringLiteral("dd.mm.")) + QStringLiteral(" Ligaspiel: ") +
                                 (heim == team ? gast + QStringLiteral(" (H)") : heim + QStringLiteral(" (A)"));
            }
        }
    }
    // The cut comes before the sorting, so it drops the columns collected last, whatever their
    // dates.
    if (g.spalten.size() > 1000) g.spalten.resize(1000);
    // The exchange passes move small (date, place) pairs; the columns follow once.
    std::vector<std::pair<Date, std::size_t>> ordnung;
    for (std::size_t i = 0; i < g.spalten.size(); ++i) ordnung.emplace_back(g.spalten[i].schluessel, i);
    // The first function is the condition for changing places. Over full passes, swapping when i
    // is earlier than j gives ascending dates: 3, 1 is swapped at i = 1, j = 0.
    tauschsortieren(
        0, static_cast<int>(ordnung.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return ordnung[static_cast<std::size_t>(i)].first < ordnung[static_cast<std::size_t>(j)].first; },
        [&](int i, int j) { std::swap(ordnung[static_cast<std::size_t>(i)], ordnung[static_cast<std::size_t>(j)]); });
    std::vector<EinsatzSpalte> sortiert;
    sortiert.reserve(ordnung.size());
    for (const auto& [tag, platz] : ordnung) sortiert.push_back(std::move(g.spalten[platz]));
    g.spalten = std::move(sortiert);
    return g;
}

QStringList kader_spieler() {
    const KaderDaten& k = daten().kader_daten;
    QStringList s;
    for (int i = 1; i <= k.kader_anzahl; ++i) s << text_von(k.kader_name[i]);
    return s;
}

// The list is taken by value, so the caller's copy keeps its order. The swap condition works as
// for the dates above and gives ascending surnames.
QStringList nach_nachname(QStringList spieler) {
    tauschsortieren(
        0, static_cast<int>(spieler.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return nachname_von(spieler[i]) < nachname_von(spieler[j]); },
        [&](int i, int j) { spieler.swapItemsAt(i, j); });
    return spieler;
}

}  // namespace pwk
