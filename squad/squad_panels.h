// The squad and player views of the main window's centre picture: the player's short info,
// the squad overviews A and B, the player's season course with its day marks and legend,
// and the current season's grades. The figures come from core/saison/saisonwerte.h; these
// procedures only draw. Each returns the files it could not read (one German sentence
// each), which the caller shows once.
#pragma once

#include "core/dateien/date.h"
#include "core/saison/saisonwerte.h"

#include <QString>
#include <QStringList>
#include <array>
#include <utility>

namespace pwk {

class PictureBox;
class Tagesmarkendaten;

// What the main window's short info and the printed year calendar's differ by.
struct KurzinfoOptionen {
    // The units; 0: the picture's scale width and height.
    double W = 0;
    double H = 0;
    // false: the heading badges carrying the name; true: the printed page's dark title band
    // "Kurzinfo - Spieler" (0.07 H) and the light name band in 16 point bold (0.1 H).
    bool druckbaender = false;
    double links = 0;  // left edge of the player row and the cup band, in W
    double band_links = 0;  // left edge of the heading band, in W
    double band_oben = 0.162;  // top of the heading band, in H
    bool band_umrandet = false;  // a black outline on the heading band
    double kopfzeile = 0.16;  // the bold heading line, in H; the plain line 0.02 H below
    bool positionen = true;  // the two top positions beside the cup row
    double rahmen_links = 0.01;  // left edge of the column frame, in W
    double rahmen_oben = 0.16;
    double rahmen_unten = 0;  // 0: just below the friendly row
    SaisonwerteOptionen werte;
};

// Clears the picture and draws the short info of the player (the heading band carrying
// his name, the figures line, positions, cup and friendly lines, frame, contact line).
// Every squad position holding the name draws its row (the last one shows); nothing
// selected draws no rows and no contact cells. Ends in "Tahoma" 8, regular, black.
QStringList kurzinfo_spieler_zeichnen(PictureBox& bild, const QString& spieler, const KurzinfoOptionen& optionen = {});

// "SpK A": the squad's league figures, top two positions, attendance on planned days,
// cards and age, ordered by surname. Without the coded attendance file only the message
// "Trainingsdatei nicht vorhanden." ("Info"). Writes \timer and \liga\menu.
QStringList spielerkader_a_zeichnen(PictureBox& bild);

// "SpK B": cup and friendly figures and the 13 ratings; every drawing with players
// flips between surname order (1) and position order (2). Writes \timer and \liga\menu
// and the ten figure arrays.
QStringList spielerkader_b_zeichnen(PictureBox& bild);
// The order of the last drawing: 0 before the first, then 1 or 2.
int kader_b_sortierung();

// The ten figure arrays of the main window (cup games, in, out, goals, assists, then the
// friendly ones), per squad position 1 to kZehnWerteSlots; "SpK B" fills them, the year
// view's button empties slots 1 to 30.
inline constexpr int kZehnWerteSlots = 60;
std::array<std::array<int, kZehnWerteSlots + 1>, 10>& zehn_werte_felder();
void zehn_werte_leeren(int bis_slot);

// One day of the season grid: planned day, coded sessions and the own team's league
// games. Returns true when it drew a session.
bool saisonverlauf_tag_zeichnen(PictureBox& bild, const Tagesmarkendaten& marken, const Date& tag, int r,
                                double spalte, double W, double H, double c, double g);

// Where a league game's result box stands across the season grid's day slots of width
// spalte from x0: from a quarter into the game's day slot to the end of the next day's slot,
// rand beyond both; on a month's last slots, where that would reach past the row's end
// (zeilenende), the same span mirrored left of the day, so that the box stays in its month.
std::pair<double, double> saisonverlauf_ergebnisspanne(double x0, int tag, double spalte, double rand,
                                                       double zeilenende);

// The short info, then the season grid from 1 July of the season year of
// /temp/kalenderjahr (2000 to next year; the season that contains today when the file
// holds no number), its month rows saisonverlauf_zeilenhoehe high.
QStringList saisonverlauf_zeichnen(PictureBox& bild, const QString& spieler);

// The height of a month row of the season grid in the picture: a tenth of its height, less
// where the grid (from 0.4 of the height) and the legend below it would reach past the
// picture's foot, so that both show whole.
double saisonverlauf_zeilenhoehe(const PictureBox& bild);

// The legend below the grid, for a picture of width W and height H in its units; the
// printed year calendar draws it into its page the same way. raster_unten is the grid's
// bottom edge, the legend's top lying just below it; 0 stands for H, the foot of a grid of
// rows a tenth of H high. With spieltag_oben the match day's sample stands in the strip
// above the sample row, left of the goals' sample, where the screen's grid shows the match
// days; without, below the row, as the printed grid has them.
void saisonverlauf_legende_zeichnen(PictureBox& bild, double W, double H, double raster_unten = 0,
                                    bool spieltag_oben = false);

// "Aktuelle Noten": reloads the store, writes the print keyword "Notenaktuell" and draws
// every squad player's average grade, best first.
QStringList noten_aktuell_zeichnen(PictureBox& bild);

// The main window's wiring of these views.
void kader_ansichten_registrieren();
void kader_ansichten_zuruecksetzen();

}  // namespace pwk
