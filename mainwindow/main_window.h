// The main window "HauptFenster": the frame of the program. It takes the whole screen and holds
// the menu bar and the button bar through which nearly every function is reached, the
// centre picture in which every view is drawn, the side panels around it (match day,
// "Heute und die nächsten Tage", training attendance, right-hand calendar, exercise
// preview), the monitor box and the three quick-info lists of players, teams and matches.
// Other windows exchange values with it through its hidden text boxes and its lists.
//
// It is loaded hidden by the start screen, shown at the end of the start sequence, and
// brings the data up to date each time it becomes active (hauptfenster_starten). Closing
// it ends the program.
//
// Handlers of other parts of the program hang on its events by type: a part attaches its
// handler with hauptfenster_ereignis_setzen(Hauptereignis::Tabelle, ...); an event
// without a handler does nothing.
#pragma once

#include "mainwindow/ereignisse.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"

#include <QColor>
#include <QScrollArea>
#include <QSizeF>
#include <QString>
#include <QStringList>
#include <functional>
#include <optional>

class QMenuBar;
class QAction;

namespace pwk {

struct LadeErgebnis;

class HauptFenster : public Form {
    Q_OBJECT
public:
    static constexpr const char* kName = "HauptFenster";
    HauptFenster();

    // --- Controls -----------------------------------------------------------------------
    QMenuBar* Menueleiste;  // the nine menus
    QWidget* Flaeche;  // the client area below the menu bar; the window's controls lie on it

    Frame* knopfleiste;  // 17 buttons and the monitor box
    Frame* schnellInfoRahmen;  // the three quick-info lists
    Frame* onlineRahmen;

    PictureBox* hauptbild;  // every view; background \hintergrund.jpg
    // The centre picture's place. It holds the picture at its own size and shows a scroll
    // bar only while a view has the picture drawn taller than the place (hauptbildHoehe).
    QScrollArea* Bildbereich;
    PictureBox* spieltagstafel;
    PictureBox* naechsteTageTafel;  // "Heute und die nächsten Tage"
    PictureBox* beteiligungTafel;  // training attendance
    PictureBox* kalenderTafel;  // the right-hand calendar
    PictureBox* monitorBild;  // the monitor box (in the button bar)
    PictureBox* bildschirmfotoBild;  // of the web page generator, never shown
    PictureBox* uebungsvorschau;  // in the attendance panel's place

    ListBox* spielerListe;
    ListBox* mannschaftsListe;
    ListBox* spieleListe;
    Label* spielernameBeschriftung;
    Label* mannschaftBeschriftung;

    // Hidden boxes; each holds its name until code writes it.
    TextBox* adressenSeiteFeld;  // first entry of the shown page of the all-squads address list
    TextBox* eroeffnungZaehlerFeld;  // counter of the opening animation
    TextBox* kaderAnimationZaehlerFeld;
    TextBox* kalendertagFeld;  // calendar day last clicked
    TextBox* arbeitsordnerFeld;
    TextBox* unbenutztesFeld;  // no role
    TextBox* spieltagFeld;  // number of the match day shown in the match-day panel
    TextBox* tafelDatumFeld;  // first day of the next-days and right calendar panels
    TextBox* aktualisiertFeld;  // refresh flag: anything but "1" makes the next activation refresh fully

    Timer* animationsTakt;  // opening and squad animation, 60 ms
    Timer* monitorTakt;  // 9000 ms when on
    Timer* bildschirmfotoTakt;  // screenshot sequence of the web page generator
    Timer* diaschauTakt;  // exercise slideshow of layout 6

    CommandButton* aktuellerSpieltagKnopf;
    CommandButton* spielerkaderAKnopf;  // "SpK A"
    CommandButton* spielernotenKnopf;
    CommandButton* trainingInhaltKnopf;
    CommandButton* tabelleKnopf;
    CommandButton* spielplanKnopf;
    CommandButton* bildschirmausdruckKnopf;
    CommandButton* adressenKnopf;
    CommandButton* kalenderAktuellKnopf;
    CommandButton* monatZurueckKnopf;  // "<"
    CommandButton* monatVorKnopf;  // ">"
    CommandButton* uebungenHerunterladenKnopf;  // in the online frame
    CommandButton* trainingBeteiligungKnopf;
    CommandButton* jahreskalenderKnopf;
    CommandButton* jahrZurueckKnopf;  // "<"
    CommandButton* jahrVorKnopf;  // ">"
    CommandButton* spielerkaderBKnopf;  // "SpK B"
    CommandButton* ansichtenKnopf;

    // The window's shared drawing colour: the colour its drawing procedures (the
    // animations, the star symbols, the exercise preview) leave for the next filled box.
    QColor zeichenFarbe = Qt::black;

    // A menu or menu entry by its name ("tabelleGesamt", "ende"); nullptr when there is none.
    QAction* menue(const QString& name) const;
    QAction* menue(Hauptereignis ereignis) const;

    // Runs the handler attached to an event, inside the error boundary; nothing when none
    // is attached.
    void ereignisAusloesen(Hauptereignis ereignis);
    void mausEreignisAusloesen(MausEreignis ereignis, int knopf, int umschalt, double x, double y);

    // Draws the view shown in the centre picture again from the files: runs once more the
    // button, menu entry or list click that drew it, when that showed no message and no
    // window.
    // Nothing when the view shown was drawn otherwise.
    void ansichtNeuZeichnen();

    // A view whose rows need more height than the centre picture's place has: the picture
    // takes the outer height hoehe (twips) for the drawing that starts when it is next
    // cleared, its width less the scroll bar's, the twip as its unit and its origin at 500,
    // 500, shown from the top; the place scrolls. Any later clearing gives it the place's
    // size again, so every other view sees the picture as always. A height that fits the
    // place gives the grown picture the place's size at once. A picture sized otherwise
    // keeps its size.
    void hauptbildHoehe(double hoehe);
    // The centre picture's place, twips: the picture's size unless a view has it taller.
    QSizeF hauptbildPlatz() const { return hauptbildPlatz_; }

    // "&Ende": asks, and ends the program on "Ja".
    void beendenNachFrage();

    // Closing the window by its close box ends the program at once.
    bool QueryUnload() override;

    // Shows what a loader reports: its messages in order, then ends the program when it
    // asks for that; files found missing or damaged are shown together in one box, each
    // fault once for as long as it lasts (not again at every return to the window). While
    // a drawing the user asked for runs (Zeichenauftrag), they are named as it says.
    void ladeErgebnisZeigen(const LadeErgebnis& ergebnis);
    void dateifehlerZeigen(const QStringList& dateifehler);

    // The panel layouts as the main-window start applies them from the layout number:
    // 1 and 3 show the match-day, next-days and attendance panels and hide the right
    // calendar; 2 and 4 the other way round; any other number changes nothing.
    void panelsFuerAnsicht(int ansicht);

    // The idle monitor box: three blue strips, a pale blue star and "PWK-Monitor [Start -
    // Klick]" (the load handler draws it, and the monitor box when switched off).
    void monitorRuhebild();

protected:
    void Load() override;
    void Activate() override;
    void showEvent(QShowEvent* e) override;
    // Loaded hidden behind the start screen, readied during its wait, shown at its end.
    bool beschriftungenBeimZeigen() const override { return true; }
    bool istHauptfenster() const override { return true; }

private:
    void steuerelementeAnlegen();
    void ereignisseVerbinden();
    void menueleisteAnlegen();  // main_window_menus.cpp
    // main_window_layout.cpp: fonts by screen width, then the places of every control.
    void schriftenNachBildschirm(double bildschirmBreite);
    void anordnen();
    void onlineKnopfAnordnen();
    void fensterAufBildschirm();

    // After an event ran: remembers it as the one that drew the centre picture's view when
    // it cleared the picture (geloescht: the picture's clear count before) and showed no
    // message and no window (gemeldet: the count of both before).
    void ansichtMerken(Hauptereignis ereignis, unsigned long geloescht, unsigned long gemeldet);

    QStringList gemeldeteDateifehler_;  // the faults shown last
    // The event that drew the view shown, and the centre picture's clear count after it.
    std::optional<Hauptereignis> ansichtsEreignis_;
    unsigned long ansichtGeloescht_ = 0;
    bool aussenGroesseAngepasst_ = false;

    // The centre picture at an outer size (twips) in its place, with the twip scale from
    // 500, 500; hauptbildAufPlatz: at the place's own size.
    void hauptbildGroesse(double breite, double hoehe);
    void hauptbildAufPlatz();
    QSizeF hauptbildPlatz_;  // the place's size, twips, as the layout sets it
    bool hauptbildGross_ = false;  // the picture is taller than its place (hauptbildHoehe)
    bool hauptbildGrossBehalten_ = false;  // the next clearing keeps the taller picture
    // The background decoding since before the window was created (hauptbild_hintergrund_vorbereiten).
    BildInArbeit hintergrundInArbeit_;
};

// The main window, loading it (hidden) at its first use.
HauptFenster& hauptfenster();

// The centre picture's place on a screen of that size (twips): its outer size as the
// layout gives it.
QSizeF hauptbild_platz(double bildschirmBreite, double bildschirmHoehe);

// Starts decoding the centre picture's background \hintergrund.jpg on a thread of its own,
// at the size the layout gives the picture on this screen. The main window created next
// takes it over and its load shows it instead of decoding the file itself; a window
// created without this call, or a picture laid out at another size, reads the file in
// the load as before.
void hauptbild_hintergrund_vorbereiten();

// --- What other parts of the program attach to the main window ----------------------------

// A handler of an event of the window (Hauptereignis::Tabelle, Hauptereignis::TabelleGesamt,
// MausEreignis::SpieltagstafelGedrueckt, ...). Attaching a second handler to an event is a
// programming error (std::logic_error); an empty function removes the handler.
using Behandlung = std::function<void()>;
using MausBehandlung = std::function<void(int knopf, int umschalt, double x, double y)>;
void hauptfenster_ereignis_setzen(Hauptereignis ereignis, Behandlung handler);
void hauptfenster_maus_ereignis_setzen(MausEreignis ereignis, MausBehandlung handler);
bool hauptfenster_ereignis_gesetzt(Hauptereignis ereignis);
bool hauptfenster_ereignis_gesetzt(MausEreignis ereignis);

// The events the frame handles itself when nothing else is attached ("&Ende", "Drucken").
bool hauptfenster_eigenes_ereignis(Hauptereignis ereignis);

// Forgets every attached handler and procedure (the state reset of tests).
void hauptfenster_ereignisse_zuruecksetzen();

// Procedures of other parts that the main window's own code runs. Each part sets its
// procedure when it registers; until then the call does nothing and the panel stays
// as it is.
struct HauptfensterProzeduren {
    // The match-day panel, moved by the step (0: the same match day).
    std::function<void(int schritt)> spieltag_zeichnen;
    // "Heute und die nächsten Tage" from the date in tafelDatumFeld.
    std::function<void()> naechste_tage_zeichnen;
    // The monthly attendance chart in the attendance panel.
    std::function<void()> beteiligung_monate_zeichnen;
    // A star in the monitor box around (xxx, yyy), sized by groesse, with the
    // text noten_ausgabe near its centre.
    std::function<void(double xxx, double yyy, const QColor& stern_Farbe, const QString& noten_ausgabe,
                       double groesse)>
        stern_monitor;
    // A random exercise of the catalogue in the exercise preview.
    std::function<void()> uebungen_menu;
    // The month calendar of the month in \liga\temp_monat in the centre picture.
    std::function<void()> monatskalender_zeichnen;
    // The right-hand calendar panel from the date in tafelDatumFeld.
    std::function<void()> kalender_rechts_zeichnen;
    // A press in the centre picture (button 1 left, 2 right, 4 middle) and a pointer move
    // over it, in the picture's coordinates.
    std::function<void(int knopf, double x, double y)> hauptbild_klick;
    std::function<void(double x, double y)> kalender_hinweis_zeigen;
    // The selected player's short info and season course in the centre picture, and the
    // legend of that course (drawn without clearing).
    std::function<void()> saisonverlauf_zeichnen;
    std::function<void()> saisonverlauf_legende_zeichnen;
    // The training attendance of one player ("Gesamt": all current players) by month and
    // weekday in the centre picture.
    std::function<void(const QString& spieler)> beteiligungsstruktur_zeichnen;
    // The overview of all attendance data ever recorded, with the question whether to
    // print it; nothing of the window runs it.
    std::function<void()> trainingsstatistik_gesamt;
    // Shows and prints the summary page of the match entered in the older event dialog.
    std::function<void()> spielzusammenfassung_drucken;
};
HauptfensterProzeduren& hauptfenster_prozeduren();

// A drawing the user asked for, for as long as the object lives: a preview, a print, a
// print page window's page. Inside one, the files that could not be read are named every
// time such a drawing runs, each once in it (a print draws its page twice), whatever was
// named before; the main window's own redraws name a fault once for as long as it lasts.
// Nested ones are one drawing.
class Zeichenauftrag {
public:
    enum class Art {
        Neu,  // a new drawing: what the last one named is named again
        Fortsetzung,  // goes on with the drawing before (the showing after a print pass)
    };
    explicit Zeichenauftrag(Art art = Art::Neu);
    ~Zeichenauftrag();
    Zeichenauftrag(const Zeichenauftrag&) = delete;
    Zeichenauftrag& operator=(const Zeichenauftrag&) = delete;

    // Whether a drawing the user asked for runs.
    static bool laeuft();
    // Names the files in one "Info" box when one of them has not been named in this
    // drawing yet. Only while one runs.
    static void dateifehlerMelden(const QStringList& dateifehler);
};

// --- The main-window start (every activation) ---------------------------------------------

// Reloads the data store, applies the panels of the layout, and, unless aktualisiertFeld holds
// exactly "1", does the full refresh: draws the attendance, match-day and next-days panels,
// selects the current league's first team in mannschaftsListe (which draws its short info) and
// rebuilds the three quick-info lists from the squad file, the league file and the
// league's game list, leaving none selected. Ends with aktualisiertFeld = "1".
void hauptfenster_starten();

// After a save that changes what the main window may show (results, dates, fixtures, games,
// the squad, a training session): reloads the data store and draws the side panels, the
// quick-info lists (each keeping its selection) and the view in the centre picture again
// from the files. Nothing while the main window is not shown. Files found missing or damaged
// are reported by the next activation, not here.
void hauptfenster_nach_speichern();

// Draws the attendance panel (beteiligung_monate_zeichnen); the full refresh's only step
// for that panel.
void beteiligung_monate_aktualisieren();

}  // namespace pwk
