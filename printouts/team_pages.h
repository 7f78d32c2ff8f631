// The printed pages about one team: the short info of the team selected in the team list
// (its place after every match day, its last and next five games), its fixture list in two
// columns, and the own team's record over every league of the league list.
#pragma once

namespace pwk {

struct SeitenZiel;

// "Kurzinfo - Mannschaften" of the team selected in the main window's team list, in the
// current league: writes "Tabelle" into \liga\menu and rebuilds every team's form file once
// every match day is read; the title and team bands, "Die letzten 5 Spiele:" (the last five
// games played, by date, with coloured results), "Die nächsten 5 Spiele:" (the next match day
// and the four after it) and the season chart. A date that is no date, a missing match day
// or unreadable promotion places fail the page.
void mannschaft_kurzinfo_drucken(const SeitenZiel& ziel);

// The fixture list ("Hinrunde"/"Rückrunde") of the team selected in the team list; the
// league "default" gives the no-data band on a cleared page.
void spielplan_mannschaft_drucken(const SeitenZiel& ziel);

// The own team's record in every league of the league list: one row of figures and one
// curve of its places per league in which it has played, each league at its place in the
// list and in the red of that place, over the grid of the current league; each curve ends
// before that league's own next match day. A league that cannot be read is passed over;
// missing selection files, league list, current league or promotion places fail the page.
void ewige_bilanz_drucken(const SeitenZiel& ziel);

// Registers the pages under their keywords.
void mannschaftsseiten_registrieren();

}  // namespace pwk
