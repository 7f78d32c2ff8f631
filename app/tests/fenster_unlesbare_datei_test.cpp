// The windows that read data files when they open (or when the coach makes the choice that
// reads one), each with a folder or a pipe standing in place of its file, and some with the
// file in UTF-16: the coach reads which file cannot be read, and the window opens at once
// (a pipe never blocks it).
#include "app/tests/programm_testhilfe.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/training/uebung.h"
#include "exercises/exercise_viewer.h"
#include "mainwindow/main_window.h"
#include "platform/fehlergrenze.h"
#include "platform/form.h"

#include <QFile>
#include <QFileInfo>

#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdio>
#include <cstdlib>
#include <mutex>
#include <string>
#include <thread>

#include <gtest/gtest.h>

namespace pwk {
namespace {

// Ends the test run when a case takes longer than any window may take to open, naming the
// case: a window blocked on a pipe would otherwise hang the whole run without a word.
class Wache {
public:
    explicit Wache(std::string fall) : fall_(std::move(fall)), faden_([this] { wachen(); }) {}
    ~Wache() {
        {
            const std::lock_guard<std::mutex> l(m_);
            fertig_ = true;
        }
        cv_.notify_one();
        faden_.join();
    }

private:
    void wachen() {
        std::unique_lock<std::mutex> l(m_);
        if (!cv_.wait_for(l, std::chrono::seconds(30), [this] { return fertig_; })) {
            std::fprintf(stderr, "Fenster hängt: %s\n", fall_.c_str());
            std::_Exit(3);
        }
    }
    std::string fall_;
    std::mutex m_;
    std::condition_variable cv_;
    bool fertig_ = false;
    std::thread faden_;
};

class FensterUnlesbareDateiTest : public test::SaisonProgrammTest {
protected:
    FensterUnlesbareDateiTest() : SaisonProgrammTest(test::kSaison) {}
};

enum class Ersatz { Ordner, Rohr, Utf16 };

// The exercise the viewer puts first, and its choice there, which reads its file.
QString ersteUebung() { return QStringLiteral("/liga/uebungen/") + nach_zeichencode(uebungsindex_lesen()).front(); }
void ersteUebungWaehlen() { Forms::of<UebungenAnzeigenFenster>().uebungAuswahl->setListIndex(0); }

TEST_F(FensterUnlesbareDateiTest, OrdnerOderRohrStattDateiWirdGemeldet) {
    hauptfenster().Show();
    hauptfenster_starten();
    // Each window with a data file it reads when it opens.
    // `einmal`: the window tells of the file in exactly one box, however often its opening reads it.
    // `utf16`: the file in UTF-16 is told as well. `dateiVon` names the file where it depends
    // on the data; `danach` is the choice that reads it.
    const struct Fall {
        const char* fenster;
        const char* datei;
        bool einmal = false;
        bool utf16 = false;
        QString (*dateiVon)() = nullptr;
        void (*danach)() = nullptr;
    } faelle[] = {
        {"AktuellerSpieltagFenster", "/liga/Kreisliga A2 2023-24"},
        {"ErgebnisseEingebenFenster", "/liga/Kreisliga A2 2023-24"},
        {"ErgebnisverteilungFenster", "/liga/spieltage/Spieltag_einsKreisliga A2 2023-24"},
        {"KreuztabelleFenster", "/liga/spieltage/Spieltag_zweiKreisliga A2 2023-24"},
        {"AufstellungFenster", "/liga/taktiken/taktiken_alle"},
        {"TaktikEditorFenster", "/liga/taktiken/taktiken_pos.txt"},
        {"TaktikEditorFenster", "/liga/taktiken/taktiken_alle", false, true},
        {"UebungenAnzeigenFenster", nullptr, false, true, &ersteUebung, &ersteUebungWaehlen},
        {"BeteiligungErfassenFenster", "/liga/trainingsbeteiligung/trainingsbeteiligung_Herren2324"},
        {"MatchplanFenster", "/liga/trainingsplanung/trainingstage.txt"},
        {"EinheitenVerwaltungFenster", "/liga/trainingseinheiten/alle_tes", true},
        {"EinheitZusammenstellenFenster", "/liga/uebungen/alle_uebungen"},
        {"UebungenVerwaltenFenster", "/liga/uebungen/alle_uebungen"},
        {"WochenplanEditorFenster", "/liga/trainingsplanung/training_plan.txt", true},
        {"KaderBearbeitenFenster", "/liga/spielerkader/Erste"},
        {"OptionenDialog", "/liga/aufsteiger"},
        {"PokalFreundschaftsspieleFenster", "/liga/spiele/Freundschaftsspiele_Kreisliga A2 2023-24"},
        {"TorzeitenFenster", "/liga/spiele/allespiele_Kreisliga A2 2023-24"},
        {"SondertermineFenster", "/WPK_sondertermine"},
        {"TelefonnummernFenster", "/wichtige_telefonnumern"},
    };
    setEndThrows(true);
    for (const Fall& fall : faelle) {
        const QString fenster = QString::fromUtf8(fall.fenster);
        const QString datei = pfad(fall.dateiVon ? fall.dateiVon() : QString::fromUtf8(fall.datei));
        QFile f(datei);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << fall.datei;
        const QByteArray inhalt = f.readAll();
        f.close();
        const QString name = FileError::anzeigeName(datei);
        for (const Ersatz ersatz : {Ersatz::Ordner, Ersatz::Rohr, Ersatz::Utf16}) {
            if (ersatz == Ersatz::Utf16 && !fall.utf16) continue;
            const std::string fallName = std::string(fall.fenster) + " / " + FileError::anzeigeName(datei).toStdString() +
                                         (ersatz == Ersatz::Ordner ? " / Ordner" : ersatz == Ersatz::Rohr ? " / Rohr" : " / UTF-16");
            SCOPED_TRACE(fallName);
            ASSERT_TRUE(QFile::remove(datei));
            if (ersatz == Ersatz::Ordner) {
                ASSERT_TRUE(QDir().mkdir(datei));
            } else if (ersatz == Ersatz::Rohr) {
                ASSERT_EQ(::mkfifo(QFile::encodeName(datei).constData(), 0600), 0);
            } else {
                writeBytes(datei, QByteArray("\xFF\xFE" "1\0\r\0\n\0", 8));
            }
            meldungen_->gezeigt.clear();
            {
                const Wache wache(fallName);
                // Opened as a menu entry opens it, inside the handlers' error boundary.
                try {
                    abgesichert([&] { Forms::show(fenster); });
                    ereignisseVerarbeiten();
                    if (fall.danach) abgesichert(fall.danach);
                } catch (const ProgrammEnde&) {
                }
            }
            const std::vector<QString> texte = meldungen_->texte();
            const auto nennungen = std::count_if(texte.begin(), texte.end(), [&](const QString& t) { return t.contains(name); });
            EXPECT_GE(nennungen, 1) << name.toStdString() << " nicht genannt: "
                                    << QStringList(texte.begin(), texte.end()).join(" | ").toStdString();
            if (fall.einmal) {
                EXPECT_EQ(nennungen, 1) << QStringList(texte.begin(), texte.end()).join(" | ").toStdString();
            }
            // Told, not taken for a missing file that the window would make anew (a file "in
            // UTF-16 gespeichert" is no save).
            EXPECT_TRUE(std::none_of(texte.begin(), texte.end(), [](const QString& t) {
                return t.contains(QStringLiteral("gespeichert")) && !t.contains(QStringLiteral("UTF-16 gespeichert"));
            }));
            struct stat st {};
            ASSERT_EQ(::lstat(QFile::encodeName(datei).constData(), &st), 0);
            EXPECT_TRUE(ersatz == Ersatz::Ordner ? S_ISDIR(st.st_mode)
                        : ersatz == Ersatz::Rohr ? S_ISFIFO(st.st_mode)
                                                 : S_ISREG(st.st_mode));
            if (Forms::isLoaded(fenster)) Forms::get(fenster)->Unload();
            ereignisseVerarbeiten();
            if (ersatz == Ersatz::Ordner) {
                ASSERT_TRUE(QDir().rmdir(datei));
            } else {
                ASSERT_TRUE(QFile::remove(datei));
            }
            writeBytes(datei, inhalt);
        }
    }
    setEndThrows(false);
}

}  // namespace
}  // namespace pwk
