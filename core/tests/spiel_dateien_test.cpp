// Game files, grade files and tactic files: layouts, reader rules and edge cases.
#include "core/dateien/paths.h"
#include "core/spiel/noten.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/taktik.h"
#include "testhilfe.h"

#include <QDir>

namespace pwk {
namespace {

using test::ArbeitsordnerTest;

// The literal is decoded as UTF-8. T("") is a text item without characters; where a test needs an
// item that is itself empty it uses Item() instead.
Item T(const char* s) { return Item::text(QString::fromUtf8(s)); }

// Fixture for the tests that touch files. All paths here are relative, so they resolve against the
// current directory; the base SetUp therefore runs before the folders are created. A failed ASSERT
// in SetUp makes GoogleTest skip the test body, so no test runs with a folder missing.
class SpielDateien : public ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("liga/spiele")));
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("liga/taktiken")));
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("temp")));
    }
};

TEST_F(SpielDateien, NeuesSpielIstDieDateiMitVierzehnZeilen) {
    // ligaspiel_gegner reduces the key to the opponent: "X2012_(Ausw)" loses the year and the side
    // and leaves "X", which is the last line of the file.
    spieldatei_schreiben(QStringLiteral("SP106_X2012_(Ausw)"), Spieldatei::neu(ligaspiel_gegner(QStringLiteral("X2012_(Ausw)"))));
    QByteArray erwartet = "0\r\n";
    // The fourteen lines are the event count 0, eleven player placeholders, the empty tactic and
    // the opponent: 1 + 11 + 1 + 1.
    for (int i = 0; i < 11; ++i) erwartet += "\"[Spielername]\"\r\n";
    erwartet += "\"\"\r\n\"X\"\r\n";
    EXPECT_EQ(liesUnten(QStringLiteral("liga/spiele/SP106_X2012_(Ausw)")), erwartet);
}

TEST_F(SpielDateien, EreignisseBleibenInIhrerReihenfolgeUndKommenGleichZurueck) {
    Spieldatei s = Spieldatei::neu(QStringLiteral("Nord"));
    Spielereignis a = Spielereignis::neu(QStringLiteral("Tor"));
    // A minute beyond the regular 90 must come back unchanged, so neither writer nor reader may
    // cap it.
    a.minute = 130;
    a.angabe = {QStringLiteral("Jan Bauer"), QStringLiteral("Kopfball"), QStringLiteral("Ede Wolf"),
                QStringLiteral("Flanke"), QStringLiteral("5 Meter")};
    a.torpunkt_x = 0.25;
    a.torpunkt_y = 0.5;
    a.punkte = {0.5, 0.3, 0.2, 0.4, 0, 0, 0, 0};
    // The second event keeps its defaults, which fixes what a fresh event looks like on disk:
    // minute 1 and a placeholder in each of the five text fields.
    s.ereignisse = {a, Spielereignis::neu(QStringLiteral("Karten"))};
    s.taktik = QStringLiteral("4-4-2");
    spieldatei_schreiben(QStringLiteral("Pokalspiele_Nord"), s);
    // The round trip alone would also pass if writer and reader shared the same mistake in the
    // layout, so the bytes are compared separately below. That comparison ends after the second
    // event's text fields; its goal point and points are covered only by the round trip.
    EXPECT_EQ(spieldatei_lesen(QStringLiteral("Pokalspiele_Nord")), s);
    const QByteArray b = liesUnten(QStringLiteral("liga/spiele/Pokalspiele_Nord"));
    EXPECT_TRUE(b.startsWith("2\r\n\"Tor\",130\r\n\"Jan Bauer\",\"Kopfball\",\"Ede Wolf\",\"Flanke\",\"5 Meter\"\r\n"
                             "0.25,0.5\r\n0.5,0.3,0.2,0.4,0,0,0,0\r\n\"Karten\",1\r\n"
                             "\"[Spielername]\",\"[keine Angabe]\",\"[Spielername]\",\"[keine Angabe]\",\"[keine Angabe]\"\r\n"))
        << b.toStdString();
}

// A game list read within the games folder: none when missing, the entries under the exact
// name or another letter case, a damaged list or an unusable league name an error.
TEST_F(SpielDateien, ListeImSpielordnerNurWennVorhanden) {
    // The folder object is built before any list exists and is used for all the calls, so it has
    // to find files that appear after its construction.
    const Spielordner ordner;
    EXPECT_FALSE(ordner.liste_wenn_vorhanden(SpielArt::Pokalspiele, QStringLiteral("Nord")));
    // A list starts with its count; each record holds a key and may add a date between # signs.
    // The records of the next list have no date and are accepted too.
    schreibeUnten(QStringLiteral("liga/spiele/Pokalspiele_Nord"), "1\r\n\"Nord_1\",#2024-03-05#\r\n");
    auto liste = ordner.liste_wenn_vorhanden(SpielArt::Pokalspiele, QStringLiteral("Nord"));
    ASSERT_TRUE(liste);
    ASSERT_EQ(liste->size(), 1u);
    EXPECT_EQ((*liste)[0].schluessel, QStringLiteral("Nord_1"));
    EXPECT_EQ((*liste)[0].datum.toDate(), Date::fromYmd(2024, 3, 5));

    // League games are looked up under the prefix allespiele, not under the name of the enum
    // value. The file is in lower case while the request says "Sued", so on a case-sensitive file
    // system the entry is found only by comparing names without regard to case.
    schreibeUnten(QStringLiteral("liga/spiele/allespiele_sued"), "2\r\n\"A\"\r\n\"B\"\r\n");
    liste = ordner.liste_wenn_vorhanden(SpielArt::Ligaspiele, QStringLiteral("Sued"));
    ASSERT_TRUE(liste);
    EXPECT_EQ(liste->size(), 2u);

    // The count promises three records and only one follows. This must be an error and not a
    // shorter list, nor the empty result that stands for a missing file.
    schreibeUnten(QStringLiteral("liga/spiele/Freundschaftsspiele_Nord"), "3\r\n\"x\"\r\n");
    EXPECT_THROW(ordner.liste_wenn_vorhanden(SpielArt::Freundschaftsspiele, QStringLiteral("Nord")), FileError);
    // The backslash would make the league name a path out of the games folder, so it is reported
    // as a PathError, unlike a damaged list.
    EXPECT_THROW(ordner.liste_wenn_vorhanden(SpielArt::Pokalspiele, QStringLiteral("..\\Nord")), PathError);
}

TEST_F(SpielDateien, LeererTorpunktIstNullKurzeOderFehlendeDateiIstEinFehler) {
    // The goal point line "0.5," has a number for x and nothing for y; the empty item is read as
    // 0.0 and does not make the file invalid. The text is kept without its last two lines so that
    // the same bytes serve as the truncated file further down.
    QByteArray b = "1\r\n\"Tor\",5\r\n\"a\",\"b\",\"c\",\"d\",\"e\"\r\n0.5,\r\n1,2,3,4,5,6,7,8\r\n";
    for (int i = 0; i < 11; ++i) b += "\"P\"\r\n";
    schreibeUnten(QStringLiteral("liga/spiele/SP106_k"), b + "\"\"\r\n\"G\"\r\n");
    const Spieldatei s = spieldatei_lesen(QStringLiteral("SP106_k"));
    EXPECT_EQ(s.ereignisse.at(0).torpunkt_x, 0.5);
    EXPECT_EQ(s.ereignisse.at(0).torpunkt_y, 0.0);
    EXPECT_EQ(s.gegner, QStringLiteral("G"));

    schreibeUnten(QStringLiteral("liga/spiele/SP106_kurz"), b);  // ends before tactic and opponent
    EXPECT_THROW(spieldatei_lesen(QStringLiteral("SP106_kurz")), FileError);
    EXPECT_THROW(spieldatei_lesen(QStringLiteral("SP106_fehlt")), FileError);
    EXPECT_THROW(spieldatei_lesen(QStringLiteral("SP106_a\\b")), PathError);
}

// Numbers and words follow different rules. A whole number from 2 to 7 is a code whose grade is
// one less, so 7 gives grade 6. Code 1 means no grade and shows "KB". Other numbers, such as 8 or
// 3.5, fall back to code 0. An unknown word or an empty item gets code 1 but, unlike the number 1,
// shows no text.
TEST_F(SpielDateien, NotenwerteNachIhrerForm) {
    struct Fall {
        Item note;
        int wert;
        int code;
        const char* text;  // as a game's details show it
    };
    const Fall faelle[] = {
        {Item::number(1), 0, 1, "KB"},    {Item::number(2), 1, 2, "1"},
        {Item::number(7), 6, 7, "6"},     {Item::number(0), 0, 0, ""},
        {Item::number(8), 0, 0, ""},      {Item::number(3.5), 0, 0, ""},
        {Item::text(QStringLiteral("Gut")), 2, 3, "2"},
        {Item::text(QStringLiteral("Sehr Gut")), 1, 2, "1"},
        {Item::text(QStringLiteral("Ungenügend")), 6, 7, "6"},
        {Item::text(QStringLiteral("gut")), 0, 1, ""},  // case counts
        {Item::text(QStringLiteral("KB")), 0, 1, ""},
        {Item(), 0, 1, ""},
    };
    for (const Fall& f : faelle) {
        // The encoded item is added to each message because the loop would otherwise not tell
        // which case failed.
        EXPECT_EQ(notenwert(f.note), f.wert) << f.note.encoded().toStdString();
        EXPECT_EQ(notencode(f.note), f.code) << f.note.encoded().toStdString();
        EXPECT_EQ(notentext(f.note), QString::fromUtf8(f.text)) << f.note.encoded().toStdString();
    }
}

TEST_F(SpielDateien, NotendateiInBeidenFormen) {
    // Current layout, a counted one with grade words (as the restore writes), an older one
    // of 25 records without a count, and one whose first item is empty (older, too).
    RecordWriter neu;
    // Anna Berg appears twice on purpose: code 4 is grade 3, and the later code 2 is grade 1,
    // which is the one expected below.
    neu.number(3).line({T("Anna Berg"), Item::number(4), T("stark")}).line({T("Ben"), Item::number(1), T("")});
    neu.line({T("Anna Berg"), Item::number(2), T("")});
    schreibeUnten(QStringLiteral("liga/spiele/Noten_neu"), neu);

    RecordWriter worte;
    worte.number(1).line({T("Ben"), T("Gut"), T("")});
    schreibeUnten(QStringLiteral("liga/spiele/Noten_worte"), worte);

    RecordWriter alt;
    // The first item is text instead of a count, which marks the older layout. Its length is
    // fixed, so one real record is padded with 24 blank ones to reach 25.
    alt.line({T("Ben"), T("Befriedigend"), T("ok")});
    for (int i = 1; i < 25; ++i) alt.line({T(""), T(""), T("")});
    schreibeUnten(QStringLiteral("liga/spiele/Noten_alt"), alt);

    RecordWriter leer;
    for (int i = 0; i < 25; ++i) leer.line({Item(), Item(), Item()});
    schreibeUnten(QStringLiteral("liga/spiele/Noten_leer"), leer);

    const Notendatei n = notendatei_lesen(QStringLiteral("neu"));
    EXPECT_FALSE(n.aeltere_form);
    ASSERT_EQ(n.zeilen.size(), 3u);
    EXPECT_EQ(n.zeilen[0].kommentar, QStringLiteral("stark"));

    const auto noten = noten_des_spiels(QStringLiteral("neu"));
    ASSERT_EQ(noten.size(), 1u);  // Ben's code 1 is no grade
    EXPECT_EQ(noten[0].spieler, QStringLiteral("Anna Berg"));
    EXPECT_EQ(noten[0].note, 1);  // the later record wins

    EXPECT_EQ(noten_des_spiels(QStringLiteral("worte")).at(0).note, 2);
    const Notendatei a = notendatei_lesen(QStringLiteral("alt"));
    EXPECT_TRUE(a.aeltere_form);
    EXPECT_EQ(a.zeilen.size(), 25u);
    EXPECT_EQ(noten_des_spiels(QStringLiteral("alt")).at(0).note, 3);
    EXPECT_TRUE(notendatei_lesen(QStringLiteral("leer")).aeltere_form);
    EXPECT_TRUE(noten_des_spiels(QStringLiteral("fehlt")).empty());

    // Three records are announced and one is present. A truncated grade file raises an error,
    // whereas a missing one simply yields no grades through noten_des_spiels.
    schreibeUnten(QStringLiteral("liga/spiele/Noten_kurz"), QByteArray("3\r\n\"A\",2,\"\"\r\n"));
    EXPECT_THROW(notendatei_lesen(QStringLiteral("kurz")), FileError);
}

TEST_F(SpielDateien, NotendateiSchreibenTraegtSieEinmalInDenIndexEin) {
    RecordWriter index;
    index.number(1).text(QStringLiteral("Noten_alt"));
    schreibeUnten(QStringLiteral("liga/spiele/noten"), index);
    const std::vector<Notenzeile> zeilen{{QStringLiteral("Ben"), Item::number(4), QStringLiteral("gut")}};
    notendatei_schreiben(QStringLiteral("Nord2013_(Heim)"), zeilen);
    // Saving the same game again replaces its grade file but must not add a second index entry;
    // the entry already in the index keeps its place. Callers pass the bare key, while the index
    // stores the name with the prefix Noten_.
    notendatei_schreiben(QStringLiteral("Nord2013_(Heim)"), zeilen);
    EXPECT_EQ(liesUnten(QStringLiteral("liga/spiele/Noten_Nord2013_(Heim)")), QByteArray("1\r\n\"Ben\",4,\"gut\"\r\n"));
    EXPECT_EQ(notenindex_lesen(), (QStringList{QStringLiteral("Noten_alt"), QStringLiteral("Noten_Nord2013_(Heim)")}));
}

TEST_F(SpielDateien, BeschaedigterIndexWirdNurNeuAngelegtWennVerlangt) {
    // Damaged: never rewritten by an entry, named in the fault; written anew on request from
    // the grade files in the folder (exact prefix, no temporary file), the new name once.
    schreibeUnten(QStringLiteral("liga/spiele/noten"), QByteArray());
    schreibeUnten(QStringLiteral("liga/spiele/Noten_B"), QByteArray("0\r\n"));
    schreibeUnten(QStringLiteral("liga/spiele/Noten_A"), QByteArray("0\r\n"));
    // This name differs from the prefix only in letter case and the next one carries a temporary
    // suffix; neither may appear in the rebuilt index.
    schreibeUnten(QStringLiteral("liga/spiele/noten_klein"), QByteArray("0\r\n"));
    schreibeUnten(QStringLiteral("liga/spiele/Noten_C.pwk~1~ABCDEF"), QByteArray("0\r\n"));
    EXPECT_THROW(notenindex_lesen(), FileError);
    // The fault comes back as text and is not thrown, and an empty optional means success.
    // notendatei_schreiben passes the same text on, and the index stays as it was after both
    // calls.
    const std::optional<QString> fehler = notenindex_eintragen(QStringLiteral("Noten_A"));
    ASSERT_TRUE(fehler);
    EXPECT_EQ(*fehler, notenindex_schaden());
    EXPECT_TRUE(fehler->contains(QStringLiteral("liga/spiele/noten ist beschädigt"))) << fehler->toStdString();
    EXPECT_EQ(liesUnten(QStringLiteral("liga/spiele/noten")), QByteArray());
    EXPECT_EQ(notendatei_schreiben(QStringLiteral("A"), {}), fehler);
    EXPECT_EQ(liesUnten(QStringLiteral("liga/spiele/noten")), QByteArray());

    // The rebuild collects Noten_A and Noten_B from the folder. Noten_D is both the file being
    // saved and the name to enter, so it must not be listed twice.
    EXPECT_FALSE(notendatei_schreiben(QStringLiteral("D"), {}, Notenindex::NeuAnlegen));
    EXPECT_EQ(notenindex_lesen(), (QStringList{QStringLiteral("Noten_A"), QStringLiteral("Noten_B"), QStringLiteral("Noten_D")}));
    EXPECT_FALSE(notenindex_schaden());
    QFile::remove(QStringLiteral("liga/spiele/noten"));
    EXPECT_FALSE(notenindex_schaden());  // missing is not damaged
    // Whether a missing index is acceptable is the caller's choice: with IndexFehlt::Fehler it is
    // an error, although notenindex_schaden reports nothing.
    EXPECT_THROW(notenindex_lesen(IndexFehlt::Fehler), FileError);
}

TEST_F(SpielDateien, TaktikdateienUndArbeitsdatei) {
    EXPECT_TRUE(taktiken_alle_lesen().isEmpty());  // missing list: empty

    // A missing work file is created with 11 empty slots.
    const Taktslots leer = takt_lesen();
    for (const Taktikposition& p : leer) EXPECT_TRUE(p.leer);
    QByteArray elf;
    // An empty slot is a line with two empty items. The work file has no count line, whereas a
    // saved tactic starts with its number of positions.
    for (int i = 0; i < 11; ++i) elf += ",\r\n";
    EXPECT_EQ(liesUnten(QStringLiteral("temp/takt")), elf);

    const std::vector<Taktikposition> pos{Taktikposition::bei(0.5, 0.9), Taktikposition{},
                                          Taktikposition::bei(0, 0.5)};
    taktik_schreiben(QStringLiteral("3er"), pos);
    EXPECT_EQ(liesUnten(QStringLiteral("liga/taktiken/TK_3er")), QByteArray("3\r\n0.5,0.9\r\n,\r\n0,0.5\r\n"));
    EXPECT_EQ(taktik_lesen(QStringLiteral("3er")), pos);
    // The position at x = 0 is stored and read back like the others, so gesetzt() is a rule for
    // display and says nothing about whether the file holds a value.
    EXPECT_FALSE(pos[2].gesetzt());  // x = 0 is not drawn
    EXPECT_THROW(taktik_lesen(QStringLiteral("fehlt")), FileError);

    // Unlike the grade index, the tactic list is written as given: duplicates and order are kept.
    taktiken_alle_schreiben({QStringLiteral("3er"), QStringLiteral("3er")});
    EXPECT_EQ(taktiken_alle_lesen(), (QStringList{QStringLiteral("3er"), QStringLiteral("3er")}));
}

TEST_F(SpielDateien, ZoneEinesPunktesDieLetzteGewinntAnDerGrenze) {
    // Each zone is a name followed by left, top, right and bottom. Both zones include their edges
    // and meet at y = 0.6, so the point (0.5, 0.6) lies in both and the later entry, DM, is
    // returned. A point outside all zones gives an empty name.
    const std::vector<Positionszone> zonen{{QStringLiteral("IV"), 0.3, 0.6, 0.7, 0.8},
                                           {QStringLiteral("DM"), 0.3, 0.45, 0.7, 0.6}};
    EXPECT_EQ(zone_von(zonen, 0.5, 0.6), QStringLiteral("DM"));
    EXPECT_EQ(zone_von(zonen, 0.5, 0.7), QStringLiteral("IV"));
    EXPECT_EQ(zone_von(zonen, 0.9, 0.9), QString());
}

}  // namespace
// A league game's key as a list shows it: opponent and side; any other key stays whole.
TEST(LigaspielListentext, GegnerUndSeiteStattDesSchluessels) {
    struct Fall {
        const char* schluessel;
        const char* text;
    };
    // The four digits of the year before the side are dropped and the side is shortened to a
    // letter. "2023_(Heim)" would leave no opponent, so it does not count as a league game's key
    // and is shown unchanged, as is an empty key.
    const Fall faelle[] = {
        {"TSV Obersontheim-Bühlertann2023_(Heim)", "TSV Obersontheim-Bühlertann (H)"},
        {"SV Nord2023_(Ausw)", "SV Nord (A)"},
        {"Pokal gegen Süd", "Pokal gegen Süd"},
        {"2023_(Heim)", "2023_(Heim)"},
        {"", ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.schluessel);
        EXPECT_EQ(ligaspiel_listentext(QString::fromUtf8(f.schluessel)), QString::fromUtf8(f.text));
    }
}

}  // namespace pwk
