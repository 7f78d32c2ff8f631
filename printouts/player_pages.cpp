#include "printouts/player_pages.h"

#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/saison/ligaspiele.h"
#include "core/spiel/noten.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/print_preview.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"
#include "printouts/squad_print.h"

#include <algorithm>
#include <array>
#include <cstdint>

namespace pwk {

namespace {

QColor grau(int g) { return RGB(g, g, g); }

void text_in(PictureBox& b, double x, double y, const QString& t, const QColor& farbe, bool fett) {
    b.foreColor = farbe;
    b.fontBold = fett;
    text_an(b, x, y, t);
}

// --- Scorer list ---------------------------------------------------------------------------

// The nine columns' left and right edges (fractions of b): ALLE, Heim, Ausw, HZ-1, HZ-2,
// re., li., Kopf, Elfm.
constexpr std::array<std::array<double, 2>, kTorjaegerSpalten> kSpalten = {{{0.40, 0.46},
                                                                           {0.48, 0.54},
                                                                           {0.55, 0.61},
                                                                           {0.63, 0.69},
                                                                           {0.70, 0.76},
                                                                           {0.78, 0.84},
                                                                           {0.85, 0.91},
                                                                           {0.92, 0.98},
                                                                           {0.99, 1.05}}};

constexpr std::array<const char*, kTorjaegerSpalten> kSpaltenKoepfe = {"ALLE", "Heim", "Ausw", "HZ-1", "HZ-2",
                                                                      "re.",  "li.",  "Kopf", "Elfm."};

constexpr double kNamensbalken = 2000;  // twips on both targets

// The lowest a printed list reaches, in the page's units down: the foot of the paper.
constexpr double kListenfuss = 1.15;

// A colour component a - j / teiler as a whole number, halves to the even one.
int farbwert(int a, int j, int teiler) {
    return std::clamp(static_cast<int>(rundeVerhaeltnis(static_cast<std::int64_t>(a) * teiler - j, teiler)), 0, 255);
}

// The blue slanted ribbon behind the rank of rows 1 to 3: 500 twips wide, leaning 0.01 b to
// the left, white for its first and last 20 twips and fading from blue 251 to 159 between,
// with a white bevel along its top. Its body, where the rank stands, is a box in the fade's
// middle blue under the fade; each run of one colour is one slanted band.
void rangband(PictureBox& b, double bb, double oben, double unten, double z) {
    const auto farbe = [](int j) { return (j < 20 || j > 480) ? kWeiss : RGB(0, 0, farbwert(255, j, 5)); };
    b.filledBox(0.08 * bb + 20, oben, 0.07 * bb + 480, unten, farbe(250));
    int von = 1;
    for (int j = 2; j <= 501; ++j) {
        if (j <= 500 && farbe(j) == farbe(von)) continue;
        b.filledPolygon({{0.08 * bb + von, oben}, {0.08 * bb + j, oben}, {0.07 * bb + j, unten}, {0.07 * bb + von, unten}},
                        farbe(von));
        von = j;
    }
    b.filledPolygon({{0.08 * bb + 1, oben}, {0.08 * bb + 500, oben}, {0.078 * bb + 500, oben + 0.02 * z},
                     {0.078 * bb + 1, oben + 0.02 * z}},
                    kWeiss);
}

// The name bar: 2000 twips in grey 80, for rows 1 to 3 in gold, silver or bronze fading to
// the right (255 - 0.05 j) instead: a box in the fade's middle colour, where the name
// stands, under the fade's runs of one colour.
void namensbalken(PictureBox& b, double bb, double oben, double unten, int rang) {
    const double x0 = 0.15 * bb;
    const auto farbe = [rang](int j) {
        const int a = farbwert(255, j, 20);
        if (rang == 1) return RGB(a, a, 0);
        if (rang == 2) return RGB(a, a, a);
        return RGB(a, farbwert(125, j, 20), farbwert(125, j, 20));
    };
    b.filledBox(x0 + 1, oben, x0 + kNamensbalken, unten, rang <= 3 ? farbe(1000) : grau(80));
    if (rang <= 3) {
        int von = 1;
        for (int j = 2; j <= 2001; ++j) {
            if (j <= 2000 && farbe(j) == farbe(von)) continue;
            b.filledPolygon({{x0 + von, oben}, {x0 + j, oben}, {x0 + j, unten}, {x0 + von, unten}}, farbe(von));
            von = j;
        }
    }
    b.box(x0, oben, x0 + kNamensbalken, unten, kWeiss);
}

}  // namespace

void torjaeger_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    seitenschrift_setzen(b);
    LigaspielBasis basis = ligaspiel_basis_lesen();
    Torjaeger t(basis.spieler);
    ligaspiele_durchgehen(
        basis.schluessel, basis.dateifehler, [&](const QString& k, const Spieldatei& s) { t.spiel(k, s); },
        Lesefehler::Abbrechen);
    t.ordnen();
    const int n = t.schuetzen();
    const auto summen = t.summen();

    b.clear();
    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    mannschaftsband_zeichnen(b, e, QStringLiteral("Torjäger"));
    seitenschrift_setzen(b);

    // The players and the totals row; rows too narrow for a line at 6 pt continue on a
    // further page, under the same band and headings, down to the foot of the paper.
    // A row's bar is half its pitch, or more where half would not hold the ink of its texts
    // at 6 pt, umlauts and letters that reach below the line included, with air to its top
    // and bottom edges (at most 0.8 of the pitch, the rows keep a gap), so no cap or umlaut
    // dot touches its bar's edge and the list stays on its page.
    QStringList zahlen;
    for (int k = 1; k <= n + 1; ++k) zahlen << druckForm(k);
    for (std::size_t c = 0; c < kTorjaegerSpalten; ++c) zahlen << druckForm(summen[c]);
    QStringList zeilentexte = zahlen;
    for (const TorjaegerZeile& zeile : t.zeilen()) zeilentexte << zeile.name;
    const double luft = [&] {
        const Schriftwahl sechs(b, b.fontName, 6, true);
        return luftbalken_hoehe(tintenband(b, zeilentexte, true));
    }();
    const double wunsch = std::max({0.5 * e.h / std::max(n, 10), zeilen_mindestabstand(b, 0.5, Zellenlage::AnfangInnen),
                                    luft / 0.8});
    const Listenseiten liste = listenseiten(b, wunsch, n + 1, 0.3 * e.h, kListenfuss * e.h, 0.5);
    const int seite = listenseite_waehlen(ziel, liste);
    const int erste = liste.erste(seite);
    const int letzte = liste.letzte(seite, n + 1);
    const double z = liste.abstand;
    const double balken = std::clamp(luft, 0.5 * z, 0.8 * z);
    const auto mitte = [&](int k) { return 0.3 * e.h + (k - erste + 1 - 0.5) * z; };
    const auto oben = [&](int k) { return mitte(k) - balken / 2; };
    const auto unten = [&](int k) { return mitte(k) + balken / 2; };
    const auto x = [&](std::size_t c, int rand) { return kSpalten[c][static_cast<std::size_t>(rand)] * e.b; };
    // Every text of the rows in one size, on one baseline across its row and at one height in
    // every bar: the size at which the longest name fits its bar and the font's whole ink keeps
    // air to the bar's edges.
    QStringList namen;
    for (int k = erste; k <= std::min(letzte, n); ++k) namen << t.zeilen()[static_cast<std::size_t>(k - 1)].name;
    const double zeilengroesse = std::min(luftgroesse(b, namen, kNamensbalken - 0.02 * e.b, balken, true),
                                          luftgroesse(b, zahlen, 0.03 * e.b, balken, true));
    const Schriftwahl zeilenschrift(b, b.fontName, zeilengroesse, false);
    const Tintenband band = tintenband(b, zeilentexte, true);
    const auto zelle = [&](double links, double rechts, int k, const QString& inhalt, const QColor& farbe, bool fett) {
        luftzeile_an(b, links, oben(k), rechts, unten(k), inhalt, farbe, fett, band);
    };

    for (int k = erste; k <= std::min(letzte, n); ++k) {
        const TorjaegerZeile& zeile = t.zeilen()[static_cast<std::size_t>(k - 1)];
        const double y1 = oben(k);
        const double y2 = unten(k);
        if (k <= 3)
            rangband(b, e.b, y1, y2, z);
        else
            kasten_zeichnen(b, 0.08 * e.b, y1, 0.12 * e.b, y2, grau(180), kWeiss);
        // White on the blue ribbon, black on the light grey box of the later ranks.
        zelle(0.09 * e.b, 0.12 * e.b, k, druckForm(k), k <= 3 ? kWeiss : kSchwarz, false);
        namensbalken(b, e.b, y1, y2, k);
        const double nameRechts = 0.15 * e.b + kNamensbalken;
        if (k <= 3)
            zelle(0.16 * e.b, nameRechts, k, zeile.name, kSchwarz, true);
        else
            zelle(0.16 * e.b, nameRechts, k, zeile.name, kWeiss, false);
        kasten_zeichnen(b, x(0, 0), y1, x(0, 1), y2, kSchwarz, kWeiss);
        zelle(x(0, 0) + 0.01 * e.b, x(0, 1), k, druckForm(zeile.werte[0]), kWeiss, true);
        for (std::size_t c = 1; c < kTorjaegerSpalten; ++c) {
            kasten_zeichnen(b, x(c, 0), y1, x(c, 1), y2, grau(160), kWeiss);
            zelle(x(c, 0) + 0.01 * e.b, x(c, 1), k, druckForm(zeile.werte[c]), kSchwarz, false);
        }
    }

    kasten_zeichnen(b, 0, 0.27 * e.h, bis_bildrand(b, 1.2 * e.b), 0.3 * e.h, grau(180), kWeiss);
    b.drawStyle = LinienStil::Punkt;
    const int zeilen = letzte - erste + 1;
    for (const double lx : {0.47, 0.62, 0.77})
        b.line(lx * e.b, 0.3 * e.h, lx * e.b, 0.3 * e.h + zeilen * z, kSchwarz);
    b.drawStyle = LinienStil::Durchgezogen;

    // The totals row, on the last page; a squad without players has no counter that received
    // a value.
    const int k = n + 1;
    if (letzte == k) {
        for (std::size_t c = 0; c < kTorjaegerSpalten; ++c) {
            kasten_zeichnen(b, x(c, 0), oben(k), x(c, 1), unten(k), kSchwarz, kWeiss);
            if (!basis.spieler.isEmpty())
                zelle(x(c, 0) + 0.01 * e.b, x(c, 1), k, druckForm(summen[c]), kWeiss, c == 0);
        }
    }
    for (std::size_t c = 0; c < kTorjaegerSpalten; ++c) {
        kasten_zeichnen(b, x(c, 0), 0.27 * e.h, x(c, 1), 0.3 * e.h, grau(80), kWeiss);
        zellentext_an(b, x(c, 0) + 0.01 * e.b, 0.27 * e.h, x(c, 1), 0.3 * e.h, QString::fromUtf8(kSpaltenKoepfe[c]),
                      kWeiss, false);
    }
    seitenschrift_setzen(b);
}

// --- Season mirror -----------------------------------------------------------------------------

void saisonspiegel_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    seitenschrift_setzen(b);
    LigaspielBasis basis = ligaspiel_basis_lesen(false);
    const Liga liga = liga_lesen(basis.liga);

    if (basis.spieler.isEmpty()) {
        b.clear();
        const SeitenEinheiten g = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
        b.filledBox(0, 0.1 * g.h, 1.1 * g.b, 0.15 * g.h, grau(140));
        b.fontBold = true;
        keine_daten_zeichnen(b, einheiten_setzen(ziel, Einheitenpaar::Voll));
        seitenschrift_setzen(b);
        return;
    }

    basis.schluessel = ligaspiel_schluessel(basis.liga);
    // A listed game of one of the own team's fixtures that cannot be read ends the page.
    const Saisonspiegel spiegel = saisonspiegel_berechnen(basis, liga, Lesefehler::Abbrechen);

    b.clear();
    // Divided units in both windows: the preview shows the printed page through one scale.
    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    mannschaftsband_zeichnen(b, e, QStringLiteral("Saisonspiegel"));
    seitenschrift_setzen(b);

    const int spieler = static_cast<int>(basis.spieler.size());
    const int tage = spiegel.spieltage;
    const double sb = tage > 0 ? 0.8 * e.b / tage : 0;
    // A match day's number has nearly its column's whole width above the grid, the digits
    // without the blanks a printed number carries, so that two digits fit at the rows' size.
    const auto tagLinks = [&](int d) { return 0.255 * e.b + (d - 0.97) * sb; };
    const auto tagRechts = [&](int d) { return 0.255 * e.b + (d - 0.03) * sb; };
    const double namensbreite = 0.178 * e.b;
    std::vector<QStringList> namensteile;
    for (const QString& n : basis.spieler) namensteile.push_back(namen_in_zwei_zeilen(n));

    // The rows keep the page's pitch of 0.8 h / 25 where the squad fits the paper, and are
    // lower where it would reach past the paper's foot, so that the page prints at its own
    // size rather than shrinking as a whole, its texts with it. The names, the goal counts and
    // the match days above them take one size, the one the longest of them needs in its
    // cell (a name counted by its parts), so that neither the name column nor a player's row
    // nor a match day's column jumps between sizes; a name too long for one line at that
    // size takes a row twice as high, its given names over its surname, in the same size.
    std::vector<bool> zweizeilig(static_cast<std::size_t>(spieler), false);
    double zh = 0.8 * e.h / 25;
    double koerpergroesse = b.fontSize;
    for (bool geaendert = true; geaendert;) {
        const int einheiten = spieler + static_cast<int>(std::count(zweizeilig.begin(), zweizeilig.end(), true));
        zh = std::min(0.8 * e.h / 25, (kListenfuss - 0.25) * e.h / std::max(einheiten, 1));
        Koerpergroesse koerper;
        for (const QStringList& teile : namensteile)
            for (const QString& t : teile) koerper.dazu(namensbreite, 0.84 * zh, t);
        for (int d = 1; d <= tage; ++d) koerper.dazu(tagRechts(d) - tagLinks(d), 0.03 * e.h, QString::number(d));
        for (const auto& zellen : spiegel.tage)
            for (const SpiegelZelle& c : zellen)
                if (c.tore > 0) koerper.dazu(0.8 * sb, 0.74 * zh, QString::number(c.tore));
        koerpergroesse = koerper.groesse(b);
        // More rows of two lines make every row lower: measured again until none is added.
        geaendert = false;
        for (std::size_t i = 0; i < zweizeilig.size(); ++i) {
            if (zweizeilig[i] || namensteile[i].size() < 2) continue;
            if (spaltengroesse(b, {basis.spieler[static_cast<int>(i)]}, namensbreite, 0.84 * zh, false) < koerpergroesse)
                zweizeilig[i] = geaendert = true;
        }
    }
    // Each row's top and height.
    std::vector<double> zeilenOben, zeilenHoehe;
    double y = 0.25 * e.h;
    for (std::size_t i = 0; i < zweizeilig.size(); ++i) {
        zeilenOben.push_back(y);
        zeilenHoehe.push_back(zweizeilig[i] ? 2 * zh : zh);
        y += zeilenHoehe.back();
    }

    const double grundgroesse = b.fontSize;
    b.fontSize = koerpergroesse;
    for (int i = 1; i <= spieler; ++i) {
        const std::size_t z = static_cast<std::size_t>(i - 1);
        const double yo = zeilenOben[z] + 0.08 * zh;
        const double yu = zeilenOben[z] + zeilenHoehe[z] - 0.08 * zh;
        kasten_zeichnen(b, 0.02 * e.b, yo, 0.25 * e.b, yu, grau(240));
        if (zweizeilig[z]) {
            const double mitte = (yo + yu) / 2;
            zellentext_an(b, 0.07 * e.b, yo, 0.248 * e.b, mitte, namensteile[z][0], kSchwarz, false);
            zellentext_an(b, 0.07 * e.b, mitte, 0.248 * e.b, yu, namensteile[z][1], kSchwarz, false);
        } else {
            zellentext_an(b, 0.07 * e.b, yo, 0.248 * e.b, yu, basis.spieler[i - 1], kSchwarz, false);
        }
        const QColor fuellung = grau(i % 2 == 1 ? 240 : 210);
        for (int d = 1; d <= tage; ++d)
            kasten_zeichnen(b, 0.255 * e.b + (d - 1) * sb + 0.05 * sb, yo, 0.255 * e.b + d * sb - 0.05 * sb, yu,
                            fuellung, grau(80));
    }
    // Each match day's number above its column, inside the column's width, all on one
    // baseline (a 5, whose ink reaches lower than its top, would stand higher by its ink).
    for (int d = 1; d <= tage; ++d)
        zellentext_an(b, tagLinks(d), 0.22 * e.h, tagRechts(d), 0.25 * e.h, QString::number(d), kSchwarz, false,
                      Zellenlage::AnfangInnen);
    b.fontSize = grundgroesse;

    static const std::array<QColor, 4> kMarken = {QColor(), RGB(0, 255, 0), kRot, RGB(255, 255, 0)};
    for (int d = 1; d <= tage; ++d) {
        const auto& zellen = spiegel.tage[static_cast<std::size_t>(d - 1)];
        const double xm = 0.2555 * e.b + (d - 1 + 0.15) * sb;
        for (int i = 1; i <= spieler; ++i) {
            const std::size_t z = static_cast<std::size_t>(i - 1);
            const SpiegelZelle& c = zellen[z];
            const double ym = zeilenOben[z] + 0.002 * e.h + 0.18 * zh;
            const double mu = zeilenOben[z] + 0.002 * e.h + zeilenHoehe[z] - 0.08 * zh;
            if (c.zustand != SpiegelZustand::Keiner)
                kasten_zeichnen(b, xm, ym, 0.2555 * e.b + d * sb - 0.05 * sb, mu,
                                kMarken[static_cast<std::size_t>(c.zustand)]);
            if (c.tore > 0) {
                b.fontSize = koerpergroesse;
                zellentext_an(b, xm, ym, 0.2555 * e.b + d * sb - 0.05 * sb, mu, QString::number(c.tore), kSchwarz, false);
                b.fontSize = grundgroesse;
            }
        }
    }

    // The legend stands on the heading's two grey bands (0.1 to 0.2 h), one entry to each
    // half band, so that no entry crosses the line between the bands.
    const std::array<const char*, 3> legende = {"durchgespielt", "ausgewechselt", "eingwechselt"};
    const double zeile = 0.025 * e.h;
    for (std::size_t k = 0; k < legende.size(); ++k) {
        const double oben = 0.1 * e.h + static_cast<double>(k) * zeile;
        kasten_zeichnen(b, 0.75 * e.b, oben + 0.1 * zeile, 0.78 * e.b, oben + 0.9 * zeile, kMarken[k + 1]);
        zellentext_an(b, 0.79 * e.b, oben, bis_bildrand(b, 1.25 * e.b), oben + zeile, QString::fromUtf8(legende[k]),
                      kSchwarz, true);
    }
    seitenschrift_setzen(b);
}

// --- Current grades --------------------------------------------------------------------------

void notenseite_zeichnen(PictureBox& b, const SeitenEinheiten& e, const std::vector<Notenschnittzeile>& zeilen,
                         const Notenseitenkopf& kopf) {
    Kapselband band;
    band.hintergrund = BandHintergrund::B;
    band.erster = kopf.erster;
    band.ersterLinksBis = kopf.ersterLinksBis;
    mannschaftsband_zeichnen(b, e, kopf.titel, band);
    seitenschrift_setzen(b);

    const int reihen = std::max(static_cast<int>(zeilen.size()), 25);
    const double z = 0.8 * e.h / reihen;
    const auto y = [&](int r) { return 0.2 * e.h + (r - 1) * z; };
    for (int r = 1; r <= static_cast<int>(zeilen.size()); ++r) {
        const double u = y(r) + 0.85 * z;
        kasten_zeichnen(b, 0.09 * e.b, y(r), 0.14 * e.b, u, kBlau);
        text_in(b, 0.09 * e.b, y(r), druckForm(r), kWeiss, false);
        b.foreColor = kSchwarz;
        kasten_zeichnen(b, 0.15 * e.b, y(r), 0.5 * e.b, u, grau(r % 2 == 1 ? 210 : 180));
        kasten_zeichnen(b, 0.51 * e.b, y(r), 0.85 * e.b, u, kWeiss);
        kasten_zeichnen(b, 0.86 * e.b, y(r), 1.0 * e.b, u, kWeiss);
    }
    for (int r = 1; r <= static_cast<int>(zeilen.size()); ++r) {
        const Notenschnittzeile& s = zeilen[static_cast<std::size_t>(r - 1)];
        if (!s.name.isEmpty()) text_an(b, 0.18 * e.b, y(r), s.name);
        if (s.schnitt > 0 && s.schnitt < 7) {
            kasten_zeichnen(b, 0.51 * e.b, y(r) + 0.25 * z, 0.85 * e.b - (s.schnitt - 1) * 0.068 * e.b,
                            y(r) + 0.8 * z, kBlau);
            text_an(b, 0.86 * e.b, y(r),
                    druckForm(s.schnitt) + QStringLiteral(" (") + druckForm(s.anzahl) + QStringLiteral(")"));
        }
    }
    for (int r = 1; r <= static_cast<int>(zeilen.size()); ++r) {
        const double u = y(r) + 0.85 * z;
        for (int k = 1; k <= 5; ++k)
            b.filledBox(0.848 * e.b - (k - 1) * 0.068 * e.b, y(r), 0.85 * e.b - (k - 1) * 0.068 * e.b, u, grau(210));
        b.box(0.51 * e.b, y(r), 0.85 * e.b, u, kSchwarz);
    }
    b.fontBold = true;
    text_an(b, 0.15 * e.b, 0.165 * e.h, QStringLiteral("Spielername"));
    text_an(b, 0.51 * e.b, 0.165 * e.h, QStringLiteral("Note (6 bis 1)"));
    text_an(b, 0.86 * e.b, 0.165 * e.h, kopf.zahlenspalte);
    seitenschrift_setzen(b);
}

void noten_aktuell_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    seitenschrift_setzen(b);
    const LigaspielBasis basis = ligaspiel_basis_lesen(false);
    const Liga liga = liga_lesen(basis.liga);
    // A damaged grade index fails the page like a missing one; the preview, whose failure
    // box names no file, names it first (the printer's failure names it itself).
    if (ziel.art == DruckFensterArt::Vorschau) {
        if (const std::optional<QString> schaden = notenindex_schaden()) msgbox(*schaden, Knoepfe::Ok, QStringLiteral("Info"));
    }
    Notensammlung art;
    art.nur_aus_index = true;
    art.mindest_zeilen = 25;
    const auto zeilen = notenschnitte_sammeln(basis.spieler, basis.liga, liga, basis.mannschaft, art);

    b.clear();
    notenseite_zeichnen(b, einheiten_setzen(ziel, Einheitenpaar::Geteilt), zeilen);
}

SpielernotenDruckSeite::SpielernotenDruckSeite() : DruckSeitenFenster(kName) { setWindowTitle(QStringLiteral("Spielernoten Drucken")); }

SeitenErgebnis SpielernotenDruckSeite::seiteZeichnen() {
    return seite_oder_fehler([this] { noten_aktuell_drucken({*this, *seitenBild, DruckFensterArt::Drucker}); },
                             seitenFehler);
}

void spielerstatistik_druckseiten_registrieren() {
    Forms::registerForm<SpielernotenDruckSeite>();
    druckseite_registrieren(druck::Torjager, torjaeger_drucken);
    druckseite_registrieren(druck::Saisonspiegel, saisonspiegel_drucken);
    druckseite_registrieren(druck::Notenaktuell, noten_aktuell_drucken);
}

}  // namespace pwk
