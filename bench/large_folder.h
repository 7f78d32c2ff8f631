// A large data folder for the benchmarks that load the data store: 10 leagues of 20 teams
// with all 38 match days, cup and friendly lists, 38 recorded games a league of 30 events
// each, a squad of 45 players with details and absences, 300 training sessions, messages,
// special dates, holidays, the start flag and layout file of the main window, the rest of
// a full folder (old attendance file, grade files, contacts, tactics, units, cup and
// friendly game files) so that the data check passes, and 2000 exercises of 40 elements
// each with their index. Files the program writes go through its own writers (attendance
// capture, game recorder, grade entry, squad editor), so the views read what a coach's
// folder holds.
//   pwk::bench::planung_einrichten()    adds the training planning of a full folder (5000
//                                      exercises, 2000 units, weekly plan, plan system,
//                                      planned days, deployment file).
//
//   pwk::bench::grosser_datenordner()  makes the folder once per process in a temporary
//                                      folder and sets it as the working folder.
//   pwk::bench::auf_faktor(n)          makes it n times as large by earlier seasons (see there).
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/record_cache.h"
#include "core/dateien/spieltag_wort.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/saison/ligaspiele.h"
#include "core/saison/saisonwerte.h"
#include "core/spiel/noten.h"
#include "core/spiel/spieldatei.h"
#include "core/spiel/spielliste.h"
#include "core/training/beteiligung.h"
#include "core/training/uebung.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <utility>

#include <chrono>
#include <cstdlib>
#include <cstdio>
#include <functional>
#include <thread>
#include <vector>

namespace pwk::bench {

inline constexpr int kLigen = 10;
inline constexpr int kTeams = 20;
inline constexpr int kSpiele = 38;
inline constexpr int kEreignisse = 30;
inline constexpr int kSpieler = 45;
inline constexpr int kSitzungen = 300;
inline constexpr int kUebungen = 2000;
inline constexpr int kUebungsElemente = 40;

namespace detail {

inline Item T(const QString& s) { return Item::text(s); }
inline Item N(double v) { return Item::number(v); }

inline void datei(const QString& literal, const RecordWriter& w) { writeRecords(pfad(literal), w); }

inline void liste(const QString& literal, int anzahl, const std::function<std::vector<Item>(int)>& zeile) {
    RecordWriter w;
    w.number(anzahl);
    for (int i = 1; i <= anzahl; ++i) w.line(zeile(i));
    datei(literal, w);
}

// A recorded game as the game recorder writes it: kEreignisse events of all four kinds
// naming the squad's players (varied by the number d), a line-up, the tactic "4-4-2".
inline Spieldatei spiel(int d, const QString& gegner) {
    static const QStringList abschluss = {"Schuss mit rechts", "Schuss mit links", "Kopfball", "direkter Freistoss",
                                          "Elfmeter", "abgefälscht"};
    static const QStringList vorlage = {"langer Pass", "kurzer Pass", "Flanke", "Eckball",
                                        "Freistoss",   "Kopfball",    "Doppelpass"};
    static const QStringList entfernung = {"1 Meter", "5 Meter", "10 Meter", "20 Meter", "25 Meter", "40 Meter"};
    static const std::array<const char*, 4> kArten = {"Tor", "Gegentor", "Auswechslungen", "Karten"};
    Spieldatei sp = Spieldatei::neu(gegner);
    for (int e = 0; e < kEreignisse; ++e) {
        const QString spieler = QStringLiteral("Spieler%1").arg((e * 7 + d) % kSpieler + 1);
        const QString zweiter = QStringLiteral("Spieler%1").arg((e * 5 + d) % kSpieler + 1);
        Spielereignis ev = Spielereignis::neu(QString::fromUtf8(kArten[static_cast<std::size_t>(e % 4)]));
        ev.minute = (e * 13 + d) % 95 + 1;
        ev.angabe = {spieler, e % 4 == 2 ? zweiter : abschluss[e % 6], zweiter, vorlage[e % 7], entfernung[e % 6]};
        ev.torpunkt_x = 0.5;
        ev.torpunkt_y = 0.5;
        ev.punkte = {0.1, 0.2, 0.3, 0.4, 0.5, 0.6, 0.7, 0.8};
        sp.ereignisse.push_back(ev);
    }
    for (int p = 1; p <= kAufstellungGroesse; ++p)
        sp.aufstellung[static_cast<std::size_t>(p - 1)] = QStringLiteral("Spieler%1").arg((p + d) % kSpieler + 1);
    sp.taktik = QStringLiteral("4-4-2");
    return sp;
}

// 300 training sessions from the day after `start`, as the attendance capture saves them:
// the coded file with the squad in slots 1 to 45, a third of them present each time, every
// other session with a final game of teams A and B, and the old file kept in step (slots 1
// to 25, words for codes).
inline void trainingFuellen(const Date& start) {
    QStringList kader;
    for (int k = 1; k <= kSpieler; ++k) kader << QStringLiteral("Spieler%1").arg(k);
    Beteiligungsdatei kodiert{BeteiligungsLayout::Kodiert, {}};
    for (int s = 1; s <= kSitzungen; ++s) {
        Beteiligungssitzung sitzung = neue_sitzung(start.addDays(s), kader);
        sitzung.titel = T(QStringLiteral("Training"));
        sitzung.tore_a = T(QStringLiteral("3"));
        sitzung.tore_b = T(QStringLiteral("2"));
        sitzung.abschluss = N(s % 2);
        for (int k = 1; k <= kSlotsKodiert; ++k) {
            Beteiligungszeile& z = sitzung.zeilen[static_cast<std::size_t>(k - 1)];
            z.anwesenheit = N((k + s) % 3 == 0 ? 4 : (k + s) % 3);
            z.leistung = N(k * s % 6 + 1);
            z.team = N(k % 2);
        }
        kodiert.sitzungen.push_back(sitzung);
        alte_datei_sitzung_setzen(QStringLiteral("td"), sitzung);
    }
    beteiligung_schreiben(kodiert, QStringLiteral("td"));
}

// Stops the process when the program's readers count no attendance in the folder's old
// attendance file: every view that reads it would time an empty case.
inline void beteiligung_pruefen() {
    SaisonwerteOptionen o;
    o.liga = o.pokal = o.freundschaft = o.positionen = false;
    o.beteiligung = Beteiligungsregel::AlleSitzungen;
    o.beteiligungsdatei = BeteiligungsLayout::Alt;
    o.trainingsdatei_neu_lesen = true;
    const Saisonergebnis e = spieler_saisonwerte(QStringList{QStringLiteral("Spieler1")}, o);
    if (e.sitzungen != kSitzungen || e.spieler.empty() || e.spieler.front().trainings_teilgenommen == 0) {
        std::fprintf(stderr, "large folder: the old attendance file TDPWK_td holds %d sessions and %d attended by "
                             "Spieler1 as the program counts them\n",
                     e.sitzungen, e.spieler.empty() ? 0 : e.spieler.front().trainings_teilgenommen);
        std::abort();
    }
}

// The n-th exercise's name: its main category by turn, a random part made of its number.
inline QString uebungsname_nr(int n) {
    const QStringList& kategorien = hauptkategorie_liste();
    QString zusatz = QStringLiteral("_");
    for (int k = n, i = 0; i < 8; ++i, k /= 25) zusatz += QChar(u'B' + k % 25);
    return uebungsname(kategorien[n % kategorien.size()], zusatz, n % 11, (n / 11) % 11, (n / 121) % 11);
}

// 2000 exercises of 40 elements, every kind in turn, and their index.
inline void uebungenFuellen() {
    QDir().mkpath(QStringLiteral("Liga/Uebungen"));
    QDir().mkpath(QStringLiteral("Liga/Trainingseinheiten"));
    const QStringList& kategorien = kategorie_liste();
    QStringList namen;
    for (int n = 0; n < kUebungen; ++n) {
        Uebung u;
        for (int k = 0; k < 5; ++k) u.kategorien[static_cast<std::size_t>(k)] = T(kategorien[(n + 3 * k) % kategorien.size()]);
        u.bewertungen = {N(n % 11), N((n / 11) % 11), N((n / 121) % 11)};
        u.beschreibung = T(QStringLiteral("Aufbau und Ablauf der Übung %1\r\nCoaching: offen annehmen").arg(n));
        u.feldart = T(QStringLiteral("halb"));
        for (int e = 0; e < kUebungsElemente; ++e) {
            const QString art = element_arten()[e % element_arten().size()];
            const double x = 0.05 + 0.02 * e;
            const double y = 0.1 + 0.015 * e;
            u.elemente.push_back(e % element_arten().size() < 4
                                     ? UebungsElement::weg(art, QStringLiteral("Blau"), x, y, 0.9 - x, 0.9 - y)
                                     : UebungsElement::punkt(art, QStringLiteral("Rot"), x, y, QStringLiteral("AB")));
        }
        namen << uebungsname_nr(n);
        writeRecords(uebung_pfad(namen.back()), uebungDatei(u));
    }
    namensliste_schreiben(uebungsindex_pfad(), namen);
}

inline void ordnerFuellen() {
    for (const char* f : {"Bilder", "Liga/Spieltage", "Liga/Spiele", "Liga/Trainingsbeteiligung",
                          "Liga/Trainingsplanung", "Liga/Taktiken", "Liga/Sondertermine", "Liga/Spielerkader",
                          "Liga/Tendenz", "Liga/Uebungen", "Liga/Trainingseinheiten", "temp"}) {
        QDir().mkpath(QString::fromUtf8(f));
    }
    const Date start = Date::fromYmd(2023, 8, 1);
    datei(QStringLiteral("\\liga\\WPK_aktuelle_liga"), RecordWriter().text(QStringLiteral("Liga1")));
    datei(QStringLiteral("\\liga\\WPK_aktuelle_mannschaft"), RecordWriter().text(QStringLiteral("Liga1-Team1")));
    datei(QStringLiteral("\\liga\\WPK_aktuelle_spielerkadereinheit"), RecordWriter().text(QStringLiteral("erste")));
    datei(QStringLiteral("\\liga\\trainingsdatei"), RecordWriter().text(QStringLiteral("td")));
    datei(QStringLiteral("\\temp\\bundesland.txt"), RecordWriter().text(QStringLiteral("Zezaru")));
    datei(QStringLiteral("\\temp\\temp_kalendertag"), RecordWriter().number(1));
    datei(QStringLiteral("\\starter"), RecordWriter().number(1));

    liste(QStringLiteral("\\liga\\ligen"), kLigen,
          [](int l) { return std::vector<Item>{T(QStringLiteral("Liga%1").arg(l))}; });
    for (int l = 1; l <= kLigen; ++l) {
        const QString liga = QStringLiteral("Liga%1").arg(l);
        RecordWriter kopf;
        kopf.line({T(liga), T(QStringLiteral("2023/2024")), N(kTeams)});
        for (int t = 1; t <= kTeams; ++t) kopf.text(QStringLiteral("%1-Team%2").arg(liga).arg(t));
        datei(QStringLiteral("\\liga\\") + liga, kopf);
        for (int d = 1; d <= spieltage_fuer_teams(kTeams); ++d) {
            RecordWriter tag;
            for (int r = 1; r <= 10; ++r) {
                tag.line({Item::date(start.addDays(7 * d)), T(QStringLiteral("%1-Team%2").arg(liga).arg(r)),
                          T(QStringLiteral("%1-Team%2").arg(liga).arg(r + 10)), N(r % 4), N(d % 3)});
            }
            datei(QStringLiteral("\\liga\\Spieltage\\Spieltag") + spieltag_wort(d) + liga, tag);
        }
        auto spielliste = [&](int k) {
            return std::vector<Item>{T(QStringLiteral("%1_%2").arg(liga).arg(k)), Item::date(start.addDays(k))};
        };
        liste(QStringLiteral("/liga/spiele/Pokalspiele_") + liga, 5, spielliste);
        liste(QStringLiteral("/liga/spiele/Freundschaftsspiele_") + liga, 10, spielliste);
        liste(QStringLiteral("\\liga\\spiele\\allespiele_") + liga, kSpiele,
              [&](int g) { return std::vector<Item>{T(QStringLiteral("%1_S%2").arg(liga).arg(g))}; });
        const QString gegner = QStringLiteral("Gegner");
        for (int g = 1; g <= kSpiele; ++g) spieldatei_schreiben(QStringLiteral("SP106_%1_S%2").arg(liga).arg(g), spiel(g, gegner));
        for (int k = 1; k <= 5; ++k) spieldatei_schreiben(QStringLiteral("Pokalspiele_%1_%2").arg(liga).arg(k), spiel(k, gegner));
        for (int k = 1; k <= 10; ++k)
            spieldatei_schreiben(QStringLiteral("Freundschaftsspiele_%1_%2").arg(liga).arg(k), spiel(k, gegner));
    }

    KaderDaten erste;
    DetailsDaten details;
    for (int p = 1; p <= kSpieler; ++p) {
        erste.kader_name.slot(p) = T(QStringLiteral("Spieler%1").arg(p));
        erste.kader_strasse.slot(p) = T(QStringLiteral("Weg %1").arg(p));
        erste.kader_ort.slot(p) = T(QStringLiteral("Ort"));
        erste.kader_telefon1.slot(p) = T(QStringLiteral("0123"));
        erste.kader_geburtstag.slot(p) = Item::date(Date::fromYmd(1990, 1, 1).addDays(p * 40));
        details_anhaengen(details, erste.kader_name[p], start);
        for (int i = 1; i <= kDetailWerteAnzahl; ++i) details_wert_setzen(details, erste.kader_name[p].toText(), i, N(i % 10));
    }
    erste.kader_anzahl = kSpieler;
    kader_schreiben(QStringLiteral("erste"), erste);
    details_schreiben(QStringLiteral("erste"), details);
    AusfallDaten ausfaelle;
    for (int n = 1; n <= 20; ++n) {
        ausfall_anhaengen(ausfaelle, {QStringLiteral("Verletzung"), QStringLiteral("Spieler%1").arg(n), QStringLiteral("Knie"),
                                      true, start.addDays(n).toString(), start.addDays(n + 14).toString()});
    }
    ausfaelle_schreiben(QStringLiteral("erste"), ausfaelle);
    liste(QStringLiteral("\\liga\\Spielerkader_alle"), 3, [](int n) {
        return std::vector<Item>{T(n == 1 ? QStringLiteral("erste") : QStringLiteral("k%1").arg(n))};
    });
    for (const char* kader : {"erste", "k2", "k3"}) {
        datei(QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_") + QString::fromUtf8(kader),
              RecordWriter().number(0));
    }
    liste(QStringLiteral("\\ferien.txt"), 200, [&](int n) {
        return std::vector<Item>{T(QStringLiteral("Land%1").arg(n % 16)), T(QStringLiteral("Ferien")),
                                 Item::date(start.addDays(n)), Item::date(start.addDays(n + 10))};
    });
    liste(QStringLiteral("\\feiertage.txt"), 100, [&](int n) {
        return std::vector<Item>{T(QStringLiteral("Feiertag")), Item::date(start.addDays(n * 3))};
    });
    liste(QStringLiteral("\\liga\\sondertermine\\nachricht_termine"), 50,
          [&](int n) { return std::vector<Item>{Item::date(start.addDays(n))}; });
    for (int n = 1; n <= 50; ++n) {
        datei(QStringLiteral("\\liga\\sondertermine\\nachricht") + start.addDays(n).toString(),
              RecordWriter().text(QStringLiteral("Nachricht %1").arg(n)));
    }
    liste(QStringLiteral("\\WPK_sondertermine"), 100, [&](int n) {
        return std::vector<Item>{Item::date(start.addDays(n)), T(QStringLiteral("Termin %1").arg(n))};
    });
    liste(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"), 1,
          [](int) { return std::vector<Item>{T(QStringLiteral("td"))}; });
    liste(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), 150,
          [&](int n) { return std::vector<Item>{Item::date(start.addDays(2 * n))}; });
    liste(QStringLiteral("\\liga\\trainingsplanung\\trainingsplanung_verplant.txt"), 100, [&](int n) {
        return std::vector<Item>{Item::date(start.addDays(2 * n)), T(QStringLiteral("Einheit")), T(QString()), N(1),
                                 N(n), T(QStringLiteral("-"))};
    });
    liste(QStringLiteral("\\liga\\taktiken\\taktiken_pos.txt"), 9, [](int n) {
        return std::vector<Item>{T(QStringLiteral("Z%1").arg(n)), N(0), N(0.1), N(1), N(0.3)};
    });
    // The tactic "4-4-2" of every recorded game (the list names T1 to T20 below).
    liste(QStringLiteral("\\liga\\taktiken\\TK_4-4-2"), 11, [](int n) {
        return std::vector<Item>{N(0.08 * n), N(0.1 + 0.07 * n)};
    });
    trainingFuellen(start);

    // The rest of a full folder, so the data check passes: squads, pass numbers, grade files,
    // contacts, tactics, exercises and units.
    for (const char* kader : {"k2", "k3"}) {
        datei(QStringLiteral("\\liga\\spielerkader\\") + QString::fromUtf8(kader), RecordWriter().number(0));
    }
    RecordWriter pass;
    for (int k = 1; k <= 25; ++k) pass.number(k);
    datei(QStringLiteral("\\passnummern_erste"), pass);
    // A grade file per game of the first league, each listed in the grade index.
    for (int g = 1; g <= kSpiele; ++g) {
        std::vector<Notenzeile> zeilen;
        for (int p = 1; p <= kSpieler; ++p) zeilen.push_back({QStringLiteral("Spieler%1").arg(p), N(2 + p % 6), QString()});
        notendatei_schreiben(QStringLiteral("Liga1_S%1").arg(g), zeilen);
    }
    liste(QStringLiteral("\\wichtige_telefonnumern"), 200, [](int n) {
        return std::vector<Item>{T(QStringLiteral("Kontakt %1").arg(n)), T(QStringLiteral("Weg")), T(QStringLiteral("Ort")),
                                 T(QStringLiteral("0123")), T(QString()), T(QString()), T(QString())};
    });
    liste(QStringLiteral("\\liga\\taktiken\\taktiken_alle"), 20,
          [](int n) { return std::vector<Item>{T(QStringLiteral("T%1").arg(n))}; });
    for (int n = 1; n <= 20; ++n) {
        liste(QStringLiteral("\\liga\\taktiken\\TK_T%1").arg(n), 11,
              [](int p) { return std::vector<Item>{N(p / 12.0), N(0.5)}; });
    }
    uebungenFuellen();
    liste(QStringLiteral("\\liga\\trainingseinheiten\\alle_tes"), 100,
          [](int n) { return std::vector<Item>{T(QStringLiteral("E_%1").arg(n))}; });
    for (int n = 1; n <= 100; ++n) {
        RecordWriter e;
        e.text(QStringLiteral("Technik"));
        for (int k = 1; k <= 5; ++k) e.text(uebungsname_nr(k));
        datei(QStringLiteral("\\liga\\trainingseinheiten\\E_%1").arg(n), e);
    }
}

inline const QString kEigeneMannschaft = QStringLiteral("Liga1-Team1");

// A league (the current league Liga1 by default) as a double round robin of 20 teams with
// 30 played match days; the own team Liga1-Team1 (the league's first team) has 38 recorded
// games keyed by opponent and season ("2023", "_(Heim)"/"_(Ausw)"), 30 events each of all
// four kinds, line-ups and events naming the 45 players of the squad, and a listed grade
// file per game in either layout.
inline void ligaFuellen(const QString& liga = QStringLiteral("Liga1")) {
    const QString saison = QStringLiteral("2023/2024");
    constexpr int n = kTeams;
    auto team = [&](int t) { return t == 0 ? kEigeneMannschaft : QStringLiteral("%1-Team%2").arg(liga).arg(t + 1); };
    if (liga != QStringLiteral("Liga1")) {
        Liga kopf = liga_lesen(liga);
        for (int t = 0; t < n; ++t) kopf.teams[t] = team(t);
        liga_schreiben(kopf);
    }
    // Circle method: team 0 stays, the others turn; the second half with home and away
    // exchanged.
    std::vector<std::vector<std::pair<int, int>>> hinrunde;
    std::vector<int> platz(n);
    for (int i = 0; i < n; ++i) platz[static_cast<std::size_t>(i)] = i;
    for (int r = 0; r < n - 1; ++r) {
        std::vector<std::pair<int, int>> tag;
        for (int k = 0; k < n / 2; ++k) {
            int h = platz[static_cast<std::size_t>(k)];
            int a = platz[static_cast<std::size_t>(n - 1 - k)];
            if (r % 2 == 1) std::swap(h, a);
            tag.emplace_back(h, a);
        }
        hinrunde.push_back(tag);
        std::rotate(platz.begin() + 1, platz.end() - 1, platz.end());
    }
    QStringList schluessel;
    const Date start = Date::fromYmd(2023, 8, 5);
    for (int d = 1; d <= 2 * (n - 1); ++d) {
        const bool rueck = d > n - 1;
        RecordWriter tag;
        for (auto [h, a] : hinrunde[static_cast<std::size_t>((d - 1) % (n - 1))]) {
            if (rueck) std::swap(h, a);
            const bool gespielt = d <= 30;
            tag.line({Item::date(start.addDays(7 * (d - 1))), Item::text(team(h)), Item::text(team(a)),
                      gespielt ? Item::text(QString::number((h + d) % 5)) : Item::text(QString()),
                      gespielt ? Item::text(QString::number((a + 2 * d) % 4)) : Item::text(QString())});
            if (h == 0 || a == 0) {
                const bool heim = h == 0;
                const QString key = spielschluessel(team(heim ? a : h), saison, heim);
                schluessel.append(key);
                spieldatei_schreiben(QStringLiteral("SP106_") + key, spiel(d, team(heim ? a : h)));
            }
        }
        for (int k = n / 2; k < 10; ++k)
            tag.line({Item::date(start.addDays(7 * (d - 1))), Item::text(QStringLiteral("[Mannschaft eingeben]")),
                      Item::text(QStringLiteral("[Mannschaft eingeben]")), Item(), Item()});
        writeRecords(pfad(QStringLiteral("\\liga\\Spieltage\\Spieltag"), QStringList{spieltag_wort(d), liga}), tag);
    }
    // A grade file per game, listed in the index: the current layout (count, code) as the
    // grade entry writes it for even games, the older one (25 records of grade words, as
    // earlier versions left them) for odd games.
    static const QStringList worte = {"Sehr Gut", "Gut", "Befriedigend", "Ausreichend", "Mangelhaft", "Ungenügend"};
    for (qsizetype g = 0; g < schluessel.size(); ++g) {
        auto name = [](int p) { return QStringLiteral("Spieler%1").arg(p); };
        if (g % 2 == 0) {
            std::vector<Notenzeile> zeilen;
            for (int p = 1; p <= kSpieler; ++p) zeilen.push_back({name(p), N(1 + (p + g) % 6), QStringLiteral("gut")});
            notendatei_schreiben(schluessel[g], zeilen);
            continue;
        }
        RecordWriter w;
        for (int p = 1; p <= 25; ++p) w.line({T(name(p)), T(worte[(p + g) % 6]), T(QStringLiteral("gut"))});
        writeRecords(pfad(QStringLiteral("/liga/spiele/Noten_") + schluessel[g]), w);
        notenindex_eintragen(QStringLiteral("Noten_") + schluessel[g]);
    }

    RecordWriter liste;
    liste.number(schluessel.size());
    for (const QString& k : schluessel) liste.text(k);
    writeRecords(pfad(QStringLiteral("\\liga\\spiele\\allespiele_"), liga), liste);
}

}  // namespace detail

// Nothing parsed and an empty store, as before the first load of a start.
inline void alles_vergessen() {
    dateiinhalte_vergessen();
    datenbestand_zuruecksetzen();
}

// How a club's folder grows over seasons (see auf_faktor).
enum class Wachstum {
    // Every earlier season a set of leagues of its own, each league's games under keys of
    // their own, with a training file of its own; the own team plays in Liga1's seasons.
    Ligen,
    // A coach's long-kept folder: the own team plays in every stored league, whose games
    // are its games; one training file holds the sessions of every season.
    Verein,
};

namespace detail {

// Files changed in the last moments are parsed anew at every read (their times are too
// coarse to trust); a new folder rests like a user's folder does.
inline void ruhen() { std::this_thread::sleep_for(std::chrono::milliseconds(2100)); }

// One large folder of a growth shape and how far it was filled.
struct Ordner {
    QTemporaryDir dir;
    bool gefuellt = false;
    bool aktuelle_liga = false;
    bool planung = false;
    int faktor = 1;
};

inline Ordner& ordner(Wachstum w) {
    static Ordner ordner[2];
    return ordner[w == Wachstum::Ligen ? 0 : 1];
}

}  // namespace detail

// The data folder of the shape, made once per process; set as the working folder at every
// call.
inline const QTemporaryDir& grosser_datenordner(Wachstum w = Wachstum::Ligen) {
    detail::Ordner& o = detail::ordner(w);
    if (!o.dir.isValid() || !QDir::setCurrent(o.dir.path())) std::abort();
    if (!o.gefuellt) {
        detail::ordnerFuellen();
        detail::beteiligung_pruefen();
        detail::ruhen();
        o.gefuellt = true;
    }
    return o.dir;
}

namespace detail {

// The training planning of a full folder: 5000 exercises of 30 elements (the index rewritten),
// 2000 training units of five exercises, a full weekly plan "Voll" of 8 weeks by 7 units,
// a plan-system file "Voll" with slots 1 to 50 filled, 1000 planned days from tomorrow and a
// deployment file of 1000 columns for the squad "erste".
inline void planungFuellen() {
    QDir().mkpath(QStringLiteral("Liga/Trainingsplanung"));
    const QStringList& kategorien = kategorie_liste();
    QStringList namen;
    for (int n = 0; n < 5000; ++n) {
        Uebung u;
        for (int k = 0; k < 5; ++k) u.kategorien[static_cast<std::size_t>(k)] = T(kategorien[(n + 3 * k) % kategorien.size()]);
        u.bewertungen = {N(n % 11), N((n / 11) % 11), N((n / 121) % 11)};
        u.beschreibung = T(QStringLiteral("Aufbau und Ablauf der Übung %1").arg(n));
        u.feldart = T(QStringLiteral("ganz"));
        for (int e = 0; e < 30; ++e) {
            const QString art = element_arten()[e % element_arten().size()];
            const double x = 0.05 + 0.025 * e;
            u.elemente.push_back(e % element_arten().size() < 4
                                     ? UebungsElement::weg(art, QStringLiteral("Blau"), x, 0.2, 0.9 - x, 0.7)
                                     : UebungsElement::punkt(art, QStringLiteral("Rot"), x, 0.5, QStringLiteral("AB")));
        }
        namen << uebungsname_nr(n);
        writeRecords(uebung_pfad(namen.back()), uebungDatei(u));
    }
    namensliste_schreiben(uebungsindex_pfad(), namen);

    QStringList einheiten;
    for (int n = 1; n <= 2000; ++n) {
        einheiten << QStringLiteral("Technik_E%1").arg(n, 4, 10, QChar(u'0'));
        RecordWriter e;
        e.text(QStringLiteral("Technik"));
        for (int k = 0; k < 5; ++k) e.text(namen[(7 * n + 997 * k) % namen.size()]);
        writeRecords(einheit_pfad(einheiten.back()), e);
    }
    namensliste_schreiben(einheitenindex_pfad(), einheiten);

    RecordWriter plan;
    plan.line({T(QStringLiteral("8")), T(QStringLiteral("7")), T(QStringLiteral("Blau"))});
    for (int k = 1; k <= 56; ++k) plan.line({T(QStringLiteral("Technik")), T(einheiten[37 * k % einheiten.size()])});
    datei(QStringLiteral("\\liga\\trainingsplanung\\Trainingsplan_Voll.txt"), plan);
    RecordWriter planliste;
    planliste.number(1);
    planliste.line({T(QStringLiteral("Voll")), T(QStringLiteral("8")), T(QStringLiteral("7"))});
    datei(QStringLiteral("\\liga\\trainingsplanung\\training_plan.txt"), planliste);

    RecordWriter tplan;
    tplan.number(10);
    for (int s = 1; s <= 500; ++s) {
        if (s <= 50) tplan.text(namen[(13 * s) % namen.size()]);
        else tplan.line({Item()});
    }
    datei(QStringLiteral("\\liga\\trainingsplanung\\TPlan_Voll.txt"), tplan);

    const Date heute = Clock::current().today();
    RecordWriter tage;
    tage.number(1000);
    for (int i = 1; i <= 1000; ++i) tage.line({Item::date(heute.addDays(i))});
    datei(QStringLiteral("\\liga\\trainingsplanung\\trainingstage.txt"), tage);

    RecordWriter einsatz;
    einsatz.number(1000);
    for (int c = 1; c <= 1000; ++c) {
        einsatz.line({Item::date(heute.addDays(c))});
        for (int p = 1; p <= 50; ++p) {
            einsatz.line({T(p <= kSpieler ? QStringLiteral("Spieler%1").arg(p) : QString()), N(c % 3)});
        }
    }
    datei(QStringLiteral("\\liga\\trainingsbeteiligung\\einsatzplanung_erste"), einsatz);
}

}  // namespace detail

// The large folder with the training planning of detail::planungFuellen (once per process).
inline void planung_einrichten() {
    grosser_datenordner();
    detail::Ordner& o = detail::ordner(Wachstum::Ligen);
    if (o.planung) return;
    detail::planungFuellen();
    detail::ruhen();
    o.planung = true;
}

// Fills the current league of the shape's large folder (once per process); in the shape
// Verein every other league too, with the own team as its first team.
inline void aktuelle_liga_einrichten(Wachstum w = Wachstum::Ligen) {
    grosser_datenordner(w);
    detail::Ordner& o = detail::ordner(w);
    if (o.aktuelle_liga) return;
    detail::ligaFuellen();
    if (w == Wachstum::Verein)
        for (int l = 2; l <= kLigen; ++l) detail::ligaFuellen(QStringLiteral("Liga%1").arg(l));
    detail::ruhen();
    o.aktuelle_liga = true;
}

namespace detail {

// The names of a list file of one name a line after the count.
inline QStringList listennamen(const QString& literal, const QStringList& names = {}) {
    RecordReader r = readRecords(pfad(literal, names));
    const int n = r.nextInt();
    QStringList l;
    for (int i = 0; i < n; ++i) l << r.nextText();
    return l;
}

// The file at the real path `von` copied byte for byte to `nach`.
inline void kopieren(const QString& von, const QString& nach) {
    QByteArray b;
    if (!dateiLesen(von, b)) std::abort();
    writeBytes(nach, b);
}

// The recorded game `key` of the kind copied to the key `key` + `anhang`.
inline void spielKopieren(SpielArt art, const QString& key, const QString& anhang) {
    const QString name = spieldatei_praefix(art) + key;
    kopieren(spieldatei_pfad(name), spieldatei_pfad(name + anhang));
}

inline void namenSchreiben(const QString& literal, const QStringList& namen) {
    RecordWriter w;
    w.number(namen.size());
    for (const QString& n : namen) w.text(n);
    writeRecords(pfad(literal), w);
}

// The same day `jahre` years earlier (the 29 February rolls over to 1 March).
inline Date frueher(const Date& d, int jahre) { return Date::fromYmd(d.year() - jahre, d.month(), d.day()); }
inline Item frueher(const Item& datum, int jahre) { return Item::date(frueher(datum.toDate(), jahre)); }

// The season `jahre` years before the league's: "2023/2024" becomes "2021/2022".
inline QString fruehereSaison(const QString& saison, int jahre) {
    const int beginn = saison.left(4).toInt() - jahre;
    return QStringLiteral("%1/%2").arg(beginn).arg(beginn + 1);
}

}  // namespace detail

namespace detail {

// The own team's league game `key` of a season ("<gegner><jahr>_(Heim)") as the key of the
// season `jahre` years earlier.
inline QString fruehererSchluessel(const QString& key, int jahre) {
    constexpr int kEndung = 7;  // "_(Heim)" or "_(Ausw)"
    const qsizetype jahr = key.size() - kEndung - 4;
    return key.left(jahr) + QString::number(key.mid(jahr, 4).toInt() - jahre) + key.right(kEndung);
}

// The league `liga` again as "<liga><anhang>", the season `k` years earlier: its header,
// match days, cup and friendly lists with their dates moved back and their games copied
// (the cup and friendly games under the key with `anhang`). The league games come back
// under the keys `schluessel(key)` in the new league's list.
template <class Schluessel>
void ligaFrueher(const QString& liga, int k, const QString& anhang, Schluessel schluessel) {
    const QString neu = liga + anhang;
    Liga kopf = liga_lesen(liga);
    kopf.name = neu;
    kopf.saison = Item::text(fruehereSaison(item_text(kopf.saison), k));
    liga_schreiben(kopf);
    for (int d = 1; d <= kopf.anzahlSpieltage(); ++d) {
        Spieltag tag = spieltag_lesen(liga, d);
        for (Paarung& p : tag)
            if (p.datum.kind() == Item::Kind::Date) p.datum = frueher(p.datum, k);
        spieltag_schreiben(neu, d, tag);
    }
    for (const SpielArt art : {SpielArt::Pokalspiele, SpielArt::Freundschaftsspiele}) {
        std::vector<SpielEintrag> liste = spielliste_lesen(art, liga);
        for (SpielEintrag& e : liste) {
            if (e.datum.kind() == Item::Kind::Date) e.datum = frueher(e.datum, k);
            spielKopieren(art, e.schluessel, anhang);
            e.schluessel += anhang;
        }
        spielliste_schreiben(art, neu, liste);
    }
    QStringList spiele;
    for (const QString& key : listennamen(QStringLiteral("\\liga\\spiele\\allespiele_"), {liga})) {
        const QString neuerKey = schluessel(key);
        kopieren(spieldatei_pfad(spieldatei_praefix(SpielArt::Ligaspiele) + key),
                 spieldatei_pfad(spieldatei_praefix(SpielArt::Ligaspiele) + neuerKey));
        spiele << neuerKey;
    }
    namenSchreiben(QStringLiteral("\\liga\\spiele\\allespiele_") + neu, spiele);
}

}  // namespace detail

// The shape's large folder made `faktor` times as large as a club's folder grows over
// seasons: the further copy k (1 to faktor - 1) is the season k years earlier. Each league
// comes again as "<liga>_k<k>" with its season, match days, cup and friendly lists moved k
// years back and its recorded games copied, and each exercise once more under a new name.
//   Ligen:  the league games under the key with "_k<k>"; the training file "td" again as
//           "td_k<k>" with every session k years earlier (both layouts, listed in the
//           training files).
//   Verein: the league games under the own team's key of the earlier season; the training
//           file "td" holds the sessions of every season (both layouts), 300 a season.
// Grows only (call with rising factors); completes the folder with aktuelle_liga_einrichten()
// first and leaves it the working folder.
inline void auf_faktor(Wachstum w, int faktor) {
    using namespace detail;
    aktuelle_liga_einrichten(w);
    Ordner& o = ordner(w);
    if (faktor <= o.faktor) return;
    const bool verein = w == Wachstum::Verein;
    // The first season's leagues, exercises and sessions: what every copy is made from.
    const QStringList ligen = listennamen(QStringLiteral("\\liga\\ligen")).mid(0, kLigen);
    const QStringList uebungen = listennamen(QStringLiteral("\\liga\\uebungen\\alle_uebungen")).mid(0, kUebungen);
    QStringList alleLigen = listennamen(QStringLiteral("\\liga\\ligen"));
    QStringList alleUebungen = listennamen(QStringLiteral("\\liga\\uebungen\\alle_uebungen"));
    QStringList tdateien = listennamen(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"));
    // The training file "td" as it stands (in the shape Verein every season so far, in date
    // order), and its first season: the last kSitzungen sessions.
    std::vector<Beteiligungsdatei> alle, training;
    for (const BeteiligungsLayout layout : {BeteiligungsLayout::Kodiert, BeteiligungsLayout::Alt}) {
        alle.push_back(beteiligung_datei_lesen(layout, beteiligungsdatei_pfad(layout, QStringLiteral("td"))));
        training.push_back(alle.back());
        auto& s = training.back().sitzungen;
        s.erase(s.begin(), s.end() - std::min<std::ptrdiff_t>(kSitzungen, std::ssize(s)));
    }
    for (int k = o.faktor; k < faktor; ++k) {
        const QString anhang = QStringLiteral("_k") + QString::number(k);
        for (const QString& liga : ligen) {
            if (verein)
                ligaFrueher(liga, k, anhang, [k](const QString& key) { return fruehererSchluessel(key, k); });
            else
                ligaFrueher(liga, k, anhang, [&anhang](const QString& key) { return key + anhang; });
            alleLigen << liga + anhang;
        }
        for (std::size_t i = 0; i < training.size(); ++i) {
            Beteiligungsdatei d = training[i];
            for (Beteiligungssitzung& s : d.sitzungen) s.datum = frueher(s.datum, k);
            if (!verein) {
                beteiligung_schreiben(d, QStringLiteral("td") + anhang);
                continue;
            }
            auto& sitzungen = alle[i].sitzungen;
            sitzungen.insert(sitzungen.begin(), d.sitzungen.begin(), d.sitzungen.end());
        }
        if (!verein) tdateien << QStringLiteral("td") + anhang;
        for (const QString& u : uebungen) {
            const QString ue = QStringLiteral("\\liga\\uebungen\\");
            kopieren(pfad(ue, {u}), pfad(ue, {u + anhang}));
            alleUebungen << u + anhang;
        }
    }
    if (verein)
        for (const Beteiligungsdatei& d : alle) beteiligung_schreiben(d, QStringLiteral("td"));
    namenSchreiben(QStringLiteral("\\liga\\ligen"), alleLigen);
    namenSchreiben(QStringLiteral("\\liga\\uebungen\\alle_uebungen"), alleUebungen);
    namenSchreiben(QStringLiteral("\\liga\\trainingsbeteiligung\\Tdateien"), tdateien);
    o.faktor = faktor;
    ruhen();
}

// The shape Ligen, as the benchmarks that grow the folder have always used it.
inline void auf_faktor(int faktor) { auf_faktor(Wachstum::Ligen, faktor); }

}  // namespace pwk::bench
