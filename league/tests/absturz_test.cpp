// A save killed at any moment: a child process saves a new league and a match day of
// another and is killed after its k-th file operation, for every k, and at 20 random
// moments. Every file then holds its old or its new content, and the next start leaves no
// temporary file behind.
#include "core/liga_dateien.h"
#include "core/paths.h"
#include "core/record.h"
#include "core/tests/testhilfe.h"
#include "league/league_wizard_data.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <iostream>
#include <map>
#include <random>
#include <thread>

#include <sys/wait.h>
#include <unistd.h>

namespace pwk {
namespace {

using Stand = std::map<QString, QByteArray>;  // relative path -> content

Stand standLesen() {
    Stand s;
    QDirIterator it(QDir::currentPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString datei = it.next();
        QFile f(datei);
        if (f.open(QIODevice::ReadOnly)) s[QDir::current().relativeFilePath(datei)] = f.readAll();
    }
    return s;
}

// Puts the working folder back to the state (plain writes: only the result counts here).
void standHerstellen(const Stand& s) {
    for (const QFileInfo& e : QDir::current().entryInfoList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden)) {
        if (e.isDir())
            QDir(e.filePath()).removeRecursively();
        else
            QFile::remove(e.filePath());
    }
    for (const auto& [name, inhalt] : s) {
        QDir().mkpath(QFileInfo(name).path());
        QFile f(name);
        if (!f.open(QIODevice::WriteOnly) || f.write(inhalt) != inhalt.size()) FAIL() << name.toStdString();
    }
}

class AbsturzTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        for (const char* o : {"Liga/Spieltage", "Liga/Spiele", "temp"}) ASSERT_TRUE(QDir().mkpath(o));
        QStringList teams;
        for (int t = 1; t <= 20; ++t) teams << QStringLiteral("SV Mannschaft %1").arg(t);
        for (int d = 1; d <= kTempSpieltage; ++d) {
            Spieltag tag;
            for (int r = 0; r < kPaarungenProSpieltag; ++r) {
                Paarung& p = tag[static_cast<std::size_t>(r)];
                p.datum = Item::date(Date::fromYmd(2024, 8, 3).addDays(7 * (d - 1)));
                p.heim = teams[(d + r) % 20];
                p.gast = teams[(d + 2 * r + 1) % 20];
            }
            temp_spieltag_schreiben(d, tag);
        }
        alt_ = {QStringLiteral("Altliga"), QStringLiteral("2023/2024"), QStringLiteral("20"), teams};
        neu_ = {QStringLiteral("Kreisliga"), QStringLiteral("2024/2025"), QStringLiteral("20"), teams};
        ASSERT_TRUE(neue_liga_speichern(alt_).gespeichert);
        vorher_ = standLesen();

        // The save once to its end: the new state, and how many file operations it takes.
        dateioperationen_beobachten([this] { ++operationen_; });
        speichern();
        dateioperationen_beobachten({});
        nachher_ = standLesen();
        standHerstellen(vorher_);
    }

    // The save under test: a new league, then a result of the old one.
    void speichern() {
        if (!neue_liga_speichern(neu_).gespeichert) std::abort();
        Spieltag tag = spieltag_lesen(alt_.name, 3);
        tag[0].tore_heim = Item::text(QStringLiteral("2"));
        tag[0].tore_gast = Item::text(QStringLiteral("1"));
        spieltag_schreiben(alt_.name, 3, tag);
    }

    // After the start's clean-up every file holds its old or its new content.
    void pruefen() {
        liegengebliebene_entfernen(QDir::currentPath());
        const Stand jetzt = standLesen();
        for (const auto& [name, inhalt] : jetzt) {
            const auto alt = vorher_.find(name);
            const auto neu = nachher_.find(name);
            const bool erlaubt = (alt != vorher_.end() && alt->second == inhalt) ||
                                 (neu != nachher_.end() && neu->second == inhalt);
            EXPECT_TRUE(erlaubt) << name.toStdString();
        }
        // A file that the save leaves in place is never lost.
        for (const auto& [name, inhalt] : vorher_) {
            if (nachher_.count(name)) {
                EXPECT_TRUE(jetzt.count(name)) << name.toStdString();
            }
        }
    }

    NeueLiga alt_, neu_;
    Stand vorher_, nachher_;
    int operationen_ = 0;
};

TEST_F(AbsturzTest, NachJederDateioperationAbgebrochen) {
    ASSERT_GT(operationen_, 100);
    for (int k = 1; k <= operationen_; ++k) {
        SCOPED_TRACE(k);
        const pid_t kind = ::fork();
        if (kind == 0) {
            int n = 0;
            dateioperationen_beobachten([&n, k] {
                if (++n == k) ::kill(::getpid(), SIGKILL);
            });
            speichern();
            ::_exit(0);
        }
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);
        pruefen();
        standHerstellen(vorher_);
    }
}

TEST_F(AbsturzTest, ZuZufaelligenZeitpunktenAbgebrochen) {
    // How long the whole save takes, for the range of the moments.
    const auto anfang = std::chrono::steady_clock::now();
    speichern();
    const auto dauer = std::chrono::duration_cast<std::chrono::microseconds>(std::chrono::steady_clock::now() - anfang);
    standHerstellen(vorher_);

    const unsigned saat = std::random_device{}();
    std::cout << "Zufallssaat der Abbrüche: " << saat << std::endl;
    RecordProperty("saat", static_cast<int>(saat & 0x7FFFFFFF));
    std::mt19937 zufall(saat);
    std::uniform_int_distribution<long> moment(0, dauer.count() + 2000);
    for (int i = 0; i < 20; ++i) {
        SCOPED_TRACE(testing::Message() << "Saat " << saat << ", Abbruch " << i);
        const long warten = moment(zufall);
        const pid_t kind = ::fork();
        if (kind == 0) {
            speichern();
            ::_exit(0);
        }
        std::this_thread::sleep_for(std::chrono::microseconds(warten));
        ::kill(kind, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(kind, &status, 0), kind);
        pruefen();
        standHerstellen(vorher_);
    }
}

}  // namespace
}  // namespace pwk
