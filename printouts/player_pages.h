// The printed player statistics of the current league (print keywords "Torjager",
// "Saisonspiegel", "Notenaktuell"): the squad's scorers ranked with their home, away, half
// and finish columns and a totals row; every player's line-up, substitution and goal marks
// match day by match day; the players' average match grades, best first. The same page
// procedures draw into the print preview and the printer window.
#pragma once

#include "core/saison/notenschnitt.h"
#include "mainwindow/print_preview.h"

#include <QString>
#include <vector>

namespace pwk {

class PictureBox;
struct SeitenEinheiten;
struct SeitenZiel;

// Each page reads everything it needs before it clears the picture; a missing or damaged
// file throws, leaving the picture as it was (the print dispatch reports it). No file is
// written.
void torjaeger_drucken(const SeitenZiel& ziel);
void saisonspiegel_drucken(const SeitenZiel& ziel);
void noten_aktuell_drucken(const SeitenZiel& ziel);

// What the grade pages of the matches and of training differ by: the badges' texts (and the
// small badge's left end) and the head of the figures column.
struct Notenseitenkopf {
    QString erster = QStringLiteral("Mannschaft");
    QString titel = QStringLiteral("Aktuelle Noten");
    double ersterLinksBis = 4.7;
    QString zahlenspalte = QStringLiteral("Note (Spiele)");
};

// The grades page on a cleared picture in the units e: the capsule band, one row per entry
// of zeilen (row height 0.8 h over their number, at least 25 rows' worth), the bars on the
// scale from 6 to 1 with their figures, the scale marks and the column heads.
void notenseite_zeichnen(PictureBox& bild, const SeitenEinheiten& e, const std::vector<Notenschnittzeile>& zeilen,
                         const Notenseitenkopf& kopf = {});

// "Spielernoten Drucken": the current grades page, printed when the window is loaded and
// drawn again at every activation.
class SpielernotenDruckSeite : public DruckSeitenFenster {
    Q_OBJECT
public:
    static constexpr const char* kName = "SpielernotenDruckSeite";
    SpielernotenDruckSeite();

protected:
    SeitenErgebnis seiteZeichnen() override;
};

// Registers the three pages under their keywords and the grades window.
void spielerstatistik_druckseiten_registrieren();

}  // namespace pwk
