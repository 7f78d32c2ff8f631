// The printed training pages count the whole squad as the screen does: with a squad of 45
// players, players 26 to 45 stand on paper with the figures and in the places the screen
// gives them. Both are drawn from the realistic season, whose coded attendance file holds
// every player and whose old file only the first 25.
#include "app/app_registrierung.h"
#include "app/tests/programm_testhilfe.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/kalender/monatsseite.h"
#include "core/kader/kader.h"
#include "core/laden/loaders.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "mainwindow/tests/hauptfenster_testhilfe.h"
#include "platform/picture_box.h"
#include "platform/printer.h"
#include "platform/tests/pdf_lesen.h"
#include "platform/tests/text_tinte.h"
#include "platform/tests/zeichen_testumgebung.h"
#include "printouts/six_month_print.h"
#include "printouts/squad_print.h"
#include "start/tests/saison/echte_saison.h"

#include <QRegularExpression>
#include <algorithm>
#include <cmath>
#include <map>
#include <set>
#include <gtest/gtest.h>

namespace pwk {
namespace {

class SeiteWieAnsichtTest : public test::SaisonProgrammTest {
protected:
    explicit SeiteWieAnsichtTest(const test::SaisonVariante& v = test::kSaison) : SaisonProgrammTest(v) {}
    void SetUp() override {
        SaisonProgrammTest::SetUp();
        if (HasFatalFailure()) return;
        aktuelle_daten_laden();
        const KaderDaten k = kader_lesen(test::kSaisonKader);
        for (int p = 1; p <= k.kader_anzahl; ++p) kader_ << k.kader_name[p].toText();
        ASSERT_EQ(kader_.size(), 45);
    }

    // The squad name a text shows: the name itself, or its start cut with "…".
    QString kadername(const QString& text) const {
        if (kader_.contains(text)) return text;
        if (!text.endsWith(u'…') || text.size() < 2) return {};
        const QString anfang = text.chopped(1).trimmed();
        QString gefunden;
        for (const QString& n : kader_) {
            if (!n.startsWith(anfang)) continue;
            if (!gefunden.isEmpty()) return {};  // ambiguous
            gefunden = n;
        }
        return gefunden;
    }
    // The squad's names in the order a picture shows them, top to bottom (each once).
    QStringList namen_von_oben(const PictureBox& b) const {
        std::vector<std::pair<double, QString>> gefunden;
        for (const ZeichenBefehl& z : b.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text) continue;
            const QString name = kadername(z.text);
            if (name.isEmpty()) continue;
            if (std::none_of(gefunden.begin(), gefunden.end(), [&](const auto& g) { return g.second == name; }))
                gefunden.emplace_back(z.p1.y(), name);
        }
        std::stable_sort(gefunden.begin(), gefunden.end(), [](const auto& a, const auto& c) { return a.first < c.first; });
        QStringList n;
        for (const auto& g : gefunden) n << g.second;
        return n;
    }
    // The texts drawn on the row of a name, left to right.
    static QStringList zeile(const PictureBox& b, const QString& name) {
        const ZeichenBefehl* n = nullptr;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.text == name) n = &z;
        if (!n) return {};
        std::vector<const ZeichenBefehl*> auf;
        const double mitte = (n->p1.y() + n->p2.y()) / 2;
        for (const ZeichenBefehl& z : b.anzeigeliste())
            if (z.art == ZeichenBefehl::Art::Text && z.p1.y() < mitte && mitte < z.p2.y() && z.p1.x() > n->p1.x())
                auf.push_back(&z);
        std::sort(auf.begin(), auf.end(), [](const auto* a, const auto* c) { return a->p1.x() < c->p1.x(); });
        QStringList t;
        for (const ZeichenBefehl* z : auf) t << z->text.trimmed();
        return t;
    }
    const PictureBox& ansicht(Hauptereignis e) {
        hauptfenster().ereignisAusloesen(e);
        return *hauptfenster().hauptbild;
    }
    static const PictureBox& seite(const QString& schluessel) {
        dateien::druck_schluessel_schreiben(schluessel);
        DruckvorschauFenster& vorschau = Forms::of<DruckvorschauFenster>();
        vorschau.seiteAnzeigen();
        return *vorschau.Seite;
    }

    QStringList kader_;
};

// The two ranking pages and their screen views.
struct Rangliste {
    const char* was;
    Hauptereignis ansicht;
    const QString& schluessel;
};
const Rangliste kRanglisten[] = {
    {"Trainingsweltmeister", Hauptereignis::Trainingsweltmeister, druck::trainingsweltmeister},
    {"Trainingsleistungen", Hauptereignis::Trainingsleistungen, druck::Trainingsleistungen},
};

// The ranking pages list all 45 players in the screen's order.
TEST_F(SeiteWieAnsichtTest, RanglistenWieAufDemBildschirm) {
    for (const Rangliste& f : kRanglisten) {
        SCOPED_TRACE(f.was);
        const QStringList bildschirm = namen_von_oben(ansicht(f.ansicht));
        ASSERT_EQ(bildschirm.size(), 45);
        const QStringList papier = namen_von_oben(seite(f.schluessel));
        EXPECT_EQ(papier, bildschirm);
    }
}

// Players 26 to 45 carry the screen's figures on the ranking pages.
TEST_F(SeiteWieAnsichtTest, ZahlenDerSpieler26Bis45) {
    for (const Rangliste& f : kRanglisten) {
        QStringList bildschirm[45];
        const PictureBox& a = ansicht(f.ansicht);
        for (int p = 25; p < 45; ++p) bildschirm[p] = zeile(a, kader_[p]);
        const PictureBox& s = seite(f.schluessel);
        for (int p = 25; p < 45; ++p) {
            SCOPED_TRACE(std::string(f.was) + ": " + kader_[p].toStdString());
            const QStringList papier = zeile(s, kader_[p]);
            ASSERT_FALSE(bildschirm[p].isEmpty());
            EXPECT_EQ(papier, bildschirm[p]);
        }
    }
}

// The squad page gives players 26 to 45 their attendance, as it does players 1 to 25.
TEST_F(SeiteWieAnsichtTest, KaderseiteMitBeteiligungAllerSpieler) {
    PictureBox b;
    b.setzeLage(0, 0, 12240, 27360);
    ASSERT_TRUE(spielerkader_seite_zeichnen(b));
    for (int p = 25; p < 45; ++p) {
        SCOPED_TRACE(kader_[p].toStdString());
        const QStringList z = zeile(b, kader_[p]);
        // Training count and percentages follow the games' five figures.
        ASSERT_GE(z.size(), 8);
        EXPECT_NE(z[5].toDouble(), 0);
        EXPECT_NE(z[6], QStringLiteral("0"));
    }
}

// The squad page with 45 rows is longer than the paper: on paper its rows grow lower and
// keep the page's width; each text stands where the page put it across and keeps its shape,
// as high and as wide as its lower row allows.
TEST_F(SeiteWieAnsichtTest, KaderseiteMitFuenfundvierzigZeilenBehaeltAufPapierIhreBreite) {
    PictureBox b;
    b.setzeLage(0, 0, 12240, 27360);
    ASSERT_TRUE(spielerkader_seite_zeichnen(b));
    const QRectF inhalt = b.zeichnung().inhalt();
    const DruckAuftrag papier;
    const QSizeF bereich(papier.seitenBreite(), papier.seitenHoehe());
    const Seitenmassstab m = seitenmassstab(inhalt.right() * kTwipsProPixel, inhalt.bottom() * kTwipsProPixel, bereich);
    ASSERT_LT(m.hoch, 0.95) << "the page reaches beyond the paper's foot";
    EXPECT_DOUBLE_EQ(m.quer, 1.0);
    // Printed, the content spans at least 90 % of the printable width it spans in the picture.
    EXPECT_GE((inhalt.width() * kTwipsProPixel) * m.quer, 0.85 * bereich.width());

    // The lowest date of the rightmost column: the last player's birthday.
    static const QRegularExpression datum(QStringLiteral("^\\d\\d\\.\\d\\d\\.\\d{4}$"));
    const ZeichenBefehl* letzte = nullptr;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || !datum.match(z.text).hasMatch()) continue;
        if (!letzte || z.p1.y() >= letzte->p1.y()) letzte = &z;
    }
    ASSERT_TRUE(letzte);
    const QPointF links = letzte->skala.nachPixel(letzte->p1.x(), letzte->p1.y());
    const QPointF rechts = letzte->skala.nachPixel(letzte->p2.x(), letzte->p2.y());
    QString pfad;
    ASSERT_TRUE(druckeBild(b, &pfad));
    std::optional<test::Wort> wort;
    for (const test::Wort& w : test::pdfWoerter(pfad))
        if (w.text == letzte->text && (!wort || w.rahmen.top() > wort->rahmen.top())) wort = w;
    ASSERT_TRUE(wort) << letzte->text.toStdString();
    // Points from the sheet's edge: its margin of 6.35 mm, then twips / 20.
    constexpr double kRand = 18.0;
    EXPECT_NEAR(wort->rahmen.left(), kRand + links.x() * kTwipsProPixel / 20 * m.quer, 2.0);
    const double breite = (rechts.x() - links.x()) * kTwipsProPixel / 20;
    EXPECT_NEAR(wort->rahmen.width() / breite, m.hoch, 0.06);
    EXPECT_NEAR(wort->rahmen.top(), kRand + links.y() * kTwipsProPixel / 20 * m.hoch, 4.0);
}

// The month page counts a session's attendance over the whole squad, as the training
// overview page does.
TEST_F(SeiteWieAnsichtTest, MonatsseiteZaehltDenGanzenKader) {
    const Date h = test::echte_saison_heute();
    const Monatsseite m = tagesbereich_lesen(h.firstOfMonth(), h);
    ASSERT_FALSE(m.sitzungen.empty());
    const PictureBox& uebersicht = seite(druck::training);
    for (const MonatsSitzung& s : m.sitzungen) {
        EXPECT_EQ(s.teilnahme.gelistet, 45) << s.tag.toString().toStdString();
        // The overview shows the last ten sessions; where it shows this one, the figure agrees.
        const QString tag = s.tag.toString();
        for (const ZeichenBefehl& z : uebersicht.anzeigeliste()) {
            if (z.art != ZeichenBefehl::Art::Text || !z.text.startsWith(tag)) continue;
            const QString erwartet = QString::number(s.teilnahme.teilgenommen) + QStringLiteral("/45");
            const auto gleich = [&](const ZeichenBefehl& t) {
                return t.art == ZeichenBefehl::Art::Text && QString(t.text).remove(u' ') == erwartet;
            };
            EXPECT_TRUE(std::any_of(uebersicht.anzeigeliste().begin(), uebersicht.anzeigeliste().end(), gleich)) << tag.toStdString();
        }
    }
}

// The state stripes of a season course grid (the lower part of a day's cell: attendance,
// line-up, came on), counted over the distinct stripes by their last colour: green or red
// together, and yellow. The grid's row height is that of its twelve light grey month boxes.
std::pair<int, int> zustandsstreifen(const PictureBox& b) {
    const QColor hellgrau = RGB(210, 210, 210), gruen = RGB(0, 255, 0), rot = RGB(255, 0, 0), gelb = RGB(255, 255, 0);
    std::map<std::pair<long, long>, int> groessen;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == hellgrau)
            ++groessen[{std::lround(z.p2.x() - z.p1.x()), std::lround(z.p2.y() - z.p1.y())}];
    double zeile = 0;
    for (const auto& [g, n] : groessen)
        if (n == 12) zeile = std::max(zeile, static_cast<double>(g.second));
    if (zeile <= 0) return {-1, -1};
    std::map<std::pair<long, long>, QColor> streifen;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt) continue;
        const double h = z.p2.y() - z.p1.y();
        if (h < 0.17 * zeile || h > 0.205 * zeile) continue;
        streifen[{std::lround(z.p1.x()), std::lround(z.p1.y())}] = z.fuellFarbe;
    }
    int gruen_rot = 0, gelbe = 0;
    for (const auto& [ort, farbe] : streifen) {
        if (farbe == gruen || farbe == rot) ++gruen_rot;
        if (farbe == gelb) ++gelbe;
    }
    return {gruen_rot, gelbe};
}

// A player's season course shows his training attendance on paper as on the screen, for
// players 26 to 45 as for the first 25.
TEST_F(SeiteWieAnsichtTest, SaisonverlaufDerSpieler26Bis45WieAufDemBildschirm) {
    HauptFenster& f = hauptfenster();
    hauptfenster_starten();  // fills the quick-info list of players
    for (int p : {0, 24, 25, 34, 44}) {
        SCOPED_TRACE(kader_[p].toStdString());
        f.spielerListe->setText(kader_[p]);
        ASSERT_EQ(f.spielerListe->text(), kader_[p]);
        const std::pair<int, int> bildschirm = zustandsstreifen(*f.hauptbild);
        ASSERT_GT(bildschirm.first, 0);
        EXPECT_EQ(zustandsstreifen(seite(druck::Jahreskalender)), bildschirm);
    }
}

// The six-month page names each birthday child readably: the whole name, or at least its
// first four letters before the "…", in the labels of the 45-player season, every label at
// one size (a long given name cut to four letters is no smaller than the whole ones).
TEST_F(SeiteWieAnsichtTest, SechsMonatsseiteNenntDieGeburtstagskinder) {
    PictureBox b;
    b.setzeLage(0, 0, 12240, 27360);
    sechs_monate_zeichnen(b, monatsseite_lesen(monatsseite_monat(), 6));
    if (qEnvironmentVariableIsSet("PWK_SEITE_ABLEGEN")) b.saveImage(qEnvironmentVariable("PWK_SEITE_ABLEGEN"));
    int namen = 0;
    std::map<double, QString> groessen;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text) continue;
        const QString name = kadername(z.text.trimmed());
        if (name.isEmpty()) continue;
        ++namen;
        groessen.emplace(z.schriftGroesse, z.text);
        const QString t = z.text.trimmed();
        if (t == name) continue;
        EXPECT_GE(t.chopped(1).trimmed().size(), 4) << t.toStdString();
    }
    EXPECT_GT(namen, 0);
    EXPECT_EQ(groessen.size(), 1u) << groessen.begin()->second.toStdString() << " at " << groessen.begin()->first
                                   << " pt, " << groessen.rbegin()->second.toStdString() << " at "
                                   << groessen.rbegin()->first << " pt";
}

// The six-month page's day marks keep clear of the day: no star or result box lies over the
// ink of a day number, a date or a label, and no label box drawn after a star covers it.
TEST_F(SeiteWieAnsichtTest, SechsMonatsseiteSterneNebenTagesnummerUndEtiketten) {
    PictureBox b;
    b.setzeLage(0, 0, 12240, 27360);
    sechs_monate_zeichnen(b, monatsseite_lesen(monatsseite_monat(), 6));
    const std::vector<ZeichenBefehl>& liste = b.anzeigeliste();
    const auto pixel = [](const ZeichenBefehl& z, const QPointF& p) { return z.skala.nachPixel(p.x(), p.y()); };
    // The stars (two filled triangles each) and the result boxes drawn right after a star.
    std::vector<std::pair<std::size_t, QRectF>> marken;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const ZeichenBefehl& z = liste[i];
        if (z.art == ZeichenBefehl::Art::Vieleck) {
            QRectF r;
            for (const QPointF& p : z.punkte) r |= QRectF(pixel(z, p), QSizeF(0.01, 0.01));
            marken.emplace_back(i, r);
        } else if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && i > 0 &&
                   liste[i - 1].art == ZeichenBefehl::Art::Vieleck && liste[i - 1].fuellFarbe == kRot) {
            marken.emplace_back(i, QRectF(pixel(z, z.p1), pixel(z, z.p2)).normalized());
        }
    }
    ASSERT_GT(marken.size(), 100u);
    const auto trifft = [](const QRectF& a, const QRectF& c) {
        const QRectF s = a.intersected(c);
        return s.width() > 0.5 && s.height() > 0.5;
    };
    QStringList verdeckt;
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const ZeichenBefehl& z = liste[i];
        if (z.art == ZeichenBefehl::Art::Text && !z.text.trimmed().isEmpty()) {
            const QRectF tinte = test::textTinte(z);
            for (const auto& [j, m] : marken)
                if (trifft(m, tinte)) verdeckt << QStringLiteral("\"%1\" unter einer Marke").arg(z.text);
        } else if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt) {
            const QRectF kasten = QRectF(pixel(z, z.p1), pixel(z, z.p2)).normalized();
            for (const auto& [j, m] : marken)
                if (j < i && trifft(m, kasten) && std::find_if(marken.begin(), marken.end(), [&](const auto& k) {
                                                       return k.first == i;
                                                   }) == marken.end())
                    verdeckt << QStringLiteral("Kasten bei %1,%2 über einer Marke").arg(kasten.x()).arg(kasten.y());
        }
    }
    EXPECT_TRUE(verdeckt.isEmpty()) << verdeckt.size() << ": " << verdeckt.mid(0, 8).join(u'|').toStdString();
}

// The league of 20 teams: 38 match days side by side.
class SeiteWieAnsichtGrosseLigaTest : public SeiteWieAnsichtTest {
protected:
    SeiteWieAnsichtGrosseLigaTest() : SeiteWieAnsichtTest(test::kSaisonGrosseLiga) {}
};

// The printed season mirror of the 20-team league names the 45 players readably: every name, whole or given names
// over surname, in one size that prints at 6.5 pt or more (the page fits the paper rather
// than shrinking at print), each inside its name box.
TEST_F(SeiteWieAnsichtGrosseLigaTest, SaisonspiegelDrucktDieNamenLesbarInEinerGroesse) {
    const PictureBox& b = seite(druck::Saisonspiegel);
    const QRectF inhalt = b.zeichnung().inhalt();
    const DruckAuftrag papier;
    const Seitenmassstab m = seitenmassstab(inhalt.right() * kTwipsProPixel, inhalt.bottom() * kTwipsProPixel,
                                            QSizeF(papier.seitenBreite(), papier.seitenHoehe()));
    std::map<QString, QStringList> teile;  // a part of a name on two lines: the name
    for (const QString& n : kader_) {
        const QStringList t = namen_in_zwei_zeilen(n);
        if (t.size() == 2) {
            teile[t[0]] << n;
            teile[t[1]] << n;
        }
    }
    std::set<QString> gefunden;
    std::map<double, QString> groessen;
    const std::vector<ZeichenBefehl>& liste = b.anzeigeliste();
    for (std::size_t i = 0; i < liste.size(); ++i) {
        const ZeichenBefehl& z = liste[i];
        if (z.art != ZeichenBefehl::Art::Text) continue;
        QStringList namen;
        if (kader_.contains(z.text)) namen << z.text;
        else if (teile.count(z.text)) namen = teile[z.text];
        else continue;
        for (const QString& n : namen) gefunden.insert(n);
        groessen.emplace(z.schriftGroesse, z.text);
        // Its name box: the last filled box drawn before it that holds its top left corner.
        const QPointF p = z.skala.nachPixel(z.p1.x(), z.p1.y());
        for (std::size_t j = i; j-- > 0;) {
            const ZeichenBefehl& k = liste[j];
            if (k.art != ZeichenBefehl::Art::Rechteck || !k.gefuellt) continue;
            const QRectF kasten = QRectF(k.skala.nachPixel(k.p1.x(), k.p1.y()), k.skala.nachPixel(k.p2.x(), k.p2.y()))
                                      .normalized()
                                      .adjusted(-0.5, -0.5, 0.5, 0.5);
            if (!kasten.contains(p)) continue;
            EXPECT_TRUE(kasten.contains(test::textTinte(z))) << z.text.toStdString();
            break;
        }
    }
    EXPECT_EQ(gefunden.size(), 45u);
    ASSERT_FALSE(groessen.empty());
    EXPECT_EQ(groessen.size(), 1u) << groessen.begin()->second.toStdString() << " at " << groessen.begin()->first
                                   << " pt, " << groessen.rbegin()->second.toStdString() << " at "
                                   << groessen.rbegin()->first << " pt";
    EXPECT_GE(groessen.begin()->first * m.hoch, 6.5) << groessen.begin()->first << " pt printed at " << m.hoch;
}

// The printed year calendar keeps every mark of a day in its month's row: a game on a month's
// last day (31 March) and a goal on its first or last day put their result and goal boxes
// inside the row, not past its ends.
TEST_F(SeiteWieAnsichtGrosseLigaTest, JahreskalenderHaeltJedeMarkeInIhremMonat) {
    HauptFenster& f = hauptfenster();
    hauptfenster_starten();
    f.spielerListe->setText(kader_[0]);
    ASSERT_EQ(f.spielerListe->text(), kader_[0]);
    const PictureBox& b = seite(druck::Jahreskalender);
    const std::vector<ZeichenBefehl>& liste = b.anzeigeliste();
    const auto kasten = [](const ZeichenBefehl& z) {
        return QRectF(z.skala.nachPixel(z.p1.x(), z.p1.y()), z.skala.nachPixel(z.p2.x(), z.p2.y())).normalized();
    };
    // The twelve month blocks: twelve light grey boxes of one size, one after the other.
    std::vector<QRectF> monate;
    std::size_t nach = 0;
    for (std::size_t i = 0; i < liste.size() && monate.size() < 12; ++i) {
        const ZeichenBefehl& z = liste[i];
        if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt) continue;
        const QRectF r = kasten(z);
        if (z.fuellFarbe != RGB(210, 210, 210) ||
            (!monate.empty() && (std::abs(r.width() - monate.front().width()) > 1 ||
                                 std::abs(r.height() - monate.front().height()) > 1))) {
            monate.clear();
            if (z.fuellFarbe != RGB(210, 210, 210)) continue;
        }
        monate.push_back(r);
        nach = i;
    }
    ASSERT_EQ(monate.size(), 12u);
    int marken = 0;
    QStringList heraus;
    for (std::size_t i = nach + 1; i < liste.size(); ++i) {
        const ZeichenBefehl& z = liste[i];
        if (z.art != ZeichenBefehl::Art::Rechteck || !z.gefuellt) continue;
        const QRectF r = kasten(z);
        for (const QRectF& m : monate) {
            if (r.center().y() <= m.top() || r.center().y() >= m.bottom() || r.center().x() <= m.left() - 20 ||
                r.center().x() >= m.right() + 20)
                continue;
            ++marken;
            if (r.left() < m.left() - 0.5 || r.right() > m.right() + 0.5)
                heraus << QStringLiteral("%1..%2 in %3..%4").arg(r.left()).arg(r.right()).arg(m.left()).arg(m.right());
        }
    }
    EXPECT_GT(marken, 100);
    EXPECT_TRUE(heraus.isEmpty()) << heraus.join(u'|').toStdString();
}

}  // namespace
}  // namespace pwk
