/*
 * Builds the shared frame in two steps: the constructor creates the controls and keeps the size
 * fractions, and Load turns those into positions.
 */
#include "league/statistics_window.h"

#include "league/league_common.h"
#include "platform/fehlergrenze.h"

namespace pwk {

StatistikFenster::StatistikFenster(const char* name, const QString& titel, double breite, double hoehe,
                                   double bildbreite)
    : Form(QString::fromLatin1(name)), breite_(breite), hoehe_(hoehe), bildbreite_(bildbreite) {
    setWindowTitle(titel);
    statistikBild = new PictureBox(this, QStringLiteral("statistikBild"));
    schliessenKnopf = new CommandButton(QStringLiteral("Formular schließen"), this);
    schliessenKnopf->setObjectName(QStringLiteral("schliessenKnopf"));
    verbinden(schliessenKnopf, &QPushButton::clicked, this, [this] { Hide(); });
}

void StatistikFenster::Load() {
    // Comes first because both controls are placed as fractions of the size it returns.
    const QSizeF f = fenster_mittig_setzen(this, breite_, hoehe_);
    statistikBild->setzeLage(0.01 * f.width(), 0.01 * f.height(), bildbreite_ * f.width(), 0.85 * f.height());
    // The picture ends at 0.01 + 0.85 = 0.86 of the height, so a button starting at 0.89 stays
    // below it at any picture width.
    setzeLageTwips(schliessenKnopf, 0.78 * f.width(), 0.89 * f.height(), 0.15 * f.width(), 0.05 * f.height());
}

}  // namespace pwk
