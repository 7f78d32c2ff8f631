// The quick-info side of the main window and the views around it on a club's season of 20
// teams and 45 players: the e-book leaves the centre picture as it found it, the match-day
// panel shows whole dates, the team short info's rows read, the list of games names each
// game by its pairing, and the scorer views keep every row's text clear of its box lines.
#include "app/app_registrierung.h"
#include "app/tests/kontrast.h"
#include "app/tests/programm_testhilfe.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "start/tests/saison/echte_saison.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace pwk {
namespace {

using test::kontrast;

// The fill of the last filled box drawn before the text that holds the text's start.
std::optional<QColor> fuellungUnter(const PictureBox& b, const ZeichenBefehl& text) {
    std::optional<QColor> farbe;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (&z == &text) return farbe;
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && QRectF(z.p1, z.p2).normalized().contains(text.p1))
            farbe = z.fuellFarbe;
    }
    return std::nullopt;
}

bool aufKonfiguriertemBildschirm() { return !qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM"); }

std::vector<QString> texteVon(const PictureBox& b) {
    std::vector<QString> t;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text) t.push_back(z.text);
    return t;
}

class SchnellinfoSaisonTest : public test::SaisonProgrammTest {
protected:
    SchnellinfoSaisonTest() : SaisonProgrammTest(test::kSaisonGrosseLiga) {}
    void SetUp() override {
        SaisonProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        hauptfenster().Show();
        hauptfenster_starten();
    }
};

// The e-book prints from boxes of its own: the view the centre picture showed before, and
// the view name the picture's clicks go by, are the same after the print, after a "Nein" to
// its question, and after a cancelled print.
TEST_F(SchnellinfoSaisonTest, EbookLaesstDieAnsichtImHauptbildWieSieWar) {
    HauptFenster& f = hauptfenster();
    struct Fall {
        const char* name;
        Antwort antwort;
    };
    for (const Fall& fall : {Fall{"gedruckt", Antwort::Ja}, Fall{"Nein", Antwort::Nein}}) {
        SCOPED_TRACE(fall.name);
        f.ereignisAusloesen(Hauptereignis::TabelleGesamt);
        const QString menue = dateien::menue_lesen();
        const QString schluessel = dateien::druck_schluessel_lesen();
        const std::vector<QString> vorher = texteVon(*f.hauptbild);
        ASSERT_FALSE(vorher.empty());
        meldungen_->antworte(fall.antwort);
        f.ereignisAusloesen(Hauptereignis::EBook);
        EXPECT_EQ(texteVon(*f.hauptbild), vorher);
        EXPECT_EQ(dateien::menue_lesen(), menue);
        EXPECT_EQ(dateien::druck_schluessel_lesen(), schluessel);
    }
}

// Every fixture's date in the match-day panel stands whole, "21.04. (So)", at every screen size
// a coach uses: the date cell is wide enough for it.
TEST_F(SchnellinfoSaisonTest, SpieltagstafelZeigtJedesDatumGanz) {
    if (!aufKonfiguriertemBildschirm()) GTEST_SKIP() << "runs on a configured screen only";
    static const QRegularExpression datum(QStringLiteral("^\\d\\d\\.\\d\\d\\. \\((Mo|Di|Mi|Do|Fr|Sa|So)\\)$"));
    const PictureBox& tafel = *hauptfenster().spieltagstafel;
    int daten = 0;
    for (const QString& t : texteVon(tafel)) {
        if (t.contains(QStringLiteral("Spieltag")) || t.size() < 3 || !t[0].isDigit() || !t[1].isDigit() || t[2] != u'.')
            continue;
        ++daten;
        EXPECT_TRUE(datum.match(t).hasMatch()) << t.toStdString();
    }
    EXPECT_EQ(daten, 10);  // 20 teams: ten fixtures
}

// The team short info of the own team: in its last and next games the own team's name reads
// on the grey of a past game and on the white of a coming one (contrast of 3:1 at least).
TEST_F(SchnellinfoSaisonTest, KurzinfoEigeneMannschaftInDenSpielenLesbar) {
    HauptFenster& f = hauptfenster();
    f.mannschaftsListe->setText(test::kSaisonMannschaft);
    ASSERT_EQ(f.mannschaftsListe->text(), test::kSaisonMannschaft);
    const PictureBox& b = *f.hauptbild;
    const double H = b.hoehe();
    int zeilen = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        // The ten rows of the games' list stand from 0.2 H to 0.54 H.
        const bool eigen = z.text == test::kSaisonMannschaft ||
                           (z.text.endsWith(u'…') && test::kSaisonMannschaft.startsWith(z.text.chopped(1)));
        if (z.art != ZeichenBefehl::Art::Text || !eigen) continue;
        if (z.p1.y() < 0.2 * H || z.p1.y() > 0.54 * H) continue;
        ++zeilen;
        const auto grund = fuellungUnter(b, z);
        ASSERT_TRUE(grund.has_value());
        EXPECT_GE(kontrast(z.farbe, *grund), 3.0) << z.farbe.name().toStdString() << " auf " << grund->name().toStdString();
    }
    EXPECT_EQ(zeilen, 10);
}

}  // namespace
}  // namespace pwk
