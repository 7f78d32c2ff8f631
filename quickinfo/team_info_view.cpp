#include "quickinfo/team_info_view.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "league/league_drawing.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "quickinfo/quickinfo_drawing.h"

#include <algorithm>

namespace pwk {

namespace {
QString g_kurzinfo_mannschaft;
// Dark enough for a contrast of more than 3:1 on the grey (160) of a past game's cell.
const QColor kEigenesTeamGrau = RGB(64, 64, 64);
}  // namespace

QString kurzinfo_mannschaft() { return g_kurzinfo_mannschaft; }
void kurzinfo_mannschaft_vergessen() { g_kurzinfo_mannschaft.clear(); }

void mannschaft_kurzinfo_anzeigen() {
    HauptFenster& f = hauptfenster();
    PictureBox& bild = *f.hauptbild;
    dateien::druck_schluessel_schreiben(druck::ligauber);
    bild.fontName = QStringLiteral("Tahoma");
    const QString liga = dateien::aktuelle_liga_lesen();
    dateien::menue_schreiben(QStringLiteral("Tabelle"));
    const QString mannschaft = f.mannschaftsListe->text();
    g_kurzinfo_mannschaft = mannschaft;
    const MannschaftSaison saison = mannschaft_saison_berechnen(liga, mannschaft);
    mannschaft_saisonkurve_zeichnen(bild, saison, mannschaft);
    letzte_naechste_spiele_zeichnen(bild, saison, mannschaft);
}

void mannschaft_saisonkurve_zeichnen(PictureBox& b, const MannschaftSaison& saison, const QString& mannschaft) {
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Kurzinfo - Mannschaften"),
                         mannschaft, 0.075);
    saisonkurve_zeichnen(b, W, H, saison, mannschaft);
}

void saisonkurve_zeichnen(PictureBox& b, double W, double H, const MannschaftSaison& saison, const QString& mannschaft,
                          const SaisonkurvenArt& art) {
    // Season band, running on to the picture's right edge with its outline, and on paper no
    // further.
    kasten_zeichnen(b, 0, 0.56 * H, bis_bildrand_innen(b, 1.2 * W), 0.59 * H, kBlau);
    zellentext_an(b, 0.1 * W, 0.56 * H, W, 0.59 * H, mannschaft + QStringLiteral("  : Saisonverlauf - alle Spieltage"),
                  kWeiss, true);

    kasten_zeichnen(b, 0.2 * W, 0.6 * H, 0.9 * W, 0.95 * H, kWeiss);

    // Over 38 match days only 38 have files; the chart shows those.
    const int s = std::min(saison.spieltage, 38);
    int c = saison.naechster_spieltag;
    if (c < 1) c = s;
    // Promotion and relegation places; without them (no file, no whole numbers) no mark.
    const auto auf = auf_und_abstiegsplaetze();
    if (!auf && art.markenPflicht) throw FileError::nichtLesbar(pfad(dateien::aufsteiger));
    const Platzraster r = platzraster_zeichnen(b, W, H, s, saison.mannschaften, auf,
                                               {0.605, 0.35, art.markeRechts, art.platzTextUnter});
    const auto x = [&](int d) { return r.spalte(d); };
    const auto m = [&](int p) { return r.mitte(p); };
    const double sx = r.cw;

    const auto ohnePlatz = [&](int j) { return art.ohnePlatzNichts && saison.platz(j) < 1; };
    for (int j = 1; j <= s; ++j) {
        if (j < c && !ohnePlatz(j)) kasten_zeichnen(b, x(j - 1) + 0.005 * W, m(saison.platz(j)), x(j) - 0.005 * W, 0.945 * H, kBlau);
    }
    for (int j = 1; j <= s - 1; ++j) {
        if (j >= c - 1 || ohnePlatz(j) || ohnePlatz(j + 1)) continue;
        b.drawWidth = 3;
        b.line(x(j) - sx / 2, m(saison.platz(j)), x(j) + sx / 2, m(saison.platz(j + 1)), kRot);
        b.drawWidth = 1;
    }
}

void letzte_naechste_spiele_zeichnen(PictureBox& b, const MannschaftSaison& saison, const QString& mannschaft) {
    const double W = b.breite();
    const double H = b.hoehe();
    std::vector<MannschaftsSpiel> spiele = mannschaftsspiele_sammeln(saison.liga, saison.spieltage, mannschaft);
    mannschaftsspiele_nach_datum(spiele);
    const Date tag = heute();
    const int E = endmarke(spiele, tag);

    // The heading box's two lines, each in its half.
    kasten_zeichnen(b, 0, 0.16 * H, 1.2 * W, 0.20 * H, kWeiss);
    zellentext_an(b, 0.08 * W, 0.16 * H, W, 0.18 * H, QStringLiteral("Die letzten und nächsten Spiele"), kSchwarz, false);
    zellentext_an(b, 0.08 * W, 0.18 * H, W, 0.2 * H, QStringLiteral("Sp    Datum              Tab    Paarung"), kSchwarz,
                  true);

    // The rows' texts are set once every row is laid out, all in one size: the largest at
    // which every match day, date, place, name and score fits its cell (a name that fits at
    // no size is cut at the smallest), so neither a column nor a row jumps between sizes.
    Koerpertexte texte;
    const auto zelle = [&](double x1, double y1, double x2, double y2, const QString& text, const QColor& farbe,
                           bool fett, bool eineZeile = false) { texte.dazu(x1, y1, x2, y2, text, farbe, fett, eineZeile); };
    for (int i = 1; i <= 10; ++i) {
        if (i > E || spiele[static_cast<std::size_t>(i - 1)].heim.isEmpty()) continue;
        const MannschaftsSpiel& sp = spiele[static_cast<std::size_t>(E - i)];
        const double oben = (0.2 + (i - 1) / 30.0 + 0.003) * H;
        const double unten = (0.2 + i / 30.0 - 0.003) * H;
        const Date datum = sp.datumWert();
        const bool heute_ = datum == tag;
        const bool vorbei = datum < tag;
        const QColor grund = vorbei ? grau(160) : heute_ ? kRot : kWeiss;

        // Every text in its cell by the cell rule, the names on one line as the rows of a
        // list and clear of their box's right edge; the own team's name in the big cell up to
        // the end of its side's slot.
        kasten_zeichnen(b, 0.07 * W, oben, 0.12 * W, unten, kBlau);
        zelle(0.07 * W, oben, 0.12 * W, unten, druckForm(sp.spieltag), kWeiss, true);

        kasten_zeichnen(b, 0.13 * W, oben, 0.28 * W, unten, grund);
        zelle(0.14 * W, oben, 0.28 * W, unten, datum.toString(), heute_ ? kWeiss : kSchwarz, false);

        kasten_zeichnen(b, 0.35 * W, oben, 0.93 * W, unten, grund);
        const auto name = [&](const QString& team, double x1, double x2, double textX, double eigenX) {
            if (team != mannschaft) {
                kasten_zeichnen(b, x1 * W, oben, x2 * W, unten, kBlau);
                zelle(textX * W, oben, (x2 - 0.005) * W, unten, team, kWeiss, true, true);
            } else {
                // The shown team itself, quieter than the blue opponent but readable on the
                // grey of a past game as on the white of a coming one.
                zelle(eigenX * W, oben, x2 * W, unten, team, kEigenesTeamGrau, false, true);
            }
        };
        name(sp.heim, 0.35, 0.60, 0.36, 0.36);
        name(sp.gast, 0.65, 0.90, 0.66, 0.65);

        // The opponent's place; a name not in the table leaves the cell empty.
        kasten_zeichnen(b, 0.29 * W, oben, 0.34 * W, unten, vorbei ? grau(250) : kWeiss);
        const int platz = tabellenplatz(saison.tabellen_namen, sp.heim != mannschaft ? sp.heim : sp.gast);
        if (platz > 0) zelle(0.29 * W, oben, 0.34 * W, unten, druckForm(platz), kSchwarz, true);

        const QColor farbe = ausgang_farbe(spielausgang(sp, mannschaft));
        kasten_zeichnen(b, 0.94 * W, oben, 1.0 * W, unten, farbe);
        if (!sp.tore_heim.isEmpty())
            zelle(0.95 * W, oben, W, unten, sp.tore_heim + QStringLiteral(":") + sp.tore_gast, schrift_auf(farbe), false);
    }
    texte.setzen(b);
}

}  // namespace pwk
