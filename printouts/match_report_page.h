// The printed report of a recorded league game (print keyword "spiele"): the heading band,
// the game's events with the running score, the pitch with the line-up on the game's
// tactic and each player's season games ("SP") and goals ("T"), and the two title badges.
// Its parts are callable one by one, so that other printed game pages draw them alike.
#pragma once

#include "core/saison/saisonwerte.h"
#include "core/spiel/spieldatei.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace pwk {

class PictureBox;
struct SeitenZiel;

// What the report is drawn from.
struct Spielberichtdaten {
    QString schluessel;  // the game's key
    Spieldatei spiel;  // the chosen game
    bool auswaerts = false;  // the key ends in "Ausw)" (letter case compared)
    // The squad's names in file order (a birthday is never read) and their league figures
    // with every substitution in counted as a game.
    QStringList kader;
    std::vector<SpielerSaisonwerte> werte;
    // Listed games that could not be read (they add nothing), one sentence each.
    QStringList dateifehler;
};

// Reads the selection files, the squad and every listed game of the current league into
// kader, werte and dateifehler. Throws FileError or PathError for a missing or damaged
// selection or squad file.
void spielbericht_saison_lesen(Spielberichtdaten& d);

// Reads the selection files, the squad, every listed game of the current league and the
// chosen game \liga\spiele\SP106_<schluessel>. Throws FileError or PathError for a missing
// or damaged selection, squad or chosen game file; a listed game that cannot be read only
// goes into dateifehler.
Spielberichtdaten spielbericht_lesen(const QString& schluessel);

// The grey heading band from 0.1 H to 0.19 H across 1.1 W: with mit_marke "Ligaspiel:" in
// bold and, with mit_schluessel, the key.
void spielbericht_kopf_drucken(PictureBox& bild, double W, double H, const QString& schluessel,
                               bool mit_schluessel = true, bool mit_marke = true);

// How the events list looks.
struct Ereignislistenstil {
    // Bands from 0.09 W to 0.95 W, white with a black outline (otherwise grey across 1.1 W).
    bool weisse_zeilen = false;
    // Score and substitution boxes white with a black outline, the score bold black and the
    // two substitution marks outlined in black (otherwise black boxes, yellow outlines and a
    // yellow score).
    bool weisse_kaesten = false;
    // Printed directly before the player taken off.
    QString wechsel_vorsatz;
    // Pitches from the last band's top to the end of the list; the list shrinks when that
    // end would fall below `unten`.
    double auslauf = 1.125;
    // Whether a shrunk list closes up towards the place of a band before the first (0.04 H
    // above `oben`): band i (from 1) then starts at oben - 0.04 H + i pitches, so the list
    // ends at `unten` with the pitch (unten - oben + 0.04) / (n + auslauf). Otherwise the
    // first band stays at `oben`.
    bool aufruecken = false;
    // Every text in its own column inside its band ("10. Minute", a card's player and kind)
    // and the score and substitution boxes inside the band (otherwise the older page's
    // look: texts from the band's top, boxes reaching 0.015 H below the band).
    bool im_band = false;
};

// The events list in minute order: one band per event from `oben` H down, 0.04 H apart
// (0.03 H high), each with the minute, the kind, the scorer or both players of a substitution, and a box with
// the running score (home side first) or the substitution mark. When the list would end
// below `unten` H the pitch shrinks so that it ends there (bands and boxes alike).
void ereignisliste_drucken(PictureBox& bild, double W, double H, const Spieldatei& spiel, bool auswaerts,
                           double oben = 0.73, double unten = 2.0, const Ereignislistenstil& stil = {});

// The pitch (light-green band from feld_oben H) and a card at each position of the game's
// tactic: the line-up name of the slot and, for a squad player, his season games and goals.
// Positions past the line-up get cards without a name. Reads the tactic; throws FileError
// when it is missing or damaged, and at the card of a position without coordinates.
// Where the cards stand, for a position (x, y): middle line mitte_W W + mitte_H H +
// tiefe H y, right edge rechts_W W + quer W x - 0.25 W y, width breite_W W + breite_H H.
struct Kartenlage {
    double mitte_W = 0;
    double mitte_H = 0.2;
    double tiefe = 0.5;
    double rechts_W = 0.32;
    double quer = 0.8;
    double breite_W = 0.17;
    double breite_H = 0;
};

struct Aufstellungsstil {
    bool rasenband = true;  // the light-green band behind the pitch
    bool ohne_taktik_keine_karten = false;  // an empty tactic name: the pitch without cards
    bool kartenmarken = false;  // the card a player was shown, at the end of his figures' strip
    Kartenlage karten;
};

void aufstellung_auf_feld_drucken(PictureBox& bild, double W, double H, const Spielberichtdaten& d,
                                  double feld_oben = 0.19, const Aufstellungsstil& stil = {});

// The two title badges on the line 0.115 H: "Ligaspiel" and the game's title (the match
// report's pairing, date and score; the game summary's key).
void spielbericht_titel_drucken(PictureBox& bild, double W, double H, const QString& titel);

// The page of the keyword "spiele" for the game selected in the main window's match list:
// writes "Spieleübersicht" into \liga\menu, reads, then draws heading, events, pitch and
// badges. A failure shows "Datei nicht gefunden. [Taktiken]", keeps what was drawn and ends
// the page as failed (nothing is printed). Listed games that could not be read are named
// once in an "Info" box.
void spieluebersicht_drucken(const SeitenZiel& ziel);

void spielbericht_druckseite_registrieren();

}  // namespace pwk
