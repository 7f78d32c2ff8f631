/*
 * Draws the main window's animations one step per timer tick. animation_takt reads two small files
 * on each tick and picks the step function from them, so a changed file takes effect at the next
 * tick. The progress is kept in text fields of the main window: each step reads its counter there,
 * draws, and writes it back one higher. The last step sets the timer's interval to 0.
 */
#include "mainwindow/opening_animation.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record_cache.h"
#include "mainwindow/layouts.h"
#include "mainwindow/main_window.h"

#include <exception>
#include <optional>

namespace pwk {

namespace {

constexpr int kEroeffnungEnde = 100;
// Both the counter's end and the divisor of the bars' step, so another value changes how long the
// bars take but not how far they travel.
constexpr int kKaderEnde = 250;

}  // namespace

QString erster_spieler() {
    try {
        const auto kader = dateien::wert_wenn_lesbar(dateien::aktueller_kader);
        if (!kader) return {};
        const QString datei = pfad(QStringLiteral("\\liga\\spielerkader\\"), kader->toText());
        auto inhalt = dateiinhalt(datei);
        if (!inhalt) return {};
        Dateileser r(std::move(inhalt), datei);
        // The count stands before the names, so it has to be read first; below 1 there is no name
        // to read.
        if (r.nextInt() < 1) return {};
        return r.nextText();
    } catch (const std::exception&) {
        return {};  // no squad, a damaged file, a name that would leave its folder
    }
}

void animation_takt() {
    const auto starter2 = dateien::wert_wenn_lesbar(QStringLiteral("\\starter2"));
    if (!starter2) return;
    try {
        if (starter2->toNumber() == 0) return;
    } catch (const std::exception&) {
        return;
    }
    const auto art = dateien::wert_wenn_lesbar(dateien::timer);
    if (!art) return;
    QString name;
    try {
        name = art->toText();
    } catch (const std::exception&) {
        return;
    }
    if (name == QLatin1String("Menu"))
        eroeffnung_schritt();
    else if (name == QLatin1String("spielerkader"))
        kader_schritt();
}

void eroeffnung_schritt() {
    HauptFenster& f = hauptfenster();
    PictureBox& bild = *f.hauptbild;
    const double w = bild.breite();
    const double h = bild.hoehe();

    bild.clear();
    // toInt gives 0 for text that is no number, so an empty field starts at 1, and so does the
    // "Hallo" left by a finished run.
    const int zaehler = f.eroeffnungZaehlerFeld->text().toInt() + 1;
    f.eroeffnungZaehlerFeld->setText(QString::number(zaehler));
    // Share of the way done: at step 50 k is 0.5, so the left bars reach 0.61 w and the right ones
    // begin at 0.5 w; at step 100 the left bars run past the right edge.
    const double k = zaehler / 100.0;

    const QColor grau80 = RGB(80, 80, 80);
    const QColor grau160 = RGB(160, 160, 160);
    // Bars 1 and 2 grow from the left edge and are outlined; 3 and 4 from the right.
    bild.filledBox(0, 0.07 * h, (k + 0.11) * w, 0.10 * h, grau80);
    bild.box(0, 0.07 * h, (k + 0.11) * w, 0.10 * h, kSchwarz);
    bild.filledBox(0, 0.35 * h, (k + 0.11) * w, 0.38 * h, kBlau);
    bild.box(0, 0.35 * h, (k + 0.11) * w, 0.38 * h, kSchwarz);
    bild.filledBox((1 - k) * w, 0.15 * h, 11 * w, 0.20 * h, grau160);
    bild.filledBox((1 - k) * w, 0.25 * h, 1.1 * w, 0.30 * h, grau160);
    // Left for kader_schritt, which fills its box with this colour unless something else has set
    // another in between.
    f.zeichenFarbe = grau160;

    if (zaehler < kEroeffnungEnde) return;

    // The end: the first player's view, and layout 3's month calendar after it.
    f.animationsTakt->setInterval(0);
    const QString spieler = erster_spieler();
    // Comes after the interval is set to 0: selecting the player draws into the centre picture,
    // which a further step would clear.
    if (!spieler.isEmpty()) f.spielerListe->setText(spieler);
    f.eroeffnungZaehlerFeld->setText(QStringLiteral("Hallo"));
    if (ansicht_lesen() == 3) {
        f.panelsFuerAnsicht(3);
        if (const auto& zeichnen = hauptfenster_prozeduren().monatskalender_zeichnen) zeichnen();
    }
}

void kader_schritt() {
    HauptFenster& f = hauptfenster();
    PictureBox& bild = *f.hauptbild;
    const double w = bild.breite();
    const double h = bild.hoehe();
    const int n = f.kaderAnimationZaehlerFeld->text().toInt();

    // The box in the window's drawing colour as the last drawing left it, then two blue
    // bars closing in from its top and bottom edges.
    bild.filledBox(0.1 * w, 0.1 * h, 0.5 * w, 0.2 * h, f.zeichenFarbe);
    // Each bar covers half of the box's height, 0.05 h, in 250 steps. With h = 5000, r is 1: at n
    // = 249 the upper bar ends at 749 and the lower one at 751, so they all but meet.
    const double r = 0.05 * h / kKaderEnde;
    f.zeichenFarbe = kBlau;
    bild.filledBox(0.1 * w, 0.1 * h, 0.5 * w, 0.1 * h + n * r, kBlau);
    bild.filledBox(0.1 * w, 0.2 * h, 0.5 * w, 0.2 * h - n * r, kBlau);

    const int weiter = n + 1;
    f.kaderAnimationZaehlerFeld->setText(QString::number(weiter));
    if (weiter >= kKaderEnde) {
        f.animationsTakt->setInterval(0);
        // The next run thus begins at 1, where an empty field would begin at 0.
        f.kaderAnimationZaehlerFeld->setText(QStringLiteral("1"));
    }
}

}  // namespace pwk
