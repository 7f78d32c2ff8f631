/*
 * Turns a day's serial number into calendar parts and back, and rests formatting, parsing and
 * month arithmetic on that one integer. The two conversion helpers count days from 1970-01-01, and
 * kEpoch shifts between that count and the serial wherever a Date method calls them. Typed text is
 * checked before fromYmd, which would otherwise roll an impossible day into the next month. The
 * current day comes from a replaceable Clock, which parsing asks when the year is left out.
 */
#include "core/dateien/date.h"

#include <QDate>
#include <QTime>
#include <array>
#include <atomic>

namespace pwk {

namespace {

// Days since 1970-01-01 of a proleptic Gregorian date (after H. Hinnant's civil algorithms).
constexpr int daysFromCivil(int y, int m, int d) {
    // Years are counted from March here, so the leap day comes last and shifts no other month;
    // January and February belong to the year before.
    y -= m <= 2 ? 1 : 0;
    const int era = (y >= 0 ? y : y - 399) / 400;
    const int yoe = y - era * 400;
    // With March as month 0, the formula gives the days before a month: April (153 + 2) / 5 = 31,
    // May (306 + 2) / 5 = 61.
    const int doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const int doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    return era * 146097 + doe - 719468;
}

struct Ymd {
    int y, m, d;
};

constexpr Ymd civilFromDays(int z) {
    z += 719468;
    // Integer division truncates towards zero, so a negative z is first moved back by 146096: -1
    // falls into era -1 and doe becomes 146096, never negative.
    const int era = (z >= 0 ? z : z - 146096) / 146097;
    const int doe = z - era * 146097;
    // Taking out the leap days passed so far leaves years of 365 days. The last term matters only
    // on the final day of the 400 years: 145999 / 365 gives year 399, where 146000 would give 400.
    const int yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const int mp = (5 * doy + 2) / 153;
    const int d = doy - (153 * mp + 2) / 5 + 1;
    const int m = mp < 10 ? mp + 3 : mp - 9;
    return {yoe + era * 400 + (m <= 2 ? 1 : 0), m, d};
}

// Serial 0 is 30.12.1899.
constexpr int kEpoch = daysFromCivil(1899, 12, 30);
// Ties the epoch to a known pair at compile time: 1.1.2000 must be serial 36526, or the build
// stops.
static_assert(daysFromCivil(2000, 1, 1) - kEpoch == 36526);

// Rounds down also below zero, unlike plain division: floorDiv(-1, 12) is -1, not 0. fromYmd needs
// this for months before January.
constexpr int floorDiv(int a, int b) { return a / b - ((a % b != 0) && ((a < 0) != (b < 0)) ? 1 : 0); }

const std::array<const char16_t*, 7> kWeekdays = {u"Sonntag",    u"Montag",  u"Dienstag", u"Mittwoch",
                                                  u"Donnerstag", u"Freitag", u"Samstag"};
const std::array<const char16_t*, 7> kWeekdaysShort = {u"So", u"Mo", u"Di", u"Mi", u"Do", u"Fr", u"Sa"};
const std::array<const char16_t*, 12> kMonths = {u"Januar", u"Februar", u"März",     u"April",
                                                 u"Mai",    u"Juni",    u"Juli",     u"August",
                                                 u"September", u"Oktober", u"November", u"Dezember"};
const std::array<const char16_t*, 12> kMonthsShort = {u"Jan", u"Feb", u"Mär", u"Apr", u"Mai", u"Jun",
                                                      u"Jul", u"Aug", u"Sep", u"Okt", u"Nov", u"Dez"};

void appendNumber(QString& out, int value, int minDigits) {
    out += QString::number(value).rightJustified(minDigits, u'0');
}

// Reads an unsigned decimal number of 1 to maxDigits digits at text[pos].
bool readDigits(const QString& text, qsizetype& pos, int maxDigits, int& value, int& digits) {
    value = 0;
    digits = 0;
    // Digits beyond maxDigits stay unread, so the caller must check what follows. The callers'
    // limit of 4 also keeps value from overflowing.
    while (pos < text.size() && text[pos] >= u'0' && text[pos] <= u'9' && digits < maxDigits) {
        value = value * 10 + (text[pos].unicode() - u'0');
        ++pos;
        ++digits;
    }
    return digits > 0;
}

}  // namespace

// Month 14 of 2023 gives m0 = 13, hence February 2024; month 0 gives December of the year before.
// The day is only added as an offset, so day 0 is the last day of the previous month.
Date Date::fromYmd(int year, int month, int day) {
    const int m0 = month - 1;
    const int y = year + floorDiv(m0, 12);
    const int m = m0 - floorDiv(m0, 12) * 12 + 1;
    return Date(daysFromCivil(y, m, 1) - kEpoch + day - 1);
}

bool Date::isValidYmd(int year, int month, int day) {
    return month >= 1 && month <= 12 && day >= 1 && day <= daysInMonth(year, month);
}

int Date::year() const { return civilFromDays(serial_ + kEpoch).y; }
int Date::month() const { return civilFromDays(serial_ + kEpoch).m; }
int Date::day() const { return civilFromDays(serial_ + kEpoch).d; }

// The added 7 lifts the negative remainder of a day before the epoch: serial -1 gives (-1 + 13) %
// 7 + 1 = 6, a Friday.
int Date::weekday() const {
    // Serial 0 was a Saturday, serial 1 a Sunday.
    return ((serial_ % 7) + 7 + 6) % 7 + 1;
}

int Date::dayOfYear() const { return serial_ - fromYmd(year(), 1, 1).serial_ + 1; }

int Date::daysInMonth(int year, int month) {
    static constexpr int kDays[12] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    if (month < 1 || month > 12) return 0;
    if (month == 2) {
        const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
        return leap ? 29 : 28;
    }
    return kDays[month - 1];
}

// Goes through the first of the target month so that a long day cannot roll over: 31.01.2024 plus
// one month is 29.02.2024. Going back one month from there gives 29.01., so the step is not
// reversible.
Date Date::addMonths(int n) const {
    const Ymd c = civilFromDays(serial_ + kEpoch);
    const Date first = fromYmd(c.y, c.m + n, 1);
    const int last = daysInMonth(first.year(), first.month());
    return first.addDays((c.d < last ? c.d : last) - 1);
}

QString Date::toString() const { return format(QStringLiteral("dd.mm.yyyy")); }

QString Date::isoString() const { return format(QStringLiteral("yyyy-mm-dd")); }

QString Date::format(const QString& pattern) const {
    const Ymd c = civilFromDays(serial_ + kEpoch);
    QString out;
    out.reserve(pattern.size() + 8);
    for (qsizetype i = 0; i < pattern.size();) {
        const QChar ch = pattern[i];
        const QChar lower = ch.toLower();
        if (lower == u'd' || lower == u'm' || lower == u'y') {
            qsizetype run = 1;
            while (i + run < pattern.size() && pattern[i + run].toLower() == lower) ++run;
            i += run;
            while (run > 0) {
                // A run longer than four letters is used up in pieces of at most four: "ddddd"
                // gives the weekday's name followed by the day number.
                const int n = static_cast<int>(run > 4 ? 4 : run);
                run -= n;
                if (lower == u'd') {
                    if (n <= 2) appendNumber(out, c.d, n);
                    else if (n == 3) out += QString::fromUtf16(kWeekdaysShort[weekday() - 1]);
                    else out += weekdayName(weekday());
                } else if (lower == u'm') {
                    if (n <= 2) appendNumber(out, c.m, n);
                    else if (n == 3) out += QString::fromUtf16(kMonthsShort[c.m - 1]);
                    else out += monthName(c.m);
                } else {
                    if (n == 1) appendNumber(out, dayOfYear(), 1);
                    else if (n == 2) appendNumber(out, ((c.y % 100) + 100) % 100, 2);
                    else appendNumber(out, c.y, 4);
                }
            }
            continue;
        }
        if (ch == u'/') {
            out += u'.';  // the date separator of the German form
        } else if (ch == u'\\' && i + 1 < pattern.size()) {
            out += pattern[++i];
        } else if (ch == u'"') {
            const qsizetype end = pattern.indexOf(u'"', i + 1);
            // Without a closing quote the rest of the pattern is taken literally; i then ends past
            // the pattern and the loop stops.
            const qsizetype stop = end < 0 ? pattern.size() : end;
            out += QStringView(pattern).mid(i + 1, stop - i - 1);
            i = stop;
        } else {
            out += ch;
        }
        ++i;
    }
    return out;
}

QString Date::weekdayName(int weekday) {
    if (weekday < 1 || weekday > 7) return {};
    return QString::fromUtf16(kWeekdays[weekday - 1]);
}

QString Date::monthName(int month) {
    if (month < 1 || month > 12) return {};
    return QString::fromUtf16(kMonths[month - 1]);
}

std::optional<Date> Date::parseGerman(const QString& input) {
    const QString text = input.trimmed();
    if (text.isEmpty()) return std::nullopt;
    qsizetype pos = 0;
    int a = 0, b = 0, c = 0, da = 0, db = 0, dc = 0;
    // Text that ends after the first number is refused here, which also makes reading the
    // separator at text[pos] valid.
    if (!readDigits(text, pos, 4, a, da) || pos >= text.size()) return std::nullopt;
    const QChar sep = text[pos];
    if (sep != u'.' && sep != u'/' && sep != u'-') return std::nullopt;
    ++pos;
    if (!readDigits(text, pos, 2, b, db)) return std::nullopt;

    int year = 0, month = 0, day = 0;
    if (da == 4) {
        // yyyy-mm-dd
        if (sep != u'-' || pos >= text.size() || text[pos] != u'-') return std::nullopt;
        ++pos;
        if (!readDigits(text, pos, 2, c, dc) || pos != text.size()) return std::nullopt;
        year = a;
        month = b;
        day = c;
    } else {
        if (da > 2) return std::nullopt;
        day = a;
        month = b;
        // The closing point is required whatever the first separator was, so "17/3." is accepted
        // too.
        if (pos + 1 == text.size() && text[pos] == u'.') {
            // d.m. : the current year ("17.3" without the point is no date, it reads as a number)
            year = Clock::current().today().year();
        } else {
            // Both separators must be the same: "17.3-2024" is refused.
            if (pos == text.size() || text[pos] != sep) return std::nullopt;
            ++pos;
            if (!readDigits(text, pos, 4, c, dc) || pos != text.size() || dc == 3) return std::nullopt;
            // The number of digits typed decides, not the value: "24" becomes 2024 and "85" 1985,
            // but "0024" stays year 24.
            if (dc <= 2) year = c < 30 ? 2000 + c : 1900 + c;
            else year = c;
        }
    }
    // Must come before fromYmd, which would turn 31.02.2024 into 02.03.2024. For a date without a
    // year, 29.2. passes only in a leap year.
    if (!isValidYmd(year, month, day)) return std::nullopt;
    return fromYmd(year, month, day);
}

// The clock.

namespace {
// Not owned: an installed clock must outlive its use, including references handed out by
// current(). The release store in install() pairs with the acquire load there, so another thread
// sees the clock fully built.
std::atomic<const Clock*> g_clock{nullptr};
}

Date Clock::today() const {
    const QDate d = QDate::currentDate();
    return Date::fromYmd(d.year(), d.month(), d.day());
}

int Clock::secondsSinceMidnight() const { return QTime::currentTime().msecsSinceStartOfDay() / 1000; }

const Clock& Clock::current() {
    static const Clock systemClock;
    const Clock* c = g_clock.load(std::memory_order_acquire);
    return c ? *c : systemClock;
}

void Clock::install(const Clock* clock) { g_clock.store(clock, std::memory_order_release); }

// 30.06.2024 gives "2023/2024", 01.07.2024 gives "2024/2025".
QString saison_am(const Date& tag) {
    const int beginn = tag.month() >= 7 ? tag.year() : tag.year() - 1;
    return QString::number(beginn) + u'/' + QString::number(beginn + 1);
}

}  // namespace pwk
