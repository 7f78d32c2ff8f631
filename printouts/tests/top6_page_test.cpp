// The printed top-six table: the six chosen from the overall table and ordered by their
// games among each other, their figures and form files, a league of four teams with its
// empty rows, and a league without teams.
#include "printouts/table_page.h"

#include "platform/form.h"
#include "platform/msgbox.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace pwk {
namespace {

using namespace test;

const QString kLiga = QStringLiteral("Kreisliga");
constexpr double W = kDruckW;
constexpr double H = kDruckH;
const QColor kZeilenGrau(210, 210, 210);
const QColor kWeissF(255, 255, 255);

class Top6SeiteTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text("Kalender"));
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(druck::top6));
    }

    SeitenErgebnis zeichnen() { return druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, DruckFensterArt::Drucker}); }

    // The text of row r (1 to 6) in the column at x (fraction of W), standing in its row;
    // "<keiner>" when none.
    QString zelle(int r, double x) const {
        return textInZeile(seite_, x * W, (0.2 + 0.04 * (r - 1)) * H, (0.2 + 0.04 * r) * H);
    }

    QStringList spalte(double x) const {
        QStringList t;
        for (int r = 1; r <= 6; ++r) t.append(zelle(r, x));
        return t;
    }

    PictureBox seite_;
};

// Seven teams "Team A" to "Team G": on day 1 A, C and E win 1:0 at home against B, D and F;
// on day 2 B, D and F win 2:0 at home against G. Overall B, D, F (2:1) stand above E, C, A
// (1:0), G last, so G is left out; among the six A, C and E won their only game.
TEST_F(Top6SeiteTest, DieSechsUnterSichMitFormdateien) {
    const QStringList teams = {"Team A", "Team B", "Team C", "Team D", "Team E", "Team F", "Team G"};
    ligaSchreiben(kLiga, teams, 14,
                  {{1, {{"Team A", "Team B", "1", "0"}, {"Team C", "Team D", "1", "0"}, {"Team E", "Team F", "1", "0"}}},
                   {2, {{"Team B", "Team G", "2", "0"}, {"Team D", "Team G", "2", "0"}, {"Team F", "Team G", "2", "0"}}}});
    auswahldateienSchreiben(kLiga, "Team C");

    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(spalte(0.15), (QStringList{"Team E", "Team C", "Team A", "Team F", "Team D", "Team B"}));
    EXPECT_EQ(spalte(0.08), (QStringList{" 1 .", " 2 .", " 3 .", " 4 .", " 5 .", " 6 ."}));
    EXPECT_TRUE(texte(seite_, "Team G").empty());
    // E: 1 game, won, 1:0, difference 1, 3 points; B: 1 game, lost, 0:1, 0 points.
    const double spalten[] = {0.55, 0.60, 0.64, 0.68, 0.77, 0.85, 0.93};
    QStringList e, b;
    for (double x : spalten) {
        e.append(zelle(1, x));
        b.append(zelle(6, x));
    }
    EXPECT_EQ(e, (QStringList{" 1 ", " 1 ", " 0 ", " 0 ", " 1 : 0 ", " 1 ", " 3 "}));
    EXPECT_EQ(b, (QStringList{" 1 ", " 0 ", " 0 ", " 1 ", " 0 : 1 ", "-1 ", " 0 "}));

    // Rows on grey and white from 0.2 H in steps of 0.04 H; the bands end at W.
    for (int r = 1; r <= 6; ++r)
        EXPECT_TRUE(kastenDa(seite_, r % 2 == 1 ? kZeilenGrau : kWeissF, 0, (0.16 + 0.04 * r) * H, W,
                             (0.2 + 0.04 * r) * H))
            << r;
    EXPECT_TRUE(kastenDa(seite_, QColor(140, 140, 140), 0, 0.1 * H, W, 0.15 * H));
    EXPECT_TRUE(kastenDa(seite_, QColor(160, 160, 160), 0, 0.15 * H, W, 0.19 * H));
    EXPECT_TRUE(texte(seite_, "Ligastatistik").empty());
    // The own team's name cell is red.
    EXPECT_TRUE(kastenDa(seite_, QColor(255, 0, 0), 0.135 * W, 0.245 * H, 0.365 * W, 0.275 * H));

    EXPECT_EQ(dateiBytes("\\liga\\menu"), QByteArray("\"Tabelle\"\r\n"));
    for (const char* t : {"Team A", "Team C", "Team E"}) EXPECT_EQ(formdateiBytes(t), formBytes({1})) << t;
    for (const char* t : {"Team B", "Team D", "Team F"}) EXPECT_EQ(formdateiBytes(t), formBytes({6})) << t;
    EXPECT_EQ(formdateiBytes("Team G"), formBytes({}));
    EXPECT_EQ(seite_.fontSize, 8);

    // Printed: the six in their order, without G.
    Forms::of<AnsichtDruckSeite>();
    const QString text = pdfText();
    qsizetype vorher = -1;
    for (const char* t : {"Team E", "Team C", "Team A", "Team F", "Team D", "Team B"}) {
        const qsizetype stelle = text.indexOf(QString::fromUtf8(t));
        EXPECT_GT(stelle, vorher) << t << "\n" << text.toStdString();
        vorher = stelle;
    }
    EXPECT_FALSE(text.contains("Team G")) << text.toStdString();
}

// A team of the six without a point and with a negative difference among them stays above
// the teams outside the six.
TEST_F(Top6SeiteTest, AussenstehendeStehenUnterDenSechs) {
    // Eight teams: day 1 A - B 3:0, C - D and E - F 1:1; day 2 B - G 5:0. Overall A, B,
    // then C to F with a point each; H and G without one. Among the six B lost 0:3.
    ligaSchreiben(kLiga, {"A", "B", "C", "D", "E", "F", "G", "H"}, 14,
                  {{1, {{"A", "B", "3", "0"}, {"C", "D", "1", "1"}, {"E", "F", "1", "1"}}},
                   {2, {{"B", "G", "5", "0"}}}});
    auswahldateienSchreiben(kLiga, "A");
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    const QStringList namen = spalte(0.15);
    EXPECT_EQ(namen.first(), "A");
    EXPECT_EQ(namen.last(), "B");  // 0 points, 0:3 among the six, still drawn
    EXPECT_FALSE(namen.contains("G") || namen.contains("H"));
    EXPECT_EQ(zelle(6, 0.93), " 0 ");
}

// Four teams without results: rows 1 to 4 in file order, rows 5 and 6 show their
// background and place only; the page prints.
TEST_F(Top6SeiteTest, VierMannschaftenLassenZweiZeilenLeer) {
    ligaSchreiben(kLiga, {"Nord", "Süd", "West", "Ost"}, 6);
    auswahldateienSchreiben(kLiga, "Nord");
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(spalte(0.15), (QStringList{"Nord", "Süd", "West", "Ost", "<keiner>", "<keiner>"}));
    EXPECT_EQ(spalte(0.08), (QStringList{" 1 .", " 2 .", " 3 .", " 4 .", " 5 .", " 6 ."}));
    // A team without a game shows 0 games.
    EXPECT_EQ(zelle(4, 0.55), " 0 ");
    EXPECT_EQ(zelle(5, 0.55), "<keiner>");
    EXPECT_TRUE(kastenDa(seite_, kZeilenGrau, 0, 0.36 * H, W, 0.4 * H));
    EXPECT_TRUE(kastenDa(seite_, kWeissF, 0, 0.4 * H, W, 0.44 * H));
    EXPECT_TRUE(kastenDa(seite_, QColor(0, 0, 255), 0.075 * W, 0.365 * H, 0.125 * W, 0.395 * H));
    // No name cell in the empty rows.
    for (const QRectF& r : kaesten(seite_, kWeissF)) EXPECT_FALSE(nahe(r.left(), 0.135 * W) && r.top() > 0.36 * H);

    Forms::of<AnsichtDruckSeite>();
    EXPECT_TRUE(pdfText().contains("West"));
    for (const Meldung& m : meldungen_->gezeigt) EXPECT_NE(m.text, "Sie haben keine Auswahl getätigt.");
}

TEST_F(Top6SeiteTest, LigaOhneMannschaftenZeigtKopfUndKeineDaten) {
    ligadateiSchreiben(QStringLiteral("default"), {});
    auswahldateienSchreiben(QStringLiteral("default"), QStringLiteral("default"));
    writeRecords(pfad("\\liga\\tendenz\\A"), RecordWriter().number(1).number(4));
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(texte(seite_, "default").size(), 1u);
    EXPECT_EQ(texte(seite_, "Mannschaft").size(), 1u);
    EXPECT_EQ(texte(seite_, "[Keine Daten vorhanden]").size(), 1u);
    EXPECT_TRUE(texte(seite_, "Ligastatistik").empty());
    EXPECT_EQ(formdateiBytes("A"), formBytes({4}));
    EXPECT_EQ(QDir(pfad("\\liga\\tendenz")).entryList(QDir::Files), QStringList{"A"});
}

// A missing match day takes the print dispatch's failure path and writes no form file.
TEST_F(Top6SeiteTest, FehlenderSpieltagNimmtDenFehlerpfad) {
    ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6, {{1, {{"A", "B", "1", "0"}}}});
    QFile::remove(pfad("\\liga\\spieltage\\Spieltag_sechs" + kLiga));
    EXPECT_EQ(zeichnen(), SeitenErgebnis::Fehler);
    EXPECT_EQ(dateiBytes("\\temp\\druck_aktuell"), QByteArray("\"keine Auswahl\"\r\n"));
    EXPECT_TRUE(QDir(pfad("\\liga\\tendenz")).entryList(QDir::Files).isEmpty());
}

}  // namespace
}  // namespace pwk
