// The printed training plan: the sheets of a job, the unit columns, the description boxes,
// the exercise drawings and the overview page.
#include "core/dateien/numbers.h"
#include "core/training/tplan.h"
#include "core/training/uebung.h"
#include "core/training/wochenplan.h"
#include "mainwindow/print_menu.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/controls.h"
#include "platform/printer.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/plan_print.h"
#include "printouts/printouts_forms.h"

#include <QDir>
#include <QFile>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace pwk {
namespace {

using Zellen = std::map<int, std::pair<Item, Item>>;

Item T(const char* s) { return Item::text(QString::fromUtf8(s)); }

class PlanDruckTest : public test::PdfDruckTest {
protected:
    void SetUp() override {
        test::zeichenUmgebung();
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        druckseiten_registrieren();
        // The weekly plan editor as far as the print page sees it: its plan box.
        Forms::registerForm(QStringLiteral("WochenplanEditorFenster"), [] {
            auto* f = new Form(QStringLiteral("WochenplanEditorFenster"));
            new ComboBox(f, QStringLiteral("planAuswahl"));
            return f;
        });
        for (const char* o : {"Liga/Uebungen", "Liga/Trainingseinheiten", "Liga/Trainingsplanung"})
            ASSERT_TRUE(QDir().mkpath(QString::fromLatin1(o)));
    }

    static void planName(const QString& name) {
        Forms::get(QStringLiteral("WochenplanEditorFenster"))->findChild<ComboBox*>(QStringLiteral("planAuswahl"))->setText(name);
    }
    static void uebungAnlegen(const QString& name, const std::array<QString, 5>& kategorien,
                              const QString& beschreibung = QStringLiteral("Laufen"),
                              std::vector<UebungsElement> elemente = {}) {
        Uebung u;
        for (std::size_t k = 0; k < 5; ++k) u.kategorien[k] = Item::text(kategorien[k]);
        u.bewertungen = {Item::number(5), Item::number(5), Item::number(5)};
        u.beschreibung = Item::text(beschreibung);
        u.feldart = Item::text(QStringLiteral("halb"));
        u.elemente = std::move(elemente);
        writeRecords(uebung_pfad(name), uebungDatei(u));
    }
    static void einheitAnlegen(const QString& name, const std::array<QString, 5>& plaetze) {
        Einheit e;
        e.kategorie = Item::text(QStringLiteral("Sprint"));
        for (std::size_t k = 0; k < 5; ++k) e.uebungen[k] = Item::text(plaetze[k]);
        writeRecords(einheit_pfad(name), einheitDatei(e));
    }
    static void wochenplanAnlegen(const QString& name, const Zellen& zellen, const char* farbe = "Rot") {
        Wochenplan p;
        p.wochen = Item::number(2);
        p.einheiten = Item::number(3);
        p.farbe = T(farbe);
        for (const auto& [k, z] : zellen) {
            p.kategorie[static_cast<std::size_t>(k)] = z.first;
            p.einheit[static_cast<std::size_t>(k)] = z.second;
        }
        writeRecords(wochenplan_pfad(name), wochenplan_datei(p));
    }
    static void uebergabeAnlegen(int anzahl, const QStringList& namen) {
        RecordWriter w;
        w.number(anzahl);
        for (int k = 0; k < 5 * anzahl; ++k) w.line({Item::text(k < namen.size() ? namen[k] : QString())});
        writeRecords(tplan_druck_pfad(), w);
    }
    // A job printed through the openers' helper, as "Ja" does.
    static void drucken(const char* fenster) { druckfenster_zeigen(QString::fromLatin1(fenster)); }

    static std::vector<QString> texte(const PictureBox& b) { return b.texte(); }
    // An exercise panel the sheet has no exercise for: its frame alone, no drawing.
    static bool nurRahmen(const PictureBox& b) {
        const auto& liste = b.anzeigeliste();
        return !liste.empty() && std::all_of(liste.begin(), liste.end(), [](const ZeichenBefehl& z) {
            return z.art == ZeichenBefehl::Art::Rechteck;
        });
    }
    static bool hatText(const PictureBox& b, const QString& t) {
        const auto v = b.texte();
        return std::find(v.begin(), v.end(), t) != v.end();
    }
    static const ZeichenBefehl* textBefehl(const PictureBox& b, const QString& t) {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == t) return &z;
        return nullptr;
    }
    static const ZeichenBefehl* gefuellt(const PictureBox& b, double x1, double y1, double x2, double y2) {
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && std::abs(z.p1.x() - x1) < 1 &&
                std::abs(z.p1.y() - y1) < 1 && std::abs(z.p2.x() - x2) < 1 && std::abs(z.p2.y() - y2) < 1)
                return &z;
        }
        return nullptr;
    }
};

TEST_F(PlanDruckTest, WochenplanBlaetterUndUebersicht) {
    uebungAnlegen(QStringLiteral("Sprint_AAAAAAAA_1_1_1"),
                  {QStringLiteral("Sprint"), QStringLiteral("Technik"), kOhneKategorie, kOhneKategorie, kOhneKategorie});
    einheitAnlegen(QStringLiteral("Sprint_Montag"),
                   {QStringLiteral("Sprint_AAAAAAAA_1_1_1"), kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz});
    wochenplanAnlegen(QStringLiteral("Herbst"), {
                                                    {Wochenplan::zelle(1, 1), {T("Sprint"), T("Sprint_Montag")}},
                                                    {Wochenplan::zelle(1, 2), {Item(), Item()}},
                                                    {Wochenplan::zelle(1, 3), {T("Spiel"), T("")}},
                                                    {Wochenplan::zelle(2, 1), {T(""), T("")}},
                                                    {Wochenplan::zelle(2, 2), {T(""), T("Sprint_Montag")}},
                                                    {Wochenplan::zelle(5, 2), {T("Sprint"), T("Sprint_Montag")}},
                                                });
    planName(QStringLiteral("Herbst"));
    drucken("WochenplanDruckSeite");
    ASSERT_EQ(pdfSeitenzahl(), 5);
    EXPECT_TRUE(pdfText(1).contains(QStringLiteral("Trainingsplan Herbst")));
    EXPECT_TRUE(pdfText(1).contains(QStringLiteral("Kategorisierungen der Übungen")));
    for (int s = 1; s <= 3; ++s) EXPECT_TRUE(pdfText(s + 1).contains(QStringLiteral("%1/3").arg(s))) << s;
    EXPECT_TRUE(pdfText(2).contains(QStringLiteral("Beschreibung der Übung")));
    EXPECT_TRUE(pdfText(5).contains(QStringLiteral("Bemerkungen/Notizen")));
    EXPECT_TRUE(meldungen_->texte().back().startsWith(QStringLiteral("Der Ausdruck wurde als PDF gespeichert")));

    auto& f = Forms::of<WochenplanDruckSeite>();
    EXPECT_EQ(f.einheiten_anzahl(), 3);
    // The unit without a name: column drawn, no panel, nothing counted, an empty row. The
    // places of exercises the plan does not have stay blank, those of a unit without a name
    // and the empty places of a unit alike.
    EXPECT_TRUE(hatText(*f.einheitenSpalten(1), QStringLiteral("2/3")));
    for (int i : {1, 4, 5, 9}) EXPECT_TRUE(f.uebungsBilder(i)->anzeigeliste().empty()) << i;
    EXPECT_FALSE(f.uebungsBilder(0)->anzeigeliste().empty());
    EXPECT_FALSE(nurRahmen(*f.uebungsBilder(0)));
    const PlanUebersicht& u = f.uebersicht();
    ASSERT_EQ(u.einheiten.size(), 3u);
    EXPECT_EQ(u.einheiten[0].beschriftung, QStringLiteral("Sprint: Montag"));  // the unit as the coach reads it
    EXPECT_EQ(u.einheiten[0].kurznamen[0], QStringLiteral("Sprint"));
    EXPECT_TRUE(u.einheiten[1].beschriftung.isEmpty());
    for (const QString& k : u.einheiten[1].kurznamen) EXPECT_TRUE(k.isEmpty());
    EXPECT_EQ(u.kategorien, (Zaehlliste{{QStringLiteral("Sprint"), 2}, {QStringLiteral("Technik"), 2}}));
    // Unit 2's exercise row: five white boxes; unit 1 shows only its first slot.
    const PictureBox& b = *f.uebersichtsBild;
    const double W = b.breite();
    const double H = b.hoehe();
    const double p = 0.04 * H;
    for (int k = 0; k < 5; ++k) {
        const double links = (kUebersichtUebungLinks + kUebersichtUebungBreite * k) * W;
        const double rechts = links + kUebersichtUebungBreite * W;
        const ZeichenBefehl* z = gefuellt(b, links, 0.1 * H + 1.55 * p, rechts, 0.1 * H + 1.95 * p);
        ASSERT_TRUE(z) << k;
        EXPECT_EQ(z->fuellFarbe, kWeiss);
        EXPECT_EQ(gefuellt(b, links, 0.1 * H + 0.55 * p, rechts, 0.1 * H + 0.95 * p) != nullptr,
                  k == 0)
            << k;
    }
    // The plan's colour on the label boxes; the caption box is light grey.
    EXPECT_EQ(gefuellt(b, 0.11 * W, 0.1 * H + 0.05 * p, 0.39 * W, 0.1 * H + 0.45 * p)->fuellFarbe, kRot);
    EXPECT_EQ(textBefehl(b, QStringLiteral("Trainingseinheit  1"))->farbe, kWeiss);

    // A second "Ja" while the window is open prints a second job.
    drucken("WochenplanDruckSeite");
    EXPECT_EQ(pdfs().size(), 2);
}

// An exercise the unit names in another case than its file has no file of that exact name:
// no drawing, and on the overview it reads as the editor names an exercise without its
// description (category and generated letters), not as the raw file name.
TEST_F(PlanDruckTest, UebersichtNenntFehlendeUebungLesbar) {
    uebungAnlegen(QStringLiteral("Spiel_EESDGRVN_8_6_10"),
                  {QStringLiteral("Spiel"), kOhneKategorie, kOhneKategorie, kOhneKategorie, kOhneKategorie});
    einheitAnlegen(QStringLiteral("Spiel_Dienstag"), {QStringLiteral("spiel_eesdgrvn_8_6_10"), kLeererPlatz, kLeererPlatz,
                                                      kLeererPlatz, kLeererPlatz});
    wochenplanAnlegen(QStringLiteral("Herbst"), {{Wochenplan::zelle(1, 1), {T("Spiel"), T("Spiel_Dienstag")}}});
    planName(QStringLiteral("Herbst"));
    drucken("WochenplanDruckSeite");
    auto& f = Forms::of<WochenplanDruckSeite>();
    ASSERT_EQ(f.uebersicht().einheiten.size(), 1u);
    EXPECT_EQ(f.uebersicht().einheiten[0].uebungen[0], QStringLiteral("Spiel (EESDGRVN)"));
    EXPECT_TRUE(f.uebungsBilder(0)->anzeigeliste().empty());
    const std::vector<QString> v = f.uebersichtsBild->texte();
    EXPECT_TRUE(std::none_of(v.begin(), v.end(), [](const QString& t) { return t.contains(u"eesdgrvn"); }));
}

// A unit with a generated file name stands on the overview by its category and the first
// words of its exercise, cut between words to its light grey box (0.41 W to 0.6 W).
TEST_F(PlanDruckTest, UebersichtZeigtLesbarenEinheitennamenInSeinemKasten) {
    uebungAnlegen(QStringLiteral("Passen_QWRTZPSD_1_1_1"),
                  {QStringLiteral("Passen"), kOhneKategorie, kOhneKategorie, kOhneKategorie, kOhneKategorie},
                  QStringLiteral("Doppelpass Dreieck Steilpass Flanke Kopfball Abschluss Nachschuss Rondo"));
    einheitAnlegen(QStringLiteral("Passen_HJKLMNBV"),
                   {QStringLiteral("Passen_QWRTZPSD_1_1_1"), kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz});
    wochenplanAnlegen(QStringLiteral("Herbst"), {{Wochenplan::zelle(1, 1), {T("Passen"), T("Passen_HJKLMNBV")}}});
    planName(QStringLiteral("Herbst"));
    drucken("WochenplanDruckSeite");
    const PictureBox& b = *Forms::of<WochenplanDruckSeite>().uebersichtsBild;
    const ZeichenBefehl* z = nullptr;
    for (const ZeichenBefehl& c : b.anzeigeliste()) {
        if (c.art == ZeichenBefehl::Art::Text && c.text.startsWith(u"Passen: ")) z = &c;
    }
    ASSERT_TRUE(z);
    EXPECT_FALSE(z->text.contains(QStringLiteral("HJKLMNBV")));
    ASSERT_TRUE(z->text.endsWith(QStringLiteral(" …"))) << z->text.toStdString();
    EXPECT_TRUE(QStringLiteral("Passen: Doppelpass Dreieck Steilpass Flanke Kopfball Abschluss Nachschuss Rondo ")
                    .startsWith(z->text.chopped(1)))
        << z->text.toStdString();
    EXPECT_LE(z->p2.x(), 0.6 * b.breite());

    // The unit's first exercise box and the exercise's name bar on its sheet
    // name the exercise the same way, each cut between words to its box.
    const auto lesbar = [](const PictureBox& bild, double links, double rechts) {
        for (const ZeichenBefehl& c : bild.anzeigeliste()) {
            if (c.art != ZeichenBefehl::Art::Text || c.p1.x() < links || c.p1.x() >= rechts) continue;
            if (c.text == QStringLiteral("Passen")) ADD_FAILURE() << "the category alone";
            if (!c.text.startsWith(u"Passen: Doppelpass")) continue;
            EXPECT_TRUE(c.text.endsWith(QStringLiteral(" …"))) << c.text.toStdString();
            EXPECT_LE(c.p2.x(), rechts) << c.text.toStdString();
            return true;
        }
        return false;
    };
    EXPECT_TRUE(lesbar(b, kUebersichtUebungLinks * b.breite(), (kUebersichtUebungLinks + kUebersichtUebungBreite) * b.breite()));
    const PictureBox& beschreibung = *Forms::of<WochenplanDruckSeite>().beschreibungsBilder(0);
    const ZeichenBefehl* balken = nullptr;
    for (const ZeichenBefehl& c : beschreibung.anzeigeliste())
        if (c.art == ZeichenBefehl::Art::Rechteck && c.gefuellt && c.fuellFarbe == kBlau) balken = &c;
    ASSERT_TRUE(balken);
    EXPECT_TRUE(lesbar(beschreibung, balken->p1.x(), balken->p2.x()));

    // An exercise whose first word does not fit after its category: the word is cut inside,
    // not left out.
    uebungAnlegen(QStringLiteral("Aufwaermen_QWRTZPSA_1_1_1"),
                  {QStringLiteral("Aufwaermen"), kOhneKategorie, kOhneKategorie, kOhneKategorie, kOhneKategorie},
                  QStringLiteral("Koordinationsleiterlaufschule mit Ball"));
    einheitAnlegen(QStringLiteral("Passen_HJKLMNBV"), {QStringLiteral("Aufwaermen_QWRTZPSA_1_1_1"), kLeererPlatz,
                                                       kLeererPlatz, kLeererPlatz, kLeererPlatz});
    drucken("WochenplanDruckSeite");
    bool geschnitten = false;
    for (const ZeichenBefehl& c : Forms::of<WochenplanDruckSeite>().uebersichtsBild->anzeigeliste()) {
        if (c.art != ZeichenBefehl::Art::Text || !c.text.startsWith(u"Aufwaermen: Koord")) continue;
        EXPECT_TRUE(c.text.endsWith(u"…")) << c.text.toStdString();
        EXPECT_LE(c.p2.x(), (kUebersichtUebungLinks + kUebersichtUebungBreite) * b.breite()) << c.text.toStdString();
        geschnitten = true;
    }
    EXPECT_TRUE(geschnitten);
}

TEST_F(PlanDruckTest, AnzahlDerBlaetter) {
    struct Fall {
        int uebergabe;
        int seiten;
    };
    for (const Fall fall : {Fall{0, 2}, Fall{15, 14}}) {
        for (const QString& pdf : pdfs()) QFile::remove(QDir(DruckAuftrag::ausgabeOrdner()).filePath(pdf));
        uebergabeAnlegen(fall.uebergabe, {});
        drucken("TrainingsplanDruckSeite");
        EXPECT_EQ(pdfSeitenzahl(), fall.seiten) << fall.uebergabe;
        Forms::unloadAll();
    }
    for (const QString& pdf : pdfs()) QFile::remove(QDir(DruckAuftrag::ausgabeOrdner()).filePath(pdf));
    Zellen alle;
    for (int k = 1; k <= kPlanZellen; ++k) alle[k] = {T("Sprint"), T("")};
    wochenplanAnlegen(QStringLiteral("Voll"), alle);
    planName(QStringLiteral("Voll"));
    drucken("WochenplanDruckSeite");
    EXPECT_EQ(pdfSeitenzahl(), 14);
    EXPECT_EQ(Forms::of<WochenplanDruckSeite>().belegte_einheiten(), 56);
}

TEST_F(PlanDruckTest, OhnePlanKeinDruck) {
    planName(QStringLiteral("Fehlt"));
    drucken("WochenplanDruckSeite");
    drucken("TrainingsplanDruckSeite");
    EXPECT_TRUE(pdfs().isEmpty());
    ASSERT_EQ(meldungen_->texte().size(), 2u);
    EXPECT_TRUE(meldungen_->texte()[0].contains(QStringLiteral("Fehlt")));
    EXPECT_EQ(meldungen_->gezeigt[1].titel, QStringLiteral("Info"));
}

TEST_F(PlanDruckTest, EinheitenspalteZwoelfEinheiten) {
    auto bild = std::make_unique<PictureBox>(nullptr);
    const double W = 12240;
    const double H = 27360;
    bild->setzeLage(0, 0, 0.15 * W, 0.6 * H);
    struct Fall {
        const char* wort;
        QColor fuellung;
        QColor text;
    };
    for (const Fall f : {Fall{"Grün", RGB(0, 255, 0), kSchwarz}, Fall{"Rot", kRot, kWeiss},
                         Fall{"Lila", RGB(0, 255, 0), kSchwarz}}) {
        bild->clear();
        EinheitenSpalte s;
        s.band = QStringLiteral("Herbst");
        for (int j = 1; j <= 12; ++j) s.zeilen << QStringLiteral("K%1").arg(j);
        s.farbe = plan_farbe(QString::fromUtf8(f.wort));
        einheitenspalte_zeichnen(*bild, W, H, 3, s);
        const ZeichenBefehl* marker = gefuellt(*bild, 0.01 * W, 0.121 * H, 0.025 * W, 0.128 * H);
        ASSERT_TRUE(marker) << f.wort;
        EXPECT_EQ(marker->fuellFarbe, f.fuellung) << f.wort;
        EXPECT_EQ(textBefehl(*bild, QStringLiteral("Herbst"))->farbe, f.text) << f.wort;
        EXPECT_EQ(textBefehl(*bild, QStringLiteral("3/12"))->farbe, f.text) << f.wort;
        EXPECT_TRUE(textBefehl(*bild, QStringLiteral("K3"))->fett);
        EXPECT_FALSE(textBefehl(*bild, QStringLiteral("K4"))->fett);
    }
    // The plan system: rows "Trainingseinheit 3", light grey counter box.
    uebergabeAnlegen(12, {});
    drucken("TrainingsplanDruckSeite");
    auto& f = Forms::of<TrainingsplanDruckSeite>();
    EXPECT_TRUE(hatText(*f.einheitenSpalten(2), QStringLiteral("Trainingseinheit 3")));
    EXPECT_TRUE(hatText(*f.einheitenSpalten(2), QStringLiteral("3/12")));
    EXPECT_EQ(gefuellt(*f.einheitenSpalten(2), 0.01 * W, 0.51 * H, 0.06 * W, 0.52 * H)->fuellFarbe, RGB(210, 210, 210));
    EXPECT_EQ(f.beschreibungsBilder(59)->texte(), (std::vector<QString>{QStringLiteral("Beschreibung der Übung")}));
}

TEST_F(PlanDruckTest, PlansystemUebungenUndRenderer) {
    const QString uebung = QStringLiteral("Passen_BBBBBBBB_2_2_2");
    uebungAnlegen(uebung, {QStringLiteral("Passen"), QString(), kOhneKategorie, kOhneKategorie, kOhneKategorie},
                  QStringLiteral("Erst\r\nDann"),
                  {UebungsElement::weg(QStringLiteral("Passweg"), QStringLiteral("Rot"), 0.1, 0.1, 0.2, 0.2),
                   UebungsElement::weg(QStringLiteral("Dribbling"), QStringLiteral("Rot"), 0.2, 0.2, 0.3, 0.3),
                   UebungsElement::weg(QStringLiteral("Passweg"), QStringLiteral("Rot"), 0.3, 0.3, 0.4, 0.4)});
    QStringList namen(15);
    namen[11] = uebung;  // unit 3, exercise 2
    namen[12] = uebung.toLower();  // other case: not found
    uebergabeAnlegen(3, namen);
    drucken("TrainingsplanDruckSeite");
    auto& f = Forms::of<TrainingsplanDruckSeite>();
    EXPECT_EQ(texte(*f.uebungsBilder(11)), (std::vector<QString>{druckForm(1), druckForm(2)}));
    EXPECT_TRUE(nurRahmen(*f.uebungsBilder(12)));
    EXPECT_TRUE(hatText(*f.beschreibungsBilder(11), QStringLiteral("Passen: Erst")));
    EXPECT_TRUE(hatText(*f.beschreibungsBilder(11), QStringLiteral("Erst Dann")));
    EXPECT_EQ(f.uebersicht().kategorien, (Zaehlliste{{QStringLiteral("Passen"), 1}, {QString(), 1}}));
    // Empty slots: "Keine Übung" whole, black box, white text; the filled slot by its name.
    const PictureBox& b = *f.uebersichtsBild;
    EXPECT_TRUE(hatText(b, QStringLiteral("Passen: Erst")));
    const ZeichenBefehl* keine = textBefehl(b, QStringLiteral("Keine Übung"));
    ASSERT_TRUE(keine);
    EXPECT_EQ(keine->farbe, kWeiss);
    EXPECT_EQ(f.uebersicht().einheiten[2].kurznamen[1], QStringLiteral("Passen"));
    EXPECT_EQ(f.uebersicht().einheiten[2].beschriftung, QStringLiteral("Trainingseinheit"));
    EXPECT_TRUE(hatText(b, QStringLiteral("Trainingsplan ")));

    // Every activation starts from blank pictures: a plan without the exercise leaves none.
    uebergabeAnlegen(3, {});
    drucken("TrainingsplanDruckSeite");
    EXPECT_TRUE(nurRahmen(*f.uebungsBilder(11)));
    EXPECT_FALSE(hatText(*f.beschreibungsBilder(11), QStringLiteral("Passen: Erst")));
}

// The sizes of the texts that share a left edge (within a pixel), for each edge with at
// least three texts: a column that jumps between sizes shows more than one.
std::map<long, std::set<double>> spaltengroessen(const PictureBox& b) {
    std::map<long, std::vector<const ZeichenBefehl*>> spalten;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && !z.text.trimmed().isEmpty())
            spalten[std::lround(z.p1.x() / kTwipsProPixel)].push_back(&z);
    std::map<long, std::set<double>> groessen;
    for (const auto& [x, texte] : spalten) {
        std::vector<const ZeichenBefehl*> nahe;
        for (const auto& [x2, t2] : spalten)
            if (std::abs(x2 - x) <= 1) nahe.insert(nahe.end(), t2.begin(), t2.end());
        if (nahe.size() < 3) continue;
        for (const ZeichenBefehl* z : nahe) groessen[x].insert(z->schriftGroesse);
    }
    return groessen;
}

// Every page of a plan's job, as printed: what its pictures draw (cut at each picture's edge,
// as the printer cuts it) spans at least 90 % of the printable width and stays on the paper,
// so the printer need not shrink the sheet. The unit sheets of a plan without exercises keep
// their five exercise places as frames.
TEST_F(PlanDruckTest, JedesBlattNutztDieBedruckbareBreite) {
    uebungAnlegen(QStringLiteral("Sprint_AAAAAAAA_1_1_1"),
                  {QStringLiteral("Sprint"), kOhneKategorie, kOhneKategorie, kOhneKategorie, kOhneKategorie});
    einheitAnlegen(QStringLiteral("Sprint_Montag"),
                   {QStringLiteral("Sprint_AAAAAAAA_1_1_1"), kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz});
    wochenplanAnlegen(QStringLiteral("Herbst"), {{Wochenplan::zelle(1, 1), {T("Sprint"), T("Sprint_Montag")}}});
    planName(QStringLiteral("Herbst"));
    uebergabeAnlegen(2, {});
    const double PW = DruckAuftrag().seitenBreite();
    for (const char* fenster : {"WochenplanDruckSeite", "TrainingsplanDruckSeite"}) {
        std::map<int, QRectF> seiten;
        std::map<int, std::vector<QRectF>> bilder;
        DruckAuftrag::setBildbeobachter([&](const PictureBox& bild, const QRectF& ziel, int, int seite) {
            const QString name = bild.objectName();
            if (name.startsWith(u"uebungsBilder") || name.startsWith(u"beschreibungsBilder") ||
                name.startsWith(u"einheitenSpalten"))
                bilder[seite].push_back(ziel);
            const QRectF inhalt = bild.zeichnung().inhalt();
            const QSize innen = bild.innenPixel();
            if (inhalt.isEmpty() || innen.isEmpty()) return;
            const double sx = ziel.width() / innen.width(), sy = ziel.height() / innen.height();
            const QRectF aufPapier(ziel.x() + inhalt.left() * sx, ziel.y() + inhalt.top() * sy, inhalt.width() * sx,
                                   inhalt.height() * sy);
            seiten[seite] = seiten[seite].isNull() ? aufPapier : seiten[seite].united(aufPapier);
        });
        drucken(fenster);
        DruckAuftrag::setBildbeobachter({});
        ASSERT_FALSE(seiten.empty()) << fenster;
        for (const auto& [seite, r] : seiten) {
            EXPECT_GE(r.width(), 0.9 * PW) << fenster << " sheet " << seite + 1;
            EXPECT_LE(r.right(), PW) << fenster << " sheet " << seite + 1;
        }
        // No picture of a sheet hides a part of another: drawings, description boxes and the
        // unit column stand side by side.
        for (const auto& [seite, rahmen] : bilder)
            for (std::size_t i = 0; i < rahmen.size(); ++i)
                for (std::size_t j = i + 1; j < rahmen.size(); ++j) {
                    const QRectF schnitt = rahmen[i].intersected(rahmen[j]);
                    EXPECT_TRUE(schnitt.width() < 1 || schnitt.height() < 1)
                        << fenster << " sheet " << seite + 1 << ": pictures " << i << " and " << j << ": "
                        << schnitt.width() << " x " << schnitt.height();
                }
    }
    EXPECT_TRUE(nurRahmen(*Forms::of<TrainingsplanDruckSeite>().uebungsBilder(0)));
}

// The unit column: the band's name, the counter's label and the footer stand at one left edge
// at one size, the one the band's name needs; the web address stands below the product's
// name; the bands and the remarks box end at the column's edge, and so do the description
// box's band and rules.
TEST_F(PlanDruckTest, EinheitenspalteEineGroesseAmRandUndBaenderBisZumRand) {
    QFile ini(QStringLiteral("pitchwerk.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write("[produkt]\nwebadresse=www.example.org\n");
    ini.close();
    const double W = 12240;
    const double H = 27360;
    PictureBox bild(nullptr);
    bild.setzeLage(0, 0, 0.15 * W, 0.6 * H);
    for (const char* band : {"Herbst", "Sommervorbereitung Kreisliga"}) {
        bild.clear();
        EinheitenSpalte s;
        s.band = QString::fromUtf8(band);
        s.zeilen = {QStringLiteral("Sprint"), QStringLiteral("Ausdauer")};
        einheitenspalte_zeichnen(bild, W, H, 1, s);
        std::set<double> amRand;
        for (const ZeichenBefehl& z : bild.anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Text && std::abs(z.p1.x() - 0.01 * W) < kTwipsProPixel)
                amRand.insert(z.schriftGroesse);
            if (z.art != ZeichenBefehl::Art::Text) {
                EXPECT_LE(std::max(z.p1.x(), z.p2.x()), bild.breite()) << band;
            }
        }
        ASSERT_EQ(amRand.size(), 1u) << band;
        // A name too long for 8 point takes the column's edge down with it.
        EXPECT_EQ(*amRand.begin() < 8, s.band.size() > 10) << band;
        const ZeichenBefehl* produkt = textBefehl(bild, QStringLiteral("PWK Pitchwerk"));
        const ZeichenBefehl* web = textBefehl(bild, QStringLiteral("www.example.org"));
        ASSERT_TRUE(produkt && web) << band;
        EXPECT_GE(web->p1.y(), produkt->p2.y()) << band;
    }

    PictureBox kasten(nullptr);
    kasten.setzeLage(0, 0, 0.3 * W, 0.1 * H);
    beschreibungsrahmen_zeichnen(kasten, W, H);
    for (const ZeichenBefehl& z : kasten.anzeigeliste())
        if (z.art != ZeichenBefehl::Art::Text) {
            EXPECT_LE(std::max(z.p1.x(), z.p2.x()), kasten.breite());
        }
}

// The overview: the exercises' names take one size, the one the longest needs (8 point where
// all fit, down to 6); the unit labels, the category header and the category words, which
// share a left edge, take one size even where many categories make the words smaller.
TEST(PlanUebersichtSeite, JedeSpalteInEinerGroesse) {
    test::zeichenUmgebung();
    struct Fall {
        const char* uebung;
        int kategorien;
        double uebungPunkt;
    };
    for (const Fall f : {Fall{"Sprint: Lauf", 3, 8}, Fall{"Aufwaermen: Passquadrat mit Nachlaufen", 3, 6},
                         Fall{"Sprint: Lauf", 30, 8}}) {
        PictureBox b(nullptr);
        b.setBorder(false);
        b.setzeLage(0, 0, 10404, 15048);
        PlanUebersicht u;
        u.titel = QStringLiteral("Trainingsplan X");
        for (int n = 0; n < 4; ++n) {
            PlanUebersicht::Einheit e;
            e.beschriftung = QStringLiteral("Sprint: Montag");
            for (std::size_t k = 0; k < 5; ++k) {
                e.kurznamen[k] = QStringLiteral("Sprint");
                e.uebungen[k] = k == 2 ? QString::fromUtf8(f.uebung) : QStringLiteral("Sprint: Lauf");
            }
            u.einheiten.push_back(e);
        }
        for (int i = 0; i < f.kategorien; ++i) u.kategorien.push_back({QStringLiteral("K%1").arg(i), i + 1});
        uebersichtsseite_zeichnen(b, u);
        EXPECT_DOUBLE_EQ(uebersicht_uebungsgroesse(b, u), f.uebungPunkt) << f.uebung;
        for (const auto& [x, groessen] : spaltengroessen(b))
            EXPECT_EQ(groessen.size(), 1u) << f.uebung << ", " << f.kategorien << " categories, column at " << x;
    }
}

// The description boxes on paper of several widths (twips of the printable area): clear of
// the drawings and of the unit column where the paper has room, never narrower than a tenth
// of the page, and as the window names them on paper wide enough.
TEST(PlanBeschreibungsLage, ZwischenZeichnungUndEinheitenspalte) {
    const double W = 12240;
    const PlanDruckArt wochenplan{true, {}, 0.30, 0.47, {}};
    const PlanDruckArt plansystem{false, {}, 0.35, 0.44, {}};
    struct Fall {
        const char* papier;
        double PW;
        const PlanDruckArt* art;
        bool platz;  // room for the three side by side
    };
    for (const Fall f : {Fall{"A4", 11186, &wochenplan, true}, Fall{"A4", 11186, &plansystem, true},
                         Fall{"letter", 11520, &plansystem, true}, Fall{"wide", 14000, &wochenplan, true},
                         Fall{"A6", 5000, &plansystem, false}}) {
        const BeschreibungsLage l = beschreibungs_lage(*f.art, W, f.PW);
        EXPECT_GE(l.links, 0.02 * f.PW + 0.42 * W) << f.papier;
        EXPECT_GE(l.links, f.art->beschreibungLinks * f.PW) << f.papier;
        EXPECT_LE(l.breite, f.art->beschreibungBreite * W) << f.papier;
        EXPECT_GE(l.breite, 0.1 * W) << f.papier;
        if (f.platz) {
            EXPECT_LE(l.links + l.breite, 0.8 * f.PW) << f.papier;
        }
    }
    EXPECT_DOUBLE_EQ(beschreibungs_lage(wochenplan, W, 14000).links, 0.47 * 14000);
    EXPECT_DOUBLE_EQ(beschreibungs_lage(wochenplan, W, 14000).breite, 0.30 * W);
}

TEST(PlanUebersichtSeite, KategorienzeilenUndLeereTabelle) {
    test::zeichenUmgebung();
    PictureBox b(nullptr);
    b.setBorder(false);
    b.setzeLage(0, 0, 10404, 15048);
    const double W = b.breite();
    PlanUebersicht u;
    u.titel = QStringLiteral("Trainingsplan X");
    u.kategorien = {{QStringLiteral("A"), 3}, {QStringLiteral("B"), 1}, {QStringLiteral("C"), 2}};
    uebersichtsseite_zeichnen(b, u);
    std::vector<double> balken;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == RGB(80, 80, 80) &&
            std::abs(z.p1.x() - 0.29 * W) < 1)
            balken.push_back((z.p2.x() - z.p1.x()) / W);
    ASSERT_EQ(balken.size(), 3u);
    // The largest count fills the track to the sheet's right end.
    const double spur = kUebersichtRechts - 0.29;
    EXPECT_NEAR(balken[0], spur, 1e-4);
    EXPECT_NEAR(balken[1], spur * 2 / 3, 1e-4);
    EXPECT_NEAR(balken[2], spur / 3, 1e-4);
    const auto t = b.texte();
    const auto pos = [&](const char* s) { return std::find(t.begin(), t.end(), QString::fromLatin1(s)) - t.begin(); };
    EXPECT_LT(pos("50%"), pos("33%"));
    EXPECT_LT(pos("33%"), pos("17%"));
    EXPECT_LT(pos("17%"), static_cast<long>(t.size()));

    // An empty table: header, strip and footer, no row.
    b.clear();
    uebersichtsseite_zeichnen(b, PlanUebersicht{QStringLiteral("Trainingsplan "), {}, false, {}, {}});
    EXPECT_TRUE(std::find(b.texte().begin(), b.texte().end(), QStringLiteral("Kategorisierungen der Übungen")) !=
                b.texte().end());
    EXPECT_EQ(b.texte().size(), 4u);  // title, product, header, footer

    // Many categories share the space down to the footer; labels shrink, never below 6 point.
    EXPECT_DOUBLE_EQ(kategorie_zeilenabstand(18), 0.02);
    EXPECT_DOUBLE_EQ(kategorie_zeilenabstand(36), 0.01);
    EXPECT_DOUBLE_EQ(kategorie_schriftgroesse(23), 8);
    EXPECT_DOUBLE_EQ(kategorie_schriftgroesse(50), 6);
}

TEST(PlanNotizseite, DreissigLinien) {
    test::zeichenUmgebung();
    PictureBox b(nullptr);
    b.setBorder(false);
    b.setzeLage(0, 0, 10404, 15048);
    notizseite_zeichnen(b);
    int linien = 0;
    double letzte = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Linie) {
            ++linien;
            letzte = z.p1.y();
        }
    EXPECT_EQ(linien, 30);
    EXPECT_NEAR(letzte, 0.96 * b.hoehe(), 1);
    EXPECT_EQ(beschreibungszeile(QStringLiteral("a\r\nb\rc\nd")), QStringLiteral("a b c d"));
}

}  // namespace
}  // namespace pwk
