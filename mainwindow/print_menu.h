// Datei > "Print-Outs": printouts that do not depend on the view drawn last. Each entry
// checks, where it needs to, that there is something to print, asks, and opens a print
// page window (which prints itself) or a print dialog of another part of the program.
#pragma once

#include <QString>

namespace pwk {

// --- The checks ----------------------------------------------------------------------------------
// Each reads the count of its file; a missing selection or file counts 0. A count that is
// no number throws the file's FileError (the file named as damaged).

// Players in the current squad's file.
int kader_anzahl();
// Leagues in \liga\ligen.
int ligen_anzahl();
// Recorded games in \liga\spiele\allespiele_<current league>.
int spiele_anzahl();

// Squad check: false, after "Es sind keine Spielerdaten im Datenbestand gefunden worden.",
// when the squad has no player.
bool kader_pruefen();
// League check: false, after "Es wurden keine Liga-Daten gefunden...", without leagues.
bool ligen_pruefen();
// Player check: false, after "Kein aktueller Spieler ausgewählt.", when no player is
// selected in the main window's player list.
bool spieler_pruefen();
// Games check: false, after "Es wurden keine Spiele für diese Liga gefunden...", when the
// current league has no recorded game.
bool spiele_pruefen();

// Asks the question (Yes/No, "Info"); true on "Ja".
bool druck_frage(const QString& frage);

// Shows a print page window or print dialog by its name. A print page window that is loaded
// already prints again (every confirmed print prints); one that is not loaded prints when
// its load runs. A window that does not exist yet opens nothing and says so.
void druckfenster_zeigen(const QString& fenster);

// --- The entries ---------------------------------------------------------------------------------
void kaderDrucken();
void kaderPokalFreundschaftDrucken();
void kaderAdressenDrucken();
void saisontabellenDrucken();
void saisonergebnisseDrucken();
void tabelleSpieltagDrucken();
void spielplanMitUhrzeitDrucken();
void trainingsweltmeisterDrucken();
void aktuellenMonatDrucken();
void sechsMonateDrucken();
void spielernotenDrucken();
void spielerJahreskalenderDrucken();

// Two procedures no menu entry reaches: the season statistics (games check, question, then
// the training-file download dialog TrainingsdateienLadenFenster) and the table and match-day dialog.
void saisonstatistiken_drucken();
void tabelle_spieltag_zeigen();

}  // namespace pwk
