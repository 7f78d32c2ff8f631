// The match plan board: the player list, the line-up pitch with its bench, the formation
// with its start line and the opponent analysis of MatchplanFenster, and the same drawings for the
// match plan's print page. The state they keep is matchplan_daten() (core/saison/matchplan_daten.h).
#pragma once

#include "core/dateien/liga_dateien.h"
#include "match/matchplan_procedures.h"

#include <QString>
#include <QStringList>
#include <vector>

namespace pwk {

class PictureBox;

void matchplan_daten_laden();
void spielerliste_zeichnen(double x, double y);
void spielerliste_blaettern(int schritt);
void taktikfeld_zeichnen(double x, double y, const Feldmodus& modus);
void aufstellung_uebernehmen(const QStringList& namen, const QString& taktik);
void formation_zeichnen(int reset, const QString& gruppe, int schritt);
void gegneranalyse_zeichnen(const QString& ziel);
// The opponent's recent games written as rows of the pitch r from oben, one a game, in the
// match plan's two opponent drawings: on a row's upper half the date (daten, the same
// order) in bold at the picture's font and after it "Heim" or "Ausw.", the side the
// opponent played on, up to ortBis; on its lower half the other team's name, whole where
// it fits from links up to nameBis. The opponent is named once, by whoever draws the rows,
// so each row has the room to name whom it played. The names share the one size the
// longest needs, as do the sides.
void gegnerspiele_beschriften(PictureBox& b, const std::vector<Paarung>& spiele, const QStringList& daten,
                              const QString& gegner, double W, double links, double oben, double r, double ortBis,
                              double nameBis);
// The players neither on the first ten bench places nor on a position of the chosen
// tactic, whole names in squad order.
QStringList nicht_aufgestellte();

// The filter buttons' labels, 1 to 15 (12 to 15 empty).
const QStringList& positionsfilter_texte();
// The line a zone code belongs to: "ABW", "MIT", "STU", or empty.
QString linie_von(const QString& zonencode);

// Fills the procedure slots with the procedures above.
void matchplan_board_registrieren();

}  // namespace pwk
