// The printed schedule: the dialog's lists and "Drucken", the editor's steps and saves, and
// the printed page with its table and calendar.
#include "printouts/schedule_print.h"

#include "core/kalender/spielplan_termine.h"
#include "mainwindow/print_menu.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/picture_box.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <QGroupBox>
#include <gtest/gtest.h>

namespace pwk::test {
namespace {

// The same name goes to the base class and to the league and match-day files, and the expected
// title "Spielplan: SV Nord Kreisliga" ends with it.
const QString kLiga = QStringLiteral("Kreisliga");

// One complete entry for match day 1, in the field order of a work file row: day, date, home,
// away, two goals, kick-off, meeting time and a last field. The goals and the last field stay
// empty. Kick-off comes before the meeting time, so 15:00 stands ahead of 14:00.
SpielplanEintrag eintrag_fuer_test() {
    return {Item::number(1), Item::date(spieltagDatum(1)), Item::text(QStringLiteral("A")), Item::text(QStringLiteral("B")),
            Item(), Item(), Item::text(QStringLiteral("15:00")), Item::text(QStringLiteral("14:00")), Item()};
}

// Writes a small season to disk, registers the schedule printout and brings up the main window
// before a test body runs. The own team, SV Nord, has five fixtures in six days, and the counts
// and indexes in the tests rest on that.
class SpielplanDruckTest : public PdfDruckTest {
protected:
    SpielplanDruckTest() : PdfDruckTest(Date::fromYmd(2024, 7, 20), kLiga) {}

    void SetUp() override {
        PdfDruckTest::SetUp();
        // A fatal failure in the base SetUp returns from that function alone, so it has to be
        // asked for here before files are written into an environment that was not set up.
        if (HasFatalFailure()) return;
        zeichenUmgebung();
        // Four teams, six match days: SV Nord at home on day 1, away on day 2 (last row),
        // free on day 3, at home on days 4 to 6.
        ligadateiSchreiben(kLiga, {QStringLiteral("SV Nord"), QStringLiteral("FC Süd"), QStringLiteral("TuS Ost"),
                                   QStringLiteral("VfB West")});
        for (int tag = 1; tag <= 6; ++tag) {
            std::vector<Begegnung> spiele;
            if (tag == 1) spiele = {{"SV Nord", "FC Süd", "2", "1"}};
            if (tag == 2) {
                // Nine blank rows push the own fixture into the tenth, so a search that stops at
                // the first blank row would not find day 2.
                spiele.assign(9, Begegnung{});
                spiele.push_back({"FC Süd", "SV Nord", "", ""});
            }
            if (tag >= 4) spiele = {{"SV Nord", "TuS Ost", "", ""}};
            spieltagSchreiben(kLiga, tag, spiele);
        }
        spielplan_druck_registrieren();
        hauptfenster();
        // Drops whatever was shown during the set-up, because several tests compare the whole list
        // of messages.
        meldungen_->gezeigt.clear();
    }

    static SpielplanDruckFenster& dialog() { return oeffnen<SpielplanDruckFenster>(); }
    // Forms::of loads a form that is not loaded yet, so a test that asks whether the editor exists
    // must use Forms::isLoaded first.
    static SpielplanDatenFenster& editor() { return Forms::of<SpielplanDatenFenster>(); }
};

TEST_F(SpielplanDruckTest, DialogOpensWithTheWholeSeasonChosen) {
    // Goes through the main window's event instead of dialog(), so the registration made in SetUp
    // is tested as well.
    hauptfenster().ereignisAusloesen(Hauptereignis::SpielplanMitUhrzeitDrucken);
    ASSERT_TRUE(Forms::isLoaded<SpielplanDruckFenster>());
    SpielplanDruckFenster& d = Forms::of<SpielplanDruckFenster>();
    EXPECT_EQ(d.startspieltagListe->listCount(), 6);
    EXPECT_EQ(d.startspieltagListe->list(5), QStringLiteral("Spieltag Nr. 6"));
    EXPECT_EQ(d.startspieltagListe->text(), QStringLiteral("Spieltag Nr. 1"));
    EXPECT_EQ(d.endspieltagListe->text(), QStringLiteral("Spieltag Nr. 6"));
    EXPECT_EQ(d.startdatumFeld->text(), spieltagDatum(1).toString());
    EXPECT_EQ(d.enddatumFeld->text(), spieltagDatum(6).toString());
    EXPECT_EQ(d.titelFeld->text(), QStringLiteral("Spielplan: SV Nord Kreisliga"));
    EXPECT_EQ(d.heimTreffenListe->text(), QStringLiteral("60 Minuten"));
    EXPECT_EQ(d.auswaertsTreffenListe->text(), QStringLiteral("75 Minuten"));
    EXPECT_EQ(d.anstossStundeAuswahl->text(), QStringLiteral("15"));
    EXPECT_EQ(d.anstossMinuteAuswahl->text(), QStringLiteral("00"));
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), QByteArray("\"Tabelle\"\r\n"));

    // A free day leaves the date box as it stands; the last row of a day is found.
    d.endspieltagListe->setListIndex(2);
    // Index 2 is day 3, where SV Nord is free, so the date of day 6 from the opening remains.
    EXPECT_EQ(d.enddatumFeld->text(), spieltagDatum(6).toString());
    d.endspieltagListe->setListIndex(1);
    EXPECT_EQ(d.enddatumFeld->text(), spieltagDatum(2).toString());
}

TEST_F(SpielplanDruckTest, DruckenWritesTheWorkFileAndOpensTheEditor) {
    SpielplanDruckFenster& d = dialog();
    // The hour is given without a leading zero. The kick-off keeps it as typed, "8:30", while the
    // calculated meeting time has two digits: 8:30 less 30 minutes is "08:00", less 75 minutes
    // "07:15".
    d.anstossStundeAuswahl->setText(QStringLiteral("8"));
    d.anstossMinuteAuswahl->setText(QStringLiteral("30"));
    d.heimTreffenListe->setListIndex(0);  // 30 minutes at home
    d.druckenKnopf->click();
    // The streamed text is evaluated only when the expectation fails, so front() is not called on
    // an empty list.
    EXPECT_TRUE(meldungen_->texte().empty()) << meldungen_->texte().front().toStdString();
    const std::vector<SpielplanEintrag> v = spielplan_temp_lesen();
    // Days 1, 2, 4, 5 and 6. The free day 3 leaves no row, so from index 2 on the index is no
    // longer the day less one.
    ASSERT_EQ(v.size(), 5u);
    EXPECT_EQ(v[0].anstoss, Item::text(QStringLiteral("8:30")));
    EXPECT_EQ(v[0].treffen, Item::text(QStringLiteral("08:00")));
    EXPECT_EQ(v[1].treffen, Item::text(QStringLiteral("07:15")));  // away: 75 minutes
    EXPECT_FALSE(d.isVisible());
    EXPECT_TRUE(editor().isVisible());
    EXPECT_EQ(editor().spieltagFeld->text(), QStringLiteral("1"));
    EXPECT_EQ(editor().spielplantitelFeld->text(), QStringLiteral("Spielplan: SV Nord Kreisliga"));
    EXPECT_EQ(editor().spielFeld->text(), QStringLiteral("SV Nord - FC Süd"));
}

TEST_F(SpielplanDruckTest, WorkFileBytesOfTwoDays) {
    SpielplanDruckFenster& d = dialog();
    d.endspieltagListe->setListIndex(1);  // days 1 to 2
    d.druckenKnopf->click();
    const QString tag1 = spieltagDatum(1).isoString(), tag2 = spieltagDatum(2).isoString();
    // The leading 2 agrees with the two rows below it. Dates stand between # signs, texts in
    // quotes, and empty items leave nothing between their commas, as the goals of day 2 and the
    // last field do. With the lists untouched, 15:00 less 60 minutes at home gives 14:00, less 75
    // minutes away 13:45.
    EXPECT_EQ(lesen(QStringLiteral("/temp/Spielplan_temp")),
              QStringLiteral("2\r\n1,#%1#,\"SV Nord\",\"FC Süd\",\"2\",\"1\",\"15:00\",\"14:00\",\r\n"
                             "2,#%2#,\"FC Süd\",\"SV Nord\",,,\"15:00\",\"13:45\",\r\n")
                  .arg(tag1, tag2)
                  .toUtf8());
}

TEST_F(SpielplanDruckTest, NothingFoundOrNoValidKickOff) {
    SpielplanDruckFenster& d = dialog();
    // Index 4 is day 5 and index 2 below is day 3, so no day lies in the range.
    d.startspieltagListe->setListIndex(4);
    d.endspieltagListe->setListIndex(2);  // start after end
    d.druckenKnopf->click();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral("Keine Daten vorhanden.")});
    EXPECT_EQ(lesen(QStringLiteral("/temp/Spielplan_temp")), QByteArray(",\r\n\r\n"));
    // The order of the two conditions matters: editor() would itself load the form.
    EXPECT_FALSE(Forms::isLoaded<SpielplanDatenFenster>() && editor().isVisible());
    EXPECT_EQ(editor().spieltagFeld->text(), QStringLiteral("5"));  // the boxes are filled all the same

    meldungen_->gezeigt.clear();
    spielplan_temp_schreiben({});
    const QByteArray vorher = lesen(QStringLiteral("/temp/Spielplan_temp"));
    // An hour past 23, one that is no number and an empty one. Each must give one message and
    // leave the work file's bytes alone.
    for (const char* stunde : {"24", "x", ""}) {
        d.anstossStundeAuswahl->setText(QString::fromLatin1(stunde));
        d.druckenKnopf->click();
    }
    EXPECT_EQ(meldungen_->texte().size(), 3);
    EXPECT_EQ(meldungen_->texte().back(), QStringLiteral("Bitte eine gültige Anstoßzeit eingeben."));
    EXPECT_EQ(lesen(QStringLiteral("/temp/Spielplan_temp")), vorher);

    // A damaged match-day file: its message, and the work file in its empty form.
    d.anstossStundeAuswahl->setText(QStringLiteral("15"));
    // The range has to cover day 2 again, or the damaged file written below would not be read.
    d.startspieltagListe->setListIndex(0);
    d.endspieltagListe->setListIndex(5);
    // A filled work file beforehand makes the last check meaningful: the empty form can then only
    // come from the failed run.
    spielplan_temp_schreiben({eintrag_fuer_test()});
    // The opening quote is never closed, which makes the record unreadable.
    schreiben(spieltagDatei(kLiga, 2), QByteArray("\"kaputt\r\n"));
    meldungen_->gezeigt.clear();
    d.druckenKnopf->click();
    // Has to be an ASSERT, since front() on an empty list in the next line would be undefined.
    ASSERT_EQ(meldungen_->texte().size(), 1);
    EXPECT_TRUE(meldungen_->texte().front().contains(QStringLiteral("Spieltag"))) << meldungen_->texte().front().toStdString();
    EXPECT_EQ(lesen(QStringLiteral("/temp/Spielplan_temp")), QByteArray(",\r\n\r\n"));
}

// The editor's labels and boxes are tall enough for their font, and the dialog's labels say
// what their lists hold, once each.
TEST_F(SpielplanDruckTest, BoxesHoldTheirTextAndLabelsNameTheirLists) {
    dialog().druckenKnopf->click();
    SpielplanDatenFenster& e = editor();
    // Naming QWidget* as the element type lets pointers to different widget classes stand in one
    // list; a bare braced list needs one common type.
    for (QWidget* w : std::initializer_list<QWidget*>{e.spielplantitelBeschriftung, e.spielplantitelFeld, e.vonBeschriftung,
                                                      e.vonDatumFeld, e.bisBeschriftung, e.bisDatumFeld,
                                                      e.spieltagBeschriftung, e.spieltagFeld, e.datumFeld, e.spielFeld,
                                                      e.treffenFeld, e.spielbeginnFeld}) {
        // The size hint follows the widget's font, so a larger font without a taller box fails
        // here.
        EXPECT_GE(w->height(), w->sizeHint().height()) << w->objectName().toStdString();
    }
    SpielplanDruckFenster& d = dialog();
    EXPECT_NE(d.titelBeschriftung->text(), d.titelRahmen->title());
    EXPECT_EQ(d.heimTreffenBeschriftung->text(), QStringLiteral("Treffen vor Heimspiel"));
    EXPECT_EQ(d.auswaertsTreffenBeschriftung->text(), QStringLiteral("Treffen vor Auswärtsspiel"));
    EXPECT_TRUE(d.heimTreffenListe->list(0).endsWith(QStringLiteral("Minuten")));
}

TEST_F(SpielplanDruckTest, EditorStepsByMatchDayAndSavesTimes) {
    dialog().druckenKnopf->click();
    SpielplanDatenFenster& e = editor();
    // Stepping starts from the number in this box, which the user can overwrite, and not from a
    // remembered position.
    e.spieltagFeld->setText(QStringLiteral("1"));
    e.zurueckKnopf->click();  // "<" at the first entry stays
    EXPECT_EQ(e.spieltagFeld->text(), QStringLiteral("1"));
    e.weiterKnopf->click();
    EXPECT_EQ(e.spieltagFeld->text(), QStringLiteral("2"));
    EXPECT_EQ(e.spielFeld->text(), QStringLiteral("FC Süd - SV Nord"));
    e.weiterKnopf->click();  // day 3: no entry, the boxes keep day 2's
    EXPECT_EQ(e.spieltagFeld->text(), QStringLiteral("3"));
    EXPECT_EQ(e.spielFeld->text(), QStringLiteral("FC Süd - SV Nord"));
    // From day 3 the first three clicks reach 4, 5 and 6; the other two must stay at 6.
    for (int i = 0; i < 5; ++i) e.weiterKnopf->click();
    EXPECT_EQ(e.spieltagFeld->text(), QStringLiteral("6"));  // the last entry's day

    e.spieltagFeld->setText(QStringLiteral("4"));
    e.treffenFeld->setText(QStringLiteral("18:30"));
    e.spielbeginnFeld->setText(QStringLiteral("19:00"));
    const std::vector<SpielplanEintrag> vorher = spielplan_temp_lesen();
    e.zeitenUebernehmen();
    EXPECT_EQ(meldungen_->texte().back(), QStringLiteral("Änderung wurde gespeichert."));
    const std::vector<SpielplanEintrag> nachher = spielplan_temp_lesen();
    // Stops before the loop reads vorher by an index that might not exist.
    ASSERT_EQ(nachher.size(), vorher.size());
    for (std::size_t i = 0; i < nachher.size(); ++i) {
        SpielplanEintrag erwartet = vorher[i];
        // Index 2 is day 4, because day 3 has no row. The other entries must come back exactly as
        // they were.
        if (i == 2) {
            erwartet.treffen = Item::text(QStringLiteral("18:30"));
            erwartet.anstoss = Item::text(QStringLiteral("19:00"));
        }
        EXPECT_EQ(nachher[i], erwartet) << i;
    }

    // A day without an entry: said so, the file unchanged.
    const QByteArray datei = lesen(QStringLiteral("/temp/Spielplan_temp"));
    // The time boxes still hold 18:30 and 19:00, so a save that picked a neighbouring day would
    // show in the file.
    e.spieltagFeld->setText(QStringLiteral("3"));
    e.zeitenUebernehmen();
    EXPECT_EQ(meldungen_->texte().back(), QStringLiteral("Für diesen Spieltag gibt es keinen Eintrag."));
    EXPECT_EQ(lesen(QStringLiteral("/temp/Spielplan_temp")), datei);

    // A box without a whole number starts at the first entry's day.
    e.spieltagFeld->setText(QStringLiteral("x"));
    e.weiterKnopf->click();
    EXPECT_EQ(e.spieltagFeld->text(), QStringLiteral("1"));
}

TEST_F(SpielplanDruckTest, PrintedPageShowsTheTableAndTheMarkedCalendar) {
    dialog().druckenKnopf->click();
    meldungen_->gezeigt.clear();
    // The answer must be queued before the call, which asks its question while it runs.
    meldungen_->antworte(Antwort::Ja);
    editor().spielplanDrucken();
    ASSERT_EQ(pdfs().size(), 1) << QStringList(meldungen_->texte().begin(), meldungen_->texte().end()).join(u'|').toStdString();
    const QString text = pdfText();
    // Both meeting times are looked for: 14:00 belongs to the home games, 13:45 to the away game
    // on day 2. The names hold umlauts and ß, hence the conversion from UTF-8.
    for (const char* t : {"Spielplan: SV Nord Kreisliga", "1. Spieltag", "Spieltag", "Spielpaarung", "Anstoß", "Treffen", "Kalender",
                          "SV Nord - FC Süd", "15:00 Uhr", "14:00 Uhr", "13:45 Uhr", "August 2024", "Januar 2025"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    // The calendar covers six months, August to January, although the fixtures end in September.
    EXPECT_FALSE(text.contains(QStringLiteral("Februar 2025")));

    // The fixture days are blue: five own fixtures in August and September 2024.
    int blau = 0;
    // Colours are counted in the page's recorded drawing commands, since the text taken from the
    // PDF does not carry them.
    for (const ZeichenBefehl& z : Forms::of<SpielplanDruckSeite>().seitenBild->anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == QColor(0, 0, 255)) ++blau;
    EXPECT_EQ(blau, 5 + 5);  // five match-day cells of the table, five calendar days

    // Every confirmed print prints again.
    meldungen_->antworte(Antwort::Ja);
    editor().spielplanDrucken();
    EXPECT_EQ(pdfs().size(), 2);
}

TEST_F(SpielplanDruckTest, NoEntriesNothingPrinted) {
    spielplan_temp_schreiben({});
    druckfenster_zeigen(QStringLiteral("SpielplanDruckSeite"));
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral("Es gibt keine Spiele mit Treffpunkt zum Drucken.")});
    EXPECT_TRUE(pdfs().isEmpty());
    // Asked through isLoaded, because Forms::of would load the page and so spoil the check.
    EXPECT_FALSE(Forms::isLoaded<SpielplanDruckSeite>());
}

// A real club's names: the page is white paper, the long title keeps inside the page's frame,
// and the long pairing ends before the kick-off time beside it.
TEST_F(SpielplanDruckTest, LangeNamenBleibenInIhrenSpaltenAufWeissemPapier) {
    EXPECT_EQ(Forms::of<SpielplanDruckSeite>().seitenBild->backColor(), QColor(255, 255, 255));

    SpielplanEintrag e = eintrag_fuer_test();
    e.heim = Item::text(QStringLiteral("SV Germania Bietigheim-Bissingen II"));
    e.gast = Item::text(QStringLiteral("TSV Schwäbisch Hall-Hessental"));
    spielplan_temp_schreiben({e});
    PictureBox b(nullptr, QStringLiteral("Seite"));
    // The size must be set before drawing, as the page's positions are fractions of the box's
    // width and height.
    b.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    spielplan_seite_zeichnen(
        b, QStringLiteral("Spielplan: SV Germania Bietigheim-Bissingen II Kreisliga A Hohenlohe-Franken 2024/2025"));

    // The page's unit of width is the box width divided by 1.25, so factors above 1 still lie on
    // the paper: the frame's right edge at 1.11 W is 1.11 / 1.25 = 88.8 % of the box width, its
    // left edge at 0.09 W is 7.2 %.
    const double W = b.breite() / 1.25;
    // These point into the display list of b, so b must not be drawn again while they are in use.
    const ZeichenBefehl* titel = nullptr;
    const ZeichenBefehl* paarung = nullptr;
    const ZeichenBefehl* anstoss = nullptr;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text) continue;
        // Comparing the beginning alone keeps the search independent of how the end of a long text
        // is drawn.
        if (z.text.startsWith(QStringLiteral("Spielplan:"))) titel = &z;
        if (z.text.startsWith(QStringLiteral("SV Germania"))) paarung = &z;
        if (z.text == QStringLiteral("15:00 Uhr")) anstoss = &z;
    }
    ASSERT_TRUE(titel && paarung && anstoss);
    const QRectF rahmen(b.nachPixel(0.09 * W, 0), b.nachPixel(1.11 * W, b.hoehe()));
    EXPECT_LE(textTinte(*titel).right(), rahmen.right());
    EXPECT_LT(textTinte(*paarung).right(), textTinte(*anstoss).left());
}

// The calendar's weekday heads and day numbers keep to their columns, the last one ending at
// the frame's right edge; the times stand in the middle of their row, as the pairing does.
TEST_F(SpielplanDruckTest, KalenderUndUhrzeitenBleibenInIhrenKaesten) {
    std::vector<SpielplanEintrag> eintraege;
    for (int tag = 1; tag <= 3; ++tag) {
        SpielplanEintrag e = eintrag_fuer_test();
        e.spieltag = Item::number(tag);
        // Gives 10, 17 and 24 August 2024, so the calendar starts in August.
        e.datum = Item::date(Date::fromYmd(2024, 8, 3 + 7 * tag));
        eintraege.push_back(e);
    }
    spielplan_temp_schreiben(eintraege);
    PictureBox b(nullptr, QStringLiteral("Seite"));
    b.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    spielplan_seite_zeichnen(b, QStringLiteral("Spielplan"));

    const double W = b.breite() / 1.25;
    const double rahmenRechts = b.nachPixel(1.11 * W, 0).x();
    // The frame runs from 0.09 W to 1.11 W, and its 1.02 W are shared by 38 columns. Subtracting
    // the pixel position of 0 leaves a pure width without any offset.
    const double spalte = b.nachPixel(1.02 * W / 38, 0).x() - b.nachPixel(0, 0).x();
    int tage = 0, wochentage = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text) continue;
        const QRectF tinte = textTinte(z);
        const QString t = z.text.trimmed();
        bool zahl = false;
        t.toInt(&zahl);
        const bool wochentag = QStringList{"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"}.contains(t);
        // Plain numbers count as calendar days only below 1 / 2.25 of the height, about 44 %,
        // which keeps out numbers in the table above. Texts such as "15:00 Uhr" already fail the
        // conversion to a number.
        if (!wochentag && !(zahl && z.p1.y() > b.hoehe() / 2.25)) continue;
        (wochentag ? wochentage : tage) += 1;
        EXPECT_LE(tinte.width(), spalte) << t.toStdString();
        // One pixel of tolerance, as the last column ends exactly at the frame.
        EXPECT_LE(tinte.right(), rahmenRechts + 1) << t.toStdString();
    }
    EXPECT_EQ(wochentage, 38);
    // 184 days in all; a missing or doubled day number changes the sum.
    EXPECT_EQ(tage, 31 + 30 + 31 + 30 + 31 + 31);  // August 2024 to January 2025

    // Vertical middle of the ink of the first text that matches, or -1 when there is none. The
    // three rows hold the same texts, so the first match stands for the row.
    const auto mitte = [&](const QString& text) {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == text) return textTinte(z).center().y();
        // Written as a double because the lambda's return type is deduced and both returns must
        // agree.
        return -1.0;
    };
    const double paarung = mitte(QStringLiteral("A - B"));
    // Without this, texts missing altogether would pass below, as -1 compared with -1 is near
    // enough.
    ASSERT_GT(paarung, 0);
    EXPECT_NEAR(mitte(QStringLiteral("15:00 Uhr")), paarung, 1.5);
    EXPECT_NEAR(mitte(QStringLiteral("14:00 Uhr")), paarung, 1.5);
}

}  // namespace
}  // namespace pwk::test
