/*
 * Builds the window in which the next match is planned and turns its clicks into calls of the
 * shared drawing slots. Load fills the choices from the league, game and tactic files, proposes
 * the next opponent and draws the first page; Activate reloads the player data and redraws the
 * player list. The line-up is kept behind the slots, so the window hands over clicks, modes and
 * names. Both ways of taking over an earlier game end in spiel_uebernehmen. The opponent picture
 * is painted here, from the fields the window shows. matchplan_registrieren makes the window known
 * and has the board fill the slots.
 */
#include "match/matchplan_window.h"

#include "core/dateien/date.h"
#include "core/dateien/fehler.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/kader/kader.h"
#include "core/liga/gegneranalyse.h"
#include "core/saison/matchplan_daten.h"
#include "core/saison/verfuegbarkeit.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "core/spiel/taktik.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "match/availability_window.h"
#include "match/matchplan_board.h"
#include "match/matchplan_procedures.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include <QLineEdit>
#include <QPalette>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");

const QStringList& taktik_notizen() {
    static const QStringList l = {
        QStringLiteral("TEAM - Offensiv"),
        QStringLiteral("TEAM - Defensiv"),
        QStringLiteral("TEAM - Konter - schnelle Gegenangriffe"),
        QStringLiteral("TEAM - Anlauf-Linie beachten - defensiv, erst an hier anlaufen"),
        QStringLiteral("TEAM - Anlauf-Linie beachten - offensiv, Pressing"),
        QStringLiteral("TEAM - Abwarten - Gegner kommen lassen"),
        QStringLiteral("ABW - Abwehrpressung - kurze Abstände zum Mittelfeld"),
        QStringLiteral("ABW - IV immer absetzen, auf Positionen Aussenspieler achten"),
        QStringLiteral("MIT - Mittelfeld schaltet sich gleich mit ein"),
        QStringLiteral("MIT - Manndeckung, Zuordnung"),
        QStringLiteral("MIT - Aussenspieler - aus der gesicherten Defensive"),
        QStringLiteral("STU - Stümer greifen vorne an (Pressing)"),
        QStringLiteral("STU - Stürmer erst in der Ordnung"),
        QStringLiteral("STU - sofort den Abschluss suchen"),
        QStringLiteral("STU - Weitschüsse")};
    return l;
}
// The marker [Spieler] is ordinary text: notiz_anfuegen copies an entry unchanged, so the marker
// stands in the notes until somebody types a name over it.
const QStringList& spieler_notizen() {
    static const QStringList l = {QStringLiteral("Spieler"),
                                  QStringLiteral("[Spieler] spielt nicht weil zu geringe Trainingsbeteiligung"),
                                  QStringLiteral("[Spieler] drauf achten Position zu halten"),
                                  QStringLiteral("[Spieler] mehr Einsatz"), QStringLiteral("[Spieler] mehr Abschlüsse")};
    return l;
}
const QStringList& sonstige_notizen() {
    static const QStringList l = {QStringLiteral("Sonstiges"), QStringLiteral("Spiel auf Kunstrasen möglich"),
                                  QStringLiteral("Treffpunkt Uhrzeit")};
    return l;
}
const QStringList& gegner_notizen() {
    static const QStringList l = {QStringLiteral("Gegner"),
                                  QStringLiteral("Achtung auf [Spieler] - gestaltet das Spiel"),
                                  QStringLiteral("Achtung auf [Spieler] - Torjäger"),
                                  QStringLiteral("Sofort Abschluss - schlechter Torwart"),
                                  QStringLiteral("Defensiv-Schwach - lange Bälle"),
                                  QStringLiteral("Heimstark - die starten Offensiv"),
                                  QStringLiteral("Achtung bei Standards - Ecken und Freistösse verhindern"),
                                  QStringLiteral("keine gute Phase - wir gehen drauf")};
    return l;
}

// The order carries meaning. Even places step by -1 and odd ones by 1, the first three letters are
// the group handed to formation_zeichnen, and places 2n and 2n+1 share a row in layout(). Place 5,
// "STU+", gives group "STU", step 1, third row, right column.
const char* const kLinienText[8] = {"ABW-", "ABW+", "MIT-", "MIT+", "STU-", "STU+", "ANL-", "ANL+"};

// The frame belongs to its Qt parent, which deletes it, so no caller has to.
Frame* rahmen(QWidget* eltern, const QString& name) {
    auto* f = new Frame(eltern);
    f->setObjectName(name);
    return f;
}

// The shown text is set last, after the entries, and need not be one of them: "Taktik" does not
// occur in taktik_notizen(), while "Spieler", "Sonstiges" and "Gegner" are the first entries of
// their lists.
void katalog_fuellen(ComboBox* c, const QStringList& eintraege, const QString& zeigt) {
    c->clear();
    for (const QString& e : eintraege) c->addItem(e);
    c->setText(zeigt);
}

// A work file of one line holding 0.
void null_schreiben(const QString& literal) { writeRecords(pfad(literal), RecordWriter().number(0)); }

// The star of the analysis: 300 horizontal lines around (x, y), 300 twips wide.
void stern(PictureBox& b, double x, double y, const QColor& farbe) {
    // A triangle with its base at y - 1 and its tip at y - 150: the first line runs from x - 149
    // to x + 149, the last shrinks to the point x.
    for (int i = 1; i <= 150; ++i) b.line(x - 150 + i, y - i, x + 150 - i, y - i, farbe);
    // The second triangle points down, from y - 99 to its tip at y + 50. Overlapping the first it
    // gives six points. The star therefore reaches 150 above y but just 50 below it, which matters
    // when y is chosen inside a band.
    for (int i = 1; i <= 150; ++i) b.line(x - 150 + i, y - 100 + i, x + 150 - i, y - 100 + i, farbe);
}

}  // namespace

const QStringList& matchplan_bewertungen() {
    static const QStringList l = {
        QStringLiteral("Zweikampf"), QStringLiteral("Passen"),      QStringLiteral("Taktik"),
        QStringLiteral("Abschluss"), QStringLiteral("Schnelligkeit"), QStringLiteral("Ausdauer"),
        QStringLiteral("Gewicht"),   QStringLiteral("Größe"),       QStringLiteral("Spielstärke"),
        QStringLiteral("Fitness"),   QStringLiteral("Erfahrung"),   QStringLiteral("Kopfball"),
        QStringLiteral("Form")};
    return l;
}

// Load shows the first entry by writing its text again, as it does for the first rating, so a
// renamed first entry has to be renamed there too.
const QStringList& matchplan_zeitraeume() {
    static const QStringList l = {QStringLiteral("alle Einheiten"), QStringLiteral("2 Wochen"),
                                  QStringLiteral("4 Wochen"), QStringLiteral("8 Wochen")};
    return l;
}

// Creates the controls, then connects them; sizes come later from layout() and contents from Load.
// Controls are parented to the frame they lie on, because layout() gives their places relative to
// that frame.
MatchplanFenster::MatchplanFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Aufstellung (Nächstes Spiel)"));
    planRahmen = rahmen(this, QStringLiteral("planRahmen"));
    knopfleiste = rahmen(this, QStringLiteral("knopfleiste"));
    spielfeld = new PictureBox(planRahmen, QStringLiteral("spielfeld"));
    taktikenBeschriftung =
        new Label(planRahmen, QStringLiteral("taktikenBeschriftung"), QStringLiteral("vorhandene Taktiken:"));
    taktikenListe = new ListBox(planRahmen, QStringLiteral("taktikenListe"));
    seitenReiter = new TabStrip(planRahmen, QStringLiteral("seitenReiter"));
    // The order of the tabs fixes the page numbers 1 to 4 that seiteZeigen switches on.
    for (const char* t : {"Spieler", "Gegner", "Taktik", "Spieler/Sonstiges"})
        seitenReiter->addTab(QString::fromUtf8(t));
    spielerliste = new PictureBox(planRahmen, QStringLiteral("spielerliste"));
    spielerZurueckKnopf = knopf(planRahmen, QStringLiteral("spielerZurueckKnopf"), QStringLiteral("<"));
    spielerWeiterKnopf = knopf(planRahmen, QStringLiteral("spielerWeiterKnopf"), QStringLiteral(">"));
    bewertungAuswahl = new ComboBox(planRahmen, QStringLiteral("bewertungAuswahl"));
    zeitraumAuswahl = new ComboBox(planRahmen, QStringLiteral("zeitraumAuswahl"));
    formationBild = new PictureBox(planRahmen, QStringLiteral("formationBild"));
    for (int k = 0; k < 8; ++k)
        linienKnoepfe[static_cast<std::size_t>(k)] =
            knopf(planRahmen, QStringLiteral("linienKnoepfe(%1)").arg(k), QString::fromLatin1(kLinienText[k]));
    anlaufLinieHaken = new CheckBox(planRahmen, QStringLiteral("anlaufLinieHaken"), QStringLiteral("Anlauf-Linie"));
    katalogTaktik = new ComboBox(planRahmen, QStringLiteral("katalogTaktik"));
    notizenTaktik = new TextBox(planRahmen, QStringLiteral("notizenTaktik"), true);
    katalogSpieler = new ComboBox(planRahmen, QStringLiteral("katalogSpieler"));
    notizenSpieler = new TextBox(planRahmen, QStringLiteral("notizenSpieler"), true);
    katalogSonstiges = new ComboBox(planRahmen, QStringLiteral("katalogSonstiges"));
    notizenSonstiges = new TextBox(planRahmen, QStringLiteral("notizenSonstiges"), true);

    // The opponent page is a child of the window and not of planRahmen, so its place is counted
    // from the window's corner and its stacking against planRahmen matters.
    gegnerSeite = rahmen(this, QStringLiteral("gegnerSeite"));
    gegnerAuswahl = new ComboBox(gegnerSeite, QStringLiteral("gegnerAuswahl"));
    spielortAuswahl = new ComboBox(gegnerSeite, QStringLiteral("spielortAuswahl"));
    gegneranalyseBild = new PictureBox(gegnerSeite, QStringLiteral("gegneranalyseBild"));
    spieldatumFeld = new TextBox(gegnerSeite, QStringLiteral("spieldatumFeld"));
    ungenutztesBild = new PictureBox(gegnerSeite, QStringLiteral("ungenutztesBild"));
    katalogGegner = new ComboBox(gegnerSeite, QStringLiteral("katalogGegner"));
    notizenGegner = new TextBox(gegnerSeite, QStringLiteral("notizenGegner"), true);
    verdecktesFeld = new TextBox(this, QStringLiteral("verdecktesFeld"));
    // Every activation hides it; it is hidden from the start, so the loaded window never
    // shows it over the plan's frame.
    verdecktesFeld->hide();

    verfuegbarkeitKnopf = knopf(knopfleiste, QStringLiteral("verfuegbarkeitKnopf"), QStringLiteral("Verfügbarkeit"));
    ausdruckenKnopf = knopf(knopfleiste, QStringLiteral("ausdruckenKnopf"), QStringLiteral("Ausdrucken"));
    aufstellungLetztesSpielKnopf =
        knopf(knopfleiste, QStringLiteral("aufstellungLetztesSpielKnopf"), QStringLiteral("Aufstellung letztes Spiel"));
    schliessenKnopf = knopf(knopfleiste, QStringLiteral("schliessenKnopf"), QStringLiteral("Formular schließen"));
    ligaspieleBeschriftung =
        new Label(knopfleiste, QStringLiteral("ligaspieleBeschriftung"), QStringLiteral("Bisherige Ligaspiele:"));
    ligaspieleListe = new ListBox(knopfleiste, QStringLiteral("ligaspieleListe"));

    for (PictureBox* p : {spielfeld, formationBild}) p->setBackColor(RGB(128, 255, 128));

    // The handlers capture a reference to the static slot table, which outlives the window. They
    // look into a slot at the moment of the click, so a slot filled or emptied after the window
    // was built takes effect without connecting anew.
    MatchplanProzeduren& m = matchplan_prozeduren();
    verbinden(seitenReiter, &TabStrip::click, this, [this] { seiteZeigen(); });
    verbinden(taktikenListe, &ListBox::click, this, [this] { taktikWaehlen(); });
    verbinden(ligaspieleListe, &ListBox::click, this, [this] { ligaspielUebernehmen(); });
    // The number of the mouse button becomes the mode of the drawing, so one slot serves left,
    // right and middle clicks.
    verbinden(spielfeld, &PictureBox::mouseDown, this, [&m](int knopf_, int, double x, double y) {
        matchplan_aufrufen(m.taktikfeld_zeichnen, x, y, Feldmodus(knopf_));
    });
    verbinden(spielerliste, &PictureBox::mouseDown, this,
              [&m](int, int, double x, double y) { matchplan_aufrufen(m.spielerliste_zeichnen, x, y); });
    verbinden(spielerZurueckKnopf, &QPushButton::clicked, this,
              [&m] { matchplan_aufrufen(m.spielerliste_blaettern, -1); });
    verbinden(spielerWeiterKnopf, &QPushButton::clicked, this,
              [&m] { matchplan_aufrufen(m.spielerliste_blaettern, 1); });
    // A changed rating or period alters what the list shows but is no click into it, hence the
    // coordinates (0, 0).
    for (ComboBox* c : {bewertungAuswahl, zeitraumAuswahl})
        verbinden(c, &ComboBox::click, this, [&m] { matchplan_aufrufen(m.spielerliste_zeichnen, 0.0, 0.0); });
    for (int k = 0; k < 8; ++k) {
        // Group and step are worked out once per button and captured by value, since the loop
        // variables are gone when the button is clicked. For k = 2 the text "MIT-" gives "MIT" and
        // -1.
        const QString gruppe = QString::fromLatin1(kLinienText[k]).left(3);
        const int schritt = k % 2 == 0 ? -1 : 1;
        verbinden(linienKnoepfe[static_cast<std::size_t>(k)], &QPushButton::clicked, this,
                  [&m, gruppe, schritt] { matchplan_aufrufen(m.formation_zeichnen, 0, gruppe, schritt); });
    }
    // Step 0 addresses the start line without moving it: ticking the box redraws the formation,
    // while the buttons ANL- and ANL+ shift the line.
    verbinden(anlaufLinieHaken, &CheckBox::click, this,
              [&m] { matchplan_aufrufen(m.formation_zeichnen, 0, QStringLiteral("ANL"), 0); });
    verbinden(katalogTaktik, &ComboBox::click, this, [this] { notiz_anfuegen(katalogTaktik, notizenTaktik); });
    verbinden(katalogSpieler, &ComboBox::click, this, [this] { notiz_anfuegen(katalogSpieler, notizenSpieler); });
    verbinden(katalogSonstiges, &ComboBox::click, this, [this] { notiz_anfuegen(katalogSonstiges, notizenSonstiges); });
    verbinden(katalogGegner, &ComboBox::click, this, [this] { notiz_anfuegen(katalogGegner, notizenGegner); });
    verbinden(gegnerAuswahl, &ComboBox::click, this, [this] { gegnerWechseln(); });
    verbinden(spielortAuswahl, &ComboBox::click, this, [this] { spielortWechseln(); });
    verbinden(verfuegbarkeitKnopf, &QPushButton::clicked, this, [] { oeffnen<VerfuegbarkeitFenster>(); });
    verbinden(ausdruckenKnopf, &QPushButton::clicked, this, [this] { planAusdrucken(); });
    verbinden(aufstellungLetztesSpielKnopf, &QPushButton::clicked, this,
              [this] { aufstellungLetztesSpielUebernehmen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

// Places everything in fractions of the surrounding frame, in twips. The sizes w1 and h1, w3 and
// h3, w2 and h2 repeat the factors with which planRahmen, gegnerSeite and knopfleiste are set, so
// a changed frame factor has to be changed in its pair as well.
void MatchplanFenster::layout() {
    const QSizeF g = fenster_mittig_setzen(this, 1.0, 1.0);
    const double W = g.width(), H = g.height();
    setzeLageTwips(planRahmen, 0.02 * W, 0.02 * H, 0.95 * W, 0.73 * H);
    setzeLageTwips(knopfleiste, 0.02 * W, 0.76 * H, 0.8 * W, 0.19 * H);
    const double w1 = 0.95 * W, h1 = 0.73 * H;
    // A height of 0 means the control's own preferred height, which Qt gives in pixels and which
    // is turned into twips at 15 to the pixel. A preferred height of 24 pixels becomes 360 twips.
    // This suits combo boxes and the check box, whose height follows the font.
    const auto in1 = [&](QWidget* c, double l, double t, double w, double h) {
        setzeLageTwips(c, l * w1, t * h1, w * w1, h > 0 ? h * h1 : c->sizeHint().height() * 15.0);
    };
    spielfeld->setzeLage(0.01 * w1, 0.05 * h1, 0.55 * w1, 0.65 * h1);
    in1(taktikenBeschriftung, 0.01, 0.82, 0.2, 0.02);
    in1(taktikenListe, 0.01, 0.85, 0.2, 0.14);
    in1(seitenReiter, 0.58, 0.02, 0.4, 0.95);
    spielerliste->setzeLage(0.6 * w1, 0.1 * h1, 0.35 * w1, 0.78 * h1);
    in1(spielerZurueckKnopf, 0.6, 0.9, 0.05, 0.05);
    in1(spielerWeiterKnopf, 0.66, 0.9, 0.05, 0.05);
    in1(bewertungAuswahl, 0.73, 0.9, 0.1, 0);
    in1(zeitraumAuswahl, 0.84, 0.9, 0.1, 0);
    // The formation starts at the same corner as the player list, and the note fields of page 4
    // lie there too. They do not collide because seiteZeigen shows the controls of one page at a
    // time.
    formationBild->setzeLage(0.6 * w1, 0.1 * h1, 0.2 * w1, 0.4 * h1);
    // One row for each pair of buttons. The last row stands further down, at 0.27, to leave room
    // for the check box at 0.23 that belongs to the same start line.
    const double zeilen[4] = {0.1, 0.14, 0.18, 0.27};
    for (int k = 0; k < 8; ++k)
        in1(linienKnoepfe[static_cast<std::size_t>(k)], k % 2 == 0 ? 0.81 : 0.87, zeilen[k / 2], 0.06, 0.03);
    in1(anlaufLinieHaken, 0.81, 0.23, 0.12, 0);
    in1(katalogTaktik, 0.6, 0.53, 0.35, 0);
    in1(notizenTaktik, 0.6, 0.57, 0.35, 0.2);
    in1(katalogSpieler, 0.6, 0.1, 0.35, 0);
    in1(notizenSpieler, 0.6, 0.14, 0.35, 0.2);
    in1(katalogSonstiges, 0.6, 0.4, 0.35, 0);
    in1(notizenSonstiges, 0.6, 0.44, 0.35, 0.2);
    // gegnerSeite lies on the window, placed by planRahmen's size (and offset to lie over it).
    setzeLageTwips(gegnerSeite, 0.02 * W + 0.62 * w1, 0.02 * H + 0.1 * h1, 0.35 * w1, 0.88 * h1);
    const double w3 = 0.35 * w1, h3 = 0.88 * h1;
    // The same rule as in1, but in fractions of gegnerSeite, including the height 0 for the
    // preferred one.
    const auto in3 = [&](QWidget* c, double l, double t, double w, double h) {
        setzeLageTwips(c, l * w3, t * h3, w * w3, h > 0 ? h * h3 : c->sizeHint().height() * 15.0);
    };
    in3(gegnerAuswahl, 0.02, 0.05, 0.5, 0);
    in3(spielortAuswahl, 0.55, 0.05, 0.4, 0);
    gegneranalyseBild->setzeLage(0.02 * w3, 0.1 * h3, 0.95 * w3, 0.6 * h3);
    // The height comes from the text box's inner single-line field instead of from the box itself,
    // so in3 with height 0 would measure a different widget.
    setzeLageTwips(spieldatumFeld, 0.02 * w3, 0.71 * h3, 0.95 * w3,
                   spieldatumFeld->einzeilig()->sizeHint().height() * 15.0);
    ungenutztesBild->setzeLage(0.02 * w3, 0.75 * h3, 0.95 * w3, 0.24 * h3);
    in3(katalogGegner, 0.02, 0.76, 0.95, 0);
    in3(notizenGegner, 0.02, 0.8, 0.95, 0.18);
    const double w2 = 0.8 * W, h2 = 0.19 * H;
    // Heights here are plain fractions: a 0 would give a control without height, unlike in1 and
    // in3.
    const auto in2 = [&](QWidget* c, double l, double t, double w, double h) {
        setzeLageTwips(c, l * w2, t * h2, w * w2, h * h2);
    };
    in2(verfuegbarkeitKnopf, 0.01, 0.7, 0.14, 0.25);
    in2(ausdruckenKnopf, 0.16, 0.7, 0.14, 0.25);
    in2(aufstellungLetztesSpielKnopf, 0.31, 0.7, 0.14, 0.25);
    in2(schliessenKnopf, 0.48, 0.7, 0.14, 0.25);
    in2(ligaspieleBeschriftung, 0.7, 0.1, 0.25, 0.09);
    in2(ligaspieleListe, 0.7, 0.2, 0.25, 0.8);
    // These two pictures take the window's background colour, so that they blend into their page,
    // whereas the pitch and the formation keep the green set in the constructor.
    for (PictureBox* p : {gegneranalyseBild, spielerliste}) p->setBackColor(palette().color(QPalette::Window));
}

// Fills the window from the files and draws it once. A league, game list or tactic list that
// cannot be read leaves its choice empty instead of stopping the load. The selection of the first
// tactic comes late, because it triggers drawings that use the fields filled before it.
void MatchplanFenster::Load() {
    // The pitch is drawn twice while loading, the player list and the formation three times
    // (the procedures call each other): only the last drawing of each is rasterised.
    const RasterAufschub einmal_rastern({spielfeld, spielerliste, formationBild});

    // 1. Rating and period choices.
    bewertungAuswahl->clear();
    for (const QString& b : matchplan_bewertungen()) bewertungAuswahl->addItem(b);
    zeitraumAuswahl->clear();
    for (const QString& z : matchplan_zeitraeume()) zeitraumAuswahl->addItem(z);
    zeitraumAuswahl->setText(QStringLiteral("alle Einheiten"));
    bewertungAuswahl->setText(QStringLiteral("Zweikampf"));

    // 2. Work files: the phone chain's, then every squad row available again.
    null_schreiben(QStringLiteral("\\temp\\jetzt"));
    null_schreiben(QStringLiteral("\\temp\\jetzt2"));
    verfuegbarkeit_zuruecksetzen();

    // 3., 4. and 6. Size and layout.
    layout();
    for (ComboBox* c : {bewertungAuswahl, zeitraumAuswahl}) c->setFont(QFont(QStringLiteral("Tahoma")));
    // Notes are not carried over: every load starts with four empty note fields.
    for (TextBox* t : {notizenTaktik, notizenSpieler, notizenSonstiges, notizenGegner}) {
        t->setText(QString());
        t->setFont(QFont(QStringLiteral("Tahoma"), 8));
    }
    // Today is the starting value; the date of the next match replaces it further down when one is
    // known.
    spieldatumFeld->setText(heute().format(QStringLiteral("dd.mm.yyyy")));
    // This picture takes up the area in which katalogGegner and notizenGegner lie, so it stays
    // hidden.
    ungenutztesBild->setVisible(false);
    spielortAuswahl->clear();
    spielortAuswahl->addItem(QStringLiteral("Heim"));
    spielortAuswahl->addItem(QStringLiteral("Ausw"));

    // 5. Tactics; a list that cannot be read leaves it empty.
    taktikenListe->clear();
    QStringList taktiken;
    try {
        taktiken = taktiken_alle_lesen();
    } catch (const PwkFehler&) {
    }
    for (const QString& t : taktiken) taktikenListe->addItem(t);

    // 7. Opponents, and 8. earlier games, each empty when its file cannot be read.
    gegnerAuswahl->clear();
    ligaspieleListe->clear();
    // The outer block covers the name of the league, without which neither list can be filled. The
    // two inner blocks keep the lists apart: a missing league file costs the opponents but not the
    // earlier games, and the other way round.
    try {
        const QString liga = dateien::aktuelle_liga_lesen();
        try {
            for (const QString& t : liga_lesen(liga).teams) gegnerAuswahl->addItem(t);
        } catch (const PwkFehler&) {
        }
        try {
            for (const SpielEintrag& e : spielliste_lesen(SpielArt::Ligaspiele, liga))
                ligaspieleListe->addItem(e.schluessel);
        } catch (const PwkFehler&) {
        }
    } catch (const PwkFehler&) {
    }
    // The own team's next league opponent, its side and that match's date; without one
    // the first team of the league that is not the own team.
    std::optional<NaechstesLigaspiel> naechstes;
    QString eigene;
    try {
        // The own team is read before the league and the match days, so its name is already kept
        // if one of those fails, and the fallback below can still leave it out.
        eigene = dateien::aktuelle_mannschaft_lesen();
        naechstes = naechstes_ligaspiel(dateien::aktuelle_liga_lesen(), eigene, heute());
    } catch (const PwkFehler&) {
        // a league or match day that cannot be read names no next match
    }
    QString gegner = gegnerAuswahl->list(0);
    // Running backwards makes the foremost match win, as later assignments overwrite earlier ones.
    // With the teams A, B, C and A as the own team, gegner becomes C, then B, and stays B because
    // A is skipped. If no other team is found, the value taken from place 0 remains.
    for (int i = gegnerAuswahl->listCount() - 1; i >= 0; --i)
        if (gegnerAuswahl->list(i) != eigene) gegner = gegnerAuswahl->list(i);
    if (naechstes) gegner = naechstes->gegner;
    gegnerAuswahl->setText(gegner);
    // "Ausw" needs a known next match with heim false; without a next match the choice falls back
    // to "Heim".
    spielortAuswahl->setText(naechstes && !naechstes->heim ? QStringLiteral("Ausw") : QStringLiteral("Heim"));
    // A next match may have no date; then the field keeps today's date.
    if (naechstes && naechstes->datum) spieldatumFeld->setText(naechstes->datum->format(QStringLiteral("dd.mm.yyyy")));

    // 9. First page.
    spielfeld->fontName = QStringLiteral("Tahoma");
    // Page 1 is the player page. The remaining pages are hidden by the call that follows, since
    // after construction the controls of the pages lie over each other.
    seitenReiter->setSelectedIndex(1);
    seiteZeigen();
    anlaufLinieHaken->setText(QStringLiteral("Anlauf-Linie"));

    // 10. Note catalogues.
    katalog_fuellen(katalogTaktik, taktik_notizen(), QStringLiteral("Taktik"));
    katalog_fuellen(katalogSpieler, spieler_notizen(), QStringLiteral("Spieler"));
    katalog_fuellen(katalogSonstiges, sonstige_notizen(), QStringLiteral("Sonstiges"));
    katalog_fuellen(katalogGegner, gegner_notizen(), QStringLiteral("Gegner"));

    // The first tactic is selected, which draws its pitch and formation; then 11.
    if (taktikenListe->listCount() > 0) taktikenListe->setListIndex(0);
    MatchplanProzeduren& m = matchplan_prozeduren();
    matchplan_aufrufen(m.spielerliste_zeichnen, 0.0, 0.0);
    matchplan_aufrufen(m.taktikfeld_zeichnen, 0.0, 0.0, Feldmodus(0));
}

// The player data are loaded before the list is drawn, because the list shows them. Doing this at
// activation brings in changes made in another window, such as the availability window, while this
// one was open.
void MatchplanFenster::Activate() {
    MatchplanProzeduren& m = matchplan_prozeduren();
    matchplan_aufrufen(m.matchplan_daten_laden);
    verdecktesFeld->setVisible(false);
    matchplan_aufrufen(m.spielerliste_zeichnen, 0.0, 0.0);
}

// Hides the controls of every page first and then shows those of the selected one, so it need not
// know which page was open before. A control added to a page has to be entered twice: in the list
// to hide and in its page's case.
void MatchplanFenster::seiteZeigen() {
    const int seite = seitenReiter->selectedIndex();
    const std::vector<QWidget*> alle = {spielerliste,     spielerZurueckKnopf, spielerWeiterKnopf, bewertungAuswahl,
                                        zeitraumAuswahl,  gegnerSeite,         formationBild,      anlaufLinieHaken,
                                        katalogTaktik,    notizenTaktik,       katalogSpieler,     notizenSpieler,
                                        katalogSonstiges, notizenSonstiges};
    for (QWidget* w : alle) w->setVisible(false);
    for (CommandButton* k : linienKnoepfe) k->setVisible(false);
    switch (seite) {
        case 1:
            for (QWidget* w : {static_cast<QWidget*>(spielerliste), static_cast<QWidget*>(spielerZurueckKnopf),
                               static_cast<QWidget*>(spielerWeiterKnopf), static_cast<QWidget*>(bewertungAuswahl),
                               static_cast<QWidget*>(zeitraumAuswahl)})
                w->setVisible(true);
            break;
        case 2:
            // Showing the frame brings its children along, so they are not named here. raise()
            // puts it above planRahmen, its sibling, which covers the same area.
            gegnerSeite->setVisible(true);
            gegnerSeite->raise();
            break;
        case 3:
            for (QWidget* w : {static_cast<QWidget*>(formationBild), static_cast<QWidget*>(anlaufLinieHaken),
                               static_cast<QWidget*>(katalogTaktik), static_cast<QWidget*>(notizenTaktik)})
                w->setVisible(true);
            for (CommandButton* k : linienKnoepfe) k->setVisible(true);
            // Reset 0 with "nichts" redraws the formation as it stands, so lines that were moved
            // survive a change of page.
            matchplan_aufrufen(matchplan_prozeduren().formation_zeichnen, 0, QStringLiteral("nichts"), 0);
            break;
        case 4:
            for (QWidget* w : {static_cast<QWidget*>(katalogSpieler), static_cast<QWidget*>(notizenSpieler),
                               static_cast<QWidget*>(katalogSonstiges), static_cast<QWidget*>(notizenSonstiges)})
                w->setVisible(true);
            break;
        // A page number outside 1 to 4 leaves the page area empty.
        default:
            break;
    }
}

// Reset 1 drops the moved lines and takes the positions of the newly chosen tactic. Passing 0, as
// seiteZeigen does, would keep the working formation of the tactic chosen before.
void MatchplanFenster::taktikWaehlen() {
    MatchplanProzeduren& m = matchplan_prozeduren();
    matchplan_aufrufen(m.taktikfeld_zeichnen, 0.0, 0.0, Feldmodus(0));
    matchplan_aufrufen(m.formation_zeichnen, 1, QStringLiteral("nichts"), 0);
}

// Adds the chosen catalogue entry as a new line, indented by two blanks, and keeps what was typed
// before.
void MatchplanFenster::notiz_anfuegen(ComboBox* katalog, TextBox* notizen) {
    QString t = notizen->text();
    // Up to three characters count as an empty field, so stray blanks do not push the first note
    // to a second line. Into an empty field "TEAM - Offensiv" goes without a break; a second entry
    // then finds more than three characters and starts a new line.
    if (t.size() > 3) t += QStringLiteral("\r\n");
    t += QStringLiteral("  ") + katalog->text();
    notizen->setText(t);
}

// The text is anything but "Druck", the word that sends the drawing to the print page.
void MatchplanFenster::gegnerWechseln() {
    matchplan_aufrufen(matchplan_prozeduren().gegneranalyse_zeichnen, QStringLiteral("nicht druck"));
}

// Calls the drawing directly and not through the slot, so it works whether or not the board has
// filled it. The side is read from spielortAuswahl inside.
void MatchplanFenster::spielortWechseln() { gegner_analyse_zeichnen(*this); }

// Takes line-up and tactic from one stored league game. The key is completed to the file name by
// the prefix for league games. If the file cannot be read, a message appears and the present
// line-up stays as it was.
void MatchplanFenster::spiel_uebernehmen(const QString& schluessel) {
    const QString kSpielFehlt = QStringLiteral("Datei nicht gefunden [Spiel].");
    // Only the chosen game's file is read: another game's missing file blocks nothing.
    std::optional<Spieldatei> spiel;
    try {
        spiel = spieldatei_lesen(spieldatei_praefix(SpielArt::Ligaspiele) + schluessel);
    } catch (const PwkFehler&) {
    }
    if (!spiel) {
        msgbox(kSpielFehlt, Knoepfe::Ok, kInfo);
        return;
    }
    const QStringList namen(spiel->aufstellung.begin(), spiel->aufstellung.end());
    // The names are handed over before the tactic is checked: a missing tactic file leads to a
    // message, but the players of that game are in the line-up all the same.
    matchplan_aufrufen(matchplan_prozeduren().aufstellung_uebernehmen, namen, spiel->taktik);
    bool taktik_da = true;
    try {
        // The file is looked for when at least one tactic is known. With an empty tactic list
        // taktik_da stays true and no message appears; a list that cannot be read counts as a
        // missing tactic.
        if (!taktiken_alle_lesen().isEmpty()) taktik_da = dateiExistiert(taktik_pfad(spiel->taktik));
    } catch (const PwkFehler&) {
        taktik_da = false;
    }
    if (!taktik_da) msgbox(QStringLiteral("Datei nicht gefunden [Taktik]."), Knoepfe::Ok, kInfo);
}

// Reads the game list again instead of relying on the entries Load put into the box, so a game
// that has been removed since then is reported. An empty list ends without a message, an
// unreadable one with one.
void MatchplanFenster::ligaspielUebernehmen() {
    const QString gewaehlt = ligaspieleListe->text();
    std::vector<SpielEintrag> liste;
    try {
        liste = spielliste_lesen(SpielArt::Ligaspiele, dateien::aktuelle_liga_lesen());
    } catch (const PwkFehler&) {
        msgbox(QStringLiteral("Datei nicht gefunden [Spiel]."), Knoepfe::Ok, kInfo);
        return;
    }
    if (liste.empty()) return;
    // The last entry of the key wins, as with a key listed twice.
    bool gelistet = false;
    // This asks whether the key occurs at all. The game is then opened by the key itself, so a key
    // listed twice leads to the same file.
    for (const SpielEintrag& e : liste) gelistet = gelistet || e.schluessel == gewaehlt;
    if (!gelistet) {
        msgbox(QStringLiteral("Datei nicht gefunden [Spiel]."), Knoepfe::Ok, kInfo);
        return;
    }
    spiel_uebernehmen(gewaehlt);
}

// Uses the last entry of the list, so the result depends on the order in which spielliste_lesen
// returns the games.
void MatchplanFenster::aufstellungLetztesSpielUebernehmen() {
    std::vector<SpielEintrag> liste;
    try {
        liste = spielliste_lesen(SpielArt::Ligaspiele, dateien::aktuelle_liga_lesen());
    } catch (const PwkFehler&) {
    }
    // An unreadable list arrives here empty as well, and both cases end silently. The check also
    // protects back(), which is undefined on an empty vector.
    if (liste.empty()) return;
    spiel_uebernehmen(liste.back().schluessel);
}

void MatchplanFenster::planAusdrucken() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich den Plan für das nächste Spiel ausdrucken?"), Knoepfe::JaNein,
               kInfo) != Antwort::Ja)
        return;
    const QString name = QStringLiteral("MatchplanDruckSeite");
    if (!Forms::isRegistered(name)) return;  // the print page comes with the match plan board
    // A page still loaded from an earlier Yes prints again; a new one prints as it loads.
    const bool geladen = Forms::isLoaded(name);
    Forms::show(name);
    if (geladen) {
        // The cast yields null for a form of another type, and then nothing further is printed.
        if (auto* seite = dynamic_cast<DruckSeitenFenster*>(Forms::get(name))) seite->drucken();
    }
}

// Paints the opponent picture in layers: striped rows of recent games, their labels, the result
// boxes, then the scales with grey and yellow stars. Later layers cover earlier ones, so the order
// counts. The files are read and the analysis is done before the picture is touched; if reading
// fails, the old drawing stays.
void gegner_analyse_zeichnen(MatchplanFenster& f) {
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString eigene = dateien::aktuelle_mannschaft_lesen();
    const QString gegner = f.gegnerAuswahl->text();
    const GegnerAnalyse a = gegner_analysieren(liga, eigene, gegner, f.spielortAuswahl->text(), heute());
    // Without a match date the field keeps its present text, which may have been typed by hand.
    if (a.spieldatum) f.spieldatumFeld->setText(a.spieldatum->format(QStringLiteral("dd.mm.yyyy")));

    PictureBox& b = *f.gegneranalyseBild;
    // The analysis starts on a clear picture: the drawing of the opponent picked before
    // (its name's band, its bars below the scales) reaches past what this one covers, and
    // an opponent that is no team of the league has no fixtures and no ranks, so nothing
    // of an earlier one may stay.
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();

    // The opponent's recent fixtures.
    const double s = 0.08 * H;
    QStringList daten;
    for (std::size_t c = 0; c < a.ergebnisliste.size(); ++c) {
        const double y = 0.02 * H + static_cast<double>(c) * s;
        // The stripe runs to 1.05 W, past the right edge, so no gap is left there. The two greys
        // alternate to keep neighbouring rows apart.
        b.filledBox(0.01 * W, y, 1.05 * W, y + s, c % 2 == 0 ? RGB(190, 190, 190) : RGB(210, 210, 210));
        // One date is added per game, including games that have none to show, because
        // gegnerspiele_beschriften matches dates and games by their place.
        daten << item_text(a.ergebnisliste[c].datum);
    }
    // Each row names the other team whole, left of the result box; the opponent is the one
    // chosen just above the picture.
    gegnerspiele_beschriften(b, a.ergebnisliste, daten, gegner, W, 0.02 * W, 0.02 * H, s, 0.84 * W, 0.84 * W);
    for (std::size_t c = 0; c < a.ergebnisliste.size(); ++c) {
        const Paarung& p = a.ergebnisliste[c];
        const double y = 0.02 * H + static_cast<double>(c) * s;
        // Yellow stands for a draw and for a game without a result. The scores are compared after
        // hatErgebnis() has confirmed that there is one.
        QColor farbe = RGB(255, 255, 0);
        if (p.hatErgebnis() && p.toreHeim() != p.toreGast()) {
            const bool heimsieg = p.toreHeim() > p.toreGast();
            // Green means that the opponent won, at home or away. At 1:3 with the opponent as
            // guest, heimsieg is false and so is p.heim == gegner; they agree, so the box is
            // green. At 3:1 they differ and it turns red.
            farbe = heimsieg == (p.heim == gegner) ? RGB(0, 255, 0) : RGB(255, 0, 0);
        }
        // The box fills the lower half of the row from 0.85 W on, right beside the limit of 0.84 W
        // given to the names above.
        kasten_zeichnen(b, 0.85 * W, y + 0.5 * s, 0.99 * W, y + s, farbe);
        farbtext_an(b, 0.86 * W, y + 0.5 * s, p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText(),
                    schrift_auf(farbe), false);
    }

    // The four scales with grey stars, then the strengths in yellow and the ranks.
    const double t = 0.1 * H;
    // Distance between the stars. With W = 7000 it is 800, so the six centres lie at 1750 to 5750
    // and the last star ends at 5899, clear of the rank at 6160.
    const double u = 0.8 * W / 7;
    for (int k = 1; k <= kRanglisten; ++k) {
        const double band = 0.45 * H + (k - 1) * t;
        b.filledBox(0, band, W, band + t, kSchwarz);
        kasten_zeichnen(b, 0, band, 0.5 * W, band + 0.5 * t, kBlau, kWeiss);
        farbtext_an(b, 0.02 * W, band, rangliste_titel(k - 1), kWeiss, true);
        // The star's y lies low in the band because the star reaches further up than down. With H
        // = 5000 the first band runs from 2250 to 2750 and its title box to 2500; the star at 2675
        // covers 2525 to 2725, so it fits between them.
        for (int j = 1; j <= 6; ++j) stern(b, 0.25 * W + (j - 1) * u, 0.535 * H + (k - 1) * t, RGB(210, 210, 210));
    }
    for (int k = 1; k <= kRanglisten; ++k) {
        const int rang = a.rang[static_cast<std::size_t>(k - 1)];
        // Yellow stars are painted exactly over the grey ones, from the left. A strength of 4
        // leaves the fifth and sixth grey, a strength of 0 leaves the whole row grey.
        for (int j = 1; j <= a.staerke[static_cast<std::size_t>(k - 1)]; ++j)
            stern(b, 0.25 * W + (j - 1) * u, 0.535 * H + (k - 1) * t, RGB(255, 255, 0));
        // Ranks count from 1; a 0 stands for no rank, and then no number is written beside the
        // stars.
        if (rang > 0)
            farbtext_an(b, 0.88 * W, 0.51 * H + (k - 1) * t, druckForm(rang) + QStringLiteral("."), RGB(255, 255, 0), false);
    }
}

// Makes both windows known by name, ties the main window's event to opening the match plan and
// lets the board fill the slots. The window is created when the event fires, not here.
void matchplan_registrieren() {
    Forms::registerForm<MatchplanFenster>();
    Forms::registerForm<VerfuegbarkeitFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::Matchplan, [] { oeffnen<MatchplanFenster>(); });
    matchplan_board_registrieren();
}

// Empties the slots and the stored plan data together, so no drawing procedure stays connected to
// data that were reset. Afterwards the drawing calls do nothing until matchplan_board_registrieren
// has run again; the registered windows are not touched.
void matchplan_zuruecksetzen() {
    matchplan_prozeduren_zuruecksetzen();
    matchplan_daten_zuruecksetzen();
}

}  // namespace pwk
