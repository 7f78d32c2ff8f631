// The printed match report: the running score of home and away games, the event bands and
// their boxes, the season figures on the line-up cards, the cards of the tactic, a long
// events list, the failure that prints nothing, and the title badges of the printed pages.
#include "printouts/match_report_page.h"

#include "core/spiel/taktik.h"
#include "core/tests/spieldatei_testdaten.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "printouts/page_frame.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

using namespace test;

const QString kLiga = QStringLiteral("Kreisliga");
const QColor kGelbF(255, 255, 0);
const QColor kBlauF(0, 0, 255);
constexpr double W = kDruckW;
constexpr double H = kDruckH;

class SpielberichtSeiteTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        hauptfenster();
        meldungen_->gezeigt.clear();
        taktik(7);
    }

    static void taktik(int n) {
        std::vector<Taktikposition> p;
        for (int i = 0; i < n; ++i) p.push_back(Taktikposition::bei(0.1 * i, 0.1 * i));
        taktik_schreiben(QStringLiteral("4-4-2"), p);
    }

    // The game as the only listed one, chosen in the match list.
    static void spiel(const QString& key, const std::vector<TestEreignis>& ev, const QStringList& aufstellung = {}) {
        spieldateiSchreiben(key, ev, aufstellung);
        spiellisteSchreiben(kLiga, {key});
        waehlen(key);
    }
    static void waehlen(const QString& key) {
        ListBox& l = *hauptfenster().spieleListe;
        l.clear();
        l.addItem(key);
        l.setListIndex(0);
    }

    SeitenErgebnis zeichnen() {
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(QStringLiteral("spiele")));
        return druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, DruckFensterArt::Drucker}, &grund_);
    }

    // The texts of the score boxes, in drawing order.
    std::vector<QString> spielstaende() const {
        std::vector<QString> s;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.farbe == kGelbF) s.push_back(z.text);
        return s;
    }

    PictureBox seite_;
    QString grund_;
};

TEST_F(SpielberichtSeiteTest, LaufenderSpielstandHeimZuerst) {
    struct Fall {
        QString key;
        std::vector<TestEreignis> ereignisse;
        std::vector<QString> staende;
    };
    const std::vector<Fall> faelle = {
        {"A2024_(Heim)", {tor("Anna", 5), gegentor(20), tor("Anna", 70)}, {"1:0", "1:1", "2:1"}},
        {"B2024_(Ausw)", {tor("Anna", 5), gegentor(20), tor("Anna", 70)}, {"0:1", "1:1", "1:2"}},
        {"C2024_(ausw)", {tor("Anna", 5), gegentor(20), tor("Anna", 70)}, {"1:0", "1:1", "2:1"}},  // a home game
        // Entered out of order: listed and scored in minute order, the goal against at 30'
        // before the goal at 52'.
        {"D2024_(Heim)", {tor("Anna", 10), tor("Anna", 20), tor("Anna", 52), gegentor(30)}, {"1:0", "2:0", "2:1", "3:1"}},
    };
    for (const Fall& f : faelle) {
        spiel(f.key, f.ereignisse);
        ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet) << f.key.toStdString();
        EXPECT_EQ(spielstaende(), f.staende) << f.key.toStdString();
    }
    // The bands of the last game in minute order.
    EXPECT_EQ(textInZeile(seite_, 0.1 * W, 0.73 * H, 0.76 * H), QStringLiteral("10. Minute"));
    EXPECT_EQ(textInZeile(seite_, 0.1 * W, 0.81 * H, 0.84 * H), QStringLiteral("30. Minute"));
    EXPECT_EQ(textInZeile(seite_, 0.1 * W, 0.85 * H, 0.88 * H), QStringLiteral("52. Minute"));
    EXPECT_EQ(lesen("\\liga\\menu"), RecordWriter().text(QStringLiteral("Spieleübersicht")).bytes());
}

// Each band's texts and boxes inside its lines: "5. Minute", the scorer, both players of a
// substitution, a card's player and card; the score and substitution boxes within the band.
TEST_F(SpielberichtSeiteTest, BaenderUndIhreKaesten) {
    spiel("A2024_(Heim)", {tor("Anna", 5), wechsel("Anna", "Bea", 60), {QStringLiteral("Karten"), 75, {"Gelb", "Bea"}},
                           {QStringLiteral("tor"), 80, {"Anna"}}});
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(kastenDa(seite_, RGB(210, 210, 210), 0, 0.73 * H, 1.1 * W, 0.76 * H));
    EXPECT_TRUE(kastenDa(seite_, RGB(210, 210, 210), 0, 0.77 * H, 1.1 * W, 0.80 * H));
    EXPECT_EQ(textInZeile(seite_, 0.1 * W, 0.73 * H, 0.76 * H), QStringLiteral("5. Minute"));
    EXPECT_EQ(textInZeile(seite_, 0.45 * W, 0.73 * H, 0.76 * H), QStringLiteral("Anna"));
    // The substitution: both players and the mark with its green and red box.
    EXPECT_EQ(textInZeile(seite_, 0.45 * W, 0.77 * H, 0.80 * H), QStringLiteral("Anna"));
    EXPECT_EQ(textInZeile(seite_, 0.7 * W, 0.77 * H, 0.80 * H), QStringLiteral("Bea"));
    EXPECT_TRUE(kastenDa(seite_, RGB(0, 255, 0), 0.91 * W, 0.777 * H, 0.935 * W, 0.793 * H));
    EXPECT_TRUE(kastenDa(seite_, RGB(255, 0, 0), 0.945 * W, 0.777 * H, 0.97 * W, 0.793 * H));
    // The card: its player and the card.
    EXPECT_EQ(textInZeile(seite_, 0.45 * W, 0.81 * H, 0.84 * H), QStringLiteral("Bea"));
    EXPECT_EQ(textInZeile(seite_, 0.7 * W, 0.81 * H, 0.84 * H), QStringLiteral("Gelb"));
    // A kind that differs in case: minute and kind only, regular, no box.
    EXPECT_EQ(textInZeile(seite_, 0.1 * W, 0.85 * H, 0.88 * H), QStringLiteral("80. Minute"));
    EXPECT_EQ(textInZeile(seite_, 0.45 * W, 0.85 * H, 0.88 * H), "<keiner>");
    for (const ZeichenBefehl* z : texte(seite_, QStringLiteral("tor"))) EXPECT_FALSE(z->fett);
    // Two boxes, each inside its band.
    const std::vector<QRectF> schwarz = kaesten(seite_, kSchwarz);
    ASSERT_EQ(schwarz.size(), 2u);
    for (const auto& [k, oben] : {std::pair{schwarz[0], 0.73}, std::pair{schwarz[1], 0.77}}) {
        EXPECT_GT(std::min(k.top(), k.bottom()), oben * H);
        EXPECT_LT(std::max(k.top(), k.bottom()), (oben + 0.03) * H);
    }
    EXPECT_EQ(spielstaende(), (std::vector<QString>{"1:0"}));
}

// The title badge names the game as a person reads it: the fixture's sides, its date and
// the score, not the game's key.
TEST_F(SpielberichtSeiteTest, TitelNenntPaarungDatumUndErgebnis) {
    auswahldateienSchreiben(kLiga, QStringLiteral("Wir"));
    ligadateiSchreiben(kLiga, {"Wir", "Gegner", "C", "D"});
    spieltagZeilenSchreiben(kLiga, 1, {{Date::fromYmd(2024, 9, 14), "Gegner", "Wir", "1", "2"}});
    for (int t = 2; t <= 6; ++t) spieltagZeilenSchreiben(kLiga, t, {});
    spieldateiSchreiben("Gegner2024_(Ausw)", {tor("Anna", 5), gegentor(20), tor("Anna", 70)}, {}, "Gegner");
    spiellisteSchreiben(kLiga, {"Gegner2024_(Ausw)"});
    waehlen("Gegner2024_(Ausw)");
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    EXPECT_FALSE(texte(seite_, "Gegner - Wir, 14.09.2024, 1:2").empty());
    EXPECT_TRUE(texte(seite_, "Gegner2024_(Ausw)").empty());
}

TEST_F(SpielberichtSeiteTest, SaisonwerteAufDenKarten) {
    kaderSchreiben("erste", {"Anna", "Bea", "Cem", "Dan", "Eva", "Fin", "Gus"});
    QStringList keys;
    for (int i = 1; i <= 7; ++i) {
        const QString k = QStringLiteral("G%12024_(Heim)").arg(i);
        keys.append(k);
        // Bea starts and comes on again: two games a game.
        spieldateiSchreiben(k, {tor("Bea", 10), wechsel("Cem", "Bea", 60)},
                            {"Anna", "Bea", "Cem", "Dan", "Eva", "Fin", "Gus", "Hal"});
    }
    spiellisteSchreiben(kLiga, keys);
    waehlen(keys.front());
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    const auto links = [](int p) { return 0.15 * W + 0.8 * W * 0.1 * p - 0.25 * W * 0.1 * p; };
    const auto basis = [](int p) { return 0.2 * H + 0.5 * H * 0.1 * p; };
    // Each figure at its place across, in the card's figures strip (0.005 H above the card's
    // middle line to 0.02 H below it), clear of the strip's edges.
    const auto imStreifen = [&](const char* text, double x, double mitte) {
        for (const ZeichenBefehl* z : texte(seite_, QString::fromUtf8(text))) {
            if (nahe(z->p1.x(), x) && z->p1.y() > mitte - 0.005 * H && z->p2.y() < mitte + 0.02 * H) return true;
        }
        return false;
    };
    EXPECT_TRUE(imStreifen(" 7 SP", links(0) + 0.01 * W, basis(0)));
    EXPECT_TRUE(imStreifen(" 0 T", links(0) + 0.075 * W, basis(0)));
    EXPECT_TRUE(imStreifen(" 14 SP", links(1) + 0.01 * W, basis(1)));
    EXPECT_TRUE(imStreifen(" 7 T", links(1) + 0.075 * W, basis(1)));
    // Seven positions: seven cards (white), the eighth line-up name is not drawn.
    EXPECT_EQ(kaesten(seite_, kWeiss).size() - 2 /* the badge bodies */, 7u);
    EXPECT_TRUE(texte(seite_, "Hal").empty());
}

// The card a player was shown stands at the free end of his card's figures strip, after
// the figures and below his name; a player without a card gets none.
TEST_F(SpielberichtSeiteTest, KarteAmEndeDesZahlenstreifens) {
    kaderSchreiben("erste", {"Anna", "Bea", "Cem", "Dan", "Eva", "Fin", "Gus"});
    spiel("A2024_(Heim)",
          {{QStringLiteral("Karten"), 20, {"Gelb", "Anna"}}, {QStringLiteral("Karten"), 70, {"Gelb/Rot", "Cem"}}},
          {"Anna", "Bea", "Cem", "Dan", "Eva", "Fin", "Gus"});
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    const auto streifen = [](int p) {
        const double rechts = 0.32 * W + 0.8 * W * 0.1 * p - 0.25 * W * 0.1 * p;
        const double basis = 0.2 * H + 0.5 * H * 0.1 * p;
        // From after the goals' figure to the card's right edge.
        return QRectF(QPointF(rechts - 0.17 * W + 0.12 * W, basis - 0.005 * H), QPointF(rechts, basis + 0.02 * H));
    };
    const auto in = [&](const QColor& farbe, int p) {
        int n = 0;
        for (const QRectF& r : kaesten(seite_, farbe)) n += streifen(p).contains(r.normalized()) ? 1 : 0;
        return n;
    };
    EXPECT_EQ(in(kGelbF, 0), 1);  // Anna: yellow
    EXPECT_EQ(in(RGB(255, 0, 0), 0), 0);
    EXPECT_EQ(in(kGelbF, 1), 0);  // Bea: none
    EXPECT_EQ(in(RGB(255, 0, 0), 1), 0);
    EXPECT_EQ(in(kGelbF, 2), 1);  // Cem: yellow-red
    EXPECT_EQ(in(RGB(255, 0, 0), 2), 1);
}

TEST_F(SpielberichtSeiteTest, FehlendeTaktikDrucktNichtsUndMeldetEinmal) {
    spiel("A2024_(Heim)", {tor("Anna", 5)});
    QFile::remove(pfad(QStringLiteral("\\liga\\taktiken\\TK_4-4-2")));
    schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("anders")));
    schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(QStringLiteral("spiele")));
    AnsichtDruckSeite& drucker = Forms::of<AnsichtDruckSeite>();  // loading prints
    EXPECT_EQ(drucker.letztesErgebnis(), SeitenErgebnis::Fehler);
    EXPECT_TRUE(pdfs().isEmpty());
    EXPECT_EQ(meldungen_->texte(),
              (std::vector<QString>{"Datei nicht gefunden. [Taktiken]",
                                    "Die Druckseite konnte nicht gezeichnet werden. Es wurde nichts gedruckt."}));
    EXPECT_EQ(lesen("\\temp\\druck_aktuell"), RecordWriter().text(QStringLiteral("spiele")).bytes());
    EXPECT_EQ(lesen("\\liga\\menu"), RecordWriter().text(QStringLiteral("Spieleübersicht")).bytes());
    // What was drawn before the tactic stays: the events and the pitch, no card, no badge.
    EXPECT_EQ(textInZeile(*drucker.seitenBild, 0.1 * W, 0.73 * H, 0.76 * H), QStringLiteral("5. Minute"));
    EXPECT_TRUE(kastenDa(*drucker.seitenBild, RGB(130, 255, 130), 0, 0.19 * H, 1.1 * W, 0.71 * H));
    EXPECT_TRUE(texte(*drucker.seitenBild, "Ligaspiel").empty());
    // The preview keeps what was drawn and stays shown; no "keine Auswahl".
    meldungen_->gezeigt.clear();
    oeffnen<DruckvorschauFenster>();
    EXPECT_EQ(Forms::of<DruckvorschauFenster>().letztesErgebnis(), SeitenErgebnis::Fehler);
    EXPECT_TRUE(Forms::of<DruckvorschauFenster>().isVisible());
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{"Datei nicht gefunden. [Taktiken]"}));
}

TEST_F(SpielberichtSeiteTest, FehlendesGelistetesSpielWirdBenanntUndZaehltNicht) {
    spieldateiSchreiben("A2024_(Heim)", {tor("Anna", 5)}, {"Anna"});
    spiellisteSchreiben(kLiga, {"A2024_(Heim)", "fehlt"});
    kaderSchreiben("erste", {"Anna"});
    waehlen("A2024_(Heim)");
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->gezeigt.front().text.contains("SP106_fehlt"));
    EXPECT_FALSE(texte(seite_, " 1 SP").empty());
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(meldungen_->gezeigt.size(), 1u);  // named once
}

TEST_F(SpielberichtSeiteTest, VierzigEreignisseStehenAufDerGedrucktenSeite) {
    std::vector<TestEreignis> ev;
    for (int i = 1; i <= 40; ++i) ev.push_back({QStringLiteral("Karten"), 100 + i, {"Gelb", "Anna"}});
    spiel("A2024_(Heim)", ev);
    ASSERT_EQ(zeichnen(), SeitenErgebnis::Gezeichnet);
    // The last box ends at 2 H.
    const double teilung = (2.0 - 0.73) / 40.125;
    EXPECT_EQ(textInZeile(seite_, 0.1 * W, (0.73 + 39 * teilung) * H, (0.73 + 39.75 * teilung) * H),
              QStringLiteral("140. Minute"));
    schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(QStringLiteral("spiele")));
    Forms::of<AnsichtDruckSeite>();
    const QString text = pdfText();
    for (int i = 1; i <= 40; ++i) EXPECT_TRUE(text.contains(QStringLiteral("%1. Minute").arg(100 + i))) << i;
}

// --- Title badges ------------------------------------------------------------------------------

TEST(Titelschild, ArtEinsUndZwei) {
    PictureBox b;
    b.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    b.foreColor = RGB(10, 20, 30);
    const double y0 = 0.115 * H;
    titelschild_zeichnen(b, W, 1, 0.1 * W, 0.4 * W, y0, QStringLiteral("Ligaspiel"));
    int blau_links = 0, blau_rechts = 0;
    std::vector<const ZeichenBefehl*> fuellung_links, fuellung_rechts;
    std::vector<const ZeichenBefehl*> linien;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Kreis) {
            const bool links = nahe(z.p1.x(), 0.1 * W);
            if (z.farbe == kBlauF)
                ++(links ? blau_links : blau_rechts);
            else
                (links ? fuellung_links : fuellung_rechts).push_back(&z);
        }
        if (z.art == ZeichenBefehl::Art::Linie) linien.push_back(&z);
    }
    EXPECT_EQ(blau_links, 35);
    EXPECT_EQ(blau_rechts, 35);
    ASSERT_EQ(fuellung_links.size(), 116u);  // i = 35 .. 150
    EXPECT_EQ(fuellung_links.front()->farbe, RGB(198, 198, 198));
    EXPECT_EQ(fuellung_links[24]->farbe, RGB(210, 210, 210));  // i = 59
    EXPECT_EQ(fuellung_links[25]->farbe, kWeiss);  // i = 60
    for (const ZeichenBefehl* z : fuellung_rechts) EXPECT_EQ(z->farbe, RGB(215, 215, 215));
    ASSERT_EQ(linien.size(), 70u);
    EXPECT_EQ(linien[19]->farbe, kBlauF);
    EXPECT_EQ(linien[20]->farbe, RGB(201, 201, 201));
    EXPECT_EQ(linien[35 + 24]->farbe, kBlauF);
    EXPECT_EQ(linien[35 + 25]->farbe, RGB(206, 206, 206));
    EXPECT_TRUE(nahe(linien[0]->p2.x(), 0.4 * W));
    const std::vector<const ZeichenBefehl*> t1 = texte(b, "Ligaspiel");
    ASSERT_EQ(t1.size(), 1u);
    EXPECT_EQ(t1[0]->farbe, RGB(10, 20, 30));
    EXPECT_TRUE(t1[0]->fett);
    EXPECT_TRUE(nahe(t1[0]->p1.x(), 0.11 * W));

    titelschild_zeichnen(b, W, 2, 0.33 * W, 0.93 * W, y0, QStringLiteral("A2024"));
    const std::vector<const ZeichenBefehl*> t2 = texte(b, "A2024");
    ASSERT_EQ(t2.size(), 2u);
    EXPECT_EQ(t2[0]->farbe, RGB(210, 210, 210));
    EXPECT_EQ(t2[1]->farbe, kSchwarz);
    EXPECT_TRUE(nahe(t2[1]->p1.x() - t2[0]->p1.x(), 0.004 * W));
    EXPECT_EQ(t2[1]->schriftGroesse, 13);
    EXPECT_EQ(b.fontName, "Tahoma");
    EXPECT_EQ(b.fontSize, 8);
    EXPECT_FALSE(b.fontBold);
    EXPECT_EQ(b.drawWidth, 1);
}

// A title too long for its badge at 13 pt is made smaller, its grey shadow to the same size, so
// that the shadow is exactly as wide as the title and shows only at its offset; the match report's
// badge runs on to the heading band's right end, so a game's long title keeps more of its size.
TEST(Titelschild, SchattenSoBreitWieDerTitel) {
    // The shadow and the title as drawn.
    const auto gezeichnet = [&](const QString& titel, double xr) {
        PictureBox b;
        b.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        titelschild_zeichnen(b, W, 2, 0.41 * W, xr, 0.115 * H, titel);
        std::vector<const ZeichenBefehl*> t;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text) t.push_back(&z);
        // The shadow's lines, then the title's (one each, or two where it breaks).
        EXPECT_TRUE(t.size() == 2 || t.size() == 4) << t.size();
        const std::size_t n = t.size() / 2;
        if (n == 0) return 0.0;
        for (std::size_t i = 0; i < n; ++i) {
            EXPECT_EQ(t[i]->text, t[n + i]->text);
            EXPECT_EQ(t[i]->schriftGroesse, t[n + i]->schriftGroesse);
            EXPECT_LE(t[n + i]->p2.x(), xr);
        }
        return t[n]->schriftGroesse;
    };
    // A game's long title, and every length it passes through on its way there: at each,
    // the shadow takes the title's size.
    const QString lang = QStringLiteral(
        "SpVgg Unterhaching-Taufkirchen 1920 e.V. - SG Dynamo Hoyerswerda-Kühnicht 1948, 13.08.2023, 0:2");
    for (qsizetype n = 40; n <= lang.size(); n += 3) {
        SCOPED_TRACE(n);
        gezeichnet(lang.left(n), 1.08 * W - 200);
    }
    const QString titel = QStringLiteral("SV Großröhrsdorf-Bretnig 1919 e.V. - TSV Mainhardt");
    const double schmal = gezeichnet(titel, 0.93 * W);
    EXPECT_LT(schmal, 13);
    const double breit = gezeichnet(titel, 1.08 * W - 200);
    EXPECT_GT(breit, schmal);
}

}  // namespace
}  // namespace pwk
