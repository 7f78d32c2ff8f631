#include "league/table_view.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/dateien/store.h"
#include "league/league_drawing.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"

#include <algorithm>
#include <utility>
#include <vector>

namespace pwk {

namespace {

const QColor kKopfzeile = RGB(160, 160, 160);
const QColor kKante = RGB(140, 140, 140);

// The trend column: five cells from 0.375 W to 0.53 W.
constexpr double kTrendLinks = 0.375;
constexpr double kTrendRechts = 0.53;

struct Ergebnisfarben {
    QColor fuellung;
    QColor licht;
};

Ergebnisfarben farbenFuer(int ergebnis) {
    switch (ergebnis) {
        case 1:
            return {formfarbe(1), RGB(140, 255, 140)};
        case 2:
            return {formfarbe(2), RGB(255, 255, 140)};
        default:
            return {formfarbe(3), RGB(255, 140, 140)};
    }
}

// The grey of the trend cells: each cell turns the toggle (unset or 2 to 1, 1 to 2), so
// neighbouring cells and rows alternate like a checkerboard.
class Schattierung {
public:
    QColor naechste() {
        stand_ = stand_ == 1 ? 2 : 1;
        return stand_ == 1 ? RGB(210, 210, 210) : RGB(180, 180, 180);
    }

private:
    int stand_ = 0;
};

QString zahl(int n) { return druckForm(n); }

// The grey heading row with the column titles, in the picture's current colour, at most
// in the size groesse (the rows', whose columns the titles head); 0 for the picture's size.
void kopfzeile(PictureBox& b, double W, double H, double groesse = 0) {
    kasten_zeichnen(b, 0, 0.16 * H, 1.5 * W, 0.19 * H, kKopfzeile);
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = true;
    const double vorher = b.fontSize;
    if (groesse > 0) b.fontSize = std::min(vorher, groesse);
    tabellen_spaltentitel_in(b, W, 0.16 * H, 0.19 * H);
    b.fontSize = vorher;
    b.fontBold = false;
}

void ueberschrift(PictureBox& b, Tabellenart art) {
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Ligastatistik"),
                         tabellenart_titel(art), 0.075);
}

}  // namespace

void tabelle_bild_zeichnen(PictureBox& b, Tabellenart art, TabellenErgebnis& e, const QString& eigene) {
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    b.fontName = QStringLiteral("Tahoma");
    // One size for every place, name and figure of the rows, and at most that for the heads
    // over their columns.
    const double groesse = b.fontSize;
    const double zeilenGroesse = e.keineDaten() ? 0 : tabellen_zeilengroesse(b, W, 0.245 * W, e.zeilen, eigene, false);
    kopfzeile(b, W, H, zeilenGroesse);
    if (e.keineDaten()) {
        titelbalken_auf_bild(b, BalkenStil::Zweiter, BalkenOrt::Hauptbild, QStringLiteral("Info"),
                             QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
        ueberschrift(b, art);
        return;
    }

    const int N = e.teams;
    const double r = 0.8 / N;  // row height, fraction of H
    const double c = (kTrendRechts - kTrendLinks) * W / 5;  // width of a trend cell
    const auto oben = [&](int i) { return (0.2 + (i - 1) * r) * H; };
    const auto unten = [&](int i) { return (0.2 + i * r) * H; };
    const auto zelleLinks = [&](int m) { return kTrendLinks * W + (m - 1) * c; };
    Schattierung grau;

    // Legend over cells 4 and 5, in the heading row: "Heim" in the upper part (where a
    // cell shows a home match), "Ausw" in the lower part. Each label has a box over both
    // cells, as it is wider than one; the row is at most as high as the heading row, so
    // that the heading band does not cover it in a league of fewer teams.
    {
        const double rl = std::min(r, 0.04);
        const double o = (0.2 - rl) * H, mitte = o + 0.6 * rl * H - 0.005 * H, u = 0.2 * H - 0.005 * H;
        const QColor oberesGrau = grau.naechste();
        const QColor unteresGrau = grau.naechste();
        const double links = zelleLinks(4), rechts = zelleLinks(6);
        const double textX = kTrendLinks * W + 3 * c + 0.006 * W;
        const QColor farbe = b.foreColor;
        kasten_zeichnen(b, links, o + 0.005 * H, rechts, mitte, oberesGrau);
        kasten_zeichnen(b, links, mitte, rechts, u, unteresGrau);
        zellentext_an(b, textX, o + 0.005 * H, rechts, mitte, QStringLiteral("Heim"), farbe, true, Zellenlage::AnfangInnen);
        zellentext_an(b, textX, mitte, rechts, u, QStringLiteral("Ausw"), farbe, true, Zellenlage::AnfangInnen);
        b.foreColor = farbe;
    }

    // The counted matches in order of date, from which every row takes its form.
    std::vector<Ergebniseintrag>& liste = e.ergebnisliste;
    liste = ergebnisliste_nach_datum(std::move(liste));

    for (int i = 1; i <= N; ++i) {
        const Tabellenzeile& z = e.zeilen[static_cast<std::size_t>(i - 1)];
        const double T = oben(i);
        const double B = unten(i);

        // Place, and the name; the own team white and bold on red.
        b.fontSize = zeilenGroesse;
        kasten_zeichnen(b, 0.07 * W, T + 0.005 * H, 0.11 * W, B - 0.005 * H, kBlau);
        zellentext_an(b, 0.0705 * W, T + 0.005 * H, 0.11 * W, B - 0.005 * H, zahl(i), kWeiss, true,
                      Zellenlage::AnfangInnen);
        const bool eigen = z.mannschaft == eigene;
        kasten_zeichnen(b, 0.11 * W, T + 0.005 * H, 0.365 * W, B - 0.005 * H, eigen ? kRot : kWeiss);
        // Placed by the font's line like the figures, so the row shares one baseline and a name
        // on two lines starts inside its box.
        zellentext_an(b, 0.12 * W, T + 0.005 * H, 0.365 * W, B - 0.005 * H, z.mannschaft, eigen ? kWeiss : kSchwarz,
                      eigen, Zellenlage::AnfangInnen);

        tabellen_zahlenfelder(b, W, H, T, B);

        const std::vector<Ergebniseintrag> form = formverlauf(liste, z.mannschaft);

        tabellen_zahlen_in(b, W, T + 0.005 * H, B - 0.005 * H, z, false);
        b.fontSize = groesse;

        // Trend background, the column's outline and its lower half.
        for (int m = 1; m <= 5; ++m) {
            kasten_zeichnen(b, zelleLinks(m), T + 0.005 * H, zelleLinks(m + 1), B - 0.005 * H, grau.naechste());
        }
        b.box(kTrendLinks * W, T, kTrendRechts * W, B, kSchwarz);
        b.box(kTrendLinks * W, (0.2 + (i - 0.5) * r) * H, kTrendRechts * W, B, kSchwarz);

        // The results, oldest of the shown in cell 1: home results in the upper part of
        // the cell, away results in the lower part, with the match day in small print.
        const int k = static_cast<int>(form.size());
        for (int m = 1; m <= k; ++m) {
            const Ergebniseintrag& x = form[static_cast<std::size_t>(m - 1)];
            const Ergebnisfarben f = farbenFuer(x.ergebnis);
            const double x1 = zelleLinks(m) + 0.003 * W;
            const double x2 = zelleLinks(m + 1) - 0.003 * W;
            // The square's margin in its half of the cell: 0.005 H, less in a low row of a
            // large league, so that the square stays as high as the match day written in it.
            const double rand = std::min(0.005 * H, 0.05 * r * H);
            const double y1 = x.heim() ? T + 0.04 * r * H + rand : T + 0.46 * r * H + rand;
            const double y2 = x.heim() ? T + 0.55 * r * H - rand : T + 0.96 * r * H - rand;
            b.filledBox(x1, y1, x2, y2, f.fuellung);
            b.line(x1, y1, x1, y2, kKante);
            b.line(x1, y2, x2, y2, kKante);
            b.line(x1, y1, x2, y1, f.licht);
            b.line(x2, y1, x2, y2, f.licht);
            b.fontSize = 6;
            // The match day as the printed table writes it: white on a loss's red.
            zellentext_an(b, x1, y1, x2, y2, zahl(x.spieltag), schrift_auf(f.fuellung), false);
            b.fontSize = 8;
        }
    }

    ueberschrift(b, art);
}

void tabelle_zeichnen(Tabellenart art, bool nur_berechnen) {
    if (!nur_berechnen) {
        dateien::druck_schluessel_schreiben(druck::tabellegesamt);
        dateien::menue_schreiben(QStringLiteral("Tabelle"));
        gezeigte_tabellenart_schreiben(art);
    }
    PictureBox& bild = *hauptfenster().hauptbild;
    bild.fontName = QStringLiteral("Tahoma");
    if (!nur_berechnen) {
        // The heading row stands while the table is computed.
        bild.clear();
        kopfzeile(bild, bild.breite(), bild.hoehe());
    }

    const AktuelleAuswahl& auswahl = daten().aktuelle_auswahl;
    TabellenOptionen optionen;
    optionen.art = art;
    optionen.formdateien = Formdateien::Neu;
    optionen.liga_kopf_setzen = true;
    TabellenErgebnis ergebnis = tabelle_berechnen(auswahl.aktuelle_liga.toText(), optionen);
    if (nur_berechnen) return;
    tabelle_bild_zeichnen(bild, art, ergebnis, auswahl.aktuelle_mannschaft.toText());
}

void tabelle_gesamt_anzeigen() { tabelle_zeichnen(Tabellenart::Gesamt); }

QString meldung_ohne_formdatei(const QString& mannschaft) {
    return QStringLiteral("Die Formdatei der Mannschaft „%1“ wird nicht geschrieben: Der Name ist als Dateiname "
                          "nicht erlaubt. Die Tabelle wird ohne sie gezeigt.")
        .arg(mannschaft);
}

void tabellen_registrieren() {
    formdatei_hinweis_setzen(
        [](const QString& mannschaft) { msgbox(meldung_ohne_formdatei(mannschaft), Knoepfe::Ok, QStringLiteral("Info")); });
    hauptfenster_ereignis_setzen(Hauptereignis::Tabelle, tabelle_gesamt_anzeigen);
    hauptfenster_ereignis_setzen(Hauptereignis::TabelleGesamt, tabelle_gesamt_anzeigen);
    hauptfenster_ereignis_setzen(Hauptereignis::TabelleHeim, [] { tabelle_zeichnen(Tabellenart::Heim); });
    hauptfenster_ereignis_setzen(Hauptereignis::TabelleAuswaerts, [] { tabelle_zeichnen(Tabellenart::Auswaerts); });
    hauptfenster_ereignis_setzen(Hauptereignis::TabelleHinrunde, [] { tabelle_zeichnen(Tabellenart::Hinrunde); });
    hauptfenster_ereignis_setzen(Hauptereignis::TabelleRueckrunde, [] { tabelle_zeichnen(Tabellenart::Rueckrunde); });
}

}  // namespace pwk
