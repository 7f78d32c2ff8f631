#include "printouts/team_pages.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/liga/ewige_statistik.h"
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

// One list of five rows under its heading band at y0; the rows start at y0 + 0.035 H.
// The last five draw a row per game; the next five always five rows, an empty one with
// "-" alone.
void fuenf_spiele_zeichnen(PictureBox& b, double W, double H, double y0, const QString& titel,
                           const std::vector<const MannschaftsSpiel*>& spiele, bool letzte,
                           const QString& mannschaft) {
    // The heading band ends at the paper's edge.
    kasten_zeichnen(b, 0, y0, bis_bildrand(b, 1.2 * W), y0 + 0.03 * H, grau(190));
    farbtext_an(b, 0.1 * W, y0, titel, kSchwarz, true);
    b.fontBold = false;
    const double basis = y0 + 0.035 * H;
    for (int i = 1; i <= 5; ++i) {
        const MannschaftsSpiel* s = i <= static_cast<int>(spiele.size()) ? spiele[static_cast<std::size_t>(i - 1)] : nullptr;
        if (letzte && !s) continue;
        const double oben = basis + (i - 1) * 0.03 * H + 0.003 * H;
        const double unten = basis + i * 0.03 * H - 0.003 * H;
        kasten_zeichnen(b, 0.165 * W, oben, 0.19 * W, unten, kBlau);
        if (s) farbtext_an(b, 0.165 * W, oben, druckForm(s->spieltag), kWeiss, false);
        kasten_zeichnen(b, 0.2 * W, oben, 0.33 * W, unten, grau(160));
        // An empty date item is the zero date, shown as an empty cell; the date in black,
        // which reads on the grey.
        if (s && !s->datum.isEmpty()) farbtext_an(b, 0.21 * W, oben, s->datumWert().toString(), kSchwarz, false);
        b.foreColor = kSchwarz;
        kasten_zeichnen(b, 0.335 * W, oben, 0.85 * W, unten, kWeiss);
        farbtext_an(b, 0.345 * W, oben, s ? s->heim + QStringLiteral("-") + s->gast : QStringLiteral("-"), kSchwarz,
                    false);
        const QColor ergebnis = letzte ? ergebnisfarbe(*s, mannschaft) : kWeiss;
        kasten_zeichnen(b, 0.86 * W, oben, 0.92 * W, unten, ergebnis);
        // On a loss's red the score in white, which reads there; else in black.
        if (letzte && !s->tore_heim.isEmpty())
            farbtext_an(b, 0.87 * W, oben, s->tore_heim + QStringLiteral(":") + s->tore_gast,
                        ergebnis == ausgang_farbe(Spielausgang::Niederlage) ? kWeiss : kSchwarz, false);
    }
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
    // The band ends at the paper's edge.
    kasten_zeichnen(b, 0, 0.1 * H, bis_bildrand(b, 1.2 * W), 0.15 * H, grau(210));
    b.fontSize = 16;
    farbtext_an(b, 0.1 * W, 0.101 * H, mannschaft, kSchwarz, true);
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
    fuenf_spiele_zeichnen(b, W, H, 0.165 * H, QStringLiteral("Die letzten 5 Spiele:"),
                          spiele_der_tage(spiele, std::max(1, N - 5), N - 1), true, mannschaft);
    fuenf_spiele_zeichnen(b, W, H, 0.355 * H, QStringLiteral("Die nächsten 5 Spiele:"),
                          spiele_der_tage(spiele, N, N + 4), false, mannschaft);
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
