/*
 * Counts the recorded league games and draws the results into the main window's centre picture.
 * Four views share one frame, ligaspiele_einlesen: it writes the print key, reads squad and game
 * keys, passes the games to the view's counter, then clears the picture and draws the heading. A
 * view must therefore draw after the frame returns, and stop if it returns nothing. The season
 * mirror follows the same pattern by itself because it also needs the league's data. Both paths
 * store the squad size in the shared data, and the last function ties the views to the main
 * window's events.
 */
#include "match/team_statistics.h"

#include "core/dateien/fehler.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "core/liga/ligastatistik.h"
#include "league/league_common.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>
#include <array>

namespace pwk {

namespace {

const QString kMannschaft = QStringLiteral("Mannschaft");

PictureBox& mittelbild() { return *hauptfenster().hauptbild; }

// Clears first, so whatever was drawn before is replaced by the heading and the notice.
void keineDaten(const QString& titel) {
    mittelbild().clear();
    titelbalken_zeichnen(BalkenOrt::Hauptbild, kMannschaft, titel, 0.075);
    titelbalken2_zeichnen(BalkenOrt::Hauptbild, QStringLiteral("Info"), QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
}

// The clear wipes all earlier drawing, so a view's background has to come through vorher. That
// runs before the heading band, which therefore lies on top; an empty function is allowed and
// skipped.
void kopfbandZeichnen(const QString& titel, const std::function<void(PictureBox&, double, double)>& vorher) {
    PictureBox& b = mittelbild();
    b.clear();
    if (vorher) vorher(b, b.breite(), b.hoehe());
    titelbalken_zeichnen(BalkenOrt::Hauptbild, kMannschaft, titel, 0.075);
}

// Names the listed games that could not be read, once each, in the main window's box.
void dateifehlerMelden(const LigaspielBasis& basis) {
    if (!basis.dateifehler.isEmpty()) hauptfenster().dateifehlerZeigen(basis.dateifehler);
}

// A ratio of counts, two decimals half to even, in the printed form.
QString schnitt(int zaehler, int nenner) { return druckForm(rundeVerhaeltnis(100LL * zaehler, nenner) / 100.0); }

// --- Charts of the goal timing -----------------------------------------------------------------

struct Diagramm {
    QString titel;
    double a, b, c;  // title strip a..b, chart box b..c (fractions of H)
    QColor farbe;
};

void diagrammRahmen(PictureBox& bild, double W, double H, const Diagramm& d) {
    // The periods share the 0.8 W between the box's edges at 0.1 W and 0.9 W equally.
    const double p = 0.8 * W / kTorzeitPerioden;
    kasten_zeichnen(bild, 0.1 * W, d.b * H, 0.9 * W, d.c * H, RGB(190, 190, 190));
    kasten_zeichnen(bild, 0.1 * W, d.a * H, 0.9 * W, d.b * H, RGB(80, 80, 80));
    farbtext_an(bild, 0.11 * W, d.a * H, d.titel, kWeiss, true);
    for (int i = 1; i <= kTorzeitPerioden; ++i) {
        // The line stands at the right end of period i, so the last one falls on the box's own
        // edge. The label below names 15 minutes: i = 2 gives 16 to 30.
        bild.line(0.1 * W + i * p, d.b * H, 0.1 * W + i * p, d.c * H, kSchwarz);
        farbtext_an(bild, 0.1 * W + (i - 1) * p, d.b * H,
                    druckForm(15 * (i - 1) + 1) + QStringLiteral(".-") + druckForm(15 * i) + QStringLiteral("."),
                    RGB(80, 80, 80), false);
    }
    // The captions above used white and grey; the counts printed later by diagrammBalken set no
    // colour of their own.
    bild.foreColor = kSchwarz;
}

void diagrammBalken(PictureBox& bild, double W, double H, const Diagramm& d, const Periodenzaehler& z, double s) {
    const double p = 0.8 * W / kTorzeitPerioden;
    const double c = d.c * H;
    for (int i = 1; i <= kTorzeitPerioden; ++i) {
        const auto& t = z[static_cast<std::size_t>(i - 1)];
        // Measured from the period's left edge, the bar covers 0.15 to 0.55 of its width and the
        // count box 0.65 to 0.90, so they never touch. The bar grows upwards from the chart's
        // lower edge c, by s for each event.
        kasten_zeichnen(bild, 0.1 * W + (i - 0.85) * p, c - s * t.value_or(0), 0.1 * W + (i - 0.45) * p, c, d.farbe);
        kasten_zeichnen(bild, 0.1 * W + (i - 0.35) * p, c - 0.025 * H, 0.1 * W + (i - 0.1) * p, c, kWeiss);
        // A period without a value gets a bar of no height and an empty count box, whereas a
        // counted zero is printed.
        if (t) text_an(bild, 0.1 * W + (i - 0.35) * p, c - 0.025 * H, druckForm(*t));
    }
}

// --- Bar blocks of the finishing and assist views ----------------------------------------------

void obereStreifen(PictureBox& b, double W, double H) {
    // Both strips end above 0.20 H, where the first block's headings begin, and run past the right
    // edge of the picture so that no gap shows there.
    b.filledBox(0, 0.10 * H, 1.25 * W, 0.15 * H, RGB(170, 170, 170));
    kasten_zeichnen(b, 0, 0.16 * H, 1.25 * W, 0.19 * H, RGB(160, 160, 160));
}

// The three headings use the same left and right edges as the columns in blockZeilen; moving one
// means moving the other.
void blockKoepfe(PictureBox& b, double W, double H, double y, const QString& mitte) {
    kasten_zeichnen(b, 0.10 * W, y * H, 0.35 * W, (y + 0.03) * H, RGB(160, 160, 160));
    text_an(b, 0.11 * W, y * H, QStringLiteral("eigene Tore"));
    kasten_zeichnen(b, 0.40 * W, y * H, 0.65 * W, (y + 0.03) * H, RGB(80, 80, 80));
    farbtext_an(b, 0.41 * W, y * H, mitte, kWeiss, false);
    kasten_zeichnen(b, 0.70 * W, y * H, 0.95 * W, (y + 0.03) * H, RGB(160, 160, 160));
    text_an(b, 0.71 * W, y * H, QStringLiteral("Gegentore"));
}

// Rows of own goals and goals against under one scale; the counts stand tx from the
// count boxes' left edge (0.005 W in the finishing view, 0.01 W in the assist view).
template <std::size_t N>
void blockZeilen(PictureBox& b, double W, double H, double T, const std::array<QString, N>& beschriftung,
                 const std::array<int, N>& eigene, const std::array<int, N>& gegen, double tx) {
    int m = 0;
    for (std::size_t i = 0; i < N; ++i) m = std::max({m, eigene[i], gegen[i]});
    // The longest bar is 0.19 W and starts at 0.105 W, so it ends at 0.295 W, just short of the
    // count box at 0.30 W. With a highest count of 10, a count of 4 gives 0.076 W. Where all
    // counts are zero the scale is 0 and nothing is divided.
    const double s = m > 0 ? 0.19 * W / m : 0;
    // The row height follows the picture's width but the gap its height, so the space a block
    // takes depends on the picture's proportions.
    const double r = 0.035 * W;
    const double g = 0.01 * H;
    for (std::size_t k = 0; k < N; ++k) {
        const int i = static_cast<int>(k) + 1;
        // Row 1 starts one gap below T, and row 3 three gaps and two row heights below it.
        const double oben = T * H + i * g + (i - 1) * r;
        const double innenOben = oben + 0.1 * r;
        const double innenUnten = oben + 0.9 * r;
        kasten_zeichnen(b, 0.40 * W, oben, 0.65 * W, oben + r, RGB(150, 150, 150));
        text_an(b, 0.41 * W, oben, beschriftung[k]);
        kasten_zeichnen(b, 0.10 * W, oben, 0.35 * W, oben + r, kWeiss);
        b.filledBox(0.105 * W, innenOben, 0.105 * W + s * eigene[k], innenUnten, RGB(0, 255, 0));
        kasten_zeichnen(b, 0.30 * W, innenOben, 0.34 * W, innenUnten, RGB(210, 210, 210));
        text_an(b, (0.30 + tx) * W, innenOben, druckForm(eigene[k]));
        kasten_zeichnen(b, 0.70 * W, oben, 0.95 * W, oben + r, kWeiss);
        // Same layout as the left side: from 0.705 W the longest bar ends at 0.895 W, before its
        // count box at 0.90 W.
        b.filledBox(0.705 * W, innenOben, 0.705 * W + s * gegen[k], innenUnten, kRot);
        kasten_zeichnen(b, 0.90 * W, innenOben, 0.94 * W, innenUnten, RGB(210, 210, 210));
        text_an(b, (0.90 + tx) * W, innenOben, druckForm(gegen[k]));
    }
}

}  // namespace

// --- Frame -------------------------------------------------------------------------------------

std::optional<LigaspielBasis> ligaspiele_einlesen(
    const StatistikRahmen& rahmen, const std::function<void(const QString& schluessel, const Spieldatei&)>& schritt) {
    // Written before anything is read, so the key names this view even when the read fails or
    // there is no game.
    if (rahmen.druckschluessel) dateien::druck_schluessel_schreiben(*rahmen.druckschluessel);
    LigaspielBasis basis;
    try {
        basis = ligaspiel_basis_lesen();
    } catch (const PwkFehler&) {
        // The picture must not keep the previous view's drawing under a failed read. The fault is
        // then passed on, which also keeps the calling view from drawing.
        keineDaten(rahmen.titel_ohne_daten);
        throw;
    }
    // Set before the test for games, so the shared squad size is also current when the view ends
    // without data.
    datenbestand().kader_daten.kader_anzahl = static_cast<int>(basis.spieler.size());
    // Only views that ask for it stop here. The scorer list does not, and appears without any
    // game.
    if (rahmen.keine_daten_ohne_spiele && basis.schluessel.isEmpty()) {
        keineDaten(rahmen.titel_ohne_daten);
        return std::nullopt;
    }
    // Runs once the squad is known and before the first game is counted, so a counter that needs
    // the players can be created here.
    if (rahmen.vor_den_spielen) rahmen.vor_den_spielen(basis);
    ligaspiele_zaehlen(basis, schritt);
    // Must run before the heading is drawn, because this hook may change the picture's height, on
    // which the band's place depends.
    if (rahmen.nach_den_spielen) rahmen.nach_den_spielen();
    kopfbandZeichnen(rahmen.titel, rahmen.vor_dem_band);
    // Handed back because the view still needs the game keys and, after its drawing, the list of
    // unreadable games.
    return basis;
}

void torzeiten_diagramme_zeichnen(PictureBox& b, double W, double H, const Torzeiten& t, double versatz) {
    // A chart takes 0.03 H for its title and 0.10 H for its box. Started at 0.22, the box runs
    // from 0.25 to 0.35, and the next chart follows at 0.37. versatz moves all three by the same
    // fraction of the height.
    auto d = [versatz](const QString& titel, double a, const QColor& farbe) {
        return Diagramm{titel, a + versatz, a + 0.03 + versatz, a + 0.13 + versatz, farbe};
    };
    const Diagramm tore = d(QStringLiteral("Wann fielen die selbstgeschossenen Tore?"), 0.22, RGB(0, 255, 0));
    const Diagramm gegen = d(QStringLiteral("Wann fielen die Gegentore?"), 0.37, kRot);
    const Diagramm wechsel = d(QStringLiteral("Wann wurde gewechselt?"), 0.52, kBlau);
    diagrammRahmen(b, W, H, tore);
    diagrammRahmen(b, W, H, gegen);
    // The longest bar is 0.085 W long, but ends under the periods' labels at the chart's
    // top, so that no bar covers a label; every bar keeps its share of the longest.
    const double laengste = std::max(0.0, std::min(0.085 * W, (tore.c - tore.b) * H - b.textHeight()));
    // Goals for and against share one scale, so bars of equal length in the two charts mean equal
    // counts.
    const int m1 = std::max(Torzeiten::hoechster(t.tore), Torzeiten::hoechster(t.gegentore));
    const double s1 = m1 > 0 ? laengste / m1 : 0;
    diagrammBalken(b, W, H, tore, t.tore, s1);
    diagrammBalken(b, W, H, gegen, t.gegentore, s1);
    diagrammRahmen(b, W, H, wechsel);
    // Includes m1, so substitutions are never drawn at a larger scale than goals. With at most 8
    // goals and 16 substitutions in a period, a substitution is half as high as a goal; with at
    // most 5 substitutions both scales are equal.
    const int m2 = std::max(m1, Torzeiten::hoechster(t.wechsel));
    const double s2 = m2 > 0 ? laengste / m2 : 0;
    diagrammBalken(b, W, H, wechsel, t.wechsel, s2);
}

// --- Goal timing -----------------------------------------------------------------------------

void wann_fielen_tore_anzeigen() {
    const QString titel = QStringLiteral("Wann fielen die Tore?");
    Torzeiten t;
    // With true here the frame returns nothing when no game is listed, which keeps the averages
    // below from dividing by zero.
    const auto basis = ligaspiele_einlesen({druck::wanntore, titel, titel, true, {}, {}},
                                           [&](const QString&, const Spieldatei& s) { t.spiel(s); });
    if (!basis) return;
    PictureBox& b = mittelbild();
    const double W = b.breite();
    const double H = b.hoehe();
    torzeiten_diagramme_zeichnen(b, W, H, t, 0);
    const int n = static_cast<int>(basis->schluessel.size());
    struct Summe {
        QString text;
        int anzahl;
        double y;
    };
    const Summe summen[] = {
        {QStringLiteral("Anzahl der Tore (Gesamt): "), Torzeiten::summe(t.tore), 0.70},
        {QStringLiteral("Anzahl der Gegentore (Gesamt): "), Torzeiten::summe(t.gegentore), 0.80},
        {QStringLiteral("Anzahl der Auswechslungen (Gesamt): "), Torzeiten::summe(t.wechsel), 0.90},
    };
    // The charts leave colour and weight as their last text needed them, so both are set anew for
    // the totals.
    b.foreColor = kSchwarz;
    b.fontBold = false;
    for (const Summe& s : summen) {
        text_an(b, 0.1 * W, s.y * H, s.text);
        text_an(b, 0.5 * W, s.y * H, druckForm(s.anzahl));
        text_an(b, 0.15 * W, (s.y + 0.02) * H, QStringLiteral("Schnitt: bei Spielen x ") + druckForm(n));
        // Seven goals in four games give 1.75. One goal in eight games is 12.5 hundredths, which
        // rounds to the even 12 and prints as 0.12.
        text_an(b, 0.5 * W, (s.y + 0.02) * H, schnitt(s.anzahl, n));
    }
    dateifehlerMelden(*basis);
}

// --- Scorer list -----------------------------------------------------------------------------

void torjaeger_liste() {
    // Optional because the counter is built from the squad's names, which are known only once the
    // frame has read them.
    std::optional<Torjaeger> liste;
    StatistikRahmen r{druck::Torjager, QStringLiteral("Torjäger"), QStringLiteral("Torjäger"), false, {}, {}};
    // The list starts at a quarter of the picture's height; the players and the totals row
    // below it take rows whose boxes (0.7 of the pitch) hold a line of the list's 8 pt.
    constexpr double kListenAnfang = 0.25;
    // This share must match the lambdas oben and unten below, whose boxes run from 0.15 to 0.85 of
    // a row.
    constexpr double kKastenAnteil = 0.7;
    r.vor_den_spielen = [&](const LigaspielBasis& b) { liste.emplace(b.spieler); };
    // Runs after the last game, when the number of scorers, and with it the height needed, is
    // final.
    r.nach_den_spielen = [&] {
        liste->ordnen();
        // Where the rows at that pitch do not fit the centre picture's place, the picture
        // grows so that they do, and the place scrolls.
        HauptFenster& f = hauptfenster();
        PictureBox& b = mittelbild();
        // The line height depends on the current font size, so it is measured at 8 pt and the
        // picture's own size is put back.
        const double groesse = b.fontSize;
        b.fontSize = 8;
        const double pitch = b.textHeight() / kKastenAnteil;
        b.fontSize = groesse;
        // One row is added for the totals and half a row as margin. The division accounts for the
        // quarter above the list: 28 scorers at a pitch of 150 need 29.5 x 150 = 4425, so the
        // picture must be 5900 high.
        const double noetig = (liste->schuetzen() + 1.5) * pitch / (1 - kListenAnfang);
        // The place's own height is the lower limit, so a short list still fills it.
        f.hauptbildHoehe(std::max(noetig, f.hauptbildPlatz().height()));
    };
    const auto basis = ligaspiele_einlesen(r, [&](const QString& k, const Spieldatei& s) { liste->spiel(k, s); });
    if (!basis || !liste) return;

    PictureBox& b = mittelbild();
    // Read only now, since the hook above may have given the picture another height.
    const double W = b.breite();
    const double H = b.hoehe();
    const int schuetzen = liste->schuetzen();
    // The wished pitch is 0.06 H for up to ten scorers, so a short list is not stretched; 30
    // scorers would get 0.02 H each. The row count passed on includes the totals row.
    const double rh = listen_zeilenabstand(b, 0.6 * H / std::max(schuetzen, 10), schuetzen + 1, kListenAnfang * H,
                                           bild_unten(b), kKastenAnteil);
    auto oben = [&](int k) { return 0.25 * H + (k - 0.85) * rh; };
    auto unten = [&](int k) { return 0.25 * H + (k - 0.15) * rh; };
    auto x = [&](int c) { return 0.37 * W + (c - 1) * 0.072 * W; };
    // Shades the pairs Heim and Ausw, and rechts and links, to set them off from their neighbours.
    auto schattiert = [](int c) { return c == 2 || c == 3 || c == 6 || c == 7; };
    const QColor grau = RGB(230, 230, 230);
    // One index picks the heading, a player's value and the column sum, so this order must stay
    // that of werte and summen.
    static const std::array<QString, kTorjaegerSpalten> kSpalten = {
        QStringLiteral("ALLE"), QStringLiteral("Heim"),   QStringLiteral("Ausw"), QStringLiteral("HZ-1"),
        QStringLiteral("HZ-2"), QStringLiteral("rechts"), QStringLiteral("links"), QStringLiteral("Kopf"),
        QStringLiteral("Elfm.")};

    // The headings stand in two staggered rows, each as high as the step between them, so
    // neither covers the other.
    const double kopf = 0.025 * H;
    for (int c = 1; c <= kTorjaegerSpalten; ++c) {
        // A heading is 0.09 W wide but the columns are only 0.072 W apart, so neighbours in one
        // row would overlap. Odd columns go to the upper row, even ones to the lower.
        const double hoch = (c % 2 == 1 ? 1 : 0) * kopf;
        const double o = 0.25 * H - kopf - hoch;
        kasten_zeichnen(b, x(c), o, x(c) + 0.09 * W, 0.25 * H - hoch, schattiert(c) ? grau : kWeiss);
        zellentext_an(b, x(c) + 0.01 * W, o, x(c) + 0.09 * W, 0.25 * H - hoch, kSpalten[static_cast<std::size_t>(c - 1)],
                      kSchwarz, true);
    }
    // Takes the first schuetzen() rows in the order ordnen left them.
    for (int k = 1; k <= schuetzen; ++k) {
        const TorjaegerZeile& z = liste->zeilen()[static_cast<std::size_t>(k - 1)];
        kasten_zeichnen(b, 0.08 * W, oben(k), 0.14 * W, unten(k), kBlau);
        zellentext_an(b, 0.09 * W, oben(k), 0.14 * W, unten(k), druckForm(k), kWeiss, true);
        kasten_zeichnen(b, 0.15 * W, oben(k), 0.36 * W, unten(k), kWeiss);
        zellentext_an(b, 0.16 * W, oben(k), 0.36 * W, unten(k), z.name, kSchwarz, false);
        for (int c = 1; c <= kTorjaegerSpalten; ++c) {
            kasten_zeichnen(b, x(c) + 0.01 * W, oben(k), x(c) + 0.06 * W, unten(k), schattiert(c) ? grau : kWeiss);
            zellentext_an(b, x(c) + 0.02 * W, oben(k), x(c) + 0.06 * W, unten(k),
                          druckForm(z.werte[static_cast<std::size_t>(c - 1)]), kSchwarz, false);
        }
    }
    // The totals follow directly below the last scorer; with no scorer they take row 1.
    const int k = schuetzen + 1;
    const auto summen = liste->summen();
    for (int c = 1; c <= kTorjaegerSpalten; ++c) {
        kasten_zeichnen(b, x(c) + 0.01 * W, oben(k), x(c) + 0.06 * W, unten(k), kBlau);
        // With no player in the squad nothing is summed, and the boxes stay without a number.
        if (!liste->zeilen().empty())
            zellentext_an(b, x(c) + 0.02 * W, oben(k), x(c) + 0.06 * W, unten(k),
                          druckForm(summen[static_cast<std::size_t>(c - 1)]), kWeiss, true);
    }
    dateifehlerMelden(*basis);
}

// --- How the goals fell, which passes led to them ------------------------------------------------

void wie_fielen_tore_anzeigen() {
    const QString titel = QStringLiteral("Wie fielen die Tore?");
    Abschluss a;
    // The strips go in as the function run before the heading band. Drawn ahead of the frame they
    // would be wiped by its clear.
    StatistikRahmen r{druck::wiefielen, titel, titel, true, obereStreifen, {}};
    const auto basis = ligaspiele_einlesen(r, [&](const QString&, const Spieldatei& s) { a.spiel(s); });
    if (!basis) return;
    PictureBox& b = mittelbild();
    const double W = b.breite();
    const double H = b.hoehe();
    blockKoepfe(b, W, H, 0.20, abschluss_kopf());
    blockZeilen(b, W, H, 0.24, abschluss_beschriftungen(), a.art_tore, a.art_gegentore, 0.005);
    blockKoepfe(b, W, H, 0.56, QStringLiteral("Entfernung Abschluss"));
    // Each call finds its own highest count, so bar lengths compare within a block but not between
    // the two blocks.
    blockZeilen(b, W, H, 0.60, abschluss_entfernungen(), a.entfernung_tore, a.entfernung_gegentore, 0.005);
    dateifehlerMelden(*basis);
}

void vorlagen_anzeigen() {
    Vorlagen v;
    // Here the heading of the finished view and that of the picture without data differ, unlike in
    // the other views.
    StatistikRahmen r{druck::wasvorlagen, QStringLiteral("Vorlagenstatistik"),
                      QStringLiteral("Was für Vorlagen führen zu den Toren?"), true, obereStreifen, {}};
    const auto basis = ligaspiele_einlesen(r, [&](const QString&, const Spieldatei& s) { v.spiel(s); });
    if (!basis) return;
    PictureBox& b = mittelbild();
    const double W = b.breite();
    const double H = b.hoehe();
    blockKoepfe(b, W, H, 0.20, vorlagen_kopf());
    blockZeilen(b, W, H, 0.24, vorlagen_beschriftungen(), v.tore, v.gegentore, 0.01);
    dateifehlerMelden(*basis);
}

// --- Season mirror -----------------------------------------------------------------------------

namespace {

// Does not use ligaspiele_einlesen, because the mirror is computed from the games together with
// the league. It keeps the same habits: print key first, no-data picture on a fault, then the
// fault passed on.
void saisonspiegelZeichnen(bool meldungen) {
    const QString titel = QStringLiteral("Saisonspiegel");
    dateien::druck_schluessel_schreiben(druck::Saisonspiegel);
    LigaspielBasis basis;
    Liga liga;
    try {
        basis = ligaspiel_basis_lesen(false);
        liga = liga_lesen(basis.liga);
    } catch (const PwkFehler&) {
        keineDaten(titel);
        throw;
    }
    Datenbestand& ds = datenbestand();
    const int n = static_cast<int>(basis.spieler.size());
    ds.kader_daten.kader_anzahl = n;
    mittelbild().clear();
    // An empty squad ends quietly with the no-data picture and no fault. It also must not get
    // further, as the row height below divides by n.
    if (n < 1) {
        keineDaten(titel);
        return;
    }
    Saisonspiegel spiegel;
    try {
        // The game keys are fetched only here, after the squad test, and must be in basis before
        // the mirror is computed from it.
        basis.schluessel = ligaspiel_schluessel(basis.liga);
        spiegel = saisonspiegel_berechnen(basis, liga);
    } catch (const PwkFehler&) {
        keineDaten(titel);
        throw;
    }
    // Stored only after the calculation has succeeded, so a fault leaves the shared league values
    // untouched.
    ds.liga_kopf.liga_teamanzahl = Item::number(spiegel.teams);
    ds.liga_kopf.liga_spieltage = spieltage_anzahl(spiegel.teams);
    kopfbandZeichnen(titel, {});

    PictureBox& b = mittelbild();
    const double W = b.breite();
    const double H = b.hoehe();
    const int spalten = spiegel.spieltage;
    // With 34 match days a column is about 0.022 W wide. Without match days the width is 0 and the
    // column loops do not run.
    const double c = spalten > 0 ? 0.75 * W / spalten : 0;
    // Every player keeps his row: the rows take no more than the picture's height below them.
    const double h = listen_zeilenabstand(b, 0.85 * H / n, n, 0.25 * H, bild_unten(b), 0.84);

    // The names, the goal counts and the match days above them in one size, the one the
    // longest of them needs in its cell, so that no column or row jumps between sizes.
    const auto tagLinks = [&](int d) { return 0.255 * W + (d - 0.95) * c + 0.004 * W - (d < 10 ? 0 : 0.003 * W); };
    // The right end lies 0.05 of a column past the day's own end, matching the day boxes drawn
    // below. On the left, numbers from 10 on start 0.003 W earlier to make room for the second
    // digit.
    const auto tagRechts = [&](int d) { return 0.255 * W + (d + 0.05) * c; };
    Koerpergroesse koerper;
    // The cell sizes entered here must be those used for drawing: 0.18 W is the name's space from
    // 0.07 W to 0.25 W, and 0.84 h the height of a row's box.
    for (int p = 1; p <= n; ++p) koerper.dazu(0.18 * W, 0.84 * h, basis.spieler[p - 1]);
    for (int d = 1; d <= spalten; ++d) {
        koerper.dazu(tagRechts(d) - tagLinks(d), 0.02 * H, druckForm(d));
        for (const SpiegelZelle& z : spiegel.tage[static_cast<std::size_t>(d - 1)])
            if (z.tore > 0) koerper.dazu(0.8 * c, 0.74 * h, druckForm(z.tore));
    }
    const double groesse = koerper.groesse(b);

    kasten_zeichnen(b, 0, 0.16 * H, 1.25 * W, 0.19 * H, RGB(180, 180, 180));
    kasten_zeichnen(b, 0, 0.22 * H, 1.25 * W, 0.24 * H, RGB(180, 180, 180));
    // The row's label in the size of the match days beside it, inside its band.
    b.fontSize = groesse;
    zellentext_an(b, 0.15 * W, 0.22 * H, tagLinks(1), 0.24 * H, QStringLiteral("Spieltag"), kSchwarz, true,
                  Zellenlage::AnfangInnen);
    b.fontSize = 8;
    for (int d = 1; d <= spalten; ++d) {
        // A day's box is a full column wide, from 0.05 to 1.05 of it, so the boxes join into one
        // band. The players' cells below stop at 0.95 and leave a narrow gap.
        const double x = 0.255 * W + (d - 0.95) * c;
        const double rechts = 0.255 * W + (d + 0.05) * c;
        kasten_zeichnen(b, x, 0.22 * H, rechts, 0.24 * H, RGB(240, 240, 240));
        b.fontSize = groesse;
        // By the font's line, so all day numbers share one baseline (a "6" reaches higher
        // than a "5").
        zellentext_an(b, tagLinks(d), 0.22 * H, tagRechts(d), 0.24 * H, druckForm(d), kSchwarz, false,
                      Zellenlage::AnfangInnen);
        b.fontSize = 8;
    }
    for (int p = 1; p <= n; ++p) {
        const double oben = 0.25 * H + (p - 0.92) * h;
        const double unten = 0.25 * H + (p - 0.08) * h;
        kasten_zeichnen(b, 0.02 * W, oben, 0.25 * W, unten, RGB(240, 240, 240));
        b.fontSize = groesse;
        zellentext_an(b, 0.07 * W, oben, 0.25 * W, unten, basis.spieler[p - 1], kSchwarz, false);
        b.fontSize = 8;
        // Alternating greys help the eye follow a player across the match days.
        const QColor zelle = p % 2 == 1 ? RGB(240, 240, 240) : RGB(210, 210, 210);
        for (int d = 1; d <= spalten; ++d)
            kasten_zeichnen(b, 0.255 * W + (d - 0.95) * c, oben, 0.255 * W + (d - 0.05) * c, unten, zelle,
                            RGB(80, 80, 80));
    }
    // Indexed by the value of SpiegelZustand, so the order must follow that enumeration. The first
    // entry is an empty colour, and the loop draws no box for Keiner.
    static const std::array<QColor, 4> kZustand = {QColor(), RGB(0, 255, 0), kRot, RGB(255, 255, 0)};
    for (int d = 1; d <= spalten; ++d) {
        const auto& tag = spiegel.tage[static_cast<std::size_t>(d - 1)];
        for (int p = 1; p <= n; ++p) {
            const SpiegelZelle& z = tag[static_cast<std::size_t>(p - 1)];
            // The coloured box starts 0.15 of a column in, the grey cell under it 0.05, so a grey
            // edge stays visible on the left.
            const double x = 0.2555 * W + (d - 0.85) * c;
            const double y = 0.252 * H + (p - 0.82) * h;
            if (z.zustand != SpiegelZustand::Keiner)
                kasten_zeichnen(b, x, y, 0.2555 * W + (d - 0.05) * c, 0.252 * H + (p - 0.08) * h,
                                kZustand[static_cast<std::size_t>(z.zustand)]);
            // Tested apart from the state, so goals are shown even in a cell that got no colour.
            if (z.tore > 0) {
                b.fontSize = groesse;
                zellentext_an(b, x, y, 0.2555 * W + (d - 0.05) * c, 0.252 * H + (p - 0.08) * h, druckForm(z.tore),
                              kSchwarz, false);
            }
        }
    }
    b.fontSize = 8;
    // The legend has its own fixed step and does not use the row height h, so it stays put for any
    // squad size. It comes out at about 0.167 H to 0.187 H, inside the grey band from 0.16 H to
    // 0.19 H.
    const double k = 0.85 * H / 35;
    const double y1 = 0.252 * H + (-3.6 + 0.08) * k;
    const double y2 = 0.252 * H + (-2.6 - 0.08) * k;
    struct Legende {
        double x;
        QColor farbe;
        QString text;
    };
    // These colours repeat those of kZustand and have to be changed together with them.
    const Legende legende[] = {{0.10, RGB(0, 255, 0), QStringLiteral("durchgespielt")},
                               {0.40, kRot, QStringLiteral("ausgewechselt")},
                               {0.70, RGB(255, 255, 0), QStringLiteral("eingwechselt")}};
    for (const Legende& l : legende) {
        b.fontBold = true;
        kasten_zeichnen(b, l.x * W, y1, (l.x + 0.03) * W, y2, l.farbe);
        text_an(b, (l.x + 0.04) * W, y1, l.text);
    }
    if (meldungen) dateifehlerMelden(basis);
}

}  // namespace

void saisonspiegel_anzeigen(bool meldungen) {
    // With messages wanted, a fault passes through to the caller, after the no-data picture has
    // been drawn.
    if (meldungen) {
        saisonspiegelZeichnen(true);
        return;
    }
    // The web page generator saves the picture as soon as this returns: a fault leaves the
    // no-data band there and shows no message box.
    try {
        saisonspiegelZeichnen(false);
    } catch (const PwkFehler&) {
    }
}

void saisonspiegel2() { saisonspiegel_anzeigen(false); }

// Raises the event and draws nothing itself, so the result depends on the handler attached to it.
void internet_noten() { hauptfenster().ereignisAusloesen(Hauptereignis::Spielernoten); }

// --- Menu entries ------------------------------------------------------------------------------

void mannschaftsstatistik_registrieren() {
    hauptfenster_ereignis_setzen(Hauptereignis::Torzeiten, wann_fielen_tore_anzeigen);
    hauptfenster_ereignis_setzen(Hauptereignis::Torarten, wie_fielen_tore_anzeigen);
    hauptfenster_ereignis_setzen(Hauptereignis::Torvorlagen, vorlagen_anzeigen);
    hauptfenster_ereignis_setzen(Hauptereignis::Torschuetzenliste, torjaeger_liste);
    // Wrapped because the view takes an argument; chosen from the menu, it reports its faults and
    // unreadable games.
    hauptfenster_ereignis_setzen(Hauptereignis::Saisonspiegel, [] { saisonspiegel_anzeigen(true); });
    // "Spielerpass" is an entry without a function: choosing it changes nothing.
    hauptfenster_ereignis_setzen(Hauptereignis::Spielerpass, [] {});
    // The team statistics, goal overview and player overview windows are opened by name;
    // while one is not registered its entry does nothing.
    const std::pair<Hauptereignis, const char*> fenster[] = {{Hauptereignis::Mannschaftsstatistik,
                                                              "MannschaftsstatistikFenster"},
                                                              {Hauptereignis::Toruebersicht, "TorUebersichtFenster"},
                                                              {Hauptereignis::Spieleruebersicht,
                                                               "SpielerUebersichtFenster"}};
    for (const auto& [ereignis, name] : fenster) {
        // The name is copied into the handler, which runs long after this loop has ended. Whether
        // the window is registered is asked at the click, so windows may be registered after this
        // function has run.
        hauptfenster_ereignis_setzen(ereignis, [n = QString::fromLatin1(name)] {
            if (Forms::isRegistered(n)) Forms::show(n);
        });
    }
}

}  // namespace pwk
