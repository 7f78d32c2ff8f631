// The update downloader against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <map>

#include "core/paths.h"
#include "core/record.h"
#include "core/tests/testhilfe.h"
#include "platform/msgbox.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/test_server.h"
#include "platform/zustand.h"
#include "tools/nachlader/nachlader_fenster.h"
#include "tools/nachlader/programm_tausch.h"

namespace pwk {
namespace {

using nachlader::Form1;
using test::TestServer;

const QString kServerPfad = QStringLiteral("/pwk_download/final2012/pitchwerk.exe");
const QFileDevice::Permissions k0755 = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther;
const QFileDevice::Permissions kUnix = k0755 | QFileDevice::WriteGroup | QFileDevice::WriteOther;

QByteArray muster(int n, int saat = 0) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>((i * 13 + saat + i / 509) & 0xff);
    return b;
}
QByteArray sha256Hex(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

// The window with every DownloadProgress call recorded, and a hook per call.
class ProtokollFenster : public Form1 {
public:
    std::vector<QString> fortschritte;
    std::vector<bool> knopfAn;
    std::function<void(ProtokollFenster&)> beiFortschritt;
    void DownloadProgress(const QString& p) override {
        fortschritte.push_back(p);
        knopfAn.push_back(Command1->isEnabled());
        Form1::DownloadProgress(p);
        if (beiFortschritt) beiFortschritt(*this);
    }
};

class NachladerTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        plattform_zuruecksetzen();
        nachlader::nachlader_registrieren();
        Forms::registerForm<ProtokollFenster>();  // in place of Form1
        zeiten_ = transferZeiten();
        transferZeitenSetzen({3000, 800});
    }
    void TearDown() override {
        transferZeitenSetzen(zeiten_);
        plattform_zuruecksetzen();
        test::ArbeitsordnerTest::TearDown();
    }
    static ProtokollFenster& fenster() { return Forms::of<ProtokollFenster>(); }

    void serverEinstellen(const TestServer& s) {
        schreibeUnten("pitchwerk.ini", QByteArray("[server]\nweb=" + s.basis().toUtf8() + "/pitchwerk\n"));
    }
    // The update and its checksum on the server.
    static void anbieten(const TestServer& s, const QByteArray& inhalt) {
        s.datei(kServerPfad, inhalt);
        s.datei(kServerPfad + ".sha256", sha256Hex(inhalt) + "  pitchwerk.exe\n");
    }
    // A folder with a program and an older backup.
    static void programmeAnlegen(QFileDevice::Permissions modus = k0755) {
        schreibeUnten("pitchwerk", QByteArray("ALTES PROGRAMM"));
        QFile::setPermissions(unten("pitchwerk"), modus);
        schreibeUnten("_pitchwerk", QByteArray("NOCH AELTER"));
    }
    // Clicks the button; true when the program ended.
    static bool klicken() {
        try {
            fenster().Command1_Click();
        } catch (const ProgrammEnde&) {
            return true;
        }
        return false;
    }

    TransferZeiten zeiten_;
};

TEST_F(NachladerTest, MillionBytesGeprueftUndGetauscht) {
    TestServer s;
    serverEinstellen(s);
    const QByteArray neu = muster(1000000);
    anbieten(s, neu);
    programmeAnlegen();
    SkriptMeldungen m;

    EXPECT_TRUE(klicken());
    EXPECT_EQ(m.texte(), std::vector<QString>{nachlader::kMeldungFertig});
    EXPECT_EQ(m.gezeigt[0].titel, "");
    ProtokollFenster& w = fenster();
    ASSERT_EQ(w.fortschritte.size(), 978u);
    EXPECT_EQ(w.fortschritte.front(), "0");
    EXPECT_EQ(w.fortschritte.back(), "100");
    EXPECT_EQ(w.ProgressBar1->value(), 100);
    EXPECT_EQ(std::count(w.knopfAn.begin(), w.knopfAn.end(), true), 0);  // off during the transfer
    EXPECT_EQ(liesUnten("_pitchwerk"), "ALTES PROGRAMM");
    EXPECT_EQ(liesUnten("pitchwerk"), neu);
    EXPECT_EQ(QFile::permissions(unten("pitchwerk")) & kUnix, k0755);
    EXPECT_EQ(ordnerAbbild().size(), 3u);  // pitchwerk.ini, pitchwerk, _pitchwerk: no _update_pitchwerk

    const std::vector<test::Anfrage> anfragen = s.anfragen();
    ASSERT_EQ(anfragen.size(), 2u);
    EXPECT_EQ(anfragen[0].pfad, kServerPfad + ".sha256");
    EXPECT_EQ(anfragen[1].pfad, kServerPfad);
    EXPECT_EQ(anfragen[1].range, "bytes=0-");
}

TEST_F(NachladerTest, FortschrittJeChunk) {
    TestServer s;
    serverEinstellen(s);
    SkriptMeldungen m;

    anbieten(s, muster(1025));
    EXPECT_TRUE(klicken());
    EXPECT_EQ(fenster().fortschritte, (std::vector<QString>{"100", "100"}));  // 1024 bytes (99.9 %), then one

    Forms::unloadAll();
    anbieten(s, muster(204800));
    EXPECT_TRUE(klicken());
    const std::vector<QString>& f = fenster().fortschritte;
    ASSERT_EQ(f.size(), 201u);
    EXPECT_EQ(f[0], "0");  // 0.5 %
    EXPECT_EQ(f[4], "2");  // 2.5 %
    EXPECT_EQ(f[6], "4");  // 3.5 %
    EXPECT_EQ(f[199], "100");
    EXPECT_EQ(f[200], "100");  // the empty chunk
}

TEST_F(NachladerTest, FehlschlaegeAendernNichts) {
    struct Fall {
        const char* was;
        std::function<void(const TestServer&)> server;
        QString meldung;
        TestServer::Art art = TestServer::Art::Http;
    };
    const QByteArray neu = muster(50000);
    const std::vector<Fall> faelle{
        {"404", [](const TestServer& s) { s.datei(kServerPfad + ".sha256", sha256Hex("x")); },
         nachlader::kMeldungVerbindung},
        {"kurzer Körper",
         [&](const TestServer& s) {
             anbieten(s, neu);
             s.verhalten(kServerPfad, "kurz");
         },
         nachlader::kMeldungVerbindung},
        {"500 mit Seite",
         [&](const TestServer& s) {
             anbieten(s, neu);
             s.verhalten(kServerPfad, "500");
         },
         nachlader::kMeldungVerbindung},
        {"keine Prüfsumme", [&](const TestServer& s) { s.datei(kServerPfad, neu); }, nachlader::kMeldungVerbindung},
        {"falsche Prüfsumme",
         [&](const TestServer& s) {
             s.datei(kServerPfad, neu);
             s.datei(kServerPfad + ".sha256", sha256Hex(muster(50000, 1)));
         },
         nachlader::kMeldungFehlerhaft},
        {"Stillstand",
         [&](const TestServer& s) {
             anbieten(s, neu);
             s.verhalten(kServerPfad, "stau");
         },
         nachlader::kMeldungVerbindung},
        {"https, selbst signiert", [&](const TestServer& s) { anbieten(s, neu); }, nachlader::kMeldungVerbindung,
         TestServer::Art::Https},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        arbeitsordnerErneuern();
        Forms::unloadAll();
        TestServer s(f.art);
        serverEinstellen(s);
        f.server(s);
        programmeAnlegen();
        schreibeUnten("_update_pitchwerk", QByteArray("REST"));
        const auto vorher = ordnerAbbild();
        SkriptMeldungen m;
        EXPECT_FALSE(klicken());
        EXPECT_EQ(m.texte(), std::vector<QString>{f.meldung});
        EXPECT_EQ(ordnerAbbild(), vorher);
        EXPECT_TRUE(fenster().Command1->isEnabled());
    }
}

TEST_F(NachladerTest, OhneLaengeOhneAltesProgrammUndLaengererRest) {
    TestServer s;
    serverEinstellen(s);
    const QByteArray neu = muster(3000);
    anbieten(s, neu);
    s.verhalten(kServerPfad, "ohnelaenge");
    schreibeUnten("_update_pitchwerk", muster(9000, 7));
    SkriptMeldungen m;
    EXPECT_TRUE(klicken());
    EXPECT_EQ(fenster().fortschritte, (std::vector<QString>{"0", "0", "0", "0", "100"}));
    EXPECT_EQ(m.texte(), std::vector<QString>{nachlader::kMeldungFertig});
    EXPECT_EQ(liesUnten("pitchwerk"), neu);
    EXPECT_EQ(QFile::permissions(unten("pitchwerk")) & kUnix, k0755);
    EXPECT_FALSE(QFile::exists(unten("_pitchwerk")));
    EXPECT_FALSE(QFile::exists(unten("_update_pitchwerk")));
}

TEST_F(NachladerTest, NeuesProgrammErbtDenModus) {
    TestServer s;
    serverEinstellen(s);
    anbieten(s, muster(100));
    const QFileDevice::Permissions nurIch = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner;
    programmeAnlegen(nurIch);
    SkriptMeldungen m;
    EXPECT_TRUE(klicken());
    EXPECT_EQ(QFile::permissions(unten("pitchwerk")) & kUnix, nurIch);
}

// Each rename of the swap fails once in turn: the program and its backup stay as they were.
TEST_F(NachladerTest, TauschMitFehlschlagendemUmbenennen) {
    for (int scheitern = 0; scheitern < 3; ++scheitern) {
        SCOPED_TRACE(scheitern);
        arbeitsordnerErneuern();
        programmeAnlegen();
        schreibeUnten("_update_pitchwerk", QByteArray("NEU"));
        int schritt = 0;
        nachlader::Dateiaktionen a = nachlader::Dateiaktionen::echt();
        const auto echt = a.umbenennen;
        a.umbenennen = [&](const QString& von, const QString& nach) { return schritt++ != scheitern && echt(von, nach); };
        EXPECT_FALSE(nachlader::programm_tauschen(a));
        EXPECT_EQ(liesUnten("pitchwerk"), "ALTES PROGRAMM");
        EXPECT_EQ(liesUnten("_pitchwerk"), "NOCH AELTER");
        EXPECT_EQ(ordnerAbbild().size(), 2u);
    }
}

TEST_F(NachladerTest, FehlschlagenderTauschImFenster) {
    TestServer s;
    serverEinstellen(s);
    anbieten(s, muster(2000));
    programmeAnlegen();
    SkriptMeldungen m;
    // The download cannot take the program's name.
    const auto echt = fenster().aktionen.umbenennen;
    fenster().aktionen.umbenennen = [echt](const QString& von, const QString& nach) {
        return !von.endsWith("_update_pitchwerk") && echt(von, nach);
    };
    EXPECT_FALSE(klicken());
    EXPECT_EQ(m.texte(), std::vector<QString>{nachlader::kMeldungNichtErsetzt});
    EXPECT_EQ(liesUnten("pitchwerk"), "ALTES PROGRAMM");
    EXPECT_EQ(liesUnten("_pitchwerk"), "NOCH AELTER");
    EXPECT_FALSE(QFile::exists(unten("_update_pitchwerk")));
    EXPECT_TRUE(fenster().Command1->isEnabled());
}

TEST_F(NachladerTest, FensterSchliessenWaehrendDesTransfers) {
    TestServer s;
    serverEinstellen(s);
    anbieten(s, muster(400000));
    programmeAnlegen();
    const auto vorher = ordnerAbbild();
    SkriptMeldungen m;
    fenster().Show();
    fenster().beiFortschritt = [](ProtokollFenster& w) {
        if (w.fortschritte.size() == 3) {
            EXPECT_FALSE(w.close());  // kept open until the transfer stopped
        }
    };
    EXPECT_TRUE(klicken());
    EXPECT_TRUE(m.gezeigt.empty());
    EXPECT_EQ(ordnerAbbild(), vorher);
    EXPECT_EQ(fenster().fortschritte.size(), 3u);  // stopped at once
}

TEST_F(NachladerTest, FensterUndAdresse) {
    Form1& w = fenster();
    EXPECT_EQ(w.windowTitle(), "PWK Update-Download Final 2012");
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_EQ(w.size(), QSize(328, 95));
    EXPECT_EQ(w.Command1->text(), "Download - Update");
    EXPECT_EQ(lageTwips(w.ProgressBar1), QRectF(120, 240, 4695, 375));
    EXPECT_EQ(lageTwips(w.Command1), QRectF(960, 720, 3015, 495));
    EXPECT_EQ(w.ProgressBar1->max(), 100);
    EXPECT_EQ(programmTitel(), "nachlader");
    w.DownloadProgress("57");
    EXPECT_EQ(w.ProgressBar1->value(), 57);

    struct Fall {
        QByteArray web;
        QString adresse;
    };
    for (const Fall& f : {Fall{"https://srv.example:8443/pitchwerk/", "https://srv.example:8443" + kServerPfad},
                          Fall{"http://www.example.org", "http://www.example.org" + kServerPfad},
                          Fall{"ftp://ftp.example.org", ""}}) {
        schreibeUnten("pitchwerk.ini", "[server]\nweb=" + f.web + "\n");
        EXPECT_EQ(nachlader::download_adresse(), f.adresse) << f.web.constData();
    }
    // No usable address: the connection message, nothing changed.
    SkriptMeldungen m;
    EXPECT_FALSE(klicken());
    EXPECT_EQ(m.texte(), std::vector<QString>{nachlader::kMeldungVerbindung});
}

}  // namespace
}  // namespace pwk
