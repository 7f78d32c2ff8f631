// A small HTTP(S) server on 127.0.0.1 for transfer tests and benchmarks. It runs in a
// thread of its own with its own event loop, so the code under test may block in a
// transfer on the caller's thread while the server answers.
//
// It serves the files below its root. A request for a name that does not exist finds a
// name differing only in case (the first in name order), component by component. The
// percent-decoded path may not leave the root, nor may a link inside it (404).
// "Range: bytes=N-" gets 206 with a Content-Range from N, 416 when N lies at or past the
// end; an empty file and any other Range form are answered whole. Every request is logged:
// the path as sent and the Range header.
//
// A file <name>.verhalten beside a served file changes how <name> is answered:
//   kurz          Content-Length of the whole body, but only half of it, then close
//   500           status 500 with a small HTML page
//   stau          headers and the first 10 bytes, then nothing until the server stops
//   ohnelaenge    status 200 without Content-Length, the body ended by closing
//   leer          status 204, no body
//   tropf         the Content-Length of the whole body, then one byte every 0.5 s
//   endlos        status 200 without Content-Length and a body that never ends
//   riesig        status 200 with "Content-Length: 1000000000000000" and a body that never
//                 ends
//   umleitung <a> status 302 with "Location: <a>"
#pragma once

#include <QMutex>
#include <QString>
#include <QThread>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class QObject;

namespace pwk::test {

struct Anfrage {
    QString pfad;
    QString range;  // empty when the request had none
};

class HttpTestServer {
public:
    // PEM files of the certificate and its private key.
    struct Tls {
        QString zertifikat;
        QString schluessel;
    };
    using Beobachter = std::function<void(const Anfrage&)>;

    // Listens at once; port() is 0 and fehler() says why when it could not.
    // beiAnfrage, if given, is called on the server's thread for every request.
    explicit HttpTestServer(QString wurzel, std::optional<Tls> tls = std::nullopt, Beobachter beiAnfrage = {});
    // Closes every connection (a stalled answer included) and ends the thread.
    ~HttpTestServer();
    HttpTestServer(const HttpTestServer&) = delete;
    HttpTestServer& operator=(const HttpTestServer&) = delete;

    int port() const { return port_; }
    QString fehler() const { return fehler_; }
    std::vector<Anfrage> anfragen() const;

    // The file a request path names below the root, or nothing when there is none or the
    // path leaves the root.
    static std::optional<QString> dateiZuPfad(const QString& wurzel, const QByteArray& ziel);

private:
    friend class Verbindung;
    void protokollieren(const Anfrage& a);

    QString wurzel_;
    Beobachter beobachter_;
    QThread faden_;
    QObject* kontext_ = nullptr;  // lives on faden_; owns the listener and its connections
    int port_ = 0;
    QString fehler_;
    mutable QMutex sperre_;
    std::vector<Anfrage> anfragen_;
};

}  // namespace pwk::test
