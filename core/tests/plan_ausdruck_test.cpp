// The printed training plan's input: units of a weekly plan and of the hand-over file, the
// wrap of the descriptions, short names, the category tally and its order and shares.
#include "core/tests/planung_testhilfe.h"
#include "core/training/plan_ausdruck.h"
#include "core/training/uebung.h"
#include "core/training/uebungskatalog.h"
#include "core/training/wochenplan.h"

#include <QDir>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Checks what the printed plan is fed with, in two halves. The tests on this folder fixture write
// plan, unit and hand-over files, through the record writers or as raw bytes, and read them back
// as one input: the units to print plus the number of filled slots, or no input when the file is
// unusable. The later tests touch no files and call the wrapping, short-name, tally and colour
// functions directly. A unit file has to be written before the plan naming it is read.
class PlanAusdruck : public test::PlanungsordnerTest {
protected:
    // The base class goes first: it sets up the working folder that the relative path below is
    // created in.
    void SetUp() override {
        PlanungsordnerTest::SetUp();
        ASSERT_TRUE(QDir::current().mkpath(QStringLiteral("liga/trainingseinheiten")));
    }
    // A weekly plan of 2 weeks of 3 units; the slots given are (category, unit name).
    static void planSchreiben(const QString& name, const std::map<int, std::pair<Item, Item>>& zellen,
                              const QString& farbe = QStringLiteral("Blau")) {
        Wochenplan p;
        p.wochen = Item::number(2);
        p.einheiten = Item::number(3);
        p.farbe = Item::text(farbe);
        // The key is the cell's index in both arrays; cells left out of the map keep their default
        // item, which reads as unfilled.
        for (const auto& [k, z] : zellen) {
            p.kategorie[static_cast<std::size_t>(k)] = z.first;
            p.einheit[static_cast<std::size_t>(k)] = z.second;
        }
        writeRecords(wochenplan_pfad(name), wochenplan_datei(p));
    }
    static void einheitSchreiben(const QString& name, const std::array<QString, 5>& plaetze) {
        Einheit e;
        e.kategorie = Item::text(QStringLiteral("Sprint"));
        for (std::size_t k = 0; k < 5; ++k) e.uebungen[k] = Item::text(plaetze[k]);
        writeRecords(einheit_pfad(name), einheitDatei(e));
    }
};

TEST_F(PlanAusdruck, WochenplanZaehltJedeBelegteZelleInZellenfolge) {
    // The only unit file in this test, so any other unit name in the plan leads to a file that
    // cannot be read.
    einheitSchreiben(QStringLiteral("Sprint_A"), {QStringLiteral("Sprint_X_1_1_1"), kLeererPlatz, kLeererPlatz,
                                                  kLeererPlatz, kLeererPlatz});
    const auto t = [](const char* s) { return Item::text(QString::fromUtf8(s)); };
    // The category alone decides whether a cell counts: (1,1), (1,3) and (5,2) give 3. The 5 in
    // the last cell exceeds both the 2 weeks and the 3 units set in the plan, so cells beyond the
    // plan's stated size are read too.
    planSchreiben(QStringLiteral("Herbst"),
                  {
                      {Wochenplan::zelle(1, 1), {t("Sprint"), t("Sprint_A")}},
                      {Wochenplan::zelle(1, 2), {Item(), Item()}},  // ","
                      {Wochenplan::zelle(1, 3), {t("Ausdauer"), t("Ausdauer_fehlt")}},
                      {Wochenplan::zelle(2, 1), {t(""), t("")}},  // "",""
                      {Wochenplan::zelle(2, 2), {t(""), t("Sprint_A")}},  // no category: skipped
                      {Wochenplan::zelle(5, 2), {t("Spiel"), t("")}},  // no unit name: counted
                  });
    const PlanDruckLesung l = wochenplan_ausdruck_lesen(QStringLiteral("Herbst"));
    ASSERT_TRUE(l.eingabe) << l.meldung.toStdString();
    const PlanDruckEingabe& e = *l.eingabe;
    EXPECT_EQ(e.farbe, QStringLiteral("Blau"));
    EXPECT_EQ(e.belegt, 3);
    ASSERT_EQ(e.einheiten.size(), 3u);
    EXPECT_EQ(e.einheiten[0].kategorie, QStringLiteral("Sprint"));
    EXPECT_EQ(e.einheiten[0].uebungen[0], QStringLiteral("Sprint_X_1_1_1"));
    EXPECT_EQ(e.einheiten[0].uebungen[1], kLeererPlatz);
    // A unit file that cannot be read: a unit without a name.
    EXPECT_EQ(e.einheiten[1].kategorie, QStringLiteral("Ausdauer"));
    EXPECT_TRUE(e.einheiten[1].name.isEmpty());
    EXPECT_EQ(e.einheiten[2].kategorie, QStringLiteral("Spiel"));
    // An empty name thus has two causes, a slot without a unit name and an unreadable unit file;
    // neither drops the unit.
    EXPECT_TRUE(e.einheiten[2].name.isEmpty());
}

TEST_F(PlanAusdruck, VolleWochenplaeneUndFehlendeDateien) {
    std::map<int, std::pair<Item, Item>> alle;
    for (int k = 1; k <= kPlanZellen; ++k)
        alle[k] = {Item::text(QStringLiteral("K%1").arg(k)), Item::text(QStringLiteral("K%1_x").arg(k))};
    planSchreiben(QStringLiteral("Voll"), alle);
    const PlanDruckLesung voll = wochenplan_ausdruck_lesen(QStringLiteral("Voll"));
    ASSERT_TRUE(voll.eingabe);
    // The count covers every filled cell while the list stops at 12 units, so the two numbers must
    // not be derived from each other.
    EXPECT_EQ(voll.eingabe->belegt, 56);
    ASSERT_EQ(voll.eingabe->einheiten.size(), 12u);
    // Index 11 holding K12 shows that the first twelve cells are kept, in cell order.
    EXPECT_EQ(voll.eingabe->einheiten[11].kategorie, QStringLiteral("K12"));

    for (const QString& name : {QString(), QStringLiteral("Fehlt"), QStringLiteral("../x")}) {
        const PlanDruckLesung l = wochenplan_ausdruck_lesen(name);
        EXPECT_FALSE(l.eingabe) << name.toStdString();
        EXPECT_FALSE(l.meldung.isEmpty());
    }
    // One category and unit pair after the header, then the end: a plan cut short is refused as a
    // whole, not padded with empty cells.
    writeBytes(wochenplan_pfad(QStringLiteral("Kurz")), "2,3,\"Rot\"\r\n\"a\",\"b\"\r\n");
    EXPECT_FALSE(wochenplan_ausdruck_lesen(QStringLiteral("Kurz")).eingabe);
}

TEST_F(PlanAusdruck, UebergabedateiDesPlansystems) {
    EXPECT_FALSE(plansystem_ausdruck_lesen().eingabe);
    struct Fall {
        int anzahl;
        int einheiten;
    };
    // A count of 0 is valid input with nothing in it, unlike the missing file above; 15 exceeds
    // the list's 12 units, yet the filled count stays 15.
    for (const Fall f : {Fall{0, 0}, Fall{3, 3}, Fall{15, 12}}) {
        RecordWriter w;
        w.number(f.anzahl);
        // Five exercise names per unit, numbered straight through, so a name tells its unit and
        // place.
        for (int k = 1; k <= 5 * f.anzahl; ++k) w.line({Item::text(QStringLiteral("U%1").arg(k))});
        writeRecords(tplan_druck_pfad(), w);
        const PlanDruckLesung l = plansystem_ausdruck_lesen();
        ASSERT_TRUE(l.eingabe) << f.anzahl;
        EXPECT_EQ(l.eingabe->belegt, f.anzahl);
        ASSERT_EQ(static_cast<int>(l.eingabe->einheiten.size()), f.einheiten);
        // back() on an empty list is undefined, hence the guard. With 15 units the last one listed
        // is the twelfth, whose fifth name is U60.
        if (f.einheiten > 0) {
            EXPECT_EQ(l.eingabe->einheiten.back().uebungen[4], QStringLiteral("U%1").arg(5 * f.einheiten));
        }
    }
    // Fewer names than the count promises: damaged, nothing printed.
    writeBytes(tplan_druck_pfad(), "2\r\n\"a\"\r\n");
    EXPECT_FALSE(plansystem_ausdruck_lesen().eingabe);
}

TEST(PlanUmbruch, ZeilenDerBeschreibung) {
    // Positions count from 1, as in the case names, so 42 sets the character at index 41.
    const auto mitLeer = [](int laenge, std::initializer_list<int> leer) {
        QString s(laenge, u'x');
        for (int p : leer) s[p - 1] = u' ';
        return s;
    };
    struct Fall {
        const char* was;
        QString text;
        int L;
        QStringList zeilen;
    };
    // At L = 55 the last 15 positions are 41 to 55, and 42 is the first blank there, ahead of 50
    // and 54. That blank ends the first line and also starts the second, which is why left(42) and
    // mid(41) overlap by one character.
    const QString t42 = mitLeer(70, {42, 50, 54});
    // A text of exactly L characters is still cut if it has a blank in that range; without one it
    // stays a single line, with no empty line after it.
    const QString tL4 = mitLeer(55, {51});
    const std::vector<Fall> faelle{
        {"erste Leerstelle der letzten 15 zaehlt", t42, 55, {t42.left(42), t42.mid(41)}},
        {"genau L, Leerstelle bei L-4", tL4, 55, {tL4.left(51), tL4.mid(50)}},
        {"genau L ohne Leerstelle", QString(40, u'x'), 40, {QString(40, u'x')}},
        {"L+1 ohne Leerstelle", QString(56, u'x'), 55, {QString(55, u'x'), QStringLiteral("x")}},
        {"leer", QString(), 55, {}},
        {"vier Leerstellen am Anfang behalten eine, die letzte Zeile alle",
         QStringLiteral("    ") + mitLeer(50, {48}) + QStringLiteral("    abc"), 55,
         {QStringLiteral(" ") + mitLeer(50, {48}).left(48), mitLeer(50, {48}).mid(47) + QStringLiteral("    abc")}},
    };
    for (const Fall& f : faelle) {
        // With these options a line loses at most three leading blanks and the last line none. In
        // the final case the cut falls at 4 + 48 = 52, and the first line's four blanks shrink to
        // one.
        EXPECT_EQ(beschreibung_umbrechen(f.text, f.L, Einrueckung::DreiAusserLetzter, Schluss::KuerzerAlsLaenge), f.zeilen)
            << f.was;
    }
    // The last line of the cut at L-4 begins with the blank and keeps it.
    EXPECT_EQ(beschreibung_umbrechen(tL4, 55, Einrueckung::DreiAusserLetzter, Schluss::KuerzerAlsLaenge).back().size(), 5);
    // The e-book's rule strips every leading blank of every line.
    EXPECT_EQ(beschreibung_umbrechen(QStringLiteral("    ") + mitLeer(50, {48}) + QStringLiteral("    abc"), 55),
              (QStringList{mitLeer(50, {48}).left(48), QStringLiteral("xx    abc")}));
}

TEST(PlanKurznamen, UebungUndEinheit) {
    struct Fall {
        const char* name;
        const char* kurz;
        const char* balken;
    };
    // The short name ends before the first underscore; without an underscore it loses its last
    // character, so "Neunbuchs" gives "Neunbuch". The bar keeps the whole name when there is no
    // underscore or nothing precedes it.
    const Fall faelle[] = {
        {"Sprint_ABCDEFGH_1_2_3", "Sprint", "Sprint"},
        {"[Name der Übung]", "[Name der Übung", "[Name der Übung]"},
        {"_X", "", "_X"},
        {"Keine Übung", "Keine Übun", "Keine Übung"},
        {"Neunbuchs", "Neunbuch", "Neunbuchs"},
        {"", "", ""},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(uebung_kurzname(QString::fromUtf8(f.name)), QString::fromUtf8(f.kurz)) << f.name;
        EXPECT_EQ(uebung_namensbalken(QString::fromUtf8(f.name)), QString::fromUtf8(f.balken)) << f.name;
    }
    EXPECT_EQ(uebung_kurzname(kLeererPlatz), kLeererKurzname);
    EXPECT_EQ(einheit_kurzname(QStringLiteral("Sprint_Montag")), QStringLiteral("Sprint"));
    // Unlike an exercise, a unit without an underscore keeps its full name.
    EXPECT_EQ(einheit_kurzname(QStringLiteral("Ohne")), QStringLiteral("Ohne"));
}

TEST(PlanKategorien, ZaehlenOrdnenUndAnteile) {
    Zaehlliste t;
    // The list is filled in place, in order of first appearance. An empty category is counted as
    // one of its own, while kOhneKategorie is skipped.
    kategorien_zaehlen(t, {QStringLiteral("Sprint"), QStringLiteral("Sprint"), QString(), kOhneKategorie, kOhneKategorie});
    EXPECT_EQ(t, (Zaehlliste{{QStringLiteral("Sprint"), 2}, {QString(), 1}}));

    const auto woerter = [](const KategorienAnteile& a) {
        QStringList w;
        for (const auto& z : a.zeilen) w << z.first;
        return w;
    };
    const auto A = QStringLiteral("A"), B = QStringLiteral("B"), C = QStringLiteral("C"), D = QStringLiteral("D");
    // Ties do not simply keep their input order: a stable sort would give B, D, A, C. Swapping the
    // largest remaining row forward gives the expected result: A changes places with B, then with
    // D, and so lands behind C.
    EXPECT_EQ(woerter(kategorien_anteile({{A, 1}, {B, 2}, {C, 1}, {D, 2}})), (QStringList{B, D, C, A}));
    EXPECT_EQ(woerter(kategorien_anteile({{A, 1}, {B, 1}, {C, 1}})), (QStringList{A, B, C}));

    const KategorienAnteile a = kategorien_anteile({{A, 3}, {B, 1}, {C, 2}});
    EXPECT_EQ(woerter(a), (QStringList{A, C, B}));
    EXPECT_EQ(a.groesste, 3);
    EXPECT_EQ(a.summe, 6);
    EXPECT_EQ(kategorie_prozent(3, 6), QStringLiteral("50%"));
    EXPECT_EQ(kategorie_prozent(1, 6), QStringLiteral("17%"));
    EXPECT_EQ(kategorie_prozent(2, 6), QStringLiteral("33%"));
    // 12.5 rounds up to 13; rounding halves to even would give 12.
    EXPECT_EQ(kategorie_prozent(1, 8), QStringLiteral("13%"));
    const KategorienAnteile leer = kategorien_anteile({});
    EXPECT_TRUE(leer.zeilen.empty());
    EXPECT_EQ(leer.groesste, 0);
}

TEST(PlanKategorien, Planfarben) {
    EXPECT_EQ(plan_farbe(QStringLiteral("Grün"))->farbe, (std::array<int, 3>{0, 255, 0}));
    EXPECT_EQ(plan_farbe(QStringLiteral("Grün"))->textfarbe, (std::array<int, 3>{0, 0, 0}));
    EXPECT_EQ(plan_farbe(QStringLiteral("Rot"))->textfarbe, (std::array<int, 3>{255, 255, 255}));
    EXPECT_EQ(plan_farbe(QStringLiteral("Blau"))->farbe, (std::array<int, 3>{0, 0, 255}));
    // Colour names match by exact case, and an unknown or empty name yields no colour, not a
    // default.
    EXPECT_FALSE(plan_farbe(QStringLiteral("grün")));
    EXPECT_FALSE(plan_farbe(QString()));
}

}  // namespace
}  // namespace pwk
