#include "platform/picture_drawing.h"

#include "platform/picture_box.h"

namespace pwk {

void kasten_zeichnen(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& fuellung,
                     const QColor& rand) {
    b.filledBox(x1, y1, x2, y2, fuellung);
    b.box(x1, y1, x2, y2, rand);
}

void text_an(PictureBox& b, double x, double y, const QString& t) {
    b.currentX = x;
    b.currentY = y;
    b.print(t);
}

void farbtext_an(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, bool fett) {
    b.currentX = x;
    b.currentY = y;
    b.foreColor = farbe;
    b.fontBold = fett;
    b.print(t, false);
    b.fontBold = false;
    b.foreColor = kSchwarz;
}

}  // namespace pwk
