// The printed summary of the game being entered: the events with the running score and the
// player taken off, the rows and boxes of the page, the cards on the tactic with the season
// figures of every squad player, a long events list, and a print at every press.
#include "printouts/game_summary_page.h"

#include "core/spiel/spielereignisse.h"
#include "core/spiel/taktik.h"
#include "core/tests/spieldatei_testdaten.h"
#include "mainwindow/main_window.h"
#include "match/event_dialog.h"
#include "match/lineup_board.h"
#include "match/match_forms.h"
#include "platform/controls.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/match_report_page.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

using namespace test;

constexpr double U = kSeitenHoehe / 2.5;  // across
constexpr double V = kSeitenBreite / 1.5;  // down

Spielereignis ereignis(const QString& art, int minute, const QString& text1 = {}, const QString& text2 = {}) {
    Spielereignis e = Spielereignis::neu(art);
    e.minute = minute;
    if (!text1.isEmpty()) e.angabe[0] = text1;
    if (!text2.isEmpty()) e.angabe[1] = text2;
    return e;
}

// A box outlined in the colour (not filled).
bool umrissDa(const PictureBox& b, const QColor& farbe, double x1, double y1, double x2, double y2) {
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && !z.gefuellt && z.farbe == farbe && nahe(z.p1.x(), x1) &&
            nahe(z.p1.y(), y1) && nahe(z.p2.x(), x2) && nahe(z.p2.y(), y2))
            return true;
    return false;
}

class SpielzusammenfassungTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        // The program's fonts, as the program prints with them (and as earlier tests of this
        // binary may have registered them already).
        zeichenUmgebung();
        spiel_formulare_registrieren();
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        taktik_schreiben(QStringLiteral("4-4-2"), {Taktikposition::bei(0.5, 0.4), Taktikposition::bei(0.2, 0.8)});
    }

    Spielberichtdaten daten(const std::vector<Spielereignis>& ev, const QString& mark = QStringLiteral("_(Heim)")) {
        Spielberichtdaten d;
        d.schluessel = QStringLiteral("2012/2013 Nord ") + mark;
        d.auswaerts = mark == QStringLiteral("_(Ausw)");
        d.spiel.ereignisse = ev;
        d.spiel.taktik = QStringLiteral("4-4-2");
        d.spiel.aufstellung[0] = QStringLiteral("Max");
        d.spiel.aufstellung[1] = QStringLiteral("Ali");
        return d;
    }

    // The dialog's title boxes, the board's tactic and names, and the working file.
    void eingabe(const std::vector<Spielereignis>& ev, const QString& mark, const QString& erster = "Max") {
        spieleingeben_schreiben(ev);
        SpielereignisseDialog& dialog = Forms::of<SpielereignisseDialog>();
        dialog.saisonAuswahl->setText(QStringLiteral("2012/2013"));
        dialog.gegnerAuswahl->setText(QStringLiteral("Nord"));
        dialog.spielortAuswahl->setText(mark);
        AufstellungFenster& brett = Forms::of<AufstellungFenster>();
        brett.taktikenListe->clear();
        brett.taktikenListe->addItem(QStringLiteral("4-4-2"));
        brett.taktikenListe->setListIndex(0);
        brett.spielerAuswahlen(0)->setText(erster);
    }

    static void drucken() { hauptfenster_prozeduren().spielzusammenfassung_drucken(); }
    // The printed text without blanks (the PDF reader sets them by the glyphs' gaps).
    static QString gedruckt() { return pdfText().remove(QLatin1Char(' ')); }

    PictureBox seite_;
};

TEST_F(SpielzusammenfassungTest, ZeilenKaestenUndKartenAufDerSeite) {
    Spielberichtdaten d = daten({ereignis("Tor", 10, "Max"), ereignis("Auswechslungen", 60, "Ali", "Bob"),
                                 ereignis("Karten", 70, "Gelb", "Bob")});
    spielzusammenfassung_zeichnen(seite_, d);
    // Rows: white with a black outline from 0.09 u to 0.95 u, 0.04 v apart from 0.73 v.
    for (int e = 0; e < 3; ++e) {
        const double t = (0.73 + 0.04 * e) * V;
        EXPECT_TRUE(kastenDa(seite_, kWeiss, 0.09 * U, t, 0.95 * U, t + 0.03 * V)) << e;
        EXPECT_TRUE(umrissDa(seite_, kSchwarz, 0.09 * U, t, 0.95 * U, t + 0.03 * V)) << e;
    }
    EXPECT_TRUE(textAn(seite_, " 10 .Minute", 0.1 * U, 0.73 * V));
    // The score box white, outlined black; the score bold black.
    EXPECT_TRUE(kastenDa(seite_, kWeiss, 0.9 * U, 0.74 * V, 0.98 * U, 0.775 * V));
    EXPECT_TRUE(umrissDa(seite_, kSchwarz, 0.9 * U, 0.74 * V, 0.98 * U, 0.775 * V));
    const auto stand = texte(seite_, " 1 : 0 ");
    ASSERT_EQ(stand.size(), 1u);
    EXPECT_TRUE(stand.front()->fett);
    EXPECT_EQ(stand.front()->farbe, kSchwarz);
    // The substitution: "EINW: " before the player taken off, the marks outlined black.
    EXPECT_TRUE(textAn(seite_, "EINW: Ali", 0.45 * U, 0.77 * V));
    EXPECT_TRUE(textAn(seite_, "Bob", 0.7 * U, 0.77 * V));
    EXPECT_TRUE(umrissDa(seite_, kSchwarz, 0.9 * U, 0.78 * V, 0.98 * U, 0.815 * V));
    EXPECT_TRUE(kastenDa(seite_, RGB(0, 255, 0), 0.91 * U, 0.785 * V, 0.935 * U, 0.81 * V));
    EXPECT_TRUE(umrissDa(seite_, kSchwarz, 0.91 * U, 0.785 * V, 0.935 * U, 0.81 * V));
    EXPECT_TRUE(umrissDa(seite_, kSchwarz, 0.945 * U, 0.785 * V, 0.97 * U, 0.81 * V));
    // Heading band without the title's text, and no light-green band behind the pitch.
    EXPECT_TRUE(texte(seite_, d.schluessel).size() == 2u);  // only the badge's two prints
    EXPECT_TRUE(kaesten(seite_, RGB(130, 255, 130)).empty());
    // Cards: middle 0.2 u + 0.45 v ty, right edge 0.32 u + 0.7 u tx - 0.25 u ty, 0.12 u + 0.05 v wide.
    for (const auto& [tx, ty, name] : {std::tuple{0.5, 0.4, "Max"}, std::tuple{0.2, 0.8, "Ali"}}) {
        const double m = 0.2 * U + 0.45 * V * ty;
        const double a = 0.32 * U + 0.7 * U * tx - 0.25 * U * ty;
        const double b = a - 0.12 * U - 0.05 * V;
        EXPECT_TRUE(kastenDa(seite_, kWeiss, a, m + 0.02 * V, b, m - 0.03 * V)) << name;
        // The name in the card's upper half, from 0.01 u in.
        const auto namen = texte(seite_, QString::fromUtf8(name));
        EXPECT_TRUE(std::any_of(namen.begin(), namen.end(), [&](const ZeichenBefehl* z) {
            const double mitte = (z->p1.y() + z->p2.y()) / 2;
            return nahe(z->p1.x(), b + 0.01 * U) && mitte > m - 0.03 * V && mitte < m - 0.005 * V;
        })) << name;
    }
    // The badges on the line 0.115 v: "Ligaspiel" and the title.
    EXPECT_TRUE(textAn(seite_, "Ligaspiel", 0.11 * U, 0.115 * V - 0.75 * 150));
    EXPECT_FALSE(texte(seite_, "Ligaspiel:").empty());
}

TEST_F(SpielzusammenfassungTest, OhneTaktikKeineKartenUndLangeListenBleibenAufDerSeite) {
    std::vector<Spielereignis> viele(80, ereignis("Karten", 5, "Gelb", "Bob"));
    Spielberichtdaten d = daten(viele);
    d.spiel.taktik.clear();
    spielzusammenfassung_zeichnen(seite_, d);
    EXPECT_TRUE(texte(seite_, "Max").empty());
    EXPECT_TRUE(d.dateifehler.isEmpty());
    // Past 65 events the rows close up to 2.63 v / (n + 0.75), row e at 0.69 v + e pitches.
    const double teilung = 2.63 / 80.75;
    EXPECT_TRUE(kastenDa(seite_, kWeiss, 0.09 * U, (0.69 + 80 * teilung) * V, 0.95 * U, 3.32 * V));
    // A tactic that cannot be read: the pitch without cards, the fault kept for its message.
    Spielberichtdaten kaputt = daten({});
    kaputt.spiel.taktik = QStringLiteral("fehlt");
    spielzusammenfassung_zeichnen(seite_, kaputt);
    EXPECT_EQ(kaputt.dateifehler.size(), 1);
    EXPECT_TRUE(texte(seite_, "Max").empty());
    EXPECT_FALSE(texte(seite_, "Ligaspiel").empty());
}

// Row e starts at 0.69 v + e pitches; past 65 events the pitch is 2.63 v / (n + 0.75) and
// every box of a row shrinks with it (row 0.75, score box 0.25 to 1.125 pitches), so the
// last row ends where the 65th does on a page that needs no closing up: at 3.32 v (27091.2
// twips), the score box 0.375 pitches below it, inside the page.
TEST_F(SpielzusammenfassungTest, LangeListenRueckenMitIhrenKaestenAuf) {
    for (const int n : {65, 66, 70, 300}) {
        const double p = std::min(0.04, 2.63 / (n + 0.75));
        Spielberichtdaten d = daten(std::vector<Spielereignis>(static_cast<std::size_t>(n), ereignis("Tor", 5, "Max")));
        spielzusammenfassung_zeichnen(seite_, d);
        for (const int e : {1, n}) {
            const double t = (0.69 + e * p) * V;
            EXPECT_TRUE(kastenDa(seite_, kWeiss, 0.09 * U, t, 0.95 * U, t + 0.75 * p * V)) << n << " " << e;
            EXPECT_TRUE(kastenDa(seite_, kWeiss, 0.9 * U, t + 0.25 * p * V, 0.98 * U, t + 1.125 * p * V))
                << n << " " << e;
        }
        double unten = 0;
        for (const QRectF& r : kaesten(seite_, kWeiss))
            if (r.left() > 0.08 * U && r.left() < 0.1 * U) unten = std::max(unten, r.bottom());
        EXPECT_NEAR(unten, 27091.2, 0.5) << n;
    }
    // 70 events in twips: a pitch of 303.33; row 70 from 26863.7 to 27091.2, its score box
    // from 26939.53 to 27204.95 (the page ends at 27360).
    Spielberichtdaten d = daten(std::vector<Spielereignis>(70, ereignis("Tor", 5, "Max")));
    spielzusammenfassung_zeichnen(seite_, d);
    EXPECT_TRUE(kastenDa(seite_, kWeiss, 0.09 * U, 26863.7, 0.95 * U, 27091.2));
    EXPECT_TRUE(kastenDa(seite_, kWeiss, 0.9 * U, 26939.53, 0.98 * U, 27204.95));
    EXPECT_TRUE(kastenDa(seite_, kWeiss, 0.09 * U, 26863.7 - 303.33, 0.95 * U, 27091.2 - 303.33));
}

TEST_F(SpielzusammenfassungTest, DruckZeigtSpielstandEinwechslungUndSaisonwerte) {
    // 31 players; the last one scores twice in a listed league game.
    QStringList kader;
    for (int i = 1; i <= 30; ++i) kader << QStringLiteral("Spieler%1").arg(i);
    kader << QStringLiteral("Zacharias");
    kaderSchreiben(QStringLiteral("erste"), kader);
    spieldateiSchreiben(QStringLiteral("A2024_(Heim)"), {tor("Zacharias", 5), tor("Zacharias", 50)}, {"Zacharias"});
    spiellisteSchreiben(QStringLiteral("Kreisliga"), {QStringLiteral("A2024_(Heim)")});

    eingabe({ereignis("Gegentor", 10), ereignis("Tor", 20, "Zacharias"), ereignis("Auswechslungen", 60, "Ali", "Bob")},
            QStringLiteral("_(Heim)"), QStringLiteral("Zacharias"));
    drucken();
    ASSERT_EQ(pdfs().size(), 1);
    const QString heim = gedruckt();
    EXPECT_TRUE(heim.contains(QStringLiteral("0:1"))) << heim.toStdString();
    EXPECT_TRUE(heim.contains(QStringLiteral("1:1")));
    EXPECT_TRUE(heim.contains(QStringLiteral("EINW:Ali")));
    EXPECT_TRUE(heim.contains(QStringLiteral("2T")));
    EXPECT_TRUE(heim.contains(QStringLiteral("1SP")));
    // The title badge from the dialog's boxes (its outlined letters come out of the PDF in
    // pieces, how many depends on the font's widths).
    for (const char* teil : {"2012/2013", "Nord", "_(Heim)"}) EXPECT_TRUE(heim.contains(QLatin1String(teil))) << teil;
    EXPECT_FALSE(QFile::exists(QStringLiteral("Liga/menu")));

    // A second press while the page is open prints again, from the boxes as they are then.
    QDir(DruckAuftrag::ausgabeOrdner()).removeRecursively();
    Forms::of<SpielereignisseDialog>().spielortAuswahl->setText(QStringLiteral("_(Ausw)"));
    drucken();
    ASSERT_EQ(pdfs().size(), 1);
    const QString ausw = gedruckt();
    EXPECT_TRUE(ausw.contains(QStringLiteral("1:0"))) << ausw.toStdString();
    EXPECT_TRUE(ausw.contains(QStringLiteral("1:1")));
    drucken();
    EXPECT_EQ(pdfs().size(), 2);
}

TEST_F(SpielzusammenfassungTest, FehlenderKaderMeldetUndDrucktNichts) {
    eingabe({ereignis("Tor", 20, "Max")}, QStringLiteral("_(Heim)"));
    ASSERT_TRUE(QFile::remove(QStringLiteral("Liga/Spielerkader/erste")));
    meldungen_->gezeigt.clear();
    drucken();
    EXPECT_TRUE(pdfs().isEmpty());
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->texte().front().contains(QStringLiteral("Es wurde nichts gedruckt.")));
}

}  // namespace
}  // namespace pwk
