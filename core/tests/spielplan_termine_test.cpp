// The schedule work file, kick-off and meeting times, the own team's fixtures of a range of
// match days, and the months of the printed calendar.
#include "core/kalender/spielplan_termine.h"

#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

using test::N;
using test::T;

TEST(Spielplan, MeetingTimeIsTheKickOffLessTheOffset) {
    struct Fall {
        int h, m, versatz;
        const char* treffen;
    };
    const Fall faelle[] = {{15, 0, 60, "14:00"}, {15, 0, 75, "13:45"}, {8, 0, 120, "06:00"}, {15, 30, 30, "15:00"},
                           {8, 30, 30, "08:00"}, {15, 5, 60, "14:05"}, {0, 30, 60, "23:30"}, {20, 45, 45, "20:00"}};
    for (const Fall& f : faelle)
        EXPECT_EQ(treffzeit({f.h, f.m}, f.versatz), QString::fromUtf8(f.treffen)) << f.h << ":" << f.m << " - " << f.versatz;
    EXPECT_EQ(treffen_versatz(QStringLiteral("75 Minuten")), 75);
    EXPECT_EQ(treffen_versatz(QStringLiteral("120 Minuten")), 120);
    EXPECT_EQ(treffen_versatz(QString()), 0);
}

TEST(Spielplan, KickOffBoxes) {
    struct Fall {
        const char* h;
        const char* m;
        bool gueltig;
    };
    const Fall faelle[] = {{"15", "00", true}, {"8", "5", true},   {"0", "59", true}, {"23", "30", true},
                           {"24", "00", false}, {"15", "60", false}, {"x", "00", false}, {"15", "", false},
                           {"-1", "00", false}, {"15", "3.5", false}, {"150", "00", false}};
    for (const Fall& f : faelle)
        EXPECT_EQ(anstoss_lesen(QString::fromUtf8(f.h), QString::fromUtf8(f.m)).has_value(), f.gueltig) << f.h << ":" << f.m;
}

class SpielplanDateiTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        test::ligaOrdnerAnlegen();
    }
};

SpielplanEintrag eintrag(int tag, const Item& toreHeim, const Item& toreGast) {
    return {N(tag), Item::date(test::spieltagDatum(tag)), T("SV Nord"), T("FC Süd"), toreHeim, toreGast,
            T("15:00"), T("14:00"), Item()};
}

TEST_F(SpielplanDateiTest, WorkFileKeepsEveryItemsKind) {
    const std::vector<SpielplanEintrag> v = {eintrag(3, Item(), Item()), eintrag(4, T("2"), T("")),
                                            eintrag(6, N(1), N(0))};
    spielplan_temp_schreiben(v);
    EXPECT_EQ(spielplan_temp_lesen(), v);

    spielplan_temp_schreiben({});
    EXPECT_EQ(test::lesen(QStringLiteral("/temp/Spielplan_temp")), QByteArray(",\r\n\r\n"));
    EXPECT_TRUE(spielplan_temp_lesen().empty());
}

TEST_F(SpielplanDateiTest, DamagedOrMissingWorkFile) {
    EXPECT_THROW(spielplan_temp_lesen(), FileError);  // missing
    const std::pair<const char*, QByteArray> faelle[] = {
        {"more than fifty", "51\r\n"},
        {"fewer entries than counted", "2\r\n1,#2024-08-03#,\"A\",\"B\",,,\"15:00\",\"14:00\",\r\n"},
        {"count no number", "\"x\"\r\n"},
    };
    for (const auto& [was, bytes] : faelle) {
        test::schreiben(QStringLiteral("/temp/Spielplan_temp"), bytes);
        EXPECT_THROW(spielplan_temp_lesen(), FileError) << was;
    }
}

TEST_F(SpielplanDateiTest, OwnTeamsFixturesOfTheChosenDays) {
    const QString liga = QStringLiteral("Kreisliga");
    test::ligadateiSchreiben(liga, {QStringLiteral("SV Nord"), QStringLiteral("FC Süd"), QStringLiteral("TuS Ost"),
                                    QStringLiteral("VfB West")});
    // Six days; the own team at home on day 1, away on day 2 (in the last row), free on day 3,
    // on both sides of a row on day 4.
    for (int tag = 1; tag <= 6; ++tag) {
        std::vector<test::Begegnung> spiele;
        if (tag == 1) spiele = {{"SV Nord", "FC Süd", "2", "1"}, {"TuS Ost", "VfB West", "", ""}};
        if (tag == 2) spiele = {{"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""},
                                {"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""}, {"", "", "", ""},
                                {"", "", "", ""}, {"FC Süd", "SV Nord", "", ""}};
        if (tag == 4) spiele = {{"SV Nord", "SV Nord", "", ""}};
        if (tag == 5) spiele = {{"SV Nord", "TuS Ost", "", ""}};
        test::spieltagSchreiben(liga, tag, spiele);
    }
    const auto tage = [](const std::vector<SpielplanEintrag>& v) {
        std::vector<int> t;
        for (const auto& e : v) t.push_back(e.spieltag.toInt());
        return t;
    };
    const Uhrzeit anstoss{15, 0};
    const auto v = spielplan_sammeln(liga, QStringLiteral("SV Nord"), 1, 6, QStringLiteral("15:00"), anstoss, 60, 75);
    EXPECT_EQ(tage(v), (std::vector<int>{1, 2, 4, 5}));
    ASSERT_EQ(v.size(), 4u);
    EXPECT_EQ(v[0].treffen, T("14:00"));  // at home
    EXPECT_EQ(v[1].treffen, T("13:45"));  // away
    EXPECT_EQ(v[2].treffen, T("13:45"));  // on both sides: away
    EXPECT_EQ(v[0].tore_heim, T("2"));
    EXPECT_EQ(v[1].tore_heim, Item());  // no result: as stored
    EXPECT_EQ(v[0].datum, Item::date(test::spieltagDatum(1)));

    EXPECT_EQ(tage(spielplan_sammeln(liga, QStringLiteral("SV Nord"), 2, 4, QStringLiteral("15:00"), anstoss, 60, 75)),
              (std::vector<int>{2, 4}));
    EXPECT_TRUE(spielplan_sammeln(liga, QStringLiteral("SV Nord"), 5, 4, QStringLiteral("15:00"), anstoss, 60, 75).empty());
    EXPECT_TRUE(spielplan_sammeln(liga, QStringLiteral("sv nord"), 1, 6, QStringLiteral("15:00"), anstoss, 60, 75).empty());
    EXPECT_EQ(spieltermine_der_mannschaft(liga, QStringLiteral("SV Nord")).size(), 4u);
}

TEST(Spielplan, SixMonthsFromTheFirstEntrysMonth) {
    // August 2024 begins on a Thursday; the sixth month is January 2025.
    const std::vector<KalenderMonat> m = sechs_monate(Date::fromYmd(2024, 8, 17));
    ASSERT_EQ(m.size(), 6u);
    EXPECT_EQ(m[0].monat, 8);
    EXPECT_EQ(m[0].spalte, 4);
    EXPECT_EQ(m[0].tage, 31);
    EXPECT_EQ(m[4].jahr, 2024);
    EXPECT_EQ(m[4].monat, 12);
    EXPECT_EQ(m[5].jahr, 2025);
    EXPECT_EQ(m[5].monat, 1);
    EXPECT_EQ(sechs_monate(Date::fromYmd(2024, 7, 1))[0].spalte, 1);  // a Monday
    EXPECT_EQ(sechs_monate(Date::fromYmd(2024, 9, 1))[0].spalte, 7);  // a Sunday
}

}  // namespace
}  // namespace pwk
