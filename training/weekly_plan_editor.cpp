/*
 * Edits a weekly training plan in a grid of weeks and units. The plan lives in wochenplan_daten(),
 * outside the window: zeichnen copies weeks, units and colour from the controls into it and
 * repaints, while a click on the grid goes through planung_neu_klick, which changes the plan's
 * cells, and then through zeichnen again. Drawing and clicking take their geometry from the same
 * raster function, so a hit falls on the row that was painted. The right half of the window lists
 * stored units and shows the exercises of the chosen one.
 */
#include "training/weekly_plan_editor.h"

#include "core/dateien/fehler.h"
#include "core/dateien/numbers.h"
#include "core/training/inhalt_zaehlung.h"
#include "core/training/planung_ordnung.h"
#include "core/training/te_verwaltung.h"
#include "core/training/uebung.h"
#include "core/training/wochenplan.h"
#include "exercises/fenster_hilfe.h"
#include "mainwindow/print_menu.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "training/plan_zellen.h"
#include "training/uebungszeilen.h"
#include "training/unit_slots.h"
#include "exercises/uebungsliste.h"

#include <utility>

namespace pwk {

namespace {

const QColor kHellgrau = RGB(210, 210, 210);
const QColor kGrau230 = RGB(230, 230, 230);
const QString kAlleEinheiten = QStringLiteral("alle Trainingseinheiten");

// A whole number from a box's or item's text within [von, bis]; nothing otherwise.
std::optional<int> zahl_im_bereich(const QString& text, int von, int bis) {
    bool ok = false;
    const int n = text.trimmed().toInt(&ok);
    if (!ok || n < von || n > bis) return std::nullopt;
    return n;
}

// Cell geometry in the picture's units, with weeks and units counted from 1. Both counts must be
// at least 1, since R and r divide by them; raster sees to that. With 4 weeks of 3 units R is
// 0.225 H and r 0.075 H, so week 2 begins at 0.275 H and its third unit at 0.425 H.
struct Raster {
    int wochen = 0;
    int einheiten = 0;
    double W = 0, H = 0;
    double R() const { return 0.9 * H / wochen; }
    double r() const { return R() / einheiten; }
    double woche_oben(int i) const { return 0.05 * H + R() * (i - 1); }
    double zeile_oben(int i, int j) const { return woche_oben(i) + r() * (j - 1); }
};

// The grid's geometry from the plan being edited; nothing while weeks or units are unset.
std::optional<Raster> raster(const PictureBox& b) {
    const Wochenplan& p = wochenplan_daten();
    const auto w = zahl_im_bereich(p.wochen.toText(), 1, kPlanWochen);
    const auto u = zahl_im_bereich(p.einheiten.toText(), 1, kPlanEinheitenProWoche);
    if (!w || !u) return std::nullopt;
    return Raster{*w, *u, b.scaleWidth(), b.scaleHeight()};
}

}  // namespace

// Repaints the whole grid from wochenplan_daten() and changes nothing in the plan. Font and colour
// are set anew at the start, so settings left by an earlier drawing do not carry over.
void planung_neu_zeichnen(PictureBox& b) {
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontSize = 8;
    b.fontBold = false;
    b.foreColor = kSchwarz;
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    kasten_zeichnen(b, 0.02 * W, 0.05 * H, 0.9 * W, 0.95 * H, kWeiss);
    const std::optional<Raster> g = raster(b);
    if (!g) return;
    const Wochenplan& p = wochenplan_daten();
    // Any other colour leaves the week bands white with white writing.
    const Planfarbe farbe = planfarbe(p.farbe.toText()).value_or(Planfarbe{kWeiss, kWeiss});
    const ZaehlOptionen optionen{Auslassen::Ategorisierung, false, Namensregel::Genau};
    const UebungsLeser leser(Namensregel::Genau);
    // Flips once per unit row and is not reset for a new week: with 3 units week 1 runs dark,
    // light, dark and week 2 begins light. The flip comes before the continue below, so empty rows
    // take part.
    bool dunkel = true;
    for (int i = 1; i <= g->wochen; ++i) {
        const double wo = g->woche_oben(i);
        kasten_zeichnen(b, 0.02 * W, wo, 0.9 * W, wo + g->R(), kWeiss);
        kasten_zeichnen(b, 0.02 * W, wo, 0.25 * W, wo + 0.04 * H, farbe.fuellung);
        farbtext_an(b, 0.025 * W, wo + 0.005 * H, QStringLiteral("Woche ") + strForm(i), farbe.text, true);
        for (int j = 1; j <= g->einheiten; ++j) {
            const double t = g->zeile_oben(i, j);
            const auto s = static_cast<std::size_t>(Wochenplan::zelle(i, j));
            kasten_zeichnen(b, 0.25 * W, t, 0.9 * W, t + g->r(), dunkel ? kHellgrau : kGrau230);
            dunkel = !dunkel;
            const bool belegt = p.belegt(static_cast<int>(s));
            kasten_zeichnen(b, 0.27 * W, t, 0.5 * W, t + 0.04 * H, belegt ? kBlau : kHellgrau);
            // An empty slot ends here, without the X, the [Anzeigen] box or any figures.
            if (!belegt) {
                farbtext_an(b, 0.275 * W, t + 0.005 * H, QStringLiteral("[TE]"), kPlatzhalterGrau, true);
                continue;
            }
            // The unit as the coach reads it, cut to its cell; a slot with a category only shows that.
            const QString einheit = p.einheit[s].toText();
            farbtext_an(b, 0.275 * W, t + 0.005 * H,
                        einheit.isEmpty() ? p.kategorie[s].toText() : einheit_in_zelle(b, 0.22 * W, einheit, leser, true),
                        kWeiss, true);
            // A unit that yields no result gets an empty Zusammenstellung, so its cell still has
            // the X with which it can be taken out of the plan.
            const Zusammenstellung z =
                einheit_zusammenstellung(p.einheit[s].toText(), leser, optionen).value_or(Zusammenstellung{});
            // planung_neu_klick repeats the edges 0.5, 0.53, 0.54 and 0.75 W; a box moved here
            // must be moved there too.
            kasten_zeichnen(b, 0.5 * W, t, 0.53 * W, t + 0.04 * H, kRot);
            farbtext_an(b, 0.505 * W, t + 0.005 * H, QStringLiteral("X"), kWeiss, true);
            kasten_zeichnen(b, 0.54 * W, t, 0.75 * W, t + 0.04 * H, kWeiss);
            farbtext_an(b, 0.55 * W, t + 0.005 * H, QStringLiteral("[Anzeigen]"), kHellgrau, false);
            bewertungszellen_zeichnen(b, z.summen, 0.75 * W, 0.05 * W, t, t + 0.04 * H, 0.005 * H);
            rangzellen_zeichnen(b, z.kategorien, 0.27 * W, 0.2 * W, t + 0.045 * H, t + 0.075 * H, 0.005 * H);
        }
    }
}

// Finds the row by height and the action by x, changes the plan at once and leaves the repaint to
// the caller. A click beside the grid or in a gap between the boxes returns the PlanKlick as
// constructed.
PlanKlick planung_neu_klick(const PictureBox& b, double x, double y, const QString& einheit) {
    PlanKlick k;
    const std::optional<Raster> g = raster(b);
    if (!g) return k;
    Wochenplan& p = wochenplan_daten();
    for (int i = 1; i <= g->wochen; ++i) {
        for (int j = 1; j <= g->einheiten; ++j) {
            const double t = g->zeile_oben(i, j);
            // The whole row counts, not just the 0.04 H strip with the boxes. Both comparisons are
            // strict, so a click exactly on a dividing line hits neither row.
            if (!(t < y && y < t + g->r())) continue;
            const auto s = static_cast<std::size_t>(Wochenplan::zelle(i, j));
            // An occupied slot is overwritten without asking. With no unit chosen the click falls
            // through to the other tests, which this x cannot meet, so nothing changes.
            if (0.25 * g->W < x && x < 0.5 * g->W && !einheit.isEmpty()) {
                p.einheit[s] = Item::text(einheit);
                p.kategorie[s] = Item::text(kategorie_von(einheit, KategorieAus::VorUnterstrich));
                k.art = PlanKlick::Art::Gesetzt;
            } else if (0.5 * g->W < x && x < 0.53 * g->W) {
                p.einheit[s] = Item::text(QString());
                // Both texts go, because a slot with a category alone is still drawn as occupied.
                p.kategorie[s] = Item::text(QString());
                k.art = PlanKlick::Art::Geleert;
            } else if (0.54 * g->W < x && x < 0.75 * g->W) {
                k.art = PlanKlick::Art::Anzeigen;
                // May be empty, as this column also reacts in slots without a unit;
                // alle_einheiten_zeigen returns at once on empty text.
                k.einheit = p.einheit[s].toText();
            }
        }
    }
    return k;
}

// Creates the controls inside their two frames and connects them. Positions, texts and list
// contents follow in Load.
WochenplanEditorFenster::WochenplanEditorFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingsplanung Neu"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    planRahmen = neuer_rahmen(this, "planRahmen", QStringLiteral("Trainingsplan erstellen"));
    einheitenRahmen = neuer_rahmen(this, "einheitenRahmen", QStringLiteral("Trainingseinheiten"));
    planNameBeschriftung = new Label(planRahmen, QStringLiteral("planNameBeschriftung"));
    planNameFeld = new TextBox(planRahmen, QStringLiteral("planNameFeld"));
    wochenBeschriftung = new Label(planRahmen, QStringLiteral("wochenBeschriftung"));
    wochenAuswahl = new ComboBox(planRahmen, QStringLiteral("wochenAuswahl"));
    einheitenBeschriftung = new Label(planRahmen, QStringLiteral("einheitenBeschriftung"));
    einheitenAuswahl = new ComboBox(planRahmen, QStringLiteral("einheitenAuswahl"));
    planBeschriftung = new Label(planRahmen, QStringLiteral("planBeschriftung"));
    planAuswahl = new ComboBox(planRahmen, QStringLiteral("planAuswahl"));
    farbeBeschriftung = new Label(planRahmen, QStringLiteral("farbeBeschriftung"));
    farbeAuswahl = new ComboBox(planRahmen, QStringLiteral("farbeAuswahl"));
    rasterBild = new PictureBox(planRahmen, QStringLiteral("rasterBild"));
    leererKastenBild = new PictureBox(planRahmen, QStringLiteral("leererKastenBild"));
    kategorienReiter = new TabStrip(einheitenRahmen, QStringLiteral("kategorienReiter"));
    einheitenListe = new ListBox(einheitenRahmen, QStringLiteral("einheitenListe"));
    for (int k = 0; k < 5; ++k) {
        uebungsBilder.add(new PictureBox(einheitenRahmen, QStringLiteral("uebungsBilder(%1)").arg(k)));
        kategorieBeschriftungen.add(new Label(einheitenRahmen, QStringLiteral("kategorieBeschriftungen(%1)").arg(k)));
        beschreibungBeschriftungen.add(
            new Label(einheitenRahmen, QStringLiteral("beschreibungBeschriftungen(%1)").arg(k)));
        beschreibungBeschriftungen(k)->setWordWrap(true);
        beschreibungBeschriftungen(k)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    }
    inhaltBild = new PictureBox(einheitenRahmen, QStringLiteral("inhaltBild"));
    speichernKnopf = neuer_knopf(einheitenRahmen, "speichernKnopf", QStringLiteral("Speichern"));
    schliessenKnopf = neuer_knopf(einheitenRahmen, "schliessenKnopf", QStringLiteral("Schließen"));
    planLoeschenKnopf = neuer_knopf(einheitenRahmen, "planLoeschenKnopf", QStringLiteral("Trainingsplan löschen"));
    druckenKnopf = neuer_knopf(einheitenRahmen, "druckenKnopf", QStringLiteral("Drucken"));

    verbinden(wochenAuswahl, &ComboBox::click, this, [this] { zeichnen(); });
    verbinden(einheitenAuswahl, &ComboBox::click, this, [this] { zeichnen(); });
    verbinden(farbeAuswahl, &ComboBox::click, this, [this] { zeichnen(); });
    verbinden(planAuswahl, &ComboBox::click, this, [this] { planLaden(); });
    verbinden(rasterBild, &PictureBox::mouseDown, this,
              [this](int, int, double x, double y) { rasterGedrueckt(x, y); });
    verbinden(einheitenListe, &ListBox::click, this, [this] { einheitZeigen(); });
    verbinden(kategorienReiter, &TabStrip::click, this, [this] { kategorieWechseln(); });
    verbinden(speichernKnopf, &QPushButton::clicked, this, [this] { planSpeichern(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    verbinden(planLoeschenKnopf, &QPushButton::clicked, this, [this] { planLoeschen(); });
    verbinden(druckenKnopf, &QPushButton::clicked, this, [this] { planDrucken(); });
}

// Lays out the window, sets the defaults, fills the lists and draws the first grid. Positions
// inside a frame are fractions of its size, so each frame is placed before its size is read.
void WochenplanEditorFenster::Load() {
    const QSizeF g = fenster_bemessen(this, 0.95, 0.95);
    setzeLageTwips(planRahmen, 0.01 * g.width(), 0.01 * g.height(), 0.4 * g.width(), 0.9 * g.height());
    setzeLageTwips(einheitenRahmen, 0.41 * g.width(), 0.01 * g.height(), 0.58 * g.width(), 0.9 * g.height());
    const QSizeF f1 = lageTwips(planRahmen).size();
    const auto in1 = [&](QWidget* c, double l, double t, double wd, double ht) {
        setzeLageTwips(c, l * f1.width(), t * f1.height(), wd * f1.width(), ht * f1.height());
    };
    // Like in1, except that the control keeps the height it has, so the combo boxes do not stretch
    // with the frame.
    const auto box1 = [&](QWidget* c, double l, double t, double wd) {
        setzeLageTwips(c, l * f1.width(), t * f1.height(), wd * f1.width(), lageTwips(c).height());
    };
    in1(planNameBeschriftung, 0.01, 0.03, 0.8, 0.03);
    in1(planNameFeld, 0.01, 0.07, 0.8, 0.035);
    const double spalten[] = {0.01, 0.22, 0.43, 0.65};
    Label* labels[] = {wochenBeschriftung, einheitenBeschriftung, planBeschriftung, farbeBeschriftung};
    ComboBox* boxen[] = {wochenAuswahl, einheitenAuswahl, planAuswahl, farbeAuswahl};
    for (int i = 0; i < 4; ++i) {
        in1(labels[i], spalten[i], 0.11, 0.2, 0.03);
        box1(boxen[i], spalten[i], 0.15, 0.2);
    }
    in1(rasterBild, 0.01, 0.2, 0.95, 0.7);
    in1(leererKastenBild, 0.01, 0.91, 0.95, 0.08);
    const QSizeF f2 = lageTwips(einheitenRahmen).size();
    const auto in2 = [&](QWidget* c, double l, double t, double wd, double ht) {
        setzeLageTwips(c, l * f2.width(), t * f2.height(), wd * f2.width(), ht * f2.height());
    };
    in2(kategorienReiter, 0.01, 0.02, 0.9, 0.1);
    in2(einheitenListe, 0.02, 0.12, 0.88, 0.12);
    in2(planLoeschenKnopf, 0.05, 0.94, 0.14, 0.05);
    in2(druckenKnopf, 0.2, 0.94, 0.14, 0.05);
    in2(speichernKnopf, 0.7, 0.94, 0.14, 0.05);
    in2(schliessenKnopf, 0.85, 0.94, 0.14, 0.05);
    in2(inhaltBild, 0.01, 0.78, 0.95, 0.15);
    const double r = 1.0 / 6;
    for (int k = 0; k < 5; ++k) {
        // Exercises 0 to 2 stand on the left in rows 1 to 3, exercises 3 and 4 on the right in
        // rows 2 and 3. For k = 3, zeile is 2 and oben 0.25 + 1/6, about 0.417. The pictures of
        // the third row end near 0.742, clear of inhaltBild at 0.78.
        const double x0 = k < 3 ? 0.0 : 0.5;
        const int zeile = k < 3 ? k + 1 : k - 1;
        const double oben = 0.25 + (zeile - 1) * r;
        in2(uebungsBilder(k), x0 + 0.01, oben, 0.25, 0.95 * r);
        in2(kategorieBeschriftungen(k), x0 + 0.27, oben, 0.2, 0.15 * r);
        in2(beschreibungBeschriftungen(k), x0 + 0.27, oben + 0.16 * r, 0.2, 0.8 * r);
        uebungsBilder(k)->fontSize = 6;
        for (Label* l : {kategorieBeschriftungen(k), beschreibungBeschriftungen(k)}) {
            l->setFrameShape(QFrame::Box);
            etikett_farben(l, kWeiss, kSchwarz);
        }
    }
    inhaltBild->fontSize = 6;

    planNameBeschriftung->setText(QStringLiteral("Name des Trainingsplans:"));
    wochenBeschriftung->setText(QStringLiteral("Wochen:"));
    einheitenBeschriftung->setText(QStringLiteral("Einheiten:"));
    planBeschriftung->setText(QStringLiteral("Trainingsplan:"));
    farbeBeschriftung->setText(QStringLiteral("Farbe:"));
    for (Label* l :
         {planNameBeschriftung, wochenBeschriftung, einheitenBeschriftung, planBeschriftung, farbeBeschriftung}) {
        l->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, true));
        l->setFrameShape(QFrame::Box);
        etikett_farben(l, kBlau, kWeiss);
    }
    planLoeschenKnopf->setStyleSheet(QStringLiteral("background-color: rgb(255,0,0);"));
    planNameFeld->setText(QStringLiteral("[Name des Trainingsplans]"));
    wochenAuswahl->clear();
    for (int i = 1; i <= kPlanWochen; ++i) wochenAuswahl->addItem(QString::number(i));
    wochenAuswahl->setText(QStringLiteral("4"));
    einheitenAuswahl->clear();
    for (int i = 1; i <= kPlanEinheitenProWoche; ++i) einheitenAuswahl->addItem(QString::number(i));
    einheitenAuswahl->setText(QStringLiteral("3"));
    // The same defaults as the texts above: zeichnen falls back on these two when a box holds no
    // valid number.
    wochen_ = 4;
    einheiten_ = 3;
    farbeAuswahl->clear();
    for (const char* f : {"Rot", "Grün", "Blau"}) farbeAuswahl->addItem(QString::fromUtf8(f));
    farbeAuswahl->setText(QStringLiteral("Rot"));
    plaene_fuellen();

    const QStringList namen = einheiten_lesen();
    kategorienReiter->clearTabs();
    kategorienReiter->addTab(kAlleEinheiten + QStringLiteral(" (") + strForm(namen.size()) + u')');
    for (const QString& k : einheiten_kategorien()) {
        // Counted by the same prefix test with which kategorieWechseln filters, so the number fits
        // the list the tab opens.
        const auto n = std::count_if(namen.begin(), namen.end(), [&](const QString& e) { return e.startsWith(k); });
        // kategorieWechseln cuts the caption at the first " (" to get the category back, so the
        // count must keep this form.
        kategorienReiter->addTab(einheitenkategorie_anzeige(k) + QStringLiteral(" (") + strForm(static_cast<double>(n)) + u')');
    }
    einheitenListe->clear();
    einheiten_eintragen(*einheitenListe, namen);
    if (!namen.isEmpty()) {
        einheitenListe->setListIndex(0);
    } else {
        // With no units there is no row to select; the direct call reports that no unit was found.
        einheitZeigen();
    }
    // Writes the defaults into the shared plan as well; cells already filled there stay.
    zeichnen();
    geradeGeladen_ = true;
}

void WochenplanEditorFenster::Activate() {
    // The first activation follows Load, which has just filled both lists: reading the files
    // again would only tell of a damaged one a second time.
    if (std::exchange(geradeGeladen_, false)) return;
    // Later activations read plans and units anew, so that changes made meanwhile show up. The
    // list starts again with all units and the first one selected.
    plaene_fuellen();
    const QStringList namen = einheiten_lesen();
    einheitenListe->clear();
    einheiten_eintragen(*einheitenListe, namen);
    if (!namen.isEmpty()) einheitenListe->setListIndex(0);
}

// Old entries go first, so a failed read leaves an empty box rather than stale names.
// wochenplan_namen delivers its whole list before the loop starts, so a failure in it cannot leave
// half a list.
void WochenplanEditorFenster::plaene_fuellen() {
    planAuswahl->clear();
    planAuswahl->setText(QString());
    try {
        for (const QString& n : wochenplan_namen()) planAuswahl->addItem(n);
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    }
}

// Returns the units in character-code order. A read failure is reported here and comes back as an
// empty list, so callers need no handling of their own.
QStringList WochenplanEditorFenster::einheiten_lesen() {
    try {
        return nach_zeichencode(einheitenindex_lesen());
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
        return {};
    }
}

// Carries the controls into the plan and repaints. If 4 weeks were valid last and 0 is typed,
// wochen_ stays 4 and the box is set back to 4.
void WochenplanEditorFenster::zeichnen() {
    // A typed count outside its range gives way to the last valid one.
    if (const auto w = zahl_im_bereich(wochenAuswahl->text(), 1, kPlanWochen)) wochen_ = *w;
    if (const auto u = zahl_im_bereich(einheitenAuswahl->text(), 1, kPlanEinheitenProWoche)) einheiten_ = *u;
    wochenAuswahl->setText(QString::number(wochen_));
    einheitenAuswahl->setText(QString::number(einheiten_));
    // Copied after the boxes were corrected, so raster finds usable counts in this repaint. The
    // cells are not touched: lowering the weeks or units keeps the entries that drop out of view.
    Wochenplan& p = wochenplan_daten();
    p.wochen = Item::text(wochenAuswahl->text());
    p.einheiten = Item::text(einheitenAuswahl->text());
    p.farbe = Item::text(farbeAuswahl->text());
    planung_neu_zeichnen(*rasterBild);
}

void WochenplanEditorFenster::rasterGedrueckt(double x, double y) {
    // No weeks in the plan means that no grid has been drawn to click on.
    if (wochenplan_daten().wochen.toText().isEmpty()) return;
    const PlanKlick k = planung_neu_klick(*rasterBild, x, y, einheitenListe->text());
    if (k.art == PlanKlick::Art::Anzeigen) alle_einheiten_zeigen(k.einheit);
    zeichnen();
}

// Lists every unit again, since the wanted one may be missing from a list narrowed to one
// category, then selects it. After a failed read the list stays empty and nothing is selected.
void WochenplanEditorFenster::alle_einheiten_zeigen(const QString& einheit) {
    if (einheit.isEmpty()) return;
    QStringList namen;
    try {
        namen = einheitenindex_lesen();
    } catch (const FileError& e) {
        msgbox(e.meldung(), Knoepfe::Ok, QStringLiteral("Info"));
    }
    einheitenListe->clear();
    einheiten_eintragen(*einheitenListe, namen);
    // The position in namen serves as the list row, so einheiten_eintragen has to add one row per
    // name in this order.
    const qsizetype i = namen.indexOf(einheit);
    if (i >= 0) einheitenListe->setListIndex(static_cast<int>(i));
}

void WochenplanEditorFenster::einheitZeigen() {
    const QString name = einheitenListe->text();
    if (name.isEmpty()) {
        msgbox(QStringLiteral("Trainingseinheit nicht gefunden."), Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    const UebungsLeser leser(Namensregel::Genau);
    const std::optional<Einheit> e = leser.einheit(name);
    // If the unit cannot be read, the rows and the overview keep what they showed before.
    if (!e) return;
    std::array<QString, 5> uebungen;
    for (std::size_t k = 0; k < 5; ++k) uebungen[k] = e->uebungen[k].toText();
    std::array<UebungsZeile, 5> zeilen{};
    for (int k = 0; k < 5; ++k)
        zeilen[static_cast<std::size_t>(k)] = {uebungsBilder(k), kategorieBeschriftungen(k),
                                               beschreibungBeschriftungen(k)};
    const Zusammenstellung z =
        uebungszeilen_zeigen(zeilen, uebungen, QStringLiteral("Trainingsplanung_neu"), leser);
    inhaltBild->fontSize = 8;
    zusammenstellung_zeichnen(*inhaltBild, z);
}

void WochenplanEditorFenster::kategorieWechseln() {
    einheitenListe->clear();
    const QStringList namen = einheiten_lesen();
    const int tab = kategorienReiter->selectedIndex();
    // Tab 1 is the one for all units, which Load adds first; a lower index counts as that too.
    if (tab <= 1) {
        einheiten_eintragen(*einheitenListe, namen);
        return;
    }
    const QString caption = kategorienReiter->caption(tab);
    // The caption carries a count: "X (3)" is cut to "X", which einheitenkategorie_aus_anzeige
    // turns back into the form that unit names begin with.
    const QString kategorie = einheitenkategorie_aus_anzeige(caption.left(caption.indexOf(QStringLiteral(" ("))));
    QStringList reiter;
    for (const QString& n : namen) {
        if (n.startsWith(kategorie)) reiter.append(n);
    }
    einheiten_eintragen(*einheitenListe, reiter);
}

void WochenplanEditorFenster::planLaden() {
    const QString name = planAuswahl->text();
    if (!trainingsplan_laden(name)) {
        msgbox(QStringLiteral("Der Trainingsplan „%1“ wurde nicht gefunden.").arg(name), Knoepfe::Ok,
               QStringLiteral("Info"));
        return;
    }
    const Wochenplan& p = wochenplan_daten();
    // The boxes must hold the loaded values before zeichnen runs, because it copies them into the
    // plan; with the old values still there it would overwrite the weeks, units and colour just
    // loaded.
    wochenAuswahl->setText(p.wochen.toText());
    einheitenAuswahl->setText(p.einheiten.toText());
    farbeAuswahl->setText(p.farbe.toText());
    zeichnen();
}

// Saves under the name in planNameFeld, whichever plan is chosen in planAuswahl. The window hides
// only on success, so after a refusal the name can be changed and saved again.
void WochenplanEditorFenster::planSpeichern() {
    const PlanErgebnis e = trainingsplan_speichern(planNameFeld->text());
    msgbox(e.meldung, Knoepfe::Ok, QStringLiteral("Info"));
    if (e.erledigt) Hide();
}

void WochenplanEditorFenster::schliessen() { Hide(); }

// Deletes the stored plan named in planAuswahl, not the one named in planNameFeld, and only after
// a yes.
void WochenplanEditorFenster::planLoeschen() {
    const QString name = planAuswahl->text();
    if (name.isEmpty()) {
        msgbox(QStringLiteral("Kein Plan ausgewählt."), Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    if (msgbox(QStringLiteral("Wollen Sie wirklich den Trainingsplan ") + name + QStringLiteral(" löschen"),
               Knoepfe::JaNein, QStringLiteral("Info")) != Antwort::Ja) {
        return;
    }
    const PlanErgebnis e = trainingsplan_loeschen(name);
    // The box is refilled only after a successful deletion, with the first remaining plan as its
    // text or with nothing if none is left. The outcome is reported in either case.
    if (e.erledigt) {
        const QStringList namen = wochenplan_namen();
        planAuswahl->clear();
        for (const QString& n : namen) planAuswahl->addItem(n);
        planAuswahl->setText(namen.isEmpty() ? QString() : namen.first());
    }
    msgbox(e.meldung, Knoepfe::Ok, QStringLiteral("Info"));
}

void WochenplanEditorFenster::planDrucken() {
    // The print page prints the saved plan named here; without one there is nothing to print.
    if (planAuswahl->text().isEmpty()) {
        msgbox(QStringLiteral("Kein Plan ausgewählt."), Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    // Any answer but yes ends here, before the print page is opened.
    if (msgbox(QStringLiteral("Wollen Sie wirklich diesen Wochenplan drucken?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja) {
        return;
    }
    // Every confirmed print prints, also while the print page is open.
    druckfenster_zeigen(QStringLiteral("WochenplanDruckSeite"));
}

}  // namespace pwk
