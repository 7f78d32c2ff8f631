// The match plan's shared drawing procedures, as named slots: the match plan window
// (MatchplanFenster) and its print page call them, the match plan board fills them when it is
// registered. Until a slot is filled its call does nothing and its picture stays empty.
//
// The line-up state these procedures keep (slots, bench marks, selected player, filter,
// list offset, working formation, start line) lives with them, not in the window.
#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <variant>

namespace pwk {

class PictureBox;

// The mode of a pitch drawing: the mouse button of a click (1 left, 2 right, 4 middle), 0
// or the empty text for a plain redraw, "Bank" after a bench mark changed, "Druck" for the
// printout.
using Feldmodus = std::variant<int, QString>;

struct MatchplanProzeduren {
    // The tactic pitch into MatchplanFenster's spielfeld (or the print page); (x, y) a click, (0, 0) none.
    std::function<void(double x, double y, const Feldmodus& modus)> taktikfeld_zeichnen;
    // The player list into MatchplanFenster's spielerliste; (x, y) a click, (0, 0) none.
    std::function<void(double x, double y)> spielerliste_zeichnen;
    // Moves the player list by one player (-1 or 1) and redraws it.
    std::function<void(int schritt)> spielerliste_blaettern;
    // The per-player data of the player list (attendance fractions, squad), at every
    // activation of MatchplanFenster.
    std::function<void()> matchplan_daten_laden;
    // The formation into MatchplanFenster's formationBild (group "Druck": the print page): reset 1 takes the
    // tactic's positions anew; group "ABW", "MIT", "STU" moves a line by step, "ANL" the
    // start line, "nichts" nothing.
    std::function<void(int reset, const QString& gruppe, int schritt)> formation_zeichnen;
    // Puts eleven names into line-up slots 1 to 11 and selects the tactic (when named).
    std::function<void(const QStringList& namen, const QString& taktik)> aufstellung_uebernehmen;
    // The opponent drawing of the opponent list ("Druck": into the print page).
    std::function<void(const QString& ziel)> gegneranalyse_zeichnen;
    // The players the line-up leaves out: neither on the bench's ten places nor on a
    // position; the printout lists them beside the pitch.
    std::function<QStringList()> nicht_aufgestellte;

    // The print page's boxes the "Druck" drawings go into (0 the pitch, 1 the opponent, 3
    // the formation); the print page fills it. Null, or a null box: nothing is drawn.
    std::function<PictureBox*(int box)> druckbox;
};

MatchplanProzeduren& matchplan_prozeduren();
// Empties every slot (the state reset of tests).
void matchplan_prozeduren_zuruecksetzen();

// Calls a slot when it is filled.
template <class F, class... A>
void matchplan_aufrufen(const F& slot, A&&... args) {
    if (slot) slot(std::forward<A>(args)...);
}

}  // namespace pwk
