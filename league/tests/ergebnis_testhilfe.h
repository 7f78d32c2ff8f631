// Fixtures of the results entry and match list tests: a fresh working folder with the
// current-selection file, a league file and its 38 match-day files, written record by
// record as the program stores them.
#pragma once

#include "core/date.h"
#include "core/paths.h"
#include "core/record.h"
#include "core/spieltag_wort.h"

#include <QDir>
#include <QFile>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pwk::test {

inline void schreiben(const QString& literal, const RecordWriter& w) { writeRecords(pfad(literal), w); }

inline QByteArray lesen(const QString& literal) {
    QFile f(pfad(literal));
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

inline QString spieltagDatei(const QString& liga, int tag) {
    return QStringLiteral("\\liga\\Spieltage\\Spieltag") + spieltag_wort(tag) + liga;
}

// The teams "T1" to "Tn".
inline QStringList teamNamen(int n) {
    QStringList t;
    for (int i = 1; i <= n; ++i) t << QStringLiteral("T%1").arg(i);
    return t;
}

// A fresh working folder per test, with the league folders and a pinned "today".
class LigaOrdnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        vorher_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ordner_.path()));
        for (const char* o : {"Liga/Spieltage", "Liga/Spiele", "temp"}) ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(o)));
        Clock::install(&uhr_);
    }
    void TearDown() override {
        Clock::install(nullptr);
        QDir::setCurrent(vorher_);
    }

    void aktuelleLiga(const QString& liga) {
        schreiben(QStringLiteral("\\liga\\WPK_aktuelle_liga"), RecordWriter().text(liga));
    }

    // A league as the wizard saves it: header with the count as digits, the teams, and 38
    // match-day files. Day d plays its fixtures on datum(d); row r pairs the teams 2r+1 and
    // 2r+2 (rotated by the day), the rows after the fixtures hold placeholders; goals empty.
    void ligaAnlegen(const QString& liga, int teams, const std::function<Date(int)>& datum) {
        const QStringList namen = teamNamen(teams);
        RecordWriter kopf;
        kopf.line({Item::text(liga), Item::text(QStringLiteral("2024/2025")), Item::text(QString::number(teams))});
        for (const QString& t : namen) kopf.text(t);
        schreiben(QStringLiteral("\\liga\\") + liga, kopf);
        for (int d = 1; d <= 38; ++d) {
            RecordWriter w;
            for (int r = 0; r < 10; ++r) {
                QString heim = QStringLiteral("[Mannschaft eingeben]");
                QString gast = heim;
                if (r < teams / 2) {
                    heim = namen[(2 * r + d - 1) % teams];
                    gast = namen[(2 * r + 1 + d - 1) % teams];
                }
                w.line({Item::date(datum(d)), Item::text(heim), Item::text(gast), Item(), Item()});
            }
            schreiben(spieltagDatei(liga, d), w);
        }
    }

    void setzeHeute(const Date& d) { uhr_ = FixedClock(d); }

private:
    QTemporaryDir ordner_;
    QString vorher_;
    FixedClock uhr_{Date::fromYmd(2024, 8, 10)};
};

}  // namespace pwk::test
