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

#include <algorithm>
#include <vector>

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
    // The stripes run above and below the table; behind it, from its column heads to its
    // last row, one band of the stripes' grey, so that no stripe's edge runs through a
    // name, a date or a result.
    graue_streifen(b, W, H, 30, 0.1 * H, 0.9 * H);
    b.filledBox(0, 0.1 * H, W, 0.9 * H, RGB(200, 200, 200));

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
    // The row heads in one size, and the column heads in one size.
    const double groesse = b.fontSize;
    b.fontSize = spaltengroesse(b, koepfe.zeilen, 0.174 * W, 0.8 * rh, true);
    for (int i = 1; i <= n; ++i) {
        const bool e = i == eigen;
        kasten_zeichnen(b, 0.01 * W, oben(i) + 0.1 * rh, 0.19 * W, unten(i) - 0.1 * rh, e ? kBlau : hell);
        zellentext_an(b, 0.013 * W, oben(i) + 0.1 * rh, 0.187 * W, unten(i) - 0.1 * rh, koepfe.zeilen[i - 1],
                      e ? kWeiss : kSchwarz, true, Zellenlage::AnfangInnen);
    }
    b.fontSize = groesse;
    b.fontSize = spaltengroesse(b, koepfe.spalten, 0.9 * cw, 0.035 * H, false);
    for (int j = 1; j <= n; ++j) {
        const bool e = j == eigen;
        kasten_zeichnen(b, links(j), 0.11 * H, rechts(j), 0.145 * H, e ? kBlau : hell);
        zellentext_an(b, links(j) + 0.05 * cw, 0.11 * H, rechts(j) - 0.05 * cw, 0.145 * H, koepfe.spalten[j - 1],
                      e ? kWeiss : kSchwarz, false, Zellenlage::AnfangInnen);
    }
    b.fontSize = groesse;

    // Every day is read before the work file is replaced, so a damaged day leaves it whole.
    const std::vector<Paarung> spiele = kreuztabelle_spielliste(ligatage_lesen(liga, n));
    alle_spiele_schreiben(spiele);

    // What each cell shows: a played game's result, an open game's date.
    struct Zelltext {
        int zeile, spalte;
        QString text;
        bool ergebnis, eigenesSpiel;
    };
    std::vector<Zelltext> zellen;
    QStringList ergebnisse, daten, kurzeDaten;
    for (const Paarung& p : spiele) {
        const auto zelle = kreuz_zelle(teams, p);
        if (!zelle) continue;
        Zelltext z{zelle->zeile + 1, zelle->spalte + 1, {}, p.hatErgebnis(), p.heim == eigenes || p.gast == eigenes};
        if (z.ergebnis) {
            z.text = p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText();
            ergebnisse.append(z.text);
        } else {
            try {
                const Date d = p.datum.toDate();
                z.text = d.format(QStringLiteral("dd. mmm."));
                kurzeDaten.append(d.format(QStringLiteral("dd.mm.")));
            } catch (const std::exception&) {
                z.text = p.datum.toText();  // a date that does not read as one is shown as stored
                kurzeDaten.append(z.text);
            }
            daten.append(z.text);
        }
        zellen.push_back(std::move(z));
    }
    // The cell inside its lines, where the result or the date goes; from 0.15 of its height,
    // as the letters stand below the top of their line.
    const auto x1 = [&](const Zelltext& z) { return links(z.spalte) + (z.ergebnis ? 0.2 : 0.1) * cw; };
    const auto x2 = [&](const Zelltext& z) { return rechts(z.spalte) - 0.05 * cw; };
    const double zellHoehe = 0.85 * rh;
    // Where the dates with the month's name do not all fit their cells even at 6 pt, every
    // open game shows its date as day and month in figures ("28.04."), which needs less room.
    b.fontSize = 6;
    b.fontBold = true;
    const bool kurz = std::any_of(daten.begin(), daten.end(), [&](const QString& t) { return b.textWidth(t) > 0.85 * cw; });
    b.fontBold = false;
    if (kurz) {
        qsizetype k = 0;
        for (Zelltext& z : zellen)
            if (!z.ergebnis) z.text = kurzeDaten[k++];
        daten = kurzeDaten;
    }
    // Results and dates share one size: the results' from 14 pt, the dates' from 8 pt, the
    // smaller of the two, so that no row or column of the table jumps between sizes. Each is
    // placed by the font's line, not its own ink, so the texts of a row share their baseline.
    b.fontSize = 14;
    const double ergebnisGroesse = spaltengroesse(b, ergebnisse, 0.75 * cw, zellHoehe, true);
    b.fontSize = 8;
    const double datumGroesse = spaltengroesse(b, daten, 0.85 * cw, zellHoehe, true);
    b.fontSize = daten.isEmpty() ? ergebnisGroesse : ergebnisse.isEmpty() ? datumGroesse
                                                                          : std::min(ergebnisGroesse, datumGroesse);
    for (const Zelltext& z : zellen) {
        const double y1 = oben(z.zeile) + 0.15 * rh, y2 = unten(z.zeile);
        // An open game's date: the own team's black, the others' in a grey that still reads on
        // the darker stripe; bold either way.
        const QColor farbe = z.ergebnis || z.eigenesSpiel ? kSchwarz : RGB(80, 80, 80);
        zellentext_an(b, x1(z), y1, x2(z), y2, z.text, farbe, true, Zellenlage::AnfangInnen);
    }
    b.fontSize = 8;
    for (int t = 1; t <= n; ++t) {
        kasten_zeichnen(b, links(t) + 0.1 * cw, oben(t) + 0.1 * rh, rechts(t) - 0.1 * cw, unten(t) - 0.1 * rh, kBlau);
    }
}

}  // namespace pwk
