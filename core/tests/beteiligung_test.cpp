#include "core/dateien/record_cache.h"
#include "core/laden/zustand.h"
#include "core/training/beteiligung.h"
#include "core/training/te_auswahl.h"
#include "testhilfe.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <thread>
#include <tuple>

namespace pwk {
namespace {

const QString kKodiert = QStringLiteral("Liga/Trainingsbeteiligung/trainingsbeteiligung_td");
const QString kAlt = QStringLiteral("Liga/Trainingsbeteiligung/TDPWK_td");

Date tag(int t) { return Date::fromYmd(2024, 3, t); }

class BeteiligungTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        kern_zuruecksetzen();
        ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Trainingsbeteiligung")));
    }
    void TearDown() override {
        kern_zuruecksetzen();
        test::ArbeitsordnerTest::TearDown();
    }
    static Beteiligungssitzung sitzung(int t) {
        return neue_sitzung(tag(t), {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cem")});
    }
    static QList<QByteArray> zeilen(const QString& datei) {
        QList<QByteArray> z = liesUnten(datei).split('\n');
        if (!z.isEmpty() && z.last().isEmpty()) z.removeLast();
        for (QByteArray& l : z) l.chop(1);  // CR
        return z;
    }
};

// A row's player is compared as its text form: a text, a number written as a name, a free
// slot (empty item or empty text).
TEST(Beteiligungszeile, HeisstVergleichtWieDerName) {
    const Item spieler[] = {Item::text("Anna"), Item::text(""), Item(), Item::number(12), Item::date(Date::fromYmd(2024, 3, 1))};
    const QString namen[] = {"Anna", "anna", "", "12", "01.03.2024", "Ben"};
    for (const Item& s : spieler) {
        Beteiligungszeile z;
        z.spieler = s;
        for (const QString& n : namen) EXPECT_EQ(z.heisst(n), z.name() == n) << s.encoded().toStdString() << " / " << n.toStdString();
    }
}

TEST_F(BeteiligungTest, NeueSitzungHatDasLayoutDerKodiertenDatei) {
    Beteiligungsdatei d{BeteiligungsLayout::Kodiert, {sitzung(5)}};
    beteiligung_schreiben(d, QStringLiteral("td"));
    const QList<QByteArray> z = zeilen(kKodiert);
    ASSERT_EQ(z.size(), 53);
    EXPECT_EQ(z[0], "1");
    EXPECT_EQ(z[1], "#2024-03-05#,\"Titel der Trainingseinheit\"");
    EXPECT_EQ(z[2], "\"0\",\"0\",0");
    EXPECT_EQ(z[3], "\"Anna\",1,3,0");
    EXPECT_EQ(z[5], "\"Cem\",1,3,0");
    for (int k = 6; k <= 47; ++k) EXPECT_EQ(z[k], "\"\",1,3,0") << k;
    for (int k = 48; k <= 52; ++k) EXPECT_EQ(z[k], ",1,3,0") << k;

    const Beteiligungsdatei zurueck = beteiligung_lesen(BeteiligungsLayout::Kodiert, QStringLiteral("td"));
    ASSERT_EQ(zurueck.sitzungen.size(), 1u);
    EXPECT_EQ(zurueck.sitzungen[0].tag(), tag(5));
    EXPECT_EQ(zurueck.sitzungen[0].zeilen[1].name(), QStringLiteral("Ben"));
    EXPECT_EQ(zurueck.sitzungen[0].zeilen[49].name(), QString());
    beteiligung_schreiben(zurueck, QStringLiteral("td"));
    EXPECT_EQ(zeilen(kKodiert).size(), 53);
}

TEST_F(BeteiligungTest, AlteDateiBekommtWorteUndAufsteigendeDaten) {
    Beteiligungssitzung s = sitzung(10);
    s.zeilen[1].anwesenheit = Item::number(2);
    s.zeilen[0].leistung = Item::number(6);
    s.zeilen[2].team = Item::number(1);
    s.abschluss = Item::number(1);
    alte_datei_sitzung_setzen(QStringLiteral("td"), s);  // a missing old file is created
    alte_datei_sitzung_setzen(QStringLiteral("td"), sitzung(3));
    alte_datei_sitzung_setzen(QStringLiteral("td"), sitzung(20));
    const QList<QByteArray> z = zeilen(kAlt);
    ASSERT_EQ(z.size(), 1 + 3 * 27);
    EXPECT_EQ(z[0], "3");
    EXPECT_EQ(z[1], "#2024-03-03#,\"Titel der Trainingseinheit\"");
    EXPECT_EQ(z[2], "\"0\",\"0\",\"\"");
    EXPECT_EQ(z[3], "\"Anna\",\"teilgenommen\",\"unauffällig\",");
    EXPECT_EQ(z[28], "#2024-03-10#,\"Titel der Trainingseinheit\"");
    EXPECT_EQ(z[29], "\"0\",\"0\",\"J\"");
    EXPECT_EQ(z[30], "\"Anna\",\"teilgenommen\",\"sehr schlecht\",");
    EXPECT_EQ(z[31], "\"Ben\",\"krank\",\"unauffällig\",");
    EXPECT_EQ(z[32], "\"Cem\",\"teilgenommen\",\"unauffällig\",1");
    EXPECT_EQ(z[55], "#2024-03-20#,\"Titel der Trainingseinheit\"");
}

TEST_F(BeteiligungTest, ErsetzenLaesstAndereSitzungenByteGleichUndFasstDoppelteDatenZusammen) {
    // An old file written by hand: two sessions of the 5th, one of the 12th in a form the
    // capture would not write (flag first, team "A").
    RecordWriter w;
    w.number(3);
    for (int t : {5, 12, 5}) {
        w.line({Item::date(tag(t)), Item::text(QStringLiteral("alt"))});
        w.line({Item::text(QStringLiteral("J")), Item::number(1), Item::number(2)});
        for (int k = 1; k <= 25; ++k) {
            w.line({Item::text(QStringLiteral("S%1").arg(k)), Item::text(QStringLiteral("zu spät")),
                    Item::text(QStringLiteral("gut")), Item::text(QStringLiteral("A"))});
        }
    }
    schreibeUnten(kAlt, w);
    const QList<QByteArray> vorher = zeilen(kAlt);
    alte_datei_sitzung_setzen(QStringLiteral("td"), sitzung(5));
    const QList<QByteArray> z = zeilen(kAlt);
    ASSERT_EQ(z.size(), 1 + 2 * 27);
    EXPECT_EQ(z[0], "2");
    EXPECT_EQ(z[1], "#2024-03-05#,\"Titel der Trainingseinheit\"");
    EXPECT_EQ(z.mid(28), vorher.mid(28, 27));  // the 12th, byte for byte

    alte_datei_sitzung_entfernen(QStringLiteral("td"), tag(5));
    alte_datei_sitzung_entfernen(QStringLiteral("td"), tag(12));
    EXPECT_EQ(liesUnten(kAlt), "0\r\n");
}

TEST_F(BeteiligungTest, FindenUndEntfernenNachDatum) {
    Beteiligungsdatei d{BeteiligungsLayout::Kodiert, {sitzung(10), sitzung(3), sitzung(10)}};
    EXPECT_EQ(d.finden(tag(3)), 1);
    EXPECT_EQ(d.finden(tag(4)), -1);
    EXPECT_TRUE(d.entfernen(tag(10)));
    ASSERT_EQ(d.sitzungen.size(), 1u);
    EXPECT_FALSE(d.entfernen(tag(10)));
}

// Only a file under exactly the name counts (a link to one too); also after the file is
// removed or another entry takes its name.
TEST_F(BeteiligungTest, KodierteDateiWirdGenauMitGrossUndKleinschreibungGesucht) {
    schreibeUnten(QStringLiteral("Liga/Trainingsbeteiligung/trainingsbeteiligung_Td"), RecordWriter().number(0));
    ASSERT_TRUE(QFile::link(QStringLiteral("trainingsbeteiligung_Td"), QStringLiteral("Liga/Trainingsbeteiligung/trainingsbeteiligung_verweis")));
    ASSERT_TRUE(QFile::link(QStringLiteral("nirgends"), QStringLiteral("Liga/Trainingsbeteiligung/trainingsbeteiligung_tot")));
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("Liga/Trainingsbeteiligung/trainingsbeteiligung_ordner")));
    const struct {
        const char* td;
        bool da;
    } faelle[] = {{"Td", true}, {"td", false}, {"TD", false}, {"verweis", true}, {"tot", false},
                  {"ordner", false}, {"fehlt", false}, {"../x", false}, {"a/b", false}, {"", false}};
    for (const auto& f : faelle) EXPECT_EQ(kodierte_datei_vorhanden(QString::fromUtf8(f.td)), f.da) << f.td;

    ASSERT_TRUE(QFile::remove(QStringLiteral("Liga/Trainingsbeteiligung/trainingsbeteiligung_Td")));
    EXPECT_FALSE(kodierte_datei_vorhanden(QStringLiteral("Td")));
    EXPECT_FALSE(kodierte_datei_vorhanden(QStringLiteral("verweis")));
    schreibeUnten(QStringLiteral("Liga/Trainingsbeteiligung/trainingsbeteiligung_td"), RecordWriter().number(0));
    EXPECT_FALSE(kodierte_datei_vorhanden(QStringLiteral("Td")));
    EXPECT_TRUE(kodierte_datei_vorhanden(QStringLiteral("td")));
}

// The parse begun on its thread gives what the shared parse gives: the same sessions, kept
// for the views; a file changed after the thread read it is read anew; a damaged or missing
// file throws as always, and a parse for another path is not taken.
TEST_F(BeteiligungTest, VorlaufGibtWasDieGeteilteDateiGibt) {
    const QString td = QStringLiteral("td");
    const QString real = beteiligungsdatei_pfad(BeteiligungsLayout::Kodiert, td);
    beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Kodiert, {sitzung(5), sitzung(7)}}, td);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // old enough to be kept, as at a start
    {
        Beteiligungsvorlauf vorlauf(BeteiligungsLayout::Kodiert, real);
        const auto datei = vorlauf.geteilt(BeteiligungsLayout::Kodiert, real);
        ASSERT_EQ(datei->sitzungen.size(), 2u);
        EXPECT_EQ(datei->sitzungen[1].tag(), tag(7));
        EXPECT_EQ(datei->sitzungen[0].zeilen.size(), std::size_t{kSlotsKodiert});
        EXPECT_EQ(datei->sitzungen[0].zeilen[1].name(), QStringLiteral("Ben"));
        EXPECT_EQ(beteiligung_datei_geteilt(BeteiligungsLayout::Kodiert, real), datei);  // the views find it
    }
    {
        Beteiligungsvorlauf vorlauf(BeteiligungsLayout::Kodiert, real);
        vorlauf.abwarten();
        beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Kodiert, {sitzung(6)}}, td);
        const auto datei = vorlauf.geteilt(BeteiligungsLayout::Kodiert, real);
        ASSERT_EQ(datei->sitzungen.size(), 1u);
        EXPECT_EQ(datei->sitzungen[0].tag(), tag(6));
    }
    {
        Beteiligungsvorlauf vorlauf(BeteiligungsLayout::Kodiert, real);
        vorlauf.abwarten();
        schreibeUnten(kKodiert, QByteArray("1\r\n\"kein Datum\",\"x\"\r\n"));
        EXPECT_THROW(vorlauf.geteilt(BeteiligungsLayout::Kodiert, real), FileError);
    }
    {
        Beteiligungsvorlauf vorlauf(BeteiligungsLayout::Kodiert, real);
        EXPECT_THROW(vorlauf.geteilt(BeteiligungsLayout::Kodiert, real), FileError);  // damaged from the start
        ASSERT_TRUE(QFile::remove(kKodiert));
        Beteiligungsvorlauf fehlt(BeteiligungsLayout::Kodiert, real);
        EXPECT_THROW(fehlt.geteilt(BeteiligungsLayout::Kodiert, real), FileError);
    }
    beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Alt, {sitzung(3)}}, td);
    const QString alt = beteiligungsdatei_pfad(BeteiligungsLayout::Alt, td);
    Beteiligungsvorlauf anderer(BeteiligungsLayout::Kodiert, real);
    const auto datei = anderer.geteilt(BeteiligungsLayout::Alt, alt);
    ASSERT_EQ(datei->sitzungen.size(), 1u);
    EXPECT_EQ(datei->layout, BeteiligungsLayout::Alt);
}

TEST_F(BeteiligungTest, BeschaedigteUndFehlendeDateienWerfenFileError) {
    struct Fall {
        const char* name;
        QByteArray inhalt;
    };
    const Fall faelle[] = {
        {"zuWenigSlots", "1\r\n#2024-03-05#,\"x\"\r\n\"0\",\"0\",0\r\n\"A\",1,3,0\r\n"},
        {"keinDatum", "1\r\n\"kein Datum\",\"x\"\r\n"},
        {"anzahlFehlt", ""},
    };
    for (const Fall& f : faelle) {
        schreibeUnten(kKodiert, f.inhalt);
        EXPECT_THROW(beteiligung_lesen(BeteiligungsLayout::Kodiert, QStringLiteral("td")), FileError) << f.name;
    }
    EXPECT_THROW(beteiligung_lesen(BeteiligungsLayout::Alt, QStringLiteral("td")), FileError);
    EXPECT_TRUE(alte_datei_lesen_oder_leer(QStringLiteral("td")).sitzungen.empty());
}

// Which file the views count from: the coded one, unless the old one holds more sessions
// (an installation whose sessions never reached the coded file); a damaged file loses to the
// other; an old file that claims more sessions than it holds is damaged, not preferred.
TEST_F(BeteiligungTest, AuswertungNimmtDieDateiMitDenMeistenSitzungen) {
    const QString td = QStringLiteral("td");
    auto datei = [&](BeteiligungsLayout l, int n) {
        Beteiligungsdatei d{l, {}};
        for (int t = 1; t <= n; ++t) d.sitzungen.push_back(sitzung(t));
        return d;
    };
    struct Fall {
        const char* name;
        int kodiert;  // sessions; -1: no file, -2: damaged
        int alt;
        BeteiligungsLayout erwartet;
    };
    const Fall faelle[] = {
        {"nurKodiert", 2, -1, BeteiligungsLayout::Kodiert},
        {"nurAlt", -1, 2, BeteiligungsLayout::Alt},
        {"gleichViele", 3, 3, BeteiligungsLayout::Kodiert},
        {"kodiertMehr", 4, 2, BeteiligungsLayout::Kodiert},
        {"altMehr", 2, 4, BeteiligungsLayout::Alt},
        {"kodiertBeschaedigt", -2, 2, BeteiligungsLayout::Alt},
        {"altBeschaedigt", 2, -2, BeteiligungsLayout::Kodiert},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        QFile::remove(kKodiert);
        QFile::remove(kAlt);
        for (const auto& [layout, n, pfad] : {std::tuple{BeteiligungsLayout::Kodiert, f.kodiert, kKodiert},
                                              std::tuple{BeteiligungsLayout::Alt, f.alt, kAlt}}) {
            if (n >= 0) beteiligung_schreiben(datei(layout, n), td);
            // Claims nine sessions and holds one.
            if (n == -2) {
                beteiligung_schreiben(datei(layout, 1), td);
                QByteArray b = liesUnten(pfad);
                b[0] = '9';
                schreibeUnten(pfad, b);
            }
        }
        EXPECT_EQ(auswertungslayout(td), f.erwartet);
    }
}

TEST_F(BeteiligungTest, GeteilteDateiZeigtJedeAenderungUndWirftOhneDatei) {
    const QString td = QStringLiteral("td");
    beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Alt, {sitzung(5)}}, td);
    const auto erste = beteiligung_geteilt(BeteiligungsLayout::Alt, td);
    ASSERT_EQ(erste->sitzungen.size(), 1u);
    EXPECT_EQ(erste->sitzungen[0].tag(), tag(5));

    // The same length with another day: the next look sees the new day, the earlier
    // result stays as it was.
    beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Alt, {sitzung(6)}}, td);
    const auto zweite = beteiligung_geteilt(BeteiligungsLayout::Alt, td);
    ASSERT_EQ(zweite->sitzungen.size(), 1u);
    EXPECT_EQ(zweite->sitzungen[0].tag(), tag(6));
    EXPECT_EQ(erste->sitzungen[0].tag(), tag(5));
    EXPECT_EQ(beteiligung_lesen_gepuffert(BeteiligungsLayout::Alt, td).sitzungen[0].tag(), tag(6));

    ASSERT_TRUE(QFile::remove(kAlt));
    EXPECT_THROW(beteiligung_geteilt(BeteiligungsLayout::Alt, td), FileError);
}

// A period's sessions: only the sessions of its days (and the days alone of every session), with their slots, in the file's order,
// kept while the file is unchanged; the file is still read whole, so a fault after the period
// is reported, and a missing file throws as the shared file does.
TEST_F(BeteiligungTest, ZeitraumHaeltNurSeineSitzungenUndFindetJedenFehler) {
    const QString td = QStringLiteral("td");
    const auto layouts = {BeteiligungsLayout::Kodiert, BeteiligungsLayout::Alt};
    for (const BeteiligungsLayout layout : layouts)
        beteiligung_schreiben(Beteiligungsdatei{layout, {sitzung(1), sitzung(10), sitzung(12), sitzung(20)}}, td);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the folder rests: its files are kept
    for (const BeteiligungsLayout layout : layouts) {
        SCOPED_TRACE(layout == BeteiligungsLayout::Alt ? "alt" : "kodiert");
        const QString datei = layout == BeteiligungsLayout::Alt ? kAlt : kKodiert;
        const auto zeitraum = beteiligung_im_zeitraum(layout, td, tag(5), tag(12));
        ASSERT_EQ(zeitraum->sitzungen.size(), 2u);
        EXPECT_EQ(zeitraum->sitzungen[0].tag(), tag(10));
        EXPECT_EQ(zeitraum->sitzungen[1].tag(), tag(12));
        const Beteiligungssitzung ganz = beteiligung_lesen(layout, td).sitzungen[2];
        ASSERT_EQ(zeitraum->sitzungen[1].zeilen.size(), ganz.zeilen.size());
        for (std::size_t k = 0; k < ganz.zeilen.size(); ++k) {
            const Beteiligungszeile& z = zeitraum->sitzungen[1].zeilen[k];
            EXPECT_TRUE(z.spieler == ganz.zeilen[k].spieler && z.anwesenheit == ganz.zeilen[k].anwesenheit &&
                        z.leistung == ganz.zeilen[k].leistung && z.team == ganz.zeilen[k].team)
                << k;
        }
        EXPECT_EQ(beteiligung_im_zeitraum(layout, td, tag(5), tag(12)), zeitraum);  // kept
        EXPECT_TRUE(beteiligung_im_zeitraum(layout, td, tag(21), tag(30))->sitzungen.empty());
        EXPECT_EQ(beteiligung_tage(layout, td), (std::vector<Date>{tag(1), tag(10), tag(12), tag(20)}));

        // One session more announced than the file holds: the fault lies after the period.
        QByteArray bytes = liesUnten(datei);
        bytes.replace(0, 1, "5");
        schreibeUnten(datei, bytes);
        EXPECT_THROW(beteiligung_im_zeitraum(layout, td, tag(5), tag(12)), FileError);
        EXPECT_THROW(beteiligung_tage(layout, td), FileError);
        ASSERT_TRUE(QFile::remove(datei));
        EXPECT_THROW(beteiligung_im_zeitraum(layout, td, tag(5), tag(12)), FileError);
        EXPECT_THROW(beteiligung_tage(layout, td), FileError);
    }
}

// A period of a file parsed whole already (as the start's load leaves the selected training
// file, with its compact form) holds the same sessions, in the file's order, as a period
// read past the file: sessions out of the order of days and two on one day.
TEST_F(BeteiligungTest, ZeitraumAusDemGanzenDateiInhaltGleichDemGelesenen) {
    const QString td = QStringLiteral("td");
    const std::vector<int> tage = {12, 1, 10, 20, 10, 5};
    std::vector<Beteiligungssitzung> sitzungen;
    for (std::size_t i = 0; i < tage.size(); ++i) {
        sitzungen.push_back(sitzung(tage[i]));
        sitzungen.back().titel = Item::text(QString::number(i));
    }
    for (const BeteiligungsLayout layout : {BeteiligungsLayout::Kodiert, BeteiligungsLayout::Alt})
        beteiligung_schreiben(Beteiligungsdatei{layout, sitzungen}, td);
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // the folder rests: its files are kept
    const auto titel = [](const Beteiligungsdatei& d) {
        QStringList t;
        for (const Beteiligungssitzung& s : d.sitzungen) t << s.titel.toText();
        return t;
    };
    struct Fall {
        BeteiligungsLayout layout;
        bool raster;  // the compact form with its index of days kept too
    };
    for (const Fall f : {Fall{BeteiligungsLayout::Kodiert, true}, Fall{BeteiligungsLayout::Kodiert, false},
                         Fall{BeteiligungsLayout::Alt, false}}) {
        SCOPED_TRACE(f.raster ? "raster" : f.layout == BeteiligungsLayout::Alt ? "alt" : "kodiert");
        dateiinhalte_vergessen();
        const QStringList gelesen = titel(*beteiligung_im_zeitraum(f.layout, td, tag(5), tag(12)));
        EXPECT_EQ(gelesen, (QStringList{QStringLiteral("0"), QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5")}));
        const auto ganz = f.raster ? beteiligung_raster(f.layout, td)->datei : beteiligung_geteilt(f.layout, td);
        const auto zeitraum = beteiligung_im_zeitraum(f.layout, td, tag(5), tag(11));
        EXPECT_EQ(titel(*zeitraum), (QStringList{QStringLiteral("2"), QStringLiteral("4"), QStringLiteral("5")}));
        ASSERT_EQ(zeitraum->sitzungen.size(), 3u);
        EXPECT_EQ(zeitraum->sitzungen[0].zeilen.size(), ganz->sitzungen[2].zeilen.size());
        EXPECT_EQ(zeitraum->sitzungen[0].zeilen[1].name(), ganz->sitzungen[2].zeilen[1].name());
        EXPECT_TRUE(beteiligung_im_zeitraum(f.layout, td, tag(21), tag(30))->sitzungen.empty());
    }
}

// A session whose date is no date leaves the raster without its index by day (the lookups
// then walk the sessions as the file's readers do); the raster itself is built whole.
TEST_F(BeteiligungTest, RasterOhneTagesindexWennEineSitzungKeinDatumHat) {
    Beteiligungssitzung ohne = sitzung(6);
    ohne.datum = Item::text(QStringLiteral("kein Datum"));
    const auto datei = std::make_shared<const Beteiligungsdatei>(
        Beteiligungsdatei{BeteiligungsLayout::Kodiert, {sitzung(5), ohne}});
    Beteiligungsraster r;
    ASSERT_NO_THROW(r = beteiligungsraster_bilden(datei));
    EXPECT_EQ(r.sitzungen(), 2u);
    EXPECT_FALSE(r.nach_tag_vollstaendig);
    EXPECT_TRUE(r.nach_tag.empty());
    EXPECT_EQ(r.zeilen.size(), 2u * kSlotsKodiert);

    const Beteiligungsraster ganz = beteiligungsraster_bilden(
        std::make_shared<const Beteiligungsdatei>(Beteiligungsdatei{BeteiligungsLayout::Kodiert, {sitzung(6), sitzung(5)}}));
    EXPECT_TRUE(ganz.nach_tag_vollstaendig);
    ASSERT_EQ(ganz.nach_tag.size(), 2u);
    EXPECT_EQ(ganz.nach_tag[0].second, 1u);  // day 5 first
}

// The compact rows number names and attendance texts by the file's distinct texts (a name
// as its text form, both kinds of free slot the empty name) and follow every change.
TEST_F(BeteiligungTest, RasterNummeriertNamenUndAnwesenheitUndFolgtDerDatei) {
    const QString td = QStringLiteral("td");
    Beteiligungssitzung erste = sitzung(5);
    erste.zeilen[1].anwesenheit = Item::number(2);
    erste.zeilen[3].spieler = Item::number(7);
    beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Kodiert, {erste, sitzung(6)}}, td);
    const auto r = beteiligung_raster(BeteiligungsLayout::Kodiert, td);
    ASSERT_EQ(r->sitzungen(), 2u);
    ASSERT_EQ(r->zeilen.size(), 2u * kSlotsKodiert);
    EXPECT_EQ(r->anfang[1], std::size_t(kSlotsKodiert));
    EXPECT_EQ(r->datei->sitzungen[1].tag(), tag(6));
    const Beteiligungsraster::Zeile ben = r->zeilen[1];
    EXPECT_EQ(r->namen[ben.name], QStringLiteral("Ben"));
    EXPECT_EQ(ben.code, 2);
    EXPECT_EQ(r->worte[ben.wort], QStringLiteral("2"));
    EXPECT_EQ(r->zeilen[kSlotsKodiert + 1].name, ben.name);
    EXPECT_EQ(r->zeilen[kSlotsKodiert + 1].code, 1);
    EXPECT_EQ(r->nameNr(QStringLiteral("7")), r->zeilen[3].name);
    EXPECT_EQ(r->zeilen[10].name, r->zeilen[kSlotsKodiert - 1].name);  // empty text, empty item
    EXPECT_EQ(r->namen[r->zeilen[10].name], QString());
    EXPECT_EQ(r->nameNr(QStringLiteral("Zoe")), -1);
    EXPECT_EQ(r->wortNr(QStringLiteral("teilgenommen")), -1);

    erste.zeilen[1].anwesenheit = Item::number(1);
    beteiligung_schreiben(Beteiligungsdatei{BeteiligungsLayout::Kodiert, {erste}}, td);
    const auto neu = beteiligung_raster(BeteiligungsLayout::Kodiert, td);
    ASSERT_EQ(neu->sitzungen(), 1u);
    EXPECT_EQ(neu->zeilen[1].code, 1);
    EXPECT_EQ(r->zeilen[1].code, 2);

    ASSERT_TRUE(QFile::remove(kKodiert));
    EXPECT_THROW(beteiligung_raster(BeteiligungsLayout::Kodiert, td), FileError);
}

TEST_F(BeteiligungTest, ToreAlsTextOderZahlUndFlaggeJeLayout) {
    Beteiligungssitzung s;
    s.tore_a = Item::text(QStringLiteral("3"));
    s.tore_b = Item::number(1);
    EXPECT_EQ(s.toreA(), 3);
    EXPECT_EQ(s.toreB(), 1);
    s.tore_a = Item::text(QStringLiteral("x"));
    EXPECT_EQ(s.toreA(), 0);
    s.abschluss = Item::text(QStringLiteral("J"));
    EXPECT_TRUE(s.mitAbschlussspiel(BeteiligungsLayout::Alt));
    s.abschluss = Item::text(QStringLiteral("j"));
    EXPECT_FALSE(s.mitAbschlussspiel(BeteiligungsLayout::Alt));
    s.abschluss = Item::number(1);
    EXPECT_TRUE(s.mitAbschlussspiel(BeteiligungsLayout::Kodiert));
}

TEST_F(BeteiligungTest, TeAuswahlMerktNurNichtLeereNamen) {
    QStringList gewaehlt;
    te_auswahl_merken(QString());
    EXPECT_TRUE(te_auswahl().isEmpty());
    te_auswahl_anzeige_setzen([&](const QString& n) { gewaehlt.append(n); });
    te_auswahl_merken(QString());
    EXPECT_TRUE(gewaehlt.isEmpty());  // nothing remembered yet: no selection
    te_auswahl_merken(QStringLiteral("Sprint__BCDEFGHI"));
    te_auswahl_merken(QString());
    EXPECT_EQ(te_auswahl(), QStringLiteral("Sprint__BCDEFGHI"));
    EXPECT_EQ(gewaehlt, (QStringList{"Sprint__BCDEFGHI", "Sprint__BCDEFGHI"}));
}

}  // namespace
}  // namespace pwk
