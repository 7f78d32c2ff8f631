// SpielerUebersichtFenster, "Spielerübersicht": the current squad's players and a season calendar from
// 1 July to 29 June on which the chosen player's part in each recorded league game of the
// current league is marked; "Jahr zurück" and "Jahr vor" move it by a season, and a press
// on a game's day cell shows the game's date, pairing, result and the player's grade.
#pragma once

#include "core/dateien/date.h"
#include "core/saison/spielerbilanz.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <optional>

namespace pwk {

// The day cell of a date in the season calendar of year `jahr` (day slots from 30 June of
// that year, 365 of them; slot 1 has no column) in a picture of width W and height H.
// The drawing of the marks and the hit test of a press both place a day by this rule.
struct UebersichtTageszelle {
    int slot = 0;  // 2 to 365
    bool untere_reihe = false;  // from 1 January on
    double position = 0;  // the day's x, left edge of its column
    double links = 0, rechts = 0, oben = 0, unten = 0;  // the day cell
    // A press strictly inside the cell.
    bool trifft(double x, double y) const { return x > links && x < rechts && y > oben && y < unten; }
};
std::optional<UebersichtTageszelle> uebersicht_tageszelle(int jahr, const Date& tag, double W, double H);

// The empty calendar of the season of `jahr`: picture cleared, row frames, week and month
// lines, month labels, then the legend when asked.
void uebersicht_kalender_zeichnen(PictureBox& bild, int jahr, bool mit_legende);
// The legend strip with its nine samples.
void uebersicht_legende_zeichnen(PictureBox& bild);
// The mark of one game day: the grey cell and the bands of the player's part (counts above
// 0) and card (0 none, 1 yellow, 2 red, 3 yellow-red; a higher value draws only the white
// card band). A date outside the season draws nothing.
struct Tagesmarke {
    int einsatz = 0, tore = 0, vorlagen = 0, ein = 0, aus = 0, karte = 0;
    static Tagesmarke aus_spiel(const SpielerImSpiel& w);
};
void uebersicht_ereignis_zeichnen(PictureBox& bild, int jahr, const Date& tag, const Tagesmarke& w);

class SpielerUebersichtFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielerUebersichtFenster";
    SpielerUebersichtFenster();

    Frame* uebersichtRahmen;
    CommandButton* schliessenKnopf;
    Label* spielerauswahlBeschriftung;
    ListBox* spielerListe;  // the current squad's players
    PictureBox* kalender;  // the season calendar
    CommandButton* spieleKnopf;  // "Spiele", hidden
    CommandButton* trainingKnopf;  // "Training", hidden
    CommandButton* jahrZurueckKnopf;
    CommandButton* jahrVorKnopf;

    // The shown season: only the year counts.
    Date anzeige_datum;

    void kalender_neuzeichnen();
    void legende();
    void ereignis(const QString& eintragsart, const Date& datumK, int einsatz, int tore, int vorlagen, int ein,
                  int aus, int minuten, int karte);

    void spielerZeigen();
    void spielAnzeigen(int knopf, int umschalt, double x, double y);
    void jahrZurueck();
    void jahrVor();

protected:
    void Load() override;
    void Activate() override;

private:
    void jahrVerschieben(int tage);
};

}  // namespace pwk
