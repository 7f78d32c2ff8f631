#include "match/goal_timing_window.h"

#include "core/fehler.h"
#include "core/ligaspiele.h"
#include "league/league_common.h"
#include "league/league_drawing.h"
#include "mainwindow/main_window.h"
#include "match/team_statistics.h"
#include "platform/fehlergrenze.h"
#include "platform/msgbox.h"

#include <optional>

namespace pwk {

Form23::Form23() : Form(QString::fromLatin1(kName)) {
    setWindowTitle(QStringLiteral("Wann fielen die Tore?"));
    Picture1 = new PictureBox(this, QStringLiteral("Picture1"));
    Command1 = new CommandButton(QStringLiteral("Formular schliessen"), this);
    Command1->setObjectName(QStringLiteral("Command1"));
    verbinden(Command1, &QPushButton::clicked, this, [this] { Hide(); });
}

void Form23::Load() {
    const QSizeF f = fenster_groesse_setzen(this, 0.5, 0.85);
    Picture1->setzeLage(0.01 * f.width(), 0.01 * f.height(), 0.9 * f.width(), 0.85 * f.height());
    setzeLageTwips(Command1, 0.78 * f.width(), 0.89 * f.height(), 0.15 * f.width(), 0.05 * f.height());
}

void Form23::Activate() {
    // No keyword and no no-data band: a file that cannot be read leaves empty charts under
    // the heading, and its message is shown after the drawing.
    Torzeiten t;
    std::optional<QString> fehler;
    QStringList dateifehler;
    try {
        LigaspielBasis basis = ligaspiel_basis_lesen();
        ligaspiele_zaehlen(basis, [&](const QString&, const Spieldatei& s) { t.spiel(s); });
        dateifehler = basis.dateifehler;
    } catch (const PwkFehler& f) {
        t = Torzeiten{};
        fehler = f.meldung();
    }
    PictureBox& b = *Picture1;
    b.clear();
    const double W = b.breite();
    const double H = b.hoehe();
    grauer_kopf(b, W, H, QStringLiteral("Wann fielen die Tore? "));
    graue_streifen(b, W, H, 25);
    b.fontBold = false;
    torzeiten_diagramme_zeichnen(b, W, H, t, -0.1);
    if (fehler)
        msgbox(*fehler, Knoepfe::Ok, QStringLiteral("Info"));
    else if (!dateifehler.isEmpty())
        hauptfenster().dateifehlerZeigen(dateifehler);
}

}  // namespace pwk
