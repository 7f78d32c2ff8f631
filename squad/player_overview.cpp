/*
 * Draws a season as two rows of day columns and marks one player's games on it, with every place
 * computed as a fraction of the picture's width and height. The free functions do the geometry and
 * drawing without window state; the window adds the year, held in anzeige_datum, and the name
 * chosen in the list. Choosing a player or moving the year clears the picture, draws calendar and
 * legend, then lays the marks on top, and that order matters because the clearing erases earlier
 * marks. The games are read again for each choice and each press, as the window keeps no copy.
 * File errors are gathered along the way and shown together once the drawing is done.
 */
#include "squad/player_overview.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/saison/ligaspiele.h"
#include "core/saison/spieleruebersicht.h"
#include "core/spiel/noten.h"
#include "mainwindow/main_window.h"
#include "platform/fehlergrenze.h"
#include "platform/picture_drawing.h"

#include <QPalette>

#include <array>
#include <tuple>

namespace pwk {

namespace {

// Slot s is the day s - 1 days after 30 June, so slot 2 is 1 July and slot 365 is 29 June in a
// season without a 29 February. The calendar loop and the range test of uebersicht_tageszelle
// share this limit.
constexpr int kSlots = 365;

const QColor kRahmen(240, 240, 240);
const QColor kWochenlinie(210, 210, 210);
const QColor kMonatslinie(80, 80, 80);
// Besides the day cell, this grey is the ground of the legend samples and of the "Leistung" line
// under the calendar.
const QColor kSpieltag(180, 180, 180);
const QColor kGespielt(0, 255, 0);
const QColor kTore(0, 120, 0);
const QColor kVorlagen(0, 180, 0);
const QColor kEingewechselt(0, 150, 0);
const QColor kAusgewechselt(150, 0, 0);
const QColor kGelbeKarte(255, 255, 0);
const QColor kNotenband(210, 210, 210);

const std::array<QString, 12> kMonate{
    QStringLiteral("Jan"), QStringLiteral("Feb"), QStringLiteral("Mär"), QStringLiteral("Apr"),
    QStringLiteral("Mai"), QStringLiteral("Jun"), QStringLiteral("Jul"), QStringLiteral("Aug"),
    QStringLiteral("Sep"), QStringLiteral("Okt"), QStringLiteral("Nov"), QStringLiteral("Dez")};

const QString kAnsicht = QStringLiteral("Spieleübersicht");

// Slot 1 of the season: 30 June of the year.
Date saisonanker(int jahr) { return Date::fromYmd(jahr, 6, 30); }

// The slot of 1 January, where the lower row begins.
int reihenwechsel(int jahr) { return Date::fromYmd(jahr + 1, 1, 1).serial() - saisonanker(jahr).serial() + 1; }

// Half of 365 days share the 0.96 W between the frame's edges, so a column is about 0.00526 W, or
// 52.6 units in a picture 10000 wide. A day cell is 0.02 W wide and therefore spans almost four
// columns.
double spaltenschritt(double W) { return 0.96 * W / 182.5; }

struct Reihe {
    double oben, unten;  // the lines' and cells' top and bottom
};
// Both ranges lie just inside the row frames that uebersicht_kalender_zeichnen draws at 0.18 to
// 0.45 and 0.53 to 0.80 of the height, so lines and cells do not paint over the frames' outlines.
// With H = 1000 the upper row runs from 181 to 449 within a frame from 180 to 450. Change the two
// places together.
Reihe reihe(bool untere, double H) { return untere ? Reihe{0.532 * H, 0.799 * H} : Reihe{0.181 * H, 0.449 * H}; }

double tagesposition(int slot, int wechsel, double W) {
    // Each row counts its columns from 0. The upper row subtracts 2 because slot 1 has no column;
    // the lower one subtracts the slot of 1 January, which is 186 because July to December always
    // have 184 days. Slots 2 and 186 thus both land at 0.02 W.
    const int schritt = slot < wechsel ? slot - 2 : slot - wechsel;
    return 0.02 * W + schritt * spaltenschritt(W);
}

// Week number with weeks beginning on Sunday, week 1 holding 1 January.
int wochennummer(const Date& d) {
    // The offset is the number of days by which 1 January lies after a Sunday. If it is a
    // Wednesday the offset is 3: Saturday the 4th gives (3 + 3) / 7 + 1 = 1 and Sunday the 5th
    // gives (4 + 3) / 7 + 1 = 2.
    const int versatz = Date::fromYmd(d.year(), 1, 1).weekday() - 1;
    return (d.dayOfYear() - 1 + versatz) / 7 + 1;
}

// The number form of the calendar's texts: a blank for the sign, then the digits.
QString zahltext(int n) { return strForm(n); }

// The arrow head of a white band (L, T)-(R, B): came on points up, taken off down. In the
// cell form it is placed in the band's inner box, whose left and right edges are returned.
std::pair<double, double> pfeil_zeichnen(PictureBox& b, double L, double T, double R, double B, bool hoch,
                                         bool zellform) {
    // In a band 200 wide and 100 high, pw is 20, ph is 10 and r is 10. The inner box is then 160
    // by 80, h is 64, w is 128 and k is 1, so each line is 2 units shorter than its wider
    // neighbour.
    const double ph = 0.1 * (B - T);
    const double pw = 0.1 * (R - L);
    const double r = pw / 2;
    const double L1 = L + pw, R1 = R - pw, T1 = T + ph, B1 = B - ph;
    const double h = 0.8 * (B1 - T1);
    const double w = 0.8 * (R1 - L1);
    if (h <= 0) return {L1, R1};  // a band without height has no arrow
    // Half the arrow's width per unit of its height, the amount by which each line moves in on
    // both sides. It divides by h, so the test above has to come first.
    const double k = (w / h) / 2;
    const double AL = zellform ? L1 : L, AT = zellform ? T1 : T, AR = zellform ? R1 : R, AB = zellform ? B1 : B;
    const double aL = AL + 0.1 * k, aR = AR - 0.1 * k, aT = AT + 0.1 * h, aB = AB - 0.1 * h;
    if (hoch) {
        // The head is a stack of horizontal lines one unit apart. The largest j gives the highest
        // and shortest line, so the point is at the top; in the other branch the largest j is the
        // lowest line and the point is at the bottom.
        for (double j = h; j >= 1; j -= 1) b.line(aL + r + j * k, aB - j, aR + r - j * k, aB - j, kEingewechselt);
    } else {
        for (double j = 1; j <= h; j += 1) b.line(aL + r + j * k, aT + j, aR + r - j * k, aT + j, kAusgewechselt);
    }
    // The inner edges are returned in both forms, but the legend ignores them; the day cell takes
    // them over as its new width.
    return {L1, R1};
}

// A number in white bold on a band, then black text again.
void bandzahl(PictureBox& b, double L, double oben, int n, double W, double H) {
    farbtext_an(b, L + 0.001 * W, oben + 0.001 * H, zahltext(n), kWeiss, true);
}

// A yellow-red card: the yellow card, then its red part, yellow left along its left edge
// and its foot.
void gelbrot_zeichnen(PictureBox& b, double L, double T, double R, double B, double m) {
    kasten_zeichnen(b, L, T, R, B, kGelbeKarte);
    // The red part must follow the yellow box, which it partly covers. In the legend with W =
    // 1000, m is 5 and the sample runs from 808 to 828, so red begins at 815.5 and yellow shows
    // for 7.5 units on the left.
    kasten_zeichnen(b, L + 1.5 * m, T, R, B - 1.5 * m, kRot);
}

}  // namespace

std::optional<UebersichtTageszelle> uebersicht_tageszelle(int jahr, const Date& tag, double W, double H) {
    if (W <= 0 || H <= 0) return std::nullopt;
    const int slot = tag.serial() - saisonanker(jahr).serial() + 1;
    // 30 June itself is slot 1 and is turned away here together with the days of other seasons.
    // Callers can therefore pass any date and need only test for an empty result.
    if (slot < 2 || slot > kSlots) return std::nullopt;
    const int wechsel = reihenwechsel(jahr);
    UebersichtTageszelle z;
    z.slot = slot;
    z.untere_reihe = slot >= wechsel;
    z.position = tagesposition(slot, wechsel, W);
    // The cell is centred on the left edge of its day's column. 1 January has position 0.02 W, so
    // its cell reaches from 0.01 W to 0.03 W, a little beyond the frame on the left.
    z.links = z.position - 0.01 * W;
    z.rechts = z.position + 0.01 * W;
    const Reihe r = reihe(z.untere_reihe, H);
    z.oben = r.oben;
    z.unten = r.unten;
    return z;
}

void uebersicht_kalender_zeichnen(PictureBox& b, int jahr, bool mit_legende) {
    // Clearing comes before the size test, so a picture without width or height is still emptied.
    b.clear();
    b.fontSize = 8;
    const double W = b.breite();
    const double H = b.hoehe();
    if (W <= 0 || H <= 0) return;
    b.fontName = QStringLiteral("Tahoma");
    // Each row is two boxes: the outer one starts 0.08 H higher than the inner one and leaves a
    // strip above the days, into which the month labels go.
    kasten_zeichnen(b, 0.02 * W, 0.10 * H, 0.98 * W, 0.45 * H, kRahmen);
    kasten_zeichnen(b, 0.02 * W, 0.18 * H, 0.98 * W, 0.45 * H, kRahmen);
    kasten_zeichnen(b, 0.02 * W, 0.45 * H, 0.98 * W, 0.80 * H, kRahmen);
    kasten_zeichnen(b, 0.02 * W, 0.53 * H, 0.98 * W, 0.80 * H, kRahmen);

    const Date anker = saisonanker(jahr);
    const int wechsel = reihenwechsel(jahr);
    int woche = -1;  // no week number: 1 July always gets its week line
    int monat = anker.month();
    for (int s = 2; s <= kSlots; ++s) {
        const Date d = anker.addDays(s - 1);
        const Reihe r = reihe(s >= wechsel, H);
        const double x = tagesposition(s, wechsel, W);
        // The number changes on Sundays and also on 1 January, where it falls back to 1. The week
        // line is drawn before the month line, so on a day that has both the darker month line
        // stays visible.
        if (wochennummer(d) != woche) {
            b.line(x, r.oben, x, r.unten, kWochenlinie);
            woche = wochennummer(d);
        }
        if (d.month() != monat) {
            b.line(x, r.oben, x, r.unten, kMonatslinie);
            // The label is 0.1 W wide, while even a month of 28 days takes about 0.147 W, so
            // neighbouring labels do not meet. Its height, from 0.055 H to 0.005 H above the row,
            // keeps it within the strip over the days.
            kasten_zeichnen(b, x, r.oben - 0.055 * H, x + 0.1 * W, r.oben - 0.005 * H, kBlau);
            // "Jul/2011": the year right after the slash, without the blank of a number's sign;
            // by the cell rule, so that it stays inside its box on a low picture.
            zellentext_an(b, x + 0.005 * W, r.oben - 0.055 * H, x + 0.1 * W, r.oben - 0.005 * H,
                          kMonate[static_cast<std::size_t>(d.month() - 1)] + QLatin1Char('/') + QString::number(d.year()),
                          kWeiss, true);
            monat = d.month();
        }
    }
    if (mit_legende) uebersicht_legende_zeichnen(b);
}

void uebersicht_legende_zeichnen(PictureBox& b) {
    const double W = b.breite();
    const double H = b.hoehe();
    if (W <= 0 || H <= 0) return;
    const double m = 0.005 * W;
    const double T = 0.03 * H, B = 0.08 * H;
    kasten_zeichnen(b, 0.04 * W, T, 0.96 * W, B, kRahmen);
    // Draws one sample's grey ground and its caption and returns the sample's right edge, which
    // the calls below use to paint the sample's own colour over the grey. A negative textX puts
    // the caption 0.01 W right of the sample; an empty text draws none, as for the first two
    // cards.
    const auto probe = [&](double links, const QString& text, double textX) {
        const double R = links + 0.02 * W;
        kasten_zeichnen(b, links, T, R, B, kSpieltag);
        if (!text.isEmpty()) farbtext_an(b, textX < 0 ? R + 0.01 * W : textX, T, text, kSchwarz, false);
        return R;
    };
    probe(0.04 * W, QStringLiteral("Spiel"), -1);
    double R = probe(0.16 * W, QStringLiteral("teilg."), -1);
    kasten_zeichnen(b, 0.16 * W, T, R, B, kGespielt);
    R = probe(0.28 * W, QStringLiteral("Tore"), -1);
    kasten_zeichnen(b, 0.28 * W, T, R, B, kTore);
    bandzahl(b, 0.28 * W, T, 1, W, H);
    R = probe(0.40 * W, QStringLiteral("Vorlagen"), -1);
    kasten_zeichnen(b, 0.40 * W, T, R, B, kVorlagen);
    bandzahl(b, 0.40 * W, T, 1, W, H);
    R = probe(0.52 * W, QStringLiteral("einge."), -1);
    kasten_zeichnen(b, 0.52 * W, T, R, B, kWeiss);
    // The legend uses the arrow's other form, measured from the sample's full box instead of its
    // inner box.
    pfeil_zeichnen(b, 0.52 * W, T, R, B, true, false);
    R = probe(0.64 * W, QStringLiteral("ausgew."), -1);
    kasten_zeichnen(b, 0.64 * W, T, R, B, kWeiss);
    pfeil_zeichnen(b, 0.64 * W, T, R, B, false, false);
    R = probe(0.76 * W, QString(), -1);
    kasten_zeichnen(b, 0.76 * W, T + m, R, B - m, kRot);
    R = probe(0.784 * W, QString(), -1);
    kasten_zeichnen(b, 0.784 * W, T + m, R, B - m, kGelbeKarte);
    R = probe(0.808 * W, QStringLiteral("Karten"), 0.838 * W);
    gelbrot_zeichnen(b, 0.808 * W, T + m, R, B - m, m);
}

Tagesmarke Tagesmarke::aus_spiel(const SpielerImSpiel& w) {
    // The values go in by position, so their order must match the fields of Tagesmarke. The card's
    // number is kept as it is and later compared with 1, 2 and 3; a change to the numbering of the
    // card type would change which card is drawn.
    return {w.eingesetzt ? 1 : 0, w.tore, w.vorlagen, w.eingewechselt, w.ausgewechselt, static_cast<int>(w.karte)};
}

void uebersicht_ereignis_zeichnen(PictureBox& b, int jahr, const Date& tag, const Tagesmarke& w) {
    const double W = b.breite();
    const double H = b.hoehe();
    const auto zelle = uebersicht_tageszelle(jahr, tag, W, H);
    if (!zelle) return;
    double L = zelle->links, R = zelle->rechts;
    const double T0 = zelle->oben, D = zelle->unten - zelle->oben;
    const double m = 0.005 * W;
    // Paints the part of the cell between two fractions of its height and returns its top and
    // bottom. L and R are captured by reference, so a band uses the width left by the arrows
    // before it. In the upper row with H = 1000 the cell starts at 181 and is 268 high, which puts
    // the goals band from 234.6 to 288.2.
    const auto band = [&](double a, double e, const QColor& farbe) {
        kasten_zeichnen(b, L, T0 + a * D, R, T0 + e * D, farbe);
        return std::pair{T0 + a * D, T0 + e * D};
    };
    band(0, 1, kSpieltag);
    if (w.einsatz > 0) band(0, 0.2, kGespielt);
    if (w.tore > 0) bandzahl(b, L, band(0.2, 0.4, kTore).first, w.tore, W, H);
    if (w.vorlagen > 0) bandzahl(b, L, band(0.4, 0.6, kVorlagen).first, w.vorlagen, W, H);
    // An arrow narrows the cell for every band drawn after it.
    if (w.ein > 0) {
        const auto [oben, unten] = band(0.6, 0.8, kWeiss);
        std::tie(L, R) = pfeil_zeichnen(b, L, oben, R, unten, true, true);
    }
    // Both arrows use the same band. For a player who came on and was taken off again, this white
    // box, at 0.8 of the cell's width, is laid over most of the first arrow, and the card band
    // after it is left with 0.64 of the width.
    if (w.aus > 0) {
        const auto [oben, unten] = band(0.6, 0.8, kWeiss);
        std::tie(L, R) = pfeil_zeichnen(b, L, oben, R, unten, false, true);
    }
    if (w.karte > 0) {
        const auto [oben, unten] = band(0.8, 0.99, kWeiss);
        // The card keeps a margin of m on each side. Without an arrow the cell is 0.02 W wide and
        // the card 0.01 W; after one arrow the cell is 0.016 W and the card 0.006 W.
        const double kl = L + m, kr = R - m, ko = oben + m, ku = unten - m;
        if (w.karte == 1) kasten_zeichnen(b, kl, ko, kr, ku, kGelbeKarte);
        if (w.karte == 2) kasten_zeichnen(b, kl, ko, kr, ku, kRot);
        if (w.karte == 3) gelbrot_zeichnen(b, kl, ko, kr, ku, m);
    }
}

SpielerUebersichtFenster::SpielerUebersichtFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Spielerübersicht"));
    uebersichtRahmen = new Frame(this);
    uebersichtRahmen->setObjectName(QStringLiteral("uebersichtRahmen"));
    schliessenKnopf = new CommandButton(QStringLiteral("Schließen"), this);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    spielerauswahlBeschriftung = new Label(uebersichtRahmen, QStringLiteral("spielerauswahlBeschriftung"));
    spielerauswahlBeschriftung->setText(QStringLiteral("Spielerauswahl"));
    spielerListe = new ListBox(uebersichtRahmen, QStringLiteral("spielerListe"));
    kalender = new PictureBox(uebersichtRahmen, QStringLiteral("kalender"));
    spieleKnopf = knopf(uebersichtRahmen, "spieleKnopf", QStringLiteral("Spiele"));
    trainingKnopf = knopf(uebersichtRahmen, "trainingKnopf", QStringLiteral("Training"));
    jahrZurueckKnopf = knopf(uebersichtRahmen, "jahrZurueckKnopf", QStringLiteral("Jahr zurück"));
    jahrVorKnopf = knopf(uebersichtRahmen, "jahrVorKnopf", QStringLiteral("Jahr vor"));
    // Each call places its second control directly after its first, so the chain is built from
    // front to back: close button, calendar, list, year back, year on.
    setTabOrder(schliessenKnopf, kalender);
    setTabOrder(kalender, spielerListe);
    setTabOrder(spielerListe, jahrZurueckKnopf);
    setTabOrder(jahrZurueckKnopf, jahrVorKnopf);
    // The window is only hidden, so its controls and the filled list remain for the next showing.
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
    verbinden(jahrZurueckKnopf, &QPushButton::clicked, this, [this] { jahrZurueck(); });
    verbinden(jahrVorKnopf, &QPushButton::clicked, this, [this] { jahrVor(); });
    verbinden(spielerListe, &ListBox::click, this, [this] { spielerZeigen(); });
    // The button and the shift state are passed on, but spielAnzeigen ignores them, so only the
    // place of the press counts.
    verbinden(kalender, &PictureBox::mouseDown, this,
              [this](int taste, int umschalt, double x, double y) { spielAnzeigen(taste, umschalt, x, y); });
}

void SpielerUebersichtFenster::Load() {
    const QSizeF g = fenster_mittig_setzen(this, 0.7, 0.6);
    const double W = g.width(), H = g.height();
    setzeLageTwips(uebersichtRahmen, 0.01 * W, 0.01 * H, 0.95 * W, 0.83 * H);
    setzeLageTwips(schliessenKnopf, 0.85 * W, 0.85 * H, 0.11 * W, 0.06 * H);
    const double w = 0.95 * W, h = 0.83 * H;
    setzeLageTwips(spielerauswahlBeschriftung, 0.01 * w, 0.03 * h, 0.4 * w, 0.04 * h);
    // The player list shows six players at once, so that one of a full squad is found by
    // scrolling down, never across: where 0.12 of the frame is lower, it grows and the
    // calendar below it begins lower, ending where it was designed to end.
    const double zeile = (spielerListe->fontMetrics().height() + 2) * kTwipsProPixel;
    // With h = 6000 the designed height is 720; if six rows and the list's border need 1500, the
    // list runs from 480 to 1980. The calendar then starts one pixel below that and still ends at
    // 5940, because its height is computed as 0.99 h less its top.
    const double liste = std::max(0.12 * h, 6 * zeile + 2 * spielerListe->frameWidth() * kTwipsProPixel);
    setzeLageTwips(spielerListe, 0.01 * w, 0.08 * h, 0.4 * w, liste);
    spielerListe->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    spielerListe->setTextElideMode(Qt::ElideRight);
    const double kalenderOben = std::max(0.2 * h, 0.08 * h + liste + kTwipsProPixel);
    kalender->setzeLage(0.01 * w, kalenderOben, 0.95 * w, 0.99 * h - kalenderOben);
    kalender->setBackColor(palette().color(QPalette::Window));
    setzeLageTwips(spieleKnopf, 0.45 * w, 0.05 * h, 0.12 * w, 0.07 * h);
    setzeLageTwips(trainingKnopf, 0.58 * w, 0.05 * h, 0.12 * w, 0.07 * h);
    setzeLageTwips(jahrZurueckKnopf, 0.76 * w, 0.05 * h, 0.1 * w, 0.07 * h);
    setzeLageTwips(jahrVorKnopf, 0.86 * w, 0.05 * h, 0.1 * w, 0.07 * h);
    spieleKnopf->setVisible(false);
    trainingKnopf->setVisible(false);

    // A missing or damaged selection or squad file leaves the list empty and is named once.
    spielerListe->clear();
    QStringList fehler;
    QStringList namen;
    dateifehler_sammeln(fehler, [&] { namen = kader_namen_lesen(dateien::aktueller_kader_lesen()); });
    for (const QString& name : namen) spielerListe->addItem(name);
    if (!fehler.isEmpty()) hauptfenster().dateifehlerZeigen(fehler);
}

void SpielerUebersichtFenster::Activate() {
    // The clock's calendar year is taken whatever the month, so on 10 March 2025 the calendar
    // opens with July 2025. Each activation returns to that year and draws an empty calendar
    // without legend; marks come back when a player is chosen or the year is moved.
    anzeige_datum = Date::fromYmd(Clock::current().today().year(), 6, 30);
    uebersicht_kalender_zeichnen(*kalender, anzeige_datum.year(), false);
}

void SpielerUebersichtFenster::jahrVerschieben(int tage) {
    // A shift of 365 days drifts by one day for each 29 February it crosses: 30 June 2023 becomes
    // 29 June 2024. Starting in the middle of the year leaves months of room on both sides, so the
    // year, the only part used, still moves by exactly one.
    anzeige_datum = anzeige_datum.addDays(tage);
    uebersicht_kalender_zeichnen(*kalender, anzeige_datum.year(), false);
    // Must follow the change of anzeige_datum, since the year is read from there. It clears the
    // picture again and draws the new season with the legend and the player's marks.
    spielerZeigen();
}

void SpielerUebersichtFenster::jahrZurueck() { jahrVerschieben(-365); }
void SpielerUebersichtFenster::jahrVor() { jahrVerschieben(365); }

void SpielerUebersichtFenster::kalender_neuzeichnen() {
    uebersicht_kalender_zeichnen(*kalender, anzeige_datum.year(), true);
}

void SpielerUebersichtFenster::legende() { uebersicht_legende_zeichnen(*kalender); }

void SpielerUebersichtFenster::ereignis(const QString& /*eintragsart*/, const Date& datumK, int einsatz, int tore, int vorlagen, int ein,
                      int aus, int /*minuten*/, int karte) {
    // The kind of entry and the minutes do not affect the drawing. A day outside the shown season
    // leaves the picture as it is, which lets spielerZeigen hand over games of all years without
    // sorting them first.
    uebersicht_ereignis_zeichnen(*kalender, anzeige_datum.year(), datumK,
                                 Tagesmarke{einsatz, tore, vorlagen, ein, aus, karte});
}

void SpielerUebersichtFenster::spielerZeigen() {
    const Spieleruebersicht u = spieleruebersicht_lesen(spielerListe->text());
    QStringList fehler = u.dateifehler;
    // A failure to store the view's name joins the list of errors and does not keep the calendar
    // from being drawn.
    dateifehler_sammeln(fehler, [] { dateien::menue_schreiben(kAnsicht); });
    kalender_neuzeichnen();
    for (const UebersichtSpiel& s : u.spiele) {
        if (!s.datum) continue;  // a game without a dated fixture has no day
        const Tagesmarke w = Tagesmarke::aus_spiel(s.spieler);
        ereignis(QStringLiteral("Spiel"), *s.datum, w.einsatz, w.tore, w.vorlagen, w.ein, w.aus, 1, w.karte);
    }
    if (!fehler.isEmpty()) hauptfenster().dateifehlerZeigen(fehler);
}

void SpielerUebersichtFenster::spielAnzeigen(int /*knopf*/, int /*umschalt*/, double x, double y) {
    const QString spieler = spielerListe->text();
    const Spieleruebersicht u = spieleruebersicht_lesen(spieler);
    QStringList fehler = u.dateifehler;
    dateifehler_sammeln(fehler, [] { dateien::menue_schreiben(kAnsicht); });
    PictureBox& b = *kalender;
    const double W = b.breite(), H = b.hoehe();
    std::optional<QStringList> index;  // the grade index, read at the first hit
    // The loop does not stop at the first hit. Cells of games up to three days apart overlap
    // (three columns are about 0.0158 W, a cell 0.02 W), and a press in the shared part draws both
    // games, the later one in the list staying visible. A press that hits no cell leaves the panel
    // unchanged.
    for (const UebersichtSpiel& s : u.spiele) {
        if (!s.datum) continue;
        const auto zelle = uebersicht_tageszelle(anzeige_datum.year(), *s.datum, W, H);
        if (!zelle || !zelle->trifft(x, y)) continue;

        b.fontName = QStringLiteral("Tahoma");
        // The white box covers the whole panel below the calendar first, so that grade and comment
        // of a game shown before do not remain when this one has none.
        kasten_zeichnen(b, 0.02 * W, 0.82 * H, 0.98 * W, 0.98 * H, kWeiss);
        kasten_zeichnen(b, 0.02 * W, 0.82 * H, 0.22 * W, 0.86 * H, kBlau);
        farbtext_an(b, 0.03 * W, 0.821 * H, QStringLiteral("Ligaspiel: ") + s.datum->toString(), kWeiss, true);
        kasten_zeichnen(b, 0.02 * W, 0.86 * H, 0.98 * W, 0.90 * H, kWeiss);
        // The pairing is used without a test of its own; this relies on a game that has a date
        // also having its pairing.
        farbtext_an(b, 0.03 * W, 0.861 * H, paarung_ergebniszeile(*s.paarung), kSchwarz, true);

        if (!index) {
            // The empty list is set before the read. If the read fails, the index counts as read
            // and empty, so further hits of the same press neither try again nor report the error
            // twice.
            index.emplace();
            dateifehler_sammeln(fehler, [&] { *index = notenindex_lesen(); });
        }
        // Only games named in the index have their grade file opened; for others the panel ends
        // with date and result.
        if (!index->contains(QStringLiteral("Noten_") + s.schluessel)) continue;
        Notendatei noten;
        if (!dateifehler_sammeln(fehler, [&] { noten = notendatei_lesen(s.schluessel); })) continue;
        for (const Notenzeile& z : noten.zeilen) {
            // The name must match the list's text exactly. If a file names the player more than
            // once, the last entry is the one left visible, as each is drawn in the same place.
            if (z.spieler != spieler) continue;
            kasten_zeichnen(b, 0.02 * W, 0.90 * H, 0.98 * W, 0.94 * H, kNotenband);
            farbtext_an(b, 0.03 * W, 0.901 * H, QStringLiteral("Note: ") + notentext(z.note), kSchwarz, true);
            kasten_zeichnen(b, 0.02 * W, 0.94 * H, 0.98 * W, 0.98 * H, kSpieltag);
            farbtext_an(b, 0.03 * W, 0.941 * H, QStringLiteral("Leistung: ") + z.kommentar, kSchwarz, true);
        }
    }
    if (!fehler.isEmpty()) hauptfenster().dateifehlerZeigen(fehler);
}

}  // namespace pwk
