// The spreadsheet application the export and the web page generator drive: a workbook
// model with the object model's member names (workbooks, sheets, cells, ranges, formats,
// pictures, hyperlinks), written as an .xlsx file or saved as an HTML page.
//
// Calls go one at a time, as the callers make them; nothing is collected. Rows and columns
// count from 1. Sizes: row heights in points, column widths in the application's
// character unit (a width w shows w * 7 + 5 pixels, 0.75 points each), picture sizes and
// positions in points from the sheet's top left corner.
#pragma once

#include <QColor>
#include <QSizeF>
#include <QString>
#include <QVariant>
#include <map>
#include <memory>
#include <optional>
#include <vector>

namespace pwk::excel {

// The published values the callers use.
namespace kante {
inline constexpr int links = 7, oben = 8, unten = 9, rechts = 10;
}
inline constexpr int xlContinuous = 1;
inline constexpr int xlThin = 2, xlThick = 4;
inline constexpr int xlGeneral = 1, xlRight = -4152, xlLeft = -4131, xlCenter = -4108;
inline constexpr int xlTop = -4160, xlBottom = -4107;
inline constexpr int xlContext = -5002;
inline constexpr int xlHtml = 44, xlOpenXmlWorkbook = 51;
inline constexpr int msoScaleFromTopLeft = 0, msoScaleFromBottomRight = 2;

// Colour N of the workbook's default palette (1 to 56); other numbers give no colour.
std::optional<QColor> palettenfarbe(int index);

struct Linie {
    int stil = 0;  // 0 none, 1 continuous
    int staerke = xlThin;
    bool operator==(const Linie&) const = default;
};

struct Format {
    QString schriftName;  // empty: the application's default
    double schriftGroesse = 0;  // 0: default
    bool fett = false;
    int schriftFarbe = 0;  // colour index, 0 automatic
    int fuellFarbe = 0;  // colour index, 0 none
    Linie links, oben, unten, rechts;
    int horizontal = xlGeneral;
    int vertikal = xlBottom;
    bool umbruch = false;
    int orientierung = 0;
    bool einzugHinzu = false;
    int einzug = 0;
    bool verkleinern = false;
    int leserichtung = xlContext;
    bool operator==(const Format&) const = default;
};

struct Zelle {
    QVariant wert;  // invalid: empty; double or QString
    Format format;
};

struct Verbund {  // a merged area
    int zeile1, spalte1, zeile2, spalte2;
};

struct Link {
    int zeile, spalte;
    QString adresse;
    QString text;
};

// A picture on a sheet (a shape): where it stands and how large it shows, in points.
struct Bild {
    QString name;  // "Picture N" in the order of insertion on the sheet
    QString datei;
    QSizeF original;  // the file's own size in points
    double links = 0, oben = 0, breite = 0, hoehe = 0;
    double drehung = 0;  // degrees, clockwise
    double schnittLinks = 0, schnittRechts = 0, schnittOben = 0, schnittUnten = 0;  // points cut off
    bool seitenverhaeltnisFest = true;
};

class Blatt;
class Grafik;

// A rectangle of cells: the target of values and formats. Whole rows or columns are
// ranges too (Rows("2:2"), Columns("A:A")).
class Bereich {
public:
    Bereich(Blatt& blatt, int zeile1, int spalte1, int zeile2, int spalte2);

    // Value: a number or a text into every cell of the range.
    void Value(const QVariant& wert);
    void Select();  // its top left cell becomes the active cell

    // Font
    void FontName(const QString& name);
    void FontSize(double punkte);
    void fontstyle(const QString& stil);  // "Fett" bold; "" regular
    void FontColorIndex(int index);
    // Interior: pattern and pattern colour take an empty value; the colour index fills.
    void InteriorPattern(const QVariant&) {}
    void InteriorPatternColorIndex(const QVariant&) {}
    void InteriorColorIndex(int index);
    // borders(edge): of a range of several cells, its outline on that side.
    void bordersLineStyle(int kante, int stil);
    void bordersWeight(int kante, int staerke);

    void HorizontalAlignment(int wert);
    void VerticalAlignment(int wert);
    void WrapText(bool an);
    void Orientation(int grad);
    void AddIndent(bool an);
    void IndentLevel(int stufe);
    void ShrinkToFit(bool an);
    void ReadingOrder(int wert);
    void MergeCells(bool an);

    void RowHeight(double punkte);  // every row of the range
    void columnwidth(double breite);  // every column of the range
    // Deletes the range's rows: cells, merged areas, links, pictures, heights and formats
    // below move up.
    void Delete();

    int zeile1() const { return z1_; }
    int spalte1() const { return s1_; }
    int zeile2() const { return z2_; }
    int spalte2() const { return s2_; }

private:
    template <class F>
    void jedeZelle(F f);
    template <class F>
    void randZellen(int kante, F f);

    Blatt& blatt_;
    int z1_, s1_, z2_, s2_;
};

class Blatt {
public:
    static constexpr double kStandardZeilenhoehe = 15;
    static constexpr double kStandardSpaltenbreite = 8.43;
    static constexpr int kMaxZeilen = 1048576, kMaxSpalten = 16384;

    explicit Blatt(QString name) : Name(std::move(name)) {}

    QString Name;

    Bereich cells(int zeile, int spalte);
    // "A1", "A1:I23", "2:2", "1:3", "A:A", "B:D"; throws std::invalid_argument otherwise.
    Bereich Range(const QString& adresse);
    Bereich Rows(const QString& zeilen);
    Bereich Rows(int zeile);
    Bereich Columns(const QString& spalten);

    // Hyperlinks.Add(Anchor, Address, TextToDisplay): the cell shows the text.
    void HyperlinksAdd(const Bereich& anker, const QString& adresse, const QString& text);
    // Pictures.Insert(file) at the top left corner of the active cell, named "Picture N";
    // throws FileError when the file is no picture.
    Bild& PicturesInsert(const QString& datei);
    // shapes(name); throws std::invalid_argument for an unknown name.
    Grafik shapes(const QString& name);

    // Reading back (writers, tests).
    const Zelle* zelle(int zeile, int spalte) const;
    const std::map<std::pair<int, int>, Zelle>& zellen() const { return zellen_; }
    const std::vector<Verbund>& verbunde() const { return verbunde_; }
    const std::vector<Link>& links() const { return links_; }
    const std::vector<Bild>& bilder() const { return bilder_; }
    double zeilenhoehe(int zeile) const;
    double spaltenbreite(int spalte) const;
    const std::map<int, double>& gesetzteZeilenhoehen() const { return hoehen_; }
    const std::map<int, double>& gesetzteSpaltenbreiten() const { return breiten_; }
    double spaltenbreitePunkte(int spalte) const;
    double linksVon(int spalte) const;  // points from the sheet's left edge
    double obenVon(int zeile) const;
    std::pair<int, int> aktiveZelle() const { return aktiv_; }
    // The last used row and column (values, formats, merges, links), 0 when none.
    std::pair<int, int> benutzt() const;

private:
    friend class Bereich;
    friend class Grafik;
    Zelle& zelleSetzen(int zeile, int spalte) { return zellen_[{zeile, spalte}]; }
    void zeilenLoeschen(int von, int bis);

    std::map<std::pair<int, int>, Zelle> zellen_;
    std::vector<Verbund> verbunde_;
    std::vector<Link> links_;
    std::vector<Bild> bilder_;
    int bildNummer_ = 0;
    std::map<int, double> hoehen_, breiten_;
    std::pair<int, int> aktiv_{1, 1};
};

// shapes(name): a picture by its name.
class Grafik {
public:
    Grafik(Blatt& blatt, std::size_t index) : blatt_(blatt), i_(index) {}
    // factor relative to the current size (relative 0) or to the file's size (relative -1),
    // keeping the top left (0) or the bottom right corner (2).
    void ScaleHeight(double faktor, int relativ = 0, int anker = msoScaleFromTopLeft);
    void ScaleWidth(double faktor, int relativ = 0, int anker = msoScaleFromTopLeft);
    void Select() {}
    void LockAspectRatio(bool an);
    void Height(double punkte);
    void Width(double punkte);
    void IncrementLeft(double punkte);
    void IncrementTop(double punkte);
    void Rotation(double grad);
    void CropLeft(double punkte);
    void CropRight(double punkte);
    void CropTop(double punkte);
    void CropBottom(double punkte);
    const Bild& bild() const { return blatt_.bilder_[i_]; }

private:
    Bild& b() { return blatt_.bilder_[i_]; }
    Blatt& blatt_;
    std::size_t i_;
};

class Anwendung;

class Mappe {
public:
    explicit Mappe(int blaetter);

    // sheets.Count, sheets(i) (1-based), sheets(i).Delete, sheets.Add (before the active
    // sheet, which it becomes).
    int sheetsCount() const { return static_cast<int>(blaetter_.size()); }
    Blatt& sheets(int i);
    void sheetsDelete(int i);
    Blatt& sheetsAdd();
    Blatt& activesheet() { return *blaetter_[static_cast<std::size_t>(aktiv_)]; }

    // SaveAs(file, format): 51 (or none) an .xlsx workbook, 44 an HTML page whose pictures
    // are copied into "<name>-Dateien" beside it. Replaces an existing file; throws
    // FileError when it cannot be written.
    void SaveAs(const QString& datei, int format = xlOpenXmlWorkbook) const;

private:
    std::vector<std::unique_ptr<Blatt>> blaetter_;
    int aktiv_ = 0;
    int neueNummer_ = 0;
};

// The application: workbooks.Add gives a workbook of SheetsInNewWorkbook sheets, which
// becomes the active one.
class Anwendung {
public:
    bool Visible = false;  // nothing to show: the model has no window
    bool displayalerts = true;  // the model asks nothing either way
    int SheetsInNewWorkbook = 3;

    Mappe& workbooksAdd();
    Mappe& ActiveWorkbook();  // throws std::logic_error when there is none
    Blatt& sheets(int i) { return ActiveWorkbook().sheets(i); }
    Blatt& activesheet() { return ActiveWorkbook().activesheet(); }
    void ActiveWorkbookClose();
    void quit() {}
    int workbooksCount() const { return static_cast<int>(mappen_.size()); }

private:
    std::vector<std::unique_ptr<Mappe>> mappen_;
};

// The writers, also for tests.
void xlsx_schreiben(const Mappe& mappe, const QString& datei);
QString html_text(const Mappe& mappe, const QString& bilderOrdnerName);

}  // namespace pwk::excel
