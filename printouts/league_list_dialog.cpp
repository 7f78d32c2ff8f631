#include "printouts/league_list_dialog.h"

#include "core/dateien/liga_dateien.h"
#include "platform/controls.h"
#include "platform/fehlergrenze.h"

#include <QPushButton>

namespace pwk {

LigenDialog::LigenDialog(const QString& name, const QString& titel) : Form(name) {
    setWindowTitle(titel);
    Label1 = new Label(this, QStringLiteral("Label1"));
    List1 = new ListBox(this, QStringLiteral("List1"));
    Command1 = new CommandButton(QStringLiteral("Tabellen drucken"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    Command2 = new CommandButton(QStringLiteral("Formular schließen"), this);
    Command2->setObjectName(QStringLiteral("Command2"));
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
    verbinden(Command2, &QPushButton::clicked, this, [this] { Hide(); });
}

void LigenDialog::Load() {
    const QSizeF f = fenster_mittig_setzen(this, 0.2, 0.3);
    const double w = f.width();
    const double h = f.height();
    setzeLageTwips(Label1, 0.01 * w, 0.03 * h, 0.9 * w, 0.08 * h);
    setzeLageTwips(List1, 0.01 * w, 0.12 * h, 0.9 * w, 0.5 * h);
    setzeLageTwips(Command1, 0.1 * w, 0.7 * h, 0.35 * w, 0.15 * h);
    setzeLageTwips(Command2, 0.5 * w, 0.7 * h, 0.35 * w, 0.15 * h);
    Label1->setText(QStringLiteral("vorhandene Ligen:"));
    // A league list that cannot be read leaves the list empty; the boundary names the file.
    abgesichert([this] {
        for (const QString& name : ligen_lesen()) List1->addItem(name);
    });
    if (List1->listCount() > 0) List1->setListIndex(0);
}

}  // namespace pwk
