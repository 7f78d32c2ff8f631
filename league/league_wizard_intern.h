// Small helpers that the four windows of the new-league wizard share.
#pragma once

#include "league/league_common.h"

#include "platform/controls.h"
#include "platform/fonts.h"

#include <QColor>
#include <QLineEdit>
#include <QPalette>
#include <QRectF>
#include <QSizeF>
#include <QString>

namespace pwk::assistent {

inline const QString kInfo = QStringLiteral("Info");
inline const QColor kGruen = QColor(0, 255, 0);

// The window's standard font, which every control of the wizard keeps.
inline QFont standardSchrift() { return zeichenSchrift(QStringLiteral("MS Sans Serif"), 8.25); }

inline void hintergrundSetzen(TextBox* box, const QColor& farbe) {
    QLineEdit* feld = box->einzeilig();
    QPalette p = feld->palette();
    p.setColor(QPalette::Base, farbe);
    feld->setPalette(p);
}

inline QColor hintergrundVon(const TextBox* box) { return box->einzeilig()->palette().color(QPalette::Base); }


// Places a control whose height follows its font (a drop-down box): left, top, width.
inline void ohneHoeheSetzen(QWidget* w, double links, double oben, double breite) {
    setzeLageTwips(w, links, oben, breite, w->sizeHint().height() * 15.0);
}

}  // namespace pwk::assistent
