// A whole start in a fresh folder with the real windows: the start-up form prepares the
// folder, the start screen creates the main window and shows it at its second tick, and
// Datei > "Drucken" then finds no print keyword.
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "mainwindow/print_preview.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "start/start_forms.h"
#include "start/start_helpers.h"
#include "start/start_screen.h"
#include "start/tests/start_testhilfe.h"

#include <QAction>
#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

#include <vector>

namespace {

using pwk::Forms;

class StartBisDruckenTest : public pwk::test::StartOrdnerTest {
protected:
    void SetUp() override {
        StartOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        pwk::datenbestand_zuruecksetzen();
        pwk::dateiinhalte_vergessen();
        pwk::hauptfenster_formulare_registrieren();
        pwk::start_formulare_registrieren();
    }

    static bool sichtbar(const char* name) {
        return Forms::isLoaded(QString::fromLatin1(name)) && Forms::get(QString::fromLatin1(name))->isVisible();
    }
};

TEST_F(StartBisDruckenTest, FrischerOrdnerBisZumHauptfensterUndDateiDruckenOhneAuswahl) {
    leerePaketeSchreiben();

    // The program's entry: the start-up form, which hands over to the start screen.
    ASSERT_NE(Forms::get(QStringLiteral("ErsterStartFenster")), nullptr);
    ASSERT_TRUE(sichtbar("StartFenster"));
    ASSERT_TRUE(Forms::isLoaded(QStringLiteral("HauptFenster")));
    EXPECT_FALSE(sichtbar("HauptFenster"));
    // The start screen finds the main window's box for the working folder by its name.
    EXPECT_EQ(pwk::hauptfenster().arbeitsordnerFeld->text(), QDir::toNativeSeparators(pwk::arbeitsordner()));
    EXPECT_EQ(lies(QStringLiteral("\\starter")), "1\r\n");
    EXPECT_EQ(lies(QStringLiteral("\\starter2")), "1\r\n");

    auto& startbild = Forms::of<pwk::StartFenster>();
    startbild.startFortsetzen();
    startbild.startFortsetzen();
    EXPECT_FALSE(startbild.isVisible());
    ASSERT_TRUE(sichtbar("HauptFenster"));
    EXPECT_FALSE(sichtbar("ErsterStartDialog"));

    // The welcome, then the default squad's shirt numbers made by the system-files helper.
    EXPECT_EQ(texte(), (std::vector<QString>{
                           QStringLiteral("Herzlich willkommen und viel Spaß mit Pitchwerk... Es wird der "
                                          "erste Start vorbereitet..."),
                           pwk::kMeldungRueckennummern,
                       }));
    meldungen_->gezeigt.clear();

    // No view has written a print keyword yet.
    pwk::HauptFenster& haupt = pwk::hauptfenster();
    ASSERT_NE(haupt.menue(QStringLiteral("drucken")), nullptr);
    EXPECT_EQ(haupt.menue(QStringLiteral("drucken"))->text(), QStringLiteral("Drucken"));
    EXPECT_EQ(lies(QStringLiteral("\\temp\\druck_aktuell")), "<fehlt>");

    haupt.menue(QStringLiteral("drucken"))->trigger();
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, QStringLiteral("Sie haben keine Auswahl getätigt."));
    EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("info"));
    EXPECT_EQ(meldungen_->gezeigt[0].knoepfe, pwk::Knoepfe::Ok);
    EXPECT_EQ(lies(QStringLiteral("\\temp\\druck_aktuell")), "\"keine Auswahl\"\r\n");
    EXPECT_FALSE(sichtbar("DruckvorschauFenster"));

    // The next "Drucken" shows the empty preview without a message.
    haupt.menue(QStringLiteral("drucken"))->trigger();
    EXPECT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(sichtbar("DruckvorschauFenster"));
    EXPECT_TRUE(Forms::of<pwk::DruckvorschauFenster>().vorschauBild->anzeigeliste().empty());
}

TEST_F(StartBisDruckenTest, DieErsteAktivierungLaeuftImWartenUndIhreMeldungKommtMitDemHauptfenster) {
    leerePaketeSchreiben();
    ASSERT_NE(Forms::get(QStringLiteral("ErsterStartFenster")), nullptr);
    auto& startbild = Forms::of<pwk::StartFenster>();
    pwk::HauptFenster& haupt = pwk::hauptfenster();
    meldungen_->gezeigt.clear();

    // The current squad's file is gone: the activation names it.
    const QString kader = pwk::dateien::aktueller_kader_lesen();
    ASSERT_FALSE(kader.isEmpty());
    ASSERT_TRUE(QFile::remove(pwk::pfad(QStringLiteral("\\liga\\spielerkader\\"), kader)));

    // The first tick's wait runs the main window's first activation while it is hidden:
    // the team list is filled, the full refresh is done, the message is held.
    startbild.startFortsetzen();
    EXPECT_FALSE(sichtbar("HauptFenster"));
    EXPECT_EQ(haupt.aktualisiertFeld->text(), QStringLiteral("1"));
    const int teams = haupt.mannschaftsListe->listCount();
    const std::vector<QString> vorher = texte();
    for (const QString& t : vorher) EXPECT_FALSE(t.contains(kader)) << t.toStdString();

    // The second tick shows the main window; its activation brings the message, once, and
    // adds nothing to the lists.
    startbild.startFortsetzen();
    ASSERT_TRUE(sichtbar("HauptFenster"));
    pwk::ereignisseVerarbeiten();
    EXPECT_EQ(haupt.mannschaftsListe->listCount(), teams);
    int genannt = 0;
    for (const QString& t : texte()) genannt += t.contains(kader) ? 1 : 0;
    EXPECT_EQ(genannt, 1);
}

}  // namespace
