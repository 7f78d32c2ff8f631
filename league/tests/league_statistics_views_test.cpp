// The league statistics views: the state files each entry leaves, the blocks of runs, the
// record-game rows and the top-six table with its game list.
#include "league/tests/ansichten_testhilfe.h"

#include "league/league_statistics_views.h"

#include <QRectF>

#include <cmath>

namespace pwk::test {
namespace {

class LigastatistikAnsichtTest : public LigaAnsichtTest {
protected:
    void SetUp() override {
        LigaAnsichtTest::SetUp();
        ligastatistik_ansichten_registrieren();
    }
    static PictureBox& bild() { return *fenster().hauptbild; }
    static void ausloesen(Hauptereignis e) { fenster().ereignisAusloesen(e); }

    static void achtTeams() {
        const QStringList teams = {"A", "B", "C", "D", "E", "F", "G", "H"};
        test::ligaSchreiben(QStringLiteral("Kreisliga"), teams, 14,
                            {{1, {{"A", "B", "2", "0"}, {"C", "D", "1", "1"}, {"E", "F", "0", "1"}, {"G", "H", "3", "0"}}},
                             {2, {{"B", "C", "0", "2"}, {"D", "A", "1", "1"}, {"F", "G", "2", "2"}, {"H", "E", "", ""}}}});
    }

    static const ZeichenBefehl* textBefehl(const QString& text) { return test::textBefehl(bild(), text); }
    static std::optional<QColor> fuellungUnter(const ZeichenBefehl* text) { return test::fuellungUnter(bild(), text); }
};

TEST_F(LigastatistikAnsichtTest, ZustandsdateienJeEintrag) {
    achtTeams();
    const struct {
        Hauptereignis ereignis;
        QByteArray druck;
        QByteArray menu;
    } faelle[] = {
        {Hauptereignis::Serien, "\"serien\"\r\n", "\"Kalender\"\r\n"},
        {Hauptereignis::DieMeisten, "\"meisten\"\r\n", "\"Kalender\"\r\n"},
        {Hauptereignis::Top6Tabelle, "\"top6\"\r\n", "\"Tabelle\"\r\n"},
    };
    for (const auto& f : faelle) {
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Kalender")));
        ausloesen(f.ereignis);
        EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), f.druck);
        EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), f.menu);
    }
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu_sta")), "\"Serien\"\r\n");
}

TEST_F(LigastatistikAnsichtTest, SerienBloecke) {
    achtTeams();
    ausloesen(Hauptereignis::Serien);
    const auto t = texte(bild());
    for (const char* art : {"Siege", "Unentschieden", "Niederlagen", "Nicht verloren", "Zu null"})
        EXPECT_TRUE(enthaelt(t, QString::fromUtf8(art))) << art;
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral("Anzahl Spieltage")), 5);
    EXPECT_TRUE(enthaelt(t, QStringLiteral("(1-2)")));
    // Eight numbered rows per block, with or without an entry.
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral(" 8 ")), 5);
    EXPECT_FALSE(lesen(QStringLiteral("\\liga\\statistik\\temp_ausw_G")).isEmpty());

    // A league without teams: only the no-data band, no work file.
    test::ligadateiSchreiben(QStringLiteral("Leer"), {});
    auswahlSchreiben(QStringLiteral("Leer"), QStringLiteral("SV Nord"));
    ausloesen(Hauptereignis::Serien);
    EXPECT_TRUE(enthaelt(texte(bild()), QStringLiteral("[KEINE DATEN VORHANDEN]")));
    EXPECT_FALSE(enthaelt(texte(bild()), QStringLiteral("Siege")));
}

TEST_F(LigastatistikAnsichtTest, MeistenZeilen) {
    achtTeams();
    ausloesen(Hauptereignis::DieMeisten);
    const auto t = texte(bild());
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Die höchsten Heimsiege:")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Die meisten Tore in einem Spiel:")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral("G - H (03.08.2024)")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral(" 3 : 0 ")));
    // The open game H-E never shows a score.
    EXPECT_FALSE(enthaelt(t, QStringLiteral("-1 :-1 ")));
}

TEST_F(LigastatistikAnsichtTest, Top6TabelleUndSpielliste) {
    achtTeams();
    auswahlSchreiben(QStringLiteral("Kreisliga"), QStringLiteral("D"));
    ausloesen(Hauptereignis::Top6Tabelle);
    const auto t = texte(bild());
    EXPECT_TRUE(enthaelt(t, QStringLiteral("C - D")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral("F - G")));
    EXPECT_FALSE(enthaelt(t, QStringLiteral("A - B")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral("2:2")));
    // The own team's game dates are red: games 1 and 3 (a date too wide for its cell shows
    // its day and month, on this narrow picture cut further).
    std::vector<bool> rot;
    for (const ZeichenBefehl& z : bild().anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text) continue;
        if (z.text.startsWith(QStringLiteral("03.")) || z.text.startsWith(QStringLiteral("10.")))
            rot.push_back(fuellungUnter(&z) == kRot);
    }
    EXPECT_EQ(rot, (std::vector<bool>{true, false, true, false}));
    const ZeichenBefehl* d = textBefehl(QStringLiteral("D"));
    ASSERT_NE(d, nullptr);
    EXPECT_EQ(fuellungUnter(d), kRot);
    EXPECT_TRUE(enthaelt(t, QStringLiteral(" 4 ")));

    // A league without teams: titles, then the no-data band.
    test::ligadateiSchreiben(QStringLiteral("Leer"), {});
    auswahlSchreiben(QStringLiteral("Leer"), QStringLiteral("D"));
    ausloesen(Hauptereignis::Top6Tabelle);
    EXPECT_TRUE(enthaelt(texte(bild()), QStringLiteral("Sp")));
    EXPECT_TRUE(enthaelt(texte(bild()), QStringLiteral("[KEINE DATEN VORHANDEN]")));
}

// The season's long club names on the picture of a small screen: every pairing of the game list stands
// whole, on two lines where one is too narrow, never cut with "…".
TEST_F(LigastatistikAnsichtTest, Top6PaarungenStehenGanz) {
    const QStringList teams = {"TSG Öhringen-Cappel", "TSV Schwäbisch Hall-Hessental",
                               "FC Union Heilbronn-Böckingen", "VfR Gaildorf-Unterrot 1908",
                               "TSV Obersontheim-Bühlertann", "SpVgg Unterrot-Oberrot 1921",
                               "VfB Nord", "SC Süd"};
    Spielplan plan = rundenplan(teams);
    ergebnisseBis(plan, 3);
    test::ligaSchreiben(QStringLiteral("Kreisliga"), teams, plan);
    for (const auto& [breite, hoehe] : {std::pair{500, 589}, std::pair{939, 830}}) {
        SCOPED_TRACE(breite);
        bild().setzeLage(0, 0, breite * 15.0, hoehe * 15.0);
        bild().setScale(500, 500, breite * 15.0, hoehe * 15.0);
        ausloesen(Hauptereignis::Top6Tabelle);
        std::vector<QString> zeilen;
        for (const ZeichenBefehl& z : bild().anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.p1.y() > 0.445 * hoehe * 15.0) zeilen.push_back(z.text);
        for (const QString& t : zeilen) EXPECT_FALSE(t.contains(u'…')) << t.toStdString();
        // A pairing is one text, or two lines read one after the other.
        const auto paarung = [&](const QString& t) {
            const QStringList seiten = t.split(QStringLiteral(" - "));
            return seiten.size() == 2 && teams.contains(seiten[0]) && teams.contains(seiten[1]);
        };
        int paarungen = 0;
        for (std::size_t i = 0; i < zeilen.size(); ++i) {
            if (paarung(zeilen[i])) {
                ++paarungen;
            } else if (i + 1 < zeilen.size() && paarung(zeilen[i] + u' ' + zeilen[i + 1])) {
                ++paarungen;
                ++i;
            }
        }
        EXPECT_EQ(paarungen, 30);
    }
}

TEST_F(LigastatistikAnsichtTest, FehlenderSpieltagZeigtMeldungUndLaesstFormdateien) {
    achtTeams();
    ausloesen(Hauptereignis::Top6Tabelle);
    const QByteArray vorher = formdateiBytes(QStringLiteral("F"));
    QFile::remove(pfad(spieltagDatei(QStringLiteral("Kreisliga"), 9)));
    ausloesen(Hauptereignis::Top6Tabelle);
    ausloesen(Hauptereignis::Serien);
    EXPECT_EQ(formdateiBytes(QStringLiteral("F")), vorher);
    EXPECT_EQ(meldungen_->texte().size(), 2u);
}

}  // namespace
}  // namespace pwk::test
