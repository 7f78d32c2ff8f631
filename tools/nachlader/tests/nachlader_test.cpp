// The update downloader against a real HTTP server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QElapsedTimer>
#include <QTimer>
#include <map>

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/tests/schreibfehler/faelle.h"
#include "core/tests/schreibfehler/schreibfehler.h"
#include "core/tests/testhilfe.h"
#include "platform/msgbox.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/test_server.h"
#include "platform/zustand.h"
#include "tools/nachlader/nachlader_fenster.h"
#include "tools/nachlader/programm_tausch.h"

namespace pwk {
namespace {

using nachlader::NachladerFenster;
using test::TestServer;

// Repeats the path that download_adresse() builds from a constant private to its own source file.
// The two have to change together, or the test server offers the update where nobody asks for it.
const QString kServerPfad = QStringLiteral("/pwk_download/final2012/pitchwerk.exe");
const QFileDevice::Permissions k0755 = QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner |
                                       QFileDevice::ReadGroup | QFileDevice::ExeGroup | QFileDevice::ReadOther |
                                       QFileDevice::ExeOther;
// All nine rwx bits. QFile::permissions() also reports what the current user may do, in separate
// flags, so every comparison masks with this first; without the mask a file of mode 0755 would not
// compare equal to k0755.
const QFileDevice::Permissions kUnix = k0755 | QFileDevice::WriteGroup | QFileDevice::WriteOther;

// Repeatable test content. The factor 13 alone repeats every 256 bytes, which would make all
// 1024-byte chunks alike; the term i / 509 shifts the pattern, so a chunk written twice or in the
// wrong place changes the result. Byte 509 is (6617 + 1) & 0xff = 218. Another saat gives content
// of the same length with every byte different.
QByteArray muster(int n, int saat = 0) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>((i * 13 + saat + i / 509) & 0xff);
    return b;
}
QByteArray sha256Hex(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

// The window with every DownloadProgress call recorded, and a hook per call.
class ProtokollFenster : public NachladerFenster {
public:
    std::vector<QString> fortschritte;
    std::vector<bool> knopfAn;
    std::function<void(ProtokollFenster&)> beiFortschritt;
    // Text and button state are recorded before the base class acts, and the hook runs last. A
    // hook therefore finds the current call already counted in fortschritte and may act on the
    // window while the transfer is still on the stack.
    void DownloadProgress(const QString& p) override {
        fortschritte.push_back(p);
        knopfAn.push_back(downloadKnopf->isEnabled());
        NachladerFenster::DownloadProgress(p);
        if (beiFortschritt) beiFortschritt(*this);
    }
};

class NachladerTest : public test::ArbeitsordnerTest {
protected:
    // The order matters: nachlader_registrieren() comes first, so that the recording window then
    // replaces the plain one. The transfer times are read before they are overwritten, because
    // TearDown puts the saved value back.
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        plattform_zuruecksetzen();
        nachlader::nachlader_registrieren();
        Forms::registerForm<ProtokollFenster>();  // in place of NachladerFenster
        zeiten_ = transferZeiten();
        transferZeitenSetzen({3000, 800});
    }
    void TearDown() override {
        transferZeitenSetzen(zeiten_);
        plattform_zuruecksetzen();
        test::ArbeitsordnerTest::TearDown();
    }
    // The same window comes back until Forms::unloadAll(), and its recorded calls add up over
    // several clicks. A test that counts progress calls after a second click has to unload the
    // forms in between.
    static ProtokollFenster& fenster() { return Forms::of<ProtokollFenster>(); }

    // The setting carries the extra path "/pitchwerk" on purpose: download_adresse() takes over
    // scheme, host and port and puts its fixed path in place of this one.
    void serverEinstellen(const TestServer& s) {
        schreibeUnten("pitchwerk.ini", QByteArray("[server]\nweb=" + s.basis().toUtf8() + "/pitchwerk\n"));
    }
    // The update and its checksum on the server.
    static void anbieten(const TestServer& s, const QByteArray& inhalt) {
        s.datei(kServerPfad, inhalt);
        // The form that sha256sum writes: hex digits, two blanks, file name, line end. Some
        // failure cases below serve the bare digits instead.
        s.datei(kServerPfad + ".sha256", sha256Hex(inhalt) + "  pitchwerk.exe\n");
    }
    // An update body that never ends, with a checksum.
    static void endlosAnbieten(const TestServer& s, const QString& verhalten) {
        s.datei(kServerPfad, "x", verhalten);
        // The checksum is requested before the program, so it has to be deliverable here;
        // otherwise the click would fail before the body under test is even requested.
        s.datei(kServerPfad + ".sha256", sha256Hex("x"));
    }
    // A folder with a program and an older backup.
    static void programmeAnlegen(QFileDevice::Permissions modus = k0755) {
        // Program and backup get different contents, so that a test can tell from the bytes which
        // file ended up under which name. The mode is set on the program alone, since that is the
        // one the swap reads.
        schreibeUnten("pitchwerk", QByteArray("ALTES PROGRAMM"));
        QFile::setPermissions(unten("pitchwerk"), modus);
        schreibeUnten("_pitchwerk", QByteArray("NOCH AELTER"));
    }
    // Clicks the button; true when the program ended.
    static bool klicken() {
        // The end of the program arrives as the exception ProgrammEnde, which keeps the test
        // process running. True does not by itself mean a completed update: closing the window
        // during a transfer ends the program too, with the old files in place. Tests have to look
        // at the messages and the folder as well.
        try {
            fenster().updateHerunterladen();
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
    EXPECT_EQ(w.downloadFortschritt->value(), 100);
    EXPECT_EQ(std::count(w.knopfAn.begin(), w.knopfAn.end(), true), 0);  // off during the transfer
    EXPECT_EQ(liesUnten("_pitchwerk"), "ALTES PROGRAMM");
    EXPECT_EQ(liesUnten("pitchwerk"), neu);
    EXPECT_EQ(QFile::permissions(unten("pitchwerk")) & kUnix, k0755);
    EXPECT_EQ(ordnerAbbild().size(), 3u);  // pitchwerk.ini, pitchwerk, _pitchwerk: no _update_pitchwerk

    // The checksum is fetched first, so a server without one is noticed before a byte of the
    // program is requested. The program is asked for as an open range from byte 0, which means the
    // whole file.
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

    // Drops the window with its two recorded calls; the counts below start from an empty list.
    Forms::unloadAll();
    anbieten(s, muster(204800));
    EXPECT_TRUE(klicken());
    const std::vector<QString>& f = fenster().fortschritte;
    // 204800 bytes are exactly 200 chunks of 1024. The last one is full and does not show that the
    // body has ended, so one empty chunk follows and makes 201 calls. With 1025 bytes the short
    // second chunk is already the end.
    ASSERT_EQ(f.size(), 201u);
    // These three values pin rounding of halves to the even neighbour: 1024 / 204800 is 0.5 % and
    // gives 0, five chunks are 2.5 % and give 2, seven are 3.5 % and give 4. Rounding halves up
    // would give 1, 3 and 4.
    EXPECT_EQ(f[0], "0");  // 0.5 %
    EXPECT_EQ(f[4], "2");  // 2.5 %
    EXPECT_EQ(f[6], "4");  // 3.5 %
    EXPECT_EQ(f[199], "100");
    EXPECT_EQ(f[200], "100");  // the empty chunk
}

TEST_F(NachladerTest, FehlschlaegeAendernNichts) {
    // Each limit is a size in bytes and a deadline in milliseconds. The two kinds get different
    // values, so that a message shows which limit was hit. They have to be set before the table
    // below is built, because meldungZuGross() is evaluated there.
    transferGrenzenSetzen(TransferArt::Programm, {512 * 1024, 1000});
    transferGrenzenSetzen(TransferArt::Pruefsumme, {1024, 2000});
    // A server that answers but does not deliver is told from a missing connection.
    const QString unvollstaendig =
        QStringLiteral("Der Server hat die Datei nicht vollständig geliefert. Das Programm wurde nicht ersetzt.");
    const auto serverFehler = [](int status) {
        return QStringLiteral("Der Server meldet einen Fehler (%1). Das Programm wurde nicht ersetzt.").arg(status);
    };
    // One row of the table: what the server does and the exact message expected for it. Since art
    // has a default, only the row with the self-signed certificate names it.
    struct Fall {
        const char* was;
        std::function<void(const TestServer&)> server;
        QString meldung;
        TestServer::Art art = TestServer::Art::Http;
    };
    const QByteArray neu = muster(50000);
    // The functions run later, once per row, against that row's own server. The first row offers a
    // checksum but no program, the row "keine Prüfsumme" the reverse; both times the request for
    // the absent file is answered with 404.
    const std::vector<Fall> faelle{
        {"404", [](const TestServer& s) { s.datei(kServerPfad + ".sha256", sha256Hex("x")); }, serverFehler(404)},
        {"kurzer Körper",
         [&](const TestServer& s) {
             anbieten(s, neu);
             s.verhalten(kServerPfad, "kurz");
         },
         unvollstaendig},
        {"500 mit Seite",
         [&](const TestServer& s) {
             anbieten(s, neu);
             s.verhalten(kServerPfad, "500");
         },
         serverFehler(500)},
        {"500 der Prüfsumme",
         [&](const TestServer& s) {
             anbieten(s, neu);
             s.verhalten(kServerPfad + ".sha256", "500");
         },
         serverFehler(500)},
        {"leere Antwort",
         [&](const TestServer& s) {
             anbieten(s, neu);
             s.verhalten(kServerPfad, "leer");
         },
         unvollstaendig},
        {"leerer Körper",
         [&](const TestServer& s) {
             s.datei(kServerPfad, QByteArray());
             // The checksum matches the empty body, so comparing checksums would let it through.
             // The row demands that an empty download is refused for being empty, before it could
             // replace the program with a file of 0 bytes.
             s.datei(kServerPfad + ".sha256", sha256Hex(QByteArray()));
         },
         unvollstaendig},
        {"falscher Bereich",
         [&](const TestServer& s) {
             anbieten(s, neu);
             s.verhalten(kServerPfad, "falscherbereich");
         },
         unvollstaendig},
        {"keine Prüfsumme", [&](const TestServer& s) { s.datei(kServerPfad, neu); }, serverFehler(404)},
        {"falsche Prüfsumme",
         [&](const TestServer& s) {
             s.datei(kServerPfad, neu);
             // Same length as the offered program but another seed: the transfer itself succeeds
             // and nothing but the comparison of the checksums can stop it.
             s.datei(kServerPfad + ".sha256", sha256Hex(muster(50000, 1)));
         },
         nachlader::kMeldungFehlerhaft},
        {"Stillstand",
         [&](const TestServer& s) {
             // The stall has to be told as a connection problem. The program's deadline is 1000 ms
             // here, so the stall must be noticed earlier, or the deadline's message would appear
             // instead.
             anbieten(s, neu);
             s.verhalten(kServerPfad, "stau");
         },
         nachlader::kMeldungVerbindung},
        {"https, selbst signiert", [&](const TestServer& s) { anbieten(s, neu); }, nachlader::kMeldungVerbindung,
         TestServer::Art::Https},
        // A redirect to what is no web address is refused, and told as the server's doing.
        {"Umleitung auf file://",
         [&](const TestServer& s) {
             anbieten(s, neu);
             s.verhalten(kServerPfad, "umleitung file:///etc/hostname");
         },
         QStringLiteral("Der Server leitet auf eine Adresse um, die Pitchwerk nicht lädt. Das Programm wurde nicht "
                        "ersetzt.")},
        {"Umleitung der Prüfsumme auf ftp://",
         [&](const TestServer& s) {
             anbieten(s, neu);
             s.verhalten(kServerPfad + ".sha256", "umleitung ftp://127.0.0.1/pitchwerk.sha256");
         },
         QStringLiteral("Der Server leitet auf eine Adresse um, die Pitchwerk nicht lädt. Das Programm wurde nicht "
                        "ersetzt.")},
        // Bodies over their limits are refused and the message names the limit.
        {"endlose Prüfsumme",
         [&](const TestServer& s) {
             s.datei(kServerPfad, neu);
             s.datei(kServerPfad + ".sha256", "x", "endlos");
         },
         nachlader::meldungZuGross(TransferArt::Pruefsumme)},
        {"endloser Körper", [&](const TestServer& s) { endlosAnbieten(s, "endlos"); },
         nachlader::meldungZuGross(TransferArt::Programm)},
        {"Content-Length 10^15", [&](const TestServer& s) { endlosAnbieten(s, "riesig"); },
         nachlader::meldungZuGross(TransferArt::Programm)},
        {"Frist",
         [&](const TestServer& s) {
             // 50000 bytes, trickling in one at a time, would take hours. Because something keeps
             // arriving this is no stall, and the deadline is what ends it.
             anbieten(s, neu);
             s.verhalten(kServerPfad, "tropf");
         },
         QStringLiteral("Der Download hat länger als 1 Sekunde gedauert und wurde beendet. Das Programm wurde nicht "
                        "ersetzt.")},
        // The checksum's own deadline fired: that one is named.
        {"Frist der Prüfsumme",
         [&](const TestServer& s) {
             anbieten(s, neu);
             s.verhalten(kServerPfad + ".sha256", "tropf");
         },
         QStringLiteral("Der Download hat länger als 2 Sekunden gedauert und wurde beendet. Das Programm wurde nicht "
                        "ersetzt.")},
    };
    // The rows compare with the output of meldungZuGross() itself and would not notice a wrong
    // number in it. These two lines check the text: 1024 bytes read as 1 KB, 512 * 1024 as 512 KB.
    EXPECT_TRUE(nachlader::meldungZuGross(TransferArt::Pruefsumme).contains("höchstens 1 KB"));
    EXPECT_TRUE(nachlader::meldungZuGross(TransferArt::Programm).contains("höchstens 512 KB"));
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        // Each row starts with a new folder and a new window. The folder has to come first, since
        // the setting, the programs and the leftover are written into it.
        arbeitsordnerErneuern();
        Forms::unloadAll();
        TestServer s(f.art);
        serverEinstellen(s);
        f.server(s);
        programmeAnlegen();
        // A leftover of an earlier download, which must survive the failed one unchanged. This
        // also shows that a refused download does not reach programm_tauschen(), since giving up
        // there deletes the file of this name.
        schreibeUnten("_update_pitchwerk", QByteArray("REST"));
        const auto vorher = ordnerAbbild();
        SkriptMeldungen m;
        EXPECT_FALSE(klicken());
        EXPECT_EQ(m.texte(), std::vector<QString>{f.meldung});
        EXPECT_EQ(ordnerAbbild(), vorher);
        EXPECT_TRUE(fenster().downloadKnopf->isEnabled());
    }
}

TEST_F(NachladerTest, OhneLaengeOhneAltesProgrammUndLaengererRest) {
    TestServer s;
    serverEinstellen(s);
    const QByteArray neu = muster(3000);
    anbieten(s, neu);
    s.verhalten(kServerPfad, "ohnelaenge");
    // The leftover is 6000 bytes longer than the new program. Were it overwritten without being
    // cut, its tail would stay at the end and the comparison of the whole file below would fail.
    schreibeUnten("_update_pitchwerk", muster(9000, 7));
    SkriptMeldungen m;
    EXPECT_TRUE(klicken());
    // Without a Content-Length there is nothing to take a percentage of: the display stays at 0
    // until the end of the body is known and then goes to 100.
    EXPECT_EQ(fenster().fortschritte, (std::vector<QString>{"0", "0", "0", "0", "100"}));
    EXPECT_EQ(m.texte(), std::vector<QString>{nachlader::kMeldungFertig});
    EXPECT_EQ(liesUnten("pitchwerk"), neu);
    // With no former program to take a mode from, the swap falls back to 0755; for the same reason
    // no backup comes into being.
    EXPECT_EQ(QFile::permissions(unten("pitchwerk")) & kUnix, k0755);
    EXPECT_FALSE(QFile::exists(unten("_pitchwerk")));
    EXPECT_FALSE(QFile::exists(unten("_update_pitchwerk")));
}

TEST_F(NachladerTest, NeuesProgrammErbtDenModus) {
    TestServer s;
    serverEinstellen(s);
    anbieten(s, muster(100));
    // Mode 0700 differs from the fallback 0755, so the result can only come from the former
    // program.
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
        // Numbers the rename calls: 0 moves the older backup aside, 1 makes the program the
        // backup, 2 gives the download the program's name. The renames that undo a failed step are
        // counted too; their numbers lie above scheitern, so they go through. With scheitern = 2,
        // calls 3 and 4 bring back first the program, then the backup.
        int schritt = 0;
        nachlader::Dateiaktionen a = nachlader::Dateiaktionen::echt();
        // The real function has to be copied out before the member is replaced; calling
        // a.umbenennen from the new function would call itself without end.
        const auto echt = a.umbenennen;
        a.umbenennen = [&](const QString& von, const QString& nach) { return schritt++ != scheitern && echt(von, nach); };
        EXPECT_FALSE(nachlader::programm_tauschen(a));
        EXPECT_EQ(liesUnten("pitchwerk"), "ALTES PROGRAMM");
        EXPECT_EQ(liesUnten("_pitchwerk"), "NOCH AELTER");
        // Program and backup, nothing else: the download "NEU" is deleted when the swap gives up.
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
    // Refuses by source name, so the renames before it and those that undo them still work. The
    // real function is captured by value because the window, and with it this function, may
    // outlive the local variable.
    fenster().aktionen.umbenennen = [echt](const QString& von, const QString& nach) {
        return !von.endsWith("_update_pitchwerk") && echt(von, nach);
    };
    EXPECT_FALSE(klicken());
    EXPECT_EQ(m.texte(), std::vector<QString>{nachlader::kMeldungNichtErsetzt});
    EXPECT_EQ(liesUnten("pitchwerk"), "ALTES PROGRAMM");
    EXPECT_EQ(liesUnten("_pitchwerk"), "NOCH AELTER");
    EXPECT_FALSE(QFile::exists(unten("_update_pitchwerk")));
    EXPECT_TRUE(fenster().downloadKnopf->isEnabled());
}

// A download that cannot be written names the cause; the program stays, nothing is left.
TEST_F(NachladerTest, SchreibfehlerNennenDieUrsache) {
    TestServer s;
    serverEinstellen(s);
    anbieten(s, muster(2000));
    for (const test::Schreibfehlerfall& f : test::kSchreibfehlerfaelle) {
        SCOPED_TRACE(testing::Message() << f.ursache << ' ' << f.fehler);
        programmeAnlegen();
        const auto vorher = ordnerAbbild();
        SkriptMeldungen m;
        // The write error is switched on after the programs are in place and the folder has been
        // recorded; set earlier, it would hit the test's own files.
        pwk_schreibfehler_setzen(QFile::encodeName(QDir::currentPath()).constData(), f.nachBytes, f.fehler);
        EXPECT_FALSE(klicken());
        // Proves that a write was really refused. Without this a click failing for some other
        // reason could look like the case under test.
        EXPECT_GT(pwk_schreibfehler_verweigert(), 0);
        // Has to be lifted before the next round, which writes the program files into this same
        // folder again.
        pwk_schreibfehler_setzen(nullptr, 0, 0);
        EXPECT_EQ(m.texte(), std::vector<QString>{nachlader::kMeldungNichtErsetzt + u' ' + test::ursache(f, QDir::currentPath())});
        EXPECT_EQ(ordnerAbbild(), vorher);
    }
}

TEST_F(NachladerTest, FensterSchliessenWaehrendDesTransfers) {
    TestServer s;
    serverEinstellen(s);
    anbieten(s, muster(400000));
    programmeAnlegen();
    const auto vorher = ordnerAbbild();
    SkriptMeldungen m;
    fenster().Show();
    // Closes the window from inside the third progress call, in the middle of the transfer. The
    // 400000 bytes are good for some 390 chunks, so exactly three recorded calls at the end show
    // that no further chunk was taken after the closing.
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

// A body that trickles in one byte every 0.5 s: closing the window ends the transfer within
// a second and the program ends with nothing changed.
TEST_F(NachladerTest, TropfenderKoerperEndetMitDemSchliessen) {
    TestServer s;
    serverEinstellen(s);
    // At one byte per half second 5000 bytes take about 40 minutes, so within this test the
    // closing is what ends the transfer.
    anbieten(s, muster(5000));
    s.verhalten(kServerPfad, "tropf");
    programmeAnlegen();
    const auto vorher = ordnerAbbild();
    SkriptMeldungen m;
    fenster().Show();
    QElapsedTimer uhr;
    qint64 geschlossen = -1;
    // The timer can fire only if the transfer keeps the event loop running. If it never fires,
    // geschlossen stays -1 and the check below stops the test before a meaningless difference is
    // judged. The clock is started before the click, hence it is valid by the time the timer reads
    // it.
    QTimer::singleShot(1200, &fenster(), [&] {
        geschlossen = uhr.elapsed();
        EXPECT_FALSE(fenster().close());
    });
    uhr.start();
    EXPECT_TRUE(klicken());
    const qint64 ende = uhr.elapsed();
    ASSERT_GE(geschlossen, 0);
    EXPECT_LT(ende - geschlossen, 1000);
    std::printf("[ Abbruch ] tropfender Download beendet %lld ms nach dem Schliessen\n",
                static_cast<long long>(ende - geschlossen));
    EXPECT_TRUE(m.gezeigt.empty());
    EXPECT_EQ(ordnerAbbild(), vorher);
}

// The largest file beside the program while a refused download runs: with a Content-Length
// over the limit not one byte is written; an endless body is cut at the limit.
TEST_F(NachladerTest, BytesVorDerAblehnung) {
    // The deadline of a minute is generous so that the size limit, not the time, refuses both
    // bodies.
    transferGrenzenSetzen(TransferArt::Programm, {512 * 1024, 60000});
    for (const char* verhalten : {"riesig", "endlos"}) {
        SCOPED_TRACE(verhalten);
        arbeitsordnerErneuern();
        Forms::unloadAll();
        TestServer s;
        serverEinstellen(s);
        endlosAnbieten(s, QString::fromLatin1(verhalten));
        programmeAnlegen();
        const auto vorher = ordnerAbbild();
        qint64 groesste = 0;
        QTimer messen;
        // Samples the folder every 5 ms while the transfer runs the event loop. Files known from
        // before are skipped; hidden ones are included because the partial download has a name
        // starting with a dot.
        QObject::connect(&messen, &QTimer::timeout, [&] {
            for (const QFileInfo& i : QDir::current().entryInfoList(QDir::Files | QDir::Hidden))
                if (!vorher.count(i.fileName())) groesste = std::max(groesste, i.size());
        });
        messen.start(5);
        SkriptMeldungen m;
        EXPECT_FALSE(klicken());
        EXPECT_EQ(m.texte(), std::vector<QString>{nachlader::meldungZuGross(TransferArt::Programm)});
        EXPECT_EQ(ordnerAbbild(), vorher);
        // The QByteArray makes this a comparison of text; two char pointers would be compared by
        // address. An announced length over the limit allows 0 bytes, an endless body up to
        // 524288.
        EXPECT_LE(groesste, QByteArray(verhalten) == "riesig" ? 0 : 512 * 1024);
        std::printf("[ Grenze  ] %s: höchstens %lld Bytes geschrieben\n", verhalten, static_cast<long long>(groesste));
    }
}

// Links planted at the download's names are never followed: the update is not written
// through them and no file outside the folder gets the program's mode.
TEST_F(NachladerTest, GepflanzteLinksWerdenNichtVerfolgt) {
    TestServer s;
    serverEinstellen(s);
    const QByteArray neu = muster(3000);
    anbieten(s, neu);
    programmeAnlegen();
    // Two files outside the working folder, one for each link, with content and mode 0600 of their
    // own. Had a link been followed, its target would show the update's bytes or the program's
    // mode 0755.
    const QString opfer = wurzel_.filePath("opfer");
    const QString opferZiel = wurzel_.filePath("opfer_ziel");
    for (const QString& p : {opfer, opferZiel}) {
        writeBytes(p, "fremd");
        QFile::setPermissions(p, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }
    ASSERT_TRUE(QFile::link(opfer, unten("._update_pitchwerk.teil")));
    ASSERT_TRUE(QFile::link(opferZiel, unten("_update_pitchwerk")));
    SkriptMeldungen m;
    EXPECT_TRUE(klicken());
    EXPECT_EQ(liesUnten("pitchwerk"), neu);
    EXPECT_FALSE(QFileInfo(unten("pitchwerk")).isSymLink());
    for (const QString& p : {opfer, opferZiel}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly));
        EXPECT_EQ(f.readAll(), "fremd");
        EXPECT_EQ(QFile::permissions(p) & kUnix, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    }

    // A link put at the download after its checks (before the swap) is refused by the swap.
    arbeitsordnerErneuern();
    programmeAnlegen();
    ASSERT_TRUE(QFile::link(opfer, unten("_update_pitchwerk")));
    // The swap opens the download with O_NOFOLLOW, which fails on a link, so it gives up before
    // the first rename. It then deletes the link itself; the target keeps its mode.
    EXPECT_FALSE(nachlader::programm_tauschen());
    EXPECT_EQ(liesUnten("pitchwerk"), "ALTES PROGRAMM");
    EXPECT_FALSE(QFileInfo(unten("pitchwerk")).isSymLink());
    EXPECT_EQ(QFile::permissions(opfer) & kUnix, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
}

TEST_F(NachladerTest, FensterUndAdresse) {
    NachladerFenster& w = fenster();
    EXPECT_EQ(w.windowTitle(), "PWK Update-Download Final 2012");
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_EQ(w.size(), QSize(328, 95));
    EXPECT_EQ(w.downloadKnopf->text(), "Download - Update");
    // Positions in twips, 15 to a pixel at 96 dpi: the bar starts at 120 / 15 = 8 pixels and is
    // 4695 / 15 = 313 wide.
    EXPECT_EQ(lageTwips(w.downloadFortschritt), QRectF(120, 240, 4695, 375));
    EXPECT_EQ(lageTwips(w.downloadKnopf), QRectF(960, 720, 3015, 495));
    EXPECT_EQ(w.downloadFortschritt->max(), 100);
    EXPECT_EQ(programmTitel(), "nachlader");
    w.DownloadProgress("57");
    EXPECT_EQ(w.downloadFortschritt->value(), 57);

    struct Fall {
        QByteArray web;
        QString adresse;
    };
    // A given port is kept and an absent one is not added; the path of the setting gives way to
    // the fixed one; a scheme other than http or https gives an empty address.
    for (const Fall& f : {Fall{"https://srv.example:8443/pitchwerk/", "https://srv.example:8443" + kServerPfad},
                          Fall{"http://www.example.org", "http://www.example.org" + kServerPfad},
                          Fall{"ftp://ftp.example.org", ""}}) {
        schreibeUnten("pitchwerk.ini", "[server]\nweb=" + f.web + "\n");
        EXPECT_EQ(nachlader::download_adresse(), f.adresse) << f.web.constData();
    }
    // No usable address: the connection message, nothing changed.
    SkriptMeldungen m;
    // Relies on the loop's last row: the setting file still holds the ftp address, so the click
    // finds no address to load from.
    EXPECT_FALSE(klicken());
    EXPECT_EQ(m.texte(), std::vector<QString>{nachlader::kMeldungVerbindung});
}

}  // namespace
}  // namespace pwk
