// Helpers for the tests of core/: a fresh working folder per test and readable values in
// failure messages.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/record.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QString>
#include <QTemporaryDir>
#include <QThreadPool>
#include <gtest/gtest.h>
#include <chrono>
#include <csignal>
#include <functional>
#include <iostream>
#include <map>
#include <optional>
#include <ostream>
#include <random>
#include <string>
#include <thread>

#include <poll.h>
#include <sys/wait.h>
#include <unistd.h>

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

// Every file below the working folder, relative, sorted.
inline QStringList alleDateien() {
    QStringList namen;
    QDirIterator it(QDir::currentPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) namen << QDir::current().relativeFilePath(it.next());
    namen.sort();
    return namen;
}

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

    // The files below a folder (hidden ones too) by their relative paths, with their bytes.
    using Dateistand = std::map<QString, QByteArray>;
    static Dateistand dateiStand(const QString& ordner = QDir::currentPath()) {
        Dateistand s;
        const QDir basis(ordner);
        QDirIterator it(ordner, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString datei = it.next();
            QFile f(datei);
            if (f.open(QIODevice::ReadOnly)) s[basis.relativeFilePath(datei)] = f.readAll();
        }
        return s;
    }
    // Puts a folder back to the state (plain writes: only the result counts here).
    static void standHerstellen(const Dateistand& s, const QString& ordner = QDir::currentPath()) {
        const QDir basis(ordner);
        for (const QFileInfo& e : basis.entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
            if (e.isDir() && !e.isSymLink())
                QDir(e.filePath()).removeRecursively();
            else
                QFile::remove(e.filePath());
        }
        for (const auto& [name, inhalt] : s) {
            QDir().mkpath(QFileInfo(basis.filePath(name)).path());
            QFile f(basis.filePath(name));
            if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) FAIL() << name.toStdString();
        }
    }

protected:
    QDir wurzel_;  // the temporary folder that holds the working folder
    QDir arbeit_;  // the working folder

private:
    QTemporaryDir ordner_;
    QString vorher_;
};

// Runs `lauf` in a child process that is killed (SIGKILL) at its k-th file operation of the
// safe rewrites; true when it was killed there, false when it ended first. A child of a
// process with threads can hang for good on a lock another thread held at the fork, which
// nothing in `lauf` causes: a child that has not ended after a minute is killed and the run
// made again in a new child (at most three times).
inline bool beiDateioperationAbgebrochen(int k, const std::function<void()>& lauf) {
    for (int versuch = 0; versuch < 3; ++versuch) {
        const pid_t kind = ::fork();
        if (kind == 0) {
            // The child has no worker threads: drawing that would hand work to the pool
            // (the raster engine does) runs on the child's own thread.
            QThreadPool::globalInstance()->setMaxThreadCount(1);
            int n = 0;
            dateioperationen_beobachten([&n, k] {
                if (++n == k) ::kill(::getpid(), SIGKILL);
            });
            lauf();
            ::_exit(0);
        }
        if (kind < 0) return false;
        int status = 0;
        const auto frist = std::chrono::steady_clock::now() + std::chrono::seconds(60);
        pid_t fertig = 0;
        while ((fertig = ::waitpid(kind, &status, WNOHANG)) == 0 && std::chrono::steady_clock::now() < frist)
            std::this_thread::sleep_for(std::chrono::milliseconds(2));
        if (fertig == kind) return WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL;
        ::kill(kind, SIGKILL);
        ::waitpid(kind, &status, 0);
        if (fertig != 0) return false;
        std::cerr << "a child hung at the fork's lock and was run again" << std::endl;
    }
    return false;
}

// Runs `lauf` in a child process and kills it after the time given (or lets it end).
inline void nachZeitAbgebrochen(std::chrono::microseconds warten, const std::function<void()>& lauf) {
    const pid_t kind = ::fork();
    if (kind == 0) {
        lauf();
        ::_exit(0);
    }
    std::this_thread::sleep_for(warten);
    ::kill(kind, SIGKILL);
    int status = 0;
    ::waitpid(kind, &status, 0);
}

// Kills `lauf`, run in a child process, at 20 random moments within the time one run takes
// (measured first in this process; `zuruecksetzen` then undoes that run) and calls `pruefen`
// after each kill. The seed is printed and recorded, so that a failure can be replayed.
inline void zuZufaelligenZeitpunktenAbbrechen(const std::function<void()>& lauf, const std::function<void()>& zuruecksetzen,
                                              const std::function<void()>& pruefen) {
    const auto anfang = std::chrono::steady_clock::now();
    lauf();
    const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - anfang);
    zuruecksetzen();
    const unsigned saat = std::random_device{}();
    std::cout << "Zufallssaat der Abbrüche: " << saat << std::endl;
    ::testing::Test::RecordProperty("saat", static_cast<int>(saat & 0x7FFFFFFF));
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<long> moment(0, dauer.count() + 2000);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(testing::Message() << "Saat " << saat << ", Abbruch " << i);
        nachZeitAbgebrochen(std::chrono::microseconds(moment(zufall)), lauf);
        pruefen();
    }
}

// Runs `lauf` in a child process with a deadline, so that a regression that blocks cannot
// hang the tests: what it returns, or nothing when it did not end in time (it is killed).
// As with the kill tests, a child can hang at a lock another thread held at the fork; a
// child that misses its deadline is run once more, so only a run that blocks every time
// comes back empty.
inline std::optional<std::string> mitFrist(std::chrono::milliseconds frist, const std::function<std::string()>& lauf) {
    for (int versuch = 0; versuch < 2; ++versuch) {
        int rohr[2];
        if (::pipe(rohr) != 0) return std::nullopt;
        const pid_t kind = ::fork();
        if (kind == 0) {
            ::close(rohr[0]);
            QThreadPool::globalInstance()->setMaxThreadCount(1);
            const std::string ergebnis = lauf();
            const char* p = ergebnis.data();
            std::size_t rest = ergebnis.size();
            while (rest > 0) {
                const ssize_t n = ::write(rohr[1], p, rest);
                if (n <= 0) break;
                p += n;
                rest -= static_cast<std::size_t>(n);
            }
            ::_exit(0);
        }
        ::close(rohr[1]);
        std::string ergebnis;
        bool fertig = false;
        const auto ende = std::chrono::steady_clock::now() + frist;
        for (;;) {
            const auto rest = std::chrono::duration_cast<std::chrono::milliseconds>(ende - std::chrono::steady_clock::now());
            if (rest.count() <= 0) break;
            pollfd pf{rohr[0], POLLIN, 0};
            if (::poll(&pf, 1, static_cast<int>(rest.count())) <= 0) continue;
            char puffer[4096];
            const ssize_t n = ::read(rohr[0], puffer, sizeof puffer);
            if (n <= 0) {
                fertig = true;
                break;
            }
            ergebnis.append(puffer, static_cast<std::size_t>(n));
        }
        ::close(rohr[0]);
        if (!fertig) ::kill(kind, SIGKILL);
        int status = 0;
        ::waitpid(kind, &status, 0);
        if (fertig) return ergebnis;
        std::cerr << "a child missed its deadline and was run again" << std::endl;
    }
    return std::nullopt;
}

}  // namespace test
}  // namespace pwk
