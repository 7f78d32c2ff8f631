#include "league/result_distribution_window.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/liga/ligastatistik.h"
#include "league/league_common.h"
#include "league/league_drawing.h"
#include "platform/fehlergrenze.h"
#include "platform/picture_drawing.h"

#include <algorithm>

namespace pwk {

namespace {

// A ratio of counts rounded half to even to two decimals, in the printed form.
QString schnitt(int zaehler, int nenner) { return druckForm(rundeVerhaeltnis(100LL * zaehler, nenner) / 100.0); }

}  // namespace

ErgebnisverteilungFenster::ErgebnisverteilungFenster() : StatistikFenster(kName, QStringLiteral("Ligastatistik - Ergebnisverteilung"), 0.5, 0.85, 0.9) {}

void ErgebnisverteilungFenster::Activate() {
    if (!abgesichert([this] { zeichnen(); })) {
        meldeband_zeichnen(*statistikBild, statistikBild->breite(), statistikBild->hoehe(), QStringLiteral("[Keine Daten vorhanden]"));
    }
}

void ErgebnisverteilungFenster::zeichnen() {
    PictureBox& b = *statistikBild;
    const QString liga = dateien::aktuelle_liga_lesen();
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    ergebnisverteilung_seite_zeichnen(b, b.breite(), b.hoehe(), liga);
}

void ergebnisverteilung_seite_zeichnen(PictureBox& b, double W, double H, const QString& liga, int streifen) {
    grauer_kopf(b, W, H, QStringLiteral("Ligastatistik: Ergebnisverteilung"));
    // The stripes run above the chart and below its figures; behind those, one band of the
    // stripes' grey, so that no stripe's edge runs through a count or a figure.
    graue_streifen(b, W, H, streifen, 0.15 * H, 0.97 * H);
    b.filledBox(0, 0.15 * H, W, 0.97 * H, RGB(200, 200, 200));
    kasten_zeichnen(b, 0.05 * W, 0.15 * H, 0.95 * W, 0.75 * H, RGB(180, 180, 180));
    const double c = 0.9 * W / kErgebnisPositionen;
    auto x1 = [&](int i) { return 0.05 * W + (i - 1) * c; };
    auto x2 = [&](int i) { return 0.05 * W + i * c; };
    const auto& positionen = ergebnis_positionen();
    b.fontBold = false;
    for (int i = 1; i <= kErgebnisPositionen; ++i) {
        kasten_zeichnen(b, x1(i), 0.15 * H, x2(i), 0.75 * H, i % 2 == 1 ? RGB(150, 150, 150) : RGB(120, 120, 120));
        kasten_zeichnen(b, x1(i), 0.72 * H, x2(i), 0.75 * H, kWeiss);
        text_an(b, x1(i) + 0.004 * W, 0.72 * H, positionen[static_cast<std::size_t>(i - 1)].text());
    }

    const int teams = liga_lesen(liga).anzahlTeams();
    if (teams < 1) {
        meldeband_zeichnen(b, W, H, QStringLiteral("[Keine Daten vorhanden]"));
        return;
    }
    const Ergebnisverteilung v = ergebnisverteilung_zaehlen(ligatage_lesen(liga, teams));

    for (int i = 1; i <= kErgebnisPositionen; ++i) {
        kasten_zeichnen(b, x1(i), 0.15 * H, x2(i), 0.18 * H, kWeiss);
        const int n = v.anzahl[static_cast<std::size_t>(i - 1)];
        if (n != 0) text_an(b, x1(i) + 0.004 * W, 0.15 * H, druckForm(n));
    }
    const int hoechste = v.hoechste();
    if (hoechste == 0) {
        meldeband_zeichnen(b, W, H, QStringLiteral("[Keine Spiele vorhanden]"));
        return;
    }

    const double u = 0.5 * H / hoechste;
    for (int i = 1; i <= kErgebnisPositionen; ++i) {
        const int n = v.anzahl[static_cast<std::size_t>(i - 1)];
        b.filledBox(x1(i) + 0.01 * W, 0.715 * H - n * u, x2(i) - 0.01 * W, 0.715 * H, ergebnis_farbe(i - 1));
    }
    kasten_zeichnen(b, 0.05 * W, 0.79 * H, 0.95 * W, 0.97 * H, RGB(180, 180, 180));
    kasten_zeichnen(b, 0.25 * W, 0.8 * H, 0.65 * W, 0.96 * H, RGB(120, 120, 120));
    struct Anteil {
        int anzahl;
        double y;
        QString name;
    };
    const Anteil anteile[] = {{v.heimsiege, 0.81, QStringLiteral("Heimsieg")},
                              {v.unentschieden, 0.86, QStringLiteral("Unentschieden")},
                              {v.auswaertssiege, 0.91, QStringLiteral("Auswärtssieg")}};
    // Each label and share has its own cell, filled in the colour it stands on, so it keeps
    // to its row of the box and not to the stripe behind the box.
    const auto feld = [&](double von, double bis, double oben, double unten, const QColor& grund, const QString& t,
                          const QColor& farbe) {
        b.filledBox(von, oben, bis, unten, grund);
        zellentext_an(b, von, oben, bis, unten, t, farbe, false);
    };
    for (const Anteil& a : anteile) {
        const double oben = a.y * H, unten = (a.y + 0.04) * H;
        const double ende = 0.25 * W + 0.4 * W * a.anzahl / v.spiele;
        kasten_zeichnen(b, 0.25 * W, oben, ende, unten, kBlau);
        // The share stands behind its bar; where the bar leaves it no room in the grey box,
        // it ends at the box's edge, in white on the bar.
        const QString anteil = druckForm(rundeVerhaeltnis(100LL * a.anzahl, v.spiele)) + QStringLiteral("%");
        // (The share's cell stops short of the box's outline.)
        const double rand = 0.645 * W;
        const double x = std::max(0.25 * W, std::min(ende, rand - b.textWidth(anteil)));
        if (x < ende) zellentext_an(b, x, oben, rand, unten, anteil, kWeiss, false);
        else feld(x, rand, oben, unten, RGB(120, 120, 120), anteil, kSchwarz);
        feld(0.06 * W, 0.245 * W, oben, unten, RGB(180, 180, 180), a.name, kSchwarz);
    }
    const int tore = v.tore_heim + v.tore_gast;
    kasten_zeichnen(b, 0.66 * W, 0.8 * H, 0.95 * W, 0.83 * H, kBlau);
    b.foreColor = kWeiss;
    text_an(b, 0.67 * W, 0.8 * H, QStringLiteral("Tore (Gesamt/Schnitt)"));
    b.foreColor = kSchwarz;
    kasten_zeichnen(b, 0.66 * W, 0.84 * H, 0.9 * W, 0.87 * H, kWeiss);
    text_an(b, 0.67 * W, 0.84 * H, druckForm(tore) + QStringLiteral("(") + schnitt(tore, v.spiele) + QStringLiteral(")"));
    kasten_zeichnen(b, 0.66 * W, 0.89 * H, 0.95 * W, 0.92 * H, kBlau);
    b.foreColor = kWeiss;
    text_an(b, 0.67 * W, 0.89 * H, QStringLiteral("Durchschnittsergebnis"));
    b.foreColor = kSchwarz;
    kasten_zeichnen(b, 0.66 * W, 0.93 * H, 0.9 * W, 0.96 * H, kWeiss);
    text_an(b, 0.67 * W, 0.93 * H,
            schnitt(v.tore_heim, v.spiele) + QStringLiteral(":") + schnitt(v.tore_gast, v.spiele));
}

}  // namespace pwk
