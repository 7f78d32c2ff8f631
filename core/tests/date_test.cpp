/*
 * Checks Date and Clock mostly through tables: a row pairs an input with its expected result, and
 * one loop compares them all. Dates are counted as serial days from 30 December 1899, and weekdays
 * run from 1 for Sunday to 7 for Saturday. Building a date from parts, moving it by months and
 * parsing typed text treat impossible days differently, so the cases keep these three apart. Where
 * the result depends on today, a GesetzteUhr holds the clock still for its own scope.
 */
#include "core/dateien/date.h"

#include "core/tests/testhilfe.h"

#include <QDate>
#include <gtest/gtest.h>

namespace pwk {

namespace {

// Pins "today" for one test.
class GesetzteUhr {
public:
    // The clock gets the address of a member, so this object has to stay in place for as long as
    // the test reads the date.
    explicit GesetzteUhr(Date d) : uhr_(d) { Clock::install(&uhr_); }
    // The body runs before uhr_ is destroyed, so the address is withdrawn while it still points to
    // a living clock. It brings back the system clock, not a clock installed earlier, so two of
    // these must not be nested.
    ~GesetzteUhr() { Clock::install(nullptr); }

private:
    FixedClock uhr_;
};

TEST(Date, SerialsAndWeekdays) {
    struct Fall {
        int y, m, d, serial, wochentag;
    };
    // 1900 has no 29 February: 1 January is 2, 1 February is 33, and 28 days later 1 March is 61.
    const Fall faelle[] = {
        {1899, 12, 30, 0, 7},     {1899, 12, 31, 1, 1},     {1900, 1, 1, 2, 2},
        {1900, 3, 1, 61, 5},      {1999, 12, 31, 36525, 6}, {2000, 1, 1, 36526, 7},
        {2023, 3, 15, 45000, 4},  {2024, 2, 29, 45351, 5},  {2024, 3, 17, 45368, 1},
        {2100, 3, 1, 73110, 2},
    };
    for (const Fall& f : faelle) {
        const Date d = Date::fromYmd(f.y, f.m, f.d);
        EXPECT_EQ(d.serial(), f.serial) << f.y << '-' << f.m << '-' << f.d;
        EXPECT_EQ(d.weekday(), f.wochentag) << f.y << '-' << f.m << '-' << f.d;
        // The way back starts from the table's serial, not from d, so a fault in fromYmd cannot
        // hide one in year, month or day.
        const Date zurueck(f.serial);
        EXPECT_EQ(zurueck.year(), f.y);
        EXPECT_EQ(zurueck.month(), f.m);
        EXPECT_EQ(zurueck.day(), f.d);
    }
    // A default date is serial 0 and equals a real day, so it cannot stand for "no date";
    // parseGerman returns an empty optional for that.
    EXPECT_EQ(Date(), Date::fromYmd(1899, 12, 30));
}

TEST(Date, MonthArithmetic) {
    struct Fall {
        Date von;
        int monate;
        Date nach;
    };
    // The day is cut to the length of the target month and does not spill over: 31 January 2024
    // plus 1 gives 29 February, not 2 March. Steps may cross several years: January 2024 minus 13
    // is December 2022.
    const Fall faelle[] = {
        {Date::fromYmd(2024, 1, 31), 1, Date::fromYmd(2024, 2, 29)},
        {Date::fromYmd(2023, 1, 31), 1, Date::fromYmd(2023, 2, 28)},
        {Date::fromYmd(2023, 3, 31), -1, Date::fromYmd(2023, 2, 28)},
        {Date::fromYmd(2023, 12, 15), 1, Date::fromYmd(2024, 1, 15)},
        {Date::fromYmd(2024, 1, 15), -13, Date::fromYmd(2022, 12, 15)},
        {Date::fromYmd(2024, 2, 29), 12, Date::fromYmd(2025, 2, 28)},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.von.addMonths(f.monate), f.nach) << f.von.isoString().toStdString();

    // Parts out of range roll over.
    EXPECT_EQ(Date::fromYmd(2024, 13, 1), Date::fromYmd(2025, 1, 1));
    EXPECT_EQ(Date::fromYmd(2024, 0, 1), Date::fromYmd(2023, 12, 1));
    // Day 0 is the day before the first, here the last of February in a leap year.
    EXPECT_EQ(Date::fromYmd(2024, 3, 0), Date::fromYmd(2024, 2, 29));
    EXPECT_EQ(Date::fromYmd(2023, 12, 32), Date::fromYmd(2024, 1, 1));
    EXPECT_EQ(Date::fromYmd(2024, 3, 17).firstOfMonth(), Date::fromYmd(2024, 3, 1));

    // 1900 divides by 100 but not by 400, so it is no leap year; 2000 is one.
    EXPECT_EQ(Date::daysInMonth(1900, 2), 28);
    EXPECT_EQ(Date::daysInMonth(2000, 2), 29);
    EXPECT_EQ(Date::daysInMonth(2023, 2), 28);
    EXPECT_EQ(Date::daysInMonth(2023, 4), 30);
    EXPECT_EQ(Date::fromYmd(2024, 12, 31).dayOfYear(), 366);
    // 31 days of January, 28 of February and 1 make 60.
    EXPECT_EQ(Date::fromYmd(2023, 3, 1).dayOfYear(), 60);
}

TEST(Date, ParsesTypedDates) {
    // "17.3." names no year and takes it from this clock; without it the expected 2024 would hold
    // for one year only.
    const GesetzteUhr uhr(Date::fromYmd(2024, 3, 17));
    struct Fall {
        const char* text;
        std::optional<Date> datum;
    };
    const auto d = [](int y, int m, int t) { return std::optional<Date>(Date::fromYmd(y, m, t)); };
    // Short years up to 29 fall in the 2000s and from 30 in the 1900s; three digits are refused.
    // Without a year the closing dot is required, so "17.3." is a date and "17.3" is not. Both
    // separators must be the same, and a day or month out of range gives nothing, where fromYmd
    // would roll over.
    const Fall faelle[] = {
        {"17.3.2024", d(2024, 3, 17)},
        {"17.03.24", d(2024, 3, 17)},
        {" 1.1.00 ", d(2000, 1, 1)},
        {"31.12.29", d(2029, 12, 31)},
        {"1.1.30", d(1930, 1, 1)},
        {"5.6.99", d(1999, 6, 5)},
        {"1.1.5", d(2005, 1, 1)},
        {"17.3.", d(2024, 3, 17)},
        {"29.2.2024", d(2024, 2, 29)},
        {"2024-03-17", d(2024, 3, 17)},
        {"17/3/2024", d(2024, 3, 17)},
        {"17-03-2024", d(2024, 3, 17)},
        {"", std::nullopt},
        {"31.02.2024", std::nullopt},
        {"29.2.2023", std::nullopt},
        {"0.1.2024", std::nullopt},
        {"32.1.2024", std::nullopt},
        {"1.13.2024", std::nullopt},
        {"31.4.", std::nullopt},
        {"17.3", std::nullopt},
        {"17.3.202", std::nullopt},
        {"17.3.2024x", std::nullopt},
        {"17..2024", std::nullopt},
        {"17.3/2024", std::nullopt},
        {"2024-02-30", std::nullopt},
        {"12:00", std::nullopt},
        {"abc", std::nullopt},
    };
    for (const Fall& f : faelle) EXPECT_EQ(Date::parseGerman(QString::fromUtf8(f.text)), f.datum) << f.text;
}

TEST(Date, GermanFormats) {
    const Date sonntag = Date::fromYmd(2024, 3, 17);
    const Date freitag = Date::fromYmd(2024, 1, 5);
    struct Fall {
        Date datum;
        const char* muster;
        const char* text;
    };
    // Pattern letters work in either case, a slash comes out as a dot, quoted text is copied
    // without its quotes, and a single y is the day of the year.
    const Fall faelle[] = {
        {sonntag, "dd.mm.yyyy", "17.03.2024"},
        {freitag, "dd.mm.yyyy", "05.01.2024"},
        {freitag, "d.m.yy", "5.1.24"},
        {sonntag, "DDD", "So"},
        {freitag, "ddd", "Fr"},
        {sonntag, "dddd", "Sonntag"},
        {sonntag, "MMMM YYYY", "März 2024"},
        {sonntag, "DD.MM.", "17.03."},
        {sonntag, "DD-MM", "17-03"},
        {sonntag, "dd/mm", "17.03"},
        {sonntag, "DD.MM. (DDD)", "17.03. (So)"},
        {sonntag, "DD. MMM.", "17. Mär."},
        {freitag, "DD. MMM.", "05. Jan."},
        {freitag, "y", "5"},
        {sonntag, "\"Tag\" d", "Tag 17"},
    };
    for (const Fall& f : faelle) EXPECT_EQ(f.datum.format(QString::fromUtf8(f.muster)), QString::fromUtf8(f.text)) << f.muster;
    EXPECT_EQ(sonntag.toString(), QStringLiteral("17.03.2024"));
    EXPECT_EQ(sonntag.isoString(), QStringLiteral("2024-03-17"));
    EXPECT_EQ(Date::weekdayName(1), QStringLiteral("Sonntag"));
    EXPECT_EQ(Date::weekdayName(7), QStringLiteral("Samstag"));
    EXPECT_EQ(Date::monthName(3), QString::fromUtf8("März"));
    // A month outside the year gives an empty name and does not wrap round to January.
    EXPECT_EQ(Date::monthName(13), QString());
}

TEST(Clock, InstalledClockAndSystemClock) {
    {
        // The inner block ends this object before the system clock is read below.
        const GesetzteUhr uhr(Date::fromYmd(2024, 3, 17));
        EXPECT_EQ(heute(), Date::fromYmd(2024, 3, 17));
    }
    // Read before heute(), so a midnight in between can only make the difference 1, not -1.
    const QDate jetzt = QDate::currentDate();
    const int abstand = heute().serial() - Date::fromYmd(jetzt.year(), jetzt.month(), jetzt.day()).serial();
    EXPECT_TRUE(abstand == 0 || abstand == 1);  // midnight may pass in between
    const int s = Clock::current().secondsSinceMidnight();
    EXPECT_TRUE(s >= 0 && s < 86400);
}

}  // namespace
}  // namespace pwk
