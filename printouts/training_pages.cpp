/*
 * Draws two training pages onto a PictureBox: the attendance overview with its course chart, key
 * figures and weekday bars, and the ranking table of the training games. Positions are fractions
 * of a page width and height that the callers pass down. Each chart finds its highest value first,
 * takes a scale from it and only then turns players into heights. The ranking measures one font
 * size for the whole table before it draws heading and rows with it. Two DruckSeitenFenster
 * classes run these drawings as print pages. All helpers work on the pen, fill and font state of
 * the one picture they share.
 */
#include "printouts/training_pages.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/kader/kader.h"
#include "core/training/beteiligung.h"
#include "core/training/beteiligung_auswertung.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

#include <algorithm>
#include <array>

namespace pwk {

namespace {

QColor grau(int g) { return RGB(g, g, g); }

// Leaves the picture with a solid line style, whatever style was set before the call; the former
// one is not kept.
void gepunktet(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& farbe) {
    b.drawStyle = LinienStil::Punkt;
    b.line(x1, y1, x2, y2, farbe);
    b.drawStyle = LinienStil::Durchgezogen;
}

// The pen goes back to width 1, not to the caller's width, so a caller that needs another width
// must set it again.
void breit(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& farbe) {
    b.drawWidth = 3;
    b.line(x1, y1, x2, y2, farbe);
    b.drawWidth = 1;
}

// Only the outline is drawn, so what is already on the page stays visible inside it. The fill
// style stays transparent afterwards.
void umriss(PictureBox& b, double x1, double y1, double x2, double y2) {
    b.fillStyle = FuellStil::Transparent;
    b.box(x1, y1, x2, y2, kSchwarz);
}

QString zahl(double v) { return druckForm(v); }

// Bold is off after the call even if the caller had it on.
void text_fett(PictureBox& b, double x, double y, const QString& t, bool fett) {
    b.fontBold = fett;
    text_an(b, x, y, t);
    b.fontBold = false;
}

// Indexed by month - 1. The empty entries keep April, July and October at 3, 6 and 9; the list
// ends at index 9, so only the four quarter months may be looked up.
const char* const kQuartal[] = {"Jan", "", "", "Apr", "", "", "Jul", "", "", "Okt"};

// Needs at least one session: the column width divides by n and the first session's date is read
// without a check. The caller turns an empty series away. A single session gives the grid and the
// scale but no curve, as the curves join neighbouring points.
void verlauf_zeichnen(PictureBox& b, double W, double H, const Trainingsreihe& r) {
    const int n = r.n();
    const double s = 0.8 * W / n;
    int hoechstens = 0;
    for (int i = 1; i <= n; ++i) hoechstens = std::max(hoechstens, r.c(i));
    const int skala = spielerskala(hoechstens);
    // The chart is 0.55 H high from 0.7 H up to 0.15 H. With a scale of 50 one player is 0.011 H,
    // so 20 players lie at 0.7 H - 0.22 H = 0.48 H.
    const double u = 0.55 * H / skala;
    // Sessions count from 1, and a point sits on the left edge of its column: the first at 0.1 W,
    // the last one column short of 0.9 W.
    auto x = [&](int i) { return 0.1 * W + (i - 1) * s; };
    auto y = [&](double v) { return 0.7 * H - v * u; };
    kasten_zeichnen(b, 0.1 * W, 0.15 * H, 0.9 * W, 0.7 * H, grau(210));
    for (int i = 1; i <= n; ++i) {
        b.filledBox(0.1 * W + (i - 1) * s, 0.15 * H, 0.1 * W + i * s, 0.7 * H, i % 2 == 1 ? grau(220) : grau(230));
    }
    // The column fills reach the chart's edges, so the outline comes after them; drawn earlier, it
    // would be covered.
    umriss(b, 0.1 * W, 0.15 * H, 0.9 * W, 0.7 * H);

    int m = r.sitzungen.front().datum.month();
    // Stops at n - 1 because each pass draws from session i to session i + 1.
    for (int i = 1; i <= n - 1; ++i) {
        b.line(x(i), y(r.c(i)), x(i + 1), y(r.c(i + 1)), kBlau);
        // While the average at i is not above zero its segment is left out, so the red curve does
        // not run along the base line before it has a value. The green one below follows the same
        // rule.
        if (gd5(r, i) > 0) breit(b, x(i), y(gd5(r, i)), x(i + 1), y(gd5(r, i + 1)), kRot);
        if (gd20(r, i) > 0) breit(b, x(i), y(gd20(r, i)), x(i + 1), y(gd20(r, i + 1)), RGB(0, 255, 0));
        const Date tag = r.sitzungen[static_cast<std::size_t>(i - 1)].datum;
        // From here on only for the first session of a new month. m still holds the month before
        // it, and the quarter label names that finished month: January followed by a session in
        // February 2024 gives "Jan24". The year is padded to two digits, so 2005 gives "05".
        if (tag.month() == m) continue;
        const double xm = 0.1 * W + i * s;
        if (m == 1 || m == 4 || m == 7 || m == 10) {
            text_an(b, x(i), 0.72 * H,
                    QString::fromLatin1(kQuartal[m - 1]) + QStringLiteral("%1").arg(tag.year() % 100, 2, 10, QLatin1Char('0')));
        }
        // i * s is the right edge of column i, the same place as x(i + 1).
        b.line(xm, 0.15 * H, xm, 0.7 * H, grau(120));
        if (m == 1) {
            text_fett(b, xm, 0.74 * H, zahl(tag.year()), true);
            // The wide black line lies over the thin grey one just drawn at the same place.
            breit(b, xm, 0.15 * H, xm, 0.7 * H, kSchwarz);
        }
        // Moves on only after label and line have used the old month. A month without a session
        // never becomes m and so gets no label.
        m = tag.month();
    }
    // Whole-number division: the fifth line meets the chart's top only if the scale is a multiple
    // of five. A scale of 50 gives lines at 10, 20, 30, 40 and 50.
    const int stufe = skala / 5;
    for (int k = 1; k <= 5; ++k) {
        gepunktet(b, 0.1 * W, y(stufe * k), 0.9 * W, y(stufe * k), grau(80));
        text_an(b, 0.07 * W, y(stufe * k) - 0.01 * H, zahl(stufe * k));
    }
}

void kennzahlen_zeichnen(PictureBox& b, double W, double H, const Reihenwerte& w) {
    kasten_zeichnen(b, 0.09 * W, 0.77 * H, 0.54 * W, 0.97 * H, grau(200));
    // A missing date becomes an empty text, so the brackets after the figure stay but are empty.
    auto datum = [](const std::optional<Date>& d) { return d ? d->toString() : QString(); };
    const struct {
        double y1, y2;
        QString label, wert;
    } reihen[] = {
        {0.775, 0.8, QStringLiteral("Gesamtteilnahme absolut (durchschnitt):"),
         zahl(w.gesamt) + QStringLiteral(" (") + zahl(w.durchschnitt) + QStringLiteral(")")},
        {0.825, 0.85, QStringLiteral("höchste Trainingsbeteiligung:"),
         (w.hoechste ? zahl(*w.hoechste) : QString()) + QStringLiteral(" (") + datum(w.hoechste_datum) + QStringLiteral(")")},
        {0.875, 0.9, QStringLiteral("niedrigste Trainingsbeteiligung:"),
         zahl(w.niedrigste) + QStringLiteral(" (") + datum(w.niedrigste_datum) + QStringLiteral(")")},
        {0.925, 0.95, QStringLiteral("Anzahl der erfassten Trainingseinheiten:"), zahl(w.n)},
    };
    // The label stands inside its box; the figure starts at the box's lower edge, in the gap of
    // 0.025 H before the next box.
    for (const auto& r : reihen) {
        kasten_zeichnen(b, 0.1 * W, r.y1 * H, 0.53 * W, r.y2 * H, grau(210));
        text_an(b, 0.11 * W, r.y1 * H, r.label);
        text_an(b, 0.3 * W, r.y2 * H, r.wert);
    }
    // The colours repeat those of the three curves in verlauf_zeichnen; change them in both
    // places.
    const struct {
        double x;
        QColor farbe;
        const char* text;
    } legende[] = {{0.1, kBlau, "Anzahl der Teilnehmer"},
                   {0.45, kRot, "GD5 - Durchschnitt über 5 TE"},
                   {0.85, RGB(0, 255, 0), "GD20"}};
    for (const auto& l : legende) {
        kasten_zeichnen(b, l.x * W, 0.98 * H, (l.x + 0.05) * W, 1.0 * H, l.farbe);
        text_an(b, (l.x + 0.06) * W, 0.98 * H, QString::fromUtf8(l.text));
    }
}

// The scale comes from the weekday averages alone, so it can differ from that of the course chart
// above.
void wochentage_zeichnen(PictureBox& b, double W, double H, const Reihenwerte& w) {
    const double wb = 0.29 * W / 7;
    double hoechstens = 0;
    for (int k = 0; k < 7; ++k) hoechstens = std::max(hoechstens, w.wochentag_schnitt(k));
    const int skala = spielerskala(hoechstens);
    const double p = 0.16 * H / skala;
    kasten_zeichnen(b, 0.57 * W, 0.77 * H, 0.9 * W, 0.97 * H, grau(210));
    kasten_zeichnen(b, 0.6 * W, 0.78 * H, 0.89 * W, 0.94 * H, grau(200));
    const char* const tage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int k = 1; k <= 7; ++k) {
        if (k < 7) gepunktet(b, 0.6 * W + k * wb, 0.78 * H, 0.6 * W + k * wb, 0.94 * H, grau(80));
        // A column is about 0.041 W wide; going back 0.03 W from its right edge starts the name
        // about 0.011 W inside it.
        text_an(b, 0.6 * W + k * wb - 0.03 * W, 0.9475 * H, QString::fromLatin1(tage[k - 1]));
    }
    for (int k = 1; k <= 7; ++k) {
        const double a = w.wochentag_schnitt(k - 1);
        // A tenth of the column stays free on each side, so neighbouring bars do not touch.
        kasten_zeichnen(b, 0.6 * W + (k - 1) * wb + 0.1 * wb, 0.935 * H - a * p, 0.6 * W + k * wb - 0.1 * wb,
                        0.935 * H, kBlau);
    }
    // Five steps up to the scale's top, as the course chart counts: a squad of 45 reads
    // 10 to 50 over the whole chart, not 5 to 25 over its lower half.
    const int stufe = skala / 5;
    for (int k = 1; k <= 5; ++k) {
        const double y = 0.94 * H - stufe * k * p;
        // The fifth step needs no dotted line: with a scale of 50 it lies at 0.94 H - 50 * 0.0032
        // H = 0.78 H, on the chart box's upper edge. Its number is still written.
        if (k < 5) gepunktet(b, 0.6 * W, y, 0.89 * W, y, kSchwarz);
        text_an(b, 0.57 * W, y - 0.01 * H, zahl(stufe * k));
    }
}

}  // namespace

namespace {

// The ranking's columns: the cell each text takes (fractions of w) and its weight.
struct WeltmeisterSpalte {
    double kopfVon, von, bis;  // the heading starts at kopfVon, the rows' texts at von
    const char* kopf;
    bool fett;
};
// The place stands near the middle of its blue box, clear of the heading badge's label
// above it, which begins 0.01 page widths into the box's left edge.
constexpr WeltmeisterSpalte kWeltmeisterSpalten[] = {
    {0.1, 0.115, 0.15, "Pl.", false},   {0.15, 0.16, 0.4, "Name", false},  {0.44, 0.44, 0.5, "Sp.", false},
    {0.5, 0.5, 0.54, "S", false},      {0.54, 0.54, 0.58, "U", false},    {0.58, 0.58, 0.65, "N", false},
    {0.69, 0.69, 0.78, "Tore", false}, {0.78, 0.78, 0.85, "Diff.", false}, {0.85, 0.85, 0.9, "Pkt.", true}};

// The texts of a row, column by column.
std::array<QString, 9> weltmeister_texte(const Weltmeisterzeile& z, int platz) {
    // The order must match kWeltmeisterSpalten, since measuring and drawing pair text and column
    // by index.
    return {zahl(platz), z.name, zahl(z.spiele), zahl(z.siege), zahl(z.unentschieden), zahl(z.niederlagen),
            zahl(z.tore) + QStringLiteral(":") + zahl(z.gegentore), zahl(z.differenz()), zahl(z.punkte)};
}

// The pitch of the rows and the height of a row's boxes: the gap under each box gives way
// where a box would not hold a line at 6 pt, so that no text sits on its box's bottom line.
// A row's texts share one baseline where its box holds a line down to the lowest ink the font
// can have at 6 pt; in a lower box (45 rows on a small screen) each text's ink stands in its
// middle, so that no letter reaches out of the box.
struct WeltmeisterZeilen {
    double r;
    double kasten;
    Zellenlage lage;
};
// n must be above zero. With h = 10000, hoehe = 0.75 and 15 rows the pitch is 500; if a line needs
// 220, the gap is capped at 50 and the box is 450 high. With 30 rows the pitch is 250, the gap
// shrinks to 30 and the box keeps 220. When even the pitch is too small, the gap is 0.
WeltmeisterZeilen weltmeister_zeilen(PictureBox& b, double h, int n, double hoehe) {
    const double r = hoehe * h / n;
    const double tiefste = zeilen_mindestabstand(b, 1.0, Zellenlage::AnfangInnen);
    const Zellenlage lage = r >= tiefste ? Zellenlage::AnfangInnen : Zellenlage::Mitte;
    const double luecke = std::clamp(r - zeilen_mindestabstand(b, 1.0, lage), 0.0, 0.005 * h);
    return {r, r - luecke, lage};
}

}  // namespace

// Starts from the picture's current font size and only goes down, so that size is the upper limit.
// Each column is measured with its heading and all its rows, and the narrowest fit decides for the
// whole table. Pass the same hoehe as to weltmeister_zeilen_zeichnen, or the size is measured for
// boxes of another height.
double weltmeister_schriftgroesse(PictureBox& b, double w, double h, const std::vector<Weltmeisterzeile>& t,
                                  double hoehe) {
    if (t.empty()) return b.fontSize;
    const WeltmeisterZeilen z = weltmeister_zeilen(b, h, static_cast<int>(t.size()), hoehe);
    double groesse = b.fontSize;
    for (std::size_t s = 0; s < std::size(kWeltmeisterSpalten); ++s) {
        const WeltmeisterSpalte& spalte = kWeltmeisterSpalten[s];
        QStringList texte{QString::fromUtf8(spalte.kopf)};
        for (std::size_t i = 0; i < t.size(); ++i) texte << weltmeister_texte(t[i], static_cast<int>(i) + 1)[s];
        groesse = std::min(groesse, spaltengroesse(b, texte, (spalte.bis - spalte.von) * w, z.kasten, true, z.lage));
    }
    return groesse;
}

void weltmeister_kopf_zeichnen(PictureBox& b, double w, double h, double oben, double unten, double groesse) {
    const double vorher = b.fontSize;
    b.fontSize = groesse;
    for (const WeltmeisterSpalte& s : kWeltmeisterSpalten)
        zellentext_an(b, s.kopfVon * w, oben * h, s.bis * w, unten * h, QString::fromUtf8(s.kopf), kSchwarz, true);
    b.fontSize = vorher;
}

void weltmeister_zeilen_zeichnen(PictureBox& b, double w, double h, const std::vector<Weltmeisterzeile>& t, double anfang,
                                 double hoehe, double groesse) {
    const int n = static_cast<int>(t.size());
    if (n < 1) return;
    const WeltmeisterZeilen zeilen = weltmeister_zeilen(b, h, n, hoehe);
    const double vorher = b.fontSize;
    for (int i = 1; i <= n; ++i) {
        const double oben = anfang * h + (i - 1) * zeilen.r;
        const double unten = oben + zeilen.kasten;
        kasten_zeichnen(b, 0.1 * w, oben, 0.15 * w, unten, kBlau);
        kasten_zeichnen(b, 0.15 * w, oben, 0.4 * w, unten, kWeiss);
        // The four boxes group the nine columns: place, name, games to losses, goals to points.
        // The column bounds in kWeltmeisterSpalten have to stay inside them.
        kasten_zeichnen(b, 0.41 * w, oben, 0.65 * w, unten, kWeiss);
        kasten_zeichnen(b, 0.66 * w, oben, 0.9 * w, unten, grau(210));
        // Every column in the one size of the table, so no figure jumps between sizes, and on
        // the row's one baseline, clear of the box's edges whatever letters a text holds.
        b.fontSize = groesse;
        const std::array<QString, 9> texte = weltmeister_texte(t[static_cast<std::size_t>(i - 1)], i);
        for (std::size_t s = 0; s < texte.size(); ++s) {
            const WeltmeisterSpalte& spalte = kWeltmeisterSpalten[s];
            zellentext_an(b, spalte.von * w, oben, spalte.bis * w, unten, texte[s], s == 0 ? kWeiss : kSchwarz,
                          spalte.fett, zeilen.lage);
        }
        b.fontSize = vorher;
    }
}

namespace {


}  // namespace

// Wipes the picture and sets font and colour itself, so it can be called again on a used one. The
// title bands come before the check for an empty series and therefore appear on the no-data page
// too.
void trainingsuebersicht_zeichnen(PictureBox& b, double W, double H, const Trainingsreihe& reihe) {
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = false;
    b.foreColor = kSchwarz;
    b.filledBox(0, 0.075 * H, 1.1 * W, 0.1 * H, grau(140));
    text_fett(b, 0.1 * W, 0.075 * H, QStringLiteral("Trainingsplan"), true);
    b.filledBox(0, 0.1 * H, 1.1 * W, 0.125 * H, grau(120));
    text_an(b, 0.1 * W, 0.1 * H, QStringLiteral("Überblick über Gesamtheit der Daten für die Trainingsbeteiligung"));
    if (reihe.n() == 0) {
        // Without a session there is nothing to divide by: the no-data panel.
        keine_daten_zeichnen(b, {W, H});
        return;
    }
    const Reihenwerte werte = reihenwerte(reihe);
    verlauf_zeichnen(b, W, H, reihe);
    kennzahlen_zeichnen(b, W, H, werte);
    wochentage_zeichnen(b, W, H, werte);
}

void trainingsbeteiligung_gesamt_zeichnen(PictureBox& b) {
    // Read before any drawing begins.
    const Trainingsreihe reihe = trainingsreihe_lesen(dateien::wert_lesen(dateien::trainingsdatei));
    const SeitenEinheiten e = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    trainingsuebersicht_zeichnen(b, e.b, e.h, reihe);
}

void trainingsweltmeister_zeichnen(PictureBox& b) {
    const SeitenEinheiten einheitenW = einheiten_setzen(b, Einheitenpaar::Voll);
    // W and H serve only the no-data panel; everything else on this page is placed with w and h.
    const double W = einheitenW.b, H = einheitenW.h;
    const SeitenEinheiten einheitenw = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    const double w = einheitenw.b, h = einheitenw.h;
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;

    const QString kader = dateien::aktueller_kader_lesen();
    const QString td = dateien::wert_lesen(dateien::trainingsdatei);
    const KaderDaten k = kader_lesen(kader);
    QStringList namen;
    // Squad positions count from 1 and stop at 50, so a count of 60 still gives 50 names. An empty
    // position adds an empty text, which keeps the name of position p at index p - 1.
    for (int p = 1; p <= std::min(k.kader_anzahl, 50); ++p) namen << (k.kader_name[p].isEmpty() ? QString() : k.kader_name[p].toText());
    const std::vector<Weltmeisterzeile> tabelle = weltmeister_tabelle(namen, auswertungsdatei_lesen_oder_leer(td));

    // The frame spans the paper's printable width; the bands start and end at it.
    const double links = kBreiterRahmenLinks * w, rechts = kBreiterRahmenRechts * w;
    b.filledBox(links, 0.1 * h, rechts, 0.15 * h, grau(140));
    kasten_zeichnen(b, links, 0.16 * h, rechts, 0.19 * h, grau(160));
    farbtext_an(b, 0.1 * w, 0.165 * h, QStringLiteral("alle erfassten Trainingsspiele - keine Spielformen"), kSchwarz, true);
    if (!tabelle.empty()) {
        // Sets the upper limit for the measuring in the next line.
        b.fontSize = 8;
        const double groesse = weltmeister_schriftgroesse(b, w, h, tabelle, 0.75);
        weltmeister_kopf_zeichnen(b, w, h, 0.2, 0.245, groesse);
        weltmeister_zeilen_zeichnen(b, w, h, tabelle, 0.25, 0.75, groesse);
    } else {
        keine_daten_zeichnen(b, {W, H});
    }
    Kapselband band;
    band.hintergrund = BandHintergrund::Keiner;
    mannschaftsband_zeichnen(b, {w, h}, QStringLiteral("Trainingsspiele"), band);
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    // The outline comes last, so that the bands' fills, which end at the same left and right
    // edges, do not cover its line.
    umriss(b, links, 0.09 * h, rechts, 1.28 * h);
}

TrainingsbeteiligungDruckSeite::TrainingsbeteiligungDruckSeite() : DruckSeitenFenster(kName) { setWindowTitle(QStringLiteral("Trainingsbeteiligung - alle Daten")); }

// The drawing function returns nothing; the window's result comes from seite_oder_fehler, which
// also receives seitenFehler.
SeitenErgebnis TrainingsbeteiligungDruckSeite::seiteZeichnen() {
    return seite_oder_fehler([this] { trainingsbeteiligung_gesamt_zeichnen(*seitenBild); }, seitenFehler);
}

TrainingsweltmeisterDruckSeite::TrainingsweltmeisterDruckSeite() : DruckSeitenFenster(kName) { setWindowTitle(QStringLiteral("Trainingsweltmeister drucken")); }

SeitenErgebnis TrainingsweltmeisterDruckSeite::seiteZeichnen() {
    return seite_oder_fehler([this] { trainingsweltmeister_zeichnen(*seitenBild); }, seitenFehler);
}

void trainingsseiten_registrieren() {
    Forms::registerForm<TrainingsbeteiligungDruckSeite>();
    Forms::registerForm<TrainingsweltmeisterDruckSeite>();
}

}  // namespace pwk
