// A window opened from a menu entry carries the entry's words as its title.
#include "app/tests/programm_testhilfe.h"
#include "core/laden/loaders.h"
#include "exercises/exercise_manager.h"
#include "mainwindow/main_window.h"
#include "training/unit_manager.h"

#include <QAction>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Triggers menu entries of the main window in a program set to 1 March 2024, then looks up each
// window by its form name and compares its title with the entry's text.
class FenstertitelTest : public test::ProgrammTest {
protected:
    FenstertitelTest() : ProgrammTest(Date::fromYmd(2024, 3, 1), QStringLiteral("default"), QStringLiteral("SV Nord")) {}
};

TEST_F(FenstertitelTest, TitelWieDerMenueeintrag) {
    aktuelle_daten_laden();
    // Set before the first trigger, so that a question asked while a window opens is already
    // answered with Ja.
    meldungen_->standard = Antwort::Ja;
    const struct {
        Hauptereignis ereignis;
        const char* fenster;
    } faelle[] = {
        {Hauptereignis::UebungenVerwalten, UebungenVerwaltenFenster::kName},
        {Hauptereignis::TrainingseinheitenVerwalten, EinheitenVerwaltungFenster::kName},
    };
    for (const auto& f : faelle) {
        QAction* eintrag = hauptfenster().menue(f.ereignis);
        ASSERT_NE(eintrag, nullptr);
        eintrag->trigger();
        const QString name = QString::fromUtf8(f.fenster);
        // Ends the whole test if the window did not open, so the title is read only from a loaded
        // form.
        ASSERT_TRUE(Forms::isLoaded(name)) << f.fenster;
        // The & in a menu text marks the shortcut letter and is not part of the title: "&Datei"
        // compares as "Datei". text() returns a copy, so the entry keeps its mark.
        EXPECT_EQ(Forms::get(name)->windowTitle(), eintrag->text().remove(u'&')) << f.fenster;
    }
}

}  // namespace
}  // namespace pwk
