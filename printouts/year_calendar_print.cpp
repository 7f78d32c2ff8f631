#include "printouts/year_calendar_print.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/saison/ligaspiele.h"
#include "core/saison/saisonwerte.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/main_window.h"
#include "platform/controls.h"
#include "platform/form.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "printouts/page_frame.h"
#include "squad/squad_panels.h"

#include <QLabel>

#include <algorithm>

namespace pwk {

namespace {

const QColor kHellgrau = RGB(210, 210, 210);
const QColor kLichtgrau = RGB(230, 230, 230);
const QColor kGelb = RGB(255, 255, 0);
const QColor kGruen = RGB(0, 255, 0);
const QColor kMagenta = RGB(255, 0, 255);
const QColor kHellcyan = RGB(155, 255, 255);

// The month names as the page has always spelled them.
const QString& monatsname(int monat) {
    static const QString namen[] = {
        QStringLiteral("Januar"),    QStringLiteral("Februar"), QStringLiteral("März"),     QStringLiteral("April"),
        QStringLiteral("Mai"),       QStringLiteral("Juni"),     QStringLiteral("Juli"),     QStringLiteral("August"),
        QStringLiteral("September"), QStringLiteral("Oktober"),  QStringLiteral("November"), QStringLiteral("Dezember")};
    return namen[monat - 1];
}

QString gewaehlter_spieler() { return hauptfenster().spielerListe->text(); }

void fehler_anfuegen(QStringList& ziel, const QStringList& neu) {
    for (const QString& f : neu)
        if (!ziel.contains(f)) ziel << f;
}

// The grid's geometry in the page's units.
struct Raster {
    double U = 0, E = 0, P = 0, T = 0, a = 0, b = 0;
    explicit Raster(const SeitenEinheiten& e)
        : U(e.b), E(e.h), P(0.6 * e.h / 6), T(0.4 * e.b / 31), a(0.0003 * e.b), b(0.0001 * e.h) {}
    // Column origin and row top of month ordinal 1..12.
    double x0(int ordinal) const { return (ordinal <= 6 ? 0.1 : 0.55) * U; }
    double y0(int ordinal) const { return 0.4 * E + ((ordinal - 1) % 6) * P; }
};

void monatszeile_beschriften(PictureBox& bild, const Raster& r, int ordinal, int monat, int saisonjahr) {
    const double x0 = r.x0(ordinal), y0 = r.y0(ordinal);
    kasten_zeichnen(bild, x0, y0 + r.b, x0 + 0.4 * r.U, y0 + 0.25 * r.P - r.b, kLichtgrau);
    bild.foreColor = kSchwarz;
    bild.fontBold = false;
    const int jahr = ordinal <= 6 ? saisonjahr : saisonjahr + 1;
    text_an(bild, x0 + 0.01 * r.U, y0 + r.b, monatsname(monat) + u' ' + formatZahl(jahr % 100, QStringLiteral("00")));
}

// The marks of one day, in the order later marks cover earlier ones. The day's boxes end
// at the row's foot strip (from 0.85 P down), which holds only the match-day boxes, so no
// other day's edge runs through a match day's number; the week lines end there too.
void tag_zeichnen(PictureBox& bild, const Raster& r, int ordinal, const Saisontag& t) {
    const double x0 = r.x0(ordinal), y0 = r.y0(ordinal), T = r.T, P = r.P, a = r.a, b = r.b;
    const double fuss = y0 + 0.85 * P;
    const int n = t.datum.day();
    const double links = x0 + (n - 1) * T, rechts = x0 + n * T;
    const auto halb = [&](const QColor& f) { kasten_zeichnen(bild, links + a, y0 + 0.5 * P + b, rechts - a, fuss - b, f); };
    const auto halb_voll = [&](const QColor& f) { kasten_zeichnen(bild, links, y0 + 0.5 * P + b, rechts, fuss - b, f); };
    const auto streifen = [&](const QColor& f) {
        kasten_zeichnen(bild, links + a, y0 + 0.5 * P + b, rechts - a, y0 + 0.7 * P - b, f);
    };
    // The goal count's box straddles the day's slot; on a month's first and last day it is
    // moved into the row, so that it does not stand out of the month.
    const auto zahl = [&](int v) {
        const double breite = 1.5 * T - 2 * a;
        const double xl = std::clamp(x0 + (n - 1.25) * T + a, x0 + a, x0 + 31 * T - a - breite), yo = y0 + 0.25 * P + b;
        kasten_zeichnen(bild, xl, yo, xl + breite, y0 + 0.5 * P - b, kWeiss);
        text_an(bild, xl, yo, druckForm(v));
    };
    const auto teil = [&](int wert) {
        if (wert == 1) streifen(kGruen);
        if (wert == 2) streifen(kRot);
        if (wert == 3) streifen(kGelb);
    };
    if (t.ligaspieltag) {
        halb(kRot);
        // The match day's box ends where the result box begins; on the first two days of a
        // month it would reach out of the row at the left, and stands right of the result
        // box instead.
        double ml = x0 + (n - 2.5) * T - a, mr = x0 + (n - 0.25) * T + a;
        if (ml < x0) {
            ml = x0 + (n + 1) * T - a;
            mr = ml + 2.25 * T + 2 * a;
        }
        kasten_zeichnen(bild, ml, fuss, mr, y0 + P, kWeiss);
        zellentext_an(bild, ml, fuss, mr, y0 + P, druckForm(t.ligaspiel_spieltag), kSchwarz, false,
                      Zellenlage::AnfangInnen);
        const QColor ergebnis = t.ligaspiel_ergebnis == 1   ? kGruen
                                : t.ligaspiel_ergebnis == 2 ? kGelb
                                : t.ligaspiel_ergebnis == 3 ? kRot
                                                            : kWeiss;
        const auto [el, er] = saisonverlauf_ergebnisspanne(x0, n, T, a, x0 + 31 * T);
        kasten_zeichnen(bild, el, y0 + 0.7 * P, er, fuss, ergebnis);
    }
    if (t.liga_aufgestellt) streifen(kGruen);
    if (t.liga_eingewechselt) streifen(kGelb);
    if (t.liga_tore > 0) zahl(t.liga_tore);
    if (t.training) ordinal <= 6 ? halb(kBlau) : halb_voll(kBlau);
    if (t.zustand == 1) streifen(kGruen);
    if (t.zustand >= 2) streifen(kRot);
    if (t.datum.weekday() == 1) bild.line(rechts, y0 + 0.25 * P + b, rechts, fuss - b, kLichtgrau);
    if (t.pokalspiel) halb_voll(kMagenta);
    teil(t.pokal_teil);
    if (t.pokal_tore > 0) zahl(t.pokal_tore);
    if (t.freundschaftsspiel) halb_voll(kHellcyan);
    teil(t.freundschaft_teil);
    if (t.freundschaft_tore > 0) zahl(t.freundschaft_tore);
}

}  // namespace

SeitenEinheiten jahreskalender_einheiten(const SeitenZiel& ziel) {
    return einheiten_setzen(ziel, Einheitenpaar::Jahreskalender);
}

QStringList kurzinfo_spieler_drucken(const SeitenZiel& ziel, JahreskalenderKopf kopf) {
    const SeitenEinheiten e = jahreskalender_einheiten(ziel);
    KurzinfoOptionen o;
    o.W = e.b;
    o.H = e.h;
    o.druckbaender = true;
    const bool seite = kopf == JahreskalenderKopf::Seite;
    o.links = 0.05;
    // Every band stands within the frame round the block, from its left edge on.
    o.band_links = 0.05;
    o.band_oben = seite ? 0.15 : 0.162;
    o.band_umrandet = !seite;
    o.kopfzeile = 0.15;
    o.positionen = false;
    o.rahmen_links = 0.05;
    o.rahmen_oben = 0.15;
    o.rahmen_unten = 1.086;
    o.werte.karten = false;
    o.werte.positionen = false;
    o.werte.beteiligungsdatei = BeteiligungsLayout::Alt;
    o.werte.kodierte_bevorzugt = true;
    o.werte.trainingsdatei_neu_lesen = true;
    o.werte.anteil_der_sitzungen = true;
    return kurzinfo_spieler_zeichnen(ziel.bild, gewaehlter_spieler(), o);
}

QStringList saisonverlauf_drucken(const SeitenZiel& ziel, JahreskalenderKopf kopf) {
    PictureBox& bild = ziel.bild;
    QStringList fehler;
    QString mannschaft;
    dateifehler_sammeln(fehler, [&] { mannschaft = dateien::aktuelle_mannschaft_lesen(); });
    fehler_anfuegen(fehler, kurzinfo_spieler_drucken(ziel, kopf));
    const Raster r(jahreskalender_einheiten(ziel));
    for (int ordinal = 1; ordinal <= 12; ++ordinal) {
        const double x0 = r.x0(ordinal), y0 = r.y0(ordinal);
        kasten_zeichnen(bild, x0, y0, x0 + 0.4 * r.U, y0 + r.P, kHellgrau);
    }
    const int S = saisonjahr_begrenzen(kalenderjahr_oder_laufende_saison(), pwk::heute());
    QStringList ligen;
    dateifehler_sammeln(fehler, [&] { ligen = ligen_lesen(); });
    SaisontabellenOptionen so;
    so.ligaspiele = true;
    so.mannschaft = mannschaft;
    const Saisontabelle t = saisontabelle_berechnen(gewaehlter_spieler(), S, ligen, so);
    fehler_anfuegen(fehler, t.dateifehler);

    // Within the frame round the page's blocks, from its left edge to its right one.
    kasten_zeichnen(bild, 0.05 * r.U, 0.35 * r.E, 1.1 * r.U, 0.38 * r.E, kBlau);
    farbtext_an(bild, 0.1 * r.U, 0.351 * r.E,
                QStringLiteral("Spielerstatistik: Saisonverlauf - Trainingseinheiten, Ligaspiele und Tore"), kWeiss, true);
    bild.fontBold = false;
    bild.foreColor = kSchwarz;
    int ordinal = 0, monat = 0;
    for (const Saisontag& tag : t.tage) {
        if (tag.datum.month() != monat) {
            monat = tag.datum.month();
            if (++ordinal > 12) break;
            monatszeile_beschriften(bild, r, ordinal, monat, S);
        }
        tag_zeichnen(bild, r, ordinal, tag);
    }
    bild.fontBold = false;
    bild.foreColor = kSchwarz;
    return fehler;
}

void saisonverlauf_legende_drucken(const SeitenZiel& ziel) {
    const SeitenEinheiten e = jahreskalender_einheiten(ziel);
    saisonverlauf_legende_zeichnen(ziel.bild, e.b, e.h);
}

void jahreskalender_drucken(const SeitenZiel& ziel, JahreskalenderKopf kopf) {
    seitenschrift_setzen(ziel.bild);
    const bool auswahl = [] {
        try {
            dateien::aktuelle_liga_lesen();
            dateien::aktuelle_mannschaft_lesen();
            dateien::aktueller_kader_lesen();
            return true;
        } catch (const PwkFehler&) {
            return false;
        }
    }();
    if (!auswahl) {
        // Only the legend: nothing of the page drawn before stays under it.
        ziel.bild.clear();
        Forms::show(QStringLiteral("ErsterStartDialog"));
        saisonverlauf_legende_drucken(ziel);
        return;
    }
    const QStringList fehler = saisonverlauf_drucken(ziel, kopf);
    saisonverlauf_legende_drucken(ziel);
    if (!fehler.isEmpty()) hauptfenster().dateifehlerZeigen(fehler);
}

SpielerJahreskalenderDruckSeite::SpielerJahreskalenderDruckSeite() : DruckSeitenFenster(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Spielerstatistik Drucken"));
    ersteBeschriftung = new QLabel(QString(), this);
    ersteBeschriftung->setObjectName(QStringLiteral("ersteBeschriftung"));
    zweiteBeschriftung = new QLabel(QString(), this);
    zweiteBeschriftung->setObjectName(QStringLiteral("zweiteBeschriftung"));
    // Captions the page draws itself; the window shows none.
    ersteBeschriftung->hide();
    zweiteBeschriftung->hide();
}

SeitenErgebnis SpielerJahreskalenderDruckSeite::seiteZeichnen() {
    jahreskalender_drucken({*this, *seitenBild, DruckFensterArt::Drucker}, JahreskalenderKopf::Spielerstatistik);
    return SeitenErgebnis::Gezeichnet;
}

void jahreskalender_registrieren() {
    druckseite_registrieren(druck::Jahreskalender,
                            [](const SeitenZiel& ziel) { jahreskalender_drucken(ziel); });
    Forms::registerForm<SpielerJahreskalenderDruckSeite>();
}

}  // namespace pwk
