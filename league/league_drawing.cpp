#include "league/league_drawing.h"

#include "core/numbers.h"
#include "platform/picture_box.h"

#include <utility>

namespace pwk {

namespace {

const QColor kToreFeld = RGB(240, 240, 240);

QString zahl(int n) { return druckForm(n); }

}  // namespace

void tabellen_spaltentitel(PictureBox& b, double W, double y) {
    const std::pair<double, QString> titel[] = {
        {0.08, QStringLiteral("TAB")},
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

}  // namespace pwk
