// What the drawing and printing tests need beyond the shared Qt application: the
// program's fonts, registered once per test binary.
#pragma once

#include "platform/fonts.h"
#include "platform/tests/qt_app.h"

namespace pwk::test {

inline void zeichenUmgebung() {
    static const bool bereit = [] {
        schriftenRegistrieren();
        return true;
    }();
    (void)bereit;
}

}  // namespace pwk::test
