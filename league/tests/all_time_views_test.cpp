// The all-time views over every league of the league list: the selected team's rows and
// place curves, and the record lists of all leagues.
#include "league/tests/ansichten_testhilfe.h"

#include "league/all_time_views.h"
#include "platform/controls.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <vector>

namespace pwk::test {
namespace {

class EwigeAnsichtTest : public LigaAnsichtTest {
protected:
    void SetUp() override {
        LigaAnsichtTest::SetUp();
        ewige_ansichten_registrieren();
    }
    static PictureBox& bild() { return *fenster().hauptbild; }

    // League 1 is the current league; A plays in leagues 1 to 4 and 6 and is listed
    // without games in league 5.
    static void sechsLigen() {
        test::ligaSchreiben(QStringLiteral("L1"), {"A", "B", "C", "D"}, 6,
                            {{1, {Begegnung{"A", "C", "1", "0"}, Begegnung{"B", "D", "1", "0"}}}});
        for (const char* l : {"L2", "L3", "L4", "L6"})
            test::ligaSchreiben(QString::fromLatin1(l), {"X", "A", "Y", "Z"}, 6, {{2, {Begegnung{"X", "A", "0", "2"}}}});
        test::ligaSchreiben(QStringLiteral("L5"), {"X", "A", "Y", "Z"}, 6);
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({"L1", "L2", "L3", "L4", "L5", "L6"}));
        auswahlSchreiben(QStringLiteral("L1"), QStringLiteral("A"));
    }
    static void teamWaehlen(const QString& team) {
        ListBox& l = *fenster().mannschaftsListe;
        if (l.listCount() == 0) l.addItem(team);
        l.setText(team);
    }
    static std::vector<const ZeichenBefehl*> befehle(const std::function<bool(const ZeichenBefehl&)>& passt) {
        std::vector<const ZeichenBefehl*> z;
        for (const ZeichenBefehl& b : bild().anzeigeliste())
            if (passt(b)) z.push_back(&b);
        return z;
    }
};

TEST_F(EwigeAnsichtTest, ZeilenFarbenUndKurven) {
    sechsLigen();
    teamWaehlen(QStringLiteral("A"));
    fenster().ereignisAusloesen(Hauptereignis::EwigeTabellen);
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), "\"ewig\"\r\n");
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), "\"Kalender\"\r\n");

    const double W = bild().breite();
    const double H = bild().hoehe();
    const double lh = 0.4 * H / 7;
    const auto schilder = befehle([&](const ZeichenBefehl& b) {
        return b.art == ZeichenBefehl::Art::Rechteck && b.gefuellt && std::abs(b.p1.x() - 0.14 * W) < 1;
    });
    ASSERT_EQ(schilder.size(), 5u);
    const QColor farben[] = {RGB(0, 255, 0), RGB(255, 0, 0), RGB(0, 0, 255), RGB(255, 255, 0), RGB(212, 0, 0)};
    for (std::size_t k = 0; k < 5; ++k) EXPECT_EQ(schilder[k]->fuellFarbe, farben[k]) << k;
    // Row 5 stays empty: league 6 stands in row 6.
    EXPECT_NEAR(schilder[4]->p1.y(), 0.2 * H + 5 * lh, 1);
    EXPECT_FALSE(enthaelt(texte(bild()), QStringLiteral("L5")));
    for (const char* t : {" 1 .", " 1 : 0 ", " 3 "}) EXPECT_TRUE(enthaelt(texte(bild()), QString::fromLatin1(t))) << t;

    // League 1's curve: places 2, 1, 2, 1, 2 joined by four lines of width 3.
    const auto gruen = [&] {
        return befehle([](const ZeichenBefehl& b) {
            return b.art == ZeichenBefehl::Art::Linie && b.linienBreite == 3 && b.farbe == RGB(0, 255, 0);
        });
    };
    const auto linien = gruen();
    ASSERT_EQ(linien.size(), 4u) << linien.size();
    const double rh = 0.3 * H / 4;
    EXPECT_NEAR(linien[0]->p1.y(), 0.655 * H + 1.5 * rh, 1);
    EXPECT_NEAR(linien[0]->p2.y(), 0.655 * H + 0.5 * rh, 1);
    EXPECT_NEAR(linien[3]->p1.y(), 0.655 * H + 0.5 * rh, 1);
    EXPECT_NEAR(linien[3]->p2.y(), 0.655 * H + 1.5 * rh, 1);

    // Day 4 dated tomorrow without goals: the curve stops two days earlier.
    test::spieltagSchreiben(QStringLiteral("L1"), 4, {Begegnung{"A", "B", "", ""}}, heute().addDays(1));
    fenster().ereignisAusloesen(Hauptereignis::EwigeTabellen);
    EXPECT_EQ(gruen().size(), 2u);
}

TEST_F(EwigeAnsichtTest, OhneLigalisteKeineDatenOhneTeamNurRaster) {
    sechsLigen();
    QFile::remove(pfad(QStringLiteral("\\liga\\ligen")));
    fenster().ereignisAusloesen(Hauptereignis::EwigeTabellen);
    EXPECT_TRUE(enthaelt(texte(bild()), QStringLiteral("[KEINE DATEN VORHANDEN]")));

    schreiben(QStringLiteral("\\liga\\ligen"), namensliste({"L1", "fehlt"}));
    schreiben(QStringLiteral("\\liga\\aufsteiger"), RecordWriter().text(QStringLiteral("x")).text(QStringLiteral("1")));
    fenster().mannschaftsListe->setListIndex(-1);
    fenster().ereignisAusloesen(Hauptereignis::EwigeTabellen);
    const auto t = texte(bild());
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Punkte")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral(" 4 ")));  // row numbers of the grid
    EXPECT_FALSE(enthaelt(t, QStringLiteral("L1")));
    EXPECT_FALSE(enthaelt(t, QStringLiteral("Aufstieg")));  // no whole numbers: no marks
    // Without a team the grid says what to do.
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Bitte wählen Sie eine Mannschaft.")));
    EXPECT_EQ(meldung_mannschaft_waehlen(), QStringLiteral("Bitte wählen Sie eine Mannschaft."));
}

// A league's row reads as one line: its name, place, figures and the headings over the
// figures stand in one size, at most 10 pt, which a longer name makes smaller for all of
// them; the texts of a row share one middle.
TEST_F(EwigeAnsichtTest, ZeilenUndKoepfeInEinerGroesse) {
    sechsLigen();
    const QString lang = QStringLiteral("Kreisliga A2 Hohenlohe");
    test::ligaSchreiben(lang, {"X", "A", "Y", "Z"}, 6, {{2, {Begegnung{"X", "A", "0", "2"}}}});
    teamWaehlen(QStringLiteral("A"));
    double kurz = 0;  // the size with the short names
    for (const bool mitLang : {false, true}) {
        QStringList ligen = {QStringLiteral("L1"), QStringLiteral("L2")};
        if (mitLang) ligen << lang;
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste(ligen));
        fenster().ereignisAusloesen(Hauptereignis::EwigeTabellen);
        const double H = bild().hoehe();
        std::set<double> groessen;
        std::map<int, std::vector<double>> mitten;  // the middles of each row's texts
        for (const ZeichenBefehl& b : bild().anzeigeliste()) {
            if (b.art != ZeichenBefehl::Art::Text) continue;
            const bool kopf = b.text == QStringLiteral("Punkte") || b.text.startsWith(QStringLiteral("Spiele")) ||
                              b.text.startsWith(QStringLiteral("Tore "));
            const bool zeile = b.p1.y() >= 0.2 * H && b.p1.y() < 0.59 * H;
            if (!kopf && !zeile) continue;
            groessen.insert(b.schriftGroesse);
            const double mitte = (b.p1.y() + b.p2.y()) / 2;
            if (zeile) mitten[static_cast<int>(std::floor((mitte - 0.2 * H) / (0.4 * H / 7)))].push_back(mitte);
        }
        // A row's texts share one middle, to about a pixel.
        for (const auto& [zeile, m] : mitten) {
            const auto [tief, hoch] = std::minmax_element(m.begin(), m.end());
            EXPECT_LE(*hoch - *tief, 0.002 * H) << mitLang << " row " << zeile;
        }
        ASSERT_EQ(groessen.size(), 1u) << mitLang;
        EXPECT_LE(*groessen.begin(), 10) << mitLang;
        // The longer name makes the whole view smaller, not just itself.
        if (mitLang) {
            EXPECT_LT(*groessen.begin(), kurz);
        }
        kurz = *groessen.begin();
    }
}

TEST_F(EwigeAnsichtTest, RekordeAllerLigen) {
    test::ligadateiSchreiben(QStringLiteral("R"), {"A", "B", "C"});
    const std::vector<Begegnung> tage[6] = {{{"A", "B", "3", "0"}}, {{"B", "C", "0", "2"}}, {{"C", "A", "1", "1"}},
                                            {{"B", "A", "", ""}},   {{"C", "B", "4", ""}},  {{"A", "C", "2", "5"}}};
    for (int d = 1; d <= 6; ++d) test::spieltagSchreiben(QStringLiteral("R"), d, tage[d - 1]);
    schreiben(QStringLiteral("\\liga\\ligen"), namensliste({"R"}));
    fenster().ereignisAusloesen(Hauptereignis::EwigDieMeisten);
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), "\"meisten\"\r\n");
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), "\"Kalender\"\r\n");
    const auto t = texte(bild());
    EXPECT_TRUE(enthaelt(t, QStringLiteral("meisten Tore & höchste Siege")));
    // Rows without a result: pairing and date, no goals, key 0.
    const QString ba = QStringLiteral("B - A (") + test::spieltagDatum(4).format(QStringLiteral("dd.mm.yyyy")) + u')';
    EXPECT_EQ(std::count(t.begin(), t.end(), ba), 3);
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral(" 7 ")), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral(" 0 ")), 3 + 3 + 1);  // the keys; goals stand in one text
}

}  // namespace
}  // namespace pwk::test
