/*
 * Lets the user pick a calendar year from a list and stores the choice through
 * kalenderjahr_schreiben. Load places the controls and fills the list, Activate then selects the
 * row of the stored year, and the OK button saves the selected row and hides the dialog. The list
 * has to be filled before Activate searches it.
 */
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
    kalenderjahrRahmen = new Frame(QStringLiteral("Kalenderjahr wählen"), this);
    kalenderjahrRahmen->setObjectName(QStringLiteral("kalenderjahrRahmen"));
    frageBeschriftung = new Label(kalenderjahrRahmen, QStringLiteral("frageBeschriftung"),
                                  QStringLiteral("Welches Kalenderjahr wollen Sie für das Ausgabefenster wählen?"));
    frageBeschriftung->setWordWrap(true);
    jahrListe = new ListBox(kalenderjahrRahmen, QStringLiteral("jahrListe"));
    okKnopf = new CommandButton(QStringLiteral("OK"), kalenderjahrRahmen);
    okKnopf->setObjectName(QStringLiteral("okKnopf"));
    verbinden(okKnopf, &QPushButton::clicked, this, [this] { jahrUebernehmen(); });
}

void JahrAuswahlDialog::Load() {
    // Client area 3540 x 2910 twips, centred on the screen.
    const double breite = 3540;
    const double hoehe = 2910;
    setzeLageTwips(this, (bildschirmBreiteTwips() - breite) / 2, (bildschirmHoeheTwips() - hoehe) / 2, breite, hoehe);
    setzeLageTwips(kalenderjahrRahmen, 120, 240, 3255, 2535);
    setzeLageTwips(frageBeschriftung, 240, 600, 2775, 615);
    setzeLageTwips(jahrListe, 240, 1200, 2775, 645);
    setzeLageTwips(okKnopf, 1920, 2040, 1095, 375);
    // Appends without clearing, so a second Load on the same object would list each year twice.
    // Both end years are included.
    for (int jahr = kErstesListenjahr; jahr <= letztes_listenjahr(); ++jahr) jahrListe->addItem(QString::number(jahr));
}

void JahrAuswahlDialog::Activate() {
    // A year outside the list selects nothing; an unreadable year file selects the season
    // that contains today.
    const QString jahr = QString::number(kalenderjahr_oder_laufende_saison());
    // Stays -1, which means no selection, unless a row's text equals the year.
    int stelle = -1;
    for (int i = 0; i < jahrListe->listCount(); ++i)
        if (jahrListe->list(i) == jahr) stelle = i;
    jahrListe->setListIndex(stelle);
}

// Without a selected row nothing is written and the dialog stays open. Hiding comes after writing,
// so an exception from the write leaves the dialog on screen.
void JahrAuswahlDialog::jahrUebernehmen() {
    if (jahrListe->listIndex() < 0) return;
    kalenderjahr_schreiben(jahrListe->text().toInt());
    Hide();
}

}  // namespace pwk
