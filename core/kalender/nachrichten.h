// The day messages below \liga\sondertermine: the index nachricht_termine (a count, then
// the days in the order they first received a message) and one file per listed day,
// nachricht<dd.mm.yyyy>, holding the day's text as its one item.
//
// Days are matched by date value, never by the text of a key; the file name always comes
// from the date itself (dd.mm.yyyy), so "7.3.2025" and "07.03.2025" name one file.
//
// A missing index counts as empty. A damaged index is never rewritten: saving and removing
// then stop with NachrichtenFehler before they write anything.
#pragma once

#include "core/dateien/date.h"
#include "core/dateien/fehler.h"

#include <QString>
#include <optional>
#include <vector>

namespace pwk {

inline const QString kNachrichtenIndex = QStringLiteral("\\liga\\sondertermine\\nachricht_termine");
// The text a day without a message shows.
inline const QString kNachrichtPlatzhalter = QStringLiteral("[Bitte hier die neue Nachricht eingeben.]");

// "Die Datei „<name>“ ist beschädigt und wurde nicht verändert."
class NachrichtenFehler : public PwkFehler {
public:
    explicit NachrichtenFehler(const QString& datei);
};

// The listed days in file order; empty when the index is missing. Throws
// NachrichtenFehler when it is damaged (an item that is no date counts as damage).
std::vector<Date> nachrichtentage_lesen();

// The stored text of a listed day; nothing when the day is not listed or its file is
// missing or damaged (the caller shows the placeholder then).
std::optional<QString> nachricht_lesen(const Date& tag);

// Saves `text` as the day's message: reads the index first (a damaged one stops here),
// writes the day's file, then lists the day at the end unless it is listed already.
void nachricht_speichern(const Date& tag, const QString& text);

// Takes the day out of the index, keeping the order of the others; its file stays.
void nachricht_entfernen(const Date& tag);

}  // namespace pwk
