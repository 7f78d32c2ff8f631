#include "core/dateien/dateiblick.h"
#include "core/dateien/paths.h"

#include "core/dateien/record.h"
#include "core/tests/testhilfe.h"

#include <QDir>
#include <QFile>
#include <QSet>
#include <gtest/gtest.h>

#include <thread>

namespace pwk {
namespace {

using test::ArbeitsordnerTest;

void anlegen(const QString& relativ) {
    const QString pfad = QDir::currentPath() + u'/' + relativ;
    QDir().mkpath(QFileInfo(pfad).path());
    QFile f(pfad);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << relativ.toStdString();
}

TEST_F(ArbeitsordnerTest, ExistingComponentsMatchWithoutRegardToCase) {
    anlegen("Liga/Spieltage/Spieltag_einsdefault");
    const QString wd = arbeitsordner();
    EXPECT_EQ(wd, QDir::currentPath());
    EXPECT_EQ(pfad("\\liga\\spieltage\\Spieltag_eins", "default"), wd + "/Liga/Spieltage/Spieltag_einsdefault");
    EXPECT_EQ(pfad("/liga/SPIELTAGE/spieltag_eins", "DEFAULT"), wd + "/Liga/Spieltage/Spieltag_einsdefault");
    // What does not exist keeps its spelling, also below it.
    EXPECT_EQ(pfad("\\liga\\neu\\Datei_", QStringList{"a", "b"}), wd + "/Liga/neu/Datei_ab");
    EXPECT_EQ(pfad("\\liga\\spielerkader\\", "kader1"), wd + "/Liga/spielerkader/kader1");
    EXPECT_EQ(pfad("\\liga\\"), wd + "/Liga");
    EXPECT_EQ(pfad("\\starter"), wd + "/starter");
    // Below another root (a backup folder) by the same rules; its trailing separators do not matter.
    EXPECT_EQ(pfad_unter(wd + "/Liga/", "\\SPIELTAGE\\spieltag_eins", {"default"}),
              wd + "/Liga/Spieltage/Spieltag_einsdefault");
    EXPECT_EQ(pfad_unter(wd + "/Liga", "\\x"), wd + "/Liga/x");
    EXPECT_THROW(pfad_unter(wd, "\\liga\\", {".."}), PathError);
}

TEST_F(ArbeitsordnerTest, ExactSpellingWinsOverOtherCases) {
    QDir().mkdir("daten");
    QDir().mkdir("Daten");
    const QString wd = arbeitsordner();
    EXPECT_EQ(pfad("\\daten"), wd + "/daten");
    EXPECT_EQ(pfad("\\Daten"), wd + "/Daten");
    EXPECT_EQ(pfad("\\DATEN"), wd + "/Daten");  // the first in sorted order
}

// One resolution for a whole run answers as the single lookups do: exact spelling first,
// then the first of the names that differ by case, the given spelling for what is missing,
// a link that leads nowhere as missing; bad names are refused the same way.
TEST_F(ArbeitsordnerTest, RunResolutionAnswersAsSingleLookups) {
    anlegen("Liga/Spiele/SP106_a");
    anlegen("Liga/Spiele/sp106_A");
    anlegen("Liga/Spiele/noten");
    QDir().mkdir("daten");
    QDir().mkdir("Daten");
    ASSERT_TRUE(QFile::link(QDir::currentPath() + "/Liga/Spiele/nirgends", "Liga/Spiele/verweis"));
    anlegen("Liga/Spiele/Verweis");
    const QString wd = arbeitsordner();
    const struct {
        QString wurzel, literal;
        QStringList names;
    } faelle[] = {
        {wd, "\\liga\\spiele\\SP106_", {"a"}},
        {wd, "\\liga\\spiele\\sp106_", {"a"}},
        {wd, "\\LIGA\\SPIELE\\NOTEN", {}},
        {wd, "\\liga\\spiele\\verweis", {}},
        {wd, "\\liga\\spiele\\VERWEIS", {}},
        {wd, "\\liga\\fehlt\\Datei_", {"x"}},
        {wd, "\\daten", {}},
        {wd, "\\DATEN", {}},
        {wd + "/Liga/", "\\Spiele\\Noten", {}},
        {wd + "/nicht_da", "\\liga", {}},
    };
    Pfadaufloesung lauf;
    for (int runde = 0; runde < 2; ++runde) {  // the second round answers from the listings
        for (const auto& f : faelle) {
            EXPECT_EQ(lauf.pfad_unter(f.wurzel, f.literal, f.names), pfad_unter(f.wurzel, f.literal, f.names))
                << f.literal.toStdString();
        }
    }
    EXPECT_EQ(lauf.pfad("\\liga\\Spiele\\Noten"), wd + "/Liga/Spiele/noten");
    EXPECT_THROW(lauf.pfad("\\liga\\", {".."}), PathError);
    EXPECT_THROW(lauf.pfad("\\..\\liga"), PathError);
}

// The presence of many files at once answers as pfad() and dateiExistiert() answer for each,
// also right after a file was created or removed; a refused name gives pfad()'s message. Only
// a link's answer needs more than the watched listings.
TEST_F(ArbeitsordnerTest, PresenceOfManyFilesAnswersAsSingleLookups) {
    anlegen("Liga/Spiele/SP106_a");
    anlegen("Liga/Spiele/sp106_B");
    QDir().mkpath("Liga/Spiele/SP106_ordner");
    ASSERT_TRUE(QFile::link(QDir::currentPath() + "/Liga/Spiele/nirgends", "Liga/Spiele/SP106_verweis"));
    ASSERT_TRUE(QFile::link(QDir::currentPath() + "/Liga/Spiele/SP106_a", "Liga/Spiele/SP106_zu_a"));
    const std::vector<QStringList> namen{{"a"}, {"b"}, {"A"}, {"fehlt"}, {"ordner"}, {"verweis"},
                                         {"zu_a"}, {".."}, {"neu"}, {"x/"}};
    const auto vergleichen = [&](const QString& literal) {
        const std::vector<Dateiblick> blicke = dateien_ansehen(literal, namen);
        ASSERT_EQ(blicke.size(), namen.size());
        for (std::size_t i = 0; i < namen.size(); ++i) {
            const std::string fall = (literal + namen[i].join(u'|')).toStdString();
            try {
                const QString erwartet = pfad(literal, namen[i]);
                EXPECT_TRUE(blicke[i].fehler.isEmpty()) << fall;
                EXPECT_EQ(blicke[i].pfad, erwartet) << fall;
                EXPECT_EQ(blicke[i].datei, dateiExistiert(erwartet)) << fall;
                // What a link leads to may change unseen by its folder's watch.
                const bool verweis = !literal.contains(u"fehlt") && (namen[i][0] == u"verweis" || namen[i][0] == u"zu_a");
                EXPECT_EQ(blicke[i].beobachtet, !verweis) << fall;
            } catch (const PathError& f) {
                EXPECT_EQ(blicke[i].fehler, f.meldung()) << fall;
            }
        }
    };
    const QString literale[] = {"\\liga\\spiele\\SP106_", "\\LIGA\\Spiele\\sp106_", "\\liga\\fehlt\\SP106_",
                                "\\liga\\..\\spiele\\SP106_"};
    for (const QString& literal : literale) {
        vergleichen(literal);
        vergleichen(literal);  // answered from the kept listings
    }
    anlegen("Liga/Spiele/SP106_neu");
    ASSERT_TRUE(QFile::remove("Liga/Spiele/SP106_a"));
    vergleichen("\\liga\\spiele\\SP106_");
    const std::vector<Dateiblick> blicke = dateien_ansehen("\\liga\\spiele\\SP106_", {{"neu"}, {"a"}});
    EXPECT_TRUE(blicke[0].datei);
    EXPECT_FALSE(blicke[1].datei);
}

// Where a file stands under the path as spelled, that is the resolved path; bad names are
// refused as the lookup refuses them.
TEST_F(ArbeitsordnerTest, PathAsSpelledIsTheResolvedPathWhereAFileStands) {
    anlegen("Liga/Spieltage/Spieltag_einsKreisliga");
    const QString wd = arbeitsordner();
    const QString ordner = pfad("\\liga\\spieltage");
    const QStringList namen = {"_eins", "Kreisliga"};
    EXPECT_EQ(pfad_wie_geschrieben(ordner, "Spieltag", namen), wd + "/Liga/Spieltage/Spieltag_einsKreisliga");
    EXPECT_EQ(pfad_wie_geschrieben(ordner, "Spieltag", namen), pfad_unter(ordner, "Spieltag", namen));
    EXPECT_EQ(pfad_wie_geschrieben(wd + "/", "\\Liga/Spieltage\\Spieltag_eins", {"Kreisliga"}),
              pfad("\\liga\\spieltage\\spieltag_eins", "kreisliga"));
    // Nothing is looked up: another spelling stays as it is.
    EXPECT_EQ(pfad_wie_geschrieben(ordner, "spieltag_eins", {"kreisliga"}),
              wd + "/Liga/Spieltage/spieltag_einskreisliga");
    // The temporary files' marker in any case, also where two names join to it.
    for (const QStringList& names : {QStringList{"a\\b"}, QStringList{".."}, QStringList{"a\u2215b"}, QStringList{"x", "PwK~1"},
                                     QStringList{"_p", "wk~"}, QStringList{"\x01"}}) {
        EXPECT_THROW(pfad_unter(ordner, "Spieltag", names), PathError) << names.join(u'|').toStdString();
        EXPECT_THROW(pfad_wie_geschrieben(ordner, "Spieltag", names), PathError) << names.join(u'|').toStdString();
    }
    EXPECT_THROW(pfad_wie_geschrieben(wd, "\\..\\liga"), PathError);
}

TEST_F(ArbeitsordnerTest, FileCreatedAfterALookupIsFound) {
    QDir().mkpath("Liga/Spiele");
    const QString wd = arbeitsordner();
    EXPECT_EQ(pfad("\\liga\\spiele\\noten"), wd + "/Liga/Spiele/noten");
    anlegen("Liga/Spiele/Noten");
    EXPECT_EQ(pfad("\\liga\\spiele\\noten"), wd + "/Liga/Spiele/Noten");

    // The same once the folder has not changed for a while, so its listing may be kept.
    std::this_thread::sleep_for(std::chrono::milliseconds(3200));
    EXPECT_EQ(pfad("\\liga\\spiele\\sp106_a"), wd + "/Liga/Spiele/sp106_a");
    EXPECT_EQ(pfad("\\liga\\spiele\\NOTEN"), wd + "/Liga/Spiele/Noten");
    anlegen("Liga/Spiele/SP106_A");
    EXPECT_EQ(pfad("\\liga\\spiele\\sp106_a"), wd + "/Liga/Spiele/SP106_A");
    ASSERT_TRUE(QFile::rename("Liga/Spiele/Noten", "Liga/Spiele/NOTEN_alt"));
    EXPECT_EQ(pfad("\\liga\\spiele\\noten"), wd + "/Liga/Spiele/noten");
}

// On a local file system with fine file times a listing is kept after a short rest; a
// file created right after that lookup still moves the folder's change time and is found.
TEST_F(ArbeitsordnerTest, FileCreatedRightAfterAKeptListingIsFound) {
    QDir().mkpath("Liga/Spieltage");
    const QString wd = arbeitsordner();
    for (const char* name : {"Spieltag_eins", "Spieltag_zwei", "Spieltag_drei"}) {
        std::this_thread::sleep_for(std::chrono::milliseconds(150));
        const QString klein = QString::fromLatin1(name).toLower();
        EXPECT_EQ(pfad("\\liga\\spieltage\\" + klein), wd + "/Liga/Spieltage/" + klein);
        anlegen(QStringLiteral("Liga/Spieltage/") + QString::fromLatin1(name));
        EXPECT_EQ(pfad("\\liga\\spieltage\\" + klein), wd + "/Liga/Spieltage/" + QString::fromLatin1(name));
    }
}

// Kept listings follow folders put in place of others: a folder renamed away and made anew,
// a folder moved in under another case, and a root whose path comes to name another folder
// when a folder above it is renamed.
TEST_F(ArbeitsordnerTest, FoldersPutInPlaceOfOthersAreSeen) {
    const QString wd = arbeitsordner();
    anlegen("Liga/Spiele/Noten");
    EXPECT_EQ(pfad("\\liga\\spiele\\noten"), wd + "/Liga/Spiele/Noten");
    ASSERT_TRUE(QDir().rename("Liga", "Liga_alt"));
    anlegen("Liga/Spiele/TORE");
    EXPECT_EQ(pfad("\\liga\\spiele\\tore"), wd + "/Liga/Spiele/TORE");
    anlegen("Liga/Spiele/Karten");  // a change in the new folder of the same path
    EXPECT_EQ(pfad("\\liga\\spiele\\karten"), wd + "/Liga/Spiele/Karten");
    ASSERT_TRUE(QDir("Liga").removeRecursively());
    anlegen("LIGA/SPIELE/NOTEN");
    EXPECT_EQ(pfad("\\liga\\spiele\\noten"), wd + "/LIGA/SPIELE/NOTEN");
    anlegen("Neu/Spiele/nOTEN");
    ASSERT_TRUE(QDir().rename("LIGA/SPIELE", "LIGA/weg"));
    ASSERT_TRUE(QDir().rename("Neu/Spiele", "LIGA/Spiele"));
    EXPECT_EQ(pfad("\\liga\\spiele\\noten"), wd + "/LIGA/Spiele/nOTEN");
    EXPECT_EQ(pfad("\\liga\\weg\\noten"), wd + "/LIGA/weg/NOTEN");

    // Among spellings of one name the first in byte order; when it goes, the next.
    anlegen("LIGA/Spiele/Karte");
    anlegen("LIGA/Spiele/kARTE");
    EXPECT_EQ(pfad("\\liga\\spiele\\karte"), wd + "/LIGA/Spiele/Karte");
    ASSERT_TRUE(QFile::remove("LIGA/Spiele/Karte"));
    EXPECT_EQ(pfad("\\liga\\spiele\\karte"), wd + "/LIGA/Spiele/kARTE");
    ASSERT_TRUE(QFile::rename("LIGA/Spiele/kARTE", "LIGA/Spiele/karten"));
    EXPECT_EQ(pfad("\\liga\\spiele\\karte"), wd + "/LIGA/Spiele/karte");
    EXPECT_EQ(pfad("\\liga\\spiele\\KARTEN"), wd + "/LIGA/Spiele/karten");

    const QString wurzel = wd + "/oben/wurzel";
    anlegen("oben/wurzel/A/b");
    EXPECT_EQ(pfad_unter(wurzel, "\\a\\B"), wurzel + "/A/b");
    ASSERT_TRUE(QDir().rename("oben", "oben_alt"));
    anlegen("oben/wurzel/a/B");
    EXPECT_EQ(pfad_unter(wurzel, "\\A\\b"), wurzel + "/a/B");
}

// A child made by fork shares the parent's queue of change notices; what the child looks up
// after its own changes must not take the notices the parent's kept listings need.
TEST_F(ArbeitsordnerTest, ChildrenLeaveTheParentsNoticesAlone) {
    const QString wd = arbeitsordner();
    anlegen("Liga/Spiele/Noten");
    EXPECT_EQ(pfad("\\liga\\spiele\\noten"), wd + "/Liga/Spiele/Noten");
    const pid_t kind = ::fork();
    if (kind == 0) {
        const bool angelegt = QDir().mkpath(QStringLiteral("Liga/Spiele/Tore"));
        const bool gefunden = pfad("\\liga\\spiele\\tore") == wd + "/Liga/Spiele/Tore";
        ::_exit(angelegt && gefunden ? 0 : 1);
    }
    ASSERT_GT(kind, 0);
    int status = 0;
    ASSERT_EQ(::waitpid(kind, &status, 0), kind);
    ASSERT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    EXPECT_EQ(pfad("\\liga\\spiele\\tore"), wd + "/Liga/Spiele/Tore");
}

// Club names hold "/" ("SG Öhringen/Bitzfeld"): each name has a file name of its own, the
// same in every path made from it, and the name comes back from it; a name without "/"
// keeps the file name it always had.
TEST_F(ArbeitsordnerTest, NamesWithSlashHaveFileNamesOfTheirOwn) {
    struct Fall {
        const char* name;
        const char* datei;
    };
    const Fall faelle[] = {
        {"SG Öhringen/Bitzfeld", "SG Öhringen\u2215Bitzfeld"},
        {"SG A/B", "SG A\u2215B"},
        {"SG A_B", "SG A_B"},
        {"SG A-B", "SG A-B"},
        {"SG AB", "SG AB"},
        {"A/B/C", "A\u2215B\u2215C"},
        {"default", "default"},
        {"Grün-Weiß 1899", "Grün-Weiß 1899"},
    };
    const QString wd = arbeitsordner();
    QSet<QString> dateien;
    for (const Fall& f : faelle) {
        const QString name = QString::fromUtf8(f.name);
        const QString datei = QString::fromUtf8(f.datei);
        SCOPED_TRACE(f.name);
        EXPECT_TRUE(nameFuerDatei(name));
        EXPECT_EQ(dateiname(name), datei);
        EXPECT_EQ(name_aus_dateiname(datei), name);
        EXPECT_TRUE(nameIstSicher(datei));
        EXPECT_FALSE(dateien.contains(datei)) << "shared file";
        dateien.insert(datei);
        // Every kind of path made from a name: form files, game keys, match-day files, squads.
        EXPECT_EQ(pfad("\\liga\\tendenz\\", name), wd + "/liga/tendenz/" + datei);
        EXPECT_EQ(pfad("/liga/spiele/SP106_", name + "2026_(Heim)"), wd + "/liga/spiele/SP106_" + datei + "2026_(Heim)");
        EXPECT_EQ(pfad("\\liga\\Spieltage\\Spieltag_eins", name), wd + "/liga/Spieltage/Spieltag_eins" + datei);
        EXPECT_EQ(pfad("\\liga\\spielerkader\\spielerkader_details_", name),
                  wd + "/liga/spielerkader/spielerkader_details_" + datei);
    }
    // Several names joined: each one mapped.
    EXPECT_EQ(pfad("\\liga\\x_", QStringList{"a/b", "c/d"}), wd + "/liga/x_a\u2215bc\u2215d");
    // A file written under a name is found again under it, and under no other.
    anlegen(QStringLiteral("Liga/tendenz/") + dateiname("SG A/B"));
    EXPECT_TRUE(dateiExistiert(pfad("\\liga\\tendenz\\", "sg a/b")));
    EXPECT_FALSE(dateiExistiert(pfad("\\liga\\tendenz\\", "SG A_B")));
    EXPECT_FALSE(QFileInfo::exists(wd + "/Liga/tendenz/SG A"));
}

TEST_F(ArbeitsordnerTest, UnsafeNamesAreRefused) {
    // A name that reads as a path ("../x", "a//b", "/") is refused although "/" may stand in
    // names as clubs write them.
    const char* const schlecht[] = {"",         ".",        "..",     "a\\b", "x\ny", "tab\t", "\x7f",
                                    "nul\x01",  "a\u2215b", "SG A\u2215B", "../x", "../../evilteam", "/A",
                                    "A/",       "/",        "a//b",   "a/./b"};
    for (const char* name : schlecht) {
        EXPECT_FALSE(nameFuerDatei(QString::fromUtf8(name))) << name;
        EXPECT_THROW(pfad("\\liga\\", QString::fromUtf8(name)), PathError) << name;
        EXPECT_THROW(pfad("\\liga\\spielerkader\\spielerkader_details_", QString::fromUtf8(name)), PathError) << name;
    }
    // As a file name as it stands, a "/" would leave the folder; the path function keeps it as "∕".
    for (const char* name : {"a/b", "../x", "/", "..\\x"}) EXPECT_FALSE(nameIstSicher(QString::fromUtf8(name))) << name;
    const char* const gut[] = {"default", "Grün-Weiß 1899", "a.b", "...", "Kreisliga A (2024)"};
    for (const char* name : gut) {
        EXPECT_TRUE(nameIstSicher(QString::fromUtf8(name))) << name;
        EXPECT_NO_THROW(pfad("\\liga\\", QString::fromUtf8(name))) << name;
    }
    // The names must not make "." or ".." together with the literal, and the literal
    // itself must not climb.
    EXPECT_THROW(pfad("\\liga\\.", "."), PathError);
    EXPECT_THROW(pfad("\\liga\\.", QStringList{}), PathError);
    EXPECT_THROW(pfad("\\..\\liga"), PathError);
    EXPECT_THROW(pfad("/liga/../x"), PathError);

    try {
        pfad("\\liga\\", "a\\b");
        ADD_FAILURE() << "no error";
    } catch (const PathError& e) {
        EXPECT_EQ(e.meldung(), QString::fromUtf8("Der Name „a\\b“ ist als Dateiname nicht erlaubt."));
    }
    try {
        pfad("\\liga\\", "");
        ADD_FAILURE() << "no error";
    } catch (const PathError& e) {
        EXPECT_EQ(e.meldung(), QString::fromUtf8("Ein leerer Name ist als Dateiname nicht erlaubt."));
    }
}

TEST_F(ArbeitsordnerTest, NothingIsWrittenOutsideTheWorkingFolder) {
    const QString aussen = QDir::currentPath();
    QDir().mkdir("innen");
    ASSERT_TRUE(QDir::setCurrent("innen"));
    // A "/" in a name stays in its file name (as "∕"): the file lies in the folder.
    for (const QString& name : {QStringLiteral("SG draussen/drinnen"), QStringLiteral("tmp/draussen")}) {
        EXPECT_EQ(pfad("\\", name), QDir::currentPath() + u'/' + dateiname(name));
        writeRecords(pfad("\\", name), RecordWriter().number(1));
    }
    const QString namen[] = {"..", "a\\..\\..\\draussen", "..\\draussen", "../draussen", "/tmp/draussen"};
    for (const QString& name : namen) {
        try {
            writeRecords(pfad("\\", name), RecordWriter().number(1));
            ADD_FAILURE() << name.toStdString();
        } catch (const PathError&) {
        }
        try {
            writeRecords(pfad("\\liga\\", name), RecordWriter().number(1));
            ADD_FAILURE() << name.toStdString();
        } catch (const PathError&) {
        }
    }
    EXPECT_EQ(QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDir::Name),
              (QStringList{"SG draussen\u2215drinnen", "tmp\u2215draussen"}));
    EXPECT_EQ(QDir(aussen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden), QStringList{"innen"});
}

TEST_F(ArbeitsordnerTest, ExistenceTestsFollowTheCaseRule) {
    anlegen("Liga/Spiele/SP106_Gegner2024_(Heim)");
    const QString wd = arbeitsordner();
    EXPECT_TRUE(dateiExistiert(wd + "/Liga/Spiele/SP106_Gegner2024_(Heim)"));
    EXPECT_TRUE(dateiExistiert(wd + "/liga/spiele/sp106_gegner2024_(heim)"));
    EXPECT_FALSE(dateiExistiert(wd + "/liga/spiele"));
    EXPECT_FALSE(dateiExistiert(wd + "/liga/spiele/fehlt"));
    EXPECT_TRUE(ordnerExistiert(wd + "/LIGA/Spiele"));
    EXPECT_FALSE(ordnerExistiert(wd + "/liga/spiele/sp106_gegner2024_(heim)"));
    EXPECT_FALSE(ordnerExistiert(wd + "/bilder"));
}

}  // namespace
}  // namespace pwk
