#include "printouts/league_statistics_print.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/liga/ligaserien.h"
#include "core/liga/ligastatistik.h"
#include "league/all_time_views.h"
#include "league/league_drawing.h"
#include "league/league_statistics_views.h"
#include "league/result_distribution_window.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "platform/zwei_zeilen.h"
#include "printouts/page_frame.h"

#include <algorithm>

namespace pwk {

namespace {

// Clears the page, sets its start font and returns its page units.
SeitenEinheiten seite_beginnen(const SeitenZiel& ziel) {
    ziel.bild.clear();
    seitenschrift_setzen(ziel.bild);
    return einheiten_setzen(ziel, Einheitenpaar::Geteilt);
}

// The two lines of t broken at the blank that makes the longer one shortest, in the
// picture's font; none for a text without a blank.
QStringList zwei_zeilen_im_bild(PictureBox& b, const QString& t) {
    return zwei_zeilen(t, [&](const QString& z) { return b.textWidth(z); });
}

// Whether t fits a head's cell breite wide and hoehe high at the picture's size: on one line,
// or on two, each in its half of the cell.
bool kopf_passt(PictureBox& b, const QString& t, double breite, double hoehe) {
    if (b.textHeight() <= hoehe && b.textWidth(t) <= breite) return true;
    const QStringList zwei = zwei_zeilen_im_bild(b, t);
    return !zwei.isEmpty() && b.textHeight() <= hoehe / 2 && b.textWidth(zwei[0]) <= breite &&
           b.textWidth(zwei[1]) <= breite;
}

// The size of the row heads: the picture's, or the largest below it down to 6 pt at which
// every head fits (kopf_passt); 6 where one fits at no size (it then takes the cell rule's
// further steps). The picture's size is left as it was.
double koepfe_groesse(PictureBox& b, const QStringList& koepfe, double breite, double hoehe) {
    const double groesse = b.fontSize;
    double s = groesse;
    for (; s > 6; s -= 0.25) {
        b.fontSize = s;
        if (std::all_of(koepfe.begin(), koepfe.end(), [&](const QString& t) { return kopf_passt(b, t, breite, hoehe); }))
            break;
    }
    b.fontSize = groesse;
    return std::max(s, 6.0);
}

// A row head in white in its cell at the picture's size: on one line where it fits, else on
// two, each line in its half of the cell, so that it keeps the size of its row.
void kopf_zeichnen(PictureBox& b, double x, double y, double rechts, double unten, const QString& t) {
    const double breite = rechts - x, hoehe = unten - y;
    const QStringList zwei = zwei_zeilen_im_bild(b, t);
    if ((b.textHeight() <= hoehe && b.textWidth(t) <= breite) || !kopf_passt(b, t, breite, hoehe)) {
        zellentext_an(b, x, y, rechts, unten, t, kWeiss, false, Zellenlage::AnfangInnen);
        return;
    }
    const double mitte = y + hoehe / 2;
    zellentext_an(b, x, y, rechts, mitte, zwei[0], kWeiss, false);
    zellentext_an(b, x, mitte, rechts, unten, zwei[1], kWeiss, false);
}

}  // namespace

void ergebnisverteilung_drucken(const SeitenZiel& ziel) {
    const QString liga = dateien::aktuelle_liga_lesen();
    PictureBox& b = ziel.bild;
    const SeitenEinheiten e = seite_beginnen(ziel);
    // The page frame's band of 25 stripes, from 0.1 H to 0.95 H.
    ergebnisverteilung_seite_zeichnen(b, e.b, e.h, liga, 25);
}

void kreuztabelle_drucken(const SeitenZiel& ziel) {
    const QString liga = dateien::aktuelle_liga_lesen();
    PictureBox& b = ziel.bild;
    const SeitenEinheiten e = seite_beginnen(ziel);
    const double W = e.b, H = e.h;
    // The grid's right edge: its columns share 0.85 W from 0.2 W on.
    constexpr double kGitterLinks = 0.2, kGitterBreite = 0.85;
    // The heading's bands reach over the last column to the grid's right edge: the heading
    // is drawn in a width unit that wide (its title, at a tenth of it, moves by 0.005 W).
    statistik_kopf_zeichnen(b, {(kGitterLinks + kGitterBreite) * W, H}, StatistikKopf::Kreuztabelle);

    const Liga l = liga_lesen(liga);
    const QStringList& teams = l.teams;
    const int n = static_cast<int>(teams.size());
    if (n < 1) {
        keine_daten_zeichnen(b, einheiten_setzen(ziel, Einheitenpaar::Voll));
        return;
    }
    const double rh = 0.75 * H / n;
    const double cw = kGitterBreite * W / n;
    const auto oben = [&](int i) { return 0.15 * H + (i - 1) * rh; };
    const auto links = [&](int j) { return kGitterLinks * W + (j - 1) * cw; };

    for (int i = 1; i <= n + 1; ++i) b.line(0.07 * W, oben(i), links(n + 1), oben(i), kSchwarz);
    for (int j = 1; j <= n + 1; ++j) b.line(links(j), 0.1 * H, links(j), 0.9 * H, kSchwarz);
    b.fontBold = false;
    const Kreuzkoepfe koepfe = kreuz_koepfe(b, teams, 0.9 * cw);
    const double groesse = b.fontSize;
    // The column heads in one size.
    b.fontSize = spaltengroesse(b, koepfe.spalten, 0.9 * cw, 0.035 * H, false);
    for (int j = 1; j <= n; ++j) {
        kasten_zeichnen(b, links(j), 0.11 * H, links(j + 1), 0.145 * H, kBlau);
        zellentext_an(b, links(j) + 0.05 * cw, 0.11 * H, links(j + 1) - 0.05 * cw, 0.145 * H, koepfe.spalten[j - 1],
                      kWeiss, false, Zellenlage::AnfangInnen);
    }
    b.fontSize = groesse;
    b.foreColor = kSchwarz;

    // Every day is read before the work file is replaced, so a missing day leaves it whole.
    const std::vector<Paarung> spiele = kreuztabelle_spielliste(ligatage_lesen(liga, n));
    alle_spiele_schreiben(spiele);

    // What each cell shows: a played game's result in bold, an open game's date.
    struct Zelltext {
        int zeile, spalte;
        QString text;
        bool ergebnis;
    };
    std::vector<Zelltext> zellen;
    std::vector<Spaltenmass> masse{{{}, 0.8 * cw, true}, {{}, 0.8 * cw, false}};
    for (const Paarung& p : spiele) {
        const auto zelle = kreuz_zelle(teams, p);
        if (!zelle) continue;
        const bool ergebnis = p.hatErgebnis();
        const QString text = ergebnis ? p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText()
                                      : p.datum.toDate().toString().left(5);
        masse[ergebnis ? 0 : 1].texte.append(text);
        zellen.push_back({zelle->zeile + 1, zelle->spalte + 1, text, ergebnis});
    }
    // Results, dates and the row heads in one size, so that no row jumps between sizes: the
    // cells' size, or the smaller one at which every head fits its cell on one line or on two.
    // Placed by the font's line rather than their own ink, so that every cell of a row shares
    // one baseline.
    b.fontSize = gemeinsame_spaltengroesse(b, masse, rh);
    const double kopfBreite = 0.155 * W, kopfHoehe = 0.8 * rh;
    b.fontSize = koepfe_groesse(b, koepfe.zeilen, kopfBreite, kopfHoehe);
    for (int i = 1; i <= n; ++i) {
        kasten_zeichnen(b, 0.02 * W, oben(i) + 0.1 * rh, 0.19 * W, oben(i + 1) - 0.1 * rh, kBlau);
        kopf_zeichnen(b, 0.03 * W, oben(i) + 0.1 * rh, 0.03 * W + kopfBreite, oben(i + 1) - 0.1 * rh,
                      koepfe.zeilen[i - 1]);
    }
    for (const Zelltext& z : zellen) {
        // The cell inside its lines, from where the result or the date starts; an unplayed
        // game's date in a grey that still reads on the white sheet.
        zellentext_an(b, links(z.spalte) + 0.15 * cw, oben(z.zeile), links(z.spalte + 1) - 0.05 * cw, oben(z.zeile + 1),
                      z.text, z.ergebnis ? kSchwarz : RGB(110, 110, 110), z.ergebnis, Zellenlage::AnfangInnen);
    }
    b.fontSize = groesse;
    b.foreColor = kSchwarz;
    b.fontBold = false;
    for (int i = 1; i <= n; ++i)
        kasten_zeichnen(b, links(i) + 0.1 * cw, oben(i) + 0.1 * rh, links(i + 1) - 0.1 * cw, oben(i + 1) - 0.1 * rh, kBlau);
}

namespace {

struct Serienblock {
    Serienart art;
    QString titel;
    QColor legende;
    bool rechts;
    double T;
};

const std::array<Serienblock, kSerienarten>& serienbloecke() {
    static const std::array<Serienblock, kSerienarten> bloecke{{
        {Serienart::Siege, QStringLiteral("Siegesserien: Anzahl (Spieltage)"), RGB(0, 255, 0), false, 0.12},
        {Serienart::Unentschieden, QStringLiteral("Unentschieden: Anzahl (Spieltage)"), RGB(255, 255, 0), false, 0.37},
        {Serienart::Niederlagen, QStringLiteral("Niederlagenserie: Anzahl (Spieltage)"), RGB(255, 0, 0), false, 0.62},
        {Serienart::NichtVerloren, QStringLiteral("Nicht verloren: Anzahl (Spieltage)"), RGB(0, 255, 0), true, 0.12},
        {Serienart::ZuNull, QStringLiteral("Zu null: Anzahl (Spieltage)"), RGB(0, 255, 0), true, 0.37},
    }};
    return bloecke;
}

// The header box of a block with its heading and legend box.
void serien_blockkopf(PictureBox& b, const SeitenEinheiten& e, const Serienblock& k) {
    const double L = (k.rechts ? 0.56 : 0.1) * e.b, R = (k.rechts ? 1.01 : 0.55) * e.b, T = k.T * e.h;
    kasten_zeichnen(b, L, T, R, T + 0.03 * e.h, RGB(210, 210, 210));
    zellentext_an(b, L + 0.06 * e.b, T, R, T + 0.03 * e.h, k.titel, kSchwarz, true);
    kasten_zeichnen(b, L + 0.01 * e.b, T + 0.005 * e.h, L + 0.04 * e.b, T + 0.025 * e.h, k.legende);
}

// The eight rows of a block: the left column with the rank in a blue box, the right one
// without (its row box covers where the rank would stand). Name, length and days each keep
// to their column by the cell rule.
void serien_blockzeilen(PictureBox& b, const SeitenEinheiten& e, const Serienblock& k,
                        const std::vector<SerienEintrag>& liste) {
    const double W = e.b, s = e.h / 40;
    const double L = (k.rechts ? 0.56 : 0.1) * W, R = (k.rechts ? 1.01 : 0.55) * W, y0 = (k.T + 0.03) * e.h;
    const double name = k.rechts ? 0.01 : 0.06, laenge = k.rechts ? 0.25 : 0.3, tage = k.rechts ? 0.3 : 0.35;
    for (int i = 1; i <= 8; ++i) {
        const double oben = y0 + (i - 1) * s, unten = y0 + i * s;
        const QColor farbe = i % 2 == 1 ? RGB(230, 230, 230) : RGB(210, 210, 210);
        if (!k.rechts) {
            kasten_zeichnen(b, L, oben, L + 0.05 * W, unten, kBlau, kWeiss);
            zellentext_an(b, L + 0.01 * W, oben, L + 0.05 * W, unten, druckForm(i), kWeiss, false);
            b.filledBox(L + 0.05 * W, oben, R, unten, farbe);
        } else {
            b.filledBox(L, oben, R, unten, farbe);
        }
        const auto spalte = [&](double von, double bis, const QString& t) {
            zellentext_an(b, L + von * W, oben, bis, unten, t, kSchwarz, false);
        };
        if (i > static_cast<int>(liste.size())) {
            spalte(tage, R, QStringLiteral("(-)"));
            continue;
        }
        const SerienEintrag& z = liste[static_cast<std::size_t>(i - 1)];
        zeilentext_an(b, L + name * W, oben, L + (laenge - 0.005) * W, unten, z.mannschaft, kSchwarz, false);
        spalte(laenge, L + (tage - 0.005) * W, druckForm(z.serie.laenge));
        spalte(tage, R,
               QStringLiteral("(") + druckForm(z.serie.erster) + QStringLiteral("-") + druckForm(z.serie.letzter) +
                   QStringLiteral(")"));
    }
    b.box(L, y0, R, y0 + 8 * s, kSchwarz);
}

// The one size of the series page's texts: every block's heading, and every rank, name,
// length and span of days in the cell its row gives it (serien_blockzeilen).
double serien_groesse(PictureBox& b, const SeitenEinheiten& e, const SerienErgebnis& ergebnis) {
    const double W = e.b;
    std::vector<Spaltenmass> masse;
    for (const Serienblock& k : serienbloecke()) {
        const double L = (k.rechts ? 0.56 : 0.1) * W, R = (k.rechts ? 1.01 : 0.55) * W;
        const double name = k.rechts ? 0.01 : 0.06, laenge = k.rechts ? 0.25 : 0.3, tage = k.rechts ? 0.3 : 0.35;
        masse.push_back({{k.titel}, R - (L + 0.06 * W), true});
        Spaltenmass plaetze{{}, 0.04 * W}, namen{{}, (laenge - 0.005 - name) * W}, laengen{{}, (tage - 0.005 - laenge) * W},
            spannen{{QStringLiteral("(-)")}, R - (L + tage * W)};
        for (int i = 1; i <= 8; ++i) plaetze.texte.append(druckForm(i));
        const std::vector<SerienEintrag>& liste = ergebnis.liste(k.art);
        for (std::size_t i = 0; i < liste.size() && i < 8; ++i) {
            const SerienEintrag& z = liste[i];
            namen.texte.append(z.mannschaft);
            laengen.texte.append(druckForm(z.serie.laenge));
            spannen.texte.append(QStringLiteral("(") + druckForm(z.serie.erster) + QStringLiteral("-") +
                                 druckForm(z.serie.letzter) + QStringLiteral(")"));
        }
        if (!k.rechts) masse.push_back(plaetze);
        masse.push_back(namen);
        masse.push_back(laengen);
        masse.push_back(spannen);
    }
    return gemeinsame_spaltengroesse(b, masse, e.h / 40);
}

}  // namespace

void serien_drucken(const SeitenZiel& ziel) {
    const QString liga = dateien::aktuelle_liga_lesen();
    dateien::menue_sta_schreiben(QStringLiteral("Serien"));
    const SerienErgebnis ergebnis = serien_berechnen(liga);

    PictureBox& b = ziel.bild;
    const SeitenEinheiten e = seite_beginnen(ziel);
    statistik_kopf_zeichnen(b, e, StatistikKopf::Serien);
    serien_blockkopf(b, e, serienbloecke()[0]);
    if (ergebnis.keineDaten()) {
        keine_daten_zeichnen(b, einheiten_setzen(ziel, Einheitenpaar::Voll));
        return;
    }
    // Every name is checked before the first work file is written.
    serien_dateien_schreiben(ergebnis);

    seite_beginnen(ziel);
    statistik_kopf_zeichnen(b, e, StatistikKopf::Serien);
    // The blocks' headings and rows in one size, the one the longest of them needs in its
    // cell, so that neither a column nor a row of the page jumps between sizes.
    b.fontSize = serien_groesse(b, e, ergebnis);
    for (const Serienblock& k : serienbloecke()) {
        serien_blockkopf(b, e, k);
        serien_blockzeilen(b, e, k, ergebnis.liste(k.art));
    }
    seitenschrift_setzen(b);
}

void die_meisten_drucken(const SeitenZiel& ziel) {
    // The games of the view shown last: this league's or every league's.
    const GezeigteRekorde gezeigt = gezeigte_rekordlisten();
    const std::vector<std::vector<Rekordspiel>>& listen = gezeigt.listen;

    PictureBox& b = ziel.bild;
    const SeitenEinheiten e = seite_beginnen(ziel);
    const double W = e.b, H = e.h;
    statistik_kopf_zeichnen(b, e, gezeigt.alle_ligen ? StatistikKopf::DieMeistenAlle : StatistikKopf::DieMeisten);

    // The five games of each list that the view shows, in its order.
    const char16_t* titel[] = {u"Der höchste Heimsieg:", u"Der höchste Auswärtssieg:", u"Die meisten Tore in einem Spiel:"};
    constexpr double zeile = 0.02;
    // The titles, places, dates, pairings and results of the three lists in one size, the
    // one the longest pairing needs.
    const double groesse = b.fontSize;
    b.fontSize = rekord_paarungsgroesse(b, listen, 0.545 * W, zeile * H, false);
    for (std::size_t k = 0; k < listen.size(); ++k) {
        const double t = (0.18 + static_cast<double>(k) * (kRekordplaetze + 2) * zeile) * H;
        b.filledBox(0, t, 1.1 * W, t + zeile * H, RGB(140, 140, 140));
        zellentext_an(b, 0.1 * W, t, 1.1 * W, t + zeile * H, QString::fromUtf16(titel[k]), kSchwarz, true);
        for (std::size_t r = 0; r < kRekordplaetze; ++r) {
            const double oben = t + static_cast<double>(r + 1) * zeile * H, unten = oben + zeile * H;
            b.filledBox(0, oben, 1.1 * W, unten, r % 2 == 0 ? RGB(180, 180, 180) : RGB(205, 205, 205));
            if (r >= listen[k].size()) continue;
            const Rekordspiel& s = listen[k][r];
            // Place, date, pairing and result each keep left of the next; a game without a
            // result shows its date and pairing, as on the view.
            zellentext_an(b, 0.1 * W, oben, 0.145 * W, unten, druckForm(static_cast<int>(r + 1)) + QStringLiteral("."),
                          kSchwarz, true);
            zellentext_an(b, 0.15 * W, oben, 0.345 * W, unten, s.datum.toString(), kSchwarz, false);
            zeilentext_an(b, 0.35 * W, oben, 0.895 * W, unten, rekord_paarung(s, false), kSchwarz, false);
            if (s.hatErgebnis())
                zellentext_an(b, 0.9 * W, oben, 1.1 * W, unten,
                              druckForm(s.tore_heim) + QStringLiteral(":") + druckForm(s.tore_gast), kSchwarz, false);
        }
    }
    b.fontSize = groesse;
}

void ligastatistik_druckseiten_registrieren() {
    druckseite_registrieren(druck::Ergebnisverteilung, ergebnisverteilung_drucken);
    druckseite_registrieren(druck::Kreuztabelle, kreuztabelle_drucken);
    druckseite_registrieren(druck::serien, serien_drucken);
    druckseite_registrieren(druck::meisten, die_meisten_drucken);
}

}  // namespace pwk
