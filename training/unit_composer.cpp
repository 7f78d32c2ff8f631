/*
 * Runs the window in which a training unit is put together from up to five exercises. Load lays
 * out the controls, fills the exercise list and the category tabs and resets the slots; a tab
 * narrows the list, and a selection in it previews one exercise. A click on a slot's picture puts
 * the selected exercise there, and a click on the slot's name field empties it. Both report the
 * slot to te_zusammenstellung_zeichnen, so slot display and composed unit have to change together.
 * The names currently listed are also written to a temporary file whenever this window refills the
 * list.
 */
#include "training/unit_composer.h"

#include "core/dateien/numbers.h"
#include "core/dateien/paths.h"
#include "core/training/te_verwaltung.h"
#include "core/training/uebung_auswahl.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "platform/picture_drawing.h"
#include "training/exercise_filter.h"
#include "training/exercise_overview.h"
#include "training/uebungszeilen.h"
#include "exercises/uebungsliste.h"
#include "training/unit_save_dialog.h"
#include "training/unit_slots.h"

#include <QLineEdit>
#include <QPlainTextEdit>

namespace pwk {

namespace {

// The drawing key of the preview picture. The first preview in Load and the later ones in
// uebungVorschauen use the same key, so they draw in the same place.
const QString kVorschau = QStringLiteral("TE_erstellen_picture2");
const QString kBeschreibung = QStringLiteral("[Beschreibung]");

const QColor kGrau240 = RGB(240, 240, 240);
const QColor kGrau250 = RGB(250, 250, 250);


std::array<QString, 5> kategorienVon(const Uebung& u) {
    std::array<QString, 5> k;
    for (int i = 0; i < 5; ++i) k[static_cast<std::size_t>(i)] = u.kategorie(i);
    return k;
}

}  // namespace

void farben(TextBox* t, const QColor& hinten, const QColor& vorn) { textfeld_farben(t, hinten, vorn); }

void schrift(TextBox* t, bool fett) { t->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, fett)); }

// Text and colours are set together because the colours depend on the word: namensfeld_hell
// decides between black on light blue and white on blue.
void namensfeld_setzen(TextBox* t, const QString& wort) {
    schrift(t, true);
    t->setText(wort);
    if (namensfeld_hell(wort)) {
        farben(t, RGB(210, 210, 255), kSchwarz);
    } else {
        farben(t, kBlau, kWeiss);
    }
}

// Holds the names in the same selection and order as the list box. Code that refills the list has
// to write this file too, as Load and kategorieWechseln do.
QString ube_temp_pfad() { return pfad(QStringLiteral("/temp/ube_temp")); }

// Draws five category rows and, below them, three pairs of label and value. It does not clear the
// picture, so callers clear it first; otherwise the texts of the previous exercise could remain
// between the boxes.
void kategorisierung_zeichnen(PictureBox& b, const std::array<QString, 5>& kategorien, int intensitaet, int umfang,
                              int spass) {
    const double W = b.breite();
    const double H = b.hoehe();
    b.fontName = QStringLiteral("Tahoma");
    bool hell = false;  // the greys alternate from 240 on, through the rows and the labels
    // Each call returns the current grey and switches to the other. The rows get 240, 250, 240,
    // 250, 240 and the three labels continue with 250, 240, 250, so the order of the calls
    // matters.
    auto grau = [&] {
        const QColor c = hell ? kGrau250 : kGrau240;
        hell = !hell;
        return c;
    };
    for (int r = 1; r <= 5; ++r) {
        // Row r covers 0.15 H from 0.01 H on: row 3 runs from 0.31 H to 0.46 H and row 5 ends at
        // 0.76 H, above the values at 0.8 H. The box is drawn even without a category, which keeps
        // the greys alternating.
        kasten_zeichnen(b, 0.01 * W, 0.01 * H + 0.15 * (r - 1) * H, 0.95 * W, 0.01 * H + 0.15 * r * H, grau());
        const QString& k = kategorien[static_cast<std::size_t>(r - 1)];
        if (!k.isEmpty() && k != kOhneKategorie) {
            farbtext_an(b, 0.02 * W, 0.02 * H + 0.15 * (r - 1) * H, k, kSchwarz, true);
        }
    }
    const char* marken[] = {"In", "Um", "Sp"};
    const QColor wertfarben[] = {kRot, RGB(0, 255, 0), RGB(255, 255, 0)};
    const int werte[] = {intensitaet, umfang, spass};
    for (int c = 0; c < 3; ++c) {
        // Moves a whole pair to the right. The third pair has d = 0.6 W, so its label starts at
        // 0.61 W and its value box ends at 0.9 W.
        const double d = 0.3 * c * W;
        kasten_zeichnen(b, 0.01 * W + d, 0.8 * H, 0.17 * W + d, 0.92 * H, grau());
        farbtext_an(b, 0.02 * W + d, 0.81 * H, QString::fromLatin1(marken[c]), kSchwarz, true);
        kasten_zeichnen(b, 0.18 * W + d, 0.8 * H, 0.3 * W + d, 0.92 * H, wertfarben[c]);
        farbtext_an(b, 0.205 * W + d, 0.81 * H, druckForm(werte[c]), kSchwarz, true);
    }
}

void bewertungen_zeichnen(PictureBox& b, int intensitaet, int umfang, int spass) {
    const double W = b.breite();
    const double H = b.hoehe();
    // Each column takes a third of 0.8 W and leaves a tenth of that as a gap, so the second one
    // spans about 0.367 W to 0.607 W.
    const double r = 0.8 * W / 3;
    const int werte[] = {intensitaet, umfang, spass};
    const char* namen[] = {"Intens.", "Umfang", "Spass"};
    for (int c = 1; c <= 3; ++c) {
        const double x1 = 0.1 * W + (c - 1) * r;
        const double x2 = 0.1 * W + c * r - 0.1 * r;
        // The white column is painted first and covers the bar of the previous exercise; the
        // caller does not clear this picture.
        kasten_zeichnen(b, x1, 0.1 * H, x2, 0.8 * H, kWeiss);
        // One rating point is 0.07 H high and the column 0.7 H, so a 5 reaches half way up, to
        // 0.45 H, and a 10 fills it. Larger values would rise above the column.
        kasten_zeichnen(b, x1, 0.8 * H - werte[c - 1] * 0.07 * H, x2, 0.8 * H, kBlau);
        text_an(b, x1, 0.81 * H, QString::fromLatin1(namen[c - 1]));
    }
}

// Creates and connects the controls but gives them neither position nor content; that happens in
// Load. Controls inside a frame have the frame as parent, so their later positions count from the
// frame's corner.
EinheitZusammenstellenFenster::EinheitZusammenstellenFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingseinheit zusammenstellen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    uebungsauswahlRahmen = neuer_rahmen(this, "uebungsauswahlRahmen", QStringLiteral("Auswahl der Übungen:"));
    uebungsinfoRahmen = neuer_rahmen(this, "uebungsinfoRahmen", QStringLiteral("weitere Informationen zur Übung"));
    zusammenstellungRahmen = neuer_rahmen(this, "zusammenstellungRahmen", QStringLiteral("Zusammenstellung:"));
    trainingsplanRahmen =
        neuer_rahmen(this, "trainingsplanRahmen", QStringLiteral("Trainingsplan für diese Trainingseinheit"));
    kategorienReiter = new TabStrip(uebungsauswahlRahmen, QStringLiteral("kategorienReiter"));
    uebungenListe = new ListBox(uebungsauswahlRahmen, QStringLiteral("uebungenListe"));
    uebungenListe->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    vorschauBild = new PictureBox(uebungsinfoRahmen, QStringLiteral("vorschauBild"));
    kategorisierungBild = new PictureBox(uebungsinfoRahmen, QStringLiteral("kategorisierungBild"));
    beschreibungFeld = new TextBox(uebungsinfoRahmen, QStringLiteral("beschreibungFeld"), true);
    schrift(beschreibungFeld, false);
    bewertungenBild = new PictureBox(uebungsinfoRahmen, QStringLiteral("bewertungenBild"));
    einheitSpeichernKnopf =
        neuer_knopf(uebungsinfoRahmen, "einheitSpeichernKnopf", QStringLiteral("Trainingseinheit speichern"));
    schliessenKnopf = neuer_knopf(uebungsinfoRahmen, "schliessenKnopf", QStringLiteral("Formular schließen"));
    uebungSuchenKnopf = neuer_knopf(uebungsinfoRahmen, "uebungSuchenKnopf", QStringLiteral("UE-Suchen"));
    uebersichtKnopf = neuer_knopf(uebungsinfoRahmen, "uebersichtKnopf", QStringLiteral("Übersicht 2"));
    inhaltBild = new PictureBox(zusammenstellungRahmen, QStringLiteral("inhaltBild"));
    for (int k = 0; k < 5; ++k) {
        // The controls are added in slot order, so index k means the same slot in all four arrays
        // and in the click handlers below.
        platzBilder.add(new PictureBox(trainingsplanRahmen, QStringLiteral("platzBilder(%1)").arg(k)));
        platzNamenFelder.add(new TextBox(trainingsplanRahmen, QStringLiteral("platzNamenFelder(%1)").arg(k)));
        platzBeschreibungFelder.add(
            new TextBox(trainingsplanRahmen, QStringLiteral("platzBeschreibungFelder(%1)").arg(k), true));
        platzKategorisierungBilder.add(
            new PictureBox(trainingsplanRahmen, QStringLiteral("platzKategorisierungBilder(%1)").arg(k)));
    }

    verbinden(kategorienReiter, &TabStrip::click, this, [this] { kategorieWechseln(); });
    verbinden(uebungenListe, &ListBox::click, this, [this] { uebungVorschauen(); });
    for (int k = 0; k < 5; ++k) {
        // k is captured by value: the handlers run long after the loop, and each has to keep its
        // own slot number.
        verbinden(platzBilder(k), &PictureBox::click, this, [this, k] { platzFuellen(k); });
        verbinden(platzNamenFelder(k), &TextBox::click, this, [this, k] { platzLeeren(k); });
    }
    verbinden(einheitSpeichernKnopf, &QPushButton::clicked, this, [this] { einheitSpeichernOeffnen(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
    verbinden(uebungSuchenKnopf, &QPushButton::clicked, this, [this] { uebungsfilterOeffnen(); });
    verbinden(uebersichtKnopf, &QPushButton::clicked, this, [this] { uebersichtOeffnen(); });
}

// Positions are fractions of the window and then of each frame. A frame must be placed before its
// size is read for its contents, so the blocks cannot be reordered freely; f is reused for one
// frame after another.
void EinheitZusammenstellenFenster::Load() {
    const QSizeF groesse = fenster_bemessen(this, 1.0, 1.0);
    const double W = groesse.width();
    const double H = groesse.height();
    setzeLageTwips(uebungsauswahlRahmen, 0.01 * W, 0.02 * H, 0.45 * W, 0.3 * H);
    setzeLageTwips(uebungsinfoRahmen, 0.01 * W, 0.33 * H, 0.45 * W, 0.4 * H);
    setzeLageTwips(zusammenstellungRahmen, 0.01 * W, 0.74 * H, 0.45 * W, 0.21 * H);
    setzeLageTwips(trainingsplanRahmen, 0.47 * W, 0.02 * H, 0.5 * W, 0.93 * H);

    QSizeF f = lageTwips(uebungsauswahlRahmen).size();
    setzeLageTwips(kategorienReiter, 0.01 * f.width(), 0.075 * f.height(), 0.94 * f.width(), 0.9 * f.height());
    const QSizeF ts = lageTwips(kategorienReiter).size();
    setzeLageTwips(uebungenListe, 0.04 * ts.width(), 0.49 * f.height(), 0.9 * ts.width(), 0.48 * ts.height());
    // The list is a sibling of the tab strip, not its child, and lies on the strip's area. Raising
    // it keeps it visible and clickable.
    uebungenListe->raise();

    f = lageTwips(uebungsinfoRahmen).size();
    const double w = f.width();
    const double h = f.height();
    vorschauBild->setzeLage(0.02 * w, 0.05 * h, 0.5 * w, 0.5 * h);
    kategorisierungBild->setzeLage(0.53 * w, 0.05 * h, 0.39 * w, 0.5 * h);
    setzeLageTwips(beschreibungFeld, 0.02 * w, 0.58 * h, 0.5 * w, 0.29 * h);
    bewertungenBild->setzeLage(0.53 * w, 0.58 * h, 0.39 * w, 0.29 * h);
    setzeLageTwips(einheitSpeichernKnopf, 0.1 * w, 0.88 * h, 0.2 * w, 0.1 * h);
    setzeLageTwips(schliessenKnopf, 0.3 * w, 0.88 * h, 0.2 * w, 0.1 * h);
    setzeLageTwips(uebungSuchenKnopf, 0.5 * w, 0.88 * h, 0.2 * w, 0.1 * h);
    setzeLageTwips(uebersichtKnopf, 0.7 * w, 0.88 * h, 0.2 * w, 0.1 * h);

    f = lageTwips(zusammenstellungRahmen).size();
    inhaltBild->setzeLage(0.01 * f.width(), 0.1 * f.height(), 0.9 * f.width(), 0.85 * f.height());

    f = lageTwips(trainingsplanRahmen).size();
    // Height available to one slot. With 0.18 of the frame per slot, slot 0 starts at 0.05 and
    // slot 4 at 0.77, ending at 0.941 because a slot uses 0.95 of its share.
    const double p = 0.9 * f.height() / 5;
    for (int k = 0; k < 5; ++k) {
        const double r = 0.05 * f.height() + k * p;
        platzBilder(k)->setzeLage(0.01 * f.width(), r, 0.45 * f.width(), 0.95 * p);
        setzeLageTwips(platzNamenFelder(k), 0.465 * f.width(), r, 0.25 * f.width(), 0.15 * p);
        setzeLageTwips(platzBeschreibungFelder(k), 0.465 * f.width(), r + 0.16 * p, 0.25 * f.width(), 0.78 * p);
        platzKategorisierungBilder(k)->setzeLage(0.725 * f.width(), r, 0.24 * f.width(), 0.95 * p);
        textfeld_farben(platzNamenFelder(k), kBlau, kWeiss);
        // The placeholder marks the slot as empty; platzLeeren puts back the same two texts.
        platzNamenFelder(k)->setText(kLeererPlatz);
        platzBeschreibungFelder(k)->setText(kBeschreibung);
    }

    abgesichert([this] {
        // This one sorted list feeds the list box, the temporary file and the tab counts, so the
        // three agree when the window opens.
        const QStringList namen = nach_zeichencode(uebungsindex_lesen());
        uebungenListe->clear();
        uebungen_eintragen(*uebungenListe, namen);
        namensliste_schreiben(ube_temp_pfad(), namen);
        const QString erste = uebungenListe->list(0);
        uebungenListe->setText(erste);
        vorschauBild->drawStyle = LinienStil::Durchgezogen;
        vorschauBild->clear();
        // With an empty index there is no first exercise, and the preview is skipped; the tabs are
        // still built.
        if (!erste.isEmpty()) {
            // The first preview again, with its labels; a fault was reported by the preview.
            try {
                uebung_darstellen(kVorschau, uebung_lesen(erste), 1);
            } catch (const PwkFehler&) {
            }
        }
        kategorienReiter->clearTabs();
        kategorienReiter->addTab(kTabAlle);
        for (const QString& k : hauptkategorie_liste()) kategorienReiter->addTab(k);
        // Tabs count from 1. The caption is read before the number is appended, so tab_anzahl gets
        // the bare category. From then on a caption looks like "Spiel (12)", and that is the form
        // kategorieWechseln hands to tab_uebungen.
        for (int t = 1; t <= kategorienReiter->tabCount(); ++t) {
            const QString c = kategorienReiter->caption(t);
            kategorienReiter->setCaption(t, c + QStringLiteral(" (%1)").arg(tab_anzahl(c, namen)));
        }
    });
    // Matches the slots, which were all set to the placeholder above: a newly loaded window starts
    // with no remembered exercise names.
    uebungsnamen_leeren();
}

// Reads the index again and filters it by the selected tab, so exercises added or removed since
// Load are taken into account in the list.
void EinheitZusammenstellenFenster::kategorieWechseln() {
    uebungenListe->clear();
    const QStringList namen = tab_uebungen(kategorienReiter->caption(kategorienReiter->selectedIndex()),
                                           nach_zeichencode(uebungsindex_lesen()));
    uebungen_eintragen(*uebungenListe, namen);
    namensliste_schreiben(ube_temp_pfad(), namen);
}

// No selection gives nullopt. An exercise that cannot be read raises PwkFehler instead, which
// passes through to the caller.
std::optional<Uebung> EinheitZusammenstellenFenster::gewaehlteUebung() {
    if (uebungenListe->listIndex() < 0) return std::nullopt;
    return uebung_lesen(uebungenListe->text());
}

void EinheitZusammenstellenFenster::uebungVorschauen() {
    const std::optional<Uebung> u = gewaehlteUebung();
    if (!u) return;
    beschreibungFeld->setText(u->beschreibung.toText());
    // The 0 draws without labels; the first preview in Load passes 1.
    uebung_darstellen(kVorschau, *u, 0);
    bewertungen_zeichnen(*bewertungenBild, u->bewertung(0), u->bewertung(1), u->bewertung(2));
    kategorisierungBild->clear();
    kategorisierung_zeichnen(*kategorisierungBild, kategorienVon(*u), u->bewertung(0), u->bewertung(1),
                             u->bewertung(2));
}

void EinheitZusammenstellenFenster::platzFuellen(int k) {
    // Both tests are needed: a row must be selected, and it must carry a name that can be read as
    // an exercise.
    if (uebungenListe->listIndex() < 0 || uebungenListe->text().isEmpty()) {
        msgbox(kMeldungUebungWaehlen, Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    const QString name = uebungenListe->text();
    // Read before anything is changed. If this throws, the slot and the composed unit stay as they
    // were.
    const Uebung u = uebung_lesen(name);
    te_zusammenstellung_zeichnen(name, k);
    // The field shows only a word derived from the name; the full name goes to
    // te_zusammenstellung_zeichnen.
    namensfeld_setzen(platzNamenFelder(k), namensfeld_wort(name, Namenswort::Hauptkategorie));
    schrift(platzBeschreibungFelder(k), false);
    platzBeschreibungFelder(k)->setText(u.beschreibung.toText());
    platzKategorisierungBilder(k)->clear();
    kategorisierung_zeichnen(*platzKategorisierungBilder(k), kategorienVon(u), u.bewertung(0), u.bewertung(1),
                             u.bewertung(2));
    // The slot number in this key counts from 0, unlike the keys in uebungszeilen_zeigen, which
    // count from 1.
    uebung_darstellen(QStringLiteral("TE_erstellen %1").arg(k), u, 0);
}

// Empties one slot in place: the slots after it do not move up. Passing the placeholder takes the
// exercise out of the composition, and a click on an empty slot just repeats the same state.
void EinheitZusammenstellenFenster::platzLeeren(int k) {
    platzBilder(k)->clear();
    platzNamenFelder(k)->setText(kLeererPlatz);
    platzBeschreibungFelder(k)->setText(kBeschreibung);
    platzKategorisierungBilder(k)->clear();
    te_zusammenstellung_zeichnen(kLeererPlatz, k);
}

void EinheitZusammenstellenFenster::einheitSpeichernOeffnen() { oeffnen<EinheitSpeichernDialog>(); }

// Hides the window and clears nothing here, neither the slots nor the composed names.
void EinheitZusammenstellenFenster::schliessen() { Hide(); }

void EinheitZusammenstellenFenster::uebungsfilterOeffnen() { oeffnen<UebungsfilterFenster>(); }

void EinheitZusammenstellenFenster::uebersichtOeffnen() {
    // The exercise overview opens on page 1; its activation draws that page.
    UebungsuebersichtFenster& f = Forms::of<UebungsuebersichtFenster>();
    // The page has to be set before Show, because the activation draws whatever page the field
    // holds.
    f.seiteFeld->setText(QStringLiteral("1"));
    f.Show();
}

}  // namespace pwk
