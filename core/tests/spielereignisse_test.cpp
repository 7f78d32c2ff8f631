// The event working file, the point files, saving an entered game and the older grade file.
#include "core/dateien/exchange_sort.h"
#include "core/dateien/paths.h"
#include "core/spiel/noten.h"
#include "core/spiel/spielereignisse.h"
#include "testhilfe.h"

#include <QDir>

namespace pwk {
namespace {

using test::ArbeitsordnerTest;

using Texte = std::array<std::optional<QString>, 5>;

// Reads the literal as UTF-8, so umlauts in test texts would arrive intact.
QString Q(const char* s) { return QString::fromUtf8(s); }

// The five texts of a goal, with placeholders from the third on, as an entry without further
// details would have them.
Texte tortexte(const char* schuetze, const char* art) {
    return {Q(schuetze), Q(art), Q("[Spielername]"), Q("[Art]"), Q("[Art]")};
}
// A booking has three texts. The two nullopt places are written as empty items, not as quoted
// empty strings.
Texte kartentexte() { return {Q("Rot"), Q("[Spielername]"), Q("[Grund]"), std::nullopt, std::nullopt}; }

// Each test starts with an event file that holds a count of 0 and with both point files at zero.
// The tests append events through ereignis_anhaengen and then check either the events read back or
// the exact bytes, so line ends and quotes matter.
class Spielereignisse : public ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("liga/spiele")));
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("temp")));
        schreibeUnten(QStringLiteral("temp/spieleingeben"), QByteArray("0\r\n"));
        schreibeUnten(QStringLiteral("temp/totreffer"), totreffer_leer());
        schreibeUnten(QStringLiteral("temp/torablauf"), torablauf_leer());
    }
    // The texts are the same for every kind because these tests look at kind, minute and order.
    // Without sortieren the event goes to the end of the file.
    static void ereignis(const char* art, int minute, bool sortieren = false) {
        ereignis_anhaengen(Q(art), tortexte("A", "B"), minute, sortieren);
    }
    // Reads the working file again, so a test sees the stored order rather than a returned list.
    // An entry looks like "Karten10".
    static QStringList arten() {
        QStringList a;
        for (const Spielereignis& e : spieleingeben_lesen()) a << e.art + QString::number(e.minute);
        return a;
    }
};

TEST_F(Spielereignisse, TorNimmtDiePunkteMitUndLeertDiePunktdateien) {
    // Values other than zero in both point files show that the goal picks them up and that they
    // are cleared afterwards.
    schreibeUnten(QStringLiteral("temp/totreffer"), QByteArray("0.5,0.25\r\n"));
    schreibeUnten(QStringLiteral("temp/torablauf"), QByteArray("0.4,0.6\r\n0,0\r\n0,0\r\n0,0\r\n"));
    const auto liste = ereignis_anhaengen(Q("Tor"), tortexte("Max", "Kopfball"), *minute_aus_text(Q("23")), true);
    ASSERT_EQ(liste.size(), 1u);
    // The four lines of torablauf end up as one line of eight numbers, after the line with the
    // pair from totreffer.
    EXPECT_EQ(liesUnten(QStringLiteral("temp/spieleingeben")),
              QByteArray("1\r\n\"Tor\",23\r\n\"Max\",\"Kopfball\",\"[Spielername]\",\"[Art]\",\"[Art]\"\r\n"
                         "0.5,0.25\r\n0.4,0.6,0,0,0,0,0,0\r\n"));
    // Both point files are back at zero, so the next goal doesn't inherit the points of this one.
    EXPECT_EQ(liesUnten(QStringLiteral("temp/totreffer")), QByteArray("0,0\r\n"));
    EXPECT_EQ(liesUnten(QStringLiteral("temp/torablauf")), QByteArray("0,0\r\n0,0\r\n0,0\r\n0,0\r\n"));
    EXPECT_EQ(totreffer_lesen(), Punkt{});
}

TEST_F(Spielereignisse, KarteSchreibtZweiLeereItemsUndDieDateiKommtGleichZurueck) {
    ereignis_anhaengen(Q("Karten"), kartentexte(), 10, false);
    const QByteArray vorher = liesUnten(QStringLiteral("temp/spieleingeben"));
    // The two commas at the end of the line are the two missing texts. They have to survive
    // reading as missing, or writing the list back would change the bytes compared below.
    EXPECT_TRUE(vorher.contains("\"Karten\",10\r\n\"Rot\",\"[Spielername]\",\"[Grund]\",,\r\n")) << vorher.toStdString();
    spieleingeben_schreiben(spieleingeben_lesen());
    EXPECT_EQ(liesUnten(QStringLiteral("temp/spieleingeben")), vorher);
}

TEST_F(Spielereignisse, MinutensortierungMitGleichstand) {
    ereignis("Gegentor", 20);
    ereignis("Auswechslungen", 20);
    ereignis("Karten", 10);
    // This is the one call that sorts. Exchanging Karten 10 with the first entry, Gegentor 20,
    // moves the latter behind Auswechslungen 20, so events of equal minute do not keep the order
    // entered.
    ereignis("Tor", 30, true);
    EXPECT_EQ(arten(), QStringList({"Karten10", "Auswechslungen20", "Gegentor20", "Tor30"}));
}

TEST(Minutensortierung, LiefertDieReihenfolgeDesTauschsEinzelnerEreignisse) {
    std::vector<Spielereignis> e;
    for (int i = 0; i < 300; ++i) {
        Spielereignis s = Spielereignis::neu(QString::number(i));
        // The minutes run from -3 to 19, so 300 events share 23 values and each value occurs at
        // least 13 times. The running number as kind tells events of equal minute apart, which
        // makes a different order among them show up in the comparison.
        s.minute = (i * 37) % 23 - 3;
        e.push_back(s);
    }
    std::vector<Spielereignis> erwartet = e;
    // The reference order comes from exchanging whole events one at a time. Both bounds are
    // inclusive, hence 299, and the callbacks get indexes into the copy, leaving e untouched until
    // nach_minute_ordnen runs.
    tauschsortieren(
        0, 299, Tauschschleife::Voll,
        [&](int i, int j) { return erwartet[static_cast<std::size_t>(i)].minute < erwartet[static_cast<std::size_t>(j)].minute; },
        [&](int i, int j) { std::swap(erwartet[static_cast<std::size_t>(i)], erwartet[static_cast<std::size_t>(j)]); });
    nach_minute_ordnen(e);
    EXPECT_EQ(e, erwartet);
}

TEST_F(Spielereignisse, GegentorVorDemLetztenTorBleibtDahinter) {
    ereignis("Tor", 50, true);
    // Appending without sorting leaves the list as it is, so the earlier minute stays behind the
    // goal at 50'.
    ereignis("Gegentor", 10);
    EXPECT_EQ(arten(), QStringList({"Tor50", "Gegentor10"}));
}

TEST_F(Spielereignisse, MinuteMussEineGanzeZahlSein) {
    // The whole text has to be a number: neither the 1 of "1.5" nor the 12 of "12a" is accepted as
    // a partial result.
    for (const char* t : {"", "abc", "1.5", "12a"}) EXPECT_FALSE(minute_aus_text(Q(t))) << t;
    // Neither 0 nor a minute beyond normal playing time is refused.
    EXPECT_EQ(minute_aus_text(Q("130")), 130);
    EXPECT_EQ(minute_aus_text(Q("0")), 0);
}

TEST_F(Spielereignisse, LoeschenDesLetztenUndAller) {
    for (int m : {1, 2, 3}) ereignis("Karten", m);
    const QByteArray drei = liesUnten(QStringLiteral("temp/spieleingeben"));
    EXPECT_EQ(letztes_ereignis_entfernen().size(), 2u);
    const QByteArray zwei = liesUnten(QStringLiteral("temp/spieleingeben"));
    EXPECT_TRUE(zwei.startsWith("2\r\n"));
    // The count line "2\r\n" is three bytes long. Everything after it must equal the start of the
    // three-event file, so removing the last event leaves the bytes of the others unchanged.
    EXPECT_EQ(zwei.mid(3), drei.mid(3, zwei.size() - 3));
    ereignisse_leeren();
    EXPECT_EQ(liesUnten(QStringLiteral("temp/spieleingeben")), QByteArray("0\r\n"));
    // Removing from an empty list is no error and keeps the count at 0.
    EXPECT_TRUE(letztes_ereignis_entfernen().empty());
    EXPECT_EQ(liesUnten(QStringLiteral("temp/spieleingeben")), QByteArray("0\r\n"));
}

TEST_F(Spielereignisse, FehlendeArbeitsdateiIstLeerBeschaedigteWirdNichtUeberschrieben) {
    QFile::remove(unten(QStringLiteral("temp/spieleingeben")));
    EXPECT_TRUE(spieleingeben_lesen().empty());
    // The count promises three events but the file breaks off within the first. That is an error,
    // unlike a missing file, which reads as empty.
    schreibeUnten(QStringLiteral("temp/spieleingeben"), QByteArray("3\r\n\"Tor\",1\r\n"));
    schreibeUnten(QStringLiteral("temp/totreffer"), QByteArray("0.5,0.5\r\n"));
    EXPECT_THROW(ereignis("Tor", 5, true), FileError);
    EXPECT_EQ(liesUnten(QStringLiteral("temp/spieleingeben")), QByteArray("3\r\n\"Tor\",1\r\n"));
    // The points are still there after the failure, because the event file is read before anything
    // is cleared. The goal can be entered again without losing them.
    EXPECT_EQ(liesUnten(QStringLiteral("temp/totreffer")), QByteArray("0.5,0.5\r\n"));
}

TEST_F(Spielereignisse, LaufenderSpielstandZaehltNurTorUndGegentor) {
    std::vector<Spielereignis> e;
    // The lower-case "tor" checks that kinds compare exactly: the fourth event leaves the score at
    // one goal, and the fifth makes it two.
    for (const char* a : {"Tor", "Karten", "Gegentor", "tor", "Tor"}) e.push_back(Spielereignis::neu(Q(a)));
    const auto s = laufender_spielstand(e);
    ASSERT_EQ(s.size(), 5u);
    EXPECT_EQ(s[1].tore, 1);
    EXPECT_EQ(s[2].gegentore, 1);
    EXPECT_EQ(s[3].tore, 1);
    EXPECT_EQ(s[4].tore, 2);
}

// The score of each event as the game went: a goal against at 30' entered after a goal at
// 52' shows 2:1, the 52' goal 3:1; events of one minute count in the order entered.
TEST_F(Spielereignisse, LaufenderSpielstandInMinutenfolge) {
    struct E {
        const char* art;
        int minute;
    };
    // In order of minutes this gives 0:0 at 5', 1:0, 2:0, then 2:1 and 3:1 at 30', and 4:1 at 52'.
    // The scores are returned in the order entered, so the third place holds 4:1 and the last one
    // 0:0.
    const E eingabe[] = {{"Tor", 10}, {"Tor", 20}, {"Tor", 52}, {"Gegentor", 30}, {"Tor", 30}, {"Karten", 5}};
    std::vector<Spielereignis> e;
    for (const E& x : eingabe) {
        e.push_back(Spielereignis::neu(Q(x.art)));
        e.back().minute = x.minute;
    }
    const auto s = laufender_spielstand(e);
    const std::pair<int, int> erwartet[] = {{1, 0}, {2, 0}, {4, 1}, {2, 1}, {3, 1}, {0, 0}};
    ASSERT_EQ(s.size(), std::size(erwartet));
    for (std::size_t i = 0; i < s.size(); ++i) {
        EXPECT_EQ(s[i].tore, erwartet[i].first) << i;
        EXPECT_EQ(s[i].gegentore, erwartet[i].second) << i;
    }
    std::vector<int> minuten;
    for (const Spielereignis& x : in_minutenfolge(e)) minuten.push_back(x.minute);
    EXPECT_EQ(minuten, (std::vector<int>{5, 10, 20, 30, 30, 52}));
    EXPECT_EQ(in_minutenfolge(e)[3].art, QStringLiteral("Gegentor"));  // of one minute, as entered
}

// --- Saving --------------------------------------------------------------------------------------

class EreignisspielSpeichern : public Spielereignisse {
protected:
    // Adds one goal and a complete away game against Nord to the base state. The league list
    // already holds another game, so a test can tell appending from overwriting; the lists of
    // friendlies and cup games are empty.
    void SetUp() override {
        Spielereignisse::SetUp();
        ereignis("Tor", 23, true);
        spiel.gegner = Q("Nord");
        spiel.saison = Q("2012/2013");
        spiel.heim_ausw = Q("_(Ausw)");
        spiel.datum = Date::fromYmd(2024, 3, 5);
        for (int i = 0; i < 11; ++i) spiel.aufstellung[static_cast<std::size_t>(i)] = QStringLiteral("P%1").arg(i);
        spiel.taktik = Q("4-4-2");
        schreibeUnten(QStringLiteral("liga/spiele/allespiele_Liga1"), QByteArray("1\r\n\"Alt2012_(Heim)\"\r\n"));
        schreibeUnten(QStringLiteral("liga/spiele/Freundschaftsspiele_Liga1"), QByteArray("0\r\n"));
        schreibeUnten(QStringLiteral("liga/spiele/Pokalspiele_Liga1"), QByteArray("0\r\n"));
    }
    // Saving has two steps: the plan settles the key and whether the game is already listed, then
    // the plan is written. Tests that need to see the plan before anything is written call the two
    // functions themselves.
    Speicherplan speichern() {
        Speicherplan p = ereignisspiel_planen(spiel, Q("Liga1"));
        ereignisspiel_schreiben(p, Q("Liga1"));
        return p;
    }
    // Tests change this before planning, for example to turn the league game into a friendly or a
    // cup game.
    Ereignisspiel spiel;
};

TEST_F(EreignisspielSpeichern, LigaspielSchreibtSpieldateiUndHaengtDenSchluesselAn) {
    const Speicherplan p = speichern();
    EXPECT_FALSE(p.schon_erfasst);
    // The key is made of the opponent, the first year of the season and the place: Nord, 2012 and
    // _(Ausw).
    EXPECT_EQ(liesUnten(QStringLiteral("liga/spiele/allespiele_Liga1")),
              QByteArray("2\r\n\"Alt2012_(Heim)\"\r\n\"Nord2012_(Ausw)\"\r\n"));
    const Spieldatei d = spieldatei_lesen(Q("SP106_Nord2012_(Ausw)"));
    // The saved events equal the working file, which also shows that saving doesn't empty it.
    EXPECT_EQ(d.ereignisse, spieleingeben_lesen());
    EXPECT_EQ(d.aufstellung, spiel.aufstellung);
    EXPECT_EQ(d.taktik, Q("4-4-2"));
    EXPECT_EQ(d.gegner, Q("Nord"));
    // Saved again: listed already, the list stays, the game file is replaced.
    ereignis("Gegentor", 80);
    const Speicherplan zweit = ereignisspiel_planen(spiel, Q("Liga1"));
    EXPECT_TRUE(zweit.schon_erfasst);
    ereignisspiel_schreiben(zweit, Q("Liga1"));
    // The game file now has both events while the list still has two keys, so saving again
    // replaces the game without listing it twice.
    EXPECT_EQ(spieldatei_lesen(Q("SP106_Nord2012_(Ausw)")).ereignisse.size(), 2u);
    EXPECT_EQ(spielliste_lesen(SpielArt::Ligaspiele, Q("Liga1")).size(), 2u);
}

TEST_F(EreignisspielSpeichern, FreundschaftsspielBekommtEinenFreienNamen) {
    struct Fall {
        const char* liste;
        const char* erwartet;
    };
    // "_I" is added until the name is free: with Nord and Nord_I taken it becomes Nord_I_I. The
    // second case shows that upper and lower case are not told apart, as "nord" already blocks
    // "Nord".
    for (const Fall& f : {Fall{"2\r\n\"Nord\",#2024-01-01#\r\n\"Nord_I\",#2024-01-02#\r\n", "Nord_I_I"},
                          Fall{"1\r\n\"nord\",#2024-01-01#\r\n", "Nord_I"}, Fall{"0\r\n", "Nord"}}) {
        schreibeUnten(QStringLiteral("liga/spiele/Freundschaftsspiele_Liga1"), QByteArray(f.liste));
        spiel.freundschaft = true;
        const Speicherplan p = speichern();
        EXPECT_EQ(p.schluessel, Q(f.erwartet));
        const QByteArray liste = liesUnten(QStringLiteral("liga/spiele/Freundschaftsspiele_Liga1"));
        EXPECT_TRUE(liste.endsWith("\"" + QByteArray(f.erwartet) + "\",#2024-03-05#\r\n")) << liste.toStdString();
        // The suffix belongs to the key alone; the opponent stored in the file remains Nord.
        EXPECT_EQ(spieldatei_lesen(QStringLiteral("Freundschaftsspiele_") + Q(f.erwartet)).gegner, Q("Nord"));
        // An existing game file blocks a name as well, so it is removed to let the list alone
        // decide in the next round.
        QFile::remove(spieldatei_pfad(QStringLiteral("Freundschaftsspiele_") + Q(f.erwartet)));
    }
    EXPECT_EQ(liesUnten(QStringLiteral("liga/spiele/Pokalspiele_Liga1")), QByteArray("0\r\n"));
}

TEST_F(EreignisspielSpeichern, VorhandeneSpieldateiOderDieListeSelbstBekommtEinAnhaengsel) {
    spiel.pokal = true;
    spiel.gegner = Q("Liga1");  // "Pokalspiele_Liga1" is the list itself
    // The game would take the path of the cup list and overwrite it. The suffix keeps them apart,
    // and the list can still be read afterwards with its one new entry.
    EXPECT_EQ(speichern().schluessel, Q("Liga1_I"));
    EXPECT_EQ(spielliste_lesen(SpielArt::Pokalspiele, Q("Liga1")).size(), 1u);
    EXPECT_EQ(liesUnten(QStringLiteral("liga/spiele/Freundschaftsspiele_Liga1")), QByteArray("0\r\n"));
}

TEST_F(EreignisspielSpeichern, FehlerVorDemSchreibenAendertNichts) {
    const auto vorher = ordnerAbbild();
    schreibeUnten(QStringLiteral("temp/spieleingeben"), QByteArray("2\r\n\"Tor\""));
    // Taken after the damage, so the comparison below shows that the failed planning calls, league
    // and friendly, changed no file.
    const auto beschaedigt = ordnerAbbild();
    EXPECT_THROW(ereignisspiel_planen(spiel, Q("Liga1")), FileError);
    spiel.freundschaft = true;
    EXPECT_THROW(ereignisspiel_planen(spiel, Q("Liga1")), FileError);
    EXPECT_EQ(ordnerAbbild(), beschaedigt);
    QFile::remove(unten(QStringLiteral("temp/spieleingeben")));
    // Although spieleingeben_lesen treats a missing file as empty, a game cannot be planned
    // without it.
    EXPECT_THROW(ereignisspiel_planen(spiel, Q("Liga1")), FileError);
    spiel.gegner = Q("Ost\\West");
    // The working file is still missing here, so getting a PathError means that the name is
    // refused before the events are read.
    EXPECT_THROW(ereignisspiel_planen(spiel, Q("Liga1")), PathError);
    spiel.freundschaft = false;
    spiel.gegner = Q("Nord");
    // A league key also contains the start of the season, so a backslash there is refused like one
    // in the opponent's name.
    spiel.saison = Q("12\\13");
    EXPECT_THROW(ereignisspiel_planen(spiel, Q("Liga1")), PathError);
    (void)vorher;
}

// --- Grade file --------------------------------------------------------------------------------

TEST_F(Spielereignisse, LeereNotendateiWirdEinmalAngelegtUndEinmalGelistet) {
    schreibeUnten(QStringLiteral("liga/spiele/noten"), QByteArray("1\r\n\"Noten_Alt\"\r\n"));
    EXPECT_TRUE(leere_notendatei_anlegen(Q("Nord2012_(Heim)")));
    QByteArray leer;
    for (int i = 0; i < 25; ++i) leer += ",,\r\n";
    // An empty grade file is 25 lines of three empty items each, with no count in front.
    EXPECT_EQ(liesUnten(QStringLiteral("liga/spiele/Noten_Nord2012_(Heim)")), leer);
    EXPECT_EQ(notenindex_lesen(), QStringList({"Noten_Alt", "Noten_Nord2012_(Heim)"}));
    // Existing: nothing written.
    schreibeUnten(QStringLiteral("liga/spiele/Noten_Nord2012_(Heim)"), QByteArray("1\r\n\"X\",3,\"\"\r\n"));
    // False means the file was already there. Its content stays, so grades entered earlier aren't
    // lost.
    EXPECT_FALSE(leere_notendatei_anlegen(Q("Nord2012_(Heim)")));
    EXPECT_EQ(liesUnten(QStringLiteral("liga/spiele/Noten_Nord2012_(Heim)")), QByteArray("1\r\n\"X\",3,\"\"\r\n"));
    // Deleted but listed (in another case): created again, listed once.
    QFile::remove(unten(QStringLiteral("liga/spiele/Noten_Nord2012_(Heim)")));
    schreibeUnten(QStringLiteral("liga/spiele/noten"), QByteArray("1\r\n\"noten_nord2012_(heim)\"\r\n"));
    EXPECT_TRUE(leere_notendatei_anlegen(Q("Nord2012_(Heim)")));
    // The index entry differs only in case and counts as the same game, so the file is created
    // again without a second entry.
    EXPECT_EQ(notenindex_lesen().size(), 1);
    // A missing index is empty; a key that cannot be a file name writes nothing.
    QFile::remove(unten(QStringLiteral("liga/spiele/noten")));
    EXPECT_TRUE(leere_notendatei_anlegen(Q("Ost2024_(Heim)")));
    EXPECT_EQ(notenindex_lesen(), QStringList({"Noten_Ost2024_(Heim)"}));
    EXPECT_THROW(leere_notendatei_anlegen(Q("Nord12\\1_(Heim)")), PathError);
}

}  // namespace
}  // namespace pwk
