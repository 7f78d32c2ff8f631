// The fixture of tests that print: the main window's fixture on a small data folder (the
// selection files, an empty squad "erste"), "today" 17.03.2024, and every print job written
// as a PDF into the working folder's "Ausdrucke".
#pragma once

#include "core/tests/liga_testdaten.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/printer.h"

#include <QDir>
#include <QStringList>

namespace pwk::test {

class PdfDruckTest : public HauptfensterOrdnerTest {
protected:
    PdfDruckTest() : HauptfensterOrdnerTest(Date::fromYmd(2024, 3, 17)) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(datenordnerAnlegen(QStringLiteral("Kreisliga"), QStringLiteral("SV Nord")));
        DruckAuftrag::setZiel(DruckZiel::Pdf);
        DruckAuftrag::setAusgabeOrdner(QDir::current().filePath(QStringLiteral("Ausdrucke")));
    }
    void TearDown() override {
        Forms::unloadAll();
        DruckAuftrag::setAusgabeOrdner(QString());
        DruckAuftrag::setZiel(DruckZiel::Automatisch);
        HauptfensterOrdnerTest::TearDown();
    }

    // The PDFs printed so far, by name.
    static QStringList pdfs() {
        return QDir(DruckAuftrag::ausgabeOrdner()).entryList({QStringLiteral("*.pdf")}, QDir::Files, QDir::Name);
    }
};

}  // namespace pwk::test
