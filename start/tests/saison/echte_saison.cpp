#include "start/tests/saison/echte_saison.h"

#include "core/dateien/liga_dateien.h"
#include "core/kader/kader.h"
#include "core/kader/nummern.h"
#include "core/kalender/nachrichten.h"
#include "core/kalender/sondertermine.h"
#include "core/kontakte/kontakte.h"
#include "core/saison/ligaspiele.h"
#include "core/spiel/noten.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "core/spiel/taktik.h"
#include "core/training/beteiligung.h"
#include "core/training/trainingstage.h"
#include "core/training/verplant.h"
#include "core/training/wochenplan.h"
#include "start/first_start.h"
#include "start/options_files.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>
#include <tuple>
#include <memory>
#include <stdexcept>
#include <utility>
#include <vector>

namespace pwk::test {
namespace {

// The club names of the region: long, with umlauts, hyphens, years and reserve teams.
const QStringList& vereineDerRegion() {
    static const QStringList v = {
        QStringLiteral("SpVgg Unterrot-Oberrot 1921"),     QStringLiteral("SV Germania Bietigheim-Bissingen II"),
        QStringLiteral("TSV Schwäbisch Hall-Hessental"),   QStringLiteral("FC Union Heilbronn-Böckingen"),
        QStringLiteral("TSG Öhringen-Cappel"),             QStringLiteral("VfR Gaildorf-Unterrot 1908"),
        QStringLiteral("SC Michelbach an der Bilz"),       QStringLiteral("FV Künzelsau-Gaisbach"),
        QStringLiteral("Sportfreunde Schwäbisch Gmünd"),   QStringLiteral("TV Crailsheim-Ingersheim"),
        QStringLiteral("SV Wüstenrot-Neuhütten"),          QStringLiteral("1. FC Ilshofen-Eckartshausen II"),
        QStringLiteral("TSV Großaltdorf-Vellberg"),        QStringLiteral("SG Sindringen-Ernsbach"),
        QStringLiteral("FSV Weißbach-Crispenhofen"),       QStringLiteral("TSV Mainhardt 1899"),
        QStringLiteral("SpG Westheim-Rosengarten"),        QStringLiteral("VfL Neckarsulm-Obereisesheim"),
        QStringLiteral("SC Bühlerzell-Geifertshofen"),     QStringLiteral("TSV Obersontheim-Bühlertann"),
        QStringLiteral("FC Langenburg-Bächlingen"),        QStringLiteral("SV Rot am See-Brettheim"),
        QStringLiteral("TSV Kirchberg an der Jagst"),      QStringLiteral("SGM Blaufelden-Wiesenbach"),
    };
    return v;
}

// Club names of up to 40 characters, with digits, "e.V." and a point inside.
const QStringList& langeVereine() {
    static const QStringList v = {
        QStringLiteral("SV Großröhrsdorf-Bretnig 1919 e.V."),      QStringLiteral("SG Dynamo Hoyerswerda-Kühnicht 1948"),
        QStringLiteral("FC Rot-Weiß Oberhaching-Deisenhofen e.V."), QStringLiteral("SpVgg Unterhaching-Taufkirchen 1920"),
        QStringLiteral("GSV Maichingen-Sindelfingen 1911 e.V."),   QStringLiteral("TSF Ditzingen-Hirschlanden 1898 e.V."),
        QStringLiteral("1. FC Germania Bietigheim-Bissingen 08"),  QStringLiteral("TSV Schwäbisch Hall-Hessental 1846"),
        QStringLiteral("SC Eintracht Freiburg-St. Georgen 1912"),  QStringLiteral("VfB Oberesslingen-Zell 1919 e.V."),
        QStringLiteral("FV 09 Weinheim-Lützelsachsen e.V."),       QStringLiteral("SG Sonnenhof Großaspach-Backnang 1994"),
        QStringLiteral("TuS Ergenzingen-Rottenburg 1921 e.V."),    QStringLiteral("SV Böblingen-Dagersheim 1897 e.V."),
        QStringLiteral("ASV Botnang-Stuttgart West 1912 e.V."),    QStringLiteral("SKV Rutesheim-Perouse 1906 e.V."),
        QStringLiteral("TSG 1899 Hoffenheim-Zuzenhausen II"),      QStringLiteral("SpVgg 07 Ludwigsburg-Eglosheim e.V."),
        QStringLiteral("FSV 08 Bissingen-Untermberg e.V."),        QStringLiteral("SGV Freiberg am Neckar 1893 e.V."),
    };
    return v;
}

const QStringList& vereine(bool lang) { return lang ? langeVereine() : vereineDerRegion(); }

// The squad: ordinary names, and a few long ones with double names, "ß" and umlauts.
const QStringList& spielernamenDerRegion() {
    static const QStringList n = {
        QStringLiteral("Lukas Müller"),        QStringLiteral("Jonas Schmidt"),
        QStringLiteral("Maximilian-Alexander Schneider-Wöhrmann"),
        QStringLiteral("Leon Fischer"),        QStringLiteral("Felix Weber"),
        QStringLiteral("Tim Meyer"),           QStringLiteral("Paul Wagner"),
        QStringLiteral("Niklas Becker"),       QStringLiteral("Jan Schulz"),
        QStringLiteral("Florian Hoffmann"),    QStringLiteral("Tobias Schäfer"),
        QStringLiteral("Moritz Koch"),         QStringLiteral("David Bauer"),
        QStringLiteral("Julian Richter"),      QStringLiteral("Simon Klein"),
        QStringLiteral("Fabian Wolf"),         QStringLiteral("Konstantin Müller-Lüdenscheidt"),
        QStringLiteral("Jörg Weiß"),           QStringLiteral("Björn Groß"),
        QStringLiteral("Ömer Öztürk"),         QStringLiteral("Marco Schröder"),
        QStringLiteral("Dominik Neumann"),     QStringLiteral("Sebastian Schwarz"),
        QStringLiteral("Kevin Zimmermann"),    QStringLiteral("Dennis Braun"),
        QStringLiteral("Patrick Krüger"),      QStringLiteral("Marcel Hofmann"),
        QStringLiteral("Stefan Hartmann"),     QStringLiteral("Christian Lange"),
        QStringLiteral("Benedikt Schmitt"),    QStringLiteral("Alexander Werner"),
        QStringLiteral("Philipp Schmitz"),     QStringLiteral("Daniel Krause"),
        QStringLiteral("Matthias Meier"),      QStringLiteral("Andreas Lehmann"),
        QStringLiteral("Michael Schmid"),      QStringLiteral("Johannes Schulze"),
        QStringLiteral("Thomas Maier"),        QStringLiteral("Markus Köhler"),
        QStringLiteral("Sven Herrmann"),       QStringLiteral("Till König"),
        QStringLiteral("Nico Walter"),         QStringLiteral("Lennart Mayer-Hübner"),
        QStringLiteral("Erik Huber"),          QStringLiteral("Robin Kaiser"),
    };
    return n;
}

// The same squad with more long names, double ones broken at a hyphen among them.
const QStringList& langeSpielernamen() {
    static const QStringList n = [] {
        QStringList l = spielernamenDerRegion();
        const std::pair<const char*, const char*> tausch[] = {
            {"Maximilian-Alexander Schneider-Wöhrmann", "Johann-Baptist Großhauser-Öttl"},
            {"Simon Klein", "Simon Schröder"},
            {"Julian Richter", "Julian Neumann"},
            // Two of the line-up's players with long double names, the two they replace on the
            // bench.
            {"Konstantin Müller-Lüdenscheidt", "Moritz Koch"},
            {"Moritz Koch", "Friedrich-Wilhelm Müller-Lüdenscheidt"},
            {"Jörg Weiß", "Tobias Schäfer"},
            {"Tobias Schäfer", "Hans-Dieter Straßburger"},
            {"Björn Groß", "Quirin Obermaier-Schießl"},
        };
        for (const auto& [alt, neu] : tausch) l.replace(l.indexOf(QString::fromUtf8(alt)), QString::fromUtf8(neu));
        return l;
    }();
    return n;
}

const QStringList& spielernamen(bool lang) { return lang ? langeSpielernamen() : spielernamenDerRegion(); }

const QStringList& strassen() {
    static const QStringList s = {QStringLiteral("Hauptstraße"), QStringLiteral("Schillerstraße"),
                                  QStringLiteral("Goethestraße"), QStringLiteral("Am Sportplatz"),
                                  QStringLiteral("Friedrich-Ebert-Straße"), QStringLiteral("Lindenweg"),
                                  QStringLiteral("Gartenstraße"), QStringLiteral("Mühlgasse")};
    return s;
}

const QStringList& orte() {
    static const QStringList o = {QStringLiteral("74405 Gaildorf"), QStringLiteral("74523 Schwäbisch Hall"),
                                  QStringLiteral("74420 Oberrot"), QStringLiteral("74564 Crailsheim"),
                                  QStringLiteral("74613 Öhringen")};
    return o;
}

const QString kSaisonJahre = QStringLiteral("2023/2024");

// Match day d's date: the first half weekly from 13 August, the second from 25 February.
Date spieltagsdatum(int d, int runden) {
    return d <= runden ? Date::fromYmd(2023, 8, 13).addDays(7 * (d - 1))
                       : Date::fromYmd(2024, 2, 25).addDays(7 * (d - runden - 1));
}

// The fixtures of a double round robin by the circle method: index 0 at home in the first
// round half the time; the second half with home and away exchanged.
std::vector<std::vector<std::pair<int, int>>> spielplan(int n) {
    std::vector<int> platz(static_cast<std::size_t>(n));
    for (int i = 0; i < n; ++i) platz[static_cast<std::size_t>(i)] = i;
    std::vector<std::vector<std::pair<int, int>>> tage;
    for (int r = 0; r < n - 1; ++r) {
        std::vector<std::pair<int, int>> tag;
        for (int k = 0; k < n / 2; ++k) {
            int h = platz[static_cast<std::size_t>(k)];
            int a = platz[static_cast<std::size_t>(n - 1 - k)];
            if ((r + k) % 2 == 1) std::swap(h, a);
            tag.emplace_back(h, a);
        }
        tage.push_back(tag);
        std::rotate(platz.begin() + 1, platz.end() - 1, platz.end());
    }
    for (int r = 0; r < n - 1; ++r) {
        std::vector<std::pair<int, int>> rueck;
        for (auto [h, a] : tage[static_cast<std::size_t>(r)]) rueck.emplace_back(a, h);
        tage.push_back(rueck);
    }
    return tage;
}

// A result that depends on the pairing and the day, as the results entry stores it.
std::pair<int, int> ergebnis(int h, int a, int d) { return {(h * 3 + a + d) % 4, (a * 2 + h + 2 * d) % 3}; }

Item tor(int t) { return Item::text(QString::number(t)); }

// A league file and its match days; the days before `bis` played, except the fixtures
// `offen` names (day, row). Returns the own team's played fixtures (day, home, away).
struct Paarungsdaten {
    int tag;
    int heim, gast;
    int toreHeim, toreGast;
};
std::vector<Paarungsdaten> ligaSchreiben(const QString& name, const QString& saison, const QStringList& teams,
                                          int jahr, const Date& bis, const std::vector<std::pair<int, int>>& offen) {
    const int n = static_cast<int>(teams.size());
    liga_schreiben(Liga{name, Item::text(saison), Item::text(QString::number(n)), teams});
    const auto plan = spielplan(n);
    std::vector<Paarungsdaten> eigene;
    for (int d = 1; d <= static_cast<int>(plan.size()); ++d) {
        const Date datum = spieltagsdatum(d, n - 1).addDays(365 * (jahr - 2023) + (jahr - 2023) / 4);
        Spieltag tag;
        int zeile = 0;
        for (auto [h, a] : plan[static_cast<std::size_t>(d - 1)]) {
            const bool offenGelassen =
                std::find(offen.begin(), offen.end(), std::make_pair(d, zeile)) != offen.end();
            const bool gespielt = datum < bis && !offenGelassen;
            const auto [th, tg] = ergebnis(h, a, d);
            // Kick-off on Sunday; the reserve teams play at 13:00 on the same day.
            tag[static_cast<std::size_t>(zeile)] = {Item::date(datum), teams[h], teams[a],
                                                    gespielt ? tor(th) : Item::text(QString()),
                                                    gespielt ? tor(tg) : Item::text(QString())};
            if (gespielt && (h == 0 || a == 0)) eigene.push_back({d, h, a, th, tg});
            ++zeile;
        }
        for (; zeile < kPaarungenProSpieltag; ++zeile)
            tag[static_cast<std::size_t>(zeile)] = {Item::date(datum), kMannschaftEingeben, kMannschaftEingeben, Item(), Item()};
        spieltag_schreiben(name, d, tag);
    }
    // The game lists a new league starts with, empty.
    for (SpielArt art : {SpielArt::Ligaspiele, SpielArt::Freundschaftsspiele, SpielArt::Pokalspiele})
        spielliste_schreiben(art, name, {});
    return eigene;
}

QStringList kaderNamen(int anzahl, bool lang) { return spielernamen(lang).mid(0, anzahl); }

void kaderSchreiben(int anzahl, bool lang) {
    if (kader_anlegen(kSaisonKader).art != AnlageErgebnis::Art::Angelegt) throw std::runtime_error("squad not created");
    KaderDaten k;
    k.kader_anzahl = anzahl;
    DetailsDaten d;
    const QStringList namen = kaderNamen(anzahl, lang);
    // The position codes the player-details window offers.
    static const QStringList positionen = {QStringLiteral("TW"), QStringLiteral("IV"), QStringLiteral("LV"),
                                           QStringLiteral("DM"), QStringLiteral("OM"), QStringLiteral("ST")};
    for (int p = 1; p <= anzahl; ++p) {
        const QString& name = namen[p - 1];
        k.kader_name.slot(p) = Item::text(name);
        k.kader_strasse.slot(p) = Item::text(strassen()[p % strassen().size()] + u' ' + QString::number(p * 3 % 97 + 1));
        k.kader_ort.slot(p) = Item::text(orte()[p % orte().size()]);
        k.kader_telefon1.slot(p) = Item::text(QStringLiteral("07971 %1").arg(910000 + p * 1237));
        k.kader_telefon2.slot(p) = Item::text(p % 3 == 0 ? QStringLiteral("0791 %1").arg(4400 + p) : QString());
        k.kader_handy.slot(p) = Item::text(QStringLiteral("0171 %1").arg(5550000 + p * 7919));
        k.kader_geburtstag.slot(p) = Item::date(Date::fromYmd(1985 + p % 19, 1 + p % 12, 1 + (p * 7) % 28));
        k.kader_reserve.slot(p) = Item();
        details_anhaengen(d, Item::text(name), echte_saison_heute().addDays(-200 + p));
        for (int w = 1; w <= kBewertungen; ++w) details_wert_setzen(d, name, w, Item::number(1 + (p + w) % 10));
        details_wert_setzen(d, name, 20, Item::number(p));
        details_wert_setzen(d, name, 21, Item::text(positionen[p % positionen.size()]));
        details_wert_setzen(d, name, 30, Item::number(2000000 + p * 37));
    }
    kader_schreiben(kSaisonKader, k);
    details_schreiben(kSaisonKader, d);
    AusfallDaten a;
    const Date h = echte_saison_heute();
    for (int i = 0; i < std::min(anzahl, 6); ++i) {
        const bool verletzt = i % 2 == 0;
        ausfall_anhaengen(a, Ausfall{verletzt ? QStringLiteral("Verletzung") : QStringLiteral("Urlaub"), namen[i * 7 % anzahl],
                                     verletzt ? QStringLiteral("Muskelfaserriss im linken Oberschenkel")
                                              : QStringLiteral("Familienurlaub"),
                                     true, h.addDays(-10 + 4 * i).toString(), h.addDays(5 + 6 * i).toString()});
    }
    ausfaelle_schreiben(kSaisonKader, a);
    rueckennummern_anlegen(kSaisonKader);
}

// A recorded game: the line-up, the goals of both sides with scorer, assist and the
// points of the shot, two substitutions and a card.
Spieldatei spielMachen(const QString& gegner, const QStringList& kader, int nr, int tore, int gegentore,
                       const QString& taktik) {
    Spieldatei s = Spieldatei::neu(gegner);
    const int n = static_cast<int>(kader.size());
    auto spieler = [&](int i) { return kader[(nr * 5 + i) % n]; };
    for (int i = 0; i < kAufstellungGroesse; ++i) s.aufstellung[static_cast<std::size_t>(i)] = spieler(i);
    s.taktik = taktik;
    static const QStringList abschluss = {QStringLiteral("Schuss mit rechts"), QStringLiteral("Kopfball"),
                                          QStringLiteral("Schuss mit links"), QStringLiteral("Elfmeter")};
    static const QStringList vorlage = {QStringLiteral("Flanke"), QStringLiteral("kurzer Pass"),
                                        QStringLiteral("Eckball"), QStringLiteral("langer Pass")};
    static const QStringList entfernung = {QStringLiteral("11 Meter"), QStringLiteral("5 Meter"),
                                           QStringLiteral("16 Meter"), QStringLiteral("25 Meter")};
    int minute = 7 + nr % 5;
    for (int t = 0; t < tore; ++t, minute += 17) {
        Spielereignis e = Spielereignis::neu(QStringLiteral("Tor"));
        e.minute = minute;
        e.angabe = {spieler(9 + t % 2), abschluss[(nr + t) % 4], spieler(6 + t % 3), vorlage[(nr + t) % 4],
                    entfernung[(nr + t) % 4]};
        e.torpunkt_x = 0.3 + 0.1 * (t % 4);
        e.torpunkt_y = 0.4;
        e.punkte = {0.5, 0.2, 0.3, 0.35, 0.2, 0.55, 0.45, 0.7};
        s.ereignisse.push_back(e);
    }
    for (int t = 0; t < gegentore; ++t, minute += 13) {
        Spielereignis e = Spielereignis::neu(QStringLiteral("Gegentor"));
        e.minute = std::min(minute, 90);
        e.angabe[1] = abschluss[(nr + t + 1) % 4];
        e.angabe[3] = vorlage[(nr + t + 2) % 4];
        e.angabe[4] = entfernung[(nr + t) % 4];
        e.torpunkt_x = 0.6;
        e.torpunkt_y = 0.5;
        s.ereignisse.push_back(e);
    }
    for (int w = 0; w < 2; ++w) {
        Spielereignis e = Spielereignis::neu(QStringLiteral("Auswechslungen"));
        e.minute = 60 + 12 * w;
        e.angabe = {spieler(8 + w), spieler(11 + w), QStringLiteral("taktisch"), kKeineAngabe, kKeineAngabe};
        s.ereignisse.push_back(e);
    }
    Spielereignis karte = Spielereignis::neu(QStringLiteral("Karten"));
    karte.minute = 38 + nr % 40;
    karte.angabe = {nr % 7 == 0 ? QStringLiteral("Gelb/Rot") : QStringLiteral("Gelb"), spieler(3),
                    QStringLiteral("Foulspiel"), kKeineAngabe, kKeineAngabe};
    s.ereignisse.push_back(karte);
    return s;
}

void notenSchreiben(const QString& schluessel, const Spieldatei& s, int nr) {
    std::vector<Notenzeile> zeilen;
    for (std::size_t i = 0; i < s.aufstellung.size(); ++i)
        zeilen.push_back({s.aufstellung[i], Item::number(2 + static_cast<int>(i + nr) % 4),
                          i % 4 == 0 ? QStringLiteral("stark in den Zweikämpfen") : QString()});
    notendatei_schreiben(schluessel, zeilen);
}

void spieleSchreiben(const QString& liga, const std::vector<Paarungsdaten>& eigene, const QStringList& teams,
                     const QStringList& kader) {
    if (kader.isEmpty()) return;
    const QStringList taktiken = taktiken_alle_lesen();
    const QString taktik = taktiken.isEmpty() ? QString() : taktiken.front();
    std::vector<SpielEintrag> liste;
    int nr = 0;
    for (const Paarungsdaten& p : eigene) {
        const bool heim = p.heim == 0;
        const QString gegner = teams[heim ? p.gast : p.heim];
        const QString schluessel = spielschluessel(gegner, kSaisonJahre, heim);
        const Spieldatei s = spielMachen(gegner, kader, ++nr, heim ? p.toreHeim : p.toreGast,
                                         heim ? p.toreGast : p.toreHeim, taktik);
        spieldatei_schreiben(spieldatei_praefix(SpielArt::Ligaspiele) + schluessel, s);
        notenSchreiben(schluessel, s, nr);
        liste.push_back({schluessel, Item()});
    }
    spielliste_schreiben(SpielArt::Ligaspiele, liga, liste);
    // Friendlies in the summer and winter preparation, cup games in the autumn.
    const QStringList freundschaft = {QStringLiteral("FC Eschach-Holzhausen"), QStringLiteral("TSV Sulzbach-Laufen"),
                                      QStringLiteral("SV Fichtenberg 1948"), QStringLiteral("SG Bühlertal II"),
                                      QStringLiteral("TSV Untergröningen"), QStringLiteral("SpVgg Gröningen-Satteldorf")};
    const QStringList pokal = {QStringLiteral("TSG Backnang 1919 II"), QStringLiteral("SV Kaisersbach"),
                               QStringLiteral("FC Schechingen")};
    for (auto [art, gegner, erster] :
         {std::tuple{SpielArt::Freundschaftsspiele, freundschaft, Date::fromYmd(2023, 7, 15)},
          std::tuple{SpielArt::Pokalspiele, pokal, Date::fromYmd(2023, 9, 6)}}) {
        std::vector<SpielEintrag> l;
        for (qsizetype i = 0; i < gegner.size(); ++i) {
            const Date tag = erster.addDays(static_cast<int>(i) * (i % 2 ? 10 : 180));
            const Spieldatei s = spielMachen(gegner[i], kader, ++nr, 1 + static_cast<int>(i) % 3, static_cast<int>(i) % 2, taktik);
            spieldatei_schreiben(spieldatei_praefix(art) + gegner[i], s);
            notenSchreiben(gegner[i], s, nr);
            l.push_back({gegner[i], Item::text(tag.toString())});
        }
        spielliste_schreiben(art, liga, l);
    }
}

// 300 sessions on Tuesdays, Wednesdays and Fridays up to today, as the capture saves them:
// the coded file, and each session in the old file in step.
void trainingSchreiben(const QStringList& kader) {
    if (trainingsdatei_anlegen(kSaisonTraining).art != AnlageErgebnis::Art::Angelegt)
        throw std::runtime_error("training file not created");
    std::vector<Date> tage;
    for (Date d = echte_saison_heute().addDays(-1); tage.size() < static_cast<std::size_t>(kMaxSitzungen); d = d.addDays(-1)) {
        const int w = d.weekday();  // 1 = Sunday
        if (w == 3 || w == 4 || w == 6) tage.insert(tage.begin(), d);
    }
    static const QStringList titel = {QStringLiteral("Kondition und Passspiel"), QStringLiteral("Torschuss"),
                                      QStringLiteral("Spielform 7 gegen 7"), QStringLiteral("Standardsituationen")};
    Beteiligungsdatei kodiert;
    Beteiligungsdatei alt;
    alt.layout = BeteiligungsLayout::Alt;
    for (std::size_t s = 0; s < tage.size(); ++s) {
        Beteiligungssitzung z = neue_sitzung(tage[s], kader);
        z.titel = Item::text(titel[static_cast<qsizetype>(s % 4)]);
        const bool abschluss = s % 3 == 2;
        if (abschluss) {
            z.tore_a = Item::text(QString::number(s % 5));
            z.tore_b = Item::text(QString::number(s % 4));
            z.abschluss = Item::number(1);
        }
        for (qsizetype p = 0; p < kader.size(); ++p) {
            Beteiligungszeile& r = z.zeilen[static_cast<std::size_t>(p)];
            const int k = static_cast<int>((s * 7 + static_cast<std::size_t>(p) * 3) % 17);
            r.anwesenheit = Item::number(k < 12 ? 1 : k < 14 ? 2 : k < 16 ? 3 : 4);
            r.leistung = Item::number(1 + (k + p) % 6);
            r.team = Item::number(abschluss && p % 2 == 0 ? 1 : 0);
        }
        kodiert.sitzungen.push_back(z);
        alt.sitzungen.push_back(als_alte_sitzung(z));
    }
    beteiligung_schreiben(kodiert, kSaisonTraining);
    beteiligung_schreiben(alt, kSaisonTraining);

    // The planner's days of the second half of the season, and the first weekly plan put
    // on the days from today on, as the planner saves them.
    int position = 0;
    for (Date d = Date::fromYmd(2024, 1, 9); d <= Date::fromYmd(2024, 6, 28); d = d.addDays(1)) {
        const int w = d.weekday();
        if (w != 3 && w != 4 && w != 6) continue;
        trainingstag_hinzufuegen(d);
        if (d < echte_saison_heute()) ++position;
    }
    trainingstage_speichern();
    const QStringList plaene = wochenplan_namen();
    if (!plaene.isEmpty()) plan_verteilen(position + 1, plaene.front());
    verplant_speichern();
}

void kalenderSchreiben(const QStringList& kader, bool lang) {
    const Date h = echte_saison_heute();
    std::vector<Sondertermin> termine;
    static const QStringList texte = {QStringLiteral("Mannschaftsabend im Sportheim"),
                                      QStringLiteral("Jahreshauptversammlung des Vereins"),
                                      QStringLiteral("Trainingslager Bad Wildbad (Abfahrt 8:00 Uhr)"),
                                      QStringLiteral("Hallenturnier Gaildorf"), QStringLiteral("Sportheimputz"),
                                      QStringLiteral("Schiedsrichterlehrgang")};
    for (int i = 0; i < 14; ++i) termine.push_back({h.addDays(-60 + 11 * i), texte[i % texte.size()]});
    sondertermine_schreiben(termine);
    for (int i = 0; i < 8; ++i) {
        nachricht_speichern(h.addDays(-6 + 3 * i),
                            i % 2 ? QStringLiteral("Treffpunkt 13:15 Uhr am Sportplatz, Fahrgemeinschaften bilden.")
                                  : QStringLiteral("Trikots waschen: %1").arg(kader.isEmpty() ? QString() : kader[i % kader.size()]));
    }
    std::vector<Kontakt> kontakte;
    static const QStringList rollen = {QStringLiteral("Vorstand"), QStringLiteral("Platzwart"), QStringLiteral("Staffelleiter"),
                                       QStringLiteral("Physiotherapeutin"), QStringLiteral("Schiedsrichterobmann")};
    for (int i = 0; i < 20; ++i) {
        Kontakt k;
        k.items = {Item::text(rollen[i % rollen.size()] + u' ' + spielernamen(lang)[(i * 11) % spielernamen(lang).size()].section(u' ', -1)),
                   Item::text(strassen()[i % strassen().size()] + QStringLiteral(" %1").arg(i + 2)),
                   Item::text(orte()[i % orte().size()]), Item::text(QStringLiteral("07971 %1").arg(33000 + i * 17)),
                   Item::text(QStringLiteral("0791 %1").arg(1200 + i)), Item::text(QStringLiteral("0160 %1").arg(9870000 + i * 13)),
                   Item::date(Date::fromYmd(1955 + i, 1 + i % 12, 3 + i))};
        kontakte.push_back(k);
    }
    kontakte_schreiben(kontakte);
}

QString geschichtlicheLiga(int jahr) {
    return QStringLiteral("Kreisliga A2 %1-%2").arg(jahr).arg((jahr + 1) % 100, 2, 10, QChar(u'0'));
}

void ligenSchreiben(bool lang) {
    QStringList ligen;
    for (int jahr = 2013; jahr <= 2022; ++jahr) {
        const QString name = geschichtlicheLiga(jahr);
        QStringList t{vereine(lang).front()};
        for (int i = 0; t.size() < 14; ++i) {
            const QString& verein = vereine(lang)[(jahr * 5 + i) % vereine(lang).size()];
            if (!t.contains(verein)) t << verein;
        }
        ligaSchreiben(name, QStringLiteral("%1/%2").arg(jahr).arg(jahr + 1), t, jahr, Date::fromYmd(2100, 1, 1), {});
        ligen << name;
    }
    ligen << kSaisonLiga;
    ligen_schreiben(ligen);
}

struct UhrFest {
    explicit UhrFest(const Date& d) : uhr(d), vorher(&Clock::current()) { Clock::install(&uhr); }
    ~UhrFest() { Clock::install(vorher); }
    FixedClock uhr;
    const Clock* vorher;
};

void ordnerKopieren(const QString& von, const QString& nach) {
    const QDir quelle(von);
    QDirIterator it(von, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden, QDirIterator::Subdirectories);
    while (it.hasNext()) {
        const QString p = it.next();
        const QString ziel = nach + u'/' + quelle.relativeFilePath(p);
        const bool ok = it.fileInfo().isDir() ? QDir().mkpath(ziel) : QFile::copy(p, ziel);
        if (!ok) throw std::runtime_error("copy failed: " + ziel.toStdString());
    }
}

}  // namespace

Date echte_saison_heute() { return Date::fromYmd(2024, 4, 18); }

QString saison_mannschaft(const SaisonVariante& v) { return vereine(v.langeNamen).front(); }

void echte_saison_schreiben(const SaisonVariante& v, const QString& quelle) {
    const UhrFest uhr(echte_saison_heute());
    for (const char* n : {"Taktikenpaket", "uebungenpaket", "trainingseinheiten_paket.txt", "trainingsplan_paket.txt",
                          "ferien.txt", "feiertage.txt", "hintergrund.jpg", "ball.png"}) {
        const QString von = quelle + QStringLiteral("/data/shipped/") + QLatin1String(n);
        if (QFile::exists(von) && !QFile::copy(von, QDir::current().filePath(QLatin1String(n))))
            throw std::runtime_error(std::string("cannot copy ") + n);
    }
    const ErsterStartErgebnis e = erster_start_ausfuehren();
    if (!e.ok) throw std::runtime_error(e.meldung.toStdString());
    if (v.nurErsterStart) return;

    ligenSchreiben(v.langeNamen);
    const QStringList teams = vereine(v.langeNamen).mid(0, v.teams);
    const auto eigene = ligaSchreiben(kSaisonLiga, kSaisonJahre, teams, 2023, echte_saison_heute(), {{9, 2}, {20, 4}});
    const QStringList kader = kaderNamen(v.spieler, v.langeNamen);
    kaderSchreiben(v.spieler, v.langeNamen);
    spieleSchreiben(kSaisonLiga, eigene, teams, kader);
    trainingSchreiben(kader);
    kalenderSchreiben(kader, v.langeNamen);
    OptionenEingabe auswahl;
    auswahl.liga = kSaisonLiga;
    auswahl.mannschaft = saison_mannschaft(v);
    auswahl.kader = kSaisonKader;
    auswahl.trainingsdatei = kSaisonTraining;
    auswahl.wochentage = {false, false, true, true, false, true, false};
    auswahl.aufsteiger = QStringLiteral("2");
    auswahl.absteiger = QStringLiteral("3");
    auswahl.bundesland = QStringLiteral("Zezaru");
    const AuswahlPruefung pruefung = auswahl_pruefen(auswahl);
    if (!pruefung.meldung.isEmpty()) throw std::runtime_error(pruefung.meldung.toStdString());
    auswahl_schreiben(auswahl);
}

void echte_saison_einrichten(const SaisonVariante& v, const QString& quelle) {
    static std::vector<std::pair<SaisonVariante, std::unique_ptr<QTemporaryDir>>> gebaut;
    const QString ziel = QDir::currentPath();
    auto it = std::find_if(gebaut.begin(), gebaut.end(), [&](const auto& g) { return g.first == v; });
    if (it == gebaut.end()) {
        auto ordner = std::make_unique<QTemporaryDir>();
        if (!ordner->isValid() || !QDir::setCurrent(ordner->path())) throw std::runtime_error("no temporary folder");
        try {
            echte_saison_schreiben(v, quelle);
        } catch (...) {
            QDir::setCurrent(ziel);
            throw;
        }
        QDir::setCurrent(ziel);
        gebaut.emplace_back(v, std::move(ordner));
        it = gebaut.end() - 1;
    }
    ordnerKopieren(it->second->path(), ziel);
}

}  // namespace pwk::test
