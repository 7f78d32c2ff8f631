// UebungsuebersichtFenster, "Übersicht 2": the exercises of the composer's list as small drawn previews,
// twelve a page in three rows of four; "<" and ">" turn the pages, a click on a preview
// selects that exercise in the composer's list and hides the window.
#pragma once

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QStringList>

namespace pwk {

inline constexpr int kVorschauenJeSeite = 12;

class UebungsuebersichtFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "UebungsuebersichtFenster";
    UebungsuebersichtFenster();

    Frame* vorschauRahmen;
    KontrollFeld<PictureBox> vorschauBilder;  // 0 to 11: the previews of the page
    TextBox* seiteFeld;  // the page shown, "1" for the first; never visible
    CommandButton* zurueckKnopf;
    CommandButton* weiterKnopf;
    CommandButton* schliessenKnopf;

    void uebungWaehlen(int k);
    void seiteZurueck();
    void seiteWeiter();
    void schliessen();

    // The page number in seiteFeld (a text that is no number counts as 1).
    int seite() const;

protected:
    void Load() override;
    void Activate() override;

private:
    // Clears all twelve previews and draws page N of the list.
    void seiteZeichnen(const QStringList& liste, int seite);
};

// The composer's exercise list /temp/ube_temp (at most 2000 names). A missing or damaged
// list is empty; fehler then receives its name.
QStringList uebungsliste_lesen(QStringList* fehler = nullptr);

// Draws the exercise's preview into the picture: cleared, solid lines, the pitch of the
// exercise renderer's screen drawing, the elements in this window's simple drawing. A
// missing or damaged exercise file leaves the preview cleared; returns false then.
bool uebungsvorschau_zeichnen(PictureBox& bild, const QString& name);

}  // namespace pwk
