// The printed season tables: the five tables in page units with the own team bold, the form
// files, the points chart, a league of one team, the no-data page over an older page, and a
// missing match day that changes no form file and prints nothing.
#include "printouts/season_tables_print.h"

#include "platform/form.h"
#include "platform/msgbox.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include "platform/picture_drawing.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

using namespace test;

const QString kLiga = QStringLiteral("Kreisliga");
constexpr double W = kDruckW;
constexpr double H = kDruckH;
const QColor kBlauF(0, 0, 255);

class SaisontabellenDruckTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        auswahldateienSchreiben(kLiga, "C");
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text("Kalender"));
    }

    // Four teams, six days; D - C on day 4 open, A - D on day 5 with only the home goal.
    static void saisonSchreiben() {
        ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6,
                      {{1, {{"A", "B", "2", "0"}, {"C", "D", "1", "1"}}},
                       {2, {{"B", "C", "0", "0"}, {"D", "A", "0", "3"}}},
                       {3, {{"A", "C", "1", "2"}, {"B", "D", "2", "2"}}},
                       {4, {{"B", "A", "1", "0"}, {"D", "C", "", ""}}},
                       {5, {{"C", "B", "3", "1"}, {"A", "D", "2", ""}}}});
    }

    SeitenErgebnis zeichnen(DruckFensterArt art = DruckFensterArt::Drucker) {
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(druck::Saisontabellen));
        return druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, art});
    }

    // The names of panel k's rows, top to bottom, each standing in its row, and whether each
    // is bold.
    QStringList namen(double x1, double y, int n, std::vector<bool>* fett = nullptr) const {
        QStringList t;
        for (int r = 0; r < n; ++r) {
            const double oben = (y + 0.02) * H + r * 0.33 * H / n;
            for (const ZeichenBefehl& z : seite_.anzeigeliste())
                if (z.art == ZeichenBefehl::Art::Text && nahe(z.p1.x(), (x1 + 0.04) * W) && z.p1.y() >= oben &&
                    z.p1.y() < oben + 0.33 * H / n) {
                    t.append(z.text);
                    if (fett) fett->push_back(z.fett);
                }
        }
        return t;
    }

    PictureBox seite_;
};

TEST_F(SaisontabellenDruckTest, FuenfTabellenFormdateienUndPunkteverlauf) {
    saisonSchreiben();
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);

    struct Fall {
        double x1, y;
        QStringList erwartet;
    };
    const std::vector<Fall> faelle{{0.11, 0.16, {"C", "A", "B", "D"}},
                                   {0.11, 0.53, {"A", "C", "B", "D"}},
                                   {0.6, 0.53, {"C", "B", "D", "A"}},
                                   {0.11, 0.9, {"B", "C", "A", "D"}},
                                   {0.6, 0.9, {"C", "A", "D", "B"}}};
    for (const Fall& f : faelle) {
        std::vector<bool> fett;
        EXPECT_EQ(namen(f.x1, f.y, 4, &fett), f.erwartet) << f.x1 << " " << f.y;
        for (int r = 0; r < 4; ++r) EXPECT_EQ(fett[static_cast<std::size_t>(r)], f.erwartet[r] == "C");
    }
    // The overall table's first row (from 0.18 H, a quarter of 0.33 H high): C's name and
    // figures each in its column; the home table's first row likewise.
    const double zeile1 = 0.18 * H, hoehe = 0.33 * H / 4;
    EXPECT_EQ(textInZeile(seite_, 1530, zeile1, zeile1 + hoehe), "C");
    const double x1 = 0.11 * W;
    const std::vector<std::pair<double, QString>> zeile{
        {0.22, " 4 "}, {0.255, " 2 "}, {0.28, " 2 "}, {0.305, " 0 "}, {0.34, " 6 : 3 "}, {0.41, " 8 "}};
    for (const auto& [x, t] : zeile) EXPECT_EQ(textInZeile(seite_, x1 + x * W, zeile1, zeile1 + hoehe), t) << x;
    EXPECT_EQ(textInZeile(seite_, 4590, 0.92 * H, 0.92 * H + hoehe), " 3 : 2 ");
    EXPECT_EQ(textInZeile(seite_, 0.1 * W, 0.1 * H, 0.15 * H), "Tabellenübersicht für Kreisliga  (2024/2025)");
    for (const ZeichenBefehl* z : texte(seite_, " 3 : 2 ")) EXPECT_EQ(z->schriftGroesse, 7);

    EXPECT_EQ(formdateiBytes("A"), formBytes({1, 4, 3, 6}));
    EXPECT_EQ(formdateiBytes("B"), formBytes({6, 2, 2, 1, 6}));
    EXPECT_EQ(formdateiBytes("C"), formBytes({2, 5, 4, 1}));
    EXPECT_EQ(formdateiBytes("D"), formBytes({5, 3, 5}));
    EXPECT_EQ(lesen("\\liga\\menu"), QByteArray("\"Tabelle\"\r\n"));

    // Bars 1, 2, 5, 5, 8, 8 on a scale of 60 over 0.3 H; bar width 0.38 W / 6.
    const std::vector<QRectF> balken = kaesten(seite_, kBlauF);
    ASSERT_EQ(balken.size(), 6u);
    const std::vector<int> punkte{1, 2, 5, 5, 8, 8};
    for (std::size_t i = 0; i < 6; ++i) EXPECT_NEAR(balken[i].top(), 0.47 * H - punkte[i] * 0.3 * H / 60, 0.5);
    EXPECT_TRUE(kastenDa(seite_, kBlauF, 9214, 5882.4, 9860, 6429.6));
    EXPECT_EQ(textInZeile(seite_, 9214, 0.475 * H, 0.51 * H), " 5 ");
    for (int k = 1; k <= 6; ++k)
        EXPECT_EQ(!texte(seite_, QStringLiteral(" %1 ").arg(10 * k)).empty(), k <= 5) << k;
    EXPECT_EQ(seite_.fontName, "Tahoma");
    EXPECT_EQ(seite_.fontSize, 8);
    EXPECT_FALSE(seite_.fontBold);
}

// One team: two match days, one stripe per panel, two bar slots, one grey day line.
TEST_F(SaisontabellenDruckTest, EineMannschaft) {
    ligaSchreiben(kLiga, {"C"}, 2);
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(kaesten(seite_, QColor(230, 230, 230)).size(), 5u);
    EXPECT_TRUE(kaesten(seite_, QColor(210, 210, 210)).size() == 1u);  // the heading band only
    EXPECT_TRUE(kastenDa(seite_, QColor(230, 230, 230), 0.11 * W, 0.18 * H, 0.55 * W, 0.51 * H));
    EXPECT_EQ(kaesten(seite_, kBlauF).size(), 2u);
    int tageslinien = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Linie && z.farbe == QColor(210, 210, 210)) ++tageslinien;
    EXPECT_EQ(tageslinien, 1);
    EXPECT_TRUE(texte(seite_, " 5 ").empty());
}

// A league without teams over an older page: the picture cleared, only the no-data band.
TEST_F(SaisontabellenDruckTest, OhneMannschaftenNurDasBand) {
    saisonSchreiben();
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    QDir().remove(QStringLiteral("Liga/Tendenz/A"));
    ligaSchreiben(QStringLiteral("default"), {}, 0);
    auswahldateienSchreiben(QStringLiteral("default"), "C");
    schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text("Kalender"));
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);

    EXPECT_TRUE(kastenDa(seite_, kBlauF, 0, 6156, bild_rechts(seite_), 7524));
    const auto band = texte(seite_, "[Keine Daten vorhanden]");
    ASSERT_EQ(band.size(), 1u);
    EXPECT_TRUE(nahe(band[0]->p1.x(), 3060) && nahe(band[0]->p1.y(), 6429.6));
    EXPECT_EQ(band[0]->farbe, QColor(255, 255, 255));
    EXPECT_EQ(band[0]->schriftGroesse, 8);
    EXPECT_FALSE(band[0]->fett);
    EXPECT_TRUE(texte(seite_, "C").empty());
    EXPECT_EQ(lesen("\\liga\\menu"), QByteArray("\"Tabelle\"\r\n"));
    EXPECT_EQ(dateiBytes("\\liga\\tendenz\\A"), QByteArray("<fehlt>"));
}

// Day 3's file missing: the dispatch's message, no form file changed, nothing printed.
TEST_F(SaisontabellenDruckTest, FehlenderSpieltagAendertKeineFormdatei) {
    saisonSchreiben();
    for (const QString t : {"A", "B", "C", "D"}) schreiben("\\liga\\tendenz\\" + t, formBytes({1}));
    QFile::remove(pfad(spieltagDatei(kLiga, 3)));
    schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(druck::Saisontabellen));
    oeffnen<DruckvorschauFenster>();
    EXPECT_FALSE(Forms::of<DruckvorschauFenster>().isVisible());
    ASSERT_FALSE(meldungen_->gezeigt.empty());
    EXPECT_EQ(meldungen_->gezeigt.back().text, "Sie haben keine Auswahl getätigt.");
    EXPECT_EQ(meldungen_->gezeigt.back().titel, "info");
    EXPECT_EQ(lesen("\\temp\\druck_aktuell"), QByteArray("\"keine Auswahl\"\r\n"));
    for (const QString t : {"A", "B", "C", "D"}) EXPECT_EQ(formdateiBytes(t), formBytes({1})) << t.toStdString();
    EXPECT_EQ(lesen("\\liga\\menu"), QByteArray("\"Tabelle\"\r\n"));

    schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(druck::Saisontabellen));
    Forms::of<AnsichtDruckSeite>();
    EXPECT_TRUE(pdfs().isEmpty());
}

// The preview draws the printed page itself, in the same units.
TEST_F(SaisontabellenDruckTest, VorschauZeigtDieGedruckteSeite) {
    saisonSchreiben();
    schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(druck::Saisontabellen));
    oeffnen<DruckvorschauFenster>();
    DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
    EXPECT_EQ(vorschau.letztesErgebnis(), SeitenErgebnis::Gezeichnet);
    const double hoehe = 0.33 * H / 4;
    EXPECT_EQ(textInZeile(*vorschau.Seite, 1530, 0.18 * H, 0.18 * H + hoehe), "C");
    EXPECT_EQ(textInZeile(*vorschau.Seite, 4590, 0.92 * H, 0.92 * H + hoehe), " 3 : 2 ");
}

// The printed page holds the tables' texts.
TEST_F(SaisontabellenDruckTest, DruckEnthaeltDieTabellen) {
    saisonSchreiben();
    schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(druck::Saisontabellen));
    Forms::of<AnsichtDruckSeite>();
    const QString text = pdfText();
    for (const char* t : {"Tabellenübersicht für Kreisliga", "Gesamt", "Hinrunde", "Rückrunde", "Heim", "Auswärts",
                          "Wann wurden die Punkte geholt?"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t;
}

}  // namespace
}  // namespace pwk
