// The season results printout: the dialog's question and league list, the rows of the own
// team's fixtures with their dates and coloured results, and a league without teams.
#include "printouts/season_results_print.h"

#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/tests/text_tinte.h"
#include "printouts/page_frame.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <QPushButton>
#include <gtest/gtest.h>

namespace pwk {
namespace {

using namespace test;

const QString kLiga = QStringLiteral("Kreisliga");
constexpr double W = kSeitenBreite / 1.25;
constexpr double H = kSeitenHoehe / 2.25;

class SaisonergebnisseTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({kLiga, QStringLiteral("default")}));
        auswahldateienSchreiben(kLiga, "Heim");
    }

    // The page of a league of the two clubs, the first holding the selection, whose first
    // day holds their game 2:1.
    void einSpielZeichnen(const QString& heim, const QString& gast) {
        auswahldateienSchreiben(kLiga, heim);
        ligaSchreiben(kLiga, {heim, gast}, 2, {{1, {{heim, gast, QStringLiteral("2"), QStringLiteral("1")}}}});
        saisonergebnisse_zeichnen(seite_, kLiga);
    }

    // The fill of the result cell of day d of D, or an invalid colour when there is none.
    QColor ergebnisfeld(int d, int tage) const {
        const double y = 0.2 * H + (d - 1) * 0.9 * H / tage;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && nahe(z.p1.x(), 0.9 * W) && nahe(z.p1.y(), y))
                return z.fuellFarbe;
        return {};
    }

    // Whether t is drawn from x in the row from y to y + h.
    bool inZeile(const QString& t, double x, double y, double h) const {
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == t && nahe(z.p1.x(), x) && z.p1.y() >= y &&
                z.p1.y() < y + h)
                return true;
        return false;
    }

    PictureBox seite_;
};

TEST_F(SaisonergebnisseTest, ZeilenMitDatumUndErgebnisfarben) {
    ligaSchreiben(kLiga, {"Heim", "Nord", "Süd", "West"}, 6,
                  {{1, {{"Heim", "Nord", "2", "1"}}},
                   {2, {{"Süd", "Heim", "1", "3"}}},
                   {3, {{"Heim", "West", "2", "2"}}},
                   {4, {{"Nord", "Heim", "2", ""}}},
                   {5, {{"Heim", "Süd", "", "1"}}},
                   {6, {{"West", "Heim", "10", "9"}}}});
    spieltagSchreiben(kLiga, 1, {{"Heim", "Nord", "2", "1"}}, Date::fromYmd(2024, 8, 10));
    saisonergebnisse_zeichnen(seite_, kLiga);

    EXPECT_TRUE(inZeile("1. Spieltag", 0.12 * W, 0.2 * H, 0.12 * H));
    EXPECT_TRUE(inZeile("10.08.2024", 0.26 * W, 0.2 * H, 0.12 * H));
    EXPECT_TRUE(inZeile("Heim - Nord", 0.42 * W, 0.2 * H, 0.075 * H));
    EXPECT_TRUE(inZeile("2:1", 0.92 * W, 0.2 * H, 0.12 * H));
    EXPECT_EQ(ergebnisfeld(1, 6), QColor(0, 255, 0));
    EXPECT_EQ(ergebnisfeld(2, 6), QColor(0, 255, 0));  // away 1:3
    EXPECT_EQ(ergebnisfeld(3, 6), QColor(255, 255, 0));
    EXPECT_EQ(ergebnisfeld(4, 6), QColor(255, 255, 255));  // only the home goal stored
    EXPECT_TRUE(inZeile("2:", 0.92 * W, 0.2 * H + 3 * 0.15 * H, 0.12 * H));
    EXPECT_FALSE(ergebnisfeld(5, 6).isValid());  // only the away goal: no cell
    EXPECT_EQ(ergebnisfeld(6, 6), QColor(255, 0, 0));  // 10:9 for the home side
    // Each score readable on its box: white on the loss's red, black on green and yellow.
    for (const auto& [ergebnis, farbe] : {std::pair{"10:9", kWeiss}, {"2:1", kSchwarz}, {"2:2", kSchwarz}})
        for (const ZeichenBefehl* z : texte(seite_, QString::fromLatin1(ergebnis))) EXPECT_EQ(z->farbe, farbe) << ergebnis;
    // The frame takes the paper's printable width, the heading band inside it.
    bool rahmen = false;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        rahmen |= z.art == ZeichenBefehl::Art::Rechteck && !z.gefuellt && nahe(z.p1.x(), kBreiterRahmenLinks * W) &&
                  nahe(z.p2.x(), kBreiterRahmenRechts * W) && nahe(z.p1.y(), 0.09 * H);
    EXPECT_TRUE(rahmen);
    // 4 teams: 6 rows of 0.15 H.
    EXPECT_TRUE(inZeile("6. Spieltag", 0.12 * W, 0.2 * H + 5 * 0.15 * H, 0.12 * H));
    EXPECT_TRUE(textAn(seite_, "Spieltage für Kreisliga  (2024/2025)", 0.1 * W, 0.11 * H));
    EXPECT_TRUE(textAn(seite_, "für die Mannschaft Heim", 0.1 * W, 0.13 * H));
}

// Long club names: the pairing ends left of the result box.
TEST_F(SaisonergebnisseTest, LangePaarungEndetVorDemErgebnis) {
    const QString heim = QStringLiteral("SV Germania Bietigheim-Bissingen II");
    const QString gast = QStringLiteral("TSV Schwäbisch Hall-Hessental");
    einSpielZeichnen(heim, gast);
    const ZeichenBefehl* paarung = nullptr;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text.startsWith(QStringLiteral("SV Germania"))) paarung = &z;
    ASSERT_NE(paarung, nullptr);
    EXPECT_LT(textTinte(*paarung).right(), seite_.nachPixel(0.9 * W, 0).x());
}

// Names too long for one line at 6 pt take two lines in the row's room, both names whole,
// each line left of the result box and above the next row.
TEST_F(SaisonergebnisseTest, SehrLangePaarungAufZweiZeilenGanz) {
    const QString heim = QStringLiteral("SV Germania Bietigheim-Bissingen II");
    const QString gast = QStringLiteral("1. FC Ilshofen-Eckartshausen II");
    einSpielZeichnen(heim, gast);
    QStringList zeilen;
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.p1.x() < 0.41 * W || z.p1.x() > 0.5 * W) continue;
        zeilen << z.text;
        EXPECT_LT(textTinte(z).right(), seite_.nachPixel(0.9 * W, 0).x()) << z.text.toStdString();
        EXPECT_LT(textTinte(z).bottom(), seite_.nachPixel(0, 0.2 * H + 0.9 * H / 2).y()) << z.text.toStdString();
    }
    EXPECT_EQ(zeilen.join(u' '), heim + QStringLiteral(" - ") + gast);
}

// With 38 match days every day label, date and result stands with its ink inside its box,
// clear of the box's lines.
TEST_F(SaisonergebnisseTest, AchtunddreissigSpieltageTexteInIhrenKaesten) {
    QStringList teams{"Heim"};
    for (int i = 1; i < 20; ++i) teams << QStringLiteral("Gegner %1").arg(i);
    std::map<int, std::vector<Begegnung>> spiele;
    for (int d = 1; d <= 38; ++d) spiele[d] = {{"Heim", teams[(d - 1) % 19 + 1], "10", "2"}};
    ligaSchreiben(kLiga, teams, 38, spiele);
    saisonergebnisse_zeichnen(seite_, kLiga);
    int geprueft = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.p1.y() < 0.2 * H) continue;
        const bool tag = z.text.endsWith(". Spieltag"), ergebnis = z.text == "10:2", datum = z.text.count(u'.') == 2;
        if (!tag && !ergebnis && !datum) continue;
        const int d = static_cast<int>((z.p1.y() - 0.2 * H) / (0.9 * H / 38));
        const double oben = 0.2 * H + d * 0.9 * H / 38;
        // The bottom of the filled box the text stands in.
        double unten = oben;
        for (const ZeichenBefehl& k : seite_.anzeigeliste())
            if (k.art == ZeichenBefehl::Art::Rechteck && k.gefuellt && nahe(k.p1.y(), oben) && k.p1.x() <= z.p1.x() &&
                k.p2.x() > z.p1.x())
                unten = k.p2.y();
        const QRectF tinte = textTinte(z);
        EXPECT_GT(tinte.top(), seite_.nachPixel(0, oben).y()) << z.text.toStdString();
        EXPECT_LT(tinte.bottom(), seite_.nachPixel(0, unten).y()) << z.text.toStdString();
        ++geprueft;
    }
    EXPECT_EQ(geprueft, 3 * 38);
}

TEST_F(SaisonergebnisseTest, DatumOhneDatumLeer) {
    ligaSchreiben(kLiga, {"Heim", "Nord", "Süd", "West"}, 6);
    RecordWriter w;
    w.line({T("kein Datum"), T("Heim"), T("Nord"), Item(), Item()});
    for (int r = 1; r < 10; ++r) w.line({Item(), T(""), T(""), Item(), Item()});
    schreiben(spieltagDatei(kLiga, 1), w);
    saisonergebnisse_zeichnen(seite_, kLiga);
    EXPECT_FALSE(inZeile("kein Datum", 0.26 * W, 0.2 * H, 0.12 * H));
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        EXPECT_FALSE(z.art == ZeichenBefehl::Art::Text && nahe(z.p1.x(), 0.26 * W)) << z.text.toStdString();
    EXPECT_TRUE(inZeile("Heim - Nord", 0.42 * W, 0.2 * H, 0.075 * H));
}

TEST_F(SaisonergebnisseTest, LigaOhneMannschaftenHatKeineZeile) {
    ligadateiSchreiben(QStringLiteral("default"), {});
    saisonergebnisse_zeichnen(seite_, QStringLiteral("default"));
    EXPECT_TRUE(textAn(seite_, "für die Mannschaft Heim", 0.1 * W, 0.13 * H));
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) EXPECT_FALSE(z.text.endsWith(". Spieltag"));
}

TEST_F(SaisonergebnisseTest, DialogFragtUndDrucktDieGewaehlteLiga) {
    ligaSchreiben(kLiga, {"Heim", "Nord", "Süd", "West"}, 6, {{1, {{"Heim", "Nord", "2", "1"}}}});
    EXPECT_EQ(gewaehlte_liga(), kLiga);  // loads the dialog hidden: the first league
    SaisonergebnisseLigenDialog& f = oeffnen<SaisonergebnisseLigenDialog>();
    ASSERT_EQ(f.ligenListe->listCount(), 2);

    meldungen_->antworte(Antwort::Nein);
    f.druckenKnopf->click();
    EXPECT_EQ(meldungen_->gezeigt.back().text, "Wollen Sie wirklich die Spieltage dieser Liga drucken?");
    EXPECT_TRUE(f.isVisible());
    EXPECT_TRUE(pdfs().isEmpty());

    for (int i = 0; i < 2; ++i) {
        meldungen_->antworte(Antwort::Ja);
        meldungen_->antworte(Antwort::Ok);
        f.druckenKnopf->click();
    }
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(pdfs().size(), 2);
    const QStringList alle = pdfs();
    QProcess p;
    p.start("pdftotext", {"-layout", QDir(DruckAuftrag::ausgabeOrdner()).filePath(alle.front()), "-"});
    p.waitForFinished(30000);
    const QString text = QString::fromUtf8(p.readAllStandardOutput());
    EXPECT_TRUE(text.contains("Heim - Nord")) << text.toStdString();
    EXPECT_TRUE(text.contains("Spieltage für Kreisliga")) << text.toStdString();
}

}  // namespace
}  // namespace pwk
