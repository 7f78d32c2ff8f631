// The month calendar: grid, day cells, training marks, today, league games of every league,
// markers, the "[Text]" band, the month's message list and the heading band.
#include "calendar/tests/kalender_testhilfe.h"

#include "calendar/month_calendar.h"
#include "core/kalender/kalendertage.h"
#include "core/training/beteiligung.h"
#include "platform/tests/text_tinte.h"

#include <set>

namespace pwk::test {
namespace {

const QColor kTrainingsblau(100, 100, 255);

class MonatskalenderTest : public KalenderTest {
protected:
    MonatskalenderTest() : KalenderTest(Date::fromYmd(2024, 9, 10)) {}

    void SetUp() override {
        KalenderTest::SetUp();
        if (HasFatalFailure()) return;
        schreiben(QStringLiteral("\\liga\\temp_monat"), RecordWriter().date(Date::fromYmd(2024, 9, 20)));
    }

    // Draws the calendar through the main window's procedure and gives the grid.
    PictureBox& zeichnen() {
        laden();
        hauptfenster_prozeduren().monatskalender_zeichnen();
        return *hauptfenster().hauptbild;
    }
    static Monatsraster raster(const PictureBox& b) { return Monatsraster(b.scaleWidth(), b.scaleHeight()); }

    // A text's ink in the picture's units.
    static QRectF tinte(const PictureBox& b, const ZeichenBefehl& z) {
        const QRectF p = textTinte(z);
        return {b.nachSkala(p.topLeft()), b.nachSkala(p.bottomRight())};
    }
    // Whether the text's ink lies in the area, within a pixel.
    static bool innerhalb(const PictureBox& b, const ZeichenBefehl& z, double x1, double y1, double x2, double y2) {
        const QRectF t = tinte(b, z);
        const double px = b.abbildung().proPixelX, py = b.abbildung().proPixelY;
        return t.left() >= x1 - px && t.right() <= x2 + px && t.top() >= y1 - py && t.bottom() <= y2 + py;
    }
    // Whether the text's ink lies in the cell (c, r) below its date strip and weekday.
    static bool imTag(const PictureBox& b, const Monatsraster& g, int c, int r, const ZeichenBefehl& z) {
        return innerhalb(b, z, g.x1(c), g.y1(r) + 0.053 * g.H, g.x2(c), g.y2(r));
    }
    // The fill of the label under a text: the last filled box drawn before it around its ink.
    static QColor etikettfarbe(const PictureBox& b, const ZeichenBefehl& t) {
        const QPointF mitte = tinte(b, t).center();
        QColor f;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (&z == &t) break;
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && QRectF(z.p1, z.p2).normalized().contains(mitte))
                f = z.fuellFarbe;
        }
        return f;
    }
    // The colour of the star in place `platz` of cell (c, r)'s row of marks.
    static QColor marke(const PictureBox& b, const Monatsraster& g, int c, int r, int platz) {
        const Markenreihe m = g.markenreihe(c, r);
        const QPointF p = m.punkt(platz);
        return sternfarbe(b, p.x(), p.y(), m.sternmass());
    }
};

TEST_F(MonatskalenderTest, GitterTageUndTraining) {
    schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"),
              RecordWriter().number(1).date(Date::fromYmd(2024, 9, 5)));
    RecordWriter v;
    v.number(2);
    v.line({Item::date(Date::fromYmd(2024, 9, 5)), T("Technik_ABCDEFGH"), T("Herbst"), N(3), N(12), T("Rot")});
    v.line({Item::date(Date::fromYmd(2024, 9, 6)), T("Lauf_ABCDEFGH"), T(""), N(1), N(1), T("-")});
    schreiben(QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt"), v);
    // A session of 8 named players, 1 present, on the planned day; one on 6 September.
    Beteiligungssitzung sitzung = neue_sitzung(Date::fromYmd(2024, 9, 5), {"A", "B", "C", "D", "E", "F", "G", "H"});
    for (int k = 1; k < 8; ++k) sitzung.zeilen[static_cast<std::size_t>(k)].anwesenheit = N(2);
    beteiligung_schreiben({BeteiligungsLayout::Kodiert, {sitzung, neue_sitzung(Date::fromYmd(2024, 9, 6), {"A"})}},
                          QStringLiteral("td"));

    PictureBox& b = zeichnen();
    const Monatsraster g = raster(b);
    EXPECT_EQ(lesen(QStringLiteral("\\liga\\menu")), QByteArray("\"Kalender\"\r\n"));

    // 1 September 2024 is a Sunday: cell 7; the 30th lies in row 6, column 1.
    const ZeichenBefehl* erster = textBei(b, 0.935 * g.Wp, 0.205 * g.H);
    ASSERT_NE(erster, nullptr);
    EXPECT_EQ(erster->text, QStringLiteral("01.09."));
    const ZeichenBefehl* dreissig = textBei(b, g.x1(1) + 0.035 * g.Wp, g.y1(6) + 0.005 * g.H);
    ASSERT_NE(dreissig, nullptr);
    EXPECT_EQ(dreissig->text, QStringLiteral("30.09."));
    for (int n : {1, 2, 3, 4, 5, 6, 37, 38, 39, 40, 41, 42}) {
        const int c = (n - 1) % 7 + 1, r = (n - 1) / 7 + 1;
        EXPECT_TRUE(fuellungen(b, g.x1(c), g.y1(r)).empty()) << "cell " << n;
    }
    // Day 1: light cell, black strip; day 2: darker cell, dark grey strip.
    EXPECT_EQ(fuellungen(b, g.x1(7), g.y1(1)), (std::vector<QColor>{QColor(190, 190, 190), QColor(0, 0, 0)}));
    EXPECT_EQ(fuellungen(b, g.x1(1), g.y1(2)), (std::vector<QColor>{QColor(160, 160, 160), QColor(50, 50, 50)}));

    // Today, 10 September, in row 3, column 2: "Heute" in the yellow band left of the weekday.
    const ZeichenBefehl* heute = text(b, QStringLiteral("Heute"));
    ASSERT_NE(heute, nullptr);
    EXPECT_TRUE(nahe(heute->p1.x(), g.x1(2) + 0.005 * g.Wp));
    EXPECT_TRUE(innerhalb(b, *heute, g.x1(2), g.y1(3) + 0.03 * g.H, g.x1(2) + 0.1 * g.Wp, g.y1(3) + 0.053 * g.H));
    EXPECT_EQ(texte(b, QStringLiteral("Heute")).size(), 1u);
    EXPECT_NE(text(b, QStringLiteral("September 2024")), nullptr);

    // 5 September (row 2, column 4): the training box, then the red band of plan "Herbst"
    // over its upper part, and one white "TE" in the blue part below the band.
    const double x = g.x2(4) - 0.025 * g.Wp;
    EXPECT_EQ(fuellungen(b, x, g.y1(2)), (std::vector<QColor>{kTrainingsblau, kRot}));
    // The mark is drawn, and where "TE" fits it (not in a small picture) it stands inside.
    const std::vector<const ZeichenBefehl*> tes = texte(b, QStringLiteral("TE"));
    EXPECT_LE(tes.size(), 1u);
    for (const ZeichenBefehl* te : tes) {
        EXPECT_EQ(te->farbe, kWeiss);
        EXPECT_TRUE(innerhalb(b, *te, x, g.y1(2) + 0.012 * g.H, g.x2(4), g.y1(2) + 0.03 * g.H));
    }
    EXPECT_TRUE(texte(b, QStringLiteral("…")).empty());  // a mark is never cut to nothing
    // 6 September holds an assignment but is no planned day: nothing.
    EXPECT_TRUE(fuellungen(b, g.x2(5) - 0.025 * g.Wp, g.y1(2)).empty());
    // The attendance of the planned day's session inside its day, on a white label.
    const ZeichenBefehl* prozent = text(b, QStringLiteral("13%"));
    ASSERT_NE(prozent, nullptr);
    EXPECT_TRUE(prozent->fett);
    EXPECT_TRUE(imTag(b, g, 4, 2, *prozent));
    EXPECT_EQ(etikettfarbe(b, *prozent), kWeiss);
    EXPECT_EQ(text(b, QStringLiteral("100%")), nullptr);
}

TEST_F(MonatskalenderTest, SpieleMarkenNachrichtenUndListe) {
    // Liga1: Heim-Nord on Saturday 7 September, not played.
    spieltagSchreiben(QStringLiteral("Liga1"), 1, {{QStringLiteral("Heim"), QStringLiteral("Nord"), "", ""}},
                      Date::fromYmd(2024, 9, 7));
    // Liga2: Süd-Heim 1:3 on 14 September; Heim-X on 1 October is not drawn.
    ligaSchreiben(QStringLiteral("Liga2"), {QStringLiteral("Süd"), QStringLiteral("Heim"), QStringLiteral("X"),
                                           QStringLiteral("Y")},
                  6);
    spieltagSchreiben(QStringLiteral("Liga2"), 1, {{QStringLiteral("Süd"), QStringLiteral("Heim"), "1", "3"}},
                      Date::fromYmd(2024, 9, 14));
    spieltagSchreiben(QStringLiteral("Liga2"), 2, {{QStringLiteral("Heim"), QStringLiteral("X"), "", ""}},
                      Date::fromYmd(2024, 10, 1));
    schreiben(QStringLiteral("\\liga\\ligen"), namensliste({QStringLiteral("Liga1"), QStringLiteral("Liga2")}));
    schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht_termine"),
              RecordWriter().number(2).date(Date::fromYmd(2024, 9, 12)).date(Date::fromYmd(2024, 9, 20)));
    schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht12.09.2024"), RecordWriter().text("[Ligaspiel] Derby"));
    schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht20.09.2024"), RecordWriter().text("[Text] Grillen"));
    RecordWriter s;
    s.number(1);
    s.line({Item::date(Date::fromYmd(2024, 9, 25)), T("Fest")});
    schreiben(QStringLiteral("\\WPK_sondertermine"), s);
    RecordWriter pokal;
    pokal.number(1);
    pokal.line({T("Pokal1"), T("25.09.2024")});
    schreiben(QStringLiteral("/liga/spiele/Pokalspiele_Liga1"), pokal);
    schreiben(QStringLiteral("/liga/spiele/Freundschaftsspiele_Liga1"), RecordWriter().number(0));

    PictureBox& b = zeichnen();
    const Monatsraster g = raster(b);

    // 7 September: row 2, column 6; the league star first in the row under the date strip.
    EXPECT_EQ(marke(b, g, 6, 2, 0), kRot);
    // Not played: the opponent black on white, the weekday on grey at the weekend, both
    // inside the day.
    const ZeichenBefehl* nord = text(b, QStringLiteral("Nord (H) "));
    ASSERT_NE(nord, nullptr);
    EXPECT_EQ(nord->farbe, kSchwarz);
    EXPECT_TRUE(imTag(b, g, 6, 2, *nord));
    EXPECT_EQ(etikettfarbe(b, *nord), kWeiss);
    const ZeichenBefehl* sa = nullptr;
    for (const ZeichenBefehl* t : texte(b, QStringLiteral("Sa")))
        if (imTag(b, g, 6, 2, *t)) sa = t;
    ASSERT_NE(sa, nullptr);
    EXPECT_EQ(etikettfarbe(b, *sa), QColor(210, 210, 210));

    // 14 September: row 3, column 6, an away win of another league.
    // Played: the opponent white on dark grey, the score on the result's green.
    const ZeichenBefehl* sued = text(b, QStringLiteral("Süd (A) "));
    ASSERT_NE(sued, nullptr);
    EXPECT_EQ(sued->farbe, kWeiss);
    EXPECT_TRUE(imTag(b, g, 6, 3, *sued));
    EXPECT_EQ(etikettfarbe(b, *sued), QColor(100, 100, 100));
    EXPECT_EQ(marke(b, g, 6, 3, 0), kRot);
    const QRectF feld = g.markenreihe(6, 3).ergebnisfeld();
    ASSERT_NE(kastenBei(b, feld.left(), feld.top()), nullptr);
    EXPECT_EQ(kastenBei(b, feld.left(), feld.top())->fuellFarbe, QColor(0, 255, 0));
    EXPECT_TRUE(g.markenreihe(6, 3).reihe.contains(feld));
    const ZeichenBefehl* ergebnis = text(b, QStringLiteral("1:3"));
    ASSERT_NE(ergebnis, nullptr);
    EXPECT_TRUE(imTag(b, g, 6, 3, *ergebnis));
    EXPECT_EQ(etikettfarbe(b, *ergebnis), QColor(0, 255, 0));
    EXPECT_EQ(text(b, QStringLiteral("X (H) ")), nullptr);

    // "[Ligaspiel] Derby" on 12 September (row 3, column 4): red marker, first list row.
    EXPECT_EQ(marke(b, g, 4, 3, 4), kRot);
    // The list row: the day in the grey box beside the red one, the text after it.
    const ZeichenBefehl* tag = nullptr;  // not the day's own date in its cell
    for (const ZeichenBefehl* t : texte(b, QStringLiteral("12.09.")))
        if (t->p1.y() >= 0.8 * g.H - 1) tag = t;
    ASSERT_NE(tag, nullptr);
    const ZeichenBefehl* derby = text(b, QStringLiteral("Derby"));
    ASSERT_NE(derby, nullptr);
    EXPECT_GE(derby->p1.x(), 0.64 * g.Wp - 1);
    EXPECT_TRUE(innerhalb(b, *tag, 0.6 * g.Wp, 0.8 * g.H, derby->p1.x(), 0.82 * g.H));
    EXPECT_TRUE(innerhalb(b, *derby, 0.64 * g.Wp, 0.8 * g.H, 1.05 * g.Wp, 0.82 * g.H));
    EXPECT_EQ(kastenBei(b, 0.58 * g.Wp, 0.8 * g.H)->fuellFarbe, kRot);
    // "[Text] Grillen" on 20 September (row 4, column 5): a red label with the rest, white.
    const ZeichenBefehl* grillen = nullptr;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text.trimmed() == QStringLiteral("Grillen")) grillen = &z;
    ASSERT_NE(grillen, nullptr);
    EXPECT_EQ(grillen->farbe, kWeiss);
    EXPECT_TRUE(imTag(b, g, 5, 4, *grillen));
    EXPECT_EQ(etikettfarbe(b, *grillen), kRot);
    EXPECT_EQ(texte(b, QStringLiteral("Grillen")).size() + texte(b, QStringLiteral(" Grillen")).size(), 1u);
    // 25 September (row 5, column 3): the special date's yellow star under the cup's magenta.
    EXPECT_EQ(marke(b, g, 3, 5, 4), QColor(255, 0, 255));
    // The legend is drawn last.
    EXPECT_EQ(b.texte().back(), QStringLiteral("Nachricht"));
}

TEST_F(MonatskalenderTest, GeburtstageEinmalJeNameAuchAmNeujahr) {
    auto kader = [](const QString& name, const std::vector<std::pair<QString, Date>>& spieler) {
        RecordWriter w;
        w.number(static_cast<double>(spieler.size()));
        for (const auto& [n, geb] : spieler) w.line({T(n), T(""), T(""), T(""), T(""), T(""), Item::date(geb), Item()});
        schreiben(QStringLiteral("\\liga\\spielerkader\\") + name, w);
    };
    kader(QStringLiteral("erste"), {{QStringLiteral("Anna"), Date::fromYmd(1990, 9, 3)},
                                    {QStringLiteral("Bert"), Date::fromYmd(1991, 9, 3)},
                                    {QStringLiteral("Maximilian-Alexander Schneider-Wöhrmann"), Date::fromYmd(1992, 9, 3)},
                                    {QStringLiteral("Neu"), Date::fromYmd(1991, 1, 1)},
                                    {QStringLiteral("Heutig"), Date::fromYmd(1993, 9, 10)}});
    kader(QStringLiteral("alt"), {{QStringLiteral("Anna"), Date::fromYmd(1990, 9, 3)}});
    schreiben(QStringLiteral("\\liga\\Spielerkader_alle"), namensliste({QStringLiteral("erste"), QStringLiteral("alt")}));
    PictureBox& b = zeichnen();
    const Monatsraster g = raster(b);
    // 3 September: row 2, column 2; two names, each once, inside the day and not over each
    // other.
    EXPECT_EQ(marke(b, g, 2, 2, 3), QColor(0, 255, 0));
    ASSERT_EQ(texte(b, QStringLiteral("Anna")).size(), 1u);
    const ZeichenBefehl* anna = text(b, QStringLiteral("Anna"));
    const ZeichenBefehl* bert = text(b, QStringLiteral("Bert"));
    ASSERT_NE(bert, nullptr);
    EXPECT_TRUE(imTag(b, g, 2, 2, *anna));
    EXPECT_TRUE(imTag(b, g, 2, 2, *bert));
    EXPECT_FALSE(tinte(b, *anna).intersects(tinte(b, *bert)));
    // A long name shrinks, breaks or is cut, and stays in its day all the same.
    int lang = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || !(z.text.startsWith(QStringLiteral("Max")) || z.text.contains(u'ö')))
            continue;
        ++lang;
        EXPECT_TRUE(imTag(b, g, 2, 2, z)) << z.text.toStdString();
    }
    EXPECT_GE(lang, 1);
    // Today, 10 September (row 3, column 2): the birthday's star stands in the row of marks
    // after "Heute", not on it nor on the labels below.
    const ZeichenBefehl* heuteText = text(b, QStringLiteral("Heute"));
    ASSERT_NE(heuteText, nullptr);
    const QRectF reihe = g.markenreihe(2, 3).reihe;
    int sternlinien = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Linie || z.farbe != QColor(0, 255, 0)) continue;
        if (z.p1.x() < g.x1(2) || z.p1.x() > g.x2(2) || z.p1.y() < g.y1(3) || z.p1.y() > g.y2(3)) continue;
        ++sternlinien;
        EXPECT_GE(z.p1.y(), reihe.top());
        EXPECT_LE(z.p1.y(), reihe.bottom());
        EXPECT_GT(std::min(z.p1.x(), z.p2.x()), tinte(b, *heuteText).right());
        EXPECT_LE(std::max(z.p1.x(), z.p2.x()), reihe.right());
    }
    EXPECT_GT(sternlinien, 0);

    // January 2025 (1 January a Wednesday: row 1, column 3): a birthday on New Year's Day
    // has its star and its name like any other, and so has a "[Geburtstag]" message.
    schreiben(QStringLiteral("\\liga\\temp_monat"), RecordWriter().date(Date::fromYmd(2025, 1, 1)));
    schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht_termine"),
              RecordWriter().number(1).date(Date::fromYmd(2025, 1, 1)));
    schreiben(QStringLiteral("\\liga\\sondertermine\\nachricht01.01.2025"),
              RecordWriter().text("[Geburtstag] Tante Erna"));
    laden();
    monatskalender_zeichnen();
    const ZeichenBefehl* neu = text(b, QStringLiteral("Neu"));
    ASSERT_NE(neu, nullptr);
    EXPECT_TRUE(imTag(b, g, 3, 1, *neu));
    EXPECT_EQ(marke(b, g, 3, 1, 3), QColor(0, 255, 0));
    EXPECT_EQ(marke(b, g, 3, 1, 4), QColor(0, 255, 0));
}

// Every day names its weekday with its two letters, however narrow the picture: cut to one
// letter, Saturday and Sunday would both read "S". Its box reaches further left where 0.1 of
// the calendar's width leaves too little room.
TEST_F(MonatskalenderTest, JederTagNenntSeinenWochentagMitZweiBuchstaben) {
    laden();
    static const char16_t* const kurz[] = {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"};
    // The centre picture of a 1024 x 768 screen, narrower ones, and that of a 1920 x 1080 one.
    for (const auto& [breite, hoehe] : {std::pair{500, 589}, std::pair{560, 420}, std::pair{640, 480},
                                        std::pair{720, 540}, std::pair{939, 830}, std::pair{1400, 1050}}) {
        SCOPED_TRACE(breite);
        PictureBox b(nullptr, QStringLiteral("kalender"));
        b.setzeLage(0, 0, breite * 15.0, hoehe * 15.0);
        monatskalender_zeichnen(b, Date::fromYmd(2024, 9, 1));
        const Monatsraster g = raster(b);
        for (int tag = 1; tag <= 30; ++tag) {
            const Date d = Date::fromYmd(2024, 9, tag);
            const int n = montagsspalte(Date::fromYmd(2024, 9, 1)) + tag - 1;
            const int c = (n - 1) % 7 + 1, r = (n - 1) / 7 + 1;
            const QString name = QString::fromUtf16(kurz[d.weekday() - 1]);
            int gefunden = 0;
            for (const ZeichenBefehl& z : b.anzeigeliste()) {
                if (z.art != ZeichenBefehl::Art::Text || z.text != name) continue;
                if (innerhalb(b, z, g.x1(c), g.y1(r) + 0.03 * g.H, g.x2(c), g.y1(r) + 0.053 * g.H)) ++gefunden;
            }
            EXPECT_EQ(gefunden, 1) << tag << ". " << name.toStdString();
        }
        // No weekday is drawn cut.
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text || z.p1.y() <= 0.2 * g.H) continue;
            EXPECT_FALSE(z.text == QStringLiteral("S") || z.text == QStringLiteral("M") || z.text == QStringLiteral("D"))
                << z.text.toStdString();
        }
    }
}

// The legend: every star inside its grey band (no larger than it), every label's ink inside
// its band, in the band's middle rather than on its top line.
TEST_F(MonatskalenderTest, LegendeSterneUndTexteInIhrenBaendern) {
    PictureBox& b = zeichnen();
    const Monatsraster g = raster(b);
    const double px = b.abbildung().proPixelY;
    std::vector<QRectF> baender;
    for (double y : {0.96, 0.99, 1.02}) baender.emplace_back(QPointF(0.1 * g.Wp, y * g.H), QPointF(1.031 * g.Wp, (y + 0.02) * g.H));
    const auto bandVon = [&](const QRectF& r) -> const QRectF* {
        for (const QRectF& band : baender)
            if (r.top() >= band.top() - px && r.bottom() <= band.bottom() + px) return &band;
        return nullptr;
    };
    int sterne = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Vieleck || z.punkte.empty()) continue;
        QRectF r(z.punkte.front(), z.punkte.front());
        for (const QPointF& p : z.punkte) r = r.united(QRectF(p, p));
        if (r.top() < 0.95 * g.H) continue;
        ++sterne;
        EXPECT_NE(bandVon(r), nullptr) << r.top() << " " << r.bottom();
    }
    EXPECT_EQ(sterne, 2 * 7);  // two triangles a star
    std::set<double> groessen;
    for (const char* t : {"Ligaspiel", "Pokalspiel", "Trainingseinheit", "Freundschaftss.", "Sondertermin",
                          "Geburtstag", "Nachricht", "Feiertag", "Ferien", "Training"}) {
        // Whole, or where the picture is narrow cut after at least four letters.
        const QString name = QString::fromUtf8(t);
        const ZeichenBefehl* z = nullptr;
        for (const ZeichenBefehl& k : b.anzeigeliste()) {
            if (k.art != ZeichenBefehl::Art::Text || k.p1.y() < 0.9 * g.H) continue;
            const QString ohne = k.text.endsWith(u'…') ? k.text.chopped(1) : k.text;
            if (k.text == name || (ohne.size() >= 4 && name.startsWith(ohne))) z = &k;
        }
        ASSERT_NE(z, nullptr) << t;
        const QRectF tinteBild = tinte(b, *z);
        const QRectF* band = bandVon(tinteBild);
        ASSERT_NE(band, nullptr) << t;
        EXPECT_NEAR(tinteBild.center().y(), band->center().y(), 0.25 * band->height()) << t;
        groessen.insert(z->schriftGroesse);
    }
    // The labels of all three bands in one size.
    EXPECT_EQ(groessen.size(), 1u);
    // Every mark box, the holiday strip at the band's top too, lies inside its band.
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt || z.p1.y() < 0.95 * g.H) continue;
        const QRectF r = QRectF(z.p1, z.p2).normalized();
        if (r.width() > 0.5 * g.Wp) continue;  // a band
        bool drin = false;
        for (const QRectF& band : baender)
            drin = drin || (r.left() >= band.left() && r.right() <= band.right() && r.top() > band.top() &&
                            r.bottom() < band.bottom());
        EXPECT_TRUE(drin) << r.top() << " " << r.bottom() << " " << z.fuellFarbe.name().toStdString();
    }
}

TEST_F(MonatskalenderTest, OhneMonatsdateiDerLaufendeMonat) {
    QFile::remove(unten(QStringLiteral("liga/temp_monat")));
    PictureBox& b = zeichnen();
    EXPECT_NE(text(b, QStringLiteral("September 2024")), nullptr);
    EXPECT_EQ(gezeigter_monat(), Date::fromYmd(2024, 9, 1));
}

TEST(Kalendertage, MarkierungUndEinheit) {
    EXPECT_EQ(nachricht_markierung(QStringLiteral("[Pokalspiel] x")), QStringLiteral("[Pokalspiel]"));
    EXPECT_EQ(nachricht_markierung(QStringLiteral("[pokalspiel] x")), QString());
    EXPECT_EQ(einheit_kategorie(QStringLiteral("Kondition_ABCDEFGH")), QStringLiteral("Kondition"));
    EXPECT_EQ(einheit_kategorie(QStringLiteral("Kondition")), std::nullopt);
    EXPECT_EQ(kalender_datum(Item::text(QString())), std::nullopt);
    EXPECT_EQ(kalender_datum(Item::text(QStringLiteral("kein Datum"))), std::nullopt);
    EXPECT_EQ(kalender_datum(Item::text(QStringLiteral("25.09.2024"))), Date::fromYmd(2024, 9, 25));
}

}  // namespace
}  // namespace pwk::test
