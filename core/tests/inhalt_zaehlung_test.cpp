// The tally of what exercises hold: the order of counts, which classification values are
// left out, the ratings of games and warm-ups, and the name rule for exercise and unit files.
#include "core/tests/planung_testhilfe.h"
#include "core/training/inhalt_zaehlung.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Table tests call the counting functions directly, while the InhaltDateien tests write exercise
// and unit files into a planning folder and let the tally read them back. This helper reduces a
// tally to its names, so an ordering case need only state the expected sequence. The same files
// are tallied under two settings, so a differing result comes from the option or the name rule and
// not from the data.
QStringList namen(const Zaehlliste& l) {
    QStringList n;
    for (const auto& e : l) n << e.first;
    return n;
}

// Equal counts need not keep their input order. Comparing each place with every later one and
// swapping on a larger count turns A1 B2 C1 D2 into B2 A1 C1 D2 and then B2 D2 C1 A1, so C ends
// before A. A stable sort would give B D A C and fail the second case.
TEST(InhaltZaehlung, OrdersLargestCountFirstByTheExchangePasses) {
    const struct {
        Zaehlliste eintraege;
        QStringList erwartet;
    } faelle[] = {
        {{{"A", 1}, {"B", 2}, {"C", 2}, {"D", 1}}, {"B", "C", "A", "D"}},
        {{{"A", 1}, {"B", 2}, {"C", 1}, {"D", 2}}, {"B", "D", "C", "A"}},
        {{{"P", 1}, {"Q", 3}, {"R", 2}, {"S", 3}}, {"Q", "S", "R", "P"}},
        {{{"A", 2}, {"B", 3}, {"C", 3}, {"D", 1}, {"E", 2}, {"F", 3}}, {"B", "C", "F", "E", "A", "D"}},
        {{}, {}},
    };
    // The loop takes a copy because the ordering works in place and the table is const.
    for (auto f : faelle) {
        nach_anzahl_ordnen(f.eintraege);
        EXPECT_EQ(namen(f.eintraege), f.erwartet);
    }
}

// Ategorisierung drops all three spellings with that word part but counts the empty text;
// NurPlatzhalter drops the empty text and the bracketed form only. Entries stand in order of first
// appearance.
TEST(InhaltZaehlung, LeavesOutPlaceholdersByTheCallersRule) {
    const QStringList werte = {"Technik", "[Kategorisierung]", "kategorisierung", "", "Technik", "Ohne Kategorisierung"};
    const struct {
        Auslassen auslassen;
        Zaehlliste erwartet;
    } faelle[] = {
        {Auslassen::Ategorisierung, {{"Technik", 2}, {"", 1}}},
        {Auslassen::NurPlatzhalter, {{"Technik", 2}, {"kategorisierung", 1}, {"Ohne Kategorisierung", 1}}},
    };
    for (const auto& f : faelle) {
        Zaehlliste l;
        for (const QString& w : werte) wert_zaehlen(l, w, f.auslassen);
        EXPECT_EQ(l, f.erwartet);
    }
}

class InhaltDateien : public test::PlanungsordnerTest {
protected:
    void SetUp() override {
        PlanungsordnerTest::SetUp();
        ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("liga/uebungen")));
        ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("liga/trainingseinheiten")));
    }
    // The numbers i, u and s become the three ratings in this order, which is also the order of
    // the sums in a Zusammenstellung.
    static void uebung(const QString& name, std::array<QString, 5> kat, int i, int u, int s) {
        Uebung e;
        for (std::size_t k = 0; k < 5; ++k) e.kategorien[k] = Item::text(kat[k]);
        e.bewertungen = {Item::number(i), Item::number(u), Item::number(s)};
        e.beschreibung = Item::text(QStringLiteral("x"));
        e.feldart = Item::text(QStringLiteral("ganz"));
        writeRecords(unten(QStringLiteral("liga/uebungen/") + name), uebungDatei(e));
    }
    static void einheit(const QString& name, std::array<QString, 5> u) {
        Einheit e;
        e.kategorie = Item::text(QStringLiteral("Technik"));
        for (std::size_t k = 0; k < 5; ++k) e.uebungen[k] = Item::text(u[k]);
        writeRecords(unten(QStringLiteral("liga/trainingseinheiten/") + name), einheitDatei(e));
    }
};

// Five places give a count of 3, because the empty place and Fehlt_D, which has no file, add
// nothing. The first sum is 9 + 9 + 4 = 22.
TEST_F(InhaltDateien, GamesAndWarmUpsAreTalliedButNotRatedWhenAsked) {
    const QString k = kOhneKategorie;
    uebung(QStringLiteral("Spiel_A"), {"Taktik", k, k, k, k}, 9, 9, 9);
    uebung(QStringLiteral("Aufwaermen_B"), {"Taktik", k, k, k, k}, 9, 9, 9);
    uebung(QStringLiteral("Technik_C"), {"Passen", "Taktik", k, k, k}, 4, 5, 6);
    const std::array<QString, 5> p = {"Spiel_A", "Aufwaermen_B", "Technik_C", kLeererPlatz, "Fehlt_D"};

    const Zusammenstellung alle = zusammenstellung_berechnen(p);
    EXPECT_EQ(alle.anzahl, 3);
    EXPECT_EQ(alle.summen, (std::array<int, 3>{22, 23, 24}));
    EXPECT_EQ(alle.kategorien, (Zaehlliste{{"Taktik", 3}, {"Passen", 1}}));

    ZaehlOptionen o;
    // The option takes the game and the warm-up out of count and sums, leaving Technik_C with 4,
    // 5, 6, but their categories still count.
    o.spiel_ohne_bewertung = true;
    const Zusammenstellung ohne = zusammenstellung_berechnen(p, o);
    EXPECT_EQ(ohne.anzahl, 1);
    EXPECT_EQ(ohne.summen, (std::array<int, 3>{4, 5, 6}));
    EXPECT_EQ(ohne.kategorien, alle.kategorien);
}

TEST_F(InhaltDateien, TheExactRuleMissesFilesOfAnotherCase) {
    const QString k = kOhneKategorie;
    uebung(QStringLiteral("technik_A"), {"Passen", k, k, k, k}, 1, 2, 3);
    einheit(QStringLiteral("Technik_E"), {"Technik_A", k, k, k, k});
    einheit(QStringLiteral("technik_klein"), {"technik_A", k, k, k, k});

    ZaehlOptionen genau;
    genau.namen = Namensregel::Genau;
    const UebungsLeser exakt(Namensregel::Genau);
    const UebungsLeser locker(Namensregel::WiePfade);
    EXPECT_EQ(einheit_zusammenstellung(QStringLiteral("Technik_E"), locker, {})->anzahl, 1);
    // The unit is found, so there is a result, but its entry Technik_A does not match the file
    // technik_A and the count is 0. A unit that is not found gives no result at all.
    EXPECT_EQ(einheit_zusammenstellung(QStringLiteral("Technik_E"), exakt, genau)->anzahl, 0);
    EXPECT_EQ(einheit_zusammenstellung(QStringLiteral("technik_klein"), exakt, genau)->summen,
              (std::array<int, 3>{1, 2, 3}));
    EXPECT_FALSE(einheit_zusammenstellung(QStringLiteral("Technik_klein"), exakt, genau));
    EXPECT_TRUE(einheit_zusammenstellung(QStringLiteral("Technik_klein"), locker, {}));
    EXPECT_FALSE(einheit_zusammenstellung(QStringLiteral("gibtsnicht"), locker, {}));
    EXPECT_TRUE(exakt.uebung(QStringLiteral("technik_A")));
    EXPECT_FALSE(exakt.uebung(QStringLiteral("Technik_A")));
}

}  // namespace
}  // namespace pwk
