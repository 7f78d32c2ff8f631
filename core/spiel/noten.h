// Grade files of recorded league games: /liga/spiele/Noten_<key>, and their index
// /liga/spiele/noten.
//
// A grade file comes in two layouts, told apart by its first item:
//  - a number n: n records (player, grade, comment) follow;
//  - anything else (a name or an empty item): an older file of exactly 25 such records
//    without a count.
// The grade item is judged by its form in both layouts: a number 2 to 7 is the grade 1 to 6
// (code minus 1; 0 and 1 give no grade), one of the words "Sehr Gut", "Gut",
// "Befriedigend", "Ausreichend", "Mangelhaft", "Ungenügend" is that grade, anything else
// (the empty item included) gives no grade.
#pragma once

#include "core/dateien/record.h"

#include <QString>
#include <QStringList>
#include <optional>
#include <vector>

namespace pwk {

inline constexpr int kNotenAeltereZeilen = 25;

struct Notenzeile {
    QString spieler;
    Item note;  // as stored: a grade code or a grade word
    QString kommentar;
    bool operator==(const Notenzeile&) const = default;
};

struct Notendatei {
    bool aeltere_form = false;  // read in the older layout without a count
    std::vector<Notenzeile> zeilen;
};

// The grade 1 to 6 the item stands for, 0 for none.
int notenwert(const Item& note);
// The grade as a game's details show it: "1" to "6" for a grade, "KB" for the stored code
// 1, else empty.
QString notentext(const Item& note);
// The grade code 0 to 7 as the grade entry keeps it: a number is taken as it is (0 when it
// is not a whole number from 0 to 7), a grade word is its grade plus 1, anything else 1
// (no grade).
int notencode(const Item& note);

// /liga/spiele/Noten_<key>. Throws PathError for a key that cannot be part of a file name.
QString notendatei_pfad(const QString& schluessel);
// Reads the grade file by the layout rule above. Throws FileError when it is missing, ends
// early or is damaged, PathError for an unusable key.
Notendatei notendatei_lesen(const QString& schluessel);
// The same, but a file shorter than its count (or than 25 records in the older layout)
// gives the whole records it holds, and at most `hoechstens` records are read. Throws
// FileError only when the file is missing or empty, or its count is negative.
Notendatei notendatei_lesen_soweit(const QString& schluessel, int hoechstens);
// The grade of each player in the file, by exact name: the last record with a grade wins;
// records without a grade are skipped. Missing or damaged files give no grades.
struct Spielernote {
    QString spieler;
    int note = 0;
};
std::vector<Spielernote> noten_des_spiels(const QString& schluessel);

// What happens with the index when a grade file is written.
enum class Notenindex {
    Eintragen,  // listed when not listed yet; a damaged index is left as it is
    NeuAnlegen,  // the index is written anew (see notenindex_neu_anlegen), damaged or not
    Auslassen,  // the index is not touched
};

// Writes the current layout: the count, then (player, grade code, comment) per row; then
// takes care of the index as asked (the grade file first, the index after). Returns the
// fault of a damaged index that was therefore left as it is (a German sentence naming it),
// none otherwise. Throws FileError or PathError; when the grade file cannot be written, the
// index is not touched.
std::optional<QString> notendatei_schreiben(const QString& schluessel, const std::vector<Notenzeile>& zeilen,
                                            Notenindex index = Notenindex::Eintragen);

// How a reader of the index takes a missing index.
enum class IndexFehlt { Leer, Fehler };
// The names in /liga/spiele/noten. A missing index has no names, or throws FileError with
// IndexFehlt::Fehler. Throws FileError naming the index when it is damaged: empty (0 bytes),
// a count that is no whole number, a count above the names that follow, or items after the
// last name.
QStringList notenindex_lesen(IndexFehlt fehlt = IndexFehlt::Leer);
// The fault of a damaged index as a German sentence naming it; none while the index is
// sound or missing.
std::optional<QString> notenindex_schaden();
// Appends the name when the index does not hold it, ignoring case (creates the index when
// missing). A damaged index is never rewritten here: its fault is returned and nothing is
// written.
std::optional<QString> notenindex_eintragen(const QString& dateiname);
// Writes the index anew: every plain file of the grade folder whose name begins with
// "Noten_" (exact), in sorted order, and the name given when none of them is it.
void notenindex_neu_anlegen(const QString& dateiname);

}  // namespace pwk
