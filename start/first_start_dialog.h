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

    Frame* auswahlRahmen;  // holds the labels
    Label* ueberschriftBeschriftung;
    Label* ligaBeschriftung;
    Label* kaderBeschriftung;
    Label* mannschaftBeschriftung;
    Label* trainingsdateiBeschriftung;
    ListBox* ligaListe;
    ListBox* kaderListe;
    ListBox* mannschaftListe;  // the teams of the current league
    ListBox* trainingsdateiListe;
    Frame* knopfRahmen;  // round the buttons
    CommandButton* datenUeberschreibenKnopf;
    CommandButton* schliessenKnopf;

    void datenUeberschreiben();
    void schliessen();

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
