#include "printouts/league_statistics_print.h"

#include "core/gemeinsame_dateien.h"
#include "core/liga_dateien.h"
#include "core/ligastatistik.h"
#include "league/result_distribution_window.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

namespace pwk {

namespace {

// Every statistics page starts in "Tahoma" 8, whatever size the page before it left.
void seitenschrift(PictureBox& b) {
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
}

}  // namespace

void ergebnisverteilung_drucken(const SeitenZiel& ziel) {
    const QString liga = dateien::aktuelle_liga_lesen();
    PictureBox& b = ziel.bild;
    b.clear();
    seitenschrift(b);
    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    ergebnisverteilung_seite_zeichnen(b, e.b, e.h, liga);
}

void kreuztabelle_drucken(const SeitenZiel& ziel) {
    const QString liga = dateien::aktuelle_liga_lesen();
    PictureBox& b = ziel.bild;
    b.clear();
    seitenschrift(b);
    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    const double W = e.b, H = e.h;
    kopfleiste_zeichnen(b, e, QStringLiteral("Ligastatistik: Kreuztabelle "));

    const Liga l = liga_lesen(liga);
    const QStringList& teams = l.teams;
    const int n = static_cast<int>(teams.size());
    if (n < 1) {
        keine_daten_zeichnen(b, einheiten_setzen(ziel, Einheitenpaar::Voll));
        return;
    }
    const double rh = 0.75 * H / n;
    const double cw = 0.85 * W / n;
    const auto oben = [&](int i) { return 0.15 * H + (i - 1) * rh; };
    const auto links = [&](int j) { return 0.2 * W + (j - 1) * cw; };

    for (int i = 1; i <= n + 1; ++i) b.line(0.07 * W, oben(i), 1.05 * W, oben(i), kSchwarz);
    for (int j = 1; j <= n + 1; ++j) b.line(links(j), 0.1 * H, links(j), 0.9 * H, kSchwarz);
    b.fontBold = false;
    for (int i = 1; i <= n; ++i) {
        kasten_zeichnen(b, 0.02 * W, oben(i) + 0.1 * rh, 0.19 * W, oben(i + 1) - 0.1 * rh, kBlau);
        farbtext_an(b, 0.03 * W, oben(i) + 0.2 * rh, teams[i - 1], kWeiss, false);
    }
    for (int j = 1; j <= n; ++j) {
        kasten_zeichnen(b, links(j), 0.11 * H, links(j + 1), 0.145 * H, kBlau);
        farbtext_an(b, links(j) + 0.01 * W, 0.11 * H, teams[j - 1].left(5), kWeiss, false);
    }
    b.foreColor = kSchwarz;

    // Every day is read before the work file is replaced, so a missing day leaves it whole.
    const std::vector<Paarung> spiele = kreuztabelle_spielliste(ligatage_lesen(liga, n));
    alle_spiele_schreiben(spiele);

    for (const Paarung& p : spiele) {
        const auto zelle = kreuz_zelle(teams, p);
        if (!zelle) continue;
        const double x = 0.2 * W + (zelle->spalte + 1 - 0.85) * cw;
        const double y = 0.15 * H + (zelle->zeile + 1 - 0.85) * rh;
        if (p.hatErgebnis()) {
            farbtext_an(b, x, y, p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText(), kSchwarz, true);
            b.fontSize = 8;
        } else {
            farbtext_an(b, x, y, p.datum.toDate().toString().left(5), RGB(210, 210, 210), false);
        }
    }
    b.foreColor = kSchwarz;
    b.fontBold = false;
    for (int i = 1; i <= n; ++i)
        kasten_zeichnen(b, links(i) + 0.1 * cw, oben(i) + 0.1 * rh, links(i + 1) - 0.1 * cw, oben(i + 1) - 0.1 * rh, kBlau);
}

void ligastatistik_druckseiten_registrieren() {
    druckseite_registrieren(druck::Ergebnisverteilung, ergebnisverteilung_drucken);
    druckseite_registrieren(druck::Kreuztabelle, kreuztabelle_drucken);
}

}  // namespace pwk
