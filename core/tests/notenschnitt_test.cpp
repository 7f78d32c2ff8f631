// The grade collector: the grade file names of the own team's fixtures (one key per
// fixture, at most 38 days), the two ways a game counts (its file exists, or it is listed
// in the index) and the padding rows.
#include "core/saison/notenschnitt.h"

#include "core/spiel/noten.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

using namespace test;

Begegnung paar(const QString& heim, const QString& gast) { return {heim, gast, {}, {}}; }

class NotenschnittTest : public ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        ligaOrdnerAnlegen();
        QDir().mkpath(QStringLiteral("Liga/Spiele"));
    }
};

TEST_F(NotenschnittTest, NamenJePaarungBisTag38) {
    // Day 1: at home to "FC Nord", twice; day 2: away at "Ost"; other rows without the team.
    ligaSchreiben("L", {"SV", "FC Nord", "Ost", "West"}, 6,
                  {{1, {paar("SV", "FC Nord"), paar("Ost", "West"), paar("SV", "FC Nord")}}, {2, {paar("Ost", "SV")}}});
    const Liga liga = liga_lesen("L");
    EXPECT_EQ(notendateien_der_saison("L", liga, "SV"),
              (QStringList{"Noten_FC Nord2024_(Heim)", "Noten_FC Nord2024_(Heim)", "Noten_Ost2024_(Ausw)"}));

    // 22 teams: days up to 38 only (no file names a day 39).
    QStringList teams{"SV"};
    for (int t = 1; t < 22; ++t) teams.append(QStringLiteral("T%1").arg(t));
    std::map<int, std::vector<Begegnung>> tage;
    for (int d = 1; d <= 38; ++d) tage[d] = {paar("SV", QStringLiteral("T%1").arg(d % 21 + 1))};
    ligaSchreiben("L", teams, 38, tage);
    EXPECT_EQ(notendateien_der_saison("L", liga_lesen("L"), "SV").size(), 38);
}

TEST_F(NotenschnittTest, ZaehltUeberDateiOderIndexUndFuelltAuf) {
    ligaSchreiben("L", {"SV", "A1", "A2", "A3"}, 6, {{1, {paar("SV", "A1")}}, {2, {paar("SV", "A2")}}, {3, {paar("SV", "A3")}}});
    const Liga liga = liga_lesen("L");
    // Listed with grade 2; unlisted with grade 4; listed but damaged.
    notendatei_schreiben("A12024_(Heim)", {{"P", N(3), ""}, {"", N(2), ""}});
    writeBytes(notendatei_pfad("A22024_(Heim)"), "1\r\n\"P\",5,\"\"\r\n");
    writeBytes(notendatei_pfad("A32024_(Heim)"), "3\r\n\"P\",5,\"\"\r\n");
    notenindex_eintragen("Noten_A32024_(Heim)");

    const auto ohneIndex = notenschnitte_sammeln({"P", "Q"}, "L", liga, "SV", {});
    ASSERT_EQ(ohneIndex.size(), 2u);
    EXPECT_EQ(ohneIndex[0].name, "P");
    EXPECT_EQ(ohneIndex[0].anzahl, 2);  // the damaged file adds nothing
    EXPECT_EQ(ohneIndex[0].schnitt, 3);
    EXPECT_EQ(ohneIndex[1].schnitt, 7);

    Notensammlung index;
    index.nur_aus_index = true;
    index.mindest_zeilen = 25;
    EXPECT_THROW(notenschnitte_sammeln({"P"}, "L", liga, "SV", index), FileError);
    writeBytes(notendatei_pfad("A32024_(Heim)"), "1\r\n\"P\",7,\"\"\r\n");
    const auto mitIndex = notenschnitte_sammeln({"P", ""}, "L", liga, "SV", index);
    ASSERT_EQ(mitIndex.size(), 25u);
    EXPECT_EQ(mitIndex[0].anzahl, 2);  // grades 2 and 6; the unlisted file does not count
    EXPECT_EQ(mitIndex[0].schnitt, 4);
    for (std::size_t i = 1; i < mitIndex.size(); ++i) {
        EXPECT_TRUE(mitIndex[i].name.isEmpty());
        EXPECT_EQ(mitIndex[i].anzahl, 0);  // an empty name takes no grade
    }
}

TEST_F(NotenschnittTest, OhneIndexZaehltNurDerGenauGeschriebeneDateiname) {
    ligaSchreiben("L", {"SV", "Nord", "Ost", "West"}, 6,
                  {{1, {paar("SV", "Nord")}}, {2, {paar("Ost", "SV")}}, {3, {paar("SV", "West")}}});
    const Liga liga = liga_lesen("L");
    // Day 1 counts; day 2's file differs only in the case of its prefix, day 3's in its key.
    writeBytes(pfad("\\liga\\spiele\\Noten_Nord2024_(Heim)"), "1\r\n\"P\",3,\"\"\r\n");
    writeBytes(pfad("\\liga\\spiele\\noten_Ost2024_(Ausw)"), "1\r\n\"P\",7,\"\"\r\n");
    writeBytes(pfad("\\liga\\spiele\\Noten_west2024_(Heim)"), "1\r\n\"P\",7,\"\"\r\n");
    Notensammlung art;
    art.soweit_lesbar = 500;
    const auto zeilen = notenschnitte_sammeln({"P"}, "L", liga, "SV", art);
    ASSERT_EQ(zeilen.size(), 1u);
    EXPECT_EQ(zeilen[0].anzahl, 1);
    EXPECT_EQ(zeilen[0].schnitt, 2);
}

}  // namespace
}  // namespace pwk
