// A real HTTP server on 127.0.0.1 for transfer tests: started by the test, stopped when the
// object goes. It serves the files of its own temporary folder (put them with datei()),
// logs every request, and can speak TLS with a self-signed certificate made by openssl.
// How a file is answered (short body, 500, stall, no Content-Length) is set per file by
// verhalten(); see server/http_testserver.h.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <memory>
#include <optional>
#include <vector>

#include "platform/tests/server/http_testserver.h"

namespace pwk::test {

class TestServer {
public:
    enum class Art { Http, Https };

    explicit TestServer(Art art = Art::Http) : art_(art) {
        wurzel_ = ordner_.filePath(QStringLiteral("wurzel"));
        QDir().mkpath(wurzel_);
        std::optional<HttpTestServer::Tls> tls;
        if (art == Art::Https) {
            tls = HttpTestServer::Tls{ordner_.filePath(QStringLiteral("cert.pem")),
                                      ordner_.filePath(QStringLiteral("key.pem"))};
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                           QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"),
                           tls->schluessel, QStringLiteral("-out"), tls->zertifikat, QStringLiteral("-days"),
                           QStringLiteral("1"), QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"),
                           QStringLiteral("-addext"), QStringLiteral("subjectAltName=IP:127.0.0.1")});
            openssl.waitForFinished(60000);
            EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
        }
        server_ = std::make_unique<HttpTestServer>(wurzel_, tls);
        if (server_->port() == 0) ADD_FAILURE() << "the test server did not start: " << server_->fehler().toStdString();
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    int port() const { return server_->port(); }
    // scheme, host and port: "http://127.0.0.1:<port>"
    QString basis() const {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(art_ == Art::Https ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(port());
    }
    QString adresse(const QString& pfad) const { return basis() + pfad; }

    // A served file, below the server's root ("/pwk_download/x").
    void datei(const QString& pfad, const QByteArray& inhalt) const {
        const QString ziel = wurzel_ + pfad;
        QDir().mkpath(QFileInfo(ziel).absolutePath());
        QFile f(ziel);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(inhalt);
    }
    // A served file that is answered as the behaviour word says (see verhalten()).
    void datei(const QString& pfad, const QByteArray& inhalt, const QString& wort) const {
        datei(pfad, inhalt);
        verhalten(pfad, wort);
    }
    // The real path of a served file, to remove or change it.
    QString wurzelPfad(const QString& pfad) const { return wurzel_ + pfad; }
    // How the file is answered: "kurz", "500", "stau", "ohnelaenge", "leer", "tropf", "endlos",
    // "riesig", "falscherbereich" (a range request answered from one byte later), "umleitung
    // <address>" (a redirect there).
    void verhalten(const QString& pfad, const QString& wort) const {
        datei(pfad + QStringLiteral(".verhalten"), wort.toUtf8());
    }

    std::vector<Anfrage> anfragen() const { return server_->anfragen(); }

private:
    Art art_;
    QTemporaryDir ordner_;
    QString wurzel_;
    std::unique_ptr<HttpTestServer> server_;
};

}  // namespace pwk::test
