/*
 * Uploads generated exercise files to a local FTP server and compares the returned result with
 * what the server stored and logged. Each test starts its own server, so stored files and the
 * command log do not carry over from one test to the next. The transfer times are set through free
 * functions and outlive a single upload, so the fixture saves them before a test and puts them
 * back after it. The server refuses TLS, so uploads must allow a plain login to succeed, and one
 * test leaves that permission out. The later tests use a silent or slow server to end an upload by
 * stall, deadline, cancel or exception.
 */
#include <gtest/gtest.h>

#include "platform/tests/ftp_testserver.h"
#include "platform/tests/qt_app.h"
#include "platform/transfer.h"

#include <QElapsedTimer>

#include <stdexcept>

namespace pwk {
namespace {

using test::FtpTestServer;

const QString kBenutzer = QStringLiteral("trainer");
const QString kPasswort = QStringLiteral("geheim-7431");

// Builds n numbered lines, each in quotes and ended by CRLF. For i = 7 the line is "Uebung 7" with
// its quotes, 12 bytes in all, so paket(10) is 120 bytes. The numbering makes lost or swapped
// blocks show up in a comparison.
QByteArray paket(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b += "\"Uebung " + QByteArray::number(i) + "\"\r\n";
    return b;
}

class FtpHochladenTest : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the line below overwrites them; the other way round, TearDown would restore
        // the test's own values.
        vorher_ = transferZeiten();
        transferZeitenSetzen({3000, 3000});
    }
    void TearDown() override { transferZeitenSetzen(vorher_); }
    TransferZeiten vorher_;
};

// Permits the login without TLS. Against this server an upload without it ends with KeinTls before
// any user name is sent.
constexpr FtpAnmeldung kOffen = FtpAnmeldung::AuchUnverschluesselt;

TEST_F(FtpHochladenTest, DieGanzeDateiKommtAn) {
    FtpTestServer server(kBenutzer, kPasswort);
    // 43890 bytes: 3000 lines of 11 fixed bytes plus 10890 digits.
    const QByteArray inhalt = paket(3000);  // several blocks
    const QString pfad = QStringLiteral("/pwk_uebungen/uebungenpaket05032026140709.txt");
    const HochladeErgebnis e = ftpHochladen(server.adresse(pfad), kBenutzer, kPasswort, inhalt, {}, kOffen);
    ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
    EXPECT_LT(e.antwort, 400);
    EXPECT_EQ(server.datei(pfad), inhalt);
    // An empty file is a file too.
    EXPECT_TRUE(
        ftpHochladen(server.adresse(QStringLiteral("/pwk_uebungen/leer.txt")), kBenutzer, kPasswort, {}, {}, kOffen).ok());
    // datei() gives "<fehlt>" for a file it cannot open, so an empty result shows that the file
    // was created.
    EXPECT_EQ(server.datei(QStringLiteral("/pwk_uebungen/leer.txt")), QByteArray());
}

TEST_F(FtpHochladenTest, FehlschlaegeNennenDasPasswortNie) {
    FtpTestServer server(kBenutzer, kPasswort);
    const QString pfad = QStringLiteral("/pwk_uebungen/a.txt");
    struct Fall {
        const char* name;
        QString adresse;
        QString passwort;
    };
    // The cases fail at different points: at the login, at the target folder, at the address
    // scheme and at the connection. The first sends a wrong password; the others send the right
    // one.
    const Fall faelle[] = {
        {"falsches Passwort", server.adresse(pfad), QStringLiteral("falsch-999")},
        {"fehlender Ordner", server.adresse(QStringLiteral("/gibtsnicht/a.txt")), kPasswort},
        {"keine FTP-Adresse", QStringLiteral("http://127.0.0.1:%1/a.txt").arg(server.port()), kPasswort},
        {"geschlossener Port", QStringLiteral("ftp://127.0.0.1:1/a.txt"), kPasswort},
    };
    for (const Fall& f : faelle) {
        const HochladeErgebnis e = ftpHochladen(f.adresse, kBenutzer, f.passwort, paket(10), {}, kOffen);
        EXPECT_FALSE(e.ok()) << f.name;
        EXPECT_FALSE(e.meldung.contains(f.passwort)) << f.name;
        // Differs from the check above only in the first case, where the password sent is not the
        // server's real one.
        EXPECT_FALSE(e.meldung.contains(kPasswort)) << f.name;
    }
    EXPECT_EQ(server.datei(pfad), "<fehlt>");
}

// A server that refuses TLS gets neither the user name nor the password, unless a plain
// login is allowed.
TEST_F(FtpHochladenTest, OhneTlsKeineAnmeldung) {
    FtpTestServer server(kBenutzer, kPasswort);
    const QString pfad = QStringLiteral("/pwk_uebungen/a.txt");
    // Leaves out the last argument, so the default applies, which insists on TLS.
    const HochladeErgebnis e = ftpHochladen(server.adresse(pfad), kBenutzer, kPasswort, paket(10));
    EXPECT_EQ(e.fehler, TransferFehler::KeinTls);
    const QStringList befehle = server.befehle();
    // Shows that TLS was really tried, so the missing USER and PASS below come from the refusal
    // and not from an upload that ended earlier.
    EXPECT_TRUE(befehle.contains(QStringLiteral("AUTH"))) << befehle.join(u' ').toStdString();
    EXPECT_FALSE(befehle.contains(QStringLiteral("USER"))) << befehle.join(u' ').toStdString();
    EXPECT_FALSE(befehle.contains(QStringLiteral("PASS"))) << befehle.join(u' ').toStdString();
    EXPECT_EQ(server.datei(pfad), "<fehlt>");

    // The same upload to the same server, now with a plain login allowed. PASS then appears in the
    // log, which proves that the log would have shown it above.
    EXPECT_TRUE(ftpHochladen(server.adresse(pfad), kBenutzer, kPasswort, paket(10), {}, kOffen).ok());
    EXPECT_TRUE(server.befehle().contains(QStringLiteral("PASS")));
}

// A refusal names the server's own reply line.
TEST_F(FtpHochladenTest, AblehnungNenntDieAntwortDesServers) {
    FtpTestServer server(kBenutzer, kPasswort);
    const HochladeErgebnis e =
        ftpHochladen(server.adresse(QStringLiteral("/pwk_uebungen/a.txt")), kBenutzer, QStringLiteral("falsch-1"),
                     paket(10), {}, kOffen);
    EXPECT_FALSE(e.ok());
    // 530 is FTP's reply code for a failed login.
    EXPECT_TRUE(e.antwortZeile.startsWith(QStringLiteral("530"))) << e.antwortZeile.toStdString();
    EXPECT_FALSE(e.stillstand);
}

// A server silent after the login, and one that takes the bytes slowly: the stall time and
// the overall deadline end the upload, and a cancel ends it at once.
TEST_F(FtpHochladenTest, StillerUndLangsamerServerEndenRechtzeitig) {
    struct Fall {
        const char* name;
        FtpTestServer::Art art;
        int stillstandMs;
        int fristMs;
        bool abbrechenNach300ms;
        TransferFehler erwartet;
        bool stillstand;
    };
    // In each case one limit is set to strike well before the others. The silent server meets the
    // 700 ms stall time long before its 5000 ms deadline; the slow one keeps taking bytes, so the
    // 1500 ms deadline comes before any 3000 ms stall. With both limits at 60000 ms, only the
    // cancel can end the upload in time.
    const Fall faelle[] = {
        {"still", FtpTestServer::Art::Still, 700, 5000, false, TransferFehler::Verbindung, true},
        {"langsam", FtpTestServer::Art::Langsam, 3000, 1500, false, TransferFehler::Frist, false},
        {"still, abgebrochen", FtpTestServer::Art::Still, 60000, 60000, true, TransferFehler::Abgebrochen, false},
        {"langsam, abgebrochen", FtpTestServer::Art::Langsam, 60000, 60000, true, TransferFehler::Abgebrochen, false},
    };
    for (const Fall& f : faelle) {
        transferZeitenSetzen({3000, f.stillstandMs});
        transferGrenzenSetzen(TransferArt::Paket, {1 << 24, f.fristMs});
        FtpTestServer server(kBenutzer, kPasswort, f.art);
        // Started after the server is up, so the start of Python counts neither towards the 300 ms
        // nor towards the measured duration.
        QElapsedTimer uhr;
        uhr.start();
        TransferRueckmeldung rueck;
        rueck.abbrechen = [&] { return f.abbrechenNach300ms && uhr.elapsed() > 300; };
        // 40000 lines are 628890 bytes, about five minutes of work at 2 KB a second, so the slow
        // upload cannot finish before its limit.
        const HochladeErgebnis e = ftpHochladen(server.adresse(QStringLiteral("/pwk_uebungen/a.txt")), kBenutzer,
                                                kPasswort, paket(40000), rueck, kOffen);
        const qint64 dauer = uhr.elapsed();
        EXPECT_EQ(e.fehler, f.erwartet) << f.name;
        EXPECT_EQ(e.stillstand, f.stillstand) << f.name;
        EXPECT_LT(dauer, f.abbrechenNach300ms ? 1300 : 2500) << f.name;
    }
    // TearDown restores only the transfer times; without this call the last case's limits would
    // stay in force for later tests.
    transferGrenzenZuruecksetzen();
}

// An exception thrown by the wait function (the program's end) leaves libcurl's frames
// behind and reaches the caller.
TEST_F(FtpHochladenTest, AusnahmeDerWartefunktionErreichtDenAufrufer) {
    // The silent server keeps the upload waiting, so it cannot simply finish before the wait
    // function is called.
    FtpTestServer server(kBenutzer, kPasswort, FtpTestServer::Art::Still);
    TransferRueckmeldung rueck;
    rueck.warten = [] { throw std::runtime_error("Ende"); };
    EXPECT_THROW(ftpHochladen(server.adresse(QStringLiteral("/pwk_uebungen/a.txt")), kBenutzer, kPasswort, paket(10),
                              rueck, kOffen),
                 std::runtime_error);
}

}  // namespace
}  // namespace pwk
