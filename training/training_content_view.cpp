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

// The units planned for a day, each with its plan's name and colours; "Keine PLANUNG" on
// red where none is.
struct Zuordnung {
    QString einheit;
    QColor einheitFarbe;
    QString plan;  // empty: no plan strip
    Planfarbe planFarbe;
};
std::vector<Zuordnung> zuordnungen(const Date& tag, const UebungsLeser& leser) {
    const VerplantDaten& v = daten().verplant_daten;
    std::vector<Zuordnung> z;
    for (int k = 1; k <= v.verplant_anzahl; ++k) {
        if (als_datum(v.verplant_datum[k]) != tag) continue;
        // Any other colour stands grey with black text.
        z.push_back({einheit_anzeigename(v.verplant_einheit[k].toText(), leser), kBlau, v.verplant_plan[k].toText(),
                     planfarbe(v.verplant_farbe[k].toText()).value_or(Planfarbe{kHellgrau, kSchwarz})});
    }
    if (z.empty()) z.push_back({QStringLiteral("Keine PLANUNG"), kRot, QString(), {}});
    return z;
}

void zuordnung_zeichnen(PictureBox& b, double W, double T, double r, const std::vector<Zuordnung>& zuordnungen) {
    for (const Zuordnung& z : zuordnungen) {
        kasten_zeichnen(b, 0.60 * W, T, 0.95 * W, T + 0.3 * r, z.einheitFarbe);
        zellentext_an(b, 0.61 * W, T, 0.95 * W, T + 0.3 * r, z.einheit, kWeiss, true, Zellenlage::ZeilenanfangOben);
        if (z.plan.isEmpty()) continue;
        kasten_zeichnen(b, 0.60 * W, T + 0.3 * r, 0.95 * W, T + 0.6 * r, z.planFarbe.fuellung);
        zellentext_an(b, 0.61 * W, T + 0.3 * r, 0.95 * W, T + 0.6 * r, z.plan, z.planFarbe.text, true,
                      Zellenlage::ZeilenanfangOben);
    }
}

// The cell of a bar's figure, 0.04 H high: at the bar's top inside the bar, or where the bar
// is lower than that, on the column just above it, so that a short bar's figure keeps the
// chart's size instead of shrinking into the bar.
std::pair<double, double> balkenfeld(double oben, double H) {
    if (oben + 0.04 * H <= 0.95 * H) return {oben, oben + 0.04 * H};
    return {oben - 0.04 * H, oben};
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

    // The eight rows: the planned days from the first shown, with their units and counts.
    struct Reihe {
        bool geplant = false;
        Date tag;
        Tageszaehlung z;
        std::vector<Zuordnung> zuordnungen;
    };
    std::vector<Reihe> reihen(8);
    for (int i = 1; i <= 8; ++i) {
        const auto pos = static_cast<std::size_t>(erster + i - 1);
        Reihe& reihe = reihen[static_cast<std::size_t>(i - 1)];
        if (pos >= tage.size()) continue;
        reihe = {true, tage[pos], tag_zaehlen(*raster, tage[pos]), zuordnungen(tage[pos], leser)};
    }
    const bool mitBeteiligung = !datei.sitzungen.empty();
    const auto anteilText = [](const Tageszaehlung& z) { return formatZahl(z.anteil(), QStringLiteral("00%")); };
    const auto balkenText = [](const Tageszaehlung& z) { return formatZahl(z.anteil(), QStringLiteral("0%")); };
    const auto notenText = [](const Tageszaehlung& z) {
        return druckForm(static_cast<double>(rundeVerhaeltnis(10LL * z.notensumme, z.gelistet)) / 10.0);
    };
    const auto notenanteil = [](const Tageszaehlung& z) {
        return z.notensumme > 0 ? (static_cast<double>(z.notensumme) / z.gelistet - 1.0) / 5.0 : 0.0;
    };

    // One size for the rows, the chart and its legend: the chart's figures and days begin
    // where the rows' dates, counts and units do, so each of those columns holds texts of
    // both, and a column takes the size its longest entry needs.
    Koerpergroesse streifen(Zellenlage::ZeilenanfangOben);
    Koerpergroesse diagramm;
    const double s = 0.3 * r;
    for (const Reihe& reihe : reihen) {
        if (!reihe.geplant) continue;
        streifen.dazu(0.04 * W, s, reihe.tag.format(QStringLiteral("ddd")), true);
        streifen.dazu(0.14 * W, s, reihe.tag.toString(), true);
        for (const Zuordnung& z : reihe.zuordnungen) {
            streifen.dazu(0.34 * W, s, z.einheit, true);
            streifen.dazu(0.34 * W, s, z.plan, true);
        }
        if (mitBeteiligung) {
            streifen.dazu(0.09 * W, s, QStringLiteral("Spieler"));
            streifen.dazu(0.04 * W, s, druckForm(reihe.z.anwesend), true);
            if (reihe.z.gelistet > 0) streifen.dazu(0.07 * W, s, anteilText(reihe.z), true);
        }
        diagramm.dazu(spalte - 0.01 * W, 0.03 * H, reihe.tag.format(QStringLiteral("dd-mm")), true);
        if (reihe.z.anteil() > 0) {
            diagramm.dazu(spalte / 2 - 0.01 * W, 0.04 * H, balkenText(reihe.z), true);
            diagramm.dazu(spalte / 2 - 0.01 * W, 0.04 * H, notenText(reihe.z), true);
        }
    }
    diagramm.dazu(0.29 * W, 0.03 * H, QStringLiteral("Trainingsbeteiligung"), true);
    diagramm.dazu(0.24 * W, 0.03 * H, QStringLiteral("Durchschnittsnote"), true);
    b.fontSize = std::min(streifen.groesse(b, 8), diagramm.groesse(b, 8));

    for (int i = 1; i <= 8; ++i) {
        const Reihe& reihe = reihen[static_cast<std::size_t>(i - 1)];
        const Tageszaehlung& z = reihe.z;
        if (reihe.geplant) {
            const Date& tag = reihe.tag;
            const double T = 0.2 * H + (i - 1) * r;
            kasten_zeichnen(b, 0.10 * W, T, 0.15 * W, T + 0.3 * r, kBlau);
            zellentext_an(b, 0.11 * W, T, 0.15 * W, T + 0.3 * r, tag.format(QStringLiteral("ddd")), kWeiss, true, Zellenlage::ZeilenanfangOben);
            kasten_zeichnen(b, 0.15 * W, T, 0.95 * W, T + 0.9 * r, kHellgrau);
            // The dark strip ends where the unit's box begins: the blue or red box always covers
            // the rest, and an edge under it would run through the unit's name.
            kasten_zeichnen(b, 0.15 * W, T, 0.60 * W, T + 0.3 * r, RGB(100, 100, 100));
            kasten_zeichnen(b, 0.15 * W, T, 0.30 * W, T + 0.3 * r, tag_heute < tag ? RGB(255, 255, 0) : kWeiss);
            zellentext_an(b, 0.16 * W, T, 0.30 * W, T + 0.3 * r, tag.toString(), kSchwarz, true, Zellenlage::ZeilenanfangOben);
            zuordnung_zeichnen(b, W, T, r, reihe.zuordnungen);
            if (mitBeteiligung) {
                // The attendance of the day in the second strip of its row.
                auto zeile = [&](double von, double bis, const QString& t, bool fett) {
                    zellentext_an(b, von * W, T + 0.3 * r, bis * W, T + 0.6 * r, t, kSchwarz, fett, Zellenlage::ZeilenanfangOben);
                };
                kasten_zeichnen(b, 0.20 * W, T + 0.3 * r, 0.30 * W, T + 0.6 * r, kHellgrau);
                zeile(0.21, 0.30, QStringLiteral("Spieler"), false);
                kasten_zeichnen(b, 0.30 * W, T + 0.3 * r, 0.35 * W, T + 0.6 * r, kGrau);
                zeile(0.31, 0.35, druckForm(z.anwesend), true);
                kasten_zeichnen(b, 0.35 * W, T + 0.3 * r, 0.43 * W, T + 0.6 * r, kWeiss);
                if (z.gelistet > 0) zeile(0.36, 0.43, anteilText(z), true);
            }
        }

        // The chart column of row i.
        const double x = 0.15 * W + (i - 1) * spalte;
        const bool ungerade = i % 2 == 1;
        b.filledBox(x, 0.75 * H, x + spalte, 0.95 * H, ungerade ? kHellgrau : kGrau);
        b.box(x, 0.75 * H, x + spalte, 0.95 * H, kSchwarz);
        kasten_zeichnen(b, x, 0.95 * H, x + spalte, 0.98 * H, ungerade ? RGB(50, 50, 255) : kBlau);
        if (reihe.geplant)
            zellentext_an(b, x + 0.01 * W, 0.95 * H, x + spalte, 0.98 * H, reihe.tag.format(QStringLiteral("dd-mm")), kWeiss, true);
        const double a = z.anteil();
        const double balken = 0.95 * H - a * 0.2 * H;
        kasten_zeichnen(b, x, balken, x + spalte / 2, 0.95 * H, RGB(0, 255, 0));
        auto balkentext = [&](double links, double rechts, double oben, const QString& t) {
            const auto [von, bis] = balkenfeld(oben, H);
            zellentext_an(b, links, von, rechts, bis, t, kSchwarz, true);
        };
        if (a > 0) {
            balkentext(x + 0.01 * W, x + spalte / 2, balken, balkenText(z));
            const double oben = 0.75 * H + notenanteil(z) * 0.2 * H;
            kasten_zeichnen(b, x + spalte / 2, oben, x + spalte, 0.95 * H, RGB(255, 255, 0));
            balkentext(x + spalte / 2 + 0.01 * W, x + spalte, oben, notenText(z));
        }
    }

    kasten_zeichnen(b, 0.15 * W, 0.99 * H, 0.20 * W, 1.02 * H, RGB(0, 255, 0));
    kasten_zeichnen(b, 0.20 * W, 0.99 * H, 0.50 * W, 1.02 * H, kWeiss);
    zellentext_an(b, 0.21 * W, 0.99 * H, 0.50 * W, 1.02 * H, QStringLiteral("Trainingsbeteiligung"), kSchwarz, true);
    kasten_zeichnen(b, 0.60 * W, 0.99 * H, 0.65 * W, 1.02 * H, RGB(255, 255, 0));
    kasten_zeichnen(b, 0.65 * W, 0.99 * H, 0.90 * W, 1.02 * H, kWeiss);
    zellentext_an(b, 0.66 * W, 0.99 * H, 0.90 * W, 1.02 * H, QStringLiteral("Durchschnittsnote"), kSchwarz, true);
    b.fontSize = 8;
}

}  // namespace pwk
