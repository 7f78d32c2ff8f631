// The printed player statistics: the scorer list (ranking, ribbons and bars, half and kind
// columns, totals, every squad entry), the season mirror (exact game keys, marks and goals,
// columns per league size, geometry, no-data page) and the current grades (averages and
// their order, both grade layouts, the grade index, padding rows, failures), the same page
// in both windows, and the printed PDFs.
#include "printouts/player_pages.h"

#include "core/spiel/noten.h"
#include "core/tests/spieldatei_testdaten.h"
#include "mainwindow/print_menu.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <gtest/gtest.h>

#include <map>

namespace pwk {
namespace {

using namespace test;

Begegnung paar(const QString& heim, const QString& gast) { return {heim, gast, {}, {}}; }

const QString kLiga = QStringLiteral("Kreisliga");
const QString kWir = QStringLiteral("SV Nord");
const QColor kGruen(0, 255, 0);
const QColor kRotF(255, 0, 0);
const QColor kGelb(255, 255, 0);
const QColor kBlauF(0, 0, 255);

class SpielerseitenTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        spiellisteSchreiben(kLiga, {});
        schreiben(QStringLiteral("\\liga\\spiele\\noten"), RecordWriter().number(0));
    }

    SeitenErgebnis zeichnen(const QString& schluessel, DruckFensterArt art = DruckFensterArt::Drucker) {
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(schluessel));
        return druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, art}, &grund_);
    }

    // Games keyed "G<n>2024_(Heim)" / "(Ausw)" with their events, listed in order.
    void spiele(const std::vector<std::pair<QString, std::vector<TestEreignis>>>& games) {
        QStringList keys;
        for (const auto& [k, ev] : games) {
            keys.append(k);
            spieldateiSchreiben(k, ev);
        }
        spiellisteSchreiben(kLiga, keys);
    }

    // Texts drawn at the y, left to right.
    std::vector<QString> zeile(double y) const {
        return zeileWo([y](double ty) { return nahe(ty, y); });
    }
    // The texts whose top passes the test, left to right.
    template <class Test>
    std::vector<QString> zeileWo(Test test) const {
        std::vector<std::pair<double, QString>> t;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && test(z.p1.y())) t.emplace_back(z.p1.x(), z.text);
        std::stable_sort(t.begin(), t.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
        std::vector<QString> r;
        for (const auto& p : t) r.push_back(p.second);
        return r;
    }

    // Whether a line drawn from y stands in the scorer page's row box from oben, half a row
    // pitch (0.025 H) high: the box's text stands in its middle.
    static bool imKasten(double y, double oben) { return y >= oben - 0.0125 * H && y < oben + 0.025 * H; }
    // The texts in that row box, left to right.
    std::vector<QString> zeileIm(double oben) const {
        return zeileWo([oben](double y) { return imKasten(y, oben); });
    }
    // Whether the text stands at x in that row box.
    bool textIm(const QString& text, double x, double oben) const {
        for (const ZeichenBefehl* z : texte(seite_, text))
            if (nahe(z->p1.x(), x) && imKasten(z->p1.y(), oben)) return true;
        return false;
    }

    QString grund_;
    PictureBox seite_;
    static constexpr double W = kSeitenBreite / 1.2;  // 10200
    static constexpr double H = kSeitenHoehe / 2;  // 13680
};

// --- Scorer list -----------------------------------------------------------------------------

TEST_F(SpielerseitenTest, TorjaegerRangfolgeBalkenHalbzeitenUndSummen) {
    kaderSchreiben("erste", {"A", "B", "C"});
    spiele({{"G12024_(Heim)", {tor("A", 44, "Schuss mit rechts"), tor("C", 45, "direkter Freistoss")}},
            {"G22024_(Ausw)", {tor("B", 46, "Kopfball"), tor("C", 10, "Elfmeter"), gegentor(12)}}});
    ASSERT_EQ(zeichnen(druck::Torjager), SeitenErgebnis::Gezeichnet) << grund_.toStdString();

    const double z = 0.05 * H;
    const auto oben = [&](int k) { return 0.3 * H + (k - 0.75) * z; };
    // C, B, A: unstable exchange order of equal counts.
    EXPECT_TRUE(textIm("C", 0.16 * W, oben(1)));
    EXPECT_TRUE(textIm("B", 0.16 * W, oben(2)));
    EXPECT_TRUE(textIm("A", 0.16 * W, oben(3)));
    EXPECT_TRUE(textIm(" 1 ", 0.09 * W, 0.3125 * H));
    for (const ZeichenBefehl* t : texte(seite_, " 1 "))
        if (nahe(t->p1.x(), 0.09 * W) && imKasten(t->p1.y(), 0.3125 * H)) {
            EXPECT_EQ(t->farbe, kWeiss);
        }
    // Gold, silver and bronze at j = 1100 on rows 1, 2, 3, drawn as bands down the row.
    const auto linien = [&](const QColor& farbe) {
        std::vector<QRectF> l;
        for (const ZeichenBefehl& c : seite_.anzeigeliste())
            if (c.art == ZeichenBefehl::Art::Vieleck && c.farbe == farbe) {
                double o = 1e9, u = -1e9, li = 1e9, re = -1e9;
                for (const QPointF& p : c.punkte) {
                    o = std::min(o, p.y());
                    u = std::max(u, p.y());
                    li = std::min(li, p.x());
                    re = std::max(re, p.x());
                }
                l.push_back(QRectF(QPointF(li, o), QPointF(re, u)));
            }
        return l;
    };
    // The rank stands on the ribbon's blue, the names of rows 1 to 3 on their bars' colour.
    EXPECT_TRUE(kastenDa(seite_, QColor(0, 0, 205), 0.08 * W + 20, oben(1), 0.07 * W + 480, oben(1) + 0.5 * z));
    EXPECT_TRUE(kastenDa(seite_, QColor(205, 205, 0), 0.15 * W + 1, oben(1), 0.15 * W + 2000, oben(1) + 0.5 * z));
    EXPECT_FALSE(linien(QColor(200, 200, 0)).empty());
    EXPECT_FALSE(linien(QColor(200, 200, 200)).empty());
    EXPECT_FALSE(linien(QColor(200, 70, 70)).empty());
    for (const QRectF& r : linien(QColor(200, 200, 0))) EXPECT_TRUE(nahe(r.top(), oben(1)));
    for (const QRectF& r : linien(QColor(200, 70, 70))) EXPECT_TRUE(nahe(r.top(), oben(3)));

    // Totals in row 4: ALLE 4, Heim 2, Ausw 2, HZ-1 3 (44, 10 and 45), HZ-2 1, re. 1, li. 0,
    // Kopf 1, Elfm. 1; the free kick counts in no kind column.
    EXPECT_EQ(zeileIm(0.4625 * H), (std::vector<QString>{" 4 ", " 2 ", " 2 ", " 3 ", " 1 ", " 1 ", " 0 ", " 1 ", " 1 "}));
    EXPECT_EQ(zeileIm(oben(1)), (std::vector<QString>{" 1 ", "C", " 2 ", " 1 ", " 1 ", " 2 ", " 0 ", " 0 ", " 0 ", " 0 ", " 1 "}));
    EXPECT_TRUE(kastenDa(seite_, kSchwarz, 0.40 * W, 0.4625 * H, 0.46 * W, 0.3 * H + 3.75 * z));
}

TEST_F(SpielerseitenTest, TorjaegerJederKaderplatzUndGraueRangkaesten) {
    QStringList kader;
    for (int i = 1; i <= 31; ++i) kader.append(QStringLiteral("S%1").arg(i));
    kaderSchreiben("erste", kader);
    spiele({{"G12024_(Heim)",
             {tor("S31", 10), tor("S31", 11), tor("S1", 12), tor("S2", 13), tor("S3", 14), tor("S4", 15)}}});
    ASSERT_EQ(zeichnen(druck::Torjager), SeitenErgebnis::Gezeichnet) << grund_.toStdString();
    const double z = 0.05 * H;
    const double oben1 = 0.3 * H + 0.25 * z;
    EXPECT_TRUE(textIm("S31", 0.16 * W, oben1));
    EXPECT_EQ(zeileIm(0.3 * H + 5.25 * z).front(), " 6 ");  // totals row 6
    // Row 5: grey rank box with white border, white name on the grey-80 bar.
    const double oben5 = 0.3 * H + 4.25 * z;
    EXPECT_TRUE(kastenDa(seite_, QColor(180, 180, 180), 0.08 * W, oben5, 0.12 * W, oben5 + 0.5 * z));
    EXPECT_TRUE(kastenDa(seite_, QColor(80, 80, 80), 0.15 * W + 1, oben5, 0.15 * W + 2000, oben5 + 0.5 * z));
    int namen5 = 0;
    for (const ZeichenBefehl& t : seite_.anzeigeliste()) {
        if (t.art != ZeichenBefehl::Art::Text || !nahe(t.p1.x(), 0.16 * W) || !imKasten(t.p1.y(), oben5)) continue;
        ++namen5;
        EXPECT_EQ(t.farbe, kWeiss);
        EXPECT_FALSE(t.fett);
    }
    EXPECT_EQ(namen5, 1);
}

// 60 scorers do not fit one page at rows that hold a line at 6 pt with air to its bar's
// edges: the list continues on further pages under the same headings, each scorer on exactly
// one page, the totals on the last, and no row's text reaching into another's.
TEST_F(SpielerseitenTest, TorjaegerUeberEineSeiteHinausGehtAufDerZweitenWeiter) {
    QStringList kader;
    std::vector<TestEreignis> tore;
    for (int i = 1; i <= 60; ++i) {
        kader.append(QStringLiteral("Spieler %1").arg(i));
        tore.push_back(tor(kader.back(), i));
    }
    kaderSchreiben("erste", kader);
    spiele({{"G12024_(Heim)", tore}});
    schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(druck::Torjager));
    std::map<QString, int> gefunden;
    int seiten = 2;
    for (int s = 1; s <= seiten; ++s) {
        SCOPED_TRACE(s);
        ASSERT_EQ(druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, DruckFensterArt::Drucker, s, &seiten}, &grund_),
                  SeitenErgebnis::Gezeichnet);
        ASSERT_GE(seiten, 2);
        ASSERT_LE(seiten, 3);
        EXPECT_EQ(texte(seite_, QStringLiteral("ALLE")).size(), 1u);
        std::vector<std::pair<double, double>> zeilen;
        for (const ZeichenBefehl& t : seite_.anzeigeliste()) {
            if (t.art != ZeichenBefehl::Art::Text || !t.text.startsWith(QStringLiteral("Spieler"))) continue;
            ++gefunden[t.text];
            EXPECT_GE(t.schriftGroesse, 6.0);
            seite_.fontSize = t.schriftGroesse;
            zeilen.emplace_back(t.p1.y(), t.p1.y() + seite_.textHeight());
            EXPECT_LT(t.p1.y(), 1.2 * H);  // on the paper
        }
        std::sort(zeilen.begin(), zeilen.end());
        for (std::size_t i = 1; i < zeilen.size(); ++i) EXPECT_GE(zeilen[i].first, zeilen[i - 1].second - 1) << i;
        // Rank 60 and the totals of 60 goals (all, at home) on the last page only.
        EXPECT_EQ(texte(seite_, QStringLiteral(" 60 ")).size(), s == seiten ? 3u : 0u);
    }
    EXPECT_EQ(gefunden.size(), 60u);
    for (const auto& [name, n] : gefunden) EXPECT_EQ(n, 1) << name.toStdString();

    // Printing gives every page in one job; the window shows the first one again.
    const AnsichtDruckSeite& drucker = Forms::of<AnsichtDruckSeite>();
    EXPECT_TRUE(drucker.letzterDruck().gedruckt);
    ASSERT_EQ(pdfSeitenzahl(), seiten);
    EXPECT_TRUE(PdfDruckTest::pdfText(seiten).contains(QStringLiteral("Spieler 60")));
    EXPECT_TRUE(PdfDruckTest::pdfText(seiten).contains(QStringLiteral("ALLE")));
    EXPECT_FALSE(PdfDruckTest::pdfText(1).contains(QStringLiteral("Spieler 60")));
    EXPECT_TRUE(texte(*drucker.seitenBild, QStringLiteral(" 60 ")).empty());
}

TEST_F(SpielerseitenTest, TorjaegerOhneSpieleUndOhneKader) {
    kaderSchreiben("erste", {"A"});
    ASSERT_EQ(zeichnen(druck::Torjager), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(zeileIm(0.3125 * H), std::vector<QString>(9, " 0 "));
    int punktiert = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Linie && z.linienStil == LinienStil::Punkt) {
            ++punktiert;
            EXPECT_TRUE(nahe(z.p1.y(), 0.3 * H) && nahe(z.p2.y(), 0.35 * H));
        }
    EXPECT_EQ(punktiert, 3);

    kaderSchreiben("erste", {});
    ASSERT_EQ(zeichnen(druck::Torjager), SeitenErgebnis::Gezeichnet);
    EXPECT_TRUE(zeileIm(0.3125 * H).empty());
    EXPECT_EQ(kaesten(seite_, kSchwarz).size(), 9u);
}

// A birthday that is no date does not stop the pages.
TEST_F(SpielerseitenTest, GeburtstagWieGelesen) {
    RecordWriter w;
    w.number(1);
    w.line({T("A"), T("W"), T("O"), T(""), T(""), T(""), T("irgendwann"), Item()});
    schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);
    ligaSchreiben(kLiga, {kWir, "Ost", "West", "Sued"}, 6);
    for (const QString& s : {druck::Torjager, druck::Saisonspiegel, druck::Notenaktuell})
        EXPECT_EQ(zeichnen(s), SeitenErgebnis::Gezeichnet) << s.toStdString() << grund_.toStdString();
}

// --- Season mirror ---------------------------------------------------------------------------

TEST_F(SpielerseitenTest, SpiegelFindetSpieleNurUeberDenGenauenSchluessel) {
    kaderSchreiben("erste", {"A", "B", "C", "D", "E", "F", "G"});
    ligaSchreiben(kLiga, {kWir, "FC Nord", "FC Nord II", "Ost"}, 6,
                  {{1, {paar(kWir, "FC Nord")}}, {2, {paar("Ost", kWir)}}});
    spieldateiSchreiben("FC Nord2024_(Heim)",
                        {wechsel("B", "C"), wechsel("X", "D"), wechsel("D", "X"), wechsel("E", "Y"),
                         wechsel("Z", "E"), tor("A", 10), tor("A", 20), tor("F", 30)},
                        {"A", "B", "E"});
    for (const char* k : {"FC Nord II2024_(Heim)", "FC Nord2023_(Heim)", "FC Nord2024_(Ausw)"})
        spieldateiSchreiben(QString::fromUtf8(k), {tor("G", 5)}, {"G"});
    spieldateiSchreiben("Ost2024_(Ausw)", {}, {"G"});
    spiellisteSchreiben(kLiga, {"FC Nord II2024_(Heim)", "FC Nord2023_(Heim)", "FC Nord2024_(Ausw)",
                                "FC Nord2024_(Heim)", "Ost2024_(Ausw)"});
    ASSERT_EQ(zeichnen(druck::Saisonspiegel), SeitenErgebnis::Gezeichnet) << grund_.toStdString();

    const double sb = 0.8 * W / 6;
    const double zh = 0.032 * H;
    const auto marke = [&](int d, int i) {
        const double xm = 0.2555 * W + (d - 1 + 0.15) * sb;
        const double ym = 0.252 * H + (i - 1 + 0.18) * zh;
        for (const QColor& c : {kGruen, kRotF, kGelb})
            if (kastenDa(seite_, c, xm, ym, 0.2555 * W + d * sb - 0.05 * sb, 0.252 * H + i * zh - 0.08 * zh))
                return c;
        return QColor();
    };
    // A starter, B off, C on, D on then off, E off then on, F no mark, G none on day 1.
    const std::vector<QColor> tag1 = {kGruen, kRotF, kGelb, kRotF, kGelb, QColor(), QColor()};
    for (int i = 1; i <= 7; ++i) EXPECT_EQ(marke(1, i), tag1[static_cast<std::size_t>(i - 1)]) << i;
    EXPECT_EQ(marke(2, 7), kGruen);  // "Ost": a short name is found
    const double xm = 0.2555 * W + 0.15 * sb;
    // A player's goals stand in his day's cell, by the cell rule (without the blanks around
    // them where the cell is narrow).
    const auto tore = [&](const char* t, int i) {
        const double oben = 0.252 * H + (i - 1) * zh, unten = 0.252 * H + i * zh;
        for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Text && (z.text == QLatin1String(t) || z.text == QString::fromLatin1(t).trimmed()) &&
                nahe(z.p1.x(), xm) && z.p1.y() >= oben - 0.1 * zh && z.p1.y() < unten)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(tore(" 2 ", 1));
    EXPECT_TRUE(tore(" 1 ", 6));  // F on the grey cell
    EXPECT_FALSE(tore(" 1 ", 7));
}

TEST_F(SpielerseitenTest, SpiegelSpaltenJeLigagroesse) {
    kaderSchreiben("erste", {"A"});
    for (const auto& [teams, spalten] : std::vector<std::pair<int, int>>{{18, 34}, {17, 34}, {22, 38}, {0, 0}}) {
        QStringList namen;
        for (int t = 0; t < teams; ++t) namen.append(QStringLiteral("T%1").arg(t));
        ligaSchreiben(kLiga, namen, 38);
        ASSERT_EQ(zeichnen(druck::Saisonspiegel), SeitenErgebnis::Gezeichnet) << teams << grund_.toStdString();
        // The match days' numbers above the columns.
        EXPECT_EQ(static_cast<int>(zeileWo([&](double y) { return y >= 0.21 * H && y < 0.25 * H; }).size()), spalten)
            << teams;
    }
}

TEST_F(SpielerseitenTest, SpiegelLageLegendeUndVorschau) {
    QStringList kader;
    for (int i = 1; i <= 45; ++i) kader.append(QStringLiteral("S%1").arg(i));
    kaderSchreiben("erste", kader);
    ligaSchreiben(kLiga, {kWir, "T1", "T2", "T3", "T4", "T5"}, 10, {{1, {paar(kWir, "T1")}}});
    spieldateiSchreiben("T12024_(Heim)", {}, {"S1"});
    spiellisteSchreiben(kLiga, {"T12024_(Heim)"});
    ASSERT_EQ(zeichnen(druck::Saisonspiegel), SeitenErgebnis::Gezeichnet);
    // 45 rows are lower than the page's pitch of 0.032 h: they end at the paper's foot,
    // 1.15 h, so the page prints at its size.
    const double zh = 0.9 * H / 45;
    EXPECT_TRUE(kastenDa(seite_, kGruen, 0.2675 * W, 0.252 * H + 0.18 * zh, 0.3315 * W, 0.252 * H + 0.92 * zh));
    // The legend's entries stand each in its half of a heading band, none across the line
    // between the bands at 0.15 h.
    EXPECT_EQ(textInZeile(seite_, 0.79 * W, 0.1 * H, 0.125 * H), "durchgespielt");
    EXPECT_EQ(textInZeile(seite_, 0.79 * W, 0.125 * H, 0.15 * H), "ausgewechselt");
    EXPECT_EQ(textInZeile(seite_, 0.79 * W, 0.15 * H, 0.175 * H), "eingwechselt");
    const auto drucker = seite_.anzeigeliste();
    // The preview draws the printed page, every column and all 45 rows on it.
    ASSERT_EQ(zeichnen(druck::Saisonspiegel, DruckFensterArt::Vorschau), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(seite_.anzeigeliste().size(), drucker.size());
    const QRectF inhalt = seite_.zeichnung().inhalt();
    EXPECT_LT(inhalt.bottom(), seite_.innenPixel().height());
    // The last player's name in his row's name box, by the cell rule.
    const auto letzterName = [&](const PictureBox& b) {
        const double oben = 0.25 * H + 44 * zh, unten = 0.25 * H + 45 * zh;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Text && z.text == QLatin1String("S45") && nahe(z.p1.x(), 0.07 * W) &&
                z.p1.y() >= oben && z.p1.y() < unten)
                return true;
        }
        return false;
    };
    EXPECT_TRUE(letzterName(seite_));
    EXPECT_LT(0.255 * W + 0.8 * W, kSeitenBreite);

    // The preview window shows that page whole: its last column and row inside vorschauBild.
    DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
    ASSERT_EQ(vorschau.seiteAnzeigen(), SeitenErgebnis::Gezeichnet);
    const QRectF gezeichnet = vorschau.Seite->zeichnung().inhalt();
    const double m = vorschau.vorschauMassstab();
    EXPECT_LE(gezeichnet.bottom() * m, vorschau.vorschauBild->innenPixel().height() + 1);
    EXPECT_LE(gezeichnet.right() * m, vorschau.vorschauBild->innenPixel().width() + 1);
    EXPECT_TRUE(letzterName(*vorschau.Seite));
}

TEST_F(SpielerseitenTest, SpiegelLeererKaderInBeidenFenstern) {
    kaderSchreiben("erste", {});
    ligaSchreiben(kLiga, {kWir, "Ost", "West", "Sued"}, 6);
    for (const DruckFensterArt art : {DruckFensterArt::Drucker, DruckFensterArt::Vorschau}) {
        ASSERT_EQ(zeichnen(druck::Saisonspiegel, art), SeitenErgebnis::Gezeichnet);
        EXPECT_TRUE(textAn(seite_, "[Keine Daten vorhanden]", 0.3 * kSeitenBreite, 0.47 * kSeitenHoehe));
        for (const ZeichenBefehl* t : texte(seite_, "[Keine Daten vorhanden]")) {
            EXPECT_EQ(t->farbe, kWeiss);
            EXPECT_TRUE(t->fett);
            EXPECT_EQ(t->schriftGroesse, 8);
        }
        EXPECT_TRUE(texte(seite_, "durchgespielt").empty());
    }
}

TEST_F(SpielerseitenTest, SpiegelUnlesbaresSpielEndetDieSeite) {
    kaderSchreiben("erste", {"A"});
    ligaSchreiben(kLiga, {kWir, "Ost", "West", "Sued"}, 6, {{1, {paar(kWir, "Ost")}}});
    spiellisteSchreiben(kLiga, {"Ost2024_(Heim)"});
    EXPECT_EQ(zeichnen(druck::Saisonspiegel), SeitenErgebnis::Fehler);
    EXPECT_TRUE(grund_.contains("SP106_Ost2024_(Heim)")) << grund_.toStdString();
}

// --- Current grades --------------------------------------------------------------------------

class NotenseiteTest : public SpielerseitenTest {
protected:
    void SetUp() override {
        SpielerseitenTest::SetUp();
        if (HasFatalFailure()) return;
        // The own team at home against T1 to T5 on days 1 to 5, away on days 6 to 10.
        std::map<int, std::vector<Begegnung>> tage;
        for (int d = 1; d <= 10; ++d) {
            const QString t = QStringLiteral("T%1").arg((d - 1) % 5 + 1);
            tage[d] = {d <= 5 ? paar(kWir, t) : paar(t, kWir)};
        }
        ligaSchreiben(kLiga, {kWir, "T1", "T2", "T3", "T4", "T5"}, 10, tage);
    }
    static QString schluessel(int d) {
        return QStringLiteral("T%1").arg((d - 1) % 5 + 1) + QString::fromUtf8(d <= 5 ? "2024_(Heim)" : "2024_(Ausw)");
    }
    // The grade file of day d in the count layout (listed in the index).
    void noten(int d, const std::vector<std::pair<QString, int>>& codes) {
        std::vector<Notenzeile> z;
        for (const auto& [n, c] : codes) z.push_back({n, N(c), QString()});
        notendatei_schreiben(schluessel(d), z);
    }
    // The names of the rows, top down, up to the first empty row.
    std::vector<QString> namen(int reihen = 25) const {
        std::vector<QString> r;
        const double z = 0.8 * H / reihen;
        for (int i = 1; i <= reihen; ++i) {
            const QString t = textBei(seite_, 0.18 * W, 0.2 * H + (i - 1) * z);
            if (t == "<keiner>") break;
            r.push_back(t);
        }
        return r;
    }
    QString figur(int reihe, int reihen = 25) const {
        return textBei(seite_, 0.86 * W, 0.2 * H + (reihe - 1) * 0.8 * H / reihen);
    }
};

TEST_F(NotenseiteTest, SchnittBalkenUndRundung) {
    kaderSchreiben("erste", {"A", "B"});
    noten(1, {{"A", 2}, {"B", 3}});
    noten(2, {{"A", 2}, {"B", 3}});
    noten(3, {{"A", 3}, {"B", 4}});
    for (int d = 4; d <= 8; ++d) noten(d, {{"B", 3}});
    ASSERT_EQ(zeichnen(druck::Notenaktuell), SeitenErgebnis::Gezeichnet) << grund_.toStdString();
    EXPECT_EQ(namen(), (std::vector<QString>{"A", "B"}));
    EXPECT_EQ(figur(1), " 1,33  ( 3 )");
    const double z = 0.8 * H / 25;
    EXPECT_TRUE(kastenDa(seite_, kBlauF, 0.51 * W, 0.2 * H + 0.25 * z, 0.82756 * W, 0.2 * H + 0.8 * z));
    // B: 17 in 8 games, 2.125 to the even 2.12.
    EXPECT_EQ(figur(2), " 2,12  ( 8 )");
}

TEST_F(NotenseiteTest, ReihenfolgeDerTauschschleife) {
    struct Fall {
        QStringList kader;
        std::vector<std::vector<std::pair<QString, int>>> spiele;
        std::vector<QString> erwartet;
    };
    const std::vector<Fall> faelle = {
        {{"A", "B", "C", "D"}, {{{"A", 4}, {"B", 2}, {"C", 4}, {"D", 3}}}, {"B", "D", "C", "A"}},
        {{"A", "B", "C", "D", "E", "F"},
         {{{"A", 3}, {"B", 2}, {"C", 3}, {"F", 2}}, {{"F", 3}}},
         {"B", "F", "A", "C", "E", "D"}},
    };
    for (const Fall& f : faelle) {
        kaderSchreiben("erste", f.kader);
        schreiben(QStringLiteral("\\liga\\spiele\\noten"), RecordWriter().number(0));
        for (std::size_t g = 0; g < f.spiele.size(); ++g) noten(static_cast<int>(g) + 1, f.spiele[g]);
        ASSERT_EQ(zeichnen(druck::Notenaktuell), SeitenErgebnis::Gezeichnet) << grund_.toStdString();
        std::vector<QString> n = namen();
        n.resize(f.erwartet.size());
        EXPECT_EQ(n, f.erwartet);
    }
}

TEST_F(NotenseiteTest, CodesWoerterUndLeereSpieler) {
    kaderSchreiben("erste", {"A", "B"});
    noten(1, {{"A", 0}, {"B", 1}});
    noten(2, {{"A", 7}});
    // The older layout: 25 lines, a grade word, a line with an empty player and "Gut".
    RecordWriter w;
    w.line({T("B"), T("Gut"), T("")});
    w.line({T(""), T("Gut"), T("")});
    for (int i = 2; i < 25; ++i) w.line({T(""), T(""), T("")});
    schreiben(QStringLiteral("\\liga\\spiele\\Noten_") + schluessel(3), w);
    notenindex_eintragen(QStringLiteral("Noten_") + schluessel(3));
    // Not in the index: never counts. Another season and the away key of a home game neither.
    schreiben(QStringLiteral("\\liga\\spiele\\Noten_") + schluessel(4),
              RecordWriter().number(1).line({T("B"), N(2), T("")}));
    notendatei_schreiben("T12023_(Heim)", {{"B", N(2), ""}});

    ASSERT_EQ(zeichnen(druck::Notenaktuell), SeitenErgebnis::Gezeichnet) << grund_.toStdString();
    EXPECT_EQ(namen(), (std::vector<QString>{"B", "A"}));
    EXPECT_EQ(figur(1), " 2  ( 1 )");
    EXPECT_EQ(figur(2), " 6  ( 1 )");
    // Average 6: a bar of no width, its outline at 0.51 b.
    const double y2 = 0.2 * H + 0.8 * H / 25;
    EXPECT_TRUE(kastenDa(seite_, kBlauF, 0.51 * W, y2 + 0.25 * 0.032 * H, 0.51 * W, y2 + 0.8 * 0.032 * H));
    // No empty row has a bar or a figure.
    for (int r = 3; r <= 25; ++r) EXPECT_EQ(figur(r), "<keiner>");
    EXPECT_EQ(kaesten(seite_, kBlauF).size(), 25u + 2u);
}

TEST_F(NotenseiteTest, MehrAls25SpielerUndFehlendeDatei) {
    QStringList kader;
    for (int i = 1; i <= 30; ++i) kader.append(QStringLiteral("S%1").arg(i));
    kaderSchreiben("erste", kader);
    noten(1, {{"S30", 2}});
    ASSERT_EQ(zeichnen(druck::Notenaktuell), SeitenErgebnis::Gezeichnet);
    const std::vector<QString> n = namen(30);
    ASSERT_EQ(n.size(), 30u);
    EXPECT_EQ(n.front(), "S30");
    EXPECT_TRUE(textAn(seite_, " 30 ", 0.09 * W, 0.2 * H + 29 * 0.8 * H / 30));

    notenindex_eintragen(QStringLiteral("Noten_") + schluessel(2));
    const QByteArray menu = dateiBytes("\\liga\\menu");
    EXPECT_EQ(zeichnen(druck::Notenaktuell), SeitenErgebnis::Fehler);
    EXPECT_EQ(meldungen_->gezeigt.back().text, QStringLiteral("Sie haben keine Auswahl getätigt."));
    EXPECT_EQ(meldungen_->gezeigt.back().titel, "info");
    EXPECT_EQ(lesen("\\temp\\druck_aktuell"), RecordWriter().text("keine Auswahl").bytes());
    EXPECT_EQ(dateiBytes("\\liga\\menu"), menu);
}

// A missing or damaged grade index fails the page before it draws: the preview hides with the
// dispatch's sentence (a damaged index is named first), nothing prints, and the index stays
// as it was (a missing one is not created).
TEST_F(NotenseiteTest, FehlenderOderBeschaedigterIndexLaesstDieSeiteScheitern) {
    kaderSchreiben("erste", {"A"});
    noten(1, {{"A", 2}});
    const struct {
        const char* name;
        std::optional<QByteArray> index;  // none: deleted
    } faelle[] = {{"fehlt", std::nullopt}, {"leer", QByteArray()}, {"zuGrosseAnzahl", "5\r\n\"Noten_T12024_(Heim)\"\r\n"},
                  {"muell", "abc\r\n"}};
    const QString datei = pfad(QStringLiteral("\\liga\\spiele\\noten"));
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.name);
        QFile::remove(datei);
        if (fall.index) schreiben(QStringLiteral("\\liga\\spiele\\noten"), *fall.index);
        Forms::unloadAll();
        meldungen_->gezeigt.clear();
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(druck::Notenaktuell));
        DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
        vorschau.Show();
        EXPECT_FALSE(vorschau.isVisible());
        const std::vector<QString> texte = meldungen_->texte();
        ASSERT_FALSE(texte.empty());
        EXPECT_EQ(texte.back(), QStringLiteral("Sie haben keine Auswahl getätigt."));
        if (fall.index) {
            ASSERT_EQ(texte.size(), 2u);
            EXPECT_TRUE(texte.front().contains(QStringLiteral("spiele/noten ist beschädigt"), Qt::CaseInsensitive))
                << texte.front().toStdString();
            EXPECT_EQ(dateiBytes("\\liga\\spiele\\noten"), *fall.index);
        } else {
            EXPECT_EQ(texte.size(), 1u);
            EXPECT_FALSE(QFile::exists(datei));
        }
        EXPECT_EQ(lesen("\\temp\\druck_aktuell"), RecordWriter().text("keine Auswahl").bytes());

        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(druck::Notenaktuell));
        Forms::of<AnsichtDruckSeite>();
        EXPECT_TRUE(pdfs().isEmpty());
    }
}

// --- Both windows, PDF -------------------------------------------------------------------------

TEST_F(NotenseiteTest, BeideFensterZeichnenDieselbeSeiteUndDasPdfHaeltDieNamen) {
    kaderSchreiben("erste", {"Anton", "Bert", "Carl"});
    noten(1, {{"Anton", 4}, {"Bert", 2}, {"Carl", 3}});
    spiele({{"T12024_(Heim)", {tor("Carl", 10), tor("Carl", 11), tor("Bert", 12)}}});
    for (const QString& s : {druck::Torjager, druck::Saisonspiegel, druck::Notenaktuell}) {
        ASSERT_EQ(zeichnen(s), SeitenErgebnis::Gezeichnet);
        std::vector<std::tuple<QString, double, double>> drucker;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text) drucker.emplace_back(z.text, z.p1.x(), z.p1.y());
        ASSERT_EQ(zeichnen(s, DruckFensterArt::Vorschau), SeitenErgebnis::Gezeichnet);
        std::vector<std::tuple<QString, double, double>> vorschau;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text) vorschau.emplace_back(z.text, z.p1.x(), z.p1.y());
        EXPECT_EQ(drucker, vorschau) << s.toStdString();
    }

    const struct {
        QString schluessel;
        QString titel;
        QStringList namen;
    } seiten[] = {{druck::Torjager, "Torjäger", {"Carl", "Bert"}},
                  {druck::Saisonspiegel, "Saisonspiegel", {"Anton", "Bert", "Carl"}},
                  {druck::Notenaktuell, "Aktuelle Noten", {"Bert", "Carl", "Anton"}}};
    for (const auto& s : seiten) {
        Forms::unloadAll();
        QDir(DruckAuftrag::ausgabeOrdner()).removeRecursively();
        schreiben(QStringLiteral("\\temp\\druck_aktuell"), RecordWriter().text(s.schluessel));
        const QByteArray menu = dateiBytes("\\liga\\menu");
        const QByteArray schluessel = dateiBytes("\\temp\\druck_aktuell");
        Forms::of<AnsichtDruckSeite>();
        const QString text = pdfText();
        EXPECT_TRUE(text.contains(s.titel)) << text.toStdString();
        qsizetype ab = 0;
        for (const QString& n : s.namen) {
            const qsizetype p = text.indexOf(n, ab);
            EXPECT_GE(p, 0) << n.toStdString() << text.toStdString();
            ab = std::max<qsizetype>(p, ab);
        }
        EXPECT_EQ(dateiBytes("\\liga\\menu"), menu);
        EXPECT_EQ(dateiBytes("\\temp\\druck_aktuell"), schluessel);
    }
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

using namespace test;

// The grades window prints at every confirmed print and draws the keyword page's figures.
TEST_F(NotenseiteTest, SpielernotenDruckSeiteDrucktJedesMalUndRechnetWieDieSeite) {
    kaderSchreiben("erste", {"A", "B", "C", "D"});
    noten(1, {{"A", 2}, {"B", 3}, {"C", 3}, {"D", 2}});
    noten(2, {{"A", 3}, {"B", 4}, {"C", 4}, {"D", 3}});
    noten(3, {{"A", 4}, {"B", 3}, {"C", 3}, {"D", 3}});
    // D: grades 1, 2, 2 -> 1,67 over 3, ahead of A (2) and B, C (2,33).
    druckfenster_zeigen(QStringLiteral("SpielernotenDruckSeite"));
    druckfenster_zeigen(QStringLiteral("SpielernotenDruckSeite"));
    EXPECT_EQ(pdfs().size(), 2u);
    const PictureBox& p = *Forms::of<SpielernotenDruckSeite>().seitenBild;
    EXPECT_EQ(textBei(p, 0.18 * W, 0.2 * H), "D");
    EXPECT_EQ(textBei(p, 0.86 * W, 0.2 * H), " 1,67  ( 3 )");
    EXPECT_EQ(Forms::of<SpielernotenDruckSeite>().windowTitle(), "Spielernoten Drucken");
}

TEST_F(NotenseiteTest, SpielernotenDruckSeiteGleicheSchnitteInDerReihenfolgeDerTauschschleife) {
    kaderSchreiben("erste", {"A", "B", "C"});
    noten(1, {{"A", 3}, {"B", 3}, {"C", 3}});
    noten(2, {{"A", 4}, {"B", 4}, {"C", 4}});  // 2.5 each
    Forms::of<SpielernotenDruckSeite>().Show();
    const PictureBox& p = *Forms::of<SpielernotenDruckSeite>().seitenBild;
    const double z = 0.8 * H / 25;
    EXPECT_EQ(textBei(p, 0.18 * W, 0.2 * H), "B");
    EXPECT_EQ(textBei(p, 0.18 * W, 0.2 * H + z), "C");
    EXPECT_EQ(textBei(p, 0.18 * W, 0.2 * H + 2 * z), "A");
    EXPECT_EQ(textBei(p, 0.86 * W, 0.2 * H), " 2,5  ( 2 )");
}

}  // namespace
}  // namespace pwk
