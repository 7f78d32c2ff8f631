// Helpers for the tests of core/: a fresh working folder per test and readable values in
// failure messages.
#pragma once

#include "core/date.h"
#include "core/record.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <ostream>

inline void PrintTo(const QString& s, std::ostream* os) { *os << '"' << s.toStdString() << '"'; }

namespace pwk {

inline void PrintTo(const Date& d, std::ostream* os) {
    *os << d.isoString().toStdString() << " (" << d.serial() << ')';
}

inline void PrintTo(const DateTime& d, std::ostream* os) {
    *os << d.date.isoString().toStdString() << " +" << d.seconds << 's';
}

inline void PrintTo(const Item& i, std::ostream* os) {
    static const char* const kArten[] = {"Empty", "Text", "Number", "Date"};
    *os << kArten[static_cast<int>(i.kind())] << '(' << i.encoded().toStdString() << ')';
}

namespace test {

// A fresh, empty working folder for each test; the previous current folder comes back after.
class ArbeitsordnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        vorher_ = QDir::currentPath();
        ASSERT_TRUE(QDir::setCurrent(ordner_.path()));
    }
    void TearDown() override { QDir::setCurrent(vorher_); }

    // An absolute path below the working folder ("liga/ligen").
    static QString unten(const QString& relativ) { return QDir::currentPath() + u'/' + relativ; }

private:
    QTemporaryDir ordner_;
    QString vorher_;
};

}  // namespace test
}  // namespace pwk
