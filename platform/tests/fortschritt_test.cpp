// The progress dialog of long work: what it says, how far the task is, and cancelling.
#include "platform/fortschritt.h"

#include "platform/msgbox.h"
#include "platform/tests/qt_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>

#include <gtest/gtest.h>

#include <vector>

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

// Records, for each message, whether a progress dialog stood on the screen as it came.
class SichtbarkeitMerken : public SkriptMeldungen {
public:
    Antwort zeigen(const Meldung& m) override {
        dialogSichtbar.push_back(dialog() && dialog()->isVisible());
        return SkriptMeldungen::zeigen(m);
    }
    std::vector<bool> dialogSichtbar;
};

// A box that reports the result comes after the work: its progress dialog has closed and
// does not stand over it. A question in the middle of the work shows alone, and the
// dialog comes back with the next step.
TEST(FortschrittsDialogTest, SchliesstVorDemKastenDerDasErgebnisMeldet) {
    SichtbarkeitMerken meldungen;
    meldungen.standard = Antwort::Ja;
    {
        Fortschritt f(QStringLiteral("Die Daten werden gesichert: Fortschritt in Prozent"), 100, true);
        ASSERT_NE(dialog(), nullptr);
        dialog()->show();  // up, as after half a second of work
        EXPECT_TRUE(f.schritt(40));
        msgbox(QStringLiteral("Datei ersetzen?"), Knoepfe::JaNein, QStringLiteral("Info"));
        EXPECT_FALSE(dialog()->isVisible());
        EXPECT_TRUE(f.schritt(60));
        EXPECT_TRUE(dialog()->isVisible());
        EXPECT_TRUE(f.schritt(100));
        msgbox(QStringLiteral("Daten wurden gesichert."));
        EXPECT_FALSE(dialog()->isVisible());
        EXPECT_FALSE(f.abgebrochen());
    }
    EXPECT_EQ(meldungen.dialogSichtbar, (std::vector<bool>{false, false}));
}

// Stands for a real box: its own event loop runs for a while before it is answered, and it
// notes whether a progress dialog came up over it meanwhile.
class WartenderKasten : public SkriptMeldungen {
public:
    Antwort zeigen(const Meldung& m) override {
        QElapsedTimer uhr;
        uhr.start();
        bool darueber = false;
        while (uhr.elapsed() < 900) {
            QApplication::processEvents(QEventLoop::AllEvents, 20);
            darueber = darueber || (dialog() && dialog()->isVisible());
        }
        dialogDarueber.push_back(darueber);
        return SkriptMeldungen::zeigen(m);
    }
    std::vector<bool> dialogDarueber;
};

// Work done before its dialog came up: the dialog's own timer does not bring it up over the
// box that reports the result (where, application-modal, it would block the box until its
// "Abbrechen" is pressed).
TEST(FortschrittsDialogTest, KurzeArbeitBringtIhrenDialogNichtUeberDenKasten) {
    WartenderKasten kasten;
    Fortschritt f(QStringLiteral("Die Daten werden gesichert: Fortschritt in Prozent"), 100, true);
    EXPECT_TRUE(f.schritt(100));
    ASSERT_FALSE(dialog()->isVisible());
    msgbox(QStringLiteral("Daten wurden gesichert."));
    EXPECT_EQ(kasten.dialogDarueber, std::vector<bool>{false});
    EXPECT_FALSE(f.abgebrochen());
}

// Held messages shown later do not stand under a progress dialog either.
TEST(FortschrittsDialogTest, GehalteneMeldungenKommenOhneDialogDarueber) {
    SichtbarkeitMerken meldungen;
    Fortschritt f(QStringLiteral("Das E-Book wird gedruckt: Seite"), 3, true);
    {
        MeldungenZurueckhalten halten;
        msgbox(QStringLiteral("Das E-Book wurde als PDF gespeichert."));
    }
    dialog()->show();
    EXPECT_TRUE(f.schritt(3));
    zurueckgehaltene_meldungen_zeigen();
    EXPECT_EQ(meldungen.dialogSichtbar, (std::vector<bool>{false}));
}

}  // namespace
}  // namespace pwk
