// The printed month calendar: grid, month, training days, birthdays, games, special dates,
// message markers and the print itself.
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/record_cache.h"
#include "core/laden/loaders.h"
#include "core/training/beteiligung.h"
#include "drawings/kalender_farben.h"
#include "mainwindow/print_menu.h"
#include "mainwindow/tests/druck_testhilfe.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/month_calendar_print.h"
#include "printouts/printouts_forms.h"

#include <gtest/gtest.h>

#include <set>

#include <algorithm>

namespace pwk {
namespace {

using test::schreiben;
using test::T;

class MonatsdruckTest : public test::PdfDruckTest {
protected:
    MonatsdruckTest() : PdfDruckTest(Date::fromYmd(2024, 12, 10), QStringLiteral("Liga1")) {}
    void SetUp() override {
        test::zeichenUmgebung();
        PdfDruckTest::SetUp();
        if (HasFatalFailure()) return;
        druckseiten_registrieren();
        test::auswahldateienSchreiben(QStringLiteral("Liga1"), QStringLiteral("Heim"));
        schreiben(QStringLiteral("\\liga\\ligen"), test::namensliste({QStringLiteral("Liga1")}));
        test::ligadateiSchreiben(QStringLiteral("Liga1"), {"Heim", "Süd", "Nord", "West"});
        for (int t = 1; t <= 6; ++t) test::spieltagZeilenSchreiben(QStringLiteral("Liga1"), t, {});
        monatSetzen(Date::fromYmd(2024, 12, 17));
    }

    static void monatSetzen(const Date& d) { schreiben(dateien::temp_monat, RecordWriter().date(d)); }

    static void nachrichten(const std::vector<std::pair<Date, QString>>& n) {
        RecordWriter liste;
        liste.number(static_cast<double>(n.size()));
        for (const auto& [tag, text] : n) {
            liste.date(tag);
            schreiben(kNachrichtLiteral + tag.toString(), RecordWriter().text(text));
        }
        schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht_termine"), liste);
    }

    // Draws the page into a picture of the page's size.
    PictureBox& zeichnen() {
        dateiinhalte_vergessen();
        bild_.setzeLage(0, 0, 12240, 27360);
        monatsseite_zeichnen(bild_, monatsseite_lesen(monatsseite_monat()));
        return bild_;
    }
    PictureBox bild_{nullptr, QStringLiteral("Seite")};

    static bool nahe(double a, double b) { return std::abs(a - b) < 2; }
    static const ZeichenBefehl* textBei(const PictureBox& b, double x, double y) {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && nahe(z.p1.x(), x) && nahe(z.p1.y(), y)) return &z;
        return nullptr;
    }
    // The entry of the text t, none when it is not drawn.
    static const ZeichenBefehl* textNamens(const PictureBox& b, const QString& t) {
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == t) return &z;
        return nullptr;
    }
    // Whether the point lies in the day's cell below its date strip and day number.
    static bool imTag(const Monatsraster54& g, const Date& tag, QPointF p) {
        const Monatszelle z = monatszelle(tag);
        return p.x() >= g.links(z.spalte) && p.x() <= g.links(z.spalte) + g.cw &&
               p.y() >= g.oben(z.zeile) + 0.053 * g.H - 2 && p.y() <= g.oben(z.zeile) + g.ch;
    }
    static bool hatText(const PictureBox& b, const QString& t) { return textNamens(b, t) != nullptr; }
    // The colour of the star drawn last around (x0, y0); invalid when there is none.
    static QColor stern(const PictureBox& b, QPointF p) {
        QColor c;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Linie && nahe((z.p1.x() + z.p2.x()) / 2, p.x()) && z.p2.x() - z.p1.x() > 20 &&
                nahe(z.p1.y(), p.y() - 1))
                c = z.farbe;
        return c;
    }
    static const ZeichenBefehl* kastenBei(const PictureBox& b, double x, double y) {
        const ZeichenBefehl* k = nullptr;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && nahe(z.p1.x(), x) && nahe(z.p1.y(), y) &&
                (z.gefuellt || z.linienBreite > 1)) {
                k = &z;
            }
        return k;
    }
};

TEST_F(MonatsdruckTest, GitterMonatSpielUndTraining) {
    test::spieltagZeilenSchreiben(QStringLiteral("Liga1"), 3, {{Date::fromYmd(2024, 12, 14), "Süd", "Heim", "3", "1"}});
    test::spieltagZeilenSchreiben(QStringLiteral("Liga1"), 4, {{Date::fromYmd(2024, 12, 21), "Süd", "Heim", "3", ""}});
    // A session on 12.12. with 15 names: 10 present, 2 late, 3 ill.
    QStringList spieler;
    for (int i = 1; i <= 15; ++i) spieler << QStringLiteral("S%1").arg(i);
    Beteiligungssitzung s = als_alte_sitzung(neue_sitzung(Date::fromYmd(2024, 12, 12), spieler));
    for (int i = 0; i < 15; ++i) {
        const char* wort = i < 10 ? "teilgenommen" : i < 12 ? "zu spät" : "krank";
        s.zeilen[static_cast<std::size_t>(i)].anwesenheit = T(QString::fromUtf8(wort));
    }
    Beteiligungsdatei d;
    d.layout = BeteiligungsLayout::Alt;
    d.sitzungen = {s};
    beteiligung_schreiben(d, QStringLiteral("td"));

    const PictureBox& b = zeichnen();
    const Monatsraster54 g(b);
    // The month's name once, as the heading band's title with its shadow (the grey month band
    // below it holds no second one): December's name ends in a blank.
    const auto titel = std::count_if(b.anzeigeliste().begin(), b.anzeigeliste().end(), [](const ZeichenBefehl& z) {
        return z.art == ZeichenBefehl::Art::Text && z.text == QStringLiteral("Dezember  2024 ");
    });
    EXPECT_EQ(titel, 2);

    const ZeichenBefehl* eins = textBei(b, g.links(7) + 0.098 * g.W, g.oben(1) + 0.03 * g.H);
    ASSERT_NE(eins, nullptr);
    EXPECT_EQ(eins->text, QStringLiteral(" 1 "));
    EXPECT_EQ(eins->farbe, kKalenderWochenende);  // the dark red, readable on the grey
    EXPECT_TRUE(eins->fett);
    const ZeichenBefehl* zwei = textBei(b, g.links(1) + 0.098 * g.W, g.oben(1) + 0.03 * g.H + g.ch);
    ASSERT_NE(zwei, nullptr);
    EXPECT_EQ(zwei->text, QStringLiteral(" 2 "));
    EXPECT_FALSE(zwei->fett);
    const ZeichenBefehl* letzter = textBei(b, g.links(2) + 0.098 * g.W, g.oben(6) + 0.03 * g.H);
    ASSERT_NE(letzter, nullptr);
    EXPECT_EQ(letzter->text, QStringLiteral(" 31 "));

    // Today (10.12.) framed in red, three pixels wide.
    const ZeichenBefehl* heute = kastenBei(b, g.links(2), g.oben(3));
    ASSERT_NE(heute, nullptr);
    EXPECT_EQ(heute->farbe, kRot);
    EXPECT_EQ(heute->linienBreite, 3);
    EXPECT_FALSE(heute->gefuellt);

    // The away game at Süd, lost 3:1: red star, red result box, the label.
    const QPointF p = g.punkt(Date::fromYmd(2024, 12, 14), 0.2, 0.5);
    EXPECT_EQ(stern(b, p), kRot);
    // The star stands over the day's labels: no filled box drawn after its lines covers it.
    {
        std::size_t letzteSternlinie = 0, letzterKastenDarueber = 0;
        for (std::size_t i = 0; i < b.anzeigeliste().size(); ++i) {
            const ZeichenBefehl& z = b.anzeigeliste()[i];
            if (z.art == ZeichenBefehl::Art::Linie && z.farbe == kRot && nahe(z.p1.y(), p.y() - 1) &&
                std::abs(z.p1.x() - p.x()) < 200)
                letzteSternlinie = i;
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt &&
                QRectF(z.p1, z.p2).normalized().contains(QPointF(p.x(), p.y() - 20)))
                letzterKastenDarueber = i;
        }
        EXPECT_GT(letzteSternlinie, letzterKastenDarueber);
    }
    const ZeichenBefehl* ergebnis = kastenBei(b, g.ergebnisfeld(Date::fromYmd(2024, 12, 14)).left(),
                                              g.ergebnisfeld(Date::fromYmd(2024, 12, 14)).top());
    ASSERT_NE(ergebnis, nullptr);
    EXPECT_EQ(ergebnis->fuellFarbe, kRot);
    EXPECT_TRUE(hatText(b, QStringLiteral("Süd (A) 3:1")));
    // Only the home goals entered: the score as it stands and a white result box.
    EXPECT_TRUE(hatText(b, QStringLiteral("Süd (A) 3:")));
    const ZeichenBefehl* offen = kastenBei(b, g.ergebnisfeld(Date::fromYmd(2024, 12, 21)).left(),
                                           g.ergebnisfeld(Date::fromYmd(2024, 12, 21)).top());
    ASSERT_NE(offen, nullptr);
    EXPECT_EQ(offen->fuellFarbe, kWeiss);

    // The session: blue star and " 12 / 15 " in white; no other day is a training day.
    const QPointF t = g.punkt(Date::fromYmd(2024, 12, 12), 0.7, 0.5);
    EXPECT_EQ(stern(b, t), kBlau);
    const ZeichenBefehl* teil = textNamens(b, QStringLiteral(" 12 / 15 "));
    ASSERT_NE(teil, nullptr);
    EXPECT_TRUE(imTag(g, Date::fromYmd(2024, 12, 12), teil->p1));
    EXPECT_EQ(teil->farbe, kWeiss);
    EXPECT_FALSE(stern(b, g.punkt(Date::fromYmd(2024, 12, 11), 0.7, 0.5)).isValid());
}

// A long opponent's name needs a smaller size than the session's figures: every label of the
// page takes that one size; and every star stands in the row under the date strip, above
// the labels, so no star line runs through a label.
TEST_F(MonatsdruckTest, EtikettenInEinerGroesseUndSterneUeberDenEtiketten) {
    test::spieltagZeilenSchreiben(QStringLiteral("Liga1"), 3,
                                  {{Date::fromYmd(2024, 12, 14), "Sportfreunde Großaltdorf-Vellberg", "Heim", "3", "1"}});
    QStringList spieler;
    for (int i = 1; i <= 15; ++i) spieler << QStringLiteral("S%1").arg(i);
    Beteiligungsdatei d;
    d.layout = BeteiligungsLayout::Alt;
    d.sitzungen = {als_alte_sitzung(neue_sitzung(Date::fromYmd(2024, 12, 12), spieler))};
    beteiligung_schreiben(d, QStringLiteral("td"));

    const PictureBox& b = zeichnen();
    const Monatsraster54 g(b);
    std::set<double> groessen;
    int etiketten = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text) continue;
        for (const Date& tag : {Date::fromYmd(2024, 12, 12), Date::fromYmd(2024, 12, 14)}) {
            if (!imTag(g, tag, z.p1)) continue;
            groessen.insert(z.schriftGroesse);
            ++etiketten;
        }
    }
    EXPECT_EQ(etiketten, 2);
    EXPECT_EQ(groessen.size(), 1u);
    EXPECT_LT(*groessen.begin(), 8);
    for (const Date& tag : {Date::fromYmd(2024, 12, 12), Date::fromYmd(2024, 12, 14)}) {
        const Monatszelle z = monatszelle(tag);
        const QRectF zelle(QPointF(g.links(z.spalte), g.oben(z.zeile)), QPointF(g.links(z.spalte) + g.cw, g.oben(z.zeile) + g.ch));
        int linien = 0;
        for (const ZeichenBefehl& l : b.anzeigeliste()) {
            if (l.art != ZeichenBefehl::Art::Linie || !zelle.contains(l.p1)) continue;
            if (l.farbe != kRot && l.farbe != kBlau) continue;
            ++linien;
            EXPECT_LT(l.p1.y(), g.oben(z.zeile) + 0.053 * g.H) << tag.toString().toStdString();
        }
        EXPECT_GT(linien, 0) << tag.toString().toStdString();
    }
}

TEST_F(MonatsdruckTest, MarkierungenDerNachrichtenUndListen) {
    nachrichten({{Date::fromYmd(2024, 12, 3), QStringLiteral("[Ligaspiel]gegen Nord")},
                 {Date::fromYmd(2024, 12, 4), QStringLiteral("[ligaspiel] klein")},
                 {Date::fromYmd(2025, 1, 2), QStringLiteral("nächster Monat")}});
    schreiben(QStringLiteral("/liga/spiele/Pokalspiele_Liga1"),
              RecordWriter().number(1).line({T(QStringLiteral("Pokal")), T(QStringLiteral("20.12.2024"))}));
    schreiben(QStringLiteral("/liga/spiele/Freundschaftsspiele_Liga1"),
              RecordWriter().number(1).line({T(QStringLiteral("Freund")), T(QStringLiteral("20.12.2024"))}));
    schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingstage"), RecordWriter().number(2).number(2).number(4));
    schreiben(QStringLiteral("\\WPK_sondertermine"),
              RecordWriter().number(1).line({Item::date(Date::fromYmd(2024, 12, 24)), T(QStringLiteral("Feier"))}));

    const PictureBox& b = zeichnen();
    const Monatsraster54 g(b);
    auto punkt = [&](int tag, double fx, double fy) { return g.punkt(Date::fromYmd(2024, 12, tag), fx, fy); };
    EXPECT_EQ(stern(b, punkt(3, 0.2, 0.5)), kRot);
    EXPECT_FALSE(stern(b, punkt(3, 0.7, 0.8)).isValid());
    EXPECT_EQ(stern(b, punkt(4, 0.7, 0.8)), RGB(255, 128, 0));
    // Cup and friendly game on one day: the friendly's star lies on top, each has its label
    // in the day, the friendly's after the cup game's.
    EXPECT_EQ(stern(b, punkt(20, 0.7, 0.5)), RGB(155, 255, 255));
    const ZeichenBefehl* pokal = textNamens(b, QStringLiteral("Pokal"));
    const ZeichenBefehl* freund = textNamens(b, QStringLiteral("Freund"));
    ASSERT_NE(pokal, nullptr);
    ASSERT_NE(freund, nullptr);
    EXPECT_TRUE(imTag(g, Date::fromYmd(2024, 12, 20), pokal->p1));
    EXPECT_TRUE(imTag(g, Date::fromYmd(2024, 12, 20), freund->p1));
    EXPECT_LT(pokal, freund);
    // The friendly's label: the last filled box before its text.
    QColor fuellung;
    for (const ZeichenBefehl* z = &b.anzeigeliste().front(); z != freund; ++z)
        if (z->art == ZeichenBefehl::Art::Rechteck && z->gefuellt) fuellung = z->fuellFarbe;
    EXPECT_EQ(fuellung, RGB(155, 255, 255));
    EXPECT_EQ(stern(b, punkt(24, 0.7, 0.8)), RGB(255, 255, 0));
    EXPECT_TRUE(hatText(b, QStringLiteral("Feier")));
    // Weekdays 2 and 4: every Monday and Wednesday of December, nothing else.
    for (int tag = 1; tag <= 31; ++tag) {
        const int wt = Date::fromYmd(2024, 12, tag).weekday();
        const bool erwartet = wt == 2 || wt == 4;
        if (tag == 20) continue;  // the friendly game's star at the same point
        EXPECT_EQ(stern(b, punkt(tag, 0.7, 0.5)) == kBlau, erwartet) << tag;
    }
    // The legend's seven names.
    for (const char* n : {"Ligaspiel", "Pokalspiel", "Trainingseinheit", "Freundschaftss.", "Sondertermin",
                          "Geburtstag", "Nachricht"}) {
        EXPECT_TRUE(hatText(b, QString::fromLatin1(n))) << n;
    }
}

TEST_F(MonatsdruckTest, GeburtstagAmNeunundzwanzigstenFebruar) {
    RecordWriter w;
    w.number(1).line({T(QStringLiteral("Schalt")), T(QString()), T(QString()), T(QString()), T(QString()), T(QString()),
                      Item::date(Date::fromYmd(1996, 2, 29)), Item()});
    schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);
    for (const auto& [jahr, markiert] : {std::pair{2024, true}, std::pair{2025, false}}) {
        monatSetzen(Date::fromYmd(jahr, 2, 1));
        const PictureBox& b = zeichnen();
        EXPECT_EQ(hatText(b, QStringLiteral("Schalt")), markiert) << jahr;
    }
    const PictureBox& b = zeichnen();
    const Monatsraster54 g(b);
    EXPECT_EQ(stern(b, g.punkt(Date::fromYmd(2025, 2, 28), 0.2, 0.8)).isValid(), false);
}

TEST_F(MonatsdruckTest, MenueDrucktJedesMalUndSchreibtDieAnsicht) {
    schreiben(dateien::menu, RecordWriter().text(QStringLiteral("Tabelle")));
    meldungen_->standard = Antwort::Ja;
    aktuellenMonatDrucken();
    ASSERT_TRUE(Forms::isLoaded<MonatskalenderDruckSeite>());
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_TRUE(pdfText().contains(QStringLiteral("Dezember")));
    EXPECT_EQ(test::lesen(dateien::menu), QByteArray("\"Kalender\"\r\n"));
    aktuellenMonatDrucken();
    EXPECT_EQ(pdfs().size(), 2);
}

TEST_F(MonatsdruckTest, DefekteDateiWirdGenannt) {
    schreiben(QStringLiteral("\\WPK_sondertermine"), QByteArray("3\r\n#2024-12-24#,\"a\"\r\n"));
    const auto genannt = [this] {
        int n = 0;
        for (const Meldung& m : meldungen_->gezeigt)
            if (m.text.contains(QStringLiteral("WPK_sondertermine")) && m.titel == QStringLiteral("Info")) ++n;
        meldungen_->gezeigt.clear();
        return n;
    };
    MonatskalenderDruckSeite& f = oeffnen<MonatskalenderDruckSeite>();
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_EQ(genannt(), 1);
    EXPECT_TRUE(hatText(*f.seitenBild, QStringLiteral("Dezember  2024 ")));
    // Every print the user asks for names it again, once.
    meldungen_->standard = Antwort::Ja;
    aktuellenMonatDrucken();
    EXPECT_EQ(pdfs().size(), 2);
    EXPECT_EQ(genannt(), 1);
}

}  // namespace
}  // namespace pwk
