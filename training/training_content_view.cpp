#include "training/training_content_view.h"

#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "core/training/anzeigenamen.h"
#include "core/training/trainingsstatistik.h"
#include "mainwindow/druck_schluessel.h"
#include "mainwindow/heading_bands.h"
#include "mainwindow/main_window.h"
#include "platform/picture_box.h"
#include "platform/picture_drawing.h"
#include "training/plan_zellen.h"
#include "training/training_statistics.h"

#include <algorithm>
#include <stdexcept>

namespace pwk {

namespace {

const QColor kHellgrau = RGB(210, 210, 210);
const QColor kGrau = RGB(230, 230, 230);

std::optional<Date> als_datum(const Item& i) {
    try {
        return i.toDate();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

void zuordnung_zeichnen(PictureBox& b, double W, double T, double r, const Date& tag, const UebungsLeser& leser) {
    const VerplantDaten& v = daten().verplant_daten;
    bool gefunden = false;
    for (int k = 1; k <= v.verplant_anzahl; ++k) {
        if (als_datum(v.verplant_datum[k]) != tag) continue;
        gefunden = true;
        kasten_zeichnen(b, 0.60 * W, T, 0.95 * W, T + 0.3 * r, kBlau);
        zellentext_an(b, 0.61 * W, T, 0.95 * W, T + 0.3 * r, einheit_anzeigename(v.verplant_einheit[k].toText(), leser), kWeiss,
                      true, Zellenlage::ZeilenanfangOben);
        const QString plan = v.verplant_plan[k].toText();
        if (plan.isEmpty()) continue;
        // Any other colour stands grey with black text.
        const Planfarbe f = planfarbe(v.verplant_farbe[k].toText()).value_or(Planfarbe{kHellgrau, kSchwarz});
        kasten_zeichnen(b, 0.60 * W, T + 0.3 * r, 0.95 * W, T + 0.6 * r, f.fuellung);
        zellentext_an(b, 0.61 * W, T + 0.3 * r, 0.95 * W, T + 0.6 * r, plan, f.text, true, Zellenlage::ZeilenanfangOben);
    }
    if (gefunden) return;
    kasten_zeichnen(b, 0.60 * W, T, 0.95 * W, T + 0.3 * r, kRot);
    zellentext_an(b, 0.61 * W, T, 0.95 * W, T + 0.3 * r, QStringLiteral("Keine PLANUNG"), kWeiss, true, Zellenlage::ZeilenanfangOben);
}

}  // namespace

void training_inhalt_zeichnen() {
    dateien::druck_schluessel_schreiben(druck::training);
    const std::shared_ptr<const Beteiligungsraster> raster = aktuelles_beteiligungsraster();
    if (!raster) return;
    const Beteiligungsdatei& datei = *raster->datei;

    PictureBox& b = *hauptfenster().hauptbild;
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    titelbalken_auf_bild(b, BalkenStil::Erster, BalkenOrt::Hauptbild, QStringLiteral("Mannschaft"),
                         QStringLiteral("Training"), 0.075);

    const Date tag_heute = heute();
    const std::vector<Date> tage = geplante_tage();
    const int erster = erster_gezeigter_tag(tage, tag_heute);
    const double r = 0.55 * H / 8;
    const double spalte = 0.8 * W / 8;
    const UebungsLeser leser(Namensregel::WiePfade);
    kasten_zeichnen(b, 0.15 * W, 0.75 * H, 0.95 * W, 0.95 * H, kWeiss);

    for (int i = 1; i <= 8; ++i) {
        const auto pos = static_cast<std::size_t>(erster + i - 1);
        const bool geplant = pos < tage.size();
        const Tageszaehlung z = geplant ? tag_zaehlen(*raster, tage[pos]) : Tageszaehlung{};
        if (geplant) {
            const Date& tag = tage[pos];
            const double T = 0.2 * H + (i - 1) * r;
            kasten_zeichnen(b, 0.10 * W, T, 0.15 * W, T + 0.3 * r, kBlau);
            zellentext_an(b, 0.11 * W, T, 0.15 * W, T + 0.3 * r, tag.format(QStringLiteral("ddd")), kWeiss, true, Zellenlage::ZeilenanfangOben);
            kasten_zeichnen(b, 0.15 * W, T, 0.95 * W, T + 0.9 * r, kHellgrau);
            // The dark strip ends where the unit's box begins: the blue or red box always covers
            // the rest, and an edge under it would run through the unit's name.
            kasten_zeichnen(b, 0.15 * W, T, 0.60 * W, T + 0.3 * r, RGB(100, 100, 100));
            kasten_zeichnen(b, 0.15 * W, T, 0.30 * W, T + 0.3 * r, tag_heute < tag ? RGB(255, 255, 0) : kWeiss);
            zellentext_an(b, 0.16 * W, T, 0.30 * W, T + 0.3 * r, tag.toString(), kSchwarz, true, Zellenlage::ZeilenanfangOben);
            zuordnung_zeichnen(b, W, T, r, tag, leser);
            if (!datei.sitzungen.empty()) {
                // The attendance of the day in the second strip of its row.
                auto zeile = [&](double von, double bis, const QString& t, bool fett) {
                    zellentext_an(b, von * W, T + 0.3 * r, bis * W, T + 0.6 * r, t, kSchwarz, fett, Zellenlage::ZeilenanfangOben);
                };
                kasten_zeichnen(b, 0.20 * W, T + 0.3 * r, 0.30 * W, T + 0.6 * r, kHellgrau);
                zeile(0.21, 0.30, QStringLiteral("Spieler"), false);
                kasten_zeichnen(b, 0.30 * W, T + 0.3 * r, 0.35 * W, T + 0.6 * r, kGrau);
                zeile(0.31, 0.35, druckForm(z.anwesend), true);
                kasten_zeichnen(b, 0.35 * W, T + 0.3 * r, 0.43 * W, T + 0.6 * r, kWeiss);
                if (z.gelistet > 0)
                    zeile(0.36, 0.43, formatZahl(z.anteil(), QStringLiteral("00%")), true);
            }
        }

        // The chart column of row i.
        const double x = 0.15 * W + (i - 1) * spalte;
        const bool ungerade = i % 2 == 1;
        b.filledBox(x, 0.75 * H, x + spalte, 0.95 * H, ungerade ? kHellgrau : kGrau);
        b.box(x, 0.75 * H, x + spalte, 0.95 * H, kSchwarz);
        kasten_zeichnen(b, x, 0.95 * H, x + spalte, 0.98 * H, ungerade ? RGB(50, 50, 255) : kBlau);
        if (geplant) {
            const QString datum = tage[pos].format(QStringLiteral("dd-mm"));
            zellentext_an(b, x + 0.01 * W, 0.95 * H, x + spalte, 0.98 * H, datum, kWeiss, true);
        }
        const double a = z.anteil();
        const double balken = 0.95 * H - a * 0.2 * H;
        kasten_zeichnen(b, x, balken, x + spalte / 2, 0.95 * H, RGB(0, 255, 0));
        // A bar's figure at its top, inside the bar.
        auto balkentext = [&](double links, double rechts, double oben, const QString& t) {
            zellentext_an(b, links, oben, rechts, std::min(0.95 * H, oben + 0.04 * H), t, kSchwarz, true);
        };
        if (a > 0) {
            balkentext(x + 0.01 * W, x + spalte / 2, balken, formatZahl(a, QStringLiteral("0%")));
            const double g =
                z.notensumme > 0 ? (static_cast<double>(z.notensumme) / z.gelistet - 1.0) / 5.0 : 0.0;
            const double oben = 0.75 * H + g * 0.2 * H;
            kasten_zeichnen(b, x + spalte / 2, oben, x + spalte, 0.95 * H, RGB(255, 255, 0));
            const double note = static_cast<double>(rundeVerhaeltnis(10LL * z.notensumme, z.gelistet)) / 10.0;
            balkentext(x + spalte / 2 + 0.01 * W, x + spalte, oben, druckForm(note));
        }
    }

    kasten_zeichnen(b, 0.15 * W, 0.99 * H, 0.20 * W, 1.02 * H, RGB(0, 255, 0));
    kasten_zeichnen(b, 0.20 * W, 0.99 * H, 0.50 * W, 1.02 * H, kWeiss);
    zellentext_an(b, 0.21 * W, 0.99 * H, 0.50 * W, 1.02 * H, QStringLiteral("Trainingsbeteiligung"), kSchwarz, true);
    kasten_zeichnen(b, 0.60 * W, 0.99 * H, 0.65 * W, 1.02 * H, RGB(255, 255, 0));
    kasten_zeichnen(b, 0.65 * W, 0.99 * H, 0.90 * W, 1.02 * H, kWeiss);
    zellentext_an(b, 0.66 * W, 0.99 * H, 0.90 * W, 1.02 * H, QStringLiteral("Durchschnittsnote"), kSchwarz, true);
}

}  // namespace pwk
