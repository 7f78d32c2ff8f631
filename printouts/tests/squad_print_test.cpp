// The printed squad: league figures from the recorded games, attendance from the old
// attendance file, age and birthday, the frame for long squads, and a print at every
// confirmation.
#include "printouts/squad_print.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "core/tests/spieldatei_testdaten.h"
#include "core/training/beteiligung.h"
#include "mainwindow/ereignisse.h"
#include "mainwindow/main_window.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <gtest/gtest.h>

#include <set>

namespace pwk {
namespace {

using namespace test;

const QString kTeilgenommen = QStringLiteral("teilgenommen");

// The squad file with birthdays as given: a date text, another text or none.
void kaderMitGeburtstagen(const std::vector<std::pair<QString, Item>>& spieler) {
    RecordWriter w;
    w.number(static_cast<double>(spieler.size()));
    for (const auto& [name, geburtstag] : spieler)
        w.line({T(name), T(QString()), T(QString()), T(QString()), T(QString()), T(QString()), geburtstag, Item()});
    schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);
}

// Old-file sessions: each a list of (name, word).
void sitzungen(const std::vector<std::vector<std::pair<QString, QString>>>& s) {
    Beteiligungsdatei d{BeteiligungsLayout::Alt, {}};
    int tag = 1;
    for (const auto& zeilen : s) {
        Beteiligungssitzung b;
        b.datum = Item::date(Date::fromYmd(2024, 1, tag++));
        b.titel = Item::text(QStringLiteral("Einheit"));
        b.tore_a = Item::number(0);
        b.tore_b = Item::number(0);
        b.abschluss = Item::text(QString());
        b.zeilen.resize(kSlotsAlt);
        for (std::size_t k = 0; k < b.zeilen.size(); ++k) {
            const bool da = k < zeilen.size();
            b.zeilen[k] = {Item::text(da ? zeilen[k].first : QString()), Item::text(da ? zeilen[k].second : QString()),
                           Item::text(QString()), Item::text(QString())};
        }
        d.sitzungen.push_back(b);
    }
    beteiligung_schreiben(d, QStringLiteral("td"));
}

TestEreignis torMitVorlage(const QString& schuetze, const QString& vorlage) {
    return {QStringLiteral("Tor"), 10, {schuetze, QStringLiteral("[keine Angabe]"), vorlage}};
}

class KaderdruckTest : public PdfDruckTest {
protected:
    KaderdruckTest() : PdfDruckTest(Date::fromYmd(2024, 7, 10)) {}
    void SetUp() override {
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        zeichenUmgebung();
        druckseiten_registrieren();
        hauptfenster();
        meldungen_->gezeigt.clear();
    }

    // The row texts of player p at the column x (in W).
    QString zelle(int p, double x) const {
        const PictureBox& b = *Forms::of<KaderDruckSeite>().seitenBild;
        const double W = kFensterW, H = kFensterH;
        // The name stands in the middle of its row and starts inside it, the figures 0.005 H
        // below its top.
        const double oben = 0.2 * H + (p - 1) * 0.032 * H;
        if (x == 0.17) return textInZeile(b, x * W, oben, oben + 0.032 * H);
        return textBei(b, x * W, oben + 0.005 * H);
    }

    void drucken() {
        meldungen_->antworte(Antwort::Ja);
        hauptfenster().ereignisAusloesen(Hauptereignis::KaderDrucken);
    }
};

TEST_F(KaderdruckTest, SpielwerteBeteiligungUndAlter) {
    std::vector<std::pair<QString, Item>> kader = {
        {"Ali", Item::text("10.12.2000")}, {"Ben", Item::date(Date::fromYmd(2000, 7, 10))},
        {"Cem", Item::text("abc")},        {"Dan", Item()},
        {"Eva", Item()},                   {"Fin", Item()}};
    for (int p = 7; p <= 30; ++p) kader.push_back({QStringLiteral("P%1").arg(p), Item()});
    kader.push_back({"Gus", Item()});  // position 31
    kaderMitGeburtstagen(kader);
    spiellisteSchreiben(QStringLiteral("Kreisliga"), {"a", "b", "c"});
    // Ali starts and goes off; Ben comes on twice; Cem starts, goes off and comes back; Dan goes
    // off before he comes on without being lined up; Eva scores with her own assist; Gus scores.
    spieldateiSchreiben("a",
                        {wechsel("Ali", "Ben"), wechsel("Ben", "Ali"), wechsel("Fin", "Ben"), wechsel("Cem", "X"),
                         wechsel("X", "Cem"), wechsel("Dan", "Y"), wechsel("Y", "Dan"), torMitVorlage("Eva", "Eva"),
                         torMitVorlage("Gus", "Ali")},
                        {"Ali", "Cem", "Fin"});
    // A listed game without its file adds nothing and is named.
    sitzungen({{{"Ali", kTeilgenommen}, {"Ben", kTeilgenommen}},
               {{"Ali", QStringLiteral("zu spät")}, {"Ben", kTeilgenommen}},
               {{"Ali", kTeilgenommen}, {"Ben", QStringLiteral("krank")}}});
    drucken();
    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_EQ(dateien::wert_lesen(dateien::menu), "Spielerkader");
    // The two unreadable game files are named in one message.
    int genannt = 0;
    for (const QString& m : meldungen_->texte()) genannt += m.contains("SP106_b") && m.contains("SP106_c");
    EXPECT_EQ(genannt, 1) << meldungen_->texte().size();

    struct Fall {
        int p;
        double x;
        QString text;
    };
    const Fall faelle[] = {
        {1, 0.11, "[ 1 ]"},  {1, 0.17, "Ali"},     {1, 0.35, " 1 "},      {1, 0.40, " 1 "},  {1, 0.45, " 1 "},
        {1, 0.55, " 1 "},    {2, 0.35, " 1 "},     {2, 0.40, " 2 "},      {2, 0.45, " 1 "},  {3, 0.35, " 1 "},
        {3, 0.40, " 1 "},    {3, 0.45, " 1 "},     {4, 0.35, " 0 "},      {4, 0.40, " 1 "},  {4, 0.45, " 1 "},
        {5, 0.50, " 1 "},    {5, 0.55, " 1 "},     {31, 0.50, " 1 "},     {31, 0.35, " 0 "},
        // Ali 3 of 3 sessions (one late), Ben 2 of 3; in%(-4) over four; every share with its
        // two places, so a column does not mix "66,67" and "50".
        {1, 0.63, " 3 "},    {1, 0.69, " 100,00 "},   {1, 0.76, " 75,00 "},     {2, 0.63, " 2 "},  {2, 0.69, " 66,67 "},
        {2, 0.76, " 50,00 "},   {3, 0.63, "<keiner>"}, {3, 0.69, " 0,00 "},     {3, 0.76, " 0,00 "},
        // Age on 10.07.2024: before the birthday, on it, and no date.
        {1, 0.85, " 23 "},   {1, 0.90, "10.12.2000"}, {2, 0.85, " 24 "}, {3, 0.85, "<keiner>"},
        {3, 0.90, "<keiner>"}};
    for (const Fall& f : faelle) EXPECT_EQ(zelle(f.p, f.x), f.text) << f.p << " @ " << f.x;
}

TEST_F(KaderdruckTest, EineSitzungOhneAnteilUndLangerKaderImRahmen) {
    std::vector<std::pair<QString, Item>> kader;
    for (int p = 1; p <= 45; ++p) kader.push_back({QStringLiteral("P%1").arg(p), Item()});
    kaderMitGeburtstagen(kader);
    sitzungen({{{"P1", kTeilgenommen}}});
    Forms::of<KaderDruckSeite>().Show();
    EXPECT_EQ(zelle(1, 0.69), "<keiner>");
    EXPECT_EQ(zelle(1, 0.76), " 25,00 ");
    EXPECT_EQ(zelle(1, 0.35), " 0 ");  // no game list: no games
    const PictureBox& b = *Forms::of<KaderDruckSeite>().seitenBild;
    const double W = kFensterW, H = kFensterH;
    const double unten = 0.21 * H + 45 * 0.032 * H;
    bool rahmen = false, leer = false;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Rechteck || z.gefuellt) continue;
        rahmen = rahmen || (nahe(z.p1.x(), kKaderRahmenLinks * W) && nahe(z.p2.y(), unten));
        leer = leer || (nahe(z.p1.y(), unten + 0.01 * H) && nahe(z.p2.y(), unten + 0.19 * H));
    }
    EXPECT_TRUE(rahmen);
    EXPECT_TRUE(leer);
    EXPECT_EQ(Forms::of<KaderDruckSeite>().windowTitle(), "Spielerkader drucken");
}

// A full squad with a few names too long for one line: every figure column has its own head
// over it, and each row's one-line name stands on its figures' baseline, all names in one size
// that reads beside the figures.
TEST_F(KaderdruckTest, KoepfeUeberIhrenSpaltenUndEineGrundlinieJeZeile) {
    std::vector<std::pair<QString, Item>> kader;
    for (int p = 1; p <= 45; ++p) kader.push_back({QStringLiteral("Spieler Nummer%1").arg(p), Item()});
    kader[2].first = QStringLiteral("Maximilian-Alexander Schneider-Wöhrmann");
    kader[16].first = QStringLiteral("Konstantin Müller-Lüdenscheidt");
    kader[0].second = Item::text(QStringLiteral("08.02.1986"));
    kaderMitGeburtstagen(kader);
    sitzungen({{{"Spieler Nummer1", kTeilgenommen}}, {{"Spieler Nummer1", kTeilgenommen}}});
    Forms::of<KaderDruckSeite>().Show();
    PictureBox& b = *Forms::of<KaderDruckSeite>().seitenBild;
    const double W = kFensterW, H = kFensterH, r = 0.032 * H;

    // Head, its column's left edge and where the next column (or the group's rule) begins.
    struct Spalte {
        QString kopf;
        double x, bis;
    };
    const Spalte spalten[] = {{"Sp", 0.35, 0.40},   {"Einw.", 0.40, 0.45}, {"Ausw.", 0.45, 0.50},
                              {"Tore", 0.50, 0.55}, {"Vorlagen", 0.55, 0.62}, {"TG", 0.63, 0.69},
                              {"in%", 0.69, 0.76},  {"in%(-4)", 0.76, 0.84}, {"Alter", 0.85, 0.90},
                              {"Geburtstag", 0.90, 1.1}};
    const auto breite = [&](const ZeichenBefehl& z) {
        const double vorher = b.fontSize;
        b.fontSize = z.schriftGroesse;
        const double w = b.textWidth(z.text);
        b.fontSize = vorher;
        return w;
    };
    for (const Spalte& s : spalten) {
        const std::vector<const ZeichenBefehl*> k = texte(b, s.kopf);
        ASSERT_EQ(k.size(), 1u) << s.kopf.toStdString();
        EXPECT_TRUE(nahe(k[0]->p1.x(), s.x * W)) << s.kopf.toStdString();
        EXPECT_LT(k[0]->p1.x() + breite(*k[0]), s.bis * W) << s.kopf.toStdString();
        // Its figures start at the head's left edge.
        EXPECT_NE(textBei(b, s.x * W, 0.2 * H + 0.005 * H), "<keiner>") << s.kopf.toStdString();
    }

    std::set<double> namensgroessen;
    for (int p = 1; p <= 45; ++p) {
        const double oben = 0.2 * H + (p - 1) * r;
        const ZeichenBefehl* figur = nullptr;
        std::vector<const ZeichenBefehl*> name;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text || z.p1.y() < oben || z.p1.y() >= oben + r) continue;
            if (nahe(z.p1.x(), 0.35 * W)) figur = &z;
            if (nahe(z.p1.x(), 0.17 * W)) name.push_back(&z);
        }
        ASSERT_NE(figur, nullptr) << p;
        ASSERT_FALSE(name.empty()) << p;
        for (const ZeichenBefehl* z : name) namensgroessen.insert(z->schriftGroesse);
        const bool lang = p == 3 || p == 17;
        EXPECT_EQ(name.size(), lang ? 2u : 1u) << p;
        // Same top and size: one baseline.
        if (!lang) {
            EXPECT_TRUE(nahe(name[0]->p1.y(), figur->p1.y())) << p;
            EXPECT_EQ(name[0]->schriftGroesse, figur->schriftGroesse) << p;
        }
    }
    // One size for the name column, read at arm's length beside the 8 pt figures.
    ASSERT_EQ(namensgroessen.size(), 1u);
    EXPECT_GE(*namensgroessen.begin(), 7.0);
}

// On paper every text keeps a quarter of its ink's height free of the lines beside it: a
// name broken onto two lines keeps it to its row's edges, and a figure column's head to the
// column rule after it, also where the names' size is the figures' own ("Vorlagen" before the
// rule of the attendance group).
TEST_F(KaderdruckTest, ZweizeiligeNamenUndKoepfeMitLuftZuKantenUndRegeln) {
    const char* const namen[] = {"Johann-Baptist Großhauser-Öttl", "Hans-Dieter Straßburger",
                                 "Friedrich-Wilhelm Müller-Lüdenscheidt", "Quirin Obermaier-Schießl"};
    std::vector<std::pair<QString, Item>> kader;
    for (int p = 1; p <= 41; ++p) kader.push_back({QStringLiteral("Spieler Nummer%1").arg(p), Item()});
    for (std::size_t i = 0; i < std::size(namen); ++i) kader[4 * i + 1].first = QString::fromUtf8(namen[i]);
    kaderMitGeburtstagen(kader);
    Forms::of<KaderDruckSeite>().Show();
    PictureBox& b = *Forms::of<KaderDruckSeite>().seitenBild;
    const double W = kFensterW, H = kFensterH, r = 0.8 * H / 25;
    const double px = b.abbildung().proPixelY;
    const auto tinte = [&](const ZeichenBefehl& z) {
        const QRectF t = textTinte(z);
        return QRectF(t.x() * b.abbildung().proPixelX, t.y() * px, t.width() * b.abbildung().proPixelX, t.height() * px);
    };
    int zweizeilig = 0;
    for (int p = 1; p <= 41; ++p) {
        const double oben = 0.2 * H + (p - 1) * r;
        std::vector<const ZeichenBefehl*> name;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && nahe(z.p1.x(), 0.17 * W) && z.p1.y() >= oben - r / 4 &&
                z.p1.y() < oben + r * 3 / 4)
                name.push_back(&z);
        if (name.size() < 2) continue;
        ++zweizeilig;
        ASSERT_EQ(name.size(), 2u) << p;
        const QRectF o = tinte(*name[0]), u = tinte(*name[1]);
        EXPECT_GE(o.top() - oben, o.height() / 4 - px) << name[0]->text.toStdString();
        EXPECT_GE(oben + r - u.bottom(), u.height() / 4 - px) << name[1]->text.toStdString();
    }
    EXPECT_GE(zweizeilig, 2);
    for (const auto& [kopf, regel] : {std::pair{"Vorlagen", 0.62}, std::pair{"in%(-4)", 0.84}}) {
        const std::vector<const ZeichenBefehl*> k = texte(b, QString::fromUtf8(kopf));
        ASSERT_EQ(k.size(), 1u) << kopf;
        const QRectF t = tinte(*k[0]);
        EXPECT_GE(regel * W - t.right(), t.height() / 4 - px) << kopf;
    }
}

TEST_F(KaderdruckTest, JedesJaDrucktUndLeererKaderNicht) {
    kaderMitGeburtstagen({{"Ali", Item()}});
    drucken();
    drucken();  // the window is still open
    EXPECT_EQ(pdfs().size(), 2);

    kaderMitGeburtstagen({});
    Forms::of<KaderDruckSeite>().seiteNeuZeichnen();
    EXPECT_EQ(meldungen_->texte().back(), "Es sind keine Spielerdaten im Datenbestand gefunden worden.");
    EXPECT_EQ(zelle(1, 0.17), "Ali");  // the page keeps what it showed
}

// A cup or friendly game in the current league's list.
void spielSchreiben(SpielArt art, const QString& key, const QStringList& aufstellung,
                    const std::vector<std::array<QString, 4>>& ereignisse) {
    Spieldatei s = Spieldatei::neu(QStringLiteral("Gegner"));
    for (int k = 0; k < aufstellung.size(); ++k) s.aufstellung[static_cast<std::size_t>(k)] = aufstellung[k];
    for (const auto& [art_, t1, t2, t3] : ereignisse) {
        Spielereignis e = Spielereignis::neu(art_);
        e.angabe[0] = t1;
        e.angabe[1] = t2;
        e.angabe[2] = t3;
        s.ereignisse.push_back(e);
    }
    spieldatei_schreiben(spieldatei_praefix(art) + key, s);
    std::vector<SpielEintrag> liste;
    try {
        liste = spielliste_lesen(art, QStringLiteral("Kreisliga"));
    } catch (const PwkFehler&) {
    }
    liste.push_back({key, Item::date(Date::fromYmd(2024, 5, 1))});
    spielliste_schreiben(art, QStringLiteral("Kreisliga"), liste);
}

class PokaldruckTest : public KaderdruckTest {
protected:
    const PictureBox& bild() const { return *Forms::of<KaderPokalFreundschaftDruckSeite>().seitenBild; }
    static double W() { return kFensterW; }
    static double H() { return kFensterH; }
    // The text of sorted row p at the column x (in W).
    QString zelle(int p, double x) const {
        // Every text of a row stands in the middle of its cell.
        const double oben = 0.2 * H() + (p - 1) * 0.032 * H();
        return textInZeile(bild(), x * W(), oben, oben + 0.032 * H());
    }
};

TEST_F(PokaldruckTest, NachNachnamenMitPokalUndFreundschaftsspielen) {
    kaderMitGeburtstagen({{"Anna Zorn", Item::text("kein Datum")},
                          {"Ben abel", Item()},
                          {"Cem Öhm", Item()},
                          {"Dirk", Item()},
                          {"Eva Maria Berg", Item()}});
    spielSchreiben(SpielArt::Pokalspiele, "p1", {"Anna Zorn"},
                   {{"Auswechslungen", "Anna Zorn", "Dirk", ""}, {"Tor", "Cem Öhm", "", "Cem Öhm"}});
    spielSchreiben(SpielArt::Freundschaftsspiele, "f1", {},
                   {{"Auswechslungen", "X", "Ben abel", ""}, {"Auswechslungen", "Y", "Ben abel", ""}});
    meldungen_->antworte(Antwort::Ja);
    hauptfenster().ereignisAusloesen(Hauptereignis::KaderPokalFreundschaftDrucken);
    ASSERT_EQ(pdfs().size(), 1);
    EXPECT_EQ(dateien::wert_lesen(dateien::timer), "spielerkader");
    EXPECT_EQ(dateien::wert_lesen(dateien::menu), "Spielerkader");

    // In German order: "Öhm" among the O, "abel" with the A.
    const QString namen[] = {", ", "abel, Ben", "Berg, Eva Maria", "Öhm, Cem", "Zorn, Anna"};
    for (int p = 1; p <= 5; ++p) {
        EXPECT_EQ(zelle(p, 0.145), namen[p - 1]) << p;
        EXPECT_EQ(zelle(p, 0.101), QStringLiteral(" %1 ").arg(p));
    }
    struct Fall {
        int p;
        double x;
        const char* text;
    };
    const Fall faelle[] = {
        {5, 0.545, " 1 "}, {5, 0.651, " 1 "}, {5, 0.598, " 0 "}, {5, 0.835, " 0 "}, {5, 0.941, " 0 "},  // Anna: cup off
        {1, 0.545, " 1 "}, {1, 0.598, " 1 "},                                                           // Dirk came on
        {4, 0.704, " 1 "}, {4, 0.757, " 1 "},                                                   // Cem's own assist
        {2, 0.835, " 1 "}, {2, 0.888, " 2 "}, {2, 0.545, " 0 "},                                // Ben twice on
        {3, 1.047, " 0 "}};
    for (const Fall& f : faelle) EXPECT_EQ(zelle(f.p, f.x), f.text) << f.p << " @ " << f.x;
    EXPECT_EQ(Forms::of<KaderPokalFreundschaftDruckSeite>().windowTitle(), QStringLiteral("Spielerkader (Freundschafts- und Pokalspiele) drucken"));

    meldungen_->antworte(Antwort::Ja);
    hauptfenster().ereignisAusloesen(Hauptereignis::KaderPokalFreundschaftDrucken);
    EXPECT_EQ(pdfs().size(), 2);  // a second Yes prints again
}

TEST_F(PokaldruckTest, LangerKaderImRahmenUndLeererKader) {
    std::vector<std::pair<QString, Item>> kader;
    for (int p = 1; p <= 45; ++p) kader.push_back({QStringLiteral("S %1").arg(p, 2, 10, QLatin1Char('0')), Item()});
    kaderMitGeburtstagen(kader);
    Forms::of<KaderPokalFreundschaftDruckSeite>().Show();
    EXPECT_EQ(zelle(45, 0.145), "45, S");
    EXPECT_EQ(zelle(45, 1.047), " 0 ");  // every player has figures
    bool rahmen = false;
    for (const ZeichenBefehl& z : bild().anzeigeliste())
        rahmen = rahmen || (z.art == ZeichenBefehl::Art::Rechteck && !z.gefuellt && nahe(z.p1.y(), 0.1 * H()) &&
                            nahe(z.p2.y(), 1.64 * H()));
    EXPECT_TRUE(rahmen);
    // The rules before the blocks of figures reach the frame's foot, under row 45.
    for (const double x : {0.53, 0.82})
        EXPECT_TRUE(kastenDa(bild(), kSchwarz, x * W(), 0.15 * H(), x * W(), 0.2 * H() + 45 * 0.032 * H())) << x;

    kaderMitGeburtstagen({});
    Forms::of<KaderPokalFreundschaftDruckSeite>().seiteNeuZeichnen();
    EXPECT_FALSE(texte(bild(), "Spielstatistik Pokal").empty());
    // In the whole picture's units: 12312 to 15048 twips on the printed page.
    const double Hp = kSeitenHoehe;
    bool band = false;
    for (const QRectF& r : kaesten(bild(), kBlau))
        band = band || (nahe(r.top(), 0.45 * Hp) && nahe(r.bottom(), 0.55 * Hp));
    EXPECT_TRUE(band);
    // The small badge's text on the title band, in page units.
    bool schild = false;
    for (const ZeichenBefehl* z : texte(bild(), "Mannschaft"))
        schild = schild || (z->p1.y() < 0.115 * H() && z->p1.y() > 0.08 * H());
    EXPECT_TRUE(schild);
}

}  // namespace
}  // namespace pwk
