#include "quickinfo/fixture_list_view.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/saison/kurzinfo.h"
#include "drawings/titelschild.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "quickinfo/quickinfo_drawing.h"

#include <algorithm>
#include <vector>

namespace pwk {

namespace {

// Where an opponent's name begins (W).
constexpr double kGegnerLinks = 0.115;

void fetttext(PictureBox& b, double x, double y, const QString& t) {
    b.fontBold = true;
    text_an(b, x, y, t);
    b.fontBold = false;
}

void rahmen(PictureBox& b, double W, double H, SpielplanArt art, const QString& liga, const QString& mannschaft) {
    b.foreColor = kSchwarz;
    if (art == SpielplanArt::Knopf) {
        kasten_zeichnen(b, 0, 0.16 * H, 1.1 * W, 0.19 * H, grau(160));
        fetttext(b, 0.1 * W, 0.165 * H, QStringLiteral("aktuelle Liga: ") + liga);
    } else {
        // The upper band's heading is the title badges' "Spielplan", drawn over its left part
        // at the end; the team's name stands in the rest of the band right of them, from 24 pt
        // by the cell rule.
        b.filledBox(0, 0.10 * H, 1.1 * W, 0.15 * H, grau(140));
        b.filledBox(0, 0.15 * H, 1.1 * W, 0.20 * H, grau(160));
        fetttext(b, 0.1 * W, 0.15 * H, QStringLiteral("aktuelle Liga: ") + liga);
        b.fontSize = 24;
        zellentext_an(b, kapselkopf_rechts(W) + 0.01 * W, 0.10 * H, bis_bildrand(b, 1.1 * W), 0.15 * H, mannschaft,
                      kSchwarz, true);
        b.fontSize = 8;
        b.fontBold = false;
    }
    kasten_zeichnen(b, 0.01 * W, 0.21 * H, 1.1 * W, 0.24 * H, grau(140));
    fetttext(b, 0.075 * W, 0.22 * H, QStringLiteral("Hinrunde"));
    fetttext(b, 0.42 * W, 0.22 * H, QStringLiteral("Heim/Ausw"));
    fetttext(b, 0.575 * W, 0.22 * H, QStringLiteral("Rückrunde"));
    // The score strips under each column's scores: the second half's strip is the first's half
    // a page unit to the right, so that an away game's score box stays inside it too.
    for (const double dx : {0.0, 0.5})
        kasten_zeichnen(b, (0.41 + dx) * W, 0.25 * H, (0.53 + dx) * W, 1.0 * H, grau(200));
}

void eintrag(PictureBox& b, double W, double H, SpielplanArt art, int M, int k, const MannschaftsSpiel& s,
             const QString& mannschaft, bool gedruckt) {
    const int haelfte = M / 2;
    const bool rechts = k > haelfte;
    const int j = rechts ? k - haelfte : k;
    const double r = 0.75 * H / haelfte;
    const double dx = rechts ? 0.5 * W : 0;
    const double yt = 0.25 * H + (j - 1) * r;
    const double ym = yt + r / 2;
    const double yb = yt + r;
    const bool klick = art == SpielplanArt::Rechtsklick;

    // Every text keeps to its box by the cell rule: long club names shrink, take two lines or
    // are cut, and no longer run under the date or the result.
    kasten_zeichnen(b, 0.075 * W + dx, yt, 0.25 * W + dx, ym, kBlau);
    zellentext_an(b, 0.085 * W + dx, yt, 0.25 * W + dx, ym, QString::number(k) + QStringLiteral(". Spieltag"),
                            kWeiss, !klick, Zellenlage::AnfangInnen);

    const double nameRechts = (klick && s.heimspiel ? 0.35 : 0.4) * W + dx;
    kasten_zeichnen(b, 0.1 * W + dx, ym, nameRechts, yb, kWeiss);
    // The opponent a little in from its box, right of where the heading's small title begins.
    zellentext_an(b, kGegnerLinks * W + dx, ym, nameRechts, yb,
                            s.gegner() + (s.heimspiel ? QStringLiteral(" (H)") : QStringLiteral(" (A)")), kSchwarz, false, Zellenlage::AnfangInnen);

    const double datumRechts = (klick ? 0.37 : 0.38) * W + dx;
    kasten_zeichnen(b, 0.25 * W + dx, yt, datumRechts, ym, grau(210));
    zellentext_an(b, 0.26 * W + dx, yt, datumRechts, ym, tor_text(s.datum), kSchwarz, false, Zellenlage::AnfangInnen);

    if (s.tore_heim.isEmpty()) return;
    // On paper a score with the away goals missing is not played yet: no colour.
    const QColor farbe =
        gedruckt && s.tore_gast.isEmpty() ? kWeiss : ausgang_farbe(spielausgang(s, mannschaft));
    const double x1 = s.heimspiel ? 0.42 : 0.46;
    kasten_zeichnen(b, x1 * W + dx, ym, (x1 + 0.06) * W + dx, yb, farbe);
    // The score in the colour that reads on its box: white on a loss's red.
    zellentext_an(b, (x1 + 0.01) * W + dx, ym, (x1 + 0.06) * W + dx, yb,
                            s.tore_heim + QStringLiteral(":") + s.tore_gast, schrift_auf(farbe), false, Zellenlage::AnfangInnen);
}

}  // namespace

void spielplan_zeichnen(PictureBox& b, SpielplanArt art, const QString& liga, const QString& mannschaft,
                        const std::optional<SpielplanDruck>& druck) {
    b.fontName = QStringLiteral("Tahoma");
    if (art == SpielplanArt::Knopf || druck) b.clear();
    const auto einheiten = [&](double& W, double& H) {
        W = druck ? druck->W : b.breite();
        H = druck ? druck->H : b.hoehe();
    };
    double W = 0;
    double H = 0;
    einheiten(W, H);
    const bool keineLiga = liga == QStringLiteral("default");
    int M = 0;
    if (!keineLiga) M = kurzinfo_spieltage(liga_lesen(liga).anzahlTeams());
    if (keineLiga) {
        if (art == SpielplanArt::Knopf)
            titelbalken_auf_bild(b, BalkenStil::Zweiter, BalkenOrt::Hauptbild, QStringLiteral("Info"),
                                 QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
        else
            keine_daten_zeichnen(b, W, H);
    } else {
        if (art == SpielplanArt::Rechtsklick) b.clear();
        einheiten(W, H);
        // An empty team (none selected, no own team) matches no fixture.
        const std::vector<MannschaftsSpiel> spiele =
            mannschaft.isEmpty() ? std::vector<MannschaftsSpiel>{} : mannschaftsspiele_sammeln(liga, M, mannschaft);
        rahmen(b, W, H, art, liga, mannschaft);
        // One size for all entries, so neither a column nor a row jumps between sizes: the
        // largest at which every match-day label, date, opponent and score fits its cell.
        const int haelfte = std::max(1, std::min(M, 38) / 2);
        const double zeile = 0.75 * H / haelfte / 2;
        const bool klick = art == SpielplanArt::Rechtsklick;
        QStringList tage, daten, gegner, ergebnisse;
        int k = 0;
        for (const MannschaftsSpiel& s : spiele) {
            tage << QString::number(++k) + QStringLiteral(". Spieltag");
            daten << tor_text(s.datum);
            gegner << s.gegner() + (s.heimspiel ? QStringLiteral(" (H)") : QStringLiteral(" (A)"));
            if (!s.tore_heim.isEmpty()) ergebnisse << s.tore_heim + QStringLiteral(":") + s.tore_gast;
        }
        const double schrift = b.fontSize;
        if (!spiele.empty()) {
            b.fontSize = std::min({spaltengroesse(b, tage, 0.165 * W, zeile, !klick),
                                   spaltengroesse(b, daten, ((klick ? 0.37 : 0.38) - 0.26) * W, zeile, false),
                                   spaltengroesse(b, gegner, ((klick ? 0.35 : 0.4) - kGegnerLinks) * W, zeile, false),
                                   spaltengroesse(b, ergebnisse, 0.05 * W, zeile, false)});
        }
        k = 0;
        for (const MannschaftsSpiel& s : spiele) eintrag(b, W, H, art, std::min(M, 38), ++k, s, mannschaft, druck.has_value());
        b.fontSize = schrift;
    }
    if (art == SpielplanArt::Knopf)
        titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Mannschaft"),
                             QStringLiteral("Spielplan [") + mannschaft + QStringLiteral("]"), 0.075);
    else
        // The first capsule's right end flat grey.
        kapselkopf_zeichnen(b, W, H, QStringLiteral("Mannschaft"), QStringLiteral("Spielplan"), {4.7, 4.7, 1.5, true});
}

void spielplan_anzeigen() {
    HauptFenster& f = hauptfenster();
    // The button's fixture list has no print page (a right-button press in the team list
    // leaves the one of its team).
    dateien::druck_schluessel_schreiben(druck::keine_druckseite);
    dateien::menue_schreiben(QStringLiteral("Spielplan"));
    const QString liga = dateien::aktuelle_liga_lesen();
    QString mannschaft = f.mannschaftsListe->text();
    if (mannschaft.isEmpty()) mannschaft = dateien::aktuelle_mannschaft_lesen();
    spielplan_zeichnen(*f.hauptbild, SpielplanArt::Knopf, liga, mannschaft);
}

void spielplan_uebersicht() { spielplan_anzeigen(); }

void spielplan_mannschaft_anzeigen(int knopf) {
    if (knopf != 2) return;
    HauptFenster& f = hauptfenster();
    dateien::druck_schluessel_schreiben(druck::ligauber2);
    const QString liga = dateien::aktuelle_liga_lesen();
    spielplan_zeichnen(*f.hauptbild, SpielplanArt::Rechtsklick, liga, f.mannschaftsListe->text());
}

}  // namespace pwk
