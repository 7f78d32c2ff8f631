// The printed result distribution and cross table: counts, bars, shares and goals in page
// units at 8 points whatever the page before left, the no-data and no-games bands, the cross
// table's cells and work file, and a missing match day.
#include "printouts/league_statistics_print.h"

#include "platform/form.h"
#include "platform/msgbox.h"
#include "core/dateien/numbers.h"
#include "core/liga/ligaserien.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <QFile>
#include "platform/picture_drawing.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

using namespace test;

const QString kLiga = QStringLiteral("Kreisliga");
constexpr double W = kDruckW;
constexpr double H = kDruckH;

class LigastatistikDruckTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        auswahldateienSchreiben(kLiga, "A");
        QDir().mkpath(QStringLiteral("Liga/Spiele"));
    }

    SeitenErgebnis zeichnen(const QString& schluessel) {
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(schluessel));
        return druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, DruckFensterArt::Drucker});
    }

    // The texts drawn at y, whatever their x.
    int texteBei(double y) const {
        int n = 0;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && nahe(z.p1.y(), y)) ++n;
        return n;
    }

    PictureBox seite_;
};

const QStringList kFuenf{"A", "B", "C", "D", "E"};

TEST_F(LigastatistikDruckTest, ErgebnisverteilungMitAnteilenUndToren) {
    ligaSchreiben(kLiga, kFuenf, 10,
                  {{1, {{"A", "B", "2", "1"}, {"C", "D", "2", "1"}}},
                   {2, {{"A", "C", "3", "0"}, {"B", "D", "1", "0"}}},
                   {3, {{"A", "D", "6", "2"}, {"B", "C", "2", "2"}}},
                   {4, {{"E", "A", "0", "2"}, {"D", "C", "1", "4"}}},
                   {5, {{"B", "E", "3", ""}}}});
    seite_.fontSize = 13;
    ASSERT_EQ(zeichnen(druck::Ergebnisverteilung), SeitenErgebnis::Gezeichnet);

    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text) {
            EXPECT_EQ(z.schriftGroesse, 8) << z.text.toStdString();
        }
    const double c = 0.9 * W / 21;
    const double x7 = 0.05 * W + 6 * c;
    EXPECT_TRUE(textAn(seite_, "2:1", x7 + 0.004 * W, 0.72 * H));
    EXPECT_TRUE(textAn(seite_, " 2 ", x7 + 0.004 * W, 0.15 * H));
    EXPECT_TRUE(kastenDa(seite_, QColor(0, 115, 0), x7 + 0.01 * W, 2941.2, x7 + c - 0.01 * W, 9781.2));
    // Each share behind its bar, each label left of the bars, in its row of the box.
    EXPECT_EQ(textInZeile(seite_, 5100, 0.81 * H, 0.85 * H), " 62 %");
    EXPECT_EQ(textInZeile(seite_, 0.25 * W + 0.4 * W / 8, 0.86 * H, 0.9 * H), " 12 %");
    EXPECT_EQ(textInZeile(seite_, 0.25 * W + 0.4 * W * 2 / 8, 0.91 * H, 0.95 * H), " 25 %");
    EXPECT_EQ(textInZeile(seite_, 0.06 * W, 0.91 * H, 0.95 * H), "Auswärtssieg");
    EXPECT_TRUE(textAn(seite_, " 29 ( 3,62 )", 0.67 * W, 0.84 * H));
    EXPECT_TRUE(textAn(seite_, " 2,12 : 1,5 ", 0.67 * W, 0.93 * H));
    EXPECT_TRUE(textAn(seite_, "Ligastatistik: Ergebnisverteilung", 0.1 * W, 0.02 * H));
    // The stripes end above the foot of the page's content; the sheet below stays white.
    double tiefsterStreifen = 0;
    for (const QRectF& k : kaesten(seite_, QColor(200, 200, 200))) tiefsterStreifen = std::max(tiefsterStreifen, k.bottom());
    for (const QRectF& k : kaesten(seite_, QColor(210, 210, 210))) tiefsterStreifen = std::max(tiefsterStreifen, k.bottom());
    EXPECT_GT(tiefsterStreifen, 0.9 * H);
    EXPECT_LE(tiefsterStreifen, 0.97 * H);

    Forms::of<AnsichtDruckSeite>();
    EXPECT_TRUE(pdfText().contains("Auswärtssieg")) << pdfText().toStdString();
}

// Scores outside the table, no result at all, and a league without teams.
TEST_F(LigastatistikDruckTest, ErgebnisverteilungOhneSpieleOderMannschaften) {
    for (const auto& tage : std::vector<std::map<int, std::vector<Begegnung>>>{
             {{1, {{"A", "B", "5", "0"}, {"C", "D", "6", "1"}}}}, {}}) {
        ligaSchreiben(kLiga, kFuenf, 10, tage);
        ASSERT_EQ(zeichnen(druck::Ergebnisverteilung), SeitenErgebnis::Gezeichnet);
        EXPECT_EQ(texteBei(0.15 * H), 0);  // empty count boxes
        EXPECT_EQ(texte(seite_, "[Keine Spiele vorhanden]").size(), 1u);
        EXPECT_TRUE(texte(seite_, "Heimsieg").empty());
        EXPECT_TRUE(texte(seite_, "Durchschnittsergebnis").empty());
    }

    ligaSchreiben(kLiga, {}, 0);
    QFile::remove(pfad(spieltagDatei(kLiga, 1)));
    ASSERT_EQ(zeichnen(druck::Ergebnisverteilung), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(texteBei(0.72 * H), 21);  // the score labels
    EXPECT_EQ(kaesten(seite_, kWeiss).size(), 21u);  // their boxes, no count boxes
    EXPECT_TRUE(textAn(seite_, "[Keine Daten vorhanden]", 0.3 * W, 0.47 * H));
    EXPECT_TRUE(kastenDa(seite_, QColor(0, 0, 255), 0, 0.45 * H, bild_rechts(seite_), 0.55 * H));
}

void kreuzligaSchreiben() {
    ligaSchreiben(kLiga, {"Eintracht", "Borussia", "Concordia", "Dynamo", "Fortuna"}, 10);
    spieltagSchreiben(kLiga, 1, {{"Eintracht", "Borussia", "2", "1"}, {"Concordia", "Dynamo", "", ""}},
                      Date::fromYmd(2024, 8, 10));
}

TEST_F(LigastatistikDruckTest, KreuztabelleZellenUndArbeitsdatei) {
    kreuzligaSchreiben();
    seite_.fontSize = 13;
    ASSERT_EQ(zeichnen(druck::Kreuztabelle), SeitenErgebnis::Gezeichnet);

    const auto ergebnis = texte(seite_, "2:1");
    ASSERT_EQ(ergebnis.size(), 1u);
    // Results and dates stand in their cell: rows of rh = 0.15 H from 0.15 H (H = 13680).
    const double oben = 0.15 * 13680, rh = 0.15 * 13680;
    EXPECT_TRUE(nahe(ergebnis[0]->p1.x(), 4034.1));
    EXPECT_GT(ergebnis[0]->p1.y(), oben);
    EXPECT_LT(ergebnis[0]->p1.y(), oben + rh);
    EXPECT_TRUE(ergebnis[0]->fett);
    EXPECT_EQ(ergebnis[0]->schriftGroesse, 8);
    const auto datum = texte(seite_, "10.08");
    ASSERT_EQ(datum.size(), 1u);
    EXPECT_TRUE(nahe(datum[0]->p1.x(), 7502.1));
    EXPECT_GT(datum[0]->p1.y(), oben + 2 * rh);
    EXPECT_LT(datum[0]->p1.y(), oben + 3 * rh);
    EXPECT_EQ(datum[0]->farbe, QColor(110, 110, 110));  // readable on the white sheet
    // The name heads its row and, whole where its column has room, its column.
    EXPECT_EQ(texte(seite_, "Eintracht").size(), 2u);
    EXPECT_TRUE(texte(seite_, "Eintr").empty());
    int regeln = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Linie && nahe(z.p1.x(), 714) && nahe(z.p2.x(), 10710)) ++regeln;
    EXPECT_EQ(regeln, 6);
    // Both bands of the heading reach over the last column to the grid's right edge.
    EXPECT_TRUE(kastenDa(seite_, QColor(140, 140, 140), 0, 0.01 * H, 1.05 * W, 0.075 * H));
    EXPECT_TRUE(kastenDa(seite_, QColor(160, 160, 160), 0, 0.075 * H, 1.05 * W, 0.1 * H));
    EXPECT_FALSE(texte(seite_, "Ligastatistik: Kreuztabelle ").empty());

    const QList<QByteArray> zeilen = lesen("\\liga\\spiele\\alle_spiele").split('\n');
    ASSERT_GE(zeilen.size(), 450);
    EXPECT_TRUE(zeilen[0].startsWith("#2024-08-10#,\"Eintracht\",\"Borussia\",\"2\",\"1\"")) << zeilen[0].toStdString();
    EXPECT_EQ(zeilen[100].trimmed(), QByteArray("#1899-12-30#,,,,"));
    EXPECT_EQ(zeilen[449].trimmed(), QByteArray("#1899-12-30#,,,,"));
}

// No teams: the work file stays, the band over the whole picture. A missing day: the file
// stays too, and the dispatch reports the failure.
TEST_F(LigastatistikDruckTest, KreuztabelleOhneMannschaftenOderSpieltag) {
    schreiben(QStringLiteral("\\liga\\spiele\\alle_spiele"), QByteArray("alt\r\n"));
    ligaSchreiben(kLiga, {}, 0);
    ASSERT_EQ(zeichnen(druck::Kreuztabelle), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(lesen("\\liga\\spiele\\alle_spiele"), QByteArray("alt\r\n"));
    EXPECT_TRUE(kastenDa(seite_, QColor(0, 0, 255), 0, 12312, bild_rechts(seite_), 0.55 * kSeitenHoehe));
    EXPECT_TRUE(textAn(seite_, "[Keine Daten vorhanden]", 0.3 * kSeitenBreite, 0.47 * kSeitenHoehe));

    kreuzligaSchreiben();
    QFile::remove(pfad(spieltagDatei(kLiga, 4)));
    EXPECT_EQ(zeichnen(druck::Kreuztabelle), SeitenErgebnis::Fehler);
    EXPECT_EQ(lesen("\\liga\\spiele\\alle_spiele"), QByteArray("alt\r\n"));
    EXPECT_EQ(meldungen_->texte().back(), QStringLiteral("Sie haben keine Auswahl getätigt."));
}

// --- Series ---------------------------------------------------------------------------------

void serienligaSchreiben() {
    ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6,
                  {{1, {{"A", "B", "2", "0"}, {"C", "D", "1", "1"}}},
                   {2, {{"B", "C", "0", "0"}, {"D", "A", "0", "3"}}},
                   {3, {{"A", "C", "1", "2"}, {"B", "D", "2", "2"}}},
                   {4, {{"B", "A", "1", "0"}, {"D", "C", "0", "1"}}},
                   {5, {{"C", "B", "3", "1"}, {"A", "D", "2", "0"}}},
                   {6, {{"C", "A", "1", "1"}, {"D", "B", "0", "4"}}}});
}

QStringList statistikDateien() {
    return QDir(pfad(QStringLiteral("\\liga\\statistik"))).entryList(QDir::Files);
}

TEST_F(LigastatistikDruckTest, SerienMitArbeitsdateienUndBloecken) {
    serienligaSchreiben();
    seite_.fontSize = 13;
    ASSERT_EQ(zeichnen(druck::serien), SeitenErgebnis::Gezeichnet);

    EXPECT_EQ(lesen("\\liga\\statistik\\temp_aus_siege"),
              QByteArray("5\r\n\"C\",3,3,5\r\n\"A\",2,1,2\r\n\"B\",1,4,4\r\n\"B\",1,6,6\r\n\"A\",1,5,5\r\n"));
    EXPECT_EQ(lesen("\\liga\\statistik\\temp_ausw_3_D"), QByteArray("2\r\n1,1,1\r\n1,3,3\r\n"));
    EXPECT_EQ(lesen("\\liga\\menu_sta"), QByteArray("\"Serien\"\r\n"));

    const double s = H / 40;
    // The text at x in row i (from 1) of the block whose rows begin at y.
    const auto zeile = [&](double x, double y, int i) { return textInZeile(seite_, x, y + (i - 1) * s, y + i * s); };
    // Block 1 (wins): rank, team, length, days; row 6 is empty.
    const double y1 = 0.15 * H;
    EXPECT_EQ(zeile(0.11 * W, y1, 1), " 1 ");  // in from its box, off the title's left edge
    EXPECT_EQ(zeile(0.16 * W, y1, 1), "C");
    EXPECT_EQ(zeile(0.4 * W, y1, 1), " 3 ");
    EXPECT_EQ(zeile(0.45 * W, y1, 1), "( 3 - 5 )");
    EXPECT_EQ(zeile(0.45 * W, y1, 6), "(-)");
    EXPECT_EQ(zeile(0.16 * W, y1, 6), "<keiner>");
    // Block 3 (losses) led by D.
    EXPECT_EQ(zeile(0.16 * W, 0.65 * H, 1), "D");
    EXPECT_EQ(zeile(0.45 * W, 0.65 * H, 1), "( 4 - 6 )");
    // Block 4 (not lost): no rank.
    EXPECT_EQ(zeile(0.57 * W, y1, 1), "C");
    EXPECT_EQ(zeile(0.81 * W, y1, 1), " 6 ");
    EXPECT_EQ(zeile(0.86 * W, y1, 1), "( 1 - 6 )");
    EXPECT_EQ(zeile(0.56 * W, y1, 1), "<keiner>");
    EXPECT_EQ(textInZeile(seite_, 0.1 * W, 0.085 * H, 0.11 * H), "Ligastatistik: Serien");
    for (const ZeichenBefehl* z : texte(seite_, "C")) EXPECT_EQ(z->schriftGroesse, 8);

    Forms::of<AnsichtDruckSeite>();
    EXPECT_TRUE(pdfText().contains("Siegesserien: Anzahl (Spieltage)")) << pdfText().toStdString();
}

TEST_F(LigastatistikDruckTest, SerienOhneMannschaftenOderMitUntauglichemNamen) {
    ligaSchreiben(kLiga, {}, 0);
    ASSERT_EQ(zeichnen(druck::serien), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(textInZeile(seite_, 0.16 * W, 0.12 * H, 0.15 * H), "Siegesserien: Anzahl (Spieltage)");
    EXPECT_TRUE(kastenDa(seite_, QColor(0, 255, 0), 0.11 * W, 0.125 * H, 0.14 * W, 0.145 * H));
    EXPECT_TRUE(kastenDa(seite_, QColor(0, 0, 255), 0, 12312, bild_rechts(seite_), 0.55 * kSeitenHoehe));
    EXPECT_TRUE(texte(seite_, "(-)").empty());
    EXPECT_EQ(lesen("\\liga\\menu_sta"), QByteArray("\"Serien\"\r\n"));
    EXPECT_TRUE(statistikDateien().isEmpty()) << statistikDateien().join(',').toStdString();

    ligaSchreiben(kLiga, {"A", "x\\..", "C", "D"}, 6, {{1, {{"A", "x\\..", "1", "0"}}}});
    EXPECT_EQ(zeichnen(druck::serien), SeitenErgebnis::Fehler);
    EXPECT_TRUE(statistikDateien().isEmpty()) << statistikDateien().join(',').toStdString();
}

// --- Record games ----------------------------------------------------------------------------

// Each list prints the five games the view lists, in the view's order (ties as the view
// breaks them), each with place, date, pairing and, where there is one, its result.
TEST_F(LigastatistikDruckTest, DieMeistenFuenfSpieleJeRanglisteWieDieAnsicht) {
    ligaSchreiben(kLiga, kFuenf, 10,
                  {{1, {{"A", "B", "4", ""}, {"C", "D", "1", "0"}}},
                   {2, {{"B", "C", "5", "2"}, {"D", "E", "0", "2"}}},
                   {3, {{"E", "A", "3", "0"}, {"B", "D", "2", "2"}, {"C", "E", "0", "9"}}},
                   {4, {{"C", "A", "4", "4"}, {"B", "E", "1", "4"}}}});
    ASSERT_EQ(zeichnen(druck::meisten), SeitenErgebnis::Gezeichnet);
    const std::vector<std::vector<Rekordspiel>> listen = rekordlisten(
        rekordspiele_lesen(kLiga), {Rekordart::Heimsiege, Rekordart::Auswaertssiege, Rekordart::Tore});
    const char* titel[] = {"Der höchste Heimsieg:", "Der höchste Auswärtssieg:", "Die meisten Tore in einem Spiel:"};
    // E - A (3:0) ties B - C (5:2) for the highest home win; the list's order decides.
    ASSERT_EQ(listen[0].size(), 5u);
    EXPECT_TRUE((listen[0][0].heim == "B" && listen[0][1].heim == "E") || (listen[0][0].heim == "E" && listen[0][1].heim == "B"));
    for (std::size_t k = 0; k < 3; ++k) {
        const double t = (0.18 + 0.14 * static_cast<double>(k)) * H;
        EXPECT_EQ(textInZeile(seite_, 0.1 * W, t, t + 0.02 * H), QString::fromUtf8(titel[k]));
        for (std::size_t r = 0; r < 5; ++r) {
            SCOPED_TRACE(k * 10 + r);
            const double y = t + 0.02 * H * static_cast<double>(r + 1);
            const Rekordspiel& g = listen[k][r];
            EXPECT_EQ(textInZeile(seite_, 0.1 * W, y, y + 0.02 * H).trimmed(), QString::number(r + 1) + " .");
            EXPECT_EQ(textInZeile(seite_, 0.15 * W, y, y + 0.02 * H), g.datum.toString());
            EXPECT_EQ(textInZeile(seite_, 0.35 * W, y, y + 0.02 * H), g.heim + " - " + g.gast);
            EXPECT_EQ(textInZeile(seite_, 0.9 * W, y, y + 0.02 * H),
                      g.hatErgebnis() ? druckForm(g.tore_heim) + ":" + druckForm(g.tore_gast) : QStringLiteral("<keiner>"));
        }
    }
}

TEST_F(LigastatistikDruckTest, DieMeistenOhneErgebnisseOderMitFehlendemSpieltag) {
    for (const QStringList& teams : {QStringList{}, kFuenf}) {
        ligaSchreiben(kLiga, teams, teams.isEmpty() ? 0 : 10);
        ASSERT_EQ(zeichnen(druck::meisten), SeitenErgebnis::Gezeichnet);
        EXPECT_EQ(kaesten(seite_, QColor(180, 180, 180)).size(), 9u);
        for (const char* t : {"Der höchste Heimsieg:", "Der höchste Auswärtssieg:", "Die meisten Tore in einem Spiel:"})
            EXPECT_EQ(texte(seite_, QString::fromUtf8(t)).size(), 1u) << t;
        EXPECT_EQ(textInZeile(seite_, 0.35 * W, 0.2 * H, 0.22 * H), "<keiner>");
        EXPECT_TRUE(texte(seite_, "[Keine Daten vorhanden]").empty());
    }
    QFile::remove(pfad(spieltagDatei(kLiga, 7)));
    seite_.clear();
    EXPECT_EQ(zeichnen(druck::meisten), SeitenErgebnis::Fehler);
    EXPECT_TRUE(seite_.anzeigeliste().empty());
}

}  // namespace
}  // namespace pwk
