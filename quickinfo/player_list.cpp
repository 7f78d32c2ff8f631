#include "quickinfo/player_list.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_menu.h"

namespace pwk {

void spieler_anzeigen() {
    HauptFenster& f = hauptfenster();
    const HauptfensterProzeduren& p = hauptfenster_prozeduren();
    // A missing or empty view name is no attendance view: the year-calendar view.
    const auto ansicht = dateien::wert_wenn_lesbar(dateien::menu);
    if (ansicht && ansicht->isText() && ansicht->toText() == QStringLiteral("Trainingsbeteiligung")) {
        if (p.beteiligungsstruktur_zeichnen) p.beteiligungsstruktur_zeichnen(f.spielerListe->text());
        return;
    }
    dateien::druck_schluessel_schreiben(druck::Jahreskalender);
    if (p.saisonverlauf_zeichnen) p.saisonverlauf_zeichnen();
    if (p.saisonverlauf_legende_zeichnen) p.saisonverlauf_legende_zeichnen();
}

void spieleruebersicht_drucken_fragen(int knopf) {
    if (knopf != 2) return;
    // Every confirmed print prints: a page window still open prints again.
    if (druck_frage(QStringLiteral("Wollen Sie wirklich die Spielerübersicht drucken?")))
        druckfenster_zeigen(QStringLiteral("SpielerJahreskalenderDruckSeite"));
}

}  // namespace pwk
