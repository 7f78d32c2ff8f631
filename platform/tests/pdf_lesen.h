// Reading a printed PDF back in tests: its text (pdftotext) and its page count (pdfinfo).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

namespace pwk::test {

// The text of the whole PDF, or of one page (counted from 1).
inline QString pdfTextLesen(const QString& pfad, int seite = 0) {
    QStringList argumente{QStringLiteral("-layout")};
    if (seite > 0)
        argumente << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l") << QString::number(seite);
    argumente << pfad << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumente);
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext fehlgeschlagen>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfSeiten(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pfad});
    if (!p.waitForFinished(30000)) return -1;
    const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

}  // namespace pwk::test
