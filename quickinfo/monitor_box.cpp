/*
 * Cycles through ten numbered figures in the main window's monitor picture. A press flips the
 * timer, and each tick advances the shared number gMonitorNummer, clears the picture, draws the
 * heading and position strip, then picks by number the routine that fills the rest. The drawing
 * routines share the picture's foreColor, so each sets its colour before printing and leaves black
 * behind. The star is drawn by one routine that also serves other pictures.
 */
#include "quickinfo/monitor_box.h"

#include "core/dateien/date.h"
#include "core/dateien/numbers.h"
#include "core/saison/kurzinfo.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "quickinfo/quickinfo_drawing.h"

#include <array>
#include <vector>

namespace pwk {

namespace {

// Figure shown last, 0 to 10, where 0 means none yet. Switching the box off leaves it alone, so
// switching on again continues with the following figure.
int gMonitorNummer = 0;

// Result row k (1 to 3): the name, the blue value box over it, the value in white.
void ergebniszeile(PictureBox& b, double W, double H, int k, const QString& name, const QString& wert) {
    // The heading takes the top quarter; below it each row is 0.2 H high with a 0.01 H gap before
    // it. Row 1 runs from 0.26 H to 0.46 H, row 2 from 0.47 H to 0.67 H. The value box is drawn
    // even when both texts are empty, which is how callers show a vacant row.
    const double y1 = (0.25 + (k - 1) * 0.2 + k * 0.01) * H;
    const double y2 = (0.25 + k * 0.2 + k * 0.01) * H;
    b.foreColor = kSchwarz;
    if (!name.isEmpty()) drucken_an(b, 0.02 * W, y1 + 0.01 * H, name);
    kasten_zeichnen(b, 0.6 * W, y1, 0.9 * W, y2, kBlau);
    b.foreColor = kWeiss;
    if (!wert.isEmpty()) drucken_an(b, 0.61 * W, y1 + 0.001 * H, wert);
    b.foreColor = kSchwarz;
}

void letzte_ereignisse_zeichnen(PictureBox& b, double W, double H, const MonitorDaten& d, int figur) {
    const auto liste = letzte_ereignisse(d, figur);
    // All three rows are drawn whatever the list's length; a missing entry gives an empty name and
    // value, so its blue box remains.
    for (int k = 1; k <= 3; ++k) {
        const std::size_t i = static_cast<std::size_t>(k - 1);
        if (i < liste.size())
            ergebniszeile(b, W, H, k, liste[i].first, liste[i].second.toString());
        else
            ergebniszeile(b, W, H, k, QString(), QString());
    }
}

void beste_noten_zeichnen(PictureBox& b, double W, double H, const MonitorDaten& d) {
    const auto zeilen = beste_noten(d);
    // Unlike the other row figures, this one draws no box for a missing entry. The limit of 3
    // matters because a fourth row would reach 1.09 H, below the picture.
    for (std::size_t i = 0; i < zeilen.size() && i < 3; ++i)
        ergebniszeile(b, W, H, static_cast<int>(i) + 1, zeilen[i].name, zeilen[i].wert);
}

void naechste_geburtstage_zeichnen(PictureBox& b, double W, double H, const MonitorDaten& d) {
    const auto zeilen = naechste_geburtstage(d, heute());
    for (std::size_t i = 0; i < 3; ++i) {
        if (i < zeilen.size())
            ergebniszeile(b, W, H, static_cast<int>(i) + 1, zeilen[i].name, zeilen[i].wert);
        else
            ergebniszeile(b, W, H, static_cast<int>(i) + 1, QString(), QString());
    }
}

void saisontendenz_zeichnen(PictureBox& b, const MonitorDaten& d) {
    HauptFenster& f = hauptfenster();
    const double W = b.breite();
    const double H = b.hoehe();
    // Read from the team list at every drawing, so a changed selection shows at this figure's next
    // turn. Without a selection the hint and the empty grid appear, but no stars.
    const QString team = f.mannschaftsListe->text();
    kasten_zeichnen(b, 0.02 * W, 0.3 * H, 0.9 * W, 0.5 * H, kBlau);
    b.foreColor = kWeiss;
    drucken_an(b, 0.03 * W, 0.299 * H, team.isEmpty() ? QStringLiteral("[Kein Team ausgewählt]") : team);
    b.foreColor = kSchwarz;
    for (int c = 1; c <= 10; ++c) {
        const double x1 = (0.1 + 0.08 * (c - 1)) * W;
        const double x2 = (0.1 + 0.08 * c) * W;
        b.box(x1, 0.5 * H, x2, 0.9 * H, kWeiss);
        b.filledBox(x1, 0.5 * H, x2, 0.9 * H, c % 2 ? RGB(180, 180, 180) : RGB(210, 210, 210));
    }
    b.box(0.02 * W, 0.5 * H, 0.9 * W, 0.9 * H, kSchwarz);
    kasten_zeichnen(b, 0.02 * W, 0.5 * H, 0.1 * W, 0.7 * H, RGB(120, 120, 120));
    b.foreColor = kWeiss;
    drucken_an(b, 0.03 * W, 0.499 * H, QStringLiteral("H"));
    b.foreColor = kSchwarz;
    kasten_zeichnen(b, 0.02 * W, 0.7 * H, 0.1 * W, 0.9 * H, RGB(100, 100, 100));
    // Start value for the star loop below, which changes this main window colour only for results
    // 1 to 3. An entry with another result takes the colour left by the star before it, or this
    // grey if it is the first.
    f.zeichenFarbe = RGB(100, 100, 100);
    b.foreColor = kWeiss;
    drucken_an(b, 0.03 * W, 0.699 * H, QStringLiteral("A"));
    b.foreColor = kSchwarz;

    // The team's latest games of the overall table, the latest at the right.
    if (team.isEmpty()) return;
    const auto liste = tendenzliste(d.liga, team);
    const int n = static_cast<int>(liste.size());
    for (int k = 1; k <= n; ++k) {
        const TendenzEintrag& e = liste[static_cast<std::size_t>(k - 1)];
        if (e.ergebnis == 1) f.zeichenFarbe = RGB(0, 255, 0);
        if (e.ergebnis == 2) f.zeichenFarbe = RGB(255, 255, 0);
        if (e.ergebnis == 3) f.zeichenFarbe = kRot;
        // Entry 1 gets the largest x, so the list must arrive latest first. With five entries the
        // first stands at 0.14 + 0.09 * 4 = 0.5 W and the fifth at 0.14 W. Away games use the
        // lower row "A", the others the upper row "H".
        stern_zeichnen(b, (0.14 + 0.09 * (n - k)) * W, (e.auswaerts ? 0.78 : 0.64) * H, f.zeichenFarbe, e.text, 0.6);
    }
}

}  // namespace

int monitor_nummer() { return gMonitorNummer; }

void monitor_zuruecksetzen() { gMonitorNummer = 0; }

// A number outside 0 to 10 becomes 0, so the next tick starts at figure 1. After 10 the tick wraps
// to 1 as well.
void monitor_nummer_setzen(int nummer) { gMonitorNummer = nummer >= 0 && nummer <= 10 ? nummer : 0; }

// The order must match the case numbers in monitor_weiterschalten. Numbers outside 1 to 10 give an
// empty text.
QString monitor_titel(int nummer) {
    static const std::array<QString, 10> titel = {
        QStringLiteral("Die letzte Gelbe Karte:"),    QStringLiteral("Beste Durchschnittsnote:"),
        QStringLiteral("nächster Geburtstag:"),        QStringLiteral("Letztes Tor:"),
        QStringLiteral("Die meisten Tore in einem Spiel:"), QStringLiteral("Die meisten Einsatzminuten:"),
        QStringLiteral("Die letzte Rote Karte:"),      QStringLiteral("Beste Trainingsbeteiligung:"),
        QStringLiteral("Saisontendenz:"),              QStringLiteral("meist genutzte Taktik:")};
    return nummer >= 1 && nummer <= 10 ? titel[static_cast<std::size_t>(nummer - 1)] : QString();
}

void stern_zeichnen(PictureBox& b, double xxx, double yyy, const QColor& farbe, const QString& text, double groesse,
                    double schrift) {
    const double a = 150 * groesse;
    const double bb = 100 * groesse;
    const double vorher = b.fontSize;
    // Two triangles of horizontal lines, each line two twips shorter than the one before. The
    // first narrows upwards from yyy, the second downwards from yyy - bb. At groesse 1.2, a is 180
    // and bb 120, so the star spans yyy - 180 to yyy + 60 and its middle lies above yyy.
    for (int i = 1; i <= a; ++i) b.line(xxx - a + i, yyy - i, xxx + a - i, yyy - i, farbe);
    for (int i = 1; i <= a; ++i) b.line(xxx - a + i, yyy - bb + i, xxx + a - i, yyy - bb + i, farbe);
    if (schrift > 0) b.fontSize = schrift;
    b.currentX = xxx - a / 2;
    b.currentY = yyy - 1.25 * bb;
    b.print(text, false);
    b.fontSize = vorher;
}

void stern_monitor(double xxx, double yyy, const QColor& farbe, const QString& text, double groesse) {
    stern_zeichnen(*hauptfenster().monitorBild, xxx, yyy, farbe, text, groesse);
}

void stern(double xxx, double yyy, const QColor& farbe, const QString& text, double groesse, double schrift) {
    stern_zeichnen(*hauptfenster().hauptbild, xxx, yyy, farbe, text, groesse, schrift);
}

void monitor_umschalten() {
    HauptFenster& f = hauptfenster();
    Timer& t = *f.monitorTakt;
    PictureBox& b = *f.monitorBild;
    // The state is flipped first, so the branches below see the new one. Switching on draws no
    // figure yet; that waits for the first tick.
    t.setEnabled(!t.enabled());
    QColor farbe;
    QString text;
    if (t.enabled()) {
        t.setInterval(kMonitorTakt);
        farbe = RGB(0, 255, 0);
        text = QStringLiteral("[an]");
    } else {
        t.setEnabled(false);
        f.monitorRuhebild();
        farbe = kRot;
        text = QStringLiteral("[aus]");
    }
    const double W = b.breite();
    const double H = b.hoehe();
    // Drawn after the idle picture, which would otherwise cover the mark. The next tick's clear
    // removes "[an]" again.
    kasten_zeichnen(b, 0.8 * W, 0.37 * H, 0.92 * W, 0.63 * H, farbe);
    b.foreColor = kSchwarz;
    drucken_an(b, 0.81 * W, 0.38 * H, text);
}

void monitor_weiterschalten() {
    HauptFenster& f = hauptfenster();
    PictureBox& b = *f.monitorBild;
    if (++gMonitorNummer == 11) gMonitorNummer = 1;
    const int nummer = gMonitorNummer;
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    const double W = b.breite();
    const double H = b.hoehe();
    kasten_zeichnen(b, 0, 0, W, 0.25 * H, kBlau);
    stern_monitor(0.06 * W, 0.2 * H, kWeiss, druckForm(nummer), 1.2);
    b.foreColor = kWeiss;
    b.fontBold = true;
    drucken_an(b, 0.12 * W, 0.01 * H, monitor_titel(nummer));
    b.fontBold = false;
    b.foreColor = kSchwarz;
    const double s = 0.95 * H / 10;
    // The strip has to follow the heading band, which also spans the right edge and would hide its
    // top boxes. Each box is 0.095 H high; figure 3 fills the one from 0.19 H to 0.285 H.
    for (int k = 1; k <= 10; ++k) kasten_zeichnen(b, 0.95 * W, (k - 1) * s, W, k * s, k == nummer ? kBlau : kWeiss);

    // Only the figures with a content read the data; a file that cannot be read empties
    // the figure (a message would come back at every tick).
    switch (nummer) {
        // These three share one routine, which passes the number on to select the kind of event.
        // The data are read anew at each of these ticks.
        case 1:
        case 4:
        case 7:
            letzte_ereignisse_zeichnen(b, W, H, monitor_daten_lesen(), nummer);
            break;
        case 2:
            beste_noten_zeichnen(b, W, H, monitor_daten_lesen());
            break;
        case 3:
            naechste_geburtstage_zeichnen(b, W, H, monitor_daten_lesen());
            break;
        case 9:
            saisontendenz_zeichnen(b, monitor_daten_lesen());
            break;
        default:
            break;
    }
}

}  // namespace pwk
