#include "league/season_tables_view.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "league/league_common.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace pwk {

namespace {

const QColor kHellgrau(230, 230, 230);
const QColor kGrau(210, 210, 210);
const QColor kDunkelgrau(80, 80, 80);

// A box of the page in the units u and v: left and right edge, top, bottom of its outline,
// and the row of boxes it stands in (0 at the top, with the chart).
struct Kasten {
    double x1, x2, y, unten;
    int reihe;
};
// The page frame's left and right edge.
constexpr double kRahmenLinks = 0.08;
constexpr double kRahmenRechts = 1.12;

constexpr std::array<Kasten, 5> kKaesten{{
    {0.11, 0.55, 0.16, 0.51, 0},  // Gesamt
    {0.11, 0.55, 0.53, 0.88, 1},  // Hinrunde
    {0.6, 1.04, 0.53, 0.88, 1},   // Rückrunde
    {0.11, 0.55, 0.9, 1.25, 2},   // Heim
    {0.6, 1.04, 0.9, 1.25, 2},    // Auswärts
}};

// The page in its units. Where the rows of a box are too low for a line of 6 pt (many
// teams on a small picture), each box grows by mehr, taken from the picture's room above
// the frame and below the last row of boxes: the title band and the top row move up by
// hoch, and each row of boxes starts mehr lower than the one above it would leave it.
struct Seite {
    PictureBox& b;
    double u, v;
    double mehr = 0;
    double hoch = 0;
    // The size the rows' texts start the cell rule from (see saisontabellen_seite_zeichnen).
    double zeilenGroesse = 7;

    double versatz(int reihe) const { return reihe * mehr - hoch; }
    double oben(const Kasten& k) const { return k.y * v + versatz(k.reihe); }
    double unten(const Kasten& k) const { return k.unten * v + versatz(k.reihe) + mehr; }
};

// The page's height in its unit v, and the share of v the rows of each box fill.
constexpr double kSeitenHoehe = 1.25;
constexpr double kZeilenRaum = 0.33;
// The share of a row's pitch its text's line may take.
constexpr double kZeilenAnteil = 0.9;

// How high the rows of each box may reach on a page of unit v: 0.33 v, and a third of the
// picture's room above the frame (at 0.09 v) and below the boxes (at 1.25 v), where the
// picture's drawing area runs from oben to unten.
double zeilenraum(double v, double oben, double unten) {
    return kZeilenRaum * v + (std::max(0.0, 0.09 * v - oben) + std::max(0.0, unten - kSeitenHoehe * v)) / 3;
}

// The room the page's frame keeps below the lowest boxes where they take the room below
// 1.25 v, in the picture's units: two pixels, so the frame's line stays below them and
// inside the picture.
double rahmenLuft(const PictureBox& b) { return 2 * b.abbildung().proPixelY; }

// The least outer height (twips) of the picture at which teams rows in each box hold their
// line at 6 pt (a row as high as the line), in the font the rows are drawn in, with the
// picture's scale origin and border as they are.
double noetige_bildhoehe(PictureBox& b, int teams) {
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = false;
    const double noetig = teams * zeilen_mindestabstand(b, 1, Zellenlage::AnfangInnen);
    const double rand = b.hoehe() - b.scaleHeight();
    const auto passt = [&](double hoehe) {
        return noetig <= zeilenraum(hoehe / kSeitenHoehe, b.scaleTop(), b.scaleTop() + hoehe - rand - rahmenLuft(b));
    };
    // The room grows with the height: halve the span between a height too low and one that fits.
    double zuNiedrig = 0, reicht = kSeitenHoehe * noetig / kZeilenRaum;
    for (int i = 0; i < 40 && reicht - zuNiedrig > 1; ++i) {
        const double mitte = (zuNiedrig + reicht) / 2;
        (passt(mitte) ? reicht : zuNiedrig) = mitte;
    }
    return reicht;
}

// The columns of a row, as offsets from the box's left edge in u: the name, then the
// figures; each text keeps to its column, which ends where the next begins and the last
// at the box's right edge (0.44 u).
constexpr double kNameLinks = 0.04;
constexpr std::array<double, 7> kSpalten{0.22, 0.255, 0.28, 0.305, 0.34, 0.41, 0.44};
// The gap between a name's column and the first figure.
constexpr double kNamenLuecke = 0.005;

// The figures of a row, column by column: matches, won, drawn, lost, goals and points.
std::array<QString, 6> zeilenzahlen(const Tabellenzeile& z) {
    return {druckForm(z.spiele),   druckForm(z.gewonnen), druckForm(z.unentschieden),
            druckForm(z.verloren), druckForm(z.tore) + u':' + druckForm(z.gegentore), druckForm(z.punkte)};
}

// The one size of the rows' texts, from the size the rows' height allows down to 6 pt: the
// largest at which every name (the own team's in the weight it is drawn in), every figure
// and every place number of the five boxes fits its column on one line. The rows of the
// boxes beside each other stand on one line, and the boxes above each other share their
// columns, so one size serves them all.
double zeilengroesse(PictureBox& b, const Seite& s, const Saisontabellen& st, const QString& eigenesTeam,
                     const SaisonSeitenArt& art) {
    const double nameBreite = (kSpalten[0] - kNamenLuecke - kNameLinks) * s.u;
    std::vector<Spaltenmass> spalten{{{}, nameBreite, false}, {{}, nameBreite, true}};
    for (std::size_t n = 0; n + 1 < kSpalten.size(); ++n) spalten.push_back({{}, (kSpalten[n + 1] - kSpalten[n]) * s.u});
    spalten.push_back({{druckForm(st.teams)}, 0.03 * s.u});
    for (const TabellenErgebnis& t : st.tabellen) {
        for (const Tabellenzeile& z : t.zeilen) {
            spalten[art.eigenesFett && z.mannschaft == eigenesTeam ? 1 : 0].texte.append(z.mannschaft);
            const auto texte = zeilenzahlen(z);
            for (std::size_t n = 0; n < texte.size(); ++n) spalten[2 + n].texte.append(texte[n]);
        }
    }
    const double groesse = b.fontSize;
    b.fontSize = s.zeilenGroesse;
    // The rows' height is the caller's: only the widths are asked here.
    const double g = gemeinsame_spaltengroesse(b, spalten, std::numeric_limits<double>::max());
    b.fontSize = groesse;
    return g;
}

void kastenRahmen(Seite& s, const Kasten& k, const QString& titel, int teams, double h) {
    PictureBox& b = s.b;
    const double x1 = k.x1 * s.u, x2 = k.x2 * s.u, y = s.oben(k);
    kasten_zeichnen(b, x1, y, x2, y + 0.02 * s.v, kDunkelgrau);
    zellentext_an(b, x1 + 0.01 * s.u, y, x2, y + 0.02 * s.v, titel, kWeiss, false);
    const double groesse = b.fontSize;
    b.fontSize = s.zeilenGroesse;
    for (int r = 1; r <= teams; ++r) {
        const double oben = y + 0.02 * s.v + (r - 1) * h;
        b.filledBox(x1, oben, x2, oben + h, r % 2 == 1 ? kHellgrau : kGrau);
        zellentext_an(b, x1, oben, x1 + 0.03 * s.u, oben + h, druckForm(r), kSchwarz, false, Zellenlage::AnfangInnen);
    }
    b.fontSize = groesse;
    b.line(x1 + 0.03 * s.u, y + 0.02 * s.v, x1 + 0.03 * s.u, y + 0.02 * s.v + teams * h, kDunkelgrau);
}

void kastenZeilen(Seite& s, const Kasten& k, const std::vector<Tabellenzeile>& zeilen, double h,
                  const QString& eigenesTeam, const SaisonSeitenArt& art) {
    PictureBox& b = s.b;
    const double x1 = k.x1 * s.u;
    const auto spalte = [&](std::size_t n) { return x1 + kSpalten[n] * s.u; };
    const double groesse = b.fontSize;
    b.fontSize = s.zeilenGroesse;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Tabellenzeile& z = zeilen[i];
        const double oben = s.oben(k) + 0.02 * s.v + static_cast<double>(i) * h;
        const double unten = oben + h;
        const bool fett = art.eigenesFett && z.mannschaft == eigenesTeam;
        zellentext_an(b, x1 + kNameLinks * s.u, oben, spalte(0) - kNamenLuecke * s.u, unten, z.mannschaft, kSchwarz, fett,
                      Zellenlage::AnfangInnen);
        const auto zahlen = zeilenzahlen(z);
        for (std::size_t n = 0; n < zahlen.size(); ++n)
            zellentext_an(b, spalte(n), oben, spalte(n + 1), unten, zahlen[n], kSchwarz, false, Zellenlage::AnfangInnen);
    }
    b.fontSize = groesse;
}

void punkteChart(Seite& s, const std::vector<int>& verlauf, int spieltage) {
    PictureBox& b = s.b;
    const double u = s.u, v = s.v;
    // In the top row of boxes, beside the overall table and as high as it.
    const double hoch = s.hoch;
    const double links = 0.65 * u, rechts = 1.03 * u, oben = 0.17 * v - hoch, basis = 0.47 * v - hoch;
    // The chart's outer box, which holds the day and level labels.
    const double aussenLinks = 0.6 * u, aussenRechts = 1.04 * u, aussenUnten = s.unten(kKaesten[0]);
    b.foreColor = kSchwarz;

    kasten_zeichnen(b, links, oben, rechts, basis, kWeiss);
    b.box(aussenLinks, 0.16 * v - hoch, aussenRechts, aussenUnten, kSchwarz);

    // The scale's labels in the rows' size, as they stand beside and in line with the rows.
    const double groesse = b.fontSize;
    b.fontSize = s.zeilenGroesse;
    const double c = 0.38 * u / spieltage;
    for (int k = 1; k < spieltage; ++k) b.line(links + k * c, oben, links + k * c, basis, kGrau);

    const auto wert = [&](int tag) {
        return tag - 1 < static_cast<int>(verlauf.size()) ? verlauf[static_cast<std::size_t>(tag - 1)] : 0;
    };
    int groesster = 0;
    for (int k = 1; k <= spieltage; ++k) groesster = std::max(groesster, wert(k));
    const int P = std::max(groesster + 10, 60);
    const double p = 0.3 * v / P;

    for (int k = 1; k <= spieltage; ++k) {
        const double x1 = links + (k - 1) * c, x2 = links + k * c;
        kasten_zeichnen(b, x1, basis - wert(k) * p, x2, basis, kBlau);
        if (k % 5 == 0) {
            b.line(x2, basis + 0.005 * v, x2, oben, kSchwarz);
            // Below the base line, up to the next label five days on.
            zellentext_an(b, x1, basis + 0.005 * v, std::min(x1 + 5 * c, aussenRechts), aussenUnten, druckForm(k),
                          kSchwarz, false);
        }
    }
    // A level's number stands left of the plot area, on its line and within the chart's
    // box also for a league of few match days (wide columns).
    const double zahlLinks = std::max(0.64 * u - 2 * c, aussenLinks + 0.005 * u);
    // The levels' numbers share one size and end at the plot area, as a scale's numbers do,
    // rather than beginning at the edge of the headings above them.
    QStringList stufen;
    for (int k = 1; k <= 10 && 10 * k < P; ++k) stufen << druckForm(10 * k);
    const double luecke = 0.004 * u;
    const double vorher = b.fontSize;
    b.fontSize = spaltengroesse(b, stufen, links - luecke - zahlLinks, 10 * p, false);
    for (int k = 1; k <= stufen.size(); ++k) {
        const double y = basis - 10 * k * p;
        // The level's line begins at the plot area, right of its number, not through it.
        b.line(links, y, rechts, y, kSchwarz);
        const QString& zahl = stufen[k - 1];
        const double x = std::max(zahlLinks, links - luecke - b.textWidth(zahl));
        zellentext_an(b, x, y - 5 * p, links, y + 5 * p, zahl, kSchwarz, false);
    }
    b.fontSize = vorher;
    b.box(links, oben, rechts, basis, kSchwarz);
    b.fontSize = groesse;
}

}  // namespace

void saisontabellen_seite_zeichnen(PictureBox& bild, const Saisontabellen& st, const QString& eigenesTeam,
                                   const SaisonSeitenArt& art) {
    if (art.schriftgroesse > 0) bild.fontSize = art.schriftgroesse;
    bild.clear();
    Seite s{bild, art.W > 0 ? art.W : bild.breite() / 1.15, art.H > 0 ? art.H : bild.hoehe() / kSeitenHoehe};
    const double u = s.u, v = s.v;
    bild.fontName = QStringLiteral("Tahoma");
    bild.fontBold = false;

    // The rows fill 0.33 v of each box, or as much more as a line needs, as far as the
    // picture's room above the frame (at 0.09 v) and below the boxes (at 1.25 v) allows.
    const double raumOben = std::max(0.0, 0.09 * v - bild.scaleTop());
    const double h = listen_zeilenabstand(bild, kZeilenRaum * v / st.teams, st.teams, 0,
                                          zeilenraum(v, bild.scaleTop(), bild_unten(bild) - rahmenLuft(bild)), kZeilenAnteil,
                                          Zellenlage::AnfangInnen);
    s.mehr = std::max(0.0, st.teams * h - kZeilenRaum * v);
    s.hoch = std::min(3 * s.mehr, raumOben);
    const double hoch = s.hoch;
    // The rows' texts start the cell rule from about the largest size, from the page's
    // down to 6 pt, whose line a row holds (a line's depth grows with its size), so that the
    // rule seldom has to try the sizes above it in each of the many cells.
    const double zeile6 = zeilen_mindestabstand(bild, 1, Zellenlage::AnfangInnen);
    s.zeilenGroesse = std::clamp(std::floor(4 * 6 * h / zeile6) / 4, 6.0, static_cast<double>(bild.fontSize));
    s.zeilenGroesse = zeilengroesse(bild, s, st, eigenesTeam, art);

    // The frame holds the lowest row of boxes, which reaches below 1.25 v where the rows take
    // the room below the boxes, and stays inside the picture.
    const double luft = rahmenLuft(bild);
    const double rahmenUnten =
        std::min(std::max(1.28 * v, s.unten(kKaesten.back()) + luft / 2), bild_unten(bild) - luft / 2);
    // The frame a little wider than the boxes, so that on paper the page takes the printable
    // width; the title band inside it.
    bild.box(kRahmenLinks * u, 0.09 * v - hoch, kRahmenRechts * u, rahmenUnten, kSchwarz);
    bild.filledBox((kRahmenLinks + 0.01) * u, 0.1 * v - hoch, (kRahmenRechts - 0.01) * u, 0.15 * v - hoch, kGrau);
    // The title in the band's upper part, left of the chart's heading in its lower part;
    // both keep inside the band.
    const QColor farbe = bild.foreColor;
    zellentext_an(bild, 0.1 * u, 0.1 * v - hoch, 0.595 * u, 0.14 * v - hoch,
                  QStringLiteral("Tabellenübersicht für ") + st.liga + QStringLiteral("  (") + st.saison.toText() +
                      QStringLiteral(")"),
                  farbe, true);
    // The chart's heading keeps the title's inset from the frame, clear of the column of place
    // numbers below it.
    zellentext_an(bild, 0.61 * u, 0.13 * v - hoch, 1.1 * u, 0.15 * v - hoch, QStringLiteral("Wann wurden die Punkte geholt?"),
                  farbe, false);

    for (std::size_t k = 0; k < kKaesten.size(); ++k) {
        kastenRahmen(s, kKaesten[k], saisontabelle_titel(kSaisontabellenArten[k]), st.teams, h);
    }
    for (const Kasten& k : kKaesten) bild.box(k.x1 * u, s.oben(k), k.x2 * u, s.unten(k), kSchwarz);
    bild.fontBold = false;

    kastenZeilen(s, kKaesten[0], st.tabellen[0].zeilen, h, eigenesTeam, art);
    punkteChart(s, st.punkteverlauf, st.spieltage);
    for (std::size_t k = 1; k < kKaesten.size(); ++k) kastenZeilen(s, kKaesten[k], st.tabellen[k].zeilen, h, eigenesTeam, art);

    bild.fontName = QStringLiteral("Tahoma");
    bild.fontSize = 8;
    bild.fontBold = false;
}

void saisontabellen_zeichnen() {
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString eigenesTeam = dateien::aktuelle_mannschaft_lesen();

    // Computed before anything is written, so a league that cannot be read changes nothing.
    const Saisontabellen st = saisontabellen_berechnen(liga, eigenesTeam, Formdateien::Neu);

    dateien::druck_schluessel_schreiben(druck::Saisontabellen);
    dateien::menue_schreiben(QStringLiteral("Tabelle"));

    if (st.keineDaten()) {
        saisontabellen_keine_daten();
        return;
    }
    saisontabellen_ins_hauptbild(st, eigenesTeam);
}

void saisontabellen_ins_hauptbild(const Saisontabellen& st, const QString& eigenesTeam, const SaisonSeitenArt& art) {
    // Where the rows cannot hold their line at 6 pt in the centre picture's place, even with
    // the room above and below the boxes, the picture grows to the page's own proportions at
    // the rows' readable pitch, and the place scrolls.
    HauptFenster& f = hauptfenster();
    PictureBox& bild = *f.hauptbild;
    if (noetige_bildhoehe(bild, st.teams) <= f.hauptbildPlatz().height())
        f.hauptbildHoehe(f.hauptbildPlatz().height());
    else
        f.hauptbildHoehe(kSeitenHoehe * st.teams * zeilen_mindestabstand(bild, kZeilenAnteil, Zellenlage::AnfangInnen) /
                         kZeilenRaum);
    saisontabellen_seite_zeichnen(bild, st, eigenesTeam, art);
}

void saisontabellen_keine_daten() {
    PictureBox& bild = *hauptfenster().hauptbild;
    bild.clear();
    titelbalken2_zeichnen(BalkenOrt::Hauptbild, QStringLiteral("Info"), QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
    bild.fontName = QStringLiteral("Tahoma");
    bild.fontSize = 8;
    bild.fontBold = false;
}

}  // namespace pwk
