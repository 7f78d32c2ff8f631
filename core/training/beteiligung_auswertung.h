// Figures computed from attendance sessions, shared by the capture window, the training
// printouts and the training statistics views: the training-game ranking ("Trainings-
// weltmeister"), the all-time attendance series with its averages, and the attendance
// rates of a day and of the capture rows.
#pragma once

#include "core/training/beteiligung.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

// Whether a slot counts as present: in the coded layout attendance code 1; in the old
// layout a player's name and one of the given words (compared exactly, capitals included).
bool anwesend(const Beteiligungszeile& z, BeteiligungsLayout layout,
              const QStringList& worte = {QStringLiteral("teilgenommen")});

// --- Training-game ranking -------------------------------------------------------------------

struct Weltmeisterzeile {
    QString name;
    int spiele = 0;
    int siege = 0;
    int unentschieden = 0;
    int niederlagen = 0;
    int punkte = 0;
    int tore = 0;
    int gegentore = 0;
    int differenz() const { return tore - gegentore; }
};

// One row per squad player in squad order, credited with every final-game session of the
// file in which a slot of exactly his name counts as present (team 1 plays for A, any
// other value for B), then ranked by the exchange passes on points and, among equal
// points, goal difference.
std::vector<Weltmeisterzeile> weltmeister_tabelle(const QStringList& kader, const Beteiligungsdatei& datei,
                                                  const QStringList& worte = {QStringLiteral("teilgenommen")});

// --- All-time attendance series -------------------------------------------------------------

struct Reihensitzung {
    Date datum;
    int teilnehmer = 0;
};

struct Trainingsreihe {
    std::vector<Reihensitzung> sitzungen;  // 1 to n in the order taken (index 0 = session 1)

    // Appends a session; with nurSpaeter only when it is later than the session appended
    // last (always while the series is empty).
    void anhaengen(const Reihensitzung& s, bool nurSpaeter);
    int n() const { return static_cast<int>(sitzungen.size()); }
    int c(int i) const { return sitzungen[static_cast<std::size_t>(i - 1)].teilnehmer; }
};

// The sessions of an attendance file, each with its count of present slots, appended under
// the rule of Trainingsreihe::anhaengen.
void reihe_aus_datei(Trainingsreihe& reihe, const Beteiligungsdatei& datei, const QStringList& worte,
                     bool nurSpaeter);

// The legacy pairs: a count file and a session file of sessions (date, title, 25 slots of
// name, attendance word and, in the third pair, a skipped item). A missing pair adds
// nothing; a damaged one throws FileError. Pairs 1 and 2 are taken whole, pair 3 only later
// dates.
void reihe_aus_altpaaren(Trainingsreihe& reihe);

// The whole series of the printout and its screen twin: the three legacy pairs, then the
// attendance file of auswertungslayout (missing: no sessions), a named slot with code 1
// (coded) or "teilgenommen" and "zu spät" (old) counting as present there.
Trainingsreihe trainingsreihe_lesen(const QString& td);

struct Reihenwerte {
    int n = 0;
    int gesamt = 0;
    double durchschnitt = 0;  // total / n to two decimals, a half to the even digit
    std::optional<int> hoechste;  // none when no session had a participant
    std::optional<Date> hoechste_datum;
    int niedrigste = 25;  // the lowest count of the sessions (the first of equal ones); 25 without one
    std::optional<Date> niedrigste_datum;
    std::array<int, 7> wochentag_anzahl{};  // Monday to Sunday
    std::array<int, 7> wochentag_summe{};
    double wochentag_schnitt(int k) const;  // k = 0 (Monday) to 6; 0 without sessions
};

Reihenwerte reihenwerte(const Trainingsreihe& reihe);
// Moving averages of the last 5 and 20 sessions at session i (1-based), 0 before that.
double gd5(const Trainingsreihe& reihe, int i);
double gd20(const Trainingsreihe& reihe, int i);

// --- Rates of the capture window -------------------------------------------------------------

// A day's attendance over every session of that date in the coded file: present (code 1)
// among the rows with a player's name, as "00%"; "-" when no row is listed.
QString tagesquote(const Beteiligungsdatei& datei, const Date& tag);

}  // namespace pwk
