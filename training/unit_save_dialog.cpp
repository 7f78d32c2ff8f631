/*
 * Asks the coach for a category and a name suffix and stores the composed training unit under the
 * two joined together. Load fills the category list and proposes a suffix; einheitSpeichern checks
 * the selection, hands over name and category, and turns the outcome into a message. Only a
 * successful save closes the dialog by itself, while a refused one leaves it open with the input
 * intact.
 */
#include "training/unit_save_dialog.h"

#include "core/training/te_verwaltung.h"
#include "core/training/uebung.h"
#include "exercises/fenster_hilfe.h"
#include "platform/fehlergrenze.h"
#include "platform/fonts.h"
#include "platform/msgbox.h"
#include "training/unit_slots.h"

#include <QLineEdit>

namespace pwk {

EinheitSpeichernDialog::EinheitSpeichernDialog() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Trainingseinheit speichern"));
    setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    speichernRahmen = new Frame(QStringLiteral("Trainingseinheit speichern"), this);
    speichernRahmen->setObjectName(QStringLiteral("speichernRahmen"));
    kategorisierungBeschriftung = new Label(speichernRahmen, QStringLiteral("kategorisierungBeschriftung"));
    kategorienListe = new ListBox(speichernRahmen, QStringLiteral("kategorienListe"));
    zufallsnamenBeschriftung = new Label(speichernRahmen, QStringLiteral("zufallsnamenBeschriftung"));
    namenszusatzFeld = new TextBox(speichernRahmen, QStringLiteral("namenszusatzFeld"));
    speichernKnopf = new CommandButton(QStringLiteral("Speichern"), speichernRahmen);
    speichernKnopf->setObjectName(QStringLiteral("speichernKnopf"));
    abbrechenKnopf = new CommandButton(QStringLiteral("Abbrechen"), speichernRahmen);
    abbrechenKnopf->setObjectName(QStringLiteral("abbrechenKnopf"));
    verbinden(speichernKnopf, &QPushButton::clicked, this, [this] { einheitSpeichern(); });
    verbinden(abbrechenKnopf, &QPushButton::clicked, this, [this] { abbrechen(); });
}

// Sizes the frame first and places its children as fractions of the measured result, so this order
// has to be kept.
void EinheitSpeichernDialog::Load() {
    const QSizeF groesse = fenster_bemessen(this, 0.35, 0.5);
    setzeLageTwips(speichernRahmen, 0.01 * groesse.width(), 0.01 * groesse.height(), 0.9 * groesse.width(),
                   0.85 * groesse.height());
    const QSizeF f = lageTwips(speichernRahmen).size();
    const double w = f.width();
    const double h = f.height();
    setzeLageTwips(kategorisierungBeschriftung, 0.05 * w, 0.07 * h, 0.9 * w, 0.04 * h);
    setzeLageTwips(kategorienListe, 0.05 * w, 0.12 * h, 0.9 * w, 0.6 * h);
    setzeLageTwips(zufallsnamenBeschriftung, 0.05 * w, 0.75 * h, 0.8 * w, 0.04 * h);
    setzeLageTwips(namenszusatzFeld, 0.1 * w, 0.79 * h, 0.8 * w, 0.04 * h);
    setzeLageTwips(speichernKnopf, 0.4 * w, 0.9 * h, 0.25 * w, 0.07 * h);
    setzeLageTwips(abbrechenKnopf, 0.7 * w, 0.9 * h, 0.25 * w, 0.07 * h);

    kategorisierungBeschriftung->setText(QStringLiteral("Kategorisierung:"));
    kategorisierungBeschriftung->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8, true));
    zufallsnamenBeschriftung->setText(QStringLiteral("Zufallsnamen:"));
    // Runs after font and text are set, because the needed height depends on both. The labels grow
    // upwards since there is no room below: the second one ends at 0.75 + 0.04 = 0.79 of the
    // height, exactly where the suffix box begins.
    for (Label* l : {kategorisierungBeschriftung, zufallsnamenBeschriftung}) beschriftung_hoch_genug(l, Wachsen::NachOben);
    namenszusatzFeld->setText(dateizusatz_erzeugen());
    namenszusatzFeld->setStyleSheet(QStringLiteral("background-color: rgb(0,255,0); color: rgb(255,255,255);"));
    kategorienListe->setFont(zeichenSchrift(QStringLiteral("Tahoma"), 8));
    // Keeps the categories from being listed twice should Load run again on the same object.
    kategorienListe->clear();
    // Each category as a coach reads it; the entry stands for the stored word of the name.
    for (const QString& k : einheiten_kategorien()) kategorienListe->addEintrag(k, einheitenkategorie_anzeige(k));
}

void EinheitSpeichernDialog::einheitSpeichern() {
    const QString kategorie = kategorienListe->text();
    // Tested by index rather than by text, so the decision does not depend on what the list
    // returns as text without a selection.
    if (kategorienListe->listIndex() < 0) {
        msgbox(kMeldungKategorieWaehlen, Knoepfe::Ok, QStringLiteral("Info"));
        return;
    }
    // Category "Spiel" with suffix "123" would give "Spiel_123". The suffix is taken from the box
    // as it stands at this moment, including changes typed by the coach.
    const QString name = kategorie + u'_' + namenszusatzFeld->text();
    // The exercises are not passed along; this dialog supplies only name and category. The switch
    // has no default branch, so a new Eintragung value needs its own case here or the coach gets
    // no answer.
    switch (trainingseinheit_speichern(name, kategorie)) {
    case Eintragung::Gespeichert:
        msgbox(kMeldungEinheitGespeichert, Knoepfe::Ok, QStringLiteral("Info"));
        // Replaces the suffix just used, so the dialog does not come back proposing a name that is
        // already taken.
        namenszusatzFeld->setText(dateizusatz_erzeugen());
        Hide();
        break;
    // This and the two cases below do not hide the dialog, so the coach can change the category or
    // suffix and press save again.
    case Eintragung::NameVorhanden: msgbox(kMeldungEinheitVorhanden, Knoepfe::Ok, QStringLiteral("Info")); break;
    case Eintragung::NameUnzulaessig: msgbox(kMeldungEinheitName, Knoepfe::Ok, QStringLiteral("Info")); break;
    case Eintragung::ListeVoll: msgbox(kMeldungEinheitenVoll, Knoepfe::Ok, QStringLiteral("Info")); break;
    }
}

// Leaves without saving; the suffix in the box is not renewed here, unlike after a successful
// save.
void EinheitSpeichernDialog::abbrechen() { Hide(); }

}  // namespace pwk
