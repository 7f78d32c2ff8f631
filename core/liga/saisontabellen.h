// The season tables of a league: its overall, first-half, second-half, home and away
// tables, computed one after the other, and the own team's points after each match day.
//
// Each table goes on from the order in which the previous one left the teams (the overall
// table from the league file's order), so teams equal in points, goal difference and goals
// scored stand where that chain of orderings leaves them.
#pragma once

#include "core/dateien/record.h"
#include "core/liga/tabelle.h"

#include <QString>
#include <array>
#include <vector>

namespace pwk {

// The five tables in the order they are computed and shown.
inline constexpr std::array<Tabellenart, 5> kSaisontabellenArten{
    Tabellenart::Gesamt, Tabellenart::Hinrunde, Tabellenart::Rueckrunde, Tabellenart::Heim, Tabellenart::Auswaerts};

// The caption of a season table: "Gesamt", "Hinrunde", "Rückrunde", "Heim", "Auswärts".
QString saisontabelle_titel(Tabellenart art);

struct Saisontabellen {
    QString liga;  // the name the league's files are named by
    Item saison;  // as stored
    int teams = 0;
    int spieltage = 0;
    // In the order of kSaisontabellenArten.
    std::array<TabellenErgebnis, 5> tabellen;
    // The own team's points after match days 1 to spieltage of the overall table (index
    // d - 1); 0 on every day when the team is not one of the league's.
    std::vector<int> punkteverlauf;

    bool keineDaten() const { return teams < 1; }
};

// Computes the five tables of the league. The form files are written only by the overall
// computation, as `formdateien` says (Neu: they end as the overall table leaves them);
// the other four write none. The data store is neither read nor changed. Throws as
// tabelle_berechnen throws, before any form file is written.
Saisontabellen saisontabellen_berechnen(const QString& liga, const QString& eigenesTeam,
                                        Formdateien formdateien = Formdateien::Neu);

}  // namespace pwk
