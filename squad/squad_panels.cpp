#include "squad/squad_panels.h"

#include "core/dateien/exchange_sort.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/store.h"
#include "core/kader/kader.h"
#include "core/kontakte/adressliste.h"
#include "core/laden/loaders.h"
#include "core/saison/ligaspiele.h"
#include "core/saison/notenschnitt.h"
#include "core/saison/saisonwerte.h"
#include "core/training/beteiligung.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>
#include <type_traits>
#include <utility>
#include <vector>

namespace pwk {

namespace {

const QColor kGrau = RGB(160, 160, 160);
const QColor kHellgrau = RGB(210, 210, 210);
const QColor kDunkelgrau = RGB(80, 80, 80);
const QColor kGelb = RGB(255, 255, 0);
const QColor kGruen = RGB(0, 255, 0);
const QString kTahoma = QStringLiteral("Tahoma");

QString txt(const Item& i) { return item_text(i); }

// A cell: the filled box with its black outline, and its text by the cell rule, starting at
// tx (nothing for an empty text).
void zelle(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& fuellung, double tx,
           const QString& t, const QColor& farbe = kSchwarz, bool fett = false) {
    kasten_zeichnen(b, x1, y1, x2, y2, fuellung);
    if (!t.isEmpty()) zellentext_an(b, tx, y1, x2, y2, t, farbe, fett);
}

// The two heading lines of a column in a heading band from oben to unten: the bold one in
// the band's upper half, the plain one in its lower half, each from x up to rechts by the
// cell rule.
void spaltenkopf(PictureBox& b, double x, double rechts, double oben, double unten, const QString& fett,
                 const QString& normal) {
    const double mitte = (oben + unten) / 2;
    zellentext_an(b, x, oben, rechts, mitte, fett, kSchwarz, true);
    if (!normal.isEmpty()) zellentext_an(b, x, mitte, rechts, unten, normal, kSchwarz, false);
}

// The pitch of SpK A's card and age columns, in picture widths.
constexpr double kKartenspalte = 0.05;

// A column group's heading: the bold title over the group, and below it each figure
// column's own label from that column's left edge, the columns `schritt` wide from x, so
// every label stands over its figures whatever the picture's width.
void spaltenkoepfe(PictureBox& b, double x, double schritt, double rechts, double oben, double unten,
                   const QString& fett, const QStringList& spalten) {
    const double mitte = (oben + unten) / 2;
    zellentext_an(b, x, oben, rechts, mitte, fett, kSchwarz, true);
    for (int i = 0; i < spalten.size(); ++i) {
        const double x0 = x + i * schritt;
        zellentext_an(b, x0, mitte, i + 1 < spalten.size() ? x0 + schritt : rechts, unten, spalten[i], kSchwarz, false);
    }
}

void fehler_anfuegen(QStringList& ziel, const QStringList& neu) {
    for (const QString& f : neu)
        if (!ziel.contains(f)) ziel << f;
}

// The squad of the store's current squad file, or the store's squad when the file cannot
// be read (named).
KaderDaten kader_holen(const QString& kader, QStringList& fehler) {
    KaderDaten k;
    if (!dateifehler_sammeln(fehler, [&] { k = kader_lesen(kader); })) return daten().kader_daten;
    return k;
}

struct Namensteile {
    QString vorname;
    QString nachname;
};
Namensteile teilen(const QString& name) {
    Namensteile t;
    name_teilen(name, t.nachname, t.vorname);
    return t;
}

}  // namespace

// --- Short info ------------------------------------------------------------------------------

QStringList kurzinfo_spieler_zeichnen(PictureBox& b, const QString& spieler, const KurzinfoOptionen& ko) {
    SaisonwerteOptionen o = ko.werte;
    o.karten = false;
    const Saisonergebnis e = spieler_saisonwerte(QStringList{spieler}, o);
    const SpielerSaisonwerte& w = e.spieler.front();
    QStringList fehler = e.dateifehler;
    const KaderDaten k = kader_holen(e.kader, fehler);

    b.clear();
    const double W = ko.W > 0 ? ko.W : b.scaleWidth();
    const double H = ko.H > 0 ? ko.H : b.scaleHeight();
    const double L = ko.links * W;
    if (ko.druckbaender) {
        // Within the frame round the block, from its left edge to its right one.
        const double links = ko.rahmen_links * W, rechts = 1.1 * W;
        kasten_zeichnen(b, links, 0.07 * H, rechts, 0.1 * H, kDunkelgrau);
        zellentext_an(b, 0.1 * W, 0.07 * H, W, 0.1 * H, QStringLiteral("Kurzinfo - Spieler"), kWeiss, true);
        kasten_zeichnen(b, links, 0.1 * H, rechts, 0.15 * H, kHellgrau);
        b.fontSize = 16;
        zellentext_an(b, 0.1 * W, 0.1 * H, W, 0.15 * H, spieler, kSchwarz, true);
        b.fontSize = 8;
    } else {
        titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Kurzinfo - Spieler"), spieler,
                             0.075);
    }
    // The block's texts, from the headings down to the contact line, are set once the block
    // is laid out, all in one size: the largest at which every heading, figure, name and
    // date fits its cell, so that neither a column nor a row of the block jumps between
    // sizes.
    // On paper every row of the block on one baseline.
    Koerpertexte block(ko.druckbaender ? Zellenlage::AnfangInnen : Zellenlage::Mitte);
    const auto text = [&](double x, double y, double rechts, double unten, const QString& t, const QColor& farbe,
                          bool fett) { block.dazu(x, y, rechts, unten, t, farbe, fett); };
    const auto kopf = [&](double x, double rechts, double oben, double unten, const QString& fett, const QString& normal) {
        const double mitte = (oben + unten) / 2;
        text(x, oben, rechts, mitte, fett, kSchwarz, true);
        text(x, mitte, rechts, unten, normal, kSchwarz, false);
    };
    const auto feld = [&](double x1, double y1, double x2, double y2, const QColor& fuellung, double tx, const QString& t,
                          const QColor& farbe = kSchwarz, bool fett = false) {
        kasten_zeichnen(b, x1, y1, x2, y2, fuellung);
        text(tx, y1, x2, y2, t, farbe, fett);
    };
    const double BL = ko.band_links * W;
    if (ko.band_umrandet)
        kasten_zeichnen(b, BL, ko.band_oben * H, 1.1 * W, 0.2 * H, kGrau);
    else
        b.filledBox(BL, ko.band_oben * H, 1.1 * W, 0.2 * H, kGrau);
    if (ko.druckbaender) {
        b.fontName = kTahoma;
        b.fontSize = 8;
    }
    // The headings in the band's two halves, each up to the next column rule; they start at
    // the heading line or the band's top, whichever is lower.
    const double k1 = std::max(ko.kopfzeile, ko.band_oben) * H;
    kopf(0.1 * W, 0.33 * W, k1, 0.2 * H, QStringLiteral("Nr. / Name"), QString());
    // The last column's box runs on to 1.05 W: its heading and birthday have the room up to
    // its end, as far as the picture shows it.
    const double sonstiges_rechts = std::max(W, bis_bildrand(b, 1.05 * W) - 0.005 * W);
    // On paper each figure column's head stands over its own column, from the figures' left
    // edge up to the next column's: the five game figures, attendance count and its two shares,
    // age and birthday. The screen's picture is too narrow for that at the block's size and
    // keeps each group's heads on one line.
    const double spalten[] = {0.35, 0.40, 0.45, 0.50, 0.55, 0.62, 0.638, 0.69, 0.755, 0.84, 0.85, 0.9};
    const QString spaltenkoepfe[] = {QStringLiteral("Sp"),    QStringLiteral("Einw."),  QStringLiteral("Ausw."),
                                     QStringLiteral("Tore"),  QStringLiteral("Vorlag."), QString(),
                                     QStringLiteral("TG"),    QStringLiteral("in%"),    QStringLiteral("in%(-4)"),
                                     QString(),               QStringLiteral("Alter"),  QStringLiteral("Geburtstag")};
    const double mitte = (k1 + 0.2 * H) / 2;
    const bool je_spalte = ko.druckbaender;
    kopf(0.34 * W, 0.62 * W, k1, 0.2 * H, QStringLiteral("Spielstatistik"),
         je_spalte ? QString() : QStringLiteral("Sp Einw. Ausw. Tore Vorlag."));
    kopf(0.63 * W, 0.84 * W, k1, 0.2 * H, QStringLiteral("Trainingsbeteili."),
         je_spalte ? QString() : QStringLiteral("  TG      in%   in%(-4)"));
    kopf(0.85 * W, sonstiges_rechts, k1, 0.2 * H, QStringLiteral("Sonstiges"),
         je_spalte ? QString() : QStringLiteral("Alter  Geburtstag"));
    for (int s = 0; s < 12 && je_spalte; ++s) {
        if (spaltenkoepfe[s].isEmpty()) continue;
        const double rechts = s == 11 ? sonstiges_rechts : spalten[s + 1] * W;
        text(spalten[s] * W, mitte, rechts, 0.2 * H, spaltenkoepfe[s], kSchwarz, false);
    }
    b.fontBold = false;
    const double r = 0.8 * H / 25;
    const Date heute = pwk::heute();
    // The five figures of a competition, each from its place up to the next one's.
    const auto figuren = [&](double oben, double unten, double rechts, const Spielwerte& s) {
        const int v[] = {s.spiele, s.eingewechselt, s.ausgewechselt, s.tore, s.vorlagen};
        for (int f = 0; f < 5; ++f)
            text((0.35 + 0.05 * f) * W, oben, f < 4 ? (0.4 + 0.05 * f) * W : rechts, unten, druckForm(v[f]), kSchwarz,
                 false);
    };

    int treffer = 0;
    for (int i = 1; i <= k.kader_anzahl; ++i) {
        if (txt(k.kader_name[i]) != spieler) continue;
        ++treffer;
        b.filledBox(L, 0.2 * H, 1.1 * W, 0.2 * H + r, treffer % 2 == 1 ? kHellgrau : kWeiss);
        const double ob1 = 0.2 * H + 0.005 * H, u1 = 0.2 * H + r - 0.005 * H;
        feld(0.065 * W, ob1, 0.1 * W, u1, kBlau, 0.066 * W, druckForm(i), kWeiss);
        kasten_zeichnen(b, 0.11 * W, ob1, 0.325 * W, u1, kWeiss);
        kasten_zeichnen(b, 0.34 * W, ob1, 0.61 * W, u1, kWeiss);
        kasten_zeichnen(b, 0.63 * W, ob1, 0.82 * W, u1, kWeiss);
        if (w.trainings_teilgenommen != 0)
            text(0.638 * W, ob1, 0.69 * W, u1, druckForm(w.trainings_teilgenommen), kSchwarz, false);
        // On paper the two shares each in its own column, under its head; on screen on one line.
        if (je_spalte) {
            text(0.69 * W, ob1, 0.755 * W, u1, druckForm(w.beteiligung_prozent), kSchwarz, false);
            text(0.755 * W, ob1, 0.82 * W, u1, druckForm(w.beteiligung_prozent_letzte4), kSchwarz, false);
        } else {
            text(0.69 * W, ob1, 0.82 * W, u1,
                 druckForm(w.beteiligung_prozent) + QStringLiteral("  ") + druckForm(w.beteiligung_prozent_letzte4),
                 kSchwarz, false);
        }
        kasten_zeichnen(b, 0.85 * W, ob1, 1.05 * W, u1, kWeiss);
        text(0.115 * W, ob1, 0.325 * W, u1, txt(k.kader_name[i]), kSchwarz, false);
        figuren(ob1, u1, 0.61 * W, w.liga);
        // A birthday that is no date leaves the age empty; everything else is drawn.
        if (const auto alter = alter_in_jahren(k.kader_geburtstag[i], heute))
            text(0.85 * W, ob1, 0.9 * W, u1, druckForm(*alter), kSchwarz, false);
        text(0.9 * W, ob1, sonstiges_rechts, u1, txt(k.kader_geburtstag[i]), kSchwarz, false);
        b.filledBox(L, 0.25 * H, 1.1 * W, 0.3 * H, kGrau);

        const double o2 = 0.2 * H + 1.5 * r + 0.005 * H, u2 = 0.2 * H + 2.5 * r - 0.005 * H;
        for (int kk = 1; kk <= (ko.positionen ? 4 : 0); ++kk) {
            const double x = (0.63 + 0.0475 * (kk - 1)) * W;
            const bool code = kk % 2 == 1;
            const std::size_t p = kk <= 2 ? 0 : 1;
            const QString wert = p >= w.positionen.size() ? QString()
                                 : code                   ? w.positionen[p].code
                                                          : druckForm(w.positionen[p].starts);
            feld(x, o2, (0.63 + 0.0475 * kk) * W, u2, code ? kBlau : kWeiss, x + 0.005 * W, wert, code ? kWeiss : kSchwarz,
                 true);
        }
        const auto wettbewerbszeile = [&](double oben, const QString& titel, const Spielwerte& s) {
            const double unten = oben + r - 0.01 * H;
            text(0.115 * W, oben, 0.33 * W, unten, titel, kSchwarz, true);
            kasten_zeichnen(b, 0.34 * W, oben, 0.6 * W, unten, kWeiss);
            figuren(oben, unten, 0.6 * W, s);
        };
        wettbewerbszeile(o2, QStringLiteral("Pokal:"), w.pokal);
        wettbewerbszeile(0.2 * H + 2.3 * r + 0.005 * H, QStringLiteral("Freundschaftssp.:"), w.freundschaft);
    }
    // The column rules part the short info's columns and end below its rows; the frame may
    // reach further down round what follows on the page, which they would strike through.
    const double block_unten = 0.27 * H + r;
    const double rahmen_unten = ko.rahmen_unten > 0 ? ko.rahmen_unten * H : block_unten;
    for (double x : {0.84, 0.62, 0.33})
        b.line(x * W, ko.rahmen_oben * H, x * W, std::min(rahmen_unten, block_unten), kSchwarz);
    b.box(ko.rahmen_links * W, ko.rahmen_oben * H, 1.1 * W, rahmen_unten, kSchwarz);

    // The contact line: every squad position up to the count holding the selected name.
    if (!spieler.isEmpty()) {
        const double ok = 0.3 * H + 0.25 * r + 0.005 * H, u = 0.3 * H + 1.25 * r - 0.005 * H;
        for (int i = 1; i <= k.kader_anzahl; ++i) {
            if (txt(k.kader_name[i]) != spieler) continue;
            const std::pair<std::pair<double, double>, QString> felder[] = {
                {{0.065, 0.45}, txt(k.kader_strasse[i])},
                {{0.46, 0.61}, txt(k.kader_telefon1[i])},
                {{0.62, 0.75}, txt(k.kader_telefon2[i])},
                {{0.76, 0.99}, txt(k.kader_handy[i])},
            };
            for (const auto& [x, t] : felder) feld(x.first * W, ok, x.second * W, u, kWeiss, x.first * W + 0.01 * W, t);
        }
    }
    block.setzen(b);
    b.fontName = kTahoma;
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    return fehler;
}

// --- Squad overview A ------------------------------------------------------------------------

namespace {

struct KaderZeileA {
    int kaderposition = 0;
    Namensteile teile;
    Item geburtstag;
    SpielerSaisonwerte werte;
};

// Cell and text colour of a share.
std::pair<QColor, QColor> anteilfarben(double v) {
    if (v < 0.5) return {kRot, kWeiss};
    if (v < 0.75) return {kGelb, kSchwarz};
    return {kGruen, kSchwarz};
}

// A share as a whole percentage ("0%"), for a cell of the width; where the cell has no room
// for it even at the smallest size of the cell rule, without the percent sign (the column's
// heading names the unit), so that the figure is never cut.
QString anteil_in_zelle(PictureBox& b, double v, double breite) {
    const QString mit = formatZahl(v, QStringLiteral("0%"));
    const double groesse = b.fontSize;
    b.fontSize = 6;
    const bool passt = b.textWidth(mit) <= breite;
    b.fontSize = groesse;
    return passt ? mit : formatZahl(v * 100, QStringLiteral("0"));
}

void fenster_zustand_schreiben() {
    dateien::wert_schreiben(dateien::timer, QStringLiteral("spielerkader"));
    dateien::menue_schreiben(QStringLiteral("Spielerkader"));
}

void leerer_kader(PictureBox& b, bool mit_kopf) {
    b.clear();
    titelbalken_auf_bild(b, BalkenStil::Zweiter, BalkenOrt::Hauptbild, QStringLiteral("Info"),
                         QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
    if (mit_kopf)
        titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Mannschaft"),
                             QStringLiteral("Spielerkader"), 0.075);
}

// The exchange order by a key; names (text keys) in German order, as a person reads them.
template <class Zeile, class Schluessel>
void tauschordnen(std::vector<Zeile>& z, Schluessel schluessel) {
    const auto vor = [](const auto& a, const auto& b) {
        if constexpr (std::is_same_v<std::decay_t<decltype(a)>, QString>)
            return deutsch_vor(a, b);
        else
            return a < b;
    };
    tauschsortieren(
        0, static_cast<int>(z.size()) - 1, Tauschschleife::Voll,
        [&](int i, int j) { return vor(schluessel(z[static_cast<std::size_t>(i)]), schluessel(z[static_cast<std::size_t>(j)])); },
        [&](int i, int j) { std::swap(z[static_cast<std::size_t>(i)], z[static_cast<std::size_t>(j)]); });
}

}  // namespace

QStringList spielerkader_a_zeichnen(PictureBox& b) {
    const AktuelleAuswahl& a = daten().aktuelle_auswahl;
    if (!beteiligungsdatei_vorhanden(BeteiligungsLayout::Kodiert, txt(a.aktuelle_trainingsdatei))) {
        msgbox(kMeldungKeineTrainingsdatei, Knoepfe::Ok, kTitelInfo);
        return {};
    }
    fenster_zustand_schreiben();
    b.fontName = kTahoma;
    QStringList fehler;
    const KaderDaten k = kader_holen(txt(a.aktueller_kader), fehler);
    if (k.kader_anzahl < 1) {
        leerer_kader(b, true);
        return fehler;
    }
    QStringList namen;
    for (int i = 1; i <= k.kader_anzahl; ++i) namen << txt(k.kader_name[i]);
    SaisonwerteOptionen o;
    o.pokal = o.freundschaft = false;
    o.karten = true;
    o.positionsregel = Positionsregel::JedeZone;
    o.beteiligung = Beteiligungsregel::GeplanteTage;
    o.auswahl_neu_lesen = false;
    Saisonergebnis e = spieler_saisonwerte(namen, o);
    fehler_anfuegen(fehler, e.dateifehler);

    std::vector<KaderZeileA> zeilen;
    for (int i = 1; i <= k.kader_anzahl; ++i)
        zeilen.push_back({i, teilen(namen[i - 1]), k.kader_geburtstag[i], std::move(e.spieler[static_cast<std::size_t>(i - 1)])});
    tauschordnen(zeilen, [](const KaderZeileA& z) { return z.teile.nachname; });

    const int N = static_cast<int>(zeilen.size());
    // The depth of a name's letters at 6 pt, from the marks over "Ö" to the tail of "g", with
    // the cell's outline above and below: the least height of a row's cell.
    const auto zellenhoehe6 = [&] {
        const Schriftwahl klein(b, kTahoma, 6, false);
        return zeilen_hoehe(b, Zellenlage::AnfangInnen) + 3 * b.abbildung().proPixelY;
    };
    // On the screen, where a full squad's rows in the picture would be lower than that, the
    // centre picture grows so that every row holds its letters, and its place scrolls.
    HauptFenster& haupt = hauptfenster();
    if (&b == haupt.hauptbild && N * zellenhoehe6() > 0.8 * b.scaleHeight())
        haupt.hauptbildHoehe(N * zellenhoehe6() / 0.8 + b.hoehe() - b.scaleHeight());
    b.clear();
    b.fontBold = false;
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    const int n = std::min(N, 45);
    // Every player keeps a readable row of his own: the rows reach down to the picture's foot
    // at the most.
    const double h = listen_zeilenabstand(b, 0.85 * H / n, N, 0.2 * H, bild_unten(b), 0.7);
    b.fontName = kTahoma;
    b.fontSize = 8;
    // Each cell starts a little below its row's top (0.003 H, the league figures 0.005 H);
    // where the rows are so close that the cell would then be lower than a line at 6 pt, the
    // cell gives up as much of that gap as it needs, so the letters (the dots over "Ö", the
    // tops of capitals) stay inside its outline.
    const double zeile6 = zellenhoehe6();
    // The number column begins at 0.065 W, or at the picture's left edge where the picture's
    // origin (500, 500) puts 0.065 W left of it on a narrow picture.
    const double nummerLinks = std::max(0.065 * W, b.scaleLeft() + b.abbildung().proPixelX);
    const auto abstand = [&](double entwurf) { return std::clamp(h - zeile6, 0.0, entwurf); };
    const double zellenabstand = abstand(0.003 * H);
    const double ligaabstand = abstand(0.005 * H);
    const Date heute = pwk::heute();
    // The rows are walked twice: first to measure every cell's text, for the body's one size,
    // then to draw them at it.
    Koerpergroesse koerper;
    bool messen = true;
    const auto feld = [&](double x1, double y1, double x2, double y2, const QColor& fuellung, double tx, const QString& t,
                          const QColor& farbe = kSchwarz) {
        if (messen)
            koerper.dazu(x2 - tx, y2 - y1, t);
        else
            zelle(b, x1, y1, x2, y2, fuellung, tx, t, farbe);
    };
    const auto zeilen_gehen = [&] {
    int gruppe = 0;
    for (int r = 1; r <= N; ++r) {
        const KaderZeileA& z = zeilen[static_cast<std::size_t>(r - 1)];
        const SpielerSaisonwerte& w = z.werte;
        const double top = 0.2 * H + (r - 1) * h, bottom = 0.2 * H + r * h;
        const double oben = top + zellenabstand;
        if (++gruppe == 6) {
            gruppe = 1;
            if (!messen) b.line(nummerLinks, top + 0.002 * H, W, top + 0.002 * H, kDunkelgrau);
        }
        feld(nummerLinks, oben, 0.1 * W, bottom, kBlau, nummerLinks + 0.001 * W, druckForm(r), kWeiss);
        feld(0.11 * W, oben, 0.26 * W, bottom, kWeiss, 0.115 * W, z.teile.nachname + QStringLiteral(", ") + z.teile.vorname);
        for (std::size_t kk = 0; kk < 2 && kk < w.positionen.size(); ++kk) {
            if (w.positionen[kk].starts <= 0) continue;
            const double x0 = 0.27 * W + static_cast<double>(kk) * 0.06 * W;
            feld(x0, oben, x0 + 0.03 * W, bottom, kBlau, x0 + 0.003 * W, w.positionen[kk].code, kWeiss);
            feld(x0 + 0.03 * W, oben, x0 + 0.06 * W, bottom, kWeiss, x0 + 0.031 * W, druckForm(w.positionen[kk].starts));
        }
        const int liga[] = {w.liga.spiele, w.liga.eingewechselt, w.liga.ausgewechselt, w.liga.tore, w.liga.vorlagen};
        for (int kk = 1; kk <= 5; ++kk) {
            const int v = liga[kk - 1];
            if (v <= 0) continue;
            const double x0 = 0.4 * W + (kk - 1) * 0.035 * W;
            feld(x0, top + ligaabstand, 0.4 * W + kk * 0.035 * W - 0.0035 * W, bottom,
                 kk == 1 ? RGB(200, 200, 255) : kk == 4 ? RGB(200, 255, 200) : kWeiss, x0 + 0.001 * W, druckForm(v));
        }
        const double beteiligung[] = {static_cast<double>(w.trainings_teilgenommen), w.beteiligung_prozent,
                                      static_cast<double>(w.teilgenommen_letzte4), w.beteiligung_prozent_letzte4};
        for (int kk = 1; kk <= 4; ++kk) {
            const double v = beteiligung[kk - 1];
            if (v <= 0) continue;
            const double x0 = 0.6 * W + (kk - 1) * 0.04 * W;
            const double x1 = 0.6 * W + kk * 0.04 * W - 0.004 * W;
            if (kk % 2 == 1) {
                feld(x0, oben, x1, bottom, kWeiss, x0 + 0.001 * W, druckForm(v));
                continue;
            }
            // A share below 1 starts a little further right, under the digits of "100%",
            // where it has the room at the picture's size; else it takes the whole cell.
            const auto [fuellung, schrift] = anteilfarben(v);
            const QString anteil = anteil_in_zelle(b, v, x1 - x0 - 0.001 * W);
            const double einzug = v < 1 && b.textWidth(anteil) <= x1 - x0 - 0.003 * W ? 0.002 * W : 0;
            feld(x0, oben, x1, bottom, fuellung, x0 + 0.001 * W + einzug, anteil, schrift);
        }
        const std::optional<int> alter = alter_in_jahren(z.geburtstag, heute);
        const int karten[] = {w.liga_gelb, w.liga_gelb_rot, w.liga_rot, alter.value_or(0)};
        for (int kk = 1; kk <= 4; ++kk) {
            const int v = karten[kk - 1];
            if (v <= 0) continue;
            const double x0 = 0.8 * W + (kk - 1) * kKartenspalte * W;
            feld(x0, oben, 0.8 * W + kk * kKartenspalte * W - 0.0035 * W, bottom, kk == 4 ? kBlau : kWeiss, x0 + 0.001 * W,
                 druckForm(v), kk == 4 ? kWeiss : kSchwarz);
        }
    }
    };
    zeilen_gehen();
    // The headings over the columns take the body's size, so that no column or heading row
    // mixes sizes.
    const double koerpergroesse = koerper.groesse(b);
    b.fontSize = koerpergroesse;
    kasten_zeichnen(b, 0, 0.162 * H, 1.1 * W, 0.2 * H, kGrau);
    const auto regel = [&](double x) { b.line(x * W, 0.15 * H, x * W, 0.15 * H + (n + 2) * h, kSchwarz); };
    // Each column's headings up to the next rule, in the band's two halves.
    const auto kopf = [&](double x, double rechts, const char* fett, const char* normal) {
        spaltenkopf(b, x * W, rechts * W, 0.162 * H, 0.2 * H, QString::fromUtf8(fett), QString::fromUtf8(normal));
    };
    kopf(nummerLinks / W, 0.265, "Nr. / Name", "");
    regel(0.265);
    kopf(0.27, 0.395, "Positionen", "Top2-Starter");
    regel(0.395);
    spaltenkoepfe(b, 0.4 * W, 0.035 * W, 0.595 * W, 0.162 * H, 0.2 * H, QStringLiteral("Spielstatistik - Liga"),
                  {QStringLiteral("SP"), QStringLiteral("EW"), QStringLiteral("AW"), QStringLiteral("TO"), QStringLiteral("VO")});
    regel(0.595);
    kopf(0.6, 0.795, "Trainingsbeteiligung", "alle/2Wo [Anzahl/in%]");
    regel(0.795);
    // The card and age columns stand kKartenspalte apart, so that each label has the room of
    // its column at a 1024-pixel screen's picture ("Ge/Ro" the widest).
    spaltenkoepfe(b, 0.8 * W, kKartenspalte * W, W, 0.162 * H, 0.2 * H, QStringLiteral("Karten"),
                  {QStringLiteral("Gelb"), QStringLiteral("Ge/Ro"), QStringLiteral("Rot"), QStringLiteral("Alter")});
    b.fontBold = false;

    b.fontSize = koerpergroesse;
    messen = false;
    zeilen_gehen();
    b.fontSize = 8;
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Mannschaft"),
                         QStringLiteral("Spielerkader"), 0.075);
    return fehler;
}

// --- Squad overview B ------------------------------------------------------------------------

namespace {

int g_kader_b_sortierung = 0;
std::array<std::array<int, kZehnWerteSlots + 1>, 10> g_zehn_werte{};

struct Positionsart {
    const char* code;
    QColor zelle;
    QColor schrift;
};
const Positionsart kPositionen[] = {
    {"TW", RGB(255, 0, 0), kWeiss},          {"LV", RGB(80, 255, 80), kSchwarz},   {"IV", RGB(150, 255, 150), kSchwarz},
    {"RV", RGB(200, 255, 200), kSchwarz},    {"DM", RGB(130, 130, 255), kWeiss},   {"LM", RGB(100, 100, 255), kWeiss},
    {"RM", RGB(190, 190, 255), kSchwarz},    {"OM", RGB(160, 160, 255), kSchwarz}, {"ST", RGB(255, 255, 0), kSchwarz},
};
int positionsrang(const QString& code) {
    for (int i = 0; i < 9; ++i)
        if (code == QLatin1String(kPositionen[i].code)) return i + 1;
    return 0;
}

struct KaderZeileB {
    int kaderposition = 0;
    Namensteile teile;
    QString position;
    int rang = 0;
    int details = 0;  // the last details record naming the player; 0 none
    SpielerSaisonwerte werte;
};

}  // namespace

int kader_b_sortierung() { return g_kader_b_sortierung; }
std::array<std::array<int, kZehnWerteSlots + 1>, 10>& zehn_werte_felder() { return g_zehn_werte; }
void zehn_werte_leeren(int bis_slot) {
    for (auto& feld : g_zehn_werte)
        for (int i = 1; i <= bis_slot && i <= kZehnWerteSlots; ++i) feld[static_cast<std::size_t>(i)] = 0;
}

QStringList spielerkader_b_zeichnen(PictureBox& b) {
    fenster_zustand_schreiben();
    b.fontName = kTahoma;
    const Datenbestand& ds = daten();
    const KaderDaten& k = ds.kader_daten;
    const int N = k.kader_anzahl;
    zehn_werte_leeren(std::min(N, kZehnWerteSlots));
    if (N < 1) {
        leerer_kader(b, false);
        return {};
    }
    QStringList namen;
    for (int i = 1; i <= N; ++i) namen << txt(k.kader_name[i]);
    SaisonwerteOptionen o;
    o.liga = false;
    o.positionen = false;
    o.beteiligung = Beteiligungsregel::Keine;
    o.auswahl_neu_lesen = false;
    Saisonergebnis e = spieler_saisonwerte(namen, o);

    std::vector<KaderZeileB> zeilen;
    const DetailsDaten& d = ds.details_daten;
    for (int p = 1; p <= N; ++p) {
        KaderZeileB z;
        z.kaderposition = p;
        z.teile = teilen(namen[p - 1]);
        for (int r = 1; r <= d.details_anzahl; ++r)
            if (txt(d.details_name[r]) == namen[p - 1]) {
                z.details = r;
                z.position = txt(d.details_wert[21][r]);
            }
        z.rang = positionsrang(z.position);
        z.werte = std::move(e.spieler[static_cast<std::size_t>(p - 1)]);
        if (p <= kZehnWerteSlots) {
            const std::array<int, 10> zehn = z.werte.zehn_werte();
            for (std::size_t f = 0; f < 10; ++f) g_zehn_werte[f][static_cast<std::size_t>(p)] = zehn[f];
        }
        zeilen.push_back(std::move(z));
    }
    g_kader_b_sortierung = g_kader_b_sortierung != 1 ? 1 : 2;
    const bool nach_position = g_kader_b_sortierung == 2;
    if (nach_position)
        tauschordnen(zeilen, [](const KaderZeileB& z) { return z.rang; });
    else
        tauschordnen(zeilen, [](const KaderZeileB& z) { return z.teile.nachname; });

    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    const int n = std::min(N, 45);
    b.clear();
    b.fontName = kTahoma;
    b.fontSize = 8;
    b.fontBold = false;
    // Every player keeps a readable row of his own: the rows reach down to the picture's foot
    // at the most.
    const double r = listen_zeilenabstand(b, 0.85 * H / n, N, 0.2 * H, bild_unten(b), 0.7);
    // The row number, position and name cells start no further left than the picture's drawing
    // area, so that the row numbers show; where it begins right of 0.04 W they move right
    // together and the name cell gives up the room.
    const double links = std::max(0.04 * W, b.scaleLeft()) - 0.04 * W;
    // The rows are walked twice: first to measure every cell's text, for the body's one size,
    // then to draw them at it.
    Koerpergroesse koerper;
    bool messen = true;
    const auto feld = [&](double x1, double y1, double x2, double y2, const QColor& fuellung, double tx, const QString& t,
                          const QColor& farbe = kSchwarz, bool fett = false) {
        if (messen)
            koerper.dazu(x2 - tx, y2 - y1, t, fett);
        else
            zelle(b, x1, y1, x2, y2, fuellung, tx, t, farbe, fett);
    };
    const auto zeilen_gehen = [&] {
    for (int i = 1; i <= N; ++i) {
        const KaderZeileB& z = zeilen[static_cast<std::size_t>(i - 1)];
        const double y1 = 0.2 * H + (i - 1) * r + 0.003 * H, y2 = 0.2 * H + i * r;
        feld(0.04 * W + links, y1, 0.065 * W + links, y2, kWeiss, 0.041 * W + links, druckForm(i));
        QColor fuellung = kBlau, schrift = kWeiss;
        // An unknown position keeps the blue cell with white text, black on that blue being
        // too dark to read.
        if (nach_position && z.rang > 0) {
            fuellung = kPositionen[z.rang - 1].zelle;
            schrift = kPositionen[z.rang - 1].schrift;
        }
        feld(0.07 * W + links, y1, 0.1 * W + links, y2, fuellung, 0.073 * W + links, z.position, schrift, true);
        feld(0.11 * W + links, y1, 0.26 * W, y2, kWeiss, 0.113 * W + links,
              z.teile.nachname + QStringLiteral(", ") + z.teile.vorname);
        if (!messen && i >= 6 && (i - 1) % 5 == 0)
            b.line(0.065 * W + links, 0.2 * H + (i - 1) * r + 0.002 * H, W, 0.2 * H + (i - 1) * r + 0.002 * H, kDunkelgrau);
        const std::array<int, 10> zehn = z.werte.zehn_werte();
        for (int teil = 0; teil < 2; ++teil) {
            const double x = teil == 0 ? 0.27 : 0.47;
            for (int kk = 1; kk <= 5; ++kk) {
                const int v = zehn[static_cast<std::size_t>(teil * 5 + kk - 1)];
                if (!(kk == 1 || kk == 4 || v > 0)) continue;
                const double x0 = x * W + (kk - 1) * 0.035 * W;
                feld(x0, y1, x * W + kk * 0.035 * W - 0.1 * 0.035 * W, y2,
                      kk == 1 ? RGB(200, 200, 255) : kk == 4 ? RGB(200, 255, 200) : kWeiss, x0 + 0.001 * W, druckForm(v));
            }
        }
        // A player without a details record has no rating cells.
        if (z.details == 0) continue;
        for (int kk = 1; kk <= 13; ++kk) {
            const Item& wert = d.details_wert[static_cast<std::size_t>(kk)][z.details];
            int v = 0;
            try {
                v = wert.isEmpty() ? 0 : wert.toInt();
            } catch (const std::exception&) {
                v = 0;
            }
            if (v <= 0) continue;
            const double x0 = 0.67 * W + (kk - 1) * 0.025 * W;
            feld(x0, y1, 0.67 * W + kk * 0.025 * W - 0.1 * 0.025 * W, y2,
                  v == 7 || v == 8 ? RGB(210, 255, 210) : v >= 9 ? kGruen : kWeiss, x0 + 0.001 * W, druckForm(v));
        }
    }
    };
    b.fontSize = 8;
    zeilen_gehen();
    // The headings over the columns take the body's size, so that no column or heading row
    // mixes sizes.
    const double koerpergroesse = koerper.groesse(b);
    b.fontSize = koerpergroesse;
    kasten_zeichnen(b, 0, 0.162 * H, 1.1 * W, 0.2 * H, kGrau);
    spaltenkopf(b, 0.1 * W + links, 0.265 * W, 0.162 * H, 0.2 * H, QStringLiteral("Nr. / Name"), QString());
    spaltenkopf(b, 0.27 * W, 0.465 * W, 0.162 * H, 0.2 * H, QStringLiteral("Spielstatistik - Pokal"),
                QStringLiteral("Sp Einw. Ausw. Tore Vorlag."));
    spaltenkopf(b, 0.47 * W, 0.665 * W, 0.162 * H, 0.2 * H, QStringLiteral("Spielstatistik - Freunds."),
                QStringLiteral("Sp Einw. Ausw. Tore Vorlag."));
    for (double x : {0.265, 0.465, 0.665}) b.line(x * W, 0.15 * H, x * W, 0.15 * H + (n + 2) * r, kSchwarz);
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Mannschaft"),
                         QStringLiteral("Spielerkader"), 0.075);

    // Legend of the ratings. Its unit is the row pitch of a full squad, whatever the squad's
    // size. The title stands above the heading band; the entries, four to a column, below
    // the band's colour strip down to the column numbers, each column one cell with a rule
    // between its entries, so that every entry's line starts inside its cell.
    {
        const double q = 0.85 * H / 45;
        const double x1 = 0.67 * W, y1 = 0.1 * H - 2 * q + 0.003 * H;
        // The legend's title and entries at one size.
        b.fontSize = 6;
        zelle(b, x1, y1, 0.67 * W + 4 * 0.08 * W - 0.02 * 0.08 * W, 0.1 * H - q, kBlau, x1 + 0.003 * W,
              QStringLiteral("Spielerprofil - Details"), kWeiss, true);
        const double oben = 0.108 * H, unten = 0.2 * H - q, erste = oben + 0.002 * H, p = (unten - erste) / 4;
        for (int spalte = 1; spalte <= 4; ++spalte) {
            const int von = 4 * (spalte - 1) + 1, eintraege = std::min(4, 13 - von + 1);
            const double lx = 0.67 * W + (spalte - 1) * 0.08 * W, rx = 0.67 * W + spalte * 0.08 * W - 0.02 * 0.08 * W;
            kasten_zeichnen(b, lx, oben, rx, eintraege < 4 ? erste + eintraege * p : unten, kWeiss);
            for (int z = 0; z < eintraege; ++z) {
                const int kk = von + z;
                const double zo = erste + z * p;
                if (z > 0) b.line(lx, zo, rx, zo, kSchwarz);
                zellentext_an(b, lx + 0.003 * W, zo, rx, zo + p,
                              formatZahl(kk, QStringLiteral("00")) + u' ' +
                                  bewertungs_kategorien()[static_cast<std::size_t>(kk - 1)],
                              kSchwarz, false);
            }
        }
        b.fontSize = koerpergroesse;
        for (int kk = 1; kk <= 13; ++kk) {
            const double lx = 0.67 * W + (kk - 1) * 0.025 * W, ly = 0.2 * H - q + 0.003 * H;
            zelle(b, lx, ly, 0.67 * W + kk * 0.025 * W - 0.1 * 0.025 * W, 0.2 * H, kBlau, lx + 0.001 * W,
                  formatZahl(kk, QStringLiteral("00")), kWeiss, true);
        }
    }

    b.fontSize = koerpergroesse;
    messen = false;
    zeilen_gehen();
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    return e.dateifehler;
}

// --- Season course -----------------------------------------------------------------------------

std::pair<double, double> saisonverlauf_ergebnisspanne(double x0, int tag, double spalte, double rand,
                                                       double zeilenende) {
    const double links = x0 + (tag - 0.25) * spalte - rand, rechts = x0 + (tag + 1) * spalte + rand;
    if (rechts <= zeilenende + rand) return {links, std::min(rechts, zeilenende)};
    return {x0 + (tag - 2) * spalte - rand, x0 + (tag - 0.75) * spalte + rand};
}

bool saisonverlauf_tag_zeichnen(PictureBox& b, const Tagesmarkendaten& daten_, const Date& tag, int r, double spalte,
                                double W, double H, double c, double g) {
    const Tagesmarken m = daten_.marken(tag);
    const double x0 = spalte * W;
    const double y0 = 0.4 * H + (r - 1) * g;
    const int d = tag.day();
    const double links = x0 + (d - 1) * c + 0.0003 * W, rechts = x0 + d * c - 0.0003 * W;
    const auto halb = [&](const QColor& f) { kasten_zeichnen(b, links, y0 + 0.5 * g + 0.0001 * H, rechts, y0 + g - 0.0001 * H, f); };
    const auto zustand = [&](const QColor& f) {
        kasten_zeichnen(b, links, y0 + 0.5 * g + 0.0001 * H, rechts, y0 + 0.7 * g - 0.0001 * H, f);
    };
    if (m.geplant) halb(kHellgrau);
    for (bool da : m.sitzungen) {
        halb(kBlau);
        zustand(da ? kGruen : kRot);
    }
    // The strip above the day boxes, which holds the labels (match day and goals) and nothing
    // else, so no edge runs under a label.
    const double leiste_oben = y0 + 0.25 * g + 0.0001 * H, leiste_unten = y0 + 0.5 * g - 0.0001 * H;
    for (const TagesLigaspiel& s : m.ligaspiele) {
        halb(RGB(255, 230, 230));
        b.fontSize = 6;
        // The match day's box in the strip, ending where the day's goals box begins; on the
        // first days of a month, which leave no room before the day, it stands after them.
        const double vorn = x0 + (d - 2.5) * c;
        const double spieltag_links = std::max(vorn, x0) - 0.0003 * W;
        const double spieltag_rechts = spieltag_links + 2.25 * c + 0.0006 * W;
        double tore_links = vorn >= x0 ? spieltag_rechts : x0 + (d - 1) * c;
        double tore_rechts = tore_links + 1.5 * c;
        double sl = vorn >= x0 ? spieltag_links : tore_rechts;
        double sr = sl + (spieltag_rechts - spieltag_links);
        // At the month's end both boxes move left as far as they would run past the row.
        const double ueber = std::max(0.0, std::max(tore_rechts, sr) - (x0 + 0.4 * W));
        tore_links -= ueber, tore_rechts -= ueber, sl -= ueber, sr -= ueber;
        kasten_zeichnen(b, sl, leiste_oben, sr, leiste_unten, RGB(255, 210, 210));
        // The number in the middle of its box.
        const QString nummer = druckForm(s.spieltag);
        b.fontBold = true;
        const double tx = std::max(sl, (sl + sr - b.textWidth(nummer)) / 2);
        b.fontBold = false;
        zellentext_an(b, tx, leiste_oben, sr, leiste_unten, nummer, kSchwarz, true, Zellenlage::AnfangInnen);
        b.fontSize = 8;
        const QColor ergebnis = s.ausgang == Spielausgang::Sieg      ? kGruen
                                : s.ausgang == Spielausgang::Remis    ? kGelb
                                : s.ausgang == Spielausgang::Niederlage ? kRot
                                                                      : kWeiss;
        const auto [el, er] = saisonverlauf_ergebnisspanne(x0, d, c, 0.0003 * W, x0 + 0.4 * W);
        kasten_zeichnen(b, el, y0 + 0.7 * g, er, y0 + 0.85 * g, ergebnis);
        if (!s.erfasst) continue;
        if (s.aufgestellt || s.eingewechselt || s.ausgewechselt) halb(kRot);
        QColor z = kWeiss;
        if (s.aufgestellt) z = kGruen;
        if (s.eingewechselt) z = kGelb;
        if (s.ausgewechselt) z = kRot;
        zustand(z);
        if (s.tore > 0)
            zelle(b, tore_links, leiste_oben, tore_rechts, leiste_unten, RGB(100, 255, 100), tore_links, druckForm(s.tore),
                  kSchwarz, true);
    }
    return !m.sitzungen.empty();
}

QStringList saisonverlauf_zeichnen(PictureBox& b, const QString& spieler) {
    QStringList fehler = kurzinfo_spieler_zeichnen(b, spieler);
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    const double g = saisonverlauf_zeilenhoehe(b);
    for (int spalte = 0; spalte < 2; ++spalte)
        for (int r = 1; r <= 6; ++r) {
            const double x0 = (spalte == 0 ? 0.1 : 0.55) * W, y0 = 0.4 * H + (r - 1) * g;
            kasten_zeichnen(b, x0, y0, x0 + 0.4 * W, y0 + g, kHellgrau);
        }
    const int S = saisonjahr_begrenzen(kalenderjahr_oder_laufende_saison(), pwk::heute());
    QStringList ligen;
    const LigenListe& ll = daten().ligen_liste;
    for (int l = 1; l <= ll.ligen_anzahl; ++l) ligen << txt(ll.ligen_name[l]);
    const Saisontabelle t = saisontabelle_berechnen(spieler, S, ligen);
    fehler_anfuegen(fehler, t.dateifehler);
    const Tagesmarkendaten marken(spieler, S);
    fehler_anfuegen(fehler, marken.dateifehler());

    b.filledBox(0, 0.35 * H, 1.2 * W, 0.38 * H, kBlau);
    b.box(0, 0.35 * H, 1.2 * W, 0.38 * H, kSchwarz);
    zellentext_an(b, 0.1 * W, 0.35 * H, W, 0.38 * H,
                  QStringLiteral("Spielerstatistik: Saisonverlauf - Trainingseinheiten, Ligaspiele und Tore"), kWeiss, true);

    const bool mit_spieler = !spieler.isEmpty();
    const Date ende = Date::fromYmd(S + 1, 6, 30);
    int r = 0;
    double x0 = 0, c = 0, y0 = 0;
    int streifen = 0;
    for (Date tag = Date::fromYmd(S, 7, 1); tag <= ende; tag = tag.addDays(1)) {
        const int d = tag.day();
        if (d == 1) {
            r = tag.month() >= 7 ? tag.month() - 6 : tag.month();
            const double spalte = tag.month() >= 7 ? 0.1 : 0.55;
            x0 = spalte * W;
            y0 = 0.4 * H + (r - 1) * g;
            const int n = Date::daysInMonth(tag.year(), tag.month());
            c = 0.4 * W / n;
            // The month band keeps clear of the month row's top edge, so that its name's line
            // starts within the row.
            // The month's name begins close to the row's left edge, clear of where the first
            // match day's label below it can begin.
            zelle(b, x0, y0 + 0.005 * H, x0 + 0.4 * W, y0 + 0.25 * g - 0.0001 * H, RGB(230, 230, 230), x0 + 0.003 * W,
                  Date::monthName(tag.month()) + u' ' + formatZahl(tag.year() % 100, QStringLiteral("00")));
            // The days' stripes and the week lines stand under the day boxes only, not in the
            // strip of labels above them.
            for (int dd = 1; dd <= n; ++dd) {
                b.filledBox(x0 + (dd - 0.8) * c, y0 + 0.5 * g, x0 + (dd - 0.2) * c, y0 + g - 0.005 * H,
                            streifen++ % 2 == 0 ? kHellgrau : RGB(230, 230, 230));
                if (Date::fromYmd(tag.year(), tag.month(), dd).weekday() == 1)
                    b.line(x0 + dd * c, y0 + 0.5 * g, x0 + dd * c, y0 + g - 0.002 * H, kSchwarz);
            }
        }
        const bool sitzung = saisonverlauf_tag_zeichnen(b, marken, tag, r, x0 / W, W, H, c, g);
        const Saisontag* st = t.tag(tag);
        if (!st) continue;
        const double links = x0 + (d - 1) * c + 0.0003 * W, rechts = x0 + d * c - 0.0003 * W;
        const double unten_halb = y0 + 0.5 * g + 0.0001 * H;
        const auto zustand = [&](const QColor& f) { kasten_zeichnen(b, links, unten_halb, rechts, y0 + 0.7 * g - 0.0001 * H, f); };
        const auto spiel = [&](const QColor& f) { kasten_zeichnen(b, x0 + (d - 1) * c, unten_halb, x0 + d * c, y0 + g - 0.0001 * H, f); };
        const auto tore = [&](int n) {
            const double gl = x0 + (d - 1.25) * c + 0.0003 * W;
            zelle(b, gl, y0 + 0.25 * g + 0.0001 * H, x0 + (d + 0.25) * c - 0.0003 * W, y0 + 0.5 * g - 0.0001 * H, kWeiss,
                  gl, druckForm(n));
        };
        const auto teil = [&](int wert) {
            if (wert == 1) zustand(kGruen);
            if (wert == 2) zustand(kRot);
            if (wert == 3) zustand(kGelb);
        };
        // A session the day marks drew already (mirrored into the old file) is not drawn
        // again over its state.
        if (st->training && !sitzung) kasten_zeichnen(b, links, unten_halb, rechts, y0 + g - 0.0001 * H, kBlau);
        if (mit_spieler && st->zustand == 1) zustand(kGruen);
        if (mit_spieler && st->zustand >= 2) zustand(kRot);
        if (st->pokalspiel) spiel(RGB(255, 0, 255));
        if (mit_spieler) teil(st->pokal_teil);
        if (mit_spieler && st->pokal_tore > 0) tore(st->pokal_tore);
        if (st->freundschaftsspiel) spiel(RGB(155, 255, 255));
        if (mit_spieler) teil(st->freundschaft_teil);
        if (mit_spieler && st->freundschaft_tore > 0) tore(st->freundschaft_tore);
    }
    b.fontSize = 8;
    b.fontBold = false;
    return fehler;
}

namespace {

// The legend's row unit, and how far the legend reaches below the foot of a grid of rows a
// tenth of H high, in a picture H high.
double legendenzeile(double H) { return H * 0.6 / 6 * 0.98; }
// The foot of the legend's band, in row units: its lower labels, which are bold and reach
// below their line ("Spieltag", "Ligaspiel"), take a little more than a quarter row, so
// their ink keeps off the band's bottom edge also where 6 pt fills that quarter.
constexpr double kLegendenFuss = 6.05;
double legendentiefe(double H) { return 0.49 * H + kLegendenFuss * legendenzeile(H) - H; }

}  // namespace

double saisonverlauf_zeilenhoehe(const PictureBox& b) {
    const double H = b.scaleHeight();
    return std::max(0.0, std::min(0.1 * H, (bild_unten(b) - 0.4 * H - legendentiefe(H) - 0.003 * H) / 6));
}

void saisonverlauf_legende_zeichnen(PictureBox& b, double W, double H, double raster_unten, bool spieltag_oben) {
    const double c = W / 80;
    const auto X = [&](double n) { return 0.1 * W + n * c; };
    const double r = legendenzeile(H);
    const double Y0 = 0.49 * H + (raster_unten > 0 ? raster_unten - H : 0);
    const double fuss = Y0 + kLegendenFuss * r;
    // The band reaches up over the "Tore" box above the sample row, which it frames.
    kasten_zeichnen(b, 0.1 * W, std::min(Y0 + 5.5 * r - 0.02 * H, Y0 + 5.25 * r - 0.002 * H), 0.96 * W, fuss,
                    RGB(230, 230, 230));
    // The labels stand in the band's lower or upper half of the sample row, each up to the
    // next sample.
    const auto unten = [&](double x, double bis, const QString& t) {
        zellentext_an(b, x, Y0 + 5.75 * r, bis, fuss, t, kSchwarz, true);
    };
    const auto oben = [&](double x, double bis, const QString& t) {
        zellentext_an(b, x, Y0 + 5.5 * r, bis, Y0 + 5.75 * r, t, kSchwarz, false);
    };
    const auto probe = [&](double n, const QColor& f, const QString& t, double abstand, double bis) {
        kasten_zeichnen(b, X(n - 1), Y0 + 5.5 * r + 0.0001 * H, X(n), fuss - 0.0001 * H, f);
        unten(X(n) + abstand * c, bis, t);
    };
    const auto streifen = [&](double n, const QColor& f) {
        kasten_zeichnen(b, X(n - 1) + 0.0003 * W, Y0 + 5.5 * r + 0.0001 * H, X(n) - 0.0003 * W, Y0 + 5.7 * r - 0.0001 * H, f);
    };
    const auto beschriftung = [&](double n, double bis, const QString& t) { oben(X(n) - 0.0003 * W + c, bis, t); };
    probe(10, kRot, QStringLiteral("Ligaspiel"), 6, X(27));
    // The "Spieltag" box ends before the league game's sample and its result squares, or
    // before the "Tore" box beside it in the strip above.
    if (spieltag_oben)
        zelle(b, X(1.5) - 0.0003 * W, Y0 + 5.25 * r + 0.0001 * H, X(8.75) - 0.0003 * W, Y0 + 5.5 * r - 0.0001 * H,
              RGB(255, 210, 210), X(1.5) - 0.0003 * W + 0.01 * W, QStringLiteral("Spieltag"));
    else
        zelle(b, X(1.5) - 0.0003 * W, Y0 + 5.75 * r, X(8.75) - 0.0003 * W, fuss - 0.02 * r, kWeiss,
              X(1.5) - 0.0003 * W + 0.01 * W, QStringLiteral("Spieltag"));
    const QColor ergebnisse[] = {kWeiss, kGruen, kGelb, kRot};
    for (int k = 0; k < 4; ++k)
        kasten_zeichnen(b, X(9.75 + 1.25 * k) - 0.0003 * W, Y0 + 5.7 * r, X(11 + 1.25 * k) + 0.0003 * W, Y0 + 5.85 * r,
                        ergebnisse[k]);
    streifen(10, kGelb);
    // The result colours' names after their four squares, which reach up into the label's
    // line beside the strip.
    oben(X(14.75) + 0.0003 * W + 0.25 * c, X(27), QStringLiteral("n.n./ge./un./vrl."));
    zelle(b, X(8.75) + 0.0003 * W, Y0 + 5.25 * r + 0.0001 * H, X(14.25) - 0.0003 * W, Y0 + 5.5 * r - 0.0001 * H, kWeiss,
          X(8.75) + 0.0003 * W + 0.01 * W, QStringLiteral("Tore"));
    probe(28, kBlau, QStringLiteral("Training"), 1, X(41));
    streifen(28, kGruen);
    streifen(29, kRot);
    beschriftung(29, X(41), QStringLiteral("teilg./nicht t."));
    probe(42, RGB(255, 0, 255), QStringLiteral("Pokalspiel"), 1, X(62));
    streifen(42, kGruen);
    streifen(43, kRot);
    streifen(44, kGelb);
    beschriftung(44, X(62), QStringLiteral("Durchg./Ausw./Einw."));
    probe(63, RGB(155, 255, 255), QStringLiteral("FSp"), 1, 0.96 * W);
    b.fontBold = false;
}

// --- Current grades ----------------------------------------------------------------------------

QStringList noten_aktuell_zeichnen(PictureBox& b) {
    dateien::druck_schluessel_schreiben(druck::Notenaktuell);
    QStringList fehler;
    const Datenbestand& ds = daten();
    const QString liga_name = txt(ds.aktuelle_auswahl.aktuelle_liga);
    const QString mannschaft = txt(ds.aktuelle_auswahl.aktuelle_mannschaft);
    QStringList spieler;
    for (int i = 1; i <= ds.kader_daten.kader_anzahl; ++i) spieler << txt(ds.kader_daten.kader_name[i]);
    std::vector<Notenschnittzeile> zeilen;
    for (const QString& s : spieler) zeilen.push_back({s});
    if (!dateifehler_sammeln(fehler, [&] {
            const Liga liga = liga_lesen(liga_name);
            liga_kopf_aktualisieren(liga.saison, liga.teamanzahl, liga.anzahlSpieltage());
            Notensammlung art;
            art.soweit_lesbar = 500;
            zeilen = notenschnitte_sammeln(spieler, liga_name, liga, mannschaft, art);
        }))
        zeilen.resize(static_cast<std::size_t>(spieler.size()));

    b.clear();
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    kasten_zeichnen(b, 0, 0.16 * H, 1.1 * W, 0.19 * H, RGB(180, 180, 180));
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Mannschaft"),
                         QStringLiteral("Aktuelle Noten"), 0.075);
    const int N = static_cast<int>(spieler.size());
    const int rr = std::max(1, std::min(N, 45));
    b.fontName = kTahoma;
    b.fontSize = 8;
    b.fontBold = false;
    // Every player keeps a readable row of his own: the rows reach down to the picture's foot
    // at the most.
    const double p = listen_zeilenabstand(b, 0.8 * H / rr, N, 0.2 * H, bild_unten(b), 0.85);
    const double s = 0.34 * W / 5;
    const auto t = [&](int i) { return 0.2 * H + (i - 1) * p; };
    const auto u = [&](int i) { return 0.2 * H + i * p - 0.15 * p; };
    // The column heads in the header strip, each up to the next column.
    const std::pair<std::pair<double, double>, const char*> koepfe[] = {
        {{0.15, 0.5}, "Spielername"}, {{0.51, 0.85}, "Note (6 bis 1)"}, {{0.86, 1.0}, "Note (Spiele)"}};
    const auto note = [](const Notenschnittzeile& z) {
        return druckForm(z.schnitt) + QStringLiteral(" (") + druckForm(z.anzahl) + u')';
    };
    const auto benotet = [](const Notenschnittzeile& z) { return z.schnitt > 0 && z.schnitt < 7; };
    const int benannt = std::min(N, static_cast<int>(zeilen.size()));
    // Places, names, grades and their heads in one size, the one the longest of them needs,
    // so that neither a row nor a column nor a head jumps between sizes.
    Koerpergroesse koerper;
    for (const auto& [x, text] : koepfe) koerper.dazu((x.second - x.first) * W, 0.03 * H, QString::fromUtf8(text), true);
    for (int i = 1; i <= N; ++i) koerper.dazu(0.05 * W, u(i) - t(i), druckForm(i));
    for (int i = 1; i <= benannt; ++i) {
        const Notenschnittzeile& z = zeilen[static_cast<std::size_t>(i - 1)];
        koerper.dazu(0.32 * W, u(i) - t(i), z.name);
        if (benotet(z)) koerper.dazu(0.14 * W, u(i) - t(i), note(z));
    }
    const double groesse = b.fontSize;
    b.fontSize = koerper.groesse(b);
    for (int i = 1; i <= N; ++i) {
        zelle(b, 0.09 * W, t(i), 0.14 * W, u(i), kBlau, 0.09 * W, druckForm(i), kWeiss);
        kasten_zeichnen(b, 0.15 * W, t(i), 0.5 * W, u(i), i % 2 == 1 ? kHellgrau : RGB(180, 180, 180));
        kasten_zeichnen(b, 0.51 * W, t(i), 0.85 * W, u(i), kWeiss);
        kasten_zeichnen(b, 0.86 * W, t(i), W, u(i), kWeiss);
    }
    for (int i = 1; i <= benannt; ++i) {
        const Notenschnittzeile& z = zeilen[static_cast<std::size_t>(i - 1)];
        zellentext_an(b, 0.18 * W, t(i), 0.5 * W, u(i), z.name, kSchwarz, false);
        const double a = z.schnitt;
        if (benotet(z)) {
            kasten_zeichnen(b, 0.51 * W, 0.2 * H + (i - 0.75) * p, 0.85 * W - (a - 1) * s, 0.2 * H + (i - 0.2) * p, kBlau);
            zellentext_an(b, 0.86 * W, t(i), W, u(i), note(z), kSchwarz, false);
        }
    }
    for (int i = 1; i <= N; ++i) {
        for (int k = 1; k <= 5; ++k) b.filledBox(0.848 * W - (k - 1) * s, t(i), 0.85 * W - (k - 1) * s, u(i), kHellgrau);
        b.box(0.51 * W, t(i), 0.85 * W, u(i), kSchwarz);
    }
    for (const auto& [x, text] : koepfe)
        zellentext_an(b, x.first * W, 0.16 * H, x.second * W, 0.19 * H, QString::fromUtf8(text), kSchwarz, true);
    b.fontSize = groesse;
    return fehler;
}

// --- Wiring ------------------------------------------------------------------------------------

namespace {

// The legend of the main window's season grid, just below the grid's last month row.
void legende_im_hauptbild() {
    PictureBox& b = *hauptfenster().hauptbild;
    const double H = b.scaleHeight();
    saisonverlauf_legende_zeichnen(b, b.scaleWidth(), H, 0.4 * H + 6 * saisonverlauf_zeilenhoehe(b), true);
}

// The year view: the course begins with the short info, which clears the picture, so
// the short info is drawn once; then the legend.
void jahresansicht() {
    HauptFenster& f = hauptfenster();
    dateien::druck_schluessel_schreiben(druck::keine_druckseite);
    const QStringList fehler = saisonverlauf_zeichnen(*f.hauptbild, f.spielerListe->text());
    legende_im_hauptbild();
    f.dateifehlerZeigen(fehler);
}

void jahr_schritt(int schritt) {
    kalenderjahr_schreiben(kalenderjahr_oder_laufende_saison() + schritt);
}

}  // namespace

void kader_ansichten_registrieren() {
    // The squad overviews and the year view have no print page.
    hauptfenster_ereignis_setzen(Hauptereignis::SpielerkaderA, [] {
        HauptFenster& f = hauptfenster();
        dateien::druck_schluessel_schreiben(druck::keine_druckseite);
        f.dateifehlerZeigen(spielerkader_a_zeichnen(*f.hauptbild));
    });
    hauptfenster_ereignis_setzen(Hauptereignis::SpielerkaderB, [] {
        HauptFenster& f = hauptfenster();
        dateien::druck_schluessel_schreiben(druck::keine_druckseite);
        f.dateifehlerZeigen(spielerkader_b_zeichnen(*f.hauptbild));
    });
    const auto noten = [] {
        HauptFenster& f = hauptfenster();
        f.ladeErgebnisZeigen(aktuelle_daten_auffrischen());
        f.dateifehlerZeigen(noten_aktuell_zeichnen(*f.hauptbild));
    };
    hauptfenster_ereignis_setzen(Hauptereignis::Spielernoten, noten);
    hauptfenster_ereignis_setzen(Hauptereignis::NotenAktuelleSaison, noten);
    hauptfenster_ereignis_setzen(Hauptereignis::Jahreskalender, [] {
        dateien::menue_schreiben(QStringLiteral("Kalender"));
        zehn_werte_leeren(30);
        jahresansicht();
    });
    hauptfenster_ereignis_setzen(Hauptereignis::JahrZurueck, [] {
        jahr_schritt(-1);
        jahresansicht();
    });
    hauptfenster_ereignis_setzen(Hauptereignis::JahrVor, [] {
        jahr_schritt(1);
        jahresansicht();
    });
    HauptfensterProzeduren& p = hauptfenster_prozeduren();
    p.saisonverlauf_zeichnen = [] {
        HauptFenster& f = hauptfenster();
        f.dateifehlerZeigen(saisonverlauf_zeichnen(*f.hauptbild, f.spielerListe->text()));
    };
    p.saisonverlauf_legende_zeichnen = legende_im_hauptbild;
}

void kader_ansichten_zuruecksetzen() {
    g_kader_b_sortierung = 0;
    g_zehn_werte = {};
}

}  // namespace pwk
