/*
 * Runs the start of the program against files in a working folder and compares the file bytes, the
 * message texts and the visibility of the forms with what each case expects. A form does its work
 * while it loads, so a test first lays out the files, then fetches the form through helferLaden,
 * startbild or dialog, and afterwards reads the results with lies and texte. The order matters,
 * because a form that is already loaded does not run its load again until it has been unloaded.
 * The two start ticks are driven by calling startFortsetzen directly, which makes the steps
 * between them observable without waiting for the timer. TestHauptfenster takes the place of the
 * main window, and its static members carry switches into the load and counts out of it.
 */
#include "core/dateien/date.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/laden/loaders.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "platform/startzeit.h"
#include "start/first_start.h"
#include "start/first_start_dialog.h"
#include "start/start_forms.h"
#include "start/start_helpers.h"
#include "start/start_screen.h"
#include "start/tests/start_testhilfe.h"

#include <QDateTime>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QElapsedTimer>
#include <QLineEdit>
#include <functional>
#include <optional>
#include <gtest/gtest.h>
#include <sys/stat.h>

#include <algorithm>
#include <chrono>
#include <thread>
#include <ostream>
#include <string>
#include <functional>
#include <optional>
#include <utility>
#include <vector>

namespace {

using pwk::Antwort;
using pwk::Date;
using pwk::Forms;
using pwk::Knoepfe;
using pwk::test::crlf;
using pwk::test::schreiben;

// The main window as far as the start sequence sees it: a window with the box arbeitsordnerFeld,
// whose load can be made to fail.
class TestHauptfenster : public pwk::Form {
public:
    TestHauptfenster() : pwk::Form(QStringLiteral("HauptFenster")) {
        arbeitsordnerFeld = new pwk::TextBox(this, QStringLiteral("arbeitsordnerFeld"));
        // The box starts with its own name as text, so a test that later reads the working folder
        // there knows the start sequence has put it in.
        arbeitsordnerFeld->setText(QStringLiteral("arbeitsordnerFeld"));
    }
    pwk::TextBox* arbeitsordnerFeld;
    // Static because Forms creates the window through the registered factory and may unload it and
    // create it again: the count has to outlive one window. A failed load counts too, so one
    // failure followed by one success gives 2.
    static inline int geladen = 0;
    // Must be set before the window is loaded. It stays in force for later attempts until a test
    // takes it back.
    static inline bool ladenScheitert = false;
    // Each activation: whether the window was visible, and the message it gives.
    static inline std::vector<bool> aktiviertSichtbar;
    // Empty means that the activation shows no message.
    static inline QString aktivierungsMeldung;
    // Run inside the load, as a message of the load lets the event loop run.
    static inline std::function<void()> beimLaden;

protected:
    // The order is fixed: the count rises first, so that the hook and a failing load are both
    // counted, and the hook runs before the exception can end the load.
    void Load() override {
        ++geladen;
        if (beimLaden) beimLaden();
        if (ladenScheitert) throw pwk::FileError::nichtLesbar(pwk::pfad(QStringLiteral("\\liga\\ligen")));
    }
    void Activate() override {
        // Recorded before the message box, so the entry tells whether the window was visible when
        // the activation began. An activation run ahead on the hidden window leaves false here.
        aktiviertSichtbar.push_back(isVisible());
        if (!aktivierungsMeldung.isEmpty()) pwk::msgbox(aktivierungsMeldung, Knoepfe::Ok, QStringLiteral("Info"));
    }
};

// Builds the numbers file as the system-files helper writes it: one number a line from 1 to 25,
// each ended by CR LF, with no count in front, unlike the league and squad lists. Many tests put
// this file in place beforehand so that the helper has nothing to create and its note does not mix
// with the messages they count.
QByteArray einsBisFuenfundzwanzig() {
    QByteArray b;
    for (int i = 1; i <= 25; ++i) b += QByteArray::number(i) + "\r\n";
    return b;
}

// Each test works in a working folder prepared by a first start with empty packages, with
// the main window's stand-in registered.
class StartAblaufTest : public pwk::test::StartOrdnerTest {
protected:
    void SetUp() override {
        StartOrdnerTest::SetUp();
        // A fatal failure in the base class's SetUp returns from that function alone, so it has to
        // be asked for here before going on with a folder that may not be ready.
        if (HasFatalFailure()) return;
        pwk::start_formulare_registrieren();
        // Registered after the program's own forms. A later registration of the same name takes
        // effect, which the tests of the failing start use to put a factory without a window in
        // its place.
        Forms::registerForm(QStringLiteral("HauptFenster"), [] { return new TestHauptfenster; });
        // The static members outlive a test, so what the previous test left is cleared before this
        // one starts.
        TestHauptfenster::geladen = 0;
        TestHauptfenster::ladenScheitert = false;
        TestHauptfenster::aktiviertSichtbar.clear();
        TestHauptfenster::aktivierungsMeldung.clear();
        ersterStartMitLeerenPaketen();
    }

    // Accepts literals with backslashes or slashes, as pfad does. The result is ignored on
    // purpose: a file that is already missing is as good as a removed one.
    static void entferne(const QString& literal) { QFile::remove(pwk::pfad(literal)); }

    // Fetching the form loads it and so runs the helper's work. If the assertion fails it ends
    // this function and not the calling test, which then goes on to its own checks.
    static void helferLaden(const char* name) { ASSERT_NE(Forms::get(QString::fromLatin1(name)), nullptr); }

    // The first call in a test loads the start screen and with it runs the first part of the
    // start; later calls return the same loaded form.
    static pwk::StartFenster& startbild() { return Forms::of<pwk::StartFenster>(); }
    static pwk::ErsterStartDialog& dialog() { return Forms::of<pwk::ErsterStartDialog>(); }
    // Asks isLoaded first because get would load a missing form, and the question itself would
    // then start the work the test wants to see absent.
    static bool sichtbar(const char* name) {
        return Forms::isLoaded(QString::fromLatin1(name)) && Forms::get(QString::fromLatin1(name))->isVisible();
    }
};

// ---------------------------------------------------------------------------------------
// The one-value reader of the selection files

TEST_F(StartAblaufTest, EinzelwertLiestDasErsteItemOderNichts) {
    struct Fall {
        const char* name;
        std::optional<QByteArray> inhalt;  // nothing: the file is missing
        std::optional<pwk::Item> erwartet;
    };
    // "Text" holds two records and yields just the first. An empty file, an unclosed quote and a
    // missing file all give nothing, so a caller cannot tell these three apart by the result.
    const Fall faelle[] = {
        {"Text", QByteArray("\"Kreisliga\"\r\n\"Rest\"\r\n"), pwk::Item::text(QStringLiteral("Kreisliga"))},
        {"Zahl", QByteArray("3\r\n"), pwk::Item::number(3)},
        {"leer", QByteArray(""), std::nullopt},
        {"beschaedigt", QByteArray("\"offen\r\n"), std::nullopt},
        {"fehlt", std::nullopt, std::nullopt},
    };
    const QString datei = QStringLiteral("\\liga\\WPK_aktuelle_liga");
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Every case starts without the file; otherwise "fehlt" would read what the case before it
        // left behind.
        entferne(datei);
        if (f.inhalt) schreiben(datei, *f.inhalt);
        const std::optional<pwk::Item> item = pwk::einzelwert(datei);
        // Fatal, because the comparison below dereferences both values and relies on them being
        // present together.
        ASSERT_EQ(item.has_value(), f.erwartet.has_value());
        if (item) {
            EXPECT_EQ(item->kind(), f.erwartet->kind());
            // Kind and encoded form are compared apart, so that a text that looks like a number
            // does not pass for the number.
            EXPECT_EQ(item->encoded(), f.erwartet->encoded());
        }
    }
    // A literal that would leave the working folder gives nothing and does not throw.
    EXPECT_EQ(pwk::einzelwert(QStringLiteral("\\liga\\..\\..\\WPK_aktuelle_liga")), std::nullopt);
}

// ---------------------------------------------------------------------------------------
// System-files helper SystemdateienHilfsFenster

TEST_F(StartAblaufTest, SystemdateienHilfsFensterLegtFehlendeSpiellistenAnUndBehaeltVorhandenePokalliste) {
    // The first record is the count, followed by one league a line. The three leagues stand for
    // the three states: no game list, the cup list alone, and both lists.
    schreiben(QStringLiteral("\\liga\\ligen"), crlf({"3", "\"Ohne\"", "\"MitPokal\"", "\"Komplett\""}));
    // A list with one entry serves as recognisable content: if the helper wrote over an existing
    // list, it would read "0" instead of this.
    const QByteArray pokal = crlf({"1", "\"P1\",#2024-05-01#"});
    schreiben(QStringLiteral("/liga/spiele/Pokalspiele_MitPokal"), pokal);
    schreiben(QStringLiteral("/liga/spiele/Pokalspiele_Komplett"), pokal);
    schreiben(QStringLiteral("/liga/spiele/Freundschaftsspiele_Komplett"), pokal);
    // Keeps the helper's note about squad numbers away, so that exactly the messages for the
    // leagues remain to be counted.
    schreiben(QStringLiteral("/liga/rueckennummern_default"), einsBisFuenfundzwanzig());

    helferLaden("SystemdateienHilfsFenster");

    // "0" is the count of an empty list, so a created file is a valid list without games and not
    // an empty file.
    EXPECT_EQ(lies(QStringLiteral("/liga/spiele/Freundschaftsspiele_Ohne")), "0\r\n");
    EXPECT_EQ(lies(QStringLiteral("/liga/spiele/Pokalspiele_Ohne")), "0\r\n");
    EXPECT_EQ(lies(QStringLiteral("/liga/spiele/Freundschaftsspiele_MitPokal")), "0\r\n");
    EXPECT_EQ(lies(QStringLiteral("/liga/spiele/Pokalspiele_MitPokal")), pokal);
    EXPECT_EQ(lies(QStringLiteral("/liga/spiele/Freundschaftsspiele_Komplett")), pokal);
    // One message for each league whose lists were created, none for the complete one.
    ASSERT_EQ(meldungen_->gezeigt.size(), 2u);
    for (const pwk::Meldung& m : meldungen_->gezeigt) {
        EXPECT_EQ(m.text, "Wichtige Systemdateien erstellt [Pokal-Freundschaftsspiele].");
        EXPECT_EQ(m.titel, "Info");
        EXPECT_EQ(m.knoepfe, Knoepfe::Ok);
    }
    // The helper does its work as a loaded but hidden form; the user sees its messages and not the
    // form.
    EXPECT_FALSE(Forms::get(QStringLiteral("SystemdateienHilfsFenster"))->isVisible());
}

TEST_F(StartAblaufTest, SystemdateienHilfsFensterSchreibtRueckennummernJedesKadersOhneDatei) {
    // Of the three squads, "default" and "Neu" have no numbers file and "Da" has one of its own.
    schreiben(QStringLiteral("\\liga\\Spielerkader_alle"), crlf({"3", "\"default\"", "\"Neu\"", "\"Da\""}));
    // Three numbers that differ from the standard 1 to 25, so overwriting them would show.
    const QByteArray eigene = crlf({"7", "9", "10"});
    schreiben(QStringLiteral("/liga/rueckennummern_Da"), eigene);

    helferLaden("SystemdateienHilfsFenster");

    EXPECT_EQ(lies(QStringLiteral("/liga/rueckennummern_default")), einsBisFuenfundzwanzig());
    EXPECT_EQ(lies(QStringLiteral("/liga/rueckennummern_Neu")), einsBisFuenfundzwanzig());
    EXPECT_EQ(lies(QStringLiteral("/liga/rueckennummern_Da")), eigene);
    // The name has no folder, so this looks in the current directory: the helper must not leave a
    // pass-number file for the new squad there.
    EXPECT_FALSE(QFile::exists(QStringLiteral("passnummern_Neu")));
    // One note for both squads.
    EXPECT_EQ(texte(), (std::vector<QString>{pwk::kMeldungRueckennummern}));
}

TEST_F(StartAblaufTest, SystemdateienHilfsFensterMeldetEinenMisslungenenSchreibvorgangEinmalUndMachtWeiter) {
    // Three leagues, three outcomes: "Kaputt" meets a folder where its file belongs, "..\draussen"
    // is a name that would lead out of the folder, and "Gut" can be written. "Gut" stands last to
    // show that the two failures do not end the run.
    schreiben(QStringLiteral("\\liga\\ligen"), crlf({"3", "\"Kaputt\"", "\"..\\draussen\"", "\"Gut\""}));
    schreiben(QStringLiteral("/liga/rueckennummern_default"), einsBisFuenfundzwanzig());
    // A folder where the friendly list belongs: it can be neither read nor written.
    ASSERT_TRUE(QDir().mkpath(pwk::pfad(QStringLiteral("/liga/spiele/Freundschaftsspiele_Kaputt"))));

    helferLaden("SystemdateienHilfsFenster");

    const std::vector<QString> t = texte();
    // One message a league, in the order of the league list. The index into t below depends on it.
    ASSERT_EQ(t.size(), 3u);
    EXPECT_TRUE(t[0].contains(QStringLiteral("Freundschaftsspiele_Kaputt"))) << t[0].toStdString();
    // The league that failed must not also be announced as created.
    EXPECT_NE(t[0], "Wichtige Systemdateien erstellt [Pokal-Freundschaftsspiele].");
    EXPECT_TRUE(t[1].contains(QStringLiteral("..\\draussen"))) << t[1].toStdString();  // the refused name
    EXPECT_EQ(t[2], "Wichtige Systemdateien erstellt [Pokal-Freundschaftsspiele].");
    EXPECT_EQ(lies(QStringLiteral("/liga/spiele/Freundschaftsspiele_Gut")), "0\r\n");
    // The failed friendly list ends the work on this league: its cup list is not written, although
    // nothing stands in its place.
    EXPECT_FALSE(QFile::exists(pwk::pfad(QStringLiteral("/liga/spiele/Pokalspiele_Kaputt"))));
    // The folder above the working folder still holds the working folder alone, so the refused
    // league name has created nothing outside.
    EXPECT_EQ(QDir(wurzel_.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
              QStringList{QStringLiteral("arbeit")});
}

// The helper takes its names from the two list files. Without them there is nothing to go through,
// and that is no error: it stays silent.
TEST_F(StartAblaufTest, SystemdateienHilfsFensterOhneListenDateienTutNichts) {
    entferne(QStringLiteral("\\liga\\Spielerkader_alle"));
    entferne(QStringLiteral("\\liga\\ligen"));

    helferLaden("SystemdateienHilfsFenster");

    EXPECT_TRUE(texte().empty());
    // Not even the squad "default" gets a numbers file, since no list names it.
    EXPECT_FALSE(QFile::exists(pwk::pfad(QStringLiteral("/liga/rueckennummern_default"))));
}

// ---------------------------------------------------------------------------------------
// Grades-file helper NotendateiHilfsFenster and calendar-year helper KalenderjahrHilfsFenster

struct KleineDateiFall {
    const char* name;
    std::optional<QByteArray> vorher;  // nothing: the file is missing
    // Compared byte for byte. For a damaged file it equals vorher, because the file is kept.
    QByteArray nachher;
    bool beschaedigt = false;  // named in one message, and kept as it is
};

// The one message that names a damaged file the start keeps.
void beschaedigtGemeldet(const std::vector<QString>& texte, const QString& datei) {
    // Fatal, so that texte[0] is not read from an empty list; it also rules out a second message
    // about the same file.
    ASSERT_EQ(texte.size(), 1u);
    // The message may spell the path with other capitals than the literal in the test, so letter
    // case does not count.
    EXPECT_TRUE(texte[0].contains(datei, Qt::CaseInsensitive)) << texte[0].toStdString();
    EXPECT_TRUE(texte[0].contains(QStringLiteral("beschädigt"))) << texte[0].toStdString();
}

// GoogleTest finds this overload by the type of the parameter and prints the case's name instead
// of the raw bytes of the struct.
void PrintTo(const KleineDateiFall& f, std::ostream* os) { *os << f.name; }

// The case for the grades index. Here beschaedigt has no default value, so each case of the table
// states it.
struct NotenIndexFall {
    const char* name;
    std::optional<QByteArray> vorher;  // nothing: the file is missing
    QByteArray nachher;
    bool beschaedigt;  // named in one message, and never rewritten
};

void PrintTo(const NotenIndexFall& f, std::ostream* os) { *os << f.name; }

// Joins the prepared working folder with a parameter: every case below runs as a test of its own
// with a fresh SetUp.
class NotendateiHilfsFensterTest : public StartAblaufTest, public ::testing::WithParamInterface<NotenIndexFall> {};

TEST_P(NotendateiHilfsFensterTest, NotenIndex) {
    const NotenIndexFall& fall = GetParam();
    // The prepared folder may already hold an index, so it goes first; otherwise "fehlt" would not
    // test a missing file.
    entferne(QStringLiteral("/liga/spiele/noten"));
    if (fall.vorher) schreiben(QStringLiteral("/liga/spiele/noten"), *fall.vorher);

    helferLaden("NotendateiHilfsFenster");

    EXPECT_EQ(lies(QStringLiteral("/liga/spiele/noten")), fall.nachher);
    // Covers both the created and the intact index. Unlike the game lists, a new grades index is
    // written without a message.
    if (!fall.beschaedigt) {
        EXPECT_TRUE(texte().empty());
        return;
    }
    ASSERT_EQ(texte().size(), 1u);
    EXPECT_TRUE(texte()[0].contains(QStringLiteral("spiele/noten"), Qt::CaseInsensitive)) << texte()[0].toStdString();
    EXPECT_TRUE(texte()[0].contains(QStringLiteral("beschädigt"))) << texte()[0].toStdString();
}

// The length is given because the zero bytes inside would end a plain C string at once. The
// literal is split so that the digit after it is not read as part of the hex escape.
const QByteArray kUtf16Index = QByteArray("\xFF\xFE" "1\0\r\0\n\0\"\0N\0_\0a\0\"\0\r\0\n\0", 20);

// The count in the first line must match the records exactly: 3 with one name is damaged, and so
// is 1 with two names. An empty file is damaged as well and does not become "0"; that happens only
// where the file is missing. The last argument makes the case name part of the test name, so names
// are plain letters and digits.
INSTANTIATE_TEST_SUITE_P(
    Faelle, NotendateiHilfsFensterTest,
    ::testing::Values(NotenIndexFall{"fehlt", std::nullopt, "0\r\n", false},
                      NotenIndexFall{"vorhanden", crlf({"2", "\"N_a\"", "\"N_b\""}), crlf({"2", "\"N_a\"", "\"N_b\""}), false},
                      NotenIndexFall{"leer", QByteArray(), QByteArray(), true},
                      NotenIndexFall{"zuGrosseAnzahl", crlf({"3", "\"N_a\""}), crlf({"3", "\"N_a\""}), true},
                      NotenIndexFall{"zuKleineAnzahl", crlf({"1", "\"N_a\"", "\"N_b\""}), crlf({"1", "\"N_a\"", "\"N_b\""}), true},
                      NotenIndexFall{"muell", "abc\r\n", "abc\r\n", true},
                      NotenIndexFall{"utf16", kUtf16Index, kUtf16Index, true}),
    [](const auto& fall) { return std::string(fall.param.name); });

class KalenderjahrHilfsFensterTest : public StartAblaufTest, public ::testing::WithParamInterface<KleineDateiFall> {};

// Unlike the grades index, a readable file here is not kept but brought up to date: "2008" and
// "2024" both become "2023". Content that gives no number is left alone and reported.
TEST_P(KalenderjahrHilfsFensterTest, Kalenderjahr) {
    const KleineDateiFall& fall = GetParam();
    if (fall.vorher) schreiben(QStringLiteral("/temp/kalenderjahr"), *fall.vorher);

    helferLaden("KalenderjahrHilfsFenster");

    EXPECT_EQ(lies(QStringLiteral("/temp/kalenderjahr")), fall.nachher);
    if (fall.beschaedigt)
        beschaedigtGemeldet(texte(), QStringLiteral("temp/kalenderjahr"));
    else
        EXPECT_TRUE(texte().empty());
    EXPECT_FALSE(Forms::get(QStringLiteral("KalenderjahrHilfsFenster"))->isVisible());
}

INSTANTIATE_TEST_SUITE_P(Faelle, KalenderjahrHilfsFensterTest,
                         // Today is 17.03.2024: the season 2023/24 for a missing file and
                         // whatever year the file held before (a year chosen in an earlier
                         // run holds no more); a damaged file is named and kept.
                         ::testing::Values(KleineDateiFall{"fehlt", std::nullopt, "2023\r\n"},
                                           KleineDateiFall{"leer", QByteArray(), QByteArray(), true},
                                           KleineDateiFall{"keineZahl", "\"abc\"\r\n", "\"abc\"\r\n", true},
                                           KleineDateiFall{"naechsteSaison", "2024\r\n", "2023\r\n"},
                                           KleineDateiFall{"vorhanden", "2008\r\n", "2023\r\n"}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// ---------------------------------------------------------------------------------------
// Every default file the start may create, standing there but unreadable: kept as it is

enum class Schaden { Muell, Leer, Rohr, Ordner, VerweisHinaus };

// What stands at the path, as a text that tells every change: the bytes of a file, the
// target of a link, or the kind of anything else.
std::string stand(const QString& datei) {
    // Kept in a variable because lstat gets a pointer into it, which has to stay valid for the
    // call.
    const QByteArray l = QFile::encodeName(datei);
    struct stat st {};
    // lstat looks at the entry itself. With stat a link would show as the file it leads to, and
    // replacing the link by a copy of that file would go unnoticed.
    if (::lstat(l.constData(), &st) != 0) return "fehlt";
    if (S_ISLNK(st.st_mode)) return "verweis:" + QFile::symLinkTarget(datei).toStdString();
    if (S_ISDIR(st.st_mode)) return "ordner";
    // Decided before the open below: opening a pipe for reading waits for a writer, and there is
    // none.
    if (S_ISFIFO(st.st_mode)) return "rohr";
    QFile f(datei);
    if (!f.open(QIODevice::ReadOnly)) return "unlesbar";
    // The prefix separates content from kind, so a file containing the word "rohr" does not
    // compare equal to a pipe.
    return "datei:" + f.readAll().toStdString();
}

TEST_F(StartAblaufTest, VorgabedateienWerdenNurAngelegtWoNichtsSteht) {
    schreiben(QStringLiteral("/liga/rueckennummern_default"), einsBisFuenfundzwanzig());
    // One league named "default" makes the system-files helper create the two game lists with that
    // name, which the table below includes.
    schreiben(QStringLiteral("\\liga\\ligen"), crlf({"1", "\"default\""}));
    // Lies beside the working folder, not in it, so a link to it leads out.
    const QString aussen = QDir(QDir::currentPath() + QStringLiteral("/..")).absoluteFilePath(QStringLiteral("aussen"));
    // Holds a readable number on purpose: the target alone gives no reason to call the file
    // damaged, and a write through the link would change the 3.
    pwk::writeRecords(aussen, pwk::RecordWriter().number(3));
    // The start's helpers, then the loader: the messages boxes showed and the loader's reports.
    const auto starten = [&] {
        // Each run starts with an empty message list, so texte() afterwards holds what this run's
        // boxes showed.
        meldungen_->gezeigt.clear();
        for (const char* helfer : {"NaechsteTageHilfsFenster", "SystemdateienHilfsFenster", "NotendateiHilfsFenster",
                                   "KalenderjahrHilfsFenster"})
            if (Forms::isLoaded(QString::fromLatin1(helfer))) Forms::get(QString::fromLatin1(helfer))->Unload();
        // The helpers from the run before were unloaded first, since loading is what runs them;
        // fetching a form that is still loaded would do nothing.
        for (const char* helfer : {"NaechsteTageHilfsFenster", "SystemdateienHilfsFenster", "NotendateiHilfsFenster",
                                   "KalenderjahrHilfsFenster"})
            helferLaden(helfer);
        // Box texts come first, then the loader's reports and file errors. Putting them in one
        // list lets the checks ask whether a file was named at all, whichever of the two noticed
        // it.
        std::vector<QString> alle = texte();
        const pwk::LadeErgebnis e = pwk::aktuelle_daten_laden();
        for (const pwk::LadeMeldung& m : e.meldungen) alle.push_back(m.text);
        for (const QString& t : e.dateifehler) alle.push_back(t);
        return alle;
    };
    // This first run has two uses: it creates the default files that the loop expects to find, and
    // it records the messages that come without any damage, so that they can be left out later.
    const std::vector<QString> vorher = starten();
    const char* const dateien[] = {
        "temp/temp_kalendertag",
        "temp/kalenderjahr",
        "liga/spiele/Freundschaftsspiele_default",
        "liga/spiele/Pokalspiele_default",
        "liga/rueckennummern_default",
        "liga/spiele/noten",
        "liga/spielerkader/spielerkader_details_default",
        "liga/spielerkader/spielerkader_info_default",
        "liga/trainingsbeteiligung/einsatzplanung_default",
    };
    // Five states for each of the nine files make 45 starts. They cover unreadable content, no
    // content, and three entries that are no regular file inside the folder.
    const std::pair<Schaden, const char*> schaeden[] = {{Schaden::Muell, "muell"},   {Schaden::Leer, "leer"},
                                                        {Schaden::Rohr, "rohr"},     {Schaden::Ordner, "ordner"},
                                                        {Schaden::VerweisHinaus, "verweis"}};
    for (const char* name : dateien) {
        const QString datei = pwk::pfad(QStringLiteral("/") + QLatin1String(name));
        // Shows that the first run really created the file; without this the table could name
        // files the start never makes.
        ASSERT_TRUE(QFileInfo(datei).isFile()) << name;
        QFile original(datei);
        ASSERT_TRUE(original.open(QIODevice::ReadOnly));
        // The intact bytes are put back after the five states, so that just one file is damaged at
        // a time and a message can be traced to it.
        const QByteArray gut = original.readAll();
        original.close();
        ASSERT_TRUE(QFile::remove(datei));
        for (const auto& [schaden, wie] : schaeden) {
            SCOPED_TRACE(std::string(name) + " " + wie);
            switch (schaden) {
            // Month 99 and day 99 make a value with the form of a date that is no date, so neither
            // a number nor a valid date can be read from it.
            case Schaden::Muell: schreiben(QStringLiteral("/") + QLatin1String(name), "#2023-99-99#\r\n"); break;
            case Schaden::Leer: schreiben(QStringLiteral("/") + QLatin1String(name), QByteArray()); break;
            // A start that opened this pipe to read it would hang the test instead of failing it,
            // because nobody writes to the other end.
            case Schaden::Rohr: ASSERT_EQ(::mkfifo(QFile::encodeName(datei).constData(), 0600), 0); break;
            case Schaden::Ordner: ASSERT_TRUE(QDir().mkdir(datei)); break;
            case Schaden::VerweisHinaus: ASSERT_TRUE(QFile::link(aussen, datei)); break;
            }
            const std::string davor = stand(datei);
            // This local list hides the member function texte(), which is why the count of the
            // boxes below needs this->.
            const std::vector<QString> texte = starten();
            // For a damaged file this compares the bytes, for a link its target, for a folder or
            // pipe its kind: none may be replaced by a fresh default file.
            EXPECT_EQ(stand(datei), davor);
            // With the link in place, a write to the file's own path would arrive here.
            EXPECT_EQ(stand(aussen), "datei:3\r\n");
            // Reported by name; among what the helpers showed, once.
            const QString kurz = QString::fromLatin1(name);
            // Counts just the messages that the undamaged first run did not have, from the boxes
            // and the loader together. One is the minimum; helper and loader may both name the
            // file.
            int genannt = 0;
            for (const QString& t : texte)
                if (!std::count(vorher.begin(), vorher.end(), t) && t.contains(kurz, Qt::CaseInsensitive)) ++genannt;
            EXPECT_GE(genannt, 1);
            // Counts the boxes alone. None is allowed, for a file that is noticed by the loader
            // only; two would mean that the user is told the same thing twice in one start.
            int gezeigt = 0;
            for (const QString& t : this->texte())
                if (t.contains(kurz, Qt::CaseInsensitive)) ++gezeigt;
            EXPECT_LE(gezeigt, 1);
            // Every new message about the file uses the word for damaged, even where a folder, a
            // pipe or a link stands in its place.
            for (const QString& t : texte) {
                if (!std::count(vorher.begin(), vorher.end(), t) && t.contains(kurz, Qt::CaseInsensitive)) {
                    EXPECT_TRUE(t.contains(QStringLiteral("beschädigt"))) << t.toStdString();
                }
            }
            // A folder needs rmdir. For the link, remove takes away the link and leaves the
            // target, which the next file's cases use again.
            if (schaden == Schaden::Ordner) ASSERT_TRUE(QDir().rmdir(datei));
            else ASSERT_TRUE(QFile::remove(datei));
        }
        // Restores the file before the loop turns to the next one.
        schreiben(QStringLiteral("/") + QLatin1String(name), gut);
    }
}

// Data folders kept elsewhere through a link that leads out of the working folder: the
// start's helpers and the loader change nothing there, and each refused folder is told once.
TEST_F(StartAblaufTest, VerknuepfteOrdnerAusserhalbBleibenUnveraendert) {
    // Present beforehand, so that the helper has no reason to write in the folder that stays
    // inside.
    schreiben(QStringLiteral("/liga/rueckennummern_default"), einsBisFuenfundzwanzig());
    schreiben(QStringLiteral("\\liga\\ligen"), crlf({"1", "\"default\""}));
    // A year the calendar helper would write anew if it wrote through the link.
    schreiben(QStringLiteral("/temp/kalenderjahr"), "2008\r\n");
    // The folder stands next to the working folder and takes in the data folders moved out below.
    const QString aussen = QDir(QDir::currentPath() + QStringLiteral("/..")).absoluteFilePath(QStringLiteral("aussen"));
    ASSERT_TRUE(QDir().mkpath(aussen));
    const char* const ordner[] = {"temp", "Liga/Tendenz", "Liga/Trainingsbeteiligung", "Liga/Spiele"};
    for (const char* o : ordner) {
        const QString hier = pwk::pfad(QStringLiteral("/") + QLatin1String(o));
        // The slash in the name becomes an underscore, so "Liga/Spiele" moves to "Liga_Spiele" and
        // all four folders lie directly in the outside folder without needing a parent there.
        const QString dort = aussen + u'/' + QString::fromLatin1(o).replace(u'/', u'_');
        // The folder is moved with its content before the link takes its old place: the start
        // finds familiar files through the link and would have something to read or change.
        ASSERT_TRUE(QDir().rename(hier, dort)) << o;
        ASSERT_TRUE(QFile::link(dort, hier)) << o;
    }
    // Takes a fingerprint of everything outside: path, size and time of change in milliseconds.
    // Hidden and system entries are included, so temporary files, pipes and broken links show as
    // well.
    const auto liste = [&] {
        std::vector<std::string> s;
        QDirIterator it(aussen, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System,
                        QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QFileInfo i(it.next());
            s.push_back(i.filePath().toStdString() + ' ' + std::to_string(i.size()) + ' ' +
                        std::to_string(i.lastModified().toMSecsSinceEpoch()));
        }
        // The iterator promises no order, so two runs are comparable only once they are sorted.
        std::sort(s.begin(), s.end());
        return s;
    };
    const std::vector<std::string> vorher = liste();
    // Ensures that a later write gets a different time in milliseconds. Without the pause,
    // rewriting a file with the same bytes could leave the fingerprint as it was.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    for (const char* helfer : {"NaechsteTageHilfsFenster", "SystemdateienHilfsFenster", "NotendateiHilfsFenster",
                               "KalenderjahrHilfsFenster"})
        helferLaden(helfer);
    (void)pwk::aktuelle_daten_laden();
    (void)pwk::spiele_laden();
    EXPECT_EQ(liste(), vorher);
    // Each refused folder is told at most once, in the same words for reading and writing.
    const std::vector<QString> gezeigt = texte();
    // At most one and not exactly one, because not each of these folders has to be met by
    // something that shows a box.
    for (const char* o : ordner) {
        const QString text = QStringLiteral("Der Ordner „%1“ verweist aus dem Arbeitsordner hinaus; Pitchwerk liest und "
                                            "speichert darin nichts.")
                                 .arg(pwk::FileError::anzeigeName(pwk::pfad(QStringLiteral("/") + QLatin1String(o))));
        EXPECT_LE(std::count(gezeigt.begin(), gezeigt.end(), text), 1) << o;
    }
    // Exactly one for this folder, although two helpers keep a file in it, temp_kalendertag and
    // kalenderjahr: the second one must not repeat the message.
    const QString temp = QStringLiteral("Der Ordner „temp“ verweist aus dem Arbeitsordner hinaus; Pitchwerk liest und "
                                        "speichert darin nichts.");
    EXPECT_EQ(std::count(gezeigt.begin(), gezeigt.end(), temp), 1);
}

// ---------------------------------------------------------------------------------------
// Next-days helper NaechsteTageHilfsFenster

struct AnsichtFall {
    const char* name;
    std::optional<QByteArray> vorher;
    QByteArray nachher;
    bool meldung;  // "Wichtige Systemdateien [Ansichten] erstellt."
    bool beschaedigt = false;  // instead, the file is named as damaged and kept
};

void PrintTo(const AnsichtFall& f, std::ostream* os) { *os << f.name; }

class NaechsteTageHilfsFensterTest : public StartAblaufTest, public ::testing::WithParamInterface<AnsichtFall> {};

TEST_P(NaechsteTageHilfsFensterTest, Ansichtsdatei) {
    const AnsichtFall& fall = GetParam();
    // Makes sure that "fehlt" starts without the file, whatever the first start has written.
    entferne(QStringLiteral("\\temp\\temp_kalendertag"));
    if (fall.vorher) schreiben(QStringLiteral("\\temp\\temp_kalendertag"), *fall.vorher);

    helferLaden("NaechsteTageHilfsFenster");

    EXPECT_EQ(lies(QStringLiteral("\\temp\\temp_kalendertag")), fall.nachher);
    // A case expects one of three outcomes: the file was created and announced, it was found
    // damaged and named, or it was good and nothing is said.
    if (fall.meldung) {
        ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
        EXPECT_EQ(meldungen_->gezeigt[0].text, "Wichtige Systemdateien [Ansichten] erstellt.");
        EXPECT_EQ(meldungen_->gezeigt[0].titel, "Info");
        EXPECT_EQ(meldungen_->gezeigt[0].knoepfe, Knoepfe::Ok);
    } else if (fall.beschaedigt) {
        beschaedigtGemeldet(texte(), QStringLiteral("temp/temp_kalendertag"));
    } else {
        EXPECT_TRUE(texte().empty());
    }
    EXPECT_FALSE(Forms::get(QStringLiteral("NaechsteTageHilfsFenster"))->isVisible());
}

// A view number written as text, "4" in quotes, is accepted and stays in its form, while a word is
// damaged. A missing file becomes view 1; an empty one does not.
INSTANTIATE_TEST_SUITE_P(Faelle, NaechsteTageHilfsFensterTest,
                         ::testing::Values(AnsichtFall{"fehlt", std::nullopt, "1\r\n", true},
                                           AnsichtFall{"leer", QByteArray(), QByteArray(), false, true},
                                           AnsichtFall{"Wort", "\"Kalender\"\r\n", "\"Kalender\"\r\n", false, true},
                                           AnsichtFall{"zwei", "2\r\n", "2\r\n", false},
                                           AnsichtFall{"vierAlsText", "\"4\"\r\n", "\"4\"\r\n", false},
                                           AnsichtFall{"sechs", "6\r\n", "6\r\n", false}),
                         [](const auto& fall) { return std::string(fall.param.name); });

// Needs no working folder, since the function decides from the number alone. The value 2.5 shows
// that a fraction is not cut down to view 2.
TEST(NaechsteTageHilfsFensterAnsicht, NurDieAnsichtenZweiUndVierZeigenDenRechtenKalender) {
    const std::pair<double, bool> faelle[] = {{1, false}, {2, true},  {3, false}, {4, true},
                                              {5, false}, {6, false}, {2.5, false}, {0, false}};
    for (const auto& [ansicht, rechts] : faelle)
        EXPECT_EQ(pwk::layout_mit_rechtem_kalender(ansicht), rechts) << ansicht;
}

// ---------------------------------------------------------------------------------------
// Start screen StartFenster and its timer

TEST_F(StartAblaufTest, NormalerStartZeigtHauptfensterBeimZweitenTakt) {
    schreiben(QStringLiteral("/liga/rueckennummern_default"), einsBisFuenfundzwanzig());
    // Loading the start screen already loads the main window, so everything up to the first tick
    // has happened when this returns.
    pwk::StartFenster& s = startbild();

    // The load: flags, working folder, hidden main window, timer running, counter 1.
    EXPECT_EQ(lies(QStringLiteral("\\starter2")), "1\r\n");
    EXPECT_EQ(lies(QStringLiteral("\\Laufwerk")), "\"" + QDir::toNativeSeparators(QDir::currentPath()).toUtf8() + "\"\r\n");
    ASSERT_EQ(TestHauptfenster::geladen, 1);
    // The cast holds because the factory registered in SetUp creates this type and no other.
    auto& haupt = *static_cast<TestHauptfenster*>(Forms::get(QStringLiteral("HauptFenster")));
    EXPECT_EQ(haupt.arbeitsordnerFeld->text(), QDir::toNativeSeparators(QDir::currentPath()));
    EXPECT_FALSE(haupt.isVisible());
    EXPECT_EQ(s.startTakt->interval(), 1000);
    EXPECT_EQ(s.taktZaehler->text(), "1");
    EXPECT_EQ(s.fehlerMarke->text(), "");
    // Still the control's own name: the helper that changes it has not run.
    EXPECT_EQ(s.naechsteTageMarke->text(), "naechsteTageMarke");
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("ErsterStartDialog")));

    Forms::show(QStringLiteral("StartFenster"));
    ASSERT_TRUE(s.isVisible());

    // First tick: the four helpers once each, nothing shown yet.
    entferne(QStringLiteral("/liga/spiele/noten"));
    // Set now, after the load and before the tick, because the activation run ahead during the
    // tick picks it up.
    TestHauptfenster::aktivierungsMeldung = QStringLiteral("Systemdatei erstellt.");
    // Stands for the timer's first tick. The counter goes from 1 to 2, and the helpers run at this
    // value.
    s.startFortsetzen();
    for (pwk::TextBox* marke : {s.naechsteTageMarke, s.systemdateienMarke, s.notendateiMarke, s.kalenderjahrMarke})
        EXPECT_EQ(marke->text(), "HH");
    for (const char* helfer : {"NaechsteTageHilfsFenster", "SystemdateienHilfsFenster", "NotendateiHilfsFenster", "KalenderjahrHilfsFenster"}) {
        EXPECT_TRUE(Forms::isLoaded(QString::fromLatin1(helfer))) << helfer;
        EXPECT_FALSE(sichtbar(helfer)) << helfer;
    }
    EXPECT_EQ(lies(QStringLiteral("/temp/kalenderjahr")), "2023\r\n");
    EXPECT_EQ(lies(QStringLiteral("/liga/spiele/noten")), "0\r\n");
    EXPECT_EQ(s.taktZaehler->text(), "2");
    EXPECT_TRUE(s.isVisible());
    EXPECT_FALSE(haupt.isVisible());
    // The wait for the next tick has readied the hidden main window: its window exists.
    EXPECT_NE(haupt.windowHandle(), nullptr);
    // And it has run the main window's first activation, hidden; its message waits.
    EXPECT_EQ(TestHauptfenster::aktiviertSichtbar, std::vector<bool>{false});
    // A message box for a window that nobody sees yet would come too early, so it is held back
    // until the show.
    EXPECT_TRUE(texte().empty());

    // Second tick: the start screen makes way for the main window, whose activation at
    // the show is the one run ahead: it brings what that had to say and runs nothing again.
    TestHauptfenster::aktivierungsMeldung.clear();
    s.startFortsetzen();
    EXPECT_EQ(s.taktZaehler->text(), "3");
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(haupt.isVisible());
    // Lets the events of the show run, which bring the waiting message.
    pwk::ereignisseVerarbeiten();
    EXPECT_EQ(TestHauptfenster::aktiviertSichtbar, std::vector<bool>{false});
    EXPECT_EQ(texte(), std::vector<QString>{"Systemdatei erstellt."});

    // Later ticks count on and run no helper again.
    entferne(QStringLiteral("/temp/kalenderjahr"));
    s.startFortsetzen();
    EXPECT_EQ(s.taktZaehler->text(), "4");
    EXPECT_EQ(lies(QStringLiteral("/temp/kalenderjahr")), "<fehlt>");
    EXPECT_FALSE(s.isVisible());
    EXPECT_EQ(texte().size(), 1u);
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("ErsterStartDialog")));
    EXPECT_EQ(TestHauptfenster::geladen, 1);
}

// The program's own start draws the start screen before the main window is loaded: the load
// and the timer after it follow the first paint, or follow after a while when the screen never
// paints the window (shown and hidden at once), so the start never stops there.
TEST_F(StartAblaufTest, ProgrammstartLaedtDasHauptfensterNachDemErstenBildDesStartbilds) {
    schreiben(QStringLiteral("/liga/rueckennummern_default"), einsBisFuenfundzwanzig());
    // The switch is static and would change the start in the tests that follow. The destructor
    // takes it back even when an assertion leaves the test early.
    struct Zurueck {
        ~Zurueck() { pwk::StartFenster::hauptfensterNachDemBildLaden(false); }
    } zurueck;
    pwk::StartFenster::hauptfensterNachDemBildLaden(true);
    for (const bool gezeigtLassen : {true, false}) {
        SCOPED_TRACE(gezeigtLassen ? "painted" : "never painted");
        // The second pass needs both forms loaded afresh, since the flags, the main window and the
        // timer belong to the load.
        if (Forms::isLoaded(QStringLiteral("StartFenster"))) startbild().Unload();
        if (Forms::isLoaded(QStringLiteral("HauptFenster"))) Forms::get(QStringLiteral("HauptFenster"))->Unload();
        // Runs what the unloaded forms may still have in the queue before the counter is set back,
        // so that it does not reach the new pass.
        pwk::ereignisseVerarbeiten();
        TestHauptfenster::geladen = 0;
        // Seen at the start screen's first paint, before the start screen's own work after it.
        std::optional<int> beimBild;
        pwk::beim_ersten_bild(QStringLiteral("StartFenster"), [&] { beimBild = TestHauptfenster::geladen; });

        Forms::show(QStringLiteral("StartFenster"));
        pwk::StartFenster& s = startbild();
        // Hidden before the event loop has run, so the window is never painted and the load has to
        // come from the time-out.
        if (!gezeigtLassen) s.Hide();
        // The load has written the flags; the main window and the timer wait.
        EXPECT_EQ(lies(QStringLiteral("\\starter2")), "0\r\n");
        EXPECT_EQ(lies(QStringLiteral("\\Laufwerk")),
                  "\"" + QDir::toNativeSeparators(QDir::currentPath()).toUtf8() + "\"\r\n");
        EXPECT_EQ(TestHauptfenster::geladen, 0);
        // No interval is set yet; the 1000 checked further down comes with the delayed load.
        EXPECT_EQ(s.startTakt->interval(), 0);

        QElapsedTimer frist;
        frist.start();
        // Ends as soon as the load has happened. The limit of ten times the time-out makes a start
        // that stops here fail at the assertion below instead of running forever.
        while (TestHauptfenster::geladen == 0 && frist.elapsed() < 10 * pwk::StartFenster::kOhneBildMs) {
            pwk::ereignisseVerarbeiten();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        ASSERT_EQ(TestHauptfenster::geladen, 1);
        // A value of 0 means that the paint came and the main window was not loaded at that
        // moment. No value means that no paint happened.
        if (gezeigtLassen) EXPECT_EQ(beimBild, std::optional<int>(0));
        else EXPECT_FALSE(beimBild.has_value());
        auto& haupt = *static_cast<TestHauptfenster*>(Forms::get(QStringLiteral("HauptFenster")));
        EXPECT_EQ(haupt.arbeitsordnerFeld->text(), QDir::toNativeSeparators(QDir::currentPath()));
        EXPECT_FALSE(haupt.isVisible());
        EXPECT_EQ(s.startTakt->interval(), 1000);
        EXPECT_EQ(s.taktZaehler->text(), "1");
        EXPECT_EQ(lies(QStringLiteral("\\starter2")), "1\r\n");
        EXPECT_TRUE(texte().empty());

        // Loaded once: the later of paint and time-out finds nothing left to do.
        const qint64 bis = frist.elapsed() + pwk::StartFenster::kOhneBildMs + 100;
        while (frist.elapsed() < bis) {
            pwk::ereignisseVerarbeiten();
            std::this_thread::sleep_for(std::chrono::milliseconds(5));
        }
        EXPECT_EQ(TestHauptfenster::geladen, 1);
    }
}

// The designed wait begins before the main window's load, which runs inside it: a long load
// does not put its own time before the two ticks. A tick that reaches the start screen while
// the load still runs (a message of the load lets the event loop run) waits for the next one:
// no helper and no count runs inside the load.
TEST_F(StartAblaufTest, WartezeitLaeuftSchonWaehrendDasHauptfensterLaedt) {
    schreiben(QStringLiteral("/liga/rueckennummern_default"), einsBisFuenfundzwanzig());
    // The hook refers to local variables of this test and is kept in a static member, so it has to
    // be cleared however the test ends.
    struct Zurueck {
        ~Zurueck() { TestHauptfenster::beimLaden = nullptr; }
    } zurueck;
    // Optional, so that an empty value tells that the hook never ran, apart from one that ran and
    // saw a wrong value.
    std::optional<int> taktImLaden;
    std::optional<QString> zaehlerNachTakt;
    TestHauptfenster::beimLaden = [&] {
        // Fetched through Forms because the hook runs inside startbild() below, before the
        // reference s exists.
        auto& s = *static_cast<pwk::StartFenster*>(Forms::get(QStringLiteral("StartFenster")));
        taktImLaden = s.startTakt->interval();
        // Plays the tick that arrives in the middle of the load.
        s.startFortsetzen();
        zaehlerNachTakt = s.taktZaehler->text();
    };
    pwk::StartFenster& s = startbild();
    ASSERT_EQ(TestHauptfenster::geladen, 1);
    EXPECT_EQ(taktImLaden, std::optional<int>(1000));
    // The counter still shows its own name: the tick has not counted, and the load sets the 1 only
    // when it is through.
    EXPECT_EQ(zaehlerNachTakt, std::optional<QString>(QStringLiteral("taktZaehler")));
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("NaechsteTageHilfsFenster")));
    EXPECT_EQ(s.taktZaehler->text(), "1");
    EXPECT_EQ(lies(QStringLiteral("\\starter2")), "1\r\n");

    // The ticks after the load run the start as always.
    Forms::show(QStringLiteral("StartFenster"));
    // From here the count runs as in a normal start: the first tick gives 2 and loads the helpers,
    // the second changes the windows.
    s.startFortsetzen();
    EXPECT_EQ(s.taktZaehler->text(), "2");
    EXPECT_TRUE(Forms::isLoaded(QStringLiteral("NaechsteTageHilfsFenster")));
    s.startFortsetzen();
    EXPECT_FALSE(s.isVisible());
    EXPECT_TRUE(Forms::get(QStringLiteral("HauptFenster"))->isVisible());
}

TEST_F(StartAblaufTest, AktivierungZeigtAktuelleAuswahl) {
    // League and team are written here; the squad is left as the first start set it, which
    // explains the "default" in the third field.
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_liga"), "\"Kreisliga A\"\r\n");
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), "\"SV Musterdorf\"\r\n");
    Forms::show(QStringLiteral("StartFenster"));
    pwk::StartFenster& s = startbild();
    EXPECT_EQ(s.auswahlFelder(0)->text(), "Kreisliga A");
    EXPECT_EQ(s.auswahlFelder(1)->text(), "SV Musterdorf");
    EXPECT_EQ(s.auswahlFelder(2)->text(), "default");
    // The counter and the error mark are state kept in text boxes, not something for the user, so
    // both stay hidden.
    EXPECT_FALSE(s.taktZaehler->isVisible());
    EXPECT_FALSE(s.fehlerMarke->isVisible());
    EXPECT_EQ(s.windowTitle(), "PWK");
    EXPECT_TRUE(s.windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(s.versionBeschriftung->text(), "PWK 2013");  // the version name of "Info"
    EXPECT_EQ(s.titelBeschriftung->text(), " Pitchwerk 2013");  // the same version as "PWK 2013"
    EXPECT_FALSE(s.startBild->picture().isNull());
}

// A long team name stands whole in the size of the league and the squad beside it, on two or
// three lines, its box as high as they are and the league's caption and box moved up above
// it; a name too long even for three lines ends in "…". The whole name stands in the tooltip.
TEST_F(StartAblaufTest, LangerMannschaftsnameStehtGanzAufZweiZeilen) {
    struct Fall {
        const char* name;
        // Whether the name fits uncut; false expects the shortened form.
        bool ganz;
    };
    const Fall faelle[] = {
        {"SV Musterdorf", true},
        {"SpVgg Unterrot-Oberrot 1921", true},
        {"TSV Germania Schwäbisch Hall-Hessental", true},
        {"Sportgemeinschaft Schwäbisch Hall-Hessental-Gottwollshausen-Sulzdorf 1921 e.V.", false},
    };
    for (const Fall& f : faelle) {
        const QString name = QString::fromUtf8(f.name);
        SCOPED_TRACE(f.name);
        schreiben(QStringLiteral("\\liga\\WPK_aktuelle_liga"), "\"Kreisliga A2 2023-24\"\r\n");
        // Encoded by the writer and not put together by hand, so quotes and umlauts stand in the
        // file as the reader expects them.
        schreiben(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), pwk::RecordWriter().text(name).bytes());
        // Showing activates the screen, and the activation reads the selection files again. In
        // later rounds the screen is already loaded, so this is what brings in the new name.
        Forms::show(QStringLiteral("StartFenster"));
        pwk::StartFenster& s = startbild();
        QLabel* team = s.auswahlFelder(1);
        EXPECT_EQ(team->toolTip(), name);
        if (f.ganz) {
            EXPECT_EQ(team->text(), name);
        } else {
            EXPECT_TRUE(team->text().endsWith(u'…')) << team->text().toStdString();
            // Without the closing mark and a space before it, the rest must be an unchanged
            // beginning of the name: it is cut at the end and nowhere else.
            EXPECT_TRUE(name.startsWith(team->text().chopped(1).trimmed()));
        }
        // The size of the lines beside it.
        EXPECT_EQ(team->font().pointSizeF(), s.auswahlFelder(0)->font().pointSizeF());
        EXPECT_EQ(team->font().pointSizeF(), s.auswahlFelder(2)->font().pointSizeF());
        // Its lines fit its box, at most three of them.
        const QFontMetricsF m(team->font());
        // Measures the text at the width of the box with practically unlimited height, so the
        // result is the height the wrapped lines need and not the height they were given.
        const QRectF noetig = m.boundingRect(QRectF(0, 0, team->contentsRect().width(), 1e6),
                                             Qt::TextWordWrap | Qt::AlignLeft, team->text());
        // Half a pixel allows for rounding. A single word wider than the box would exceed it,
        // since wrapping takes place between words.
        EXPECT_LE(noetig.width(), team->contentsRect().width() + 0.5);
        // Turns the height into a number of lines: 2.9 line spacings round to 3 and pass, 3.6
        // round to 4 and fail.
        EXPECT_LE(std::lround(noetig.height() / m.lineSpacing()), 3);
        EXPECT_GE(team->contentsRect().height() + team->contentsMargins().top(), noetig.height());
        // Caption over box, top to bottom, none over another, all in the panel.
        const QWidget* reihe[] = {s.ligaBeschriftungen(0), s.auswahlFelder(0), s.mannschaftBeschriftung, team,
                                  s.kaderBeschriftung, s.auswahlFelder(2)};
        // bottom() of a QRect is top plus height minus 1. A box at 10 with height 20 has bottom
        // 29, so the next one may start at 28 or below: touching is fine, a real overlap is not.
        for (std::size_t i = 1; i < std::size(reihe); ++i)
            EXPECT_LE(reihe[i - 1]->geometry().bottom(), reihe[i]->geometry().top() + 1) << i;
        EXPECT_GE(reihe[0]->y(), 0);
        EXPECT_LE(reihe[5]->geometry().bottom(), s.auswahlTafel->height());
        // Hides the screen so that the show in the next round activates it again.
        s.hide();
    }
}

TEST_F(StartAblaufTest, AktivierungMitFehlenderAuswahlLaesstDieFelderStehen) {
    // The missing file is the one for the squad. Its field then stays empty and does not fall back
    // to "default".
    entferne(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"));
    Forms::show(QStringLiteral("StartFenster"));
    pwk::StartFenster& s = startbild();
    for (int i = 0; i <= 2; ++i) EXPECT_EQ(s.auswahlFelder(i)->text(), "") << i;
}

// The main window cannot be loaded (its load fails, or there is none), or the start flag
// cannot be written: the start screen offers the first-start dialog, at every tick again,
// and the main window is reached only through the dialog.
struct FehlerFall {
    const char* name;
    // A plain function pointer, which works because the lambdas in the table capture nothing. It
    // runs after SetUp and before the start screen is loaded.
    void (*vorbereiten)();
    const char* meldungEnthaelt;
};

void PrintTo(const FehlerFall& f, std::ostream* os) { *os << f.name; }

class StartFehlerTest : public StartAblaufTest, public ::testing::WithParamInterface<FehlerFall> {};

TEST_P(StartFehlerTest, ErsterStartDialogKommtBeiJedemTaktWieder) {
    const FehlerFall& fall = GetParam();
    schreiben(QStringLiteral("/liga/rueckennummern_default"), einsBisFuenfundzwanzig());
    fall.vorbereiten();
    pwk::StartFenster& s = startbild();

    // The failure is told during the load of the start screen, once, before any tick.
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->gezeigt[0].text.contains(QString::fromUtf8(fall.meldungEnthaelt)))
        << meldungen_->gezeigt[0].text.toStdString();
    EXPECT_EQ(meldungen_->gezeigt[0].titel, "Info");
    // The mark is what the ticks go by: while it is set they lead to the dialog and not to the
    // main window.
    EXPECT_EQ(s.fehlerMarke->text(), "1");
    EXPECT_TRUE(sichtbar("ErsterStartDialog"));
    EXPECT_FALSE(sichtbar("HauptFenster"));
    Forms::show(QStringLiteral("StartFenster"));

    for (int takt = 1; takt <= 4; ++takt) {
        // Closing the dialog gives no way round it: the tick that follows opens it again.
        dialog().schliessenKnopf->click();
        ASSERT_FALSE(sichtbar("ErsterStartDialog"));
        s.startFortsetzen();
        // The counter stands still at 1, so the start never reaches the count at which the main
        // window would be shown.
        EXPECT_EQ(s.taktZaehler->text(), "1") << takt;
        EXPECT_TRUE(sichtbar("ErsterStartDialog")) << takt;
        EXPECT_TRUE(s.isVisible()) << takt;
        EXPECT_FALSE(sichtbar("HauptFenster")) << takt;
    }
    // The dialog returns at each tick, the message does not.
    EXPECT_EQ(meldungen_->gezeigt.size(), 1u);

    // "Daten überschreiben" brings up the main window once it can be loaded.
    TestHauptfenster::ladenScheitert = false;
    Forms::registerForm(QStringLiteral("HauptFenster"), [] { return new TestHauptfenster; });
    // The answer has to be laid ready before the click, because the question is asked while the
    // click is handled.
    meldungen_->antworte(Antwort::Ja);
    dialog().datenUeberschreibenKnopf->click();
    EXPECT_TRUE(sichtbar("HauptFenster"));
}

// In the third case a folder with the flag's name prevents the write. The other two fail at
// different points, in the load and at the creation of the window, and share one message.
INSTANTIATE_TEST_SUITE_P(
    Faelle, StartFehlerTest,
    ::testing::Values(
        FehlerFall{"LadenScheitert", [] { TestHauptfenster::ladenScheitert = true; },
                   "Das Hauptfenster konnte nicht geladen werden."},
        FehlerFall{"KeinHauptfenster",
                   [] { Forms::registerForm(QStringLiteral("HauptFenster"), []() -> pwk::Form* { return nullptr; }); },
                   "Das Hauptfenster konnte nicht geladen werden."},
        FehlerFall{"Starter2NichtSchreibbar", [] { QDir().mkdir(QStringLiteral("starter2")); }, "starter2"}),
    [](const auto& fall) { return std::string(fall.param.name); });

// Every start writes the flag twice and the working folder once. The folder is the same at
// nearly every start and its file is then left as it is; the flag is written without
// waiting for the disk, in its place (one write each time: the same file stays).
TEST_F(StartAblaufTest, WiederholterStartLaesstLaufwerkStehenUndSchreibtDasStartzeichenOhneSync) {
    // Identifies a file by inode and time of change in nanoseconds. A new inode tells that the
    // file was replaced, a new time alone that it was written in place. A missing file leaves the
    // struct at zero and so differs from any existing one.
    const auto stand = [](const char* literal) {
        struct stat st {};
        ::stat(QFile::encodeName(pwk::pfad(QString::fromLatin1(literal))).constData(), &st);
        return std::pair(st.st_ino, st.st_mtim.tv_nsec + st.st_mtim.tv_sec * 1000000000LL);
    };
    const QByteArray ordner = "\"" + QDir::toNativeSeparators(QDir::currentPath()).toUtf8() + "\"\r\n";
    // laufwerkVorher has three states: no value leaves the file alone, an empty array means that
    // it is missing, and other bytes are written. The operations are 2 for the flag alone, written
    // twice; writing the folder file anew adds 5 and makes 7.
    const struct {
        const char* name;
        std::optional<QByteArray> laufwerkVorher;  // nothing: as the previous start left it
        bool laufwerkNeu;
        int operationen;
    } faelle[] = {
        {"derselbe Ordner", std::nullopt, false, 2},
        {"ein anderer Ordner", QByteArray("\"D:\\\\Pitchwerk\"\r\n"), true, 7},
        {"fehlt", QByteArray(), true, 7},
    };
    // A complete start beforehand, so that the first case finds the files as an earlier start
    // leaves them.
    startbild();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        // Unloads the start screen, so that startbild() below runs a whole new start.
        Forms::unloadAll();
        if (f.laufwerkVorher) {
            entferne(QStringLiteral("\\Laufwerk"));
            if (!f.laufwerkVorher->isEmpty()) schreiben(QStringLiteral("\\Laufwerk"), *f.laufwerkVorher);
        }
        // Taken after the case has prepared the file; otherwise the preparation itself would count
        // as a change.
        const auto vorher = stand("\\Laufwerk");
        const auto starterVorher = stand("\\starter2");
        int operationen = 0;
        pwk::dateioperationen_beobachten([&] { ++operationen; });
        startbild();
        // The observer is taken off right after the start: the checks below must not be counted,
        // and it refers to a local variable of this round.
        pwk::dateioperationen_beobachten({});
        EXPECT_EQ(operationen, f.operationen);
        EXPECT_EQ(stand("\\Laufwerk") != vorher, f.laufwerkNeu);
        EXPECT_EQ(lies(QStringLiteral("\\Laufwerk")), ordner);
        EXPECT_EQ(lies(QStringLiteral("\\starter2")), "1\r\n");
        // Same inode as before: the flag was written into the existing file and not replaced by a
        // new one.
        EXPECT_EQ(stand("\\starter2").first, starterVorher.first);
    }
}

TEST_F(StartAblaufTest, GescheitertesHauptfensterWirdEntladenUndSpaeterNeuGeladen) {
    TestHauptfenster::ladenScheitert = true;
    startbild();
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("HauptFenster")));
    // The 0 remains because the 1 is written only after a successful load of the main window.
    EXPECT_EQ(lies(QStringLiteral("\\starter2")), "0\r\n");
    TestHauptfenster::ladenScheitert = false;
    meldungen_->antworte(Antwort::Ja);
    dialog().datenUeberschreibenKnopf->click();
    // The failed attempt and the successful one. A failed window that stayed loaded would have
    // kept the second load from happening.
    EXPECT_EQ(TestHauptfenster::geladen, 2);
    EXPECT_TRUE(sichtbar("HauptFenster"));
}

// ---------------------------------------------------------------------------------------
// First-start dialog ErsterStartDialog

TEST_F(StartAblaufTest, ErsterStartDialogNachErstemStart) {
    pwk::ErsterStartDialog& d = dialog();
    EXPECT_EQ(d.windowTitle(), "Erster Start oder Fehlermeldung");
    EXPECT_EQ(d.ligaListe->listCount(), 0);
    // -1 means that nothing is selected, as in a list without entries.
    EXPECT_EQ(d.ligaListe->listIndex(), -1);
    EXPECT_EQ(d.mannschaftListe->listCount(), 0);
    EXPECT_EQ(d.mannschaftListe->listIndex(), -1);
    ASSERT_EQ(d.kaderListe->listCount(), 1);
    EXPECT_EQ(d.kaderListe->text(), "default");
    ASSERT_EQ(d.trainingsdateiListe->listCount(), 1);
    EXPECT_EQ(d.trainingsdateiListe->text(), "default");
    EXPECT_EQ(d.datenUeberschreibenKnopf->text(), "Daten überschreiben");
    EXPECT_EQ(d.schliessenKnopf->text(), "Formular schließen");
    const QRectF lage = pwk::lageTwips(&d);
    // Expected are 4833 by 5634 twips. The tolerance of 15 twips is one pixel at 96 dpi, which
    // rounding to whole pixels can cost.
    EXPECT_NEAR(lage.width(), 0.6 * 8055, 15);
    EXPECT_NEAR(lage.height(), 1.2 * 4695, 15);
    EXPECT_TRUE(texte().empty());
}

TEST_F(StartAblaufTest, ErsterStartDialogDatenUeberschreibenMitNeinSchreibtNichts) {
    pwk::ErsterStartDialog& d = dialog();
    // Content that no list offers, so a write by the dialog would show in any of the four files.
    const QByteArray vorher = "\"vorher\"\r\n";
    const QString dateien[] = {"\\liga\\WPK_aktuelle_liga", "\\liga\\WPK_aktuelle_mannschaft",
                               "\\liga\\WPK_aktuelle_spielerkadereinheit", "\\liga\\trainingsdatei"};
    for (const QString& datei : dateien) schreiben(datei, vorher);

    meldungen_->antworte(Antwort::Nein);
    d.datenUeberschreibenKnopf->click();

    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, "Wollen Sie wirklich diese Dateien speichern?");
    EXPECT_EQ(meldungen_->gezeigt[0].titel, "Info");
    EXPECT_EQ(meldungen_->gezeigt[0].knoepfe, Knoepfe::JaNein);
    for (const QString& datei : dateien) EXPECT_EQ(lies(datei), vorher) << datei.toStdString();
    // "No" ends the whole action: no file is written and the main window is not brought up either.
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("HauptFenster")));
}

TEST_F(StartAblaufTest, ErsterStartDialogDatenUeberschreibenMitJaSchreibtNurListenMitAuswahl) {
    // Shown and not just loaded, because the end of the test checks that the dialog is still
    // visible.
    Forms::show(QStringLiteral("ErsterStartDialog"));
    pwk::ErsterStartDialog& d = dialog();
    const QByteArray vorher = "\"vorher\"\r\n";
    const QString dateien[] = {"\\liga\\WPK_aktuelle_liga", "\\liga\\WPK_aktuelle_mannschaft",
                               "\\liga\\WPK_aktuelle_spielerkadereinheit", "\\liga\\trainingsdatei"};
    for (const QString& datei : dateien) schreiben(datei, vorher);

    meldungen_->antworte(Antwort::Ja);
    d.datenUeberschreibenKnopf->click();

    // The league and team lists are empty after the first start and have no selection, so their
    // files keep the old content instead of becoming empty. Squad and training file each offer
    // "default", which is selected and written.
    EXPECT_EQ(lies(dateien[0]), vorher);
    EXPECT_EQ(lies(dateien[1]), vorher);
    EXPECT_EQ(lies(dateien[2]), "\"default\"\r\n");
    EXPECT_EQ(lies(dateien[3]), "\"default\"\r\n");
    EXPECT_TRUE(sichtbar("HauptFenster"));
    EXPECT_TRUE(d.isVisible());  // the dialog stays open beside the main window
}

TEST_F(StartAblaufTest, ErsterStartDialogListetLigaTeamsUndWaehltDieAktuelleAuswahl) {
    schreiben(QStringLiteral("\\liga\\ligen"), crlf({"2", "\"Kreisliga A\"", "\"Pokal\""}));
    // The league file begins with name, season and number of teams; the 4 announces the four team
    // records that follow.
    schreiben(QStringLiteral("\\liga\\Kreisliga A"),
             crlf({"\"Kreisliga A\",\"2023/2024\",4", "\"Nord\"", "\"Ost\"", "\"Sued\"", "\"West\""}));
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_liga"), "\"Kreisliga A\"\r\n");
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), "\"Sued\"\r\n");
    schreiben(QStringLiteral("\\liga\\Spielerkader_alle"), crlf({"2", "\"default\"", "\"Erste\""}));
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"), "\"Erste\"\r\n");

    // Loaded last, since the dialog reads the lists and the current selection while it loads.
    pwk::ErsterStartDialog& d = dialog();
    EXPECT_EQ(d.ligaListe->listCount(), 2);
    EXPECT_EQ(d.ligaListe->text(), "Kreisliga A");
    ASSERT_EQ(d.mannschaftListe->listCount(), 4);
    EXPECT_EQ(d.mannschaftListe->list(0), "Nord");
    // The third of four teams is selected, so the selection comes from the file and is not simply
    // the first entry.
    EXPECT_EQ(d.mannschaftListe->text(), "Sued");
    EXPECT_EQ(d.kaderListe->text(), "Erste");
    EXPECT_EQ(d.trainingsdateiListe->text(), "default");
}

TEST_F(StartAblaufTest, ErsterStartDialogMitFehlenderLigadateiFuelltNurDieLigaliste) {
    // The league is listed and selected, but it has no file of its own with teams.
    schreiben(QStringLiteral("\\liga\\ligen"), crlf({"1", "\"Weg\""}));
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_liga"), "\"Weg\"\r\n");

    pwk::ErsterStartDialog& d = dialog();
    ASSERT_EQ(d.ligaListe->listCount(), 1);
    EXPECT_EQ(d.ligaListe->text(), "Weg");
    EXPECT_EQ(d.mannschaftListe->listCount(), 0);
    // The lists are filled one after the other, and the missing league file ends the filling.
    // Squad and training file therefore stay empty, although the first start provided "default"
    // for both.
    EXPECT_EQ(d.kaderListe->listCount(), 0);
    EXPECT_EQ(d.trainingsdateiListe->listCount(), 0);
    EXPECT_EQ(d.kaderListe->listIndex(), -1);
}

TEST_F(StartAblaufTest, ErsterStartDialogMitMehrAlsSechzigLigenHoertNachDerSechzigstenAuf) {
    QByteArray ligen = "61\r\n";
    // The count says 61, with the names L1 to L61. The list takes L1 to L60 and stops there.
    for (int i = 1; i <= 61; ++i) ligen += "\"L" + QByteArray::number(i) + "\"\r\n";
    ligen += "\"default\"\r\n";
    schreiben(QStringLiteral("\\liga\\ligen"), ligen);

    pwk::ErsterStartDialog& d = dialog();
    EXPECT_EQ(d.ligaListe->listCount(), 60);
    // Stopping at the limit also ends the rest of the load: no league is selected and the squad
    // list stays empty.
    EXPECT_EQ(d.ligaListe->listIndex(), -1);
    EXPECT_EQ(d.kaderListe->listCount(), 0);
}

TEST_F(StartAblaufTest, ErsterStartDialogLegtFehlendeSpiellisteVonDefaultAn) {
    entferne(QStringLiteral("\\liga\\spiele\\allespiele_default"));
    // Loading the dialog is enough; neither a show nor a click is needed to create the list of
    // games.
    dialog();
    EXPECT_EQ(lies(QStringLiteral("\\liga\\spiele\\allespiele_default")), "0\r\n");
}

}  // namespace
