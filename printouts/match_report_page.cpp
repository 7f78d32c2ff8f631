#include "printouts/match_report_page.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/record.h"
#include "core/saison/ligaspiele.h"
#include "core/saison/spielbericht.h"
#include "core/spiel/taktik.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "match/match_drawings.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"
#include "quickinfo/match_report_view.h"

#include <algorithm>
#include <exception>

namespace pwk {

namespace {

const QColor kGelb = RGB(255, 255, 0);

QColor grau(int g) { return RGB(g, g, g); }

// Prints a text at a position and stays on the line.
void drucke(PictureBox& b, double x, double y, const QString& t) {
    b.currentX = x;
    b.currentY = y;
    b.print(t, false);
}

}  // namespace

void spielbericht_saison_lesen(Spielberichtdaten& d) {
    dateien::aktuelle_liga_lesen();
    d.kader = kader_namen_lesen(dateien::aktueller_kader_lesen());
    // The season figures read the selection files again; the squad is the one just read.
    Saisonergebnis e = spieler_saisonwerte(d.kader, spielbericht_saisonoptionen());
    d.werte = std::move(e.spieler);
    d.dateifehler = e.dateifehler;
}

Spielberichtdaten spielbericht_lesen(const QString& schluessel) {
    Spielberichtdaten d;
    d.schluessel = schluessel;
    spielbericht_saison_lesen(d);
    d.spiel = spieldatei_lesen(spieldatei_praefix(SpielArt::Ligaspiele) + schluessel);
    d.auswaerts = schluessel.endsWith(QStringLiteral("Ausw)"));
    return d;
}

void spielbericht_kopf_drucken(PictureBox& b, double W, double H, const QString& schluessel, bool mit_schluessel) {
    kasten_zeichnen(b, 0, 0.1 * H, 1.1 * W, 0.19 * H, grau(180));
    b.fontBold = true;
    drucke(b, 0.1 * W, 0.11 * H, QStringLiteral("Ligaspiel:"));
    b.fontBold = false;
    if (mit_schluessel) drucke(b, 0.2 * W, 0.11 * H, schluessel);
}

void ereignisliste_drucken(PictureBox& b, double W, double H, const Spieldatei& spiel, bool auswaerts, double oben,
                           double unten, const Ereignislistenstil& stil) {
    const double n = static_cast<double>(spiel.ereignisse.size());
    // The bands stand one pitch apart, counted from a fixed place `vor` pitches above the
    // first band: the first band itself, or the place of a band before it.
    const double vor = stil.aufruecken ? 1 : 0;
    const double fest = oben - 0.04 * vor;
    const double pitches = n - 1 + vor + stil.auslauf;
    double teilung = 0.04;
    if (n > 0 && fest + pitches * teilung > unten) teilung = (unten - fest) / pitches;
    const QColor kastenfarbe = stil.weisse_kaesten ? kWeiss : kSchwarz;
    const QColor kastenrand = stil.weisse_kaesten ? kSchwarz : kGelb;
    const double f = teilung / 0.04;
    int heim = 0;
    int gast = 0;
    for (std::size_t i = 0; i < spiel.ereignisse.size(); ++i) {
        const Spielereignis& e = spiel.ereignisse[i];
        const double t = (fest + (static_cast<double>(i) + vor) * teilung) * H;
        const auto y = [&](double versatz) { return t + versatz * f * H; };
        if (stil.weisse_zeilen)
            kasten_zeichnen(b, 0.09 * W, t, 0.95 * W, y(0.03), kWeiss);
        else
            kasten_zeichnen(b, 0, t, 1.1 * W, y(0.03), grau(210));
        const bool tor = e.art == kEreignisTor;
        const bool gegentor = e.art == kEreignisGegentor;
        const bool wechsel = e.art == kEreignisWechsel;
        b.fontBold = true;
        drucke(b, 0.1 * W, t, druckForm(e.minute) + QStringLiteral(".Minute"));
        b.fontBold = tor || gegentor;
        drucke(b, 0.25 * W, t, e.art);
        b.fontBold = false;
        if (tor) drucke(b, 0.45 * W, t, e.angabe[0]);
        if (wechsel) {
            drucke(b, 0.45 * W, t, stil.wechsel_vorsatz + e.angabe[0]);
            drucke(b, 0.7 * W, t, e.angabe[1]);
        }
        if (tor || gegentor) {
            kasten_zeichnen(b, 0.9 * W, y(0.01), 0.98 * W, y(0.045), kastenfarbe, kastenrand);
            // The own team's goal counts for the home side in a home game.
            if (tor != auswaerts)
                ++heim;
            else
                ++gast;
            b.fontBold = true;
            b.foreColor = stil.weisse_kaesten ? kSchwarz : kGelb;
            drucke(b, 0.91 * W, y(0.01), druckForm(heim) + QStringLiteral(":") + druckForm(gast));
            b.foreColor = kSchwarz;
            b.fontBold = false;
        }
        if (wechsel) {
            kasten_zeichnen(b, 0.9 * W, y(0.01), 0.98 * W, y(0.045), kastenfarbe, kastenrand);
            kasten_zeichnen(b, 0.91 * W, y(0.015), 0.935 * W, y(0.04), RGB(0, 255, 0), kastenrand);
            kasten_zeichnen(b, 0.945 * W, y(0.015), 0.97 * W, y(0.04), RGB(255, 0, 0), kastenrand);
        }
    }
}

void aufstellung_auf_feld_drucken(PictureBox& b, double W, double H, const Spielberichtdaten& d, double feld_oben,
                                  const Aufstellungsstil& stil) {
    spielfeld_zeichnen(b, W, H, feld_oben, stil.rasenband);
    if (stil.ohne_taktik_keine_karten && d.spiel.taktik.isEmpty()) return;
    const Kartenlage& k = stil.karten;
    const std::vector<Taktikposition> positionen = taktik_lesen(d.spiel.taktik);
    for (std::size_t p = 0; p < positionen.size(); ++p) {
        const Taktikposition& pos = positionen[p];
        if (pos.leer)
            throw FileError(taktik_pfad(d.spiel.taktik),
                            QStringLiteral("Die Position %1 der Taktik hat keine Koordinaten.").arg(p + 1));
        const double basis = k.mitte_W * W + k.mitte_H * H + k.tiefe * H * pos.y;
        const double rechts = k.rechts_W * W + k.quer * W * pos.x - 0.25 * W * pos.y;
        const double links = rechts - k.breite_W * W - k.breite_H * H;
        const QString name = p < d.spiel.aufstellung.size() ? d.spiel.aufstellung[p] : QString();
        kasten_zeichnen(b, rechts, basis + 0.02 * H, links, basis - 0.03 * H, kWeiss);
        drucke(b, links + 0.01 * W, basis - 0.03 * H, name);
        kasten_zeichnen(b, rechts, basis + 0.02 * H, links, basis - 0.005 * H, grau(210));
        const auto spieler = std::find_if(d.werte.begin(), d.werte.end(),
                                          [&](const SpielerSaisonwerte& w) { return w.name == name; });
        if (p < d.spiel.aufstellung.size() && spieler != d.werte.end()) {
            drucke(b, links + 0.01 * W, basis - 0.005 * H, druckForm(spieler->liga.spiele) + QStringLiteral("SP"));
            drucke(b, links + 0.075 * W, basis - 0.005 * H, druckForm(spieler->liga.tore) + QStringLiteral("T"));
        }
    }
}

void spielbericht_titel_drucken(PictureBox& b, double W, double H, const QString& schluessel) {
    const double y0 = 0.115 * H;
    titelschild_zeichnen(b, W, 1, 0.1 * W, 0.4 * W, y0, QStringLiteral("Ligaspiel"));
    titelschild_zeichnen(b, W, 2, 0.33 * W, 0.93 * W, y0, schluessel);
}

void spieluebersicht_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    static QStringList gemeldet;
    try {
        b.fontName = QStringLiteral("Tahoma");
        dateien::menue_schreiben(QStringLiteral("Spieleübersicht"));
        const Spielberichtdaten d = spielbericht_lesen(hauptfenster().spieleListe->text());
        b.clear();
        const SeitenEinheiten einheitenW = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
        const double W = einheitenW.b, H = einheitenW.h;
        // The game's key stands in the title badge drawn over the heading at the end; the
        // heading leaves it out rather than print it a second time under the badge.
        spielbericht_kopf_drucken(b, W, H, d.schluessel, false);
        ereignisliste_drucken(b, W, H, d.spiel, d.auswaerts);
        ausgelassene_dateien_melden(d.dateifehler, gemeldet);
        aufstellung_auf_feld_drucken(b, W, H, d);
        spielbericht_titel_drucken(b, W, H, d.schluessel);
    } catch (const std::exception&) {
        // One message whatever failed; the page then ends as failed and nothing prints.
        msgbox(kMeldungSpielbericht, Knoepfe::Ok);
        throw SeiteAbgebrochen();
    }
}

void spielbericht_druckseite_registrieren() { druckseite_registrieren(druck::spiele, spieluebersicht_drucken); }

}  // namespace pwk
