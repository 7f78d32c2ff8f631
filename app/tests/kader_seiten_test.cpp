// The squad's and contacts' lists and pages on a club's season with 20 teams and 45 players:
// each table in one size per column and row, and no text hidden under what is drawn later.
#include "app/tests/programm_testhilfe.h"
#include "app/tests/seiten_groessen.h"
#include "contacts/contacts_book.h"
#include "contacts/phone_chain.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/kader/kader.h"
#include "core/kontakte/adressliste.h"
#include "core/liga/gegneranalyse.h"
#include "core/saison/matchplan_daten.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "match/matchplan_window.h"
#include "platform/picture_box.h"
#include "platform/tests/pdf_lesen.h"
#include "platform/tests/text_tinte.h"
#include "printouts/page_frame.h"
#include "printouts/matchplan_print.h"
#include "printouts/next_match_sheet.h"
#include "printouts/phone_chain_page.h"
#include "printouts/squad_print.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QLineF>
#include <QRectF>

#include <algorithm>
#include <map>
#include <set>
#include <vector>

namespace pwk {
namespace {

using KaderSeitenTest = test::GrosseSaisonSeitenTest;

// The contacts book of 20 contacts, whose board members and referees' officers have long
// names: the list as it opens and scrolled to its end sets every number and entry of its
// 14 rows in one size.
TEST_F(KaderSeitenTest, TelefonbuchSetztSeineListeInEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::WichtigeTelefonnummern);
    TelefonnummernFenster& f = Forms::of<TelefonnummernFenster>();
    const PictureBox& b = *f.kontaktListe;
    const SeitenEinheiten e{b.scaleWidth(), b.scaleHeight()};
    const double zeilenhoehe = 0.8 / 15;
    for (const char* lage : {"as opened", "at the last contact"}) {
        SCOPED_TRACE(lage);
        test::eineGroesseJeGruppe(b, "columns", test::spalte(0.22, 1.0), 6, e);
        test::eineGroesseJeGruppe(b, "rows", test::zeile(0.22, zeilenhoehe, 14), 14, e);
        std::set<double> alle;
        for (const auto& [k, g] : test::groessen(b, test::spalte(0.22, 1.0), e)) alle.insert(g.begin(), g.end());
        EXPECT_EQ(alle.size(), 1u);
        for (int i = 0; i < 20; ++i) f.schritt(+1);
    }
}

// The edges of the boxes and the lines of a display list, in pixels of the picture's inner area.
std::vector<QLineF> kanten(const PictureBox& b) {
    std::vector<QLineF> k;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        const QPointF a = z.skala.nachPixel(z.p1.x(), z.p1.y());
        const QPointF e = z.skala.nachPixel(z.p2.x(), z.p2.y());
        if (z.art == ZeichenBefehl::Art::Linie) {
            k.emplace_back(a, e);
        } else if (z.art == ZeichenBefehl::Art::Rechteck) {
            k.emplace_back(a.x(), a.y(), e.x(), a.y());
            k.emplace_back(a.x(), e.y(), e.x(), e.y());
            k.emplace_back(a.x(), a.y(), a.x(), e.y());
            k.emplace_back(e.x(), a.y(), e.x(), e.y());
        }
    }
    return k;
}

// Whether a straight edge runs through the inside of the ink rectangle.
bool durch(const QLineF& l, const QRectF& tinte) {
    const QRectF innen = tinte.adjusted(0.25, 0.25, -0.25, -0.25);
    if (innen.isEmpty()) return false;
    if (l.y1() == l.y2())
        return l.y1() > innen.top() && l.y1() < innen.bottom() && std::max(l.x1(), l.x2()) > innen.left() &&
               std::min(l.x1(), l.x2()) < innen.right();
    if (l.x1() == l.x2())
        return l.x1() > innen.left() && l.x1() < innen.right() && std::max(l.y1(), l.y2()) > innen.top() &&
               std::min(l.y1(), l.y2()) < innen.bottom();
    return false;
}

// The phone chain of the 45 players, as the dialog prints it on the first "Ja": every street,
// number and birthday of a card stands clear of the card's name strip and of every other
// edge, in one size over all cards, whatever its letters reach below the line.
TEST_F(KaderSeitenTest, TelefonketteOhneKanteDurchDieKartenzeilen) {
    hauptfenster().ereignisAusloesen(Hauptereignis::TelefonketteDrucken);
    TelefonketteDruckFenster& dialog = Forms::of<TelefonketteDruckFenster>();
    dialog.druckenKnopf->click();
    telefonkette_zeichnen(seite_, dialog.kopfAuswahl->text());
    const std::vector<QLineF> k = kanten(seite_);
    std::set<double> groessen;
    int zeilen = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        // The cards' lines: plain texts between the hint band and the foot box.
        const double y = z.p1.y() / einheiten_setzen(seite_, Einheitenpaar::Seitenfenster).h;
        if (z.art != ZeichenBefehl::Art::Text || z.fett || z.text.trimmed().isEmpty() || y < 0.2 || y > 1.05) continue;
        ++zeilen;
        groessen.insert(z.schriftGroesse);
        const QRectF tinte = test::textTinte(z);
        for (const QLineF& l : k) EXPECT_FALSE(durch(l, tinte)) << z.text.toStdString() << " crossed by an edge at "
                                                                 << l.y1();
    }
    EXPECT_GE(zeilen, 4 * 45 + 4) << "every player's four lines and the head's";
    ASSERT_EQ(groessen.size(), 1u) << *groessen.begin() << " to " << *groessen.rbegin() << " pt";
    // The names head their cards: only a long one shrinks to the lines' size or below.
    int groessereNamen = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.fett && z.schriftGroesse > *groessen.begin()) ++groessereNamen;
    EXPECT_GE(groessereNamen, 40);
}

// The same chain's names: each of the 45 players, the two long double names included, stands
// whole in the grey strip of its card, every name at one size, and the first line of every
// name (the head's and the end box's too) at the same height in its strip, whether its
// letters reach below the line ("Jonas", "Wagner"), above the capitals ("Ömer Öztürk") or
// neither; its ink stays inside the strip. The end box below the chain stands clear of the
// foot box.
TEST_F(KaderSeitenTest, TelefonketteSetztJedenNamenGanzAufEineGrundlinie) {
    hauptfenster().ereignisAusloesen(Hauptereignis::TelefonketteDrucken);
    TelefonketteDruckFenster& dialog = Forms::of<TelefonketteDruckFenster>();
    dialog.druckenKnopf->click();
    telefonkette_zeichnen(seite_, dialog.kopfAuswahl->text());
    std::vector<const ZeichenBefehl*> streifen;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == QColor(240, 240, 240))
            streifen.push_back(&z);
    // The lines of the names, strip by strip, top down.
    std::map<const ZeichenBefehl*, std::vector<const ZeichenBefehl*>> namen;
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || !z.fett || z.text.trimmed().isEmpty()) continue;
        for (const ZeichenBefehl* s : streifen) {
            if (!QRectF(s->p1, s->p2).normalized().contains((z.p1 + z.p2) / 2)) continue;
            namen[s].push_back(&z);
            const QRectF r = QRectF(s->skala.nachPixel(s->p1.x(), s->p1.y()), s->skala.nachPixel(s->p2.x(), s->p2.y()));
            EXPECT_TRUE(r.adjusted(-0.5, -0.5, 0.5, 0.5).contains(test::textTinte(z)))
                << z.text.toStdString() << " reaches out of its strip";
        }
    }
    std::set<double> groessen;
    std::map<long, QStringList> abstaende;
    QStringList ganz;
    for (auto& [s, zeilen] : namen) {
        std::sort(zeilen.begin(), zeilen.end(), [](auto* a, auto* b) { return a->p1.y() < b->p1.y(); });
        QStringList teile;
        for (const ZeichenBefehl* z : zeilen) {
            groessen.insert(z->schriftGroesse);
            teile << z->text;
        }
        ganz << teile.join(u' ');
        abstaende[std::lround(zeilen.front()->p1.y() - std::min(s->p1.y(), s->p2.y()))] << teile.join(u' ');
    }
    const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
    ASSERT_EQ(k.kader_anzahl, 45);
    for (int i = 1; i <= k.kader_anzahl; ++i)
        EXPECT_TRUE(ganz.contains(item_text(k.kader_name[i]))) << item_text(k.kader_name[i]).toStdString() << " in "
                                                               << ganz.join(u'|').toStdString();
    EXPECT_EQ(ganz.size(), 45 + 2) << "the players, the head and the end box";
    EXPECT_EQ(groessen.size(), 1u) << *groessen.begin() << " to " << *groessen.rbegin() << " pt";
    EXPECT_EQ(abstaende.size(), 1u) << "first lines at " << abstaende.size() << " heights in their strips, as "
                                    << abstaende.rbegin()->second.join(u'|').toStdString();
    // The end box, the chain's last, ends above the foot box "Wichtige Rufnummern:".
    const double h = einheiten_setzen(seite_, Einheitenpaar::Seitenfenster).h;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && std::min(z.p1.y(), z.p2.y()) > 0.3 * h &&
            std::min(z.p1.y(), z.p2.y()) < 1.05 * h) {
            EXPECT_LT(std::max(z.p1.y(), z.p2.y()), 1.05 * h) << "a box of the chain reaches into the foot box";
        }
}

// The address list of the 45 players on its two sheets: every name whole, a long one on the
// row's two lines rather than cut, and every text of both sheets in one size.
TEST_F(KaderSeitenTest, AdresslisteDrucktJedenNamenGanzInEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::KaderAdressenDrucken);
    const QStringList pdfs = QDir(DruckAuftrag::ausgabeOrdner()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    const QString pdf = QDir(DruckAuftrag::ausgabeOrdner()).filePath(pdfs.front());
    ASSERT_EQ(test::pdfSeiten(pdf), 2);
    const std::vector<test::Wort> woerter = test::pdfWoerter(pdf);
    const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
    ASSERT_EQ(k.kader_anzahl, 45);
    for (int i = 1; i <= k.kader_anzahl; ++i)
        for (const QString& teil : item_text(k.kader_name[i]).split(u' ', Qt::SkipEmptyParts))
            EXPECT_TRUE(test::finde(woerter, teil)) << teil.toStdString();
    std::set<long> hoehen;
    for (const test::Wort& w : woerter) {
        EXPECT_FALSE(w.text.contains(u'…')) << w.text.toStdString();
        hoehen.insert(std::lround(w.rahmen.height() * 10));
    }
    EXPECT_EQ(hoehen.size(), 1u) << "word heights from " << *hoehen.begin() / 10.0 << " to " << *hoehen.rbegin() / 10.0;
}

// The squad page of the 45 players: one long name does not make the whole name column
// small; it takes both halves of its row, and the column stays near the figures' size.
TEST_F(KaderSeitenTest, KaderseiteNamenNahDerGroesseDerZahlen) {
    ASSERT_TRUE(spielerkader_seite_zeichnen(seite_));
    const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
    QStringList namen;
    for (int i = 1; i <= k.kader_anzahl; ++i) namen << item_text(k.kader_name[i]);
    std::set<double> namensgroessen, zahlengroessen;
    int namenstexte = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text) continue;
        if (z.text.contains(u'…')) ADD_FAILURE() << "cut: " << z.text.toStdString();
        const bool name = std::any_of(namen.begin(), namen.end(), [&](const QString& n) {
            return n == z.text || n.startsWith(z.text + u' ') || n.endsWith(u' ' + z.text);
        });
        if (name) {
            namensgroessen.insert(z.schriftGroesse);
            ++namenstexte;
        } else if (z.text.trimmed() == QStringLiteral("212")) {
            zahlengroessen.insert(z.schriftGroesse);
        }
    }
    EXPECT_GE(namenstexte, 45);
    ASSERT_EQ(namensgroessen.size(), 1u);
    ASSERT_EQ(zahlengroessen.size(), 1u);
    EXPECT_GT(*namensgroessen.begin(), 0.8 * *zahlengroessen.begin())
        << *namensgroessen.begin() << " pt names beside " << *zahlengroessen.begin() << " pt figures";
}

// The sheet for the next match lists squad rows 1 to 25 with their birthdays: no name, the
// longest of the season's included, runs over another text.
TEST_F(KaderSeitenTest, NaechstesSpielBlattOhneNamenUeberDenGeburtstagen) {
    KommendesSpielDruckSeite& blatt = Forms::of<KommendesSpielDruckSeite>();
    std::vector<std::pair<QString, QRectF>> tinte;
    for (const ZeichenBefehl& z : blatt.seitenBild->anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && !z.text.trimmed().isEmpty()) tinte.emplace_back(z.text, test::textTinte(z));
    ASSERT_GT(tinte.size(), 50u);
    for (std::size_t i = 0; i < tinte.size(); ++i)
        for (std::size_t j = i + 1; j < tinte.size(); ++j)
            EXPECT_FALSE(tinte[i].second.intersects(tinte[j].second))
                << tinte[i].first.toStdString() << " over " << tinte[j].first.toStdString();
}

// The cup and friendly page names itself in its heading badges alone: no title lies hidden
// under them on the band.
TEST_F(KaderSeitenTest, PokalUndFreundschaftsseiteVerstecktKeinenTitelUnterIhrenSchildern) {
    pokal_freundschaft_seite_zeichnen(seite_);
    std::vector<double> titel;
    for (const ZeichenBefehl& z : seite_.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text == QStringLiteral("Spielerkader")) titel.push_back(z.schriftGroesse);
    EXPECT_EQ(titel, (std::vector<double>{13, 13})) << "only the large badge's title and its shadow";
}

// The cup and friendly page of the 45 players uses the page's width: every name stands whole
// (the longest of the season included) at the figures' size, readable, and the friendly
// figures reach out to the band's right end.
TEST_F(KaderSeitenTest, PokalUndFreundschaftsseiteDrucktJedenNamenGanzUeberDieBreite) {
    pokal_freundschaft_seite_zeichnen(seite_);
    const SeitenEinheiten e = einheiten_setzen(seite_, Einheitenpaar::Seitenfenster);
    const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
    ASSERT_EQ(k.kader_anzahl, 45);
    std::set<QString> namen;
    std::set<double> groessen;
    double rechts = 0;
    for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.p1.y() < 0.2 * e.h) continue;
        EXPECT_FALSE(z.text.contains(u'…')) << "cut: " << z.text.toStdString();
        namen.insert(z.text);
        groessen.insert(z.schriftGroesse);
        rechts = std::max(rechts, z.p1.x() / e.b);
    }
    for (int i = 1; i <= k.kader_anzahl; ++i) {
        QString nachname, vornamen;
        name_teilen(item_text(k.kader_name[i]), nachname, vornamen);
        EXPECT_TRUE(namen.count(nachname + QStringLiteral(", ") + vornamen)) << nachname.toStdString();
    }
    ASSERT_EQ(groessen.size(), 1u);
    EXPECT_GE(*groessen.begin(), 7.5) << "the body at " << *groessen.begin() << " pt";
    EXPECT_GT(rechts, 1.0) << "the last figures' column starts at " << rechts << " W";
}

// The match plan opens on the next league match, its opponent and date; printing it keeps
// both, however often it prints.
TEST_F(KaderSeitenTest, MatchplanBehaeltBeimAusdruckDasDatumDesNaechstenSpiels) {
    const std::optional<NaechstesLigaspiel> naechstes =
        naechstes_ligaspiel(dateien::aktuelle_liga_lesen(), dateien::aktuelle_mannschaft_lesen(), heute());
    ASSERT_TRUE(naechstes && naechstes->datum);
    const QString datum = naechstes->datum->format(QStringLiteral("dd.mm.yyyy"));
    hauptfenster().ereignisAusloesen(Hauptereignis::Matchplan);
    MatchplanFenster& f = Forms::of<MatchplanFenster>();
    EXPECT_EQ(f.spieldatumFeld->text(), datum);
    for (const char* mal : {"first print", "second print"}) {
        SCOPED_TRACE(mal);
        f.ausdruckenKnopf->click();
        EXPECT_EQ(f.gegnerAuswahl->text(), naechstes->gegner);
        EXPECT_EQ(f.spieldatumFeld->text(), datum);
    }
}

// The other team of each of the games, as the opponent info names it.
QStringList andere_teams(const std::vector<Paarung>& spiele, const QString& gegner) {
    QStringList andere;
    for (const Paarung& p : spiele) andere << (p.heim == gegner ? p.gast : p.heim);
    return andere;
}

// The last five games the opponent has played, oldest first: those the opponent info lists.
std::vector<Paarung> letzte_fuenf_spiele(const QString& gegner) {
    const GegnerSpiele g = gegner_spiele_lesen(dateien::aktuelle_liga_lesen(), gegner);
    return {g.spiele.end() - std::min<std::ptrdiff_t>(5, std::ssize(g.spiele)), g.spiele.end()};
}

// The opponent info as drawn into b: each of its five games names the other team whole, in
// date order, in one size, with no edge through the name (the result boxes beside them
// among them); the opponent is named whole once, in the box's head; nothing is cut.
void gegnerInfoPruefen(const PictureBox& b, const QString& gegner, const std::vector<Paarung>& spiele, bool kopf) {
    const QStringList erwartet = andere_teams(spiele, gegner);
    ASSERT_EQ(erwartet.size(), 5);
    const std::vector<QLineF> k = kanten(b);
    QStringList gefunden;
    std::set<double> groessen;
    int koepfe = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text) continue;
        EXPECT_FALSE(z.text.contains(u'…')) << "cut: " << z.text.toStdString();
        if (z.text == gegner && z.fett) ++koepfe;
        if (z.fett || !erwartet.contains(z.text)) continue;
        gefunden << z.text;
        groessen.insert(z.schriftGroesse);
        const QRectF tinte = test::textTinte(z);
        for (const QLineF& l : k) EXPECT_FALSE(durch(l, tinte)) << z.text.toStdString() << " crossed by an edge";
    }
    EXPECT_EQ(gefunden, erwartet);
    EXPECT_EQ(groessen.size(), 1u) << *groessen.begin() << " to " << *groessen.rbegin() << " pt";
    EXPECT_EQ(koepfe, kopf ? 1 : 0);
}

// The printed match plan's opponent info on a league of long club names: its box is headed
// by the opponent, its five last games each name the other team whole in one size, and the
// league places in their boxes share one size, whatever a place's digits.
TEST_F(KaderSeitenTest, MatchplanGegnerInfoSetztPaarungenUndPlaetzeInJeEinerGroesse) {
    hauptfenster().ereignisAusloesen(Hauptereignis::Matchplan);
    Forms::of<MatchplanFenster>().ausdruckenKnopf->click();
    const PictureBox& b = *Forms::of<MatchplanDruckSeite>().kastenBilder[1];
    const QString gegner = Forms::of<MatchplanFenster>().gegnerAuswahl->text();
    gegnerInfoPruefen(b, gegner, letzte_fuenf_spiele(gegner), true);
    std::set<double> plaetze;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && z.text.trimmed().endsWith(u'.') && z.fett) plaetze.insert(z.schriftGroesse);
    ASSERT_FALSE(plaetze.empty());
    EXPECT_EQ(plaetze.size(), 1u) << *plaetze.begin() << " to " << *plaetze.rbegin() << " pt";
}

// The match plan window's opponent picture on the screen sizes, drawn as the coach picks the
// opponent and then the side: both drawings name the other team of each game whole beside
// its result, the first under the opponent's name as on paper.
class MatchplanBildschirmTest : public test::BildschirmSaisonTest {
protected:
    MatchplanBildschirmTest() : BildschirmSaisonTest(test::kSaisonGrosseLiga) {}
};

TEST_F(MatchplanBildschirmTest, GegnerbildNenntJedenGegnerDesGegnersGanz) {
    hauptfenster().ereignisAusloesen(Hauptereignis::Matchplan);
    MatchplanFenster& f = Forms::of<MatchplanFenster>();
    f.seitenReiter->setSelectedIndex(2);
    const QString gegner = f.gegnerAuswahl->text();
    {
        SCOPED_TRACE("opponent picked");
        f.gegnerWechseln();
        gegnerInfoPruefen(*f.gegneranalyseBild, gegner, letzte_fuenf_spiele(gegner), true);
    }
    {
        SCOPED_TRACE("side picked");
        // The side's drawing lists the opponent's five fixtures from five days before the
        // next on.
        f.spielortWechseln();
        const GegnerAnalyse a = gegner_analysieren(dateien::aktuelle_liga_lesen(), dateien::aktuelle_mannschaft_lesen(),
                                                   gegner, f.spielortAuswahl->text(), heute());
        gegnerInfoPruefen(*f.gegneranalyseBild, gegner, a.ergebnisliste, false);
    }
}

// The printed match plan without a line-up: the 45 players left out stand whole in a list of
// their own on the second sheet, one size, none over another; the pitch shows its positions
// free of them.
TEST_F(KaderSeitenTest, MatchplanDrucktDieNichtAufgestelltenGanzAufEinemEigenenBlatt) {
    hauptfenster().ereignisAusloesen(Hauptereignis::Matchplan);
    Forms::of<MatchplanFenster>().ausdruckenKnopf->click();
    const QStringList pdfs = QDir(DruckAuftrag::ausgabeOrdner()).entryList({QStringLiteral("*.pdf")}, QDir::Files);
    ASSERT_EQ(pdfs.size(), 1);
    EXPECT_EQ(test::pdfSeiten(QDir(DruckAuftrag::ausgabeOrdner()).filePath(pdfs.front())), 2);
    MatchplanDruckSeite& druck = Forms::of<MatchplanDruckSeite>();
    const KaderDaten k = kader_lesen(dateien::aktueller_kader_lesen());
    ASSERT_EQ(k.kader_anzahl, 45);
    QStringList namen;
    for (int i = 1; i <= k.kader_anzahl; ++i) namen << item_text(k.kader_name[i]);
    std::vector<std::pair<QString, QRectF>> gefunden;
    std::set<double> groessen, zeilen;
    for (const ZeichenBefehl& z : druck.restBild->anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Text && namen.contains(z.text)) {
            gefunden.emplace_back(z.text, test::textTinte(z));
            groessen.insert(z.schriftGroesse);
            zeilen.insert(z.p1.y());
        }
    EXPECT_EQ(gefunden.size(), 45u);
    EXPECT_EQ(groessen.size(), 1u);
    EXPECT_EQ(zeilen.size(), 15u) << "three columns, one baseline a row";
    for (std::size_t i = 0; i < gefunden.size(); ++i)
        for (std::size_t j = i + 1; j < gefunden.size(); ++j)
            EXPECT_FALSE(gefunden[i].second.intersects(gefunden[j].second))
                << gefunden[i].first.toStdString() << " over " << gefunden[j].first.toStdString();
    for (const ZeichenBefehl& z : druck.kastenBilder[0]->anzeigeliste()) {
        if (z.art != ZeichenBefehl::Art::Text || z.text.trimmed().isEmpty()) continue;
        for (const QString& n : namen) EXPECT_FALSE(n.startsWith(z.text.trimmed())) << z.text.toStdString() << " on the pitch";
    }
}

// The sheet for the next match with a bench of every available player: every row of the
// list, its boxes and texts, ends inside the page's frame, and every name stands whole; so
// does the pairing of two long club names in the heading.
TEST_F(KaderSeitenTest, NaechstesSpielBlattHaeltDieBankImRahmen) {
    KommendesSpielDruckSeite& blatt = Forms::of<KommendesSpielDruckSeite>();
    const PictureBox& b = *blatt.seitenBild;
    const SeitenEinheiten e = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    double rahmen = 0, rechts = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste())
        if (z.art == ZeichenBefehl::Art::Rechteck && !z.gefuellt) {
            rahmen = std::max({rahmen, z.p1.y(), z.p2.y()});
            rechts = std::max({rechts, z.p1.x(), z.p2.x()});
        }
    EXPECT_NEAR(rahmen / e.h, 1.28, 1e-6);
    EXPECT_NEAR(rechts / e.b, 1.11, 1e-6);
    int bankzeilen = 0;
    for (const ZeichenBefehl& z : b.anzeigeliste()) {
        if (z.art == ZeichenBefehl::Art::Text && !z.text.trimmed().isEmpty()) {
            EXPECT_LE(z.p2.y(), rahmen) << z.text.toStdString();
            EXPECT_LE(z.p2.x(), rechts) << z.text.toStdString();
            EXPECT_FALSE(z.text.contains(u'…')) << "cut: " << z.text.toStdString();
        } else if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt) {
            EXPECT_LE(std::max(z.p1.y(), z.p2.y()), rahmen);
            bankzeilen += z.fuellFarbe == RGB(255, 255, 0) ? 1 : 0;
        }
    }
    EXPECT_GE(bankzeilen, 20) << "the fixture's bench";
}

// The printed match report of every league game: no two players' cards on the pitch reach
// into one another.
TEST_F(KaderSeitenTest, SpielberichtseiteOhneUeberlappendeSpielerkarten) {
    ListBox& liste = *hauptfenster().spieleListe;
    ASSERT_GT(liste.listCount(), 0);
    dateien::druck_schluessel_schreiben(druck::spiele);
    int karten = 0;
    for (int i = 0; i < liste.listCount(); ++i) {
        liste.setListIndex(i);
        SCOPED_TRACE(liste.list(i).toStdString());
        ASSERT_EQ(druckseite_zeichnen({Forms::of<DruckvorschauFenster>(), seite_, DruckFensterArt::Drucker, 1, nullptr}),
                  SeitenErgebnis::Gezeichnet);
        const SeitenEinheiten e = einheiten_setzen(seite_, Einheitenpaar::Geteilt);
        // A card: the white box of the name and figures, 0.05 H high, on the pitch.
        std::vector<QRectF> k;
        for (const ZeichenBefehl& z : seite_.anzeigeliste()) {
            const QRectF r = QRectF(z.p1, z.p2).normalized();
            if (z.art == ZeichenBefehl::Art::Rechteck && z.gefuellt && z.fuellFarbe == kWeiss &&
                std::abs(r.height() - 0.05 * e.h) < 1e-6 * e.h && r.width() > 0.05 * e.b)
                k.push_back(r);
        }
        karten += static_cast<int>(k.size());
        for (std::size_t a = 0; a < k.size(); ++a)
            for (std::size_t c = a + 1; c < k.size(); ++c) {
                const QRectF s = k[a].intersected(k[c]);
                EXPECT_FALSE(s.width() > 0 && s.height() > 0) << "cards at " << k[a].left() / e.b << " and "
                                                              << k[c].left() / e.b << " W";
            }
    }
    EXPECT_GT(karten, 11);
}

}  // namespace
}  // namespace pwk
