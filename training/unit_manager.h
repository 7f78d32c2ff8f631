// EinheitenVerwaltungFenster, "Trainingseinheit drucken": the training-unit manager. The stored units under 17
// category tabs, a preview of the selected unit's five exercises with their drawings,
// categories and ratings and an overview of the whole unit; the date, remarks and options
// of the printed training sheet; deleting a unit from the index and printing it.
#pragma once

#include "platform/controls.h"
#include "printouts/unit_print_pages.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>

namespace pwk {

inline const QString kMeldungKeineEinheit = QStringLiteral("Keine Trainingseinheit ausgewählt.");
inline const QString kMeldungFalschesDatum = QStringLiteral("Fehler! Geben Sie ein korrektes Datum ein.");
inline const QString kMeldungEinheitGeloescht = QStringLiteral("Ausgewähle Trainingseinheit gelöscht.");
inline const QString kKeineAnmerkungen = QStringLiteral("[Keine persönlichen Anmerkungen]");

class EinheitenVerwaltungFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "EinheitenVerwaltungFenster";
    EinheitenVerwaltungFenster();
    ~EinheitenVerwaltungFenster() override;

    Frame* Frame1;  // "Auswahl der Trainingseinheit:"
    Frame* Frame2;  // "Weitergehende Informationen für den Ausdruck:"
    Frame* Frame3;  // "Inhalt der ausgewählten Trainingseinheit:"
    TabStrip* TabStrip1;  // the 17 category tabs with their counts
    ListBox* List1;  // unit names; its text is the selected unit
    PictureBox* Picture2;  // the unit's content overview
    KontrollFeld<PictureBox> Picture1;  // exercise drawings, "Picture1(0)" to "Picture1(4)"
    KontrollFeld<TextBox> Text2;  // name boxes
    KontrollFeld<TextBox> Text3;  // description boxes
    KontrollFeld<PictureBox> Picture3;  // categories and ratings
    Label* Label1;
    Label* Label2;
    CheckBox* Check5;  // next match day, left panel
    CheckBox* Check1;  // "nächster Spieltag" (right panel)
    CheckBox* Check6;  // last match day, left panel
    CheckBox* Check2;  // "letzter Spieltag" (right panel)
    CheckBox* Check3;  // "Tabelle"
    CheckBox* Check4;  // "Trainingsbeteiligung"
    TextBox* Text1;  // remarks
    CheckBox* Check7;  // "Datum angeben?"
    TextBox* Text5;  // weekday text of Text4's date
    TextBox* Text4;  // the printed date
    CommandButton* Command3;  // "<"
    CommandButton* Command4;  // ">"
    CommandButton* Command1;  // "Trainingseinheit drucken"
    CommandButton* Command6;  // "Trainingseinheiten drucken (Übungen)"
    CommandButton* Command5;  // "Trainingseinheit löschen"
    CommandButton* Command2;  // "Formular schließen"

    void List1_Click();  // the unit preview
    void TabStrip1_Click();
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();
    void Command4_Click();
    void Command5_Click();
    void Command6_Click();

    // What the printed unit shows: the selection, remarks, date line and options.
    EinheitDruckAngaben druck_angaben() const;

    // Selects a unit remembered by a calendar click, when the list holds it.
    void einheit_waehlen(const QString& name);

protected:
    void Load() override;
    void Activate() override;

private:
    void tag_verschieben(int tage);
    void wochentag_setzen();
    void platz_verbergen(int k);
    bool einheit_gewaehlt();
};

}  // namespace pwk
