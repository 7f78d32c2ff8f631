/*
 * Sizes windows, creates named controls, fits text to labels and pictures, and reads numbers
 * leniently. The two text-shortening helpers differ only in how they measure: both hand a
 * predicate to bis_zum_passenden_wort, which does the cutting.
 */
#include "exercises/fenster_hilfe.h"

#include "core/dateien/record.h"
#include "platform/controls.h"
#include "platform/fonts.h"
#include "platform/picture_box.h"

#include <QFontMetricsF>
#include <algorithm>
#include <cmath>

namespace pwk {

QSizeF fenster_bemessen(QWidget* fenster, double anteilBreite, double anteilHoehe) {
    const QSizeF haupt = hauptfenster_groesse_twips();
    const double w = anteilBreite * haupt.width();
    const double h = anteilHoehe * haupt.height();
    // Half of what the window leaves free goes to each side: 6000 twips wide on a screen of 20000
    // puts the left edge at 7000.
    setzeLageTwips(fenster, (bildschirmBreiteTwips() - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);
    return lageTwips(fenster).size();
}

CommandButton* neuer_knopf(QWidget* eltern, const char* name, const QString& text) {
    auto* k = new CommandButton(text, eltern);
    k->setObjectName(QString::fromLatin1(name));
    return k;
}

Frame* neuer_rahmen(QWidget* eltern, const char* name, const QString& titel) {
    auto* r = new Frame(titel, eltern);
    r->setObjectName(QString::fromLatin1(name));
    return r;
}

void beschriftung_hoch_genug(Label* l, Wachsen wachsen) {
    const QFontMetricsF m = schriftMetrik(l->font());
    const QRect feld = l->contentsRect();
    // The height of 1e6 leaves wrapping unlimited, so only the label's width decides the line
    // count.
    const QRectF text = m.boundingRect(QRectF(0, 0, feld.width(), 1e6),
                                       (l->wordWrap() ? Qt::TextWordWrap : 0) | Qt::AlignLeft, l->text());
    // Rounding turns the measured height into whole lines, 41 at a line height of 20 giving 2;
    // empty text still counts as one.
    const double zeilen = std::max(1.0, std::round(text.height() / m.height()));
    const double unterlaenge = std::max(m.descent(), m.tightBoundingRect(QStringLiteral("gjpqy")).bottom());
    const double noetig = oberlaengenUeberstand(l->font()) + (zeilen - 1) * m.height() + m.ascent() + unterlaenge;
    const int rand = l->height() - feld.height();
    const int hoehe = static_cast<int>(std::ceil(noetig - l->contentsMargins().top())) + rand;
    if (hoehe <= l->height()) return;
    // The bottom edge is taken before the resize, which would otherwise shift it.
    const int unten = l->y() + l->height();
    l->resize(l->width(), hoehe);
    if (wachsen == Wachsen::NachOben) l->move(l->x(), unten - hoehe);
}

QString text_fuer_flaeche(const QFont& schrift, double breite, double hoehe, const QString& text) {
    const QFontMetricsF m = schriftMetrik(schrift);
    const auto passt = [&](const QString& t) {
        return m.boundingRect(QRectF(0, 0, breite, 1e6), Qt::TextWordWrap, t).height() <= hoehe;
    };
    return bis_zum_passenden_wort(text, passt);
}

QString bis_zum_passenden_wort(const QString& text, const std::function<bool(const QString&)>& passt) {
    if (passt(text)) return text;
    QStringList worte = text.split(u' ');
    while (!worte.isEmpty()) {
        // The full text has already failed, so a word goes before each test: "Technik A" tries
        // "Technik …", then " …", and finally falls back to "…".
        worte.removeLast();
        const QString gekuerzt = worte.join(u' ') + QStringLiteral(" …");
        if (passt(gekuerzt)) return gekuerzt;
    }
    return QStringLiteral("…");
}

QString zeile_in_breite(PictureBox& b, double breite, const QString& text, bool fett) {
    const bool warFett = b.fontBold;
    // textWidth measures with the box's current font, so the weight has to be set while the
    // predicate runs.
    b.fontBold = fett;
    const QString gezeigt = bis_zum_passenden_wort(text, [&](const QString& t) { return b.textWidth(t) <= breite; });
    b.fontBold = warFett;
    return gezeigt;
}

double zahl_aus_text(const QString& text) {
    try {
        return Item::text(text).toNumber();
    } catch (const std::invalid_argument&) {
        return 0;
    }
}

}  // namespace pwk
