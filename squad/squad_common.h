// What the squad windows share: the window size taken from the main window, and the day buttons of
// the date fields.
#pragma once

#include <QSizeF>
#include <QString>

class QWidget;

namespace pwk {

class TextBox;

// Moves the date in the field by the days. A text that is no date, or a result outside
// the years 100 to 9999, shows "Es ist ein Fehler aufgetreten. Überprüfen Sie die
// Datumseingabe." and keeps the field. Returns false then.
bool datumsfeld_verschieben(TextBox& feld, int tage);

}  // namespace pwk

namespace pwk {

// Asks "Wollen Sie wirklich diese Details speichern?" (Yes/No, "Info"); on Yes rewrites the
// current squad's details file from the store. Returns whether it wrote the file.
bool spielerdetails_speichern();
// Rewrites the current squad's absences file from the store, without a question.
void ausfaelle_speichern();

}  // namespace pwk
