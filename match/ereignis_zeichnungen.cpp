/*
 * Paints the event list and the two position pictures of the match-event dialog into a PictureBox
 * that the caller supplies. ereignisliste_zeichnen scales its columns and rows from the box's
 * current width and height and repaints the whole list on a call, keeping no state in between. The
 * two goal drawings pass their coordinates on to the shared match drawings.
 */
#include "match/ereignis_zeichnungen.h"

#include "core/dateien/numbers.h"
#include "match/match_drawings.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>

namespace pwk {

void ereignisliste_zeichnen(PictureBox& b, const std::vector<Spielereignis>& ereignisse) {
    const double w = b.breite();
    const double h = b.hoehe();
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.foreColor = Qt::black;
    farbtext_an(b, 0.05 * w, 0.05 * h, QStringLiteral("Ereignisse"), Qt::black, false);
    struct Spalte {
        double links, rechts;
        QColor farbe;
    };
    static const Spalte kSpalten[] = {{0.01, 0.14, QColor(120, 120, 120)}, {0.14, 0.29, QColor(150, 150, 150)},
                                      {0.29, 0.59, QColor(120, 120, 120)}, {0.59, 0.89, QColor(150, 150, 150)},
                                      {0.89, 0.98, QColor(0, 0, 255)}};
    for (const Spalte& s : kSpalten) kasten_zeichnen(b, s.links * w, 0.12 * h, s.rechts * w, 0.9 * h, s.farbe);

    const int n = static_cast<int>(ereignisse.size());
    // Picks the first row, counted from 1: 20 events start at the 5th and give 16 rows, 15 or
    // fewer start at the 1st, and an empty list skips the loop.
    const int erste = n > 15 ? n - 15 : 1;
    // The score runs over the whole list, so goals in rows no longer shown still count.
    const std::vector<Spielstand> stand = laufender_spielstand(ereignisse);
    int zeile = 0;
    for (int i = std::max(erste, 1); i <= n; ++i) {
        const Spielereignis& e = ereignisse[static_cast<std::size_t>(i - 1)];
        ++zeile;
        const double y = 0.1 * h + 0.05 * h * zeile;
        const bool tor = e.art == QStringLiteral("Tor") || e.art == QStringLiteral("Gegentor");
        const QColor farbe = tor ? QColor(255, 255, 255) : QColor(0, 0, 0);
        farbtext_an(b, 0.02 * w, y, druckForm(e.minute) + QStringLiteral(".Min"), farbe, false);
        farbtext_an(b, 0.16 * w, y, e.art.right(5), farbe, false);
        farbtext_an(b, 0.3 * w, y, e.angabe[0], farbe, false);
        if (e.angabe[2] != kSpielerPlatzhalter) farbtext_an(b, 0.6 * w, y, e.angabe[2], farbe, false);
        const Spielstand& s = stand[static_cast<std::size_t>(i - 1)];
        farbtext_an(b, 0.9 * w, y, druckForm(s.tore) + QStringLiteral(":") + druckForm(s.gegentore), farbe, false);
    }
    b.foreColor = Qt::black;
}

void torablauf_zeichnen(PictureBox& b, const Ablaufpunkte& p) {
    // Four points as x, y pairs: p[1] fills punkte[2] and punkte[3].
    std::array<double, 8> punkte{};
    for (std::size_t i = 0; i < p.size(); ++i) {
        punkte[2 * i] = p[i].x;
        punkte[2 * i + 1] = p[i].y;
    }
    feldbild_zeichnen(b, punkte);
}

void torpunkt_zeichnen(PictureBox& b, double x, double y) { torbild_zeichnen(b, true, x, y); }

}  // namespace pwk
