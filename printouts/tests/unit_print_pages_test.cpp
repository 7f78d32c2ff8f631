// The plain printed training unit: its rows, labels, footer and the print.
#include "core/dateien/einstellungen.h"
#include "core/kalender/einheit_blatt.h"
#include "core/tests/liga_testdaten.h"
#include "core/training/beteiligung.h"
#include "core/training/uebung.h"
#include "exercises/exercises_forms.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/printouts_forms.h"
#include "printouts/unit_print_pages.h"

#include <QDir>
#include <map>
#include <gtest/gtest.h>

namespace pwk {
namespace {

using test::N;
using test::schreiben;
using test::T;

class EinheitDruckTest : public test::PdfDruckTest {
protected:
    EinheitDruckTest() : PdfDruckTest(Date::fromYmd(2026, 12, 16)) {}
    void SetUp() override {
        test::zeichenUmgebung();
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        druckseiten_registrieren();
        uebungen_formulare_registrieren();
        QDir().mkpath(QStringLiteral("Liga/Uebungen"));
        QDir().mkpath(QStringLiteral("Liga/Trainingseinheiten"));
        einheit_druck_quelle_setzen([this] {
            EinheitDruckAngaben a = optionen_;
            a.einheit = einheit_;
            a.datumszeile = true;
            a.wochentag = QStringLiteral("Donnerstag, den ");
            a.datum = QStringLiteral("05.09.2024");
            a.bemerkungen = QStringLiteral("Pünktlich sein");
            return a;
        });
    }
    void TearDown() override {
        einheit_druck_quelle_setzen(nullptr);
        PdfDruckTest::TearDown();
    }

    static void uebungAnlegen(const QString& name, const QString& beschreibung) {
        Uebung u;
        for (auto& k : u.kategorien) k = Item::text(kOhneKategorie);
        u.bewertungen = {Item::number(5), Item::number(5), Item::number(5)};
        u.beschreibung = Item::text(beschreibung);
        u.feldart = Item::text(QStringLiteral("halb"));
        u.elemente = {UebungsElement::punkt(QStringLiteral("Spieler"), QStringLiteral("Rot"), 0.5, 0.5, kOhneText)};
        writeRecords(uebung_pfad(name), uebungDatei(u));
    }
    static void einheitAnlegen(const QString& name, const std::array<QString, 5>& plaetze) {
        Einheit e;
        e.kategorie = Item::text(QStringLiteral("Kondition"));
        for (std::size_t k = 0; k < 5; ++k) e.uebungen[k] = Item::text(plaetze[k]);
        writeRecords(einheit_pfad(name), einheitDatei(e));
    }

    QString einheit_;
    EinheitDruckAngaben optionen_;

    const ZeichenBefehl* textBei(const PictureBox& b, const QString& t) const {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == t) return &z;
        return nullptr;
    }

    // Whether a white box from (x, y) was drawn after the text, over it.
    static bool zugedeckt(const PictureBox& b, const QString& t, double x, double y) {
        int text = -1;
        int kasten = -1;
        int i = 0;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Text && z.text == t) text = i;
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == kWeiss &&
                std::abs(z.p1.x() - x) < 1 && std::abs(z.p1.y() - y) < 1) {
                kasten = i;
            }
            ++i;
        }
        return text >= 0 && kasten > text;
    }

    // The seventh rows of days 1 to 6 around today, 16.12.2026, the seventh row's date of day 3.
    static inline const std::array<Date, 6> kSiebteUmHeute = {
        Date::fromYmd(2026, 11, 20), Date::fromYmd(2026, 11, 27), Date::fromYmd(2026, 12, 16),
        Date::fromYmd(2026, 12, 23), Date::fromYmd(2026, 12, 30), Date::fromYmd(2027, 1, 6)};

    // Four teams A to D; the seventh row of days 1 to 6 dated as given.
    static void vierTeams(const std::array<Date, 6>& siebte, const std::map<int, std::vector<test::Begegnung>>& spiele) {
        test::ligadateiSchreiben(QStringLiteral("Kreisliga"), {"A", "B", "C", "D"});
        for (int d = 1; d <= 6; ++d) {
            std::vector<test::DatierteBegegnung> z;
            const auto it = spiele.find(d);
            for (int r = 0; r < 10; ++r) {
                test::DatierteBegegnung zeile{siebte[static_cast<std::size_t>(d - 1)].addDays(-1), "", "", "", ""};
                if (r == 6) zeile.datum = siebte[static_cast<std::size_t>(d - 1)];
                if (it != spiele.end() && r < static_cast<int>(it->second.size())) {
                    const test::Begegnung& b = it->second[static_cast<std::size_t>(r)];
                    zeile.heim = b.heim;
                    zeile.gast = b.gast;
                    zeile.toreHeim = b.toreHeim;
                    zeile.toreGast = b.toreGast;
                }
                z.push_back(zeile);
            }
            test::spieltagZeilenSchreiben(QStringLiteral("Kreisliga"), d, z);
        }
    }
};



TEST_F(EinheitDruckTest, ZeilenFusszeileUndDruck) {
    uebungAnlegen(QStringLiteral("Kondition_BZFPKUCD_5_5_5"), QStringLiteral("Laufen im Kreis"));
    uebungAnlegen(QStringLiteral("_Frei_X"), QStringLiteral("ohne Kategorie"));
    einheitAnlegen(QStringLiteral("Kondition_A"), {QStringLiteral("Kondition_BZFPKUCD_5_5_5"),
                                                   QStringLiteral("_Frei_X"), QStringLiteral("Weg_X"), kLeererPlatz,
                                                   kLeererPlatz});
    einheit_ = QStringLiteral("Kondition_A");
    TrainingseinheitSchlichtDruckSeite& f = oeffnen<TrainingseinheitSchlichtDruckSeite>();
    ASSERT_EQ(pdfs().size(), 1);
    const QString text = pdfText();
    EXPECT_TRUE(text.contains(QStringLiteral("16.12.2026 ") + produktzeile()))
        << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("Laufen im Kreis")));
    EXPECT_EQ(f.uebungsnamenBeschriftungen(0)->text(), QStringLiteral(" Kondition"));
    EXPECT_EQ(f.uebungsnamenBeschriftungen(1)->text(), QStringLiteral(" "));
    EXPECT_EQ(f.beschreibungsBeschriftungen(0)->text(), QStringLiteral("Beschreibung: \nLaufen im Kreis"));
    for (int k = 2; k < 5; ++k) {
        EXPECT_EQ(f.uebungsnamenBeschriftungen(k)->text(), QString()) << k;
        EXPECT_EQ(f.beschreibungsBeschriftungen(k)->text(), QStringLiteral("Beschreibung: \n \n")) << k;
        EXPECT_TRUE(f.uebungsBilder(k)->anzeigeliste().empty()) << k;
    }
    EXPECT_FALSE(f.uebungsBilder(0)->anzeigeliste().empty());

    // Each drawing lies inside its frame on the page picture.
    const double W = f.seitenBild->breite();
    const double H = f.seitenBild->hoehe();
    for (int k = 0; k < 5; ++k) {
        const QRectF bild = lageTwips(f.uebungsBilder(k));
        const double t = 0.01 * H + 0.11 * k * H;
        EXPECT_GE(bild.left(), 0.01 * W - 15) << k;
        EXPECT_GE(bild.top(), t - 15) << k;
        EXPECT_LE(bild.right(), 0.49 * W + 15) << k;
        EXPECT_LE(bild.bottom(), t + 0.108 * H + 15) << k;
    }

    // Another unit with fewer exercises: the rows of the first are gone.
    einheitAnlegen(QStringLiteral("Kondition_B"), {kLeererPlatz, kLeererPlatz, kLeererPlatz, kLeererPlatz,
                                                   kLeererPlatz});
    einheit_ = QStringLiteral("Kondition_B");
    f.seiteNeuZeichnen();
    EXPECT_TRUE(f.uebungsBilder(0)->anzeigeliste().empty());
    EXPECT_EQ(f.uebungsnamenBeschriftungen(0)->text(), QString());
    EXPECT_TRUE(meldungen_->gezeigt.size() <= 1u);  // where the PDF went
}

TEST_F(EinheitDruckTest, Trainingsblatt) {
    test::kaderSchreiben(QStringLiteral("erste"), {QStringLiteral("Anna"), QStringLiteral("Ben"), QStringLiteral("Cem")});
    Uebung ue;
    for (auto& k : ue.kategorien) k = Item::text(kOhneKategorie);
    ue.bewertungen = {Item::number(5), Item::number(5), Item::number(5)};
    ue.beschreibung = Item::text(QStringLiteral("Torschuss aus dem Lauf"));
    ue.feldart = Item::text(QStringLiteral("halb"));
    ue.elemente = {UebungsElement::punkt(QStringLiteral("Trainer"), QStringLiteral("Blau"), 0.5, 0.5, kOhneText),
                   UebungsElement::weg(QStringLiteral("Laufweg"), QStringLiteral("Rot"), 0.1, 0.1, 0.3, 0.1),
                   UebungsElement::punkt(QStringLiteral("Tor - klein"), QStringLiteral("Rot"), 0.7, 0.3, kOhneText)};
    writeRecords(uebung_pfad(QStringLiteral("Technik_X")), uebungDatei(ue));
    einheitAnlegen(QStringLiteral("Technik_A"), {QStringLiteral("Technik_X"), kLeererPlatz, kLeererPlatz,
                                                 QStringLiteral("Fehlt_Y"), kLeererPlatz});
    einheit_ = QStringLiteral("Technik_A");
    TrainingseinheitDruckSeite& f = oeffnen<TrainingseinheitDruckSeite>();
    EXPECT_EQ(pdfs().size(), 1);
    const PictureBox& b = *f.seitenBild;
    const double u = b.breite() / 1.25;
    const double v = b.hoehe() / 2.25;
    ASSERT_NEAR(u, 9792, 1e-6);
    ASSERT_NEAR(v, 12160, 1e-6);
    auto textBei = [&](const QString& t) -> const ZeichenBefehl* {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == t) return &z;
        return nullptr;
    };
    const ZeichenBefehl* tag = textBei(QStringLiteral("Donnerstag, den "));
    ASSERT_NE(tag, nullptr);
    EXPECT_NEAR(tag->p1.x(), 0.56 * u, 1);
    EXPECT_NEAR(tag->p1.y(), 0.14 * v, 1);
    EXPECT_TRUE(tag->fett);
    EXPECT_EQ(tag->schriftGroesse, 14);
    const ZeichenBefehl* datum = textBei(QStringLiteral("05.09.2024"));
    ASSERT_NE(datum, nullptr);
    EXPECT_TRUE(datum->fett);
    const ZeichenBefehl* anna = textBei(QStringLiteral("Anna"));
    ASSERT_NE(anna, nullptr);
    EXPECT_NEAR(anna->p1.x(), 0.705 * u, 1);
    EXPECT_NEAR(anna->p1.y(), 0.45 * v, 1);
    EXPECT_NE(textBei(QStringLiteral("Cem")), nullptr);

    // Slot 2 empty: its boxes hidden, no row box at 0.57 v.
    EXPECT_FALSE(f.uebungsnamenFelder(1)->isVisibleTo(&f));
    EXPECT_TRUE(f.uebungsnamenFelder(0)->isVisibleTo(&f));
    EXPECT_EQ(f.uebungsnamenFelder(0)->text(), QStringLiteral("Technik: Torschuss aus dem Lauf"));
    EXPECT_EQ(f.beschreibungsFelder(0)->text(), QStringLiteral("Torschuss aus dem Lauf"));
    EXPECT_EQ(f.beschreibungsFelder(3)->text(), QStringLiteral("Nicht vorhanden"));
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck && std::abs(z.p1.y() - 0.57 * v) < 1 && std::abs(z.p1.x() - 0.11 * u) < 1)
            ADD_FAILURE() << "Zeile 2 gezeichnet";
    }

    // The coach: a blue relief box without letter at (0.5, 0.5) of the first drawing box.
    bool trainer = false;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == RGB(0, 0, 255) &&
            std::abs(z.p1.x() - 2708.1) < 0.01 && std::abs(z.p1.y() - 5734.96) < 0.01 &&
            std::abs(z.p2.x() - 2792.25) < 0.01 && std::abs(z.p2.y() - 5817.04) < 0.01) {
            trainer = true;
        }
    }
    EXPECT_TRUE(trainer);
    EXPECT_EQ(textBei(QStringLiteral("T")), nullptr);
    // The goal after the running path: its two slanting lines dashed, its boxes filled.
    int schraeg = 0;
    int tor = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.farbe != RGB(180, 180, 180) && z.fuellFarbe != RGB(180, 180, 180)) continue;
        if (z.art == ZeichenBefehl::Art::Linie) {
            ++schraeg;
            EXPECT_EQ(z.linienStil, LinienStil::Strich);
        }
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt) ++tor;
    }
    EXPECT_EQ(schraeg, 2);
    EXPECT_EQ(tor, 3);
    EXPECT_EQ(f.bemerkungenFeld->text(), QStringLiteral("Pünktlich sein"));

    // The missing exercise is named once.
    int genannt = 0;
    for (const Meldung& m : meldungen_->gezeigt) genannt += m.text.contains(QStringLiteral("Fehlt_Y")) ? 1 : 0;
    EXPECT_EQ(genannt, 1);
    EXPECT_TRUE(pdfText().contains(QStringLiteral("Trainingseinheit")));
}

TEST_F(EinheitDruckTest, SpieltagTabelleUndBeteiligung) {
    vierTeams(kSiebteUmHeute, {{1, {{"A", "B", "0", "2"}, {"C", "D", "1", "1"}}}, {2, {{"B", "C", "3", ""}, {"D", "A", "2", "0"}}}});
    einheit_ = QString();
    optionen_.naechster_rechts = true;
    optionen_.letzter_links = true;
    TrainingseinheitDruckSeite& f = oeffnen<TrainingseinheitDruckSeite>();
    const PictureBox& b = *f.seitenBild;
    const double u = b.breite() / 1.25;
    const double v = b.hoehe() / 2.25;
    // Today 16.12.2026 is the seventh row's date of day 3: the next day is 4, the last 3.
    const ZeichenBefehl* rechts = textBei(b, QStringLiteral("4. Spieltag"));
    ASSERT_NE(rechts, nullptr);
    EXPECT_NEAR(rechts->p1.x(), 0.61 * u, 1);
    const ZeichenBefehl* links = textBei(b, QStringLiteral("3. Spieltag"));
    ASSERT_NE(links, nullptr);
    EXPECT_NEAR(links->p1.x(), 0.13 * u, 1);

    EXPECT_EQ(f.seitenAnzahl(), 1);

    // The table takes the right panel: D, B, C, A; B-C "3":"" does not count. With the left
    // panel taken, the right match day goes to the left panel of a second sheet.
    optionen_.tabelle = true;
    f.seiteNeuZeichnen();
    EXPECT_EQ(textBei(b, QStringLiteral("4. Spieltag")), nullptr);
    ASSERT_EQ(f.seitenAnzahl(), 2);
    f.seiteWaehlen(2);
    f.seiteNeuZeichnen();
    const ZeichenBefehl* zweites = textBei(b, QStringLiteral("4. Spieltag"));
    ASSERT_NE(zweites, nullptr);
    EXPECT_NEAR(zweites->p1.x(), 0.13 * u, 1);
    EXPECT_NE(textBei(b, QStringLiteral("Trainingseinheit")), nullptr);
    EXPECT_EQ(textBei(b, QStringLiteral("3. Spieltag")), nullptr);
    EXPECT_EQ(textBei(b, QStringLiteral(" 3 .")), nullptr);
    f.seiteWaehlen(1);
    f.seiteNeuZeichnen();
    EXPECT_EQ(textBei(b, QStringLiteral("4. Spieltag")), nullptr);
    for (const ZeichenBefehl& z : b.anzeigeliste())
        EXPECT_FALSE(z.art == ZeichenBefehl::Art::Text && z.text.startsWith(QStringLiteral("Kein Platz")));
    const ZeichenBefehl* dritter = textBei(b, QStringLiteral(" 3 ."));
    ASSERT_NE(dritter, nullptr);
    EXPECT_NEAR(dritter->p1.x(), 0.848 * u, 1);
    EXPECT_NEAR(dritter->p1.y(), 0.216 * v, 1);
    const ZeichenBefehl* erster = textBei(b, QStringLiteral(" 1 ."));
    ASSERT_NE(erster, nullptr);
    const ZeichenBefehl* d = textBei(b, QStringLiteral("D"));
    ASSERT_NE(d, nullptr);
    EXPECT_NEAR(d->p1.y(), erster->p1.y(), 1);
    EXPECT_EQ(test::formdateiBytes(QStringLiteral("A")), test::formBytes({3, 6}));
    EXPECT_EQ(test::formdateiBytes(QStringLiteral("D")), test::formBytes({5, 1}));

    // The chart takes the right panel, the table has none left: squad 20; 15 present (one late), a nameless row not
    // counted; then 8; then 3 in the next month.
    QStringList spieler;
    for (int i = 1; i <= 20; ++i) spieler << QStringLiteral("S%1").arg(i);
    test::kaderSchreiben(QStringLiteral("erste"), spieler);
    auto sitzung = [&](Date tag, int teil, int spaet, int krank) {
        Beteiligungssitzung s = als_alte_sitzung(neue_sitzung(tag, spieler.mid(0, 25)));
        for (int i = 0; i < 20; ++i) {
            const char* wort = i < teil ? "teilgenommen" : i < teil + spaet ? "zu spät" : i < teil + spaet + krank ? "krank" : "verhindert";
            s.zeilen[static_cast<std::size_t>(i)].anwesenheit = Item::text(QString::fromUtf8(wort));
        }
        s.zeilen[20].spieler = Item::text(QString());
        s.zeilen[20].anwesenheit = Item::text(QStringLiteral("teilgenommen"));
        return s;
    };
    Beteiligungsdatei alt;
    alt.layout = BeteiligungsLayout::Alt;
    alt.sitzungen = {sitzung(Date::fromYmd(2024, 5, 10), 14, 1, 3), sitzung(Date::fromYmd(2024, 5, 17), 8, 0, 0),
                     sitzung(Date::fromYmd(2024, 6, 7), 3, 0, 0)};
    beteiligung_schreiben(alt, QStringLiteral("td"));
    optionen_.beteiligung = true;
    f.seiteNeuZeichnen();
    EXPECT_EQ(textBei(b, QStringLiteral(" 3 .")), nullptr);
    // The table and the right match day on the second sheet, one below the other, each
    // enlarged to the heading's width.
    ASSERT_EQ(f.seitenAnzahl(), 2);
    f.seiteWaehlen(2);
    f.seiteNeuZeichnen();
    const ZeichenBefehl* tabelle = textBei(b, QStringLiteral("aktuelle Tabelle"));
    const ZeichenBefehl* spieltag = textBei(b, QStringLiteral("4. Spieltag"));
    ASSERT_TRUE(tabelle && spieltag);
    EXPECT_EQ(textBei(b, QStringLiteral("Trainingsbeteiligung")), nullptr);
    const auto aufPapier = [](const ZeichenBefehl& z, double x, double y) { return z.skala.nachPixel(x, y) * kTwipsProPixel; };
    EXPECT_NEAR(aufPapier(*tabelle, tabelle->p1.x(), tabelle->p1.y()).x(), aufPapier(*spieltag, spieltag->p1.x(), 0).x(), 1);
    EXPECT_GT(aufPapier(*spieltag, 0, spieltag->p1.y()).y(), aufPapier(*tabelle, 0, 0.36 * v).y());
    // The panel's right edge is the heading's.
    EXPECT_NEAR(aufPapier(*tabelle, 0.59 * u, 0).x(), 1.09 * u, 20);
    f.seiteWaehlen(1);
    f.seiteNeuZeichnen();
    std::vector<double> oben;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == kBlau) oben.push_back(z.p2.y() / v);
    ASSERT_EQ(oben.size(), 3u);
    EXPECT_NEAR(oben[0], 0.255, 1e-9);
    EXPECT_NEAR(oben[1], 0.29, 1e-9);
    EXPECT_NEAR(oben[2], 0.315, 1e-9);
    // The first month is named at the chart's left edge; June, whose line stands at the
    // chart's right edge, ends there rather than beyond the chart and its panel.
    const ZeichenBefehl* mai = textBei(b, QStringLiteral("Mai/24"));
    ASSERT_NE(mai, nullptr);
    EXPECT_NEAR(mai->p1.x(), 0.653 * u, 1);
    const ZeichenBefehl* juni = textBei(b, QStringLiteral("Jun/24"));
    ASSERT_NE(juni, nullptr);
    EXPECT_NEAR(juni->p2.x(), 1.08 * u, 1);
    bool linie = false;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Linie && std::abs(z.p1.x() - 1.08 * u) < 1 && z.farbe == kSchwarz) linie = true;
    EXPECT_TRUE(linie);
}

// The boxes of a page in pixels, and its lines with the boxes' top and bottom edges (and
// their sides, when asked).
struct Kanten {
    std::vector<QRectF> kaesten;
    std::vector<QLineF> linien;
};
Kanten kantenVon(const PictureBox& b, bool seiten) {
    Kanten k;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        const QPointF a = z.skala.nachPixel(z.p1.x(), z.p1.y());
        const QPointF e = z.skala.nachPixel(z.p2.x(), z.p2.y());
        if (z.art == ZeichenBefehl::Art::Linie) k.linien.emplace_back(a, e);
        if (z.art != ZeichenBefehl::Art::Rechteck) continue;
        const QRectF r = QRectF(a, e).normalized();
        k.kaesten.push_back(r);
        k.linien.emplace_back(r.topLeft(), r.topRight());
        k.linien.emplace_back(r.bottomLeft(), r.bottomRight());
        if (seiten) {
            k.linien.emplace_back(r.topLeft(), r.bottomLeft());
            k.linien.emplace_back(r.topRight(), r.bottomRight());
        }
    }
    return k;
}

// The rows a text stands in: where each of the texts given stands on the page, its ink
// must lie inside the innermost box that holds its start, and no box edge or line may run
// through it, so that no name begins in the row above or is struck through by a row line.
void zeilenKlar(const PictureBox& b, const QStringList& texte, int mindestens) {
    const auto [kaesten, kanten] = kantenVon(b, false);
    int gefunden = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || !texte.contains(z.text)) continue;
        ++gefunden;
        const QRectF tinte = test::textTinte(z);
        const QPointF start = z.skala.nachPixel(z.p1.x(), z.p1.y());
        const QRectF* innen = nullptr;
        for (const QRectF& k : kaesten)
            if (k.adjusted(-0.01, -0.01, 0.01, 0.01).contains(start) && (!innen || k.height() <= innen->height()))
                innen = &k;
        ASSERT_NE(innen, nullptr) << z.text.toStdString();
        EXPECT_TRUE(innen->adjusted(-0.5, -0.5, 0.5, 0.5).contains(tinte))
            << z.text.toStdString() << " leaves its row " << innen->top() << " to " << innen->bottom() << ": ink "
            << tinte.top() << " to " << tinte.bottom();
        const QRectF mitte = tinte.adjusted(0.5, 0.5, -0.5, -0.5);
        for (const QLineF& l : kanten)
            if (l.y1() == l.y2() && l.y1() > mitte.top() && l.y1() < mitte.bottom() &&
                std::max(l.x1(), l.x2()) > mitte.left() && std::min(l.x1(), l.x2()) < mitte.right())
                ADD_FAILURE() << z.text.toStdString() << " struck through by an edge at " << l.y1();
    }
    EXPECT_GE(gefunden, mindestens);
}

// A full squad of 45, with letters that reach above and below the line, does not fit one
// column of rows a line high: every name stands in its own row, clear of the row lines, the
// names down the first column and then the second.
TEST_F(EinheitDruckTest, VolleKaderlisteHatZeilenFuerIhreNamen) {
    const QStringList vornamen{"Jörg", "Paul", "Till", "Özgür", "Björn", "Ägidius", "Jan", "Gregor", "Philipp"};
    const QStringList nachnamen{"Weiß", "Wagner", "König", "Krüger", "Jäger"};
    QStringList spieler;
    for (const QString& n : nachnamen)
        for (const QString& v : vornamen) spieler << v + u' ' + n;
    ASSERT_EQ(spieler.size(), 45);
    test::kaderSchreiben(QStringLiteral("erste"), spieler);
    TrainingseinheitDruckSeite& f = oeffnen<TrainingseinheitDruckSeite>();
    const PictureBox& b = *f.seitenBild;
    zeilenKlar(b, spieler, 45);
    const ZeichenBefehl* erster = textBei(b, spieler.front());
    const ZeichenBefehl* letzterLinks = textBei(b, spieler[22]);
    const ZeichenBefehl* ersterRechts = textBei(b, spieler[23]);
    ASSERT_TRUE(erster && letzterLinks && ersterRechts);
    EXPECT_NEAR(letzterLinks->p1.x(), erster->p1.x(), 1);
    EXPECT_GT(letzterLinks->p1.y(), erster->p1.y());
    EXPECT_GT(ersterRechts->p1.x(), erster->p1.x() + 0.15 * b.breite() / 1.25);
    EXPECT_NEAR(ersterRechts->p1.y(), erster->p1.y(), 1);
}

// A squad of 41 in two columns at 6 pt: a double name whose surname stands under a letter
// of the given name that reaches below its line breaks at the blank as the other names do,
// rather than being cut to one line.
TEST_F(EinheitDruckTest, DoppelnameBrichtAmBlankStattGekuerzt) {
    QStringList spieler;
    for (int i = 1; i <= 40; ++i) spieler << QStringLiteral("Maximilian Schmidtbauer %1").arg(i);
    spieler << QStringLiteral("Johann-Baptist Großhauser-Öttl");
    test::kaderSchreiben(QStringLiteral("erste"), spieler);
    const PictureBox& b = *oeffnen<TrainingseinheitDruckSeite>().seitenBild;
    const ZeichenBefehl* vorname = textBei(b, QStringLiteral("Johann-Baptist"));
    const ZeichenBefehl* nachname = textBei(b, QStringLiteral("Großhauser-Öttl"));
    ASSERT_TRUE(vorname && nachname);
    EXPECT_EQ(vorname->p1.x(), nachname->p1.x());
    EXPECT_GT(nachname->p1.y(), vorname->p1.y());
    for (const ZeichenBefehl& z : b.anzeigeliste())
        EXPECT_FALSE(z.art == ZeichenBefehl::Art::Text && z.text.endsWith(u'…')) << z.text.toStdString();
    // Each name in its own row, clear of the row lines.
    QStringList zeilen;
    for (int i = 1; i <= 40; ++i) zeilen << QStringLiteral("Maximilian") << QStringLiteral("Schmidtbauer %1").arg(i);
    zeilen << QStringLiteral("Johann-Baptist") << QStringLiteral("Großhauser-Öttl");
    zeilenKlar(b, zeilen, 82);
}

// A squad in two columns heads each column's attendance boxes with "tg." to "Son." under
// its name heading: each heading stands above its own boxes, all in one size on one
// baseline, and no line or box edge comes within a line's width of its letters (the boxes
// are hardly wider than their headings, so edges at the boxes' sides ran along them).
TEST_F(EinheitDruckTest, KoepfeDerAnwesenheitskaestchenStehenFreiUeberIhrenSpalten) {
    QStringList spieler;
    for (int i = 1; i <= 45; ++i) spieler << QStringLiteral("Spieler %1").arg(i);
    test::kaderSchreiben(QStringLiteral("erste"), spieler);
    const PictureBox& b = *oeffnen<TrainingseinheitDruckSeite>().seitenBild;
    const std::vector<QLineF> kanten = kantenVon(b, true).linien;
    const QStringList koepfe{"tg.", "vh.", "vl.", "kr.", "Son."};
    const double u = b.breite() / 1.25;
    std::vector<const ZeichenBefehl*> gefunden;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && koepfe.contains(z.text)) gefunden.push_back(&z);
    ASSERT_EQ(gefunden.size(), 10u);
    for (std::size_t n = 0; n < gefunden.size(); ++n) {
        const ZeichenBefehl& z = *gefunden[n];
        SCOPED_TRACE(z.text.toStdString());
        EXPECT_EQ(z.schriftGroesse, gefunden.front()->schriftGroesse);
        EXPECT_NEAR(z.p1.y(), gefunden.front()->p1.y(), 0.5);
        // Above the boxes of its own column: the heading's middle between that column's edges.
        const std::size_t i = n % 5;
        const std::array<double, 6> links{0.823, 0.838, 0.853, 0.868, 0.883, 0.909};
        const double mitte = (z.p1.x() + z.p2.x()) / 2 / u - (n < 5 ? 0 : 0.209);
        EXPECT_GT(mitte, links[i]);
        EXPECT_LT(mitte, links[i + 1]);
        const QRectF frei = test::textTinte(z).adjusted(-1, -1, 1, 1);
        for (const QLineF& l : kanten) {
            const QRectF strecke = QRectF(l.p1(), l.p2()).normalized();
            EXPECT_FALSE(strecke.right() > frei.left() && strecke.left() < frei.right() && strecke.bottom() > frei.top() &&
                         strecke.top() < frei.bottom())
                << "edge " << l.x1() << "," << l.y1() << " - " << l.x2() << "," << l.y2() << " by the ink "
                << frei.left() << "," << frei.top() << " " << frei.width() << "x" << frei.height();
        }
    }
}

// A league of 20 teams shows ten pairings of long names on the match day: each begins in
// its own row and no row line runs through it.
TEST_F(EinheitDruckTest, ZehnPaarungenStehenInIhrenZeilen) {
    QStringList teams;
    for (int i = 1; i <= 20; ++i) teams << QStringLiteral("SpVgg Großgartach-Jägerhöfe %1").arg(i);
    test::ligadateiSchreiben(QStringLiteral("Kreisliga"), teams);
    QStringList paare;
    for (int d = 1; d <= 38; ++d) {
        std::vector<test::DatierteBegegnung> z;
        for (int r = 0; r < 10; ++r) {
            z.push_back({Date::fromYmd(2027, 1, 2).addDays(7 * d), teams[2 * r], teams[2 * r + 1], "", ""});
            if (d == 1) paare << teams[2 * r] + u'-' + teams[2 * r + 1];
        }
        test::spieltagZeilenSchreiben(QStringLiteral("Kreisliga"), d, z);
    }
    optionen_.naechster_links = true;
    TrainingseinheitDruckSeite& f = oeffnen<TrainingseinheitDruckSeite>();
    const PictureBox& b = *f.seitenBild;
    ASSERT_NE(textBei(b, QStringLiteral("1. Spieltag")), nullptr);
    // Pairings too long for their column end with "…"; each row's text is what is checked.
    QStringList gezeichnet;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text.startsWith(QStringLiteral("SpVgg"))) gezeichnet << z.text;
    EXPECT_EQ(gezeichnet.size(), 10);
    zeilenKlar(b, gezeichnet, 10);
}

// With no left match day, the left panel takes the next block of the right one, so that a
// ticked table or match day is not hidden under the chart.
TEST_F(EinheitDruckTest, FreiesLinkesPanelNimmtDenNaechstenBlock) {
    vierTeams(kSiebteUmHeute, {{4, {{"A", "B", "", ""}, {"C", "D", "", ""}}}});
    einheit_ = QString();
    optionen_.naechster_rechts = true;
    optionen_.tabelle = true;
    TrainingseinheitDruckSeite& f = oeffnen<TrainingseinheitDruckSeite>();
    const PictureBox& b = *f.seitenBild;
    const double u = b.breite() / 1.25;
    const double v = b.hoehe() / 2.25;
    struct Fall {
        const char* text;
        double x;
    };
    auto pruefen = [&](std::initializer_list<Fall> faelle) {
        for (const Fall& fall : faelle) {
            const QString t = QString::fromUtf8(fall.text);
            const ZeichenBefehl* z = textBei(b, t);
            ASSERT_NE(z, nullptr) << fall.text;
            EXPECT_NEAR(z->p1.x(), fall.x * u, 0.01 * u) << fall.text;
            // No panel box drawn over it afterwards, in the panel the text stands in.
            EXPECT_FALSE(zugedeckt(b, t, (fall.x < 0.6 ? 0.12 : 0.6) * u, 0.185 * v)) << fall.text;
        }
        for (const ZeichenBefehl& z : b.anzeigeliste())
            EXPECT_FALSE(z.art == ZeichenBefehl::Art::Text && z.text.startsWith(QStringLiteral("Kein Platz")));
    };
    // Table right, the match day moves left; the table's second column stays in its panel.
    pruefen({{"aktuelle Tabelle", 0.61}, {"4. Spieltag", 0.13}, {"A - B", 0.221}});
    const ZeichenBefehl* dritter = textBei(b, QStringLiteral(" 3 ."));
    ASSERT_NE(dritter, nullptr);
    EXPECT_GT(dritter->p1.x(), 0.6 * u);
    // Chart right, the table left.
    optionen_.naechster_rechts = false;
    optionen_.beteiligung = true;
    f.seiteNeuZeichnen();
    pruefen({{"Trainingsbeteiligung", 0.61}, {"aktuelle Tabelle", 0.13}, {" 3 .", 0.358}});
}

// A long season shows its last 40 sessions, each bar apart from the next.
TEST_F(EinheitDruckTest, LangeSaisonZeigtDieLetztenEinheitenMitLuecken) {
    QStringList spieler;
    for (int i = 1; i <= 20; ++i) spieler << QStringLiteral("S%1").arg(i);
    test::kaderSchreiben(QStringLiteral("erste"), spieler);
    Beteiligungsdatei alt;
    alt.layout = BeteiligungsLayout::Alt;
    for (int k = 0; k < 100; ++k) {
        Beteiligungssitzung s = als_alte_sitzung(neue_sitzung(Date::fromYmd(2023, 8, 1).addDays(3 * k), spieler));
        for (int i = 0; i < 20; ++i) s.zeilen[static_cast<std::size_t>(i)].anwesenheit = Item::text(QStringLiteral("teilgenommen"));
        alt.sitzungen.push_back(s);
    }
    beteiligung_schreiben(alt, QStringLiteral("td"));
    einheit_ = QString();
    optionen_.beteiligung = true;
    TrainingseinheitDruckSeite& f = oeffnen<TrainingseinheitDruckSeite>();
    const PictureBox& b = *f.seitenBild;
    EXPECT_NE(textBei(b, QStringLiteral("Trainingsbeteiligung (die letzten 40 von 100 Einheiten)")), nullptr);
    std::vector<std::pair<double, double>> balken;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == kBlau)
            balken.emplace_back(std::min(z.p1.x(), z.p2.x()), std::max(z.p1.x(), z.p2.x()));
    ASSERT_EQ(balken.size(), 40u);
    for (std::size_t i = 1; i < balken.size(); ++i) EXPECT_GT(balken[i].first - balken[i - 1].second, 1.0) << i;
    // The month labels stand apart.
    std::vector<const ZeichenBefehl*> marken;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text.contains(u'/')) marken.push_back(&z);
    ASSERT_GE(marken.size(), 2u);
    for (std::size_t i = 1; i < marken.size(); ++i)
        EXPECT_GT(marken[i]->p1.x(), marken[i - 1]->p1.x() + b.textWidth(marken[i - 1]->text));
}

TEST_F(EinheitDruckTest, LigaOhneMannschaftenZeigtNurDasPanel) {
    test::auswahldateienSchreiben(QStringLiteral("default"), QStringLiteral("default"));
    schreiben(QStringLiteral("\\liga\\default"), RecordWriter().line({T(QStringLiteral("default")),
                                                                      T(QStringLiteral("1998/1999")), N(0)}));
    optionen_.naechster_rechts = true;
    optionen_.tabelle = true;
    const auto vorher = QDir(QStringLiteral("Liga/Tendenz")).entryList(QDir::Files);
    TrainingseinheitDruckSeite& f = oeffnen<TrainingseinheitDruckSeite>();
    EXPECT_NE(textBei(*f.seitenBild, QStringLiteral("aktuelle Tabelle")), nullptr);
    EXPECT_EQ(textBei(*f.seitenBild, QStringLiteral("1. Spieltag")), nullptr);
    EXPECT_EQ(QDir(QStringLiteral("Liga/Tendenz")).entryList(QDir::Files), vorher);
}

TEST(EinheitBlatt, BalkenRundenUndLeererKader) {
    Beteiligungssitzung s;
    s.datum = Item::date(Date::fromYmd(2009, 6, 1));
    for (int i = 0; i < 2; ++i) {
        Beteiligungszeile z;
        z.spieler = Item::text(QStringLiteral("X%1").arg(i));
        z.anwesenheit = Item::text(QStringLiteral("teilgenommen"));
        s.zeilen.push_back(z);
    }
    Beteiligungsdatei d;
    d.layout = BeteiligungsLayout::Alt;
    d.sitzungen = {s};
    EXPECT_DOUBLE_EQ(beteiligung_balken(d, 3)[0].prozent, 66.67);
    EXPECT_DOUBLE_EQ(beteiligung_balken(d, 0)[0].prozent, 0);
}

TEST(EinheitBlatt, SpieltagWahl) {
    const struct {
        int f;
        bool lr, ll;
        int D, rechts, links;
    } faelle[] = {
        {4, false, false, 6, 4, 4}, {4, true, true, 6, 3, 3}, {1, true, true, 6, 1, 0},
        {0, false, false, 6, 1, 0}, {0, true, true, 6, 1, 0}, {0, false, false, 0, 0, 0},
    };
    for (const auto& c : faelle) {
        const SpieltagWahl w = spieltage_waehlen(c.f, c.lr, c.ll, c.D);
        EXPECT_EQ(w.rechts, c.rechts) << c.f << c.lr;
        EXPECT_EQ(w.links, c.links) << c.f << c.ll;
    }
}

}  // namespace
}  // namespace pwk
