// Runs with their work files, the record-game rankings and the top six among each other.
#include "core/dateien/paths.h"
#include "core/liga/ligaserien.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk {
namespace {

using test::Begegnung;

class LigaserienTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        test::ligaOrdnerAnlegen();
    }

    // Four teams, six days; A wins on days 1 to 3, draws on day 4, wins on 5 and 6; D-B on
    // day 5 is not played yet.
    static void vierTeamsSchreiben() {
        test::ligaSchreiben(QStringLiteral("L"), {"A", "B", "C", "D"}, 6,
                            {{1, {{"A", "B", "1", "0"}, {"C", "D", "2", "2"}}},
                             {2, {{"C", "A", "0", "2"}, {"B", "D", "1", "3"}}},
                             {3, {{"A", "D", "3", "1"}, {"B", "C", "0", "0"}}},
                             {4, {{"B", "A", "1", "1"}, {"D", "C", "0", "1"}}},
                             {5, {{"A", "C", "2", "1"}, {"D", "B", "", ""}}},
                             {6, {{"D", "A", "0", "4"}, {"C", "B", "1", "0"}}}});
    }

    static QByteArray statistik(const QString& name) { return test::dateiBytes(QStringLiteral("\\liga\\statistik\\") + name); }

    static std::vector<QString> paarungen(const std::vector<Rekordspiel>& spiele, std::size_t n) {
        std::vector<QString> p;
        for (std::size_t k = 0; k < n && k < spiele.size(); ++k) p.push_back(spiele[k].heim + "-" + spiele[k].gast);
        return p;
    }
};

TEST_F(LigaserienTest, SerienUndArbeitsdateien) {
    vierTeamsSchreiben();
    const SerienErgebnis e = serien_berechnen(QStringLiteral("L"));
    ASSERT_EQ(e.spieltage, 6);
    serien_dateien_schreiben(e);

    EXPECT_EQ(statistik("temp_ausw_A"), "2\r\n3,1,3\r\n2,5,6\r\n");
    // The file the losses and the games not lost share holds the latter.
    EXPECT_EQ(statistik("temp_ausw_3_C"), "3\r\n1,1,1\r\n2,3,4\r\n1,6,6\r\n");
    // The list file three kinds share holds the clean sheets.
    EXPECT_EQ(statistik("temp_aus_nied"),
              "5\r\n\"A\",2,1,2\r\n\"C\",2,3,4\r\n\"B\",1,3,3\r\n\"A\",1,6,6\r\n\"C\",1,6,6\r\n");
    // Day marks: D's day 5 is open, so nothing is set; a 0:0 sets draw and clean sheet.
    const QByteArray b = statistik("temp_B");
    EXPECT_EQ(b.count("\r\n"), 6);
    EXPECT_TRUE(b.startsWith("\"\",\"\",1,\"\"\r\n")) << b.toStdString();
    EXPECT_TRUE(b.contains("\r\n\"\",1,\"\",1\r\n")) << b.toStdString();  // day 3, 0:0
    EXPECT_EQ(statistik("temp_D").split('\n')[4], "\"\",\"\",\"\",\"\"\r");

    std::vector<QString> nicht_verloren;
    for (const SerienEintrag& s : e.liste(Serienart::NichtVerloren))
        nicht_verloren.push_back(QStringLiteral("%1 (%2-%3)").arg(s.mannschaft).arg(s.serie.erster).arg(s.serie.letzter));
    EXPECT_EQ(nicht_verloren, (std::vector<QString>{"A (1-6)", "B (3-4)", "C (3-4)", "D (1-2)", "C (6-6)", "C (1-1)"}));
}

TEST_F(LigaserienTest, SerienFindenUndOrdnen) {
    // Wins on 1-3, a draw on 4, wins on 5-6: the runs at the end stop at the last day.
    std::vector<Tagesmerker> m(6);
    for (int d : {0, 1, 2, 4, 5}) m[static_cast<std::size_t>(d)].sieg = true;
    m[3].remis = true;
    EXPECT_EQ(serien_finden(m, Serienart::Siege), (std::vector<Serie>{{3, 1, 3}, {2, 5, 6}}));
    EXPECT_EQ(serien_finden(m, Serienart::Unentschieden), (std::vector<Serie>{{1, 4, 4}}));
    EXPECT_EQ(serien_finden(m, Serienart::NichtVerloren), (std::vector<Serie>{{6, 1, 6}}));
    EXPECT_TRUE(serien_finden(m, Serienart::ZuNull).empty());

    // Equal lengths end in the order the exchange loop leaves.
    std::vector<SerienEintrag> l = {{"A", {2, 1, 2}}, {"B", {3, 1, 3}}, {"C", {2, 1, 2}}, {"D", {4, 1, 4}}, {"E", {2, 1, 2}}};
    serienliste_ordnen(l);
    QStringList namen;
    for (const auto& x : l) namen.append(x.mannschaft);
    EXPECT_EQ(namen, (QStringList{"D", "B", "C", "A", "E"}));
}

TEST_F(LigaserienTest, SerienOhneTeamsOderMitUnbrauchbaremNamen) {
    test::ligadateiSchreiben(QStringLiteral("default"), {});
    const SerienErgebnis leer = serien_berechnen(QStringLiteral("default"));
    EXPECT_TRUE(leer.keineDaten());
    serien_dateien_schreiben(leer);
    EXPECT_FALSE(QDir(QStringLiteral("Liga/statistik")).exists());

    // A team whose name cannot be a file name: nothing is written.
    test::ligaSchreiben(QStringLiteral("X"), {"A", "..\\B", "C", "D"}, 6, {{1, {{"A", "..\\B", "1", "0"}}}});
    const SerienErgebnis e = serien_berechnen(QStringLiteral("X"));
    EXPECT_THROW(serien_dateien_schreiben(e), PathError);
    EXPECT_EQ(statistik("temp_A"), "<fehlt>");

    // A missing match day is the reader's error.
    QFile::remove(pfad(test::spieltagDatei(QStringLiteral("X"), 4)));
    EXPECT_THROW(serien_berechnen(QStringLiteral("X")), FileError);
}

TEST_F(LigaserienTest, RekordspieleDreiRanglisten) {
    vierTeamsSchreiben();
    std::vector<Rekordspiel> s = rekordspiele_lesen(QStringLiteral("L"));
    ASSERT_EQ(s.size(), 12u);
    rekordspiele_ordnen(s, Rekordart::Heimsiege);
    EXPECT_EQ(paarungen(s, 5), (std::vector<QString>{"A-D", "A-B", "A-C", "C-B", "B-A"}));
    rekordspiele_ordnen(s, Rekordart::Auswaertssiege);
    EXPECT_EQ(paarungen(s, 5), (std::vector<QString>{"D-A", "B-D", "C-A", "D-C", "B-A"}));
    rekordspiele_ordnen(s, Rekordart::Tore);
    EXPECT_EQ(paarungen(s, 5), (std::vector<QString>{"B-D", "D-A", "C-D", "A-D", "A-C"}));
    EXPECT_EQ(s.front().schluessel, 4);
}

TEST_F(LigaserienTest, RekordspieleOhneErgebnisUndUngenutzteZeilen) {
    // One goal entered is no result: keys 0, 0 and -2, not a 5-goal home win.
    // Seven teams: 14 days of 3 used rows; the fourth row is not used.
    test::ligaSchreiben(QStringLiteral("S"), {"A", "B", "C", "D", "E", "F", "G"}, 14,
                        {{1, {{"A", "B", "4", ""}, {"C", "D", "1", "0"}, {"E", "F", "", ""}, {"G", "A", "9", "0"}}}});
    std::vector<Rekordspiel> s = rekordspiele_lesen(QStringLiteral("S"));
    ASSERT_EQ(s.size(), 42u);
    EXPECT_FALSE(s[0].hatErgebnis());
    rekordspiele_ordnen(s, Rekordart::Heimsiege);
    EXPECT_EQ(s[0].heim, QStringLiteral("C"));
    EXPECT_EQ(s[1].schluessel, 0);
    rekordspiele_ordnen(s, Rekordart::Tore);
    EXPECT_EQ(s.back().schluessel, -2);
    EXPECT_EQ(s[0].schluessel, 1);

    test::ligadateiSchreiben(QStringLiteral("default"), {});
    EXPECT_TRUE(rekordspiele_lesen(QStringLiteral("default")).empty());
}

TEST_F(LigaserienTest, Top6UnterSich) {
    const QStringList teams = {"A", "B", "C", "D", "E", "F", "G", "H"};
    test::ligaSchreiben(QStringLiteral("L"), teams, 14,
                        {{1, {{"A", "B", "2", "0"}, {"C", "D", "1", "1"}, {"E", "F", "0", "1"}, {"G", "H", "3", "0"}}},
                         {2, {{"B", "C", "0", "2"}, {"D", "A", "1", "1"}, {"F", "G", "2", "2"}, {"H", "E", "", ""}}}});
    const Top6Ergebnis e = top6_berechnen(QStringLiteral("L"));
    EXPECT_EQ(e.top6, (QStringList{"G", "A", "C", "F", "D", "E"}));
    QStringList reihe;
    std::vector<int> punkte;
    for (const Tabellenzeile& z : e.tabelle.zeilen) {
        reihe.append(z.mannschaft);
        punkte.push_back(z.punkte);
    }
    EXPECT_EQ(reihe.mid(0, 6), (QStringList{"F", "D", "G", "C", "A", "E"}));
    EXPECT_EQ(punkte, (std::vector<int>{4, 2, 1, 1, 1, 0, -1, -1}));
    const Tabellenzeile& f = e.tabelle.zeilen[0];
    EXPECT_EQ(f.spiele, 2);
    EXPECT_EQ(f.gewonnen, 1);
    EXPECT_EQ(f.unentschieden, 1);
    EXPECT_EQ(f.verloren, 0);
    EXPECT_EQ(f.tore, 3);
    EXPECT_EQ(f.gegentore, 2);

    const std::map<QString, std::vector<int>> form = {{"A", {5}}, {"B", {}},     {"C", {2}}, {"D", {5, 2}},
                                                      {"E", {3}}, {"F", {4, 2}}, {"G", {5}}, {"H", {}}};
    for (const auto& [team, codes] : form) EXPECT_EQ(test::formdateiBytes(team), test::formBytes(codes)) << team.toStdString();

    std::vector<QString> gelistet;
    for (const Top6Spiel& s : e.spiele) gelistet.push_back(QStringLiteral("%1:%2-%3").arg(s.spieltag).arg(s.paarung.heim, s.paarung.gast));
    EXPECT_EQ(gelistet, (std::vector<QString>{"1:C-D", "1:E-F", "2:D-A", "2:F-G"}));
}

TEST_F(LigaserienTest, Top6OhneTeamsBeruehrtKeineFormdatei) {
    test::ligadateiSchreiben(QStringLiteral("default"), {});
    const auto vorher = ordnerAbbild();
    EXPECT_TRUE(top6_berechnen(QStringLiteral("default")).keineDaten());
    EXPECT_EQ(ordnerAbbild(), vorher);

    // Four teams: all four are the six, the empty places are in nobody's set.
    test::ligaSchreiben(QStringLiteral("K"), {"A", "B", "C", "D"}, 6, {{1, {{"A", "B", "1", "0"}}}});
    const Top6Ergebnis k = top6_berechnen(QStringLiteral("K"));
    EXPECT_EQ(k.top6, (QStringList{"A", "C", "D", "B", "", ""}));
    EXPECT_EQ(k.tabelle.teams, 4);
    EXPECT_EQ(test::formdateiBytes("A"), test::formBytes({1}));
}

}  // namespace
}  // namespace pwk
