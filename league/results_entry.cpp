/*
 * Shows one match day of the current league as ten editable rows of date, teams and goals, and
 * saves them as a whole. Load lays out the controls and calls ligaLaden, which picks the opening
 * day; tagWechseln replaces the rows with a neighbouring day. The match day's number lives as text
 * in the hidden spieltagNummerFeld, and liga_ names the league the rows belong to; saving needs
 * both. Edits stay in the controls until aenderungenSpeichern passes them on, while
 * rueckrundeGenerieren works from the stored league and not from the rows. Most handlers run
 * inside abgesichert, whose result tells Load whether reading succeeded.
 */
#include "league/results_entry.h"

#include "core/dateien/gemeinsame_dateien.h"

#include "league/league_common.h"
#include "league/results_logic.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"

#include <QLineEdit>
#include <QPalette>
#include <QResizeEvent>
#include <QSet>
#include <algorithm>
#include <stdexcept>

namespace pwk {

namespace {

const QString kInfo = QStringLiteral("Info");
const QString kKeineDaten = QStringLiteral("[KEINE DATEN VORHANDEN]");
// A current league of this name counts as none: Load shows the no-data notice for it even when its
// files were read.
const QString kStandardLiga = QStringLiteral("default");
constexpr int kZeilen = kPaarungenProSpieltag;
constexpr int kAlleZeilen = 10;  // element 10 of the date arrays: the all-rows line
constexpr int kOeffnungstagSpaetestens = 30;

// Changes the Base colour on a copy of the field's palette, so its other colours stay.
// wochentag_hintergrund reads the same role back, so the two must keep using the same one.
void hintergrundSetzen(TextBox* box, const QColor& farbe) {
    QLineEdit* feld = box->einzeilig();
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, farbe);
    feld->setPalette(p);
}

void randSetzen(TextBox* box, bool rand) { box->einzeilig()->setFrame(rand); }

// A team box that holds the placeholder is grey and regular, any other black and bold.
void teamMarkieren(ComboBox* box) {
    // The test is on the exact text, so an empty box counts as a team and turns black and bold.
    // team_auswahl_aendern calls this after it has replaced texts, so the look follows the new
    // text.
    const bool platzhalter = box->text() == kMannschaftEingeben;
    const QColor farbe = platzhalter ? QColor(100, 100, 100) : QColor(Qt::black);
    QPalette p = box->palette();
    p.setColor(QPalette::Text, farbe);
    p.setColor(QPalette::ButtonText, farbe);
    box->setPalette(p);
    QFont f = box->font();
    f.setBold(!platzhalter);
    box->setFont(f);
}

// The date of a record as a date, when it holds one.
std::optional<DateTime> datumVon(const Item& datum) {
    // Blank text is sorted out before the conversion, which could otherwise yield a zero date
    // instead of failing. Text that cannot be converted gives the same empty result, so callers
    // have one case to handle.
    if (datum.isEmpty() || datum.toText().trimmed().isEmpty()) return std::nullopt;
    try {
        return datum.toDateTime();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// The opening day is the first whose fourth fixture lies after today.
bool vierteNachHeute(const Spieltag& tag) {
    // Index 3 is the fourth fixture. The comparison is strict: a fourth fixture played today does
    // not make its day the opening day, and neither does one without a readable date.
    const std::optional<DateTime> d = datumVon(tag[3].datum);
    return d && d->date > heute();
}

// Caps the day count at kMaxSpieltage, so loading and stepping never ask for a day beyond that
// limit, whatever the team count yields.
int spieltageVon(const Liga& liga) { return std::min(liga.anzahlSpieltage(), kMaxSpieltage); }

}  // namespace

QColor wochentag_hintergrund(const TextBox* box) { return box->einzeilig()->palette().color(QPalette::Base); }

// --- Window --------------------------------------------------------------------------------

ErgebnisseEingebenFenster::ErgebnisseEingebenFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Ergebnisse eingeben"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    steuerelementeAnlegen();
}

// Creates every control once and connects it; positions follow in anordnen. Creation order decides
// what lies on top, and the parent decides the coordinates: the team boxes belong to
// paarungenRahmen, while dates, goals and buttons belong to the window itself.
void ErgebnisseEingebenFenster::steuerelementeAnlegen() {
    // The drawing surface first, so that every control lies above it.
    Flaeche = new PictureBox(this, QStringLiteral("Flaeche"));
    Flaeche->setBorder(false);
    Flaeche->setBackColor(palette().color(QPalette::Window));

    paarungenRahmen = new Frame(QStringLiteral("Spielpaarungen"), this);
    paarungenRahmen->setObjectName(QStringLiteral("paarungenRahmen"));
    knopfRahmen = new Frame(this);
    knopfRahmen->setObjectName(QStringLiteral("knopfRahmen"));
    keineDatenBild = new PictureBox(paarungenRahmen, QStringLiteral("keineDatenBild"));
    // A first size only; keineDatenZeigen sets the real one before it draws the notice.
    keineDatenBild->setzeLage(1920, 120, 735, 375);
    keineDatenBild->setVisible(false);

    const QFont torSchrift = zeichenSchrift(QStringLiteral("Tahoma"), 8);
    for (int r = 0; r <= kAlleZeilen; ++r) {
        const QString n = QString::number(r);
        wochentagFelder.add(new TextBox(this, QStringLiteral("wochentagFelder(%1)").arg(n)));
        wocheZurueckKnoepfe.add(knopf(this, QStringLiteral("wocheZurueckKnoepfe(%1)").arg(n), QStringLiteral("-1W")));
        tagZurueckKnoepfe.add(knopf(this, QStringLiteral("tagZurueckKnoepfe(%1)").arg(n), QStringLiteral("-1T")));
        datumFelder.add(new TextBox(this, QStringLiteral("datumFelder(%1)").arg(n)));
        tagVorKnoepfe.add(knopf(this, QStringLiteral("tagVorKnoepfe(%1)").arg(n), QStringLiteral("+1T")));
        wocheVorKnoepfe.add(knopf(this, QStringLiteral("wocheVorKnoepfe(%1)").arg(n), QStringLiteral("+1W")));
        // Element 10 has a date line but no fixture, so the four team and goal arrays end at
        // element 9. Code that loops up to kAlleZeilen must leave before it touches them.
        if (r == kAlleZeilen) break;
        heimAuswahlen.add(new ComboBox(paarungenRahmen, QStringLiteral("heimAuswahlen(%1)").arg(n), true));
        gastAuswahlen.add(new ComboBox(paarungenRahmen, QStringLiteral("gastAuswahlen(%1)").arg(n), true));
        auto* heimTore = new ComboBox(this, QStringLiteral("heimToreAuswahlen(%1)").arg(n), true);
        auto* gastTore = new ComboBox(this, QStringLiteral("gastToreAuswahlen(%1)").arg(n), true);
        heimTore->setFont(torSchrift);
        gastTore->setFont(torSchrift);
        heimToreAuswahlen.add(heimTore);
        gastToreAuswahlen.add(gastTore);
    }

    // Never shown, but not idle: this box holds the number of the match day on display.
    // tagWechseln and aenderungenSpeichern read it back as a number, so an empty text means that
    // no day is shown.
    spieltagNummerFeld = new TextBox(this, QStringLiteral("spieltagNummerFeld"));
    spieltagNummerFeld->setVisible(false);
    liganameBeschriftung = new Label(this, QStringLiteral("liganameBeschriftung"));
    liganameBeschriftung->setVisible(false);
    spieltagBeschriftung = new Label(this, QStringLiteral("spieltagBeschriftung"), QStringLiteral("Spieltag"));
    spieltagBeschriftung->setVisible(false);

    rueckrundeKnopf = knopf(this, QStringLiteral("rueckrundeKnopf"), QStringLiteral("Rückrunde generieren"));
    datumUebernehmenKnopf = knopf(this, QStringLiteral("datumUebernehmenKnopf"), QStringLiteral("Datum übernehmen"));
    vorherigerSpieltagKnopf =
        knopf(this, QStringLiteral("vorherigerSpieltagKnopf"), QStringLiteral("vorheriger Spieltag"));
    naechsterSpieltagKnopf = knopf(this, QStringLiteral("naechsterSpieltagKnopf"), QStringLiteral("nächster Spieltag"));
    aenderungenSpeichernKnopf =
        knopf(this, QStringLiteral("aenderungenSpeichernKnopf"), QStringLiteral("Änderungen speichern"));
    schliessenKnopf = knopf(this, QStringLiteral("schliessenKnopf"), QStringLiteral("Formular schließen"));

    verbinden(vorherigerSpieltagKnopf, &QPushButton::clicked, this, [this] { spieltagZurueck(); });
    verbinden(naechsterSpieltagKnopf, &QPushButton::clicked, this, [this] { spieltagVor(); });
    verbinden(aenderungenSpeichernKnopf, &QPushButton::clicked, this, [this] { aenderungenSpeichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    verbinden(datumUebernehmenKnopf, &QPushButton::clicked, this, [this] { datumFuerAlleUebernehmen(); });
    verbinden(rueckrundeKnopf, &QPushButton::clicked, this, [this] { rueckrundeGenerieren(); });
    tagZurueckKnoepfe.verbinde(&QPushButton::clicked, this, [this](int i) { tagZurueck(i); });
    wocheZurueckKnoepfe.verbinde(&QPushButton::clicked, this, [this](int i) { wocheZurueck(i); });
    tagVorKnoepfe.verbinde(&QPushButton::clicked, this, [this](int i) { tagVor(i); });
    wocheVorKnoepfe.verbinde(&QPushButton::clicked, this, [this](int i) { wocheVor(i); });
    heimAuswahlen.verbinde(&ComboBox::click, this, [this](int i) { heimTeamWaehlen(i); });
    gastAuswahlen.verbinde(&ComboBox::click, this, [this](int i) { gastTeamWaehlen(i); });
}

// Places everything as fractions of the given width and height, in twips. Load calls it with the
// size the window really has after being placed.
void ErgebnisseEingebenFenster::anordnen(double w, double h) {
    Flaeche->setzeLage(0, 0, w, h);
    setzeLageTwips(paarungenRahmen, 0, 0.12 * h, 0.99 * w, 0.63 * h);
    setzeLageTwips(knopfRahmen, 0, 0.76 * h, 0.99 * w, 0.18 * h);
    // Width of paarungenRahmen, the base for the boxes inside it; controls on the window itself
    // use w.
    const double f = 0.99 * w;

    for (int r = 0; r <= kAlleZeilen; ++r) {
        // The all-rows line stands where a twelfth row would.
        const double oben = r == kAlleZeilen ? 0.82 * h : 0.1 * h + 0.06 * h * (r + 1);
        const double hoch = 0.03 * h;
        setzeLageTwips(wochentagFelder(r), 0.01 * w, oben, 0.10 * w, hoch);
        setzeLageTwips(wocheZurueckKnoepfe(r), 0.115 * w, oben, 0.04 * w, hoch);
        setzeLageTwips(tagZurueckKnoepfe(r), 0.16 * w, oben, 0.04 * w, hoch);
        setzeLageTwips(datumFelder(r), 0.21 * w, oben, 0.10 * w, hoch);
        setzeLageTwips(tagVorKnoepfe(r), 0.32 * w, oben, 0.04 * w, hoch);
        setzeLageTwips(wocheVorKnoepfe(r), 0.365 * w, oben, 0.04 * w, hoch);
        // Takes the frame off all eleven weekday boxes. zeilenSichtbar puts it back on rows 0 to
        // 9, so after that only the all-rows line is without one.
        randSetzen(wochentagFelder(r), false);
        if (r == kAlleZeilen) break;
        // A combo box keeps its natural height, which Qt gives in pixels, so it is converted to
        // twips. The other controls of a row scale with the window.
        const double comboHoch = heimToreAuswahlen(r)->sizeHint().height() * kTwipsProPixel;
        setzeLageTwips(heimToreAuswahlen(r), 0.82 * w, oben, 0.06 * w, comboHoch);
        setzeLageTwips(gastToreAuswahlen(r), 0.89 * w, oben, 0.06 * w, comboHoch);
        // The same height as oben, measured from the frame's top at 0.12 h. Row 0 lies at 0.16 h
        // on the window and so at 0.04 h inside the frame; changing one formula without the other
        // would shift the team boxes against their dates and goals.
        const double obenImRahmen = 0.06 * h * (r + 1) - 0.02 * h;
        setzeLageTwips(heimAuswahlen(r), 0.42 * f, obenImRahmen, 0.18 * f, comboHoch);
        setzeLageTwips(gastAuswahlen(r), 0.63 * f, obenImRahmen, 0.18 * f, comboHoch);
    }

    const double knopfOben = 0.88 * h;
    const double knopfHoch = 0.05 * h;
    setzeLageTwips(rueckrundeKnopf, 0.01 * w, knopfOben, 0.10 * w, knopfHoch);
    setzeLageTwips(datumUebernehmenKnopf, 0.15 * w, knopfOben, 0.20 * w, knopfHoch);
    setzeLageTwips(vorherigerSpieltagKnopf, 0.45 * w, knopfOben, 0.10 * w, knopfHoch);
    setzeLageTwips(naechsterSpieltagKnopf, 0.56 * w, knopfOben, 0.10 * w, knopfHoch);
    setzeLageTwips(aenderungenSpeichernKnopf, 0.73 * w, knopfOben, 0.12 * w, knopfHoch);
    setzeLageTwips(schliessenKnopf, 0.86 * w, knopfOben, 0.12 * w, knopfHoch);
}

// The surface only grows: the maximum with its present size keeps it from shrinking when the
// window gets smaller.
void ErgebnisseEingebenFenster::resizeEvent(QResizeEvent* e) {
    Form::resizeEvent(e);
    // The drawing surface covers the whole window, whatever size the user gives it.
    Flaeche->setzeLage(0, 0, std::max(Flaeche->breite(), width() * kTwipsProPixel),
                       std::max(Flaeche->hoehe(), height() * kTwipsProPixel));
}

// Brings the window into its starting state. The order matters: size and layout first, then the
// goal lists and empty fields, then the league, whose loading fills the rows and draws the head
// using the window's size.
void ErgebnisseEingebenFenster::Load() {
    // keineDatenZeigen hides these four buttons, so a later load with a readable league has to
    // show them again.
    for (CommandButton* k :
         {aenderungenSpeichernKnopf, datumUebernehmenKnopf, vorherigerSpieltagKnopf, naechsterSpieltagKnopf})
        k->setVisible(true);

    const QSizeF haupt = hauptfenster_groesse_twips();
    const double breite = 0.75 * haupt.width();
    const double hoehe = 0.75 * haupt.height();
    setzeLageTwips(this, (bildschirmBreiteTwips() - breite) / 2, (bildschirmHoeheTwips() - hoehe) / 2, breite,
                   hoehe);
    // Read back after placing, so that the layout uses the size the window got and not the one
    // asked for.
    const QRectF lage = lageTwips(this);
    keineDatenBild->setVisible(false);
    anordnen(lage.width(), lage.height());

    for (int r = 0; r < kZeilen; ++r) {
        for (ComboBox* tore : {heimToreAuswahlen(r), gastToreAuswahlen(r)}) {
            // Emptied first, so that loading again does not add the numbers 0 to 50 a second time.
            tore->clear();
            for (int t = 0; t <= 50; ++t) tore->addItem(QString::number(t));
        }
    }

    // Must be empty before ligaLaden, whose first head would otherwise name a match day left over
    // from an earlier load.
    spieltagNummerFeld->setText(QString());
    wochentagFelder(kAlleZeilen)->setText(QString());
    datumFelder(kAlleZeilen)->setText(heute().toString());

    // The two steps are guarded separately: a failure while the team lists are rebuilt does not
    // bring up the no-data notice, and the lists are not rebuilt at all when loading failed.
    const bool gelesen = abgesichert([this] { ligaLaden(); });
    // Without a league (or with one whose files cannot be read) there is no match day.
    if (!gelesen || liga_ == kStandardLiga) keineDatenZeigen();
    if (gelesen) abgesichert([this] { team_auswahl_aendern(0, 0); });
}

void ErgebnisseEingebenFenster::ligaLaden() {
    // Cleared before anything can fail. If the current league's name cannot be read, liga_ stays
    // empty and aenderungenSpeichern returns without saving.
    liga_.clear();
    const QString liga = dateien::aktuelle_liga_lesen();
    liganameBeschriftung->setText(liga);
    liga_ = liga;
    // Drawn once before the league file is read, so the league's name already stands in the head
    // if that fails. The second call at the end adds the match day found.
    ergebniskopf_zeichnen(liga, spieltagNummerFeld->text());
    const Liga daten = liga_lesen(liga);
    const int spieltage = spieltageVon(daten);

    // Every day is read; the first whose fourth fixture lies after today is shown, at the
    // latest day 30. When none qualifies the season is over, and its last day is shown.
    int gezeigt = 0;
    Spieltag letzter;
    for (int d = 1; d <= spieltage; ++d) {
        letzter = spieltag_lesen(liga, d);
        // The test for gezeigt keeps the first hit: once a day is chosen, later days are still
        // read into letzter but no longer shown.
        if (gezeigt == 0 && (d == kOeffnungstagSpaetestens || vierteNachHeute(letzter))) {
            gezeigt = d;
            spieltagNummerFeld->setText(QString::number(d));
            zeilenSichtbar(daten.anzahlTeams() / 2);
            spieltag_anzeigen(letzter);
        }
    }
    // Reached only with fewer than 30 days, because day 30 is taken in the loop at the latest.
    // With 18 days all in the past, letzter holds day 18 and is shown; with 34 days all in the
    // past, the loop has already chosen day 30. Without any days nothing is shown.
    if (gezeigt == 0 && spieltage > 0) {
        spieltagNummerFeld->setText(QString::number(spieltage));
        zeilenSichtbar(daten.anzahlTeams() / 2);
        spieltag_anzeigen(letzter);
    }
    ergebniskopf_zeichnen(liga, spieltagNummerFeld->text());

    for (int r = 0; r < kZeilen; ++r) {
        for (ComboBox* box : {heimAuswahlen(r), gastAuswahlen(r)}) {
            box->clear();
            for (const QString& t : daten.teams) box->addItem(t);
        }
    }
}

// Shows the first rows and hides the rest, and resets all ten weekday boxes to white with a frame.
// A league of 18 teams gives 9, so rows 0 to 8 show and row 9 is hidden; 0 hides every row. The
// all-rows line is not touched. Hidden rows keep their texts, and saving passes them on too.
void ErgebnisseEingebenFenster::zeilenSichtbar(int zeilen) {
    for (int r = 0; r < kZeilen; ++r) {
        const bool sichtbar = r < zeilen;
        // The element type is spelled out because the list mixes text boxes, buttons and combo
        // boxes, from which the compiler could not deduce a common type.
        for (QWidget* w : std::initializer_list<QWidget*>{
                 wochentagFelder(r), tagZurueckKnoepfe(r), wocheZurueckKnoepfe(r), tagVorKnoepfe(r), wocheVorKnoepfe(r),
                 datumFelder(r), heimAuswahlen(r), gastAuswahlen(r), heimToreAuswahlen(r), gastToreAuswahlen(r)}) {
            w->setVisible(sichtbar);
        }
        hintergrundSetzen(wochentagFelder(r), Qt::white);
        randSetzen(wochentagFelder(r), true);
    }
}

void ErgebnisseEingebenFenster::keineDatenZeigen() {
    zeilenSichtbar(0);
    spieltagNummerFeld->setVisible(false);
    // The notice takes the width of the frame, which its hidden rows leave empty: in the
    // picture's small size the band's strip letters fall on one another and its title runs
    // out of the picture. The band is 0.08 of the picture's height; its 14-point title needs
    // a picture of at least 7500 twips for that, which may reach below the frame's visible
    // room, where nothing else is drawn (the band itself lies at 0.4 of the height).
    // The title stands titelAbstand of the height above the band's rule: the picture is at
    // least so high that this room holds the title's whole line, brackets and all, so the
    // rule runs under the letters and not through them.
    const QRectF rahmen = lageTwips(paarungenRahmen);
    // Stays 0 when there is no band target, and then has no effect on the maximum below.
    double titelZeile = 0;
    if (const BalkenZiel* ziel = titelbalken_ziel(BalkenStil::Zweiter, BalkenOrt::ErgebnisseEingeben)) {
        // The font has to be set before textHeight, which measures with the picture's current
        // font.
        keineDatenBild->fontName = QStringLiteral("courier new");
        keineDatenBild->fontSize = ziel->titelGroesse;
        keineDatenBild->fontBold = true;
        // Solves "height times titelAbstand holds one line plus a pixel" for the height. If line
        // and pixel take 400 twips and titelAbstand is 0.05, the picture needs 8000 twips, which
        // then wins over the 7500 below.
        titelZeile = (keineDatenBild->textHeight(kKeineDaten) + kTwipsProPixel) / ziel->titelAbstand;
    }
    // The picture starts 120 from the left and 240 from the top of the frame. Taking off 240 in
    // width and 360 in height leaves a margin of 120 at the right and at the foot.
    keineDatenBild->setzeLage(120, 240, std::max(735.0, rahmen.width() - 240),
                              std::max({7500.0, rahmen.height() - 360, titelZeile}));
    keineDatenBild->setVisible(true);
    // Drawn last, because the band's measures depend on the picture's size set above.
    titelbalken2_zeichnen(BalkenOrt::ErgebnisseEingeben, kInfo, kKeineDaten, 0.4);
    for (CommandButton* k :
         {aenderungenSpeichernKnopf, datumUebernehmenKnopf, vorherigerSpieltagKnopf, naechsterSpieltagKnopf})
        k->setVisible(false);
}

// Fills the ten rows from a match day and overwrites whatever was typed there. The number box, the
// head and liga_ are the caller's task.
void ErgebnisseEingebenFenster::spieltag_anzeigen(const Spieltag& tag) {
    for (int r = 0; r < kZeilen; ++r) {
        const Paarung& p = tag[static_cast<std::size_t>(r)];
        heimAuswahlen(r)->setText(p.heim);
        gastAuswahlen(r)->setText(p.gast);
        if (const std::optional<DateTime> d = datumVon(p.datum)) {
            // A readable date is written in datum_text's form, the same form the shift buttons
            // write.
            datumFelder(r)->setText(datum_text(*d));
            wochentagFelder(r)->setText(wochentag_text(d->date));
        } else {
            // No date to show a weekday for; the box shows what the file holds.
            datumFelder(r)->setText(p.datum.toText());
            wochentagFelder(r)->setText(QString());
        }
        heimToreAuswahlen(r)->setText(p.tore_heim.toText());
        gastToreAuswahlen(r)->setText(p.tore_gast.toText());
    }
}

void ErgebnisseEingebenFenster::ergebniskopf_zeichnen(const QString& liga, const QString& spieltag) {
    const QRectF lage = lageTwips(this);
    const double w = lage.width();
    const double h = lage.height();
    PictureBox& b = *Flaeche;
    // The head is all the surface shows: drawn anew, not over the head of the league or
    // match day shown before.
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    // Fill, outline, then text: each step is drawn over the one before, so the order must stay.
    b.filledBox(0, 0.03 * h, w, 0.12 * h, QColor(120, 120, 120));
    b.box(0, 0.03 * h, w, 0.12 * h, QColor(Qt::black));
    b.foreColor = Qt::white;
    b.fontSize = 14;
    b.fontBold = true;
    b.currentX = 0.1 * w;
    b.currentY = 0.03 * h;
    b.print(QStringLiteral("Liga: ") + liga);
    b.fontSize = 8;
    b.fontBold = false;
    // Without a match day shown there is no number to stand before ". Spieltag".
    if (!spieltag.isEmpty()) {
        // Both coordinates are set anew, since the print before has moved the drawing position.
        b.currentX = 0.1 * w;
        b.currentY = 0.07 * h;
        b.print(spieltag.trimmed() + QStringLiteral(". Spieltag"));
    }
    b.foreColor = Qt::black;
}

// Keeps a team from being offered twice. The first argument names the picked box's side, 1 for
// home and 2 for away, and the second its row; with 0 nothing was picked and only marks and lists
// are renewed. It works in three passes: clear the picked team from other rows, collect what all
// boxes show, then rebuild every list.
void ErgebnisseEingebenFenster::team_auswahl_aendern(int position, int position2) {
    if (auswahl_sperre) return;
    const QStringList teams = liga_.isEmpty() ? QStringList() : liga_lesen(liga_).teams;

    // Stays empty when nothing was picked. The next pass then matches empty boxes, so those
    // outside row position2 receive the placeholder.
    QString gewaehlt;
    if (position == 1 || position == 2) {
        if (const ComboBox* box = (position == 1 ? heimAuswahlen : gastAuswahlen)(position2)) gewaehlt = box->text();
    }

    // The picked team leaves every other row.
    if (gewaehlt != kMannschaftEingeben) {
        for (int r = 0; r < kZeilen; ++r) {
            if (r == position2) continue;
            for (ComboBox* box : {heimAuswahlen(r), gastAuswahlen(r)}) {
                if (box->text() == gewaehlt) box->setText(kMannschaftEingeben);
            }
        }
    }

    // Texts are collected row by row, home before away, and written back below in the same order
    // through i. Both loops must keep that order, or teams would change boxes.
    QStringList texte;
    QSet<QString> gezeigt;
    for (int r = 0; r < kZeilen; ++r) {
        for (ComboBox* box : {heimAuswahlen(r), gastAuswahlen(r)}) {
            teamMarkieren(box);
            texte << box->text();
            gezeigt.insert(box->text());
        }
    }

    // If the 18 teams of a league all stand in boxes, nothing is free and each list holds just the
    // placeholder. Once one box is set to the placeholder, its former team is offered in all
    // lists.
    QStringList frei;
    for (const QString& t : teams) {
        if (!gezeigt.contains(t) && t != gewaehlt) frei << t;
    }

    // Every list offers the free teams and the placeholder; writing the texts back keeps
    // each box showing what it showed.
    int i = 0;
    for (int r = 0; r < kZeilen; ++r) {
        for (ComboBox* box : {heimAuswahlen(r), gastAuswahlen(r)}) {
            box->clear();
            for (const QString& t : frei) box->addItem(t);
            box->addItem(kMannschaftEingeben);
            // A click raised by this setText returns at once in heimTeamWaehlen or
            // gastTeamWaehlen. Without the flag it would start another rebuild in the middle of
            // this one.
            auswahl_sperre = true;
            box->setText(texte[i++]);
            auswahl_sperre = false;
        }
    }
}

// --- Match days ----------------------------------------------------------------------------

void ErgebnisseEingebenFenster::tagWechseln(int schritt) {
    abgesichert([&] {
        bool zahl = false;
        int d = spieltagNummerFeld->text().trimmed().toInt(&zahl);
        // An empty or unreadable number counts as day 0, so a step in either direction leads to
        // day 1 if the league has days.
        if (!zahl) d = 0;
        // Stepping back needs no day count and is done before the league is read; stepping forward
        // needs it as the upper limit. At day 1 or at the last day the number stays and the same
        // day is read again, which drops unsaved entries.
        if (schritt < 0) {
            if (d > 1)
                --d;
            else if (d < 1)
                d = 1;
            spieltagNummerFeld->setText(QString::number(d));
        }
        const QString liga = dateien::aktuelle_liga_lesen();
        liganameBeschriftung->setText(liga);
        const int spieltage = spieltageVon(liga_lesen(liga));
        if (schritt > 0) {
            if (d < spieltage) ++d;
            spieltagNummerFeld->setText(QString::number(d));
        }
        // liga_ changes only together with the rows. If the current league has become one with
        // fewer days than d, the old rows stay, and so does the league they will be saved to.
        if (d >= 1 && d <= spieltage) {
            spieltag_anzeigen(spieltag_lesen(liga, d));
            liga_ = liga;
        }
        ergebniskopf_zeichnen(liga, spieltagNummerFeld->text());
        team_auswahl_aendern(0, 0);
    });
}

void ErgebnisseEingebenFenster::spieltagZurueck() { tagWechseln(-1); }

void ErgebnisseEingebenFenster::spieltagVor() { tagWechseln(+1); }

void ErgebnisseEingebenFenster::schliessen() { Hide(); }

// --- Saving --------------------------------------------------------------------------------

void ErgebnisseEingebenFenster::aenderungenSpeichern() {
    abgesichert([this] {
        // The rows hold the fixtures of the league shown; they are saved into that league,
        // even when another window has made another league current meanwhile.
        liganameBeschriftung->setText(liga_);
        bool zahl = false;
        const int d = spieltagNummerFeld->text().trimmed().toInt(&zahl);
        // Without a day number or a league there is no target, and the call ends without a
        // message.
        if (!zahl || liga_.isEmpty()) return;

        ErgebnisZeilen zeilen;
        for (int r = 0; r < kZeilen; ++r) {
            // The values are assigned by position: date, home, away, home goals, away goals. They
            // go over as plain text; ergebnisse_speichern reports through its result whether goals
            // or a date were refused.
            zeilen[static_cast<std::size_t>(r)] = {datumFelder(r)->text(), heimAuswahlen(r)->text(),
                                                   gastAuswahlen(r)->text(), heimToreAuswahlen(r)->text(),
                                                   gastToreAuswahlen(r)->text()};
        }
        const SpeicherErgebnis e = ergebnisse_speichern(liga_, d, zeilen);
        // Only a save without an error calls hauptfenster_nach_speichern. The reported row counts
        // from 0 and the message from 1, so row 3 is named as 4.
        if (e.fehler == SpeicherFehler::Keiner)
            hauptfenster_nach_speichern();
        else if (e.fehler == SpeicherFehler::Tore)
            msgbox(kMeldungFehlerhafteErgebnisse);
        else if (e.fehler == SpeicherFehler::Datum)
            msgbox(kMeldungFehlerhaftesDatum.arg(e.zeile + 1));
    });
}

// --- Dates ---------------------------------------------------------------------------------

void ErgebnisseEingebenFenster::wochentagSetzen(int index, const Date& datum) {
    // Text and colour are set from the same date, so they cannot disagree. One day on from a
    // Saturday turns "Samstag, den" on the darker grey into "Sonntag, den" on the lighter one.
    wochentagFelder(index)->setText(wochentag_text(datum));
    hintergrundSetzen(wochentagFelder(index), wochentag_farbe(datum));
}

void ErgebnisseEingebenFenster::datumVerschieben(int index, int tage) {
    // The all-rows line passes this check too, as the date arrays include element 10; its buttons
    // shift its own date only.
    if (!datumFelder.enthaelt(index)) return;
    // The new date is complete before any box changes, so text that is no date brings the message
    // and stays as typed.
    const std::optional<DateTime> neu = datum_verschieben(datumFelder(index)->text(), tage);
    if (!neu) {
        msgbox(kMeldungKeinDatum, Knoepfe::Ok, kInfo);
        return;
    }
    wochentagSetzen(index, neu->date);
    datumFelder(index)->setText(datum_text(*neu));
}

void ErgebnisseEingebenFenster::tagZurueck(int index) { datumVerschieben(index, -1); }

void ErgebnisseEingebenFenster::wocheZurueck(int index) { datumVerschieben(index, -7); }

void ErgebnisseEingebenFenster::tagVor(int index) { datumVerschieben(index, 1); }

void ErgebnisseEingebenFenster::wocheVor(int index) { datumVerschieben(index, 7); }

void ErgebnisseEingebenFenster::datumFuerAlleUebernehmen() {
    const QString text = datumFelder(kAlleZeilen)->text();
    // Checked once before the loop, so an unreadable date changes no row. The rows then receive
    // the text exactly as typed, hidden rows included.
    const std::optional<DateTime> datum = datum_lesen(text);
    if (!datum) {
        msgbox(kMeldungKeinDatum, Knoepfe::Ok, kInfo);
        return;
    }
    for (int r = 0; r < kZeilen; ++r) {
        datumFelder(r)->setText(text);
        wochentagSetzen(r, datum->date);
    }
}

// --- Team boxes ----------------------------------------------------------------------------

void ErgebnisseEingebenFenster::heimTeamWaehlen(int index) {
    // Returns before abgesichert is entered while the lists are being rebuilt;
    // team_auswahl_aendern tests the flag again for its direct callers.
    if (auswahl_sperre) return;
    abgesichert([&] { team_auswahl_aendern(1, index); });
}

void ErgebnisseEingebenFenster::gastTeamWaehlen(int index) {
    if (auswahl_sperre) return;
    abgesichert([&] { team_auswahl_aendern(2, index); });
}

// --- Second half ---------------------------------------------------------------------------

void ErgebnisseEingebenFenster::rueckrundeGenerieren() {
    // Captures nothing of the window: the second half comes from the current league's stored data,
    // so unsaved entries in the rows do not count.
    abgesichert([] {
        const QString liga = dateien::aktuelle_liga_lesen();
        if (msgbox(kFrageRueckrunde, Knoepfe::JaNein, kInfo) != Antwort::Ja) return;
        const Rueckrunde r = rueckrunde_berechnen(liga);
        // Every refusal and both questions come before rueckrunde_schreiben, so a "no" or a
        // message ends the work before that call.
        if (r.spieltage > kMaxSpieltage) {
            msgbox(kMeldungZuVieleSpieltage, Knoepfe::Ok, kInfo);
            return;
        }
        if (r.tage.empty()) {
            msgbox(kMeldungKeineSpieltage, Knoepfe::Ok, kInfo);
            return;
        }
        // Days that already hold results need a second consent, which lists their numbers, for
        // example "18, 19".
        if (!r.tageMitErgebnissen.empty()) {
            QStringList tage;
            for (int t : r.tageMitErgebnissen) tage << QString::number(t);
            if (msgbox(kFrageRueckrundeErgebnisse.arg(tage.join(QStringLiteral(", "))), Knoepfe::JaNein, kInfo) !=
                Antwort::Ja)
                return;
        }
        rueckrunde_schreiben(liga, r);
        hauptfenster_nach_speichern();
        msgbox(kMeldungDatenbestandGeaendert, Knoepfe::Ok, kInfo);
    });
}

// --- Registration --------------------------------------------------------------------------

void ergebnisse_registrieren() {
    // Registers the window's class with Forms and ties its opening to the main window's event.
    Forms::registerForm<ErgebnisseEingebenFenster>();
    hauptfenster_ereignis_setzen(Hauptereignis::ErgebnisseEingeben,
                                 [] { oeffnen<ErgebnisseEingebenFenster>(); });
}

}  // namespace pwk
