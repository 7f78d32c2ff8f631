// The team statistics window: the no-data state and its end, the ranked bars of a
// category, the list's selection after closing, and a category without data.
#include "core/tests/spieldatei_testdaten.h"
#include "league/tests/ansichten_testhilfe.h"
#include "mainwindow/ereignisse.h"
#include "match/match_forms.h"
#include "match/team_statistics.h"
#include "match/team_statistics_window.h"

#include <gtest/gtest.h>

namespace pwk::test {
namespace {

// Opens the window through its menu event and reads the chart's display list. The game list starts
// out empty, so the window first comes up in its no-data state.
class MannschaftsstatistikFensterTest : public LigaAnsichtTest {
protected:
    void SetUp() override {
        LigaAnsichtTest::SetUp();
        if (HasFatalFailure()) return;
        spiel_formulare_registrieren();
        spiellisteSchreiben("Kreisliga", {});
        fenster();
    }
    // Asks for the window at each call. A reference kept over Unload() would point at a destroyed
    // window.
    static MannschaftsstatistikFenster& f() { return Forms::of<MannschaftsstatistikFenster>(); }
    void oeffnen14() { fenster().ereignisAusloesen(Hauptereignis::Mannschaftsstatistik); }
    static QString druckSchluessel() { return readRecords(pfad("\\temp\\druck_aktuell")).next().toText(); }
    // Collects the blue bars from top to bottom as drawn. Only boxes whose left edge lies at 0.412
    // W count, the line where the bars start, so a bar of zero length is found too.
    static std::vector<QRectF> balken() {
        std::vector<QRectF> r;
        for (const ZeichenBefehl& z : f().diagramm->anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == kBlau &&
                std::abs(z.p1.x() - 0.412 * f().diagramm->breite()) < 1)
                r.emplace_back(z.p1, z.p2);
        return r;
    }
};

TEST_F(MannschaftsstatistikFensterTest, OhneSpielKeineDatenUndDanachWiederDieListe) {
    oeffnen14();
    ASSERT_TRUE(Forms::isLoaded<MannschaftsstatistikFenster>());
    EXPECT_EQ(f().kategorienListe->listCount(), 9);
    EXPECT_TRUE(f().kategorienListe->isHidden());
    EXPECT_TRUE(f().kategorieBeschriftung->isHidden());
    const auto t = f().diagramm->texte();
    EXPECT_TRUE(enthaelt(t, "alle Kategorien"));
    EXPECT_TRUE(enthaelt(t, "[KEINE DATEN VORHANDEN]"));
    EXPECT_EQ(druckSchluessel(), "Mannschaftsstatistik");

    spieldateiSchreiben("A2024_(Heim)", {});
    spiellisteSchreiben("Kreisliga", {"A2024_(Heim)"});
    // Hide() keeps the window alive, so the next opening has to lead the same window out of its
    // no-data state and show the list again.
    f().Hide();
    oeffnen14();
    EXPECT_FALSE(f().kategorienListe->isHidden());
    EXPECT_EQ(f().kategorieBeschriftung->text(), "Auswahl:");
    EXPECT_FALSE(enthaelt(f().diagramm->texte(), "[KEINE DATEN VORHANDEN]"));
}

TEST_F(MannschaftsstatistikFensterTest, ToreAlsRangfolgeMitBalken) {
    test::kaderSchreiben(QStringLiteral("erste"), QStringList{"Anna", "Bea", "Cem"});
    // Cem has 5 goals, Anna 2 and Bea none, so the expected ranking differs from the squad's
    // order.
    spieldateiSchreiben("A2024_(Heim)", {tor("Anna"), tor("Anna"), tor("Cem"), tor("Cem"), tor("Cem"), tor("Cem"),
                                         tor("Cem")});
    spiellisteSchreiben("Kreisliga", {"A2024_(Heim)"});
    oeffnen14();
    f().kategorienListe->setText("Tore");
    const PictureBox& b = *f().diagramm;
    const double W = b.breite();
    const double H = b.hoehe();
    const std::vector<QRectF> r = balken();
    ASSERT_EQ(r.size(), 3u);
    // The leader's bar takes the full length, from 0.412 W to 0.8775 W. Anna's is 2 / 5 = 0.4 of
    // it, and Bea keeps her row with a bar of length zero.
    EXPECT_NEAR(r[0].right(), 0.8775 * W, 1);
    EXPECT_NEAR(r[1].width(), 0.4 * r[0].width(), 1);
    EXPECT_NEAR(r[2].width(), 0, 1);
    // The rows divide 0.85 H among the players, so a larger squad gets lower rows. With three of
    // them the second bar begins at 0.13 H + 0.2833 H + 0.004 H = 0.4173 H.
    const double h = 0.85 * H / 3;
    EXPECT_NEAR(r[1].top(), 0.13 * H + h + 0.004 * H, 1);
    const auto t = b.texte();
    EXPECT_TRUE(enthaelt(t, "Cem"));
    EXPECT_TRUE(enthaelt(t, " 5 "));
    EXPECT_TRUE(enthaelt(t, "Spielername"));

    // "letzten 4" without enough sessions: the chart stays.
    const std::size_t vorher = b.anzeigeliste().size();
    // The chart does not change, but the selection does: the list still shows this entry after the
    // window is closed and opened again.
    f().kategorienListe->setText("Trainingsbeteiligung - letzten 4 Einheiten");
    EXPECT_EQ(b.anzeigeliste().size(), vorher);

    // The button keeps the selection; the close box unloads the window.
    f().schliessenKnopf->click();
    oeffnen14();
    EXPECT_EQ(f().kategorienListe->text(), "Trainingsbeteiligung - letzten 4 Einheiten");
    f().Unload();
    // Runs the pending deferred deletions now, since no event loop does it in a test. The next
    // opening then makes a new window, whose list has no selection.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    oeffnen14();
    EXPECT_EQ(f().kategorienListe->listIndex(), -1);
}

// A click is quiet from the squad file on: a squad file that cannot be read leaves the
// picture as it was; a listed game that cannot be read adds nothing to the chart drawn.
// Only a selection file that cannot be read is told.
TEST_F(MannschaftsstatistikFensterTest, KlickBleibtStillAusserBeiDenAuswahldateien) {
    test::kaderSchreiben(QStringLiteral("erste"), QStringList{"Anna", "Bea"});
    spieldateiSchreiben("A2024_(Heim)", {tor("Bea")});
    spiellisteSchreiben("Kreisliga", {"A2024_(Heim)", "fehlt2024_(Ausw)"});
    oeffnen14();
    // Opening the window may already have told of the missing game, so only messages from the
    // click are counted.
    meldungen_->gezeigt.clear();
    f().kategorienListe->setText("Tore");
    // The text after the check is evaluated only when the check fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(meldungen_->gezeigt.empty()) << meldungen_->texte().front().toStdString();
    ASSERT_EQ(balken().size(), 2u);
    EXPECT_TRUE(enthaelt(f().diagramm->texte(), " 1 "));

    const struct {
        const char* datei;
        bool gemeldet;
    } faelle[] = {{"\\liga\\spielerkader\\erste", false}, {"\\liga\\WPK_aktuelle_spielerkadereinheit", true}};
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.datei);
        const QString datei = pfad(QString::fromUtf8(fall.datei));
        // Keeps the file's bytes, which are written back at the end of the round, so the second
        // case starts with a readable squad again.
        const QByteArray inhalt = [&] {
            QFile d(datei);
            return d.open(QIODevice::ReadOnly) ? d.readAll() : QByteArray();
        }();
        ASSERT_TRUE(QFile::remove(datei));
        // Drops the remembered file contents; otherwise the removed file could still be answered
        // from memory.
        dateiinhalte_vergessen();
        const std::size_t vorher = f().diagramm->anzeigeliste().size();
        meldungen_->gezeigt.clear();
        // In the second round the same text is set once more. The message expected there shows
        // that this counts as a click as well.
        f().kategorienListe->setText("Spiele");
        EXPECT_EQ(f().diagramm->anzeigeliste().size(), vorher);
        EXPECT_EQ(meldungen_->gezeigt.size(), fall.gemeldet ? 1u : 0u);
        writeBytes(datei, inhalt);
        dateiinhalte_vergessen();
    }
}

}  // namespace
}  // namespace pwk::test
