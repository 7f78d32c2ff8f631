#include "platform/picture_box.h"

#include "core/dateien/record.h"

#include "platform/bild_lesen.h"

#include <QPolygonF>

#include "platform/fonts.h"
#include "platform/schriftstand.h"

#include <QBuffer>
#include <QFileInfo>
#include <QFontDatabase>
#include <QFontInfo>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <QPen>
#include <QResizeEvent>
#include <QScrollBar>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <numbers>
#include <utility>

namespace pwk {

namespace {

constexpr double kVollkreis = 2 * std::numbers::pi;
// Coordinates far outside any picture are held here, so that conversions to whole
// pixels cannot overflow; everything beyond is clipped anyway.
constexpr double kPixelGrenze = 1e7;
constexpr int kPunkteProMeter96 = 3780;
// A picture drawn into for a long time without clearing (an animation) keeps at most
// this many entries; then what is drawn so far becomes one picture entry.
constexpr std::size_t kListenGrenze = 100000;

// The pixel a mapped coordinate falls on: the nearest whole pixel.
int pixelIndex(double v) {
    if (!std::isfinite(v)) return 0;
    return static_cast<int>(std::floor(std::clamp(v, -kPixelGrenze, kPixelGrenze) + 0.5));
}

QPoint pixelPunkt(const Abbildung& a, QPointF p) {
    const QPointF q = a.nachPixel(p.x(), p.y());
    return {pixelIndex(q.x()), pixelIndex(q.y())};
}

// The pixels a box covers: both corners' pixels included, so a box whose corners fall on
// one pixel column is a bar one pixel wide.
QRect pixelRechteck(const Abbildung& a, QPointF p1, QPointF p2) {
    const QPoint a1 = pixelPunkt(a, p1);
    const QPoint a2 = pixelPunkt(a, p2);
    return QRect(QPoint(std::min(a1.x(), a2.x()), std::min(a1.y(), a2.y())),
                 QPoint(std::max(a1.x(), a2.x()), std::max(a1.y(), a2.y())));
}

// Radii of a circle in pixels: the radius runs along the horizontal axis, the aspect is
// height to width; above 1 the radius is the vertical half-axis.
QSizeF kreisRadien(const ZeichenBefehl& b) {
    const double r = std::abs(b.radius) / std::abs(b.skala.proPixelX);
    const double aspekt = std::abs(b.aspekt);
    if (aspekt > 1.0) return {r / aspekt, r};
    return {r, r * aspekt};
}

// An angle in radians as the drawing engine takes it: degrees, counter-clockwise.
double grad(double rad) { return rad * 180.0 / std::numbers::pi; }

double winkelNormal(double rad) {
    double w = std::fmod(std::abs(rad), kVollkreis);
    return w;
}

QPen stift(const ZeichenBefehl& b) {
    if (b.linienStil == LinienStil::Unsichtbar) return QPen(Qt::NoPen);
    const int breite = std::max(1, b.linienBreite);
    QPen pen(b.farbe);
    pen.setWidth(breite);
    pen.setJoinStyle(Qt::MiterJoin);
    if (breite > 1) {
        // Patterns apply to thin lines only; wide lines are solid with round ends.
        pen.setCapStyle(Qt::RoundCap);
        pen.setJoinStyle(Qt::RoundJoin);
        return pen;
    }
    switch (b.linienStil) {
        case LinienStil::Strich:
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({18, 6});
            break;
        case LinienStil::Punkt:
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({3, 3});
            break;
        case LinienStil::StrichPunkt:
            pen.setCapStyle(Qt::FlatCap);
            pen.setDashPattern({9, 6, 3, 6});
            break;
        default:
            // The end point belongs to the line.
            pen.setCapStyle(Qt::SquareCap);
            break;
    }
    return pen;
}

QFont befehlsSchrift(const ZeichenBefehl& b) {
    return zeichenSchrift(b.schrift, b.schriftGroesse, b.fett, b.kursiv, b.unterstrichen);
}

// The family drawn in place of a font that has no outlines (a bitmap font) where text is
// drawn as vectors.
const QString& vektorErsatz() {
    static const QString name = QStringLiteral("Tahoma");
    return name;
}

bool hatUmrisse(const QFont& f) {
    const QFontInfo info(f);
    return QFontDatabase::isScalable(info.family(), info.styleName());
}

// Text on the raster: top left at the mapped position, in the measuring font.
void textRaster(QPainter& p, const ZeichenBefehl& b) {
    const QFont f = befehlsSchrift(b);
    const QFontMetricsF m = schriftMetrik(f);
    const QPointF pos = b.skala.nachPixel(b.p1.x(), b.p1.y());
    p.setFont(f);
    p.setPen(b.farbe);
    p.drawText(QPointF(pos.x(), pos.y() + m.ascent() + oberlaengenUeberstand(f)), b.text);
}

// Text as vectors on any device: the same top left and the same width and height as on
// the raster, so columns set with the measured widths stay in line on paper. The glyphs
// are stretched by the small difference between the device's font metrics and the
// measuring ones.
void textVektor(QPainter& p, const ZeichenBefehl& b) {
    const QFont f = befehlsSchrift(b);
    const QFontMetricsF m = schriftMetrik(f);
    const double breite = m.horizontalAdvance(b.text);
    const double hoehe = m.ascent() + m.descent();
    if (breite <= 0 || hoehe <= 0) return;

    QPaintDevice* geraet = p.device();
    const double dpi = geraet && geraet->logicalDpiY() > 0 ? geraet->logicalDpiY() : 96.0;
    QFont z = f;
    if (!hatUmrisse(f)) {
        z = zeichenSchrift(vektorErsatz(), b.schriftGroesse, b.fett, b.kursiv, b.unterstrichen);
        const QFontMetricsF e = schriftMetrik(z);
        const double eh = e.ascent() + e.descent();
        if (eh > 0) z.setPointSizeF(z.pointSizeF() * hoehe / eh);
    }
    // The size in the picture's pixels, whatever the device's resolution.
    z.setPointSizeF(z.pointSizeF() * 96.0 / dpi);
    const QFontMetricsF mz(z, geraet);
    const double bz = mz.horizontalAdvance(b.text);
    const double hz = mz.ascent() + mz.descent();
    if (bz <= 0 || hz <= 0) return;

    const QPointF pos = b.skala.nachPixel(b.p1.x(), b.p1.y());
    p.save();
    p.translate(pos + QPointF(0, oberlaengenUeberstand(f)));
    // A page that had to grow lower than wide to fit the paper keeps the shape of its text:
    // the letters shrink with the row, across as well, from the text's left edge, so the
    // text never runs wider than it was drawn.
    const QTransform welt = p.worldTransform();
    if (welt.type() <= QTransform::TxScale && welt.m22() > 0 && welt.m11() > welt.m22()) p.scale(welt.m22() / welt.m11(), 1.0);
    p.scale(breite / bz, hoehe / hz);
    p.setFont(z);
    p.setPen(b.farbe);
    p.drawText(QPointF(0, mz.ascent()), b.text);
    p.restore();
}

// Whether the entry's pen is solid, opaque and one pixel wide: on the raster such a pen
// covers whole pixels, so a straight line or a box outline is the pixels of a rectangle.
bool ganzePixelStift(const ZeichenBefehl& b) {
    switch (b.linienStil) {
        case LinienStil::Strich:
        case LinienStil::Punkt:
        case LinienStil::StrichPunkt:
        case LinienStil::Unsichtbar:
            return false;
        default:
            return b.linienBreite <= 1 && b.farbe.isValid() && b.farbe.alpha() == 255;
    }
}

// The pixels the engine's stroker sets for a one-pixel outline of r (both corners
// included), filled as the rows and columns they are: a walk pixel by pixel costs far
// more. Only for outlines wholly inside the raster: where the stroker clips at the
// edge it may leave out a corner pixel.
void randFuellen(QPainter& p, const QRect& r, const QColor& farbe) {
    if (r.width() <= 2 || r.height() <= 2) {
        p.fillRect(r, farbe);
        return;
    }
    p.fillRect(QRect(r.left(), r.top(), r.width(), 1), farbe);
    p.fillRect(QRect(r.left(), r.bottom(), r.width(), 1), farbe);
    p.fillRect(QRect(r.left(), r.top() + 1, 1, r.height() - 2), farbe);
    p.fillRect(QRect(r.right(), r.top() + 1, 1, r.height() - 2), farbe);
}

QRect geraeteFlaeche(const QPainter& p) {
    const QPaintDevice* g = p.device();
    return g ? QRect(0, 0, g->width(), g->height()) : QRect();
}

// A transparent raster of the size, in memory asked of the system already zeroed (all
// bits 0 is transparent in this format): its pages are only touched where something is
// drawn. Null when the memory cannot be had, like a QImage that cannot be made.
QImage leeresRaster(const QSize& groesse) {
    const qsizetype zeile = static_cast<qsizetype>(groesse.width()) * 4;
    void* daten = std::calloc(static_cast<std::size_t>(groesse.height()), static_cast<std::size_t>(zeile));
    if (!daten) return {};
    QImage bild(static_cast<uchar*>(daten), groesse.width(), groesse.height(), zeile,
                QImage::Format_ARGB32_Premultiplied, [](void* p) { std::free(p); }, daten);
    bild.setDotsPerMeterX(kPunkteProMeter96);
    bild.setDotsPerMeterY(kPunkteProMeter96);
    return bild;
}

// Draws one entry of the display list in pixels of the picture's inner area. On the
// raster (vektor false) lines run through whole pixels; as vectors they run through the
// pixels' centres, which covers the same pixels at any scale.
void zeichneBefehl(QPainter& p, const ZeichenBefehl& b, bool vektor) {
    const double m = vektor ? 0.5 : 0.0;
    const QPointF mitte(m, m);
    const Abbildung& a = b.skala;
    switch (b.art) {
        case ZeichenBefehl::Art::Linie: {
            const QPoint a1 = pixelPunkt(a, b.p1);
            const QPoint a2 = pixelPunkt(a, b.p2);
            if (!vektor && (a1.x() == a2.x() || a1.y() == a2.y()) && ganzePixelStift(b)) {
                // A horizontal or vertical line: the pixels from end to end.
                const QRect r = pixelRechteck(a, b.p1, b.p2);
                if (geraeteFlaeche(p).contains(r)) {
                    p.fillRect(r, b.farbe);
                    break;
                }
            }
            p.setPen(stift(b));
            p.drawLine(QPointF(a1) + mitte, QPointF(a2) + mitte);
            break;
        }
        case ZeichenBefehl::Art::Rechteck: {
            const QRect r = pixelRechteck(a, b.p1, b.p2);
            if (b.gefuellt) p.fillRect(QRectF(r), b.fuellFarbe);
            if (!vektor && ganzePixelStift(b)) {
                // The outline lies on pixels of the box: filled in its own colour it is
                // there already.
                if (b.gefuellt && b.fuellFarbe == b.farbe) break;
                if (geraeteFlaeche(p).contains(r)) {
                    randFuellen(p, r, b.farbe);
                    break;
                }
            }
            const QPen pen = stift(b);
            if (pen.style() == Qt::NoPen) break;
            p.setPen(pen);
            p.setBrush(Qt::NoBrush);
            if (r.width() == 1 || r.height() == 1) {
                p.drawLine(QPointF(r.topLeft()) + mitte, QPointF(r.bottomRight()) + mitte);
            } else {
                p.drawRect(QRectF(r.x() + m, r.y() + m, r.width() - 1, r.height() - 1));
            }
            break;
        }
        case ZeichenBefehl::Art::Punkt: {
            const QPoint q = pixelPunkt(a, b.p1);
            const int breite = std::max(1, b.linienBreite);
            if (breite == 1) {
                p.fillRect(QRectF(q.x(), q.y(), 1, 1), b.farbe);
            } else {
                p.setPen(Qt::NoPen);
                p.setBrush(b.farbe);
                p.drawEllipse(QPointF(q) + QPointF(0.5, 0.5), breite / 2.0, breite / 2.0);
            }
            break;
        }
        case ZeichenBefehl::Art::Kreis: {
            const QPointF c = QPointF(pixelPunkt(a, b.p1)) + mitte;
            const QSizeF r = kreisRadien(b);
            const QRectF rahmen(c.x() - r.width(), c.y() - r.height(), 2 * r.width(),
                                2 * r.height());
            p.setPen(stift(b));
            p.setBrush(Qt::NoBrush);
            if (!b.bogen) {
                if (b.gefuellt) p.setBrush(b.fuellFarbe);
                p.drawEllipse(rahmen);
                break;
            }
            const double s = winkelNormal(b.start);
            const double e = winkelNormal(b.ende);
            double spanne = e - s;
            if (spanne <= 0) spanne += kVollkreis;
            const int s16 = static_cast<int>(std::lround(grad(s) * 16));
            const int spanne16 = static_cast<int>(std::lround(grad(spanne) * 16));
            const bool torte = b.start < 0 && b.ende < 0;
            if (torte) {
                if (b.gefuellt) p.setBrush(b.fuellFarbe);
                p.drawPie(rahmen, s16, spanne16);
                break;
            }
            p.drawArc(rahmen, s16, spanne16);
            auto randpunkt = [&](double w) {
                return QPointF(c.x() + r.width() * std::cos(w), c.y() - r.height() * std::sin(w));
            };
            if (b.start < 0) p.drawLine(c, randpunkt(s));
            if (b.ende < 0) p.drawLine(c, randpunkt(e));
            break;
        }
        case ZeichenBefehl::Art::Text:
            if (vektor) {
                textVektor(p, b);
            } else {
                textRaster(p, b);
            }
            break;
        case ZeichenBefehl::Art::Zeichnung: {
            if (!b.zeichnung) break;
            const QRectF ziel = QRectF(a.nachPixel(b.p1.x(), b.p1.y()), a.nachPixel(b.p2.x(), b.p2.y())).normalized();
            zeichnungAbspielen(p, *b.zeichnung, ziel);
            break;
        }
        case ZeichenBefehl::Art::Vieleck: {
            QPolygonF ecken;
            for (const QPointF& q : b.punkte) ecken << QPointF(pixelPunkt(a, q)) + mitte;
            p.setPen(Qt::NoPen);
            p.setBrush(b.fuellFarbe);
            p.drawPolygon(ecken);
            break;
        }
        case ZeichenBefehl::Art::Bild: {
            if (b.bild.isNull()) break;
            const QPoint a1 = pixelPunkt(a, b.p1);
            const QPoint a2 = pixelPunkt(a, b.p2);
            const QRect ziel = QRect(a1, a2 - QPoint(1, 1)).normalized();
            p.drawImage(QRectF(ziel), b.bild);
            break;
        }
    }
}

// The pixels of the inner area an entry of the display list touches.
QRectF befehlsGrenzen(const ZeichenBefehl& b) {
    const Abbildung& a = b.skala;
    const double halb = std::max(1, b.linienBreite) / 2.0;
    switch (b.art) {
        case ZeichenBefehl::Art::Linie: {
            const QRectF r = QRectF(QPointF(pixelPunkt(a, b.p1)), QPointF(pixelPunkt(a, b.p2)))
                                 .normalized();
            return r.adjusted(-halb, -halb, 1 + halb, 1 + halb);
        }
        case ZeichenBefehl::Art::Rechteck:
            return QRectF(pixelRechteck(a, b.p1, b.p2)).adjusted(-halb, -halb, halb, halb);
        case ZeichenBefehl::Art::Punkt: {
            const QPointF q(pixelPunkt(a, b.p1));
            return QRectF(q, QSizeF(1, 1)).adjusted(-halb, -halb, halb, halb);
        }
        case ZeichenBefehl::Art::Kreis: {
            const QPointF c = QPointF(pixelPunkt(a, b.p1)) + QPointF(0.5, 0.5);
            const QSizeF r = kreisRadien(b);
            return QRectF(c.x() - r.width(), c.y() - r.height(), 2 * r.width(), 2 * r.height())
                .adjusted(-halb, -halb, halb, halb);
        }
        case ZeichenBefehl::Art::Vieleck: {
            QPolygonF ecken;
            for (const QPointF& q : b.punkte) ecken << QPointF(pixelPunkt(a, q));
            return ecken.boundingRect().adjusted(-1, -1, 1, 1);
        }
        case ZeichenBefehl::Art::Text:
            // The glyphs are set lower by the tall letters' overshoot.
            return QRectF(a.nachPixel(b.p1.x(), b.p1.y()), a.nachPixel(b.p2.x(), b.p2.y()))
                .normalized()
                .adjusted(0, 0, 0, oberlaengenUeberstand(befehlsSchrift(b)));
        case ZeichenBefehl::Art::Bild:
        case ZeichenBefehl::Art::Zeichnung:
            return QRectF(a.nachPixel(b.p1.x(), b.p1.y()), a.nachPixel(b.p2.x(), b.p2.y()))
                .normalized();
    }
    return {};
}

// The pixels of the raster that rasterising an entry may set: its bounds with room for what
// the engine draws beyond them (a glyph's overhang past its advance, the tall letters'
// overshoot, a pen's caps), within the raster of the size.
QRect rasterGrenzen(const ZeichenBefehl& b, const QSize& raster) {
    const QRect ganz(QPoint(0, 0), raster);
    QRectF r;
    if (b.art == ZeichenBefehl::Art::Text) {
        const Abbildung& a = b.skala;
        r = QRectF(a.nachPixel(b.p1.x(), b.p1.y()), a.nachPixel(b.p2.x(), b.p2.y())).normalized();
        const double rand = std::max(1.0, r.height());
        r.adjust(-rand, -rand, rand, rand);
    } else {
        r = befehlsGrenzen(b).adjusted(-2, -2, 2, 2);
    }
    if (!std::isfinite(r.left()) || !std::isfinite(r.top()) || !std::isfinite(r.right()) ||
        !std::isfinite(r.bottom())) {
        return ganz;
    }
    return r.intersected(QRectF(ganz)).toAlignedRect() & ganz;
}

// Whether an opaque picture drawn pixel for pixel from the top left covers the whole area,
// so that nothing of the background colour beneath it shows.
bool bildDeckt(const QImage& bild, const QSize& groesse, bool strecken) {
    if (bild.isNull() || bild.hasAlphaChannel()) return false;
    if (strecken) return bild.size() == groesse;
    return bild.width() >= groesse.width() && bild.height() >= groesse.height();
}

// The background colour and picture. On the raster (pixelweise) the colour is not filled
// where an opaque picture covers it.
void hintergrundZeichnen(QPainter& p, const QSize& groesse, const QColor& farbe,
                         const QImage& bild, bool strecken, bool pixelweise = false) {
    if (farbe.isValid() && !(pixelweise && bildDeckt(bild, groesse, strecken))) {
        p.fillRect(QRect(QPoint(0, 0), groesse), farbe);
    }
    if (bild.isNull()) return;
    if (strecken) {
        p.drawImage(QRect(QPoint(0, 0), groesse), bild);
    } else {
        p.drawImage(QPoint(0, 0), bild);
    }
}

int maustaste(Qt::MouseButton taste) {
    switch (taste) {
        case Qt::LeftButton: return 1;
        case Qt::RightButton: return 2;
        case Qt::MiddleButton: return 4;
        default: return 0;
    }
}

int maustasten(Qt::MouseButtons tasten) {
    int ergebnis = 0;
    if (tasten & Qt::LeftButton) ergebnis |= 1;
    if (tasten & Qt::RightButton) ergebnis |= 2;
    if (tasten & Qt::MiddleButton) ergebnis |= 4;
    return ergebnis;
}

int umschalter(Qt::KeyboardModifiers mod) {
    int ergebnis = 0;
    if (mod & Qt::ShiftModifier) ergebnis |= 1;
    if (mod & Qt::ControlModifier) ergebnis |= 2;
    if (mod & Qt::AltModifier) ergebnis |= 4;
    return ergebnis;
}

bool hatZeilenumbruch(const QString& text) {
    return text.contains(QLatin1Char('\n')) || text.contains(QLatin1Char('\r'));
}

QStringList zeilen(const QString& text) {
    if (!hatZeilenumbruch(text)) return {text};
    QString einheitlich = text;
    einheitlich.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    einheitlich.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    return einheitlich.split(QLatin1Char('\n'));
}

}  // namespace

// --- Zeichnung ------------------------------------------------------------------------

QRectF Zeichnung::inhalt() const {
    const QRectF flaeche(QPointF(0, 0), QSizeF(groesse));
    QRectF grenzen;
    auto dazu = [&](const QRectF& r) {
        const QRectF teil = r.intersected(flaeche);
        if (!teil.isEmpty()) grenzen = grenzen.isNull() ? teil : grenzen.united(teil);
    };
    if (!hintergrund.isNull()) {
        dazu(hintergrundStrecken ? flaeche : QRectF(QPointF(0, 0), QSizeF(hintergrund.size())));
    }
    for (const ZeichenBefehl& b : befehle) dazu(befehlsGrenzen(b));
    for (const Kind& k : kinder) dazu(QRectF(k.rahmen));
    return grenzen;
}

void zeichnungAbspielen(QPainter& p, const Zeichnung& z, const QRectF& target) {
    if (z.groesse.isEmpty() || target.isEmpty()) return;
    p.save();
    p.setClipRect(target, Qt::IntersectClip);
    p.translate(target.topLeft());
    p.scale(target.width() / z.groesse.width(), target.height() / z.groesse.height());
    p.setRenderHint(QPainter::Antialiasing, true);
    p.setRenderHint(QPainter::TextAntialiasing, true);
    p.setRenderHint(QPainter::SmoothPixmapTransform, true);
    hintergrundZeichnen(p, z.groesse, z.hintergrundFarbe, z.hintergrund, z.hintergrundStrecken);
    for (const ZeichenBefehl& b : z.befehle) zeichneBefehl(p, b, true);
    for (const Zeichnung::Kind& k : z.kinder) {
        if (k.bild) {
            zeichnungAbspielen(p, *k.bild, QRectF(k.rahmen));
            continue;
        }
        p.save();
        p.setClipRect(QRectF(k.rahmen), Qt::IntersectClip);
        p.translate(k.rahmen.topLeft());
        // A recorded control scales itself by the device's resolution; undo that, the
        // transformation set above already maps the picture's pixels onto the device.
        const QPaintDevice* geraet = p.device();
        if (geraet && geraet->logicalDpiX() > 0 && geraet->logicalDpiY() > 0) {
            p.scale(double(k.steuerelement.logicalDpiX()) / geraet->logicalDpiX(),
                    double(k.steuerelement.logicalDpiY()) / geraet->logicalDpiY());
        }
        p.drawPicture(0, 0, k.steuerelement);
        p.restore();
    }
    p.restore();
}

// --- PictureBox: size and scale --------------------------------------------------------

PictureBox::PictureBox(QWidget* parent, const QString& name) : QWidget(parent) {
    setObjectName(name);
    setAttribute(Qt::WA_OpaquePaintEvent);
    setMouseTracking(true);
    breite_ = width() * kTwipsProPixel;
    hoehe_ = height() * kTwipsProPixel;
    rasterAnpassen();
}

PictureBox::~PictureBox() { malerBeenden(); }

void PictureBox::setzeLage(double left, double top, double width, double height) {
    breite_ = std::isfinite(width) ? std::max(0.0, width) : 0.0;
    hoehe_ = std::isfinite(height) ? std::max(0.0, height) : 0.0;
    const int w = pixelIndex(breite_ / kTwipsProPixel);
    const int h = pixelIndex(hoehe_ / kTwipsProPixel);
    setGeometry(pixelIndex(left / kTwipsProPixel), pixelIndex(top / kTwipsProPixel), w, h);
    rasterAnpassen();
}

double PictureBox::breite() const { return breite_; }
double PictureBox::hoehe() const { return hoehe_; }

QSize PictureBox::innenPixel() const { return innenPixelFuer(breite_, hoehe_, rand_); }

QSize PictureBox::innenPixelFuer(double breite, double hoehe, bool rand) {
    const int raender = rand ? 2 : 0;
    return {std::max(0, pixelIndex(breite / kTwipsProPixel) - raender),
            std::max(0, pixelIndex(hoehe / kTwipsProPixel) - raender)};
}

Abbildung PictureBox::abbildung() const {
    Abbildung a;
    a.links = scaleLeft_;
    a.oben = scaleTop_;
    const QSize innen = innenPixel();
    if (scaleWidth_) a.proPixelX = *scaleWidth_ / std::max(1, innen.width());
    if (scaleHeight_) a.proPixelY = *scaleHeight_ / std::max(1, innen.height());
    return a;
}

void PictureBox::setScale(double left, double top, double width, double height) {
    // A scale of no extent maps nothing; the call is ignored.
    if (!std::isfinite(left) || !std::isfinite(top) || !std::isfinite(width) ||
        !std::isfinite(height) || width == 0 || height == 0) {
        return;
    }
    scaleLeft_ = left;
    scaleTop_ = top;
    scaleWidth_ = width;
    scaleHeight_ = height;
}

void PictureBox::scaleTwips() {
    scaleLeft_ = 0;
    scaleTop_ = 0;
    scaleWidth_.reset();
    scaleHeight_.reset();
}

double PictureBox::scaleWidth() const {
    return scaleWidth_ ? *scaleWidth_ : innenPixel().width() * kTwipsProPixel;
}

double PictureBox::scaleHeight() const {
    return scaleHeight_ ? *scaleHeight_ : innenPixel().height() * kTwipsProPixel;
}

QPointF PictureBox::nachPixel(double x, double y) const { return abbildung().nachPixel(x, y); }

QPointF PictureBox::nachSkala(QPointF pixel) const { return abbildung().nachSkala(pixel); }

QPoint PictureBox::pixelBei(double x, double y) const { return pixelPunkt(abbildung(), {x, y}); }

// --- Appearance -------------------------------------------------------------------------

void PictureBox::setBackColor(const QColor& c) {
    // A new background colour erases all drawing, as clearing does.
    backColor_ = c;
    clear();
}

void PictureBox::setBorder(bool fixedSingle) {
    if (rand_ == fixedSingle) return;
    rand_ = fixedSingle;
    rasterAnpassen();
    update();
}

BildEinpassung PictureBox::bildEinpassung() const {
    return strecken_ ? BildEinpassung::Gestreckt : BildEinpassung::Ausschnitt;
}

bool PictureBox::loadPicture(const QString& path) {
    const QSize innen = innenPixel();
    return bildAusDateiSetzen(GelesenesBild{path, innen, bildEinpassung(), bild_lesen(path, innen, bildEinpassung())});
}

bool PictureBox::gelesenesBildSetzen(const GelesenesBild& b) {
    if (b.gezeigt != innenPixel() || b.einpassung != bildEinpassung()) return false;
    bildAusDateiSetzen(b);
    return true;
}

bool PictureBox::bildAusDateiSetzen(const GelesenesBild& b) {
    bildDatei_.clear();
    if (b.bild.isNull()) return false;
    setPicture(b.bild);
    bildDatei_ = b.datei;
    bildGelesenFuer_ = b.gezeigt;
    return true;
}

void PictureBox::bildNachGroesse() {
    if (bildDatei_.isEmpty()) return;
    const QSize innen = innenPixel();
    if (innen.isEmpty()) return;
    // Stretched, the picture is decoded at the inner size; at its own size, an inner area
    // larger than the one it was decoded for shows more of it, unless it was read whole (it
    // is smaller than that area both ways, or no area was known).
    const QSize vorher = bildGelesenFuer_;
    const bool ganz = vorher.isEmpty() || (hintergrund_.width() < vorher.width() && hintergrund_.height() < vorher.height());
    const bool neu = strecken_ ? innen != hintergrund_.size()
                               : !ganz && (innen.width() > vorher.width() || innen.height() > vorher.height());
    if (neu) loadPicture(QString(bildDatei_));
}

void PictureBox::setPicture(const QImage& img) {
    bildDatei_.clear();
    hintergrund_ = img.hasAlphaChannel() ? img.convertToFormat(QImage::Format_ARGB32_Premultiplied)
                                         : img.convertToFormat(QImage::Format_RGB32);
    update();
}

void PictureBox::clearPicture() {
    bildDatei_.clear();
    hintergrund_ = QImage();
    update();
}

void PictureBox::setPictureStretch(bool strecken) {
    if (strecken_ == strecken) return update();
    strecken_ = strecken;
    if (!bildDatei_.isEmpty()) loadPicture(QString(bildDatei_));
    update();
}

// --- Drawing ------------------------------------------------------------------------------

void PictureBox::clear() {
    ++loeschungen_;
    malerBeenden();
    if (aufschub_ > 0)
        rasterVeraltet_ = true;
    else
        rasterLeeren();
    liste_.clear();
    if (beimLoeschen_) beimLoeschen_();
    currentX = scaleLeft_;
    currentY = scaleTop_;
    update();
}

ZeichenBefehl PictureBox::neuerBefehl(ZeichenBefehl::Art art, std::optional<QColor> farbe) const {
    ZeichenBefehl b;
    b.art = art;
    b.farbe = farbe.value_or(foreColor);
    b.linienBreite = std::max(1, drawWidth);
    b.linienStil = drawStyle;
    b.skala = abbildung();
    return b;
}

void PictureBox::line(double x1, double y1, double x2, double y2, std::optional<QColor> farbe) {
    ZeichenBefehl b = neuerBefehl(ZeichenBefehl::Art::Linie, farbe);
    b.p1 = {x1, y1};
    b.p2 = {x2, y2};
    add(std::move(b));
    currentX = x2;
    currentY = y2;
}

void PictureBox::box(double x1, double y1, double x2, double y2, std::optional<QColor> farbe) {
    ZeichenBefehl b = neuerBefehl(ZeichenBefehl::Art::Rechteck, farbe);
    b.p1 = {x1, y1};
    b.p2 = {x2, y2};
    b.gefuellt = fillStyle == FuellStil::Ausgefuellt;
    b.fuellFarbe = fillColor;
    add(std::move(b));
    currentX = x2;
    currentY = y2;
}

void PictureBox::filledBox(double x1, double y1, double x2, double y2,
                           std::optional<QColor> farbe) {
    ZeichenBefehl b = neuerBefehl(ZeichenBefehl::Art::Rechteck, farbe);
    b.p1 = {x1, y1};
    b.p2 = {x2, y2};
    b.gefuellt = true;
    b.fuellFarbe = b.farbe;
    add(std::move(b));
    currentX = x2;
    currentY = y2;
}

void PictureBox::filledPolygon(const std::vector<QPointF>& ecken, const QColor& farbe) {
    if (ecken.size() < 3) return;
    ZeichenBefehl b = neuerBefehl(ZeichenBefehl::Art::Vieleck, farbe);
    b.punkte = ecken;
    b.gefuellt = true;
    b.fuellFarbe = farbe;
    QPolygonF p(QList<QPointF>(ecken.begin(), ecken.end()));
    const QRectF r = p.boundingRect();
    b.p1 = r.topLeft();
    b.p2 = r.bottomRight();
    add(std::move(b));
}

void PictureBox::pset(double x, double y, std::optional<QColor> farbe) {
    ZeichenBefehl b = neuerBefehl(ZeichenBefehl::Art::Punkt, farbe);
    b.p1 = {x, y};
    b.p2 = b.p1;
    add(std::move(b));
    currentX = x;
    currentY = y;
}

void PictureBox::circle(double x, double y, double r, std::optional<QColor> farbe,
                        std::optional<double> start, std::optional<double> ende, double aspekt) {
    ZeichenBefehl b = neuerBefehl(ZeichenBefehl::Art::Kreis, farbe);
    b.p1 = {x, y};
    b.p2 = b.p1;
    b.radius = r;
    b.aspekt = aspekt;
    b.start = start.value_or(0.0);
    b.ende = ende.value_or(start ? kVollkreis : 0.0);
    b.bogen = (start || ende) && !(b.start == 0 && b.ende == 0);
    b.gefuellt = fillStyle == FuellStil::Ausgefuellt;
    b.fuellFarbe = fillColor;
    add(std::move(b));
    currentX = x;
    currentY = y;
}

void PictureBox::print(const QString& text, bool newline) {
    const QFontMetricsF& m = aktuelleMetrik();
    const Abbildung a = abbildung();
    const double zeile = zeilenHoehe(m) * a.proPixelY;
    const QStringList teile = zeilen(text);
    for (qsizetype i = 0; i < teile.size(); ++i) {
        const QString& teil = teile[i];
        const double breite = m.horizontalAdvance(teil) * a.proPixelX;
        if (!teil.isEmpty()) {
            ZeichenBefehl b = neuerBefehl(ZeichenBefehl::Art::Text, foreColor);
            b.text = teil;
            b.schrift = fontName;
            b.schriftGroesse = fontSize;
            b.fett = fontBold;
            b.kursiv = fontItalic;
            b.unterstrichen = fontUnderline;
            b.p1 = {currentX, currentY};
            b.p2 = {currentX + breite, currentY + zeile};
            add(std::move(b));
        }
        if (i + 1 < teile.size() || newline) {
            currentX = scaleLeft_;
            currentY += zeile;
        } else {
            currentX += breite;
        }
    }
}

void PictureBox::paintPicture(const QImage& img, double x, double y, double w, double h) {
    ZeichenBefehl b = neuerBefehl(ZeichenBefehl::Art::Bild, std::nullopt);
    b.bild = img;
    const double breite = w < 0 ? img.width() * b.skala.proPixelX : w;
    const double hoehe = h < 0 ? img.height() * b.skala.proPixelY : h;
    b.p1 = {x, y};
    b.p2 = {x + breite, y + hoehe};
    add(std::move(b));
}

void PictureBox::zeichnungEinfuegen(std::shared_ptr<const Zeichnung> z, double x1, double y1, double x2,
                                    double y2) {
    if (!z) return;
    ZeichenBefehl b = neuerBefehl(ZeichenBefehl::Art::Zeichnung, std::nullopt);
    b.zeichnung = std::move(z);
    b.p1 = {x1, y1};
    b.p2 = {x2, y2};
    add(std::move(b));
}

double PictureBox::textWidth(const QString& text) const {
    const QFontMetricsF& m = aktuelleMetrik();
    // In pixels, kept for the texts measured lately in their fonts.
    static Messungen<std::pair<QFont, QString>, double> breiten(4096);
    const double breite = breiten.wert({metrik_->schrift, text}, [&] {
        double w = 0;
        for (const QString& teil : zeilen(text)) w = std::max(w, m.horizontalAdvance(teil));
        return w;
    });
    return breite * abbildung().proPixelX;
}

double PictureBox::textHeight(const QString& text) const {
    const auto anzahl = static_cast<double>(zeilen(text).size());
    return anzahl * zeilenHoehe(aktuelleMetrik()) * abbildung().proPixelY;
}

QFont PictureBox::aktuelleSchrift() const {
    return zeichenSchrift(fontName, fontSize, fontBold, fontItalic, fontUnderline);
}

const QFontMetricsF& PictureBox::aktuelleMetrik() const {
    QFont f = aktuelleSchrift();
    if (!metrik_ || !(metrik_->schrift == f)) {
        // The metrics of the fonts measured lately, shared by all pictures.
        static Messungen<QFont, QFontMetricsF> metriken(256);
        QFontMetricsF m = metriken.wert(f, [&] { return schriftMetrik(f); });
        metrik_.emplace(MetrikSpeicher{std::move(f), m});
    }
    return metrik_->metrik;
}

void PictureBox::add(ZeichenBefehl b) {
    if (liste_.size() >= kListenGrenze) verdichten();
    liste_.push_back(std::move(b));
    rasterisieren(liste_.back());
    update();
}

void PictureBox::verdichten() {
    if (raster_.isNull()) {
        liste_.clear();
        return;
    }
    rasterNachholen();
    malerBeenden();
    ZeichenBefehl b = neuerBefehl(ZeichenBefehl::Art::Bild, std::nullopt);
    b.bild = raster_.copy();
    b.p1 = b.skala.nachSkala(QPointF(0, 0));
    b.p2 = b.skala.nachSkala(QPointF(raster_.width(), raster_.height()));
    liste_.clear();
    liste_.push_back(std::move(b));
}

void PictureBox::rasterisieren(const ZeichenBefehl& b) {
    if (raster_.isNull()) return;
    if (aufschub_ > 0) {
        rasterVeraltet_ = true;
        return;
    }
    rasterZeichnen(b);
}

void PictureBox::rasterZeichnen(const ZeichenBefehl& b) const {
    zeichneBefehl(maler(), b, false);
    rasterInhalt_ |= rasterGrenzen(b, raster_.size());
}

void PictureBox::rasterNachholen() const {
    if (!rasterVeraltet_) return;
    rasterVeraltet_ = false;
    if (raster_.isNull()) return;
    rasterLeeren();
    for (const ZeichenBefehl& b : liste_) rasterZeichnen(b);
}

void PictureBox::rasterBereitstellen() {
    // Shared, a write would copy the raster: the copy is given its memory by the write.
    if (raster_.isNull() || !raster_.isDetached()) return;
    volatile uchar* daten = raster_.bits();
    const auto groesse = static_cast<std::size_t>(raster_.sizeInBytes());
    // One byte of each page written with what it holds, the last byte too: the buffer need
    // not begin on a page, so its end may lie on a page of its own.
    for (std::size_t i = 0; i < groesse; i += 4096) daten[i] = daten[i];
    if (groesse > 0) daten[groesse - 1] = daten[groesse - 1];
}

void PictureBox::rasterLeeren() const {
    if (raster_.isNull() || rasterInhalt_.isEmpty()) return;
    malerBeenden();
    // Only the part drawn into: the rest is transparent still, and its memory untouched.
    const QRect r = rasterInhalt_;
    const auto zeile = static_cast<std::size_t>(r.width()) * 4;
    for (int y = r.top(); y <= r.bottom(); ++y) std::memset(raster_.scanLine(y) + std::size_t(r.left()) * 4, 0, zeile);
    rasterInhalt_ = QRect();
}

void PictureBox::bildMalen(QPainter& p, const QSize& groesse) const {
    hintergrundZeichnen(p, groesse, backColor_, hintergrund_, strecken_, true);
    if (!raster_.isNull() && !rasterInhalt_.isEmpty()) p.drawImage(rasterInhalt_.topLeft(), raster_, rasterInhalt_);
}

RasterAufschub::RasterAufschub(std::initializer_list<PictureBox*> bilder) {
    for (PictureBox* b : bilder) {
        if (!b) continue;
        ++b->aufschub_;
        bilder_.emplace_back(b);
    }
}

RasterAufschub::~RasterAufschub() {
    for (const QPointer<PictureBox>& b : bilder_) {
        if (!b) continue;
        if (--b->aufschub_ == 0) b->rasterNachholen();
    }
}

QPainter& PictureBox::maler() const {
    if (!maler_) {
        maler_ = std::make_unique<QPainter>(&raster_);
        maler_->setRenderHint(QPainter::TextAntialiasing, true);
    }
    return *maler_;
}

void PictureBox::malerBeenden() const {
    if (maler_) {
        maler_->end();
        maler_.reset();
    }
}

void PictureBox::rasterAnpassen() {
    const QSize groesse = innenPixel();
    bildNachGroesse();
    if (raster_.size() == groesse) return;
    malerBeenden();
    if (groesse.isEmpty()) {
        raster_ = QImage();
        return;
    }
    raster_ = leeresRaster(groesse);
    rasterInhalt_ = QRect();
    for (const ZeichenBefehl& b : liste_) rasterisieren(b);
}

// --- Reading back -----------------------------------------------------------------------

namespace {

// The texts of a display list with their rectangles, mapped by `abbilden` from pixels of
// the list's own area.
void textLaeufeSammeln(const std::vector<ZeichenBefehl>& liste, const std::function<QRectF(const QRectF&)>& abbilden,
                       std::vector<PictureBox::TextLauf>& ergebnis) {
    for (const ZeichenBefehl& b : liste) {
        const Abbildung& a = b.skala;
        const QRectF rahmen =
            QRectF(a.nachPixel(b.p1.x(), b.p1.y()), a.nachPixel(b.p2.x(), b.p2.y())).normalized();
        if (b.art == ZeichenBefehl::Art::Text) {
            ergebnis.push_back({b.text, abbilden(rahmen)});
        } else if (b.art == ZeichenBefehl::Art::Zeichnung && b.zeichnung && !b.zeichnung->groesse.isEmpty()) {
            const double sx = rahmen.width() / b.zeichnung->groesse.width();
            const double sy = rahmen.height() / b.zeichnung->groesse.height();
            textLaeufeSammeln(
                b.zeichnung->befehle,
                [&](const QRectF& r) {
                    return abbilden(QRectF(rahmen.left() + r.left() * sx, rahmen.top() + r.top() * sy,
                                           r.width() * sx, r.height() * sy));
                },
                ergebnis);
        }
    }
}

}  // namespace

std::vector<PictureBox::TextLauf> PictureBox::textLaeufe() const {
    std::vector<TextLauf> ergebnis;
    textLaeufeSammeln(liste_, [](const QRectF& r) { return r; }, ergebnis);
    return ergebnis;
}

std::vector<QString> PictureBox::texte() const {
    std::vector<QString> ergebnis;
    for (const TextLauf& t : textLaeufe()) ergebnis.push_back(t.text);
    return ergebnis;
}

QImage PictureBox::image() const {
    const QSize groesse = innenPixel();
    if (groesse.isEmpty()) return {};
    rasterNachholen();
    malerBeenden();
    QImage bild(groesse, QImage::Format_RGB32);
    bild.setDotsPerMeterX(kPunkteProMeter96);
    bild.setDotsPerMeterY(kPunkteProMeter96);
    QPainter p(&bild);
    bildMalen(p, groesse);
    p.end();
    return bild;
}

bool PictureBox::saveBitmap(const QString& path) const { return bild_speichern(image(), path, "BMP"); }

const char* bildFormat(const QString& dateiname) {
    const QString endung = QFileInfo(dateiname).suffix().toLower();
    if (endung == QLatin1String("png")) return "PNG";
    if (endung == QLatin1String("jpg") || endung == QLatin1String("jpeg")) return "JPEG";
    return "BMP";
}

bool bild_speichern(const QImage& bild, const QString& path, const char* format) {
    if (bild.isNull() || path.isEmpty()) return false;
    // Refused before the picture is even encoded; the refusal is the caller's to tell.
    schreibordner_pruefen(path);
    QByteArray inhalt;
    QBuffer puffer(&inhalt);
    if (!puffer.open(QIODevice::WriteOnly) || !bild.save(&puffer, format)) return false;
    // A failed write throws the writer's message, which names the file and its cause.
    writeBytes(path, inhalt);
    return true;
}

bool PictureBox::saveImage(const QString& path) const { return bild_speichern(image(), path, bildFormat(path)); }

Zeichnung PictureBox::zeichnung() const {
    Zeichnung z;
    z.groesse = innenPixel();
    z.hintergrundFarbe = backColor_;
    z.hintergrund = hintergrund_;
    z.hintergrundStrecken = strecken_;
    z.befehle = liste_;
    const QPoint ursprung = innenUrsprung();
    const auto kinder = findChildren<QWidget*>(QString(), Qt::FindDirectChildrenOnly);
    for (QWidget* kind : kinder) {
        if (kind->isHidden() || kind->isWindow()) continue;
        Zeichnung::Kind k;
        k.rahmen = kind->geometry().translated(-ursprung);
        if (auto* bild = qobject_cast<PictureBox*>(kind)) {
            // A picture inside is replayed as vectors over its own inner area.
            k.rahmen = QRect(k.rahmen.topLeft() + bild->innenUrsprung(), bild->innenPixel());
            k.bild = std::make_shared<const Zeichnung>(bild->zeichnung());
        } else {
            QPainter p(&k.steuerelement);
            kind->render(&p, QPoint(), QRegion(),
                         QWidget::DrawWindowBackground | QWidget::DrawChildren);
            p.end();
        }
        z.kinder.push_back(std::move(k));
    }
    return z;
}

void PictureBox::replay(QPainter& p, const QRectF& target) const {
    zeichnungAbspielen(p, zeichnung(), target);
}

// --- Events --------------------------------------------------------------------------------

void PictureBox::paintEvent(QPaintEvent* e) {
    rasterNachholen();
    malerBeenden();
    QPainter p(this);
    p.setClipRegion(e->region());
    if (rand_) {
        p.setPen(palette().color(QPalette::Dark));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRect(0, 0, width() - 1, height() - 1));
    }
    const QPoint ursprung = innenUrsprung();
    const QSize groesse = innenPixel();
    p.setClipRect(QRect(ursprung, groesse), Qt::IntersectClip);
    p.translate(ursprung);
    bildMalen(p, groesse);
}

void PictureBox::resizeEvent(QResizeEvent* e) {
    QWidget::resizeEvent(e);
    groesseUebernehmen();
}

void PictureBox::groesseUebernehmen() {
    // Sized by other means than setzeLage (a layout, the window): take the new size.
    const QSize neu = size();
    if (neu.width() != pixelIndex(breite_ / kTwipsProPixel)) breite_ = neu.width() * kTwipsProPixel;
    if (neu.height() != pixelIndex(hoehe_ / kTwipsProPixel)) hoehe_ = neu.height() * kTwipsProPixel;
    rasterAnpassen();
}

void PictureBox::mausMelden(QMouseEvent* e, int art) {
    const QPointF skala = nachSkala(e->position() - QPointF(innenUrsprung()));
    const int shift = umschalter(e->modifiers());
    switch (art) {
        case 0: emit mouseDown(maustaste(e->button()), shift, skala.x(), skala.y()); break;
        case 1: emit mouseUp(maustaste(e->button()), shift, skala.x(), skala.y()); break;
        default: emit mouseMove(maustasten(e->buttons()), shift, skala.x(), skala.y()); break;
    }
}

void PictureBox::mousePressEvent(QMouseEvent* e) {
    doppelklick_ = false;
    gedrueckt_ = true;
    mausMelden(e, 0);
}

void PictureBox::mouseReleaseEvent(QMouseEvent* e) {
    mausMelden(e, 1);
    // A click is a press and release over the picture; the release that ends a double
    // click reports no second click, nor does a release whose press went elsewhere.
    const bool klick = std::exchange(gedrueckt_, false) && !doppelklick_ && rect().contains(e->position().toPoint());
    doppelklick_ = false;
    if (klick) emit click();
}

void PictureBox::mouseMoveEvent(QMouseEvent* e) { mausMelden(e, 2); }

void PictureBox::mouseDoubleClickEvent(QMouseEvent* e) {
    doppelklick_ = true;
    emit dblClick();
    e->accept();
}

QScrollArea* rollbereich_anlegen(QWidget* eltern, PictureBox* bild) {
    auto* bereich = new QScrollArea(eltern);
    bereich->setObjectName(QStringLiteral("Bildbereich"));
    bereich->setFrameShape(QFrame::NoFrame);
    bereich->setWidgetResizable(false);
    bereich->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    bereich->setVerticalScrollBarPolicy(Qt::ScrollBarAsNeeded);
    bereich->setWidget(bild);
    return bereich;
}

double rollleiste_twips(const QScrollArea& bereich) {
    return bereich.verticalScrollBar()->sizeHint().width() * kTwipsProPixel;
}

}  // namespace pwk
