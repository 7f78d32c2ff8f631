// Reading a printed PDF back in tests: its text (pdftotext) and its page count (pdfinfo).
#pragma once

#include <QProcess>
#include <QRectF>
#include <QXmlStreamReader>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

namespace pwk::test {

// The text of the whole PDF, or of one page (counted from 1).
inline QString pdfTextLesen(const QString& pfad, int seite = 0) {
    QStringList argumente{QStringLiteral("-layout")};
    // Page 0 leaves the range out and reads the whole file. Page 3 gives "-f 3 -l 3", the first
    // and last page being the same.
    if (seite > 0)
        argumente << QStringLiteral("-f") << QString::number(seite) << QStringLiteral("-l") << QString::number(seite);
    // The dash as output name sends the text to standard output, where it is read below.
    argumente << pfad << QStringLiteral("-");
    QProcess p;
    p.start(QStringLiteral("pdftotext"), argumente);
    // Covers a program that does not start, one that runs longer than 30 seconds and one that
    // reports an error. The marker text makes a failing comparison show the cause.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return QStringLiteral("<pdftotext fehlgeschlagen>");
    return QString::fromUtf8(p.readAllStandardOutput());
}

inline int pdfSeiten(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdfinfo"), {pfad});
    if (!p.waitForFinished(30000)) return -1;
    const QRegularExpression re(QStringLiteral("Pages:\\s+(\\d+)"));
    const auto m = re.match(QString::fromUtf8(p.readAllStandardOutput()));
    // Without a "Pages:" line, as after a failed run, the result is -1, which no real page count
    // equals.
    return m.hasMatch() ? m.captured(1).toInt() : -1;
}

// A word of a PDF page as pdftotext finds it, in points from the sheet's top left.
struct Wort {
    QString text;
    QRectF rahmen;
    int seite;
};

inline std::vector<Wort> pdfWoerter(const QString& pfad) {
    QProcess p;
    p.start(QStringLiteral("pdftotext"), {QStringLiteral("-bbox"), pfad, QStringLiteral("-")});
    std::vector<Wort> woerter;
    // On failure the list is empty, so finde then returns nullopt.
    if (!p.waitForFinished(30000) || p.exitCode() != 0) return woerter;
    QXmlStreamReader xml(p.readAllStandardOutput());
    int seite = 0;
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        // Counted when a page element opens, so its words carry page numbers from 1.
        if (xml.name() == QLatin1String("page")) ++seite;
        if (xml.name() != QLatin1String("word")) continue;
        const auto a = xml.attributes();
        const double x1 = a.value(QLatin1String("xMin")).toDouble();
        const double y1 = a.value(QLatin1String("yMin")).toDouble();
        const double x2 = a.value(QLatin1String("xMax")).toDouble();
        const double y2 = a.value(QLatin1String("yMax")).toDouble();
        // readElementText moves the reader on to the word's end tag, so the attributes are fetched
        // before it.
        woerter.push_back({xml.readElementText(), QRectF(QPointF(x1, y1), QPointF(x2, y2)), seite});
    }
    return woerter;
}

// Returns a copy of the first word that matches exactly, in file order; a text with a space in it
// does not match, as pdftotext splits words there.
inline std::optional<Wort> finde(const std::vector<Wort>& woerter, const QString& text) {
    for (const Wort& w : woerter) {
        if (w.text == text) return w;
    }
    return std::nullopt;
}

}  // namespace pwk::test
