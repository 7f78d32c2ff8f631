// The catalogue windows: the exercise manager, the viewer, the picture export, the package
// download and the e-book.
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/tests/schreibfehler/schreibfehler.h"
#include "core/training/uebung.h"
#include "exercises/ebook.h"
#include "exercises/exercise_editor.h"
#include "exercises/exercise_manager.h"
#include "exercises/exercise_pictures.h"
#include "exercises/exercise_viewer.h"
#include "exercises/exercises_forms.h"
#include "exercises/tests/editor_testhilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "exercises/uebungspaket.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/picture_box.h"
#include "platform/tests/test_server.h"
#include "platform/transfer.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProgressDialog>
#include <QRegularExpression>
#include <QTimer>
#include <QImage>
#include <algorithm>
#include <cerrno>
#include <functional>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// Builds one exercise in memory with defaults that the tests count on: category slot 0 "Passen",
// the "[Kategorisierung]" text in slot 1, free text in slots 2 and 4, an empty slot 3, and ratings
// 3, 4, 5. The two drawing elements depend on no argument, so a call with other texts still yields
// the same elements to compare with.
Uebung uebung(const QString& beschreibung, std::array<const char*, 5> kategorien = {"Passen", "[Kategorisierung]",
                                                                                    "Taktik", "", "x"},
              std::array<int, 3> bewertungen = {3, 4, 5}) {
    Uebung u;
    for (int i = 0; i < 5; ++i) u.kategorien[static_cast<std::size_t>(i)] = Item::text(QString::fromUtf8(kategorien[static_cast<std::size_t>(i)]));
    for (int i = 0; i < 3; ++i) u.bewertungen[static_cast<std::size_t>(i)] = Item::number(bewertungen[static_cast<std::size_t>(i)]);
    u.beschreibung = Item::text(beschreibung);
    u.feldart = Item::text(QStringLiteral("halb"));
    u.elemente = {UebungsElement::weg(QStringLiteral("Passweg"), QStringLiteral("Rot"), 0.1, 0.2, 0.3, 0.4),
                  UebungsElement::punkt(QStringLiteral("Spieler"), QStringLiteral("Blau"), 0.5, 0.5, QStringLiteral("A"))};
    return u;
}

// Takes the index and the files apart, so that a test can list a name that has no file behind it.
// Each file's description is "zu " plus its name, which lets a test tell from the description box
// which file was read. A name given twice in dateien just writes the same file twice.
void katalog(const QStringList& index, const QStringList& dateien) {
    namensliste_schreiben(uebungsindex_pfad(), index);
    for (const QString& n : dateien) writeRecords(uebung_pfad(n), uebungDatei(uebung(QStringLiteral("zu ") + n)));
}

// Returns the entries in the order the box shows them, so comparisons check the sorting as well as
// the content.
QStringList eintraege(const ListBox& l) {
    QStringList s;
    for (int i = 0; i < l.listCount(); ++i) s << l.list(i);
    return s;
}

class KatalogFensterTest : public test::UebungsfensterTest {};

// Chosen for the edges of sorting and counting: Kopfball_B stands twice, S_D shares only its first
// letter with Spiel and Sprint, and _E has nothing before the underscore. They are not in
// alphabetical order, so a sorted list cannot come about by chance.
const QStringList kIndex{QStringLiteral("Taktik_A"), QStringLiteral("Kopfball_B"), QStringLiteral("Ausdauer_C"),
                         QStringLiteral("S_D"),      QStringLiteral("_E"),         QStringLiteral("Spiel_F"),
                         QStringLiteral("Kopfball_B")};

TEST_F(KatalogFensterTest, VerwaltungListeReiterFilterSpeichernLoeschen) {
    katalog(kIndex, kIndex);
    UebungenVerwaltenFenster& f = oeffnen<UebungenVerwaltenFenster>();
    // The expected order is that of the character codes: the underscore comes after the capitals,
    // so _E is last, but before the small letters, so S_D stands before Spiel_F. Duplicates stay
    // as two entries.
    EXPECT_EQ(eintraege(*f.uebungsListe),
              (QStringList{QStringLiteral("Ausdauer_C"), QStringLiteral("Kopfball_B"), QStringLiteral("Kopfball_B"),
                           QStringLiteral("S_D"), QStringLiteral("Spiel_F"), QStringLiteral("Taktik_A"),
                           QStringLiteral("_E")}));
    // The window selects the first entry of the sorted list, not of the index, whose first name is
    // Taktik_A. The boxes below must already show that exercise without a click.
    EXPECT_EQ(f.uebungsListe->text(), QStringLiteral("Ausdauer_C"));
    EXPECT_EQ(f.beschreibungFeld->text(), QStringLiteral("zu Ausdauer_C"));
    EXPECT_EQ(f.kategorieAuswahlen(0)->text(), QStringLiteral("Passen"));
    EXPECT_EQ(f.kategorieAuswahlen(1)->text(), QStringLiteral("[Kategorisierung]"));
    EXPECT_EQ(f.spassFaktorRegler->value(), 5);
    EXPECT_EQ(f.spassFaktorBeschriftung->text(), QStringLiteral("Spaß-Faktor"));
    EXPECT_FALSE(f.uebungsBild->anzeigeliste().empty());
    ASSERT_EQ(f.kategorieReiter->tabCount(), 21);
    // Tab 1 counts the whole index, duplicates included, hence 7 and hence 2 for Kopfball. A tab
    // counts the names whose part before the underscore equals its category, so S_D adds nothing
    // to Spiel or Sprint.
    EXPECT_EQ(f.kategorieReiter->caption(1), QStringLiteral("alle Übungen ( 7)"));
    EXPECT_EQ(f.kategorieReiter->caption(7), QStringLiteral("Gruppen ( 0)"));
    EXPECT_EQ(f.kategorieReiter->caption(8), QStringLiteral("Kopfball ( 2)"));
    EXPECT_EQ(f.kategorieReiter->caption(12), QStringLiteral("Spiel ( 1)"));
    EXPECT_EQ(f.kategorieReiter->caption(13), QStringLiteral("Sprint ( 0)"));
    EXPECT_TRUE(meldungen().empty());

    // Saving: the boxes' texts as they stand, an untouched slider keeps the stored value.
    writeRecords(uebung_pfad(QStringLiteral("Ausdauer_C")),
                 uebungDatei(uebung(QStringLiteral("alt"), {"a", "b", "c", "d", "e"}, {0, 12, 5})));
    // The file was rewritten behind the open window, so the entry is picked again to load its new
    // values. The stored ratings 0 and 12 lie outside the sliders' range and are shown as 1 and
    // 10.
    f.uebungsListe->setListIndex(0);
    EXPECT_EQ(f.intensitaetRegler->value(), 1);
    EXPECT_EQ(f.umfangRegler->value(), 10);
    f.kategorieAuswahlen(2)->setText(QStringLiteral("eigenes Wort"));
    // Only the third slider is moved. The other two still show the limited values 1 and 10, which
    // must not find their way into the file when it is saved.
    f.spassFaktorRegler->setValue(9);
    f.beschreibungFeld->setText(QStringLiteral("neu"));
    f.einstellungenSichernKnopf->click();
    // Read back from disk rather than from the boxes. Ratings 0 and 12 come back as they were
    // stored, 9 replaces 5, and the category typed by hand is kept although it is no preset word.
    const Uebung gespeichert = uebung_lesen(QStringLiteral("Ausdauer_C"));
    EXPECT_EQ(gespeichert.kategorie(2), QStringLiteral("eigenes Wort"));
    EXPECT_EQ(gespeichert.kategorie(0), QStringLiteral("a"));
    EXPECT_EQ(gespeichert.bewertung(0), 0);
    EXPECT_EQ(gespeichert.bewertung(1), 12);
    EXPECT_EQ(gespeichert.bewertung(2), 9);
    EXPECT_EQ(gespeichert.beschreibung.toText(), QStringLiteral("neu"));
    // The window has no control here for the drawing, so saving must carry the elements over from
    // the stored exercise. Without that, a change of the description would cost the drawing.
    EXPECT_EQ(gespeichert.elemente, uebung(QString()).elemente);
    EXPECT_EQ(meldungen().back(), QStringLiteral("Die Änderungen wurden übernommen.|Info"));

    // The Spiel tab: Spiel_F only (not S_D, not Sprint); afterwards nothing is selected.
    f.kategorieReiter->setSelectedIndex(12);
    EXPECT_EQ(eintraege(*f.uebungsListe), QStringList{QStringLiteral("Spiel_F")});
    // Going back to the tab with all exercises refills the list with 7 entries but selects none.
    // The boxes may still show an exercise, yet both buttons must refuse to act.
    f.kategorieReiter->setSelectedIndex(1);
    EXPECT_EQ(f.uebungsListe->listCount(), 7);
    meldungen_->gezeigt.clear();
    f.einstellungenSichernKnopf->click();
    f.uebungLoeschenKnopf->click();
    // Each entry is the message text, a bar and the box title. The second message has an empty
    // title, so its entry ends with the bar.
    EXPECT_EQ(meldungen(), (std::vector<QString>{QStringLiteral("Fehlende Dateien. Bitte überprüfen Sie die Auswahl.|Info"),
                                                 QStringLiteral("Sie müssen eine Übung auswählen|")}));

    // Deleting a name that is listed twice removes both.
    meldungen_->standard = Antwort::Ja;
    // Entry 1 of the sorted list is the first of the two Kopfball_B entries. The deletion goes by
    // name and not by position, so 7 names become 5.
    f.uebungsListe->setListIndex(1);
    f.uebungLoeschenKnopf->click();
    EXPECT_EQ(uebungsindex_lesen().size(), 5);
    EXPECT_FALSE(uebungsindex_lesen().contains(QStringLiteral("Kopfball_B")));
    EXPECT_EQ(meldungen().back(), QStringLiteral("Die Übung wurde gelöscht. Nehmen Sie eine neue Auswahl vor.|"));
    // Deleting takes the name out of the index only; the exercise's own file stays on the disk.
    EXPECT_TRUE(dateiExistiert(uebung_pfad(QStringLiteral("Kopfball_B"))));
}

TEST_F(KatalogFensterTest, VerwaltungOhneErsteDateiUndFehlgeschlagenesLoeschen) {
    katalog({QStringLiteral("Taktik_A"), QStringLiteral("Ausdauer_C")}, {QStringLiteral("Taktik_A")});
    // Lays a file beside the missing one whose name differs only in the case of its first letter.
    // The message below still has to come, so this file must not be taken for Ausdauer_C, which
    // sorts first and is the one the window tries to load.
    QFile::copy(uebung_pfad(QStringLiteral("Taktik_A")), QStringLiteral("Liga/Uebungen/ausdauer_C"));
    UebungenVerwaltenFenster& f = oeffnen<UebungenVerwaltenFenster>();
    EXPECT_EQ(meldungen(), std::vector<QString>{QStringLiteral("Datei nicht gefunden.|Info")});
    // The list is filled even though the first exercise cannot be read, so the user can pick
    // another. The tabs, category boxes and picture keep the state they had before any exercise
    // was loaded.
    EXPECT_EQ(f.uebungsListe->listCount(), 2);
    EXPECT_EQ(f.kategorieReiter->tabCount(), 15);  // as created
    EXPECT_EQ(f.kategorieAuswahlen(0)->text(), QStringLiteral("[Kategorisierung]"));
    EXPECT_TRUE(f.uebungsBild->anzeigeliste().empty());

    // An index that cannot be rewritten: the deletion says so.
    QFile::remove(uebungsindex_pfad());
    // Puts a folder where the index file was, which makes writing it fail whatever rights the user
    // running the tests has. The inner folder x keeps it from being empty, so it cannot simply be
    // replaced by a file either. The window still holds the names it read earlier.
    QDir().mkpath(QStringLiteral("Liga/Uebungen/alle_uebungen/x"));
    meldungen_->standard = Antwort::Ja;
    f.uebungsListe->setListIndex(1);
    f.uebungLoeschenKnopf->click();
    ASSERT_FALSE(meldungen().empty());
    // Only the start is compared, because the text goes on after this sentence.
    EXPECT_TRUE(meldungen().back().startsWith(QStringLiteral("Die Übung konnte nicht gelöscht werden."))) << meldungen().back().toStdString();
}

TEST_F(KatalogFensterTest, UebungsreiterAusDenKategorien) {
    katalog({QStringLiteral("Passen_A"), QStringLiteral("Torwart_B"), QStringLiteral("Passen_C")},
            {QStringLiteral("Passen_A"), QStringLiteral("Torwart_B"), QStringLiteral("Passen_C")});
    UebungenVerwaltenFenster& f = Forms::of<UebungenVerwaltenFenster>();
    // Builds the tabs directly instead of through opening the window, so the result rests on the
    // index alone.
    f.uebungsreiter_aufbauen();
    ASSERT_EQ(f.kategorieReiter->tabCount(), 20);
    EXPECT_EQ(f.kategorieReiter->caption(1), QStringLiteral("alle Übungen ( 3)"));
    EXPECT_EQ(f.kategorieReiter->caption(2), QStringLiteral("Abschluss ( 0)"));
    // Position 12 is Passen here, while the same position is Spiel with the names in kIndex. A
    // tab's position depends on the catalogue, so check the caption before selecting by number.
    EXPECT_EQ(f.kategorieReiter->caption(12), QStringLiteral("Passen ( 2)"));
    f.kategorieReiter->setSelectedIndex(12);
    EXPECT_EQ(eintraege(*f.uebungsListe), (QStringList{QStringLiteral("Passen_A"), QStringLiteral("Passen_C")}));
}

// With an empty catalogue no box shows a control's internal name: the boxes stay empty.
TEST_F(KatalogFensterTest, LeererKatalogZeigtKeineInternenNamen) {
    katalog({}, {});
    UebungenAnzeigenFenster& a = oeffnen<UebungenAnzeigenFenster>();
    UebungenVerwaltenFenster& v = oeffnen<UebungenVerwaltenFenster>();
    const std::pair<const char*, QString> texte[] = {
        {"Betrachter: Übung", a.uebungAuswahl->text()},
        {"Verwaltung: Kategorie 1", v.kategorieAuswahlen(0)->text()},
        {"Verwaltung: Kategorie 5", v.kategorieAuswahlen(4)->text()},
        {"Verwaltung: Intensität", v.intensitaetBeschriftung->text()},
        {"Verwaltung: Umfang", v.umfangBeschriftung->text()},
        {"Verwaltung: Spaß", v.spassFaktorBeschriftung->text()},
        {"Verwaltung: Beschreibung", v.beschreibungFeld->text()},
    };
    // Matches only when the whole text is a control type followed by digits, such as Combo1 or
    // Text12. A real text that merely contains one of these words does not count.
    static const QRegularExpression intern(QStringLiteral("^(Combo|Label|Text)[0-9]+$"));
    for (const auto& [was, text] : texte) EXPECT_FALSE(text.contains(intern)) << was << ": " << text.toStdString();
    EXPECT_TRUE(a.uebungAuswahl->text().isEmpty());
}

// The viewer opens on its first exercise drawn: the name in "Auswahl-Übung" is the exercise
// the pictures and the description show.
TEST_F(KatalogFensterTest, BetrachterZeigtDieGewaehlteUebung) {
    // Passen_B is left out of the files here because it gets its own below, with categories and
    // ratings picked for the details picture. It comes second in the index but first in the sorted
    // list, so the viewer opens on it.
    katalog({QStringLiteral("Taktik_A"), QStringLiteral("Passen_B")}, {QStringLiteral("Taktik_A")});
    writeRecords(uebung_pfad(QStringLiteral("Passen_B")),
                 uebungDatei(uebung(QStringLiteral("b"),
                                    {"[Kategorisierung]", "Kopfball", "", "Technik", "[Kategorisierung]"}, {0, 5, 10})));
    UebungenAnzeigenFenster& f = oeffnen<UebungenAnzeigenFenster>();
    EXPECT_EQ(f.uebungAuswahl->text(), QStringLiteral("Passen_B"));
    EXPECT_EQ(f.beschreibungFeld->text(), QStringLiteral("b"));
    EXPECT_FALSE(f.uebungsBild->anzeigeliste().empty());
    EXPECT_FALSE(f.detailsBild->anzeigeliste().empty());
    EXPECT_TRUE(meldungen().empty());

    // A pick draws the same from the file.
    f.uebungAuswahl->setListIndex(0);
    EXPECT_EQ(f.beschreibungFeld->text(), QStringLiteral("b"));
    EXPECT_FALSE(f.uebungsBild->anzeigeliste().empty());
    const PictureBox& d = *f.detailsBild;
    // Positions are divided by the size of the box, so the expected values are fractions and hold
    // for any window size.
    const double w = d.breite();
    const double h = d.hoehe();
    // Category rows: only slots 2 and 4 get a box.
    std::vector<double> reihen;
    std::vector<double> balken;
    for (const ZeichenBefehl& b : d.anzeigeliste()) {
        // Only filled rectangles matter: grey ones are the boxes behind the categories, and
        // yellow, green or red ones are the rating bars. The bars are taken in all three colours,
        // so the check does not depend on which rating gets which.
        if (b.art != ZeichenBefehl::Art::Rechteck || !b.gefuellt) continue;
        if (b.fuellFarbe == RGB(80, 80, 80)) reihen.push_back(b.p1.y() / h);
        if (b.fuellFarbe == RGB(255, 255, 0) || b.fuellFarbe == RGB(0, 255, 0) || b.fuellFarbe == RGB(255, 0, 0)) {
            // A full bar is 0.6 of the picture's width, so this gives the rating as a share of 10:
            // rating 5 gives 0.5 and rating 10 gives 1.0.
            balken.push_back((b.p2.x() - b.p1.x()) / (0.6 * w));
        }
    }
    ASSERT_EQ(reihen.size(), 2u);
    // The two filled slots lie two places apart and their rows 0.16, so a slot takes 0.08 of the
    // height. The slot between them is empty but keeps its row; the rows do not close up.
    EXPECT_NEAR(reihen[0], 0.33, 0.01);
    EXPECT_NEAR(reihen[1], 0.49, 0.01);
    ASSERT_EQ(balken.size(), 2u);  // rating 0 has no bar
    EXPECT_NEAR(balken[0], 0.5, 0.02);
    EXPECT_NEAR(balken[1], 1.0, 0.02);
    const auto texte = d.texte();
    EXPECT_NE(std::find(texte.begin(), texte.end(), QStringLiteral(" 5 von 10")), texte.end());
    // Rating 0 loses its bar but not its label, so the reader can tell a zero from a rating left
    // out.
    EXPECT_NE(std::find(texte.begin(), texte.end(), QStringLiteral(" 0 von 10")), texte.end());
    // The heading comes from the name Passen_B, cut at the underscore. This exercise's categories
    // are Kopfball and Technik, so the word cannot come from them.
    EXPECT_EQ(texte.front(), QStringLiteral("Passen"));

    // A name whose file is missing: a message and nothing drawn.
    QFile::remove(uebung_pfad(QStringLiteral("Taktik_A")));
    f.uebungAuswahl->setListIndex(1);
    EXPECT_EQ(meldungen(), std::vector<QString>{QStringLiteral("Datei nicht gefunden.|Info")});
    // The failed pick leaves the description of the exercise shown before, since the boxes are
    // filled only once a file has been read.
    EXPECT_EQ(f.beschreibungFeld->text(), QStringLiteral("b"));
}

// A first exercise without its file: the viewer says so and chooses none, so that no name
// stands over empty pictures.
TEST_F(KatalogFensterTest, BetrachterOhneErsteDateiWaehltKeine) {
    katalog({QStringLiteral("Taktik_A"), QStringLiteral("Passen_B")}, {QStringLiteral("Taktik_A")});
    UebungenAnzeigenFenster& f = oeffnen<UebungenAnzeigenFenster>();
    EXPECT_EQ(meldungen(), std::vector<QString>{QStringLiteral("Datei nicht gefunden.|Info")});
    EXPECT_TRUE(f.uebungAuswahl->text().isEmpty());
    EXPECT_EQ(f.uebungAuswahl->listCount(), 2);  // still there to pick from
    EXPECT_TRUE(f.uebungsBild->anzeigeliste().empty());
    f.uebungAuswahl->setListIndex(1);
    EXPECT_FALSE(f.uebungsBild->anzeigeliste().empty());
}

TEST_F(KatalogFensterTest, BilderJeUebungMitBandUndFehlendeGenannt) {
    // The name without a file stands in the middle of the index, so the export has to pass over it
    // and go on to Passen_B. It is reported once at the end, in a single message.
    katalog({QStringLiteral("Taktik_A"), QStringLiteral("Fehlt_X"), QStringLiteral("Passen_B")},
            {QStringLiteral("Taktik_A"), QStringLiteral("Passen_B")});
    UebungenBildSpeichernFenster& f = oeffnen<UebungenBildSpeichernFenster>();
    f.bildSpeichernKnopf->click();
    // The saved picture takes its size from the inner area of the picture box, so both sides of
    // the comparison come from the same window.
    const QSize groesse = f.uebungsBild->innenPixel();
    for (const char* n : {"Taktik_A", "Passen_B"}) {
        const QImage bild(uebungsbild_pfad(QString::fromLatin1(n)), "BMP");
        ASSERT_FALSE(bild.isNull()) << n;
        EXPECT_EQ(bild.size(), groesse);
        // Probes a spot near the right end of the top edge, in row 2, where the blue band lies. A
        // picture saved without the band would show another colour there.
        EXPECT_EQ(bild.pixelColor(static_cast<int>(0.9 * bild.width()), 2), RGB(0, 0, 255)) << n;
    }
    EXPECT_TRUE(QDir(QStringLiteral("bilder_uebungen")).exists());
    EXPECT_FALSE(QFile::exists(uebungsbild_pfad(QStringLiteral("Fehlt_X"))));
    ASSERT_EQ(meldungen().size(), 1u);
    EXPECT_TRUE(meldungen().front().contains(QStringLiteral("Fehlt_X")));
    const auto texte = f.uebungsBild->texte();
    EXPECT_NE(std::find(texte.begin(), texte.end(), QStringLiteral("Passen")), texte.end());
}

// A disk that runs full stops the pictures at the first that cannot be written: the box
// lists the unreadable and that one, names the file and the cause and counts the rest.
TEST_F(KatalogFensterTest, BilderAufVollerPlatteNennenDieUrsache) {
    katalog({QStringLiteral("Fehlt_X"), QStringLiteral("Taktik_A"), QStringLiteral("Passen_B"), QStringLiteral("Passen_C")},
            {QStringLiteral("Taktik_A"), QStringLiteral("Passen_B"), QStringLiteral("Passen_C")});
    ASSERT_TRUE(QDir().mkpath(QStringLiteral("Bilder_Uebungen")));
    UebungenBildSpeichernFenster& f = oeffnen<UebungenBildSpeichernFenster>();
    // The folder is taken from the path the export itself will use, because the write error set
    // below applies to this folder.
    const QString ordner = QFileInfo(uebungsbild_pfad(QStringLiteral("Taktik_A"))).absolutePath();
    pwk_schreibfehler_setzen(QFile::encodeName(ordner).constData(), 0, ENOSPC);
    f.bildSpeichernKnopf->click();
    // Takes the write error back right after the click, so that it cannot reach any writing that
    // follows.
    pwk_schreibfehler_setzen(nullptr, 0, 0);
    const QString datei = QDir::current().relativeFilePath(uebungsbild_pfad(QStringLiteral("Taktik_A")));
    // The export follows the index, not the sorted list: Fehlt_X cannot be read, Taktik_A is the
    // first that cannot be written, and Passen_B and Passen_C are the 2 left over. In sorted order
    // Passen_B would have been the one that failed.
    EXPECT_EQ(meldungen(), std::vector<QString>{QStringLiteral("Diese Übungen konnten nicht gelesen oder nicht als Bild "
                                                               "gespeichert werden:\nFehlt_X\nTaktik_A\n\nDie Datei %1 "
                                                               "konnte nicht gespeichert werden. Auf dem Datenträger ist "
                                                               "kein Platz mehr. Die Bilder der übrigen 2 Übungen wurden "
                                                               "nicht gespeichert.|Info")
                                                    .arg(datei)});
    // The picture that failed must not leave a half-written file behind.
    EXPECT_TRUE(QDir(ordner).isEmpty());
}

// An exercise that was read but cannot be written is told with the cause, not as missing.
TEST_F(KatalogFensterTest, EinstellungenSichernNenntDieUrsache) {
    katalog({QStringLiteral("Taktik_A")}, {QStringLiteral("Taktik_A")});
    UebungenVerwaltenFenster& f = oeffnen<UebungenVerwaltenFenster>();
    f.uebungsListe->setListIndex(0);
    // Keeps the raw bytes of the file, so the comparison at the end shows that a failed save
    // leaves the old exercise whole, down to the last byte.
    const QByteArray vorher = test::ArbeitsordnerTest::liesUnten(QDir::current().relativeFilePath(uebung_pfad(QStringLiteral("Taktik_A"))));
    const QString ordner = QFileInfo(uebung_pfad(QStringLiteral("Taktik_A"))).absolutePath();
    f.beschreibungFeld->setText(QStringLiteral("neu"));
    // Sets the error of a read-only file system for the exercise folder only. The message has to
    // name both the file and the folder, since the folder is what the user must change.
    pwk_schreibfehler_setzen(QFile::encodeName(ordner).constData(), -1, EROFS);
    meldungen_->gezeigt.clear();
    f.einstellungenSichernKnopf->click();
    pwk_schreibfehler_setzen(nullptr, 0, 0);
    EXPECT_EQ(meldungen(), std::vector<QString>{QStringLiteral("Die Datei %1 konnte nicht gespeichert werden. Der Ordner „%2“ "
                                                               "ist schreibgeschützt.|Info")
                                                    .arg(QDir::current().relativeFilePath(uebung_pfad(QStringLiteral("Taktik_A"))),
                                                         QDir::current().relativeFilePath(ordner))});
    EXPECT_EQ(test::ArbeitsordnerTest::liesUnten(QDir::current().relativeFilePath(uebung_pfad(QStringLiteral("Taktik_A")))), vorher);
}

// --- The package download -----------------------------------------------------------------

QByteArray paketUebung(const char* name, const char* beschreibung) {
    // One record as the server sends it: the name, then the five categories, the three ratings,
    // the description and the field type, each on its own line. The texts are set between quotes
    // as they are, so an argument must not hold a quote itself. A package is a line with the
    // number of records followed by the records.
    return QByteArray("\"") + name + "\"\n\"Passen\",\"\",\"\",\"\",\"\"\n1,2,3\n\"" + beschreibung +
           "\"\n\"ganz\"\n0\n";
}

class DownloadTest : public KatalogFensterTest {
protected:
    void SetUp() override {
        KatalogFensterTest::SetUp();
        // A failed ASSERT in the base class leaves only that function, not this one, so the
        // failure has to be asked for before going on.
        if (HasFatalFailure()) return;
        QFile ini(QStringLiteral("pitchwerk.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        // Points the download at the local test server. Each test gets its own server and its own
        // address, so no request leaves the machine.
        ini.write("[server]\nuebungen=" + server.basis().toUtf8() + "\n");
        hauptfenster();
        // Messages shown while the main window opens are dropped, so that a test counts only its
        // own.
        meldungen_->gezeigt.clear();
    }
    void antwort(const QByteArray& body) const { server.datei(kPfad, body); }
    // The index as raw bytes, for checking that it was not rewritten at all; uebungsindex_lesen
    // gives only the names in it.
    static QByteArray index() { return test::ArbeitsordnerTest::liesUnten(QStringLiteral("Liga/Uebungen/alle_uebungen")); }

    const QString kPfad = QStringLiteral("/internetaktualisierungen/uebungenpaket");
    test::TestServer server;
};

TEST_F(DownloadTest, NeueUebungenDannNichtsNeuesUndFehlerSchreibenNichts) {
    katalog({QStringLiteral("Alt_A")}, {QStringLiteral("Alt_A")});
    // Five records of which two exercises come in: Alt_A is in the index already, Neu_B comes
    // twice and the later record wins, and ../x would lead out of the exercise folder. So the
    // message counts Neu_B and Neu_C as 2.
    antwort("5\n" + paketUebung("Alt_A", "x") + paketUebung("Neu_B", "erst") + paketUebung("Neu_B", "spaeter") +
            paketUebung("Neu_C", "c") + paketUebung("../x", "nein"));
    hauptfenster().uebungenHerunterladenKnopf->click();
    ASSERT_EQ(server.anfragen().size(), 1u);
    EXPECT_EQ(server.anfragen().front().pfad, kPfad);
    EXPECT_EQ(uebungsindex_lesen(), (QStringList{QStringLiteral("Alt_A"), QStringLiteral("Neu_B"), QStringLiteral("Neu_C")}));
    EXPECT_EQ(uebung_lesen(QStringLiteral("Neu_B")).beschreibung.toText(), QStringLiteral("spaeter"));
    ASSERT_EQ(meldungen().size(), 2u);
    EXPECT_EQ(meldungen()[0], QStringLiteral("Die Daten (2 Übungen) wurden erfolgreich heruntergeladen.|Info"));
    EXPECT_TRUE(meldungen()[1].contains(QStringLiteral("../x")));

    meldungen_->gezeigt.clear();
    uebungspaket_herunterladen();
    // Only the first message is compared, because the package still holds ../x and a second
    // message may name it again.
    EXPECT_EQ(meldungen().front(), QStringLiteral("Es standen keine neuen Übungen zur Verfügung.|Info"));

    // A failed request or a body that is no package: index and work file untouched.
    const QByteArray indexVorher = index();
    // The work file of the last good download. It must survive a failed one, just as the index
    // must.
    const QByteArray arbeitVorher = liesUnten(QStringLiteral("temp/Uebungenpaket"));
    struct Fall {
        const char* was;
        QByteArray body;
        const char* verhalten;
        bool verbindung;
    };
    // In the first three cases the transfer itself fails, so they end in the message about the
    // connection. In the last one the answer arrives whole but is no package, which has to be told
    // apart from a lost connection.
    for (const Fall& fall : {Fall{"404", {}, nullptr, true}, Fall{"kurz", "1\n" + paketUebung("Neu_D", "d"), "kurz", true},
                             Fall{"500", "1\n" + paketUebung("Neu_D", "d"), "500", true},
                             Fall{"html", "<html>", nullptr, false}}) {
        meldungen_->gezeigt.clear();
        QFile::remove(server.wurzelPfad(kPfad));
        // The answer of the case before was removed above. A null body puts none in its place, so
        // the server has nothing at this path, which makes the 404 case.
        if (!fall.body.isNull()) antwort(fall.body);
        if (fall.verhalten) server.verhalten(kPfad, QString::fromUtf8(fall.verhalten));
        uebungspaket_herunterladen();
        ASSERT_EQ(meldungen().size(), 1u) << fall.was;
        if (fall.verbindung) {
            EXPECT_EQ(meldungen().front(), kMeldungKeineVerbindung + QStringLiteral("|Info")) << fall.was;
        } else {
            EXPECT_NE(meldungen().front(), kMeldungKeineVerbindung + QStringLiteral("|Info")) << fall.was;
        }
        EXPECT_EQ(index(), indexVorher) << fall.was;
        EXPECT_EQ(liesUnten(QStringLiteral("temp/Uebungenpaket")), arbeitVorher) << fall.was;
        EXPECT_FALSE(QFile::exists(QStringLiteral("Liga/Uebungen/Neu_D"))) << fall.was;
        // The server's behaviour is kept in a file beside the answer and would go on into the next
        // case if it stayed.
        QFile::remove(server.wurzelPfad(kPfad + QStringLiteral(".verhalten")));
    }
}

TEST_F(DownloadTest, NichtSchreibbareDateiMeldetUndIndiziertDasGeschriebene) {
    katalog({}, {});
    // A folder with something in it stands where Neu_B's file belongs, so this one file cannot be
    // written while its neighbours can.
    QDir().mkpath(QStringLiteral("Liga/Uebungen/Neu_B/x"));
    antwort("3\n" + paketUebung("Neu_A", "a") + paketUebung("Neu_B", "b") + paketUebung("Neu_C", "c"));
    uebungspaket_herunterladen();
    EXPECT_EQ(meldungen(), std::vector<QString>{QStringLiteral("Die Datei „Neu_B“ konnte nicht geschrieben werden. An ihrer Stelle steht ein Ordner.|Info")});
    // Neu_A was written before the failure and must be in the index, or its file would lie there
    // unseen. Neu_C comes after the failure and is not taken in.
    EXPECT_EQ(uebungsindex_lesen(), QStringList{QStringLiteral("Neu_A")});
}

TEST_F(DownloadTest, ServernamenUndBeschaedigterKoerperNachDerRegelAllerDownloads) {
    katalog({}, {});
    // A name with a colon is passed over as the other downloads pass it over.
    antwort("2\n" + paketUebung("c:d", "x") + paketUebung("Neu_A", "a"));
    uebungspaket_herunterladen();
    EXPECT_EQ(uebungsindex_lesen(), QStringList{QStringLiteral("Neu_A")});
    EXPECT_FALSE(QFile::exists(QStringLiteral("Liga/Uebungen/c:d")));
    ASSERT_EQ(meldungen().size(), 2u);
    EXPECT_TRUE(meldungen()[1].contains(QStringLiteral("c:d")));
    // A body that is no package is named as the server's damaged file.
    antwort("3\n" + paketUebung("Neu_B", "b"));
    meldungen_->gezeigt.clear();
    uebungspaket_herunterladen();
    EXPECT_EQ(meldungen(),
              std::vector<QString>{QStringLiteral("Die Datei „uebungenpaket“ vom Server ist beschädigt.|Info")});
    // An endless body ends at the packages' size limit, which the message names.
    transferGrenzenSetzen(TransferArt::Paket, {2048, 60000});
    server.verhalten(kPfad, QStringLiteral("endlos"));
    const auto vorher = ordnerAbbild();
    meldungen_->gezeigt.clear();
    uebungspaket_herunterladen();
    transferGrenzenZuruecksetzen();
    EXPECT_EQ(meldungen(), std::vector<QString>{QStringLiteral("Die Datei „uebungenpaket“ vom Server ist größer als "
                                                               "erlaubt (höchstens 2 KB). Es wurde nichts "
                                                               "übernommen.|Info")});
    EXPECT_EQ(ordnerAbbild(), vorher);
}

TEST_F(DownloadTest, AbbrechenBeendetDenTransferSofort) {
    katalog({}, {});
    const TransferZeiten zeiten = transferZeiten();
    // The times are shared by all transfers of the process, so the old ones are kept above and
    // restored at the end of the test.
    transferZeitenSetzen({3000, 60000});  // the stall alone would take a minute
    antwort("1\n" + paketUebung("Neu_A", "a"));
    const auto vorher = ordnerAbbild();
    // A stall, and a drip of a byte every half second, which no stall time ends.
    for (const char* art : {"stau", "tropf"}) for (const bool schliessfeld : {false, true}) {
        server.verhalten(kPfad, QString::fromLatin1(art));
        bool gezeigt = false;
        // The progress box shows while the transfer waits; the user ends it.
        std::function<void()> suchen = [&] {
            for (QWidget* w : QApplication::topLevelWidgets()) {
                auto* box = qobject_cast<QProgressDialog*>(w);
                if (!box || !box->isVisible()) continue;
                gezeigt = true;
                if (schliessfeld)
                    box->close();
                else
                    box->cancel();
                return;
            }
            QTimer::singleShot(50, suchen);
        };
        // Has to be started before the download, because that call does not return until the
        // transfer is over.
        QTimer::singleShot(100, suchen);
        QElapsedTimer uhr;
        uhr.start();
        uebungspaket_herunterladen();
        // The bound lies well under both transfer times set above, so only the user's cancelling
        // can explain such an early return. It also leaves room for the 100 ms before the first
        // look.
        EXPECT_LT(uhr.elapsed(), 1500) << art << schliessfeld;
        EXPECT_TRUE(gezeigt) << art << schliessfeld;
        // Cancelling is the user's own wish, so no message follows, and the folder must look as it
        // did before.
        EXPECT_TRUE(meldungen().empty()) << art << schliessfeld;
        EXPECT_EQ(ordnerAbbild(), vorher) << art << schliessfeld;
    }
    transferZeitenSetzen(zeiten);
}

TEST_F(DownloadTest, NurHttpAdressen) {
    QFile ini(QStringLiteral("pitchwerk.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly | QIODevice::Truncate));
    ini.write("[server]\nuebungen=ftp://127.0.0.1:1\n");
    // Closing writes the text out of the buffer, so the download reads the new address and not the
    // one from SetUp. The address is read anew for each download, as the main window is already
    // open here.
    ini.close();
    uebungspaket_herunterladen();
    EXPECT_EQ(meldungen(), std::vector<QString>{kMeldungKeineVerbindung + QStringLiteral("|Info")});
}

// --- The e-book -------------------------------------------------------------------------------

class EbookTest : public test::PdfDruckTest {
protected:
    void SetUp() override {
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        uebungen_formulare_registrieren();
        QDir().mkpath(QStringLiteral("Liga/Uebungen"));
        hauptfenster();
        // Drops whatever the main window reported while opening, so that the first message in a
        // test is the one it caused.
        meldungen_->gezeigt.clear();
    }
};

TEST_F(EbookTest, SeitenInhaltFussUndLaufendeNummern) {
    QStringList index;
    for (int i = 1; i <= 6; ++i) index << QStringLiteral("Passen_%1").arg(i);
    index << QStringLiteral("Torwart_A");
    katalog(index, index);
    // Passen_1 gets a description with a word of 60 letters and one of 20. Being two different
    // letters, they can be found again among the words of the page and told apart.
    writeRecords(uebung_pfad(QStringLiteral("Passen_1")),
                 uebungDatei(uebung(QString(60, u'x') + u' ' + QString(20, u'y'))));
    meldungen_->gezeigt.clear();
    meldungen_->antworte(Antwort::Ja);
    hauptfenster().menue(Hauptereignis::EBook)->trigger();
    ASSERT_FALSE(meldungen_->gezeigt.empty());
    EXPECT_EQ(meldungen_->gezeigt.front().text, QStringLiteral("Das E-Book hat 6 Seiten. Jetzt drucken?"));
    EXPECT_EQ(meldungen_->gezeigt.front().knoepfe, Knoepfe::JaNein);
    // The title page, then for each category a page of its own followed by its exercises, five to
    // a page: Passen takes 1 + 2 pages and Torwart 1 + 1, which makes 6. The title page has no
    // number, so the printed number is the PDF page less one, as in "Seite 02" on page 3.
    ASSERT_EQ(pdfSeitenzahl(), 6);
    const QString titel = pdfText(1);
    // The counts read as a person says them: no leading zero, one exercise in the singular.
    EXPECT_TRUE(titel.contains(QStringLiteral("6 Übungen"))) << titel.toStdString();
    EXPECT_FALSE(titel.contains(QStringLiteral("06 Übungen")));
    EXPECT_TRUE(titel.contains(QStringLiteral("Seite 01 - 03")));
    // The text "1 Übungen" also contains "1 Übung", so what follows the word has to be checked
    // too: a line break, a space or the end of the page.
    EXPECT_TRUE(titel.contains(QStringLiteral("1 Übung\n")) || titel.endsWith(QStringLiteral("1 Übung")) ||
                titel.contains(QStringLiteral("1 Übung ")))
        << titel.toStdString();
    EXPECT_FALSE(titel.contains(QStringLiteral("01 Übung")));
    EXPECT_TRUE(titel.contains(QStringLiteral("Seite 04 - 05")));
    EXPECT_TRUE(titel.contains(QStringLiteral("PWK Pitchwerk")));
    EXPECT_TRUE(pdfText(2).contains(QStringLiteral("Anzahl der Übungen: 6")));
    const auto deckblatt = Forms::of<EbookDruckFenster>().deckblattBild->texte();
    EXPECT_TRUE(deckblatt.empty());  // cleared after painting
    const QString s2 = pdfText(3);
    EXPECT_TRUE(s2.contains(QStringLiteral("Seite 02")));
    EXPECT_TRUE(s2.contains(QStringLiteral("001")));
    EXPECT_TRUE(s2.contains(QStringLiteral("005")));
    // The description whole, on lines that fit their room: the word of 60 letters, wider than
    // a line, goes on over a line break.
    // (read word by word: beside a line the drawing may hold a label of its own)
    std::vector<test::Wort> beschreibung;
    for (const test::Wort& w : test::pdfWoerter(QDir(DruckAuftrag::ausgabeOrdner()).filePath(pdfs().front())))
        if (w.seite == 3 && QRegularExpression(QStringLiteral("^[xy]+$")).match(w.text).hasMatch()) beschreibung.push_back(w);
    // Sorted from top to bottom and then from left to right, the words stand in reading order,
    // whatever order the PDF holds them in.
    std::sort(beschreibung.begin(), beschreibung.end(), [](const test::Wort& a, const test::Wort& b) {
        return a.rahmen.top() < b.rahmen.top() || (a.rahmen.top() == b.rahmen.top() && a.rahmen.left() < b.rahmen.left());
    });
    QString ohneRaum;
    for (const test::Wort& w : beschreibung) ohneRaum += w.text;
    // Joined without spaces, the pieces must give 60 x followed by 20 y again. A letter lost at
    // the line break would show here.
    EXPECT_TRUE(ohneRaum.contains(QString(60, u'x') + QString(20, u'y'))) << s2.toStdString();
    EXPECT_TRUE(s2.contains(QString(20, u'y')));
    ASSERT_GE(beschreibung.size(), 2u);
    EXPECT_TRUE(beschreibung[0].text.startsWith(u'x') && beschreibung[1].text.startsWith(u'x'));
    // The first two pieces are both parts of the long word and must lie on separate lines. The 1
    // allows for frames that just touch.
    EXPECT_LT(beschreibung[0].rahmen.bottom(), beschreibung[1].rahmen.top() + 1);
    const QString s3 = pdfText(4);
    EXPECT_TRUE(s3.contains(QStringLiteral("Seite 03")));
    EXPECT_TRUE(s3.contains(QStringLiteral("006")));
    // Exercise 007 belongs to the next category and starts on that category's pages, though this
    // page has room left. The numbers run on across the categories and do not begin again at 001.
    EXPECT_FALSE(s3.contains(QStringLiteral("007")));
    const QString s5 = pdfText(6);
    EXPECT_TRUE(s5.contains(QStringLiteral("Seite 05")));
    EXPECT_TRUE(s5.contains(QStringLiteral("007")));
    EXPECT_TRUE(Forms::isLoaded<EbookDruckFenster>());
}

// The title page and the footers print the product's web and e-mail address of the
// settings; with none set, no page holds a built-in address or a label left without one.
TEST_F(EbookTest, AdressenNurAusDenEinstellungen) {
    // Each row is the content of the settings file with the texts that must then appear and those
    // that must not. The addresses set end in example.net, so any example.org in the output can
    // only be a built-in one. "Kontakt:" is forbidden as long as no e-mail address is set.
    const struct {
        const char* ini;
        std::vector<const char*> ueberall;  // on the title page and in every footer
        std::vector<const char*> nirgends;
    } faelle[] = {
        {"", {}, {"example.org", "Kontakt:"}},
        {"[produkt]\nwebadresse=www.verein.example.net\n", {"www.verein.example.net"}, {"example.org", "Kontakt:"}},
        {"[produkt]\nwebadresse=www.verein.example.net\nemail=trainer@verein.example.net\n",
         {"www.verein.example.net", "trainer@verein.example.net"},
         {"example.org"}},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.ini);
        // Removes the PDF of the row before, so that the page count and the texts read below
        // belong to this row.
        for (const QString& pdf : pdfs()) QFile::remove(QDir(DruckAuftrag::ausgabeOrdner()).filePath(pdf));
        katalog({QStringLiteral("Passen_1")}, {QStringLiteral("Passen_1")});
        QFile ini(QStringLiteral("pitchwerk.ini"));
        ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
        ini.write(f.ini);
        ini.close();
        meldungen_->antworte(Antwort::Ja);
        hauptfenster().menue(Hauptereignis::EBook)->trigger();
        // One exercise makes three pages: the title, the page of its category and the page with
        // the exercise. The last two of the checks below therefore look at pages 1 and 3.
        ASSERT_EQ(pdfSeitenzahl(), 3);
        const QString alles = pdfText();
        for (const char* t : f.nirgends) EXPECT_FALSE(alles.contains(QString::fromUtf8(t))) << alles.toStdString();
        for (const int seite : {1, 3}) {  // the title page; the exercise page with its footer
            const QString text = pdfText(seite);
            for (const char* t : f.ueberall) EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << seite << text.toStdString();
        }
    }
}

TEST_F(EbookTest, NeinAufDieFrageDrucktNichts) {
    const QStringList index = {QStringLiteral("Passen_1")};
    katalog(index, index);
    meldungen_->gezeigt.clear();
    meldungen_->antworte(Antwort::Nein);
    hauptfenster().menue(Hauptereignis::EBook)->trigger();
    // The page count has to be known before anything is printed, as the question names it. This
    // list holds the texts alone, without the titles.
    EXPECT_EQ(meldungen_->texte(), std::vector<QString>{QStringLiteral("Das E-Book hat 3 Seiten. Jetzt drucken?")});
    EXPECT_TRUE(pdfs().empty());
}

// The renderer finds a window's picture by its object name: each print key of the catalogue
// windows must reach the very box the window draws in, or it draws nothing and says nothing.
TEST_F(EbookTest, DruckschluesselTreffenDieBilderIhrerFenster) {
    katalog({QStringLiteral("Passen_1")}, {QStringLiteral("Passen_1")});
    meldungen_->antworte(Antwort::Nein);  // loading the e-book asks before it prints
    const struct {
        const char* schluessel;
        // A function instead of a pointer, so that a window is asked for only when its row is
        // reached.
        std::function<PictureBox*()> bild;
    } faelle[] = {
        {"Uebungenerstellen", [] { return Forms::of<UebungErstellenFenster>().zeichenfeld; }},
        {"Uebungen verwalten", [] { return Forms::of<UebungenVerwaltenFenster>().uebungsBild; }},
        {"Uebungen anzeigen", [] { return Forms::of<UebungenAnzeigenFenster>().uebungsBild; }},
        {"Uebungen speichern", [] { return Forms::of<UebungenBildSpeichernFenster>().uebungsBild; }},
        {"EBOOK 0", [] { return Forms::of<EbookDruckFenster>().zeichnungsBilder(0); }},
        {"EBOOK 4", [] { return Forms::of<EbookDruckFenster>().zeichnungsBilder(4); }},
    };
    for (const auto& f : faelle) {
        PictureBox* ziel = uebung_zielbild(QString::fromUtf8(f.schluessel));
        ASSERT_NE(ziel, nullptr) << f.schluessel;
        // Compares the pointers, because a box that is merely alike would not do: the drawing has
        // to land in the one the window shows. For the e-book the number in the key is the place
        // on the page, tried here with the first and the last of five.
        EXPECT_EQ(ziel, f.bild()) << f.schluessel;
    }
}

TEST_F(EbookTest, KaputterIndexMeldetUndDrucktNichts) {
    // Written as raw bytes, because the index claims 3 names and holds only 1. The e-book must
    // stop at this with a single message, before it asks whether to print.
    writeBytes(unten(QStringLiteral("Liga/Uebungen/alle_uebungen")), "3\r\n\"a\"\r\n");
    meldungen_->gezeigt.clear();
    hauptfenster().menue(Hauptereignis::EBook)->trigger();
    EXPECT_TRUE(pdfs().empty());
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_EQ(meldungen_->gezeigt.front().titel, QStringLiteral("Info"));
}

}  // namespace
}  // namespace pwk
