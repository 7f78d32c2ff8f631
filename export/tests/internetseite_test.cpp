/*
 * Checks the website's pages at two levels: as finished .htm files in the site folder, and as the
 * sheets from which they are made, before these are saved. Seitentabelle gives the pages and their
 * sub-pages, Seitenvorgaben the folder and the texts that vary; seite_aufbauen turns one page and
 * sub-page into a workbook in the Anwendung and returns the state of the run, which
 * seiten_schreiben does for the whole site. Because a built workbook stays active until it is
 * closed, the tests read it through ActiveWorkbook, and those that build several close each one
 * before the next.
 */
#include "export/internetseite.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QTemporaryDir>
#include <QXmlStreamReader>
#include <gtest/gtest.h>

namespace {

using namespace pwk;

// A working folder with the logo, every screenshot the pages show (400 x 300 px) and a ball.
class InternetseiteTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        // The folder has to be set before siteOrdner() and benoetigte_bilder() are called, as both
        // derive their paths from it.
        v_.arbeitsordner = ordner_.path();
        v_.ballbild = QDir(ordner_.path()).filePath(QStringLiteral("ball.png"));
        v_.rechtezeile = QStringLiteral("© Team, info@example.org");
        v_.kontakt = QStringLiteral("kontakt@example.org");
        v_.datum = QStringLiteral("16.12.2012");
        ASSERT_TRUE(QDir().mkpath(v_.siteOrdner()));
        // Creates exactly the files the code says it needs. A page that used a picture outside
        // this list would find no file for it.
        for (const QString& datei : benoetigte_bilder(t_, v_)) {
            QImage bild(400, 300, QImage::Format_RGB32);
            bild.fill(Qt::darkGreen);
            ASSERT_TRUE(bild.save(datei)) << datei.toStdString();
        }
    }

    // Returns the cell at an address such as "B1", or one shared empty cell where nothing is
    // stored, so a test can ask for text and format without checking for null.
    const excel::Zelle& zelle(const excel::Blatt& b, const QString& adresse) {
        static const excel::Zelle leer;
        // Range() cannot be called on a const sheet; it is used here only to turn the address into
        // row and column.
        excel::Blatt& x = const_cast<excel::Blatt&>(b);
        const excel::Bereich r = x.Range(adresse);
        const excel::Zelle* z = b.zelle(r.zeile1(), r.spalte1());
        return z ? *z : leer;
    }
    QString text(const excel::Blatt& b, const QString& adresse) { return zelle(b, adresse).wert.toString(); }
    // The link anchored at exactly this row and column, counted from 1, or nullptr, which the
    // tests use to show that a cell has no link.
    const excel::Link* link(const excel::Blatt& b, int zeile, int spalte) {
        for (const excel::Link& l : b.links())
            if (l.zeile == zeile && l.spalte == spalte) return &l;
        return nullptr;
    }

    QTemporaryDir ordner_;
    Seitentabelle t_ = Seitentabelle::aufbauen();
    Seitenvorgaben v_;
    excel::Anwendung app_;
};

TEST_F(InternetseiteTest, VierundzwanzigSeitenMitLeerzeichenNachDemUnterstrich) {
    seiten_schreiben(app_, t_, v_);
    const QStringList erwartet = {
        "Dokumentation.htm", "Handzettel.htm", "Internet-Uebungen.htm", "Internetdatenmanagement.htm", "Kontakt.htm",
        "Ligaverwaltung.htm", "Ligaverwaltung_ 2.htm", "Ligaverwaltung_ 3.htm", "Ligaverwaltung_ 4.htm",
        "Ligaverwaltung_ 5.htm", "PWK_Hauptseite.htm", "PWK_Hauptseite_ 2.htm", "PWK_Hauptseite_ 3.htm",
        "PWK_Hauptseite_ 4.htm", "Spielerdaten.htm", "Spielerdaten_ 2.htm", "Spielerdaten_ 3.htm",
        "Spielerdaten_ 4.htm", "Spielerdaten_ 5.htm", "Statistiken.htm", "Trainingsverwaltung.htm",
        "Trainingsverwaltung_ 2.htm", "Trainingsverwaltung_ 3.htm", "Trainingsverwaltung_ 4.htm"};
    // Sorted by name, so it can be compared directly with erwartet, which is in the same order.
    // The exact comparison also rules out additional pages.
    QStringList dateien = QDir(v_.siteOrdner()).entryList({QStringLiteral("*.htm")}, QDir::Files, QDir::Name);
    EXPECT_EQ(dateien, erwartet);
    // Each workbook must have been closed again after saving.
    EXPECT_EQ(app_.workbooksCount(), 0);

    // Every page is well-formed, titled by its sheet name, and shows its pictures in order:
    // logo, screenshot (where there is one), ball.
    for (const QString& name : erwartet) {
        QFile f(QDir(v_.siteOrdner()).filePath(name));
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        // A strict XML reader is used on purpose: an unclosed tag or an unescaped character in a
        // page shows up as an error.
        QXmlStreamReader xml(&f);
        QString titel;
        QStringList bilder, verweise;
        while (!xml.atEnd()) {
            xml.readNext();
            if (!xml.isStartElement()) continue;
            if (xml.name() == QLatin1String("title")) titel = xml.readElementText();
            else if (xml.name() == QLatin1String("img")) bilder << xml.attributes().value("alt").toString();
            else if (xml.name() == QLatin1String("a")) verweise << xml.attributes().value("href").toString();
        }
        // atEnd() also becomes true on an error, so the loop's end alone does not mean that the
        // page was read completely.
        ASSERT_FALSE(xml.hasError()) << name.toStdString() << ": " << xml.errorString().toStdString();
        EXPECT_EQ(titel + ".htm", name);
        // "Internet" covers two pages, Internet-Uebungen and Internetdatenmanagement. With the
        // other three these are the five pages without a screenshot, which have the logo and the
        // ball only.
        const bool mitBild = !name.startsWith("Handzettel") && !name.startsWith("Internet") &&
                             !name.startsWith("Dokumentation") && !name.startsWith("Kontakt");
        EXPECT_EQ(bilder.size(), mitBild ? 3 : 2) << name.toStdString();
        // The blank in the file name has to be encoded as %20 in the link. Links to the second
        // picture page of a category appear on that category's own pages and nowhere else.
        EXPECT_EQ(verweise.contains(QStringLiteral("Ligaverwaltung_%202.htm")), name.startsWith("Ligaverwaltung"))
            << name.toStdString();
        const bool uebungslink =
            std::any_of(verweise.begin(), verweise.end(), [](const QString& h) { return h.endsWith("aufwaermen.htm"); });
        EXPECT_TRUE(uebungslink) << name.toStdString();  // the side column's "[Übungen]"
    }
}

TEST_F(InternetseiteTest, LigaverwaltungUnterseiteDrei) {
    // Page 4, sub-page 3: a page in the middle of a row of five, so that its own link cell is
    // neither the first nor the last.
    const Seitenlauf lauf = seite_aufbauen(app_, 4, 3, t_, v_);
    const excel::Blatt& b = app_.ActiveWorkbook().sheets(1);
    EXPECT_EQ(b.Name, QStringLiteral("Ligaverwaltung_ 3"));
    EXPECT_EQ(app_.ActiveWorkbook().sheetsCount(), 1);
    // The run keeps the colours of the link cell it drew last. That is [Bild 5], not this page's
    // own cell, so the normal pair 5 and 2 remains and also colours the labels in the side column.
    EXPECT_EQ(lauf.zellfarbe, 5);
    EXPECT_EQ(lauf.schriftfarbe, 2);
    EXPECT_EQ(lauf.bild_gesetzt, 1);

    // Navigation A3:A12, the page's own cell turquoise, black, thick.
    for (int k = 1; k <= 10; ++k) {
        // Entry k of the page list stands in row k + 2, entry 1 in A3 and entry 10 in A12. The
        // list counts from 1.
        const excel::Zelle* z = b.zelle(k + 2, 1);
        ASSERT_NE(z, nullptr);
        EXPECT_EQ(z->wert.toString(), t_.seitenliste[static_cast<std::size_t>(k)]);
        const bool eigen = k == 4;
        EXPECT_EQ(z->format.fuellFarbe, eigen ? 8 : 5) << k;
        EXPECT_EQ(z->format.schriftFarbe, eigen ? 1 : 2) << k;
        EXPECT_EQ(z->format.oben.staerke, eigen ? excel::xlThick : excel::xlThin) << k;
        EXPECT_TRUE(z->format.fett);
        ASSERT_NE(link(b, k + 2, 1), nullptr);
        EXPECT_EQ(link(b, k + 2, 1)->adresse, t_.seitenliste[static_cast<std::size_t>(k)] + ".htm");
    }
    // Picture links E4:I4, sub-page 3 marked.
    for (int n = 1; n <= 5; ++n) {
        // Column n + 4 puts picture 1 into column E (5) and picture 5 into column I (9).
        const excel::Link* l = link(b, 4, n + 4);
        ASSERT_NE(l, nullptr) << n;
        EXPECT_EQ(l->text, QStringLiteral("[Bild %1]").arg(n));
        // The first sub-page has no number in its file name; the others have the blank after the
        // underscore.
        EXPECT_EQ(l->adresse, n == 1 ? QStringLiteral("Ligaverwaltung.htm") : QStringLiteral("Ligaverwaltung_ %1.htm").arg(n));
        EXPECT_EQ(b.zelle(4, n + 4)->format.fuellFarbe, n == 3 ? 8 : 5) << n;
    }
    EXPECT_EQ(text(b, "B1"), QStringLiteral("PWK - Pitchwerk"));
    EXPECT_EQ(zelle(b, "B1").format.fuellFarbe, 4);
    EXPECT_EQ(text(b, "B2"), QStringLiteral("[Stand :16.12.2012] - Kategorie: Ligaverwaltung"));
    EXPECT_EQ(zelle(b, "B2").format.fuellFarbe, 11);
    EXPECT_EQ(text(b, "E3"), QStringLiteral("Screenshots:"));
    EXPECT_EQ(zelle(b, "I3").format.fuellFarbe, 5);

    // Side column: labels in the run's colours, links white on black, address as text.
    for (const char* a : {"A16", "A19", "A22"}) {
        EXPECT_EQ(zelle(b, a).format.fuellFarbe, 5) << a;
        EXPECT_EQ(zelle(b, a).format.schriftFarbe, 2) << a;
        EXPECT_FALSE(zelle(b, a).format.fett) << a;
    }
    EXPECT_EQ(text(b, "A16"), QStringLiteral("Anleitung:"));
    EXPECT_EQ(text(b, "A19"), QStringLiteral("Übungen:"));
    EXPECT_EQ(text(b, "A22"), QStringLiteral("Kontakt:"));
    ASSERT_NE(link(b, 17, 1), nullptr);
    EXPECT_EQ(link(b, 17, 1)->text, QStringLiteral("[Anleitung-PDF-2MB]"));
    // The link holds the full path below the working folder.
    EXPECT_EQ(link(b, 17, 1)->adresse, QDir(v_.arbeitsordner).filePath("website_auftritt/anleitung_pwk.pdf"));
    ASSERT_NE(link(b, 20, 1), nullptr);
    EXPECT_EQ(link(b, 20, 1)->text, QStringLiteral("[Übungen]"));
    for (const char* a : {"A17", "A20", "A23"}) {
        EXPECT_EQ(zelle(b, a).format.fuellFarbe, 1) << a;
        EXPECT_EQ(zelle(b, a).format.schriftFarbe, 2) << a;
    }
    EXPECT_EQ(text(b, "A23"), v_.kontakt);
    // The contact address is plain text and must not become a link.
    EXPECT_EQ(link(b, 23, 1), nullptr);
    // E5 and I22 are opposite corners of the area in which the screenshot lies.
    EXPECT_EQ(zelle(b, "E5").format.fuellFarbe, 4);
    EXPECT_EQ(zelle(b, "I22").format.fuellFarbe, 4);

    // Footer in row 24 after row 1 is gone.
    EXPECT_EQ(text(b, "A24"), v_.rechtezeile);
    EXPECT_EQ(zelle(b, "A24").format.fuellFarbe, 2);
    EXPECT_EQ(zelle(b, "I24").format.schriftFarbe, 1);
    // The heights are checked at their final rows, after the rows have moved up.
    EXPECT_DOUBLE_EQ(b.zeilenhoehe(1), 35);
    EXPECT_DOUBLE_EQ(b.zeilenhoehe(2), 20);
    EXPECT_DOUBLE_EQ(b.zeilenhoehe(24), 15);

    // Pictures: logo, screenshot, ball, in that order.
    ASSERT_EQ(b.bilder().size(), 3u);
    EXPECT_EQ(b.bilder()[0].name, QStringLiteral("Picture 1"));
    EXPECT_TRUE(b.bilder()[0].datei.endsWith("/logo.jpg"));
    const excel::Bild& shot = b.bilder()[1];
    EXPECT_EQ(shot.name, QStringLiteral("Picture 2"));
    // The picture file is named without the blank, Ligaverwaltung_3.jpg, although the page is
    // Ligaverwaltung_ 3.
    EXPECT_TRUE(shot.datei.endsWith("/website_auftritt/Ligaverwaltung_3.jpg"));
    EXPECT_DOUBLE_EQ(shot.breite, 290);
    // Measured from the left edge of column F and the top of row 5, so the position follows the
    // column widths and row heights.
    EXPECT_DOUBLE_EQ(shot.links, b.linksVon(6) - 55.5);
    EXPECT_DOUBLE_EQ(shot.oben, b.obenVon(5) + 3);
    EXPECT_DOUBLE_EQ(shot.schnittUnten, 108);
    EXPECT_LT(shot.hoehe, 340);  // the crop takes its share off the 340 points
    EXPECT_EQ(b.bilder()[2].name, QStringLiteral("Picture 3"));
    EXPECT_EQ(b.bilder()[2].datei, v_.ballbild);
    EXPECT_DOUBLE_EQ(b.bilder()[2].links, 0);
    EXPECT_DOUBLE_EQ(b.bilder()[2].oben, 0);
    // The ball is 400 x 300 pixels, which at 0.75 points per pixel makes 300 x 225 points. Scaled
    // by 0.41 and then stretched in width by 2.36 it becomes about 290.28 x 92.25 points. The
    // tolerance only absorbs floating-point rounding.
    EXPECT_NEAR(b.bilder()[2].breite, 300 * 0.41 * 2.36, 1e-9);
    EXPECT_NEAR(b.bilder()[2].hoehe, 225 * 0.41, 1e-9);
}

TEST_F(InternetseiteTest, SeitenOhneBildHabenKeineFusszeile) {
    // Page 2 has a single sub-page and no screenshot. Its only link cell is its own, so the run
    // ends with the highlight pair 8 and 1.
    const Seitenlauf lauf = seite_aufbauen(app_, 2, 1, t_, v_);
    const excel::Blatt& b = app_.ActiveWorkbook().sheets(1);
    EXPECT_EQ(lauf.bild_gesetzt, 0);
    EXPECT_EQ(lauf.zellfarbe, 8);
    EXPECT_EQ(lauf.schriftfarbe, 1);
    ASSERT_EQ(b.bilder().size(), 2u);
    // Without a screenshot the ball moves up and becomes the second picture, so no number is left
    // out.
    EXPECT_EQ(b.bilder()[1].name, QStringLiteral("Picture 2"));
    EXPECT_EQ(b.bilder()[1].datei, v_.ballbild);
    // The footer is only written on pages with a screenshot.
    EXPECT_TRUE(text(b, "A24").isEmpty());
    EXPECT_EQ(zelle(b, "E4").format.fuellFarbe, 8);
    EXPECT_EQ(link(b, 4, 6), nullptr);  // one sub-page: only [Bild 1]
    EXPECT_EQ(zelle(b, "A16").format.fuellFarbe, 8);  // labels turquoise on the last sub-page
    // The text blocks that the main page has from B4 on must not appear here.
    EXPECT_TRUE(text(b, "B4").isEmpty());
}

TEST_F(InternetseiteTest, HauptseiteTexteUndFarbenDerLetztenLinkzelle) {
    // (sub-page, zellfarbe, schriftfarbe) after the zones.
    const int faelle[][3] = {{1, 5, 2}, {3, 5, 2}, {4, 8, 1}};
    // The main page has four sub-pages. On sub-page 4 the last link cell drawn is the page's own,
    // which leaves 8 and 1; on 1 and 3 the last cell is a different one and leaves 5 and 2.
    for (const auto& f : faelle) {
        const Seitenlauf lauf = seite_aufbauen(app_, 1, f[0], t_, v_);
        EXPECT_EQ(lauf.zellfarbe, f[1]) << f[0];
        EXPECT_EQ(lauf.schriftfarbe, f[2]) << f[0];
        EXPECT_EQ(lauf.bild_gesetzt, 1);
        const excel::Blatt& b = app_.ActiveWorkbook().sheets(1);
        EXPECT_EQ(b.bilder().size(), 3u);
        EXPECT_TRUE(b.bilder()[1].datei.endsWith(f[0] == 1 ? QStringLiteral("/PWK_Hauptseite.jpg")
                                                            : QStringLiteral("/PWK_Hauptseite_%1.jpg").arg(f[0])));
        const QString kopf[] = {QStringLiteral("Allgemein"), QStringLiteral("Einführung"), QStringLiteral("Kontakt")};
        for (int k = 0; k < 3; ++k) {
            // The three headings stand seven rows apart, in B4, B11 and B18, each with its text in
            // the row below.
            const excel::Zelle* z = b.zelle(4 + 7 * k, 2);
            ASSERT_NE(z, nullptr);
            EXPECT_EQ(z->wert.toString(), kopf[k]);
            EXPECT_TRUE(z->format.fett);
            EXPECT_EQ(z->format.schriftFarbe, 2);
            EXPECT_EQ(z->format.fuellFarbe, 5);
            EXPECT_FALSE(b.zelle(5 + 7 * k, 2)->wert.toString().isEmpty());
        }
        EXPECT_EQ(link(b, 3, 2), nullptr);
        // Closes the workbook, so that the next case does not start with the previous one still
        // open.
        app_.ActiveWorkbookClose();
    }
}

TEST_F(InternetseiteTest, UebungslinkNurAufDenTrainingsseiten) {
    // Goes through every sub-page of every page. Pages and the entries of unterseiten count from
    // 1.
    for (int p = 1; p <= Seitentabelle::seitenanzahl; ++p) {
        for (int s = 1; s <= t_.unterseiten[static_cast<std::size_t>(p)]; ++s) {
            seite_aufbauen(app_, p, s, t_, v_);
            const excel::Blatt& b = app_.ActiveWorkbook().sheets(1);
            // Row 3, column 2 is cell B3. Only page 5, the training pages, may have a link there,
            // and each of its sub-pages must have it.
            const excel::Link* l = link(b, 3, 2);
            if (p == 5) {
                ASSERT_NE(l, nullptr) << s;
                EXPECT_EQ(l->text, QStringLiteral("[zu den Übungen]"));
                EXPECT_EQ(l->adresse, QDir(v_.arbeitsordner).filePath("website_uebungen/aufwaermen.htm"));
                EXPECT_EQ(zelle(b, "B3").format.fuellFarbe, 6);
                EXPECT_EQ(zelle(b, "B3").format.schriftFarbe, 1);
            } else {
                EXPECT_EQ(l, nullptr) << p;
            }
            // One workbook per round; without closing it they would pile up in app_.
            app_.ActiveWorkbookClose();
        }
    }
}

TEST_F(InternetseiteTest, BenoetigteBilder) {
    const QStringList dateien = benoetigte_bilder(t_, v_);
    // The logo, 19 screenshots and the ball. Of the 24 pages five have no screenshot, which leaves
    // 19: four of the main page, five each for league and player data, four for training and one
    // for statistics.
    EXPECT_EQ(dateien.size(), 1 + 19 + 1);
    EXPECT_TRUE(dateien.first().endsWith("/logo.jpg"));
    EXPECT_EQ(dateien.last(), v_.ballbild);
    // Picture names have no blank after the underscore, in contrast to the page names checked
    // through seitenzusatz below.
    EXPECT_TRUE(dateien.contains(QDir(v_.siteOrdner()).filePath("Spielerdaten_5.jpg")));
    EXPECT_FALSE(dateien.contains(QDir(v_.siteOrdner()).filePath("Handzettel.jpg")));
    EXPECT_EQ(seitenzusatz(1), QString());
    // Page names get the blank, and sub-page 1 gets no suffix at all.
    EXPECT_EQ(seitenzusatz(4), QStringLiteral("_ 4"));
    EXPECT_EQ(bildzusatz(t_, 5, 4), QStringLiteral("_4"));
    // Page 5 has only four sub-pages, so a fifth gives an empty suffix, just as the first sub-page
    // does.
    EXPECT_EQ(bildzusatz(t_, 5, 5), QString());
    EXPECT_EQ(bildzusatz(t_, 1, 1), QString());
}

}  // namespace
