#include "league/league_statistics_views.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/liga/tabelle.h"
#include "league/all_time_views.h"
#include "league/league_drawing.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <QStringList>
#include <algorithm>
#include <stdexcept>

namespace pwk {

namespace {

const QString kKeineDaten = QStringLiteral("[KEINE DATEN VORHANDEN]");
const QColor kHellgrau = RGB(230, 230, 230);
const QColor kGrau = RGB(210, 210, 210);

PictureBox& mittelbild() { return *hauptfenster().hauptbild; }

void keine_daten(PictureBox& b) {
    titelbalken_auf_bild(b, BalkenStil::Zweiter, BalkenOrt::Hauptbild, QStringLiteral("Info"), kKeineDaten, 0.4);
}

// A date item in the short date form; an item that is no date as it stands.
QString datum_text(const Item& datum) {
    try {
        return datum.toDate().format(QStringLiteral("dd.mm.yyyy"));
    } catch (const std::invalid_argument&) {
        return datum.toText();
    }
}

// --- Runs --------------------------------------------------------------------------------

struct Blockort {
    double x;
    double y;
    QColor marke;
};

Blockort blockort(Serienart art) {
    switch (art) {
        case Serienart::Siege:
            return {0.10, 0.15, RGB(0, 255, 0)};
        case Serienart::Unentschieden:
            return {0.10, 0.45, RGB(255, 255, 0)};
        case Serienart::Niederlagen:
            return {0.10, 0.75, RGB(255, 0, 0)};
        case Serienart::NichtVerloren:
            return {0.55, 0.15, RGB(0, 255, 0)};
        case Serienart::ZuNull:
            return {0.55, 0.45, RGB(0, 255, 0)};
    }
    return {0, 0, kSchwarz};
}

// --- Top six -----------------------------------------------------------------------------

// A row of the games' list, which begins at oben (0.5 H), its rows schritt high (0.02 H, or
// more where the pairings take two lines).
void top6_spiel_zeichnen(PictureBox& b, double W, double oben, int g, bool ersterTon, const Top6Spiel& s,
                         const QString& eigene, double schritt) {
    const int c = g > 15 ? 1 : 0;
    const double versatz = c * 0.45 * W;
    const double T = oben + schritt * (g - 1 - 15 * c);
    const double B = T + schritt;
    const Paarung& p = s.paarung;
    // The games' rows touch one another: each text keeps to its cell and starts in its row.
    const auto zelle = [&](double links, double rechts, const QString& t, const QColor& farbe, bool fett) {
        zellentext_an(b, versatz + links * W, T, versatz + rechts * W, B, t, farbe, fett, Zellenlage::AnfangInnen);
    };

    // A text's width at the smallest size the cell rule takes.
    const auto breiteBei6 = [&b](const QString& t, bool fett) {
        const double groesse = b.fontSize;
        const bool warFett = b.fontBold;
        b.fontSize = 6;
        b.fontBold = fett;
        const double w = b.textWidth(t);
        b.fontSize = groesse;
        b.fontBold = warFett;
        return w;
    };

    // The match day's box is 0.02 W wide, or, on a small picture, as wide as its number
    // needs at 6 pt; it then reaches further left. (The blanks of its printed form leave
    // room for the ink of the bold digits.)
    const QString tag = druckForm(s.spieltag);
    const double tagBreite = breiteBei6(tag, true) + b.abbildung().proPixelX;
    const double tagLinks = std::min(0.10 * W, 0.12 * W - tagBreite);
    kasten_zeichnen(b, versatz + tagLinks, T, versatz + 0.12 * W, B, kBlau);
    zellentext_an(b, versatz + std::min(0.101 * W, tagLinks + b.abbildung().proPixelX), T, versatz + 0.12 * W, B, tag,
                  kWeiss, true, Zellenlage::AnfangInnen);

    const bool eigen = p.heim == eigene || p.gast == eigene;
    kasten_zeichnen(b, versatz + 0.12 * W, T, versatz + 0.20 * W, B, eigen ? kRot : ersterTon ? kGrau : kHellgrau);
    // A date too wide for its cell even at 6 pt shows its day and month, which the season
    // makes plain, rather than a cut year.
    QString datum = datum_text(p.datum);
    if (breiteBei6(datum, eigen) > 0.07 * W && datum.size() == 10) datum = datum.left(6);
    zelle(0.13, 0.20, datum, eigen ? kWeiss : kSchwarz, eigen);

    // The pairing's box, and its text, end where the result box begins, so that the edge of
    // the one does not run through the result drawn over it.
    kasten_zeichnen(b, versatz + 0.20 * W, T, versatz + (p.hatErgebnis() ? 0.48 : 0.50) * W, B, kWeiss);
    zelle(0.21, p.hatErgebnis() ? 0.48 : 0.50, p.heim + QStringLiteral(" - ") + p.gast, kSchwarz, false);

    if (!p.hatErgebnis()) return;
    kasten_zeichnen(b, versatz + 0.48 * W, T, versatz + 0.52 * W, B, ersterTon ? RGB(80, 80, 80) : RGB(50, 50, 50));
    zelle(0.482, 0.52, p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText(), kWeiss, true);
}

// A row of the top-6 table; its place, name and figures in the size groesse, placed by the
// font's line, so the row shares one baseline and one size.
void top6_zeile_zeichnen(PictureBox& b, double W, double H, int i, const Tabellenzeile* z,
                         const std::vector<Ergebniseintrag>& nachDatum, const QString& eigene, double groesse) {
    const double T = (0.2 + 0.04 * (i - 1)) * H;
    const double B = (0.2 + 0.04 * i) * H;
    const double o = T + 0.005 * H;
    const double u = B - 0.005 * H;
    const double vorher = b.fontSize;
    b.fontSize = groesse;

    b.filledBox(0, T, W, B, i % 2 == 1 ? kGrau : kWeiss);
    kasten_zeichnen(b, 0.075 * W, o, 0.125 * W, u, kBlau);
    zellentext_an(b, 0.08 * W, o, 0.125 * W, u, QString::number(i) + QStringLiteral("."), kWeiss, false,
                  Zellenlage::AnfangInnen);
    // A row past the league's last team shows its band and rank only.
    if (z != nullptr) {
        const bool eigen = !z->mannschaft.isEmpty() && z->mannschaft == eigene;
        kasten_zeichnen(b, 0.135 * W, o, 0.365 * W, u, eigen ? kRot : kWeiss);
        zellentext_an(b, 0.15 * W, o, 0.365 * W, u, z->mannschaft, eigen ? kWeiss : kSchwarz, eigen,
                      Zellenlage::AnfangInnen);

        kasten_zeichnen(b, 0.375 * W, o, 0.53 * W, u, RGB(160, 160, 160));
        if (!z->mannschaft.isEmpty())
            formmarken_zeichnen(b, W, T + 0.01 * H, B - 0.01 * H, formverlauf(nachDatum, z->mannschaft), false);

        tabellen_zahlenfelder(b, W, H, T, B);
        tabellen_zahlen_in(b, W, o, u, *z, false);
    }
    b.fontSize = vorher;
}

}  // namespace

// --- Record games ------------------------------------------------------------------------

QString rekord_paarung(const Rekordspiel& s, bool mitDatum) {
    QString t = s.heim + QStringLiteral(" - ") + s.gast;
    if (mitDatum) t += QStringLiteral(" (") + s.datum.format(QStringLiteral("dd.mm.yyyy")) + QStringLiteral(")");
    return t;
}

double rekord_paarungsgroesse(PictureBox& b, const std::vector<std::vector<Rekordspiel>>& listen, double breite,
                              double hoehe, bool mitDatum) {
    QStringList paarungen;
    for (const std::vector<Rekordspiel>& liste : listen)
        for (std::size_t r = 0; r < liste.size() && r < kRekordplaetze; ++r) paarungen << rekord_paarung(liste[r], mitDatum);
    return spaltengroesse(b, paarungen, breite, hoehe, false);
}

void rekord_block(PictureBox& b, double W, double H, Rekordart art, double oben, const std::vector<Rekordspiel>& spiele,
                  bool schluessel_ohne_ergebnis, double zeilenGroesse) {
    kasten_zeichnen(b, 0.1 * W, oben * H, W, (oben + 0.04) * H, kBlau);
    zellentext_an(b, 0.2 * W, oben * H, W, (oben + 0.04) * H, rekordart_titel(art), kWeiss, true);
    // Rank, pairing, result and key of every row in the rows' one size where one is given.
    const double groesse = b.fontSize;
    if (zeilenGroesse > 0) b.fontSize = zeilenGroesse;
    for (int r = 1; r <= 5; ++r) {
        const double y1 = (oben + 0.04 * r + 0.005) * H;
        const double y2 = y1 + kRekordZeile * H;
        kasten_zeichnen(b, 0.1 * W, y1, 0.15 * W, y2, kBlau);
        zellentext_an(b, 0.11 * W, y1, 0.15 * W, y2, druckForm(r), kWeiss, true);
        kasten_zeichnen(b, 0.16 * W, y1, W, y2, kWeiss);
        kasten_zeichnen(b, 0.95 * W, y1, W, y2, kSchwarz);
        if (r > static_cast<int>(spiele.size())) continue;
        const Rekordspiel& s = spiele[static_cast<std::size_t>(r - 1)];
        // The pairing ends where the result begins, the result where the key box begins.
        zeilentext_an(b, 0.17 * W, y1, 0.855 * W, y2, rekord_paarung(s, true), kSchwarz, false);
        // A game without a result shows its pairing and date, and its key where asked.
        if (s.hatErgebnis())
            zellentext_an(b, 0.86 * W, y1, 0.945 * W, y2, druckForm(s.tore_heim) + QStringLiteral(":") + druckForm(s.tore_gast),
                          kSchwarz, false);
        if (s.hatErgebnis() || schluessel_ohne_ergebnis)
            zellentext_an(b, 0.96 * W, y1, W, y2, druckForm(s.schluessel), kWeiss, true);
    }
    b.fontSize = groesse;
}

namespace {

// The share of the height a block's row takes.
constexpr double kSerienZeile = 0.25 / 8;

QString serien_tage(const SerienEintrag& e) { return QStringLiteral("(%1-%2)").arg(e.serie.erster).arg(e.serie.letzter); }

}  // namespace

double serien_groesse(PictureBox& b, const std::vector<std::pair<Serienart, const std::vector<SerienEintrag>*>>& listen) {
    const double W = b.breite(), H = b.hoehe();
    std::vector<Spaltenmass> masse{{{}, 0.185 * W, true}, {{QStringLiteral("Anzahl Spieltage")}, 0.18 * W},
                                   {{}, 0.235 * W},  {{}, 0.04 * W},
                                   {{}, 0.08 * W},   {{druckForm(8)}, 0.04 * W, true}};
    for (const auto& [art, liste] : listen) {
        masse[0].texte.append(serien_text(art));
        for (std::size_t i = 0; i < liste->size() && i < 8; ++i) {
            const SerienEintrag& e = (*liste)[i];
            masse[2].texte.append(e.mannschaft);
            masse[3].texte.append(druckForm(e.serie.laenge));
            masse[4].texte.append(serien_tage(e));
        }
    }
    return gemeinsame_spaltengroesse(b, masse, kSerienZeile * H);
}

void serien_ausgabe(PictureBox& b, Serienart art, const std::vector<SerienEintrag>& liste, double groesse) {
    const double W = b.breite();
    const double H = b.hoehe();
    const Blockort ort = blockort(art);
    const double bx = ort.x;
    const double by = ort.y;
    const double r = kSerienZeile;
    const double vorher = b.fontSize;
    b.fontSize = groesse > 0 ? groesse : serien_groesse(b, {{art, &liste}});

    // Every text keeps to its place in the row by the cell rule: a long club name ends, on
    // one line, before the length box, the days within the block.
    const double kopfOben = by * H, kopfUnten = (by + 0.03) * H;
    kasten_zeichnen(b, bx * W, kopfOben, (bx + 0.43) * W, kopfUnten, kGrau);
    zellentext_an(b, (bx + 0.06) * W, kopfOben, (bx + 0.245) * W, kopfUnten, serien_text(art), kSchwarz, true,
                  Zellenlage::AnfangInnen);
    zellentext_an(b, (bx + 0.25) * W, kopfOben, (bx + 0.43) * W, kopfUnten, QStringLiteral("Anzahl Spieltage"), kSchwarz,
                  false, Zellenlage::AnfangInnen);
    kasten_zeichnen(b, (bx + 0.01) * W, (by + 0.005) * H, (bx + 0.05) * W, (by + 0.025) * H, ort.marke);
    kasten_zeichnen(b, bx * W, (by + 0.03) * H, (bx + 0.43) * W, (by + 0.28) * H, kWeiss);

    for (int i = 1; i <= 8; ++i) {
        const double y = by + 0.03 + (i - 1) * r;
        const double oben = y * H, unten = (y + r) * H;
        b.filledBox(bx * W, oben, (bx + 0.43) * W, unten, i % 2 == 1 ? kHellgrau : kGrau);
        if (i <= static_cast<int>(liste.size())) {
            const SerienEintrag& e = liste[static_cast<std::size_t>(i - 1)];
            zellentext_an(b, (bx + 0.06) * W, oben, (bx + 0.295) * W, unten, e.mannschaft, kSchwarz, false,
                          Zellenlage::AnfangInnen);
            const double laengeOben = (y + 0.001) * H, laengeUnten = (y + r - 0.005) * H;
            kasten_zeichnen(b, (bx + 0.30) * W, laengeOben, (bx + 0.34) * W, laengeUnten, kWeiss);
            zellentext_an(b, (bx + 0.30) * W, oben, (bx + 0.34) * W, unten, druckForm(e.serie.laenge), kSchwarz, false,
                          Zellenlage::AnfangInnen);
            zellentext_an(b, (bx + 0.35) * W, oben, (bx + 0.43) * W, unten, serien_tage(e), kSchwarz, false,
                          Zellenlage::AnfangInnen);
        }
        kasten_zeichnen(b, (bx + 0.01) * W, oben, (bx + 0.05) * W, unten, kBlau, kWeiss);
        zellentext_an(b, (bx + 0.01) * W, oben, (bx + 0.05) * W, unten, druckForm(i), kWeiss, true,
                      Zellenlage::AnfangInnen);
    }
    b.box(bx * W, (by + 0.03) * H, (bx + 0.43) * W, (by + 0.28) * H, kSchwarz);
    b.fontSize = vorher;
}

void serien_ausgabe(const QString& text, const std::vector<SerienEintrag>& liste) {
    for (Serienart art : kAlleSerienarten)
        if (serien_text(art) == text) serien_ausgabe(mittelbild(), art, liste);
}

void serien_anzeigen() {
    dateien::druck_schluessel_schreiben(druck::serien);
    dateien::menue_sta_schreiben(QStringLiteral("Serien"));
    const SerienErgebnis e = serien_berechnen(dateien::aktuelle_liga_lesen());
    PictureBox& b = mittelbild();
    b.clear();
    if (e.keineDaten()) {
        keine_daten(b);
        return;
    }
    serien_dateien_schreiben(e);
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Ligastatistik"),
                         QStringLiteral("Serien"), 0.065);
    std::vector<std::pair<Serienart, const std::vector<SerienEintrag>*>> listen;
    for (Serienart art : kAlleSerienarten) listen.emplace_back(art, &e.liste(art));
    const double groesse = serien_groesse(b, listen);
    for (Serienart art : kAlleSerienarten) serien_ausgabe(b, art, e.liste(art), groesse);
}

void meisten_anzeigen() {
    dateien::druck_schluessel_schreiben(druck::meisten);
    gezeigte_rekordquelle_schreiben(false);
    const QString liga = dateien::aktuelle_liga_lesen();
    std::vector<Rekordspiel> spiele = rekordspiele_lesen(liga);
    PictureBox& b = mittelbild();
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild,
                         QStringLiteral("Ligastatistik: (") + liga + QStringLiteral(")"),
                         QStringLiteral("meiste Tore und höchste Siege"), 0.075);
    const std::vector<Rekordart> arten = {Rekordart::Heimsiege, Rekordart::Auswaertssiege, Rekordart::Tore};
    const double oben[] = {0.2, 0.45, 0.7};
    const std::vector<std::vector<Rekordspiel>> listen = rekordlisten(std::move(spiele), arten);
    const double groesse = rekord_paarungsgroesse(b, listen, kRekordPaarungBreite * W, kRekordZeile * H, true);
    for (std::size_t k = 0; k < arten.size(); ++k) rekord_block(b, W, H, arten[k], oben[k], listen[k], false, groesse);
}

void top6_anzeigen() {
    dateien::druck_schluessel_schreiben(druck::top6);
    dateien::menue_schreiben(QStringLiteral("Tabelle"));
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString eigene = dateien::aktuelle_mannschaft_lesen();
    const Top6Ergebnis e = top6_berechnen(liga);

    PictureBox& b = mittelbild();
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Ligastatistik"),
                         QStringLiteral("Top6-Tabelle"), 0.075);
    // One size for the six rows' places, names and figures, and at most that for the heads
    // over their columns.
    const std::vector<Tabellenzeile> sechs(e.tabelle.zeilen.begin(),
                                           e.tabelle.zeilen.begin() + std::min<std::ptrdiff_t>(6, e.tabelle.zeilen.size()));
    const double groesse = b.fontSize;
    const double zeilenGroesse = tabellen_zeilengroesse(b, W, 0.215 * W, sechs, eigene, false);
    b.fontBold = true;
    b.fontSize = std::min(groesse, zeilenGroesse);
    tabellen_spaltentitel_in(b, W, 0.16 * H, 0.19 * H);
    b.fontSize = groesse;
    b.fontBold = false;
    if (e.keineDaten()) {
        keine_daten(b);
        return;
    }
    // The games' list in one size: every match day, date, pairing and result fits its cell.
    std::vector<Spaltenmass> spielmasse{{{}, 0.02 * W, true}, {{}, 0.07 * W}, {{}, 0.27 * W}, {{}, 0.038 * W, true}};
    for (const Top6Spiel& s : e.spiele) {
        spielmasse[0].texte.append(druckForm(s.spieltag));
        spielmasse[1].texte.append(datum_text(s.paarung.datum));
        spielmasse[2].texte.append(s.paarung.heim + QStringLiteral(" - ") + s.paarung.gast);
        if (s.paarung.hatErgebnis())
            spielmasse[3].texte.append(s.paarung.tore_heim.toText() + QStringLiteral(":") + s.paarung.tore_gast.toText());
    }
    // Where a pairing does not fit its row on one line at 6 pt, the list begins right under the
    // table and its rows take the room down to the picture's foot, so that each pairing
    // stands whole on two lines rather than cut.
    double schritt = 0.02 * H;
    double listenOben = 0.5 * H;
    {
        const Schriftwahl klein(b, b.fontName, 6, false);
        const bool einzeilig = std::all_of(spielmasse[2].texte.begin(), spielmasse[2].texte.end(),
                                           [&](const QString& t) { return b.textWidth(t) <= spielmasse[2].breite; });
        if (!einzeilig) {
            listenOben = 0.45 * H;
            schritt = std::max(schritt, (bild_unten(b) - listenOben) / 15);
        }
    }
    b.fontSize = gemeinsame_spaltengroesse(b, spielmasse, schritt);
    for (std::size_t g = 0; g < e.spiele.size(); ++g)
        top6_spiel_zeichnen(b, W, listenOben, static_cast<int>(g) + 1, g % 2 == 0, e.spiele[g], eigene, schritt);
    b.fontSize = groesse;
    const std::vector<Ergebniseintrag> nachDatum = ergebnisliste_nach_datum(e.tabelle.ergebnisliste);
    for (int i = 1; i <= 6; ++i) {
        const Tabellenzeile* z = i <= e.tabelle.teams ? &e.tabelle.zeilen[static_cast<std::size_t>(i - 1)] : nullptr;
        top6_zeile_zeichnen(b, W, H, i, z, nachDatum, eigene, zeilenGroesse);
    }
}

void ligastatistik_ansichten_registrieren() {
    hauptfenster_ereignis_setzen(Hauptereignis::Serien, serien_anzeigen);
    hauptfenster_ereignis_setzen(Hauptereignis::DieMeisten, meisten_anzeigen);
    hauptfenster_ereignis_setzen(Hauptereignis::Top6Tabelle, top6_anzeigen);
}

}  // namespace pwk
