#include "printouts/season_results_print.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/liga/paarung_text.h"
#include "league/league_common.h"
#include "league/league_drawing.h"
#include "platform/controls.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/matchday_table_print.h"
#include "printouts/page_frame.h"

#include <QPushButton>

#include <QStringList>

#include <algorithm>
#include <utility>
#include <vector>
#include <stdexcept>

namespace pwk {

namespace {

QColor grau(int g) { return RGB(g, g, g); }

// The columns of a row (fractions of the width): the day label's box to kTagRechts, the
// date's box to kDatumRechts (a date needs far less than the name of a club), the pairing
// from kPaarungText to kPaarungRechts, left of the result box, each text a little in from
// its box's left edge.
constexpr double kTagText = 0.12, kTagRechts = 0.25;
constexpr double kDatumText = 0.26, kDatumRechts = 0.40;
constexpr double kPaarungText = 0.42, kPaarungRechts = 0.89;
constexpr double kErgebnisText = 0.92, kErgebnisRechts = 0.97;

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
    // The colours of a result in a team's form, which the league tables show.
    return formfarbe(eigen > gegner ? 1 : eigen < gegner ? 3 : 2);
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
    // The frame uses the paper's printable width, the heading band inside it.
    b.box(kBreiterRahmenLinks * W, 0.09 * H, kBreiterRahmenRechts * W, 1.28 * H, kSchwarz);
    b.filledBox((kBreiterRahmenLinks + 0.01) * W, 0.10 * H, (kBreiterRahmenRechts - 0.01) * W, 0.15 * H, grau(210));
    b.fontBold = true;
    text_an(b, 0.10 * W, 0.11 * H,
            QStringLiteral("Spieltage für ") + l.name + QStringLiteral("  (") + l.saison.toText() +
                QStringLiteral(")"));
    b.fontBold = false;
    text_an(b, 0.10 * W, 0.13 * H, QStringLiteral("für die Mannschaft ") + eigene);

    // A league without teams has no match day, so no row and no division by it.
    if (d < 1) return;
    const double r = 0.9 * H / d;
    // The boxes take 0.8 of the row, so that a line of the page's font stands inside its
    // box even with 38 match days, and each text stands in the middle of its box.
    const double zeilenhoehe = 0.8 * r;
    std::vector<std::pair<int, Paarung>> eigene_spiele;
    for (int tag = 1; tag <= d; ++tag)
        for (const Paarung& p : spieltag_lesen(liga, tag))
            if (p.heim == eigene || p.gast == eigene) eigene_spiele.emplace_back(tag, p);

    // The day labels, dates and results in one size, and the pairings in the one size their
    // longest needs, so that no column jumps between sizes.
    QStringList tage, daten, ergebnisse, paarungen;
    for (const auto& [tag, p] : eigene_spiele) {
        tage << QString::number(tag) + QStringLiteral(". Spieltag");
        daten << datum(p.datum);
        if (gespeichert(p.tore_heim)) ergebnisse << p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText();
        paarungen << paarung_text(p.heim, p.gast);
    }
    const double kastenGroesse = gemeinsame_spaltengroesse(
        b, {{tage, (kTagRechts - kTagText) * W}, {daten, (kDatumRechts - kDatumText) * W}, {ergebnisse, (kErgebnisRechts - kErgebnisText) * W}},
        zeilenhoehe, Zellenlage::AnfangInnen);
    const double paarungGroesse = spaltengroesse(b, paarungen, (kPaarungRechts - kPaarungText) * W, zeilenhoehe, false);
    const double groesse = b.fontSize;
    for (const auto& [tag, p] : eigene_spiele) {
        const double y = 0.2 * H + (tag - 1) * r;
        const double u = y + zeilenhoehe;
        b.fontSize = kastenGroesse;
        kasten_zeichnen(b, 0.11 * W, y, kTagRechts * W, u, grau(210));
        zellentext_an(b, kTagText * W, y, kTagRechts * W, u, QString::number(tag) + QStringLiteral(". Spieltag"),
                      b.foreColor, false, Zellenlage::AnfangInnen);
        kasten_zeichnen(b, kTagRechts * W, y, kDatumRechts * W, u, kWeiss);
        zellentext_an(b, kDatumText * W, y, kDatumRechts * W, u, datum(p.datum), b.foreColor, false,
                      Zellenlage::AnfangInnen);
        if (gespeichert(p.tore_heim)) {
            // The score in the colour that reads on its box: white on a loss's red.
            const QColor grund = ergebnisfarbe(p, eigene);
            kasten_zeichnen(b, 0.90 * W, y, kErgebnisRechts * W, u, grund);
            zellentext_an(b, kErgebnisText * W, y, kErgebnisRechts * W, u,
                          p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText(), schrift_auf(grund), false,
                          Zellenlage::AnfangInnen);
        }
        // The pairing keeps left of the result box; where it does not fit on one line at
        // 6 pt, it takes two in the row's room above the next one, so the names stay whole.
        b.fontSize = paarungGroesse;
        const QString paarung = paarung_text(p.heim, p.gast);
        const double pu = paarung_unten(b, paarung, (kPaarungRechts - kPaarungText) * W, y, u, y + 0.9 * r);
        zellentext_an(b, kPaarungText * W, y, kPaarungRechts * W, pu, paarung, b.foreColor, false,
                      Zellenlage::Mitte);
    }
    b.fontSize = groesse;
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
