// The packing commands on a small data tree, read back by a first start in a fresh folder,
// and the news from a local server.
#include "mainwindow/tests/hauptfenster_testhilfe.h"

#include "core/spiel/taktik.h"
#include "core/tests/liga_testdaten.h"
#include "core/training/pakete.h"
#include "core/training/uebung.h"
#include "exchange/exchange_forms.h"
#include "exchange/packing.h"
#include "platform/tests/test_server.h"
#include "platform/transfer.h"
#include "start/first_start.h"

#include <QApplication>
#include <QDir>
#include <QElapsedTimer>
#include <QGuiApplication>
#include <QProgressDialog>
#include <QTimer>

namespace pwk::test {
namespace {

// Fixture for the packing commands. SetUp() makes only the folders; a test that needs content
// calls datenbaum() itself, so the case without any lists can use the same class.
class PackenTest : public HauptfensterOrdnerTest {
protected:
    PackenTest() : HauptfensterOrdnerTest(Date::fromYmd(2025, 3, 5)) {}
    void SetUp() override {
        HauptfensterOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        for (const char* o : {"Liga/Uebungen", "Liga/Taktiken", "Liga/Trainingseinheiten", "Liga/Trainingsplanung", "temp"})
            ASSERT_TRUE(QDir().mkpath(QString::fromUtf8(o)));
        austausch_registrieren();
        // The main window's own start reports the missing selection files: not ours.
        (void)hauptfenster();
        // Later checks compare the complete message list or its size, so it has to start empty.
        meldungen_->gezeigt.clear();
    }

    // Two exercises (one without elements), two tactics (one without positions), two units
    // and three plans, each plan with a slot of its own.
    static void datenbaum() {
        // The names in this index are also the file names of the members written below; the
        // commands find the members through it.
        schreiben(QStringLiteral("\\liga\\uebungen\\alle_uebungen"), namensliste({"Pass", "Lauf"}));
        Uebung pass;
        pass.kategorien = {T("Technik"), T("Passen"), T("[Kategorisierung]"), T("1"), T("")};
        pass.bewertungen = {N(3), N(2), N(5)};
        // The line break lies inside one text item, so the exercise cannot be packed or unpacked
        // by counting lines.
        pass.beschreibung = T("Doppelpass\r\nim Lauf");
        pass.feldart = T("halb");
        // A point has one pair of coordinates and a path has two, so the two elements differ in
        // their number of items.
        pass.elemente = {UebungsElement::punkt("Spieler", "rot", 0.25, 0.5, "A"),
                         UebungsElement::weg("Pass", "blau", 0.25, 0.5, 0.75, 0.125)};
        schreiben(QStringLiteral("\\liga\\uebungen\\Pass"), uebungDatei(pass, KategorienZeilen::Eine));
        // The copy differs from "Pass" only in its field kind and its missing elements, which
        // brings the element count 0 into the package.
        Uebung lauf = pass;
        lauf.elemente.clear();
        lauf.feldart = T("ganz");
        schreiben(QStringLiteral("\\liga\\uebungen\\Lauf"), uebungDatei(lauf, KategorienZeilen::Eine));

        // "442" is a name made of digits. It has to stay a quoted text in the package and must not
        // turn into a number.
        schreiben(QStringLiteral("\\liga\\taktiken\\taktiken_alle"), namensliste({"442", "Leer"}));
        schreiben(QStringLiteral("\\liga\\taktiken\\TK_442"),
                  RecordWriter().number(2).line({N(0.5), N(0.1)}).line({N(0.25), N(0.75)}));
        schreiben(QStringLiteral("\\liga\\taktiken\\TK_Leer"), RecordWriter().number(0));

        schreiben(QStringLiteral("\\liga\\trainingseinheiten\\alle_tes"), namensliste({"TE1", "TE2"}));
        for (const char* te : {"TE1", "TE2"}) {
            Einheit e;
            e.kategorie = T(QStringLiteral("Kat ") + QString::fromLatin1(te));
            // Free places in the middle and a repeated exercise: both the gaps and the duplicate
            // have to survive packing and unpacking in this order.
            e.uebungen = {T("Pass"), T("Lauf"), T(kLeererPlatz), T(kLeererPlatz), T("Pass")};
            schreiben(QStringLiteral("\\liga\\trainingseinheiten\\") + QString::fromLatin1(te), einheitDatei(e));
        }

        RecordWriter liste;
        liste.number(3);
        // Each list line repeats the two numbers that also open the plan's own file, 8 and p.
        for (int p = 1; p <= 3; ++p) liste.line({T(QStringLiteral("Plan%1").arg(p)), N(8), N(p)});
        schreiben(QStringLiteral("\\liga\\trainingsplanung\\training_plan.txt"), liste);
        for (int p = 1; p <= 3; ++p) {
            PaketPlan plan;
            plan.kopf = {N(8), N(p), T("Rot")};
            // Every cell gets two empty texts first, so that just the one slot set below differs.
            for (auto& z : plan.zellen) z = {T(""), T("")};
            // The filled cell is 7, 14 or 21 for plans 1, 2 and 3. If two plans were swapped or
            // one written twice, the comparison of the files would show it.
            plan.zellen[static_cast<std::size_t>(p * 7)] = {T("Kat TE1"), T("TE1")};
            schreiben(QStringLiteral("\\liga\\trainingsplanung\\Trainingsplan_Plan%1.txt").arg(p), planDatei(plan));
        }
    }

    // The files that have to come back from the packages unchanged, each index before its members.
    // The paths are relative to the working folder, so the same list serves before and after the
    // folder is renewed.
    static const QStringList& mitglieder() {
        static const QStringList m{"Liga/Uebungen/alle_uebungen", "Liga/Uebungen/Pass", "Liga/Uebungen/Lauf",
                                   "Liga/Taktiken/taktiken_alle", "Liga/Taktiken/TK_442", "Liga/Taktiken/TK_Leer",
                                   "Liga/Trainingseinheiten/alle_tes", "Liga/Trainingseinheiten/TE1",
                                   "Liga/Trainingseinheiten/TE2", "Liga/Trainingsplanung/training_plan.txt",
                                   "Liga/Trainingsplanung/Trainingsplan_Plan1.txt",
                                   "Liga/Trainingsplanung/Trainingsplan_Plan2.txt",
                                   "Liga/Trainingsplanung/Trainingsplan_Plan3.txt"};
        return m;
    }
    // Three commands write four kinds of package, since the one for training units also writes the
    // plan package.
    void alleDreiPacken() {
        for (Hauptereignis e : {Hauptereignis::UebungenPacken, Hauptereignis::TaktikenPacken,
                                Hauptereignis::TrainingseinheitenPacken})
            hauptfenster().ereignisAusloesen(e);
    }
};

// A round trip: pack the tree, keep only the packages, let the first start unpack them in a fresh
// folder, and compare every member with its bytes from before.
TEST_F(PackenTest, GepacktUndVomErstenStartEingelesen) {
    datenbaum();
    alleDreiPacken();
    EXPECT_EQ(meldungen_->texte(),
              (std::vector<QString>{QStringLiteral("Übungen wurden in die Datei: Liga/Uebungen/uebungenpaket gepackt..."),
                                    QStringLiteral("Taktiken wurden in die Datei: Liga/Taktiken/Taktikenpaket gepackt..."),
                                    QStringLiteral("Das Trainingseinheiten-Paket und das Trainingsplan-Paket wurden "
                                                   "erstellt.")}));
    // The exercise command writes its package to two places, and both must hold the same bytes.
    EXPECT_EQ(lesen(kUebungenpaketDatei), lesen(kUebungenpaketKopie));
    EXPECT_EQ(liesUnten("Taktikenpaket"), QByteArray("<fehlt>")) << "the command writes only the league copy";
    // The package is the number of members, then for each one its name and its file content. Here
    // that is 2, then "442" with its count 2 and two positions, then "Leer" with its count 0.
    EXPECT_EQ(lesen(kTaktikenpaketDatei),
              QByteArray("2\r\n\"442\"\r\n2\r\n0.5,0.1\r\n0.25,0.75\r\n\"Leer\"\r\n0\r\n"));

    // Members and packages are taken into memory now, because renewing the folder further down
    // leaves no files to compare with.
    std::map<QString, QByteArray> vorher;
    for (const QString& m : mitglieder()) vorher[m] = liesUnten(m);
    std::map<QString, QByteArray> pakete;
    // The keys are the names under which the first start finds the packages directly in the
    // working folder, without the league folders they were packed into.
    pakete["uebungenpaket"] = lesen(kUebungenpaketKopie);
    pakete["Taktikenpaket"] = lesen(kTaktikenpaketDatei);
    pakete["trainingseinheiten_paket.txt"] = lesen(kEinheitenpaketDatei);
    pakete["trainingsplan_paket.txt"] = lesen(kPlanpaketDatei);

    // A second run gives identical files.
    alleDreiPacken();
    EXPECT_EQ(lesen(kTaktikenpaketDatei), pakete["Taktikenpaket"]);
    EXPECT_EQ(lesen(kPlanpaketDatei), pakete["trainingsplan_paket.txt"]);

    arbeitsordnerErneuern();
    // Only the packages go into the new folder, so a member found there later can only have come
    // out of one of them.
    for (const auto& [name, inhalt] : pakete) schreibeUnten(name, inhalt);
    const ErsterStartErgebnis e = erster_start_ausfuehren();
    // If the start failed, the comparison of all members below would only add follow-on failures.
    ASSERT_TRUE(e.ok) << e.meldung.toStdString();
    for (const QString& m : mitglieder()) EXPECT_EQ(liesUnten(m), vorher[m]) << m.toStdString();
}

TEST_F(PackenTest, FehlendesMitgliedHaeltAnUndSchreibtNichts) {
    datenbaum();
    // The units themselves are complete and only a plan is missing. The command writes both
    // packages or neither, so the unit package must not appear.
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsplanung\\Trainingsplan_Plan2.txt")));
    QFile::remove(pfad(QStringLiteral("\\liga\\taktiken\\TK_Leer")));
    const auto vorher = ordnerAbbild();
    hauptfenster().ereignisAusloesen(Hauptereignis::TaktikenPacken);
    hauptfenster().ereignisAusloesen(Hauptereignis::TrainingseinheitenPacken);
    EXPECT_EQ(ordnerAbbild(), vorher);
    // One message for each command, in the order of the calls, each naming the file that was not
    // found.
    ASSERT_EQ(meldungen_->texte().size(), 2u);
    EXPECT_TRUE(meldungen_->texte()[0].contains(QStringLiteral("TK_Leer"))) << meldungen_->texte()[0].toStdString();
    EXPECT_TRUE(meldungen_->texte()[1].contains(QStringLiteral("Trainingsplan_Plan2.txt")));
}

TEST_F(PackenTest, LeereIndexeUndLeererErsterName) {
    uebungenPacken();
    taktikenPacken();
    trainingseinheitenPacken();
    for (const QString& d : {kUebungenpaketDatei, kUebungenpaketKopie, kTaktikenpaketDatei, kEinheitenpaketDatei,
                             kPlanpaketDatei})
        EXPECT_EQ(lesen(d), QByteArray("0\r\n")) << d.toStdString();

    // There is no file "Gibtsnicht". With an empty first name no member is looked up, so its
    // absence is no error and both names are packed.
    schreiben(QStringLiteral("\\liga\\uebungen\\alle_uebungen"), RecordWriter().number(2).text("").text("Gibtsnicht"));
    uebungenPacken();
    // Each member's name with empty items, its element count included (no "0" of its own).
    EXPECT_EQ(lesen(kUebungenpaketDatei), QByteArray("2\r\n\"\"\r\n,,,,\r\n,,\r\n\r\n\r\n\r\n"
                                                     "\"Gibtsnicht\"\r\n,,,,\r\n,,\r\n\r\n\r\n\r\n"));
}

// The first part checks which text is shown and that the stored file keeps the raw bytes; the
// second checks that a failed or cancelled transfer leaves the stored file alone.
TEST_F(PackenTest, NewsZeigtDieErsteZeile) {
    TestServer s;
    schreibeUnten("pitchwerk.ini", QStringLiteral("[server]\nweb=%1\n").arg(s.basis()).toUtf8());
    struct Fall {
        QByteArray body;
        QString gezeigt;
    };
    // Only CR LF ends the first line, so "a\nb" is shown whole, and a body that begins with CR LF
    // gives an empty text. The first body is UTF-8, while the last is not valid UTF-8 and is read
    // with one byte per character. Its literal is split because the "e" would otherwise count as
    // part of the hex escape.
    const Fall faelle[] = {{"Training f\xc3\xa4llt aus\r\nmehr", QStringLiteral("Training fällt aus")},
                           {"a\nb", QStringLiteral("a\nb")},
                           {"x", QStringLiteral("x")},
                           {"\r\nb", QString()},
                           {"Gr\xfc\xdf" "e", QStringLiteral("Grüße")}};
    for (const Fall& f : faelle) {
        s.datei(QStringLiteral("/pwk_news"), f.body);
        meldungen_->gezeigt.clear();
        hauptfenster().ereignisAusloesen(Hauptereignis::News);
        // An empty first line still brings up one message. A null QString compares equal to an
        // empty one, so the expected value fits.
        EXPECT_EQ(meldungen_->texte(), std::vector<QString>{f.gezeigt});
        // The stored file is the whole body as sent, neither cut at the first line nor converted.
        EXPECT_EQ(liesUnten("temp/pwk_news"), f.body);
    }
    // The body of the last case above is still stored and serves as the reference for every
    // failure below.
    const QByteArray vorher = liesUnten("temp/pwk_news");
    const QString nicht = QStringLiteral("Die News konnten nicht geladen werden. ");
    // Failures name what the server did; a cancel says nothing. Every one keeps the file.
    const TransferZeiten zeitenVorher = transferZeiten();
    // The limits show up in the texts as whole seconds: 700 ms without data reads as 1 Sekunde,
    // and the 1500 ms for the whole transfer set below read as 2 Sekunden.
    transferZeitenSetzen({3000, 700});
    transferGrenzenSetzen(TransferArt::Daten, {1 << 20, 1500});
    // This body differs from the stored news, so an overwritten file would be noticed.
    s.datei(QStringLiteral("/pwk_news"), QByteArray(100, 'n'));
    struct Fehlschlag {
        const char* verhalten;
        bool abbrechen;
        QString meldung;
    };
    // "tropf" and "stau" appear twice: once running into their time limit with its message, and
    // once cancelled before it, where the empty text stands for no message at all.
    const Fehlschlag fehlschlaege[] = {
        {"500", false, nicht + QStringLiteral("Der Server meldet einen Fehler (500).")},
        {"kurz", false, nicht + QStringLiteral("Der Server hat die Datei nicht vollständig geliefert.")},
        {"stau", false, nicht + QStringLiteral("Der Server „127.0.0.1“ hat 1 Sekunde lang nicht geantwortet.")},
        {"tropf", false,
         nicht + QStringLiteral("Der Download hat länger als 2 Sekunden gedauert und wurde beendet.")},
        {"tropf", true, QString()},
        {"stau", true, QString()},
    };
    for (const Fehlschlag& f : fehlschlaege) {
        const std::string fall = std::string(f.verhalten) + (f.abbrechen ? " abgebrochen" : "");
        s.verhalten(QStringLiteral("/pwk_news"), QString::fromLatin1(f.verhalten));
        meldungen_->gezeigt.clear();
        // The timer has to be set before newsZeigen(), which returns only after the transfer; it
        // fires from the event loop running inside that call. At 300 ms neither the 700 ms nor the
        // 1500 ms limit has passed, so the cancel is what ends the transfer.
        if (f.abbrechen)
            QTimer::singleShot(300, [] {
                // topLevelWidgets() also lists hidden windows, so the dialog is found even if it
                // does not show yet.
                for (QWidget* w : QApplication::topLevelWidgets())
                    if (auto* d = qobject_cast<QProgressDialog*>(w)) d->cancel();
            });
        QElapsedTimer uhr;
        uhr.start();
        newsZeigen();
        // A cancel at 300 ms has one second to take effect, hence 1300. The longest failure ends
        // at its 1500 ms limit and gets the same second on top, hence 2500.
        EXPECT_LT(uhr.elapsed(), f.abbrechen ? 1300 : 2500) << fall;
        if (f.meldung.isEmpty()) {
            EXPECT_TRUE(meldungen_->gezeigt.empty()) << fall;
        } else {
            EXPECT_EQ(meldungen_->texte(), std::vector<QString>{f.meldung}) << fall;
            EXPECT_EQ(meldungen_->gezeigt.back().titel, QStringLiteral("Info")) << fall;
        }
        EXPECT_EQ(liesUnten("temp/pwk_news"), vorher) << fall;
    }
    // Limits and times apply to the whole process, so later tests would inherit the short values.
    transferGrenzenZuruecksetzen();
    transferZeitenSetzen(zeitenVorher);
}

// Closing the main window while the news drip in or stall ends the program within a
// second, also once the progress dialog shows: the dialog blocks no window, since a window
// system drops a close request to a window that a modal dialog blocks. One case a test: a
// close that ended the program leaves the window in its close.
class NewsSchliessenTest : public PackenTest, public ::testing::WithParamInterface<const char*> {};

TEST_P(NewsSchliessenTest, HauptfensterSchliessenBeendetDasProgrammSofort) {
    TestServer s;
    schreibeUnten("pitchwerk.ini", QStringLiteral("[server]\nweb=%1\n").arg(s.basis()).toUtf8());
    s.datei(QStringLiteral("/pwk_news"), QByteArray(100, 'n'), QString::fromLatin1(GetParam()));
    bool dialogGezeigt = false;
    // The start values are the failing ones: if the timer never fired, the dialog would count as
    // not shown, the windows as blocked and the time as -1.
    bool gesperrt = true;
    QElapsedTimer uhr;
    qint64 geschlossen = -1;
    // Fires inside newsZeigen(), while the locals it captures by reference are still alive.
    QTimer::singleShot(900, [&] {
        for (QWidget* w : QApplication::topLevelWidgets())
            if (auto* d = qobject_cast<QProgressDialog*>(w)) dialogGezeigt = dialogGezeigt || d->isVisible();
        // Qt reports a modal window here if there is one, and that would be the dialog blocking
        // the main window.
        gesperrt = QGuiApplication::modalWindow() != nullptr;
        // Taken before close(), so that the measured second includes the work of closing.
        geschlossen = uhr.elapsed();
        hauptfenster().close();
    });
    uhr.start();
    // The end of the program reaches the test as an exception out of newsZeigen(), so the checks
    // after it can still run.
    EXPECT_THROW(newsZeigen(), ProgrammEnde);
    EXPECT_TRUE(dialogGezeigt);
    EXPECT_FALSE(gesperrt);
    // With -1 the difference below would measure from the wrong moment, so the test stops here.
    ASSERT_GE(geschlossen, 0);
    EXPECT_LT(uhr.elapsed() - geschlossen, 1000);
}

INSTANTIATE_TEST_SUITE_P(TropfendUndStehend, NewsSchliessenTest, ::testing::Values("tropf", "stau"));

}  // namespace
}  // namespace pwk::test
