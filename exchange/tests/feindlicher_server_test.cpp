// The download windows against a broken or hostile server: names that would replace the
// program's own files, damaged bodies, failures part of the way, and a transfer that the
// user ends. Whatever the server does, nothing is written before everything has been read
// and checked, \temp\ included.
#include "exchange/tests/austausch_testhilfe.h"

#include "core/dateien/servernamen.h"
#include "core/dateien/spieltag_wort.h"
#include "core/tests/liga_testdaten.h"
#include "exchange/exercise_download.h"
#include "exchange/games_download.h"
#include "exchange/league_download.h"
#include "exchange/squad_download.h"
#include "exchange/training_download.h"

#include <QDir>
#include <QElapsedTimer>
#include <QTimer>

namespace pwk::test {
namespace {

// A game file of one event, as a server sends it.
QByteArray spiel(const char* gegner) {
    // The literal part holds the count of events, one event line, a line of five texts and two
    // lines of numbers. The damaged bodies further down are measured against this layout: one of
    // them breaks off after the first of the five texts.
    QByteArray b = "1\n\"Tor\",12\n\"a\",\"b\",\"c\",\"d\",\"e\"\n1,2\n1,2,3,4,5,6,7,8\n";
    // Eleven quoted lines follow, "S0" to "S10". With "G1" as the opponent the whole body comes to
    // 120 bytes, which matters for the tests that let it drip or set a size limit.
    for (int i = 0; i < 11; ++i) b += "\"S" + QByteArray::number(i) + "\"\n";
    return b + "\"4-4-2\"\n\"" + gegner + "\"\n";
}

// A league file of four teams.
QByteArray ligadatei(const QStringList& teams) {
    // The head is fixed: league name "Ost" and the count 4. Callers must therefore pass exactly
    // four names, or the count would no longer fit the lines that follow it.
    QByteArray b = "\"Ost\",\"2025/26\",4\n";
    for (const QString& t : teams) b += "\"" + t.toUtf8() + "\"\n";
    return b;
}

// Fixture with a small data folder whose entries can be told apart: league "Nord", exercise "A"
// and one old game list. Tests take a picture of the folder with ordnerAbbild(), let the server
// misbehave and compare the picture afterwards, so a file that is added, changed or lost shows up
// without being named.
class FeindlicherServerTest : public AustauschOrdnerTest {
protected:
    FeindlicherServerTest() : AustauschOrdnerTest(Date::fromYmd(2026, 3, 5)) {}
    void SetUp() override {
        AustauschOrdnerTest::SetUp();
        // A failed ASSERT in the base class only leaves the base's own SetUp. Without this check
        // the lines below would go on writing although the folder may not have been set up.
        if (HasFatalFailure()) return;
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Uebungen")));
        // Only the list knows exercise "A"; no file of that name is written. The directory listing
        // in the exercise test relies on this.
        schreiben(QStringLiteral("\\liga\\uebungen\\alle_uebungen"), namensliste({"A"}));
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({"Nord"}));
        schreiben(QStringLiteral("\\liga\\spiele\\allespiele_Nord"), namensliste({"alt"}));
        // The program's own work files in \temp\, and a copy of an earlier download.
        schreiben(QStringLiteral("\\temp\\bundesland.txt"), RecordWriter().text(QStringLiteral("Zezaru")));
        schreiben(QStringLiteral("\\temp\\kalenderjahr"), RecordWriter().number(2026));
        schreiben(QStringLiteral("\\temp\\allespiele_Nord"), QByteArray("1\r\n\"frueher\"\r\n"));
        // Comes last, after the lists and work files are in place.
        fensterBereit();
    }
    // Looks through all requests the server has recorded and matches any part of the path, with
    // case respected. A short search text can therefore match more than one file.
    bool angefragt(const QString& teil) const {
        for (const Anfrage& a : s_.anfragen())
            if (a.pfad.contains(teil)) return true;
        return false;
    }
    // The league "Ost" with these four teams and its six match days on the server.
    void ligaAnbieten(const QStringList& teams) const {
        anbieten(QStringLiteral("Ost"), ligadatei(teams));
        // One body serves all six days: ten lines with a date and otherwise empty fields. Four
        // teams play two games a day, so the number of lines does not follow the number of teams.
        // Six days are a double round: 2 * (4 - 1).
        QByteArray tag;
        for (int p = 0; p < 10; ++p) tag += "#2025-08-01#,\"\",\"\",,\n";
        for (int d = 1; d <= 6; ++d) anbieten(QStringLiteral("spieltage/spieltag") + spieltag_wort(d) + "Ost", tag);
    }
};

const QString kErfolgSpiele = QStringLiteral("Die Spiele wurden heruntergeladen und abgespeichert.");

// --- Names ------------------------------------------------------------------------------

TEST(Servernamen, EineRegelFuerJedenDownload) {
    // One row pairs a name with the kind of thing it is to name. The kind decides as much as the
    // text: "a/b" is refused for an exercise while a team may carry a slash, and a blank is
    // accepted in a team name but not in the name of a squad or league.
    struct Fall {
        const char* name;
        Servername art;
        bool erlaubt;
    };
    // Reserved names are refused whatever their case: the work file is written as "kalenderjahr",
    // the row asks for "KALENDERJAHR". Several rows come in pairs, one accepted and one refused,
    // so that a rule made too strict fails here as well as one made too loose.
    const Fall faelle[] = {
        {"Nord2025_(Heim)", Servername::Spielschluessel, true},
        {"FC Ost 2025_(Ausw)", Servername::Spielschluessel, true},  // blanks stand in team names
        {"bundesland.txt", Servername::Spielschluessel, false},
        {"KALENDERJAHR", Servername::Spielschluessel, false},
        {"druck_aktuell", Servername::Spielschluessel, false},
        {"WPK_aktuelle_liga", Servername::Spielschluessel, false},
        {"c:d", Servername::Uebung, false},
        {"a\"b", Servername::Uebung, false},
        {"alle_uebungen", Servername::Uebung, false},
        {"Passen_ABCDEFGH345", Servername::Uebung, true},
        {"../../evilteam", Servername::Mannschaft, false},
        {"x.pwk~1~AAAAAA", Servername::Mannschaft, false},
        {"SV Ost", Servername::Mannschaft, true},
        {"SG Öhringen/Bitzfeld", Servername::Mannschaft, true},  // as clubs write it
        {"SG A/B 2025_(Heim)", Servername::Spielschluessel, true},
        {"SG A∕B", Servername::Mannschaft, false},  // would share a file with "SG A/B"
        {"a/b", Servername::Uebung, false},
        {"a b", Servername::Kader, false},
        {"spielerkader_details_x", Servername::Kader, false},
        {"pitchwerk.ini", Servername::Kader, false},
        {"Erste", Servername::Kader, true},
        {"a b", Servername::Liga, false},
        {"uebungenpaket", Servername::Liga, false},
        {"Kreisliga", Servername::Liga, true},
        {"default", Servername::Auswahl, true},  // the placeholder league may be asked for
        {"..", Servername::Auswahl, false},
    };
    // servername_pruefen returns the message for the user, and an empty text means that the name
    // is accepted. fromUtf8 is needed because some rows hold characters outside ASCII.
    for (const Fall& f : faelle)
        EXPECT_EQ(servername_pruefen(QString::fromUtf8(f.name), f.art).isEmpty(), f.erlaubt) << f.name;
}

// A bad key in the game list does not stop the download; it is left out and the rest is taken.
// This differs from a bad team name in a league file, which refuses the whole league.
TEST_F(FeindlicherServerTest, SpielschluesselDerEineArbeitsdateiNenntWirdUebergangen) {
    // The list announces three games, of which only "a" has a usable key. The stored list must
    // then count 1, not 3.
    anbieten(QStringLiteral("spiele/allespiele_Nord"), "3\n\"bundesland.txt\"\n\"kalenderjahr\"\n\"a\"\n");
    // Both skipped games are on offer, one as nonsense and one as a sound file. If the keys were
    // fetched after all, the first would bring an error message and the second would be stored
    // unnoticed but for the checks below.
    anbieten(QStringLiteral("spiele/SP106_bundesland.txt"), "Unsinn");
    anbieten(QStringLiteral("spiele/SP106_kalenderjahr"), spiel("G0"));
    anbieten(QStringLiteral("spiele/SP106_a"), spiel("G1"));
    const QByteArray bundesland = lesen("\\temp\\bundesland.txt");
    const QByteArray jahr = lesen("\\temp\\kalenderjahr");
    SpieleLadenFenster& f = oeffnen<SpieleLadenFenster>();
    f.downloadKnopf->click();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{kErfolgSpiele});
    EXPECT_EQ(lesen("\\temp\\bundesland.txt"), bundesland);
    EXPECT_EQ(lesen("\\temp\\kalenderjahr"), jahr);
    // Unchanged files alone would not show when the keys were dropped. The request log does: they
    // were sorted out before anything was fetched for them.
    EXPECT_FALSE(angefragt(QStringLiteral("SP106_bundesland")));
    EXPECT_FALSE(angefragt(QStringLiteral("SP106_kalenderjahr")));
    // The new list replaces the old one, so "alt" is gone. The server sends line feeds, the stored
    // file has CR LF.
    EXPECT_EQ(lesen("\\liga\\spiele\\allespiele_Nord"), QByteArray("1\r\n\"a\"\r\n"));
    // "<fehlt>" is what dateiBytes gives for a file that does not exist.
    EXPECT_EQ(dateiBytes("\\liga\\spiele\\SP106_bundesland.txt"), QByteArray("<fehlt>"));
}

// One unusable team name refuses the whole league. The window stays open for the next try, which
// is why a single window serves all passes.
TEST_F(FeindlicherServerTest, FeindlicheMannschaftsnamenInDerLigaSchreibenNichts) {
    const char* feindlich[] = {"../../evilteam", "x.pwk~1~AAAAAA", "c:d", "..", "a\\b", "WPK_aktuelle_liga"};
    LigenLadenFenster& f = oeffnen<LigenLadenFenster>();
    for (const char* name : feindlich) {
        // The bad name stands second, behind a good one. Code that wrote team by team would
        // already have left something behind for "O1" when it reached the bad name.
        ligaAnbieten({QStringLiteral("O1"), QString::fromUtf8(name), QStringLiteral("O3"), QStringLiteral("O4")});
        const auto vorher = ordnerAbbild();
        // The recorder of messages collects over the whole test. Without emptying it, each pass
        // would also see the messages of the passes before.
        meldungen_->gezeigt.clear();
        f.namenAuswahl->setText(QStringLiteral("Ost"));
        f.downloadKnopf->click();
        EXPECT_EQ(meldungen_->texte(),
                  std::vector<QString>{QStringLiteral("Der Name „%1“ in der Datei „Ost“ vom Server kann nicht als "
                                                      "Dateiname verwendet werden.")
                                           .arg(QString::fromUtf8(name))})
            << name;
        EXPECT_EQ(ordnerAbbild(), vorher) << name;  // bytes written before the refusal: 0
        // The main window's refresh flag stays at "1". A league that is taken sets it to "2", as
        // the league download test shows.
        EXPECT_EQ(hauptfenster().aktualisiertFeld->text(), QStringLiteral("1"));
    }
    // The same league with plain names is taken.
    ligaAnbieten({QStringLiteral("O1"), QStringLiteral("O 2"), QStringLiteral("O3"), QStringLiteral("O4")});
    // The name field still holds "Ost" from the last pass, so only the offer on the server has
    // changed. This shows that the refusals came from the names and not from the rest of the
    // league.
    meldungen_->gezeigt.clear();
    f.downloadKnopf->click();
    EXPECT_EQ(meldungen_->texte(),
              std::vector<QString>{QStringLiteral("Die Liga wurde geladen und in den Datenbestand implementiert.")});
    // The first team of the file becomes the current team.
    EXPECT_EQ(lesen("\\liga\\WPK_aktuelle_mannschaft"), QByteArray("\"O1\"\r\n"));
}

// Here the bad name is typed by the user rather than sent by the server, and the message is the
// general one about file names.
TEST_F(FeindlicherServerTest, NeuerKaderMitUnzulaessigemNamenSchreibtNichts) {
    // The server does offer all three files, each as an empty squad. A download without the name
    // check would find them and could go through.
    anbieten(QStringLiteral("spielerkader/a b"), "0\n");
    anbieten(QStringLiteral("spielerkader/pitchwerk.ini"), "0\n");
    anbieten(QStringLiteral("spielerkader/spielerkader_details_x"), "0\n");
    KaderLadenFenster& f = oeffnen<KaderLadenFenster>();
    for (const char* name : {"a b", "pitchwerk.ini", "spielerkader_details_x"}) {
        const auto vorher = ordnerAbbild();
        meldungen_->gezeigt.clear();
        f.namenAuswahl->setText(QString::fromUtf8(name));
        f.downloadKnopf->click();
        EXPECT_EQ(meldungen_->texte(), std::vector<QString>{kMeldungKeinDateiname}) << name;
        EXPECT_EQ(ordnerAbbild(), vorher) << name;
    }
}

// A new league's or squad's name that the download would refuse is refused before the
// first request: nothing is fetched.
TEST_F(FeindlicherServerTest, NamenWerdenVorDerErstenAnfrageGeprueft) {
    // With the league "Nord" from SetUp there is now one listed name of each kind. The names tried
    // below differ from them only in case, and on a file system that ignores case both spellings
    // would mean one file.
    schreiben(QStringLiteral("\\liga\\spielerkader_alle"), namensliste({"Erste"}));
    ligaAnbieten({QStringLiteral("O1"), QStringLiteral("O2"), QStringLiteral("O3"), QStringLiteral("O4")});
    anbieten(QStringLiteral("nord"), ligadatei({QStringLiteral("O1"), QStringLiteral("O2"), QStringLiteral("O3"),
                                                QStringLiteral("O4")}));
    anbieten(QStringLiteral("spielerkader/erste"), "0\n");
    anbieten(QStringLiteral("spielerkader/spielerkader_info_erste"), "0\n");
    struct Fall {
        const char* name;
        // Chooses the window: true for the league download, false for the squad download.
        bool liga;
        QString meldung;
    };
    const Fall faelle[] = {
        {"nord", true, QStringLiteral("Der Name „nord“ ist schon als „Nord“ vergeben.")},
        {"erste", false, QStringLiteral("Der Name „erste“ ist schon als „Erste“ vergeben.")},
        {"spielerkader_info_erste", false, kMeldungKeinDateiname},
    };
    for (const Fall& f : faelle) {
        // Both branches are cast to the common base because the conditional operator finds no
        // common type for references to two different window classes.
        Austauschfenster& w = f.liga ? static_cast<Austauschfenster&>(oeffnen<LigenLadenFenster>())
                                     : static_cast<Austauschfenster&>(oeffnen<KaderLadenFenster>());
        const auto vorher = ordnerAbbild();
        // Counted after the window has been opened, so that only requests caused by the button can
        // make a difference.
        const std::size_t anfragen = s_.anfragen().size();
        meldungen_->gezeigt.clear();
        w.namenAuswahl->setText(QString::fromUtf8(f.name));
        w.downloadKnopf->click();
        EXPECT_EQ(meldungen_->texte(), std::vector<QString>{f.meldung}) << f.name;
        EXPECT_EQ(s_.anfragen().size(), anfragen) << f.name;  // no request
        EXPECT_EQ(ordnerAbbild(), vorher) << f.name;
    }
    // A league that is taken shows its number of match days.
    LigenLadenFenster& liga = oeffnen<LigenLadenFenster>();
    // The field goes from "0" to "6" with the download: four teams, a double round, 2 * (4 - 1)
    // match days.
    EXPECT_EQ(liga.anzahlSpieltageFeld->text(), QStringLiteral("0"));
    liga.namenAuswahl->setText(QStringLiteral("Ost"));
    liga.downloadKnopf->click();
    EXPECT_EQ(liga.anzahlSpieltageFeld->text(), QStringLiteral("6"));
}

// An exercise with an unusable name is passed over, and the rest of the package is still taken.
// The count shown by the request and the files stored by the download have to agree on that.
TEST_F(FeindlicherServerTest, UebungMitDoppelpunktWirdWederGezaehltNochGespeichert) {
    // The same block follows both names, so the name is the only difference. The refused exercise
    // comes first: its block must still be read to its end, or the reader would not find "B" at
    // the right place.
    const QByteArray block = "\"Passen\",\"\",\"\",\"Taktik\",\"x\"\n3,4,5\n\"b\"\n\"halb\"\n0\n";
    anbieten(QStringLiteral("uebungenpaket"), "2\n\"c:d\"\n" + block + "\"B\"\n" + block);
    UebungenLadenFenster& f = oeffnen<UebungenLadenFenster>();
    f.anfrageKnopf->click();
    // Two exercises are in the package, but only "B" counts as new.
    EXPECT_EQ(f.anzahlNeueUebungenFeld->text(), QStringLiteral("1"));
    f.downloadKnopf->click();
    // "A" was listed before and stays in front; "B" is added and the count rises from 1 to 2.
    EXPECT_EQ(lesen("\\liga\\uebungen\\alle_uebungen"), QByteArray("2\r\n\"A\"\r\n\"B\"\r\n"));
    // The folder must hold exactly these two files. "A" is missing because the fixture only lists
    // it, and "B" sorts before "alle_uebungen" because capitals come first in this order.
    EXPECT_EQ(QDir(QStringLiteral("Liga/Uebungen")).entryList(QDir::Files, QDir::Name),
              (QStringList{QStringLiteral("B"), QStringLiteral("alle_uebungen")}));
}

// --- Bodies -----------------------------------------------------------------------------

TEST_F(FeindlicherServerTest, BeschaedigtesSpielIstKeinVerbindungsfehlerUndSchreibtNichts) {
    // Game "a" is sound and stands before the damaged "b". Storing each game as it arrives would
    // leave "a" behind, so the unchanged folder shows that writing waits for the last check.
    anbieten(QStringLiteral("spiele/allespiele_Nord"), "2\n\"a\"\n\"b\"\n");
    anbieten(QStringLiteral("spiele/SP106_a"), spiel("G1"));
    // Three kinds of damage: no record at all, a game that breaks off after the first text of a
    // line of five, and a text where the count should stand.
    const QByteArray kaputt[] = {"Unsinn", "1\n\"Tor\",12\n\"a\"\n", "\"x\"\n"};
    SpieleLadenFenster& f = oeffnen<SpieleLadenFenster>();
    for (const QByteArray& b : kaputt) {
        anbieten(QStringLiteral("spiele/SP106_b"), b);
        const auto vorher = ordnerAbbild();
        meldungen_->gezeigt.clear();
        f.downloadKnopf->click();
        EXPECT_EQ(meldungen_->texte(),
                  std::vector<QString>{QStringLiteral("Die Datei „spiele/SP106_b“ vom Server ist beschädigt.")})
            << b.toStdString();
        EXPECT_EQ(ordnerAbbild(), vorher) << b.toStdString();
    }
    // A game list that is no list.
    anbieten(QStringLiteral("spiele/allespiele_Nord"), "\"zwei\"\n");
    // A new picture is taken because the earlier one ended with the loop.
    const auto vorher = ordnerAbbild();
    meldungen_->gezeigt.clear();
    // Both buttons read the game list, and each reports the damage itself. Hence the same message
    // is expected twice.
    f.anfrageKnopf->click();
    f.downloadKnopf->click();
    const QString liste = QStringLiteral("Die Datei „spiele/allespiele_Nord“ vom Server ist beschädigt.");
    EXPECT_EQ(meldungen_->texte(), (std::vector<QString>{liste, liste}));
    EXPECT_EQ(ordnerAbbild(), vorher);
}

// The list and game "a" arrive in order, and only "b" fails. By then the download has enough to
// fill \temp\, which must not have happened.
TEST_F(FeindlicherServerTest, FehlschlagAmSpielLaesstAuchTempUnveraendert) {
    anbieten(QStringLiteral("spiele/allespiele_Nord"), "2\n\"a\"\n\"b\"\n");
    anbieten(QStringLiteral("spiele/SP106_a"), spiel("G1"));
    anbieten(QStringLiteral("spiele/SP106_b"), spiel("G2"));
    SpieleLadenFenster& f = oeffnen<SpieleLadenFenster>();
    // A lying Content-Length (the body shorter than announced), an error status, a stall.
    for (const char* verhalten : {"kurz", "500", "stau"}) {
        // verhalten() takes the full path on the server, while anbieten() is given only the part
        // below /internetaktualisierungen/.
        s_.verhalten(QStringLiteral("/internetaktualisierungen/spiele/SP106_b"), QString::fromLatin1(verhalten));
        const auto vorher = ordnerAbbild();
        meldungen_->gezeigt.clear();
        f.downloadKnopf->click();
        // All three failures lead to the same message. A body shorter than announced counts as a
        // broken connection, not as a damaged file.
        EXPECT_EQ(meldungen_->texte(), std::vector<QString>{kMeldungKeineVerbindung}) << verhalten;
        EXPECT_EQ(ordnerAbbild(), vorher) << verhalten;
        // Already covered by the picture of the folder, but named here on its own: the copy of the
        // earlier list must survive although a new list was fetched.
        EXPECT_EQ(lesen("\\temp\\allespiele_Nord"), QByteArray("1\r\n\"frueher\"\r\n")) << verhalten;
    }
}

// --- Ending a transfer ------------------------------------------------------------------

// Each download window with a stalled transfer on its first fetch; its "Download" button.
struct Fenster {
    const char* name;
    // A function rather than a reference, because the window has to be opened anew for each case.
    // The close box unloads it, and a reference kept in the table would then point to a destroyed
    // window.
    std::function<Austauschfenster&()> oeffnen;
    const char* stau;  // the file below /internetaktualisierungen/ that stalls
};

TEST_F(FeindlicherServerTest, ZuLangerKoerperNenntDieGrenzeUndSchreibtNichts) {
    // The pair is a size limit in bytes and a time limit in milliseconds. The minute is far beyond
    // what the test allows, so only the size can end the transfer here.
    transferGrenzenSetzen(TransferArt::Daten, {4096, 60000});
    anbieten(QStringLiteral("spiele/allespiele_Nord"), "2\n\"a\"\n\"b\"\n");
    anbieten(QStringLiteral("spiele/SP106_a"), spiel("G1"));
    anbieten(QStringLiteral("spiele/SP106_b"), spiel("G2"));
    // Built after the limit has been set, since the text quotes the limit in force.
    const QString meldung =
        QStringLiteral("Die Datei „spiele/SP106_b“ vom Server ist größer als erlaubt (höchstens %1). Es wurde nichts "
                       "übernommen.")
            .arg(transferGrenzeText(TransferArt::Daten));
    SpieleLadenFenster& f = oeffnen<SpieleLadenFenster>();
    // An endless body, a Content-Length of 10^15, a body one byte over the limit.
    for (const char* verhalten : {"endlos", "riesig", "-"}) {
        s_.verhalten(QStringLiteral("/internetaktualisierungen/spiele/SP106_b"), QString::fromLatin1(verhalten));
        // In this pass the server behaves, and the body itself is too long: 4097 bytes against a
        // limit of 4096.
        if (QByteArray(verhalten) == "-") anbieten(QStringLiteral("spiele/SP106_b"), QByteArray(4097, '\n'));
        const auto vorher = ordnerAbbild();
        meldungen_->gezeigt.clear();
        QElapsedTimer uhr;
        uhr.start();
        f.downloadKnopf->click();
        // Far below the time limit of 60000 ms, so an endless body is cut off by its size and not
        // by the clock.
        EXPECT_LT(uhr.elapsed(), 5000) << verhalten;
        EXPECT_EQ(meldungen_->texte(), std::vector<QString>{meldung}) << verhalten;
        EXPECT_EQ(ordnerAbbild(), vorher) << verhalten;  // bytes written before the refusal: 0
    }
    // The exercise package has the packages' limit.
    transferGrenzenSetzen(TransferArt::Paket, {2048, 60000});
    anbieten(QStringLiteral("uebungenpaket"), "0\n");
    s_.verhalten(QStringLiteral("/internetaktualisierungen/uebungenpaket"), QStringLiteral("endlos"));
    const auto vorher = ordnerAbbild();
    meldungen_->gezeigt.clear();
    oeffnen<UebungenLadenFenster>().downloadKnopf->click();
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral("Die Datei „uebungenpaket“ vom Server ist "
                                                                       "größer als erlaubt (höchstens %1). Es wurde "
                                                                       "nichts übernommen.")
                                                            .arg(transferGrenzeText(TransferArt::Paket))});
    EXPECT_EQ(ordnerAbbild(), vorher);
}

// A server that keeps sending a little never counts as stalled, so only the limit on the whole
// duration can end such a transfer.
TEST_F(FeindlicherServerTest, TropfenderServerEndetAnDerFristUndSchreibtNichts) {
    // The size limit of 1 MiB is out of reach and the time limit is 1.5 seconds. At one byte every
    // half second the 120 bytes of the game would take about a minute.
    transferGrenzenSetzen(TransferArt::Daten, {1 << 20, 1500});
    anbieten(QStringLiteral("spiele/allespiele_Nord"), "1\n\"a\"\n");
    anbieten(QStringLiteral("spiele/SP106_a"), spiel("G1"));
    s_.verhalten(QStringLiteral("/internetaktualisierungen/spiele/SP106_a"), QStringLiteral("tropf"));
    const auto vorher = ordnerAbbild();
    QElapsedTimer uhr;
    uhr.start();
    oeffnen<SpieleLadenFenster>().downloadKnopf->click();
    // Leaves as much again as the time limit for opening the window and ending the transfer.
    EXPECT_LT(uhr.elapsed(), 3000);
    EXPECT_EQ(meldungen_->texte(),
              std::vector<QString>{QStringLiteral("Der Download der Datei „spiele/SP106_a“ hat länger als %1 gedauert "
                                                  "und wurde beendet. Es wurde nichts übernommen.")
                                       .arg(transferFristText(TransferArt::Daten))});
    EXPECT_EQ(ordnerAbbild(), vorher);
}

// The message loop keeps turning during a transfer, so the user can press buttons in any window.
// This test presses them from a timer while the first download is still inside its click.
TEST_F(FeindlicherServerTest, WaehrendEinesTransfersStartetKeinZweiter) {
    anbieten(QStringLiteral("spiele/allespiele_Nord"), "1\n\"a\"\n");
    anbieten(QStringLiteral("spiele/SP106_a"), spiel("G1"));
    s_.verhalten(QStringLiteral("/internetaktualisierungen/spiele/SP106_a"), QStringLiteral("tropf"));
    SpieleLadenFenster& spiele = oeffnen<SpieleLadenFenster>();
    LigenLadenFenster& liga = oeffnen<LigenLadenFenster>();
    // A usable name is entered, so that the running transfer is the only reason left for refusing
    // the league download.
    liga.namenAuswahl->setText(QStringLiteral("Ost"));
    // Must be set up before the click below, which returns only when the transfer has ended.
    QTimer::singleShot(300, &spiele, [&] {
        liga.downloadKnopf->click();  // another window: a note, no request
        spiele.anfrageKnopf->click();  // the same window: nothing
        // Ends the dripping transfer, so the test need not wait for a time limit.
        spiele.schliessenKnopf->click();
    });
    spiele.downloadKnopf->click();
    // Exactly one message, the one from the league window. Neither the second press in the busy
    // window nor the closing adds another.
    EXPECT_EQ(meldungen_->texte(),
              std::vector<QString>{QStringLiteral("Es läuft bereits ein Download im Fenster „Spiele (Internet)“. Bitte "
                                                  "warten Sie, bis er beendet ist.")});
    EXPECT_FALSE(angefragt(QStringLiteral("/Ost")));
    EXPECT_EQ(s_.anfragen().size(), 2u);  // the list and the game
}

// Runs 5 windows, 2 kinds of slow answer and 3 ways to end the transfer, 30 cases in all. Each
// waits 300 ms for its timer, so the test needs at least nine seconds.
TEST_F(FeindlicherServerTest, SchliessenUndSchliessfeldBeendenDenTransferSofort) {
    transferZeitenSetzen({3000, 60000});  // the stall alone would take a minute
    anbieten(QStringLiteral("spiele/allespiele_Nord"), "1\n\"a\"\n");
    anbieten(QStringLiteral("spiele/SP106_a"), spiel("G1"));
    ligaAnbieten({QStringLiteral("O1"), QStringLiteral("O2"), QStringLiteral("O3"), QStringLiteral("O4")});
    // Bodies longer than what a stalled answer sends before it stops.
    const QByteArray null = "0" + QByteArray(40, '\n');
    anbieten(QStringLiteral("spielerkader/K"), null);
    anbieten(QStringLiteral("Trainingsdatei"), null);
    anbieten(QStringLiteral("uebungenpaket"), null);
    // The lambdas state their return type because a deduced one would drop the reference and try
    // to return a window by value. For the league the third match day stalls, so the transfer is
    // ended with part of the league already read.
    const Fenster fenster[] = {
        {"Spiele", [] () -> Austauschfenster& { return oeffnen<SpieleLadenFenster>(); }, "spiele/SP106_a"},
        {"Liga",
         [] () -> Austauschfenster& {
             LigenLadenFenster& f = oeffnen<LigenLadenFenster>();
             f.namenAuswahl->setText(QStringLiteral("Ost"));
             return f;
         },
         "spieltage/spieltag_dreiOst"},
        {"Kader",
         [] () -> Austauschfenster& {
             KaderLadenFenster& f = oeffnen<KaderLadenFenster>();
             f.namenAuswahl->setText(QStringLiteral("K"));
             return f;
         },
         "spielerkader/K"},
        {"Trainingsdatei", [] () -> Austauschfenster& { return oeffnen<TrainingsdateienLadenFenster>(); }, "Trainingsdatei"},
        {"Uebungen", [] () -> Austauschfenster& { return oeffnen<UebungenLadenFenster>(); }, "uebungenpaket"},
    };
    // A stall, and a drip of one byte every half second that no stall time catches.
    for (const Fenster& w : fenster) for (const char* art : {"stau", "tropf"}) {
        s_.verhalten(QStringLiteral("/internetaktualisierungen/") + QString::fromUtf8(w.stau), QString::fromLatin1(art));
        enum class Ende { Schliessen, Schliessfeld, Abbrechen };
        for (const Ende ende : {Ende::Schliessen, Ende::Schliessfeld, Ende::Abbrechen}) {
            const bool schliessfeld = ende == Ende::Schliessfeld;
            const std::string fall = std::string(w.name) + " " + art +
                                     (schliessfeld ? " Schliessfeld" : ende == Ende::Abbrechen ? " Abbrechen" : " Schliessen");
            // Opened again for each case, since the case before has hidden or unloaded the window.
            Austauschfenster& f = w.oeffnen();
            const QString knopf = f.downloadKnopf->text();
            const auto vorher = ordnerAbbild();
            meldungen_->gezeigt.clear();
            // Set only by the timer. If the transfer ended before the timer fired, this stays
            // false and the case fails instead of passing without having tested anything.
            bool lief = false;
            QString knopfWaehrend;
            // The message loop turns while the transfer waits: the timer fires and the window
            // is closed, or the transfer cancelled, as a user would do it.
            QTimer::singleShot(300, &f, [&] {
                // State and label are noted before the transfer is ended, because both are back to
                // normal once the click below returns.
                lief = f.transferLaeuft();
                knopfWaehrend = f.downloadKnopf->text();
                if (schliessfeld)
                    f.close();
                else if (ende == Ende::Abbrechen)
                    f.downloadKnopf->click();
                else
                    f.schliessenKnopf->click();
            });
            QElapsedTimer uhr;
            uhr.start();
            f.downloadKnopf->click();
            // 300 ms until the timer fires plus one second for ending. Waiting for the stall or a
            // time limit would take far longer.
            EXPECT_LT(uhr.elapsed(), 1300) << fall;
            EXPECT_TRUE(lief) << fall;
            // The download button doubles as the cancel button while a transfer runs, and
            // afterwards it has its old label again.
            EXPECT_EQ(knopfWaehrend, QStringLiteral("Abbrechen")) << fall;
            EXPECT_EQ(f.downloadKnopf->text(), knopf) << fall;
            // Cancelling leaves the window open for another try; the other two ways take it off
            // the screen.
            EXPECT_EQ(f.isVisible(), ende == Ende::Abbrechen) << fall;
            // Copied now, because the window may be destroyed two steps further down and its name
            // is still needed after that.
            const QString name = f.objectName();
            EXPECT_TRUE(meldungen_->gezeigt.empty()) << fall;  // a cancel says nothing
            EXPECT_EQ(ordnerAbbild(), vorher) << fall;
            // The close box unloads the window once the transfer has ended; "Schliessen" hides it.
            QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
            EXPECT_EQ(Forms::isLoaded(name), !schliessfeld) << fall;
            // Only a cancelled window is still visible. It is hidden so that the next case opens
            // it from the same state as the others.
            if (ende == Ende::Abbrechen) f.Hide();
        }
    }
}

}  // namespace
}  // namespace pwk::test
