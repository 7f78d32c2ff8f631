// A real FTP server on 127.0.0.1 for upload tests (Debian's python3-pyftpdlib): one user
// with a password and a temporary home folder that holds pwk_uebungen/. It offers no TLS
// (it refuses "AUTH") and logs the name of every command it receives. Started by the test,
// stopped when the object goes.
#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QString>
#include <QStringList>
#include <QTemporaryDir>

namespace pwk::test {

class FtpTestServer {
public:
    // How the server behaves: as a server should; silent after a successful login; taking an
    // upload's bytes at about 2 KB a second.
    enum class Art { Normal, Still, Langsam };

    FtpTestServer(const QString& benutzer, const QString& passwort, Art art = Art::Normal) {
        QDir(ordner_.path()).mkdir(QStringLiteral("pwk_uebungen"));
        prozess_.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        // Debian's interpreter, which sees Debian's python3-pyftpdlib also where another
        // python3 comes first on the PATH.
        const QString python = QFile::exists(QStringLiteral("/usr/bin/python3")) ? QStringLiteral("/usr/bin/python3")
                                                                                  : QStringLiteral("python3");
        const QString modus = art == Art::Still ? QStringLiteral("still")
                              : art == Art::Langsam ? QStringLiteral("langsam")
                                                    : QStringLiteral("normal");
        prozess_.start(python, {skript(), ordner_.path(), benutzer, protokoll(), modus});
        if (!prozess_.waitForStarted(10000)) {
            ADD_FAILURE() << "python3 did not start";
            return;
        }
        prozess_.write(passwort.toUtf8() + '\n');
        while (!prozess_.canReadLine() && prozess_.waitForReadyRead(10000)) {
        }
        const QByteArray zeile = prozess_.readLine().trimmed();
        if (!zeile.startsWith("PORT ")) {
            ADD_FAILURE() << "the FTP test server did not report its port (is python3-pyftpdlib installed?)";
            return;
        }
        port_ = zeile.mid(5).toInt();
    }
    ~FtpTestServer() {
        prozess_.kill();
        prozess_.waitForFinished(5000);
    }
    FtpTestServer(const FtpTestServer&) = delete;
    FtpTestServer& operator=(const FtpTestServer&) = delete;

    static QString skript() { return QStringLiteral(PWK_QUELLORDNER "/platform/tests/ftp_testserver.py"); }

    int port() const { return port_; }
    // "ftp://127.0.0.1:<port>" followed by the path.
    QString adresse(const QString& pfad) const { return QStringLiteral("ftp://127.0.0.1:%1").arg(port_) + pfad; }
    // A file below the home folder, or "<fehlt>".
    QByteArray datei(const QString& pfad) const {
        QFile f(ordner_.path() + pfad);
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>");
    }
    QString home() const { return ordner_.path(); }
    // The names of the commands received so far, in order ("AUTH", "USER", "PASS", ...).
    QStringList befehle() const {
        QFile f(protokoll());
        if (!f.open(QIODevice::ReadOnly)) return {};
        return QString::fromLatin1(f.readAll()).split(u'\n', Qt::SkipEmptyParts);
    }

private:
    QString protokoll() const { return protokollOrdner_.filePath(QStringLiteral("befehle")); }
    QTemporaryDir ordner_;
    QTemporaryDir protokollOrdner_;  // outside the server's home
    QProcess prozess_;
    int port_ = 0;
};

}  // namespace pwk::test
