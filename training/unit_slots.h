// The training unit being composed: its five exercise slots, the overview of what they hold
// ("Trainingsinhalt", drawn into the composer's inhaltBild), and the save of a unit.
#pragma once

#include "core/training/inhalt_zaehlung.h"
#include "core/training/uebung.h"

#include <QString>
#include <array>

namespace pwk {

class PictureBox;

// Slots 0 to 4: an exercise name or "[Name der Übung]" for an empty slot.
const std::array<QString, 5>& te_uebungen();

// Empties all five slots; draws nothing.
void uebungsnamen_leeren();

// Puts the name into the slot (0 to 4) and redraws the overview in the composer's inhaltBild
// from the exercise files of all five slots.
void te_zusammenstellung_zeichnen(const QString& name, int slot);

// The overview drawing: heading, the ten most frequent categories with their counts, and
// the rating panel with the sums and their bars (the average on the scale of 10).
void zusammenstellung_zeichnen(PictureBox& bild, const Zusammenstellung& z);

// Saves the unit: the unit file (the category and the five slots) first, then alle_tes with
// the name appended; refused without writing as einheit_speichern refuses.
Eintragung trainingseinheit_speichern(const QString& name, const QString& kategorie);

}  // namespace pwk
