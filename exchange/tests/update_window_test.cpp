/*
 * Runs the update window against a local test server that offers a program file and its SHA-256
 * sum. Each test points the settings at a server, clicks the real button and then looks at the
 * messages, the window's state and the file in the working folder. The download runs inside
 * click(), so the results can be checked directly after it, and whatever must happen meanwhile is
 * set up on a timer beforehand.
 */
#include "exchange/exchange_forms.h"
#include "exchange/update_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/tests/test_server.h"
#include "platform/transfer.h"

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QTimer>

namespace pwk {
namespace {

// Has to match the path that update_adresse() appends to the server address, or the server would
// not know the request.
const QString kPfad = QStringLiteral("/pwk_download/2003_pwk_106.exe");

class UpdateFensterTest : public test::HauptfensterOrdnerTest {
protected:
    UpdateFensterTest() : HauptfensterOrdnerTest(Date::fromYmd(2026, 3, 5)) {}
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        austausch_registrieren();
        zeitenVorher_ = transferZeiten();
        // The times apply to the whole process; the previous ones are kept above and TearDown()
        // puts them back.
        transferZeitenSetzen({3000, 700});
        // The address ends in a slash on purpose: update_adresse() has to drop it, or the path
        // would begin with two.
        schreibeUnten("pitchwerk.ini", "[server]\nweb=" + server_.basis().toUtf8() + "/\n");
    }
    void TearDown() override {
        transferZeitenSetzen(zeitenVorher_);
        HauptfensterOrdnerTest::TearDown();
    }
    static QByteArray programm() {
        QByteArray b;
        // Since 13 is odd, i * 13 runs through all 256 byte values before it repeats. Zero bytes,
        // CR and LF are therefore included, and a transfer that treated the body as text would
        // change it.
        for (int i = 0; i < 5000; ++i) b += static_cast<char>(i * 13);
        return b;
    }
    // The sum is computed from the second argument, so a test can offer a file whose sum does not
    // match. The line has the usual form of checksum files, the hex digits followed by the file
    // name.
    void anbieten(const QByteArray& inhalt, const QByteArray& summeVon) {
        server_.datei(kPfad, inhalt);
        server_.datei(kPfad + ".sha256",
                      QCryptographicHash::hash(summeVon, QCryptographicHash::Sha256).toHex() + "  2003_pwk_106.exe\n");
    }

    test::TestServer server_;
    TransferZeiten zeitenVorher_;
};

TEST_F(UpdateFensterTest, CheckedDownloadIsWritten) {
    anbieten(programm(), programm());
    UpdateLadenFenster& f = Forms::of<UpdateLadenFenster>();  // nothing in the program opens it
    EXPECT_EQ(f.windowTitle(), "Download-Update");
    EXPECT_EQ(update_adresse(), server_.adresse(kPfad));
    f.downloadKnopf->click();
    // The first message is the target path, shown before the transfer, and the second is the
    // result.
    ASSERT_EQ(meldungen_->texte().size(), 2u);
    EXPECT_EQ(meldungen_->texte()[0], update_ziel());
    EXPECT_EQ(meldungen_->texte()[1], "Datei heruntergeladen");
    EXPECT_EQ(liesUnten("_update_2003_pwk_106.exe"), programm());
    // Hiding the bar does not reset it; its last value stays readable.
    EXPECT_EQ(f.fortschrittsBalken->value(), 100);
    EXPECT_FALSE(f.fortschrittsBalken->isVisible());
    EXPECT_TRUE(f.downloadKnopf->isEnabled());
    bool mitBereich = false;
    // The checksum is requested from the same server, so only requests for the program's own path
    // count.
    for (const test::Anfrage& a : server_.anfragen()) {
        if (a.pfad == kPfad) mitBereich = a.range == "bytes=0-";
    }
    EXPECT_TRUE(mitBereich);
}

TEST_F(UpdateFensterTest, FailuresKeepTheOldFile) {
    struct Fall {
        const char* name;
        QByteArray summeVon;  // empty: the program file is not there (404)
        const char* verhalten;
        QString meldung = QStringLiteral("Das Update konnte nicht heruntergeladen werden.");
        bool summeEndlos = false;
    };
    // The 5000 bytes of the program fit well into 64 KB, so only the "endlos" and "riesig" bodies
    // exceed the size. The checksum file has a limit of its own, 1 KB.
    transferGrenzenSetzen(TransferArt::Programm, {64 * 1024, 1000});
    const Fall faelle[] = {
        {"falsche Prüfsumme", "anders", nullptr},
        {"404", "", nullptr},
        {"kurzer Körper", programm(), "kurz"},
        {"endloser Körper", programm(), "endlos", "Die Datei vom Server ist größer als erlaubt (höchstens 64 KB)."},
        {"Content-Length 10^15", programm(), "riesig",
         "Die Datei vom Server ist größer als erlaubt (höchstens 64 KB)."},
        {"endlose Prüfsumme", programm(), nullptr, "Die Datei vom Server ist größer als erlaubt (höchstens 1 KB).",
         true},
        {"tropfender Körper", programm(), "tropf",
         "Der Download hat länger als 1 Sekunde gedauert und wurde beendet."},
    };
    schreibeUnten("_update_2003_pwk_106.exe", QByteArray("alte Datei"));
    UpdateLadenFenster& f = Forms::of<UpdateLadenFenster>();
    // Each case has its own server, so no behaviour carries over. The window stays the same one,
    // as it reads the address from the settings on each click.
    for (const Fall& fall : faelle) {
        test::TestServer server;
        schreibeUnten("pitchwerk.ini", "[server]\nweb=" + server.basis().toUtf8() + "\n");
        if (fall.summeVon.isEmpty()) {
            // Only the sum is offered here, which leaves the program's path unknown to the server.
            server.datei(kPfad + ".sha256", QCryptographicHash::hash("x", QCryptographicHash::Sha256).toHex());
        } else {
            server.datei(kPfad, programm());
            server.datei(kPfad + ".sha256", QCryptographicHash::hash(fall.summeVon, QCryptographicHash::Sha256).toHex());
        }
        if (fall.verhalten) server.verhalten(kPfad, QString::fromUtf8(fall.verhalten));
        if (fall.summeEndlos) server.verhalten(kPfad + ".sha256", "endlos");
        meldungen_->gezeigt.clear();
        f.downloadKnopf->click();
        // The next line reads the second message, so the test must stop if there is none.
        ASSERT_EQ(meldungen_->texte().size(), 2u) << fall.name;
        EXPECT_EQ(meldungen_->texte()[1], fall.meldung + " Eine frühere Datei bleibt unverändert.") << fall.name;
        EXPECT_EQ(liesUnten("_update_2003_pwk_106.exe"), "alte Datei") << fall.name;
        EXPECT_TRUE(f.downloadKnopf->isEnabled()) << fall.name;
    }
}

// Closing the window while the body trickles in ends the transfer within a second; the
// window goes without a message and the earlier file stays.
TEST_F(UpdateFensterTest, ClosingEndsATricklingDownload) {
    anbieten(programm(), programm());
    server_.verhalten(kPfad, "tropf");
    schreibeUnten("_update_2003_pwk_106.exe", QByteArray("alte Datei"));
    UpdateLadenFenster& f = Forms::of<UpdateLadenFenster>();
    f.Show();
    QElapsedTimer uhr;
    qint64 geschlossen = -1;
    // With the window as context the timer is dropped if the window is destroyed first. The drip
    // keeps the transfer running at 1200 ms, so the close meets it halfway.
    QTimer::singleShot(1200, &f, [&] {
        geschlossen = uhr.elapsed();
        EXPECT_TRUE(f.laeuft());
        EXPECT_FALSE(f.close());  // kept until the transfer has stopped
    });
    uhr.start();
    f.downloadKnopf->click();
    ASSERT_GE(geschlossen, 0);
    EXPECT_LT(uhr.elapsed() - geschlossen, 1000);
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{update_ziel()});
    // The refused close is made good after the transfer: the window is unloaded by the time
    // click() returns.
    EXPECT_FALSE(Forms::isLoaded<UpdateLadenFenster>());
    EXPECT_EQ(liesUnten("_update_2003_pwk_106.exe"), "alte Datei");
}

TEST_F(UpdateFensterTest, ProgressTakesTheNumberOfTheText) {
    UpdateLadenFenster& f = Forms::of<UpdateLadenFenster>();
    f.DownloadProgress(QStringLiteral("42"));
    EXPECT_EQ(f.fortschrittsBalken->value(), 42);
    // A text without a number sets the bar to 0 instead of leaving the 42 from before.
    f.DownloadProgress(QStringLiteral("kein"));
    EXPECT_EQ(f.fortschrittsBalken->value(), 0);
}

}  // namespace
}  // namespace pwk
