// The league list, league files and match-day files: their layouts read and written back
// byte for byte, damaged files, the paths, the number of match days and the league names
// that may not become file names.
#include "core/dateien/liga_dateien.h"

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/tests/testhilfe.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <thread>

namespace pwk {
namespace {

class LigaDateienTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        // As the first start creates them; every reader names them in lower case.
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Spieltage")));
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Spiele")));
    }

};

// --- Layouts: read, write back, same bytes ------------------------------------------------

struct UmlaufFall {
    const char* was;
    const char* datei;  // below the working folder
    QByteArray inhalt;
    std::function<void()> lesenUndSchreiben;
};

TEST_F(LigaDateienTest, DreiLayoutsMitAllenTorformenBleibenBeimZurueckschreibenGleich) {
    const QByteArray tag = "#2011-08-13#,\"A\",\"B\",,\r\n"                    // wizard: empty items
                           "#2011-08-13 15:30:00#,\"C\",\"D\",\"2\",\"0\"\r\n"  // results entry: texts
                           "#2011-08-14#,\"E\",\"F\",\"\",\"\"\r\n"            // results entry: unplayed
                           "#2011-08-14#,\"G\",\"H\",2,1\r\n"                   // first start: numbers
                           + QByteArray("#2011-08-13#,\"[Mannschaft eingeben]\",\"[Mannschaft eingeben]\",,\r\n")
                                 .repeated(6);
    const UmlaufFall faelle[] = {
        {"Spieltag", "Liga/Spieltage/Spieltag_deiundzwanzigKreisliga", tag,
         [] { spieltag_schreiben("Kreisliga", 23, spieltag_lesen("Kreisliga", 23)); }},
        {"Ligadatei des Assistenten", "Liga/Kreisliga",
         "\"Kreisliga\",\"2011/2012\",\"4\"\r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n",
         [] { liga_schreiben(liga_lesen("Kreisliga")); }},
        {"Platzhalterliga des ersten Starts", "Liga/default", "\"default\",\"1998/1999\",0\r\n",
         [] { liga_schreiben(liga_lesen("default")); }},
        {"leere Ligenliste", "Liga/ligen", "0\r\n", [] { ligen_schreiben(ligen_lesen()); }},
        {"Ligenliste", "Liga/ligen", "2\r\n\"Kreisliga\"\r\n\"Bezirksliga\"\r\n",
         [] { ligen_schreiben(ligen_lesen()); }},
    };
    for (const UmlaufFall& f : faelle) {
        SCOPED_TRACE(f.was);
        schreibeUnten(f.datei, f.inhalt);
        f.lesenUndSchreiben();
        EXPECT_EQ(liesUnten(f.datei), f.inhalt);
    }
}

TEST_F(LigaDateienTest, TorformenLesenSichAlsErgebnisOderAlsUngespielt) {
    schreibeUnten("Liga/Spieltage/Spieltag_einsKreisliga",
        "#2011-08-13#,\"A\",\"B\",,\r\n"
        "#2011-08-13 15:30:00#,\"C\",\"D\",\"2\",\"0\"\r\n"
        "#2011-08-14#,\"E\",\"F\",\"\",\"\"\r\n"
        "#2011-08-14#,\"G\",\"H\",2,1\r\n"
        "#2011-08-14#,\"I\",\"J\",\"3\",\r\n"
        "#2011-08-14#,\"K\",\"L\",\"x\",\"1\"\r\n"
        "#2011-08-14#,\"M\",\"N\",\" \",\"1\"\r\n" +
            QByteArray("#2011-08-13#,\"X\",\"Y\",,\r\n").repeated(3));
    const Spieltag s = spieltag_lesen("Kreisliga", 1);
    struct Erwartung {
        bool ergebnis;
        int heim;
        int gast;
    };
    // Empty items, quoted goals, empty texts, numbers, one goal only, a goal that is no
    // number, a goal of blanks only.
    const Erwartung erwartet[] = {{false, 0, 0}, {true, 2, 0},  {false, 0, 0}, {true, 2, 1},
                                  {false, 0, 0}, {false, 0, 0}, {false, 0, 0}};
    for (std::size_t i = 0; i < std::size(erwartet); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(s[i].hatErgebnis(), erwartet[i].ergebnis);
        EXPECT_EQ(s[i].toreHeim(), erwartet[i].heim);
        EXPECT_EQ(s[i].toreGast(), erwartet[i].gast);
        EXPECT_EQ(s[i].ergebnis(), erwartet[i].ergebnis ? std::optional(std::pair{erwartet[i].heim, erwartet[i].gast})
                                                        : std::nullopt);
    }
    EXPECT_EQ(s[1].heim, "C");
    EXPECT_EQ(s[1].datum.toDateTime(), (DateTime{Date::fromYmd(2011, 8, 13), 15 * 3600 + 30 * 60}));

    const Liga l = [&] {
        schreibeUnten("Liga/default", "\"default\",\"1998/1999\",0\r\n");
        return liga_lesen("default");
    }();
    EXPECT_EQ(l.anzahlTeams(), 0);
    EXPECT_EQ(l.anzahlSpieltage(), 0);
    EXPECT_TRUE(l.teams.isEmpty());
}

TEST_F(LigaDateienTest, BeschaedigteDateienMeldenDieDatei) {
    struct Fall {
        const char* was;
        const char* datei;
        QByteArray inhalt;
        std::function<void()> lesen;
    };
    const Fall faelle[] = {
        {"neun Zeilen", "Liga/Spieltage/Spieltag_einsKreisliga",
         QByteArray("#2011-08-13#,\"A\",\"B\",,\r\n").repeated(9), [] { spieltag_lesen("Kreisliga", 1); }},
        {"Spieltag fehlt", "Liga/Spieltage/Spieltag_zweiKreisliga", {}, [] { spieltag_lesen("Kreisliga", 3); }},
        {"Anzahl keine Zahl", "Liga/Kreisliga", "\"Kreisliga\",\"2011/2012\",\"vier\"\r\n\"A\"\r\n",
         [] { liga_lesen("Kreisliga"); }},
        {"zu wenige Mannschaften", "Liga/Kreisliga", "\"Kreisliga\",\"2011/2012\",\"4\"\r\n\"A\"\r\n",
         [] { liga_lesen("Kreisliga"); }},
        {"Liste zu kurz", "Liga/ligen", "3\r\n\"A\"\r\n", [] { ligen_lesen(); }},
        {"Liste ohne Anzahl", "Liga/ligen", "\"A\"\r\n", [] { ligen_lesen(); }},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        if (!f.inhalt.isEmpty()) schreibeUnten(f.datei, f.inhalt);
        try {
            f.lesen();
            ADD_FAILURE() << "kein Fehler";
        } catch (const FileError& e) {
            EXPECT_TRUE(e.meldung().contains(QStringLiteral("Liga/"))) << e.meldung().toStdString();
        }
    }
}

// --- Paths and counts ------------------------------------------------------------------------

TEST_F(LigaDateienTest, SpieltagsdateienHeissenNachDenZahlwoertern) {
    EXPECT_EQ(QFileInfo(spieltag_pfad("Kreisliga", 23)).fileName(), "Spieltag_deiundzwanzigKreisliga");
    EXPECT_EQ(QFileInfo(spieltag_pfad("Kreisliga", 5)).fileName(), QStringLiteral("Spieltag_fünfKreisliga"));
    EXPECT_EQ(QFileInfo(spieltag_pfad("Kreisliga", 15)).fileName(), "Spieltag_fuenfzehnKreisliga");
    // The folder is found whatever case it was created in.
    EXPECT_EQ(QFileInfo(spieltag_pfad("Kreisliga", 1)).absolutePath(), unten("Liga/Spieltage"));
    EXPECT_EQ(liga_pfad("Kreisliga"), unten("Liga/Kreisliga"));
    EXPECT_EQ(ligen_pfad(), unten("Liga/ligen"));
    for (int tag : {0, 39, -1}) EXPECT_THROW(spieltag_pfad("Kreisliga", tag), PathError) << tag;
    EXPECT_THROW(liga_pfad("..\\ligen"), PathError);
    EXPECT_THROW(spieltag_schreiben("a\\b", 1, Spieltag{}), PathError);
    // A league named as clubs write it: its files keep "/" as "∕".
    EXPECT_EQ(liga_pfad("Kreis/ligen"), unten("Liga/Kreis\u2215ligen"));
    EXPECT_THROW(liga_pfad("../ligen"), PathError);  // reads as a path, no club's name
    EXPECT_EQ(QFileInfo(spieltag_pfad("Kreis/liga", 2)).fileName(), "Spieltag_zweiKreis\u2215liga");
    // Days read from the folder resolved once: the same files, the same refusals.
    const QString ordner = spieltage_ordner();
    EXPECT_EQ(ordner, unten("Liga/Spieltage"));
    for (int tag : {1, 5, 23, 38})
        EXPECT_EQ(spieltag_pfad_in(ordner, "Kreisliga", tag), spieltag_pfad("Kreisliga", tag)) << tag;
    EXPECT_THROW(spieltag_pfad_in(ordner, "Kreisliga", 39), PathError);
    EXPECT_THROW(spieltag_lesen_in(ordner, "a\\b", 1), PathError);
}

// Read days are kept while their files stay the same: a file rewritten after it was kept
// (same size, other goals) is read anew, and a day whose file differs in case from its
// name is still found.
TEST_F(LigaDateienTest, SpieltagNachAenderungNeuGelesenUndOhneGrossUndKleinschreibungGefunden) {
    const auto tag = [](const char* tore) {
        return "#2011-08-13#,\"A\",\"B\"," + QByteArray(tore) + "\r\n" +
               QByteArray("#2011-08-13#,\"X\",\"Y\",,\r\n").repeated(9);
    };
    schreibeUnten("Liga/Spieltage/SPIELTAG_EINSkreisliga", tag("1,0"));
    EXPECT_EQ(spieltag_lesen("Kreisliga", 1)[0].ergebnis(), std::optional(std::pair{1, 0}));

    schreibeUnten("Liga/Spieltage/Spieltag_zweiKreisliga", tag("1,0"));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // old enough to be kept
    const QString ordner = spieltage_ordner();
    for (int mal = 0; mal < 2; ++mal)
        EXPECT_EQ(spieltag_geteilt_in(ordner, "Kreisliga", 2)->at(0).ergebnis(), std::optional(std::pair{1, 0}));
    schreibeUnten("Liga/Spieltage/Spieltag_zweiKreisliga", tag("2,0"));
    EXPECT_EQ(spieltag_geteilt_in(ordner, "Kreisliga", 2)->at(0).ergebnis(), std::optional(std::pair{2, 0}));
    EXPECT_EQ(spieltag_lesen("Kreisliga", 2)[0].ergebnis(), std::optional(std::pair{2, 0}));
}

TEST(SpieltageAnzahl, NachTeamzahl) {
    const std::pair<int, int> faelle[] = {{4, 6},   {5, 10},  {6, 10}, {7, 14}, {17, 34}, {18, 34},
                                          {19, 38}, {20, 38}, {2, 2},  {1, 2},  {0, 0},   {-4, 0}};
    for (auto [teams, tage] : faelle) EXPECT_EQ(spieltage_anzahl(teams), tage) << teams;
}

// --- League names ----------------------------------------------------------------------------

TEST_F(LigaDateienTest, LiganamenDieKeineEigenenDateinamenSeinKoennenWerdenAbgelehnt) {
    const QString belegt =
        QStringLiteral("Dieser Liganame ist nicht möglich: Eine Datei des Programms trägt bereits diesen Namen.");
    schreibeUnten("Liga/ligen", "1\r\n\"Kreisliga\"\r\n");
    schreibeUnten("Liga/Kreisliga", "\"Kreisliga\",\"2011/2012\",\"4\"\r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n");
    schreibeUnten("Liga/notizen", "\"etwas anderes\"\r\n");
    schreibeUnten("Liga/Altliga", "\"Altliga\",\"2009/2010\",\"4\"\r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n");
    ASSERT_TRUE(QDir().mkpath(unten("Liga/Archiv")));
    schreibeUnten("Liga/Not\u2215iz", "\"etwas anderes\"\r\n");
    schreibeUnten("Liga/Alt\u2215liga", "\"Alt/liga\",\"2009/2010\",\"4\"\r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n");

    struct Fall {
        QString name;
        QString meldungBeginn;  // empty: the name may be used
    };
    const Fall faelle[] = {
        {"Kreis liga", kMeldungLiganameZeichen},
        {"Kreis/liga", ""},  // a league may be named as clubs write it
        {"Kreis\u2215liga", "Dieser Liganame ist nicht möglich: Er darf"},
        {"Not/iz", belegt},     // the file name "Not∕iz" is another file of the folder
        {"Alt/liga", ""},       // a league file left behind under its file name
        {"", "Bitte geben Sie einen Namen"},
        {"Kreis\\liga", "Dieser Liganame ist nicht möglich: Er darf"},
        {"..", "Dieser Liganame ist nicht möglich: Er darf"},
        {"Kreis\tliga", "Dieser Liganame ist nicht möglich: Er darf"},
        {"Kreis\"liga", "Dieser Liganame ist nicht möglich: Er darf"},
        {QString(240, u'x'), "Dieser Liganame ist zu lang"},
        {"ligen", belegt},
        {"LIGEN", belegt},
        {"Menu", belegt},
        {"aufsteiger", belegt},
        {"intv", belegt},
        {"trainingsdatei", belegt},
        {"Temp_Monat", belegt},
        {"WPK_aktuelle_liga", belegt},
        {"wpk_aktuelle_mannschaft", belegt},
        {"WPK_neu", belegt},
        {"spielerkader_alle", belegt},
        {"tempspielf", belegt},
        {"default", belegt},
        {"spiele", belegt},
        {"SPIELTAGE", belegt},
        {"Tendenz", belegt},
        {"rueckennummern_erste", belegt},
        {"Notizen", belegt},  // another file of the folder
        {"archiv", belegt},   // another folder
        {"undzwanzigKreisliga", "Dieser Liganame ist nicht möglich: Die Dateien seiner Spieltage"},
        {"zehnKreisliga", "Dieser Liganame ist nicht möglich: Die Dateien seiner Spieltage"},
        {"Kreisliga", ""},  // listed already: the save's duplicate test answers
        {"Altliga", ""},    // a league file left behind may be used again
        {"Bezirksliga", ""},
        {"[Liganame]", ""},
        {QString(200, u'x'), ""},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name.toStdString());
        const QString meldung = liganame_pruefen(f.name);
        if (f.meldungBeginn.isEmpty()) {
            EXPECT_TRUE(meldung.isEmpty()) << meldung.toStdString();
        } else {
            EXPECT_TRUE(meldung.startsWith(f.meldungBeginn)) << meldung.toStdString();
        }
    }
}

}  // namespace
}  // namespace pwk
