// AktuellerSpieltagFenster, "Ligastatistik - aktueller Spieltag": one match day of the current league with
// the date and weekday, the teams and the result box of each fixture, under it a strip of
// all match days with the shown one marked. Each time it comes to the front it shows the
// current match day, found by date; "<", ">" and the day list show others, and the list
// "Hervorheben:" marks a team's fixtures. Opened by the main window's "aktueller Spieltag".
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QString>

namespace pwk {

class AktuellerSpieltagFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "AktuellerSpieltagFenster";
    AktuellerSpieltagFenster();

    PictureBox* spieltagBild;
    Label* spieltagBeschriftung;
    ListBox* spieltageListe;  // "Spieltag Nr. <d>" for each match day
    Label* hervorhebenBeschriftung;
    ListBox* hervorhebenListe;  // "[Keine]" and the teams
    CommandButton* zurueckKnopf;
    CommandButton* weiterKnopf;
    CommandButton* schliessenKnopf;
    TextBox* angezeigterTagFeld;  // the number of the day shown, never visible

    // Draws day `tag` of the league (n teams): stripes, heading band, date boxes, fixture
    // rows with the highlighted team's boxes in blue and the result boxes; writes the day
    // into angezeigterTagFeld. Dates in bold when fette_daten (after a choice in the day
    // list).
    void spieltag_ansicht_zeichnen(const QString& liga, int teams, int tag, const QString& hervorheben,
                                   bool fette_daten = false);
    // The strip of match days 1 to `tage`, the day in angezeigterTagFeld marked.
    void spieltagsleiste_zeichnen(int tage);

    // The activation's work: the current match day of the current league, found by date,
    // or the no-data picture.
    void aktivierung_zeichnen();

    void spieltagZurueck();
    void spieltagVor();
    void spieltagWaehlen();

protected:
    void Load() override;
    void Activate() override;

private:
    // Steps the day in angezeigterTagFeld one back (richtung < 0) or on, within 1 to the
    // league's days (a day above them is kept going on and lowered going back), and redraws.
    void schritt(int richtung);
    int angezeigterTag() const;
};

}  // namespace pwk
