// The screenshot sequence on bildschirmfotoTakt: which tick shows, captures and saves what, the pictures
// it writes, and that it prints nothing and leaves the clipboard alone.
#include "export/bildschirmfotos.h"
#include "export/export_forms.h"

#include "mainwindow/print_preview.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "match/matchplan_window.h"
#include "platform/controls.h"
#include "printouts/next_match_sheet.h"

#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QImageReader>

namespace pwk::test {
namespace {

// The windows the sequence shows, each a plain window of our own here (the next-match sheet
// is the real one).
const QStringList kFenster = {"BeteiligungErfassenFenster", "UebungenVerwaltenFenster", "UebungErstellenFenster", "EinheitZusammenstellenFenster", "EinheitenVerwaltungFenster", "SpielErfassungFenster", "InternetseiteFenster"};

class BildschirmfotoTest : public PdfDruckTest {
protected:
    void SetUp() override {
        PdfDruckTest::SetUp();
        // A failed ASSERT in the base SetUp only leaves that function, so it has to be asked for
        // here before the registrations build on it.
        if (HasFatalFailure()) return;
        export_zuruecksetzen();
        hauptfenster_formulare_registrieren();
        export_registrieren();
        matchplan_registrieren();
        naechstes_spiel_registrieren();
        // Runs after the real registrations, so that for a name registered twice the plain form is
        // the one that counts. AQuestionOfAShownWindowIsAnsweredUnseen relies on the same rule.
        for (const QString& n : kFenster) Forms::registerForm(n, [n] { return new Form(n); });
        hauptfenster().Show();
    }
    void TearDown() override {
        // The loaded windows go first, then their factories are emptied, so that no later test
        // gets one of these plain forms.
        Forms::unloadAll();
        for (const QString& n : kFenster) Forms::registerForm(n, {});
        export_zuruecksetzen();
        PdfDruckTest::TearDown();
    }
    // Raises the timer's event directly, so a test decides how many ticks happen and waits for no
    // interval. It also works while the timer is disabled, which tick 32 and the step-one test
    // use.
    static void takt() { hauptfenster().ereignisAusloesen(Hauptereignis::BildschirmfotoTakt); }
    // Asks isLoaded first so that the query does not itself load a window through Forms::get.
    static bool sichtbar(const QString& name) { return Forms::isLoaded(name) && Forms::get(name)->isVisible(); }
    // Oldest picture first: QDir::Time sorts newest first and Reversed turns that round.
    static QStringList bilder() {
        return QDir(QStringLiteral("website_auftritt")).entryList({QStringLiteral("*.jpg")}, QDir::Files, QDir::Time | QDir::Reversed);
    }
};

TEST_F(BildschirmfotoTest, ThirtyOneTicksSaveTenPicturesAndOpenTheGenerator) {
    QGuiApplication::clipboard()->setText(QStringLiteral("vorher"));
    hauptfenster().bildschirmfotoTakt->setEnabled(true);
    // In the order of saving: picture i is due at tick 3 * (i + 1), so index 0 at tick 3 and index
    // 9 at tick 30.
    const QStringList erwartet = {"PWK_Hauptseite.jpg",        "PWK_Hauptseite_2.jpg",    "PWK_Hauptseite_3.jpg",
                                  "PWK_Hauptseite_4.jpg",      "Trainingsverwaltung.jpg", "Trainingsverwaltung_2.jpg",
                                  "Trainingsverwaltung_3.jpg", "Trainingsverwaltung_4.jpg", "Ligaverwaltung_5.jpg",
                                  "Statistiken_1.jpg"};
    // The window each showing tick opens, hidden again two ticks later.
    const std::map<int, QString> gezeigt = {{7, "BeteiligungErfassenFenster"},   {10, "UebungenVerwaltenFenster"}, {13, "UebungErstellenFenster"}, {16, "UebungenVerwaltenFenster"},
                                            {19, "EinheitZusammenstellenFenster"}, {22, "EinheitenVerwaltungFenster"}, {25, "SpielErfassungFenster"}, {28, "KommendesSpielDruckSeite"}};
    QStringList geschrieben;
    // Goes one tick beyond the last step: tick 32 is still counted, but must save nothing and must
    // leave the generator window open and the timer off.
    for (int t = 1; t <= 32; ++t) {
        takt();
        EXPECT_EQ(aufnahme_schritt(), t);
        QStringList neu;
        // Collects the files that exist now and did not after the previous tick. As geschrieben
        // grows by these, its final comparison with erwartet also checks the order of saving.
        for (const QString& f : erwartet)
            if (!geschrieben.contains(f) && QFile::exists(QStringLiteral("website_auftritt/") + f)) neu << f;
        // Every third tick up to 30 saves exactly one picture. Tick 9, for example, must bring
        // erwartet[2], PWK_Hauptseite_3.jpg, taken with the window shown at tick 7.
        if (t % 3 == 0 && t <= 30) {
            ASSERT_EQ(neu.size(), 1) << "tick " << t;
            EXPECT_EQ(neu[0], erwartet[t / 3 - 1]) << "tick " << t;
        } else {
            EXPECT_TRUE(neu.isEmpty()) << "tick " << t;
        }
        geschrieben << neu;
        if (auto g = gezeigt.find(t); g != gezeigt.end()) {
            EXPECT_TRUE(sichtbar(g->second)) << "tick " << t;
        }
        // Looks up the window shown two ticks ago: at tick 9 it finds key 7 and expects
        // BeteiligungErfassenFenster to be hidden again, in the same tick that saved its picture.
        if (auto g = gezeigt.find(t - 2); g != gezeigt.end()) {
            EXPECT_FALSE(sichtbar(g->second)) << "tick " << t;
        }
        if (t == 28) {
            // The next-match sheet is drawn, not printed.
            auto* blatt = dynamic_cast<DruckSeitenFenster*>(Forms::get(QStringLiteral("KommendesSpielDruckSeite")));
            ASSERT_NE(blatt, nullptr);
            EXPECT_GE(blatt->zeichnungen(), 1);
        }
        // Tick 31 opens the generator and switches the timer off, so the two conditions change
        // together.
        EXPECT_EQ(sichtbar(QStringLiteral("InternetseiteFenster")), t >= 31) << "tick " << t;
        EXPECT_EQ(hauptfenster().bildschirmfotoTakt->enabled(), t < 31) << "tick " << t;
    }
    EXPECT_EQ(geschrieben, erwartet);
    for (const QString& f : erwartet) {
        QFile datei(QStringLiteral("website_auftritt/") + f);
        ASSERT_TRUE(datei.open(QIODevice::ReadOnly)) << f.toStdString();
        // The file must start with the JPEG marker, whatever its name says.
        EXPECT_TRUE(datei.read(3) == QByteArray("\xFF\xD8\xFF")) << f.toStdString();
        // Reads the dimensions from the file's header; each picture has to be as large as the
        // whole main window.
        QImageReader leser(datei.fileName());
        EXPECT_EQ(leser.size(), hauptfenster().size()) << f.toStdString();
    }
    EXPECT_EQ(QGuiApplication::clipboard()->text(), "vorher");
    // No PDF may have appeared, although the next-match sheet was shown at tick 28.
    EXPECT_TRUE(pdfs().isEmpty());
}

// A window whose activation asks a question (the attendance capture on a day without a
// session) neither stops the sequence nor shows the question: all ten pictures are taken.
class FragendesFenster : public Form {
public:
    // Takes over the name of a window the sequence shows at tick 7, so that its activation happens
    // in the middle of the run.
    FragendesFenster() : Form(QStringLiteral("BeteiligungErfassenFenster")) {}
    void Activate() override {
        ++fragen;
        if (msgbox(QStringLiteral("Training wurde noch nicht erfasst. Wollen Sie diese Trainingseinheit erfassen?"),
                   Knoepfe::JaNein, QStringLiteral("Info")) == Antwort::Ja)
            ++erfasst;
    }
    // Static, because the factory creates the instance and the test holds no pointer to it. The
    // test has to reset both counters itself.
    static inline int fragen = 0;
    static inline int erfasst = 0;
};

TEST_F(BildschirmfotoTest, AQuestionOfAShownWindowIsAnsweredUnseen) {
    Forms::registerForm(QStringLiteral("BeteiligungErfassenFenster"), [] { return new FragendesFenster; });
    FragendesFenster::fragen = FragendesFenster::erfasst = 0;
    // Yes is the answer the test's message box would give. If the question reached it, erfasst
    // would rise, so a count of 0 shows that the sequence supplied a different answer.
    meldungen_->standard = Antwort::Ja;
    // Drops whatever the setup may have shown, so that the list speaks for the 31 ticks alone.
    meldungen_->gezeigt.clear();
    hauptfenster().bildschirmfotoTakt->setEnabled(true);
    for (int t = 1; t <= 31; ++t) takt();
    EXPECT_GE(FragendesFenster::fragen, 1);
    EXPECT_EQ(FragendesFenster::erfasst, 0);
    EXPECT_TRUE(meldungen_->gezeigt.empty());
    EXPECT_EQ(bilder().size(), 10);
}

TEST_F(BildschirmfotoTest, TheGrabShowsTheStepsWindowOverTheMainWindow) {
    Form& f = *Forms::get(QStringLiteral("BeteiligungErfassenFenster"));
    f.setStyleSheet(QStringLiteral("background: rgb(0, 255, 0)"));
    f.setAutoFillBackground(true);
    // The window covers x 40 to 89 and y 30 to 69 of the main window, so the pixel (60, 50) tested
    // below lies well inside it.
    f.setGeometry(QRect(hauptfenster().mapToGlobal(QPoint(40, 30)), QSize(50, 40)));
    f.Show();
    const QImage bild = hauptfenster_aufnahme();
    EXPECT_EQ(bild.size(), hauptfenster().size());
    EXPECT_EQ(QColor(bild.pixel(60, 50)), QColor(0, 255, 0));
    f.Hide();
    // The counter-check: with the window hidden the same pixel must not be green, so the green
    // above came from that window and not from the main window.
    EXPECT_NE(QColor(hauptfenster_aufnahme().pixel(60, 50)), QColor(0, 255, 0));
}

TEST_F(BildschirmfotoTest, StepOneSelectsTheSampleGameOrNothing) {
    ListBox& liste = *hauptfenster().spieleListe;
    liste.addItem(QStringLiteral("G1"));
    liste.addItem(QStringLiteral("G2"));
    QFile ini(QStringLiteral("pitchwerk.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[webseite]\nmuster_spiel=G2\n");
    ini.close();
    // The first tick is step one, which reads muster_spiel from the ini file and selects that
    // entry in the list of games.
    takt();
    EXPECT_EQ(liste.text(), "G2");

    // Puts the sequence back to its start, so that the next takt() is step one again and not step
    // two.
    export_zuruecksetzen();
    hauptfenster_formulare_registrieren();
    export_registrieren();
    ListBox& neu = *hauptfenster().spieleListe;
    neu.addItem(QStringLiteral("G1"));
    // WriteOnly truncates the file, so G9 replaces the earlier G2 entry. G9 is not in the list,
    // and the step must then select nothing (-1) instead of falling back to G1.
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[webseite]\nmuster_spiel=G9\n");
    ini.close();
    takt();
    EXPECT_EQ(neu.listIndex(), -1);
}

TEST_F(BildschirmfotoTest, APictureNotWrittenStopsTheTimerWithTheFilesMessage) {
    // A folder with the picture's name makes it impossible to write the file. This picture is the
    // first one, due at tick 3, hence three ticks.
    QDir().mkpath(QStringLiteral("website_auftritt/PWK_Hauptseite.jpg"));
    hauptfenster().bildschirmfotoTakt->setEnabled(true);
    for (int t = 1; t <= 3; ++t) takt();
    EXPECT_FALSE(hauptfenster().bildschirmfotoTakt->enabled());
    // Must be an ASSERT, as back() on an empty list is undefined.
    ASSERT_FALSE(meldungen_->texte().empty());
    EXPECT_TRUE(meldungen_->texte().back().contains("PWK_Hauptseite.jpg"));
}

TEST_F(BildschirmfotoTest, TheViewHooksRunTheirHandlers) {
    QStringList gelaufen;
    hauptfenster_zuruecksetzen();
    hauptfenster_formulare_registrieren();
    for (const auto& eintrag : {std::pair{Hauptereignis::TabelleGesamt, "tabelleGesamt"},
                                std::pair{Hauptereignis::SpielerkaderA, "spielerkaderAKnopf"},
                                std::pair{Hauptereignis::SpielerkaderB, "spielerkaderBKnopf"}}) {
        const char* n = eintrag.second;
        // n is captured by value because the loop variable ends with each round; gelaufen is
        // captured by reference and outlives the calls below.
        hauptfenster_ereignis_setzen(eintrag.first, [&gelaufen, n] { gelaufen << QString::fromLatin1(n); });
    }
    tabelle_internet();
    internet_sp1();
    internet_sp2();
    // Four hooks are called but three entries are expected: this last one must not run any of the
    // three recorded handlers again.
    ewig_internet();
    EXPECT_EQ(gelaufen, QStringList({"tabelleGesamt", "spielerkaderAKnopf", "spielerkaderBKnopf"}));
}

}  // namespace
}  // namespace pwk::test
