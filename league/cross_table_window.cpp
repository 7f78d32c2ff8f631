#include "league/cross_table_window.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/liga/ligastatistik.h"
#include "core/saison/ligaspiele.h"
#include "league/league_common.h"
#include "league/league_drawing.h"
#include "mainwindow/heading_bands.h"
#include "platform/fehlergrenze.h"
#include "platform/picture_drawing.h"

namespace pwk {

KreuztabelleFenster::KreuztabelleFenster() : StatistikFenster(kName, QStringLiteral("Ligastatistik - Kreuztabelle"), 0.85, 0.85, 0.95) {}

void KreuztabelleFenster::Activate() {
    if (!abgesichert([this] { zeichnen(); })) {
        meldeband_zeichnen(*statistikBild, statistikBild->breite(), statistikBild->hoehe(), QStringLiteral("[Keine Daten vorhanden]"));
    }
}

void KreuztabelleFenster::zeichnen() {
    PictureBox& b = *statistikBild;
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString eigenes = dateien::aktuelle_mannschaft_lesen();
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    titelbalken_zeichnen(BalkenOrt::Kreuztabelle, QStringLiteral("Ligastatistik"), QStringLiteral("Kreuztabelle"), 0);
    graue_streifen(b, W, H, 30);

    const Liga l = liga_lesen(liga);
    const QStringList& teams = l.teams;
    const int n = static_cast<int>(teams.size());
    if (n < 1) {
        meldeband_zeichnen(b, W, H, QStringLiteral("[Keine Daten vorhanden]"));
        return;
    }
    const int eigen = team_index(teams, eigenes).value_or(-1) + 1;  // 0: not in the league

    const double rh = 0.75 * H / n;
    const double cw = 0.7 * W / n;
    auto oben = [&](int i) { return 0.15 * H + (i - 1) * rh; };
    auto unten = [&](int i) { return 0.15 * H + i * rh; };
    auto links = [&](int j) { return 0.2 * W + (j - 1) * cw; };
    auto rechts = [&](int j) { return 0.2 * W + j * cw; };

    // Each cell filled on its own, so a result or date has its cell as its box, not the
    // background stripe it starts on.
    for (int i = 1; i <= n; ++i) {
        const QColor f = i == eigen ? kWeiss : i % 2 == 1 ? RGB(180, 180, 180) : RGB(160, 160, 160);
        for (int j = 1; j <= n; ++j) b.filledBox(links(j), oben(i), rechts(j), unten(i), f);
    }
    for (int t = 1; t <= n + 1; ++t) b.line(0.07 * W, oben(t), 0.9 * W, oben(t), kSchwarz);
    for (int t = 1; t <= n + 1; ++t) {
        b.line(links(t), 0.1 * H, links(t), 0.9 * H, kSchwarz);
        if (t == eigen) kasten_zeichnen(b, links(t), 0.1 * H, rechts(t), 0.9 * H, kWeiss);
    }
    const QColor hell = RGB(230, 230, 255);
    const Kreuzkoepfe koepfe = kreuz_koepfe(b, teams, 0.9 * cw);
    for (int i = 1; i <= n; ++i) {
        const bool e = i == eigen;
        kasten_zeichnen(b, 0.01 * W, oben(i) + 0.1 * rh, 0.19 * W, unten(i) - 0.1 * rh, e ? kBlau : hell);
        zellentext_an(b, 0.013 * W, oben(i) + 0.1 * rh, 0.187 * W, unten(i) - 0.1 * rh, koepfe.zeilen[i - 1],
                      e ? kWeiss : kSchwarz, true);
    }
    for (int j = 1; j <= n; ++j) {
        const bool e = j == eigen;
        kasten_zeichnen(b, links(j), 0.11 * H, rechts(j), 0.145 * H, e ? kBlau : hell);
        zellentext_an(b, links(j) + 0.05 * cw, 0.11 * H, rechts(j) - 0.05 * cw, 0.145 * H, koepfe.spalten[j - 1],
                      e ? kWeiss : kSchwarz, false);
    }

    // Every day is read before the work file is replaced, so a damaged day leaves it whole.
    const std::vector<Paarung> spiele = kreuztabelle_spielliste(ligatage_lesen(liga, n));
    alle_spiele_schreiben(spiele);

    for (const Paarung& p : spiele) {
        const auto zelle = kreuz_zelle(teams, p);
        if (!zelle) continue;
        // The cell inside its lines, where the result or the date goes; from 0.15 of its
        // height, as the letters stand below the top of their line.
        const double x1 = links(zelle->spalte + 1) + (p.hatErgebnis() ? 0.2 : 0.1) * cw;
        const double x2 = rechts(zelle->spalte + 1) - 0.05 * cw;
        const double y1 = oben(zelle->zeile + 1) + 0.15 * rh, y2 = unten(zelle->zeile + 1);
        if (p.hatErgebnis()) {
            b.fontSize = 14;
            zellentext_an(b, x1, y1, x2, y2, p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText(), kSchwarz,
                          true);
            b.fontSize = 8;
        } else {
            const bool eigenesSpiel = p.heim == eigenes || p.gast == eigenes;
            QString datum;
            try {
                datum = p.datum.toDate().format(QStringLiteral("dd. mmm."));
            } catch (const std::exception&) {
                datum = p.datum.toText();  // a date that does not read as one is shown as stored
            }
            b.fontSize = 8;
            zellentext_an(b, x1, y1, x2, y2, datum, eigenesSpiel ? RGB(90, 90, 90) : RGB(210, 210, 210), true);
        }
    }
    for (int t = 1; t <= n; ++t) {
        kasten_zeichnen(b, links(t) + 0.1 * cw, oben(t) + 0.1 * rh, rechts(t) - 0.1 * cw, unten(t) - 0.1 * rh, kBlau);
    }
}

}  // namespace pwk
