// The match recorder: removing events, taking over the line-up from the board, the items a
// pick goes into, the messages when no game is loaded, and the line-up overview.
#include "match/event_fields.h"
#include "match/grade_entry.h"
#include "match/lineup_board.h"
#include "match/match_drawings.h"
#include "match/match_recorder.h"
#include "platform/tests/text_tinte.h"
#include "spiel_testhilfe.h"

namespace pwk {
namespace {

using test::SpielFensterTest;

const QString kKey = QStringLiteral("Nord2024_(Heim)");

class Spielerfassung : public SpielFensterTest {
protected:
    // Opens the recorder and picks the only game of the kind.
    SpielErfassungFenster& geladen(const QString& typ = QStringLiteral("Liga")) {
        SpielErfassungFenster& f = oeffnen<SpielErfassungFenster>();
        f.spielenamen(typ);
        f.spielAuswahl->setListIndex(0);
        return f;
    }
    static int zeilen(const QByteArray& b) { return static_cast<int>(b.count("\r\n")); }
};

TEST_F(Spielerfassung, EntfernenLaesstZweiundzwanzigZeilenUndDieAufstellung) {
    spielAnlegen(SpielArt::Ligaspiele, kKey,
                 spiel({QStringLiteral("Gegentor"), QStringLiteral("Tor"), QStringLiteral("Karten")}));
    SpielErfassungFenster& f = geladen();
    f.naechstesEreignis();
    ASSERT_EQ(f.aktuelles_element(), 2);
    meldungen.antworte(Antwort::Ja);
    f.ereignisEntfernen();

    const Spieldatei s = spieldatei_lesen(QStringLiteral("SP106_") + kKey);
    EXPECT_EQ(zeilen(test::lesen(QStringLiteral("\\liga\\spiele\\SP106_") + kKey)), 22);
    ASSERT_EQ(s.ereignisse.size(), 2u);
    EXPECT_EQ(s.ereignisse[0].art, QStringLiteral("Gegentor"));
    EXPECT_EQ(s.ereignisse[1].art, QStringLiteral("Karten"));
    const Spieldatei vorher = spiel({});
    EXPECT_EQ(s.aufstellung, vorher.aufstellung);
    EXPECT_EQ(s.taktik, QStringLiteral("4-4-2"));
    EXPECT_EQ(s.gegner, QStringLiteral("Nord"));
    EXPECT_EQ(f.aktuelles_element(), 1);
}

TEST_F(Spielerfassung, AktivierungNachGeschlossenemBrettBehaeltAufstellungUndTaktik) {
    // A listed tactic, and one the list does not hold.
    for (const QString& taktik : {QStringLiteral("3er"), QStringLiteral("Geheim")}) {
        SCOPED_TRACE(taktik.toStdString());
        spielAnlegen(SpielArt::Ligaspiele, kKey + taktik, spiel({QStringLiteral("Tor")}, taktik));
        SpielErfassungFenster& f = oeffnen<SpielErfassungFenster>();
        f.spielenamen(QStringLiteral("Liga"));
        f.spielAuswahl->setListIndex(f.spielAuswahl->listCount() - 1);
        f.aufstellungZeigen();  // to the board
        EXPECT_TRUE(Forms::of<AufstellungFenster>().isVisible());
        Forms::of<AufstellungFenster>().close();  // the title-bar close box unloads the board
        ASSERT_FALSE(Forms::isLoaded<AufstellungFenster>());
        oeffnen<SpielErfassungFenster>();  // activation takes the board's line-up

        const Spieldatei s = spieldatei_lesen(QStringLiteral("SP106_") + kKey + taktik);
        EXPECT_EQ(s.aufstellung, spiel({}).aufstellung);
        EXPECT_EQ(s.taktik, taktik);
        Forms::unloadAll();
    }
}

TEST_F(Spielerfassung, DieTaktikDesBrettsGehtBeiDerAktivierungInsSpiel) {
    spielAnlegen(SpielArt::Ligaspiele, kKey, spiel({}, QString()));
    SpielErfassungFenster& f = geladen();
    f.aufstellungZeigen();  // "Aufstellung": the board comes, the recorder goes
    AufstellungFenster& brett = Forms::of<AufstellungFenster>();
    brett.taktikenListe->setText(QStringLiteral("3er"));
    brett.spielerAuswahlen(0)->setText(QStringLiteral("Ede Wolf"));
    brett.ereignisseErfassen();  // "Ereignisse erfassen": back to the recorder
    EXPECT_TRUE(f.isVisible());
    const Spieldatei s = spieldatei_lesen(QStringLiteral("SP106_") + kKey);
    EXPECT_EQ(s.taktik, QStringLiteral("3er"));
    EXPECT_EQ(s.aufstellung[0], QStringLiteral("Ede Wolf"));
}

TEST_F(Spielerfassung, EineAuswahlGehtInDieAngabeNachDerArtDesEreignisses) {
    struct Fall {
        const char* art;
        const char* knopf;  // a kind button answered with No first, or nullptr
        int combo;
        const char* wahl;
        int angabe;  // 0-based
    };
    const Fall faelle[] = {
        {"Karten", nullptr, 2, "Gelb/Rot", 0},
        {"Karten", nullptr, 1, "Ede Wolf", 1},
        {"Auswechslungen", nullptr, 4, "Udo Bauer", 1},
        {"Tor", nullptr, 3, "20 Meter", 4},
        {"Tor", "Wechsel", 2, "Verletzung", 1},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wahl);
        spieldatei_schreiben(QStringLiteral("SP106_") + kKey, spiel({QString::fromUtf8(fall.art)}));
        if (!dateiExistiert(spielliste_pfad(SpielArt::Ligaspiele, test::kTestLiga)))
            spielliste_schreiben(SpielArt::Ligaspiele, test::kTestLiga, {{kKey, Item()}});
        SpielErfassungFenster& f = geladen();
        if (fall.knopf) {
            meldungen.antworte(Antwort::Nein);
            f.ereignisartWaehlen(QString::fromUtf8(fall.knopf), QString());
        }
        ComboBox* combos[] = {f.angabeAuswahl1, f.angabeAuswahl2, f.angabeAuswahl3, f.angabeAuswahl4, f.angabeAuswahl5};
        ComboBox* c = combos[fall.combo - 1];
        const int i = c->findText(QString::fromUtf8(fall.wahl));
        ASSERT_GE(i, 0);
        c->setListIndex(i);
        EXPECT_EQ(f.spiel().ereignisse.at(0).angabe[static_cast<std::size_t>(fall.angabe)], QString::fromUtf8(fall.wahl));
        // Only the window's memory changes until the next write.
        EXPECT_EQ(spieldatei_lesen(QStringLiteral("SP106_") + kKey).ereignisse.at(0).angabe,
                  Spielereignis::neu(QString()).angabe);
        Forms::unloadAll();
    }
    EXPECT_EQ(angabe_speichern(QStringLiteral("Auswechslungen"), 3), 3);  // shows angabe5, stores angabe4
    EXPECT_EQ(angabe_anzeigen(QStringLiteral("Auswechslungen"), 3), 4);
    EXPECT_EQ(angabe_speichern(QStringLiteral("Karten"), 5), -1);
}

TEST_F(Spielerfassung, OhneGeladenesSpielSagtDasFensterEsUndOeffnetNichts) {
    SpielErfassungFenster& f = oeffnen<SpielErfassungFenster>();
    f.aenderungenSpeichern();
    f.spielenamen(QStringLiteral("Liga"));
    f.notenErfassen();
    f.spielenamen(QStringLiteral("Pokal"));
    f.notenErfassen();
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{kMeldungKeinSpiel, kMeldungKeinSpiel, kMeldungNurLiga}));
    EXPECT_FALSE(Forms::isLoaded<NotenErfassungFenster>());
    // Picker clicks, slider and "löschen" without an event change nothing.
    f.torpunktSetzen(1, 0, 100, 100);
    f.ablaufpunktSetzen(1, 0, 100, 100);
    f.minutenSchieber->setValue(45);
    f.torpunktLoeschen();
    EXPECT_TRUE(f.spiel().ereignisse.empty());
    EXPECT_TRUE(f.spielAuswahl->isEditable() == false);  // picks only
}

TEST_F(Spielerfassung, EinGelistetesSpielOhneDateiWirdNichtGeladen) {
    spielAnlegen(SpielArt::Pokalspiele, QStringLiteral("Pokal1"), spiel({QStringLiteral("Tor")}));
    test::schreiben(QStringLiteral("\\liga\\spiele\\Pokalspiele_Pokal1"), QByteArray("3\r\n\"Tor\",1\r\n"));
    SpielErfassungFenster& f = geladen(QStringLiteral("Pokal"));
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_TRUE(f.spieldatei().isEmpty());
    EXPECT_TRUE(f.spielAuswahl->text().isEmpty());
    Forms::of<AufstellungFenster>().Show();
    f.Show();  // the activation writes nothing
    EXPECT_EQ(test::lesen(QStringLiteral("\\liga\\spiele\\Pokalspiele_Pokal1")), QByteArray("3\r\n\"Tor\",1\r\n"));
}

TEST_F(Spielerfassung, UngespeicherteMinuteGehtMitDemWechselDesSpielsVerloren) {
    spielAnlegen(SpielArt::Ligaspiele, kKey, spiel({QStringLiteral("Tor")}));
    spielAnlegen(SpielArt::Ligaspiele, QStringLiteral("Sued"), spiel({}));
    const QByteArray vorher = test::lesen(QStringLiteral("\\liga\\spiele\\SP106_") + kKey);
    SpielErfassungFenster& f = geladen();
    f.minutenSchieber->setValue(45);
    EXPECT_EQ(f.spiel().ereignisse.at(0).minute, 45);
    EXPECT_EQ(f.minutenBeschriftung->text(), QStringLiteral(" 45. Spielminute"));
    f.spielAuswahl->setListIndex(1);
    EXPECT_EQ(test::lesen(QStringLiteral("\\liga\\spiele\\SP106_") + kKey), vorher);
}

TEST_F(Spielerfassung, NeuesElementWirdGeschriebenUndGezeigt) {
    spielAnlegen(SpielArt::Ligaspiele, kKey, spiel({}));
    SpielErfassungFenster& f = geladen();
    EXPECT_EQ(f.angabeBeschriftung1->text(), kBitteEintrag);
    meldungen.antworte(Antwort::Ja);
    f.ereignisartWaehlen(QStringLiteral("Karte"), QStringLiteral("Karten"));
    const Spieldatei s = spieldatei_lesen(QStringLiteral("SP106_") + kKey);
    ASSERT_EQ(s.ereignisse.size(), 1u);
    EXPECT_EQ(s.ereignisse[0], Spielereignis::neu(QStringLiteral("Karten")));
    EXPECT_EQ(f.ereignisRahmen->title(), QStringLiteral("Karte"));
    EXPECT_EQ(f.angabeBeschriftung1->text(), QStringLiteral("Spieler:"));
    EXPECT_EQ(f.angabeBeschriftung2->text(), QStringLiteral("Art der Karte:"));
    EXPECT_TRUE(test::enthaeltText(*f.ereignisliste, QStringLiteral("[Kar]")));
}

// A click on the pitch places the point chosen in the box: the scorer's red "T" with its
// dotted line to the goal, an assist's blue mark; the point goes into the event.
TEST_F(Spielerfassung, KlickAufsFeldSetztDenGewaehltenPunkt) {
    struct Fall {
        const char* wahl;
        int punkt;  // 0-based index of the point in the event
        const char* marke;
    };
    const Fall faelle[] = {{"Torschütze", 0, "T"}, {"Vorlage1", 1, "V1"}, {"Vorlage2", 2, "V2"}, {"Vorlage3", 3, "V3"}};
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.wahl);
        spieldatei_schreiben(QStringLiteral("SP106_") + kKey, spiel({QStringLiteral("Tor")}));
        if (!dateiExistiert(spielliste_pfad(SpielArt::Ligaspiele, test::kTestLiga)))
            spielliste_schreiben(SpielArt::Ligaspiele, test::kTestLiga, {{kKey, Item()}});
        SpielErfassungFenster& f = geladen();
        f.ablaufpunktAuswahl->setText(QString::fromUtf8(fall.wahl));
        const double x = 0.4 * f.spielfeld->breite(), y = 0.3 * f.spielfeld->hoehe();
        f.ablaufpunktSetzen(1, 0, x, y);
        const std::array<double, 8>& p = f.spiel().ereignisse.at(0).punkte;
        EXPECT_NEAR(p[static_cast<std::size_t>(2 * fall.punkt)], 0.4, 1e-9);
        EXPECT_NEAR(p[static_cast<std::size_t>(2 * fall.punkt + 1)], 0.3, 1e-9);
        EXPECT_TRUE(test::enthaeltText(*f.spielfeld, QString::fromUtf8(fall.marke)));
        EXPECT_EQ(test::gefuellteKaesten(*f.spielfeld, fall.punkt == 0 ? kRot : kBlau).size(), 1u);
        Forms::unloadAll();
    }
}

// The texts of the event list's rows, each row's texts from left to right in one string.
std::vector<QString> zeilentexte(const PictureBox& b) {
    const double H = b.hoehe();
    std::map<int, std::vector<std::pair<double, QString>>> zeilen;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.p1.y() > 0.22 * H)
            zeilen[static_cast<int>((z.p1.y() - 0.22 * H) / (0.7 * H / 11 + 0.01 * H))].push_back({z.p1.x(), z.text});
    std::vector<QString> t;
    for (auto& [y, texte] : zeilen) {
        std::sort(texte.begin(), texte.end());
        QStringList teile;
        for (const auto& [x, text] : texte) teile << text;
        t.push_back(teile.join(u'|'));
    }
    return t;
}

// A row shows what its event holds as soon as it holds it: the scorer and the minute picked
// for the last event, and the running score counted by those minutes, also after "Speichern".
TEST_F(Spielerfassung, JedeZeileZeigtIhrEreignisSofort) {
    Spieldatei s = spiel({QStringLiteral("Gegentor")});
    s.ereignisse[0].minute = 30;
    spielAnlegen(SpielArt::Ligaspiele, kKey, s);
    SpielErfassungFenster& f = geladen();
    meldungen.antworte(Antwort::Ja);
    f.ereignisartWaehlen(QStringLiteral("Tor"), QStringLiteral("Tor"));
    ASSERT_EQ(f.aktuelles_element(), 2);
    f.angabeAuswahl1->setListIndex(f.angabeAuswahl1->findText(QStringLiteral("Ede Wolf")));
    f.minutenSchieber->setValue(60);
    const std::vector<QString> sofort = zeilentexte(*f.ereignisliste);
    meldungen.antworte(Antwort::Ja);
    f.aenderungenSpeichern();
    const std::vector<QString> erwartet{QStringLiteral(" 1 | 30.Min|[Geg]|0:1"),
                                        QStringLiteral(" 2 | 60.Min|[Tor]|Ede Wolf|1:1")};
    EXPECT_EQ(sofort, erwartet);
    EXPECT_EQ(zeilentexte(*f.ereignisliste), erwartet);
    EXPECT_EQ(meldungen.texte().back(), kMeldungGespeichert);
    EXPECT_EQ(spieldatei_lesen(QStringLiteral("SP106_") + kKey).ereignisse.at(1).minute, 60);

    // A name longer than the row ends before the score cell.
    f.angabeAuswahl1->addItem(QStringLiteral("Maximilian-Alexander Schneider-Wöhrmann von Hohenlohe-Langenburg"));
    f.angabeAuswahl1->setListIndex(f.angabeAuswahl1->listCount() - 1);
    const PictureBox& b = *f.ereignisliste;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Text && z.text.startsWith(u"Maximilian")) {
            EXPECT_LE(test::textTinte(z).right(), z.skala.nachPixel(0.88 * b.breite(), 0).x()) << z.text.toStdString();
        }
    }
    EXPECT_TRUE(zeilentexte(b).back().endsWith(QStringLiteral("|1:1")));
}

// Another game chosen shows nothing of the one before: its minute and its marked points go.
TEST_F(Spielerfassung, EinAnderesSpielLoeschtMinuteUndPunkte) {
    Spieldatei s = spiel({QStringLiteral("Tor")});
    s.ereignisse[0].minute = 45;
    s.ereignisse[0].torpunkt_x = 0.5;
    s.ereignisse[0].torpunkt_y = 0.5;
    s.ereignisse[0].punkte = {0.4, 0.3, 0.6, 0.5, 0, 0, 0, 0};
    spielAnlegen(SpielArt::Ligaspiele, kKey, s);
    spielAnlegen(SpielArt::Ligaspiele, QStringLiteral("Sued2024_(Heim)"), spiel({}));
    SpielErfassungFenster& f = geladen();
    ASSERT_EQ(f.minutenSchieber->value(), 45);
    ASSERT_TRUE(test::enthaeltText(*f.spielfeld, QStringLiteral("T")));
    ASSERT_EQ(test::gefuellteKaesten(*f.torBild, kBlau).size(), 1u);
    f.spielAuswahl->setListIndex(1);
    EXPECT_EQ(f.minutenSchieber->value(), 1);
    EXPECT_EQ(f.minutenBeschriftung->text(), QStringLiteral("Spielminute"));
    for (const char* marke : {"T", "V1"}) EXPECT_FALSE(test::enthaeltText(*f.spielfeld, QString::fromLatin1(marke)));
    EXPECT_TRUE(test::gefuellteKaesten(*f.spielfeld, kRot).empty());
    EXPECT_TRUE(test::gefuellteKaesten(*f.torBild, kBlau).empty());
    EXPECT_FALSE(f.torBild->anzeigeliste().empty());  // the empty goal stays
}

// The game box names each game by its opponent, side and date, the key staying what it stands
// for; the list's title gives the score with the own goals first, as the rows do, for an
// away game too.
TEST_F(Spielerfassung, SpielNachGegnerSeiteUndDatumEigeneToreZuerst) {
    test::ligadateiSchreiben(test::kTestLiga, {QStringLiteral("Heim"), QStringLiteral("Nord"), QStringLiteral("Süd"),
                                                QStringLiteral("SV 1919 West")});
    test::spieltagSchreiben(test::kTestLiga, 3, {{QStringLiteral("Nord"), QStringLiteral("Heim"), "", ""}});
    const QString ausw = QStringLiteral("Nord2024_(Ausw)");
    spielAnlegen(SpielArt::Ligaspiele, ausw,
                 spiel({QStringLiteral("Tor"), QStringLiteral("Gegentor"), QStringLiteral("Tor")}));
    spielAnlegen(SpielArt::Ligaspiele, QStringLiteral("SV 1919 West2024_(Heim)"), spiel({}));
    spielAnlegen(SpielArt::Pokalspiele, QStringLiteral("TSV Pokal"), spiel({QStringLiteral("Gegentor")}));

    SpielErfassungFenster& f = geladen();
    ASSERT_EQ(f.spielAuswahl->listCount(), 2);
    EXPECT_EQ(f.spielAuswahl->itemText(0), QStringLiteral("Nord (A), 17.08.2024"));
    EXPECT_EQ(f.spielAuswahl->itemText(1), QStringLiteral("SV 1919 West (H)"));  // no fixture: no date
    EXPECT_EQ(f.spielAuswahl->text(), ausw);
    EXPECT_EQ(f.spieldatei(), QStringLiteral("SP106_") + ausw);
    EXPECT_TRUE(test::enthaeltText(*f.ereignisliste, QStringLiteral("2:1 gegen Nord (A), 17.08.2024")));
    EXPECT_EQ(zeilentexte(*f.ereignisliste).back().section(u'|', -1), QStringLiteral("2:1"));

    f.spielenamen(QStringLiteral("Pokal"));
    ASSERT_EQ(f.spielAuswahl->listCount(), 1);
    EXPECT_EQ(f.spielAuswahl->itemText(0), QStringLiteral("TSV Pokal, 01.09.2024"));
    f.spielAuswahl->setListIndex(0);
    EXPECT_EQ(f.spieldatei(), QStringLiteral("Pokalspiele_TSV Pokal"));
    const std::vector<QString> t = f.ereignisliste->texte();
    EXPECT_TRUE(test::enthaeltText(*f.ereignisliste, QStringLiteral("0:1 gegen TSV Pokal, 01.09.2024")))
        << QStringList(t.begin(), t.end()).join(u'|').toStdString();
}

// A game without a tactic yet says so once, when it is chosen, and not at every event added;
// no file is said to be missing.
TEST_F(Spielerfassung, OhneTaktikEinHinweisStattDateiNichtGefunden) {
    spielAnlegen(SpielArt::Ligaspiele, kKey, Spieldatei::neu(QStringLiteral("Nord")));
    SpielErfassungFenster& f = geladen();
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{kMeldungKeineTaktik});
    meldungen.standard = Antwort::Ja;
    f.ereignisartWaehlen(QStringLiteral("Tor"), QStringLiteral("Tor"));
    f.ereignisartWaehlen(QStringLiteral("Karte"), QStringLiteral("Karten"));
    oeffnen<SpielErfassungFenster>();  // an activation writes and draws the game again
    const std::vector<QString> t = meldungen.texte();
    EXPECT_EQ(std::count(t.begin(), t.end(), kMeldungKeineTaktik), 1);
    EXPECT_EQ(std::count(t.begin(), t.end(), kMeldungTaktikFehlt), 0);
    EXPECT_FALSE(f.spieluebersicht->anzeigeliste().empty());  // the empty pitch
    // Chosen again, it is told again.
    f.spielAuswahl->setListIndex(0);
    EXPECT_EQ(meldungen.texte().back(), kMeldungKeineTaktik);
}

TEST(Spieluebersicht, KarteAufDerPositionMitNachnameUndNote) {
    PictureBox b;
    b.setzeLage(0, 0, 6000, 4000);
    std::array<QString, kAufstellungGroesse> aufstellung;
    aufstellung[0] = QStringLiteral("Jan Sommerfelder");
    aufstellung[1] = QStringLiteral("Ede Wolf");
    uebersicht_feld_zeichnen(b);
    uebersicht_karten_zeichnen(b, aufstellung, {Taktikposition::bei(0.5, 0.9), Taktikposition{}},
                               {{QStringLiteral("Ede Wolf"), 3}});
    const std::vector<QRectF> karten = test::gefuellteKaesten(b, kWeiss);
    ASSERT_EQ(karten.size(), 2u);
    EXPECT_NEAR(karten[0].left(), 0.425 * b.breite(), 1e-6);
    EXPECT_NEAR(karten[0].top(), 0.86 * b.hoehe(), 1e-6);
    EXPECT_NEAR(karten[1].left(), -0.05 * b.breite(), 1e-6);  // never placed: the top-left corner
    EXPECT_TRUE(test::enthaeltText(b, QStringLiteral("Sommerfeld")));
    EXPECT_TRUE(test::enthaeltText(b, QStringLiteral("3")));  // Wolf's grade
    EXPECT_EQ(test::gefuellteKaesten(b, RGB(255, 255, 0)).size(), 1u);
}

}  // namespace
}  // namespace pwk
