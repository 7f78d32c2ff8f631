// The exercise preview of the main window: the draw of an exercise, the renderer calls, the
// band, remembering the exercise and opening the exercise manager at it.
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/tests/liga_testdaten.h"
#include "core/training/uebung.h"
#include "exercises/exercise_manager.h"
#include "exercises/exercise_preview.h"
#include "exercises/tests/editor_testhilfe.h"
#include "mainwindow/layouts.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/tests/text_tinte.h"

#include <gtest/gtest.h>

namespace pwk {
namespace {

using test::schreiben;

// Builds an exercise that differs between tests only in its elements. Its description "Passen" and
// its pitch "halb" are expected again by name in the tests below.
Uebung uebungMit(const std::vector<UebungsElement>& elemente) {
    Uebung u;
    for (auto& k : u.kategorien) k = Item::text(QStringLiteral("Technik"));
    for (auto& b : u.bewertungen) b = Item::number(2);
    u.beschreibung = Item::text(QStringLiteral("Passen"));
    u.feldart = Item::text(QStringLiteral("halb"));
    u.elemente = elemente;
    return u;
}

// The band's two texts: their ink inside the picture and below the band's top.
void bandtexteImBild(const PictureBox& bild) {
    const QSize innen = bild.innenPixel();
    int n = 0;
    // Holds the top of the latest blue box seen. The list is in drawing order and the band comes
    // before its texts, so the value is set by the time a text is checked.
    double bandOben = 0;
    for (const ZeichenBefehl& z : bild.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == kBlau)
            bandOben = std::min(z.p1.y(), z.p2.y());
        if (z.art != ZeichenBefehl::Art::Text) continue;
        ++n;
        const QRectF t = test::textTinte(z);
        // The ink is measured in pixels, the band in the picture's own units, so the top is
        // converted before the two are compared.
        const double oben = bild.nachPixel(0, bandOben).y();
        EXPECT_GE(t.top(), oben - 1) << z.text.toStdString();
        EXPECT_LE(t.bottom(), innen.height() + 0.5) << z.text.toStdString();
    }
    // Without this, a picture with no text at all would pass.
    EXPECT_GE(n, 1);
}

// Prepares four listed exercises, each with its file, and a main window whose preview shows one of
// them. The number drawn decides which: with four names, 0.375 picks the second.
class VorschauTest : public test::UebungsfensterTest {
protected:
    void SetUp() override {
        UebungsfensterTest::SetUp();
        // A fatal failure in the base set-up does not stop this method by itself.
        if (HasFatalFailure()) return;
        namen = {QStringLiteral("Technik_A"), QStringLiteral("Technik_B"), QStringLiteral("Technik_C"),
                 QStringLiteral("Technik_D")};
        namensliste_schreiben(uebungsindex_pfad(), namen);
        for (const QString& n : namen) writeRecords(uebung_pfad(n), uebungDatei(uebungMit({})));
        // Loads the main window now, so that its messages are out before the list is cleared and
        // later checks for silence hold.
        hauptfenster();
        meldungen_->gezeigt.clear();  // what the main window's load said of the small folder
    }

    // A renderer that records each call: kind (or "Feld:<pitch>"), pass count, last argument.
    UebungsZeichner sonde() {
        // The recorder draws nothing, which leaves only the band in the picture. It captures the
        // fixture, so it must not be kept beyond the test.
        return [this](const QString& ziel, const QString& art, const QString& feld, double, double, double, double,
                      const QString&, const QString&, int pass, int beschriften) {
            aufrufe.append(QStringLiteral("%1|%2|%3|%4")
                               .arg(ziel, art.isEmpty() ? QStringLiteral("Feld:") + feld : art)
                               .arg(pass)
                               .arg(beschriften));
        };
    }

    QStringList namen;
    QStringList aufrufe;
};

TEST(ZufallsEintrag, RundetZurGeradenZahlUndNimmtEinsFuerNull) {
    struct Fall {
        int n;
        double r;
        int eintrag;
    };
    // The entry is n * r rounded to the nearest whole number, halves going to the even one: 1.5
    // and 2.5 both give 2, 3.5 gives 4. A result of 0 becomes entry 1, as with 4 * 0.125 = 0.5;
    // only an empty list gives 0.
    const Fall faelle[] = {{4, 0.125, 1}, {4, 0.375, 2}, {4, 0.625, 2}, {4, 0.875, 4}, {2, 0.7499, 1},
                           {2, 0.75, 2},  {1, 0.99, 1},  {4, 0.0, 1},   {0, 0.5, 0}};
    for (const Fall& f : faelle) EXPECT_EQ(zufallsEintrag(f.n, f.r), f.eintrag) << f.n << " " << f.r;
}

TEST_F(VorschauTest, GezogeneUebungMitFeldElementenUndBand) {
    writeRecords(uebung_pfad(namen[1]),
                 uebungDatei(uebungMit({UebungsElement::punkt(QStringLiteral("Spieler"), QStringLiteral("Rot"), 0.2,
                                                              0.3, QStringLiteral("A")),
                                        UebungsElement::weg(QStringLiteral("Passweg"), QStringLiteral("Blau"), 0.1,
                                                            0.1, 0.5, 0.5),
                                        UebungsElement::punkt(QStringLiteral("Hütchen"), QStringLiteral("Gelb"), 0.6,
                                                              0.6, QString()),
                                        UebungsElement::weg(QStringLiteral("Passweg"), QStringLiteral("Blau"), 0.5,
                                                            0.5, 0.9, 0.2)})));
    // Assigned in place: the fixture installed the address of this member, so the new sequence
    // takes effect without installing it again. 4 * 0.375 = 1.5 rounds to 2, the second name.
    zufall_ = FolgeZufall({0.375});
    HauptFenster& f = hauptfenster();
    uebungen_menu(sonde());

    // The pitch comes first, then the elements in file order. The pass count goes up before a
    // "Passweg" is drawn and is handed to other kinds unchanged, so the cone between the two
    // passes gets 1.
    EXPECT_EQ(aufrufe, QStringList({QStringLiteral("Uebungen_Titel|Feld:halb|0|0"),
                                    QStringLiteral("Uebungen_Titel|Spieler|0|0"),
                                    QStringLiteral("Uebungen_Titel|Passweg|1|0"),
                                    QStringLiteral("Uebungen_Titel|Hütchen|1|0"),
                                    QStringLiteral("Uebungen_Titel|Passweg|2|0")}));
    EXPECT_EQ(gemerkte_uebung(), namen[1]);
    EXPECT_EQ(f.zeichenFarbe, kWeiss);

    // The band: blue box with black outline, the caption, the white name box and the name.
    const PictureBox& bild = *f.uebungsvorschau;
    const double w = bild.breite(), h = bild.hoehe();
    const auto& liste = bild.anzeigeliste();
    // Exactly the band's five steps, because the recorder adds none; the fixed indices below rely
    // on it.
    ASSERT_EQ(liste.size(), 5u);
    EXPECT_TRUE(liste[0].gefuellt);
    EXPECT_EQ(liste[0].fuellFarbe, kBlau);
    // The band starts at 92 percent of the height or higher, never lower; the next line limits how
    // far up it may reach.
    EXPECT_NEAR(liste[0].p1.y(), std::min(0.92 * h, liste[0].p1.y()), 0.01);
    EXPECT_GT(liste[0].p1.y(), 0.85 * h);
    EXPECT_NEAR(liste[0].p2.x(), w, 0.01);
    // The box ends below the picture's bottom edge, so no gap can show under it. That is why the
    // texts are checked against the visible area separately.
    EXPECT_NEAR(liste[0].p2.y(), 1.02 * h, 0.01);
    EXPECT_FALSE(liste[1].gefuellt);
    EXPECT_EQ(liste[1].farbe, kSchwarz);
    EXPECT_EQ(liste[2].text, QStringLiteral("Datenbank-Übungen"));
    EXPECT_TRUE(liste[2].fett);
    EXPECT_EQ(liste[2].farbe, kWeiss);
    EXPECT_NEAR(liste[2].p1.x(), 0.01 * w, 0.01);
    EXPECT_EQ(liste[3].fuellFarbe, kWeiss);
    EXPECT_NEAR(liste[3].p1.x(), 0.6 * w, 0.01);
    EXPECT_NEAR(liste[3].p2.y(), 1.01 * h, 0.01);
    EXPECT_EQ(liste[4].text, namen[1]);
    EXPECT_FALSE(liste[4].fett);
    EXPECT_EQ(liste[4].farbe, kSchwarz);
    EXPECT_NEAR(liste[4].p1.x(), 0.61 * w, 0.01);
    bandtexteImBild(bild);
}

// However low the preview (the layouts give it different heights), its caption and name lie
// inside the band where it shows: none is cut at the picture's bottom.
TEST_F(VorschauTest, BandtexteLiegenImSichtbarenBand) {
    // Low to high previews: a text of fixed size needs a larger share of a low picture, so the low
    // ones are where it could be cut.
    for (const double hoehe : {1200.0, 1500.0, 2250.0, 3000.0}) {
        SCOPED_TRACE(hoehe);
        hauptfenster().uebungsvorschau->setzeLage(0, 0, 3000, hoehe);
        zufall_ = FolgeZufall({0.3});
        uebungen_menu(sonde());
        bandtexteImBild(*hauptfenster().uebungsvorschau);
    }
}

TEST_F(VorschauTest, DerEchteRendererZeichntInsVorschaubild) {
    zufall_ = FolgeZufall({0.875});
    uebungen_menu();
    const auto texte = hauptfenster().uebungsvorschau->texte();
    // The band is drawn last, so the name is the final text. 4 * 0.875 = 3.5 rounds to 4, the
    // fourth exercise.
    EXPECT_EQ(texte.back(), namen[3]);
    EXPECT_GT(hauptfenster().uebungsvorschau->anzeigeliste().size(), 5u);  // the pitch lies under the band
}

// An index that yields no name leaves the remembered exercise as it was and shows the caption
// alone. A name whose file cannot be read is still shown and remembered, but no pitch or element
// is drawn.
TEST_F(VorschauTest, LeererIndexUndFehlendeDateienZeigenNurDasBand) {
    struct Fall {
        const char* was;
        std::function<void()> vorbereiten;
        QString name;  // in the band and remembered
    };
    const Fall faelle[] = {
        {"leerer Index", [] { namensliste_schreiben(uebungsindex_pfad(), {}); }, QString()},
        {"kaputter Index", [] { schreiben(QStringLiteral("\\liga\\uebungen\\alle_uebungen"), QByteArray("x\r\n")); },
         QString()},
        {"fehlende Datei", [this] { QFile::remove(uebung_pfad(namen[0])); }, QStringLiteral("Technik_A")},
        {"kaputte Datei",
         [this] { writeBytes(uebung_pfad(namen[0]), QByteArray("\"a\",\"b\",\"c\",\"d\",\"e\"\r\nx,y,z\r\n")); },
         QStringLiteral("Technik_A")},
        {"verbotener Name",
         [] { namensliste_schreiben(uebungsindex_pfad(), {QStringLiteral("../weg")}); },
         QStringLiteral("../weg")},
    };
    for (const Fall& fall : faelle) {
        // Index and remembered name are restored for each case, the exercise files are not: the
        // first exercise stays missing until the next case writes its broken version.
        namensliste_schreiben(uebungsindex_pfad(), namen);
        gemerkte_uebung() = QStringLiteral("vorher");
        aufrufe.clear();
        fall.vorbereiten();
        // 0.1 picks the first entry for a list of four (0.4) as well as for a list of one (0.1),
        // since both round to 0 and become 1.
        zufall_ = FolgeZufall({0.1});
        uebungen_menu(sonde());
        EXPECT_TRUE(aufrufe.isEmpty()) << fall.was;
        std::vector<QString> band = {QStringLiteral("Datenbank-Übungen")};
        if (!fall.name.isEmpty()) band.push_back(fall.name);
        EXPECT_EQ(hauptfenster().uebungsvorschau->texte(), band) << fall.was;
        EXPECT_EQ(gemerkte_uebung(), fall.name.isEmpty() ? QStringLiteral("vorher") : fall.name) << fall.was;
    }
    EXPECT_TRUE(meldungen_->gezeigt.empty());
}

TEST_F(VorschauTest, KlickAufDieVorschauOeffnetDieVerwaltungBeiDerUebung) {
    HauptFenster& f = hauptfenster();
    // The description differs from the other exercises' "Passen", so the text box shows which one
    // the manager has opened.
    writeRecords(uebung_pfad(QStringLiteral("Technik_C")), uebungDatei([] {
                     Uebung u = uebungMit({});
                     u.beschreibung = Item::text(QStringLiteral("die dritte"));
                     return u;
                 }()));
    uebung_merken_anzeigen(QStringLiteral("Technik_C"));
    EXPECT_EQ(gemerkte_uebung(), QStringLiteral("Technik_C"));
    EXPECT_FALSE(Forms::isLoaded<UebungenVerwaltenFenster>());

    // Every button opens the manager. From the second round on it is already loaded and stands at
    // another exercise, so the click also has to bring it back to the remembered one.
    for (int knopf : {1, 2, 4}) {
        emit f.uebungsvorschau->mouseDown(knopf, 0, 10, 10);
        UebungenVerwaltenFenster& v = Forms::of<UebungenVerwaltenFenster>();
        EXPECT_FALSE(v.isHidden());
        EXPECT_EQ(v.uebungsListe->text(), QStringLiteral("Technik_C"));
        EXPECT_EQ(v.beschreibungFeld->text(), QStringLiteral("die dritte"));
        // Moves the selection away for the next round; this must not change the remembered
        // exercise, as checked after the loop.
        v.uebungsListe->setListIndex(0);
        EXPECT_EQ(v.beschreibungFeld->text(), QStringLiteral("Passen"));
    }
    EXPECT_EQ(gemerkte_uebung(), QStringLiteral("Technik_C"));
    EXPECT_TRUE(meldungen_->gezeigt.empty());
}

TEST_F(VorschauTest, AnsichtSechsZeigtDieDiaschau) {
    HauptFenster& f = hauptfenster();
    // The button moves on from the stored view, so 5 leads to view 6.
    ansicht_schreiben(5);
    f.ansichtenKnopf->click();
    EXPECT_FALSE(f.uebungsvorschau->isHidden());
    EXPECT_EQ(f.uebungsvorschau->texte().front(), QStringLiteral("Datenbank-Übungen"));
    EXPECT_FALSE(gemerkte_uebung().isEmpty());
    // The timer signal is emitted by hand, so the test does not wait for the slide show's
    // interval.
    emit f.diaschauTakt->timer();
    EXPECT_FALSE(f.uebungsvorschau->texte().empty());
}

}  // namespace
}  // namespace pwk
