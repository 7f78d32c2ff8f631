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

    Frame* Frame1;
    KontrollFeld<PictureBox> Picture1;  // previews "Picture1(0)" to "Picture1(11)"
    TextBox* Text1;  // the page shown, "1" for the first; never visible
    CommandButton* Command1;  // "<"
    CommandButton* Command2;  // ">"
    CommandButton* Command3;  // "Schließen"

    void Picture1_Click(int k);
    void Command1_Click();
    void Command2_Click();
    void Command3_Click();

    // The page number in Text1 (a text that is no number counts as 1).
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
