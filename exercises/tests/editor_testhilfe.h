// The fixture of the exercise window tests: a fresh working folder with the exercise
// folders, the main window's and the exercise windows registered, messages recorded and
// the random draws fixed so that every random part reads "_BZFPKUCD".
#pragma once

#include "core/dateien/zufall.h"
#include "core/training/uebung.h"
#include "exercises/exercises_forms.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"

#include <QDir>

namespace pwk::test {

inline const std::vector<double> kZugBZFPKUCD = {0.65, 0.66, 0.9, 0.91, 0.7, 0.8, 0.75, 0.85, 0.67, 0.68};

class UebungsfensterTest : public HauptfensterOrdnerTest {
protected:
    UebungsfensterTest() : HauptfensterOrdnerTest(Date::fromYmd(2024, 3, 1)), zufall_(kZugBZFPKUCD) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        uebungen_formulare_registrieren();
        Zufall::install(&zufall_);
        QDir().mkpath(QStringLiteral("Liga/Uebungen"));
        QDir().mkpath(QStringLiteral("Liga/Trainingseinheiten"));
        QDir().mkpath(QStringLiteral("temp"));
    }
    void TearDown() override {
        Forms::unloadAll();
        Zufall::install(nullptr);
        HauptfensterOrdnerTest::TearDown();
    }

    // The messages shown so far as "text|title".
    std::vector<QString> meldungen() const {
        std::vector<QString> m;
        for (const Meldung& x : meldungen_->gezeigt) m.push_back(x.text + u'|' + x.titel);
        return m;
    }

    FolgeZufall zufall_;
};

}  // namespace pwk::test
