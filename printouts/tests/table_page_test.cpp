// The printed overall table: the page in table order with its form squares, the own team,
// the empty games cell, the no-data page, the printed PDF, and the failure path.
#include "printouts/table_page.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"
#include "mainwindow/print_preview.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <QApplication>
#include <QDir>
#include <QGuiApplication>
#include <QScreen>
#include <QProcess>
#include <QPushButton>
#include <QRectF>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <set>
#include <vector>

namespace pwk {
namespace {

using test::Begegnung;

const QString kLiga = QStringLiteral("Kreisliga");

class TabellenSeiteTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        test::zeichenUmgebung();
        test::ligaOrdnerAnlegen();
        datenbestand_zuruecksetzen();
        ausgabe_ = unten("Ausdrucke_Test");
        DruckAuftrag::setZiel(DruckZiel::Pdf);
        DruckAuftrag::setAusgabeOrdner(ausgabe_);
        meldungen_ = std::make_unique<SkriptMeldungen>();
        druckfenster_registrieren();
        tabellen_druckseiten_registrieren();
        test::auswahldateienSchreiben(kLiga, "A");
        writeRecords(pfad("\\temp\\druck_aktuell"), RecordWriter().text("tabellegesamt"));
        writeRecords(pfad("\\liga\\menu"), RecordWriter().text("Kalender"));
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    }

    void TearDown() override {
        Forms::unloadAll();
        druckseite_registrieren("tabellegesamt", {});
        meldungen_.reset();
        DruckAuftrag::setAusgabeOrdner({});
        datenbestand_zuruecksetzen();
        test::ArbeitsordnerTest::TearDown();
    }

    // The page drawn through the dispatch into a page picture of the printer's size.
    SeitenErgebnis zeichnen() {
        return druckseite_zeichnen({*Forms::get("DruckvorschauFenster"), seite_, DruckFensterArt::Drucker});
    }

    static constexpr double W = kSeitenBreite / 1.2;
    static constexpr double H = kSeitenHoehe / 2;

    // The texts drawn at x (fraction of W) in the rows, top to bottom.
    std::vector<QString> spalte(double x) const {
        std::vector<const ZeichenBefehl*> t;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && std::abs(z.p1.x() - x * W) < 1 && z.p1.y() >= 0.2 * H)
                t.push_back(&z);
        std::stable_sort(t.begin(), t.end(), [](const auto* a, const auto* b) { return a->p1.y() < b->p1.y(); });
        std::vector<QString> texte;
        for (const auto* z : t) texte.push_back(z->text);
        return texte;
    }

    // The form squares of row i of n (boxes without outline in the form cell), left to
    // right, as their colours.
    std::vector<QColor> quadrate(int i, int n) const {
        const double oben = (0.2 + (i - 1) * 0.8 / n) * H;
        std::vector<const ZeichenBefehl*> q;
        for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt) continue;
            if (std::abs(z.p1.y() - (oben + 0.01 * H)) > 1 || z.p1.x() < 0.379 * W || z.p2.x() > 0.53 * W) continue;
            q.push_back(&z);
        }
        std::stable_sort(q.begin(), q.end(), [](const auto* a, const auto* b) { return a->p1.x() < b->p1.x(); });
        std::vector<QColor> farben;
        for (const auto* z : q) farben.push_back(z->fuellFarbe);
        return farben;
    }

    QString pdfText() const {
        const QStringList pdfs = QDir(ausgabe_).entryList({"*.pdf"}, QDir::Files, QDir::Name);
        if (pdfs.size() != 1) return QStringLiteral("<%1 PDF>").arg(pdfs.size());
        QProcess p;
        p.start("pdftotext", {"-layout", QDir(ausgabe_).filePath(pdfs.front()), "-"});
        if (!p.waitForFinished(30000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }

    PictureBox seite_;
    QString ausgabe_;
    std::unique_ptr<SkriptMeldungen> meldungen_;
};

const QColor kGruen(0, 255, 0);
const QColor kGelb(255, 255, 0);

TEST_F(TabellenSeiteTest, GedruckteSeiteHaeltDieMannschaftenInTabellenordnung) {
    test::ligaSchreiben(kLiga, {"SV Nord", "FC Süd", "TuS West", "VfB Ost"}, 6,
                        {{1, {{"SV Nord", "FC Süd", "1", "1"}, {"TuS West", "VfB Ost", "1", "0"}}}});
    test::auswahldateienSchreiben(kLiga, "SV Nord");

    Forms::show("DruckvorschauFenster");
    Forms::of<DruckvorschauFenster>().druckenKnopf->click();

    const QString text = pdfText();
    const QStringList ordnung = {"TuS West", "FC Süd", "SV Nord", "VfB Ost"};
    qsizetype vorher = -1;
    for (const QString& team : ordnung) {
        const qsizetype stelle = text.indexOf(team);
        EXPECT_GT(stelle, vorher) << team.toStdString() << "\n" << text.toStdString();
        vorher = stelle;
    }
    EXPECT_TRUE(text.contains("Tabelle (Gesamt)")) << text.toStdString();
    EXPECT_TRUE(text.contains("Ligastatistik")) << text.toStdString();
    EXPECT_EQ(test::dateiBytes("\\liga\\menu"), QByteArray("\"Tabelle\"\r\n"));
    EXPECT_EQ(test::formdateiBytes("FC Süd"), test::formBytes({5}));
}

TEST_F(TabellenSeiteTest, ZeilenMitFormquadratenEigenerMannschaftUndLeeremSpielfeld) {
    // A plays every day: days 1 to 6 won, drawn, lost, won, won, drawn (newest: drawn).
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D", "E"}, 10,
                        {{1, {{"A", "B", "2", "0"}}},
                         {2, {{"C", "A", "1", "1"}}},
                         {3, {{"A", "D", "0", "3"}}},
                         {4, {{"B", "A", "0", "1"}}},
                         {5, {{"A", "C", "4", "0"}}},
                         {6, {{"D", "A", "2", "2"}}}});
    datenbestand().liga_kopf.liga_teams.slot(1) = Item::text("vorher");

    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);

    // B and E have no points; E's difference of 0 puts it above B's -3.
    EXPECT_EQ(spalte(0.15), (std::vector<QString>{"A", "D", "C", "E", "B"}));
    EXPECT_EQ(spalte(0.08), (std::vector<QString>{" 1 .", " 2 .", " 3 .", " 4 .", " 5 ."}));
    // E has no counted match: its games cell stays empty, the other figures show 0.
    EXPECT_EQ(spalte(0.55), (std::vector<QString>{" 6 ", " 2 ", " 2 ", " 2 "}));
    EXPECT_EQ(spalte(0.60), (std::vector<QString>{" 3 ", " 1 ", " 0 ", " 0 ", " 0 "}));
    EXPECT_EQ(spalte(0.77).front(), " 10 : 6 ");
    EXPECT_EQ(spalte(0.85), (std::vector<QString>{" 4 ", " 3 ", "-4 ", " 0 ", "-3 "}));

    // The newest five, oldest leftmost as on the table view: drawn, lost, won, won, drawn.
    EXPECT_EQ(quadrate(1, 5), (std::vector<QColor>{kGelb, kRot, kGruen, kGruen, kGelb}));
    EXPECT_EQ(quadrate(2, 5), (std::vector<QColor>{kGruen, kGelb}));  // D: 3:0, 2:2
    EXPECT_TRUE(quadrate(4, 5).empty());  // E

    // The own team's name stands white and bold on red, as on the table view.
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || std::abs(z.p1.x() - 0.15 * W) > 1) continue;
        EXPECT_EQ(z.farbe, z.text == "A" ? QColor(255, 255, 255) : QColor(0, 0, 0)) << z.text.toStdString();
        EXPECT_EQ(z.fett, z.text == "A") << z.text.toStdString();
    }
    // The own team's name box is red, the others white.
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt || std::abs(z.p1.x() - 0.135 * W) > 1) continue;
        const bool zeileA = z.p1.y() < (0.2 + 0.16) * H;
        EXPECT_EQ(z.fuellFarbe, zeileA ? kRot : QColor(255, 255, 255)) << z.p1.y();
    }
    // The page leaves the data store alone and rebuilds the form files.
    EXPECT_EQ(datenbestand().liga_kopf.liga_teams[1], Item::text("vorher"));
    EXPECT_EQ(test::formdateiBytes("A"), test::formBytes({1, 5, 3, 4, 1, 5}));
    EXPECT_EQ(test::formdateiBytes("E"), test::formBytes({}));
}

// The rows of the table take one size, the one the longest name needs, the own team's too:
// places, names, figures and the form squares' match days alike.
TEST_F(TabellenSeiteTest, ZeilenInEinerGroesse) {
    test::ligaSchreiben(kLiga, {"SV Nord", "SV Germania Bietigheim-Bissingen II", "FC Süd", "Sportfreunde Schwäbisch Gmünd"},
                        6, {{1, {{"SV Nord", "FC Süd", "1", "0"}}}, {2, {{"FC Süd", "SV Nord", "2", "2"}}}});
    test::auswahldateienSchreiben(kLiga, "SV Nord");
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    std::set<double> groessen;
    int namen = 0, tage = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.p1.y() < 0.2 * H || z.text.trimmed().isEmpty()) continue;
        groessen.insert(z.schriftGroesse);
        if (std::abs(z.p1.x() - 0.15 * W) < 1) ++namen;
        if (z.p1.x() > 0.375 * W && z.p1.x() < 0.53 * W) ++tage;
    }
    EXPECT_EQ(namen, 4);
    EXPECT_EQ(tage, 4);  // two match days of SV Nord and of FC Süd
    EXPECT_EQ(groessen.size(), 1u);
}

TEST_F(TabellenSeiteTest, LigaOhneMannschaftenGibtDieSeiteOhneDaten) {
    writeRecords(pfad("\\liga\\default"),
                 RecordWriter().line({Item::text("default"), Item::text("1998/1999"), Item::number(0)}));
    test::auswahldateienSchreiben("default", "default");
    writeRecords(pfad("\\liga\\tendenz\\A"), RecordWriter().number(1).number(4));

    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);

    const auto t = seite_.texte();
    const auto zahl = [&t](const QString& s) { return std::count(t.begin(), t.end(), s); };
    EXPECT_EQ(zahl("default"), 1);
    EXPECT_EQ(zahl("[Keine Daten vorhanden]"), 1);
    EXPECT_EQ(zahl("Ligastatistik"), 1);
    EXPECT_EQ(zahl("Tabelle (Gesamt)"), 2);  // its grey shadow and the black text
    EXPECT_EQ(zahl("Mannschaft"), 1);
    EXPECT_EQ(test::formdateiBytes("A"), test::formBytes({4}));
    EXPECT_EQ(test::dateiBytes("\\liga\\menu"), QByteArray("\"Tabelle\"\r\n"));
    // The page leaves "Tahoma", 8 points, not bold, black.
    EXPECT_EQ(seite_.fontName, "Tahoma");
    EXPECT_EQ(seite_.fontSize, 8);
    EXPECT_FALSE(seite_.fontBold);
    EXPECT_EQ(seite_.foreColor, QColor(0, 0, 0));
}

TEST_F(TabellenSeiteTest, FehlenderSpieltagNimmtDenFehlerpfadDesDruckens) {
    test::ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6, {{1, {{"A", "B", "1", "0"}}}});
    QFile::remove(pfad("\\liga\\spieltage\\Spieltag_sechs" + kLiga));

    EXPECT_EQ(zeichnen(), SeitenErgebnis::Fehler);
    EXPECT_EQ(test::dateiBytes("\\temp\\druck_aktuell"), QByteArray("\"keine Auswahl\"\r\n"));
    ASSERT_FALSE(meldungen_->gezeigt.empty());
    EXPECT_EQ(meldungen_->gezeigt.back().text, "Sie haben keine Auswahl getätigt.");
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

// The preview on the screens coaches use: the printed page scaled down as a whole.
// (overrides the preview's own height divisor of 1.3: the page is drawn in the printer's
// units and shown through one scale, so its texts stand where they stand on paper.)
// Runs under a configured virtual screen (PWK_BILDSCHIRM); skipped on the default one.
class VorschauBildschirmTest : public TabellenSeiteTest {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM")) GTEST_SKIP() << "runs on a configured screen only";
        TabellenSeiteTest::SetUp();
    }
};

TEST_F(VorschauBildschirmTest, TexteDerVorschauSindDieDerSeiteVerkleinert) {
    test::vollstaendigeSaisonSchreiben(kLiga, 16);
    test::auswahldateienSchreiben(kLiga, "Team 03");
    Forms::show("DruckvorschauFenster");
    DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
    ASSERT_EQ(vorschau.letztesErgebnis(), SeitenErgebnis::Gezeichnet);
    const double massstab = vorschau.vorschauMassstab();
    ASSERT_GT(massstab, 0.1);
    const auto gezeigt = vorschau.vorschauBild->textLaeufe();

    // The page as the printer window draws it.
    vorschau.druckenKnopf->click();
    const auto& drucker = Forms::of<AnsichtDruckSeite>();
    const auto gedruckt = drucker.seitenBild->textLaeufe();
    ASSERT_EQ(gezeigt.size(), gedruckt.size());
    ASSERT_GT(gedruckt.size(), 50u);
    for (std::size_t k = 0; k < gedruckt.size(); ++k) {
        SCOPED_TRACE(gedruckt[k].text.toStdString());
        EXPECT_EQ(gezeigt[k].text, gedruckt[k].text);
        const QRectF zurueck(gezeigt[k].rahmen.topLeft() / massstab, gezeigt[k].rahmen.size() / massstab);
        EXPECT_NEAR(zurueck.left(), gedruckt[k].rahmen.left(), 1.0);
        EXPECT_NEAR(zurueck.top(), gedruckt[k].rahmen.top(), 1.0);
        EXPECT_NEAR(zurueck.width(), gedruckt[k].rahmen.width(), 0.02 * gedruckt[k].rahmen.width());
    }
    // Printing shows no window larger than the screen.
    const QSize bildschirm = QGuiApplication::primaryScreen()->geometry().size();
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        SCOPED_TRACE(w->objectName().toStdString());
        EXPECT_LE(w->frameGeometry().width(), bildschirm.width());
        EXPECT_LE(w->frameGeometry().height(), bildschirm.height());
    }
    EXPECT_FALSE(drucker.isVisible());
}

}  // namespace
}  // namespace pwk
