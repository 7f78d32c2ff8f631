// The printed year calendar of a player: the short info's rows on the printer page, the
// season grid with fixtures, results, parts and labels, the legend alone when a selection
// file is missing, and SpielerJahreskalenderDruckSeite printing its page.
#include "printouts/year_calendar_print.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/record_cache.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "core/training/beteiligung.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_menu.h"
#include "platform/form.h"
#include "platform/msgbox.h"
#include "printouts/tests/druckseiten_testhilfe.h"
#include "squad/squad_panels.h"

#include <QFile>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace pwk {
namespace {

using namespace test;

const QString kLiga = QStringLiteral("Kreisliga");
constexpr double W = 10200;
constexpr double H = 27360 / 2.1;
const QColor kHellgrau = RGB(210, 210, 210);
const QColor kLichtgrau = RGB(230, 230, 230);
const QColor kGruen = RGB(0, 255, 0);
const QColor kGelb = RGB(255, 255, 0);

Spieldatei spiel(const QString& gegner, const QStringList& elf, const std::vector<std::array<QString, 3>>& ereignisse) {
    Spieldatei s = Spieldatei::neu(gegner);
    for (int k = 0; k < elf.size(); ++k) s.aufstellung[static_cast<std::size_t>(k)] = elf[k];
    for (const auto& e : ereignisse) {
        Spielereignis ev = Spielereignis::neu(e[0]);
        ev.angabe[0] = e[1];
        ev.angabe[1] = e[2];
        s.ereignisse.push_back(ev);
    }
    return s;
}

// Every band above the month rows (title, name, headings, cup rows, the season's title) lies
// within the frame round the page's blocks, from its left edge to its right one.
void baenderImRahmen(const PictureBox& b) {
    bool rahmen = false;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        rahmen = rahmen || (z.art == ZeichenBefehl::Art::Rechteck && !z.gefuellt && nahe(z.p1.x(), 0.05 * W) &&
                            nahe(z.p1.y(), 0.15 * H) && nahe(z.p2.x(), 1.1 * W));
    EXPECT_TRUE(rahmen);
    int baender = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt || z.p2.y() > 0.4 * H) continue;
        const QRectF k = QRectF(z.p1, z.p2).normalized();
        if (k.width() < 0.5 * W) continue;  // the cells inside the rows
        ++baender;
        EXPECT_GE(k.left(), 0.05 * W - 0.5) << k.top() / H;
        EXPECT_LE(k.right(), 1.1 * W + 0.5) << k.top() / H;
    }
    EXPECT_GE(baender, 5);
}

class JahreskalenderTest : public DruckseitenTest {
protected:
    void SetUp() override {
        DruckseitenTest::SetUp();
        if (HasFatalFailure()) return;
        seite_.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
        auswahldateienSchreiben(kLiga, QStringLiteral("Wir"));
        schreiben(QStringLiteral("\\liga\\ligen"), namensliste({kLiga}));
        ligadateiSchreiben(kLiga, {"Wir", "Nord", "Süd", "West"});
        for (int t = 1; t <= 6; ++t) spieltagZeilenSchreiben(kLiga, t, {});
        schreiben(QStringLiteral("\\temp\\kalenderjahr"), RecordWriter().number(2024));
        schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + kLiga, RecordWriter().number(0));
        spielliste_schreiben(SpielArt::Pokalspiele, kLiga, {});
        spielliste_schreiben(SpielArt::Freundschaftsspiele, kLiga, {});
        schreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td"), RecordWriter().number(0));
        QStringList kader;
        for (int i = 1; i <= 33; ++i) kader << QStringLiteral("S%1").arg(i);
        kader[32] = QStringLiteral("X");
        kaderSchreiben(QStringLiteral("erste"), kader);
        waehlen(QStringLiteral("X"));
    }

    static void waehlen(const QString& t) {
        ListBox& l = *hauptfenster().spielerListe;
        l.clear();
        if (!t.isEmpty()) {
            l.addItem(t);
            l.setText(t);
        }
    }

    PictureBox& zeichnen() {
        dateiinhalte_vergessen();
        schreiben(dateien::druck_aktuell, RecordWriter().text(QStringLiteral("Jahreskalender")));
        EXPECT_EQ(druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, DruckFensterArt::Drucker}), SeitenErgebnis::Gezeichnet);
        return seite_;
    }

    // The filled box drawn last whose corners are these.
    QColor farbeBei(double x1, double y1, double x2, double y2) const {
        QColor c;
        for (const ZeichenBefehl& z : seite_.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && nahe(z.p1.x(), x1) && nahe(z.p1.y(), y1) &&
                nahe(z.p2.x(), x2) && nahe(z.p2.y(), y2))
                c = z.fuellFarbe;
        return c;
    }

    PictureBox seite_{nullptr, QStringLiteral("Seite")};
};

TEST_F(JahreskalenderTest, KurzinfoAufDerDruckseite) {
    // Position 33 counts: a league game with him in the line-up.
    spieldatei_schreiben(QStringLiteral("SP106_Nord2024_(Heim)"), spiel("Nord", {"X"}, {}));
    schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + kLiga, namensliste({"Nord2024_(Heim)"}));
    const PictureBox& b = zeichnen();
    // Each text at its place in its band or box, standing in its middle.
    EXPECT_EQ(textInZeile(b, 0.1 * W, 0.07 * H, 0.1 * H), QStringLiteral("Kurzinfo - Spieler"));
    EXPECT_EQ(textInZeile(b, 0.1 * W, 0.1 * H, 0.15 * H), QStringLiteral("X"));
    EXPECT_TRUE(kastenDa(b, kHellgrau, 0.05 * W, 2605.71, 1.1 * W, 3022.63));
    EXPECT_TRUE(kastenDa(b, kBlau, 663, 0.205 * H, 1020, 0.227 * H));
    EXPECT_EQ(textInZeile(b, 0.066 * W, 0.205 * H, 0.227 * H), QStringLiteral(" 33 "));
    EXPECT_EQ(textInZeile(b, 0.35 * W, 0.205 * H, 0.227 * H), QStringLiteral(" 1 "));
    EXPECT_TRUE(kastenDa(b, kWeiss, 3468, 3296.23, 6120, 3582.86));
    EXPECT_EQ(textInZeile(b, 1173, 3296.23, 3582.86), QStringLiteral("Pokal:"));
    EXPECT_TRUE(kastenDa(b, RGB(160, 160, 160), 0.05 * W, 0.15 * H, 1.1 * W, 0.2 * H));
    baenderImRahmen(b);
    // Each figure column's head stands over it, from the figures' left edge, all on one
    // baseline.
    std::set<std::pair<double, double>> kopfzeilen;  // (top, size)
    for (const auto& [kopf, x] : {std::pair{"Sp", 0.35}, {"Einw.", 0.40}, {"Ausw.", 0.45}, {"Tore", 0.50},
                                  {"Vorlag.", 0.55}, {"TG", 0.638}, {"in%", 0.69}, {"in%(-4)", 0.755},
                                  {"Alter", 0.85}, {"Geburtstag", 0.9}}) {
        std::vector<const ZeichenBefehl*> k;
        for (const ZeichenBefehl* z : texte(b, QString::fromUtf8(kopf)))
            if (z->p1.y() >= 0.15 * H && z->p1.y() < 0.2 * H) k.push_back(z);
        ASSERT_EQ(k.size(), 1u) << kopf;
        EXPECT_TRUE(nahe(k[0]->p1.x(), x * W)) << kopf;
        kopfzeilen.insert({std::round(k[0]->p1.y()), k[0]->schriftGroesse});
    }
    EXPECT_EQ(kopfzeilen.size(), 1u);
    // The player's row on one baseline too: number, name, figures, shares, age and birthday.
    std::set<std::pair<double, double>> zeile;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.p1.y() >= 0.205 * H && z.p1.y() < 0.227 * H)
            zeile.insert({std::round(z.p1.y()), z.schriftGroesse});
    EXPECT_EQ(zeile.size(), 1u);
    EXPECT_EQ(textInZeile(b, 0.755 * W, 0.205 * H, 0.227 * H), QStringLiteral(" 0 "));
    EXPECT_EQ(textInZeile(b, 0.075 * W, 0.313 * H, 0.335 * H), QStringLiteral("Weg 1"));
    EXPECT_TRUE(meldungen_->gezeigt.empty());

    // Nothing selected: no player row and no empty address cells.
    waehlen(QString());
    const PictureBox& leer = zeichnen();
    EXPECT_FALSE(kastenDa(leer, kBlau, 663, 0.205 * H, 1020, 0.227 * H));
    EXPECT_TRUE(texte(leer, QStringLiteral("Pokal:")).empty());
    EXPECT_TRUE(texte(leer, QStringLiteral("Weg 1")).empty());
}

TEST_F(JahreskalenderTest, RasterMitSpieltagErgebnisUndEinsatz) {
    spieltagZeilenSchreiben(kLiga, 3,
                            {{Date::fromYmd(2024, 8, 17), "Wir", "Nord", "2", "1"},
                             {Date::fromYmd(2024, 9, 7), "Süd", "Wir", "0", "2"},
                             {Date::fromYmd(2024, 9, 14), "Wir", "West", "3", "3"},
                             {Date::fromYmd(2024, 9, 21), "West", "Wir", "", ""},
                             {Date::fromYmd(2024, 9, 28), "Wir", "Süd", "10", "9"}});
    spieltagZeilenSchreiben(kLiga, 4, {{Date::fromYmd(2024, 11, 1), "Nord", "Wir", "1", "1"}});
    spieldatei_schreiben(QStringLiteral("SP106_Nord2024_(Heim)"), spiel("Nord", {"X"}, {}));
    schreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + kLiga, namensliste({"Nord2024_(Heim)"}));
    // Cup: starter taken off, then brought on again: yellow.
    spieldatei_schreiben(QStringLiteral("Pokalspiele_P1"),
                         spiel("Ost", {"X"}, {{"Auswechslungen", "X", "Y"}, {"Auswechslungen", "Y", "X"}}));
    spieldatei_schreiben(QStringLiteral("Pokalspiele_P2"), spiel("Ost", {"X"}, {{"Auswechslungen", "X", "Y"}}));
    spielliste_schreiben(SpielArt::Pokalspiele, kLiga,
                         {{"P1", Item::date(Date::fromYmd(2024, 10, 5))}, {"P2", Item::text("12.10.2024")}});
    const PictureBox& b = zeichnen();
    const double T = 0.4 * W / 31, P = 0.1 * H, a = 0.0003 * W, bb = 0.0001 * H;
    const auto x = [&](int n) { return 0.1 * W + (n - 1) * T; };
    const auto y = [&](int ordinal) { return 0.4 * H + (ordinal - 1) * P; };
    // The red half ends at the row's foot strip, which holds the match day's box and number.
    EXPECT_TRUE(kastenDa(b, kRot, 3128.87, 7167.02, 3254.36, 7620.42));
    const QRectF spieltag(QPointF(2925.33, 7621.72), QPointF(3227.57, 7817.14));
    EXPECT_TRUE(kastenDa(b, kWeiss, spieltag.left(), spieltag.top(), spieltag.right(), spieltag.bottom()));
    // On the first day of a month the match day's box stands right of the result box, inside
    // the row, and not left of the row's start.
    EXPECT_TRUE(kastenDa(b, kWeiss, x(1) + 2 * T - a, y(5) + 0.85 * P, x(1) + 4.25 * T + a, y(5) + P));
    EXPECT_FALSE(kastenDa(b, kWeiss, x(1) - 1.5 * T - a, y(5) + 0.85 * P, x(1) + 0.75 * T + a, y(5) + P));
    const auto nummern = texte(b, QStringLiteral(" 3 "));
    EXPECT_TRUE(std::any_of(nummern.begin(), nummern.end(), [&](const ZeichenBefehl* t) { return spieltag.adjusted(-3, -3, 3, 3).contains(t->p1); }));
    const auto ergebnis = [&](int n, int ordinal) {
        return farbeBei(x(n) + 0.75 * T - a, y(ordinal) + 0.7 * P, x(n) + 2 * T + a, y(ordinal) + 0.85 * P);
    };
    struct Fall {
        int tag, ordinal;
        QColor farbe;
    };
    const Fall faelle[] = {{17, 2, kGruen}, {7, 3, kGruen}, {14, 3, kGelb}, {21, 3, kWeiss}, {28, 3, kGruen}};
    for (const Fall& f : faelle) EXPECT_EQ(ergebnis(f.tag, f.ordinal), f.farbe) << f.tag;
    const auto streifen = [&](int n, int ordinal) {
        return farbeBei(x(n) + a, y(ordinal) + 0.5 * P + bb, x(n) + T - a, y(ordinal) + 0.7 * P - bb);
    };
    EXPECT_EQ(streifen(17, 2), kGruen);  // the home game on its fixture's day, in the line-up
    EXPECT_EQ(streifen(5, 4), kGelb);
    EXPECT_EQ(streifen(12, 4), kRot);
    EXPECT_TRUE(textAn(b, QStringLiteral("Juli 24"), 0.1 * W + 0.01 * W, y(1) + bb));
    EXPECT_TRUE(textAn(b, QStringLiteral("Juni 25"), 0.55 * W + 0.01 * W, y(6) + bb));
    EXPECT_TRUE(textAn(b, QStringLiteral("Februar 25"), 0.55 * W + 0.01 * W, y(2) + bb));

    struct Jahr {
        int jahr;
        const char* links;
        const char* rechts;
    };
    for (const Jahr& j : {Jahr{1995, "Juli 00", "Juni 01"}, Jahr{2016, "Juli 16", "Juni 17"}}) {
        schreiben(QStringLiteral("\\temp\\kalenderjahr"), RecordWriter().number(j.jahr));
        const PictureBox& s = zeichnen();
        EXPECT_EQ(texte(s, QString::fromUtf8(j.links)).size(), 1u) << j.jahr;
        EXPECT_EQ(texte(s, QString::fromUtf8(j.rechts)).size(), 1u) << j.jahr;
    }
    // A year file that cannot be read (a text, or damaged): on 18.04.2024 the season that
    // contains today, 2023/24, with its title band, and no message.
    const FixedClock uhr(Date::fromYmd(2024, 4, 18));
    Clock::install(&uhr);
    for (const QByteArray& inhalt : {QByteArray("\"bald\"\r\n"), QByteArray("x\r\n")}) {
        schreiben(QStringLiteral("\\temp\\kalenderjahr"), inhalt);
        const PictureBox& ohne = zeichnen();
        EXPECT_TRUE(kastenDa(ohne, kHellgrau, 0.1 * W, y(1), 0.5 * W, y(1) + P)) << inhalt.constData();
        EXPECT_FALSE(kaesten(ohne, kBlau).empty()) << inhalt.constData();
        EXPECT_EQ(texte(ohne, QStringLiteral("Juli 23")).size(), 1u) << inhalt.constData();
        EXPECT_EQ(texte(ohne, QStringLiteral("Juni 24")).size(), 1u) << inhalt.constData();
        EXPECT_FALSE(texte(ohne, QStringLiteral("Ligaspiel")).empty());
        EXPECT_TRUE(meldungen_->gezeigt.empty()) << inhalt.constData();
    }
    Clock::install(nullptr);
}

TEST_F(JahreskalenderTest, FehlendeDateiWirdEinmalGenannt) {
    spielliste_schreiben(SpielArt::Pokalspiele, kLiga, {{"fehlt", Item::date(Date::fromYmd(2024, 10, 5))}});
    const PictureBox& b = zeichnen();
    ASSERT_EQ(meldungen_->gezeigt.size(), 1u);
    EXPECT_TRUE(meldungen_->gezeigt[0].text.contains(QStringLiteral("Pokalspiele_fehlt")));
    EXPECT_EQ(meldungen_->gezeigt[0].titel, QStringLiteral("Info"));
    EXPECT_TRUE(textAn(b, QStringLiteral("Juli 24"), 0.11 * W, 0.4 * H + 0.0001 * H));  // the rest is drawn
}

// A listed training file without its attendance files (the coded one missing, the season
// course looks for the older one): the main window's own redraws name the missing file once
// while it lasts; every preview and every print of the page that reads it names it again,
// once each.
TEST_F(JahreskalenderTest, FehlendeAnwesenheitsdateienBeiJederVorschauUndJedemDruck) {
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td")));
    QFile::remove(pfad(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td")));
    dateiinhalte_vergessen();
    const auto genannt = [this] {
        int n = 0;
        for (const Meldung& m : meldungen_->gezeigt) n += m.text.contains(QStringLiteral("TDPWK_td")) ? 1 : 0;
        meldungen_->gezeigt.clear();
        return n;
    };
    HauptFenster& haupt = hauptfenster();
    const auto auswahl = [&] {
        haupt.dateifehlerZeigen(saisonverlauf_zeichnen(*haupt.hauptbild, QStringLiteral("X")));
    };
    auswahl();
    EXPECT_EQ(genannt(), 1);
    auswahl();
    EXPECT_EQ(genannt(), 0);  // the main window's own redraw: named once while it lasts

    schreiben(dateien::druck_aktuell, RecordWriter().text(QStringLiteral("Jahreskalender")));
    Forms::show(QStringLiteral("DruckvorschauFenster"));
    DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
    EXPECT_EQ(vorschau.letztesErgebnis(), SeitenErgebnis::Gezeichnet);
    EXPECT_EQ(genannt(), 1);
    vorschau.seiteAnzeigen();  // the preview drawn again
    EXPECT_EQ(genannt(), 1);
    vorschau.druckenKnopf->click();  // printed
    EXPECT_EQ(pdfs().size(), 1);
    EXPECT_EQ(genannt(), 1);
    vorschau.druckenKnopf->click();  // printed again
    EXPECT_EQ(pdfs().size(), 2);
    EXPECT_EQ(genannt(), 1);
    // The player's season print page, printed twice.
    for (int druck = 1; druck <= 2; ++druck) {
        meldungen_->antworte(Antwort::Ja);
        spielerJahreskalenderDrucken();
        EXPECT_EQ(genannt(), 1) << druck;
    }
    EXPECT_EQ(pdfs().size(), 4);

    auswahl();
    EXPECT_EQ(genannt(), 0);  // the main window still remembers it
}

TEST_F(JahreskalenderTest, OhneMannschaftNurDieLegendeUndErsterStart) {
    bool gezeigt = false;
    Forms::registerForm(QStringLiteral("ErsterStartDialog"), [&] {
        auto* f = new Form(QStringLiteral("ErsterStartDialog"));
        gezeigt = true;
        return f;
    });
    QFile::remove(pfad(dateien::aktuelle_mannschaft));
    const PictureBox& b = zeichnen();
    EXPECT_TRUE(gezeigt);
    EXPECT_TRUE(Forms::get(QStringLiteral("ErsterStartDialog"))->isVisible());
    // The band reaches a twentieth of a row below the sample row, so the bold labels'
    // descenders keep off its edge, and up over the goal sample above that row.
    EXPECT_TRUE(kastenDa(b, kLichtgrau, 1020, 13061.14, 9792, 14108.64));
    // The bold labels in the lower part of the legend's sample row.
    EXPECT_EQ(textInZeile(b, 3060, 13725.6, 14108.64), QStringLiteral("Ligaspiel"));
    EXPECT_EQ(textInZeile(b, 9180, 13725.6, 14108.64), QStringLiteral("FSp"));
    EXPECT_TRUE(texte(b, QStringLiteral("Kurzinfo - Spieler")).empty());
    EXPECT_EQ(dateien::druck_schluessel_lesen(), QStringLiteral("Jahreskalender"));
    EXPECT_TRUE(meldungen_->gezeigt.empty());
}

TEST_F(JahreskalenderTest, SpielerJahreskalenderDruckSeiteDrucktBeiJedemJa) {
    meldungen_->antworte(Antwort::Ja);
    spielerJahreskalenderDrucken();
    EXPECT_EQ(pdfSeitenzahl(), 1);
    const QString text = pdfText();
    for (const char* t : {"Kurzinfo - Spieler", "Pokal:", "Juli 24", "Durchg./Ausw./Einw."})
        EXPECT_TRUE(text.contains(QString::fromUtf8(t))) << t << "\n" << text.toStdString();
    const SpielerJahreskalenderDruckSeite& f = Forms::of<SpielerJahreskalenderDruckSeite>();
    EXPECT_EQ(f.windowTitle(), QStringLiteral("Spielerstatistik Drucken"));
    const PictureBox& b = *f.seitenBild;
    EXPECT_TRUE(kastenDa(b, RGB(160, 160, 160), 0.05 * W, 0.162 * H, 1.1 * W, 0.2 * H));
    baenderImRahmen(b);
    bool umrandet = false;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && !z.gefuellt && nahe(z.p1.x(), 0.05 * W) && nahe(z.p1.y(), 0.162 * H) &&
            nahe(z.p2.x(), 1.1 * W))
            umrandet = true;
    EXPECT_TRUE(umrandet);
    EXPECT_TRUE(kastenDa(b, RGB(160, 160, 160), 0.05 * W, 0.25 * H, 1.1 * W, 0.3 * H));  // the rest as the page
    // A second "Ja" prints again.
    meldungen_->antworte(Antwort::Ja);
    spielerJahreskalenderDrucken();
    EXPECT_EQ(pdfs().size(), 2);
}

class JahreskalenderAlterTest : public PdfDruckTest {
protected:
    JahreskalenderAlterTest() : PdfDruckTest(Date::fromYmd(2010, 5, 10)) {}
};

TEST_F(JahreskalenderAlterTest, AmGeburtstagDasNeueAlter) {
    druckseiten_registrieren();
    RecordWriter w;
    w.number(1);
    w.line({T("X"), T("Weg"), T("Ort"), T(""), T(""), T(""), Item::date(Date::fromYmd(1990, 5, 10)), Item()});
    schreiben(QStringLiteral("\\liga\\spielerkader\\erste"), w);
    hauptfenster().spielerListe->addItem(QStringLiteral("X"));
    hauptfenster().spielerListe->setText(QStringLiteral("X"));
    PictureBox seite(nullptr, QStringLiteral("Seite"));
    seite.setzeLage(0, 0, kSeitenBreite, kSeitenHoehe);
    kurzinfo_spieler_drucken({Forms::of<DruckvorschauFenster>(), seite, DruckFensterArt::Drucker});
    EXPECT_EQ(textInZeile(seite, 0.85 * W, 0.205 * H, 0.227 * H), QStringLiteral(" 20 "));
}

}  // namespace
}  // namespace pwk
