// The all-time player record: what a game counts for each player, every stored league
// covered, the drawing in two columns with the squad marked, and unreadable game files.
#include "league/tests/ansichten_testhilfe.h"

#include "core/dateien/numbers.h"
#include "core/saison/spielerbilanz.h"
#include "squad/player_record_view.h"
#include "squad/squad_forms.h"

#include <map>

namespace pwk::test {
namespace {

struct Ereignis {
    QString art;
    QString text1;
    QString text2;
    QString text3;
};

void spielSchreiben(const QString& schluessel, const QStringList& aufstellung, const std::vector<Ereignis>& ereignisse) {
    RecordWriter w;
    w.number(static_cast<double>(ereignisse.size()));
    for (const Ereignis& e : ereignisse) {
        w.line({T(e.art), N(10)});
        w.line({T(e.text1), T(e.text2), T(e.text3), T(QString()), T(QString())});
        w.line({N(0.5), N(0.5)});
        w.line({N(0), N(0), N(0), N(0), N(0), N(0), N(0), N(0)});
    }
    for (const QString& name : aufstellung) w.text(name);
    w.line({T(QStringLiteral("4-4-2")), T(QStringLiteral("Gegner"))});
    schreiben(QStringLiteral("\\liga\\spiele\\SP106_") + schluessel, w);
}

void spiellisteSchreiben(const QString& liga, const QStringList& schluessel) {
    RecordWriter w;
    w.number(schluessel.size());
    for (const QString& s : schluessel) w.text(s);
    schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + liga, w);
}

void ligenSchreiben(const QStringList& ligen) {
    RecordWriter w;
    w.number(ligen.size());
    for (const QString& l : ligen) w.text(l);
    schreiben(QStringLiteral("\\liga\\ligen"), w);
}

QStringList elf(const QString& praefix, int erster = 1) {
    QStringList n;
    for (int k = 0; k < 11; ++k) n.append(QStringLiteral("%1%2").arg(praefix).arg(erster + k));
    return n;
}

std::map<QString, SpielerbilanzZeile> nachName(const Spielerbilanz& b) {
    std::map<QString, SpielerbilanzZeile> m;
    for (const SpielerbilanzZeile& z : b.zeilen) m[z.name] = z;
    return m;
}

class SpielerbilanzTest : public LigaAnsichtTest {
protected:
    void SetUp() override {
        LigaAnsichtTest::SetUp();
        kader_formulare_registrieren();
    }
};

TEST_F(SpielerbilanzTest, ZaehltAufstellungWechselToreUndVorlagen) {
    const QString S = QStringLiteral("Auswechslungen");
    const QString Tor = QStringLiteral("Tor");
    const QStringList aufstellung = {QStringLiteral("P1"), QStringLiteral("P1"), QStringLiteral("P2"),
                                     QStringLiteral("P3"), QStringLiteral("P4"), QStringLiteral("L6"),
                                     QStringLiteral("L7"), QStringLiteral("L8"), QStringLiteral("L9"),
                                     QStringLiteral("L10"), QStringLiteral("L11")};
    spielSchreiben(QStringLiteral("G1"), aufstellung,
                   {
                       {S, QStringLiteral("P2"), QStringLiteral("S1"), {}},  // S1 brought on: his game
                       {S, QStringLiteral("P3"), QStringLiteral("S1"), {}},  // on again: no second game
                       {S, QStringLiteral("S2"), QStringLiteral("P3"), {}},  // S2 first taken off, P3 back on
                       {S, QStringLiteral("P4"), QStringLiteral("S2"), {}},  // S2 on after that: no game
                       {Tor, QStringLiteral("P1"), {}, QStringLiteral("P1")},  // goal and assist
                       {Tor, QStringLiteral("S1"), {}, QStringLiteral("P2")},
                       {QStringLiteral("Gegentor"), QStringLiteral("P1"), {}, QStringLiteral("P2")},
                       {Tor, QStringLiteral("X"), {}, {}},  // a scorer without a row counts nothing
                   });
    ligenSchreiben({QStringLiteral("Kreisliga")});
    spiellisteSchreiben(QStringLiteral("Kreisliga"), {QStringLiteral("G1")});

    const Spielerbilanz b = spielerbilanz_aller_ligen();
    EXPECT_TRUE(b.dateifehler.isEmpty()) << b.dateifehler.join(u'\n').toStdString();
    const auto m = nachName(b);
    // name: games, in, out, goals, assists
    const std::vector<SpielerbilanzZeile> erwartet = {
        {QStringLiteral("P1"), 2, 0, 0, 1, 1}, {QStringLiteral("P2"), 1, 0, 1, 0, 1},
        {QStringLiteral("P3"), 1, 1, 1, 0, 0}, {QStringLiteral("P4"), 1, 0, 1, 0, 0},
        {QStringLiteral("L6"), 1, 0, 0, 0, 0}, {QStringLiteral("S1"), 1, 2, 0, 1, 0},
        {QStringLiteral("S2"), 0, 1, 1, 0, 0},
    };
    for (const SpielerbilanzZeile& z : erwartet) {
        ASSERT_TRUE(m.count(z.name)) << z.name.toStdString();
        EXPECT_EQ(m.at(z.name), z) << z.name.toStdString();
    }
    EXPECT_EQ(m.count(QStringLiteral("X")), 0U);
    EXPECT_EQ(b.zeilen.size(), 12U);  // 10 line-up names, S1, S2
    EXPECT_EQ(b.zeilen.front().name, QStringLiteral("P1"));
    for (std::size_t k = 1; k < b.zeilen.size(); ++k) EXPECT_GE(b.zeilen[k - 1].spiele, b.zeilen[k].spiele);
}

TEST_F(SpielerbilanzTest, ErfasstJedeGespeicherteLiga) {
    const QStringList ligen = {QStringLiteral("Erste"), QStringLiteral("Zweite"), QStringLiteral("Dritte"),
                               QStringLiteral("OhneSpiele")};
    ligenSchreiben(ligen);
    for (int l = 0; l < 3; ++l) {
        spielSchreiben(ligen[l] + QStringLiteral("_1"), elf(ligen[l]), {});
        spiellisteSchreiben(ligen[l], {ligen[l] + QStringLiteral("_1")});
    }
    const Spielerbilanz b = spielerbilanz_aller_ligen();
    EXPECT_TRUE(b.dateifehler.isEmpty());
    EXPECT_EQ(b.ligen, ligen);
    const auto m = nachName(b);
    for (int l = 0; l < 3; ++l) {
        ASSERT_TRUE(m.count(ligen[l] + QStringLiteral("1"))) << ligen[l].toStdString();
        EXPECT_EQ(m.at(ligen[l] + QStringLiteral("1")).spiele, 1);
    }
    EXPECT_EQ(b.zeilen.size(), 33U);
}

TEST_F(SpielerbilanzTest, UnlesbareSpieldateiWirdGemeldetDerRestGezaehlt) {
    ligenSchreiben({QStringLiteral("Kreisliga")});
    spielSchreiben(QStringLiteral("da"), elf(QStringLiteral("Da")), {});
    spiellisteSchreiben(QStringLiteral("Kreisliga"), {QStringLiteral("fehlt"), QStringLiteral("da")});

    const Spielerbilanz b = spielerbilanz_aller_ligen();
    EXPECT_EQ(b.zeilen.size(), 11U);
    ASSERT_EQ(b.dateifehler.size(), 1);
    EXPECT_TRUE(b.dateifehler.front().contains(QStringLiteral("SP106_fehlt")));

    // Through the menu: drawn from the rest, then one message.
    HauptFenster& f = fenster();
    meldungen_->gezeigt.clear();
    f.ereignisAusloesen(Hauptereignis::EwigeSpielerbilanz);
    EXPECT_TRUE(enthaelt(f.hauptbild->texte(), QStringLiteral("Da1")));
    ASSERT_EQ(meldungen_->gezeigt.size(), 1U);
    EXPECT_TRUE(meldungen_->gezeigt.front().text.contains(QStringLiteral("SP106_fehlt")));
}

TEST_F(SpielerbilanzTest, MenueZeichnetZweiSpaltenUndMarkiertDenKader) {
    // 44 players with one game each: ties keep the order of first appearance, so place 41
    // is "Spieler41", the first row of the second column.
    QStringList schluessel;
    for (int g = 0; g < 4; ++g) {
        const QString s = QStringLiteral("G%1").arg(g + 1);
        std::vector<Ereignis> ereignisse;
        if (g == 0) ereignisse.push_back({QStringLiteral("Tor"), QStringLiteral("Spieler3"), {}, {}});
        spielSchreiben(s, elf(QStringLiteral("Spieler"), 11 * g + 1), ereignisse);
        schluessel.append(s);
    }
    ligenSchreiben({QStringLiteral("Kreisliga")});
    spiellisteSchreiben(QStringLiteral("Kreisliga"), schluessel);
    kaderSchreiben({QStringLiteral("Spieler3")});

    HauptFenster& f = fenster();  // its load reads the squad into the data store
    meldungen_->gezeigt.clear();
    f.ereignisAusloesen(Hauptereignis::EwigeSpielerbilanz);
    ASSERT_TRUE(meldungen_->gezeigt.empty()) << meldungen_->texte().front().toStdString();
    const PictureBox& b = *f.hauptbild;
    const double W = b.breite();
    const double H = b.hoehe();

    auto text = [&](const QString& t) -> const ZeichenBefehl* {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == t) return &z;
        return nullptr;
    };
    // The fill under a text in row r of the first column, at the row's middle (the text's
    // line may reach above the row where the row is lower than a line).
    auto fuellung = [&](const ZeichenBefehl* t, int r) -> QColor {
        const QPointF mitte(t->p1.x(), (0.105 * H + (r - 1) * 0.0225 * H + 0.1 * H + r * 0.0225 * H) / 2);
        QColor farbe;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (&z == t) break;
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && QRectF(z.p1, z.p2).normalized().contains(mitte))
                farbe = z.fuellFarbe;
        }
        return farbe;
    };

    const auto texte = b.texte();
    EXPECT_EQ(std::count(texte.begin(), texte.end(), QStringLiteral("Spieler Name")), 2);
    // The counts' heading whole or, where its cell is too narrow for it at 6 pt, cut with "…".
    const QString zahlenKopf = QStringLiteral(" Spiele Einwe Auswe To.    Vo.");
    EXPECT_EQ(std::count_if(texte.begin(), texte.end(),
                            [&](const QString& t) {
                                return t == zahlenKopf ||
                                       (t.endsWith(u'…') && zahlenKopf.trimmed().startsWith(t.chopped(1)));
                            }),
              2);

    const ZeichenBefehl* p41 = text(QStringLiteral("Spieler41"));
    ASSERT_NE(p41, nullptr);
    EXPECT_NEAR(p41->p1.x(), 0.57 * W, 1);
    // In the first row, from 0.105 H to 0.1225 H, its line about the row's middle.
    EXPECT_GT(p41->p1.y(), 0.1 * H);
    EXPECT_LT(p41->p1.y(), 0.1225 * H);
    // The place, without its blanks where its cell is narrow.
    const ZeichenBefehl* platz41 = text(druckForm(41)) ? text(druckForm(41)) : text(QStringLiteral("41"));
    ASSERT_NE(platz41, nullptr);
    EXPECT_GT(platz41->p1.y(), 0.1 * H);
    EXPECT_LT(platz41->p1.y(), 0.1225 * H);

    const ZeichenBefehl* kader = text(QStringLiteral("Spieler3"));
    ASSERT_NE(kader, nullptr);
    EXPECT_TRUE(kader->fett);
    EXPECT_EQ(fuellung(kader, 3), QColor(255, 255, 255));
    const ZeichenBefehl* fremd = text(QStringLiteral("Spieler4"));
    ASSERT_NE(fremd, nullptr);
    EXPECT_FALSE(fremd->fett);
    EXPECT_EQ(fuellung(fremd, 4), QColor(210, 210, 210));

    // Count cells only for counts above 0: 44 games cells, one goals cell.
    int spielZellen = 0, torZellen = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt) continue;
        spielZellen += z.fuellFarbe == QColor(200, 200, 255);
        torZellen += z.fuellFarbe == QColor(200, 255, 200);
    }
    EXPECT_EQ(spielZellen, 44);
    EXPECT_EQ(torZellen, 1);

    // The view has no print page, so the earlier view's keyword goes; no other state file
    // changes; the league list went into the data store.
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), QByteArray("\"keine Druckseite\"\r\n"));
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), QByteArray("\"Kalender\"\r\n"));
    EXPECT_EQ(datenbestand().ligen_liste.ligen_anzahl, 1);
    EXPECT_EQ(datenbestand().ligen_liste.ligen_name[1].toText(), QStringLiteral("Kreisliga"));
}

}  // namespace
}  // namespace pwk::test
