// The progress dialog of long work: what it says, how far the task is, and cancelling.
#include "platform/fortschritt.h"

#include "platform/msgbox.h"
#include "platform/tests/fenster_stapel.h"
#include "platform/tests/qt_app.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QProgressDialog>
#include <QPushButton>
#include <QThread>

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

// The real boxes of work with a progress dialog, short (done before the dialog would show)
// and long (the dialog up, a question in the middle): each box is the top window with no
// progress dialog on the screen, and Return answers it. Before, a dialog whose work ended
// within half a second came up by itself over the result box, modal, and took Return.
struct ArbeitsFall {
    const char* name;
    int dauerMs;  // how long the work runs before its last step
    bool frage;  // a question in the middle of the work
};

class FortschrittMitEchtenKaesten : public ::testing::TestWithParam<ArbeitsFall> {
protected:
    void SetUp() override { MeldungsDienst::install(nullptr); }
};

TEST_P(FortschrittMitEchtenKaesten, ErgebnisKastenStehtObenUndNimmtReturn) {
    const ArbeitsFall& fall = GetParam();
    test::KastenPruefer pruefer;
    Antwort frage = Antwort::Nein;
    Antwort ergebnis = Antwort::Abbrechen;
    {
        Fortschritt f(QStringLiteral("Die Daten werden gesichert: Fortschritt in Prozent"), 100, true);
        EXPECT_TRUE(f.schritt(8));
        test::warten(fall.dauerMs);
        EXPECT_TRUE(f.schritt(50));
        if (fall.frage) {
            EXPECT_EQ(dialog() != nullptr && dialog()->isVisible(), fall.dauerMs > 500);
            frage = msgbox(QStringLiteral("Datei ersetzen?"), Knoepfe::JaNein, QStringLiteral("Info"));
            EXPECT_TRUE(f.schritt(60));
            EXPECT_TRUE(dialog()->isVisible());  // the work goes on, and its dialog is back
        }
        EXPECT_TRUE(f.schritt(100));
        f.beenden();
        EXPECT_EQ(dialog(), nullptr);
        ergebnis = msgbox(QStringLiteral("Daten wurden gesichert."));
        EXPECT_FALSE(f.abgebrochen());
    }
    const std::vector<test::KastenBefund>& b = pruefer.befunde();
    ASSERT_EQ(b.size(), fall.frage ? 2u : 1u);
    for (const test::KastenBefund& k : b) {
        SCOPED_TRACE(k.text.toStdString());
        EXPECT_TRUE(k.oben);
        EXPECT_FALSE(k.unterFortschritt);
        EXPECT_TRUE(k.nimmtReturn);
    }
    if (fall.frage) {
        EXPECT_EQ(frage, Antwort::Ja);
    }
    EXPECT_EQ(ergebnis, Antwort::Ok);
}

// The result box of work that did not close its dialog itself, short and long: the dialog
// stays hidden while the box is open, whatever its own timer says.
TEST(FortschrittsDialogTest, OhneBeendenBleibtDerDialogUnterDemErgebnisKastenVerborgen) {
    MeldungsDienst::install(nullptr);
    for (const int dauerMs : {0, 700}) {
        SCOPED_TRACE(dauerMs);
        test::KastenPruefer pruefer;
        Fortschritt f(QStringLiteral("Das E-Book wird gedruckt: Seite"), 3, true);
        EXPECT_TRUE(f.schritt(1));
        test::warten(dauerMs);
        EXPECT_TRUE(f.schritt(3));
        EXPECT_EQ(msgbox(QStringLiteral("Der Ausdruck wurde als PDF gespeichert.")), Antwort::Ok);
        ASSERT_EQ(pruefer.befunde().size(), 1u);
        EXPECT_TRUE(pruefer.befunde()[0].oben);
        EXPECT_FALSE(pruefer.befunde()[0].unterFortschritt);
        EXPECT_TRUE(pruefer.befunde()[0].nimmtReturn);
    }
}

INSTANTIATE_TEST_SUITE_P(KurzUndLang, FortschrittMitEchtenKaesten,
                         ::testing::Values(ArbeitsFall{"kurz", 0, false}, ArbeitsFall{"lang", 700, false},
                                           ArbeitsFall{"langMitFrage", 700, true}),
                         [](const ::testing::TestParamInfo<ArbeitsFall>& fall) { return std::string(fall.param.name); });

}  // namespace
}  // namespace pwk
