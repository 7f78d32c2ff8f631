// The deployment plan file: filling grid columns, marks by name, merge-save, presses.
#include "core/tests/testhilfe.h"
#include "core/training/einsatzplanung.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk {
namespace {

Date T(int y, int m, int d) { return Date::fromYmd(y, m, d); }
const QString kDatei = QStringLiteral("liga/trainingsbeteiligung/einsatzplanung_K1");

// Starts each test with a plan file that holds only the count 0, so it has no columns.
class Einsatzplanung : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("liga/trainingsbeteiligung")));
        schreibeUnten(kDatei, QByteArray("0\r\n"));
    }
    // Builds columns that have a date and a kind but no players or marks yet; einsatz_fuellen
    // supplies those.
    static std::vector<EinsatzSpalte> spalten(std::initializer_list<Date> tage) {
        std::vector<EinsatzSpalte> s;
        for (Date d : tage) s.push_back(EinsatzSpalte{d, QStringLiteral("TE"), {}, {}});
        return s;
    }
    // Builds the expected text of one saved column: the date line, then exactly kEinsatzPlaetze
    // player lines. Places beyond the given ones are written as an empty name with mark 0.
    static QByteArray spalte(const char* tag, const QList<QByteArray>& plaetze) {
        QByteArray b = QByteArray(tag) + "\r\n";
        for (int k = 0; k < kEinsatzPlaetze; ++k) b += k < plaetze.size() ? plaetze[k] + "\r\n" : "\"\",0\r\n";
        return b;
    }
    const QStringList abc{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")};
};

TEST_F(Einsatzplanung, EmptyFileSavesTheSquadInOrderWithTheMarks) {
    std::vector<EinsatzSpalte> g = spalten({T(2025, 10, 6), T(2025, 10, 8)});
    // Filling comes before the presses, which find their player by name in the column.
    einsatz_fuellen(g, abc, einsatzplanung_lesen(QStringLiteral("K1")));
    einsatz_weiterschalten(g, 0, QStringLiteral("B"));
    // Each press moves the mark on by one, so B ends at 1 and C, pressed twice, at 2.
    einsatz_weiterschalten(g, 1, QStringLiteral("C"));
    einsatz_weiterschalten(g, 1, QStringLiteral("C"));
    einsatzplanung_speichern(QStringLiteral("K1"), g, abc);
    EXPECT_EQ(liesUnten(kDatei), "2\r\n" + spalte("#2025-10-06#", {"\"A\",0", "\"B\",1", "\"C\",0"}) +
                                     spalte("#2025-10-08#", {"\"A\",0", "\"B\",0", "\"C\",2"}));
}

TEST_F(Einsatzplanung, DepartedPlayerKeepsHisSlotAndJoinedPlayerTakesAnEmptyOne) {
    // C has a name but no mark, and the fourth place has neither; a mark left out is read as 0.
    schreibeUnten(kDatei, "1\r\n" + spalte("#2025-10-06#", {"\"A\",1", "\"B\",2", "\"C\",", "\"\","}));
    // B has left and D is new. B keeps his place and his 2 in the file although the squad no
    // longer lists him, and D goes into the free fourth place.
    const QStringList acd{QStringLiteral("A"), QStringLiteral("C"), QStringLiteral("D")};
    std::vector<EinsatzSpalte> g = spalten({T(2025, 10, 6)});
    einsatz_fuellen(g, acd, einsatzplanung_lesen(QStringLiteral("K1")));
    EXPECT_EQ(einsatz_marke(g[0], QStringLiteral("A")), 1);
    EXPECT_EQ(einsatz_marke(g[0], QStringLiteral("D")), 0);
    einsatz_weiterschalten(g, 0, QStringLiteral("D"));
    einsatz_weiterschalten(g, 0, QStringLiteral("A"));
    einsatzplanung_speichern(QStringLiteral("K1"), g, acd);
    EXPECT_EQ(liesUnten(kDatei), "1\r\n" + spalte("#2025-10-06#", {"\"A\",2", "\"B\",2", "\"C\",0", "\"D\",1"}));
}

TEST_F(Einsatzplanung, ColumnsOfOneDateShareTheirMarks) {
    std::vector<EinsatzSpalte> g = spalten({T(2025, 10, 6), T(2025, 10, 6), T(2025, 10, 7)});
    // The kinds differ on purpose: the date alone decides which columns share marks.
    g[1].art = QStringLiteral("SP");
    einsatz_fuellen(g, abc, {});
    einsatz_weiterschalten(g, 1, QStringLiteral("A"));
    EXPECT_EQ(einsatz_marke(g[0], QStringLiteral("A")), 1);
    EXPECT_EQ(einsatz_marke(g[1], QStringLiteral("A")), 1);
    EXPECT_EQ(einsatz_marke(g[2], QStringLiteral("A")), 0);
    // The mark stands at 1, so two presses take it to 2 and back to 0; the cycle has three states.
    einsatz_weiterschalten(g, 0, QStringLiteral("A"));
    einsatz_weiterschalten(g, 0, QStringLiteral("A"));
    EXPECT_EQ(einsatz_marke(g[1], QStringLiteral("A")), 0);
}

TEST_F(Einsatzplanung, UnsavedMarksSurviveARebuildByDateAndPlayer) {
    std::vector<EinsatzSpalte> alt = spalten({T(2025, 10, 6)});
    einsatz_fuellen(alt, abc, {});
    einsatz_weiterschalten(alt, 0, QStringLiteral("A"));
    einsatz_weiterschalten(alt, 0, QStringLiteral("C"));
    const QStringList ab{QStringLiteral("A"), QStringLiteral("B")};  // C has left
    // The earlier day moves 6 October from column 0 to column 1, so a takeover by position would
    // put the marks on the wrong date.
    std::vector<EinsatzSpalte> neu = spalten({T(2025, 10, 5), T(2025, 10, 6)});
    einsatz_fuellen(neu, ab, {});
    // Runs after filling, so that the unsaved marks lie over those from the file. The squad is
    // passed so that C's mark is dropped.
    einsatz_marken_uebernehmen(alt, neu, ab);
    EXPECT_EQ(einsatz_marke(neu[1], QStringLiteral("A")), 1);
    EXPECT_EQ(einsatz_marke(neu[1], QStringLiteral("C")), 0);
    EXPECT_EQ(einsatz_marke(neu[0], QStringLiteral("A")), 0);
}

TEST_F(Einsatzplanung, MissingFileIsEmptyDamagedFileIsKept) {
    QFile::remove(unten(kDatei));
    EXPECT_TRUE(einsatzplanung_lesen(QStringLiteral("K1")).empty());
    // The count promises two columns, but the text breaks off after the first player.
    schreibeUnten(kDatei, QByteArray("2\r\n#2025-10-06#\r\n\"A\",1\r\n"));
    std::vector<EinsatzSpalte> g = spalten({T(2025, 10, 6)});
    // Saving merges with what the file holds, so it has to read it first; if that fails it throws
    // before writing, and the old bytes stay as they are.
    EXPECT_THROW(einsatzplanung_speichern(QStringLiteral("K1"), g, abc), FileError);
    EXPECT_EQ(liesUnten(kDatei), QByteArray("2\r\n#2025-10-06#\r\n\"A\",1\r\n"));
}

}  // namespace
}  // namespace pwk
