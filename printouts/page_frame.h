// The frame that the printed statistics and table pages share: their units, the grey
// heading strip, the band of 25 grey stripes, the blue no-data panel, the whole no-data page,
// the two title capsules on their grey background, and one capsule with its text.
#pragma once

#include "core/dateien/fehler.h"
#include "mainwindow/print_preview.h"

#include <QString>
#include <algorithm>
#include <QStringList>
#include <functional>
#include <vector>

namespace pwk {

// Draws a page; a source that cannot be read fails the page with its message, so nothing
// prints.
template <class Zeichnen>
SeitenErgebnis seite_oder_fehler(Zeichnen zeichnen, QString& fehler) {
    try {
        zeichnen();
        return SeitenErgebnis::Gezeichnet;
    } catch (const PwkFehler& e) {
        fehler = e.meldung();
        return SeitenErgebnis::Fehler;
    }
}

class PictureBox;
struct SeitenZiel;
struct Tabellenzeile;
struct Ergebniseintrag;

// The units a stretch of a page is drawn in.
struct SeitenEinheiten {
    double b = 0;  // across
    double h = 0;  // down
};

// How a page's units divide its picture's outer size (never the inner scale, which a
// border makes smaller).
enum class Einheitenpaar {
    Geteilt,  // the preview and printer windows: width / 1.2, height / 2
    Jahreskalender,  // the year calendar's pages there: width / 1.2, height / 2.1
    Seitenfenster,  // the print page windows: width / 1.25, height / 2.25
    Quer,  // a page printed sideways: across the height / 2.5, down the width / 1.5
    Voll,  // the picture's full width and height
};

// The left and right edge of a page window's frame (Seitenfenster units) on pages that use
// the paper's printable width: a little wider than their tables.
constexpr double kBreiterRahmenLinks = 0.08;
constexpr double kBreiterRahmenRechts = 1.12;

// The units of a page picture in the pair asked for; every page takes its units here.
SeitenEinheiten einheiten_setzen(const PictureBox& bild, Einheitenpaar paar);
// The units of the target's picture in the pair asked for.
SeitenEinheiten einheiten_setzen(const SeitenZiel& ziel, Einheitenpaar paar);

// What a statistics page starts from, so that none depends on the page drawn before:
// Tahoma 8, not bold, black text, solid lines of width 1.
void seitenschrift_setzen(PictureBox& bild);

// The grey heading strip: a band from 0.01 h to 0.075 h, the title in bold at (0.1 b,
// 0.02 h) in the current size and colour, a lighter band to 0.1 h. Bold stays on.
void kopfleiste_zeichnen(PictureBox& bild, const SeitenEinheiten& e, const QString& titel);

// The headings of the league statistics and short-info pages, each with its title.
enum class StatistikKopf {
    Ergebnisverteilung,  // the grey heading strip, "Ligastatistik: Ergebnisverteilung"
    Kreuztabelle,  // the grey heading strip, "Ligastatistik: Kreuztabelle "
    Serien,  // a band (120) from 0.085 h to 0.11 h reaching to 1.5 w, outlined black, the title in its middle
    DieMeisten,  // a band (140) from 0.1 h to 0.15 h reaching to 1.1 w, no outline
    DieMeistenAlle,  // the same band over the games of every league
    KurzinfoLiga,  // "Kurzinfo - Mannschaften" in white on a band (80) from 0.07 h to 0.1 h
    KurzinfoAlle,  // the same heading; the title in the picture's current font name
};

// The title of a heading.
QString statistik_kopf_titel(StatistikKopf kopf);

// Draws the heading with its title in bold (in "Tahoma", except for KurzinfoAlle), the
// title's ink inside its band. Bold is off and the text colour black afterwards.
void statistik_kopf_zeichnen(PictureBox& bild, const SeitenEinheiten& e, StatistikKopf kopf);

// 25 grey stripes from 0.1 h down to 0.95 h across the width b.
void streifen_zeichnen(PictureBox& bild, const SeitenEinheiten& e);

// The blue no-data panel from 0.45 h to 0.55 h with its black, red and yellow marks and
// "[Keine Daten vorhanden]" in white at (0.3 b, 0.47 h) in the current font; black after.
void keine_daten_zeichnen(PictureBox& bild, const SeitenEinheiten& e);

// The no-data page of the goal statistics: cleared, in divided units, the heading strip
// with the title, the stripes when asked, the no-data panel.
void keine_daten_seite(const SeitenZiel& ziel, const QString& titel, bool streifen);

// How a capsule's text is written: small (Tahoma 8 bold in the current colour) or large
// (Tahoma 13 bold, a grey shadow, then black).
enum class KapselStil { Klein, Gross };

// One capsule: a left end about (x0, y0) and a right end about (x0 + 0.3 b, y0), outer
// half-height R twips, a blue rim fading to grey and a white body; the left end's inner
// arcs run from 1.5 to linksBis, both right-end arcs from rechtsVon to rechtsBis (radians).
// Its text stands at (x0 + 0.01 b, y0 - 0.75 R). Afterwards the font is Tahoma 8, not bold
// (the large style leaves 13 points: the page sets what follows).
struct Kapsel {
    double x0 = 0;
    double y0 = 0;
    int R = 150;
    double linksBis = 4.9;
    double rechtsVon = 4.7;
    double rechtsBis = 1.5;
    QString text;
    KapselStil stil = KapselStil::Klein;
    // The right end's centre, where another capsule covers it; 0: 0.3 b right of x0.
    double bis = 0;
};
void kapsel_zeichnen(PictureBox& bild, double b, const Kapsel& k);

// The title badge of the printed pages: kind 1 the small first badge (radius 150, Tahoma 8
// bold in the current text colour, the right end filled flat grey 215), kind 2 the large
// second badge (radius 200, Tahoma 13 bold with a grey shadow, both ends shaded). xl and xr
// are the centres of the two ends and y0 the centre line, in picture units; W is the page's
// width unit (the text stands 0.01 W right of xl). The picture is left at Tahoma 8, not
// bold, line width 1; after kind 2 the text colour is black. Any other kind draws nothing.
void titelschild_zeichnen(PictureBox& bild, double W, int art, double xl, double xr, double y0, const QString& text);

// The grey background behind the capsules: A two bands from 0.1 h to 0.2 h reaching to
// 1.25 b; B one outlined box from 0.1 h to 0.19 h reaching to 1.1 b; none.
enum class BandHintergrund { A, B, Keiner };

struct Kapselband {
    QString erster = QStringLiteral("Mannschaft");  // the small capsule's text
    double ersterLinksBis = 4.7;  // the inner arcs of the small capsule's left end
    BandHintergrund hintergrund = BandHintergrund::A;
};

// The background and the two capsules at 0.115 h: the small one from 0.1 b to 0.33 b
// (R 150), the large one with the title at 0.33 b (R 200), which covers the small one's
// right end.
void mannschaftsband_zeichnen(PictureBox& bild, const SeitenEinheiten& e, const QString& titel,
                              const Kapselband& band = {});
// The right end of that band's large capsule (its outer rim), in the picture's units: a text
// of the band that is to stay visible starts right of it.
double mannschaftsband_rechts(const SeitenEinheiten& e);

// The number of players an attendance chart's height stands for: 25, as the charts are laid
// out, or the next multiple of 25 that holds the largest count shown, so that a squad of 45
// stays inside its chart and the axis counts in whole steps.
int spielerskala(double hoechstens);

// --- Lists that continue on further pages ------------------------------------------------

// A printed list of n rows (its totals row counted) from oben down to at most unten, whose
// row box takes the share anteil of the pitch: the layout's own pitch wunsch, raised where
// a row box would not hold a line at 6 pt; the rows that fit a page at that pitch; and the
// pages the list takes. Each page repeats the list's heading.
struct Listenseiten {
    double abstand = 0;
    int jeSeite = 1;
    int seiten = 1;
    int erste(int seite) const { return (seite - 1) * jeSeite + 1; }  // 1-based row number
    int letzte(int seite, int n) const { return std::min(n, seite * jeSeite); }
};
Listenseiten listenseiten(PictureBox& b, double wunsch, int n, double oben, double unten, double anteil);

// The page of ziel that is to be drawn, clamped to the list's pages, which it reports back
// to the print pass.
int listenseite_waehlen(const SeitenZiel& ziel, const Listenseiten& l);

// --- Print page windows -------------------------------------------------------------------

// Draws a print page window's page: a FileError or PathError while drawing gives Fehler
// with its message in grund (the print pass then prints nothing and shows it).
SeitenErgebnis seite_zeichnen_oder_fehler(QString& grund, const std::function<void()>& zeichnen);

// Names the files a page left out in one "Info" box. In a drawing the user asked for
// (Zeichenauftrag) they are named at every such drawing, once in it (the print pass draws
// the page twice); otherwise the same files again are not named a second time. gemeldet
// keeps what was named last.
void ausgelassene_dateien_melden(const QStringList& fehlend, QStringList& gemeldet);

// Prints a print page window: loading it prints, and an open one prints again, so every
// confirmed print prints.
template <class Fenster>
void druckfenster_drucken() {
    if (Forms::isLoaded<Fenster>())
        Forms::of<Fenster>().drucken();
    else
        oeffnen<Fenster>();
}

// --- Rows of a printed league table ----------------------------------------------------

// Where the two printed tables differ in a row.
struct DruckzeilenArt {
    double platzLinks = 0.075;  // the place cell's left edge (fraction of W)
    double platzText = 0.08;  // the place number's left edge
    bool spieleLeerOhneSpiel = true;  // a team without a match shows an empty games cell
    bool formMitSpieltag = true;  // the form squares carry their match days
    double zeilenGroesse = 0;  // the rows' one size (druckzeilen_groesse); 0: the picture's
    // The width the name cell gains where the page has room for it (fraction of W); the form
    // and the figures move right by as much.
    double namensZugabe = 0;
};

// The one size of a printed table's rows zeilenhoehe apart (every row alike), so that
// neither a row nor a column jumps between sizes: the largest, from the picture's size down
// to 6 pt, at which every place number, every team's name (in bold, which the own team
// takes), every figure and, where the squares carry them, every match day of the form fits
// its cell on one line; the squares show match days of the results in form.
double druckzeilen_groesse(PictureBox& bild, double W, double H, double zeilenhoehe,
                           const std::vector<Tabellenzeile>& zeilen, const std::vector<Ergebniseintrag>& form,
                           const DruckzeilenArt& art);

// The blue place cell of a row from oben to unten with the place and "." in white.
void platzkasten_drucken(PictureBox& bild, double W, double H, double oben, double unten, int platz,
                         const DruckzeilenArt& art);

// The cells of a row stand 0.005 H inside it, less in a row too low for a line at 6 pt
// between those margins, so that every text keeps to its cell.
//
// One row of a printed league table from oben to unten: the blue place cell with the
// place in white, the name cell (red for the own team), the grey form cell with the team's
// form squares (formverlauf, the oldest leftmost, with their match days where asked),
// the cells and figures of the counts, goals and points. Each text keeps to its cell by the
// cell rule.
void tabellenzeile_drucken(PictureBox& bild, double W, double H, double oben, double unten, int platz,
                           const Tabellenzeile& z, const std::vector<Ergebniseintrag>& form, const QString& eigene,
                           const DruckzeilenArt& art);

}  // namespace pwk
