/*
 * Gathers one game's data from files and two other windows, then draws it as a single page.
 * Reading fills a Spielberichtdaten, which the drawing takes by reference so that it can add file
 * errors for its caller. seiteZeichnen runs both in that order and shows the collected errors
 * last. A failed read stops the page before drawing starts, while a PwkFehler on the pitch costs
 * only part of the picture.
 */
#include "printouts/game_summary_page.h"

#include "core/dateien/fehler.h"
#include "core/spiel/spielereignisse.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_menu.h"
#include "match/event_dialog.h"
#include "match/lineup_board.h"
#include "platform/picture_box.h"
#include "printouts/match_report_page.h"
#include "printouts/page_frame.h"

namespace pwk {

void spielzusammenfassung_zeichnen(PictureBox& b, Spielberichtdaten& d) {
    b.fontName = QStringLiteral("Tahoma");
    b.clear();
    const SeitenEinheiten einheitenW = einheiten_setzen(b, Einheitenpaar::Quer);
    const double W = einheitenW.b, H = einheitenW.h;
    spielbericht_kopf_drucken(b, W, H, d.schluessel, false);
    Ereignislistenstil liste;
    liste.weisse_zeilen = true;
    liste.weisse_kaesten = true;
    liste.wechsel_vorsatz = QStringLiteral("EINW: ");
    // Past 65 events the rows close up, boxes alike, so that the last row ends where the
    // 65th does (3.32 H), the page's last line.
    liste.auslauf = 0.75;
    liste.aufruecken = true;
    ereignisliste_drucken(b, W, H, d.spiel, d.auswaerts, 0.73, 3.32, liste);
    Aufstellungsstil feld;
    feld.rasenband = false;
    feld.ohne_taktik_keine_karten = true;
    feld.karten = Kartenlage{0.2, 0, 0.45, 0.32, 0.7, 0.12, 0.05};
    try {
        aufstellung_auf_feld_drucken(b, W, H, d, 0.2, feld);
    } catch (const PwkFehler& e) {
        // The page still prints: the pitch stays without (further) cards.
        d.dateifehler << e.meldung();
    }
    // Stands after the catch, so the page gets its title even where the pitch failed.
    spielbericht_titel_drucken(b, W, H, d.schluessel);
}

Spielberichtdaten spielzusammenfassung_lesen() {
    Spielberichtdaten d;
    spielbericht_saison_lesen(d);
    d.spiel.ereignisse = spieleingeben_lesen();
    AufstellungFenster& brett = Forms::of<AufstellungFenster>();
    d.spiel.aufstellung = brett.aufstellung();
    d.spiel.taktik = brett.taktikenListe->text();
    SpielereignisseDialog& dialog = Forms::of<SpielereignisseDialog>();
    // Season, opponent and mark joined by single blanks. The mark has to come last, since the next
    // statement reads home or away from the end of this text.
    d.schluessel = dialog.saisonAuswahl->text() + QStringLiteral(" ") + dialog.gegnerAuswahl->text() +
                   QStringLiteral(" ") + dialog.spielortAuswahl->text();
    // A mark such as "(Ausw)" gives true; every other ending, an empty mark included, counts as a
    // home game.
    d.auswaerts = d.schluessel.endsWith(QStringLiteral("Ausw)"));
    return d;
}

SpielZusammenfassungDruckSeite::SpielZusammenfassungDruckSeite() : DruckSeitenFenster(kName) { setWindowTitle(QStringLiteral("Zusammenfassung drucken")); }

SeitenErgebnis SpielZusammenfassungDruckSeite::seiteZeichnen() {
    return seite_oder_fehler(
        [this] {
            // Read in full before the drawing clears seitenBild, so a throw here comes before the
            // picture is touched.
            Spielberichtdaten d = spielzusammenfassung_lesen();
            spielzusammenfassung_zeichnen(*seitenBild, d);
            if (!d.dateifehler.isEmpty()) hauptfenster().dateifehlerZeigen(d.dateifehler);
        },
        seitenFehler);
}

void spielzusammenfassung_registrieren() {
    Forms::registerForm<SpielZusammenfassungDruckSeite>();
    hauptfenster_prozeduren().spielzusammenfassung_drucken = [] { druckfenster_zeigen(QString::fromLatin1(SpielZusammenfassungDruckSeite::kName)); };
}

}  // namespace pwk
