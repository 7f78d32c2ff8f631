// Stand-in windows for the renderer's targets: a window of the given name holding picture
// boxes of the given object names, each 3000 x 2000 twips, so a test can see which picture
// a key draws into and read its display list.
#pragma once

#include "platform/form.h"
#include "platform/picture_box.h"

#include <QStringList>

namespace pwk::test {

inline constexpr double kZielBreite = 3000;
inline constexpr double kZielHoehe = 2000;

class Zielfenster : public Form {
public:
    Zielfenster(const QString& name, const QStringList& bilder) : Form(name) {
        for (const QString& b : bilder) {
            auto* p = new PictureBox(this, b);
            p->setzeLage(0, 0, kZielBreite, kZielHoehe);
        }
    }
    PictureBox* bild(const QString& name) const { return findChild<PictureBox*>(name); }
};

// Registers a stand-in under the name, once per test binary.
inline void zielfensterRegistrieren(const QString& name, const QStringList& bilder) {
    if (Forms::isRegistered(name)) return;
    Forms::registerForm(name, [name, bilder] { return new Zielfenster(name, bilder); });
}

inline PictureBox* zielbild(const QString& fenster, const QString& bild) {
    return static_cast<Zielfenster*>(Forms::get(fenster))->bild(bild);
}

}  // namespace pwk::test
