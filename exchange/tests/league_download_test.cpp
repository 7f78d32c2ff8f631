// The league download from a local server: the whole league or nothing.
#include "exchange/tests/austausch_testhilfe.h"

#include "core/dateien/spieltag_wort.h"
#include "core/tests/liga_testdaten.h"
#include "exchange/exchange_forms.h"
#include "exchange/league_download.h"
#include "exchange/squad_download.h"
#include "platform/tests/test_server.h"
#include "platform/transfer.h"

namespace pwk::test {
namespace {

// Fixture with the listed league "Nord" in the data folder and a second league, "Sued", that
// exists only on the server. The server's files are made by the program's own writer, so a
// download can be compared with them byte for byte.
class LigaDownloadTest : public AustauschOrdnerTest {
protected:
    LigaDownloadTest() : AustauschOrdnerTest(Date::fromYmd(2025, 3, 5)) {}
    void SetUp() override {
        AustauschOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({"Nord"}));
        ligaSchreiben(QStringLiteral("Nord"), {"N1", "N2", "N3", "N4"}, 6);
        spiellisteSchreiben();
        // The league "Sued" of 19 teams, as the server offers it.
        QStringList teams;
        for (int k = 1; k <= 19; ++k) teams << QStringLiteral("S%1").arg(k);
        // Written into the data folder first, only to get its files. With 19 teams one rests on
        // each day, so a round takes 19 days and the double round 38.
        ligaSchreiben(QStringLiteral("Sued"), teams, 38);
        s_.datei(QStringLiteral("/internetaktualisierungen/ligen"), "2\r\n\"Nord\"\r\n\"Sued\"\r\n");
        s_.datei(QStringLiteral("/internetaktualisierungen/Sued"), lesen("\\liga\\Sued"));
        for (int d = 1; d <= 38; ++d) {
            // The bytes are read before the file is removed below. They go to the server and stay
            // in tage_ for the comparison.
            tage_.push_back(lesen(spieltagDatei("Sued", d)));
            s_.datei(QStringLiteral("/internetaktualisierungen/spieltage/spieltag") + spieltag_wort(d) +
                         QStringLiteral("Sued"),
                     tage_.back());
            QFile::remove(pfad(spieltagDatei("Sued", d)));
        }
        // From here on "Sued" is unknown to the data folder, which makes it a new league for the
        // download.
        QFile::remove(pfad(QStringLiteral("\\liga\\Sued")));
        fensterBereit();
    }
    static void spiellisteSchreiben() {
        schreiben(QStringLiteral("\\liga\\spiele\\allespiele_Nord"), namensliste({"K1"}));
    }
    // Opens the window through the main window's event, as the program does, and not directly.
    static LigenLadenFenster& fenster() {
        hauptfenster().ereignisAusloesen(Hauptereignis::LigaInternet);
        return Forms::of<LigenLadenFenster>();
    }

    // Match day d is at index d - 1.
    std::vector<QByteArray> tage_;
};

// Follows a new league from the request to the stored files, including those that the server does
// not send: the empty game lists, the entry in the list of leagues and the notes on the current
// league and team.
TEST_F(LigaDownloadTest, NeueLigaWirdGanzGeladen) {
    LigenLadenFenster& f = fenster();
    EXPECT_EQ(f.internetadresseFeld->text(), s_.basis());
    EXPECT_EQ(f.namenAuswahl->text(), QStringLiteral("[vorhandene Ligen]"));
    f.anfrageKnopf->click();
    // The request fills the selection with the server's two leagues and shows the first one.
    EXPECT_EQ(f.namenAuswahl->listCount(), 2);
    EXPECT_EQ(f.namenAuswahl->text(), QStringLiteral("Nord"));
    f.namenAuswahl->setText(QStringLiteral("Sued"));
    f.downloadKnopf->click();
    EXPECT_EQ(meldungen_->texte(),
              std::vector<QString>{QStringLiteral("Die Liga wurde geladen und in den Datenbestand implementiert.")});
    // The stored days equal the server's bytes exactly, for all 38 days.
    for (int d = 1; d <= 38; ++d) EXPECT_EQ(lesen(spieltagDatei("Sued", d)), tage_[static_cast<std::size_t>(d - 1)]) << d;
    EXPECT_EQ(lesen("\\liga\\ligen"), QByteArray("2\r\n\"Nord\"\r\n\"Sued\"\r\n"));
    // A new league starts with empty game lists, a count of 0 and nothing after it.
    EXPECT_EQ(lesen("\\liga\\spiele\\allespiele_Sued"), QByteArray("0\r\n"));
    EXPECT_EQ(lesen("\\liga\\spiele\\Sued_spiele"), QByteArray("0\r\n"));
    // The league just loaded becomes the current one, with its first team as the current team.
    EXPECT_EQ(lesen("\\liga\\WPK_aktuelle_liga"), QByteArray("\"Sued\"\r\n"));
    EXPECT_EQ(lesen("\\liga\\WPK_aktuelle_mannschaft"), QByteArray("\"S1\"\r\n"));
    // "2" asks the main window for a refresh; after a failed download the field stays at "1".
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("2"));
    EXPECT_EQ(f.fortschrittsBalken->value(), 100);
    EXPECT_EQ(f.eintraegeListe->listCount(), 19);
    // The window hides itself after a success but is not unloaded, so its fields could still be
    // read above.
    EXPECT_FALSE(f.isVisible());
}

TEST_F(LigaDownloadTest, GelisteteLigaBehaeltIhreSpiellisten) {
    // The server offers the local league unchanged, so a difference afterwards can only come from
    // the download itself.
    s_.datei(QStringLiteral("/internetaktualisierungen/Nord"), lesen("\\liga\\Nord"));
    for (int d = 1; d <= 6; ++d)
        s_.datei(QStringLiteral("/internetaktualisierungen/spieltage/spieltag") + spieltag_wort(d) + QStringLiteral("Nord"),
                 lesen(spieltagDatei("Nord", d)));
    LigenLadenFenster& f = fenster();
    f.namenAuswahl->setText(QStringLiteral("Nord"));
    f.downloadKnopf->click();
    // The game "K1" is still listed. Treating "Nord" as a new league would have reset this list to
    // "0".
    EXPECT_EQ(lesen("\\liga\\spiele\\allespiele_Nord"), QByteArray("1\r\n\"K1\"\r\n"));
    // The league is not entered a second time.
    EXPECT_EQ(lesen("\\liga\\ligen"), QByteArray("1\r\n\"Nord\"\r\n"));
    // Put back by hand, so that the check below concerns only the closing and not the download
    // before it.
    hauptfenster().aktualisiertFeld->setText(QStringLiteral("1"));
    oeffnen<LigenLadenFenster>();
    f.schliessenKnopf->click();
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("1")) << "closing leaves the refresh flag";
}

// Whatever goes wrong on the way, the folder stays as it was and the refresh flag is not raised.
TEST_F(LigaDownloadTest, FehlschlagLaesstDenDatenbestandUnveraendert) {
    // Day 17 of 38 lies in the middle, so a download that stored each day on arrival would leave
    // files behind.
    const QString tag17 = QStringLiteral("/internetaktualisierungen/spieltage/spieltag") + spieltag_wort(17) +
                          QStringLiteral("Sued");
    LigenLadenFenster& f = fenster();
    for (const char* verhalten : {"404", "kurz", "stau"}) {
        if (QByteArray(verhalten) == "404")
            s_.verhalten(tag17, QStringLiteral("500"));
        else
            s_.verhalten(tag17, QString::fromLatin1(verhalten));
        const auto vorher = ordnerAbbild();
        meldungen_->gezeigt.clear();
        f.namenAuswahl->setText(QStringLiteral("Sued"));
        f.downloadKnopf->click();
        EXPECT_EQ(meldungen_->texte(), std::vector<QString>{kMeldungKeineVerbindung}) << verhalten;
        EXPECT_EQ(ordnerAbbild(), vorher) << verhalten;  // \temp\ included
        EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("1"));
    }
    // A name that cannot be a file name requests nothing.
    const std::size_t anfragen = s_.anfragen().size();
    meldungen_->gezeigt.clear();
    f.namenAuswahl->setText(QStringLiteral("x:y"));
    f.downloadKnopf->click();
    // The name is checked before the server is asked, so the count of requests does not move.
    EXPECT_EQ(s_.anfragen().size(), anfragen);
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{kMeldungKeinDateiname});
    // A changed address is stored by "Anfrage" even when it fails; "Download" never stores it.
    f.internetadresseFeld->setText(QStringLiteral("http://127.0.0.1:1"));
    f.downloadKnopf->click();
    // Still the address of the test server: pressing the download button has not stored the
    // changed one.
    EXPECT_EQ(lesen("\\liga\\INTV"), RecordWriter().text(s_.basis()).bytes());
    f.anfrageKnopf->click();
    EXPECT_EQ(lesen("\\liga\\INTV"), QByteArray("\"http://127.0.0.1:1\"\r\n"));
}

// Takes a squad from the request to the stored files, then checks a name that clashes with a
// listed squad and what closing the window does.
TEST_F(LigaDownloadTest, KaderVonDreiSpielern) {
    // Each player's line ends with a comma, and the second has a placeholder instead of a date of
    // birth. The stored file must keep both exactly.
    const QByteArray kader("3\r\n\"A\",\"W\",\"O\",\"1\",\"2\",\"3\",\"01.01.1990\",\r\n"
                           "\"B\",\"W\",\"O\",\"1\",\"2\",\"3\",\"[Geb.Datum]\",\r\n"
                           "\"C\",\"W\",\"O\",\"1\",\"2\",\"3\",\"02.02.1990\",\r\n");
    s_.datei(QStringLiteral("/internetaktualisierungen/spielerkader_alle"), "1\r\n\"zweite\"\r\n");
    s_.datei(QStringLiteral("/internetaktualisierungen/spielerkader/zweite"), kader);
    hauptfenster().ereignisAusloesen(Hauptereignis::KaderInternet);
    KaderLadenFenster& f = Forms::of<KaderLadenFenster>();
    EXPECT_EQ(f.namenAuswahl->text(), QStringLiteral("[Spielerkader]"));
    f.anfrageKnopf->click();
    EXPECT_EQ(f.namenAuswahl->text(), QStringLiteral("zweite"));
    f.downloadKnopf->click();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral("Der Spielerkader wurde aktualisiert...")});
    EXPECT_EQ(f.eintraegeListe->listCount(), 3);
    EXPECT_EQ(f.fortschrittsBalken->value(), 100);
    EXPECT_EQ(lesen("\\liga\\spielerkader\\zweite"), kader);
    // The squad "erste" was listed before and stays in front; the new one is added behind it.
    EXPECT_EQ(lesen("\\liga\\Spielerkader_alle"), QByteArray("2\r\n\"erste\"\r\n\"zweite\"\r\n"));
    EXPECT_EQ(lesen("\\liga\\WPK_aktuelle_spielerkadereinheit"), QByteArray("\"zweite\"\r\n"));
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("2"));

    // A new squad that differs from a listed one only in case is refused after the fetch.
    s_.datei(QStringLiteral("/internetaktualisierungen/spielerkader/Erste"), kader);
    // Where the file system ignores case, "Erste" would be written over this file. Its content is
    // therefore compared before and after.
    const auto vorher = lesen("\\liga\\spielerkader\\erste");
    oeffnen<KaderLadenFenster>();
    f.namenAuswahl->setText(QStringLiteral("Erste"));
    f.downloadKnopf->click();
    EXPECT_TRUE(meldungen_->texte().back().contains(QStringLiteral("Erste")));
    EXPECT_EQ(lesen("\\liga\\spielerkader\\erste"), vorher);

    // The download has already set the flag to "2". It is put back to "1" so that the value below
    // can only come from closing. The league window behaves differently and leaves the flag alone.
    hauptfenster().aktualisiertFeld->setText(QStringLiteral("1"));
    f.schliessenKnopf->click();
    EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("2")) << "closing asks for a full refresh";
}

}  // namespace
}  // namespace pwk::test
