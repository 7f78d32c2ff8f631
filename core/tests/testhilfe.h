// Helpers for the tests of core/: a fresh working folder per test and readable values in
// failure messages.
#pragma once

#include "core/date.h"
#include "core/record.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <gtest/gtest.h>
#include <map>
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

// A fresh, empty working folder for each test: <tmp>/arbeit, so that a write which leaves
// the working folder shows in <tmp>. The previous current folder comes back after.
class ArbeitsordnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(ordner_.isValid());
        wurzel_ = QDir(ordner_.path());
        arbeit_ = QDir(wurzel_.filePath(QStringLiteral("arbeit")));
        vorher_ = QDir::currentPath();
        ASSERT_TRUE(wurzel_.mkdir(QStringLiteral("arbeit")));
        ASSERT_TRUE(QDir::setCurrent(arbeit_.path()));
    }
    void TearDown() override { QDir::setCurrent(vorher_); }

    // Replaces the working folder with an empty one, as for the next case of a table.
    void arbeitsordnerErneuern() {
        ASSERT_TRUE(arbeit_.removeRecursively());
        ASSERT_TRUE(wurzel_.mkdir(QStringLiteral("arbeit")));
        ASSERT_TRUE(QDir::setCurrent(arbeit_.path()));
    }

public:
    // An absolute path below the working folder ("liga/ligen"), taken exactly as written.
    static QString unten(const QString& relativ) { return QDir::currentPath() + u'/' + relativ; }

    // A file by its exact path below the working folder: written whole, or its bytes
    // ("<fehlt>" when it cannot be read).
    static void schreibeUnten(const QString& relativ, const QByteArray& bytes) { writeBytes(unten(relativ), bytes); }
    static void schreibeUnten(const QString& relativ, const RecordWriter& w) { writeRecords(unten(relativ), w); }
    static QByteArray liesUnten(const QString& relativ) {
        QFile f(unten(relativ));
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }

    // Every file and folder below the working folder (hidden ones too), by its path relative
    // to it, with its bytes ("<ordner>" for a folder): to show that a run changed nothing.
    static std::map<QString, QByteArray> ordnerAbbild() {
        std::map<QString, QByteArray> m;
        const QDir basis = QDir::current();
        QDirIterator it(basis.path(), QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString p = it.next();
            QFile f(p);
            m[basis.relativeFilePath(p)] = QFileInfo(p).isDir() ? QByteArray("<ordner>")
                                           : f.open(QIODevice::ReadOnly) ? f.readAll()
                                                                         : QByteArray("<unlesbar>");
        }
        return m;
    }

protected:
    QDir wurzel_;  // the temporary folder that holds the working folder
    QDir arbeit_;  // the working folder

private:
    QTemporaryDir ordner_;
    QString vorher_;
};

}  // namespace test
}  // namespace pwk
