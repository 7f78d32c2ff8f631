// The match plan window: its load and work files, the notes, the take-over of an earlier
// line-up through the board's procedure slot, the print question, the opponent analysis,
// and the availability list.
#include "match/tests/spiel_testhilfe.h"

#include "core/laden/loaders.h"
#include "core/saison/verfuegbarkeit.h"
#include "core/tests/spieldatei_testdaten.h"
#include "mainwindow/print_preview.h"
#include "match/availability_window.h"
#include "match/matchplan_procedures.h"
#include "match/matchplan_window.h"

namespace pwk::test {
namespace {

// The board's print page as a recording probe: how often it loaded and printed again.
class DruckProbe : public DruckSeitenFenster {
public:
    static constexpr const char* kName = "MatchplanDruckSeite";
    DruckProbe() : DruckSeitenFenster(QString::fromLatin1(kName)) {}
    // Counts a repeat print and returns a default result, so nothing is printed. The first print
    // does not come through here: the form's Load stands for it, which is why the two are counted
    // apart.
    DruckErgebnis drucken() override {
        ++nachgedruckt;
        return {};
    }
    // Static, because Forms creates the page and the test reads the counters without an instance.
    // They outlive a test, so whoever uses them sets them to 0 first.
    static inline int geladen = 0;
    static inline int nachgedruckt = 0;

protected:
    SeitenErgebnis seiteZeichnen() override { return SeitenErgebnis::Gezeichnet; }
    void Load() override { ++geladen; }
};

class MatchplanTest : public SpielFensterTest {
protected:
    void SetUp() override {
        SpielFensterTest::SetUp();
        ligadateiSchreiben(kTestLiga, {"Nord", "Heim", "Sued", "West"});
        // The selection, squad and planned days, as the start-up loader leaves them.
        ASSERT_TRUE(erfassungsdaten_laden().fehlerfrei());
        // Stands in for the line-up board: the window calls this slot, and the test sees the names
        // and the tactic without a board being open. The lambda holds the fixture's this pointer,
        // so it may be called only while that fixture lives.
        matchplan_prozeduren().aufstellung_uebernehmen = [this](const QStringList& namen, const QString& taktik) {
            uebernommen.emplace_back(namen, taktik);
        };
    }
    // Returns the open form, loading it if needed. Without an Unload between them, two calls reach
    // the same form, so a reference from the first call still shows its state after the second.
    static MatchplanFenster& plan() { return oeffnen<MatchplanFenster>(); }
    // Expected content of a work file with n unmarked rows: nullen(2) is "0\r\n0\r\n".
    static QByteArray nullen(int n) {
        QByteArray b;
        for (int k = 0; k < n; ++k) b += "0\r\n";
        return b;
    }
    std::vector<std::pair<QStringList, QString>> uebernommen;
};

TEST_F(MatchplanTest, LadenSetztArbeitsdateienUndListen) {
    schreiben(QStringLiteral("\\temp\\verfug"), QByteArray("1\r\n"));
    spielAnlegen(SpielArt::Ligaspiele, QStringLiteral("Nord_2024_(Heim)"), spiel({}));
    MatchplanFenster& f = plan();
    // The file held a single "1" before the opening. The 25 zeros show that loading overwrites old
    // marks and writes the full number of rows.
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\verfug")), nullen(25));
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\jetzt")), nullen(1));
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\jetzt2")), nullen(1));
    EXPECT_EQ(f.taktikenListe->text(), QStringLiteral("4-4-2"));
    EXPECT_EQ(f.gegnerAuswahl->text(), QStringLiteral("Nord"));
    EXPECT_EQ(f.gegnerAuswahl->listCount(), 4);
    EXPECT_EQ(f.spielortAuswahl->text(), QStringLiteral("Heim"));
    EXPECT_EQ(f.bewertungAuswahl->text(), QStringLiteral("Zweikampf"));
    EXPECT_EQ(f.zeitraumAuswahl->text(), QStringLiteral("alle Einheiten"));
    EXPECT_EQ(f.spieldatumFeld->text(), QStringLiteral("10.08.2024"));
    EXPECT_EQ(f.ligaspieleListe->listCount(), 1);
    // Choosing an entry here starts a take-over, as AufstellungUebernehmen shows, so loading must
    // leave the list without a selection.
    EXPECT_EQ(f.ligaspieleListe->listIndex(), -1);
    EXPECT_EQ(f.katalogTaktik->text(), QStringLiteral("Taktik"));
    EXPECT_EQ(f.katalogTaktik->listCount(), 15);
    // isVisibleTo asks about the state relative to the form, so the page checks do not depend on
    // the form itself being on the screen.
    EXPECT_TRUE(f.spielerliste->isVisibleTo(&f));
    EXPECT_FALSE(f.gegnerSeite->isVisibleTo(&f));
    f.seitenReiter->setSelectedIndex(2);
    EXPECT_TRUE(f.gegnerSeite->isVisibleTo(&f));
    EXPECT_FALSE(f.spielerliste->isVisibleTo(&f));
}

TEST_F(MatchplanTest, NotizenUndSchliessen) {
    MatchplanFenster& f = plan();
    f.notizenSonstiges->setText(QStringLiteral("abc"));
    f.katalogSonstiges->setListIndex(2);
    // Three characters in the field get two blanks and the catalogue text on the same line; four
    // characters, as in the next step, get a line break first. An empty field, tried last, gets
    // the blanks but no break.
    EXPECT_EQ(f.notizenSonstiges->text(), QStringLiteral("abc  Treffpunkt Uhrzeit"));
    f.notizenSonstiges->setText(QStringLiteral("abcd"));
    // Index 2 was already chosen once. Choosing it again must add the text again, so the result
    // cannot depend on the index having changed.
    f.katalogSonstiges->setListIndex(2);
    EXPECT_EQ(f.notizenSonstiges->text(), QStringLiteral("abcd\r\n  Treffpunkt Uhrzeit"));
    f.katalogGegner->setListIndex(0);
    EXPECT_EQ(f.notizenGegner->text(), QStringLiteral("  Gegner"));

    // "Formular schließen" only hides: notes and work files stay.
    schreiben(QStringLiteral("\\temp\\verfug"), QByteArray("1\r\n"));
    schreiben(QStringLiteral("\\temp\\jetzt"), QByteArray("1\r\n"));
    f.schliessenKnopf->click();
    EXPECT_FALSE(f.isVisible());
    plan();
    EXPECT_EQ(f.notizenSonstiges->text(), QStringLiteral("abcd\r\n  Treffpunkt Uhrzeit"));
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\verfug")), "1\r\n");

    // The close box unloads; the next opening loads afresh.
    f.Unload();
    MatchplanFenster& neu = plan();
    EXPECT_EQ(neu.notizenSonstiges->text(), QString());
    EXPECT_EQ(neu.notizenGegner->text(), QString());
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\verfug")), nullen(25));
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\jetzt")), nullen(1));
}

TEST_F(MatchplanTest, AufstellungUebernehmen) {
    spielAnlegen(SpielArt::Ligaspiele, QStringLiteral("eins"), spiel({}));
    spielAnlegen(SpielArt::Ligaspiele, QStringLiteral("fehlt"), spiel({}));
    spielAnlegen(SpielArt::Ligaspiele, QStringLiteral("ohne_taktik"), spiel({}, QStringLiteral("5-5")));
    // spielAnlegen wrote both the list entry and the file. Removing only the file leaves a game
    // that can be chosen but not read.
    QFile::remove(pfad(QStringLiteral("\\liga\\spiele\\SP106_fehlt")));
    MatchplanFenster& f = plan();
    QStringList elf;
    for (int i = 1; i <= 11; ++i) elf.append(QStringLiteral("S%1").arg(i));

    // Another game's missing file blocks nothing.
    f.ligaspieleListe->setText(QStringLiteral("eins"));
    ASSERT_EQ(uebernommen.size(), 1u);
    EXPECT_EQ(uebernommen[0].first, elf);
    EXPECT_EQ(uebernommen[0].second, QStringLiteral("4-4-2"));
    EXPECT_TRUE(meldungen.gezeigt.empty());

    // The chosen game's file missing, and a key no longer listed: nothing handed over.
    f.ligaspieleListe->setText(QStringLiteral("fehlt"));
    // Rewrites the list on disk while the form still offers "eins". The choice below fails
    // although that game's file exists, so the key is looked up in the current list file at the
    // time of the choice.
    spiellisteSchreiben(kTestLiga, {"ohne_taktik"});
    f.ligaspieleListe->setText(QStringLiteral("eins"));
    EXPECT_EQ(uebernommen.size(), 1u);
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{QStringLiteral("Datei nicht gefunden [Spiel]."),
                                                       QStringLiteral("Datei nicht gefunden [Spiel].")}));

    // A missing tactic file: handed over first, then named.
    meldungen.gezeigt.clear();
    // The fixture writes tactic files for "4-4-2" and "3er" only, so "5-5" names a tactic without
    // a file. The game itself can be read, so its line-up is still passed on with that name.
    f.ligaspieleListe->setText(QStringLiteral("ohne_taktik"));
    ASSERT_EQ(uebernommen.size(), 2u);
    EXPECT_EQ(uebernommen[1].second, QStringLiteral("5-5"));
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{QStringLiteral("Datei nicht gefunden [Taktik].")}));

    // "Aufstellung letztes Spiel": the game list's last game.
    spiellisteSchreiben(kTestLiga, {"ohne_taktik", "eins"});
    // The tactic tells which game was taken: "4-4-2" belongs to "eins", the last entry, while the
    // first would have given "5-5".
    f.aufstellungLetztesSpielKnopf->click();
    ASSERT_EQ(uebernommen.size(), 3u);
    EXPECT_EQ(uebernommen[2].second, QStringLiteral("4-4-2"));
}

TEST_F(MatchplanTest, AusdruckenFragtUndDrucktErneut) {
    MatchplanFenster& f = plan();
    // The answer is queued before the click, because the question is asked and answered inside the
    // click.
    meldungen.antworte(Antwort::Nein);
    f.ausdruckenKnopf->click();
    ASSERT_EQ(meldungen.texte().size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0].titel, QStringLiteral("Info"));
    EXPECT_EQ(meldungen.texte()[0], QStringLiteral("Wollen Sie wirklich den Plan für das nächste Spiel ausdrucken?"));

    // Without the print page "Ja" shows nothing; with it the first loads (and prints), a
    // second while it is loaded prints again.
    meldungen.antworte(Antwort::Ja);
    f.ausdruckenKnopf->click();
    Forms::registerForm<DruckProbe>();
    DruckProbe::geladen = DruckProbe::nachgedruckt = 0;
    meldungen.antworte(Antwort::Ja);
    f.ausdruckenKnopf->click();
    EXPECT_EQ(DruckProbe::geladen, 1);
    EXPECT_EQ(DruckProbe::nachgedruckt, 0);
    meldungen.antworte(Antwort::Ja);
    f.ausdruckenKnopf->click();
    EXPECT_EQ(DruckProbe::geladen, 1);
    EXPECT_EQ(DruckProbe::nachgedruckt, 1);
    meldungen.antworte(Antwort::Nein);
    f.ausdruckenKnopf->click();
    EXPECT_EQ(DruckProbe::nachgedruckt, 1);
}

TEST_F(MatchplanTest, GegneranalyseBeiWahlDerSeite) {
    const Date heute = Date::fromYmd(2024, 8, 10);
    const auto tag = [&](int d) { return analyseTag(heute, d); };
    analyseLigaSchreiben(kTestLiga, heute);
    auswahldateienSchreiben(kTestLiga, QStringLiteral("A"));
    MatchplanFenster& f = plan();
    f.seitenReiter->setSelectedIndex(2);
    f.gegnerAuswahl->setText(QStringLiteral("C"));
    f.spielortAuswahl->setListIndex(0);  // "Heim"
    EXPECT_EQ(f.spieldatumFeld->text(), tag(3).format(QStringLiteral("dd.mm.yyyy")));
    const PictureBox& b = *f.gegneranalyseBild;
    const double W = b.scaleWidth();
    std::vector<QColor> ergebnisse;
    // The picture keeps its drawing commands, so the test reads them back instead of pixels.
    // Result boxes are found by their left edge at 85 % of the width, within one unit; comparing
    // the colours in drawing order pins their number as well.
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && std::abs(z.p1.x() - 0.85 * W) < 1)
            ergebnisse.push_back(z.fuellFarbe);
    const QColor gelb = RGB(255, 255, 0), gruen = RGB(0, 255, 0), rot = RGB(255, 0, 0);
    EXPECT_EQ(ergebnisse, (std::vector<QColor>{gelb, gruen, gruen, rot, gelb}));
    EXPECT_TRUE(enthaeltText(b, QStringLiteral(":")));
    std::vector<QString> raenge;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.farbe == gelb) raenge.push_back(z.text);
    EXPECT_EQ(raenge, (std::vector<QString>{" 3 .", " 1 .", " 3 .", " 1 ."}));
    // Yellow stars: 2 + 6 + 2 + 6, 300 lines each.
    int gelbeLinien = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Linie && z.farbe == gelb) ++gelbeLinien;
    EXPECT_EQ(gelbeLinien, 16 * 300);

    // The date follows the place: against "C", "Heim" gave tag(3) and "Ausw" gives tag(5).
    f.spielortAuswahl->setListIndex(1);  // "Ausw"
    EXPECT_EQ(f.spieldatumFeld->text(), tag(5).format(QStringLiteral("dd.mm.yyyy")));

    // An opponent that is no team of the league: no result rows, no yellow stars or ranks
    // of the one before.
    f.gegnerAuswahl->setText(QStringLiteral("Z"));
    f.spielortAuswahl->setListIndex(0);
    int reihen = 0, gelbes = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && std::abs(z.p1.x() - 0.01 * W) < 1) ++reihen;
        // Leaves out boxes and counts yellow text and lines together, so one zero covers both
        // ranks and stars.
        if (z.art != ZeichenBefehl::Art::Rechteck && z.farbe == gelb) ++gelbes;
    }
    EXPECT_EQ(reihen, 0);
    EXPECT_EQ(gelbes, 0);
    EXPECT_FALSE(enthaeltText(b, QStringLiteral(":")));
    // This label is still drawn, so the zeros above do not come from an empty picture.
    EXPECT_TRUE(enthaeltText(b, QStringLiteral("Defensive:")));
}

TEST_F(MatchplanTest, Verfuegbarkeitsliste) {
    kaderSchreiben(QStringLiteral("erste"), {"Anna", "Ben", "Cem", "Dora"});
    spiellisteSchreiben(kTestLiga, {"g1"});
    spieldateiSchreiben(QStringLiteral("g1"), {wechsel("Ben", "Dora"), tor("Anna")}, {"Anna", "Ben", "Cem"});
    MatchplanFenster& f = plan();
    f.verfuegbarkeitKnopf->click();
    VerfuegbarkeitFenster& v = Forms::of<VerfuegbarkeitFenster>();
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\verfug")), nullen(25));
    EXPECT_TRUE(enthaeltText(*v.spielerliste, QStringLiteral("Dora")));
    EXPECT_TRUE(enthaeltText(*v.spielerliste, QStringLiteral("TO: 1")));
    EXPECT_TRUE(enthaeltText(*v.spielerliste, QStringLiteral("EW: 1")));
    // enthaeltText compares whole strings, so this matches only an entry with nothing after the
    // blank.
    EXPECT_TRUE(enthaeltText(*v.spielerliste, QStringLiteral("TB: ")));

    // The picture is split into 25 equal rows, one for each line of the work file. A height of 2.5
    // * h is the middle of the third row and switches index 2; 9.5 * h switches index 9, beyond
    // the four players of the squad.
    const double h = v.spielerliste->scaleHeight() / 25;
    v.verfuegbarkeitUmschalten(2.5 * h);
    EXPECT_EQ(verfuegbarkeit_lesen()[2], 1);
    EXPECT_EQ(gefuellteKaesten(*v.spielerliste, RGB(255, 0, 0)).size(), 1u);
    v.verfuegbarkeitUmschalten(2.5 * h);
    EXPECT_EQ(verfuegbarkeit_lesen()[2], 0);
    v.verfuegbarkeitUmschalten(2 * h);  // on a boundary: nothing switches
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\verfug")), nullen(25));

    // "Schließen" keeps the marks; a row past the squad can be marked too.
    v.verfuegbarkeitUmschalten(9.5 * h);
    v.schliessenKnopf->click();
    oeffnen<VerfuegbarkeitFenster>();
    EXPECT_EQ(verfuegbarkeit_lesen()[9], 1);
    EXPECT_EQ(gefuellteKaesten(*v.spielerliste, RGB(255, 0, 0)).size(), 1u);
}

}  // namespace
}  // namespace pwk::test
