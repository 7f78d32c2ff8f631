// Where a control draws its caption, for checks that measure whether the caption fits.
#pragma once

#include <QRect>

class QWidget;

namespace pwk {

// The place where a caption's text is drawn inside its push button, check box, option
// button (beside its indicator) or label, in pixels; the whole control for any other.
QRect beschriftungsFeld(const QWidget* w);

}  // namespace pwk
