// The side-panel layouts ("Ansichten", Datei > "Ansichten", the slideshow tick) and the
// animations of the animation timer (opening and squad animation).
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/layouts.h"
#include "mainwindow/main_window.h"
#include "mainwindow/opening_animation.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/picture_box.h"

#include <QAction>

#include <gtest/gtest.h>

namespace pwk {
namespace {

using test::lesen;
using test::schreiben;

// Runs the layouts on a real main window but replaces the three drawing procedures with recorders,
// so the tests see which ones are called and in what order without depending on what they would
// draw.
class AnsichtenTest : public test::HauptfensterOrdnerTest {
protected:
    AnsichtenTest() : HauptfensterOrdnerTest(Date::fromYmd(2024, 3, 17)) {}

    // The base class must come first, since it resets the frame's process-wide state. A failed
    // ASSERT there only leaves that function, so the failure is asked for before going on. The
    // recorders capture this; the base class's TearDown resets the frame again while the fixture
    // still exists.
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(test::datenordnerAnlegen(QStringLiteral("Kreisliga"), QStringLiteral("SV Nord")));
        HauptfensterProzeduren& p = hauptfenster_prozeduren();
        p.uebungen_menu = [this] { aufrufe.append(QStringLiteral("uebungen_menu")); };
        p.monatskalender_zeichnen = [this] { aufrufe.append(QStringLiteral("monatskalender_zeichnen")); };
        p.kalender_rechts_zeichnen = [this] { aufrufe.append(QStringLiteral("kalender_rechts_zeichnen")); };
    }

    // Despite its name the file holds the number of the current layout as a single record, for
    // example 5 followed by CR LF. Writing it puts the button at any step without pressing through
    // the ones before.
    static void ansichtDatei(const RecordWriter& w) { schreiben(QStringLiteral("\\temp\\temp_kalendertag"), w); }
    // Returns the raw bytes, so the tests check the line end as well as the number.
    static QByteArray ansichtBytes() { return lesen(QStringLiteral("\\temp\\temp_kalendertag")); }

    QStringList aufrufe;
};

// Which panels are shown: match day, next days, attendance, right calendar, preview.
QString panels(const HauptFenster& f) {
    // Gives one character per panel in the order listed above: "xx--x" means match day, next days
    // and preview shown, attendance and right calendar hidden. isHidden reads the panel's own
    // state, so the main window need not be on screen.
    QString s;
    for (const PictureBox* p :
         {f.spieltagstafel, f.naechsteTageTafel, f.beteiligungTafel, f.kalenderTafel, f.uebungsvorschau})
        s += p->isHidden() ? u'-' : u'x';
    return s;
}

// Follows the slideshow from start to stop on one window: step 5 to 6 starts it, choosing layout 1
// from the menu leaves it running, and the next press of the button, 1 to 2, stops it. An interval
// of 0 stands for a stopped timer.
TEST_F(AnsichtenTest, AnsichtenKnopfSchaltetWeiterUndStartetUndStopptDieDiaschau) {
    HauptFenster& f = hauptfenster();

    ansichtDatei(RecordWriter().number(5));
    naechste_ansicht();
    EXPECT_EQ(ansichtBytes(), QByteArray("6\r\n"));
    EXPECT_EQ(panels(f), QStringLiteral("xx--x"));
    EXPECT_EQ(f.diaschauTakt->interval(), kDiaschauIntervall);
    EXPECT_EQ(aufrufe, QStringList({QStringLiteral("uebungen_menu"), QStringLiteral("monatskalender_zeichnen")}));

    // The menu entry keeps preview and slideshow; the preview lies above the attendance panel.
    aufrufe.clear();
    // Unlike a change to layout 1 without a running slideshow, which gives "xxx--", the preview
    // stays visible here and shares the side with the attendance panel.
    standardansichtWaehlen();
    EXPECT_EQ(ansichtBytes(), QByteArray("1\r\n"));
    EXPECT_EQ(panels(f), QStringLiteral("xxx-x"));
    EXPECT_EQ(f.diaschauTakt->interval(), kDiaschauIntervall);
    EXPECT_TRUE(aufrufe.isEmpty());
    // Qt lists child widgets in stacking order with the topmost last, so a higher index means the
    // preview covers the attendance panel.
    const auto geschwister = f.Flaeche->children();
    EXPECT_GT(geschwister.indexOf(f.uebungsvorschau), geschwister.indexOf(f.beteiligungTafel));

    // The tick draws the next exercise.
    diaschau_takt();
    EXPECT_EQ(aufrufe, QStringList({QStringLiteral("uebungen_menu")}));

    aufrufe.clear();
    naechste_ansicht();
    EXPECT_EQ(ansichtBytes(), QByteArray("2\r\n"));
    EXPECT_EQ(panels(f), QStringLiteral("---x-"));
    EXPECT_EQ(f.diaschauTakt->interval(), 0);
    EXPECT_EQ(aufrufe, QStringList({QStringLiteral("kalender_rechts_zeichnen")}));
}

// The rows share one window and build on each other: 4 to 5 leaves the panels alone, so its
// expected "---x-" is what the row before it produced. Keep the order when adding rows. Step 5 to
// 6 is missing because it starts the slideshow, and the interval is expected to stay 0 here.
TEST_F(AnsichtenTest, JederSchrittDesKnopfes) {
    struct Fall {
        int vorher;
        int nachher;
        const char* panels;
        QStringList aufrufe;
    };
    const Fall faelle[] = {
        {1, 2, "---x-", {QStringLiteral("kalender_rechts_zeichnen")}},
        {2, 3, "xxx--", {QStringLiteral("monatskalender_zeichnen")}},
        {3, 4, "---x-", {QStringLiteral("kalender_rechts_zeichnen")}},
        {4, 5, "---x-", {}},  // the panels stay as layout 4 left them
        {6, 1, "xxx--", {}},
    };
    HauptFenster& f = hauptfenster();
    for (const Fall& fall : faelle) {
        ansichtDatei(RecordWriter().number(fall.vorher));
        aufrufe.clear();
        naechste_ansicht();
        EXPECT_EQ(ansichtBytes(), QByteArray::number(fall.nachher) + "\r\n") << fall.vorher;
        EXPECT_EQ(panels(f), QString::fromLatin1(fall.panels)) << fall.vorher;
        EXPECT_EQ(aufrufe, fall.aufrufe) << fall.vorher;
        EXPECT_EQ(f.diaschauTakt->interval(), 0) << fall.vorher;
    }
}

TEST_F(AnsichtenTest, OhneGueltigeAnsichtGehtDerKnopfZuEins) {
    // The last entry is a marker, not content: for it the file is removed. Each round leaves a
    // valid 1 in the file, so every case has to overwrite or delete it before reading.
    const QByteArray inhalte[] = {"\"x\"\r\n", "9\r\n", "0\r\n", "2.5\r\n", "", "<fehlt>"};
    for (const QByteArray& inhalt : inhalte) {
        if (inhalt == "<fehlt>")
            QFile::remove(pfad(QStringLiteral("\\temp\\temp_kalendertag")));
        else
            schreiben(QStringLiteral("\\temp\\temp_kalendertag"), inhalt);
        // 0 stands for no valid layout, and the button then goes to 1. The value 2.5 must not be
        // cut to 2, which would lead to 3, and 9 must not be counted on to 10.
        EXPECT_EQ(ansicht_lesen(), 0) << inhalt.constData();
        naechste_ansicht();
        EXPECT_EQ(ansichtBytes(), QByteArray("1\r\n")) << inhalt.constData();
    }
}

TEST_F(AnsichtenTest, MenueeintraegeSchreibenIhreAnsichtUndZeichnen) {
    // A menu entry goes straight to its layout whatever the file held before. Layouts 2 and 4 look
    // and draw alike, so only the number in the file tells them apart.
    struct Fall {
        void (*eintrag)();
        int ansicht;
        const char* panels;
        QStringList aufrufe;
    };
    const Fall faelle[] = {
        {&standardansichtWaehlen, 1, "xxx--", {}},
        {&kalenderRechtsWaehlen, 2, "---x-", {QStringLiteral("kalender_rechts_zeichnen")}},
        {&monatskalenderWaehlen, 3, "xxx--", {QStringLiteral("monatskalender_zeichnen")}},
        {&kalenderRechtsV2Waehlen, 4, "---x-", {QStringLiteral("kalender_rechts_zeichnen")}},
    };
    HauptFenster& f = hauptfenster();
    for (const Fall& fall : faelle) {
        aufrufe.clear();
        fall.eintrag();
        EXPECT_EQ(ansichtBytes(), QByteArray::number(fall.ansicht) + "\r\n");
        EXPECT_EQ(panels(f), QString::fromLatin1(fall.panels)) << fall.ansicht;
        EXPECT_EQ(aufrufe, fall.aufrufe) << fall.ansicht;
    }
    // The two procedures without a body change nothing.
    leere_prozedur2();
    leere_prozedur(QStringLiteral("x"));
    // The 4 is left from the last row of the table above.
    EXPECT_EQ(ansichtBytes(), QByteArray("4\r\n"));
}

TEST_F(AnsichtenTest, DieEintraegeUndTimerSindAngehaengt) {
    for (Hauptereignis e :
         {Hauptereignis::Ansichten, Hauptereignis::StandardAnsicht, Hauptereignis::KalenderRechtsAnsicht,
          Hauptereignis::MonatskalenderAnsicht, Hauptereignis::KalenderRechtsV2Ansicht, Hauptereignis::AnimationsTakt,
          Hauptereignis::DiaschauTakt, Hauptereignis::Bildschirmausdruck, Hauptereignis::HauptbildSpeichern,
          Hauptereignis::KaderAdressenDrucken, Hauptereignis::SpielerJahreskalenderDrucken}) {
        EXPECT_TRUE(hauptfenster_ereignis_gesetzt(e)) << ereignis_name(e).toStdString();
    }
    HauptFenster& f = hauptfenster();
    // Goes through the menu action and not the function, which proves that the entry is connected
    // to the right handler and not just to some handler.
    f.menue(Hauptereignis::KalenderRechtsV2Ansicht)->trigger();
    EXPECT_EQ(ansichtBytes(), QByteArray("4\r\n"));
    EXPECT_EQ(aufrufe, QStringList{QStringLiteral("kalender_rechts_zeichnen")});
}

// --- Animations ---------------------------------------------------------------------------------

class AnimationTest : public AnsichtenTest {
protected:
    // Squad and start file are written before the window is first requested, because loading it
    // already starts the animation timer. "Zorn" stands before "Abel" on purpose for the checks:
    // the first player of the squad is then not the first by alphabet.
    void SetUp() override {
        AnsichtenTest::SetUp();
        if (HasFatalFailure()) return;
        test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Zorn"), QStringLiteral("Abel")});
        schreiben(QStringLiteral("\\starter2"), RecordWriter().number(1));
        HauptFenster& f = hauptfenster();  // its load writes \timer "Menu" and starts the animation timer
        f.spielerListe->addItem(QStringLiteral("Zorn"));
        f.spielerListe->addItem(QStringLiteral("Abel"));
        // Choosing a player is recorded through the list's click signal, so the tests see the
        // selection in the same record, and in the same order, as the drawing procedures.
        QObject::connect(f.spielerListe, &ListBox::click, f.spielerListe,
                         [this, &f] { aufrufe.append(f.spielerListe->text()); });
        meldungen_->gezeigt.clear();  // what the load reported of the small data folder
    }

    // n counts from 0 over filled boxes only, because k++ is reached only after the other two
    // conditions hold. Returns nullptr when there are fewer. The pointer leads into the picture's
    // own list, so use it before the next tick.
    static const ZeichenBefehl* gefuellt(const PictureBox& b, int n) {
        int k = 0;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && k++ == n) return &z;
        return nullptr;
    }
    static int umrisse(const PictureBox& b) {
        int k = 0;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && !z.gefuellt) ++k;
        return k;
    }
};

// The ASSERT leaves only this helper: a missing box is reported without being dereferenced, and
// the calling test goes on.
void erwarteRechteck(const ZeichenBefehl* z, double x1, double y1, double x2, double y2, const QColor& farbe) {
    ASSERT_NE(z, nullptr);
    EXPECT_NEAR(z->p1.x(), x1, 0.01);
    EXPECT_NEAR(z->p1.y(), y1, 0.01);
    EXPECT_NEAR(z->p2.x(), x2, 0.01);
    EXPECT_NEAR(z->p2.y(), y2, 0.01);
    EXPECT_EQ(z->fuellFarbe, farbe);
}

// The tick needs two readable files: \starter2 with a start value and \timer with the kind of
// animation. If either is not usable, neither the counter nor the picture may change.
TEST_F(AnimationTest, WartetAufDenStartUndOhneLesbareDateien) {
    HauptFenster& f = hauptfenster();
    schreiben(QStringLiteral("\\starter2"), RecordWriter().number(0));
    animation_takt();
    EXPECT_EQ(f.eroeffnungZaehlerFeld->text(), QStringLiteral("10"));

    // An unreadable \starter2 or \timer: the tick does nothing.
    schreiben(QStringLiteral("\\starter2"), QByteArray("\"kaputt"));
    animation_takt();
    QFile::remove(pfad(QStringLiteral("\\starter2")));
    animation_takt();
    // Restores the start value, so that the missing \timer is the only thing that can hold back
    // the next tick.
    schreiben(QStringLiteral("\\starter2"), RecordWriter().number(1));
    QFile::remove(pfad(QStringLiteral("\\timer")));
    animation_takt();
    EXPECT_EQ(f.eroeffnungZaehlerFeld->text(), QStringLiteral("10"));
    EXPECT_TRUE(f.hauptbild->anzeigeliste().empty());
}

TEST_F(AnimationTest, EroeffnungZeichntBalkenUndEndetBeimErstenSpieler) {
    HauptFenster& f = hauptfenster();
    const PictureBox& bild = *f.hauptbild;
    const double w = bild.breite(), h = bild.hoehe();
    EXPECT_EQ(f.animationsTakt->interval(), 60);

    animation_takt();
    // The counter lives in this text field, which starts at 10. The places match its new value n:
    // the left bars reach 0.11 + n / 100 of the width, here 0.22, and the right bars begin at 1 -
    // n / 100, here 0.89.
    EXPECT_EQ(f.eroeffnungZaehlerFeld->text(), QStringLiteral("11"));
    erwarteRechteck(gefuellt(bild, 0), 0, 0.07 * h, 0.22 * w, 0.10 * h, RGB(80, 80, 80));
    erwarteRechteck(gefuellt(bild, 1), 0, 0.35 * h, 0.22 * w, 0.38 * h, RGB(0, 0, 255));
    erwarteRechteck(gefuellt(bild, 2), 0.89 * w, 0.15 * h, 11 * w, 0.20 * h, RGB(160, 160, 160));
    erwarteRechteck(gefuellt(bild, 3), 0.89 * w, 0.25 * h, 1.1 * w, 0.30 * h, RGB(160, 160, 160));
    // Bars 1 and 2 are outlined in black, 3 and 4 not.
    EXPECT_EQ(umrisse(bild), 2);
    for (const ZeichenBefehl& z : bild.anzeigeliste()) {
        if (!z.gefuellt) {
            EXPECT_EQ(z.farbe, kSchwarz);
        }
    }
    // The last bar's grey stays behind as the window's drawing colour, and the squad animation
    // paints its first background with it.
    EXPECT_EQ(f.zeichenFarbe, RGB(160, 160, 160));

    // Ticks 2 to 89 are 88 steps, from 11 to 99. The timer must still be running and no player
    // chosen.
    for (int tick = 2; tick < 90; ++tick) animation_takt();
    EXPECT_EQ(f.eroeffnungZaehlerFeld->text(), QStringLiteral("99"));
    EXPECT_EQ(f.animationsTakt->interval(), 60);
    EXPECT_TRUE(aufrufe.isEmpty());

    // Tick 90: bars across the whole picture, then the end.
    animation_takt();
    // At n = 100 the left bars end at 1.11 of the width and the right ones begin at 0. Index 0
    // finds this tick's bar, so the boxes of earlier ticks are no longer in the list.
    erwarteRechteck(gefuellt(bild, 0), 0, 0.07 * h, 1.11 * w, 0.10 * h, RGB(80, 80, 80));
    erwarteRechteck(gefuellt(bild, 2), 0, 0.15 * h, 11 * w, 0.20 * h, RGB(160, 160, 160));
    EXPECT_EQ(f.animationsTakt->interval(), 0);
    EXPECT_EQ(f.eroeffnungZaehlerFeld->text(), QStringLiteral("Hallo"));
    EXPECT_EQ(f.spielerListe->text(), QStringLiteral("Zorn"));
    EXPECT_EQ(aufrufe, QStringList({QStringLiteral("Zorn")}));  // layout 1: no calendar
}

TEST_F(AnimationTest, InAnsichtDreiFolgtDerMonatskalenderNachDemSpieler) {
    HauptFenster& f = hauptfenster();
    ansichtDatei(RecordWriter().number(3));
    // Puts two panels in the wrong state on purpose, so that the final "xxx--" shows the end of
    // the animation setting them again.
    f.beteiligungTafel->setVisible(false);
    f.kalenderTafel->setVisible(true);
    // The field is the animation's counter, so writing 99 makes the next tick the last one and
    // saves 89 ticks.
    f.eroeffnungZaehlerFeld->setText(QStringLiteral("99"));
    animation_takt();
    EXPECT_EQ(aufrufe, QStringList({QStringLiteral("Zorn"), QStringLiteral("monatskalender_zeichnen")}));
    EXPECT_EQ(panels(f), QStringLiteral("xxx--"));
}

TEST_F(AnimationTest, OhneSpielerWirdNichtsGewaehlt) {
    HauptFenster& f = hauptfenster();
    // Each case starts from a good squad file, which the given step then spoils. Counter and timer
    // are set again because the previous end left "Hallo" and 0 there. The animation still has to
    // finish normally, just without a selection.
    const auto endeMit = [&](const std::function<void()>& vorbereiten) {
        test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Zorn")});
        vorbereiten();
        f.eroeffnungZaehlerFeld->setText(QStringLiteral("99"));
        f.animationsTakt->setInterval(60);
        aufrufe.clear();
        f.spielerListe->setListIndex(-1);
        animation_takt();
        EXPECT_EQ(f.eroeffnungZaehlerFeld->text(), QStringLiteral("Hallo"));
        EXPECT_EQ(f.spielerListe->listIndex(), -1);
        EXPECT_TRUE(aufrufe.isEmpty());
    };
    // The four cases: an empty squad, a missing file, a first player who is not in the list, and a
    // record that yields no player.
    endeMit([] { test::kaderSchreiben(QStringLiteral("erste"), {}); });
    endeMit([] { QFile::remove(pfad(QStringLiteral("\\liga\\spielerkader\\erste"))); });
    endeMit([] { test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Neu")}); });
    endeMit([] { schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), QByteArray("x,\"a\"\r\n")); });
    // SetUp emptied the list of messages, so any entry here would come from these endings.
    EXPECT_TRUE(meldungen_->texte().empty());
}

TEST_F(AnimationTest, KaderanimationSchliesstDieBalkenUndEndetNach249Schritten) {
    HauptFenster& f = hauptfenster();
    const PictureBox& bild = *f.hauptbild;
    const double w = bild.breite(), h = bild.hoehe();

    // After a few opening steps the window's colour is grey 160.
    animation_takt();
    animation_takt();
    // The text in \timer selects the animation that the same timer drives. From here on the
    // opening counter stays at 12.
    schreiben(QStringLiteral("\\timer"), RecordWriter().text(QStringLiteral("spielerkader")));
    f.hauptbild->clear();
    animation_takt();
    EXPECT_EQ(f.eroeffnungZaehlerFeld->text(), QStringLiteral("12"));  // the opening animation stands still
    // The bars grow from the top and bottom edges of a box 0.1 h high, by r per step. After 249
    // steps each is 249 / 250 of 0.05 h high, so they all but meet in the middle.
    const double r = 0.05 * h / 250;
    erwarteRechteck(gefuellt(bild, 0), 0.1 * w, 0.1 * h, 0.5 * w, 0.2 * h, RGB(160, 160, 160));
    erwarteRechteck(gefuellt(bild, 1), 0.1 * w, 0.1 * h, 0.5 * w, 0.1 * h + r, kBlau);
    erwarteRechteck(gefuellt(bild, 2), 0.1 * w, 0.2 * h, 0.5 * w, 0.2 * h - r, kBlau);
    EXPECT_EQ(f.kaderAnimationZaehlerFeld->text(), QStringLiteral("2"));

    animation_takt();
    // This animation does not clear the picture: each tick adds a background and two bars, so the
    // second tick starts at index 3. Its background is blue because the bars before it left blue
    // as the window's colour.
    erwarteRechteck(gefuellt(bild, 3), 0.1 * w, 0.1 * h, 0.5 * w, 0.2 * h, kBlau);
    erwarteRechteck(gefuellt(bild, 4), 0.1 * w, 0.1 * h, 0.5 * w, 0.1 * h + 2 * r, kBlau);

    // The counter is 3 after two ticks, and ticks 3 to 248 bring it to 249. Tick 249 sets it back
    // to 1, ready for another run, and stops the timer.
    for (int tick = 3; tick < 249; ++tick) animation_takt();
    EXPECT_EQ(f.kaderAnimationZaehlerFeld->text(), QStringLiteral("249"));
    EXPECT_EQ(f.animationsTakt->interval(), 60);
    animation_takt();
    EXPECT_EQ(f.kaderAnimationZaehlerFeld->text(), QStringLiteral("1"));
    EXPECT_EQ(f.animationsTakt->interval(), 0);
}

TEST_F(AnimationTest, KaderanimationNimmtDieFarbeDerUebungsvorschau) {
    HauptFenster& f = hauptfenster();
    // The exercise preview leaves white as the window's drawing colour.
    hauptfenster_prozeduren().uebungen_menu = [&f] { f.zeichenFarbe = kWeiss; };
    ansichtDatei(RecordWriter().number(5));
    naechste_ansicht();
    schreiben(QStringLiteral("\\timer"), RecordWriter().text(QStringLiteral("spielerkader")));
    animation_takt();
    erwarteRechteck(gefuellt(*f.hauptbild, 0), 0.1 * f.hauptbild->breite(), 0.1 * f.hauptbild->hoehe(),
                    0.5 * f.hauptbild->breite(), 0.2 * f.hauptbild->hoehe(), kWeiss);
}

}  // namespace
}  // namespace pwk
