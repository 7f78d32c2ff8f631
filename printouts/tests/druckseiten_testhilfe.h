// Helpers of the printout tests: the printing fixture with the printout folder's pages and
// windows registered, and readers of a page picture's display list and of a printed PDF.
#pragma once

#include "core/tests/liga_testdaten.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/picture_box.h"
#include "printouts/printouts_forms.h"

#include <QDir>
#include <QProcess>
#include <QRectF>

#include <cmath>
#include <vector>

namespace pwk::test {

class DruckseitenTest : public PdfDruckTest {
protected:
    void SetUp() override {
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        druckseiten_registrieren();
        QDir().mkpath(QStringLiteral("Liga/Spiele"));
    }

    // The text of the one PDF printed so far ("<n PDF>" when there are n others).
    static QString pdfText() {
        const QStringList alle = pdfs();
        if (alle.size() != 1) return QStringLiteral("<%1 PDF>").arg(alle.size());
        QProcess p;
        p.start(QStringLiteral("pdftotext"),
                {QStringLiteral("-layout"), QDir(DruckAuftrag::ausgabeOrdner()).filePath(alle.front()), QStringLiteral("-")});
        if (!p.waitForFinished(30000)) return {};
        return QString::fromUtf8(p.readAllStandardOutput());
    }
};

// The page units on a page picture of the printer's size.
inline constexpr double kDruckW = kSeitenBreite / 1.2;  // 10200
inline constexpr double kDruckH = kSeitenHoehe / 2;  // 13680
// The page units of a print page window on its page picture (of the outer size).
inline constexpr double kFensterW = kSeitenBreite / 1.25;  // 9792
inline constexpr double kFensterH = kSeitenHoehe / 2.25;  // 12160

inline bool nahe(double a, double b) { return std::abs(a - b) < 0.5; }

// The texts drawn, each with its top left corner.
inline std::vector<const ZeichenBefehl*> texte(const PictureBox& b, const QString& text) {
    std::vector<const ZeichenBefehl*> t;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text == text) t.push_back(&z);
    return t;
}

// Whether the text stands at (x, y).
inline bool textAn(const PictureBox& b, const QString& text, double x, double y) {
    for (const ZeichenBefehl* z : texte(b, text))
        if (nahe(z->p1.x(), x) && nahe(z->p1.y(), y)) return true;
    return false;
}

// The text drawn with its top left corner at (x, y); "<keiner>" when none is.
inline QString textBei(const PictureBox& b, double x, double y) {
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && nahe(z.p1.x(), x) && nahe(z.p1.y(), y)) return z.text;
    return QStringLiteral("<keiner>");
}

// The text drawn at x whose top lies from oben to below unten (a cell's text stands in the
// cell's middle, for the font it takes); "<keiner>" when none does.
inline QString textInZeile(const PictureBox& b, double x, double oben, double unten) {
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && nahe(z.p1.x(), x) && z.p1.y() >= oben && z.p1.y() < unten) return z.text;
    return QStringLiteral("<keiner>");
}

// The filled boxes in the colour, in drawing order, as rectangles from corner to corner.
inline std::vector<QRectF> kaesten(const PictureBox& b, const QColor& farbe) {
    std::vector<QRectF> k;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == farbe) k.emplace_back(z.p1, z.p2);
    return k;
}

inline bool kastenDa(const PictureBox& b, const QColor& farbe, double x1, double y1, double x2, double y2) {
    for (const QRectF& r : kaesten(b, farbe))
        if (nahe(r.left(), x1) && nahe(r.top(), y1) && nahe(r.right(), x2) && nahe(r.bottom(), y2)) return true;
    return false;
}

}  // namespace pwk::test
