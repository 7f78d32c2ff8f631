// The title badge of views and printed pages: a capsule-shaped bar (rounded ends with a
// blue rim fading to grey, white body) with its title, and the no-data panel that a view
// or page draws when there is nothing to show. Views in the main window and the printed
// pages draw the same badge; the options are what their badges differ by.
#pragma once

#include <QString>

namespace pwk {

class PictureBox;

struct KapselOptionen {
    double links_bis = 4.9;  // end angle of the left end's filling (the rim runs 1.5 to 4.9)
    double rechts_von = 4.7;  // angles of the right end, counter-clockwise
    double rechts_bis = 1.5;
    bool rechts_grau = false;  // right end's filling flat grey 215 instead of shaded
    int innen_bis = -1;  // the inner arcs of both ends stop at radius R - innen_bis; -1: at the centre
};

// A capsule on the centre line y0 from x0 to x0 + 0.3 W, outer radius R (picture units).
void kapsel_zeichnen(PictureBox& b, double W, double x0, double y0, int R, const KapselOptionen& optionen = {});
// The same capsule with its right end's centre at x1.
void kapsel_zeichnen_bis(PictureBox& b, double x0, double x1, double y0, int R, const KapselOptionen& optionen = {});

// The capsule's title: small (8 points, bold, black; KleinInSchriftfarbe: in the picture's
// current text colour) or large (13 points, bold, a grey
// shadow under black). The picture is left at 8 points, not bold, black.
enum class KapselSchrift { Klein, KleinInSchriftfarbe, Gross };
// punkte: another size than the kind's own (the printed six-month calendar sets both in 8).
// mittig: a large title stands in the middle of the capsule's white body instead of at
// its place 0.75 R above the centre line, so that the ink of the real font stays inside it.
// rechts (with mittig, when above 0): where the capsule's body ends; a longer large title is
// made smaller to end there.
void kapsel_text(PictureBox& b, double W, double x0, double y0, int R, const QString& text, KapselSchrift schrift,
                 double punkte = 0, bool mittig = false, double rechts = 0);

// Where the heading of two capsules stands: the left ends' centres (in width units) and the
// outer radii; each capsule's right end's centre is 0.3 width units right of its left end's.
inline constexpr double kKopfKleineKapselX = 0.1;
inline constexpr int kKopfKleineKapselR = 150;
inline constexpr double kKopfGrosseKapselX = 0.33;
inline constexpr int kKopfGrosseKapselR = 200;
inline constexpr double kKapselLaenge = 0.3;

// The right end of the heading's second capsule, its outer rim (picture units, for a width
// unit W): a text in the band the heading is drawn over starts right of it.
constexpr double kapselkopf_rechts(double W) { return (kKopfGrosseKapselX + kKapselLaenge) * W + kKopfGrosseKapselR; }

// The heading of two capsules on the line 0.115 H: the first (0.1 W, radius 150, its right
// end at 0.33 W) with its title small, the second (0.33 W, radius 200, over the first's
// right end) with its title large in the middle of its body. The first capsule's ends are
// given; the second's are the standard ones.
void kapselkopf_zeichnen(PictureBox& b, double W, double H, const QString& erster, const QString& zweiter,
                         const KapselOptionen& erste_kapsel);

// The blue band with the black, red and yellow stripes and the message in white at 0.3 W,
// 0.47 H, over whatever the picture shows (nothing is cleared).
void meldeband_zeichnen(PictureBox& b, double W, double H, const QString& meldung);
// The band with "[Keine Daten vorhanden]".
void keine_daten_zeichnen(PictureBox& b, double W, double H);

}  // namespace pwk
