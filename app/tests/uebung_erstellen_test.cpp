// "Übung erstellen" on the realistic season: every caption shows all its lines, and no
// slider's ticks run into the caption or the button under it.
#include "app/tests/programm_testhilfe.h"
#include "core/laden/loaders.h"
#include "exercises/exercise_editor.h"

#include <QApplication>
#include <gtest/gtest.h>

namespace pwk {
namespace {

class UebungErstellenTest : public test::SaisonProgrammTest {
protected:
    UebungErstellenTest() : SaisonProgrammTest(test::kSaison) {}
};

// The rectangle of a control in the window's coordinates.
QRect lage(const QWidget* w, const QWidget* fenster) { return QRect(w->mapTo(fenster, QPoint(0, 0)), w->size()); }

TEST_F(UebungErstellenTest, BeschriftungenGanzUndReglerOhneUeberlappung) {
    aktuelle_daten_laden();
    UebungErstellenFenster& f = Forms::of<UebungErstellenFenster>();
    f.Show();
    QApplication::processEvents();

    // Captions as high as their lines need at their width, and nothing drawn over them.
    for (const Label* l : {f.wegHinweis, f.beschreibungBeschriftung}) {
        EXPECT_GE(l->height(), l->heightForWidth(l->width())) << l->text().toStdString();
    }
    const QRect hinweis = lage(f.wegHinweis, &f);
    for (const TextBox* k : f.koordinatenFelder) EXPECT_GE(lage(k, &f).top(), hinweis.bottom());
    EXPECT_LE(lage(f.beschreibungBeschriftung, &f).bottom(), lage(f.beschreibungFeld, &f).top());

    // Each slider, ticks included, ends above what stands under it.
    const struct {
        const Slider* regler;
        const QWidget* darunter;
    } paare[] = {{f.intensitaetRegler, f.umfangBeschriftung},
                 {f.umfangRegler, f.spassFaktorBeschriftung},
                 {f.spassFaktorRegler, f.allesZuruecksetzenKnopf}};
    for (const auto& p : paare) {
        EXPECT_GE(p.regler->height(), p.regler->sizeHint().height()) << p.regler->objectName().toStdString();
        EXPECT_LT(lage(p.regler, &f).bottom(), lage(p.darunter, &f).top()) << p.regler->objectName().toStdString();
    }
}

}  // namespace
}  // namespace pwk
