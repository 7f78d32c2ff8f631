// ErsterStartDialog, "Erster Start oder Fehlermeldung": repairs the current selection. It lists the
// leagues, the teams of the current league, the squads and the training files with the
// current choice of each selected; "Daten überschreiben" writes the selected entries into
// the four current-selection files and shows the main window. The start screen opens it
// when starting fails, the main window's menu entry "Not-Dateien" at any time.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"

namespace pwk {

class ErsterStartDialog : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "ErsterStartDialog";
    ErsterStartDialog();

    Frame* Frame1;  // holds the labels
    Label* Label1;  // "Erster Start oder Fehlermeldung"
    Label* Label2;  // "aktuelle Liga"
    Label* Label3;  // "aktueller Spielerkader"
    Label* Label4;  // "aktuelle Mannschaft"
    Label* Label5;  // "aktuelle Trainingsdatei"
    ListBox* List1;  // the leagues
    ListBox* List2;  // the squads
    ListBox* List3;  // the teams of the current league
    ListBox* List4;  // the training files
    Frame* Frame2;  // round the buttons
    CommandButton* Command2;  // "Daten überschreiben"
    CommandButton* Command1;  // "Formular schließen"

    void Command2_Click();
    void Command1_Click();

protected:
    void Load() override;

private:
    // Fills the lists in order; stops at the first failure (a missing file, more entries
    // than a list holds), keeping what was added.
    void listenFuellen();
};

// The most entries each list takes.
inline constexpr int kErsterStartDialogMaxLigen = 60;
inline constexpr int kErsterStartDialogMaxTeams = 60;
inline constexpr int kErsterStartDialogMaxKader = 40;
inline constexpr int kErsterStartDialogMaxTrainingsdateien = 2000;

inline const QString kFrageDatenSpeichern = QStringLiteral("Wollen Sie wirklich diese Dateien speichern?");

}  // namespace pwk
