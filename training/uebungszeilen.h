// The exercise rows of a unit preview, as the assignment dialog and the weekly plan editor
// show them: per exercise a pitch drawing, a label with its main category and a label with
// its description; and the colours of such a category label.
#pragma once

#include "core/training/inhalt_zaehlung.h"
#include "platform/controls.h"

#include <QColor>
#include <QString>
#include <array>

namespace pwk {

class PictureBox;

// Background and text colour of a label.
void etikett_farben(QWidget* etikett, const QColor& hinten, const QColor& vorn);
// A category label: bold Tahoma; black on RGB(210, 210, 255) for "Spiel" and "Aufwaermen",
// white on blue for any other category.
void kategorie_etikett(Label* etikett, const QString& kategorie);

struct UebungsZeile {
    PictureBox* bild;
    Label* kategorie;
    Label* beschreibung;
};

// Shows the unit's five exercises in the rows: a placeholder slot and an exercise without a
// readable file hide their rows; an exercise with a readable file shows its row with the category (the name before its first "_", the
// whole name for a leading "_"), the description and the drawing under the key
// "<schluessel> k" (k = 1 to 5, no labels written). Returns the tally of the exercises shown.
Zusammenstellung uebungszeilen_zeigen(const std::array<UebungsZeile, 5>& zeilen,
                                      const std::array<QString, 5>& uebungen, const QString& schluessel,
                                      const UebungsLeser& leser);

// The category a preview row shows for an exercise name.
QString zeilen_kategorie(const QString& uebung);

}  // namespace pwk
