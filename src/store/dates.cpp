// Date values count days from 30 December 1899; the calendar conversion is
// the proleptic Gregorian one, done on whole days.
#include "store/dates.h"

#include <cmath>
#include <cstdint>

#include "store/fixed_text.h"
#include "store/records.h"

namespace tallowby {
namespace {

// Day 0 of the date values is 30 December 1899; days_from_civil gives days since 1 January 1970.
constexpr int64_t kEpochShift = 25569;     // 1 January 1970 as a date value
// Values above this fall outside the calendar range; inCalendarRange rejects them.
constexpr double kLastDate = 2958465.0;    // 31 December 9999: later values are damage

int64_t daysFromCivil(int64_t y, unsigned m, unsigned d) {
    // Counts the year from March, so a leap day falls at the end of its year; January and February
    // belong to the previous year.
    y -= m <= 2;
    // An era is 400 years (146097 days); rounding down for negative years keeps yoe in 0..399.
    const int64_t era = (y >= 0 ? y : y - 399) / 400;
    const unsigned yoe = static_cast<unsigned>(y - era * 400);
    const unsigned doy = (153 * (m + (m > 2 ? -3 : 9)) + 2) / 5 + d - 1;
    const unsigned doe = yoe * 365 + yoe / 4 - yoe / 100 + doy;
    // Worked example: 5 March 2000 gives 11021 days since 1 January 1970, and dateValue adds 25569
    // to give 36590.
    return era * 146097 + static_cast<int64_t>(doe) - 719468;
}

struct Civil { int64_t year; unsigned month, day; };

// The inverse of daysFromCivil; doe is the day within a 400-year era (0..146096), and mp counts
// months from March.
Civil civilFromDays(int64_t z) {
    z += 719468;
    const int64_t era = (z >= 0 ? z : z - 146096) / 146097;
    const unsigned doe = static_cast<unsigned>(z - era * 146097);
    const unsigned yoe = (doe - doe / 1460 + doe / 36524 - doe / 146096) / 365;
    const int64_t y = static_cast<int64_t>(yoe) + era * 400;
    const unsigned doy = doe - (365 * yoe + yoe / 4 - yoe / 100);
    const unsigned mp = (5 * doy + 2) / 153;
    const unsigned d = doy - (153 * mp + 2) / 5 + 1;
    const unsigned m = mp < 10 ? mp + 3 : mp - 9;
    // January and February belong to the next calendar year, undoing the shift made in
    // daysFromCivil.
    return {y + (m <= 2), m, d};
}

bool inCalendarRange(double value) { return std::isfinite(value) && value > 0 && value <= kLastDate; }

// floor drops any fraction of a day, so a value with a time part maps to its day.
Civil civilOf(double value) { return civilFromDays(static_cast<int64_t>(std::floor(value)) - kEpochShift); }

bool isLeap(int64_t y) { return (y % 4 == 0 && y % 100 != 0) || y % 400 == 0; }

unsigned daysInMonth(int64_t y, unsigned m) {
    static const unsigned lengths[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    return m == 2 && isLeap(y) ? 29 : lengths[m - 1];
}

// A whole number, optionally signed; nothing else in the box.
std::optional<long> wholeNumber(const std::string& box) {
    const std::string t = trimSpaces(box);
    // At most nine characters, so the digits cannot overflow a long.
    if (t.empty() || t.size() > 9) return std::nullopt;
    std::size_t i = (t[0] == '-' || t[0] == '+') ? 1 : 0;
    if (i == t.size()) return std::nullopt;
    long value = 0;
    for (; i < t.size(); ++i) {
        if (t[i] < '0' || t[i] > '9') return std::nullopt;
        value = value * 10 + (t[i] - '0');
    }
    return t[0] == '-' ? -value : value;
}

}  // namespace

bool validDate(double value) { return inCalendarRange(value) && value != kNoDate; }

double dateValue(int year, int month, int day) {
    return static_cast<double>(daysFromCivil(year, static_cast<unsigned>(month), static_cast<unsigned>(day)) +
                               kEpochShift);
}

std::optional<double> validDate(const std::string& day, const std::string& month, const std::string& year) {
    const auto d = wholeNumber(day), m = wholeNumber(month), y = wholeNumber(year);
    // The day is checked against the month's length later, once the full year (needed for
    // February) is known.
    if (!d || !m || !y || *y < 0 || *m < 1 || *m > 12 || *d < 1) return std::nullopt;
    long fullYear = *y;
    // Two-digit years pivot: 0..29 mean 2000..2029 and 30..99 mean 1930..1999, so "30" is 1930; a
    // year of 100 or more is taken as written.
    if (fullYear <= 29) fullYear += 2000;
    else if (fullYear <= 99) fullYear += 1900;
    if (fullYear > 9999) return std::nullopt;
    if (*d > static_cast<long>(daysInMonth(fullYear, static_cast<unsigned>(*m)))) return std::nullopt;
    const double value = dateValue(static_cast<int>(fullYear), static_cast<int>(*m), static_cast<int>(*d));
    // Refuses a year too early for a positive value, and the one date whose value equals kNoDate,
    // which would read back as no date.
    if (!validDate(value)) return std::nullopt;
    return value;
}

std::string dateText(double value) {
    if (!validDate(value)) return {};
    const Civil c = civilOf(value);
    const int yy = static_cast<int>(c.year % 100);
    // The year is two digits with a leading zero: 36590 gives "5/3/00".
    return std::to_string(c.day) + "/" + std::to_string(c.month) + "/" + (yy < 10 ? "0" : "") + std::to_string(yy);
}

std::string dates(double value) {
    // Uses inCalendarRange, not validDate, so the kNoDate marker is still printed as a date here.
    if (!inCalendarRange(value)) return {};
    const Civil c = civilOf(value);
    return signPadded(c.day) + "/" + signPadded(c.month) + "/" + signPadded(static_cast<long>(c.year));
}

DateBoxes dateBoxes(double value) {
    if (!validDate(value)) return {};
    const Civil c = civilOf(value);
    const int yy = static_cast<int>(c.year % 100);
    // Same fields as dateText, ready for the day, month and year boxes; 36590 gives "5", "3",
    // "00".
    return {std::to_string(c.day), std::to_string(c.month), (yy < 10 ? "0" : "") + std::to_string(yy)};
}

// A space stands where a minus sign would go, so that numbers line up.
std::string signPadded(long number) { return (number >= 0 ? " " : "") + std::to_string(number); }

}  // namespace tallowby
