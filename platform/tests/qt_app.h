// One QApplication for a whole test binary. Include this header in any test file that
// needs widgets: it registers a GoogleTest environment that creates the application
// before the first test (on the offscreen platform unless QT_QPA_PLATFORM names another),
// makes End throw ProgrammEnde instead of leaving the process, and destroys every window
// of the registry after the last test.
#pragma once

#include <gtest/gtest.h>

#include <QApplication>

#include "platform/form.h"

namespace pwk::test {

class QtAnwendung : public ::testing::Environment {
public:
    void SetUp() override {
        setEndThrows(true);
        if (QCoreApplication::instance()) return;
        if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
        static int argc = 1;
        static char name[] = "pwk_tests";
        static char* argv[] = {name, nullptr};
        // Lives to the end of the process, so no widget a test leaves behind outlives it.
        new QApplication(argc, argv);
    }
    void TearDown() override { Forms::unloadAll(); }
};

// Registered once per binary, however many files include this header.
inline ::testing::Environment* const kQtAnwendung = ::testing::AddGlobalTestEnvironment(new QtAnwendung);

}  // namespace pwk::test
