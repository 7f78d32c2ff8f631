/*
 * Supplies the match windows with the names of the current squad and with a common layout for
 * dialogs that ask for the kind of game.
 */
#include "match/match_common.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/kader/kader.h"
#include "league/league_common.h"
#include "platform/picture_box.h"

namespace pwk {

QStringList aktuelle_kadernamen() {
    QStringList namen;
    // Both reads come before the first append, so a squad that cannot be read gives an empty list
    // and no error for the caller.
    try {
        const QString kader = dateien::aktueller_kader_lesen();
        const KaderDaten k = kader_lesen(kader);
        for (int p = 1; p <= k.kader_anzahl; ++p) namen.append(k.kader_name[p].toText());
    } catch (const PwkFehler&) {
    } catch (const std::invalid_argument&) {
    }
    return namen;
}

QSizeF spielart_dialog_legen(QWidget* fenster, QWidget* rahmen, QWidget* beschriftung, ComboBox* art,
                             QWidget* knopfLinks, QWidget* knopfRechts) {
    const QSizeF g = fenster_mittig_setzen(fenster, 0.4, 0.4);
    const double w = g.width();
    const double h = g.height();
    setzeLageTwips(rahmen, 0.03 * w, 0.03 * h, 0.92 * w, 0.71 * h);
    setzeLageTwips(knopfLinks, 0.55 * w, 0.75 * h, 0.19 * w, 0.1 * h);
    setzeLageTwips(knopfRechts, 0.75 * w, 0.75 * h, 0.19 * w, 0.1 * h);
    const double fw = 0.92 * w;
    const double fh = 0.71 * h;
    setzeLageTwips(beschriftung, 0.05 * fw, 0.1 * fh, 0.9 * fw, 0.1 * fh);
    setzeLageTwips(art, 0.05 * fw, 0.21 * fh, 0.9 * fw, art->sizeHint().height() * kTwipsProPixel);
    for (const char* a : {"Ligaspiele", "Freundschaftsspiele", "Pokalspiele"}) art->addItem(QString::fromLatin1(a));
    art->setText(QStringLiteral("Ligaspiele"));
    // The frame's size, not the window's: callers can place further controls in the frame by the
    // same fractions as the label and the box above.
    return {fw, fh};
}

}  // namespace pwk
