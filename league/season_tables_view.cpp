#include "league/season_tables_view.h"

#include "core/gemeinsame_dateien.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/record.h"
#include "league/league_common.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"

#include <algorithm>

namespace pwk {

namespace {

const QColor kHellgrau(230, 230, 230);
const QColor kGrau(210, 210, 210);
const QColor kDunkelgrau(80, 80, 80);

// A box of the page in the units u and v: left and right edge, top, bottom of its outline.
struct Kasten {
    double x1, x2, y, unten;
};
constexpr std::array<Kasten, 5> kKaesten{{
    {0.11, 0.55, 0.16, 0.51},  // Gesamt
    {0.11, 0.55, 0.53, 0.88},  // Hinrunde
    {0.6, 1.04, 0.53, 0.88},   // Rückrunde
    {0.11, 0.55, 0.9, 1.25},   // Heim
    {0.6, 1.04, 0.9, 1.25},    // Auswärts
}};

struct Seite {
    PictureBox& b;
    double u, v;

    void text(double x, double y, const QString& t) {
        b.currentX = x;
        b.currentY = y;
        b.print(t, false);
    }
};

void kastenRahmen(Seite& s, const Kasten& k, const QString& titel, int teams, double h) {
    PictureBox& b = s.b;
    const double x1 = k.x1 * s.u, x2 = k.x2 * s.u, y = k.y * s.v;
    b.filledBox(x1, y, x2, y + 0.02 * s.v, kDunkelgrau);
    b.box(x1, y, x2, y + 0.02 * s.v, kSchwarz);
    b.foreColor = kWeiss;
    s.text(x1 + 0.01 * s.u, y, titel);
    b.foreColor = kSchwarz;
    for (int r = 1; r <= teams; ++r) {
        const double oben = y + 0.02 * s.v + (r - 1) * h;
        b.filledBox(x1, oben, x2, y + 0.02 * s.v + r * h, r % 2 == 1 ? kHellgrau : kGrau);
        s.text(x1, oben, druckForm(r));
    }
    b.line(x1 + 0.03 * s.u, y + 0.02 * s.v, x1 + 0.03 * s.u, y + 0.02 * s.v + teams * h, kDunkelgrau);
}

void kastenZeilen(Seite& s, const Kasten& k, const std::vector<Tabellenzeile>& zeilen, double h,
                  const QString& eigenesTeam, const SaisonSeitenArt& art) {
    PictureBox& b = s.b;
    const double x1 = k.x1 * s.u;
    b.foreColor = kSchwarz;
    for (std::size_t i = 0; i < zeilen.size(); ++i) {
        const Tabellenzeile& z = zeilen[i];
        const double oben = k.y * s.v + 0.02 * s.v + static_cast<double>(i) * h;
        b.fontBold = art.eigenesFett && z.mannschaft == eigenesTeam;
        s.text(x1 + 0.04 * s.u, oben, art.namenLaenge < 0 ? z.mannschaft : z.mannschaft.left(art.namenLaenge));
        b.fontBold = false;
        s.text(x1 + 0.22 * s.u, oben, druckForm(z.spiele));
        s.text(x1 + 0.255 * s.u, oben, druckForm(z.gewonnen));
        s.text(x1 + 0.28 * s.u, oben, druckForm(z.unentschieden));
        s.text(x1 + 0.305 * s.u, oben, druckForm(z.verloren));
        s.text(x1 + 0.34 * s.u, oben, druckForm(z.tore) + u':' + druckForm(z.gegentore));
        s.text(x1 + 0.41 * s.u, oben, druckForm(z.punkte));
    }
}

void punkteChart(Seite& s, const std::vector<int>& verlauf, int spieltage) {
    PictureBox& b = s.b;
    const double u = s.u, v = s.v;
    const double links = 0.65 * u, rechts = 1.03 * u, oben = 0.17 * v, basis = 0.47 * v;
    b.foreColor = kSchwarz;

    b.filledBox(links, oben, rechts, basis, kWeiss);
    b.box(links, oben, rechts, basis, kSchwarz);
    b.box(0.6 * u, 0.16 * v, 1.04 * u, 0.51 * v, kSchwarz);

    const double c = 0.38 * u / spieltage;
    for (int k = 1; k < spieltage; ++k) b.line(links + k * c, oben, links + k * c, basis, kGrau);

    const auto wert = [&](int tag) {
        return tag - 1 < static_cast<int>(verlauf.size()) ? verlauf[static_cast<std::size_t>(tag - 1)] : 0;
    };
    int groesster = 0;
    for (int k = 1; k <= spieltage; ++k) groesster = std::max(groesster, wert(k));
    const int P = std::max(groesster + 10, 60);
    const double p = 0.3 * v / P;

    for (int k = 1; k <= spieltage; ++k) {
        const double x1 = links + (k - 1) * c, x2 = links + k * c;
        b.filledBox(x1, basis - wert(k) * p, x2, basis, kBlau);
        b.box(x1, basis - wert(k) * p, x2, basis, kSchwarz);
        if (k % 5 == 0) {
            b.line(x2, 0.475 * v, x2, oben, kSchwarz);
            s.text(x1, 0.475 * v, druckForm(k));
        }
    }
    for (int k = 1; k <= 10; ++k) {
        if (10 * k >= P) continue;
        const double y = basis - 10 * k * p;
        b.line(0.64 * u, y, rechts, y, kSchwarz);
        s.text(0.64 * u - 2 * c, y - 1.5 * p, druckForm(10 * k));
    }
    b.box(links, oben, rechts, basis, kSchwarz);
}



}  // namespace

void saisontabellen_seite_zeichnen(PictureBox& bild, const Saisontabellen& st, const QString& eigenesTeam,
                                   const SaisonSeitenArt& art) {
    if (art.schriftgroesse > 0) bild.fontSize = art.schriftgroesse;
    bild.clear();
    Seite s{bild, art.W > 0 ? art.W : bild.breite() / 1.15, art.H > 0 ? art.H : bild.hoehe() / 1.25};
    const double u = s.u, v = s.v;

    bild.box(0.09 * u, 0.09 * v, 1.11 * u, 1.28 * v, kSchwarz);
    bild.filledBox(0.1 * u, 0.1 * v, 1.1 * u, 0.15 * v, kGrau);
    bild.fontName = QStringLiteral("Tahoma");
    bild.fontBold = true;
    s.text(0.1 * u, 0.11 * v,
           QStringLiteral("Tabellenübersicht: für ") + st.liga + QStringLiteral("  (") + st.saison.toText() +
               QStringLiteral(")"));
    bild.fontBold = false;
    s.text(0.6 * u, 0.13 * v, QStringLiteral("Wann wurden die Punkte geholt?"));

    const double h = 0.33 * v / st.teams;
    for (std::size_t k = 0; k < kKaesten.size(); ++k) {
        kastenRahmen(s, kKaesten[k], saisontabelle_titel(kSaisontabellenArten[k]), st.teams, h);
    }
    for (const Kasten& k : kKaesten) bild.box(k.x1 * u, k.y * v, k.x2 * u, k.unten * v, kSchwarz);
    bild.fontBold = false;

    kastenZeilen(s, kKaesten[0], st.tabellen[0].zeilen, h, eigenesTeam, art);
    punkteChart(s, st.punkteverlauf, st.spieltage);
    for (std::size_t k = 1; k < kKaesten.size(); ++k) kastenZeilen(s, kKaesten[k], st.tabellen[k].zeilen, h, eigenesTeam, art);

    bild.fontName = QStringLiteral("Tahoma");
    bild.fontSize = 8;
    bild.fontBold = false;
}

void saisontabellen_zeichnen() {
    const QString liga = dateien::aktuelle_liga_lesen();
    const QString eigenesTeam = dateien::aktuelle_mannschaft_lesen();

    // Computed before anything is written, so a league that cannot be read changes nothing.
    const Saisontabellen st = saisontabellen_berechnen(liga, eigenesTeam, Formdateien::Neu);

    dateien::druck_schluessel_schreiben(druck::Saisontabellen);
    dateien::menue_schreiben(QStringLiteral("Tabelle"));

    if (st.keineDaten()) {
        saisontabellen_keine_daten();
        return;
    }
    saisontabellen_seite_zeichnen(*hauptfenster().Picture1, st, eigenesTeam);
}

void saisontabellen_keine_daten() {
    PictureBox& bild = *hauptfenster().Picture1;
    bild.clear();
    titelbalken2_zeichnen(1, 1, QStringLiteral("Info"), QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
    bild.fontName = QStringLiteral("Tahoma");
    bild.fontSize = 8;
    bild.fontBold = false;
}

}  // namespace pwk
