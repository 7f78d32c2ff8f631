#include "printouts/match_report_page.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/record.h"
#include "core/saison/ligaspiele.h"
#include "core/saison/spielbericht.h"
#include "core/spiel/spielereignisse.h"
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
#include <cmath>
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

void spielbericht_kopf_drucken(PictureBox& b, double W, double H, const QString& schluessel, bool mit_schluessel,
                               bool mit_marke) {
    kasten_zeichnen(b, 0, 0.1 * H, 1.1 * W, 0.19 * H, grau(180));
    if (mit_marke) {
        b.fontBold = true;
        drucke(b, 0.1 * W, 0.11 * H, QStringLiteral("Ligaspiel:"));
        b.fontBold = false;
    }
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
    // Listed and scored in minute order, so the running score reads as the game went.
    const std::vector<Spielereignis> folge = in_minutenfolge(spiel.ereignisse);
    // The texts of an event in the band's columns: from, to (in W), text, bold.
    struct Spaltentext {
        double links, rechts;
        QString text;
        bool fett;
    };
    const auto spaltentexte = [&](const Spielereignis& e) {
        const bool tor = e.art == kEreignisTor;
        const bool gegentor = e.art == kEreignisGegentor;
        std::vector<Spaltentext> s{{0.1, 0.245, QString::number(e.minute) + QStringLiteral(". Minute"), true},
                                   {0.25, 0.445, e.art, tor || gegentor}};
        if (tor) s.push_back({0.45, 0.895, e.angabe[0], false});
        if (e.art == kEreignisWechsel) {
            s.push_back({0.45, 0.695, stil.wechsel_vorsatz + e.angabe[0], false});
            s.push_back({0.7, 0.895, e.angabe[1], false});
        }
        if (e.art == kEreignisKarten) {
            // The player (text 2) and the card he was shown (text 1), each when chosen.
            const auto gewaehlt = [](const QString& w) { return w != kSpielerPlatzhalter && w != kKeineAngabe; };
            if (gewaehlt(e.angabe[1])) s.push_back({0.45, 0.695, e.angabe[1], false});
            if (gewaehlt(e.angabe[0])) s.push_back({0.7, 0.895, e.angabe[0], false});
        }
        return s;
    };
    // In bands, every text of the list at the one size its longest text needs in its
    // column, so that neither a column nor a row jumps between sizes.
    const double grundgroesse = b.fontSize;
    double listengroesse = grundgroesse;
    if (stil.im_band) {
        Koerpergroesse koerper;
        for (const Spielereignis& e : folge)
            for (const Spaltentext& c : spaltentexte(e)) koerper.dazu((c.rechts - c.links) * W, 0.03 * f * H, c.text, c.fett);
        // The widest score the list can show: every goal for one side.
        const auto tore = std::count_if(folge.begin(), folge.end(), [](const Spielereignis& e) {
            return e.art == kEreignisTor || e.art == kEreignisGegentor;
        });
        koerper.dazu(0.07 * W, 0.024 * f * H, QString::number(tore) + QStringLiteral(":") + QString::number(tore), true);
        listengroesse = koerper.groesse(b);
    }
    for (std::size_t i = 0; i < folge.size(); ++i) {
        const Spielereignis& e = folge[i];
        const double t = (fest + (static_cast<double>(i) + vor) * teilung) * H;
        const auto y = [&](double versatz) { return t + versatz * f * H; };
        const double zeile_unten = y(0.03);
        if (stil.weisse_zeilen)
            kasten_zeichnen(b, 0.09 * W, t, 0.95 * W, zeile_unten, kWeiss);
        else
            kasten_zeichnen(b, 0, t, 1.1 * W, zeile_unten, grau(210));
        const bool tor = e.art == kEreignisTor;
        const bool gegentor = e.art == kEreignisGegentor;
        const bool wechsel = e.art == kEreignisWechsel;
        if (tor || gegentor) {
            // The own team's goal counts for the home side in a home game.
            if (tor != auswaerts)
                ++heim;
            else
                ++gast;
        }
        // The boxes of the score and of a substitution: inside the band, clear of its lines,
        // or as the older page has them, reaching past the band's foot.
        const double kasten_oben = stil.im_band ? y(0.003) : y(0.01);
        const double kasten_unten = stil.im_band ? y(0.027) : y(0.045);
        if (stil.im_band) {
            // Each text in its own column of the band, inside the band's lines.
            b.fontSize = listengroesse;
            for (const Spaltentext& c : spaltentexte(e))
                zellentext_an(b, c.links * W, t, c.rechts * W, zeile_unten, c.text, kSchwarz, c.fett, Zellenlage::AnfangInnen);
            b.fontSize = grundgroesse;
        } else {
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
        }
        if (tor || gegentor) {
            kasten_zeichnen(b, 0.9 * W, kasten_oben, 0.98 * W, kasten_unten, kastenfarbe, kastenrand);
            const QColor farbe = stil.weisse_kaesten ? kSchwarz : kGelb;
            if (stil.im_band) {
                b.fontSize = listengroesse;
                zellentext_an(b, 0.905 * W, kasten_oben, 0.975 * W, kasten_unten,
                              QString::number(heim) + QStringLiteral(":") + QString::number(gast), farbe, true);
                b.fontSize = grundgroesse;
            } else {
                b.fontBold = true;
                b.foreColor = farbe;
                drucke(b, 0.91 * W, y(0.01), druckForm(heim) + QStringLiteral(":") + druckForm(gast));
                b.foreColor = kSchwarz;
                b.fontBold = false;
            }
        }
        if (wechsel) {
            kasten_zeichnen(b, 0.9 * W, kasten_oben, 0.98 * W, kasten_unten, kastenfarbe, kastenrand);
            const double marke_oben = stil.im_band ? y(0.007) : y(0.015);
            const double marke_unten = stil.im_band ? y(0.023) : y(0.04);
            kasten_zeichnen(b, 0.91 * W, marke_oben, 0.935 * W, marke_unten, RGB(0, 255, 0), kastenrand);
            kasten_zeichnen(b, 0.945 * W, marke_oben, 0.97 * W, marke_unten, RGB(255, 0, 0), kastenrand);
        }
    }
    b.fontBold = false;
    b.foreColor = kSchwarz;
}

void aufstellung_auf_feld_drucken(PictureBox& b, double W, double H, const Spielberichtdaten& d, double feld_oben,
                                  const Aufstellungsstil& stil) {
    spielfeld_zeichnen(b, W, H, feld_oben, stil.rasenband);
    if (stil.ohne_taktik_keine_karten && d.spiel.taktik.isEmpty()) return;
    const Kartenlage& k = stil.karten;
    const std::vector<Taktikposition> positionen = taktik_lesen(d.spiel.taktik);
    const std::vector<int> karten = stil.kartenmarken ? karten_im_spiel(d.kader, d.spiel) : std::vector<int>{};
    for (std::size_t p = 0; p < positionen.size(); ++p)
        if (positionen[p].leer)
            throw FileError(taktik_pfad(d.spiel.taktik),
                            QStringLiteral("Die Position %1 der Taktik hat keine Koordinaten.").arg(p + 1));
    const auto basis_von = [&](const Taktikposition& pos) { return k.mitte_W * W + k.mitte_H * H + k.tiefe * H * pos.y; };
    const auto rechts_von = [&](const Taktikposition& pos) {
        return k.rechts_W * W + k.quer * W * pos.x - 0.25 * W * pos.y;
    };
    // The cards' one width: the layout's own, narrowed where two cards side by side at
    // overlapping heights would reach into one another, so that each keeps a small gap to
    // its neighbour (no narrower than 0.7 of the layout's width, where positions nearly meet).
    const double voll = k.breite_W * W + k.breite_H * H;
    double breite = voll;
    for (const Taktikposition& a : positionen)
        for (const Taktikposition& c : positionen) {
            const double abstand = rechts_von(c) - rechts_von(a);
            if (abstand > 0 && std::abs(basis_von(a) - basis_von(c)) < 0.05 * H)
                breite = std::min(breite, abstand - 0.01 * W);
        }
    breite = std::max(breite, 0.7 * voll);
    // The names stand in their cards' upper halves, every one in the one size the longest
    // needs there; a name too long for a line at 6 pt takes two, broken at a blank.
    const double nameBreite = breite - 0.015 * W;
    const double nameHoehe = 0.025 * H;
    QStringList namen;
    for (std::size_t p = 0; p < positionen.size() && p < d.spiel.aufstellung.size(); ++p)
        namen << d.spiel.aufstellung[p];
    const double namensgroesse = spaltengroesse(b, namen, nameBreite, nameHoehe, false);
    const auto name_zeichnen = [&](double links, double oben, const QString& name) {
        const Schriftwahl schrift(b, b.fontName, namensgroesse, false);
        zellentext_an(b, links + 0.01 * W, oben, links + 0.01 * W + nameBreite, oben + nameHoehe, name, kSchwarz, false);
    };
    for (std::size_t p = 0; p < positionen.size(); ++p) {
        const Taktikposition& pos = positionen[p];
        const double basis = basis_von(pos);
        const double rechts = rechts_von(pos);
        const double links = rechts - breite;
        const QString name = p < d.spiel.aufstellung.size() ? d.spiel.aufstellung[p] : QString();
        kasten_zeichnen(b, rechts, basis + 0.02 * H, links, basis - 0.03 * H, kWeiss);
        name_zeichnen(links, basis - 0.03 * H, name);
        kasten_zeichnen(b, rechts, basis + 0.02 * H, links, basis - 0.005 * H, grau(210));
        const auto spieler = std::find_if(d.werte.begin(), d.werte.end(),
                                          [&](const SpielerSaisonwerte& w) { return w.name == name; });
        if (p < d.spiel.aufstellung.size() && spieler != d.werte.end()) {
            // The figures in the strip's middle, clear of its edges.
            const QStringList zahlen = {druckForm(spieler->liga.spiele) + QStringLiteral("SP"),
                                        druckForm(spieler->liga.tore) + QStringLiteral("T")};
            // In the names' size at most: figures and names begin at one left edge.
            const Schriftwahl schrift(
                b, b.fontName, std::min(namensgroesse, luftgroesse(b, zahlen, 0.06 * W, 0.025 * H, false)), false);
            const Tintenband band = tintenband(b, zahlen, false);
            luftzeile_an(b, links + 0.01 * W, basis - 0.005 * H, links + 0.07 * W, basis + 0.02 * H, zahlen[0], kSchwarz,
                         false, band);
            luftzeile_an(b, links + 0.075 * W, basis - 0.005 * H, rechts, basis + 0.02 * H, zahlen[1], kSchwarz, false,
                         band);
        }
        // The card he was shown, at the strip's free end after the figures, as on screen.
        if (stil.kartenmarken)
            for (qsizetype i = 0; i < d.kader.size() && i < static_cast<qsizetype>(karten.size()); ++i)
                if (d.kader[i] == name && p < d.spiel.aufstellung.size())
                    kartenmarke_zeichnen(b, karten[static_cast<std::size_t>(i)], std::max(links + 0.125 * W, rechts - 0.04 * W),
                                         basis - 0.002 * H, rechts - 0.006 * W, basis + 0.017 * H);
    }
}

void spielbericht_titel_drucken(PictureBox& b, double W, double H, const QString& titel) {
    const double y0 = 0.115 * H;
    titelschild_zeichnen(b, W, 1, 0.1 * W, 0.4 * W, y0, QStringLiteral("Ligaspiel"));
    // The title's badge begins where the first one ends, so that a long title, made
    // smaller to end in its badge, never runs over the first, and runs on to the heading
    // band's right end (its rim 0.02 W inside it), so that a game's long title keeps as much of
    // its size as the band has room for.
    constexpr int kRadius = 200;
    titelschild_zeichnen(b, W, 2, 0.41 * W, 1.08 * W - kRadius, y0, titel);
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
        // The title badges drawn over the heading at the end say "Ligaspiel" and the game's
        // title; the heading leaves both out rather than print them hidden under the badges.
        spielbericht_kopf_drucken(b, W, H, d.schluessel, false, false);
        Ereignislistenstil liste;
        liste.im_band = true;
        ereignisliste_drucken(b, W, H, d.spiel, d.auswaerts, 0.73, 2.0, liste);
        ausgelassene_dateien_melden(d.dateifehler, gemeldet);
        Aufstellungsstil aufstellung;
        aufstellung.kartenmarken = true;
        aufstellung_auf_feld_drucken(b, W, H, d, 0.19, aufstellung);
        spielbericht_titel_drucken(b, W, H,
                                   ligaspiel_titel(d.schluessel, dateien::aktuelle_liga_lesen(),
                                                   dateien::aktuelle_mannschaft_lesen(), d.spiel));
    } catch (const std::exception&) {
        // One message whatever failed; the page then ends as failed and nothing prints.
        msgbox(kMeldungSpielbericht, Knoepfe::Ok);
        throw SeiteAbgebrochen();
    }
}

void spielbericht_druckseite_registrieren() { druckseite_registrieren(druck::spiele, spieluebersicht_drucken); }

}  // namespace pwk
