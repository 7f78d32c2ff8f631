// Datei > "Print-Outs": the checks, the questions, and which window each entry opens; a
// print page that is open already prints again.
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/tests/liga_testdaten.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_menu.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/picture_box.h"
#include "platform/printer.h"

#include <QAction>
#include <QDir>

#include <gtest/gtest.h>

namespace pwk {
namespace {

using test::schreiben;

// A print page by its name: draws its name and prints through the print pass.
class SondenSeite : public DruckSeitenFenster {
public:
    explicit SondenSeite(const QString& name) : DruckSeitenFenster(name) {}

protected:
    // Supplies the page content for the base class's print pass. Clearing first matters because
    // one loaded page can be printed several times, and reporting Gezeichnet tells the pass that
    // there is a page to print.
    SeitenErgebnis seiteZeichnen() override {
        seitenBild->clear();
        seitenBild->print(formName());
        return SeitenErgebnis::Gezeichnet;
    }
};

// A print dialog by its name: it only opens.
class SondenDialog : public Form {
public:
    explicit SondenDialog(const QString& name) : Form(name) {}
};

// The names are the keys under which the forms are registered and looked up. Pages and dialogs are
// kept apart because they are judged differently: a page counts once it is loaded, a dialog only
// while it is visible. offen() reports in this order, so expected lists with several windows must
// follow it.
const QStringList kSeiten = {"KaderDruckSeite", "KaderPokalFreundschaftDruckSeite", "AdresslisteDruckSeite", "TrainingsweltmeisterDruckSeite", "MonatskalenderDruckSeite", "SechsMonateDruckSeite", "SpielernotenDruckSeite", "SpielerJahreskalenderDruckSeite"};
const QStringList kDialoge = {"SaisontabellenLigenDialog", "SaisonergebnisseLigenDialog", "TabelleSpieltagDruckFenster", "SpielplanDruckFenster", "TrainingsdateienLadenFenster"};

class DruckmenueTest : public test::PdfDruckTest {
protected:
    void SetUp() override {
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        // The data are chosen so that the menu checks pass: a squad with two players, one league
        // and one entry in that league's games. A test that wants a check to fail has to spoil its
        // part afterwards.
        test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Zorn"), QStringLiteral("Abel")});
        schreiben(QStringLiteral("\\liga\\ligen"), test::namensliste({QStringLiteral("Kreisliga")}));
        schreiben(QStringLiteral("\\liga\\spiele\\allespiele_Kreisliga"), test::namensliste({QStringLiteral("X")}));
        // Registering under the known names makes the menu code open these probes. Each factory
        // holds its own copy of the name, so it does not depend on the loop variable when it is
        // called later.
        for (const QString& n : kSeiten) Forms::registerForm(n, [n] { return new SondenSeite(n); });
        for (const QString& n : kDialoge) Forms::registerForm(n, [n] { return new SondenDialog(n); });
        hauptfenster().spielerListe->addItem(QStringLiteral("Zorn"));
        meldungen_->gezeigt.clear();
    }

    // The windows open now, in the order of the lists above: a print page is loaded and
    // stays hidden (it only serves printing), a dialog is shown.
    static QStringList offen() {
        QStringList o;
        for (const QString& n : kSeiten) {
            // A page is fetched only if it is loaded already, so that looking does not itself open
            // one. The expectation below runs on each call, so every test using offen() also
            // checks that loaded pages stay hidden.
            if (!Forms::isLoaded(n)) continue;
            o << n;
            EXPECT_TRUE(Forms::get(n)->isHidden()) << n.toStdString();
        }
        for (const QString& n : kDialoge)
            if (Forms::isLoaded(n) && !Forms::get(n)->isHidden()) o << n;
        return o;
    }
    // Counts the PDFs present now. schliessen() does not delete them, so a test with several
    // rounds has to compare with the count taken before.
    static int ausdrucke() { return static_cast<int>(pdfs().size()); }
    static void klick(Hauptereignis e) { hauptfenster().menue(e)->trigger(); }
    // The message texts in the order they were shown, so one comparison checks wording, number and
    // order together.
    QStringList texte() const {
        QStringList t;
        for (const Meldung& m : meldungen_->gezeigt) t << m.text;
        return t;
    }
    // Brings a loop back to a known start. Unloading takes the main window along, so its player
    // list has to be filled again; the entry is not selected, which a caller needing a current
    // player must do itself. Messages are cleared last, so that none from the unloading or the new
    // main window are counted.
    void schliessen() {
        Forms::unloadAll();
        hauptfenster().spielerListe->addItem(QStringLiteral("Zorn"));
        meldungen_->gezeigt.clear();
    }
};

// One menu entry with the window it opens and the question that comes first.
struct Eintrag {
    Hauptereignis ereignis;
    const char* fenster;
    const char* frage;  // empty: none
};

// The eight entries with a question lead to the eight print pages, the four without one to
// dialogs. The fifth dialog in kDialoge has no entry here, because it is reached through
// saisonstatistiken_drucken().
const Eintrag kEintraege[] = {
    {Hauptereignis::KaderDrucken, "KaderDruckSeite", "Wollen Sie wirklich den Spielerkader drucken?"},
    {Hauptereignis::KaderPokalFreundschaftDrucken, "KaderPokalFreundschaftDruckSeite",
     "Wollen Sie wirklich den Spielerkader (FS und PS) drucken?"},
    {Hauptereignis::KaderAdressenDrucken, "AdresslisteDruckSeite",
     "Wollen Sie wirklich den Spielerkader (mit Adressen, Telefonnummern, ...) drucken?"},
    {Hauptereignis::SaisontabellenDrucken, "SaisontabellenLigenDialog", ""},
    {Hauptereignis::SaisonergebnisseDrucken, "SaisonergebnisseLigenDialog", ""},
    {Hauptereignis::TabelleSpieltagDrucken, "TabelleSpieltagDruckFenster", ""},
    {Hauptereignis::SpielplanMitUhrzeitDrucken, "SpielplanDruckFenster", ""},
    {Hauptereignis::TrainingsweltmeisterDrucken, "TrainingsweltmeisterDruckSeite",
     "Wollen Sie wirklich die Tabelle-Trainingsweltmeister drucken?"},
    {Hauptereignis::AktuellerMonatDrucken, "MonatskalenderDruckSeite",
     "Wollen Sie wirklich den Kalender für den aktuellen Monat drucken?"},
    {Hauptereignis::SechsMonateDrucken, "SechsMonateDruckSeite",
     "Wollen Sie wirklich den Kalender für die nächsten 6 Monate drucken?"},
    {Hauptereignis::SpielernotenDrucken, "SpielernotenDruckSeite",
     "Wollen Sie wirklich die Übersicht Spielernoten drucken?"},
    {Hauptereignis::SpielerJahreskalenderDrucken, "SpielerJahreskalenderDruckSeite",
     "Wollen Sie wirklich die Spielerübersicht drucken?"},
};

TEST_F(DruckmenueTest, JederEintragFragtUndOeffnetSeinFenster) {
    hauptfenster().spielerListe->setListIndex(0);
    for (const Eintrag& e : kEintraege) {
        SCOPED_TRACE(e.fenster);
        // Without this the windows of earlier rounds would still be listed by offen(), and the
        // comparison with a single name would fail from the second round on.
        schliessen();
        // The yearly calendar of a player needs a selection, and schliessen() has just dropped it.
        hauptfenster().spielerListe->setListIndex(0);
        const int vorher = ausdrucke();
        meldungen_->antworte(Antwort::Ja);
        klick(e.ereignis);
        EXPECT_EQ(offen(), QStringList{QString::fromUtf8(e.fenster)}) << texte().join(u'|').toStdString();
        const QString frage = QString::fromUtf8(e.frage);
        if (frage.isEmpty()) {
            // Other messages are allowed here; only a yes/no question at the start would be wrong.
            EXPECT_TRUE(meldungen_->gezeigt.empty() || meldungen_->gezeigt[0].knoepfe != Knoepfe::JaNein);
        } else {
            // Stops the test before entry 0 of an empty list is read. Only that first entry is
            // checked, since printing may add a message of its own.
            ASSERT_FALSE(meldungen_->gezeigt.empty());
            EXPECT_EQ(meldungen_->gezeigt[0].text, frage);
            EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("Info"));
            EXPECT_EQ(meldungen_->gezeigt[0].knoepfe, Knoepfe::JaNein);
        }
        // A print page prints when it opens; a dialog prints nothing.
        EXPECT_EQ(ausdrucke() - vorher, kSeiten.contains(QString::fromUtf8(e.fenster)) ? 1 : 0);
    }
}

TEST_F(DruckmenueTest, NeinOeffnetNichts) {
    hauptfenster().spielerListe->setListIndex(0);
    for (const Eintrag& e : kEintraege) {
        // Entries without a question would open their dialog at once, so there is no No to test.
        if (QString::fromUtf8(e.frage).isEmpty()) continue;
        meldungen_->antworte(Antwort::Nein);
        klick(e.ereignis);
        EXPECT_TRUE(offen().isEmpty()) << e.fenster;
    }
    // Checked once at the end, as no round may have printed anything.
    EXPECT_EQ(ausdrucke(), 0);
}

TEST_F(DruckmenueTest, DiePruefungen) {
    const QString keinKader = QStringLiteral("Es sind keine Spielerdaten im Datenbestand gefunden worden.");
    const QString keineLiga = QStringLiteral("Es wurden keine Liga-Daten gefunden...");
    // A case spoils one thing, triggers one entry and names the hint expected; was only labels the
    // failure output.
    struct Fall {
        const char* was;
        std::function<void()> vorbereiten;
        Hauptereignis ereignis;
        QString hinweis;  // empty: the check passes and the question follows
    };
    // A missing file must lead to the same hint as a file with a count of 0, for the squad as well
    // as for the leagues. The squad of 70 is the opposite case: it must not be turned away for its
    // size, so its hint is empty and the print question is expected.
    const Fall faelle[] = {
        {"Kader leer", [] { test::kaderSchreiben(QStringLiteral("erste"), {}); },
         Hauptereignis::KaderDrucken, keinKader},
        {"Kader leer", [] { test::kaderSchreiben(QStringLiteral("erste"), {}); },
         Hauptereignis::KaderPokalFreundschaftDrucken,
         keinKader},
        {"Kader leer", [] { test::kaderSchreiben(QStringLiteral("erste"), {}); }, Hauptereignis::KaderAdressenDrucken,
         keinKader},
        {"Kaderdatei fehlt", [] { QFile::remove(pfad(QStringLiteral("\\liga\\spielerkader\\erste"))); },
         Hauptereignis::KaderAdressenDrucken, keinKader},
        {"keine Auswahl", [] { QFile::remove(pfad(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"))); },
         Hauptereignis::KaderAdressenDrucken, keinKader},
        {"70 Spieler",
         [] {
             QStringList viele;
             for (int i = 1; i <= 70; ++i) viele << QStringLiteral("Spieler %1").arg(i);
             test::kaderSchreiben(QStringLiteral("erste"), viele);
         },
         Hauptereignis::KaderDrucken, QString()},
        {"keine Liga", [] { schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(0)); },
         Hauptereignis::SaisontabellenDrucken, keineLiga},
        {"keine Liga", [] { schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(0)); },
         Hauptereignis::SaisonergebnisseDrucken, keineLiga},
        {"Ligaliste fehlt", [] { QFile::remove(pfad(QStringLiteral("\\liga\\ligen"))); },
         Hauptereignis::SaisonergebnisseDrucken, keineLiga},
        {"kein Spieler", [] { hauptfenster().spielerListe->setListIndex(-1); },
         Hauptereignis::SpielerJahreskalenderDrucken, QStringLiteral("Kein aktueller Spieler ausgewählt.")},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        // The order matters: first reset the windows, then restore the data an earlier case may
        // have deleted or emptied, and only then let the case spoil its part. Otherwise one case's
        // damage would carry over into the next.
        schliessen();
        schreiben(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"), RecordWriter().text(QStringLiteral("erste")));
        test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Zorn"), QStringLiteral("Abel")});
        schreiben(QStringLiteral("\\liga\\ligen"), test::namensliste({QStringLiteral("Kreisliga")}));
        fall.vorbereiten();
        // If a check passes, the question is answered with No. So exactly one message appears in
        // either outcome, hint or question, and no window opens.
        meldungen_->standard = Antwort::Nein;
        klick(fall.ereignis);
        ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
        if (fall.hinweis.isEmpty()) {
            EXPECT_EQ(meldungen_->gezeigt[0].knoepfe, Knoepfe::JaNein) << meldungen_->gezeigt[0].text.toStdString();
        } else {
            EXPECT_EQ(meldungen_->gezeigt[0].text, fall.hinweis);
            EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("Info"));
            EXPECT_EQ(meldungen_->gezeigt[0].knoepfe, Knoepfe::Ok);
        }
        EXPECT_TRUE(offen().isEmpty());
    }

    // Without leagues the two dialogs without a check still open.
    schreiben(QStringLiteral("\\liga\\ligen"), RecordWriter().number(0));
    // The last round left nothing open, so both dialogs can be opened one after the other and
    // compared as a pair.
    klick(Hauptereignis::TabelleSpieltagDrucken);
    klick(Hauptereignis::SpielplanMitUhrzeitDrucken);
    EXPECT_EQ(offen(), QStringList({QStringLiteral("TabelleSpieltagDruckFenster"), QStringLiteral("SpielplanDruckFenster")}));
}

TEST_F(DruckmenueTest, EineAnzahlDieKeineZahlIstNenntDieDatei) {
    // The first record of the squad file is the number of players. Here it holds a quoted word,
    // which cannot be read as a number.
    schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), QByteArray("\"viele\"\r\n"));
    klick(Hauptereignis::KaderDrucken);
    // The single message is the error itself: the print question must not follow once the count
    // could not be read.
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->gezeigt[0].text.contains(QStringLiteral("erste"))) << meldungen_->gezeigt[0].text.toStdString();
    EXPECT_TRUE(offen().isEmpty());
}

TEST_F(DruckmenueTest, JedesJaDruckt) {
    // The standing answer is used because two questions follow.
    meldungen_->standard = Antwort::Ja;
    klick(Hauptereignis::SpielernotenDrucken);
    klick(Hauptereignis::SpielernotenDrucken);
    // The second click finds the page loaded already and must still print: two PDFs, but only one
    // window in the list.
    EXPECT_EQ(ausdrucke(), 2);
    EXPECT_EQ(offen(), QStringList{QStringLiteral("SpielernotenDruckSeite")});
}

TEST_F(DruckmenueTest, FehlendeSeiteOeffnetNichtsUndSagtEs) {
    // An empty factory replaces the probe from SetUp, so the name no longer leads to a page.
    Forms::registerForm(QStringLiteral("SpielernotenDruckSeite"), {});
    meldungen_->standard = Antwort::Ja;
    klick(Hauptereignis::SpielernotenDrucken);
    // The question still comes first; only after the Yes does the missing page show. The second
    // text is taken from the program's own function, so its wording can change without breaking
    // the test.
    EXPECT_EQ(texte(), QStringList({QStringLiteral("Wollen Sie wirklich die Übersicht Spielernoten drucken?"),
                                    meldung_keine_druckseite()}));
    EXPECT_EQ(ausdrucke(), 0);
}

TEST_F(DruckmenueTest, ProzedurenOhneMenueeintrag) {
    // Season statistics: games check, question, the training-file download dialog.
    schreiben(QStringLiteral("\\liga\\spiele\\allespiele_Kreisliga"), RecordWriter().number(0));
    // The procedure is called directly, as no menu entry leads to it. A count of 0 stops it with
    // the hint and without a question.
    saisonstatistiken_drucken();
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Es wurden keine Spiele für diese Liga gefunden...")});
    // With the file gone altogether the hint must be the same as for a count of 0.
    QFile::remove(pfad(QStringLiteral("\\liga\\spiele\\allespiele_Kreisliga")));
    meldungen_->gezeigt.clear();
    saisonstatistiken_drucken();
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Es wurden keine Spiele für diese Liga gefunden...")});

    schreiben(QStringLiteral("\\liga\\spiele\\allespiele_Kreisliga"), test::namensliste({QStringLiteral("X")}));
    meldungen_->gezeigt.clear();
    meldungen_->antworte(Antwort::Ja);
    // With a game on record the check passes, and the Yes leads to the dialog instead of a
    // printout.
    saisonstatistiken_drucken();
    EXPECT_EQ(texte(), QStringList{QStringLiteral("Wollen Sie wirklich die Saisonstatistiken drucken?")});
    EXPECT_EQ(offen(), QStringList{QStringLiteral("TrainingsdateienLadenFenster")});

    tabelle_spieltag_zeigen();
    // The new dialog asks nothing and leaves the earlier one open. It comes first in the result
    // because offen() follows kDialoge, not the order of opening.
    EXPECT_EQ(offen(), QStringList({QStringLiteral("TabelleSpieltagDruckFenster"), QStringLiteral("TrainingsdateienLadenFenster")}));
}

}  // namespace
}  // namespace pwk
