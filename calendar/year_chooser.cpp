#include "calendar/year_chooser.h"

#include "core/dateien/date.h"
#include "core/dateien/gemeinsame_dateien.h"
#include "core/dateien/paths.h"
#include "core/dateien/record.h"
#include "core/saison/saisonwerte.h"
#include "platform/fehlergrenze.h"

#include <cmath>
#include <stdexcept>

namespace pwk {

JahrAuswahlDialog::JahrAuswahlDialog() : Form(QString::fromUtf8(kName)) {
    setWindowTitle(QStringLiteral("Jahreskalender"));
    Frame1 = new Frame(QStringLiteral("Kalenderjahr wählen"), this);
    Frame1->setObjectName(QStringLiteral("Frame1"));
    Label1 = new Label(Frame1, QStringLiteral("Label1"),
                       QStringLiteral("Welches Kalenderjahr wollen Sie für das Ausgabefenster wählen?"));
    Label1->setWordWrap(true);
    List1 = new ListBox(Frame1, QStringLiteral("List1"));
    Command1 = new CommandButton(QStringLiteral("OK"), Frame1);
    Command1->setObjectName(QStringLiteral("Command1"));
    verbinden(Command1, &QPushButton::clicked, this, [this] { Command1_Click(); });
}

void JahrAuswahlDialog::Load() {
    // Client area 3540 x 2910 twips, centred on the screen.
    const double breite = 3540;
    const double hoehe = 2910;
    setzeLageTwips(this, (bildschirmBreiteTwips() - breite) / 2, (bildschirmHoeheTwips() - hoehe) / 2, breite, hoehe);
    setzeLageTwips(Frame1, 120, 240, 3255, 2535);
    setzeLageTwips(Label1, 240, 600, 2775, 615);
    setzeLageTwips(List1, 240, 1200, 2775, 645);
    setzeLageTwips(Command1, 1920, 2040, 1095, 375);
    for (int jahr = kErstesListenjahr; jahr <= letztes_listenjahr(); ++jahr) List1->addItem(QString::number(jahr));
}

void JahrAuswahlDialog::Activate() {
    // A year outside the list selects nothing.
    const std::optional<int> jahr = kalenderjahr_lesen();
    int stelle = -1;
    for (int i = 0; jahr && i < List1->listCount(); ++i)
        if (List1->list(i) == QString::number(*jahr)) stelle = i;
    List1->setListIndex(stelle);
}

void JahrAuswahlDialog::Command1_Click() {
    if (List1->listIndex() < 0) return;
    kalenderjahr_schreiben(List1->text().toInt());
    Hide();
}

}  // namespace pwk
