// StartFenster, the start screen: a small borderless window outside the task bar that shows the
// current league, team and squad while the program starts. Its load creates the main window
// hidden (whose load runs the start-up loader; at the program's start only once the start
// screen has been drawn); its timer then runs the four hidden helper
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
    PictureBox* auswahlTafel;  // green panel on the left
    KontrollFeld<Label> ligaBeschriftungen;  // one: "aktuelle Liga" (in auswahlTafel)
    Label* mannschaftBeschriftung;  // in auswahlTafel
    Label* kaderBeschriftung;  // in auswahlTafel
    // 0 to 2: current league, team, squad (in auswahlTafel), read-only; each in the panel's one
    // size, on further lines where it needs them.
    KontrollFeld<Label> auswahlFelder;
    Label* rechterRahmen;  // frame of the right-hand area
    PictureBox* startBild;
    Label* versionBeschriftung;  // kVersionsname
    Label* titelBeschriftung;
    Label* programmnameBeschriftung;
    Label* autorBeschriftung;
    Label* jahreBeschriftung;
    Label* webadresseBeschriftung;

    // --- Controls of the sequence, hidden --------------------------------------------------
    Timer* startTakt;  // 1000 ms from the end of the load; never stopped
    TextBox* taktZaehler;
    TextBox* fehlerMarke;  // "1" after a failure
    // The done marks of the four helper windows: "HH" once each ran.
    TextBox* naechsteTageMarke;
    TextBox* systemdateienMarke;
    TextBox* notendateiMarke;
    TextBox* kalenderjahrMarke;

    // Shows the current league, team and squad: each whole in the panel's font, broken onto
    // up to three lines where one line is too narrow (the captions and boxes above it moving
    // up to make room), cut with "…" only where three are too few; the whole text in the
    // tooltip.
    void auswahlZeigen(const QStringList& texte);

    // One tick of startTakt: the helpers at the first tick, the main window at the second,
    // the first-start dialog at every tick while the error mark stands.
    void startFortsetzen();

    // The program's own start: the start screen's load leaves the main window's load (and the
    // start of the timer after it) until the start screen has been drawn on the screen, so
    // that it appears at once; without a paint (a screen that never shows the window) it
    // follows after kOhneBildMs. Otherwise, as set at first, the load runs inside the start
    // screen's load. Holds for the next loads of the start screen.
    static void hauptfensterNachDemBildLaden(bool ja);
    static constexpr int kOhneBildMs = 500;

protected:
    void Load() override;
    void Activate() override;
    void showEvent(QShowEvent* e) override;
    // Shown right after its load, at the start of its own wait: its captions are fitted
    // at the show.
    bool beschriftungenBeimZeigen() const override { return true; }

private:
    void steuerelementeAnlegen();
    // The rest of the load: the timer started, the main window loaded hidden inside its wait,
    // then \starter2 set to 1. Runs once per load, whichever asks first.
    void hauptfensterLadenUndTaktStarten();
    bool hauptfensterLadenOffen_ = false;
    // While the main window loads inside the designed wait: a tick that a message of the load
    // lets through waits for the next one, so no step of the start runs inside the load.
    bool hauptfensterLaedt_ = false;
    // The start picture, decoded on a thread of its own while the load runs; taken into
    // startBild before the window is first shown.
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

// Loads the main window "HauptFenster" hidden and writes the working folder into its box for
// it. Returns a German text of what failed (its load failed, or there is no main window),
// empty when it is loaded. A main window whose load failed is unloaded, so its next use loads it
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
