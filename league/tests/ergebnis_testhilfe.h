// Fixtures of the results entry and match list tests: a fresh working folder with the
// current-selection file, a league file and its 38 match-day files, written record by
// record as the program stores them.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/record.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/testhilfe.h"

#include <QDir>
#include <QString>
#include <QStringList>
#include <gtest/gtest.h>

#include <functional>

namespace pwk::test {

// The teams "T1" to "Tn".
inline QStringList teamNamen(int n) {
    QStringList t;
    for (int i = 1; i <= n; ++i) t << QStringLiteral("T%1").arg(i);
    return t;
}

// A fresh working folder per test, with the league folders and a pinned "today".
class LigaOrdnerTest : public ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* o : {"Liga/Spieltage", "Liga/Spiele", "temp"}) ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(o)));
        Clock::install(&uhr_);
    }
    void TearDown() override {
        Clock::install(nullptr);
        ArbeitsordnerTest::TearDown();
    }

    void aktuelleLiga(const QString& liga) {
        schreiben(QStringLiteral("\\liga\\WPK_aktuelle_liga"), RecordWriter().text(liga));
    }

    // A league as the wizard saves it: header with the count as digits, the teams, and 38
    // match-day files. Day d plays its fixtures on datum(d); row r pairs the teams 2r+1 and
    // 2r+2 (rotated by the day), the rows after the fixtures hold placeholders; goals empty.
    void ligaAnlegen(const QString& liga, int teams, const std::function<Date(int)>& datum) {
        const QStringList namen = teamNamen(teams);
        ligadateiSchreiben(liga, namen);
        for (int d = 1; d <= 38; ++d) {
            std::vector<Begegnung> spiele;
            for (int r = 0; r < teams / 2; ++r)
                spiele.push_back({namen[(2 * r + d - 1) % teams], namen[(2 * r + 1 + d - 1) % teams], {}, {}});
            spieltagSchreiben(liga, d, spiele, datum(d), QStringLiteral("[Mannschaft eingeben]"));
        }
    }

    void setzeHeute(const Date& d) { uhr_ = FixedClock(d); }

private:
    FixedClock uhr_{Date::fromYmd(2024, 8, 10)};
};

}  // namespace pwk::test
