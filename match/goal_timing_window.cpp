#include "match/goal_timing_window.h"

#include "core/dateien/fehler.h"
#include "core/saison/ligaspiele.h"
#include "league/league_drawing.h"
#include "mainwindow/main_window.h"
#include "match/team_statistics.h"
#include "platform/msgbox.h"

#include <optional>

namespace pwk {

TorzeitenFenster::TorzeitenFenster() : StatistikFenster(kName, QStringLiteral("Wann fielen die Tore?"), 0.5, 0.85, 0.9) {}

void TorzeitenFenster::Activate() {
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
    PictureBox& b = *statistikBild;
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
