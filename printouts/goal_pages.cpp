#include "printouts/goal_pages.h"

#include "core/dateien/numbers.h"
#include "core/saison/ligaspiele.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"

#include <algorithm>
#include <array>
#include <optional>

namespace pwk {

namespace {

QColor grau(int g) { return RGB(g, g, g); }

// Reads the game list and hands every listed game to schritt; an unreadable game throws.
// Returns the number of listed games.
template <class Schritt>
int spiele_lesen(const Ligaspielliste& liste, Schritt&& schritt) {
    QStringList keine;
    ligaspiele_durchgehen(
        liste.schluessel, keine, [&](const QString&, const Spieldatei& s) { schritt(s); }, Lesefehler::Abbrechen);
    return static_cast<int>(liste.schluessel.size());
}

// The header row from y1 to y2: "eigene Tore", the caption in white on dark grey,
// "Gegentore". Each text stands in the middle of its box, below the band that ends where the
// boxes begin, rather than on the boxes' top edge.
void kopfzeile(PictureBox& b, const SeitenEinheiten& e, double y1, double y2, const QString& titel) {
    const auto kopf = [&](double links, double rechts, const QColor& grund, const QString& text, const QColor& farbe) {
        kasten_zeichnen(b, links * e.b, y1, rechts * e.b, y2, grund);
        zellentext_an(b, (links + 0.01) * e.b, y1, rechts * e.b, y2, text, farbe, false, Zellenlage::AnfangInnen);
    };
    kopf(0.1, 0.35, grau(160), QStringLiteral("eigene Tore"), kSchwarz);
    kopf(0.4, 0.65, grau(80), titel, kWeiss);
    kopf(0.7, 0.95, grau(160), QStringLiteral("Gegentore"), kSchwarz);
    b.foreColor = kSchwarz;
}

// A table of rows below the header: label, own goals on the left, goals against on the
// right, each as a bar of one scale for both columns and as a figure. The largest count of
// the table draws a bar of 0.19 b.
template <std::size_t N>
void balkentabelle(PictureBox& b, const SeitenEinheiten& e, double kopf, const QString& titel,
                   const std::array<QString, N>& beschriftung, const std::array<int, N>& eigene,
                   const std::array<int, N>& gegen) {
    kopfzeile(b, e, kopf * e.h, (kopf + 0.03) * e.h, titel);
    int hoechste = 0;
    for (std::size_t i = 0; i < N; ++i) hoechste = std::max({hoechste, eigene[i], gegen[i]});
    const double jeTor = hoechste > 0 ? 0.19 * e.b / hoechste : 0.0;
    const double t0 = (kopf + 0.04) * e.h;
    // The labels in the middle of their boxes and the counts in the middle of theirs, each
    // column in one size, on the rows' common baseline.
    const double zeile = 0.035 * e.b;
    QStringList labels, zahlen;
    for (std::size_t i = 0; i < N; ++i) labels << beschriftung[i];
    for (std::size_t i = 0; i < N; ++i) zahlen << druckForm(eigene[i]) << druckForm(gegen[i]);
    const double groesse = b.fontSize;
    const double labelGroesse = spaltengroesse(b, labels, 0.24 * e.b, zeile, false, Zellenlage::AnfangInnen);
    const double zahlGroesse = spaltengroesse(b, zahlen, 0.03 * e.b, 0.8 * zeile, false, Zellenlage::AnfangInnen);
    for (std::size_t i = 0; i < N; ++i) {
        const double k = static_cast<double>(i + 1);
        const auto y = [&](double a) { return t0 + zeile * (k - a) + 0.01 * e.h * k; };
        kasten_zeichnen(b, 0.4 * e.b, y(1), 0.65 * e.b, y(0), grau(150));
        b.fontSize = labelGroesse;
        zellentext_an(b, 0.41 * e.b, y(1), 0.65 * e.b, y(0), beschriftung[i], kSchwarz, false, Zellenlage::AnfangInnen);
        const auto seite = [&](double links, double rechts, double balken, double feld, const QColor& farbe, int n) {
            kasten_zeichnen(b, links * e.b, y(1), rechts * e.b, y(0), kWeiss);
            b.filledBox(balken * e.b, y(0.9), balken * e.b + jeTor * n, y(0.1), farbe);
            kasten_zeichnen(b, feld * e.b, y(0.9), (feld + 0.04) * e.b, y(0.1), grau(210));
            b.fontSize = zahlGroesse;
            zellentext_an(b, (feld + 0.01) * e.b, y(0.9), (feld + 0.04) * e.b, y(0.1), druckForm(n), kSchwarz, false,
                          Zellenlage::AnfangInnen);
        };
        seite(0.1, 0.35, 0.101, 0.3, RGB(0, 255, 0), eigene[i]);
        seite(0.7, 0.95, 0.702, 0.9, kRot, gegen[i]);
    }
    b.fontSize = groesse;
    b.foreColor = kSchwarz;
}

// The data pages of the goal kinds and the timing are drawn in the preview over the whole
// picture, on the printer in the divided units.
Einheitenpaar datenEinheiten(const SeitenZiel& ziel) {
    return ziel.art == DruckFensterArt::Vorschau ? Einheitenpaar::Voll : Einheitenpaar::Geteilt;
}

}  // namespace

void wie_fielen_tore_drucken(const SeitenZiel& ziel) {
    const QString titel = QStringLiteral("Wie fielen die Tore?");
    PictureBox& b = ziel.bild;
    seitenschrift_setzen(b);
    const Ligaspielliste liste = ligaspielliste_lesen();
    if (liste.schluessel.isEmpty()) {
        keine_daten_seite(ziel, titel, true);
        return;
    }
    Abschluss a;
    spiele_lesen(liste, [&](const Spieldatei& s) { a.spiel(s); });

    b.clear();
    const SeitenEinheiten e = einheiten_setzen(ziel, datenEinheiten(ziel));
    mannschaftsband_zeichnen(b, e, titel);
    b.fontSize = 8;
    b.fontBold = false;
    balkentabelle(b, e, 0.2, abschluss_kopf(), abschluss_beschriftungen(), a.art_tore,
                  a.art_gegentore);
    balkentabelle(b, e, 0.51, QStringLiteral("Entfernung Abschluss"), abschluss_entfernungen(), a.entfernung_tore,
                  a.entfernung_gegentore);
}

void vorlagen_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    seitenschrift_setzen(b);
    const Ligaspielliste liste = ligaspielliste_lesen();
    if (liste.schluessel.isEmpty()) {
        // Headed with the question its screen view asks.
        keine_daten_seite(ziel, QStringLiteral("Was für Vorlagen führen zu den Toren?"), true);
        return;
    }
    Vorlagen v;
    spiele_lesen(liste, [&](const Spieldatei& s) { v.spiel(s); });

    b.clear();
    // In the units of its sibling pages, so that on paper it starts where they start and is
    // as wide, rather than twice as low down the printer's page picture.
    const SeitenEinheiten e = einheiten_setzen(ziel, datenEinheiten(ziel));
    mannschaftsband_zeichnen(b, e, QStringLiteral("Vorlagenstatistik"));
    b.fontSize = 8;
    b.fontBold = false;
    balkentabelle(b, e, 0.2, vorlagen_kopf(), vorlagen_beschriftungen(), v.tore, v.gegentore);
}

namespace {

struct Zeitdiagramm {
    const char* titel;
    double oben;  // T, the top of the chart area (fraction of h)
    QColor farbe;
    const Periodenzaehler* werte;
};

// The label of quarter-hour i of a game (1 to 6): "1.–15.", "16.–30.", ..., "76.–90.".
QString minutenabschnitt_text(int i) {
    return QString::number(1 + 15 * (i - 1)) + QStringLiteral(".–") + QString::number(15 * i) + QStringLiteral(".");
}

void diagrammrahmen(PictureBox& b, const SeitenEinheiten& e, const Zeitdiagramm& d) {
    const double T = d.oben * e.h;
    const double B = T + 0.1 * e.h;
    kasten_zeichnen(b, 0.1 * e.b, T, 0.9 * e.b, B, grau(190));
    kasten_zeichnen(b, 0.1 * e.b, T - 0.03 * e.h, 0.9 * e.b, T, grau(80));
    zellentext_an(b, 0.11 * e.b, T - 0.03 * e.h, 0.9 * e.b, T, QString::fromUtf8(d.titel), kWeiss, true);
    b.foreColor = kSchwarz;
    b.fontBold = false;
    const double s = 0.8 * e.b / 6;
    for (int i = 1; i <= kTorzeitPerioden; ++i) {
        b.line(0.1 * e.b + s * i, T, 0.1 * e.b + s * i, B, kSchwarz);
        // The quarter-hour as it is read ("1.–15."), black on the chart's grey, in its section
        // clear of the line on its left.
        zellentext_an(b, 0.1 * e.b + s * (i - 1) + 0.005 * e.b, T, 0.1 * e.b + s * i - 0.005 * e.b, T + 0.025 * e.h,
                      minutenabschnitt_text(i), kSchwarz, false, Zellenlage::AnfangInnen);
    }
    b.foreColor = kSchwarz;
}

void diagrammbalken(PictureBox& b, const SeitenEinheiten& e, const Zeitdiagramm& d, double k) {
    const double B = (d.oben + 0.1) * e.h;
    const double s = 0.8 * e.b / 6;
    for (int i = 1; i <= kTorzeitPerioden; ++i) {
        const std::optional<int>& n = (*d.werte)[static_cast<std::size_t>(i - 1)];
        kasten_zeichnen(b, 0.1 * e.b + s * (i - 0.85), B - k * n.value_or(0), 0.1 * e.b + s * (i - 0.45), B, d.farbe);
        kasten_zeichnen(b, 0.1 * e.b + s * (i - 0.35), B - 0.025 * e.h, 0.1 * e.b + s * (i - 0.1), B, kWeiss);
        if (n)
            zellentext_an(b, 0.1 * e.b + s * (i - 0.35), B - 0.025 * e.h, 0.1 * e.b + s * (i - 0.1), B, druckForm(*n),
                          kSchwarz, false, Zellenlage::AnfangInnen);
    }
}

// A total with its average per listed game, rounded to two decimals (halves to even).
void summe_und_schnitt(PictureBox& b, const SeitenEinheiten& e, double y, const QString& text, int summe, int spiele) {
    text_an(b, 0.1 * e.b, y * e.h, text);
    text_an(b, 0.5 * e.b, y * e.h, druckForm(summe));
    b.currentX = 0.15 * e.b;
    b.currentY = (y + 0.02) * e.h;
    b.print(QStringLiteral("Schnitt: bei Spielen x "), false);
    b.print(druckForm(spiele));
    const double schnitt = static_cast<double>(rundeVerhaeltnis(100LL * summe, spiele)) / 100.0;
    text_an(b, 0.5 * e.b, (y + 0.02) * e.h, druckForm(schnitt));
}

}  // namespace

void wann_fielen_tore_drucken(const SeitenZiel& ziel) {
    const QString titel = QStringLiteral("Wann fielen die Tore? ");
    PictureBox& b = ziel.bild;
    seitenschrift_setzen(b);
    const Ligaspielliste liste = ligaspielliste_lesen();
    if (liste.schluessel.isEmpty()) {
        keine_daten_seite(ziel, titel, false);
        return;
    }
    Torzeiten z;
    const int spiele = spiele_lesen(liste, [&](const Spieldatei& s) { z.spiel(s); });

    b.clear();
    const SeitenEinheiten e = einheiten_setzen(ziel, datenEinheiten(ziel));
    kopfleiste_zeichnen(b, e, titel);
    b.fontBold = false;

    const std::array<Zeitdiagramm, 3> d = {{
        {"Wann fielen die selbstgeschossenen Tore?", 0.15, RGB(0, 255, 0), &z.tore},
        {"Wann fielen die Gegentore?", 0.30, kRot, &z.gegentore},
        {"Wann wurde gewechselt?", 0.45, kBlau, &z.wechsel},
    }};
    // One running maximum: charts 1 and 2 share the scale of their largest count, chart 3
    // takes the largest count of all three.
    int hoechster = std::max(Torzeiten::hoechster(z.tore), Torzeiten::hoechster(z.gegentore));
    double k = hoechster > 0 ? 0.085 * e.b / hoechster : 0.0;
    diagrammrahmen(b, e, d[0]);
    diagrammrahmen(b, e, d[1]);
    diagrammbalken(b, e, d[0], k);
    diagrammbalken(b, e, d[1], k);
    hoechster = std::max(hoechster, Torzeiten::hoechster(z.wechsel));
    if (hoechster > 0) k = 0.085 * e.b / hoechster;
    diagrammrahmen(b, e, d[2]);
    diagrammbalken(b, e, d[2], k);

    summe_und_schnitt(b, e, 0.6, QStringLiteral("Anzahl der Tore (Gesamt): "), Torzeiten::summe(z.tore), spiele);
    summe_und_schnitt(b, e, 0.7, QStringLiteral("Anzahl der Gegentore (Gesamt): "), Torzeiten::summe(z.gegentore),
                      spiele);
    summe_und_schnitt(b, e, 0.8, QStringLiteral("Anzahl der Auswechslungen (Gesamt): "), Torzeiten::summe(z.wechsel),
                      spiele);
}

void torstatistik_druckseiten_registrieren() {
    druckseite_registrieren(druck::wiefielen, wie_fielen_tore_drucken);
    druckseite_registrieren(druck::wasvorlagen, vorlagen_drucken);
    druckseite_registrieren(druck::wanntore, wann_fielen_tore_drucken);
}

}  // namespace pwk
