#include "printouts/table_page.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/liga/ligaserien.h"
#include "core/liga/tabelle.h"
#include "drawings/titelschild.h"
#include "league/league_drawing.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

#include <algorithm>
#include <vector>

namespace pwk {

namespace {


QColor grau(int g) { return RGB(g, g, g); }

// Where the league's name begins in the upper band: at 0.1 W, or, on the page whose title
// band lies over the left of that band, right of the title band, so that it stays readable.
constexpr double kNameLinks = 0.1;
constexpr double kNameNebenTitel = 0.67;

// The band with the league's name and the band with the column titles, both reaching to
// bis W, and no further than the paper's edge; the league's name and the titles keep to
// their bands.
// The column titles take no larger a size than titelGroesse (the rows' one size, so that
// each column's head and figures share one), where one is given.
void seitenkopf(PictureBox& b, double W, double H, const QString& liga, double bis, double nameX,
                double titelGroesse = 0) {
    const double rechts = bis_bildrand(b, bis * W);
    b.filledBox(0, 0.1 * H, rechts, 0.15 * H, grau(140));
    zellentext_an(b, nameX * W, 0.1 * H, rechts, 0.15 * H, liga, b.foreColor, true);
    b.filledBox(0, 0.15 * H, rechts, 0.19 * H, grau(160));
    b.fontBold = true;
    const double groesse = b.fontSize;
    if (titelGroesse > 0) b.fontSize = std::min(groesse, titelGroesse);
    tabellen_spaltentitel_in(b, W, 0.15 * H, 0.19 * H);
    b.fontSize = groesse;
    b.fontBold = false;
}


// Writes "Tabelle" into \liga\menu, reads the current league and own team, and draws the
// page head before the table is computed.
struct Seitenanfang {
    QString liga;
    QString eigene;
};
Seitenanfang seite_beginnen(const SeitenZiel& ziel, double nameX) {
    PictureBox& b = ziel.bild;
    dateien::menue_schreiben(QStringLiteral("Tabelle"));
    Seitenanfang a{dateien::aktuelle_liga_lesen(), dateien::aktuelle_mannschaft_lesen()};
    seitenschrift_setzen(b);
    b.clear();
    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    seitenkopf(b, e.b, e.h, a.liga, 1.5, nameX);
    return a;
}

// One table row: place, name, form squares (the oldest leftmost), figures. A team without
// a counted match shows an empty games cell.
void zeile(PictureBox& b, double W, double H, int i, double h, const Tabellenzeile& z,
           const std::vector<Ergebniseintrag>& form, const QString& eigene, const DruckzeilenArt& art) {
    const double T = (0.2 + (i - 1) * h) * H;
    const double B = (0.2 + i * h) * H;
    tabellenzeile_drucken(b, W, H, T, B, i, z, form, eigene, art);
}

// Row r of the top-six table: 0.04 H high on a grey (odd rows) or white background; a row
// past the league's last team shows its background and place cell only.
void top6_zeile(PictureBox& b, double W, double H, int r, const TabellenErgebnis& e,
                const std::vector<Ergebniseintrag>& nachDatum, const QString& eigene, const DruckzeilenArt& art) {
    const double T = (0.2 + 0.04 * (r - 1)) * H;
    const double B = (0.2 + 0.04 * r) * H;
    b.filledBox(0, T, W, B, r % 2 == 1 ? grau(210) : kWeiss);
    if (r > e.teams) {
        const double groesse = b.fontSize;
        if (art.zeilenGroesse > 0) b.fontSize = art.zeilenGroesse;
        platzkasten_drucken(b, W, H, T, B, r, art);
        b.fontSize = groesse;
        return;
    }
    const Tabellenzeile& z = e.zeilen[static_cast<std::size_t>(r - 1)];
    tabellenzeile_drucken(b, W, H, T, B, r, z, formverlauf(nachDatum, z.mannschaft), eigene, art);
}

// "Ligastatistik" and the kind's title ("Tabelle (Gesamt)", ...) over the upper band.
void titelband(PictureBox& b, double W, double H, Tabellenart art) {
    b.foreColor = kSchwarz;
    mannschaftsband_zeichnen(b, {W, H}, tabellenart_titel(art),
                             {QStringLiteral("Ligastatistik"), 4.9, BandHintergrund::Keiner});
    b.fontSize = 8;
    b.fontBold = false;
}

}  // namespace

void tabelle_gesamt_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    const auto [liga, eigene] = seite_beginnen(ziel, kNameNebenTitel);

    // The kind of table the main window shows, with the form files rebuilt as its view
    // rebuilds them; the data store stays as it is.
    const Tabellenart art = gezeigte_tabellenart_lesen();
    TabellenOptionen optionen;
    optionen.art = art;
    optionen.formdateien = Formdateien::Neu;
    const TabellenErgebnis e = tabelle_berechnen(liga, optionen);

    const SeitenEinheiten einheitenW = einheiten_setzen(ziel, Einheitenpaar::Geteilt);

    const double W = einheitenW.b, H = einheitenW.h;
    if (e.keineDaten()) {
        keine_daten_zeichnen(b, {W, H});
        titelband(b, W, H, art);
        return;
    }

    b.clear();
    const double h = 0.8 / e.teams;
    const std::vector<Ergebniseintrag> nachDatum = ergebnisliste_nach_datum(e.ergebnisliste);
    DruckzeilenArt zeilenart{0.075, 0.08, true, true};
    zeilenart.zeilenGroesse = druckzeilen_groesse(b, W, H, h * H, e.zeilen, nachDatum, zeilenart);
    seitenkopf(b, W, H, liga, 1.5, kNameNebenTitel, zeilenart.zeilenGroesse);
    for (int i = 1; i <= e.teams; ++i) {
        const Tabellenzeile& z = e.zeilen[static_cast<std::size_t>(i - 1)];
        zeile(b, W, H, i, h, z, formverlauf(nachDatum, z.mannschaft), eigene, zeilenart);
    }
    titelband(b, W, H, art);
}

void top6_tabelle_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    const auto [liga, eigene] = seite_beginnen(ziel, kNameLinks);

    // The six of the overall table and their table among each other; the form files end
    // with the six teams' games among each other.
    const Top6Ergebnis e = top6_berechnen(liga);
    const SeitenEinheiten einheitenW = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    const double W = einheitenW.b, H = einheitenW.h;
    if (e.keineDaten()) {
        keine_daten_zeichnen(b, {W, H});
        return;
    }

    b.clear();
    const std::vector<Ergebniseintrag> nachDatum = ergebnisliste_nach_datum(e.tabelle.ergebnisliste);
    const std::vector<Tabellenzeile> sechs(e.tabelle.zeilen.begin(),
                                           e.tabelle.zeilen.begin() + std::min<std::ptrdiff_t>(6, std::ssize(e.tabelle.zeilen)));
    // As on the top-six view, the squares carry no match days.
    DruckzeilenArt art{0.075, 0.08, false, false};
    art.zeilenGroesse = druckzeilen_groesse(b, W, H, 0.04 * H, sechs, {}, art);
    seitenkopf(b, W, H, liga, 1.0, kNameLinks, art.zeilenGroesse);
    for (int r = 1; r <= 6; ++r) top6_zeile(b, W, H, r, e.tabelle, nachDatum, eigene, art);
    seitenschrift_setzen(b);
}

void tabellen_druckseiten_registrieren() {
    druckseite_registrieren(druck::tabellegesamt, tabelle_gesamt_drucken);
    druckseite_registrieren(druck::top6, top6_tabelle_drucken);
}

}  // namespace pwk
