/*
 * Builds a list dialog whose print action is left to derived classes: the constructor creates and
 * wires the controls, Load places them and fills the list with league names.
 */
#include "printouts/league_list_dialog.h"

#include "core/dateien/liga_dateien.h"
#include "platform/controls.h"
#include "platform/fehlergrenze.h"

#include <QPushButton>

namespace pwk {

LigenDialog::LigenDialog(const QString& name, const QString& titel) : Form(name) {
    setWindowTitle(titel);
    // The button says what the dialog prints: its title.
    vorhandeneLigenBeschriftung = new Label(this, QStringLiteral("vorhandeneLigenBeschriftung"));
    ligenListe = new ListBox(this, QStringLiteral("ligenListe"));
    druckenKnopf = new CommandButton(titel, this);
    druckenKnopf->setObjectName(QStringLiteral("druckenKnopf"));
    schliessenKnopf = new CommandButton(QStringLiteral("Formular schließen"), this);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    // The call is virtual and happens at the click, so the derived class's ligaDrucken runs.
    verbinden(druckenKnopf, &QPushButton::clicked, this, [this] { ligaDrucken(); });
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

void LigenDialog::Load() {
    const QSizeF f = fenster_mittig_setzen(this, 0.2, 0.3);
    const double w = f.width();
    const double h = f.height();
    setzeLageTwips(vorhandeneLigenBeschriftung, 0.01 * w, 0.03 * h, 0.9 * w, 0.08 * h);
    setzeLageTwips(ligenListe, 0.01 * w, 0.12 * h, 0.9 * w, 0.5 * h);
    // Left edge 0.1 w plus width 0.35 w ends at 0.45 w, which leaves 0.05 w free before the close
    // button at 0.5 w.
    setzeLageTwips(druckenKnopf, 0.1 * w, 0.7 * h, 0.35 * w, 0.15 * h);
    setzeLageTwips(schliessenKnopf, 0.5 * w, 0.7 * h, 0.35 * w, 0.15 * h);
    vorhandeneLigenBeschriftung->setText(QStringLiteral("vorhandene Ligen:"));
    // A league list that cannot be read leaves the list empty; the boundary names the file.
    abgesichert([this] {
        for (const QString& name : ligen_lesen()) ligenListe->addItem(name);
    });
    // After a failed read the count is 0 and nothing is selected here, so ligaDrucken can be
    // called without a chosen league.
    if (ligenListe->listCount() > 0) ligenListe->setListIndex(0);
}

}  // namespace pwk
