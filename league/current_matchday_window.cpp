#include "league/current_matchday_window.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/liga_dateien.h"
#include "core/dateien/numbers.h"
#include "core/liga/ligastatistik.h"
#include "league/league_common.h"
#include "league/league_drawing.h"
#include "mainwindow/heading_bands.h"
#include "platform/fehlergrenze.h"
#include "platform/picture_drawing.h"

#include <algorithm>

namespace pwk {

namespace {

const QString kKeiner = QStringLiteral("[Keine]");
// The top of the no-data band, as a share of the picture's height.
constexpr double kKeineDatenZeile = 0.4;
// The field of the match-day strip and the pairings, as shares of the picture's height:
// from below the band to below the last pairing.
constexpr double kFeldOben = 0.1;
constexpr double kFeldUnten = 0.92;

QString tagTitel(int tag) { return QString::number(tag) + QStringLiteral(". Spieltag"); }

// The date as the window shows it: dd.mm.yyyy and the weekday in brackets.
QString datumMitWochentag(const Item& datum) {
    try {
        const Date d = datum.toDate();
        return d.toString() + QStringLiteral(" (") + Date::weekdayName(d.weekday()) + QStringLiteral(")");
    } catch (const std::exception&) {
        return datum.toText();
    }
}

}  // namespace

AktuellerSpieltagFenster::AktuellerSpieltagFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Ligastatistik - aktueller Spieltag"));
    spieltagBild = new PictureBox(this, QStringLiteral("spieltagBild"));
    spieltagBeschriftung = new Label(this, QStringLiteral("spieltagBeschriftung"));
    spieltageListe = new ListBox(this, QStringLiteral("spieltageListe"));
    hervorhebenBeschriftung = new Label(this, QStringLiteral("hervorhebenBeschriftung"));
    hervorhebenListe = new ListBox(this, QStringLiteral("hervorhebenListe"));
    zurueckKnopf = knopf(this, QStringLiteral("zurueckKnopf"), QStringLiteral("<"));
    weiterKnopf = knopf(this, QStringLiteral("weiterKnopf"), QStringLiteral(">"));
    schliessenKnopf = knopf(this, QStringLiteral("schliessenKnopf"), QStringLiteral("Formular schließen"));
    angezeigterTagFeld = new TextBox(spieltagBild, QStringLiteral("angezeigterTagFeld"));
    angezeigterTagFeld->setVisible(false);
    verbinden(zurueckKnopf, &QPushButton::clicked, this, [this] { spieltagZurueck(); });
    verbinden(weiterKnopf, &QPushButton::clicked, this, [this] { spieltagVor(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
    verbinden(spieltageListe, &ListBox::click, this, [this] { spieltagWaehlen(); });
}

void AktuellerSpieltagFenster::Load() {
    const QSizeF f = fenster_mittig_setzen(this, 0.7, 0.7);
    const double w = f.width();
    const double h = f.height();
    spieltagBild->setzeLage(0.025 * w, 0.025 * h, 0.925 * w, 0.8 * h);
    setzeLageTwips(spieltagBeschriftung, 0.025 * w, 0.83 * h, 0.15 * w, 0.03 * h);
    setzeLageTwips(spieltageListe, 0.035 * w, 0.86 * h, 0.2 * w, 0.07 * h);
    setzeLageTwips(hervorhebenBeschriftung, 0.25 * w, 0.83 * h, 0.29 * w, 0.03 * h);
    setzeLageTwips(hervorhebenListe, 0.25 * w, 0.86 * h, 0.25 * w, 0.07 * h);
    setzeLageTwips(zurueckKnopf, 0.55 * w, 0.85 * h, 0.1 * w, 0.08 * h);
    setzeLageTwips(weiterKnopf, 0.66 * w, 0.85 * h, 0.1 * w, 0.08 * h);
    setzeLageTwips(schliessenKnopf, 0.77 * w, 0.85 * h, 0.15 * w, 0.08 * h);
    spieltagBeschriftung->setText(QStringLiteral("Spieltag:"));
    hervorhebenBeschriftung->setText(QStringLiteral("Hervorheben:"));

    // The lists keep the league current at loading until the window is unloaded. A league
    // that cannot be read leaves them with "[Keine]" only; the activation says why.
    hervorhebenListe->addItem(kKeiner);
    hervorhebenListe->setText(kKeiner);
    Liga l;
    try {
        l = liga_lesen(dateien::aktuelle_liga_lesen());
    } catch (const std::exception&) {
        return;
    }
    for (const QString& t : l.teams) hervorhebenListe->addItem(t);
    const int tage = lesbare_spieltage(l.anzahlTeams());
    for (int d = 1; d <= tage; ++d) spieltageListe->addItem(QStringLiteral("Spieltag Nr. ") + QString::number(d));
}

void AktuellerSpieltagFenster::Activate() {
    if (!abgesichert([this] { aktivierung_zeichnen(); })) {
        for (QWidget* w : std::initializer_list<QWidget*>{zurueckKnopf, weiterKnopf, spieltageListe, hervorhebenListe})
            w->setVisible(false);
        titelbalken2_zeichnen(BalkenOrt::AktuellerSpieltag, QStringLiteral("Info"),
                              QStringLiteral("[KEINE DATEN VORHANDEN]"), kKeineDatenZeile);
    }
}

void AktuellerSpieltagFenster::aktivierung_zeichnen() {
    angezeigterTagFeld->setVisible(false);
    for (QWidget* w : std::initializer_list<QWidget*>{zurueckKnopf, weiterKnopf, spieltageListe, hervorhebenListe})
        w->setVisible(true);
    const QString liga = dateien::aktuelle_liga_lesen();
    const int n = liga_lesen(liga).anzahlTeams();
    PictureBox& b = *spieltagBild;
    // The window's own picture only: nothing of an earlier drawing stays under the band.
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    // The current match day as the main window's match-day panel finds it; the band names
    // it from the start (0 without a league), so the day's view draws the same title over it
    // and no other.
    const int tage = lesbare_spieltage(n);
    const int tag = n < 1 ? 0 : std::max(1, erster_offener_spieltag(ligatage_lesen(liga, n)).value_or(tage));
    b.filledBox(0, 0.075 * H, W, 0.1 * H, RGB(160, 160, 160));
    if (n < 1) {
        titelbalken_zeichnen(BalkenOrt::AktuellerSpieltag, QStringLiteral("Ligastatistik"), tagTitel(tag), 0);
        for (QWidget* w : std::initializer_list<QWidget*>{angezeigterTagFeld, zurueckKnopf, weiterKnopf, spieltageListe,
                                                          hervorhebenListe})
            w->setVisible(false);
        // The info band covers the stripes in its rows; they are left out there, so its
        // title stands on the band alone.
        const double band = titelbalken_ziel(BalkenStil::Zweiter, BalkenOrt::AktuellerSpieltag)->bandHoehe;
        graue_streifen(b, W, H, 30, kKeineDatenZeile * H, (kKeineDatenZeile + band) * H);
        titelbalken2_zeichnen(BalkenOrt::AktuellerSpieltag, QStringLiteral("Info"),
                              QStringLiteral("[KEINE DATEN VORHANDEN]"), kKeineDatenZeile);
        return;
    }
    // The day's view draws the stripes and the band over them.
    spieltag_ansicht_zeichnen(liga, n, tag, hervorhebenListe->text());
    spieltagsleiste_zeichnen(tage);
}

void AktuellerSpieltagFenster::spieltag_ansicht_zeichnen(const QString& liga, int teams, int tag, const QString& hervorheben,
                                       bool fette_daten) {
    const Spieltag s = spieltag_lesen(liga, tag);
    PictureBox& b = *spieltagBild;
    const double W = b.breite();
    const double H = b.hoehe();
    // The stripes run above and below the strip of match days and the pairings; behind
    // those, one band of the stripes' grey, so that no stripe's edge runs through a date, a
    // name or a number.
    graue_streifen(b, W, H, 30, kFeldOben * H, kFeldUnten * H);
    b.filledBox(0, kFeldOben * H, W, kFeldUnten * H, RGB(200, 200, 200));
    angezeigterTagFeld->setText(QString::number(tag));
    titelbalken_zeichnen(BalkenOrt::AktuellerSpieltag, QStringLiteral("Ligastatistik"), tagTitel(tag), 0);

    const int zeilen = std::min(teams / 2, kPaarungenProSpieltag);
    const double rowH = 0.7 * H / (teams / 2.0);
    auto y0 = [&](int k) { return 0.215 * H + (k - 1) * rowH; };
    // Every text keeps to its box by the cell rule, starting in its row.
    for (int k = 1; k <= zeilen; ++k) {
        kasten_zeichnen(b, 0.05 * W, y0(k), 0.35 * W, y0(k) + 0.4 * rowH, kBlau);
        zellentext_an(b, 0.052 * W, y0(k), 0.35 * W, y0(k) + 0.4 * rowH,
                      datumMitWochentag(s[static_cast<std::size_t>(k - 1)].datum), kWeiss, fette_daten,
                      Zellenlage::AnfangInnen);
    }
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    const double namenHoehe =
        std::min(std::max(0.35 * rowH, zeilen_mindestabstand(b, 0.9, Zellenlage::AnfangInnen)), 0.6 * rowH);
    for (int k = 1; k <= zeilen; ++k) {
        const Paarung& p = s[static_cast<std::size_t>(k - 1)];
        // The pairing's box takes 0.35 of the row, or on a small picture as much more of the
        // gap below it as a line at 6 pt needs.
        const double oben = y0(k) + 0.4 * rowH;
        const double unten = oben + namenHoehe;
        b.line(0.05 * W, y0(k), 1.08 * W, y0(k), kSchwarz);
        const bool markiert = hervorheben == p.heim || hervorheben == p.gast;
        kasten_zeichnen(b, 0.2 * W, oben, 0.8 * W, unten, markiert ? kBlau : kWeiss);
        b.fontName = QStringLiteral("Tahoma");
        b.fontSize = 8;
        // The home team up to where the away team begins.
        zellentext_an(b, 0.21 * W, oben, 0.48 * W, unten, p.heim, kSchwarz, false, Zellenlage::AnfangInnen);
        zellentext_an(b, 0.48 * W, oben, 0.8 * W, unten, QStringLiteral(" - ") + p.gast, kSchwarz, false,
                      Zellenlage::AnfangInnen);
        if (!p.hatErgebnis()) continue;
        const int h = p.toreHeim();
        const int a = p.toreGast();
        const double o = h > a ? 0 : h == a ? 0.02 * W : 0.04 * W;
        const QColor farbe = h > a ? RGB(0, 255, 0) : h == a ? RGB(255, 255, 0) : kRot;
        kasten_zeichnen(b, 0.85 * W + o, oben, 0.92 * W + o, unten, farbe);
        zellentext_an(b, 0.86 * W + o, oben, 0.92 * W + o, unten,
                      p.tore_heim.toText() + QStringLiteral(":") + p.tore_gast.toText(), kSchwarz, true,
                      Zellenlage::AnfangInnen);
    }
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
}

void AktuellerSpieltagFenster::spieltagsleiste_zeichnen(int tage) {
    if (tage < 1) return;
    PictureBox& b = *spieltagBild;
    const double W = b.breite();
    const double H = b.hoehe();
    const double c = 0.91 * W / tage;
    const int gezeigt = angezeigterTag();
    // Every day's number in one size, the one the two-digit days need in their boxes.
    QStringList tagesZahlen;
    for (int e = 1; e <= tage; ++e) tagesZahlen << druckForm(e);
    const double vorher = b.fontSize;
    b.fontSize = spaltengroesse(b, tagesZahlen, c, 0.04 * H, false, Zellenlage::AnfangInnen);
    for (int e = 1; e <= tage; ++e) {
        const double x = 0.05 * W + (e - 1) * c;
        kasten_zeichnen(b, x, 0.16 * H, x + c, 0.2 * H, e == gezeigt ? RGB(150, 150, 255) : kBlau);
        // Placed by the font's line, not by each number's own ink, so that all numbers of
        // the strip share one baseline (a "6" reaches a little higher than a "5"). The shown
        // day's number black on its light box, where white would not read.
        zellentext_an(b, x, 0.16 * H, x + c, 0.2 * H, druckForm(e), e == gezeigt ? kSchwarz : kWeiss, false,
                      Zellenlage::AnfangInnen);
    }
    b.fontSize = vorher;
}

int AktuellerSpieltagFenster::angezeigterTag() const {
    bool ok = false;
    const int t = angezeigterTagFeld->text().trimmed().toInt(&ok);
    return ok ? t : 0;
}

void AktuellerSpieltagFenster::schritt(int richtung) {
    const QString liga = dateien::aktuelle_liga_lesen();
    const int n = liga_lesen(liga).anzahlTeams();
    const int tage = lesbare_spieltage(n);
    int tag = angezeigterTag();
    if (richtung < 0 && tag > 1) --tag;
    if (richtung > 0 && tag < tage) ++tag;
    angezeigterTagFeld->setText(QString::number(tag));
    // The day's view draws the band itself, over its stripes.
    if (tag >= 1 && tag <= tage) spieltag_ansicht_zeichnen(liga, n, tag, hervorhebenListe->text());
    else titelbalken_zeichnen(BalkenOrt::AktuellerSpieltag, QStringLiteral("Ligastatistik"), tagTitel(tag), 0);
    spieltagsleiste_zeichnen(tage);
}

void AktuellerSpieltagFenster::spieltagZurueck() { schritt(-1); }
void AktuellerSpieltagFenster::spieltagVor() { schritt(1); }

void AktuellerSpieltagFenster::spieltagWaehlen() {
    const QString ende = spieltageListe->text().right(2);
    std::optional<int> gewaehlt;
    for (int d = 1; d <= kMaxSpieltage; ++d) {
        if (ende == QString::number(d).rightJustified(2, u' ')) gewaehlt = d;
    }
    const QString liga = dateien::aktuelle_liga_lesen();
    const int n = liga_lesen(liga).anzahlTeams();
    const int tage = lesbare_spieltage(n);
    if (gewaehlt && *gewaehlt <= tage) spieltag_ansicht_zeichnen(liga, n, *gewaehlt, hervorhebenListe->text(), true);
    spieltagsleiste_zeichnen(tage);
}

}  // namespace pwk
