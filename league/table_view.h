// The league table view: the table of the current league in one of its five kinds
// (overall, home, away, first half, second half) drawn into the main window's centre
// picture, one row per team with its place, name, last five results, matches, goals and
// points, under the heading band "Tabelle (Gesamt)", "Tabelle (Heim)", ...; and the main
// window's button "Tabelle" and menu entries Liga > Tabelle > "Gesamt" ... "Rueckrunde"
// that draw it.
#pragma once

#include "core/liga/tabelle.h"

namespace pwk {

class PictureBox;

// Computes the table of the current league and draws it into the main window's centre
// picture. Unless nur_berechnen is set, it first writes "tabellegesamt" into
// \temp\druck_aktuell and "Tabelle" into \liga\menu (for every kind, so Datei > "Drucken"
// prints the overall table page). The computation rebuilds the teams' form files with the
// kind's codes and leaves the data store's team list in table order. A league without
// teams shows "[KEINE DATEN VORHANDEN]". A missing or damaged file throws (FileError,
// PathError); the main window's event handling shows the message.
void tabelle_zeichnen(Tabellenart art, bool nur_berechnen = false);

// Draws a computed table into a picture of the main window's layout: the heading row,
// the trend legend, the rows with the trend column (from the counted matches, most recent
// five by date) and the heading band with the kind's title. eigene_mannschaft's name is
// shown white on red. The counted matches are put in order of date (kept in that order).
void tabelle_bild_zeichnen(PictureBox& bild, Tabellenart art, TabellenErgebnis& ergebnis,
                           const QString& eigene_mannschaft);

// The handler of "Gesamt" and of the button "Tabelle".
void tabelle_gesamt_anzeigen();

// The note, shown once per team, that a team's form file is left out because its name
// cannot become a file name (its row is shown all the same).
QString meldung_ohne_formdatei(const QString& mannschaft);

// Attaches the table commands to the main window: the button "Tabelle" and the menu entries of
// the overall, home, away, first-half and second-half tables; and the note of a team without a
// form file to every table computation.
void tabellen_registrieren();

}  // namespace pwk
