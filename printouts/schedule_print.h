// The own team's printed schedule with kick-off and meeting times, three windows in a row:
// the dialog SpielplanDruckFenster ("Spielplan drucken": title, first and last match day, kick-off, meeting
// offsets) writes the work file /temp/Spielplan_temp and opens the editor SpielplanDatenFenster ("Spielplan
// Daten"), which steps through the entries, saves changed times and opens the print page
// SpielplanDruckSeite, which prints the table and a six-month calendar with the fixture days marked.
#pragma once

#include "mainwindow/print_preview.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace pwk {

class SpielplanDruckFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielplanDruckFenster";
    SpielplanDruckFenster();

    Frame* Frame1;
    Label* Label5;
    TextBox* Text3;  // the title
    Frame* Frame2;
    Label* Label1;
    ListBox* List1;  // start day
    TextBox* Text1;  // its date
    Label* Label2;
    ListBox* List2;  // end day
    TextBox* Text2;
    Frame* Frame3;
    Label* Label3_0;
    ListBox* List3;  // home meeting offset
    Label* Label3_1;
    ListBox* List5;  // away meeting offset
    Label* Label4;
    ComboBox* Combo1;  // kick-off hour
    Label* Label6;
    ComboBox* Combo2;  // kick-off minute
    Label* Label7;
    CommandButton* Command1;  // "Schließen"
    CommandButton* Command2;  // "Drucken"

    void Command2_Click();

protected:
    void Load() override;

private:
    void tagDatumZeigen(ListBox* liste, TextBox* datum);
};

class SpielplanDatenFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielplanDatenFenster";
    SpielplanDatenFenster();

    Frame* Frame2;
    Label* Label1;
    TextBox* Text1;  // the title passed by the dialog
    Label* Label2;
    TextBox* Text2;  // first day's date
    Label* Label3;
    TextBox* Text3;  // last day's date
    Label* Label4;
    TextBox* Text4;  // the current match day
    Frame* Frame1;
    Label* Label6;
    TextBox* Text6;  // date
    Label* Label5;
    TextBox* Text5;  // pairing
    Label* Label7;
    TextBox* Text7;  // meeting time
    Label* Label8;
    TextBox* Text8;  // kick-off
    Label* Label9;
    TextBox* Text9;  // hidden, never used
    CommandButton* Command5;  // "übernehmen"
    CommandButton* Command2;  // "<"
    CommandButton* Command3;  // ">"
    CommandButton* Command1;  // "Drucken"
    CommandButton* Command4;  // "Schließen"

    void Command2_Click();
    void Command3_Click();
    void Command5_Click();
    void Command1_Click();

protected:
    void Load() override;
    void Activate() override;

private:
    void eintragZeigen();
    void schritt(int richtung);
};

class SpielplanDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielplanDruckSeite";
    SpielplanDruckSeite();
    DruckErgebnis drucken() override;

protected:
    SeitenErgebnis seiteZeichnen() override;
    void Load() override;
};

// The page of the printed schedule, drawn into the picture in its units.
void spielplan_seite_zeichnen(PictureBox& bild, const QString& titel);

// Registers the three windows; the print menu's "Spielplan (mit Uhrzeit)" opens SpielplanDruckFenster.
void spielplan_druck_registrieren();

}  // namespace pwk
