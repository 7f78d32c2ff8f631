// The new-league wizard: four modeless windows through which the user enters a new
// league and saves it.
//
//   NeueLigaFenster  "neue Liga": name, season, number and names of the teams (or those of a stored
//          league), and the two step buttons that move through the wizard's four steps
//   SpieltageEingebenFenster  "Spieltage eingeben": one match day at a time, with dates and pairings; keeps
//          all 38 match days in the scratch files \temp\Temp_Spieltag_<n>, generates the
//          second half from the first
//   EingabenPruefenFenster  "Eingaben prüfen": lists the pairings that occur more than once
//   LigaSpeichernFenster  "Liga - Speichern": saves the league and makes it the current league
//
// The windows pass each other nothing: the later ones read the dialog's boxes when they
// need them and exchange the fixtures through the scratch files. The data work lies in
// league/league_wizard_data.h.
#pragma once

#include "league/league_wizard_data.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QColor>
#include <QString>
#include <optional>

namespace pwk {

// --- NeueLigaFenster: the new-league dialog ------------------------------------------------------------

class NeueLigaFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "NeueLigaFenster";
    NeueLigaFenster();

    Frame* Frame1;  // "Daten für die Liga"
    Label* Label1;  // "Name der Liga:"
    TextBox* Text1;  // the league name
    Label* Label2;  // "Spielzeit:"
    ComboBox* Combo1;  // the season (editable)
    Label* Label3;  // "Anzahl der Mannschaften (4-20)"
    TextBox* Text2;  // the team count
    CommandButton* Command1;  // "Mannschaft weniger"
    CommandButton* Command2;  // "Mannschaft hinzufügen"
    Label* Label4;  // "Mannschaften aus vorhandenen Ligen importieren"
    ComboBox* Combo2;  // the stored leagues whose teams can be taken over
    Frame* Frame2;  // "Mannschaften"
    Frame* Frame3;  // "Ablauf der Eingabe"
    Label* Label5;  // "nur, wenn Sie bereits eine Liga erfasst haben" (bold)
    CheckBox* Check1;  // "bestehende Liga weiter bearbeiten"
    TextBox* Text5;  // step 1 "Allgemeine Ligadaten"
    TextBox* Text6;  // step 2 "Spieltage eingeben"
    TextBox* Text7;  // step 3 "Prüfung der Eingabe"
    TextBox* Text8;  // step 4 "Speichern der Datei"
    CommandButton* Command4;  // "vorheriger Schritt"
    CommandButton* Command5;  // "nächster Schritt"
    CommandButton* Command3;  // "Formular schließen"
    KontrollFeld<TextBox> Text4;  // row numbers 1 to 20 (index 0 to 19)
    KontrollFeld<TextBox> Text3;  // team names (index 0 to 19)

    void Command1_Click();
    void Command2_Click();
    void Combo2_Click();
    void Command4_Click();
    void Command5_Click();
    void Command3_Click();

    // The team count of Text2 when it is a whole number from 4 to 20.
    std::optional<int> teamanzahl() const { return teamanzahl_aus_text(Text2->text()); }

protected:
    void Load() override;

private:
    void zeilenZeigen(int anzahl);  // rows 0 to anzahl - 1 shown, the others hidden
    void schrittMarkieren(int schritt);
};

// --- SpieltageEingebenFenster: the match-day entry window ----------------------------------------------------------

class SpieltageEingebenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpieltageEingebenFenster";
    SpieltageEingebenFenster();

    Frame* Frame1;  // round the ruler
    Frame* Frame2;  // round the rows
    Frame* Frame3;  // round the buttons
    PictureBox* Picture1;  // the match-day ruler
    CommandButton* Command6;  // "-1W"
    CommandButton* Command7;  // "-1T"
    CommandButton* Command8;  // "+1T"
    CommandButton* Command9;  // "+1W"
    TextBox* Text3;  // the date for all
    CommandButton* Command1;  // "für alle Spiele übernehmen"
    CommandButton* Command4;  // "vorheriger Spieltag"
    CommandButton* Command5;  // "nächster Spieltag"
    CommandButton* Command10;  // "Formular schließen"
    Label* Label1;  // "Spieltag"
    TextBox* Text4;  // the number of the match day shown (shown only: the window keeps it)
    CommandButton* Command11;  // "Rückrunde Normal"
    CommandButton* Command12;  // "Rückrunde ZEZARU"
    // The ten fixture rows, index 0 to 9.
    KontrollFeld<TextBox> Text1;  // weekday word
    KontrollFeld<TextBox> Text2;  // date
    KontrollFeld<CommandButton> Command2;  // "-"
    KontrollFeld<CommandButton> Command3;  // "+"
    KontrollFeld<ComboBox> Combo1;  // home team
    KontrollFeld<ComboBox> Combo2;  // away team

    // The four operations the buttons share.
    void spieltagsleiste_zeichnen();
    void temp_spieltag_anzeigen();  // throws FileError or PathError
    void wochentage_anzeigen();
    void temp_spieltage_anlegen();  // throws FileError or PathError
    // Stores the rows shown into the scratch file of the day shown. False (after its
    // message) when a date box holds no date or the file cannot be written.
    bool temp_spieltag_speichern();

    void Command2_Click(int index);
    void Command3_Click(int index);
    void Command6_Click() { datumFuerAlleVerschieben(-7); }
    void Command7_Click() { datumFuerAlleVerschieben(-1); }
    void Command8_Click() { datumFuerAlleVerschieben(1); }
    void Command9_Click() { datumFuerAlleVerschieben(7); }
    void Command1_Click();
    void Command4_Click() { blaettern(-1); }
    void Command5_Click() { blaettern(1); }
    void Command10_Click();
    void Command11_Click() { rueckrundeErzeugen(Rueckrundenfolge::Normal); }
    void Command12_Click() { rueckrundeErzeugen(Rueckrundenfolge::Zezaru); }

    int angezeigterSpieltag() const { return spieltag_; }
    // The weekday box's background, as wochentage_anzeigen sets it.
    static QColor hintergrund(const TextBox* box);

protected:
    void Load() override;

private:
    void laden();
    void zeilenVerschieben(int index, int tage);
    void datumFuerAlleVerschieben(int tage);
    void blaettern(int richtung);
    void rueckrundeErzeugen(Rueckrundenfolge folge);
    void zeigen(const Spieltag& tag);

    int spieltag_ = 1;  // the day whose rows stand in the window
};

// --- EingabenPruefenFenster: the input check ----------------------------------------------------------------------

class EingabenPruefenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "EingabenPruefenFenster";
    EingabenPruefenFenster();

    CommandButton* Command2;  // "Prüfung"
    CommandButton* Command1;  // "Formular schließen"
    Frame* Frame1;
    ProgressBar* ProgressBar1;
    Label* Label1;  // "Anzahl Mannschaften"
    TextBox* Text1;  // the team count
    Label* Label2;  // "Anzahl Spieltage"
    TextBox* Text2;  // the number of match days the check reads
    Label* Label3;  // "Doppelte Paarungen"
    ListBox* List1;  // the doubled pairings
    Label* Label4;  // "fehlende Eingaben"
    ListBox* List2;  // stays empty
    Label* Label5;  // "Status"
    TextBox* Text3;  // "[Status]"

    void Command2_Click();
    void Command1_Click();

protected:
    void Load() override;
    void Activate() override;
};

// --- LigaSpeichernFenster: saving the league ---------------------------------------------------------------------

class LigaSpeichernFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "LigaSpeichernFenster";
    LigaSpeichernFenster();

    Label* Label1;  // the question
    CommandButton* Command1;  // "Speichern"
    CommandButton* Command2;  // "Formular schließen"

    void Command1_Click();
    void Command2_Click();

protected:
    void Load() override;
};

// The texts of the wizard.
inline const QString kPlatzhalterLiganame = QStringLiteral("[Liganame]");
inline const QString kPlatzhalterMannschaftsname = QStringLiteral("[Mannschaftsname]");
inline const QString kMeldungKeineTempDatei = QStringLiteral("Es wurde keine temporäre Datei gefunden.");
inline const QString kMeldungFalschesDatum =
    QStringLiteral("Sie haben wohl eine falsche Datumsangabe gemacht. Benutzen Sie bitte die Schaltflächen.");
inline const QString kMeldungDialogGeschlossen = QStringLiteral(
    "Die Angaben zur Liga fehlen, da das Fenster „neue Liga“ geschlossen wurde. Bitte öffnen Sie es über das "
    "Menü und geben Sie die Liga ein.");
inline const QString kFrageLigaSpeichern = QStringLiteral(
    "Wollen Sie wirklich die eingegebene Liga nun abspeichern und damit in den Datenbestand übernehmen?");

// Registers NeueLigaFenster to LigaSpeichernFenster and attaches the main window's menu entry "neue Liga".
void liga_assistent_registrieren();

}  // namespace pwk
