#include "core/sicherung/sicherung.h"
#include "core/tests/schreibfehler/schreibfehler.h"

#include "core/dateien/paths.h"
#include "core/tests/testhilfe.h"

#include <QDir>
#include <QFileInfo>
#include <QScopeGuard>

#include <functional>
#include <memory>
#include <tuple>

#include <cerrno>
#include <cstring>

#include <sys/mount.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/statvfs.h>
#include <sys/wait.h>
#include <unistd.h>

namespace pwk {
namespace {

Item t(const char* s) { return Item::text(QString::fromUtf8(s)); }
Item n(double v) { return Item::number(v); }
Item d(int y, int m, int tag) { return Item::date(Date::fromYmd(y, m, tag)); }

class SicherungTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        sicherung_ = wurzel_.filePath(QStringLiteral("pwk_Sicherung"));
    }

    static void w(const QString& rel, const RecordWriter& inhalt) {
        QDir().mkpath(QFileInfo(unten(rel)).path());
        schreibeUnten(rel, inhalt);
    }
    static RecordWriter liste(const QStringList& namen) {
        RecordWriter r;
        r.number(namen.size());
        for (const QString& s : namen) r.text(s);
        return r;
    }
    static RecordWriter spiel() {
        RecordWriter r;
        r.number(1);
        r.line({t("Tor"), n(17)}).line({t("A"), t("B"), t(""), t(""), t("x")}).line({n(1), n(2)});
        r.line({n(1), n(2), n(3), n(4), n(5), n(6), n(7), n(8)});
        for (int i = 0; i < 11; ++i) r.text(QStringLiteral("S%1").arg(i));
        r.text(QStringLiteral("4-4-2")).text(QStringLiteral("Gegner"));
        return r;
    }
    static RecordWriter beteiligung(int sitzungen, int plaetze) {
        RecordWriter r;
        r.number(sitzungen);
        for (int s = 0; s < sitzungen; ++s) {
            r.line({d(2024, 1, 1), t("Training")}).line({t("2"), t("1"), t("J")});
            for (int j = 0; j < plaetze; ++j) r.line({t("P"), n(1), n(3), n(0)});
        }
        return r;
    }

    // A working folder with every group filled.
    void fuellen() {
        w("liga/ligen", liste({"L"}));
        RecordWriter liga;
        liga.line({t("L"), t("2024"), n(5)});
        for (int i = 0; i < 5; ++i) liga.text(QStringLiteral("Team%1").arg(i));
        w("liga/L", liga);
        for (int tag = 1; tag <= 11; ++tag) {
            RecordWriter s;
            for (int i = 0; i < 10; ++i) s.line({d(2024, 8, tag), t("A"), t("B"), Item(), Item()});
            w(QStringLiteral("liga/Spieltage/Spieltag") + spieltag_wort_test(tag) + QStringLiteral("L"), s);
        }
        w("liga/spiele/allespiele_L", liste({"k1", "k1"}));
        w("liga/spiele/SP106_k1", spiel());
        w("liga/spiele/noten", liste({"Noten_k1"}));
        RecordWriter alt;
        for (int i = 0; i < 25; ++i) alt.line({Item::text(QStringLiteral("Sp%1").arg(i)), n(3), t("")});
        w("liga/spiele/Noten_k1", alt);
        RecordWriter pokal;
        pokal.number(1).line({t("p1"), d(2024, 9, 1)});
        w("liga/spiele/Pokalspiele_L", pokal);
        w("liga/spiele/Pokalspiele_p1", spiel());
        w("liga/spiele/Freundschaftsspiele_L", liste({}));
        w("liga/Spielerkader_alle", liste({"K"}));
        RecordWriter rn;
        for (int i = 1; i <= 25; ++i) rn.number(i);
        w("liga/rueckennummern_K", rn);
        RecordWriter kader;
        kader.number(1).line({t("Anna"), t("Weg"), t("Ort"), t(""), t(""), t(""), t("1.1.1990"), n(0)});
        w("liga/spielerkader/K", kader);
        RecordWriter det;
        det.number(1).text(QStringLiteral("Anna"));
        for (int z = 0; z < 3; ++z) det.line(std::vector<Item>(10, n(0)));
        det.line({d(2012, 3, 4), d(2012, 3, 4), d(2012, 3, 4), d(2012, 3, 4), d(2012, 3, 4)});
        w("liga/spielerkader/spielerkader_details_K", det);
        w("liga/spielerkader/Spielerkader_Info_K", liste({}));  // other case: not found
        w("liga/trainingsbeteiligung/Tdateien", liste({"td", "alt"}));
        w("liga/trainingsbeteiligung/TDPWK_td", beteiligung(2, 25));
        w("liga/trainingsbeteiligung/trainingsbeteiligung_td", beteiligung(150, 50));
        w("liga/trainingsbeteiligung/TDPWK_alt", beteiligung(1, 25));
        RecordWriter st;
        st.number(1).line({d(2024, 5, 1), t("Fest")});
        w("WPK_sondertermine", st);
        RecordWriter nt;
        nt.number(1).date(Date::fromYmd(2024, 3, 5));
        w("liga/sondertermine/nachricht_termine", nt);
        w("liga/sondertermine/nachricht05.03.2024", RecordWriter().text(QStringLiteral("Hallo")));
        w("wichtige_telefonnumern", liste({}));
        w("liga/taktiken/taktiken_alle", liste({"T"}));
        w("liga/taktiken/TK_T", RecordWriter().number(1).line({n(0.5), n(0.25)}));
        w("liga/uebungen/alle_uebungen", liste({"U"}));
        RecordWriter ue;
        for (int i = 0; i < 5; ++i) ue.text(QStringLiteral("Kat%1").arg(i));
        ue.line({n(1), n(2), n(3)}).text(QStringLiteral("Beschreibung")).text(QStringLiteral("ganz")).number(1);
        ue.line({n(1), n(2), n(3), n(4), n(5), n(6), t("x")});
        w("liga/uebungen/U", ue);
        w("liga/trainingseinheiten/alle_tes", liste({"E"}));
        w("liga/trainingseinheiten/E", liste({"a", "b", "c", "d", "e"}));
        RecordWriter pl;
        pl.number(1).line({t("P"), n(8), n(7)});
        w("liga/trainingsplanung/training_plan.txt", pl);
        RecordWriter plan;
        plan.line({n(8), n(7), n(3)});
        for (int i = 0; i < 56; ++i) plan.line({t("k"), t("e")});
        w("liga/trainingsplanung/Trainingsplan_P.txt", plan);
        RecordWriter tage;
        tage.number(1).date(Date::fromYmd(2024, 3, 5));
        w("liga/trainingsplanung/trainingstage.txt", tage);
        w("liga/trainingsplanung/trainingsplanung_verplant.txt", liste({}));
        w("liga/WPK_aktuelle_liga", RecordWriter().text(QStringLiteral("L")));
        w("liga/WPK_aktuelle_mannschaft", RecordWriter().text(QStringLiteral("Team0")));
        w("liga/WPK_aktuelle_spielerkadereinheit", RecordWriter().text(QStringLiteral("K")));
        w("liga/trainingsdatei", RecordWriter().text(QStringLiteral("td")));
    }

    static QString spieltag_wort_test(int tag) {
        static const char* const w[] = {"_eins", "_zwei", "_drei", "_vier", "_fünf", "_sechs",
                                        "_sieben", "_acht", "_neun", "_zehn", "_elf"};
        return QString::fromUtf8(w[tag - 1]);
    }

    // A file of the backup by its relative path, folders matched without regard to case.
    std::string inSicherung(const QString& rel) const {
        QFile f(pfad_unter(sicherung_, rel));
        return (f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray("<fehlt>")).toStdString();
    }
    static std::string lies(const QString& rel) { return liesUnten(rel).toStdString(); }

    struct Protokoll {
        std::vector<int> balken;
        QStringList beschriftungen;
        QStringList fragen;
        bool antwort = true;
        SicherungsRueckmeldung rueckmeldung() {
            return {[this](int v) { balken.push_back(v); },
                    [this](const QString& s) {
                        if (beschriftungen.isEmpty() || beschriftungen.back() != s) beschriftungen << s;
                    },
                    [this](const QString& f) {
                        fragen << f;
                        return antwort;
                    },
                    {}};
        }
    };

    Sicherungsergebnis sichern() {
        Protokoll p;
        return daten_sichern(sicherung_, p.rueckmeldung());
    }

    QString sicherung_;
};

TEST_F(SicherungTest, BackupTreeAndMarker) {
    EXPECT_FALSE(sicherungsmarke_schreiben(sicherung_, Date::fromYmd(2026, 3, 5)));
    EXPECT_FALSE(QFileInfo::exists(sicherung_));
    EXPECT_FALSE(sicherungsmarke_pruefen(sicherung_));

    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    EXPECT_EQ(sicherungsbaum().size(), 18);
    for (const QString& teil : sicherungsbaum()) EXPECT_TRUE(QFileInfo(QDir(sicherung_).filePath(teil)).isDir()) << teil.toStdString();
    EXPECT_FALSE(sicherungsbaum_anlegen(sicherung_));

    ASSERT_TRUE(sicherungsmarke_schreiben(sicherung_, Date::fromYmd(2026, 3, 5)));
    EXPECT_EQ(inSicherung("pwk_programm_sicherungsdateien.txt"), "\"Verzeichnis angelegt.\",#2026-03-05#\r\n");
    EXPECT_TRUE(sicherungsmarke_pruefen(sicherung_));
}

TEST_F(SicherungTest, BackupCopiesEveryGroupInItsOwnersLayout) {
    fuellen();
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    Protokoll p;
    const Sicherungsergebnis e = daten_sichern(sicherung_, p.rueckmeldung());
    EXPECT_FALSE(e.ordner_fehlt);
    EXPECT_TRUE(e.nicht_gesichert.isEmpty()) << e.nicht_gesichert.join(u'\n').toStdString();
    EXPECT_EQ(p.balken, (std::vector<int>{8, 15, 31, 38, 46, 54, 62, 69, 77, 92, 100}));
    EXPECT_EQ(p.beschriftungen, (QStringList{"Speichern - Liga", "Speichern - Spiele", "Speichern - Spieledaten",
                                             "Speichern - Freundschaftsspiele"}));
    EXPECT_TRUE(p.fragen.isEmpty());

    // Files kept as their owners write them.
    for (const char* rel : {"liga/ligen", "liga/L", "liga/spiele/allespiele_L", "liga/spiele/SP106_k1", "liga/spiele/Pokalspiele_p1",
                            "liga/trainingsbeteiligung/trainingsbeteiligung_td", "liga/trainingsbeteiligung/TDPWK_alt",
                            "liga/spielerkader/spielerkader_details_K", "liga/trainingsplanung/Trainingsplan_P.txt",
                            "liga/sondertermine/nachricht05.03.2024", "WPK_sondertermine", "liga/trainingsdatei"}) {
        EXPECT_EQ(inSicherung(rel), lies(rel)) << rel;
    }
    // Ten match days for five teams: day 11 stays behind.
    EXPECT_NE(inSicherung(QStringLiteral("Liga/Spieltage/Spieltag_zehnL")), "<fehlt>");
    EXPECT_EQ(inSicherung(QStringLiteral("Liga/Spieltage/Spieltag_elfL")), "<fehlt>");
    // The older grade file arrives with its count.
    EXPECT_EQ(inSicherung("liga/spiele/Noten_k1"), "25\r\n" + lies("liga/spiele/Noten_k1"));
    // The training file without a coded file is no fault; the other-case details name is not found.
    EXPECT_EQ(inSicherung("liga/trainingsbeteiligung/trainingsbeteiligung_alt"), "<fehlt>");
    EXPECT_FALSE(QDir(sicherung_ + "/Liga/Spielerkader").exists("Spielerkader_Info_K"));
    EXPECT_FALSE(QDir(sicherung_ + "/Liga/Spielerkader").exists("spielerkader_info_K"));
    // An exercise's categories on one line.
    EXPECT_TRUE(QByteArray::fromStdString(inSicherung("liga/uebungen/U")).startsWith("\"Kat0\",\"Kat1\",\"Kat2\",\"Kat3\",\"Kat4\"\r\n"));
    EXPECT_FALSE(QFileInfo::exists(QDir(sicherung_).filePath(kNichtGesichertDatei)));
}

// Files in every form a game file or an old attendance file may take on disk: the backup
// holds exactly what reading and writing them in their layout gives, whether it copies their
// bytes, puts their line ends right or lays them out again item by item.
TEST_F(SicherungTest, BackupHoldsWhatTheLayoutCopyWritesForEveryFormOfAFile) {
    const QByteArray rest = "\"S0\"\r\n\"S1\"\r\n\"S2\"\r\n\"S3\"\r\n\"S4\"\r\n\"S5\"\r\n\"S6\"\r\n\"S7\"\r\n\"S8\"\r\n"
                            "\"S9\"\r\n\"S10\"\r\n\"4-4-2\"\r\n\"Gegner\"\r\n";
    const QByteArray ereignis = "\"A\",\"B\",\"\",,\"x\"\r\n1,2\r\n0.5,0.25,3,4,5,6,7,8\r\n";
    struct Fall {
        const char* name;
        QByteArray spiel;
    };
    const Fall faelle[] = {
        {"as written", "1\r\n\"Tor\",17\r\n" + ereignis + rest},
        {"umlauts", "1\r\n\"Tor\",17\r\n\"Jürgen Öß\",\"B\",\"\",,\"x\"\r\n1,2\r\n1,2,3,4,5,6,7,8\r\n" + rest},
        {"items on lines of their own", "1\r\n\"Tor\"\r\n17\r\n" + ereignis + rest},
        {"lines ended by LF", QByteArray("1\n\"Tor\",17\n" + ereignis + rest).replace("\r\n", "\n")},
        {"no line end at the end", "1\r\n\"Tor\",17\r\n" + ereignis + rest.chopped(2)},
        {"minute as text", "1\r\n\"Tor\",\"17\"\r\n" + ereignis + rest},
        {"minute with a fraction", "1\r\n\"Tor\",17.5\r\n" + ereignis + rest},
        {"numbers in other forms", "1\r\n\"Tor\",017\r\n\"A\",\"B\",\"\",,\"x\"\r\n1.0,+2\r\n0.50,.25,3,4,5,6,7,-0\r\n" + rest},
        {"blanks around items", "1\r\n \"Tor\" , 17\r\n" + ereignis + rest},
        {"an unquoted text", "1\r\nTor,17\r\n" + ereignis + rest},
        {"a date with a time", "1\r\n\"Tor\",17\r\n" + QByteArray(ereignis).replace("\"x\"", "#2024-03-05 14:30:00#") + rest},
        {"a date", "1\r\n\"Tor\",17\r\n" + QByteArray(ereignis).replace("\"x\"", "#2024-02-29#") + rest},
        {"Windows-1252", "1\r\n\"Tor\",17\r\n\"J\xfcrgen\",\"B\",\"\",,\"x\"\r\n1,2\r\n1,2,3,4,5,6,7,8\r\n" + rest},
        {"a byte-order mark", "\xef\xbb\xbf" "1\r\n\"Tor\",17\r\n" + ereignis + rest},
        {"more after the layout", "1\r\n\"Tor\",17\r\n" + ereignis + rest + "\"mehr\"\r\n"},
        {"a text over two lines", "1\r\n\"Tor\",17\r\n" + QByteArray(ereignis).replace("\"x\"", "\"x\r\ny\"") + rest},
        {"texts with a lone CR, a lone LF and only a line end",
         "1\r\n\"Tor\",17\r\n" + QByteArray(ereignis).replace("\"A\",\"B\",\"\"", "\"A\ry\",\"B\nz\",\"\r\n\"") + rest},
        {"decimals at the edges of the written form",
         "1\r\n\"Tor\",17\r\n\"A\",\"B\",\"\",,\"x\"\r\n1,2\r\n0.0001,0.00001,-0.5,12345678901234.5,0.10,1.0,-0,0.1234567890123456\r\n" + rest},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        fuellen();
        schreibeUnten(QStringLiteral("liga/spiele/SP106_k1"), f.spiel);
        RecordWriter alt;
        alt.number(1).line({d(2024, 1, 1), t("Training")}).line({t("2"), t("1"), t("J")});
        for (int j = 0; j < 25; ++j) alt.line({t("P"), t("teilgenommen"), t("gut"), n(0)});
        const QByteArray altBytes = alt.bytes();
        // The session's date written as text, which the copy makes a date.
        schreibeUnten(QStringLiteral("liga/trainingsbeteiligung/TDPWK_alt"), QByteArray(altBytes).replace("#2024-01-01#", "\"01.01.2024\""));
        QDir(sicherung_).removeRecursively();
        ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
        const Sicherungsergebnis e = sichern();
        ASSERT_TRUE(e.nicht_gesichert.isEmpty()) << e.nicht_gesichert.join(u' ').toStdString();
        RecordReader r(f.spiel, QStringLiteral("SP106_k1"));
        EXPECT_EQ(inSicherung("liga/spiele/SP106_k1"), spieldatei_kopieren(r).bytes().toStdString());
        EXPECT_EQ(inSicherung("liga/trainingsbeteiligung/TDPWK_alt"), altBytes.toStdString());
    }
}

// A file that the copy cannot lay out is named, whichever way it would have been copied.
TEST_F(SicherungTest, BackupNamesADamagedFileOfEveryKind) {
    for (const char* rel : {"liga/spiele/SP106_k1", "liga/Spieltage/Spieltag_einsL", "liga/uebungen/U", "liga/trainingsbeteiligung/TDPWK_td"}) {
        SCOPED_TRACE(rel);
        fuellen();
        schreibeUnten(QString::fromLatin1(rel), QByteArray("3\r\n\"nur\",\"wenig\"\r\n"));
        QDir(sicherung_).removeRecursively();
        ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
        const Sicherungsergebnis e = sichern();
        ASSERT_EQ(e.nicht_gesichert.size(), 1);
        EXPECT_EQ(sicherung_anzeige(e.nicht_gesichert.front()).toCaseFolded(), QString::fromLatin1(rel).toCaseFolded());
    }
}

// Among many exercises, most of them copied as they are, the damaged ones are named, each
// once, and every other one is saved with its bytes.
TEST_F(SicherungTest, BackupNamesTheDamagedFilesAmongManyAndSavesTheRest) {
    fuellen();
    const QByteArray gut = "\"K1\",\"K2\",\"K3\",\"K4\",\"K5\"\r\n1,2,3\r\n\"Aufbau\r\nAblauf\"\r\n\"halb\"\r\n2\r\n"
                           "\"Kreis\",\"Rot\",0.05,0.1,0.85,0.8,\"AB\"\r\n\"Pfeil\",\"Blau\",0.07,0.115,0.83,0.785,\"\"\r\n";
    const std::map<int, QByteArray> beschaedigt{
        {7, QByteArray(gut).replace("Ablauf", QByteArray("Ab\0lauf", 8))},  // a NUL, as only binary files hold
        {40, gut.left(gut.indexOf("\"Pfeil\""))},                       // an element missing
        {41, QByteArray(gut).replace("\"halb\"", "\"halb")},               // a text not closed
        {99, QByteArray(gut).replace("2\r\n\"Kreis", "x\r\n\"Kreis")},       // no count
    };
    QStringList namen_;
    for (int i = 0; i < 100; ++i) {
        namen_ << QStringLiteral("U%1").arg(i);
        const auto b = beschaedigt.find(i);
        schreibeUnten(QStringLiteral("liga/uebungen/U%1").arg(i), b == beschaedigt.end() ? gut : b->second);
    }
    w("liga/uebungen/alle_uebungen", liste(namen_));
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    const Sicherungsergebnis e = sichern();
    QStringList erwartet;
    for (const auto& [i, inhalt] : beschaedigt) erwartet << QStringLiteral("\\liga\\uebungen\\U%1").arg(i);
    EXPECT_EQ(e.nicht_gesichert, erwartet);
    for (int i = 0; i < 100; ++i) {
        if (!beschaedigt.count(i)) {
            EXPECT_EQ(inSicherung(QStringLiteral("liga/uebungen/U%1").arg(i)), gut.toStdString()) << i;
        }
    }
}

// A file copied as it is that changes after it was read, before the backup writes, is named
// as not saved: what the backup holds of it is not what was checked.
TEST_F(SicherungTest, BackupNamesAFileChangedBetweenItsCheckAndItsCopy) {
    for (const char* minute : {"18", "118"}) {
        SCOPED_TRACE(minute);
        fuellen();
        const QByteArray vorher = spiel().bytes();
        const QByteArray nachher = QByteArray(vorher).replace("\"Tor\",17", "\"Tor\"," + QByteArray(minute));
        QDir(sicherung_).removeRecursively();
        ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
        SicherungsRueckmeldung r;
        r.balken = [&](int wert) {
            if (wert == 100) schreibeUnten(QStringLiteral("liga/spiele/SP106_k1"), nachher);
        };
        const Sicherungsergebnis e = daten_sichern(sicherung_, r);
        EXPECT_EQ(e.nicht_gesichert, QStringList{QStringLiteral("\\liga\\spiele\\SP106_k1")});
        EXPECT_EQ(inSicherung("liga/spiele/Pokalspiele_p1"), vorher.toStdString());
    }
}

TEST_F(SicherungTest, BackupSkipsWhatItCannotSaveAndNamesIt) {
    fuellen();
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    ASSERT_TRUE(QDir(sicherung_).mkdir("Liga/Spiele/SP106_k1"));
    QFile::remove(unten("liga/taktiken/TK_T"));
    const Sicherungsergebnis e = sichern();
    // A file that cannot be read first, as it is met; one that cannot be written when all are written.
    EXPECT_EQ(e.nicht_gesichert, (QStringList{"\\liga\\taktiken\\TK_T", "\\liga\\spiele\\SP106_k1"}));
    // Everything else is saved.
    EXPECT_EQ(inSicherung("liga/trainingsdatei"), lies("liga/trainingsdatei"));
    EXPECT_EQ(inSicherung(kNichtGesichertDatei),
              "2\r\n\"\\liga\\taktiken\\TK_T\"\r\n\"\\liga\\spiele\\SP106_k1\"\r\n");
}

TEST_F(SicherungTest, BackupIntoAMissingFolderWritesNothing) {
    fuellen();
    const auto vorher = ordnerAbbild();
    const Sicherungsergebnis e = sichern();
    EXPECT_TRUE(e.ordner_fehlt);
    EXPECT_FALSE(QFileInfo::exists(sicherung_));
    EXPECT_EQ(ordnerAbbild(), vorher);
}

// Cancelled at any step of the bar, before the first write: a backup leaves the backup
// folder as it was (a new one and one holding an earlier backup, which stays whole), a
// restore leaves the working folder as it was; the next run goes through.
TEST_F(SicherungTest, CancelledRunsChangeNothing) {
    fuellen();
    const auto abbrechenBei = [](int schritt) {
        auto schritte = std::make_shared<int>(0);
        SicherungsRueckmeldung r;
        r.balken = [schritte](int) { ++*schritte; };
        r.abgebrochen = [schritte, schritt] { return *schritte >= schritt; };
        return r;
    };
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    for (const bool frueher : {false, true}) {
        for (int schritt = 0; schritt <= 11; ++schritt) {
            SCOPED_TRACE(testing::Message() << (frueher ? "earlier backup" : "new folder") << ", step " << schritt);
            const auto vorher = ordnerAbbild();
            const Sicherungsergebnis e = daten_sichern(sicherung_, abbrechenBei(schritt));
            EXPECT_TRUE(e.abgebrochen);
            EXPECT_TRUE(e.nicht_gesichert.isEmpty());
            EXPECT_EQ(ordnerAbbild(), vorher);
        }
        ASSERT_TRUE(sichern().nicht_gesichert.isEmpty());
        EXPECT_FALSE(QFileInfo::exists(sicherung_laeuft_pfad(sicherung_)));
    }

    w("liga/trainingsdatei", RecordWriter().text(QStringLiteral("anders")));
    for (int schritt = 0; schritt <= 11; ++schritt) {
        SCOPED_TRACE(schritt);
        const auto vorher = ordnerAbbild();
        const Wiederherstellungsergebnis e = daten_wiederherstellen(sicherung_, abbrechenBei(schritt));
        EXPECT_FALSE(e.erfolgreich);
        EXPECT_EQ(e.meldungen, (QStringList{"Der Vorgang wurde abgebrochen.", "Es wurden keine Daten verändert."}));
        EXPECT_EQ(ordnerAbbild(), vorher);
    }
    EXPECT_TRUE(daten_wiederherstellen(sicherung_).erfolgreich);
    EXPECT_EQ(liesUnten("liga/trainingsdatei"), "\"td\"\r\n");
}

// A backup cut off between its first and its last write leaves its flag; the restore then
// refuses the folder and changes nothing. Older backups, without any flag, restore as before.
TEST_F(SicherungTest, RestoreRefusesABackupThatWasCutOff) {
    fuellen();
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    ASSERT_TRUE(sichern().nicht_gesichert.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(sicherungsmarke_pfad(sicherung_)));  // only "Verzeichnis prüfen" writes it
    QFile flagge(sicherung_laeuft_pfad(sicherung_));
    ASSERT_TRUE(flagge.open(QIODevice::WriteOnly));
    flagge.close();
    const auto vorher = ordnerAbbild();
    const Wiederherstellungsergebnis e = daten_wiederherstellen(sicherung_);
    EXPECT_FALSE(e.erfolgreich);
    ASSERT_EQ(e.meldungen.size(), 2);
    EXPECT_EQ(e.meldungen[0], QStringLiteral("Die Datensicherung in diesem Verzeichnis wurde nicht zu Ende geführt und kann "
                                             "nicht eingelesen werden. Bitte sichern Sie die Daten erneut."));
    EXPECT_EQ(ordnerAbbild(), vorher);
    ASSERT_TRUE(sichern().nicht_gesichert.isEmpty());
    EXPECT_TRUE(daten_wiederherstellen(sicherung_).erfolgreich);
}

TEST_F(SicherungTest, RestoreReplacesListedFilesAndKeepsOthers) {
    fuellen();
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    ASSERT_TRUE(sichern().nicht_gesichert.isEmpty());
    const QByteArray ligen = liesUnten("liga/ligen");
    w("liga/ligen", liste({"L", "Neu"}));
    w("liga/Neu", liste({}));
    w("liga/trainingsdatei", RecordWriter().text(QStringLiteral("anders")));

    Protokoll p;
    const Wiederherstellungsergebnis e = daten_wiederherstellen(sicherung_, p.rueckmeldung());
    ASSERT_TRUE(e.erfolgreich) << e.meldungen.join(u'\n').toStdString();
    EXPECT_EQ(liesUnten("liga/ligen"), ligen);
    EXPECT_EQ(liesUnten("liga/trainingsdatei"), "\"td\"\r\n");
    EXPECT_NE(liesUnten("liga/Neu"), "<fehlt>");  // not listed, kept
    EXPECT_EQ(p.balken, (std::vector<int>{8, 15, 31, 38, 46, 54, 62, 69, 77, 92, 100}));
    EXPECT_TRUE(p.beschriftungen.isEmpty());
    // The working folder already had the coded file of "alt"? No: it has none, so it is asked.
    EXPECT_EQ(p.fragen, QStringList{"Alte Trainingsdatei vorhanden. [alt] Konvertieren?"});
    // The restore writes nothing into the backup.
    EXPECT_FALSE(QDir(sicherung_).exists("Liga/Trainingsplanung/trainingsbeteiligung_alt"));
}

TEST_F(SicherungTest, RestoreWithAMissingFileChangesNothing) {
    fuellen();
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    ASSERT_TRUE(sichern().nicht_gesichert.isEmpty());
    ASSERT_TRUE(QFile::remove(QDir(sicherung_).filePath("Liga/Spiele/SP106_k1")));
    w("liga/ligen", liste({"X"}));
    const auto vorher = ordnerAbbild();
    const auto sicherung_vorher = [&] {
        QDir::setCurrent(sicherung_);
        auto m = ordnerAbbild();
        QDir::setCurrent(arbeit_.path());
        return m;
    };
    const auto sv = sicherung_vorher();

    const Wiederherstellungsergebnis e = daten_wiederherstellen(sicherung_);
    EXPECT_FALSE(e.erfolgreich);
    ASSERT_EQ(e.meldungen.size(), 2);
    EXPECT_TRUE(e.meldungen[0].contains("SP106_k1")) << e.meldungen[0].toStdString();
    EXPECT_EQ(e.meldungen[1], "Es wurden keine Daten verändert.");
    EXPECT_EQ(ordnerAbbild(), vorher);  // no staged file left either
    EXPECT_EQ(sicherung_vorher(), sv);
}

// A pipe in place of a backup file, or a link out of the backup folder, ends the restore at
// once with a message that names it; nothing is changed.
TEST_F(SicherungTest, RestoreRefusesWhatIsNoRegularFileInTheBackup) {
    fuellen();
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    ASSERT_TRUE(sichern().nicht_gesichert.isEmpty());
    const QString fremd = wurzel_.filePath(QStringLiteral("fremd"));
    writeRecords(fremd, RecordWriter().text(QStringLiteral("Hallo")));
    const QString spiel = QDir(sicherung_).filePath(QStringLiteral("Liga/Spiele/SP106_k1"));
    const QString nachricht = QDir(sicherung_).filePath(QStringLiteral("Liga/Sondertermine/nachricht05.03.2024"));
    const struct {
        const char* was;
        QString datei;
        std::function<bool()> anlegen;
        const char* genannt;
    } faelle[] = {
        {"Pipe", spiel, [&] { return ::mkfifo(QFile::encodeName(spiel).constData(), 0600) == 0; },
         "Die Datei pwk_Sicherung/Liga/Spiele/SP106_k1 ist beschädigt. Sie ist keine gewöhnliche Datei."},
        {"Verweis hinaus", nachricht, [&] { return QFile::link(fremd, nachricht); },
         "Die Datei pwk_Sicherung/Liga/Sondertermine/nachricht05.03.2024 ist beschädigt. Sie verweist aus ihrem "
         "Ordner hinaus."},
        // Named by its path within the backup folder, not by the path of the folder it lies in.
        {"UTF-16", spiel,
         [&] {
             writeBytes(spiel, QByteArray("\xFF\xFE" "1\0\r\0\n\0", 8));
             return true;
         },
         "|Die Datei pwk_Sicherung/Liga/Spiele/SP106_k1 ist beschädigt (Position 0). Sie ist in UTF-16 gespeichert; "
         "Pitchwerk liest nur UTF-8 und Windows-1252.|"},
    };
    const auto vorher = ordnerAbbild();
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        QByteArray gesichert;
        ASSERT_TRUE(dateiLesen(f.datei, gesichert));
        ASSERT_TRUE(QFile::remove(f.datei));
        ASSERT_TRUE(f.anlegen());
        const auto zurueck = qScopeGuard([&] {
            QFile::remove(f.datei);
            writeBytes(f.datei, gesichert);
        });
        const std::optional<std::string> ergebnis = test::mitFrist(std::chrono::seconds(10), [&] {
            const Wiederherstellungsergebnis e = daten_wiederherstellen(sicherung_);
            return (e.erfolgreich ? "erfolgreich" : u'|' + e.meldungen.join(u'|') + u'|').toStdString();
        });
        ASSERT_TRUE(ergebnis.has_value()) << "blockiert";
        EXPECT_NE(ergebnis->find(f.genannt), std::string::npos) << *ergebnis;
        EXPECT_NE(ergebnis->find("Es wurden keine Daten verändert."), std::string::npos) << *ergebnis;
        EXPECT_EQ(ordnerAbbild(), vorher);
    }
}

// A backup over an earlier one is written beside it and takes its place when complete: what
// the earlier one holds besides the backed-up files (its marker, a file this run could not
// read) stays, nothing stands beside the folder afterwards, and the folder of a backup that
// had stepped aside when it was cut off (a file system without the folder swap) is put back
// by the next restore or backup. One that cannot write a file is removed and the earlier
// backup stays as it was.
TEST_F(SicherungTest, BackupOverAnEarlierOneKeepsWhatOnlyTheEarlierOneHolds) {
    fuellen();
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    ASSERT_TRUE(sicherungsmarke_schreiben(sicherung_, Date::fromYmd(2026, 3, 5)));
    ASSERT_TRUE(sichern().nicht_gesichert.isEmpty());
    const std::string taktik = inSicherung("liga/taktiken/TK_T");
    const auto beiSeite = [this] {
        QStringList l;
        for (const QString& e : QDir(QFileInfo(sicherung_).path()).entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
            if (e.startsWith(QFileInfo(QDir::cleanPath(sicherung_)).fileName() + u'.')) l << e;
        return l;
    };

    // A file the run cannot read: the earlier backup's copy is taken over.
    QFile::remove(unten("liga/taktiken/TK_T"));
    w("liga/trainingsdatei", RecordWriter().text(QStringLiteral("neu")));
    const Sicherungsergebnis e = sichern();
    EXPECT_EQ(e.nicht_gesichert, (QStringList{"\\liga\\taktiken\\TK_T"}));
    EXPECT_FALSE(e.fruehere_unveraendert);
    EXPECT_EQ(inSicherung("liga/trainingsdatei"), "\"neu\"\r\n");
    EXPECT_EQ(inSicherung("liga/taktiken/TK_T"), taktik);
    EXPECT_TRUE(sicherungsmarke_pruefen(sicherung_));
    EXPECT_EQ(inSicherung(kNichtGesichertDatei), "1\r\n\"\\liga\\taktiken\\TK_T\"\r\n");
    EXPECT_FALSE(QFileInfo::exists(sicherung_laeuft_pfad(sicherung_)));
    EXPECT_TRUE(beiSeite().isEmpty()) << beiSeite().join(u' ').toStdString();

    // A folder in the earlier backup where a file belongs: that file cannot be written, so the
    // new backup is not whole and the earlier one stays byte for byte.
    ASSERT_TRUE(QFile::remove(pfad_unter(sicherung_, QStringLiteral("liga/spiele/SP106_k1"))));
    ASSERT_TRUE(QDir(sicherung_).mkpath(QStringLiteral("Liga/Spiele/SP106_k1")));
    const Dateistand frueher = dateiStand(sicherung_);
    w("liga/trainingsdatei", RecordWriter().text(QStringLiteral("neuer")));
    const Sicherungsergebnis g = sichern();
    EXPECT_TRUE(g.fruehere_unveraendert);
    EXPECT_EQ(g.erster_schreibfehler, QStringLiteral("\\liga\\spiele\\SP106_k1"));
    EXPECT_EQ(g.schreibursache, EISDIR);
    EXPECT_EQ(dateiStand(sicherung_), frueher);
    EXPECT_TRUE(QFileInfo(pfad_unter(sicherung_, QStringLiteral("liga/spiele/SP106_k1"))).isDir());
    EXPECT_TRUE(beiSeite().isEmpty()) << beiSeite().join(u' ').toStdString();
    EXPECT_EQ(sicherung_meldung(g, sicherung_),
              "Die Datensicherung konnte nicht vollständig geschrieben werden: Die Datei liga/spiele/SP106_k1 konnte "
              "nicht gespeichert werden. An ihrer Stelle steht ein Ordner. Die frühere Sicherung ist unverändert.");
    // With the folder gone the next backup is whole again.
    ASSERT_TRUE(QDir(pfad_unter(sicherung_, QStringLiteral("liga/spiele/SP106_k1"))).removeRecursively());
    w("liga/trainingsdatei", RecordWriter().text(QStringLiteral("neu")));
    ASSERT_FALSE(sichern().fruehere_unveraendert);

    // Cut off between stepping the earlier backup aside and moving the new one in.
    const QString haupt = QDir::cleanPath(sicherung_);
    ASSERT_TRUE(QDir().rename(haupt, haupt + QStringLiteral(".pwk_alt")));
    ASSERT_TRUE(QDir().mkpath(haupt + QStringLiteral(".pwk_neu/Liga")));
    w("liga/trainingsdatei", RecordWriter().text(QStringLiteral("danach")));
    const Wiederherstellungsergebnis r = daten_wiederherstellen(sicherung_);
    EXPECT_TRUE(r.erfolgreich) << r.meldungen.join(u' ').toStdString();
    EXPECT_EQ(liesUnten("liga/trainingsdatei"), "\"neu\"\r\n");
    EXPECT_TRUE(beiSeite().isEmpty()) << beiSeite().join(u' ').toStdString();
}

// A backup over an earlier one on a disk that runs out part way (a changed season, one
// large attendance file among the changed files): the new backup goes again, the earlier
// one stays byte for byte and restores the season it holds, and the box says why. On a
// small tmpfs where the test may mount one, and on a disk whose writes are made to fail as
// a full one's (everywhere).
class VolleSicherungTest : public SicherungTest {
protected:
    void SetUp() override {
        SicherungTest::SetUp();
        stick_ = wurzel_.filePath(QStringLiteral("stick"));
        ASSERT_TRUE(QDir().mkpath(stick_));
        sicherung_ = stick_ + QStringLiteral("/pwk_Sicherung");
    }
    void TearDown() override {
        pwk_schreibfehler_setzen(nullptr, 0, 0);
        if (eingehaengt_) ::umount2(QFile::encodeName(stick_).constData(), MNT_DETACH);
        SicherungTest::TearDown();
    }

    // `voll` leaves the stick with about 64 KB free.
    void pruefen(const std::function<void()>& voll) {
        fuellen();
        ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
        ASSERT_TRUE(sicherungsmarke_schreiben(sicherung_, Date::fromYmd(2026, 3, 5)));
        ASSERT_TRUE(sichern().nicht_gesichert.isEmpty());
        const Dateistand saison = dateiStand();
        const Dateistand frueher = dateiStand(sicherung_);

        w("liga/trainingsbeteiligung/TDPWK_td", beteiligung(3, 25));
        w("liga/trainingsbeteiligung/trainingsbeteiligung_td", beteiligung(600, 50));
        w("liga/sondertermine/nachricht05.03.2024", RecordWriter().text(QStringLiteral("Neu")));
        voll();
        const Sicherungsergebnis e = sichern();
        EXPECT_TRUE(e.fruehere_unveraendert);
        EXPECT_EQ(e.schreibursache, ENOSPC);
        EXPECT_EQ(sicherung_meldung(e, sicherung_),
                  "Die Datensicherung konnte nicht vollständig geschrieben werden: Auf dem Datenträger ist kein Platz "
                  "mehr. Die frühere Sicherung ist unverändert.");
        EXPECT_EQ(unterschiede(dateiStand(sicherung_), frueher), QStringList{});
        const QStringList neben = QDir(stick_).entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden);
        EXPECT_TRUE(neben == QStringList{"pwk_Sicherung"} || neben == (QStringList{"fueller", "pwk_Sicherung"}))
            << neben.join(u' ').toStdString();

        const Wiederherstellungsergebnis r = daten_wiederherstellen(sicherung_);
        ASSERT_TRUE(r.erfolgreich) << r.meldungen.join(u'\n').toStdString();
        const Dateistand danach = dateiStand();
        for (const char* rel : {"liga/trainingsbeteiligung/TDPWK_td", "liga/trainingsbeteiligung/trainingsbeteiligung_td",
                                "liga/sondertermine/nachricht05.03.2024"})
            EXPECT_TRUE(danach.at(QString::fromUtf8(rel)) == saison.at(QString::fromUtf8(rel))) << rel;
    }

    // The files whose bytes differ, or that only one of the two holds.
    static QStringList unterschiede(const Dateistand& a, const Dateistand& b) {
        QStringList l;
        for (const auto& [name, bytes] : a)
            if (!b.count(name) || b.at(name) != bytes) l << name;
        for (const auto& [name, bytes] : b)
            if (!a.count(name)) l << name;
        return l;
    }

    QString stick_;
    bool eingehaengt_ = false;
};

TEST_F(VolleSicherungTest, AufEinemVollenTmpfsBleibtDieFruehereSicherung) {
    if (::mount("tmpfs", QFile::encodeName(stick_).constData(), "tmpfs", 0, "size=1m") != 0)
        GTEST_SKIP() << "no tmpfs can be mounted here (" << std::strerror(errno)
                     << "); VolleSicherungTest.AufEinerVollenPlatteBleibtDieFruehereSicherung covers the case";
    eingehaengt_ = true;
    pruefen([this] {
        struct statvfs platz {};
        ASSERT_EQ(::statvfs(QFile::encodeName(stick_).constData(), &platz), 0);
        const qint64 frei = static_cast<qint64>(platz.f_bavail) * static_cast<qint64>(platz.f_frsize);
        ASSERT_GT(frei, 64 * 1024);
        QFile fueller(stick_ + QStringLiteral("/fueller"));
        ASSERT_TRUE(fueller.open(QIODevice::WriteOnly));
        ASSERT_EQ(fueller.write(QByteArray(frei - 64 * 1024, 'f')), frei - 64 * 1024);
    });
}

TEST_F(VolleSicherungTest, AufEinerVollenPlatteBleibtDieFruehereSicherung) {
    pruefen([this] { pwk_schreibfehler_setzen(QFile::encodeName(stick_).constData(), 64 * 1024, ENOSPC); });
    EXPECT_GT(pwk_schreibfehler_verweigert(), 0);
}

// A folder whose first file, the flag of a running backup, cannot be written: nothing else is
// written, and the box names the cause.
TEST_F(VolleSicherungTest, OhneDieFlaggeNenntDieMeldungDieUrsache) {
    fuellen();
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    const auto vorher = dateiStand(sicherung_);
    for (const auto& [fehler, nachBytes, ursache] :
         {std::tuple{ENOSPC, 0LL, "Auf dem Datenträger ist kein Platz mehr."},
          std::tuple{EROFS, -1LL, "Der Ordner „%1“ ist schreibgeschützt."}}) {
        SCOPED_TRACE(fehler);
        pwk_schreibfehler_setzen(QFile::encodeName(sicherung_).constData(), nachBytes, fehler);
        const Sicherungsergebnis e = sichern();
        pwk_schreibfehler_setzen(nullptr, 0, 0);
        EXPECT_EQ(e.nicht_gesichert, QStringList{QStringLiteral("\\pwk_sicherung_laeuft.txt")});
        EXPECT_EQ(e.schreibursache, fehler);
        EXPECT_EQ(sicherung_meldung(e, sicherung_),
                  QStringLiteral("Die Datensicherung ist unvollständig. ") +
                      QString::fromUtf8(ursache).replace(QLatin1String("%1"), FileError::anzeigeName(sicherung_)) +
                      QStringLiteral(" Nicht gesichert:\n") + sicherung_anzeige(QStringList{QStringLiteral("\\pwk_sicherung_laeuft.txt")}).front());
        EXPECT_EQ(dateiStand(sicherung_), vorher);
    }
}

// Into a new folder on a disk that runs out: the box names the cause, and a backup whose list
// of unsaved files could not be written either keeps the flag of a backup cut off, so that
// no restore takes it for a whole one.
TEST_F(VolleSicherungTest, EineNeueSicherungOhneIhreListeBleibtAlsAbgebrochenMarkiert) {
    fuellen();
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    pwk_schreibfehler_setzen(QFile::encodeName(stick_).constData(), 16 * 1024, ENOSPC);
    const Sicherungsergebnis e = sichern();
    pwk_schreibfehler_setzen(nullptr, 0, 0);
    ASSERT_FALSE(e.nicht_gesichert.isEmpty());
    EXPECT_FALSE(e.fruehere_unveraendert);
    EXPECT_TRUE(sicherung_meldung(e, sicherung_)
                    .startsWith(QStringLiteral("Die Datensicherung ist unvollständig. Auf dem Datenträger ist kein Platz "
                                               "mehr. Nicht gesichert:\n")))
        << sicherung_meldung(e, sicherung_).toStdString();
    EXPECT_TRUE(QFileInfo::exists(sicherung_laeuft_pfad(sicherung_)));
    const auto vorher = ordnerAbbild();
    const Wiederherstellungsergebnis r = daten_wiederherstellen(sicherung_);
    EXPECT_FALSE(r.erfolgreich);
    ASSERT_FALSE(r.meldungen.isEmpty());
    EXPECT_TRUE(r.meldungen.front().startsWith(QStringLiteral("Die Datensicherung in diesem Verzeichnis wurde nicht zu Ende geführt")))
        << r.meldungen.front().toStdString();
    EXPECT_EQ(ordnerAbbild(), vorher);
}

// The box after a backup that did not save everything: the cause of a failed write in a
// coach's words, a full or read-only disk for the backup folder as a whole, other faults
// with the file; at most twenty files by name.
TEST(SicherungMeldung, NenntUrsacheUndHoechstensZwanzigDateien) {
    const QString ordner = QStringLiteral("/media/stick/pwk_Sicherung/");
    QStringList viele;
    for (int i = 1; i <= 25; ++i) viele << QStringLiteral("\\liga\\uebungen\\U%1").arg(i);
    QStringList zwanzig = sicherung_anzeige(viele.mid(0, 20));
    const struct {
        const char* fall;
        Sicherungsergebnis e;
        QString meldung;
    } faelle[] = {
        {"alles gesichert", {}, {}},
        {"nicht lesbar", {false, false, false, {QStringLiteral("\\liga\\taktiken\\TK_T")}, {}, 0},
         QStringLiteral("Die Datensicherung ist unvollständig. Nicht gesichert:\nliga/taktiken/TK_T")},
        {"voll, neuer Ordner", {false, false, false, viele, viele.front(), ENOSPC},
         QStringLiteral("Die Datensicherung ist unvollständig. Auf dem Datenträger ist kein Platz mehr. Nicht gesichert:\n") +
             zwanzig.join(u'\n') + QStringLiteral("\n… und 5 weitere")},
        {"schreibgeschützt, frühere Sicherung", {false, false, true, viele, viele.front(), EROFS},
         QStringLiteral("Die Datensicherung konnte nicht vollständig geschrieben werden: Der Ordner „/media/stick/pwk_Sicherung“ "
                        "ist schreibgeschützt. Die frühere Sicherung ist unverändert.")},
        {"Prüfung misslungen", {false, false, true, {viele.front()}, viele.front(), 0},
         QStringLiteral("Die Datensicherung konnte nicht vollständig geschrieben werden: Die Datei liga/uebungen/U1 konnte "
                        "nicht gespeichert werden. Die frühere Sicherung ist unverändert.")},
    };
    for (const auto& f : faelle) EXPECT_EQ(sicherung_meldung(f.e, ordner), f.meldung) << f.fall;
}

TEST_F(SicherungTest, IncompleteBackupRestoresKeepingTheWorkingCopies) {
    fuellen();
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    ASSERT_TRUE(QDir(sicherung_).mkdir("Liga/Spiele/SP106_k1"));
    ASSERT_EQ(sichern().nicht_gesichert.size(), 1);
    const QByteArray spiel_vorher = liesUnten("liga/spiele/SP106_k1");
    const Wiederherstellungsergebnis e = daten_wiederherstellen(sicherung_);
    ASSERT_TRUE(e.erfolgreich) << e.meldungen.join(u'\n').toStdString();
    EXPECT_EQ(e.behalten, (QStringList{"\\liga\\spiele\\SP106_k1", "\\liga\\spiele\\SP106_k1"}));
    EXPECT_EQ(liesUnten("liga/spiele/SP106_k1"), spiel_vorher);
}

// A restore of more files than the process may hold open at once: every file is restored.
TEST_F(SicherungTest, RestoreOfMoreFilesThanMayBeOpenAtOnce) {
    fuellen();
    constexpr int kUebungen = 200;
    QStringList namen;
    for (int i = 0; i < kUebungen; ++i) {
        const QString name = QStringLiteral("U%1").arg(i);
        namen << name;
        RecordWriter ue;
        for (int k = 0; k < 5; ++k) ue.text(QStringLiteral("Kat%1").arg(k));
        ue.line({n(1), n(2), n(3)}).text(QStringLiteral("Beschreibung %1").arg(i)).text(QStringLiteral("ganz")).number(0);
        w(QStringLiteral("liga/uebungen/") + name, ue);
    }
    w("liga/uebungen/alle_uebungen", liste(namen));
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    ASSERT_TRUE(sichern().nicht_gesichert.isEmpty());
    for (const QString& name : namen) schreibeUnten(QStringLiteral("liga/uebungen/") + name, "\"anders\"\r\n");

    rlimit vorher{};
    ASSERT_EQ(::getrlimit(RLIMIT_NOFILE, &vorher), 0);
    const auto zurueck = qScopeGuard([&] { ::setrlimit(RLIMIT_NOFILE, &vorher); });
    const auto offen = static_cast<rlim_t>(QDir(QStringLiteral("/proc/self/fd")).entryList(QDir::AllEntries | QDir::NoDotAndDotDot).size());
    rlimit knapp = vorher;
    knapp.rlim_cur = std::min<rlim_t>(vorher.rlim_cur, offen + 100);
    ASSERT_LT(knapp.rlim_cur, static_cast<rlim_t>(kUebungen));
    ASSERT_EQ(::setrlimit(RLIMIT_NOFILE, &knapp), 0);
    const Wiederherstellungsergebnis e = daten_wiederherstellen(sicherung_);
    ::setrlimit(RLIMIT_NOFILE, &vorher);
    ASSERT_TRUE(e.erfolgreich) << e.meldungen.join(u'\n').toStdString();
    for (const QString& name : namen) {
        const QString rel = QStringLiteral("liga/uebungen/") + name;
        ASSERT_EQ(lies(rel), inSicherung(QStringLiteral("\\") + rel)) << name.toStdString();
    }
    EXPECT_FALSE(QFileInfo::exists(wiederherstellungsjournal_pfad()));
}

TEST_F(SicherungTest, RestoreOptionalFiles) {
    fuellen();
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    ASSERT_TRUE(sichern().nicht_gesichert.isEmpty());
    // A coded file in the working folder but not in the backup: kept, nothing asked.
    w("liga/trainingsbeteiligung/trainingsbeteiligung_alt", beteiligung(1, 50));
    const QByteArray codiert = liesUnten("liga/trainingsbeteiligung/trainingsbeteiligung_alt");
    // Planning files missing from an old backup.
    for (const char* rel : {"Liga/Trainingsplanung/training_plan.txt", "Liga/Trainingsplanung/trainingstage.txt",
                            "Liga/Trainingsplanung/trainingsplanung_verplant.txt"}) {
        ASSERT_TRUE(QFile::remove(QDir(sicherung_).filePath(rel)));
    }
    const QByteArray tage = liesUnten("liga/trainingsplanung/trainingstage.txt");
    Protokoll p;
    const Wiederherstellungsergebnis e = daten_wiederherstellen(sicherung_, p.rueckmeldung());
    ASSERT_TRUE(e.erfolgreich) << e.meldungen.join(u'\n').toStdString();
    EXPECT_TRUE(p.fragen.isEmpty());
    EXPECT_EQ(liesUnten("liga/trainingsbeteiligung/trainingsbeteiligung_alt"), codiert);
    EXPECT_EQ(liesUnten("liga/trainingsplanung/training_plan.txt"), "0\r\n");
    EXPECT_EQ(liesUnten("liga/trainingsplanung/trainingstage.txt"), tage);
    EXPECT_FALSE(QFileInfo::exists(QDir(sicherung_).filePath("Liga/Trainingsplanung/training_plan.txt")));
}

TEST_F(SicherungTest, RestoreNeedsTheLeagueList) {
    ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
    const Wiederherstellungsergebnis e = daten_wiederherstellen(sicherung_);
    EXPECT_FALSE(e.erfolgreich);
    EXPECT_EQ(e.meldungen, QStringList{"Keine Daten - Verzeichnis nicht vorhanden."});
}

class UmwandlungTest : public SicherungTest {
protected:
    // A backup of one training file "td" with only its old attendance file.
    void vorbereiten() {
        ASSERT_TRUE(sicherungsbaum_anlegen(sicherung_));
        const QDir s(sicherung_);
        const auto sw = [&](const QString& rel, const RecordWriter& r) { writeRecords(s.filePath(rel), r); };
        sw("Liga/ligen", liste({}));
        sw("Liga/Trainingsbeteiligung/Tdateien", liste({"td"}));
        RecordWriter alt;
        alt.number(1).line({d(2024, 3, 5), t("Training")}).line({t("2"), t("1"), t("J")});
        alt.line({t("Anna"), t("verhindert"), t("sehr gut"), Item()});
        alt.line({t("Ben"), t("krank"), t("sehr schlecht"), n(1)});
        alt.line({t("Cem"), t("zu spät"), t("gut"), Item()});
        for (int i = 0; i < 22; ++i) alt.line({t(""), t(""), t(""), Item()});
        sw("Liga/Trainingsbeteiligung/TDPWK_td", alt);
        sw("Liga/Spielerkader_alle", liste({}));
        sw("Liga/Spiele/noten", liste({}));
        sw("WPK_sondertermine", liste({}));
        sw("wichtige_telefonnumern", liste({}));
        sw("Liga/Sondertermine/nachricht_termine", liste({}));
        sw("Liga/Taktiken/taktiken_alle", liste({}));
        sw("Liga/Uebungen/alle_uebungen", liste({}));
        sw("Liga/Trainingseinheiten/alle_tes", liste({}));
        for (const char* a : {"WPK_aktuelle_liga", "WPK_aktuelle_mannschaft", "WPK_aktuelle_spielerkadereinheit",
                              "trainingsdatei"}) {
            sw(QStringLiteral("Liga/") + a, RecordWriter().text("x"));
        }
        QDir().mkpath(unten("liga"));
    }
};

TEST_F(UmwandlungTest, YesWritesTheCodedFile) {
    vorbereiten();
    Protokoll p;
    const Wiederherstellungsergebnis e = daten_wiederherstellen(sicherung_, p.rueckmeldung());
    ASSERT_TRUE(e.erfolgreich) << e.meldungen.join(u'\n').toStdString();
    EXPECT_EQ(p.fragen, QStringList{"Alte Trainingsdatei vorhanden. [td] Konvertieren?"});
    QByteArray erwartet = "1\r\n#2024-03-05#,\"Training\"\r\n\"2\",\"1\",1\r\n\"Anna\",4,1,0\r\n\"Ben\",2,5,1\r\n"
                          "\"Cem\",1,2,0\r\n";
    for (int i = 0; i < 22; ++i) erwartet += "\"\",1,3,0\r\n";
    for (int i = 0; i < 25; ++i) erwartet += ",,,\r\n";
    EXPECT_EQ(liesUnten("liga/trainingsbeteiligung/trainingsbeteiligung_td"), erwartet);
    EXPECT_EQ(erwartet.count("\r\n"), 53);
}

TEST_F(UmwandlungTest, NoWritesNoCodedFile) {
    vorbereiten();
    Protokoll p;
    p.antwort = false;
    ASSERT_TRUE(daten_wiederherstellen(sicherung_, p.rueckmeldung()).erfolgreich);
    EXPECT_EQ(p.fragen.size(), 1);
    EXPECT_EQ(liesUnten("liga/trainingsbeteiligung/trainingsbeteiligung_td"), "<fehlt>");
    EXPECT_NE(liesUnten("liga/trainingsbeteiligung/TDPWK_td"), "<fehlt>");
}

// The start after a restore cut off during its renames, by what its journal finds: the
// files it names in their order, each staged ("da"), renamed already ("umbenannt") or lost
// ("fehlt"). A pid of a process that has ended names the staged files.
TEST_F(SicherungTest, UnterbrocheneWiederherstellungBeimStart) {
    const pid_t tot = ::fork();
    if (tot == 0) ::_exit(0);
    ASSERT_EQ(::waitpid(tot, nullptr, 0), tot);
    enum Zustand { Da, Umbenannt, Fehlt };
    using Ausgang = WiederherstellungsFortsetzung;
    const struct {
        const char* was;
        std::vector<Zustand> dateien;
        Ausgang::Ausgang ausgang;
        const char* neu;  // per file: 1 when it ends with its new content
        const char* meldung;
    } faelle[] = {
        {"alle bereit", {Da, Da, Da}, Ausgang::Abgeschlossen, "111", "Sie wurde jetzt abgeschlossen"},
        {"mitten in den Umbenennungen", {Umbenannt, Da, Da}, Ausgang::Abgeschlossen, "111", "Sie wurde jetzt abgeschlossen"},
        {"nach der letzten Umbenennung", {Umbenannt, Umbenannt, Umbenannt}, Ausgang::Abgeschlossen, "111",
         "Sie wurde jetzt abgeschlossen"},
        {"eine bereite Datei fehlt", {Da, Fehlt, Da}, Ausgang::Zurueckgenommen, "000", "Es gelten die bisherigen Daten"},
        {"nach einer Umbenennung fehlt eine", {Umbenannt, Da, Fehlt}, Ausgang::Unvollstaendig, "100",
         "Ein Teil der Daten ist schon wiederhergestellt"},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.was);
        arbeitsordnerErneuern();
        RecordWriter journal;
        journal.number(static_cast<double>(f.dateien.size()));
        for (std::size_t i = 0; i < f.dateien.size(); ++i) {
            const QString ziel = QStringLiteral("datei%1").arg(i);
            const QString temporaer = ziel + QStringLiteral(".pwk~%1~AbCdE%2").arg(tot).arg(i);
            schreibeUnten(ziel, RecordWriter().text(f.dateien[i] == Umbenannt ? QStringLiteral("neu") : QStringLiteral("alt")));
            const QByteArray neu = RecordWriter().text(QStringLiteral("neu")).bytes();
            if (f.dateien[i] == Da) {
                QFile t(unten(temporaer));
                ASSERT_TRUE(t.open(QIODevice::WriteOnly) && t.write(neu) == neu.size());
            }
            journal.line({Item::text(temporaer), Item::text(ziel), n(static_cast<double>(neu.size()))});
        }
        writeRecords(wiederherstellungsjournal_pfad(), journal);

        // The start's clean-up leaves a journalled set alone.
        EXPECT_EQ(liegengebliebene_entfernen(QDir::currentPath(), wiederherstellungsjournal_dateien()), 0);
        const WiederherstellungsFortsetzung w = unterbrochene_wiederherstellung_fortsetzen();
        EXPECT_EQ(w.ausgang, f.ausgang);
        EXPECT_TRUE(w.meldung.startsWith(QStringLiteral("Die letzte Wiederherstellung der Daten wurde unterbrochen")));
        EXPECT_TRUE(w.meldung.contains(QString::fromUtf8(f.meldung))) << w.meldung.toStdString();
        QStringList uebrig = QDir::current().entryList(QDir::Files | QDir::Hidden);
        QStringList erwartet;
        for (std::size_t i = 0; i < f.dateien.size(); ++i) {
            erwartet << QStringLiteral("datei%1").arg(i);
            EXPECT_EQ(lies(QStringLiteral("datei%1").arg(i)), f.neu[i] == '1' ? "\"neu\"\r\n" : "\"alt\"\r\n") << i;
        }
        EXPECT_EQ(uebrig, erwartet);  // no journal, no staged file
        EXPECT_EQ(unterbrochene_wiederherstellung_fortsetzen().ausgang, Ausgang::Keine);
    }

    // A rename that fails keeps the journal and its files for the next start, and says so.
    arbeitsordnerErneuern();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("ordner/drin")));
    const QString temporaer = QStringLiteral("ordner.pwk~%1~AbCdEf").arg(tot);
    schreibeUnten(temporaer, RecordWriter().text(QStringLiteral("neu")));
    RecordWriter journal;
    journal.number(1).line({Item::text(temporaer), Item::text(QStringLiteral("ordner")), n(7)});
    writeRecords(wiederherstellungsjournal_pfad(), journal);
    const WiederherstellungsFortsetzung w = unterbrochene_wiederherstellung_fortsetzen();
    EXPECT_EQ(w.ausgang, Ausgang::Gescheitert);
    EXPECT_TRUE(w.meldung.contains(QStringLiteral("ordner konnte nicht gespeichert werden"))) << w.meldung.toStdString();
    EXPECT_EQ(liegengebliebene_entfernen(QDir::currentPath(), wiederherstellungsjournal_dateien()), 0);
    EXPECT_TRUE(QFileInfo::exists(unten(temporaer)));
    EXPECT_TRUE(QFileInfo::exists(wiederherstellungsjournal_pfad()));
}

}  // namespace
}  // namespace pwk
