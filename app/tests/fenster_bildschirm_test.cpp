// The windows as a coach meets them on the screen sizes in use: every window the program
// shows lies inside the screen's available area and has a German title, never the internal
// name of its window class.
#include "app/app_registrierung.h"
#include "core/loaders.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/printer.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QRegularExpression>
#include <QScreen>
#include <gtest/gtest.h>

namespace pwk {
namespace {

class FensterBildschirmTest : public test::HauptfensterOrdnerTest {
protected:
    FensterBildschirmTest() : HauptfensterOrdnerTest(Date::fromYmd(2024, 11, 20)) {}
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        test::zeichenUmgebung();
        hauptfenster_ereignisse_zuruecksetzen();
        programm_registrieren();
        ASSERT_TRUE(test::datenordnerAnlegen(QStringLiteral("Kreisliga"), QStringLiteral("Team 01")));
        const QStringList teams = test::vollstaendigeSaisonSchreiben(QStringLiteral("Kreisliga"), 10);
        test::schreiben(QStringLiteral("\\liga\\ligen"), test::namensliste({QStringLiteral("Kreisliga")}));
        // The grade index the grades page needs (a page fails where a file it needs is missing).
        test::schreiben(QStringLiteral("\\liga\\spiele\\noten"), test::namensliste({}));
        test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Anna Abel"), QStringLiteral("Ben Berg"),
                                                      QStringLiteral("Cem Cakir")});
        DruckAuftrag::setZiel(DruckZiel::Pdf);
        DruckAuftrag::setAusgabeOrdner(unten(QStringLiteral("Ausdrucke_Test")));
        meldungen_->standard = Antwort::Ja;
        aktuelle_daten_laden();
    }
    void TearDown() override {
        Forms::unloadAll();
        DruckAuftrag::setAusgabeOrdner({});
        HauptfensterOrdnerTest::TearDown();
    }

    static int ausdrucke() {
        return static_cast<int>(QDir(DruckAuftrag::ausgabeOrdner()).entryList({QStringLiteral("*.pdf")}).size());
    }
};

// Every visible top-level window: inside the available area, titled in German.
void sichtbareFensterPruefen() {
    const QRect bereich = QGuiApplication::primaryScreen()->availableGeometry();
    static const QRegularExpression intern(QStringLiteral("^(Form\\d+|form1)$"), QRegularExpression::CaseInsensitiveOption);
    for (QWidget* w : QApplication::topLevelWidgets()) {
        if (!w->isVisible()) continue;
        SCOPED_TRACE(w->objectName().toStdString() + " \"" + w->windowTitle().toStdString() + "\"");
        EXPECT_TRUE(bereich.contains(w->frameGeometry()))
            << w->frameGeometry().x() << "," << w->frameGeometry().y() << " " << w->frameGeometry().width() << "x"
            << w->frameGeometry().height();
        EXPECT_FALSE(w->windowTitle().trimmed().isEmpty());
        EXPECT_FALSE(intern.match(w->windowTitle().trimmed()).hasMatch());
        EXPECT_TRUE(w->windowFlags().testFlag(Qt::WindowCloseButtonHint) ||
                    !w->windowFlags().testFlag(Qt::CustomizeWindowHint));
    }
}

// Datei > Print-Outs: after each entry, and after using it again while its window is loaded.
TEST_F(FensterBildschirmTest, NachJedemAusdruckPasstJedesFensterAufDenBildschirm) {
    form1& haupt = hauptfenster();
    haupt.Show();
    hauptfenster_starten();
    ASSERT_GT(haupt.List1->listCount(), 0);
    haupt.List1->setListIndex(0);
    const Hauptereignis eintraege[] = {
        Hauptereignis::Spielerkaderdrucken_Click, Hauptereignis::FSPSDrucken_Click,
        Hauptereignis::Sp2_Click,                 Hauptereignis::Tabellendrucken_Click,
        Hauptereignis::spielplandrucken_Click,    Hauptereignis::TabelleSpieltag_Click,
        Hauptereignis::SpielplanD_Click,          Hauptereignis::TabTraining_Click,
        Hauptereignis::aktuellerMonatDrucken_Click, Hauptereignis::monateweiter_Click,
        Hauptereignis::SpielernotenDrucken_Click, Hauptereignis::Jahreskalenderdrucken_Click,
    };
    for (const Hauptereignis e : eintraege) {
        for (int mal = 1; mal <= 2; ++mal) {
            SCOPED_TRACE(haupt.menue(e)->text().toStdString() + " #" + std::to_string(mal));
            haupt.menue(e)->trigger();
            sichtbareFensterPruefen();
        }
    }
    // The pages printed each time ("Ja" prints, also while the page's window is loaded).
    EXPECT_GE(ausdrucke(), 2 * 8);
}

// A page window meant to be looked at fits the screen and shows its page scaled down.
TEST_F(FensterBildschirmTest, AngeseheneDruckseiteZeigtDieSeiteVerkleinert) {
    hauptfenster().Show();
    auto* seite = qobject_cast<DruckSeitenFenster*>(druckseite_ansehen(QStringLiteral("Form68")));
    ASSERT_NE(seite, nullptr);
    EXPECT_TRUE(seite->isVisible());
    sichtbareFensterPruefen();
    const PictureBox* ansicht = seite->findChild<PictureBox*>(QStringLiteral("Ansicht"));
    ASSERT_NE(ansicht, nullptr);
    EXPECT_TRUE(ansicht->isVisible());
    EXPECT_FALSE(ansicht->anzeigeliste().empty());
    EXPECT_EQ(ausdrucke(), 0);
}

}  // namespace
}  // namespace pwk
