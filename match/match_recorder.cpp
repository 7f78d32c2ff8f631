/*
 * Lets the user choose a recorded league, cup or friendly game and enter its goals, substitutions
 * and cards. A chosen game is read into spiel_, with its file name in spieldatei_; the event
 * handlers change the entry that aktuell_ points to, and uebersicht1 redraws the list, fields and
 * pictures from it. Most edits stay in memory until spiel_speichern writes the whole game, while
 * adding or removing an event writes at once. The game overview is drawn from the file, so a
 * change has to be written before spiel_einzeichnen can show it. Line-up and tactic are exchanged
 * with AufstellungFenster: handed over on loading, taken back in Activate.
 */
#include "match/match_recorder.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/laden/loaders.h"
#include "core/saison/spielbericht.h"
#include "core/spiel/noten.h"
#include "core/spiel/taktik.h"
#include "league/league_common.h"
#include "match/event_fields.h"
#include "match/game_create.h"
#include "match/grade_entry.h"
#include "match/lineup_board.h"
#include "match/match_common.h"
#include "match/match_drawings.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"

#include <QSignalBlocker>

namespace pwk {

namespace {

// kInfo is only a box title. The three type words serve as button captions, as the value of
// spieltyp_ and as the words art_des_typs compares, so all uses must keep sharing these constants.
const QString kInfo = QStringLiteral("Info");
const QString kLiga = QStringLiteral("Liga");
const QString kPokal = QStringLiteral("Pokal");
const QString kFreundschaft = QStringLiteral("Freundschaft");

// Any other word, the empty one before a type button was pressed included, gives no kind.
// spielenamen then leaves the box empty, and spiel_laden puts no prefix before the key.
std::optional<SpielArt> art_des_typs(const QString& spieltyp) {
    if (spieltyp == kLiga) return SpielArt::Ligaspiele;
    if (spieltyp == kPokal) return SpielArt::Pokalspiele;
    if (spieltyp == kFreundschaft) return SpielArt::Freundschaftsspiele;
    return std::nullopt;
}

// The own team's name, empty when the selection cannot be read (titles then go without it).
QString eigene_mannschaft() {
    try {
        return dateien::aktuelle_mannschaft_lesen();
    } catch (const PwkFehler&) {
        return {};
    }
}

// The frame belongs to its Qt parent, which deletes it; callers keep only a plain pointer.
Frame* rahmen(QWidget* parent, const char* name, const QString& caption = {}) {
    auto* f = new Frame(caption, parent);
    f->setObjectName(QString::fromLatin1(name));
    return f;
}

// Replaces the button's whole style sheet, so repeated colouring does not pile up rules, but any
// other style set on the button this way would be lost.
void faerben(QPushButton* b, const QColor& c) {
    b->setStyleSheet(QStringLiteral("background-color: %1;").arg(c.name()));
}

// Runs a read of the overview; a file that cannot be read is reported with the overview's
// own message.
template <class Lesen>
bool gelesen(Lesen lesen) {
    // Only PwkFehler counts as a failed read; any other exception passes through to the caller.
    try {
        lesen();
        return true;
    } catch (const PwkFehler&) {
    }
    // Reached only after a failed read. The box opens once the handler has been left, and false
    // tells the caller to stop drawing.
    msgbox(kMeldungTaktikFehlt);
    return false;
}

AufstellungFenster& brett() { return Forms::of<AufstellungFenster>(); }

}  // namespace

// Builds the widgets and connects them, nothing more: positions, colours, slider range and squad
// names follow in Load. Each widget is created with its frame as parent, so that frame owns it and
// the lambdas can rely on this.
SpielErfassungFenster::SpielErfassungFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Spielereignisse erfassen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));

    spielwahlRahmen = rahmen(this, "spielwahlRahmen");
    ligaKnopf = knopf(spielwahlRahmen, "ligaKnopf", kLiga);
    pokalKnopf = knopf(spielwahlRahmen, "pokalKnopf", kPokal);
    freundschaftKnopf = knopf(spielwahlRahmen, "freundschaftKnopf", kFreundschaft);
    spielAuswahl = new ComboBox(spielwahlRahmen, QStringLiteral("spielAuswahl"), false);
    aufstellungKnopf = knopf(spielwahlRahmen, "aufstellungKnopf", QStringLiteral("Aufstellung"));
    spielErstellenKnopf = knopf(spielwahlRahmen, "spielErstellenKnopf", QStringLiteral("Spiel erstellen"));
    notenKnopf = knopf(spielwahlRahmen, "notenKnopf", QStringLiteral("Noten"));
    uebersichtTorKnopf = knopf(spielwahlRahmen, "uebersichtTorKnopf", QStringLiteral("Übersicht-Tor"));
    uebersichtSpielKnopf = knopf(spielwahlRahmen, "uebersichtSpielKnopf", QStringLiteral("Übersicht-Spiel"));

    ereignisRahmen = rahmen(this, "ereignisRahmen", QStringLiteral("Tor:"));
    angabeBeschriftung1 = new Label(ereignisRahmen, QStringLiteral("angabeBeschriftung1"));
    angabeBeschriftung2 = new Label(ereignisRahmen, QStringLiteral("angabeBeschriftung2"));
    angabeBeschriftung3 = new Label(ereignisRahmen, QStringLiteral("angabeBeschriftung3"));
    angabeBeschriftung4 = new Label(ereignisRahmen, QStringLiteral("angabeBeschriftung4"));
    angabeBeschriftung5 = new Label(ereignisRahmen, QStringLiteral("angabeBeschriftung5"));
    angabeAuswahl1 = new ComboBox(ereignisRahmen, QStringLiteral("angabeAuswahl1"));
    angabeAuswahl2 = new ComboBox(ereignisRahmen, QStringLiteral("angabeAuswahl2"));
    angabeAuswahl3 = new ComboBox(ereignisRahmen, QStringLiteral("angabeAuswahl3"));
    angabeAuswahl4 = new ComboBox(ereignisRahmen, QStringLiteral("angabeAuswahl4"));
    angabeAuswahl5 = new ComboBox(ereignisRahmen, QStringLiteral("angabeAuswahl5"));
    torKnopf = knopf(ereignisRahmen, "torKnopf", QStringLiteral("Tor"));
    gegentorKnopf = knopf(ereignisRahmen, "gegentorKnopf", QStringLiteral("Gegentor"));
    wechselKnopf = knopf(ereignisRahmen, "wechselKnopf", QStringLiteral("Wechsel"));
    karteKnopf = knopf(ereignisRahmen, "karteKnopf", QStringLiteral("Karte"));
    entfernenKnopf = knopf(ereignisRahmen, "entfernenKnopf", QStringLiteral("Entfernen"));
    speichernKnopf = knopf(ereignisRahmen, "speichernKnopf", QStringLiteral("Speichern"));

    ereignislisteRahmen = rahmen(this, "ereignislisteRahmen");
    ereignisliste = new PictureBox(ereignislisteRahmen, QStringLiteral("ereignisliste"));
    torpunktRahmen = rahmen(this, "torpunktRahmen", QStringLiteral("Wo ging der Ball rein?"));
    torBild = new PictureBox(torpunktRahmen, QStringLiteral("torBild"));
    torpunktLoeschenKnopf = knopf(torpunktRahmen, "torpunktLoeschenKnopf", QStringLiteral("löschen"));
    torablaufRahmen = rahmen(this, "torablaufRahmen", QStringLiteral("Positionierung der Vorlage und des Abschlusses"));
    spielfeld = new PictureBox(torablaufRahmen, QStringLiteral("spielfeld"));
    ablaufpunktAuswahl = new ComboBox(torablaufRahmen, QStringLiteral("ablaufpunktAuswahl"));
    torablaufLoeschenKnopf = knopf(torablaufRahmen, "torablaufLoeschenKnopf", QStringLiteral("löschen"));
    spieluebersichtRahmen = rahmen(this, "spieluebersichtRahmen", QStringLiteral("Spielübersicht"));
    spieluebersicht = new PictureBox(spieluebersichtRahmen, QStringLiteral("spieluebersicht"));
    minutenRahmen = rahmen(this, "minutenRahmen");
    minutenBeschriftung =
        new Label(minutenRahmen, QStringLiteral("minutenBeschriftung"), QStringLiteral("Spielminute"));
    minutenSchieber = new Slider(minutenRahmen, QStringLiteral("minutenSchieber"));
    vorigesEreignisKnopf = knopf(minutenRahmen, "vorigesEreignisKnopf", QStringLiteral("<"));
    naechstesEreignisKnopf = knopf(minutenRahmen, "naechstesEreignisKnopf", QStringLiteral(">"));
    schliessenRahmen = rahmen(this, "schliessenRahmen");
    schliessenKnopf = knopf(schliessenRahmen, "schliessenKnopf", QStringLiteral("Schließen"));

    verbinden(ligaKnopf, &QPushButton::clicked, this, [this] { spielenamen(kLiga); });
    verbinden(pokalKnopf, &QPushButton::clicked, this, [this] { spielenamen(kPokal); });
    verbinden(freundschaftKnopf, &QPushButton::clicked, this, [this] { spielenamen(kFreundschaft); });
    verbinden(spielAuswahl, &ComboBox::click, this, [this] { spielWaehlen(); });
    // The first word picks the field set and the frame title, the second is the kind stored in the
    // event. They differ for two buttons: "Wechsel" stores "Auswechslungen" and "Karte" stores
    // "Karten". uebersicht1 goes the other way through rahmenwort.
    verbinden(torKnopf, &QPushButton::clicked, this,
              [this] { ereignisartWaehlen(QStringLiteral("Tor"), QStringLiteral("Tor")); });
    verbinden(gegentorKnopf, &QPushButton::clicked, this,
              [this] { ereignisartWaehlen(QStringLiteral("Gegentor"), QStringLiteral("Gegentor")); });
    verbinden(wechselKnopf, &QPushButton::clicked, this,
              [this] { ereignisartWaehlen(QStringLiteral("Wechsel"), QStringLiteral("Auswechslungen")); });
    verbinden(karteKnopf, &QPushButton::clicked, this,
              [this] { ereignisartWaehlen(QStringLiteral("Karte"), QStringLiteral("Karten")); });
    const std::array<ComboBox*, 5> combos{angabeAuswahl1, angabeAuswahl2, angabeAuswahl3, angabeAuswahl4,
                                          angabeAuswahl5};
    // k is captured by value, so each box keeps its own number. It counts from 0 and the name from
    // 1: the third box has k = 2 and reports "C3".
    for (std::size_t k = 0; k < combos.size(); ++k)
        verbinden(combos[k], &ComboBox::click, this, [this, k] { elemente_einordnen(QStringLiteral("C%1").arg(k + 1)); });
    verbinden(minutenSchieber, &Slider::change, this, [this] { minuteAendern(); });
    verbinden(vorigesEreignisKnopf, &QPushButton::clicked, this, [this] { vorigesEreignis(); });
    verbinden(naechstesEreignisKnopf, &QPushButton::clicked, this, [this] { naechstesEreignis(); });
    verbinden(entfernenKnopf, &QPushButton::clicked, this, [this] { ereignisEntfernen(); });
    verbinden(speichernKnopf, &QPushButton::clicked, this, [this] { aenderungenSpeichern(); });
    verbinden(torpunktLoeschenKnopf, &QPushButton::clicked, this, [this] { torpunktLoeschen(); });
    verbinden(torablaufLoeschenKnopf, &QPushButton::clicked, this, [this] { torablaufLoeschen(); });
    verbinden(torBild, &PictureBox::mouseDown, this,
              [this](int k, int u, double x, double y) { torpunktSetzen(k, u, x, y); });
    verbinden(spielfeld, &PictureBox::mouseDown, this,
              [this](int k, int u, double x, double y) { ablaufpunktSetzen(k, u, x, y); });
    verbinden(uebersichtTorKnopf, &QPushButton::clicked, this, [this] { torgruppenZeigen(); });
    verbinden(uebersichtSpielKnopf, &QPushButton::clicked, this, [this] { spieluebersichtZeigen(); });
    verbinden(aufstellungKnopf, &QPushButton::clicked, this, [this] { aufstellungZeigen(); });
    verbinden(spielErstellenKnopf, &QPushButton::clicked, this, [this] { spielAnlegenOeffnen(); });
    verbinden(notenKnopf, &QPushButton::clicked, this, [this] { notenErfassen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
}

// Lays out everything in shares of the window size, so the numbers below are fractions and not
// twips. The frames must be placed before their contents, because imRahmen reads each frame's
// finished size.
void SpielErfassungFenster::Load() {
    const QSizeF groesse = fenster_mittig_setzen(this, 0.8, 0.8);
    const double W = groesse.width();
    const double H = groesse.height();

    // Left, top, width and height as shares of the surrounding area. Inside a frame a negative
    // height stands for the natural height of a combo box.
    struct Lage {
        QWidget* w;
        double l, t, b, h;
    };
    auto legen = [](QWidget* w, double l, double t, double b, double h) { setzeLageTwips(w, l, t, b, h); };
    // spieluebersichtRahmen covers the same area as torpunktRahmen and torablaufRahmen together:
    // 0.40 + 0.47 = 0.87, the same lower edge as 0.64 + 0.23. Whoever moves one has to move the
    // others too, and only one side may be visible at a time.
    const Lage rahmenLagen[] = {
        {spielwahlRahmen, 0.01, 0.01, 0.95, 0.10},     {ereignisRahmen, 0.01, 0.11, 0.52, 0.28},
        {ereignislisteRahmen, 0.54, 0.11, 0.42, 0.49}, {torpunktRahmen, 0.01, 0.40, 0.52, 0.23},
        {torablaufRahmen, 0.01, 0.64, 0.52, 0.23},     {spieluebersichtRahmen, 0.01, 0.40, 0.52, 0.47},
        {minutenRahmen, 0.54, 0.61, 0.42, 0.15},       {schliessenRahmen, 0.54, 0.77, 0.42, 0.10}};
    for (const Lage& r : rahmenLagen) legen(r.w, r.l * W, r.t * H, r.b * W, r.h * H);

    // The size hint is in pixels while the layout works in twips, hence the factor.
    const double comboHoehe = angabeAuswahl1->sizeHint().height() * kTwipsProPixel;
    // Turns shares of a frame into twips within it. For a frame 10000 wide, a button at 0.02 with
    // width 0.10 starts at 200 and is 1000 wide.
    auto imRahmen = [&](Frame* f, const std::vector<Lage>& lagen) {
        const QRectF r = lageTwips(f);
        for (const Lage& l : lagen)
            legen(l.w, l.l * r.width(), l.t * r.height(), l.b * r.width(), l.h < 0 ? comboHoehe : l.h * r.height());
    };
    imRahmen(spielwahlRahmen, {{ligaKnopf, 0.02, 0.18, 0.10, 0.40},
                               {pokalKnopf, 0.13, 0.18, 0.10, 0.40},
                               {freundschaftKnopf, 0.24, 0.18, 0.10, 0.40},
                               {spielAuswahl, 0.02, 0.60, 0.32, -1},
                               {aufstellungKnopf, 0.36, 0.30, 0.11, 0.40},
                               {spielErstellenKnopf, 0.48, 0.30, 0.11, 0.40},
                               {notenKnopf, 0.60, 0.30, 0.11, 0.40},
                               {uebersichtTorKnopf, 0.72, 0.30, 0.11, 0.40},
                               {uebersichtSpielKnopf, 0.84, 0.30, 0.11, 0.40}});
    imRahmen(ereignisRahmen, {{angabeBeschriftung1, 0.05, 0.20, 0.29, 0.10},
                              {angabeBeschriftung2, 0.35, 0.20, 0.29, 0.10},
                              {angabeBeschriftung3, 0.65, 0.20, 0.29, 0.10},
                              {angabeAuswahl1, 0.05, 0.30, 0.29, -1},
                              {angabeAuswahl2, 0.35, 0.30, 0.29, -1},
                              {angabeAuswahl3, 0.65, 0.30, 0.29, -1},
                              {angabeBeschriftung4, 0.05, 0.50, 0.29, 0.10},
                              {angabeBeschriftung5, 0.35, 0.50, 0.29, 0.10},
                              {angabeAuswahl4, 0.05, 0.60, 0.29, -1},
                              {angabeAuswahl5, 0.35, 0.60, 0.29, -1},
                              {torKnopf, 0.05, 0.80, 0.15, 0.15},
                              {gegentorKnopf, 0.20, 0.80, 0.15, 0.15},
                              {wechselKnopf, 0.35, 0.80, 0.15, 0.15},
                              {karteKnopf, 0.50, 0.80, 0.15, 0.15},
                              {entfernenKnopf, 0.76, 0.64, 0.19, 0.15},
                              {speichernKnopf, 0.76, 0.80, 0.19, 0.15}});
    imRahmen(ereignislisteRahmen, {{ereignisliste, 0.01, 0.05, 0.98, 0.92}});
    imRahmen(torpunktRahmen, {{torBild, 0.10, 0.15, 0.60, 0.75}, {torpunktLoeschenKnopf, 0.76, 0.75, 0.19, 0.20}});
    imRahmen(torablaufRahmen, {{spielfeld, 0.10, 0.15, 0.60, 0.75},
                               {ablaufpunktAuswahl, 0.76, 0.15, 0.19, -1},
                               {torablaufLoeschenKnopf, 0.76, 0.75, 0.19, 0.20}});
    imRahmen(spieluebersichtRahmen, {{spieluebersicht, 0.05, 0.05, 0.90, 0.90}});
    imRahmen(minutenRahmen, {{minutenBeschriftung, 0.05, 0.10, 0.90, 0.20},
                             {minutenSchieber, 0.05, 0.30, 0.90, 0.30},
                             {vorigesEreignisKnopf, 0.65, 0.65, 0.15, 0.30},
                             {naechstesEreignisKnopf, 0.81, 0.65, 0.15, 0.30}});
    imRahmen(schliessenRahmen, {{schliessenKnopf, 0.75, 0.30, 0.20, 0.40}});

    torBild->setBackColor(RGB(0, 192, 0));
    spielfeld->setBackColor(RGB(0, 192, 0));
    spieluebersicht->setBackColor(kWeiss);
    ereignisliste->setBackColor(palette().color(QPalette::Base));
    minutenBeschriftung->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8.25, true));
    // A plain child widget does not paint its Window colour by itself; without this the highlight
    // background set in the palette below would not appear.
    minutenBeschriftung->setAutoFillBackground(true);
    QPalette p = minutenBeschriftung->palette();
    p.setColor(QPalette::Window, palette().color(QPalette::Highlight));
    p.setColor(QPalette::WindowText, palette().color(QPalette::HighlightedText));
    minutenBeschriftung->setPalette(p);
    {
        // Keeps minuteAendern from running while range and start value are being set. The range 1
        // to 130 also limits what the slider can show of a stored minute.
        const QSignalBlocker still(minutenSchieber);
        minutenSchieber->setMin(1);
        minutenSchieber->setMax(130);
        minutenSchieber->setSingleStep(1);
        minutenSchieber->setPageStep(15);
        minutenSchieber->setValue(1);
    }

    // ablaufpunktSetzen compares the choice with exactly these four words, so a changed word here
    // must be changed there as well. They are read as UTF-8 because of the umlaut.
    for (const char* s : {"Torschütze", "Vorlage1", "Vorlage2", "Vorlage3"})
        ablaufpunktAuswahl->addItem(QString::fromUtf8(s));
    ablaufpunktAuswahl->setText(QStringLiteral("Torschütze"));

    // Only boxes 1 and 4 offer the squad. steuerelemente clears boxes 2, 3 and 5 at each change of
    // event kind but not these two, so filling them once is enough.
    for (const QString& name : aktuelle_kadernamen()) {
        angabeAuswahl1->addItem(name);
        angabeAuswahl4->addItem(name);
    }
    for (Label* l :
         {angabeBeschriftung1, angabeBeschriftung2, angabeBeschriftung3, angabeBeschriftung4, angabeBeschriftung5})
        l->setText(kBitteEintrag);
    for (ComboBox* c : {angabeAuswahl1, angabeAuswahl2, angabeAuswahl3, angabeAuswahl4, angabeAuswahl5})
        c->setText(kBitteEintrag);
    // The goal groups and the game overview share one place: a window just opened, with no
    // game chosen, shows the goal groups; the overview comes with an event that is no goal.
    torgruppenZeigen();
}

// --- game type and loading ---------------------------------------------------------------------

void SpielErfassungFenster::spielenamen(const QString& button2) {
    // The type is stored first because spielWaehlen later builds the file name from it. The game
    // loaded before stays in spiel_ and spieldatei_ until another one is chosen.
    spieltyp_ = button2;
    for (QPushButton* b : {ligaKnopf, pokalKnopf, freundschaftKnopf}) faerben(b, RGB(120, 120, 120));
    faerben(button2 == kLiga ? ligaKnopf : button2 == kPokal ? pokalKnopf : freundschaftKnopf, RGB(210, 210, 210));
    const QString liga = dateien::aktuelle_liga_lesen();
    const std::optional<SpielArt> art = art_des_typs(button2);
    // Cleared before the check for a missing list, so that no games of the type shown before
    // remain on offer.
    spielAuswahl->clear();
    if (!art || !dateiExistiert(spielliste_pfad(*art, liga))) return;  // a missing list holds no game
    // Each game named by its opponent, side and date; its key stays what the box stands for.
    const std::vector<SpielEintrag> liste = spielliste_lesen(*art, liga);
    // The texts run parallel to the entries, text i belonging to entry i. If the own team cannot
    // be read, its name is passed as empty and the games are still listed.
    const QStringList texte = spiele_anzeigetexte(*art, liste, liga, eigene_mannschaft());
    for (std::size_t i = 0; i < liste.size(); ++i)
        spielAuswahl->addEintrag(liste[i].schluessel, texte[static_cast<qsizetype>(i)]);
}

// Goes back to the state without a game. The empty spieldatei_ is the mark that saving, removing
// and grading test, so it must be cleared together with spiel_.
void SpielErfassungFenster::spielVergessen() {
    spieldatei_.clear();
    spiel_ = Spieldatei{};
    aktuell_ = 1;
    spielAuswahl->setListIndex(-1);
    ereignisanzeigeLeeren();
}

// Resets the minute display and both pictures without touching the event data. The empty braces
// stand for eight zero coordinates, the same state torablaufLoeschen leaves in an event.
void SpielErfassungFenster::ereignisanzeigeLeeren() {
    {
        const QSignalBlocker still(minutenSchieber);
        minutenSchieber->setValue(1);
    }
    minutenBeschriftung->setText(QStringLiteral("Spielminute"));
    torbild_zeichnen(*torBild, false);
    feldbild_zeichnen(*spielfeld, {});
}

void SpielErfassungFenster::spiel_laden(const QString& button3) {
    // With nothing chosen the game loaded so far stays as it is.
    if (spielAuswahl->text().isEmpty()) return;
    const std::optional<SpielArt> art = art_des_typs(button3);
    // text() gives the key of the chosen entry, currentText() the words shown for it. The file
    // name is the prefix of the kind followed by the key.
    const QString datei = (art ? spieldatei_praefix(*art) : QString()) + spielAuswahl->text();
    std::optional<QString> fehler;
    // spiel_ is assigned only after a complete read. The message is kept in fehler so that the
    // state can be reset and the box opened outside the handler.
    try {
        spiel_ = spieldatei_lesen(datei);
    } catch (const PwkFehler& f) {
        fehler = f.meldung();
    }
    if (fehler) {
        // A listed game whose file is missing or cut short is not loaded at all, so that
        // nothing half-read is ever written back.
        spielVergessen();
        msgbox(*fehler, Knoepfe::Ok, kInfo);
        return;
    }
    // From here on the read has succeeded, and only now does the file name change; a later write
    // therefore goes to the file the data came from.
    spieldatei_ = datei;
    aktuell_ = 1;
    // Kept separately because spielAuswahl can be refilled by another type button while this game
    // stays loaded; the list title still has to name the loaded game.
    anzeigetext_ = spielAuswahl->currentText();
    taktikHinweisGezeigt_ = false;
    // The board must receive this game's line-up now: Activate later copies the board back into
    // spiel_ and writes it, and would otherwise store the line-up of the game shown before.
    brett().aufstellung_setzen(spiel_.aufstellung, spiel_.taktik);
    // uebersicht1 returns after drawing the list when there is no current event, so a game without
    // events has to have its fields reset here.
    if (spiel_.ereignisse.empty()) {
        for (Label* l :
             {angabeBeschriftung1, angabeBeschriftung2, angabeBeschriftung3, angabeBeschriftung4, angabeBeschriftung5})
            l->setText(kBitteEintrag);
        for (ComboBox* c : {angabeAuswahl1, angabeAuswahl2, angabeAuswahl3, angabeAuswahl4, angabeAuswahl5})
            c->setText(kBitteEintrag);
        // Nothing of the game shown before stays: no minute, no point of its last event.
        ereignisanzeigeLeeren();
    }
    uebersicht1();
}

// Loading comes first because spiel_einzeichnen reads the file named in spieldatei_, which
// spiel_laden sets.
void SpielErfassungFenster::spielWaehlen() {
    spiel_laden(spieltyp_);
    spiel_einzeichnen(spielAuswahl->text());
}

// --- events ----------------------------------------------------------------------------------

Spielereignis* SpielErfassungFenster::aktuellesEreignis() {
    // aktuell_ counts from 1: with three events, 3 gives index 2. It is also 1 for a game without
    // events, and 1 > 0 then yields null, so callers have to test the result. The pointer leads
    // into the vector and is invalid once events are added or spiel_ is replaced.
    if (aktuell_ < 1 || aktuell_ > static_cast<int>(spiel_.ereignisse.size())) return nullptr;
    return &spiel_.ereignisse[static_cast<std::size_t>(aktuell_ - 1)];
}

// Appends an event of the given kind, makes it the current one and writes the game at once,
// including edits of other events that were not saved yet.
void SpielErfassungFenster::neues_element(const QString& element_art) {
    spiel_.ereignisse.push_back(Spielereignis::neu(element_art));
    aktuell_ = static_cast<int>(spiel_.ereignisse.size());
    // Must come before spiel_einzeichnen, which reads the game from disk.
    spiel_speichern();
    uebersicht1();
    spiel_einzeichnen(spielAuswahl->text());
}

// Does nothing while no game is loaded. Otherwise it writes events, line-up and tactic together,
// since the file is written from the whole of spiel_.
void SpielErfassungFenster::spiel_speichern() {
    if (spieldatei_.isEmpty()) return;
    spieldatei_schreiben(spieldatei_, spiel_);
}

// On Ja an event is added; on any other answer the current event stays current and unchanged. The
// field set changes to the pressed button's word in both cases.
void SpielErfassungFenster::ereignisartWaehlen(const QString& wort, const QString& art) {
    if (msgbox(kFrageNeuesElement, Knoepfe::JaNein, QStringLiteral("?")) == Antwort::Ja) neues_element(art);
    steuerelemente(wort);
}

// Sets up the fields for one kind of event but enters no values; steuerelemente_eintragen does
// that afterwards.
void SpielErfassungFenster::steuerelemente(const QString& button1) {
    ereignisRahmen->setTitle(button1);
    const std::array<Label*, 5> labels{angabeBeschriftung1, angabeBeschriftung2, angabeBeschriftung3,
                                       angabeBeschriftung4, angabeBeschriftung5};
    const std::array<ComboBox*, 5> combos{angabeAuswahl1, angabeAuswahl2, angabeAuswahl3, angabeAuswahl4,
                                          angabeAuswahl5};
    // Boxes 1 and 4 are left out because they hold the squad names filled in by Load.
    for (ComboBox* c : {angabeAuswahl2, angabeAuswahl3, angabeAuswahl5}) c->clear();
    for (std::size_t k = 0; k < 5; ++k) {
        labels[k]->hide();
        combos[k]->hide();
    }
    const Ereignisfelder f = ereignisfelder(button1);
    // A field without a caption of its own keeps the text its label had before.
    for (std::size_t k = 0; k < 5; ++k) {
        if (f.beschriftung[k]) labels[k]->setText(*f.beschriftung[k]);
        for (const QString& s : f.auswahl[k]) combos[k]->addItem(s);
        labels[k]->setVisible(f.sichtbar[k]);
        combos[k]->setVisible(f.sichtbar[k]);
    }
}

// Copies the current event into the fields, the opposite direction to elemente_einordnen and
// minuteAendern.
void SpielErfassungFenster::steuerelemente_eintragen() {
    const Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    const std::array<ComboBox*, 5> combos{angabeAuswahl1, angabeAuswahl2, angabeAuswahl3, angabeAuswahl4,
                                          angabeAuswahl5};
    for (int k = 1; k <= 5; ++k) {
        // Maps box 1 to 5 to a place in angabe for this kind of event. A negative result means the
        // box shows no value, and it is emptied so that nothing of the previous event remains.
        const int a = angabe_anzeigen(e->art, k);
        combos[static_cast<std::size_t>(k - 1)]->setText(a < 0 ? QString() : e->angabe[static_cast<std::size_t>(a)]);
    }
    // The slider shows the minute; a minute outside its range stays as stored.
    {
        // Without the block, minuteAendern could write the limited slider value back. A stored
        // minute of 135 puts the slider at 130, while the event and the label keep 135.
        const QSignalBlocker still(minutenSchieber);
        minutenSchieber->setValue(e->minute);
    }
    minutenBeschriftung->setText(strForm(e->minute) + QStringLiteral(". Spielminute"));
}

// Stores the pick of one box in the current event, in memory only. stelle is one letter and the
// box number, so "C3" gives 3 and combos[2]; the number must be 1 to 5, as the constructor passes
// it.
void SpielErfassungFenster::elemente_einordnen(const QString& stelle) {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    const int combo = stelle.mid(1).toInt();
    const std::array<ComboBox*, 5> combos{angabeAuswahl1, angabeAuswahl2, angabeAuswahl3, angabeAuswahl4,
                                          angabeAuswahl5};
    // The place for storing has its own mapping, separate from angabe_anzeigen. A negative result
    // means this box is not stored for this kind of event.
    const int a = angabe_speichern(e->art, combo);
    if (a < 0) return;
    e->angabe[static_cast<std::size_t>(a)] = combos[static_cast<std::size_t>(combo - 1)]->text();
    // The event's row shows the pick at once (the file takes it at the next write).
    ereignisliste_neu();
}

// Reacts to the user moving the slider; the places that set the slider from code block its
// signals. The minute changes in memory only.
void SpielErfassungFenster::minuteAendern() {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    e->minute = minutenSchieber->value();
    minutenBeschriftung->setText(strForm(e->minute) + QStringLiteral(". Spielminute"));
    // The row's minute and the running score, which goes by the minutes, follow at once.
    ereignisliste_neu();
}

void SpielErfassungFenster::vorigesEreignis() {
    // Stops at the first event instead of wrapping round. Edits of the event being left stay in
    // spiel_ and are not written here.
    if (aktuell_ > 1) --aktuell_;
    uebersicht1();
}

void SpielErfassungFenster::naechstesEreignis() {
    // At the last event the position stays the same, and the view is simply redrawn.
    if (aktuell_ < static_cast<int>(spiel_.ereignisse.size())) ++aktuell_;
    uebersicht1();
}

void SpielErfassungFenster::ereignisEntfernen() {
    if (spieldatei_.isEmpty() || !aktuellesEreignis()) return;
    if (msgbox(kFrageElementLoeschen, Knoepfe::JaNein, QStringLiteral("?")) != Antwort::Ja) return;
    // Works on a copy, so that spiel_ keeps the event if writing throws. The copy also carries
    // unsaved edits of the other events, which are therefore written along with the removal.
    Spieldatei ohne = spiel_;
    // aktuell_ counts from 1 and the iterator from 0: with aktuell_ = 3 the entry at index 2 goes.
    ohne.ereignisse.erase(ohne.ereignisse.begin() + (aktuell_ - 1));
    spieldatei_schreiben(spieldatei_, ohne);
    spiel_ = spieldatei_lesen(spieldatei_);
    // The old position may now lie behind the end, so the view returns to the first event.
    aktuell_ = 1;
    uebersicht1();
}

void SpielErfassungFenster::aenderungenSpeichern() {
    // The user is told that no game is loaded before any question is asked; spiel_speichern alone
    // would skip the write silently.
    if (spieldatei_.isEmpty()) {
        msgbox(kMeldungKeinSpiel, Knoepfe::Ok, kInfo);
        return;
    }
    if (msgbox(kFrageSpeichern, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
    spiel_speichern();
    ereignisliste_neu();
    msgbox(kMeldungGespeichert, Knoepfe::Ok, kInfo);
}

// --- pickers ---------------------------------------------------------------------------------

void SpielErfassungFenster::tore_einzeichnen() {
    const Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    feldbild_zeichnen(*spielfeld, e->punkte);
    // Points are stored as shares of the picture size, and 0 stands for "not set"; both shares
    // must be above 0 for a point to be drawn.
    const bool gesetzt = e->torpunkt_x > 0 && e->torpunkt_y > 0;
    torbild_zeichnen(*torBild, gesetzt, e->torpunkt_x * torBild->breite(), e->torpunkt_y * torBild->hoehe());
}

void SpielErfassungFenster::torpunktSetzen(int, int, double x, double y) {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    // Drawn from the raw click position, then stored as shares so that the point fits any picture
    // size. A click at x = 100 in a picture 400 wide is stored as 0.25 and drawn at 50 when the
    // width is 200.
    torbild_zeichnen(*torBild, true, x, y);
    e->torpunkt_x = x / torBild->breite();
    e->torpunkt_y = y / torBild->hoehe();
}

void SpielErfassungFenster::ablaufpunktSetzen(int, int, double x, double y) {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    // Four points, each an x and a y side by side: the scorer at 0 and 1, Vorlage1 at 2 and 3, and
    // so on. Choosing Vorlage2 gives i = 2 and sets places 4 and 5. With any other text i stays -1
    // and the points are redrawn unchanged.
    std::array<double, 8> punkte = e->punkte;
    const QString wahl = ablaufpunktAuswahl->text();
    int i = -1;
    if (wahl == u"Torschütze") i = 0;
    if (wahl == u"Vorlage1") i = 1;
    if (wahl == u"Vorlage2") i = 2;
    if (wahl == u"Vorlage3") i = 3;
    if (i >= 0) {
        punkte[static_cast<std::size_t>(2 * i)] = x / spielfeld->breite();
        punkte[static_cast<std::size_t>(2 * i + 1)] = y / spielfeld->hoehe();
    }
    feldbild_zeichnen(*spielfeld, punkte);
    e->punkte = punkte;
}

void SpielErfassungFenster::torpunktLoeschen() {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    // Zero is the "not set" value that tore_einzeichnen tests; the points of the build-up on the
    // pitch are kept.
    e->torpunkt_x = 0;
    e->torpunkt_y = 0;
    tore_einzeichnen();
}

void SpielErfassungFenster::torablaufLoeschen() {
    Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    // Clears all four points at once, whatever ablaufpunktAuswahl shows; the point in the goal is
    // kept.
    e->punkte = {};
    tore_einzeichnen();
}

// --- drawings --------------------------------------------------------------------------------

void SpielErfassungFenster::ereignisliste_neu() {
    // A game not loaded yet is named as its box names it.
    const QString titel =
        spieldatei_.isEmpty() ? spielAuswahl->currentText() : erfassung_titel(anzeigetext_, spiel_);
    ereignisliste_zeichnen(*ereignisliste, titel, spieltyp_, spiel_.ereignisse, aktuell_);
}

// The common refresh after the current event or the game has changed. Without an event only the
// list is redrawn, and fields and pictures stay as the caller left them.
void SpielErfassungFenster::uebersicht1() {
    ereignisliste_neu();
    const Spielereignis* e = aktuellesEreignis();
    if (!e) return;
    // Only an own goal, stored as "Tor", brings up the goal and pitch pictures; "Gegentor" shows
    // the game overview like substitutions and cards.
    if (e->art == QLatin1String("Tor"))
        torgruppenZeigen();
    else
        spieluebersichtZeigen();
    // Must run before the values are entered, because it clears boxes 2, 3 and 5.
    steuerelemente(rahmenwort(e->art));
    steuerelemente_eintragen();
    tore_einzeichnen();
}

void SpielErfassungFenster::spiel_einzeichnen(const QString& spiel_gegner) {
    // Nothing chosen means nothing to draw; the text "Combo6" is treated the same way.
    if (spiel_gegner.isEmpty() || spiel_gegner == QLatin1String("Combo6")) return;
    // Read afresh from the file instead of taken from spiel_, so callers that changed the game
    // save it first.
    Spieldatei gespeichert;
    if (!gelesen([&] { gespeichert = spieldatei_lesen(spieldatei_); })) return;
    // Drawn before the tactic is looked at, so that the cards of the previous game are gone even
    // if the method stops below.
    uebersicht_feld_zeichnen(*spieluebersicht);
    // std::exchange returns the old flag and sets it to true: the first call gets false and shows
    // the message, later ones get true and stay quiet. spiel_laden resets the flag for the next
    // chosen game.
    if (gespeichert.taktik.isEmpty()) {
        // A game without a tactic yet (a new one) shows the empty pitch; the coach is told
        // once per chosen game, not at every event added.
        if (!std::exchange(taktikHinweisGezeigt_, true)) msgbox(kMeldungKeineTaktik, Knoepfe::Ok, kInfo);
        return;
    }
    std::vector<Taktikposition> positionen;
    if (!gelesen([&] { positionen = taktik_lesen(gespeichert.taktik); })) return;
    // Only league games are graded.
    const bool liga = spieldatei_.startsWith(spieldatei_praefix(SpielArt::Ligaspiele));
    // Whether it is a league game is judged by the prefix of the loaded file, not by the type
    // button pressed last. Other games pass an empty list of grades.
    uebersicht_karten_zeichnen(*spieluebersicht, gespeichert.aufstellung, positionen,
                               liga ? noten_des_spiels(spiel_gegner) : std::vector<Spielernote>{});
}

// Counterpart of spieluebersichtZeigen. Each switches all three frames, so the two sides never lie
// over each other.
void SpielErfassungFenster::torgruppenZeigen() {
    spieluebersichtRahmen->hide();
    torpunktRahmen->show();
    torablaufRahmen->show();
}

void SpielErfassungFenster::spieluebersichtZeigen() {
    spieluebersichtRahmen->show();
    torpunktRahmen->hide();
    torablaufRahmen->hide();
}

// --- activation and the other windows ----------------------------------------------------------

void SpielErfassungFenster::Activate() {
    // When the window becomes active, the board's line-up and tactic are taken over into the
    // chosen game and written. Without a chosen game this must not happen, as there is nothing
    // they belong to.
    if (spielAuswahl->text().isEmpty()) return;
    // A board closed with its close box comes back in its load state: give it the game's
    // line-up and tactic again before taking them over.
    if (!Forms::isLoaded<AufstellungFenster>()) brett().aufstellung_setzen(spiel_.aufstellung, spiel_.taktik);
    AufstellungFenster& b = brett();
    spiel_.aufstellung = b.aufstellung();
    spiel_.taktik = b.taktik();
    // Writes the whole game, so event edits not saved yet reach the file here too. It has to
    // precede the drawing, which reads that file.
    spiel_speichern();
    spiel_einzeichnen(spielAuswahl->text());
}

void SpielErfassungFenster::aufstellungZeigen() {
    // The board already holds this game's line-up from spiel_laden. What is changed there comes
    // back through Activate when this window is shown again.
    brett().Show();
    Hide();
}

void SpielErfassungFenster::spielAnlegenOeffnen() { oeffnen<SpielAnlegenFenster>(); }

void SpielErfassungFenster::notenErfassen() {
    // Grades exist only for league games, so the type is tested before asking whether a game is
    // loaded.
    if (spieltyp_ != kLiga) {
        msgbox(kMeldungNurLiga);
        return;
    }
    if (spieldatei_.isEmpty()) {
        msgbox(kMeldungKeinSpiel, Knoepfe::Ok, kInfo);
        return;
    }
    const LadeErgebnis e = aktuelle_daten_laden();
    // All messages from loading are shown before the program may end, so the user still learns the
    // reason.
    for (const LadeMeldung& m : e.meldungen) msgbox(m.text, Knoepfe::Ok, m.titel);
    if (e.programm_beenden) programmBeenden(0);
    noten_oeffnen(std::nullopt);
}

// Only hides the window: the loaded game, the current event and edits not yet saved remain in the
// object.
void SpielErfassungFenster::schliessen() { Hide(); }

}  // namespace pwk
