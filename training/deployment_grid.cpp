/*
 * Draws the squad's players against training days and games and lets a mouse press change a
 * player's mark. Each drawing builds the columns anew from today's date, fills them from the
 * deployment file and, while changes are unsaved, carries over the marks of the grid in memory.
 * The press handler recomputes the geometry and row order of the drawing, so the two must change
 * together. Presses alter only the grid in memory; saving passes it on and clears the unsaved
 * flag, while closing just clears the flag, so the next drawing starts from the file.
 */
#include "training/deployment_grid.h"

#include "core/dateien/store.h"
#include "core/training/planung_ordnung.h"
#include "exercises/fenster_hilfe.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"

#include <QCloseEvent>

namespace pwk {

namespace {

// The column width is a fixed 0.75 / 25 = 0.03 of the picture's width, however many columns there
// are. Columns past the 25th are neither drawn nor reachable by a press, yet they stay in the grid
// and are passed on when saving.
constexpr int kSpaltenPlaetze = 25;
const QColor kHellgrau = RGB(230, 230, 230);
const QColor kMittelgrau = RGB(210, 210, 210);

// Geometry shared by the drawing and the hit test; rows r and columns i count from 1. With w =
// 10000, column 3 runs from 2710 to 2990 and is split at 2890: the wider left part holds the mark,
// the right part the attendance.
struct Masse {
    double w, h;
    int n;
    // The lower limit of 1 avoids a division by zero for an empty squad; from 45 players on the
    // rows shrink no further. With h = 9000, 15 players get 450 each, 45 or more get 150.
    double zeile() const { return 0.75 * h / std::max(1, std::min(n, 45)); }
    double spalte() const { return 0.75 * w / kSpaltenPlaetze; }
    // The 0.003 h is added at the top only and forms the gap between rows: oben(r + 1) is unten(r)
    // plus that gap.
    double oben(int r) const { return 0.1 * h + (r - 1) * zeile() + 0.003 * h; }
    double unten(int r) const { return 0.1 * h + r * zeile(); }
    double links(int i) const { return 0.21 * w + (i - 1) * spalte() + 0.001 * w; }
    double rechts(int i) const { return 0.21 * w + i * spalte() - 0.001 * w; }
    double teilung(int i) const { return 0.21 * w + (i - 0.4) * spalte() + 0.001 * w; }
};

// Gives the squad name used for both reading and saving the marks; an empty selection becomes an
// empty name.
QString aktueller_kader() {
    const Item& k = daten().aktuelle_auswahl.aktueller_kader;
    return k.isEmpty() ? QString() : k.toText();
}

// Mark 1 is a thick cross, mark 2 a thin one, other values draw nothing. It only adds lines, so a
// caller that replaces a mark has to paint over the area first.
void kreuz(PictureBox& b, const Masse& m, int i, int r, int marke) {
    if (marke != 1 && marke != 2) return;
    b.drawWidth = marke == 1 ? 3 : 1;
    b.line(m.links(i) + 0.001 * m.w, m.oben(r) + 0.002 * m.h, m.teilung(i) - 0.001 * m.w, m.unten(r) - 0.002 * m.h,
           kSchwarz);
    b.line(m.teilung(i) - 0.001 * m.w, m.oben(r) + 0.002 * m.h, m.links(i) + 0.001 * m.w, m.unten(r) - 0.002 * m.h,
           kSchwarz);
    // The pen width belongs to the picture and would otherwise stay at 3 for whatever is drawn
    // next.
    b.drawWidth = 1;
}

}  // namespace

EinsatzplanungFenster::EinsatzplanungFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Einsatzplanung"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    gitterBild = new PictureBox(this, QStringLiteral("gitterBild"));
    druckenKnopf = neuer_knopf(this, "druckenKnopf", QStringLiteral("Drucken"));
    speichernKnopf = neuer_knopf(this, "speichernKnopf", QStringLiteral("Speichern"));
    schliessenKnopf = neuer_knopf(this, "schliessenKnopf", QStringLiteral("Schließen"));
    druckenKnopf->setEnabled(false);
    verbinden(speichernKnopf, &QPushButton::clicked, this, [this] { markenSpeichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { verwerfenUndSchliessen(); });
    // The press is compared with positions computed from scaleWidth and scaleHeight, so x and y
    // have to arrive in those units.
    verbinden(gitterBild, &PictureBox::mouseDown, this,
              [this](int, int, double x, double y) { einsatzplanung_klick(x, y); });
}

void EinsatzplanungFenster::Load() {
    const QSizeF g = fenster_bemessen(this, 0.8, 0.95);
    setzeLageTwips(gitterBild, 0.02 * g.width(), 0.03 * g.height(), 0.91 * g.width(), 0.85 * g.height());
    setzeLageTwips(druckenKnopf, 0.7 * g.width(), 0.9 * g.height(), 0.07 * g.width(), 0.04 * g.height());
    setzeLageTwips(speichernKnopf, 0.78 * g.width(), 0.9 * g.height(), 0.07 * g.width(), 0.04 * g.height());
    setzeLageTwips(schliessenKnopf, 0.86 * g.width(), 0.9 * g.height(), 0.07 * g.width(), 0.04 * g.height());
    gitterBild->setBackColor(palette().color(QPalette::Base));
    // With an empty grid and the flag cleared, the next drawing takes its marks from the file
    // alone.
    gitter_ = {};
    ungespeichert_ = false;
}

void EinsatzplanungFenster::Activate() { einsatzplanung_zeichnen(); }

void EinsatzplanungFenster::einsatzplanung_zeichnen() {
    PictureBox& b = *gitterBild;
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    const QStringList kader = kader_spieler();
    // The new grid is built beside the old one because unsaved marks still have to be read from
    // gitter_. The file's marks go in first, then the unsaved ones; with the flag clear, whatever
    // gitter_ held is dropped.
    EinsatzGitter neu = einsatz_spalten_bilden(Clock::current().today());
    einsatz_fuellen(neu.spalten, kader, einsatzplanung_lesen(aktueller_kader()));
    if (ungespeichert_) einsatz_marken_uebernehmen(gitter_.spalten, neu.spalten, kader);
    gitter_ = std::move(neu);

    // Row r stands for reihen[r - 1]; einsatzplanung_klick sorts the squad the same way to turn a
    // row back into a player.
    const QStringList reihen = nach_nachname(kader);
    const Masse m{b.scaleWidth(), b.scaleHeight(), static_cast<int>(reihen.size())};
    // The numbers and the names each in one size, the size the column's longest entry needs
    // in its row as the rows set it.
    QStringList nummern, namen;
    for (int r = 1; r <= m.n; ++r) {
        nummern << QString::number(r);
        namen << nachname_zuerst(reihen[r - 1]);
    }
    // The box height without the gap between rows. The widths below are those of the text areas:
    // 0.065 - 0.041 = 0.024 and 0.2 - 0.073 = 0.127.
    const double zeile = m.unten(1) - m.oben(1);
    const double nummernGroesse = spaltengroesse(b, nummern, 0.024 * m.w, zeile, true, Zellenlage::ZeilenanfangOben);
    const double namenGroesse = spaltengroesse(b, namen, 0.127 * m.w, zeile, false, Zellenlage::ZeilenanfangOben);
    for (int r = 1; r <= m.n; ++r) {
        kasten_zeichnen(b, 0.04 * m.w, m.oben(r), 0.065 * m.w, m.unten(r), kBlau);
        b.fontSize = nummernGroesse;
        zellentext_an(b, 0.041 * m.w, m.oben(r), 0.065 * m.w, m.unten(r), nummern[r - 1], kWeiss, true, Zellenlage::ZeilenanfangOben);
        kasten_zeichnen(b, 0.07 * m.w, m.oben(r), 0.2 * m.w, m.unten(r), kWeiss);
        b.fontSize = namenGroesse;
        zellentext_an(b, 0.073 * m.w, m.oben(r), 0.2 * m.w, m.unten(r), namen[r - 1], kSchwarz, false,
                      Zellenlage::ZeilenanfangOben);
        // The column headings and the legend drawn later start from size 8, not from the size
        // fitted to the names.
        b.fontSize = 8;
    }
    const Date heute = Clock::current().today();
    const BeteiligungDaten& bt = *daten().beteiligung_daten;
    const int spalten = std::min(kSpaltenPlaetze, static_cast<int>(gitter_.spalten.size()));
    for (int i = 1; i <= spalten; ++i) {
        const EinsatzSpalte& s = gitter_.spalten[static_cast<std::size_t>(i - 1)];
        const bool spiel = s.art == QStringLiteral("SP");
        // A heading's text begins a little right of its box's edge; where the column is too
        // narrow for it even at 6 pt, at the edge, so a date is not cut.
        auto tx = [&](const QString& t) {
            const double vorher = b.fontSize;
            b.fontSize = 6;
            const bool passt = b.textWidth(t) <= m.rechts(i) - (m.links(i) + 0.003 * m.w);
            b.fontSize = vorher;
            return m.links(i) + (passt ? 0.003 : 0.0005) * m.w;
        };
        if (spiel) {
            kasten_zeichnen(b, m.links(i), 0.025 * m.h, m.rechts(i), 0.045 * m.h, kRot);
            const QString liga = QStringLiteral("Liga");
            zellentext_an(b, tx(liga), 0.025 * m.h, m.rechts(i), 0.045 * m.h, liga, kWeiss, false, Zellenlage::ZeilenanfangOben);
        }
        // Weekday 1 is Sunday, 7 Saturday. Training days are blue, weekend games grey and games
        // during the week yellow, so a game on a Wednesday (4) is yellow.
        const bool wochenende = s.schluessel.weekday() == 1 || s.schluessel.weekday() == 7;
        const QColor tagfarbe = !spiel ? kBlau : wochenende ? kMittelgrau : RGB(255, 255, 0);
        kasten_zeichnen(b, m.links(i), 0.048 * m.h, m.rechts(i), 0.065 * m.h, tagfarbe);
        const QString wochentag = s.schluessel.format(QStringLiteral("ddd"));
        zellentext_an(b, tx(wochentag), 0.048 * m.h, m.rechts(i), 0.065 * m.h, wochentag, spiel ? kSchwarz : kWeiss,
                          false, Zellenlage::ZeilenanfangOben);
        kasten_zeichnen(b, m.links(i), 0.07 * m.h, m.rechts(i), 0.09 * m.h, kWeiss);
        const QString datum = s.schluessel.format(QStringLiteral("dd/mm"));
        zellentext_an(b, tx(datum), 0.07 * m.h, m.rechts(i), 0.09 * m.h, datum, kSchwarz, false, Zellenlage::ZeilenanfangOben);
        for (int r = 1; r <= m.n; ++r) {
            const QString& spieler = reihen[r - 1];
            // Fills the whole cell, so it has to come before the attendance and the cross, which
            // are painted over it.
            kasten_zeichnen(b, m.links(i), m.oben(r), m.rechts(i), m.unten(r), spiel ? kHellgrau : kWeiss);
            // Up to and including today the right part gets a grey ground, which stays visible
            // where no attendance is recorded. With 15 players, rows 1 to 3 of column 1 give 16,
            // 17, 18, so light, mid, light, and column 2 starts with 31, mid. With an even number
            // of players the pattern is the same in each column.
            if (s.schluessel <= heute) {
                kasten_zeichnen(b, m.teilung(i), m.oben(r), m.rechts(i), m.unten(r),
                                (i * m.n + r) % 2 == 1 ? kMittelgrau : kHellgrau);
            }
            // Sessions and their rows count from 1. If several sessions carry this date, each
            // paints the same spot and the last match decides the colour. Green needs the number
            // 1; any other entry of the player, an empty one too, shows red.
            for (int t = 1; t <= bt.sitzungen_anzahl; ++t) {
                if (bt.sitzung_datum[t] != s.schluessel) continue;
                for (int k = 1; k <= kZeilenJeSitzung; ++k) {
                    const int z = BeteiligungDaten::zeile(t, k);
                    if (bt.zeile_spieler[z].isEmpty() || bt.zeile_spieler[z].toText() != spieler) continue;
                    const bool da = bt.zeile_anwesenheit[z].isNumber() && bt.zeile_anwesenheit[z].toInt() == 1;
                    kasten_zeichnen(b, m.teilung(i) + 0.002 * m.w, m.oben(r) + 0.001 * m.h, m.rechts(i) - 0.001 * m.w,
                                    m.unten(r) - 0.002 * m.h, da ? RGB(0, 255, 0) : kRot);
                }
            }
            kreuz(b, m, i, r, einsatz_marke(s, spieler));
        }
    }
    // The game legend below the grid, a line each, as many as the room below the grid holds
    // apart; none is lost.
    b.foreColor = kSchwarz;
    const auto linien = static_cast<int>(gitter_.legende.size());
    const double abstand = listen_zeilenabstand(b, 0.015 * m.h, linien, 0.854 * m.h, m.h, 1.0);
    for (int k = 1; k <= linien; ++k) {
        const double oben = 0.854 * m.h + (k - 1) * abstand;
        zellentext_an(b, 0.053 * m.w, oben, m.w, oben + abstand, gitter_.legende[k - 1], kSchwarz, false, Zellenlage::ZeilenanfangOben);
    }
}

// A press counts only strictly inside a mark area; headings, gaps and the attendance part do
// nothing. With w = 10000, x = 2800 hits column 3 (2710 to 2890), while 2950 hits no column.
void EinsatzplanungFenster::einsatzplanung_klick(double x, double y) {
    PictureBox& b = *gitterBild;
    const QStringList reihen = nach_nachname(kader_spieler());
    const Masse m{b.scaleWidth(), b.scaleHeight(), static_cast<int>(reihen.size())};
    const int spalten = std::min(kSpaltenPlaetze, static_cast<int>(gitter_.spalten.size()));
    for (int i = 1; i <= spalten; ++i) {
        if (!(x > m.links(i) && x < m.teilung(i))) continue;
        for (int r = 1; r <= m.n; ++r) {
            if (!(y > m.oben(r) && y < m.unten(r))) continue;
            // The column index is passed counted from 0, whereas the loops count from 1. Only the
            // grid in memory changes; the flag makes the next drawing keep it.
            einsatz_weiterschalten(gitter_.spalten, i - 1, reihen[r - 1]);
            ungespeichert_ = true;
            // Repaints this mark area instead of the whole grid. Without the fill, the lines of
            // the former cross would remain.
            kasten_zeichnen(b, m.links(i), m.oben(r), m.teilung(i), m.unten(r), kWeiss);
            kreuz(b, m, i, r, einsatz_marke(gitter_.spalten[static_cast<std::size_t>(i - 1)], reihen[r - 1]));
            return;
        }
    }
}

// Hands over all columns, including those past the drawn 25. The flag is cleared only after the
// call returns, so if it throws, the marks still count as unsaved.
void EinsatzplanungFenster::markenSpeichern() {
    einsatzplanung_speichern(aktueller_kader(), gitter_.spalten, kader_spieler());
    ungespeichert_ = false;
    msgbox(kMeldungEinsatzGespeichert, Knoepfe::Ok, QStringLiteral("Info"));
}

// Clearing the flag is enough to discard: gitter_ still holds the marks, but the next drawing no
// longer merges them.
void EinsatzplanungFenster::verwerfenUndSchliessen() {
    ungespeichert_ = false;
    Hide();
}

// The window's own close box arrives here and not in verwerfenUndSchliessen, so the flag has to be
// cleared here as well.
void EinsatzplanungFenster::closeEvent(QCloseEvent* e) {
    ungespeichert_ = false;
    Form::closeEvent(e);
}

}  // namespace pwk
