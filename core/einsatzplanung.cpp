/*
 * Keeps the planned appearances of a squad: one column per day, with a fixed number of slots that
 * pair a player's name with a mark. Columns are first filled from the squad and from what
 * einsatzplanung_lesen returned, then changed by einsatz_weiterschalten, and finally merged into
 * the file by einsatzplanung_speichern. Marks belong to slots, not to names, so a column's names
 * and marks must move together. A mark of 0 counts the same as a player without a slot.
 */
#include "core/einsatzplanung.h"

#include "core/paths.h"
#include "core/record.h"

#include <QFileInfo>
#include <stdexcept>

namespace pwk {

namespace {

// An empty item, an empty text and a value that is no whole number count as no mark, so one odd
// entry does not stop the file from loading.
int marke_von(const Item& i) {
    if (i.isEmpty() || (i.isText() && i.toText().isEmpty())) return 0;
    try {
        return i.toInt();
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

// Squad members beyond the last slot are left out; slots beyond the squad's end get an empty name.
void mit_kader(EinsatzSpalte& s, const QStringList& kader) {
    for (int k = 0; k < kEinsatzPlaetze; ++k) {
        s.name[static_cast<std::size_t>(k)] = k < kader.size() ? kader[k] : QString();
        s.marke[static_cast<std::size_t>(k)] = 0;
    }
}

// The last slot with the name wins when it occurs twice; -1 means the player has none.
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
        // Without a slot the mark already reads as 0, so no empty slot is used up for it.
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
    // A negative count is reported as a damaged file; otherwise the loop would skip it and the
    // plan would look empty.
    if (c < 0) throw FileError(r.fileName(), QString(), 0);
    for (int i = 0; i < c; ++i) {
        EinsatzSpalte s;
        s.schluessel = r.nextDate();
        // Name and mark are read for empty slots as well, since the next column's date follows
        // directly after the last pair.
        for (int k = 0; k < kEinsatzPlaetze; ++k) {
            const Item n = r.next();
            s.name[static_cast<std::size_t>(k)] = n.isEmpty() ? QString() : n.toText();
            s.marke[static_cast<std::size_t>(k)] = marke_von(r.next());
        }
        spalten.push_back(std::move(s));
    }
    return spalten;
}

// A day without a stored column shows the current squad with no marks. A stored column replaces
// names and marks together, so it keeps the squad as it was when saved; if a day is stored twice,
// the later column wins.
void einsatz_fuellen(std::vector<EinsatzSpalte>& spalten, const QStringList& kader,
                     const std::vector<EinsatzSpalte>& gespeichert) {
    for (EinsatzSpalte& g : spalten) {
        mit_kader(g, kader);
        for (const EinsatzSpalte& s : gespeichert) {
            if (s.schluessel == g.schluessel) {
                g.name = s.name;
                g.marke = s.marke;
            }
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
    // The mark runs 0, 1, 2 and back to 0: from 2, (2 + 1) % 3 gives 0.
    const int neu = (einsatz_marke(spalten[static_cast<std::size_t>(index)], spieler) + 1) % 3;
    // Columns that share the day are changed together, so they cannot show different marks for the
    // player.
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
                // A player missing from the old column reads as 0 there, so a mark the new column
                // already holds is reset to 0.
                if (platz_von(a, spieler) >= 0 || einsatz_marke(n, spieler) != 0) {
                    marke_setzen(n, spieler, einsatz_marke(a, spieler));
                }
            }
        }
    }
}

void einsatzplanung_speichern(const QString& kader, const std::vector<EinsatzSpalte>& spalten,
                              const QStringList& spieler) {
    // The file is read again and merged, so stored days that are not among the given columns
    // survive the write.
    std::vector<EinsatzSpalte> datei = einsatzplanung_lesen(kader);
    for (const EinsatzSpalte& g : spalten) {
        bool gefunden = false;
        for (EinsatzSpalte& s : datei) {
            if (s.schluessel != g.schluessel) continue;
            gefunden = true;
            for (std::size_t k = 0; k < kEinsatzPlaetze; ++k) {
                // Marks are copied by slot number, which relies on g having its names in the same
                // slots as the stored column. Names outside the given players keep their stored
                // mark.
                if (spieler.contains(s.name[k])) {
                    s.marke[k] = g.marke[k];
                } else if (s.name[k].isEmpty() && spieler.contains(g.name[k]) && platz_von(s, g.name[k]) < 0) {
                    // A player who joined later and got a mark took this empty slot.
                    s.name[k] = g.name[k];
                    s.marke[k] = g.marke[k];
                }
            }
        }
        // A new day takes its names from the given players and its marks by slot, so g must hold
        // them in that order. A second column of the same day then finds this entry and adds no
        // other.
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
