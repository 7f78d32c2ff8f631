// The printed report of a recorded league game (print keyword "spiele"): the heading band,
// the game's events with the running score, the pitch with the line-up on the game's
// tactic and each player's season games ("SP") and goals ("T"), and the two title badges.
// Its parts are callable one by one, so that other printed game pages draw them alike.
#pragma once

#include "core/saisonwerte.h"
#include "core/spieldatei.h"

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

// Reads the selection files, the squad, every listed game of the current league and the
// chosen game \liga\spiele\SP106_<schluessel>. Throws FileError or PathError for a missing
// or damaged selection, squad or chosen game file; a listed game that cannot be read only
// goes into dateifehler.
Spielberichtdaten spielbericht_lesen(const QString& schluessel);

// The season figures of the report: league games only, every substitution in counts a game.
SaisonwerteOptionen spielbericht_saisonoptionen();

// The grey heading band from 0.1 H to 0.19 H across 1.1 W: "Ligaspiel:" in bold and the key.
void spielbericht_kopf_drucken(PictureBox& bild, double W, double H, const QString& schluessel);

// The events list: one band per event from `oben` H down, 0.04 H apart (0.03 H high), each
// with the minute, the kind, the scorer or both players of a substitution, and a box with
// the running score (home side first) or the substitution mark. When the last box would end
// below `unten` H the pitch shrinks so that it ends there (bands and boxes alike).
void ereignisliste_drucken(PictureBox& bild, double W, double H, const Spieldatei& spiel, bool auswaerts,
                           double oben = 0.73, double unten = 2.0);

// The pitch (light-green band from feld_oben H) and a card at each position of the game's
// tactic: the line-up name of the slot and, for a squad player, his season games and goals.
// Positions past the line-up get cards without a name. Reads the tactic; throws FileError
// when it is missing or damaged, and at the card of a position without coordinates.
void aufstellung_auf_feld_drucken(PictureBox& bild, double W, double H, const Spielberichtdaten& d,
                                  double feld_oben = 0.19);

// The two title badges on the line 0.115 H: "Ligaspiel" and the key.
void spielbericht_titel_drucken(PictureBox& bild, double W, double H, const QString& schluessel);

// The page of the keyword "spiele" for the game selected in the main window's match list:
// writes "Spieleübersicht" into \liga\menu, reads, then draws heading, events, pitch and
// badges. A failure shows "Datei nicht gefunden. [Taktiken]", keeps what was drawn and ends
// the page as failed (nothing is printed). Listed games that could not be read are named
// once in an "Info" box.
void spieluebersicht_drucken(const SeitenZiel& ziel);

void spielbericht_druckseite_registrieren();

}  // namespace pwk
