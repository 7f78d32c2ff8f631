// The one error boundary of the handlers of every window's controls.
#include "core/dateien/record.h"
#include "platform/controls.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/tests/qt_app.h"

#include <gtest/gtest.h>

#include <QComboBox>
#include <new>
#include <stdexcept>

namespace pwk {
namespace {

// Each click takes the next branch of the handler: clicks one to three throw a different exception
// type, and the fourth returns normally, which shows the connection outlives the failures.
TEST(Fehlergrenze, EinKnopfHandlerMeldetSeinenFehlerUndDasProgrammLaeuftWeiter) {
    SkriptMeldungen meldungen;
    QWidget fenster;
    auto* knopf = new CommandButton(QStringLiteral("Speichern"), &fenster);
    int versuche = 0;
    verbinden(knopf, &QPushButton::clicked, &fenster, [&] {
        ++versuche;
        if (versuche == 1) throw FileError(QStringLiteral("liga/x"), QStringLiteral("Die Datei fehlt."));
        if (versuche == 2) throw std::bad_alloc();
        if (versuche == 3) throw std::out_of_range("vector::_M_range_check: __n (which is 7)");
    });
    for (int i = 0; i < 4; ++i) EXPECT_NO_THROW(knopf->click());
    EXPECT_EQ(versuche, 4);
    // ASSERT rather than EXPECT, because the checks below index entries 0 to 2 and would read past
    // the end of a shorter list.
    ASSERT_EQ(meldungen.gezeigt.size(), 3u);
    EXPECT_EQ(meldungen.gezeigt[0].text,
              FileError(QStringLiteral("liga/x"), QStringLiteral("Die Datei fehlt.")).meldung());
    EXPECT_EQ(meldungen.gezeigt[1].text, QStringLiteral("Nicht genug Speicher, um diese Aktion auszuführen."));
    // Only the absence of the exception's internal text is checked here, so the wording of the
    // general message may change freely.
    EXPECT_FALSE(meldungen.gezeigt[2].text.contains(QStringLiteral("vector")));
    for (const Meldung& m : meldungen.gezeigt) EXPECT_EQ(m.titel, QStringLiteral("Info"));
}

TEST(Fehlergrenze, HandlerMitArgumentenBekommenSie) {
    SkriptMeldungen meldungen;
    QComboBox box;
    box.addItems({QStringLiteral("a"), QStringLiteral("b")});
    int gewaehlt = -1;
    // Connected after addItems, since filling the empty box already moves its index from -1 to 0;
    // the handler then sees only the change from 0 to 1.
    verbinden(&box, &QComboBox::currentIndexChanged, &box, [&](int i) { gewaehlt = i; });
    box.setCurrentIndex(1);
    EXPECT_EQ(gewaehlt, 1);
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST(Fehlergrenze, AbgesichertSagtObEsGelang) {
    SkriptMeldungen meldungen;
    EXPECT_TRUE(abgesichert([] {}));
    EXPECT_FALSE(abgesichert([] { throw std::logic_error("x"); }));
    // One message for two calls: the successful one adds none.
    EXPECT_EQ(meldungen.gezeigt.size(), 1u);
}

}  // namespace
}  // namespace pwk
