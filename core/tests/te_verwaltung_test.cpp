// The training-unit manager's list work and the special-dates file.
#include "core/kalender/monatsseite.h"
#include "core/kalender/sondertermine.h"
#include "core/tests/testhilfe.h"
#include "core/dateien/paths.h"
#include "core/training/te_verwaltung.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace pwk {
namespace {

// Unsorted on purpose, with one entry twice and one in lower case, so that order, duplicates and
// letter case each show in the results. Of the five names three start with "Technik" and one with
// "Kondition"; "spiel_X" belongs to no category.
const QStringList kIndex = {QStringLiteral("Technik_B"), QStringLiteral("Kondition_A"), QStringLiteral("Technik_A"),
                            QStringLiteral("spiel_X"), QStringLiteral("Technik_A")};

// The first label carries the size of the whole index, duplicates included; the other sixteen each
// count the names that begin with their category, matching case. The category counts therefore
// need not add up to the total: here 3 + 1 against 5.
TEST(EinheitenListe, ReiterZaehlenNachAnfang) {
    const QStringList reiter = einheiten_reiter(kIndex);
    ASSERT_EQ(reiter.size(), 17);
    EXPECT_EQ(reiter[0], QStringLiteral("alle Trainingseinheiten ( 5)"));
    EXPECT_EQ(reiter[1], QStringLiteral("Flanken ( 0)"));
    EXPECT_EQ(reiter[2], QStringLiteral("Kondition ( 1)"));
    EXPECT_EQ(reiter[11], QStringLiteral("Technik ( 3)"));
    EXPECT_EQ(reiter[7], QStringLiteral("Spiel ( 0)"));  // "spiel_X" is lower case
    EXPECT_EQ(reiter[16], QStringLiteral("Zweikampf ( 0)"));
    // An empty index still yields the labels, so element 0 may be read without a size check.
    EXPECT_EQ(einheiten_reiter({})[0], QStringLiteral("alle Trainingseinheiten ( 0)"));
}

TEST(EinheitenListe, ReiterListenSortiert) {
    // The tab number counts from 1 while the label list counts from 0: tab 1 goes with reiter[0],
    // tab 12 with reiter[11]. Sorting puts capitals before lower case, which is why "spiel_X"
    // comes last, and keeps both copies of "Technik_A".
    EXPECT_EQ(einheiten_des_reiters(1, QStringLiteral("alle Trainingseinheiten ( 5)"), kIndex),
              (QStringList{"Kondition_A", "Technik_A", "Technik_A", "Technik_B", "spiel_X"}));
    EXPECT_EQ(einheiten_des_reiters(12, QStringLiteral("Technik ( 3)"), kIndex),
              (QStringList{"Technik_A", "Technik_A", "Technik_B"}));
    EXPECT_EQ(einheiten_des_reiters(8, QStringLiteral("Spiel ( 0)"), kIndex), QStringList());
}

// "Spass" reads "Spaß" wherever a coach sees the category; its units keep the stored word
// in their names and still count and list under the tab.
TEST(EinheitenListe, SpassHeisstSpassMitEszett) {
    const QStringList index = {QStringLiteral("Spass_Fußball-Brennball"), QStringLiteral("Spiel_A"),
                               QStringLiteral("Spass_BCDFGHJK")};
    const QStringList reiter = einheiten_reiter(index);
    ASSERT_EQ(reiter.size(), 17);
    EXPECT_EQ(reiter[6], QStringLiteral("Spaß ( 2)"));
    // The label passed in says "Spaß" but the names begin with "Spass", so the listing has to get
    // back to the stored word before it compares.
    EXPECT_EQ(einheiten_des_reiters(7, reiter[6], index),
              (QStringList{QStringLiteral("Spass_BCDFGHJK"), QStringLiteral("Spass_Fußball-Brennball")}));
    EXPECT_FALSE(std::any_of(reiter.begin(), reiter.end(), [](const QString& r) { return r.startsWith(u"Spass"); }));
    // The category list holds the stored word; only the display conversion turns it into "Spaß",
    // and the reverse conversion must restore it exactly.
    EXPECT_TRUE(einheiten_kategorien().contains(QStringLiteral("Spass")));
    EXPECT_EQ(einheitenkategorie_anzeige(QStringLiteral("Spass")), QStringLiteral("Spaß"));
    EXPECT_EQ(einheitenkategorie_aus_anzeige(QStringLiteral("Spaß")), QStringLiteral("Spass"));
    EXPECT_EQ(einheitenkategorie_anzeige(QStringLiteral("Spiel")), QStringLiteral("Spiel"));
}

TEST(EinheitenListe, LoeschenNimmtJedenGleichenEintrag) {
    // Both copies go in one call, and the remaining names keep their index order instead of being
    // sorted.
    EXPECT_EQ(einheiten_ohne(kIndex, QStringLiteral("Technik_A")),
              (QStringList{"Technik_B", "Kondition_A", "spiel_X"}));
    // A null name matches no entry here, so the index comes back unchanged.
    EXPECT_EQ(einheiten_ohne(kIndex, QString()), kIndex);
}

TEST(EinheitenListe, WochentagDerDatumszeile) {
    // The cases include a leap day, the first day of a year and a Sunday. The expected text ends
    // in a space after "den".
    const struct {
        Date tag;
        const char* text;
    } faelle[] = {{Date::fromYmd(2024, 9, 5), "Donnerstag, den "},
                  {Date::fromYmd(2012, 2, 29), "Mittwoch, den "},
                  {Date::fromYmd(2013, 1, 1), "Dienstag, den "},
                  {Date::fromYmd(2024, 9, 8), "Sonntag, den "}};
    for (const auto& f : faelle) EXPECT_EQ(datumszeile_wochentag(f.tag), QString::fromUtf8(f.text));
}

// The three modes differ only at the edges. With no underscore, Hauptkategorie returns the whole
// name while the other two return nothing; with a leading underscore, VorUnterstrich returns the
// whole name and Druckzeile nothing. For an ordinary name each gives the part before the first
// underscore.
TEST(EinheitenListe, NamensfeldWort) {
    const struct {
        const char* name;
        Namenswort art;
        const char* wort;
    } faelle[] = {
        {"Technik_AB_1_2_3", Namenswort::VorUnterstrich, "Technik"},
        {"Technik", Namenswort::VorUnterstrich, ""},
        {"_Spiel_X", Namenswort::VorUnterstrich, "_Spiel_X"},
        {"Technik", Namenswort::Hauptkategorie, "Technik"},
        {"Spiel_X", Namenswort::Hauptkategorie, "Spiel"},
        {"Kondition_BZFPKUCD_5_5_5", Namenswort::Druckzeile, "Kondition"},
        {"_Spiel_X", Namenswort::Druckzeile, ""},
        {"Kondition", Namenswort::Druckzeile, ""},
    };
    for (const auto& f : faelle) EXPECT_EQ(namensfeld_wort(QString::fromUtf8(f.name), f.art), f.wort) << f.name;
    EXPECT_TRUE(namensfeld_hell(QStringLiteral("Spiel")));
    EXPECT_TRUE(namensfeld_hell(QStringLiteral("Aufwaermen")));
    // The whole word has to match: "Spielform" begins with "Spiel" and still does not count.
    EXPECT_FALSE(namensfeld_hell(QStringLiteral("Spielform")));
}

// Each test gets its own empty working folder, so the dates file does not exist until a test
// writes it.
class SonderterminDateiTest : public test::ArbeitsordnerTest {};

TEST_F(SonderterminDateiTest, SpeichernUndLoeschen) {
    std::vector<Sondertermin> t;
    // Saving works without an existing file. The call also fills t with the resulting list, which
    // the checks below rely on.
    EXPECT_EQ(sondertermin_speichern(QStringLiteral("05.03.2024"), QStringLiteral("Grillfest"), t),
              SonderterminSpeicherung::Gespeichert);
    // A second entry on the same day is added beside the first and does not replace it.
    EXPECT_EQ(sondertermin_speichern(QStringLiteral("05.03.2024"), QStringLiteral("Turnier"), t),
              SonderterminSpeicherung::Gespeichert);
    EXPECT_EQ(sondertermin_speichern(QStringLiteral("07.03.2024"), QStringLiteral("Turnier"), t),
              SonderterminSpeicherung::Gespeichert);
    ASSERT_EQ(t.size(), 3u);
    EXPECT_EQ(t[2].tag, Date::fromYmd(2024, 3, 7));
    const QByteArray vorher = liesUnten(QStringLiteral("WPK_sondertermine"));

    // No date, or the placeholder: nothing written.
    EXPECT_EQ(sondertermin_speichern(QStringLiteral("31.02.2024"), QStringLiteral("X"), t),
              SonderterminSpeicherung::Fehler);
    // The date is valid here, so it is the placeholder text alone that leads to this separate
    // result.
    EXPECT_EQ(sondertermin_speichern(QStringLiteral("01.03.2024"), kSonderterminPlatzhalter, t),
              SonderterminSpeicherung::Platzhalter);
    EXPECT_EQ(liesUnten(QStringLiteral("WPK_sondertermine")), vorher);

    // Deletion goes by text, not by date: the entries of 5 and 7 March both disappear, and the
    // return value is what remains.
    t = sondertermine_loeschen(QStringLiteral("Turnier"));
    ASSERT_EQ(t.size(), 1u);
    // The file starts with the number of entries, followed by one line each with the date between
    // # signs and the text in double quotes; lines end in CR LF.
    EXPECT_EQ(liesUnten(QStringLiteral("WPK_sondertermine")), QByteArray("1\r\n#2024-03-05#,\"Grillfest\"\r\n"));
}

TEST_F(SonderterminDateiTest, LeereAnzahlZitatUndVolleDatei) {
    // A blank count line reads as an empty list, not as a damaged file.
    schreibeUnten(QStringLiteral("WPK_sondertermine"), QByteArray("\r\n"));
    EXPECT_TRUE(sondertermine_lesen().empty());

    std::vector<Sondertermin> t;
    ASSERT_EQ(sondertermin_speichern(QStringLiteral("01.01.2025"), QStringLiteral("Feier \"Ost\""), t),
              SonderterminSpeicherung::Gespeichert);
    // Double quotes delimit the text in the file, so those inside it are turned into single ones.
    // The returned list already shows the changed text and equals what a fresh read gives.
    EXPECT_EQ(t[0].text, QStringLiteral("Feier 'Ost'"));
    EXPECT_EQ(sondertermine_lesen(), t);

    // Fills the file exactly to the limit; the next save has a valid date and text, so only the
    // missing room can make it fail.
    std::vector<Sondertermin> voll(kMaxSondertermine, Sondertermin{Date::fromYmd(2024, 1, 1), QStringLiteral("a")});
    sondertermine_schreiben(voll);
    const QByteArray vorher = liesUnten(QStringLiteral("WPK_sondertermine"));
    EXPECT_EQ(sondertermin_speichern(QStringLiteral("01.01.2025"), QStringLiteral("b"), t),
              SonderterminSpeicherung::Fehler);
    EXPECT_EQ(liesUnten(QStringLiteral("WPK_sondertermine")), vorher);
}

TEST_F(SonderterminDateiTest, BeschaedigteDateiWirdNieUeberschrieben) {
    // The count promises three entries but only one follows.
    const QByteArray kaputt("3\r\n#2024-03-05#,\"a\"\r\n");
    schreibeUnten(QStringLiteral("WPK_sondertermine"), kaputt);
    std::vector<Sondertermin> t;
    EXPECT_EQ(sondertermin_speichern(QStringLiteral("01.01.2025"), QStringLiteral("b"), t),
              SonderterminSpeicherung::Fehler);
    // Saving reports the damage through its result, deleting through an exception; callers have to
    // handle both. Either way the bytes on disk stay as they were.
    EXPECT_THROW(sondertermine_loeschen(QStringLiteral("a")), FileError);
    EXPECT_EQ(liesUnten(QStringLiteral("WPK_sondertermine")), kaputt);
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

// Rows and columns count from 1, and column 1 is Monday. 1 December 2024 is a Sunday, so six cells
// stand empty before it; the 31st then lies 6 + 30 = 36 cells in, which is row 36 / 7 + 1 = 6 and
// column 36 % 7 + 1 = 2.
TEST(Monatsseite, ZellenDerTage) {
    const struct {
        Date tag;
        int zeile, spalte;
    } faelle[] = {{Date::fromYmd(2024, 12, 1), 1, 7},  {Date::fromYmd(2024, 12, 31), 6, 2},
                  {Date::fromYmd(2024, 12, 10), 3, 2}, {Date::fromYmd(2025, 9, 1), 1, 1},
                  {Date::fromYmd(2027, 2, 28), 4, 7}};
    for (const auto& f : faelle) {
        const Monatszelle z = monatszelle(f.tag);
        EXPECT_EQ(z.zeile, f.zeile) << f.tag.toString().toStdString();
        EXPECT_EQ(z.spalte, f.spalte) << f.tag.toString().toStdString();
    }
}

TEST(Monatsseite, TeilnahmeZaehltNurBenannteAnwesende) {
    Beteiligungssitzung s;
    auto zeile = [](const char* name, const char* wort) {
        Beteiligungszeile z;
        z.spieler = Item::text(QString::fromUtf8(name));
        z.anwesenheit = Item::text(QString::fromUtf8(wort));
        return z;
    };
    // Only the four rows with a name are listed. The nameless row is left out although its word
    // says it took part, and so is the default-constructed one.
    s.zeilen = {zeile("A", "teilgenommen"), zeile("B", "zu spät"), zeile("C", "krank"),
                zeile("D", "Teilgenommen"), zeile("", "teilgenommen"), Beteiligungszeile{}};
    const Teilnahme t = teilnahme(s, BeteiligungsLayout::Alt);
    EXPECT_EQ(t.gelistet, 4);
    EXPECT_EQ(t.teilgenommen, 2);
}

class UebungsdateiTest : public test::ArbeitsordnerTest {};

// Only a file of exactly the name counts, as the folder lists its files.
TEST_F(UebungsdateiTest, NurEineDateiGenauDesNamens) {
    const QString ordner = pfad(QStringLiteral("\\liga\\uebungen"));
    // Creates the exercise folder along with a subfolder in it, which serves as a directory whose
    // name is asked for and makes the path with ".." below resolvable.
    ASSERT_TRUE(QDir().mkpath(ordner + QStringLiteral("/Ordner")));
    for (const QString& n : {QStringLiteral("Technik_Pass"), QStringLiteral(".Technik_Versteckt")}) {
        QFile f(ordner + u'/' + n);
        // Opening for writing is enough to create the empty file; it closes when f leaves the
        // scope.
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    }
    // The first argument is the target, the second the link to create. A link to a file counts as
    // a file of its own name.
    ASSERT_TRUE(QFile::link(ordner + QStringLiteral("/Technik_Pass"), ordner + QStringLiteral("/Technik_Verweis")));
    const struct {
        QString name;
        bool vorhanden;
    } faelle[] = {
        {QStringLiteral("Technik_Pass"), true},          {QStringLiteral("Technik_Verweis"), true},
        {QStringLiteral("technik_pass"), false},         {QStringLiteral(".Technik_Versteckt"), false},
        {QStringLiteral("Ordner"), false},               {QStringLiteral("Technik_Fehlt"), false},
        {QStringLiteral("Ordner/../Technik_Pass"), false}, {QString(), false},
    };
    // "Ordner/../Technik_Pass" leads to an existing file on disk yet must be refused, because no
    // listed file bears that name. Different case, hidden files, folders and the empty name are
    // refused as well.
    for (const auto& f : faelle) EXPECT_EQ(uebungsdatei_vorhanden(f.name), f.vorhanden) << f.name.toStdString();
}

}  // namespace
}  // namespace pwk
