// The fixture of tests that print: the main window's fixture on a small data folder (the
// selection files of the given league and own team, an empty squad "erste"), "today"
// (17.03.2024 unless given), and every print job written as a PDF into the working folder's
// "Ausdrucke".
#pragma once

#include "core/tests/liga_testdaten.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/printer.h"
#include "platform/tests/pdf_lesen.h"

#include <QDir>
#include <QStringList>
#include <utility>

namespace pwk::test {

class PdfDruckTest : public HauptfensterOrdnerTest {
protected:
    explicit PdfDruckTest(Date heute = Date::fromYmd(2024, 3, 17), QString liga = QStringLiteral("Kreisliga"))
        : HauptfensterOrdnerTest(heute), liga_(std::move(liga)) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(datenordnerAnlegen(liga_, QStringLiteral("SV Nord")));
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

    // The text of the only PDF printed so far (of one of its pages, counted from 1); a note
    // of how many there are when there is not exactly one.
    static QString pdfText(int seite = 0) {
        const QStringList p = pdfs();
        if (p.size() != 1) return QStringLiteral("<%1 PDF>").arg(p.size());
        return pdfTextLesen(QDir(DruckAuftrag::ausgabeOrdner()).filePath(p.front()), seite);
    }

    // The page count of the only PDF printed so far; -1 when there is not exactly one.
    static int pdfSeitenzahl() {
        const QStringList p = pdfs();
        return p.size() == 1 ? pdfSeiten(QDir(DruckAuftrag::ausgabeOrdner()).filePath(p.front())) : -1;
    }

private:
    QString liga_;
};

}  // namespace pwk::test
