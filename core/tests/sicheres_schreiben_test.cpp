// Safe rewrites: temporary files beside the target, what a crash leaves behind and what the
// next start removes, files saved together, and names that could be taken for temporary
// files.
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/tests/testhilfe.h"

#include <QDirIterator>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <functional>
#include <new>
#include <string>

#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pwk {
namespace {

using test::ArbeitsordnerTest;
using test::alleDateien;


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
        EXPECT_EQ(e.meldung(), "Die Datei liga/fehlt/b konnte nicht gespeichert werden. Der Ordner „liga/fehlt“ ist nicht vorhanden.");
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

void zusammenSpeichern(bool alsBestand) {
    const auto unten = [](const char* relativ) { return ArbeitsordnerTest::unten(QString::fromLatin1(relativ)); };
    Sammelspeicherung s;
    if (alsBestand) s.alsBestand();
    s.hinzufuegen(unten("liga/ligen"), RecordWriter().text("neu"));
    s.hinzufuegen(unten("liga/spiele/a"), RecordWriter().number(1));
    s.hinzufuegen(unten("liga/spiele/b"), RecordWriter().number(2));
    s.speichern();
}

// Memory that runs out at any file operation of a rewrite, alone or in a batch: no temporary
// file stays behind, and each file holds its old or its new content.
TEST_F(ArbeitsordnerTest, KeinSpeicherMehrLaesstKeineTemporaerenDateienZurueck) {
    QDir().mkpath("liga/spiele");
    const struct {
        const char* wie;
        std::function<void()> schreiben;
    } arten[] = {
        {"Sammelspeicherung", [] { zusammenSpeichern(false); }},
        {"Sammelspeicherung als Bestand", [] { zusammenSpeichern(true); }},
        {"writeBytes", [] { writeBytes(unten("liga/ligen"), "\"neu\"\r\n"); }},
        {"writeBytes_arbeitsdatei", [] { writeBytes(unten("temp/gross"), QByteArray(8192, 'x')); }},
    };
    QDir().mkpath("temp");
    for (const auto& art : arten) {
        for (int bei = 1;; ++bei) {
            SCOPED_TRACE(std::string(art.wie) + " bei " + std::to_string(bei));
            schreibeUnten("liga/ligen", "\"alt\"\r\n");
            QFile::remove(unten("liga/spiele/a"));
            QFile::remove(unten("liga/spiele/b"));
            QFile::remove(unten("temp/gross"));
            int operationen = 0;
            dateioperationen_beobachten([&] {
                if (++operationen == bei) throw std::bad_alloc();
            });
            bool fertig = false;
            try {
                art.schreiben();
                fertig = true;
            } catch (const std::bad_alloc&) {
            }
            dateioperationen_beobachten({});
            for (const QString& d : alleDateien()) EXPECT_FALSE(istTemporaereDatei(QFileInfo(d).fileName())) << d.toStdString();
            const QByteArray ligen = liesUnten("liga/ligen");
            EXPECT_TRUE(ligen == "\"alt\"\r\n" || ligen == "\"neu\"\r\n") << ligen.toStdString();
            if (fertig) break;
            ASSERT_LT(bei, 100);
        }
    }
}

TEST_F(ArbeitsordnerTest, ArbeitsdateienSindDerTempOrdnerUndDerAnsichtszustand) {
    const struct {
        const char* name;
        bool arbeitsdatei;
    } faelle[] = {
        {"temp/torablauf", true},
        {"Temp/Spielplan_temp", true},
        {"temp/unter/datei", true},
        {"website_auftritt/Ligaverwaltung_1.htm", true},
        {"timer", true},
        {"Starter2", true},
        {"liga/menu", true},
        {"LIGA/Menu_sta", true},
        {"liga/temp_monat", true},
        {"liga/tendenz/SV Nord", true},
        {"Liga/Tendenz/x", true},
        {"liga/tendenz", false},
        {"temp", false},  // the folder's name alone
        {"temporaer/x", false},
        {"liga/ligen", false},
        {"liga/menu2", false},
        {"liga/WPK_aktuelle_liga", false},  // a selection the user made
        {"liga/temp/x", false},
        {"timer2", false},
        {"starter", false},  // the first start's completion mark stays a data file
        {"Laufwerk", false},
    };
    for (const auto& f : faelle) EXPECT_EQ(istArbeitsdatei(unten(f.name)), f.arbeitsdatei) << f.name;
    // The same names outside the working folder are no work files.
    EXPECT_FALSE(istArbeitsdatei(QDir::currentPath() + "x/temp/a"));
    EXPECT_FALSE(istArbeitsdatei("/temp/a"));
}

TEST_F(ArbeitsordnerTest, ArbeitsdateienOhneSyncUndGleicherInhaltGarNicht) {
    QDir().mkpath("liga");
    QDir().mkpath("temp");
    int operationen = 0;
    dateioperationen_beobachten([&] { ++operationen; });
    const auto zaehlen = [&](const char* name, const RecordWriter& w) {
        operationen = 0;
        writeRecords(unten(name), w);
        return operationen;
    };
    // Create, write, rename: no sync of the file or the folder.
    EXPECT_EQ(zaehlen("temp/torablauf", RecordWriter().number(1)), 3);
    EXPECT_EQ(zaehlen("liga/menu", RecordWriter().text("Tabelle")), 3);
    // The same content again: nothing at all.
    EXPECT_EQ(zaehlen("liga/menu", RecordWriter().text("Tabelle")), 0);
    EXPECT_EQ(zaehlen("liga/ligen", RecordWriter().number(2)), 5);
    EXPECT_EQ(zaehlen("liga/ligen", RecordWriter().number(2)), 0);
    // Same size, other bytes: rewritten.
    EXPECT_EQ(zaehlen("liga/ligen", RecordWriter().number(3)), 5);
    dateioperationen_beobachten({});
    EXPECT_EQ(liesUnten("liga/ligen"), "3\r\n");
    EXPECT_EQ(liesUnten("liga/menu"), "\"Tabelle\"\r\n");
    EXPECT_EQ(alleDateien(), (QStringList{"liga/ligen", "liga/menu", "temp/torablauf"}));
}

// A small work file that the new content covers wholly is written over in its place by one
// write; everything else still goes through a temporary file and a rename, and no rewrite
// leaves old bytes behind the new ones.
TEST_F(ArbeitsordnerTest, KleineArbeitsdateienWerdenAmOrtUeberschrieben) {
    QDir().mkpath("liga");
    QDir().mkpath("temp");
    const auto inode = [](const QString& relativ) {
        struct stat st {};
        ::lstat(QFile::encodeName(unten(relativ)).constData(), &st);
        return st.st_ino;
    };
    const QByteArray seitenvoll(static_cast<qsizetype>(::sysconf(_SC_PAGESIZE)) + 1, 'x');
    struct Fall {
        const char* name;
        QByteArray vorher, nachher;
        bool amOrt;
        int operationen;
    };
    const Fall faelle[] = {
        {"starter2", "1\r\n", "0\r\n", true, 1},                            // the start flag
        {"liga/menu", "\"Tor\"\r\n", "\"Tabelle\"\r\n", true, 1},           // grows
        {"liga/menu", "\"Tabelle\"\r\n", "\"Tor\"\r\n", false, 3},          // would shrink
        {"temp/gross", QByteArray(seitenvoll).replace('x', 'y'), seitenvoll, false, 3},  // more than a page
        {"liga/ligen", "2\r\n", "3\r\n", false, 5},                          // a data file: synced
    };
    int operationen = 0;
    for (const Fall& f : faelle) {
        schreibeUnten(f.name, f.vorher);
        const auto vorher = inode(f.name);
        operationen = 0;
        dateioperationen_beobachten([&] { ++operationen; });
        schreibeUnten(f.name, f.nachher);
        dateioperationen_beobachten({});
        EXPECT_EQ(liesUnten(f.name), f.nachher) << f.name;
        EXPECT_EQ(inode(f.name) == vorher, f.amOrt) << f.name;
        EXPECT_EQ(operationen, f.operationen) << f.name;
    }

    // A work file with a second name, or one standing behind a link, is replaced as before:
    // the other name and the link's target keep their content.
    schreibeUnten("timer", "\"Tor\"\r\n");
    ASSERT_EQ(::link(QFile::encodeName(unten("timer")).constData(), QFile::encodeName(unten("zweiter")).constData()), 0);
    schreibeUnten("timer", RecordWriter().text("Menu"));
    EXPECT_EQ(liesUnten("timer"), "\"Menu\"\r\n");
    EXPECT_EQ(liesUnten("zweiter"), "\"Tor\"\r\n");
    schreibeUnten("ziel", "\"Tor\"\r\n");
    ASSERT_EQ(::symlink("ziel", QFile::encodeName(unten("liga/temp_monat")).constData()), 0);
    schreibeUnten("liga/temp_monat", RecordWriter().text("Mai"));
    EXPECT_EQ(liesUnten("liga/temp_monat"), "\"Mai\"\r\n");
    EXPECT_EQ(liesUnten("ziel"), "\"Tor\"\r\n");
    EXPECT_EQ(alleDateien(), (QStringList{"liga/ligen", "liga/menu", "liga/temp_monat", "starter2", "temp/gross",
                                          "timer", "ziel", "zweiter"}));
}

TEST_F(ArbeitsordnerTest, ZusammenSpeichernLaesstUnveraenderteDateienAus) {
    QDir().mkpath("liga/spiele");
    schreibeUnten("liga/ligen", "\"alt\"\r\n");
    const auto inode = [](const QString& p) {
        struct stat st {};
        ::stat(QFile::encodeName(p).constData(), &st);
        return st.st_ino;
    };
    const auto inodeVorher = inode(unten("liga/ligen"));

    Sammelspeicherung s;
    s.hinzufuegen(unten("liga/ligen"), RecordWriter().text("alt"));
    s.hinzufuegen(unten("liga/spiele/a"), RecordWriter().number(1));
    s.speichern();
    EXPECT_EQ(inode(unten("liga/ligen")), inodeVorher);  // not replaced
    EXPECT_EQ(liesUnten("liga/spiele/a"), "1\r\n");
    EXPECT_EQ(alleDateien(), (QStringList{"liga/ligen", "liga/spiele/a"}));
}

}  // namespace
}  // namespace pwk
