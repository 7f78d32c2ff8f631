#include "printouts/table_page.h"

#include "core/gemeinsame_dateien.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/record.h"
#include "core/tabelle.h"
#include "league/league_drawing.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "printouts/page_frame.h"

#include <algorithm>
#include <vector>

namespace pwk {

namespace {


QColor grau(int g) { return RGB(g, g, g); }


// The band with the league's name and the band with the column titles.
void seitenkopf(PictureBox& b, double W, double H, const QString& liga) {
    b.filledBox(0, 0.1 * H, 1.5 * W, 0.15 * H, grau(140));
    b.fontBold = true;
    text_an(b, 0.1 * W, 0.11 * H, liga);
    b.filledBox(0, 0.15 * H, 1.5 * W, 0.19 * H, grau(160));
    tabellen_spaltentitel(b, W, 0.17 * H);
    b.fontBold = false;
}

// One table row: place, name, form squares (the newest leftmost), figures. A team without
// a counted match shows an empty games cell.
void zeile(PictureBox& b, double W, double H, int i, double h, const Tabellenzeile& z, const std::vector<int>& codes,
           const QString& eigene) {
    const double T = (0.2 + (i - 1) * h) * H;
    const double B = (0.2 + i * h) * H;
    tabellenzeile_drucken(b, W, H, T, B, i, z, codes, eigene, {0.075, 0.08, true});
}

// "Ligastatistik" and "Tabelle (Gesamt)" over the upper band.
void titelband(PictureBox& b, double W, double H) {
    b.foreColor = kSchwarz;
    mannschaftsband_zeichnen(b, {W, H}, QStringLiteral("Tabelle (Gesamt)"),
                             {QStringLiteral("Ligastatistik"), 4.9, BandHintergrund::Keiner});
    b.fontSize = 8;
    b.fontBold = false;
}


}  // namespace

void tabelle_gesamt_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    dateien::menue_schreiben(QStringLiteral("Tabelle"));
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString eigene = dateien::aktuelle_mannschaft_lesen();

    // The page's text: "Tahoma" at 8 points, black.
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    b.drawWidth = 1;

    b.clear();
    double W = seiten_einheit_breite(ziel);
    double H = seiten_einheit_hoehe(ziel);
    seitenkopf(b, W, H, liga);

    // The overall table with the form files rebuilt; the data store stays as it is.
    TabellenOptionen optionen;
    optionen.art = Tabellenart::Gesamt;
    optionen.formdateien = Formdateien::Neu;
    const TabellenErgebnis e = tabelle_berechnen(liga, optionen);

    W = seiten_einheit_breite(ziel);
    H = seiten_einheit_hoehe(ziel);
    if (e.keineDaten()) {
        keine_daten_zeichnen(b, {W, H});
        titelband(b, W, H);
        return;
    }

    b.clear();
    seitenkopf(b, W, H, liga);
    const double h = 0.8 / e.teams;
    for (int i = 1; i <= e.teams; ++i) {
        const Tabellenzeile& z = e.zeilen[static_cast<std::size_t>(i - 1)];
        const auto it = e.formcodes.find(z.mannschaft);
        static const std::vector<int> keine;
        zeile(b, W, H, i, h, z, it == e.formcodes.end() ? keine : it->second, eigene);
    }
    titelband(b, W, H);
}

void tabellen_druckseiten_registrieren() {
    druckseite_registrieren(druck::tabellegesamt, tabelle_gesamt_drucken);
}

}  // namespace pwk
