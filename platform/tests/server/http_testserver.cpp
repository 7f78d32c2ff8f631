/*
 * Answers GET requests from files under a root directory, or misbehaves in a way a side file asks
 * for, so that clients can be tested. The constructor starts a thread and builds the listener on
 * it; each accepted socket gets a Verbindung, which cuts request heads out of its buffer, has
 * dateiZuPfad resolve the path and feeds the body to the socket. All of this runs on that one
 * thread, driven by signals, so the connection's flags need no lock. The request log is also read
 * from the caller's thread and is guarded by a mutex.
 */
#include "platform/tests/server/http_testserver.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QHostAddress>
#include <QList>
#include <QMetaObject>
#include <QObject>
#include <QSslCertificate>
#include <QSslConfiguration>
#include <QSslKey>
#include <QSslServer>
#include <QSslSocket>
#include <QTcpServer>
#include <QTcpSocket>
#include <QTimer>
#include <algorithm>
#include <utility>

namespace pwk::test {

namespace {

constexpr qint64 kStueck = 1024 * 1024;       // read from the file per write
constexpr qint64 kSendeGrenze = 1024 * 1024;  // unsent bytes before the next read waits
constexpr qsizetype kKopfGrenze = 64 * 1024;   // a request head longer than this is refused
// Body bytes a "stau" answer hands out before it falls silent; a shorter file goes out whole.
constexpr qint64 kStauBytes = 10;
constexpr int kTropfMs = 500;                  // one byte this often
constexpr qint64 kEndlosStueck = 64 * 1024;    // written of an endless body at a time

QByteArray statusText(int status) {
    switch (status) {
    case 200: return "OK";
    case 204: return "No Content";
    case 206: return "Partial Content";
    case 302: return "Found";
    case 400: return "Bad Request";
    case 404: return "Not Found";
    case 416: return "Range Not Satisfiable";
    case 500: return "Internal Server Error";
    case 501: return "Not Implemented";
    default: return "Status";
    }
}

// The value of a header line, the name compared without regard to case; empty when absent.
QByteArray kopfWert(const QList<QByteArray>& zeilen, const QByteArray& name) {
    for (const QByteArray& zeile : zeilen) {
        const qsizetype doppelpunkt = zeile.indexOf(':');
        // Only the first colon separates name and value, so "Host: a:80" gives "a:80". Of repeated
        // headers the first one counts.
        if (doppelpunkt > 0 && zeile.left(doppelpunkt).trimmed().compare(name, Qt::CaseInsensitive) == 0) {
            return zeile.mid(doppelpunkt + 1).trimmed();
        }
    }
    return {};
}

// The start of "bytes=N-"; nothing for any other form, which is answered in full.
std::optional<qint64> bereichsAnfang(const QByteArray& range) {
    // Both checks together guarantee at least 7 characters, so the length below cannot go
    // negative. "bytes=500-" has 10, which leaves the 3 digits "500"; "bytes=0-99" does not end in
    // '-' and is turned away here.
    if (!range.startsWith("bytes=") || !range.endsWith('-')) return std::nullopt;
    const QByteArray zahl = range.mid(6, range.size() - 7);
    // "bytes=-" counts as a start at 0.
    if (zahl.isEmpty()) return 0;
    bool ok = false;
    const qint64 anfang = zahl.toLongLong(&ok);
    // Lists such as "bytes=5-9,20-" pass the first check and fail here, because "5-9,20" is not a
    // number.
    if (!ok || anfang < 0) return std::nullopt;
    return anfang;
}

}  // namespace

// One client connection: reads requests one after the other (keep-alive) and streams each
// answer from its file, a piece at a time as the socket drains, so a large file never sits
// in memory whole.
class Verbindung : public QObject {
public:
    // The socket is the parent, so this object dies with it, and the deleteLater on disconnect
    // cleans up both.
    Verbindung(QTcpSocket* socket, HttpTestServer& server) : QObject(socket), s_(socket), server_(server) {
        QObject::connect(s_, &QTcpSocket::readyRead, this, [this] { lesen(); });
        QObject::connect(s_, &QTcpSocket::bytesWritten, this, [this] { senden(); });
        if (auto* ssl = qobject_cast<QSslSocket*>(s_)) {
            // With TLS, unterwegs() also counts encrypted bytes, so sending has to be resumed when
            // those drain too.
            QObject::connect(ssl, &QSslSocket::encryptedBytesWritten, this, [this] { senden(); });
        }
        QObject::connect(s_, &QTcpSocket::disconnected, s_, &QObject::deleteLater);
        // Bytes that arrived before readyRead was connected raise no new signal; without this call
        // such a request could wait forever.
        lesen();
    }

private:
    // Collects input and answers complete heads one by one. While a body is being sent, new bytes
    // only pile up in puffer_; fertig() calls back here to take up the next request.
    void lesen() {
        puffer_ += s_->readAll();
        // A short answer ends in fertig(), which calls lesen() again from inside the loop below.
        // The inner call returns here and the outer loop carries on, so many pipelined requests do
        // not nest ever deeper.
        if (imLesen_) return;
        imLesen_ = true;
        while (!beschaeftigt_ && !fertig_) {
            const qsizetype ende = puffer_.indexOf("\r\n\r\n");
            if (ende < 0) {
                if (puffer_.size() > kKopfGrenze) kleineAntwort(400, true);
                break;
            }
            const QByteArray kopf = puffer_.left(ende);
            // Removes the head and its 4-byte blank-line mark; whatever follows belongs to the
            // next request and stays.
            puffer_.remove(0, ende + 4);
            beantworten(kopf);
        }
        imLesen_ = false;
    }

    // Picks the answer for one head. The order matters: the path must name an existing file before
    // its side file is looked at, so even "leer" or "500" needs a real file beside it.
    void beantworten(const QByteArray& kopf) {
        QList<QByteArray> zeilen = kopf.split('\n');
        // Splitting at '\n' leaves a '\r' on each line; trimming removes it.
        for (QByteArray& z : zeilen) z = z.trimmed();
        const QList<QByteArray> anfrage = zeilen.takeFirst().split(' ');
        if (anfrage.size() != 3) {
            kleineAntwort(400, true);
            return;
        }
        const QByteArray& ziel = anfrage[1];
        const QByteArray range = kopfWert(zeilen, "Range");
        // Logged before method and path are checked, so requests answered with 501 or 404 appear
        // too. It also happens before anything is sent: a client that has its answer will find the
        // request in anfragen().
        server_.protokollieren({QString::fromLatin1(ziel), QString::fromLatin1(range)});
        // Set afresh for each request, since one connection may carry several.
        schliessen_ = anfrage[2] == "HTTP/1.0" || kopfWert(zeilen, "Connection").compare("close", Qt::CaseInsensitive) == 0;

        if (anfrage[0] != "GET") {
            kleineAntwort(501, schliessen_);
            return;
        }
        const std::optional<QString> pfad = HttpTestServer::dateiZuPfad(server_.wurzel_, ziel);
        if (!pfad) {
            kleineAntwort(404, schliessen_);
            return;
        }
        QByteArray verhalten;
        {
            // Read anew for each request, so a test can change the behaviour between two of them.
            // A missing side file leaves the text empty, which means a normal answer.
            QFile v(*pfad + QStringLiteral(".verhalten"));
            if (v.open(QIODevice::ReadOnly)) verhalten = v.readAll().trimmed();
        }
        if (verhalten == "500") {
            kleineAntwort(500, schliessen_);
            return;
        }
        if (verhalten.startsWith("umleitung ")) {
            // "umleitung " is 10 characters long; "umleitung /b.txt" gives "Location: /b.txt".
            kleineAntwort(302, schliessen_, "Location: " + verhalten.mid(10).trimmed());
            return;
        }
        if (verhalten == "leer") {
            kopfSenden(204, {});
            fertig();
            return;
        }
        if (verhalten == "endlos" || verhalten == "riesig") {
            // Must precede kopfSenden, which adds "Connection: close" according to this flag. No
            // file is opened here and a Range header has no effect.
            schliessen_ = true;
            QList<QByteArray> felder;
            if (verhalten == "riesig") felder << "Content-Length: 1000000000000000";
            kopfSenden(200, felder);
            endlos_ = true;
            beschaeftigt_ = true;
            senden();
            return;
        }
        datei_.setFileName(*pfad);
        if (!datei_.open(QIODevice::ReadOnly)) {
            kleineAntwort(404, schliessen_);
            return;
        }
        const qint64 groesse = datei_.size();
        int status = 200;
        qint64 anfang = 0;
        QList<QByteArray> felder;
        if (const std::optional<qint64> a = bereichsAnfang(range)) {
            if (*a >= groesse && groesse > 0) {
                // datei_ is reused for the next request, and a QFile must be closed before it gets
                // a new name.
                datei_.close();
                kleineAntwort(416, schliessen_, "Content-Range: bytes */" + QByteArray::number(groesse));
                return;
            }
            // An empty file has no byte to start from: it is answered whole, with status 200.
            if (groesse > 0) {
                status = 206;
                // "falscherbereich": a range answer that starts one byte later than asked.
                anfang = verhalten == "falscherbereich" ? std::min(*a + 1, groesse - 1) : *a;
                felder << "Content-Range: bytes " + QByteArray::number(anfang) + '-' + QByteArray::number(groesse - 1) +
                              '/' + QByteArray::number(groesse);
            }
        }
        datei_.seek(anfang);
        // From here on offen_ counts the body bytes not yet handed to the socket.
        offen_ = groesse - anfang;
        if (verhalten == "ohnelaenge") {
            schliessen_ = true;
        } else {
            felder << "Content-Length: " + QByteArray::number(offen_);
        }
        // The Content-Length field is already built, so cutting offen_ now leaves the announced
        // length whole: a 101-byte file announces 101 and has 50 to send.
        if (verhalten == "kurz") {
            offen_ /= 2;
            schliessen_ = true;
        } else if (verhalten == "stau") {
            offen_ = std::min(offen_, kStauBytes);
            stau_ = true;
        }
        kopfSenden(status, felder);
        // senden() does nothing unless this is set, and it keeps lesen() from starting the next
        // request in the middle of the body.
        beschaeftigt_ = true;
        if (verhalten == "tropf") {
            // Keeps bytesWritten, which fires after each single byte, from letting senden() push
            // out the rest at once.
            tropf_ = true;
            tropfen();
            return;
        }
        senden();
    }

    // One byte now and the next one after kTropfMs, until the body is out.
    void tropfen() {
        if (offen_ > 0) {
            s_->write(datei_.read(1));
            --offen_;
        }
        if (offen_ > 0) {
            // A 3-byte body goes out at about 0, 500 and 1000 ms. The timer is bound to this
            // object, so it lapses if the connection goes away first.
            QTimer::singleShot(kTropfMs, this, [this] { tropfen(); });
            return;
        }
        datei_.close();
        beschaeftigt_ = false;
        tropf_ = false;
        fertig();
    }

    // Sends a complete small answer and finishes the request. A 404 page is 39 bytes long: 12 of
    // opening tags, 13 of "404 Not Found" and 14 of closing tags.
    void kleineAntwort(int status, bool schliessen, const QByteArray& feld = {}) {
        const QByteArray body = "<html><body>" + QByteArray::number(status) + ' ' + statusText(status) + "</body></html>";
        QList<QByteArray> felder{"Content-Type: text/html", "Content-Length: " + QByteArray::number(body.size())};
        if (!feld.isEmpty()) felder << feld;
        // Has to be stored before kopfSenden and fertig, which both act on it.
        schliessen_ = schliessen;
        kopfSenden(status, felder);
        s_->write(body);
        fertig();
    }

    void kopfSenden(int status, QList<QByteArray> felder) {
        if (schliessen_) felder << "Connection: close";
        QByteArray kopf = "HTTP/1.1 " + QByteArray::number(status) + ' ' + statusText(status) + "\r\n";
        for (const QByteArray& f : felder) kopf += f + "\r\n";
        s_->write(kopf + "\r\n");
    }

    qint64 unterwegs() const {
        qint64 n = s_->bytesToWrite();
        // QSslSocket keeps plain and encrypted bytes in separate buffers; counting only the first
        // would miss data already encrypted but still unsent.
        if (const auto* ssl = qobject_cast<const QSslSocket*>(s_)) n += ssl->encryptedBytesToWrite();
        return n;
    }

    // Writes the next pieces of the body while little is waiting to go out.
    void senden() {
        // The write signals also arrive after short answers and between requests, when there is no
        // body to continue.
        if (!beschaeftigt_ || tropf_) return;
        if (endlos_) {
            while (unterwegs() < kSendeGrenze) s_->write(QByteArray(kEndlosStueck, 'x'));
            return;
        }
        // The limit is tested before each read, so a piece of up to 1 MiB may still be added just
        // below it, and nearly 2 MiB can be waiting.
        while (offen_ > 0 && unterwegs() < kSendeGrenze) {
            const QByteArray stueck = datei_.read(std::min(offen_, kStueck));
            if (stueck.isEmpty()) {  // the file shrank meanwhile: the client sees a short body
                schliessen_ = true;
                break;
            }
            s_->write(stueck);
            offen_ -= stueck.size();
        }
        if (offen_ > 0 && !schliessen_) return;
        datei_.close();
        beschaeftigt_ = false;
        fertig();
    }

    // The answer is out: close, stall, or read the next request.
    void fertig() {
        // Tested first, so a stalled answer stays open even if the client asked for the connection
        // to be closed.
        if (stau_) {
            fertig_ = true;  // the connection stays open and silent until the server stops
        } else if (schliessen_) {
            fertig_ = true;
            // Bytes already written still go out before the socket closes.
            s_->disconnectFromHost();
        } else {
            lesen();
        }
    }

    QTcpSocket* s_;
    HttpTestServer& server_;
    // Received bytes not yet taken as a request head; may hold the start of later requests.
    QByteArray puffer_;
    QFile datei_;
    qint64 offen_ = 0;
    bool beschaeftigt_ = false;  // a body is being sent
    bool fertig_ = false;        // no further request is read
    // Set while the loop in lesen() runs, to stop it from being entered twice.
    bool imLesen_ = false;
    bool schliessen_ = false;
    bool stau_ = false;
    bool endlos_ = false;  // the body never ends
    bool tropf_ = false;   // the body goes out one byte at a time (tropfen)
};

// All socket objects are created inside the call on kontext_, so they belong to the server's
// thread. The caller blocks until it is done, which is why tls may be captured by reference and
// why port_ and fehler_ can be read without a lock afterwards. Every early return leaves port_ at
// 0.
HttpTestServer::HttpTestServer(QString wurzel, std::optional<Tls> tls, Beobachter beiAnfrage)
    : wurzel_(QDir(wurzel).absolutePath()), beobachter_(std::move(beiAnfrage)) {
    faden_.setObjectName(QStringLiteral("HttpTestServer"));
    faden_.start();
    kontext_ = new QObject;
    kontext_->moveToThread(&faden_);
    QMetaObject::invokeMethod(
        kontext_,
        [this, &tls] {
            QTcpServer* server = nullptr;
            if (tls) {
                if (!QSslSocket::supportsSsl()) {
                    fehler_ = QStringLiteral("no TLS backend");
                    return;
                }
                QFile zert(tls->zertifikat);
                QFile schluessel(tls->schluessel);
                if (!zert.open(QIODevice::ReadOnly) || !schluessel.open(QIODevice::ReadOnly)) {
                    fehler_ = QStringLiteral("certificate or key unreadable");
                    return;
                }
                QSslConfiguration konfig = QSslConfiguration::defaultConfiguration();
                konfig.setLocalCertificate(QSslCertificate(zert.readAll(), QSsl::Pem));
                konfig.setPrivateKey(QSslKey(schluessel.readAll(), QSsl::Rsa, QSsl::Pem));
                // Clients are not asked for a certificate of their own.
                konfig.setPeerVerifyMode(QSslSocket::VerifyNone);
                // Unparsable PEM data yields null objects rather than an error, as does a key that
                // is not RSA.
                if (konfig.localCertificate().isNull() || konfig.privateKey().isNull()) {
                    fehler_ = QStringLiteral("certificate or key not understood");
                    return;
                }
                auto* ssl = new QSslServer(kontext_);
                ssl->setSslConfiguration(konfig);
                server = ssl;
            } else {
                server = new QTcpServer(kontext_);
            }
            // A TLS connection becomes pending only after its handshake, which only the second
            // signal reports.
            const auto annehmen = [this, server] {
                while (QTcpSocket* s = server->nextPendingConnection()) new Verbindung(s, *this);
            };
            // If both signals fire for one connection, the second call finds the queue empty and
            // does nothing.
            QObject::connect(server, &QTcpServer::newConnection, server, annehmen);
            QObject::connect(server, &QTcpServer::pendingConnectionAvailable, server, annehmen);
            // Port 0 lets the system pick a free one, so several servers can run side by side.
            if (!server->listen(QHostAddress::LocalHost, 0)) {
                fehler_ = server->errorString();
                return;
            }
            port_ = server->serverPort();
        },
        Qt::BlockingQueuedConnection);
}

HttpTestServer::~HttpTestServer() {
    // Deleting the listener closes its connections on their own thread.
    QMetaObject::invokeMethod(kontext_, [this] { delete kontext_; }, Qt::BlockingQueuedConnection);
    // The thread must have ended before faden_ is destroyed, and the deletion above needs its
    // event loop still running.
    faden_.quit();
    faden_.wait();
}

std::vector<Anfrage> HttpTestServer::anfragen() const {
    QMutexLocker lock(&sperre_);
    // Hands out a copy, since the server may append as soon as the lock is released.
    return anfragen_;
}

void HttpTestServer::protokollieren(const Anfrage& a) {
    {
        QMutexLocker lock(&sperre_);
        anfragen_.push_back(a);
    }
    // Called after the lock is released, so the observer may itself call anfragen() without a
    // deadlock.
    if (beobachter_) beobachter_(a);
}

std::optional<QString> HttpTestServer::dateiZuPfad(const QString& wurzel, const QByteArray& ziel) {
    QByteArray roh = ziel;
    const qsizetype frage = roh.indexOf('?');
    // The query is cut off before decoding, so an encoded question mark stays part of the name:
    // "/a%3Fb?x=1" names "a?b".
    if (frage >= 0) roh.truncate(frage);
    const QString pfad = QString::fromUtf8(QByteArray::fromPercentEncoding(roh));
    if (pfad.contains(QChar(u'\0'))) return std::nullopt;

    // Resolved by name first, so ".." may not climb above the root.
    QStringList teile;
    // Decoding came first, so "%2e%2e" and "%2F" act like ".." and "/" here. "/a/../b" becomes
    // "b", "/../b" names nothing, and doubled slashes vanish.
    for (const QString& teil : pfad.split(u'/', Qt::SkipEmptyParts)) {
        if (teil == u".") continue;
        if (teil == u"..") {
            if (teile.isEmpty()) return std::nullopt;
            teile.removeLast();
            continue;
        }
        teile << teil;
    }

    const QString basis = QDir(wurzel).absolutePath();
    QString ort = basis;
    for (const QString& teil : std::as_const(teile)) {
        const QString genau = ort + u'/' + teil;
        // An exact name wins and is not reconsidered: with folders "a" and "A", a request for
        // "a/x" does not find an x that lies only in "A".
        if (QFileInfo::exists(genau)) {
            ort = genau;
            continue;
        }
        const QStringList namen =
            QDir(ort).entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
        const auto gefunden = std::find_if(namen.begin(), namen.end(), [&](const QString& n) {
            return n.compare(teil, Qt::CaseInsensitive) == 0;
        });
        if (gefunden == namen.end()) return std::nullopt;
        ort += u'/' + *gefunden;
    }
    const QFileInfo info(ort);
    // Folders are not served, and neither is the root itself, which "/" resolves to.
    if (!info.isFile()) return std::nullopt;
    // A link inside the root may not lead out of it either.
    if (!info.canonicalFilePath().startsWith(QFileInfo(basis).canonicalFilePath() + u'/')) return std::nullopt;
    // The path has the spelling found on disk but links unresolved, so a side file is looked for
    // beside the link, not beside its target.
    return ort;
}

}  // namespace pwk::test
