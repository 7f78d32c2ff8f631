// A real HTTP server on 127.0.0.1 for transfer tests: started by the test, stopped when the
// object goes. It serves the files of its own temporary folder (put them with datei()),
// logs every request, and can speak TLS with a self-signed certificate made by openssl.
// How a file is answered (short body, 500, stall, no Content-Length) is set per file by
// verhalten(); see http_testserver.py.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QString>
#include <QTemporaryDir>
#include <vector>

namespace pwk::test {

struct Anfrage {
    QString pfad;
    QString range;  // empty when the request had none
};

class TestServer {
public:
    enum class Art { Http, Https };

    explicit TestServer(Art art = Art::Http) : art_(art) {
        wurzel_ = ordner_.filePath(QStringLiteral("wurzel"));
        QDir().mkpath(wurzel_);
        log_ = ordner_.filePath(QStringLiteral("anfragen.log"));
        QStringList argumente{skript(), wurzel_, log_};
        if (art == Art::Https) {
            const QString cert = ordner_.filePath(QStringLiteral("cert.pem"));
            const QString key = ordner_.filePath(QStringLiteral("key.pem"));
            QProcess openssl;
            openssl.start(QStringLiteral("openssl"),
                          {QStringLiteral("req"), QStringLiteral("-x509"), QStringLiteral("-newkey"),
                           QStringLiteral("rsa:2048"), QStringLiteral("-nodes"), QStringLiteral("-keyout"), key,
                           QStringLiteral("-out"), cert, QStringLiteral("-days"), QStringLiteral("1"),
                           QStringLiteral("-subj"), QStringLiteral("/CN=127.0.0.1"), QStringLiteral("-addext"),
                           QStringLiteral("subjectAltName=IP:127.0.0.1")});
            openssl.waitForFinished(60000);
            EXPECT_EQ(openssl.exitCode(), 0) << openssl.readAllStandardError().toStdString();
            argumente << QStringLiteral("--tls") << cert << key;
        }
        prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        prozess_.start(QStringLiteral("python3"), argumente);
        if (!prozess_.waitForStarted(10000)) {
            ADD_FAILURE() << "python3 did not start";
            return;
        }
        while (!prozess_.canReadLine() && prozess_.waitForReadyRead(10000)) {
        }
        const QByteArray zeile = prozess_.readLine().trimmed();
        if (!zeile.startsWith("PORT ")) {
            ADD_FAILURE() << "the test server did not report its port";
            return;
        }
        port_ = zeile.mid(5).toInt();
    }
    ~TestServer() {
        prozess_.kill();
        prozess_.waitForFinished(5000);
    }
    TestServer(const TestServer&) = delete;
    TestServer& operator=(const TestServer&) = delete;

    // The server script in the source tree.
    static QString skript() { return QStringLiteral(PWK_QUELLORDNER "/platform/tests/http_testserver.py"); }

    int port() const { return port_; }
    // scheme, host and port: "http://127.0.0.1:<port>"
    QString basis() const {
        return QStringLiteral("%1://127.0.0.1:%2")
            .arg(art_ == Art::Https ? QStringLiteral("https") : QStringLiteral("http"))
            .arg(port_);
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
    // The real path of a served file, to remove or change it.
    QString wurzelPfad(const QString& pfad) const { return wurzel_ + pfad; }
    // How the file is answered: "kurz", "500", "stau", "ohnelaenge", "leer".
    void verhalten(const QString& pfad, const QString& wort) const {
        datei(pfad + QStringLiteral(".verhalten"), wort.toUtf8());
    }

    std::vector<Anfrage> anfragen() const {
        std::vector<Anfrage> liste;
        QFile f(log_);
        if (!f.open(QIODevice::ReadOnly)) return liste;
        while (!f.atEnd()) {
            const QJsonObject o = QJsonDocument::fromJson(f.readLine()).object();
            liste.push_back({o.value(QStringLiteral("pfad")).toString(), o.value(QStringLiteral("range")).toString()});
        }
        return liste;
    }

private:
    Art art_;
    QTemporaryDir ordner_;
    QString wurzel_;
    QString log_;
    QProcess prozess_;
    int port_ = 0;
};

}  // namespace pwk::test
