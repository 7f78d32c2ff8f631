// The file work of the options dialog OptionenDialog, without any window: reading what the dialog
// shows, checking and writing the current selection and the settings, creating a squad or
// a training file, and deleting a league, a squad or the training entries of one date.
// The dialog calls these functions and shows their messages; tests call them directly.
//
// Readers that only fill boxes never throw: a missing or damaged file gives what could be
// read. Functions that rewrite a file read it strictly first and throw FileError (missing
// or damaged file, failed write) or PathError (a name that cannot become a file name), so
// no list is ever rewritten from a part of itself.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/record.h"
#include "start/start_helpers.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

// --- Texts of the dialog -------------------------------------------------------------------------

inline const QString kOptStandard = QStringLiteral("default");
inline const QString kOptInfo = QStringLiteral("Info");

inline const QString kMeldungLigaAusListe =
    QStringLiteral("Der Liganame muss aus der angegebenen Liste gewählt werden.");
inline const QString kMeldungMannschaftAusListe =
    QStringLiteral("Der Name der aktuellen Mannschaft muss aus der angegebenen Liste gewählt werden.");
inline const QString kMeldungKaderAusListe =
    QStringLiteral("Der Spielerkader muss aus der angegebenen Liste gewählt werden.");
// A training file whose attendance files are missing (a placeholder, a typed name).
inline const QString kMeldungTrainingsdateiAusListe = QStringLiteral(
    "Die Trainingsdatei ist nicht vorhanden. Bitte wählen Sie eine Trainingsdatei aus der Liste.");

inline const QString kNeuerKaderPlatzhalter = QStringLiteral("[Spielerkader]");
inline const QString kKaderEingebenPlatzhalter = QStringLiteral("[Bitte Spielerkader eingeben]");
inline const QString kNeueTrainingsdateiPlatzhalter = QStringLiteral("[Neue Trainingsdatei]");
inline const QString kTrainingsdateiPlatzhalter = QStringLiteral("[Trainingsdatei]");

inline const QString kMeldungDateiname =
    QStringLiteral("Bitte verwenden Sie keine Leerzeichen oder Schrägstriche in den Dateinamen.");
// A squad may be named as clubs write it ("SG A/B"); blanks and the rest stay refused.
inline const QString kMeldungKadername =
    QStringLiteral("Bitte verwenden Sie keine Leerzeichen oder umgekehrten Schrägstriche in den Namen der Spielerkader.");
inline const QString kTitelDateiname = QStringLiteral("info");
inline const QString kMeldungKaderVorhanden =
    QStringLiteral("Der Name wird bereits für einen anderen Spielerkader verwendet.");
inline const QString kMeldungKaderNameFehlt = QStringLiteral("Bitte geben Sie einen Namen für den neuen Spielerkader ein.");
inline const QString kMeldungKaderErstellt =
    QStringLiteral("Der neue Spielerkader wurde generiert und kann jetzt editiert werden.");
inline const QString kMeldungTrainingsdateiGespeichert = QStringLiteral("Trainingsdatei gespeichert.");
inline const QString kMeldungTrainingsdateiFehler =
    QStringLiteral("Fehler aufgetreten. Trainingsdatei eingeben oder bereits vorhanden.");

inline const QString kFrageLigaLoeschen =
    QStringLiteral("Wollen Sie wirklich diese Liga löschen. Alle Daten gehen verloren?");
inline const QString kFrageKaderLoeschen =
    QStringLiteral("Wollen Sie wirklich diesen Spielerkader löschen. Alle Daten gehen verloren?");
inline const QString kFrageEintragLoeschen =
    QStringLiteral("Wollen Sie wirklich diese Trainingseinheit löschen. Alle Daten gehen verloren?");
inline const QString kFrageWirklich = QStringLiteral("Wirklich?");
inline const QString kMeldungLigaGeloescht = QStringLiteral(
    "Liga wurde gelöscht. Um alle Fenster zu aktualisieren, das Programm einmal neu starten.");
inline const QString kMeldungKaderGeloescht = QStringLiteral(
    "Spielerkader wurde gelöscht. Um alle Fenster zu aktualisieren, das Programm einmal neu starten.");
inline const QString kMeldungEintragGeloescht = QStringLiteral(
    "Trainingseinheit wurde gelöscht. Um alle Fenster zu aktualisieren, das Programm einmal neu starten.");
inline const QString kMeldungEintragWaehlen = QStringLiteral("Trainingseinheit auswählen.");
inline const QString kMeldungLigaNichtInListe = QStringLiteral("Diese Liga steht nicht in der Liste der Ligen.");
inline const QString kMeldungKaderNichtInListe =
    QStringLiteral("Dieser Spielerkader steht nicht in der Liste der Spielerkader.");
inline const QString kMeldungKeinEintragAmDatum =
    QStringLiteral("An diesem Datum gibt es keine Trainingseinheit. Es wurde nichts gelöscht.");
inline const QString kEintragKeiner = QStringLiteral("n.n");

// --- The lists and files ---------------------------------------------------------------------------

// The name lists and the selection files (kLigenDatei, kAuswahlLiga, ...) come with
// start_helpers.h; these are the dialog's own.
inline const QString kTrainingstageDatei = QStringLiteral("\\liga\\trainingsbeteiligung\\trainingstage");
inline const QString& kAufsteigerDatei = dateien::aufsteiger;
inline const QString kBundeslandDatei = QStringLiteral("\\temp\\bundesland.txt");

// The text of a one-value file (a selection file, the federal state); empty when the file
// is missing, damaged or holds no value.
QString einzelwert_lesen(const QString& literal);

// The names of a list file (count, then names), as far as they can be read.
QStringList namen_lesen(const QString& literal);

// The teams of a league's file, in file order; empty when it cannot be read.
QStringList teams_lesen(const QString& liga);

// The weekday boxes "Montag" to "Sonntag", in this order.
using Wochentage = std::array<bool, 7>;
// The regular training weekdays as the boxes show them: a stored 2 to 7 is "Montag" to
// "Sonnabend", 1 is "Sonntag"; other numbers are ignored.
Wochentage trainingstage_lesen();
// The numbers the boxes stand for, in the order of the boxes, so that Sunday's 1 comes last.
std::vector<int> trainingstage_nummern(const Wochentage& tage);

// Promotion and relegation places as texts; empty texts for what cannot be read.
std::array<QString, 2> aufsteiger_lesen();

// Each federal state of \ferien.txt once, in the order of first appearance.
QStringList bundeslaender_lesen();

// --- The old attendance file TDPWK_<td> -------------------------------------------------------------

// The session dates of the old attendance file as the entry box lists them ("dd.mm.yyyy");
// empty when the file cannot be read or holds no session.
QStringList trainingseintrag_daten(const QString& td);

// --- "OK": check everything, then write ------------------------------------------------------------

struct OptionenEingabe {
    QString liga;
    QString mannschaft;
    QString kader;
    QString trainingsdatei;
    Wochentage wochentage{};
    QString aufsteiger;
    QString absteiger;
    QString bundesland;
};

struct AuswahlPruefung {
    enum class Fehler { Keiner, Liga, Mannschaft, Kader, Trainingsdatei };
    Fehler fehler = Fehler::Keiner;
    QString meldung;  // the message to show; empty when all tests passed
    QString ersatz;  // the text the refused box gets
    // For a refused team: the teams of the chosen league, which the team box then offers.
    QStringList teams;
};

// The tests of "OK", in the order league, team, squad, training file; the first that
// fails is reported and nothing is written. A league must be in \liga\ligen, a team among
// the teams of that league, a squad in \liga\Spielerkader_alle (each compared exactly, or
// "default"); the training file must have both attendance files. Reads only; throws
// FileError when the chosen league's file cannot be read.
AuswahlPruefung auswahl_pruefen(const OptionenEingabe& e);

// Writes the four selection files, the weekday file, \liga\aufsteiger and the federal
// state, in this order. Throws FileError or PathError.
void auswahl_schreiben(const OptionenEingabe& e);

// --- "Spielerkader erstellen" and "Trainingsdatei speichern" ------------------------------------------

// The name test of both buttons: no blank, nothing else that would leave the folder (a
// backslash, a control character, "." or ".."), and no slash unless `schraegstrich` allows
// it (a squad's name; its files keep it as "∕"). The empty name passes it; the buttons
// refuse it on their own.
bool dateiname_erlaubt(const QString& name, bool schraegstrich = false);

// True when both attendance files of the training file lie on disk.
bool trainingsdatei_vorhanden(const QString& td);

struct AnlageErgebnis {
    enum class Art { Angelegt, NameUngueltig, NameFehlt, Vorhanden };
    Art art = Art::Angelegt;
    QStringList liste;  // the list file's names after the step (unchanged when refused)
};

// Creates the squad: the squad file \liga\spielerkader\<name> holding 0, then the name at
// the end of \liga\Spielerkader_alle. Refused (nothing written), tested in this order: the
// empty name and the untouched "[Spielerkader]" (NameFehlt); a name that fails the name
// test (NameUngueltig); a name in the list in any letter case, or one for which a squad,
// details or absences file lies on disk already (Vorhanden).
AnlageErgebnis kader_anlegen(const QString& name);

// Creates the training file: TDPWK_<name> and trainingsbeteiligung_<name> holding 0, the
// name at the end of Tdateien, and \liga\trainingsdatei = name. Refused (nothing written),
// tested in this order: the empty name and the untouched placeholders "[Neue
// Trainingsdatei]" and "[Trainingsdatei]" (NameFehlt; first, since the first placeholder
// holds a blank); a name that fails the name test (NameUngueltig); a name in the list in
// any letter case, or one with an attendance file on disk (Vorhanden).
AnlageErgebnis trainingsdatei_anlegen(const QString& name);

// --- Deletions -------------------------------------------------------------------------------------

struct LoeschErgebnis {
    bool geloescht = false;  // false: the name or date had no entry, nothing was written
    QStringList liste;  // the names (or entry dates) that remain
};

// Removes every entry equal to name from \liga\ligen or \liga\Spielerkader_alle; other
// entries, "default" among them, stay.
LoeschErgebnis liga_loeschen(const QString& name);
LoeschErgebnis kader_loeschen(const QString& name);

// Removes every session of the date from both attendance files of the training file current
// on disk (the coded file first; the two are kept in step, so removing it from the old file
// alone would bring it back with the next save). liste: the old file's remaining dates.
LoeschErgebnis trainingseintraege_loeschen(const Date& datum);

}  // namespace pwk
