// Orders, categories and player names of the training plans.
#include "core/planung_ordnung.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

TEST(PlanungOrdnung, TalliesLargestCountFirst) {
    using E = std::vector<std::pair<QString, int>>;
    const struct {
        E eintraege;
        QStringList erwartet;
    } faelle[] = {
        {E{{"A", 1}, {"B", 2}, {"C", 2}, {"D", 1}}, {"B", "C", "A", "D"}},
        {E{{"A", 1}, {"B", 2}, {"C", 1}, {"D", 2}}, {"B", "D", "C", "A"}},
        {E{{"P", 1}, {"Q", 3}, {"R", 2}, {"S", 3}}, {"Q", "S", "R", "P"}},
        {E{{"A", 2}, {"B", 3}, {"C", 3}, {"D", 1}, {"E", 2}, {"F", 3}}, {"B", "C", "F", "E", "A", "D"}},
    };
    for (const auto& f : faelle) EXPECT_EQ(nach_anzahl_ordnen(f.eintraege), f.erwartet);
}

TEST(PlanungOrdnung, NamesAndCategories) {
    EXPECT_EQ(nachname_zuerst(QStringLiteral("Jan de Vries")), QStringLiteral("Vries, Jan de"));
    EXPECT_EQ(nachname_zuerst(QStringLiteral("Pele")), QStringLiteral("Pele"));
    EXPECT_EQ(kategorie_von(QStringLiteral("Sprint_ABC_1"), KategorieAus::VorUnterstrich), QStringLiteral("Sprint"));
    EXPECT_EQ(kategorie_von(QStringLiteral("_ABC"), KategorieAus::VorUnterstrich), QString());
    EXPECT_EQ(kategorie_von(QStringLiteral("Sprint_ABC"), KategorieAus::GanzerName), QStringLiteral("Sprint_ABC"));
    EXPECT_EQ(kategorie_von(QStringLiteral("Sprint (12)"), 6), QStringLiteral("Sprint"));
}

}  // namespace
}  // namespace pwk
