// The squad and player views of the centre picture: squad overviews A and B, the short
// info, the season course with its legend, and the current grades.
#include "league/tests/ansichten_testhilfe.h"

#include "core/dateien/store.h"
#include "core/laden/loaders.h"
#include "core/saison/saisonwerte.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "core/spiel/taktik.h"
#include "core/training/beteiligung.h"
#include "mainwindow/ereignisse.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "squad/squad_forms.h"
#include "squad/squad_panels.h"

#include <algorithm>
#include <chrono>
#include <optional>
#include <set>
#include <thread>

namespace pwk::test {
namespace {

const QString kLiga = QStringLiteral("Kreisliga");
const QString kTeam = QStringLiteral("SV Nord");

class KaderAnsichtTest : public HauptfensterOrdnerTest {
protected:
    KaderAnsichtTest() : HauptfensterOrdnerTest(Date::fromYmd(2026, 5, 10)) {}
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        zeichenUmgebung();  // the program's fonts, which the cells are measured in
        ASSERT_TRUE(datenordnerAnlegen(kLiga, kTeam));
        kader_ansichten_zuruecksetzen();  // SpK B's order of an earlier test
        kader_formulare_registrieren();
        // The main window loads the store when it is made: make it before the store is set.
        groesse(939, 830);
        Datenbestand& ds = datenbestand();
        ds.aktuelle_auswahl.aktuelle_liga = T(kLiga);
        ds.aktuelle_auswahl.aktuelle_mannschaft = T(kTeam);
        ds.aktuelle_auswahl.aktueller_kader = T(QStringLiteral("erste"));
        ds.aktuelle_auswahl.aktuelle_trainingsdatei = T(QStringLiteral("td"));
        schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + kLiga, RecordWriter().number(0));
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("vorher")));
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(QStringLiteral("vorher")));
    }
    // The squad file and the store's squad: names with their birthdays.
    static void kader(const std::vector<std::pair<QString, Item>>& spieler) {
        RecordWriter w;
        w.number(static_cast<double>(spieler.size()));
        KaderDaten& k = datenbestand().kader_daten;
        k.kader_anzahl = static_cast<int>(spieler.size());
        int i = 0;
        for (const auto& [name, geb] : spieler) {
            ++i;
            w.line({T(name), T(QStringLiteral("Weg %1").arg(i)), T(QStringLiteral("Ort")), T(QStringLiteral("T1")),
                    T(QString()), T(QString()), geb, Item()});
            k.kader_name.slot(i) = T(name);
            k.kader_geburtstag.slot(i) = geb;
        }
        schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);
    }
    static void kader(const QStringList& namen) {
        std::vector<std::pair<QString, Item>> s;
        for (const QString& n : namen) s.push_back({n, T(QString())});
        kader(s);
    }
    // A league of four teams (2024/2025, six match days) whose first day holds the one game
    // of the team, at home against "Die".
    static void eineLigaMitEinemSpiel() {
        ligadateiSchreiben(kLiga, {kTeam, QStringLiteral("Die"), QStringLiteral("Sie"), QStringLiteral("Es")},
                           "2024/2025");
        spieltagSchreiben(kLiga, 1, {{kTeam, QStringLiteral("Die"), QString(), QString()}}, Date::fromYmd(2024, 8, 1),
                          QStringLiteral("x"));
        for (int t = 2; t <= 6; ++t) spieltagSchreiben(kLiga, t, {}, Date::fromYmd(2024, 8, t), QStringLiteral("x"));
    }
    static PictureBox& bild() { return *hauptfenster().hauptbild; }
    // The centre picture as on a screen where it takes this many pixels (939 x 830 on a
    // 1920 x 1080 one), its scale starting at 500, 500 as the main window sets it.
    static void groesse(int breite, int hoehe) {
        bild().setzeLage(0, 0, breite * 15.0, hoehe * 15.0);
        bild().setScale(500, 500, breite * 15.0, hoehe * 15.0);
    }
    static bool hatText(const QString& t) {
        const auto v = bild().texte();
        return std::find(v.begin(), v.end(), t) != v.end();
    }
    // The filled boxes of a colour whose top lies at y (within a hair).
    static int zellen(const QColor& farbe) {
        int n = 0;
        for (const ZeichenBefehl& z : bild().anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == farbe) ++n;
        return n;
    }
    static QStringList namenInReihe(const QStringList& erwartet) {
        std::vector<std::pair<double, QString>> gefunden;
        for (const ZeichenBefehl& z : bild().anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && erwartet.contains(z.text)) gefunden.push_back({z.p1.y(), z.text});
        std::sort(gefunden.begin(), gefunden.end());
        QStringList r;
        for (const auto& g : gefunden) r << g.second;
        return r;
    }
};

TEST_F(KaderAnsichtTest, SpkAOrdnetNachNachnamenUndFaerbtAnteile) {
    kader({{QStringLiteral("A Meier"), Item::date(Date::fromYmd(2000, 5, 9))},
           {QStringLiteral("B Abel"), Item::date(Date::fromYmd(2000, 5, 10))},
           {QStringLiteral("C Meier"), Item::date(Date::fromYmd(2000, 5, 11))},
           {QStringLiteral("D Zorn"), T(QStringLiteral("kein Datum"))},
           {QStringLiteral("E abel"), T(QString())},
           {QStringLiteral("F Öhm"), T(QString())}});
    const Date heute = Date::fromYmd(2026, 5, 10);
    const Date tage[] = {heute.addDays(1), Date::fromYmd(2026, 4, 25), heute.addDays(-3), heute.addDays(-5)};
    TrainingstageListe& tl = datenbestand().trainingstage_liste;
    tl.trainingstage_anzahl = 5;
    for (int i = 0; i < 4; ++i) tl.trainingstage_datum.slot(i + 1) = Item::date(tage[i]);
    tl.trainingstage_datum.slot(5) = Item::date(tage[0]);  // listed twice: counts once
    Beteiligungsdatei d;
    // A Meier: 1 of 3 (red), B Abel 2 of 3 (yellow), C Meier 4 of 4 (green).
    const int codes[4][3] = {{1, 1, 1}, {2, 1, 1}, {2, 2, 1}, {0, 0, 1}};
    for (int s = 0; s < 4; ++s) {
        Beteiligungssitzung b = neue_sitzung(tage[s], {});
        for (int p = 0; p < 3; ++p) {
            if (codes[s][p] == 0) continue;
            b.zeilen[static_cast<std::size_t>(p)].spieler = T(QStringList{"A Meier", "B Abel", "C Meier"}[p]);
            b.zeilen[static_cast<std::size_t>(p)].anwesenheit = N(codes[s][p]);
        }
        d.sitzungen.push_back(b);
    }
    beteiligung_schreiben(d, QStringLiteral("td"));

    const QStringList fehler = spielerkader_a_zeichnen(bild());
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'|').toStdString();
    // By surname in German order: "Öhm" among the O, "abel" with "Abel".
    const QStringList reihe{"abel, E", "Abel, B", "Meier, A", "Meier, C", "Öhm, F", "Zorn, D"};
    EXPECT_EQ(namenInReihe(reihe), reihe);
    EXPECT_EQ(lesen(QStringLiteral("\\timer")), RecordWriter().text(QStringLiteral("spielerkader")).bytes());
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), RecordWriter().text(QStringLiteral("Spielerkader")).bytes());
    const ZeichenBefehl* rot = textBefehl(bild(), QStringLiteral("33%"));
    ASSERT_NE(rot, nullptr);
    EXPECT_EQ(rot->farbe, kWeiss);
    EXPECT_NE(textBefehl(bild(), QStringLiteral("67%")), nullptr);
    const ZeichenBefehl* voll = textBefehl(bild(), QStringLiteral("100%"));
    ASSERT_NE(voll, nullptr);
    const double W = bild().scaleWidth();
    EXPECT_NEAR(voll->p1.x(), 0.641 * W, 1e-6);  // a share of 1 is not shifted
    // Ages 26, 26, 25; none for the others.
    const std::vector<QString> texte = bild().texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), QStringLiteral(" 26 ")), 2);
    EXPECT_TRUE(hatText(QStringLiteral(" 25 ")));

    // As on a 1024 x 768 screen a share cell has room for "67%" but not for "100%": that
    // share stands without its sign, and no figure is cut.
    groesse(500, 589);
    spielerkader_a_zeichnen(bild());
    for (const char* anteil : {"33%", "67%", "100"}) EXPECT_TRUE(hatText(QString::fromUtf8(anteil))) << anteil;
    for (const QString& t : bild().texte()) EXPECT_FALSE(t.contains(u'…')) << t.toStdString();
}

// Each figure of the card and age group stands under its own column label: the age under
// "Alter", not under "Rot", at every picture size.
TEST_F(KaderAnsichtTest, SpkAAlterStehtUnterAlter) {
    kader({{QStringLiteral("A Meier"), Item::date(Date::fromYmd(2000, 5, 9))}});
    for (const auto& [breite, hoehe] : {std::pair{939, 830}, std::pair{500, 589}, std::pair{1260, 900}}) {
        SCOPED_TRACE(breite);
        groesse(breite, hoehe);
        spielerkader_a_zeichnen(bild());
        const ZeichenBefehl* alter = textBefehl(bild(), QStringLiteral(" 26 "));
        ASSERT_NE(alter, nullptr);
        // The column label that begins last at or left of the figure.
        QString ueber;
        double x = -1e9;
        for (const ZeichenBefehl& z : bild().anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && QStringList{"Gelb", "Ge/Ro", "Rot", "Alter"}.contains(z.text) &&
                z.p1.x() <= alter->p1.x() + 1e-6 && z.p1.x() > x) {
                x = z.p1.x();
                ueber = z.text;
            }
        EXPECT_EQ(ueber, QStringLiteral("Alter"));
    }
}

// A full squad on a small screen's picture, and on that of a 1920 x 1080 screen: each name's
// letters, the dots over "Ö" and the tops of capitals too, lie inside its cell's outline, not
// on it. Where the picture's place is too low for that, the picture grows and scrolls.
TEST_F(KaderAnsichtTest, SpkANamenStehenGanzInIhrenZellen) {
    QStringList namen;
    for (int i = 1; i <= 45; ++i) namen << QStringLiteral("Ömer Köhler-Üzgür%1").arg(i);
    kader(namen);
    for (const auto& [breite, hoehe] : {std::pair{500, 589}, std::pair{939, 830}}) {
        SCOPED_TRACE(breite);
        groesse(breite, hoehe);
        spielerkader_a_zeichnen(bild());
        const auto& liste = bild().anzeigeliste();
        int geprueft = 0;
        for (std::size_t i = 0; i < liste.size(); ++i) {
            const ZeichenBefehl& t = liste[i];
            if (t.art != ZeichenBefehl::Art::Text || !t.text.startsWith(QStringLiteral("Köhler"))) continue;
            const QRectF ink = textTinte(t);
            std::optional<QRectF> zelle;
            for (std::size_t j = 0; j < i; ++j) {
                const ZeichenBefehl& k = liste[j];
                if (k.art != ZeichenBefehl::Art::Rechteck || !k.gefuellt || k.fuellFarbe != kWeiss) continue;
                const QRectF r = QRectF(k.skala.nachPixel(k.p1.x(), k.p1.y()), k.skala.nachPixel(k.p2.x(), k.p2.y())).normalized();
                if (r.contains(ink.center())) zelle = r;
            }
            ASSERT_TRUE(zelle) << t.text.toStdString();
            ++geprueft;
            EXPECT_GE(ink.top(), zelle->top() + 0.75) << t.text.toStdString() << " " << ink.top() << " " << zelle->top();
            EXPECT_LE(ink.bottom(), zelle->bottom() - 0.75) << t.text.toStdString() << " " << ink.bottom() << " " << zelle->bottom();
        }
        EXPECT_EQ(geprueft, 45);
    }
}

TEST_F(KaderAnsichtTest, SpkAOhneTrainingsdateiNurDieMeldung) {
    kader(QStringList{QStringLiteral("A B")});
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")));
    hauptfenster().ereignisAusloesen(Hauptereignis::SpielerkaderA);
    const auto meldung = std::find_if(meldungen_->gezeigt.begin(), meldungen_->gezeigt.end(),
                                      [](const Meldung& m) { return m.text == QStringLiteral("Trainingsdatei nicht vorhanden."); });
    ASSERT_NE(meldung, meldungen_->gezeigt.end());
    EXPECT_EQ(meldung->titel, QStringLiteral("Info"));
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), RecordWriter().text(QStringLiteral("vorher")).bytes());
    EXPECT_TRUE(bild().anzeigeliste().empty());
}

TEST_F(KaderAnsichtTest, SpkBWechseltDieOrdnungUndFaerbtBewertungen) {
    kader(QStringList{QStringLiteral("Zeno Stuermer"), QStringLiteral("Anton Wart"), QStringLiteral("Otto Ohne")});
    DetailsDaten& d = datenbestand().details_daten;
    d.details_anzahl = 2;
    d.details_name.slot(1) = T(QStringLiteral("Zeno Stuermer"));
    d.details_wert[21].slot(1) = T(QStringLiteral("ST"));
    d.details_wert[1].slot(1) = N(7);
    d.details_wert[2].slot(1) = N(9);
    d.details_wert[3].slot(1) = N(0);
    d.details_name.slot(2) = T(QStringLiteral("Anton Wart"));
    d.details_wert[21].slot(2) = T(QStringLiteral("TW"));
    // A position text the view does not know orders first and keeps the blue cell.
    d.details_anzahl = 3;
    d.details_name.slot(3) = T(QStringLiteral("Otto Ohne"));
    d.details_wert[21].slot(3) = T(QStringLiteral("XY"));

    spielerkader_b_zeichnen(bild());
    EXPECT_EQ(kader_b_sortierung(), 1);
    const QStringList namen{"Ohne, Otto", "Stuermer, Zeno", "Wart, Anton"};
    EXPECT_EQ(namenInReihe(namen), namen);
    EXPECT_EQ(zellen(RGB(210, 255, 210)), 1);  // rating 7
    EXPECT_EQ(zellen(RGB(0, 255, 0)), 1);  // rating 9; 0 has no cell
    // Games and goals drawn as 0, the other figures not: 3 players x 2 competitions x 2.
    const std::vector<QString> texte = bild().texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), QStringLiteral(" 0 ")), 12);

    spielerkader_b_zeichnen(bild());
    EXPECT_EQ(kader_b_sortierung(), 2);
    EXPECT_EQ(namenInReihe(namen), (QStringList{"Ohne, Otto", "Wart, Anton", "Stuermer, Zeno"}));
    EXPECT_EQ(zellen(RGB(255, 0, 0)), 1);  // TW
    EXPECT_EQ(zellen(RGB(255, 255, 0)), 1);  // ST
    // White on that blue, as in surname order: black on it could not be read.
    const ZeichenBefehl* unbekannt = textBefehl(bild(), QStringLiteral("XY"));
    ASSERT_NE(unbekannt, nullptr);
    EXPECT_EQ(unbekannt->farbe, kWeiss);
    // The headings stand at the body's size, so no column mixes sizes.
    EXPECT_EQ(textBefehl(bild(), QStringLiteral("Nr. / Name"))->schriftGroesse,
              textBefehl(bild(), QStringLiteral("Wart, Anton"))->schriftGroesse);
    EXPECT_EQ(textBefehl(bild(), QStringLiteral("01"))->schriftGroesse,
              textBefehl(bild(), QStringLiteral("Wart, Anton"))->schriftGroesse);
    spielerkader_b_zeichnen(bild());
    EXPECT_EQ(kader_b_sortierung(), 1);
}

TEST_F(KaderAnsichtTest, SpkBLeererKader) {
    kader(QStringList{});
    hauptfenster().ereignisAusloesen(Hauptereignis::SpielerkaderB);
    EXPECT_TRUE(hatText(QStringLiteral("[KEINE DATEN VORHANDEN]")));
    EXPECT_EQ(kader_b_sortierung(), 0);
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), RecordWriter().text(QStringLiteral("Spielerkader")).bytes());
}

TEST_F(KaderAnsichtTest, KurzinfoAlterKontaktzeileUndLeeresTg) {
    std::vector<std::pair<QString, Item>> s;
    for (int i = 1; i <= 30; ++i) s.push_back({QStringLiteral("P%1").arg(i), Item::date(Date::fromYmd(2000, 5, 11))});
    kader(s);
    const QStringList fehler = kurzinfo_spieler_zeichnen(bild(), QStringLiteral("P30"));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'|').toStdString();
    EXPECT_TRUE(hatText(QStringLiteral("P30")));
    EXPECT_TRUE(hatText(QStringLiteral(" 25 ")));
    EXPECT_TRUE(hatText(QStringLiteral("Weg 30")));  // position 30 has its contact line
    EXPECT_EQ(textBefehl(bild(), QStringLiteral(" 0 ")) != nullptr, true);
    // "TG" stays empty for 0: no number at its place.
    const double W = bild().scaleWidth();
    for (const ZeichenBefehl& z : bild().anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Text) {
            EXPECT_GT(std::abs(z.p1.x() - 0.638 * W), 1e-6) << z.text.toStdString();
        }
    }
}

TEST_F(KaderAnsichtTest, KurzinfoOhneSpieldateiZeichnetUndNenntSie) {
    kader(QStringList{QStringLiteral("X")});
    schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + kLiga, namensliste({QStringLiteral("weg")}));
    const QStringList fehler = kurzinfo_spieler_zeichnen(bild(), QStringLiteral("X"));
    EXPECT_EQ(fehler.size(), 1);
    EXPECT_TRUE(hatText(QStringLiteral("Kurzinfo - Spieler")) || hatText(QStringLiteral("X")));
}

// A fixture of the own team on 7 Oct 2000 (match day `tag`) in the league's files, with a
// recorded game of its key when given.
void ligaspielInDateien(const QString& gegner, const QString& th, const QString& tg, const Spieldatei* erfasst,
                        int tag = 3) {
    Datenbestand& ds = datenbestand();
    ds.ligen_liste.ligen_anzahl = 1;
    ds.ligen_liste.ligen_name.slot(1) = T(kLiga);
    const QStringList teams{kTeam, gegner, QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C"),
                            QStringLiteral("D"), QStringLiteral("E"), QStringLiteral("F")};
    ligaSchreiben(kLiga, teams, 14);
    ligadateiSchreiben(kLiga, teams, QStringLiteral("2000/2001"));
    spieltagSchreiben(kLiga, tag, {{kTeam, gegner, th, tg}}, Date::fromYmd(2000, 10, 7));
    const QString key = gegner + QStringLiteral("2000_(Heim)");
    schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + kLiga, namensliste(erfasst ? QStringList{key} : QStringList{}));
    if (erfasst) spieldatei_schreiben(QStringLiteral("SP106_") + key, *erfasst);
}

TEST_F(KaderAnsichtTest, JahresansichtMonateSpieltagUndLegende) {
    kader(QStringList{QStringLiteral("X")});
    schreiben(QStringLiteral("/temp/kalenderjahr"), RecordWriter().number(1999));
    ligaspielInDateien(QStringLiteral("Die"), QStringLiteral("10"), QStringLiteral("9"), nullptr, 12);
    hauptfenster().spielerListe->addItem(QStringLiteral("X"));
    hauptfenster().spielerListe->setText(QStringLiteral("X"));
    // The centre picture as large as on a screen of 1024x768, where the rows are low.
    bild().setzeLage(0, 0, 500 * kTwipsProPixel, 590 * kTwipsProPixel);
    hauptfenster().ereignisAusloesen(Hauptereignis::Jahreskalender);

    EXPECT_TRUE(hatText(QStringLiteral("Juli 00")));
    EXPECT_TRUE(hatText(QStringLiteral("Juni 01")));
    EXPECT_TRUE(hatText(QStringLiteral(" 12 ")));
    // The match day's number stands whole in its box (the pink one drawn just before it), its
    // line starting inside it.
    const ZeichenBefehl* spieltag = nullptr;
    const ZeichenBefehl* kasten = nullptr;
    for (const ZeichenBefehl& z : bild().anzeigeliste()) {
        if (spieltag) break;
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == RGB(255, 210, 210)) kasten = &z;
        if (z.art == ZeichenBefehl::Art::Text && z.text == QStringLiteral(" 12 ")) spieltag = &z;
    }
    ASSERT_TRUE(spieltag && kasten);
    EXPECT_GE(spieltag->p1.y(), std::min(kasten->p1.y(), kasten->p2.y()));
    EXPECT_LE(spieltag->p2.y(), std::max(kasten->p1.y(), kasten->p2.y()) + 1);
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), RecordWriter().text(QStringLiteral("Kalender")).bytes());
    EXPECT_GE(zellen(RGB(0, 255, 0)), 1);  // the 10:9 home win's strip
    // The legend below the grid's last month row: its band, which frames the goal sample
    // standing above the sample row, from 0.0025 H below it down to 0.083 H below it (room
    // for its labels' descenders), and all of it inside the picture.
    const double H = bild().scaleHeight();
    const double raster = 0.4 * H + 6 * saisonverlauf_zeilenhoehe(bild());
    double oben = 1e9, unten = 0;
    for (const ZeichenBefehl& z : bild().anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.p1.y() > raster) {
            oben = std::min(oben, std::min(z.p1.y(), z.p2.y()));
            unten = std::max(unten, std::max(z.p1.y(), z.p2.y()));
        }
    EXPECT_NEAR((oben - raster) / H, 0.0025, 5e-4);
    EXPECT_NEAR((unten - raster) / H, 0.083, 1e-3);
    EXPECT_LE(unten, bild().scaleTop() + H);
}

// The year view on 18.04.2024 with no readable year file shows the season that contains
// today, 2023/24, without a message; "<" and ">" step from that season.
TEST_F(KaderAnsichtTest, JahresansichtOhneLesbaresJahrZeigtLaufendeSaison) {
    const FixedClock uhr(Date::fromYmd(2024, 4, 18));
    Clock::install(&uhr);
    kader(QStringList{QStringLiteral("X")});
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td"), RecordWriter().number(0));
    hauptfenster().spielerListe->addItem(QStringLiteral("X"));
    hauptfenster().spielerListe->setText(QStringLiteral("X"));
    for (const QByteArray& inhalt : {QByteArray("x\r\n"), QByteArray("\"bald\"\r\n"), QByteArray()}) {
        SCOPED_TRACE(inhalt.constData());
        schreiben(QStringLiteral("/temp/kalenderjahr"), inhalt);
        meldungen_->gezeigt.clear();
        hauptfenster().ereignisAusloesen(Hauptereignis::Jahreskalender);
        EXPECT_TRUE(hatText(QStringLiteral("Juli 23")));
        EXPECT_TRUE(hatText(QStringLiteral("Juni 24")));
        EXPECT_FALSE(hatText(QStringLiteral("Juli 24")));
        EXPECT_TRUE(meldungen_->gezeigt.empty()) << (meldungen_->gezeigt.empty() ? QString() : meldungen_->gezeigt[0].text).toStdString();
    }
    hauptfenster().ereignisAusloesen(Hauptereignis::JahrVor);
    EXPECT_EQ(lesen(QStringLiteral("/temp/kalenderjahr")), RecordWriter().number(2024).bytes());
    EXPECT_TRUE(hatText(QStringLiteral("Juli 24")));
    Clock::install(nullptr);
}

TEST_F(KaderAnsichtTest, TagesmarkenZustandUndErgebnis) {
    Spieldatei g = Spieldatei::neu(QStringLiteral("Die"));
    g.aufstellung[0] = QStringLiteral("X");
    Spielereignis wechsel;
    wechsel.art = QStringLiteral("Auswechslungen");
    wechsel.angabe[0] = QStringLiteral("X");
    wechsel.angabe[1] = QStringLiteral("Y");
    g.ereignisse = {wechsel};
    const Date tag = Date::fromYmd(2000, 10, 7);
    const double W = bild().scaleWidth(), H = bild().scaleHeight(), g6 = H * 0.6 / 6, c = 0.4 * W / 31;
    const auto zeichnen = [&](const QString& spieler) {
        bild().clear();
        saisonverlauf_tag_zeichnen(bild(), Tagesmarkendaten(spieler, 2000), tag, 4, 0.1, W, H, c, g6);
    };
    struct Fall {
        const char* was;
        QString th, tg;
        bool erfasst;
        QString spieler;
        QColor ergebnis;
        QColor zustand;  // invalid: no state box
    };
    const Fall faelle[] = {
        {"10:9, Starter ausgewechselt", "10", "9", true, "X", RGB(0, 255, 0), kRot},
        {"9:10, eingewechselt", "9", "10", true, "Y", kRot, RGB(255, 255, 0)},
        {"offen, nicht erfasst", "", "3", false, "X", kWeiss, QColor()},
    };
    for (const Fall& f : faelle) {
        ligaspielInDateien(QStringLiteral("Die"), f.th, f.tg, f.erfasst ? &g : nullptr);
        zeichnen(f.spieler);
        const double y0 = 0.4 * H + 3 * g6;
        bool strip = false, zustand = false;
        for (const ZeichenBefehl& z : bild().anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt) continue;
            if (std::abs(z.p1.y() - (y0 + 0.7 * g6)) < 1e-6) strip = z.fuellFarbe == f.ergebnis;
            if (std::abs(z.p2.y() - (y0 + 0.7 * g6 - 0.0001 * H)) < 1e-6) zustand = z.fuellFarbe == f.zustand;
        }
        EXPECT_TRUE(strip) << f.was;
        EXPECT_EQ(zustand, f.zustand.isValid()) << f.was;
        EXPECT_TRUE(hatText(QStringLiteral(" 3 "))) << f.was;
    }
    zeichnen(QString());
    EXPECT_TRUE(bild().anzeigeliste().empty());
}

TEST_F(KaderAnsichtTest, SaisonverlaufZeichnetGespiegelteSitzungEinmal) {
    kader(QStringList{QStringLiteral("X")});
    schreiben(QStringLiteral("/temp/kalenderjahr"), RecordWriter().number(2000));
    const Date tag = Date::fromYmd(2000, 10, 4);
    Datenbestand& ds = datenbestand();
    ds.trainingstage_liste.trainingstage_anzahl = 1;
    ds.trainingstage_liste.trainingstage_datum.slot(1) = Item::date(tag);
    Beteiligungssitzung s = neue_sitzung(tag, {QStringLiteral("X")});
    Beteiligungsdatei d;
    d.sitzungen.push_back(s);
    beteiligung_schreiben(d, QStringLiteral("td"));
    Beteiligungsdatei alt;
    alt.layout = BeteiligungsLayout::Alt;
    alt.sitzungen.push_back(als_alte_sitzung(s));
    beteiligung_schreiben(alt, QStringLiteral("td"));
    const QStringList fehler = saisonverlauf_zeichnen(bild(), QStringLiteral("X"));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'|').toStdString();
    int blau = 0;
    const double g6 = saisonverlauf_zeilenhoehe(bild());
    for (const ZeichenBefehl& z : bild().anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == kBlau &&
            std::abs(std::abs(z.p2.y() - z.p1.y()) - (0.5 * g6 - 0.0002 * bild().scaleHeight())) < 1e-6)
            ++blau;
    EXPECT_EQ(blau, 1);
}

// A friendly game on the day of a cup game is drawn over it: the cup game's box first, then
// the friendly's in the same place, each with the player's part.
TEST_F(KaderAnsichtTest, SaisonverlaufFreundschaftsspielUeberPokalspiel) {
    kader(QStringList{QStringLiteral("X")});
    schreiben(QStringLiteral("/temp/kalenderjahr"), RecordWriter().number(2000));
    Datenbestand& ds = datenbestand();
    ds.ligen_liste.ligen_anzahl = 1;
    ds.ligen_liste.ligen_name.slot(1) = T(kLiga);
    Beteiligungsdatei alt;  // no sessions
    alt.layout = BeteiligungsLayout::Alt;
    beteiligung_schreiben(alt, QStringLiteral("td"));
    const Date tag = Date::fromYmd(2000, 10, 4);
    Spieldatei pokal = Spieldatei::neu(QStringLiteral("Die"));
    pokal.aufstellung[0] = QStringLiteral("X");
    spieldatei_schreiben(QStringLiteral("Pokalspiele_P1"), pokal);
    spielliste_schreiben(SpielArt::Pokalspiele, kLiga, {{QStringLiteral("P1"), Item::date(tag)}});
    spieldatei_schreiben(QStringLiteral("Freundschaftsspiele_F1"), Spieldatei::neu(QStringLiteral("Sie")));
    spielliste_schreiben(SpielArt::Freundschaftsspiele, kLiga, {{QStringLiteral("F1"), Item::date(tag)}});

    const QStringList fehler = saisonverlauf_zeichnen(bild(), QStringLiteral("X"));
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'|').toStdString();
    const auto& liste = bild().anzeigeliste();
    const auto stelle = [&](const QColor& farbe) {
        return std::find_if(liste.begin(), liste.end(), [&](const ZeichenBefehl& z) {
            return z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == farbe;
        });
    };
    const auto pokalKasten = stelle(RGB(255, 0, 255));
    const auto freundschaftKasten = stelle(RGB(155, 255, 255));
    ASSERT_NE(pokalKasten, liste.end());
    ASSERT_NE(freundschaftKasten, liste.end());
    EXPECT_LT(pokalKasten, freundschaftKasten);
    EXPECT_EQ(pokalKasten->p1, freundschaftKasten->p1);
    EXPECT_EQ(pokalKasten->p2, freundschaftKasten->p2);
    // The cup game's part (a starter who stayed: green) is drawn before the friendly box.
    const auto gruen = std::find_if(pokalKasten, liste.end(), [&](const ZeichenBefehl& z) {
        return z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == RGB(0, 255, 0);
    });
    EXPECT_LT(gruen, freundschaftKasten);
}

TEST_F(KaderAnsichtTest, NotenAktuellSchnittUndOrdnung) {
    eineLigaMitEinemSpiel();
    RecordWriter w;
    w.number(4);
    w.line({T(QStringLiteral("B")), N(3), T(QString())});
    w.line({T(QStringLiteral("C")), N(3), T(QString())});
    w.line({T(QStringLiteral("D")), N(2), T(QString())});
    w.line({T(QStringLiteral("A")), N(1), T(QString())});
    schreiben(QStringLiteral("/liga/spiele/Noten_Die2024_(Heim)"), w);
    kader(QStringList{"A", "B", "C", "D"});
    noten_aktuell_zeichnen(bild());
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), RecordWriter().text(QStringLiteral("Notenaktuell")).bytes());
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), RecordWriter().text(QStringLiteral("vorher")).bytes());
    const QStringList n{"A", "B", "C", "D"};
    const QStringList reihe = namenInReihe(n);
    ASSERT_EQ(reihe.size(), 4);
    EXPECT_EQ(reihe.front(), QStringLiteral("D"));
    EXPECT_EQ(reihe.back(), QStringLiteral("A"));
    EXPECT_TRUE(hatText(QStringLiteral(" 1  ( 1 )")));

    // A grade file shorter than its count is read as far as it goes.
    RecordWriter kurz;
    kurz.number(5);
    kurz.line({T(QStringLiteral("A")), N(2), T(QString())});
    kurz.line({T(QStringLiteral("A")), N(3), T(QString())});
    schreiben(QStringLiteral("/liga/spiele/Noten_Die2024_(Heim)"), kurz);
    noten_aktuell_zeichnen(bild());
    EXPECT_TRUE(hatText(QStringLiteral(" 1,5  ( 2 )")));
}

// One long name among 45 players: places, names, grades and heads of the grades list stand
// in one size, so no name or grade stands smaller than its neighbours.
TEST_F(KaderAnsichtTest, NotenAktuellInEinerGroesse) {
    eineLigaMitEinemSpiel();
    QStringList namen;
    for (int i = 1; i <= 45; ++i) namen << QStringLiteral("Spieler %1").arg(i);
    namen[7] = QStringLiteral("Maximilian-Alexander Friedrich von Hohenlohe-Langenburg-Schillingsfürst");
    RecordWriter w;
    w.number(45);
    for (const QString& n : namen) w.line({T(n), N(3), T(QString())});
    schreiben(QStringLiteral("/liga/spiele/Noten_Die2024_(Heim)"), w);
    kader(namen);
    noten_aktuell_zeichnen(bild());
    const double H = bild().scaleHeight();
    std::set<double> groessen;
    for (const ZeichenBefehl& z : bild().anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.p1.y() >= 0.16 * H) groessen.insert(z.schriftGroesse);
    EXPECT_EQ(groessen.size(), 1u);
    EXPECT_TRUE(hatText(QStringLiteral(" 2  ( 1 )")));
}

// The grades view brings the store up to date as an activation does: in a folder at rest,
// once a drawing has set the league header it reads, the next drawings load nothing again
// (the same header set again is no change of the store); a changed squad file is read
// again and shown.
TEST_F(KaderAnsichtTest, NotenLadenNurWasSichGeaendertHat) {
    eineLigaMitEinemSpiel();
    RecordWriter w;
    w.number(1);
    w.line({T(QStringLiteral("A")), N(3), T(QString())});
    schreiben(QStringLiteral("/liga/spiele/Noten_Die2024_(Heim)"), w);
    kader(QStringList{"A", "B"});
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    hauptfenster().ereignisAusloesen(Hauptereignis::Spielernoten);
    hauptfenster().ereignisAusloesen(Hauptereignis::Spielernoten);
    EXPECT_TRUE(hatText(QStringLiteral(" 2  ( 1 )")));
    EXPECT_EQ(namenInReihe({"A", "B", "E"}).size(), 2);
    const int laeufe = startlader_laeufe();
    const std::uint64_t stand = datenbestand_schreibstand();
    hauptfenster().ereignisAusloesen(Hauptereignis::Spielernoten);
    EXPECT_EQ(startlader_laeufe(), laeufe);
    EXPECT_EQ(datenbestand_schreibstand(), stand);
    EXPECT_TRUE(hatText(QStringLiteral(" 2  ( 1 )")));

    kader(QStringList{"A", "B", "E"});
    hauptfenster().ereignisAusloesen(Hauptereignis::Spielernoten);
    EXPECT_EQ(namenInReihe({"A", "B", "E"}).size(), 3);
}

// A league of five teams plays ten match days (each team sits one out per round): the grades
// of a game on the tenth day count.
TEST_F(KaderAnsichtTest, NotenAktuellLiestAlleSpieltageEinerUngeradenLiga) {
    ligadateiSchreiben(kLiga, {kTeam, QStringLiteral("Die"), QStringLiteral("Sie"), QStringLiteral("Es"), QStringLiteral("Er")},
                       "2024/2025");
    for (int t = 1; t <= 9; ++t) spieltagSchreiben(kLiga, t, {}, Date::fromYmd(2024, 8, t), QStringLiteral("x"));
    spieltagSchreiben(kLiga, 10, {{kTeam, QStringLiteral("Die"), QString(), QString()}}, Date::fromYmd(2024, 10, 10),
                      QStringLiteral("x"));
    RecordWriter w;
    w.number(1);
    w.line({T(QStringLiteral("A")), N(3), T(QString())});  // code 3: the grade 2
    schreiben(QStringLiteral("/liga/spiele/Noten_Die2024_(Heim)"), w);
    kader(QStringList{"A"});
    const QStringList fehler = noten_aktuell_zeichnen(bild());
    EXPECT_TRUE(fehler.isEmpty()) << fehler.join(u'|').toStdString();
    EXPECT_TRUE(hatText(QStringLiteral(" 2  ( 1 )")));
}

TEST_F(KaderAnsichtTest, NotenAktuellDurchschnittUndBalken) {
    const QStringList gegner{"Die", "Sie", "Es", "Wer"};
    ligadateiSchreiben(kLiga, QStringList{kTeam} + gegner.mid(0, 3), "2024/2025");
    const int codes[] = {2, 3, 3, 1};  // grades 1, 2, 2 and "KB"
    for (int t = 1; t <= 6; ++t) {
        std::vector<Begegnung> spiele;
        if (t <= 4) {
            spiele.push_back({kTeam, gegner[t - 1], QString(), QString()});
            RecordWriter w;
            w.number(1);
            w.line({T(QStringLiteral("A")), N(codes[t - 1]), T(QString())});
            schreiben(QStringLiteral("/liga/spiele/Noten_") + gegner[t - 1] + QStringLiteral("2024_(Heim)"), w);
        }
        spieltagSchreiben(kLiga, t, spiele, Date::fromYmd(2024, 8, t), QStringLiteral("x"));
    }
    kader(QStringList{"A"});
    noten_aktuell_zeichnen(bild());
    EXPECT_TRUE(hatText(QStringLiteral(" 1,67  ( 3 )")));
    const double W = bild().scaleWidth(), s = 0.34 * W / 5;
    bool balken = false;
    for (const ZeichenBefehl& z : bild().anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == kBlau &&
            std::abs(z.p2.x() - (0.85 * W - 0.67 * s)) < 1e-6)
            balken = true;
    EXPECT_TRUE(balken);
}

}  // namespace
}  // namespace pwk::test
