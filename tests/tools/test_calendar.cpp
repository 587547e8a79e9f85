/*
 * Tests the calendar helpers: day numbering across the whole supported range, moving a moment by a
 * whole or fractional number of days, the day distance between two moments, and reading dates from
 * text. A moment pairs a date with a time of day in milliseconds, so the tests give times as
 * multiples of kHour. The offset, difference and text tests use tables of cases and print each
 * case's start date or text when a check fails.
 */
#include <gtest/gtest.h>

#include <limits>

#include "shell/core/numbers.h"
#include "tools/core/calendar.h"

using namespace hanhai::tools;

namespace {

// One hour in milliseconds; kEvening is 18 of them, so a moment at 18:00 reaches the next midnight
// after exactly a quarter day.
constexpr std::int64_t kHour = kDayMilliseconds / 24;
constexpr std::int64_t kEvening = 18 * kHour;

// Gives the date addDays lands on, or "none" when addDays gives no moment, so results outside the
// range can be written in the table as text.
std::string moved(Date start, double days, std::int64_t at) {
    const auto m = addDays({start, at}, days);
    return m ? dateText(m->date) : "none";
}

}  // namespace

TEST(CalendarDays, EveryDayOfTheRangeFollowsTheOneBefore) {
    // Day numbers count from 1970-01-01 as day 0, so 2000-03-01 is 11017 days after it.
    EXPECT_EQ(dayNumber({1970, 1, 1}), 0);
    EXPECT_EQ(dayNumber({2000, 3, 1}), 11017);
    EXPECT_EQ(dayNumber(kLastDate) - dayNumber(kFirstDate), 3615899);
    // 2100 is a century year that is not a leap year, and years 99 and 10000 lie outside the
    // calendar's range.
    EXPECT_FALSE(isValid({2100, 2, 29}) || isValid({99, 12, 31}) || isValid({10000, 1, 1}));
    Date expected = kFirstDate;
    // Walks every day number of the range, checking that dateOfDay returns the day after the
    // previous date and that dayNumber maps it back, so a gap or repeat at any month end, leap day
    // or year end fails with its day number.
    for (std::int64_t day = dayNumber(kFirstDate); day <= dayNumber(kLastDate); ++day) {
        const Date d = dateOfDay(day);
        ASSERT_EQ(d, expected) << day;
        ASSERT_EQ(dayNumber(d), day);
        // The expected next date is built here from daysInMonth: the next day of the month, the
        // first of the next month, or January 1 of the next year.
        expected = d.day < daysInMonth(d.year, d.month) ? Date{d.year, d.month, d.day + 1}
                   : d.month < 12                       ? Date{d.year, d.month + 1, 1}
                                                         : Date{d.year + 1, 1, 1};
    }
}

TEST(CalendarOffset, DatesAfterAndBefore) {
    struct Case {
        Date start;
        double days;
        std::int64_t at;
        const char *shown;
    };
    // From 18:00, a fraction crosses midnight forward only at 0.25 or more and backward only
    // beyond 0.75; 23:00 plus half a day is 11:00 on the next day, past the year end.
    const Case cases[] = {
        {{2008, 1, 31}, 30, kEvening, "2008-03-01"},
        {{2008, 1, 31}, -30, kEvening, "2008-01-01"},
        {{2008, 2, 28}, 1, kEvening, "2008-02-29"},
        {{1900, 2, 28}, 1, kEvening, "1900-03-01"},
        {{2000, 2, 28}, 1, kEvening, "2000-02-29"},
        {{2100, 2, 28}, 1, kEvening, "2100-03-01"},
        {{1986, 5, 20}, 8004, kEvening, "2008-04-18"},
        // A fraction of a day moves the clock: 18:00 plus six hours is midnight.
        {{2008, 1, 31}, 0.25, kEvening, "2008-02-01"},
        {{2008, 1, 31}, 0.2499, kEvening, "2008-01-31"},
        {{2008, 1, 31}, -0.75, kEvening, "2008-01-31"},
        {{2008, 1, 31}, -0.7501, kEvening, "2008-01-30"},
        {{2008, 1, 31}, -1e-12, 0, "2008-01-30"},  // a hair before midnight
        {{2008, 12, 31}, 0.5, 23 * kHour, "2009-01-01"},
        // The ends of the range, and past them.
        {{9999, 12, 30}, 1, kEvening, "9999-12-31"},
        {{9999, 12, 31}, 1, kEvening, "none"},
        {{9999, 12, 31}, 0.25, kEvening, "none"},
        {{100, 1, 2}, -1, kEvening, "0100-01-01"},
        {{100, 1, 1}, -0.75001, kEvening, "none"},
        {{2008, 1, 31}, 1e300, kEvening, "none"},
        {{2008, 1, 31}, std::numeric_limits<double>::infinity(), kEvening, "none"},
        {{2008, 1, 31}, std::numeric_limits<double>::quiet_NaN(), kEvening, "none"},
    };
    for (const Case &c : cases) EXPECT_EQ(moved(c.start, c.days, c.at), c.shown) << dateText(c.start) << " + " << c.days;
}

TEST(CalendarDifference, WholeDaysEitherWayRound) {
    struct Case {
        Moment first, second;
        const char *shown;
    };
    const std::int64_t odd = 13 * kHour + 45 * 60'000 + 30'123;  // 13:45:30.123
    // daysBetween gives the same positive count whichever moment comes first; 1900 is not a leap
    // year and 2000 is, and midnight to noon of the next day gives 1.5.
    const Case cases[] = {
        {{{2008, 3, 1}, kEvening}, {{2008, 1, 1}, kEvening}, "60"},
        {{{2008, 1, 1}, kEvening}, {{2008, 3, 1}, kEvening}, "60"},
        {{{1900, 2, 1}, odd}, {{1900, 3, 1}, odd}, "28"},
        {{{2000, 2, 1}, odd}, {{2000, 3, 1}, odd}, "29"},
        {{{1986, 5, 20}, odd}, {{2008, 4, 18}, odd}, "8004"},
        {{kFirstDate, odd}, {kLastDate, odd}, "3615899"},
        {{{2008, 1, 1}, 0}, {{2008, 1, 2}, 12 * kHour}, "1.5"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(hanhai::shell::generalText(daysBetween(c.first, c.second)), c.shown)
            << dateText(c.first.date) << " to " << dateText(c.second.date);
}

TEST(CalendarTexts, ADateFieldsTextOrADateAlone) {
    // momentOf accepts a date with a time to exactly three millisecond digits, or a date alone at
    // midnight; both ends of the range parse down to their first and last millisecond.
    EXPECT_EQ(momentOf("2008-01-31 18:00:00.250"), (Moment{{2008, 1, 31}, kEvening + 250}));
    EXPECT_EQ(momentOf("2008-01-31"), (Moment{{2008, 1, 31}, 0}));
    EXPECT_EQ(momentOf("0100-01-01 00:00:00.000"), (Moment{kFirstDate, 0}));
    EXPECT_EQ(momentOf("9999-12-31 23:59:59.999"), (Moment{kLastDate, kDayMilliseconds - 1}));
    // Anything else is no date: not a day of the calendar, out of its range, or another form.
    for (const char *text : {"", "2008-02-30", "1900-02-29", "0099-12-31", "2008-13-01", "2008-00-10", "2008-1-31",
                             "2008/01/31", "2008-01-31 24:00:00.000", "2008-01-31 18:60:00.000", "2008-01-31 18:00:00",
                             "2008-01-31T18:00:00.000", "2008-01-31 18:00:00.2500", "+008-01-31", "2008-01-3 "})
        EXPECT_FALSE(momentOf(text)) << text;
}
