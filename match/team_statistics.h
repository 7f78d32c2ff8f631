// The team's match statistics, drawn into the main window's centre picture from the own
// team's recorded league games of the current league: when the goals, goals against and
// substitutions fell ("Wann fielen die Tore?"), how the goals were finished, which passes
// led to them, the scorer list and the season mirror of the squad. Each is computed afresh
// from the files when its entry of the menu "Statistik" is chosen and leaves its print
// keyword in \temp\druck_aktuell.
#pragma once

#include "core/saison/ligaspiele.h"

#include <QString>
#include <functional>
#include <optional>

namespace pwk {

class PictureBox;

// What a view hands the frame.
struct StatistikRahmen {
    std::optional<QString> druckschluessel;  // none: no keyword is written
    QString titel;  // of the heading band above the content
    QString titel_ohne_daten;  // of the heading band above the no-data band
    bool keine_daten_ohne_spiele = true;  // the no-data band when the list holds no game
    // Drawn after the picture is cleared and before the heading band.
    std::function<void(PictureBox& b, double W, double H)> vor_dem_band;
    // Called with what was read before the first game is handed to the view.
    std::function<void(const LigaspielBasis& basis)> vor_den_spielen;
    // Called after the last game, before the picture is cleared: where the view sets the
    // centre picture's height for what it is about to draw.
    std::function<void()> nach_den_spielen = {};
};

// The frame of the views: writes the keyword, reads the selection, squad and game list
// (the squad count goes into the data store), draws the no-data band when the view's rule
// holds, else walks the games with schritt, clears the centre picture and draws the heading
// band. Returns what it read, or none when it drew the no-data band. A missing or damaged
// selection, squad or list file draws the no-data band and is thrown on (the handler shows
// its message); a listed game that cannot be read adds nothing and is named in dateifehler.
std::optional<LigaspielBasis> ligaspiele_einlesen(
    const StatistikRahmen& rahmen, const std::function<void(const QString& schluessel, const Spieldatei&)>& schritt);

// The three charts of the goal timing (goals, goals against, substitutions by 15-minute
// period), shifted down by versatz (a fraction of H; the window draws them 0.1 H higher).
void torzeiten_diagramme_zeichnen(PictureBox& b, double W, double H, const Torzeiten& t, double versatz);

// The views, each the handler of its entry of the menu "Statistik".
void wann_fielen_tore_anzeigen();
void torjaeger_liste();
void wie_fielen_tore_anzeigen();
void vorlagen_anzeigen();
// With meldungen false nothing is shown in a message box (the web page generator's run).
void saisonspiegel_anzeigen(bool meldungen = true);

// Public procedures of the main window for the web page generator: the season mirror and
// the grade overview (the button "Spielernoten"), each drawn completely when they return.
void saisonspiegel2();
void internet_noten();

// Attaches the statistics entries of the main window.
void mannschaftsstatistik_registrieren();

}  // namespace pwk
