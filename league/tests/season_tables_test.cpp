// The season tables overview: the five tables each going on from the order the previous
// one left, the own team's points per match day, the page with its boxes and chart, the
// form files left as the overall table leaves them, and the state files.
#include "league/tests/ansichten_testhilfe.h"

#include "core/dateien/numbers.h"
#include "core/liga/saisontabellen.h"
#include "core/liga/tabelle.h"
#include "league/season_tables_view.h"
#include "league/table_view.h"

#include <QCoreApplication>
#include <QDir>
#include <QScrollArea>
#include <QScrollBar>
#include <algorithm>
#include <cmath>
#include <map>

namespace pwk::test {
namespace {

// A league of four teams in this file order; only match day 1 is played:
// A - B 0:0 and C - D 1:0. C's name is longer than a box shows.
const QString kA = QStringLiteral("SV Nord");
const QString kB = QStringLiteral("FC Süd");
const QString kC = QStringLiteral("Sportfreunde Lotte Nord 1921");
const QString kD = QStringLiteral("VfB Ost");
const QString kCGekuerzt = QStringLiteral("Sportfreunde Lotte N");

// C's name as a box shows it: its first 20 characters, or on a small picture their start
// cut with "…" by the cell rule.
bool istCsName(const QString& t) {
    if (t == kCGekuerzt) return true;
    return t.endsWith(QStringLiteral("…")) && t.size() > 1 && kCGekuerzt.startsWith(t.chopped(1).trimmed());
}

Spielplan einSpieltagGespielt() {
    Spielplan plan = rundenplan({kA, kB, kC, kD});
    plan[0] = {{kA, kB, std::make_pair(0, 0)}, {kC, kD, std::make_pair(1, 0)}};
    for (std::size_t d = 1; d < plan.size(); ++d)
        for (Spiel& s : plan[d]) s.tore.reset();
    return plan;
}

QStringList namen(const TabellenErgebnis& t) {
    QStringList n;
    for (const Tabellenzeile& z : t.zeilen) n.append(z.mannschaft);
    return n;
}

// Every form file of the folder with its bytes.
std::map<QString, QByteArray> formdateien() {
    std::map<QString, QByteArray> dateien;
    const QDir ordner(pfad(QStringLiteral("\\liga\\tendenz")));
    for (const QString& n : ordner.entryList(QDir::Files)) {
        QFile f(ordner.filePath(n));
        if (f.open(QIODevice::ReadOnly)) dateien[n] = f.readAll();
    }
    return dateien;
}

class SaisontabellenTest : public LigaAnsichtTest {
protected:
    void SetUp() override {
        LigaAnsichtTest::SetUp();
        ligaSchreiben(QStringLiteral("Kreisliga"), {kA, kB, kC, kD}, einSpieltagGespielt());
    }

    // The team names printed in box k (0 to 4) of the page, top to bottom.
    static QStringList boxNamen(const PictureBox& b, double x1, double y) {
        const double u = b.breite() / 1.15;
        const double v = b.hoehe() / 1.25;
        std::vector<std::pair<double, QString>> gefunden;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text) continue;
            if (std::abs(z.p1.x() - (x1 + 0.04) * u) > 1 || z.p1.y() < y * v || z.p1.y() > (y + 0.35) * v) continue;
            gefunden.emplace_back(z.p1.y(), z.text);
        }
        std::sort(gefunden.begin(), gefunden.end());
        QStringList n;
        for (const auto& g : gefunden) n.append(g.second);
        return n;
    }

    // A league of `anzahl` teams with every match day planned, chosen as the current one, and
    // the main window shown on the small test screen.
    HauptFenster& ligaZeigen(const QString& liga, int anzahl) {
        QStringList teams;
        for (int i = 1; i <= anzahl; ++i) teams.append(QStringLiteral("SV Mannschaftsname %1").arg(i, 2, 10, QChar(u'0')));
        ligaSchreiben(liga, teams, rundenplan(teams));
        auswahlSchreiben(liga, teams.front());
        HauptFenster& f = fenster();
        f.Show();
        QCoreApplication::processEvents();
        return f;
    }
};

TEST_F(SaisontabellenTest, JedeTabelleGehtVonDerOrdnungDerVorigenAus) {
    const Saisontabellen s = saisontabellen_berechnen(QStringLiteral("Kreisliga"), kC, Formdateien::Keine);
    ASSERT_EQ(s.teams, 4);
    ASSERT_EQ(s.spieltage, 6);
    // B stands above A in the overall table although both have 1 point and 0:0 goals; the
    // first half starts from C, B, A, D and puts A back above B.
    const std::vector<std::pair<Tabellenart, QStringList>> erwartet = {
        {Tabellenart::Gesamt, {kC, kB, kA, kD}},  {Tabellenart::Hinrunde, {kC, kA, kB, kD}},
        {Tabellenart::Rueckrunde, {kC, kA, kB, kD}}, {Tabellenart::Heim, {kC, kA, kB, kD}},
        {Tabellenart::Auswaerts, {kB, kC, kA, kD}},
    };
    for (std::size_t k = 0; k < erwartet.size(); ++k) {
        EXPECT_EQ(kSaisontabellenArten[k], erwartet[k].first);
        EXPECT_EQ(namen(s.tabellen[k]), erwartet[k].second) << saisontabelle_titel(erwartet[k].first).toStdString();
    }
    EXPECT_EQ(s.punkteverlauf, (std::vector<int>{3, 3, 3, 3, 3, 3}));
    EXPECT_EQ(saisontabellen_berechnen(QStringLiteral("Kreisliga"), kD, Formdateien::Keine).punkteverlauf,
              std::vector<int>(6, 0));
    EXPECT_EQ(saisontabellen_berechnen(QStringLiteral("Kreisliga"), QStringLiteral("default"), Formdateien::Keine)
                  .punkteverlauf,
              std::vector<int>(6, 0));
}

TEST_F(SaisontabellenTest, GleicheZeilenEndenInDerOrdnungDerTauschdurchlaeufe) {
    // Five teams equal in goal difference and goals scored entering in the order A to E
    // with 1, 3, 1, 3, 1 points end as B, D, C, A, E.
    std::vector<Tabellenzeile> zeilen;
    const int punkte[] = {1, 3, 1, 3, 1};
    for (int k = 0; k < 5; ++k) zeilen.push_back({QString(QChar(u'A' + k)), 1, 0, 0, 0, 1, 1, punkte[k]});
    tabelle_ordnen(zeilen);
    QStringList n;
    for (const Tabellenzeile& z : zeilen) n.append(z.mannschaft);
    EXPECT_EQ(n, (QStringList{QStringLiteral("B"), QStringLiteral("D"), QStringLiteral("C"), QStringLiteral("A"),
                              QStringLiteral("E")}));
}

TEST_F(SaisontabellenTest, MenueZeichnetDieSeiteUndSchreibtDieZustandsdateien) {
    auswahlSchreiben(QStringLiteral("Kreisliga"), kC);
    HauptFenster& f = fenster();
    f.ereignisAusloesen(Hauptereignis::Saisontabellen);
    ASSERT_TRUE(meldungen_->gezeigt.empty()) << meldungen_->texte().front().toStdString();

    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), QByteArray("\"Saisontabellen\"\r\n"));
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), QByteArray("\"Tabelle\"\r\n"));

    const PictureBox& b = *f.hauptbild;
    const auto t = b.texte();
    // The title in its band, on one line or, on a small picture, on two (whose first line
    // box may begin above the band, its letters in it).
    {
        const double u = b.breite() / 1.15, v = b.hoehe() / 1.25;
        QStringList titel;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text || std::abs(z.p1.x() - 0.1 * u) > 1) continue;
            if (z.p1.y() < 0.09 * v || z.p2.y() > 0.15 * v) continue;
            titel.append(z.text);
        }
        EXPECT_EQ(titel.join(u' '), QStringLiteral("Tabellenübersicht für Kreisliga  (2024/2025)"));
    }
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Wann wurden die Punkte geholt?")));
    for (const char* titel : {"Gesamt", "Hinrunde", "Rückrunde", "Heim", "Auswärts"})
        EXPECT_TRUE(enthaelt(t, QString::fromUtf8(titel))) << titel;

    // The boxes list the tables' orders, the long name cut to 20 characters and, where its
    // column is narrower, further by the cell rule; no name runs into the first figure.
    struct Box {
        double x1, y;
        QStringList namen;
    };
    const QString c = QStringLiteral("C");
    const std::vector<Box> boxen = {
        {0.11, 0.16, {c, kB, kA, kD}}, {0.11, 0.53, {c, kA, kB, kD}}, {0.6, 0.53, {c, kA, kB, kD}},
        {0.11, 0.9, {c, kA, kB, kD}},  {0.6, 0.9, {kB, c, kA, kD}},
    };
    for (const Box& box : boxen) {
        QStringList namen = boxNamen(b, box.x1, box.y);
        for (QString& n : namen)
            if (istCsName(n)) n = c;
        EXPECT_EQ(namen, box.namen) << box.x1 << ", " << box.y;
    }
    const double u = b.breite() / 1.15;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && istCsName(z.text)) {
            const double x1 = z.p1.x() - 0.04 * u;
            EXPECT_LE(z.p2.x(), x1 + 0.22 * u) << z.text.toStdString();
        }

    // The own team's name is bold in every box, the others are not.
    int fett = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text) continue;
        if (istCsName(z.text)) {
            EXPECT_TRUE(z.fett);
            ++fett;
        }
        if (z.text == kA || z.text == kB) {
            EXPECT_FALSE(z.fett);
        }
    }
    EXPECT_EQ(fett, 5);
    // C's overall row: 1 game, 1 won, 1:0 goals, 3 points.
    EXPECT_TRUE(enthaelt(t, QStringLiteral(" 1 : 0 ")));

    // The chart: six blue bars on the scale of 60 points, levels 10 to 50, day label 5.
    int balken = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == QColor(0, 0, 255)) ++balken;
    EXPECT_EQ(balken, 6);
    for (int stufe : {10, 20, 30, 40, 50}) EXPECT_TRUE(enthaelt(t, druckForm(stufe))) << stufe;
    EXPECT_FALSE(enthaelt(t, druckForm(60)));
    EXPECT_TRUE(enthaelt(t, druckForm(5)));

    EXPECT_EQ(b.fontName, QStringLiteral("Tahoma"));
    EXPECT_EQ(b.fontSize, 8);
    EXPECT_FALSE(b.fontBold);
}

// A league of 20 teams does not fit the centre picture's place of the small test screen at a
// readable row pitch: the picture grows to the height its rows need and its place scrolls;
// the next view has the picture at the place's size again, without a scroll bar.
TEST_F(SaisontabellenTest, VieleMannschaftenRollenImHauptbild) {
    HauptFenster& f = ligaZeigen(QStringLiteral("Grossliga"), 20);
    PictureBox& b = *f.hauptbild;
    QScrollBar& leiste = *f.Bildbereich->verticalScrollBar();
    QWidget& sicht = *f.Bildbereich->viewport();
    const QSize platz = sicht.size();
    const double breite = b.breite(), hoehe = b.hoehe(), skalaHoehe = b.scaleHeight();
    ASSERT_EQ(b.size(), platz);
    ASSERT_FALSE(leiste.isVisible());

    f.ereignisAusloesen(Hauptereignis::Saisontabellen);
    ASSERT_TRUE(meldungen_->gezeigt.empty());
    QCoreApplication::processEvents();
    EXPECT_TRUE(leiste.isVisible());
    EXPECT_GT(b.height(), sicht.height());
    EXPECT_LE(b.width(), sicht.width());
    EXPECT_EQ(b.scaleTop(), 500);
    EXPECT_DOUBLE_EQ(b.scaleHeight(), b.innenPixel().height() * kTwipsProPixel);  // still the twip

    // The overall box's rows: all 20 names, each row at least a 6-pt line below the one above.
    const double u = b.breite() / 1.15, v = b.hoehe() / 1.25;
    std::vector<const ZeichenBefehl*> reihen;
    const ZeichenBefehl* letzte = nullptr;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || !z.text.startsWith(QStringLiteral("SV Mann"))) continue;
        EXPECT_GE(z.schriftGroesse, 6);
        if (std::abs(z.p1.x() - 0.15 * u) < 1 && z.p1.y() < 0.53 * v) reihen.push_back(&z);
        if (!letzte || z.p2.y() > letzte->p2.y()) letzte = &z;
    }
    ASSERT_EQ(reihen.size(), 20u);
    const double schrift = b.fontSize;
    b.fontSize = 6;
    const double zeile6 = b.textHeight();
    b.fontSize = schrift;
    for (std::size_t i = 1; i < reihen.size(); ++i)
        EXPECT_GE(reihen[i]->p1.y() - reihen[i - 1]->p1.y(), zeile6) << reihen[i]->text.toStdString();

    // Scrolled to the end, the lowest row stands inside the place.
    ASSERT_TRUE(letzte);
    leiste.setValue(leiste.maximum());
    QCoreApplication::processEvents();
    const QPoint unten = b.mapTo(&sicht, b.pixelBei(letzte->p2.x(), letzte->p2.y()));
    EXPECT_TRUE(sicht.rect().adjusted(0, 0, 1, 1).contains(unten)) << unten.x() << ", " << unten.y();

    // Another view sees the picture as always and the place shows no scroll bar.
    tabelle_gesamt_anzeigen();
    QCoreApplication::processEvents();
    EXPECT_EQ(b.breite(), breite);
    EXPECT_EQ(b.hoehe(), hoehe);
    EXPECT_EQ(b.scaleHeight(), skalaHoehe);
    EXPECT_EQ(b.size(), platz);
    EXPECT_FALSE(leiste.isVisible());
}

// Where the rows take the room below the boxes without the picture growing (14 teams on
// the centre picture's own place), the page's frame still holds every box and row, inside
// the picture.
TEST_F(SaisontabellenTest, RahmenHaeltAlleZeilen) {
    HauptFenster& f = ligaZeigen(QStringLiteral("Mittelliga"), 14);
    PictureBox& b = *f.hauptbild;
    const QSize platz = f.Bildbereich->viewport()->size();
    f.ereignisAusloesen(Hauptereignis::Saisontabellen);
    ASSERT_TRUE(meldungen_->gezeigt.empty());
    QCoreApplication::processEvents();
    ASSERT_EQ(b.size(), platz);  // not grown

    const double u = b.breite() / 1.15;
    const ZeichenBefehl* rahmen = nullptr;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && !z.gefuellt && std::abs(z.p1.x() - 0.08 * u) < 1) rahmen = &z;
    ASSERT_TRUE(rahmen);
    const double unten = std::max(rahmen->p1.y(), rahmen->p2.y());
    EXPECT_LE(unten, b.scaleTop() + b.scaleHeight());
    double tiefster = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && &z != rahmen) tiefster = std::max({tiefster, z.p1.y(), z.p2.y()});
    EXPECT_LT(tiefster, unten);
}

TEST_F(SaisontabellenTest, FormdateienWieNachDerGesamttabelle) {
    // Files of another computation are overwritten, not appended to.
    formdatei_schreiben(kA, {6, 6, 6});
    fenster().ereignisAusloesen(Hauptereignis::Saisontabellen);
    ASSERT_TRUE(meldungen_->gezeigt.empty());
    const auto nachUebersicht = formdateien();

    tabelle_berechnen(QStringLiteral("Kreisliga"));
    EXPECT_EQ(nachUebersicht, formdateien());

    EXPECT_EQ(formdatei_lesen(kA), std::vector<int>{2});
    EXPECT_EQ(formdatei_lesen(kB), std::vector<int>{5});
    EXPECT_EQ(formdatei_lesen(kC), std::vector<int>{1});
    EXPECT_EQ(formdatei_lesen(kD), std::vector<int>{6});
}

TEST_F(SaisontabellenTest, LigaOhneMannschaftenZeigtKeineDaten) {
    RecordWriter kopf;
    kopf.line({T(QStringLiteral("default")), T(QStringLiteral("1998/1999")), N(0)});
    schreiben(QStringLiteral("\\liga\\default"), kopf);
    auswahlSchreiben(QStringLiteral("default"), QStringLiteral("default"));
    const auto vorher = formdateien();
    HauptFenster& f = fenster();
    f.ereignisAusloesen(Hauptereignis::Saisontabellen);

    EXPECT_TRUE(enthaelt(f.hauptbild->texte(), QStringLiteral("[KEINE DATEN VORHANDEN]")));
    EXPECT_FALSE(enthaelt(f.hauptbild->texte(), QStringLiteral("Gesamt")));
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), QByteArray("\"Saisontabellen\"\r\n"));
    EXPECT_EQ(formdateien(), vorher);
    EXPECT_TRUE(meldungen_->gezeigt.empty());
}

TEST_F(SaisontabellenTest, FehlendeLigadateiMeldetUndAendertNichts) {
    auswahlSchreiben(QStringLiteral("Weg"), kA);
    HauptFenster& f = fenster();
    meldungen_->gezeigt.clear();
    f.ereignisAusloesen(Hauptereignis::Saisontabellen);

    ASSERT_EQ(meldungen_->gezeigt.size(), 1U);
    EXPECT_TRUE(meldungen_->gezeigt.front().text.contains(QStringLiteral("Weg")));
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), QByteArray("\"vorher\"\r\n"));
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), QByteArray("\"Kalender\"\r\n"));
    EXPECT_TRUE(formdateien().empty());
}

}  // namespace
}  // namespace pwk::test
