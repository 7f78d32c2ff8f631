// Data folders kept elsewhere through a link that leads out of the working folder: whatever
// the coach does, nothing is written there, and he reads once which folder is refused, in
// the words every refused read and write uses.
#include "app/tests/programm_testhilfe.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "exercises/exercise_pictures.h"
#include "league/results_entry.h"
#include "mainwindow/main_window.h"
#include "mainwindow/picture_output.h"
#include "platform/fehlergrenze.h"
#include "platform/form.h"
#include "platform/printer.h"
#include "start/start_screen.h"
#include "training/attendance_capture.h"

#include <QDirIterator>
#include <QFileInfo>

#include <algorithm>
#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include <gtest/gtest.h>

namespace pwk {
namespace {

class VerweisOrdnerTest : public test::SaisonProgrammTest {
protected:
    VerweisOrdnerTest() : SaisonProgrammTest(test::kSaison) {}

    void SetUp() override {
        SaisonProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        aussen_ = wurzel_.filePath(QStringLiteral("aussen"));
        ASSERT_TRUE(QDir().mkpath(aussen_));
    }

    // Moves the folder (below the working folder, made when missing) outside and puts a link
    // to it in its place. Returns the folder as messages name it.
    QString auslagern(const QString& ordner) {
        const QString hier = pfad(QStringLiteral("/") + ordner);
        const QString dort = aussen_ + u'/' + QString(ordner).replace(u'/', u'_');
        if (!QFileInfo(hier).isDir()) {
            EXPECT_TRUE(QDir().mkpath(hier)) << ordner.toStdString();
        }
        EXPECT_TRUE(QDir().rename(hier, dort)) << ordner.toStdString();
        EXPECT_TRUE(QFile::link(dort, hier)) << ordner.toStdString();
        return FileError::anzeigeName(hier);
    }

    // Every entry outside the working folder with its size and modification time, and the
    // entries beside the working folder.
    std::vector<std::string> draussen() const {
        std::vector<std::string> s;
        QDirIterator it(aussen_, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo i(it.next());
            s.push_back(i.filePath().toStdString() + ' ' + std::to_string(i.size()) + ' ' +
                        std::to_string(i.lastModified().toMSecsSinceEpoch()));
        }
        for (const QString& n : wurzel_.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            s.push_back(n.toStdString());
        std::sort(s.begin(), s.end());
        return s;
    }

    static QString verweigert(const QString& ordner) {
        return QStringLiteral("Der Ordner „%1“ verweist aus dem Arbeitsordner hinaus; Pitchwerk liest und speichert "
                              "darin nichts.")
            .arg(ordner);
    }
    // How many messages told that the folder is refused.
    long gemeldet(const QString& ordner) const {
        const std::vector<QString> t = meldungen_->texte();
        return std::count_if(t.begin(), t.end(), [&](const QString& m) { return m.endsWith(verweigert(ordner)); });
    }
    // Every message shown, for a failure's trace.
    std::string alleMeldungen() const {
        std::string s;
        for (const QString& m : meldungen_->texte()) s += m.toStdString() + " | ";
        return s;
    }

    // The coach's week: the start, the table, a saved result, recorded attendance and
    // printing.
    void wocheDesTrainers() {
        setEndThrows(true);
        StartFenster& start = Forms::of<StartFenster>();
        start.Show();
        start.startFortsetzen();
        start.startFortsetzen();
        ereignisseVerarbeiten();
        HauptFenster& f = hauptfenster();
        EXPECT_TRUE(f.isVisible());

        f.ereignisAusloesen(Hauptereignis::Tabelle);

        f.ereignisAusloesen(Hauptereignis::ErgebnisseEingeben);
        ErgebnisseEingebenFenster& ergebnisse = Forms::of<ErgebnisseEingebenFenster>();
        ergebnisse.heimToreAuswahlen(0)->setText(QStringLiteral("4"));
        ergebnisse.gastToreAuswahlen(0)->setText(QStringLiteral("1"));
        ergebnisse.aenderungenSpeichernKnopf->click();
        ergebnisse.schliessenKnopf->click();

        f.ereignisAusloesen(Hauptereignis::BeteiligungErfassen);
        if (Forms::isLoaded<BeteiligungErfassenFenster>()) {
            BeteiligungErfassenFenster& beteiligung = Forms::of<BeteiligungErfassenFenster>();
            beteiligung.speichernKnopf->click();
            beteiligung.schliessenKnopf->click();
        }

        f.ereignisAusloesen(Hauptereignis::Tabelle);
        f.ereignisAusloesen(Hauptereignis::Drucken);
        abgesichert([] { Forms::show(QStringLiteral("AnsichtDruckSeite")); });
        f.ereignisAusloesen(Hauptereignis::KaderDrucken);
        ereignisseVerarbeiten();
        setEndThrows(false);
    }

    int pdfAnzahl() const {
        return static_cast<int>(QDir(pfad(QStringLiteral("/Ausdrucke_Test"))).entryList({QStringLiteral("*.pdf")}, QDir::Files).size());
    }

    QString aussen_;
};

// The folders of the temporary files, the form files, the attendance and the games linked
// outside together.
TEST_F(VerweisOrdnerTest, GanzerAblaufSchreibtNichtsHinaus) {
    QStringList ordner;
    for (const char* o : {"temp", "Liga/Tendenz", "Liga/Trainingsbeteiligung", "Liga/Spiele"})
        ordner << auslagern(QString::fromUtf8(o));
    ASSERT_FALSE(HasFailure());
    const std::vector<std::string> vorher = draussen();
    // A write through a link would move a time the listing shows.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    wocheDesTrainers();

    EXPECT_EQ(draussen(), vorher);
    // Each refused folder is told at most once. The table stops at its print keyword in
    // `temp`, before it would write the form files, so only the other three are met.
    for (const QString& o : ordner) EXPECT_LE(gemeldet(o), 1) << o.toStdString() << ": " << alleMeldungen();
    for (const QString& o : {ordner[0], ordner[2], ordner[3]})
        EXPECT_EQ(gemeldet(o), 1) << o.toStdString() << ": " << alleMeldungen();
    // A file in a refused folder is never named on its own ("… konnte nicht gelesen werden"):
    // the folder is what the coach is told.
    for (const QString& m : meldungen_->texte())
        for (const QString& o : ordner)
            EXPECT_FALSE(m.contains(o + u'/', Qt::CaseInsensitive)) << m.toStdString();
    // The printout that needs none of them was printed.
    EXPECT_EQ(pdfAnzahl(), 1);
}

// Each of those folders linked outside on its own: the same week writes nothing there, and
// the coach is told exactly once which folder is refused.
class EinVerweisOrdnerTest : public VerweisOrdnerTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(EinVerweisOrdnerTest, WirdGenauEinmalGenanntUndBleibtUnveraendert) {
    const QString ordner = auslagern(QString::fromUtf8(GetParam()));
    ASSERT_FALSE(HasFailure());
    const std::vector<std::string> vorher = draussen();
    std::this_thread::sleep_for(std::chrono::milliseconds(20));

    wocheDesTrainers();

    EXPECT_EQ(draussen(), vorher);
    EXPECT_EQ(gemeldet(ordner), 1) << alleMeldungen();
    for (const QString& m : meldungen_->texte())
        EXPECT_FALSE(m.contains(ordner + u'/', Qt::CaseInsensitive)) << m.toStdString();
}

INSTANTIATE_TEST_SUITE_P(Ordner, EinVerweisOrdnerTest,
                         ::testing::Values("temp", "Liga/Tendenz", "Liga/Trainingsbeteiligung", "Liga/Spiele"),
                         [](const ::testing::TestParamInfo<const char*>& i) {
                             std::string n = i.param;
                             std::replace(n.begin(), n.end(), '/', '_');
                             return n;
                         });

// Each way the program writes a file of its own choosing outside the data files: a folder
// for it that leads out of the working folder gets nothing, and the coach reads why, once.
TEST_F(VerweisOrdnerTest, AusgabenInVerweisOrdnerSchreibenNichts) {
    hauptfenster().Show();
    hauptfenster_starten();
    const struct Fall {
        const char* was;
        const char* ordner;
        std::function<void()> tun;
    } faelle[] = {
        {"Hauptbild speichern", "Bilder",
         [] {
             hauptfenster().ereignisAusloesen(Hauptereignis::HauptbildSpeichern);
             HauptbildSpeichernFenster& w = Forms::of<HauptbildSpeichernFenster>();
             w.pfadFeld->setText(QStringLiteral("Bilder\\hauptbild.jpg"));
             w.bildSpeichernKnopf->click();
         }},
        {"Übungen als Bilder", "bilder_uebungen",
         [] {
             abgesichert([] { oeffnen<UebungenBildSpeichernFenster>(); });
             Forms::of<UebungenBildSpeichernFenster>().bildSpeichernKnopf->click();
         }},
        {"Ausdruck als PDF", "Ausdrucke",
         [] {
             DruckAuftrag::setAusgabeOrdner(pfad(QStringLiteral("/Ausdrucke")));
             hauptfenster().ereignisAusloesen(Hauptereignis::Tabelle);
             hauptfenster().ereignisAusloesen(Hauptereignis::Drucken);
             // The printer window prints at its load.
             if (Forms::isLoaded(QStringLiteral("AnsichtDruckSeite"))) Forms::get(QStringLiteral("AnsichtDruckSeite"))->Unload();
             abgesichert([] { Forms::show(QStringLiteral("AnsichtDruckSeite")); });
         }},
        {"Excel-Export", "Export", [] { hauptfenster().ereignisAusloesen(Hauptereignis::DatenexportExcel); }},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(fall.was);
        const QString ordner = auslagern(QString::fromUtf8(fall.ordner));
        ASSERT_TRUE(QFileInfo(pfad(QStringLiteral("/") + QString::fromUtf8(fall.ordner))).isSymLink());
        const std::vector<std::string> vorher = draussen();
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
        meldungen_->gezeigt.clear();
        fall.tun();
        fall.tun();  // again: told once
        ereignisseVerarbeiten();
        EXPECT_EQ(draussen(), vorher);
        EXPECT_EQ(gemeldet(ordner), 1) << alleMeldungen();
    }
}

}  // namespace
}  // namespace pwk
