// What the results entry does to the data, without its window: checking and saving the
// results of one match day, the dates and weekday phrases of its rows, and generating the
// second half of a stored league from its first half.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"

#include <QColor>
#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

// --- Dates of the rows -------------------------------------------------------------------

// "Sonntag, den" to "Samstag, den" by the weekday (1 = Sunday).
QString wochentag_text(const Date& datum);
// The background of a weekday box: Sunday light grey, Saturday grey, the others yellow.
QColor wochentag_farbe(const Date& datum);

// A date box's text as a date, with the time of day when one is typed behind it; nothing
// for an empty text or one that is no date.
std::optional<DateTime> datum_lesen(const QString& text);
// The text a date box shows: "dd.mm.yyyy", with " hh:mm:ss" when the date carries a time.
QString datum_text(const DateTime& datum);
// The date moved by the days (negative: back), a time of day kept; nothing when the text
// is no date.
std::optional<DateTime> datum_verschieben(const QString& text, int tage);

// --- Saving a match day ------------------------------------------------------------------

inline const QString kMeldungFehlerhafteErgebnisse =
    QStringLiteral("Fehlerhafte Ergebniseingabe. Änderungen konnten nicht gespeichert werden.");

// One row of the dialog as its boxes hold it.
struct ErgebnisZeile {
    QString datum;
    QString heim;
    QString gast;
    QString toreHeim;
    QString toreGast;
};
using ErgebnisZeilen = std::array<ErgebnisZeile, kPaarungenProSpieltag>;

// One goal box: a whole number from 0 to 100, blanks around it allowed.
bool tor_gueltig(const QString& tore);
// The goals of one row: both empty (an unplayed fixture), or both valid goals.
bool tore_gueltig(const QString& toreHeim, const QString& toreGast);

enum class SpeicherFehler {
    Keiner,  // the file was written
    KeinSpieltag,  // the day is not one of the league's match days: nothing written
    Datum,  // a date box holds no date: nothing written
    Tore,  // a row's goals fail the check: nothing written
};

struct SpeicherErgebnis {
    SpeicherFehler fehler = SpeicherFehler::Keiner;
    int zeile = -1;  // the first faulty row (0 to 9), for Datum and Tore
};

// The records the rows give: the date converted, teams as typed, goals as texts ("2";
// the empty text for an unplayed fixture). Nothing when a row fails (ergebnis says why).
std::optional<Spieltag> ergebnisse_pruefen(const ErgebnisZeilen& zeilen, SpeicherErgebnis& ergebnis);

// Checks all ten rows and, when every one passes, rewrites the match-day file of day tag
// of the league whole; writes nothing otherwise. Reads the league file for its number of
// match days. Throws FileError or PathError when a file cannot be read or written.
SpeicherErgebnis ergebnisse_speichern(const QString& liga, int tag, const ErgebnisZeilen& zeilen);

// --- Second half -------------------------------------------------------------------------

// The second half of a league made from its first half: every fixture of day d repeated
// on day d + a with home and away exchanged, 180 days later, without a result.
struct Rueckrunde {
    int spieltage = 0;  // D, the league's number of match days
    int hinrunde = 0;  // a = D / 2
    std::vector<Spieltag> tage;  // the days a + 1 to D, in order
    std::vector<int> tageMitErgebnissen;  // second-half days whose stored file holds a result
};

inline constexpr int kRueckrundeTageSpaeter = 180;

// A row of the second half made from a row of the first half.
Paarung rueckspiel(const Paarung& hinspiel);

// Reads the league file, the first-half days and the stored second-half days (to see
// which hold results; one that cannot be read holds none). Writes nothing. A league of
// more match days than there are day files (more than 20 teams) gives spieltage > 38 and
// no days. Throws FileError or PathError.
Rueckrunde rueckrunde_berechnen(const QString& liga);
// Writes the days of the second half, each file whole.
void rueckrunde_schreiben(const QString& liga, const Rueckrunde& rueckrunde);

}  // namespace pwk
