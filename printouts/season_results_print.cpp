#include "printouts/season_results_print.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "league/league_common.h"
#include "platform/controls.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/matchday_table_print.h"
#include "printouts/page_frame.h"

#include <QPushButton>

#include <algorithm>
#include <stdexcept>

namespace pwk {

namespace {

QColor grau(int g) { return RGB(g, g, g); }

// A goal item counts as stored unless it is empty or blank.
bool gespeichert(const Item& tor) { return !tor.toText().trimmed().isEmpty(); }

// The foot of the cell for a pairing t of the width breite in a row from y, whose boxes end at
// u and whose next row begins at naechste: u where t fits on one line at the cell rule's
// least size, 6 pt; else low enough for two such lines, within the row's room.
double paarung_unten(PictureBox& b, const QString& t, double breite, double y, double u, double naechste) {
    const double groesse = b.fontSize;
    b.fontSize = 6;
    const bool eineZeile = b.textWidth(t) <= breite;
    const double zweiZeilen = y + 2.2 * b.textHeight();
    b.fontSize = groesse;
    return eineZeile ? u : std::max(u, std::min(naechste, zweiZeilen));
}

QString datum(const Item& d) {
    try {
        return d.toDate().toString();
    } catch (const std::exception&) {
        return {};
    }
}

// The result cell's colour from the own team's side; white while only one goal is stored.
QColor ergebnisfarbe(const Paarung& p, const QString& eigene) {
    if (!p.hatErgebnis()) return kWeiss;
    const int eigen = p.heim == eigene ? p.toreHeim() : p.toreGast();
    const int gegner = p.heim == eigene ? p.toreGast() : p.toreHeim();
    if (eigen > gegner) return RGB(0, 255, 0);
    if (eigen < gegner) return kRot;
    return RGB(255, 255, 0);
}

}  // namespace

void saisonergebnisse_zeichnen(PictureBox& b, const QString& liga) {
    b.fontName = QStringLiteral("Tahoma");
    const QString eigene = dateien::aktuelle_mannschaft_lesen();
    const Liga l = liga_lesen(liga);
    const int d = druck_spieltage(l.anzahlTeams());

    b.clear();
    const SeitenEinheiten einheitenW = einheiten_setzen(b, Einheitenpaar::Seitenfenster);
    const double W = einheitenW.b, H = einheitenW.h;
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    b.drawWidth = 1;
    b.fillStyle = FuellStil::Transparent;
    b.box(0.09 * W, 0.09 * H, 1.11 * W, 1.28 * H, kSchwarz);
    b.filledBox(0.10 * W, 0.10 * H, 1.10 * W, 0.15 * H, grau(210));
    b.fontBold = true;
    text_an(b, 0.10 * W, 0.11 * H,
            QStringLiteral("Spieltage für ") + l.name + QStringLiteral("  (") + l.saison.toText() +
                QStringLiteral(")"));
    b.fontBold = false;
    text_an(b, 0.10 * W, 0.13 * H, QStringLiteral("für die Mannschaft ") + eigene);

    // A league without teams has no match day, so no row and no division by it.
    if (d < 1) return;
    const double r = 0.9 * H / d;
    for (int tag = 1; tag <= d; ++tag) {
        const Spieltag paarungen = spieltag_lesen(liga, tag);
        const double y = 0.2 * H + (tag - 1) * r;
        // The boxes take 0.8 of the row, so that a line of the page's font stands inside its
        // box even with 38 match days, and each text stands in the middle of its box.
        const double u = y + 0.8 * r;
        for (const Paarung& p : paarungen) {
            if (p.heim != eigene && p.gast != eigene) continue;
            kasten_zeichnen(b, 0.11 * W, y, 0.25 * W, u, grau(210));
            zellentext_an(b, 0.12 * W, y, 0.25 * W, u, QString::number(tag) + QStringLiteral(". Spieltag"), b.foreColor,
                          false);
            kasten_zeichnen(b, 0.25 * W, y, 0.50 * W, u, kWeiss);
            zellentext_an(b, 0.26 * W, y, 0.50 * W, u, datum(p.datum), b.foreColor, false);
            // The pairing keeps left of the result box, smaller where the names are long; where
            // it does not fit on one line at 6 pt, it takes two in the row's room above the
            // next one, so the names stay whole.
            const QString paarung = p.heim + QStringLiteral(" - ") + p.gast;
            zellentext_an(b, 0.53 * W, y, 0.89 * W, paarung_unten(b, paarung, 0.36 * W, y, u, y + 0.9 * r), paarung,
                          b.foreColor, false);
            if (!gespeichert(p.tore_heim)) continue;
            kasten_zeichnen(b, 0.90 * W, y, 0.97 * W, u, ergebnisfarbe(p, eigene));
            zellentext_an(b, 0.92 * W, y, 0.97 * W, u, p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText(),
                          b.foreColor, false);
        }
    }
}

// --- SaisonergebnisseLigenDialog --------------------------------------------------------------------------------

SaisonergebnisseLigenDialog::SaisonergebnisseLigenDialog() : LigenDialog(kName, QStringLiteral("Spieltage drucken")) {}

void SaisonergebnisseLigenDialog::ligaDrucken() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich die Spieltage dieser Liga drucken?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja)
        return;
    Hide();
    druckfenster_drucken<SaisonergebnisseDruckSeite>();
}

QString gewaehlte_liga() { return Forms::of<SaisonergebnisseLigenDialog>().ligenListe->text(); }

// --- SaisonergebnisseDruckSeite --------------------------------------------------------------------------------

SaisonergebnisseDruckSeite::SaisonergebnisseDruckSeite() : DruckSeitenFenster(kName) { setWindowTitle(QStringLiteral("Saisonergebnisse drucken")); }

SeitenErgebnis SaisonergebnisseDruckSeite::seiteZeichnen() {
    return seite_zeichnen_oder_fehler(seitenFehler,
                                      [this] { saisonergebnisse_zeichnen(*seitenBild, gewaehlte_liga()); });
}

void saisonergebnisse_registrieren() {
    Forms::registerForm<SaisonergebnisseLigenDialog>();
    Forms::registerForm<SaisonergebnisseDruckSeite>();
}

}  // namespace pwk
