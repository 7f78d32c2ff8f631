// The working folder of the start-up tests: a fresh <tmp>/arbeit per test (a write that
// leaves it would show in <tmp>), "today" pinned to 17.03.2024 unless a test sets another
// day, End throwing instead of leaving the process, and messages recorded, not shown.
#pragma once

#include "core/dateien/date.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"
#include "mainwindow/main_window.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "start/first_start.h"

#include <QApplication>
#include <QByteArray>
#include <QString>
#include <gtest/gtest.h>

#include <initializer_list>
#include <memory>
#include <vector>

namespace pwk::test {

// Lines as the program writes them, each ended by CR LF.
inline QByteArray crlf(std::initializer_list<const char*> zeilen) {
    QByteArray b;
    for (const char* z : zeilen) b += QByteArray(z) + "\r\n";
    return b;
}

// The same line n times, each ended by CR LF.
inline QByteArray wiederholt(const char* zeile, int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b += QByteArray(zeile) + "\r\n";
    return b;
}

// The four packages that ship beside the program.
inline const char* const kPaketNamen[] = {"Taktikenpaket", "uebungenpaket", "trainingseinheiten_paket.txt",
                                          "trainingsplan_paket.txt"};

class StartOrdnerTest : public ArbeitsordnerTest {
protected:
    static void SetUpTestSuite() {
        if (!QApplication::instance()) {
            static int argc = 1;
            static char name[] = "start_tests";
            static char* argv[] = {name, nullptr};
            new QApplication(argc, argv);
        }
    }

    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        if (HasFatalFailure()) return;
        uhr(Date::fromYmd(2024, 3, 17));
        setEndThrows(true);
        meldungen_ = std::make_unique<SkriptMeldungen>();
    }

    void TearDown() override {
        Forms::unloadAll();
        // The next test attaches the windows' handlers again.
        hauptfenster_ereignisse_zuruecksetzen();
        meldungen_.reset();
        Clock::install(nullptr);
        ArbeitsordnerTest::TearDown();
    }

    // Pins "today".
    void uhr(Date heute) {
        uhr_ = std::make_unique<FixedClock>(heute);
        Clock::install(uhr_.get());
    }

    // The four packages, each without a member.
    static void leerePaketeSchreiben() {
        for (const char* n : kPaketNamen) schreiben(QStringLiteral("\\") + QLatin1String(n), QByteArray("0\r\n"));
    }

    // The folder as the program's first run leaves it, from empty packages; the messages of
    // the first start are not kept.
    void ersterStartMitLeerenPaketen() {
        leerePaketeSchreiben();
        const ErsterStartErgebnis e = erster_start_ausfuehren();
        ASSERT_TRUE(e.ok) << e.meldung.toStdString();
        meldungen_->gezeigt.clear();
    }

    // A file by the program's path ("\liga\ligen"), or "<fehlt>".
    static QByteArray lies(const QString& literal) { return dateiBytes(literal); }

    std::vector<QString> texte() const { return meldungen_->texte(); }

    std::unique_ptr<SkriptMeldungen> meldungen_;

private:
    std::unique_ptr<FixedClock> uhr_;
};

}  // namespace pwk::test
