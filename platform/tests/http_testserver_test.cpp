// The loopback test server itself, spoken to over a plain socket so that paths reach it
// exactly as written (libcurl would tidy "../" away).
#include <gtest/gtest.h>

#include <QFile>
#include <QSslSocket>
#include <QTcpSocket>
#include <QTemporaryDir>
#include <map>
#include <memory>

#include "platform/tests/server/http_testserver.h"
#include "platform/tests/test_server.h"

namespace pwk::test {
namespace {

// A parsed reply. The status stays 0 when no complete header block arrived, so a failed connection
// or a timeout shows up as a wrong status in the checks.
struct Antwort {
    int status = 0;
    std::map<QByteArray, QByteArray> kopf;  // names in lower case
    QByteArray body;
};

// Splits the first answer off `roh`: status line, headers, and the body by Content-Length
// (or the rest when there is none).
Antwort zerlegen(QByteArray& roh) {
    Antwort a;
    const qsizetype ende = roh.indexOf("\r\n\r\n");
    // Without the blank line that ends the headers, `roh` stays untouched and the empty answer
    // goes back.
    if (ende < 0) return a;
    QList<QByteArray> zeilen = roh.left(ende).split('\n');
    // "HTTP/1.1 404 Not Found" gives 404, its second word. A line without a second word gives 0.
    a.status = zeilen.takeFirst().split(' ').value(1).toInt();
    for (const QByteArray& z : zeilen) {
        const qsizetype d = z.indexOf(':');
        // The split at '\n' leaves a '\r' at the end of each line, which trimmed() removes. Only
        // the first colon separates, so a value may hold colons itself.
        a.kopf[z.left(d).trimmed().toLower()] = z.mid(d + 1).trimmed();
    }
    roh.remove(0, ende + 4);
    const auto laenge = a.kopf.find("content-length");
    const qsizetype n = laenge == a.kopf.end() ? roh.size() : laenge->second.toLongLong();
    // Takes what is there when fewer than n bytes have arrived; the stall test relies on this to
    // see 10 bytes of a promised 100.
    a.body = roh.left(n);
    // Leaves `roh` at the start of the next answer, so repeated calls walk through several answers
    // in order.
    roh.remove(0, n);
    return a;
}

// Sends the bytes as they stand and reads until the server closes the connection.
QByteArray senden(QTcpSocket& s, const QByteArray& anfrage) {
    s.write(anfrage);
    QByteArray roh;
    while (s.state() == QAbstractSocket::ConnectedState && s.waitForReadyRead(5000)) roh += s.readAll();
    // Picks up bytes that came in together with the close, after which the loop no longer runs.
    return roh + s.readAll();
}

// Asks the server to close the connection, because senden() reads until it does; on a connection
// kept open it would sit out its 5 second wait. An empty range sends no Range header at all.
QByteArray get(const QByteArray& ziel, const QByteArray& range = {}) {
    QByteArray a = "GET " + ziel + " HTTP/1.1\r\nHost: 127.0.0.1\r\nConnection: close\r\n";
    if (!range.isEmpty()) a += "Range: " + range + "\r\n";
    return a + "\r\n";
}

// Uses a fresh connection for each request. If the connection fails, the answer has status 0.
Antwort holen(int port, const QByteArray& ziel, const QByteArray& range = {}) {
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(port));
    if (!s.waitForConnected(5000)) return {};
    QByteArray roh = senden(s, get(ziel, range));
    return zerlegen(roh);
}

class HttpTestServerTest : public ::testing::Test {
protected:
    void SetUp() override {
        server_.datei("/a.txt", "Hallo");
        server_.datei("/a b.txt", "Leer");
        server_.datei("/pwk_uebungen/uebung_a", "klein");
        // Two names that differ only in case, with different contents, so the body tells which
        // file was served. This needs a file system that distinguishes case.
        server_.datei("/x/Name", "gross");
        server_.datei("/x/name", "klein");
    }
    TestServer server_;
};

TEST_F(HttpTestServerTest, PfadeUnterDerWurzelOhneRuecksichtAufGrossschreibung) {
    // A file beside the root and a link inside it leading there: neither may be served.
    const QString neben = server_.wurzelPfad("/../geheim");
    {
        QFile f(neben);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("geheim");
    }
    // The link's own path lies inside the root and only its target lies outside, so checking the
    // request path alone would not catch it.
    ASSERT_TRUE(QFile::link(neben, server_.wurzelPfad("/verweis")));
    struct Fall {
        const char* ziel;
        int status;
        const char* body;
    };
    // "%2e%2e" decodes to ".." and "%2F" to a slash, so "/x/..%2F..%2Fgeheim" climbs from x to
    // beside the root. "/x/../a.txt" also climbs but stays inside and is served. For "/x/NAME" the
    // first in order is "Name", since 'N' sorts before 'n'. Folders answer 404 as well.
    for (const Fall& f : {Fall{"/a.txt", 200, "Hallo"}, Fall{"/A.TXT", 200, "Hallo"},
                          Fall{"/pwk_uebungen/Uebung_A", 200, "klein"}, Fall{"/PWK_Uebungen/UEBUNG_A", 200, "klein"},
                          Fall{"/x/name", 200, "klein"}, Fall{"/x/Name", 200, "gross"},
                          Fall{"/x/NAME", 200, "gross"},  // no exact match: the first in name order
                          Fall{"/a%20b.txt", 200, "Leer"}, Fall{"/a.txt?v=1", 200, "Hallo"},
                          Fall{"/x/../a.txt", 200, "Hallo"}, Fall{"/fehlt", 404, nullptr}, Fall{"/", 404, nullptr},
                          Fall{"/x", 404, nullptr}, Fall{"/../geheim", 404, nullptr},
                          Fall{"/%2e%2e/geheim", 404, nullptr}, Fall{"/x/..%2F..%2Fgeheim", 404, nullptr},
                          Fall{"/verweis", 404, nullptr}}) {
        const Antwort a = holen(server_.port(), f.ziel);
        EXPECT_EQ(a.status, f.status) << f.ziel;
        if (f.body) {
            EXPECT_EQ(a.body, f.body) << f.ziel;
        }
    }
}

TEST_F(HttpTestServerTest, BereichAbEinemByteUndDasProtokoll) {
    struct Fall {
        const char* range;
        int status;
        const char* inhaltsbereich;  // Content-Range, "" when absent
        const char* body;
    };
    // "Hallo" has 5 bytes, at offsets 0 to 4. "bytes=2-" therefore yields 2-4/5 and "llo", offset
    // 4 is the last that can be served, and offset 5 gives 416 with just the total size.
    const std::vector<Fall> faelle{
        {"", 200, "", "Hallo"},
        {"bytes=0-", 206, "bytes 0-4/5", "Hallo"},
        {"bytes=2-", 206, "bytes 2-4/5", "llo"},
        {"bytes=4-", 206, "bytes 4-4/5", "o"},
        {"bytes=5-", 416, "bytes */5", nullptr},
        {"bytes=1-2", 200, "", "Hallo"},  // a closed range is not served: the whole file
    };
    for (const Fall& f : faelle) {
        Antwort a = holen(server_.port(), "/a.txt", f.range);
        EXPECT_EQ(a.status, f.status) << f.range;
        // operator[] adds an empty value for a missing header, which matches the "" in the table;
        // this is why `a` is not const.
        EXPECT_EQ(a.kopf["content-range"], f.inhaltsbereich) << f.range;
        if (f.body) {
            EXPECT_EQ(a.body, f.body) << f.range;
        }
    }
    holen(server_.port(), "/%2e%2e/geheim");
    const std::vector<Anfrage> log = server_.anfragen();
    // Must stop the test on failure, since the loop below indexes the log by case. The extra entry
    // is the refused request just sent.
    ASSERT_EQ(log.size(), faelle.size() + 1);
    for (std::size_t i = 0; i < faelle.size(); ++i) {
        EXPECT_EQ(log[i].pfad, "/a.txt");
        EXPECT_EQ(log[i].range, faelle[i].range);
    }
    EXPECT_EQ(log.back().pfad, "/%2e%2e/geheim") << "logged as sent";
}

TEST_F(HttpTestServerTest, MehrereAnfragenAufEinerVerbindung) {
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(server_.port()));
    ASSERT_TRUE(s.waitForConnected(5000));
    // Sent in one go; the last asks to close, so reading ends with it.
    QByteArray roh = senden(s, "GET /a.txt HTTP/1.1\r\nHost: h\r\n\r\nGET /fehlt HTTP/1.1\r\nHost: h\r\n\r\n" +
                                   get("/x/name", "bytes=1-"));
    // The order of these calls matters, as each removes its answer from `roh`. The 404 needs a
    // Content-Length too: without one, zerlegen() would take the third answer as its body.
    const Antwort erste = zerlegen(roh);
    const Antwort zweite = zerlegen(roh);
    const Antwort dritte = zerlegen(roh);
    EXPECT_EQ(erste.status, 200);
    EXPECT_EQ(erste.body, "Hallo");
    EXPECT_EQ(zweite.status, 404);
    EXPECT_EQ(dritte.status, 206);
    EXPECT_EQ(dritte.body, "lein");
    // Bytes left here would mean an extra answer or a Content-Length that is too small.
    EXPECT_TRUE(roh.isEmpty());
}

TEST_F(HttpTestServerTest, StauEndetMitDemServer) {
    // A server of its own instead of the fixture's, so that it can be destroyed in the middle of
    // the test.
    auto server = std::make_unique<TestServer>();
    server->datei("/stau", QByteArray(100, 'x'));
    server->verhalten("/stau", "stau");
    QTcpSocket s;
    s.connectToHost(QHostAddress::LocalHost, static_cast<quint16>(server->port()));
    ASSERT_TRUE(s.waitForConnected(5000));
    // Written directly instead of through senden(), which would wait for a close that does not
    // come during the stall.
    s.write(get("/stau"));
    QByteArray roh;
    while (!roh.endsWith("xxxxxxxxxx") && s.waitForReadyRead(5000)) roh += s.readAll();
    Antwort a = zerlegen(roh);
    // The header promises the full 100 bytes although only 10 were sent, so a client sees an
    // unfinished body.
    EXPECT_EQ(a.kopf["content-length"], "100");
    EXPECT_EQ(a.body, QByteArray(10, 'x'));
    server.reset();  // returns although the answer is still open
    // The close may already have been noticed, and waitForDisconnected() returns false on a socket
    // that is no longer connected.
    if (s.state() == QAbstractSocket::ConnectedState) {
        EXPECT_TRUE(s.waitForDisconnected(5000));
    }
    EXPECT_EQ(s.readAll(), QByteArray()) << "nothing after the stall";
}

TEST(HttpsTestServerTest, SprichtTlsMitDemSelbstSigniertenZertifikat) {
    TestServer server(TestServer::Art::Https);
    server.datei("/a.txt", "Hallo");
    QSslSocket s;
    // A self-signed certificate fails the normal peer check, which would end the handshake. The
    // certificate's name is compared by hand below instead.
    s.setPeerVerifyMode(QSslSocket::VerifyNone);
    s.connectToHostEncrypted(QStringLiteral("127.0.0.1"), static_cast<quint16>(server.port()));
    ASSERT_TRUE(s.waitForEncrypted(10000)) << s.errorString().toStdString();
    EXPECT_EQ(s.peerCertificate().subjectInfo(QSslCertificate::CommonName), QStringList{QStringLiteral("127.0.0.1")});
    // QSslSocket is a QTcpSocket, so the same helper works here on the decrypted bytes.
    QByteArray roh = senden(s, get("/a.txt"));
    const Antwort a = zerlegen(roh);
    EXPECT_EQ(a.status, 200);
    EXPECT_EQ(a.body, "Hallo");
    EXPECT_EQ(server.anfragen().size(), 1u);
}

}  // namespace
}  // namespace pwk::test
