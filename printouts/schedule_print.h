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

    Frame* titelRahmen;
    Label* titelBeschriftung;
    TextBox* titelFeld;
    Frame* spieltageRahmen;
    Label* startspieltagBeschriftung;
    ListBox* startspieltagListe;
    TextBox* startdatumFeld;  // the start day's date
    Label* endspieltagBeschriftung;
    ListBox* endspieltagListe;
    TextBox* enddatumFeld;  // the end day's date
    Frame* treffenRahmen;
    Label* heimTreffenBeschriftung;
    ListBox* heimTreffenListe;  // how long before a home kick-off the team meets
    Label* auswaertsTreffenBeschriftung;
    ListBox* auswaertsTreffenListe;  // the same before an away kick-off
    Label* anstossBeschriftung;
    ComboBox* anstossStundeAuswahl;
    Label* doppelpunktBeschriftung;
    ComboBox* anstossMinuteAuswahl;
    Label* uhrBeschriftung;
    CommandButton* schliessenKnopf;
    CommandButton* druckenKnopf;

    // Collects the chosen days' entries into the work file and opens the editor.
    void spielplanZusammenstellen();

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

    Frame* spielplanRahmen;
    Label* spielplantitelBeschriftung;
    TextBox* spielplantitelFeld;  // passed by the dialog
    Label* vonBeschriftung;
    TextBox* vonDatumFeld;  // the first day's date
    Label* bisBeschriftung;
    TextBox* bisDatumFeld;  // the last day's date
    Label* spieltagBeschriftung;
    TextBox* spieltagFeld;  // the match day shown
    Frame* eintragRahmen;
    Label* datumBeschriftung;
    TextBox* datumFeld;
    Label* spielBeschriftung;
    TextBox* spielFeld;  // the pairing
    Label* treffenBeschriftung;
    TextBox* treffenFeld;
    Label* spielbeginnBeschriftung;
    TextBox* spielbeginnFeld;
    Label* kommentarBeschriftung;
    TextBox* kommentarFeld;  // hidden, never used
    CommandButton* uebernehmenKnopf;
    CommandButton* zurueckKnopf;
    CommandButton* weiterKnopf;
    CommandButton* druckenKnopf;
    CommandButton* schliessenKnopf;

    void spieltagZurueck();
    void spieltagWeiter();
    // Saves the meeting and kick-off times of the match day shown into the work file.
    void zeitenUebernehmen();
    void spielplanDrucken();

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
