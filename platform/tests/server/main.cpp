// The loopback test server as a program, for tests that drive a whole binary from a
// script. usage: pwk_http_testserver ROOT
// Prints "PORT <n>" first, then one JSON line {"pfad":...,"range":...} per request, and
// serves until it is killed.
#include <QCoreApplication>
#include <QJsonDocument>
#include <QJsonObject>
#include <cstdio>

#include "platform/tests/server/http_testserver.h"

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: pwk_http_testserver ROOT\n");
        return 2;
    }
    pwk::test::HttpTestServer server(QString::fromLocal8Bit(argv[1]), std::nullopt, [](const pwk::test::Anfrage& a) {
        const QJsonObject zeile{{QStringLiteral("pfad"), a.pfad}, {QStringLiteral("range"), a.range}};
        std::printf("%s\n", QJsonDocument(zeile).toJson(QJsonDocument::Compact).constData());
        std::fflush(stdout);
    });
    if (server.port() == 0) {
        std::fprintf(stderr, "%s\n", qPrintable(server.fehler()));
        return 1;
    }
    std::printf("PORT %d\n", server.port());
    std::fflush(stdout);
    return app.exec();
}
