// The new-league wizard: the dialog's steps and team rows, the match-day entry with its
// navigation, the second half, the input check and the save with every file it writes.
#include "league/league_wizard.h"

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/spieltag_wort.h"
#include "core/tests/testhilfe.h"
#include "league/results_entry.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/msgbox.h"
#include "platform/tests/qt_app.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QAbstractItemView>
#include <QFileInfo>
#include <QLineEdit>
#include <gtest/gtest.h>

#include <map>
#include <memory>
#include <vector>

namespace pwk {
namespace {

// The wizard's expected dates and seasons are counted from this day: the proposed season
// 2023/2024, "12.03.2024" for day 2 and "#2024-03-20#" in the second half. Some of them are
// literals in the tests, so another date here means changing those as well.
const Date kHeute = Date::fromYmd(2024, 3, 5);  // a Tuesday
const QString kPlatz = kMannschaftEingeben;

// Every file below the working folder with its bytes.
std::map<QString, QByteArray> alleDateien() {
    // The keys are paths relative to the working folder and the values are file contents, so
    // comparing two snapshots reveals a file added, removed or changed. An empty folder goes
    // unnoticed, because the iterator lists files alone.
    std::map<QString, QByteArray> dateien;
    // QDir::Hidden has to be named, otherwise the iterator passes over hidden files and a change
    // to one would not show in the comparison.
    QDirIterator it(QDir::currentPath(), QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString pfad = it.next();
        const QString relativ = QDir::current().relativeFilePath(pfad);
        dateien[relativ] = test::ArbeitsordnerTest::liesUnten(relativ);
    }
    return dateien;
}

// A scratch or match-day row as the files hold it.
std::vector<Item> zeile(const Item& datum, const QString& heim, const QString& gast, bool mitToren) {
    // The two kinds of file differ in width: a scratch row has date, home and away, a saved
    // match-day row has two goal fields more, which are empty items until a result is entered.
    std::vector<Item> z{datum, Item::text(heim), Item::text(gast)};
    if (mitToren) {
        z.push_back(Item());
        z.push_back(Item());
    }
    return z;
}

// A scratch day whose rows are the given pairings, the others placeholders.
RecordWriter tempTag(const Date& datum, const std::vector<std::pair<QString, QString>>& paare) {
    RecordWriter w;
    // A day file has ten rows whatever the number of teams, so short input is filled up with
    // placeholders. An eleventh pairing would be dropped without notice.
    for (std::size_t r = 0; r < 10; ++r) {
        const auto [heim, gast] = r < paare.size() ? paare[r] : std::pair{kPlatz, kPlatz};
        w.line(zeile(Item::date(datum), heim, gast, false));
    }
    return w;
}

// Scratch days carry their number in digits, while the saved days of a league carry the word from
// spieltag_wort(). The two names must not be mixed up when reading back a day.
QString tempDatei(int n) { return QStringLiteral("temp/Temp_Spieltag_%1").arg(n); }

// Keeps order and duplicates, so comparing the result with a QStringList checks the sequence of
// the entries as well as their content.
QStringList eintraege(const ListBox* l) {
    QStringList z;
    for (int i = 0; i < l->listCount(); ++i) z.append(l->list(i));
    return z;
}

// Gives each test a working folder of its own with an empty league list, a fixed clock and a
// recorder for the messages. Tests drive the wizard through its windows and then compare the
// messages shown and the bytes of the files.
class AssistentTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        // A fatal assertion in the base SetUp() ends that function alone, so this one has to ask
        // and stop itself. Going on could create folders outside a properly prepared working
        // folder.
        if (HasFatalFailure()) return;
        // The folders and files of a first start that the wizard uses.
        for (const char* o : {"Liga/Spieltage", "Liga/Spiele", "temp"}) {
            ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(o)));
        }
        // The league list starts with the number of leagues, followed by one name per line. The 0
        // written here becomes "1" and "Kreisliga" after the first save.
        schreibeUnten("Liga/ligen", RecordWriter().number(0));
        schreibeUnten("Liga/WPK_aktuelle_liga", RecordWriter().text(QStringLiteral("default")));
        // Help1 holds the wizard's current step, 1 to 4. Tests read it back to see whether a step
        // button was accepted.
        schreibeUnten("Help1", RecordWriter().number(1));
        // The clock comes before any window is loaded, because the dialog takes its proposed
        // season, and the match days their dates, from today.
        Clock::install(&uhr_);
        meldungen_ = std::make_unique<SkriptMeldungen>();
        hauptfenster_formulare_registrieren();
        liga_assistent_registrieren();
    }
    void TearDown() override {
        // Windows go first, while the clock and the message recorder they may still use are in
        // place. The working folder is given up last.
        Forms::unloadAll();
        hauptfenster_ereignisse_zuruecksetzen();
        meldungen_.reset();
        // The installed clock is a member of this fixture. Without the reset the global pointer
        // would outlive the object it points to.
        Clock::install(nullptr);
        ArbeitsordnerTest::TearDown();
    }

    // Each call shows the dialog and loads it again if it was unloaded. A test that asks whether
    // the dialog is open must therefore check Forms::isLoaded() before calling this.
    NeueLigaFenster& dialog() {
        Forms::show(QStringLiteral("NeueLigaFenster"));
        return Forms::of<NeueLigaFenster>();
    }
    // Unlike dialog(), these three fetch their window without showing it, so a visibility check
    // made through them is not spoiled by the access itself.
    static SpieltageEingebenFenster& eingabe() { return Forms::of<SpieltageEingebenFenster>(); }
    static EingabenPruefenFenster& pruefung() { return Forms::of<EingabenPruefenFenster>(); }
    static LigaSpeichernFenster& speichern() { return Forms::of<LigaSpeichernFenster>(); }

    // Name, season and teams into the dialog.
    NeueLigaFenster& ligaEingeben(const QString& name, const QStringList& teams, const QString& saison = "2011/2012") {
        // Fills as many rows as there are teams and leaves the others as they were. The dialog has
        // twenty name rows, so the list must hold at most 20 teams.
        NeueLigaFenster& d = dialog();
        d.liganameFeld->setText(name);
        d.spielzeitAuswahl->setText(saison);
        d.teamanzahlFeld->setText(QString::number(teams.size()));
        for (int i = 0; i < teams.size(); ++i) d.teamnamenFelder(i)->setText(teams[i]);
        return d;
    }
    // "nächster Schritt" until the step is reached.
    void bisSchritt(int schritt) {
        // Counts presses from step 1 and does not ask where the wizard stands. After
        // bisSchritt(2), a call of bisSchritt(4) presses three more times: 2 to 3, 3 to 4, and the
        // last press stays at 4. Overshooting does no harm because step 4 is the upper end.
        for (int s = 2; s <= schritt; ++s) dialog().schrittWeiter();
    }
    std::vector<Meldung> gezeigt() const { return meldungen_->gezeigt; }
    QStringList texte() const {
        QStringList t;
        for (const Meldung& m : meldungen_->gezeigt) t.append(m.text);
        return t;
    }
    // Called just before the action under test, so that texte() and gezeigt() hold the messages of
    // that action alone.
    void vergessen() { meldungen_->gezeigt.clear(); }
    SkriptMeldungen& meldungen() { return *meldungen_; }

    FixedClock uhr_{kHeute};

private:
    std::unique_ptr<SkriptMeldungen> meldungen_;
};

// Four is the smallest number of teams accepted. It gives two fixtures a day and 2 * (4 - 1) = 6
// match days, the numbers the navigation tests rely on.
const QStringList kABCD = {"A", "B", "C", "D"};

// --- Saving ---------------------------------------------------------------------------------

TEST_F(AssistentTest, GespeicherteLigaHatListeneintragLigadatei38SpieltageUndLeereSpiellisten) {
    HauptFenster& haupt = hauptfenster();
    // An entry left over from another league, so that the empty game list checked at the end
    // proves that saving refreshed it.
    haupt.spieleListe->addItem(QStringLiteral("ein altes Spiel"));
    vergessen();

    // The menu entry opens the dialog.
    haupt.ereignisAusloesen(Hauptereignis::NeueLiga);
    // Checked before dialog() is called, since dialog() would open the window itself and hide a
    // menu entry that does nothing.
    ASSERT_TRUE(Forms::isLoaded(QStringLiteral("NeueLigaFenster")));
    EXPECT_TRUE(dialog().isVisible());
    EXPECT_EQ(dialog().windowTitle(), "neue Liga");

    ligaEingeben("Kreisliga", kABCD);
    bisSchritt(4);
    EXPECT_TRUE(speichern().isVisible());
    EXPECT_EQ(liesUnten("Help1"), "4\r\n");
    speichern().ligaSpeichern();

    ASSERT_EQ(texte(), QStringList{kMeldungLigaGespeichert});
    EXPECT_EQ(gezeigt()[0].titel, QString());
    EXPECT_EQ(liesUnten("Liga/ligen"), "1\r\n\"Kreisliga\"\r\n");
    // Season and team count are stored as quoted text, "4" and not 4, followed by one team per
    // line in the order of the rows.
    EXPECT_EQ(liesUnten("Liga/Kreisliga"), "\"Kreisliga\",\"2011/2012\",\"4\"\r\n\"A\"\r\n\"B\"\r\n\"C\"\r\n\"D\"\r\n");
    EXPECT_EQ(liesUnten("Liga/WPK_aktuelle_liga"), "\"Kreisliga\"\r\n");
    // All 38 day files are written although four teams play 6 days. Day d is dated today plus 7 *
    // (d - 1) days, so day 1 is 05.03.2024 and day 38, 259 days later, is 19.11.2024.
    for (int d = 1; d <= 38; ++d) {
        RecordWriter erwartet;
        const Item datum = Item::date(kHeute.addDays(7 * (d - 1)));
        for (int r = 0; r < 10; ++r) erwartet.line(zeile(datum, kPlatz, kPlatz, true));
        EXPECT_EQ(liesUnten("Liga/Spieltage/Spieltag" + spieltag_wort(d) + "Kreisliga"), erwartet.bytes()) << d;
    }
    // The 38 files and no other, named by the words as stored, never by digits.
    EXPECT_EQ(QDir(QStringLiteral("Liga/Spieltage")).entryList(QDir::Files).size(), 38);
    // The loop above builds its names with spieltag_wort() too and would follow any change of a
    // word. These literals pin the spelling itself, including "deiundzwanzig" and "dreizig",
    // because the words are part of the names under which files are found again.
    for (const char* datei : {"Spieltag_einsKreisliga", "Spieltag_fünfKreisliga", "Spieltag_fuenfzehnKreisliga",
                              "Spieltag_deiundzwanzigKreisliga", "Spieltag_dreizigKreisliga",
                              "Spieltag_achtunddreizigKreisliga"}) {
        EXPECT_TRUE(QFileInfo::exists(QStringLiteral("Liga/Spieltage/") + QString::fromUtf8(datei))) << datei;
    }
    // Each list begins as a bare count of zero. The league's name stands at the end of three of
    // these names but at the front of "Kreisliga_spiele".
    for (const char* liste : {"allespiele_Kreisliga", "Kreisliga_spiele", "Freundschaftsspiele_Kreisliga",
                              "Pokalspiele_Kreisliga"}) {
        EXPECT_EQ(liesUnten(QStringLiteral("Liga/Spiele/") + QString::fromUtf8(liste)), "0\r\n") << liste;
    }

    for (const char* f : {"NeueLigaFenster", "SpieltageEingebenFenster", "EingabenPruefenFenster", "LigaSpeichernFenster"}) {
        EXPECT_FALSE(Forms::get(QString::fromLatin1(f))->isVisible()) << f;
    }
    EXPECT_EQ(eintraege(haupt.mannschaftsListe), kABCD);
    // After the save the list's text is the last team added, not the first.
    EXPECT_EQ(haupt.mannschaftsListe->text(), "D");
    EXPECT_EQ(haupt.spieleListe->listCount(), 0);
    // Back in the main window the match-day panel shows the new league's first day.
    const std::vector<QString> panel = haupt.spieltagstafel->texte();
    ASSERT_FALSE(panel.empty());
    EXPECT_TRUE(panel.front().contains(QStringLiteral(". Spieltag (") + kHeute.toString())) << panel.front().toStdString();
    EXPECT_EQ(std::count(panel.begin(), panel.end(), QStringLiteral("[KEINE DATEN VORHANDEN]")), 0);

    // The same name again, also in another letter case: refused, nothing changes.
    for (const char* name : {"Kreisliga", "KREISLIGA"}) {
        SCOPED_TRACE(name);
        dialog().liganameFeld->setText(QString::fromUtf8(name));
        // Taken after the dialog is shown and the name is set, so that a difference can come from
        // ligaSpeichern() alone.
        const auto vorher = alleDateien();
        vergessen();
        speichern().ligaSpeichern();
        ASSERT_EQ(texte(), QStringList{kMeldungLiganameVorhanden});
        EXPECT_EQ(gezeigt()[0].titel, "Info");
        EXPECT_TRUE(alleDateien() == vorher);
    }
}

TEST_F(AssistentTest, DerAngezeigteSpieltagWirdOhneBlaetternMitGespeichert) {
    ligaEingeben("Kreisliga", kABCD);
    bisSchritt(2);
    SpieltageEingebenFenster& e = eingabe();
    // Both fixtures are typed in and no day button is pressed afterwards, so the entries exist in
    // the window's fields alone until the wizard itself stores them.
    e.heimAuswahlen(0)->setText("A");
    e.gastAuswahlen(0)->setText("B");
    e.heimAuswahlen(1)->setText("C");
    e.gastAuswahlen(1)->setText("D");
    // A short date with a two-digit year is accepted: "6.3.24" is saved as 6 March 2024.
    e.datumFelder(0)->setText("6.3.24");
    bisSchritt(4);
    speichern().ligaSpeichern();
    ASSERT_EQ(texte(), QStringList{kMeldungLigaGespeichert});

    // Reads the league's saved file, not the scratch day, so the check covers the whole way from
    // field to scratch file to league.
    const Spieltag tag = spieltag_lesen("Kreisliga", 1);
    EXPECT_EQ(tag[0].heim, "A");
    EXPECT_EQ(tag[0].gast, "B");
    EXPECT_EQ(tag[0].datum.toDate(), Date::fromYmd(2024, 3, 6));
    EXPECT_EQ(tag[1].heim, "C");
    EXPECT_EQ(tag[1].gast, "D");
    // Row index 2 lies beyond the two fixtures that four teams have, so it is saved with the
    // placeholder.
    EXPECT_EQ(tag[2].heim, kPlatz);
}

TEST_F(AssistentTest, EinFehlerBeimSchreibenLaesstDieLigaUngelistetUndNichtAktuell) {
    // A folder where a file of the league must go makes that write fail.
    const char* blockiert[] = {"Liga/Spieltage/Spieltag_zehnKreisliga", "Liga/Spiele/Pokalspiele_Kreisliga"};
    for (const char* b : blockiert) {
        SCOPED_TRACE(b);
        ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(b)));
        ligaEingeben("Kreisliga", kABCD);
        bisSchritt(4);
        vergessen();
        speichern().ligaSpeichern();
        ASSERT_EQ(gezeigt().size(), 1u);
        EXPECT_TRUE(gezeigt()[0].text.contains(QFileInfo(QString::fromUtf8(b)).fileName()))
            << gezeigt()[0].text.toStdString();
        // The league list and the current-league file must still hold their old content after a
        // failed write. Otherwise the program would offer a league whose files are incomplete.
        EXPECT_EQ(liesUnten("Liga/ligen"), "0\r\n");
        EXPECT_EQ(liesUnten("Liga/WPK_aktuelle_liga"), "\"default\"\r\n");
        EXPECT_TRUE(speichern().isVisible());
        // Frees the path for the next round, which uses the same name again. Its single message
        // names the newly blocked file, so a failed save does not count as a league that already
        // exists.
        ASSERT_TRUE(QDir().rmdir(QString::fromUtf8(b)));
    }
}

TEST_F(AssistentTest, UngueltigeNamenUndTeamzahlenSpeichernNichts) {
    ligaEingeben("Kreisliga", kABCD);
    bisSchritt(4);
    struct Fall {
        QString name;
        QString anzahl;
        QString meldung;
    };
    // Each case spoils one value and leaves the other valid, so the message can be tied to its
    // cause. A league is stored as Liga/<name>, so a league called "ligen" would overwrite the
    // league list itself.
    const Fall faelle[] = {
        {"ligen", "4", "Dieser Liganame ist nicht möglich: Eine Datei des Programms trägt bereits diesen Namen."},
        {"default", "4", "Dieser Liganame ist nicht möglich: Eine Datei des Programms trägt bereits diesen Namen."},
        {"Kreis liga", "4", kMeldungLiganameZeichen},
        {"Kreisliga", "3", kMeldungTeamanzahl},
        {"Kreisliga", "21", kMeldungTeamanzahl},
        {"Kreisliga", "vier", kMeldungTeamanzahl},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name.toStdString() + " " + f.anzahl.toStdString());
        // Both fields are set in every round, because a refusal may put a field back to its
        // placeholder and would otherwise carry over into the next case.
        dialog().liganameFeld->setText(f.name);
        dialog().teamanzahlFeld->setText(f.anzahl);
        const auto vorher = alleDateien();
        vergessen();
        speichern().ligaSpeichern();
        EXPECT_EQ(texte(), QStringList{f.meldung});
        EXPECT_TRUE(alleDateien() == vorher);
    }

    // The dialog closed by its close box has lost its entries: its placeholders are no league.
    dialog().liganameFeld->setText("Kreisliga");
    dialog().teamanzahlFeld->setText("4");
    dialog().Unload();
    // Carries out deletions posted with deleteLater(), for which no event loop runs here. The
    // dialog object is then really gone before the save looks for its entries.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    const auto vorher = alleDateien();
    vergessen();
    speichern().ligaSpeichern();
    EXPECT_EQ(texte(), QStringList{kMeldungDialogGeschlossen});
    EXPECT_TRUE(alleDateien() == vorher);
    // The save has to notice the closed dialog without loading it again; a freshly loaded one
    // would supply placeholders as if they had been typed.
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("NeueLigaFenster")));
}

// --- Menu entries ---------------------------------------------------------------------------

TEST_F(AssistentTest, DieMenueeintraegeOeffnenIhreFenster) {
    schreibeUnten("Liga/default", RecordWriter().line({Item::text(QStringLiteral("default")),
                                                       Item::text(QStringLiteral("1998/1999")), Item::number(0)}));
    // The fixture registers the main window and the wizard alone, so the results window has to be
    // registered here before its menu entry can open it.
    ergebnisse_registrieren();
    HauptFenster& haupt = hauptfenster();
    vergessen();  // what the main window's load reports of the files this folder lacks
    struct Fall {
        const char* eintrag;
        const char* fenster;
        QString titel;
    };
    const Fall faelle[] = {
        {"neueLiga", "NeueLigaFenster", QStringLiteral("neue Liga")},
        {"ergebnisseEingeben", "ErgebnisseEingebenFenster", QStringLiteral("Ergebnisse eingeben")},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.eintrag);
        QAction* eintrag = haupt.menue(QString::fromUtf8(f.eintrag));
        ASSERT_NE(eintrag, nullptr);
        // Triggering the QAction takes the same way as a click in the menu, so the link from entry
        // to event to window is tested as well.
        eintrag->trigger();
        const QString fenster = QString::fromUtf8(f.fenster);
        ASSERT_TRUE(Forms::isLoaded(fenster));
        EXPECT_TRUE(Forms::get(fenster)->isVisible());
        EXPECT_EQ(Forms::get(fenster)->windowTitle(), f.titel);
    }
    EXPECT_TRUE(texte().isEmpty()) << texte().join('|').toStdString();
}

// --- The dialog -----------------------------------------------------------------------------

// The dialog proposes the season of today: from 1 July the one that starts that year,
// before it the one that started the year before; the list reaches the season that starts
// next year.
TEST_F(AssistentTest, DieSpielzeitIstDieVonHeute) {
    struct Fall {
        Date heute;
        const char* saison;
        const char* letzte;
    };
    // The first two cases sit on either side of the change on 1 July. They propose different
    // seasons but end on the same last one, 2027/2028, because the end of the list follows the
    // calendar year: 2026 + 1.
    const Fall faelle[] = {
        {Date::fromYmd(2026, 6, 30), "2025/2026", "2027/2028"},
        {Date::fromYmd(2026, 7, 1), "2026/2027", "2027/2028"},
        {Date::fromYmd(2027, 1, 1), "2026/2027", "2028/2029"},
        {kHeute, "2023/2024", "2025/2026"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.saison);
        // This clock lives for one pass of the loop. The windows are unloaded again at the end of
        // the pass, before it is destroyed.
        FixedClock uhr(f.heute);
        Clock::install(&uhr);
        // The season is proposed when the dialog is loaded, so a dialog left from the previous
        // case would still show the old date's season.
        Forms::unloadAll();
        NeueLigaFenster& d = dialog();
        EXPECT_EQ(d.spielzeitAuswahl->text(), QString::fromUtf8(f.saison));
        ASSERT_GT(d.spielzeitAuswahl->count(), 8);
        EXPECT_EQ(d.spielzeitAuswahl->itemText(0), "2008/2009");
        EXPECT_EQ(d.spielzeitAuswahl->itemText(d.spielzeitAuswahl->count() - 1), QString::fromUtf8(f.letzte));
        Forms::unloadAll();
    }
    // Puts the fixture's clock back, since the last one installed was a local of the loop and no
    // longer exists.
    Clock::install(&uhr_);
}

TEST_F(AssistentTest, SchrittknoepfePruefenNamenUndTeamzahl) {
    NeueLigaFenster& d = ligaEingeben("Kreis liga", kABCD);
    // Club names as clubs write them: a team name with "/" is taken as typed.
    d.teamnamenFelder(1)->setText("SG B/C");
    // Row 15 is hidden with four teams. It is filled so that the refusal of the league name can be
    // seen to leave hidden rows alone too.
    d.teamnamenFelder(15)->setText("x/y/z");
    d.schrittWeiter();
    ASSERT_EQ(texte(), QStringList{kMeldungLiganameZeichen});
    EXPECT_EQ(gezeigt()[0].titel, "info");
    // The refused name is replaced by the placeholder, while the team names stay as typed, slashes
    // included.
    EXPECT_EQ(d.liganameFeld->text(), "[Liganame]");
    EXPECT_EQ(d.teamnamenFelder(1)->text(), "SG B/C");
    EXPECT_EQ(d.teamnamenFelder(15)->text(), "x/y/z");
    EXPECT_EQ(liesUnten("Help1"), "1\r\n");

    // A count outside 4 to 20 is refused, whatever the user typed.
    for (const char* anzahl : {"3", "21", "", "zwanzig", "4.5"}) {
        vergessen();
        d.teamanzahlFeld->setText(QString::fromUtf8(anzahl));
        d.schrittWeiter();
        EXPECT_EQ(texte(), QStringList{kMeldungTeamanzahl}) << anzahl;
        EXPECT_EQ(liesUnten("Help1"), "1\r\n");
    }
    // Neither the bad name nor a bad count may have loaded the window of the next step.
    EXPECT_FALSE(Forms::isLoaded(QStringLiteral("SpieltageEingebenFenster")));

    // The default name passes; the step marker moves between 1 and 4.
    vergessen();
    d.teamanzahlFeld->setText("4");
    d.schrittZurueck();
    EXPECT_EQ(liesUnten("Help1"), "1\r\n");
    // Four presses from step 1 go to 2, 3 and 4, and the last one leaves the marker at 4.
    for (int s = 2; s <= 5; ++s) d.schrittWeiter();
    EXPECT_EQ(liesUnten("Help1"), "4\r\n");
    EXPECT_TRUE(texte().isEmpty()) << texte().join('|').toStdString();
    EXPECT_TRUE(speichern().isVisible());
    // Green marks the current step and white the others. The static colour reader of the entry
    // window works on the dialog's fields as well.
    EXPECT_EQ(SpieltageEingebenFenster::hintergrund(d.speichernSchrittFeld), QColor(0, 255, 0));
    EXPECT_EQ(SpieltageEingebenFenster::hintergrund(d.ligadatenSchrittFeld), QColor(255, 255, 255));
    d.schrittZurueck();
    EXPECT_EQ(liesUnten("Help1"), "3\r\n");
    EXPECT_EQ(SpieltageEingebenFenster::hintergrund(d.pruefungSchrittFeld), QColor(0, 255, 0));
}

TEST_F(AssistentTest, TeamzahlknoepfeHaltenDieGrenzenUndZeigenGenauNZeilen) {
    NeueLigaFenster& d = dialog();
    d.teamnamenFelder(5)->setText("Sechster");
    struct Fall {
        const char* start;
        bool weniger;
        int danach;
    };
    // Both limits are tried from the limit itself and from one step inside it: 4 stays 4 and 20
    // stays 20, while 5 goes to 4 and 19 to 20. The last case ends at five rows, which hides the
    // sixth for the check below.
    const Fall faelle[] = {{"4", true, 4}, {"20", false, 20}, {"5", true, 4}, {"19", false, 20}, {"6", true, 5}};
    for (const Fall& f : faelle) {
        d.teamanzahlFeld->setText(QString::fromUtf8(f.start));
        f.weniger ? d.teamanzahlVerringern() : d.teamanzahlErhoehen();
        EXPECT_EQ(d.teamanzahlFeld->text(), QString::number(f.danach)) << f.start;
        for (int k = 0; k < 20; ++k)
            EXPECT_EQ(d.teamnamenFelder(k)->isVisibleTo(&d), k < f.danach) << f.start << " " << k;
    }
    // Rows hidden keep their names.
    d.teamanzahlFeld->setText("6");
    d.teamanzahlErhoehen();
    EXPECT_EQ(d.teamnamenFelder(5)->text(), "Sechster");
    EXPECT_TRUE(texte().isEmpty());
}

TEST_F(AssistentTest, ImportUebernimmtDieMannschaftenEinerGespeichertenLiga) {
    schreibeUnten("Liga/ligen", RecordWriter().number(2).text("Bezirksliga").text("Riesenliga"));
    RecordWriter bezirk;
    // The team count is stored as text here and as a number in the second league. The import has
    // to read both forms.
    bezirk.line({Item::text("Bezirksliga"), Item::text("2010/2011"), Item::text("6")});
    for (int t = 1; t <= 6; ++t) bezirk.text(QStringLiteral("Team %1").arg(t));
    schreibeUnten("Liga/Bezirksliga", bezirk);
    RecordWriter riesen;
    riesen.line({Item::text("Riesenliga"), Item::text("2010/2011"), Item::number(22)});
    for (int t = 1; t <= 22; ++t) riesen.text(QStringLiteral("R%1").arg(t));
    schreibeUnten("Liga/Riesenliga", riesen);

    NeueLigaFenster& d = dialog();
    EXPECT_EQ(d.importLigaAuswahl->text(), "Bezirksliga");
    d.liganameFeld->setText("Neu");
    d.importLigaAuswahl->setListIndex(0);
    EXPECT_EQ(d.teamanzahlFeld->text(), "6");
    for (int k = 0; k < 20; ++k) {
        EXPECT_EQ(d.teamnamenFelder(k)->isVisibleTo(&d), k < 6) << k;
        // Rows past the imported teams must show the placeholder, so that no name from an earlier
        // league remains behind in a hidden row.
        EXPECT_EQ(d.teamnamenFelder(k)->text(),
                  k < 6 ? QStringLiteral("Team %1").arg(k + 1) : kPlatzhalterMannschaftsname);
    }
    // The import takes the teams and their number, not the league's name or its season, which in
    // the file is 2010/2011.
    EXPECT_EQ(d.liganameFeld->text(), "Neu");
    EXPECT_EQ(d.spielzeitAuswahl->text(), "2023/2024");

    // 22 teams do not fit the twenty rows: refused, nothing changes.
    d.importLigaAuswahl->setListIndex(1);
    ASSERT_EQ(gezeigt().size(), 1u);
    EXPECT_TRUE(gezeigt()[0].text.contains("22 Mannschaften"));
    EXPECT_EQ(d.teamanzahlFeld->text(), "6");
    EXPECT_EQ(d.teamnamenFelder(0)->text(), "Team 1");
}

// --- Match-day entry ---------------------------------------------------------------------------

TEST_F(AssistentTest, BlaetternSpeichertDenAngezeigtenTagUndZeigtDenNaechsten) {
    ligaEingeben("Kreisliga", kABCD);
    bisSchritt(2);
    SpieltageEingebenFenster& e = eingabe();
    EXPECT_EQ(e.windowTitle(), "Spieltage eingeben");
    EXPECT_EQ(e.spieltagNummerFeld->text(), "1");
    // 4 teams: two rows, and a ruler of 3 + 3 days.
    for (int r = 0; r < 10; ++r) EXPECT_EQ(e.heimAuswahlen(r)->isVisibleTo(&e), r < 2) << r;
    // The texts come column by column: each first-half day is followed by the second-half day
    // below it, three days further on.
    EXPECT_EQ(e.spieltagsleiste->texte(), (std::vector<QString>{" 1 ", " 4 ", " 2 ", " 5 ", " 3 ", " 6 "}));
    EXPECT_EQ(e.wochentagFelder(0)->text(), "Dienstag, den");
    // Today's Tuesday is marked red; the test of the date buttons expects white for a Saturday.
    EXPECT_EQ(SpieltageEingebenFenster::hintergrund(e.wochentagFelder(0)), QColor(255, 0, 0));
    EXPECT_EQ(e.heimAuswahlen(0)->count(), 4);

    e.heimAuswahlen(0)->setText("A");
    e.gastAuswahlen(0)->setText("B");
    e.datumFelder(1)->setText("9.3.2024 15:30");  // a Saturday, with a time
    // Moving on stores the shown day before it loads the next one. Day 2 then shows its own date,
    // one week after day 1, and no pairing carried over from day 1.
    e.spieltagVor();
    EXPECT_EQ(e.spieltagNummerFeld->text(), "2");
    EXPECT_EQ(e.datumFelder(0)->text(), "12.03.2024");
    EXPECT_EQ(e.heimAuswahlen(0)->text(), kPlatz);
    const Spieltag tag1 = temp_spieltag_lesen(1);
    EXPECT_EQ(tag1[0].heim, "A");
    EXPECT_EQ(tag1[0].gast, "B");
    // The time is kept as seconds since midnight: 15 * 3600 + 30 * 60 = 55800.
    EXPECT_EQ(tag1[1].datum.toDateTime(), (DateTime{Date::fromYmd(2024, 3, 9), 15 * 3600 + 30 * 60}));

    // Back to day 1: the time comes back with the date.
    e.spieltagZurueck();
    EXPECT_EQ(e.spieltagNummerFeld->text(), "1");
    EXPECT_EQ(e.datumFelder(1)->text(), "09.03.2024 15:30:00");
    EXPECT_EQ(e.heimAuswahlen(0)->text(), "A");
    // On day 1 the back button stays where it is and does not wrap round to day 6.
    e.spieltagZurueck();
    EXPECT_EQ(e.spieltagNummerFeld->text(), "1");

    // The last day of 4 teams is 6.
    for (int i = 0; i < 8; ++i) e.spieltagVor();
    EXPECT_EQ(e.spieltagNummerFeld->text(), "6");
    EXPECT_TRUE(texte().isEmpty()) << texte().join('|').toStdString();
}

// A team name longer than its box keeps its start whole, in the box and in the list that
// opens under it, where it ends in "…" instead of losing its middle.
TEST_F(AssistentTest, LangeTeamnamenBehaltenIhrenAnfang) {
    const QString lang = QStringLiteral("SV Germania Braunschweig-Rühme-Veltenhof-Watenbüttel-Ölper e.V.");
    ligaEingeben("Kreisliga", {lang, "B", "C", "D"});
    bisSchritt(2);
    SpieltageEingebenFenster& e = eingabe();
    ComboBox* heim = e.heimAuswahlen(0);
    heim->setText(lang);
    ASSERT_NE(heim->lineEdit(), nullptr);
    // A line edit scrolls to its cursor, which stands at the end after a text is set. At position
    // 0 a name that is too long shows its beginning.
    EXPECT_EQ(heim->lineEdit()->cursorPosition(), 0);
    heim->showPopup();
    EXPECT_EQ(heim->view()->textElideMode(), Qt::ElideRight);
    heim->hidePopup();
}

TEST_F(AssistentTest, EinDatumsfeldOhneDatumSpeichertNichtsUndSetztHeute) {
    ligaEingeben("Kreisliga", kABCD);
    bisSchritt(2);
    SpieltageEingebenFenster& e = eingabe();
    e.heimAuswahlen(0)->setText("A");
    // With four teams the rows from index 2 on are hidden, yet all ten are written to the file, so
    // a hidden row without a date must stop the save as well.
    e.datumFelder(3)->setText(QString());  // a hidden row
    const QByteArray vorher = liesUnten(tempDatei(1));
    e.spieltagVor();
    ASSERT_EQ(texte(), QStringList{kMeldungFalschesDatum});
    EXPECT_EQ(gezeigt()[0].titel, QString());
    EXPECT_EQ(e.spieltagNummerFeld->text(), "1");
    EXPECT_EQ(liesUnten(tempDatei(1)), vorher);
    // The empty field is set to today, the date the other nine rows already show. The team typed
    // before remains, so the user can simply go on.
    for (int r = 0; r < 10; ++r) EXPECT_EQ(e.datumFelder(r)->text(), "05.03.2024") << r;
    EXPECT_EQ(e.heimAuswahlen(0)->text(), "A");
}

TEST_F(AssistentTest, DatumsknoepfeVerschiebenUndZeigenDenWochentag) {
    ligaEingeben("Kreisliga", kABCD);
    bisSchritt(2);
    SpieltageEingebenFenster& e = eingabe();
    // 2024 is a leap year, so one day back from 1 March is 29 February, a Thursday.
    e.datumFelder(0)->setText("01.03.2024");
    e.zeileTagZurueck(0);
    EXPECT_EQ(e.datumFelder(0)->text(), "29.02.2024");
    EXPECT_EQ(e.wochentagFelder(0)->text(), "Donnerstag, den");
    e.datumFuerAlleFeld->setText("13.8.11");
    e.datumFuerAlleUebernehmen();
    for (int r = 0; r < 10; ++r) {
        // The common date is copied into the rows as typed and not reformatted; the weekday shows
        // that "13.8.11" was read as 13 August 2011.
        EXPECT_EQ(e.datumFelder(r)->text(), "13.8.11");
        EXPECT_EQ(e.wochentagFelder(r)->text(), "Samstag, den");
        EXPECT_EQ(SpieltageEingebenFenster::hintergrund(e.wochentagFelder(r)), QColor(255, 255, 255));
    }
    // Moves the common date alone, from 13 to 20 August, and writes it in full. The rows keep
    // their date until datumFuerAlleUebernehmen() is called again.
    e.alleWocheVor();
    EXPECT_EQ(e.datumFuerAlleFeld->text(), "20.08.2011");
    EXPECT_EQ(e.datumFelder(0)->text(), "13.8.11");
}

TEST_F(AssistentTest, OhneTempDateiBeginntDerAssistentNeu) {
    NeueLigaFenster& d = ligaEingeben("Kreisliga", kABCD);
    // The tick asks to carry on with existing scratch files, of which there are none yet. The
    // wizard then reports this, clears the tick and writes a fresh set.
    d.weiterBearbeitenHaken->setValue(1);
    d.schrittWeiter();
    ASSERT_EQ(texte(), QStringList{kMeldungKeineTempDatei});
    EXPECT_EQ(d.weiterBearbeitenHaken->value(), 0);
    // "<fehlt>" is what liesUnten() returns for a file that does not exist. All 38 scratch days
    // must be there, not just the six that four teams need.
    for (int n = 1; n <= 38; ++n) EXPECT_NE(liesUnten(tempDatei(n)), "<fehlt>") << n;
    // The rows show the new day 1, never texts that are no team.
    EXPECT_EQ(eingabe().heimAuswahlen(0)->text(), kPlatz);
    EXPECT_EQ(eingabe().gastAuswahlen(0)->text(), kPlatz);

    // Ticked with the files there: day 1 is shown as stored and nothing is written.
    schreibeUnten(tempDatei(1), tempTag(Date::fromYmd(2024, 4, 6), {{"C", "D"}}));
    // Taken after day 1 has been replaced with a date and a pairing that a fresh set would not
    // contain, so rewriting the scratch files would show up in the comparison.
    const auto vorher = alleDateien();
    Forms::unloadAll();
    NeueLigaFenster& neu = ligaEingeben("Kreisliga", kABCD);
    neu.weiterBearbeitenHaken->setValue(1);
    vergessen();
    neu.schrittWeiter();
    EXPECT_TRUE(texte().isEmpty());
    EXPECT_EQ(eingabe().heimAuswahlen(0)->text(), "C");
    EXPECT_EQ(eingabe().datumFelder(0)->text(), "06.04.2024");
    auto nachher = alleDateien();
    // Help1 is left out on both sides, since the step button has to change it.
    nachher.erase("Help1");
    auto erwartet = vorher;
    erwartet.erase("Help1");
    EXPECT_TRUE(nachher == erwartet);
}

// --- Second half ---------------------------------------------------------------------------

TEST_F(AssistentTest, RueckrundeVertauschtHeimUndGastMitNeuemDatum) {
    // One row of the table: the number of teams, the order of the second half, and for each
    // first-half day the target day and its date. Four teams in mirrored order send days 1, 2, 3
    // to days 6, 5, 4. The dates fit 3.5 days per team plus the day number: 4 * 3.5 + 1 = 15 and 5
    // * 3.5 + 1 = 18.5, which is 18 days and noon.
    struct Fall {
        int teams;
        Rueckrundenfolge folge;
        std::vector<int> ziel;  // the day written from first-half day 1, 2, ...
        std::vector<int> tageSpaeter;  // its date: today plus these days
        bool mittag;  // the date falls at 12:00
        const char* ersteZeile;  // the first record of the day made from day 1, as written
    };
    // 4 teams write today + 15, 16, 17 days; 5 teams today + 18 to 22 days at noon (half a
    // week more); the date follows the first-half day, also in the mirrored order.
    const Fall faelle[] = {
        {4, Rueckrundenfolge::Normal, {4, 5, 6}, {15, 16, 17}, false, "#2024-03-20#,\"G1\",\"H1\"\r\n"},
        {4, Rueckrundenfolge::Zezaru, {6, 5, 4}, {15, 16, 17}, false, "#2024-03-20#,\"G1\",\"H1\"\r\n"},
        {5, Rueckrundenfolge::Normal, {6, 7, 8, 9, 10}, {18, 19, 20, 21, 22}, true,
         "#2024-03-23 12:00:00#,\"G1\",\"H1\"\r\n"},
        {5, Rueckrundenfolge::Zezaru, {10, 9, 8, 7, 6}, {18, 19, 20, 21, 22}, true,
         "#2024-03-23 12:00:00#,\"G1\",\"H1\"\r\n"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.teams);
        QStringList teams;
        for (int t = 1; t <= f.teams; ++t) teams << QStringLiteral("T%1").arg(t);
        ligaEingeben("Kreisliga", teams);
        bisSchritt(2);
        // Days in one half: 3 for four teams and 5 for five, as with an odd number one team is
        // free each day. The second half therefore covers days a + 1 to 2 * a.
        const int a = static_cast<int>(f.ziel.size());
        for (int i = 1; i <= a; ++i) {
            // Home and away names carry their day number, so each generated day shows which day it
            // was made from and that the sides were exchanged.
            schreibeUnten(tempDatei(i), tempTag(kHeute, {{QStringLiteral("H%1").arg(i), QStringLiteral("G%1").arg(i)},
                                               {QStringLiteral("X%1").arg(i), QStringLiteral("X%1").arg(i)}}));
        }
        // The first day after the season, 7 or 11. It is compared again later to make sure that
        // generating stops at the last day of the second half.
        const QByteArray danach = liesUnten(tempDatei(2 * a + 1));

        // No: nothing written, no note.
        vergessen();
        // The answer has to be queued before the button is pressed, because the question is asked
        // within that call.
        meldungen().antworte(Antwort::Nein);
        f.folge == Rueckrundenfolge::Normal ? eingabe().rueckrundeNormalErzeugen()
                                            : eingabe().rueckrundeZezaruErzeugen();
        EXPECT_EQ(texte(), QStringList{kFrageRueckrunde});
        // Ten rows with two placeholders each make 20, so after "Nein" the target day is still
        // untouched.
        EXPECT_EQ(liesUnten(tempDatei(f.ziel[0])).count("[Mannschaft eingeben]"), 20);

        vergessen();
        meldungen().antworte(Antwort::Ja);
        f.folge == Rueckrundenfolge::Normal ? eingabe().rueckrundeNormalErzeugen()
                                            : eingabe().rueckrundeZezaruErzeugen();
        EXPECT_EQ(texte(), (QStringList{kFrageRueckrunde, kMeldungDatenbestandGeaendert}));
        for (int i = 1; i <= a; ++i) {
            const int t = f.ziel[static_cast<std::size_t>(i - 1)];
            // The value -1 stands for a date without a time, which is written without one in the
            // file; noon is 12 * 3600 = 43200 seconds.
            const DateTime datum{kHeute.addDays(f.tageSpaeter[static_cast<std::size_t>(i - 1)]),
                                 f.mittag ? 12 * 3600 : -1};
            const Spieltag tag = temp_spieltag_lesen(t);
            EXPECT_EQ(tag[0].heim, QStringLiteral("G%1").arg(i)) << t;
            EXPECT_EQ(tag[0].gast, QStringLiteral("H%1").arg(i)) << t;
            EXPECT_EQ(tag[1].heim, QStringLiteral("X%1").arg(i)) << t;
            EXPECT_EQ(tag[9].heim, kPlatz) << t;
            // The new date goes into all ten rows, those with placeholders included.
            for (const Paarung& p : tag) EXPECT_EQ(p.datum.toDateTime(), datum) << t;
        }
        EXPECT_TRUE(liesUnten(tempDatei(f.ziel[0])).startsWith(f.ersteZeile))
            << liesUnten(tempDatei(f.ziel[0])).left(60).toStdString();
        EXPECT_EQ(liesUnten(tempDatei(2 * a + 1)), danach);

        // Generating again over what was generated: the same pairings ask no more; the
        // other order would replace them, which the question says.
        vergessen();
        // Answering "Nein" keeps the second half as generated, so that the next call meets its own
        // earlier result and must ask the plain question again.
        meldungen().antworte(Antwort::Nein);
        f.folge == Rueckrundenfolge::Normal ? eingabe().rueckrundeZezaruErzeugen()
                                            : eingabe().rueckrundeNormalErzeugen();
        EXPECT_EQ(texte(), QStringList{kFrageRueckrundeEingaben});
        vergessen();
        meldungen().antworte(Antwort::Ja);
        f.folge == Rueckrundenfolge::Normal ? eingabe().rueckrundeNormalErzeugen()
                                            : eingabe().rueckrundeZezaruErzeugen();
        EXPECT_EQ(texte(), (QStringList{kFrageRueckrunde, kMeldungDatenbestandGeaendert}));
        Forms::unloadAll();  // the next case starts a new league with fresh scratch files
    }
}

// --- Input check -----------------------------------------------------------------------------

TEST_F(AssistentTest, PruefungFindetDoppeltePaarungen) {
    QStringList teams;
    for (int t = 1; t <= 20; ++t) teams << QStringLiteral("T%1").arg(t);
    ligaEingeben("Kreisliga", teams);
    bisSchritt(2);
    // The scratch days are replaced after step 2, which creates them anew and would overwrite
    // anything written earlier. Day 1 is not used, since it is the day shown in the entry window,
    // whose fields replace its file when that day is stored.
    schreibeUnten(tempDatei(3), tempTag(kHeute, {{"Nord", "Süd"}}));
    // The first row repeats day 3. The others are near misses that must not be reported: sides
    // exchanged, another letter case, a trailing space.
    schreibeUnten(tempDatei(20), tempTag(kHeute, {{"Nord", "Süd"}, {"Süd", "Nord"}, {"nord", "Süd"}, {"Nord ", "Süd"}}));
    schreibeUnten(tempDatei(5), tempTag(kHeute, {{"A", "B"}, {"Ost", "West"}, {"C", "D"}, {"E", "F"}, {"G", "H"}, {"I", "J"},
                                       {"Ost", "West"}}));
    schreibeUnten(tempDatei(8), tempTag(kHeute, {{"Nord", kPlatz}}));
    // A row with a home team and no opponent counts as a pairing and matches day 8. The row
    // without a home team stands here twice and is not reported, so such rows are left out of the
    // comparison.
    schreibeUnten(tempDatei(9), tempTag(kHeute, {{"Nord", kPlatz}, {kPlatz, "Süd"}, {kPlatz, "Süd"}}));
    bisSchritt(3);
    EingabenPruefenFenster& p = pruefung();
    EXPECT_EQ(p.teamanzahlFeld->text(), "20");
    EXPECT_EQ(p.spieltageFeld->text(), "38");
    p.pruefen();
    // A line reads day, other day, home, away, and the lines are sorted by the first day. Each
    // match appears once from either side: day 3 against 20 gives "3_20" and "20_3", and the two
    // equal rows within day 5 give "5_5" twice.
    const QStringList erwartet = {"3_20_Nord_Süd",
                                  "5_5_Ost_West",
                                  "5_5_Ost_West",
                                  "8_9_Nord_[Mannschaft eingeben]",
                                  "9_8_Nord_[Mannschaft eingeben]",
                                  "20_3_Nord_Süd"};
    EXPECT_EQ(eintraege(p.doppeltePaarungenListe), erwartet);
    // This check fills the list of double pairings alone; the many placeholder rows put nothing
    // into the other list.
    EXPECT_EQ(p.fehlendeEingabenListe->listCount(), 0);
    EXPECT_EQ(p.pruefungFortschritt->value(), 100);
    EXPECT_EQ(p.statusFeld->text(), "[Status]");
    EXPECT_TRUE(texte().isEmpty());

    // A second check adds the lines again; coming back to the window empties the list.
    p.pruefen();
    // The second run appends its six lines to the six already there, because pruefen() does not
    // clear the list. Showing the window again does.
    EXPECT_EQ(p.doppeltePaarungenListe->listCount(), 12);
    Forms::show(QStringLiteral("SpieltageEingebenFenster"));
    Forms::show(QStringLiteral("EingabenPruefenFenster"));
    EXPECT_EQ(p.doppeltePaarungenListe->listCount(), 0);

    // More days than there are scratch files: a message, no line.
    p.spieltageFeld->setText("39");
    p.pruefen();
    EXPECT_EQ(texte(), QStringList{kMeldungSpieltageAnzahl});
    EXPECT_EQ(p.doppeltePaarungenListe->listCount(), 0);
}

TEST(PruefungFortschritt, RundetHalbeZurGeradenZahl) {
    // The share is rounded to whole percent: 1 of 6 is 16.67 and gives 17, 2 of 6 is 33.33 and
    // gives 33, and the last day gives exactly 100.
    std::vector<int> sechs;
    for (int i = 1; i <= 6; ++i) sechs.push_back(pruefung_fortschritt(i, 6));
    EXPECT_EQ(sechs, (std::vector<int>{17, 33, 50, 67, 83, 100}));
    EXPECT_EQ(pruefung_fortschritt(1, 38), 3);
    EXPECT_EQ(pruefung_fortschritt(4, 38), 11);
    // The one case here with an exact half. Rounding halves up would give 13, so this line tells
    // the two ways of rounding apart.
    EXPECT_EQ(pruefung_fortschritt(1, 8), 12);  // 12.5 to the even neighbour
}

}  // namespace
}  // namespace pwk
