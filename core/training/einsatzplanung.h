// The deployment plan of a squad: \liga\trainingsbeteiligung\einsatzplanung_<kader>, a column
// count, then per column its date and 50 slots (player name, mark 0, 1 or 2). A column is
// found by its date; a stored column is never renumbered, so the name in a slot ties a mark
// to a player. The grid works on a list of columns (EinsatzSpalte) filled from the file,
// cycles marks in it and merges it back into the file on save.
#pragma once

#include "core/dateien/date.h"

#include <QString>
#include <QStringList>
#include <array>
#include <vector>

namespace pwk {

inline constexpr int kEinsatzPlaetze = 50;

struct EinsatzSpalte {
    Date schluessel;
    QString art;  // "TE" a planned training day, "SP" a league game
    std::array<QString, kEinsatzPlaetze> name;
    std::array<int, kEinsatzPlaetze> marke{};
};

QString einsatzplanung_pfad(const QString& kader);
// The stored columns; a missing file counts as empty. Throws FileError when it is damaged.
std::vector<EinsatzSpalte> einsatzplanung_lesen(const QString& kader);

// Gives every grid column the squad with marks 0, then the slots of the last stored column
// of its date.
void einsatz_fuellen(std::vector<EinsatzSpalte>& spalten, const QStringList& kader,
                     const std::vector<EinsatzSpalte>& gespeichert);
// The player's mark in the column: that of the last slot with his name, 0 without one.
int einsatz_marke(const EinsatzSpalte& spalte, const QString& spieler);
// A press on the player's cell of column `index`: the mark cycles 0, 1, 2, 0 in that column
// and in every column of the same date. A player without a slot takes the first slot with an
// empty name, and only for a mark other than 0.
void einsatz_weiterschalten(std::vector<EinsatzSpalte>& spalten, int index, const QString& spieler);
// Marks of an earlier grid carried into a rebuilt one by (date, player name); marks whose
// date or player is gone are dropped.
void einsatz_marken_uebernehmen(const std::vector<EinsatzSpalte>& alt, std::vector<EinsatzSpalte>& neu,
                                const QStringList& kader);

// Merges the grid columns into the file and rewrites it: a stored column of the same date
// takes the marks of the slots that carry a current player's name (and a player who took
// an empty slot), others are appended with the squad in order. A damaged file is never
// overwritten (FileError).
void einsatzplanung_speichern(const QString& kader, const std::vector<EinsatzSpalte>& spalten,
                              const QStringList& spieler);

inline const QString kMeldungEinsatzGespeichert = QStringLiteral("Daten sind gespeichert.");


// The grid's columns and the legend of its games, from the store: every planned day from 14
// days ago on ("TE") and every league game of the own team from 14 days ago to 39 days ahead
// ("SP", legend "14.03. Ligaspiel: Nord (H)"), ordered by date (a training day before a game
// of the same date when it was listed first). Slots are not filled yet.
struct EinsatzGitter {
    std::vector<EinsatzSpalte> spalten;
    QStringList legende;
};
EinsatzGitter einsatz_spalten_bilden(Date heute);

// The current squad's players in file order, and their grid order: by surname (the part
// after the last blank), by the exchange passes.
QStringList kader_spieler();
QStringList nach_nachname(QStringList spieler);

}  // namespace pwk
