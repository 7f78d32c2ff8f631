// The exchange mirror: what it copies, in which grouping, and that a missing source stops
// it before anything is written.
#include "mainwindow/tests/hauptfenster_testhilfe.h"

#include "core/austausch/spiegel.h"
#include "core/tests/liga_testdaten.h"
#include "core/tests/spieldatei_testdaten.h"
#include "exchange/exchange_forms.h"

#include <QDir>

namespace pwk::test {
namespace {

// Fixture with a complete small source tree of two leagues. Nord has 18 teams and Sued 19, so one
// mirror run has to handle two different numbers of match days.
class SpiegelTest : public HauptfensterOrdnerTest {
protected:
    SpiegelTest() : HauptfensterOrdnerTest(Date::fromYmd(2025, 3, 5)) {}
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        // An ASSERT that fails in the base SetUp() returns only from that function, so the fixture
        // must stop here itself instead of building on a half-made folder.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(datenordnerAnlegen(QStringLiteral("Nord"), QStringLiteral("Team 01")));
        for (const char* o : {"Liga/Internetaktualisierungen/spiele", "Liga/Internetaktualisierungen/spielerkader",
                              "Liga/Internetaktualisierungen/spieltage", "Liga/Uebungen", "Liga/Taktiken"})
            ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(o)));
        austausch_registrieren();
        (void)hauptfenster();
        // The tests compare the whole message list, so anything the window's start reported has to
        // be gone first.
        meldungen_->gezeigt.clear();

        kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Anna"), QStringLiteral("Bea")});
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({"Nord", "Sued"}));
        vollstaendigeSaisonSchreiben(QStringLiteral("Nord"), 18);
        QStringList neunzehn;
        for (int k = 1; k <= 19; ++k) neunzehn << QStringLiteral("S%1").arg(k);
        // An odd number of teams leaves one team free on each day: 19 teams need 19 days per half,
        // 38 in all, while 18 teams need 17 per half, 34 in all.
        ligaSchreiben(QStringLiteral("Sued"), neunzehn, 38);
        // A day beyond the 18-team league's 34 days is not copied.
        spieltagSchreiben(QStringLiteral("Nord"), 35, {});
        // One league lists a match and the other none, so both a filled and an empty match list
        // are copied.
        spiellisteSchreiben(QStringLiteral("Nord"), {"K1"});
        spiellisteSchreiben(QStringLiteral("Sued"), {});
        spieldateiSchreiben(QStringLiteral("K1"), {tor("Anna", 12), wechsel("Anna", "Bea")});
        schreiben(QStringLiteral("\\liga\\uebungen\\alle_uebungen"), RecordWriter().number(0));
        schreiben(QStringLiteral("\\liga\\taktiken\\taktiken_alle"), RecordWriter().number(0));
        RecordWriter td;
        td.number(1);
        td.line({Item::date(Date::fromYmd(2025, 3, 4)), T("Dienstag")});
        td.line({T("nein"), T(""), T("")});
        // The block has 25 member lines whatever the squad size. The first two carry "Anna", the
        // other 23 an empty name with the same remaining items.
        for (int z = 0; z < 25; ++z) td.line({T(z < 2 ? "Anna" : ""), T("teilgenommen"), T("gut"), T("A")});
        schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td"), td);
    }
    static QString spiegel(const QString& name) { return kSpiegelOrdner + name; }
};

// Every copy is compared with its source byte for byte, except the two packages, which are checked
// against a fixed text.
TEST_F(SpiegelTest, KopiertKaderLigenSpieleSpieltageUndTrainingsdatei) {
    hauptfenster().ereignisAusloesen(Hauptereignis::InternetverzeichnisAktualisieren);
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral(
                                       "Spielerkader, Ligen und Spiele sind im Ordner Liga/Internetaktualisierungen/ "
                                       "aktualisiert worden...")});
    // Pairs of source and name in the mirror. The last one changes its name: the training file
    // "TDPWK_td" arrives as plain "Trainingsdatei".
    const std::pair<QString, QString> kopien[] = {
        {QStringLiteral("\\liga\\Spielerkader_alle"), QStringLiteral("spielerkader_alle")},
        {QStringLiteral("\\liga\\spielerkader\\erste"), QStringLiteral("spielerkader\\erste")},
        {QStringLiteral("\\liga\\ligen"), QStringLiteral("ligen")},
        {QStringLiteral("\\liga\\Nord"), QStringLiteral("Nord")},
        {QStringLiteral("\\liga\\Sued"), QStringLiteral("Sued")},
        {QStringLiteral("\\liga\\spiele\\allespiele_Nord"), QStringLiteral("spiele\\allespiele_Nord")},
        {QStringLiteral("\\liga\\spiele\\allespiele_Sued"), QStringLiteral("spiele\\allespiele_Sued")},
        {QStringLiteral("\\liga\\spiele\\SP106_K1"), QStringLiteral("spiele\\SP106_K1")},
        {QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td"), QStringLiteral("Trainingsdatei")},
    };
    for (const auto& [quelle, ziel] : kopien) {
        // Without this check two empty reads would compare equal and a missing source would pass
        // as a good copy.
        EXPECT_FALSE(lesen(quelle).isEmpty()) << quelle.toStdString();
        EXPECT_EQ(lesen(spiegel(ziel)), lesen(quelle)) << ziel.toStdString();
    }
    // Both leagues are walked to day 38. For Nord, days 35 to 38 must be absent in the mirror, and
    // day 35 does exist as a source, so the league's size decides and not the files found.
    for (int tag = 1; tag <= 38; ++tag) {
        const QString nord = QStringLiteral("spieltage\\Spieltag") + spieltag_wort(tag) + QStringLiteral("Nord");
        EXPECT_EQ(dateiBytes(spiegel(nord)), tag <= 34 ? lesen(spieltagDatei("Nord", tag)) : QByteArray("<fehlt>"))
            << tag;
        const QString sued = QStringLiteral("spieltage\\Spieltag") + spieltag_wort(tag) + QStringLiteral("Sued");
        EXPECT_EQ(lesen(spiegel(sued)), lesen(spieltagDatei("Sued", tag))) << tag;
    }
    // An index that holds only the count 0 gives a package of that one line.
    EXPECT_EQ(lesen(spiegel("uebungenpaket")), QByteArray("0\r\n"));
    EXPECT_EQ(lesen(spiegel("Taktikenpaket")), QByteArray("0\r\n"));
}

// Squad files are read item by item and not line by line, so a record broken over two lines comes
// out as one line with the same items.
TEST_F(SpiegelTest, QuelleUeberZeilenVerteiltWirdInSaetzenGeschrieben) {
    schreiben(QStringLiteral("\\liga\\spielerkader\\erste"),
              QByteArray("1\r\n\"Anna\",\"Weg\"\r\n\"Ort\",\"1\",\"2\",\"3\",#1990-01-01#,\r\n"));
    spiegel_schreiben();
    EXPECT_EQ(lesen(spiegel("spielerkader\\erste")),
              QByteArray("1\r\n\"Anna\",\"Weg\",\"Ort\",\"1\",\"2\",\"3\",#1990-01-01#,\r\n"));
}

TEST_F(SpiegelTest, UebungenMitLeeremErstemNamenStehenMitLeerenPostenImPaket) {
    // The index's first name is empty: no exercise file is read, and each member stands in
    // the mirror's package with its name and empty items, the element count included.
    schreiben(QStringLiteral("\\liga\\uebungen\\alle_uebungen"), RecordWriter().number(2).text("").text("Ohne"));
    hauptfenster().ereignisAusloesen(Hauptereignis::InternetverzeichnisAktualisieren);
    // One empty exercise: five empty items make four commas, three make two commas, and three
    // single items each leave a bare line.
    const QByteArray leer = ",,,,\r\n,,\r\n\r\n\r\n\r\n";
    EXPECT_EQ(lesen(spiegel("uebungenpaket")), "2\r\n\"\"\r\n" + leer + "\"Ohne\"\r\n" + leer);
}

TEST_F(SpiegelTest, FehlendeQuelleSchreibtNichts) {
    // Only one file of an otherwise complete tree is gone, the last day of the second league. A
    // mirror that wrote while it read could have left earlier copies behind.
    QFile::remove(pfad(spieltagDatei("Sued", 38)));
    const auto vorher = ordnerAbbild();
    hauptfenster().ereignisAusloesen(Hauptereignis::InternetverzeichnisAktualisieren);
    EXPECT_EQ(ordnerAbbild(), vorher);
    ASSERT_EQ(meldungen_->texte().size(), 1u);
    // The message names the file that is missing, with the day written as a word.
    EXPECT_TRUE(meldungen_->texte()[0].contains(QStringLiteral("Spieltag_achtunddreizigSued")))
        << meldungen_->texte()[0].toStdString();
}

}  // namespace
}  // namespace pwk::test
