// The exercise renderer: which picture each key draws into, the three pitches in screen
// and print colours, and every element kind, read back from the display list.
#include "exercises/tests/zielfenster.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/picture_box.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"

#include <gtest/gtest.h>

#include <QLineF>
#include <algorithm>
#include <cmath>
#include <optional>
#include <vector>

namespace pwk {
namespace {

using test::zielbild;

// Coordinates are compared as text, so they are rounded to one decimal first, halves away from
// zero: 1499.25 becomes 1499.3. The 'g' format with 10 significant digits drops a trailing ".0",
// so a whole value reads "1500" and a fraction "1762.5". Expected strings must be written in that
// form or they will not match.
QString zahl(double v) { return QString::number(std::round(v * 10) / 10, 'g', 10); }
// QColor::name() gives lower-case "#rrggbb" without the alpha part, so expected colours need
// lower-case hex digits, and two colours that differ only in transparency read the same.
QString farbe(const QColor& c) { return c.name(); }

// One display-list entry as a line: "L x1,y1 x2,y2 #colour sStyle wWidth", "F" a filled box,
// "B" a box outline, "K x,y r #colour [fill #colour]", "T x,y 'text' #colour font size [bold]".
QString zeile(const ZeichenBefehl& b) {
    const QString p1 = zahl(b.p1.x()) + u',' + zahl(b.p1.y());
    const QString p2 = zahl(b.p2.x()) + u',' + zahl(b.p2.y());
    switch (b.art) {
    case ZeichenBefehl::Art::Linie:
        // The style is the number of the enum value, so reordering LinienStil changes the expected
        // "s0" to "s3". The three strings go in with one arg() call, which fills %1 to %3, and the
        // two numbers then take %4 and %5.
        return QStringLiteral("L %1 %2 %3 s%4 w%5")
            .arg(p1, p2, farbe(b.farbe))
            .arg(static_cast<int>(b.linienStil))
            .arg(b.linienBreite);
    case ZeichenBefehl::Art::Rechteck:
        // Only a box whose fill equals its outline colour becomes "F". A box filled in another
        // colour is listed as "B" with its outline colour alone, so its fill does not show up in
        // the line.
        if (b.gefuellt && b.fuellFarbe == b.farbe) return QStringLiteral("F %1 %2 %3").arg(p1, p2, farbe(b.farbe));
        return QStringLiteral("B %1 %2 %3").arg(p1, p2, farbe(b.farbe));
    case ZeichenBefehl::Art::Kreis:
        // Unlike a box, a circle keeps both colours: a white disc reads "K 1500,1000 30 #ffffff
        // fill #ffffff", and the outline drawn after it is a second line without "fill".
        return QStringLiteral("K %1 %2 %3").arg(p1, zahl(b.radius), farbe(b.farbe)) +
               (b.gefuellt ? QStringLiteral(" fill ") + farbe(b.fuellFarbe) : QString());
    case ZeichenBefehl::Art::Text:
        // All five values go in with one arg() call, so a percent sign in the drawn text is not
        // taken for a placeholder. Bold is added at the end, which lets an expectation stop after
        // the size and leave it open.
        return QStringLiteral("T %1 '%2' %3 %4 %5").arg(p1, b.text, farbe(b.farbe), b.schrift, zahl(b.schriftGroesse)) +
               (b.fett ? QStringLiteral(" bold") : QString());
    // Any other kind of entry still yields a line, so it counts towards the list's size and makes
    // an exact case fail rather than slip by.
    default: return QStringLiteral("?");
    }
}

// The lines keep the drawing order. That matters to the tests, since a later entry covers an
// earlier one at the same place.
QStringList zeilen(const PictureBox& b) {
    QStringList z;
    for (const ZeichenBefehl& c : b.anzeigeliste()) z << zeile(c);
    return z;
}

// A renderer call and what it must leave in the display list of one picture: each entry
// is the beginning of a line, found in this order; "!X" means no line begins with X;
// exakt means the lines are exactly these.
struct Fall {
    const char* name;
    const char* ziel;
    const char* fenster;
    // Together with the window's name this says where the result is read back. It is written out
    // by hand and not taken from uebung_ziel, so a key that leads to the wrong picture shows as
    // missing lines here.
    const char* bild;
    const char* art;
    // In the table a case fills either this or the kind of element and leaves the other empty, so
    // that a pitch and an element are checked apart from each other.
    const char* spielfeld;
    // Positions are fractions of the picture's width and height. The pictures here measure 3000 by
    // 2000, so 0.2, 0.5 is drawn at 600,1000. Point elements use only the first pair and pass
    // zeros for the second.
    double x1, y1, x2, y2;
    const char* text;
    const char* farbe;
    // The number to write at the end of a "Passweg". It is passed in by the caller; a single
    // renderer call does no counting.
    int pass;
    // 1 writes letters, numbers and texts, 0 leaves them out. With 0 a pass keeps its end box but
    // has no number, and a "Text" element draws nothing whatever.
    int beschriften;
    std::vector<const char*> erwartet;
    // Compares the number of lines with the number of entries. As the entries are found in order
    // at different lines, equal counts mean that each line has its entry. An entry with "!" stands
    // for no line but would be counted, so it does not belong in an exact case.
    bool exakt = false;
};

const QString kGruen = QStringLiteral("#00ff00");

class UebungZeichnenTest : public ::testing::Test {
protected:
    // Runs once before the first test of the suite. A window's pictures can only be looked up by
    // name once the window is registered, so a new target picture in the tables below needs its
    // entry here too.
    static void SetUpTestSuite() {
        test::zeichenUmgebung();
        // Builds the names of a picture array with both bounds included: "platzBilder", 0, 4 gives
        // "platzBilder(0)" to "platzBilder(4)". arg() applies to the "(%1)" part alone, before it
        // is appended to the name.
        auto reihe = [](const QString& bild, int von, int bis) {
            QStringList l;
            for (int i = von; i <= bis; ++i) l << bild + QStringLiteral("(%1)").arg(i);
            return l;
        };
        test::zielfensterRegistrieren(QStringLiteral("UebungErstellenFenster"), {QStringLiteral("zeichenfeld")});
        test::zielfensterRegistrieren(QStringLiteral("UebungenBildSpeichernFenster"), {QStringLiteral("uebungsBild")});
        test::zielfensterRegistrieren(QStringLiteral("EinheitZusammenstellenFenster"),
                                      QStringList{QStringLiteral("vorschauBild")} + reihe(QStringLiteral("platzBilder"), 0, 4));
        test::zielfensterRegistrieren(QStringLiteral("EinheitenVerwaltungFenster"), reihe(QStringLiteral("platzBilder"), 0, 4));
        test::zielfensterRegistrieren(QStringLiteral("TrainingEintragenDialog"), reihe(QStringLiteral("rasterUndUebungsBilder"), 0, 5));
        test::zielfensterRegistrieren(QStringLiteral("TrainingseinheitSchlichtDruckSeite"), reihe(QStringLiteral("uebungsBilder"), 0, 4));
        test::zielfensterRegistrieren(QStringLiteral("TrainingsplanDruckSeite"), reihe(QStringLiteral("uebungsBilder"), 0, 59));
        test::zielfensterRegistrieren(QStringLiteral("EbookDruckFenster"), reihe(QStringLiteral("zeichnungsBilder"), 0, 4));
        QStringList raster{QStringLiteral("uebungsBild")};
        // The grid has two indices, five columns of ten pictures. The column is put into the name
        // first and reihe appends the row, giving "platzBilder[0](0)" to "platzBilder[4](9)": 50
        // names, plus the single picture already in the list.
        for (int c = 0; c < 5; ++c) raster += reihe(QStringLiteral("platzBilder[%1]").arg(c), 0, 9);
        test::zielfensterRegistrieren(QStringLiteral("TrainingsplanSystemFenster"), raster);
    }
    // Pictures keep their font, pen and fill between calls, so the windows are unloaded after each
    // test to keep one test's settings out of the next.
    void TearDown() override { Forms::unloadAll(); }
};

// Checks the table of keys alone, without drawing: the right names for good keys, no result for
// malformed ones, and a resolvable target for each key the table lists.
TEST_F(UebungZeichnenTest, SchluesselZielenAufIhrBild) {
    struct Z {
        const char* ziel;
        const char* fenster;
        const char* bild;
    };
    // The numbering differs by key: "TE_erstellen" and "EBOOK" count from 0 like their pictures,
    // "TeDruckenForm" and the "Drucken Plain" keys from 1, so "Drucken Plain 5" is picture 4. The
    // overview runs across the columns first: for 17, 16 % 5 = 1 is the column and 16 / 5 = 3 the
    // row, hence "platzBilder[1](3)"; for 50, 49 gives column 4, row 9.
    const Z faelle[] = {
        {"Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld"},
        {"Uebungen_Titel", "HauptFenster", "uebungsvorschau"},
        {"Trainingsplan-System", "TrainingsplanSystemFenster", "uebungsBild"},
        {"Trainingsplan-System-Uebersicht 1", "TrainingsplanSystemFenster", "platzBilder[0](0)"},
        {"Trainingsplan-System-Uebersicht 17", "TrainingsplanSystemFenster", "platzBilder[1](3)"},
        {"Trainingsplan-System-Uebersicht 50", "TrainingsplanSystemFenster", "platzBilder[4](9)"},
        {"Trainingsplanung_eintragen 1", "TrainingEintragenDialog", "rasterUndUebungsBilder(1)"},
        {"TE_erstellen 0", "EinheitZusammenstellenFenster", "platzBilder(0)"},
        {"TeDruckenForm 1", "EinheitenVerwaltungFenster", "platzBilder(0)"},
        {"EBOOK 0", "EbookDruckFenster", "zeichnungsBilder(0)"},
        {"Drucken Plain 5", "TrainingseinheitSchlichtDruckSeite", "uebungsBilder(4)"},
        {"Drucken Plain_Plan 60", "WochenplanDruckSeite", "uebungsBilder(59)"},
        {"Drucken Plain_PlanNeu 1", "TrainingsplanDruckSeite", "uebungsBilder(0)"},
    };
    for (const Z& z : faelle) {
        const auto ziel = uebung_ziel(QString::fromUtf8(z.ziel));
        // Fatal on purpose: the next line dereferences the optional, which must hold a value.
        ASSERT_TRUE(ziel) << z.ziel;
        EXPECT_EQ(*ziel, (UebungsZiel{QString::fromUtf8(z.fenster), QString::fromUtf8(z.bild)})) << z.ziel;
    }
    // Near misses: numbers just outside their range (51, 5 where counting starts at 0, 0 where it
    // starts at 1), a leading zero, a different letter case, a doubled space and a missing number.
    // Keys must match exactly, so none of them may fall back to a neighbouring picture.
    for (const char* falsch : {"Trainingsplan-System-Uebersicht 51", "TE_erstellen 5", "TeDruckenForm 0",
                               "Trainingsplan-System-Uebersicht 03", "uebungenerstellen", "EBOOK  1",
                               "Trainingsplanung_eintragen 0", "Trainingsplan-System-Uebersicht"}) {
        EXPECT_FALSE(uebung_ziel(QString::fromUtf8(falsch))) << falsch;
    }
    const auto alle = uebung_ziel_schluessel();
    // Pins the size of the table, so adding or dropping a key has to be matched here. The loop
    // below then makes sure that no listed key is left without a target.
    EXPECT_EQ(alle.size(), 212u);
    for (const QString& s : alle) EXPECT_TRUE(uebung_ziel(s)) << s.toStdString();
}

// Each case is one renderer call on a freshly loaded picture, followed by a comparison of the
// whole display list with the expected beginnings. The cases share no state, so they can be
// reordered or extended freely.
TEST_F(UebungZeichnenTest, AnzeigelisteJeAufruf) {
    // Expected values can be worked out from the 3000 by 2000 size. The pitch ground 30,20 to
    // 2970,1980 leaves a margin of one hundredth on each side. A run ending at 0.6, 0.5 ends at
    // 1800,1000, and its end mark reaches 30 and 20 to either side: 1770,980 to 1830,1020. Nothing
    // is clipped: the largest goal at 0.05 has its middle at 150 and reaches 360 each way, so it
    // starts at -210.
    const std::vector<Fall> faelle = {
        // Pitches: screen and print colours, the halfway lines, exact kinds only.
        {"Uebersicht 17 halb", "Trainingsplan-System-Uebersicht 17", "TrainingsplanSystemFenster", "platzBilder[1](3)", "", "halb", 0, 0, 0, 0,
         "", "", 0, 0,
         {"F 30,20 2970,1980 #00ff00", "B 150,100 2850,1800 #ffffff", "B 150,1800 2850,2000 #ffffff",
          "B 1350,100 1650,300 #ffffff", "B 900,100 2100,600 #ffffff", "K 1500,1800 300 #ffffff"},
         true},
        {"Uebersicht 50 ganz", "Trainingsplan-System-Uebersicht 50", "TrainingsplanSystemFenster", "platzBilder[4](9)", "", "ganz", 0, 0, 0, 0,
         "", "", 0, 0, {"F 30,20 2970,1980 #00ff00", "B 1500,100 1500,1900 #ffffff", "K 1500,1000 300 #ffffff"}},
        {"Plain_PlanNeu druckt weiss und schwarz", "Drucken Plain_PlanNeu 5", "TrainingsplanDruckSeite", "uebungsBilder(4)", "", "viertel",
         0, 0, 0, 0, "", "", 0, 0,
         {"F 30,20 2970,1980 #ffffff", "B 30,100 900,400 #000000", "B 30,100 1860,1000 #000000",
          "B 30,100 2850,1800 #000000", "F 30,20 60,1980 #ffffff", "B 30,1800 2850,2000 #000000",
          "K 300,1800 300 #000000"},
         true},
        {"EBOOK-Feld in Druckfarben", "EBOOK 2", "EbookDruckFenster", "zeichnungsBilder(2)", "", "halb", 0, 0, 0, 0, "", "", 0, 0,
         {"F 30,20 2970,1980 #ffffff"}},
        {"Bild speichern in Bildschirmfarben", "Uebungen speichern", "UebungenBildSpeichernFenster", "uebungsBild", "", "ganz", 0, 0, 0, 0, "",
         "", 0, 0, {"F 30,20 2970,1980 #00ff00"}},
        {"Viertel mit grossem V zeichnet nichts", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "", "Viertel", 0, 0, 0, 0,
         "", "", 0, 1, {}, true},
        // Paths.
        {"Pass ohne Beschriftung", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Passweg", "", 0.2, 0.5, 0.6, 0.5, "", "",
         3, 0, {"L 600,1000 1800,1000 #000000 s0 w2", "F 1770,980 1845,1040 #000000", "B 1770,980 1845,1040 #505050"},
         true},
        // A number's box grows up to the top of the number's line, and the pass's line ends
        // where it meets the box.
        {"Pass 9 am linken Rand", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Passweg", "", 0.2, 0.5, 0.6, 0.5, "", "",
         9, 1, {"L 600,1000 1762.5,1000", "F 1762.5,935 1852.5,1070", "T 1762.5,935 '9' #ffffff Tahoma 6 bold"}},
        {"Pass 10 in verbreitertem Kasten", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Passweg", "", 0.2, 0.5, 0.6, 0.5, "", "",
         10, 1, {"F 1725,935 1890,1070 #000000", "T 1725,935 '10' #ffffff Tahoma 6 bold"}},
        {"Pass 0 beim Setzen", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Passweg", "", 0.2, 0.5, 0.6, 0.5, "", "", 0,
         1, {"T 1762.5,935 '0'"}},
        {"Laufweg nach rechts", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Laufweg", "", 0.2, 0.5, 0.6, 0.5, "", "", 0,
         1,
         {"L 600,1000 1800,1000 #787878 s1 w1", "F 1770,980 1830,1020 #ffffff", "B 1770,980 1830,1020 #505050",
          "F 1807.5,980 1830,1020 #000000", "B 1807.5,980 1830,1020 #505050"},
         true},
        {"Sprint nach links unten", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Sprint", "", 0.6, 0.2, 0.3, 0.7, "", "",
         0, 1,
         {"L 1800,400 900,1400 #787878 s2 w1", "F 870,1380 930,1420 #ffffff", "B 870,1380 930,1420 #505050",
          "F 870,1380 892.5,1420 #000000", "B 870,1380 892.5,1420", "F 870,1410 930,1420 #000000",
          "B 870,1410 930,1420"},
         true},
        {"kurzer Weg ohne Streifen", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Laufweg", "", 0.50, 0.50, 0.51, 0.51,
         "", "", 0, 1, {"L 1500,1000 1530,1020", "F 1500,1000 1560,1040 #ffffff", "B 1500,1000 1560,1040"}, true},
        {"Dribbling strichpunktiert", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Dribbling", "", 0.2, 0.5, 0.6, 0.5,
         "", "", 0, 1, {"L 600,1000 1800,1000 #000000 s3 w1", "F 1770,980 1830,1020 #ffffff"}},
        {"passweg klein ist ein schwarzer Weg ohne Nummer", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "passweg", "",
         0.2, 0.5, 0.6, 0.5, "", "", 4, 1,
         {"L 600,1000 1800,1000 #000000 s0 w1", "F 1770,980 1830,1020 #ffffff", "!T "}},
        // Points.
        {"Spieler mit Buchstaben", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Spieler", "", 0.5, 0.5, 0, 0, "", "Blau",
         0, 1,
         {"F 1451.3,935 1541.3,1055 #0000ff", "L 1451.3,935 1541.3,935 #ffffff", "L 1451.3,935 1451.3,1055 #ffffff",
          "L 1451.3,1055 1541.3,1055 #505050", "L 1541.3,935 1541.3,1055 #505050",
          "T 1451.3,920 'S' #ffffff Tahoma 6 bold"}},
        {"Trainer ohne Beschriftung ohne Buchstaben", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Trainer", "", 0.5,
         0.5, 0, 0, "", "Gelb", 0, 0, {"F 1455,955 1537.5,1035 #ffff00", "!T "}},
        {"Spieler in fremder Farbe", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Spieler", "", 0.5, 0.5, 0, 0, "",
         "Lila", 0, 1, {"F 1451.3,935 1541.3,1055 #000000", "T 1451.3,920 'S' #505050"}},
        {"Markierung gruen", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Markierung", "", 0.5, 0.5, 0, 0, "", "Grün", 0,
         1, {"K 1500,1000 22.5 #64ff64 fill #64ff64", "K 1500,1000 22.5 #c8ffc8", "F 1485,990 1515,1010 #c8ffc8"},
         true},
        {"Ball", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Ball", "", 0.5, 0.5, 0, 0, "", "Rot", 0, 1,
         {"K 1500,1000 30 #ffffff fill #ffffff", "K 1500,1000 30 #505050", "F 1485,990 1515,1010 #d2d2d2"}, true},
        {"Huetchen am Bildschirm weiss", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Hütchen", "", 0.5, 0.5, 0, 0, "",
         "", 0, 1,
         {"F 1470,1014 1530,1030 #ff8000", "F 1476,998 1524,1014 #ffffff", "F 1482,982 1518,998 #ff8000",
          "F 1488,966 1512,982 #ffffff", "F 1494,950 1506,966 #ff8000"},
         true},
        {"Fahne", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Fahne", "", 0.5, 0.5, 0, 0, "", "", 0, 1,
         {"F 1499.3,960 1500.8,1040 #969600", "F 1491,940 1522.5,960 #ffdc00", "F 1500,950 1525.5,960 #ffff00",
          "F 1491,960 1491,1030 #ffffff"},
         true},
        {"Stange", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Stange", "", 0.5, 0.5, 0, 0, "", "", 0, 1,
         {"F 1470,960 1470,1040 #ff0000", "F 1530,940 1530,1020 #ff0000", "L 1470,1020 1530,1000 #ff0000"}, true},
        {"Tor klein", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Tor - klein", "", 0.5, 0.5, 0, 0, "", "", 0, 1,
         {"F 1380,940 1620,950 #b4b4b4", "F 1380,940 1395,1040 #b4b4b4", "F 1605,940 1620,1040 #b4b4b4",
          "L 1395,940 1455,1040 #b4b4b4", "L 1620,940 1680,1040 #b4b4b4"},
         true},
        {"Tor gross", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Tor - gross", "", 0.5, 0.5, 0, 0, "", "", 0, 1,
         {"F 1320,930 1680,940", "F 1320,930 1335,1040", "F 1665,930 1680,1040", "L 1335,930 1395,1040",
          "L 1680,930 1740,1040"},
         true},
        {"Tor gross2 am Rand ragt hinaus", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Tor - gross2", "", 0.05, 0.5, 0,
         0, "", "", 0, 1,
         {"F -210,860 510,880 #b4b4b4", "F -210,860 -180,1120", "F 480,860 510,1120", "L -180,860 -60,1120",
          "L 510,860 390,1120"},
         true},
        {"unbekannte Art zeichnet nichts", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Kegel", "", 0.5, 0.5, 0, 0,
         "", "Rot", 0, 1, {}, true},
        // Texts.
        {"zweistellige Zahl im Kreis", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Text", "", 0.5, 0.5, 0, 0, "12", "",
         0, 1,
         {"K 1500,1000 39 #ffffff fill #ffffff", "K 1500,1000 39 #505050",
          "T 1476,972 '12' #000000 Small Fonts 6 bold"},
         true},
        {"vierstellige Zahl schlicht", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Text", "", 0.5, 0.5, 0, 0, "1234",
         "", 0, 1, {"T 1500,1000 '1234' #505050 Tahoma 8 bold"}, true},
        // In this small picture a label is higher and wider than its box: the box grows about
        // its middle to hold the label's ink.
        {"zwei Buchstaben grauer Kasten", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Text", "", 0.5, 0.5, 0, 0, "AB",
         "", 0, 1, {"F 1462.5,973 1642.5,1093 #a0a0a0", "T 1477.5,958 'AB' #000000 Small Fonts 6 bold"}},
        {"drei Buchstaben laengerer Kasten", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Text", "", 0.5, 0.5, 0, 0,
         "ABC", "", 0, 1, {"F 1440,973 1695,1093 #a0a0a0"}},
        {"START roter Kasten", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Text", "", 0.5, 0.5, 0, 0, "START", "", 0, 1,
         {"F 1417.5,973 1792.5,1093 #ff0000", "T 1417.5,958 'START' #ffffff"}},
        {"Start schlicht", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Text", "", 0.5, 0.5, 0, 0, "Start", "", 0, 1,
         {"T 1500,1000 'Start' #505050 Tahoma 8 bold"}, true},
        {"leerer Text leerer Kasten", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Text", "", 0.5, 0.5, 0, 0, "", "", 0,
         1, {"F 1485,1000 1620,1066 #a0a0a0", "L 1485,1000 1620,1000 #ffffff"}},
        {"Text ohne Beschriftung zeichnet nichts", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Text", "", 0.5, 0.5, 0,
         0, "12", "", 0, 0, {}, true},
        // Print targets.
        {"Plain: Spieler anderthalbfach", "Drucken Plain 1", "TrainingseinheitSchlichtDruckSeite", "uebungsBilder(0)", "Spieler", "", 0.5, 0.5, 0, 0, "",
         "Rot", 0, 1, {"F 1432.5,932.5 1556.3,1052.5 #ff0000", "T 1449.4,917.5 'S' #ffffff Tahoma 7 bold"}},
        {"Plain: Huetchen rot", "Drucken Plain 1", "TrainingseinheitSchlichtDruckSeite", "uebungsBilder(0)", "Hütchen", "", 0.5, 0.5, 0, 0, "", "", 0, 1,
         {"F 1470,1014 1530,1030 #ff8000", "F 1476,998 1524,1014 #ff0000"}},
        {"Plain: Texte schwarz", "Drucken Plain 1", "TrainingseinheitSchlichtDruckSeite", "uebungsBilder(0)", "Text", "", 0.5, 0.5, 0, 0, "AB", "", 0, 1,
         {"F 1477.5,989.5 1680,1109.5 #a0a0a0", "T 1503.8,974.5 'AB' #000000"}},
        {"Plain: Passnummer bleibt weiss", "Drucken Plain 1", "TrainingseinheitSchlichtDruckSeite", "uebungsBilder(0)", "Passweg", "", 0.2, 0.5, 0.6,
         0.5, "", "", 1, 1, {"F 1755,940 1867.5,1075 #000000", "T 1773.8,940 '1' #ffffff"}},
        {"EBOOK-Elemente wie am Bildschirm", "EBOOK 0", "EbookDruckFenster", "zeichnungsBilder(0)", "Hütchen", "", 0.5, 0.5, 0, 0, "", "",
         0, 1, {"F 1470,1014 1530,1030 #ff8000", "F 1476,998 1524,1014 #ffffff"}},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        // Without unloading, the font, pen and fill left by the previous case would change this
        // one; a path, for example, leaves "Tahoma" behind for later letters.
        Forms::unloadAll();
        // Looked up anew for each case, after the unload, as a pointer from the round before
        // belongs to a window that has been unloaded. A null result ends the whole test, because
        // the picture is read below.
        PictureBox* bild = zielbild(QString::fromUtf8(f.fenster), QString::fromUtf8(f.bild));
        ASSERT_TRUE(bild);
        uebung_zeichnen(QString::fromUtf8(f.ziel), QString::fromUtf8(f.art), QString::fromUtf8(f.spielfeld), f.x1,
                        f.y1, f.x2, f.y2, QString::fromUtf8(f.text), QString::fromUtf8(f.farbe), f.pass,
                        f.beschriften);
        const QStringList ist = zeilen(*bild);
        if (f.exakt) {
            // Does not stop the case, so the search below still reports which entry is missing;
            // the message prints all the lines that were drawn.
            EXPECT_EQ(ist.size(), static_cast<qsizetype>(f.erwartet.size())) << ist.join(u'\n').toStdString();
        }
        // The place in the drawn lines from which the next entry is searched. It only moves
        // forward, which is what makes the order count. In "Uebersicht 50 ganz" the ground is
        // found first, then the search passes over other lines until the halfway line and again
        // until the circle.
        qsizetype pos = 0;
        for (const char* e : f.erwartet) {
            const QString erwartet = QString::fromUtf8(e);
            if (erwartet.startsWith(u'!')) {
                // A forbidden beginning is looked for in all lines, not just from pos on, and
                // leaves pos where it is. It can therefore stand anywhere among the entries.
                for (const QString& z : ist) EXPECT_FALSE(z.startsWith(erwartet.mid(1))) << z.toStdString();
                continue;
            }
            while (pos < ist.size() && !ist[pos].startsWith(erwartet)) ++pos;
            // If an entry is not found, pos has reached the end and the entries after it fail as
            // well, so the first message is the one to read.
            EXPECT_LT(pos, ist.size()) << "fehlt: " << e << "\nin:\n" << ist.join(u'\n').toStdString();
            // Steps past the line just matched, so that two equal entries need two lines. The
            // check keeps pos from running beyond the list after a failure.
            if (pos < ist.size()) ++pos;
        }
    }
}

// The calls build on each other and on the picture's own settings, so their order is part of the
// test: the letter must be drawn before the first path, as the path changes the font for good.
TEST_F(UebungZeichnenTest, ZustandBleibtFuerSpaetereAufrufe) {
    PictureBox* bild = zielbild(QStringLiteral("UebungErstellenFenster"), QStringLiteral("zeichenfeld"));
    // Values that differ from what the renderer sets itself, so it can be told afterwards which
    // settings it took over, which it replaced and which it restored.
    bild->fontName = QStringLiteral("Arial");
    bild->fontSize = 10;
    // A player's letter takes the picture's font until a path has set "Tahoma"; the pass
    // number is 2 points below the current size.
    uebung_zeichnen(QStringLiteral("Uebungenerstellen"), QStringLiteral("Spieler"), {}, 0.5, 0.5, 0, 0, {},
                    QStringLiteral("Rot"), 0, 1);
    EXPECT_EQ(bild->texte().back(), QStringLiteral("S"));
    // The letter is the last entry a player leaves, after the tile and its edges, so back() is the
    // letter's own font.
    EXPECT_EQ(bild->anzeigeliste().back().schrift, QStringLiteral("Arial"));
    uebung_zeichnen(QStringLiteral("Uebungenerstellen"), QStringLiteral("Passweg"), {}, 0.1, 0.1, 0.2, 0.2, {}, {}, 1,
                    1);
    // In this small picture the 8 points do not fit the pass's box: the number shrinks into it.
    EXPECT_LE(bild->anzeigeliste().back().schriftGroesse, 8);
    // The number starts at 10 - 2 = 8 points and may shrink, but not below 6. The exact size
    // depends on how the font measures, hence a range instead of one value.
    EXPECT_GE(bild->anzeigeliste().back().schriftGroesse, 6);
    // The path leaves its font name in the picture but puts the size back to 10, though the number
    // was written smaller. Line style and width also return to solid and 1 after the pass's line
    // of width 2.
    EXPECT_EQ(bild->fontName, QStringLiteral("Tahoma"));
    EXPECT_EQ(bild->fontSize, 10);
    EXPECT_EQ(bild->drawStyle, LinienStil::Durchgezogen);
    EXPECT_EQ(bild->drawWidth, 1);
    uebung_zeichnen(QStringLiteral("Uebungenerstellen"), QStringLiteral("Text"), {}, 0.5, 0.5, 0, 0,
                    QStringLiteral("AB"), {}, 0, 1);
    // A text element does not restore the earlier size of 10: it leaves 8 points, not bold and
    // black, even though the label itself was written bold. What is drawn next starts from these
    // values.
    EXPECT_EQ(bild->fontSize, 8);
    EXPECT_FALSE(bild->fontBold);
    EXPECT_EQ(bild->foreColor, kSchwarz);
    uebung_zeichnen(QStringLiteral("Uebungenerstellen"), QStringLiteral("Markierung"), {}, 0.5, 0.5, 0, 0, {},
                    QStringLiteral("Blau"), 0, 1);
    // The marker's disc is drawn filled, then the style goes back to transparent while the colour
    // stays. A circle drawn next is thus not filled by accident, although fillColor still holds
    // the marker's light blue.
    EXPECT_EQ(bild->fillStyle, FuellStil::Transparent);
    EXPECT_EQ(bild->fillColor, RGB(100, 100, 255));
}

// Compares in pixels, as the ink of a label depends on the font's real measures and not on the
// picture's units.
TEST_F(UebungZeichnenTest, KachelbeschriftungStehtImKasten) {
    // A player's letter and a pass number in a small picture, on screen and on paper: the
    // label is never cut, and its ink lies inside the filled box it is written on.
    struct Kachelfall {
        const char* name;
        const char* ziel;
        const char* fenster;
        const char* bild;
        const char* art;
        // Used by the pass cases only; the others pass 0.
        int nummer;
        // The label expected on the tile. Only the "Text" cases also hand it to the renderer; the
        // letters "S" and "T" and the pass number must come out of the renderer by itself.
        const char* text;
    };
    const Kachelfall faelle[] = {
        {"Spieler", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Spieler", 0, "S"},
        {"Trainer", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Trainer", 0, "T"},
        {"Pass 9", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Passweg", 9, "9"},
        {"Pass 10", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Passweg", 10, "10"},
        {"Pass 12 auf Papier", "Drucken Plain 1", "TrainingseinheitSchlichtDruckSeite", "uebungsBilder(0)", "Passweg", 12, "12"},
        {"Spieler auf Papier", "Drucken Plain 1", "TrainingseinheitSchlichtDruckSeite", "uebungsBilder(0)", "Spieler", 0, "S"},
        {"kurze Beschriftung", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Text", 0, "AB"},
        {"START", "Uebungenerstellen", "UebungErstellenFenster", "zeichenfeld", "Text", 0, "START"},
    };
    for (const Kachelfall& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox* bild = zielbild(QString::fromUtf8(f.fenster), QString::fromUtf8(f.bild));
        // The window stays loaded from case to case, so the picture is emptied here. The first
        // entry and the last filled box must belong to this case. Font settings may carry over,
        // and the label has to fit all the same.
        bild->clear();
        uebung_zeichnen(QString::fromUtf8(f.ziel), QString::fromUtf8(f.art), {}, 0.2, 0.5, 0.6, 0.5,
                        QString::fromUtf8(f.art) == u"Text" ? QString::fromUtf8(f.text) : QString(),
                        QStringLiteral("Rot"), f.nummer, 1);
        const auto& liste = bild->anzeigeliste();
        const ZeichenBefehl* kasten = nullptr;
        const ZeichenBefehl* text = nullptr;
        // Keeps the last filled box and the last text. A pass draws its number's box after its
        // line and then the number on it, so the last box is the one that counts. The pointers
        // lead into the picture's list and hold only as long as nothing more is drawn.
        for (const ZeichenBefehl& b : liste) {
            if (b.art == ZeichenBefehl::Art::Rechteck && b.gefuellt) kasten = &b;
            if (b.art == ZeichenBefehl::Art::Text) text = &b;
        }
        // Both must be fatal, as the pointers are dereferenced from here on.
        ASSERT_NE(kasten, nullptr);
        ASSERT_NE(text, nullptr);
        EXPECT_EQ(text->text, QString::fromUtf8(f.text));
        // Each entry carries the scale it was drawn with, so its corners are converted with its
        // own scale and not with whatever the picture has now.
        const QPointF a = kasten->skala.nachPixel(kasten->p1.x(), kasten->p1.y());
        const QPointF e = kasten->skala.nachPixel(kasten->p2.x(), kasten->p2.y());
        // normalized() orders the corners, since contains() and the growing by 0.01 rely on a
        // positive width and height.
        const QRectF box = QRectF(a, e).normalized().adjusted(-0.01, -0.01, 0.01, 0.01);  // rounding
        // The area the glyphs really cover, which is not the text's origin: a player's letter
        // starts at 920 while its tile starts at 935, because there is empty space above the
        // glyph.
        const QRectF ink = test::textTinte(*text);
        EXPECT_TRUE(box.contains(ink)) << "box " << box.x() << ',' << box.y() << ' ' << box.width() << 'x'
                                       << box.height() << " ink " << ink.x() << ',' << ink.y() << ' ' << ink.width()
                                       << 'x' << ink.height();
        EXPECT_GE(text->schriftGroesse, 6);
        // The text's line begins on its box, and a pass's line does not run into its number.
        const QPointF start = text->skala.nachPixel(text->p1.x(), text->p1.y());
        // Binding for passes only, where box and number share a corner, as in 1762.5,935 for pass
        // 9. For the other labels the origin may lie above the box, so the condition lets them
        // through.
        EXPECT_TRUE(box.contains(start) || QString::fromUtf8(f.art) != u"Passweg");
        // The line of a pass is its first entry, drawn before the box. For other kinds the first
        // entry is something else, which the check of its kind below sorts out.
        const ZeichenBefehl& linie = liste.front();
        if (linie.art == ZeichenBefehl::Art::Linie && QString::fromUtf8(f.art) == u"Passweg") {
            // Within a pixel: where the box is just as wide as the ink, the line ends at its edge.
            EXPECT_FALSE(ink.adjusted(1, 1, -1, -1).contains(linie.skala.nachPixel(linie.p2.x(), linie.p2.y())));
        }
    }
}

TEST_F(UebungZeichnenTest, UnbekanntesFensterZeichnetNichts) {
    // UebungenVerwaltenFenster is not registered in this binary: the key is in the table, nothing happens.
    EXPECT_EQ(uebung_zielbild(QStringLiteral("Uebungen verwalten")), nullptr);
    // Two different ways to have no picture: a known key without a window, and a key that is not
    // in the table. Nothing can be read back, so the test is that both calls return.
    uebung_zeichnen(QStringLiteral("Uebungen verwalten"), {}, QStringLiteral("ganz"), 0, 0, 0, 0, {}, {}, 0, 1);
    uebung_zeichnen(QStringLiteral("gibt es nicht"), QStringLiteral("Ball"), {}, 0.5, 0.5, 0, 0, {}, {}, 0, 1);
}

// Covers what a whole drawing adds to single calls: clearing the picture, laying the pitch first,
// sorting the elements into layers and numbering the passes.
TEST_F(UebungZeichnenTest, DarstellenZaehltPaesseUndBereitetVor) {
    PictureBox* bild = zielbild(QStringLiteral("EinheitZusammenstellenFenster"), QStringLiteral("platzBilder(2)"));
    bild->drawStyle = LinienStil::Punkt;
    // A leftover that has to be gone afterwards: the texts are compared as a whole below, so an
    // "alt" that remained would fail the test.
    bild->print(QStringLiteral("alt"));
    const std::vector<UebungsElement> elemente = {
        UebungsElement::weg(QStringLiteral("Passweg"), QStringLiteral("Rot"), 0.1, 0.1, 0.2, 0.1),
        UebungsElement::punkt(QStringLiteral("Spieler"), QStringLiteral("Rot"), 0.5, 0.5, kOhneText),
        UebungsElement::weg(QStringLiteral("Passweg"), QStringLiteral("Rot"), 0.3, 0.3, 0.4, 0.3),
        // A run placed last that ends on the player: its line and end mark lie under the
        // passes' numbers and the player's letter all the same.
        UebungsElement::weg(QStringLiteral("Laufweg"), QStringLiteral("Rot"), 0.1, 0.5, 0.5, 0.5),
    };
    uebung_darstellen(QStringLiteral("TE_erstellen 2"), QStringLiteral("halb"), elemente, 1);
    // Players and labels stand over the runs, the passes with their numbers (kept from the
    // stored order) over both.
    EXPECT_EQ(bild->texte(), (std::vector<QString>{QStringLiteral("S"), QStringLiteral("1"), QStringLiteral("2")}));
    const auto& liste = bild->anzeigeliste();
    // Splits the list at the first label. All lines of runs have to be in the part before it,
    // whatever place the run had in the stored order.
    const auto ersterText = std::find_if(liste.begin(), liste.end(),
                                         [](const ZeichenBefehl& z) { return z.art == ZeichenBefehl::Art::Text; });
    ASSERT_NE(ersterText, liste.end());
    EXPECT_TRUE(std::none_of(ersterText, liste.end(), [](const ZeichenBefehl& z) {
        // 120, 120, 120 is the grey "#787878" of a run's line, which tells it from the black line
        // of a pass.
        return z.art == ZeichenBefehl::Art::Linie && z.farbe == QColor(120, 120, 120);
    }));
    // The counterpart to the check above, which would also hold if the run had not been drawn at
    // all.
    EXPECT_TRUE(std::any_of(liste.begin(), ersterText, [](const ZeichenBefehl& z) {
        return z.art == ZeichenBefehl::Art::Linie && z.farbe == QColor(120, 120, 120);
    }));
    // The pitch ground must be the very first entry, because it fills nearly the whole picture and
    // would cover anything drawn before it.
    EXPECT_EQ(zeile(bild->anzeigeliste().front()), QStringLiteral("F 30,20 2970,1980 #00ff00"));
    // Drawn again on the same picture: no texts means both that labels are switched off and that
    // the ones from the first drawing were cleared.
    uebung_darstellen(QStringLiteral("TE_erstellen 2"), QStringLiteral("halb"), elemente, 0);
    EXPECT_TRUE(bild->texte().empty());
}

// A pass to a receiver who stands at its end, or a little below it, drawn before or after the
// pass, on screen and on paper: the pass's number keeps clear of every player's and coach's
// tile, so neither the number nor the letter is covered; the pass's line runs on to the
// receiver's tile and never under the number.
TEST_F(UebungZeichnenTest, PassnummerBleibtNebenDenKacheln) {
    using E = UebungsElement;
    // Straight down at 0.7 of the width, from 400 to 1200 in a picture 2000 high. The number can
    // therefore only give way along this vertical line.
    const E pass = E::weg(QStringLiteral("Passweg"), QStringLiteral("Rot"), 0.7, 0.2, 0.7, 0.6);
    const struct {
        const char* name;
        const char* ziel;
        const char* fenster;
        const char* bild;
        // Holds exactly one pass, with the others being players or coaches; the count of tiles
        // below relies on this. The order is deliberate, as the receiver is stored before the pass
        // in one case and after it in others.
        std::vector<E> elemente;
        double empfaengerY;  // where the receiver stands; 0: nobody at the pass's end
    } faelle[] = {
        {"Empfänger am Ende, danach", "TE_erstellen 2", "EinheitZusammenstellenFenster", "platzBilder(2)",
         {E::punkt(QStringLiteral("Spieler"), QStringLiteral("Blau"), 0.7, 0.2, kOhneText), pass,
          E::punkt(QStringLiteral("Spieler"), QStringLiteral("Blau"), 0.7, 0.6, kOhneText)},
         0.6},
        {"Empfänger unter dem Ende", "TE_erstellen 2", "EinheitZusammenstellenFenster", "platzBilder(2)",
         {pass, E::punkt(QStringLiteral("Spieler"), QStringLiteral("Blau"), 0.7, 0.66, kOhneText)}, 0.66},
        {"Trainer am Ende, davor", "TE_erstellen 2", "EinheitZusammenstellenFenster", "platzBilder(2)",
         {E::punkt(QStringLiteral("Trainer"), QStringLiteral("Rot"), 0.7, 0.6, kOhneText), pass}, 0.6},
        {"auf Papier", "Drucken Plain 1", "TrainingseinheitSchlichtDruckSeite", "uebungsBilder(0)",
         {pass, E::punkt(QStringLiteral("Spieler"), QStringLiteral("Gelb"), 0.7, 0.6, kOhneText)}, 0.6},
        {"niemand am Ende", "TE_erstellen 2", "EinheitZusammenstellenFenster", "platzBilder(2)",
         {E::punkt(QStringLiteral("Spieler"), QStringLiteral("Blau"), 0.2, 0.6, kOhneText), pass}, 0},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.name);
        PictureBox* bild = zielbild(QString::fromUtf8(f.fenster), QString::fromUtf8(f.bild));
        uebung_darstellen(QString::fromUtf8(f.ziel), QStringLiteral("halb"), f.elemente, 1);
        const auto& liste = bild->anzeigeliste();
        // Taken from the picture's own size, so the screen and the print case share one
        // calculation.
        const QPointF ende(0.7 * bild->breite(), 0.6 * bild->hoehe());
        std::vector<QRectF> kacheln;
        std::optional<QRectF> nummer;
        std::vector<QLineF> linien;
        QRectF zuletzt;  // the last filled box: the tile a label is written on
        for (const ZeichenBefehl& b : liste) {
            // Follows the drawing order: each label comes after its own filled box, so the box
            // remembered last is the label's tile when its text turns up. Outlines and edges in
            // between are not filled and do not disturb this.
            if (b.art == ZeichenBefehl::Art::Rechteck && b.gefuellt) zuletzt = QRectF(b.p1, b.p2).normalized();
            if (b.art == ZeichenBefehl::Art::Text && (b.text == u"S" || b.text == u"T")) kacheln.push_back(zuletzt);
            if (b.art == ZeichenBefehl::Art::Text && b.text == u"1") nummer = zuletzt;
            // Width 2 picks out the line of a pass; a run's line has width 1. There can be several
            // stretches, as the line may be broken where the number stands.
            if (b.art == ZeichenBefehl::Art::Linie && b.linienBreite == 2) linien.emplace_back(b.p1, b.p2);
        }
        ASSERT_TRUE(nummer);
        // One tile for each element but the pass. A missing letter would leave a tile untested in
        // the loop below.
        ASSERT_EQ(kacheln.size(), f.elemente.size() - 1);
        // QRectF::intersects() is false for boxes that merely share an edge, so the number may
        // touch a tile but not overlap it.
        for (const QRectF& k : kacheln) EXPECT_FALSE(k.intersects(*nummer));
        // With nobody there the number stands at the pass's end.
        if (f.empfaengerY == 0) {
            EXPECT_TRUE(nummer->contains(ende));
        }
        // No stretch of the line lies inside the number's box.
        const QRectF innen = nummer->adjusted(1, 1, -1, -1);
        // Tests 21 points on each stretch, both ends included. Even an unbroken line of 800 is
        // sampled every 40, while the number boxes on screen in the table above are 135 high (935
        // to 1070), so a line running through one would be hit. The box is taken 1 smaller on each
        // side, which allows a line to end on its edge.
        for (const QLineF& l : linien)
            for (int i = 0; i <= 20; ++i) EXPECT_FALSE(innen.contains(l.pointAt(i / 20.0))) << i;
        // What follows concerns only a number that was moved. If nobody stands there, or the
        // number's box still holds the pass's end, no stretch has to lead on to a tile.
        if (f.empfaengerY == 0 || nummer->contains(ende)) continue;
        // Moved back along the line, the number leaves the line to go on to the receiver's tile:
        // one of its stretches ends on the tile's edge.
        const QPointF steht(0.7 * bild->breite(), f.empfaengerY * bild->hoehe());
        // The receiver is found by position and not by order, because the tiles also include the
        // player at the pass's start. The result is dereferenced below, hence the fatal check.
        const auto empfaenger =
            std::find_if(kacheln.begin(), kacheln.end(), [&](const QRectF& k) { return k.contains(steht); });
        ASSERT_NE(empfaenger, kacheln.end());
        // Being on the edge means inside the tile grown by 1 but not inside the tile shrunk by 1,
        // a band 2 wide that absorbs rounding. With the receiver at 0.66 the line has to go beyond
        // the stored end: he stands at 1320, and a tile starting 65 above him, as in the table,
        // begins at 1255, below the pass's end at 1200.
        EXPECT_TRUE(std::any_of(linien.begin(), linien.end(), [&](const QLineF& l) {
            return empfaenger->adjusted(-1, -1, 1, 1).contains(l.p2()) && !empfaenger->adjusted(1, 1, -1, -1).contains(l.p2());
        }));
    }
}

}  // namespace
}  // namespace pwk
