// The fixture of the training-planning tests: a fresh working folder with its planning
// folder, the core's state reset before and after.
#pragma once

#include "core/laden/zustand.h"
#include "core/tests/testhilfe.h"

#include <QDir>

namespace pwk::test {

class PlanungsordnerTest : public ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        kern_zuruecksetzen();
        ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("liga/trainingsplanung")));
    }
    void TearDown() override {
        kern_zuruecksetzen();
        ArbeitsordnerTest::TearDown();
    }
};

}  // namespace pwk::test
