/*
 * Collects a category and three minimum ratings and refills the exercise list of the composer
 * window with the matches, so the result appears in another form. Moving a slider or choosing a
 * category filters at once; ticking a box has no handler here and takes effect with the next run.
 * The button filters once more before hiding the window, which brings in such late ticks.
 */
#include "training/exercise_filter.h"

#include "core/training/uebung.h"
#include "core/training/uebung_auswahl.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "training/unit_composer.h"
#include "exercises/uebungsliste.h"

namespace pwk {

UebungsfilterFenster::UebungsfilterFenster() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Kategorisierungen Übungen"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    kategorieHaken = new CheckBox(this, QStringLiteral("kategorieHaken"));
    kategorieAuswahl = new ComboBox(this, QStringLiteral("kategorieAuswahl"), true);
    intensitaetHaken = new CheckBox(this, QStringLiteral("intensitaetHaken"));
    intensitaetSchieber = new Slider(this, QStringLiteral("intensitaetSchieber"));
    umfangHaken = new CheckBox(this, QStringLiteral("umfangHaken"));
    umfangSchieber = new Slider(this, QStringLiteral("umfangSchieber"));
    spassHaken = new CheckBox(this, QStringLiteral("spassHaken"));
    spassSchieber = new Slider(this, QStringLiteral("spassSchieber"));
    suchenKnopf = new CommandButton(QStringLiteral("Suchen und Schließen"), this);
    suchenKnopf->setObjectName(QStringLiteral("suchenKnopf"));
    trefferAnzahlFeld = new TextBox(this, QStringLiteral("trefferAnzahlFeld"));
    // The three ratings share one scale, 0 to 10 in whole steps; a page step is also 1, so no
    // value is skipped.
    for (Slider* s : {intensitaetSchieber, umfangSchieber, spassSchieber}) {
        s->setMin(0);
        s->setMax(10);
        s->setSingleStep(1);
        s->setPageStep(1);
        verbinden(s, &Slider::click, this, [this] { uebungen_filtern(); });
    }
    verbinden(kategorieAuswahl, &ComboBox::click, this, [this] { uebungen_filtern(); });
    verbinden(suchenKnopf, &QPushButton::clicked, this, [this] { suchenUndSchliessen(); });
}

void UebungsfilterFenster::Load() {
    kategorieAuswahl->clear();
    for (const QString& k : kategorie_liste()) kategorieAuswahl->addItem(k);
    // front() needs at least one category in the list; the first one is preselected.
    kategorieAuswahl->setText(kategorie_liste().front());
    kategorieHaken->setText(QStringLiteral("Kategorisierung"));
    intensitaetHaken->setText(QStringLiteral("Intensität"));
    umfangHaken->setText(QStringLiteral("Umfang"));
    spassHaken->setText(QStringLiteral("Spaß-Faktor"));

    // The designed client area of 6390 x 4710 twips, centred; the controls at fractions of
    // the outer size.
    const double w = 6390;
    const double h = 4710;
    setzeLageTwips(this, (bildschirmBreiteTwips() - w) / 2, (bildschirmHoeheTwips() - h) / 2, w, h);
    // Read back only after the window has been placed, because W and H determine the positions
    // below. The hit counter alone sits at fixed twips.
    const double W = lageTwips(this).width();
    const double H = lageTwips(this).height();
    setzeLageTwips(kategorieHaken, 0.05 * W, 0.05 * H, 0.25 * W, 0.08 * H);
    setzeLageTwips(kategorieAuswahl, 0.3 * W, 0.12 * H, 0.6 * W,
                   kategorieAuswahl->sizeHint().height() * kTwipsProPixel);
    setzeLageTwips(intensitaetHaken, 0.05 * W, 0.25 * H, 0.25 * W, 0.08 * H);
    setzeLageTwips(intensitaetSchieber, 0.3 * W, 0.29 * H, 0.6 * W, 0.08 * H);
    setzeLageTwips(umfangHaken, 0.05 * W, 0.45 * H, 0.25 * W, 0.08 * H);
    setzeLageTwips(umfangSchieber, 0.3 * W, 0.49 * H, 0.6 * W, 0.08 * H);
    setzeLageTwips(spassHaken, 0.05 * W, 0.65 * H, 0.25 * W, 0.08 * H);
    setzeLageTwips(spassSchieber, 0.3 * W, 0.69 * H, 0.6 * W, 0.08 * H);
    setzeLageTwips(suchenKnopf, 0.4 * W, 0.82 * H, 0.2 * W, 0.08 * H);
    setzeLageTwips(trefferAnzahlFeld, 240, 4320, 615, 285);
    // Starts the minimums at the middle of the scale; whether one applies depends on its tick box.
    for (Slider* s : {intensitaetSchieber, umfangSchieber, spassSchieber}) s->setValue(5);
}

// Each minimum is passed on together with its tick state, so the filter gets a slider's value even
// when its box is off.
void UebungsfilterFenster::uebungen_filtern() {
    UebungsFilter f;
    f.kategorieAn = kategorieHaken->value() == 1;
    f.kategorie = kategorieAuswahl->text();
    f.intensitaetAn = intensitaetHaken->value() == 1;
    f.intensitaet = intensitaetSchieber->value();
    f.umfangAn = umfangHaken->value() == 1;
    f.umfang = umfangSchieber->value();
    f.spassAn = spassHaken->value() == 1;
    f.spass = spassSchieber->value();
    // Read before the list is emptied, so an exception here leaves the old entries standing.
    const QStringList index = uebungsindex_lesen();
    ListBox* liste = Forms::of<EinheitZusammenstellenFenster>().uebungenListe;
    // Runs from the end because removing an entry shifts the positions of those after it.
    for (int i = liste->listCount() - 1; i >= 0; --i) liste->removeItem(i);
    trefferAnzahlFeld->setText(QString());
    // The qualifier is needed: inside the class, the member of the same name hides the free
    // function.
    const QStringList treffer = pwk::uebungen_filtern(index, f);
    uebungen_eintragen(*liste, treffer);
    // Without a match the field stays empty instead of showing 0.
    if (!treffer.isEmpty()) trefferAnzahlFeld->setText(QString::number(treffer.size()));
}

void UebungsfilterFenster::suchenUndSchliessen() {
    uebungen_filtern();
    Hide();
}

}  // namespace pwk
