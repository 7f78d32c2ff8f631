// Kept file content looked up within a folder held open for a walk over its files.
#include "core/dateien/dateiblick.h"
#include "core/dateien/dateiwerte.h"
#include "core/dateien/record_cache.h"
#include "testhilfe.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <chrono>
#include <cstdint>
#include <memory>
#include <optional>
#include <stdexcept>
#include <thread>

namespace pwk {
namespace {

using test::ArbeitsordnerTest;

using DateiordnerTest = ArbeitsordnerTest;

// The same content as by full path; a missing name or a subfolder gives none; a rewritten
// file is read anew; a folder that cannot be opened is looked up by full paths.
TEST_F(DateiordnerTest, InhaltWieUeberDenGanzenPfad) {
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("liga/spiele/unter")));
    schreibeUnten(QStringLiteral("liga/spiele/a"), QByteArray("1\r\n\"x\"\r\n"));
    const Dateiordner ordner(QDir::current().absoluteFilePath(QStringLiteral("liga/spiele")));

    auto inhalt = ordner.inhalt(QStringLiteral("a"));
    ASSERT_TRUE(inhalt);
    ASSERT_EQ(inhalt->items().size(), 2u);
    EXPECT_EQ(inhalt->items()[1].toText(), QStringLiteral("x"));
    const auto ueberPfad = dateiinhalt(ordner.pfad() + QStringLiteral("/a"));
    ASSERT_TRUE(ueberPfad);
    EXPECT_EQ(ueberPfad->items(), inhalt->items());
    EXPECT_EQ(ordner.inhalt(QStringLiteral("b")), nullptr);
    // A folder in place of a file is no missing file: its content holds the fault.
    const auto unter = ordner.inhalt(QStringLiteral("unter"));
    ASSERT_TRUE(unter);
    EXPECT_TRUE(unter->items().empty());
    ASSERT_TRUE(unter->lesefehler());
    EXPECT_EQ(unter->lesefehler()->meldung(),
              QStringLiteral("Die Datei liga/spiele/unter ist beschädigt. Sie ist ein Ordner, keine Datei."));

    schreibeUnten(QStringLiteral("liga/spiele/a"), QByteArray("2\r\n\"yz\"\r\n"));
    inhalt = ordner.inhalt(QStringLiteral("a"));
    ASSERT_TRUE(inhalt);
    EXPECT_EQ(inhalt->items()[1].toText(), QStringLiteral("yz"));

    ASSERT_TRUE(QDir().mkpath(QStringLiteral("liga/zu")));
    schreibeUnten(QStringLiteral("liga/zu/a"), QByteArray("1\r\n"));
    // Searchable but not listable: the folder cannot be opened, its files are still found.
    ASSERT_TRUE(QFile::setPermissions(QStringLiteral("liga/zu"), QFileDevice::ExeOwner | QFileDevice::WriteOwner));
    {
        const Dateiordner zu(QDir::current().absoluteFilePath(QStringLiteral("liga/zu")));
        const auto a = zu.inhalt(QStringLiteral("a"));
        ASSERT_TRUE(a);
        EXPECT_EQ(a->items().size(), 1u);
    }
    ASSERT_TRUE(QFile::setPermissions(QStringLiteral("liga/zu"),
                                      QFileDevice::ReadOwner | QFileDevice::WriteOwner | QFileDevice::ExeOwner));

    const Dateiordner fehlt(QDir::current().absoluteFilePath(QStringLiteral("liga/keiner")));
    EXPECT_EQ(fehlt.inhalt(QStringLiteral("a")), nullptr);
}

// The kept files stay within their bound: the least recently used go first, a file used a
// moment ago stays, a dropped file is read again (same content, new copy), and a lower
// bound takes effect at once.
TEST_F(DateiordnerTest, GehalteneDateienBleibenInIhrerGrenze) {
    dateiinhalte_vergessen();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("liga")));
    const QByteArray zeile = QByteArray("\"") + QByteArray(200, 'x') + "\",1,2,3\r\n";
    for (int i = 0; i < 20; ++i) schreibeUnten(QStringLiteral("liga/d%1").arg(i), zeile.repeated(50));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // old enough to be kept
    const auto pfad = [](int i) { return unten(QStringLiteral("liga/d%1").arg(i)); };

    const auto erste = dateiinhalt(pfad(0));
    ASSERT_TRUE(erste);
    const std::size_t eine = dateiinhalte_bytes();
    ASSERT_GT(eine, 50u * 200u);  // the bytes count
    dateiinhalte_grenze_setzen(eine * 5);  // room for five files
    for (int i = 1; i < 20; ++i) {
        ASSERT_TRUE(dateiinhalt(pfad(i)));
        ASSERT_TRUE(dateiinhalt(pfad(0)));  // used again and again: never the oldest
        EXPECT_LE(dateiinhalte_bytes(), eine * 5);
    }
    EXPECT_EQ(dateiinhalt(pfad(0)), erste);  // still the same kept copy
    const auto wieder = dateiinhalt(pfad(1));  // dropped long ago: read anew
    ASSERT_TRUE(wieder);
    EXPECT_EQ(wieder->items(), erste->items());
    EXPECT_EQ(dateiinhalt(pfad(1)), wieder);  // and kept again

    dateiinhalte_grenze_setzen(eine);
    EXPECT_LE(dateiinhalte_bytes(), eine);
    dateiinhalte_grenze_setzen(kDateiinhalteStandardGrenze);
    dateiinhalte_vergessen();
    EXPECT_EQ(dateiinhalte_bytes(), 0u);
}

// A kept work file that the program writes over in its place (same inode, same size) is
// read anew: the write moves its times.
TEST_F(DateiordnerTest, AmOrtUeberschriebeneDateiWirdNeuGelesen) {
    dateiinhalte_vergessen();
    schreibeUnten(QStringLiteral("starter2"), RecordWriter().number(1));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // old enough to be kept
    const QString pfad = unten(QStringLiteral("starter2"));
    ASSERT_EQ(dateiinhalt(pfad)->erstes()->toNumber(), 1);
    ASSERT_EQ(dateiinhalt(pfad), dateiinhalt(pfad));  // kept
    schreibeUnten(QStringLiteral("starter2"), RecordWriter().number(0));
    EXPECT_EQ(dateiinhalt(pfad)->erstes()->toNumber(), 0);
}

// Bytes read before are taken only while the file keeps the identity it had before their
// read and is old enough to trust; a file rewritten, removed or young is read anew.
TEST_F(DateiordnerTest, VorgeleseneBytesNurBeiGleicherKennung) {
    dateiinhalte_vergessen();
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("liga")));
    enum class Danach { Nichts, Umschreiben, Entfernen };
    const struct {
        const char* name;
        bool alt;  // rested before the read
        Danach danach;
        int erwartet;  // the first item of the content then; 0: none
    } faelle[] = {
        {"unveraendert", true, Danach::Nichts, 99},  // the bytes read before, not the file's
        {"umgeschrieben", true, Danach::Umschreiben, 2},
        {"entfernt", true, Danach::Entfernen, 0},
        {"jung", false, Danach::Nichts, 1},
    };
    for (const auto& f : faelle) {
        const QString name = QStringLiteral("liga/%1").arg(QString::fromUtf8(f.name));
        if (f.alt) schreibeUnten(name, QByteArray("1\r\n"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    for (const auto& f : faelle) {
        const QString name = QStringLiteral("liga/%1").arg(QString::fromUtf8(f.name));
        if (!f.alt) schreibeUnten(name, QByteArray("1\r\n"));
        Vorgelesen v = datei_vorlesen(unten(name));
        ASSERT_TRUE(v.kennung) << f.name;
        EXPECT_EQ(v.bytes, QByteArray("1\r\n")) << f.name;
        v.bytes = QByteArray("99\r\n");  // tells whether these bytes were taken
        if (f.danach == Danach::Umschreiben) schreibeUnten(name, QByteArray("2\r\n"));
        if (f.danach == Danach::Entfernen) {
            ASSERT_TRUE(QFile::remove(name));
        }
        const auto inhalt = dateiinhalt(unten(name), v);
        if (f.erwartet == 0) {
            EXPECT_EQ(inhalt, nullptr) << f.name;
            continue;
        }
        ASSERT_TRUE(inhalt) << f.name;
        EXPECT_EQ(inhalt->erstes()->toInt(), f.erwartet) << f.name;
    }
    EXPECT_FALSE(datei_vorlesen(unten(QStringLiteral("liga/keine"))).kennung);
    EXPECT_FALSE(datei_vorlesen(unten(QStringLiteral("liga"))).kennung);  // a folder
    dateiinhalte_vergessen();
}

// A load that records only the presence of files, as the watched listings tell it, makes no
// status call per file, and its check still sees every change: a file created (also under
// another case of its name), removed or rewritten after the load, in a large folder and in a
// small one; one written in place where the folder is compared file by file; and a file
// written just before the load, which is never trusted.
TEST_F(DateiordnerTest, GesehenePraesenzSiehtJedeAenderung) {
    enum class Aenderung { Keine, Anlegen, AnlegenAndereSchreibung, Entfernen, Umschreiben, AnOrt, EbenGeschrieben };
    struct Fall {
        const char* name;
        int dateien;
        Aenderung aenderung;
        bool unveraendert;
    };
    constexpr int kGross = 70;  // more than the folders compared file by file
    const Fall faelle[] = {
        {"gross_nichts", kGross, Aenderung::Keine, true},
        {"gross_angelegt", kGross, Aenderung::Anlegen, false},
        {"gross_anders_geschrieben", kGross, Aenderung::AnlegenAndereSchreibung, false},
        {"gross_entfernt", kGross, Aenderung::Entfernen, false},
        {"gross_umgeschrieben", kGross, Aenderung::Umschreiben, false},
        {"gross_eben_geschrieben", kGross, Aenderung::EbenGeschrieben, false},
        {"klein_nichts", 3, Aenderung::Keine, true},
        {"klein_angelegt", 3, Aenderung::Anlegen, false},
        {"klein_entfernt", 3, Aenderung::Entfernen, false},
        {"klein_umgeschrieben", 3, Aenderung::Umschreiben, false},
        {"klein_an_ort", 3, Aenderung::AnOrt, false},
        {"klein_eben_geschrieben", 3, Aenderung::EbenGeschrieben, false},
    };
    const auto datei = [](const Fall& f, const QString& name) { return QStringLiteral("%1/f%2").arg(f.name, name); };
    for (const Fall& f : faelle) {
        ASSERT_TRUE(QDir().mkpath(QLatin1String(f.name)));
        for (int i = 0; i < f.dateien; ++i) schreibeUnten(datei(f, QString::number(i)), QByteArray("1\r\n"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the folders rest, as a user's do

    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        if (f.aenderung == Aenderung::EbenGeschrieben) schreibeUnten(datei(f, QStringLiteral("1")), QByteArray("22\r\n"));
        std::vector<QStringList> namen;
        for (int i = 0; i < f.dateien; ++i) namen.push_back({QString::number(i)});
        namen.push_back({QStringLiteral("x")});  // missing
        pwk::Dateistand stand;
        const std::uint64_t vorher = dateistand_statusaufrufe();
        {
            const pwk::Dateistand::Aufzeichnung aufzeichnung(stand);
            for (const Dateiblick& d : dateien_ansehen(QStringLiteral("\\%1\\f").arg(QLatin1String(f.name)), namen)) {
                ASSERT_TRUE(d.beobachtet);
                dateistand_merken(d);
            }
        }
        EXPECT_EQ(dateistand_statusaufrufe() - vorher, 1u);  // the folder's identity only
        if (f.dateien == kGross && f.aenderung != Aenderung::EbenGeschrieben) {
            const std::uint64_t vorPruefung = dateistand_statusaufrufe();
            EXPECT_TRUE(stand.unveraendert());
            EXPECT_EQ(dateistand_statusaufrufe() - vorPruefung, 1u);  // the folder again, no file
        }
        switch (f.aenderung) {
            case Aenderung::Keine:
            case Aenderung::EbenGeschrieben:
                break;
            case Aenderung::Anlegen:
                writeBytes(unten(datei(f, QStringLiteral("x"))), QByteArray("1\r\n"));
                break;
            case Aenderung::AnlegenAndereSchreibung:
                writeBytes(unten(QStringLiteral("%1/F%2").arg(f.name, QStringLiteral("X"))), QByteArray("1\r\n"));
                break;
            case Aenderung::Entfernen:
                ASSERT_TRUE(QFile::remove(unten(datei(f, QStringLiteral("2")))));
                break;
            case Aenderung::Umschreiben:
                writeBytes(unten(datei(f, QStringLiteral("2"))), QByteArray("2\r\n"));
                break;
            case Aenderung::AnOrt: {
                QFile g(unten(datei(f, QStringLiteral("2"))));
                ASSERT_TRUE(g.open(QIODevice::ReadWrite));
                g.write("2");
                break;
            }
        }
        EXPECT_EQ(stand.unveraendert(), f.unveraendert);
    }
}

// A large folder written to just before a recording (another file of it saved), or given a new
// file since, is compared file by file at each check while it is too young to trust; once a
// check finds it old enough and every recorded file unchanged, its identity alone tells, and
// a rewritten file is still seen.
TEST_F(DateiordnerTest, JungerOrdnerWirdNachDerRuheVertraut) {
    constexpr int kDateien = 70;  // more than the folders compared file by file
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("gross")));
    for (int i = 0; i < kDateien; ++i) schreibeUnten(QStringLiteral("gross/f%1").arg(i), QByteArray("1\r\n"));
    const auto ruhen = [] { std::this_thread::sleep_for(std::chrono::milliseconds(2100)); };
    ruhen();
    // Another file of the folder is saved (a new name in it), so the folder itself is young.
    schreibeUnten(QStringLiteral("gross/neu"), QByteArray("1\r\n"));
    pwk::Dateistand stand;
    {
        const pwk::Dateistand::Aufzeichnung aufzeichnung(stand);
        for (int i = 0; i < kDateien; ++i) dateistand_merken(unten(QStringLiteral("gross/f%1").arg(i)));
    }
    const auto pruefen = [&stand] {
        const std::uint64_t vorher = dateistand_statusaufrufe();
        EXPECT_TRUE(stand.unveraendert());
        return dateistand_statusaufrufe() - vorher;
    };
    EXPECT_EQ(pruefen(), 1u + kDateien);  // too young: every file is compared
    ruhen();
    EXPECT_EQ(pruefen(), 1u + kDateien);  // every file once more, now the folder is trusted
    EXPECT_EQ(pruefen(), 1u);             // the folder's identity alone
    // A new file in the folder changes nothing the recording read: once the folder has rested
    // again, its identity alone tells again.
    schreibeUnten(QStringLiteral("gross/dazu"), QByteArray("1\r\n"));
    EXPECT_EQ(pruefen(), 1u + kDateien);
    ruhen();
    EXPECT_EQ(pruefen(), 1u + kDateien);
    EXPECT_EQ(pruefen(), 1u);
    // A file of the recording rewritten: seen at once.
    schreibeUnten(QStringLiteral("gross/f2"), QByteArray("2\r\n"));
    EXPECT_FALSE(stand.unveraendert());
}

// A stand written for a later process and read back: a folder of more recorded files than
// are compared file by file at every check, but not thousands, keeps its files, so a new file
// saved beside them (a menu file beside the leagues' files) changes nothing the recording
// read, while a rewritten recorded file is seen; a folder of thousands keeps only its
// identity, which any new file there changes.
TEST_F(DateiordnerTest, GeschriebenerStandVergleichtMittlereOrdnerDateiweise) {
    struct Fall {
        const char* ordner;
        int dateien;
        bool nachNeuerDateiGleich;
    };
    const Fall faelle[] = {{"mittel", 70, true}, {"riesig", 1100, false}};
    for (const Fall& f : faelle) {
        ASSERT_TRUE(QDir().mkpath(QLatin1String(f.ordner)));
        for (int i = 0; i < f.dateien; ++i)
            schreibeUnten(QStringLiteral("%1/f%2").arg(QLatin1String(f.ordner)).arg(i), QByteArray("1\r\n"));
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the folders rest, as a user's do
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.ordner);
        const QString o = QLatin1String(f.ordner);
        pwk::Dateistand stand;
        {
            const pwk::Dateistand::Aufzeichnung aufzeichnung(stand);
            for (int i = 0; i < f.dateien; ++i) dateistand_merken(unten(QStringLiteral("%1/f%2").arg(o).arg(i)));
        }
        RecordWriter w;
        ASSERT_TRUE(stand.schreiben(w));
        const auto zurueck = [&] {
            RecordReader r(w.bytes(), QStringLiteral("stand"));
            std::optional<pwk::Dateistand> s = pwk::Dateistand::lesen(r);
            EXPECT_TRUE(s && r.atEnd());
            return s;
        };
        ASSERT_TRUE(zurueck());
        EXPECT_TRUE(zurueck()->unveraendert());
        schreibeUnten(o + QStringLiteral("/menu"), QByteArray("\"Kalender\"\r\n"));
        EXPECT_EQ(zurueck()->unveraendert(), f.nachNeuerDateiGleich);
        schreibeUnten(o + QStringLiteral("/f2"), QByteArray("2\r\n"));
        EXPECT_FALSE(zurueck()->unveraendert());
    }
}

// Texts kept for the files of a folder: each file's text is derived once while the file
// stays the same; a folder whose files all change over and over (here: five generations of
// the same names put in place in turn) gets each file's new text, and the blocks holding the
// texts do not grow with the texts dropped.
TEST_F(DateiordnerTest, DateitexteFolgenJederGenerationOhneAnzuwachsen) {
    constexpr int kDateien = 20;
    constexpr int kGenerationen = 5;
    for (int g = 0; g < kGenerationen; ++g) {
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("gen%1").arg(g)));
        for (int d = 0; d < kDateien; ++d)
            schreibeUnten(QStringLiteral("gen%1/datei%2").arg(g).arg(d), "\"" + QByteArray::number(g) + "\"\r\n");
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // old enough to be kept
    const QString akt = QDir::current().absoluteFilePath(QStringLiteral("akt"));
    Dateitexte texte;
    int abgeleitet = 0;
    std::size_t hoechstens = 0;
    for (int runde = 0; runde < 2 * kGenerationen; ++runde) {
        const int g = runde % kGenerationen;
        ASSERT_TRUE(QDir().rename(QStringLiteral("gen%1").arg(g), QStringLiteral("akt")));
        for (int zweimal = 0; zweimal < 2; ++zweimal) {
            const Dateiordner ordner(akt);
            for (int d = 0; d < kDateien; ++d) {
                const QString name = QStringLiteral("datei%1").arg(d);
                const QString text = texte.holen(ordner, name, [&] {
                    ++abgeleitet;
                    // Long texts, so that each generation fills blocks of its own.
                    const int generation = ordner.inhalt(name)->items().front().toText().toInt();
                    return QString(8000, QChar(u'a' + generation)) + name;
                });
                ASSERT_EQ(text, QString(8000, QChar(u'a' + g)) + name) << "round " << runde;
            }
        }
        EXPECT_EQ(abgeleitet, (runde + 1) * kDateien) << "the second walk derives nothing";
        EXPECT_EQ(texte.size(), kDateien);
        hoechstens = std::max(hoechstens, texte.zeichen());
        ASSERT_TRUE(QDir().rename(QStringLiteral("akt"), QStringLiteral("gen%1").arg(g)));
    }
    // One generation's texts take 160,000 characters; ten in a row without dropping any
    // would take ten times that.
    EXPECT_LT(hoechstens, std::size_t{4} * kDateien * 8010);
    // A file that is gone drops its text.
    ASSERT_TRUE(QDir().rename(QStringLiteral("gen0"), QStringLiteral("akt")));
    ASSERT_TRUE(QFile::remove(QStringLiteral("akt/datei0")));
    const Dateiordner ordner(akt);
    EXPECT_EQ(texte.holen(ordner, QStringLiteral("datei0"), [] { return QStringLiteral("fehlt"); }),
              QStringLiteral("fehlt"));
    EXPECT_EQ(texte.size(), kDateien - 1);
}

// Parsed forms of files the kept files gave up are dropped too, so the table of parsed
// forms does not grow with every file ever read.
TEST(GeparsteDateien, VergessenMitIhremInhalt) {
    GeparsteDateien<int> geparst;
    std::vector<std::shared_ptr<const Dateiinhalt>> lebend;
    int parses = 0;
    const auto lesen = [&parses] { return std::make_shared<const int>(++parses); };
    std::weak_ptr<const int> erstesGeparst;
    for (int i = 0; i < 1000; ++i) {
        auto inhalt = std::make_shared<const Dateiinhalt>();
        const auto wert = geparst.holen(QStringLiteral("f%1").arg(i), inhalt, lesen);
        if (i == 0) erstesGeparst = wert;
        if (i % 10 == 0) lebend.push_back(inhalt);  // a tenth stay kept
    }
    EXPECT_FALSE(erstesGeparst.expired());  // its content is still kept
    auto kept = lebend.front();
    EXPECT_EQ(*geparst.holen(QStringLiteral("f0"), kept, lesen), 1);
    // A form whose content is gone is dropped by the clean-up that inserts trigger.
    std::weak_ptr<const int> verworfen;
    {
        auto inhalt = std::make_shared<const Dateiinhalt>();
        verworfen = geparst.holen(QStringLiteral("einmal"), inhalt, lesen);
    }
    for (int i = 0; i < 1000; ++i) geparst.holen(QStringLiteral("g%1").arg(i), std::make_shared<const Dateiinhalt>(), lesen);
    EXPECT_TRUE(verworfen.expired());
}

// A parsed form lives as long as its content and no longer: a file read once without being
// kept (a load's or a look's read) leaves no parse of it in memory, however few files are read
// after it; one whose content stays kept stays too, even when its reader let it go.
TEST(GeparsteDateien, LebenNichtLaengerAlsIhrInhalt) {
    GeparsteDateien<int> geparst;
    int parses = 0;
    const auto lesen = [&parses] { return std::make_shared<const int>(++parses); };
    std::weak_ptr<const int> einmal;
    {
        auto inhalt = std::make_shared<const Dateiinhalt>();
        einmal = geparst.holen(QStringLiteral("alt"), inhalt, lesen);
        EXPECT_FALSE(einmal.expired());  // while its content is read
    }
    EXPECT_TRUE(einmal.expired());
    auto behalten = std::make_shared<const Dateiinhalt>();
    std::weak_ptr<const int> bleibt = geparst.holen(QStringLiteral("neu"), behalten, lesen);
    EXPECT_FALSE(bleibt.expired());
    EXPECT_EQ(*geparst.holen(QStringLiteral("neu"), behalten, lesen), 2);
    behalten.reset();
    EXPECT_TRUE(bleibt.expired());
}

// A parsed form is handed out again only for the very content it was parsed from; a parse
// that throws keeps nothing, and no content (no file) is never taken for a kept one.
TEST(GeparsteDateien, NurFuerDenselbenInhalt) {
    GeparsteDateien<int> geparst;
    int parses = 0;
    const auto lesen = [&parses] { return std::make_shared<const int>(++parses); };
    auto a = std::make_shared<const Dateiinhalt>();
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), a, lesen), 1);
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), a, lesen), 1);
    EXPECT_EQ(*geparst.holen(QStringLiteral("g"), a, lesen), 2);  // another file
    auto b = std::make_shared<const Dateiinhalt>();
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), b, lesen), 3);  // the file changed
    EXPECT_THROW(geparst.holen(QStringLiteral("f"), std::make_shared<const Dateiinhalt>(),
                               []() -> std::shared_ptr<const int> { throw std::runtime_error("kaputt"); }),
                 std::runtime_error);
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), b, lesen), 3);
    b.reset();  // the kept content is gone: nothing may match it, not even no content
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), nullptr, lesen), 4);
    EXPECT_EQ(*geparst.holen(QStringLiteral("f"), nullptr, lesen), 5);
}

}  // namespace
}  // namespace pwk

namespace pwk {
namespace {

// Skipping items of kept content leaves the reader where reading them one by one leaves it:
// at the same next item, with a fault or the end thrown at the item it stands at.
TEST(Dateileser, UeberspringenWieEinzelnLesen) {
    const QByteArray heil = "3\r\n\"Anna\",1,3,0\r\n\"Bernd\",2,#2023-10-04#,\"x\"\r\n";
    const QByteArray kaputt = "1,\"a\",\"b\",\"offen\r\n";
    const struct {
        const QByteArray* bytes;
        int ueberspringen;
        const char* danach;  // the next item's text; nullptr: the skip itself throws
    } faelle[] = {
        {&heil, 0, "3"},   {&heil, 1, "Anna"},  {&heil, 2, "1"}, {&heil, 5, "Bernd"},
        {&heil, 8, "x"},   {&heil, 9, ""},      {&heil, 10, nullptr},
        {&kaputt, 2, "b"}, {&kaputt, 3, ""},    {&kaputt, 4, nullptr},
    };
    for (const auto& f : faelle) {
        const auto inhalt = std::make_shared<const Dateiinhalt>(*f.bytes, QStringLiteral("t"));
        Dateileser einzeln(inhalt, QStringLiteral("t"));
        Dateileser zusammen(inhalt, QStringLiteral("t"));
        std::optional<QString> erwartet;  // what reading one by one gives next
        try {
            for (int i = 0; i < f.ueberspringen; ++i) einzeln.next();
            erwartet = einzeln.atEnd() ? QString() : einzeln.next().toText();
        } catch (const FileError&) {
        }
        const auto anzeige = [&] { return f.bytes->toStdString() + " / " + std::to_string(f.ueberspringen); };
        if (!f.danach) {
            EXPECT_THROW(zusammen.skip(f.ueberspringen), FileError) << anzeige();
            continue;
        }
        ASSERT_NO_THROW(zusammen.skip(f.ueberspringen)) << anzeige();
        const QString weiter = zusammen.atEnd() ? QString() : zusammen.next().toText();
        EXPECT_EQ(weiter, QString::fromUtf8(f.danach)) << anzeige();
        ASSERT_TRUE(erwartet) << anzeige();
        EXPECT_EQ(weiter, *erwartet) << anzeige();
    }
}

}  // namespace
}  // namespace pwk
