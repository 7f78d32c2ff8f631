#include "mainwindow/main_window.h"
#include "start/first_start.h"

#include "core/dateien/date.h"
#include "core/dateien/record.h"
#include "core/laden/loaders.h"
#include "core/sicherung/sicherung.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/startzeit.h"
#include "start/first_start_form.h"
#include "start/start_forms.h"
#include "start/tests/start_testhilfe.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <gtest/gtest.h>

#include <chrono>
#include <map>
#include <sys/wait.h>
#include <unistd.h>
#include <set>
#include <thread>

namespace {

using pwk::Date;
using pwk::test::crlf;
using pwk::test::kPaketNamen;
using pwk::test::wiederholt;

// Holds a letter outside ASCII, so it is compared through fromUtf8, not fromLatin1.
const char* const kWillkommen =
    "Herzlich willkommen und viel Spaß mit Pitchwerk... Es wird der erste Start vorbereitet...";

// Stands in for the start screen, so the hand-over can be seen.
class TestStartbild : public pwk::Form {
public:
    // Carries the start screen's own name, under which the start-up form asks for it.
    TestStartbild() : pwk::Form(QStringLiteral("StartFenster")) {}
    // Static, because the factory makes the object and the tests hold no pointer to it. It
    // outlives the forms, so SetUp and the loops that load the form several times set it back to
    // 0.
    static inline int geladen = 0;

protected:
    void Load() override { ++geladen; }
};

// Each test runs in a fresh working folder; files are named by their exact path below it
// (liesUnten("Liga/ligen")), so a name in the wrong case shows.
class ErsterStartTest : public pwk::test::StartOrdnerTest {
protected:
    void SetUp() override {
        StartOrdnerTest::SetUp();
        TestStartbild::geladen = 0;
    }

    // The paths of all entries below dir, relative to it and spelt as on the disk. Hidden entries
    // count too, so a forgotten temporary file would show. A set makes the comparison independent
    // of the order in which the folder is walked.
    static std::set<QString> eintraege(const QDir& dir, QDir::Filters art) {
        std::set<QString> s;
        QDirIterator it(dir.path(), art | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
        while (it.hasNext()) s.insert(dir.relativeFilePath(it.next()));
        return s;
    }
    std::set<QString> dateien() const { return eintraege(arbeit_, QDir::Files); }
    std::set<QString> ordner() const { return eintraege(arbeit_, QDir::Dirs); }

    // Loads the start-up form as the program does; true when it ended the program.
    bool form55Laden() {
        // A program start of its own: the handlers of an earlier one are gone.
        pwk::hauptfenster_ereignisse_zuruecksetzen();
        pwk::start_formulare_registrieren();
        // After the real windows, so that the stand-in replaces the start screen.
        pwk::Forms::registerForm(QStringLiteral("StartFenster"), [] { return new TestStartbild; });
        // The end of the program arrives as the exception ProgrammEnde from the form's load, so
        // the test can go on after it. False means that the load came back normally.
        try {
            pwk::Forms::get(QStringLiteral("ErsterStartFenster"));
        } catch (const pwk::ProgrammEnde&) {
            return true;
        }
        return false;
    }

    pwk::ErsterStartErgebnis ausfuehren() { return pwk::erster_start_ausfuehren(); }
};

// ---------------------------------------------------------------------------------------
// A fresh folder

TEST_F(ErsterStartTest, FrischerOrdnerEnthaeltGenauDieVorgabedateien) {
    // The packages have to be there before the run; with the count 0 in each, everything else in
    // the folder is default data.
    leerePaketeSchreiben();
    ASSERT_TRUE(pwk::istErsterStart());
    const auto e = ausfuehren();
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();

    // The date lies 1000 days before the fixture's day: 2024-03-17 less 1000 days is 2021-06-21.
    // Each match day file holds this line ten times.
    const QByteArray spieltag = wiederholt("#2021-06-21#,\"A\",\"B\",2,1", 10);
    // The complete folder after the run. The packages belong to it as well, because the
    // preparation leaves them in place.
    const std::vector<std::pair<QString, QByteArray>> erwartet = {
        {"Taktikenpaket", "0\r\n"},
        {"uebungenpaket", "0\r\n"},
        {"trainingseinheiten_paket.txt", "0\r\n"},
        {"trainingsplan_paket.txt", "0\r\n"},
        {"Liga/WPK_aktuelle_liga", "\"default\"\r\n"},
        {"Liga/WPK_aktuelle_mannschaft", "\"default\"\r\n"},
        {"Liga/WPK_aktuelle_spielerkadereinheit", "\"default\"\r\n"},
        {"Liga/Spielerkader/spielerkader_details_default", "0\r\n"},
        {"Liga/Spielerkader/spielerkader_info_default", "0\r\n"},
        {"passnummern_default", wiederholt("0", 25)},
        {"Liga/ligen", "0\r\n"},
        {"Liga/default", "\"default\",\"1998/1999\",0\r\n"},
        {"Liga/Spiele/Freundschaftsspiele_default", "0\r\n"},
        {"Liga/Spiele/Pokalspiele_default", "0\r\n"},
        {"Liga/Spielerkader_alle", crlf({"1", "\"default\""})},
        {"Liga/Spielerkader/default", "0\r\n"},
        {"WPK_sondertermine", "0\r\n"},
        {"Liga/Spiele/allespiele_default", "0\r\n"},
        {"Liga/temp_monat", "#2024-03-01#\r\n"},
        {"Liga/trainingsdatei", "\"default\"\r\n"},
        {"Liga/Trainingsbeteiligung/TDPWK_default", "0\r\n"},
        {"Liga/Uebungen/alle_uebungen", "0\r\n"},
        {"Liga/Trainingseinheiten/alle_tes", "0\r\n"},
        {"Liga/Trainingsbeteiligung/trainingstage", "0\r\n"},
        {"wichtige_telefonnumern", "0\r\n"},
        {"Liga/tempspielf", "\"halb\"\r\n"},
        {"Help1", "1\r\n"},
        {"temp/ehemalige", "0\r\n"},
        {"temp/spieleingeben", "0\r\n"},
        {"Liga/Trainingsplanung/training_plan.txt", "0\r\n"},
        {"Liga/Trainingsplanung/trainingsplanung_verplant.txt", "0\r\n"},
        {"Liga/Trainingsbeteiligung/Tdateien", crlf({"1", "\"default\""})},
        {"Liga/Trainingsbeteiligung/trainingsbeteiligung_default", "0\r\n"},
        {"Liga/menu", "\"Kalender\"\r\n"},
        {"Liga/INTV", "\"http://www.example.org/pitchwerk\"\r\n"},
        {"temp/takt", wiederholt("0,0", 11)},
        {"temp/totreffer", "0,0\r\n"},
        {"temp/torablauf", wiederholt("0,0", 4)},
        {"Liga/Sondertermine/nachricht_termine", "0\r\n"},
        {"Liga/Taktiken/taktiken_alle", "0\r\n"},
        {"Liga/Spieltage/Spieltag_einsdefault", spieltag},
        {"Liga/Spieltage/Spieltag_zweidefault", spieltag},
        {"Liga/Spieltage/Spieltag_dreidefault", spieltag},
        {"Liga/Spieltage/Spieltag_vierdefault", spieltag},
        {QString::fromUtf8("Liga/Spieltage/Spieltag_fünfdefault"), spieltag},
        {"Liga/Taktiken/taktiken_pos.txt",
         crlf({"9", "\"TW\",0,0.8,1,1", "\"LV\",0,0.6,0.3,0.8", "\"IV\",0.3,0.6,0.7,0.8",
               "\"RV\",0.7,0.6,1,0.8", "\"LM\",0,0.3,0.3,0.6", "\"RM\",0.7,0.3,1,0.6",
               "\"OM\",0.3,0.3,0.7,0.45", "\"DM\",0.3,0.45,0.7,0.6", "\"ST\",0,0.01,1,0.3"})},
        {"Liga/aufsteiger", "2,2\r\n"},
        {"temp/bundesland.txt", "\"Zezaru\"\r\n"},
        {"temp/temp_kalendertag", "1\r\n"},
        {"Liga/Trainingsplanung/trainingstage.txt", "0\r\n"},
        {"starter", "1\r\n"},
    };

    std::set<QString> erwartetePfade;
    // The contents are compared file by file for a readable message; the comparison of the path
    // sets after the loop then finds files that nobody expects.
    for (const auto& [pfad, inhalt] : erwartet) {
        erwartetePfade.insert(pfad);
        EXPECT_EQ(liesUnten(pfad), inhalt) << pfad.toStdString();
    }
    EXPECT_EQ(dateien(), erwartetePfade);

    // Parent folders are listed by themselves, since ordner() returns each level as its own entry.
    const std::set<QString> erwarteteOrdner = {
        "Bilder", "Bilder_Uebungen", "website_uebungen", "website_auftritt", "Liga",
        "Liga/Spieltage", "Liga/Spiele", "Liga/Statistik", "Liga/Trainingsbeteiligung",
        "Liga/Trainingseinheiten", "Liga/Trainingsplanung", "Liga/Tendenz", "Liga/Uebungen",
        "Liga/Taktiken", "Liga/Sondertermine", "Liga/Spielerkader", "Liga/Internetaktualisierungen",
        "Liga/Internetaktualisierungen/spiele", "Liga/Internetaktualisierungen/spielerkader",
        "Liga/Internetaktualisierungen/spieltage", "temp",
    };
    EXPECT_EQ(ordner(), erwarteteOrdner);
    // The folder "Bilder" now exists, so the next start is no longer a first one.
    EXPECT_FALSE(pwk::istErsterStart());
}

TEST_F(ErsterStartTest, DatumsdateienFolgenDemTagDesErstenStarts) {
    struct Fall {
        Date heute;
        const char* monat;
        const char* spieltagDatum;
    };
    // The month file takes the first day of the current month, the match day files the day 1000
    // days back. The cases sit at the turn of the year: 2024-01-01 gives 2021-04-06, and the day
    // before gives 2021-04-05 and the month 2023-12-01.
    const Fall faelle[] = {
        {Date::fromYmd(2024, 3, 17), "#2024-03-01#\r\n", "#2021-06-21#"},
        {Date::fromYmd(2024, 1, 1), "#2024-01-01#\r\n", "#2021-04-06#"},
        {Date::fromYmd(2023, 12, 31), "#2023-12-01#\r\n", "#2021-04-05#"},
    };
    for (const Fall& f : faelle) {
        // Each case needs an untouched folder, since a prepared one is no first start. The macro
        // is needed because a failed ASSERT inside the helper would end just the helper, not this
        // test.
        ASSERT_NO_FATAL_FAILURE(arbeitsordnerErneuern());
        leerePaketeSchreiben();
        // Set before the run, which takes its dates from this clock.
        uhr(f.heute);
        ASSERT_TRUE(ausfuehren().ok);
        EXPECT_EQ(liesUnten("Liga/temp_monat"), QByteArray(f.monat)) << f.monat;
        const QByteArray zeile = QByteArray(f.spieltagDatum) + ",\"A\",\"B\",2,1\r\n";
        EXPECT_EQ(liesUnten("Liga/Spieltage/Spieltag_dreidefault"), zeile.repeated(10)) << f.spieltagDatum;
    }
}

TEST_F(ErsterStartTest, PlatzhalteradresseKommtAusDenEinstellungen) {
    leerePaketeSchreiben();
    // The address from the settings file replaces the default one and is written as a quoted text
    // with a line end, like the default in the fresh folder.
    schreibeUnten("pitchwerk.ini", "[datenaustausch]\nadresse=http://liga.example.net/pwk\n");
    ASSERT_TRUE(ausfuehren().ok);
    EXPECT_EQ(liesUnten("Liga/INTV"), QByteArray("\"http://liga.example.net/pwk\"\r\n"));
}

// ---------------------------------------------------------------------------------------
// Package imports

TEST_F(ErsterStartTest, LeerePaketeErgebenVierLeereIndexdateien) {
    leerePaketeSchreiben();
    ASSERT_TRUE(ausfuehren().ok);
    // A package with the count 0 still gets its index file, so later readers find a count and not
    // a missing file.
    for (const char* index : {"Liga/Taktiken/taktiken_alle", "Liga/Uebungen/alle_uebungen",
                              "Liga/Trainingseinheiten/alle_tes", "Liga/Trainingsplanung/training_plan.txt"}) {
        EXPECT_EQ(liesUnten(index), QByteArray("0\r\n")) << index;
    }
}

TEST_F(ErsterStartTest, TaktikenpaketOhneTrennerZwischenDenTaktiken) {
    leerePaketeSchreiben();
    // The layout is the number of tactics, then for each one its name, its number of positions and
    // one line per position. The position count alone tells where the next name begins.
    QByteArray paket = "3\r\n\"4-4-2\"\r\n2\r\n0.1,0.9\r\n0.9,0.9\r\n";
    // The next tactic follows at once; a name listed twice is written twice, the last wins.
    paket += "\"Leer\"\r\n0\r\n\"4-4-2\"\r\n1\r\n0.5,0.25\r\n";
    schreibeUnten("Taktikenpaket", paket);
    ASSERT_TRUE(ausfuehren().ok);

    EXPECT_EQ(liesUnten("Liga/Taktiken/TK_Leer"), QByteArray("0\r\n"));
    EXPECT_EQ(liesUnten("Liga/Taktiken/TK_4-4-2"), QByteArray("1\r\n0.5,0.25\r\n"));
    // The index keeps both mentions of "4-4-2" and the count 3, although the two share one file.
    EXPECT_EQ(liesUnten("Liga/Taktiken/taktiken_alle"), crlf({"3", "\"4-4-2\"", "\"Leer\"", "\"4-4-2\""}));
}

TEST_F(ErsterStartTest, TaktikMitElfPositionenErgibtZwoelfZeilen) {
    leerePaketeSchreiben();
    QByteArray positionen;
    // Positions "0,0.5" to "10,0.5", all different, so a lost or swapped line would show.
    for (int i = 0; i < 11; ++i) positionen += QByteArray::number(i) + ",0.5\r\n";
    schreibeUnten("Taktikenpaket", "2\r\n\"Elf\"\r\n11\r\n" + positionen + "\"Zwei\"\r\n2\r\n1,1\r\n0,0\r\n");
    ASSERT_TRUE(ausfuehren().ok);
    const QByteArray tk = liesUnten("Liga/Taktiken/TK_Elf");
    EXPECT_EQ(tk, "11\r\n" + positionen);
    // One line for the count and eleven for the positions. The second tactic in the package shows
    // that reading stopped exactly after the eleventh.
    EXPECT_EQ(tk.count("\r\n"), 12);
    EXPECT_EQ(liesUnten("Liga/Taktiken/TK_Zwei"), crlf({"2", "1,1", "0,0"}));
}

TEST_F(ErsterStartTest, UebungenBehaltenArtUndReihenfolgeIhrerItems) {
    leerePaketeSchreiben();
    // The first exercise: a quoted "3" stays text, an empty item stays empty; its two
    // elements are its own, the second exercise has none.
    schreibeUnten("uebungenpaket",
             crlf({"2",
                   "\"Kondition_ABCDEFGH_3_2_1\"",
                   "\"Kondition\",\"\",,\"3\",\"x\"",
                   "3,2,1",
                   "\"Zwei Reihen,\r\nim Wechsel\"",
                   "\"halb\"",
                   "2",
                   "\"Passweg\",1,0.1,0.2,0.3,0.4,\"\"",
                   "\"Spieler\",2,0.5,0.5,,,\"A\"",
                   "\"Technik_HGFEDCBA_1_1_1\"",
                   "\"Technik\",\"\",\"\",\"\",\"\"",
                   "1,1,1",
                   "\"\"",
                   "\"viertel\"",
                   "0"}));
    ASSERT_TRUE(ausfuehren().ok);
    // The name line is missing here because it became the file name. Everything after it is kept
    // as it was: the quoted "3", the empty items and the line break inside the quoted text, which
    // does not end the item.
    EXPECT_EQ(liesUnten("Liga/Uebungen/Kondition_ABCDEFGH_3_2_1"),
              crlf({"\"Kondition\",\"\",,\"3\",\"x\"", "3,2,1", "\"Zwei Reihen,\r\nim Wechsel\"", "\"halb\"",
                    "2", "\"Passweg\",1,0.1,0.2,0.3,0.4,\"\"", "\"Spieler\",2,0.5,0.5,,,\"A\""}));
    // With 0 elements the file ends at the count; an element of the first exercise that slipped in
    // here would show.
    EXPECT_EQ(liesUnten("Liga/Uebungen/Technik_HGFEDCBA_1_1_1"),
              crlf({"\"Technik\",\"\",\"\",\"\",\"\"", "1,1,1", "\"\"", "\"viertel\"", "0"}));
    // The index holds the names in the order of the package.
    EXPECT_EQ(liesUnten("Liga/Uebungen/alle_uebungen"),
              crlf({"2", "\"Kondition_ABCDEFGH_3_2_1\"", "\"Technik_HGFEDCBA_1_1_1\""}));
}

TEST_F(ErsterStartTest, EinheitenpaketTeiltDieUebungsnamenInFuenferbloecke) {
    leerePaketeSchreiben();
    // All heads come first, then the exercise names of all units in one run, five for each. Two
    // heads therefore need ten names, and the second unit begins at e6.
    schreibeUnten("trainingseinheiten_paket.txt",
             crlf({"2", "\"TE_A\",\"Kondition\"", "\"TE_B\",\"Technik\"", "\"e1\"", "\"e2\"", "\"e3\"",
                   "\"e4\"", "\"e5\"", "\"e6\"", "\"e7\"", "\"e8\"", "\"e9\"", "\"e10\""}));
    ASSERT_TRUE(ausfuehren().ok);
    EXPECT_EQ(liesUnten("Liga/Trainingseinheiten/alle_tes"), crlf({"2", "\"TE_A\"", "\"TE_B\""}));
    // The first line is the second item of the head; the unit's name is just in the file name and
    // the index.
    EXPECT_EQ(liesUnten("Liga/Trainingseinheiten/TE_A"),
              crlf({"\"Kondition\"", "\"e1\"", "\"e2\"", "\"e3\"", "\"e4\"", "\"e5\""}));
    EXPECT_EQ(liesUnten("Liga/Trainingseinheiten/TE_B"),
              crlf({"\"Technik\"", "\"e6\"", "\"e7\"", "\"e8\"", "\"e9\"", "\"e10\""}));
}

TEST_F(ErsterStartTest, DreiPlaeneErhaltenJeIhreEigenenSechsundfuenfzigZellen) {
    leerePaketeSchreiben();
    // The order matters: the plans follow in the package in the same order as their heads, and the
    // index must keep it.
    const char* namen[] = {"Herbst", "Winter", "Fruehjahr"};
    QByteArray paket = "3\r\n";
    // All heads stand before the first plan, each with the name, 8 weeks and 7 units.
    for (const char* n : namen) paket += "\"" + QByteArray(n) + "\",8,7\r\n";
    std::map<QString, QByteArray> erwartet;
    for (int p = 0; p < 3; ++p) {
        // The third number differs from plan to plan (255, 510, 765), so a plan written to the
        // wrong file is noticed at its first line.
        QByteArray plan = "8,7," + QByteArray::number(255 * (p + 1)) + "\r\n";
        for (int woche = 1; woche <= 8; ++woche) {
            for (int einheit = 1; einheit <= 7; ++einheit) {
                // An empty slot is two empty texts; the others name plan, week and unit.
                if ((woche + einheit + p) % 5 == 0) {
                    // Empty where week + unit + p can be divided by 5: in the first plan week 1,
                    // unit 4, in the second week 1, unit 3. The gaps thus move from plan to plan,
                    // and a reader that skips empty slots would shift the cells after them.
                    plan += "\"\",\"\"\r\n";
                } else {
                    plan += "\"K" + QByteArray::number(p) + "\",\"TE_" + QByteArray::number(p) + "_" +
                            QByteArray::number(woche) + "_" + QByteArray::number(einheit) + "\"\r\n";
                }
            }
        }
        paket += plan;
        // The same block is both package content and expected file, so each plan must come through
        // unchanged.
        erwartet[QStringLiteral("Liga/Trainingsplanung/Trainingsplan_") + QString::fromLatin1(namen[p]) +
                 QStringLiteral(".txt")] = plan;
    }
    schreibeUnten("trainingsplan_paket.txt", paket);
    ASSERT_TRUE(ausfuehren().ok);

    EXPECT_EQ(liesUnten("Liga/Trainingsplanung/training_plan.txt"),
              crlf({"3", "\"Herbst\",8,7", "\"Winter\",8,7", "\"Fruehjahr\",8,7"}));
    for (const auto& [pfad, inhalt] : erwartet) {
        EXPECT_EQ(liesUnten(pfad), inhalt) << pfad.toStdString();
        // 8 x 7 = 56 slots and the plan's own first line.
        EXPECT_EQ(liesUnten(pfad).count("\r\n"), 57) << pfad.toStdString();
    }
}

TEST_F(ErsterStartTest, MitgeliefertePaketeLassenSichEinlesen) {
    // The source tree from the environment, else from this file's own path.
    QString wurzel = qEnvironmentVariable("PWK_SOURCE_DIR");
    if (wurzel.isEmpty()) wurzel = QFileInfo(QString::fromUtf8(__FILE__)).absolutePath() + QStringLiteral("/../..");
    const QString quelle = wurzel + QStringLiteral("/data/shipped");
    for (const char* n : kPaketNamen) {
        if (!QFile::exists(quelle + QLatin1Char('/') + QString::fromLatin1(n))) {
            // A source tree without the packages skips the test; that says nothing about the
            // reading itself.
            GTEST_SKIP() << "shipped package missing: " << n;
        }
        ASSERT_TRUE(QFile::copy(quelle + QLatin1Char('/') + QString::fromLatin1(n), arbeit_.filePath(n)));
    }
    const auto e = ausfuehren();
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    EXPECT_EQ(liesUnten("starter"), QByteArray("1\r\n"));
    // Every index names at least one member, and every name listed has its file.
    struct Index {
        const char* datei;
        // How many items an entry of the index has. Three index files list bare names; the one for
        // the plans has name, weeks and units.
        int itemsJeEintrag;
        const char* praefix;
        const char* suffix;
    };
    const Index indexe[] = {
        {"Liga/Taktiken/taktiken_alle", 1, "Liga/Taktiken/TK_", ""},
        {"Liga/Uebungen/alle_uebungen", 1, "Liga/Uebungen/", ""},
        {"Liga/Trainingseinheiten/alle_tes", 1, "Liga/Trainingseinheiten/", ""},
        {"Liga/Trainingsplanung/training_plan.txt", 3, "Liga/Trainingsplanung/Trainingsplan_", ".txt"},
    };
    for (const Index& i : indexe) {
        pwk::RecordReader r = pwk::readRecords(arbeit_.filePath(QString::fromLatin1(i.datei)));
        const int n = r.nextInt();
        EXPECT_GT(n, 0) << i.datei;
        for (int k = 0; k < n; ++k) {
            const QString name = r.nextText();
            // Moves to the next name: 2 items further in the index of the plans, none in the
            // others.
            r.skip(i.itemsJeEintrag - 1);
            const QString datei = QString::fromLatin1(i.praefix) + name + QString::fromLatin1(i.suffix);
            EXPECT_TRUE(QFile::exists(arbeit_.filePath(datei))) << datei.toStdString();
        }
    }
}

// ---------------------------------------------------------------------------------------
// The start decision and the start-up form

TEST_F(ErsterStartTest, OrdnerMitBilderWirdNieWiederVorbereitet) {
    // The folder counts in any of these spellings, so data copied from a system that ignores case
    // is not prepared a second time.
    for (const char* bilder : {"Bilder", "bilder", "BILDER"}) {
        ASSERT_NO_FATAL_FAILURE(arbeitsordnerErneuern());
        ASSERT_TRUE(arbeit_.mkdir(QString::fromLatin1(bilder)));
        leerePaketeSchreiben();
        // Without this, the form of the round before would still be loaded, and asking for it
        // would not run its load again.
        pwk::Forms::unloadAll();
        meldungen_->gezeigt.clear();
        TestStartbild::geladen = 0;

        EXPECT_FALSE(pwk::istErsterStart()) << bilder;
        EXPECT_FALSE(form55Laden()) << bilder;
        EXPECT_TRUE(meldungen_->gezeigt.empty()) << bilder;
        // Just the packages are there, so the form wrote nothing into the folder and went straight
        // on to the start screen.
        EXPECT_EQ(dateien().size(), std::size(kPaketNamen)) << bilder;
        EXPECT_EQ(ordner(), std::set<QString>{QString::fromLatin1(bilder)});
        EXPECT_EQ(TestStartbild::geladen, 1) << bilder;
    }
}

TEST_F(ErsterStartTest, ErsterStartFensterEntferntResteBeendeterProzesseNebenher) {
    // With "Bilder" there, the form takes the path of a normal start, without greeting or
    // preparation.
    ASSERT_TRUE(arbeit_.mkpath(QStringLiteral("Bilder")));
    ASSERT_TRUE(arbeit_.mkpath(QStringLiteral("liga/spieltage")));
    leerePaketeSchreiben();
    // A process that has ended, and this one.
    const pid_t kind = ::fork();
    // _exit ends the child at once, without the test program's exit handlers and without writing
    // its copied output buffers a second time.
    if (kind == 0) ::_exit(0);
    ::waitpid(kind, nullptr, 0);
    // The name carries the number of the process that wrote the file. The child has been waited
    // for, so this number belongs to an ended process, while the second file names the running
    // test.
    const QString rest = QStringLiteral("liga/spieltage/Spieltag_einsX.pwk~") + QString::number(kind) + QStringLiteral("~Ab12Cd");
    const QString eigene = QStringLiteral("liga/ligen.pwk~") + QString::number(::getpid()) + QStringLiteral("~Ab12Cd");
    for (const QString& name : {rest, eigene}) {
        QFile f(arbeit_.filePath(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }

    EXPECT_FALSE(form55Laden());
    EXPECT_EQ(TestStartbild::geladen, 1);
    // Nothing walks the folder before the start screen's first paint; after it the removal
    // runs beside the start, and waiting for it gives what it removed, once.
    EXPECT_TRUE(QFile::exists(arbeit_.filePath(rest)));
    bool gemalt = false;
    pwk::beim_ersten_bild(QStringLiteral("StartFenster"), [&] { gemalt = true; });
    // The paint needs the event loop, so events are handled here until it comes. After 400 rounds
    // of 5 ms, at least two seconds, the test gives up instead of hanging.
    for (int i = 0; i < 400 && !gemalt; ++i) {
        pwk::ereignisseVerarbeiten();
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    ASSERT_TRUE(gemalt);
    // Waits for the removal and returns the number of files removed. The second call gives 0,
    // because the result is handed out once.
    EXPECT_EQ(pwk::arbeitsordner_aufgeraeumt(), 1);
    EXPECT_EQ(pwk::arbeitsordner_aufgeraeumt(), 0);
    EXPECT_FALSE(QFile::exists(arbeit_.filePath(rest)));
    // This process is still running, so its temporary file may be in use and has to stay.
    EXPECT_TRUE(QFile::exists(arbeit_.filePath(eigene)));
}

TEST_F(ErsterStartTest, ErsterStartFensterBegruesstBereitetVorUndUebergibt) {
    leerePaketeSchreiben();
    EXPECT_FALSE(form55Laden());
    // Exactly one message: a successful preparation ends without a second one.
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, QString::fromUtf8(kWillkommen));
    EXPECT_TRUE(meldungen_->gezeigt[0].titel.isEmpty());
    EXPECT_EQ(meldungen_->gezeigt[0].knoepfe, pwk::Knoepfe::Ok);
    EXPECT_EQ(liesUnten("starter"), QByteArray("1\r\n"));
    EXPECT_EQ(TestStartbild::geladen, 1);

    // Gives the form that is already loaded. It did its work in its load and was not shown.
    pwk::Form* f = pwk::Forms::get(QStringLiteral("ErsterStartFenster"));
    ASSERT_NE(f, nullptr);
    EXPECT_EQ(f->windowTitle(), QStringLiteral("Erster Start"));
    EXPECT_FALSE(f->isVisible());
}

TEST_F(ErsterStartTest, FehlendesPaketMeldetUndLegtNichtsAn) {
    // Each package is left out once, so every one of them is shown to be required and to be named
    // in the message.
    for (const char* fehlt : kPaketNamen) {
        ASSERT_NO_FATAL_FAILURE(arbeitsordnerErneuern());
        leerePaketeSchreiben();
        ASSERT_TRUE(arbeit_.remove(QString::fromLatin1(fehlt)));
        pwk::Forms::unloadAll();
        meldungen_->gezeigt.clear();
        TestStartbild::geladen = 0;

        // True: after the message the form ends the program, and the start screen is not loaded.
        EXPECT_TRUE(form55Laden()) << fehlt;
        // The greeting comes before the check of the packages, so the failure is the second
        // message.
        ASSERT_EQ(meldungen_->gezeigt.size(), 2u) << fehlt;
        EXPECT_EQ(meldungen_->gezeigt[0].text, QString::fromUtf8(kWillkommen));
        EXPECT_EQ(meldungen_->gezeigt[1].text,
                  QStringLiteral("Das mitgelieferte Paket „") + QString::fromLatin1(fehlt) +
                      QStringLiteral("“ fehlt. Der erste Start kann nicht vorbereitet werden."));
        EXPECT_TRUE(ordner().empty()) << fehlt;
        // The remaining packages and nothing else: the preparation stopped before it made its
        // first file or folder.
        EXPECT_EQ(dateien().size(), std::size(kPaketNamen) - 1) << fehlt;
        EXPECT_EQ(TestStartbild::geladen, 0) << fehlt;
        // Still a first start, so it can be repeated once the package is back.
        EXPECT_TRUE(pwk::istErsterStart());
    }
}

TEST_F(ErsterStartTest, BeschaedigtesPaketMeldetUndLegtNichtsAn) {
    struct Fall {
        const char* paket;
        const char* inhalt;
    };
    // Each case breaks one promise of its package: a count that is missing, negative or no number,
    // or fewer entries than announced. The training unit has two of its five names, the plan one
    // of its 56 slots, and the exercise announces an element that does not follow.
    const Fall faelle[] = {
        {"Taktikenpaket", "2\r\n\"A\"\r\n1\r\n0.5,0.5\r\n\"B\"\r\n2\r\n0.5,0.5\r\n"},  // ends early
        {"Taktikenpaket", "\"zwei\"\r\n"},  // count is no number
        {"uebungenpaket", "-1\r\n"},  // negative count
        {"uebungenpaket", "1\r\n\"U\"\r\n\"a\",\"b\",\"c\",\"d\",\"e\"\r\n1,2,3\r\n\"x\"\r\n\"halb\"\r\n1\r\n"},
        {"trainingseinheiten_paket.txt", "1\r\n\"TE\",\"K\"\r\n\"e1\"\r\n\"e2\"\r\n"},
        {"trainingsplan_paket.txt", "1\r\n\"P\",8,7\r\n8,7,0\r\n\"\",\"\"\r\n"},
        {"trainingsplan_paket.txt", ""},  // empty file
    };
    for (const Fall& f : faelle) {
        ASSERT_NO_FATAL_FAILURE(arbeitsordnerErneuern());
        leerePaketeSchreiben();
        schreibeUnten(QString::fromLatin1(f.paket), f.inhalt);

        // Called directly, without the form, so the result and its text can be checked without
        // message boxes.
        const auto e = ausfuehren();
        EXPECT_FALSE(e.ok) << f.paket << ": " << f.inhalt;
        EXPECT_EQ(e.meldung, QStringLiteral("Das mitgelieferte Paket „") + QString::fromLatin1(f.paket) +
                                 QStringLiteral("“ ist beschädigt. Der erste Start kann nicht vorbereitet werden."));
        // The damaged package may be read after sound ones, and yet nothing of those was written:
        // all are read before the first folder is made.
        EXPECT_TRUE(ordner().empty()) << f.paket << ": " << f.inhalt;
        EXPECT_EQ(dateien().size(), std::size(kPaketNamen));
    }
}

TEST_F(ErsterStartTest, NamenDieIhrenOrdnerVerlassenWerdenAbgewiesen) {
    struct Fall {
        const char* paket;
        const char* inhalt;
        const char* name;
    };
    // These packages are complete apart from the name, so the name alone can be the reason for the
    // refusal. The backslash is refused too, although it is an ordinary character in a Linux file
    // name, and so is the empty name.
    const Fall faelle[] = {
        {"Taktikenpaket", "1\r\n\"../x\"\r\n1\r\n0.5,0.5\r\n", "../x"},
        {"uebungenpaket",
         "1\r\n\"../x\"\r\n\"a\",\"b\",\"c\",\"d\",\"e\"\r\n1,2,3\r\n\"x\"\r\n\"halb\"\r\n0\r\n", "../x"},
        {"trainingseinheiten_paket.txt",
         "1\r\n\"a/b\",\"K\"\r\n\"e1\"\r\n\"e2\"\r\n\"e3\"\r\n\"e4\"\r\n\"e5\"\r\n", "a/b"},
        {"trainingseinheiten_paket.txt",
         "1\r\n\"..\\..\\x\",\"K\"\r\n\"e1\"\r\n\"e2\"\r\n\"e3\"\r\n\"e4\"\r\n\"e5\"\r\n", "..\\..\\x"},
        {"Taktikenpaket", "1\r\n\"\"\r\n0\r\n", ""},
    };
    for (const Fall& f : faelle) {
        ASSERT_NO_FATAL_FAILURE(arbeitsordnerErneuern());
        leerePaketeSchreiben();
        schreibeUnten(QString::fromLatin1(f.paket), f.inhalt);

        const auto e = ausfuehren();
        EXPECT_FALSE(e.ok) << f.paket << ": " << f.name;
        EXPECT_EQ(e.meldung, QStringLiteral("Das mitgelieferte Paket „") + QString::fromLatin1(f.paket) +
                                 QStringLiteral("“ enthält den unzulässigen Namen „") +
                                 QString::fromLatin1(f.name) +
                                 QStringLiteral("“. Der erste Start kann nicht vorbereitet werden."));
        EXPECT_TRUE(ordner().empty()) << f.name;
        EXPECT_EQ(dateien().size(), std::size(kPaketNamen)) << f.name;
        // Counted from the folder above the working folder: the working folder itself and its
        // packages. A file written beside the working folder would raise the number.
        EXPECT_EQ(eintraege(wurzel_, QDir::Files | QDir::Dirs).size(), 1 + std::size(kPaketNamen)) << f.name;
    }
}

TEST_F(ErsterStartTest, PlannameDerSeinenOrdnerVerlaesstWirdAbgewiesen) {
    leerePaketeSchreiben();
    QByteArray paket = "1\r\n\"../../plan\",8,7\r\n8,7,0\r\n";
    // All 56 slots are there, so the package does not fail as damaged before its name matters.
    paket += wiederholt("\"\",\"\"", 56);
    schreibeUnten("trainingsplan_paket.txt", paket);
    const auto e = ausfuehren();
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.meldung.contains(QStringLiteral("„../../plan“")));
    EXPECT_TRUE(ordner().empty());
    EXPECT_EQ(eintraege(wurzel_, QDir::Files | QDir::Dirs).size(), 1 + std::size(kPaketNamen));
}

// ---------------------------------------------------------------------------------------
// A folder that was prepared before

TEST_F(ErsterStartTest, VorhandeneDatenWerdenNichtUeberschrieben) {
    leerePaketeSchreiben();
    // A data folder from which only "Bilder" was removed, in other cases than created.
    ASSERT_TRUE(arbeit_.mkpath(QStringLiteral("liga/uebungen")));
    // The spellings differ from those of a fresh folder on purpose: the preparation has to find
    // what is there without regard to case, and not put a second tree beside it.
    ASSERT_TRUE(arbeit_.mkdir(QStringLiteral("TEMP")));
    schreibeUnten("liga/MENU", "\"Tabelle\"\r\n");
    schreibeUnten("liga/ligen", "1\r\n\"Kreisliga\"\r\n");
    schreibeUnten("liga/uebungen/alle_uebungen", "1\r\n\"Eigene\"\r\n");
    schreibeUnten("TEMP/Bundesland.txt", "\"Bayern\"\r\n");
    schreibeUnten("Starter", "1\r\n");
    // A new exercise in the package, while the folder already has an index of its own.
    schreibeUnten("uebungenpaket", crlf({"1", "\"Neu\"", "\"a\",\"b\",\"c\",\"d\",\"e\"", "1,2,3", "\"x\"",
                                    "\"halb\"", "0"}));

    const auto e = ausfuehren();
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    EXPECT_EQ(liesUnten("liga/MENU"), QByteArray("\"Tabelle\"\r\n"));
    EXPECT_EQ(liesUnten("liga/ligen"), QByteArray("1\r\n\"Kreisliga\"\r\n"));
    // The existing index stays as it is, so "Neu" is not listed in it even though its own file is
    // written.
    EXPECT_EQ(liesUnten("liga/uebungen/alle_uebungen"), QByteArray("1\r\n\"Eigene\"\r\n"));
    EXPECT_EQ(liesUnten("TEMP/Bundesland.txt"), QByteArray("\"Bayern\"\r\n"));
    EXPECT_EQ(liesUnten("Starter"), QByteArray("1\r\n"));
    // What was missing is made, in the folders that are there.
    EXPECT_EQ(liesUnten("liga/WPK_aktuelle_liga"), QByteArray("\"default\"\r\n"));
    EXPECT_EQ(liesUnten("TEMP/takt"), wiederholt("0,0", 11));
    EXPECT_EQ(liesUnten("liga/uebungen/Neu"), crlf({"\"a\",\"b\",\"c\",\"d\",\"e\"", "1,2,3", "\"x\"", "\"halb\"", "0"}));
    const std::set<QString> o = ordner();
    // On a file system that tells cases apart, "Liga" beside "liga" would split the data over two
    // folders.
    EXPECT_EQ(o.count("Liga"), 0u);
    EXPECT_EQ(o.count("temp"), 0u);
    // New folders take the usual spelling but are made inside the parent that was found.
    EXPECT_EQ(o.count("liga/Spieltage"), 1u);
    EXPECT_EQ(o.count("Bilder"), 1u);
    EXPECT_FALSE(pwk::istErsterStart());
}

// A data folder that is a link leading out of the working folder gets no folders of the tree
// made inside it: the preparation stops with the words of every refused write.
TEST_F(ErsterStartTest, OrdnerDurchVerweisHinausWerdenNichtAngelegt) {
    leerePaketeSchreiben();
    // Beside the working folder, but still inside the test's own root folder.
    const QString aussen = wurzel_.filePath(QStringLiteral("aussen"));
    ASSERT_TRUE(QDir().mkpath(aussen));
    ASSERT_TRUE(QFile::link(aussen, unten(QStringLiteral("Liga"))));

    const auto e = ausfuehren();
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.meldung.contains(QStringLiteral(
        "Der Ordner „Liga“ verweist aus dem Arbeitsordner hinaus; Pitchwerk liest und speichert darin nichts.")))
        << e.meldung.toStdString();
    // The refusal has to come before the first folder is made, so the target of the link stays
    // empty.
    EXPECT_TRUE(QDir(aussen).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden).isEmpty());
    // The stopped run has not marked the folder as prepared, so the next start tries again.
    EXPECT_TRUE(pwk::istErsterStart());
}

TEST_F(ErsterStartTest, AbgebrochenerErsterStartWirdBeimNaechstenStartWiederholt) {
    leerePaketeSchreiben();
    // A file where the folder "temp" belongs: the folder cannot be made.
    schreibeUnten("temp", "");
    // This failure comes while writing, after the packages were read, so unlike the package
    // failures it may leave part of the tree behind.
    const auto e = ausfuehren();
    EXPECT_FALSE(e.ok);
    EXPECT_TRUE(e.meldung.endsWith(QStringLiteral(" Der erste Start konnte nicht abgeschlossen werden.")))
        << e.meldung.toStdString();
    // A partly made tree must still count as a first start; otherwise the program would go on with
    // files missing.
    EXPECT_TRUE(pwk::istErsterStart());
    // "<fehlt>" is what liesUnten returns for a file that is not there.
    EXPECT_EQ(liesUnten("starter"), QByteArray("<fehlt>"));

    ASSERT_TRUE(arbeit_.remove(QStringLiteral("temp")));
    // The second run starts from what the first one left and has to fill in the rest.
    const auto zweiter = ausfuehren();
    ASSERT_TRUE(zweiter.ok) << zweiter.meldung.toStdString();
    EXPECT_EQ(liesUnten("temp/bundesland.txt"), QByteArray("\"Zezaru\"\r\n"));
    EXPECT_EQ(liesUnten("starter"), QByteArray("1\r\n"));
}

// A first start killed after any of its file operations: the next start prepares again and
// leaves exactly the folder of a first start run to its end, whatever the killed one had
// written (files cut short included).
TEST_F(ErsterStartTest, AbgeschossenerErsterStartWirdBeimNaechstenStartGanzWiederholt) {
    leerePaketeSchreiben();
    // The state with just the packages; each round of the loop goes back to it.
    const Dateistand leer = dateiStand();
    int operationen = 0;
    // A first full run counts the file operations, which gives the loop its range. The observer is
    // taken off again afterwards, so later runs are not counted.
    pwk::dateioperationen_beobachten([&operationen] { ++operationen; });
    ASSERT_TRUE(ausfuehren().ok);
    pwk::dateioperationen_beobachten({});
    const Dateistand ganz = dateiStand();
    const std::set<QString> ganzeOrdner = ordner();
    // Makes sure that the counting works: with a count near 0 the loop would test next to nothing.
    ASSERT_GT(operationen, 20);
    // Counts the rounds in which a second preparation was needed. Inside this test the name hides
    // the helper function wiederholt.
    int wiederholt = 0;
    for (int k = 1; k <= operationen; ++k) {
        SCOPED_TRACE(k);
        standHerstellen(leer);
        // Breaks off the preparation at its k-th file operation, so over the loop each point
        // between two operations is tried once.
        ASSERT_TRUE(pwk::test::beiDateioperationAbgebrochen(k, [] { (void)pwk::erster_start_ausfuehren(); }));
        // As the next start does before it looks: the killed run's temporary files go.
        pwk::arbeitsordner_aufraeumen();
        // If the folder already counts as prepared, no later start will repair it. It must then be
        // complete at this point, which holds only while the step that marks it comes after all
        // the others.
        if (!pwk::istErsterStart()) {
            EXPECT_TRUE(dateiStand() == ganz);
            continue;
        }
        ++wiederholt;
        ASSERT_TRUE(ausfuehren().ok);
        EXPECT_FALSE(pwk::istErsterStart());
        // Files left by the killed run must not be kept as if they were the user's data: the
        // result has to equal that of an undisturbed run, in its files and its folders.
        EXPECT_TRUE(dateiStand() == ganz);
        EXPECT_EQ(ordner(), ganzeOrdner);
    }
    // Without this, the test would also pass if each round took the short way above and nothing
    // was ever repeated.
    EXPECT_GT(wiederholt, 0);
}

}  // namespace
