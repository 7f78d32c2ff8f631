/*
 * Runs the window in which a training plan is put together, viewed, evaluated, saved, loaded and
 * printed. The plan lives in tplan_daten(), not in the window: the handlers change that shared
 * state or replace it by loading, and the drawing methods read it again. The grid on the left
 * stays visible, while the tabs on the right switch groups of controls that share the same area.
 * Clicks on the grid and the unit count pass through planuebersicht_zeichnen, which redraws the
 * grid, the unit page and the statistics together. Controls must have been laid out by Load and
 * made visible before they are drawn, since pictures draw at their current size.
 */
#include "training/plan_system.h"

#include "core/dateien/numbers.h"
#include "core/training/inhalt_zaehlung.h"
#include "core/training/tplan.h"
#include "core/training/uebung.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "training/plan_druck.h"
#include "training/uebungszeilen.h"
#include "exercises/uebungsliste.h"

#include <QDir>

namespace pwk {

namespace {

// A plan has 10 units (grid rows) of 5 exercises (grid columns), so its slots s run from 1 to 50,
// row by row. Slot 7 is the second exercise of the second unit.
constexpr int kEinheiten = 10;
constexpr int kSpalten = 5;
const QColor kDunkel = RGB(130, 130, 130);
const QColor kHell = RGB(150, 150, 150);

QColor farbe(const std::array<int, 3>& f) { return RGB(f[0], f[1], f[2]); }

// Each word is matched against the start of the exercise names and also becomes a tab caption, so
// a changed spelling here changes both the count and the selection. The order is the order of the
// tabs.
const QStringList& uebungs_kategorien() {
    static const QStringList k = {
        QStringLiteral("Aufwaermen"), QStringLiteral("Ausdauer"),     QStringLiteral("Daddeln"),
        QStringLiteral("Flanken"),    QStringLiteral("Formationen"),  QStringLiteral("Gruppen"),
        QStringLiteral("Kopfball"),   QStringLiteral("Normal"),       QStringLiteral("Passen"),
        QStringLiteral("Regeneration"), QStringLiteral("Spiel"),      QStringLiteral("Sprint"),
        QStringLiteral("Standards"),  QStringLiteral("Taktik"),       QStringLiteral("Technik"),
        QStringLiteral("Torschuss"),  QStringLiteral("Torwart"),      QStringLiteral("Vorbereitung"),
        QStringLiteral("Willenskraft"), QStringLiteral("Zweikampf")};
    return k;
}

// An index that cannot be read counts as an empty one: the window still opens, with every tab
// count at 0 and nothing to choose. Exceptions other than FileError pass through.
QStringList index_lesen() {
    try {
        return uebungsindex_lesen();
    } catch (const FileError&) {
        return {};
    }
}

// The panel of one exercise on the unit page: a band per classification value, shades
// running on from panel to panel, and the rating columns after each chosen value.
void panel_zeichnen(PictureBox& b, const Uebung& u, bool& dunkel) {
    const double w = b.scaleWidth();
    const double h = b.scaleHeight();
    b.fontName = QStringLiteral("Tahoma");
    // The five bands share 98 % of the height, 0.196 h each, which leaves a margin of 1 % at the
    // top and bottom.
    const double q = 0.98 * h / 5;
    const QColor balken[] = {kRot, RGB(0, 255, 0), RGB(255, 255, 0)};
    const char* buchstaben[] = {"I", "U", "S"};
    for (int r = 1; r <= 5; ++r) {
        const QColor band = dunkel ? kDunkel : kHell;
        const QColor andere = dunkel ? kHell : kDunkel;
        // Flipped before the check for a missing category, so a band without a value still counts.
        // Five flips are an odd number: a panel that starts dark makes the next drawn panel start
        // light, because the caller passes the same variable on.
        dunkel = !dunkel;
        kasten_zeichnen(b, 0.01 * w, 0.01 * h + (r - 1) * q, 0.7 * w, 0.01 * h + r * q, band);
        const QString wert = u.kategorie(r - 1);
        // Such a band stays plain. As the rating columns are drawn below this line, an exercise
        // without any category gets no columns at all.
        if (wert == kOhneKategorie) continue;
        const double mo = 0.01 * h + (r - 1) * q + 0.1 * q;
        kasten_zeichnen(b, 0.05 * w, mo, 0.07 * w, 0.01 * h + r * q - 0.1 * q, andere);
        farbtext_an(b, 0.08 * w, mo + 0.02 * h, wert, kWeiss, true);
        const double p = 0.28 * w / 3;
        for (int t = 1; t <= 3; ++t) {
            const double l = 0.7 * w + (t - 1) * p;
            kasten_zeichnen(b, l, 0.01 * h, l + p, 0.99 * h, kDunkel);
            farbtext_an(b, l + 0.025 * w, 0.03 * h, QString::fromLatin1(buchstaben[t - 1]), RGB(230, 230, 230), false);
            const int v = u.bewertung(t - 1);
            // The bar stands on 0.95 h and grows by 0.095 h per rating point. A rating of 5 puts
            // its top at 0.95 h - 0.475 h = 0.475 h, the middle of the panel.
            const double oben = 0.95 * h - v * 0.095 * h;
            kasten_zeichnen(b, l + 0.1 * p, oben, l + p - 0.1 * p, 0.95 * h, balken[t - 1]);
            farbtext_an(b, l + 0.1 * p + 0.02 * w, oben + 0.02 * h, strForm(v), kSchwarz, true);
        }
    }
}

}  // namespace

// Only creates and connects the controls; their places, fonts and starting texts are set in Load.
// Most handlers are thin lambdas, so the buttons and the grid can share one method with different
// arguments.
TrainingsplanSystemFenster::TrainingsplanSystemFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingsplan"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    hauptRahmen = neuer_rahmen(this, "hauptRahmen");
    uebersichtRahmen = neuer_rahmen(hauptRahmen, "uebersichtRahmen");
    anzahlTrainingseinheitenBeschriftung =
        new Label(uebersichtRahmen, QStringLiteral("anzahlTrainingseinheitenBeschriftung"),
                  QStringLiteral("Anzahl Trainingseinheiten"));
    einheitenAnzahlBeschriftung = new Label(uebersichtRahmen, QStringLiteral("einheitenAnzahlBeschriftung"));
    wenigerEinheitenKnopf = neuer_knopf(uebersichtRahmen, "wenigerEinheitenKnopf", QStringLiteral("-"));
    mehrEinheitenKnopf = neuer_knopf(uebersichtRahmen, "mehrEinheitenKnopf", QStringLiteral("+"));
    // The arrays are indexed by column first and by row second, although the slots are numbered
    // row by row. zelle_zeichnen does the conversion; keep both in step.
    for (int c = 0; c < kSpalten; ++c) {
        for (int r = 0; r < kEinheiten; ++r) {
            platzBeschriftungen[static_cast<std::size_t>(c)].add(
                new Label(uebersichtRahmen, QStringLiteral("platzBeschriftungen[%1](%2)").arg(c).arg(r)));
            platzBilder[static_cast<std::size_t>(c)].add(
                new PictureBox(uebersichtRahmen, QStringLiteral("platzBilder[%1](%2)").arg(c).arg(r)));
            Label* l = platzBeschriftungen[static_cast<std::size_t>(c)](r);
            // c and r are captured by value because the loop variables are gone when the click
            // arrives. The row goes in as the zero-based n, the column as the key "UE1" to "UE5".
            // Only the label above a picture reacts, not the picture.
            verbinden(l, &Label::click, this,
                      [this, c, r] { planuebersicht_zeichnen(r, QStringLiteral("UE%1").arg(c + 1)); });
        }
    }
    seitenReiter = new TabStrip(hauptRahmen, QStringLiteral("seitenReiter"));
    // seiteWechseln recognises the pages by these captions, including the space after "Übungen". A
    // caption changed here alone would leave its page without controls.
    for (const char* t : {"Auswahl Übungen ", "Ansicht Trainingseinheit", "Statistiken", "Speichern/Drucken"}) {
        seitenReiter->addTab(QString::fromUtf8(t));
    }
    kategorienReiter = new TabStrip(hauptRahmen, QStringLiteral("kategorienReiter"));
    uebungenListe = new ListBox(hauptRahmen, QStringLiteral("uebungenListe"));
    uebungsBild = new PictureBox(hauptRahmen, QStringLiteral("uebungsBild"));
    beschreibungFeld = new TextBox(hauptRahmen, QStringLiteral("beschreibungFeld"), true);
    // The field starts at index 2: controls 2 to 6 take the five category values, 7 to 9 the three
    // ratings. Load, seiteWechseln and uebungZeigen rely on these numbers.
    kategorieUndBewertungsFelder = KontrollFeld<TextBox>(2);
    for (int i = 2; i <= 9; ++i)
        kategorieUndBewertungsFelder.add(
            new TextBox(hauptRahmen, QStringLiteral("kategorieUndBewertungsFelder(%1)").arg(i)));
    for (int k = 0; k < 5; ++k) {
        einheitBilder.add(new PictureBox(hauptRahmen, QStringLiteral("einheitBilder(%1)").arg(k)));
        einheitKategorieFelder.add(new TextBox(hauptRahmen, QStringLiteral("einheitKategorieFelder(%1)").arg(k)));
        einheitBeschreibungFelder.add(
            new TextBox(hauptRahmen, QStringLiteral("einheitBeschreibungFelder(%1)").arg(k), true));
        einheitWerteBilder.add(new PictureBox(hauptRahmen, QStringLiteral("einheitWerteBilder(%1)").arg(k)));
        // A click on any of the five drawings switches all five rows at once between text and
        // rating panels.
        verbinden(einheitBilder(k), &PictureBox::click, this, [this] { einheitAnsichtUmschalten(); });
    }
    einheitNummerFeld = new TextBox(hauptRahmen, QStringLiteral("einheitNummerFeld"));
    vorigeEinheitKnopf = neuer_knopf(hauptRahmen, "vorigeEinheitKnopf", QStringLiteral("<"));
    naechsteEinheitKnopf = neuer_knopf(hauptRahmen, "naechsteEinheitKnopf", QStringLiteral(">"));
    statistikBild = new PictureBox(hauptRahmen, QStringLiteral("statistikBild"));
    dateinameFeld = new TextBox(hauptRahmen, QStringLiteral("dateinameFeld"));
    planNameAuswahl = new ComboBox(hauptRahmen, QStringLiteral("planNameAuswahl"));
    speichernKnopf = neuer_knopf(hauptRahmen, "speichernKnopf", QStringLiteral("Speichern"));
    ladenKnopf = neuer_knopf(hauptRahmen, "ladenKnopf", QStringLiteral("Laden"));
    druckenKnopf = neuer_knopf(hauptRahmen, "druckenKnopf", QStringLiteral("Drucken"));
    schliessenKnopf = neuer_knopf(hauptRahmen, "schliessenKnopf", QStringLiteral("Schließen"));

    verbinden(wenigerEinheitenKnopf, &QPushButton::clicked, this,
              [this] { planuebersicht_zeichnen(-1, QStringLiteral("TE")); });
    verbinden(mehrEinheitenKnopf, &QPushButton::clicked, this,
              [this] { planuebersicht_zeichnen(1, QStringLiteral("TE")); });
    verbinden(vorigeEinheitKnopf, &QPushButton::clicked, this, [this] { plan_te_zeichnen(-1); });
    verbinden(naechsteEinheitKnopf, &QPushButton::clicked, this, [this] { plan_te_zeichnen(1); });
    verbinden(speichernKnopf, &QPushButton::clicked, this, [this] { planSpeichern(); });
    verbinden(ladenKnopf, &QPushButton::clicked, this, [this] { planLaden(); });
    verbinden(druckenKnopf, &QPushButton::clicked, this, [this] { planDrucken(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
    verbinden(seitenReiter, &TabStrip::click, this, [this] { seiteWechseln(); });
    verbinden(kategorienReiter, &TabStrip::click, this, [this] { kategorieWechseln(); });
    verbinden(uebungenListe, &ListBox::click, this, [this] { uebungZeigen(); });
}

// Lays everything out in fractions of the frame just measured, then fills the lists and draws for
// the first time. The order matters: the tabs need their captions before a category can be listed,
// and the page must be switched before its pictures are drawn.
void TrainingsplanSystemFenster::Load() {
    const QSizeF g = fenster_bemessen(this, 1.0, 1.0);
    setzeLageTwips(hauptRahmen, 0.02 * g.width(), 0.02 * g.height(), 0.95 * g.width(), 0.9 * g.height());
    const QSizeF f = lageTwips(hauptRahmen).size();
    const double W = f.width();
    const double H = f.height();
    // Takes fractions of the main frame, even for controls that sit inside uebersichtRahmen. The
    // "+" button there ends at 0.36 of the main frame's width, within the 0.47 that
    // uebersichtRahmen has.
    const auto lage = [&](QWidget* c, double l, double t, double wd, double ht) {
        setzeLageTwips(c, l * W, t * H, wd * W, ht * H);
    };
    lage(seitenReiter, 0.5, 0.05, 0.45, 0.04);
    lage(kategorienReiter, 0.52, 0.1, 0.4, 0.12);
    lage(uebungenListe, 0.53, 0.23, 0.35, 0.15);
    lage(uebungsBild, 0.52, 0.42, 0.4, 0.35);
    lage(beschreibungFeld, 0.52, 0.78, 0.4, 0.1);
    for (int i = 2; i <= 9; ++i) {
        // Splits the eight fields into three columns: 2 to 4, 5 to 6 and 7 to 9, each starting
        // again at row 0. Field 8 gets the left edge 0.75 and row 1, so its top is at 0.89 + 0.03
        // = 0.92.
        const double links = i <= 4 ? 0.52 : i <= 6 ? 0.6 : 0.75;
        const int zeile = i <= 4 ? i - 2 : i <= 6 ? i - 5 : i - 7;
        // The first column ends where the second begins.
        const double breite = i <= 4 ? 0.075 : i <= 6 ? 0.15 : 0.06;
        lage(kategorieUndBewertungsFelder(i), links, 0.89 + 0.03 * zeile, breite, 0.02);
        kategorieUndBewertungsFelder(i)->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 7.5));
        kategorieUndBewertungsFelder(i)->setText(QString());
    }
    beschreibungFeld->setText(QStringLiteral("[Beschreibung der Übung]"));
    lage(schliessenKnopf, 0.84, 0.92, 0.08, 0.04);
    lage(uebersichtRahmen, 0.02, 0.02, 0.47, 0.9);
    // The caption ends where the count beside it begins.
    lage(anzahlTrainingseinheitenBeschriftung, 0.03, 0.05, 0.145, 0.02);
    lage(einheitenAnzahlBeschriftung, 0.18, 0.05, 0.05, 0.02);
    lage(wenigerEinheitenKnopf, 0.26, 0.05, 0.05, 0.03);
    lage(mehrEinheitenKnopf, 0.31, 0.05, 0.05, 0.03);
    einheitenAnzahlBeschriftung->setAlignment(Qt::AlignCenter);
    einheitenAnzahlBeschriftung->setFrameShape(QFrame::Box);
    einheitenAnzahlBeschriftung->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, true));
    etikett_farben(einheitenAnzahlBeschriftung, kBlau, kWeiss);
    for (Label* l : {anzahlTrainingseinheitenBeschriftung, einheitenAnzahlBeschriftung}) beschriftung_hoch_genug(l);

    // Five rows of 0.16 H start at 0.1 H. Each uses 90 % of its height, so the last ends at 0.1 +
    // 0.64 + 0.144 = 0.884 H, just above the unit buttons at 0.89 H.
    const double p = 0.8 * H / 5;
    for (int k = 0; k < 5; ++k) {
        const double oben = 0.1 * H + k * p;
        setzeLageTwips(einheitBilder(k), 0.51 * W, oben, 0.2 * W, 0.9 * p);
        setzeLageTwips(einheitKategorieFelder(k), 0.71 * W, oben, 0.23 * W, 0.15 * p);
        setzeLageTwips(einheitBeschreibungFelder(k), 0.71 * W, oben + 0.15 * p, 0.23 * W, 0.75 * p);
        // The panel covers exactly the area of the category and description fields together (0.15
        // p + 0.75 p = 0.9 p). That is why only one of the two views may be visible at a time.
        setzeLageTwips(einheitWerteBilder(k), 0.71 * W, oben, 0.23 * W, 0.9 * p);
        einheitKategorieFelder(k)->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, true));
        einheitBeschreibungFelder(k)->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
        einheitBilder(k)->setBackColor(palette().color(QPalette::Light));
    }
    lage(einheitNummerFeld, 0.51, 0.9, 0.1, 0.02);
    einheitNummerFeld->setText(QString());
    einheitNummerFeld->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 7.5));
    lage(vorigeEinheitKnopf, 0.62, 0.89, 0.05, 0.04);
    lage(naechsteEinheitKnopf, 0.67, 0.89, 0.05, 0.04);

    // The category tabs with the index's counts.
    const QStringList index = index_lesen();
    // Emptied first, so that filling the tabs again does not add them twice.
    kategorienReiter->clearTabs();
    kategorienReiter->addTab(QStringLiteral("alle Übungen (%1)").arg(index.size()));
    for (const QString& k : uebungs_kategorien()) {
        const auto n = std::count_if(index.begin(), index.end(), [&](const QString& e) { return e.startsWith(k); });
        kategorienReiter->addTab(k + QStringLiteral(" (%1)").arg(n));
    }
    // The list opens with the exercises of the tab shown ("alle Übungen"), ready to choose
    // from, not empty until a tab is clicked.
    kategorieWechseln();

    lage(statistikBild, 0.51, 0.1, 0.4, 0.8);
    statistikBild->setBackColor(palette().color(QPalette::Base));
    lage(dateinameFeld, 0.51, 0.12, 0.1, 0.02);
    dateinameFeld->setText(QStringLiteral(" Dateiname"));
    // The selection box keeps its own height; only its position and width follow the frame.
    setzeLageTwips(planNameAuswahl, 0.51 * W, 0.15 * H, 0.2 * W, lageTwips(planNameAuswahl).height());
    lage(speichernKnopf, 0.51, 0.2, 0.09, 0.03);
    lage(druckenKnopf, 0.51, 0.25, 0.09, 0.03);
    lage(ladenKnopf, 0.61, 0.2, 0.09, 0.03);
    planNameAuswahl->clear();
    for (const QString& n : tplan_namen()) planNameAuswahl->addItem(n);

    // From here on the sizes are those of the inner frame, since the grid must fit into it. The
    // columns are 0.18 of its width apart and the rows 0.09 of its height.
    const QSizeF f2 = lageTwips(uebersichtRahmen).size();
    const double q = 0.9 * f2.width() / kSpalten;
    const double r = 0.9 * f2.height() / kEinheiten;
    for (int c = 0; c < kSpalten; ++c) {
        for (int i = 0; i < kEinheiten; ++i) {
            const double links = 0.01 * f2.width() + c * q;
            const double oben = 0.1 * f2.height() + i * r;
            Label* l = platzBeschriftungen[static_cast<std::size_t>(c)](i);
            PictureBox* b = platzBilder[static_cast<std::size_t>(c)](i);
            // A cell's label takes 20 % of the row and the picture below it 75 %, leaving 5 % as a
            // gap to the next row. zelle_zeichnen and the label height in the statistics build on
            // this split.
            setzeLageTwips(l, links, oben, 0.01 * f2.width() + 0.9 * q, 0.2 * r);
            setzeLageTwips(b, links, oben + 0.2 * r, 0.01 * f2.width() + 0.9 * q, 0.75 * r);
            l->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 7, true));
            l->setText(QString());
            etikett_farben(l, kWeiss, kSchwarz);
            b->setBackColor(kWeiss);
        }
    }
    seitenReiter->setSelectedIndex(1);
    seiteWechseln();
    // Sets the number of units in a plan that has none yet: the missing count reads as 0, plus 1
    // gives one unit. It also draws the grid, the unit page and the statistics.
    planuebersicht_zeichnen(1, QStringLiteral("TE"));
    planuebersicht_werte_zeichnen();
}

// The groups of controls overlap on the right side, so each change sets the visibility of all of
// them and leaves only the chosen page's group showing. Drawing follows last, when the pictures
// have become visible.
void TrainingsplanSystemFenster::seiteWechseln() {
    const QString seite = seitenReiter->caption(seitenReiter->selectedIndex());
    const bool auswahl = seite == u"Auswahl Übungen ";
    const bool einheit = seite == u"Ansicht Trainingseinheit";
    const bool statistik = seite == u"Statistiken";
    const bool speichern = seite == u"Speichern/Drucken";
    for (QWidget* w : std::initializer_list<QWidget*>{kategorienReiter, uebungenListe, uebungsBild, beschreibungFeld})
        w->setVisible(auswahl);
    for (int i = 2; i <= 9; ++i) kategorieUndBewertungsFelder(i)->setVisible(auswahl);
    for (int k = 0; k < 5; ++k) {
        einheitBilder(k)->setVisible(einheit);
        einheitKategorieFelder(k)->setVisible(einheit);
        einheitBeschreibungFelder(k)->setVisible(einheit);
        // Hidden on every page change, also on the unit page itself, so that page opens with the
        // texts and not with the rating panels. einheitAnsichtUmschalten reads this visibility as
        // its state.
        einheitWerteBilder(k)->setVisible(false);
    }
    for (QWidget* w : std::initializer_list<QWidget*>{einheitNummerFeld, vorigeEinheitKnopf, naechsteEinheitKnopf})
        w->setVisible(einheit);
    statistikBild->setVisible(statistik);
    for (QWidget* w :
         std::initializer_list<QWidget*>{dateinameFeld, planNameAuswahl, speichernKnopf, ladenKnopf, druckenKnopf}) {
        w->setVisible(speichern);
    }
    if (einheit) plan_te_zeichnen(0);
    if (statistik) {
        plan_tab_wechseln();
        // A hidden picture takes its size when it is first shown: draw the statistics at it.
        planuebersicht_werte_zeichnen();
    }
}

// Reads the index again on each call, so the list follows changes to it, whereas the counts in the
// captions stay as Load set them.
void TrainingsplanSystemFenster::kategorieWechseln() {
    const QStringList namen = nach_zeichencode(index_lesen());
    const QString caption = kategorienReiter->caption(kategorienReiter->selectedIndex());
    uebungenListe->clear();
    QStringList reiter;
    // Compares the part of the name before the first "_" with equally many characters of the
    // caption, which keeps the count in brackets out of the comparison. For "Torschuss_3" p is 9,
    // and the first 9 characters of "Torschuss (12)" match. The category captions start with a
    // capital, so "alle" cannot be confused with one.
    for (const QString& n : namen) {
        const qsizetype p = n.indexOf(u'_');
        // A name without "_" has no category word: it is listed under "alle Übungen" only.
        if (caption.startsWith(u"alle") || (p > 0 && caption.left(p) == n.left(p))) reiter.append(n);
    }
    uebungen_eintragen(*uebungenListe, reiter);
}

// Shows the exercise chosen in the list. If it cannot be read, nothing of the previous one
// remains: the drawing and description are emptied and the ratings show 0.
void TrainingsplanSystemFenster::uebungZeigen() {
    const std::optional<Uebung> u = UebungsLeser(Namensregel::WiePfade).uebung(uebungenListe->text());
    for (int i = 0; i < 5; ++i) {
        const QString wert = u ? u->kategorie(i) : QString();
        // The field is hidden rather than emptied, so the other branch has to show it again for
        // the next exercise that has a value here.
        if (wert == kOhneKategorie) {
            kategorieUndBewertungsFelder(2 + i)->setVisible(false);
        } else {
            kategorieUndBewertungsFelder(2 + i)->setText(wert);
            kategorieUndBewertungsFelder(2 + i)->setVisible(true);
        }
    }
    const char* marken[] = {"Int. ", "Umf. ", "Spa. "};
    for (int i = 0; i < 3; ++i) {
        kategorieUndBewertungsFelder(7 + i)->setText(QString::fromLatin1(marken[i]) +
                                                     QString::number(u ? u->bewertung(i) : 0));
    }
    beschreibungFeld->setText(u ? u->beschreibung.toText() : QString());
    uebungsBild->clear();
    // The picture is not passed on; the drawing's target is given by the text alone. The grid and
    // the unit page use texts of their own, with a slot or row number.
    if (u) uebung_darstellen(QStringLiteral("Trainingsplan-System"), *u, 1);
}

// There is no separate flag for the view: the first panel's visibility stands for all five,
// because they are always switched together. Switching back to the texts needs no drawing, as
// these fields are kept filled.
void TrainingsplanSystemFenster::einheitAnsichtUmschalten() {
    const bool diagramm = einheitWerteBilder(0)->isVisible();
    for (int k = 0; k < 5; ++k) {
        einheitKategorieFelder(k)->setVisible(diagramm);
        einheitBeschreibungFelder(k)->setVisible(diagramm);
        einheitWerteBilder(k)->setVisible(!diagramm);
    }
    if (!diagramm) plan_te_zeichnen(0);  // the panels draw at the size they are shown at
}

// Draws one slot, its label and its picture, from the plan's data. The reader is passed in so that
// a pass over all slots can use a single one.
void TrainingsplanSystemFenster::zelle_zeichnen(int s, const UebungsLeser& leser) {
    // Turns the slot number, which starts at 1, into zero-based column and row: s = 7 gives c = 6
    // % 5 = 1 and r = 6 / 5 = 1.
    const int c = (s - 1) % kSpalten;
    const int r = (s - 1) / kSpalten;
    Label* l = platzBeschriftungen[static_cast<std::size_t>(c)](r);
    PictureBox* b = platzBilder[static_cast<std::size_t>(c)](r);
    const QString name = tplan_daten().uebung(s);
    const QString kategorie = hauptkategorie(name);
    const Farbpaar f = kategorie_name(kategorie);
    l->setText(u' ' + kategorie);
    // Without a category the label turns white and the picture is cleared, which also wipes an
    // exercise just removed from the slot. The clearing comes before the drawing below, so an
    // exercise whose name yields no category is still drawn.
    if (kategorie.isEmpty()) {
        etikett_farben(l, kWeiss, farbe(f.textfarbe));
        b->clear();
    } else {
        etikett_farben(l, farbe(f.farbe), farbe(f.textfarbe));
    }
    if (const std::optional<Uebung> u = leser.uebung(name)) {
        uebung_darstellen(QStringLiteral("Trainingsplan-System-Uebersicht %1").arg(s), *u, 0);
    } else if (!name.isEmpty()) {
        b->clear();  // an exercise whose file is gone: its name's category and an empty pitch
    }
}

// Shows as many grid rows as the plan has units; a missing count reads as 1. Rows beyond that are
// only hidden, and their slots keep their exercises.
void TrainingsplanSystemFenster::zeilen_zeigen() {
    const int n = tplan_daten().anzahl.value_or(1);
    einheitenAnzahlBeschriftung->setText(QString::number(n));
    for (int c = 0; c < kSpalten; ++c) {
        for (int r = 0; r < kEinheiten; ++r) {
            platzBeschriftungen[static_cast<std::size_t>(c)](r)->setVisible(r < n);
            platzBilder[static_cast<std::size_t>(c)](r)->setVisible(r < n);
        }
    }
}

// The key decides what n means. With "UE1" to "UE5" it is the zero-based grid row of the clicked
// slot, with "TE" the change in the number of units. Either way the whole display is then redrawn,
// even if nothing changed, as when no exercise is chosen in the list.
void TrainingsplanSystemFenster::planuebersicht_zeichnen(int n, const QString& schluessel) {
    TPlanDaten& p = tplan_daten();
    const QString gewaehlt = uebungenListe->text();
    if (schluessel.startsWith(u"UE") && !gewaehlt.isEmpty()) {
        const int k = schluessel.right(1).toInt();
        const int s = kSpalten * n + k;
        // The plan's slots are indexed from 1. A click in row 1 on "UE2" gives s = 5 * 1 + 2 = 7.
        // A key without a digit at its end gives k = 0 and is turned away here, before s is used
        // as an index.
        if (k >= 1 && k <= kSpalten && s >= 1 && s <= kEinheiten * kSpalten) {
            Item& platz = p.uebungen[static_cast<std::size_t>(s)];
            // A click works as a switch: the chosen exercise replaces whatever is in the slot, but
            // if it is already there, the slot is emptied.
            platz = Item::text(p.uebung(s) == gewaehlt ? QString() : gewaehlt);
            zelle_zeichnen(s, UebungsLeser(Namensregel::WiePfade));
        }
    }
    // The count stays between 1 and 10, so "-" at 1 and "+" at 10 have no effect. Lowering it does
    // not clear the slots of the dropped unit; raising it again brings them back.
    if (schluessel == u"TE") p.anzahl = std::clamp(p.anzahl.value_or(0) + n, 1, kEinheiten);
    zeilen_zeigen();
    plan_te_zeichnen(0);
    planuebersicht_werte_zeichnen();
}

// Draws the page of one unit after moving d units on; 0 redraws the current one. The unit shown is
// kept in the plan's data, so it outlasts a change of page.
void TrainingsplanSystemFenster::plan_te_zeichnen(int d) {
    TPlanDaten& p = tplan_daten();
    if (!p.einheit) p.einheit = 1;
    const int anzahl = p.anzahl.value_or(1);
    // A step outside 1 to anzahl is not taken: ">" on unit 3 of 3 stays there and only redraws.
    if (*p.einheit + d > 0 && *p.einheit + d <= anzahl) *p.einheit += d;
    const int u = *p.einheit;
    einheitNummerFeld->setText(QStringLiteral("Einheit ") + strForm(u) + u'/' + strForm(anzahl));
    // Lives outside the loop so that the shades alternate across the panels. Slots that are empty
    // or unreadable draw no panel and do not change it.
    bool dunkel = true;
    const UebungsLeser leser(Namensregel::WiePfade);
    for (int k = 1; k <= kSpalten; ++k) {
        const int s = TPlanDaten::platz(u, k);
        // Slots count from 1 and the controls from 0, hence the k - 1 below. A slot past the end
        // of the plan is treated as empty instead of being read.
        const QString name = s <= kTplanPlaetze ? p.uebung(s) : QString();
        TextBox* kat = einheitKategorieFelder(k - 1);
        PictureBox* bild = einheitBilder(k - 1);
        PictureBox* panel = einheitWerteBilder(k - 1);
        // Cleared before any of the early continues, so an empty slot or a missing exercise cannot
        // keep the panel of the unit shown before.
        panel->clear();
        // An empty slot gets a grey picture naming its unit and exercise number in place of a
        // drawing.
        if (name.isEmpty()) {
            kat->setText(QString());
            textfeld_farben(kat, kWeiss, kSchwarz);
            bild->setBackColor(RGB(210, 210, 210));
            bild->clear();
            bild->fontName = QStringLiteral("Tahoma");
            bild->fontSize = 8;
            farbtext_an(*bild, 0.1 * bild->scaleWidth(), 0.1 * bild->scaleHeight(),
                        QStringLiteral("Trainingseinheit ") + strForm(u), kSchwarz, true);
            farbtext_an(*bild, 0.1 * bild->scaleWidth(), 0.2 * bild->scaleHeight(),
                        QStringLiteral("Übung ") + strForm(k), kSchwarz, false);
            einheitBeschreibungFelder(k - 1)->setText(QString());
            continue;
        }
        const QString kategorie = hauptkategorie(name);
        const Farbpaar f = kategorie_name(kategorie);
        kat->setText(kategorie);
        textfeld_farben(kat, farbe(f.farbe), farbe(f.textfarbe));
        const std::optional<Uebung> ue = leser.uebung(name);
        if (!ue) {
            // An exercise whose file is gone: its name and an empty pitch.
            bild->clear();
            einheitBeschreibungFelder(k - 1)->setText(name);
            continue;
        }
        einheitBeschreibungFelder(k - 1)->setText(ue->beschreibung.toText());
        uebung_darstellen(QStringLiteral("Trainingsplan-System-Trainingseinheit %1").arg(k), *ue, 0);
        panel_zeichnen(*panel, *ue, dunkel);
    }
}

// Redraws all 50 grid cells, hidden rows included, and then the whole statistics picture: category
// table on the left, classification values on the right, the rating chart below. The figures are
// counted anew from the plan on each call, so a changed plan only needs this call.
void TrainingsplanSystemFenster::planuebersicht_werte_zeichnen() {
    zeilen_zeigen();  // before drawing: a hidden picture takes its size when it is shown
    const UebungsLeser leser(Namensregel::WiePfade);
    for (int s = 1; s <= kEinheiten * kSpalten; ++s) zelle_zeichnen(s, leser);
    const TPlanDaten& p = tplan_daten();
    const TPlanStatistik st = tplan_statistik(p);

    PictureBox& b = *statistikBild;
    b.clear();
    b.fontName = QStringLiteral("Tahoma");
    b.fontBold = false;
    b.foreColor = kSchwarz;
    const double W = b.scaleWidth();
    const double H = b.scaleHeight();
    // Fifteen table rows fill the half of the height between 0.1 H and 0.6 H, where the chart
    // begins.
    const double t = 0.5 * H / 15;
    auto text = [&](double x, double y, const QString& s, const QColor& c) { farbtext_an(b, x, y, s, c, true); };
    for (std::size_t i = 0; i < st.kategorien.size(); ++i) {
        const double o = 0.1 * H + static_cast<double>(i) * t;
        const auto& [name, anzahl] = st.kategorien[i];
        const Farbpaar f = kategorie_name(name);
        kasten_zeichnen(b, 0.05 * W, o, 0.3 * W, o + t, farbe(f.farbe));
        text(0.06 * W, o + 0.01 * H, name, farbe(f.textfarbe));
        kasten_zeichnen(b, 0.3 * W, o, 0.35 * W, o + t, kWeiss);
        text(0.301 * W, o + 0.01 * H, strForm(anzahl), kSchwarz);
        // The shares are left out while nothing has been counted, as there is no total to relate
        // them to.
        if (st.kategorien_summe > 0) {
            kasten_zeichnen(b, 0.35 * W, o, 0.45 * W, o + t, kWeiss);
            text(0.36 * W, o + 0.01 * H, anteil_text(anzahl, st.kategorien_summe), kSchwarz);
        }
    }
    for (std::size_t i = 0; i < st.werte.size(); ++i) {
        const double o = 0.1 * H + static_cast<double>(i) * t;
        const auto& [name, anzahl] = st.werte[i];
        const QColor grau = i % 2 == 0 ? kDunkel : kHell;
        kasten_zeichnen(b, 0.5 * W, o, 0.8 * W, o + t, grau);
        text(0.51 * W, o + 0.01 * H, name, kWeiss);
        kasten_zeichnen(b, 0.8 * W, o, 0.85 * W, o + t, kWeiss);
        text(0.801 * W, o + 0.01 * H, strForm(anzahl), kSchwarz);
        if (st.werte_summe > 0) {
            kasten_zeichnen(b, 0.85 * W, o, 0.95 * W, o + t, grau);
            text(0.86 * W, o + 0.01 * H, anteil_text(anzahl, st.werte_summe), kWeiss);
        }
    }

    // The chart of the average ratings per unit.
    const int n = std::clamp(p.anzahl.value_or(1), 1, kEinheiten);
    // The chart is 0.3 H high for ratings up to 10, so one point is 0.03 H. An average of 7
    // reaches from the base line at 0.9 H up to 0.69 H.
    const double v = 0.3 * H / 10;
    const double breite = 0.8 * W / n;
    // Left edge of unit i, counted from 1. With n = 4 a unit is 0.2 W wide, unit 3 starts at 0.5 W
    // and unit 4 ends at 0.9 W. The clamp above keeps n at 1 or more, so the width never divides
    // by zero.
    const auto X = [&](int i) { return 0.1 * W + (i - 1) * breite; };
    kasten_zeichnen(b, 0.1 * W, 0.6 * H, 0.9 * W, 0.9 * H, RGB(80, 80, 80));
    const char* legende[] = {"Intensität", "Umfang", "Spaß"};
    const QColor linien[] = {kRot, RGB(0, 255, 0), RGB(255, 255, 0)};
    const QColor balken[] = {RGB(255, 200, 200), RGB(200, 255, 200), RGB(255, 255, 200)};
    for (int i = 0; i < 3; ++i) {
        const double o = (0.91 + 0.03 * i) * H;
        kasten_zeichnen(b, 0.1 * W, o, 0.15 * W, o + 0.02 * H, linien[i]);
        text(0.16 * W, o + 0.001 * H, QString::fromUtf8(legende[i]), kSchwarz);
    }
    const double zeile = 0.9 * lageTwips(uebersichtRahmen).height() / kEinheiten;
    // Takes the height of a grid label, a fifth of a row, and converts it to this picture's
    // drawing units by the ratio of H to the picture's height. The lower bound of 1 prevents a
    // division by zero.
    const double etikett = 0.2 * zeile * (H / std::max(1.0, statistikBild->hoehe()));
    for (int g = 1; g <= 9; ++g) {
        const double y = 0.9 * H - g * v;
        b.line(0.1 * W, y, 0.9 * W, y, RGB(210, 210, 210));
        kasten_zeichnen(b, 0.05 * W, y, 0.1 * W, y + etikett, RGB(210, 210, 210));
        text(0.06 * W, y + 0.001 * H, strForm(g), kSchwarz);
    }
    // Left edge, right edge and centre of the three bars, as fractions of a unit's width. The
    // lines below join the centres.
    const double f1[] = {0.1, 0.4, 0.7};
    const double f2[] = {0.3, 0.6, 0.9};
    const double mitte[] = {0.2, 0.5, 0.8};
    for (int i = 1; i <= n; ++i) {
        const Zusammenstellung& e = st.einheiten[static_cast<std::size_t>(i)];
        // Guards the averages' division. A unit without counted exercises gets its frame and title
        // but no bars.
        if (e.anzahl > 0) {
            for (std::size_t r = 0; r < 3; ++r) {
                const double a = static_cast<double>(e.summen[r]) / e.anzahl;
                kasten_zeichnen(b, X(i) + f1[r] * breite, 0.9 * H - a * v, X(i) + f2[r] * breite, 0.9 * H, balken[r]);
                const Zusammenstellung& vor = st.einheiten[static_cast<std::size_t>(i - 1)];
                // The line needs a predecessor with a value, so it breaks off at an empty unit
                // instead of dropping to zero. For i = 1, vor refers to entry 0, and the test i >=
                // 2 keeps it from being used.
                if (i >= 2 && vor.anzahl > 0 && vor.summen[r] > 0) {
                    const double av = static_cast<double>(vor.summen[r]) / vor.anzahl;
                    b.drawWidth = 5;
                    // The line runs 0.2 points below the bar tops, so the thick stroke lies on the
                    // bars: for an average of 6 the bar ends at 0.72 H and the line at 0.726 H.
                    b.line(X(i - 1) + mitte[r] * breite, 0.9 * H - (av - 0.2) * v, X(i) + mitte[r] * breite,
                           0.9 * H - (a - 0.2) * v, linien[r]);
                    // Back to thin strokes, or the frames and bars that follow would be drawn 5
                    // wide.
                    b.drawWidth = 1;
                }
            }
        }
        // Drawn after the bars, so that the frame and the title strip lie on top of them.
        b.box(X(i), 0.6 * H, X(i) + breite, 0.9 * H, kSchwarz);
        kasten_zeichnen(b, X(i), 0.6 * H, X(i) + 0.8 * breite, 0.62 * H, kBlau);
        text(X(i) + 0.01 * W, 0.6 * H + 0.001 * H, QStringLiteral("TE%1").arg(i), kWeiss);
    }
    zeilen_zeigen();
}

// Saves under the name in the selection box once the user agrees. The result's message is shown on
// success and failure alike.
void TrainingsplanSystemFenster::planSpeichern() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich den aktuellen Trainingsplan speichern?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja) {
        return;
    }
    const TPlanErgebnis e = tplan_speichern(planNameAuswahl->text());
    if (e.erledigt) {
        // The list of names is rebuilt so that a newly saved plan appears in it. The name is
        // remembered first and set again afterwards, so the selection survives the rebuild.
        const QString name = planNameAuswahl->text();
        planNameAuswahl->clear();
        for (const QString& n : tplan_namen()) planNameAuswahl->addItem(n);
        planNameAuswahl->setText(name);
    }
    msgbox(e.meldung, Knoepfe::Ok, QStringLiteral("Info"));
}

void TrainingsplanSystemFenster::planLaden() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich diesen Trainingsplan laden?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja) {
        return;
    }
    const TPlanErgebnis e = tplan_laden(planNameAuswahl->text());
    msgbox(e.meldung, Knoepfe::Ok, QStringLiteral("Info"));
    // After a failed load the message is all that happens; the display is left as it was. After a
    // successful one everything is redrawn, because the plan's data has been replaced.
    if (!e.erledigt) return;
    plan_te_zeichnen(0);
    planuebersicht_werte_zeichnen();
}

// Prints the plan as it stands in memory, whether or not it has been saved; nothing is written or
// opened before the user agrees.
void TrainingsplanSystemFenster::planDrucken() {
    if (msgbox(QStringLiteral("Wollen Sie wirklich den aktuellen Trainingsplan drucken?"), Knoepfe::JaNein,
               QStringLiteral("Info")) != Antwort::Ja) {
        return;
    }
    plan_druck_vorbereiten();
}

}  // namespace pwk
