/*
 * Drives both dialogs through their real buttons and menu entries against a temporary home folder,
 * then compares the messages shown, the list colour and the files on disk. The fixture points HOME
 * at the test's root, so the preset backup folder lies beside the working folder and no real home
 * is touched. Message boxes are recorded, and questions are answered from replies set beforehand.
 * The tests go from opening the dialogs and testing folders to complete, incomplete, failed and
 * cancelled backups, and end with a restore.
 */
#include "backup/backup_forms.h"
#include "backup/backup_windows.h"
#include "core/dateien/paths.h"
#include "core/sicherung/sicherung.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"

#include <QApplication>
#include <QDir>
#include <QFileInfo>
#include <QProgressDialog>
#include <QPushButton>
#include <QTimer>

namespace pwk {
namespace {

// Holds the previous HOME for the time of a test and the expected backup folder, ziel_, with the
// same trailing slash as the offered entry.
class SicherungsFensterTest : public test::HauptfensterOrdnerTest {
protected:
    // The fixed date makes the marker file's content predictable: FolderActions expects
    // #2026-03-05# in it.
    SicherungsFensterTest() : HauptfensterOrdnerTest(Date::fromYmd(2026, 3, 5)) {}

    // The base must run first because it provides wurzel_. HOME is changed before any dialog
    // opens, as the offered folders are computed from it on load.
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        heimVorher_ = qEnvironmentVariable("HOME");
        qputenv("HOME", wurzel_.path().toUtf8());
        sicherung_registrieren();
        ziel_ = wurzel_.filePath(QStringLiteral("pwk_Sicherung/"));
    }
    void TearDown() override {
        // HOME belongs to the whole process, so it is put back for the tests that follow.
        qputenv("HOME", heimVorher_.toUtf8());
        HauptfensterOrdnerTest::TearDown();
    }

    // A working folder whose lists are all empty.
    static void leereDaten() {
        for (const char* o : {"liga/spiele", "liga/spielerkader", "liga/trainingsbeteiligung", "liga/sondertermine",
                              "liga/taktiken", "liga/uebungen", "liga/trainingseinheiten", "liga/trainingsplanung"}) {
            QDir().mkpath(o);
        }
        for (const char* l : {"liga/ligen", "liga/spiele/noten", "liga/Spielerkader_alle",
                              "liga/trainingsbeteiligung/Tdateien", "WPK_sondertermine",
                              "liga/sondertermine/nachricht_termine", "wichtige_telefonnumern",
                              "liga/taktiken/taktiken_alle", "liga/uebungen/alle_uebungen",
                              "liga/trainingseinheiten/alle_tes", "liga/trainingsplanung/training_plan.txt",
                              "liga/trainingsplanung/trainingstage.txt",
                              "liga/trainingsplanung/trainingsplanung_verplant.txt"}) {
            // A single 0 is the entry count, so each list is present and readable but names no
            // further files to back up.
            schreibeUnten(l, RecordWriter().number(0));
        }
        for (const char* a : {"liga/WPK_aktuelle_liga", "liga/WPK_aktuelle_mannschaft",
                              "liga/WPK_aktuelle_spielerkadereinheit", "liga/trainingsdatei"}) {
            // The restore test relies on this value: it overwrites one of these files and expects
            // "default" to come back.
            schreibeUnten(a, RecordWriter().text(QStringLiteral("default")));
        }
    }

    QString heimVorher_;
    QString ziel_;
};

// Reads the same palette role that SicherungsFenster::listenfarbe sets.
QColor listenfarbe(const SicherungsFenster& f) { return f.ordnerAuswahl->palette().color(QPalette::Base); }

// Covers what the constructors and laden set up, before any button is pressed: titles, labels and
// the preset folder as both the text and the first entry.
TEST_F(SicherungsFensterTest, MenuOpensBothDialogsWithTheOfferedFolders) {
    hauptfenster().menue(Hauptereignis::DatenSichern)->trigger();
    DatensicherungFenster& s = Forms::of<DatensicherungFenster>();
    EXPECT_TRUE(s.isVisible());
    EXPECT_EQ(s.windowTitle(), "Datensicherung - Sichern");
    EXPECT_EQ(s.ordnerAuswahl->text(), ziel_);
    EXPECT_EQ(s.ordnerAuswahl->list(0), ziel_);
    EXPECT_EQ(s.ortBeschriftung->text(), "Speicherort");
    EXPECT_EQ(s.fortschrittBeschriftung->text(), "Speicher-Fortschritt:");
    EXPECT_FALSE(s.verborgenesFeld->isVisible());

    hauptfenster().menue(Hauptereignis::DatenWiederherstellen)->trigger();
    WiederherstellenFenster& w = Forms::of<WiederherstellenFenster>();
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(w.windowTitle(), "Daten wiederherstellen");
    EXPECT_EQ(w.ortBeschriftung->text(), "Ladeort:");
    EXPECT_EQ(w.fortschrittBeschriftung->text(), "Laden-Fortschritt:");
    // The restore dialog takes this button out of the frame, and its fixed position holds only
    // with the window as parent.
    EXPECT_EQ(w.verzeichnisErstellenKnopf->parentWidget(), &w);
}

// The steps build on each other: the folder is missing at first, is then created, gets its marker
// and finally loses it again.
TEST_F(SicherungsFensterTest, FolderActions) {
    DatensicherungFenster& s = oeffnen<DatensicherungFenster>();
    // Checking a folder that does not exist: red, a message, no file.
    s.verzeichnisPruefenKnopf->click();
    EXPECT_EQ(listenfarbe(s), QColor(255, 0, 0));
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{"Verzeichnis nicht vorhanden."});
    EXPECT_FALSE(QFileInfo::exists(ziel_));

    s.verzeichnisErstellenKnopf->click();
    EXPECT_EQ(meldungen_->texte().back(), "Verzeichnis wurde angelegt.");
    for (const QString& teil : sicherungsbaum()) EXPECT_TRUE(QFileInfo(ziel_ + teil).isDir()) << teil.toStdString();
    // The tree exists by now, so creating it a second time is reported as an error.
    s.verzeichnisErstellenKnopf->click();
    EXPECT_EQ(meldungen_->texte().back(), "Es ist ein Fehler aufgetreten. Verzeichnis?.");

    s.verzeichnisPruefenKnopf->click();
    EXPECT_EQ(listenfarbe(s), QColor(0, 255, 0));
    // The path leads out of the working folder to the backup folder beside it. The record ends in
    // CR LF on every platform.
    EXPECT_EQ(liesUnten("../pwk_Sicherung/pwk_programm_sicherungsdateien.txt"),
              "\"Verzeichnis angelegt.\",#2026-03-05#\r\n");

    WiederherstellenFenster& w = oeffnen<WiederherstellenFenster>();
    // The same refusal as above, but with the text that the restore dialog hands to the base
    // class.
    w.verzeichnisErstellenKnopf->click();
    EXPECT_EQ(meldungen_->texte().back(),
              "Es ist ein Fehler aufgetreten. Diskette/Diskettenlaufwerk nicht vorhanden oder bereits Verzeichnis "
              "angelegt.");
    // Picking the entry tests the marker.
    w.ordnerAuswahl->setListIndex(0);
    EXPECT_EQ(listenfarbe(w), QColor(0, 255, 0));
    QFile::remove(ziel_ + "pwk_programm_sicherungsdateien.txt");
    // The selection is cleared first so that choosing entry 0 counts as a new pick and the marker,
    // now deleted, is tested again.
    w.ordnerAuswahl->setListIndex(-1);
    w.ordnerAuswahl->setListIndex(0);
    EXPECT_EQ(listenfarbe(w), QColor(255, 0, 0));
    EXPECT_EQ(meldungen_->texte().back(), "Keine Daten - Verzeichnis nicht vorhanden.");

    // A relative folder is refused.
    s.ordnerAuswahl->setText(QStringLiteral("pwk_Sicherung"));
    s.verzeichnisErstellenKnopf->click();
    EXPECT_EQ(meldungen_->texte().back(), "Es ist ein Fehler aufgetreten. Verzeichnis?.");
    // A relative path resolved against the working folder would have created the tree exactly
    // here.
    EXPECT_FALSE(QFileInfo::exists(unten("pwk_Sicherung")));
}

// Goes through the endings of a run in turn: no folder, complete, a source file missing, and a
// target that cannot be written.
TEST_F(SicherungsFensterTest, BackupRunReportsAndHides) {
    leereDaten();
    DatensicherungFenster& s = oeffnen<DatensicherungFenster>();
    s.startKnopf->click();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{"Verzeichnis nicht vorhanden."});

    // Created directly rather than by the button, so that no further message gets between the ones
    // compared.
    ASSERT_TRUE(sicherungsbaum_anlegen(ziel_));
    s.startKnopf->click();
    EXPECT_EQ(meldungen_->texte().back(), "Daten wurden gesichert.");
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(s.fortschrittsBalken->value(), 100);
    EXPECT_EQ(s.fortschrittBeschriftung->text(), "Speichern - Spiele");

    // With a source file gone the run still completes and names the file it could not save. The
    // window hid itself after the last run, hence the Show.
    QFile::remove(unten("liga/taktiken/taktiken_alle"));
    s.Show();
    s.startKnopf->click();
    EXPECT_EQ(meldungen_->texte().back(),
              "Die Datensicherung ist unvollständig. Nicht gesichert:\nliga/taktiken/taktiken_alle");

    // A file of the backup that cannot be written: the earlier backup stays, and so does the
    // dialog, for another folder.
    const QString auswahl = QDir(ziel_).filePath(QStringLiteral("Liga/WPK_aktuelle_liga"));
    ASSERT_TRUE(QFile::remove(auswahl));
    // The complete run above wrote this file. A folder of the same name in its place makes writing
    // fail without depending on access rights.
    ASSERT_TRUE(QDir().mkdir(auswahl));
    s.Show();
    s.startKnopf->click();
    EXPECT_EQ(meldungen_->texte().back(),
              "Die Datensicherung konnte nicht vollständig geschrieben werden: Die Datei liga/WPK_aktuelle_liga konnte "
              "nicht gespeichert werden. An ihrer Stelle steht ein Ordner. Die frühere Sicherung ist unverändert.");
    EXPECT_TRUE(s.isVisible());
    EXPECT_TRUE(QFileInfo(auswahl).isDir());
}

// The progress dialog's "Abbrechen", pressed while the run goes, stops it before its first
// write: the backup folder stays as it was and the dialog stays open for another try.
TEST_F(SicherungsFensterTest, BackupCancelledFromItsProgressDialogWritesNothing) {
    leereDaten();
    ASSERT_TRUE(sicherungsbaum_anlegen(ziel_));
    DatensicherungFenster& s = oeffnen<DatensicherungFenster>();
    QString knopf;
    // The click below returns only after the whole run, so this timer can fire in between only
    // because the progress dialog processes events. If it never fired or found no dialog, knopf
    // would stay empty and the comparison would fail.
    QTimer::singleShot(0, [&knopf] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
            auto* d = qobject_cast<QProgressDialog*>(w);
            if (!d) continue;
            if (auto* b = d->findChild<QPushButton*>()) knopf = b->text();
            d->cancel();
        }
    });
    s.startKnopf->click();
    EXPECT_EQ(knopf, QStringLiteral("Abbrechen"));
    EXPECT_EQ(meldungen_->texte().back(),
              "Die Datensicherung wurde abgebrochen. Im Sicherungsverzeichnis wurde nichts verändert.");
    EXPECT_TRUE(s.isVisible());
    // A finished backup would contain this file; neither it nor the path from
    // sicherung_laeuft_pfad may be left behind.
    EXPECT_FALSE(QFileInfo::exists(ziel_ + QStringLiteral("Liga/ligen")));
    EXPECT_FALSE(QFileInfo::exists(sicherung_laeuft_pfad(ziel_)));
}

TEST_F(SicherungsFensterTest, RestoreRunAsksAndEndsTheProgram) {
    leereDaten();
    ASSERT_TRUE(sicherungsbaum_anlegen(ziel_));
    ASSERT_TRUE(daten_sichern(ziel_).nicht_gesichert.isEmpty());
    // Changed after the backup was taken, so the content shows whether a restore took place: "neu"
    // before it, "default" after it.
    schreibeUnten("liga/trainingsdatei", RecordWriter().text(QStringLiteral("neu")));
    WiederherstellenFenster& w = oeffnen<WiederherstellenFenster>();

    // The reply has to be set before the click, because the question is asked and answered inside
    // it.
    meldungen_->antworte(Antwort::Nein);
    w.startKnopf->click();
    EXPECT_EQ(meldungen_->gezeigt.back().titel, "Info");
    EXPECT_EQ(liesUnten("liga/trainingsdatei"), "\"neu\"\r\n");

    meldungen_->antworte(Antwort::Ja);
    // Called directly instead of through the button, so the exception that stands for the
    // program's end reaches the test without passing through a Qt signal.
    EXPECT_THROW(w.datenWiederherstellen(), ProgrammEnde);
    EXPECT_EQ(meldungen_->texte().back(), "Daten eingelesen. Das Programm wird beendet, starten Sie es erneut.");
    EXPECT_EQ(liesUnten("liga/trainingsdatei"), "\"default\"\r\n");
    EXPECT_EQ(w.fortschrittsBalken->value(), 100);

    // A folder without a backup.
    w.ordnerAuswahl->setText(wurzel_.filePath(QStringLiteral("leer")));
    meldungen_->antworte(Antwort::Ja);
    // The folder "leer" was never created. The call returns normally here, without ProgrammEnde,
    // since a restore that fails must not end the program.
    w.datenWiederherstellen();
    EXPECT_EQ(meldungen_->texte().back(), "Keine Daten - Verzeichnis nicht vorhanden.");
}

}  // namespace
}  // namespace pwk
