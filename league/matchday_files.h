// The files the match-day panel shows: the current league's header and its match days,
// converted once for the panel's search, drawing and result passes.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/record.h"

#include <QString>
#include <array>
#include <optional>
#include <vector>

namespace pwk {

struct PanelBegegnung {
    Date datum;
    QString heim;
    QString gast;
    bool heimOffen = false;  // the place holds "[Mannschaft eingeben]"
    bool gastOffen = false;
    bool gespielt = false;  // the home goals are not empty
    QString toreHeimText;  // the goals as stored
    QString toreGastText;
    double toreHeim = 0;
    double toreGast = 0;
};
using PanelTag = std::array<PanelBegegnung, 10>;

struct PanelLiga {
    Item saison;  // as stored
    Item teamanzahl;  // as stored
    int teams = 0;
    int spieltage = 0;  // of the team count; 0 for fewer than two teams
    std::vector<PanelTag> tage;  // days 1 to min(spieltage, 38)
    std::optional<int> ersterOffenerTag;  // erster_offener_spieltag of those days
};

// Reads the league file and its match days. Throws FileError or PathError when a file is
// missing or damaged or the name cannot become a file name, std::invalid_argument when a
// date or goal item cannot be converted.
PanelLiga panel_liga_lesen(const QString& liga);

}  // namespace pwk
