// The next-days helper's ten-day panel.
#include "start/start_helpers.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/kalender/monatsseite.h"
#include "drawings/kalender_farben.h"
#include "mainwindow/main_window.h"
#include "mainwindow/mainwindow_forms.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

#include <algorithm>

namespace pwk {

namespace {

QColor grau(int g) { return RGB(g, g, g); }

// A label box from x1 to x2 on the line y0 with its text in black.
void etikett(PictureBox& b, double w, double h, double x1, double x2, double y0, const QColor& farbe,
             const QString& text) {
    // With y0 as the baseline, the box runs from 0.02 h above it to 0.005 h below it. That is
    // 0.025 h, a quarter of a day row of h / 10. The text starts at the box's upper edge, so both
    // move together when y0 changes.
    kasten_zeichnen(b, x1, y0 - 0.02 * h, x2, y0 + 0.005 * h, farbe);
    b.foreColor = kSchwarz;
    text_an(b, x1 + 0.01 * w, y0 - 0.02 * h, text);
}

}  // namespace

// Draws ten rows, one per day from today, into kalenderTafel and hides the three other panels. The
// row backgrounds come first and the entries after them, because later drawing covers earlier
// drawing. Each row has two entry lines, at 0.55 and 0.85 of its height, and two columns, with
// stars at 0.05 w and 0.5 w.
void NaechsteTageHilfsFenster::tagesliste_zeichnen() {
    HauptFenster& f = hauptfenster();
    f.spieltagstafel->hide();
    f.naechsteTageTafel->hide();
    f.beteiligungTafel->hide();
    f.kalenderTafel->show();
    PictureBox& b = *f.kalenderTafel;
    const double w = b.breite();
    const double h = b.hoehe();
    const double rh = h / 10;
    b.clear();

    const Date heute_ = heute();
    // The row of a day, counted from 1: today gives 1, today plus 3 gives 4, today plus 9 gives
    // 10. Nothing below checks the result, so the days must come from the range read for these ten
    // rows.
    const auto zeile = [&](const Date& d) { return d.serial() - heute_.serial() + 1; };
    static const char* const kWochentage[] = {"Sonntag, den ",    "Montag, den ",  "Dienstag, den ", "Mittwoch, den ",
                                              "Donnerstag, den ", "Freitag, den ", "Samstag, den "};
    // The number of lines in a row's shading. The shading is 175 units high whatever h is; n sets
    // how densely it is filled. With h = 3000 there are 90 lines, about 1.94 units apart.
    const double n = 0.03 * h;
    for (int r = 1; r <= 10; ++r) {
        const Date d = heute_.addDays(r - 1);
        const QColor schatten = r == 1 ? kBlau : r % 2 == 0 ? grau(210) : grau(230);
        kasten_zeichnen(b, 0, (r - 1) * rh, w, (r - 0.75) * rh, schatten);
        b.foreColor = r == 1 ? kWeiss : kSchwarz;
        // weekday() counts from 1 for Sunday to 7 for Saturday, so the name list starts with
        // Sunday and the index is one less.
        text_an(b, 0.01 * w, (r - 1) * rh + 0.00025 * h,
                QString::fromLatin1(kWochentage[d.weekday() - 1]) + d.toString() +
                    (r == 1 ? QStringLiteral(" (heute)") : QString()));
        b.foreColor = kSchwarz;
        for (int k = 1; k <= n; ++k) {
            const double y = (r - 0.72) * rh + k * 175 / n;
            // The grey runs from just above 140 to white: with n = 90, k = 90 gives 140 + 115 =
            // 255. Since k stays at or below n, the value cannot pass 255.
            b.line(0, y, w, y, grau(static_cast<int>(rundeGerade(140 + k * 115 / n))));
        }
        // Saturday and Sunday get a second shading from red to white. It starts 0.025 of a row
        // lower and is drawn after the grey one, so it lies on top of it.
        if (d.weekday() == 1 || d.weekday() == 7) {
            for (int k = 1; k <= n; ++k) {
                const double y = (r - 0.695) * rh + k * 175 / n;
                const int c = static_cast<int>(rundeGerade(k * 255 / n));
                b.line(0, y, w, y, RGB(255, c, c));
            }
        }
    }

    writeRecords(pfad(dateien::temp_kalendertag), RecordWriter().number(2));
    // The last day is today plus 9, which matches the tenth row.
    const Monatsseite m = tagesbereich_lesen(heute_, heute_.addDays(9));

    for (int r = 1; r <= 10; ++r) {
        const Date d = heute_.addDays(r - 1);
        if (std::find(m.trainingswochentage.begin(), m.trainingswochentage.end(), d.weekday()) ==
            m.trainingswochentage.end()) {
            continue;
        }
        const double c = 0.05 * w, y0 = (r - 0.15) * rh;
        tagstern_zeichnen(b, c, y0, kBlau);
        for (const MonatsSitzung& s : m.sitzungen) {
            // Several sessions on one day use the same box, so the last one in the list is the one
            // that stays readable.
            if (s.tag != d) continue;
            kasten_zeichnen(b, c - 0.07 * w, y0 + 0.005 * h, c + 0.02 * w, y0 + 0.03 * h, kBlau);
            b.foreColor = kWeiss;
            text_an(b, c - 0.06 * w, y0 + 0.005 * h,
                    QStringLiteral(" %1 / %2 ").arg(s.teilnahme.teilgenommen).arg(s.teilnahme.gelistet));
            b.foreColor = kSchwarz;
        }
    }
    // Birthdays take the upper line of the left column; the training star of the same day sits 0.3
    // of a row lower.
    for (const KalenderGeburtstag& g : m.tage.geburtstage) {
        const double y0 = (zeile(g.tag) - 0.45) * rh;
        tagstern_zeichnen(b, 0.05 * w, y0, kKalenderGruen);
        etikett(b, w, h, 0.1 * w, 0.4 * w, y0, grau(210), g.name);
    }
    for (const KalenderLigaspiel& s : m.tage.ligaspiele) {
        const double c = 0.5 * w, y0 = (zeile(s.tag) - 0.45) * rh;
        tagstern_zeichnen(b, c, y0, kRot);
        // The small result box appears once the home entry is filled in; until then the game shows
        // just its star and label.
        if (!s.eintrag_heim.isEmpty())
            kasten_zeichnen(b, c + 100, y0 - 200, c + 250, y0 - 50, ligaspiel_ergebnisfarbe(s));
        etikett(b, w, h, 0.55 * w, 0.9 * w, y0, grau(210), ligaspiel_etikett(s));
    }
    for (const KalenderTermin& t : m.tage.sondertermine) {
        const double y0 = (zeile(t.tag) - 0.15) * rh;
        tagstern_zeichnen(b, 0.5 * w, y0, kKalenderGelb);
        etikett(b, w, h, 0.55 * w, 0.9 * w, y0, kKalenderGelb, t.text);
    }
    // Two passes, so that the order of the list does not matter between the kinds: friendlies are
    // drawn after cup games. Both use the place of the league games, and on a shared day the last
    // one drawn covers the others.
    for (const Listenart art : {Listenart::Pokalspiel, Listenart::Freundschaftsspiel}) {
        const QColor farbe = art == Listenart::Pokalspiel ? kKalenderMagenta : kKalenderHellcyan;
        for (const KalenderListenspiel& s : m.tage.listenspiele) {
            if (s.art != art) continue;
            const double y0 = (zeile(s.tag) - 0.45) * rh;
            tagstern_zeichnen(b, 0.5 * w, y0, farbe);
            etikett(b, w, h, 0.55 * w, 0.9 * w, y0, farbe, s.name);
        }
    }
}

}  // namespace pwk
