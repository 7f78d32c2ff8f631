#include "league/league_drawing.h"

#include "core/dateien/numbers.h"
#include "core/liga/ligastatistik.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>
#include <limits>
#include <map>
#include <utility>
#include <vector>

namespace pwk {

namespace {

const QColor kToreFeld = RGB(240, 240, 240);

QString zahl(int n) { return druckForm(n); }

}  // namespace

namespace {

// Whether t fits a width at the picture's current size on at most two lines broken at blanks.
bool passt_auf_zwei_zeilen(PictureBox& b, const QString& t, double breite) {
    int zeilen = 1;
    double zeile = 0;
    const double blank = b.textWidth(QStringLiteral(" "));
    for (const QString& wort : t.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        const double w = b.textWidth(wort);
        if (w > breite) return false;
        if (zeile > 0 && zeile + blank + w > breite) {
            ++zeilen;
            zeile = w;
        } else {
            zeile += (zeile > 0 ? blank : 0) + w;
        }
    }
    return zeilen <= 2;
}

}  // namespace

Kreuzkoepfe kreuz_koepfe(PictureBox& b, const QStringList& teams, double breite) {
    Kreuzkoepfe k;
    const double groesse = b.fontSize;
    const bool fett = b.fontBold;
    b.fontSize = 6;
    b.fontBold = false;
    bool passen = true;
    for (const QString& team : teams) {
        const QString kopf = kreuz_kopfname(team);
        if (k.spalten.contains(kopf) || !passt_auf_zwei_zeilen(b, kopf, breite)) passen = false;
        k.spalten.append(kopf);
    }
    b.fontSize = groesse;
    b.fontBold = fett;
    k.zeilen = teams;
    if (passen) return k;
    k.nummern = true;
    k.spalten.clear();
    k.zeilen.clear();
    for (qsizetype i = 0; i < teams.size(); ++i) {
        k.spalten.append(QString::number(i + 1));
        k.zeilen.append(QString::number(i + 1) + QStringLiteral(". ") + teams[i]);
    }
    return k;
}

QColor formfarbe(int ergebnis) {
    switch (ergebnis) {
        case 1:
            return RGB(0, 255, 0);
        case 2:
            return RGB(255, 255, 0);
        default:
            return RGB(255, 0, 0);
    }
}

void formmarken_zeichnen(PictureBox& b, double W, double oben, double unten, const std::vector<Ergebniseintrag>& form,
                         bool mitSpieltag, double versatz) {
    for (std::size_t k = 0; k < form.size() && k < 5; ++k) {
        const double links = (0.38 + versatz + 0.03 * static_cast<double>(k)) * W;
        const double rechts = links + 0.02 * W;
        const QColor grund = formfarbe(form[k].ergebnis);
        b.filledBox(links, oben, rechts, unten, grund);
        // The bare figures: a square has no room for the blanks of the printed form. White on
        // a loss's red, where black would blur into a dark red.
        if (mitSpieltag)
            zellentext_an(b, links, oben, rechts, unten, zahl(form[k].spieltag).trimmed(), schrift_auf(grund), false);
    }
}

namespace {

// A text of a table row or of its heading: from links W, its cell ending at rechts W.
struct Spaltentext {
    double links, rechts;
    QString text;
    bool fett = false;
};

std::vector<Spaltentext> spaltentitel(double tabX) {
    return {
        {tabX, 0.135, QStringLiteral("TAB")},
        {0.135, 0.37, QStringLiteral("Mannschaft")},
        {0.37, 0.55, QStringLiteral("Tendenz")},
        {0.55, 0.765, QStringLiteral("Sp   Ge   Un   Ve")},
        {0.765, 0.91, QStringLiteral("Tore      Diff.")},
        {0.91, 1.0, QStringLiteral("Punkte")},
    };
}

// The same titles, each over the column it names: the match counts, goals and difference
// each over their own figures' cells, so that every head stands over its column at every
// width of the picture.
std::vector<Spaltentext> spaltenkoepfe(double tabX) {
    return {
        {tabX, 0.135, QStringLiteral("TAB")}, {0.135, 0.37, QStringLiteral("Mannschaft")},
        {0.37, 0.55, QStringLiteral("Tendenz")}, {0.55, 0.60, QStringLiteral("Sp")},
        {0.60, 0.64, QStringLiteral("Ge")},     {0.64, 0.68, QStringLiteral("Un")},
        {0.68, 0.74, QStringLiteral("Ve")},     {0.77, 0.85, QStringLiteral("Tore")},
        {0.85, 0.90, QStringLiteral("Diff.")},  {0.91, 1.0, QStringLiteral("Punkte")},
    };
}

// The figures of a row, each in its cell of the boxes behind them.
std::vector<Spaltentext> zahlentexte(const Tabellenzeile& z, bool spiele_leer_ohne_spiel) {
    std::vector<Spaltentext> t;
    if (z.spiele > 0 || !spiele_leer_ohne_spiel) t.push_back({0.55, 0.60, zahl(z.spiele)});
    t.push_back({0.60, 0.64, zahl(z.gewonnen)});
    t.push_back({0.64, 0.68, zahl(z.unentschieden)});
    t.push_back({0.68, 0.74, zahl(z.verloren)});
    t.push_back({0.77, 0.85, zahl(z.tore) + QStringLiteral(":") + zahl(z.gegentore)});
    t.push_back({0.85, 0.90, zahl(z.differenz())});
    t.push_back({0.93, 0.98, zahl(z.punkte), true});
    return t;
}

// The texts moved versatz W to the right, the name's column growing by as much.
std::vector<Spaltentext> verschoben(std::vector<Spaltentext> texte, double versatz) {
    if (versatz == 0) return texte;
    for (Spaltentext& t : texte) {
        if (t.links >= 0.135 + 1e-9) t.links += versatz;
        if (t.rechts > 0.135 + 1e-9) t.rechts += versatz;
    }
    return texte;
}

}  // namespace

void tabellen_spaltentitel(PictureBox& b, double W, double y, double tabX) {
    for (const Spaltentext& t : spaltentitel(tabX)) text_an(b, t.links * W, y, t.text);
}

void tabellen_spaltentitel_in(PictureBox& b, double W, double oben, double unten, double tabX, double versatz) {
    const QColor farbe = b.foreColor;
    const bool fett = b.fontBold;
    const std::vector<Spaltentext> koepfe = verschoben(spaltenkoepfe(tabX), versatz);
    // One size for the whole heading row, on one baseline.
    std::vector<Spaltenmass> masse;
    for (const Spaltentext& t : koepfe) masse.push_back({{t.text}, (t.rechts - t.links) * W, fett});
    const double groesse = b.fontSize;
    b.fontSize = gemeinsame_spaltengroesse(b, masse, unten - oben);
    for (const Spaltentext& t : koepfe)
        zellentext_an(b, t.links * W, oben, t.rechts * W, unten, t.text, farbe, fett, Zellenlage::AnfangInnen);
    b.fontSize = groesse;
    b.foreColor = farbe;
}

double tabellen_zeilengroesse(PictureBox& b, double W, double namensBreite, const std::vector<Tabellenzeile>& zeilen,
                              const QString& fettesTeam, bool spiele_leer_ohne_spiel) {
    std::vector<Spaltenmass> masse{{{}, namensBreite, false}, {{}, namensBreite, true}};
    // The figures' columns in the order zahlentexte gives them, each its width and weight.
    std::map<double, std::size_t> spalte;
    for (const Tabellenzeile& z : zeilen) {
        masse[z.mannschaft == fettesTeam ? 1 : 0].texte.append(z.mannschaft);
        for (const Spaltentext& t : zahlentexte(z, spiele_leer_ohne_spiel)) {
            auto [it, neu] = spalte.try_emplace(t.links, masse.size());
            if (neu) masse.push_back({{}, (t.rechts - t.links) * W, t.fett});
            masse[it->second].texte.append(t.text);
        }
    }
    // Only the widths: the rows' height is the caller's.
    return gemeinsame_spaltengroesse(b, masse, std::numeric_limits<double>::max());
}

void tabellen_zahlenfelder(PictureBox& b, double W, double H, double oben, double unten, double versatz) {
    const double v = versatz;
    kasten_zeichnen(b, (0.54 + v) * W, oben + 0.005 * H, (0.74 + v) * W, unten - 0.005 * H, kWeiss);
    kasten_zeichnen(b, (0.75 + v) * W, oben + 0.005 * H, (0.90 + v) * W, unten - 0.005 * H, kToreFeld);
    kasten_zeichnen(b, (0.91 + v) * W, oben + 0.005 * H, (0.98 + v) * W, unten - 0.005 * H, kWeiss);
}

void tabellen_zahlen(PictureBox& b, double W, double y, const Tabellenzeile& z, bool spiele_leer_ohne_spiel) {
    for (const Spaltentext& t : zahlentexte(z, spiele_leer_ohne_spiel)) {
        b.fontBold = t.fett;
        text_an(b, t.links * W, y, t.text);
    }
    b.fontBold = false;
}

void tabellen_zahlen_in(PictureBox& b, double W, double oben, double unten, const Tabellenzeile& z,
                        bool spiele_leer_ohne_spiel, double versatz) {
    for (const Spaltentext& t : verschoben(zahlentexte(z, spiele_leer_ohne_spiel), versatz))
        zellentext_an(b, t.links * W, oben, t.rechts * W, unten, t.text, kSchwarz, t.fett, Zellenlage::AnfangInnen);
    b.fontBold = false;
}

void graue_streifen(PictureBox& b, double W, double H, int anzahl, double frei_oben, double frei_unten) {
    const double s = 0.85 / 25 * H;
    for (int i = 1; i <= anzahl; ++i) {
        const double oben = 0.1 * H + (i - 1) * s, unten = 0.1 * H + i * s;
        const QColor farbe = i % 2 == 1 ? RGB(200, 200, 200) : RGB(210, 210, 210);
        if (frei_unten <= frei_oben || unten <= frei_oben || oben >= frei_unten) {
            b.filledBox(0, oben, W, unten, farbe);
            continue;
        }
        if (oben < frei_oben) b.filledBox(0, oben, W, frei_oben, farbe);
        if (unten > frei_unten) b.filledBox(0, frei_unten, W, unten, farbe);
    }
}

void grauer_kopf(PictureBox& b, double W, double H, const QString& text) {
    // Both bands run the page's width and end at the paper's edge.
    b.filledBox(0, 0.01 * H, bis_bildrand(b, W), 0.075 * H, RGB(140, 140, 140));
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = true;
    b.foreColor = kSchwarz;
    text_an(b, 0.1 * W, 0.02 * H, text);
    b.filledBox(0, 0.075 * H, bis_bildrand(b, W), 0.1 * H, RGB(160, 160, 160));
}

QColor ergebnis_farbe(int position) {
    const ErgebnisPosition& p = ergebnis_positionen()[static_cast<std::size_t>(position)];
    const int wert = 255 - 20 * p.rang;
    switch (p.gruppe) {
    case 0: return RGB(0, wert, 0);
    case 1: return RGB(wert, 0, 0);
    default: return RGB(wert, wert, 0);
    }
}

Platzraster platzraster_zeichnen(PictureBox& b, double W, double H, int spieltage, int teams,
                                 const std::optional<std::pair<int, int>>& marken, const PlatzrasterArt& art) {
    Platzraster r{W, H, art.oben};
    if (spieltage > 0) {
        r.cw = 0.7 * W / spieltage;
        r.rh = art.hoehe * H / teams;
    }
    const QColor grau = RGB(210, 210, 210);
    for (int i = 1; i <= spieltage - 1; ++i) {
        const double x = r.spalte(i);
        b.drawStyle = LinienStil::Punkt;
        b.line(x, art.oben * H, x, 0.945 * H, grau);
        if (i % 5 == 0) {
            b.line(x, art.oben * H, x, 0.945 * H, kSchwarz);
            b.drawStyle = LinienStil::Durchgezogen;
            kasten_zeichnen(b, x - 0.02 * W, 0.955 * H, x + 0.02 * W, 0.975 * H, grau);
            zellentext_an(b, x - 0.02 * W, 0.955 * H, x + 0.02 * W, 0.975 * H, zahl(i), kSchwarz, false);
        }
        b.drawStyle = LinienStil::Durchgezogen;
    }
    const auto marke = [&](double y, const QString& text) {
        b.line(0.205 * W, y, 0.895 * W, y, kRot);
        const double oben = y - 0.7 * r.rh + 0.0025 * H;
        const double unten = y + 0.7 * r.rh - 0.0025 * H;
        kasten_zeichnen(b, 0.905 * W, oben, art.markeRechts * W, unten, grau);
        zellentext_an(b, 0.915 * W, oben, art.markeRechts * W, unten, text, kSchwarz, false);
    };
    // The place numbers in one size, the one the widest needs in a box of nearly the whole
    // row; the boxes keep their margins as far as a line of that size leaves room for them.
    // Where the rows are too low for a line at all, the boxes touch and each number begins
    // at its own box's top, as texts of touching rows do.
    QStringList plaetze;
    for (int i = 1; i <= teams; ++i) plaetze << zahl(i);
    const double vorher = b.fontSize;
    b.fontSize = spaltengroesse(b, plaetze, 0.03 * W, 0.9 * r.rh, false);
    const double zeile = b.textHeight(zahl(teams));
    const bool eng = 1.3 * zeile > r.rh;
    const double rand = eng ? 0.0 : std::clamp(0.45 * (r.rh - zeile), 0.0, 0.0025 * H);
    const double textRand = std::min(art.platzTextUnter * H, rand);
    for (int i = 1; i <= teams; ++i) {
        const double y = r.zeile(i);
        b.line(0.205 * W, y, 0.895 * W, y, grau);
        if (marken && i == marken->first + 1) marke(y, QStringLiteral("Aufstieg"));
        if (marken && i - 1 == teams - marken->second) marke(y, QStringLiteral("Abstieg"));
        kasten_zeichnen(b, 0.165 * W, y + rand, 0.195 * W, r.zeile(i + 1) - rand, kBlau);
        // The number's cell holds its line at the one size, so none is made smaller.
        double oben = y + textRand, unten = r.zeile(i + 1) - rand;
        if (!eng && unten - oben < 1.01 * zeile) {
            const double mitte = 0.5 * (oben + unten);
            oben = mitte - 0.505 * zeile;
            unten = mitte + 0.505 * zeile;
        }
        zellentext_an(b, 0.165 * W, oben, 0.195 * W, unten, zahl(i), kWeiss, false,
                      eng ? Zellenlage::AnfangInnen : Zellenlage::Mitte);
    }
    b.fontSize = vorher;
    return r;
}

}  // namespace pwk
