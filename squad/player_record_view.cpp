#include "squad/player_record_view.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "league/league_drawing.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <QSet>

#include <algorithm>
#include <vector>

namespace pwk {

namespace {

constexpr int kZeilenJeSpalte = 40;
constexpr int kSpalten = 2;

const QColor kGrau(210, 210, 210);

// The heading over the five figure columns.
const QString kZahlenKopf = QStringLiteral(" Spiele Einwe Auswe To.    Vo.");

// A cell: the rectangle filled in its colour and outlined in black, its text from tx to the
// cell's right edge by the cell rule, so a long name or a heading shrinks or is cut inside it.
void zelle(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& fuellung, double tx,
           const QString& text, const QColor& schrift, bool fett) {
    kasten_zeichnen(b, x1, y1, x2, y2, fuellung);
    zellentext_an(b, tx, y1, x2, y2, text, schrift, fett);
}

}  // namespace

void spielerbilanz_zeichnen(PictureBox& bild, const Spielerbilanz& bilanz, const QStringList& kader) {
    const double W = bild.breite();
    const double H = bild.hoehe();
    bild.clear();
    bild.fontSize = 8;

    const double h = 0.9 * H / kZeilenJeSpalte;
    const QSet<QString> kaderNamen(kader.begin(), kader.end());
    const int anzahl = static_cast<int>(bilanz.zeilen.size());
    const int gezeigt = std::min(anzahl, kSpalten * kZeilenJeSpalte);

    // One size for the places, names and figures of every row (the rows of both columns stand
    // side by side) and for the headings over them, which share the heading row.
    std::vector<Spaltenmass> masse{{{QStringLiteral("Spieler Name")}, 0.17 * W, true}, {{}, 0.17 * W, false},
                                   {{}, 0.029 * W},
                                   {{}, 0.0305 * W},
                                   {{kZahlenKopf}, 0.174 * W, true}};
    for (int p = 1; p <= gezeigt; ++p) {
        const SpielerbilanzZeile& z = bilanz.zeilen[static_cast<std::size_t>(p - 1)];
        masse[kaderNamen.contains(z.name) ? 0 : 1].texte.append(z.name);
        masse[2].texte.append(druckForm(p));
        for (int wert : {z.spiele, z.einwechslungen, z.auswechslungen, z.tore, z.vorlagen})
            if (wert > 0) masse[3].texte.append(druckForm(wert));
    }
    bild.fontSize = gemeinsame_spaltengroesse(bild, masse, h);

    // Heading rows of both columns.
    for (int spalte = 0; spalte < kSpalten; ++spalte) {
        const double c = spalte * 0.45 * W;
        const double y1 = 0.0825 * H;
        const double y2 = 0.1 * H;
        zelle(bild, c + 0.11 * W, y1, c + 0.29 * W, y2, kBlau, c + 0.12 * W, QStringLiteral("Spieler Name"), kWeiss,
              true);
        zelle(bild, c + 0.295 * W, y1, c + 0.47 * W, y2, kBlau, c + 0.296 * W, kZahlenKopf, kWeiss, true);
    }

    // The places that fit the two columns; the rest (fewest games) are named in a note.
    for (int p = 1; p <= gezeigt; ++p) {
        const SpielerbilanzZeile& z = bilanz.zeilen[static_cast<std::size_t>(p - 1)];
        const double c = p > kZeilenJeSpalte ? 0.45 * W : 0.0;
        const int r = p > kZeilenJeSpalte ? p - kZeilenJeSpalte : p;
        const double y1 = 0.105 * H + (r - 1) * h;
        const double y2 = 0.1 * H + r * h;

        zelle(bild, c + 0.07 * W, y1, c + 0.10 * W, y2, kBlau, c + 0.071 * W, druckForm(p), kWeiss, false);
        const bool imKader = kaderNamen.contains(z.name);
        zelle(bild, c + 0.11 * W, y1, c + 0.29 * W, y2, imKader ? kWeiss : kGrau, c + 0.12 * W, z.name,
              kSchwarz, imKader);

        const struct {
            int wert;
            QColor farbe;
        } zahlen[] = {
            {z.spiele, QColor(200, 200, 255)}, {z.einwechslungen, kWeiss}, {z.auswechslungen, kWeiss},
            {z.tore, QColor(200, 255, 200)},   {z.vorlagen, kWeiss},
        };
        for (int k = 1; k <= 5; ++k) {
            const auto& zahl = zahlen[k - 1];
            if (zahl.wert <= 0) continue;
            const double x1 = c + 0.3 * W + (k - 1) * 0.035 * W;
            const double x2 = c + 0.3 * W + k * 0.035 * W - 0.0035 * W;
            zelle(bild, x1, y1, x2, y2, zahl.farbe, x1 + 0.001 * W, druckForm(zahl.wert), kSchwarz, false);
        }
    }

    bild.fontSize = 8;
    if (anzahl > gezeigt) {
        bild.currentX = 0.07 * W;
        bild.currentY = 0.05 * H;
        bild.foreColor = kSchwarz;
        bild.print(QStringLiteral("Weitere %1 Spieler mit weniger Spielen sind nicht aufgeführt.")
                       .arg(anzahl - gezeigt),
                   false);
    }
}

void ewige_bilanz_spieler_zeichnen() {
    // The all-time player record has no print page.
    dateien::druck_schluessel_schreiben(druck::keine_druckseite);
    const Spielerbilanz bilanz = spielerbilanz_aller_ligen();

    // The league list read, also into the data store.
    ligen_liste_aktualisieren(bilanz.ligen);

    const KaderDaten& kd = daten().kader_daten;
    QStringList kader;
    for (int k = 1; k <= kd.kader_anzahl; ++k) kader.append(kd.kader_name[k].toText());

    spielerbilanz_zeichnen(*hauptfenster().hauptbild, bilanz, kader);

    if (!bilanz.dateifehler.isEmpty()) {
        msgbox(QStringLiteral("Einige Spiele konnten nicht gezählt werden:\n") + bilanz.dateifehler.join(u'\n'),
               Knoepfe::Ok, QStringLiteral("Info"));
    }
}

}  // namespace pwk
