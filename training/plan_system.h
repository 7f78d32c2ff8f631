// TrainingsplanSystemFenster, "Trainingsplan": the plan system. Left the overview of up to 10 units of 5
// exercises (a category label over a thumbnail per slot; a click on a label puts the chosen
// exercise in or takes it out, "-" and "+" change the number of units); right four pages:
// the exercise selection, the unit page ("Einheit  1/ 1"), the statistics and save, load,
// print.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>
#include <array>

namespace pwk {

class UebungsLeser;

class TrainingsplanSystemFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "TrainingsplanSystemFenster";
    TrainingsplanSystemFenster();

    Frame* hauptRahmen;
    Frame* uebersichtRahmen;
    Label* anzahlTrainingseinheitenBeschriftung;
    Label* einheitenAnzahlBeschriftung;
    CommandButton* wenigerEinheitenKnopf;
    CommandButton* mehrEinheitenKnopf;
    std::array<KontrollFeld<Label>, 5> platzBeschriftungen;  // per column 0 to 4, rows 0 to 9: the category over a slot
    std::array<KontrollFeld<PictureBox>, 5> platzBilder;  // per column 0 to 4, rows 0 to 9: the slot's thumbnail
    TabStrip* seitenReiter;  // the four pages
    TabStrip* kategorienReiter;
    ListBox* uebungenListe;  // the exercises of the chosen category
    PictureBox* uebungsBild;  // the chosen exercise
    TextBox* beschreibungFeld;  // its description
    KontrollFeld<TextBox> kategorieUndBewertungsFelder;  // 2 to 6: its classification values; 7 to 9: its ratings
    KontrollFeld<PictureBox> einheitBilder;  // the unit page's drawings
    KontrollFeld<TextBox> einheitKategorieFelder;  // their categories
    KontrollFeld<TextBox> einheitBeschreibungFelder;  // their descriptions
    KontrollFeld<PictureBox> einheitWerteBilder;  // their panels
    TextBox* einheitNummerFeld;
    CommandButton* vorigeEinheitKnopf;
    CommandButton* naechsteEinheitKnopf;
    PictureBox* statistikBild;
    TextBox* dateinameFeld;
    ComboBox* planNameAuswahl;
    CommandButton* speichernKnopf;
    CommandButton* ladenKnopf;
    CommandButton* druckenKnopf;
    CommandButton* schliessenKnopf;

    // Changes the unit count ("TE", by n) or the slot of row n, column k ("UEk"), then
    // redraws the rows, the unit page and the overview with its statistics.
    void planuebersicht_zeichnen(int n, const QString& schluessel);
    // Steps the unit page by d (-1, 0, 1) within 1 to the count and draws it.
    void plan_te_zeichnen(int d);
    // Redraws all 50 slots, the statistics, the count and which rows show.
    void planuebersicht_werte_zeichnen();
    void seiteWechseln();
    void kategorieWechseln();
    void uebungZeigen();
    void einheitAnsichtUmschalten();
    void planSpeichern();
    void planLaden();
    void planDrucken();

protected:
    void Load() override;

private:
    void zelle_zeichnen(int s, const UebungsLeser& leser);
    void zeilen_zeigen();
};

}  // namespace pwk
