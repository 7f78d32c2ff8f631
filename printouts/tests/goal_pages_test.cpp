// The printed goal statistics: counts and bars of the goal kinds and assists, the timing
// charts with their running scale, totals and averages, the no-data pages in both windows,
// and a listed game that cannot be read.
#include "printouts/goal_pages.h"

#include "core/tests/spieldatei_testdaten.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/tests/zellen_pruefung.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <QPushButton>
#include "platform/picture_drawing.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

using namespace test;

const QString kLiga = QStringLiteral("Kreisliga");
const QColor kGruen(0, 255, 0);
const QColor kRotF(255, 0, 0);
const QColor kBlauF(0, 0, 255);

class TorseitenTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    }

    // Writes the keyword and draws its page into the page picture as the given window.
    SeitenErgebnis zeichnen(const QString& schluessel, DruckFensterArt art = DruckFensterArt::Drucker) {
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(schluessel));
        return druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, art}, &grund_);
    }
    QString grund_;  // why the last drawing failed

    void spiele(const std::vector<std::vector<TestEreignis>>& games) {
        QStringList keys;
        for (std::size_t g = 0; g < games.size(); ++g) {
            keys.append(QStringLiteral("Gegner%1_2024_(Heim)").arg(g));
            spieldateiSchreiben(keys.back(), games[g]);
        }
        spiellisteSchreiben(kLiga, keys);
    }

    // The text drawn at x whose top lies from oben to unten; none where no text is.
    const ZeichenBefehl* textIm(double x, double oben, double unten) const {
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && nahe(z.p1.x(), x) && z.p1.y() >= oben && z.p1.y() < unten) return &z;
        return nullptr;
    }

    PictureBox seite_;
    static constexpr double W = kSeitenBreite / 1.2;  // 10200
    static constexpr double H = kSeitenHoehe / 2;  // 13680
};

// Row k of a bar table whose rows start at t0 (H): its box from y(k, 1) to y(k, 0), its inner
// strip from y(k, 0.9) to y(k, 0.1).
double zeileY(double t0, int k, double a) {
    constexpr double W = kSeitenBreite / 1.2, H = kSeitenHoehe / 2;
    return t0 * H + 0.035 * W * (k - a) + 0.01 * H * k;
}

TEST_F(TorseitenTest, TorartenZaehlenNurGenauGleicheTexteMitEinerSkalaJeTabelle) {
    std::vector<TestEreignis> spiel;
    for (int i = 0; i < 4; ++i) spiel.push_back(tor("A", 10, "Kopfball", "Flanke", "10 Meter"));
    for (int i = 0; i < 2; ++i) spiel.push_back(gegentor(20, "Kopfball", "Eckball", "25 Meter"));
    spiel.push_back(tor("A", 30, "[keine Angabe]"));
    spiel.push_back(tor("A", 30, "kopfball"));
    spiel.push_back(wechsel("A", "B"));
    spiele({spiel});

    ASSERT_EQ(zeichnen(druck::wiefielen), SeitenErgebnis::Gezeichnet);
    // Row 3 ("Kopfball"): the largest count draws 0.19 W, the two goals against half.
    EXPECT_TRUE(kastenDa(seite_, kGruen, 1030.2, 0, 2968.2, 0) || !kaesten(seite_, kGruen).empty());
    bool eigen = false, gegen = false;
    for (const QRectF& r : kaesten(seite_, kGruen))
        eigen |= nahe(r.left(), 1030.2) && nahe(r.right(), 2968.2) && r.top() < 0.51 * H;
    for (const QRectF& r : kaesten(seite_, kRotF))
        gegen |= nahe(r.left(), 7160.4) && nahe(r.right(), 8129.4) && r.top() < 0.51 * H;
    EXPECT_TRUE(eigen);
    EXPECT_TRUE(gegen);

    // The own column of the finish table: only "Kopfball" counts. Each label and each count
    // stands in the middle of its box, not at its top.
    std::vector<QString> eigeneSpalte;
    for (int k = 1; k <= 6; ++k) {
        SCOPED_TRACE(k);
        const ZeichenBefehl* zahl = textIm(0.31 * W, zeileY(0.24, k, 0.9), zeileY(0.24, k, 0.1));
        const ZeichenBefehl* label = textIm(0.41 * W, zeileY(0.24, k, 1), zeileY(0.24, k, 0));
        ASSERT_TRUE(zahl && label);
        eigeneSpalte.push_back(zahl->text);
        EXPECT_TRUE(mittigInZelle(*zahl, 0.31 * W, zeileY(0.24, k, 0.9), 0.34 * W, zeileY(0.24, k, 0.1)));
        EXPECT_TRUE(mittigInZelle(*label, 0.41 * W, zeileY(0.24, k, 1), 0.65 * W, zeileY(0.24, k, 0)));
    }
    EXPECT_EQ(eigeneSpalte, (std::vector<QString>{" 0 ", " 0 ", " 4 ", " 0 ", " 0 ", " 0 "}));
    // The distance table has its own scale: 4 own goals from "10 Meter" (row 3), 2 against
    // from "25 Meter" (row 5).
    EXPECT_EQ(textInZeile(seite_, 0.31 * W, zeileY(0.55, 3, 0.9), zeileY(0.55, 3, 0.1)), " 4 ");
    EXPECT_EQ(textInZeile(seite_, 0.91 * W, zeileY(0.55, 5, 0.9), zeileY(0.55, 5, 0.1)), " 2 ");
    EXPECT_FALSE(texte(seite_, "Wie fielen die Tore?").empty());
    EXPECT_FALSE(texte(seite_, "Mannschaft").empty());
}

// A free kick stored with its old spelling ("direkter Freistoss", "Freistoss") counts in its
// row, and the row and the table's head read as words: "direkter Freistoß", "Freistoß".
TEST_F(TorseitenTest, FreistossZeilenZaehlenDieGespeichertenWorteUndLesenSichRichtig) {
    spiele({{tor("A", 10, "direkter Freistoss", "Freistoss"), tor("A", 20, "direkter Freistoss", "Freistoss"),
             tor("A", 30, "Kopfball", "Flanke")}});
    const struct {
        const QString& schluessel;
        const char* kopf;
        int zeile;
        const char* beschriftung;
    } faelle[] = {
        {druck::wiefielen, "Art des Abschlusses", 4, "direkter Freistoß"},
        {druck::wasvorlagen, "Art der Vorlage", 5, "Freistoß"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.beschriftung);
        ASSERT_EQ(zeichnen(f.schluessel), SeitenErgebnis::Gezeichnet);
        EXPECT_FALSE(texte(seite_, f.kopf).empty());
        const ZeichenBefehl* label = textIm(0.41 * W, zeileY(0.24, f.zeile, 1), zeileY(0.24, f.zeile, 0));
        const ZeichenBefehl* zahl = textIm(0.31 * W, zeileY(0.24, f.zeile, 0.9), zeileY(0.24, f.zeile, 0.1));
        ASSERT_TRUE(label && zahl);
        EXPECT_EQ(label->text, QString::fromUtf8(f.beschriftung));
        EXPECT_EQ(zahl->text, QStringLiteral(" 2 "));
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            EXPECT_FALSE(z.art == ZeichenBefehl::Art::Text && z.text.contains(QStringLiteral("Freistoss"))) << z.text.toStdString();
    }
}

// On paper the assist page starts where the goal kinds page starts and is as wide: the same
// heading band, header row and rows, in the printer's divided units (not twice as low down the
// page picture in its full size).
TEST_F(TorseitenTest, VorlagenSeiteBeginntWieIhreGeschwister) {
    std::vector<TestEreignis> spiel;
    for (int i = 0; i < 6; ++i) spiel.push_back(tor("A", 10, "Kopfball", "Flanke"));
    for (int i = 0; i < 3; ++i) spiel.push_back(gegentor(20, "Kopfball", "Eckball"));
    spiel.push_back(tor("A", 10, "Kopfball", "Flanke "));
    spiele({spiel});

    ASSERT_EQ(zeichnen(druck::wiefielen), SeitenErgebnis::Gezeichnet);
    const std::vector<QRectF> geschwister = kaesten(seite_, QColor(160, 160, 160));
    ASSERT_EQ(zeichnen(druck::wasvorlagen), SeitenErgebnis::Gezeichnet);
    const std::vector<QRectF> vorlagen = kaesten(seite_, QColor(160, 160, 160));
    ASSERT_FALSE(vorlagen.empty());
    // The capsule band's lower strip and the header row's first box, where the sibling has them.
    for (std::size_t i = 0; i < std::min<std::size_t>(2, vorlagen.size()); ++i) EXPECT_EQ(vorlagen[i], geschwister[i]) << i;
    EXPECT_TRUE(kastenDa(seite_, QColor(160, 160, 160), 0.1 * W, 0.2 * H, 0.35 * W, 0.23 * H));
    EXPECT_TRUE(kastenDa(seite_, QColor(150, 150, 150), 0.4 * W, zeileY(0.24, 1, 1), 0.65 * W, zeileY(0.24, 1, 0)));
    double tiefste = 0, laengste = 0;
    for (const QRectF& r : kaesten(seite_, QColor(150, 150, 150))) tiefste = std::max(tiefste, r.bottom());
    for (const QRectF& r : kaesten(seite_, kGruen)) laengste = std::max(laengste, r.width());
    EXPECT_NEAR(tiefste, zeileY(0.24, 7, 0), 0.5);
    EXPECT_NEAR(laengste, 0.19 * W, 0.5);
    // Half the largest count: half the bar.
    double gegen = 0;
    for (const QRectF& r : kaesten(seite_, kRotF)) gegen = std::max(gegen, r.width());
    EXPECT_NEAR(gegen, 0.19 * W / 2, 0.5);
    EXPECT_FALSE(texte(seite_, "Vorlagenstatistik").empty());
}

// The three pages without games, on the printer and in the preview. The preview draws the
// printed page itself, so both use the printer's units (overrides the preview's own height
// divisor of 1.3).
TEST_F(TorseitenTest, SeitenOhneDaten) {
    spiellisteSchreiben(kLiga, {});
    struct Fall {
        QString schluessel;
        QString titel;
        bool streifen;
    };
    const Fall faelle[] = {
        {druck::wiefielen, "Wie fielen die Tore?", true},
        {druck::wasvorlagen, "Was für Vorlagen führen zu den Toren?", true},
        {druck::wanntore, "Wann fielen die Tore? ", false},
    };
    for (const Fall& f : faelle) {
        for (const DruckFensterArt art : {DruckFensterArt::Drucker, DruckFensterArt::Vorschau}) {
            SCOPED_TRACE(f.schluessel.toStdString() + (art == DruckFensterArt::Drucker ? " Drucker" : " Vorschau"));
            ASSERT_EQ(zeichnen(f.schluessel, art), SeitenErgebnis::Gezeichnet);
            const double h = kSeitenHoehe / 2.0;
            EXPECT_TRUE(textAn(seite_, f.titel, 0.1 * W, 0.02 * h));
            EXPECT_TRUE(kastenDa(seite_, kBlauF, 0, 0.45 * h, bild_rechts(seite_), 0.55 * h));
            EXPECT_TRUE(textAn(seite_, "[Keine Daten vorhanden]", 0.3 * W, 0.47 * h));
            const std::size_t streifen =
                kaesten(seite_, QColor(200, 200, 200)).size() + kaesten(seite_, QColor(210, 210, 210)).size();
            EXPECT_EQ(streifen, f.streifen ? 25u : 0u);
        }
    }
}

TEST_F(TorseitenTest, ZeitdiagrammeMitLaufendemHoechstwertSummenUndSchnitt) {
    std::vector<TestEreignis> spiel;
    for (int m : {10, 10, 10, 50, 88}) spiel.push_back(tor("A", m));
    spiel.push_back({QStringLiteral("Karten"), 20, {}});
    spiel.push_back({QStringLiteral("tor"), 20, {}});
    for (int i = 0; i < 3; ++i) spiel.push_back(wechsel("A", "B", 70));
    std::vector<TestEreignis> sechs;
    for (int i = 0; i < 6; ++i) sechs.push_back(gegentor(30));
    std::vector<std::vector<TestEreignis>> alle = {spiel, sechs};
    for (int i = 0; i < 6; ++i) alle.push_back({});
    spiele(alle);  // 8 listed games

    ASSERT_EQ(zeichnen(druck::wanntore), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(textAn(seite_, "Wann fielen die Tore? ", 0.1 * W, 0.02 * H));
    const double s = 0.8 * W / 6;
    // Chart 1's number boxes: 3, empty, empty, 1, empty, 1.
    std::vector<QString> zahlen;
    for (int i = 1; i <= 6; ++i) {
        const ZeichenBefehl* z = textIm(0.1 * W + s * (i - 0.35), 0.225 * H, 0.25 * H);
        zahlen.push_back(z ? z->text : QStringLiteral("<keiner>"));
        // In the middle of its white box, not at its top.
        if (z) {
            EXPECT_TRUE(mittigInZelle(*z, 0.1 * W + s * (i - 0.35), 0.225 * H, 0.1 * W + s * (i - 0.1), 0.25 * H));
        }
    }
    EXPECT_EQ(zahlen, (std::vector<QString>{" 3 ", "<keiner>", "<keiner>", " 1 ", "<keiner>", " 1 "}));
    // Each quarter-hour's label as it is read, in black, inside its section right of the
    // section's line, at the top of each of the three charts.
    const char* abschnitte[] = {"1.–15.", "16.–30.", "31.–45.", "46.–60.", "61.–75.", "76.–90."};
    for (int i = 1; i <= 6; ++i) {
        const QString label = QString::fromUtf8(abschnitte[i - 1]);
        int gefunden = 0;
        for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text || z.text != label) continue;
            ++gefunden;
            EXPECT_EQ(z.farbe, QColor(0, 0, 0)) << abschnitte[i - 1];
            EXPECT_GT(z.p1.x(), 0.1 * W + s * (i - 1)) << abschnitte[i - 1];
            EXPECT_LT(z.p2.x(), 0.1 * W + s * i) << abschnitte[i - 1];
        }
        EXPECT_EQ(gefunden, 3) << abschnitte[i - 1];
    }

    // Six goals against in one range: the tallest bar of charts 1 and 2 is 0.085 W; the
    // substitution chart keeps that scale, so its 3 draw half of it.
    double hoechsterRot = 0, hoechsterBlau = 0;
    for (const QRectF& r : kaesten(seite_, kRotF)) hoechsterRot = std::max(hoechsterRot, r.height());
    for (const QRectF& r : kaesten(seite_, kBlauF)) hoechsterBlau = std::max(hoechsterBlau, r.height());
    EXPECT_NEAR(hoechsterRot, 0.085 * W, 0.5);
    EXPECT_NEAR(hoechsterBlau, 0.0425 * W, 0.5);

    // Totals and averages over all 8 listed games: 5 goals 0,62; 6 against 0,75; 3 subs 0,38.
    EXPECT_TRUE(textAn(seite_, " 5 ", 0.5 * W, 0.6 * H));
    EXPECT_TRUE(textAn(seite_, " 0,62 ", 0.5 * W, 0.62 * H));
    EXPECT_TRUE(textAn(seite_, " 0,75 ", 0.5 * W, 0.72 * H));
    EXPECT_TRUE(textAn(seite_, " 0,38 ", 0.5 * W, 0.82 * H));
    EXPECT_TRUE(textAn(seite_, "Schnitt: bei Spielen x ", 0.15 * W, 0.62 * H));
}

TEST_F(TorseitenTest, SchnittRundetHalbeZurGeradenZiffer) {
    std::vector<std::vector<TestEreignis>> alle = {{tor("A", 5)}};
    for (int i = 0; i < 7; ++i) alle.push_back({});
    spiele(alle);
    ASSERT_EQ(zeichnen(druck::wanntore), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(textAn(seite_, " 0,12 ", 0.5 * W, 0.62 * H));

    std::vector<TestEreignis> zehn;
    for (int i = 0; i < 10; ++i) zehn.push_back(tor("A", 5));
    alle[0] = zehn;
    spiele(alle);
    ASSERT_EQ(zeichnen(druck::wanntore), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(textAn(seite_, " 1,25 ", 0.5 * W, 0.62 * H));
}

// The preview draws the timing and assist data pages over the whole picture.
TEST_F(TorseitenTest, VorschauZeichnetDatenseitenInVollerGroesse) {
    spiele({{tor("A", 5, "Kopfball", "Flanke")}});
    ASSERT_EQ(zeichnen(druck::wanntore, DruckFensterArt::Vorschau), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(textAn(seite_, "Wann fielen die Tore? ", 0.1 * kSeitenBreite, 0.02 * kSeitenHoehe));
    ASSERT_EQ(zeichnen(druck::wasvorlagen, DruckFensterArt::Vorschau), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(kastenDa(seite_, QColor(160, 160, 160), 0.1 * kSeitenBreite, 5472, 0.35 * kSeitenBreite, 6292.8));
    ASSERT_EQ(zeichnen(druck::wiefielen, DruckFensterArt::Vorschau), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(kastenDa(seite_, QColor(160, 160, 160), 0.1 * kSeitenBreite, 0.2 * kSeitenHoehe,
                         0.35 * kSeitenBreite, 0.23 * kSeitenHoehe));
}

// The pages read no squad: a damaged one with 61 players does not stop them; an empty or
// non-number minute counts in the first range.
TEST_F(TorseitenTest, KeinKaderNoetigUndLeereMinuteZaehltAlsNull) {
    RecordWriter w;
    w.number(61);
    for (int i = 0; i < 61; ++i)
        w.line({T(QStringLiteral("S%1").arg(i)), T("W"), T("O"), T(""), T(""), T(""), T("abc"), Item()});
    schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);

    spiele({{tor("A", 10)}});
    QByteArray bytes = dateiBytes("\\liga\\spiele\\SP106_Gegner0_2024_(Heim)");
    bytes.replace("\"Tor\",10", "\"Tor\",\"x\"");
    schreiben(QStringLiteral("\\liga\\spiele\\SP106_Gegner0_2024_(Heim)"), bytes);

    ASSERT_EQ(zeichnen(druck::wanntore), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(textInZeile(seite_, 0.1 * W + 0.8 * W / 6 * 0.65, 0.225 * H, 0.25 * H), " 1 ");

    Forms::of<AnsichtDruckSeite>();  // prints the page
    EXPECT_TRUE(pdfText().contains("Anzahl der Tore (Gesamt):")) << pdfText().toStdString();
}

// A listed game file that is missing ends the page through the dispatch: the message,
// nothing drawn over the page, no PDF.
TEST_F(TorseitenTest, FehlendeSpieldateiDruecktNichts) {
    spiele({{tor("A", 10)}});
    spiellisteSchreiben(kLiga, {"Gegner0_2024_(Heim)", "fehlt_2024_(Ausw)"});
    for (const QString& schluessel : {druck::wiefielen, druck::wasvorlagen, druck::wanntore}) {
        seite_.clear();
        EXPECT_EQ(zeichnen(schluessel), SeitenErgebnis::Fehler);
        EXPECT_TRUE(seite_.anzeigeliste().empty());
        EXPECT_TRUE(grund_.contains(QStringLiteral("SP106_fehlt_2024_(Ausw)"))) << grund_.toStdString();
    }
    EXPECT_EQ(meldungen_->texte().back(), QStringLiteral("Sie haben keine Auswahl getätigt."));

    schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(druck::wanntore));
    Forms::of<AnsichtDruckSeite>();
    EXPECT_TRUE(pdfs().isEmpty());
}

}  // namespace
}  // namespace pwk
