#include "printouts/training_print_pages.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/kader/kader.h"
#include "core/training/beteiligung.h"
#include "core/training/beteiligung_auswertung.h"
#include "core/training/trainingsstatistik.h"
#include "mainwindow/print_preview.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"
#include "printouts/player_pages.h"
#include "printouts/training_pages.h"

#include <algorithm>

namespace pwk {

namespace {

QColor grau(int g) { return RGB(g, g, g); }

QString zahl(double v) { return druckForm(v); }

// The squad's names in file order.
QStringList kadernamen(const KaderDaten& k) {
    QStringList namen;
    for (int p = 1; p <= k.kader_anzahl; ++p) namen << (k.kader_name[p].isEmpty() ? QString() : k.kader_name[p].toText());
    return namen;
}

// The current squad; a birthday that is no date is kept as read (no page uses it).
KaderDaten aktueller_kader() { return kader_lesen(dateien::aktueller_kader_lesen(), Geburtstagsform::WieGelesen); }

// The attendance file of the current training file that holds the whole squad.
std::shared_ptr<const Beteiligungsdatei> aktuelle_beteiligungsdatei() {
    return auswertungsdatei_geteilt(dateien::wert_lesen(dateien::trainingsdatei));
}

// The right edge of the page's drawing area in its picture's units: where a band ends.
double seitenbreite(const SeitenZiel& ziel) { return ziel.bild.scaleLeft() + ziel.bild.scaleWidth(); }

void fett(PictureBox& b, double x, double y, const QString& t) {
    b.fontBold = true;
    text_an(b, x, y, t);
    b.fontBold = false;
}

}  // namespace

void kopfschilder_zeichnen(PictureBox& b, double u, double v, const QString& klein, const QString& gross) {
    // The team band's capsules without its background; the small one's left end filled to 4.9.
    mannschaftsband_zeichnen(b, {u, v}, gross, {klein, 4.9, BandHintergrund::Keiner});
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    b.drawWidth = 1;
}

// --- Training grades ------------------------------------------------------------------------

void trainingsleistungen_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    const QStringList namen = kadernamen(aktueller_kader());
    std::vector<Notenschnittzeile> zeilen;
    for (const Leistungszeile& z : trainingsleistungen_seite(namen, *aktuelle_beteiligungsdatei()))
        zeilen.push_back({z.name, z.notensumme, z.anzahl, druck_note(z)});
    b.clear();
    seitenschrift_setzen(b);
    Notenseitenkopf kopf;
    kopf.erster = QStringLiteral("Training");
    kopf.titel = QStringLiteral("Leistungen");
    kopf.ersterLinksBis = 4.9;
    kopf.zahlenspalte = QStringLiteral("Note (TEs)");
    notenseite_zeichnen(b, einheiten_setzen(ziel, Einheitenpaar::Geteilt), zeilen, kopf);
}

// --- Attendance chart -----------------------------------------------------------------------

void trainingsdiagramm_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    b.clear();
    seitenschrift_setzen(b);
    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    const double W = e.b;
    const double H = e.h;
    b.filledBox(0, 0.1 * H, 1.1 * W, 0.15 * H, RGB(140, 140, 140));
    fett(b, 0.1 * W, 0.11 * H, QStringLiteral("Training"));
    b.filledBox(0, 0.15 * H, 1.1 * W, 0.2 * H, RGB(160, 160, 160));
    text_an(b, 0.1 * W, 0.15 * H, QStringLiteral("Trainingsstatistiken"));

    const int N = aktueller_kader().kader_anzahl;
    const std::shared_ptr<const Beteiligungsdatei> geteilt = aktuelle_beteiligungsdatei();
    const Beteiligungsdatei& datei = *geteilt;
    const std::vector<int> p = anwesende_je_sitzung(datei, N);
    const int n = static_cast<int>(p.size());
    if (n < 1) return;

    b.fillStyle = FuellStil::Transparent;
    b.box(0.1 * W, 0.25 * H, W, 0.9 * H, kSchwarz);
    kasten_zeichnen(b, 0.1 * W, 0.25 * H, 0.15 * W, 0.9 * H, kWeiss);
    kasten_zeichnen(b, 0.15 * W, 0.85 * H, W, 0.9 * H, grau(210));
    const QString achse = QStringLiteral("Anzahl der Spieler");
    text_an(b, 0.16 * W, 0.25 * H, achse);
    // A month's line begins under the axis caption, so that it never runs through it: where
    // the caption reaches below 0.26 H, at the grid's first line.
    const double ersteGitterlinie = 0.25 * H + 0.6 * H / 24;
    const double monatsLinieOben = 0.25 * H + b.textHeight(achse) > 0.26 * H ? ersteGitterlinie : 0.26 * H;
    const int skala = spielerskala(*std::max_element(p.begin(), p.end()));
    for (int k = 2; k <= 24; ++k) {
        const double g = 0.25 * H + (k - 1) * 0.6 * H / 24;
        const bool beschriftet = k % 5 == 0;
        b.line(0.16 * W, g, W, g, beschriftet ? kSchwarz : grau(210));
        if (beschriftet) text_an(b, 0.11 * W, g - 0.01 * H, QStringLiteral(" ") + zahl((25 - k) * skala / 25));
    }

    const double schritt = 0.85 * W / n;
    const double einheit = 0.6 * H / skala;
    const auto x = [&](int i) { return 0.15 * W + (i - 0.5) * schritt; };
    const auto y = [&](int i) { return 0.85 * H - p[static_cast<std::size_t>(i - 1)] * einheit; };
    int monat = datei.sitzungen.front().tag().month();
    int reihe = 0;
    for (int i = 1; i <= n; ++i) {
        if (i > 1) {
            b.drawWidth = 3;
            b.line(x(i - 1), y(i - 1), x(i), y(i), kRot);
            b.drawWidth = 1;
        }
        const Date tag = datei.sitzungen[static_cast<std::size_t>(i - 1)].tag();
        if (tag.month() != monat) {
            monat = tag.month();
            const double links = 0.15 * W + (i - 1) * schritt;
            b.line(links, monatsLinieOben, links, 0.84 * H, kSchwarz);
            reihe = 1 - reihe;
            // The month stands in the grey band under the chart, also for a month that
            // begins at the band's left or right end.
            const QString name = diagramm_monat(tag);
            const double rechts = W - b.textWidth(name) - 0.001 * W;
            text_an(b, std::max(0.151 * W, std::min(links - 0.03 * W, rechts)), 0.85 * H + reihe * 0.02 * H, name);
        }
    }
}

// --- Training-game ranking ------------------------------------------------------------------

void trainingsweltmeister_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    b.clear();
    seitenschrift_setzen(b);
    // Everything is read before anything is drawn: a failure leaves the page empty and the
    // menu file as it was.
    const QStringList namen = kadernamen(aktueller_kader());
    const std::vector<Weltmeisterzeile> tabelle = weltmeister_tabelle(namen, *aktuelle_beteiligungsdatei());

    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    const double w = e.b;
    const double h = e.h;
    // The band ends at the paper's edge. The badges are drawn over its left part last, so the
    // title stands right of the large one, where they leave it visible.
    b.filledBox(0, 0.1 * h, std::min(1.5 * w, seitenbreite(ziel)), 0.15 * h, grau(140));
    zellentext_an(b, mannschaftsband_rechts(e) + 0.01 * w, 0.1 * h, 1.1 * w, 0.15 * h,
                  QStringLiteral("Trainingsweltmeister"), kSchwarz, true);
    kasten_zeichnen(b, 0, 0.16 * h, 1.11 * w, 0.19 * h, grau(160));
    zellentext_an(b, 0.1 * w, 0.16 * h, 1.11 * w, 0.19 * h,
                  QStringLiteral("alle erfassten Trainingsspiele - keine Spielformen"), kSchwarz, true);
    if (!tabelle.empty()) {
        // The rows keep the pitch of 25 rows under their headings; more rows share the height
        // of 25, so that a squad of 45 stays on the paper in the ranking's size instead of the
        // whole sheet being shrunk to fit.
        const double hoehe = 0.03 * static_cast<double>(std::min<std::size_t>(tabelle.size(), 25));
        const double groesse = weltmeister_schriftgroesse(b, w, h, tabelle, hoehe);
        weltmeister_kopf_zeichnen(b, w, h, 0.2, 0.245, groesse);
        weltmeister_zeilen_zeichnen(b, w, h, tabelle, 0.25, hoehe, groesse);
    } else {
        const SeitenEinheiten ganz = einheiten_setzen(ziel, Einheitenpaar::Voll);
        keine_daten_zeichnen(b, ganz);
    }
    kopfschilder_zeichnen(b, w, h, QStringLiteral("Mannschaft"), QStringLiteral("Trainingsspiele"));
    dateien::menue_schreiben(QStringLiteral("Trainingsweltmeister"));
}

// --- The last ten sessions ------------------------------------------------------------------

namespace {

// The two heading bands, ending at the paper's edge (rand) where the units are the page's whole
// width. The first band's title starts at titelLinks, right of the badges drawn over the band.
void uebersicht_kopf(PictureBox& b, double u, double v, double rand, double titelLinks) {
    const double ende = std::min(1.1 * u, rand);
    b.filledBox(0, 0.1 * v, ende, 0.15 * v, grau(140));
    zellentext_an(b, titelLinks, 0.1 * v, ende, 0.15 * v, QStringLiteral("Trainingsplan"), kSchwarz, true);
    kasten_zeichnen(b, 0, 0.16 * v, ende, 0.2 * v, grau(160));
    const QString titel = QStringLiteral("Überblick über die letzten 10 Trainingseinheiten");
    zellentext_an(b, 0.1 * u, 0.16 * v, ende, 0.2 * v, titel, kSchwarz, true);
}

}  // namespace

void trainingsuebersicht_drucken(const SeitenZiel& ziel) {
    PictureBox& b = ziel.bild;
    b.clear();
    seitenschrift_setzen(b);
    const SeitenEinheiten e = einheiten_setzen(ziel, Einheitenpaar::Geteilt);
    const double u = e.b;
    const double v = e.h;
    const double h = 0.07 * v;
    const auto oben = [&](int r) { return 0.21 * v + (r - 1) * h + 0.01 * v * r; };
    const double rand = seitenbreite(ziel);
    const double titelLinks = mannschaftsband_rechts(e) + 0.01 * e.b;
    uebersicht_kopf(b, u, v, rand, titelLinks);
    for (int r = 1; r <= 10; ++r) {
        kasten_zeichnen(b, 0.1 * u, oben(r), 1.1 * u, oben(r) + h, grau(r % 2 == 1 ? 210 : 230));
        kasten_zeichnen(b, 0.1 * u, oben(r), 0.5 * u, oben(r) + 0.4 * h, kBlau);
        kasten_zeichnen(b, 0.5 * u, oben(r), 0.95 * u, oben(r) + 0.4 * h, kWeiss);
    }

    const int m = aktueller_kader().kader_anzahl;
    const std::shared_ptr<const Beteiligungsdatei> geteilt = aktuelle_beteiligungsdatei();
    const Beteiligungsdatei& datei = *geteilt;
    const int c = static_cast<int>(datei.sitzungen.size());
    if (c < 1) {
        // Without a session the page keeps its heading bands where the page with sessions
        // has them and shows the no-data band in the size every other page gives it; in
        // the whole page's units the bands grew to blocks over a sixth of the paper.
        b.clear();
        uebersicht_kopf(b, u, v, rand, titelLinks);
        keine_daten_zeichnen(b, e);
    } else {
        // Only the ten sessions shown are counted.
        const int erste = std::max(1, c - 9);
        const std::vector<int> anwesend = anwesende_je_sitzung(datei, m, static_cast<std::size_t>(erste - 1));
        int r = 11;
        for (int i = erste; i <= c; ++i) {
            --r;
            const Beteiligungssitzung& s = datei.sitzungen[static_cast<std::size_t>(i - 1)];
            const Date tag = s.tag();
            // Date and weekday in the blue box, the title below them in the row, the attendance
            // in the black box; each inside its box.
            const QString tagtext =
                tag.toString() + QStringLiteral(" (") + Date::weekdayName(tag.weekday()) + QStringLiteral(")");
            const double mitte = oben(r) + 0.4 * h;
            zellentext_an(b, 0.11 * u, oben(r), 0.5 * u, mitte, tagtext, kWeiss, false, Zellenlage::ZeilenanfangOben);
            zellentext_an(b, 0.11 * u, mitte, 1.1 * u, oben(r) + h, item_text(s.titel), kSchwarz, false, Zellenlage::ZeilenanfangOben);
            kasten_zeichnen(b, 0.95 * u, oben(r), 1.02 * u, oben(r) + 0.4 * h, kSchwarz, kBlau);
            const QString anteil = zahl(anwesend[static_cast<std::size_t>(i - erste)]) + QStringLiteral("/") + zahl(m);
            zellentext_an(b, 0.95 * u, oben(r), 1.02 * u, oben(r) + 0.4 * h, anteil, RGB(255, 255, 0), false, Zellenlage::ZeilenanfangOben);
        }
    }
    kopfschilder_zeichnen(b, e.b, e.h, QStringLiteral("Mannschaft"), QStringLiteral("Training"));
}

void trainingsdruckseiten_registrieren() {
    druckseite_registrieren(druck::Trainingsleistungen, trainingsleistungen_drucken);
    druckseite_registrieren(druck::Diagramm, trainingsdiagramm_drucken);
    druckseite_registrieren(druck::trainingsweltmeister, trainingsweltmeister_drucken);
    druckseite_registrieren(druck::training, trainingsuebersicht_drucken);
}

}  // namespace pwk
