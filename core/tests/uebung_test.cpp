// Exercise and unit files, their indexes, the editor's work files and the names.
#include "core/dateien/paths.h"
#include "core/dateien/zufall.h"
#include "core/tests/testhilfe.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/training/anzeigenamen.h"
#include "core/training/inhalt_zaehlung.h"
#include "core/training/uebung.h"

#include <QDir>
#include <QFile>
#include <chrono>
#include <thread>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Checks reading, writing and naming of exercises and units through real files in a working
// folder. The tests write file contents by hand, read them with the library and compare fields, or
// save through the library and compare bytes. Saving touches two files, the exercise or unit
// itself and the index of names, and several cases fix what must stay untouched when a save is
// refused. The last two tests cover the kept display names, which depend on how long a file has
// rested and on changes to it.
class UebungDateiTest : public test::ArbeitsordnerTest {
protected:
    void SetUp() override {
        ArbeitsordnerTest::SetUp();
        // The paths are relative, so the base class sets up its working folder before these two
        // folders are made.
        QDir().mkpath(QStringLiteral("Liga/Uebungen"));
        QDir().mkpath(QStringLiteral("Liga/Trainingseinheiten"));
    }
    void TearDown() override {
        // A test installs a random source that lives on its own stack. Taking it out here also
        // covers a test that an ASSERT ends early, which would leave the pointer dangling.
        Zufall::install(nullptr);
        ArbeitsordnerTest::TearDown();
    }
};

TEST_F(UebungDateiTest, DateizusatzVerwirftAusserhalbVonBBisZ) {
    // A draw times 100 gives the character code: 0.66 is 66, "B", and 0.9 is 90, "Z". The values
    // 0.65 ("A") and 0.91 (just past "Z") fall outside and are dropped.
    FolgeZufall zufall({0.65, 0.66, 0.9, 0.91, 0.7, 0.8, 0.75, 0.85, 0.67, 0.68});
    Zufall::install(&zufall);
    EXPECT_EQ(dateizusatz_erzeugen(), QStringLiteral("_BZFPKUCD"));
    // Ten draws for eight letters, since each dropped value costs a draw of its own.
    EXPECT_EQ(zufall.gezogen(), 10u);

    // The generator itself: 8 letters, never "A".
    Zufall::install(nullptr);
    // Random letters can't be compared with a fixed text, so many runs check the length, the
    // leading underscore and the range.
    for (int i = 0; i < 200; ++i) {
        const QString z = dateizusatz_erzeugen();
        ASSERT_EQ(z.size(), 9);
        ASSERT_EQ(z[0], u'_');
        for (int k = 1; k < 9; ++k) ASSERT_TRUE(z[k] >= u'B' && z[k] <= u'Z') << z.toStdString();
    }
}

TEST_F(UebungDateiTest, NameUndHauptkategorie) {
    // The suffix brings its own leading underscore; the three ratings follow with one each, and a
    // 10 keeps both digits.
    EXPECT_EQ(uebungsname(QStringLiteral("Technik"), QStringLiteral("_KQBZRMWD"), 5, 7, 3),
              QStringLiteral("Technik_KQBZRMWD_5_7_3"));
    EXPECT_EQ(uebungsname(QStringLiteral("Passen"), QStringLiteral("_X"), 10, 1, 0), QStringLiteral("Passen_X_10_1_0"));
    EXPECT_EQ(hauptkategorie(QStringLiteral("Sprint_A")), QStringLiteral("Sprint"));
    // The main category is the text before the first underscore: empty when the name begins with
    // one, the whole name when it has none.
    EXPECT_EQ(hauptkategorie(QStringLiteral("_E")), QString());
    EXPECT_EQ(hauptkategorie(QStringLiteral("ohneStrich")), QStringLiteral("ohneStrich"));
}

TEST_F(UebungDateiTest, BeideZeilenformenUndPunktZahlenLesenGleich) {
    // The categories stand one a line here. The description holds a line end inside its quotes,
    // which must not end the record, and some coordinates lack the zero before the point.
    const QByteArray fuenf =
        "\"Passen\"\r\n\"[Kategorisierung]\"\r\n\"Technik\"\r\n\"\"\r\n\"x\"\r\n3,4,5\r\n\"Zwei\r\nZeilen\"\r\n"
        "\"halb\"\r\n2\r\n\"Passweg\",\"Rot\",.35,0.4,0.6,.7,\r\n\"Spieler\",\"Blau\",0.5,0.5,,,\"[Text]\"\r\n";
    QByteArray eine = fuenf;
    // The same exercise with its five categories on one line; the rest stays identical, so both
    // forms must give equal fields.
    eine.replace("\"Passen\"\r\n\"[Kategorisierung]\"\r\n\"Technik\"\r\n\"\"\r\n\"x\"\r\n",
                 "\"Passen\",\"[Kategorisierung]\",\"Technik\",\"\",\"x\"\r\n");
    for (const QByteArray& inhalt : {fuenf, eine}) {
        schreibeUnten(QStringLiteral("Liga/Uebungen/U"), inhalt);
        const Uebung u = uebung_lesen(QStringLiteral("U"));
        EXPECT_EQ(u.kategorie(0), QStringLiteral("Passen"));
        EXPECT_EQ(u.kategorie(1), kOhneKategorie);
        EXPECT_EQ(u.bewertung(2), 5);
        EXPECT_EQ(u.beschreibung.toText(), QStringLiteral("Zwei\r\nZeilen"));
        EXPECT_EQ(u.feldart.toText(), QStringLiteral("halb"));
        ASSERT_EQ(u.elemente.size(), 2u);
        EXPECT_DOUBLE_EQ(u.elemente[0].x1(), 0.35);
        EXPECT_DOUBLE_EQ(u.elemente[0].y2(), 0.7);
        // An element has seven fields. A path fills four coordinates and leaves the text empty; a
        // point leaves the second pair of coordinates empty and carries a text.
        EXPECT_TRUE(u.elemente[0].items[6].isEmpty());
        EXPECT_TRUE(u.elemente[1].items[4].isEmpty());
        EXPECT_EQ(u.elemente[1].text(), kOhneText);
        // The header reader takes the categories and ratings on its own and has to agree with the
        // full reader for both line forms.
        const UebungsKopf k = uebungskopf_lesen(QStringLiteral("U"));
        EXPECT_EQ(k.kategorien[2], QStringLiteral("Technik"));
        EXPECT_EQ(k.bewertungen, (std::array<int, 3>{3, 4, 5}));
        // Written back, the five categories stand one a line.
        EXPECT_EQ(uebungDatei(u).bytes(), QByteArray(fuenf).replace(".35", "0.35").replace(",.7", ",0.7"));
    }
}

TEST_F(UebungDateiTest, BeschaedigteDateienWerdenGemeldet) {
    // The third case has a word where a coordinate belongs, the fourth announces two elements and
    // holds one.
    const char* faelle[] = {
        "\"a\",\"b\",\"c\",\"d\",\"e\"\r\n\"viel\",4,5\r\n\"\"\r\n\"halb\"\r\n0\r\n",  // rating no number
        "\"a\",\"b\",\"c\",\"d\",\"e\"\r\n3,4,5\r\n\"\"\r\n\"halb\"\r\n3001\r\n",  // too many elements
        "\"a\",\"b\",\"c\",\"d\",\"e\"\r\n3,4,5\r\n\"\"\r\n\"halb\"\r\n1\r\n\"Ball\",\"Rot\",\"x\",0.5,,,\"\"\r\n",
        "\"a\",\"b\",\"c\",\"d\",\"e\"\r\n3,4,5\r\n\"\"\r\n\"halb\"\r\n2\r\n\"Ball\",\"Rot\",0.5,0.5,,,\"\"\r\n",
    };
    for (const char* f : faelle) {
        schreibeUnten(QStringLiteral("Liga/Uebungen/U"), QByteArray(f));
        EXPECT_THROW(uebung_lesen(QStringLiteral("U")), FileError) << f;
    }
    // A missing exercise is a file error, but a name that leads out of the folder is refused as a
    // path error.
    EXPECT_THROW(uebung_lesen(QStringLiteral("fehlt")), FileError);
    EXPECT_THROW(uebung_lesen(QStringLiteral("..\\x")), PathError);
}

TEST_F(UebungDateiTest, ArbeitsdateienFehlendLeer) {
    QDir().mkpath(QStringLiteral("Liga"));
    // Unlike an exercise, a work file that does not exist is no error: it reads as no elements or
    // as an empty pitch kind.
    EXPECT_TRUE(arbeitselemente_lesen().empty());
    EXPECT_EQ(spielfeldart_lesen(), QString());
    // Both element forms are written with seven fields, so a point shows empty places before its
    // text and a path ends in a comma.
    arbeitselemente_schreiben({UebungsElement::punkt(QStringLiteral("Ball"), QStringLiteral("Rot"), 0.5, 0.25, kOhneText),
                               UebungsElement::weg(QStringLiteral("Sprint"), QStringLiteral("Gelb"), 0.1, 0.2, 0.3, 0.4)});
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/temp_trainn")),
              QByteArray("2\r\n\"Ball\",\"Rot\",0.5,0.25,,,\"[Text]\"\r\n\"Sprint\",\"Gelb\",0.1,0.2,0.3,0.4,\r\n"));
    EXPECT_EQ(arbeitselemente_lesen().size(), 2u);
    spielfeldart_schreiben(QStringLiteral("ganz"));
    EXPECT_EQ(spielfeldart_lesen(), QStringLiteral("ganz"));
    // The file is there but announces two elements and holds one. That must throw, since treating
    // it as empty would hide lost elements.
    schreibeUnten(QStringLiteral("Liga/temp_trainn"), QByteArray("2\r\n\"Ball\",\"Rot\",0.5,0.25,,,\"\"\r\n"));
    EXPECT_THROW(arbeitselemente_lesen(), FileError);
}

// An exercise with the placeholder texts, middle ratings and no elements, which gives the saving
// tests a complete record with a known byte form.
Uebung leereUebung() {
    Uebung u;
    for (Item& k : u.kategorien) k = Item::text(kOhneKategorie);
    u.bewertungen = {Item::number(5), Item::number(5), Item::number(5)};
    u.beschreibung = Item::text(kOhneBeschreibung);
    u.feldart = Item::text(QStringLiteral("halb"));
    return u;
}

TEST_F(UebungDateiTest, SpeichernSchreibtDateiVorDemIndexUndWeistAb) {
    // A missing index counts as empty and is created by the first save.
    EXPECT_EQ(uebung_speichern(QStringLiteral("A_X_5_5_5"), leereUebung()), Eintragung::Gespeichert);
    // The index is a count followed by one quoted name a line.
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen")), QByteArray("1\r\n\"A_X_5_5_5\"\r\n"));
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/A_X_5_5_5")),
              QByteArray("\"[Kategorisierung]\"\r\n\"[Kategorisierung]\"\r\n\"[Kategorisierung]\"\r\n"
                         "\"[Kategorisierung]\"\r\n\"[Kategorisierung]\"\r\n5,5,5\r\n"
                         "\"[Beschreibung der Übung]\"\r\n\"halb\"\r\n0\r\n"));
    // Listed already; on disk in other case; unsafe name: nothing written.
    EXPECT_EQ(uebung_speichern(QStringLiteral("A_X_5_5_5"), leereUebung()), Eintragung::NameVorhanden);
    // This file is on disk but not in the index, so the refusal below comes from the folder,
    // compared without regard to case.
    schreibeUnten(QStringLiteral("Liga/Uebungen/B_Y_1_1_1"), QByteArray("x"));
    EXPECT_EQ(uebung_speichern(QStringLiteral("b_y_1_1_1"), leereUebung()), Eintragung::NameVorhanden);
    EXPECT_EQ(uebung_speichern(QStringLiteral("a/b"), leereUebung()), Eintragung::NameUnzulaessig);
    // The three refused saves left the index at its single name.
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen")), QByteArray("1\r\n\"A_X_5_5_5\"\r\n"));

    // A damaged index is reported and never rewritten.
    schreibeUnten(QStringLiteral("Liga/Uebungen/alle_uebungen"), QByteArray("3\r\n\"A_X_5_5_5\"\r\n"));
    EXPECT_THROW(uebung_speichern(QStringLiteral("C_Z_1_1_1"), leereUebung()), FileError);
    // The text "<fehlt>" stands for a file that does not exist. The index has to be read before
    // the exercise is written, or a failed save would leave a file that no index lists.
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/C_Z_1_1_1")), QByteArray("<fehlt>"));
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen")), QByteArray("3\r\n\"A_X_5_5_5\"\r\n"));

    // A full index refuses.
    QStringList voll;
    // Fills the index exactly to its limit, so one more name is one too many.
    for (int i = 0; i < kMaxUebungen; ++i) voll << QStringLiteral("U%1").arg(i);
    namensliste_schreiben(uebungsindex_pfad(), voll);
    EXPECT_EQ(uebung_speichern(QStringLiteral("D_Z_1_1_1"), leereUebung()), Eintragung::ListeVoll);
    // The limit is checked before the exercise's file is written, so the refusal leaves nothing
    // behind.
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Uebungen/D_Z_1_1_1")), QByteArray("<fehlt>"));
}

TEST_F(UebungDateiTest, EinheitSpeichernUndLesen) {
    Einheit e;
    e.kategorie = Item::text(QStringLiteral("Passen"));
    // Every place gets the text for an empty place first; index 1 is then the second place of the
    // unit.
    for (Item& u : e.uebungen) u = Item::text(kLeererPlatz);
    e.uebungen[1] = Item::text(QStringLiteral("Sprint_A"));
    EXPECT_EQ(einheit_speichern(QStringLiteral("Passen__KQWTBZMD"), e), Eintragung::Gespeichert);
    EXPECT_EQ(liesUnten(QStringLiteral("Liga/Trainingseinheiten/alle_tes")), QByteArray("1\r\n\"Passen__KQWTBZMD\"\r\n"));
    const Einheit gelesen = einheit_lesen(QStringLiteral("Passen__KQWTBZMD"));
    EXPECT_EQ(gelesen.kategorie.toText(), QStringLiteral("Passen"));
    EXPECT_EQ(gelesen.uebungen[1].toText(), QStringLiteral("Sprint_A"));
    // The same name is refused a second time, and the index below still lists it once.
    EXPECT_EQ(einheit_speichern(QStringLiteral("Passen__KQWTBZMD"), e), Eintragung::NameVorhanden);
    EXPECT_EQ(einheitenindex_lesen(), QStringList{QStringLiteral("Passen__KQWTBZMD")});
}

// The shown name is kept with the exercise's file, yet never outlives the file's content: a
// rewrite through a new file, a rewrite in place with the same size, a removal and an
// exercise saved anew under the name are each seen at the next list fill.
TEST_F(UebungDateiTest, GezeigterNameFolgtJederAenderungDerDatei) {
    const QString name = QStringLiteral("Passen_BBBBBBBB_5_5_5");
    Uebung u = leereUebung();
    u.beschreibung = Item::text(QStringLiteral("Alt im Dreieck"));
    ASSERT_EQ(uebung_speichern(name, u), Eintragung::Gespeichert);
    // Builds a new reader on each call, as a new list fill does, so a change between two calls is
    // not hidden by a reader still in use.
    const auto gezeigt = [&] { return uebung_anzeigename(name, UebungsLeser(Namensregel::WiePfade)); };
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // old enough to be kept
    EXPECT_EQ(gezeigt(), QStringLiteral("Passen: Alt im Dreieck"));
    // The repeated call must give the same answer whether it comes from the file or from the kept
    // name.
    EXPECT_EQ(gezeigt(), QStringLiteral("Passen: Alt im Dreieck"));

    // Writes over the file without shortening it, so both texts must have the same length or bytes
    // of the old content would remain at the end. The file is closed when the lambda returns,
    // before the next read.
    const auto ersetzen = [&](const char* alt, const char* neu) {
        QFile f(uebung_pfad(name));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        bytes.replace(alt, neu);
        f.seek(0);
        f.write(bytes);
    };
    // Written in place, same size: the kept name was read from the old content.
    ersetzen("Alt", "Neu");
    // Name and size are as before, so neither of them can serve alone as proof that the content is
    // unchanged.
    EXPECT_EQ(gezeigt(), QStringLiteral("Passen: Neu im Dreieck"));

    // Replaced whole, through a new file, and read at once.
    u.beschreibung = Item::text(QStringLiteral("Doppelpass"));
    writeRecords(uebung_pfad(name), uebungDatei(u));
    // No wait before this read: the file is only just written. The same question after the pause
    // checks the answer once the file has rested.
    EXPECT_EQ(gezeigt(), QStringLiteral("Passen: Doppelpass"));
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));
    EXPECT_EQ(gezeigt(), QStringLiteral("Passen: Doppelpass"));

    // Gone: the list shows the name as it reads without its file; a damaged file as well.
    const QString ohneDatei = QStringLiteral("Passen (BBBBBBBB)");
    ASSERT_TRUE(QFile::remove(uebung_pfad(name)));
    // Without a readable file the name is built from the category and the suffix, and the ratings
    // are dropped. The kept description must not show.
    EXPECT_EQ(gezeigt(), ohneDatei);
    {
        // The inner block closes the file, and so writes its bytes out, before the name is asked
        // for.
        QFile f(uebung_pfad(name));
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("\"[Kategorisierung]\",5,x");
    }
    EXPECT_EQ(gezeigt(), ohneDatei);
    writeRecords(uebung_pfad(name), uebungDatei(u));
    // The fallback from the damaged file must not stick: a whole file under the same name brings
    // the description back.
    EXPECT_EQ(gezeigt(), QStringLiteral("Passen: Doppelpass"));
}

// A list fill over exercises whose files rest hands out their kept names without looking at
// each file again; an exercise changed in place since is read again, the others are not.
TEST_F(UebungDateiTest, GezeigteNamenOhneBlickAufJedeRuhendeDatei) {
    const QStringList namen = {QStringLiteral("Passen_BBBBBBBB_5_5_5"), QStringLiteral("Torschuss_CCCCCCCC_5_5_5"),
                               QStringLiteral("Kondition_DDDDDDDD_5_5_5")};
    for (const QString& n : namen) {
        Uebung u = leereUebung();
        // The first four letters of the name go into each description, so a name handed out for
        // the wrong exercise would be noticed.
        u.beschreibung = Item::text(QStringLiteral("Alt ") + n.left(4));
        ASSERT_EQ(uebung_speichern(n, u), Eintragung::Gespeichert);
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // old enough to be kept
    const auto fuellen = [&] {
        // One reader serves the whole fill, so what it learns about the folder holds for every
        // name in the list.
        const UebungsLeser leser(Namensregel::WiePfade);
        QStringList gezeigt;
        for (const QString& n : namen) gezeigt << uebung_anzeigename(n, leser);
        return gezeigt;
    };
    // The first fill reads the files and gives the later ones something to reuse.
    const QStringList erst = fuellen();
    EXPECT_EQ(erst, (QStringList{QStringLiteral("Passen: Alt Pass"), QStringLiteral("Torschuss: Alt Tors"),
                                 QStringLiteral("Kondition: Alt Kond")}));
    // The counter runs on across calls, so only the difference before and after a fill says
    // anything.
    std::uint64_t vorher = dateistand_statusaufrufe();
    EXPECT_EQ(fuellen(), erst);
    // The open folder's identity only, whatever the number of exercises.
    EXPECT_LE(dateistand_statusaufrufe() - vorher, 1u);

    {
        QFile f(uebung_pfad(namen[1]));
        ASSERT_TRUE(f.open(QIODevice::ReadWrite));
        QByteArray bytes = f.readAll();
        bytes.replace("Alt", "Neu");
        // Back to the start, since reading moved the position to the end and the new bytes would
        // otherwise be appended.
        f.seek(0);
        f.write(bytes);
    }
    vorher = dateistand_statusaufrufe();
    EXPECT_EQ(fuellen()[1], QStringLiteral("Torschuss: Neu Tors"));
    EXPECT_LE(dateistand_statusaufrufe() - vorher, 3u);  // the folder and the changed file (read)
    // The first and third names must come out as in the first fill, untouched by the change to the
    // second.
    EXPECT_EQ(fuellen(), (QStringList{erst[0], QStringLiteral("Torschuss: Neu Tors"), erst[2]}));
}

}  // namespace
}  // namespace pwk
