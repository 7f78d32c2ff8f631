// A write that fails tells why: a full disk, a folder that may not be written, or another
// fault of the system, for a single save and a save of several files together; the old
// files stay whole and no temporary file is left.
#include "core/dateien/arbeitsordner_sperre.h"
#include "core/dateien/record.h"
#include "core/dateien/paths.h"
#include "core/dateien/schreibursache.h"
#include "core/tests/schreibfehler/faelle.h"
#include "core/tests/schreibfehler/schreibfehler.h"
#include "core/training/uebungskatalog.h"
#include "core/tests/testhilfe.h"

#include <QDirIterator>
#include <gtest/gtest.h>

#include <cerrno>
#include <csignal>
#include <cstring>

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

using test::kSchreibfehlerfaelle;
using test::Schreibfehlerfall;

// The squad folder's disk fails; the league list beside it in another folder is written.
const QByteArray kAlt = "\"alt\"\r\n";
const QByteArray kNeu = RecordWriter().text(QString(2000, u'n')).bytes();

TEST_F(Schreibfehler, JedeUrsacheWirdBenanntUndDieAlteDateiBleibt) {
    for (const Schreibfehlerfall& f : kSchreibfehlerfaelle) {
        for (const char* wie : {"einzeln", "zusammen", "als Bestand"}) {
            const bool zusammen = std::strcmp(wie, "einzeln") != 0;
            SCOPED_TRACE(testing::Message() << f.ursache << ' ' << f.fehler << " (" << wie << ')');
            arbeitsordnerErneuern();
            ASSERT_TRUE(QDir().mkpath(QStringLiteral("liga/spielerkader")));
            schreibeUnten(QStringLiteral("liga/spielerkader/Erste"), kAlt);
            schreibeUnten(QStringLiteral("liga/ligen"), kAlt);
            pwk_schreibfehler_setzen(QFile::encodeName(unten(QStringLiteral("liga/spielerkader"))).constData(),
                                     f.nachBytes, f.fehler);
            try {
                if (zusammen) {
                    Sammelspeicherung s;
                    if (std::strcmp(wie, "als Bestand") == 0) s.alsBestand();
                    s.hinzufuegen(unten(QStringLiteral("liga/ligen")), kNeu);
                    s.hinzufuegen(unten(QStringLiteral("liga/spielerkader/Erste")), kNeu);
                    s.speichern();
                } else {
                    writeBytes(unten(QStringLiteral("liga/spielerkader/Erste")), kNeu);
                }
                ADD_FAILURE() << "kein Fehler";
            } catch (const FileError& e) {
                EXPECT_EQ(e.meldung(), QStringLiteral("Die Datei liga/spielerkader/Erste konnte nicht gespeichert werden. ") +
                                           test::ursache(f, QStringLiteral("liga/spielerkader")));
                EXPECT_EQ(schreibursache_text(e), test::ursache(f, QStringLiteral("liga/spielerkader")));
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

// A downloaded exercise package writes its exercises together, then one by one: the
// exercise it stops at is told with the cause, the index and the exercises already there
// stay as they were.
TEST_F(Schreibfehler, UebungspaketNenntDieUrsache) {
    const QByteArray uebung = QByteArray("\"Neu_A\"\n\"Passen\",\"\",\"\",\"\",\"\"\n3,4,5\n\"") +
                              QByteArray(2000, 'b') + "\"\n\"halb\"\n1\n\"Passweg\",\"Rot\",.1,.2,.3,.4,\n";
    for (const Schreibfehlerfall& f : kSchreibfehlerfaelle) {
        SCOPED_TRACE(testing::Message() << f.ursache << ' ' << f.fehler);
        arbeitsordnerErneuern();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Uebungen")));
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("temp")));
        namensliste_schreiben(uebungsindex_pfad(), {QStringLiteral("Alt_A")});
        schreibeUnten(QStringLiteral("Liga/Uebungen/Alt_A"), kAlt);
        const QStringList vorher = alleDateien();
        const QByteArray index = liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen"));
        pwk_schreibfehler_setzen(QFile::encodeName(unten(QStringLiteral("Liga/Uebungen"))).constData(), f.nachBytes,
                                 f.fehler);
        const PaketEinfuegung e = uebungenpaket_einfuegen("1\n" + uebung, Arbeitsdatei::Behalten);
        EXPECT_GT(pwk_schreibfehler_verweigert(), 0);
        pwk_schreibfehler_setzen(nullptr, 0, 0);
        EXPECT_TRUE(e.hinzugefuegt.isEmpty());
        EXPECT_EQ(nicht_geschrieben_meldung(e), QStringLiteral("Die Datei „Neu_A“ konnte nicht geschrieben werden. ") +
                                                    test::ursache(f, QStringLiteral("Liga/Uebungen")));
        EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen")), index);
        EXPECT_EQ(alleDateien(), vorher);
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
