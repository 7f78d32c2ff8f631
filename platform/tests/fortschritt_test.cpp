// The progress dialog of long work: what it says, how far the task is, and cancelling.
#include "platform/fortschritt.h"

#include "platform/tests/qt_app.h"

#include <QApplication>
#include <QProgressDialog>
#include <QPushButton>

#include <gtest/gtest.h>

namespace pwk {
namespace {

QProgressDialog* dialog() {
    for (QWidget* w : QApplication::topLevelWidgets())
        if (auto* d = qobject_cast<QProgressDialog*>(w)) return d;
    return nullptr;
}

TEST(FortschrittsDialogTest, SagtWasUndWieWeitUndObAbbrechenGeht) {
    {
        Fortschritt f(QStringLiteral("Übungen werden eingelesen"), 200, false);
        EXPECT_TRUE(f.schritt(50));
        EXPECT_EQ(f.text(), QStringLiteral("Übungen werden eingelesen\n50 von 200\nDieser Vorgang kann nicht "
                                           "abgebrochen werden."));
        ASSERT_NE(dialog(), nullptr);
        EXPECT_EQ(dialog()->value(), 50);
        EXPECT_EQ(dialog()->findChild<QPushButton*>(), nullptr);
    }
    EXPECT_EQ(dialog(), nullptr);

    Fortschritt f(QStringLiteral("Das E-Book wird gedruckt: Seite"), 10, true);
    EXPECT_TRUE(f.schritt(1));
    EXPECT_EQ(f.text(), QStringLiteral("Das E-Book wird gedruckt: Seite\n1 von 10"));
    ASSERT_NE(dialog(), nullptr);
    QPushButton* abbrechen = dialog()->findChild<QPushButton*>();
    ASSERT_NE(abbrechen, nullptr);
    EXPECT_EQ(abbrechen->text(), QStringLiteral("Abbrechen"));
    abbrechen->click();
    EXPECT_FALSE(f.schritt(2));
    EXPECT_TRUE(f.abgebrochen());
}

}  // namespace
}  // namespace pwk
