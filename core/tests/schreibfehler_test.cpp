// A write that fails tells why: a full disk, a folder that may not be written, or another
// fault of the system, for a single save and a save of several files together; the old
// files stay whole and no temporary file is left.
#include "core/dateien/record.h"
#include "core/tests/schreibfehler/schreibfehler.h"
#include "core/tests/testhilfe.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#include <cerrno>

namespace pwk {
namespace {

using test::ArbeitsordnerTest;

// Every file below the working folder, relative, sorted.
QStringList alleDateien() {
    QStringList namen;
    QDirIterator it(QDir::currentPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) namen << QDir::current().relativeFilePath(it.next());
    namen.sort();
    return namen;
}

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
