#include "printouts/season_tables_print.h"

#include "core/gemeinsame_dateien.h"
#include "core/saisontabellen.h"
#include "league/season_tables_view.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "printouts/page_frame.h"

namespace pwk {

void saisontabellen_drucken(const SeitenZiel& ziel) {
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString eigenes = dateien::aktuelle_mannschaft_lesen();
    dateien::menue_schreiben(QStringLiteral("Tabelle"));

    // Computed whole before any form file is written: a match day that cannot be read
    // leaves the form files as they were.
    const Saisontabellen st = saisontabellen_berechnen(liga, eigenes, Formdateien::Neu);

    PictureBox& b = ziel.bild;
    const SeitenEinheiten e{seiten_einheit_breite(ziel), seiten_einheit_hoehe(ziel)};
    if (st.keineDaten()) {
        b.clear();
        seitenschrift_setzen(b);
        keine_daten_zeichnen(b, e);
        return;
    }
    SaisonSeitenArt art;
    art.W = e.b;
    art.H = e.h;
    art.namenLaenge = -1;
    art.eigenesFett = true;
    art.schriftgroesse = 7;
    saisontabellen_seite_zeichnen(b, st, eigenes, art);
    seitenschrift_setzen(b);
}

void saisontabellen_druckseite_registrieren() {
    druckseite_registrieren(druck::Saisontabellen, saisontabellen_drucken);
}

}  // namespace pwk
