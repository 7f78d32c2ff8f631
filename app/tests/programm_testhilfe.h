// The fixture of the program tests: the whole program registered on a working folder as the
// first start leaves it, a pinned day, scripted messages answered "Ja", and printouts going
// to PDF files in a folder of the test's own.
#pragma once

#include "app/app_registrierung.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/printer.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "start/tests/saison/echte_saison.h"

#include <QDir>

namespace pwk::test {

class ProgrammTest : public HauptfensterOrdnerTest {
protected:
    ProgrammTest(Date heute, QString liga, QString team)
        : HauptfensterOrdnerTest(heute), liga_(std::move(liga)), team_(std::move(team)) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        zeichenUmgebung();
        hauptfenster_ereignisse_zuruecksetzen();
        programm_registrieren();
        ASSERT_TRUE(datenordnerAnlegen(liga_, team_));
        ausgabe_ = unten(QStringLiteral("Ausdrucke_Test"));
        DruckAuftrag::setZiel(DruckZiel::Pdf);
        DruckAuftrag::setAusgabeOrdner(ausgabe_);
        meldungen_->standard = Antwort::Ja;
    }
    void TearDown() override {
        Forms::unloadAll();
        DruckAuftrag::setAusgabeOrdner({});
        HauptfensterOrdnerTest::TearDown();
    }

    // The PDF files printed so far.
    QStringList pdfs() const { return QDir(ausgabe_).entryList({QStringLiteral("*.pdf")}, QDir::Files); }

    QString liga_, team_;
    QString ausgabe_;
};

// The whole program registered on the realistic season (a variant of it), today pinned inside
// the season, scripted messages answered "Ja" and printouts going to PDF files.
class SaisonProgrammTest : public HauptfensterOrdnerTest {
protected:
    explicit SaisonProgrammTest(SaisonVariante variante)
        : HauptfensterOrdnerTest(echte_saison_heute()), variante_(variante) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        zeichenUmgebung();
        echte_saison_einrichten(variante_, QStringLiteral(PWK_QUELLORDNER));
        hauptfenster_ereignisse_zuruecksetzen();
        programm_registrieren();
        DruckAuftrag::setZiel(DruckZiel::Pdf);
        DruckAuftrag::setAusgabeOrdner(unten(QStringLiteral("Ausdrucke_Test")));
        meldungen_->standard = Antwort::Ja;
    }
    void TearDown() override {
        Forms::unloadAll();
        DruckAuftrag::setAusgabeOrdner({});
        DruckAuftrag::setZiel(DruckZiel::Automatisch);
        HauptfensterOrdnerTest::TearDown();
    }

    SaisonVariante variante_;
};

// The season on a configured screen (PWK_BILDSCHIRM, set by ctest once per screen size) with
// the main window shown and started: the picture sizes of that screen decide the fit, as in
// the layout check. Skipped on the default screen.
class BildschirmSaisonTest : public SaisonProgrammTest {
protected:
    using SaisonProgrammTest::SaisonProgrammTest;
    void SetUp() override {
        if (qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM")) GTEST_SKIP() << "runs once per screen size (ctest)";
        SaisonProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        hauptfenster().Show();
        hauptfenster_starten();
    }
    void TearDown() override {
        if (qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM")) return;
        SaisonProgrammTest::TearDown();
    }
};

}  // namespace pwk::test
