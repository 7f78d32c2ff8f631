// The results entry ErgebnisseEingebenFenster: the goal check and the saved match-day file, the opening day
// and the day buttons, the date buttons, the team check and the second half.
#include "league/results_entry.h"
#include "league/results_logic.h"
#include "league/tests/ergebnis_testhilfe.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/tests/qt_app.h"
#include "platform/tests/text_tinte.h"

#include <QLineEdit>
#include <QPalette>

#include <algorithm>
#include <ostream>
#include <string>
#include <vector>

namespace pwk {
namespace {

using test::lesen;
using test::schreiben;
using test::spieltagDatei;
using test::spieltagDatum;

// Read by the fixture and by the calls that bypass the dialog. The opening-day test also expects
// the literal head "Liga: Kreisliga", so a new name here has to be repeated there.
const QString kLiga = QStringLiteral("Kreisliga");

// Base for the dialog tests here: a league folder from the base class, the results procedures
// registered on top, and a recorder for message boxes. Tests reach the dialog through dialog(), or
// through Forms::of directly when they write the league files themselves.
class ErgebnisTest : public test::LigaOrdnerTest {
protected:
    void SetUp() override {
        // The base comes first here and last in TearDown, so the registration and the dialogs
        // exist only while the base's set-up is in place.
        LigaOrdnerTest::SetUp();
        ergebnisse_registrieren();
    }
    void TearDown() override {
        // Dialogs left open by a test, including one that stopped at an ASSERT, are unloaded here
        // before the events are reset and the base is torn down.
        Forms::unloadAll();
        hauptfenster_ereignisse_zuruecksetzen();
        LigaOrdnerTest::TearDown();
    }

    // The current league of n teams, and the dialog loaded for it.
    ErgebnisseEingebenFenster& dialog(int teams = 4) {
        // The current league and its files have to be in place before Forms::of, because the
        // dialog picks its opening day and fills its rows while loading. A test that goes through
        // several leagues calls Forms::unloadAll() between them, so that each one is loaded
        // afresh.
        aktuelleLiga(kLiga);
        ligaAnlegen(kLiga, teams, spieltagDatum);
        return Forms::of<ErgebnisseEingebenFenster>();
    }

    // Records the messages in the order shown and hands out the answers queued with antworte(). An
    // empty gezeigt at the end of a test shows that no message appeared.
    SkriptMeldungen meldungen;
};

// --- The goal check --------------------------------------------------------------------------

struct ToreFall {
    // Both goal texts are taken as a user would type them; gueltig tells whether saving has to
    // accept the pair.
    const char* heim;
    const char* gast;
    bool gueltig;
};

// The test's name in the list: the two goal texts, blanks shown as "_".
void PrintTo(const ToreFall& f, std::ostream* os) {
    // An empty text prints as "leer", so {"", "2"} becomes "leer_zu_2" and " 3 " to "0" becomes
    // "_3__zu_0". googletest finds PrintTo by argument-dependent lookup, so it has to stay in the
    // namespace of ToreFall.
    auto text = [](const char* t) { return *t ? QString::fromUtf8(t).replace(u' ', u'_').toStdString() : std::string("leer"); };
    *os << text(f.heim) << "_zu_" << text(f.gast);
}

class ToreTest : public ErgebnisTest, public ::testing::WithParamInterface<ToreFall> {};

// Calls ergebnisse_speichern without the dialog, so the goal check and the file format are tested
// apart from any control.
TEST_P(ToreTest, GueltigeToreWerdenAlsTexteGespeichertFalscheLassenDieDateiUnveraendert) {
    const ToreFall fall = GetParam();
    aktuelleLiga(kLiga);
    ligaAnlegen(kLiga, 4, spieltagDatum);
    // Taken after ligaAnlegen has written the day; a refused save has to leave exactly these
    // bytes.
    const QByteArray vorher = lesen(spieltagDatei(kLiga, 2));

    ErgebnisZeilen zeilen;
    // Each of the ten rows gets a valid date and two teams, so a refusal can come only from the
    // goals put into row 0 below.
    for (int r = 0; r < 10; ++r) zeilen[r] = {QStringLiteral("10.08.2024"), QStringLiteral("A"), QStringLiteral("B"), {}, {}};
    zeilen[0].toreHeim = QString::fromUtf8(fall.heim);
    zeilen[0].toreGast = QString::fromUtf8(fall.gast);
    const SpeicherErgebnis e = ergebnisse_speichern(kLiga, 2, zeilen);

    const QByteArray nachher = lesen(spieltagDatei(kLiga, 2));
    if (fall.gueltig) {
        EXPECT_EQ(e.fehler, SpeicherFehler::Keiner);
        // The expected line shows what saving changes: the date goes from 10.08.2024 to
        // #2024-08-10#, and the goals are trimmed and quoted, so " 3 " is stored as "3".
        const QByteArray erste = QStringLiteral("#2024-08-10#,\"A\",\"B\",\"%1\",\"%2\"\r\n")
                                     .arg(QString::fromUtf8(fall.heim).trimmed(), QString::fromUtf8(fall.gast).trimmed())
                                     .toUtf8();
        EXPECT_TRUE(nachher.startsWith(erste)) << nachher.left(60).toStdString();
        // The nine rows without goals are unplayed fixtures: two empty texts.
        EXPECT_EQ(nachher.count("#2024-08-10#,\"A\",\"B\",\"\",\"\"\r\n"), fall.heim[0] ? 9 : 10);
    } else {
        EXPECT_EQ(e.fehler, SpeicherFehler::Tore);
        // The row is counted from 0 here, while the dialog's date message counts from 1.
        EXPECT_EQ(e.zeile, 0);
        EXPECT_EQ(nachher, vorher);
    }
}

// The valid range is 0 to 100 with both ends included, hence the pairs 100/101 and 0/-1. Blanks
// around a number are accepted; a sign, a decimal point or comma, an exponent and a word are not.
// Two empty texts mean "not played", but one empty text beside a number is refused.
INSTANTIATE_TEST_SUITE_P(Faelle, ToreTest,
                         ::testing::Values(ToreFall{"2", "1", true}, ToreFall{"0", "100", true},
                                           ToreFall{"100", "0", true}, ToreFall{" 3 ", "0", true},
                                           ToreFall{"", "", true}, ToreFall{"-1", "0", false},
                                           ToreFall{"101", "1", false}, ToreFall{"2.5", "1", false},
                                           ToreFall{"2,5", "1", false}, ToreFall{"2", "", false},
                                           ToreFall{"", "2", false}, ToreFall{"zwei", "1", false},
                                           ToreFall{"1e1", "1", false}, ToreFall{"+2", "1", false}));

// First saves a good entry and keeps the file's bytes, then feeds in one fault at a time and
// compares the file with those bytes after each refusal.
TEST_F(ErgebnisTest, DerDialogSpeichertDenGezeigtenTagUndWeistFehlerAb) {
    ErgebnisseEingebenFenster& f = dialog(4);
    ASSERT_EQ(f.spieltagNummerFeld->text(), QStringLiteral("3"));
    f.heimToreAuswahlen(0)->setText(QStringLiteral("2"));
    f.gastToreAuswahlen(0)->setText(QStringLiteral("1"));
    f.datumFelder(1)->setText(QStringLiteral("18.8.24 15:30"));  // a short form with a time of day
    f.aenderungenSpeichernKnopf->click();

    const QByteArray gespeichert = lesen(spieltagDatei(kLiga, 3));
    // A league of four shows two rows. Row 0 keeps a plain date, while the time typed in row 1 is
    // stored with seconds: "18.8.24 15:30" becomes 2024-08-18 15:30:00.
    const QByteArray erwartet = QByteArray("#2024-08-17#,\"T3\",\"T4\",\"2\",\"1\"\r\n") +
                                "#2024-08-18 15:30:00#,\"T1\",\"T2\",\"\",\"\"\r\n";
    EXPECT_TRUE(gespeichert.startsWith(erwartet)) << gespeichert.left(90).toStdString();
    // The hidden rows are written as they were loaded.
    EXPECT_EQ(gespeichert.count("#2024-08-17#,\"[Mannschaft eingeben]\",\"[Mannschaft eingeben]\",\"\",\"\"\r\n"), 8);
    EXPECT_TRUE(meldungen.gezeigt.empty());

    // What is typed into one row, and the message that has to follow.
    struct Fehler {
        int zeile;
        const char* datum;
        const char* heim;
        const char* gast;
        QString meldung;
    };
    // Rows 4 and 9 are hidden in a league of four, so the check covers rows the user can't see.
    // The goal message names no row; the date message counts from 1, so row 1 gives 2 and row 9
    // gives 10. An empty date counts as faulty too.
    const std::vector<Fehler> faelle = {
        {1, "18.08.2024", "2.5", "1", kMeldungFehlerhafteErgebnisse},
        {4, "17.08.2024", "", "3", kMeldungFehlerhafteErgebnisse},
        {1, "kein Datum", "1", "1", kMeldungFehlerhaftesDatum.arg(2)},
        {9, "", "", "", kMeldungFehlerhaftesDatum.arg(10)},
    };
    for (const Fehler& fall : faelle) {
        // The same dialog serves each case, so the row's date is kept and put back at the end; a
        // fault left behind would be reported again in the next case.
        const QString datum = f.datumFelder(fall.zeile)->text();
        f.datumFelder(fall.zeile)->setText(QString::fromUtf8(fall.datum));
        f.heimToreAuswahlen(fall.zeile)->setText(QString::fromUtf8(fall.heim));
        f.gastToreAuswahlen(fall.zeile)->setText(QString::fromUtf8(fall.gast));
        meldungen.gezeigt.clear();
        f.aenderungenSpeichernKnopf->click();
        // ASSERT rather than EXPECT, because the next lines index gezeigt[0].
        ASSERT_EQ(meldungen.gezeigt.size(), 1u) << fall.datum;
        EXPECT_EQ(meldungen.gezeigt[0].text, fall.meldung);
        EXPECT_EQ(meldungen.gezeigt[0].titel, QString());
        EXPECT_EQ(meldungen.gezeigt[0].knoepfe, Knoepfe::Ok);
        // Row 0 still holds a valid result, yet nothing is written: one faulty row stops the whole
        // save.
        EXPECT_EQ(lesen(spieltagDatei(kLiga, 3)), gespeichert) << fall.datum;
        // The boxes keep what the user entered.
        EXPECT_EQ(f.heimToreAuswahlen(fall.zeile)->text(), QString::fromUtf8(fall.heim));
        f.datumFelder(fall.zeile)->setText(datum);
        f.heimToreAuswahlen(fall.zeile)->setText(QString());
        f.gastToreAuswahlen(fall.zeile)->setText(QString());
    }
}

// --- The opening day and the day buttons -------------------------------------------------------

struct OeffnungsFall {
    // tag is the expected text of the day box, sichtbareZeilen the number of fixture rows shown,
    // counted from row 0.
    int teams;
    Date heute;
    const char* tag;
    int sichtbareZeilen;
};

TEST_F(ErgebnisTest, DerDialogOeffnetAmErstenTagNachHeuteSpaetestensAmDreissigsten) {
    // Rows shown are half the teams, rounded down: 9 teams give 4. A league of 20 has 38 match
    // days, yet with the season over it opens on day 30, whereas a league of 4 stops at its own
    // last day, 6.
    const std::vector<OeffnungsFall> faelle = {
        {4, Date::fromYmd(2024, 8, 10), "3", 2},  // day 2 is today: passed over
        {4, Date::fromYmd(2000, 1, 1), "1", 2},
        {4, Date::fromYmd(2030, 1, 1), "6", 2},  // the season is over: its last day
        {9, Date::fromYmd(2024, 8, 20), "4", 4},
        {16, Date::fromYmd(2030, 1, 1), "30", 8},
        {20, Date::fromYmd(2030, 1, 1), "30", 10},
    };
    for (const OeffnungsFall& fall : faelle) {
        // Set before dialog(), since the opening day is worked out while the dialog loads.
        setzeHeute(fall.heute);
        ErgebnisseEingebenFenster& f = dialog(fall.teams);
        EXPECT_EQ(f.spieltagNummerFeld->text(), QString::fromUtf8(fall.tag)) << fall.teams;
        for (int r = 0; r < 10; ++r) {
            // isHidden() reads the control's own state, so the check doesn't depend on whether the
            // window itself is on screen.
            EXPECT_EQ(!f.heimAuswahlen(r)->isHidden(), r < fall.sichtbareZeilen) << fall.teams << " row " << r;
            EXPECT_EQ(!f.datumFelder(r)->isHidden(), r < fall.sichtbareZeilen);
        }
        const int tag = QString::fromUtf8(fall.tag).toInt();
        EXPECT_EQ(f.datumFelder(0)->text(), spieltagDatum(tag).toString());
        // The helper's match days lie on Saturdays, so one weekday text fits every case.
        EXPECT_EQ(f.wochentagFelder(0)->text(), QStringLiteral("Samstag, den"));
        // The head is drawn once, not over the one drawn before the day was read.
        const std::vector<QString> kopf = f.Flaeche->texte();
        EXPECT_EQ(std::count(kopf.begin(), kopf.end(), QStringLiteral("Liga: Kreisliga")), 1);
        EXPECT_NE(std::find(kopf.begin(), kopf.end(), QString::fromUtf8(fall.tag).trimmed() + QStringLiteral(". Spieltag")),
                  kopf.end());
        // Without this the next dialog() call would meet a form that was loaded for the previous
        // league and date.
        Forms::unloadAll();
    }
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

// Walks to both ends of the season and then starts from a day outside it. The last check relies on
// the file format: a fresh league file has bare empty goals (,,) while a save writes "","", so
// finding the bare form shows that day 3 was never saved.
TEST_F(ErgebnisTest, DieTagknoepfeBleibenInDenSpieltagenDerLiga) {
    ErgebnisseEingebenFenster& f = dialog(4);  // 6 match days, opened at day 3
    f.heimToreAuswahlen(0)->setText(QStringLiteral("5"));  // never saved: dropped by the next day button

    struct Schritt {
        CommandButton* knopf;
        const char* tag;
    };
    // From day 3 the clicks lead down to 1 and up to 6; the repeated "1" and "6" are clicks at the
    // ends, which have no effect on the number.
    const std::vector<Schritt> schritte = {
        {f.vorherigerSpieltagKnopf, "2"}, {f.vorherigerSpieltagKnopf, "1"}, {f.vorherigerSpieltagKnopf, "1"},
        {f.naechsterSpieltagKnopf, "2"},  {f.naechsterSpieltagKnopf, "3"},  {f.naechsterSpieltagKnopf, "4"},
        {f.naechsterSpieltagKnopf, "5"},  {f.naechsterSpieltagKnopf, "6"},  {f.naechsterSpieltagKnopf, "6"}};
    for (const Schritt& s : schritte) {
        s.knopf->click();
        ASSERT_EQ(f.spieltagNummerFeld->text(), QString::fromUtf8(s.tag));
        EXPECT_EQ(f.datumFelder(0)->text(), spieltagDatum(f.spieltagNummerFeld->text().toInt()).toString());
        // The files hold no goals, so an empty box shows that the rows were read again and the
        // typed 5 is gone.
        EXPECT_EQ(f.heimToreAuswahlen(0)->text(), QString());
    }

    // A day beyond the league's last (another league was current when it was set): the
    // next-day button keeps it, and neither button touches the rows until it is back in range.
    f.spieltagNummerFeld->setText(QStringLiteral("9"));
    // A marker date that belongs to no match day of this league: as long as it stands in row 0,
    // the rows haven't been read again.
    f.datumFelder(0)->setText(QStringLiteral("01.01.2025"));
    f.naechsterSpieltagKnopf->click();
    EXPECT_EQ(f.spieltagNummerFeld->text(), QStringLiteral("9"));
    f.vorherigerSpieltagKnopf->click();
    EXPECT_EQ(f.spieltagNummerFeld->text(), QStringLiteral("8"));
    EXPECT_EQ(f.datumFelder(0)->text(), QStringLiteral("01.01.2025"));
    // Two clicks lead from 8 over 7 to 6. Day 6 is the first one inside the league, and there the
    // marker gives way to the date from the file.
    f.vorherigerSpieltagKnopf->click();
    f.vorherigerSpieltagKnopf->click();
    EXPECT_EQ(f.spieltagNummerFeld->text(), QStringLiteral("6"));
    EXPECT_EQ(f.datumFelder(0)->text(), spieltagDatum(6).toString());

    // Nothing was written on the way.
    EXPECT_TRUE(lesen(spieltagDatei(kLiga, 3)).contains(",\"T3\",\"T4\",,\r\n"));
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(ErgebnisTest, OhneLigaZeigtDerDialogKeineDaten) {
    // No dialog() here: the file for "default" is written by hand as a single line, before the
    // dialog is loaded.
    aktuelleLiga(QStringLiteral("default"));
    schreiben(QStringLiteral("\\liga\\default"),
              RecordWriter().line({Item::text(QStringLiteral("default")), Item::text(QStringLiteral("1998/1999")),
                                   Item::number(0)}));
    ErgebnisseEingebenFenster& f = Forms::of<ErgebnisseEingebenFenster>();

    EXPECT_FALSE(f.keineDatenBild->isHidden());
    const std::vector<QString> hinweis = f.keineDatenBild->texte();
    EXPECT_NE(std::find(hinweis.begin(), hinweis.end(), QStringLiteral("[KEINE DATEN VORHANDEN]")), hinweis.end());
    // The notice fits its picture: every letter inside it, the strip's letters apart from
    // one another, and the band (from 0.4 of the height, 0.08 high) in the frame's room.
    const QRectF bild(QPointF(-1, -1), QSizeF(f.keineDatenBild->innenPixel()) + QSizeF(2, 2));
    std::vector<QRectF> tinten;
    for (const ZeichenBefehl& z : f.keineDatenBild->anzeigeliste()) {
        // Blank texts leave no ink, so there is nothing to measure.
        if (z.art != ZeichenBefehl::Art::Text || z.text.trimmed().isEmpty()) continue;
        const QRectF t = test::textTinte(z);
        EXPECT_TRUE(bild.contains(t)) << z.text.toStdString();
        // Each text is compared with those collected before it, which checks each pair once. An
        // overlap counts only when it is more than one pixel both wide and high, so neighbouring
        // letters may touch.
        for (const QRectF& andere : tinten) {
            const QRectF schnitt = andere.intersected(t);
            EXPECT_FALSE(schnitt.width() > 1 && schnitt.height() > 1) << z.text.toStdString();
        }
        tinten.push_back(t);
    }
    // The band's rule and hairlines run under the title's ink, not through it.
    for (const ZeichenBefehl& z : f.keineDatenBild->anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.text != QStringLiteral("[KEINE DATEN VORHANDEN]")) continue;
        // Shrunk by one pixel on each side, so a line that only grazes the title passes.
        const QRectF t = test::textTinte(z).adjusted(1, 1, -1, -1);
        for (const ZeichenBefehl& k : f.keineDatenBild->anzeigeliste()) {
            if (k.art != ZeichenBefehl::Art::Rechteck) continue;
            // The corners are stored in the scale of the drawing and have to be turned into pixels
            // before they can be compared with the ink. normalized() puts them in order, whichever
            // corner was given first.
            const QRectF r = QRectF(k.skala.nachPixel(k.p1.x(), k.p1.y()), k.skala.nachPixel(k.p2.x(), k.p2.y())).normalized();
            // Rectangles wholly to the left or right of the title can't cross it. For the others,
            // just the top and bottom edges matter: a rectangle that encloses the title passes,
            // because both edges lie outside the ink.
            if (r.right() < t.left() || r.left() > t.right()) continue;
            EXPECT_FALSE(r.top() > t.top() && r.top() < t.bottom()) << r.top() << " in " << t.top() << "-" << t.bottom();
            EXPECT_FALSE(r.bottom() > t.top() && r.bottom() < t.bottom()) << r.bottom();
        }
    }
    // 0.48 is the band's lower edge, 0.4 + 0.08. A picture 100 high at y = 20 would put it at 68,
    // which has to be less than the frame's height.
    EXPECT_LT(f.keineDatenBild->y() + 0.48 * f.keineDatenBild->height(), f.paarungenRahmen->height());
    // Controls that work on a match day disappear; closing and the second half stay available, and
    // the last test clicks the latter in such a league.
    for (CommandButton* k :
         {f.vorherigerSpieltagKnopf, f.naechsterSpieltagKnopf, f.aenderungenSpeichernKnopf, f.datumUebernehmenKnopf})
        EXPECT_TRUE(k->isHidden());
    for (CommandButton* k : {f.schliessenKnopf, f.rueckrundeKnopf}) EXPECT_FALSE(k->isHidden());
    for (int r = 0; r < 10; ++r) EXPECT_TRUE(f.heimAuswahlen(r)->isHidden());
    // Box 10 lies one past the ten fixture rows 0 to 9. It holds the date that
    // datumUebernehmenKnopf copies into them, and it is filled even without a league.
    EXPECT_EQ(f.datumFelder(10)->text(), QStringLiteral("10.08.2024"));
    const std::vector<QString> kopf = f.Flaeche->texte();
    EXPECT_NE(std::find(kopf.begin(), kopf.end(), QStringLiteral("Liga: default")), kopf.end());
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

// --- Date buttons -------------------------------------------------------------------------------

struct DatumsFall {
    // One click on one date box: the text before, the button, and the text, weekday and weekday
    // background expected after it.
    const char* vorher;
    int knopf;  // 5 "-1T", 6 "-1W", 7 "+1T", 8 "+1W"
    const char* nachher;
    const char* wochentag;
    QColor farbe;
};

TEST_F(ErgebnisTest, DieDatumsknoepfeVerschiebenDatumUndWochentag) {
    ErgebnisseEingebenFenster& f = dialog(4);
    const QColor gelb(255, 255, 0);
    // Besides plain steps, the cases cross a month, a year and the end of February in 2024 (29
    // days) and 2023 (28 days). The result is written in the long form, so "5.8.24" plus a day
    // gives "06.08.2024", and a time of day is kept and gains its seconds. Saturday and Sunday
    // have their own greys, other days are yellow.
    const std::vector<DatumsFall> faelle = {
        {"05.08.2024", 5, "04.08.2024", "Sonntag, den", QColor(210, 210, 210)},
        {"09.08.2024", 7, "10.08.2024", "Samstag, den", QColor(180, 180, 180)},
        {"07.08.2024", 8, "14.08.2024", "Mittwoch, den", gelb},
        {"07.08.2024", 6, "31.07.2024", "Mittwoch, den", gelb},
        {"31.12.2023", 7, "01.01.2024", "Montag, den", gelb},
        {"01.03.2024", 5, "29.02.2024", "Donnerstag, den", gelb},
        {"01.03.2023", 5, "28.02.2023", "Dienstag, den", gelb},
        {"5.8.24", 7, "06.08.2024", "Dienstag, den", gelb},
        {"17.08.2024 15:30", 8, "24.08.2024 15:30:00", "Samstag, den", QColor(180, 180, 180)},
    };
    for (const DatumsFall& fall : faelle) {
        // Box 1 stands for the fixture rows, box 10 for the common date; both have the same four
        // buttons.
        for (int index : {1, 10}) {
            f.datumFelder(index)->setText(QString::fromUtf8(fall.vorher));
            const QString zeile0 = f.datumFelder(0)->text();
            // The order has to match the button numbers, since knopf - 5 is the index: 5 picks the
            // day back, 8 the week forward. A number outside 5 to 8 would read past the array.
            KontrollFeld<CommandButton>* feld[] = {&f.tagZurueckKnoepfe, &f.wocheZurueckKnoepfe, &f.tagVorKnoepfe,
                                                   &f.wocheVorKnoepfe};
            (*feld[fall.knopf - 5])(index)->click();
            EXPECT_EQ(f.datumFelder(index)->text(), QString::fromUtf8(fall.nachher)) << fall.vorher;
            EXPECT_EQ(f.wochentagFelder(index)->text(), QString::fromUtf8(fall.wochentag)) << fall.vorher;
            EXPECT_EQ(wochentag_hintergrund(f.wochentagFelder(index)), fall.farbe) << fall.vorher;
            EXPECT_EQ(f.datumFelder(0)->text(), zeile0);  // no other row moves
        }
    }
    EXPECT_TRUE(meldungen.gezeigt.empty());

    // A box without a date: the buttons say so and change nothing.
    f.datumFelder(1)->setText(QStringLiteral("morgen"));
    f.tagVorKnoepfe(1)->click();
    EXPECT_EQ(f.datumFelder(1)->text(), QStringLiteral("morgen"));
    ASSERT_EQ(meldungen.texte(), std::vector<QString>{kMeldungKeinDatum});
}

TEST_F(ErgebnisTest, DatumUebernehmenDatiertAlleZehnZeilen) {
    ErgebnisseEingebenFenster& f = dialog(4);
    // Typed in the short form on purpose: the copy keeps the text, while the date buttons rewrite
    // it.
    f.datumFelder(10)->setText(QStringLiteral("3.9.24"));
    f.datumUebernehmenKnopf->click();
    for (int r = 0; r < 10; ++r) {
        EXPECT_EQ(f.datumFelder(r)->text(), QStringLiteral("3.9.24"));  // copied unchanged
        EXPECT_EQ(f.wochentagFelder(r)->text(), QStringLiteral("Dienstag, den"));
        EXPECT_EQ(wochentag_hintergrund(f.wochentagFelder(r)), QColor(255, 255, 0));
    }
    // Copying changes the boxes alone. The file has none of the new dates until the save below,
    // which turns "3.9.24" into 2024-09-03 in all ten rows.
    EXPECT_EQ(lesen(spieltagDatei(kLiga, 3)).count("#2024-09-03#"), 0);
    f.aenderungenSpeichernKnopf->click();
    EXPECT_EQ(lesen(spieltagDatei(kLiga, 3)).count("#2024-09-03#"), 10);  // hidden rows too

    // A text that is no date isn't copied: the rows keep the date from before and one message
    // appears.
    f.datumFelder(10)->setText(QStringLiteral("bald"));
    f.datumUebernehmenKnopf->click();
    EXPECT_EQ(f.datumFelder(0)->text(), QStringLiteral("3.9.24"));
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{kMeldungKeinDatum});
}

// --- Team check ----------------------------------------------------------------------------------

std::vector<QString> eintraege(const ComboBox* box) {
    // Reads the drop-down list in its order, not the text in the box, which may be a team missing
    // from the list.
    std::vector<QString> e;
    for (int i = 0; i < box->listCount(); ++i) e.push_back(box->list(i));
    return e;
}

// A team already placed on the day isn't offered in the lists, and picking one that stands
// elsewhere clears the other box. Typing does not start the check, picking does, and the steps
// below depend on that difference.
TEST_F(ErgebnisTest, EinGewaehltesTeamStehtNurEinmalAmSpieltag) {
    ErgebnisseEingebenFenster& f = dialog(4);  // day 3: T3 - T4, T1 - T2
    const QString platz = QStringLiteral("[Mannschaft eingeben]");
    // All four teams are placed on day 3, so the placeholder is the one entry left.
    EXPECT_EQ(eintraege(f.heimAuswahlen(0)), std::vector<QString>{platz});

    f.heimAuswahlen(1)->setText(platz);  // typed: no check
    // Runs the check by hand after the typed change. T1 is now free and is offered even in row 5,
    // which is hidden in a league of four.
    f.team_auswahl_aendern(0, 0);
    EXPECT_EQ(eintraege(f.gastAuswahlen(5)), (std::vector<QString>{QStringLiteral("T1"), platz}));
    EXPECT_EQ(f.heimAuswahlen(1)->palette().color(QPalette::Text), QColor(100, 100, 100));
    EXPECT_FALSE(f.heimAuswahlen(1)->font().bold());

    // T1 now stands in row 0 while the lists still offer it, because typing leaves them as they
    // were. That makes the pick in the next step a duplicate.
    f.gastAuswahlen(0)->setText(QStringLiteral("T1"));  // typed by hand over T4
    f.heimAuswahlen(1)->setListIndex(0);  // picks T1
    EXPECT_EQ(f.heimAuswahlen(1)->text(), QStringLiteral("T1"));
    // The picked box wins and the older T1 turns into the placeholder. The day is now T3 against
    // nobody and T1 against T2, so T4 is the free team in the lists, including the list of the box
    // just used.
    EXPECT_EQ(f.gastAuswahlen(0)->text(), platz);
    EXPECT_EQ(f.gastAuswahlen(0)->palette().color(QPalette::Text), QColor(100, 100, 100));
    EXPECT_EQ(f.heimAuswahlen(1)->palette().color(QPalette::Text), QColor(Qt::black));
    EXPECT_TRUE(f.heimAuswahlen(1)->font().bold());
    EXPECT_EQ(eintraege(f.heimAuswahlen(7)), (std::vector<QString>{QStringLiteral("T4"), platz}));
    EXPECT_EQ(eintraege(f.heimAuswahlen(1)), (std::vector<QString>{QStringLiteral("T4"), platz}));
}

// --- Second half ------------------------------------------------------------------------------

struct RueckrundenFall {
    // Match days count from 1; letzter is the last day of the second half.
    int teams;
    int erster;  // first second-half day
    int letzter;
};

TEST_F(ErgebnisTest, DieRueckrundeWiederholtDieHinrundeGetauscht180TageSpaeter) {
    // The first half has n - 1 days for an even number of teams and n for an odd one: 4 teams play
    // 3 days and go on at 4, 5 teams play 5 and go on at 6. Leagues of 19 and of 20 therefore both
    // start at day 20 and end at 38.
    const std::vector<RueckrundenFall> faelle = {{4, 4, 6}, {5, 6, 10}, {19, 20, 38}, {20, 20, 38}};
    for (const RueckrundenFall& fall : faelle) {
        aktuelleLiga(kLiga);
        ligaAnlegen(kLiga, fall.teams, [](int d) { return Date::fromYmd(2011, 8, 20).addDays(7 * (d - 1)); });
        // The day after the season is kept to show that nothing is written past the last day. A
        // season ending on day 38 skips this check.
        const QByteArray danach = fall.letzter < 38 ? lesen(spieltagDatei(kLiga, fall.letzter + 1)) : QByteArray();
        ErgebnisseEingebenFenster& f = Forms::of<ErgebnisseEingebenFenster>();
        meldungen.gezeigt.clear();
        // One answer is enough for two messages, since the second merely informs.
        meldungen.antworte(Antwort::Ja);
        f.rueckrundeKnopf->click();

        EXPECT_EQ(meldungen.texte(), (std::vector<QString>{kFrageRueckrunde, kMeldungDatenbestandGeaendert}));
        for (const Meldung& m : meldungen.gezeigt) EXPECT_EQ(m.titel, QStringLiteral("Info"));
        // a is the length of the first half, so t - a is the day being repeated: with 4 teams a is
        // 3, and days 4 and 6 repeat days 1 and 3.
        const int a = fall.erster - 1;
        for (int t : {fall.erster, fall.letzter}) {
            const int d = t - a;
            const QStringList teams = test::teamNamen(fall.teams);
            // The first fixture of day d has team d at home to the next one, and the second half
            // swaps them. The remainder wraps the last team round to the first: with 5 teams day
            // 10 repeats day 5, so T5 against T1 becomes T1 against T5. The date moves by 180 days
            // from that of day d.
            const QString erwartet = QStringLiteral("#%1#,\"%2\",\"%3\",\"\",\"\"\r\n")
                                         .arg(Date::fromYmd(2011, 8, 20).addDays(7 * (d - 1) + 180).isoString(),
                                              teams[(d) % fall.teams], teams[(d - 1) % fall.teams]);
            EXPECT_TRUE(lesen(spieltagDatei(kLiga, t)).startsWith(erwartet.toUtf8())) << fall.teams << " day " << t;
        }
        if (fall.letzter < 38) {
            EXPECT_EQ(lesen(spieltagDatei(kLiga, fall.letzter + 1)), danach);
        }
        if (fall.teams == 4) {
            // T1 against T2 on 20 August 2011, day 1, becomes T2 against T1 on
            // 16 February 2012, day 4, without goals.
            EXPECT_TRUE(lesen(spieltagDatei(kLiga, 4)).startsWith("#2012-02-16#,\"T2\",\"T1\",\"\",\"\"\r\n"));
        }
        Forms::unloadAll();
    }
    // The example: 20.08.2011 on day 1 becomes 16.02.2012 on day 4 in a league of four.
    EXPECT_EQ(Date::fromYmd(2011, 8, 20).addDays(kRueckrundeTageSpaeter), Date::fromYmd(2012, 2, 16));
}

TEST_F(ErgebnisTest, DieRueckrundeFragtVorDemUeberschreibenVonErgebnissen) {
    ErgebnisseEingebenFenster& f = dialog(4);
    ErgebnisZeilen zeilen;
    for (int r = 0; r < 10; ++r) zeilen[r] = {QStringLiteral("10.08.2024"), QStringLiteral("A"), QStringLiteral("B"), {}, {}};
    // One result in one row is enough to call up the second question.
    zeilen[1].toreHeim = QStringLiteral("2");
    zeilen[1].toreGast = QStringLiteral("0");
    // Day 5 lies in the second half (4 to 6) of a league of four. It is saved after the dialog was
    // loaded, so the question naming day 5 shows that the button looks at the files when clicked.
    ASSERT_EQ(ergebnisse_speichern(kLiga, 5, zeilen).fehler, SpeicherFehler::Keiner);
    std::vector<QByteArray> vorher;
    for (int t = 4; t <= 6; ++t) vorher.push_back(lesen(spieltagDatei(kLiga, t)));

    // The answers given in turn, the messages they lead to, and whether days 4 to 6 are rewritten.
    struct Fall {
        std::vector<Antwort> antworten;
        std::vector<QString> meldungen;
        bool geschrieben;
    };
    const QString frage = kFrageRueckrundeErgebnisse.arg(QStringLiteral("5"));
    // The order matters: the two refusals come first because they are compared with the files as
    // saved above, and the last case overwrites those files.
    const std::vector<Fall> faelle = {
        {{Antwort::Nein}, {kFrageRueckrunde}, false},
        {{Antwort::Ja, Antwort::Nein}, {kFrageRueckrunde, frage}, false},
        {{Antwort::Ja, Antwort::Ja}, {kFrageRueckrunde, frage, kMeldungDatenbestandGeaendert}, true},
    };
    for (const Fall& fall : faelle) {
        meldungen.gezeigt.clear();
        for (Antwort a : fall.antworten) meldungen.antworte(a);
        f.rueckrundeKnopf->click();
        EXPECT_EQ(meldungen.texte(), fall.meldungen);
        // In the last case each of the three files has to differ from its old bytes, not just the
        // one with the result.
        for (int t = 4; t <= 6; ++t) EXPECT_EQ(lesen(spieltagDatei(kLiga, t)) == vorher[t - 4], !fall.geschrieben);
    }
    // The 2:0 is gone: the ten rows of day 5 all end in two empty goals.
    EXPECT_EQ(lesen(spieltagDatei(kLiga, 5)).count(",\"\",\"\"\r\n"), 10);
}

TEST_F(ErgebnisTest, EineLigaOhneSpieltageMeldetKeineAenderung) {
    aktuelleLiga(QStringLiteral("default"));
    schreiben(QStringLiteral("\\liga\\default"),
              RecordWriter().line({Item::text(QStringLiteral("default")), Item::text(QStringLiteral("1998/1999")),
                                   Item::number(0)}));
    ErgebnisseEingebenFenster& f = Forms::of<ErgebnisseEingebenFenster>();
    // The first question is asked before the match days are looked at, so an answer is needed here
    // too; then comes the message that there are none, in place of the one about changed data.
    meldungen.antworte(Antwort::Ja);
    f.rueckrundeKnopf->click();
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{kFrageRueckrunde, kMeldungKeineSpieltage}));
}

}  // namespace
}  // namespace pwk
