// The attendance capture grid of a squad of 45: each option of a row stands once, the ones
// not chosen readable on their grey cells, the chosen one over its coloured box.
#include "app/tests/programm_testhilfe.h"
#include "core/laden/loaders.h"
#include "platform/picture_box.h"
#include "training/attendance_capture.h"
#include "training/training_forms.h"

#include <QSet>
#include <gtest/gtest.h>

namespace pwk {
namespace {

class ErfassungSaisonTest : public test::SaisonProgrammTest {
protected:
    ErfassungSaisonTest() : SaisonProgrammTest(test::kSaison) {}
    void TearDown() override {
        Forms::unloadAll();
        training_zuruecksetzen();
        SaisonProgrammTest::TearDown();
    }
};

TEST_F(ErfassungSaisonTest, JedeWahlStehtEinmalUndLesbar) {
    aktuelle_daten_laden();
    BeteiligungErfassenFenster& f = Forms::of<BeteiligungErfassenFenster>();
    f.Show();
    // Row 1 took part with grade 3, row 2 was ill with grade 6, the rest are open.
    ErfassungDaten& e = erfassung_daten();
    e.anwesenheitscode[1] = 1;
    e.leistungscode[1] = 3;
    e.anwesenheitscode[2] = 2;
    e.leistungscode[2] = 6;
    beteiligung_erfassung_zeichnen(0, 0);

    const QSet<QString> optionen = {QStringLiteral("teilg."), QStringLiteral("krank"), QStringLiteral("verl."),
                                    QStringLiteral("verhind."), QStringLiteral("1"), QStringLiteral("2"),
                                    QStringLiteral("3"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("6")};
    QMap<QString, int> anzahl;
    int weiss = 0;
    for (const ZeichenBefehl& z : f.erfassungBild->anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || !optionen.contains(z.text) || z.p2.y() < 0.1 * f.erfassungBild->scaleHeight())
            continue;
        ++anzahl[z.text];
        if (z.farbe == kWeiss) ++weiss;
    }
    // Forty-five rows, each option once (the row numbers 1 to 6 stand in the blue boxes).
    for (const QString& o : {QStringLiteral("teilg."), QStringLiteral("krank"), QStringLiteral("verl."),
                             QStringLiteral("verhind.")})
        EXPECT_EQ(anzahl.value(o), 45) << o.toStdString();
    for (const QString& o : {QStringLiteral("3"), QStringLiteral("5")}) EXPECT_EQ(anzahl.value(o), 46) << o.toStdString();
    // White only on the blue numbers of rows 1 to 6 and on the red boxes of row 2's choices.
    EXPECT_EQ(weiss, 6 + 2);
}

}  // namespace
}  // namespace pwk
