// The exercise, games and training-file downloads from a local HTTP server, and the
// exercise upload to a local FTP server.
#include "exchange/tests/austausch_testhilfe.h"

#include "core/tests/liga_testdaten.h"
#include "core/training/pakete.h"
#include "exchange/exchange_forms.h"
#include "exchange/exercise_download.h"
#include "exchange/exercise_upload.h"
#include "exchange/games_download.h"
#include "exchange/training_download.h"
#include "exchange/update_window.h"
#include "platform/tests/ftp_testserver.h"
#include "platform/tests/test_server.h"
#include "platform/transfer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QLocale>
#include <QTimer>

namespace pwk::test {
namespace {

// The index lies in the same folder as the exercise files it lists, which is why uebungsdateien()
// has to take it out of its result.
const QString kIndex = QStringLiteral("\\liga\\uebungen\\alle_uebungen");

// Common ground of the download tests: a fixed day, an exercise index that knows only "A", and two
// leagues. Tests that need another starting state write their files in the body and then open the
// window.
class AustauschTest : public AustauschOrdnerTest {
protected:
    AustauschTest() : AustauschOrdnerTest(Date::fromYmd(2026, 3, 5)) {}
    void SetUp() override {
        AustauschOrdnerTest::SetUp();
        // A failed ASSERT leaves only the function it stands in, so the base SetUp() returns here
        // as if nothing had happened; without this check the set-up would go on in a folder that
        // may not exist.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Uebungen")));
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/internetaktualisierungen")));
        schreiben(kIndex, namensliste({"A"}));
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({"Nord", "Sued"}));
        // Stays last: it loads the main window, which should find the index and the league list
        // already written, and it clears the messages so that each test counts its own only.
        fensterBereit();
    }
    // The exercise files on disk, sorted by name and without the index. The path is relative, so
    // it relies on the data folder being the working directory.
    static QStringList uebungsdateien() {
        QStringList n = QDir(QStringLiteral("Liga/Uebungen")).entryList(QDir::Files, QDir::Name);
        n.removeAll(QStringLiteral("alle_uebungen"));
        return n;
    }
};

// One block of an exercise package (LF line ends).
QByteArray block(const char* name, const char* beschreibung) {
    // The 1 after "halb" is the number of element lines that follow, here the single "Passweg"
    // line; a block with more elements has to raise it. The comma at the end of that line belongs
    // to the format.
    return QByteArray("\"") + name + "\"\n\"Passen\",\"\",\"\",\"Taktik\",\"x\"\n3,4,5\n\"" + beschreibung +
           "\"\n\"halb\"\n1\n\"Passweg\",\"Rot\",.1,.2,.3,.4,\n";
}

// --- UebungenLadenFenster -----------------------------------------------------------------------------

TEST_F(AustauschTest, UebungenAnfrageUndDownloadNachDerRegelDesKatalogs) {
    // Seven blocks, of which only "B" may be saved. "A" is in the index already, "a" differs from
    // it in case alone, "X/Y" and ".." are no file names, and "alle_uebungen" would overwrite the
    // index itself.
    const QByteArray paket = "7\n" + block("A", "alt") + block("a", "klein") + block("B", "erst") +
                             block("X/Y", "x") + block("..", "p") + block("B", "spaeter") +
                             block("alle_uebungen", "r");
    anbieten(QStringLiteral("uebungenpaket"), paket);
    hauptfenster().ereignisAusloesen(Hauptereignis::UebungenInternet);
    UebungenLadenFenster& f = Forms::of<UebungenLadenFenster>();
    EXPECT_TRUE(f.isVisible());
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Übungen (Internet)"));
    EXPECT_EQ(f.internetadresseFeld->text(), s_.basis());
    EXPECT_EQ(f.anzahlNeueUebungenFeld->text(), QStringLiteral("0"));

    f.anfrageKnopf->click();
    EXPECT_EQ(f.anzahlNeueUebungenFeld->text(), QStringLiteral("2"));  // "B" twice; "a", "X/Y", "..", the index name passed over
    EXPECT_TRUE(meldungen_->gezeigt.empty());
    EXPECT_EQ(lesen("\\temp\\Uebungenpaket"), paket);  // as it arrived, LF line ends kept

    f.downloadKnopf->click();
    EXPECT_EQ(meldungen_->texte(),
              std::vector<QString>{QStringLiteral("Die Daten (Übungen) wurden erfolgreich heruntergeladen.")});
    EXPECT_EQ(meldungen_->gezeigt.back().titel, QStringLiteral("Info"));
    // The bar is the share of files written in the number the count box holds: the box says 2, but
    // both "B" blocks end in one file, so it stops at 1 of 2, which is 50.
    EXPECT_EQ(f.fortschrittsBalken->value(), 50);
    // The stored index has its count line adjusted and CRLF line ends, although the package came
    // with LF. "B" is entered once, and the check of its file below shows that the later block
    // wins.
    EXPECT_EQ(lesen(kIndex), QByteArray("2\r\n\"A\"\r\n\"B\"\r\n"));
    EXPECT_EQ(uebungsdateien(), QStringList{QStringLiteral("B")});
    EXPECT_TRUE(lesen("\\liga\\uebungen\\B").contains("\"spaeter\""));
    EXPECT_EQ(lesen("\\temp\\Uebungenpaket"), paket);
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("1"));  // the download leaves the flag

    // Nothing new any more: both buttons say so.
    meldungen_->gezeigt.clear();
    // Both names are in the index by now, so the same package yields 0. The two buttons word this
    // differently, and the expected texts keep the order of the clicks.
    f.anfrageKnopf->click();
    f.downloadKnopf->click();
    EXPECT_EQ(f.anzahlNeueUebungenFeld->text(), QStringLiteral("0"));
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{kMeldungKeineNeuenUebungenGefunden,
                                                         QStringLiteral("Es standen keine neuen Übungen zur Verfügung.")}));

    f.schliessenKnopf->click();
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("2"));
    EXPECT_FALSE(f.isVisible());
}

// The bar divides by the count box, which the user can edit and which is "0" until a request was
// made. Neither a zero nor a number that is too small may break the download or push the bar past
// 100.
TEST_F(AustauschTest, UebungenDownloadOhneAnfrageHaeltDenBalkenBei100) {
    anbieten(QStringLiteral("uebungenpaket"), "2\n" + block("C", "c") + block("D", "d"));
    UebungenLadenFenster& f = oeffnen<UebungenLadenFenster>();
    f.downloadKnopf->click();  // the count box still holds "0"
    EXPECT_EQ(f.fortschrittsBalken->value(), 100);
    // Two files are saved against a count of 1, which would be 200 percent; the bar is held at
    // 100.
    f.anzahlNeueUebungenFeld->setText(QStringLiteral("1"));  // edited below the number saved
    anbieten(QStringLiteral("uebungenpaket"), "2\n" + block("E", "e") + block("F", "f"));
    f.downloadKnopf->click();
    EXPECT_EQ(f.fortschrittsBalken->value(), 100);
    EXPECT_EQ(uebungsdateien(), (QStringList{"C", "D", "E", "F"}));
}

// The bar moves as each exercise file is written, not after the whole save.
TEST_F(AustauschTest, UebungenBalkenJeGeschriebenerDatei) {
    anbieten(QStringLiteral("uebungenpaket"), "4\n" + block("C", "c") + block("D", "d") + block("E", "e") + block("F", "f"));
    UebungenLadenFenster& f = oeffnen<UebungenLadenFenster>();
    f.anfrageKnopf->click();
    ASSERT_EQ(f.anzahlNeueUebungenFeld->text(), QStringLiteral("4"));
    std::vector<int> werte;
    std::vector<bool> indexGeschrieben;  // the index is written once every file is in place
    // The lambda runs inside the bar's setValue(), so it sees the disk exactly as it is at that
    // step. Reading the index there, rather than after the click, is what proves the order of
    // writing.
    QObject::connect(f.fortschrittsBalken, &QProgressBar::valueChanged, [&](int v) {
        werte.push_back(v);
        indexGeschrieben.push_back(lesen(kIndex).contains("\"F\""));
    });
    f.downloadKnopf->click();
    // Four exercises give steps of 25. A bar moved only after the whole save would deliver a
    // single 100 here.
    EXPECT_EQ(werte, (std::vector<int>{25, 50, 75, 100}));
    EXPECT_EQ(indexGeschrieben, (std::vector<bool>{false, false, false, false}));
    EXPECT_TRUE(lesen(kIndex).contains("\"F\""));
}

// Two kinds of failure, a missing file and a damaged one, each tried with both buttons. The count
// box, the index and the work file must keep their old contents, while the address typed in is
// kept even though the request failed.
TEST_F(AustauschTest, UebungenFehlschlagBehaeltDateienUndSpeichertDieAdresse) {
    schreiben(QStringLiteral("\\temp\\Uebungenpaket"), QByteArray("alt"));
    const QByteArray index = lesen(kIndex);
    UebungenLadenFenster& f = oeffnen<UebungenLadenFenster>();
    // A value that no request in this test could produce, so finding it again later shows that the
    // failed request did not touch the box.
    f.anzahlNeueUebungenFeld->setText(QStringLiteral("5"));
    const QString neu = s_.basis() + QStringLiteral("/anders");
    f.internetadresseFeld->setText(neu);
    for (CommandButton* knopf : {f.anfrageKnopf, f.downloadKnopf}) {  // 404 for both
        meldungen_->gezeigt.clear();
        knopf->click();
        EXPECT_EQ(meldungen_->texte(), std::vector<QString>{kMeldungKeineVerbindung});
    }
    EXPECT_EQ(f.anzahlNeueUebungenFeld->text(), QStringLiteral("5"));
    EXPECT_EQ(lesen("\\temp\\Uebungenpaket"), QByteArray("alt"));
    EXPECT_EQ(lesen(kIndex), index);
    EXPECT_EQ(lesen("\\liga\\INTV"), "\"" + neu.toUtf8() + "\"\r\n");
    // A body that is no package: the server's file is damaged, and nothing is written, the
    // work file neither.
    f.internetadresseFeld->setText(s_.basis());
    // The count line announces three blocks but only one follows, so reading runs out of data. "G"
    // itself is complete and still must not be saved.
    anbieten(QStringLiteral("uebungenpaket"), "3\n" + block("G", "g"));
    for (CommandButton* knopf : {f.anfrageKnopf, f.downloadKnopf}) {
        meldungen_->gezeigt.clear();
        knopf->click();
        EXPECT_EQ(meldungen_->texte(),
                  std::vector<QString>{QStringLiteral("Die Datei „uebungenpaket“ vom Server ist beschädigt.")});
    }
    EXPECT_TRUE(uebungsdateien().isEmpty());
    EXPECT_EQ(lesen("\\temp\\Uebungenpaket"), QByteArray("alt"));
}

// --- SpieleLadenFenster -----------------------------------------------------------------------------

// A game file with one event whose minute is stored as text.
QByteArray spiel(const char* gegner) {
    // The minute "12" is quoted here and a bare number in spielGespeichert(), which otherwise
    // differs only in its CRLF line ends. Both must be changed together, since the download test
    // compares a saved game with it byte by byte.
    QByteArray b = "1\n\"Tor\",\"12\"\n\"a\",\"b\",\"c\",\"d\",\"e\"\n1,2\n1,2,3,4,5,6,7,8\n";
    for (int i = 0; i < 11; ++i) b += "\"S" + QByteArray::number(i) + "\"\n";
    return b + "\"4-4-2\"\n\"" + gegner + "\"\n";
}
QByteArray spielGespeichert(const char* gegner) {
    QByteArray b = "1\r\n\"Tor\",12\r\n\"a\",\"b\",\"c\",\"d\",\"e\"\r\n1,2\r\n1,2,3,4,5,6,7,8\r\n";
    for (int i = 0; i < 11; ++i) b += "\"S" + QByteArray::number(i) + "\"\r\n";
    return b + "\"4-4-2\"\r\n\"" + gegner + "\"\r\n";
}

// The list names three games, but "b\c" is no file name and is passed over, so only "a" and "d"
// are fetched. The old local entry "alt" shows whether the list is kept or replaced.
TEST_F(AustauschTest, SpieleErstAlleHolenDannSpieleUndListeSchreiben) {
    schreiben(QStringLiteral("\\liga\\spiele\\allespiele_Nord"), namensliste({"alt"}));
    anbieten(QStringLiteral("spiele/allespiele_Nord"), "3\n\"a\"\n\"b\\c\"\n\"d\"\n");
    anbieten(QStringLiteral("spiele/SP106_a"), spiel("G1"));
    anbieten(QStringLiteral("spiele/SP106_d"), spiel("G2"));
    hauptfenster().ereignisAusloesen(Hauptereignis::SpieleInternet);
    SpieleLadenFenster& f = Forms::of<SpieleLadenFenster>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Spiele (Internet)"));
    EXPECT_EQ(f.namenAuswahl->listCount(), 2);
    EXPECT_EQ(f.namenAuswahl->text(), QStringLiteral("Nord"));
    f.anfrageKnopf->click();
    // The box shows the count of the server's list, including the entry that the download will
    // skip.
    EXPECT_EQ(f.anzahlSpieleFeld->text(), QStringLiteral("3"));
    EXPECT_EQ(lesen("\\liga\\spiele\\allespiele_Nord"), QByteArray("1\r\n\"alt\"\r\n"));  // the request writes nothing

    // "d" missing on the server: nothing local changes.
    QFile::rename(s_.wurzelPfad(QStringLiteral("/internetaktualisierungen/spiele/SP106_d")),
                  s_.wurzelPfad(QStringLiteral("/weg")));
    // "a" can be fetched and "d" cannot. That SP106_a is missing locally afterwards shows that the
    // first game is held back until the last one has arrived.
    f.downloadKnopf->click();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{kMeldungKeineVerbindung});
    EXPECT_EQ(lesen("\\liga\\spiele\\allespiele_Nord"), QByteArray("1\r\n\"alt\"\r\n"));
    EXPECT_EQ(dateiBytes("\\liga\\spiele\\SP106_a"), QByteArray("<fehlt>"));
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("1"));

    QFile::rename(s_.wurzelPfad(QStringLiteral("/weg")),
                  s_.wurzelPfad(QStringLiteral("/internetaktualisierungen/spiele/SP106_d")));
    meldungen_->gezeigt.clear();
    // Connected only now, after the failed run, so the recorded values belong to the successful
    // download alone.
    std::vector<int> balken;
    QObject::connect(f.fortschrittsBalken, &QProgressBar::valueChanged, [&](int v) { balken.push_back(v); });
    f.downloadKnopf->click();
    EXPECT_EQ(balken, (std::vector<int>{0, 50, 100}));  // from 0, whatever a failed run left
    EXPECT_EQ(meldungen_->texte(),
              std::vector<QString>{QStringLiteral("Die Spiele wurden heruntergeladen und abgespeichert.")});
    // The server's list replaces the local one: "alt" is gone, and the count is 2 because the
    // skipped name is not entered either.
    EXPECT_EQ(lesen("\\liga\\spiele\\allespiele_Nord"), QByteArray("2\r\n\"a\"\r\n\"d\"\r\n"));
    EXPECT_EQ(lesen("\\liga\\spiele\\SP106_a"), spielGespeichert("G1"));
    EXPECT_EQ(lesen("\\liga\\spiele\\SP106_d"), spielGespeichert("G2"));
    // The work copy keeps the bytes as they arrived, LF line ends and quoted minute included; only
    // the file under \liga\spiele is rewritten in the stored form.
    EXPECT_EQ(lesen("\\temp\\SP106_d"), spiel("G2"));  // the copy under the game file's name
    EXPECT_EQ(dateiBytes("\\temp\\d"), QByteArray("<fehlt>"));
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("2"));
    EXPECT_FALSE(f.isVisible());

    hauptfenster().aktualisiertFeld->setText(QStringLiteral("1"));
    oeffnen<SpieleLadenFenster>().schliessenKnopf->click();
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("2"));
}

// The league name becomes part of the request and of local file names, so "../x" could lead out of
// the folder. Both buttons refuse it, and the empty request list shows that this happens before
// the server is contacted.
TEST_F(AustauschTest, SpieleLigaNameDerKeinDateinameIstWirdNichtAngefragt) {
    SpieleLadenFenster& f = oeffnen<SpieleLadenFenster>();
    f.namenAuswahl->setText(QStringLiteral("../x"));
    f.anfrageKnopf->click();
    f.downloadKnopf->click();
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{kMeldungKeinDateiname, kMeldungKeinDateiname}));
    EXPECT_TRUE(s_.anfragen().empty());
}

// --- TrainingsdateienLadenFenster -----------------------------------------------------------------------------

const QString kTdateien = QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien");

// The import uses the fixed name "Trainingsdatei_Internet". The list starts with the same name in
// lower case, which counts as a different entry, so the first import adds a third line and the
// second import none.
TEST_F(AustauschTest, TrainingsdateiImportiertUndWirdAktuell) {
    schreiben(kTdateien, namensliste({"td", "trainingsdatei_internet"}));
    schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("td")));
    // A file with zero sessions is valid: it is imported like any other and leaves a stored file
    // that holds just the count.
    anbieten(QStringLiteral("Trainingsdatei"), "0\n");
    hauptfenster().ereignisAusloesen(Hauptereignis::TrainingsdateiInternet);
    TrainingsdateienLadenFenster& f = Forms::of<TrainingsdateienLadenFenster>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Trainingsdateien (Internet)"));
    EXPECT_FALSE(f.namenAuswahl->isVisible());
    f.anfrageKnopf->click();
    EXPECT_EQ(f.anzahlTrainingseinheitenFeld->text(), QStringLiteral("0"));
    EXPECT_EQ(lesen(kTdateien), QByteArray("2\r\n\"td\"\r\n\"trainingsdatei_internet\"\r\n"));  // the request imports nothing

    f.downloadKnopf->click();
    EXPECT_EQ(meldungen_->texte(),
              std::vector<QString>{QStringLiteral("Die Trainingsdateien wurden erfolgreich importiert")});
    EXPECT_EQ(meldungen_->gezeigt.back().titel, QStringLiteral("Info"));
    const QByteArray liste = "3\r\n\"td\"\r\n\"trainingsdatei_internet\"\r\n\"Trainingsdatei_Internet\"\r\n";
    EXPECT_EQ(lesen(kTdateien), liste);
    EXPECT_EQ(lesen("\\liga\\trainingsbeteiligung\\TDPWK_Trainingsdatei_Internet"), QByteArray("0\r\n"));
    EXPECT_EQ(lesen("\\liga\\trainingsdatei"), QByteArray("\"Trainingsdatei_Internet\"\r\n"));

    // A second import with one session: no second entry, the file replaced.
    QByteArray sitzung = "1\n#2026-03-01#,\"Training\"\n\"J\",2,1\n";
    // The session carries 25 player rows, the first with a name and the others with empty ones;
    // the count above them covers sessions, not rows. The empty rows have to survive the import,
    // as the comparison with the whole body shows.
    for (int i = 0; i < 25; ++i) sitzung += i == 0 ? "\"Anna\",1,2,0\n" : "\"\",1,3,0\n";
    anbieten(QStringLiteral("Trainingsdatei"), sitzung);
    f.downloadKnopf->click();
    EXPECT_EQ(f.anzahlTrainingseinheitenFeld->text(), QStringLiteral("1"));
    EXPECT_EQ(lesen(kTdateien), liste);
    // The stored file equals the body sent except for its line ends, so the expected text is
    // derived from it instead of being written out again.
    QByteArray erwartet = sitzung;
    erwartet.replace("\n", "\r\n");
    EXPECT_EQ(lesen("\\liga\\trainingsbeteiligung\\TDPWK_Trainingsdatei_Internet"), erwartet);
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("1"));  // never the refresh flag
    f.schliessenKnopf->click();
    EXPECT_FALSE(f.isVisible());
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("1"));
}

TEST_F(AustauschTest, TrainingsdateiFehlschlagAendertNichts) {
    schreiben(kTdateien, namensliste({"td"}));
    TrainingsdateienLadenFenster& f = oeffnen<TrainingsdateienLadenFenster>();
    f.anzahlTrainingseinheitenFeld->setText(QStringLiteral("7"));
    const QString beschaedigt = QStringLiteral("Die Datei „Trainingsdatei“ vom Server ist beschädigt.");
    // The empty body stands for "not offered" and has to come first: once anbieten() has put the
    // file on the server it stays there, and the 404 could no longer occur. The second body
    // announces two sessions but breaks off within the first.
    for (const QByteArray& koerper : {QByteArray(), QByteArray("2\n#2026-03-01#,\"x\"\n")}) {
        if (!koerper.isEmpty()) anbieten(QStringLiteral("Trainingsdatei"), koerper);  // else 404
        meldungen_->gezeigt.clear();
        f.downloadKnopf->click();
        EXPECT_EQ(meldungen_->texte(), std::vector<QString>{koerper.isEmpty() ? kMeldungKeineVerbindung : beschaedigt});
        EXPECT_EQ(dateiBytes("\\temp\\Training_pwk"), QByteArray("<fehlt>"));
        EXPECT_EQ(f.anzahlTrainingseinheitenFeld->text(), QStringLiteral("7"));
        EXPECT_EQ(lesen(kTdateien), QByteArray("1\r\n\"td\"\r\n"));
        EXPECT_EQ(dateiBytes("\\liga\\trainingsbeteiligung\\TDPWK_Trainingsdatei_Internet"), QByteArray("<fehlt>"));
    }
}

// --- UebungenSendenFenster -----------------------------------------------------------------------------

class SendenTest : public AustauschTest {
protected:
    // Adds to the download fixture what an upload needs: one complete exercise to pack, the
    // settings for the test server and a fixed clock, so that the remote file name is known in
    // advance.
    void SetUp() override {
        AustauschTest::SetUp();
        if (HasFatalFailure()) return;
        // The environment belongs to the whole process and the tests below overwrite this
        // variable; TearDown() puts the value back.
        passwortVorher_ = qgetenv("PWK_FTP_PASSWORT");
        schreiben(kIndex, namensliste({"Taktik_A"}));
        schreiben(QStringLiteral("\\liga\\uebungen\\Taktik_A"),
                  QByteArray("\"Passen\",\"\",\"\",\"Taktik\",\"x\"\r\n3,4,5\r\n\"b\"\r\n\"halb\"\r\n1\r\n"
                             "\"Passweg\",\"Rot\",.1,.2,.3,.4,\r\n"));
        // Port 0 would mean that the test server is not listening; stopping here keeps the tests
        // from failing later with misleading connection messages.
        ASSERT_GT(ftp_.port(), 0);
        einstellen(ftp_, true);
        UebungenSendenFenster::uhrSetzen([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
    }
    void TearDown() override {
        qputenv("PWK_FTP_PASSWORT", passwortVorher_);
        AustauschTest::TearDown();
    }
    // Opens the window through the main window's event, the way the menu does. Opening also builds
    // the package from the exercises on disk, so a test has to write its index and exercise files
    // before it calls this.
    static UebungenSendenFenster& fenster() {
        hauptfenster().ereignisAusloesen(Hauptereignis::UebungenSenden);
        return Forms::of<UebungenSendenFenster>();
    }
    // The settings for the server; the test server offers no TLS, so only ohneTls lets the
    // upload log in.
    static void einstellen(const FtpTestServer& server, bool ohneTls) {
        // Writes the settings anew on each call, so a test with a server of its own calls this
        // again and thereby replaces what SetUp() stored for ftp_. The scheme in capitals shows
        // that its case does not matter.
        schreibeUnten("pitchwerk.ini",
                      QStringLiteral("[server]\nftp=FTP://127.0.0.1:%1\nftp_benutzer=trainer\n%2")
                          .arg(server.port())
                          .arg(ohneTls ? QStringLiteral("ftp_ohne_verschluesselung=1\n") : QString())
                          .toUtf8());
    }
    // Sends with the consent given.
    static UebungenSendenFenster& senden() {
        UebungenSendenFenster& f = fenster();
        f.einverstaendnisHaken->setValue(1);
        f.uebungenSendenKnopf->click();
        return f;
    }

    FtpTestServer ftp_{QStringLiteral("trainer"), QStringLiteral("Geheim12")};
    QByteArray passwortVorher_;
    // The digits are day, month, year, hour, minute and second of the clock set in SetUp(): 05 03
    // 2026 14 07 09.
    const QString fern_ = QStringLiteral("/pwk_uebungen/uebungenpaket05032026140709.txt");
};

TEST_F(SendenTest, MitEinverstaendnisKommtDasGanzePaketAn) {
    qputenv("PWK_FTP_PASSWORT", "Geheim12");
    UebungenSendenFenster& f = fenster();
    // Built a second time from the same files, so the local copy and the file on the server can
    // both be compared with it byte by byte.
    const QByteArray paket = uebungenpaketDatei(uebungenpaket_bauen());
    EXPECT_EQ(lesen("\\liga\\internetaktualisierungen\\uebungenpaket"), paket);
    EXPECT_TRUE(f.dateiFeld->text().endsWith(QStringLiteral("uebungenpaket")));
    EXPECT_TRUE(f.dateiFeld->locked());
    EXPECT_EQ(f.einverstaendnisHaken->value(), 0);

    // Sending without the tick closes the window without a word, so only the missing file on the
    // server tells this apart from a successful upload.
    f.uebungenSendenKnopf->click();  // not ticked: nothing
    EXPECT_FALSE(f.isVisible());
    EXPECT_TRUE(meldungen_->gezeigt.empty());
    EXPECT_EQ(ftp_.datei(fern_), QByteArray("<fehlt>"));

    oeffnen<UebungenSendenFenster>();
    f.einverstaendnisHaken->setValue(1);
    f.uebungenSendenKnopf->click();
    EXPECT_EQ(ftp_.datei(fern_), paket);
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt[0].text, QStringLiteral("Daten wurden übertragen. Vielen Dank."));
    EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("Done"));
    EXPECT_FALSE(f.isVisible());
}

// Two cases that end without an upload but with different messages: a password the server rejects,
// and an empty one, which counts as no access set up at all.
TEST_F(SendenTest, FalschesOderFehlendesPasswortSendetNichtsUndZeigtEsNie) {
    qputenv("PWK_FTP_PASSWORT", "Falsch99");
    UebungenSendenFenster& f = senden();
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    const Meldung m = meldungen_->gezeigt[0];
    // German, naming the server and its answer; not the local path, never the password.
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Der Server „127.0.0.1“ meldet: „530 "))) << m.text.toStdString();
    EXPECT_TRUE(m.text.endsWith(QStringLiteral("Die Übungen wurden nicht übertragen."))) << m.text.toStdString();
    // The package's name occurs in the local path and in the remote one, so its absence rules out
    // that either of them got into the message.
    EXPECT_FALSE(m.text.contains(QStringLiteral("uebungenpaket"))) << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QStringLiteral("Falsch99")));
    EXPECT_EQ(m.titel, QStringLiteral("Info"));
    EXPECT_EQ(ftp_.datei(fern_), QByteArray("<fehlt>"));
    EXPECT_FALSE(f.isVisible());

    qputenv("PWK_FTP_PASSWORT", "");
    meldungen_->gezeigt.clear();
    oeffnen<UebungenSendenFenster>().uebungenSendenKnopf->click();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral("Es ist kein FTP-Zugang eingerichtet.")});
    EXPECT_EQ(ftp_.datei(fern_), QByteArray("<fehlt>"));
}

// Without the setting, a server that offers no TLS gets no password and nothing is sent.
TEST_F(SendenTest, OhneVerschluesselungKeinPasswort) {
    qputenv("PWK_FTP_PASSWORT", "Geheim12");
    // A server of its own, so that its command log starts empty; the settings written next no
    // longer contain the line that permits an unencrypted login.
    FtpTestServer server(QStringLiteral("trainer"), QStringLiteral("Geheim12"));
    einstellen(server, false);
    senden();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral("Der Server bietet keine verschlüsselte "
                                                                       "Verbindung an. Die Übungen wurden nicht "
                                                                       "übertragen.")});
    // Checking the file alone would not be enough, because a password could have gone over the
    // line before the upload failed. The log shows that not even the user name was sent.
    EXPECT_FALSE(server.befehle().contains(QStringLiteral("PASS"))) << server.befehle().join(u' ').toStdString();
    EXPECT_FALSE(server.befehle().contains(QStringLiteral("USER")));
    EXPECT_EQ(server.datei(fern_), QByteArray("<fehlt>"));
}

// A server silent after the login and one that takes the bytes slowly: the window keeps
// painting, the stall time and the deadline end the upload with a German message, and
// "Abbrechen" or the close box end it within a second, saying nothing.
TEST_F(SendenTest, StillerUndLangsamerServerHabenEinEndeUndEinenAusweg) {
    qputenv("PWK_FTP_PASSWORT", "Geheim12");
    // A package large enough that a slow receiver takes longer than the deadline.
    QStringList namen;
    // An element line is 30 bytes long, so 40 lines in each of 400 exercises make 480,000 bytes
    // before the headers are added.
    for (int i = 0; i < 400; ++i) {
        const QString n = QStringLiteral("Taktik_%1").arg(i);
        namen << n;
        QByteArray elemente;
        for (int k = 0; k < 40; ++k) elemente += "\"Passweg\",\"Rot\",.1,.2,.3,.4,\r\n";
        schreiben(QStringLiteral("\\liga\\uebungen\\") + n,
                  QByteArray("\"Passen\",\"\",\"\",\"Taktik\",\"x\"\r\n3,4,5\r\n\"b\"\r\n\"halb\"\r\n40\r\n") +
                      elemente);
    }
    schreiben(kIndex, namensliste(namen));
    // What ends the upload: the program's own time limits, the cancel button, or the window's
    // close box. The last two are expected to show no message, hence the empty text in their rows.
    enum class Ende { Selbst, Abbrechen, Schliessfeld };
    struct Fall {
        const char* name;
        FtpTestServer::Art art;
        Ende ende;
        QString meldung;
        // The second row alone sets this to 200, below the stall time of 700. A message about a
        // failed connection would then show that the wrong limit was applied after the login.
        int verbinden = 3000;  // the connect time
    };
    // The messages give whole seconds: the stall time of 700 ms appears as 1 second and the
    // deadline of 1500 ms as 2 seconds. Changing the limits in the loop means changing these texts
    // too.
    const Fall faelle[] = {
        {"still", FtpTestServer::Art::Still, Ende::Selbst,
         QStringLiteral("Der Server „127.0.0.1“ hat 1 Sekunde lang nicht geantwortet. Die Übungen wurden nicht "
                        "übertragen.")},
        // The connection and the login were made: the silence is the server's, whatever the
        // connect time.
        {"still, Verbindungszeit kürzer als die Stillstandszeit", FtpTestServer::Art::Still, Ende::Selbst,
         QStringLiteral("Der Server „127.0.0.1“ hat 1 Sekunde lang nicht geantwortet. Die Übungen wurden nicht "
                        "übertragen."),
         200},
        {"langsam", FtpTestServer::Art::Langsam, Ende::Selbst,
         QStringLiteral("Die Übertragung hat länger als 2 Sekunden gedauert und wurde beendet. Die Übungen wurden "
                        "nicht übertragen.")},
        {"still, Abbrechen", FtpTestServer::Art::Still, Ende::Abbrechen, QString()},
        {"langsam, Abbrechen", FtpTestServer::Art::Langsam, Ende::Abbrechen, QString()},
        {"still, Schliessfeld", FtpTestServer::Art::Still, Ende::Schliessfeld, QString()},
        {"langsam, Schliessfeld", FtpTestServer::Art::Langsam, Ende::Schliessfeld, QString()},
    };
    for (const Fall& fall : faelle) {
        const bool selbst = fall.ende == Ende::Selbst;
        // The still server meets the stall time first, the slow one the deadline.
        transferZeitenSetzen({fall.verbinden, selbst && fall.art == FtpTestServer::Art::Still ? 700 : 60000});
        // In the cases the user ends, stall time and deadline are both 60 seconds, so neither can
        // be mistaken for the effect of the click after 300 ms.
        transferGrenzenSetzen(TransferArt::Paket, {1 << 24, selbst ? 1500 : 60000});
        FtpTestServer server(QStringLiteral("trainer"), QStringLiteral("Geheim12"), fall.art);
        einstellen(server, true);
        meldungen_->gezeigt.clear();
        UebungenSendenFenster& f = fenster();
        f.einverstaendnisHaken->setValue(1);
        bool lief = false;
        // The click on the send button returns only when the upload is over, so the way out has to
        // be arranged beforehand. The timer can fire only if events are still handled during the
        // upload, which is part of what is tested.
        if (!selbst)
            QTimer::singleShot(300, &f, [&] {
                // Noted before the click, as proof that the upload was really running at that
                // moment and had not failed earlier.
                lief = f.sendetGerade();
                if (fall.ende == Ende::Abbrechen)
                    f.abbrechenKnopf->click();
                else
                    f.close();
            });
        QElapsedTimer uhr;
        uhr.start();
        f.uebungenSendenKnopf->click();
        // One second of slack in both cases: 1500 ms for the longest limit plus 1000, or 300 ms
        // until the click plus 1000.
        EXPECT_LT(uhr.elapsed(), selbst ? 2500 : 1300) << fall.name;
        EXPECT_EQ(lief, !selbst) << fall.name;
        if (fall.meldung.isEmpty())
            EXPECT_TRUE(meldungen_->gezeigt.empty()) << fall.name;
        else
            EXPECT_EQ(meldungen_->texte(), std::vector<QString>{fall.meldung}) << fall.name;
        EXPECT_FALSE(f.sendetGerade()) << fall.name;
        // Deferred deletions wait for an event loop that this test does not return to, so they are
        // carried out here by hand. After the close box f may no longer exist, which is why the
        // lines below ask Forms by name instead of using f.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        EXPECT_EQ(Forms::isLoaded(QString::fromLatin1(UebungenSendenFenster::kName)),
                  fall.ende != Ende::Schliessfeld)
            << fall.name;
        // The window object outlives the other endings; hiding it lets the next case open it again
        // from the main window.
        if (Forms::isLoaded(QString::fromLatin1(UebungenSendenFenster::kName))) Forms::of<UebungenSendenFenster>().Hide();
    }
}

// Closing the main window while the upload waits on a silent server ends the program at
// once.
TEST_F(SendenTest, HauptfensterSchliessenBeendetDasProgrammSofort) {
    qputenv("PWK_FTP_PASSWORT", "Geheim12");
    // With a stall time of 60 seconds the server's silence cannot be what ends the wait within the
    // 1300 ms allowed below.
    transferZeitenSetzen({3000, 60000});
    FtpTestServer server(QStringLiteral("trainer"), QStringLiteral("Geheim12"), FtpTestServer::Art::Still);
    einstellen(server, true);
    UebungenSendenFenster& f = fenster();
    f.einverstaendnisHaken->setValue(1);
    QTimer::singleShot(300, &f, [] { hauptfenster().close(); });
    QElapsedTimer uhr;
    uhr.start();
    // The end of the program arrives as an exception that travels out through the click, so no
    // code after the upload in the button's handler runs.
    EXPECT_THROW(f.uebungenSendenKnopf->click(), ProgrammEnde);
    EXPECT_LT(uhr.elapsed(), 1300);
}

// The window's texts read as German sentences.
TEST_F(SendenTest, TexteOhneTippfehler) {
    qputenv("PWK_FTP_PASSWORT", "Geheim12");
    const UebungenSendenFenster& f = fenster();
    // The three texts are joined so that each wrong fragment is searched for in all of them at
    // once; the spaces keep the end of one text from merging with the start of the next.
    const QString alle = f.beitragBeschriftung->text() + u' ' + f.dateiBeschriftung->text() + u' ' +
                         f.einverstaendnisBeschriftung->text();
    for (const char* falsch : {"An dieser Stellen", "sendene", "dass die Ihre", "Datenbestandes", "Programmes"})
        EXPECT_FALSE(alle.contains(QString::fromUtf8(falsch))) << falsch;
    EXPECT_EQ(f.dateiBeschriftung->text(), QStringLiteral("zu sendende Datei:"));
}

TEST_F(SendenTest, PaketFehltEinMitgliedWirdNichtsGesendet) {
    qputenv("PWK_FTP_PASSWORT", "Geheim12");
    // "Fehlt" is listed but has no file. The index must be changed before the window opens,
    // because opening it already builds the package.
    schreiben(kIndex, namensliste({"Taktik_A", "Fehlt"}));
    UebungenSendenFenster& f = fenster();
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    const QString meldung = meldungen_->gezeigt[0].text;
    EXPECT_TRUE(meldung.contains(QStringLiteral("Fehlt"))) << meldung.toStdString();
    // The tick is set so that the refusal can only come from the incomplete package and not from a
    // missing consent.
    f.einverstaendnisHaken->setValue(1);
    f.uebungenSendenKnopf->click();
    // The same text twice: once from opening the window and once from the send button, which
    // reports the problem again instead of sending an older package.
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{meldung, meldung}));
    EXPECT_EQ(ftp_.datei(fern_), QByteArray("<fehlt>"));
}

TEST(UebungenpaketFernname, ZiffernInJederSprache) {
    // The default locale applies to the whole process, so it is remembered and put back at the
    // end. The checks in between are EXPECTs, which do not leave the function, so the last line is
    // reached even if one fails.
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(uebungenpaket_fernname(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))),
              QStringLiteral("/pwk_uebungen/uebungenpaket05032026140709.txt"));
    // Midnight checks the leading zeros and the 24-hour form: the time part must read 000000, not
    // 120000.
    EXPECT_EQ(uebungenpaket_fernname(QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0))),
              QStringLiteral("/pwk_uebungen/uebungenpaket31122026000000.txt"));
    QLocale::setDefault(vorher);
}

// --- The procedures nothing calls -----------------------------------------------------------

TEST_F(AustauschTest, DieZeigeProzedurenOeffnenIhreFenster) {
    // The three calls follow each other directly, so each has to return while its window is still
    // open; a window that waited to be closed would block the test here.
    update_download_zeigen();
    uebungen_senden_zeigen();
    uebungen_internet_zeigen();
    EXPECT_TRUE(Forms::of<UpdateLadenFenster>().isVisible());
    EXPECT_TRUE(Forms::of<UebungenSendenFenster>().isVisible());
    EXPECT_TRUE(Forms::of<UebungenLadenFenster>().isVisible());
}

}  // namespace
}  // namespace pwk::test
