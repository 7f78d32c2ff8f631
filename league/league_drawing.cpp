#include "league/league_drawing.h"

#include "core/ligastatistik.h"
#include "core/numbers.h"
#include "platform/picture_box.h"

#include <utility>

namespace pwk {

namespace {

const QColor kToreFeld = RGB(240, 240, 240);

QString zahl(int n) { return druckForm(n); }

}  // namespace

void tabellen_spaltentitel(PictureBox& b, double W, double y, double tabX) {
    const std::pair<double, QString> titel[] = {
        {tabX, QStringLiteral("TAB")},
        {0.135, QStringLiteral("Mannschaft")},
        {0.37, QStringLiteral("Tendenz")},
        {0.55, QStringLiteral("Sp   Ge   Un   Ve")},
        {0.765, QStringLiteral("Tore      Diff.")},
        {0.91, QStringLiteral("Punkte")},
    };
    for (const auto& [x, t] : titel) text_an(b, x * W, y, t);
}

void tabellen_zahlenfelder(PictureBox& b, double W, double H, double oben, double unten) {
    kasten_zeichnen(b, 0.54 * W, oben + 0.005 * H, 0.74 * W, unten - 0.005 * H, kWeiss);
    kasten_zeichnen(b, 0.75 * W, oben + 0.005 * H, 0.90 * W, unten - 0.005 * H, kToreFeld);
    kasten_zeichnen(b, 0.91 * W, oben + 0.005 * H, 0.98 * W, unten - 0.005 * H, kWeiss);
}

void tabellen_zahlen(PictureBox& b, double W, double y, const Tabellenzeile& z, bool spiele_leer_ohne_spiel) {
    if (z.spiele > 0 || !spiele_leer_ohne_spiel) text_an(b, 0.55 * W, y, zahl(z.spiele));
    text_an(b, 0.60 * W, y, zahl(z.gewonnen));
    text_an(b, 0.64 * W, y, zahl(z.unentschieden));
    text_an(b, 0.68 * W, y, zahl(z.verloren));
    text_an(b, 0.77 * W, y, zahl(z.tore) + QStringLiteral(":") + zahl(z.gegentore));
    text_an(b, 0.85 * W, y, zahl(z.differenz()));
    b.fontBold = true;
    text_an(b, 0.93 * W, y, zahl(z.punkte));
    b.fontBold = false;
}

void graue_streifen(PictureBox& b, double W, double H, int anzahl) {
    const double s = 0.85 / 25 * H;
    for (int i = 1; i <= anzahl; ++i) {
        b.filledBox(0, 0.1 * H + (i - 1) * s, W, 0.1 * H + i * s, i % 2 == 1 ? RGB(200, 200, 200) : RGB(210, 210, 210));
    }
}

void grauer_kopf(PictureBox& b, double W, double H, const QString& text) {
    b.filledBox(0, 0.01 * H, W, 0.075 * H, RGB(140, 140, 140));
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = true;
    b.foreColor = kSchwarz;
    text_an(b, 0.1 * W, 0.02 * H, text);
    b.filledBox(0, 0.075 * H, W, 0.1 * H, RGB(160, 160, 160));
}

QColor ergebnis_farbe(int position) {
    const ErgebnisPosition& p = ergebnis_positionen()[static_cast<std::size_t>(position)];
    const int wert = 255 - 20 * p.rang;
    switch (p.gruppe) {
    case 0: return RGB(0, wert, 0);
    case 1: return RGB(wert, 0, 0);
    default: return RGB(wert, wert, 0);
    }
}

}  // namespace pwk
