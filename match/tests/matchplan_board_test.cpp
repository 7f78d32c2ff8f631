// The match plan board: placing players on the pitch, the bench and the rest list, the
// player list's pages, the formation's line moves and the opponent analysis.
#include "match/tests/spiel_testhilfe.h"

#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/liga/gegneranalyse.h"
#include "core/saison/matchplan_daten.h"
#include "core/training/beteiligung.h"
#include "match/matchplan_board.h"
#include "match/matchplan_window.h"
#include "platform/tests/text_tinte.h"

#include <chrono>
#include <cstdint>
#include <thread>

namespace pwk::test {
namespace {

std::vector<ZeichenBefehl> kaesten(const PictureBox& b, const QColor& fuellung) {
    std::vector<ZeichenBefehl> k;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == fuellung) k.push_back(z);
    }
    return k;
}

bool enthaelt(const std::vector<QString>& texte, const QString& t) {
    return std::find(texte.begin(), texte.end(), t) != texte.end();
}

class MatchplanBoardTest : public SpielFensterTest {
protected:
    void SetUp() override {
        SpielFensterTest::SetUp();
        if (HasFatalFailure()) return;
        QStringList namen{QStringLiteral("Anna"), QStringLiteral("Ben")};
        for (int i = 3; i <= 11; ++i) namen.append(QStringLiteral("Spieler %1").arg(i));
        namen.append(QStringLiteral("Maximilianus Langname"));
        kaderSchreiben(QStringLiteral("erste"), namen);
        // Keeper, a second place beside him, four defenders, four midfielders, a striker.
        const std::vector<std::pair<double, double>> orte{{0.4, 0.85}, {0.45, 0.85}, {0.1, 0.7}, {0.4, 0.7},
                                                          {0.6, 0.7},  {0.9, 0.7},   {0.1, 0.45}, {0.4, 0.5},
                                                          {0.6, 0.4},  {0.9, 0.45},  {0.5, 0.2}};
        std::vector<Taktikposition> p;
        for (const auto& [x, y] : orte) p.push_back(Taktikposition::bei(x, y));
        taktiken_alle_schreiben({QStringLiteral("Elf")});
        taktik_schreiben(QStringLiteral("Elf"), p);
        RecordWriter zonen;
        zonen.number(9);
        const std::vector<std::tuple<const char*, double, double, double, double>> z{
            {"TW", 0, 0.8, 1, 1},     {"LV", 0, 0.6, 0.3, 0.8},  {"IV", 0.3, 0.6, 0.7, 0.8},
            {"RV", 0.7, 0.6, 1, 0.8}, {"LM", 0, 0.3, 0.3, 0.6},  {"RM", 0.7, 0.3, 1, 0.6},
            {"OM", 0.3, 0.3, 0.7, 0.45}, {"DM", 0.3, 0.45, 0.7, 0.6}, {"ST", 0, 0.01, 1, 0.3}};
        for (const auto& [code, x1, y1, x2, y2] : z) {
            zonen.line({Item::text(QString::fromLatin1(code)), Item::number(x1), Item::number(y1), Item::number(x2),
                        Item::number(y2)});
        }
        schreiben(QStringLiteral("\\liga\\taktiken\\taktiken_pos.txt"), zonen);
        ASSERT_TRUE(erfassungsdaten_laden().fehlerfrei());
    }
    static MatchplanFenster& plan() { return oeffnen<MatchplanFenster>(); }
};

TEST_F(MatchplanBoardTest, SpielerSetzenVerschiebenUndFreigeben) {
    MatchplanFenster& f = plan();
    PictureBox& b = *f.spielfeld;
    b.setzeLage(0, 0, 9000, 6000);
    MatchplanDaten& m = matchplan_daten();
    m.gewaehlter_spieler = QStringLiteral("Anna");
    const auto platz = [&](int i) { return m.feld_belegung[static_cast<std::size_t>(i)]; };

    taktikfeld_zeichnen(3200, 5300, Feldmodus(1));  // both boxes: the higher place wins
    EXPECT_EQ(platz(2), QStringLiteral("Anna"));
    EXPECT_EQ(platz(1), QString());

    taktikfeld_zeichnen(2800, 5300, Feldmodus(1));
    EXPECT_EQ(platz(1), QStringLiteral("Anna"));
    EXPECT_EQ(platz(2), QString());
    const std::vector<ZeichenBefehl> rot = kaesten(b, RGB(255, 0, 0));
    ASSERT_EQ(rot.size(), 1u);
    EXPECT_NEAR(rot[0].p1.x(), 2640, 1e-6);
    EXPECT_NEAR(rot[0].p1.y(), 5040, 1e-6);
    EXPECT_NEAR(rot[0].p2.x(), 4560, 1e-6);
    EXPECT_NEAR(rot[0].p2.y(), 5640, 1e-6);

    taktikfeld_zeichnen(4950, 5300, Feldmodus(1));  // right of both boxes
    EXPECT_EQ(platz(1), QStringLiteral("Anna"));
    EXPECT_TRUE(kaesten(b, RGB(255, 0, 0)).empty());

    m.gewaehlter_spieler = QStringLiteral("Ben");
    taktikfeld_zeichnen(2800, 5300, Feldmodus(2));  // a right click frees, whoever is chosen
    EXPECT_EQ(platz(1), QString());
}

TEST_F(MatchplanBoardTest, BankUndRestliste) {
    MatchplanFenster& f = plan();
    MatchplanDaten& m = matchplan_daten();
    for (int j = 1; j <= 12; ++j) m.bank_setzen(j, 1);
    f.spielfeld->setzeLage(0, 0, 8000, 5400);  // the pitch on the smallest screen
    taktikfeld_zeichnen(0, 0, Feldmodus(0));
    const std::vector<QString> t = f.spielfeld->texte();
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Reservebank")));
    for (int n = 12; n <= 21; ++n) EXPECT_TRUE(enthaelt(t, QString::number(n))) << n;
    EXPECT_FALSE(enthaelt(t, QStringLiteral("22")));
    // Marked players 11 and 12 find no bench place: the rest list, cut to 12 characters,
    // and shorter still with "…" where those do not fit the entry's box.
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Spieler 11")));
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString& s) {
        return s == QStringLiteral("Maximilianus") ||
               (s.endsWith(QStringLiteral("…")) && QStringLiteral("Maximilianus").startsWith(s.chopped(1)) && s.size() > 4);
    }));
    EXPECT_FALSE(enthaelt(t, QStringLiteral("Maximilianus Langname")));
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral("Anna")), 1);  // on the bench only

    // Choosing a benched player and clicking nowhere takes him off the bench.
    m.gewaehlter_spieler = QStringLiteral("Anna");
    taktikfeld_zeichnen(10, 10, Feldmodus(1));
    EXPECT_EQ(m.bank(1), 0);
}

// The rest list goes round the positions that stand in its area: no name lies under a
// position's box, and every player off the pitch and the bench is listed.
TEST_F(MatchplanBoardTest, RestlisteLaesstDiePositionenFrei) {
    taktik_schreiben(QStringLiteral("Tief"), {Taktikposition::bei(0.3, 0.85), Taktikposition::bei(0.8, 0.9)});
    taktiken_alle_schreiben({QStringLiteral("Tief")});
    MatchplanFenster& f = plan();
    PictureBox& b = *f.spielfeld;
    b.setzeLage(0, 0, 8000, 5400);
    taktikfeld_zeichnen(0, 0, Feldmodus(0));
    const double W = b.breite(), H = b.hoehe();
    std::vector<QRectF> positionen, rest;
    for (const ZeichenBefehl& z : kaesten(b, RGB(210, 210, 210))) {
        const QRectF r = QRectF(z.p1, z.p2).normalized();
        if (std::abs(r.width() - 0.2 * W) < 1 && std::abs(r.height() - 0.08 * H) < 1) positionen.push_back(r);
    }
    for (const QColor& grau : {RGB(210, 210, 210), RGB(230, 230, 230)}) {
        for (const ZeichenBefehl& z : kaesten(b, grau)) {
            const QRectF r = QRectF(z.p1, z.p2).normalized();
            if (std::abs(r.width() - 0.099 * W) < 1 && r.top() >= 0.8 * H - 1) rest.push_back(r);
        }
    }
    ASSERT_EQ(positionen.size(), 2u);
    EXPECT_EQ(rest.size(), 12u);
    for (const QRectF& r : rest) {
        EXPECT_LE(r.bottom(), H + 1);
        for (const QRectF& p : positionen) EXPECT_FALSE(r.intersected(p).width() > 0 && r.intersected(p).height() > 0);
    }
}

// Loading draws the pitch, the player list and the formation just as the drawing
// procedures draw them called one by one in the load's order, each drawing rasterised as it
// comes: the same display lists, the same pixels, the same line-up state.
TEST_F(MatchplanBoardTest, LadenZeichnetWieDieEinzelnenAufrufe) {
    MatchplanDaten& m = matchplan_daten();
    m.feld_belegung[1] = QStringLiteral("Anna");
    m.feld_belegung[4] = QStringLiteral("Spieler 5");
    m.bank_setzen(2, 1);
    m.bank_setzen(12, 1);
    m.gewaehlter_spieler = QStringLiteral("Ben");
    zonen_anzahl_aktualisieren(0);

    struct Stand {
        std::vector<QImage> bilder;
        std::vector<std::vector<ZeichenBefehl>> listen;
        std::array<QString, kFeldplaetze + 1> feld;
        std::vector<int> bank;
        std::array<double, kFeldplaetze + 1> fx, fy;
        std::optional<double> anlauf;
        int filter, zonen;
    };
    const auto stand = [&](const MatchplanFenster& f) {
        Stand s;
        for (const PictureBox* b : {f.spielfeld, f.spielerliste, f.formationBild}) {
            s.bilder.push_back(b->image());
            s.listen.push_back(b->anzeigeliste());
        }
        s.feld = m.feld_belegung;
        s.bank = m.bank_markierung;
        s.fx = m.formation_x;
        s.fy = m.formation_y;
        s.anlauf = m.anlauflinie_y;
        s.filter = m.positionsfilter;
        s.zonen = daten().spiele_daten->zonen_anzahl;
        return s;
    };

    MatchplanFenster& f = Forms::of<MatchplanFenster>();  // loaded, not yet shown
    const Stand geladen = stand(f);
    ASSERT_TRUE(enthaelt(f.spielfeld->texte(), QStringLiteral("Anna")));
    ASSERT_TRUE(enthaelt(f.spielerliste->texte(), QStringLiteral("Bank")));
    ASSERT_EQ(kaesten(*f.formationBild, kBlau).size(), 11u);

    // The load's drawing calls: the first tactic chosen, the list, the pitch.
    f.taktikWaehlen();
    spielerliste_zeichnen(0, 0);
    taktikfeld_zeichnen(0, 0, Feldmodus(0));
    const Stand einzeln = stand(f);

    for (std::size_t i = 0; i < 3; ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(geladen.bilder[i], einzeln.bilder[i]);
        ASSERT_EQ(geladen.listen[i].size(), einzeln.listen[i].size());
        for (std::size_t k = 0; k < geladen.listen[i].size(); ++k) {
            const ZeichenBefehl& a = geladen.listen[i][k];
            const ZeichenBefehl& b = einzeln.listen[i][k];
            EXPECT_TRUE(a.art == b.art && a.p1 == b.p1 && a.p2 == b.p2 && a.farbe == b.farbe &&
                        a.fuellFarbe == b.fuellFarbe && a.gefuellt == b.gefuellt && a.text == b.text &&
                        a.schriftGroesse == b.schriftGroesse && a.fett == b.fett)
                << k;
        }
    }
    EXPECT_EQ(geladen.feld, einzeln.feld);
    EXPECT_EQ(geladen.bank, einzeln.bank);
    EXPECT_EQ(geladen.fx, einzeln.fx);
    EXPECT_EQ(geladen.fy, einzeln.fy);
    EXPECT_EQ(geladen.anlauf, einzeln.anlauf);
    EXPECT_EQ(geladen.filter, einzeln.filter);
    EXPECT_EQ(geladen.zonen, 9);
    EXPECT_EQ(einzeln.zonen, 9);
}

TEST_F(MatchplanBoardTest, SpielerlisteBlaettertUndMarkiertBank) {
    MatchplanFenster& f = plan();
    const auto zeigt = [&](const QString& name) { return enthaelt(f.spielerliste->texte(), name); };
    EXPECT_TRUE(zeigt(QStringLiteral("Anna")));
    EXPECT_FALSE(zeigt(QStringLiteral("Maximilianus Langname")));
    f.spielerWeiterKnopf->click();
    f.spielerWeiterKnopf->click();
    EXPECT_FALSE(zeigt(QStringLiteral("Anna")));
    EXPECT_FALSE(zeigt(QStringLiteral("Ben")));
    EXPECT_TRUE(zeigt(QStringLiteral("Spieler 3")));
    EXPECT_TRUE(zeigt(QStringLiteral("Maximilianus Langname")));
    f.spielerWeiterKnopf->click();
    EXPECT_EQ(matchplan_daten().liste_versatz, 2);
    EXPECT_TRUE(zeigt(QStringLiteral("Spieler 3")));

    // Row 1 now shows player 3: a click on its bench box marks him and selects him.
    const double W = f.spielerliste->breite();
    const double H = f.spielerliste->hoehe();
    spielerliste_zeichnen(0.8 * W, 0.2 * H + 0.7 * 0.08 * H);
    EXPECT_EQ(matchplan_daten().bank(3), 1);
    EXPECT_EQ(matchplan_daten().gewaehlter_spieler, QStringLiteral("Spieler 3"));
    EXPECT_TRUE(enthaelt(f.spielfeld->texte(), QStringLiteral("Spieler 3")));
    spielerliste_zeichnen(0.8 * W, 0.2 * H + 0.7 * 0.08 * H);
    EXPECT_EQ(matchplan_daten().bank(3), 0);

    // A filter button: "TW" lists nobody (no details), the offset goes back to 0.
    spielerliste_zeichnen(0.01 * W + 1.5 * 0.19 * W, 0.1 * H);
    EXPECT_EQ(matchplan_daten().positionsfilter, 2);
    EXPECT_EQ(matchplan_daten().liste_versatz, 0);
    EXPECT_FALSE(zeigt(QStringLiteral("Anna")));
}

TEST_F(MatchplanBoardTest, FormationVerschiebtLinien) {
    MatchplanFenster& f = plan();
    MatchplanDaten& m = matchplan_daten();
    const auto y = [&](int i) { return m.formation_y[static_cast<std::size_t>(i)]; };
    zonen_anzahl_aktualisieren(0);
    for (int k = 0; k < 3; ++k) f.linienKnoepfe[1]->click();  // "ABW+"
    EXPECT_EQ(daten().spiele_daten->zonen_anzahl, 9);  // each drawing stores the zones it read
    for (int i = 3; i <= 6; ++i) EXPECT_NEAR(y(i), 0.67, 1e-9) << i;
    EXPECT_NEAR(y(1), 0.85, 1e-9);  // the keeper belongs to no line
    EXPECT_NEAR(y(7), 0.45, 1e-9);
    const double H = f.formationBild->hoehe();
    const std::vector<ZeichenBefehl> blau = kaesten(*f.formationBild, kBlau);
    ASSERT_EQ(blau.size(), 11u);
    EXPECT_NEAR(blau[2].p1.y(), 0.67 * H, 1e-6);

    f.linienKnoepfe[0]->click();  // "ABW-"
    EXPECT_NEAR(y(3), 0.68, 1e-9);
    f.linienKnoepfe[5]->click();  // "STU+"
    EXPECT_NEAR(y(11), 0.19, 1e-9);

    // The start line: shown only while ticked, "ANL+" moves it down.
    f.anlaufLinieHaken->setChecked(true);
    f.linienKnoepfe[7]->click();  // "ANL+"
    EXPECT_NEAR(*m.anlauflinie_y, 0.51, 1e-9);
    EXPECT_TRUE(enthaelt(f.formationBild->texte(), QStringLiteral("Anlauf-Linie")));

    // A tactic chosen again takes the places from its file.
    f.taktikWaehlen();
    EXPECT_NEAR(y(3), 0.7, 1e-9);
    EXPECT_NEAR(y(11), 0.2, 1e-9);
}

// Today 31.03.2024; planned days 31.03., 17.03., 16.03., 29.02., 30.01., 01.04.; 20.03. was
// trained but not planned. Anna attends all but 17.03. (ill), Ben only 31.03., Cem has no row.
TEST_F(MatchplanBoardTest, BeteiligungInDerSpielerliste) {
    FixedClock uhr{Date::fromYmd(2024, 3, 31)};
    Clock::install(&uhr);
    kaderSchreiben(QStringLiteral("erste"), {"Anna", "Ben", "Cem"});
    const auto tag = [](int t, int m) { return Date::fromYmd(2024, m, t); };
    Beteiligungsdatei datei;
    for (const Date& t : {tag(31, 3), tag(17, 3), tag(16, 3), tag(29, 2), tag(30, 1), tag(1, 4), tag(20, 3)}) {
        QStringList namen{QStringLiteral("Anna")};
        if (t == tag(31, 3)) namen.append(QStringLiteral("Ben"));
        Beteiligungssitzung s = neue_sitzung(t, namen);
        if (t == tag(17, 3)) s.zeilen[0].anwesenheit = Item::number(2);
        datei.sitzungen.push_back(s);
    }
    beteiligung_schreiben(datei, QStringLiteral("td"));
    RecordWriter geplant;
    geplant.number(6);
    for (const Date& t : {tag(30, 1), tag(29, 2), tag(16, 3), tag(17, 3), tag(31, 3), tag(1, 4)})
        geplant.line({Item::date(t)});
    schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), geplant);
    ASSERT_TRUE(erfassungsdaten_laden().fehlerfrei());

    MatchplanFenster& f = plan();
    const QColor rot = RGB(255, 0, 0), gelb = RGB(255, 255, 0), gruen = RGB(0, 255, 0);
    struct Fall {
        const char* zeitraum;
        std::vector<QString> texte;  // Anna, Ben, Cem: overall, window
        std::vector<QColor> farben;
    };
    for (const Fall& fall : {Fall{"2 Wochen", {"83,3%", "50,0%", "100,0%", "50,0%", "0,0%", "0,0%"}, {gelb, gelb, rot}},
                             Fall{"4 Wochen", {"83,3%", "66,7%", "100,0%", "33,3%", "0,0%", "0,0%"}, {gelb, rot, rot}},
                             Fall{"8 Wochen", {"83,3%", "75,0%", "100,0%", "25,0%", "0,0%", "0,0%"}, {gruen, rot, rot}}}) {
        SCOPED_TRACE(fall.zeitraum);
        f.zeitraumAuswahl->setText(QString::fromUtf8(fall.zeitraum));
        spielerliste_zeichnen(0, 0);
        std::vector<QString> prozente;
        for (const QString& t : f.spielerliste->texte()) {
            if (t.endsWith(u'%')) prozente.push_back(t);
        }
        EXPECT_EQ(prozente, fall.texte);
        std::vector<QColor> farben;
        const double W = f.spielerliste->breite();
        for (const ZeichenBefehl& z : f.spielerliste->anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && std::abs(z.p1.x() - 0.77 * W) < 1e-6 &&
                z.p1.y() >= 0.2 * f.spielerliste->hoehe() && z.fuellFarbe != RGB(210, 210, 210) &&
                z.fuellFarbe != RGB(255, 255, 255))
                farben.push_back(z.fuellFarbe);
        }
        // The window boxes, below the filter buttons (the bench boxes at the same left are grey).
        EXPECT_EQ(farben, fall.farben);
    }
    // A window text of none of the four: grey box, no figure.
    f.zeitraumAuswahl->setText(QStringLiteral("3 Tage"));
    spielerliste_zeichnen(0, 0);
    int prozente = 0;
    for (const QString& t : f.spielerliste->texte()) prozente += t.endsWith(u'%') ? 1 : 0;
    EXPECT_EQ(prozente, 3);
}

// Shown again straight after another window changed the planned days (no activation of the
// main window in between), the plan's figures follow the files.
TEST_F(MatchplanBoardTest, BeteiligungFolgtDenDateienBeimZeigen) {
    FixedClock uhr{Date::fromYmd(2024, 3, 31)};
    Clock::install(&uhr);
    kaderSchreiben(QStringLiteral("erste"), {"Anna", "Ben"});
    const auto tag = [](int t, int m) { return Date::fromYmd(2024, m, t); };
    Beteiligungsdatei datei;
    datei.sitzungen.push_back(neue_sitzung(tag(30, 3), {QStringLiteral("Ben")}));
    datei.sitzungen.push_back(neue_sitzung(tag(31, 3), {QStringLiteral("Anna")}));
    beteiligung_schreiben(datei, QStringLiteral("td"));
    const auto planen = [](const std::vector<Date>& tage) {
        RecordWriter geplant;
        geplant.number(static_cast<double>(tage.size()));
        for (const Date& t : tage) geplant.line({Item::date(t)});
        schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), geplant);
    };
    planen({tag(31, 3)});
    ASSERT_TRUE(erfassungsdaten_laden().fehlerfrei());
    MatchplanFenster& f = plan();
    // Anna's and Ben's shares, overall and in the window.
    const auto anteile = [&] {
        spielerliste_zeichnen(0, 0);
        QString alle;
        for (const QString& t : f.spielerliste->texte())
            if (t.endsWith(u'%')) alle += t + u'|';
        return alle;
    };
    EXPECT_EQ(anteile(), QStringLiteral("100,0%|100,0%|0,0%|0,0%|"));
    // Another window plans Ben's day too; the plan is shown again: Ben's session counts.
    planen({tag(30, 3), tag(31, 3)});
    matchplan_daten_laden();
    EXPECT_EQ(anteile(), QStringLiteral("100,0%|100,0%|100,0%|100,0%|"));
    Clock::install(nullptr);
}

// The plan reads the training file's parse that the views share and hands that to the store,
// not a copy of every session (a file of many seasons is large): the store's first read then
// finds the file's sessions.
TEST_F(MatchplanBoardTest, BeteiligungGeteiltStattKopiert) {
    const Date tag = Date::fromYmd(2024, 3, 30);
    Beteiligungsdatei datei;
    datei.sitzungen.push_back(neue_sitzung(tag, {QStringLiteral("Anna")}));
    datei.sitzungen.push_back(neue_sitzung(tag.addDays(1), {QStringLiteral("Ben")}));
    beteiligung_schreiben(datei, QStringLiteral("td"));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // rests, as a user's folder does
    ASSERT_TRUE(erfassungsdaten_laden().fehlerfrei());
    plan();
    EXPECT_TRUE(daten().beteiligung_daten.aufgeschoben());
    EXPECT_EQ(daten().beteiligung_daten->sitzungen_anzahl, 2);
    EXPECT_EQ(daten().beteiligung_daten->sitzung_datum[2], tag.addDays(1));
    EXPECT_FALSE(daten().beteiligung_daten.aufgeschoben());
    // Shown again with the store holding these sessions: nothing is written.
    const std::uint64_t schreibstand = datenbestand_schreibstand();
    matchplan_daten_laden();
    EXPECT_EQ(datenbestand_schreibstand(), schreibstand);
}

// The plan opens on the own team's next league match: its opponent, the side and that
// match's date, not the league's first team.
TEST_F(MatchplanBoardTest, OeffnetMitDemNaechstenGegner) {
    // After 01.08.2024, the date of the match days' empty rows.
    const Date heute = Date::fromYmd(2024, 9, 15);
    FixedClock uhr{heute};
    Clock::install(&uhr);
    analyseLigaSchreiben(kTestLiga, heute);
    auswahldateienSchreiben(kTestLiga, QStringLiteral("D"));
    MatchplanFenster& f = plan();
    EXPECT_EQ(f.gegnerAuswahl->text(), QStringLiteral("A"));  // day 6: A - D
    EXPECT_EQ(f.spielortAuswahl->text(), QStringLiteral("Ausw"));
    EXPECT_EQ(f.spieldatumFeld->text(), heute.addDays(3).toString());
    Clock::install(nullptr);

    const std::optional<NaechstesLigaspiel> c = naechstes_ligaspiel(kTestLiga, QStringLiteral("C"), heute);
    ASSERT_TRUE(c.has_value());
    EXPECT_EQ(c->gegner, QStringLiteral("B"));
    EXPECT_TRUE(c->heim);
    // After the season's last fixture there is no next match.
    EXPECT_FALSE(naechstes_ligaspiel(kTestLiga, QStringLiteral("C"), heute.addDays(3)).has_value());
}

class GegnerAnalyseBoardTest : public MatchplanBoardTest {
protected:
    void SetUp() override {
        MatchplanBoardTest::SetUp();
        if (HasFatalFailure()) return;
        ligadateiSchreiben(kTestLiga, {"A", "B", "C", "D"});
        const std::map<int, std::vector<Begegnung>> tage{
            {1, {Begegnung{"A", "B", "2", "1"}, Begegnung{"C", "D", "0", "0"}}},
            {2, {Begegnung{"B", "C", "1", "3"}, Begegnung{"D", "A", "2", "2"}}},
            {3, {Begegnung{"A", "C", "0", "1"}, Begegnung{"B", "D", "4", "0"}}},
            {4, {Begegnung{"B", "A", "1", "1"}, Begegnung{"D", "C", "1", "2"}}},
            {5, {Begegnung{"C", "A", "2", "2"}, Begegnung{"D", "B", "0", "1"}}},
            {6, {Begegnung{"C", "B", "", ""}, Begegnung{"A", "D", "", ""}}}};
        for (const auto& [tag, spiele] : tage) {
            const Date datum = tag == 3 ? Date::fromYmd(2024, 9, 10) : Date::fromYmd(2024, 8, 10).addDays(7 * (tag - 1));
            spieltagSchreiben(kTestLiga, tag, spiele, datum);
        }
    }
};

TEST_F(GegnerAnalyseBoardTest, LetzteErgebnisseUndPlaetze) {
    MatchplanFenster& f = plan();
    f.gegnerAuswahl->setText(QStringLiteral("C"));
    f.spieldatumFeld->setText(QString());
    f.gegnerWechseln();
    PictureBox& b = *f.gegneranalyseBild;
    std::vector<QColor> farben;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.p1.x() > 0.7 * b.breite() &&
            z.p1.x() < 0.72 * b.breite())
            farben.push_back(z.fuellFarbe);
    }
    const QColor gelb = RGB(255, 255, 0), gruen = RGB(0, 255, 0);
    EXPECT_EQ(farben, (std::vector<QColor>{gelb, gruen, gruen, gelb, gruen}));
    const std::vector<QString> t = b.texte();
    // Each game names the side C played on and the other team, in date order; C itself
    // heads the box in its blue band.
    std::vector<QString> seiten, andere;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.p1.y() > 0.5 * b.hoehe()) continue;
        if (z.text == QStringLiteral("Heim") || z.text == QStringLiteral("Ausw.")) seiten.push_back(z.text);
        if (z.text.size() == 1 && !z.fett) andere.push_back(z.text);
    }
    EXPECT_EQ(seiten, (std::vector<QString>{"Heim", "Ausw.", "Ausw.", "Heim", "Ausw."}));
    EXPECT_EQ(andere, (std::vector<QString>{"D", "B", "D", "A", "A"}));
    EXPECT_TRUE(enthaelt(t, QStringLiteral("10.09.2024")));
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral(" 3 .")), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), QStringLiteral(" 1 .")), 3);
    const std::vector<ZeichenBefehl> blau = kaesten(b, kBlau);
    ASSERT_EQ(blau.size(), 9u);
    const auto kopf = std::find_if(b.anzeigeliste().begin(), b.anzeigeliste().end(), [](const ZeichenBefehl& z) {
        return z.art == ZeichenBefehl::Art::Text && z.text == QStringLiteral("C") && z.fett;
    });
    ASSERT_NE(kopf, b.anzeigeliste().end());
    EXPECT_EQ(kopf->farbe, kWeiss);
    EXPECT_GE(kopf->p1.y(), blau[0].p1.y());
    EXPECT_LT(kopf->p1.y(), blau[0].p2.y());
    EXPECT_NEAR(blau[1].p2.x(), 0.395 * b.breite(), 1e-6);
    EXPECT_EQ(f.spieldatumFeld->text(), QStringLiteral("14.09.2024"));
    EXPECT_EQ(daten().liga_kopf.liga_spieltage, 6);

    // An opponent of no team: labels and grey bars only.
    f.gegnerAuswahl->setText(QStringLiteral("Z"));
    f.gegnerWechseln();
    EXPECT_TRUE(kaesten(b, kBlau).empty());
    EXPECT_TRUE(enthaelt(b.texte(), QStringLiteral("Heimstärke:")));
}

// Long club names: the other team's name under each result box keeps a quarter of its ink's
// height clear of the box's foot, and the opponent heading its band as much of the band's
// left edge.
TEST_F(GegnerAnalyseBoardTest, LangeNamenMitLuftZuErgebniskastenUndKopfband) {
    const QString a = QStringLiteral("TSV Schwäbisch Hall-Hessental 1846"), b1 = QStringLiteral("FC Rot-Weiß Oberhaching-Deisenhofen e.V."),
                  c = QStringLiteral("SG Sonnenhof Großaspach-Backnang 1994");
    ligadateiSchreiben(kTestLiga, {a, b1, c});
    for (int tag = 1; tag <= 6; ++tag)
        spieltagSchreiben(kTestLiga, tag, {tag % 2 ? Begegnung{a, b1, "2", "1"} : Begegnung{c, a, "0", "3"}},
                          Date::fromYmd(2024, 8, 10).addDays(7 * (tag - 1)));
    MatchplanFenster& f = plan();
    f.gegnerAuswahl->setText(a);
    f.spieldatumFeld->setText(QString());
    f.gegnerWechseln();
    PictureBox& b = *f.gegneranalyseBild;
    const auto pixel = [](const ZeichenBefehl& z) {
        return QRectF(z.skala.nachPixel(z.p1.x(), z.p1.y()), z.skala.nachPixel(z.p2.x(), z.p2.y())).normalized();
    };
    std::vector<QRectF> ergebnisse;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.p1.x() > 0.7 * b.breite() && z.p1.x() < 0.72 * b.breite())
            ergebnisse.push_back(pixel(z));
    ASSERT_EQ(ergebnisse.size(), 5u);
    int unterKasten = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.fett || (z.text != b1 && z.text != c)) continue;
        const QRectF t = textTinte(z);
        for (const QRectF& k : ergebnisse) {
            if (t.top() < k.bottom() - 1 || t.top() > k.bottom() + t.height()) continue;
            ++unterKasten;
            EXPECT_GE(t.top() - k.bottom(), t.height() / 4 - 1) << z.text.toStdString();
        }
    }
    EXPECT_EQ(unterKasten, 5);
    const std::vector<ZeichenBefehl> blau = kaesten(b, kBlau);
    ASSERT_FALSE(blau.empty());
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.fett && z.text == a) {
            const QRectF t = textTinte(z);
            EXPECT_GE(t.left() - pixel(blau[0]).left(), t.height() / 4 - 1);
        }
}

TEST_F(GegnerAnalyseBoardTest, BeschaedigterSpieltagAendertNichts) {
    MatchplanFenster& f = plan();
    f.gegnerAuswahl->setText(QStringLiteral("C"));
    f.spieldatumFeld->setText(QStringLiteral("01.01.2024"));
    schreiben(spieltagDatei(kTestLiga, 4), QByteArray("kaputt"));
    meldungen.gezeigt.clear();
    f.gegnerWechseln();
    EXPECT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(f.spieldatumFeld->text(), QStringLiteral("01.01.2024"));
    EXPECT_TRUE(f.gegneranalyseBild->anzeigeliste().empty());
}

}  // namespace
}  // namespace pwk::test
