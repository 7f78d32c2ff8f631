#include <gtest/gtest.h>

#include "platform/tests/ftp_testserver.h"
#include "platform/tests/qt_app.h"
#include "platform/transfer.h"

namespace pwk {
namespace {

using test::FtpTestServer;

const QString kBenutzer = QStringLiteral("trainer");
const QString kPasswort = QStringLiteral("geheim-7431");

QByteArray paket(int n) {
    QByteArray b;
    for (int i = 0; i < n; ++i) b += "\"Uebung " + QByteArray::number(i) + "\"\r\n";
    return b;
}

class FtpHochladenTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = transferZeiten();
        transferZeitenSetzen({3000, 3000});
    }
    void TearDown() override { transferZeitenSetzen(vorher_); }
    TransferZeiten vorher_;
};

TEST_F(FtpHochladenTest, DieGanzeDateiKommtAn) {
    FtpTestServer server(kBenutzer, kPasswort);
    const QByteArray inhalt = paket(3000);  // several blocks
    const QString pfad = QStringLiteral("/pwk_uebungen/uebungenpaket05032026140709.txt");
    const HochladeErgebnis e = ftpHochladen(server.adresse(pfad), kBenutzer, kPasswort, inhalt);
    ASSERT_TRUE(e.ok()) << e.meldung.toStdString();
    EXPECT_LT(e.antwort, 400);
    EXPECT_EQ(server.datei(pfad), inhalt);
    // An empty file is a file too.
    EXPECT_TRUE(ftpHochladen(server.adresse(QStringLiteral("/pwk_uebungen/leer.txt")), kBenutzer, kPasswort, {}).ok());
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
    const Fall faelle[] = {
        {"falsches Passwort", server.adresse(pfad), QStringLiteral("falsch-999")},
        {"fehlender Ordner", server.adresse(QStringLiteral("/gibtsnicht/a.txt")), kPasswort},
        {"keine FTP-Adresse", QStringLiteral("http://127.0.0.1:%1/a.txt").arg(server.port()), kPasswort},
        {"geschlossener Port", QStringLiteral("ftp://127.0.0.1:1/a.txt"), kPasswort},
    };
    for (const Fall& f : faelle) {
        const HochladeErgebnis e = ftpHochladen(f.adresse, kBenutzer, f.passwort, paket(10));
        EXPECT_FALSE(e.ok()) << f.name;
        EXPECT_FALSE(e.meldung.contains(f.passwort)) << f.name;
        EXPECT_FALSE(e.meldung.contains(kPasswort)) << f.name;
    }
    EXPECT_EQ(server.datei(pfad), "<fehlt>");
}

}  // namespace
}  // namespace pwk
