/*
 * Builds the main window and turns what its controls report into calls of handlers that other
 * parts attach. Handlers sit in program-wide tables indexed by event, apart from the window, and
 * are looked up when an event fires, so attaching may come before or after the window is created.
 * The load reads the data, lays out the controls and only then draws; activations afterwards
 * refresh the window once the first start is complete. Clear counts of the centre picture tell
 * which event drew the present view, so that it can be repeated. File faults are remembered, so a
 * lasting one is not announced repeatedly.
 */
#include "mainwindow/main_window.h"

#include "core/dateien/date.h"
#include "core/dateien/einstellungen.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/laden/loaders.h"
#include "core/spiel/spieldatei.h"
#include "mainwindow/mainwindow_forms.h"
#include "mainwindow/print_preview.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/meldungen_einmal.h"
#include "platform/msgbox.h"

#include <QMenuBar>
#include <QScrollBar>

#include <array>
#include <stdexcept>
#include <utility>

namespace pwk {

// --- Attached handlers and procedures --------------------------------------------------------

namespace {

// The table is created at its first use, so a part can attach a handler however early it
// registers. An empty entry means that no handler is attached.
std::array<Behandlung, kEreignisAnzahl>& ereignisse() {
    static std::array<Behandlung, kEreignisAnzahl> tabelle;
    return tabelle;
}

std::array<MausBehandlung, kMausEreignisAnzahl>& mausEreignisse() {
    static std::array<MausBehandlung, kMausEreignisAnzahl> tabelle;
    return tabelle;
}

// Shared by both tables. The check comes before the assignment, so a refused second handler leaves
// the first one in place. To exchange a handler, pass an empty function first and then the new
// one; the empty one skips the check.
template <class Tabelle, class Handler, class E>
void setzen(Tabelle& tabelle, E ereignis, Handler handler) {
    Handler& platz = tabelle[static_cast<std::size_t>(ereignis)];
    if (handler && platz)
        throw std::logic_error("handler attached twice: " + ereignis_name(ereignis).toStdString());
    platz = std::move(handler);
}

}  // namespace

void hauptfenster_ereignis_setzen(Hauptereignis ereignis, Behandlung handler) {
    setzen(ereignisse(), ereignis, std::move(handler));
}

void hauptfenster_maus_ereignis_setzen(MausEreignis ereignis, MausBehandlung handler) {
    setzen(mausEreignisse(), ereignis, std::move(handler));
}

bool hauptfenster_ereignis_gesetzt(Hauptereignis ereignis) {
    return static_cast<bool>(ereignisse()[static_cast<std::size_t>(ereignis)]);
}

bool hauptfenster_ereignis_gesetzt(MausEreignis ereignis) {
    return static_cast<bool>(mausEreignisse()[static_cast<std::size_t>(ereignis)]);
}

// Only the table entries are emptied. A window that already exists keeps its signal connections,
// which then find no handler; Ende and Drucken fall back to the frame's own actions.
void hauptfenster_ereignisse_zuruecksetzen() {
    for (Behandlung& b : ereignisse()) b = {};
    for (MausBehandlung& b : mausEreignisse()) b = {};
    hauptfenster_prozeduren() = HauptfensterProzeduren{};
}

// Hands out the one shared set for writing as well as reading. Its members may be empty, and
// calling an empty std::function throws std::bad_function_call, so test a member before the call
// as monitorRuhebild does.
HauptfensterProzeduren& hauptfenster_prozeduren() {
    static HauptfensterProzeduren prozeduren;
    return prozeduren;
}

HauptFenster& hauptfenster() {
    if (!Forms::isRegistered<HauptFenster>()) hauptfenster_formulare_registrieren();
    return Forms::of<HauptFenster>();
}

namespace {

// Holds the background between hauptbild_hintergrund_vorbereiten and the window's constructor,
// which moves it out into hintergrundInArbeit_.
BildInArbeit& vorbereiteterHintergrund() {
    static BildInArbeit bild;
    return bild;
}

QString hintergrundDatei() { return pfad(dateien::hintergrundbild); }

}  // namespace

// Has an effect only before the window is constructed, because the constructor is what collects
// the result. A PathError is dropped here: the picture is optional, and the load works out the
// path again for itself.
void hauptbild_hintergrund_vorbereiten() {
    try {
        // The centre picture keeps the default border and loads its background at its own size.
        const QSizeF platz = hauptbild_platz(bildschirmBreiteTwips(), bildschirmHoeheTwips());
        // The layout reckons in twips of the outer size, but decoding needs the pixels inside the
        // border, hence the conversion.
        vorbereiteterHintergrund() = BildInArbeit(hintergrundDatei(), PictureBox::innenPixelFuer(platz.width(), platz.height()),
                                                  BildEinpassung::Ausschnitt);
    } catch (const PathError&) {
    }
}

// --- The window ----------------------------------------------------------------------------

HauptFenster::HauptFenster() : Form(kName), hintergrundInArbeit_(std::move(vorbereiteterHintergrund())) {
    // The controls must exist first: connecting the events dereferences their pointers and reads
    // their object names.
    steuerelementeAnlegen();
    menueleisteAnlegen();
    ereignisseVerbinden();
}

// The object names given here are more than labels. ereignisseVerbinden finds the events of
// buttons, lists and timers by comparing these names, so changing one without changing the event
// list makes the constructor throw.
void HauptFenster::steuerelementeAnlegen() {
    QString titel = QStringLiteral("PWK - Pitchwerk");
    const QString autor = einstellungen().autor();
    if (!autor.isEmpty()) titel += QStringLiteral(" - ") + autor;
    setWindowTitle(titel);

    Flaeche = new QWidget(this);
    Flaeche->setObjectName(QStringLiteral("Flaeche"));
    // The program's usual face for frames, labels and buttons.
    Flaeche->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));

    knopfleiste = new Frame(Flaeche);
    knopfleiste->setObjectName(QStringLiteral("knopfleiste"));
    schnellInfoRahmen = new Frame(QStringLiteral("Schnell-Info"), Flaeche);
    schnellInfoRahmen->setObjectName(QStringLiteral("schnellInfoRahmen"));
    onlineRahmen = new Frame(QStringLiteral("Online"), Flaeche);
    onlineRahmen->setObjectName(QStringLiteral("onlineRahmen"));

    // The centre picture lies in a place of its own size that scrolls only a taller drawing.
    hauptbild = new PictureBox(nullptr, QStringLiteral("hauptbild"));
    Bildbereich = rollbereich_anlegen(Flaeche, hauptbild);
    // Runs at a clearing of the picture and uses up the one-time permission from hauptbildHoehe.
    // With both flags set, the first clearing turns hauptbildGrossBehalten_ off and keeps the tall
    // picture for the drawing that follows. The second finds it off, resets hauptbildGross_ and
    // restores the place's size. For a picture that is not enlarged the first test already
    // returns.
    hauptbild->setBeimLoeschen([this] {
        if (!hauptbildGross_ || std::exchange(hauptbildGrossBehalten_, false)) return;
        hauptbildGross_ = false;
        hauptbildAufPlatz();
    });
    spieltagstafel = new PictureBox(Flaeche, QStringLiteral("spieltagstafel"));
    naechsteTageTafel = new PictureBox(Flaeche, QStringLiteral("naechsteTageTafel"));
    beteiligungTafel = new PictureBox(Flaeche, QStringLiteral("beteiligungTafel"));
    kalenderTafel = new PictureBox(Flaeche, QStringLiteral("kalenderTafel"));
    monitorBild = new PictureBox(knopfleiste, QStringLiteral("monitorBild"));
    bildschirmfotoBild = new PictureBox(Flaeche, QStringLiteral("bildschirmfotoBild"));
    uebungsvorschau = new PictureBox(Flaeche, QStringLiteral("uebungsvorschau"));
    kalenderTafel->setBackColor(Qt::white);
    kalenderTafel->fontName = QStringLiteral("Tahoma");
    kalenderTafel->fontSize = 8.25;
    kalenderTafel->setVisible(false);
    bildschirmfotoBild->setVisible(false);
    uebungsvorschau->setVisible(false);

    const QFont listenSchrift = zeichenSchrift(QStringLiteral("Tahoma"), 8.25);
    spieleListe = new ListBox(schnellInfoRahmen, QStringLiteral("spieleListe"));
    // The games are listed by opponent and side; the list keeps their keys.
    spieleListe->setAnzeigeform(ligaspiel_listentext);
    // The labels hold their names until the layout writes their captions.
    spielernameBeschriftung = new Label(schnellInfoRahmen, QStringLiteral("spielernameBeschriftung"),
                                        QStringLiteral("spielernameBeschriftung"));
    spielerListe = new ListBox(schnellInfoRahmen, QStringLiteral("spielerListe"));
    mannschaftBeschriftung = new Label(schnellInfoRahmen, QStringLiteral("mannschaftBeschriftung"),
                                       QStringLiteral("mannschaftBeschriftung"));
    mannschaftsListe = new ListBox(schnellInfoRahmen, QStringLiteral("mannschaftsListe"));
    for (ListBox* l : {spielerListe, mannschaftsListe, spieleListe}) l->setFont(listenSchrift);

    // The hidden boxes hold their names until code writes them; none is ever shown.
    const std::pair<TextBox**, QString> boxen[] = {
        {&adressenSeiteFeld, QStringLiteral("adressenSeiteFeld")},
        {&eroeffnungZaehlerFeld, QStringLiteral("eroeffnungZaehlerFeld")},
        {&kaderAnimationZaehlerFeld, QStringLiteral("kaderAnimationZaehlerFeld")},
        {&kalendertagFeld, QStringLiteral("kalendertagFeld")},
        {&arbeitsordnerFeld, QStringLiteral("arbeitsordnerFeld")},
        {&unbenutztesFeld, QStringLiteral("unbenutztesFeld")},
        {&spieltagFeld, QStringLiteral("spieltagFeld")},
        {&tafelDatumFeld, QStringLiteral("tafelDatumFeld")},
        {&aktualisiertFeld, QStringLiteral("aktualisiertFeld")},
    };
    // Each entry holds the address of a member pointer, so the loop fills the members themselves.
    // Starting with the name as text matters for aktualisiertFeld: it differs from "1", so the
    // first start does the full refresh.
    for (const auto& [box, name] : boxen) {
        *box = new TextBox(Flaeche, name);
        (*box)->setText(name);
        (*box)->setVisible(false);
    }

    animationsTakt = new Timer(this, QStringLiteral("animationsTakt"));
    monitorTakt = new Timer(this, QStringLiteral("monitorTakt"));
    bildschirmfotoTakt = new Timer(this, QStringLiteral("bildschirmfotoTakt"));
    diaschauTakt = new Timer(this, QStringLiteral("diaschauTakt"));

    aktuellerSpieltagKnopf =
        knopf(knopfleiste, QStringLiteral("aktuellerSpieltagKnopf"), QStringLiteral("aktueller Spieltag"));
    spielerkaderAKnopf = knopf(knopfleiste, QStringLiteral("spielerkaderAKnopf"), QStringLiteral("SpK A"));
    spielerkaderBKnopf = knopf(knopfleiste, QStringLiteral("spielerkaderBKnopf"), QStringLiteral("SpK B"));
    spielernotenKnopf = knopf(knopfleiste, QStringLiteral("spielernotenKnopf"), QStringLiteral("Spielernoten"));
    trainingInhaltKnopf =
        knopf(knopfleiste, QStringLiteral("trainingInhaltKnopf"), QStringLiteral("Training - Inhalt"));
    trainingBeteiligungKnopf =
        knopf(knopfleiste, QStringLiteral("trainingBeteiligungKnopf"), QStringLiteral("Training - Beteiligung"));
    tabelleKnopf = knopf(knopfleiste, QStringLiteral("tabelleKnopf"), QStringLiteral("Tabelle"));
    spielplanKnopf = knopf(knopfleiste, QStringLiteral("spielplanKnopf"), QStringLiteral("Spielplan"));
    kalenderAktuellKnopf =
        knopf(knopfleiste, QStringLiteral("kalenderAktuellKnopf"), QStringLiteral("Kalender aktuell"));
    monatZurueckKnopf = knopf(knopfleiste, QStringLiteral("monatZurueckKnopf"), QStringLiteral("<"));
    monatVorKnopf = knopf(knopfleiste, QStringLiteral("monatVorKnopf"), QStringLiteral(">"));
    jahreskalenderKnopf = knopf(knopfleiste, QStringLiteral("jahreskalenderKnopf"), QStringLiteral("Jahreskalender"));
    jahrZurueckKnopf = knopf(knopfleiste, QStringLiteral("jahrZurueckKnopf"), QStringLiteral("<"));
    jahrVorKnopf = knopf(knopfleiste, QStringLiteral("jahrVorKnopf"), QStringLiteral(">"));
    adressenKnopf = knopf(knopfleiste, QStringLiteral("adressenKnopf"), QStringLiteral("Adressen"));
    ansichtenKnopf = knopf(knopfleiste, QStringLiteral("ansichtenKnopf"), QStringLiteral("Ansichten"));
    bildschirmausdruckKnopf =
        knopf(knopfleiste, QStringLiteral("bildschirmausdruckKnopf"), QStringLiteral("Bildschirmausdruck"));
    uebungenHerunterladenKnopf =
        knopf(onlineRahmen, QStringLiteral("uebungenHerunterladenKnopf"), QStringLiteral("Übungen herunterladen"));
}

// The connections carry only the event's value and never the handler, so later changes in the
// tables take effect without connecting again.
void HauptFenster::ereignisseVerbinden() {
    // Each control's event by its name: the list of events names every control that has one.
    auto ereignisVon = [](const QObject* steuerelement) {
        // Menu events are passed over, so that a menu entry's name is not taken for that of a
        // button, list or timer. The first match wins; finding none is a programming error and
        // throws while the window is being built.
        for (Hauptereignis e : alle_ereignisse())
            if (ereignis_art(e) != EreignisArt::Menue && ereignis_steuerelement(e) == steuerelement->objectName())
                return e;
        throw std::logic_error("control without an event: " + steuerelement->objectName().toStdString());
    };
    for (CommandButton* k : {aktuellerSpieltagKnopf, spielerkaderAKnopf, spielernotenKnopf, trainingInhaltKnopf,
                             tabelleKnopf, spielplanKnopf, bildschirmausdruckKnopf, adressenKnopf, kalenderAktuellKnopf,
                             monatZurueckKnopf, monatVorKnopf, uebungenHerunterladenKnopf, trainingBeteiligungKnopf,
                             jahreskalenderKnopf, jahrZurueckKnopf, jahrVorKnopf, spielerkaderBKnopf, ansichtenKnopf}) {
        const Hauptereignis e = ereignisVon(k);
        connect(k, &QPushButton::clicked, this, [this, e] { ereignisAusloesen(e); });
    }
    const std::pair<ListBox*, MausEreignis> listen[] = {
        {spielerListe, MausEreignis::SpielerListeGedrueckt},
        {mannschaftsListe, MausEreignis::MannschaftsListeGedrueckt},
        {spieleListe, MausEreignis::SpieleListeGedrueckt},
    };
    for (const auto& [l, maus] : listen) {
        const Hauptereignis e = ereignisVon(l);
        connect(l, &ListBox::click, this, [this, e] { ereignisAusloesen(e); });
        // The init capture makes a copy of the event: C++17 does not let a lambda capture a
        // structured binding by its name, and a reference would outlive the loop.
        connect(l, &ListBox::mouseDown, this, [this, m = maus](int knopf, int umschalt, double x, double y) {
            mausEreignisAusloesen(m, knopf, umschalt, x, y);
        });
    }
    const std::pair<PictureBox*, MausEreignis> bilder[] = {
        {hauptbild, MausEreignis::HauptbildGedrueckt},
        {spieltagstafel, MausEreignis::SpieltagstafelGedrueckt},
        {naechsteTageTafel, MausEreignis::NaechsteTageTafelGedrueckt},
        {kalenderTafel, MausEreignis::KalenderTafelGedrueckt},
        {monitorBild, MausEreignis::MonitorBildGedrueckt},
        {uebungsvorschau, MausEreignis::UebungsvorschauGedrueckt},
    };
    for (const auto& [p, maus] : bilder) {
        connect(p, &PictureBox::mouseDown, this, [this, m = maus](int knopf, int umschalt, double x, double y) {
            mausEreignisAusloesen(m, knopf, umschalt, x, y);
        });
    }
    // The attendance panel switches its form on a whole click, press and release on it: a
    // press or release alone that reaches it as a window over it closes changes nothing.
    connect(beteiligungTafel, &PictureBox::click, this,
            [this] { mausEreignisAusloesen(MausEreignis::BeteiligungTafelGeklickt, 1, 0, 0, 0); });
    connect(hauptbild, &PictureBox::mouseMove, this, [this](int knopf, int umschalt, double x, double y) {
        mausEreignisAusloesen(MausEreignis::HauptbildUeberfahren, knopf, umschalt, x, y);
    });
    for (Timer* t : {animationsTakt, monitorTakt, bildschirmfotoTakt, diaschauTakt}) {
        const Hauptereignis e = ereignisVon(t);
        connect(t, &Timer::timer, this, [this, e] { ereignisAusloesen(e); });
    }
}

// An unchanged size returns early and leaves the scale as it is too. Otherwise the scale starts at
// 500, 500 and spans the inner area in twips: with 15 twips to the pixel, 800 inner pixels would
// give x from 500 to 12500.
void HauptFenster::hauptbildGroesse(double breite, double hoehe) {
    PictureBox& b = *hauptbild;
    if (b.breite() == breite && b.hoehe() == hoehe) return;
    b.setzeLage(0, 0, breite, hoehe);
    // Read after the placing, because the inner area follows from the new outer size.
    const QSize innen = b.innenPixel();
    b.setScale(500, 500, innen.width() * kTwipsProPixel, innen.height() * kTwipsProPixel);
}

void HauptFenster::hauptbildAufPlatz() { hauptbildGroesse(hauptbildPlatz_.width(), hauptbildPlatz_.height()); }

// Call it before the view clears the picture. For a place 9000 high, a height of 14000 sets both
// flags and enlarges the picture; the view's own clearing keeps that size and the next one undoes
// it. Called after the clearing, the permission would instead be used by whichever view clears
// next. A height of 9000 or less counts as fitting and also withdraws a permission not yet used.
void HauptFenster::hauptbildHoehe(double hoehe) {
    if (hoehe <= hauptbildPlatz_.height()) {
        if (std::exchange(hauptbildGross_, false)) hauptbildAufPlatz();
        hauptbildGrossBehalten_ = false;
        return;
    }
    hauptbildGross_ = hauptbildGrossBehalten_ = true;
    // The place is only as wide as before, so the picture gives up the scroll bar's width;
    // otherwise its right edge would lie beyond the visible part.
    const double leiste = rollleiste_twips(*Bildbereich);
    hauptbildGroesse(hauptbildPlatz_.width() - leiste, hoehe);
    Bildbereich->verticalScrollBar()->setValue(0);
}

QAction* HauptFenster::menue(const QString& name) const { return menueEintrag(Menueleiste, name); }

QAction* HauptFenster::menue(Hauptereignis ereignis) const { return menueEintrag(Menueleiste, ereignis_steuerelement(ereignis)); }

void HauptFenster::ereignisAusloesen(Hauptereignis ereignis) {
    // A copy: the handler may replace itself while it runs.
    const Behandlung handler = ereignisse()[static_cast<std::size_t>(ereignis)];
    if (handler) {
        // Both counts have to be taken before the handler runs, since ansichtMerken judges the
        // handler by how they changed.
        const unsigned long geloescht = hauptbild->loeschungen();
        // One sum stands for messages and windows together, as it is only compared for equality
        // afterwards.
        const unsigned long gemeldet = meldungen_gezeigt() + Form::gezeigt();
        abgesichert(handler);
        ansichtMerken(ereignis, geloescht, gemeldet);
        return;
    }
    // The frame's own entries, unless another handler took them.
    if (ereignis == Hauptereignis::Ende) abgesichert([this] { beendenNachFrage(); });
    if (ereignis == Hauptereignis::Drucken) abgesichert([] { oeffnen<DruckvorschauFenster>(); });
}

// There are three outcomes. A handler that did not clear the picture leaves the remembered view
// alone. One that cleared it quietly becomes the remembered view: with a clear count of 7 before
// and 8 after, the event is stored with 8. One that cleared it and showed a message or window
// makes the window forget the view, because repeating it would show that again.
void HauptFenster::ansichtMerken(Hauptereignis ereignis, unsigned long geloescht, unsigned long gemeldet) {
    // Timers animate panels; they draw no view.
    if (ereignis_art(ereignis) == EreignisArt::Takt || hauptbild->loeschungen() == geloescht) return;
    if (meldungen_gezeigt() + Form::gezeigt() == gemeldet) {
        ansichtsEreignis_ = ereignis;
        ansichtGeloescht_ = hauptbild->loeschungen();
    } else {
        ansichtsEreignis_.reset();
    }
}

void HauptFenster::ansichtNeuZeichnen() {
    // A view drawn since by anything else (a click into a picture, another window) stays.
    if (!ansichtsEreignis_ || hauptbild->loeschungen() != ansichtGeloescht_) return;
    // Goes through the normal path, so the new clear count is stored and the view can be repeated
    // again. The event is passed by value, so the run may reset ansichtsEreignis_ without harm.
    ereignisAusloesen(*ansichtsEreignis_);
}

// Has to name the same events as the two fallback branches at the end of ereignisAusloesen; a
// further event handled by the frame belongs in both places.
bool hauptfenster_eigenes_ereignis(Hauptereignis ereignis) {
    return ereignis == Hauptereignis::Ende || ereignis == Hauptereignis::Drucken;
}

// Unlike ereignisAusloesen this does not remember a view. If a press redraws the centre picture,
// the clear count no longer matches the stored one and ansichtNeuZeichnen leaves the drawing
// alone.
void HauptFenster::mausEreignisAusloesen(MausEreignis ereignis, int knopf, int umschalt, double x, double y) {
    const MausBehandlung handler = mausEreignisse()[static_cast<std::size_t>(ereignis)];
    if (handler) abgesichert([&] { handler(knopf, umschalt, x, y); });
}

// The order of the steps counts. The data comes first because its loader may ask to end the
// program, and the drawing comes after the layout because it depends on the controls' sizes.
void HauptFenster::Load() {
    // The start-up loader; it may end the program (a system file was created). What it
    // tells is not told again by the first activation, which loads again and draws the
    // panels (see hauptfenster_starten).
    const LadeErgebnis geladen = startdaten_laden();
    ladeErgebnisZeigen(geladen);
    QStringList gezeigt;
    for (const LadeMeldung& m : geladen.meldungen) gezeigt << m.text;
    meldungen_vormerken(gezeigt);

    // Hide the screenshot picture and the match-day field; the panel date is today.
    bildschirmfotoBild->setVisible(false);
    spieltagFeld->setVisible(false);
    tafelDatumFeld->setText(heute().toString());

    // Fonts by the screen width, then the layout.
    schriftenNachBildschirm(bildschirmBreiteTwips());
    // Must precede the background and the idle monitor picture: the first has to match the size of
    // hauptbild, and the second is reckoned in fractions of monitorBild.
    anordnen();

    // The background of the centre picture; clearing the picture keeps it. A missing
    // or unreadable file leaves the picture without one. Mostly it has been decoded
    // meanwhile for the size the layout just gave the picture.
    try {
        const QString datei = hintergrundDatei();
        const GelesenesBild vorab = hintergrundInArbeit_.nehmen();
        // The picture decoded in advance is used only if it came from the same path and the
        // picture box accepts it. In every other case the file is loaded here, which takes longer
        // but needs no preparation.
        if (vorab.datei != datei || !hauptbild->gelesenesBildSetzen(vorab)) hauptbild->loadPicture(datei);
    } catch (const PathError&) {
    }

    // The animation kind of animationsTakt.
    try {
        // Written before animationsTakt gets its interval, so the record is in place at the first
        // tick. A failure is shown and the load carries on.
        writeRecords(pfad(QStringLiteral("\\timer")), RecordWriter().text(QStringLiteral("Menu")));
    } catch (const FileError& f) {
        msgbox(f.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    } catch (const PathError& f) {
        msgbox(f.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    }

    // The opening animation ticks every 60 ms once the load has returned; the monitor
    // box is off (disabled, so its first press switches it on).
    animationsTakt->setInterval(60);
    monitorTakt->setInterval(0);
    monitorTakt->setEnabled(false);

    // The idle monitor picture.
    monitorRuhebild();

    // The animation counters.
    eroeffnungZaehlerFeld->setText(QStringLiteral("10"));
    adressenSeiteFeld->setVisible(false);
    kaderAnimationZaehlerFeld->setVisible(false);
    kaderAnimationZaehlerFeld->setText(QStringLiteral("1"));

    // The button of the online frame.
    onlineKnopfAnordnen();
}

// Everything is placed by fractions of the box, so the picture follows the layout. In a box 1000
// high the thin strips run from 310 to 330 and from 670 to 690, the broad one from 350 to 650, and
// the text starts at 370 inside it.
void HauptFenster::monitorRuhebild() {
    PictureBox& box = *monitorBild;
    const double w = box.breite();
    const double h = box.hoehe();
    box.clear();
    box.fontName = QStringLiteral("Tahoma");

    const QColor blau = RGB(0, 0, 255);
    // The fill comes before the frame, as it would otherwise paint over the black edge.
    auto band = [&](double oben, double unten) {
        box.filledBox(0, oben * h, w, unten * h, blau);
        box.box(0, oben * h, w, unten * h, RGB(0, 0, 0));
    };
    band(0.31, 0.33);
    band(0.35, 0.65);

    const QColor sternFarbe = RGB(210, 210, 255);
    if (const auto& stern = hauptfenster_prozeduren().stern_monitor)
        stern(0.06 * w, 0.58 * h, sternFarbe, QString(), 1.2);
    // The star's colour is left as the window's drawing colour, whether or not a star
    // was drawn, so the next filled box starts from the same colour.
    zeichenFarbe = sternFarbe;

    box.currentX = 0.12 * w;
    box.currentY = 0.37 * h;
    box.foreColor = Qt::white;
    box.fontBold = true;
    box.print(QStringLiteral("PWK-Monitor [Start - Klick]"));
    // Bold and white are taken back, so that later text in this box does not inherit them.
    box.fontBold = false;
    box.foreColor = Qt::black;

    band(0.67, 0.69);
}

// The file is read at each activation and not remembered, so a start completed in the meantime
// counts from the next activation on. Until then an activation neither loads nor draws anything
// here.
void HauptFenster::Activate() {
    // The main-window start runs once the first start has completed (\starter holds 1).
    bool gestartet = false;
    try {
        if (const auto inhalt = dateiinhalt(pfad(QStringLiteral("\\starter")))) {
            const std::optional<Item> erstes = inhalt->erstes();
            gestartet = erstes && erstes->toNumber() == 1;
        }
    } catch (const std::exception&) {
        gestartet = false;  // missing, empty or not a number: not started
    }
    if (!gestartet) return;
    // Stands outside the try block above, so an exception from the start itself is not mistaken
    // for an unreadable \starter.
    abgesichert([] { hauptfenster_starten(); });
}

bool HauptFenster::QueryUnload() {
    programmBeenden(0);
}

void HauptFenster::beendenNachFrage() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich PWK beenden?"), Knoepfe::JaNein, QStringLiteral("Info")) ==
        Antwort::Ja) {
        programmBeenden(0);
    }
}

// The messages come before the ending, so the user still reads the reason for it. The file faults
// are passed on even when there are none, since an empty list is what clears the window's memory
// of them.
void HauptFenster::ladeErgebnisZeigen(const LadeErgebnis& ergebnis) {
    for (const LadeMeldung& m : ergebnis.meldungen) msgbox(m.text, Knoepfe::Ok, m.titel);
    if (ergebnis.programm_beenden) programmBeenden(0);
    dateifehlerZeigen(ergebnis.dateifehler);
}

namespace {

// One state for the whole program, shared by all Zeichenauftrag objects. tiefe counts those alive,
// and gemeldet outlasts them so that a continuation can still see it. Nothing locks it, so it is
// meant for use from one thread.
struct Auftragsstand {
    int tiefe = 0;
    QStringList gemeldet;  // named in the running drawing
};

Auftragsstand& auftrag() {
    static Auftragsstand a;
    return a;
}

}  // namespace

// The increment stands on the left of the && so that it happens for either kind. The outermost
// object sees 0 and, as Neu, empties the list; a nested one sees 1 or more and leaves it. An
// outermost Fortsetzung keeps the list too, so faults named during a print pass are not named
// again when the page is shown.
Zeichenauftrag::Zeichenauftrag(Art art) {
    if (auftrag().tiefe++ == 0 && art == Art::Neu) auftrag().gemeldet.clear();
}

Zeichenauftrag::~Zeichenauftrag() { --auftrag().tiefe; }

bool Zeichenauftrag::laeuft() { return auftrag().tiefe > 0; }

// With a already named, a call with a and b shows one box listing both, because the whole list is
// printed as soon as one entry is new. A further call with either of them shows nothing.
void Zeichenauftrag::dateifehlerMelden(const QStringList& dateifehler) {
    bool neu = false;
    for (const QString& f : dateifehler) {
        if (auftrag().gemeldet.contains(f)) continue;
        auftrag().gemeldet.append(f);
        neu = true;
    }
    if (neu) msgbox(dateifehler.join(QLatin1Char('\n')), Knoepfe::Ok, QStringLiteral("Info"));
}

void HauptFenster::dateifehlerZeigen(const QStringList& dateifehler) {
    // What the user asked to see names its faults; the window's own memory stays as it was.
    if (Zeichenauftrag::laeuft()) {
        Zeichenauftrag::dateifehlerMelden(dateifehler);
        return;
    }
    bool neu = false;
    for (const QString& f : dateifehler) neu = neu || !gemeldeteDateifehler_.contains(f);
    // The list replaces the old one instead of adding to it. After a was shown, a again stays
    // silent; an empty list forgets it, and a coming back later is shown anew. Storing before the
    // box opens means that a call arriving while the box is open already finds these faults known.
    gemeldeteDateifehler_ = dateifehler;
    if (neu) msgbox(dateifehler.join(QLatin1Char('\n')), Knoepfe::Ok, QStringLiteral("Info"));
}

// Only visibility changes here; nothing is drawn. The exercise preview lies in the attendance
// panel's place and is not touched, so a caller leaving layout 6 cannot rely on this method to
// hide it.
void HauptFenster::panelsFuerAnsicht(int ansicht) {
    if (ansicht == 1 || ansicht == 3) {
        spieltagstafel->setVisible(true);
        naechsteTageTafel->setVisible(true);
        beteiligungTafel->setVisible(true);
        kalenderTafel->setVisible(false);
    } else if (ansicht == 2 || ansicht == 4) {
        spieltagstafel->setVisible(false);
        naechsteTageTafel->setVisible(false);
        beteiligungTafel->setVisible(false);
        kalenderTafel->setVisible(true);
    }
}

}  // namespace pwk
