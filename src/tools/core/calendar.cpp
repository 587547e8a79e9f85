/*
 * Implements the calendar arithmetic: checking dates, numbering days from 1970-01-01 and back,
 * moving a moment by a real number of days, measuring the gap between two moments, and writing and
 * reading date texts. dayNumber and dateOfDay are inverses, and addDays and daysBetween do their
 * date work only through them. Whole days and the time of day therefore add as integers. Only the
 * fraction of a day in addDays touches floating point.
 */
#include "tools/core/calendar.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace hanhai::tools {

// 1900 is not a leap year (divisible by 100), 2000 is (divisible by 400), and 2008 is (divisible
// by 4).
bool isLeapYear(int year) { return (year % 4 == 0 && year % 100 != 0) || year % 400 == 0; }

int daysInMonth(int year, int month) {
    static constexpr int kDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Returning 0 makes isValid reject any day of such a month.
    if (month < 1 || month > 12) return 0;
    return month == 2 && isLeapYear(year) ? 29 : kDays[month - 1];
}

bool isValid(const Date &date) {
    // The defaulted ordering compares year, then month, then day. A month of 13 inside the year
    // range passes the range check, but daysInMonth then gives 0 and the day check fails.
    return date >= kFirstDate && date <= kLastDate && date.day >= 1 && date.day <= daysInMonth(date.year, date.month);
}

// Counted in 400-year cycles of 146 097 days from 1 March of the year 0, so that the leap day
// falls at the end of a counting year.
std::int64_t dayNumber(const Date &date) {
    // January and February count as the end of the previous year. For example, 2000-02-29 is
    // counted in year 1999, after its 28 February.
    const std::int64_t y = date.year - (date.month <= 2 ? 1 : 0);
    // Rounds toward minus infinity, so year −1 falls in cycle −1, not 0.
    const std::int64_t cycle = (y >= 0 ? y : y - 399) / 400;
    const std::int64_t yearOfCycle = y - cycle * 400;
    const std::int64_t monthFromMarch = (date.month + 9) % 12;
    // (153m+2)/5 is the number of days before month m counted from March. For April, m is 1,
    // giving 155/5 = 31.
    const std::int64_t dayOfYear = (153 * monthFromMarch + 2) / 5 + date.day - 1;
    const std::int64_t dayOfCycle = yearOfCycle * 365 + yearOfCycle / 4 - yearOfCycle / 100 + dayOfYear;
    // Check: for 1970-01-01, y is 1969, cycle 4, yearOfCycle 369 and dayOfYear 306. That gives
    // dayOfCycle 135 080, and 584 388 + 135 080 − 719 468 = 0.
    return cycle * 146097 + dayOfCycle - 719468;  // 719 468: 0000-03-01 to 1970-01-01
}

Date dateOfDay(std::int64_t day) {
    const std::int64_t z = day + 719468;
    const std::int64_t cycle = (z >= 0 ? z : z - 146096) / 146097;
    const std::int64_t dayOfCycle = z - cycle * 146097;
    // Removes the leap days to find the year. The /146096 term handles the cycle's last day, which
    // would otherwise count as the start of a year 400.
    const std::int64_t yearOfCycle =
        (dayOfCycle - dayOfCycle / 1460 + dayOfCycle / 36524 - dayOfCycle / 146096) / 365;
    const std::int64_t dayOfYear = dayOfCycle - (365 * yearOfCycle + yearOfCycle / 4 - yearOfCycle / 100);
    const std::int64_t monthFromMarch = (5 * dayOfYear + 2) / 153;
    // monthFromMarch 10 and 11 are January and February, which belong to the next calendar year.
    const int month = static_cast<int>(monthFromMarch < 10 ? monthFromMarch + 3 : monthFromMarch - 9);
    return {static_cast<int>(yearOfCycle + cycle * 400 + (month <= 2 ? 1 : 0)), month,
            static_cast<int>(dayOfYear - (153 * monthFromMarch + 2) / 5 + 1)};
}

std::optional<Moment> addDays(const Moment &start, double days) {
    // Rejects an infinite or NaN days, an invalid start date and a time of day outside 0 to
    // kDayMilliseconds − 1.
    if (!std::isfinite(days) || !isValid(start.date) || start.millisecond < 0 || start.millisecond >= kDayMilliseconds)
        return std::nullopt;
    static const std::int64_t first = dayNumber(kFirstDate), last = dayNumber(kLastDate);
    // Whole days move the date alone; only the fraction (exact, under one day) meets the clock.
    const double whole = std::trunc(days);
    // Bounds whole by the span of valid days before the cast to int64, so the cast cannot
    // overflow.
    if (std::fabs(whole) > static_cast<double>(last - first + 1)) return std::nullopt;
    // Example: starting at noon (43 200 000) and adding 0.75 day gives 108 000 000. That is past
    // midnight, so carry is 1 and within is 21 600 000, which is 06:00 the next day.
    const double time = static_cast<double>(start.millisecond) + (days - whole) * static_cast<double>(kDayMilliseconds);
    std::int64_t carry = 0;  // midnight passed: one day either way
    double within = time;
    if (time < 0) {
        carry = -1;
        within += static_cast<double>(kDayMilliseconds);
    } else if (time >= static_cast<double>(kDayMilliseconds)) {
        carry = 1;
        within -= static_cast<double>(kDayMilliseconds);
    }
    // A moment a hair before midnight stays on its own day, even where the sum rounds up.
    const auto millisecond = std::clamp<std::int64_t>(static_cast<std::int64_t>(std::floor(within)), 0, kDayMilliseconds - 1);
    const std::int64_t day = dayNumber(start.date) + static_cast<std::int64_t>(whole) + carry;
    if (day < first || day > last) return std::nullopt;
    return Moment{dateOfDay(day), millisecond};
}

double daysBetween(const Moment &first, const Moment &second) {
    // Computed in integer milliseconds, then made positive, so the order of the two arguments does
    // not matter.
    const std::int64_t apart = (dayNumber(second.date) - dayNumber(first.date)) * kDayMilliseconds +
                               (second.millisecond - first.millisecond);
    return static_cast<double>(std::llabs(apart)) / static_cast<double>(kDayMilliseconds);
}

std::string dateText(const Date &date) {
    char text[32];
    std::snprintf(text, sizeof text, "%04d-%02d-%02d", date.year, date.month, date.day);
    return text;
}

namespace {

// `count` digits at `at`, or nothing.
std::optional<int> digits(std::string_view text, std::size_t at, std::size_t count) {
    // Bounds are checked before any character is read.
    if (at + count > text.size()) return std::nullopt;
    int value = 0;
    for (std::size_t i = at; i < at + count; ++i) {
        if (text[i] < '0' || text[i] > '9') return std::nullopt;
        value = value * 10 + (text[i] - '0');
    }
    return value;
}

}  // namespace

std::optional<Moment> momentOf(std::string_view text) {
    // yyyy-MM-dd, then " HH:mm:ss.zzz" or nothing
    if ((text.size() != 10 && text.size() != 23) || text[4] != '-' || text[7] != '-') return std::nullopt;
    const auto year = digits(text, 0, 4), month = digits(text, 5, 2), day = digits(text, 8, 2);
    if (!year || !month || !day) return std::nullopt;
    const Date date{*year, *month, *day};
    if (!isValid(date)) return std::nullopt;
    if (text.size() == 10) return Moment{date, 0};
    if (text[10] != ' ' || text[13] != ':' || text[16] != ':' || text[19] != '.') return std::nullopt;
    const auto hour = digits(text, 11, 2), minute = digits(text, 14, 2), second = digits(text, 17, 2),
               millisecond = digits(text, 20, 3);
    // Three digits already limit milliseconds to 0 to 999. The hour, minute and second need
    // explicit caps.
    if (!hour || !minute || !second || !millisecond || *hour > 23 || *minute > 59 || *second > 59) return std::nullopt;
    // For example, 18:00:00.250 gives 64 800 250.
    return Moment{date, ((*hour * 60 + *minute) * 60 + *second) * std::int64_t{1000} + *millisecond};
}

}  // namespace hanhai::tools
