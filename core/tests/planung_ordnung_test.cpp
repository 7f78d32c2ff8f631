// Categories and player names of the training plans.
#include "core/training/planung_ordnung.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

// Checks how a player's name is turned round for sorting by surname and how a category is cut out
// of a name.
TEST(PlanungOrdnung, NamesAndCategories) {
    // Only the last word moves to the front, so "de" stays with the first name.
    EXPECT_EQ(nachname_zuerst(QStringLiteral("Jan de Vries")), QStringLiteral("Vries, Jan de"));
    EXPECT_EQ(nachname_zuerst(QStringLiteral("Pele")), QStringLiteral("Pele"));
    EXPECT_EQ(kategorie_von(QStringLiteral("Sprint_ABC_1"), KategorieAus::VorUnterstrich), QStringLiteral("Sprint"));
    EXPECT_EQ(kategorie_von(QStringLiteral("_ABC"), KategorieAus::VorUnterstrich), QString());
    EXPECT_EQ(kategorie_von(QStringLiteral("Sprint_ABC"), KategorieAus::GanzerName), QStringLiteral("Sprint_ABC"));
    // Here the number is the length to keep.
    EXPECT_EQ(kategorie_von(QStringLiteral("Sprint (12)"), 6), QStringLiteral("Sprint"));
}

}  // namespace
}  // namespace pwk
