// PictureBox: the program's only drawing surface, stateful the way the views expect.
//
// Coordinates are in the picture's scale: twips by default (1440 per inch, 15 per screen
// pixel at 96 dpi), or a custom scale set with setScale() (the centre picture of the main
// window uses an origin of 500, 500). Font, colours, line width and style, fill and the
// current position persist between calls: views rely on the state earlier drawing left.
//
// Every drawing call since the last clear() is kept in a display list. The screen shows
// the rasterised image; the print pass replays the list as vector drawing (real text in
// a PDF); tests read texts, shapes and positions from it.
#pragma once

#include "platform/bild_lesen.h"

#include <QColor>
#include <QFont>
#include <QFontMetricsF>
#include <QImage>
#include <QPicture>
#include <QPointF>
#include <QPointer>
#include <QRectF>
#include <QScrollArea>
#include <QString>
#include <QWidget>
#include <functional>
#include <initializer_list>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

class QPainter;

namespace pwk {

constexpr double kTwipsProPixel = 15.0;
constexpr double kTwipsProZoll = 1440.0;

// A colour as the program writes it: RGB(r, g, b).
inline QColor RGB(int r, int g, int b) { return QColor(r, g, b); }

// The colours the drawings name most often.
inline const QColor kSchwarz = RGB(0, 0, 0);
inline const QColor kWeiss = RGB(255, 255, 255);
inline const QColor kBlau = RGB(0, 0, 255);
inline const QColor kRot = RGB(255, 0, 0);

enum class FuellStil { Ausgefuellt = 0, Transparent = 1 };  // FillStyle 0 / 1
enum class LinienStil { Durchgezogen = 0, Strich = 1, Punkt = 2, StrichPunkt = 3, Unsichtbar = 5 };

// How a picture's scale units map to pixels of its inner area at the time of a drawing
// call: pixel = (unit - origin) / units per pixel.
struct Abbildung {
    double links = 0, oben = 0;  // scale origin
    double proPixelX = kTwipsProPixel, proPixelY = kTwipsProPixel;  // scale units per pixel
    QPointF nachPixel(double x, double y) const {
        return {(x - links) / proPixelX, (y - oben) / proPixelY};
    }
    QPointF nachSkala(QPointF pixel) const {
        return {links + pixel.x() * proPixelX, oben + pixel.y() * proPixelY};
    }
};

struct Zeichnung;

// One entry of the display list, in the picture's own scale units as drawn.
struct ZeichenBefehl {
    enum class Art { Linie, Rechteck, Punkt, Kreis, Text, Bild, Zeichnung, Vieleck };
    Art art = Art::Linie;
    std::vector<QPointF> punkte;  // Vieleck: the corners of a filled polygon (fuellFarbe)
    QPointF p1, p2;  // line/box corners, point, circle centre (p1); text: top left (p1)
    double radius = 0;  // circle
    double start = 0, ende = 0;  // arc angles in radians (0 and 0: whole circle)
    bool bogen = false;  // an arc rather than a whole circle
    double aspekt = 1.0;
    QColor farbe;  // line/outline/text colour
    bool gefuellt = false;  // box or circle filled
    QColor fuellFarbe;
    int linienBreite = 1;  // pixels
    LinienStil linienStil = LinienStil::Durchgezogen;
    QString text;  // Text: the characters printed
    QString schrift;  // Text: font name
    double schriftGroesse = 8;
    bool fett = false;
    bool kursiv = false;
    bool unterstrichen = false;
    QImage bild;  // Bild: a picture drawn at p1 (size p2 - p1 when given)
    // Zeichnung: a frozen picture replayed as vectors into the box p1 - p2.
    std::shared_ptr<const Zeichnung> zeichnung;
    // Text: p2 is the bottom right of the text (top left plus text width and height).
    // Bild: p2 is the bottom right, also when drawn at the picture's own size.
    Abbildung skala;  // the scale in force when the call was made
};

// A picture's content frozen for printing: background, display list and the controls
// placed inside it, in pixels of its inner area. Replaying it later draws what the
// picture showed at the time, whatever has been drawn into the picture since.
struct Zeichnung {
    QSize groesse;  // inner area, pixels
    QColor hintergrundFarbe;  // invalid: no background fill
    QImage hintergrund;
    bool hintergrundStrecken = false;
    std::vector<ZeichenBefehl> befehle;
    struct Kind {
        QRect rahmen;  // pixels of the inner area
        std::shared_ptr<const Zeichnung> bild;  // a picture box inside the picture
        QPicture steuerelement;  // any other control, recorded as vector drawing
    };
    std::vector<Kind> kinder;

    // The part of the inner area that drawing covers (background colour excepted);
    // empty when nothing is drawn.
    QRectF inhalt() const;
};

// The picture format a file name asks for by its extension, in any case: ".png" PNG,
// ".jpg" and ".jpeg" JPEG, ".bmp" and any other or no extension a Windows bitmap ("BMP").
const char* bildFormat(const QString& dateiname);
// Writes the picture as a file in `format` ("BMP", "JPEG", "PNG") as every data file is
// written: whole or not at all, and never through a folder that leads out of the working
// folder. Such a folder throws FileError::ordnerVerweistHinaus and a write that fails throws
// the writer's FileError naming the file and its cause, so the user reads the same words as
// for every other refused or failed save; a picture that cannot be encoded gives false.
bool bild_speichern(const QImage& bild, const QString& path, const char* format);

// Replays a frozen picture as vector drawing into target (its inner area scaled to fill
// target), clipped to target. Text is drawn as text at the positions and widths it had
// in the picture.
void zeichnungAbspielen(QPainter& p, const Zeichnung& z, const QRectF& target);

class RasterAufschub;

class PictureBox : public QWidget {
    Q_OBJECT
public:
    explicit PictureBox(QWidget* parent = nullptr, const QString& name = {});
    ~PictureBox() override;

    // Has the system hand over the raster's memory now, page by page, leaving what it holds
    // as it is, so that the first drawing into it does not wait for each page. For a wait
    // that has the time (Form::zeigenVorbereiten); nothing shown changes.
    void rasterBereitstellen();

    // --- Size and scale -------------------------------------------------------------
    // Outer size and position in twips of the parent (VB Left/Top/Width/Height).
    void setzeLage(double left, double top, double width, double height);
    double breite() const;  // outer width, twips
    double hoehe() const;  // outer height, twips
    // Custom scale: the inner area spans left..left+width, top..top+height.
    void setScale(double left, double top, double width, double height);
    void scaleTwips();  // back to twips with origin 0, 0
    double scaleLeft() const { return scaleLeft_; }
    double scaleTop() const { return scaleTop_; }
    // Takes the widget's present size as the picture's size. A hidden picture placed by
    // other means than setzeLage gets its resize event only when it is shown; drawing
    // before that must already use the new size.
    void groesseUebernehmen();
    double scaleWidth() const;
    double scaleHeight() const;
    // The inner drawing area in pixels, and the mapping of the current scale onto it.
    QSize innenPixel() const;
    Abbildung abbildung() const;
    // Maps a point in the picture's scale to device pixels of its image.
    QPointF nachPixel(double x, double y) const;
    // The other way round, for mouse handlers.
    QPointF nachSkala(QPointF pixel) const;
    // The pixel of the inner area a point in the picture's scale is drawn on (lines and
    // boxes run through whole pixels).
    QPoint pixelBei(double x, double y) const;

    // --- Appearance -------------------------------------------------------------------
    void setBackColor(const QColor& c);
    QColor backColor() const { return backColor_; }
    // A fixed single border (1 pixel each side, the default) or none.
    void setBorder(bool fixedSingle);
    bool border() const { return rand_; }
    // Background picture, kept by clear(); returns false when the file cannot be read. A
    // picture from a file is decoded only as far as the inner area shows it, and read again
    // when the area grows to show more of it.
    bool loadPicture(const QString& path);
    // Takes a picture decoded elsewhere (on a thread, while other work went on) in place of
    // loadPicture(b.datei): when it was decoded for the present inner area and fit, the box
    // stands as after that call, whether or not the file could be read (a later growth of
    // the area, a change of the fit or a clear behave the same), and this returns true.
    // Decoded for another area or fit, it changes nothing and returns false: the caller
    // loads the file itself.
    bool gelesenesBildSetzen(const GelesenesBild& b);
    // The fit loadPicture decodes a file with for this box: stretched or at its own size.
    BildEinpassung bildEinpassung() const;
    // The inner area, in pixels, of a picture box of that outer size in twips.
    static QSize innenPixelFuer(double breite, double hoehe, bool rand = true);
    void setPicture(const QImage& img);
    void clearPicture();
    const QImage& picture() const { return hintergrund_; }
    // The background picture stands at its own size from the top left (the default), or
    // stretched over the whole inner area.
    void setPictureStretch(bool strecken);
    bool pictureStretch() const { return strecken_; }

    // --- Drawing state ------------------------------------------------------------
    QString fontName = QStringLiteral("Tahoma");
    double fontSize = 8;
    bool fontBold = false;
    bool fontItalic = false;
    bool fontUnderline = false;
    QColor foreColor = Qt::black;
    QColor fillColor = Qt::black;
    FuellStil fillStyle = FuellStil::Transparent;
    int drawWidth = 1;
    LinienStil drawStyle = LinienStil::Durchgezogen;
    double currentX = 0;
    double currentY = 0;

    // --- Drawing --------------------------------------------------------------------------
    // Cls: removes all drawing (keeps the background picture), current position to the
    // scale origin.
    void clear();
    // How often the picture has been cleared: a view drawn anew clears it first.
    unsigned long loeschungen() const { return loeschungen_; }
    // Runs at every clear(), once the drawing is removed and before the current position
    // goes back to the scale's origin: whoever holds the picture's place can give it back
    // its own size and scale before a new drawing starts. Unset (the default): nothing runs.
    void setBeimLoeschen(std::function<void()> f) { beimLoeschen_ = std::move(f); }
    // Line (x1, y1)-(x2, y2), colour; sets the current position to (x2, y2).
    void line(double x1, double y1, double x2, double y2, std::optional<QColor> farbe = {});
    // Line ... , B (outline in colour; filled with fillColor/fillStyle) and BF (filled in colour).
    void box(double x1, double y1, double x2, double y2, std::optional<QColor> farbe = {});
    void filledBox(double x1, double y1, double x2, double y2, std::optional<QColor> farbe = {});
    void pset(double x, double y, std::optional<QColor> farbe = {});
    // A polygon filled in the colour, without outline: one entry for an area that would
    // otherwise be drawn as a bundle of one-unit lines.
    void filledPolygon(const std::vector<QPointF>& ecken, const QColor& farbe);
    // Circle (x, y), r, colour, start, end, aspect. Angles in radians counter-clockwise;
    // a negative angle also draws the radius to that end. start == end == 0: whole circle.
    void circle(double x, double y, double r, std::optional<QColor> farbe = {},
                std::optional<double> start = {}, std::optional<double> ende = {},
                double aspekt = 1.0);
    // Print text: drawn with its top left at the current position in the current font
    // and colour. With newline the position moves to the start of the next line (x to
    // the scale's left edge); without (Print ...;) it stays right after the text.
    void print(const QString& text, bool newline = true);
    // Draws a picture with its top left at (x, y), optionally scaled to (w, h).
    void paintPicture(const QImage& img, double x, double y, double w = -1, double h = -1);
    // Draws a frozen picture (another picture's content) into the box (x1, y1)-(x2, y2)
    // as vectors through one scale, so its text, lines and boxes shrink or grow together.
    void zeichnungEinfuegen(std::shared_ptr<const Zeichnung> z, double x1, double y1, double x2, double y2);
    double textWidth(const QString& text) const;  // in scale units
    double textHeight(const QString& text = QStringLiteral("X")) const;

    // --- Reading back -----------------------------------------------------------------
    // The display list since the last clear(). A picture drawn into without clearing
    // for 100000 calls (an animation) has its drawing so far turned into one Bild entry.
    const std::vector<ZeichenBefehl>& anzeigeliste() const { return liste_; }
    // Every printed text in drawing order, also those of inserted frozen pictures.
    std::vector<QString> texte() const;
    // A text as shown: where it stands and how wide and high its line is, in pixels of
    // the inner area (texts of inserted frozen pictures mapped through their scale).
    struct TextLauf {
        QString text;
        QRectF rahmen;
    };
    std::vector<TextLauf> textLaeufe() const;
    QImage image() const;  // background + drawing, as shown
    // BMP, whatever the name's extension; as bild_speichern.
    bool saveBitmap(const QString& path) const;
    // Saves the image as shown in the format its name's extension asks for (bildFormat), as
    // bild_speichern: a refused folder or a failed write throws, a picture that cannot be
    // encoded gives false.
    bool saveImage(const QString& path) const;
    // Replays background and display list as vector drawing into target (print pass).
    void replay(QPainter& p, const QRectF& target) const;
    // Background, display list and the visible controls inside, frozen for printing.
    Zeichnung zeichnung() const;

Q_SIGNALS:
    // Mouse handler: button 1 left, 2 right, 4 middle; x, y in scale units.
    void mouseDown(int button, int shift, double x, double y);
    void mouseUp(int button, int shift, double x, double y);
    void mouseMove(int button, int shift, double x, double y);
    void click();
    void dblClick();

protected:
    void paintEvent(QPaintEvent* e) override;
    void resizeEvent(QResizeEvent* e) override;
    void mousePressEvent(QMouseEvent* e) override;
    void mouseReleaseEvent(QMouseEvent* e) override;
    void mouseMoveEvent(QMouseEvent* e) override;
    void mouseDoubleClickEvent(QMouseEvent* e) override;

private:
    friend class RasterAufschub;
    ZeichenBefehl neuerBefehl(ZeichenBefehl::Art art, std::optional<QColor> farbe) const;
    void add(ZeichenBefehl b);
    void verdichten();
    QFont aktuelleSchrift() const;
    const QFontMetricsF& aktuelleMetrik() const;
    void rasterisieren(const ZeichenBefehl& b);
    QPainter& maler() const;
    void malerBeenden() const;
    void rasterAnpassen();
    // Brings a raster left behind by a hold up to date with the display list.
    void rasterNachholen() const;
    // Makes the raster transparent again, unless nothing has been drawn into it since.
    void rasterLeeren() const;
    // Draws an entry of the display list into the raster and notes the part it touches.
    void rasterZeichnen(const ZeichenBefehl& b) const;
    // The picture as shown, background and drawing, in pixels of the inner area.
    void bildMalen(QPainter& p, const QSize& groesse) const;
    int randPixel() const { return rand_ ? 1 : 0; }
    QPoint innenUrsprung() const { return {randPixel(), randPixel()}; }
    void mausMelden(QMouseEvent* e, int art);

    double breite_ = 0, hoehe_ = 0;  // outer size, twips
    bool rand_ = true;
    double scaleLeft_ = 0, scaleTop_ = 0;
    std::optional<double> scaleWidth_, scaleHeight_;  // unset: twips
    QColor backColor_ = Qt::white;
    QImage hintergrund_;
    bool strecken_ = false;
    QString bildDatei_;  // the file the background was read from (loadPicture), else empty
    QSize bildGelesenFuer_;  // the inner size it was decoded for
    void bildNachGroesse();  // reads the file again where the inner area shows more of it
    // loadPicture's outcome for the picture decoded from its file: false when unreadable.
    bool bildAusDateiSetzen(const GelesenesBild& b);
    // The rasterised drawing at the inner area's pixel size; behind the display list only
    // while a hold lasts, and then brought up to date by whatever reads it.
    mutable QImage raster_;
    mutable std::unique_ptr<QPainter> maler_;  // open on raster_ while drawing goes on
    int aufschub_ = 0;  // holds in force (RasterAufschub)
    mutable bool rasterVeraltet_ = false;  // drawing or clearing held back since the raster was made
    // The part of the raster drawing may have set since it was made or emptied; the rest is
    // transparent. Empty: nothing drawn.
    mutable QRect rasterInhalt_;
    std::vector<ZeichenBefehl> liste_;
    unsigned long loeschungen_ = 0;
    std::function<void()> beimLoeschen_;
    bool doppelklick_ = false;  // the release after a double click is no click
    // A press on this picture is under way: a release that reaches it without one (the
    // press went to a window that closed under the pointer) is no click.
    bool gedrueckt_ = false;

    // The metrics of the font last measured, kept while the font stays the same.
    struct MetrikSpeicher {
        QFont schrift;
        QFontMetricsF metrik;
    };
    mutable std::optional<MetrikSpeicher> metrik_;
};

// Holds back the rasterising of some pictures for as long as it lives: drawing calls go
// into the display lists only, and each picture's raster is made once from its list when
// the hold ends (or earlier, when the image is read or painted). A window that clears and
// redraws a picture several times while it loads pays for the pixels of the last drawing
// only; what is drawn, listed and shown stays the same. Holds nest; a picture deleted
// meanwhile is skipped.
class RasterAufschub {
public:
    explicit RasterAufschub(std::initializer_list<PictureBox*> bilder);
    ~RasterAufschub();
    RasterAufschub(const RasterAufschub&) = delete;
    RasterAufschub& operator=(const RasterAufschub&) = delete;

private:
    std::vector<QPointer<PictureBox>> bilder_;
};

// A place on `eltern` for `bild` (which it takes as its content) that shows a drawing taller
// than the place with a vertical scroll bar and nothing else: no frame, no horizontal bar,
// and the picture keeps the size it is given. The place is named "Bildbereich".
QScrollArea* rollbereich_anlegen(QWidget* eltern, PictureBox* bild);

// The width, in twips, that the vertical scroll bar of such a place takes when it shows.
double rollleiste_twips(const QScrollArea& bereich);

}  // namespace pwk
