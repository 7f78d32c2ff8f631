// The training pages of the print keywords, drawn from the old attendance file: grades and
// their order, the attendance chart, the training-game ranking and the last ten sessions,
// their no-data pages and their failures.
#include "printouts/training_print_pages.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/training/beteiligung.h"
#include "core/training/trainingsstatistik.h"
#include "platform/fonts.h"
#include "platform/form.h"
#include "platform/picture_drawing.h"
#include "platform/tests/zellen_pruefung.h"
#include "printouts/tests/druckseiten_testhilfe.h"

#include <QFile>
#include <map>
#include <set>
#include <cmath>
#include <gtest/gtest.h>

namespace pwk {
namespace {

using namespace test;

// The bare coordinates in the tests below are fractions of u and v worked out with u = 10200 and v
// = 13680: 0.8 v / 30 is 364.8, and 0.22 v is 3009.6. Changing either constant therefore breaks
// the literals as well as the formulas.
constexpr double u = kDruckW;
constexpr double v = kDruckH;
const QString kTeilgenommen = QStringLiteral("teilgenommen");

// One slot of a session as plain text. Every field has a default, so a test can stop its braces
// after the last field it needs. An empty team is not the same as team "0"; sitzung() keeps the
// two apart.
struct Eintrag {
    QString name = {};
    QString anwesenheit = {};
    QString leistung = {};
    QString team = {};
};

// A session of the old file: the slots given, the rest empty.
Beteiligungssitzung sitzung(const Date& tag, const std::vector<Eintrag>& eintraege, const QString& flag = {},
                            int toreA = 0, int toreB = 0) {
    Beteiligungssitzung s;
    s.datum = Item::date(tag);
    s.titel = Item::text(QStringLiteral("Einheit %1").arg(tag.toString()));
    s.tore_a = Item::number(toreA);
    s.tore_b = Item::number(toreB);
    s.abschluss = Item::text(flag);
    // The slot count is fixed by the old layout, whatever the number of entries. Entries past it
    // are dropped without notice: of thirty names passed in, only the first 25 reach the file.
    s.zeilen.resize(kSlotsAlt);
    for (std::size_t k = 0; k < s.zeilen.size(); ++k) {
        const Eintrag e = k < eintraege.size() ? eintraege[k] : Eintrag{};
        // An empty team is stored as empty text instead of going through toInt(), which would turn
        // it into 0 and make a player without a team look like one of team "0".
        s.zeilen[k] = {Item::text(e.name), Item::text(e.anwesenheit), Item::text(e.leistung),
                       e.team.isEmpty() ? Item::text(QString()) : Item::number(e.team.toInt())};
    }
    return s;
}

// Writes the whole file anew under the id "td" in the old layout. An empty list still leaves a
// file, which the pages treat as "no sessions" and not as the failure they report when there is no
// file.
void alteDateiSchreiben(const std::vector<Beteiligungssitzung>& sitzungen) {
    beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Alt, sitzungen}, QStringLiteral("td"));
}

// Names S1 to Sn, the same scheme as anwesende(), so slot k of a session and place k of the squad
// carry the same name.
QStringList spielerliste(int n) {
    QStringList s;
    for (int i = 1; i <= n; ++i) s << QStringLiteral("S%1").arg(i);
    return s;
}

// Fixture for the pages chosen by keyword: a test writes squad and attendance files, calls
// zeichnen(), then inspects the display list of seite_. Nothing is compared as pixels; the helpers
// search the recorded drawing commands by position, colour and text.
class TrainingsdruckTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        // A fatal failure in the base set-up only returns from that function, so it has to be
        // asked for here before the page is used.
        if (HasFatalFailure()) return;
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    }

    // The keyword reaches the drawing code through the file druck_aktuell and not as an argument,
    // so it has to be written before druckseite_zeichnen() runs. Squad and attendance files must
    // be in place by then too.
    SeitenErgebnis zeichnen(const QString& schluessel, DruckFensterArt art = DruckFensterArt::Drucker) {
        schreiben(dateien::druck_aktuell, RecordWriter().text(schluessel));
        return druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, art});
    }

    // Counts the thick red segments that start or end at the point. In a chart line the first and
    // last points touch one segment and an inner point touches two, so the result tells both that
    // the point is hit and where in the line it lies.
    int rote_linien(const QPointF& durch) const {
        int n = 0;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Linie && z.linienBreite == 3 && z.farbe == kRot &&
                ((nahe(z.p1.x(), durch.x()) && nahe(z.p1.y(), durch.y())) ||
                 (nahe(z.p2.x(), durch.x()) && nahe(z.p2.y(), durch.y()))))
                ++n;
        return n;
    }
    // Whether the text (or, in a box too narrow for its blanks, the text without them) stands
    // at x with its ink between oben and unten.
    bool imKasten(const QString& text, double x, double oben, double unten) const {
        // The second pass looks for the text without its outer blanks. Either form is enough, as
        // long as it stands at x and its ink lies in the box.
        for (const QString& t : {text, text.trimmed()}) {
            for (const ZeichenBefehl* z : texte(seite_, t)) {
                const QFont f = zeichenSchrift(z->schrift, z->schriftGroesse, z->fett);
                const QFontMetricsF m = schriftMetrik(f);
                const QRectF r = m.tightBoundingRect(z->text);
                // p1 is the top of the text, while tightBoundingRect() measures from the baseline
                // with negative values above it. The baseline is therefore found first, from
                // ascent and overhang scaled to page units, and the ink's top and bottom are added
                // to it. One unit of slack absorbs rounding.
                const double grund = z->p1.y() + (m.ascent() + oberlaengenUeberstand(f)) * z->skala.proPixelY;
                if (nahe(z->p1.x(), x) && grund + r.top() * z->skala.proPixelY >= oben - 1 &&
                    grund + r.bottom() * z->skala.proPixelY <= unten + 1)
                    return true;
            }
        }
        return false;
    }
    // Blue rim arcs around the centre.
    bool randbogen(double x, double y, double r) const {
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Kreis && z.farbe == kBlau && nahe(z.p1.x(), x) && nahe(z.p1.y(), y) &&
                nahe(z.radius, r))
                return true;
        return false;
    }

    // The page drawn on. It keeps its commands between calls of zeichnen() within a test, unless
    // the drawing or the test clears it.
    PictureBox seite_;
};

// --- Grades --------------------------------------------------------------------------------

TEST_F(TrainingsdruckTest, NotenGeordnetGerundetUndNurMitLeistungswort) {
    kaderSchreiben("erste", {"A", "B", "C", "D", "E"});
    // Grades 3, 1, 3, 2, 3; D over 8 sessions with sum 17 (2.125 -> 2.12); B twice "sehr gut"
    // and once without a word (not counted).
    std::vector<Beteiligungssitzung> s;
    for (int i = 0; i < 8; ++i) {
        const char* d = i == 0 ? "sehr gut" : (i == 1 ? "schlecht" : "gut");  // 1 + 4 + 6 x 2 = 17
        // A, C and E all end at grade 3, which leaves their order to the tie rule. B has a word in
        // the first two sessions only, so its remaining six must not enter the average or the
        // count.
        s.push_back(sitzung(Date::fromYmd(2024, 1, 1 + i),
                            {{"A", kTeilgenommen, i == 0 ? "unauffällig" : ""},
                             {"B", kTeilgenommen, i < 2 ? "sehr gut" : ""},
                             {"C", kTeilgenommen, i == 0 ? "unauffällig" : ""},
                             {"D", kTeilgenommen, d},
                             {"E", i == 0 ? kTeilgenommen : QStringLiteral("zu spät"), "unauffällig"}}));
    }
    alteDateiSchreiben(s);
    ASSERT_EQ(zeichnen(druck::Trainingsleistungen), SeitenErgebnis::Gezeichnet);

    // Up to 25 players the table keeps 25 rows, each 0.8 v / 25 high; a larger squad gets lower
    // rows, see DreissigSpielerDreissigZeilen.
    const double s25 = 0.8 * v / 25;
    QStringList namen;
    for (int r = 1; r <= 5; ++r) namen << textBei(seite_, 0.18 * u, 0.2 * v + (r - 1) * s25);
    // Best grade first: B 1, D 2.12, then the three at 3. The equal ones stand as C, E, A and not
    // in squad order, so a change of the sorting method shows up here.
    EXPECT_EQ(namen, (QStringList{"B", "D", "C", "E", "A"}));
    // The number in brackets counts the sessions that carry a grade word: 2 for B out of eight
    // attended, 8 for D.
    EXPECT_TRUE(textAn(seite_, " 1  ( 2 )", 0.86 * u, 0.2 * v));
    EXPECT_TRUE(textAn(seite_, " 2,12  ( 8 )", 0.86 * u, 0.2 * v + s25));
    // The bar of the first row, B with grade 1, runs from 0.51 u to 0.85 u (8670) and covers 0.25
    // to 0.8 of the row's height.
    EXPECT_TRUE(kastenDa(seite_, kBlau, 0.51 * u, 0.2 * v + 0.25 * s25, 8670, 0.2 * v + 0.8 * s25));
    EXPECT_EQ(texte(seite_, "Note (TEs)").size(), 1u);
    EXPECT_TRUE(texte(seite_, "Leistungen").size() >= 1u);
}

// Taken with D in the test above, this pins the rounding: 2.125 goes down to 2.12 and 2.375 up to
// 2.38, both to the even last digit. Always rounding halves up would give 2.13. Both values are
// exact in binary, so no representation error blurs the case.
TEST(Trainingsnoten, HalbeZumGeradenUndLeereZeilenHinten) {
    Beteiligungsdatei d{BeteiligungsLayout::Alt, {}};
    // X: 19 over 8 (2.375 -> 2.38); Y: only sessions without a word: no grade.
    for (int i = 0; i < 8; ++i) {
        const char* x = i < 3 || i == 7 ? "unauffällig" : (i == 6 ? "sehr gut" : "gut");  // 4 x 3 + 3 x 2 + 1 = 19
        d.sitzungen.push_back(sitzung(Date::fromYmd(2024, 2, 1 + i), {{"X", kTeilgenommen, x}, {"Y", kTeilgenommen, ""}}));
    }
    const std::vector<Leistungszeile> z = trainingsleistungen_seite({"Y", "X"}, d);
    // One player has a grade and one has none, yet the list is filled with blank rows to the 25 of
    // a page.
    ASSERT_EQ(z.size(), 25u);
    EXPECT_EQ(z[0].name, "X");
    EXPECT_EQ(druckForm(druck_note(z[0])), " 2,38 ");
    EXPECT_EQ(z[1].name, "Y");
    // A player without a grade gets 7, worse than the lowest word grade 5, so sorting by grade
    // puts him behind the graded ones.
    EXPECT_EQ(druck_note(z[1]), 7.0);
    // The words are compared with their case: "Sehr gut" is unknown and gives 0, while "sehr gut"
    // gives 1.
    EXPECT_EQ(leistungswert("Sehr gut"), 0);
    EXPECT_EQ(leistungswert("sehr schlecht"), 5);
}

TEST_F(TrainingsdruckTest, DreissigSpielerDreissigZeilen) {
    kaderSchreiben("erste", spielerliste(30));
    // S30 is last in the squad but stands in the first slot of the session. He must still lead the
    // table, so grades are matched by name and not by slot.
    alteDateiSchreiben({sitzung(Date::fromYmd(2024, 1, 5), {{"S30", kTeilgenommen, "sehr gut"}})});
    ASSERT_EQ(zeichnen(druck::Trainingsleistungen), SeitenErgebnis::Gezeichnet);
    const double s = 0.8 * v / 30;
    EXPECT_NEAR(s, 364.8, 1e-9);
    EXPECT_TRUE(textAn(seite_, "S30", 0.18 * u, 0.2 * v));
    EXPECT_TRUE(textAn(seite_, " 30 ", 0.09 * u, 0.2 * v + 29 * s));
    // The thirtieth row, 29 steps down, must hold a name as well as its number; textBei() yields
    // "<keiner>" where no text stands.
    EXPECT_NE(textBei(seite_, 0.18 * u, 0.2 * v + 29 * s), "<keiner>");
    EXPECT_EQ(texte(seite_, "S26").size(), 1u);
}

// A ranking of 30 players shares the height of 25 rows, so the page ends on the paper and
// is not shrunk as a whole to fit.
TEST_F(TrainingsdruckTest, WeltmeisterMitDreissigSpielernBleibtAufDemPapier) {
    const QStringList kader = spielerliste(30);
    kaderSchreiben("erste", kader);
    std::vector<Eintrag> zeilen;  // the old file holds the first 25; every squad member gets a row
    for (const QString& n : kader) zeilen.push_back({n, kTeilgenommen, {}, "1"});
    alteDateiSchreiben({sitzung(Date::fromYmd(2024, 1, 3), zeilen, "J", 2, 1)});
    ASSERT_EQ(zeichnen(druck::trainingsweltmeister), SeitenErgebnis::Gezeichnet);
    // Finds the lowest edge of the blue-filled boxes. It has to pass 0.9 v, so the rows really
    // fill the page, and must not pass 0.25 v + 0.75 v, where 25 rows of 0.03 v would end.
    double unten = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.fuellFarbe == kBlau) unten = std::max(unten, z.p2.y());
    EXPECT_GT(unten, 0.9 * v);
    EXPECT_LE(unten, (0.25 + 0.75) * v + 1);
}

// Neither attendance file: the pages say so and draw nothing.
TEST_F(TrainingsdruckTest, OhneBeteiligungsdateiFehlerweg) {
    QFile::remove(beteiligungsdatei_pfad(BeteiligungsLayout::Kodiert, QStringLiteral("td")));
    // The squad is written, so the missing attendance file is the only reason left for the
    // failure.
    kaderSchreiben("erste", {"A"});
    QString grund;
    EXPECT_EQ(zeichnen(druck::Trainingsleistungen), SeitenErgebnis::Fehler);
    EXPECT_EQ(zeichnen(druck::training), SeitenErgebnis::Fehler);
    EXPECT_EQ(zeichnen(druck::Diagramm), SeitenErgebnis::Fehler);
}

// --- Chart ---------------------------------------------------------------------------------

std::vector<Eintrag> anwesende(int n, const QString& wort = kTeilgenommen) {
    // Fills slots 0 to n - 1 with S1 to Sn and the given word. sitzung() leaves the slots after
    // them empty, which count as absent.
    std::vector<Eintrag> e;
    for (int i = 0; i < n; ++i) e.push_back({QStringLiteral("S%1").arg(i + 1), wort, {}, {}});
    return e;
}

TEST_F(TrainingsdruckTest, DiagrammLinieUndMonatsmarken) {
    kaderSchreiben("erste", spielerliste(25));
    alteDateiSchreiben({sitzung(Date::fromYmd(2023, 9, 15), anwesende(10)),
                        sitzung(Date::fromYmd(2023, 10, 5), anwesende(20, QStringLiteral("zu spät"))),
                        sitzung(Date::fromYmd(2023, 10, 12), anwesende(25)),
                        sitzung(Date::fromYmd(2024, 1, 10), anwesende(0))});
    ASSERT_EQ(zeichnen(druck::Diagramm), SeitenErgebnis::Gezeichnet);
    // Session i of n stands in the middle of its step: x = 0.15 u + (i + 0.5) * 0.85 u / n, and y
    // = 0.85 v - count * 0.6 v / 25. The first of four with 10 present gives 1530 + 1083.75 =
    // 2613.75 and 11628 - 3283.2 = 8344.8. The 20 of the second session are all "zu spät" and
    // count as present.
    EXPECT_EQ(rote_linien({2613.75, 8344.8}), 1);
    EXPECT_EQ(rote_linien({4781.25, 5061.6}), 2);
    EXPECT_EQ(rote_linien({6948.75, 3420}), 2);
    // A month mark stands 0.03 u left of the step where the month changes: 1530 + 2167.5 - 306 =
    // 3391.5 for the second session. The first month has no change before it and gets no mark. The
    // two marks stand at different heights, 0.87 v and 0.85 v.
    EXPECT_TRUE(textAn(seite_, "Okt/23", 3391.5, 11901.6));
    EXPECT_TRUE(textAn(seite_, "Jan/24", 7726.5, 11628));
    EXPECT_EQ(texte(seite_, "Sep/23").size(), 0u);
    EXPECT_TRUE(textAn(seite_, "  20 ", 0.11 * u, 0.35 * v - 0.01 * v));
}

TEST_F(TrainingsdruckTest, DiagrammZaehltNurDieSlotsDesKadersUndZeichnetLangeDateien) {
    kaderSchreiben("erste", spielerliste(18));
    std::vector<Beteiligungssitzung> s;
    for (int i = 0; i < 201; ++i) s.push_back(sitzung(Date::fromYmd(2020, 1, 1).addDays(i), anwesende(25)));
    alteDateiSchreiben(s);
    ASSERT_EQ(zeichnen(druck::Diagramm), SeitenErgebnis::Gezeichnet);
    const double schritt = 0.85 * u / 201;
    // All 25 slots say present, but only the first 18, the squad's size, count. The scale still
    // divides by 25, so a small squad does not stretch the axis.
    EXPECT_EQ(rote_linien({0.15 * u + 0.5 * schritt, 0.85 * v - 18 * 0.6 * v / 25}), 1);
}

// A squad of 45 in the coded file: the line stays inside the chart, whose axis counts up to 50.
TEST_F(TrainingsdruckTest, DiagrammMitFuenfundvierzigSpielernBleibtImDiagramm) {
    const QStringList kader = spielerliste(45);
    kaderSchreiben("erste", kader);
    beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Kodiert,
                                            {neue_sitzung(Date::fromYmd(2024, 3, 5), kader.mid(0, 40)),
                                             neue_sitzung(Date::fromYmd(2024, 3, 12), kader.mid(0, 12))}},
                          QStringLiteral("td"));
    ASSERT_EQ(zeichnen(druck::Diagramm), SeitenErgebnis::Gezeichnet);
    int rot = 0;
    // Checks that no red segment rises above 0.25 v, the top of the chart. Counting them matters:
    // with no line drawn, the loop would pass without having compared anything.
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Linie || z.farbe != kRot || z.linienBreite != 3) continue;
        ++rot;
        EXPECT_GE(std::min(z.p1.y(), z.p2.y()), 0.25 * v);
    }
    EXPECT_EQ(rot, 1);
    const double schritt = 0.85 * u / 2;
    // With the axis to 50, 40 present lie at 11628 - 6566.4 = 5061.6, the height 20 has on the
    // axis to 25. On that smaller axis the point would fall at -1504.8, off the page.
    EXPECT_EQ(rote_linien({0.15 * u + 0.5 * schritt, 0.85 * v - 40 * 0.6 * v / 50}), 1);
    EXPECT_TRUE(textAn(seite_, "  40 ", 0.11 * u, 0.35 * v - 0.01 * v));
}

TEST_F(TrainingsdruckTest, DiagrammLeereDateiNurKopf) {
    alteDateiSchreiben({});
    ASSERT_EQ(zeichnen(druck::Diagramm), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(texte(seite_, "Trainingsstatistiken").size(), 1u);
    EXPECT_TRUE(texte(seite_, "Anzahl der Spieler").empty());
}

TEST(Anwesenheitszaehlung, NurWorteDerSlotsBisZurKadergroesse) {
    Beteiligungsdatei d{BeteiligungsLayout::Alt, {}};
    // Slots 0 to 9 are present, 10 and 11 late, 12 to 17 alternate between "Teilgenommen" and
    // "krank", 18 to 24 are present. The capital T is not a known word, so the first 18 slots give
    // 10 + 2 = 12. A size of 30 stops at the 25 slots and gives 12 + 7 = 19. Names play no part.
    std::vector<Eintrag> e = anwesende(10);
    for (int i = 0; i < 2; ++i) e.push_back({"Z", QStringLiteral("zu spät"), {}, {}});
    for (int i = 0; i < 6; ++i) e.push_back({"K", i % 2 ? QStringLiteral("krank") : QStringLiteral("Teilgenommen")});
    for (int i = 0; i < 7; ++i) e.push_back({"X", kTeilgenommen, {}, {}});
    d.sitzungen.push_back(sitzung(Date::fromYmd(2024, 1, 7), e));
    EXPECT_EQ(anwesende_je_sitzung(d, 18), std::vector<int>{12});
    EXPECT_EQ(anwesende_je_sitzung(d, 30), std::vector<int>{19});
    EXPECT_EQ(anwesende_je_sitzung(d, 0), std::vector<int>{0});
    // From a later session on, the earlier ones are left out; from beyond the last, nothing.
    d.sitzungen.push_back(sitzung(Date::fromYmd(2024, 1, 14), anwesende(3)));
    EXPECT_EQ(anwesende_je_sitzung(d, 18, 1), std::vector<int>{3});
    EXPECT_EQ(anwesende_je_sitzung(d, 18, 0), (std::vector<int>{12, 3}));
    EXPECT_TRUE(anwesende_je_sitzung(d, 18, 5).empty());
}

// --- Ranking -------------------------------------------------------------------------------

TEST_F(TrainingsdruckTest, WeltmeisterSiegeNiederlagenUndMenue) {
    kaderSchreiben("erste", {"P1", "P2", "P3", "A", "B"});
    // Team "1" owns the first score: at 1 : 3 P1 loses and P2 of team "0" wins. Only the flag "J"
    // makes a game count; the 5 : 0 under "j" earns A nothing.
    alteDateiSchreiben({sitzung(Date::fromYmd(2024, 1, 3),
                                {{"P1", kTeilgenommen, {}, "1"}, {"P2", kTeilgenommen, {}, "0"}, {"P3", kTeilgenommen, {}, ""}},
                                "J", 1, 3),
                        sitzung(Date::fromYmd(2024, 1, 4), {{"A", kTeilgenommen, {}, "1"}}, "j", 5, 0)});
    ASSERT_EQ(zeichnen(druck::trainingsweltmeister), SeitenErgebnis::Gezeichnet);
    // Row k spans 0.25 v + k r to 0.25 v + (k + 1) r - 0.005 v; its texts stand on one
    // baseline, their lines (down to the lowest ink the font can have) in the middle of
    // that height.
    const double r = 0.03 * v;
    // The rounded top of each text found, by row. A set of one value per row at the end means that
    // all texts looked up in that row share a baseline.
    std::map<int, std::set<long>> anfaenge;
    auto inZeile = [&](const char* text, double x, int k) {
        const double oben = 0.25 * v + k * r;
        const double unten = oben + r - 0.005 * v;
        for (const ZeichenBefehl* z : texte(seite_, QString::fromUtf8(text))) {
            const QFont f = zeichenSchrift(z->schrift, z->schriftGroesse, z->fett);
            const QFontMetricsF m = schriftMetrik(f);
            // The lowest line the font can reach, not the ink of this one text: otherwise "A" and
            // "P2" would be centred differently from a text with descenders. Some fonts draw below
            // their stated descent, hence the larger of the two.
            const double tiefste = z->p1.y() + (m.ascent() + oberlaengenUeberstand(f) +
                                                std::max(m.descent(), m.tightBoundingRect(QStringLiteral("gjpqy")).bottom())) *
                                                   z->skala.proPixelY;
            // The same text can stand in several rows or columns, as " 1 " or " 2 " may, so a hit
            // elsewhere is skipped and not reported.
            if (!nahe(z->p1.x(), x) || z->p1.y() < oben - 1 || tiefste > unten + 1) continue;
            EXPECT_NEAR(z->p1.y() - oben, unten - tiefste, 2) << text;
            anfaenge[k].insert(std::lround(z->p1.y()));
            return true;
        }
        return false;
    };
    EXPECT_TRUE(inZeile("P2", 0.16 * u, 0));
    EXPECT_TRUE(inZeile("P3", 0.16 * u, 1));
    EXPECT_TRUE(inZeile(" 3 : 1 ", 0.69 * u, 0));
    EXPECT_TRUE(inZeile(" 2 ", 0.78 * u, 0));
    bool fett3 = false;
    for (const ZeichenBefehl* z : texte(seite_, " 3 ")) fett3 |= z->fett && nahe(z->p1.x(), 0.85 * u);
    EXPECT_TRUE(fett3);
    // A and B level on nothing: squad order; P1 last.
    EXPECT_TRUE(inZeile("A", 0.16 * u, 2));
    EXPECT_TRUE(inZeile("B", 0.16 * u, 3));
    // P1 has no points, just like A and B, but a goal difference of -2 against their 0, and so
    // falls behind them despite being first in the squad.
    EXPECT_TRUE(inZeile("P1", 0.16 * u, 4));
    EXPECT_TRUE(inZeile(" 1 : 3 ", 0.69 * u, 4));
    EXPECT_TRUE(inZeile("-2 ", 0.78 * u, 4));
    for (const auto& [k, a] : anfaenge) EXPECT_EQ(a.size(), 1u) << k;
    // Drawing this page also records it as the current menu entry; the failing case further down
    // must leave that entry alone.
    EXPECT_EQ(dateien::menue_lesen(), "Trainingsweltmeister");
}

TEST_F(TrainingsdruckTest, WeltmeisterOhneKaderKeineDatenMitSchildern) {
    alteDateiSchreiben({});
    ASSERT_EQ(zeichnen(druck::trainingsweltmeister), SeitenErgebnis::Gezeichnet);
    // The no-data field spans the full picture width from 0.9 v to 1.1 v.
    EXPECT_TRUE(kastenDa(seite_, kBlau, 0, 12312, bild_rechts(seite_), 15048));
    EXPECT_TRUE(randbogen(870 + 150, 1573.2, 149));  // small badge, left end: x from 870
    EXPECT_TRUE(randbogen(3366, 1573.2, 149));  // its right end, under the large one's left end
    EXPECT_TRUE(randbogen(3166 + 200, 1573.2, 199));
    EXPECT_TRUE(randbogen(6626 - 200, 1573.2, 199));
    EXPECT_TRUE(textAn(seite_, "Mannschaft", 1122, 1460.7));
    EXPECT_EQ(texte(seite_, "[Keine Daten vorhanden]").size(), 1u);
}

// The heading badges are drawn over the first band last: its title stands right of them,
// inside the band, with the page's rows and without them.
// The ranking page heads its columns, left to right above the first row.
TEST_F(TrainingsdruckTest, WeltmeisterSpaltenMitUeberschriften) {
    kaderSchreiben("erste", {"A"});
    alteDateiSchreiben({sitzung(Date::fromYmd(2024, 1, 6), {{"A", kTeilgenommen, {}, "1"}}, "J", 2, 1)});
    ASSERT_EQ(zeichnen(druck::trainingsweltmeister), SeitenErgebnis::Gezeichnet);
    // Starts left of the page, so the first heading passes; from there each heading must stand
    // strictly to the right of the one before.
    double links = -1;
    for (const char* k : {"Pl.", "Name", "Sp.", "S", "U", "N", "Tore", "Diff.", "Pkt."}) {
        const std::vector<const ZeichenBefehl*> t = texte(seite_, QString::fromUtf8(k));
        ASSERT_FALSE(t.empty()) << k;
        const ZeichenBefehl& z = *t.front();
        EXPECT_GT(z.p1.x(), links) << k;
        links = z.p1.x();
        EXPECT_LT(z.p2.y(), texte(seite_, QStringLiteral("A")).front()->p1.y()) << k;
    }
}

TEST_F(TrainingsdruckTest, BandtitelNebenDenSchildernSichtbar) {
    // The badges' outer rims: the small one from 870 to 4230, the large one from 3166 to 6626,
    // both about the line 1573.2.
    const QRectF klein(QPointF(870, 1573.2 - 150), QPointF(4230, 1573.2 + 150));
    const QRectF gross(QPointF(3166, 1573.2 - 200), QPointF(6626, 1573.2 + 200));
    struct Fall {
        const char* schluessel;
        const char* titel;
        bool sitzungen;
    };
    const Fall faelle[] = {
        {"trainingsweltmeister", "Trainingsweltmeister", true},
        {"trainingsweltmeister", "Trainingsweltmeister", false},
        {"training", "Trainingsplan", true},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::string(fall.titel) + (fall.sitzungen ? " with sessions" : " without"));
        kaderSchreiben("erste", {"A"});
        if (fall.sitzungen)
            alteDateiSchreiben({sitzung(Date::fromYmd(2024, 1, 6), {{"A", kTeilgenommen, {}, "1"}}, "J", 2, 1)});
        else
            alteDateiSchreiben({});
        // Each case starts on an empty page, so the single title found below belongs to this
        // drawing and not to the one before.
        seite_.clear();
        ASSERT_EQ(zeichnen(QString::fromUtf8(fall.schluessel)), SeitenErgebnis::Gezeichnet);
        const std::vector<const ZeichenBefehl*> t = texte(seite_, QString::fromUtf8(fall.titel));
        ASSERT_EQ(t.size(), 1u);
        const ZeichenBefehl& z = *t.front();
        // The title's cell begins at the large badge's right rim, 6626, and spans the band from
        // 0.1 v to 0.15 v.
        EXPECT_TRUE(inZelle(z, gross.right(), 0.1 * v, 1.1 * u, 0.15 * v));
        // textTinte() works in pixels, so the badges' corners are converted with the text's own
        // scale before the two are intersected.
        const QRectF tinte = textTinte(z);
        for (const QRectF& schild : {klein, gross})
            EXPECT_FALSE(tinte.intersects(QRectF(z.skala.nachPixel(schild.left(), schild.top()),
                                                 z.skala.nachPixel(schild.right(), schild.bottom()))))
                << "ink from " << tinte.left() << " to " << tinte.right();
    }
}

TEST_F(TrainingsdruckTest, WeltmeisterOhneBeteiligungsdateiLeerUndMenueUnveraendert) {
    QFile::remove(beteiligungsdatei_pfad(BeteiligungsLayout::Kodiert, QStringLiteral("td")));
    schreiben(dateien::menu, RecordWriter().text(QStringLiteral("Kalender")));
    kaderSchreiben("erste", {"A"});
    // Something is put on the page beforehand, so the empty display list shows that a failed
    // drawing wipes old content.
    text_an(seite_, 0, 0, QStringLiteral("vorher"));
    EXPECT_EQ(zeichnen(druck::trainingsweltmeister), SeitenErgebnis::Fehler);
    EXPECT_TRUE(seite_.anzeigeliste().empty());
    EXPECT_EQ(dateien::menue_lesen(), "Kalender");
    // The selection is used up even when drawing fails: the keyword written by zeichnen() has been
    // replaced.
    EXPECT_EQ(dateien::wert_lesen(dateien::druck_aktuell), "keine Auswahl");
}

// --- Last ten sessions ---------------------------------------------------------------------

TEST_F(TrainingsdruckTest, UebersichtLetzteZehnInDateireihenfolge) {
    kaderSchreiben("erste", spielerliste(18));
    std::vector<Beteiligungssitzung> s;
    for (int i = 1; i <= 25; ++i) s.push_back(sitzung(Date::fromYmd(2023, 12, 1).addDays(i), anwesende(i % 3)));
    // 25 slots: 10 present, 2 late, 6 ill, then 7 present beyond the squad's 18. Only the first 18
    // slots count, which gives the " 12 / 18 " checked below.
    std::vector<Eintrag> e = anwesende(10);
    for (int i = 0; i < 2; ++i) e.push_back({"Z", QStringLiteral("zu spät"), {}, {}});
    for (int i = 0; i < 13; ++i) e.push_back({"X", i < 6 ? QStringLiteral("krank") : kTeilgenommen, {}, {}});
    s[24] = sitzung(Date::fromYmd(2024, 1, 7), e);
    alteDateiSchreiben(s);
    ASSERT_EQ(zeichnen(druck::training), SeitenErgebnis::Gezeichnet);
    // Each text inside its box of the row: date and count in the upper part, the title below.
    EXPECT_TRUE(imKasten("07.01.2024 (Sonntag)", 0.11 * u, 3009.6, 3009.6 + 0.4 * 0.07 * v));
    EXPECT_TRUE(imKasten(" 12 / 18 ", 0.95 * u, 3009.6, 3009.6 + 0.4 * 0.07 * v));
    // The last ten of 25 sessions are indices 15 to 24. The newest stands in the top row at 0.22
    // v, index 15 nine steps of 0.08 v lower at 0.94 v (12859.2), and index 14 must not appear.
    EXPECT_TRUE(imKasten("Einheit " + s[15].tag().toString(), 0.11 * u, 12859.2 + 0.4 * 0.07 * v, 12859.2 + 0.07 * v));
    EXPECT_TRUE(texte(seite_, "Einheit " + s[14].tag().toString()).empty());
    EXPECT_TRUE(texte(seite_, "[Keine Daten vorhanden]").empty());
}

TEST_F(TrainingsdruckTest, UebersichtOhneSitzungKeineDatenSeite) {
    alteDateiSchreiben({});
    ASSERT_EQ(zeichnen(druck::training), SeitenErgebnis::Gezeichnet);
    // The band stands where the page with sessions has it, in the same size.
    EXPECT_TRUE(kastenDa(seite_, RGB(140, 140, 140), 0, 1368, 1.1 * kSeitenBreite / 1.2, 2052));
    // The badges stand where the page with sessions has them.
    EXPECT_TRUE(randbogen(0.1 * kSeitenBreite / 1.2, 3146.4 / 2, 149));
    EXPECT_TRUE(kaesten(seite_, RGB(230, 230, 230)).empty());
    EXPECT_EQ(texte(seite_, "[Keine Daten vorhanden]").size(), 1u);
}

// The preview shows the printed page: the same units as the printer's.
TEST_F(TrainingsdruckTest, VorschauZeigtDieGedruckteSeite) {
    kaderSchreiben("erste", {"A"});
    alteDateiSchreiben({sitzung(Date::fromYmd(2024, 1, 6), anwesende(1))});
    ASSERT_EQ(zeichnen(druck::training, DruckFensterArt::Vorschau), SeitenErgebnis::Gezeichnet);
    // The rows fill from the bottom, later sessions above earlier ones, so a lone session stands
    // in the tenth row at 0.94 v and not at the top.
    EXPECT_TRUE(imKasten("06.01.2024 (Samstag)", 0.11 * u, 0.94 * v, 0.94 * v + 0.4 * 0.07 * v));
    EXPECT_TRUE(imKasten(" 1 / 1 ", 0.95 * u, 0.94 * v, 0.94 * v + 0.4 * 0.07 * v));
}

TEST_F(TrainingsdruckTest, DruckerfensterDrucktDieSeite) {
    kaderSchreiben("erste", {"A"});
    alteDateiSchreiben({sitzung(Date::fromYmd(2024, 1, 6), {{"A", kTeilgenommen, "gut", "1"}}, "J", 2, 1)});
    schreiben(dateien::druck_aktuell, RecordWriter().text(druck::trainingsweltmeister));
    // Asking for the window is enough to print, no Show() follows. Squad, attendance file and
    // keyword must therefore be written before this line.
    Forms::of<AnsichtDruckSeite>();
    const QString text = pdfText();
    EXPECT_TRUE(text.contains("alle erfassten Trainingsspiele - keine Spielformen")) << text.toStdString();
    EXPECT_TRUE(text.contains("Trainingsspiele"));
}

}  // namespace
}  // namespace pwk
