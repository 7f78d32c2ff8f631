// The squad windows on a small data folder: the squad editor's removal, taking back and
// saving, its list and date buttons; the player details chart, positions, absences and
// the five-line details file; the number table; the address list of all squads; the tab
// labels; and the menu entries that open them.
#include "mainwindow/tests/hauptfenster_testhilfe.h"

#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "core/tests/liga_testdaten.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "platform/tests/zellen_pruefung.h"
#include "squad/address_list_view.h"
#include "squad/number_table.h"
#include "squad/player_details.h"
#include "squad/squad_editor.h"
#include "squad/squad_forms.h"
#include "squad/tab_labels.h"

#include <QPushButton>

#include <algorithm>
#include <cmath>

namespace pwk::test {
namespace {

// The paths start at the data folder. All three files belong to the squad "erste": its rows, the
// players' values and positions, and the absences.
const QString kKader = QStringLiteral("\\liga\\spielerkader\\erste");
const QString kDetails = QStringLiteral("\\liga\\spielerkader\\spielerkader_details_erste");
const QString kInfoDatei = QStringLiteral("\\liga\\spielerkader\\spielerkader_info_erste");

// The part of a squad row that the tests vary. The name is the first field and reserve the eighth;
// a default Item leaves the eighth field empty, so the written row ends in a bare comma.
struct Spieler {
    QString name;
    Item reserve;
};

class KaderFensterTest : public HauptfensterOrdnerTest {
protected:
    // The day is fixed at 20 May 2011 because the details window starts its absence dates from it,
    // and the expected dates and file contents below are counted from that day.
    KaderFensterTest() : HauptfensterOrdnerTest(Date::fromYmd(2011, 5, 20)) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        // A failed ASSERT in the base SetUp returns from that function alone, so without this
        // check the writes below would run on a half-built folder.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(datenordnerAnlegen(QStringLiteral("default"), QStringLiteral("SV Nord")));
        schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(0));
        schreiben(QStringLiteral("\\temp\\ehemalige"), RecordWriter().number(0));
        // A known starting entry. Tests read this file later to see whether opening a window or an
        // address page replaced "Kalender" or left it alone.
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Kalender")));
        kader_formulare_registrieren();
    }

    // The squad "erste" with these players and a one-line details record each.
    static void kader(const std::vector<Spieler>& spieler, bool details = true) {
        RecordWriter w;
        w.number(static_cast<double>(spieler.size()));
        int n = 0;
        for (const Spieler& s : spieler) {
            ++n;
            w.line({T(s.name), T(QStringLiteral("Weg %1").arg(n)), T(QStringLiteral("Ort %1").arg(n)),
                    T(QStringLiteral("T%1").arg(n)), T(QString()), T(QStringLiteral("H%1").arg(n)),
                    T(QStringLiteral("01.01.1990")), s.reserve});
        }
        schreiben(kKader, w);
        RecordWriter d;
        // The count has to match the records that follow, so it drops to 0 together with them.
        d.number(details ? static_cast<double>(spieler.size()) : 0);
        for (const Spieler& s : spieler) {
            if (!details) break;
            // One record is 36 items in a single line: the name, then values 1 to 20 as numbers,
            // 21 to 30 as texts and 31 to 35 as dates. The tests use the same numbering, for
            // example value 20 for the shirt number, 21 for the position and 30 for the pass
            // number.
            std::vector<Item> z{T(s.name)};
            for (int i = 0; i < 20; ++i) z.push_back(N(0));
            for (int i = 0; i < 10; ++i) z.push_back(T(QString()));
            for (int i = 0; i < 5; ++i) z.push_back(Item::date(Date::fromYmd(2010, 1, 1)));
            d.line(z);
        }
        schreiben(kDetails, d);
    }

    static void laden() {
        // File contents held from an earlier load are dropped first, so that the load reads what
        // the test has just written. Tests call this again after every rewrite of the squad file.
        dateiinhalte_vergessen();
        const LadeErgebnis e = aktuelle_daten_laden();
        ASSERT_TRUE(e.meldungen.empty());
    }

    // The middle of list row i of n in a picture.
    static double zeilenMitte(const PictureBox& b, double start, double hoehe, int i, int n) {
        return start * b.scaleHeight() + (i - 0.5) * hoehe * b.scaleHeight() / n;
    }

    // The squad "erste" of n players with long names and streets, as a real club has a few,
    // and a details record each.
    static void langerKader(int n) {
        RecordWriter w;
        w.number(n);
        std::vector<Spieler> spieler;
        for (int i = 1; i <= n; ++i) {
            const QString name = QStringLiteral("Maximilian-Alexander Schneider-Wöhrmann %1").arg(i);
            w.line({T(name), T(QStringLiteral("Friedrich-Ebert-Straße %1, Hinterhaus links").arg(i)),
                    T(QStringLiteral("74523 Schwäbisch Hall-Hessental")), T(QStringLiteral("07971 / 9123-%1").arg(i)),
                    T(QString()), T(QStringLiteral("0171 / 5557919-%1").arg(i)), T(QStringLiteral("01.01.1990")), Item()});
            spieler.push_back({name, Item()});
        }
        // kader writes both files, and the squad file is then replaced by the long rows. In the
        // opposite order the short addresses would overwrite the long ones. The names are the same
        // in both, so each details record still finds its player.
        kader(spieler);
        schreiben(kKader, w);
    }

    // Every row's text of a column keeps to its cell: each text drawn at x belongs to the row
    // that holds the middle of its ink, and every row has one.
    struct Spalte {
        const char* name;
        double links, rechts;  // of the picture's width
    };
    // The rows start at oben and are zeile high, both in the picture's own units. textOben is
    // handed to spaltenTexte as the upper limit for the texts; callers with a header pass a value
    // just above the first row, 0.145 of the height for rows that start at 0.15, so the heads are
    // not taken for row texts.
    static void spaltenPruefen(const PictureBox& b, const std::vector<Spalte>& spalten, int zeilen, double oben,
                               double zeile, double textOben) {
        const double w = b.scaleWidth();
        for (const Spalte& s : spalten) {
            SCOPED_TRACE(s.name);
            // Counts the texts found for each row, row k at index k - 1.
            std::vector<int> jeZeile(static_cast<std::size_t>(zeilen), 0);
            for (const ZeichenBefehl* z : spaltenTexte(b, s.links * w, textOben)) {
                // The ink is measured in pixels while the rows are given in picture units, so the
                // row borders are converted with the scale the text itself was drawn with.
                const double mitte = textTinte(*z).center().y();
                const auto pixelY = [&](double y) { return z->skala.nachPixel(0, y).y(); };
                // k moves on while the lower border of row k lies at or above the middle of the
                // ink. With borders at pixels 10, 20 and 30 and a middle at 12, it stops at 2. It
                // ends at the last row at the latest, which keeps the index below in range; ink
                // above or below the table lands in the first or last row and then fails the cell
                // check.
                int k = 1;
                while (k < zeilen && pixelY(oben + k * zeile) <= mitte) ++k;
                const double o = oben + (k - 1) * zeile;
                EXPECT_TRUE(inZelle(*z, s.links * w, o, s.rechts * w, o + zeile)) << k;
                ++jeZeile[static_cast<std::size_t>(k - 1)];
            }
            // A row without a text would pass the loop above unnoticed, so each row is checked for
            // at least one. More than one is allowed.
            for (int k = 1; k <= zeilen; ++k) EXPECT_GE(jeZeile[static_cast<std::size_t>(k - 1)], 1) << k;
        }
    }

    static int anzahlTexte(const PictureBox& b, const QString& t) {
        const auto v = b.texte();
        return static_cast<int>(std::count(v.begin(), v.end(), t));
    }

    // Returns the first text command that matches exactly, or null. The pointer leads into the
    // picture's display list, so use it before the picture is drawn again.
    static const ZeichenBefehl* text(const PictureBox& b, const QString& t) {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == t) return &z;
        return nullptr;
    }
};

// --- squad editor ------------------------------------------------------------------------------

TEST_F(KaderFensterTest, EntfernenUndZuruecknehmenUeberDenEditor) {
    // A carries a 7 in the eighth field to show that rewriting the file for B's removal keeps it.
    kader({{QStringLiteral("A"), N(7)}, {QStringLiteral("B"), Item()}, {QStringLiteral("C"), Item()}});
    laden();
    // Kept for two comparisons: neither removing B nor adding him back may change the details
    // file.
    const QByteArray details = dateiBytes(kDetails);

    KaderBearbeitenFenster& f = oeffnen<KaderBearbeitenFenster>();
    EXPECT_EQ(f.nameFeld->text(), QStringLiteral("A"));  // the first player fills the fields
    // The three rows share 0.15 to 0.95 of the height, so row 2 reaches from about 0.417 to 0.683
    // and 0.5 lies inside it.
    f.spielerAuswaehlen(1, 0, 100, 0.5 * f.kaderliste->scaleHeight());  // row 2 of 3
    EXPECT_EQ(f.nameFeld->text(), QStringLiteral("B"));
    // The answer has to be waiting before the click, because click() runs the handler at once and
    // the handler asks its question before it returns.
    meldungen_->antworte(Antwort::Ja);
    f.spielerLoeschenKnopf->click();

    // The row of C moves up whole, with its own "Weg 3" and "H3", and the count falls to 2.
    EXPECT_EQ(dateiBytes(kKader), QByteArray("2\r\n"
                                             "\"A\",\"Weg 1\",\"Ort 1\",\"T1\",\"\",\"H1\",\"01.01.1990\",7\r\n"
                                             "\"C\",\"Weg 3\",\"Ort 3\",\"T3\",\"\",\"H3\",\"01.01.1990\",\r\n"));
    // A former player is stored with seven fields; the eighth of the squad row is not carried
    // over.
    EXPECT_EQ(dateiBytes(QStringLiteral("\\temp\\ehemalige")),
              QByteArray("1\r\n\"B\",\"Weg 2\",\"Ort 2\",\"T2\",\"\",\"H2\",\"01.01.1990\"\r\n"));
    EXPECT_EQ(dateiBytes(kDetails), details);
    // With two rows left, row 1 reaches from 0.15 to 0.55 of the height, so the old press at 0.5
    // now falls on A instead of on the second row.
    EXPECT_EQ(f.nameFeld->text(), QStringLiteral("A"));  // the row now under the press: row 1 of 2
    EXPECT_EQ(f.ehemaligeListe->listCount(), 0);  // former players are listed from the next load on

    // Taken back: loaded again, chosen among the former players, added.
    f.Unload();
    // Pending events are worked off after the unload, so that the next opening gives a newly
    // loaded window with a freshly filled list of former players.
    ereignisseVerarbeiten();
    KaderBearbeitenFenster& g = oeffnen<KaderBearbeitenFenster>();
    ASSERT_EQ(g.ehemaligeListe->listCount(), 1);
    // Setting the text stands for choosing the entry: the address fields follow it, as the street
    // shows.
    g.ehemaligeListe->setText(QStringLiteral("B"));
    EXPECT_EQ(g.strasseFeld->text(), QStringLiteral("Weg 2"));
    meldungen_->gezeigt.clear();
    meldungen_->antworte(Antwort::Ja);
    g.spielerHinzufuegenKnopf->click();
    // B's details record outlived his removal, so there is nothing to create for him and no note
    // follows the question.
    ASSERT_EQ(meldungen_->gezeigt.size(), 1U);  // the question only: no details note
    EXPECT_EQ(dateiBytes(kDetails), details);
    EXPECT_TRUE(dateiBytes(kKader).startsWith("3\r\n"));
}

TEST_F(KaderFensterTest, SpeichernMitFalschemDatumAendertNichts) {
    kader({{QStringLiteral("A"), N(7)}, {QStringLiteral("B"), Item()}});
    laden();
    // The bytes are compared after the refused save, so even a rewrite with partly changed fields
    // would show.
    const QByteArray vorher = dateiBytes(kKader);
    KaderBearbeitenFenster& f = oeffnen<KaderBearbeitenFenster>();
    f.strasseFeld->setText(QStringLiteral("Neue Strasse"));
    // It looks like a date, but February has no 31st day, so a check of the form alone would let
    // it through.
    f.geburtstagFeld->setText(QStringLiteral("31.02.2011"));
    meldungen_->gezeigt.clear();
    meldungen_->antworte(Antwort::Ja);
    f.aenderungenSpeichernKnopf->click();
    // The question comes first and the date is checked after a Yes, which makes two messages in
    // this order.
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{QStringLiteral("Wollen Sie die Änderungen an den Spielerdaten speichern?"),
                                                         QStringLiteral("Bitte Datum beim Geburtstag eingeben.")}));
    EXPECT_EQ(dateiBytes(kKader), vorher);
    // The data in memory is untouched as well: the new street must not be taken over before the
    // date has passed. Index 1 is the first player.
    EXPECT_EQ(datenbestand().kader_daten.kader_strasse[1], T(QStringLiteral("Weg 1")));

    // With a date the save goes through, keeping item 8.
    f.geburtstagFeld->setText(QStringLiteral("02.03.1990"));
    meldungen_->antworte(Antwort::Ja);
    f.aenderungenSpeichernKnopf->click();
    // The second phone number was empty in the file. The window shows the placeholder "[Telefon2]"
    // for it, and the save writes that placeholder as if it had been typed.
    EXPECT_TRUE(dateiBytes(kKader).contains("\"A\",\"Neue Strasse\",\"Ort 1\",\"T1\",\"[Telefon2]\",\"H1\",\"02.03.1990\",7\r\n"));
}

TEST_F(KaderFensterTest, HinzufuegenWirdAbgewiesen) {
    // One refusal each: was names the case in a failure, spieler is the size of the squad before
    // the attempt, and meldungen lists every message in order, the question included.
    struct Fall {
        const char* was;
        int spieler;
        QString name;
        QString geburtstag;
        std::vector<QString> meldungen;
    };
    const QString frage = QStringLiteral("Wollen Sie den eingebenen Spieler dem Spielerkader hinzufügen?");
    // A squad of 45 is refused before the question is asked, so its message stands alone. The
    // other two refusals follow a Yes. "S2" is already taken in a squad of S1 to S3, and "[Datum]"
    // is a text that is no date.
    const std::vector<Fall> faelle{
        {"voll", 45, QStringLiteral("Neu"), QStringLiteral("01.01.1975"),
         {QStringLiteral("Sie haben bereits 45 Spieler erfasst. Dies ist die maximale Obergrenze für einen "
                         "Spielerkader.")}},
        {"doppelt", 3, QStringLiteral("S2"), QStringLiteral("01.01.1975"),
         {frage, QStringLiteral("Spieler bereits erfasst. Bitte einen anderen Namen verwenden.")}},
        {"kein Datum", 3, QStringLiteral("Neu"), QStringLiteral("[Datum]"),
         {frage, QStringLiteral("Bitte Datum beim Geburtstag eingeben.")}},
    };
    for (const Fall& fall : faelle) {
        std::vector<Spieler> s;
        for (int i = 1; i <= fall.spieler; ++i) s.push_back({QStringLiteral("S%1").arg(i), Item()});
        kader(s);
        laden();
        const QByteArray vorher = dateiBytes(kKader);
        KaderBearbeitenFenster& f = oeffnen<KaderBearbeitenFenster>();
        f.nameFeld->setText(fall.name);
        f.geburtstagFeld->setText(fall.geburtstag);
        meldungen_->gezeigt.clear();
        meldungen_->antworte(Antwort::Ja);
        f.spielerHinzufuegenKnopf->click();
        EXPECT_EQ(meldungen_->texte(), fall.meldungen) << fall.was;
        EXPECT_EQ(dateiBytes(kKader), vorher) << fall.was;
        // The window is unloaded so that the next case opens one that reads its own squad.
        Forms::unloadAll();
    }
}

TEST_F(KaderFensterTest, HinzufuegenGibtFehlendeDetailsMitEinerNotiz) {
    // The details file starts with the count 0, so A has no record either.
    kader({{QStringLiteral("A"), Item()}}, false);
    laden();
    KaderBearbeitenFenster& f = oeffnen<KaderBearbeitenFenster>();
    f.neuerSpielerKnopf->click();
    EXPECT_EQ(f.nameFeld->text(), QStringLiteral("[Neuer Spieler]"));
    f.nameFeld->setText(QStringLiteral("Neu"));
    // Messages from before the click are dropped, so the count of 2 below covers just the question
    // and the note.
    meldungen_->gezeigt.clear();
    meldungen_->antworte(Antwort::Ja);
    f.spielerHinzufuegenKnopf->click();
    EXPECT_EQ(meldungen_->texte().back(), QStringLiteral("Neuer Spieler den Spielerdetails hinzugefügt."));
    EXPECT_EQ(meldungen_->gezeigt.size(), 2U);
    const QByteArray d = dateiBytes(kDetails);
    // The count is 2 although one player was added: A, who had no record, gets one in the same
    // step, ahead of the new player. There is still a single note.
    EXPECT_TRUE(d.startsWith("2\r\n\"A\"\r\n")) << d.toStdString();
    EXPECT_TRUE(d.contains("\"Neu\"\r\n"));
    // The placeholders are stored as data.
    EXPECT_TRUE(dateiBytes(kKader).contains("\"Neu\",\"[Strasse]\",\"[Anschrift]\",\"[Tel1]\",\"[Tel2]\",\"[Tel3]\",\"01.01.1975\",\r\n"));
}

// The rows share 0.8 of the height whatever their number, so one player fills it alone and 45
// players get 0.8 / 45 each. The case of 50 shows that a squad read from a file is listed in full
// even beyond the 45 at which adding is refused.
TEST_F(KaderFensterTest, ListeZeilenNummernUndAuswahl) {
    struct Fall {
        int spieler;
        double zeilenhoehe;  // of H
    };
    for (const Fall& fall : {Fall{1, 0.8}, Fall{45, 0.8 / 45}, Fall{50, 0.8 / 50}}) {
        std::vector<Spieler> s;
        for (int i = 1; i <= fall.spieler; ++i) s.push_back({QStringLiteral("S%1").arg(i), Item()});
        kader(s);
        laden();
        KaderBearbeitenFenster& f = oeffnen<KaderBearbeitenFenster>();
        const PictureBox& b = *f.kaderliste;
        const double H = b.scaleHeight();
        const double W = b.scaleWidth();
        // The bands: the last one ends at 0.95 H whatever the count.
        std::vector<QRectF> baender;
        // Row bands are the filled boxes that start at the left edge, at 0.15 of the height or
        // lower. The header lies above that, and the 1 allows for rounding.
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.p1.x() == 0 && z.p1.y() >= 0.15 * H - 1)
                baender.push_back(QRectF(z.p1, z.p2));
        ASSERT_EQ(static_cast<int>(baender.size()), fall.spieler);
        EXPECT_NEAR(baender.back().bottom(), 0.95 * H, 1) << fall.spieler;
        EXPECT_NEAR(baender.front().height(), fall.zeilenhoehe * H, 1) << fall.spieler;
        ASSERT_NE(text(b, QStringLiteral(" 1 ")), nullptr);
        // A one-digit number starts at 0.1 of the width and a two-digit one slightly further left,
        // at 0.095. The latter can be looked for only when there are ten rows or more.
        EXPECT_NEAR(text(b, QStringLiteral(" 1 "))->p1.x(), 0.1 * W, 1);
        if (fall.spieler >= 10) {
            EXPECT_NEAR(text(b, QStringLiteral(" 10 "))->p1.x(), 0.095 * W, 1);
        }

        // A press on a border or in the header selects nothing; inside the last row it does.
        f.nameFeld->setText(QStringLiteral("unverändert"));
        // Exactly the lower border of row 1. With a single player this is also the lower end of
        // the list, at 0.95 of the height.
        f.spielerAuswaehlen(1, 0, 10, 0.15 * H + fall.zeilenhoehe * H);
        f.spielerAuswaehlen(1, 0, 10, 0.12 * H);
        EXPECT_EQ(f.nameFeld->text(), QStringLiteral("unverändert"));
        // The middle of the last row, which also shows that the press is worked out with the same
        // row height as the drawing, whatever the count.
        f.spielerAuswaehlen(1, 0, 10, zeilenMitte(b, 0.15, 0.8, fall.spieler, fall.spieler));
        EXPECT_EQ(f.nameFeld->text(), QStringLiteral("S%1").arg(fall.spieler));
        Forms::unloadAll();
    }
}

TEST_F(KaderFensterTest, ListeHaeltLangeNamenUndAdressenInIhrenSpalten) {
    zeichenUmgebung();
    langerKader(45);
    laden();
    KaderBearbeitenFenster& f = oeffnen<KaderBearbeitenFenster>();
    const PictureBox& b = *f.kaderliste;
    const double H = b.scaleHeight();
    // The limits are shares of the width. Texts are taken from 0.145 of the height on, below the
    // heads that are checked separately afterwards.
    spaltenPruefen(b, {{"Name", 0.15, 0.33}, {"Strasse", 0.35, 0.62}, {"Telefon", 0.63, 0.8}, {"Handy", 0.8, 1}}, 45,
                   0.15 * H, 0.8 * H / 45, 0.145 * H);
    // The heads, each in its half of the header.
    for (const auto& [text, oben] : {std::pair{"Nr. / Name", 0.10}, std::pair{"Straße", 0.12},
                                     std::pair{"Festnetz und Handy", 0.12}}) {
        // The loop's own text hides the member function of the same name, so this-> is needed to
        // call it.
        const ZeichenBefehl* z = this->text(b, QString::fromUtf8(text));
        ASSERT_NE(z, nullptr) << text;
        // The left limit is the text's own start, so what is tested is that it keeps to its 0.02
        // of the height and doesn't run past the right edge.
        EXPECT_TRUE(inZelle(*z, z->p1.x(), oben * H, b.scaleWidth(), (oben + 0.02) * H));
    }
}

TEST_F(KaderFensterTest, LeererKaderZeigtPlatzhalter) {
    kader({});
    laden();
    KaderBearbeitenFenster& f = oeffnen<KaderBearbeitenFenster>();
    // Without a player to show, the fields hold placeholders in brackets, while the birthday gets
    // a real date that would pass the date check.
    EXPECT_EQ(f.nameFeld->text(), QStringLiteral("[Spielername]"));
    EXPECT_EQ(f.geburtstagFeld->text(), QStringLiteral("01.01.1975"));
    EXPECT_EQ(f.handyFeld->text(), QStringLiteral("[Handy]"));
    // Opening the window has replaced the "Kalender" written in SetUp.
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\menu")), QByteArray("\"Spielerkader\"\r\n"));
    f.schliessenKnopf->click();
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("2"));
    EXPECT_FALSE(f.isVisible());
}

// The buttons count days and not calendar months or years. Button 3 adds 365 days, and as the way
// from 1 March 2011 passes 29 February 2012 it stops there, one day short of a full year. Button 4
// adds 30 days: 31 January plus 28 is 28 February, and two more give 2 March. Button 0 goes back
// one day, here across the turn of the year.
TEST_F(KaderFensterTest, DatumsknoepfeRechnenMitTagen) {
    kader({});
    laden();
    KaderBearbeitenFenster& f = oeffnen<KaderBearbeitenFenster>();
    struct Fall {
        const char* vorher;
        int knopf;
        const char* nachher;
        bool meldung;
    };
    for (const Fall& fall : {Fall{"01.03.2011", 3, "29.02.2012", false}, Fall{"31.01.2011", 4, "02.03.2011", false},
                             Fall{"01.01.2011", 0, "31.12.2010", false}, Fall{"", 5, "", true},
                             Fall{"kein Datum", 2, "kein Datum", true}}) {
        f.geburtstagFeld->setText(QString::fromUtf8(fall.vorher));
        // Cleared for each case, so that the size below counts this press alone.
        meldungen_->gezeigt.clear();
        f.geburtstagKnoepfe(fall.knopf)->click();
        // An empty or unreadable date stays exactly as typed; the press just brings the message.
        EXPECT_EQ(f.geburtstagFeld->text(), QString::fromUtf8(fall.nachher)) << fall.vorher;
        EXPECT_EQ(meldungen_->gezeigt.size(), fall.meldung ? 1U : 0U) << fall.vorher;
    }
    EXPECT_EQ(meldungen_->texte().back(), QStringLiteral("Es ist ein Fehler aufgetreten. Überprüfen Sie die Datumseingabe."));
}

// --- player details -------------------------------------------------------------------------------

TEST_F(KaderFensterTest, DetailsEinzeiligWerdenFuenfzeiligGespeichert) {
    kader({{QStringLiteral("A"), Item()}});
    laden();
    SpielerDetailsFenster& f = oeffnen<SpielerDetailsFenster>();
    meldungen_->antworte(Antwort::Ja);
    f.speichernKnopf->click();
    // The 36 items of the single line come back unchanged, split into the name, two lines of ten
    // numbers, one of ten texts and one of five dates. Nothing was edited, so the save alone
    // changes the layout.
    EXPECT_EQ(dateiBytes(kDetails), QByteArray("1\r\n\"A\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,0\r\n"
                                               "\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\",\"\"\r\n"
                                               "#2010-01-01#,#2010-01-01#,#2010-01-01#,#2010-01-01#,#2010-01-01#\r\n"));
    // The same save writes the absence file, with a count of 0 as there are none.
    EXPECT_EQ(dateiBytes(kInfoDatei), QByteArray("0\r\n"));
}

// The absence column: every box, label, button and check box as high as its text needs (the
// list scrolls), and no control over another, on the screen the test runs on.
TEST_F(KaderFensterTest, AusfallspalteHaeltIhreTexteOhneUeberlappung) {
    kader({{QStringLiteral("A"), Item()}});
    laden();
    SpielerDetailsFenster& f = oeffnen<SpielerDetailsFenster>();
    QList<QWidget*> spalte;
    // Only direct child widgets count. Windows of their own are left out, because their geometry
    // is not measured within the frame and can't be compared with the rest.
    for (QObject* o : f.ausfallRahmen->children())
        if (auto* w = qobject_cast<QWidget*>(o); w && !w->isWindow()) spalte << w;
    // Guards against an empty pass: with no or few controls found, the loops below would have next
    // to nothing to check.
    ASSERT_GE(spalte.size(), 20);
    for (QWidget* w : spalte) {
        SCOPED_TRACE(w->objectName().toStdString());
        if (w != f.ausfaelleListe) {
            EXPECT_GE(w->height(), w->sizeHint().height());
        }
        for (QWidget* v : spalte) {
            if (v == w) continue;
            EXPECT_FALSE(w->geometry().intersects(v->geometry())) << v->objectName().toStdString();
        }
    }
    // The close button has to end inside the frame, or the column would be cut off below.
    EXPECT_LE(f.schliessenKnopf->geometry().bottom(), f.ausfallRahmen->height());
}

TEST_F(KaderFensterTest, ProfilOrdnetSetztUndSpeichertBewertungen) {
    kader({{QStringLiteral("A"), Item()}, {QStringLiteral("B"), Item()}, {QStringLiteral("C"), Item()},
           {QStringLiteral("D"), Item()}});
    laden();
    DetailsDaten& d = datenbestand().details_daten;
    // Abschluss is value 4: A 7, B 3, C 9, D unrated.
    details_wert_setzen(d, QStringLiteral("A"), 4, N(7));
    details_wert_setzen(d, QStringLiteral("B"), 4, N(3));
    details_wert_setzen(d, QStringLiteral("C"), 4, N(9));
    SpielerDetailsFenster& f = oeffnen<SpielerDetailsFenster>();
    EXPECT_EQ(f.kategorieAuswahl->text(), QStringLiteral("Abschluss"));
    EXPECT_EQ(f.kategorieAuswahl->list(12), QStringLiteral("Zweikampf"));
    // Puts the rows into one string in the order shown, name and rating joined, so that order and
    // values are compared in one go.
    const auto reihe = [&] {
        QString s;
        for (const ProfilZeile& z : f.profil_zeilen()) s += QStringLiteral("%1%2 ").arg(z.name).arg(z.bewertung);
        return s.trimmed();
    };
    // The highest rating comes first. D's stored 0 is shown as 5, which places him between A's 7
    // and B's 3.
    EXPECT_EQ(reihe(), QStringLiteral("C9 A7 D5 B3"));

    // A press on cell 8 of row 2 (A): A gets 8, D the 5 he is shown with.
    const PictureBox& b = *f.spielerprofil;
    const double w = b.scaleWidth();
    // The cells start at 0.35 of the width and are 0.06 wide, so the middle of cell 8 is 0.35 +
    // 7.5 * 0.06 = 0.8. Row 2 of 4 has its middle at 0.05 + 1.5 * 0.9 / 4 = 0.3875 of the height.
    f.spielerprofil_klick(0.35 * w + 7.5 * 0.06 * w, zeilenMitte(b, 0.05, 0.9, 2, 4));
    EXPECT_EQ(reihe(), QStringLiteral("C9 A8 D5 B3"));
    // The first index is the value and the second the player's record, here 1 for A and 4 for D.
    // D's row was not pressed, yet his shown 5 is now stored in place of the 0.
    EXPECT_EQ(d.details_wert[4][1], N(8));
    EXPECT_EQ(d.details_wert[4][4], N(5));

    // A position shows in the chart.
    f.positionSpielerAuswahl->setText(QStringLiteral("B"));
    f.positionAuswahl->setText(QStringLiteral("IV"));
    // The box's click signal is sent by hand, as choosing from its list would do.
    emit f.positionAuswahl->click();
    EXPECT_EQ(d.details_wert[21][2], T(QStringLiteral("IV")));
    EXPECT_GE(anzahlTexte(b, QStringLiteral("IV")), 1);
}

TEST_F(KaderFensterTest, ProfilZeilenHaltenIhreTexteAuchAufKleinemBildschirm) {
    // A small main window leaves the chart a place too low for 45 rows that each hold a line
    // at 6 pt: the chart then grows below it and its place scrolls; shorter squads keep the
    // chart to its place.
    zeichenUmgebung();
    struct Fall {
        int spieler;
        int hauptHoehe;  // pixels
        bool rollt;
    };
    for (const Fall& fall : {Fall{45, 600, true}, Fall{20, 600, false}, Fall{3, 600, false}}) {
        SCOPED_TRACE(fall.spieler);
        SCOPED_TRACE(fall.hauptHoehe);
        // The size has to be set before the details window opens, because the place for the chart
        // is worked out from it.
        hauptfenster().setGeometry(0, 0, 1000, fall.hauptHoehe);
        langerKader(fall.spieler);
        laden();
        SpielerDetailsFenster& f = oeffnen<SpielerDetailsFenster>();
        PictureBox& b = *f.spielerprofil;
        const QWidget* platz = b.parentWidget();
        // A chart that scrolls is higher than the widget around it; one that fits is not.
        EXPECT_EQ(b.height() > platz->height(), fall.rollt) << b.height() << " in " << platz->height();
        const double h = b.scaleHeight();
        const double zeile = 0.9 * h / fall.spieler;
        // The smallest row pitch at which lines don't run into each other, with half a unit
        // allowed for rounding.
        EXPECT_GE(zeile, zeilen_mindestabstand(b, 1, Zellenlage::AnfangInnen) - 0.5);
        // The row numbers and names are checked from the very top of the chart, so the upper limit
        // is 0 here. The rows begin at 0.05 of the height and share 0.9 of it.
        spaltenPruefen(b, {{"Platz", 0.02, 0.06}, {"Name", 0.13, 0.35}}, fall.spieler, 0.05 * h, zeile, 0);
        f.Unload();
        ereignisseVerarbeiten();
    }
}

TEST_F(KaderFensterTest, AbwesenheitenAnlegenUndLoeschen) {
    kader({{QStringLiteral("A"), Item()}});
    laden();
    SpielerDetailsFenster& f = oeffnen<SpielerDetailsFenster>();
    // The from date starts at the day set in the fixture.
    EXPECT_EQ(f.vonFeld->text(), QStringLiteral("20.05.2011"));
    f.ausfallSpielerAuswahl->setText(QStringLiteral("A"));
    for (const char* t : {"eins", "zwei", "drei"}) {
        f.beschreibungFeld->setText(QString::fromUtf8(t));
        f.neuKnopf->click();
    }
    // Fatal on failure, as the entries are read by index right after.
    ASSERT_EQ(f.ausfaelleListe->listCount(), 3);
    // The newest entry stands first and has the highest number.
    EXPECT_EQ(f.ausfaelleListe->list(0), QStringLiteral("0003 A drei"));

    meldungen_->gezeigt.clear();
    f.ausfaelleListe->setText(QStringLiteral("0002 A zwei"));
    f.loeschenKnopf->click();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral("Datensatz gelöscht.")});
    ASSERT_EQ(f.ausfaelleListe->listCount(), 2);
    // The numbers close up after a removal: "drei" moves from 0003 to 0002. An entry's number
    // therefore holds only until the next removal.
    EXPECT_EQ(f.ausfaelleListe->list(0), QStringLiteral("0002 A drei"));
    EXPECT_EQ(f.ausfaelleListe->list(1), QStringLiteral("0001 A eins"));

    // The refusals.
    meldungen_->gezeigt.clear();
    // The bad to date stays in its field for the second attempt as well. That attempt complains
    // about the missing name, so the name is checked before the dates.
    f.bisFeld->setText(QStringLiteral("kein Datum"));
    f.neuKnopf->click();
    f.ausfallSpielerAuswahl->setText(QString());
    f.neuKnopf->click();
    // No entry is selected at -1, so the delete button has nothing to remove.
    f.ausfaelleListe->setListIndex(-1);
    f.loeschenKnopf->click();
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{QStringLiteral("Datumsangaben ungültig."),
                                                         QStringLiteral("Kein Spielername angegeben."),
                                                         QStringLiteral("Keinen Datensatz ausgewählt.")}));
    // "Speichern" answered No still writes the absences.
    meldungen_->antworte(Antwort::Nein);
    f.speichernKnopf->click();
    // The file runs from oldest to newest, the reverse of the list. Each absence takes two lines,
    // with its dates written as quoted texts. The unreadable to date still in the field does not
    // reach the stored entries.
    EXPECT_TRUE(dateiBytes(kInfoDatei).startsWith("2\r\n1,\"\",\"A\",\"eins\"\r\n0,\"20.05.2011\",\"20.05.2011\"\r\n"));
}

TEST_F(KaderFensterTest, DetailsDatumsknoepfe) {
    kader({{QStringLiteral("A"), Item()}});
    laden();
    SpielerDetailsFenster& f = oeffnen<SpielerDetailsFenster>();
    f.eineWocheKnopf->click();
    f.eineWocheKnopf->click();
    EXPECT_EQ(f.bisFeld->text(), QStringLiteral("03.06.2011"));  // "1 Woche" twice: the to date 14 days on
    EXPECT_EQ(f.vonFeld->text(), QStringLiteral("20.05.2011"));
    f.zweiWochenKnopf->click();
    f.bisZurueckKnopf->click();
    // 3 June plus 14 days is 17 June, and one day back gives the 16th.
    EXPECT_EQ(f.bisFeld->text(), QStringLiteral("16.06.2011"));
    f.vonZurueckKnopf->click();
    f.vonVorKnopf->click();
    f.vonVorKnopf->click();
    // One day back and two forward leave the from date one day later. The to date has its own
    // buttons and is not moved along.
    EXPECT_EQ(f.vonFeld->text(), QStringLiteral("21.05.2011"));
    meldungen_->gezeigt.clear();
    f.vonFeld->setText(QStringLiteral("morgen"));
    f.vonVorKnopf->click();
    // An unreadable date is left as typed and brings one message.
    EXPECT_EQ(f.vonFeld->text(), QStringLiteral("morgen"));
    EXPECT_EQ(meldungen_->texte(),
              std::vector<QString>{QStringLiteral("Es ist ein Fehler aufgetreten. Überprüfen Sie die Datumseingabe.")});
}

// --- number table -------------------------------------------------------------------------------

TEST_F(KaderFensterTest, RueckennummerSiebenWirdAlsTextGespeichert) {
    kader({{QStringLiteral("A"), Item()}, {QStringLiteral("B"), Item()}, {QStringLiteral("C"), Item()}});
    laden();
    PassnummernFenster& f = oeffnen<PassnummernFenster>();
    const PictureBox& b = *f.nummerntabelle;
    // The middle of row 2 of 3, so the boxes now belong to B.
    f.passnummer_klick(10, zeilenMitte(b, 0.15, 0.8, 2, 3));
    EXPECT_TRUE(f.rueckennummerAuswahl->isVisible());
    // The boxes show the stored values: the number 0 as "0" and the empty pass number as an empty
    // text.
    EXPECT_EQ(f.rueckennummerAuswahl->text(), QStringLiteral("0"));
    EXPECT_EQ(f.passnummerFeld->text(), QString());
    f.rueckennummerAuswahl->setText(QStringLiteral("7"));
    meldungen_->antworte(Antwort::Ja);
    f.aenderungenSpeichernKnopf->click();  // typed after the last click, taken in by the save
    EXPECT_EQ(meldungen_->texte().back(), QStringLiteral("Daten wurden gespeichert."));
    const QByteArray d = dateiBytes(kDetails);
    // The shirt number is value 20, the last of the second number line. It comes back in quotes
    // because what is typed into the box is stored as text.
    EXPECT_TRUE(d.contains("\"B\"\r\n0,0,0,0,0,0,0,0,0,0\r\n0,0,0,0,0,0,0,0,0,\"7\"\r\n\"\",")) << d.toStdString();
    EXPECT_EQ(d.count(",\"7\"\r\n"), 1);
    // Each of the three players has an untouched first number line, and A and C have an untouched
    // second one. B's second line ends in "7" and is not counted, so no other record was changed.
    EXPECT_EQ(d.count("0,0,0,0,0,0,0,0,0,0\r\n"), 3 + 2);
}

TEST_F(KaderFensterTest, GeklickteUnveraenderteZeilenBleibenWieGelesen) {
    // Clicked rows whose boxes were not changed are written as they were read (the shirt
    // number 0 stays a number); a box the user changed is written as text, alone.
    for (const QString& getippt : {QString(), QStringLiteral("P-7")}) {
        kader({{QStringLiteral("A"), Item()}, {QStringLiteral("B"), Item()}, {QStringLiteral("C"), Item()}});
        laden();
        PassnummernFenster& f = oeffnen<PassnummernFenster>();
        meldungen_->antworte(Antwort::Ja);
        // The test data has one line per record, while the save writes five. Without this first
        // save the comparison below would fail on the layout alone.
        f.aenderungenSpeichernKnopf->click();  // nothing clicked: the file in the writer's layout
        const QByteArray vorher = dateiBytes(kDetails);
        // Makes sure that the shirt numbers start out as plain zeros, or the test could not tell a
        // number from a text.
        ASSERT_TRUE(vorher.contains("\r\n0,0,0,0,0,0,0,0,0,0\r\n")) << vorher.toStdString();
        f.Show();
        const PictureBox& b = *f.nummerntabelle;
        f.passnummer_klick(10, zeilenMitte(b, 0.15, 0.8, 1, 3));
        // Clicking the next row takes in the boxes of the row before. A is left unchanged here; B
        // is left by the click on row 3 after the typing, and C is taken in by the save.
        f.passnummer_klick(10, zeilenMitte(b, 0.15, 0.8, 2, 3));
        if (!getippt.isEmpty()) f.passnummerFeld->setText(getippt);
        f.passnummer_klick(10, zeilenMitte(b, 0.15, 0.8, 3, 3));
        meldungen_->antworte(Antwort::Ja);
        f.aenderungenSpeichernKnopf->click();
        const QByteArray d = dateiBytes(kDetails);
        if (getippt.isEmpty()) {
            // Converted to std::string so that a failure prints both files readably.
            EXPECT_EQ(d.toStdString(), vorher.toStdString());
        } else {
            QByteArray erwartet = vorher;
            // The expected file is the earlier one with a single spot replaced, so any other
            // difference fails. The search starts at B's name, because A's record has the same
            // empty pass number.
            const qsizetype b2 = erwartet.indexOf("\"B\"");
            const qsizetype leer = erwartet.indexOf("\"\"\r\n#", b2);  // the pass number, last of line 4
            // indexOf gives -1 when nothing is found, and the replacement needs a real position.
            ASSERT_GT(leer, b2);
            // The two quotes of the empty text give way to the typed text in quotes.
            erwartet.replace(leer, 2, "\"P-7\"");
            EXPECT_EQ(d.toStdString(), erwartet.toStdString());
        }
        f.Unload();
        ereignisseVerarbeiten();
    }
}

TEST_F(KaderFensterTest, NummerntabelleHaeltNamenUndNummernInIhrenZellen) {
    // The main window of a 1024 x 768 screen leaves the table rows hardly higher than a line.
    zeichenUmgebung();
    // Set before the table opens, because its size follows from the main window.
    hauptfenster().setGeometry(0, 0, 1024, 740);
    langerKader(45);
    laden();
    DetailsDaten& d = datenbestand().details_daten;
    for (int i = 1; i <= 45; ++i) {
        // Value 30 is the pass number and value 20 the shirt number. Both are filled for every
        // player, as the check below wants a text in each row of each column.
        details_wert_setzen(d, QStringLiteral("Maximilian-Alexander Schneider-Wöhrmann %1").arg(i), 30,
                            T(QStringLiteral("DFB-2000-%1").arg(i)));
        details_wert_setzen(d, QStringLiteral("Maximilian-Alexander Schneider-Wöhrmann %1").arg(i), 20, N(i));
    }
    PassnummernFenster& f = oeffnen<PassnummernFenster>();
    const PictureBox& b = *f.nummerntabelle;
    const double h = b.scaleHeight();
    spaltenPruefen(b, {{"Name", 0.1, 0.4}, {"Passnummer", 0.42, 0.7}, {"Rueckennummer", 0.72, 1}}, 45, 0.15 * h,
                   0.8 * h / 45, 0.145 * h);
}

TEST_F(KaderFensterTest, BoxenBleibenBeiIhremSpielerNachNeuemLaden) {
    kader({{QStringLiteral("A"), Item()}, {QStringLiteral("B"), Item()}});
    laden();
    PassnummernFenster& f = oeffnen<PassnummernFenster>();
    const PictureBox& b = *f.nummerntabelle;
    f.passnummer_klick(10, zeilenMitte(b, 0.15, 0.8, 1, 2));  // A
    // So far the text is only in the box; it is stored with the next click or save.
    f.passnummerFeld->setText(QStringLiteral("P-A"));
    // The squad changes under the table: B now holds row 1.
    RecordWriter w;
    // The squad file is written in the opposite order, while the details file stays as it was. Row
    // and record therefore no longer agree: B is in row 1 but has record 2.
    w.number(2);
    w.line({T("B"), T(""), T(""), T(""), T(""), T(""), T("01.01.1990"), Item()});
    w.line({T("A"), T(""), T(""), T(""), T(""), T(""), T("01.01.1990"), Item()});
    schreiben(kKader, w);
    laden();
    // The same spot as before, now B's row. The text typed for A has to be stored first, and by
    // his name: going by the row number would give it to B.
    f.passnummer_klick(10, zeilenMitte(b, 0.15, 0.8, 1, 2));
    const DetailsDaten& d = datenbestand().details_daten;
    EXPECT_EQ(d.details_wert[30][1], T(QStringLiteral("P-A")));  // A's record
    EXPECT_EQ(d.details_wert[30][2], T(QString()));  // B untouched
    // After storing for A the boxes have passed to B, so the next text typed would be his.
    EXPECT_EQ(f.boxenSpieler(), QStringLiteral("B"));

    // A window loaded afresh stores nothing at its first click.
    f.passnummerFeld->setText(QStringLiteral("weg"));
    f.Unload();
    ereignisseVerarbeiten();
    PassnummernFenster& g = oeffnen<PassnummernFenster>();
    // Row 2 of 2 is A. The text "weg" was discarded with the old window, and B's record must still
    // be empty.
    g.passnummer_klick(10, zeilenMitte(*g.nummerntabelle, 0.15, 0.8, 2, 2));
    EXPECT_EQ(d.details_wert[30][2], T(QString()));
    EXPECT_NE(text(*g.nummerntabelle, QStringLiteral("Rückennummer")), nullptr);
}

// --- address list of all squads --------------------------------------------------------------

TEST_F(KaderFensterTest, AdressenAllerKaderNachNachnamen) {
    // "Rudi" has no space in his name, so no last name can be split off; he is the ", " that is
    // expected at the top of the list.
    kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Karl Bauer"), QStringLiteral("Rudi")});
    kaderSchreiben(QStringLiteral("zweite"), {QStringLiteral("Hans Peter Meier"), QStringLiteral("Lisa Bauer"),
                                              QStringLiteral("Anton Adler")});
    // Names the squads to be gathered, so the players of both files come into one list.
    schreiben(QStringLiteral("\\liga\\Spielerkader_alle"), namensliste({QStringLiteral("erste"), QStringLiteral("zweite")}));
    laden();
    HauptFenster& haupt = hauptfenster();
    haupt.ereignisAusloesen(Hauptereignis::Adressen);

    const PictureBox& b = *haupt.hauptbild;
    // The last word is taken as the last name, so "Hans Peter Meier" becomes "Meier, Hans Peter".
    // Lisa stands before Karl although he comes first in the alphabet and in the squads, so people
    // of one last name are not ordered by first name.
    const std::vector<QString> namen{QStringLiteral(", "), QStringLiteral("Adler, Anton"), QStringLiteral("Bauer, Lisa"),
                                     QStringLiteral("Bauer, Karl"), QStringLiteral("Meier, Hans Peter")};
    // Starts above the picture, so that each name has to stand lower than the one before it.
    double vorher = -1;
    for (const QString& n : namen) {
        const ZeichenBefehl* z = text(b, n);
        ASSERT_NE(z, nullptr) << n.toStdString();
        EXPECT_GT(z->p1.y(), vorher) << n.toStdString();
        vorher = z->p1.y();
    }
    // The new-person mark: blue boxes at Adler, Lisa Bauer and Meier only.
    int marken = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == kBlau &&
            std::abs(z.p1.x() - 0.075 * b.scaleWidth()) < 1)
            ++marken;
    // Five entries and three marks: the second Bauer gets none, and neither does the entry without
    // a name.
    EXPECT_EQ(marken, 3);
    EXPECT_EQ(haupt.adressenSeiteFeld->text(), QStringLiteral("5"));
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\menu")), QByteArray("\"Alle Adressen\"\r\n"));
    EXPECT_NE(text(b, QStringLiteral("[historischen Spielerkader berücksichtigt]")), nullptr);
}

TEST_F(KaderFensterTest, AdressenAllerKaderHaltenIhreZellen) {
    zeichenUmgebung();
    langerKader(15);
    schreiben(QStringLiteral("\\liga\\Spielerkader_alle"), namensliste({QStringLiteral("erste")}));
    laden();
    HauptFenster& haupt = hauptfenster();
    haupt.ereignisAusloesen(Hauptereignis::Adressen);
    const PictureBox& b = *haupt.hauptbild;
    const double w = b.scaleWidth();
    const double h = b.scaleHeight();
    // The height of one row: 15 rows share 0.85 of the height, starting at 0.2.
    const double r = 0.85 * h / 15;
    // Two lines a row: the name in its box, street and place beside it, the numbers below.
    // Texts of both lines that start at one x are drawn in turn, a row's first line first.
    struct Zelle {
        const char* name;
        double links, rechts, oben, unten;  // of the width; of the row pitch
        std::size_t schritt, erster;  // of the texts at its x
    };
    // Name and phone both start at 0.15 of the width, so their texts come in turn and each is
    // every second one: the name of row k at 2k and the phone at 2k + 1, with k counted from 0.
    // The street has its x to itself and takes every text.
    for (const Zelle& z : {Zelle{"Name", 0.15, 0.44, 0, 0.37, 2, 0}, Zelle{"Strasse", 0.45, 0.79, 0, 0.4, 1, 0},
                           Zelle{"Ort", 0.8, 1, 0, 0.4, 2, 0}, Zelle{"Telefon", 0.15, 0.44, 0.4, 0.8, 2, 1},
                           Zelle{"Handy", 0.8, 1, 0.4, 0.8, 2, 1}}) {
        SCOPED_TRACE(z.name);
        const auto t = spaltenTexte(b, z.links * w, 0.2 * h);
        // Fatal on failure, because the index below relies on this count, 30 for a shared x and 15
        // for the street.
        ASSERT_EQ(t.size(), 15 * z.schritt);
        for (std::size_t k = 0; k < 15; ++k) {
            const double o = 0.2 * h + static_cast<double>(k) * r;
            EXPECT_TRUE(inZelle(*t[k * z.schritt + z.erster], z.links * w, o + z.oben * r, z.rechts * w, o + z.unten * r))
                << k;
        }
    }
}

TEST_F(KaderFensterTest, AdressenOhneSpielerZeigenDasInfoband) {
    // No squad file has been written in this test, so the load finds no players.
    laden();
    HauptFenster& haupt = hauptfenster();
    // A text that no page would write, so finding it again shows that the field was not touched.
    haupt.adressenSeiteFeld->setText(QStringLiteral("adressenSeiteFeld"));
    haupt.ereignisAusloesen(Hauptereignis::Adressen);
    EXPECT_NE(text(*haupt.hauptbild, QStringLiteral("[KEINE DATEN VORHANDEN]")), nullptr);
    EXPECT_EQ(haupt.adressenSeiteFeld->text(), QStringLiteral("adressenSeiteFeld"));
    // Still the entry from SetUp: a page without data does not enter itself.
    EXPECT_EQ(dateiBytes(QStringLiteral("\\liga\\menu")), QByteArray("\"Kalender\"\r\n"));
}

TEST_F(KaderFensterTest, AdressseiteMitMehrAlsFuenfzehn) {
    QStringList spieler;
    // The last names run from NameA to NameQ, so they are already in order and the place of each
    // is easy to count.
    for (int i = 0; i < 17; ++i) spieler.append(QStringLiteral("Vor Name%1").arg(QChar(u'A' + i)));
    kaderSchreiben(QStringLiteral("erste"), spieler);
    laden();
    HauptFenster& haupt = hauptfenster();
    haupt.ereignisAusloesen(Hauptereignis::Adressen);
    // A page holds 15 rows, so it ends with NameO and NameP is missing.
    EXPECT_EQ(haupt.adressenSeiteFeld->text(), QStringLiteral("15"));
    EXPECT_EQ(text(*haupt.hauptbild, QStringLiteral("NameP, Vor")), nullptr);
    // The later pages draw from any index with the same rows.
    PictureBox& b = *haupt.hauptbild;
    // The first page is wiped, so that a name found afterwards comes from the new drawing.
    b.clear();
    // The index counts from 0: 14 is NameO, and three entries are left, NameO, NameP and NameQ.
    // The return value is the number drawn.
    EXPECT_EQ(adressseite_zeichnen(b, adressliste_sammeln().eintraege, 14), 3);
    EXPECT_NE(text(b, QStringLiteral("NameQ, Vor")), nullptr);
}

// --- tab labels and menu entries ------------------------------------------------------------------

TEST_F(KaderFensterTest, ReiterZweimalGleichUndSchriftZurueck) {
    PictureBox b;
    b.setzeLage(0, 0, 12000, 8000);
    reiter_zeichnen(b);
    // The number of commands after one drawing. The second must end at the same number, so it
    // replaces the first instead of adding to it.
    const auto erste = b.anzeigeliste().size();
    const auto texte = b.texte();
    reiter_zeichnen(b);
    EXPECT_EQ(b.anzeigeliste().size(), erste);
    EXPECT_EQ(b.texte(), (std::vector<QString>{QStringLiteral("Mannschaft"), QStringLiteral("Training"),
                                               QStringLiteral("Training")}));
    EXPECT_EQ(texte, b.texte());
    // The picture's own font settings have to be back to these values after drawing, so that later
    // texts on it are not drawn in the labels' font.
    EXPECT_EQ(b.fontName, QStringLiteral("Tahoma"));
    EXPECT_EQ(b.fontSize, 8);
    EXPECT_FALSE(b.fontBold);
    EXPECT_EQ(b.foreColor, kSchwarz);
    // The label itself was drawn at 13, which shows that the size was really changed and then put
    // back.
    EXPECT_EQ(text(b, QStringLiteral("Training"))->schriftGroesse, 13);
}

TEST_F(KaderFensterTest, MenueeintraegeOeffnenDieFenster) {
    kader({{QStringLiteral("A"), Item()}});
    laden();
    HauptFenster& haupt = hauptfenster();
    haupt.ereignisAusloesen(Hauptereignis::KaderBearbeiten);
    haupt.ereignisAusloesen(Hauptereignis::SpielerDetails);
    haupt.ereignisAusloesen(Hauptereignis::Passnummern);
    // Opening one window does not unload the others: all three are loaded at the end.
    EXPECT_TRUE(Forms::isLoaded<KaderBearbeitenFenster>());
    EXPECT_TRUE(Forms::isLoaded<SpielerDetailsFenster>());
    ASSERT_TRUE(Forms::isLoaded<PassnummernFenster>());
    EXPECT_TRUE(Forms::of<PassnummernFenster>().isVisible());
    EXPECT_EQ(Forms::of<KaderBearbeitenFenster>().windowTitle(), QStringLiteral("Spielerkader editieren"));
    EXPECT_EQ(Forms::of<SpielerDetailsFenster>().windowTitle(), QStringLiteral("Spieler Details"));
}

}  // namespace
}  // namespace pwk::test
