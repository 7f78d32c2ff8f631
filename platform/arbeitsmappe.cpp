/*
 * Builds workbooks in memory and writes them as an HTML page with a picture folder or as an .xlsx
 * file. Anwendung owns the open Mappe objects and a Mappe its Blatt sheets; callers change a sheet
 * through Bereich and Grafik, which write straight into its cells, merges, sizes and pictures.
 * Rows, columns and sheets count from 1 in this model and are lowered by one only where
 * libxlsxwriter is called. Mappe::SaveAs chooses the writer. Both writers leave the model as it is
 * and read the picture files anew, so these must still exist when saving.
 */
#include "platform/arbeitsmappe.h"

#include "core/dateien/record.h"
#include "core/dateien/schreibursache.h"
#include "platform/bibliothek.h"

#include <QBuffer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QImageReader>
#include <QTemporaryDir>
#include <QUrl>
#include <algorithm>
#include <cerrno>
#include <cmath>
#include <stdexcept>
#include <xlsxwriter.h>

namespace pwk::excel {

namespace {

// libxlsxwriter's functions, looked up when the first workbook is made: the library and its
// dependencies are mapped only then, not at every start of the program.
struct XlsxFunktionen {
    // Each libxlsxwriter function called below needs its entry here and is reached through xlsx().
    // A direct call would tie the program to the library at link time.
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", workbook_new)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", workbook_add_format)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", workbook_add_worksheet)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", workbook_close)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", worksheet_insert_image_buffer_opt)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", worksheet_merge_range)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", worksheet_set_column)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", worksheet_set_row)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", worksheet_write_blank)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", worksheet_write_number)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", worksheet_write_string)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", worksheet_write_url_opt)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_align)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_bg_color)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_bold)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_bottom)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_font_color)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_font_name)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_font_size)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_indent)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_left)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_pattern)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_right)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_rotation)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_shrink)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_text_wrap)
    PWK_BIBLIOTHEKSFUNKTION("libxlsxwriter.so.4", format_set_top)
};

const XlsxFunktionen& xlsx() { return geladen<XlsxFunktionen>(); }

// The default palette of a new workbook, colour index 1 to 56.
constexpr unsigned kPalette[56] = {
    0x000000, 0xFFFFFF, 0xFF0000, 0x00FF00, 0x0000FF, 0xFFFF00, 0xFF00FF, 0x00FFFF, 0x800000, 0x008000,
    0x000080, 0x808000, 0x800080, 0x008080, 0xC0C0C0, 0x808080, 0x9999FF, 0x993366, 0xFFFFCC, 0xCCFFFF,
    0x660066, 0xFF8080, 0x0066CC, 0xCCCCFF, 0x000080, 0xFF00FF, 0xFFFF00, 0x00FFFF, 0x800080, 0x800000,
    0x008080, 0x0000FF, 0x00CCFF, 0xCCFFFF, 0xCCFFCC, 0xFFFF99, 0x99CCFF, 0xFF99CC, 0xCC99FF, 0xFFCC99,
    0x3366FF, 0x33CCCC, 0x99CC00, 0xFFCC00, 0xFF9900, 0xFF6600, 0x666699, 0x969696, 0x003366, 0x339966,
    0x003300, 0x333300, 0x993300, 0x993366, 0x333399, 0x333333};

// At 96 pixels and 72 points to the inch a pixel is 72 / 96 points, so a picture 200 pixels wide
// is 150 points wide.
constexpr double kPunkteJePixel = 0.75;

// "A" → 1, "AB" → 28; 0 when the text holds no letters only.
int spalteAusBuchstaben(const QString& s) {
    // Longer texts are refused before anything is summed up, so n can reach at most 18278 ("ZZZ")
    // and does not overflow.
    if (s.isEmpty() || s.size() > 3) return 0;
    int n = 0;
    for (const QChar c : s) {
        const QChar g = c.toUpper();
        if (g < QLatin1Char('A') || g > QLatin1Char('Z')) return 0;
        // The letters are digits from 1 to 26 without a zero, which is why "Z" is 26 and the next
        // column, "AA", is 1 * 26 + 1 = 27.
        n = n * 26 + (g.unicode() - 'A' + 1);
    }
    return n <= Blatt::kMaxSpalten ? n : 0;
}

// Gives 0 for anything that is not a row of the sheet, so callers can use the result as a
// condition. toInt() would accept "+5", which is no row address, so the sign is refused
// separately.
int zeileAusZiffern(const QString& s) {
    bool ok = false;
    const int n = s.toInt(&ok);
    return ok && n >= 1 && n <= Blatt::kMaxZeilen && !s.startsWith(QLatin1Char('+')) ? n : 0;
}

// "B12" → (12, 2)
bool zelladresse(const QString& s, int& zeile, int& spalte) {
    // Splits at the first character that is not a letter. "12" leaves the letters empty and "B"
    // the digits, and either gives a 0 and so false. Both outputs are written even then, so they
    // count only when the result is true.
    qsizetype i = 0;
    while (i < s.size() && s[i].isLetter()) ++i;
    spalte = spalteAusBuchstaben(s.left(i));
    zeile = zeileAusZiffern(s.mid(i));
    return spalte > 0 && zeile > 0;
}

// Being marked as never returning, it may stand at the end of functions such as Range() in place
// of a return value.
[[noreturn]] void ungueltig(const QString& was) {
    throw std::invalid_argument(("Ungültige Angabe: " + was).toStdString());
}

}  // namespace

std::optional<QColor> palettenfarbe(int index) {
    // An index outside 1 to 56 has no colour, and that includes 0, which the writers treat as no
    // colour set. Index 3 reads kPalette[2], which is 0xFF0000.
    if (index < 1 || index > 56) return std::nullopt;
    return QColor::fromRgb(kPalette[index - 1]);
}

// ---------------------------------------------------------------------------------------
// Ranges

Bereich::Bereich(Blatt& blatt, int zeile1, int spalte1, int zeile2, int spalte2)
    : blatt_(blatt), z1_(std::min(zeile1, zeile2)), s1_(std::min(spalte1, spalte2)), z2_(std::max(zeile1, zeile2)),
      s2_(std::max(spalte1, spalte2)) {
    // The corners are already in order here, so "C3:A1" equals "A1:C3", and checking the smaller
    // one against 1 and the larger one against the limits covers all four values.
    if (z1_ < 1 || s1_ < 1 || z2_ > Blatt::kMaxZeilen || s2_ > Blatt::kMaxSpalten) ungueltig(QStringLiteral("Zelle"));
}

// Calls f for each cell row by row and creates those that do not exist yet. Even a format set on
// empty cells therefore makes the sheet larger in benutzt() and in the output.
template <class F>
void Bereich::jedeZelle(F f) {
    // Whole rows or columns are formatted as a whole in the application; the model keeps
    // cells only, so such ranges are refused instead of filling a million cells.
    if (static_cast<qint64>(z2_ - z1_ + 1) * (s2_ - s1_ + 1) > 100000) ungueltig(QStringLiteral("Bereich zu groß"));
    for (int z = z1_; z <= z2_; ++z)
        for (int s = s1_; s <= s2_; ++s) f(blatt_.zelleSetzen(z, s));
}

// Keeps the value with its type. Both writers take only a double as a number; a value of another
// type is written as its text.
void Bereich::Value(const QVariant& wert) {
    jedeZelle([&](Zelle& z) { z.wert = wert; });
}

// Only the upper left corner is kept. PicturesInsert() places the next picture there.
void Bereich::Select() { blatt_.aktiv_ = {z1_, s1_}; }

void Bereich::FontName(const QString& name) {
    jedeZelle([&](Zelle& z) { z.format.schriftName = name; });
}
void Bereich::FontSize(double punkte) {
    jedeZelle([&](Zelle& z) { z.format.schriftGroesse = punkte; });
}
void Bereich::fontstyle(const QString& stil) {
    // An unknown style is refused before the first cell is touched, so a failed call changes
    // nothing. An empty text and "Standard" both switch bold off.
    if (stil != QLatin1String("Fett") && !stil.isEmpty() && stil != QLatin1String("Standard"))
        ungueltig(QStringLiteral("Schriftschnitt ") + stil);
    jedeZelle([&](Zelle& z) { z.format.fett = stil == QLatin1String("Fett"); });
}
void Bereich::FontColorIndex(int index) {
    jedeZelle([&](Zelle& z) { z.format.schriftFarbe = index; });
}
void Bereich::InteriorColorIndex(int index) {
    jedeZelle([&](Zelle& z) { z.format.fuellFarbe = index; });
}

// borders(edge) of a range: the cells along that side of its outline.
template <class F>
void Bereich::randZellen(int kante, F f) {
    // Hands f the line on one side of each cell along that edge. For B2:D4 and the left edge these
    // are the left lines of B2, B3 and B4; the inner cells stay untouched.
    if (kante == kante::links || kante == kante::rechts) {
        const int s = kante == kante::links ? s1_ : s2_;
        if (z2_ - z1_ > 100000) ungueltig(QStringLiteral("Bereich zu groß"));
        for (int z = z1_; z <= z2_; ++z) {
            Format& x = blatt_.zelleSetzen(z, s).format;
            f(kante == kante::links ? x.links : x.rechts);
        }
    } else if (kante == kante::oben || kante == kante::unten) {
        const int z = kante == kante::oben ? z1_ : z2_;
        if (s2_ - s1_ > 100000) ungueltig(QStringLiteral("Bereich zu groß"));
        for (int s = s1_; s <= s2_; ++s) {
            Format& x = blatt_.zelleSetzen(z, s).format;
            f(kante == kante::oben ? x.oben : x.unten);
        }
    } else {
        // Only the four outer edges are known; any other number is refused instead of being
        // ignored.
        ungueltig(QStringLiteral("Kante %1").arg(kante));
    }
}

void Bereich::bordersLineStyle(int kante, int stil) {
    randZellen(kante, [&](Linie& l) { l.stil = stil; });
}

// Weight and style are set independently. A line whose stil is 0 is drawn by neither writer,
// whatever its weight, so setting the weight alone does not make a line appear.
void Bereich::bordersWeight(int kante, int staerke) {
    randZellen(kante, [&](Linie& l) { l.staerke = staerke; });
}

void Bereich::HorizontalAlignment(int wert) {
    jedeZelle([&](Zelle& z) { z.format.horizontal = wert; });
}
void Bereich::VerticalAlignment(int wert) {
    jedeZelle([&](Zelle& z) { z.format.vertikal = wert; });
}
void Bereich::WrapText(bool an) {
    jedeZelle([&](Zelle& z) { z.format.umbruch = an; });
}
void Bereich::Orientation(int grad) {
    jedeZelle([&](Zelle& z) { z.format.orientierung = grad; });
}
void Bereich::AddIndent(bool an) {
    jedeZelle([&](Zelle& z) { z.format.einzugHinzu = an; });
}
void Bereich::IndentLevel(int stufe) {
    jedeZelle([&](Zelle& z) { z.format.einzug = stufe; });
}
void Bereich::ShrinkToFit(bool an) {
    jedeZelle([&](Zelle& z) { z.format.verkleinern = an; });
}
void Bereich::ReadingOrder(int wert) {
    jedeZelle([&](Zelle& z) { z.format.leserichtung = wert; });
}

// Removes the merges that touch the range, also when a new one is to be made. Merges therefore do
// not overlap, and both writers depend on this: a cell is either the start of one merge, covered
// by one, or free.
void Bereich::MergeCells(bool an) {
    auto& v = blatt_.verbunde_;
    const auto ueberlappt = [&](const Verbund& m) {
        // Two rectangles overlap unless one ends before the other begins in rows or in columns.
        // A1:B2 and B2:C3 share B2 and overlap.
        return !(m.zeile2 < z1_ || m.zeile1 > z2_ || m.spalte2 < s1_ || m.spalte1 > s2_);
    };
    v.erase(std::remove_if(v.begin(), v.end(), ueberlappt), v.end());
    // A range of one cell has nothing to merge and is not recorded.
    if (an && (z1_ != z2_ || s1_ != s2_)) v.push_back({z1_, s1_, z2_, s2_});
}

void Bereich::RowHeight(double punkte) {
    if (z2_ - z1_ > 100000) ungueltig(QStringLiteral("Zeilenhöhe ganzer Spalten"));
    // Sets heights without creating cells. In the HTML page such a row still appears, because
    // blattHtml() extends the table to the last row with a set height.
    for (int z = z1_; z <= z2_; ++z) blatt_.hoehen_[z] = punkte;
}

// The width is counted in characters, not points; spaltenbreitePunkte() converts it.
void Bereich::columnwidth(double breite) {
    if (s2_ - s1_ > 1000) ungueltig(QStringLiteral("Spaltenbreite ganzer Zeilen"));
    for (int s = s1_; s <= s2_; ++s) blatt_.breiten_[s] = breite;
}

// The range has to reach from column 1 to the last one, as Rows() gives it, because the cells
// below move up as whole rows.
void Bereich::Delete() {
    if (s1_ != 1 || s2_ != Blatt::kMaxSpalten) ungueltig(QStringLiteral("nur ganze Zeilen werden gelöscht"));
    blatt_.zeilenLoeschen(z1_, z2_);
}

// ---------------------------------------------------------------------------------------
// Sheets

Bereich Blatt::cells(int zeile, int spalte) { return Bereich(*this, zeile, spalte, zeile, spalte); }

Bereich Blatt::Range(const QString& adresse) {
    const QStringList teile = adresse.split(QLatin1Char(':'));
    if (teile.size() > 2) ungueltig(adresse);
    int z1, s1, z2, s2;
    // Without a colon the list has one part, which is both front and back, so "B12" becomes a
    // range of one cell. "A1:C3" gives two corners.
    if (zelladresse(teile.front(), z1, s1) && zelladresse(teile.back(), z2, s2)) return Bereich(*this, z1, s1, z2, s2);
    if (teile.size() == 2) {
        // "2:5" means whole rows and "B:D" whole columns. A lone "5" or "B" is refused here, while
        // Rows("5") and Columns("B") accept it.
        if (zeileAusZiffern(teile[0]) && zeileAusZiffern(teile[1])) return Rows(adresse);
        if (spalteAusBuchstaben(teile[0]) && spalteAusBuchstaben(teile[1])) return Columns(adresse);
    }
    ungueltig(adresse);
}

Bereich Blatt::Rows(const QString& zeilen) {
    // split() gives at least one part even for an empty text, so front() and back() exist; the
    // empty part then counts as row 0 and is refused.
    const QStringList teile = zeilen.split(QLatin1Char(':'));
    const int a = zeileAusZiffern(teile.front()), b = zeileAusZiffern(teile.back());
    if (teile.size() > 2 || !a || !b) ungueltig(zeilen);
    return Bereich(*this, a, 1, b, kMaxSpalten);
}

Bereich Blatt::Rows(int zeile) { return Bereich(*this, zeile, 1, zeile, kMaxSpalten); }

Bereich Blatt::Columns(const QString& spalten) {
    const QStringList teile = spalten.split(QLatin1Char(':'));
    const int a = spalteAusBuchstaben(teile.front()), b = spalteAusBuchstaben(teile.back());
    if (teile.size() > 2 || !a || !b) ungueltig(spalten);
    return Bereich(*this, 1, a, kMaxZeilen, b);
}

void Blatt::HyperlinksAdd(const Bereich& anker, const QString& adresse, const QString& text) {
    const int z = anker.zeile1(), s = anker.spalte1();
    // A cell has at most one link, so an earlier one at this place is replaced. Only the upper
    // left cell of the anchor carries it.
    links_.erase(std::remove_if(links_.begin(), links_.end(), [&](const Link& l) { return l.zeile == z && l.spalte == s; }),
                 links_.end());
    links_.push_back({z, s, adresse, text.isEmpty() ? adresse : text});
    // The text is also stored in the cell: blattHtml() shows the cell's value inside the link,
    // while xlsxBlatt() takes the text from the link itself. It also ensures that the cell exists,
    // since xlsxBlatt() finds links by walking over the cells.
    zelleSetzen(z, s).wert = text.isEmpty() ? adresse : text;
}

Bild& Blatt::PicturesInsert(const QString& datei) {
    QImageReader leser(datei);
    // Asks for the picture's size without decoding the whole picture. A file without a readable
    // size ends the call before a number is used up or anything is added.
    const QSize groesse = leser.size();
    if (!groesse.isValid()) throw FileError::nichtLesbar(datei);
    Bild b;
    // The number only counts up, so each picture inserted into the sheet gets its own name.
    // shapes() finds it by this name.
    b.name = QStringLiteral("Picture %1").arg(++bildNummer_);
    b.datei = datei;
    b.original = QSizeF(groesse.width() * kPunkteJePixel, groesse.height() * kPunkteJePixel);
    // The picture is put at the selected cell, using the sizes of the rows and columns before it
    // as they are now. Changing a height or width afterwards does not move it.
    b.links = linksVon(aktiv_.second);
    b.oben = obenVon(aktiv_.first);
    b.breite = b.original.width();
    b.hoehe = b.original.height();
    bilder_.push_back(b);
    return bilder_.back();
}

// Ignores upper and lower case in the name. The result refers to the picture by its index in the
// sheet, not by its address; an unknown name is refused.
Grafik Blatt::shapes(const QString& name) {
    for (std::size_t i = 0; i < bilder_.size(); ++i)
        if (bilder_[i].name.compare(name, Qt::CaseInsensitive) == 0) return Grafik(*this, i);
    ungueltig(QStringLiteral("Grafik ") + name);
}

// Only looks and gives nullptr for a cell that was never set, whereas zelleSetzen() creates it.
// The output uses this function so that writing does not make the sheet grow.
const Zelle* Blatt::zelle(int zeile, int spalte) const {
    const auto it = zellen_.find({zeile, spalte});
    return it == zellen_.end() ? nullptr : &it->second;
}

double Blatt::zeilenhoehe(int zeile) const {
    const auto it = hoehen_.find(zeile);
    return it == hoehen_.end() ? kStandardZeilenhoehe : it->second;
}

double Blatt::spaltenbreite(int spalte) const {
    const auto it = breiten_.find(spalte);
    return it == breiten_.end() ? kStandardSpaltenbreite : it->second;
}

// Turns characters into whole pixels and then into points: a width of 10 gives 10 * 7 + 5 = 75
// pixels, which is 56.25 points. A width of 0 has to give 0 and not the 5 extra pixels, or a
// hidden column would remain visible.
double Blatt::spaltenbreitePunkte(int spalte) const {
    const double w = spaltenbreite(spalte);
    return w <= 0 ? 0 : std::round(w * 7 + 5) * kPunkteJePixel;
}

// The left edge is the sum of the columns before it, so column 1 starts at 0.
double Blatt::linksVon(int spalte) const {
    double x = 0;
    for (int s = 1; s < spalte; ++s) x += spaltenbreitePunkte(s);
    return x;
}

double Blatt::obenVon(int zeile) const {
    // Rows of the default height in one step: sheets are long, set heights few.
    double y = (zeile - 1) * kStandardZeilenhoehe;
    // The map is ordered by row, so the loop can stop at the first row that is not above the
    // wanted one. With the default height d and row 2 set to 30, row 5 begins at 4 * d + (30 - d).
    for (const auto& [z, h] : hoehen_) {
        if (z >= zeile) break;
        y += h - kStandardZeilenhoehe;
    }
    return y;
}

// Gives the last row and column that hold a cell, a merge or a link, and {0, 0} for an empty
// sheet. Set heights and widths do not count here; blattHtml() adds them itself.
std::pair<int, int> Blatt::benutzt() const {
    int zmax = 0, smax = 0;
    for (const auto& [pos, z] : zellen_) {
        zmax = std::max(zmax, pos.first);
        smax = std::max(smax, pos.second);
    }
    for (const Verbund& m : verbunde_) {
        zmax = std::max(zmax, m.zeile2);
        smax = std::max(smax, m.spalte2);
    }
    for (const Link& l : links_) {
        zmax = std::max(zmax, l.zeile);
        smax = std::max(smax, l.spalte);
    }
    return {zmax, smax};
}

void Blatt::zeilenLoeschen(int von, int bis) {
    const int n = bis - von + 1;
    // The band's place and height must be taken before hoehen_ is replaced further down, because
    // obenVon() reads the old heights.
    const double band = obenVon(bis + 1) - obenVon(von);
    const double bandOben = obenVon(von);
    // Gives -1 for a deleted row. When rows 3 to 5 go, row 2 stays 2, row 4 is dropped and row 6
    // becomes 3.
    const auto zeileNeu = [&](int z) { return z < von ? z : z > bis ? z - n : -1; };

    std::map<std::pair<int, int>, Zelle> zellen;
    for (auto& [pos, z] : zellen_)
        if (const int neu = zeileNeu(pos.first); neu > 0) zellen.emplace(std::pair{neu, pos.second}, std::move(z));
    zellen_ = std::move(zellen);

    std::vector<Verbund> verbunde;
    for (Verbund m : verbunde_) {
        // A merge that starts inside the band now starts at von, and one that ends inside it ends
        // at von - 1. When rows 3 to 5 go, a merge over rows 2 to 6 becomes 2 to 3, one over 4 to
        // 7 becomes 3 to 4, and one over 3 to 4 becomes 3 to 2, which marks it as gone.
        const int a = m.zeile1 < von ? m.zeile1 : m.zeile1 > bis ? m.zeile1 - n : von;
        const int b = m.zeile2 < von ? m.zeile2 : m.zeile2 > bis ? m.zeile2 - n : von - 1;
        m.zeile1 = a;
        m.zeile2 = b;
        // Drops merges that have vanished and those reduced to a single cell, which would no
        // longer join anything.
        if (b >= a && (b > a || m.spalte2 > m.spalte1)) verbunde.push_back(m);
    }
    verbunde_ = std::move(verbunde);

    std::vector<Link> links;
    for (Link l : links_)
        if (const int neu = zeileNeu(l.zeile); neu > 0) {
            l.zeile = neu;
            links.push_back(l);
        }
    links_ = std::move(links);

    std::map<int, double> hoehen;
    for (const auto& [z, h] : hoehen_)
        if (const int neu = zeileNeu(z); neu > 0) hoehen.emplace(neu, h);
    hoehen_ = std::move(hoehen);

    // Pictures move and shrink with the rows they stand on.
    const auto yNeu = [&](double y) { return y < bandOben ? y : y >= bandOben + band ? y - band : bandOben; };
    for (Bild& b : bilder_) {
        const double oben = yNeu(b.oben), unten = yNeu(b.oben + b.hoehe);
        b.oben = oben;
        b.hoehe = std::max(0.0, unten - oben);
    }

    // The selected cell moves up with its row. If its own row was deleted, it goes to the row that
    // has taken the band's place.
    if (aktiv_.first >= von) aktiv_.first = aktiv_.first > bis ? aktiv_.first - n : von;
}

// ---------------------------------------------------------------------------------------
// Pictures

void Grafik::ScaleHeight(double faktor, int relativ, int anker) {
    Bild& x = b();
    const double alt = x.hoehe;
    // With relativ 0 the factor applies to the height shown now, otherwise to the picture's
    // original height, so repeated calls then do not add up.
    x.hoehe = (relativ == 0 ? alt : x.original.height()) * faktor;
    // The anchor names the part that stays in place. Halving a height of 100 moves the upper edge
    // down by 50 when the bottom stays, by 25 when the middle stays, and not at all for other
    // anchors.
    if (anker == msoScaleFromBottomRight) x.oben += alt - x.hoehe;
    else if (anker == 1) x.oben += (alt - x.hoehe) / 2;
}

void Grafik::ScaleWidth(double faktor, int relativ, int anker) {
    Bild& x = b();
    const double alt = x.breite;
    x.breite = (relativ == 0 ? alt : x.original.width()) * faktor;
    if (anker == msoScaleFromBottomRight) x.links += alt - x.breite;
    else if (anker == 1) x.links += (alt - x.breite) / 2;
}

// The lock acts on Height() and Width() only; ScaleHeight() and ScaleWidth() change their one side
// whatever it says.
void Grafik::LockAspectRatio(bool an) { b().seitenverhaeltnisFest = an; }

void Grafik::Height(double punkte) {
    Bild& x = b();
    // The width has to be adjusted while the old height is still known. For 100 by 50 points,
    // Height(100) doubles the width to 200. A height of 0 gives no ratio, so the width is then
    // left alone.
    if (x.seitenverhaeltnisFest && x.hoehe > 0) x.breite *= punkte / x.hoehe;
    x.hoehe = punkte;
}

void Grafik::Width(double punkte) {
    Bild& x = b();
    if (x.seitenverhaeltnisFest && x.breite > 0) x.hoehe *= punkte / x.breite;
    x.breite = punkte;
}

void Grafik::IncrementLeft(double punkte) { b().links += punkte; }
void Grafik::IncrementTop(double punkte) { b().oben += punkte; }
void Grafik::Rotation(double grad) { b().drehung = grad; }

// Cropping takes the cut from the shown picture: its edge moves in by the cut at the
// current scale, the rest keeps its place.
namespace {
// Gives the shown points for each original point of the part left by both cuts. An original width
// of 200 with cuts of 20 and 30 leaves 150; shown at 300 its scale is 2. If the cuts leave
// nothing, 1 is used instead of dividing by zero.
double massstab(double gezeigt, double original, double schnitt1, double schnitt2) {
    const double rest = original - schnitt1 - schnitt2;
    return rest > 0 ? gezeigt / rest : 1;
}
}  // namespace

void Grafik::CropLeft(double punkte) {
    Bild& x = b();
    const double m = massstab(x.breite, x.original.width(), x.schnittLinks, x.schnittRechts);
    // Only the difference to the present cut moves the edge, so the same cut set twice changes
    // nothing and a smaller one gives the strip back. An original width of 200 shown at 100 has
    // scale 0.5: CropLeft(40) moves the left edge by 20 and leaves 80, and 80 / 160 is again 0.5.
    const double d = (punkte - x.schnittLinks) * m;
    x.links += d;
    x.breite = std::max(0.0, x.breite - d);
    x.schnittLinks = punkte;
}

void Grafik::CropRight(double punkte) {
    Bild& x = b();
    const double m = massstab(x.breite, x.original.width(), x.schnittLinks, x.schnittRechts);
    // The left edge stays where it is, so only the width changes.
    x.breite = std::max(0.0, x.breite - (punkte - x.schnittRechts) * m);
    x.schnittRechts = punkte;
}

void Grafik::CropTop(double punkte) {
    Bild& x = b();
    // The scale must be computed with the old cut, so schnittOben is replaced only at the end.
    const double m = massstab(x.hoehe, x.original.height(), x.schnittOben, x.schnittUnten);
    const double d = (punkte - x.schnittOben) * m;
    x.oben += d;
    x.hoehe = std::max(0.0, x.hoehe - d);
    x.schnittOben = punkte;
}

void Grafik::CropBottom(double punkte) {
    Bild& x = b();
    const double m = massstab(x.hoehe, x.original.height(), x.schnittOben, x.schnittUnten);
    x.hoehe = std::max(0.0, x.hoehe - (punkte - x.schnittUnten) * m);
    x.schnittUnten = punkte;
}

// ---------------------------------------------------------------------------------------
// Workbooks

Mappe::Mappe(int blaetter) {
    // A workbook has at least one sheet, even when 0 is asked for. The number in the name only
    // counts up, so the name given to a deleted sheet is not handed out again.
    for (int i = 0; i < std::max(1, blaetter); ++i)
        blaetter_.push_back(std::make_unique<Blatt>(QStringLiteral("Tabelle%1").arg(++neueNummer_)));
}

Blatt& Mappe::sheets(int i) {
    if (i < 1 || i > sheetsCount()) throw std::out_of_range("sheets: kein Blatt an dieser Stelle");
    return *blaetter_[static_cast<std::size_t>(i - 1)];
}

void Mappe::sheetsDelete(int i) {
    // Called only for its range check, which throws before anything is removed.
    sheets(i);
    if (sheetsCount() == 1) ungueltig(QStringLiteral("das letzte Blatt bleibt"));
    blaetter_.erase(blaetter_.begin() + (i - 1));
    // aktiv_ counts from 0. When a sheet before the active one goes, the index falls by one and
    // still means the same sheet; when the active one goes, its left neighbour becomes active, or
    // the new first sheet if there is none.
    if (aktiv_ >= i - 1 && aktiv_ > 0) --aktiv_;
}

Blatt& Mappe::sheetsAdd() {
    auto blatt = std::make_unique<Blatt>(QStringLiteral("Tabelle%1").arg(++neueNummer_));
    // The new sheet goes before the active one and takes over its index, so it is the active sheet
    // afterwards. The sheets are held by pointer, so references to the others stay good.
    blaetter_.insert(blaetter_.begin() + aktiv_, std::move(blatt));
    return *blaetter_[static_cast<std::size_t>(aktiv_)];
}

namespace {

QString html(const QString& s) { return s.toHtmlEscaped(); }

// QString::number() writes a decimal point whatever the language setting, as CSS requires.
QString punkte(double v) { return QString::number(v, 'f', 2) + QLatin1String("pt"); }

QString farbe(int index) {
    const auto c = palettenfarbe(index);
    return c ? c->name() : QString();
}

// The weights 1 and xlThin both become half a point, xlThick one and a half, and the remaining
// ones a full point.
QString linieCss(const Linie& l) {
    if (l.stil == 0) return QStringLiteral("none");
    const double breite = l.staerke == 1 ? 0.5 : l.staerke == xlThin ? 0.5 : l.staerke == xlThick ? 1.5 : 1.0;
    return QString::number(breite) + QLatin1String("pt solid #000000");
}

// A number as the general format shows it in a German application: at most 15
// significant digits, a decimal comma.
QString zahlText(double v) {
    // Fifteen digits hide the noise of binary fractions: 0.1 + 0.2 is shown as "0,3". A number
    // written with an exponent keeps its point.
    QString s = QString::number(v, 'g', 15);
    if (!s.contains(QLatin1Char('e'))) s.replace(QLatin1Char('.'), QLatin1Char(','));
    return s;
}

// For a merged cell the right and the lower border come from the cells at the far ends of the
// merge, so the caller hands over their formats too. An ordinary cell passes its own format three
// times.
QString zellStil(const Format& f, const Format& rechtsRand, const Format& untenRand, bool zahl) {
    QStringList css;
    if (!f.schriftName.isEmpty()) css << QStringLiteral("font-family:'%1'").arg(f.schriftName);
    if (f.schriftGroesse > 0) css << QStringLiteral("font-size:") + punkte(f.schriftGroesse);
    if (f.fett) css << QStringLiteral("font-weight:700");
    if (const QString c = farbe(f.schriftFarbe); !c.isEmpty()) css << QStringLiteral("color:") + c;
    if (const QString c = farbe(f.fuellFarbe); !c.isEmpty()) css << QStringLiteral("background:") + c;
    if (f.links.stil) css << QStringLiteral("border-left:") + linieCss(f.links);
    if (f.oben.stil) css << QStringLiteral("border-top:") + linieCss(f.oben);
    if (rechtsRand.rechts.stil) css << QStringLiteral("border-right:") + linieCss(rechtsRand.rechts);
    if (untenRand.unten.stil) css << QStringLiteral("border-bottom:") + linieCss(untenRand.unten);
    // Without a set alignment a number stands on the right and a text on the left, as in a
    // spreadsheet.
    const char* h = f.horizontal == xlRight ? "right" : f.horizontal == xlCenter ? "center"
                  : f.horizontal == xlLeft  ? "left"
                  : zahl                    ? "right"
                                            : "left";
    css << QStringLiteral("text-align:") + QLatin1String(h);
    css << QStringLiteral("vertical-align:") +
               QLatin1String(f.vertikal == xlTop ? "top" : f.vertikal == xlCenter ? "middle" : "bottom");
    css << QStringLiteral("white-space:") + QLatin1String(f.umbruch ? "normal" : "nowrap");
    if (f.einzug > 0) css << QStringLiteral("padding-left:%1em").arg(f.einzug);
    if (f.orientierung == 90 || f.orientierung == -90)
        css << QStringLiteral("writing-mode:vertical-rl");
    return css.join(QLatin1Char(';'));
}

QString linkZiel(const QString& adresse) {
    // A local file named by its full path is linked as a file address.
    if (adresse.startsWith(QLatin1Char('/'))) return QUrl::fromLocalFile(adresse).toString(QUrl::FullyEncoded);
    // Anything else as an address of its own, blanks and other characters percent-encoded.
    return QUrl(adresse, QUrl::TolerantMode).toString(QUrl::FullyEncoded);
}

// The pictures' files in the page's picture folder: "image001.jpg", ... in sheet order.
struct BildDatei {
    // Points into the workbook's sheets, so the list is good only as long as no picture is added
    // or removed.
    const Bild* bild;
    QString name;
};

// The numbers run on over the sheets, so names do not repeat in the shared folder. SaveAs() and
// html_text() each build this list for themselves; the page finds its pictures because both walk
// the workbook in the same order.
std::vector<BildDatei> bildDateien(const Mappe& mappe) {
    std::vector<BildDatei> v;
    for (int i = 1; i <= mappe.sheetsCount(); ++i)
        for (const Bild& b : const_cast<Mappe&>(mappe).sheets(i).bilder()) {
            QString endung = QFileInfo(b.datei).suffix().toLower();
            if (endung.isEmpty()) endung = QStringLiteral("png");
            v.push_back({&b, QStringLiteral("image%1.%2").arg(v.size() + 1, 3, 10, QLatin1Char('0')).arg(endung)});
        }
    return v;
}

void blattHtml(QString& out, const Blatt& blatt, const std::vector<BildDatei>& dateien, const QString& ordner) {
    auto [zmax, smax] = blatt.benutzt();
    // Rows and columns that only have a size set belong to the table as well, since pictures may
    // be placed over them. The maps are ordered, so the last entry has the highest number.
    if (!blatt.gesetzteZeilenhoehen().empty()) zmax = std::max(zmax, blatt.gesetzteZeilenhoehen().rbegin()->first);
    if (!blatt.gesetzteSpaltenbreiten().empty())
        smax = std::max(smax, blatt.gesetzteSpaltenbreiten().rbegin()->first);

    std::map<std::pair<int, int>, const Verbund*> anfang;
    // Covered cells get no cell of their own in the page: the colspan and rowspan of the first
    // cell fill their place, and another cell there would push the rest of the row to the right.
    std::map<std::pair<int, int>, bool> verdeckt;
    for (const Verbund& m : blatt.verbunde()) {
        anfang[{m.zeile1, m.spalte1}] = &m;
        for (int z = m.zeile1; z <= m.zeile2; ++z)
            for (int s = m.spalte1; s <= m.spalte2; ++s)
                if (z != m.zeile1 || s != m.spalte1) verdeckt[{z, s}] = true;
    }
    std::map<std::pair<int, int>, const Link*> linkAn;
    for (const Link& l : blatt.links()) linkAn[{l.zeile, l.spalte}] = &l;

    double gesamtBreite = 0;
    for (int s = 1; s <= smax; ++s) gesamtBreite += blatt.spaltenbreitePunkte(s);

    // Makes this block the origin for the pictures, whose positions are counted from the upper
    // left corner of the table.
    out += QStringLiteral("<div style=\"position:relative\">\n");
    out += QStringLiteral("<table style=\"border-collapse:collapse;table-layout:fixed;width:%1\">\n")
               .arg(punkte(gesamtBreite));
    for (int s = 1; s <= smax; ++s)
        out += QStringLiteral("<col style=\"width:%1\"/>\n").arg(punkte(blatt.spaltenbreitePunkte(s)));
    const Format standard;
    for (int z = 1; z <= zmax; ++z) {
        out += QStringLiteral("<tr style=\"height:%1\">").arg(punkte(blatt.zeilenhoehe(z)));
        for (int s = 1; s <= smax; ++s) {
            if (verdeckt.count({z, s})) continue;
            const Zelle* zelle = blatt.zelle(z, s);
            const Format& f = zelle ? zelle->format : standard;
            int z2 = z, s2 = s;
            QString spann;
            if (const auto it = anfang.find({z, s}); it != anfang.end()) {
                z2 = it->second->zeile2;
                s2 = it->second->spalte2;
                if (s2 > s) spann += QStringLiteral(" colspan=\"%1\"").arg(s2 - s + 1);
                if (z2 > z) spann += QStringLiteral(" rowspan=\"%1\"").arg(z2 - z + 1);
            }
            // A merge takes its right border from the end of its first row and its lower border
            // from the end of its first column. Without a merge both are the cell itself.
            const Zelle* rechts = blatt.zelle(z, s2);
            const Zelle* unten = blatt.zelle(z2, s);
            const bool zahl = zelle && zelle->wert.typeId() == QMetaType::Double;
            QString inhalt;
            if (zelle && zelle->wert.isValid())
                inhalt = zahl ? zahlText(zelle->wert.toDouble()) : html(zelle->wert.toString());
            // The text was escaped before, so the break tags put in here remain tags; in the other
            // order they would be shown as text.
            inhalt.replace(QLatin1Char('\n'), QLatin1String("<br/>"));
            if (const auto l = linkAn.find({z, s}); l != linkAn.end())
                inhalt = QStringLiteral("<a href=\"%1\">%2</a>").arg(html(linkZiel(l->second->adresse)), inhalt);
            // The parts are filled in by one call, so a "%1" inside a cell's text is not taken for
            // a place to fill.
            out += QStringLiteral("<td%1 style=\"%2\">%3</td>")
                       .arg(spann, zellStil(f, rechts ? rechts->format : standard, unten ? unten->format : standard, zahl),
                            inhalt);
        }
        out += QStringLiteral("</tr>\n");
    }
    out += QStringLiteral("</table>\n");

    for (const BildDatei& d : dateien) {
        const Bild* b = d.bild;
        // The list covers the whole workbook, so pictures of other sheets are passed over. They
        // are compared by address, because names may repeat from sheet to sheet.
        if (std::none_of(blatt.bilder().begin(), blatt.bilder().end(), [&](const Bild& x) { return &x == b; })) continue;
        // The frame has the shown size and hides what lies outside. The whole picture is drawn at
        // this scale and pushed out by its cut: with an original width of 200, a left cut of 40
        // and a shown width of 80 the scale is 0.5, the picture is 100 wide and its left margin is
        // -20.
        const double sx = b->original.width() - b->schnittLinks - b->schnittRechts > 0
                              ? b->breite / (b->original.width() - b->schnittLinks - b->schnittRechts)
                              : 1;
        const double sy = b->original.height() - b->schnittOben - b->schnittUnten > 0
                              ? b->hoehe / (b->original.height() - b->schnittOben - b->schnittUnten)
                              : 1;
        QString rahmen = QStringLiteral("position:absolute;overflow:hidden;left:%1;top:%2;width:%3;height:%4")
                             .arg(punkte(b->links), punkte(b->oben), punkte(b->breite), punkte(b->hoehe));
        if (b->drehung != 0) rahmen += QStringLiteral(";transform:rotate(%1deg)").arg(b->drehung);
        const QString quelle = QString::fromLatin1(QUrl::toPercentEncoding(ordner)) + QLatin1Char('/') + d.name;
        out += QStringLiteral("<div style=\"%1\"><img src=\"%2\" alt=\"%3\" style=\"display:block;width:%4;height:%5;"
                              "margin-left:%6;margin-top:%7\"/></div>\n")
                   .arg(rahmen, html(quelle), html(b->name), punkte(b->original.width() * sx),
                        punkte(b->original.height() * sy), punkte(-b->schnittLinks * sx), punkte(-b->schnittOben * sy));
    }
    out += QStringLiteral("</div>\n");
}

}  // namespace

QString html_text(const Mappe& mappe, const QString& bilderOrdnerName) {
    // sheets() exists only for a workbook that may be changed; nothing is changed through this
    // reference.
    auto& m = const_cast<Mappe&>(mappe);
    const std::vector<BildDatei> dateien = bildDateien(mappe);
    QString out = QStringLiteral("<!DOCTYPE html>\n<html xmlns=\"http://www.w3.org/1999/xhtml\" lang=\"de\">\n<head>\n<meta charset=\"utf-8\"/>\n<title>%1</title>\n"
                                 "<style>body{margin:8px}td{padding:0 2px;overflow:hidden}</style>\n</head>\n<body>\n")
                      .arg(html(m.sheets(1).Name));
    for (int i = 1; i <= m.sheetsCount(); ++i) {
        // The heading with the sheet's name is written only if there is more than one sheet to
        // tell apart.
        if (m.sheetsCount() > 1) out += QStringLiteral("<h2>%1</h2>\n").arg(html(m.sheets(i).Name));
        blattHtml(out, m.sheets(i), dateien, bilderOrdnerName);
    }
    out += QStringLiteral("</body>\n</html>\n");
    return out;
}

// ---------------------------------------------------------------------------------------
// .xlsx

namespace {

// An index without a colour gives black. The callers ask only when the index is not 0, so an unset
// colour does not become black here.
lxw_color_t lxwFarbe(int index) { return index >= 1 && index <= 56 ? kPalette[index - 1] : 0x000000u; }

std::uint8_t lxwLinie(const Linie& l) {
    if (l.stil == 0) return LXW_BORDER_NONE;
    switch (l.staerke) {
    case 1: return LXW_BORDER_HAIR;
    case xlThick: return LXW_BORDER_THICK;
    case -4138: return LXW_BORDER_MEDIUM;
    default: return LXW_BORDER_THIN;
    }
}

// Makes one libxlsxwriter format for each different Format and hands out the same pointer for
// equal ones. The formats belong to the workbook, so the pointers end when it is closed.
class XlsxFormate {
public:
    explicit XlsxFormate(lxw_workbook* mappe) : mappe_(mappe) {}

    lxw_format* format(const Format& f) {
        // A cell without any formatting needs no entry in the file; nullptr means the default
        // format to libxlsxwriter.
        if (f == Format{}) return nullptr;
        for (const auto& [schon, lxw] : formate_)
            if (schon == f) return lxw;
        lxw_format* x = xlsx().workbook_add_format(mappe_);
        if (!f.schriftName.isEmpty()) xlsx().format_set_font_name(x, f.schriftName.toUtf8().constData());
        if (f.schriftGroesse > 0) xlsx().format_set_font_size(x, f.schriftGroesse);
        if (f.fett) xlsx().format_set_bold(x);
        if (f.schriftFarbe) xlsx().format_set_font_color(x, lxwFarbe(f.schriftFarbe));
        if (f.fuellFarbe) {
            xlsx().format_set_pattern(x, LXW_PATTERN_SOLID);
            xlsx().format_set_bg_color(x, lxwFarbe(f.fuellFarbe));
        }
        xlsx().format_set_left(x, lxwLinie(f.links));
        xlsx().format_set_top(x, lxwLinie(f.oben));
        xlsx().format_set_bottom(x, lxwLinie(f.unten));
        xlsx().format_set_right(x, lxwLinie(f.rechts));
        if (f.horizontal == xlRight) xlsx().format_set_align(x, LXW_ALIGN_RIGHT);
        if (f.horizontal == xlLeft) xlsx().format_set_align(x, LXW_ALIGN_LEFT);
        if (f.horizontal == xlCenter) xlsx().format_set_align(x, LXW_ALIGN_CENTER);
        if (f.vertikal == xlTop) xlsx().format_set_align(x, LXW_ALIGN_VERTICAL_TOP);
        if (f.vertikal == xlCenter) xlsx().format_set_align(x, LXW_ALIGN_VERTICAL_CENTER);
        if (f.umbruch) xlsx().format_set_text_wrap(x);
        // Angles outside -90 to 90 are left out, and such a text stays horizontal.
        if (f.orientierung >= -90 && f.orientierung <= 90 && f.orientierung != 0)
            xlsx().format_set_rotation(x, static_cast<int16_t>(f.orientierung));
        // The limit is applied before the conversion to eight bits; otherwise a level of 300 would
        // turn into 44.
        if (f.einzug > 0) xlsx().format_set_indent(x, static_cast<std::uint8_t>(std::min(f.einzug, 15)));
        if (f.verkleinern) xlsx().format_set_shrink(x);
        formate_.emplace_back(f, x);
        return x;
    }

private:
    lxw_workbook* mappe_;
    std::vector<std::pair<Format, lxw_format*>> formate_;
};

void xlsxBlatt(lxw_worksheet* ws, const Blatt& blatt, XlsxFormate& formate, std::vector<QByteArray>& puffer) {
    for (const auto& [z, h] : blatt.gesetzteZeilenhoehen()) xlsx().worksheet_set_row(ws, z - 1, h, nullptr);
    for (const auto& [s, w] : blatt.gesetzteSpaltenbreiten())
        xlsx().worksheet_set_column(ws, static_cast<lxw_col_t>(s - 1), static_cast<lxw_col_t>(s - 1), w, nullptr);

    std::map<std::pair<int, int>, bool> verbundAnfang;
    // The merges are written before the cells, because merging fills the first cell with an empty
    // text. The loop over the cells then puts the real value there.
    for (const Verbund& m : blatt.verbunde()) {
        const Zelle* z = blatt.zelle(m.zeile1, m.spalte1);
        xlsx().worksheet_merge_range(ws, m.zeile1 - 1, static_cast<lxw_col_t>(m.spalte1 - 1), m.zeile2 - 1,
                              static_cast<lxw_col_t>(m.spalte2 - 1), "", z ? formate.format(z->format) : nullptr);
        verbundAnfang[{m.zeile1, m.spalte1}] = true;
    }
    std::map<std::pair<int, int>, const Link*> linkAn;
    for (const Link& l : blatt.links()) linkAn[{l.zeile, l.spalte}] = &l;

    for (const auto& [pos, zelle] : blatt.zellen()) {
        const lxw_row_t r = static_cast<lxw_row_t>(pos.first - 1);
        const lxw_col_t c = static_cast<lxw_col_t>(pos.second - 1);
        lxw_format* f = formate.format(zelle.format);
        if (const auto l = linkAn.find(pos); l != linkAn.end()) {
            QString ziel = l->second->adresse;
            // libxlsxwriter expects this prefix for a link to a file on the disk; a bare path
            // would not be recognised as one.
            if (ziel.startsWith(QLatin1Char('/'))) ziel = QStringLiteral("external:") + ziel;
            const QByteArray url = ziel.toUtf8(), text = l->second->text.toUtf8();
            if (xlsx().worksheet_write_url_opt(ws, r, c, url.constData(), f, text.constData(), nullptr) == LXW_NO_ERROR)
                continue;  // an address the file format refuses is written as its text
        }
        if (zelle.wert.typeId() == QMetaType::Double) {
            xlsx().worksheet_write_number(ws, r, c, zelle.wert.toDouble(), f);
        } else if (zelle.wert.isValid()) {
            xlsx().worksheet_write_string(ws, r, c, zelle.wert.toString().toUtf8().constData(), f);
        } else if (!verbundAnfang.count(pos) && f) {
            // An empty cell is written only for its format. The start of a merge already received
            // its format with the merge.
            xlsx().worksheet_write_blank(ws, r, c, f);
        }
    }

    // Pictures at their cell with the offset in pixels; their scale from the shown size.
    // The format has no rotation or cropping for a plain picture: those show on the page.
    for (const Bild& b : blatt.bilder()) {
        QImage bild(b.datei);
        // A picture that can no longer be read is left out without an error, and one without a
        // size would lead to a division by zero in the scale below.
        if (bild.isNull() || b.original.isEmpty()) continue;
        // The picture is encoded as PNG whatever its file was, so each format Qt can read may be
        // used. The buffer has its own block so that it is closed before the bytes are passed on.
        QByteArray png;
        {
            QBuffer puf(&png);
            puf.open(QIODevice::WriteOnly);
            bild.save(&puf, "PNG");
        }
        // The bytes are kept in the caller's list and so outlive the closing of the workbook.
        puffer.push_back(png);
        // Looks for the last column that begins at or before the picture's left edge. With columns
        // 50 points wide and an edge at 120 this is column 3, which begins at 100; the remaining
        // 20 points become an offset of 27 pixels. The row is found in the same way.
        int spalte = 1;
        while (spalte < Blatt::kMaxSpalten && blatt.linksVon(spalte + 1) <= b.links) ++spalte;
        int zeile = 1;
        while (zeile < Blatt::kMaxZeilen && blatt.obenVon(zeile + 1) <= b.oben) ++zeile;
        lxw_image_options o{};
        o.x_offset = static_cast<int32_t>(std::lround((b.links - blatt.linksVon(spalte)) / kPunkteJePixel));
        o.y_offset = static_cast<int32_t>(std::lround((b.oben - blatt.obenVon(zeile)) / kPunkteJePixel));
        o.x_scale = b.breite / b.original.width();
        o.y_scale = b.hoehe / b.original.height();
        xlsx().worksheet_insert_image_buffer_opt(ws, static_cast<lxw_row_t>(zeile - 1), static_cast<lxw_col_t>(spalte - 1),
                                          reinterpret_cast<const unsigned char*>(puffer.back().constData()),
                                          static_cast<size_t>(puffer.back().size()), &o);
    }
}

}  // namespace

void xlsx_schreiben(const Mappe& mappe, const QString& datei) {
    // The workbook is put together in a temporary folder, then written as every file is.
    // Only a full disk is told from there: the other causes would name the target's folder.
    const auto tempFehler = [] { return schreibursache(errno) == Schreibursache::KeinPlatz ? errno : 0; };
    // The folder and the workbook in it are removed when the function ends, also when it ends with
    // an exception.
    QTemporaryDir tmp;
    if (!tmp.isValid()) throw schreibfehler(datei, tempFehler());
    const QByteArray pfad = QFile::encodeName(tmp.filePath(QStringLiteral("mappe.xlsx")));
    // Clears an earlier error number, which tempFehler() could otherwise take for the cause of a
    // failure here.
    errno = 0;
    lxw_workbook* wb = xlsx().workbook_new(pfad.constData());
    if (!wb) throw schreibfehler(datei, tempFehler());
    XlsxFormate formate(wb);
    std::vector<QByteArray> puffer;
    puffer.reserve(256);
    auto& m = const_cast<Mappe&>(mappe);
    QStringList namen;
    for (int i = 1; i <= m.sheetsCount(); ++i) {
        // The file format allows 31 characters and no []:*?/\ in a sheet's name, each once.
        QString name = m.sheets(i).Name;
        for (const QChar c : QStringLiteral("[]:*?/\\")) name.replace(c, QLatin1Char('_'));
        // Cutting can make two long names equal, so the check for repeated names comes afterwards
        // and ignores case. A name that is empty or already used is replaced by "Tabelle" and the
        // sheet's number; "Nord/Süd" simply becomes "Nord_Süd".
        name = name.left(31);
        if (name.isEmpty() || namen.contains(name, Qt::CaseInsensitive)) name = QStringLiteral("Tabelle%1").arg(i);
        namen << name;
        lxw_worksheet* ws = xlsx().workbook_add_worksheet(wb, name.toUtf8().constData());
        if (!ws) {
            // Closing also frees the workbook, so it is done before the exception leaves the
            // function.
            xlsx().workbook_close(wb);
            throw FileError::nichtGeschrieben(datei);
        }
        xlsxBlatt(ws, m.sheets(i), formate, puffer);
    }
    errno = 0;
    // The file is really written only here, so a full disk shows up at this call. The workbook is
    // freed by it, and the formats and sheets must not be used afterwards.
    if (xlsx().workbook_close(wb) != LXW_NO_ERROR) throw schreibfehler(datei, tempFehler());
    QFile f(tmp.filePath(QStringLiteral("mappe.xlsx")));
    if (!f.open(QIODevice::ReadOnly)) throw schreibfehler(datei, tempFehler());
    // The target is touched only now, when the whole workbook has been put together and read back.
    writeBytes(datei, f.readAll());
}

void Mappe::SaveAs(const QString& datei, int format) const {
    // Any format other than xlHtml is written as .xlsx, whatever the file name's ending.
    if (format != xlHtml) {
        xlsx_schreiben(*this, datei);
        return;
    }
    const QFileInfo info(datei);
    // Only the last ending is taken off: "Plan.html" gets the folder "Plan-Dateien" beside it, and
    // "a.b.html" gets "a.b-Dateien".
    const QString ordnerName = info.completeBaseName() + QStringLiteral("-Dateien");
    QDir ordner(info.absolutePath() + QLatin1Char('/') + ordnerName);
    const std::vector<BildDatei> dateien = bildDateien(*this);
    // The folder is made only when there are pictures. They are copied before the page is written,
    // so a picture that cannot be read ends the saving without a new page that refers to it.
    if (!dateien.empty()) {
        if (!ordner_anlegen_gemeldet(ordner.path())) throw schreibfehler(ordner.path(), errno);
        for (const BildDatei& d : dateien) {
            QFile quelle(d.bild->datei);
            if (!quelle.open(QIODevice::ReadOnly)) throw FileError::nichtLesbar(d.bild->datei);
            writeBytes(ordner.filePath(d.name), quelle.readAll());
        }
    }
    writeBytes(datei, html_text(*this, ordnerName).toUtf8());
}

// ---------------------------------------------------------------------------------------
// The application

Mappe& Anwendung::workbooksAdd() {
    mappen_.push_back(std::make_unique<Mappe>(SheetsInNewWorkbook));
    // The newest workbook is the active one, and closing it makes the one opened before it active
    // again.
    return *mappen_.back();
}

Mappe& Anwendung::ActiveWorkbook() {
    // Without an open workbook there is nothing to refer to, so this throws, while closing in the
    // same state does nothing.
    if (mappen_.empty()) throw std::logic_error("Keine Arbeitsmappe geöffnet.");
    return *mappen_.back();
}

void Anwendung::ActiveWorkbookClose() {
    // Closing discards the workbook without saving it. References to it and to its sheets and
    // ranges end here.
    if (!mappen_.empty()) mappen_.pop_back();
}

}  // namespace pwk::excel
