// A restore and a backup killed at any moment: a child process restores a backup into the
// working folder (or backs it up into a folder holding an earlier backup) and is killed
// after its k-th file operation, and at 20 random moments. After the next start the working
// folder is wholly the old or wholly the restored one and loads without a message about a
// missing file; a backup folder holding an earlier backup is wholly the earlier one, which
// restores as before, or wholly the new one; after the next backup it holds the whole backup
// and nothing is left beside it.
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/laden/loaders.h"
#include "core/sicherung/sicherung.h"
#include "core/tests/spieldatei_testdaten.h"
#include "start/first_start_form.h"
#include "start/start_forms.h"
#include "start/tests/start_testhilfe.h"

#include <QFileInfo>
#include <gtest/gtest.h>

#include <iostream>

namespace pwk {
namespace {

using test::namensliste;
using test::schreiben;

RecordWriter einText(const char* s) { return RecordWriter().text(QString::fromUtf8(s)); }

// What a coach adds after the first start: two leagues with their match days, a recorded
// game, a cup game, a squad with details and absences, and the selection of all three.
void saisonAnlegen() {
    const QStringList kreis{"SV Nord", "TuS Ost", "FC Süd", "SC West", "VfB Mitte", "SpVgg Tal"};
    const QStringList bezirk{"A", "B", "C", "D"};
    test::ligadateiSchreiben(QStringLiteral("Kreisliga"), kreis);
    for (int tag = 1; tag <= 10; ++tag)
        test::spieltagSchreiben(QStringLiteral("Kreisliga"), tag,
                                {{kreis[tag % 6], kreis[(tag + 1) % 6], "2", "1"},
                                 {kreis[(tag + 2) % 6], kreis[(tag + 3) % 6], "0", "0"}});
    test::ligadateiSchreiben(QStringLiteral("Bezirksliga"), bezirk);
    for (int tag = 1; tag <= 6; ++tag) test::spieltagSchreiben(QStringLiteral("Bezirksliga"), tag, {{"A", "B", "1", "3"}});
    test::spiellisteSchreiben(QStringLiteral("Bezirksliga"), {});
    schreiben(QStringLiteral("\\liga\\ligen"), namensliste({"default", "Kreisliga", "Bezirksliga"}));

    test::spieldateiSchreiben(QStringLiteral("TuS Ost2024_(Heim)"), {test::tor("Anna"), test::gegentor()}, {"Anna"},
                              QStringLiteral("TuS Ost"));
    test::spiellisteSchreiben(QStringLiteral("Kreisliga"), {"TuS Ost2024_(Heim)"});
    RecordWriter pokal;
    pokal.number(1).line({Item::text(QStringLiteral("Pokal1")), Item::date(Date::fromYmd(2024, 9, 1))});
    schreiben(QStringLiteral("\\liga\\spiele\\Pokalspiele_Kreisliga"), pokal);
    RecordWriter pokalspiel;
    pokalspiel.number(0);
    for (int i = 0; i < 11; ++i) pokalspiel.text(QStringLiteral("[Spielername]"));
    pokalspiel.text(QStringLiteral("4-4-2")).text(QStringLiteral("FC Pokal"));
    schreiben(QStringLiteral("\\liga\\spiele\\Pokalspiele_Pokal1"), pokalspiel);

    schreiben(QStringLiteral("\\liga\\Spielerkader_alle"), namensliste({"default", "Erste"}));
    RecordWriter kader;
    kader.number(2);
    for (const char* name : {"Anna", "Berta"})
        kader.line({Item::text(QString::fromUtf8(name)), Item::text(QStringLiteral("Weg 1")), Item::text(QStringLiteral("Ort")),
                    Item::text(QString()), Item::text(QString()), Item::text(QString()),
                    Item::date(Date::fromYmd(1995, 4, 2)), Item::number(0)});
    schreiben(QStringLiteral("\\liga\\spielerkader\\Erste"), kader);
    RecordWriter details;
    details.number(2);
    for (const char* name : {"Anna", "Berta"}) {
        details.text(QString::fromUtf8(name));
        for (int z = 0; z < 3; ++z) details.line(std::vector<Item>(10, Item::number(0)));
        details.line(std::vector<Item>(5, Item::date(Date::fromYmd(2024, 1, 1))));
    }
    schreiben(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_Erste"), details);
    schreiben(QStringLiteral("\\liga\\spielerkader\\spielerkader_info_Erste"), RecordWriter().number(0));
    RecordWriter nummern;
    for (int i = 1; i <= 25; ++i) nummern.number(i);
    schreiben(QStringLiteral("\\liga\\rueckennummern_Erste"), nummern);

    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_liga"), einText("Kreisliga"));
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), einText("TuS Ost"));
    schreiben(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"), einText("Erste"));
}

// The phases a kill can land in, told by what it leaves.
enum Phase { Vorbereitung, Umbenennen, Fertig, kPhasen };
const char* const kPhasenNamen[] = {"Vorbereitung", "Umbenennen", "fertig"};

class SicherungAbsturzTest : public test::StartOrdnerTest {
protected:
    void SetUp() override {
        StartOrdnerTest::SetUp();
        if (HasFatalFailure()) return;
        start_formulare_registrieren();
        ersterStartMitLeerenPaketen();
        if (HasFatalFailure()) return;
        systemdateienAnlegen();
        // The deployment grids, which no backup holds, of both squads: the loader makes
        // the current squad's when it is missing.
        aktuelle_daten_laden();
        const QString grid = QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_");
        ASSERT_TRUE(QFile::copy(pfad(grid, QStringLiteral("default")), pfad(grid, QStringLiteral("Erste"))));
        alt_ = dateiStand();

        sicherung_ = wurzel_.filePath(QStringLiteral("pwk_Sicherung"));
        frueher_ = wurzel_.filePath(QStringLiteral("pwk_Sicherung_frueher"));
        for (const QString& o : {sicherung_, frueher_}) ASSERT_TRUE(sicherungsbaum_anlegen(o));
        // An earlier backup of the old state, then the season and its backup.
        const Sicherungsergebnis erste = daten_sichern(frueher_);
        ASSERT_TRUE(erste.nicht_gesichert.isEmpty()) << erste.nicht_gesichert.join(u' ').toStdString();
        frueherAlt_ = dateiStand(frueher_);
        saisonAnlegen();
        systemdateienAnlegen();
        neuArbeit_ = dateiStand();
        const Sicherungsergebnis s = daten_sichern(sicherung_);
        ASSERT_TRUE(s.nicht_gesichert.isEmpty()) << s.nicht_gesichert.join(u' ').toStdString();
        ASSERT_TRUE(daten_sichern(frueher_).nicht_gesichert.isEmpty());
        frueherNeu_ = dateiStand(frueher_);
        frueherZuruecksetzen();

        // The restore once to its end: the new state, and how many file operations it takes.
        standHerstellen(alt_);
        dateioperationen_beobachten([this] { ++operationen_; });
        wiederherstellen();
        dateioperationen_beobachten({});
        neu_ = dateiStand();
        ASSERT_NE(neu_, alt_);
        for (const Dateistand* s2 : {&alt_, &neu_}) {
            standHerstellen(*s2);
            ladenOhneFehler("vorher");
        }
        standHerstellen(alt_);
    }

    // What the start screen's helpers add: cup and friendly lists, shirt numbers, grade index.
    static void systemdateienAnlegen() {
        Forms::unloadAll();
        for (const char* helfer : {"SystemdateienHilfsFenster", "NotendateiHilfsFenster"}) ASSERT_NE(Forms::get(QString::fromLatin1(helfer)), nullptr);
        Forms::unloadAll();
    }

    // The folder of the earlier backup as it was, with its whole tree.
    void frueherZuruecksetzen() {
        standHerstellen(frueherAlt_, frueher_);
        for (const QString& o : sicherungsbaum()) QDir(frueher_).mkpath(o.isEmpty() ? QStringLiteral(".") : o);
    }

    void wiederherstellen() {
        SicherungsRueckmeldung r;
        r.frage = [](const QString&) { return false; };
        if (!daten_wiederherstellen(sicherung_, r).erfolgreich) std::abort();
    }

    // The start-up loaders find every file they look for.
    void ladenOhneFehler(const char* wann) {
        SCOPED_TRACE(wann);
        LadeErgebnis e = aktuelle_daten_laden();
        e.uebernehmen(spiele_laden());
        EXPECT_TRUE(e.fehlerfrei()) << e.dateifehler.join(u'\n').toStdString();
    }

    // The files in which two states differ, for failure messages.
    static std::string unterschied(const Dateistand& a, const Dateistand& b) {
        std::string s;
        for (const auto& [name, inhalt] : a) {
            const auto it = b.find(name);
            if (it == b.end() || it->second != inhalt) s += ' ' + name.toStdString();
        }
        for (const auto& [name, inhalt] : b)
            if (!a.count(name)) s += " +" + name.toStdString();
        return s;
    }

    static bool hatTemporaere(const Dateistand& s) {
        return std::any_of(s.begin(), s.end(), [](const auto& d) { return istTemporaereDatei(QFileInfo(d.first).fileName()); });
    }

    // After a restore was killed: the next start leaves the old or the new folder whole.
    void nachWiederherstellungPruefen() {
        const bool journal = QFileInfo::exists(wiederherstellungsjournal_pfad());
        Dateistand ohneTemporaere = dateiStand();
        std::erase_if(ohneTemporaere, [](const auto& d) { return istTemporaereDatei(QFileInfo(d.first).fileName()); });
        const Phase phase = journal ? Umbenennen : ohneTemporaere == neu_ ? Fertig : Vorbereitung;
        if (!journal) {
            EXPECT_TRUE(ohneTemporaere == alt_ || ohneTemporaere == neu_);
        }
        ++phasen_[phase];
        // Even during the renames, no list names a file that is not there yet.
        ladenOhneFehler("vor dem Start");

        meldungen_->gezeigt.clear();
        arbeitsordner_aufraeumen();
        const Dateistand jetzt = dateiStand();
        const Dateistand& erwartet = phase == Vorbereitung ? alt_ : neu_;
        EXPECT_TRUE(jetzt == erwartet) << kPhasenNamen[phase] << unterschied(erwartet, jetzt);
        EXPECT_FALSE(hatTemporaere(jetzt));
        EXPECT_FALSE(QFileInfo::exists(wiederherstellungsjournal_pfad()));
        if (journal) {
            ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
            EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("Info"));
            EXPECT_TRUE(meldungen_->gezeigt[0].text.contains(QStringLiteral("abgeschlossen; es gelten die wiederhergestellten")))
                << meldungen_->gezeigt[0].text.toStdString();
        } else {
            EXPECT_TRUE(meldungen_->gezeigt.empty());
        }
        ladenOhneFehler("nach dem Start");
        standHerstellen(alt_);
    }

    // A backup folder a killed backup left: without the flag of a running backup it is the
    // whole earlier backup (killed before the first write) or the whole new one; with it the
    // restore refuses it and changes nothing.
    void nurGanzOhneFlagge(const QString& ordner, const Dateistand& alt, const Dateistand& ganz) {
        Dateistand danach = dateiStand(ordner);
        std::erase_if(danach, [](const auto& d) { return istTemporaereDatei(QFileInfo(d.first).fileName()); });
        if (!QFileInfo::exists(sicherung_laeuft_pfad(ordner))) {
            ++ganz_;
            EXPECT_TRUE(danach == alt || danach == ganz) << unterschied(ganz, danach);
            return;
        }
        ++unvollstaendig_;
        const Dateistand arbeit = dateiStand();
        const Wiederherstellungsergebnis w = daten_wiederherstellen(ordner);
        EXPECT_FALSE(w.erfolgreich);
        ASSERT_EQ(w.meldungen.size(), 2);
        EXPECT_TRUE(w.meldungen[0].contains(QStringLiteral("nicht zu Ende geführt"))) << w.meldungen[0].toStdString();
        EXPECT_EQ(w.meldungen[1], QStringLiteral("Es wurden keine Daten verändert."));
        EXPECT_EQ(dateiStand(), arbeit);
    }

    // What a killed backup left beside the backup folder (the new backup being written, or the
    // earlier one on its way out).
    int geschwister() const {
        const QString name = QFileInfo(frueher_).fileName() + QLatin1Char('.');
        int n = 0;
        for (const QString& e : wurzel_.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden))
            if (e.startsWith(name)) ++n;
        return n;
    }

    // The working folder a restore from the folder makes, the working folder put back after.
    Dateistand wiederhergestellt(const QString& ordner) {
        SicherungsRueckmeldung r;
        r.frage = [](const QString&) { return false; };
        const Wiederherstellungsergebnis w = daten_wiederherstellen(ordner, r);
        EXPECT_TRUE(w.erfolgreich) << w.meldungen.join(u' ').toStdString();
        const Dateistand s = dateiStand();
        standHerstellen(neuArbeit_);
        return s;
    }

    // After a backup over an earlier one was killed: the working folder is untouched, and the
    // backup folder is never flagged as cut off: it is wholly the earlier backup, which
    // restores as it did before, or wholly the new one. The next backup removes what the killed
    // one left beside it and leaves the whole backup and nothing else.
    void nachSicherungPruefen() {
        EXPECT_EQ(dateiStand(), neuArbeit_);
        EXPECT_FALSE(QFileInfo::exists(sicherung_laeuft_pfad(frueher_)));
        liegengeblieben_ += geschwister();
        const Dateistand danach = dateiStand(frueher_);
        EXPECT_FALSE(hatTemporaere(danach));
        if (danach == frueherAlt_) {
            ++frueherGeblieben_;
            if (ausFrueher_.empty()) {
                // The earlier backup's restore before any kill: the reference.
                const QString ablage = wurzel_.filePath(QStringLiteral("frueher_unberuehrt"));
                QDir(ablage).removeRecursively();
                standHerstellen(frueherAlt_, ablage);
                for (const QString& o : sicherungsbaum()) QDir(ablage).mkpath(o.isEmpty() ? QStringLiteral(".") : o);
                ausFrueher_ = wiederhergestellt(ablage);
                QDir(ablage).removeRecursively();
            }
            const Dateistand jetzt = wiederhergestellt(frueher_);
            EXPECT_TRUE(jetzt == ausFrueher_) << unterschied(ausFrueher_, jetzt);
        } else {
            ++neuFertig_;
            EXPECT_TRUE(danach == frueherNeu_) << unterschied(frueherNeu_, danach);
        }
        const Sicherungsergebnis e = daten_sichern(frueher_);
        EXPECT_TRUE(e.nicht_gesichert.isEmpty()) << e.nicht_gesichert.join(u' ').toStdString();
        const Dateistand nachher = dateiStand(frueher_);
        EXPECT_TRUE(nachher == frueherNeu_) << unterschied(frueherNeu_, nachher);
        EXPECT_EQ(geschwister(), 0);
        frueherZuruecksetzen();
    }

    void phasenMelden() {
        std::cout << "Abbrüche der Wiederherstellung (" << operationen_ << " Dateioperationen, jede "
                  << schritt(operationen_) << ".) je Phase:";
        for (int p = 0; p < kPhasen; ++p) std::cout << ' ' << kPhasenNamen[p] << ' ' << phasen_[p];
        std::cout << std::endl;
    }

    // Every k-th file operation of a run that takes n: about 60 kills, so that the test
    // stays well under a minute on a busy machine.
    static int schritt(int n) { return std::max(1, n / 60); }

    QString sicherung_, frueher_;
    Dateistand alt_, neu_, neuArbeit_, frueherAlt_, frueherNeu_;
    int operationen_ = 0;
    int phasen_[kPhasen] = {};
    int liegengeblieben_ = 0;  // what a killed backup left beside the backup folder, all removed after
    int frueherGeblieben_ = 0, neuFertig_ = 0;  // killed backups over an earlier one: which one stood
    Dateistand ausFrueher_;  // the working folder the earlier backup restores
    int ganz_ = 0, unvollstaendig_ = 0;  // killed backups found whole, or flagged as cut off
};

TEST_F(SicherungAbsturzTest, WiederherstellungNachJederDateioperationAbgebrochen) {
    ASSERT_GT(operationen_, 100);
    for (int k = 1; k <= operationen_; k += schritt(operationen_)) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(test::beiDateioperationAbgebrochen(k, [this] { wiederherstellen(); }));
        nachWiederherstellungPruefen();
    }
    phasenMelden();
    EXPECT_GT(phasen_[Vorbereitung], 0);
    EXPECT_GT(phasen_[Umbenennen], 0);
}

TEST_F(SicherungAbsturzTest, WiederherstellungZuZufaelligenZeitpunktenAbgebrochen) {
    test::zuZufaelligenZeitpunktenAbbrechen([this] { wiederherstellen(); }, [this] { standHerstellen(alt_); },
                                            [this] { nachWiederherstellungPruefen(); });
    phasenMelden();
}

TEST_F(SicherungAbsturzTest, SicherungNachJederDateioperationAbgebrochen) {
    standHerstellen(neuArbeit_);
    int operationen = 0;
    dateioperationen_beobachten([&operationen] { ++operationen; });
    daten_sichern(frueher_);
    dateioperationen_beobachten({});
    frueherZuruecksetzen();
    ASSERT_GT(operationen, 20);
    for (int k = 1; k <= operationen; k += schritt(operationen)) {
        SCOPED_TRACE(k);
        ASSERT_TRUE(test::beiDateioperationAbgebrochen(k, [this] { daten_sichern(frueher_); }));
        nachSicherungPruefen();
    }
    std::cout << "Abbrüche der Sicherung: " << (operationen + schritt(operationen) - 1) / schritt(operationen)
              << " von " << operationen << " Dateioperationen; frühere Sicherung ganz: " << frueherGeblieben_
              << ", neue ganz: " << neuFertig_ << "; daneben liegen geblieben: " << liegengeblieben_
              << ", nach der nächsten Sicherung: 0" << std::endl;
    EXPECT_GT(liegengeblieben_, 0);
    EXPECT_GT(frueherGeblieben_, 0);
    EXPECT_GT(neuFertig_, 0);
}

// A backup into a new folder writes its files in place, without temporary files: killed at
// any moment, it leaves the folder flagged as cut off (refused by the restore) or whole, and
// the next backup into the folder makes it whole.
TEST_F(SicherungAbsturzTest, SicherungInNeuenOrdnerNachJederDateioperationAbgebrochen) {
    standHerstellen(neuArbeit_);
    const QString neu = wurzel_.filePath(QStringLiteral("pwk_Sicherung_neu"));
    const auto leerAnlegen = [&neu] {
        QDir(neu).removeRecursively();
        ASSERT_TRUE(sicherungsbaum_anlegen(neu));
    };
    leerAnlegen();
    const Dateistand leer = dateiStand(neu);
    int operationen = 0;
    dateioperationen_beobachten([&operationen] { ++operationen; });
    ASSERT_TRUE(daten_sichern(neu).nicht_gesichert.isEmpty());
    dateioperationen_beobachten({});
    const Dateistand ganz = dateiStand(neu);
    EXPECT_EQ(ganz, dateiStand(sicherung_));
    EXPECT_FALSE(hatTemporaere(ganz));
    ASSERT_GT(operationen, 20);
    for (int k = 1; k <= operationen; k += schritt(operationen)) {
        SCOPED_TRACE(k);
        leerAnlegen();
        ASSERT_TRUE(test::beiDateioperationAbgebrochen(k, [&neu] { daten_sichern(neu); }));
        EXPECT_EQ(dateiStand(), neuArbeit_);
        nurGanzOhneFlagge(neu, leer, ganz);
        EXPECT_TRUE(daten_sichern(neu).nicht_gesichert.isEmpty());
        const Dateistand nachher = dateiStand(neu);
        EXPECT_TRUE(nachher == ganz) << unterschied(ganz, nachher);
    }
    std::cout << "Abbrüche der Sicherung in einen neuen Ordner: " << ganz_ << " ganz, " << unvollstaendig_
              << " als unvollständig erkannt" << std::endl;
    EXPECT_GT(unvollstaendig_, 0);
}

TEST_F(SicherungAbsturzTest, SicherungZuZufaelligenZeitpunktenAbgebrochen) {
    standHerstellen(neuArbeit_);
    test::zuZufaelligenZeitpunktenAbbrechen([this] { daten_sichern(frueher_); }, [this] { frueherZuruecksetzen(); },
                                            [this] { nachSicherungPruefen(); });
}

}  // namespace
}  // namespace pwk
