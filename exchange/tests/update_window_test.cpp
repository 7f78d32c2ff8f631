#include "exchange/exchange_forms.h"
#include "exchange/update_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/tests/test_server.h"
#include "platform/transfer.h"

#include <QCryptographicHash>

namespace pwk {
namespace {

const QString kPfad = QStringLiteral("/pwk_download/2003_pwk_106.exe");

class UpdateFensterTest : public test::HauptfensterOrdnerTest {
protected:
    UpdateFensterTest() : HauptfensterOrdnerTest(Date::fromYmd(2026, 3, 5)) {}
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        austausch_registrieren();
        zeitenVorher_ = transferZeiten();
        transferZeitenSetzen({3000, 700});
        schreibeUnten("pitchwerk.ini", "[server]\nweb=" + server_.basis().toUtf8() + "/\n");
    }
    void TearDown() override {
        transferZeitenSetzen(zeitenVorher_);
        HauptfensterOrdnerTest::TearDown();
    }
    static QByteArray programm() {
        QByteArray b;
        for (int i = 0; i < 5000; ++i) b += static_cast<char>(i * 13);
        return b;
    }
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
    Form84& f = Forms::of<Form84>();  // nothing in the program opens it
    EXPECT_EQ(f.windowTitle(), "Download-Update");
    EXPECT_EQ(update_adresse(), server_.adresse(kPfad));
    f.Command1->click();
    ASSERT_EQ(meldungen_->texte().size(), 2u);
    EXPECT_EQ(meldungen_->texte()[0], update_ziel());
    EXPECT_EQ(meldungen_->texte()[1], "Datei heruntergeladen");
    EXPECT_EQ(liesUnten("_update_2003_pwk_106.exe"), programm());
    EXPECT_EQ(f.ProgressBar1->value(), 100);
    EXPECT_FALSE(f.ProgressBar1->isVisible());
    EXPECT_TRUE(f.Command1->isEnabled());
    bool mitBereich = false;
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
    };
    const Fall faelle[] = {
        {"falsche Prüfsumme", "anders", nullptr},
        {"404", "", nullptr},
        {"kurzer Körper", programm(), "kurz"},
    };
    schreibeUnten("_update_2003_pwk_106.exe", QByteArray("alte Datei"));
    Form84& f = Forms::of<Form84>();
    for (const Fall& fall : faelle) {
        test::TestServer server;
        schreibeUnten("pitchwerk.ini", "[server]\nweb=" + server.basis().toUtf8() + "\n");
        if (fall.summeVon.isEmpty()) {
            server.datei(kPfad + ".sha256", QCryptographicHash::hash("x", QCryptographicHash::Sha256).toHex());
        } else {
            server.datei(kPfad, programm());
            server.datei(kPfad + ".sha256", QCryptographicHash::hash(fall.summeVon, QCryptographicHash::Sha256).toHex());
        }
        if (fall.verhalten) server.verhalten(kPfad, QString::fromLatin1(fall.verhalten));
        meldungen_->gezeigt.clear();
        f.Command1->click();
        ASSERT_EQ(meldungen_->texte().size(), 2u) << fall.name;
        EXPECT_EQ(meldungen_->texte()[1],
                  "Das Update konnte nicht heruntergeladen werden. Eine frühere Datei bleibt unverändert.")
            << fall.name;
        EXPECT_EQ(liesUnten("_update_2003_pwk_106.exe"), "alte Datei") << fall.name;
        EXPECT_TRUE(f.Command1->isEnabled()) << fall.name;
    }
}

TEST_F(UpdateFensterTest, ProgressTakesTheNumberOfTheText) {
    Form84& f = Forms::of<Form84>();
    f.DownloadProgress(QStringLiteral("42"));
    EXPECT_EQ(f.ProgressBar1->value(), 42);
    f.DownloadProgress(QStringLiteral("kein"));
    EXPECT_EQ(f.ProgressBar1->value(), 0);
}

}  // namespace
}  // namespace pwk
