/*
 * Holds the parts that printed pages share: page units, the division of lists into pages,
 * headings, the notice for empty data, table rows and the report of files left out. A page first
 * turns its picture into units with einheiten_setzen and passes these to the heading and band
 * functions. For tables, druckzeilen_groesse finds one text size for all rows and
 * tabellenzeile_drucken draws a row in it. Both take their margins from zellenrand and formrand,
 * so the measured room is the room drawn.
 */
#include "printouts/page_frame.h"

#include "platform/msgbox.h"

#include "core/dateien/fehler.h"
#include "core/dateien/numbers.h"
#include "core/liga/tabelle.h"
#include "drawings/titelschild.h"
#include "league/league_drawing.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>
#include <cmath>

namespace pwk {

namespace {

QColor grau(int g) { return RGB(g, g, g); }

// The margin of a row's form squares: 0.01 H, less in a low row, so that they stay as high as
// the match day written in them.
double formrand(double H, double oben, double unten) { return std::min(0.01 * H, 0.2 * (unten - oben)); }

// The margin of a row's cells above and below: 0.005 H, less in a row too low for that, so
// that a cell still holds a line at 6 pt set to start inside it (in bold, as the own team and
// the points are set) and no text runs out of its cell. A row of many teams on a short page
// is that low.
double zellenrand(PictureBox& bild, double H, double zeilenhoehe) {
    const Schriftwahl fett(bild, bild.fontName, bild.fontSize, true);
    // With H = 1000 and a least line of 14, a row of 20 gets 0.5 * 6 - 0.5 = 2.5 as its margin. A
    // row of 30 would get 7.5 and is held at 5; a row of 12 would go below zero and gets no
    // margin.
    const double zeile = zeilen_mindestabstand(bild, 1.0, Zellenlage::AnfangInnen);
    // A hair below the least, so that the line measured fits the cell left.
    return std::clamp(0.5 * (zeilenhoehe - zeile) - 0.0005 * H, 0.0, 0.005 * H);
}

}  // namespace

// The divisors say how many units fit the picture: for Geteilt a picture 1200 wide and 1600 high
// gives b = 1000 and h = 800, so 1.2 b is the right edge and 2 h the bottom.
SeitenEinheiten einheiten_setzen(const PictureBox& bild, Einheitenpaar paar) {
    const double b = bild.breite();
    const double h = bild.hoehe();
    switch (paar) {
    case Einheitenpaar::Geteilt:
        return {b / 1.2, h / 2};
    case Einheitenpaar::Jahreskalender:
        return {b / 1.2, h / 2.1};
    case Einheitenpaar::Seitenfenster:
        return {b / 1.25, h / 2.25};
    case Einheitenpaar::Quer:
        // The sides are exchanged here: b comes from the picture's height and h from its width.
        return {h / 2.5, b / 1.5};
    case Einheitenpaar::Voll:
        break;
    }
    return {b, h};
}

SeitenEinheiten einheiten_setzen(const SeitenZiel& ziel, Einheitenpaar paar) { return einheiten_setzen(ziel.bild, paar); }

// The wished spacing is raised to the least one at which lines stay apart. Rows per page are
// rounded down and pages up: spacing 12 between 100 and 700 gives 50 rows, and 120 entries give
// (120 + 49) / 50 = 3 pages. An empty list still has one page.
Listenseiten listenseiten(PictureBox& b, double wunsch, int n, double oben, double unten, double anteil) {
    Listenseiten l;
    l.abstand = std::max(wunsch, zeilen_mindestabstand(b, anteil));
    // At least one row per page, even if the room is lower than a line; the next line divides by
    // this number.
    l.jeSeite = std::max(1, static_cast<int>((unten - oben) / l.abstand));
    l.seiten = std::max(1, (n + l.jeSeite - 1) / l.jeSeite);
    return l;
}

// The page count goes back to the caller when a place for it is given. A page number outside the
// list is moved to the nearest page, so page 5 of 3 draws page 3. The clamp needs at least one
// page, which listenseiten ensures.
int listenseite_waehlen(const SeitenZiel& ziel, const Listenseiten& l) {
    if (ziel.seiten) *ziel.seiten = l.seiten;
    return std::clamp(ziel.seite, 1, l.seiten);
}

// Only a PwkFehler becomes a result; other exceptions pass on to the caller. On success grund
// keeps its old text, so it counts only together with Fehler. What was drawn before the failure
// remains in the picture.
SeitenErgebnis seite_zeichnen_oder_fehler(QString& grund, const std::function<void()>& zeichnen) {
    try {
        zeichnen();
        return SeitenErgebnis::Gezeichnet;
    } catch (const PwkFehler& f) {
        grund = f.meldung();
        return SeitenErgebnis::Fehler;
    }
}

void seitenschrift_setzen(PictureBox& bild) {
    bild.fontName = QStringLiteral("Tahoma");
    bild.fontSize = 8;
    bild.fontBold = false;
    bild.foreColor = kSchwarz;
    bild.drawWidth = 1;
    bild.drawStyle = LinienStil::Durchgezogen;
}

void kopfleiste_zeichnen(PictureBox& bild, const SeitenEinheiten& e, const QString& titel) {
    grauer_kopf(bild, e.b, e.h, titel);
}

QString statistik_kopf_titel(StatistikKopf kopf) {
    switch (kopf) {
        case StatistikKopf::Ergebnisverteilung:
            return QStringLiteral("Ligastatistik: Ergebnisverteilung");
        case StatistikKopf::Kreuztabelle:
            return QStringLiteral("Ligastatistik: Kreuztabelle ");
        case StatistikKopf::Serien:
            return QStringLiteral("Ligastatistik: Serien");
        case StatistikKopf::DieMeisten:
            return QStringLiteral("Ligastatistik: Die meisten ...");
        case StatistikKopf::DieMeistenAlle:
            return QStringLiteral("Ligastatistik (alle Ligen): Die meisten ...");
        case StatistikKopf::KurzinfoLiga:
        case StatistikKopf::KurzinfoAlle:
            return QStringLiteral("Kurzinfo - Mannschaften");
    }
    return {};
}

// The bands are painted before their titles, which stand on them. Weight and text colour are put
// back at the end, but a font name set here stays.
void statistik_kopf_zeichnen(PictureBox& bild, const SeitenEinheiten& e, StatistikKopf kopf) {
    const double w = e.b, h = e.h;
    const QString titel = statistik_kopf_titel(kopf);
    switch (kopf) {
        case StatistikKopf::Ergebnisverteilung:
        case StatistikKopf::Kreuztabelle:
            kopfleiste_zeichnen(bild, e, titel);
            break;
        case StatistikKopf::Serien:
            // The band runs to the paper's edge, not past it, with its outline on the paper.
            kasten_zeichnen(bild, 0, 0.085 * h, bis_bildrand_innen(bild, 1.5 * w), 0.11 * h, grau(120));
            bild.fontName = QStringLiteral("Tahoma");
            // The title stands in the middle of its band, its ink inside it.
            zellentext_an(bild, 0.1 * w, 0.085 * h, bis_bildrand(bild, 1.5 * w), 0.11 * h, titel, kSchwarz, true);
            break;
        case StatistikKopf::DieMeisten:
        case StatistikKopf::DieMeistenAlle:
            bild.filledBox(0, 0.1 * h, 1.1 * w, 0.15 * h, grau(140));
            bild.fontName = QStringLiteral("Tahoma");
            zellentext_an(bild, 0.1 * w, 0.1 * h, 1.1 * w, 0.15 * h, titel, kSchwarz, true);
            break;
        case StatistikKopf::KurzinfoLiga:
        case StatistikKopf::KurzinfoAlle:
            kasten_zeichnen(bild, 0, 0.07 * h, bis_bildrand_innen(bild, 1.2 * w), 0.1 * h, grau(80));
            // For KurzinfoAlle the title is set in the font the picture already has.
            if (kopf == StatistikKopf::KurzinfoLiga) bild.fontName = QStringLiteral("Tahoma");
            zellentext_an(bild, 0.1 * w, 0.07 * h, bis_bildrand(bild, 1.2 * w), 0.1 * h, titel, kWeiss, true);
            break;
    }
    bild.fontBold = false;
    bild.foreColor = kSchwarz;
}

void streifen_zeichnen(PictureBox& bild, const SeitenEinheiten& e) { graue_streifen(bild, e.b, e.h, 25); }

void keine_daten_zeichnen(PictureBox& bild, const SeitenEinheiten& e) {
    meldeband_zeichnen(bild, e.b, e.h, QStringLiteral("[Keine Daten vorhanden]"));
}

// The units are fixed to Geteilt whatever pair the page itself uses. The notice comes last so that
// it lies over the stripes.
void keine_daten_seite(const SeitenZiel& ziel, const QString& titel, bool streifen) {
    ziel.bild.clear();
    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    kopfleiste_zeichnen(ziel.bild, e, titel);
    if (streifen) streifen_zeichnen(ziel.bild, e);
    keine_daten_zeichnen(ziel.bild, e);
}

void titelschild_zeichnen(PictureBox& bild, double W, int art, double xl, double xr, double y0, const QString& text) {
    // Any other kind draws nothing and leaves the picture's settings as they are.
    if (art != 1 && art != 2) return;
    const int R = art == 1 ? 150 : 200;
    const KapselOptionen ende = art == 1 ? KapselOptionen{4.7, 4.7, 1.5, true} : KapselOptionen{4.9, 4.6, 1.6, false};
    kapsel_zeichnen_bis(bild, xl, xr, y0, R, ende);
    kapsel_text(bild, W, xl, y0, R, text, art == 1 ? KapselSchrift::KleinInSchriftfarbe : KapselSchrift::Gross, 0, true,
                xr);
    bild.drawWidth = 1;
}

void kapsel_zeichnen(PictureBox& bild, double b, const Kapsel& k) {
    // A right end of 0 or less stands for none given; the capsule then gets its standard length
    // from x0, measured in units of b.
    kapsel_zeichnen_bis(bild, k.x0, k.bis > 0 ? k.bis : k.x0 + kKapselLaenge * b, k.y0, k.R,
                        KapselOptionen{k.linksBis, k.rechtsVon, k.rechtsBis, false});
    kapsel_text(bild, b, k.x0, k.y0, k.R, k.text, k.stil == KapselStil::Klein ? KapselSchrift::Klein : KapselSchrift::Gross,
                0, true);
}

double mannschaftsband_rechts(const SeitenEinheiten& e) { return kapselkopf_rechts(e.b); }

// The scale's end is the next multiple of 25 and never below 25: 0 and 25 give 25, 26 gives 50 and
// 60 gives 75.
int spielerskala(double hoechstens) { return 25 * std::max(1, static_cast<int>(std::ceil(hoechstens / 25))); }

// The capsule is drawn after the background so that it lies on top. Keiner suits a page that has
// laid its own band, as the month calendar does.
void mannschaftsband_zeichnen(PictureBox& bild, const SeitenEinheiten& e, const QString& titel,
                              const Kapselband& band) {
    switch (band.hintergrund) {
    case BandHintergrund::A: {
        const double rechts = bis_bildrand(bild, 1.25 * e.b);
        bild.filledBox(0, 0.1 * e.h, rechts, 0.15 * e.h, grau(170));
        bild.filledBox(0, 0.15 * e.h, rechts, 0.2 * e.h, grau(160));
        break;
    }
    case BandHintergrund::B:
        kasten_zeichnen(bild, 0, 0.1 * e.h, 1.1 * e.b, 0.19 * e.h, grau(180));
        break;
    case BandHintergrund::Keiner:
        break;
    }
    kapselkopf_zeichnen(bild, e.b, e.h, band.erster, titel, {band.ersterLinksBis, 4.7, 1.5, false});
}

void platzkasten_drucken(PictureBox& bild, double W, double H, double oben, double unten, int platz,
                         const DruckzeilenArt& art) {
    // The margin comes from the full row height, so callers pass the row's own edges and not edges
    // already moved inwards.
    const double rand = zellenrand(bild, H, unten - oben);
    kasten_zeichnen(bild, art.platzLinks * W, oben + rand, 0.125 * W, unten - rand, kBlau);
    zellentext_an(bild, art.platzText * W, oben + rand, 0.125 * W, unten - rand, druckForm(platz) + QStringLiteral("."),
                  kWeiss, bild.fontBold, Zellenlage::AnfangInnen);
}

void tabellenzeile_drucken(PictureBox& bild, double W, double H, double oben, double unten, int platz,
                           const Tabellenzeile& z, const std::vector<Ergebniseintrag>& form, const QString& eigene,
                           const DruckzeilenArt& art) {
    const double rand = zellenrand(bild, H, unten - oben);
    const double o = oben + rand, u = unten - rand;
    // Every text of the row in the rows' one size where one is given.
    const double groesse = bild.fontSize;
    // A size of 0 means that the picture's current size is used. The old size is kept above and
    // put back at the end, so a row leaves it unchanged for the next one.
    if (art.zeilenGroesse > 0) bild.fontSize = art.zeilenGroesse;
    platzkasten_drucken(bild, W, H, oben, unten, platz, art);

    // The own team white and bold on red, as the table view shows it.
    const bool eigen = z.mannschaft == eigene;
    // The extra width of the name column moves everything to its right by the same amount. With
    // 0.05 the name's box ends at 0.415 W instead of 0.365 W, and the next box begins at 0.425 W
    // instead of 0.375 W.
    const double v = art.namensZugabe;
    kasten_zeichnen(bild, 0.135 * W, o, (0.365 + v) * W, u, eigen ? kRot : kWeiss);
    zellentext_an(bild, 0.15 * W, o, (0.365 + v) * W, u, z.mannschaft, eigen ? kWeiss : bild.foreColor, eigen || bild.fontBold,
                  Zellenlage::AnfangInnen);

    kasten_zeichnen(bild, (0.375 + v) * W, o, (0.53 + v) * W, u, grau(160));
    // The figures' boxes keep 0.005 H inside the band they are given: the band is the one
    // whose boxes come out at the cells' margin.
    tabellen_zahlenfelder(bild, W, H, o - 0.005 * H, u + 0.005 * H, v);
    const double formRand = formrand(H, oben, unten);
    formmarken_zeichnen(bild, W, oben + formRand, unten - formRand, form, art.formMitSpieltag, v);
    tabellen_zahlen_in(bild, W, o, u, z, art.spieleLeerOhneSpiel, v);
    bild.fontSize = groesse;
}

double druckzeilen_groesse(PictureBox& bild, double W, double H, double zeilenhoehe,
                           const std::vector<Tabellenzeile>& zeilen, const std::vector<Ergebniseintrag>& form,
                           const DruckzeilenArt& art) {
    const double hoehe = zeilenhoehe - 2 * zellenrand(bild, H, zeilenhoehe);
    QStringList namen, plaetze, tage;
    for (const Tabellenzeile& z : zeilen) {
        namen.append(z.mannschaft);
        // The list's length before the append gives the place: the first team finds it empty and
        // gets 1.
        plaetze.append(druckForm(static_cast<int>(plaetze.size()) + 1) + QStringLiteral("."));
    }
    // Match days count only when they are printed in the form squares; otherwise they would make
    // the rows smaller for nothing.
    if (art.formMitSpieltag)
        for (const Ergebniseintrag& e : form) tage.append(druckForm(e.spieltag).trimmed());
    // Names, places and figures stand in their cells as rows that touch (Zellenlage::AnfangInnen).
    const double namensbreite = (0.215 + art.namensZugabe) * W;
    // Names are measured in bold, since the own team's row is set bold and needs the most room.
    double g = std::min({spaltengroesse(bild, namen, namensbreite, hoehe, true, Zellenlage::AnfangInnen),
                         spaltengroesse(bild, plaetze, (0.125 - art.platzText) * W, hoehe, bild.fontBold,
                                        Zellenlage::AnfangInnen),
                         spaltengroesse(bild, {QStringLiteral("0")}, 0.04 * W, hoehe, true, Zellenlage::AnfangInnen),
                         tabellen_zeilengroesse(bild, W, namensbreite, zeilen, QString(), art.spieleLeerOhneSpiel)});
    // The squares have their own margin, so the match day is measured against their height and not
    // against the cell's.
    if (!tage.isEmpty()) g = std::min(g, spaltengroesse(bild, tage, 0.02 * W, zeilenhoehe - 2 * formrand(H, 0, zeilenhoehe), false));
    return g;
}

// While a drawing job runs, the files are handed to it and no message box opens. Otherwise a box
// appears only if the list is not empty and differs from the last one.
void ausgelassene_dateien_melden(const QStringList& fehlend, QStringList& gemeldet) {
    if (Zeichenauftrag::laeuft())
        Zeichenauftrag::dateifehlerMelden(fehlend);
    else if (!fehlend.isEmpty() && fehlend != gemeldet)
        msgbox(fehlend.join(u'\n'), Knoepfe::Ok, QStringLiteral("Info"));
    // The list is stored in every case, also when it is empty. The same files on two drawings in a
    // row are named once; after a drawing without any they are named again.
    gemeldet = fehlend;
}

}  // namespace pwk
