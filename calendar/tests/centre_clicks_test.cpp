// Presses and pointer moves in the centre picture, the month buttons and the pages of the
// all-squads address list.
#include "calendar/tests/kalender_testhilfe.h"

#include "calendar/centre_clicks.h"
#include "calendar/month_calendar.h"
#include "core/training/te_auswahl.h"
#include "platform/controls.h"
#include "platform/form.h"

namespace pwk::test {
namespace {

// A window standing in for the message dialog and the training-unit manager: it only
// counts how often it was shown and has the date box the clicks fill.
class Sonde : public Form {
public:
    // The box carries the name kEinheitenDatumFeld; the tests read it to see which day a click
    // handed over.
    explicit Sonde(const QString& name) : Form(name), datumFeld(new TextBox(this, kEinheitenDatumFeld)) {}
    TextBox* datumFeld;
    int gezeigt = 0;

protected:
    // Counts show events, so a test can tell a window that was shown from one that was merely
    // loaded.
    void showEvent(QShowEvent* e) override {
        ++gezeigt;
        Form::showEvent(e);
    }
};

// Sets today to 17 March 2024 but the shown month to September 2024, so a result in March comes
// from today's date and one in September from temp_monat. The only training day is 5 September,
// with one planned unit.
class HauptbildKlickTest : public KalenderTest {
protected:
    HauptbildKlickTest() : KalenderTest(Date::fromYmd(2024, 3, 17)) {}

    void SetUp() override {
        KalenderTest::SetUp();
        // A fatal assertion in the base SetUp leaves only that function, so without this check the
        // setup would go on after it failed.
        if (HasFatalFailure()) return;
        // The message dialog stays the real one: a right press hands it the day it shows.
        const QString einheiten = QStringLiteral("EinheitenVerwaltungFenster");
        // From here on Forms creates a Sonde under this name, which the cast in sonde() relies on.
        Forms::registerForm(einheiten, [einheiten] { return new Sonde(einheiten); });
        schreiben(QStringLiteral("\\liga\\temp_monat"), RecordWriter().date(Date::fromYmd(2024, 9, 1)));
        schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"),
                  RecordWriter().number(1).date(Date::fromYmd(2024, 9, 5)));
        RecordWriter v;
        v.number(1);
        // One planned unit: date, unit name, plan, its number, the total and a colour. The pointer
        // hint shows it as "PLAN: Herbst TE: Technik_ABCDEFGH (3/12)".
        v.line({Item::date(Date::fromYmd(2024, 9, 5)), T("Technik_ABCDEFGH"), T("Herbst"), N(3), N(12), T("Rot")});
        schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt"), v);
        // Runs after the files are written; a test that replaces the plan later has to call it
        // again.
        laden();
    }

    // The cast is unchecked, so pass only a name registered with a Sonde in SetUp; the message
    // dialog is a different class.
    static Sonde& sonde(const char* name) { return *static_cast<Sonde*>(Forms::get(QString::fromLatin1(name))); }
    // Takes the picture's present size, so the test points follow the same proportions as the
    // drawing.
    static Monatsraster raster() {
        const PictureBox& b = *hauptfenster().hauptbild;
        return Monatsraster(b.scaleWidth(), b.scaleHeight());
    }
    // The middle of cell n, and a point inside its TE mark.
    static std::pair<double, double> mitte(int n) {
        const Monatsraster g = raster();
        // Turns the cell number into column and row, both from 1. Cell 11 gives c = 10 % 7 + 1 = 4
        // and r = 10 / 7 + 1 = 2, the Thursday of the second week, which is 5 September 2024.
        const int c = (n - 1) % 7 + 1, r = (n - 1) / 7 + 1;
        return {(g.x1(c) + g.x2(c)) / 2, (g.y1(r) + g.y2(r)) / 2};
    }
    static std::pair<double, double> teMarke(int n) {
        const Monatsraster g = raster();
        const int c = (n - 1) % 7 + 1, r = (n - 1) / 7 + 1;
        // A cell is about 0.133 W' wide and 0.125 H high, so this point lies close to the top
        // right corner, well away from the one mitte() returns.
        return {g.x2(c) - 0.01 * g.Wp, g.y1(r) + 0.01 * g.H};
    }
    static void druecken(int knopf, std::pair<double, double> p) {
        hauptfenster().mausEreignisAusloesen(MausEreignis::HauptbildGedrueckt, knopf, 0, p.first, p.second);
    }
};

TEST_F(HauptbildKlickTest, RechtsklickGibtDenTagAnDenNachrichtendialog) {
    HauptFenster& f = hauptfenster();
    struct Fall {
        int zelle;
        QString tagText;
        bool gezeigt;
    };
    // September 2024 starts on a Sunday (cell 7); cells after the 30th stand for the 30th.
    const Fall faelle[] = {{1, QString(), false}, {7, QStringLiteral("01.09.2024"), true}, {40, QStringLiteral("30.09.2024"), true}};
    for (const Fall& fall : faelle) {
        // A filler text, so that the empty box expected for cell 1 shows that the press cleared
        // it.
        f.kalendertagFeld->setText(QStringLiteral("vorher"));
        druecken(2, mitte(fall.zelle));
        // The 1st is in cell 7, so a cell stands for its number less 6. Cell 40 would be day 34
        // and is held at the 30th; cell 1 lies before the month and yields no day.
        EXPECT_EQ(f.kalendertagFeld->text(), fall.tagText) << "cell " << fall.zelle;
        const QString dialog = QStringLiteral("NachrichtenDialog");
        EXPECT_EQ(Forms::isLoaded(dialog) && Forms::get(dialog)->isVisible(), fall.gezeigt) << "cell " << fall.zelle;
        // Hidden after each case, so that a visible dialog in the next one comes from that case's
        // own press.
        if (Forms::isLoaded(dialog)) Forms::get(dialog)->Hide();
    }
    // A right press on the TE mark acts as on any point of the day.
    druecken(2, teMarke(11));
    EXPECT_EQ(f.kalendertagFeld->text(), QStringLiteral("05.09.2024"));
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("EinheitenVerwaltungFenster")));
}

TEST_F(HauptbildKlickTest, TeMarkeOeffnetDieEinheitUndZeigtDenHinweis) {
    HauptFenster& f = hauptfenster();
    druecken(1, mitte(11));  // inside the day, outside its mark: nothing
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("EinheitenVerwaltungFenster")));
    // Button 4 opens the unit as well. This is the first press to load the window, so the date,
    // the count of 1 and the chosen unit below all stem from it.
    druecken(4, teMarke(11));
    ASSERT_TRUE(Forms::isLoaded(QStringLiteral("EinheitenVerwaltungFenster")));
    EXPECT_EQ(sonde("EinheitenVerwaltungFenster").datumFeld->text(), QStringLiteral("05.09.2024"));
    EXPECT_EQ(sonde("EinheitenVerwaltungFenster").gezeigt, 1);
    EXPECT_EQ(te_auswahl(), QStringLiteral("Technik_ABCDEFGH"));

    const auto [x, y] = teMarke(11);
    f.mausEreignisAusloesen(MausEreignis::HauptbildUeberfahren, 0, 0, x, y);
    EXPECT_EQ(f.hauptbild->toolTip(), QStringLiteral("PLAN: Herbst TE: Technik_ABCDEFGH (3/12)"));
    const auto [x2, y2] = mitte(11);
    // Moving off the mark but staying in the same day must take the hint away again.
    f.mausEreignisAusloesen(MausEreignis::HauptbildUeberfahren, 0, 0, x2, y2);
    EXPECT_EQ(f.hauptbild->toolTip(), QString());

    // In another view a press and a move do nothing.
    schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Tabelle")));
    // Emptied first, since the box still holds the date from the earlier press and would hide
    // whether this one wrote it.
    sonde("EinheitenVerwaltungFenster").datumFeld->setText(QString());
    druecken(1, teMarke(11));
    EXPECT_EQ(sonde("EinheitenVerwaltungFenster").datumFeld->text(), QString());
    f.mausEreignisAusloesen(MausEreignis::HauptbildUeberfahren, 0, 0, x, y);
    EXPECT_EQ(f.hauptbild->toolTip(), QString());
}

// Units of one day are joined without a separator, in file order. The two units of the 5th have an
// empty plan and a total of 1, and their hint shows neither the plan nor the numbers.
TEST_F(HauptbildKlickTest, HinweisMehrererEinheiten) {
    RecordWriter v;
    v.number(3);
    v.line({Item::date(Date::fromYmd(2024, 9, 5)), T("B_X"), T(""), N(1), N(1), T("-")});
    v.line({Item::date(Date::fromYmd(2024, 9, 5)), T("C_X"), T(""), N(1), N(1), T("-")});
    // Number and total are given as texts with stray blanks; the hint must still read (2/3).
    v.line({Item::date(Date::fromYmd(2024, 9, 6)), T("D_X"), T("A"), T("2 "), T(" 3"), T("Blau")});
    schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt"), v);
    laden();
    EXPECT_EQ(kalender_hinweis_text(Date::fromYmd(2024, 9, 5)), QStringLiteral("TE: B_XTE: C_X"));
    EXPECT_EQ(kalender_hinweis_text(Date::fromYmd(2024, 9, 6)), QStringLiteral("PLAN: A TE: D_X (2/3)"));
    EXPECT_EQ(kalender_hinweis_text(Date::fromYmd(2024, 9, 7)), QString());
}

TEST_F(HauptbildKlickTest, Monatsknoepfe) {
    HauptFenster& f = hauptfenster();
    struct Fall {
        Date vorher;
        Hauptereignis knopf;
        Date nachher;
    };
    // The new month depends on the stored day. From 31 March, back gives 1 March and forward gives
    // 1 May, so plain month arithmetic would fail these two rows. The first two rows cross the
    // year's end, and the last shows that KalenderAktuell ignores the stored month.
    const Fall faelle[] = {
        {Date::fromYmd(2024, 12, 1), Hauptereignis::MonatVor, Date::fromYmd(2025, 1, 1)},
        {Date::fromYmd(2024, 1, 1), Hauptereignis::MonatZurueck, Date::fromYmd(2023, 12, 1)},
        {Date::fromYmd(2024, 3, 31), Hauptereignis::MonatZurueck, Date::fromYmd(2024, 3, 1)},
        {Date::fromYmd(2024, 3, 31), Hauptereignis::MonatVor, Date::fromYmd(2024, 5, 1)},
        {Date::fromYmd(2020, 6, 1), Hauptereignis::KalenderAktuell, Date::fromYmd(2024, 3, 1)},
    };
    for (const Fall& fall : faelle) {
        schreiben(QStringLiteral("\\liga\\temp_monat"), RecordWriter().date(fall.vorher));
        // Starts each case in another view, so "Kalender" in the file afterwards proves that the
        // button switched it.
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Tabelle")));
        f.ereignisAusloesen(fall.knopf);
        EXPECT_EQ(lesen(QStringLiteral("\\liga\\temp_monat")), RecordWriter().date(fall.nachher).bytes());
        EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), QByteArray("\"Kalender\"\r\n"));
        EXPECT_NE(text(*f.hauptbild, Date::monthName(fall.nachher.month()) + QStringLiteral(" ") +
                                        QString::number(fall.nachher.year())),
                  nullptr);
    }
}

TEST_F(HauptbildKlickTest, AdressseitenBlaettern) {
    QStringList spieler;
    for (int i = 0; i < 16; ++i) spieler.append(QStringLiteral("Vor Name%1").arg(QChar(u'A' + i)));
    kaderSchreiben(QStringLiteral("erste"), spieler);
    schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("Alle Adressen")));
    HauptFenster& f = hauptfenster();
    const PictureBox& b = *f.hauptbild;
    // Counts from 1 like the page box: name(1) is "NameA, Vor" and name(16) is "NameP, Vor".
    auto name = [](int i) { return QStringLiteral("Name%1, Vor").arg(QChar(u'A' + i - 1)); };
    struct Seite {
        int von, bis;
        QString danach;
    };
    // The box holds the number of the first address to draw, not a page number. A press draws up
    // to 15 from there and leaves the next start, or 1 once the list is used up.
    f.adressenSeiteFeld->setText(QStringLiteral("15"));
    // The order matters, as each page begins where the press before it left the box: 15 draws 15
    // and 16 and wraps to 1, 1 draws 1 to 15 and leaves 16, and 16 draws the last one.
    for (const Seite& s : {Seite{15, 16, QStringLiteral("1")}, Seite{1, 15, QStringLiteral("16")},
                           Seite{16, 16, QStringLiteral("1")}}) {
        druecken(4, {10, 10});
        // Goes through all 16 names, so names left over from the page before are caught too.
        for (int i = 1; i <= 16; ++i) EXPECT_EQ(text(b, name(i)) != nullptr, i >= s.von && i <= s.bis) << i;
        EXPECT_EQ(f.adressenSeiteFeld->text(), s.danach);
        EXPECT_NE(text(b, QStringLiteral("auch die historischen Spielerkader wurden ausgewertet")), nullptr);
        EXPECT_NE(text(b, QStringLiteral("Adressen (alle)")), nullptr);
    }
    // A text that is no number counts as a start at 1.
    f.adressenSeiteFeld->setText(QStringLiteral("adressenSeiteFeld"));
    druecken(1, {10, 10});
    EXPECT_NE(text(b, name(1)), nullptr);
    EXPECT_EQ(text(b, name(16)), nullptr);
    EXPECT_EQ(f.adressenSeiteFeld->text(), QStringLiteral("16"));
    // A start beyond the list draws the bands only and starts over.
    f.adressenSeiteFeld->setText(QStringLiteral("40"));
    druecken(1, {10, 10});
    EXPECT_EQ(text(b, name(1)), nullptr);
    EXPECT_EQ(f.adressenSeiteFeld->text(), QStringLiteral("1"));
}

TEST(Kalendertag, TagImRaster) {
    // Gives round numbers: W' = 8100, cells 1080 wide and 1000 high, first cell from (810, 1600).
    // Column 7 runs from 7290 to 8370 and row 6 ends at 7600.
    const Monatsraster g(9000, 8000);
    const Date sept = Date::fromYmd(2024, 9, 1);
    EXPECT_EQ(kalendertag_bei(g.W, g.H, sept, g.x1(1), (g.y1(1) + g.y2(1)) / 2), std::nullopt);  // grid line
    EXPECT_EQ(kalendertag_bei(g.W, g.H, sept, g.x1(7) + 1, g.y1(1) + 1), sept);
    // The last corner lies in cell 42, which would be day 36 and is held at the 30th.
    EXPECT_EQ(kalendertag_bei(g.W, g.H, sept, g.x2(7) - 1, g.y2(6) - 1), Date::fromYmd(2024, 9, 30));
    EXPECT_EQ(kalendertag_bei(g.W, g.H, sept, 0, 0), std::nullopt);
    // July 2024 begins on a Monday: cell 1.
    EXPECT_EQ(kalendertag_bei(g.W, g.H, Date::fromYmd(2024, 7, 20), g.x1(1) + 1, g.y1(1) + 1), Date::fromYmd(2024, 7, 1));
}

}  // namespace
}  // namespace pwk::test
