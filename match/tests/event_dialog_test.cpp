// The older match-event dialog SpielereignisseDialog: its load, the event buttons and list, the pickers,
// the list upkeep, saving a game and the grade button.
#include "core/dateien/gemeinsame_dateien.h"
#include "core/spiel/noten.h"
#include "core/spiel/spielereignisse.h"
#include "mainwindow/main_window.h"
#include "match/event_dialog.h"
#include "match/grade_entry.h"
#include "match/lineup_board.h"
#include "match/match_lists.h"
#include "match/tests/spiel_testhilfe.h"

#include <QFileInfo>

namespace pwk {
namespace {

using test::lesen;
using test::schreiben;

// Drives the match-event dialog through its public methods and widgets, then judges it by three
// things: the text its fields show, the bytes it leaves in the working files, and the messages
// collected in meldungen. The fixture writes a league and empty working files before the dialog
// exists, because the dialog reads them when dialog() first loads it. Tests that need a missing or
// different file therefore change it before that call. Events collect in \temp\spieleingeben, goal
// and pass points in \temp\totreffer and \temp\torablauf, and saving turns them into a game file
// plus an entry in the list of its kind. Expected messages are compared as whole lists, so an
// extra message fails a test as surely as a missing one.
QString Q(const char* s) { return QString::fromUtf8(s); }

class EreignisdialogTest : public test::SpielFensterTest {
protected:
    // The base SetUp must run first, since the helpers below write into the folders and league it
    // prepares. A fatal failure there does not end this method by itself, hence the explicit
    // return before anything is written.
    void SetUp() override {
        SpielFensterTest::SetUp();
        if (HasFatalFailure()) return;
        test::ligadateiSchreiben(test::kTestLiga, {Q("Heim"), Q("Nord"), Q("Süd")}, Q("2012/2013"));
        // A lone "0" line is a valid empty list: the first line holds the number of entries. The
        // three game lists below start the same way.
        schreiben(Q("\\temp\\spieleingeben"), QByteArray("0\r\n"));
        schreiben(Q("\\temp\\totreffer"), totreffer_leer());
        schreiben(Q("\\temp\\torablauf"), torablauf_leer());
        schreiben(Q("\\liga\\spiele\\allespiele_Kreisliga"), QByteArray("0\r\n"));
        schreiben(Q("/liga/spiele/Freundschaftsspiele_Kreisliga"), QByteArray("0\r\n"));
        schreiben(Q("/liga/spiele/Pokalspiele_Kreisliga"), QByteArray("0\r\n"));
    }
    // The first call in a test loads the dialog and so reads the files as they are at that moment;
    // later calls return the same loaded form.
    SpielereignisseDialog& dialog() { return Forms::of<SpielereignisseDialog>(); }
    QByteArray eingabe() { return lesen(Q("\\temp\\spieleingeben")); }
    // The texts of the event list at the line's top, left to right.
    std::vector<PictureBox::TextLauf> zeile(int r) {
        PictureBox& b = *dialog().ereignisliste;
        // Rows are 0.05 of the picture's height apart and counted from 1, so row 1 lies at 0.15
        // and row 16 at 0.9 of the height. The position is converted to pixels because the text
        // frames are compared in pixels, with less than one pixel allowed for rounding.
        const double y = b.nachPixel(0, 0.1 * b.hoehe() + 0.05 * b.hoehe() * r).y();
        std::vector<PictureBox::TextLauf> t;
        for (const auto& l : b.textLaeufe())
            if (std::abs(l.rahmen.top() - y) < 1.0) t.push_back(l);
        return t;
    }
};

// The first opponent offered is "Nord", the second club of the league file: "Heim" is the home
// side and not its own opponent. The three players come from the squad file, and the empty message
// list shows that a complete set of files loads silently.
TEST_F(EreignisdialogTest, LadenSetztListenUndVorgaben) {
    SpielereignisseDialog& f = dialog();
    EXPECT_EQ(f.torEntfernungAuswahl->text(), Q("[Art]"));
    EXPECT_EQ(f.gegentorEntfernungAuswahl->text(), Q("[Meter]"));
    EXPECT_EQ(f.kartenartAuswahl->text(), Q("Rot"));
    EXPECT_EQ(f.minuteAuswahl->text(), Q("1"));
    EXPECT_EQ(f.minuteAuswahl->listCount(), 120);
    EXPECT_EQ(f.saisonAuswahl->text(), Q("2012/2013"));
    EXPECT_EQ(f.gegnerAuswahl->text(), Q("Nord"));
    EXPECT_EQ(f.spielortAuswahl->text(), Q("_(Heim)"));
    EXPECT_EQ(f.torschuetzeAuswahl->listCount(), 3);
    EXPECT_EQ(f.torschuetzeAuswahl->text(), Q("[Spielername]"));
    EXPECT_EQ(f.datumFeld->text(), Q("10.08.2024"));
    EXPECT_TRUE(meldungen.gezeigt.empty());
}

TEST_F(EreignisdialogTest, FehlenderKaderLaesstDieListenLeerUndMeldetEinmal) {
    // Removed before dialog() is called, because the squad is read during the load. Several
    // pickers depend on this file, yet one message is expected, and the placeholder text stays
    // even though the list has no entries.
    QFile::remove(pfad(Q("\\liga\\spielerkader\\"), Q("erste")));
    SpielereignisseDialog& f = dialog();
    EXPECT_EQ(f.torschuetzeAuswahl->listCount(), 0);
    EXPECT_EQ(f.torschuetzeAuswahl->text(), Q("[Spielername]"));
    ASSERT_EQ(meldungen.gezeigt.size(), 1u);
    EXPECT_EQ(meldungen.gezeigt[0].titel, Q("Info"));
}

TEST_F(EreignisdialogTest, DatumspfeileUeberMonatUndJahr) {
    SpielereignisseDialog& f = dialog();
    // 2024 is a leap year, so one day before 1 March is 29 February. The second step crosses month
    // and year together, from 31.12.2024 to 01.01.2025.
    f.datumFeld->setText(Q("01.03.2024"));
    f.tagZurueck();
    EXPECT_EQ(f.datumFeld->text(), Q("29.02.2024"));
    f.datumFeld->setText(Q("31.12.2024"));
    f.tagVor();
    EXPECT_EQ(f.datumFeld->text(), Q("01.01.2025"));
    // A text that is no date is left as typed and reported. The list compared below holds one
    // message, so the two valid steps before it were silent.
    f.datumFeld->setText(Q("morgen"));
    f.tagVor();
    EXPECT_EQ(f.datumFeld->text(), Q("morgen"));
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{kMeldungDatumsangabe});
}

TEST_F(EreignisdialogTest, ButtonsSchreibenIhreEreignisse) {
    SpielereignisseDialog& f = dialog();
    f.minuteAuswahl->setText(Q("7"));
    f.gegentorSpeichern();
    f.karteSpeichern();
    // The leading 2 counts the events, and each event takes four lines: kind and minute, five
    // details, a pair, and eight point values. Details nobody picked are written as their
    // placeholders, while the card fills three of its five details and leaves the last two empty,
    // which gives the trailing ",,".
    EXPECT_EQ(eingabe(), QByteArray("2\r\n\"Gegentor\",7\r\n\"[Spielername]\",\"[Art]\",\"[Spielername]\",\"[Art]\",\"[Meter]\"\r\n"
                                    "0,0\r\n0,0,0,0,0,0,0,0\r\n"
                                    "\"Karten\",7\r\n\"Rot\",\"[Spielername]\",\"[Grund]\",,\r\n0,0\r\n0,0,0,0,0,0,0,0\r\n"));
    // "12a" starts with a number but is not one. The event must be refused as a whole: the file
    // stays byte for byte the same and one message appears.
    f.minuteAuswahl->setText(Q("12a"));
    const QByteArray vorher = eingabe();
    f.torSpeichern();
    EXPECT_EQ(eingabe(), vorher);
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{kMeldungMinute});
}

TEST_F(EreignisdialogTest, ListeZeigtDieLetztenSechzehnMitLaufendemStand) {
    SpielereignisseDialog& f = dialog();
    // One goal in minute 1 and sixteen cards in minutes 2 to 17 make seventeen events, one more
    // than the list has rows.
    f.torschuetzeAuswahl->setText(Q("Max"));
    f.minuteAuswahl->setText(Q("1"));
    f.torSpeichern();
    for (int m = 2; m <= 17; ++m) {
        f.minuteAuswahl->setText(QString::number(m));
        f.karteSpeichern();
    }
    const auto erste = zeile(1);
    ASSERT_GE(erste.size(), 4u);
    // The goal of minute 1 has dropped out of view, so row 1 shows minute 2. Its score is still 1
    // : 0, which proves that the running score is counted from the first event and not from the
    // first visible one.
    EXPECT_EQ(erste[0].text, Q(" 2 .Min"));
    // The kind is shown without its beginning: "Karten" appears as "arten", and further down
    // "Gegentor" as "entor".
    EXPECT_EQ(erste[1].text, Q("arten"));
    EXPECT_EQ(erste.back().text, Q(" 1 : 0 "));
    EXPECT_FALSE(zeile(16).empty());
    EXPECT_TRUE(zeile(17).empty());
    // A conceded goal without passer: "entor", nothing in column 4.
    f.alleDatenLoeschen();
    f.gegentorSpeichern();
    f.letztesElementLoeschen();  // redraws after dropping nothing but the last of one
    f.gegentorSpeichern();
    const auto z = zeile(1);
    // Four texts are minute, kind, name and score. An empty text drawn for the missing passer
    // would make it five.
    ASSERT_EQ(z.size(), 4u);
    EXPECT_EQ(z[1].text, Q("entor"));
    EXPECT_EQ(z[2].text, Q("[Spielername]"));
    EXPECT_EQ(z[3].text, Q(" 0 : 1 "));
}

TEST_F(EreignisdialogTest, PickerZeichnetSchusslinieOhneLueckenbrueckeUndFremderTextAendertNichts) {
    SpielereignisseDialog& f = dialog();
    PictureBox& b = *f.spielfeld;
    const double W = b.breite();
    const double H = b.hoehe();
    f.ablaufpunktAuswahl->setText(Q("Torschütze"));
    // Positions are given in the picture's own units, so they are built from its width and height
    // and hold for any size of the pitch.
    f.ablaufpunktSetzen(1, 0, 0.5 * W, 0.5 * H);
    f.ablaufpunktAuswahl->setText(Q("Vorlage2"));
    // Sets Vorlage2 straight after the scorer's point and leaves the pass between them unset. The
    // gap must not be bridged by a line.
    f.ablaufpunktSetzen(2, 0, 0.2 * W, 0.7 * H);
    std::vector<std::pair<QPointF, QPointF>> gepunktet;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Linie && z.linienStil == LinienStil::Punkt) gepunktet.push_back({z.p1, z.p2});
    // The one dotted line is the shot, ending at the middle of the width and a tenth of the
    // height.
    ASSERT_EQ(gepunktet.size(), 1u);
    EXPECT_EQ(gepunktet[0].second, QPointF(0.5 * W, 0.1 * H));
    // Taken after both points are set, so the comparison would notice a lost point as well as a
    // changed one.
    const QByteArray vorher = lesen(Q("\\temp\\torablauf"));
    // The picker's text is matched exactly. With a small first letter it names no point, and the
    // click changes nothing.
    f.ablaufpunktAuswahl->setText(Q("torschütze"));
    f.ablaufpunktSetzen(1, 0, 0.9 * W, 0.9 * H);
    EXPECT_EQ(lesen(Q("\\temp\\torablauf")), vorher);
    f.torablaufLoeschen();
    // Clearing does not empty the file but writes four pairs of zeros, one line for each point.
    EXPECT_EQ(lesen(Q("\\temp\\torablauf")), QByteArray("0,0\r\n0,0\r\n0,0\r\n0,0\r\n"));
    f.torpunktSetzen(1, 0, 0.5 * f.torBild->breite(), 0.25 * f.torBild->hoehe());
    // Points are stored as fractions of the picture: half its width and a quarter of its height
    // become 0.5,0.25 whatever the picture measures.
    EXPECT_EQ(lesen(Q("\\temp\\totreffer")), QByteArray("0.5,0.25\r\n"));
}

TEST_F(EreignisdialogTest, AktivierungLegtFehlendeListenAnUndSchweigtDanach) {
    QFile::remove(pfad(Q("/liga/spiele/Freundschaftsspiele_"), test::kTestLiga));
    // The cup list has entries while the friendly list is missing, so the test can tell creating a
    // missing list from overwriting an existing one.
    schreiben(Q("/liga/spiele/Pokalspiele_Kreisliga"), QByteArray("2\r\n\"A\",#2024-01-01#\r\n\"B\",#2024-01-02#\r\n"));
    SpielereignisseDialog& f = dialog();
    f.Show();
    EXPECT_EQ(lesen(Q("/liga/spiele/Freundschaftsspiele_Kreisliga")), QByteArray("0\r\n"));
    EXPECT_TRUE(lesen(Q("/liga/spiele/Pokalspiele_Kreisliga")).startsWith("2\r\n"));
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{kMeldungListenErstellt});
    EXPECT_TRUE(f.isVisible());
    QFile::remove(pfad(Q("/liga/spiele/Pokalspiele_"), test::kTestLiga));
    // The message of the first activation is cleared, so that anything found after the second
    // Show() was raised by it.
    meldungen.gezeigt.clear();
    f.Hide();
    f.Show();
    EXPECT_TRUE(meldungen.gezeigt.empty());
    // The check for missing lists belongs to the first activation. After hiding and showing the
    // same dialog, the removed list stays missing and no message appears.
    EXPECT_FALSE(dateiExistiert(pfad(Q("/liga/spiele/Pokalspiele_"), test::kTestLiga)));
}

TEST_F(EreignisdialogTest, LigaspielSpeichernListetUndFuelltSchnellliste) {
    Forms::registerForm<HauptFenster>();
    // Loads the main window now, because the save enters the new game in its quick list. Its load
    // may raise messages of its own, which the next line drops.
    Forms::of<HauptFenster>();
    meldungen.gezeigt.clear();
    SpielereignisseDialog& f = dialog();
    f.Show();
    f.spielortAuswahl->setText(Q("_(Ausw)"));
    meldungen.standard = Antwort::Ja;
    f.spieldateiSpeichern();
    // The key is opponent, first year of the season and place: "Nord", 2012 out of "2012/2013",
    // and "_(Ausw)". The game file has the same key behind "SP106_".
    EXPECT_EQ(lesen(Q("\\liga\\spiele\\allespiele_Kreisliga")), QByteArray("1\r\n\"Nord2012_(Ausw)\"\r\n"));
    const Spieldatei d = spieldatei_lesen(Q("SP106_Nord2012_(Ausw)"));
    EXPECT_EQ(d.gegner, Q("Nord"));
    EXPECT_EQ(d.aufstellung[0], Q("[Spielername]"));
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{kFrageLigaspiel, kMeldungLigaspiel}));
    EXPECT_EQ(Forms::of<HauptFenster>().spieleListe->listCount(), 1);
    EXPECT_EQ(Forms::of<HauptFenster>().spieleListe->list(0), Q("Nord2012_(Ausw)"));
    EXPECT_FALSE(f.isVisible());
    // Again: the overwrite question, Yes replaces the file, nothing further.
    f.Show();
    // Adds one event, so the replaced file can be told from the first one, which had none.
    f.torSpeichern();
    meldungen.gezeigt.clear();
    // An extra entry as a marker. Refilling the quick list from the file would remove it and
    // adding the game again would give three, so a count of 2 below shows that the list was not
    // touched.
    Forms::of<HauptFenster>().spieleListe->addItem(Q("bleibt"));
    f.spieldateiSpeichern();
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{kFrageLigaspiel, kFrageUeberschreiben}));
    EXPECT_EQ(spieldatei_lesen(Q("SP106_Nord2012_(Ausw)")).ereignisse.size(), 1u);
    EXPECT_EQ(Forms::of<HauptFenster>().spieleListe->listCount(), 2);
    // Unlike the first save, replacing a file leaves the dialog open.
    EXPECT_TRUE(f.isVisible());
    // Forms is reached through static calls, so the fixture's object does not limit what was
    // registered here. The windows are unloaded first, then the main window's name gets an empty
    // registration, to keep later tests independent of it.
    Forms::unloadAll();
    Forms::registerForm(QStringLiteral("HauptFenster"), {});
}

TEST_F(EreignisdialogTest, SchraegstrichBeideKaestchenUndDefekteArbeitsdateiSchreibenNichts) {
    SpielereignisseDialog& f = dialog();
    meldungen.standard = Antwort::Ja;
    const auto vorher = ordnerAbbild();
    // A club's name with "/" is taken as typed; the wrong date stops the save.
    f.gegnerAuswahl->setText(Q("SG Ost/West"));
    f.datumFeld->setText(Q("abc"));
    f.spieldateiSpeichern();
    EXPECT_EQ(f.gegnerAuswahl->text(), Q("SG Ost/West"));
    // The date is checked before the question whether to save, so the date message stands alone
    // although Yes would have been the answer.
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{kMeldungDatumsangabe});
    f.datumFeld->setText(Q("05.03.2024"));
    f.freundschaftsspielHaken->setValue(1);
    f.pokalspielHaken->setValue(1);
    meldungen.gezeigt.clear();
    f.spieldateiSpeichern();
    // With both boxes ticked the kind of game is undecided, and the save stops before asking.
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{kMeldungBeideArten});
    f.pokalspielHaken->setValue(0);
    f.gegnerAuswahl->setText(Q("Nord"));
    // The count promises four events but none follow. This comes to light after the question has
    // been answered, so two messages are expected. The folder is captured with the damaged file in
    // place and must not change.
    schreiben(Q("\\temp\\spieleingeben"), QByteArray("4\r\n"));
    auto beschaedigt = ordnerAbbild();
    meldungen.gezeigt.clear();
    f.spieldateiSpeichern();
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{kFrageFsPs, kMeldungDatumsangabe}));
    EXPECT_EQ(ordnerAbbild(), beschaedigt);
    (void)vorher;
}

// The opponent a club's name with "/": the game is stored under it, its file keeps "/" as "∕".
TEST_F(EreignisdialogTest, FreundschaftsspielGegenSpielgemeinschaft) {
    schreiben(Q("/liga/spiele/Freundschaftsspiele_Kreisliga"), QByteArray("0\r\n"));
    SpielereignisseDialog& f = dialog();
    f.Show();
    meldungen.standard = Antwort::Ja;
    f.freundschaftsspielHaken->setValue(1);
    f.gegnerAuswahl->setText(Q("SG Öhringen/Bitzfeld"));
    f.datumFeld->setText(Q("05.03.2024"));
    f.spieldateiSpeichern();
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{kFrageFsPs, kMeldungErfasst}));
    // The list keeps the name with its slash, and the typed 05.03.2024 is stored year first
    // between # signs.
    EXPECT_EQ(lesen(Q("/liga/spiele/Freundschaftsspiele_Kreisliga")),
              QByteArray("1\r\n\"SG Öhringen/Bitzfeld\",#2024-03-05#\r\n"));
    const QFileInfo datei(pfad(Q("/liga/spiele/Freundschaftsspiele_"), Q("SG Öhringen/Bitzfeld")));
    EXPECT_TRUE(datei.isFile());
    EXPECT_EQ(datei.fileName(), Q("Freundschaftsspiele_SG Öhringen\u2215Bitzfeld"));
    // Reading by the name with "/" finds the file, so the same replacement is applied on reading
    // as on writing.
    EXPECT_EQ(spieldatei_lesen(Q("Freundschaftsspiele_SG Öhringen/Bitzfeld")).gegner, Q("SG Öhringen/Bitzfeld"));
}

TEST_F(EreignisdialogTest, FreundschaftsspielMitDatum) {
    schreiben(Q("/liga/spiele/Freundschaftsspiele_Kreisliga"),
              QByteArray("2\r\n\"Nord\",\"01.01.2024\"\r\n\"Nord_I\",#2024-01-02#\r\n"));
    SpielereignisseDialog& f = dialog();
    f.Show();
    meldungen.standard = Antwort::Ja;
    f.freundschaftsspielHaken->setValue(1);
    f.datumFeld->setText(Q("05.03.2024"));
    f.spieldateiSpeichern();
    // Both "Nord" and "Nord_I" are taken, so "_I" is appended until the name is free: "Nord_I_I".
    // The existing entry before it must survive unchanged.
    EXPECT_TRUE(lesen(Q("/liga/spiele/Freundschaftsspiele_Kreisliga"))
                    .endsWith("\"Nord_I\",#2024-01-02#\r\n\"Nord_I_I\",#2024-03-05#\r\n"));
    EXPECT_EQ(meldungen.texte(), (std::vector<QString>{kFrageFsPs, kMeldungErfasst}));
    // The suffix belongs to the key alone; the opponent stored inside the game file is still
    // "Nord".
    EXPECT_EQ(spieldatei_lesen(Q("Freundschaftsspiele_Nord_I_I")).gegner, Q("Nord"));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(EreignisdialogTest, NotenknopfLegtDieDateiAnUndOeffnetDieNotenerfassung) {
    SpielereignisseDialog& f = dialog();
    // Without the game's file: the message, nothing written, no grade entry.
    auto vorher = ordnerAbbild();
    f.notenErfassen();
    EXPECT_EQ(meldungen.texte(), std::vector<QString>{kMeldungKeineSpieldatei});
    EXPECT_EQ(ordnerAbbild(), vorher);
    EXPECT_FALSE(Forms::isLoaded<NotenErfassungFenster>());

    // With it: the older empty grade file, listed, and the grade entry on this game.
    spielAnlegen(SpielArt::Ligaspiele, Q("Nord2012_(Heim)"), spiel({}));
    meldungen.gezeigt.clear();
    f.notenErfassen();
    QByteArray leer;
    // An empty grade file consists of 25 lines, each with two commas for three empty fields.
    for (int i = 0; i < 25; ++i) leer += ",,\r\n";
    EXPECT_EQ(lesen(Q("/liga/spiele/Noten_Nord2012_(Heim)")), leer);
    EXPECT_EQ(notenindex_lesen().last(), Q("Noten_Nord2012_(Heim)"));
    ASSERT_TRUE(Forms::isLoaded<NotenErfassungFenster>());
    EXPECT_TRUE(Forms::of<NotenErfassungFenster>().isVisible());
    EXPECT_EQ(Forms::of<NotenErfassungFenster>().titelBeschriftung->text(), kNotenTitel + Q("Nord2012_(Heim)"));
    EXPECT_TRUE(meldungen.texte().empty());

    // A damaged index is named and left as it is; the grade file is created all the same.
    f.gegnerAuswahl->setText(Q("Ost"));
    spielAnlegen(SpielArt::Ligaspiele, Q("Ost2012_(Heim)"), spiel({}));
    // An index of no bytes lacks even the count line, which makes it damaged rather than empty.
    schreiben(Q("/liga/spiele/noten"), QByteArray());
    f.Show();  // the click comes from the dialog: the grade entry comes to the front again
    f.notenErfassen();
    ASSERT_EQ(meldungen.texte().size(), 1u);
    EXPECT_TRUE(meldungen.texte()[0].contains(Q("spiele/noten ist beschädigt"), Qt::CaseInsensitive));
    EXPECT_EQ(lesen(Q("/liga/spiele/noten")), QByteArray());
    EXPECT_EQ(lesen(Q("/liga/spiele/Noten_Ost2012_(Heim)")), leer);
    EXPECT_EQ(Forms::of<NotenErfassungFenster>().titelBeschriftung->text(), kNotenTitel + Q("Ost2012_(Heim)"));

    // The season goes into the game's name, and a backslash there makes it unusable as a file
    // name.
    f.saisonAuswahl->setText(Q("12\\13"));
    vorher = ordnerAbbild();
    // Clicked rather than called directly, because the error is caught around the button's
    // handler.
    f.notenKnopf->click();  // the error boundary names the unusable name
    EXPECT_EQ(ordnerAbbild(), vorher);
}

}  // namespace
}  // namespace pwk
