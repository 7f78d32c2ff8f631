// The workbook model: sheets, addresses, outlines, merges, row deletion, pictures, and the
// two files it writes (.xlsx read back with Python's zip reader, and the HTML page).
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QImage>
#include <QProcess>
#include <QTemporaryDir>

#include "core/dateien/record.h"
#include "core/tests/schreibfehler/faelle.h"
#include "core/tests/schreibfehler/schreibfehler.h"
#include "platform/arbeitsmappe.h"
#include "platform/standardprogramm.h"
#include "platform/tests/qt_app.h"

namespace pwk::excel {
namespace {

// Writes a plain red picture whose file type follows from the extension in name. A failed save is
// reported here, before a test stumbles over the missing file.
QString bildDatei(const QTemporaryDir& dir, const QString& name, int breite, int hoehe) {
    QImage bild(breite, hoehe, QImage::Format_RGB32);
    bild.fill(Qt::red);
    const QString pfad = dir.filePath(name);
    EXPECT_TRUE(bild.save(pfad));
    return pfad;
}

// A member of a zip file as text, through Python's zip reader.
QString zipEintrag(const QString& zip, const QString& eintrag) {
    // Reading with another program's zip reader checks the file independently of the code that
    // wrote it. If Python or the member is missing, the result is an empty text and the callers'
    // contains() checks fail.
    QProcess p;
    p.start(QStringLiteral("python3"), {QStringLiteral("-c"),
                                         QStringLiteral("import sys,zipfile;sys.stdout.buffer.write("
                                                        "zipfile.ZipFile(sys.argv[1]).read(sys.argv[2]))"),
                                         zip, eintrag});
    p.waitForFinished(30000);
    return QString::fromUtf8(p.readAllStandardOutput());
}

QStringList zipNamen(const QString& zip) {
    QProcess p;
    p.start(QStringLiteral("python3"),
            {QStringLiteral("-c"),
             QStringLiteral("import sys,zipfile;print('\\n'.join(zipfile.ZipFile(sys.argv[1]).namelist()))"), zip});
    p.waitForFinished(30000);
    // Skipping empty parts drops the piece after the last line break, so a run without output
    // gives an empty list and not a list with one empty name.
    return QString::fromUtf8(p.readAllStandardOutput()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
}

TEST(Arbeitsmappe, NewWorkbooksAndTheirSheets) {
    for (const int anzahl : {1, 3, 16}) {
        Anwendung app;
        app.SheetsInNewWorkbook = anzahl;
        Mappe& m = app.workbooksAdd();
        EXPECT_EQ(&app.ActiveWorkbook(), &m);
        EXPECT_EQ(m.sheetsCount(), anzahl);
        // Deletes from the back, so the numbers of the sheets still to go do not shift. One sheet
        // is left for each starting count (with 1 the loop does not run), and six more make 7.
        for (int i = m.sheetsCount(); i >= 2; --i) m.sheetsDelete(i);
        for (int i = 0; i < 6; ++i) m.sheetsAdd();
        EXPECT_EQ(m.sheetsCount(), 7) << anzahl;
        m.sheets(1).Name = QStringLiteral("Tabelle Gesamt ");
        // Asked through the application, the sheet is that of the active workbook; the blank at
        // the end of the name must survive.
        EXPECT_EQ(app.sheets(1).Name, QStringLiteral("Tabelle Gesamt "));
    }
    Anwendung app;
    app.SheetsInNewWorkbook = 1;
    Mappe& m = app.workbooksAdd();
    EXPECT_THROW(m.sheetsDelete(1), std::invalid_argument);  // the last sheet stays
    EXPECT_THROW(m.sheets(2), std::out_of_range);
    app.ActiveWorkbookClose();
    // The only workbook has been closed, so there is no active one to return.
    EXPECT_THROW(app.ActiveWorkbook(), std::logic_error);
}

TEST(Arbeitsmappe, AddressesOfRangesRowsAndColumns) {
    Blatt b(QStringLiteral("x"));
    struct Fall {
        const char* adresse;
        int z1, s1, z2, s2;
    };
    // Expected are first row, first column, last row and last column, counted from 1. Lower case
    // is accepted, swapped corners are put in order (I23:A1 equals A1:I23), a whole row or column
    // runs to the sheet's limit, and column letters count in base 26: AA is 1 * 26 + 1 = 27.
    const Fall faelle[] = {
        {"A1", 1, 1, 1, 1},     {"A1:I23", 1, 1, 23, 9},           {"b12", 12, 2, 12, 2},
        {"I23:A1", 1, 1, 23, 9}, {"2:2", 2, 1, 2, Blatt::kMaxSpalten}, {"A:A", 1, 1, Blatt::kMaxZeilen, 1},
        {"AA3", 3, 27, 3, 27},
    };
    for (const Fall& f : faelle) {
        const Bereich r = b.Range(QString::fromLatin1(f.adresse));
        EXPECT_EQ((std::array{r.zeile1(), r.spalte1(), r.zeile2(), r.spalte2()}), (std::array{f.z1, f.s1, f.z2, f.s2}))
            << f.adresse;
    }
    // Refused are an empty address, row 0, digits before letters, a third corner, a sign, a column
    // of four letters and a range of rows 0.
    for (const char* falsch : {"", "A0", "1A", "A1:B2:C3", "A+1", "ZZZZ1", "0:0"})
        EXPECT_THROW(b.Range(QString::fromLatin1(falsch)), std::invalid_argument) << falsch;
    // The address itself is valid, and a column width can be set on it; a format kept cell by cell
    // is refused for a whole column.
    EXPECT_THROW(b.Columns(QStringLiteral("A:A")).FontSize(8), std::invalid_argument);  // a million cells
}

TEST(Arbeitsmappe, EdgesOfARangeAreItsOutline) {
    Blatt b(QStringLiteral("x"));
    Bereich r = b.Range(QStringLiteral("A1:C3"));
    for (const int k : {kante::links, kante::oben, kante::unten, kante::rechts}) {
        r.bordersLineStyle(k, xlContinuous);
        r.bordersWeight(k, xlThin);
    }
    // zelle() gives a null pointer for a cell that was never touched; such a cell compares as one
    // with the default format.
    const auto f = [&](int z, int s) { return b.zelle(z, s) ? b.zelle(z, s)->format : Format{}; };
    // A1 is the top left corner and gets the left and top lines only. C3 below is its counterpart
    // with right and bottom.
    EXPECT_EQ(f(1, 1).links.stil, 1);
    EXPECT_EQ(f(1, 1).oben.stil, 1);
    EXPECT_EQ(f(1, 1).rechts.stil, 0);
    EXPECT_EQ(f(2, 2), Format{});  // inside: nothing
    EXPECT_EQ(f(3, 3).rechts.stil, 1);
    EXPECT_EQ(f(3, 3).unten.stil, 1);
    // C2 lies on the right edge, so its left side, which is inside the range, stays free.
    EXPECT_EQ(f(2, 3).links.stil, 0);
    // An index that is not one of the outline's edges is refused, not ignored.
    EXPECT_THROW(r.bordersLineStyle(11, 1), std::invalid_argument);
}

TEST(Arbeitsmappe, DeletingRowOneMovesEverythingUp) {
    QTemporaryDir dir;
    Blatt b(QStringLiteral("x"));
    // Two different heights show later whether row 2's height moved up or row 1's stayed behind.
    b.Rows(1).RowHeight(10);
    b.Rows(2).RowHeight(35);
    b.cells(1, 1).Value(QStringLiteral("weg"));
    b.cells(5, 2).Value(QStringLiteral("Allgemein"));
    b.Range(QStringLiteral("B6:D10")).MergeCells(true);
    b.Range(QStringLiteral("A1:B1")).MergeCells(true);
    b.HyperlinksAdd(b.cells(4, 2), QStringLiteral("/pwk/website_uebungen/aufwaermen.htm"),
                    QStringLiteral("[zu den Übungen]"));
    // The picture is inserted at the active cell. In row 3 its top is the sum of the two rows
    // above, 10 + 35 = 45 points.
    b.cells(3, 5).Select();
    Bild& bild = b.PicturesInsert(bildDatei(dir, QStringLiteral("logo.png"), 100, 40));
    EXPECT_DOUBLE_EQ(bild.oben, 10 + 35);

    b.Rows(QStringLiteral("1:1")).Delete();
    EXPECT_EQ(b.zelle(1, 1), nullptr);
    ASSERT_NE(b.zelle(4, 2), nullptr);
    // Written to row 5, found in row 4.
    EXPECT_EQ(b.zelle(4, 2)->wert.toString(), QStringLiteral("Allgemein"));
    ASSERT_EQ(b.verbunde().size(), 1u);  // the one in row 1 is gone
    // B6:D10 has become B5:D9, keeping its five rows.
    EXPECT_EQ(b.verbunde()[0].zeile1, 5);
    EXPECT_EQ(b.verbunde()[0].zeile2, 9);
    ASSERT_EQ(b.links().size(), 1u);
    EXPECT_EQ(b.links()[0].zeile, 3);
    EXPECT_EQ(b.zeilenhoehe(1), 35);
    // The picture moves up by the height of the deleted row: 45 - 10 = 35.
    EXPECT_DOUBLE_EQ(b.bilder()[0].oben, 35);
    EXPECT_EQ(b.aktiveZelle(), (std::pair{2, 5}));
    // Whole rows can be deleted, a block of cells cannot.
    EXPECT_THROW(b.Range(QStringLiteral("A1:B2")).Delete(), std::invalid_argument);
}

TEST(Arbeitsmappe, PicturesAreNamedInOrderAndScaledFromEitherCorner) {
    QTemporaryDir dir;
    Blatt b(QStringLiteral("x"));
    b.Columns(QStringLiteral("A:A")).columnwidth(25);
    b.cells(2, 5).Select();
    const Bild& logo = b.PicturesInsert(bildDatei(dir, QStringLiteral("logo.png"), 200, 100));
    // Copied as numbers, because the scaling below changes the picture itself.
    const double links = logo.links, oben = logo.oben, w = logo.breite, h = logo.hoehe;
    // Column A is 25 characters of 7 pixels plus 5, so 180 pixels or 135 points at 0.75 points per
    // pixel. B to D have the default 64 pixels, 48 points each, which puts the left edge of column
    // E at 135 + 144 = 279.
    EXPECT_DOUBLE_EQ(links, (25 * 7 + 5) * 0.75 + 3 * 64 * 0.75);
    EXPECT_DOUBLE_EQ(oben, 15);
    EXPECT_DOUBLE_EQ(w, 150);
    b.cells(1, 1).Select();
    b.PicturesInsert(bildDatei(dir, QStringLiteral("ball.png"), 20, 20));
    // The number follows the order of insertion, not the place: this picture sits in A1, before
    // the first one.
    EXPECT_EQ(b.bilder()[1].name, QStringLiteral("Picture 2"));

    Grafik g = b.shapes(QStringLiteral("Picture 1"));
    g.ScaleHeight(0.54, 0, msoScaleFromTopLeft);
    g.ScaleWidth(0.97, 0, msoScaleFromTopLeft);
    // The factors multiply on the present size: 75 points become 40.5 and then 36.855. Scaling
    // from the bottom right holds the bottom at 15 + 40.5 = 55.5, so the top moves down to 18.645.
    g.ScaleHeight(0.91, 0, msoScaleFromBottomRight);
    EXPECT_DOUBLE_EQ(g.bild().breite, 0.97 * w);
    EXPECT_NEAR(g.bild().hoehe, 0.54 * 0.91 * h, 1e-9);
    EXPECT_NEAR(g.bild().oben + g.bild().hoehe, oben + 0.54 * h, 1e-9);  // the bottom stays
    EXPECT_DOUBLE_EQ(g.bild().links, links);

    g.CropLeft(10);  // unscaled width: the edge moves in by 10 points at 0.97
    EXPECT_NEAR(g.bild().links, links + 9.7, 1e-9);
    EXPECT_THROW(b.shapes(QStringLiteral("Picture 9")), std::invalid_argument);
    EXPECT_THROW(b.PicturesInsert(dir.filePath(QStringLiteral("fehlt.jpg"))), FileError);
}

TEST(Arbeitsmappe, PaletteColours) {
    const std::pair<int, const char*> faelle[] = {{1, "#000000"}, {2, "#ffffff"}, {4, "#00ff00"}, {5, "#0000ff"},
                                                  {6, "#ffff00"}, {8, "#00ffff"}, {11, "#000080"}, {35, "#ccffcc"}};
    for (const auto& [i, name] : faelle) EXPECT_EQ(palettenfarbe(i)->name(), QLatin1String(name)) << i;
    // Numbers count from 1. One outside the palette gives an empty result, not a substitute
    // colour, so callers have to test before they dereference.
    EXPECT_FALSE(palettenfarbe(0));
    EXPECT_FALSE(palettenfarbe(57));
}

Mappe beispielMappe(Anwendung& app, const QTemporaryDir& dir) {
    app.SheetsInNewWorkbook = 1;
    Mappe& m = app.workbooksAdd();
    Blatt& b = m.sheets(1);
    b.Name = QStringLiteral("PWK_Hauptseite_ 2");
    b.cells(2, 1).Value(QStringLiteral("Tabelle Gesamt (Stand: 17.12.2026)"));
    // This fill reaches furthest down, to row 23, and sets the number of table rows that the page
    // test counts.
    b.Range(QStringLiteral("A1:I23")).InteriorColorIndex(35);
    b.cells(4, 3).Value(12.0);
    b.cells(4, 4).Value(-3.5);
    Bereich kopf = b.cells(5, 2);
    kopf.FontName(QStringLiteral("Tahoma"));
    kopf.FontSize(8);
    kopf.fontstyle(QStringLiteral("Fett"));
    kopf.FontColorIndex(2);
    // Set after the fill of the whole block, so B5 takes colour 5 in place of 35.
    kopf.InteriorColorIndex(5);
    // The characters with a meaning in XML and HTML show whether both writers escape them.
    kopf.Value(QStringLiteral("Allgemein <&>"));
    b.Range(QStringLiteral("B5:D5")).MergeCells(true);
    b.Range(QStringLiteral("B5:D5")).HorizontalAlignment(xlRight);
    b.HyperlinksAdd(b.cells(3, 2), QStringLiteral("Statistiken.htm"), QStringLiteral("Statistiken"));
    b.cells(2, 5).Select();
    b.PicturesInsert(bildDatei(dir, QStringLiteral("logo.png"), 40, 20));
    // m refers to the workbook held by app, so the move is needed to avoid a copy. Callers go on
    // with the returned workbook, as the one in app has been moved from.
    return std::move(m);
}

TEST(Arbeitsmappe, SavedAsXlsxHoldsSheetsValuesMergesAndPictures) {
    QTemporaryDir dir;
    Anwendung app;
    Mappe m = beispielMappe(app, dir);
    m.sheetsAdd().Name = QStringLiteral("Spielerkader");
    const QString datei = dir.filePath(QStringLiteral("export.xlsx"));
    m.SaveAs(datei);
    const QStringList namen = zipNamen(datei);
    ASSERT_FALSE(namen.isEmpty()) << "no zip";
    EXPECT_TRUE(namen.contains(QStringLiteral("xl/media/image1.png"))) << namen.join(u' ').toStdString();
    const QString mappe = zipEintrag(datei, QStringLiteral("xl/workbook.xml"));
    EXPECT_TRUE(mappe.contains(QStringLiteral("name=\"PWK_Hauptseite_ 2\""))) << mappe.toStdString();
    EXPECT_TRUE(mappe.contains(QStringLiteral("name=\"Spielerkader\"")));
    const QString texte = zipEintrag(datei, QStringLiteral("xl/sharedStrings.xml"));
    EXPECT_TRUE(texte.contains(QStringLiteral("Tabelle Gesamt (Stand: 17.12.2026)")));
    EXPECT_TRUE(texte.contains(QStringLiteral("Allgemein &lt;&amp;&gt;")));
    // The sheet added last stands before the first one, as the application inserts it.
    const QString blatt = zipEintrag(datei, QStringLiteral("xl/worksheets/sheet2.xml"));
    EXPECT_TRUE(blatt.contains(QStringLiteral("<mergeCell ref=\"B5:D5\"/>"))) << blatt.toStdString();
    // The workbook file stores numbers with a point; the HTML page shows the same value as -3,5.
    EXPECT_TRUE(blatt.contains(QStringLiteral("<v>-3.5</v>")));
    EXPECT_TRUE(blatt.contains(QStringLiteral("<hyperlink ref=\"B3\"")));
}

TEST(Arbeitsmappe, SavedAsHtmlPageWithItsPictures) {
    QTemporaryDir dir;
    Anwendung app;
    Mappe m = beispielMappe(app, dir);
    const QString datei = dir.filePath(QStringLiteral("PWK_Hauptseite_ 2.htm"));
    m.SaveAs(datei, xlHtml);
    EXPECT_TRUE(QFile::exists(dir.filePath(QStringLiteral("PWK_Hauptseite_ 2-Dateien/image001.png"))));
    QFile f(datei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString seite = QString::fromUtf8(f.readAll());
    EXPECT_TRUE(seite.contains(QStringLiteral("<title>PWK_Hauptseite_ 2</title>")));
    // The merge B5:D5 becomes one cell across three columns.
    EXPECT_TRUE(seite.contains(QStringLiteral("colspan=\"3\""))) << seite.toStdString();
    EXPECT_TRUE(seite.contains(QStringLiteral("font-weight:700")));
    EXPECT_TRUE(seite.contains(QStringLiteral("background:#0000ff")));
    EXPECT_TRUE(seite.contains(QStringLiteral("background:#ccffcc")));
    EXPECT_TRUE(seite.contains(QStringLiteral("Allgemein &lt;&amp;&gt;")));
    EXPECT_TRUE(seite.contains(QStringLiteral(">-3,5<")));
    EXPECT_TRUE(seite.contains(QStringLiteral("<a href=\"Statistiken.htm\">Statistiken</a>")));
    // The address in the page encodes the blank as %20, followed by the 2 of the name, while the
    // folder on disk keeps the blank.
    EXPECT_TRUE(seite.contains(QStringLiteral("src=\"PWK_Hauptseite_%202-Dateien/image001.png\"")));
    // C5 and D5 lie under the merge: no cells of their own.
    EXPECT_EQ(seite.count(QStringLiteral("<tr")), 23);
}

// A workbook that cannot be written into its folder names the cause, as page and as
// workbook, and leaves nothing there.
TEST(Schreibfehler, ArbeitsmappeNenntDieUrsache) {
    for (const test::Schreibfehlerfall& f : test::kSchreibfehlerfaelle) {
        for (const int format : {xlOpenXmlWorkbook, xlHtml}) {
            SCOPED_TRACE(testing::Message() << f.ursache << ' ' << f.fehler << ' ' << format);
            QTemporaryDir dir;
            Anwendung app;
            Mappe m = beispielMappe(app, dir);
            // A folder of its own: the sample's logo.png lies in dir, outside the place where
            // writing fails and the leftovers are listed.
            const QString ziel = dir.filePath(QStringLiteral("ziel"));
            ASSERT_TRUE(QDir().mkpath(ziel));
            const QString datei = ziel + (format == xlHtml ? QStringLiteral("/seite.htm") : QStringLiteral("/mappe.xlsx"));
            // Switched on only after the sample and the folder exist, so that the failure hits
            // SaveAs() and not the preparation.
            pwk_schreibfehler_setzen(QFile::encodeName(ziel).constData(), f.nachBytes, f.fehler);
            try {
                m.SaveAs(datei, format);
                ADD_FAILURE() << "kein Fehler";
            } catch (const FileError& e) {
                // A page's pictures go first, into their folder beside it.
                const QString name = format == xlHtml ? ziel + QStringLiteral("/seite-Dateien") +
                                                            (f.nachBytes < 0 ? QString() : QStringLiteral("/image001.png"))
                                                      : datei;
                // The name expected depends on how far writing got. For a page with nachBytes
                // below 0 it is the folder seite-Dateien, otherwise image001.png in it; for a
                // workbook it is the file itself.
                EXPECT_EQ(e.meldung(), QStringLiteral("Die Datei %1 konnte nicht gespeichert werden. ").arg(name) +
                                           test::ursache(f, ziel));
            }
            // Shows that the simulated fault was really met and the error did not come from
            // something else.
            EXPECT_GT(pwk_schreibfehler_verweigert(), 0);
            // Switched off before the listing and before the next round prepares its own folder.
            pwk_schreibfehler_setzen(nullptr, 0, 0);
            // Hidden files are listed too, so a temporary file with a leading dot would be
            // noticed.
            EXPECT_EQ(QDir(ziel).entryList(QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot), QStringList());
        }
    }
}

TEST(Standardprogramm, TheOpenerIsReplaceable) {
    QStringList geoeffnet;
    DateiOeffner vorher = standardprogramm_setzen([&](const QString& p) {
        geoeffnet << p;
        return true;
    });
    EXPECT_TRUE(mit_standardprogramm_oeffnen(QStringLiteral("/tmp/export.xlsx")));
    EXPECT_EQ(geoeffnet, QStringList{QStringLiteral("/tmp/export.xlsx")});
    // The opener serves the whole process and the lambda refers to the local list, so it must be
    // taken out before the test returns.
    standardprogramm_setzen(vorher);
}

}  // namespace
}  // namespace pwk::excel
