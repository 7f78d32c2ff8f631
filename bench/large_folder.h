// A large data folder for the benchmarks that load the data store: 10 leagues of 20 teams
// with all 38 match days, cup and friendly lists, 38 recorded games a league of 30 events
// each, a squad of 45 players with details and absences, 300 training sessions, messages,
// special dates, holidays, the start flag and layout file of the main window, the rest of
// a full folder (old attendance file, grade files, contacts, tactics, units, cup and
// friendly game files) so that the data check passes, and 2000 exercises of 40 elements
// each with their index.
//
//   pwk::bench::grosser_datenordner()  makes the folder once per process in a temporary
//                                      folder and sets it as the working folder.
#pragma once

#include "core/date.h"
#include "core/paths.h"
#include "core/record.h"
#include "core/spieltag_wort.h"
#include "core/store.h"
#include "core/uebung.h"

#include <QDir>
#include <QString>
#include <QTemporaryDir>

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
    liste(QStringLiteral("\\liga\\uebungen\\alle_uebungen"), 300,
          [](int n) { return std::vector<Item>{T(QStringLiteral("U_%1").arg(n))}; });
    for (int n = 1; n <= 300; ++n) {
        RecordWriter u;
        u.line({T(QStringLiteral("Technik")), T(QString()), T(QString()), T(QString()), T(QString())});
        u.line({N(3), N(2), N(4)});
        u.text(QStringLiteral("Beschreibung"));
        u.text(QStringLiteral("halb"));
        u.number(12);
        for (int e = 1; e <= 12; ++e) u.line({N(e), N(0.1), N(0.2), N(0.3), N(0.4), T(QString()), N(0)});
        datei(QStringLiteral("\\liga\\uebungen\\U_%1").arg(n), u);
    }
    liste(QStringLiteral("\\liga\\trainingseinheiten\\alle_tes"), 100,
          [](int n) { return std::vector<Item>{T(QStringLiteral("E_%1").arg(n))}; });
    for (int n = 1; n <= 100; ++n) {
        RecordWriter e;
        e.text(QStringLiteral("Technik"));
        for (int k = 1; k <= 5; ++k) e.text(QStringLiteral("U_%1").arg(k));
        datei(QStringLiteral("\\liga\\trainingseinheiten\\E_%1").arg(n), e);
    }
    uebungenFuellen();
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

}  // namespace pwk::bench
