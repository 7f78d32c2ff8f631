// The transfer layer against a real HTTP(S) server on 127.0.0.1.
#include <gtest/gtest.h>

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "platform/tests/qt_app.h"
#include "platform/tests/test_server.h"
#include "platform/transfer.h"

namespace pwk {
namespace {

using test::TestServer;

QByteArray muster(int n) {
    QByteArray b(n, '\0');
    for (int i = 0; i < n; ++i) b[i] = static_cast<char>((i * 7 + i / 251) & 0xff);
    return b;
}

QByteArray sha256Hex(const QByteArray& b) { return QCryptographicHash::hash(b, QCryptographicHash::Sha256).toHex(); }

QByteArray lesen(const QString& pfad) {
    QFile f(pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
}

// Short time-outs for every test here, restored after.
class TransferTest : public ::testing::Test {
protected:
    void SetUp() override {
        vorher_ = transferZeiten();
        transferZeitenSetzen({3000, 700});
    }
    void TearDown() override { transferZeitenSetzen(vorher_); }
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

    struct Fall {
        const char* pfad;
        TransferFehler fehler;
    };
    for (const Fall& f : {Fall{"/fehlt", TransferFehler::Status}, Fall{"/fehler", TransferFehler::Status},
                          Fall{"/kurz", TransferFehler::Kurz}, Fall{"/stau", TransferFehler::Verbindung}}) {
        const GanzesErgebnis e = ganzHolen(s.adresse(QString::fromLatin1(f.pfad)));
        EXPECT_EQ(e.fehler, f.fehler) << f.pfad;
        EXPECT_TRUE(e.inhalt.isEmpty()) << f.pfad;
    }
}

TEST_F(TransferTest, NurHttpHttpsFtpUndEinGeschlossenerPortIstKeineVerbindung) {
    EXPECT_TRUE(adresseErlaubt("http://127.0.0.1:8/x"));
    EXPECT_TRUE(adresseErlaubt("HTTPS://example.org/x"));
    EXPECT_TRUE(adresseErlaubt("ftp://example.org/x"));
    EXPECT_TRUE(adresseErlaubt("ftps://example.org/x"));
    EXPECT_FALSE(adresseErlaubt("file:///etc/passwd"));
    EXPECT_FALSE(adresseErlaubt("gopher://example.org/"));
    EXPECT_FALSE(adresseErlaubt("http:///ohne-host"));
    EXPECT_EQ(ganzHolen("file:///etc/passwd").fehler, TransferFehler::Verbindung);
    EXPECT_EQ(ganzHolen("http://127.0.0.1:1/x").fehler, TransferFehler::Verbindung);
}

TEST_F(TransferTest, NurHttpLehntFtpAb) {
    TestServer s;
    s.datei("/a.txt", "Hallo");
    EXPECT_TRUE(ganzHolen(s.adresse("/a.txt"), {}, Schemata::NurHttp).ok());
    EXPECT_EQ(ganzHolen("ftp://127.0.0.1:1/x", {}, Schemata::NurHttp).fehler, TransferFehler::Verbindung);
    EXPECT_EQ(ganzHolen("ftps://127.0.0.1:1/x", {}, Schemata::NurHttp).fehler, TransferFehler::Verbindung);
}

TEST_F(TransferTest, NamenInAdressenWerdenProzentKodiert) {
    EXPECT_EQ(adresseName("FC Süd/2?#&"), "FC%20S%C3%BCd%2F2%3F%23%26");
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
    const std::vector<Fall> faelle{
        {1000000, {1024, 576, 0}, 978},
        {1025, {1024, 1}, 2},
        {2048, {1024, 1024, 0}, 3},
        {3, {3, 0}, 2},
        {1, {1}, 1},
    };
    for (const Fall& f : faelle) {
        const QByteArray inhalt = muster(f.groesse);
        s.datei("/d", inhalt);
        std::vector<int> groessen;
        QByteArray empfangen;
        std::int64_t laenge = 0;
        const BereichErgebnis e = bereichHolen(s.adresse("/d"), [&](const Chunk& c) {
            groessen.push_back(c.groesse);
            empfangen.append(c.daten, c.groesse);
            laenge = c.laenge;
            EXPECT_EQ(c.empfangen, empfangen.size());
            return true;
        });
        ASSERT_TRUE(e.ok()) << f.groesse;
        EXPECT_EQ(e.status, 206);
        EXPECT_EQ(laenge, f.groesse);
        EXPECT_EQ(static_cast<int>(groessen.size()), f.chunks) << f.groesse;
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
    EXPECT_EQ(laengen, (std::vector<std::int64_t>{-1, -1, -1, -1}));

    int chunks = 0;
    auto zaehlen = [&](const Chunk&) {
        ++chunks;
        return true;
    };
    EXPECT_EQ(bereichHolen(s.adresse("/fehler"), zaehlen).fehler, TransferFehler::Status);
    EXPECT_EQ(bereichHolen(s.adresse("/nicht-da"), zaehlen).fehler, TransferFehler::Status);
    EXPECT_EQ(bereichHolen(s.adresse("/leer"), zaehlen).fehler, TransferFehler::Status);
    EXPECT_EQ(chunks, 0);  // an error page is never handed over
}

TEST(FortschrittTest, HundertMalEmpfangenDurchLaengeHalbZurGeradenZahl) {
    struct Fall {
        std::int64_t empfangen, laenge;
        int prozent;
    };
    for (const Fall& f : {Fall{1024, 204800, 0}, Fall{5120, 204800, 2}, Fall{7168, 204800, 4},
                          Fall{1024, 1000000, 0}, Fall{1000000, 1000000, 100}, Fall{5000, 100, 100},
                          Fall{5000, -1, 0}, Fall{5000, 0, 0}, Fall{std::int64_t{3} << 40, std::int64_t{4} << 40, 75}}) {
        EXPECT_EQ(fortschrittProzent(f.empfangen, f.laenge), f.prozent) << f.empfangen << " / " << f.laenge;
    }
}

class GepruefterDownloadTest : public TransferTest {
protected:
    void SetUp() override {
        TransferTest::SetUp();
        ASSERT_TRUE(ordner_.isValid());
        ziel_ = ordner_.filePath("_update");
    }
    QStringList dateien() const { return QDir(ordner_.path()).entryList(QDir::Files | QDir::Hidden); }
    QTemporaryDir ordner_;
    QString ziel_;
};

TEST_F(GepruefterDownloadTest, GeprueftUndUmbenanntUeberEinenLaengerenRest) {
    TestServer s;
    const QByteArray inhalt = muster(5000);
    s.datei("/p", inhalt);
    s.datei("/p.sha256", sha256Hex(inhalt).toUpper() + "  p\n");
    {
        QFile rest(ziel_);
        ASSERT_TRUE(rest.open(QIODevice::WriteOnly));
        rest.write(muster(9000));
    }
    std::vector<int> prozente;
    const DownloadErgebnis e = gepruefterDownload(s.adresse("/p"), ziel_, [&](int p) { prozente.push_back(p); });
    ASSERT_TRUE(e.ok());
    EXPECT_EQ(e.bytes, 5000);
    EXPECT_EQ(lesen(ziel_), inhalt);
    EXPECT_EQ(dateien(), QStringList{"_update"});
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
    s.verhalten("/kurz", "kurz");
    {
        QFile rest(ziel_);
        ASSERT_TRUE(rest.open(QIODevice::WriteOnly));
        rest.write("alt");
    }
    struct Fall {
        const char* pfad;
        TransferFehler fehler;
    };
    for (const Fall& f : {Fall{"/falsch", TransferFehler::Pruefsumme}, Fall{"/ohnesumme", TransferFehler::Status},
                          Fall{"/kaputtesumme", TransferFehler::Verbindung}, Fall{"/kurz", TransferFehler::Kurz},
                          Fall{"/fehlt", TransferFehler::Status}}) {
        EXPECT_EQ(gepruefterDownload(s.adresse(QString::fromLatin1(f.pfad)), ziel_, {}).fehler, f.fehler) << f.pfad;
        EXPECT_EQ(lesen(ziel_), "alt") << f.pfad;
        EXPECT_EQ(dateien(), QStringList{"_update"}) << f.pfad;
    }

    // Cancelled after the first chunk: no partial file.
    s.datei("/gross", muster(2000000));
    s.datei("/gross.sha256", sha256Hex(muster(2000000)));
    int chunks = 0;
    TransferRueckmeldung rueck;
    rueck.abbrechen = [&] { return chunks > 0; };
    EXPECT_EQ(gepruefterDownload(s.adresse("/gross"), ziel_, [&](int) { ++chunks; }, rueck).fehler,
              TransferFehler::Abgebrochen);
    EXPECT_EQ(lesen(ziel_), "alt");
    EXPECT_EQ(dateien(), QStringList{"_update"});
}

}  // namespace
}  // namespace pwk
