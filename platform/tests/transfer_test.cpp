// The transfer layer against a real HTTP(S) server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cstdio>

#include "platform/tests/qt_app.h"
#include "platform/tests/test_server.h"
#include "platform/transfer.h"

namespace pwk {
namespace {

using test::TestServer;

// The same n gives the same bytes, and a shorter pattern is the start of a longer one. The i / 251
// term breaks the period of 256 that i * 7 alone would have: byte 0 is 0, but byte 1024 is (7168 +
// 4) & 0xff = 4. Without it every chunk of 1024 bytes would be equal, and a chunk repeated or
// swapped would go unnoticed.
QByteArray muster(int n) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return b;
}

// Lower-case hex, 64 characters, the form in which the tests put a checksum file beside a served
// file.
QByteArray sha256Hex(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

// A served path and the failure its transfer ends in.
struct PfadFall {
    const char* pfad;
    TransferFehler fehler;
};

// A file that cannot be opened gives the marker "<fehlt>" instead of an empty array, so a lost
// target differs from an empty one in a comparison. A symbolic link is followed, so the result is
// the content of the file it points to.
QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Short time-outs for every test here, restored after; the limits of every kind come back
// to the settings' after each test.
class TransferTest : public ::testing::Test {
protected:
    // The current time-outs are saved before they are overwritten; the other way round TearDown
    // would put back the short ones for the rest of the test binary.
    void SetUp() override {
        vorher_ = transferZeiten();
        transferZeitenSetzen({3000, 700});
    }
    // Runs after a failed ASSERT in the test body too, so a test may set limits with
    // transferGrenzenSetzen and leave them.
    void TearDown() override {
        transferZeitenSetzen(vorher_);
        transferGrenzenZuruecksetzen();
    }
    TransferZeiten vorher_;
};

TEST_F(TransferTest, GanzerKoerperUndFehlerfaelle) {
    TestServer s;
    s.datei("/a.txt", "Hallo");
    s.datei("/kurz", muster(4000));
    s.verhalten("/kurz", "kurz");
    s.datei("/fehler", "x");
    s.verhalten("/fehler", "500");
    s.datei("/stau", muster(100));
    s.verhalten("/stau", "stau");

    const GanzesErgebnis ok = ganzHolen(s.adresse("/a.txt"));
    EXPECT_TRUE(ok.ok());
    EXPECT_EQ(ok.status, 200);
    EXPECT_EQ(ok.inhalt, "Hallo");

    // "/fehlt" was never put on the server. A missing file and a 500 both end as Status, while a
    // body that breaks off is told apart from one that stalls.
    const PfadFall faelle[] = {{"/fehlt", TransferFehler::Status},
                               {"/fehler", TransferFehler::Status},
                               {"/kurz", TransferFehler::Kurz},
                               {"/stau", TransferFehler::Verbindung}};
    for (const PfadFall& f : faelle) {
        const GanzesErgebnis e = ganzHolen(s.adresse(QString::fromUtf8(f.pfad)));
        EXPECT_EQ(e.fehler, f.fehler) << f.pfad;
        // Content is given out only with success: what arrived of the short body before it broke
        // off must not reach the caller.
        EXPECT_TRUE(e.inhalt.isEmpty()) << f.pfad;
    }
}

TEST_F(TransferTest, NurHttpHttpsFtpUndEinGeschlossenerPortIstKeineVerbindung) {
    EXPECT_TRUE(adresseErlaubt("http://127.0.0.1:8/x"));
    // The scheme is compared without regard to case.
    EXPECT_TRUE(adresseErlaubt("HTTPS://example.org/x"));
    EXPECT_TRUE(adresseErlaubt("ftp://example.org/x"));
    EXPECT_TRUE(adresseErlaubt("ftps://example.org/x"));
    EXPECT_FALSE(adresseErlaubt("file:///etc/passwd"));
    EXPECT_FALSE(adresseErlaubt("gopher://example.org/"));
    // Three slashes leave the host empty, which is refused although the scheme itself is allowed.
    EXPECT_FALSE(adresseErlaubt("http:///ohne-host"));
    // A refused scheme has no error value of its own: the caller sees Verbindung, as for the
    // closed port in the next check.
    EXPECT_EQ(ganzHolen("file:///etc/passwd").fehler, TransferFehler::Verbindung);
    EXPECT_EQ(ganzHolen("http://127.0.0.1:1/x").fehler, TransferFehler::Verbindung);
}

TEST_F(TransferTest, NurHttpLehntFtpAb) {
    TestServer s;
    s.datei("/a.txt", "Hallo");
    // The empty braces stand for a TransferRueckmeldung without callbacks; they are needed here to
    // reach the parameter for the schemes.
    EXPECT_TRUE(ganzHolen(s.adresse("/a.txt"), {}, Schemata::NurHttp).ok());
    EXPECT_EQ(ganzHolen("ftp://127.0.0.1:1/x", {}, Schemata::NurHttp).fehler, TransferFehler::Verbindung);
    EXPECT_EQ(ganzHolen("ftps://127.0.0.1:1/x", {}, Schemata::NurHttp).fehler, TransferFehler::Verbindung);
}

TEST_F(TransferTest, NamenInAdressenWerdenProzentKodiert) {
    // The name is encoded byte by byte from its UTF-8 form, so "ü" becomes the two bytes %C3%BC.
    // The slash is encoded too, which keeps a name with a slash within one path segment, and a
    // blank becomes %20, not "+".
    EXPECT_EQ(adresseName("FC Süd/2?#&"), "FC%20S%C3%BCd%2F2%3F%23%26");
    // Letters, digits and the characters - _ . ~ may stand in an address as they are and must come
    // back unchanged.
    EXPECT_EQ(adresseName("Liga-1_a.b~"), "Liga-1_a.b~");
}

TEST_F(TransferTest, HttpsMitSelbstSigniertemZertifikatScheitert) {
    TestServer s(TestServer::Art::Https);
    s.datei("/a.txt", "Hallo");
    EXPECT_EQ(ganzHolen(s.adresse("/a.txt")).fehler, TransferFehler::Verbindung);
    EXPECT_TRUE(s.anfragen().empty());  // the request never reached the server
}

// Chunk sizes and the Range header, for bodies of several lengths.
TEST_F(TransferTest, BereichAbNullInChunksVon1024) {
    TestServer s;
    struct Fall {
        int groesse;
        std::vector<int> letzte;  // the sizes of the last chunks
        int chunks;
    };
    // 1000000 bytes are 976 chunks of 1024 (999424 bytes), one of 576 and a closing empty one, 978
    // in all. The closing empty chunk also follows a body that ends on a full chunk (2048), but
    // not one whose last chunk is a single byte (1025 and 1). Callers therefore cannot count on an
    // empty chunk as the end mark.
    const std::vector<Fall> faelle{
        {1000000, {1024, 576, 0}, 978},
        {1025, {1024, 1}, 2},
        {2048, {1024, 1024, 0}, 3},
        {3, {3, 0}, 2},
        {1, {1}, 1},
    };
    for (const Fall& f : faelle) {
        const QByteArray inhalt = muster(f.groesse);
        // The same path is written anew in each round; datei() truncates, so nothing of the longer
        // body before it remains.
        s.datei("/d", inhalt);
        std::vector<int> groessen;
        QByteArray empfangen;
        std::int64_t laenge = 0;
        const BereichErgebnis e = bereichHolen(s.adresse("/d"), [&](const Chunk& c) {
            groessen.push_back(c.groesse);
            empfangen.append(c.daten, c.groesse);
            laenge = c.laenge;
            // The running total already includes the chunk being handed over, which is why the
            // bytes are appended before the comparison.
            EXPECT_EQ(c.empfangen, empfangen.size());
            return true;
        });
        ASSERT_TRUE(e.ok()) << f.groesse;
        // The request carries a Range header even for the whole file, so success is 206 here and
        // not the 200 that ganzHolen gets.
        EXPECT_EQ(e.status, 206);
        EXPECT_EQ(laenge, f.groesse);
        EXPECT_EQ(static_cast<int>(groessen.size()), f.chunks) << f.groesse;
        // Counted back from the end, so a case may not list more last sizes than it has chunks.
        // For 1000000 bytes these are the last three of 978: 1024, 576, 0.
        const std::vector<int> ende(groessen.end() - static_cast<long>(f.letzte.size()), groessen.end());
        EXPECT_EQ(ende, f.letzte) << f.groesse;
        EXPECT_EQ(empfangen, inhalt);
    }
    for (const test::Anfrage& a : s.anfragen()) EXPECT_EQ(a.range, "bytes=0-");
}

TEST_F(TransferTest, BereichOhneLaengeUndFehlerantworten) {
    TestServer s;
    s.datei("/ohne", muster(3000));
    s.verhalten("/ohne", "ohnelaenge");
    s.datei("/fehler", "x");
    s.verhalten("/fehler", "500");
    s.datei("/leer", "x");
    s.verhalten("/leer", "leer");
    std::vector<std::int64_t> laengen;
    const BereichErgebnis ohne = bereichHolen(s.adresse("/ohne"), [&](const Chunk& c) {
        laengen.push_back(c.laenge);
        return true;
    });
    EXPECT_TRUE(ohne.ok());
    EXPECT_EQ(ohne.empfangen, 3000);
    // 3000 bytes arrive as 1024, 1024, 952 and a closing 0, so there are four calls. Without a
    // Content-Length each of them reports the length as -1, the closing one included.
    EXPECT_EQ(laengen, (std::vector<std::int64_t>{-1, -1, -1, -1}));

    int chunks = 0;
    // One counter serves the three requests below, so a single chunk from one of them is enough to
    // fail the check at the end.
    auto zaehlen = [&](const Chunk&) {
        ++chunks;
        return true;
    };
    EXPECT_EQ(bereichHolen(s.adresse("/fehler"), zaehlen).fehler, TransferFehler::Status);
    EXPECT_EQ(bereichHolen(s.adresse("/nicht-da"), zaehlen).fehler, TransferFehler::Status);
    // An answer of the kind "leer" counts as a Status failure, not as the success of an empty
    // file.
    EXPECT_EQ(bereichHolen(s.adresse("/leer"), zaehlen).fehler, TransferFehler::Status);
    EXPECT_EQ(chunks, 0);  // an error page is never handed over
}

// The limits come from pitchwerk.ini [server] of the working folder, with defaults; the
// tests' own limits go before them.
TEST(TransferGrenzenTest, AusDenEinstellungenMitVorgaben) {
    QTemporaryDir ordner;
    // The working folder belongs to the whole process. It is put back at the end of the test,
    // before the temporary folder is removed, so that later tests do not run in a folder that is
    // gone.
    const QString vorher = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(ordner.path()));
    struct Fall {
        TransferArt art;
        std::int64_t bytes;
        int ms;
        const char* text;
        const char* frist;
    };
    // Sizes are powers of two: 4 << 20 is 4194304 bytes and is shown as "4 MB". The folder is
    // still empty here, so these are the values that hold without a settings file.
    const Fall vorgaben[] = {{TransferArt::Daten, 4 << 20, 60000, "4 MB", "1 Minute"},
                             {TransferArt::Paket, 40 << 20, 60000, "40 MB", "1 Minute"},
                             {TransferArt::Programm, 200 << 20, 600000, "200 MB", "10 Minuten"},
                             {TransferArt::Pruefsumme, 1024, 60000, "1 KB", "1 Minute"}};
    const auto pruefen = [](const auto& faelle) {
        for (const Fall& f : faelle) {
            EXPECT_EQ(transferGrenzen(f.art).hoechstBytes, f.bytes) << f.text;
            EXPECT_EQ(transferGrenzen(f.art).gesamtMs, f.ms) << f.text;
            EXPECT_EQ(transferGrenzeText(f.art), QString::fromUtf8(f.text));
            EXPECT_EQ(transferFristText(f.art), QString::fromUtf8(f.frist));
        }
    };
    pruefen(vorgaben);
    {
        // The inner block closes the file, which flushes it to disk before the limits are read
        // again. Since the defaults were asked for just before, the second check also shows that
        // they are not kept from the first reading.
        QFile ini(ordner.filePath("pitchwerk.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write("[server]\nfrist=45\nfrist_programm=1200\ngrenze_daten_kb=1536\ngrenze_paket_kb=0\n"
                  "grenze_programm_kb=abc\ngrenze_pruefsumme_kb=2\n");
    }
    // frist=45 applies to the three kinds other than Programm, which takes its own 1200 seconds,
    // 1200000 ms. 1536 KB make 1572864 bytes, "1,5 MB". The 0 for Paket and the "abc" for Programm
    // are no usable limits, so 40 MB and 200 MB stay in force.
    const Fall gesetzt[] = {{TransferArt::Daten, 1536 << 10, 45000, "1,5 MB", "45 Sekunden"},
                            {TransferArt::Paket, 40 << 20, 45000, "40 MB", "45 Sekunden"},
                            {TransferArt::Programm, 200 << 20, 1200000, "200 MB", "20 Minuten"},
                            {TransferArt::Pruefsumme, 2048, 45000, "2 KB", "45 Sekunden"}};
    pruefen(gesetzt);
    // Set for one kind only: Daten keeps its value from the settings. After the reset Paket is
    // back at the 45000 ms of the file, not at the built-in 60000.
    transferGrenzenSetzen(TransferArt::Paket, {100, 2000});
    EXPECT_EQ(transferGrenzen(TransferArt::Paket).hoechstBytes, 100);
    EXPECT_EQ(transferGrenzen(TransferArt::Paket).gesamtMs, 2000);
    EXPECT_EQ(transferGrenzen(TransferArt::Daten).hoechstBytes, 1536 << 10);
    // This test does not use the TransferTest fixture, so it has to reset the limits itself.
    transferGrenzenZuruecksetzen();
    EXPECT_EQ(transferGrenzen(TransferArt::Paket).gesamtMs, 45000);
    QDir::setCurrent(vorher);

    // The text uses a decimal comma, drops a fraction that rounds away (10 MB and one byte is "10
    // MB") and has a singular for one byte. The 3 must be 64 bits wide before the shift, as 3 <<
    // 30 does not fit an int.
    const std::pair<std::int64_t, const char*> groessen[] = {
        {0, "0 Bytes"}, {1, "1 Byte"}, {1023, "1023 Bytes"}, {1024, "1 KB"}, {1536, "1,5 KB"},
        {(10 << 20) + 1, "10 MB"}, {std::int64_t{3} << 30, "3 GB"}};
    for (const auto& [bytes, text] : groessen) EXPECT_EQ(groesseText(bytes), QString::fromUtf8(text)) << bytes;
}

// A body over its kind's limit fails as ZuGross; a Content-Length over it is refused before
// a body byte is taken; a body of exactly the limit is taken.
TEST_F(TransferTest, GroessengrenzeJeArt) {
    TestServer s;
    s.datei("/genau", muster(5000));
    s.datei("/drueber", muster(5001));
    // Without a Content-Length the excess shows only while counting: the 5001st byte has to end
    // the transfer.
    s.datei("/ohnelaenge", muster(5001), "ohnelaenge");
    s.datei("/endlos", "x", "endlos");
    s.datei("/riesig", "x", "riesig");
    transferGrenzenSetzen(TransferArt::Paket, {5000, 20000});
    // Daten gets a far higher limit than Paket, so that the same body can fail as one kind and
    // pass as the other.
    transferGrenzenSetzen(TransferArt::Daten, {100000, 20000});

    const PfadFall faelle[] = {{"/genau", TransferFehler::Keiner},
                               {"/drueber", TransferFehler::ZuGross},
                               {"/ohnelaenge", TransferFehler::ZuGross},
                               {"/endlos", TransferFehler::ZuGross},
                               {"/riesig", TransferFehler::ZuGross}};
    for (const PfadFall& f : faelle) {
        const QString adresse = s.adresse(QString::fromUtf8(f.pfad));
        const GanzesErgebnis g = ganzHolen(adresse, {}, Schemata::Alle, TransferArt::Paket);
        EXPECT_EQ(g.fehler, f.fehler) << f.pfad;
        EXPECT_EQ(g.inhalt.size(), f.fehler == TransferFehler::Keiner ? 5000 : 0) << f.pfad;

        std::int64_t uebergeben = 0;
        const BereichErgebnis b = bereichHolen(
            adresse,
            [&](const Chunk& c) {
                uebergeben += c.groesse;
                return true;
            },
            {}, TransferArt::Paket);
        EXPECT_EQ(b.fehler, f.fehler) << f.pfad;
        // Chunks are handed over while the body is still arriving, so a receiver may already hold
        // data when ZuGross comes back. What is bounded is the amount: no more than the limit.
        EXPECT_LE(uebergeben, 5000) << f.pfad;
    }
    // A Content-Length announcing more is refused before its body: nothing handed over.
    int chunks = 0;
    // No kind is given, so the limit of Daten applies, 100000 bytes; the announced length exceeds
    // that one too.
    const BereichErgebnis riesig = bereichHolen(s.adresse("/riesig"), [&](const Chunk&) {
        ++chunks;
        return true;
    });
    EXPECT_EQ(riesig.fehler, TransferFehler::ZuGross);
    EXPECT_EQ(chunks, 0);
    EXPECT_EQ(riesig.empfangen, 0);
    // The same body within the larger limit of data files.
    EXPECT_TRUE(ganzHolen(s.adresse("/drueber")).ok());
}

// A body that trickles in one byte every 0.5 s never stalls, yet the transfer ends at its
// overall deadline, and a cancel ends it within a second; the caller gets its turn often.
TEST_F(TransferTest, TropfenderKoerperFristUndAbbruch) {
    TestServer s;
    s.datei("/tropf", muster(1000), "tropf");

    // At one byte every 0.5 s the 1000 bytes would take over eight minutes, so the transfer can
    // end in time only through this deadline. The checks below allow it one second more.
    transferGrenzenSetzen(TransferArt::Daten, {100000, 1800});
    QElapsedTimer uhr;
    uhr.start();
    const GanzesErgebnis frist = ganzHolen(s.adresse("/tropf"));
    EXPECT_EQ(frist.fehler, TransferFehler::Frist);
    EXPECT_GE(uhr.elapsed(), 1800);
    EXPECT_LT(uhr.elapsed(), 2800);
    EXPECT_TRUE(frist.inhalt.isEmpty());

    // The deadline moves far beyond the run, so that in both rounds the cancel is what ends the
    // transfer.
    transferGrenzenSetzen(TransferArt::Daten, {100000, 60000});
    for (bool bereich : {false, true}) {
        SCOPED_TRACE(bereich ? "bereichHolen" : "ganzHolen");
        QElapsedTimer lauf;
        lauf.start();
        qint64 abbruchAb = -1;
        qint64 letzteRunde = 0;
        qint64 groessteLuecke = 0;
        TransferRueckmeldung rueck;
        // Measures the longest pause between two turns of the caller. letzteRunde starts at 0, so
        // the wait before the first turn counts as well.
        rueck.warten = [&] {
            groessteLuecke = std::max(groessteLuecke, lauf.elapsed() - letzteRunde);
            letzteRunde = lauf.elapsed();
        };
        // Says no for the first 1.5 s, then yes on every further call. Only the first yes is
        // noted, because the time to react is measured from there; -1 means that none was given
        // yet.
        rueck.abbrechen = [&] {
            if (lauf.elapsed() < 1500) return false;
            if (abbruchAb < 0) abbruchAb = lauf.elapsed();
            return true;
        };
        const TransferFehler fehler =
            bereich ? bereichHolen(s.adresse("/tropf"), [](const Chunk&) { return true; }, rueck).fehler
                    : ganzHolen(s.adresse("/tropf"), rueck).fehler;
        EXPECT_EQ(fehler, TransferFehler::Abgebrochen);
        ASSERT_GE(abbruchAb, 0);
        EXPECT_LT(lauf.elapsed() - abbruchAb, 1000);
        EXPECT_LE(groessteLuecke, 150);
        std::printf("[ Abbruch ] beendet %lld ms nach dem Abbruch, größte Lücke zwischen zwei Runden %lld ms\n",
                    static_cast<long long>(lauf.elapsed() - abbruchAb), static_cast<long long>(groessteLuecke));
    }
}

TEST(FortschrittTest, HundertMalEmpfangenDurchLaengeHalbZurGeradenZahl) {
    struct Fall {
        std::int64_t empfangen, laenge;
        int prozent;
    };
    // Halves go to the even number: 1024 of 204800 is 0.5 and gives 0, 5120 is 2.5 and gives 2,
    // 7168 is 3.5 and gives 4. More than the announced length stays at 100, and a length of 0 or
    // -1 gives 0 instead of a division. The last case needs arithmetic wider than 32 bits.
    for (const Fall& f : {Fall{1024, 204800, 0}, Fall{5120, 204800, 2}, Fall{7168, 204800, 4},
                          Fall{1024, 1000000, 0}, Fall{1000000, 1000000, 100}, Fall{5000, 100, 100},
                          Fall{5000, -1, 0}, Fall{5000, 0, 0}, Fall{std::int64_t{3} << 40, std::int64_t{4} << 40, 75}}) {
        EXPECT_EQ(fortschrittProzent(f.empfangen, f.laenge), f.prozent) << f.empfangen << " / " << f.laenge;
    }
}

class GepruefterDownloadTest : public TransferTest {
protected:
    // The base SetUp has to be called by hand, since this one replaces it; the inherited TearDown
    // puts back the time-outs saved there.
    void SetUp() override {
        TransferTest::SetUp();
        ASSERT_TRUE(ordner_.isValid());
        ziel_ = ordner_.filePath("_update");
    }
    // Hidden files are listed too, so that a partial file whose name begins with a dot is noticed
    // when it stays behind.
    QStringList dateien() const { return QDir(ordner_.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir ordner_;
    QString ziel_;
};

TEST_F(GepruefterDownloadTest, GeprueftUndUmbenanntUeberEinenLaengerenRest) {
    TestServer s;
    const QByteArray inhalt = muster(5000);
    s.datei("/p", inhalt);
    // The checksum may be in upper case and may be followed by blanks, the file name and a line
    // end; only the hex digits count.
    s.datei("/p.sha256", sha256Hex(inhalt).toUpper() + "  p\n");
    {
        QFile rest(ziel_);
        ASSERT_TRUE(rest.open(QIODevice::WriteOnly));
        // The old target is 4000 bytes longer than the new content, so writing over it without
        // truncating would leave a tail and fail the comparison.
        rest.write(muster(9000));
    }
    std::vector<int> prozente;
    const DownloadErgebnis e = gepruefterDownload(s.adresse("/p"), ziel_, [&](int p) { prozente.push_back(p); });
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e.bytes, 5000);
    EXPECT_EQ(lesen(ziel_), inhalt);
    EXPECT_EQ(dateien(), QStringList{"_update"});
    // One call per chunk: 1024 of 5000 is 20.48 and gives 20, then 40.96, 61.44 and 81.92 give 41,
    // 61 and 82. The last 904 bytes reach 100, and the closing empty chunk reports 100 once more.
    EXPECT_EQ(prozente, (std::vector<int>{20, 41, 61, 82, 100, 100}));
}

TEST_F(GepruefterDownloadTest, FehlschlaegeLassenAllesWieEsWar) {
    TestServer s;
    const QByteArray inhalt = muster(3000);
    s.datei("/p", inhalt);
    s.datei("/p.sha256", sha256Hex(inhalt));
    s.datei("/falsch", inhalt);
    s.datei("/falsch.sha256", sha256Hex("anders"));
    s.datei("/ohnesumme", inhalt);
    s.datei("/kaputtesumme", inhalt);
    s.datei("/kaputtesumme.sha256", "xyz");
    s.datei("/kurz", inhalt);
    s.datei("/kurz.sha256", sha256Hex(inhalt));
    // The behaviour belongs to this one path: the checksum file beside it is served whole, so the
    // failure comes from the body.
    s.verhalten("/kurz", "kurz");
    {
        QFile rest(ziel_);
        ASSERT_TRUE(rest.open(QIODevice::WriteOnly));
        rest.write("alt");
    }
    // A missing checksum file ends the download like any missing file, as Status. One that arrives
    // but holds no checksum is reported as Verbindung, and Pruefsumme is kept for a readable sum
    // that does not match.
    const PfadFall faelle[] = {{"/falsch", TransferFehler::Pruefsumme},
                               {"/ohnesumme", TransferFehler::Status},
                               {"/kaputtesumme", TransferFehler::Verbindung},
                               {"/kurz", TransferFehler::Kurz},
                               {"/fehlt", TransferFehler::Status}};
    for (const PfadFall& f : faelle) {
        EXPECT_EQ(gepruefterDownload(s.adresse(QString::fromUtf8(f.pfad)), ziel_, {}).fehler, f.fehler) << f.pfad;
        // The target is written once before the loop, so each case also shows that the failures
        // before it left the old content alone.
        EXPECT_EQ(lesen(ziel_), "alt") << f.pfad;
        EXPECT_EQ(dateien(), QStringList{"_update"}) << f.pfad;
    }

    // Cancelled after the first chunk: no partial file.
    s.datei("/gross", muster(2000000));
    s.datei("/gross.sha256", sha256Hex(muster(2000000)));
    int chunks = 0;
    TransferRueckmeldung rueck;
    // The progress callback raises chunks, so the cancel is answered with yes from the first
    // reported progress on, with most of the 2000000 bytes still to come.
    rueck.abbrechen = [&] { return chunks > 0; };
    EXPECT_EQ(gepruefterDownload(s.adresse("/gross"), ziel_, [&](int) { ++chunks; }, rueck).fehler,
              TransferFehler::Abgebrochen);
    EXPECT_EQ(lesen(ziel_), "alt");
    EXPECT_EQ(dateien(), QStringList{"_update"});
}

// An endless checksum is refused at its kind's limit, an endless or hugely announced body at
// the program's limit; no byte of a refused body stays, and a huge Content-Length gets none
// written at all.
TEST_F(GepruefterDownloadTest, GrenzenDerPruefsummeUndDesProgramms) {
    TestServer s;
    const QByteArray inhalt = muster(3000);
    s.datei("/endlossumme", inhalt);
    s.datei("/endlossumme.sha256", "x", "endlos");
    for (const char* p : {"/endlos", "/riesig"}) {
        // p + 1 skips the slash, so the path "/endlos" is also the source of its behaviour word
        // "endlos".
        s.datei(p, "x", QString::fromLatin1(p + 1));
        s.datei(QString::fromLatin1(p) + ".sha256", sha256Hex("x"));
    }
    transferGrenzenSetzen(TransferArt::Programm, {256 * 1024, 60000});
    {
        QFile rest(ziel_);
        ASSERT_TRUE(rest.open(QIODevice::WriteOnly));
        rest.write("alt");
    }
    struct Fall {
        const char* pfad;
        TransferArt art;
        std::int64_t hoechstensGeschrieben;
    };
    // The kind tells which of the two transfers was refused. For the endless checksum nothing of
    // the program may be written, since its body must not be stored before a sum is there. The
    // endless body may fill its 256 KB, but not more.
    const Fall faelle[] = {{"/endlossumme", TransferArt::Pruefsumme, 0},
                           {"/endlos", TransferArt::Programm, 256 * 1024},
                           {"/riesig", TransferArt::Programm, 0}};
    for (const Fall& f : faelle) {
        // The largest fresh file beside the target while the transfer runs.
        qint64 geschrieben = 0;
        TransferRueckmeldung rueck;
        // The fresh file is gone once the download returns, so its size has to be watched during
        // the transfer. Its name is not fixed, hence each file other than the target is looked at
        // and the largest size kept.
        rueck.warten = [&] {
            for (const QString& n : dateien())
                if (n != "_update") geschrieben = std::max(geschrieben, QFileInfo(ordner_.filePath(n)).size());
        };
        const DownloadErgebnis e = gepruefterDownload(s.adresse(QString::fromUtf8(f.pfad)), ziel_, {}, rueck);
        EXPECT_EQ(e.fehler, TransferFehler::ZuGross) << f.pfad;
        EXPECT_EQ(e.art, f.art) << f.pfad;
        EXPECT_LE(geschrieben, f.hoechstensGeschrieben) << f.pfad;
        EXPECT_LE(e.bytes, f.hoechstensGeschrieben) << f.pfad;
        EXPECT_EQ(lesen(ziel_), "alt") << f.pfad;
        EXPECT_EQ(dateien(), QStringList{"_update"}) << f.pfad;
    }
}

// Links planted at the download's fixed names are never followed: the fresh file has a new
// name of its own, and the rename replaces a link at the target instead of writing through it.
TEST_F(GepruefterDownloadTest, GepflanzteLinksWerdenNichtVerfolgt) {
    TestServer s;
    const QByteArray inhalt = muster(3000);
    s.datei("/p", inhalt);
    s.datei("/p.sha256", sha256Hex(inhalt));
    // The two files that the links point to lie in a folder of their own, so that they do not mix
    // with what the download leaves beside its target.
    QTemporaryDir draussen;
    const QString opfer = draussen.filePath("opfer");
    const QString opferZiel = draussen.filePath("opfer_ziel");
    for (const QString& p : {opfer, opferZiel}) {
        QFile f(p);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("unberuehrt");
    }
    ASSERT_TRUE(QFile::link(opfer, ordner_.filePath("._update.teil")));
    // QFile::link fails if the name is already taken, so the place is cleared first.
    QFile::remove(ziel_);
    ASSERT_TRUE(QFile::link(opferZiel, ziel_));
    ASSERT_TRUE(gepruefterDownload(s.adresse("/p"), ziel_, {}).ok());
    EXPECT_EQ(lesen(opfer), "unberuehrt");
    EXPECT_EQ(lesen(opferZiel), "unberuehrt");
    // Needed beside the content check below, because lesen() follows a link and could not tell a
    // replaced link from one that was written through.
    EXPECT_FALSE(QFileInfo(ziel_).isSymLink());
    EXPECT_EQ(lesen(ziel_), inhalt);
    EXPECT_TRUE(QFileInfo(ordner_.filePath("._update.teil")).isSymLink());  // left alone
}

}  // namespace
}  // namespace pwk
