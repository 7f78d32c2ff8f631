// A write that fails tells why: a full disk, a folder that may not be written, or another
// fault of the system, for a single save and a save of several files together; the old
// files stay whole and no temporary file is left.
#include "core/dateien/arbeitsordner_sperre.h"
#include "core/dateien/record.h"
#include "core/tests/schreibfehler/schreibfehler.h"
#include "core/tests/testhilfe.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>

#include <sys/wait.h>
#include <unistd.h>

namespace pwk {
namespace {

using test::ArbeitsordnerTest;
using test::alleDateien;


class Schreibfehler : public ArbeitsordnerTest {
protected:
    void TearDown() override {
        pwk_schreibfehler_setzen(nullptr, 0, 0);
        ArbeitsordnerTest::TearDown();
    }
};

struct Fall {
    int fehler;
    long long nachBytes;  // < 0: the folder refuses the open
    const char* ursache;
};

// The squad folder's disk fails; the league list beside it in another folder is written.
const Fall kFaelle[] = {
    {ENOSPC, 0, "Auf dem Datenträger ist kein Platz mehr."},
    {ENOSPC, 100, "Auf dem Datenträger ist kein Platz mehr."},  // runs out part way
    {EDQUOT, 100, "Auf dem Datenträger ist kein Platz mehr."},
    {EROFS, -1, "Der Ordner „liga/spielerkader“ ist schreibgeschützt."},
    {EACCES, -1, "Der Ordner „liga/spielerkader“ ist schreibgeschützt."},
    {EPERM, -1, "Der Ordner „liga/spielerkader“ ist schreibgeschützt."},
    {EIO, 100, "Der Datenträger meldet einen Schreibfehler."},
    {ENAMETOOLONG, -1, "Das System meldet den Fehler ENAMETOOLONG."},
};

const QByteArray kAlt = "\"alt\"\r\n";
const QByteArray kNeu = RecordWriter().text(QString(2000, u'n')).bytes();

TEST_F(Schreibfehler, JedeUrsacheWirdBenanntUndDieAlteDateiBleibt) {
    for (const Fall& f : kFaelle) {
        for (const bool zusammen : {false, true}) {
            SCOPED_TRACE(testing::Message() << f.ursache << (zusammen ? " (zusammen)" : " (einzeln)"));
            arbeitsordnerErneuern();
            ASSERT_TRUE(QDir().mkpath(QStringLiteral("liga/spielerkader")));
            schreibeUnten(QStringLiteral("liga/spielerkader/Erste"), kAlt);
            schreibeUnten(QStringLiteral("liga/ligen"), kAlt);
            pwk_schreibfehler_setzen(QFile::encodeName(unten(QStringLiteral("liga/spielerkader"))).constData(),
                                     f.nachBytes, f.fehler);
            try {
                if (zusammen) {
                    Sammelspeicherung s;
                    s.hinzufuegen(unten(QStringLiteral("liga/ligen")), kNeu);
                    s.hinzufuegen(unten(QStringLiteral("liga/spielerkader/Erste")), kNeu);
                    s.speichern();
                } else {
                    writeBytes(unten(QStringLiteral("liga/spielerkader/Erste")), kNeu);
                }
                ADD_FAILURE() << "kein Fehler";
            } catch (const FileError& e) {
                EXPECT_EQ(e.meldung(), QStringLiteral("Die Datei liga/spielerkader/Erste konnte nicht gespeichert werden. ") +
                                           QString::fromUtf8(f.ursache));
            }
            EXPECT_GT(pwk_schreibfehler_verweigert(), 0);
            pwk_schreibfehler_setzen(nullptr, 0, 0);
            EXPECT_EQ(liesUnten(QStringLiteral("liga/spielerkader/Erste")), kAlt);
            EXPECT_EQ(liesUnten(QStringLiteral("liga/ligen")), kAlt);  // a save together is whole or none
            EXPECT_EQ(alleDateien(), (QStringList{"liga/ligen", "liga/spielerkader/Erste"}));
        }
    }
}

// Files written where nothing stood before (a new backup, the first start) name it alike.
TEST_F(Schreibfehler, NeueDateienNennenDieUrsache) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("neu")));
    pwk_schreibfehler_setzen(QFile::encodeName(unten(QStringLiteral("neu"))).constData(), 10, ENOSPC);
    try {
        neueDateienSchreiben({{unten(QStringLiteral("neu/a")), kNeu}});
        ADD_FAILURE() << "kein Fehler";
    } catch (const FileError& e) {
        EXPECT_EQ(e.meldung(), QStringLiteral("Die Datei neu/a konnte nicht gespeichert werden. Auf dem Datenträger ist kein Platz mehr."));
    }
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

// The start's hold on its working folder: a folder or data folder that cannot be written is
// told with its cause before anything is written; a folder held by another running program
// is refused, one whose holder was killed is free again.
TEST_F(Schreibfehler, ArbeitsordnerWirdGesperrtUndGeprueft) {
    const struct {
        const char* verweigert;  // below the working folder, "" for itself
        int fehler;
        const char* ordner;      // the folder named, relative
    } faelle[] = {
        {"", EROFS, ""},
        {"", EACCES, ""},
        {"Liga", EROFS, "Liga"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.verweigert);
        arbeitsordnerErneuern();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga")));
        const QString gesperrt = QDir::cleanPath(unten(QString::fromUtf8(f.verweigert)));
        pwk_schreibfehler_setzen(QFile::encodeName(gesperrt).constData(), -1, f.fehler);
        const Arbeitsordnerzugriff z = arbeitsordner_sperren(QDir::currentPath());
        pwk_schreibfehler_setzen(nullptr, 0, 0);
        EXPECT_EQ(z.ausgang, Arbeitsordnerzugriff::NichtBeschreibbar);
        EXPECT_EQ(z.fehlernummer, f.fehler);
        EXPECT_EQ(z.ordner, QDir::cleanPath(unten(QString::fromUtf8(f.ordner))));
        // Only the lock file may stand there; the probe is gone.
        EXPECT_TRUE(alleDateien().isEmpty() || alleDateien() == QStringList{kSperrdatei}) << alleDateien().join(u' ').toStdString();
    }

    arbeitsordnerErneuern();
    ASSERT_EQ(arbeitsordner_sperren(QDir::currentPath()).ausgang, Arbeitsordnerzugriff::Gehalten);
    EXPECT_EQ(alleDateien(), QStringList{kSperrdatei});
    // Another process: refused while this one holds the lock.
    const auto imKind = [] {
        const pid_t kind = ::fork();
        if (kind == 0) ::_exit(arbeitsordner_sperren(QDir::currentPath()).ausgang);
        int status = 0;
        ::waitpid(kind, &status, 0);
        return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    };
    EXPECT_EQ(imKind(), Arbeitsordnerzugriff::SchonGeoeffnet);

    // A holder killed with SIGKILL leaves no lock behind.
    arbeitsordnerErneuern();
    int bereit[2];
    ASSERT_EQ(::pipe(bereit), 0);
    const pid_t halter = ::fork();
    if (halter == 0) {
        const char c = arbeitsordner_sperren(QDir::currentPath()).ausgang == Arbeitsordnerzugriff::Gehalten ? 'j' : 'n';
        (void)!::write(bereit[1], &c, 1);
        ::pause();
        ::_exit(0);
    }
    char c = 0;
    ASSERT_EQ(::read(bereit[0], &c, 1), 1);
    EXPECT_EQ(c, 'j');
    EXPECT_EQ(imKind(), Arbeitsordnerzugriff::SchonGeoeffnet);
    ::kill(halter, SIGKILL);
    ::waitpid(halter, nullptr, 0);
    ::close(bereit[0]);
    ::close(bereit[1]);
    EXPECT_EQ(imKind(), Arbeitsordnerzugriff::Gehalten);
}

}  // namespace
}  // namespace pwk
