/*
 * Turns dates into the weekday texts and colours of the result rows, and box text into dates.
 * datum_verschieben reads its text through datum_lesen, so text that is no date comes back as an
 * empty optional and not as an exception.
 */
#include "league/results_logic.h"

#include "core/dateien/record.h"

#include <array>
#include <stdexcept>

namespace pwk {

QString wochentag_text(const Date& datum) {
    static const std::array<const char*, 7> phrasen = {"Sonntag, den",    "Montag, den",  "Dienstag, den",
                                                       "Mittwoch, den",   "Donnerstag, den", "Freitag, den",
                                                       "Samstag, den"};
    // weekday() runs from 1 (Sunday) to 7 (Saturday), hence the minus 1: a Saturday reads element
    // 6.
    return QString::fromUtf8(phrasen[static_cast<std::size_t>(datum.weekday() - 1)]);
}

QColor wochentag_farbe(const Date& datum) {
    switch (datum.weekday()) {
    case 1: return QColor(210, 210, 210);
    case 7: return QColor(180, 180, 180);
    default: return QColor(255, 255, 0);
    }
}

std::optional<DateTime> datum_lesen(const QString& text) {
    // An empty text would read as the zero date; a box without a date has none.
    if (text.trimmed().isEmpty()) return std::nullopt;
    try {
        return Item::text(text).toDateTime();
    } catch (const std::invalid_argument&) {
        return std::nullopt;
    }
}

QString datum_text(const DateTime& datum) { return Item::date(datum).toText(); }

std::optional<DateTime> datum_verschieben(const QString& text, int tage) {
    std::optional<DateTime> d = datum_lesen(text);
    if (!d) return std::nullopt;
    // Only the date part moves; a time read with it stays.
    d->date = d->date.addDays(tage);
    return d;
}

}  // namespace pwk
