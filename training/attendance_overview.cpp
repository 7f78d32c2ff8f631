#include "training/attendance_overview.h"

#include "core/beteiligung_auswertung.h"
#include "core/gemeinsame_dateien.h"
#include "core/numbers.h"
#include "mainwindow/main_window.h"
#include "mainwindow/print_menu.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"

namespace pwk {

namespace {

const QColor kGrau80 = RGB(80, 80, 80);

void gepunktet(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& farbe) {
    b.drawStyle = LinienStil::Punkt;
    b.line(x1, y1, x2, y2, farbe);
    b.drawStyle = LinienStil::Durchgezogen;
}

void breit(PictureBox& b, double x1, double y1, double x2, double y2, const QColor& farbe) {
    b.drawWidth = 3;
    b.line(x1, y1, x2, y2, farbe);
    b.drawWidth = 1;
}

QString mit_datum(const QString& wert, const std::optional<Date>& datum) {
    return wert + QStringLiteral(" (") + (datum ? datum->toString() : QString()) + QStringLiteral(")");
}

}  // namespace

void trainingsuebersicht_zeichnen(PictureBox& b, const Trainingsreihe& reihe) {
    const double W = b.breite();
    const double H = b.hoehe();
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.filledBox(0, 0.075 * H, 1.1 * W, 0.1 * H, RGB(140, 140, 140));
    b.fontBold = true;
    text_an(b, 0.1 * W, 0.075 * H, QStringLiteral("Trainingsplan"));
    b.fontBold = false;
    b.filledBox(0, 0.1 * H, 1.1 * W, 0.125 * H, RGB(120, 120, 120));
    text_an(b, 0.1 * W, 0.1 * H, QStringLiteral("Überblick über Gesamtheit der Daten für die Trainingsbeteiligung"));
    kasten_zeichnen(b, 0.1 * W, 0.15 * H, 0.9 * W, 0.7 * H, RGB(210, 210, 210));

    const int n = reihe.n();
    if (n == 0) {
        text_an(b, 0.4 * W, 0.4 * H, QStringLiteral("[Keine Daten vorhanden]"));
        return;
    }
    const double s = 0.8 * W / n;
    for (int i = 1; i <= n; ++i)
        b.line(0.1 * W + i * s, 0.15 * H, 0.1 * W + i * s, 0.7 * H, i % 2 == 1 ? RGB(220, 220, 220) : RGB(230, 230, 230));
    b.box(0.1 * W, 0.15 * H, 0.9 * W, 0.7 * H, kSchwarz);

    const double v = 0.55 * H / 25;
    const auto y = [&](double c) { return 0.7 * H - c * v; };
    const auto x = [&](int k) { return 0.1 * W + (k - 1) * s; };
    int monat = reihe.sitzungen.front().datum.month();
    for (int i = 1; i < n; ++i) {
        b.line(x(i), y(reihe.c(i)), x(i + 1), y(reihe.c(i + 1)), kBlau);
        if (gd5(reihe, i) > 0) breit(b, x(i), y(gd5(reihe, i)), x(i + 1), y(gd5(reihe, i + 1)), kRot);
        if (gd20(reihe, i) > 0) breit(b, x(i), y(gd20(reihe, i)), x(i + 1), y(gd20(reihe, i + 1)), RGB(0, 255, 0));
        const Date& tag = reihe.sitzungen[static_cast<std::size_t>(i - 1)].datum;
        if (tag.month() == monat) continue;
        if (monat == 1 || monat == 4 || monat == 7 || monat == 10) {
            text_an(b, x(i), 0.72 * H,
                    Date::fromYmd(2000, monat, 1).format(QStringLiteral("mmm")) + tag.format(QStringLiteral("yy")));
        }
        b.line(x(i + 1), 0.15 * H, x(i + 1), 0.7 * H, RGB(120, 120, 120));
        if (monat == 1) {
            b.fontBold = true;
            text_an(b, x(i + 1), 0.74 * H, druckForm(tag.year()));
            b.fontBold = false;
            breit(b, x(i + 1), 0.15 * H, x(i + 1), 0.7 * H, kSchwarz);
        }
        monat = tag.month();
    }
    for (int k = 1; k <= 5; ++k) {
        gepunktet(b, 0.1 * W, y(5 * k), 0.9 * W, y(5 * k), kGrau80);
        text_an(b, 0.07 * W, y(5 * k) - 0.01 * H, druckForm(5 * k));
    }

    const Reihenwerte w = reihenwerte(reihe);
    kasten_zeichnen(b, 0.09 * W, 0.77 * H, 0.54 * W, 0.97 * H, RGB(200, 200, 200));
    const QString zeilen[4][2] = {
        {QStringLiteral("Gesamtteilnahme absolut (durchschnitt):"),
         druckForm(w.gesamt) + QStringLiteral(" (") + druckForm(w.durchschnitt) + QStringLiteral(")")},
        {QStringLiteral("höchste Trainingsbeteiligung:"),
         mit_datum(w.hoechste ? druckForm(*w.hoechste) : QString(), w.hoechste_datum)},
        {QStringLiteral("niedrigste Trainingsbeteiligung:"), mit_datum(druckForm(w.niedrigste), w.niedrigste_datum)},
        {QStringLiteral("Anzahl der erfassten Trainingseinheiten:"), druckForm(w.n)},
    };
    const double oben[4] = {0.775, 0.825, 0.875, 0.925};
    for (int r = 0; r < 4; ++r) {
        const double t = oben[r] * H;
        kasten_zeichnen(b, 0.1 * W, t, 0.53 * W, t + 0.025 * H, RGB(210, 210, 210));
        text_an(b, 0.11 * W, t, zeilen[r][0]);
        text_an(b, 0.3 * W, t + 0.025 * H, zeilen[r][1]);
    }

    const struct {
        double x;
        QColor farbe;
        const char* text;
    } legende[] = {{0.1, kBlau, "Anzahl der Teilnehmer"},
                   {0.45, kRot, "GD5 - Durchschnitt über 5 TE"},
                   {0.85, RGB(0, 255, 0), "GD20"}};
    for (const auto& l : legende) {
        kasten_zeichnen(b, l.x * W, 0.98 * H, (l.x + 0.05) * W, H, l.farbe);
        text_an(b, (l.x + 0.06) * W, 0.98 * H, QString::fromUtf8(l.text));
    }

    kasten_zeichnen(b, 0.57 * W, 0.77 * H, 0.9 * W, 0.97 * H, RGB(210, 210, 210));
    kasten_zeichnen(b, 0.6 * W, 0.78 * H, 0.89 * W, 0.94 * H, RGB(200, 200, 200));
    const double bw = 0.29 * W / 7;
    static const char* const kTage[] = {"Mo", "Di", "Mi", "Do", "Fr", "Sa", "So"};
    for (int d = 1; d <= 7; ++d) {
        if (d < 7) gepunktet(b, 0.6 * W + d * bw, 0.78 * H, 0.6 * W + d * bw, 0.94 * H, kGrau80);
        text_an(b, 0.6 * W + d * bw - 0.03 * W, 0.9475 * H, QString::fromLatin1(kTage[d - 1]));
    }
    const double u = 0.16 * H / 25;
    for (int d = 1; d <= 7; ++d) {
        kasten_zeichnen(b, 0.6 * W + (d - 1) * bw + 0.1 * bw, 0.935 * H - w.wochentag_schnitt(d - 1) * u,
                        0.6 * W + d * bw - 0.1 * bw, 0.935 * H, kBlau);
    }
    for (int k = 1; k <= 5; ++k) {
        const double yy = 0.94 * H - 5 * k * u;
        if (k < 5) gepunktet(b, 0.6 * W, yy, 0.89 * W, yy, kSchwarz);
        text_an(b, 0.57 * W, yy - 0.01 * H, druckForm(5 * k));
    }
}

void trainingsstatistik_gesamt() {
    const std::optional<Item> td = dateien::wert_wenn_lesbar(dateien::trainingsdatei);
    // Without a training file only the older pairs count.
    Trainingsreihe reihe;
    if (td && !td->toText().isEmpty()) {
        reihe = trainingsreihe_lesen(td->toText());
    } else {
        reihe_aus_altpaaren(reihe);
    }
    trainingsuebersicht_zeichnen(*hauptfenster().Picture1, reihe);
    if (reihe.n() == 0) return;
    // Every Yes prints: the print page shows, or prints again when it is open.
    if (druck_frage(QStringLiteral("Wollen Sie wirklich die ganze Trainingsstatistik drucken?")))
        druckfenster_zeigen(QStringLiteral("Form34"));
}

}  // namespace pwk
