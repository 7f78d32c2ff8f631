#include "printouts/team_pages.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/liga/ewige_statistik.h"
#include "core/liga/paarung_text.h"
#include "core/saison/kurzinfo.h"
#include "league/all_time_views.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"
#include "quickinfo/fixture_list_view.h"
#include "quickinfo/quickinfo_drawing.h"
#include "quickinfo/team_info_view.h"

#include <algorithm>
#include <vector>

namespace pwk {

namespace {

QString gewaehlte_mannschaft() { return hauptfenster().mannschaftsListe->text(); }

// The team's games on match days von to bis, in match-day and row order.
std::vector<const MannschaftsSpiel*> spiele_der_tage(const std::vector<MannschaftsSpiel>& alle, int von, int bis) {
    std::vector<const MannschaftsSpiel*> r;
    for (const MannschaftsSpiel& s : alle)
        if (s.spieltag >= von && s.spieltag <= bis) r.push_back(&s);
    return r;
}

// The result cell of the last five: the outcome for the team; a game without a result (a
// past game not played yet) white, no outcome; a game with only the home goals counts as
// they compare (the away goals 0).
QColor ergebnisfarbe(const MannschaftsSpiel& s, const QString& mannschaft) {
    if (s.tore_heim.isEmpty() && s.tore_gast.isEmpty()) return kWeiss;
    return ausgang_farbe(spielausgang(s, mannschaft));
}

// The right end of the page's bands: the paper's edge, one pixel inside it, so that the
// band's outline stays on the paper instead of running off it.
double band_rechts(const PictureBox& b, double W) { return bis_bildrand_innen(b, 1.2 * W); }

// The texts of one row of a list of five, left to right: match day, date, pairing, result.
struct Fuenferzeile {
    QString tag, datum, paarung, ergebnis;
    QColor ergebnisGrund = kWeiss;
};

// The cells of a row (fractions of W): each box and where its text begins.
struct Fuenferzelle {
    double links, rechts, text;
};
constexpr Fuenferzelle kTagZelle{0.165, 0.19, 0.165};
constexpr Fuenferzelle kDatumZelle{0.2, 0.33, 0.21};
constexpr Fuenferzelle kPaarungZelle{0.335, 0.85, 0.345};
constexpr Fuenferzelle kErgebnisZelle{0.86, 0.92, 0.87};

// The rows of one list of five: the last five a row per game; the next five always five
// rows, an empty one with "-" alone.
std::vector<Fuenferzeile> fuenferzeilen(const std::vector<const MannschaftsSpiel*>& spiele, bool letzte,
                                        const QString& mannschaft) {
    std::vector<Fuenferzeile> zeilen;
    for (int i = 1; i <= 5; ++i) {
        const MannschaftsSpiel* s = i <= static_cast<int>(spiele.size()) ? spiele[static_cast<std::size_t>(i - 1)] : nullptr;
        if (letzte && !s) break;
        Fuenferzeile z;
        z.paarung = QStringLiteral("-");
        if (s) {
            // The bare number: the narrow box has no room for the blanks of the printed form.
            z.tag = druckForm(s->spieltag).trimmed();
            // An empty date item is the zero date, shown as an empty cell.
            if (!s->datum.isEmpty()) z.datum = s->datumWert().toString();
            z.paarung = paarung_text(s->heim, s->gast);
        }
        if (letzte) {
            z.ergebnisGrund = ergebnisfarbe(*s, mannschaft);
            if (!s->tore_heim.isEmpty()) z.ergebnis = s->tore_heim + QStringLiteral(":") + s->tore_gast;
        }
        zeilen.push_back(z);
    }
    return zeilen;
}

// A row's boxes are 0.024 H high, 0.003 H inside its 0.03 H.
constexpr double kFuenferHoehe = 0.024;

// The one size of both lists' texts: the largest at which every text fits its box, placed on
// the rows' common baseline, so that neither a column nor a row jumps between sizes.
double fuenfergroesse(PictureBox& b, double W, double H, const std::vector<std::vector<Fuenferzeile>>& listen) {
    const auto breite = [&](const Fuenferzelle& c) { return (c.rechts - c.text) * W; };
    std::vector<Spaltenmass> spalten{{{}, breite(kTagZelle)}, {{}, breite(kDatumZelle)}, {{}, breite(kPaarungZelle)},
                                     {{}, breite(kErgebnisZelle)}};
    for (const std::vector<Fuenferzeile>& zeilen : listen)
        for (const Fuenferzeile& z : zeilen) {
            std::size_t spalte = 0;
            for (const QString& text : {z.tag, z.datum, z.paarung, z.ergebnis}) {
                if (!text.isEmpty()) spalten[spalte].texte << text;
                ++spalte;
            }
        }
    return gemeinsame_spaltengroesse(b, spalten, kFuenferHoehe * H, Zellenlage::AnfangInnen);
}

// One list of five under its heading band at y0; the rows start at y0 + 0.035 H. Every text
// stands in the middle of its box in the size given, on the rows' common baseline.
void fuenf_spiele_zeichnen(PictureBox& b, double W, double H, double y0, const QString& titel,
                           const std::vector<Fuenferzeile>& zeilen, double zeilenGroesse) {
    kasten_zeichnen(b, 0, y0, band_rechts(b, W), y0 + 0.03 * H, grau(190));
    zellentext_an(b, 0.1 * W, y0, band_rechts(b, W), y0 + 0.03 * H, titel, kSchwarz, true);

    const double groesse = b.fontSize;
    const double basis = y0 + 0.035 * H;
    for (std::size_t k = 0; k < zeilen.size(); ++k) {
        const Fuenferzeile& z = zeilen[k];
        const double oben = basis + static_cast<double>(k) * 0.03 * H + 0.003 * H;
        const double unten = oben + kFuenferHoehe * H;
        const auto zelle = [&](const Fuenferzelle& c, const QColor& grund, const QString& text, const QColor& farbe) {
            kasten_zeichnen(b, c.links * W, oben, c.rechts * W, unten, grund);
            if (text.isEmpty()) return;
            b.fontSize = zeilenGroesse;
            zellentext_an(b, c.text * W, oben, c.rechts * W, unten, text, farbe, false, Zellenlage::AnfangInnen);
            b.fontSize = groesse;
        };
        zelle(kTagZelle, kBlau, z.tag, kWeiss);
        // The date in black, which reads on the grey.
        zelle(kDatumZelle, grau(160), z.datum, kSchwarz);
        zelle(kPaarungZelle, kWeiss, z.paarung, kSchwarz);
        // The score in the colour that reads on its box: white on a loss's red.
        zelle(kErgebnisZelle, z.ergebnisGrund, z.ergebnis, schrift_auf(z.ergebnisGrund));
    }
    b.fontBold = false;
    b.foreColor = kSchwarz;
}

// What every page starts from: Tahoma, not bold, black, solid lines of width 1; the size
// stays as the picture has it (8 points until a page sets another).
void seitenzustand_setzen(PictureBox& b) {
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = false;
    b.foreColor = kSchwarz;
    b.drawWidth = 1;
    b.drawStyle = LinienStil::Durchgezogen;
}

// The light grey band under the title with the team's name in 16 points bold; 8 points
// after it.
void mannschaftsband_zeichnen(PictureBox& b, double W, double H, const QString& mannschaft) {
    kasten_zeichnen(b, 0, 0.1 * H, band_rechts(b, W), 0.15 * H, grau(210));
    // The name in the middle of its band, smaller where a long one would not fit it.
    b.fontSize = 16;
    zellentext_an(b, 0.1 * W, 0.1 * H, band_rechts(b, W), 0.15 * H, mannschaft, kSchwarz, true);
    b.fontBold = false;
    b.fontSize = 8;
}

}  // namespace

void mannschaft_kurzinfo_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    seitenzustand_setzen(b);
    const QString liga = dateien::aktuelle_liga_lesen();
    dateien::menue_schreiben(QStringLiteral("Tabelle"));
    // The team of the list, or the one the view shows where the list has lost its selection.
    QString mannschaft = gewaehlte_mannschaft();
    if (mannschaft.isEmpty()) mannschaft = kurzinfo_mannschaft();
    const MannschaftSaison saison = mannschaft_saison_berechnen(liga, mannschaft, true);
    const int M = std::min(saison.spieltage, kMaxSpieltage);
    // The team's games, read once for both lists.
    const std::vector<MannschaftsSpiel> spiele = mannschaftsspiele_sammeln(liga, M, mannschaft);

    b.clear();
    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    const double W = e.b;
    const double H = e.h;
    statistik_kopf_zeichnen(b, e, StatistikKopf::KurzinfoLiga);
    mannschaftsband_zeichnen(b, W, H, mannschaft);

    SaisonkurvenArt art;
    art.markeRechts = 0.99;
    art.platzTextUnter = 0.0025;
    art.ohnePlatzNichts = true;
    art.markenPflicht = true;
    saisonkurve_zeichnen(b, W, H, saison, mannschaft, art);

    const int N = saison.naechster_spieltag < 1 ? M : saison.naechster_spieltag;
    // The last five games played, as the match plan's opponent info lists them: a past game
    // still without a result is no game of these.
    const std::vector<MannschaftsSpiel> gespielt = gespielte_spiele(liga, M, mannschaft);
    std::vector<const MannschaftsSpiel*> zuletzt;
    for (std::size_t i = gespielt.size() > 5 ? gespielt.size() - 5 : 0; i < gespielt.size(); ++i)
        zuletzt.push_back(&gespielt[i]);
    const std::vector<Fuenferzeile> letzte = fuenferzeilen(zuletzt, true, mannschaft);
    const std::vector<Fuenferzeile> naechste = fuenferzeilen(spiele_der_tage(spiele, N, N + 4), false, mannschaft);
    const double groesse = fuenfergroesse(b, W, H, {letzte, naechste});
    fuenf_spiele_zeichnen(b, W, H, 0.165 * H, QStringLiteral("Die letzten 5 Spiele:"), letzte, groesse);
    fuenf_spiele_zeichnen(b, W, H, 0.355 * H, QStringLiteral("Die nächsten 5 Spiele:"), naechste, groesse);
}

void ewige_bilanz_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    seitenzustand_setzen(b);
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString eigene = dateien::aktuelle_mannschaft_lesen();
    const int teams = liga_lesen(liga).anzahlTeams();
    const QStringList ligen = ligen_lesen();

    b.clear();
    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    statistik_kopf_zeichnen(b, e, StatistikKopf::KurzinfoAlle);
    mannschaftsband_zeichnen(b, e.b, e.h, eigene);
    const Platzraster raster = ewigen_rahmen_zeichnen(b, e.b, e.h, teams, EwigeArt::Seite);
    // Every league with its own next match day, so a running season cuts no other curve.
    const EwigeBilanz bilanz = ewige_bilanz_berechnen(eigene, ligen, heute());
    for (const EwigeLiga& l : bilanz.eintraege)
        if (l.gespielt()) ewige_liga_zeichnen(b, raster, bilanz, l, EwigeArt::Seite);
}

void spielplan_mannschaft_drucken(const SeitenZiel& ziel) {
    seitenzustand_setzen(ziel.bild);
    const QString liga = dateien::aktuelle_liga_lesen();
    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    spielplan_zeichnen(ziel.bild, SpielplanArt::Rechtsklick, liga, gewaehlte_mannschaft(), SpielplanDruck{e.b, e.h});
}

void mannschaftsseiten_registrieren() {
    druckseite_registrieren(druck::ligauber, mannschaft_kurzinfo_drucken);
    druckseite_registrieren(druck::ligauber2, spielplan_mannschaft_drucken);
    druckseite_registrieren(druck::ewig, ewige_bilanz_drucken);
}

}  // namespace pwk
