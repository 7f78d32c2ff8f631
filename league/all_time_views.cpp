#include "league/all_time_views.h"

#include "core/dateien/date.h"
#include "core/dateien/fehler.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/liga/ewige_statistik.h"
#include "core/saison/kurzinfo.h"
#include "league/league_statistics_views.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>
#include <optional>
#include <stdexcept>

namespace pwk {

namespace {

std::optional<int> ganze_zahl(const Item& i) {
    try {
        const double v = i.toNumber();
        if (v != static_cast<int>(v)) return std::nullopt;
        return static_cast<int>(v);
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

// Text at (x, y) in the picture's current colour and weight.
void schreiben(PictureBox& b, double x, double y, const QString& t, bool fett) {
    b.fontBold = fett;
    b.currentX = x;
    b.currentY = y;
    b.print(t);
}

// The grid of the current league. Promotion and relegation lines only from two whole
// numbers; the printed page fails without them.
Platzraster raster_zeichnen(PictureBox& b, double W, double H, int tc, EwigeArt art) {
    const std::array<Item, 2> auf = dateien::aufsteiger_lesen();
    const std::optional<int> p = ganze_zahl(auf[0]);
    const std::optional<int> rel = ganze_zahl(auf[1]);
    std::optional<std::pair<int, int>> marken;
    if (p && rel) marken = std::pair{*p, *rel};
    if (art == EwigeArt::Seite) {
        marken = auf_und_abstiegsplaetze();
        if (!marken) throw FileError::nichtLesbar(pfad(dateien::aufsteiger));
    }
    return platzraster_zeichnen(b, W, H, spieltage_anzahl(tc), tc, marken, {});
}

// The column headings over the figures: where each begins, and the end of its room (the
// next heading, or the figures box's right edge).
struct EwigeKopf {
    double von, bis;
    QString text;
    bool fett;
};
std::vector<EwigeKopf> ewige_koepfe() {
    return {{0.511, 0.70, QStringLiteral("Spiele  (S U V)"), false},
            {0.70, 0.87, QStringLiteral("Tore  (Tordiff.)"), false},
            {0.87, 0.98, QStringLiteral("Punkte"), true}};
}

// A row's figures, each from its column to the next one's, inside the figures box.
struct EwigeZahl {
    double von, bis;
    QString text;
    bool fett;
};
std::vector<EwigeZahl> ewige_zahlen(const Tabellenzeile& z) {
    return {
        {0.511, 0.57, druckForm(z.spiele), false},
        {0.57, 0.61, druckForm(z.gewonnen), false},
        {0.61, 0.65, druckForm(z.unentschieden), false},
        {0.65, 0.70, druckForm(z.verloren), false},
        {0.70, 0.82, druckForm(z.tore) + QStringLiteral(":") + druckForm(z.gegentore), false},
        {0.82, 0.87, druckForm(z.differenz()), false},
        {0.87, 0.98, druckForm(z.punkte), true},
    };
}

// A league row's height on the screen and on the page.
double ewige_zeilenhoehe(const EwigeBilanz& bilanz, double H, bool seite) {
    return seite ? 0.4 * H / bilanz.ligen : 0.4 * H / std::max(7, bilanz.ligen);
}

// The left edge and right end of a league's name in its row.
constexpr double kNameLinks = 0.21;
constexpr double kNameRechts = 0.495;

}  // namespace

double ewige_zeilengroesse(PictureBox& b, double W, double H, const EwigeBilanz& bilanz, double hoechstens) {
    const double halb = 0.5 * ewige_zeilenhoehe(bilanz, H, false);
    // Measured as the figures are set, on the row's baseline.
    Koerpergroesse k(Zellenlage::AnfangInnen);
    for (const EwigeKopf& kopf : ewige_koepfe()) k.dazu((kopf.bis - kopf.von) * W, halb, kopf.text, kopf.fett);
    for (const EwigeLiga& e : bilanz.eintraege) {
        if (!e.gespielt()) continue;
        k.dazu((kNameRechts - kNameLinks) * W, halb, e.liga, true);
        k.dazu(0.05 * W, halb, druckForm(e.endplatz) + QStringLiteral("."), true);
        for (const EwigeZahl& z : ewige_zahlen(e.endstand)) k.dazu((z.bis - z.von) * W, halb, z.text, z.fett);
    }
    return k.groesse(b, hoechstens);
}

Platzraster ewigen_rahmen_zeichnen(PictureBox& b, double W, double H, int teams, EwigeArt art, double kopfGroesse) {
    // The band runs to the picture's right edge with its outline (on paper, not past it).
    kasten_zeichnen(b, 0, 0.59 * H, bis_bildrand_innen(b, 1.2 * W), 0.62 * H, kBlau);
    b.foreColor = kWeiss;
    schreiben(b, 0.1 * W, 0.591 * H, QStringLiteral("Alle Ligen") + QStringLiteral("  : Saisonverlauf - alle Spieltage"),
              true);
    b.fontBold = false;
    // On the page everything below the band is black; on the screen the colour stays white
    // until the grid sets black.
    if (art == EwigeArt::Seite) b.foreColor = kSchwarz;
    kasten_zeichnen(b, 0.2 * W, 0.65 * H, 0.9 * W, 0.95 * H, kWeiss);
    const Platzraster r = raster_zeichnen(b, W, H, teams, art);

    const double y = 0.171 * H;
    // The headings stand in the size of the figures under them where the rows have one.
    const double groesse = b.fontSize;
    if (kopfGroesse > 0) b.fontSize = kopfGroesse;
    for (const EwigeKopf& k : ewige_koepfe()) schreiben(b, k.von * W, y, k.text, k.fett);
    b.fontBold = false;
    b.fontSize = groesse;
    return r;
}

void ewige_liga_zeichnen(PictureBox& b, const Platzraster& r, const EwigeBilanz& bilanz, const EwigeLiga& e,
                         EwigeArt art, double zeilenGroesse) {
    const double W = r.W, H = r.H;
    const bool seite = art == EwigeArt::Seite;
    // The centre picture fills its rows one after the other; the page keeps each league at
    // its place in the list.
    const QColor farbe = seite ? ewiges_rot(e.listenplatz) : ewige_zeilenfarbe(e.zeile, e.listenplatz);
    const double lh = ewige_zeilenhoehe(bilanz, H, seite);
    const double top = 0.2 * H + ((seite ? e.listenplatz : e.zeile) - 1) * lh;
    const double mid = top + 0.5 * lh;
    // The league's name keeps left of the figures box.
    const double nameRechts = kNameRechts * W;
    if (seite) {
        // The league's colour line from the place box on: the box would hide its left part,
        // and the place in it would stand on the line.
        b.drawWidth = 3;
        b.line(0.12 * W, top, 0.2 * W, top, farbe);
        b.drawWidth = 1;
        b.foreColor = kSchwarz;
        zellentext_an(b, kNameLinks * W, top, nameRechts, mid, e.liga, kSchwarz, false);
        kasten_zeichnen(b, 0.08 * W, top - 0.01 * H, 0.12 * W, mid - 0.01 * H, kBlau);
        zellentext_an(b, 0.08 * W, top - 0.01 * H, 0.12 * W, mid - 0.01 * H, druckForm(e.endplatz) + QStringLiteral("."),
                      kWeiss, true);
    } else {
        kasten_zeichnen(b, 0.14 * W, top, 0.18 * W, mid, farbe);
        // The name, bold, in the row's one size beside its figures, so that the row reads
        // as one line.
        b.fontSize = zeilenGroesse;
        zellentext_an(b, kNameLinks * W, top, nameRechts, mid, e.liga, kSchwarz, true);
        b.fontBold = false;
        kasten_zeichnen(b, 0.08 * W, top, 0.13 * W, mid, kBlau);
        zellentext_an(b, 0.08 * W, top, 0.13 * W, mid, druckForm(e.endplatz) + QStringLiteral("."), kWeiss, true);
    }
    b.fontBold = false;
    kasten_zeichnen(b, 0.5 * W, top, 0.98 * W, mid, kWeiss);
    const Tabellenzeile& z = e.endstand;
    b.foreColor = kSchwarz;
    // The figures on the row's one baseline, so that none stands higher for the shape of
    // its digits.
    for (const EwigeZahl& f : ewige_zahlen(z))
        zellentext_an(b, f.von * W, top, f.bis * W, mid, f.text, kSchwarz, f.fett, Zellenlage::AnfangInnen);
    b.fontBold = false;

    // The curve joins the days before the current match day's predecessor.
    const auto punkt = [&](int d) {
        const int platz = e.plaetze[static_cast<std::size_t>(d - 1)];
        return std::pair{r.spalte(d) - 0.5 * r.cw, r.mitte(platz)};
    };
    const int m = static_cast<int>(e.plaetze.size());
    b.drawWidth = 3;
    for (int d = 1; d <= m - 1 && d < e.aktueller_spieltag - 1; ++d) {
        const auto [x1, y1] = punkt(d);
        const auto [x2, y2] = punkt(d + 1);
        b.line(x1, y1, x2, y2, farbe);
    }
    b.drawWidth = 1;
}

QColor ewiges_rot(int listenplatz) {
    return RGB(static_cast<int>(rundeVerhaeltnis(255LL * (listenplatz - 1), listenplatz)), 0, 0);
}

QColor ewige_zeilenfarbe(int zeile, int listenplatz) {
    switch (zeile) {
        case 1:
            return RGB(0, 255, 0);
        case 2:
            return RGB(255, 0, 0);
        case 3:
            return RGB(0, 0, 255);
        case 4:
            return RGB(255, 255, 0);
        default:
            return ewiges_rot(listenplatz);
    }
}

QString meldung_mannschaft_waehlen() { return QStringLiteral("Bitte wählen Sie eine Mannschaft."); }

void ewige_tabellen_anzeigen() {
    dateien::druck_schluessel_schreiben(druck::ewig);
    HauptFenster& f = hauptfenster();
    for (PictureBox* bild : {f.hauptbild, f.spieltagstafel, f.naechsteTageTafel, f.beteiligungTafel})
        bild->fontName = QStringLiteral("Tahoma");
    const QString team = f.mannschaftsListe->text();
    PictureBox& b = *f.hauptbild;

    // Without the league list or the current league's file there is no grid to draw on.
    std::optional<Liga> aktuelle;
    QStringList ligen;
    try {
        aktuelle = liga_lesen(dateien::aktuelle_liga_lesen());
        ligen = ligen_lesen();
    } catch (const PwkFehler&) {
        aktuelle.reset();
    }
    b.clear();
    const double W = b.breite(), H = b.hoehe();
    if (!aktuelle) {
        titelbalken_auf_bild(b, BalkenStil::Zweiter, BalkenOrt::Hauptbild, QStringLiteral("Info"),
                             QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
        return;
    }
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Kurzinfo - Mannschaften"), team,
                         0.075);
    // Without a team chosen in the quick-info list the grid says what to do.
    if (team.isEmpty()) {
        ewigen_rahmen_zeichnen(b, W, H, aktuelle->anzahlTeams(), EwigeArt::Bild);
        titelbalken_auf_bild(b, BalkenStil::Zweiter, BalkenOrt::Hauptbild, QStringLiteral("Info"),
                             meldung_mannschaft_waehlen(), 0.4);
        return;
    }
    const EwigeBilanz bilanz = ewige_bilanz_berechnen(team, ligen, heute());
    // Names, places, figures and their headings in one size: 10 pt where everything fits.
    const double groesse = ewige_zeilengroesse(b, W, H, bilanz, 10);
    const Platzraster r = ewigen_rahmen_zeichnen(b, W, H, aktuelle->anzahlTeams(), EwigeArt::Bild, groesse);
    bool gezeichnet = false;
    for (const EwigeLiga& e : bilanz.eintraege) {
        if (!e.gespielt()) continue;
        ewige_liga_zeichnen(b, r, bilanz, e, EwigeArt::Bild, groesse);
        gezeichnet = true;
    }
    // The picture goes on in 10 pt after a league's row, as it always did.
    if (gezeichnet) b.fontSize = 10;
}

namespace {
const QString kRekordquelle = QStringLiteral("\\temp\\meisten_ligen");
const std::vector<Rekordart> kRekordarten = {Rekordart::Heimsiege, Rekordart::Auswaertssiege, Rekordart::Tore};
}  // namespace

void gezeigte_rekordquelle_schreiben(bool alle_ligen) {
    dateien::wert_schreiben(kRekordquelle, alle_ligen ? QStringLiteral("alle") : QStringLiteral("aktuelle"));
}

std::vector<std::vector<Rekordspiel>> ewige_rekordlisten() {
    QStringList ligen;
    try {
        ligen = ligen_lesen();
    } catch (const PwkFehler&) {
    }
    // Each kind ordered from the order the kind before left; a game without a result
    // measures 0 in every ranking over all leagues.
    return rekordlisten(ewige_rekordspiele(ligen), kRekordarten, true);
}

GezeigteRekorde gezeigte_rekordlisten() {
    const std::optional<Item> wert = dateien::wert_wenn_lesbar(kRekordquelle);
    GezeigteRekorde g;
    g.alle_ligen = wert && wert->toText() == QStringLiteral("alle");
    if (g.alle_ligen)
        g.listen = ewige_rekordlisten();
    else
        g.listen = rekordlisten(rekordspiele_lesen(dateien::aktuelle_liga_lesen()), kRekordarten);
    return g;
}

void ewige_rekorde_anzeigen() {
    dateien::druck_schluessel_schreiben(druck::meisten);
    gezeigte_rekordquelle_schreiben(true);
    const std::vector<std::vector<Rekordspiel>> geordnet = ewige_rekordlisten();
    PictureBox& b = *hauptfenster().hauptbild;
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    const double W = b.breite();
    const double H = b.hoehe();
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Ligastatistik (alle Ligen):"),
                         QStringLiteral("meisten Tore & höchste Siege"), 0.075);
    const double oben[] = {0.2, 0.45, 0.7};
    // The three lists' pairings in one size.
    const double groesse = rekord_paarungsgroesse(b, geordnet, kRekordPaarungBreite * W, kRekordZeile * H, true);
    for (std::size_t k = 0; k < geordnet.size(); ++k)
        rekord_block(b, W, H, kRekordarten[k], oben[k], geordnet[k], true, groesse);
}

void ewige_ansichten_registrieren() {
    hauptfenster_ereignis_setzen(Hauptereignis::EwigeTabellen, ewige_tabellen_anzeigen);
    hauptfenster_ereignis_setzen(Hauptereignis::EwigDieMeisten, ewige_rekorde_anzeigen);
}

}  // namespace pwk
