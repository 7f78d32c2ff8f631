// The spreadsheet export: the workbook's seven sheets as the spreadsheet program reads the
// saved file, the question, the file name and the failures.
#include "export/datenexport.h"
#include "export/export_forms.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/store.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/schreibfehler/faelle.h"
#include "core/tests/schreibfehler/schreibfehler.h"
#include "core/training/beteiligung.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/arbeitsmappe.h"
#include "platform/standardprogramm.h"
#include "squad/squad_forms.h"

#include <QDir>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>

namespace pwk::test {
namespace {

const QString kLiga = QStringLiteral("Kreisliga");
// Two blanks show that the split into first name and surname uses the last one; kPele has no blank
// and a letter outside ASCII.
const QString kAnna = QStringLiteral("Anna Lena Berg");
const QString kPele = QStringLiteral("Pelé");

// The saved workbook as openpyxl reads it: per sheet its title and cells ("A2": [value, type]).
QJsonArray mappeLesen(const QString& datei) {
    // A separate program reads the file back, so the check does not depend on the code that wrote
    // it. If it fails or takes longer than 60 seconds, the output does not parse and the array is
    // empty, which the callers notice by the missing seven sheets.
    QProcess p;
    p.start(QStringLiteral("/usr/bin/python3"),
            {QStringLiteral(PWK_QUELLORDNER "/export/tests/xlsx_lesen.py"), datei});
    p.waitForFinished(60000);
    EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
    return QJsonDocument::fromJson(p.readAllStandardOutput()).array();
}

// Fixture with a small league, a squad of two and a fixed day, 16.12.2012, which appears in sheet
// titles and file names. The export is started through its menu entry, and a substitute for the
// desktop program records which file would be opened.
class DatenexportTest : public HauptfensterOrdnerTest {
protected:
    DatenexportTest() : HauptfensterOrdnerTest(Date::fromYmd(2012, 12, 16)) {}

    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(datenordnerAnlegen(kLiga, QStringLiteral("A")));
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({kLiga}));
        // Matchday 1 has A 3:0 B and C 2:1 D. That gives A and C three points each and four
        // different goal differences, so the order of the table is unambiguous.
        ligaSchreiben(kLiga, {"A", "B", "C", "D"}, 6, {{1, {{"A", "B", "3", "0"}, {"C", "D", "2", "1"}}}});
        kader_formulare_registrieren();
        export_registrieren();
        (void)hauptfenster();
        Datenbestand& ds = datenbestand();
        ds.aktuelle_auswahl.aktuelle_liga = T(kLiga);
        ds.aktuelle_auswahl.aktueller_kader = T(QStringLiteral("erste"));
        ds.aktuelle_auswahl.aktuelle_trainingsdatei = T(QStringLiteral("td"));
        KaderDaten& k = ds.kader_daten;
        k.kader_anzahl = 2;
        // The slots of the squad count from 1.
        k.kader_name.slot(1) = T(kAnna);
        k.kader_name.slot(2) = T(kPele);
        kaderSchreiben(QStringLiteral("erste"), {kAnna, kPele});
        // A known text in the menu file lets the tests see whether an export changed it.
        schreiben(QStringLiteral("\\liga\\menu"), RecordWriter().text(QStringLiteral("vorher")));
        // Replaces the call of the desktop program: the path is recorded and oeffnerDa_ decides
        // whether opening counts as successful. The previous opener is kept for TearDown.
        vorher_ = standardprogramm_setzen([this](const QString& pfad) {
            geoeffnet_ << pfad;
            return oeffnerDa_;
        });
    }
    void TearDown() override {
        // The substitute holds a pointer to this fixture, so it has to be taken out before the
        // fixture ends.
        standardprogramm_setzen(vorher_);
        HauptfensterOrdnerTest::TearDown();
    }

    // `anzahl` sessions; Anna attends the first only.
    static void sitzungen(int anzahl) {
        Beteiligungsdatei d;
        for (int s = 0; s < anzahl; ++s) {
            Beteiligungssitzung b = neue_sitzung(Date::fromYmd(2012, 9, 1).addDays(s), {kAnna, kPele});
            // 1 stands for present and 2 for absent. Only session 0 gets a 1 for Anna.
            b.zeilen[0].anwesenheit = Item::number(s == 0 ? 1 : 2);
            b.zeilen[1].anwesenheit = Item::number(2);
            d.sitzungen.push_back(b);
        }
        beteiligung_schreiben(d, QStringLiteral("td"));
    }

    // Runs one export with the given answer to its question and returns the workbook read back. It
    // reads a file only if geoeffnet_ holds exactly one path, so a test that exports repeatedly
    // must clear that list before each run or do without the result.
    QJsonArray exportieren(Antwort antwort = Antwort::Ja) {
        meldungen_->gezeigt.clear();
        meldungen_->antworte(antwort);
        hauptfenster().menue(Hauptereignis::DatenexportExcel)->trigger();
        if (geoeffnet_.size() != 1) return {};
        return mappeLesen(geoeffnet_[0]);
    }
    // Cell `zelle` of sheet `blatt`: [value, type], empty when the cell is empty.
    static QJsonArray zelle(const QJsonArray& m, int blatt, const QString& zelle) {
        // Sheets count from 1 here, the array from 0. A sheet that does not exist gives the same
        // empty result as an empty cell.
        if (blatt > m.size()) return {};
        return m.at(blatt - 1).toObject().value(QStringLiteral("zellen")).toObject().value(zelle).toArray();
    }
    // Undefined for an empty cell, so that a test can tell it from a cell holding 0 or an empty
    // text.
    static QJsonValue wert(const QJsonArray& m, int blatt, const char* z) {
        const QJsonArray a = zelle(m, blatt, QString::fromLatin1(z));
        return a.isEmpty() ? QJsonValue(QJsonValue::Undefined) : a.at(0);
    }
    // The type carries Python's name, such as "int" or "str"; it shows whether a figure was stored
    // as a number or as text.
    static QString typ(const QJsonArray& m, int blatt, const char* z) {
        const QJsonArray a = zelle(m, blatt, QString::fromLatin1(z));
        return a.isEmpty() ? QString() : a.at(1).toString();
    }
    // Row z from column A on, numbers turned into text so that a whole row compares with one
    // string list. An empty cell and an empty text both become "". Columns are single letters, so
    // spalten may be at most 26.
    static QStringList zeile(const QJsonArray& m, int blatt, int z, int spalten) {
        QStringList r;
        for (int s = 0; s < spalten; ++s) {
            const QJsonArray a = zelle(m, blatt, QString(QChar(u'A' + s)) + QString::number(z));
            const QJsonValue v = a.isEmpty() ? QJsonValue() : a.at(0);
            r << (v.isDouble() ? QString::number(v.toDouble()) : v.toString());
        }
        return r;
    }

    DateiOeffner vorher_;
    QStringList geoeffnet_;
    // False plays a computer on which no program opens the file; the path is recorded all the
    // same.
    bool oeffnerDa_ = true;
};

TEST_F(DatenexportTest, SevenSheetsWithTablesAndSquadFigures) {
    // 32 sessions with one attended give 1/32 = 0.03125, a ratio that lies exactly between two
    // values of four decimal places.
    sitzungen(32);
    const QJsonArray m = exportieren();
    ASSERT_EQ(geoeffnet_.size(), 1);
    EXPECT_EQ(geoeffnet_[0], QDir(arbeitsordner()).filePath(QStringLiteral("Export/Datenexport_16.12.2012.xlsx")));
    ASSERT_EQ(m.size(), 7);
    QStringList titel;
    for (const QJsonValue& b : m) titel << b.toObject()[QStringLiteral("titel")].toString();
    EXPECT_EQ(titel, QStringList({"Tabelle Gesamt ", "Tabelle Heim ", "Tabelle Auswärts ", "Tabelle Hinrunde ",
                                  "Tabelle Rückrunde ", "Spielerkader", "Spielerkader-II"}));
    EXPECT_EQ(wert(m, 2, "A2").toString(), "Tabelle Heim (Stand: 16.12.2012)");
    EXPECT_EQ(wert(m, 6, "A2").toString(), "Spielerkader");
    // Each sheet has its title in row 2, the headings in row 3 and the data from row 4 on.
    EXPECT_EQ(zeile(m, 1, 3, 10),
              QStringList({"Platz", "Team", "Spiele", "Punkte", "Sieg", "Unent.", "Nied.", "Tore", "GTore", "Diff."}));
    EXPECT_EQ(zeile(m, 6, 3, 12),
              QStringList({"Nachname", "Vorname", "Einsätze-P", "Einwech.-P", "Auswechl.-P", "Tore-P", "Vorlagen-P",
                           "Einsätze-F", "Einwech.-F", "Auswechl.-F", "Tore-F", "Vorlagen-F"}));
    EXPECT_EQ(zeile(m, 7, 3, 13),
              QStringList({"Nachname", "Vorname", "Einsätze-L", "Einwech-L", "Auswechl.-L", "Tore-L", "Vorlagen-L",
                           "Trainingsbe.", "Trainingsbe.", "Trainingsbe-4", "Gelb", "Rot", "Gelb/Rot"}));
    // Overall: A, C, D, B; numbers stay numbers.
    EXPECT_EQ(zeile(m, 1, 4, 10), QStringList({"1", "A", "1", "3", "1", "0", "0", "3", "0", "3"}));
    // C and A both have three points; C comes second by its goal difference of +1 against +3. D
    // (-1) is ahead of B (-3) in the same way.
    EXPECT_EQ(zeile(m, 1, 5, 2), QStringList({"2", "C"}));
    EXPECT_EQ(zeile(m, 1, 6, 2), QStringList({"3", "D"}));
    EXPECT_EQ(zeile(m, 1, 7, 10), QStringList({"4", "B", "1", "0", "0", "0", "1", "0", "3", "-3"}));
    EXPECT_EQ(typ(m, 1, "J7"), "int");
    EXPECT_EQ(typ(m, 1, "B7"), "str");
    // Four teams fill rows 4 to 7, so row 8 must be empty.
    EXPECT_TRUE(wert(m, 1, "A8").isUndefined());
    // Names: the last blank divides; no blank: all surname.
    EXPECT_EQ(zeile(m, 6, 4, 2), QStringList({"Berg", "Anna Lena"}));
    EXPECT_EQ(zeile(m, 7, 5, 2), QStringList({"Pelé", ""}));
    // The first name may be an empty cell or an empty text; zeile() above cannot tell the two
    // apart.
    EXPECT_TRUE(wert(m, 7, "B5").isUndefined() || wert(m, 7, "B5").toString().isEmpty());
    // 1 of 32 sessions: 0.03125 rounds to 0.0312, written as text.
    EXPECT_EQ(wert(m, 7, "H4").toDouble(), 1);
    EXPECT_EQ(wert(m, 7, "I4").toString(), "3,12");
    EXPECT_EQ(typ(m, 7, "I4"), "str");
    EXPECT_EQ(wert(m, 7, "I5").toString(), "0");
    // The centre picture shows "SpK B".
    EXPECT_EQ(dateien::menue_lesen(), "Spielerkader");
    // Only the question was shown: a successful export that finds its program adds no box of its
    // own.
    EXPECT_TRUE(meldungen_->texte().size() == 1);
}

// "Trainingsbe-4" holds the percentage over the last four sessions, not their count.
TEST_F(DatenexportTest, LastFourColumnHoldsThePercentage) {
    struct Fall {
        std::array<bool, 4> anwesend;  // Anna in the last four of six sessions
        double prozent;
    };
    // The percentages tell apart a count, a share of all sessions and the share of the last four:
    // three of four is 75, whereas the count would be 3 and the share of all six sessions 50.
    const Fall faelle[] = {{{true, true, false, true}, 75}, {{false, false, false, false}, 0}, {{true, true, true, true}, 100}};
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.prozent);
        Beteiligungsdatei d;
        for (int s = 0; s < 6; ++s) {
            Beteiligungssitzung b = neue_sitzung(Date::fromYmd(2012, 9, 1).addDays(s), {kAnna, kPele});
            // Sessions 0 and 1 lie before the last four and are always missed; sessions 2 to 5
            // take entries 0 to 3 of anwesend. With all four attended the result is 100 only if
            // the first two are left out.
            const bool da = s >= 2 && f.anwesend[static_cast<std::size_t>(s - 2)];
            b.zeilen[0].anwesenheit = Item::number(da ? 1 : 2);
            b.zeilen[1].anwesenheit = Item::number(2);
            d.sitzungen.push_back(b);
        }
        beteiligung_schreiben(d, QStringLiteral("td"));
        // exportieren() reads a file only when one path is recorded, so the path of the previous
        // case has to go.
        geoeffnet_.clear();
        const QJsonArray m = exportieren();
        ASSERT_EQ(m.size(), 7);
        EXPECT_EQ(wert(m, 7, "J4").toDouble(), f.prozent);
        EXPECT_EQ(wert(m, 7, "J5").toDouble(), 0);
    }
}

TEST_F(DatenexportTest, NoSessionsLeavesThePercentageEmpty) {
    // No attendance file was written here. The count stays a number, 0, while the percentage cell
    // is empty, as there is nothing to divide by.
    const QJsonArray m = exportieren();
    ASSERT_EQ(m.size(), 7);
    EXPECT_EQ(wert(m, 7, "H4").toDouble(), 0);
    EXPECT_EQ(typ(m, 7, "H4"), "int");
    EXPECT_TRUE(wert(m, 7, "I4").isUndefined());
    EXPECT_EQ(typ(m, 7, "J4"), "int");
}

TEST_F(DatenexportTest, PlaceholderLeagueGivesTitlesAndHeadingsOnly) {
    // Only the file changes; the selection in memory still names kLiga. The sheets must
    // nevertheless come out without table rows, so the file decides.
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_liga"), RecordWriter().text(QStringLiteral("default")));
    const QJsonArray m = exportieren();
    ASSERT_EQ(m.size(), 7);
    EXPECT_EQ(wert(m, 3, "A2").toString(), "Tabelle Auswärts (Stand: 16.12.2012)");
    EXPECT_EQ(wert(m, 3, "J3").toString(), "Diff.");
    EXPECT_TRUE(wert(m, 3, "A4").isUndefined());
}

TEST_F(DatenexportTest, NoWritesNothingAndOpensNothing) {
    exportieren(Antwort::Nein);
    EXPECT_TRUE(geoeffnet_.isEmpty());
    // Not even the folder may be created before the question has been answered with yes.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Export")));
    // The menu file keeps its text, so the view was not switched either.
    EXPECT_EQ(dateien::menue_lesen(), "vorher");
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].titel, "Info");
    EXPECT_EQ(meldungen_->gezeigt[0].text, "Wollen Sie wirklich die Daten nach Excel exportieren?");
}

TEST_F(DatenexportTest, FailuresAndTakenNames) {
    // Export a plain file: the failure box, nothing opened.
    schreiben(QStringLiteral("\\Export"), RecordWriter().number(1));
    exportieren();
    EXPECT_TRUE(geoeffnet_.isEmpty());
    EXPECT_EQ(meldungen_->texte().back(), "Die Arbeitsmappe konnte nicht gespeichert werden. „Export“ ist eine Datei, kein Ordner.");
    // Clears the way, so that the following exports can create the folder.
    QFile::remove(QStringLiteral("Export"));

    // A taken name is never replaced; without a desktop program the path is told.
    exportieren();
    // The second export on the same day finds its name taken and has to move on to _2. The
    // returned arrays are ignored; with two paths recorded this one is empty anyway.
    exportieren();
    // From here on the opener reports failure. The third file is still written, as _3, and the box
    // has to tell the user where it is.
    oeffnerDa_ = false;
    meldungen_->antworte(Antwort::Ja);
    hauptfenster().menue(Hauptereignis::DatenexportExcel)->trigger();
    ASSERT_EQ(geoeffnet_.size(), 3);
    EXPECT_TRUE(geoeffnet_[1].endsWith("Export/Datenexport_16.12.2012_2.xlsx"));
    EXPECT_TRUE(geoeffnet_[2].endsWith("Export/Datenexport_16.12.2012_3.xlsx"));
    EXPECT_EQ(meldungen_->gezeigt.back().text,
              "Die Arbeitsmappe wurde gespeichert: " + QDir::toNativeSeparators(geoeffnet_[2]));
    EXPECT_EQ(meldungen_->gezeigt.back().titel, "Info");
}

// A disk that is full or may not be written: the box names the cause, nothing is opened or
// left in the folder.
TEST_F(DatenexportTest, SchreibfehlerNennenDieUrsache) {
    // The folder exists beforehand, so the simulated failure hits the writing of the workbook and
    // not the creation of the folder.
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("Export")));
    for (const Schreibfehlerfall& f : kSchreibfehlerfaelle) {
        SCOPED_TRACE(testing::Message() << f.ursache << ' ' << f.fehler);
        // Arms the simulated write error for the export folder, given as an absolute path in the
        // file system's encoding.
        pwk_schreibfehler_setzen(QFile::encodeName(QDir::current().absoluteFilePath(QStringLiteral("Export"))).constData(),
                                 f.nachBytes, f.fehler);
        exportieren();
        // Shows that the simulated error really struck; otherwise the case would check nothing
        // about write errors.
        EXPECT_GT(pwk_schreibfehler_verweigert(), 0);
        // Disarmed before the checks, so that neither they nor the next case run into it.
        pwk_schreibfehler_setzen(nullptr, 0, 0);
        EXPECT_TRUE(geoeffnet_.isEmpty());
        EXPECT_EQ(meldungen_->texte().back(),
                  QStringLiteral("Die Arbeitsmappe konnte nicht gespeichert werden. ") + ursache(f, QStringLiteral("Export")));
        // A partly written workbook must have been removed again.
        EXPECT_TRUE(QDir(QStringLiteral("Export")).isEmpty());
    }
}

TEST_F(DatenexportTest, DamagedLeagueFileShowsItsMessageAndWritesNothing) {
    // The league file itself is replaced with a single line and matchday 1 with text that is no
    // match data, so reading the league has to fail.
    schreiben(QStringLiteral("\\liga\\") + kLiga, QByteArray("\"Kreisliga\",\"2012\",\"4\"\r\n"));
    schreiben(spieltagDatei(kLiga, 1), QByteArray("kaputt\r\n"));
    exportieren();
    EXPECT_TRUE(geoeffnet_.isEmpty());
    // The league is read before anything is created, so a failure there leaves no folder behind.
    EXPECT_FALSE(QFileInfo::exists(QStringLiteral("Export")));
    // Box 0 is the question and box 1 the message about the damaged file.
    ASSERT_EQ(meldungen_->gezeigt.size(), 2u);
    EXPECT_FALSE(meldungen_->gezeigt[1].text.isEmpty());
}

// The ratio is rounded to four places first and then shown as a percentage with a comma and no
// trailing zeros: 2/3 becomes 0.6667 and "66,67", 1/300 becomes 0.0033 and "0,33". The exact half
// 0.03125 goes to the even neighbour 0.0312. Without sessions the text is empty, which avoids a
// division by zero.
TEST(BeteiligungProzentText, RatioRoundedToFourPlaces) {
    const struct {
        int teilgenommen, sitzungen;
        const char* text;
    } faelle[] = {{2, 3, "66,67"}, {1, 32, "3,12"}, {1, 300, "0,33"}, {3, 3, "100"}, {0, 5, "0"}, {1, 0, ""}};
    for (const auto& f : faelle)
        EXPECT_EQ(beteiligung_prozent_text(f.teilgenommen, f.sitzungen), QString::fromUtf8(f.text))
            << f.teilgenommen << "/" << f.sitzungen;
}

}  // namespace
}  // namespace pwk::test
