// The printed six-month calendar: its months across a year end, weekend days, the training
// attendance, league games with and without a result, the state files, and the print.
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/record_cache.h"
#include "core/training/beteiligung.h"
#include "drawings/kalender_farben.h"
#include "mainwindow/print_menu.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/printouts_forms.h"
#include "printouts/six_month_print.h"

#include <gtest/gtest.h>

#include <functional>
#include <utility>

namespace pwk {
namespace {

using test::schreiben;
using test::T;

class SechsMonateTest : public test::PdfDruckTest {
protected:
    SechsMonateTest() : PdfDruckTest(Date::fromYmd(2024, 11, 20), QStringLiteral("Liga1")) {}
    void SetUp() override {
        test::zeichenUmgebung();
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        druckseiten_registrieren();
        test::auswahldateienSchreiben(QStringLiteral("Liga1"), QStringLiteral("Heim"));
        schreiben(QStringLiteral("\\liga\\ligen"), test::namensliste({QStringLiteral("Liga1")}));
        test::ligadateiSchreiben(QStringLiteral("Liga1"), {"Heim", "Süd", "Nord", "West"});
        for (int t = 1; t <= 6; ++t) test::spieltagZeilenSchreiben(QStringLiteral("Liga1"), t, {});
        // Day 2: at home against Nord, not played; day 3: at Süd, 1:1.
        test::spieltagZeilenSchreiben(QStringLiteral("Liga1"), 2, {{Date::fromYmd(2024, 11, 23), "Heim", "Nord", "", ""}});
        test::spieltagZeilenSchreiben(QStringLiteral("Liga1"), 3, {{Date::fromYmd(2025, 2, 8), "Süd", "Heim", "1", "1"}});
        schreiben(dateien::temp_monat, RecordWriter().date(Date::fromYmd(2024, 11, 15)));
        // Tuesday is a training day; a session on Tuesday 19.11. with 14 names: 10 present,
        // 1 late, 3 ill.
        schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingstage"), RecordWriter().number(1).number(3));
        QStringList spieler;
        for (int i = 1; i <= 14; ++i) spieler << QStringLiteral("S%1").arg(i);
        Beteiligungssitzung s = als_alte_sitzung(neue_sitzung(Date::fromYmd(2024, 11, 19), spieler));
        for (int i = 0; i < 14; ++i) {
            const char* wort = i < 10 ? "teilgenommen" : i < 11 ? "zu spät" : "krank";
            s.zeilen[static_cast<std::size_t>(i)].anwesenheit = T(QString::fromUtf8(wort));
        }
        Beteiligungsdatei d;
        d.layout = BeteiligungsLayout::Alt;
        d.sitzungen = {s};
        beteiligung_schreiben(d, QStringLiteral("td"));
        dateiinhalte_vergessen();
    }

    PictureBox& zeichnen() {
        bild_.setzeLage(0, 0, 12240, 27360);
        sechs_monate_zeichnen(bild_, monatsseite_lesen(monatsseite_monat(), 6));
        return bild_;
    }
    PictureBox bild_{nullptr, QStringLiteral("Seite")};

    static const ZeichenBefehl* text(const PictureBox& b, const QString& t) {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == t) return &z;
        return nullptr;
    }
};

// March 2025 takes six week rows (the 31st is a Monday): its last row ends above April's
// band and title badges, which begin 0.115 v less the badges' radius of 200 below April's
// block top.
TEST_F(SechsMonateTest, SechsteWochenzeileEndetUeberDemNaechstenMonat) {
    const PictureBox& b = zeichnen();
    const double v = kSeitenHoehe / 5;
    const ZeichenBefehl* tag = text(b, QStringLiteral("31.03."));
    ASSERT_NE(tag, nullptr);
    const ZeichenBefehl* zelle = nullptr;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (&z == tag) break;
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && std::abs(z.p1.y() - tag->p1.y()) < 2 &&
            z.p1.x() < tag->p1.x() && tag->p1.x() - z.p1.x() < 0.02 * kSeitenBreite && z.p2.y() - z.p1.y() > 0.05 * v)
            zelle = &z;
    }
    ASSERT_NE(zelle, nullptr);
    EXPECT_LE(zelle->p2.y(), 1.7 * v + 0.115 * v - 200);
    // A month of five rows keeps its rows' height.
    const ZeichenBefehl* nov = text(b, QStringLiteral("25.11."));
    ASSERT_NE(nov, nullptr);
    EXPECT_NEAR(nov->p1.y(), 0.2 * v + 4 * v / 8, 2);
}

TEST_F(SechsMonateTest, SixMonthsAcrossTheYearWithTheirMarks) {
    const PictureBox& b = zeichnen();
    for (const char* monat : {"November  2024 ", "Dezember  2024 ", "Januar  2025 ", "Februar  2025 ", "März  2025 ",
                              "April  2025 "})
        EXPECT_NE(text(b, QString::fromUtf8(monat)), nullptr) << monat;
    EXPECT_EQ(text(b, QStringLiteral("Mai  2025 ")), nullptr);
    EXPECT_EQ(text(b, QStringLiteral("Oktober  2024 ")), nullptr);

    // Saturday 2 November: a (dark, readable) red day number in the first row's sixth column.
    const double W = kSeitenBreite, u = W / 2.2, v = kSeitenHoehe / 5, cw = u / 7.5, ch = v / 8;
    bool rot = false;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text == QStringLiteral(" 2 ") &&
            std::abs(z.p1.x() - (0.1 * u + 5 * cw + 0.09 * u)) < 2 && std::abs(z.p1.y() - (0.2 * v + 0.03 * v)) < 2)
            rot = z.farbe == kKalenderWochenende;
    EXPECT_TRUE(rot);
    EXPECT_NE(text(b, QStringLiteral("02.11.")), nullptr);

    EXPECT_NE(text(b, QStringLiteral(" 11 / 14 ")), nullptr);  // 10 present and 1 late of 14
    EXPECT_NE(text(b, QStringLiteral("Nord (H) ")), nullptr);  // not played: no result, no square
    EXPECT_NE(text(b, QStringLiteral("Süd (A) 1:1")), nullptr);

    // The draw's square is yellow, in the second place of the day's marks row under its date
    // strip, left of the day number (February's block: the right column's top).
    const Date tag = Date::fromYmd(2025, 2, 8);
    const Monatszelle z = monatszelle(tag);
    const double X = 0.45 * W + 0.1 * u + (z.spalte - 1) * cw;
    const double Y = 0.2 * v + (z.zeile - 1) * ch + 0.03 * v;
    bool gelb = false;
    for (const ZeichenBefehl& k : b.anzeigeliste())
        if (k.art == ZeichenBefehl::Art::Rechteck && k.gefuellt && std::abs((k.p1.x() + k.p2.x()) / 2 - (X + 0.027 * u)) < 2 &&
            k.p1.y() > Y && k.p2.y() < Y + 0.05 * v && k.p2.x() < X + 0.09 * u)
            gelb = k.fuellFarbe == RGB(255, 255, 0);
    EXPECT_TRUE(gelb);

    for (const char* eintrag : {"Ligaspiel", "Pokalspiel", "Trainingseinheit", "Freundschaftss.", "Sondertermin",
                                "Geburtstag", "Nachricht", "Kalender", "MO", "SO"})
        EXPECT_NE(text(b, QString::fromLatin1(eintrag)), nullptr) << eintrag;
}

TEST_F(SechsMonateTest, PrintKeepsTheMonthFileAndEveryConfirmationPrints) {
    const QByteArray monat = test::lesen(dateien::temp_monat);
    meldungen_->antworte(Antwort::Ja);
    hauptfenster().ereignisAusloesen(Hauptereignis::SechsMonateDrucken);
    ASSERT_EQ(pdfs().size(), 1) << QStringList(meldungen_->texte().begin(), meldungen_->texte().end())
                                       .join(u'|')
                                       .toStdString();
    const QString seite = pdfText();
    EXPECT_TRUE(seite.contains(QStringLiteral("April"))) << seite.toStdString();
    EXPECT_TRUE(seite.contains(QStringLiteral("11 / 14")));
    EXPECT_EQ(test::lesen(dateien::temp_monat), monat);
    EXPECT_EQ(test::lesen(QStringLiteral("\\liga\\menu")), QByteArray("\"Kalender\"\r\n"));

    meldungen_->antworte(Antwort::Ja);
    hauptfenster().ereignisAusloesen(Hauptereignis::SechsMonateDrucken);
    EXPECT_EQ(pdfs().size(), 2);
}

// The texts drawn in the cell of a day of March 2025 (the right column's first block, six
// week rows that end above April's heading, 0.72 v for six rows), and that cell in pixels.
std::pair<std::vector<const ZeichenBefehl*>, QRectF> tagestexte(const PictureBox& b, const Date& tag) {
    const double u = b.breite() / 2.2, v = b.hoehe() / 5, cw = u / 7.5, ch = 0.72 * v / 6;
    const Monatszelle z = monatszelle(tag);
    const double x = 0.45 * b.breite() + 0.1 * u + (z.spalte - 1) * cw;
    const double y = 0.2 * v + (z.zeile - 1) * ch;
    const QRectF zelle = QRectF(b.nachPixel(x, y), b.nachPixel(x + cw, y + ch)).adjusted(-1, -1, 1, 1);
    std::vector<const ZeichenBefehl*> texte;
    for (const ZeichenBefehl& t : b.anzeigeliste())
        if (t.art == ZeichenBefehl::Art::Text && !t.text.trimmed().isEmpty() &&
            (zelle.contains(t.skala.nachPixel(t.p1.x(), t.p1.y())) || zelle.contains(test::textTinte(t).center())))
            texte.push_back(&t);
    return {texte, zelle};
}

// Crowded days at the right edge of the page: every text of the day, its headings and its
// labels, keeps its letters inside the day, and no two of them meet; the labels keep four
// letters of their text at the least, as many as do so standing, the last place "+N" for
// the others, so the day still counts all of them.
TEST(SechsMonateEtiketten, VolleTageZeigenVierBuchstabenOderPlusN) {
    test::zeichenUmgebung();
    const Date tag = Date::fromYmd(2025, 3, 30);
    KalenderLigaspiel spiel;
    spiel.tag = tag;
    spiel.heim = QStringLiteral("SV Germania Bietigheim-Bissingen II");
    spiel.gast = QStringLiteral("SpVgg Unterrot-Oberrot 1921");
    struct Fall {
        const char* name;
        std::function<void(Monatsseite&)> fuellen;
        int etiketten;
    };
    const std::vector<Fall> faelle{
        {"two birthdays, a league game, a special date and a cup game",
         [&](Monatsseite& m) {
             m.tage.geburtstage = {{tag, QStringLiteral("Maximilian-Alexander Schneider-Wöhrmann")},
                                   {tag, QStringLiteral("Jürgen Weiß")}};
             m.tage.ligaspiele = {spiel};
             m.tage.sondertermine = {{tag, QStringLiteral("Saisonabschlussfeier im Vereinsheim"), true}};
             m.tage.listenspiele = {{tag, QStringLiteral("TSV Schwäbisch Hall-Hessental"), Listenart::Pokalspiel}};
         },
         5},
        {"four birthdays",
         [&](Monatsseite& m) {
             m.tage.geburtstage = {{tag, QStringLiteral("Quirin Obermaier-Schießl")},
                                   {tag, QStringLiteral("Sebastian Hufnagel")},
                                   {tag, QStringLiteral("Engelbert Großhauser")},
                                   {tag, QStringLiteral("Georg Wiesinger")}};
         },
         4},
    };
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        Monatsseite m;
        m.erster = Date::fromYmd(2024, 12, 1);
        m.letzter = Date::fromYmd(2025, 5, 31);
        f.fuellen(m);
        PictureBox b(nullptr, QStringLiteral("Seite"));
        b.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        sechs_monate_zeichnen(b, m);
        const auto [texte, zelle] = tagestexte(b, tag);
        // Date, day number and the labels.
        ASSERT_GE(texte.size(), 3u);
        int gezeigt = 0, weitere = 0;
        for (std::size_t i = 2; i < texte.size(); ++i) {
            const QString& t = texte[i]->text;
            if (t.startsWith(u'+')) {
                weitere += t.mid(1).toInt();
                continue;
            }
            ++gezeigt;
            EXPECT_GE(t.endsWith(u'…') ? t.size() - 1 : t.size(), 4) << t.toStdString();
        }
        EXPECT_EQ(gezeigt + weitere, f.etiketten);
        for (std::size_t i = 0; i < texte.size(); ++i) {
            const QRectF a = test::textTinte(*texte[i]);
            EXPECT_TRUE(zelle.contains(a)) << texte[i]->text.toStdString();
            for (std::size_t j = i + 1; j < texte.size(); ++j) {
                const QRectF c = a.intersected(test::textTinte(*texte[j]));
                EXPECT_FALSE(c.width() > 1 && c.height() > 1)
                    << texte[i]->text.toStdString() << " / " << texte[j]->text.toStdString();
            }
        }
    }
}

}  // namespace
}  // namespace pwk
