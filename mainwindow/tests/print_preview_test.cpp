/*
 * Drives the print preview and the printer window through their forms. A keyword in
 * temp/druck_aktuell picks a page callback, showing the preview runs that callback on a picture,
 * and clicking the print button runs it again for the printer window, which writes a PDF. The
 * fixture sends the output to a test folder and collects the message boxes, so the tests compare
 * files, messages and display lists. Keyword and page must both be in place before the preview is
 * shown, because showing it reads the keyword and draws at once. Page callbacks and forms are
 * reached through free and static functions and outlive a single test unless the teardown drops
 * them.
 */
#include "mainwindow/print_preview.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/tests/testhilfe.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <vector>

namespace {

using pwk::Antwort;
using pwk::DruckFensterArt;
using pwk::AnsichtDruckSeite;
using pwk::DruckvorschauFenster;
using pwk::Forms;
using pwk::PictureBox;
using pwk::SeitenErgebnis;
using pwk::SeitenZiel;

// The one message of the error path: a missing keyword file, an empty one and a page that throws
// all end in this text.
const QString kKeineAuswahl = QStringLiteral("Sie haben keine Auswahl getätigt.");

// What a test page saw of its target.
struct Aufruf {
    // Tells the preview's call from the printer window's; a page can branch on the same value.
    DruckFensterArt art;
    double bildBreite;  // the target picture's outer size, which the page's units divide
    double bildHoehe;
};

// Each test gets a fresh fixture object, and the page callbacks registered through it point back
// into that object.
class DruckTest : public pwk::test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        pwk::test::ArbeitsordnerTest::SetUp();
        pwk::test::zeichenUmgebung();
        // A fatal failure here ends the set-up and skips the test body, yet TearDown still runs,
        // so TearDown has to cope with members that were never set. The keyword file is written
        // into this folder.
        ASSERT_TRUE(QDir().mkpath(unten("temp")));
        // Only the path is fixed here. Listing a folder that does not exist gives an empty list,
        // so pdfs() also works before the first print.
        ausgabe_ = unten("Ausdrucke_Test");
        pwk::DruckAuftrag::setZiel(pwk::DruckZiel::Pdf);
        pwk::DruckAuftrag::setAusgabeOrdner(ausgabe_);
        // Has to exist before the first form is shown, since showing the preview can already raise
        // a message.
        meldungen_ = std::make_unique<pwk::SkriptMeldungen>();
        pwk::druckfenster_registrieren();
    }

    // Undoes the set-up with the base class last, so the forms and the pages go while the working
    // folder is still in use.
    void TearDown() override {
        Forms::unloadAll();
        // The callbacks hold the fixture's address and would dangle in the next test. Registering
        // an empty callback removes the page, so this loop clears the whole table, whatever the
        // test had registered.
        for (const auto& zeile : pwk::druck_schluessel_tabelle())
            pwk::druckseite_registrieren(QString::fromUtf8(zeile.schluessel), {});
        meldungen_.reset();
        pwk::DruckAuftrag::setAusgabeOrdner({});
        pwk::test::ArbeitsordnerTest::TearDown();
    }

    // The record writer puts the text in quotes and ends the line with CR LF: serien is stored as
    // "serien" followed by both characters.
    static void schluesselSchreiben(const QString& schluessel) {
        pwk::writeRecords(pwk::pfad("\\temp\\druck_aktuell"), pwk::RecordWriter().text(schluessel));
    }
    // Reads raw bytes, so comparisons include the quotes and the line end. A missing file and an
    // empty one both give an empty array.
    static QByteArray schluesselDatei() {
        QFile f(unten("temp/druck_aktuell"));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }

    // A page that prints two texts in page units and notes what it was given.
    void testseiteRegistrieren(const QString& schluessel, const QString& titel) {
        // The title is copied into the callback, while the fixture is held by address for
        // aufrufe_.
        pwk::druckseite_registrieren(schluessel, [this, titel](const SeitenZiel& ziel) {
            aufrufe_.push_back({ziel.art, ziel.bild.breite(), ziel.bild.hoehe()});
            // The page lays itself out in fractions of the picture. At 12240 by 27360 units w is
            // 10200 and h is 13680, so the title starts at x 1020, y 273.6, the second text at y
            // 2736, and the grey bar runs from y 4104 to 4377.6.
            const double w = ziel.bild.breite() / 1.2;
            const double h = ziel.bild.hoehe() / 2;
            // Without this, a second drawing on the same picture would add to the first, and the
            // tests that expect exactly two texts would fail after a zoom change.
            ziel.bild.clear();
            ziel.bild.fontName = "Tahoma";
            ziel.bild.fontSize = 14;
            ziel.bild.fontBold = true;
            ziel.bild.currentX = 0.1 * w;
            ziel.bild.currentY = 0.02 * h;
            ziel.bild.print(titel);
            ziel.bild.fontSize = 10;
            ziel.bild.fontBold = false;
            ziel.bild.currentX = 0.1 * w;
            ziel.bild.currentY = 0.2 * h;
            ziel.bild.print("Eintracht Musterstadt");
            ziel.bild.filledBox(0, 0.3 * h, w, 0.32 * h, QColor(200, 200, 200));
        });
    }

    // Showing by name loads the form if needed and draws the page before returning. Later calls
    // give the same instance, so a reference from an earlier call stays usable while the form is
    // loaded.
    DruckvorschauFenster& vorschauZeigen() {
        Forms::show("DruckvorschauFenster");
        return Forms::of<DruckvorschauFenster>();
    }

    // Sorted by file name, which says nothing about the order of printing.
    QStringList pdfs() const {
        return QDir(ausgabe_).entryList({"*.pdf"}, QDir::Files, QDir::Name);
    }

    // Needs the pdftotext program on the search path; the dash sends its text to standard output.
    // If it cannot start or takes longer than 30 seconds the result is empty, and the text checks
    // of the caller fail.
    QString pdfText(const QString& name) const {
        QProcess p;
        p.start("pdftotext", {QDir(ausgabe_).filePath(name), "-"});
        if (!p.waitForFinished(30000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    // Returns a copy, so a list fetched before a click does not grow with it; the tests call this
    // again after each step.
    std::vector<pwk::Meldung> gezeigt() const { return meldungen_->gezeigt; }

    std::unique_ptr<pwk::SkriptMeldungen> meldungen_;
    // Grows with each call of a test page and is not emptied within a test, so its size counts the
    // preview and the printer calls together.
    std::vector<Aufruf> aufrufe_;
    QString ausgabe_;
};

// --- The preview and its error path ----------------------------------------------------------

TEST_F(DruckTest, OhneSchluesseldateiMeldetDieVorschauKeineAuswahl) {
    // No keyword has been written, so reading it fails. The error path then creates the file
    // itself, which is why the second show below finds a keyword and stays quiet.
    DruckvorschauFenster& vorschau = vorschauZeigen();

    ASSERT_EQ(gezeigt().size(), 1u);
    EXPECT_EQ(gezeigt()[0].text, kKeineAuswahl);
    EXPECT_EQ(gezeigt()[0].titel, "info");
    EXPECT_EQ(gezeigt()[0].knoepfe, pwk::Knoepfe::Ok);
    EXPECT_EQ(schluesselDatei(), QByteArray("\"keine Auswahl\"\r\n"));
    EXPECT_FALSE(vorschau.isVisible());

    // The next "Drucken" reads "keine Auswahl", draws nothing and says nothing.
    vorschauZeigen();
    // The list keeps the first message, so a size of 1 means that the second show added none.
    EXPECT_EQ(gezeigt().size(), 1u);
    EXPECT_TRUE(vorschau.isVisible());
    EXPECT_TRUE(vorschau.vorschauBild->anzeigeliste().empty());
}

// Here the file can be opened but holds no record, so the read fails at its end instead of at
// opening.
TEST_F(DruckTest, LeereSchluesseldateiNimmtDenFehlerpfad) {
    QFile f(unten("temp/druck_aktuell"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    DruckvorschauFenster& vorschau = vorschauZeigen();
    ASSERT_EQ(gezeigt().size(), 1u);
    EXPECT_EQ(gezeigt()[0].text, kKeineAuswahl);
    EXPECT_EQ(schluesselDatei(), QByteArray("\"keine Auswahl\"\r\n"));
    EXPECT_FALSE(vorschau.isVisible());
}

// (overrides the preview's own height divisor of 1.3: the preview draws the printed page
// at its own size, in the printer's units, and shows it scaled down.)
TEST_F(DruckTest, VorschauZeichnetDieSeiteInDenEinheitenDesAusdrucks) {
    testseiteRegistrieren("tabellegesamt", "Tabelle (Gesamt)");
    schluesselSchreiben("tabellegesamt");
    DruckvorschauFenster& vorschau = vorschauZeigen();

    EXPECT_TRUE(gezeigt().empty());
    EXPECT_EQ(vorschau.letztesErgebnis(), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(vorschau.vorschauBild->texte(), (std::vector<QString>{"Tabelle (Gesamt)", "Eintracht Musterstadt"}));
    // Showing the form must draw the page once; a second entry would mean a needless redraw.
    ASSERT_EQ(aufrufe_.size(), 1u);
    EXPECT_EQ(aufrufe_[0].art, DruckFensterArt::Vorschau);
    // The page is drawn on a picture of the printed page's size, as on the printer.
    EXPECT_DOUBLE_EQ(aufrufe_[0].bildBreite, 12240);
    EXPECT_DOUBLE_EQ(aufrufe_[0].bildHoehe, 27360);
    // The keyword stays.
    EXPECT_EQ(schluesselDatei(), QByteArray("\"tabellegesamt\"\r\n"));
}

// The preview takes the screen's available area, so the page's text can be read, and zooms
// three ways: the page's width across (the default), the whole page in view, its own size;
// what does not fit scrolls.
TEST_F(DruckTest, VorschauNimmtDenBildschirmUndZoomt) {
    schluesselSchreiben("tabellegesamt");
    testseiteRegistrieren("tabellegesamt", "Tabelle (Gesamt)");
    DruckvorschauFenster& vorschau = vorschauZeigen();
    const QRect bereich = vorschau.screen()->availableGeometry();
    // The window may fall short of the screen area by 16 pixels across and 40 down, but may not
    // exceed it. On an area of 1024 by 768 that allows widths from 1008 to 1024 and heights from
    // 728 to 768.
    EXPECT_LE(std::abs(vorschau.frameGeometry().width() - bereich.width()), 16);
    EXPECT_LE(std::abs(vorschau.frameGeometry().height() - bereich.height()), 40);
    EXPECT_LE(vorschau.frameGeometry().width(), bereich.width());
    EXPECT_LE(vorschau.frameGeometry().height(), bereich.height());
    EXPECT_EQ(vorschau.windowTitle(), "Drucken");
    EXPECT_EQ(vorschau.druckenKnopf->text(), "Drucken");
    EXPECT_EQ(vorschau.schliessenKnopf->text(), "Schließen");
    // Fatal, because the entries are read by index next. Their order also fixes the indices 1 and
    // 2 set further down.
    ASSERT_EQ(vorschau.zoomAuswahl->listCount(), 3);
    EXPECT_EQ(vorschau.zoomAuswahl->list(0), "Seitenbreite");
    EXPECT_EQ(vorschau.zoomAuswahl->list(1), "Ganze Seite");
    EXPECT_EQ(vorschau.zoomAuswahl->list(2), "100 %");
    EXPECT_EQ(vorschau.zoomAuswahl->text(), "Seitenbreite");

    // The outer size of the scroll area, scroll bar included. The scale check below therefore
    // takes off 20 pixels: with an area 1000 wide and a page 800 wide, the scale must exceed 0.9 *
    // 980 / 800, about 1.10.
    const QSize flaeche = vorschau.vorschauFlaeche->size();
    // The page's size in pixels at scale 1, the reference for the scale checks.
    const QSize seite = vorschau.Seite->innenPixel();
    // Page width: across the preview, less the scroll bar; taller than the preview, it scrolls.
    const QSize breit = vorschau.vorschauBild->size();
    // Together with the next check this keeps the picture between 80 and 100 percent of the area's
    // width: for 1000 pixels, from 801 to 1000.
    EXPECT_GT(breit.width(), flaeche.width() * 8 / 10);
    EXPECT_LE(breit.width(), flaeche.width());
    EXPECT_GT(breit.height(), flaeche.height());
    EXPECT_GT(vorschau.vorschauFlaeche->verticalScrollBar()->maximum(), 0);
    EXPECT_EQ(vorschau.vorschauBild->texte(), (std::vector<QString>{"Tabelle (Gesamt)", "Eintracht Musterstadt"}));
    // At 1024 x 768 the old preview showed the page at about a fifth of its size.
    EXPECT_GT(vorschau.vorschauMassstab(), 0.9 * (flaeche.width() - 20) / seite.width());

    // Choosing an entry resizes and redraws before the call returns, so the size can be read at
    // once without running the event loop.
    vorschau.zoomAuswahl->setListIndex(1);
    const QSize ganz = vorschau.vorschauBild->size();
    EXPECT_LE(ganz.width(), flaeche.width());
    EXPECT_LE(ganz.height(), flaeche.height());
    // Still exactly two texts: the zoom changes the scale, not the content, and the redraw must
    // not pile up.
    EXPECT_EQ(vorschau.vorschauBild->texte(), (std::vector<QString>{"Tabelle (Gesamt)", "Eintracht Musterstadt"}));

    vorschau.zoomAuswahl->setListIndex(2);
    EXPECT_DOUBLE_EQ(vorschau.vorschauMassstab(), 1.0);
    EXPECT_EQ(vorschau.vorschauBild->size().width(), seite.width());
    // At its own size the page is taller than the area, so the rest has to be reachable by
    // scrolling.
    EXPECT_GT(vorschau.vorschauFlaeche->verticalScrollBar()->maximum(), 0);

    // The zoom chosen stays for the next page shown.
    vorschau.seiteAnzeigen();
    EXPECT_DOUBLE_EQ(vorschau.vorschauMassstab(), 1.0);
}

// The stored text "keine Auswahl" opens the preview empty and without a message, so no page is
// needed. Closing only hides the form; it stays loaded and serves the next show.
TEST_F(DruckTest, SchliessenVerbirgtDieVorschau) {
    schluesselSchreiben("keine Auswahl");
    DruckvorschauFenster& vorschau = vorschauZeigen();
    ASSERT_TRUE(vorschau.isVisible());
    vorschau.schliessenKnopf->click();
    EXPECT_FALSE(vorschau.isVisible());
    EXPECT_TRUE(Forms::isLoaded("DruckvorschauFenster"));
}

// --- Printing ---------------------------------------------------------------------------------

TEST_F(DruckTest, JedesDruckenDrucktEineSeite) {
    testseiteRegistrieren("tabellegesamt", "Tabelle (Gesamt)");
    schluesselSchreiben("tabellegesamt");
    DruckvorschauFenster& vorschau = vorschauZeigen();

    vorschau.druckenKnopf->click();
    // Checked after each click, so that the second print is seen to add a file and not to replace
    // the first.
    ASSERT_EQ(pdfs().size(), 1u);
    vorschau.druckenKnopf->click();
    ASSERT_EQ(pdfs().size(), 2u);

    for (const QString& pdf : pdfs()) {
        SCOPED_TRACE(pdf.toStdString());
        const QString text = pdfText(pdf);
        EXPECT_TRUE(text.contains("Tabelle (Gesamt)")) << text.toStdString();
        EXPECT_TRUE(text.contains("Eintracht Musterstadt")) << text.toStdString();
    }
    // The user is told where each page went.
    ASSERT_EQ(gezeigt().size(), 2u);
    for (const pwk::Meldung& m : gezeigt()) {
        EXPECT_TRUE(m.text.startsWith("Der Ausdruck wurde als PDF gespeichert: ")) << m.text.toStdString();
        EXPECT_EQ(m.titel, "Info");
    }
    // Either name is accepted because pdfs() sorts by name and need not follow the order of
    // printing. The path is converted since the message shows it with the platform's separators.
    EXPECT_TRUE(gezeigt()[0].text.endsWith(QDir::toNativeSeparators(QDir(ausgabe_).filePath(pdfs()[0]))) ||
                gezeigt()[0].text.endsWith(QDir::toNativeSeparators(QDir(ausgabe_).filePath(pdfs()[1]))));

    // The printer window does its work hidden (overrides the shown printer window): a
    // window of the page's size would cover the screen.
    auto& drucker = Forms::of<AnsichtDruckSeite>();
    EXPECT_FALSE(drucker.isVisible());
    EXPECT_EQ(drucker.windowTitle(), "Drucken");
    // The form keeps the outcome of its last print, so it can be asked after the click has
    // returned.
    EXPECT_TRUE(drucker.letzterDruck().gedruckt);
}

// Both pictures of the printer window must have the page's size in the same units as the preview,
// or a page laid out in fractions would come out differently on paper than on screen.
TEST_F(DruckTest, DruckerfensterZeichnetInSeiteneinheitenDesSeitenbildes) {
    testseiteRegistrieren("Jahreskalender", "Jahreskalender");
    schluesselSchreiben("Jahreskalender");
    vorschauZeigen().druckenKnopf->click();

    auto& drucker = Forms::of<AnsichtDruckSeite>();
    EXPECT_EQ(drucker.seitenBild->breite(), 12240);
    EXPECT_EQ(drucker.seitenBild->hoehe(), 27360);
    EXPECT_EQ(drucker.druckBild->breite(), 12240);
    EXPECT_EQ(drucker.druckBild->hoehe(), 27360);
    // The preview has drawn first, so the list holds at least its call and the printer's, and the
    // last entry is the printer's.
    ASSERT_GE(aufrufe_.size(), 2u);
    const Aufruf& a = aufrufe_.back();
    EXPECT_EQ(a.art, DruckFensterArt::Drucker);
    EXPECT_DOUBLE_EQ(a.bildBreite, 12240);
    EXPECT_DOUBLE_EQ(a.bildHoehe, 27360);
}

// The page draws on seitenBild, and druckBild receives its display list. Entries are compared by
// position, because later ones paint over earlier ones and the order is part of the picture.
TEST_F(DruckTest, DieKopieImZweitenBildIstDieGezeichneteSeite) {
    testseiteRegistrieren("top6", "Top6 Tabelle");
    schluesselSchreiben("top6");
    vorschauZeigen().druckenKnopf->click();

    auto& drucker = Forms::of<AnsichtDruckSeite>();
    const auto& seite = drucker.seitenBild->anzeigeliste();
    const auto& kopie = drucker.druckBild->anzeigeliste();
    // Fatal, because the loop indexes the copy with positions of the page's list.
    ASSERT_EQ(kopie.size(), seite.size());
    for (std::size_t k = 0; k < seite.size(); ++k) {
        SCOPED_TRACE(k);
        EXPECT_EQ(kopie[k].art, seite[k].art);
        EXPECT_EQ(kopie[k].p1, seite[k].p1);
        EXPECT_EQ(kopie[k].p2, seite[k].p2);
        EXPECT_EQ(kopie[k].text, seite[k].text);
        EXPECT_EQ(kopie[k].farbe, seite[k].farbe);
        EXPECT_EQ(kopie[k].fuellFarbe, seite[k].fuellFarbe);
        EXPECT_EQ(kopie[k].schriftGroesse, seite[k].schriftGroesse);
        EXPECT_EQ(kopie[k].fett, seite[k].fett);
    }
}

TEST_F(DruckTest, FehlgeschlagenerDruckWirdGemeldet) {
    testseiteRegistrieren("tabellegesamt", "Tabelle (Gesamt)");
    schluesselSchreiben("tabellegesamt");
    // The output folder cannot be made: a file stands where its parent folder would be.
    QFile sperre(unten("gesperrt"));
    ASSERT_TRUE(sperre.open(QIODevice::WriteOnly));
    sperre.close();
    // Replaces the folder chosen in SetUp. It takes effect because it is set before the click that
    // prints.
    pwk::DruckAuftrag::setAusgabeOrdner(unten("gesperrt/Ausdrucke"));

    vorschauZeigen().druckenKnopf->click();
    EXPECT_FALSE(Forms::of<AnsichtDruckSeite>().letzterDruck().gedruckt);
    // The preview needs no output folder and says nothing, so the single message comes from the
    // print click.
    ASSERT_EQ(gezeigt().size(), 1u);
    EXPECT_TRUE(gezeigt()[0].text.startsWith("Der Ausdruck ist fehlgeschlagen. ")) << gezeigt()[0].text.toStdString();
    EXPECT_FALSE(gezeigt()[0].text.contains("als PDF gespeichert"));
}

// The same form instance is hidden and shown again with another keyword. A keyword or drawing kept
// from the first show would surface as the wrong first text.
TEST_F(DruckTest, JedeAktivierungLiestDenSchluesselNeu) {
    testseiteRegistrieren("serien", "Ligastatistik: Serien");
    testseiteRegistrieren("Torjager", "Torschützenliste");
    schluesselSchreiben("serien");
    DruckvorschauFenster& vorschau = vorschauZeigen();
    ASSERT_FALSE(vorschau.vorschauBild->texte().empty());
    EXPECT_EQ(vorschau.vorschauBild->texte().front(), "Ligastatistik: Serien");

    vorschau.schliessenKnopf->click();
    schluesselSchreiben("Torjager");
    vorschauZeigen();
    ASSERT_FALSE(vorschau.vorschauBild->texte().empty());
    EXPECT_EQ(vorschau.vorschauBild->texte().front(), "Torschützenliste");
    EXPECT_TRUE(gezeigt().empty());
}

// --- Keywords ---------------------------------------------------------------------------------

TEST_F(DruckTest, JederSchluesselRuftGenauSeineSeite) {
    // The keywords as the views write them, in the order of the dispatch.
    const QStringList schluessel = {
        "Ergebnisverteilung", "Kreuztabelle", "serien", "meisten", "top6", "Saisontabellen",
        "ewig", "Trainingsleistungen", "Diagramm", "Mannschaftsstatistik", "wanntore",
        "wiefielen", "wasvorlagen", "spiele", "Saisonspiegel", "Notenaktuell", "Torjager",
        "Jahreskalender", "ligauber", "ligauber2", "tabellegesamt", "trainingsweltmeister",
        "training"};
    // The loop below walks the list and the table side by side, so both need the same length. A
    // new keyword has to be added to the list above and counted here.
    ASSERT_EQ(pwk::druck_schluessel_tabelle().size(), 23u);
    // The callbacks refer to this local variable, so they may run only while the test body does.
    QStringList gerufen;
    for (int k = 0; k < schluessel.size(); ++k) {
        EXPECT_EQ(QString::fromLatin1(pwk::druck_schluessel_tabelle()[static_cast<std::size_t>(k)].schluessel),
                  schluessel[k]);
        // A copy per round, so that each callback reports its own keyword.
        const QString s = schluessel[k];
        ASSERT_TRUE(pwk::druckseite_registrieren(s, [&gerufen, s](const SeitenZiel&) { gerufen << s; }));
    }
    PictureBox bild;
    pwk::Form* fenster = nullptr;
    // Fetched without being shown: no keyword file exists yet, and an activation would take the
    // error path and leave a message, which the last check forbids.
    fenster = Forms::get("DruckvorschauFenster");
    ASSERT_NE(fenster, nullptr);
    for (const QString& s : schluessel) {
        SCOPED_TRACE(s.toStdString());
        // Emptied for each keyword, so that comparing with a one-element list catches a missing
        // call, an extra one and a wrong one.
        gerufen.clear();
        schluesselSchreiben(s);
        // The keyword is not passed in; the dispatch reads it from the file written just above.
        EXPECT_EQ(pwk::druckseite_zeichnen({*fenster, bild, DruckFensterArt::Vorschau}), SeitenErgebnis::Gezeichnet);
        EXPECT_EQ(gerufen, QStringList{s});
    }
    EXPECT_TRUE(gezeigt().empty());
}

struct SchluesselFall {
    // Becomes part of the test's name, where googletest wants letters, digits and underscores;
    // hence keine_Auswahl beside a keyword with a blank.
    const char* name;
    const char* schluessel;
    const char* seite;  // the test page expected to draw, or nullptr
};

// DruckTest already derives from the googletest base class, so only the parameter interface is
// added here.
class Schluesselvergleich : public DruckTest, public ::testing::WithParamInterface<SchluesselFall> {};

// ligauber is the beginning of ligauber2, so with both registered a comparison by prefix would
// draw the wrong page. Upper case or a trailing blank must also miss.
TEST_P(Schluesselvergleich, NurGenauGleicheSchluesselTreffen) {
    const SchluesselFall& f = GetParam();
    testseiteRegistrieren("ligauber", "Kurzinfo - Mannschaften");
    testseiteRegistrieren("ligauber2", "Spielplan");
    schluesselSchreiben(f.schluessel);
    DruckvorschauFenster& vorschau = vorschauZeigen();
    if (f.seite) {
        ASSERT_FALSE(vorschau.vorschauBild->texte().empty());
        EXPECT_EQ(vorschau.vorschauBild->texte().front(), f.seite);
        EXPECT_EQ(aufrufe_.size(), 1u);
    } else {
        EXPECT_TRUE(vorschau.vorschauBild->anzeigeliste().empty());
        EXPECT_TRUE(aufrufe_.empty());
        // KeinSchluessel stands for a keyword that is not in the table; one that is in the table
        // but has no page gives KeineSeite and a message.
        EXPECT_EQ(vorschau.letztesErgebnis(), SeitenErgebnis::KeinSchluessel);
    }
    // A keyword outside the table says nothing in the preview.
    EXPECT_TRUE(gezeigt().empty());
    EXPECT_TRUE(vorschau.isVisible());
}

INSTANTIATE_TEST_SUITE_P(
    Faelle, Schluesselvergleich,
    ::testing::Values(SchluesselFall{"ligauber", "ligauber", "Kurzinfo - Mannschaften"},
                      SchluesselFall{"ligauber2", "ligauber2", "Spielplan"},
                      SchluesselFall{"Grossschreibung", "Ligauber", nullptr},
                      SchluesselFall{"Leerzeichen", "ligauber ", nullptr},
                      SchluesselFall{"keine_Auswahl", "keine Auswahl", nullptr}),
    [](const auto& fall) { return std::string(fall.param.name); });

// The return value tells whether the keyword is in the table, not whether a page is now present:
// an empty callback also returns true, yet removes the page. TearDown relies on that.
TEST_F(DruckTest, RegistrierungNurFuerSchluesselDerTabelle) {
    EXPECT_FALSE(pwk::druckseite_registrieren("Tabellegesamt", [](const SeitenZiel&) {}));
    EXPECT_FALSE(pwk::druckseite_registriert("Tabellegesamt"));
    EXPECT_TRUE(pwk::druckseite_registrieren("tabellegesamt", [](const SeitenZiel&) {}));
    EXPECT_TRUE(pwk::druckseite_registriert("tabellegesamt"));
    EXPECT_TRUE(pwk::druckseite_registrieren("tabellegesamt", {}));
    EXPECT_FALSE(pwk::druckseite_registriert("tabellegesamt"));
}

// --- Nothing to print ---------------------------------------------------------------------------

TEST_F(DruckTest, UnbekannterSchluesselDrucktNichtsUndSagtEs) {
    // The capital T keeps this out of the table. The preview stays silent about it, and only the
    // print click explains that nothing was printed.
    schluesselSchreiben("Tabellegesamt");
    DruckvorschauFenster& vorschau = vorschauZeigen();
    EXPECT_TRUE(gezeigt().empty());

    vorschau.druckenKnopf->click();
    EXPECT_TRUE(pdfs().isEmpty());
    ASSERT_EQ(gezeigt().size(), 1u);
    EXPECT_EQ(gezeigt()[0].text,
              "Für die zuletzt gezeigte Ansicht gibt es keine Druckseite. Es wurde nichts gedruckt.");
    EXPECT_FALSE(Forms::of<AnsichtDruckSeite>().letzterDruck().gedruckt);
    // The keyword file is left as it was.
    EXPECT_EQ(schluesselDatei(), QByteArray("\"Tabellegesamt\"\r\n"));
}

TEST_F(DruckTest, SchluesselOhneDruckseiteDrucktNichtsUndSagtEs) {
    // Another page is registered to show that it does not step in for the missing one; aufrufe_
    // stays empty to the end.
    testseiteRegistrieren("serien", "Serien");
    schluesselSchreiben("meisten");  // in the table, but no page registered
    DruckvorschauFenster& vorschau = vorschauZeigen();
    ASSERT_EQ(gezeigt().size(), 1u);
    EXPECT_EQ(gezeigt()[0].text, pwk::meldung_keine_druckseite());
    EXPECT_EQ(gezeigt()[0].text, "Für diese Ansicht gibt es noch keine Druckseite.");
    EXPECT_EQ(vorschau.letztesErgebnis(), SeitenErgebnis::KeineSeite);
    EXPECT_TRUE(vorschau.vorschauBild->anzeigeliste().empty());

    // The printer window repeats the preview's sentence and adds that nothing was printed, which
    // makes this the second message.
    vorschau.druckenKnopf->click();
    EXPECT_TRUE(pdfs().isEmpty());
    ASSERT_EQ(gezeigt().size(), 2u);
    EXPECT_EQ(gezeigt()[1].text, "Für diese Ansicht gibt es noch keine Druckseite. Es wurde nichts gedruckt.");
    EXPECT_TRUE(aufrufe_.empty());
}

TEST_F(DruckTest, FehlerBeimZeichnenImDruckerfensterDrucktNichts) {
    // The page draws in the preview but fails half-way on the printer.
    pwk::druckseite_registrieren("wanntore", [](const SeitenZiel& ziel) {
        ziel.bild.clear();
        ziel.bild.print("Wann fielen die Tore?");
        // The throw depends on the target, so the same callback succeeds in the preview. By then a
        // text is already on the printer's picture, and still no PDF may appear.
        if (ziel.art == DruckFensterArt::Drucker)
            throw pwk::FileError(QStringLiteral("liga/spiele/allespiele_Kreisliga"), QStringLiteral("fehlt"));
    });
    schluesselSchreiben("wanntore");
    DruckvorschauFenster& vorschau = vorschauZeigen();
    ASSERT_TRUE(gezeigt().empty());

    vorschau.druckenKnopf->click();
    EXPECT_TRUE(pdfs().isEmpty());
    ASSERT_EQ(gezeigt().size(), 2u);
    // The error path of the dispatch, then the print pass's note.
    EXPECT_EQ(gezeigt()[0].text, kKeineAuswahl);
    EXPECT_EQ(gezeigt()[0].titel, "info");
    EXPECT_TRUE(gezeigt()[1].text.startsWith(
        "Die Druckseite konnte nicht gezeichnet werden. Es wurde nichts gedruckt."));
    EXPECT_EQ(schluesselDatei(), QByteArray("\"keine Auswahl\"\r\n"));
    // Also in the printer window the preview is the one hidden.
    EXPECT_FALSE(vorschau.isVisible());
    EXPECT_FALSE(Forms::of<AnsichtDruckSeite>().letzterDruck().gedruckt);
}

// Throws a plain standard exception where the test above uses a file error; both must end in the
// same message and the same rewritten keyword file.
TEST_F(DruckTest, FehlerInDerVorschauNimmtDenFehlerpfad) {
    pwk::druckseite_registrieren("Kreuztabelle", [](const SeitenZiel& ziel) {
        ziel.bild.clear();
        ziel.bild.print("Ligastatistik: Kreuztabelle ");
        throw std::runtime_error("Überlauf");
    });
    schluesselSchreiben("Kreuztabelle");
    DruckvorschauFenster& vorschau = vorschauZeigen();
    ASSERT_EQ(gezeigt().size(), 1u);
    EXPECT_EQ(gezeigt()[0].text, kKeineAuswahl);
    EXPECT_EQ(vorschau.letztesErgebnis(), SeitenErgebnis::Fehler);
    EXPECT_FALSE(vorschau.isVisible());
    EXPECT_EQ(schluesselDatei(), QByteArray("\"keine Auswahl\"\r\n"));
    // What was drawn up to the failure stays in the picture.
    EXPECT_EQ(vorschau.vorschauBild->texte(), std::vector<QString>{"Ligastatistik: Kreuztabelle "});
}

}  // namespace
