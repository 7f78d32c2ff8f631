/*
 * Draws and runs the dialog in which training units and plans are entered on planned days. A click
 * in the grid goes with the texts of both combos to trainingseintrag_zeichnen, which first applies
 * it to the shared assignment data and then draws the whole grid from that data; position 0, 0
 * means drawing alone. The start date has no field of its own: it lives as the text of the first
 * label. Changes count as pending until the save button writes them, and every other way of
 * closing discards them. The right-hand frame shows either the exercises of a unit or the preview
 * of a plan.
 */
#include "training/assignment_dialog.h"

#include "core/dateien/fehler.h"
#include "core/dateien/numbers.h"
#include "core/dateien/store.h"
#include "core/training/inhalt_zaehlung.h"
#include "core/training/planung_ordnung.h"
#include "core/training/trainingstage.h"
#include "core/training/uebung.h"
#include "core/training/verplant.h"
#include "core/training/wochenplan.h"
#include "exercises/fenster_hilfe.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "training/plan_zellen.h"
#include "training/uebungszeilen.h"
#include "exercises/uebungsliste.h"

#include <QCloseEvent>
#include <algorithm>

namespace pwk {

namespace {

const QColor kHellgrau = RGB(210, 210, 210);
// Rows are 0.04 of the box's height and start at 0.1, so 21 of them end at 0.94. A change here has
// to fit the row geometry in trainingseintrag_zeichnen.
constexpr int kZeilen = 21;

// The one shade flag of a grid drawing: empty at the start, each flip gives 1, 2, 1, ...
class Schattierung {
public:
    int kippen() { return stufe_ = stufe_ == 1 ? 2 : 1; }
    int stufe() const { return stufe_; }
    // Every shade but 1 takes the second colour, the starting value 0 included.
    static QColor von(int stufe, const QColor& eins, const QColor& zwei) { return stufe == 1 ? eins : zwei; }

private:
    int stufe_ = 0;
};

// The position counts in the full list of planned days, not in the grid: if the first day shown is
// the fourth of the list, grid row 1 has position 4. Entering a plan needs this number, entering a
// unit needs the day.
struct Zeile {
    int position;  // in the planned-day list, from 1
    Date tag;
};

// The first 21 planned days later than the start date, in list order.
std::vector<Zeile> gezeigte_tage(Date start) {
    std::vector<Zeile> z;
    const std::vector<Date> tage = trainingstage();
    for (std::size_t i = 0; i < tage.size() && z.size() < kZeilen; ++i) {
        // Strictly later: the start date itself is not shown. To reach the entries of a day, the
        // start has to stand at least one day before it.
        if (tage[i] > start) z.push_back({static_cast<int>(i) + 1, tage[i]});
    }
    return z;
}

// Returns entry numbers, which count from 1 and index the verplant arrays directly. A day may have
// none or several. The numbers hold as long as the data is unchanged, so they are fetched only
// after a click has been applied.
std::vector<int> eintraege_des_tages(Date tag) {
    const VerplantDaten& v = daten().verplant_daten;
    std::vector<int> k;
    for (int i = 1; i <= v.verplant_anzahl; ++i) {
        if (datum_wenn_gueltig(v.verplant_datum[i]) == tag) k.push_back(i);
    }
    return k;
}

QString als_text(const Item& i) { return i.toText(); }

}  // namespace

// Takes the click in the box's own scale, the same one the cells are drawn in. The click comes
// before the drawing of the rows, so that the grid already shows its effect. A message from
// entering a plan is returned rather than shown, which leaves the drawing free of dialogs.
std::optional<QString> trainingseintrag_zeichnen(PictureBox& b, Date start, double x, double y,
                                                 const QString& einheit, const QString& plan) {
    const double w = b.scaleWidth();
    const double h = b.scaleHeight();
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;

    kasten_zeichnen(b, 0.01 * w, 0.01 * h, 0.9 * w, 0.05 * h, kBlau);
    zellentext_an(b, 0.02 * w, 0.01 * h, 0.9 * w, 0.05 * h, QStringLiteral("Geplante Trainingstage:"), kWeiss, true);
    kasten_zeichnen(b, 0.3 * w, 0.06 * h, 0.6 * w, 0.1 * h, kBlau);
    zellentext_an(b, 0.31 * w, 0.06 * h, 0.6 * w, 0.1 * h, QStringLiteral("TE eintragen"), kWeiss, true);
    kasten_zeichnen(b, 0.6 * w, 0.06 * h, 0.9 * w, 0.1 * h, kBlau);
    zellentext_an(b, 0.61 * w, 0.06 * h, 0.9 * w, 0.1 * h, QStringLiteral("PLAN eintragen"), kWeiss, true);

    // Row r covers 0.1 h + (r - 1) * 0.04 h and the 0.04 h below it. With h = 1000 row 3 lies
    // between 180 and 220, so y = 190 hits it. Both comparisons are strict: a click exactly on a
    // border belongs to no row, and none can hit two.
    auto oben = [&](int r) { return 0.1 * h + (r - 1) * 0.04 * h; };
    auto in_zeile = [&](int r) { return oben(r) < y && y < oben(r) + 0.04 * h; };

    std::optional<QString> meldung;
    const std::vector<Zeile> zeilen = gezeigte_tage(start);
    if (x > 0) {
        // The strip for removing an entry is a little wider than the red X, which ends at 0.93.
        // The inner test excludes the left edge, so with w = 1000 it reaches from just above 900
        // up to 940.
        if (0.9 * w <= x && x <= 0.94 * w) {
            for (int r = 1; r <= static_cast<int>(zeilen.size()); ++r) {
                if (0.9 * w < x && x < 0.95 * w && in_zeile(r)) zuordnung_entfernen(zeilen[r - 1].tag);
            }
        }
        for (int r = 1; r <= static_cast<int>(zeilen.size()); ++r) {
            if (!in_zeile(r)) continue;
            // The columns do not overlap, so one click enters a unit or a plan, never both. An
            // empty combo makes its column inactive, and the column from 0.8 to 0.9 only displays.
            if (0.3 * w < x && x < 0.6 * w && !einheit.isEmpty()) einheit_zuordnen(zeilen[r - 1].tag, einheit);
            if (0.6 * w < x && x < 0.8 * w && !plan.isEmpty()) {
                const QString m = plan_verteilen(zeilen[r - 1].position, plan).meldung(plan);
                if (!m.isEmpty()) meldung = m;
            }
        }
    }

    const VerplantDaten& v = daten().verplant_daten;
    const UebungsLeser leser(Namensregel::Genau);
    // One flag serves the whole grid, so a flipping cell added or left out changes the shade of
    // everything drawn after it. A row flips 5 times plus 4 times per entry, which is always odd;
    // therefore neighbouring rows start with different shades, whatever is entered in them.
    Schattierung s;
    for (int r = 1; r <= static_cast<int>(zeilen.size()); ++r) {
        const Date tag = zeilen[r - 1].tag;
        const double t = oben(r);
        const double u = t + 0.04 * h;
        // Each text in its cell of the row, which adjoins the rows above and below.
        auto text = [&](double von, double bis, const QString& inhalt, const QColor& farbe, bool fett) {
            zellentext_an(b, von * w, t, bis * w, u, inhalt, farbe, fett, Zellenlage::ZeilenanfangOben);
        };
        // Flips first, if asked to, and then fills. The colour used is returned so that a caller
        // can paint part of the cell to match.
        auto zelle = [&](double von, double bis, bool kippt, const QColor& eins, const QColor& zwei) {
            const int st = kippt ? s.kippen() : s.stufe();
            const QColor f = Schattierung::von(st, eins, zwei);
            kasten_zeichnen(b, von * w, t, bis * w, u, f);
            return f;
        };
        zelle(0.01, 0.9, true, kHellgrau, RGB(230, 230, 230));
        zelle(0.01, 0.06, true, kHellgrau, RGB(230, 230, 230));
        text(0.02, 0.06, tag.format(QStringLiteral("ddd")), kSchwarz, false);
        // The date's cell ends where an entry's "TE" cell begins, so no edge runs through it.
        zelle(0.06, 0.22, true, kHellgrau, RGB(230, 230, 230));
        text(0.08, 0.22, tag.toString(), kSchwarz, false);
        // The grey "Training" and "Plan" stand in a day's cells only while nothing is entered
        // there: an entry's cell is drawn over them.
        const std::vector<int> eintraege = eintraege_des_tages(tag);
        zelle(0.3, 0.6, true, RGB(240, 240, 240), RGB(250, 250, 250));
        if (eintraege.empty()) text(0.31, 0.6, QStringLiteral("Training"), kPlatzhalterGrau, false);

        // Several entries of one day share these cells: each is drawn over the one before, and the
        // unit's cell ends up showing the last in list order.
        for (int k : eintraege) {
            // Both shades are blue, so the flip is not seen here, but it belongs to the four per
            // entry that keep the rows alternating.
            zelle(0.22, 0.26, true, kBlau, kBlau);
            text(0.225, 0.26, QStringLiteral("TE"), kWeiss, true);
            if (!als_text(v.verplant_plan[k]).isEmpty()) {
                const std::optional<Planfarbe> pf = planfarbe(als_text(v.verplant_farbe[k]));
                // Without a known plan colour the letters are written in the colour of their own
                // background, so "TP" does not show.
                const QColor grund = s.stufe() == 2 ? kWeiss : RGB(250, 250, 250);
                const QColor fuellung = pf ? pf->fuellung : grund;
                kasten_zeichnen(b, 0.26 * w, t, 0.3 * w, u, fuellung);
                text(0.265, 0.3, QStringLiteral("TP"), pf ? pf->text : grund, true);
            }
            zelle(0.3, 0.6, true, kWeiss, RGB(250, 250, 250));
            text(0.31, 0.6, einheit_in_zelle(b, 0.29 * w, als_text(v.verplant_einheit[k]), leser, false), kSchwarz,
                 false);
            // Drawn only for days with an entry.
            kasten_zeichnen(b, 0.9 * w, t, 0.93 * w, u, kRot);
            text(0.91, 0.93, QStringLiteral("X"), kWeiss, true);
        }
        // The plan's cell ends where the cell of its place in the plan begins.
        zelle(0.6, 0.8, false, RGB(250, 250, 250), kWeiss);
        if (eintraege.empty()) text(0.61, 0.8, QStringLiteral("Plan"), kPlatzhalterGrau, false);
        for (int k : eintraege) {
            const QColor zellfarbe = zelle(0.6, 0.8, true, RGB(250, 250, 250), kWeiss);
            const std::optional<Planfarbe> pf = planfarbe(als_text(v.verplant_farbe[k]));
            // A narrow strip in the plan's colour at the left of the cell. If the colour is
            // unknown it takes the cell's own and disappears.
            kasten_zeichnen(b, 0.6 * w, t, 0.62 * w, u, pf ? pf->fuellung : zellfarbe);
            // The name is cut to 10 characters to suit the narrow cell.
            text(0.63, 0.8, als_text(v.verplant_plan[k]).left(10), kSchwarz, true);
        }
        zelle(0.8, 0.9, true, RGB(250, 250, 250), kWeiss);
        for (int k : eintraege) {
            zelle(0.8, 0.9, true, RGB(250, 250, 250), kWeiss);
            if (als_text(v.verplant_plan[k]).isEmpty()) continue;
            // Week and number as "3/2". Blanks are removed because a number turned into text may
            // bring one along: " 3" and " 2" would otherwise read " 3/ 2".
            QString stelle = als_text(v.verplant_woche[k]) + u'/' + als_text(v.verplant_nummer[k]);
            stelle.remove(u' ');
            text(0.81, 0.9, stelle, kSchwarz, false);
        }
    }

    // The count covers all entries in the data, also those on days the grid does not show.
    kasten_zeichnen(b, 0.9 * w, 0.01 * h, 0.95 * w, 0.05 * h, kWeiss);
    zellentext_an(b, 0.91 * w, 0.01 * h, 0.95 * w, 0.05 * h, strForm(v.verplant_anzahl), kSchwarz, true);
    return meldung;
}

// If the plan cannot be read, the head is still drawn, with the given name, empty fields and 0
// units, and the function ends there.
void planvorschau_zeichnen(PictureBox& b, const QString& plan) {
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    const std::optional<Wochenplan> p = wochenplan_lesen(plan);
    std::vector<int> belegt;
    if (p) {
        // Collects the numbers of the occupied cells, so empty ones leave no gap in the preview:
        // if cells 2 and 5 are occupied, they appear as units 1 and 2.
        for (int k = 1; k <= kPlanZellen; ++k) {
            if (p->belegt(k)) belegt.push_back(k);
        }
    }
    const int N = static_cast<int>(belegt.size());

    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    // Any other colour stands grey with black writing.
    const Planfarbe farbe = planfarbe(p ? als_text(p->farbe) : QString()).value_or(Planfarbe{kHellgrau, kSchwarz});
    // Edges are fractions of the box; the text starts 0.01 of the width inside its field.
    auto feld = [&](double l, double o, double r, double u, const QColor& fuellung, const QString& text,
                    const QColor& schrift) {
        kasten_zeichnen(b, l * W, o * H, r * W, u * H, fuellung);
        zellentext_an(b, (l + 0.01) * W, o * H, r * W, u * H, text, schrift, true);
    };
    feld(0.01, 0.02, 0.8, 0.05, kHellgrau, plan, kSchwarz);
    feld(0.01, 0.08, 0.3, 0.11, kHellgrau, QStringLiteral("Anzahl Wochen"), kSchwarz);
    feld(0.31, 0.08, 0.41, 0.11, kWeiss, p ? als_text(p->wochen) : QString(), kSchwarz);
    feld(0.01, 0.12, 0.3, 0.15, kHellgrau, QStringLiteral("Anzahl Einheiten"), kSchwarz);
    feld(0.31, 0.12, 0.41, 0.15, kWeiss, p ? als_text(p->einheiten) : QString(), kSchwarz);
    feld(0.01, 0.16, 0.3, 0.19, kHellgrau, QStringLiteral("Farbe"), kSchwarz);
    feld(0.31, 0.16, 0.41, 0.19, farbe.fuellung, p ? als_text(p->farbe) : QString(), farbe.text);
    feld(0.01, 0.2, 0.3, 0.23, kHellgrau, QStringLiteral("Anzahl TE:"), kSchwarz);
    feld(0.31, 0.2, 0.41, 0.23, kWeiss, strForm(N), kSchwarz);
    // Must stay ahead of the next step, which divides by N.
    if (N == 0) return;

    // The units share the lower three quarters of the box evenly. With N = 5 each gets 0.15 H, its
    // grey background 0.1425 H, and the third starts at 0.25 H + 2 * 0.15 H = 0.55 H. The cells
    // inside have fixed heights and do not shrink with R.
    const double R = 0.75 * H / N;
    const ZaehlOptionen optionen{Auslassen::Ategorisierung, false, Namensregel::Genau};
    const UebungsLeser leser(Namensregel::Genau);
    for (int n = 1; n <= N; ++n) {
        const auto k = static_cast<std::size_t>(belegt[static_cast<std::size_t>(n - 1)]);
        const double y = 0.25 * H + (n - 1) * R;
        b.box(0.01 * W, y, 0.9 * W, y + 0.95 * R, kHellgrau);
        kasten_zeichnen(b, 0.01 * W, y, 0.08 * W, y + 0.03 * H, farbe.fuellung);
        zellentext_an(b, 0.02 * W, y, 0.08 * W, y + 0.03 * H, strForm(n), farbe.text, true);
        kasten_zeichnen(b, 0.08 * W, y, 0.5 * W, y + 0.03 * H, kWeiss);
        zellentext_an(b, 0.09 * W, y, 0.5 * W, y + 0.03 * H, als_text(p->kategorie[k]), kSchwarz, true);
        const std::optional<Zusammenstellung> z = einheit_zusammenstellung(als_text(p->einheit[k]), leser, optionen);
        // A unit without a composition keeps its number and category; the rating and rank cells
        // stay away and the next unit follows.
        if (!z) continue;
        bewertungszellen_zeichnen(b, z->summen, 0.5 * W, 0.05 * W, y, y + 0.03 * H, 0.005 * H);
        rangzellen_zeichnen(b, z->kategorien, 0.01 * W, 0.25 * W, y + 0.04 * H, y + 0.07 * H, 0.005 * H);
    }
}

TrainingEintragenDialog::TrainingEintragenDialog() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingseinheiten/-plan eintragen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    eintragenRahmen = neuer_rahmen(this, "eintragenRahmen", QStringLiteral("Training eintragen"));
    uebersichtRahmen = neuer_rahmen(this, "uebersichtRahmen", QStringLiteral("Übersicht"));
    // Index 0 of this array and of the picture array belongs to the left frame: the start date and
    // the grid. Indices 1 to 5 are the exercise rows on the right.
    datumUndKategorieBeschriftungen.add(
        new Label(eintragenRahmen, QStringLiteral("datumUndKategorieBeschriftungen(0)")));
    tagVorKnopf = neuer_knopf(eintragenRahmen, "tagVorKnopf", QStringLiteral("+"));
    tagZurueckKnopf = neuer_knopf(eintragenRahmen, "tagZurueckKnopf", QStringLiteral("-"));
    einheitBeschriftung =
        new Label(eintragenRahmen, QStringLiteral("einheitBeschriftung"), QStringLiteral("Trainingseinheit:"));
    einheitAuswahl = new ComboBox(eintragenRahmen, QStringLiteral("einheitAuswahl"));
    planBeschriftung = new Label(eintragenRahmen, QStringLiteral("planBeschriftung"), QStringLiteral("Trainingsplan:"));
    planAuswahl = new ComboBox(eintragenRahmen, QStringLiteral("planAuswahl"));
    rasterUndUebungsBilder.add(new PictureBox(eintragenRahmen, QStringLiteral("rasterUndUebungsBilder(0)")));
    vorschauBeschriftung =
        new Label(uebersichtRahmen, QStringLiteral("vorschauBeschriftung"), QStringLiteral("Trainingseinheit"));
    planvorschauBild = new PictureBox(uebersichtRahmen, QStringLiteral("planvorschauBild"));
    // The descriptions have no counterpart on the left, so their array starts at 0 for row 1. That
    // is why every access in this class uses k - 1 for them and k for the other two.
    for (int k = 1; k <= 5; ++k) {
        rasterUndUebungsBilder.add(
            new PictureBox(uebersichtRahmen, QStringLiteral("rasterUndUebungsBilder(%1)").arg(k)));
        datumUndKategorieBeschriftungen.add(
            new Label(uebersichtRahmen, QStringLiteral("datumUndKategorieBeschriftungen(%1)").arg(k)));
        beschreibungBeschriftungen.add(
            new Label(uebersichtRahmen, QStringLiteral("beschreibungBeschriftungen(%1)").arg(k - 1)));
        beschreibungBeschriftungen(k - 1)->setWordWrap(true);
    }
    speichernKnopf = neuer_knopf(uebersichtRahmen, "speichernKnopf", QStringLiteral("Speichern"));
    schliessenKnopf = neuer_knopf(uebersichtRahmen, "schliessenKnopf", QStringLiteral("Schließen"));

    verbinden(einheitAuswahl, &ComboBox::click, this, [this] { einheitZeigen(); });
    verbinden(planAuswahl, &ComboBox::click, this, [this] { planZeigen(); });
    verbinden(tagVorKnopf, &QPushButton::clicked, this, [this] { tagVor(); });
    verbinden(tagZurueckKnopf, &QPushButton::clicked, this, [this] { tagZurueck(); });
    verbinden(speichernKnopf, &QPushButton::clicked, this, [this] { speichernUndSchliessen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { verwerfenUndSchliessen(); });
    // The first two arguments of the signal are ignored; the position alone decides what a click
    // does.
    verbinden(rasterUndUebungsBilder(0), &PictureBox::mouseDown, this,
              [this](int, int, double x, double y) { raster_zeichnen(x, y); });
}

void TrainingEintragenDialog::Load() {
    const QSizeF g = fenster_bemessen(this, 0.95, 0.95);
    setzeLageTwips(eintragenRahmen, 0.01 * g.width(), 0.01 * g.height(), 0.5 * g.width(), 0.9 * g.height());
    setzeLageTwips(uebersichtRahmen, 0.52 * g.width(), 0.01 * g.height(), 0.45 * g.width(), 0.9 * g.height());
    // Read after the frame has been placed, because everything inside is measured in fractions of
    // this size. The same holds for f2 and the right frame.
    const QSizeF f1 = lageTwips(eintragenRahmen).size();
    const auto in1 = [&](QWidget* c, double l, double t, double wd, double ht) {
        setzeLageTwips(c, l * f1.width(), t * f1.height(), wd * f1.width(), ht * f1.height());
    };
    in1(datumUndKategorieBeschriftungen(0), 0.02, 0.03, 0.3, 0.025);
    in1(tagVorKnopf, 0.02, 0.06, 0.15, 0.04);
    in1(tagZurueckKnopf, 0.18, 0.06, 0.15, 0.04);
    in1(einheitBeschriftung, 0.02, 0.11, 0.5, 0.025);
    setzeLageTwips(einheitAuswahl, 0.02 * f1.width(), 0.135 * f1.height(), 0.8 * f1.width(),
                   lageTwips(einheitAuswahl).height());
    // The plan's label and combo keep below the unit's combo, whatever height its font gives it.
    const double luecke = 0.005 * f1.height();
    // Example with a frame 10000 high: the unit's combo starts at 1350; if it is 315 high it ends
    // at 1665, and with the gap of 50 the label moves from 1700 to 1715. A lower combo leaves the
    // label at 1700.
    const double planOben = std::max(0.17 * f1.height(), lageTwips(einheitAuswahl).bottom() + luecke);
    setzeLageTwips(planBeschriftung, 0.02 * f1.width(), planOben, 0.5 * f1.width(), 0.025 * f1.height());
    setzeLageTwips(planAuswahl, 0.02 * f1.width(),
                   std::max(0.195 * f1.height(), lageTwips(planBeschriftung).bottom() + luecke), 0.8 * f1.width(),
                   lageTwips(planAuswahl).height());
    // The grid begins below the plan's combo and keeps its bottom edge.
    const double gitterOben = std::max(0.25 * f1.height(), lageTwips(planAuswahl).bottom() + luecke);
    // The height is what remains down to 0.95, at most 0.7 of the frame. The grid's rows are
    // fractions of the box, so they shrink along with it and clicks still match.
    setzeLageTwips(rasterUndUebungsBilder(0), 0.02 * f1.width(), gitterOben, 0.9 * f1.width(),
                   0.95 * f1.height() - gitterOben);
    const QSizeF f2 = lageTwips(uebersichtRahmen).size();
    const auto in2 = [&](QWidget* c, double l, double t, double wd, double ht) {
        setzeLageTwips(c, l * f2.width(), t * f2.height(), wd * f2.width(), ht * f2.height());
    };
    in2(vorschauBeschriftung, 0.02, 0.04, 0.8, 0.03);
    in2(planvorschauBild, 0.02, 0.1, 0.8, 0.8);
    // Five rows share 0.7 of the frame, 0.14 each; the fifth starts at 0.66. The picture uses 0.9
    // of a row and leaves a gap to the next, name and description together use 0.8.
    const double r = 0.7 / 5;
    for (int k = 1; k <= 5; ++k) {
        const double oben = 0.1 + (k - 1) * r;
        in2(rasterUndUebungsBilder(k), 0.01, oben, 0.35, 0.9 * r);
        in2(datumUndKategorieBeschriftungen(k), 0.36, oben, 0.54, 0.2 * r);
        in2(beschreibungBeschriftungen(k - 1), 0.36, oben + 0.2 * r, 0.54, 0.6 * r);
        rasterUndUebungsBilder(k)->fontName = QStringLiteral("Tahoma");
        rasterUndUebungsBilder(k)->fontSize = 6;
        etikett_farben(datumUndKategorieBeschriftungen(k), kWeiss, kSchwarz);
        etikett_farben(beschreibungBeschriftungen(k - 1), kWeiss, kSchwarz);
        rasterUndUebungsBilder(k)->clear();
        datumUndKategorieBeschriftungen(k)->clear();
        beschreibungBeschriftungen(k - 1)->clear();
    }
    in2(speichernKnopf, 0.4, 0.94, 0.25, 0.05);
    in2(schliessenKnopf, 0.66, 0.94, 0.25, 0.05);

    const QFont fett = zeichenSchrift(QStringLiteral("Tahoma"), 8, true);
    for (Label* l : {datumUndKategorieBeschriftungen(0), einheitBeschriftung, planBeschriftung, vorschauBeschriftung}) {
        l->setFont(fett);
        l->setFrameShape(QFrame::Box);
    }
    etikett_farben(datumUndKategorieBeschriftungen(0), kBlau, kWeiss);
    etikett_farben(einheitBeschriftung, kBlau, kWeiss);
    etikett_farben(planBeschriftung, RGB(0, 255, 0), kSchwarz);
    etikett_farben(vorschauBeschriftung, kBlau, kWeiss);
    rasterUndUebungsBilder(0)->setBackColor(palette().color(QPalette::Base));
    planvorschauBild->setBackColor(palette().color(QPalette::Base));
    planvorschauBild->clear();
    // The plan preview covers the exercise rows; the frame opens on the unit preview.
    planvorschauBild->setVisible(false);
    // This text is the dialog's start date from here on; startdatum() reads it back. The grid
    // lists later days only, so it opens with the first planned day after today.
    datumUndKategorieBeschriftungen(0)->setText(Clock::current().today().toString());
}

void TrainingEintragenDialog::Activate() {
    planAuswahl->clear();
    // No plan is chosen after this, so clicks in the plan column enter nothing until the user
    // picks one.
    planAuswahl->setText(QString());
    QStringList einheiten;
    // If reading the unit index fails, the plan names already added stay, the unit list remains
    // empty and the user gets the message. The dialog goes on and still draws the grid.
    try {
        for (const QString& n : wochenplan_namen()) planAuswahl->addItem(n);
        einheiten = nach_zeichencode(einheitenindex_lesen());
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    }
    einheitAuswahl->clear();
    einheitAuswahl->setText(QString());
    einheiten_eintragen(*einheitAuswahl, einheiten);
    if (!einheiten.isEmpty()) {
        // The text has to be set first, since einheitZeigen() takes the unit's name from the
        // combo.
        einheitAuswahl->setText(einheiten.first());
        einheitZeigen();
    }
    // With x = 0 the click handling is skipped, so activating the window enters or removes
    // nothing.
    raster_zeichnen(0, 0);
}

Date TrainingEintragenDialog::startdatum() const {
    // A label text that is no date falls back to today, so callers always get a usable start.
    return Date::parseGerman(datumUndKategorieBeschriftungen(0)->text()).value_or(Clock::current().today());
}

void TrainingEintragenDialog::raster_zeichnen(double x, double y) {
    // Both texts are passed with every click; the column that was hit decides which one is used.
    const std::optional<QString> meldung = trainingseintrag_zeichnen(*rasterUndUebungsBilder(0), startdatum(), x, y,
                                                                     einheitAuswahl->text(), planAuswahl->text());
    // Shown after the drawing, so the grid behind the message is already up to date.
    if (meldung) msgbox(*meldung, Knoepfe::Ok, QStringLiteral("Info"));
}

void TrainingEintragenDialog::einheitZeigen() {
    etikett_farben(vorschauBeschriftung, kBlau, kWeiss);
    vorschauBeschriftung->setText(QStringLiteral("Trainingseinheit"));
    planvorschauBild->setVisible(false);
    const UebungsLeser leser(Namensregel::Genau);
    const QString name = einheitAuswahl->text();
    const std::optional<Einheit> e = leser.einheit(name);
    // For a unit that cannot be read the frame has already switched to the unit view, but the
    // exercise rows are left as they are.
    if (!e) return;
    std::array<QString, 5> uebungen;
    for (std::size_t k = 0; k < 5; ++k) uebungen[k] = e->uebungen[k].toText();
    std::array<UebungsZeile, 5> zeilen{};
    // Ties each exercise to its three widgets: entry 0 of both arrays is row 1 with picture 1,
    // label 1 and description 0.
    for (int k = 1; k <= 5; ++k)
        zeilen[static_cast<std::size_t>(k - 1)] = {rasterUndUebungsBilder(k), datumUndKategorieBeschriftungen(k),
                                                   beschreibungBeschriftungen(k - 1)};
    uebungszeilen_zeigen(zeilen, uebungen, QStringLiteral("Trainingsplanung_eintragen"), leser);
}

void TrainingEintragenDialog::planZeigen() {
    etikett_farben(vorschauBeschriftung, RGB(0, 255, 0), kSchwarz);
    vorschauBeschriftung->setText(QStringLiteral("Trainingsplan"));
    planvorschauBild->setVisible(true);
    // The rows occupy the same area as the plan picture and were created after it, which puts them
    // above it in Qt's stacking order; left visible they would cover the preview.
    for (int k = 1; k <= 5; ++k) {
        rasterUndUebungsBilder(k)->setVisible(false);
        datumUndKategorieBeschriftungen(k)->setVisible(false);
        beschreibungBeschriftungen(k - 1)->setVisible(false);
    }
    if (planAuswahl->text().isEmpty()) return;
    planvorschau_zeichnen(*planvorschauBild, planAuswahl->text());
}

void TrainingEintragenDialog::tagVor() {
    // Moves by one calendar day, while the grid lists planned days. If the next planned day is the
    // 7th, going from the 3rd to the 4th shows the same rows. Entries are not touched.
    datumUndKategorieBeschriftungen(0)->setText(startdatum().addDays(1).toString());
    raster_zeichnen(0, 0);
}

void TrainingEintragenDialog::tagZurueck() {
    datumUndKategorieBeschriftungen(0)->setText(startdatum().addDays(-1).toString());
    raster_zeichnen(0, 0);
}

void TrainingEintragenDialog::speichernUndSchliessen() {
    // Saving comes before hiding: should it throw, the window stays open with the changes still in
    // memory.
    verplant_speichern();
    Hide();
}

void TrainingEintragenDialog::verwerfenUndSchliessen() {
    // The assignments changed since the last save go back to the loader.
    verplant_verwerfen();
    Hide();
}

// Closing by the window frame counts as discarding, just like the close button. Saving does not
// pass through here by itself, since it hides the window instead of closing it.
void TrainingEintragenDialog::closeEvent(QCloseEvent* e) {
    verplant_verwerfen();
    Form::closeEvent(e);
}

}  // namespace pwk
