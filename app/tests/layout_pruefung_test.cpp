// The layout check: every view the main window draws, every window with a picture and every
// print page, drawn from the realistic season (and its variants) at the screen size the test
// runs on, read back from the pictures' display lists and held to the rules (a) to (h) of
// layout_regeln.h. Findings of a view are written to <build>/layout-befunde/<size>.txt.
// Views not mended yet stand in the ratchet of open findings with their count per rule: they
// must still draw, and their count must not grow, so the list can only shrink.
#include "app/app_registrierung.h"
#include "app/tests/ansichten_gang.h"
#include "app/tests/layout_regeln.h"
#include "app/tests/programm_testhilfe.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/printer.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "start/tests/saison/echte_saison.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QPushButton>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTextStream>
#include <QLineF>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace pwk {
namespace {

using test::Befund;
using test::bildPruefen;

QString varianteName(const test::SaisonVariante& v);

class LayoutPruefung : public test::SaisonProgrammTest, public ::testing::WithParamInterface<test::SaisonVariante> {
protected:
    LayoutPruefung() : SaisonProgrammTest(GetParam()) {}
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM")) GTEST_SKIP() << "runs once per screen size (ctest)";
        SaisonProgrammTest::SetUp();
    }
    void TearDown() override {
        if (qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM")) return;
        SaisonProgrammTest::TearDown();
    }

    // Every picture of every window of the program that holds a drawing.
    void allePruefen(const QString& ansicht, std::vector<Befund>& befunde) {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* f = qobject_cast<Form*>(w);
            if (!f) continue;
            const bool seite = qobject_cast<DruckSeitenFenster*>(f) != nullptr;
            for (PictureBox* b : f->findChildren<PictureBox*>()) {
                if (b->anzeigeliste().empty()) continue;
                if (!b->isVisible() && !(seite && b->objectName() == QLatin1String("seitenBild")) &&
                    b->objectName() != QLatin1String("Seite"))
                    continue;
                const bool istSeite = seite || b->objectName() == QLatin1String("Seite");
                bildPruefen(ansicht + QStringLiteral(" [%1.%2]").arg(f->formName(), b->objectName()), *b, istSeite, befunde);
            }
        }
    }

    // Hides every window but the main window, unloading print windows so each prints anew.
    static void aufraeumen() { test::fenster_aufraeumen(); }
};

QString varianteName(const test::SaisonVariante& v) {
    return v.nurErsterStart ? QStringLiteral("ErsterStart")
                            : QStringLiteral("Saison_%1Teams_%2Spieler%3")
                                  .arg(v.teams)
                                  .arg(v.spieler)
                                  .arg(v.langeNamen ? "_LangeNamen" : "");
}

TEST_P(LayoutPruefung, JedeAnsichtUndSeiteHaeltIhreTexteInIhrenKaesten) {
    HauptFenster& f = hauptfenster();
    f.Show();
    hauptfenster_starten();
    std::vector<Befund> befunde;
    test::BefundZahlen gezaehlt;
    // A finding in the main window counts for the view that first shows it: its side panels
    // and views stay drawn while other windows open, and what they showed before is not
    // the new window's. Other windows are unloaded after each view.
    std::set<QString> schonGezeigt;
    // What a coach sees, to look at: for the realistic season, the centre picture of each view
    // (of a print page, the page itself) as a picture file and the printed PDFs, beside the
    // report.
    const bool ablegen = GetParam() == test::kSaison;
    const QString groesse = qEnvironmentVariable("PWK_BILDSCHIRM");
    const QString ablage = QStringLiteral(PWK_BAUORDNER "/layout-befunde/%1_%2").arg(varianteName(GetParam()), groesse);
    QDir(ablage).removeRecursively();
    if (ablegen) QDir().mkpath(ablage);
    int nummer = 0;
    auto pruefen = [&](const QString& ansicht, const PictureBox& ablagebild) {
        if (ablegen) {
            static const QRegularExpression zeichen(QStringLiteral("[^A-Za-z0-9]+"));
            const QString datei = QString(ansicht).replace(zeichen, QStringLiteral("_"));
            ablagebild.saveImage(QStringLiteral("%1/%2_%3.png").arg(ablage).arg(++nummer, 3, 10, QChar(u'0')).arg(datei));
        }
        std::vector<Befund> neu;
        allePruefen(ansicht, neu);
        auto& n = gezaehlt[ansicht];
        for (Befund& b : neu) {
            const QString bild = b.ansicht.mid(ansicht.size());
            if (bild.startsWith(QStringLiteral(" [HauptFenster.")) &&
                !schonGezeigt.insert(bild + u'\t' + b.text + u'\t' + b.was).second)
                continue;
            ++n[b.regel];
            befunde.push_back(std::move(b));
        }
        aufraeumen();
    };
    pruefen(QStringLiteral("Start"), *f.hauptbild);
    for (Hauptereignis e : alle_ereignisse()) {
        const std::optional<QString> name = test::ereignis_vorbereiten(f, e);
        if (!name) continue;
        SCOPED_TRACE(name->toStdString());
        f.ereignisAusloesen(e);
        pruefen(*name, *f.hauptbild);
    }
    // Every print page by its keyword, drawn at its printed size.
    for (const DruckSchluessel& s : druck_schluessel_tabelle()) {
        const QString schluessel = QString::fromLatin1(s.schluessel);
        if (!druckseite_registriert(schluessel)) continue;
        dateien::druck_schluessel_schreiben(schluessel);
        DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
        vorschau.seiteAnzeigen();
        pruefen(QStringLiteral("Seite ") + schluessel, *vorschau.Seite);
    }

    if (ablegen) {
        for (const QFileInfo& pdf : QDir(DruckAuftrag::ausgabeOrdner()).entryInfoList({QStringLiteral("*.pdf")}))
            QFile::copy(pdf.filePath(), ablage + u'/' + pdf.fileName());
    }
    test::befundeMelden(QStringLiteral(PWK_BAUORDNER "/layout-befunde/%1_%2.txt").arg(varianteName(GetParam()), groesse),
                        gezaehlt, befunde);
}

// Rule (e) with a title over a list: the title heads its column and is passed over; a list
// whose own entries differ in size is still found, under a title or with a large entry.
TEST(LayoutRegeln, TitelUeberDerListeZaehltNichtZuIhrerSpalte) {
    test::zeichenUmgebung();
    const struct {
        const char* name;
        double titel;  // the title's size, 0: none
        bool titelFett;
        std::vector<double> eintraege;  // the sizes of the entries, one row each
        int befunde;
    } faelle[] = {
        {"Titel über einer Liste in einer Größe", 14, true, {8, 8, 8, 8}, 0},
        {"großes Kapselschild über einer Liste", 13, true, {8, 8, 8}, 0},
        {"Liste mit einem kleineren Eintrag", 14, true, {8, 7, 8, 8}, 1},
        {"ohne Titel gemischt", 0, true, {8, 7, 8}, 1},
        {"großer fetter Eintrag mitten in der Liste", 14, true, {8, 14, 8, 8}, 1},
        {"großer magerer Text über der Liste", 14, false, {8, 8, 8}, 1},
        {"Zwischenüberschrift unter 13 pt", 10, true, {8, 8, 8}, 1},
        {"Kopf aus fettem Streifentext und Titel", 16, true, {8, 8, 8}, 0},
        {"großer fetter Text unter den Einträgen", 0, true, {8, 8, 8, 14}, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox b;
        b.setzeLage(0, 0, 9000, 9000);
        b.fontName = QStringLiteral("Tahoma");
        const auto schreiben = [&](double y, double groesse, bool fett, const QString& t) {
            b.fontSize = groesse;
            b.fontBold = fett;
            b.currentX = 600;
            b.currentY = y;
            b.print(t);
        };
        if (f.titel == 16) schreiben(0, 8, true, QStringLiteral("Kurzinfo - Mannschaften"));
        if (f.titel > 0) schreiben(300, f.titel, f.titelFett, QStringLiteral("Serien"));
        double y = 1200;
        for (double g : f.eintraege) {
            schreiben(y, g, g >= 13, QStringLiteral("TSV Schwäbisch Hall-Hessental"));
            y += 400;
        }
        std::vector<Befund> befunde;
        bildPruefen(QStringLiteral("Prüfbild"), b, false, befunde);
        EXPECT_EQ(std::count_if(befunde.begin(), befunde.end(), [](const Befund& x) { return x.regel == 'e'; }),
                  f.befunde);
    }
}

// Rule (e) and the tables of a page: texts that share a left edge are one column only where
// their rows line up in another column too, or stand alone on their lines; a heading in a tab
// of its own, set off above the column, is its head; headings far above a list at its margin
// are a block of their own. A column whose own entries jump in size is still found, also with
// an empty cell beside one of them or in it, or a larger entry at its top.
TEST(LayoutRegeln, SpalteNurInnerhalbIhrerTabelleUndOhneIhrenKopf) {
    test::zeichenUmgebung();
    struct Text {
        double x, y, pt;
        bool fett = false;
        bool imKasten = false;  // in a filled box of its own
    };
    const struct {
        const char* name;
        std::vector<Text> texte;
        int befunde;
    } faelle[] = {
        {"Ergebnisse eines Spieltags über der Kopfzeile einer Tabelle",
         {{600, 300, 8}, {3000, 300, 8}, {600, 700, 8}, {3000, 700, 8}, {600, 1100, 8}, {3000, 1100, 8},
          {600, 1600, 6, true}, {1800, 1600, 6, true}, {1800, 2000, 6}, {1800, 2400, 6}},
         0},
        {"Achsenbeschriftung unter den Zahlen einer Tabelle",
         {{600, 300, 6}, {1800, 300, 6}, {600, 700, 6}, {1800, 700, 6}, {600, 1100, 6}, {1800, 1100, 6},
          {300, 3000, 8}, {600, 3000, 8}, {2400, 3000, 8}},
         0},
        {"Spalte einer Tabelle mit einem kleineren Eintrag",
         {{600, 300, 8}, {3000, 300, 8}, {600, 700, 6}, {3000, 700, 8}, {600, 1100, 8}, {3000, 1100, 8}},
         1},
        {"kleinerer Eintrag in einer Zeile mit leeren Zellen",
         {{600, 300, 8}, {3000, 300, 8}, {600, 700, 6}, {600, 1100, 8}, {3000, 1100, 8}},
         1},
        {"Kopfzeile in der Flucht der Spalten, größer als die Einträge",
         {{600, 300, 8, true}, {3000, 300, 8, true}, {600, 700, 6}, {3000, 700, 6}, {600, 1100, 6}, {3000, 1100, 6}},
         2},
        {"Beschriftung allein über zwei Tabellen an einer Kante",
         {{600, 0, 10}, {600, 300, 8}, {3000, 300, 8}, {600, 700, 8}, {3000, 700, 8},
          {600, 1500, 8}, {1800, 1500, 8}, {600, 1900, 8}, {1800, 1900, 8}},
         1},
        {"Überschrift im eigenen Reiter über der Spalte",
         {{600, 0, 8, true, true}, {600, 1200, 6}, {1800, 1200, 6}, {600, 1800, 6}, {1800, 1800, 6}},
         0},
        {"größerer Eintrag in eigener Zelle oben in der Spalte",
         {{600, 300, 8, true, true}, {600, 700, 6}, {600, 1100, 6}, {600, 1500, 6}},
         1},
        {"Überschriften weit über einer Liste am selben Rand",
         {{600, 0, 6}, {600, 300, 10, true, true}, {600, 3000, 8}, {600, 3300, 8}, {600, 3600, 8}, {600, 3900, 8}},
         0},
        {"Überschriften weit über einer Tabelle am selben Rand",
         {{600, 0, 6}, {600, 300, 10, true, true}, {600, 3000, 8}, {3000, 3000, 8}, {600, 3400, 8}, {3000, 3400, 8},
          {600, 3800, 8}, {3000, 3800, 8}},
         0},
        {"kleinerer Eintrag nach einer leeren Zeile der Spalte",
         {{600, 300, 8}, {600, 700, 8}, {600, 1500, 6}, {600, 1900, 8}},
         1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox b;
        b.setzeLage(0, 0, 9000, 9000);
        b.fontName = QStringLiteral("Tahoma");
        for (const Text& t : f.texte) {
            if (t.imKasten) b.filledBox(t.x - 60, t.y - 40, t.x + 2400, t.y + 260, QColor(0, 0, 255));
            b.fontSize = t.pt;
            b.fontBold = t.fett;
            b.foreColor = t.imKasten ? QColor(255, 255, 255) : QColor(0, 0, 0);
            b.currentX = t.x;
            b.currentY = t.y;
            b.print(QStringLiteral("Sindringen 12"));
        }
        std::vector<Befund> befunde;
        bildPruefen(QStringLiteral("Prüfbild"), b, false, befunde);
        EXPECT_EQ(std::count_if(befunde.begin(), befunde.end(), [](const Befund& x) { return x.regel == 'e'; }),
                  f.befunde);
    }
}

// Rule (h) and a title's pale shadow: a shadow as far off as the title badges draw it on a
// page over the whole preview picture is passed over; the same pale text further off is a
// text of its own that does not read.
TEST(LayoutRegeln, SchattenDesTitelsBisZuSeinemVersatz) {
    test::zeichenUmgebung();
    const struct {
        const char* name;
        double versatz;  // of the title from its shadow, in width units of the picture
        int befunde;
    } faelle[] = {
        {"Schatten wie auf einer Seite im ganzen Vorschaubild", 0.004, 0},
        {"blasser Text weit daneben", 0.03, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox b;
        b.setzeLage(0, 0, 12240, 9000);  // as wide as a page
        b.fontName = QStringLiteral("Tahoma");
        b.fontSize = 13;
        b.fontBold = true;
        const double W = b.breite();
        b.foreColor = QColor(210, 210, 210);
        text_an(b, 0.1 * W, 300, QStringLiteral("Wie fielen die Tore?"));
        b.foreColor = QColor(0, 0, 0);
        text_an(b, (0.1 + f.versatz) * W, 300, QStringLiteral("Wie fielen die Tore?"));
        std::vector<Befund> befunde;
        bildPruefen(QStringLiteral("Prüfbild"), b, false, befunde);
        EXPECT_EQ(std::count_if(befunde.begin(), befunde.end(), [](const Befund& x) { return x.regel == 'h'; }),
                  f.befunde);
    }
}

// In an exercise drawing (a picture the exercise renderer draws into) a pitch marking or a
// path may run under a label and a player may stand across a marking's outline, as the coach
// drew them; a box drawn over a label and two labels over each other still count. The same
// drawn into another picture of the window counts every time.
TEST(LayoutRegeln, UebungszeichnungLegtIhreBeschriftungUeberIhreLinien) {
    test::zeichenUmgebung();
    enum class Was { LinieDurch, Markierung, KastenDarueber, TextUeberText, ZeileAusSpielerUndEtikett };
    const struct {
        const char* name;
        const char* bild;
        Was was;
        char regel;
        int befunde;
    } faelle[] = {
        {"Mittellinie durch die Beschriftung", "zeichnungsBilder(0)", Was::LinieDurch, 'd', 0},
        {"Spieler über dem Strafraumrand", "zeichnungsBilder(0)", Was::Markierung, 'a', 0},
        {"Spieler über dem Strafraumrand: keine Linie durch ihn", "zeichnungsBilder(0)", Was::Markierung, 'd', 0},
        {"Kasten über der Beschriftung", "zeichnungsBilder(0)", Was::KastenDarueber, 'd', 1},
        {"Beschriftung über einer anderen", "zeichnungsBilder(4)", Was::TextUeberText, 'b', 1},
        {"Linie durch einen Text außerhalb der Zeichnung", "textBilder(0)", Was::LinieDurch, 'd', 1},
        {"Text über einem Kastenrand außerhalb der Zeichnung", "textBilder(0)", Was::Markierung, 'a', 1},
        {"Spieler und ein Etikett zufällig an einer linken Kante", "zeichnungsBilder(0)", Was::ZeileAusSpielerUndEtikett, 'e', 0},
        {"Texte verschiedener Größen an einer linken Kante außerhalb der Zeichnung", "textBilder(0)",
         Was::ZeileAusSpielerUndEtikett, 'e', 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        Form fenster(QStringLiteral("EbookDruckFenster"));
        PictureBox b(&fenster, QString::fromUtf8(f.bild));
        b.setzeLage(0, 0, 5000, 2700);
        b.fontName = QStringLiteral("Tahoma");
        b.fontSize = 8;
        b.currentX = 2000;
        b.currentY = 1000;
        switch (f.was) {
        case Was::LinieDurch:
            b.print(QStringLiteral("Tempo"));
            b.line(2150, 500, 2150, 2200);
            break;
        case Was::Markierung:
            // The penalty area's outline, its foot through the tile; the letter's line begins
            // above the tile, its ink stands on it.
            b.box(500, 100, 4500, 1100);
            b.filledBox(1980, 1010, 2200, 1300, QColor(255, 0, 0));
            b.currentX = 2000;
            b.currentY = 995;
            b.print(QStringLiteral("S"));
            break;
        case Was::KastenDarueber:
            b.print(QStringLiteral("Tempo"));
            b.filledBox(2050, 1050, 2250, 1150, QColor(0, 0, 0));
            break;
        case Was::TextUeberText:
            b.print(QStringLiteral("45 s / 15 s"));
            b.currentX = 2100;
            b.currentY = 1050;
            b.print(QStringLiteral("T"));
            break;
        case Was::ZeileAusSpielerUndEtikett:
            // Two players' letters and the coach's short label, placed at one left edge by chance.
            for (const auto& [y, pt] : {std::pair{300.0, 8.0}, std::pair{1100.0, 8.0}, std::pair{1900.0, 6.0}}) {
                b.fontSize = pt;
                b.currentX = 2000;
                b.currentY = y;
                b.print(QStringLiteral("S"));
            }
            break;
        }
        std::vector<Befund> befunde;
        bildPruefen(QStringLiteral("Prüfbild"), b, false, befunde);
        EXPECT_EQ(std::count_if(befunde.begin(), befunde.end(), [&](const Befund& x) { return x.regel == f.regel; }),
                  f.befunde);
    }
}

// The findings of one rule over a picture.
// A test picture breite x hoehe twips, set in Tahoma at groesse.
void tahomaBild(PictureBox& b, double breite, double hoehe, double groesse) {
    b.setzeLage(0, 0, breite, hoehe);
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = groesse;
}

long befundeDerRegel(const PictureBox& b, char regel) {
    std::vector<Befund> befunde;
    bildPruefen(QStringLiteral("Prüfbild"), b, false, befunde, true);
    return std::count_if(befunde.begin(), befunde.end(), [&](const Befund& x) { return x.regel == regel; });
}

// Rule (b): a name broken onto two lines set as close as their letters allow is not two
// texts over one another, though the lines' whole ink meets (the "p" of "Johann-Baptist" and
// the "Ö" of "Großhauser-Öttl" stand apart); lines whose letters meet are, and so is a text
// set on another.
TEST(LayoutRegeln, ZweiZeilenUeberdeckenSichNurWoIhreBuchstabenSichTreffen) {
    test::zeichenUmgebung();
    const struct {
        const char* name;
        const char* oben;
        const char* unten;
        bool engsterSchritt;  // the step a card's name takes, else a step of a fifth of a line
        long befunde;
    } faelle[] = {
        {"Name auf zwei Zeilen im engsten Schritt", "Johann-Baptist", "Großhauser-Öttl", true, 0},
        {"Unterlängen über Umlauten", "gggggg", "ÖÖÖÖÖÖ", false, 1},
        {"Name über einem anderen", "Johann-Baptist", "Großhauser-Öttl", false, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox b;
        tahomaBild(b, 6000, 3000, 6);
        const QStringList zeilen{QString::fromUtf8(f.oben), QString::fromUtf8(f.unten)};
        const double schritt = f.engsterSchritt ? enger_zeilen_schritt(b, zeilen, false) : 0.2 * b.textHeight();
        farbtext_an(b, 300, 600, zeilen[0], Qt::black, false);
        farbtext_an(b, 300, 600 + schritt, zeilen[1], Qt::black, false);
        std::vector<const ZeichenBefehl*> z;
        for (const ZeichenBefehl& e : b.anzeigeliste())
            if (e.art == ZeichenBefehl::Art::Text) z.push_back(&e);
        ASSERT_EQ(z.size(), 2U);
        const QRectF schnitt = test::textTinte(*z[0]).intersected(test::textTinte(*z[1]));
        EXPECT_GT(schnitt.height(), 1) << "the lines' whole ink meets in every case";
        EXPECT_EQ(befundeDerRegel(b, 'b'), f.befunde);
    }
}

// Rule (i): a box whose edge a band drawn after it covers loses that stretch of its outline;
// a band drawn first, one that only meets the edge, one in the outline's colour, or an
// outline drawn again over the band lose nothing.
TEST(LayoutRegeln, KastenrandUnterEinerSpaeterGezeichnetenFlaeche) {
    test::zeichenUmgebung();
    enum class Folge { BandDanach, BandDavor, BandAnDerKante, BandInRandfarbe, RandErneut, BildDanach };
    const struct {
        const char* name;
        Folge folge;
        int befunde;
    } faelle[] = {
        {"Band über der Unterkante einer Paarung", Folge::BandDanach, 1},
        {"Band vor dem Kasten gezeichnet", Folge::BandDavor, 0},
        {"Band beginnt an der Unterkante", Folge::BandAnDerKante, 0},
        {"Band in der Farbe des Randes", Folge::BandInRandfarbe, 0},
        {"Rand nach dem Band noch einmal gezogen", Folge::RandErneut, 0},
        {"Bild über der Unterkante", Folge::BildDanach, 1},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox b;
        b.setzeLage(0, 0, 9000, 9000);
        const auto paarung = [&] { kasten_zeichnen(b, 600, 600, 4800, 1200, QColor(255, 255, 255)); };
        const QColor blau(0, 0, 200);
        if (f.folge == Folge::BandDavor) b.filledBox(300, 1050, 6000, 1500, blau);
        paarung();
        switch (f.folge) {
        case Folge::BandDanach: b.filledBox(300, 1050, 6000, 1500, blau); break;
        case Folge::BandAnDerKante: b.filledBox(300, 1200, 6000, 1500, blau); break;
        case Folge::BandInRandfarbe: b.filledBox(300, 1050, 6000, 1500, QColor(0, 0, 0)); break;
        case Folge::RandErneut:
            b.filledBox(300, 1050, 6000, 1500, blau);
            b.box(600, 600, 4800, 1200, QColor(0, 0, 0));
            break;
        case Folge::BildDanach: {
            QImage bild(200, 40, QImage::Format_RGB32);
            bild.fill(Qt::darkGreen);
            b.paintPicture(bild, 300, 1050);
            break;
        }
        case Folge::BandDavor: break;
        }
        EXPECT_EQ(befundeDerRegel(b, 'i'), f.befunde);
    }
}

// Rule (j): a line or a box edge alongside a text's ink closer than a quarter of its height
// touches the letters (a bar's top edge over cap tops and umlaut dots, a name against the
// column rule); further off, beside the text rather than alongside it, or hidden under a
// filled box before the text comes, it does not. A line through the letters is rule (d).
TEST(LayoutRegeln, TextNaeherAlsEinViertelSeinerHoeheAnLinieOderKante) {
    test::zeichenUmgebung();
    enum class Kante { Oben, Unten, Rechts, Links, Durch };
    const struct {
        const char* name;
        Kante kante;
        double abstand;  // from the ink, in quarters of its height
        bool kasten;  // a box's edge rather than a line
        bool daneben;  // moved past the ink's end, beside the text
        bool verdeckt;  // a filled box drawn over the line before the text
        int befunde;
        bool papier = true;  // printed, not a view on the screen
    } faelle[] = {
        {"Balkenoberkante über Versalien und Umlautpunkten", Kante::Oben, 0.3, true, false, false, 1},
        {"Balkenoberkante mit Luft", Kante::Oben, 1.5, true, false, false, 0},
        {"Linie knapp unter der Schrift", Kante::Unten, 0.5, false, false, false, 1},
        {"Spaltenlinie rechts am Namen", Kante::Rechts, 0.2, false, false, false, 1},
        {"Kastenrand links am Text", Kante::Links, 0.0, true, false, false, 1},
        {"Linie weit rechts", Kante::Rechts, 2, false, false, false, 0},
        {"Linie neben dem Text statt an ihm entlang", Kante::Unten, 0.3, false, true, false, 0},
        {"Linie unter einer Fläche vor dem Text", Kante::Oben, 0.3, false, false, true, 0},
        {"Linie durch die Schrift", Kante::Durch, 0, false, false, false, 0},
        {"Balkenoberkante in einer Ansicht am Bildschirm", Kante::Oben, 0.3, true, false, false, 0, false},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox b;
        tahomaBild(b, 9000, 9000, 8);
        // Measured on its own first: the ink of the text at (3000, 3000).
        text_an(b, 3000, 3000, QStringLiteral("Simon Schröder"));
        const QRectF ink = test::textTinte(b.anzeigeliste().back());
        b.clear();
        const double t = kTwipsProPixel;
        const double d = f.abstand * 0.25 * ink.height() * t;
        const double l = ink.left() * t, r = ink.right() * t, o = ink.top() * t, u = ink.bottom() * t;
        const double verschub = f.daneben ? (r - l) + 300 : 0;
        QLineF linie;
        switch (f.kante) {
        case Kante::Oben: linie = QLineF(l - 200, o - d, r + 200, o - d); break;
        case Kante::Unten: linie = QLineF(l - 200 + verschub, u + d, r + 200 + verschub, u + d); break;
        case Kante::Rechts: linie = QLineF(r + d, o - 200, r + d, u + 200); break;
        case Kante::Links: linie = QLineF(l - d, o - 200, l - d, u + 200); break;
        case Kante::Durch: linie = QLineF(l - 200, (o + u) / 2, r + 200, (o + u) / 2); break;
        }
        if (f.kasten) {
            // The box reaches from the edge away from the text by 2000 twips.
            QRectF k;
            if (f.kante == Kante::Oben) k = QRectF(QPointF(linie.x1(), linie.y1()), QPointF(linie.x2(), linie.y1() + 2000));
            else k = QRectF(QPointF(linie.x1(), linie.y1()), QPointF(linie.x1() + 2000, linie.y2()));
            b.box(k.left(), k.top(), k.right(), k.bottom(), QColor(255, 255, 255));
        } else {
            b.line(linie.x1(), linie.y1(), linie.x2(), linie.y2(), QColor(0, 0, 0));
        }
        if (f.verdeckt) b.filledBox(l - 400, o - 400, r + 400, u + 100, QColor(255, 255, 255));
        text_an(b, 3000, 3000, QStringLiteral("Simon Schröder"));
        std::vector<Befund> befunde;
        bildPruefen(QStringLiteral("Prüfbild"), b, false, befunde, f.papier);
        EXPECT_EQ(std::count_if(befunde.begin(), befunde.end(), [](const Befund& x) { return x.regel == 'j'; }), f.befunde);
    }
    // A number printed with its blanks right at its box's left edge: its digits stand a
    // blank's width off the edge.
    PictureBox b;
    b.setzeLage(0, 0, 9000, 9000);
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.box(3000, 2900, 3600, 3300, QColor(0, 0, 0));
    text_an(b, 3000, 3000, QStringLiteral(" 17 "));
    EXPECT_EQ(befundeDerRegel(b, 'j'), 0);
}

// Rule (f) counts letters and digits before "…"; rule (k) finds a name cut with "…" that the
// same picture prints whole, also inside a pairing, but not a short stem or a name only cut.
TEST(LayoutRegeln, GekuerzteNamen) {
    test::zeichenUmgebung();
    const struct {
        const char* name;
        std::vector<const char*> texte;
        char regel;
        int befunde;
    } faelle[] = {
        {"ein Buchstabe", {"Q…"}, 'f', 1},
        {"zwei Buchstaben", {"Se…"}, 'f', 1},
        {"vier Zeichen, zwei Buchstaben", {"1. F…"}, 'f', 1},
        {"vier Buchstaben", {"Quir…"}, 'f', 0},
        {"ganz in einer Paarung, gekürzt in der Tabelle",
         {"SpVgg Unterhaching-Taufkirchen 1920 - TSV Ditzingen", "SpVgg Unterhaching-Taufkirchen 192…"}, 'k', 1},
        {"ganz für sich, gekürzt in der Tabelle", {"SpVgg Unterhaching-Taufkirchen 1920", "SpVgg Unterhaching-Tauf…"}, 'k', 1},
        {"nur gekürzt", {"SpVgg Unterhaching-Taufkirchen 192…", "TSV Ditzingen"}, 'k', 0},
        {"gekürzt wie der ganze Text ohne Rest", {"FC Rot-Weiß…", "FC Rot-Weiß"}, 'k', 0},
        {"zweimal gekürzt", {"SpVgg Unterhaching-Tauf…", "SpVgg Unterhaching-Taufkirchen 192…"}, 'k', 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox b;
        b.setzeLage(0, 0, 12000, 9000);
        b.fontName = QStringLiteral("Tahoma");
        double y = 300;
        for (const char* t : f.texte) {
            text_an(b, 300, y, QString::fromUtf8(t));
            y += 600;
        }
        EXPECT_EQ(befundeDerRegel(b, f.regel), f.befunde);
    }
}

// What the printouts draw onto paper reaches the checks: every picture with where it lands,
// its job and its page; and a page's width is measured over all the pictures on it, so a
// page of two half-width pictures side by side spans the paper, each alone does not.
TEST(LayoutRegeln, BilderAufDemPapierJeAuftragUndSeite) {
    test::zeichenUmgebung();
    QTemporaryDir ordner;
    ASSERT_TRUE(ordner.isValid());
    const QString altOrdner = DruckAuftrag::ausgabeOrdner();
    DruckAuftrag::setAusgabeOrdner(ordner.path());
    struct Gesehen {
        QRectF ziel;
        int auftrag, seite;
    };
    std::vector<Gesehen> gesehen;
    DruckAuftrag::setBildbeobachter([&](const PictureBox& bild, const QRectF& ziel, int auftrag, int seite) {
        EXPECT_FALSE(bild.anzeigeliste().empty());
        gesehen.push_back({ziel, auftrag, seite});
    });
    PictureBox b;
    b.setzeLage(0, 0, 5000, 2000);
    b.line(100, 100, 4900, 1900);
    for (int durchgang = 0; durchgang < 2; ++durchgang) {
        DruckAuftrag a;
        ASSERT_TRUE(a.start());
        ASSERT_TRUE(a.drawPicture(b, 0, 0));
        ASSERT_TRUE(a.drawPicture(b, 5500, 0));
        ASSERT_TRUE(a.neuSeite());
        ASSERT_TRUE(a.drawPicture(b, 0, 3000, 2500, 1000));
        ASSERT_TRUE(a.ende());
    }
    DruckAuftrag::setBildbeobachter({});
    DruckAuftrag::setAusgabeOrdner(altOrdner);
    ASSERT_EQ(gesehen.size(), 6u);
    EXPECT_EQ(gesehen[0].ziel, QRectF(0, 0, b.innenPixel().width() * kTwipsProPixel, b.innenPixel().height() * kTwipsProPixel));
    EXPECT_EQ(gesehen[2].ziel, QRectF(0, 3000, 2500, 1000));
    EXPECT_EQ(gesehen[1].seite, 0);
    EXPECT_EQ(gesehen[2].seite, 1);
    EXPECT_EQ(gesehen[0].auftrag, gesehen[2].auftrag);
    EXPECT_NE(gesehen[3].auftrag, gesehen[0].auftrag);
    EXPECT_EQ(gesehen[3].seite, 0);

    const double breite = DruckAuftrag().seitenBreite();
    const struct {
        const char* name;
        double links, rechts;
        bool befund;
    } faelle[] = {
        {"zwei halbe Bilder nebeneinander", 0.02 * breite, 0.98 * breite, false},
        {"ein halbes Bild allein", 0.02 * breite, 0.5 * breite, true},
        {"breiter als das Papier, verkleinert auf seine Breite", 0, 1.5 * breite, false},
        {"rechts über das Papier, links ein breiter Rand", 0.5 * breite, 1.5 * breite, true},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        EXPECT_EQ(test::seitenbreitePruefen(QStringLiteral("Prüfseite"), f.links, f.rechts, 3000).has_value(), f.befund);
    }
}

INSTANTIATE_TEST_SUITE_P(Saison, LayoutPruefung,
                         ::testing::Values(test::kSaison, test::kSaisonGrosseLiga, test::kErsterStart,
                                           test::kSaisonLangeNamen),
                         [](const auto& p) { return varianteName(p.param).toStdString(); });

}  // namespace
}  // namespace pwk
