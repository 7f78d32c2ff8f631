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
#include <QLocale>

namespace pwk::test {
namespace {

const QString kIndex = QStringLiteral("\\liga\\uebungen\\alle_uebungen");

class AustauschTest : public AustauschOrdnerTest {
protected:
    AustauschTest() : AustauschOrdnerTest(Date::fromYmd(2026, 3, 5)) {}
    void SetUp() override {
        AustauschOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Uebungen")));
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/internetaktualisierungen")));
        schreiben(kIndex, namensliste({"A"}));
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({"Nord", "Sued"}));
        fensterBereit();
    }
    static QStringList uebungsdateien() {
        QStringList n = QDir(QStringLiteral("Liga/Uebungen")).entryList(QDir::Files, QDir::Name);
        n.removeAll(QStringLiteral("alle_uebungen"));
        return n;
    }
};

// One block of an exercise package (LF line ends).
QByteArray block(const char* name, const char* beschreibung) {
    return QByteArray("\"") + name + "\"\n\"Passen\",\"\",\"\",\"Taktik\",\"x\"\n3,4,5\n\"" + beschreibung +
           "\"\n\"halb\"\n1\n\"Passweg\",\"Rot\",.1,.2,.3,.4,\n";
}

// --- UebungenLadenFenster -----------------------------------------------------------------------------

TEST_F(AustauschTest, UebungenAnfrageUndDownloadNachDerRegelDesKatalogs) {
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
    EXPECT_EQ(f.fortschrittsBalken->value(), 50);
    EXPECT_EQ(lesen(kIndex), QByteArray("2\r\n\"A\"\r\n\"B\"\r\n"));
    EXPECT_EQ(uebungsdateien(), QStringList{QStringLiteral("B")});
    EXPECT_TRUE(lesen("\\liga\\uebungen\\B").contains("\"spaeter\""));
    EXPECT_EQ(lesen("\\temp\\Uebungenpaket"), paket);
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("1"));  // the download leaves the flag

    // Nothing new any more: both buttons say so.
    meldungen_->gezeigt.clear();
    f.anfrageKnopf->click();
    f.downloadKnopf->click();
    EXPECT_EQ(f.anzahlNeueUebungenFeld->text(), QStringLiteral("0"));
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{kMeldungKeineNeuenUebungenGefunden,
                                                         QStringLiteral("Es standen keine neuen Übungen zur Verfügung.")}));

    f.schliessenKnopf->click();
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("2"));
    EXPECT_FALSE(f.isVisible());
}

TEST_F(AustauschTest, UebungenDownloadOhneAnfrageHaeltDenBalkenBei100) {
    anbieten(QStringLiteral("uebungenpaket"), "2\n" + block("C", "c") + block("D", "d"));
    UebungenLadenFenster& f = oeffnen<UebungenLadenFenster>();
    f.downloadKnopf->click();  // the count box still holds "0"
    EXPECT_EQ(f.fortschrittsBalken->value(), 100);
    f.anzahlNeueUebungenFeld->setText(QStringLiteral("1"));  // edited below the number saved
    anbieten(QStringLiteral("uebungenpaket"), "2\n" + block("E", "e") + block("F", "f"));
    f.downloadKnopf->click();
    EXPECT_EQ(f.fortschrittsBalken->value(), 100);
    EXPECT_EQ(uebungsdateien(), (QStringList{"C", "D", "E", "F"}));
}

TEST_F(AustauschTest, UebungenFehlschlagBehaeltDateienUndSpeichertDieAdresse) {
    schreiben(QStringLiteral("\\temp\\Uebungenpaket"), QByteArray("alt"));
    const QByteArray index = lesen(kIndex);
    UebungenLadenFenster& f = oeffnen<UebungenLadenFenster>();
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
    QByteArray b = "1\n\"Tor\",\"12\"\n\"a\",\"b\",\"c\",\"d\",\"e\"\n1,2\n1,2,3,4,5,6,7,8\n";
    for (int i = 0; i < 11; ++i) b += "\"S" + QByteArray::number(i) + "\"\n";
    return b + "\"4-4-2\"\n\"" + gegner + "\"\n";
}
QByteArray spielGespeichert(const char* gegner) {
    QByteArray b = "1\r\n\"Tor\",12\r\n\"a\",\"b\",\"c\",\"d\",\"e\"\r\n1,2\r\n1,2,3,4,5,6,7,8\r\n";
    for (int i = 0; i < 11; ++i) b += "\"S" + QByteArray::number(i) + "\"\r\n";
    return b + "\"4-4-2\"\r\n\"" + gegner + "\"\r\n";
}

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
    EXPECT_EQ(f.anzahlSpieleFeld->text(), QStringLiteral("3"));
    EXPECT_EQ(lesen("\\liga\\spiele\\allespiele_Nord"), QByteArray("1\r\n\"alt\"\r\n"));  // the request writes nothing

    // "d" missing on the server: nothing local changes.
    QFile::rename(s_.wurzelPfad(QStringLiteral("/internetaktualisierungen/spiele/SP106_d")),
                  s_.wurzelPfad(QStringLiteral("/weg")));
    f.downloadKnopf->click();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{kMeldungKeineVerbindung});
    EXPECT_EQ(lesen("\\liga\\spiele\\allespiele_Nord"), QByteArray("1\r\n\"alt\"\r\n"));
    EXPECT_EQ(dateiBytes("\\liga\\spiele\\SP106_a"), QByteArray("<fehlt>"));
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("1"));

    QFile::rename(s_.wurzelPfad(QStringLiteral("/weg")),
                  s_.wurzelPfad(QStringLiteral("/internetaktualisierungen/spiele/SP106_d")));
    meldungen_->gezeigt.clear();
    std::vector<int> balken;
    QObject::connect(f.fortschrittsBalken, &QProgressBar::valueChanged, [&](int v) { balken.push_back(v); });
    f.downloadKnopf->click();
    EXPECT_EQ(balken, (std::vector<int>{0, 50, 100}));  // from 0, whatever a failed run left
    EXPECT_EQ(meldungen_->texte(),
              std::vector<QString>{QStringLiteral("Die Spiele wurden heruntergeladen und abgespeichert.")});
    EXPECT_EQ(lesen("\\liga\\spiele\\allespiele_Nord"), QByteArray("2\r\n\"a\"\r\n\"d\"\r\n"));
    EXPECT_EQ(lesen("\\liga\\spiele\\SP106_a"), spielGespeichert("G1"));
    EXPECT_EQ(lesen("\\liga\\spiele\\SP106_d"), spielGespeichert("G2"));
    EXPECT_EQ(lesen("\\temp\\SP106_d"), spiel("G2"));  // the copy under the game file's name
    EXPECT_EQ(dateiBytes("\\temp\\d"), QByteArray("<fehlt>"));
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("2"));
    EXPECT_FALSE(f.isVisible());

    hauptfenster().aktualisiertFeld->setText(QStringLiteral("1"));
    oeffnen<SpieleLadenFenster>().schliessenKnopf->click();
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("2"));
}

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

TEST_F(AustauschTest, TrainingsdateiImportiertUndWirdAktuell) {
    schreiben(kTdateien, namensliste({"td", "trainingsdatei_internet"}));
    schreiben(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("td")));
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
    for (int i = 0; i < 25; ++i) sitzung += i == 0 ? "\"Anna\",1,2,0\n" : "\"\",1,3,0\n";
    anbieten(QStringLiteral("Trainingsdatei"), sitzung);
    f.downloadKnopf->click();
    EXPECT_EQ(f.anzahlTrainingseinheitenFeld->text(), QStringLiteral("1"));
    EXPECT_EQ(lesen(kTdateien), liste);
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
    void SetUp() override {
        AustauschTest::SetUp();
        if (HasFatalFailure()) return;
        passwortVorher_ = qgetenv("PWK_FTP_PASSWORT");
        schreiben(kIndex, namensliste({"Taktik_A"}));
        schreiben(QStringLiteral("\\liga\\uebungen\\Taktik_A"),
                  QByteArray("\"Passen\",\"\",\"\",\"Taktik\",\"x\"\r\n3,4,5\r\n\"b\"\r\n\"halb\"\r\n1\r\n"
                             "\"Passweg\",\"Rot\",.1,.2,.3,.4,\r\n"));
        ASSERT_GT(ftp_.port(), 0);
        schreibeUnten("pitchwerk.ini", QStringLiteral("[server]\nftp=FTP://127.0.0.1:%1\nftp_benutzer=trainer\n")
                                           .arg(ftp_.port())
                                           .toUtf8());
        UebungenSendenFenster::uhrSetzen([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
    }
    void TearDown() override {
        qputenv("PWK_FTP_PASSWORT", passwortVorher_);
        AustauschTest::TearDown();
    }
    static UebungenSendenFenster& fenster() {
        hauptfenster().ereignisAusloesen(Hauptereignis::UebungenSenden);
        return Forms::of<UebungenSendenFenster>();
    }

    FtpTestServer ftp_{QStringLiteral("trainer"), QStringLiteral("Geheim12")};
    QByteArray passwortVorher_;
    const QString fern_ = QStringLiteral("/pwk_uebungen/uebungenpaket05032026140709.txt");
};

TEST_F(SendenTest, MitEinverstaendnisKommtDasGanzePaketAn) {
    qputenv("PWK_FTP_PASSWORT", "Geheim12");
    UebungenSendenFenster& f = fenster();
    const QByteArray paket = uebungenpaketDatei(uebungenpaket_bauen());
    EXPECT_EQ(lesen("\\liga\\internetaktualisierungen\\uebungenpaket"), paket);
    EXPECT_TRUE(f.dateiFeld->text().endsWith(QStringLiteral("uebungenpaket")));
    EXPECT_TRUE(f.dateiFeld->locked());
    EXPECT_EQ(f.einverstaendnisHaken->value(), 0);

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

TEST_F(SendenTest, FalschesOderFehlendesPasswortSendetNichtsUndZeigtEsNie) {
    qputenv("PWK_FTP_PASSWORT", "Falsch99");
    UebungenSendenFenster& f = fenster();
    f.einverstaendnisHaken->setValue(1);
    f.uebungenSendenKnopf->click();
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    const Meldung m = meldungen_->gezeigt[0];
    EXPECT_TRUE(m.text.startsWith(QStringLiteral("Error "))) << m.text.toStdString();
    EXPECT_TRUE(m.text.contains(QStringLiteral(" uploading file '") + f.dateiFeld->text() + QStringLiteral("' to '") +
                                fern_ + QStringLiteral("'.")))
        << m.text.toStdString();
    EXPECT_FALSE(m.text.contains(QStringLiteral("Falsch99")));
    EXPECT_EQ(m.titel, QStringLiteral("Download Error"));
    EXPECT_EQ(ftp_.datei(fern_), QByteArray("<fehlt>"));
    EXPECT_FALSE(f.isVisible());

    qputenv("PWK_FTP_PASSWORT", "");
    meldungen_->gezeigt.clear();
    oeffnen<UebungenSendenFenster>().uebungenSendenKnopf->click();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral("Es ist kein FTP-Zugang eingerichtet.")});
    EXPECT_EQ(ftp_.datei(fern_), QByteArray("<fehlt>"));
}

TEST_F(SendenTest, PaketFehltEinMitgliedWirdNichtsGesendet) {
    qputenv("PWK_FTP_PASSWORT", "Geheim12");
    schreiben(kIndex, namensliste({"Taktik_A", "Fehlt"}));
    UebungenSendenFenster& f = fenster();
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    const QString meldung = meldungen_->gezeigt[0].text;
    EXPECT_TRUE(meldung.contains(QStringLiteral("Fehlt"))) << meldung.toStdString();
    f.einverstaendnisHaken->setValue(1);
    f.uebungenSendenKnopf->click();
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{meldung, meldung}));
    EXPECT_EQ(ftp_.datei(fern_), QByteArray("<fehlt>"));
}

TEST(UebungenpaketFernname, ZiffernInJederSprache) {
    const QLocale vorher;
    QLocale::setDefault(QLocale(QLocale::English, QLocale::UnitedStates));
    EXPECT_EQ(uebungenpaket_fernname(QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9))),
              QStringLiteral("/pwk_uebungen/uebungenpaket05032026140709.txt"));
    EXPECT_EQ(uebungenpaket_fernname(QDateTime(QDate(2026, 12, 31), QTime(0, 0, 0))),
              QStringLiteral("/pwk_uebungen/uebungenpaket31122026000000.txt"));
    QLocale::setDefault(vorher);
}

// --- The procedures nothing calls -----------------------------------------------------------

TEST_F(AustauschTest, DieZeigeProzedurenOeffnenIhreFenster) {
    update_download_zeigen();
    uebungen_senden_zeigen();
    uebungen_internet_zeigen();
    EXPECT_TRUE(Forms::of<UpdateLadenFenster>().isVisible());
    EXPECT_TRUE(Forms::of<UebungenSendenFenster>().isVisible());
    EXPECT_TRUE(Forms::of<UebungenLadenFenster>().isVisible());
}

}  // namespace
}  // namespace pwk::test
