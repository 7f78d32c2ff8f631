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
    Frame* ligaRahmen;
    ComboBox* ligaAuswahl;  // the leagues; its text is the league chosen
    CommandButton* ligaLoeschenKnopf;
    Frame* mannschaftRahmen;
    ComboBox* mannschaftAuswahl;  // the teams of a league; its text is the own team
    Frame* kaderRahmen;
    ComboBox* kaderAuswahl;  // the squads; its text is the squad chosen
    CommandButton* kaderLoeschenKnopf;
    Frame* trainingseinheitLoeschenRahmen;
    ComboBox* eintragsdatumAuswahl;  // the dates of the current training file's old entries
    CommandButton* trainingseinheitLoeschenKnopf;
    Frame* trainingstageRahmen;
    KontrollFeld<CheckBox> trainingstageHaken;  // 0 "Montag" to 6 "Sonntag"
    Frame* aufUndAbstiegRahmen;  // "Liga": promotion and relegation places
    Label* aufsteigerBeschriftung;
    ComboBox* aufsteigerAuswahl;
    Label* absteigerBeschriftung;
    ComboBox* absteigerAuswahl;

    // Right column
    Frame* kaderErstellenRahmen;
    TextBox* neuerKaderFeld;
    CommandButton* kaderErstellenKnopf;
    Frame* bundeslandRahmen;
    ComboBox* bundeslandAuswahl;  // the federal states of the school holidays
    Frame* trainingsdateiRahmen;
    ComboBox* trainingsdateiAuswahl;  // the training files; its text is the training file chosen
    Label* neueDateiBeschriftung;
    TextBox* neueTrainingsdateiFeld;
    CommandButton* trainingsdateiSpeichernKnopf;
    Frame* aufloesungRahmen;
    KontrollFeld<OptionButton> aufloesungOptionen{1};  // 1 800*600 to 3 1280*960
    Label* aufloesungHinweis;  // note on the layout after a change
    CheckBox* beiJedemStartHaken;
    CommandButton* aufloesungAendernKnopf;
    Frame* schliessenRahmen;
    CommandButton* okKnopf;
    CommandButton* abbrechenKnopf;

    // Event handlers.
    void ligaWechseln();
    void auswahlUebernehmen();  // "OK": checks the choices and writes them
    void abbrechen();
    void kaderErstellen();
    void trainingsdateiSpeichern();
    void aufloesungAendern();
    void ligaLoeschen();
    void kaderLoeschen();
    void trainingseinheitLoeschen();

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
