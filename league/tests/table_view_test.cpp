// The league table view and its commands: the state files and heading band of each kind,
// the rows in table order with the own team marked, the trend column of the most recent
// five matches by date, and the no-data form.
#include "league/tests/ansichten_testhilfe.h"

#include "core/dateien/numbers.h"
#include "core/liga/tabelle.h"
#include "league/table_view.h"

#include <QFile>
#include <QFileInfo>
#include <QRectF>

#include <cmath>

namespace pwk::test {
namespace {

const QString kA = QStringLiteral("SV Nord");  // the own team
const QString kB = QStringLiteral("FC Süd");
const QString kC = QStringLiteral("TuS West");
const QString kD = QStringLiteral("VfB Ost");
const QStringList kVier = {kA, kB, kC, kD};

const QByteArray kTabellegesamt = "\"tabellegesamt\"\r\n";
const QByteArray kTabelle = "\"Tabelle\"\r\n";

class TabellenAnsichtTest : public LigaAnsichtTest {
protected:
    void SetUp() override {
        LigaAnsichtTest::SetUp();
        tabellen_registrieren();
    }
    static PictureBox& bild() { return *fenster().hauptbild; }
    static void ausloesen(Hauptereignis ereignis) { fenster().ereignisAusloesen(ereignis); }

    // The texts of the table rows (below 0.2 of the height) drawn at the given fraction of
    // the width, top to bottom.
    static std::vector<QString> spalte(double x) {
        const double W = bild().breite();
        const double H = bild().hoehe();
        std::vector<const ZeichenBefehl*> treffer;
        for (const ZeichenBefehl& z : bild().anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && std::abs(z.p1.x() - x * W) < 1 && z.p1.y() >= 0.2 * H)
                treffer.push_back(&z);
        std::stable_sort(treffer.begin(), treffer.end(),
                         [](const auto* a, const auto* b) { return a->p1.y() < b->p1.y(); });
        std::vector<QString> t;
        for (const auto* z : treffer) t.push_back(z->text);
        return t;
    }

    static const ZeichenBefehl* textBefehl(const QString& text) { return test::textBefehl(bild(), text); }
    static std::optional<QColor> fuellungUnter(const ZeichenBefehl* text) { return test::fuellungUnter(bild(), text); }

    // The match-day numbers in the trend column of table row i, left to right, each with
    // whether its box stands in the row's upper (home) half and its fill.
    struct Trendzelle {
        QString tag;
        bool heim;
        QColor farbe;
    };
    static std::vector<Trendzelle> trend(int i, int teams) {
        const double H = bild().hoehe();
        const double r = 0.8 / teams;
        const double oben = (0.2 + (i - 1) * r) * H;
        // Home boxes fill the upper half of the row, away boxes the lower; their texts stand
        // in the middle of their boxes.
        const double mitte = oben + 0.5 * r * H;
        const double unten = (0.2 + i * r) * H;
        std::vector<const ZeichenBefehl*> treffer;
        for (const ZeichenBefehl& z : bild().anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.schriftGroesse == 6 && z.p1.y() >= oben && z.p1.y() < unten)
                treffer.push_back(&z);
        std::stable_sort(treffer.begin(), treffer.end(),
                         [](const auto* a, const auto* b) { return a->p1.x() < b->p1.x(); });
        std::vector<Trendzelle> zellen;
        for (const auto* z : treffer)
            zellen.push_back({z->text, (z->p1.y() + z->p2.y()) / 2 < mitte, fuellungUnter(z).value_or(QColor())});
        return zellen;
    }
};

// A: SV Nord, B: FC Süd, C: TuS West, D: VfB Ost. Day 1: A-B 1:1, C-D 1:0.
Spielplan einSpieltag() { return {{{kA, kB, std::make_pair(1, 1)}, {kC, kD, std::make_pair(1, 0)}}}; }

TEST_F(TabellenAnsichtTest, JedeArtSchreibtDieZustandsdateienUndIhrenTitel) {
    ligaSchreiben(QStringLiteral("Kreisliga"), kVier, einSpieltag());
    using E = Hauptereignis;
    const std::vector<std::pair<E, const char*>> faelle = {
        {E::Tabelle, "Tabelle (Gesamt)"},    {E::TabelleGesamt, "Tabelle (Gesamt)"},
        {E::TabelleHeim, "Tabelle (Heim)"},         {E::TabelleAuswaerts, "Tabelle (Auswärts)"},
        {E::TabelleHinrunde, "Tabelle (Hinrunde)"}, {E::TabelleRueckrunde, "Tabelle (Rückrunde)"},
    };
    for (const auto& [ereignis, titel] : faelle) {
        SCOPED_TRACE(ereignis_name(ereignis).toStdString());
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(QStringLiteral("vorher")));
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Kalender")));
        ausloesen(ereignis);
        EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), kTabellegesamt);
        EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), kTabelle);
        EXPECT_TRUE(enthaelt(texte(bild()), QString::fromUtf8(titel)));
    }
    EXPECT_TRUE(meldungen_->texte().empty());
}

// Club names as clubs write them: "SG Öhringen/Bitzfeld" has its row and its form file, kept
// under "∕"; a name that cannot be a file name keeps its row, only its form file is left
// out and named once, however often the table is drawn.
TEST_F(TabellenAnsichtTest, NamenMitSchraegstrichUndUnbrauchbareNamenZeigenDieTabelle) {
    const QString sg = QStringLiteral("SG Öhringen/Bitzfeld");
    const QString schlecht = QStringLiteral("FC A\\B");
    const Spielplan plan = {{{kA, sg, std::make_pair(1, 2)}, {schlecht, kD, std::make_pair(3, 0)}}};
    ligaSchreiben(QStringLiteral("Kreisliga"), {kA, sg, schlecht, kD}, plan);
    for (int mal = 0; mal < 3; ++mal) {
        SCOPED_TRACE(mal);
        ausloesen(mal == 1 ? Hauptereignis::TabelleHeim : Hauptereignis::Tabelle);
        if (mal == 1) continue;
        EXPECT_EQ(spalte(0.12), (std::vector<QString>{schlecht, sg, kA, kD}));
        EXPECT_EQ(spalte(0.93), (std::vector<QString>{" 3 ", " 3 ", " 0 ", " 0 "}));
    }
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{meldung_ohne_formdatei(schlecht)});
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\tendenz\\") + kA), QByteArray("1\r\n3\r\n"));
    const QString formdatei = pfad(QStringLiteral("\\liga\\tendenz\\"), sg);
    EXPECT_EQ(QFileInfo(formdatei).fileName(), QStringLiteral("SG Öhringen\u2215Bitzfeld"));
    QFile f(formdatei);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("1\r\n4\r\n"));
}

TEST_F(TabellenAnsichtTest, ZeilenInTabellenordnungMitEigenerMannschaftUndFormdateien) {
    ligaSchreiben(QStringLiteral("Kreisliga"), kVier, einSpieltag());
    ausloesen(Hauptereignis::Tabelle);

    EXPECT_EQ(spalte(0.12), (std::vector<QString>{kC, kB, kA, kD}));
    EXPECT_EQ(spalte(0.0705), (std::vector<QString>{" 1 ", " 2 ", " 3 ", " 4 "}));
    EXPECT_EQ(spalte(0.93), (std::vector<QString>{" 3 ", " 1 ", " 1 ", " 0 "}));
    EXPECT_EQ(spalte(0.77), (std::vector<QString>{" 1 : 0 ", " 1 : 1 ", " 1 : 1 ", " 0 : 1 "}));
    EXPECT_EQ(spalte(0.85), (std::vector<QString>{" 1 ", " 0 ", " 0 ", "-1 "}));
    for (const char* kopf : {"TAB", "Mannschaft", "Tendenz", "Sp", "Ge", "Un", "Ve", "Tore", "Diff.", "Punkte"})
        EXPECT_TRUE(enthaelt(texte(bild()), QString::fromUtf8(kopf))) << kopf;

    // The own team white and bold on red, the others black on white.
    const ZeichenBefehl* eigen = textBefehl(kA);
    ASSERT_NE(eigen, nullptr);
    EXPECT_EQ(eigen->farbe, QColor(255, 255, 255));
    EXPECT_TRUE(eigen->fett);
    EXPECT_EQ(fuellungUnter(eigen), QColor(255, 0, 0));
    const ZeichenBefehl* fremd = textBefehl(kB);
    EXPECT_EQ(fremd->farbe, QColor(0, 0, 0));
    EXPECT_FALSE(fremd->fett);
    EXPECT_EQ(fuellungUnter(fremd), QColor(255, 255, 255));

    // A home win: green in the upper half; an away loss: red in the lower half.
    const auto c = trend(1, 4);
    ASSERT_EQ(c.size(), 1u);
    // The match day's printed form, without its blanks where the small box has no room
    // for them.
    EXPECT_EQ(c[0].tag.trimmed(), druckForm(1).trimmed());
    EXPECT_TRUE(c[0].heim);
    EXPECT_EQ(c[0].farbe, QColor(0, 255, 0));
    const auto d = trend(4, 4);
    ASSERT_EQ(d.size(), 1u);
    EXPECT_FALSE(d[0].heim);
    EXPECT_EQ(d[0].farbe, QColor(255, 0, 0));

    EXPECT_EQ(lesen(QStringLiteral("\\liga\\tendenz\\") + kB), QByteArray("1\r\n5\r\n"));
    EXPECT_EQ(datenbestand().liga_kopf.liga_teams[1].toText(), kC);

    // The home table: B played away and its form file holds nothing.
    ausloesen(Hauptereignis::TabelleHeim);
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\tendenz\\") + kB), QByteArray("0\r\n"));
    EXPECT_EQ(spalte(0.12), (std::vector<QString>{kC, kA, kB, kD}));
    EXPECT_TRUE(trend(3, 4).empty());
}

TEST_F(TabellenAnsichtTest, TrendZeigtDieFuenfNeuestenNachDatum) {
    Spielplan plan = rundenplan(kVier);
    ergebnisseBis(plan, 6);
    ligaSchreiben(QStringLiteral("Kreisliga"), kVier, plan);
    // Day 2 was put off to after day 6: its fixtures are the most recent by date.
    const Date spaeter = ersterSpieltag().addDays(7 * 6);
    RecordWriter tag2;
    for (std::size_t r = 0; r < 10; ++r) {
        if (r < plan[1].size())
            tag2.line({Item::date(spaeter), T(plan[1][r].heim), T(plan[1][r].gast), T("2"), T("1")});
        else
            tag2.line({Item::date(spaeter), T("[Mannschaft eingeben]"), T("[Mannschaft eingeben]"), Item(), Item()});
    }
    schreiben(QStringLiteral("\\liga\\Spieltage\\Spieltag_zweiKreisliga"), tag2);

    ausloesen(Hauptereignis::TabelleGesamt);

    for (int i = 1; i <= 4; ++i) {
        std::vector<QString> tage;
        // The match days' printed forms, without their blanks where a box has no room for them.
        for (const Trendzelle& z : trend(i, 4)) tage.push_back(z.tag.trimmed());
        EXPECT_EQ(tage, (std::vector<QString>{"3", "4", "5", "6", "2"})) << i;
    }
}

TEST_F(TabellenAnsichtTest, LigaOhneMannschaftenZeigtKeineDaten) {
    schreiben(QStringLiteral("\\liga\\Kreisliga"), RecordWriter().line({T("Kreisliga"), T("1998/1999"), N(0)}));
    schreiben(QStringLiteral("\\liga\\tendenz\\") + kA, RecordWriter().number(1).number(4));

    ausloesen(Hauptereignis::TabelleHinrunde);

    const auto t = texte(bild());
    EXPECT_TRUE(enthaelt(t, QStringLiteral("[KEINE DATEN VORHANDEN]")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Tabelle (Hinrunde)")));
    EXPECT_TRUE(enthaelt(t, QStringLiteral("Mannschaft")));
    EXPECT_TRUE(spalte(0.0705).empty());  // no place numbers: no rows
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\tendenz\\") + kA), QByteArray("1\r\n4\r\n"));
    EXPECT_EQ(lesen(QStringLiteral("\\temp\\druck_aktuell")), kTabellegesamt);
    EXPECT_TRUE(meldungen_->texte().empty());
}

TEST_F(TabellenAnsichtTest, FehlenderSpieltagWirdGemeldetUndAendertKeineFormdatei) {
    ligaSchreiben(QStringLiteral("Kreisliga"), kVier, einSpieltag());
    schreiben(QStringLiteral("\\liga\\tendenz\\") + kA, RecordWriter().number(1).number(4));
    QFile::remove(pfad(QStringLiteral("\\liga\\spieltage\\Spieltag_dreiKreisliga")));

    ausloesen(Hauptereignis::Tabelle);

    const auto m = meldungen_->texte();
    ASSERT_EQ(m.size(), 1u);
    EXPECT_TRUE(m[0].contains(QStringLiteral("Spieltag_dreiKreisliga"))) << m[0].toStdString();
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\tendenz\\") + kA), QByteArray("1\r\n4\r\n"));
}

}  // namespace
}  // namespace pwk::test
