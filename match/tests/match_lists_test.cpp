// The lists of recorded matches: taking a match off its list keeps every other entry,
// through the deletion dialog SpieleLoeschenFenster and the cup and friendly window PokalFreundschaftsspieleFenster.
#include "league/tests/ergebnis_testhilfe.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "match/match_forms.h"
#include "match/match_lists.h"
#include "platform/msgbox.h"
#include "platform/tests/qt_app.h"

#include <vector>

namespace pwk {
namespace {

using test::lesen;
using test::schreiben;

// Checks that removing a match rewrites its list with the other entries unchanged, and that a
// damaged list is left alone. The first tests call spiel_entfernen and spielliste_lesen directly;
// the others go through the two windows, whose questions are answered by the scripted messages.
// Each test writes its list files before a window reads them, then compares the bytes on disk and
// the rows shown. The fixture supplies the league folder and sets the current league, which has to
// match the league in these file names.
const QString kLiga = QStringLiteral("Kreisliga");
const QString kFreundschaft = QStringLiteral("/liga/spiele/Freundschaftsspiele_Kreisliga");
const QString kPokal = QStringLiteral("/liga/spiele/Pokalspiele_Kreisliga");
const QString kLigaspiele = QStringLiteral("\\liga\\spiele\\allespiele_Kreisliga");

// A friendly or cup list of n games "Gegner<i>" with their dates as the match recorder
// stores them (text of the date box); repeated keys where the test asks for them.
RecordWriter liste(const std::vector<QString>& schluessel) {
    RecordWriter w;
    w.number(static_cast<double>(schluessel.size()));
    // Entry n is dated n January 2024, counted on past the month's end. Repeated keys thus still
    // differ by date, and a test can tell which of them was kept.
    int i = 0;
    for (const QString& s : schluessel)
        w.line({Item::text(s), Item::text(Date::fromYmd(2024, 1, 1).addDays(i++).toString())});
    return w;
}

// Names count from 1, so gegner(1) is gegner(2) without its last entry; the test with the already
// removed game relies on that.
std::vector<QString> gegner(int n) {
    std::vector<QString> s;
    for (int i = 1; i <= n; ++i) s.push_back(QStringLiteral("Gegner%1").arg(i));
    return s;
}

// Reads the rows as the list box shows them, so that a window's view can be compared separately
// from the file behind it.
std::vector<QString> zeilen(const ListBox* l) {
    std::vector<QString> z;
    for (int i = 0; i < l->listCount(); ++i) z.push_back(l->list(i));
    return z;
}

// Gives each test the league folder, the registered match windows and a message script of its own.
// GoogleTest builds a new fixture object for every test, so answers and recorded messages do not
// carry over.
class SpiellistenTest : public test::LigaOrdnerTest {
protected:
    // The base class goes first because the rest builds on its set-up. The windows must be
    // registered before a test asks Forms for them, and the current league decides which list
    // files they open.
    void SetUp() override {
        LigaOrdnerTest::SetUp();
        spiel_formulare_registrieren();
        aktuelleLiga(kLiga);
    }
    // Takes things down in reverse: the windows go while the base class's surroundings still
    // exist, and the base class comes last.
    void TearDown() override {
        Forms::unloadAll();
        // The next test registers the windows' handlers again.
        hauptfenster_ereignisse_zuruecksetzen();
        LigaOrdnerTest::TearDown();
    }
    // Stands in for the message boxes: antworte queues answers in order, standard answers when
    // none is queued, and gezeigt records each message with its title and buttons.
    SkriptMeldungen meldungen;
};

// --- The list files ------------------------------------------------------------------------

TEST_F(SpiellistenTest, EinEntferntesSpielLaesstAlleAnderenEintraegeStehen) {
    // A long list, with the removed entry well inside it, shows that entries on both sides
    // survive.
    std::vector<QString> alle = gegner(350);
    schreiben(kFreundschaft, liste(alle));

    const Entfernung e = spiel_entfernen(SpielArt::Freundschaftsspiele, kLiga, QStringLiteral("Gegner120"));
    EXPECT_EQ(e.entfernt, 1);
    EXPECT_EQ(e.behalten.size(), 349u);

    alle.erase(alle.begin() + 119);
    RecordWriter erwartet;
    // The expected file is built from the original positions, so each remaining game must keep its
    // own date. Gegner120 of 29 April goes, and Gegner121 still has 30 April, not the date of the
    // removed one.
    erwartet.number(349);
    for (int i = 0; i < 350; ++i) {
        if (i == 119) continue;
        erwartet.line({Item::text(QStringLiteral("Gegner%1").arg(i + 1)),
                       Item::text(Date::fromYmd(2024, 1, 1).addDays(i).toString())});
    }
    EXPECT_EQ(lesen(kFreundschaft), erwartet.bytes());
}

// Keys are compared with case: "gegner2" does not match the listed "Gegner2". With nothing to
// remove, all three entries are reported as kept and the file is not changed.
TEST_F(SpiellistenTest, EinNichtGelisteterSchluesselSchreibtNichts) {
    schreiben(kPokal, liste(gegner(3)));
    const QByteArray vorher = lesen(kPokal);
    const Entfernung e = spiel_entfernen(SpielArt::Pokalspiele, kLiga, QStringLiteral("gegner2"));
    EXPECT_EQ(e.entfernt, 0);
    EXPECT_EQ(e.behalten.size(), 3u);
    EXPECT_EQ(lesen(kPokal), vorher);
}

// One list file's raw content and what reading it must give. The number of entries is checked just
// for readable content; the other cases expect an exception.
struct LeseFall {
    const char* inhalt;
    bool lesbar;
    std::size_t eintraege;
};

// The count line decides how much is read. An empty one counts as 0, while text, a negative number
// or a count larger than the entries present makes the whole list unreadable.
TEST_F(SpiellistenTest, ListenWerdenNachIhrerAnzahlGelesen) {
    const std::vector<LeseFall> faelle = {
        {"0\r\n", true, 0},
        {"\r\n", true, 0},  // an empty count is 0
        {"2\r\n\"A\",\"01.01.2024\"\r\n\"B\",\"02.01.2024\"\r\n", true, 2},
        {"3\r\n\"A\",\"01.01.2024\"\r\n", false, 0},  // fewer entries than the count
        {"x\r\n", false, 0},
        {"-1\r\n", false, 0},
    };
    for (const LeseFall& fall : faelle) {
        // The bytes are written directly, since a RecordWriter filled in the usual way would not
        // give these malformed lists.
        QFile f(pfad(kPokal));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(fall.inhalt);
        f.close();
        if (fall.lesbar) {
            EXPECT_EQ(spielliste_lesen(SpielArt::Pokalspiele, kLiga).size(), fall.eintraege) << fall.inhalt;
        } else {
            // Both calls must throw. In the case with count 3 the key "A" is even present, yet the
            // removal may not write a shortened list, because the entries that the count promises
            // would be lost for good.
            EXPECT_THROW(spielliste_lesen(SpielArt::Pokalspiele, kLiga), FileError) << fall.inhalt;
            // A damaged list is never rewritten.
            EXPECT_THROW(spiel_entfernen(SpielArt::Pokalspiele, kLiga, QStringLiteral("A")), FileError);
            EXPECT_EQ(lesen(kPokal), QByteArray(fall.inhalt));
        }
    }
}

// --- SpieleLoeschenFenster ----------------------------------------------------------------------------------

TEST_F(SpiellistenTest, DerLoeschdialogNimmtDasGewaehlteSpielVonSeinerListe) {
    // League games are listed by key alone, without a date, unlike the lists that liste() builds.
    // One key is entered twice to show what the dialog does with duplicates.
    RecordWriter ligaspiele;
    ligaspiele.number(4);
    for (const char* s : {"Nord2024_(Heim)", "Süd2024_(Ausw)", "Nord2024_(Heim)", "West2024_(Heim)"})
        ligaspiele.text(QString::fromUtf8(s));
    schreiben(kLigaspiele, ligaspiele);
    // A game file for the key that will be removed; comparing it at the end shows that deleting
    // affects the list alone.
    schreiben(QStringLiteral("\\liga\\spiele\\SP106_Nord2024_(Heim)"), RecordWriter().number(0));
    const QByteArray spieldatei = lesen(QStringLiteral("\\liga\\spiele\\SP106_Nord2024_(Heim)"));

    SpieleLoeschenFenster& f = Forms::of<SpieleLoeschenFenster>();
    // The kind already reads "Ligaspiele" on opening, but the game list stays empty until a kind
    // is chosen by index.
    EXPECT_EQ(f.spielartAuswahl->text(), QStringLiteral("Ligaspiele"));
    EXPECT_EQ(f.spieleListe->listCount(), 0);
    f.spielartAuswahl->setListIndex(0);
    EXPECT_EQ(zeilen(f.spieleListe),
              (std::vector<QString>{QStringLiteral("Nord2024_(Heim)"), QStringLiteral("Süd2024_(Ausw)"),
                                    QStringLiteral("Nord2024_(Heim)"), QStringLiteral("West2024_(Heim)")}));

    // Nothing selected; then No; then Yes: both entries of the key go at once.
    f.loeschenKnopf->click();
    // The row chosen here stays chosen after No, so the second click asks about the same game
    // without a new choice.
    f.spieleListe->setListIndex(0);
    meldungen.antworte(Antwort::Nein);
    f.loeschenKnopf->click();
    EXPECT_EQ(lesen(kLigaspiele), ligaspiele.bytes());
    meldungen.antworte(Antwort::Ja);
    f.loeschenKnopf->click();

    // Four messages for three clicks: the hint that nothing is chosen, the question answered No,
    // the question answered Yes, and the confirmation.
    const std::vector<QString> erwartet = {QStringLiteral("Sie müssen eine Partie auswählen."),
                                           QStringLiteral("Wollen Sie wirklich dieses Spiel unwiderruflich löschen?"),
                                           QStringLiteral("Wollen Sie wirklich dieses Spiel unwiderruflich löschen?"),
                                           kMeldungSpielGeloescht};
    EXPECT_EQ(meldungen.texte(), erwartet);
    EXPECT_EQ(meldungen.gezeigt[0].knoepfe, Knoepfe::OkAbbrechen);
    for (const Meldung& m : meldungen.gezeigt) EXPECT_EQ(m.titel, QString());
    // Choosing the first "Nord2024_(Heim)" removed the third row as well, so the count falls from
    // 4 to 2 and the others keep their order.
    EXPECT_EQ(lesen(kLigaspiele), QByteArray("2\r\n\"Süd2024_(Ausw)\"\r\n\"West2024_(Heim)\"\r\n"));
    EXPECT_EQ(zeilen(f.spieleListe),
              (std::vector<QString>{QStringLiteral("Süd2024_(Ausw)"), QStringLiteral("West2024_(Heim)")}));
    // The game file stays.
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\spiele\\SP106_Nord2024_(Heim)")), spieldatei);
}

// The match quick list of the main window follows the removal, keeping its selection.
TEST_F(SpiellistenTest, DieSpielelisteDesHauptfenstersFolgtDemLoeschen) {
    schreiben(kLigaspiele, test::namensliste({QStringLiteral("Nord2024_(Heim)"), QStringLiteral("West2024_(Heim)")}));
    // SetUp registers the match windows alone; the main window needs its own registration before
    // it can be shown.
    hauptfenster_formulare_registrieren();
    hauptfenster().Show();
    ListBox& schnellliste = *hauptfenster().spieleListe;
    for (const char* s : {"Nord2024_(Heim)", "West2024_(Heim)"}) schnellliste.addItem(QString::fromUtf8(s));
    // The selected game is the one that stays. Removing row 0 moves it from row 1 to row 0, so a
    // selection kept by row number would be lost, and the text is what gets compared.
    schnellliste.setListIndex(1);

    SpieleLoeschenFenster& f = Forms::of<SpieleLoeschenFenster>();
    f.spielartAuswahl->setListIndex(0);
    f.spieleListe->setListIndex(0);
    // A default answer instead of a queued one: it serves the question and the confirmation alike.
    meldungen.standard = Antwort::Ja;
    f.loeschenKnopf->click();
    EXPECT_EQ(zeilen(&schnellliste), std::vector<QString>{QStringLiteral("West2024_(Heim)")});
    EXPECT_EQ(schnellliste.text(), QStringLiteral("West2024_(Heim)"));
}

TEST_F(SpiellistenTest, EinSchonEntferntesSpielMeldetNichtsUndSchreibtNichts) {
    schreiben(kFreundschaft, liste(gegner(2)));
    SpieleLoeschenFenster& f = Forms::of<SpieleLoeschenFenster>();
    f.spielartAuswahl->setListIndex(1);
    ASSERT_EQ(zeilen(f.spieleListe), gegner(2));
    // The choice is made while Gegner2 is still listed, so the dialog holds a key that the file
    // will no longer have when delete is clicked.
    f.spieleListe->setListIndex(1);

    // Another window took the game off meanwhile.
    schreiben(kFreundschaft, liste(gegner(1)));
    const QByteArray vorher = lesen(kFreundschaft);
    meldungen.antworte(Antwort::Ja);
    f.loeschenKnopf->click();
    // The question still comes, since the dialog does not yet know of the change. After Yes
    // nothing is found to remove, so no confirmation follows, but the rows are loaded again and
    // show the shorter list.
    EXPECT_EQ(meldungen.texte(),
              std::vector<QString>{QStringLiteral("Wollen Sie wirklich dieses Spiel unwiderruflich löschen?")});
    EXPECT_EQ(lesen(kFreundschaft), vorher);
    EXPECT_EQ(zeilen(f.spieleListe), gegner(1));
}

// --- PokalFreundschaftsspieleFenster ----------------------------------------------------------------------------------

TEST_F(SpiellistenTest, FehlendeListenWerdenAngelegtVorhandeneBleiben) {
    // The friendly list exists and the cup list does not, so one of the two has to be created
    // while the other keeps its games.
    schreiben(kFreundschaft, liste(gegner(2)));
    const QByteArray freundschaft = lesen(kFreundschaft);

    Forms::show(QStringLiteral("PokalFreundschaftsspieleFenster"));
    PokalFreundschaftsspieleFenster& f = Forms::of<PokalFreundschaftsspieleFenster>();
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{kMeldungListenErstellt});
    EXPECT_EQ(meldungen.gezeigt[0].titel, QStringLiteral("Info"));
    // After creating a list the window stays hidden, although its rows are already filled. It
    // takes another Show to go on.
    EXPECT_TRUE(f.isHidden());
    EXPECT_EQ(lesen(kPokal), QByteArray("0\r\n"));
    EXPECT_EQ(lesen(kFreundschaft), freundschaft);
    EXPECT_EQ(zeilen(f.freundschaftsspieleListe), gegner(2));

    // Clearing the record makes the next check cover the second Show alone: both lists exist now,
    // so it reports nothing.
    meldungen.gezeigt.clear();
    f.Show();
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_EQ(f.pokalspieleListe->listCount(), 0);
    EXPECT_EQ(zeilen(f.freundschaftsspieleListe), gegner(2));
}

// A list that exists but cannot be read must not be treated like a missing one. Creating it anew
// would replace its content with an empty list, so the window reports the damage and leaves the
// bytes as they are.
TEST_F(SpiellistenTest, EineBeschaedigteListeWirdNichtUeberschrieben) {
    schreiben(kPokal, liste(gegner(1)));
    QFile datei(pfad(kFreundschaft));
    ASSERT_TRUE(datei.open(QIODevice::WriteOnly));
    datei.write("5\r\n\"A\",\"01.01.2024\"\r\n");
    datei.close();

    Forms::show(QStringLiteral("PokalFreundschaftsspieleFenster"));
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_NE(meldungen.gezeigt[0].text, kMeldungListenErstellt);
    EXPECT_EQ(lesen(kFreundschaft), QByteArray("5\r\n\"A\",\"01.01.2024\"\r\n"));
}

TEST_F(SpiellistenTest, DasFensterFragtJeEintragUndNimmtMarkierteMit) {
    // The key "A" appears twice, on 1 and 4 January, and "[]" is the mark of an entry to be
    // dropped. Its date, 2 January, should vanish along with it.
    schreiben(kPokal, liste({QStringLiteral("A"), QStringLiteral("[]"), QStringLiteral("B"), QStringLiteral("A"),
                             QStringLiteral("C")}));
    schreiben(kFreundschaft, liste(gegner(2)));
    const QByteArray freundschaft = lesen(kFreundschaft);
    Forms::show(QStringLiteral("PokalFreundschaftsspieleFenster"));
    PokalFreundschaftsspieleFenster& f = Forms::of<PokalFreundschaftsspieleFenster>();
    // Both lists were written beforehand, so opening has nothing to create and the messages
    // counted below come from the deletion.
    ASSERT_TRUE(meldungen.gezeigt.empty());

    // The first "A" stays (No), the second goes (Yes), the old mark goes without a question.
    f.pokalspieleListe->setListIndex(0);
    // The answers go to the entries with the chosen key in list order: No keeps the "A" of 1
    // January, Yes removes that of 4 January.
    meldungen.antworte(Antwort::Nein);
    meldungen.antworte(Antwort::Ja);
    f.pokalspielLoeschenKnopf->click();
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{QStringLiteral("Wollen Sie wirklich dieses Pokalspiel löschen?"),
                                                        QStringLiteral("Wollen Sie wirklich dieses Pokalspiel löschen?")}));
    // Of five entries, one "A" and the mark are gone, which leaves a count of 3. The date
    // 01.01.2024 shows that it is the first "A" that was kept.
    const QByteArray erwartet = QByteArray("3\r\n\"A\",\"01.01.2024\"\r\n\"B\",\"03.01.2024\"\r\n") +
                                "\"C\",\"05.01.2024\"\r\n";
    EXPECT_EQ(lesen(kPokal), erwartet);
    EXPECT_EQ(zeilen(f.pokalspieleListe),
              (std::vector<QString>{QStringLiteral("A"), QStringLiteral("B"), QStringLiteral("C")}));
    // The rows were filled again, and no row is chosen afterwards, so another click needs a new
    // choice first.
    EXPECT_EQ(f.pokalspieleListe->listIndex(), -1);
    EXPECT_EQ(lesen(kFreundschaft), freundschaft);

    // No line chosen: nothing is asked and nothing changes.
    meldungen.gezeigt.clear();
    // The deletion dialog shows a hint when no row is chosen; this window stays silent.
    f.freundschaftsspielLoeschenKnopf->click();
    EXPECT_TRUE(meldungen.gezeigt.empty());
    EXPECT_EQ(lesen(kFreundschaft), freundschaft);
    EXPECT_EQ(zeilen(f.freundschaftsspieleListe), gegner(2));
}

}  // namespace
}  // namespace pwk
