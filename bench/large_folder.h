// A large data folder for the benchmarks that load the data store: 10 leagues of 20 teams
// with all 38 match days, cup and friendly lists, 38 recorded games a league of 30 events
// each, a squad of 45 players with details and absences, 300 training sessions, messages,
// special dates, holidays, the start flag and layout file of the main window, the rest of
// a full folder (old attendance file, grade files, contacts, tactics, units, cup and
// friendly game files) so that the data check passes, and 2000 exercises of 40 elements
// each with their index.
//   pwk::bench::planung_einrichten()    adds the training planning of a full folder (5000
//                                      exercises, 2000 units, weekly plan, plan system,
//                                      planned days, deployment file).
//
//   pwk::bench::grosser_datenordner()  makes the folder once per process in a temporary
//                                      folder and sets it as the working folder.
#pragma once

#include "core/date.h"
#include "core/ligaspiele.h"
#include "core/paths.h"
#include "core/record.h"
#include "core/spieltag_wort.h"
#include "core/store.h"
#include "core/uebung.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

#include <algorithm>
#include <array>
#include <utility>

#include <chrono>
#include <cstdlib>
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

// A recorded game of kEreignisse events.
inline void spieldatei(const QString& literal) {
    RecordWriter w;
    w.number(kEreignisse);
    for (int e = 1; e <= kEreignisse; ++e) {
        w.line({N(e % 9), N(e * 3)});
        w.line({T(QStringLiteral("Spieler%1").arg(e % 11 + 1)), T(QStringLiteral("Spieler%1").arg(e % 7 + 1)),
                T(QString()), T(QString()), T(QString())});
        w.line({N(0.25), N(0.5)});
        w.line({N(0.1), N(0.2), N(0.3), N(0.4), N(0.5), N(0.6), N(0.7), N(0.8)});
    }
    for (int k = 1; k <= 11; ++k) w.text(QStringLiteral("Spieler%1").arg(k));
    w.line({T(QStringLiteral("4-4-2")), T(QStringLiteral("Gegner"))});
    datei(literal, w);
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
        for (int g = 1; g <= kSpiele; ++g)
            spieldatei(QStringLiteral("\\liga\\spiele\\SP106_%1_S%2").arg(liga).arg(g));
        for (int k = 1; k <= 5; ++k) spieldatei(QStringLiteral("\\liga\\spiele\\Pokalspiele_%1_%2").arg(liga).arg(k));
        for (int k = 1; k <= 10; ++k)
            spieldatei(QStringLiteral("\\liga\\spiele\\Freundschaftsspiele_%1_%2").arg(liga).arg(k));
    }

    liste(QStringLiteral("\\liga\\spielerkader\\erste"), kSpieler, [&](int p) {
        return std::vector<Item>{T(QStringLiteral("Spieler%1").arg(p)), T(QStringLiteral("Weg %1").arg(p)),
                                 T(QStringLiteral("Ort")), T(QStringLiteral("0123")), T(QString()), T(QString()),
                                 Item::date(Date::fromYmd(1990, 1, 1).addDays(p * 40)), Item()};
    });
    liste(QStringLiteral("\\liga\\spielerkader\\spielerkader_details_erste"), kSpieler, [&](int p) {
        std::vector<Item> z{T(QStringLiteral("Spieler%1").arg(p))};
        for (int i = 1; i <= 30; ++i) z.push_back(N(i % 10));
        for (int i = 1; i <= 5; ++i) z.push_back(Item::date(start));
        return z;
    });
    liste(QStringLiteral("\\liga\\spielerkader\\spielerkader_info_erste"), 20, [&](int n) {
        return std::vector<Item>{N(n), T(QStringLiteral("Verletzung")), T(QStringLiteral("Spieler%1").arg(n)),
                                 T(QStringLiteral("Knie")), N(1), Item::date(start.addDays(n)),
                                 Item::date(start.addDays(n + 14))};
    });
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
    // Tactics: the list and "4-4-2", the tactic of every recorded game; grade files of the
    // games of the first league, each listed in the grade index.
    liste(QStringLiteral("\\liga\\taktiken\\taktiken_alle"), 20, [](int n) {
        return std::vector<Item>{T(n == 1 ? QStringLiteral("4-4-2") : QStringLiteral("Taktik%1").arg(n))};
    });
    liste(QStringLiteral("\\liga\\taktiken\\TK_4-4-2"), 11, [](int n) {
        return std::vector<Item>{N(0.08 * n), N(0.1 + 0.07 * n)};
    });
    for (int g = 1; g <= kSpiele; ++g) {
        liste(QStringLiteral("/liga/spiele/Noten_Liga1_S%1").arg(g), kSpieler, [&](int p) {
            return std::vector<Item>{T(QStringLiteral("Spieler%1").arg(p)), N(1 + (p + g) % 7), T(QStringLiteral("gut"))};
        });
    }
    liste(QStringLiteral("/liga/spiele/noten"), kSpiele,
          [](int g) { return std::vector<Item>{T(QStringLiteral("Noten_Liga1_S%1").arg(g))}; });
    RecordWriter sitzungen;
    sitzungen.number(kSitzungen);
    for (int s = 1; s <= kSitzungen; ++s) {
        sitzungen.line({Item::date(start.addDays(s)), T(QStringLiteral("Training"))});
        sitzungen.line({T(QStringLiteral("3")), T(QStringLiteral("2")), N(1)});
        for (int k = 1; k <= 50; ++k) {
            sitzungen.line({T(k <= kSpieler ? QStringLiteral("Spieler%1").arg(k) : QString()), N(k % 3), N(k % 5),
                            T(QStringLiteral("A"))});
        }
    }
    datei(QStringLiteral("\\liga\\trainingsbeteiligung\\trainingsbeteiligung_td"), sitzungen);

    // The rest of a full folder, so the data check passes: the old attendance file, squads,
    // pass numbers, grade files, contacts, tactics, exercises and units.
    RecordWriter alt;
    alt.number(kSitzungen);
    for (int s = 1; s <= kSitzungen; ++s) {
        alt.line({Item::date(start.addDays(s)), T(QStringLiteral("Training"))});
        alt.line({T(QStringLiteral("3")), T(QStringLiteral("2")), T(QStringLiteral("J"))});
        for (int k = 1; k <= 25; ++k) {
            alt.line({T(QStringLiteral("Spieler%1").arg(k)), T(QStringLiteral("anwesend")), T(QStringLiteral("gut")),
                      T(QStringLiteral("A"))});
        }
    }
    datei(QStringLiteral("\\liga\\trainingsbeteiligung\\TDPWK_td"), alt);
    for (const char* kader : {"k2", "k3"}) {
        datei(QStringLiteral("\\liga\\spielerkader\\") + QString::fromUtf8(kader), RecordWriter().number(0));
    }
    RecordWriter pass;
    for (int k = 1; k <= 25; ++k) pass.number(k);
    datei(QStringLiteral("\\passnummern_erste"), pass);
    liste(QStringLiteral("/liga/spiele/noten"), kSpiele,
          [](int g) { return std::vector<Item>{T(QStringLiteral("Noten_Liga1_S%1").arg(g))}; });
    for (int g = 1; g <= kSpiele; ++g) {
        liste(QStringLiteral("/liga/spiele/Noten_Liga1_S%1").arg(g), kSpieler, [](int p) {
            return std::vector<Item>{T(QStringLiteral("Spieler%1").arg(p)), N(2 + p % 6), T(QString())};
        });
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
    uebungenFuellen();
}

// The current league Liga1 as a double round robin of 20 teams with 30 played match days;
// the own team Liga1-Team1 has 38 recorded games keyed by opponent and season ("2023",
// "_(Heim)"/"_(Ausw)"), 30 events each of all four kinds, line-ups and events naming the
// 45 players of the squad, and a listed grade file per game in either layout.
inline void ligaFuellen() {
    const QString liga = QStringLiteral("Liga1");
    const QString saison = QStringLiteral("2023/2024");
    constexpr int n = kTeams;
    auto team = [&](int t) { return QStringLiteral("%1-Team%2").arg(liga).arg(t + 1); };
    // Circle method: team 0 stays, the others turn; the second half with home and away
    // exchanged.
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
    static const QStringList abschluss = {"Schuss mit rechts", "Schuss mit links", "Kopfball", "direkter Freistoss",
                                          "Elfmeter", "abgefälscht"};
    static const QStringList vorlage = {"langer Pass", "kurzer Pass", "Flanke", "Eckball",
                                        "Freistoss",   "Kopfball",    "Doppelpass"};
    static const QStringList entfernung = {"1 Meter", "5 Meter", "10 Meter", "20 Meter", "25 Meter", "40 Meter"};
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
                RecordWriter w;
                w.number(kEreignisse);
                static const std::array<const char*, 4> kArten = {"Tor", "Gegentor", "Auswechslungen", "Karten"};
                for (int e = 0; e < kEreignisse; ++e) {
                    const QString spieler = QStringLiteral("Spieler%1").arg((e * 7 + d) % kSpieler + 1);
                    const QString zweiter = QStringLiteral("Spieler%1").arg((e * 5 + d) % kSpieler + 1);
                    w.line({Item::text(QString::fromUtf8(kArten[static_cast<std::size_t>(e % 4)])),
                            Item::number((e * 13 + d) % 95 + 1)});
                    w.line({Item::text(spieler), Item::text(e % 4 == 2 ? zweiter : abschluss[e % 6]),
                            Item::text(zweiter), Item::text(vorlage[e % 7]), Item::text(entfernung[e % 6])});
                    w.line({Item::number(0.5), Item::number(0.5)});
                    w.line({Item::number(0.1), Item::number(0.2), Item::number(0.3), Item::number(0.4),
                            Item::number(0.5), Item::number(0.6), Item::number(0.7), Item::number(0.8)});
                }
                for (int p = 1; p <= 11; ++p) w.text(QStringLiteral("Spieler%1").arg((p + d) % kSpieler + 1));
                w.text(QStringLiteral("4-4-2"));
                w.text(team(heim ? a : h));
                writeRecords(pfad(QStringLiteral("\\liga\\spiele\\SP106_"), key), w);
            }
        }
        for (int k = n / 2; k < 10; ++k)
            tag.line({Item::date(start.addDays(7 * (d - 1))), Item::text(QStringLiteral("[Mannschaft eingeben]")),
                      Item::text(QStringLiteral("[Mannschaft eingeben]")), Item(), Item()});
        writeRecords(pfad(QStringLiteral("\\liga\\Spieltage\\Spieltag"), QStringList{spieltag_wort(d), liga}), tag);
    }
    // A grade file per game, listed in the index: the current layout (count, code) for
    // even, the older one (25 records of grade words) for odd games.
    static const QStringList worte = {"Sehr Gut", "Gut", "Befriedigend", "Ausreichend", "Mangelhaft", "Ungenügend"};
    QStringList index;
    for (qsizetype g = 0; g < schluessel.size(); ++g) {
        RecordWriter w;
        if (g % 2 == 0) w.number(kSpieler);
        for (int p = 1; p <= (g % 2 == 0 ? kSpieler : 25); ++p) {
            const QString name = QStringLiteral("Spieler%1").arg(p);
            w.line({T(name), g % 2 == 0 ? N(1 + (p + g) % 7) : T(worte[(p + g) % 6]), T(QStringLiteral("gut"))});
        }
        writeRecords(pfad(QStringLiteral("/liga/spiele/Noten_") + schluessel[g]), w);
        index << QStringLiteral("Noten_") + schluessel[g];
    }
    for (int g = 1; g <= kSpiele; ++g) index << QStringLiteral("Noten_Liga1_S%1").arg(g);
    liste(QStringLiteral("/liga/spiele/noten"), static_cast<int>(index.size()),
          [&](int k) { return std::vector<Item>{T(index[k - 1])}; });

    RecordWriter liste;
    liste.number(schluessel.size());
    for (const QString& k : schluessel) liste.text(k);
    writeRecords(pfad(QStringLiteral("\\liga\\spiele\\allespiele_"), liga), liste);
}

}  // namespace detail

// The data folder, made once per process and set as the working folder.
inline const QTemporaryDir& grosser_datenordner() {
    static QTemporaryDir dir;
    static const bool fertig = [] {
        if (!dir.isValid() || !QDir::setCurrent(dir.path())) std::abort();
        detail::ordnerFuellen();
        // Files changed in the last moments are parsed anew at every read (their times
        // are too coarse to trust); let the new folder rest like a user's folder does.
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));
        return true;
    }();
    (void)fertig;
    return dir;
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
    static const bool fertig = [] {
        grosser_datenordner();
        detail::planungFuellen();
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // let the files rest
        return true;
    }();
    (void)fertig;
}

// Fills the current league of the large folder (once per process).
inline void aktuelle_liga_einrichten() {
    static const bool fertig = [] {
        grosser_datenordner();
        detail::ligaFuellen();
        std::this_thread::sleep_for(std::chrono::milliseconds(2100));  // let the files rest
        return true;
    }();
    (void)fertig;
}

}  // namespace pwk::bench
