// The squad file, the former players, the details and absences files and the address
// list of all squads, on small data folders in the real layouts.
#include "core/dateien/record_cache.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/kontakte/adressliste.h"
#include "core/laden/loaders.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/schreibfehler/schreibfehler.h"
#include "core/tests/testhilfe.h"

#include <QDir>
#include <cerrno>

#include <gtest/gtest.h>

namespace pwk {
namespace {

using test::dateiBytes;
using test::N;
using test::namensliste;
using test::schreiben;
using test::T;

// The tests write small squad, details and former-player files, run one operation and compare the
// resulting bytes or the store. Removing a player starts from a squad freshly read from its file,
// whereas adding and changing work on the global store, which storeLaden must fill beforehand. The
// store, the cache of file contents and the installed clock outlive a single test, so the fixture
// sets them up each time. The last tests gather the address list from several squads and check the
// two ways of reading birthdays. This fixed day is the date expected in new details records.
const Date kHeute = Date::fromYmd(2011, 5, 20);

class KaderTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so without this check the
        // folders below would be made in whatever folder is current.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Spielerkader")));
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("temp")));
        // The clock is installed as a pointer to a member of the fixture, so TearDown has to take
        // it out again before the fixture is destroyed.
        Clock::install(&uhr_);
        datenbestand_zuruecksetzen();
        dateiinhalte_vergessen();
        // Adding and changing a player get the store but no squad name; this selection is what
        // leads them to the file k1.
        datenbestand().aktuelle_auswahl.aktueller_kader = T(QStringLiteral("k1"));
    }
    void TearDown() override {
        Clock::install(nullptr);
        datenbestand_zuruecksetzen();
        ArbeitsordnerTest::TearDown();
    }

    // Squad k1 of A (item 8 = 7), B and C, B's details record on one line, no former players.
    static void abcSchreiben() {
        RecordWriter w;
        w.number(3);
        w.line({T("A"), T("Weg 1"), T("Ort A"), T("111"), T(""), T("0170"), T("01.01.1990"), N(7)});
        w.line({T("B"), T("Weg 2"), T("Ort B"), T("222"), T("333"), T("0171"), T("02.02.1991"), Item()});
        w.line({T("C"), T("Weg 3"), T("Ort C"), T(""), T(""), T(""), T("03.03.1992"), Item()});
        schreiben(QStringLiteral("\\liga\\spielerkader\\k1"), w);
        RecordWriter d;
        d.number(3);
        for (const char* name : {"A", "B", "C"}) {
            // One record has 1 + 20 + 10 + 5 = 36 items: the name, twenty numbers, ten texts and
            // five dates. The dates lie in 2010, so a record made under the fixed clock can be
            // told from these.
            std::vector<Item> z{T(QString::fromUtf8(name))};
            for (int i = 0; i < 20; ++i) z.push_back(N(0));
            for (int i = 0; i < 10; ++i) z.push_back(T(""));
            for (int i = 0; i < 5; ++i) z.push_back(Item::date(Date::fromYmd(2010, 1, 1)));
            d.line(z);
        }
        schreiben(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_k1"), d);
        schreiben(QStringLiteral("\\temp\\ehemalige"), RecordWriter().number(0));
    }

    // Call this after the files have their intended content. The store is a copy of what was read,
    // so loading it before a removal would leave the removed player in it, and a later addition
    // would start from the old squad.
    static void storeLaden() {
        LadeErgebnis e;
        Datenbestand& ds = datenbestand();
        ASSERT_TRUE(kaderdatei_lesen(QStringLiteral("k1"), ds.kader_daten, e));
        ASSERT_TRUE(detailsdatei_lesen(QStringLiteral("k1"), ds.details_daten, e));
    }

    FixedClock uhr_{kHeute};
};

// Removal moves B's first seven items to the former players and closes the gap in the squad. Item
// 8 is not carried along, so when B comes back his line ends in an empty item, and he stands last
// instead of in his old second place.
TEST_F(KaderTest, EntfernenSchreibtEhemaligeDannKaderUndLaesstDetails) {
    abcSchreiben();
    const QByteArray details = dateiBytes(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_k1"));

    EXPECT_TRUE(kader_spieler_entfernen(QStringLiteral("k1"), kader_lesen(QStringLiteral("k1")), QStringLiteral("B")));

    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\spielerkader\\k1")),
              QByteArray("2\r\n"
                         "\"A\",\"Weg 1\",\"Ort A\",\"111\",\"\",\"0170\",\"01.01.1990\",7\r\n"
                         "\"C\",\"Weg 3\",\"Ort C\",\"\",\"\",\"\",\"03.03.1992\",\r\n"));
    EXPECT_EQ(dateiBytes(QStringLiteral("\\temp\\ehemalige")),
              QByteArray("1\r\n\"B\",\"Weg 2\",\"Ort B\",\"222\",\"333\",\"0171\",\"02.02.1991\"\r\n"));
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_k1")), details);

    // Taken back under the same name: his old details record is found, none is appended.
    storeLaden();
    const auto felder = ehemaligen_suchen(QStringLiteral("B"));
    ASSERT_TRUE(felder.has_value());
    EXPECT_EQ(felder->telefon2, QStringLiteral("333"));
    // The result is the number of details records appended, not a success flag: 0 means that every
    // player in the squad already had one.
    EXPECT_EQ(kader_spieler_anfuegen(datenbestand(), *felder), 0);
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_k1")), details);
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\spielerkader\\k1")),
              QByteArray("3\r\n"
                         "\"A\",\"Weg 1\",\"Ort A\",\"111\",\"\",\"0170\",\"01.01.1990\",7\r\n"
                         "\"C\",\"Weg 3\",\"Ort C\",\"\",\"\",\"\",\"03.03.1992\",\r\n"
                         "\"B\",\"Weg 2\",\"Ort B\",\"222\",\"333\",\"0171\",\"02.02.1991\",\r\n"));
}

TEST_F(KaderTest, EntfernenOhneTrefferSchreibtKaderUnveraendert) {
    abcSchreiben();
    const QByteArray vorher = dateiBytes(QStringLiteral("\\liga\\spielerkader\\k1"));
    // Names are compared with regard to case, so "b" does not find "B". The result is false, and
    // no former player is recorded.
    EXPECT_FALSE(kader_spieler_entfernen(QStringLiteral("k1"), kader_lesen(QStringLiteral("k1")), QStringLiteral("b")));
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\spielerkader\\k1")), vorher);
    EXPECT_EQ(dateiBytes(QStringLiteral("\\temp\\ehemalige")), QByteArray("0\r\n"));
}

// The former players may hold one name more than once. Both removals of B stay in the file, and
// the search returns the later one, recognisable by the new street.
TEST_F(KaderTest, ZweimalEntfernterZeigtDieSpaetereEntfernung) {
    abcSchreiben();
    kader_spieler_entfernen(QStringLiteral("k1"), kader_lesen(QStringLiteral("k1")), QStringLiteral("B"));
    storeLaden();
    Spielerfelder b{QStringLiteral("B"), QStringLiteral("Neuer Weg"), QStringLiteral("Ort"), QString(), QString(),
                    QString(), QStringLiteral("02.02.1991")};
    kader_spieler_anfuegen(datenbestand(), b);
    // The squad is read again here because B was added to the file after the first removal; a
    // squad read earlier would not contain him.
    kader_spieler_entfernen(QStringLiteral("k1"), kader_lesen(QStringLiteral("k1")), QStringLiteral("B"));

    ASSERT_EQ(ehemalige_lesen().size(), 2U);
    EXPECT_EQ(ehemaligen_suchen(QStringLiteral("B"))->strasse, QStringLiteral("Neuer Weg"));
    EXPECT_FALSE(ehemaligen_suchen(QStringLiteral("X")).has_value());
}

// A full disk: the squad file and the store stay as they were, so the same player is
// added once the disk has room again.
TEST_F(KaderTest, HinzufuegenAufVollerPlatteAendertNichtsUndGelingtDanach) {
    abcSchreiben();
    storeLaden();
    const QByteArray kader = liesUnten(QStringLiteral("Liga/Spielerkader/k1"));
    const QByteArray details = liesUnten(QStringLiteral("Liga/Spielerkader/spielerkader_details_k1"));
    const Spielerfelder neu{QStringLiteral("E"), {}, {}, {}, {}, {}, QStringLiteral("05.06.2000")};
    // With 0 bytes the first write fails. With 400 the squad file still fits, since four short
    // lines stay under 200 bytes, but the details file does not, as four records take more than
    // 500.
    for (const long long nachBytes : {0LL, 400LL}) {  // the squad, then the details file fails
        SCOPED_TRACE(nachBytes);
        pwk_schreibfehler_setzen(QFile::encodeName(unten(QStringLiteral("Liga/Spielerkader"))).constData(), nachBytes, ENOSPC);
        EXPECT_THROW(kader_spieler_anfuegen(datenbestand(), neu), FileError);
        // The write error is switched off before anything else is written, otherwise the next
        // round and the final addition would still run under it.
        pwk_schreibfehler_setzen(nullptr, 0, 0);
        EXPECT_EQ(liesUnten(QStringLiteral("Liga/Spielerkader/spielerkader_details_k1")), details);
        // The details count is back at 3 in both rounds, so a failed write leaves no record in the
        // store that the file lacks.
        EXPECT_EQ(datenbestand().details_daten.details_anzahl, 3);
        if (nachBytes == 0) {
            EXPECT_EQ(liesUnten(QStringLiteral("Liga/Spielerkader/k1")), kader);
            EXPECT_EQ(datenbestand().kader_daten.kader_anzahl, 3);
            // Places count from 1, and 0 means that the name is not in the squad.
            EXPECT_EQ(kader_platz(datenbestand().kader_daten, QStringLiteral("E")), 0);
        } else {
            // The squad file was written: the store holds E as the file does.
            EXPECT_EQ(kader_platz(datenbestand().kader_daten, QStringLiteral("E")), 4);
        }
    }
    // The next player added gives E his details record too.
    EXPECT_EQ(kader_spieler_anfuegen(datenbestand(), {QStringLiteral("F"), {}, {}, {}, {}, {}, QStringLiteral("05.06.2000")}), 2);
    EXPECT_EQ(datenbestand().kader_daten.kader_anzahl, 5);
    EXPECT_EQ(datenbestand().details_daten.details_anzahl, 5);
}

// The whole squad is checked for details, not just the new player. The details file still holds A,
// B and C, so D and E become records 4 and 5, and the result is 2. B and C keep their records
// although they are no longer in the squad.
TEST_F(KaderTest, HinzufuegenGibtJedemSpielerOhneDetailsEinenDatensatz) {
    abcSchreiben();
    // A squad file replaced by a download: D has no details record.
    RecordWriter w;
    w.number(2);
    w.line({T("A"), T(""), T(""), T(""), T(""), T(""), T("01.01.1990"), N(7)});
    w.line({T("D"), T(""), T(""), T(""), T(""), T(""), T("01.01.1990"), Item()});
    schreiben(QStringLiteral("\\liga\\spielerkader\\k1"), w);
    storeLaden();

    Spielerfelder neu{QStringLiteral("E"), {}, {}, {}, {}, {}, QStringLiteral("05.06.2000")};
    EXPECT_EQ(kader_spieler_anfuegen(datenbestand(), neu), 2);

    const DetailsDaten& d = datenbestand().details_daten;
    ASSERT_EQ(d.details_anzahl, 5);
    EXPECT_EQ(d.details_name[4], T("D"));
    EXPECT_EQ(d.details_name[5], T("E"));
    // The new records: 0 as values 1-20, empty texts as 21-30, today five times.
    EXPECT_EQ(d.details_wert[20][5], N(0));
    EXPECT_EQ(d.details_wert[21][5], T(""));
    EXPECT_EQ(d.details_datum[5][5], kHeute);
    // Forgetting the cached contents makes the next read go to the file, so the count of 5 shows
    // what was really written.
    dateiinhalte_vergessen();
    DetailsDaten gelesen;
    LadeErgebnis e;
    ASSERT_TRUE(detailsdatei_lesen(QStringLiteral("k1"), gelesen, e));
    EXPECT_EQ(gelesen.details_anzahl, 5);
}

// The name selects the record to change and so stays as it is. Item 8 is not among the entered
// fields and must survive the rewrite: A keeps his 7, and B stays in second place.
TEST_F(KaderTest, AendernBehaeltNamenUndPunktAcht) {
    abcSchreiben();
    storeLaden();
    kader_spieler_aendern(datenbestand(), {QStringLiteral("A"), QStringLiteral("Allee 9"), QStringLiteral("Stadt"),
                                           QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                           QStringLiteral("04.04.1994")});
    const KaderDaten k = kader_lesen(QStringLiteral("k1"));
    EXPECT_EQ(k.kader_strasse[1], T("Allee 9"));
    EXPECT_EQ(k.kader_geburtstag[1], T("04.04.1994"));
    EXPECT_EQ(k.kader_reserve[1], N(7));
    EXPECT_EQ(k.kader_name[2], T("B"));
}

TEST_F(KaderTest, FehlenderKaderWirftMitDateiname) {
    try {
        kader_lesen(QStringLiteral("gibtsnicht"));
        FAIL() << "no error";
    } catch (const FileError& f) {
        EXPECT_TRUE(f.meldung().contains(QStringLiteral("gibtsnicht")));
    }
    // A name that would lead out of the squad folder is refused as a path, with a different error
    // type from that of a squad that does not exist.
    EXPECT_THROW(kader_lesen(QStringLiteral("..")), PathError);
}

TEST_F(KaderTest, DatumspruefungDerEingaben) {
    struct Fall {
        const char* text;
        bool datum;
    };
    // The form alone is not enough, the day must exist: 29.02.2012 falls in a leap year, while
    // 31.02.2011 has the right shape and is still no date.
    for (const Fall& f : {Fall{"01.01.1975", true}, Fall{"29.02.2012", true}, Fall{"31.02.2011", false},
                          Fall{"", false}, Fall{"[Geburtstag]", false}}) {
        EXPECT_EQ(ist_datum(QString::fromUtf8(f.text)), f.datum) << f.text;
    }
}

// Reading accepts a record on a single line, while writing splits it into name, values 1-10,
// 11-20, 21-30 and the five dates. Three records therefore give 1 + 3 * 5 = 16 lines.
TEST_F(KaderTest, DetailsEinzeiligGelesenFuenfzeiligGeschrieben) {
    abcSchreiben();
    storeLaden();
    DetailsDaten& d = datenbestand().details_daten;
    // The value is set as a text and stays one: it is written as "7" in quotes among the unquoted
    // zeros, so the type of an item is kept.
    details_wert_setzen(d, QStringLiteral("B"), 20, T("7"));
    details_schreiben(QStringLiteral("k1"), d);
    const QByteArray bytes = dateiBytes(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_k1"));
    const QByteArray b =
        "\"B\"\r\n"
        "0,0,0,0,0,0,0,0,0,0\r\n"
        "0,0,0,0,0,0,0,0,0,\"7\"\r\n"
        "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
        "#2010-01-01#,#2010-01-01#,#2010-01-01#,#2010-01-01#,#2010-01-01#\r\n";
    EXPECT_TRUE(bytes.startsWith("3\r\n\"A\"\r\n0,0,0,0,0,0,0,0,0,0\r\n"));
    EXPECT_TRUE(bytes.contains(b)) << bytes.toStdString();
    EXPECT_EQ(bytes.count("\r\n"), 1 + 3 * 5);

    // Without records only the count line is written, and the old contents are replaced.
    DetailsDaten leer;
    details_schreiben(QStringLiteral("k1"), leer);
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_k1")), QByteArray("0\r\n"));
}

// Numbers follow the places without gaps. After number 2 is deleted, "drei" moves from 3 to 2, so
// a number noted before a deletion may mean another absence afterwards. The result is the count of
// deleted entries, 0 for an unknown number.
TEST_F(KaderTest, AusfallLoeschenNummeriertNeu) {
    AusfallDaten a;
    for (const char* t : {"eins", "zwei", "drei"})
        ausfall_anhaengen(a, {QStringLiteral("Urlaub"), QStringLiteral("A"), QString::fromUtf8(t), true,
                              QStringLiteral("01.05.2011"), QStringLiteral("08.05.2011")});
    EXPECT_EQ(ausfall_loeschen(a, 2), 1);
    ASSERT_EQ(a.ausfall_anzahl, 2);
    EXPECT_EQ(a.ausfall_nummer[2], N(2));
    EXPECT_EQ(a.ausfall_text[2], T("drei"));
    EXPECT_EQ(ausfall_loeschen(a, 9), 0);

    ausfaelle_schreiben(QStringLiteral("k1"), a);
    // Each absence takes two lines: number, kind, player and text, then the flag as 1 and the two
    // dates.
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\spielerkader\\spielerkader_info_k1")),
              QByteArray("2\r\n1,\"Urlaub\",\"A\",\"eins\"\r\n1,\"01.05.2011\",\"08.05.2011\"\r\n"
                         "2,\"Urlaub\",\"A\",\"drei\"\r\n1,\"01.05.2011\",\"08.05.2011\"\r\n"));
    // Number 1 is deleted twice because the remaining entry moves up to 1 after the first
    // deletion.
    EXPECT_EQ(ausfall_loeschen(a, 1) + ausfall_loeschen(a, 1), 2);
    ausfaelle_schreiben(QStringLiteral("k1"), a);
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\spielerkader\\spielerkader_info_k1")), QByteArray("0\r\n"));
}

// --- the address list of all squads ------------------------------------------------------------

TEST_F(KaderTest, NamenTeilenAmLetztenLeerzeichen) {
    struct Fall {
        const char* name;
        const char* nach;
        const char* vor;
    };
    // A name without a space gives two empty parts, so "Rudi" is not kept in either. In "Karl "
    // the last space is at the end, which leaves the surname empty.
    for (const Fall& f : {Fall{"Hans Peter Meier", "Meier", "Hans Peter"}, Fall{"Rudi", "", ""},
                          Fall{"Karl ", "", "Karl"}, Fall{"", "", ""}}) {
        QString nach, vor;
        name_teilen(QString::fromUtf8(f.name), nach, vor);
        EXPECT_EQ(nach, QString::fromUtf8(f.nach)) << f.name;
        EXPECT_EQ(vor, QString::fromUtf8(f.vor)) << f.name;
    }
}

// Rudi has no surname and so comes first, as an entry with both parts empty. Lisa Bauer stands
// before Karl Bauer although his squad is listed first, so neither first names nor the order of
// the squads decides within one surname.
TEST_F(KaderTest, AdresslisteAllerKaderNachNachnamen) {
    test::kaderSchreiben(QStringLiteral("k1"), {QStringLiteral("Karl Bauer"), QStringLiteral("Rudi")});
    test::kaderSchreiben(QStringLiteral("k2"), {QStringLiteral("Hans Peter Meier"), QStringLiteral("Lisa Bauer"),
                                                QStringLiteral("Anton Adler"), QStringLiteral("Otto Öhler"),
                                                QStringLiteral("Zorro zahl"), QStringLiteral("Zeta Zahl")});
    schreiben(QStringLiteral("\\liga\\Spielerkader_alle"),
              namensliste({QStringLiteral("k1"), QStringLiteral("fehlt"), QStringLiteral("k2")}));

    const Adressliste liste = adressliste_sammeln();
    QStringList reihe;
    for (const Adresseintrag& a : liste.eintraege) reihe.append(a.nachname + u'|' + a.vornamen);
    // In German order: "Öhler" among the O, small before capital letters of one name.
    EXPECT_EQ(reihe, QStringList({"|", "Adler|Anton", "Bauer|Lisa", "Bauer|Karl",
                                  "Meier|Hans Peter", "Öhler|Otto", "zahl|Zorro", "Zahl|Zeta"}));
    std::vector<bool> marken;
    for (std::size_t i = 0; i < liste.eintraege.size(); ++i) marken.push_back(neue_person(liste.eintraege, i));
    // The mark follows the surname, not the person: Karl Bauer gets false because Lisa Bauer
    // precedes him. The comparison regards case, so "zahl" and "Zahl" are each marked, and the
    // first entry here is not.
    EXPECT_EQ(marken, (std::vector<bool>{false, true, true, false, true, true, true, true}));
    EXPECT_EQ(liste.eintraege[1].strasse, QStringLiteral("Weg 1"));
    // The squad whose file is missing is left out and named.
    ASSERT_EQ(liste.dateifehler.size(), 1);
    EXPECT_TRUE(liste.dateifehler.first().contains(QStringLiteral("fehlt")));
}

// SetUp writes no list of squads. Its absence is reported as one file error beside an empty
// result, not thrown.
TEST_F(KaderTest, AdresslisteOhneKaderlisteIstLeer) {
    const Adressliste liste = adressliste_sammeln();
    EXPECT_TRUE(liste.eintraege.empty());
    EXPECT_EQ(liste.dateifehler.size(), 1);
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

// The printed pages' two forms of the birthday: as a date, or as read.
TEST_F(KaderTest, GeburtstagAlsDatumOderWieGelesen) {
    RecordWriter w;
    w.number(2);
    w.line({Item::text("A"), Item::text(""), Item::text(""), Item::text(""), Item::text(""), Item::text(""),
            Item::text("05.05.1995"), Item()});
    w.line({Item::text("B"), Item::text(""), Item::text(""), Item::text(""), Item::text(""), Item::text(""),
            Item::text("abc"), Item()});
    writeRecords(pfad("\\liga\\spielerkader\\erste"), w);
    // Read as it stands, "abc" is accepted and both players are returned. With AlsDatum the same
    // file is rejected as a whole, and the message names B, since A's birthday is a valid date.
    EXPECT_EQ(kader_lesen("erste", Geburtstagsform::WieGelesen).kader_anzahl, 2);
    try {
        (void)kader_lesen("erste", Geburtstagsform::AlsDatum);
        ADD_FAILURE() << "no error";
    } catch (const FileError& f) {
        EXPECT_TRUE(f.meldung().contains("Der Geburtstag von B ist kein Datum.")) << f.meldung().toStdString();
    }
}

}  // namespace
}  // namespace pwk
