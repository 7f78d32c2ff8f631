// The special-dates file \WPK_sondertermine: a count (an empty first line is 0), then one
// line per entry with its date and its text, in the order the entries were added. Written
// whole; it holds at most 2000 entries.
#pragma once

#include "core/dateien/date.h"

#include <QString>
#include <vector>

namespace pwk {

inline constexpr int kMaxSondertermine = 2000;
inline const QString kSonderterminPlatzhalter = QStringLiteral("[Sondertermin]");

struct Sondertermin {
    Date tag;
    QString text;
    bool operator==(const Sondertermin&) const = default;
};

QString sondertermine_pfad();
// The entries; none when the file is missing. Throws FileError for a damaged file (a count
// that is no whole number from 0 to 2000, fewer entries than counted, a date that is none).
std::vector<Sondertermin> sondertermine_lesen();
void sondertermine_schreiben(const std::vector<Sondertermin>& termine);

enum class SonderterminSpeicherung {
    Gespeichert,
    Platzhalter,  // the text is still "[Sondertermin]": nothing done
    Fehler,  // unreadable file, no date, or 2000 entries: nothing written
};
// Appends (date typed as text, text) and rewrites the file; `termine` receives the entries
// as written. A double quote in the text is stored as an apostrophe.
SonderterminSpeicherung sondertermin_speichern(const QString& datumstext, const QString& text,
                                               std::vector<Sondertermin>& termine);
// Drops every entry with that text and rewrites the file; returns the kept entries. Throws
// FileError (file not rewritten) when the file is damaged.
std::vector<Sondertermin> sondertermine_loeschen(const QString& text);

}  // namespace pwk
