/*
 * Builds the web site page by page: each page is a fresh one-sheet workbook that three zone
 * functions fill in turn, and it is saved as HTML and closed before the next begins. Seitentabelle
 * decides which sub-pages, links and pictures exist. The zones must run in order, because the
 * first prepares the sheet and the second leaves its last colours in Seitenlauf for the third.
 * They address rows with row 1 still present; seite_aufbauen deletes it afterwards, so everything
 * ends one row higher.
 */
#include "export/internetseite.h"

#include <QDir>
#include <QFileInfo>

namespace pwk {

using excel::Anwendung;
using excel::Bereich;
using excel::Blatt;
namespace kante = excel::kante;

// Copies the rows into arrays counted from 1, so p serves directly as the page number and entry 0
// stays empty. bilder[n - 2] belongs to sub-page n: for "Ligaverwaltung", p = 4, bilder[3] lands
// in unterseite_bild[4][5]. Every sub-page of a page with seite_bild 1 has its own picture, which
// the picture count in seite_aufbauen relies on.
Seitentabelle Seitentabelle::aufbauen() {
    Seitentabelle t;
    struct Zeile {
        const char* name;
        int unterseiten;
        std::array<int, 4> bilder;  // sub-pages 2 to 5
        int seite_bild;
    };
    static constexpr Zeile zeilen[eintraege] = {
        {"PWK_Hauptseite", 4, {1, 1, 1, 0}, 1},
        {"Handzettel", 1, {0, 0, 0, 0}, 0},
        {"Statistiken", 1, {0, 0, 0, 0}, 1},
        {"Ligaverwaltung", 5, {1, 1, 1, 1}, 1},
        {"Trainingsverwaltung", 4, {1, 1, 1, 0}, 1},
        {"Internetdatenmanagement", 1, {0, 0, 0, 0}, 0},
        {"Spielerdaten", 5, {1, 1, 1, 1}, 1},
        {"Internet-Uebungen", 1, {0, 0, 0, 0}, 0},
        {"Dokumentation", 1, {0, 0, 0, 0}, 0},
        {"Kontakt", 1, {0, 0, 0, 0}, 0},
        {"Kaufen", 1, {0, 0, 0, 0}, 0},
    };
    for (int p = 1; p <= eintraege; ++p) {
        const Zeile& z = zeilen[p - 1];
        t.seitenliste[p] = QString::fromUtf8(z.name);
        t.unterseiten[p] = z.unterseiten;
        for (int n = 2; n <= 5; ++n) t.unterseite_bild[p][n] = z.bilder[n - 2];
        t.seite_bild[p] = z.seite_bild;
    }
    t.ueberschriften[1] = {QStringLiteral("Allgemein"), QStringLiteral("Einführung"), QStringLiteral("Kontakt")};
    t.texte[1] = {
        QStringLiteral("Diese Seite stellt ein Computerprogramm vor, das Trainern von Fußballmannschaften hilft, "
                       "ihre Mannschaft bis ins Einzelne zu analysieren. Neben der Verwaltung von Spielplänen, "
                       "Ergebnissen und Tabellen bietet es Funktionen für die Planung von Trainingseinheiten, "
                       "die Auswertung der Trainingsbeteiligung und die Übersicht über Noten und Einsätze "
                       "aller Spieler einer Saison."),
        QStringLiteral("Die Trainingsvorbereitung kann durch eigene Übungen ergänzt werden, die in "
                       "Trainingseinheiten gespeichert und jederzeit wieder aufgerufen werden können. Geplant "
                       "sind Aktualisierungen von Übungen und Trainingseinheiten über das Internet. Sie hängen "
                       "von den Beiträgen der Anwender ab und erscheinen in unregelmäßigen Abständen auf dieser "
                       "Internetseite. Jeder Anwender ist eingeladen, eigene Übungen für alle beizusteuern."),
        QStringLiteral("Hinweise, Kritik bzw. Anregungen sind sehr erwünscht. Schicken Sie uns Ihre Meinung an "
                       "die unten genannte Elektropostadresse."),
    };
    return t;
}

// Page file and sheet names take this suffix: n = 3 gives "PWK_Hauptseite_ 3.htm", while
// bildzusatz names the picture "PWK_Hauptseite_3.jpg" without the blank. The two cannot be
// exchanged.
QString seitenzusatz(int n) { return n <= 1 ? QString() : QStringLiteral("_ %1").arg(n); }

QString bildzusatz(const Seitentabelle& t, int p, int n) {
    if (n >= 2 && n <= 5 && t.unterseite_bild[static_cast<std::size_t>(p)][static_cast<std::size_t>(n)] > 0)
        return QStringLiteral("_%1").arg(n);
    return {};
}

QString Seitenvorgaben::siteOrdner() const { return QDir(arbeitsordner).filePath(QStringLiteral("website_auftritt")); }

namespace {

const QString kTahoma = QStringLiteral("Tahoma");
const QString kFett = QStringLiteral("Fett");

std::size_t ix(int i) { return static_cast<std::size_t>(i); }

// Line style continuous, then the weight, on each edge named, in the order given.
void kanten(Bereich b, std::initializer_list<int> welche, int staerke = excel::xlThin) {
    for (int k : welche) {
        b.bordersLineStyle(k, excel::xlContinuous);
        b.bordersWeight(k, staerke);
    }
}

void alle_kanten(Bereich b) { kanten(b, {kante::links, kante::oben, kante::unten, kante::rechts}); }

// Fill N: pattern and pattern colour get no value, the colour index fills.
void fuellen(Bereich b, int farbe) {
    b.InteriorPattern(QVariant());
    b.InteriorPatternColorIndex(QVariant());
    b.InteriorColorIndex(farbe);
}

// Merging keeps only the value of the top left cell in Excel, so heading and text of a block have
// to stand in column B, the left end of B:D.
void ausrichten(Bereich b, int horizontal, int vertikal) {
    b.HorizontalAlignment(horizontal);
    b.VerticalAlignment(vertikal);
    b.WrapText(true);
    b.Orientation(0);
    b.AddIndent(false);
    b.IndentLevel(0);
    b.ShrinkToFit(false);
    b.ReadingOrder(excel::xlContext);
    b.MergeCells(true);
}

QString seitendatei(const Seitentabelle& t, int p, int n) { return t.seitenliste[ix(p)] + seitenzusatz(n) + ".htm"; }

QString screenshot(const Seitentabelle& t, const Seitenvorgaben& v, int p, int n) {
    return QDir(v.siteOrdner()).filePath(t.seitenliste[ix(p)] + bildzusatz(t, p, n) + ".jpg");
}

// Sub-page 1 uses the picture without a suffix. For a later sub-page an empty suffix would name
// that same file, so it counts as having no picture.
bool zeigt_screenshot(const Seitentabelle& t, int p, int s) {
    return t.seite_bild[ix(p)] > 0 && (s == 1 || !bildzusatz(t, p, s).isEmpty());
}

// A bold Tahoma 8 cell in the colours given with its four edges: the block headings, the
// exercise link and every navigation and picture-link cell.
void fettzelle(Bereich b, int schrift, int fuellung, int randstaerke) {
    b.Select();
    b.FontName(kTahoma);
    b.FontSize(8);
    b.fontstyle(kFett);
    b.FontColorIndex(schrift);
    fuellen(b, fuellung);
    for (int k : {kante::links, kante::oben, kante::unten, kante::rechts}) b.bordersLineStyle(k, excel::xlContinuous);
    for (int k : {kante::links, kante::oben, kante::unten, kante::rechts}) b.bordersWeight(k, randstaerke);
}

void linkzelle(Bereich b, const Seitenlauf& lauf, int randstaerke) {
    fettzelle(b, lauf.schriftfarbe, lauf.zellfarbe, randstaerke);
}

void markieren(Seitenlauf& lauf, bool aktuell) {
    // Sets only the colour pair that the next linkzelle reads. The pair of the last call stays in
    // lauf and later colours the side column labels.
    lauf.zellfarbe = aktuell ? 8 : 5;
    lauf.schriftfarbe = aktuell ? 1 : 2;
}

// The two cell formats of the side column: a label in the run's colours, a link white on black.
void seitenformat(Bereich b, int schrift, int fuellung) {
    b.Select();
    b.FontName(kTahoma);
    b.FontSize(8);
    b.fontstyle(QString());
    b.FontColorIndex(schrift);
    fuellen(b, fuellung);
}

}  // namespace

void zone_rahmen_und_texte(Anwendung& app, int p, int s, const Seitentabelle& t, const Seitenvorgaben& v) {
    excel::Mappe& mappe = app.ActiveWorkbook();
    // Counts down because deleting a sheet renumbers those behind it; sheet 1 stays and becomes
    // the page.
    for (int i = mappe.sheetsCount(); i >= 2; --i) mappe.sheetsDelete(i);
    Blatt& blatt = mappe.sheets(1);
    blatt.Name = t.seitenliste[ix(p)] + seitenzusatz(s);

    Bereich seite = app.sheets(1).Range(QStringLiteral("A1:I23"));
    alle_kanten(seite);
    fuellen(seite, 35);

    blatt.Rows(2).RowHeight(35);
    blatt.Rows(3).RowHeight(20);
    blatt.Columns(QStringLiteral("A:A")).columnwidth(25);
    blatt.Columns(QStringLiteral("B:B")).columnwidth(30);
    blatt.Columns(QStringLiteral("C:C")).columnwidth(12);
    for (int z = 4; z <= 25; ++z) blatt.Rows(z).RowHeight(15);

    // Excel inserts a picture at the selected cell, hence the selection of E2. The logo is the
    // first picture on the sheet and is found as "Picture 1"; the names of the screenshot and the
    // ball depend on this order of insertion too.
    blatt.cells(2, 5).Select();
    blatt.PicturesInsert(QDir(v.siteOrdner()).filePath(QStringLiteral("logo.jpg")));
    excel::Grafik logo = blatt.shapes(QStringLiteral("Picture 1"));
    // The 0 scales from the current size, not the original one, so the calls build on each other:
    // the two height factors together give 0.54 x 0.91, about 0.49.
    logo.ScaleHeight(0.54, 0, excel::msoScaleFromTopLeft);
    logo.ScaleWidth(0.97, 0, excel::msoScaleFromTopLeft);
    logo.ScaleHeight(0.91, 0, excel::msoScaleFromBottomRight);
    blatt.cells(1, 1).Select();

    const auto& kopf = t.ueberschriften[ix(p)];
    const auto& text = t.texte[ix(p)];
    for (int k = 0; k < 3; ++k) {
        // The blocks start at rows 5, 12 and 19: one heading row, five text rows and one row
        // between. Pages without texts still get the three heading bars, only without a value.
        Bereich b = blatt.cells(5 + 7 * k, 2);
        fettzelle(b, 2, 5, excel::xlThin);
        if (!kopf[ix(k)].isEmpty()) b.Value(kopf[ix(k)]);
    }
    for (int k = 0; k < 3; ++k) {
        const int z = 5 + 7 * k;
        ausrichten(app.sheets(1).Range(QStringLiteral("B%1:D%1").arg(z)), excel::xlRight, excel::xlBottom);
        ausrichten(app.sheets(1).Range(QStringLiteral("B%1:D%2").arg(z + 1).arg(z + 5)), excel::xlGeneral, excel::xlTop);
        Bereich zelle = blatt.cells(z + 1, 2);
        if (!text[ix(k)].isEmpty()) zelle.Value(text[ix(k)]);
        zelle.FontName(kTahoma);
        zelle.FontSize(8);
        if (k == 0) {
            kanten(app.sheets(1).Range(QStringLiteral("B5:D5")), {kante::links, kante::oben, kante::rechts});
            kanten(app.sheets(1).Range(QStringLiteral("B6:D10")), {kante::links, kante::unten, kante::rechts});
        }
    }

    // Page 5, "Trainingsverwaltung", has an additional exercise link in B4. The cell is formatted
    // after the link is added, because Excel gives a link cell its own style; the navigation cells
    // keep the same order.
    if (p == 5) {
        Bereich b4 = blatt.cells(4, 2);
        blatt.HyperlinksAdd(b4, QDir(v.arbeitsordner).filePath(QStringLiteral("website_uebungen/aufwaermen.htm")),
                            QStringLiteral("[zu den Übungen]"));
        fettzelle(b4, 1, 6, excel::xlThin);
    }
}

void zone_kopf_und_navigation(Anwendung& app, int p, int s, const Seitentabelle& t, const Seitenvorgaben& v,
                              Seitenlauf& lauf) {
    Blatt& blatt = app.sheets(1);
    for (int sp = 2; sp <= 9; ++sp) {
        Bereich b = blatt.cells(2, sp);
        b.Select();
        b.FontName(kTahoma);
        b.fontstyle(kFett);
        b.FontSize(16);
        b.FontColorIndex(1);
        fuellen(b, 4);
        b.bordersWeight(kante::oben, excel::xlThin);
        b.bordersLineStyle(kante::oben, excel::xlContinuous);
    }
    blatt.cells(2, 2).Value(QStringLiteral("PWK - Pitchwerk"));
    for (int sp = 2; sp <= 9; ++sp) {
        Bereich b = blatt.cells(3, sp);
        b.Select();
        b.FontName(kTahoma);
        b.FontSize(8);
        b.fontstyle(kFett);
        b.FontColorIndex(2);
        fuellen(b, 11);
    }
    blatt.cells(3, 2).Value(QStringLiteral("[Stand :") + v.datum + QStringLiteral("] - Kategorie: ") +
                            t.seitenliste[ix(p)]);

    // Pages 1 to 10 go into A4 to A13; the eleventh entry is left out. The current page is found
    // by its name, so the names in the table must differ, and it stays marked on all its
    // sub-pages.
    for (int k = 1; k <= Seitentabelle::seitenanzahl; ++k) {
        Bereich b = blatt.cells(k + 3, 1);
        blatt.HyperlinksAdd(b, t.seitenliste[ix(k)] + ".htm", t.seitenliste[ix(k)]);
        const bool aktuell = t.seitenliste[ix(k)] == t.seitenliste[ix(p)];
        markieren(lauf, aktuell);
        linkzelle(b, lauf, aktuell ? excel::xlThick : excel::xlThin);
        b.Value(t.seitenliste[ix(k)]);
    }

    // Sub-page n goes into column n + 4, so sub-page 5 lands in column 9, I, the last one of the
    // page frame; a sixth would fall outside it.
    Bereich e5 = blatt.cells(5, 5);
    blatt.HyperlinksAdd(e5, t.seitenliste[ix(p)] + ".htm", QStringLiteral("[Bild 1]"));
    markieren(lauf, s == 1);
    linkzelle(e5, lauf, excel::xlThin);
    // After the loop lauf holds the colours of the last link, which the side column labels take
    // over. On page 1 with four sub-pages that is 8 and 1 for s = 4, but 5 and 2 for s = 1 to 3.
    for (int n = 2; n <= t.unterseiten[ix(p)]; ++n) {
        Bereich b = blatt.cells(5, n + 4);
        blatt.HyperlinksAdd(b, seitendatei(t, p, n), QStringLiteral("[Bild %1]").arg(n));
        markieren(lauf, n == s);
        linkzelle(b, lauf, excel::xlThin);
    }

    Bereich band = app.sheets(1).Range(QStringLiteral("E4:I4"));
    alle_kanten(band);
    band.fontstyle(kFett);
    band.FontColorIndex(2);
    fuellen(band, 5);
    blatt.cells(4, 5).Value(QStringLiteral("Screenshots:"));
}

void zone_seitenspalte_und_bild(Anwendung& app, int p, int s, const Seitentabelle& t, const Seitenvorgaben& v,
                                Seitenlauf& lauf) {
    Blatt& blatt = app.ActiveWorkbook().sheets(1);
    const QString ordner = v.arbeitsordner;
    auto label = [&](int zeile, const QString& text) {
        seitenformat(blatt.cells(zeile, 1), lauf.schriftfarbe, lauf.zellfarbe);
        blatt.cells(zeile, 1).Value(text);
    };
    auto link = [&](int zeile) { seitenformat(blatt.cells(zeile, 1), 2, 1); };

    label(17, QStringLiteral("Anleitung:"));
    blatt.HyperlinksAdd(blatt.cells(18, 1), QDir(ordner).filePath(QStringLiteral("website_auftritt/anleitung_pwk.pdf")),
                        QStringLiteral("[Anleitung-PDF-2MB]"));
    link(18);
    blatt.cells(1, 1).Select();
    label(20, QStringLiteral("Übungen:"));
    blatt.HyperlinksAdd(blatt.cells(21, 1), QDir(ordner).filePath(QStringLiteral("website_uebungen/aufwaermen.htm")),
                        QStringLiteral("[Übungen]"));
    link(21);
    blatt.cells(1, 1).Select();
    alle_kanten(app.sheets(1).Range(QStringLiteral("A21:A21")));
    label(23, QStringLiteral("Kontakt:"));
    link(24);
    blatt.cells(24, 1).Value(v.kontakt);
    blatt.cells(1, 1).Select();
    alle_kanten(app.sheets(1).Range(QStringLiteral("A23:A23")));

    // Outlines: side column, text blocks 2 and 3 (heading and text one box), content area
    // without its top edge, picture area.
    constexpr int L = kante::links, O = kante::oben, U = kante::unten, R = kante::rechts;
    struct Umriss {
        const char* bereich;
        std::array<int, 4> kanten;  // 0: none
    };
    // A 0 only fills the array up to four and is skipped in the loop. The rows of blocks 2 and 3
    // must change together with the 5 + 7 * k in zone_rahmen_und_texte.
    static constexpr Umriss umrisse[] = {
        {"A2:A24", {L, O, U, R}}, {"B12:D12", {L, O, R, 0}}, {"B13:D17", {L, U, R, 0}}, {"B19:D19", {L, O, R, 0}},
        {"B20:D24", {L, U, R, 0}}, {"B2:I24", {L, U, R, 0}},  {"E6:I24", {L, O, U, R}},
    };
    for (const Umriss& u : umrisse) {
        Bereich b = app.sheets(1).Range(QString::fromUtf8(u.bereich));
        for (int k : u.kanten)
            if (k != 0) kanten(b, {k});
    }

    fuellen(app.sheets(1).Range(QStringLiteral("E6:I24")), 4);

    // Tells seite_aufbauen whether a screenshot precedes the ball. A page with seite_bild 0, such
    // as "Handzettel", returns on the next line and so gets neither a screenshot nor the footer in
    // row 25.
    lauf.bild_gesetzt = 0;
    if (t.seite_bild[ix(p)] <= 0) return;
    lauf.bild_gesetzt = 1;
    if (!zeigt_screenshot(t, p, s)) return;
    Blatt& aktiv = app.activesheet();
    aktiv.cells(6, 6).Select();
    aktiv.PicturesInsert(screenshot(t, v, p, s));
    excel::Grafik bild = aktiv.shapes(QStringLiteral("Picture 2"));
    bild.Select();
    // Switched off before the size is set; otherwise the width of 290 would change the height of
    // 340 again. The crop follows the size, so 340 still includes the lower strip that CropBottom
    // removes.
    bild.LockAspectRatio(false);  // given no value: off
    bild.Height(340.0);
    bild.Width(290);
    bild.IncrementLeft(-55.5);
    bild.IncrementTop(3);
    bild.Rotation(0);
    bild.CropLeft(0.0);
    bild.CropRight(0.0);
    bild.CropTop(0.0);
    bild.CropBottom(108.0);

    Bereich fuss = app.sheets(1).Range(QStringLiteral("A25:I25"));
    alle_kanten(fuss);
    fuss.fontstyle(QString());
    fuss.FontSize(8);
    fuss.FontColorIndex(1);
    fuellen(fuss, 2);
    blatt.cells(25, 1).Value(v.rechtezeile);
}

// The zones reach the sheet through the application's active workbook, so no other one may become
// active in between. lauf starts anew for each page, so no colour or picture flag carries over.
Seitenlauf seite_aufbauen(Anwendung& app, int p, int s, const Seitentabelle& t, const Seitenvorgaben& v) {
    Seitenlauf lauf;
    excel::Mappe& mappe = app.workbooksAdd();
    zone_rahmen_und_texte(app, p, s, t, v);
    zone_kopf_und_navigation(app, p, s, t, v, lauf);
    zone_seitenspalte_und_bild(app, p, s, t, v, lauf);
    Blatt& blatt = mappe.sheets(1);
    // Deleted only now, since the zones count their rows with it: the header moves from row 2 to
    // row 1, the footer from 25 to 24.
    blatt.Rows(QStringLiteral("1:1")).Delete();
    blatt.Range(QStringLiteral("A1")).Select();
    blatt.PicturesInsert(v.ballbild);
    // After the logo and a screenshot the ball is the third picture, without a screenshot the
    // second. Another picture inserted by a zone would shift this name.
    excel::Grafik ball = blatt.shapes(lauf.bild_gesetzt == 1 ? QStringLiteral("Picture 3") : QStringLiteral("Picture 2"));
    ball.ScaleWidth(0.41, 0, excel::msoScaleFromTopLeft);
    ball.ScaleHeight(0.41, 0, excel::msoScaleFromTopLeft);
    ball.ScaleWidth(2.36, 0, excel::msoScaleFromTopLeft);
    blatt.Range(QStringLiteral("A1")).Select();
    return lauf;
}

// Takes the file name from seitendatei, as the sub-page links do, so page 4, sub-page 3 is saved
// as "Ligaverwaltung_ 3.htm", where its link points.
Seitenlauf seite_erstellen(Anwendung& app, int p, int s, const Seitentabelle& t, const Seitenvorgaben& v) {
    const Seitenlauf lauf = seite_aufbauen(app, p, s, t, v);
    app.ActiveWorkbook().SaveAs(QDir(v.siteOrdner()).filePath(seitendatei(t, p, s)), excel::xlHtml);
    app.ActiveWorkbookClose();
    return lauf;
}

// With the fixed table this gives 21 paths: the logo, 19 screenshots and the ball. The ball path
// is passed on unchanged, because internetseite_erstellen recognises it by comparing it with
// v.ballbild.
QStringList benoetigte_bilder(const Seitentabelle& t, const Seitenvorgaben& v) {
    QStringList dateien{QDir(v.siteOrdner()).filePath(QStringLiteral("logo.jpg"))};
    for (int p = 1; p <= Seitentabelle::seitenanzahl; ++p)
        for (int s = 1; s <= t.unterseiten[ix(p)]; ++s)
            if (zeigt_screenshot(t, p, s)) dateien << screenshot(t, v, p, s);
    dateien << v.ballbild;
    return dateien;
}

// The sub-page counts 4, 1, 1, 5, 4, 1, 5, 1, 1 and 1 add up to the 24 pages. An exception ends
// the run at that page; those already saved stay in the folder.
void seiten_schreiben(Anwendung& app, const Seitentabelle& t, const Seitenvorgaben& v) {
    for (int p = 1; p <= Seitentabelle::seitenanzahl; ++p)
        for (int s = 1; s <= t.unterseiten[ix(p)]; ++s) seite_erstellen(app, p, s, t, v);
}

}  // namespace pwk
