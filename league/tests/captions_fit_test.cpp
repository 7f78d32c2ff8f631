// Every caption of the main window, the new-league wizard and the results entry fits its
// control on the screen sizes a coach uses. These tests run under a configured virtual
// screen (PWK_BILDSCHIRM names it); on the default small test screen they are skipped.
#include "league/tests/ansichten_testhilfe.h"

#include "league/league_forms.h"
#include "league/league_wizard.h"
#include "league/matchday_panel.h"
#include "league/results_entry.h"
#include "platform/controls.h"

#include <QAbstractButton>
#include <QGuiApplication>
#include <QLabel>
#include <QScreen>

namespace pwk::test {
namespace {

class BeschriftungenTest : public LigaAnsichtTest {
protected:
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM")) GTEST_SKIP() << "runs on a configured screen only";
        LigaAnsichtTest::SetUp();
        if (HasFatalFailure()) return;
        const QStringList teams{QStringLiteral("SpVgg Öhringen"), QStringLiteral("TSV Überlingen"),
                                QStringLiteral("FC Ägidienberg"), QStringLiteral("SV Nord")};
        ligaSchreiben(QStringLiteral("Kreisliga"), teams, 6);
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({QStringLiteral("Kreisliga")}));
        ergebnisse_registrieren();
        liga_assistent_registrieren();
    }

    // Every shown button, check box and label of the window that does not fit.
    static QStringList zuGross(QWidget& fenster) {
        QStringList fehler;
        for (QWidget* w : fenster.findChildren<QWidget*>()) {
            if (!w->isVisibleTo(&fenster)) continue;
            if (!qobject_cast<QAbstractButton*>(w) && !qobject_cast<QLabel*>(w)) continue;
            if (!beschriftungPasst(w)) {
                fehler << QStringLiteral("%1 \"%2\" (%3 x %4)")
                              .arg(w->objectName(), gezeigteBeschriftung(w))
                              .arg(w->width())
                              .arg(w->height());
            }
        }
        return fehler;
    }
};

TEST_F(BeschriftungenTest, JedeBeschriftungPasstInIhrSteuerelement) {
    const QSize bildschirm = QGuiApplication::primaryScreen()->geometry().size();
    EXPECT_EQ(QStringLiteral("%1x%2").arg(bildschirm.width()).arg(bildschirm.height()),
              qEnvironmentVariable("PWK_BILDSCHIRM"));

    HauptFenster& haupt = fenster();
    haupt.Show();
    EXPECT_EQ(zuGross(haupt), QStringList{});

    Forms::show(QStringLiteral("NeueLigaFenster"));
    EXPECT_EQ(zuGross(Forms::of<NeueLigaFenster>()), QStringList{});

    Forms::show(QStringLiteral("ErgebnisseEingebenFenster"));
    EXPECT_EQ(zuGross(Forms::of<ErgebnisseEingebenFenster>()), QStringList{});
}

}  // namespace
}  // namespace pwk::test
