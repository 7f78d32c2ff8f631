/*
 * Gathers the addresses of the squads, paints them into a picture and passes on how many rows were
 * drawn. alle_adressen_anzeigen collects the list and hands it to alle_adressen_zeichnen, which
 * clears the picture, sets the font and draws the bands around the rows from adressseite_zeichnen.
 * The row drawing neither clears nor sets the font name, so a caller has to see to both first. The
 * row count travels back up and decides whether the page field and the menu entry are written.
 */
#include "squad/address_list_view.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/msgbox.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "squad/squad_common.h"

#include <algorithm>
#include <array>

namespace pwk {

namespace {

// Sets the page length and also the row height, so a change here moves the rows as well as the
// page break.
constexpr int kZeilenJeSeite = 15;

}  // namespace

// An `erster` at or past the end of the list draws no row and returns 0.
int adressseite_zeichnen(PictureBox& b, const std::vector<Adresseintrag>& liste, std::size_t erster) {
    const double w = b.scaleWidth();
    const double h = b.scaleHeight();
    const double r = 0.85 * h / kZeilenJeSeite;
    // Two lines a row, each text up to the next column (the last one up to the picture's
    // edge) by the cell rule: the name in its box, the street and the place beside it, the
    // phone numbers below. The rows are walked twice: first to gather every column's texts
    // for the page's one size, then to draw them at it.
    struct Spalte {
        double links, rechts, oben, anteil;  // x in picture widths; top and height in rows
        QStringList texte;
    };
    // The order must match the texts returned by `texte` below, since both are walked with the
    // same index. The name's height of 0.37 is that of its dark box.
    Spalte spalten[] = {{0.15, 0.44, 0, 0.37, {}}, {0.45, 0.79, 0, 0.4, {}},   {0.8, 1, 0, 0.4, {}},
                        {0.15, 0.44, 0.4, 0.4, {}}, {0.45, 0.79, 0.4, 0.4, {}}, {0.8, 1, 0.4, 0.4, {}}};
    const auto texte = [](const Adresseintrag& e) {
        return std::array<QString, 6>{e.nachname + QStringLiteral(", ") + e.vornamen, e.strasse, e.ort, e.telefon1,
                                      e.telefon2, e.handy};
    };
    for (std::size_t i = erster; i < liste.size() && i < erster + kZeilenJeSeite; ++i) {
        const auto t = texte(liste[i]);
        for (std::size_t s = 0; s < t.size(); ++s)
            if (!t[s].isEmpty()) spalten[s].texte << t[s];
    }
    // Starts from the size already set, so long texts can shrink the page but short ones never
    // enlarge it.
    double groesse = b.fontSize;
    for (const Spalte& s : spalten)
        if (!s.texte.isEmpty())
            groesse = std::min(groesse, spaltengroesse(b, s.texte, (s.rechts - s.links) * w, s.anteil * r, false,
                                                       Zellenlage::AnfangInnen));
    const double vorher = b.fontSize;
    b.fontSize = groesse;
    int k = 0;
    for (std::size_t i = erster; i < liste.size() && k < kZeilenJeSeite; ++i) {
        ++k;
        const Adresseintrag& e = liste[i];
        const double t = 0.2 * h + (k - 1) * r;
        kasten_zeichnen(b, 0.01 * w, t, 1.5 * w, t + 0.8 * r, k % 2 == 1 ? RGB(210, 210, 210) : kWeiss);
        // Takes the index in the whole list, not the page row: with `erster` = 15 the first row is
        // compared with entry 14 on the page before.
        if (neue_person(liste, i)) {
            b.filledBox(0.075 * w, t, 0.11 * w, t + 0.37 * r, kBlau);
            kasten_zeichnen(b, 0.09 * w, t, 0.11 * w, t + 0.2 * r, kWeiss);
            b.box(0.075 * w, t, 0.11 * w, t + 0.37 * r, kSchwarz);
        }
        kasten_zeichnen(b, 0.14 * w, t, 0.44 * w, t + 0.37 * r, RGB(80, 80, 80));
        const auto zeile = texte(e);
        for (std::size_t s = 0; s < zeile.size(); ++s) {
            const Spalte& sp = spalten[s];
            // The second line runs from 0.4 to 0.8 of a row, ending level with the row's box.
            const double oben = t + sp.oben * r;
            zellentext_an(b, sp.links * w, oben, sp.rechts * w, oben + sp.anteil * r, zeile[s], s == 0 ? kWeiss : kSchwarz,
                          false, Zellenlage::AnfangInnen);
        }
    }
    // The next page drawn into this picture must start from the original size, not from the one
    // this page was shrunk to.
    b.fontSize = vorher;
    return k;
}

int alle_adressen_zeichnen(PictureBox& b, const std::vector<Adresseintrag>& liste) {
    const double w = b.scaleWidth();
    const double h = b.scaleHeight();
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    kasten_zeichnen(b, 0, 0.16 * h, 1.5 * w, 0.19 * h, RGB(160, 160, 160));
    zellentext_an(b, 0.1 * w, 0.16 * h, w, 0.19 * h, QStringLiteral("[historischen Spielerkader berücksichtigt]"),
                  kSchwarz, true, Zellenlage::AnfangInnen);
    // Stays 0 for an empty list, which the caller reads as nothing drawn.
    int gezeichnet = 0;
    if (liste.empty()) {
        titelbalken_auf_bild(b, BalkenStil::Zweiter, BalkenOrt::Hauptbild, QStringLiteral("Info"),
                             QStringLiteral("[KEINE DATEN VORHANDEN]"), 0.4);
    } else {
        gezeichnet = adressseite_zeichnen(b, liste, 0);
    }
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Mannschaft"),
                         QStringLiteral("Adressen (alle)"), 0.075);
    return gezeichnet;
}

void alle_adressen_anzeigen() {
    // The address list of all squads has no print page.
    dateien::druck_schluessel_schreiben(druck::keine_druckseite);
    const Adressliste liste = adressliste_sammeln();
    HauptFenster& haupt = hauptfenster();
    const int gezeichnet = alle_adressen_zeichnen(*haupt.hauptbild, liste.eintraege);
    // With no rows, the page field and the menu entry keep what they held.
    if (gezeichnet > 0) {
        // The page starts at the first entry, so the row count is also the number of the last
        // entry shown.
        haupt.adressenSeiteFeld->setText(QString::number(gezeichnet));
        dateien::menue_schreiben(QStringLiteral("Alle Adressen"));
    }
    if (!liste.dateifehler.isEmpty()) msgbox(liste.dateifehler.join(QStringLiteral("\r\n")), Knoepfe::Ok, QStringLiteral("Info"));
}

}  // namespace pwk
