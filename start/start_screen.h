// StartFenster, the start screen: a small borderless window outside the task bar that shows the
// current league, team and squad while the program starts. Its load creates the main window
// hidden (whose load runs the start-up loader); its timer then runs the four hidden helper
// windows once and, at the second tick, hides the start screen and shows the main window.
// When starting fails, it offers the first-start dialog ErsterStartDialog instead, at every tick.
#pragma once

#include "platform/bild_lesen.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QImage>
#include <QSize>
#include <QString>

namespace pwk {

// The start screen's size in twips; the first-start dialog sizes itself from it.
inline constexpr double kStartbildBreite = 8055;
inline constexpr double kStartbildHoehe = 4695;

class StartFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "StartFenster";
    StartFenster();

    // --- Visible controls ----------------------------------------------------------------
    PictureBox* Picture1;  // green panel on the left
    KontrollFeld<Label> Label9;  // Label9(0) "aktuelle Liga" (in Picture1)
    Label* Label10;  // "aktuelle Mannschaft" (in Picture1)
    Label* Label11;  // "akt. Spielerkader" (in Picture1)
    KontrollFeld<TextBox> Text2;  // Text2(0..2): current league, team, squad (in Picture1)
    Label* Label3;  // frame of the right-hand area
    PictureBox* Picture2;  // the start picture
    Label* Label4;  // kVersionsname
    Label* Label16;  // " Pitchwerk 2012"
    Label* Label6;  // "Pitchwerk"
    Label* Label1;  // author credit
    Label* Label2;  // years
    Label* Label5;  // web address

    // --- Controls of the sequence, hidden --------------------------------------------------
    Timer* Timer1;  // 1000 ms from the end of the load; never stopped
    TextBox* Text1;  // tick counter
    TextBox* Text3;  // error mark: "1" after a failure
    TextBox* Text7;  // done mark of NaechsteTageHilfsFenster ("HH" once it ran)
    TextBox* Text6;  // done mark of SystemdateienHilfsFenster
    TextBox* Text5;  // done mark of NotendateiHilfsFenster
    TextBox* Text4;  // done mark of KalenderjahrHilfsFenster

    // One tick of Timer1: the helpers at the first tick, the main window at the second,
    // the first-start dialog at every tick while the error mark stands.
    void Timer1_Timer();

protected:
    void Load() override;
    void Activate() override;
    void showEvent(QShowEvent* e) override;
    // Shown right after its load, at the start of its own wait: its captions are fitted
    // at the show.
    bool beschriftungenBeimZeigen() const override { return true; }

private:
    void steuerelementeAnlegen();
    // The start picture, decoded on a thread of its own while the load runs; taken into
    // Picture2 before the window is first shown.
    BildInArbeit startbildInArbeit_;
    void startbildUebernehmen();
    // The failure of a start step: shows why, sets the error mark and lets the timer bring
    // the first-start dialog back every second.
    void fehlerpfad(const QString& meldung);
    // Loads the helper window once (its Load does its work) and hides it.
    void helferAusfuehren(TextBox* marke, const QString& fenster);
};

// The start picture at the given size in pixels: the shipped background picture
// \hintergrund.jpg, cut to the size's proportions and scaled; a drawn pitch when it cannot
// be read.
QImage startbild(QSize pixel);
// The same from the file given (startbildDatei; empty: none).
QImage startbild(const QString& datei, QSize pixel);
// The shipped background picture's path in the working folder; empty when it has none.
QString startbildDatei();

// Loads the main window "HauptFenster" hidden and writes the working folder into its box arbeitsordnerFeld.
// Returns a German text of what failed (its load failed, or there is no main window), empty
// when it is loaded. A main window whose load failed is unloaded, so its next use loads it
// anew.
QString hauptfenster_laden(const QString& arbeitsordnerText);

// Shows the main window (loading it first when needed). On a failure it shows why (OK,
// "Info") and returns false.
bool hauptfenster_zeigen();

// While the start screen waits: readies the loaded, hidden main window for its show
// (Form::zeigenVorbereiten) and opens the faces its panels draw in (schriftenVorwaermen).
// Loads nothing; without a loaded main window it does nothing.
void hauptfenster_vorbereiten();

// The main window's first activation run ahead while it is hidden, at the tick before the
// one that shows it (Form::vorabAktivieren): its side panels, the first team's short info
// and its lists are drawn during the wait, and its messages are held for the show, whose
// activation it stands for.
void hauptfenster_vorab_aktivieren();

inline const QString kMeldungHauptfenster = QStringLiteral("Das Hauptfenster konnte nicht geladen werden.");

}  // namespace pwk
