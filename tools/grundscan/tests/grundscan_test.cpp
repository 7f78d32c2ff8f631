// The data check: a small data folder that passes, and one change at a time that makes a
// stage fail (or, where the folder is sound, still pass), seen through the window.
#include <gtest/gtest.h>

#include <QPalette>
#include <functional>
#include <map>
#include <optional>
#include <string>

#include <sys/stat.h>

#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/spieltag_wort.h"
#include "core/tests/testhilfe.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/tests/qt_app.h"
#include "platform/zustand.h"
#include "tools/grundscan/grundscan_fenster.h"
#include "tools/grundscan/pruefung.h"

namespace pwk {
namespace {

using Zeilen = std::vector<std::vector<Item>>;

Item T(const QString& s) { return Item::text(s); }
Item N(double v) { return Item::number(v); }
Item D(int j, int m, int t) { return Item::date(Date::fromYmd(j, m, t)); }

// Writes a data file by its literal, creating its folder (plainly: fixtures need no
// safe rewrite).
void roh(const QString& literal, const QByteArray& bytes) {
    const QString ziel = pfad(literal);
    QDir().mkpath(QFileInfo(ziel).absolutePath());
    QFile f(ziel);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(bytes);
}
void datei(const QString& literal, const Zeilen& zeilen) {
    RecordWriter w;
    for (const auto& z : zeilen) w.line(z);
    roh(literal, w.bytes());
}
void entfernen(const QString& literal) { ASSERT_TRUE(QFile::remove(pfad(literal))); }

Zeilen liste(const std::vector<Item>& eintraege) {
    Zeilen z{{N(static_cast<double>(eintraege.size()))}};
    for (const Item& e : eintraege) z.push_back({e});
    return z;
}
Zeilen leer(int zeilen, int items) { return Zeilen(static_cast<std::size_t>(zeilen), std::vector<Item>(static_cast<std::size_t>(items))); }

// A game file with the given events, as the match recorder writes it.
Zeilen spiel(int ereignisse, const Item& minute = N(12)) {
    Zeilen z{{N(ereignisse)}};
    for (int e = 0; e < ereignisse; ++e) {
        z.push_back({T("Tor"), minute});
        z.push_back({T("A"), T("B"), T(""), T(""), T("")});
        z.push_back({N(0.5), N(0.1)});
        z.push_back(std::vector<Item>(8, N(0.25)));
    }
    for (int s = 1; s <= 11; ++s) z.push_back({T(QStringLiteral("Spieler %1").arg(s))});
    z.push_back({T("442")});
    z.push_back({T("Gegner")});
    return z;
}

Zeilen sitzungen(int anzahl) {
    Zeilen z{{N(anzahl)}};
    for (int s = 0; s < anzahl; ++s) {
        z.push_back({D(2024, 1, 1 + s % 28), T("Training")});
        z.push_back({T("J"), T("2"), T("1")});
        for (int p = 0; p < 25; ++p) z.push_back({T("Anna"), T("anwesend"), T("gut"), T("A")});
    }
    return z;
}

Zeilen spieltag() {
    Zeilen z;
    for (int p = 0; p < 10; ++p) z.push_back({D(2024, 8, 10), T("A"), T("B"), T("1"), T("0")});
    return z;
}

// The small data folder that passes every stage: league L1 of 5 teams with one recorded
// game K, league L2 of 4 teams without games, one grade file of the older layout, squad
// "default", training file "td", a special date, a message, a contact, a tactic, an
// exercise, a unit, a cup game P1 and a friendly F1 of L1, and the four selection files.
void kleinerOrdner() {
    for (const char* f : {"Liga/Spieltage", "Liga/Spiele", "Liga/Spielerkader", "Liga/Trainingsbeteiligung",
                          "Liga/Sondertermine", "Liga/Taktiken", "Liga/Uebungen", "Liga/Trainingseinheiten"})
        QDir().mkpath(QString::fromLatin1(f));
    datei("\\liga\\ligen", liste({T("L1"), T("L2")}));
    datei("\\liga\\spiele\\allespiele_L1", liste({T("K")}));
    datei("\\liga\\spiele\\allespiele_L2", liste({}));
    datei("\\liga\\spiele\\SP106_K", spiel(1));
    datei("\\liga\\L1", {{T("L1"), T("2024"), N(5)}, {T("A")}, {T("B")}, {T("C")}, {T("D")}, {T("E")}});
    datei("\\liga\\L2", {{T("L2"), T("2024"), T("4")}, {T("W")}, {T("X")}, {T("Y")}, {T("Z")}});
    for (int tag = 1; tag <= 8; ++tag) datei("\\liga\\Spieltage\\Spieltag" + spieltag_wort(tag) + "L1", spieltag());
    for (int tag = 1; tag <= 6; ++tag) datei("\\liga\\Spieltage\\Spieltag" + spieltag_wort(tag) + "L2", spieltag());
    datei("/liga/spiele/noten", liste({T("Noten_K")}));
    datei("/liga/spiele/Noten_K", leer(25, 3));
    datei("\\liga\\Spielerkader_alle", liste({T("default")}));
    datei("\\passnummern_default", leer(25, 1));
    datei("\\liga\\spielerkader\\default",
          {{N(1)}, {T("Anna"), T("Weg 1"), T("Ort"), T(""), T(""), T(""), D(2000, 1, 2), N(0)}});
    datei("\\liga\\trainingsbeteiligung\\Tdateien", liste({T("td")}));
    datei("\\liga\\trainingsbeteiligung\\TDPWK_td", sitzungen(1));
    datei("\\WPK_sondertermine", {{N(1)}, {D(2024, 5, 1), T("Turnier")}});
    datei("\\liga\\sondertermine\\nachricht_termine", liste({D(2024, 3, 17)}));
    datei("\\liga\\sondertermine\\nachricht17.03.2024", {{T("Mannschaftsabend")}});
    datei("\\wichtige_telefonnumern", {{N(1)}, {T("Arzt"), T(""), T(""), T("1"), T(""), T(""), T("kein Datum")}});
    datei("\\liga\\taktiken\\taktiken_alle", liste({T("442")}));
    datei("\\liga\\taktiken\\TK_442", {{N(2)}, {N(0.5), N(0.1)}, {N(0.3), N(0.4)}});
    datei("\\liga\\uebungen\\alle_uebungen", liste({T("U1")}));
    datei("\\liga\\uebungen\\U1", {{T("a"), T("b"), T("c"), T("d"), T("e")}, {N(1), N(2), N(3)}, {T("Text")},
                                  {T("irgendwas")}, {N(1)}, std::vector<Item>(7, N(1))});
    datei("\\liga\\trainingseinheiten\\alle_tes", liste({T("E1")}));
    datei("\\liga\\trainingseinheiten\\E1", {{T("K")}, {T("U1")}, {T("")}, {T("")}, {T("")}, {T("")}});
    datei("\\liga\\spiele\\Pokalspiele_L1", {{N(1)}, {T("P1"), D(2024, 9, 1)}});
    datei("\\liga\\spiele\\Pokalspiele_L2", liste({}));
    datei("\\liga\\spiele\\Pokalspiele_P1", spiel(0));
    datei("\\liga\\spiele\\Freundschaftsspiele_L1", {{N(1)}, {T("F1"), D(2024, 7, 1)}});
    datei("\\liga\\spiele\\Freundschaftsspiele_L2", liste({}));
    datei("\\liga\\spiele\\Freundschaftsspiele_F1", spiel(2));
    datei("\\liga\\WPK_aktuelle_liga", {{T("default")}});
    datei("\\liga\\WPK_aktuelle_mannschaft", {{T("A")}});
    datei("\\liga\\WPK_aktuelle_spielerkadereinheit", {{T("default")}});
    datei("\\liga\\trainingsdatei", {{T("td")}});
}

class GrundscanTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        test::ArbeitsordnerTest::SetUp();
        plattform_zuruecksetzen();
        grundscan::grundscan_registrieren();
    }
    void TearDown() override {
        plattform_zuruecksetzen();
        test::ArbeitsordnerTest::TearDown();
    }
    static grundscan::GrundscanFenster& fenster() { return Forms::of<grundscan::GrundscanFenster>(); }
};

TEST_F(GrundscanTest, KleinerOrdnerBestehtJedeStufe) {
    kleinerOrdner();
    EXPECT_EQ(datenstruktur_pruefen().pruefstufe, "");
    EXPECT_TRUE(datenstruktur_pruefen().bestanden);
}

// One change each: the stage it fails, or "" when the folder still passes. Every failing
// row is then repaired and checked again in the same window.
TEST_F(GrundscanTest, JeEineAenderung) {
    struct Fall {
        const char* was;
        std::function<void()> aendern;
        QString stufe;
    };
    const std::vector<Fall> faelle{
        {"leerer Ordner",
         [] {
             for (const QString& e : QDir::current().entryList(QDir::AllEntries | QDir::NoDotAndDotDot))
                 ASSERT_TRUE(QFileInfo(e).isDir() ? QDir(e).removeRecursively() : QFile::remove(e));
         },
         "Ligen"},
        {"Liga 2 ohne allespiele_", [] { entfernen("\\liga\\spiele\\allespiele_L2"); }, "Ligen - Namen"},
        {"SP106_K fehlt", [] { entfernen("\\liga\\spiele\\SP106_K"); }, "Ligen - Spiele - K"},
        {"Spieltag 9 von 5 Teams fehlt", [] {}, ""},
        {"Spieltag 8 von 5 Teams fehlt", [] { entfernen("\\liga\\spieltage\\Spieltag_achtL1"); }, "Ligen - Spieltage"},
        {"Minute x", [] { datei("\\liga\\spiele\\SP106_K", spiel(1, T("x"))); }, ""},
        {"Ereigniszahl x",
         [] {
             Zeilen z = spiel(1);
             z[0] = {T("x")};
             datei("\\liga\\spiele\\SP106_K", z);
         },
         "Ligen - Spiele - K"},
        {"Ereignis unvollständig",
         [] {
             Zeilen z = spiel(1);
             z.resize(z.size() - 1);
             datei("\\liga\\spiele\\SP106_K", z);
         },
         "Ligen - Spiele - K"},
        {"Ligadatei ohne Teamzahl", [] { datei("\\liga\\L2", {{T("L2"), T("2024"), T("vier")}}); },
         "Ligen - Mannschaften"},
        {"Notendatei mit Zählung von 14 Spielern",
         [] {
             Zeilen z{{N(14)}};
             for (int s = 0; s < 14; ++s) z.push_back({T("Anna"), N(3), T("")});
             datei("/liga/spiele/Noten_K", z);
         },
         ""},
        {"Notendatei mit Zählung, ein Satz zu wenig",
         [] {
             Zeilen z{{N(14)}};
             for (int s = 0; s < 13; ++s) z.push_back({T("Anna"), N(3), T("")});
             datei("/liga/spiele/Noten_K", z);
         },
         "Ligen - Noten"},
        {"alte Notendatei mit 74 Einträgen",
         [] {
             Zeilen z = leer(24, 3);
             z.push_back({T("Anna"), T("Gut")});
             datei("/liga/spiele/Noten_K", z);
         },
         "Ligen - Noten"},
        {"Notenindex fehlt", [] { entfernen("/liga/spiele/noten"); }, "Ligen - Noten - Spiele"},
        {"Kaderliste fehlt", [] { entfernen("\\liga\\Spielerkader_alle"); }, "Spielerkader"},
        {"Kader default fehlt", [] { entfernen("\\liga\\spielerkader\\default"); }, "Spielerkader - einzelnedefault"},
        {"Kader zwei ohne Passnummern",
         [] {
             datei("\\liga\\Spielerkader_alle", liste({T("default"), T("zwei")}));
             datei("\\liga\\spielerkader\\zwei", {{N(0)}});
         },
         ""},
        {"Passnummern mit 24 Einträgen", [] { datei("\\passnummern_default", leer(24, 1)); }, "Passnummern"},
        {"Tdateien fehlt", [] { entfernen("\\liga\\trainingsbeteiligung\\Tdateien"); },
         "Trainingsbeteiligung - Dateien"},
        {"TDPWK_td mit 501 Sitzungen", [] { datei("\\liga\\trainingsbeteiligung\\TDPWK_td", sitzungen(501)); }, ""},
        {"Sitzungsdatum kein Datum",
         [] {
             Zeilen z = sitzungen(1);
             z[1][0] = T("kein Datum");
             datei("\\liga\\trainingsbeteiligung\\TDPWK_td", z);
         },
         "Trainingsbeteiligung - Dateien td"},
        {"Sondertermin ohne Datum", [] { datei("\\WPK_sondertermine", {{N(1)}, {T("bald"), T("Turnier")}}); },
         "Sondertermine"},
        {"Nachrichtendatei fehlt", [] { entfernen("\\liga\\sondertermine\\nachricht17.03.2024"); }, "Nachrichten"},
        {"Kontakt unvollständig", [] { datei("\\wichtige_telefonnumern", {{N(1)}, {T("Arzt"), T("")}}); },
         "w. Telefonnummern"},
        {"Taktikliste fehlt", [] { entfernen("\\liga\\taktiken\\taktiken_alle"); }, "Taktiken"},
        {"Taktik fehlt", [] { entfernen("\\liga\\taktiken\\TK_442"); }, "Taktiken 442"},
        {"Übungsliste fehlt", [] { entfernen("\\liga\\uebungen\\alle_uebungen"); }, "Übungen"},
        {"Übung mit zu wenigen Elementen",
         [] { datei("\\liga\\uebungen\\U1", {{T("a"), T("b"), T("c"), T("d"), T("e")}, {N(1), N(2), N(3)}, {T("T")},
                                             {T("ganz")}, {N(2)}, std::vector<Item>(7, N(1))}); },
         "Übungen U1"},
        {"Einheitenliste fehlt", [] { entfernen("\\liga\\trainingseinheiten\\alle_tes"); }, "Trainingseinheiten"},
        {"Einheit mit 5 Einträgen",
         [] { datei("\\liga\\trainingseinheiten\\E1", {{T("K")}, {T("U1")}, {T("")}, {T("")}, {T("")}}); },
         "Trainingseinheiten - E1"},
        {"Pokalliste der Liga 2 fehlt", [] { entfernen("\\liga\\spiele\\Pokalspiele_L2"); }, "Pokalspiele"},
        {"Pokalspiel fehlt", [] { entfernen("\\liga\\spiele\\Pokalspiele_P1"); }, "Pokalspiele - P1"},
        {"Freundschaftsliste fehlt", [] { entfernen("\\liga\\spiele\\Freundschaftsspiele_L1"); },
         "Freundschaftsspiele - Liga - L1"},
        {"Freundschaftsspiel fehlt", [] { entfernen("\\liga\\spiele\\Freundschaftsspiele_F1"); },
         "Freundschaftsspiele - Liga - L1 - F1"},
        {"Liga ../x", [] { datei("\\liga\\ligen", liste({T("L1"), T("../x")})); }, "Ligen - Namen"},
        {"Spielschlüssel mit Schrägstrich", [] { datei("\\liga\\spiele\\allespiele_L1", liste({T("a/b")})); },
         "Ligen - Spiele - a/b"},
        {"aktuelle Liga fehlt", [] { entfernen("\\liga\\WPK_aktuelle_liga"); }, "aktuelle Liga"},
        {"aktuelle Mannschaft leer", [] { roh("\\liga\\WPK_aktuelle_mannschaft", ""); },
         "aktuelle Mannschaft"},
        {"aktueller Spielerkader fehlt", [] { entfernen("\\liga\\WPK_aktuelle_spielerkadereinheit"); },
         "aktueller Spielerkader"},
        {"leere Trainingsdatei-Auswahl", [] { roh("\\liga\\trainingsdatei", ""); },
         "aktuelle Trainingsdatei"},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        arbeitsordnerErneuern();
        Forms::unloadAll();
        kleinerOrdner();
        f.aendern();
        const auto vorher = ordnerAbbild();
        SkriptMeldungen m;
        grundscan::GrundscanFenster& w = fenster();
        EXPECT_EQ(w.fehlerFeld->text(), "[Fehlermeldung]");
        w.pruefenKnopf->click();
        EXPECT_EQ(ordnerAbbild(), vorher);  // nothing written
        if (f.stufe.isEmpty()) {
            EXPECT_EQ(m.texte(), std::vector<QString>{"Es wurden keine Fehler gefunden."});
            EXPECT_EQ(w.fehlerFeld->text(), "[Fehlermeldung]");
            continue;
        }
        ASSERT_EQ(m.gezeigt.size(), 1u);
        // The stage, and on the next line why it failed: the file and what is wrong with it.
        const QString grund = datenstruktur_pruefen().grund;
        EXPECT_FALSE(grund.isEmpty());
        EXPECT_EQ(m.gezeigt[0].text, "Es ist ein Fehler aufgetreten [" + f.stufe + "]\n" + grund);
        EXPECT_EQ(m.gezeigt[0].titel, "");
        EXPECT_EQ(m.gezeigt[0].knoepfe, Knoepfe::Ok);
        EXPECT_EQ(w.fehlerFeld->text(), "[" + f.stufe + "]");

        // Repaired: the next run passes and the box keeps the earlier stage.
        arbeitsordnerErneuern();
        kleinerOrdner();
        w.pruefenKnopf->click();
        ASSERT_EQ(m.gezeigt.size(), 2u);
        EXPECT_EQ(m.gezeigt[1].text, "Es wurden keine Fehler gefunden.");
        EXPECT_EQ(w.fehlerFeld->text(), "[" + f.stufe + "]");
    }
}

TEST_F(GrundscanTest, ZaehlungenZahlenUndDaten) {
    kleinerOrdner();
    struct Fall {
        const char* was;
        Zeilen spieldatei;
        bool bestanden;
    };
    Zeilen textzahl = spiel(1);
    textzahl[0] = {T("1")};
    Zeilen leerzahl = spiel(0);
    leerzahl[0] = {Item()};
    Zeilen negativ = spiel(0);
    negativ[0] = {N(-3)};
    Zeilen riesig = spiel(1, N(1e12));
    Zeilen datumzahl = spiel(1, D(2024, 1, 1));
    for (const Fall& f : {Fall{"Zahl als Text", textzahl, true}, Fall{"leere Zahl", leerzahl, true},
                          Fall{"negative Zahl", negativ, true}, Fall{"Minute über 32 Bit", riesig, true},
                          Fall{"Minute als Datum", datumzahl, true}}) {
        datei("\\liga\\spiele\\SP106_K", f.spieldatei);
        EXPECT_EQ(datenstruktur_pruefen().bestanden, f.bestanden) << f.was;
    }
}

// A pipe, a folder or text in another encoding in place of a data file fails its stage at
// once and is named with its reason, as a missing, cut-off or miscounted file is; the check
// runs in a child with a deadline, so that a check that blocks on it fails instead of
// hanging.
TEST_F(GrundscanTest, PipeStattDateiEndetSofort) {
    const struct {
        const char* was;
        std::function<void(const QString&)> anlegen;
        std::string grund;
    } faelle[] = {
        {"Pipe", [](const QString& d) { ASSERT_EQ(::mkfifo(QFile::encodeName(d).constData(), 0600), 0); },
         "Die Datei Liga/Spiele/SP106_K ist beschädigt. Sie ist keine gewöhnliche Datei."},
        {"Ordner", [](const QString& d) { ASSERT_TRUE(QDir().mkdir(d)); },
         "Die Datei Liga/Spiele/SP106_K ist beschädigt. Sie ist ein Ordner, keine Datei."},
        {"UTF-16",
         [](const QString& d) {
             QFile f(d);
             ASSERT_TRUE(f.open(QIODevice::WriteOnly));
             f.write(QByteArray("\xFF\xFE" "1\0\r\0\n\0", 8));
         },
         "Die Datei Liga/Spiele/SP106_K ist beschädigt (Position 0). Sie ist in UTF-16 gespeichert; Pitchwerk liest "
         "nur UTF-8 und Windows-1252."},
        {"fehlt", [](const QString&) {}, "Die Datei „Liga/Spiele/SP106_K“ fehlt; ihre Daten wurden nicht geladen."},
        {"abgeschnitten", [](const QString& d) { writeBytes(d, "1\r\n\"Tor\",12\r\n"); },
         "Die Datei Liga/Spiele/SP106_K ist beschädigt (Position 13). Sie endet, bevor alle Einträge gelesen sind."},
        {"Anzahl keine Zahl", [](const QString& d) { writeBytes(d, "\"zwei\"\r\n"); },
         "Die Datei Liga/Spiele/SP106_K ist beschädigt (Position 0). Statt einer Zahl steht dort etwas anderes."},
    };
    for (const auto& fall : faelle) {
        SCOPED_TRACE(fall.was);
        arbeitsordnerErneuern();
        kleinerOrdner();
        const QString spiel = pfad(QStringLiteral("\\liga\\spiele\\SP106_K"));
        ASSERT_TRUE(QFile::remove(spiel));
        fall.anlegen(spiel);
        const std::optional<std::string> ergebnis = test::mitFrist(std::chrono::seconds(10), [] {
            const PruefErgebnis e = datenstruktur_pruefen();
            return (e.pruefstufe + u'|' + e.grund).toStdString();
        });
        ASSERT_TRUE(ergebnis.has_value()) << "blockiert";
        EXPECT_EQ(*ergebnis, "Ligen - Spiele - K|" + fall.grund);
    }
}

TEST_F(GrundscanTest, FensterWieEntworfen) {
    SkriptMeldungen m;
    grundscan::GrundscanFenster& w = fenster();
    EXPECT_EQ(w.windowTitle(), "PWK Daten Prüfung");
    EXPECT_FALSE(w.windowIcon().isNull());
    EXPECT_EQ(w.size(), QSize(312, 206));
    EXPECT_EQ(w.pruefenKnopf->text(), "Datenstruktur prüfen");
    EXPECT_EQ(w.beendenKnopf->text(), "Beenden");
    EXPECT_EQ(w.fehlerFeld->text(), "[Fehlermeldung]");
    EXPECT_TRUE(w.fehlerFeld->mehrzeilig());
    EXPECT_EQ(w.adresseBeschriftung->text(), " pitchwerk@example.org");
    EXPECT_TRUE(w.adresseBeschriftung->font().bold());
    EXPECT_EQ(lageTwips(w.pruefenKnopf), QRectF(600, 240, 3495, 495));
    EXPECT_EQ(lageTwips(w.adresseBeschriftung), QRectF(600, 2040, 3495, 255));
    EXPECT_EQ(programmTitel(), "grundscan");

    // The support address is a setting.
    writeBytes(unten("pitchwerk.ini"), "[produkt]\nemail=hilfe@verein.example\n");
    Forms::unloadAll();
    EXPECT_EQ(fenster().adresseBeschriftung->text(), " hilfe@verein.example");

    // Beenden ends the program at once.
    EXPECT_THROW(fenster().beendenKnopf->click(), ProgrammEnde);
}

}  // namespace
}  // namespace pwk
