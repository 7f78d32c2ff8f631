// The fixture of the download windows' tests: a data folder, a local HTTP server whose
// address \liga\INTV holds, short time-outs, the exchange's windows registered.
#pragma once

#include "mainwindow/tests/hauptfenster_testhilfe.h"

#include "core/tests/liga_testdaten.h"
#include "exchange/exchange_forms.h"
#include "platform/tests/test_server.h"
#include "platform/transfer.h"

namespace pwk::test {

class AustauschOrdnerTest : public HauptfensterOrdnerTest {
protected:
    explicit AustauschOrdnerTest(Date heute) : HauptfensterOrdnerTest(heute) {}
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        zeiten_ = transferZeiten();
        transferZeitenSetzen({3000, 700});
        ASSERT_TRUE(datenordnerAnlegen(QStringLiteral("Nord"), QStringLiteral("N1")));
        schreiben(QStringLiteral("\\liga\\INTV"), RecordWriter().text(s_.basis()));
    }
    // After the test's own files: the windows registered, the main window loaded and its
    // refresh flag at "1", no message yet.
    void fensterBereit() {
        austausch_registrieren();
        (void)hauptfenster();
        hauptfenster().aktualisiertFeld->setText(QStringLiteral("1"));
        meldungen_->gezeigt.clear();
    }
    void TearDown() override {
        transferZeitenSetzen(zeiten_);
        transferGrenzenZuruecksetzen();
        HauptfensterOrdnerTest::TearDown();
    }
    // A file below the server's /internetaktualisierungen/.
    void anbieten(const QString& unten, const QByteArray& inhalt) const {
        s_.datei(QStringLiteral("/internetaktualisierungen/") + unten, inhalt);
    }

    TestServer s_;
    TransferZeiten zeiten_;
};

}  // namespace pwk::test
