// OptionenDialog, "Optionen": the options dialog. Here the user chooses the current league, the own
// team, the current squad and the current training file, ticks the regular training
// weekdays, sets the promotion and relegation places and the federal state; "OK" checks
// the choices, writes them and asks the main window for a full refresh. Buttons that act
// at once create a squad or a training file, delete a league, a squad or the training
// entries of a date, and change the screen resolution (through BildschirmaufloesungFenster).
//
// The file work lies in start/options_files.h; the buttons that act at once are in
// start/options_actions.cpp.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

#include <QString>

namespace pwk {

class OptionenDialog : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "OptionenDialog";
    OptionenDialog();

    // Left column
    Frame* Frame1;  // "Liga"
    ComboBox* Combo1;  // the leagues; its text is the league chosen
    CommandButton* Command6;  // "Liga löschen"
    Frame* Frame2;  // "Mannschaft (Anzeige)"
    ComboBox* Combo3;  // the teams of a league; its text is the own team
    Frame* Frame3;  // "Spielerkader"
    ComboBox* Combo2;  // the squads; its text is the squad chosen
    CommandButton* Command7;  // "Spielerkader löschen"
    Frame* Frame4;  // "Trainingseinheit löschen"
    ComboBox* Combo6;  // the dates of the current training file's old entries
    CommandButton* Command8;  // "Trainingseinheit löschen"
    Frame* Frame5;  // "Trainingstage"
    KontrollFeld<CheckBox> Check1;  // Check1(0) "Montag" to Check1(6) "Sonntag"
    Frame* Frame6;  // "Liga": promotion and relegation places
    Label* Label1;  // "Aufsteiger"
    ComboBox* Combo4;  // promotion places
    Label* Label2;  // "Absteiger"
    ComboBox* Combo5;  // relegation places

    // Right column
    Frame* Frame7;  // "Spielerkader erstellen"
    TextBox* Text1;  // the new squad's name
    CommandButton* Command3;  // "Spielerkader erstellen"
    Frame* Frame8;  // "Bundesland"
    ComboBox* Combo7;  // the federal states of the school holidays
    Frame* Frame9;  // "Trainingsdatei"
    ComboBox* Combo8;  // the training files; its text is the training file chosen
    Label* Label4;  // "neue Datei:"
    TextBox* Text4;  // the new training file's name
    CommandButton* Command4;  // "Trainingsdatei speichern"
    Frame* Frame10;  // "Auflösung"
    KontrollFeld<OptionButton> Option1{1};  // Option1(1) 800*600 to Option1(3) 1280*960
    Label* Label3;  // note on the layout after a change
    CheckBox* Check2;  // "bei jedem  Programmstart"
    CommandButton* Command5;  // "Auflösung ändern"
    Frame* Frame11;  // "Schließen"
    CommandButton* Command1;  // "OK"
    CommandButton* Command2;  // "Abbrechen"

    // Event handlers.
    void Combo1_Click();
    void Command1_Click();  // OK
    void Command2_Click();  // Abbrechen
    void Command3_Click();  // Spielerkader erstellen
    void Command4_Click();  // Trainingsdatei speichern
    void Command5_Click();  // Auflösung ändern
    void Command6_Click();  // Liga löschen
    void Command7_Click();  // Spielerkader löschen
    void Command8_Click();  // Trainingseinheit löschen

    // The mode text of the selected mode button ("1024x768x32"); empty when none is selected.
    QString gewaehlterModus() const;

protected:
    void Load() override;
    void Activate() override;

private:
    void steuerelementeAnlegen();
    // The three selection files into the league and squad boxes' lists and texts.
    void ligenUndKaderFuellen();
    // The entry box from the old attendance file of the current training file.
    void eintraegeFuellen();
};

// Shows the options dialog from the main window's menu entry "Optionen".
void optionen_menue_anbinden();

// Fills a combo box anew: removes every entry (from the last to the first), adds the
// names in order and sets the text.
void box_neu_fuellen(ComboBox* box, const QStringList& namen, const QString& text);

}  // namespace pwk
