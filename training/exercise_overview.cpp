/*
 * Shows exercise previews page by page and passes a clicked one to the composer window. The names
 * come from a list file that is read anew on each activation, page turn and click; the page number
 * is kept in between as text in a hidden field. Drawing and clicking both compute a list position
 * from page and picture, and the two formulas have to match. Exercises that fail to load are
 * collected while a page is drawn and reported together afterwards.
 */
#include "training/exercise_overview.h"

#include "core/dateien/paths.h"
#include "core/training/uebung.h"
#include "exercises/fenster_hilfe.h"
#include "exercises/uebung_zeichnen.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "training/unit_composer.h"

#include <algorithm>

namespace pwk {

namespace {

// Names each file that failed once, in one message.
void fehler_melden(const QStringList& fehler) {
    // Callers pass their list unconditionally; without a failure no message appears.
    if (fehler.isEmpty()) return;
    QStringList einmal;
    for (const QString& f : fehler) {
        if (!einmal.contains(f)) einmal.append(f);
    }
    msgbox(QStringLiteral("Diese Dateien konnten nicht gelesen werden:\n") + einmal.join(u'\n'), Knoepfe::Ok,
           QStringLiteral("Info"));
}

}  // namespace

// Returns at most 2000 names. A PwkFehler does not reach the caller, who gets an empty list and,
// if fehler is not null, an entry naming the list file.
QStringList uebungsliste_lesen(QStringList* fehler) {
    try {
        const QString p = ube_temp_pfad();
        if (!dateiExistiert(p)) throw FileError::nichtLesbar(p);
        return namensliste_lesen(p).mid(0, 2000);
    } catch (const PwkFehler&) {
        if (fehler) fehler->append(QStringLiteral("temp/ube_temp"));
        return {};
    }
}

// The picture is cleared before the exercise is read, so a failed read returns false and leaves it
// blank instead of showing the former preview. The pitch is drawn first and the elements over it,
// each given the whole picture as its area; elements past kMaxElemente are left out.
bool uebungsvorschau_zeichnen(PictureBox& b, const QString& name) {
    b.drawStyle = LinienStil::Durchgezogen;
    b.clear();
    Uebung u;
    try {
        u = uebung_lesen(name);
    } catch (const PwkFehler&) {
        return false;
    }
    const double W = b.breite();
    const double H = b.hoehe();
    spielfeld_zeichnen(b, u.feldart.isText() ? u.feldart.toText() : QString(), false);
    const std::size_t anzahl = std::min<std::size_t>(u.elemente.size(), kMaxElemente);
    for (std::size_t i = 0; i < anzahl; ++i) element_kachel_zeichnen(b, u.elemente[i], 0, 0, W, H, true);
    return true;
}

UebungsuebersichtFenster::UebungsuebersichtFenster() : Form(kName) {
    setWindowTitle(QStringLiteral("Übersicht 2"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    vorschauRahmen = neuer_rahmen(this, "vorschauRahmen");
    for (int k = 0; k < kVorschauenJeSeite; ++k) {
        auto* p = new PictureBox(vorschauRahmen, QStringLiteral("vorschauBilder(%1)").arg(k));
        p->setBackColor(RGB(255, 255, 255));
        vorschauBilder.add(p);
    }
    seiteFeld = new TextBox(this, QStringLiteral("seiteFeld"));
    seiteFeld->setText(QStringLiteral("1"));
    // The page number is the window's memory, not a control the user sees.
    seiteFeld->setVisible(false);
    zurueckKnopf = neuer_knopf(this, "zurueckKnopf", QStringLiteral("<"));
    weiterKnopf = neuer_knopf(this, "weiterKnopf", QStringLiteral(">"));
    schliessenKnopf = neuer_knopf(this, "schliessenKnopf", QStringLiteral("Schließen"));
    for (int k = 0; k < kVorschauenJeSeite; ++k) {
        // k is captured by value because the loop variable no longer exists when a click arrives.
        verbinden(vorschauBilder(k), &PictureBox::click, this, [this, k] { uebungWaehlen(k); });
    }
    verbinden(zurueckKnopf, &QPushButton::clicked, this, [this] { seiteZurueck(); });
    verbinden(weiterKnopf, &QPushButton::clicked, this, [this] { seiteWeiter(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { schliessen(); });
}

void UebungsuebersichtFenster::Load() {
    const QSizeF g = fenster_bemessen(this, 0.8, 0.8);
    const double w = g.width();
    const double h = g.height();
    setzeLageTwips(vorschauRahmen, 0.01 * w, 0.01 * h, 0.95 * w, 0.8 * h);
    setzeLageTwips(zurueckKnopf, 0.6 * w, 0.85 * h, 0.1 * w, 0.05 * h);
    setzeLageTwips(weiterKnopf, 0.71 * w, 0.85 * h, 0.1 * w, 0.05 * h);
    setzeLageTwips(schliessenKnopf, 0.83 * w, 0.85 * h, 0.1 * w, 0.05 * h);
    const double fw = 0.95 * w;
    const double fh = 0.8 * h;
    for (int k = 0; k < kVorschauenJeSeite; ++k) {
        // Four pictures to a row, each row a third of the frame high, in the frame's own
        // coordinates. Picture 6 gets r = 1 and c = 2, so its left edge is at 0.51 fw and its top
        // at about 0.353 fh.
        const int r = k / 4;
        const int c = k % 4;
        setzeLageTwips(vorschauBilder(k), c * fw / 4 + 0.01 * fw, r * fh / 3 + 0.02 * fh, 0.9 * fw / 4, 0.85 * fh / 3);
    }
}

// Cuts a fraction off and counts anything below 1 as page 1, so no list position computed from it
// is negative.
int UebungsuebersichtFenster::seite() const {
    const int p = static_cast<int>(zahl_aus_text(seiteFeld->text()));
    return std::max(p, 1);
}

void UebungsuebersichtFenster::seiteZeichnen(const QStringList& liste, int n) {
    QStringList fehler;
    // All pictures are cleared first: the loop below stops at the end of the list and would leave
    // old previews standing on a partly filled last page.
    for (int k = 0; k < kVorschauenJeSeite; ++k) vorschauBilder(k)->clear();
    for (int k = 0; k < kVorschauenJeSeite; ++k) {
        // Pages count from 1. If a page holds 12 previews, page 3 starts at position 24.
        const int i = (n - 1) * kVorschauenJeSeite + k;  // 0-based list position
        if (i >= liste.size()) break;
        if (!uebungsvorschau_zeichnen(*vorschauBilder(k), liste[i]))
            fehler.append(QStringLiteral("liga/uebungen/") + liste[i]);
    }
    fehler_melden(fehler);
}

void UebungsuebersichtFenster::Activate() {
    seiteFeld->setVisible(false);
    // Every activation draws the page that seiteFeld names, so the previews and a click agree.
    QStringList fehler;
    // The page number is not checked against the list, so if the list has become shorter, a page
    // past its end is drawn empty.
    const QStringList liste = uebungsliste_lesen(&fehler);
    fehler_melden(fehler);
    seiteZeichnen(liste, seite());
}

void UebungsuebersichtFenster::seiteZurueck() {
    QStringList fehler;
    const QStringList liste = uebungsliste_lesen(&fehler);
    fehler_melden(fehler);
    const int p = seite();
    // On the first page the pictures stay as they are; only a failed read of the list has been
    // reported.
    if (p <= 1) return;
    seiteFeld->setText(QString::number(p - 1));
    seiteZeichnen(liste, p - 1);
}

void UebungsuebersichtFenster::seiteWeiter() {
    QStringList fehler;
    const QStringList liste = uebungsliste_lesen(&fehler);
    fehler_melden(fehler);
    const int p = seite();
    // Stays on the page when no name lies beyond it. With 12 to a page, 24 names end on page 2 (24
    // - 24 = 0), while a 25th opens page 3.
    if (liste.size() - p * kVorschauenJeSeite <= 0) return;
    // The field has to change along with the drawing, because a click works out its exercise from
    // it.
    seiteFeld->setText(QString::number(p + 1));
    seiteZeichnen(liste, p + 1);
}

void UebungsuebersichtFenster::schliessen() { Hide(); }

void UebungsuebersichtFenster::uebungWaehlen(int k) {
    QStringList fehler;
    const QStringList liste = uebungsliste_lesen(&fehler);
    fehler_melden(fehler);
    // Has to match the position in seiteZeichnen, or a click would choose a different exercise
    // from the one shown.
    const int n = (seite() - 1) * kVorschauenJeSeite + k;  // 0-based
    if (n >= liste.size()) return;  // an empty preview
    // Hands the name over through the text of the composer's list; the window hides only after a
    // valid choice and stays open when an empty preview is clicked.
    Forms::of<EinheitZusammenstellenFenster>().uebungenListe->setText(liste[n]);
    Hide();
}

}  // namespace pwk
