// Safe rewrites: temporary files beside the target, what a crash leaves behind and what the
// next start removes, files saved together, and names that could be taken for temporary
// files.
#include "core/paths.h"
#include "core/record.h"
#include "core/tests/testhilfe.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#include <sys/wait.h>
#include <unistd.h>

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

// The pid of a process that has ended.
pid_t beendeterProzess() {
    const pid_t kind = ::fork();
    if (kind == 0) ::_exit(0);
    int status = 0;
    ::waitpid(kind, &status, 0);
    return kind;
}

TEST(SicheresSchreiben, TemporaereNamenWerdenErkannt) {
    const struct {
        const char* name;
        bool temporaer;
    } faelle[] = {
        {"ligen.pwk~123~AbC9xZ", true},
        {"Spieltag_vierzehnLiga1.pwk~4711~000000", true},
        {"a.pwk~1~abcdef", true},
        {"ligen", false},
        {"Spieltag_vierzehnLiga1.OsVPjO", false},  // another program's temporary name
        {"ligen.pwk~~abcdef", false},               // no pid
        {"ligen.pwk~12a~abcdef", false},
        {"ligen.pwk~123~abcde", false},  // five characters
        {"ligen.pwk~123~abc-ef", false},
        {"ligen.pwk~123~abcdefg", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(istTemporaereDatei(QString::fromUtf8(f.name)), f.temporaer) << f.name;
}

TEST_F(ArbeitsordnerTest, EinUmschreibenLaesstNurDieDateiZurueck) {
    QDir().mkpath("liga");
    int operationen = 0;
    dateioperationen_beobachten([&] { ++operationen; });
    writeRecords(unten("liga/ligen"), RecordWriter().number(0));
    writeRecords(unten("liga/ligen"), RecordWriter().number(1).text("A"));
    dateioperationen_beobachten({});
    // Create, write, sync, rename, sync the folder: five each time.
    EXPECT_EQ(operationen, 10);
    EXPECT_EQ(alleDateien(), QStringList{"liga/ligen"});
    EXPECT_EQ(liesUnten("liga/ligen"), "1\r\n\"A\"\r\n");
}

TEST_F(ArbeitsordnerTest, DerStartEntferntNurDieResteBeendeterProzesse) {
    QDir().mkpath("liga/spieltage");
    const QString tot = QString::number(beendeterProzess());
    const QString lebt = QString::number(::getpid());
    for (const QString& name : QStringList{"liga/ligen", "liga/ligen.pwk~" + tot + "~Ab12Cd", "liga/ligen.pwk~" + lebt + "~Ab12Cd",
                                "liga/spieltage/Spieltag_einsX.pwk~" + tot + "~zzzzzz", "liga/notiz.pwk~" + tot}) {
        QFile f(unten(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    EXPECT_EQ(liegengebliebene_entfernen(QDir::currentPath()), 2);
    EXPECT_EQ(alleDateien(), (QStringList{"liga/ligen", "liga/ligen.pwk~" + lebt + "~Ab12Cd", "liga/notiz.pwk~" + tot}));
}

TEST_F(ArbeitsordnerTest, NamenMitDerMarkeTemporaererDateienWerdenAbgelehnt) {
    QDir().mkpath("liga");
    QFile f(unten("liga/ligen.pwk~1~abcdef"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    EXPECT_THROW(pfad("\\liga\\", "ligen.pwk~1~abcdef"), PathError);
    EXPECT_THROW(pfad("\\liga\\", "x.PWK~"), PathError);
    // Two names that form the marker together.
    EXPECT_THROW(pfad("\\liga\\", QStringList{"ligen.pw", "k~1"}), PathError);
    EXPECT_FALSE(nameIstSicher("a.pwk~b"));
    EXPECT_TRUE(nameIstSicher("pwk"));
    // The lookup without regard to case never lands on a temporary file.
    EXPECT_EQ(pfad("\\LIGA\\ligen"), unten("liga/ligen"));
    EXPECT_FALSE(dateiExistiert(pfad("\\LIGA\\ligen")));
}

TEST_F(ArbeitsordnerTest, ZusammenGespeicherteDateienGeltenGanzOderGarNicht) {
    QDir().mkpath("liga/spiele");
    schreibeUnten("liga/ligen", "\"alt\"\r\n");

    Sammelspeicherung s;
    s.hinzufuegen(unten("liga/ligen"), RecordWriter().text("neu"));
    s.hinzufuegen(unten("liga/spiele/a"), RecordWriter().number(1));
    s.hinzufuegen(unten("liga/fehlt/b"), RecordWriter().number(2));  // a folder that is not there
    try {
        s.speichern();
        ADD_FAILURE() << "kein Fehler";
    } catch (const FileError& e) {
        EXPECT_EQ(e.meldung(), "Die Datei liga/fehlt/b konnte nicht gespeichert werden.");
    }
    EXPECT_EQ(alleDateien(), QStringList{"liga/ligen"});
    EXPECT_EQ(liesUnten("liga/ligen"), "\"alt\"\r\n");

    s.hinzufuegen(unten("liga/ligen"), RecordWriter().text("neu"));
    s.hinzufuegen(unten("liga/spiele/a"), RecordWriter().number(1));
    s.speichern();
    EXPECT_EQ(alleDateien(), (QStringList{"liga/ligen", "liga/spiele/a"}));
    EXPECT_EQ(liesUnten("liga/ligen"), "\"neu\"\r\n");
    EXPECT_EQ(liesUnten("liga/spiele/a"), "1\r\n");
}

}  // namespace
}  // namespace pwk
