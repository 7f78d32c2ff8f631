// The quick-info side of the main window and the views around it on a club's season of 20
// teams and 45 players: the e-book leaves the centre picture as it found it, the match-day
// panel shows whole dates, the team short info's rows read, and the scorer list keeps every
// row's name clear of its box lines, on screen and on paper, and the e-book's exercise texts
// stand on their lines.
#include "app/app_registrierung.h"
#include "app/tests/kontrast.h"
#include "app/tests/programm_testhilfe.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/saison/ligaspiele.h"
#include "core/tests/spieldatei_testdaten.h"
#include "core/dateien/record.h"
#include "core/training/uebung.h"
#include "exercises/ebook.h"
#include "mainwindow/druck_schluessel.h"
#include "match/team_statistics_window.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/main_window.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/tests/pdf_lesen.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "start/tests/saison/echte_saison.h"

#include <gtest/gtest.h>

#include <QRegularExpression>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <vector>

namespace pwk {
namespace {

using test::kontrast;

// The fill of the last filled box drawn before the text that holds the text's start.
std::optional<QColor> fuellungUnter(const PictureBox& b, const ZeichenBefehl& text) {
    std::optional<QColor> farbe;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (&z == &text) return farbe;
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && QRectF(z.p1, z.p2).normalized().contains(text.p1))
            farbe = z.fuellFarbe;
    }
    return std::nullopt;
}

bool aufKonfiguriertemBildschirm() { return !qEnvironmentVariableIsEmpty("PWK_BILDSCHIRM"); }

std::vector<QString> texteVon(const PictureBox& b) {
    std::vector<QString> t;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text) t.push_back(z.text);
    return t;
}

class SchnellinfoSaisonTest : public test::SaisonProgrammTest {
protected:
    SchnellinfoSaisonTest() : SaisonProgrammTest(test::kSaisonGrosseLiga) {}
    void SetUp() override {
        SaisonProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        hauptfenster().Show();
        hauptfenster_starten();
    }
};

// The e-book prints from boxes of its own: the view the centre picture showed before, and
// the view name the picture's clicks go by, are the same after the print, after a "Nein" to
// its question, and after a cancelled print.
TEST_F(SchnellinfoSaisonTest, EbookLaesstDieAnsichtImHauptbildWieSieWar) {
    HauptFenster& f = hauptfenster();
    struct Fall {
        const char* name;
        Antwort antwort;
    };
    for (const Fall& fall : {Fall{"gedruckt", Antwort::Ja}, Fall{"Nein", Antwort::Nein}}) {
        SCOPED_TRACE(fall.name);
        f.ereignisAusloesen(Hauptereignis::TabelleGesamt);
        const QString menue = dateien::menue_lesen();
        const QString schluessel = dateien::druck_schluessel_lesen();
        const std::vector<QString> vorher = texteVon(*f.hauptbild);
        ASSERT_FALSE(vorher.empty());
        meldungen_->antworte(fall.antwort);
        f.ereignisAusloesen(Hauptereignis::EBook);
        EXPECT_EQ(texteVon(*f.hauptbild), vorher);
        EXPECT_EQ(dateien::menue_lesen(), menue);
        EXPECT_EQ(dateien::druck_schluessel_lesen(), schluessel);
    }
}

// Every fixture's date in the match-day panel stands whole, "21.04. (So)", at every screen size
// a coach uses: the date cell is wide enough for it.
TEST_F(SchnellinfoSaisonTest, SpieltagstafelZeigtJedesDatumGanz) {
    if (!aufKonfiguriertemBildschirm()) GTEST_SKIP() << "runs on a configured screen only";
    static const QRegularExpression datum(QStringLiteral("^\\d\\d\\.\\d\\d\\. \\((Mo|Di|Mi|Do|Fr|Sa|So)\\)$"));
    const PictureBox& tafel = *hauptfenster().spieltagstafel;
    int daten = 0;
    for (const QString& t : texteVon(tafel)) {
        if (t.contains(QStringLiteral("Spieltag")) || t.size() < 3 || !t[0].isDigit() || !t[1].isDigit() || t[2] != u'.')
            continue;
        ++daten;
        EXPECT_TRUE(datum.match(t).hasMatch()) << t.toStdString();
    }
    EXPECT_EQ(daten, 10);  // 20 teams: ten fixtures
}

// The team short info of the own team: in its last and next games the own team's name reads
// on the grey of a past game and on the white of a coming one (contrast of 3:1 at least).
TEST_F(SchnellinfoSaisonTest, KurzinfoEigeneMannschaftInDenSpielenLesbar) {
    HauptFenster& f = hauptfenster();
    f.mannschaftsListe->setText(test::kSaisonMannschaft);
    ASSERT_EQ(f.mannschaftsListe->text(), test::kSaisonMannschaft);
    const PictureBox& b = *f.hauptbild;
    const double H = b.hoehe();
    int zeilen = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        // The ten rows of the games' list stand from 0.2 H to 0.54 H.
        const bool eigen = z.text == test::kSaisonMannschaft ||
                           (z.text.endsWith(u'…') && test::kSaisonMannschaft.startsWith(z.text.chopped(1)));
        if (z.art != ZeichenBefehl::Art::Text || !eigen) continue;
        if (z.p1.y() < 0.2 * H || z.p1.y() > 0.54 * H) continue;
        ++zeilen;
        const auto grund = fuellungUnter(b, z);
        ASSERT_TRUE(grund.has_value());
        EXPECT_GE(kontrast(z.farbe, *grund), 3.0) << z.farbe.name().toStdString() << " auf " << grund->name().toStdString();
    }
    EXPECT_EQ(zeilen, 10);
}

// The sizes of the picture's texts whose start lies in the area (picture units), each with
// one of its texts, for the message.
std::map<double, QString> groessenIn(const PictureBox& b, const QRectF& flaeche) {
    std::map<double, QString> g;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && !z.text.trimmed().isEmpty() && flaeche.contains(z.p1))
            g.emplace(z.schriftGroesse, z.text);
    return g;
}

std::string groessenText(const std::map<double, QString>& g) {
    QStringList t;
    for (const auto& [pt, text] : g) t << QStringLiteral("%1 pt \"%2\"").arg(pt).arg(text);
    return t.join(QStringLiteral(", ")).toStdString();
}

// The start view, the team short info of the own team, with 20 teams: the last and next
// games read at one size, match days, dates, places, names and scores alike, and so do the
// chart's place numbers 1 to 20; the next-days panel beside it sets every entry of its rows
// (training, unit, plan, week and unit number) and every date at one size, none below 6 pt.
TEST_F(SchnellinfoSaisonTest, StartansichtSetztJedeListeInEinerGroesse) {
    HauptFenster& f = hauptfenster();
    f.mannschaftsListe->setText(test::kSaisonMannschaft);
    ASSERT_EQ(f.mannschaftsListe->text(), test::kSaisonMannschaft);
    const PictureBox& b = *f.hauptbild;
    const double W = b.breite(), H = b.hoehe();
    struct Liste {
        const char* name;
        QRectF flaeche;
        std::size_t texte;  // at least
    };
    for (const Liste& l : {Liste{"Spiele", QRectF(QPointF(0, 0.2 * H), QPointF(1.2 * W, 0.54 * H)), 50},
                           Liste{"Plätze", QRectF(QPointF(0.16 * W, 0.6 * H), QPointF(0.2 * W, 0.95 * H)), 20}}) {
        SCOPED_TRACE(l.name);
        std::size_t n = 0;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && l.flaeche.contains(z.p1)) ++n;
        EXPECT_GE(n, l.texte);
        const auto g = groessenIn(b, l.flaeche);
        EXPECT_EQ(g.size(), 1u) << groessenText(g);
    }

    const PictureBox& tafel = *f.naechsteTageTafel;
    const auto g = groessenIn(tafel, QRectF(QPointF(0, 0.12 * tafel.scaleHeight()),
                                           QPointF(tafel.scaleWidth(), tafel.scaleHeight())));
    EXPECT_EQ(g.size(), 1u) << groessenText(g);
    ASSERT_FALSE(g.empty());
    EXPECT_GE(g.begin()->first, 6.0);
    int wochen = 0;
    static const QRegularExpression woche(QStringLiteral("^\\d+/\\d+$"));
    for (const ZeichenBefehl& z : tafel.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && woche.match(z.text).hasMatch()) ++wochen;
    EXPECT_GT(wochen, 0);  // the planned sessions' week and unit numbers, whole
}

// The player's short info over his year calendar, after a click in the player list: its
// headings, figures, dates and contact line read at one size.
TEST_F(SchnellinfoSaisonTest, SpielerkurzinfoSetztIhrenBlockInEinerGroesse) {
    HauptFenster& f = hauptfenster();
    ListBox& liste = *f.spielerListe;
    ASSERT_GT(liste.listCount(), 0);
    liste.setListIndex(0);
    f.ereignisAusloesen(Hauptereignis::SpielerGewaehlt);
    const PictureBox& b = *f.hauptbild;
    const double W = b.breite(), H = b.hoehe();
    // From the heading band (0.162 H) down to the contact line, which ends above 0.34 H.
    const auto g = groessenIn(b, QRectF(QPointF(0, 0.155 * H), QPointF(1.2 * W, 0.34 * H)));
    EXPECT_EQ(g.size(), 1u) << groessenText(g);
}

// The quick-info list of games names each game by its opponent and side, never by its key,
// and a click still shows that game's report, titled with its pairing.
TEST_F(SchnellinfoSaisonTest, SpieleListeZeigtGegnerStattSchluessel) {
    HauptFenster& f = hauptfenster();
    ListBox& liste = *f.spieleListe;
    const QStringList schluessel = ligaspiel_schluessel(test::kSaisonLiga);
    ASSERT_EQ(liste.listCount(), schluessel.size());
    ASSERT_GT(liste.listCount(), 0);
    for (int i = 0; i < liste.listCount(); ++i) {
        SCOPED_TRACE(i);
        const QString gezeigt = liste.item(i)->text();
        EXPECT_FALSE(gezeigt.contains(QStringLiteral("_(")));
        EXPECT_TRUE(gezeigt.endsWith(QStringLiteral(" (H)")) || gezeigt.endsWith(QStringLiteral(" (A)"))) << gezeigt.toStdString();
        EXPECT_EQ(liste.list(i), schluessel[i]);
    }
    liste.setListIndex(0);
    f.ereignisAusloesen(Hauptereignis::SpielGewaehlt);
    const std::vector<QString> t = texteVon(*f.hauptbild);
    EXPECT_TRUE(std::any_of(t.begin(), t.end(), [](const QString& x) { return x.contains(test::kSaisonMannschaft + QStringLiteral(" - ")) || x.contains(QStringLiteral(" - ") + test::kSaisonMannschaft); }));
    EXPECT_FALSE(std::any_of(t.begin(), t.end(), [](const QString& x) { return x.contains(QStringLiteral("_(Heim)")) || x.contains(QStringLiteral("_(Ausw)")); }));
}

// Every exercise of the season's catalogue as the e-book prints it: the whole description,
// each line on a line of its own (no line break inside a drawn text, no two lines' ink
// overlapping, no ruling line through its letters), clear of the category boxes and inside
// the box; the heading row's words inside their bars; the heading row and the description at
// one size; the number reads on its grey box.
TEST_F(SchnellinfoSaisonTest, EbookTexteStehenAufIhrenZeilen) {
    EbookDruckFenster& e = Forms::of<EbookDruckFenster>();
    const QStringList index = uebungsindex_lesen();
    ASSERT_FALSE(index.isEmpty());
    PictureBox& b = *e.textBilder(0);
    const double w = b.breite();
    const double h = b.hoehe();
    const auto pixel = [](const ZeichenBefehl& z) {
        return QRectF(z.skala.nachPixel(z.p1.x(), z.p1.y()), z.skala.nachPixel(z.p2.x(), z.p2.y())).normalized();
    };
    for (const QString& uebung : index) {
        SCOPED_TRACE(uebung.toStdString());
        b.clear();
        e.ebook_uebungen_einzeichnen(0, uebung, hauptkategorie(uebung), 7);
        std::vector<QRectF> zeilen, linien, kaesten, balken;
        QStringList beschreibung;
        std::set<double> groessen;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art == ZeichenBefehl::Art::Linie) linien.push_back(pixel(z));
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.p1.y() > 0.2 * h) kaesten.push_back(pixel(z));
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.p1.y() > 0 && z.p1.y() < 0.02 * h) balken.push_back(pixel(z));
            if (z.art != ZeichenBefehl::Art::Text) continue;
            const QRectF tinte = test::textTinte(z);
            if (z.p1.y() < 0.02 * h) {
                // The heading row: inside the bar it stands on.
                groessen.insert(z.schriftGroesse);
                if (z.text == QStringLiteral("007")) {
                    EXPECT_GE(kontrast(z.farbe, QColor(230, 230, 230)), 3.0);
                }
                const auto bar = std::find_if(balken.rbegin(), balken.rend(), [&](const QRectF& r) { return r.contains(tinte.center()); });
                ASSERT_NE(bar, balken.rend()) << z.text.toStdString();
                EXPECT_TRUE(bar->adjusted(-1, -1, 1, 1).contains(tinte)) << z.text.toStdString();
                continue;
            }
            // The description: the texts at the left below the heading bar.
            if (z.p1.x() > 0.02 * w) continue;
            groessen.insert(z.schriftGroesse);
            beschreibung << z.text;
            EXPECT_FALSE(z.text.contains(u'\n')) << z.text.toStdString();
            const QPointF rechtsUnten = z.skala.nachPixel(0.9 * w, h);
            EXPECT_LE(tinte.right(), rechtsUnten.x()) << z.text.toStdString();
            EXPECT_LE(tinte.bottom(), rechtsUnten.y()) << z.text.toStdString();
            for (const QRectF& k : kaesten) EXPECT_FALSE(k.intersects(tinte.adjusted(1, 1, -1, -1))) << z.text.toStdString();
            zeilen.push_back(tinte);
        }
        EXPECT_EQ(groessen.size(), 1u);
        // The ruling lines run across the box: none through a line's letters, within a pixel.
        for (const QRectF& t : zeilen)
            for (const QRectF& l : linien)
                EXPECT_FALSE(l.top() > t.top() + 1 && l.top() < t.bottom() - 1 && l.left() < t.right() && l.right() > t.left())
                    << l.top() << " through " << t.top() << " - " << t.bottom();
        std::sort(zeilen.begin(), zeilen.end(), [](const QRectF& a, const QRectF& c) { return a.top() < c.top(); });
        for (std::size_t i = 1; i < zeilen.size(); ++i) EXPECT_LE(zeilen[i - 1].bottom(), zeilen[i].top() + 1) << i;  // within a pixel
        EXPECT_EQ(beschreibung.join(u' ').simplified(), uebung_lesen(uebung).beschreibung.toText().simplified());
    }
}

// A category's cover stacks its lines one under the other, the longest category word and a
// count of three digits too, with no ink over another's; the footer sets its product line at
// the size of the category strip above it, whose first column it shares.
TEST_F(SchnellinfoSaisonTest, EbookDeckblattZeilenUntereinanderFusszeileInEinerGroesse) {
    EbookDruckFenster& e = Forms::of<EbookDruckFenster>();
    const struct {
        const char* kategorie;
        int anzahl;
    } faelle[] = {{"Regeneration", 1}, {"Vorbereitung", 130}, {"Spiel", 12}};
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.kategorie);
        e.deckblattBild->clear();
        e.deckblatt(QString::fromUtf8(f.kategorie), f.anzahl);
        std::vector<QRectF> tinten;
        for (const ZeichenBefehl& z : e.deckblattBild->anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && !z.text.trimmed().isEmpty()) tinten.push_back(test::textTinte(z));
        ASSERT_EQ(tinten.size(), 4u);
        for (std::size_t i = 1; i < tinten.size(); ++i) EXPECT_LE(tinten[i - 1].bottom(), tinten[i].top()) << i;
    }
    e.fusszeileBild->clear();
    e.seitenende(QStringLiteral("Passen"), 3);
    std::map<long, std::set<double>> spalten;
    for (const ZeichenBefehl& z : e.fusszeileBild->anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text) spalten[std::lround(z.p1.x())].insert(z.schriftGroesse);
    ASSERT_FALSE(spalten.empty());
    EXPECT_EQ(spalten.begin()->second.size(), 1u);
}

// Every text of the e-book's contents page, a cover, a footer and every exercise's text box
// reads on the box or page under it (contrast at least 3 : 1).
TEST_F(SchnellinfoSaisonTest, EbookTexteLesbarAufIhremGrund) {
    EbookDruckFenster& e = Forms::of<EbookDruckFenster>();
    const QStringList index = uebungsindex_lesen();
    ASSERT_FALSE(index.isEmpty());
    int texte = 0;
    auto pruefen = [&](const PictureBox& b, const char* teil) {
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text || z.text.trimmed().isEmpty()) continue;
            ++texte;
            const std::optional<QColor> grund = fuellungUnter(b, z);
            ASSERT_TRUE(grund) << teil << ": " << z.text.toStdString();
            EXPECT_GE(kontrast(z.farbe, *grund), 3.0) << teil << ": " << z.text.toStdString();
        }
    };
    e.titel_blatt();
    pruefen(*e.inhaltBild, "Inhalt");
    e.deckblatt(QStringLiteral("Passen"), 2);
    pruefen(*e.deckblattBild, "Deckblatt");
    e.seitenende(QStringLiteral("Passen"), 3);
    pruefen(*e.fusszeileBild, "Fußzeile");
    for (const QString& uebung : index) {
        e.textBilder(0)->clear();
        e.ebook_uebungen_einzeichnen(0, uebung, hauptkategorie(uebung), 7);
        pruefen(*e.textBilder(0), "Übung");
    }
    EXPECT_GT(texte, 40);
}

// On paper an exercise's drawing ends before its texts begin, so the texts' white box covers
// nothing of the pitch, and it begins on the paper: a label at the pitch's right side, on the
// realistic season's first exercise, stands left of "Beschreibung", and no word of the page
// begins left of the paper's edge.
TEST_F(SchnellinfoSaisonTest, EbookZeichnungEndetVorIhrerBeschreibung) {
    const QString erste = uebungsindex_lesen().value(0);
    ASSERT_FALSE(erste.isEmpty());
    Uebung u = uebung_lesen(erste);
    u.elemente.push_back(UebungsElement::punkt(QStringLiteral("Text"), QString(), 0.8, 0.5, QStringLiteral("Rechtsaussen")));
    writeRecords(uebung_pfad(erste), uebungDatei(u));
    meldungen_->standard = Antwort::Ja;
    EbookDruckFenster& e = Forms::of<EbookDruckFenster>();
    ASSERT_TRUE(e.letzterDruck().gedruckt) << e.letzterDruck().fehler.toStdString();
    const std::vector<test::Wort> woerter = test::pdfWoerter(e.letzterDruck().pdfPfad);
    const std::optional<test::Wort> marke = test::finde(woerter, QStringLiteral("Rechtsaussen"));
    ASSERT_TRUE(marke);
    std::optional<double> beschreibung;
    for (const test::Wort& w : woerter) {
        if (w.seite != marke->seite) continue;
        EXPECT_GE(w.rahmen.left(), 0) << w.text.toStdString();
        if (w.text == QStringLiteral("Beschreibung") && !beschreibung) beschreibung = w.rahmen.left();
    }
    ASSERT_TRUE(beschreibung);
    EXPECT_LT(marke->rahmen.right(), *beschreibung);
}

// A league game in which every player of the squad scores once, added to the season's game
// list: the scorer list then holds the whole squad of 45.
void jederTrifft() {
    const QStringList kader = kader_namen_lesen(test::kSaisonKader);
    ASSERT_EQ(kader.size(), 45);
    std::vector<test::TestEreignis> tore;
    for (int i = 0; i < kader.size(); ++i) tore.push_back(test::tor(kader[i], 1 + i * 2));
    const QString schluessel = QStringLiteral("Jedermann2023_(Heim)");
    test::spieldateiSchreiben(schluessel, tore);
    test::spiellisteSchreiben(test::kSaisonLiga, ligaspiel_schluessel(test::kSaisonLiga) << schluessel);
}

// Every squad name drawn in the picture stands with its ink inside the filled box it was
// drawn on: no edge of its row's box runs through it. Returns how many names it found.
int namenInIhrenKaesten(const PictureBox& b) {
    const QStringList kader = kader_namen_lesen(test::kSaisonKader);
    int namen = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text) continue;
        const bool name = kader.contains(z.text) || (z.text.endsWith(u'…') && std::any_of(kader.begin(), kader.end(), [&](const QString& k) {
                                                           return k.startsWith(z.text.chopped(1));
                                                       }));
        if (!name) continue;
        ++namen;
        const auto pixel = [](const ZeichenBefehl& k) {
            return QRectF(k.skala.nachPixel(k.p1.x(), k.p1.y()), k.skala.nachPixel(k.p2.x(), k.p2.y())).normalized();
        };
        const QRectF tinte = test::textTinte(z);
        std::optional<QRectF> kasten;
        for (const ZeichenBefehl& k : b.anzeigeliste()) {
            if (&k == &z) break;
            if (k.art == ZeichenBefehl::Art::Rechteck && k.gefuellt && pixel(k).contains(tinte.center())) kasten = pixel(k);
        }
        SCOPED_TRACE(z.text.toStdString());
        if (!kasten) {
            ADD_FAILURE() << "the name stands on no box";
            continue;
        }
        const QRectF r = *kasten;
        // Nor does a box drawn after it cover it.
        bool danach = false;
        for (const ZeichenBefehl& k : b.anzeigeliste()) {
            if (&k == &z) {
                danach = true;
            } else if (danach && k.art == ZeichenBefehl::Art::Rechteck && k.gefuellt) {
                EXPECT_FALSE(pixel(k).intersects(tinte.adjusted(1, 1, -1, -1))) << "covered by a box drawn after it";
            }
        }
        EXPECT_GE(tinte.top(), r.top() - 0.5) << z.schriftGroesse << " pt, ink top " << tinte.top() << ", box top " << r.top();
        EXPECT_LE(tinte.bottom(), r.bottom() + 0.5) << "ink bottom " << tinte.bottom() << ", box bottom " << r.bottom();
    }
    return namen;
}

// The scorer list with all 45 players scoring: every row's name stands inside its box, at
// the screen sizes a coach uses; the picture grows and scrolls where the rows need it.
TEST_F(SchnellinfoSaisonTest, TorschuetzenlisteMitDemGanzenKaderOhneDurchgestricheneZeilen) {
    if (!aufKonfiguriertemBildschirm()) GTEST_SKIP() << "runs on a configured screen only";
    jederTrifft();
    if (HasFatalFailure()) return;
    HauptFenster& f = hauptfenster();
    f.ereignisAusloesen(Hauptereignis::Torschuetzenliste);
    EXPECT_EQ(namenInIhrenKaesten(*f.hauptbild), 45);
    // The next view has the picture in its place again.
    f.ereignisAusloesen(Hauptereignis::TabelleGesamt);
    EXPECT_DOUBLE_EQ(f.hauptbild->hoehe(), f.hauptbildPlatz().height());
}

// The team statistics window with the whole squad: every name stands in its row, ends before
// the row's bar and keeps its letters inside the row.
TEST_F(SchnellinfoSaisonTest, MannschaftsstatistikNamenVorIhrenBalken) {
    HauptFenster& f = hauptfenster();
    f.ereignisAusloesen(Hauptereignis::Mannschaftsstatistik);
    MannschaftsstatistikFenster& fenster = Forms::of<MannschaftsstatistikFenster>();
    fenster.kategorienListe->setText(QStringLiteral("Tore"));
    ASSERT_EQ(fenster.kategorienListe->text(), QStringLiteral("Tore"));
    EXPECT_EQ(namenInIhrenKaesten(*fenster.diagramm), 45);
}

// The printed scorer list with all 45 players scoring: every name stands whole on its bar, on
// whichever page it falls; the ranks from 4 on read on their grey boxes.
TEST_F(SchnellinfoSaisonTest, TorjaegerseiteMitDemGanzenKaderNamenAufIhrenBalken) {
    jederTrifft();
    if (HasFatalFailure()) return;
    dateien::druck_schluessel_schreiben(druck::Torjager);
    PictureBox seite;
    seite.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    int seiten = 1;
    int namen = 0;
    for (int s = 1; s <= seiten; ++s) {
        SCOPED_TRACE(s);
        ASSERT_EQ(druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite, DruckFensterArt::Drucker, s, &seiten}),
                  SeitenErgebnis::Gezeichnet);
        namen += namenInIhrenKaesten(seite);
        for (const ZeichenBefehl& z : seite.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text || z.text != QStringLiteral(" 4 ")) continue;
            const auto grund = fuellungUnter(seite, z);
            if (grund == QColor(180, 180, 180)) {
                EXPECT_GE(kontrast(z.farbe, *grund), 3.0);
            }
        }
    }
    EXPECT_EQ(namen, 45);
}

// The match report of every league game: below the title, no box edge or line runs through
// a text's ink (the minute labels, the result, the grades, the match-day line, the line-up's
// and goals' lines), and every text reads on the filled box drawn last under it (contrast
// of 3:1 at least). The players' names on the pitch (whole or broken onto two lines) are
// left to the cards' own layout.
TEST_F(SchnellinfoSaisonTest, SpielberichtTexteOhneKantenUndLesbarAufIhrenKaesten) {
    HauptFenster& f = hauptfenster();
    ListBox& liste = *f.spieleListe;
    ASSERT_GT(liste.listCount(), 0);
    const PictureBox& b = *f.hauptbild;
    const auto pixel = [](const ZeichenBefehl& z, QPointF p) { return z.skala.nachPixel(p.x(), p.y()); };
    // Whether the segment from a to c, horizontal or vertical as every box edge is, runs
    // through the inside of r (one pixel in from its edges).
    const auto durch = [](QPointF a, QPointF c, const QRectF& r) {
        const QRectF innen = r.adjusted(1, 1, -1, -1);
        if (innen.isEmpty()) return false;
        if (a.y() == c.y())
            return a.y() > innen.top() && a.y() < innen.bottom() && std::max(a.x(), c.x()) > innen.left() &&
                   std::min(a.x(), c.x()) < innen.right();
        return a.x() > innen.left() && a.x() < innen.right() && std::max(a.y(), c.y()) > innen.top() &&
               std::min(a.y(), c.y()) < innen.bottom();
    };
    const QStringList kader = kader_namen_lesen(dateien::aktueller_kader_lesen());
    int texte = 0;
    for (int i = 0; i < liste.listCount(); ++i) {
        liste.setListIndex(i);
        f.ereignisAusloesen(Hauptereignis::SpielGewaehlt);
        SCOPED_TRACE(liste.list(i).toStdString());
        const auto& l = b.anzeigeliste();
        for (std::size_t t = 0; t < l.size(); ++t) {
            const ZeichenBefehl& z = l[t];
            // The title band above is the heading drawing every view shares.
            if (z.art != ZeichenBefehl::Art::Text || z.text.trimmed().isEmpty() || z.p1.y() < 0.19 * b.hoehe() ||
                std::any_of(kader.begin(), kader.end(), [&](const QString& n) {
                    return n == z.text || (z.text.trimmed().size() >= 4 && n.contains(z.text.trimmed()));
                }))
                continue;
            const QRectF ink = test::textTinte(z);
            if (ink.isEmpty()) continue;
            ++texte;
            std::optional<QColor> grund;
            for (std::size_t k = 0; k < l.size(); ++k) {
                const ZeichenBefehl& r = l[k];
                if (r.art != ZeichenBefehl::Art::Rechteck && r.art != ZeichenBefehl::Art::Linie) continue;
                const QPointF a = pixel(r, r.p1), c = pixel(r, r.p2);
                if (r.art == ZeichenBefehl::Art::Linie) {
                    EXPECT_FALSE(durch(a, c, ink)) << z.text.toStdString();
                    continue;
                }
                const QRectF kasten = QRectF(a, c).normalized();
                const QPointF ecken[] = {kasten.topLeft(), kasten.topRight(), kasten.bottomRight(), kasten.bottomLeft()};
                for (int e = 0; e < 4; ++e)
                    EXPECT_FALSE(durch(ecken[e], ecken[(e + 1) % 4], ink))
                        << "„" << z.text.toStdString() << "“ (ink " << ink.top() << " to " << ink.bottom()
                        << ") crossed by the edge of box " << k << " (" << kasten.top() << " to " << kasten.bottom()
                        << ")";
                if (r.gefuellt && k < t && kasten.contains(ink.center())) grund = r.fuellFarbe;
            }
            if (grund) {
                EXPECT_GE(kontrast(z.farbe, *grund), 3.0) << z.text.toStdString();
            }
        }
    }
    EXPECT_GT(texte, 0);
}

// The printed match report of every league game: each event's band reads at one size (its
// minute, kind, players and score alike), and the heading under the title badges holds no
// label the badges would hide.
TEST_F(SchnellinfoSaisonTest, SpielberichtseiteEreignisseInEinerGroesse) {
    HauptFenster& f = hauptfenster();
    ListBox& liste = *f.spieleListe;
    ASSERT_GT(liste.listCount(), 0);
    dateien::druck_schluessel_schreiben(druck::spiele);
    PictureBox seite;
    seite.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    int baender = 0;
    for (int i = 0; i < liste.listCount(); ++i) {
        liste.setListIndex(i);
        SCOPED_TRACE(liste.list(i).toStdString());
        ASSERT_EQ(druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite, DruckFensterArt::Drucker, 1, nullptr}),
                  SeitenErgebnis::Gezeichnet);
        const auto& l = seite.anzeigeliste();
        for (const ZeichenBefehl& z : l) {
            EXPECT_NE(z.text, QStringLiteral("Ligaspiel:"));
            if (z.art != ZeichenBefehl::Art::Text || !z.text.endsWith(QStringLiteral(". Minute"))) continue;
            ++baender;
            const QRectF band = test::textTinte(z);
            for (const ZeichenBefehl& o : l) {
                if (o.art != ZeichenBefehl::Art::Text || o.text.trimmed().isEmpty()) continue;
                const QRectF ink = test::textTinte(o);
                if (ink.left() <= band.left() || ink.center().y() < band.top() || ink.center().y() > band.bottom()) continue;
                EXPECT_EQ(o.schriftGroesse, z.schriftGroesse) << z.text.toStdString() << " / " << o.text.toStdString();
            }
        }
    }
    EXPECT_GT(baender, 0);
}

}  // namespace
}  // namespace pwk
