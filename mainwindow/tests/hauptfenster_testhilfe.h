// The fixture of the tests of the main window and the views drawn into it: a fresh
// working folder, "today" pinned, the data store and the cached file contents forgotten,
// the main window's forms registered and messages recorded. Before and after, the frame's
// whole process-wide state is reset (windows, handlers, pages, data store, file cache).
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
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
        hauptfenster_zuruecksetzen();
        Clock::install(&uhr_);
        hauptfenster_formulare_registrieren();
        meldungen_ = std::make_unique<SkriptMeldungen>();
    }

    void TearDown() override {
        Forms::unloadAll();
        meldungen_.reset();
        hauptfenster_zuruecksetzen();
        ArbeitsordnerTest::TearDown();
    }

    FixedClock uhr_;
    std::unique_ptr<SkriptMeldungen> meldungen_;
};

}  // namespace pwk::test
