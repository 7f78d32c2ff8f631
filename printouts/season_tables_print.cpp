/*
 * Computes a league's season tables and draws them along one of two routes. The print keyword's
 * route takes the current league and draws straight into the given target. The dialog's route
 * draws the selected league into the centre picture, asks, and then starts the print page, which
 * reads the selection back from the dialog and computes the tables again. Both printed pages share
 * one drawing function and differ only in league, units, font size and bold type.
 */
#include "printouts/season_tables_print.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/liga/saisontabellen.h"
#include "league/season_tables_view.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "printouts/page_frame.h"

namespace pwk {

void saisontabellen_seite(PictureBox& b, const QString& liga, const SeitenEinheiten& e, SaisonSeitenArt art) {
    const QString eigenes = dateien::aktuelle_mannschaft_lesen();
    // Computed whole before any form file is written: a match day that cannot be read
    // leaves the form files as they were.
    const Saisontabellen st = saisontabellen_berechnen(liga, eigenes, Formdateien::Neu);
    if (st.keineDaten()) {
        b.clear();
        seitenschrift_setzen(b);
        keine_daten_zeichnen(b, e);
        return;
    }
    // A width or height that is not positive means the caller left it open, so the page units fill
    // it in; a positive one is kept. The two are tested separately, and art is a by-value copy, so
    // the caller's settings stay unchanged.
    if (art.W <= 0) art.W = e.b;
    if (art.H <= 0) art.H = e.h;
    saisontabellen_seite_zeichnen(b, st, eigenes, art);
    seitenschrift_setzen(b);
}

void saisontabellen_drucken(const SeitenZiel& ziel) {
    const QString liga = dateien::aktuelle_liga_lesen();
    // Written before the tables are computed, so the menu entry stays changed even when a damaged
    // file makes the computation throw.
    dateien::menue_schreiben(QStringLiteral("Tabelle"));
    SaisonSeitenArt art;
    art.eigenesFett = true;
    art.schriftgroesse = 7;
    saisontabellen_seite(ziel.bild, liga, einheiten_setzen(ziel, Einheitenpaar::Geteilt), art);
}

// --- SaisontabellenLigenDialog --------------------------------------------------------------------------------

SaisontabellenLigenDialog::SaisontabellenLigenDialog() : LigenDialog(kName, QStringLiteral("Tabellen drucken")) {}

// The tables are already in the centre picture when the question appears, so any answer but "Ja"
// leaves them there and the dialog open.
void SaisontabellenLigenDialog::ligaDrucken() {
    dateien::menue_schreiben(QStringLiteral("Tabelle"));
    dateien::druck_schluessel_schreiben(druck::keine_druckseite);
    const QString liga = ligenListe->text();
    const QString eigenes = dateien::aktuelle_mannschaft_lesen();
    // Everything is read before a form file is written; a file that cannot be read ends
    // here with its message and leaves the form files as they were.
    const Saisontabellen st = saisontabellen_berechnen(liga, eigenes, Formdateien::Neu);
    if (st.keineDaten()) {
        saisontabellen_keine_daten();
        return;
    }
    // The centre picture in the view's units; names whole and plain.
    SaisonSeitenArt art;
    art.eigenesFett = false;
    art.schriftgroesse = 7;
    saisontabellen_ins_hauptbild(st, eigenes, art);
    PictureBox& bild = *hauptfenster().hauptbild;

    if (msgbox(QStringLiteral("Wollen Sie wirklich für diese Liga die Tabellen drucken?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja)
        return;
    bild.fontName = QStringLiteral("Tahoma");
    // Hidden, not closed: the print page takes its league from this dialog's list while drawing.
    Hide();
    druckfenster_drucken<SaisontabellenDruckSeite>();
}

QString saisontabellen_liga() { return Forms::of<SaisontabellenLigenDialog>().ligenListe->text(); }

// --- SaisontabellenDruckSeite --------------------------------------------------------------------------------

SaisontabellenDruckSeite::SaisontabellenDruckSeite() : DruckSeitenFenster(kName) { setWindowTitle(QStringLiteral("Saisontabellen drucken")); }

SeitenErgebnis SaisontabellenDruckSeite::seiteZeichnen() {
    return seite_zeichnen_oder_fehler(seitenFehler, [this] {
        PictureBox& b = *seitenBild;
        b.fontName = QStringLiteral("Tahoma");
        dateien::menue_schreiben(QStringLiteral("Tabelle"));
        SaisonSeitenArt art;
            art.eigenesFett = false;
        art.schriftgroesse = 8;
        // The league is looked up at each drawing, so a page drawn again follows the list's
        // selection at that moment.
        saisontabellen_seite(b, saisontabellen_liga(), einheiten_setzen(b, Einheitenpaar::Seitenfenster), art);
    });
}

void saisontabellen_druckseite_registrieren() {
    druckseite_registrieren(druck::Saisontabellen, saisontabellen_drucken);
    Forms::registerForm<SaisontabellenLigenDialog>();
    Forms::registerForm<SaisontabellenDruckSeite>();
}

}  // namespace pwk
