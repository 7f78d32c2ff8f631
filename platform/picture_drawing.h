// Small drawing helpers on a picture box: a filled box with its outline and text placed
// at a point, plainly or in a colour.
#pragma once

#include <QColor>
#include <QString>
#include <QStringList>
#include <functional>
#include <map>
#include <optional>
#include <tuple>
#include <vector>

namespace pwk {

class PictureBox;

// A filled box and its outline (black unless another colour is given).
void kasten_zeichnen(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& fuellung,
                     const QColor& rand = QColor(0, 0, 0));

// Prints t at (x, y) in the picture's current font and colour; the current position then
// moves to the next line, as Print does.
void text_an(PictureBox& b, double x, double y, const QString& t);

// Prints t at (x, y) in the colour, bold when asked, and stays on the line; the picture's
// text is black and not bold afterwards.
void farbtext_an(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, bool fett);

// farbtext_an in "Tahoma" of the given size; afterwards the picture's text is black, not
// bold, "Tahoma" 8 point.
void tahomatext_an(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, bool fett,
                   double groesse);

// The one rule for text in a cell, the area from (x, y) to (rechts, unten): t in the colour
// (bold when asked), shrunk when it does not fit at the picture's font to the largest size
// of a scalable face (Tahoma for a one-size bitmap face) down to 6 pt at which it fits; when
// 6 pt is still too wide, on two lines broken at a blank (or, where a line is still too
// wide, after a hyphen) where the cell has room for both; else one line at 6 pt, without the
// blanks around it where that fits, else cut at its end with "…". The lines stand in the
// middle of the area's height, so the ink of the real font stays inside it. The picture's font name, size and
// bold stay as they were.
//
// With Zellenlage::AnfangInnen, for rows that touch one another: the lines themselves, from
// the first one's top down to the lowest ink the font can have below the last one, stand in
// the middle of the cell, and never above its top, so each text starts in the row it belongs
// to and not in the one above, and texts of one size share their baseline; a text fits at a
// size where that height fits the cell.
//
// With Zellenlage::ZeilenanfangOben, for strips of boxes where the text's own ink must stay
// in the middle as long as it can: where the cell is so low that the lines' ink in its
// middle would have their line begin above the cell, the text is made smaller, down to 6 pt,
// until its line can begin at the cell's top with its ink still ending inside the cell, and
// begins there.
enum class Zellenlage { Mitte, AnfangInnen, ZeilenanfangOben };
void zellentext_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t,
                   const QColor& farbe, bool fett, Zellenlage lage = Zellenlage::Mitte);

// A text broken once into two lines at the picture's font: at the blank that makes the
// longer line shortest, with nachStrich also after a hyphen inside a word ("Großhauser-" and
// "Öttl"); empty where the text has no such place.
QStringList zwei_zeilen(PictureBox& b, const QString& t, bool nachStrich);
// How a name breaks into two lines breite wide: at the blank where both lines fit; where a
// part is still too wide, at the blank or after the hyphen that makes the longer line
// shortest, so that "Johann-Baptist Großhauser-Öttl" keeps its surname whole where it can.
QStringList namen_zwei_zeilen(PictureBox& b, const QString& t, double breite);

// The cell rule for a row of a list, which reads row by row: as zellentext_an, but on one
// line only, so a text too wide at 6 pt is cut with "…" rather than broken into a second
// line that would crowd the row.
void zeilentext_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t,
                   const QColor& farbe, bool fett);

// The one rule for the row pitch of a list of n rows drawn from oben down to at most unten
// (picture units), whose row box takes the share anteil of the pitch: the layout's own
// pitch wunsch, raised where a row box would not hold a line of the picture's font at 6 pt,
// lowered where n rows would reach past unten, so that every row is drawn and none is lost.
// With Zellenlage::AnfangInnen a row box holds a line where it holds the line's ink below
// the line's top (the rows' texts set with that placement).
double listen_zeilenabstand(PictureBox& b, double wunsch, int n, double oben, double unten, double anteil,
                            Zellenlage lage = Zellenlage::Mitte);

// The least height of a cell that holds one line of the picture's font as zellentext_an
// sets it: the line's height, or with Zellenlage::AnfangInnen the depth of its lowest ink
// below its top where that is more; in the picture's units.
double zeilen_hoehe(PictureBox& b, Zellenlage lage = Zellenlage::Mitte);

// The least row pitch at which a row box taking the share anteil of it holds a line of the
// picture's font at 6 pt, in the picture's units: the line's height, or with
// Zellenlage::AnfangInnen the depth of its lowest ink (the letters that reach below the
// line) below its top.
double zeilen_mindestabstand(PictureBox& b, double anteil, Zellenlage lage = Zellenlage::Mitte);

// How far below the top of its line a line's lowest ink can reach, in the picture's scale
// units, for the picture's font in the weight asked: its baseline (below the room kept for
// marks over capitals), then the font's descent or the letters that reach below it.
double tiefste_tinte(const PictureBox& b, bool fett);

// The step from one line of a text to the next at the picture's font, in its scale units: a
// line's height, or more where the lowest ink of a line would reach below the top of the next
// one's ink, so that the lines' ink never overlaps.
double zeilen_schritt(const PictureBox& b, const QStringList& zeilen, bool fett);
// The same for the two lines of a long name in a card or a squad row with the room of only
// a little more than one line: a line's height, or more only where the letters of a line that
// reach below it would run into the marks over the capitals standing under them in the next
// one ("Johann-Baptist" over "Großhauser-Öttl" keeps a line's height).
double enger_zeilen_schritt(const PictureBox& b, const QStringList& zeilen, bool fett);

// Texts in bars that must keep air to the bars' edges (a list of names on bars, each row's
// figures in boxes beside them): the ink of the texts, from the highest mark over a capital to
// the lowest letter below the line among them, takes at most 1 / kLuftFaktor of a bar, so a
// little more than a quarter of it stays free above and below, whatever the rounding to pixels.
inline constexpr double kLuftFaktor = 1.6;
// Where that ink begins and ends below the top of a line at the picture's font and size, in
// its scale units.
struct Tintenband {
    double oben = 0, unten = 0;
};
Tintenband tintenband(const PictureBox& b, const QStringList& texte, bool fett);
// The least height of a bar that holds the band so.
double luftbalken_hoehe(const Tintenband& band);
// The one size of the texts, from the picture's current size down to 6 pt: the largest at
// which every text fits breite and their ink a bar hoehe high as above; 6 where none does.
double luftgroesse(PictureBox& b, const QStringList& texte, double breite, double hoehe, bool fett);
// t in the bar from (x, y) to (rechts, unten) at the picture's font and size, in the colour,
// bold when asked: the band of ink of the texts it belongs with in the middle of the bar's
// height, so that the texts of one size share their baseline in bars of one height; cut at its
// end with "…" where it is wider than the bar. The picture's font stays as it was.
void luftzeile_an(PictureBox& b, double x, double y, double rechts, double unten, const QString& t, const QColor& farbe,
                  bool fett, const Tintenband& band);

// How far below the top of its line a text's baseline lies at the picture's font in the
// weight asked, in its scale units: texts of different sizes share a baseline when each is
// drawn that far above it.
double grundlinie(const PictureBox& b, bool fett);

// The lowest point of the picture's drawing area in its scale units.
double bild_unten(const PictureBox& b);
// The right edge of the picture's drawing area in its scale units: where a band meant to run
// past the edge ends on paper.
double bild_rechts(const PictureBox& b);
// x, or the drawing area's right edge where x lies past it: where a band drawn to run on past
// the edge ends, so that on paper it stays on the page.
double bis_bildrand(const PictureBox& b, double x);

// x, or where x reaches the drawing area's right edge the last pixel inside it: where a band
// with an outline that is to run to the paper's edge ends, so that its outline is drawn on the
// paper rather than cut off with the band looking as if it ran past the page.
double bis_bildrand_innen(const PictureBox& b, double x);

// The colour of a text on a box of the fill grund: white where white stands out from the fill
// by a contrast of at least 3:1 (a loss's red, a blue, a dark grey), else black. Thin black
// strokes on a saturated red blur into a dark red at reading distance; white does not.
QColor schrift_auf(const QColor& grund);

// Sets a picture's font (face, size, weight) for as long as it lives and gives the picture
// its former font back when it ends.
class Schriftwahl {
public:
    Schriftwahl(PictureBox& b, const QString& name, double groesse, bool fett);
    ~Schriftwahl();
    Schriftwahl(const Schriftwahl&) = delete;
    Schriftwahl& operator=(const Schriftwahl&) = delete;

private:
    PictureBox& b_;
    QString name_;
    double groesse_;
    bool fett_;
};

// A text as the lines of a box breite wide (picture units) in Tahoma of the size given: each
// line of the text on its own, broken at blanks so that it fits (a word wider than the box
// alone is broken where it must), each line without its leading blanks. The picture's font is
// left as it was.
QStringList umbrochene_zeilen(PictureBox& b, const QString& text, double breite, double groesse);
// The same where the lines' room differs: line i (from 0) breite(i) wide.
QStringList umbrochene_zeilen(PictureBox& b, const QString& text, const std::function<double(qsizetype)>& breite,
                              double groesse);

// The one size of a column's texts, so that a column does not jump between sizes: the
// largest size from the picture's current one down to 6 pt, in steps of 0.25 pt, at which
// every text fits one line of a cell breite wide and hoehe high (picture units) in the
// weight given, as the cell rule measures it; 6 when some text fits at no size (it then
// takes the cell rule's further steps). Where only codes of up to three characters (a
// two-digit count) are too wide at 6 pt, the size below 6 pt, down to 5 pt, at which they
// fit without their blanks, as the cell rule sets them, so the whole column takes it. The
// picture's font is left as it was. With Zellenlage::AnfangInnen or
// Zellenlage::ZeilenanfangOben the height is measured as zellentext_an measures it for texts
// set that way, so every text of the column stands at the size measured.
double spaltengroesse(PictureBox& b, const QStringList& texte, double breite, double hoehe, bool fett,
                      Zellenlage lage = Zellenlage::Mitte);

// Where the cell rule, set at 6 pt, would keep less of a text too wide for a cell breite wide
// than it must (a code of up to three characters whole, a longer text four characters and
// "…"): the size below 6 pt, down to 5 pt, at which it keeps that (5 where none does); none
// where 6 pt keeps it. For labels that must all share one size even where one of them keeps
// its four characters only below 6 pt; a column of names does not take it.
std::optional<double> kuerzestform_groesse(PictureBox& b, const QString& t, double breite, bool fett);
// t as it fits one line breite wide at the picture's font, in the weight given: whole, without
// its blanks, or cut at its end with "…". For labels set at such a size below 6 pt, where the
// cell rule would set a text too wide at 6 pt.
QString auf_breite_gekuerzt(PictureBox& b, const QString& t, double breite, bool fett);

// The one size of a table's body, so that neither a column nor a row jumps between sizes:
// the cells' texts gathered by the room they have (width and height in picture units, and
// weight), each group at the size its longest text needs (spaltengroesse), and the
// smallest of these for every cell. The cells' heights are measured for the placement the
// texts are drawn with (as spaltengroesse does).
class Koerpergroesse {
public:
    explicit Koerpergroesse(Zellenlage lage = Zellenlage::Mitte) : lage_(lage) {}
    void dazu(double breite, double hoehe, const QString& text, bool fett = false);
    // From the picture's current size (or hoechstens) down; the picture's font is left as it was.
    double groesse(PictureBox& b) const;
    double groesse(PictureBox& b, double hoechstens) const;

private:
    struct Gruppe {
        double breite = 0;
        double hoehe = 0;
        QStringList texte;
    };
    Zellenlage lage_;
    std::map<std::tuple<long, long, bool>, Gruppe> gruppen_;
};

// The texts of a table's body, gathered while its boxes are drawn and set at the end all at
// one size, the Koerpergroesse of their cells, each by the cell rule (on one line only where
// asked, as zeilentext_an sets a list's rows). An empty text is left out. The texts of more
// than one line are placed as lage asks (Zellenlage::AnfangInnen: texts of a row share its
// baseline), and the size is measured for that placement.
class Koerpertexte {
public:
    explicit Koerpertexte(Zellenlage lage = Zellenlage::Mitte) : lage_(lage), groesse_(lage) {}
    void dazu(double x, double y, double rechts, double unten, const QString& t, const QColor& farbe, bool fett,
              bool eineZeile = false);
    // Sets the texts at the one size, from the picture's current one down, and returns it; the
    // picture's font size is left as it was.
    double setzen(PictureBox& b) const;

private:
    struct Text {
        double x, y, rechts, unten;
        QString text;
        QColor farbe;
        bool fett, eineZeile;
    };
    Zellenlage lage_;
    std::vector<Text> texte_;
    Koerpergroesse groesse_;
};

// The one size of texts that stand in columns of different widths but must not differ in
// size, as the cells of one table row or the columns of boxes side by side: the smallest of
// the sizes spaltengroesse gives each column, each in its own width and weight.
struct Spaltenmass {
    QStringList texte;
    double breite;
    bool fett = false;
};
double gemeinsame_spaltengroesse(PictureBox& b, const std::vector<Spaltenmass>& spalten, double hoehe,
                                 Zellenlage lage = Zellenlage::Mitte);

}  // namespace pwk
