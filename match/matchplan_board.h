// The match plan board: the player list, the line-up pitch with its bench, the formation
// with its start line and the opponent analysis of MatchplanFenster, and the same drawings for the
// match plan's print page. The state they keep is matchplan_daten() (core/saison/matchplan_daten.h).
#pragma once

#include "match/matchplan_procedures.h"

#include <QString>
#include <QStringList>

namespace pwk {

void matchplan_daten_laden();
void spielerliste_zeichnen(double x, double y);
void spielerliste_blaettern(int schritt);
void taktikfeld_zeichnen(double x, double y, const Feldmodus& modus);
void aufstellung_uebernehmen(const QStringList& namen, const QString& taktik);
void formation_zeichnen(int reset, const QString& gruppe, int schritt);
void gegneranalyse_zeichnen(const QString& ziel);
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
