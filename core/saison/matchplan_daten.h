// The match plan's own state for the program run (player list filter and offset, chosen
// player, line-up slots, bench marks, attendance ratios, working formation, start line),
// and the computations of the match plan that draw nothing: the attendance ratios per squad
// place and the opponent's recent games with the last match date.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/liga_dateien.h"
#include "core/liga/gegneranalyse.h"
#include "core/training/beteiligung.h"

#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

// The line-up board's places 1 to 20 (index 0 is the slot a right click on no place clears).
inline constexpr int kFeldplaetze = 20;

// Attendance ratios (0 to 1, 4 decimals) per squad place; index 0 is unused, a place past
// the end reads as 0.
struct Beteiligungsquoten {
    std::vector<double> alle, zwei_wochen, vier_wochen, acht_wochen;
};
double quote_an(const std::vector<double>& q, int platz);

struct MatchplanDaten {
    int positionsfilter = 0;  // 1 to 15; 0 counts as 1
    int liste_versatz = 0;  // negative acts as 0
    QString gewaehlter_spieler;
    std::array<QString, kFeldplaetze + 1> feld_belegung{};
    std::vector<int> bank_markierung;  // by squad place; past the end reads as 0
    Beteiligungsquoten quoten;
    std::array<double, kFeldplaetze + 1> formation_x{};
    std::array<double, kFeldplaetze + 1> formation_y{};
    bool formation_geladen = false;
    std::optional<double> anlauflinie_y;

    int bank(int platz) const;
    void bank_setzen(int platz, int wert);
};

MatchplanDaten& matchplan_daten();
void matchplan_daten_zuruecksetzen();

// The four ratios of every squad name (place j = names[j - 1]) over the sessions whose date
// is a planned training day (each planned day in list order, each session of that date):
// "alle" divides the attended sessions by those listing the player; the 14-, 30- and 60-day
// windows (today - n to today, both ends included) divide the attended sessions in the
// window by every session in it. A divisor of 0 gives 0.
Beteiligungsquoten beteiligungsquoten_berechnen(const Beteiligungsdatei& datei, const QStringList& namen,
                                                const std::vector<Date>& trainingstage, const Date& heute);

// The opponent's games for the analysis of the next match, from the league's files.
struct GegnerSpiele {
    int teams = 0;  // N of the league file
    int spieltage = 0;  // D
    Item saison;
    Item teamanzahl;
    // The played fixtures of the opponent (home goals given), oldest first.
    std::vector<Paarung> spiele;
    // The date of the opponent's fixture on the last match day that lists it.
    std::optional<Item> letztes_datum;
    // The places in the home, away, offence and defence rankings; 0 when not a team.
    std::array<int, kRanglisten> rang{};
};
// Throws FileError or PathError for a missing or damaged league or match-day file.
GegnerSpiele gegner_spiele_lesen(const QString& liga, const QString& gegner);
// A fixture's date as "dd.mm.yyyy" (an item that is no date: its text).
QString datum_anzeige(const Item& datum);
// The colour of a result seen from the opponent: 1 won, 0 draw, -1 lost.
int ergebnis_fuer(const Paarung& p, const QString& gegner);

}  // namespace pwk
