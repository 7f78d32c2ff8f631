// Exercises and training units as the coach reads them on the realistic season: lists and
// combo boxes show category and first description words, never a generated file name, and
// still stand for the file; the printed unit sheet shows its exercises, descriptions,
// squad, table and chart whole, inside their boxes.
#include "app/tests/kontrast.h"
#include "app/tests/programm_testhilfe.h"
#include "core/dateien/einstellungen.h"
#include "core/kader/kader.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/training/anzeigenamen.h"
#include "core/training/uebung.h"
#include "exercises/uebung_zeichnen.h"
#include "exercises/exercise_manager.h"
#include "exercises/exercise_pictures.h"
#include "exercises/exercise_viewer.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/tests/text_tinte.h"
#include "printouts/plan_print.h"
#include "printouts/unit_print_pages.h"
#include "training/assignment_dialog.h"
#include "training/training_forms.h"
#include "training/unit_composer.h"
#include "training/unit_manager.h"
#include "training/unit_save_dialog.h"
#include "training/weekly_plan_editor.h"

#include <QFontMetricsF>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRegularExpression>
#include <functional>
#include <map>
#include <optional>
#include <set>
#include <tuple>
#include <gtest/gtest.h>

namespace pwk {
namespace {

// The eight generated capitals of an exercise or unit file name.
const QRegularExpression kZufallsteil(QStringLiteral("[B-Z]{8}"));

TEST(Anzeigename, KategorieUndErsteWorte) {
    const struct {
        const char* name;
        const char* beschreibung;
        const char* erwartet;
    } faelle[] = {
        {"Aufwaermen_BOZRMDQI_4_4_6", "Passquadrat mit Nachlaufen\nAufbau: Vier Hütchen", "Aufwaermen: Passquadrat mit Nachlaufen"},
        // A first line too long ends after the last whole word that fits, with "…".
        {"Passen_PYSLLHYH_5_6_6", "Doppelpass im Dreieck über die ganze Breite des Feldes mit Abschluss",
         "Passen: Doppelpass im Dreieck über die ganze…"},
        // Without a description the generated letters keep two exercises apart.
        {"Passen_PYSLLHYH_5_6_6", "[Beschreibung der Übung]", "Passen (PYSLLHYH)"},
        {"Passen_GYZCVUYX_6_7_6", "", "Passen (GYZCVUYX)"},
        {"Ohne", "  Freies   Spiel ", "Ohne: Freies Spiel"},
    };
    for (const auto& f : faelle) {
        EXPECT_EQ(uebung_anzeigename(QString::fromUtf8(f.name), QString::fromUtf8(f.beschreibung)),
                  QString::fromUtf8(f.erwartet))
            << f.name << " / " << f.beschreibung;
    }
}

class TrainingsnamenTest : public test::SaisonProgrammTest {
protected:
    TrainingsnamenTest() : SaisonProgrammTest(test::kSaisonGrosseLiga) {}
    void TearDown() override {
        Forms::unloadAll();
        training_zuruecksetzen();
        SaisonProgrammTest::TearDown();
    }
};

// Every entry shows a readable name and stands for a listed file.
template <class Liste>
void pruefeListe(const char* fenster, const Liste& liste, const QStringList& dateien,
                 const std::function<QString(int)>& gezeigt) {
    ASSERT_GT(liste.listCount(), 0) << fenster;
    for (int i = 0; i < liste.listCount(); ++i) {
        EXPECT_FALSE(gezeigt(i).contains(kZufallsteil)) << fenster << ": " << gezeigt(i).toStdString();
        EXPECT_TRUE(dateien.contains(liste.list(i))) << fenster << ": " << liste.list(i).toStdString();
    }
}

TEST_F(TrainingsnamenTest, ListenZeigenKategorieUndBeschreibungStattDateinamen) {
    const QStringList uebungen = uebungsindex_lesen();
    const QStringList einheiten = einheitenindex_lesen();
    ASSERT_FALSE(uebungen.isEmpty());
    ASSERT_FALSE(einheiten.isEmpty());
    auto listbox = [](const ListBox* l) { return [l](int i) { return l->item(i)->text(); }; };
    auto combo = [](const ComboBox* c) { return [c](int i) { return c->itemText(i); }; };

    EinheitZusammenstellenFenster& komponist = Forms::of<EinheitZusammenstellenFenster>();
    komponist.Show();
    pruefeListe("Trainingseinheit", *komponist.uebungenListe, uebungen, listbox(komponist.uebungenListe));
    UebungenVerwaltenFenster& verwalten = Forms::of<UebungenVerwaltenFenster>();
    verwalten.Show();
    pruefeListe("Übungen verwalten", *verwalten.uebungsListe, uebungen, listbox(verwalten.uebungsListe));
    UebungenAnzeigenFenster& anzeigen = Forms::of<UebungenAnzeigenFenster>();
    anzeigen.Show();
    pruefeListe("Übungen anzeigen", *anzeigen.uebungAuswahl, uebungen, combo(anzeigen.uebungAuswahl));
    EinheitenVerwaltungFenster& einheitenFenster = Forms::of<EinheitenVerwaltungFenster>();
    einheitenFenster.Show();
    pruefeListe("Trainingseinheit verwalten", *einheitenFenster.einheitenListe, einheiten,
                listbox(einheitenFenster.einheitenListe));
    WochenplanEditorFenster& wochenplan = Forms::of<WochenplanEditorFenster>();
    wochenplan.Show();
    pruefeListe("Trainingsplan verwalten", *wochenplan.einheitenListe, einheiten, listbox(wochenplan.einheitenListe));
    TrainingEintragenDialog& eintragen = Forms::of<TrainingEintragenDialog>();
    eintragen.Show();
    pruefeListe("Trainingseinheit/-plan eintragen", *eintragen.einheitAuswahl, einheiten, combo(eintragen.einheitAuswahl));

    // The file name stays the key: choosing by it selects the entry and reads back.
    const QString zweite = komponist.uebungenListe->list(1);
    komponist.uebungenListe->setText(zweite);
    EXPECT_EQ(komponist.uebungenListe->text(), zweite);
    anzeigen.uebungAuswahl->setText(zweite);
    EXPECT_EQ(anzeigen.uebungAuswahl->text(), zweite);
    EXPECT_NE(anzeigen.uebungAuswahl->currentText(), zweite);
}

// The category "Spass" reads "Spaß" in the unit lists, the tabs and the save dialog; its
// units keep the stored word in their names and are still counted and listed under it.
TEST_F(TrainingsnamenTest, SpassHeisstSpassMitEszett) {
    const QStringList einheiten = einheitenindex_lesen();
    const qsizetype spass = std::count_if(einheiten.begin(), einheiten.end(),
                                          [](const QString& e) { return e.startsWith(u"Spass"); });
    ASSERT_GT(spass, 0);
    const QString reiter = QStringLiteral("Spaß (%1)").arg(spass);

    EinheitenVerwaltungFenster& verwaltung = Forms::of<EinheitenVerwaltungFenster>();
    verwaltung.Show();
    WochenplanEditorFenster& wochenplan = Forms::of<WochenplanEditorFenster>();
    wochenplan.Show();
    for (auto [fenster, tabs, liste] : {std::tuple{"verwalten", verwaltung.kategorienReiter, verwaltung.einheitenListe},
                                        std::tuple{"Trainingsplan", wochenplan.kategorienReiter, wochenplan.einheitenListe}}) {
        SCOPED_TRACE(fenster);
        int tab = -1;
        for (int t = 1; t <= tabs->tabCount(); ++t) {
            EXPECT_FALSE(tabs->caption(t).startsWith(u"Spass")) << tabs->caption(t).toStdString();
            if (QString(tabs->caption(t)).remove(u' ') == QString(reiter).remove(u' ')) tab = t;
        }
        ASSERT_GT(tab, 0);
        tabs->setSelectedIndex(tab);
        ASSERT_EQ(liste->listCount(), spass);
        for (int i = 0; i < liste->listCount(); ++i) {
            EXPECT_TRUE(liste->item(i)->text().startsWith(QStringLiteral("Spaß"))) << liste->item(i)->text().toStdString();
            EXPECT_TRUE(liste->list(i).startsWith(QStringLiteral("Spass_")));
        }
    }

    EinheitSpeichernDialog& dialog = Forms::of<EinheitSpeichernDialog>();
    dialog.Show();
    ListBox& kategorien = *dialog.kategorienListe;
    kategorien.setText(QStringLiteral("Spass"));
    ASSERT_GE(kategorien.listIndex(), 0);
    EXPECT_EQ(kategorien.item(kategorien.listIndex())->text(), QStringLiteral("Spaß"));
}

// The training content panel of the weekly plan editor (the unit composer and the unit
// manager draw the same panel) at heights a small and a large screen give it: its heading,
// the table of category names and counts under it and the sums beside it, whose rows meet the
// table's, stand in one size, for every unit of the season.
TEST_F(TrainingsnamenTest, TrainingsinhaltKopfUndKategorienInEinerGroesse) {
    WochenplanEditorFenster& f = Forms::of<WochenplanEditorFenster>();
    f.Show();
    ASSERT_GT(f.einheitenListe->listCount(), 0);
    for (const int hoehe : {97, 120, 160}) {
        setzeLageTwips(f.inhaltBild, 0, 0, 532 * 15, hoehe * 15);
        for (int i = 0; i < f.einheitenListe->listCount(); ++i) {
            f.einheitenListe->setListIndex(i);
            SCOPED_TRACE(QStringLiteral("%1 px, %2").arg(hoehe).arg(f.einheitenListe->list(i)).toStdString());
            const PictureBox& b = *f.inhaltBild;
            std::optional<double> kopf;
            int namen = 0;
            for (const ZeichenBefehl& z : b.anzeigeliste()) {
                if (z.art != ZeichenBefehl::Art::Text) continue;
                if (z.text == QStringLiteral("Trainingsinhalt")) kopf = z.schriftGroesse;
            }
            ASSERT_TRUE(kopf);
            for (const ZeichenBefehl& z : b.anzeigeliste()) {
                if (z.art != ZeichenBefehl::Art::Text || z.text == QStringLiteral("Trainingsinhalt")) continue;
                ++namen;
                EXPECT_EQ(z.schriftGroesse, *kopf) << z.text.toStdString();
            }
            EXPECT_GT(namen, 0);
        }
    }
}

// Every exercise of the season's catalogue in the unit composer's preview, labelled: no pass
// number lies on a player's or coach's tile, so both the number and the letter read.
TEST_F(TrainingsnamenTest, PassnummernLiegenAufKeinerSpielerkachel) {
    EinheitZusammenstellenFenster& f = Forms::of<EinheitZusammenstellenFenster>();
    f.Show();
    const QStringList uebungen = uebungsindex_lesen();
    ASSERT_FALSE(uebungen.isEmpty());
    int nummern = 0;
    for (const QString& name : uebungen) {
        SCOPED_TRACE(name.toStdString());
        uebung_darstellen(QStringLiteral("TE_erstellen_picture2"), uebung_lesen(name), 1);
        std::vector<QRectF> kacheln, passnummern;
        QRectF zuletzt;  // the last filled box: the tile a label is written on
        for (const ZeichenBefehl& z : f.vorschauBild->anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt) zuletzt = QRectF(z.p1, z.p2).normalized();
            if (z.art != ZeichenBefehl::Art::Text) continue;
            if (z.text == u"S" || z.text == u"T") kacheln.push_back(zuletzt);
            bool zahl = false;
            z.text.trimmed().toInt(&zahl);
            if (zahl && zuletzt.contains(z.p1)) passnummern.push_back(zuletzt);
        }
        nummern += static_cast<int>(passnummern.size());
        for (const QRectF& n : passnummern)
            for (const QRectF& k : kacheln) EXPECT_FALSE(n.intersects(k));
    }
    EXPECT_GT(nummern, 0);
}

// The ground a text stands on: the last filled box drawn before it that holds its start, else
// the picture's back colour.
QColor grundUnter(const PictureBox& b, const ZeichenBefehl& text) {
    QColor grund = b.backColor();
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (&z == &text) break;
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && QRectF(z.p1, z.p2).normalized().contains(text.p1))
            grund = z.fuellFarbe;
    }
    return grund;
}

// Loads the season's first weekly plan into the editor and draws its printout's sheets;
// the plan's name, empty when the season has none.
QString ersterWochenplanGezeichnet() {
    WochenplanEditorFenster& w = Forms::of<WochenplanEditorFenster>();
    w.Show();
    if (w.planAuswahl->listCount() == 0) return {};
    w.planAuswahl->setText(w.planAuswahl->list(0));
    w.planLaden();
    Forms::of<WochenplanDruckSeite>().seiteNeuZeichnen();
    return w.planAuswahl->text();
}

// The season's first weekly plan on paper: every text of its overview, unit columns and
// description boxes reads on its ground (a share too large for its short bar stands beside
// it), and every description line ends before the category boxes at the box's right.
TEST_F(TrainingsnamenTest, WochenplanBlaetterLesbarUndBeschreibungenNebenDenKategorien) {
    ASSERT_FALSE(ersterWochenplanGezeichnet().isEmpty());
    WochenplanDruckSeite& d = Forms::of<WochenplanDruckSeite>();
    ASSERT_GT(d.einheiten_anzahl(), 0);
    int texte = 0;
    auto lesbar = [&](const PictureBox& b, const char* teil) {
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text || z.text.trimmed().isEmpty()) continue;
            ++texte;
            EXPECT_GE(test::kontrast(z.farbe, grundUnter(b, z)), 3.0) << teil << ": " << z.text.toStdString();
        }
    };
    lesbar(*d.uebersichtsBild, "Übersicht");
    lesbar(*d.einheitenSpalten(0), "Einheiten");
    int zeilen = 0;
    for (int i = 0; i < 5 * d.einheiten_anzahl(); ++i) {
        const PictureBox& b = *d.beschreibungsBilder(i);
        lesbar(b, "Beschreibung");
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            // The description's lines: at the left, below "Beschreibung der Übung".
            if (z.art != ZeichenBefehl::Art::Text || z.p1.y() < 0.2 * b.hoehe() || z.p1.x() > 0.5 * b.breite()) continue;
            ++zeilen;
            EXPECT_LE(z.p2.x(), 0.7 * b.breite()) << z.text.toStdString();
            EXPECT_LE(z.p2.y(), b.hoehe()) << z.text.toStdString();
        }
    }
    EXPECT_GT(texte, 100);
    EXPECT_GT(zeilen, 20);
}

// The season's weekly plan on paper: the unit column's band names the plan whole inside the
// column ("Sommervorbereitung" was cut at its edge), its rows stand inside it, and every
// category word of the description boxes stands whole inside its box, however narrow the
// sheet's boxes are ("Grundlagenausdauer" was cut at the right edge).
TEST_F(TrainingsnamenTest, WochenplanBandUndKategorienStehenGanzInIhrenKaesten) {
    const QString plan = ersterWochenplanGezeichnet();
    ASSERT_FALSE(plan.isEmpty());
    WochenplanDruckSeite& d = Forms::of<WochenplanDruckSeite>();
    ASSERT_GT(d.einheiten_anzahl(), 0);
    int baender = 0;
    for (int n = 0; n < d.einheiten_anzahl(); ++n) {
        const PictureBox& b = *d.einheitenSpalten(n);
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text || z.text.trimmed().isEmpty()) continue;
            if (z.text == plan) ++baender;
            EXPECT_LE(test::textTinte(z).right(), z.skala.nachPixel(b.breite(), 0).x()) << z.text.toStdString();
        }
    }
    EXPECT_EQ(baender, d.einheiten_anzahl()) << plan.toStdString();
    const QStringList& woerter = kategorie_liste();
    int kategorien = 0;
    for (int i = 0; i < 5 * d.einheiten_anzahl(); ++i) {
        const PictureBox& b = *d.beschreibungsBilder(i);
        QRectF kasten;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt) kasten = QRectF(z.p1, z.p2).normalized();
            if (z.art != ZeichenBefehl::Art::Text || !woerter.contains(z.text) || z.p1.x() < 0.5 * b.breite()) continue;
            ++kategorien;
            const QRectF tinte = test::textTinte(z);
            EXPECT_LE(tinte.right(), z.skala.nachPixel(kasten.right(), 0).x()) << z.text.toStdString();
            EXPECT_GE(tinte.left(), z.skala.nachPixel(kasten.left(), 0).x()) << z.text.toStdString();
        }
    }
    EXPECT_GT(kategorien, 20);
}

// An exercise saved as a picture: "Kategorie" ends before the category's band, the band's
// word stands whole inside the picture, and the footer reads on its grey.
TEST_F(TrainingsnamenTest, UebungsbildZeigtKategorieUndFussGanzUndLesbar) {
    UebungenBildSpeichernFenster& f = Forms::of<UebungenBildSpeichernFenster>();
    f.Show();
    f.bilderSpeichern();
    const PictureBox& b = *f.uebungsBild;
    const ZeichenBefehl* kategorie = nullptr;
    const ZeichenBefehl* wort = nullptr;
    std::optional<QRectF> band;
    int fuss = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == QColor(0, 0, 255) && z.p1.y() <= 0)
            band = QRectF(z.p1, z.p2).normalized();
        if (z.art != ZeichenBefehl::Art::Text) continue;
        if (z.text == QStringLiteral("Kategorie")) kategorie = &z;
        else if (band && !wort) wort = &z;
        if (z.text == produktzeile()) {
            ++fuss;
            EXPECT_GE(test::kontrast(z.farbe, grundUnter(b, z)), 3.0);
        }
    }
    ASSERT_NE(kategorie, nullptr);
    ASSERT_NE(wort, nullptr);
    ASSERT_TRUE(band);
    EXPECT_LE(kategorie->p2.x(), band->left());
    EXPECT_LE(wort->p2.x(), bild_rechts(b));
    EXPECT_EQ(fuss, 1);
}

class EinheitSeiteTest : public TrainingsnamenTest {
protected:
    void SetUp() override {
        TrainingsnamenTest::SetUp();
        if (HasFatalFailure()) return;
        const QStringList einheiten = einheitenindex_lesen();
        ASSERT_FALSE(einheiten.isEmpty());
        angaben_.einheit = einheiten.front();
        einheit_druck_quelle_setzen([this] { return angaben_; });
    }
    void TearDown() override {
        einheit_druck_quelle_setzen(nullptr);
        TrainingsnamenTest::TearDown();
    }
    EinheitDruckAngaben angaben_;
};

TEST_F(EinheitSeiteTest, UebungenKaderTabelleUndDiagrammStehenGanzInIhrenKaesten) {
    angaben_.naechster_rechts = true;
    angaben_.letzter_links = true;
    angaben_.tabelle = true;
    angaben_.beteiligung = true;
    TrainingseinheitDruckSeite& f = Forms::of<TrainingseinheitDruckSeite>();
    f.Show();
    f.seiteNeuZeichnen();
    const PictureBox& b = *f.seitenBild;
    const double u = b.breite() / 1.25;
    const double v = b.hoehe() / 2.25;

    // Names of the exercises readable and whole; descriptions whole, without scroll bars.
    int gezeigt = 0;
    for (int k = 0; k < 5; ++k) {
        if (!f.uebungsnamenFelder(k)->isVisibleTo(&f)) continue;
        ++gezeigt;
        const TextBox* name = f.uebungsnamenFelder(k);
        EXPECT_FALSE(name->text().contains(kZufallsteil)) << name->text().toStdString();
        const QFontMetricsF m(name->font());
        EXPECT_LE(m.height(), name->height()) << k;
        EXPECT_LE(m.horizontalAdvance(name->text()), name->width()) << k;
        EXPECT_EQ(name->einzeilig()->cursorPosition(), 0);
        QPlainTextEdit* beschreibung = f.beschreibungsFelder(k)->mehrzeiligesFeld();
        EXPECT_EQ(beschreibung->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff) << k;
        const QFontMetricsF mb(beschreibung->font());
        const double hoehe =
            mb.boundingRect(QRectF(0, 0, beschreibung->width() - 2 * beschreibung->document()->documentMargin() - 2, 1e6),
                            Qt::TextWordWrap, beschreibung->toPlainText())
                .height();
        EXPECT_LE(hoehe, beschreibung->height()) << k;
    }
    EXPECT_GT(gezeigt, 0);

    // Every text of the squad list, the match day and the table panels stands inside the
    // page's frame and inside its own row: none reaches into the row below. The 45 names
    // stand in two columns of 23 and 22 rows below the strip of the boxes' headings.
    // A name on two lines (given names over surname) counts once: its row.
    std::set<std::pair<bool, double>> kaderZeilen;
    const double kaderOben = 0.42 * v;
    const double r = (1.0 - 0.42) * v / 23;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.text.trimmed().isEmpty()) continue;
        EXPECT_LE(z.p2.x(), 1.12 * u) << z.text.toStdString();
        const bool namensspalte =
            (z.p1.x() > 0.7 * u && z.p1.x() < 0.71 * u) || (z.p1.x() > 0.909 * u && z.p1.x() < 0.92 * u);
        if (namensspalte && z.p1.y() >= kaderOben) {
            const double zeile = std::floor((z.p1.y() - kaderOben + 1) / r);
            kaderZeilen.insert({z.p1.x() > 0.9 * u, zeile});
            EXPECT_LE(z.p2.y(), kaderOben + (zeile + 1) * r + 1) << z.text.toStdString();
        }
        // The table's and the match days' rows: 0.215 v to 0.345 v.
        if (z.p1.y() >= 0.215 * v && z.p2.y() <= 0.36 * v && z.p1.x() > 0.6 * u) {
            EXPECT_LE(z.p2.y(), 0.345 * v + 1) << z.text.toStdString();
            EXPECT_LE(z.p2.x(), 1.09 * u) << z.text.toStdString();
        }
    }
    EXPECT_EQ(kaderZeilen.size(), 45u);

    // The chart's month labels under its base line stand apart, never over one another.
    std::vector<const ZeichenBefehl*> marken;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && std::abs(z.p1.y() - 0.33 * v) < 1 && z.p1.x() > 0.65 * u)
            marken.push_back(&z);
    ASSERT_GT(marken.size(), 1u);
    for (std::size_t i = 1; i < marken.size(); ++i)
        EXPECT_GT(marken[i]->p1.x(), marken[i - 1]->p2.x()) << marken[i]->text.toStdString();

    // The panels' headings stand inside their bars, clear of the bars' edges.
    int koepfe = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        const bool kopf = z.text.startsWith(QStringLiteral("Trainingsbeteiligung")) ||
                          z.text == QStringLiteral("aktuelle Tabelle") || z.text.endsWith(QStringLiteral(". Spieltag"));
        if (z.art != ZeichenBefehl::Art::Text || !kopf) continue;
        ++koepfe;
        const QRectF tinte = test::textTinte(z);
        const QPointF oben = z.skala.nachPixel(0, 0.19 * v);
        const QPointF unten = z.skala.nachPixel(0, 0.21 * v);
        EXPECT_GT(tinte.top(), oben.y()) << z.text.toStdString();
        EXPECT_LT(tinte.bottom(), unten.y()) << z.text.toStdString();
    }
    // Two panels: the last match day on the left and the chart on the right; the next match
    // day and the table, which find no panel there, go to a second sheet with the same
    // heading, each whole inside its panel, and nothing says that a ticked block is missing.
    EXPECT_EQ(koepfe, 2);
    const auto texte = [&] {
        QStringList t;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text) t << z.text;
        return t;
    };
    for (const QString& t : texte()) EXPECT_FALSE(t.startsWith(QStringLiteral("Kein Platz"))) << t.toStdString();
    ASSERT_EQ(f.seitenAnzahl(), 2);

    // One size for every name of the list, and one rule: a name that does not fit its cell
    // on one line breaks onto two (at a blank or after a hyphen), none is cut. A row's lines
    // read together give the name.
    std::map<std::pair<bool, double>, QString> zeilenText;
    std::set<double> groessen;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.fett) continue;
        const bool namensspalte =
            (z.p1.x() > 0.7 * u && z.p1.x() < 0.71 * u) || (z.p1.x() > 0.909 * u && z.p1.x() < 0.92 * u);
        if (!namensspalte || z.p1.y() < kaderOben || z.p1.y() > 1.0 * v) continue;
        groessen.insert(z.schriftGroesse);
        QString& n = zeilenText[{z.p1.x() > 0.9 * u, std::floor((z.p1.y() - kaderOben + 1) / r)}];
        n += (n.isEmpty() || n.endsWith(u'-')) ? z.text : u' ' + z.text;
    }
    EXPECT_EQ(groessen.size(), 1u);
    QStringList gelesen;
    for (const auto& [zeile, name] : zeilenText) gelesen << name;
    QStringList kader;
    const KaderDaten kd = kader_lesen(dateien::aktueller_kader_lesen());
    for (int i = 1; i <= kd.kader_anzahl; ++i) kader << item_text(kd.kader_name[i]);
    gelesen.sort();
    kader.sort();
    EXPECT_EQ(gelesen, kader);

    // The chart's month labels name the month and year as the side panel's chart does.
    static const QRegularExpression monat(QStringLiteral("^(Jan|Feb|Mär|Apr|Mai|Jun|Jul|Aug|Sep|Okt|Nov|Dez)/\\d\\d$"));
    for (const ZeichenBefehl* m : marken) EXPECT_TRUE(monat.match(m->text).hasMatch()) << m->text.toStdString();

    // The second sheet: the frame, the title band with the date line, the table and the next
    // match day, each row's text inside its panel; no exercise, squad or remarks.
    f.seiteWaehlen(2);
    f.seiteNeuZeichnen();
    const QStringList zweites = texte();
    EXPECT_TRUE(zweites.contains(QStringLiteral("Trainingseinheit")));
    EXPECT_TRUE(zweites.contains(QStringLiteral("aktuelle Tabelle")));
    EXPECT_EQ(zweites.filter(QRegularExpression(QStringLiteral("^\\d+\\. Spieltag$"))).size(), 1);
    EXPECT_FALSE(zweites.contains(QStringLiteral(" Spielername")));
    EXPECT_FALSE(f.bemerkungenFeld->isVisibleTo(&f));
    for (int k = 0; k < 5; ++k) EXPECT_FALSE(f.uebungsnamenFelder(k)->isVisibleTo(&f)) << k;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.p1.y() < 0.215 * v) continue;
        const bool links = z.p1.x() < 0.6 * u;
        EXPECT_LE(z.p2.y(), 0.36 * v + 1) << z.text.toStdString();
        EXPECT_LE(z.p2.x(), (links ? 0.59 : 1.09) * u) << z.text.toStdString();
        EXPECT_FALSE(z.text.endsWith(u'…') && z.text.size() < 5) << z.text.toStdString();
    }
    EXPECT_GE(zweites.filter(QRegularExpression(QStringLiteral("^ ?\\d+ ?\\.$"))).size(), 20);
    f.seiteWaehlen(1);

    // The remarks print without scroll bars.
    QPlainTextEdit* bemerkungen = f.bemerkungenFeld->mehrzeiligesFeld();
    EXPECT_EQ(bemerkungen->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(bemerkungen->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
}

}  // namespace
}  // namespace pwk
