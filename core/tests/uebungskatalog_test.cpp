// The exercise catalogue: exact-case lookup, description lines, the e-book plan and the
// merge of a downloaded package.
#include "core/dateien/paths.h"
#include "core/tests/testhilfe.h"
#include "core/training/uebungskatalog.h"

#include <QDir>
#include <QFile>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Tests the exercise catalogue: finding exercises by name, wrapping descriptions, planning the
// pages of an e-book and merging a package of exercises. The merge takes a body of bytes, writes a
// working copy with CR-LF line ends, stores the new exercises as files and adds their names to the
// index. Its tests look at the returned lists as well as at the index and folder, since a package
// may be taken in whole, in part or not at all.
class KatalogTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        QDir().mkpath(QStringLiteral("Liga/Uebungen"));
    }
    // Writes names only, without exercise files, so a test can have an exercise that is indexed
    // but has no file.
    static void index(const QStringList& namen) { namensliste_schreiben(uebungsindex_pfad(), namen); }
};

// One exercise of a package: name, categories, ratings, description, pitch, elements.
QByteArray paketUebung(const char* name, const char* beschreibung, int elemente = 1) {
    // Ends lines with LF and puts the categories on one line; tests that need CR-LF convert the
    // result. The coordinates have no zero before the point, and the last comma of an element
    // leaves its text empty.
    QByteArray b = QByteArray("\"") + name + "\"\n\"Passen\",\"[Kategorisierung]\",\"\",\"Taktik\",\"x\"\n3,4,5\n\"" +
                   beschreibung + "\"\n\"halb\"\n" + QByteArray::number(elemente) + "\n";
    for (int i = 0; i < elemente; ++i) b += "\"Passweg\",\"Rot\",.1,.2,.3,.4,\n";
    return b;
}

TEST_F(KatalogTest, UebungVorhandenNurInGenauerSchreibweise) {
    schreibeUnten(QStringLiteral("Liga/Uebungen/Taktik_A"), QByteArray("x"));
    QDir().mkpath(QStringLiteral("Liga/Uebungen/Ordner_B"));
    EXPECT_TRUE(uebung_vorhanden(QStringLiteral("Taktik_A")));
    // On a file system that ignores case, asking whether the file exists would say yes here, so
    // the spelling has to be compared as well.
    EXPECT_FALSE(uebung_vorhanden(QStringLiteral("taktik_A")));
    EXPECT_FALSE(uebung_vorhanden(QStringLiteral("Taktik_")));
    // A folder of that name is not an exercise.
    EXPECT_FALSE(uebung_vorhanden(QStringLiteral("Ordner_B")));
    EXPECT_FALSE(uebung_vorhanden(QString()));
    // The path leads back to an existing file, yet a name with folder parts must not match.
    EXPECT_FALSE(uebung_vorhanden(QStringLiteral("../Uebungen/Taktik_A")));
}

TEST(KategorieNamen, TextVorDemErstenStrichGleichDemWort) {
    const QStringList namen{QStringLiteral("Taktik_A"), QStringLiteral("S_D"), QStringLiteral("_E"),
                            QStringLiteral("Spiel_F"), QStringLiteral("Spielerei_G"), QStringLiteral("Spiel"),
                            QStringLiteral("spiel_H"), QStringLiteral("Spiel_I_x")};
    // "Spielerei_G" only begins with the word, "Spiel" has no underscore, and "spiel_H" differs in
    // case; none of them belongs to the category.
    EXPECT_EQ(kategorie_namen(QStringLiteral("Spiel"), namen),
              (QStringList{QStringLiteral("Spiel_F"), QStringLiteral("Spiel_I_x")}));
    EXPECT_EQ(kategorie_anzahl(QStringLiteral("Spiel"), namen), 2);
    EXPECT_EQ(kategorie_anzahl(QStringLiteral("Sprint"), namen), 0);
    EXPECT_EQ(kategorie_namen(QStringLiteral("S"), namen), QStringList{QStringLiteral("S_D")});
}

TEST(BeschreibungUmbrechen, SchnittAmLeerzeichenUndEinrueckung) {
    const QString x60 = QString(60, u'x');
    const QString y20 = QString(20, u'y');
    struct Fall {
        QString text;
        Einrueckung regel;
        QStringList zeilen;
    };
    // With a width of 70, a longer text is cut after the first blank among characters 56 to 70,
    // and the blank stays at the end of its line. Sixty letters and a blank give a first line of
    // 61. In the case with 54 letters the blank is character 55, just too early, so 15 more
    // letters fill the line to 70.
    const std::vector<Fall> faelle{
        {QString(), Einrueckung::AlleEntfernen, {}},
        {QString(70, u'a'), Einrueckung::AlleEntfernen, {QString(70, u'a')}},
        // Exactly 70 with a blank near its end: still one line.
        {QString(65, u'a') + QStringLiteral(" bbbb"), Einrueckung::AlleEntfernen,
         {QString(65, u'a') + QStringLiteral(" bbbb")}},
        {x60 + u' ' + y20, Einrueckung::AlleEntfernen, {x60 + u' ', y20}},
        // No blank among characters 56 to 70: cut after exactly 70.
        {QString(54, u'a') + u' ' + QString(30, u'b'), Einrueckung::AlleEntfernen,
         {QString(54, u'a') + u' ' + QString(15, u'b'), QString(15, u'b')}},
        // The first blank of 56 to 70 counts, not a later one.
        {QString(57, u'a') + u' ' + QString(5, u'b') + u' ' + QString(20, u'c'), Einrueckung::AlleEntfernen,
         {QString(57, u'a') + u' ', QString(5, u'b') + u' ' + QString(20, u'c')}},
        // Leading blanks: all of them, or three but none of the last line.
        {QStringLiteral("     ") + x60 + u' ' + QStringLiteral("  ") + y20, Einrueckung::AlleEntfernen,
         {x60 + u' ', y20}},
        {QStringLiteral("     ") + x60 + QStringLiteral("   ") + y20, Einrueckung::DreiAusserLetzter,
         {QStringLiteral("  ") + x60 + u' ', QStringLiteral("   ") + y20}},
    };
    for (const Fall& f : faelle) {
        EXPECT_EQ(beschreibung_umbrechen(f.text, 70, f.regel), f.zeilen) << f.text.toStdString();
    }
    // A width of 4 is less than the 15 characters searched for a blank, so the search must not
    // begin before the start of the text. The blank is character 4 and closes the first line.
    EXPECT_EQ(beschreibung_umbrechen(QStringLiteral("abc def"), 4),
              (QStringList{QStringLiteral("abc "), QStringLiteral("def")}));
}

TEST(EbookPlan, SeitenUndLaufendeNummern) {
    QStringList index;
    // Six names for one category are enough to need more than one page of exercises.
    for (int i = 0; i < 6; ++i) index << QStringLiteral("Passen_%1").arg(i);
    // "ohne" contains no category word and "passen_klein" has it in the wrong case, so neither
    // takes up a page.
    index << QStringLiteral("Torwart_A") << QStringLiteral("ohne") << QStringLiteral("passen_klein");
    const EbookPlan plan = ebook_plan(index);
    ASSERT_EQ(plan.kategorien.size(), 20u);
    EXPECT_EQ(plan.letzteSeite, 5);
    for (const EbookKategorie& k : plan.kategorien) {
        if (k.wort == QLatin1String("Passen")) {
            EXPECT_EQ(k.uebungen.size(), 6);
            EXPECT_EQ(k.deckblatt, 1);
            // The cover is page 1 and the six exercises fill pages 2 and 3, so the next category's
            // cover is page 4.
            EXPECT_EQ(k.letzteSeite, 3);
            EXPECT_EQ(k.ersteNummer, 1);
        } else if (k.wort == QLatin1String("Torwart")) {
            EXPECT_EQ(k.deckblatt, 4);
            EXPECT_EQ(k.letzteSeite, 5);
            // Numbers run on across categories: Passen uses 1 to 6.
            EXPECT_EQ(k.ersteNummer, 7);
            EXPECT_EQ(k.seiten(), 2);
        } else {
            EXPECT_TRUE(k.uebungen.isEmpty()) << k.wort.toStdString();
            // An empty category gets no cover either, so it does not shift the pages after it.
            EXPECT_EQ(k.seiten(), 0);
        }
    }
    // A name with two words is planned under both.
    const EbookPlan zwei = ebook_plan({QStringLiteral("Spiel_Sprint")});
    // Each of the two categories takes a cover and one page. This differs from the lookup by
    // category, which goes by the text before the first underscore.
    EXPECT_EQ(zwei.letzteSeite, 4);
    EXPECT_EQ(ebook_plan({}).letzteSeite, 0);
}

TEST_F(KatalogTest, PaketNeueUebungenDoppelteUndUnsichereNamen) {
    index({QStringLiteral("Alt_A")});
    const QByteArray body = "5\n" + paketUebung("Alt_A", "neu?") + paketUebung("Neu_B", "erst", 2) +
                            paketUebung("../x", "nein") + paketUebung("Neu_B", "spaeter") +
                            paketUebung("Neu_C", "c") + paketUebung("ALLE_UEBUNGEN", "nein");
    QByteArray gezaehlt = body;
    // The body holds six exercises, and the count in front must match them.
    gezaehlt.replace(0, 1, "6");
    const PaketEinfuegung e = uebungenpaket_einfuegen(gezaehlt);
    // Neu_B stands twice in the package but once in the list, at the place where it first came up.
    EXPECT_EQ(e.hinzugefuegt, (QStringList{QStringLiteral("Neu_B"), QStringLiteral("Neu_C")}));
    // The second name differs only in case from the index file, which an exercise of that name
    // could overwrite. Alt_A is in neither list: it is indexed already and passed over without a
    // report.
    EXPECT_EQ(e.uebersprungen, (QStringList{QStringLiteral("../x"), QStringLiteral("ALLE_UEBUNGEN")}));
    EXPECT_TRUE(e.nichtGeschrieben.isEmpty());
    EXPECT_EQ(uebungsindex_lesen(), (QStringList{QStringLiteral("Alt_A"), QStringLiteral("Neu_B"),
                                                 QStringLiteral("Neu_C")}));
    const Uebung b = uebung_lesen(QStringLiteral("Neu_B"));
    // The later of the two Neu_B wins as a whole, with its description and its single element in
    // place of two.
    EXPECT_EQ(b.beschreibung.toText(), QStringLiteral("spaeter"));
    EXPECT_EQ(b.elemente.size(), 1u);
    // Alt_A has an index entry but no file, and the package's copy of it is not written.
    EXPECT_FALSE(dateiExistiert(uebung_pfad(QStringLiteral("Alt_A"))));
    // The working copy keeps the complete package, including the exercises that were not taken.
    EXPECT_EQ(liesUnten(QStringLiteral("temp/Uebungenpaket")), QByteArray(gezaehlt).replace("\n", "\r\n"));
    // The written file: categories on one line, as package exercises are written.
    EXPECT_TRUE(liesUnten(QStringLiteral("Liga/Uebungen/Neu_C"))
                    .startsWith("\"Passen\",\"[Kategorisierung]\",\"\",\"Taktik\",\"x\"\r\n3,4,5\r\n"));

    // Again: nothing new; a name in other case than an indexed one is skipped.
    const PaketEinfuegung zweit = uebungenpaket_einfuegen("2\r\n" + paketUebung("Neu_C", "c") + paketUebung("neu_c", "k"));
    EXPECT_TRUE(zweit.hinzugefuegt.isEmpty());
    // Neu_C itself matches the index exactly and is passed over; "neu_c" could land on the same
    // file, so it is reported as skipped.
    EXPECT_EQ(zweit.uebersprungen, QStringList{QStringLiteral("neu_c")});
    EXPECT_EQ(uebungsindex_lesen().size(), 3);
}

TEST_F(KatalogTest, ArbeitsdateiHatUeberallCrLf) {
    struct Fall {
        const char* was;
        QByteArray body;
        QByteArray arbeitsdatei;
    };
    const QByteArray lf = paketUebung("Neu_A", "a");
    QByteArray crlf = lf;
    crlf.replace("\n", "\r\n");
    // A line end missing after the last line is added, once. Within the quoted description each LF
    // becomes CR-LF, two in a row giving two, while CRs without an LF stay as they are.
    const Fall faelle[] = {
        // A body that ends with its line end gets no further, empty line.
        {"CR-LF and LF mixed", "1\r\n" + lf, "1\r\n" + crlf},
        {"CR-LF only", "1\r\n" + crlf, "1\r\n" + crlf},
        {"LF only", "1\n" + lf, "1\r\n" + crlf},
        {"no line end after the last line", "1\n" + lf.chopped(1), "1\r\n" + crlf},
        {"no CR-LF after the last line", "1\r\n" + crlf.chopped(2), "1\r\n" + crlf},
        {"a CR that is no line end stays", "1\n" + QByteArray(lf).replace("\"a\"", "\"a\r\rb\n\nc\""),
         "1\r\n" + QByteArray(crlf).replace("\"a\"", "\"a\r\rb\r\n\r\nc\"")},
    };
    for (const Fall& f : faelle) {
        // Empties the index so that Neu_A is new again in each case.
        index({});
        uebungenpaket_einfuegen(f.body);
        EXPECT_EQ(liesUnten(QStringLiteral("temp/Uebungenpaket")), f.arbeitsdatei) << f.was;
    }
}

TEST_F(KatalogTest, KaputtesPaketSchreibtNichts) {
    index({QStringLiteral("Alt_A")});
    const QByteArray vorher = liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen"));
    // The first body has no count, the second announces three exercises and holds one, the third
    // breaks off among the categories. In the second, Neu_B is complete and still must not be
    // written, so the whole package has to be read before the first file is stored.
    for (const QByteArray& body : {QByteArray("<html>"), QByteArray("3\n") + paketUebung("Neu_B", "b"),
                                   QByteArray("1\n\"Neu_B\"\n\"a\",\"b\"\n")}) {
        EXPECT_THROW(uebungenpaket_einfuegen(body), FileError) << body.toStdString();
        // Compares with the bytes from before, so even a rewrite in another form would be noticed.
        EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen")), vorher);
        EXPECT_FALSE(QFile::exists(QStringLiteral("temp/Uebungenpaket")));
        EXPECT_FALSE(QFile::exists(QStringLiteral("Liga/Uebungen/Neu_B")));
    }
}

TEST_F(KatalogTest, NichtSchreibbareDateiHaeltAnUndIndiziertDasGeschriebene) {
    index({});
    // A folder where the second exercise's file would go.
    QDir().mkpath(QStringLiteral("Liga/Uebungen/Neu_B/x"));
    const QByteArray body = "3\n" + paketUebung("Neu_A", "a") + paketUebung("Neu_B", "b") + paketUebung("Neu_C", "c");
    const PaketEinfuegung e = uebungenpaket_einfuegen(body);
    // Exercises are written in package order: Neu_A succeeds, Neu_B fails, and Neu_C is not tried
    // although nothing stands in its way.
    EXPECT_EQ(e.hinzugefuegt, QStringList{QStringLiteral("Neu_A")});
    EXPECT_EQ(e.nichtGeschrieben, QStringLiteral("Neu_B"));
    // The index is written in spite of the stop; otherwise Neu_A would lie on disk without being
    // listed.
    EXPECT_EQ(uebungsindex_lesen(), QStringList{QStringLiteral("Neu_A")});
    EXPECT_FALSE(QFile::exists(QStringLiteral("Liga/Uebungen/Neu_C")));
}

}  // namespace
}  // namespace pwk
