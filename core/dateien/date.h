// Calendar dates with the serial numbering of the data files (day 0 is 30.12.1899,
// weekday 1 is Sunday), German parsing and formatting independent of the system's
// locale, and the clock service that tests pin.
#pragma once

#include <QString>
#include <optional>

namespace pwk {

class Date {
public:
    Date() = default;  // the zero date, 30.12.1899
    explicit Date(int serial) : serial_(serial) {}
    static Date fromYmd(int year, int month, int day);  // out-of-range parts roll over
    static bool isValidYmd(int year, int month, int day);

    int serial() const { return serial_; }
    int year() const;
    int month() const;
    int day() const;
    int weekday() const;  // 1 = Sunday ... 7 = Saturday
    int dayOfYear() const;
    static int daysInMonth(int year, int month);

    Date addDays(int n) const { return Date(serial_ + n); }
    Date addMonths(int n) const;  // day clamped to the month's end
    Date firstOfMonth() const { return fromYmd(year(), month(), 1); }

    // German forms, whatever the system locale.
    QString toString() const;  // "dd.mm.yyyy"; also the form used in file names
    QString isoString() const;  // "yyyy-mm-dd", the form inside a data file
    // Patterns, in either case: "dd", "d", "mm", "m", "yyyy", "yy", "y" (day of the year),
    // "ddd" (Mo), "dddd" (Montag), "mmm" (Jan, Mär), "mmmm" (Januar); "/" is the date
    // separator and gives "."; a quoted text or a character after "\" stands as it is, and
    // so does every other character: "DD.MM. (DDD)" -> "17.03. (So)".
    QString format(const QString& pattern) const;
    static QString weekdayName(int weekday);  // 1 = "Sonntag"
    static QString monthName(int month);  // 1 = "Januar"

    // Typed dates: "17.3.2024", "17.03.24", "17.3." (current year), "2024-03-17"; "/" or
    // "-" may stand for the point. A two-digit year 00-29 is 20xx, 30-99 is 19xx. Blanks
    // around are ignored; an impossible day (31.02.) gives nothing.
    static std::optional<Date> parseGerman(const QString& text);

    auto operator<=>(const Date&) const = default;

private:
    int serial_ = 0;
};

// A date with an optional time of day (seconds since midnight, -1 when none).
struct DateTime {
    Date date;
    int seconds = -1;
    bool hasTime() const { return seconds >= 0; }
    bool operator==(const DateTime&) const = default;
};

// The clock: every "today" of the program comes from here.
class Clock {
public:
    virtual ~Clock() = default;
    virtual Date today() const;
    virtual int secondsSinceMidnight() const;

    static const Clock& current();
    // Replaces the clock (tests); nullptr restores the system clock.
    static void install(const Clock* clock);
};

// A clock that always answers the same day; for tests.
class FixedClock : public Clock {
public:
    explicit FixedClock(Date d, int seconds = 12 * 3600) : day_(d), seconds_(seconds) {}
    Date today() const override { return day_; }
    int secondsSinceMidnight() const override { return seconds_; }

private:
    Date day_;
    int seconds_;
};

inline Date heute() { return Clock::current().today(); }

// The years the year lists and season limits offer: 2000 to the current year plus one.
inline constexpr int kErstesListenjahr = 2000;
inline int letztes_listenjahr() { return heute().year() + 1; }

// The football season a day lies in, as "2026/2027": a season starts on 1 July, so a day
// before July lies in the season that started the year before.
QString saison_am(const Date& tag);

}  // namespace pwk
