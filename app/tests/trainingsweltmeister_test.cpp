// From the attendance capture to the printed training-game ranking: a session recorded in
// the capture window reaches the old attendance file, which the ranking page reads.
#include "app/tests/programm_testhilfe.h"
#include "core/laden/loaders.h"
#include "core/tests/liga_testdaten.h"
#include "core/training/beteiligung.h"
#include "core/training/beteiligung_auswertung.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "platform/tests/pdf_lesen.h"
#include "platform/tests/text_tinte.h"
#include "printouts/page_frame.h"
#include "printouts/training_pages.h"
#include "training/attendance_capture.h"
#include "training/training_forms.h"

#include <QDir>
#include <algorithm>
#include <map>
#include <set>
#include <cmath>
#include <gtest/gtest.h>

namespace pwk {
namespace {

class WeltmeisterTest : public test::ProgrammTest {
protected:
    WeltmeisterTest() : ProgrammTest(Date::fromYmd(2024, 3, 1), QStringLiteral("default"), QStringLiteral("SV Nord")) {}
    void SetUp() override {
        ProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Anna"), QStringLiteral("Ben"),
                                                      QStringLiteral("Cem"), QStringLiteral("Dora")});
        test::schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td"), RecordWriter().number(0));
        RecordWriter tage;
        tage.number(1);
        tage.date(Date::fromYmd(2024, 3, 5));
        test::schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), tage);
    }
    void TearDown() override {
        Forms::unloadAll();
        training_zuruecksetzen();
        ProgrammTest::TearDown();
    }
};

TEST_F(WeltmeisterTest, ErfassteEinheitErgibtDieGedruckteRangliste) {
    aktuelle_daten_laden();
    BeteiligungErfassenFenster& f = Forms::of<BeteiligungErfassenFenster>();
    f.Show();  // the 5th, recorded after Yes
    // Anna plays for A, Ben and Dora for B (team 0), Cem is ill; B wins 3:1.
    ErfassungDaten& e = erfassung_daten();
    e.team[1] = 1;
    e.anwesenheitscode[3] = 2;
    f.zeilenGeaendert();
    f.abschlussspielHaken->setValue(1);
    f.toreAFeld->setText(QStringLiteral("1"));
    f.toreBFeld->setText(QStringLiteral("3"));
    f.sitzungSpeichern();

    const Beteiligungsdatei alt = beteiligung_lesen(BeteiligungsLayout::Alt, QStringLiteral("td"));
    ASSERT_EQ(alt.sitzungen.size(), 1u);
    EXPECT_EQ(alt.sitzungen[0].abschluss.toText(), QStringLiteral("J"));
    const std::vector<Weltmeisterzeile> t =
        weltmeister_tabelle({QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cem"), QStringLiteral("Dora")}, alt);
    ASSERT_EQ(t.size(), 4u);
    EXPECT_EQ(t[0].name, QStringLiteral("Ben"));
    EXPECT_EQ(t[0].spiele, 1);
    EXPECT_EQ(t[0].siege, 1);
    EXPECT_EQ(t[0].punkte, 3);
    EXPECT_EQ(t[0].tore, 3);
    EXPECT_EQ(t[0].gegentore, 1);
    EXPECT_EQ(t[1].name, QStringLiteral("Dora"));  // team 0 plays for B
    EXPECT_EQ(t[3].name, QStringLiteral("Anna"));
    EXPECT_EQ(t[3].punkte, 0);
    EXPECT_EQ(t[3].tore, 1);
    EXPECT_EQ(t[3].gegentore, 3);
    EXPECT_EQ(t[2].name, QStringLiteral("Cem"));  // ill: no game
    EXPECT_EQ(t[2].spiele, 0);

    meldungen_->antworte(Antwort::Ja);
    hauptfenster().ereignisAusloesen(Hauptereignis::TrainingsweltmeisterDrucken);
    const QStringList gedruckt = pdfs();
    ASSERT_EQ(gedruckt.size(), 1);
    const QString text = test::pdfTextLesen(QDir(ausgabe_).filePath(gedruckt.front()));
    const qsizetype ben = text.indexOf(QStringLiteral("Ben"));
    const qsizetype dora = text.indexOf(QStringLiteral("Dora"));
    const qsizetype cem = text.indexOf(QStringLiteral("Cem"));
    const qsizetype anna = text.indexOf(QStringLiteral("Anna"));
    EXPECT_TRUE(ben >= 0 && ben < dora && dora < cem && cem < anna) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("alle erfassten Trainingsspiele - keine Spielformen")));
}

// The printed ranking of a squad of 45: every name and figure stands inside its box, clear
// of the box's bottom line, in one size; the grey band under the title starts at the frame,
// and the frame spans the paper's printable width.
class WeltmeisterSaisonTest : public test::SaisonProgrammTest {
protected:
    WeltmeisterSaisonTest() : SaisonProgrammTest(test::kSaison) {}
};

TEST_F(WeltmeisterSaisonTest, FuenfundvierzigZeilenStehenInIhrenKaestenUndDasBandAmRahmen) {
    TrainingsweltmeisterDruckSeite& f = Forms::of<TrainingsweltmeisterDruckSeite>();
    f.Show();
    f.seiteNeuZeichnen();
    const PictureBox& b = *f.seitenBild;
    const double w = b.breite() / 1.25;
    const double h = b.hoehe() / 2.25;
    std::vector<const ZeichenBefehl*> kaesten;
    bool band = false;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt) continue;
        if (z.fuellFarbe == RGB(160, 160, 160)) {
            band = true;
            EXPECT_NEAR(z.p1.x(), kBreiterRahmenLinks * w, 1);
        }
        if (z.p1.y() >= 0.25 * h - 1) kaesten.push_back(&z);
    }
    EXPECT_TRUE(band);
    int zeilentexte = 0;
    std::set<double> groessen;
    // Each row's texts on one baseline: the tops of their lines, by the blue box of the row.
    std::map<long, std::set<long>> zeilenanfaenge;
    for (const ZeichenBefehl& t : b.anzeigeliste()) {
        if (t.art != ZeichenBefehl::Art::Text || t.p2.y() < 0.25 * h || t.text.trimmed().isEmpty()) continue;
        const double mitte = (t.p1.y() + t.p2.y()) / 2;
        bool gefunden = false;
        for (const ZeichenBefehl* k : kaesten) {
            if (t.p1.x() < k->p1.x() || t.p1.x() > k->p2.x() || mitte < k->p1.y() || mitte > k->p2.y()) continue;
            ++zeilentexte;
            groessen.insert(t.schriftGroesse);
            zeilenanfaenge[std::lround(k->p1.y())].insert(std::lround(t.p1.y()));
            // The letters' ink inside the box, within a pixel, as the layout check measures.
            const QRectF kasten = QRectF(k->skala.nachPixel(k->p1.x(), k->p1.y()), k->skala.nachPixel(k->p2.x(), k->p2.y()));
            const QRectF tinte = test::textTinte(t);
            EXPECT_GT(tinte.top(), kasten.top() - 1) << t.text.toStdString();
            EXPECT_LT(tinte.bottom(), kasten.bottom() + 1) << t.text.toStdString();
            gefunden = true;
            break;
        }
        EXPECT_TRUE(gefunden) << t.text.toStdString() << " " << t.p1.x() << "," << t.p1.y();
    }
    // Nine texts a row; a row for every player with a training game, most of the 45.
    const auto zeilen = std::count_if(kaesten.begin(), kaesten.end(), [](const ZeichenBefehl* k) { return k->fuellFarbe == kBlau; });
    EXPECT_GE(zeilen, 40);
    EXPECT_EQ(zeilentexte, 9 * zeilen);
    EXPECT_EQ(groessen.size(), 1u);
    for (const auto& [zeile, anfaenge] : zeilenanfaenge) EXPECT_EQ(anfaenge.size(), 1u) << zeile;

    // The places begin right of where the heading badge's small "Mannschaft" begins: a
    // column of places under that label would read as its list.
    double etikett = -1;
    std::set<long> platzanfaenge;
    for (const ZeichenBefehl& t : b.anzeigeliste()) {
        if (t.art != ZeichenBefehl::Art::Text) continue;
        if (t.text == u"Mannschaft") etikett = t.skala.nachPixel(t.p1.x(), 0).x();
        bool zahl = false;
        t.text.trimmed().toInt(&zahl);
        if (zahl && t.farbe == kWeiss && t.p2.y() >= 0.25 * h) platzanfaenge.insert(std::lround(t.skala.nachPixel(t.p1.x(), 0).x()));
    }
    ASSERT_GE(etikett, 0);
    ASSERT_FALSE(platzanfaenge.empty());
    for (const long x : platzanfaenge) EXPECT_GE(x, std::lround(etikett) + 2);

    // On paper the sheet spans at least 90 % of the printable width.
    const QRectF inhalt = b.zeichnung().inhalt();
    const DruckAuftrag papier;
    const QSizeF bereich(papier.seitenBreite(), papier.seitenHoehe());
    const Seitenmassstab m = seitenmassstab(inhalt.right() * kTwipsProPixel, inhalt.bottom() * kTwipsProPixel, bereich);
    EXPECT_GE(inhalt.width() * kTwipsProPixel * m.quer, 0.9 * bereich.width());
}

}  // namespace
}  // namespace pwk
