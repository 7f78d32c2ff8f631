// The training-unit manager's list work: the category tabs with their counts, the units a
// tab lists, the index without a deleted unit, the weekday line of the printed date, and
// the word and colours of an exercise's name box.
#pragma once

#include "core/dateien/date.h"

#include <QString>
#include <QStringList>

namespace pwk {

// The first tab, which lists every unit.
inline const QString kTabAlleEinheiten = QStringLiteral("alle Trainingseinheiten");

// The 16 unit categories, ascending by character code.
const QStringList& einheiten_kategorien();
// A unit category as a coach reads it: "Spaß" for the stored "Spass", every other word as
// it stands. Names, files and counts keep the stored word.
QString einheitenkategorie_anzeige(const QString& kategorie);
// The stored word of a category as shown; a text that shows no category stays as it is.
QString einheitenkategorie_aus_anzeige(const QString& gezeigt);

// The 17 tab texts: "alle Trainingseinheiten" with the number of all units, then each
// category with the number of units whose name begins with it: "Technik ( 3)".
QStringList einheiten_reiter(const QStringList& namen);

// The units a tab lists, ascending by character code: all of them on tab 1, else those
// whose name begins with the tab text's word (the text before " (").
QStringList einheiten_des_reiters(int reiter, const QString& reitertext, const QStringList& namen);

// The index in file order without every entry equal to the deleted name.
QStringList einheiten_ohne(const QStringList& namen, const QString& geloescht);

// "Donnerstag, den ": the weekday of the printed date line, ending in a blank.
QString datumszeile_wochentag(const Date& tag);

// Whether the folder \liga\uebungen lists a file of exactly this name (case-sensitive):
// the exact test whether an exercise exists.
bool uebungsdatei_vorhanden(const QString& uebung);

// The word of an exercise's name box, by the window that shows it.
enum class Namenswort {
    VorUnterstrich,  // the text before the first "_"; empty without "_"; all of it when it begins with "_"
    Hauptkategorie,  // the text before the first "_"; the whole name without one
    Druckzeile,  // the text before the first "_"; empty without "_" or when it begins with "_"
};
QString namensfeld_wort(const QString& uebung, Namenswort art);
// True when the word takes the light box with black text ("Aufwaermen", "Spiel"), false for
// the blue box with white text.
bool namensfeld_hell(const QString& wort);

}  // namespace pwk
