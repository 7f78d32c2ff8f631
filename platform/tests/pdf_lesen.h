// Reading a printed PDF back in tests: its text (pdftotext) and its page count (pdfinfo).
#pragma once

#include <QProcess>
#include <QRegularExpression>
#include <QString>

namespace pwk::test {

inline QString pdfTextLesen(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-layout"), pfad, QStringLiteral("-")});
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
