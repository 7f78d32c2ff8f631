#include "drawings/kalender_farben.h"

namespace pwk {

QColor ligaspiel_ergebnisfarbe(const KalenderLigaspiel& s) {
    bool okH = false;
    bool okG = false;
    const double h = s.eintrag_heim.toDouble(&okH);
    const double a = s.eintrag_gast.toDouble(&okG);
    if (!okH || !okG) return kWeiss;
    const double eigene = s.heimspiel ? h : a;
    const double andere = s.heimspiel ? a : h;
    if (eigene > andere) return kKalenderGruen;
    if (eigene == andere) return kKalenderGelb;
    return kRot;
}

void tagstern_zeichnen(PictureBox& bild, double x0, double y0, const QColor& farbe, int a, int b) {
    for (int k = 1; k <= a; ++k) bild.line(x0 - a + k, y0 - k, x0 + a - k, y0 - k, farbe);
    for (int k = 1; k <= a; ++k) bild.line(x0 - a + k, y0 - b + k, x0 + a - k, y0 - b + k, farbe);
}

void tagstern_flaechig_zeichnen(PictureBox& bild, double x0, double y0, const QColor& farbe, int a, int b) {
    bild.filledPolygon({QPointF(x0 - a, y0), QPointF(x0 + a, y0), QPointF(x0, y0 - a)}, farbe);
    bild.filledPolygon({QPointF(x0 - a, y0 - b), QPointF(x0 + a, y0 - b), QPointF(x0, y0 - b + a)}, farbe);
}

}  // namespace pwk
