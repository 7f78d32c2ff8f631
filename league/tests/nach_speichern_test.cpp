// After results are saved, the main window draws the view it shows and its match-day panel
// again from the files; a view drawn by other means since is left as it is.
#include "league/results_entry.h"
#include "league/table_view.h"
#include "league/tests/ansichten_testhilfe.h"
#include "platform/msgbox.h"

namespace pwk::test {
namespace {

const QStringList kTeams = {QStringLiteral("SV Nord"), QStringLiteral("FC Süd"), QStringLiteral("TuS West"),
                            QStringLiteral("VfB Ost")};

class NachSpeichernTest : public LigaAnsichtTest {
protected:
    void SetUp() override {
        // The results entry opens on the first day after today: day 4 (23.08.2024).
        uhr_ = FixedClock(Date::fromYmd(2024, 8, 20));
        LigaAnsichtTest::SetUp();
        if (HasFatalFailure()) return;
        tabellen_registrieren();
        ergebnisse_registrieren();
        Spielplan plan = rundenplan(kTeams);
        ergebnisseBis(plan, 3);
        ligaSchreiben(QStringLiteral("Kreisliga"), kTeams, plan);
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({QStringLiteral("Kreisliga")}));
        fenster().Show();
    }

    // The league table as the button "Tabelle" draws it, and the match-day panel.
    static std::pair<std::vector<QString>, std::vector<QString>> frischGezeichnet() {
        fenster().ereignisAusloesen(Hauptereignis::Tabelle);
        hauptfenster_prozeduren().spieltag_zeichnen(0);
        return {fenster().hauptbild->texte(), fenster().spieltagstafel->texte()};
    }

    // Enters 4:1 in the first row of the day the results entry opens on, saves, closes.
    static void ergebnisEintragen() {
        ErgebnisseEingebenFenster& e = oeffnen<ErgebnisseEingebenFenster>();
        ASSERT_EQ(e.spieltagNummerFeld->text(), QStringLiteral("4"));
        e.heimToreAuswahlen(0)->setText(QStringLiteral("4"));
        e.gastToreAuswahlen(0)->setText(QStringLiteral("1"));
        e.aenderungenSpeichernKnopf->click();
        e.schliessenKnopf->click();
    }

    SkriptMeldungen meldungen;
};

TEST_F(NachSpeichernTest, TabelleUndSpieltagZeigenDasGespeicherteErgebnis) {
    HauptFenster& f = fenster();
    const auto vorher = frischGezeichnet();
    ergebnisEintragen();
    ASSERT_TRUE(meldungen.gezeigt.empty()) << meldungen.texte().front().toStdString();
    const std::vector<QString> tabelle = f.hauptbild->texte();
    const std::vector<QString> spieltag = f.spieltagstafel->texte();
    EXPECT_NE(tabelle, vorher.first);
    EXPECT_NE(spieltag, vorher.second);
    // What a fresh drawing from the files shows.
    const auto danach = frischGezeichnet();
    EXPECT_EQ(tabelle, danach.first);
    EXPECT_EQ(spieltag, danach.second);
}

TEST_F(NachSpeichernTest, EineSeitherAndersGezeichneteAnsichtBleibt) {
    HauptFenster& f = fenster();
    frischGezeichnet();
    // The centre picture drawn by something that is no button, menu entry or list click.
    f.hauptbild->clear();
    f.hauptbild->print(QStringLiteral("eigene Ansicht"));
    ergebnisEintragen();
    EXPECT_EQ(f.hauptbild->texte(), std::vector<QString>{QStringLiteral("eigene Ansicht")});
}

}  // namespace
}  // namespace pwk::test
