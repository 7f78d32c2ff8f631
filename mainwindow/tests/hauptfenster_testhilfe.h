// The fixture of the tests of the main window and the views drawn into it: a fresh
// working folder, "today" pinned, the data store and the cached file contents forgotten,
// the main window's forms registered and messages recorded. Afterwards every window is
// unloaded and the main window's procedures are taken off again.
#pragma once

#include "core/date.h"
#include "core/record_cache.h"
#include "core/store.h"
#include "core/tests/testhilfe.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/tests/qt_app.h"

#include <gtest/gtest.h>

#include <memory>

namespace pwk::test {

class HauptfensterOrdnerTest : public ArbeitsordnerTest {
protected:
    explicit HauptfensterOrdnerTest(Date heute) : uhr_(heute) {}

    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        if (HasFatalFailure()) return;
        Clock::install(&uhr_);
        datenbestand_zuruecksetzen();
        dateiinhalte_vergessen();
        hauptfenster_formulare_registrieren();
        meldungen_ = std::make_unique<SkriptMeldungen>();
    }

    // A fixture that takes off handlers of its own does so after Forms::unloadAll() and
    // before this.
    void TearDown() override {
        Forms::unloadAll();
        hauptfenster_prozeduren() = {};
        meldungen_.reset();
        Clock::install(nullptr);
        ArbeitsordnerTest::TearDown();
    }

    FixedClock uhr_;
    std::unique_ptr<SkriptMeldungen> meldungen_;
};

}  // namespace pwk::test
