// The next-days panel (ten rows, silent end at the first fault) and the right-hand calendar
// (35 rows, faults leave out only their entries), and the panel presses.
#include "calendar/tests/kalender_testhilfe.h"

#include "calendar/day_panels.h"
#include "core/dateien/store.h"
#include "platform/tests/text_tinte.h"

namespace pwk::test {
namespace {

// Draws the next-days panel and the right-hand calendar from small data files and checks the
// resulting display list instead of a rendered image. A test writes its records, calls laden() so
// that the program reads them, sets tafelDatumFeld and then runs the drawing procedure. Positions
// are rebuilt from fractions of the picture's width and height, and texts and fills are looked up
// there. Both panels take their first day from the same tafelDatumFeld, so it is set again before
// each drawing that should start from a known day. The last test presses the panels and reads only
// that field.
const QColor kGelb(255, 255, 0);
const QColor kOrange(255, 150, 10);
const QColor kMagenta(255, 0, 255);

class TagesTafelTest : public KalenderTest {
protected:
    // Today is fixed to Friday, 1 March 2024. The leap year puts 29 February just before it, which
    // the 35-day calendar and the backward press both cross.
    TagesTafelTest() : KalenderTest(Date::fromYmd(2024, 3, 1)) {}

    void SetUp() override {
        KalenderTest::SetUp();
        // A failed ASSERT in the base SetUp leaves only that function, so the failure has to be
        // asked for here before more files are written.
        if (HasFatalFailure()) return;
        QDir().mkpath(QStringLiteral("Liga/Spiele"));
        // A count of 0 gives lists that exist but hold nothing. A test that needs entries writes
        // the same file again with its own count, after this and before laden().
        schreiben(QStringLiteral("\\WPK_sondertermine"), RecordWriter().number(0));
        schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht_termine"), RecordWriter().number(0));
        schreiben(QStringLiteral("/liga/spiele/Freundschaftsspiele_Liga1"), RecordWriter().number(0));
        schreiben(QStringLiteral("/liga/spiele/Pokalspiele_Liga1"), RecordWriter().number(0));
    }

    static void trainingstag(const Date& d) {
        schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), RecordWriter().number(1).date(d));
    }
    // A training day on 4 March with the unit planned on it, from the week plan "Wochenplan-Herbst".
    static void einheitVerplanen(const QString& einheit) {
        // The day goes into the list of training days as well as into the plan, with the same date
        // in both files.
        trainingstag(Date::fromYmd(2024, 3, 4));
        RecordWriter v;
        v.number(1);
        v.line({Item::date(Date::fromYmd(2024, 3, 4)), T(einheit), T("Wochenplan-Herbst"), N(3), N(12), T("Grün")});
        schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt"), v);
    }
    static void pokalspiel(const Date& d) {
        RecordWriter w;
        w.number(1);
        // The cup date is stored as text, "08.03.2024" for example, unlike the date items in the
        // training and special-date files.
        w.line({T("Pokal1"), T(d.toString())});
        schreiben(QStringLiteral("/liga/spiele/Pokalspiele_Liga1"), w);
    }
    // Takes an Item instead of a Date so that a test can also put something that is no date into
    // the birthday column, the seventh of eight.
    static void kaderMitGeburtstag(const Item& geburtstag) {
        RecordWriter w;
        w.number(1);
        w.line({T("Erster"), T(""), T(""), T(""), T(""), T(""), geburtstag, Item()});
        schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);
    }
};

TEST_F(TagesTafelTest, NaechsteTageZeilenSpieleUndMarken) {
    spieltagSchreiben(QStringLiteral("Liga1"), 1, {{QStringLiteral("Heim"), QStringLiteral("Nord"), "", ""}},
                      Date::fromYmd(2024, 3, 5));
    RecordWriter s;
    s.number(1);
    s.line({Item::date(Date::fromYmd(2024, 3, 7)), T("Fest")});
    schreiben(QStringLiteral("\\WPK_sondertermine"), s);
    schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht_termine"),
              RecordWriter().number(1).date(Date::fromYmd(2024, 3, 7)));
    pokalspiel(Date::fromYmd(2024, 3, 8));
    // Born in 1990 and expected in the rows of 2024: a birthday is matched by day and month, not
    // by year.
    kaderMitGeburtstag(Item::date(Date::fromYmd(1990, 3, 4)));
    laden();
    HauptFenster& f = hauptfenster();
    f.tafelDatumFeld->setText(QStringLiteral("1.3.2024"));
    hauptfenster_prozeduren().naechste_tage_zeichnen();

    const PictureBox& b = *f.naechsteTageTafel;
    // R is the height of one row. Row k stands for the day k - 1 days after the start, so 5 March
    // is row 5 and 10 March is row 10.
    const double W = b.scaleWidth(), H = b.scaleHeight(), R = 0.9 * H / 11;
    auto T0 = [&](int k) { return 0.15 * H + (k - 1) * R; };
    EXPECT_EQ(f.tafelDatumFeld->text(), QStringLiteral("01.03.2024"));
    EXPECT_NE(text(b, QStringLiteral("Heute und die nächsten Tage")), nullptr);
    EXPECT_EQ(texte(b, QStringLiteral("10.03.2024")).size(), 1u);  // once, in its date box
    EXPECT_EQ(text(b, QStringLiteral("11.03.2024")), nullptr);
    // Fills of rows 1 to 4, Friday to Monday: the two bluish ones belong to Saturday and Sunday.
    // Each row has two filled boxes with the same top left corner, hence the colour twice.
    const QColor zeilen[] = {QColor(240, 240, 240), QColor(210, 210, 255), QColor(160, 160, 255), QColor(210, 210, 210)};
    for (int k = 1; k <= 4; ++k) {
        EXPECT_EQ(fuellungen(b, 0.01 * W, T0(k)), (std::vector<QColor>{zeilen[k - 1], zeilen[k - 1]})) << "row " << k;
    }
    const ZeichenBefehl* nord = text(b, QStringLiteral("Nord(H)"));
    ASSERT_NE(nord, nullptr);
    EXPECT_TRUE(nahe(nord->p1.x(), 0.24 * W));
    // Its letters within the game box of row 5.
    const QRectF tinte = test::textTinte(*nord);
    // The row's top is T0(5) = 4R + 0.15H and its bottom 5R + 0.15H; the game box starts 0.02H
    // below the top. The ink is compared in pixels, with one pixel to spare for rounding.
    EXPECT_GE(tinte.top(), b.nachPixel(0, 4 * R + 0.17 * H).y() - 1);
    EXPECT_LE(tinte.bottom(), b.nachPixel(0, 5 * R + 0.15 * H).y() + 1);
    EXPECT_NE(text(b, QStringLiteral("Erster")), nullptr);
    // 7 March: the special date's yellow mark under the message's orange one.
    EXPECT_EQ(fuellungen(b, 0.91 * W, 6 * R + 0.17 * H), (std::vector<QColor>{kGelb, kOrange}));
    // No friendly games; the cup game of 8 March.
    EXPECT_EQ(fuellungen(b, 0.93 * W, 7 * R + 0.18 * H), std::vector<QColor>{kMagenta});
}

TEST_F(TagesTafelTest, NaechsteTageEndenStillAmErstenFehler) {
    trainingstag(Date::fromYmd(2024, 3, 2));
    pokalspiel(Date::fromYmd(2024, 3, 8));
    // An empty text stands where a date belongs. The ten dates are still printed, but the cup mark
    // of 8 March, present in the test before, must be missing.
    kaderMitGeburtstag(T(""));
    laden();
    HauptFenster& f = hauptfenster();
    f.tafelDatumFeld->setText(QStringLiteral("1.3.2024"));
    hauptfenster_prozeduren().naechste_tage_zeichnen();
    const PictureBox& b = *f.naechsteTageTafel;
    EXPECT_NE(text(b, QStringLiteral("10.03.2024")), nullptr);
    EXPECT_EQ(text(b, QStringLiteral("TE")), nullptr);
    EXPECT_TRUE(fuellungen(b, 0.93 * b.scaleWidth(), 7 * 0.9 * b.scaleHeight() / 11 + 0.18 * b.scaleHeight()).empty());

    // Without the league file the panel keeps its drawing; without a date only the heading.
    QFile::remove(unten(QStringLiteral("Liga/Liga1")));
    // The file was removed directly on disk, so contents already held in memory have to be dropped
    // before the panel can notice.
    dateiinhalte_vergessen();
    f.tafelDatumFeld->setText(QStringLiteral("kein Datum"));
    hauptfenster_prozeduren().naechste_tage_zeichnen();
    // The field already holds no date here, yet the old rows remain: a missing league stops the
    // procedure before it clears the picture. With the league back, the same field text leads to a
    // cleared panel with the heading alone.
    EXPECT_NE(text(b, QStringLiteral("10.03.2024")), nullptr);
    ligadateiSchreiben(QStringLiteral("Liga1"), {QStringLiteral("Heim"), QStringLiteral("Nord"), QStringLiteral("Süd"),
                                                QStringLiteral("West")});
    hauptfenster_prozeduren().naechste_tage_zeichnen();
    EXPECT_NE(text(b, QStringLiteral("Heute und die nächsten Tage")), nullptr);
    EXPECT_EQ(text(b, QStringLiteral("10.03.2024")), nullptr);
}

TEST_F(TagesTafelTest, RechterKalenderFuenfunddreissigTage) {
    // A league of 19 teams: 38 match days, the last one read.
    QStringList teams{QStringLiteral("Heim"), QStringLiteral("Nord")};
    // Two names plus T3 to T19 make 19 teams. With an odd number one team rests each day, so a
    // double round takes 2 * 19 = 38 match days.
    for (int i = 3; i <= 19; ++i) teams.append(QStringLiteral("T%1").arg(i));
    ligaSchreiben(QStringLiteral("Liga19"), teams, 38);
    spieltagSchreiben(QStringLiteral("Liga19"), 38, {{QStringLiteral("Nord"), QStringLiteral("Heim"), "", ""}},
                      Date::fromYmd(2024, 3, 10));
    // Makes Liga19 the selected league in place of the fixture's Liga1, with "Heim" still the own
    // team. It must come before laden().
    auswahldateienSchreiben(QStringLiteral("Liga19"), QStringLiteral("Heim"));
    einheitVerplanen(QStringLiteral("Kondition_ABCDEFGH"));
    // Messages on 5, 6 (no message file) and 7 March.
    schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht_termine"),
              RecordWriter().number(3).date(Date::fromYmd(2024, 3, 5)).date(Date::fromYmd(2024, 3, 6)).date(
                  Date::fromYmd(2024, 3, 7)));
    schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht05.03.2024"), RecordWriter().text("[Trainingseinheit] a"));
    schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht07.03.2024"), RecordWriter().text("[Text] b"));
    laden();
    HauptFenster& f = hauptfenster();
    f.tafelDatumFeld->setText(QStringLiteral("28.02.2024"));
    hauptfenster_prozeduren().kalender_rechts_zeichnen();

    const PictureBox& b = *f.kalenderTafel;
    const double W = b.scaleWidth(), H = b.scaleHeight(), r = 0.9 * H / 35;
    EXPECT_EQ(f.tafelDatumFeld->text(), QStringLiteral("28.02.2024"));
    // Row 1 is 28 February and row 3 is 1 March. Row 33 is then 31 March, and row 35, the last, is
    // 2 April.
    EXPECT_NE(text(b, QStringLiteral("02.04.2024")), nullptr);
    EXPECT_EQ(text(b, QStringLiteral("03.04.2024")), nullptr);
    // Today's date cell (row 3) is red with the date in white bold.
    EXPECT_EQ(kastenBei(b, 0.01 * W, 0.1 * H + 2 * r)->fuellFarbe, kRot);
    const ZeichenBefehl* heute = text(b, QStringLiteral("01.03.2024"));
    ASSERT_NE(heute, nullptr);
    EXPECT_EQ(heute->farbe, kWeiss);
    EXPECT_TRUE(heute->fett);
    EXPECT_NE(text(b, QStringLiteral("Training")), nullptr);
    EXPECT_NE(text(b, QStringLiteral("Kondition")), nullptr);
    // The plan's first 12 characters, cut with "…" where its box is too narrow for them.
    const ZeichenBefehl* plan = nullptr;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text.startsWith(QStringLiteral("Woch"))) plan = &z;
    ASSERT_NE(plan, nullptr);
    // Both outcomes are accepted because the width of the letters depends on the font. A cut text
    // must still be a beginning of "Wochenplan-H" once the "…" is taken off.
    EXPECT_TRUE(plan->text == QStringLiteral("Wochenplan-H") ||
                (plan->text.endsWith(u'…') && QStringLiteral("Wochenplan-H").startsWith(plan->text.chopped(1))))
        << plan->text.toStdString();
    EXPECT_LE(test::textTinte(*plan).right(), b.nachPixel(0.85 * W, 0).x() + 1);
    const ZeichenBefehl* woche = text(b, QStringLiteral("3/12"));
    ASSERT_NE(woche, nullptr);
    EXPECT_EQ(woche->farbe, QColor(140, 140, 140));
    // "Heim" is the second team of this pairing, so the opponent carries (A); in the first test it
    // was the first team and the opponent carried (H).
    EXPECT_NE(text(b, QStringLiteral("Nord(A)")), nullptr);
    EXPECT_EQ(daten().liga_kopf.liga_spieltage, 38);
    // The argument is a row number, not a day of the month: row 7 is 5 March, row 8 is 6 March and
    // row 9 is 7 March. The "[Trainingseinheit]" message gives blue; the "[Text]" message and the
    // day without a file give orange.
    auto marke = [&](int d) { return fuellungen(b, 0.91 * W, 0.115 * H + (d - 1.5) * r); };
    EXPECT_EQ(marke(7), std::vector<QColor>{kBlau});
    EXPECT_EQ(marke(8), std::vector<QColor>{kOrange});
    EXPECT_EQ(marke(9), std::vector<QColor>{kOrange});
}

// A unit of the category stored as "Spass" reads "Spaß" in both panels, in full on the
// right calendar and in its first four letters in the next days.
TEST_F(TagesTafelTest, EinheitenkategorieWieDerTrainerSieLiest) {
    einheitVerplanen(QStringLiteral("Spass_ABCDEFGH"));
    laden();
    HauptFenster& f = hauptfenster();
    const std::pair<const char*, PictureBox*> tafeln[] = {{"rechter Kalender", f.kalenderTafel},
                                                          {"nächste Tage", f.naechsteTageTafel}};
    for (const auto& [was, tafel] : tafeln) {
        SCOPED_TRACE(was);
        f.tafelDatumFeld->setText(QStringLiteral("1.3.2024"));
        if (tafel == f.kalenderTafel) hauptfenster_prozeduren().kalender_rechts_zeichnen();
        else hauptfenster_prozeduren().naechste_tage_zeichnen();
        EXPECT_NE(text(*tafel, QStringLiteral("Spaß")), nullptr);
        EXPECT_EQ(text(*tafel, QStringLiteral("Spass")), nullptr);
        // "Spas" would appear if the name were cut to four letters before "ss" became "ß". "Spaß"
        // has exactly four letters, so the right order gives the same text in both panels.
        EXPECT_EQ(text(*tafel, QStringLiteral("Spas")), nullptr);
    }
}

// Two birthdays on one day share the birthday box in both panels: one text, the names one
// after the other, inside the box and so over no other name.
TEST_F(TagesTafelTest, GeburtstageEinesTagesTeilenIhrenKasten) {
    RecordWriter w;
    w.number(2);
    // Both names begin with "Ma", so the search below would also find the second one if it were
    // printed as a text of its own.
    for (const char* name : {"Markus Köhler", "Maximilian-Alexander Schneider-Wöhrmann"})
        w.line({T(QString::fromUtf8(name)), T(""), T(""), T(""), T(""), T(""), Item::date(Date::fromYmd(1990, 3, 4)),
                Item()});
    schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);
    laden();
    HauptFenster& f = hauptfenster();
    for (const bool rechts : {false, true}) {
        f.tafelDatumFeld->setText(QStringLiteral("1.3.2024"));
        if (rechts)
            hauptfenster_prozeduren().kalender_rechts_zeichnen();
        else
            hauptfenster_prozeduren().naechste_tage_zeichnen();
        const PictureBox& b = rechts ? *f.kalenderTafel : *f.naechsteTageTafel;
        const double W = b.scaleWidth();
        // Collected anew for each panel, as the pointers lead into the display list of the picture
        // just drawn.
        std::vector<const ZeichenBefehl*> namen;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text.startsWith(QStringLiteral("Ma"))) namen.push_back(&z);
        ASSERT_EQ(namen.size(), 1u) << rechts;
        // The names one after the other, as far as the box holds them.
        const QString& t0 = namen[0]->text;
        const QString beide = QStringLiteral("Markus Köhler, Maximilian-Alexander Schneider-Wöhrmann");
        // Either the full line or a cut one passes. The size check keeps a bare "…" or a scrap of
        // one or two letters from counting as a name.
        EXPECT_TRUE(t0 == beide || (t0.endsWith(u'…') && t0.size() > 3 && beide.startsWith(t0.chopped(1))))
            << t0.toStdString();
        const QRectF t = test::textTinte(*namen[0]);
        EXPECT_GE(t.left(), b.nachPixel(0.61 * W, 0).x() - 1) << rechts;
        EXPECT_LE(t.right(), b.nachPixel(0.89 * W, 0).x() + 1) << rechts;
    }
}

TEST_F(TagesTafelTest, PanelKlicksSchiebenDasDatum) {
    laden();
    HauptFenster& f = hauptfenster();
    f.tafelDatumFeld->setText(QStringLiteral("01.03.2024"));
    // Button 2 goes back one day, here over the month's end to 29 February.
    f.mausEreignisAusloesen(MausEreignis::NaechsteTageTafelGedrueckt, 2, 0, 10, 10);
    EXPECT_EQ(f.tafelDatumFeld->text(), QStringLiteral("29.02.2024"));
    // Button 4 leaves the date as it is.
    f.mausEreignisAusloesen(MausEreignis::NaechsteTageTafelGedrueckt, 4, 0, 10, 10);
    EXPECT_EQ(f.tafelDatumFeld->text(), QStringLiteral("29.02.2024"));
    // Button 1 goes forward one day. This press is on the other panel and continues from the date
    // the first one left, since both move the same field.
    f.mausEreignisAusloesen(MausEreignis::KalenderTafelGedrueckt, 1, 0, 10, 10);
    EXPECT_EQ(f.tafelDatumFeld->text(), QStringLiteral("01.03.2024"));
    // A box holding no date counts from today.
    f.tafelDatumFeld->setText(QStringLiteral("tafelDatumFeld"));
    // Today is 1 March and the press adds its one day to that, giving 2 March.
    f.mausEreignisAusloesen(MausEreignis::KalenderTafelGedrueckt, 1, 0, 10, 10);
    EXPECT_EQ(f.tafelDatumFeld->text(), QStringLiteral("02.03.2024"));
}

}  // namespace
}  // namespace pwk::test
