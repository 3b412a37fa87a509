// Conversions of imported field texts into stored values.
#include "exchange/import_values.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "store/dates.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

// Converts imported field texts into stored values. leadingNumber reads a number at the start of a
// field; readTestValue rounds it into a byte stored as n + 1. readDateField splits a date at '-'
// or '/', checks it with calendarDate, and builds its problem text through quotedField and
// shownOnOneLine. readStage reads a small whole number.
bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

std::optional<int> wholeNumber(std::string_view text) {
    // At most four digits, so the value stays at or below 9999. A sign, a space or an empty text
    // gives nullopt.
    if (text.empty() || text.size() > 4) return std::nullopt;
    int value = 0;
    for (char c : text) {
        if (!isDigit(c)) return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

int daysInMonth(int year, int month) {
    static const int days[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    // Gregorian rule: 2000 is a leap year, 1900 is not. Month must be 1..12; calendarDate checks
    // this before calling.
    const bool leap = (year % 4 == 0 && year % 100 != 0) || year % 400 == 0;
    return month == 2 && leap ? 29 : days[month - 1];
}

}  // namespace

std::optional<double> leadingNumber(std::string_view field) {
    std::size_t i = 0;
    while (i < field.size() && (field[i] == ' ' || field[i] == '\t')) ++i;
    const std::size_t start = i;
    bool negative = false;
    if (i < field.size() && (field[i] == '+' || field[i] == '-')) negative = field[i++] == '-';
    const std::size_t digitsStart = i;
    i = skipDigits(field, i);
    bool anyDigits = i > digitsStart;
    if (i < field.size() && field[i] == '.') {
        const std::size_t afterPoint = skipDigits(field, i + 1);
        anyDigits = anyDigits || afterPoint > i + 1;
        i = afterPoint;
    }
    // No digit at all ("abc", ".", "-") reads as 0, not as nullopt.
    if (!anyDigits) return 0.0;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < field.size() && (field[j] == '+' || field[j] == '-')) ++j;
        const std::size_t exponentEnd = skipDigits(field, j);
        if (exponentEnd > j) i = exponentEnd;  // a bare "e" is not part of the number
    }
    // The sign was already recorded in negative and is skipped here because from_chars takes no
    // leading '+'.
    const std::size_t numberStart = field[start] == '+' || field[start] == '-' ? start + 1 : start;
    double value = 0.0;
    const auto result = std::from_chars(field.data() + numberStart, field.data() + i, value);
    // Example: "1e-400" gives 0.0, and "1e400" gives nullopt.
    if (result.ec == std::errc::result_out_of_range) {
        // Too small rounds to nothing; too large cannot be held.
        const std::string_view number = field.substr(numberStart, i - numberStart);
        const std::size_t e = number.find_first_of("eE");
        if (e != std::string_view::npos && e + 1 < number.size() && number[e + 1] == '-') return 0.0;
        return std::nullopt;
    }
    if (result.ec != std::errc()) return 0.0;
    return negative ? -value : value;
}

StoredTestValue readTestValue(std::string_view field) {
    StoredTestValue result;
    if (field.empty()) return result;
    // What an export writes, a few digits alone, read without the general
    // number reader: the same whole number, a tenth of the work.
    if (field.size() <= 3 && skipDigits(field, 0) == field.size()) {
        result.number = 0;
        for (char c : field) result.number = result.number * 10 + (c - '0');
        // Example: "254" is stored as 255, while "255" gives an unreadable value with stored 0.
        if (result.number > 254) return StoredTestValue{};
        result.stored = static_cast<uint8_t>(result.number + 1);
        result.readable = true;
        return result;
    }
    const std::optional<double> value = leadingNumber(field);
    if (!value) return result;
    // Example: 2.5 gives 2 and 3.5 gives 4. -0.4 gives -0.0, which is not below 0.0, so it is read
    // as 0.
    const double rounded = std::nearbyint(*value);  // the default rounding takes halves to even
    if (rounded < 0.0 || rounded > 254.0) return result;
    result.number = static_cast<int>(rounded);
    result.stored = static_cast<uint8_t>(result.number + 1);
    result.readable = true;
    return result;
}

namespace {

// A calendar date as a date value; nullopt when there is no such day.
std::optional<double> calendarDate(int year, int month, int day) {
    if (year < 1900 || year > 9999 || month < 1 || month > 12 || day < 1 || day > daysInMonth(year, month)) {
        return std::nullopt;
    }
    return dateValue(year, month, day);
}

// The three parts of a date split at sep, spaces around each taken off.
bool splitDate(std::string_view text, char sep, std::string_view parts[3]) {
    const std::size_t first = text.find(sep);
    if (first == std::string_view::npos) return false;
    const std::size_t second = text.find(sep, first + 1);
    // Exactly two separators are needed, so "1/2/3/4" is not split.
    if (second == std::string_view::npos || text.find(sep, second + 1) != std::string_view::npos) return false;
    parts[0] = trimmedView(text.substr(0, first));
    parts[1] = trimmedView(text.substr(first + 1, second - first - 1));
    parts[2] = trimmedView(text.substr(second + 1));
    return true;
}

}  // namespace

std::string shownOnOneLine(std::string_view text) {
    // A tab is kept, while any other byte below 0x20 and DEL is replaced.
    const auto isControl = [](unsigned char c) { return (c < 0x20 && c != '\t') || c == 0x7F; };
    if (std::none_of(text.begin(), text.end(), [&](char c) { return isControl(static_cast<unsigned char>(c)); })) {
        return std::string(text);
    }
    std::string out;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        if (c == '\r' || c == '\n') {
            out += "\u21B5";
            // A CR LF pair becomes a single arrow.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else if (isControl(c)) {
            out += "\uFFFD";
        } else {
            out += static_cast<char>(c);
        }
    }
    return out;
}

std::string quotedField(std::string_view text) { return "\"" + shownOnOneLine(text) + "\""; }

DateReading readDateField(std::string_view field) {
    DateReading reading;
    const std::string_view text = trimmedView(field);
    if (text.empty()) return reading;
    std::optional<double> date;
    std::string_view parts[3];
    if (splitDate(text, '-', parts)) {
        const auto year = wholeNumber(parts[0]);
        const auto month = wholeNumber(parts[1]);
        const auto day = wholeNumber(parts[2]);
        // Example: "2016-1-5" is read, but "16-01-05" is refused because its year is not four
        // digits.
        if (year && month && day && parts[0].size() == 4 && parts[1].size() <= 2 && parts[2].size() <= 2) {
            date = calendarDate(*year, *month, *day);
        }
    } else if (splitDate(text, '/', parts)) {
        const auto first = wholeNumber(parts[0]);
        const auto second = wholeNumber(parts[1]);
        auto year = wholeNumber(parts[2]);
        // A three-digit year is refused. Day and month keep at most two digits.
        if (first && second && year && parts[0].size() <= 2 && parts[1].size() <= 2 && parts[2].size() != 3) {
            // Example: "5/6/29" gives 2029 and "5/6/30" gives 1930.
            if (parts[2].size() <= 2) *year += *year <= 29 ? 2000 : 1900;
            date = calendarDate(*year, *second, *first);
            // Example: "01/23/16" fails as day 1 of month 23 but works as 23 January. It is
            // returned with monthFirst set and no value.
            if (!date && calendarDate(*year, *first, *second)) {
                reading.monthFirst = true;
                reading.problem = quotedField(text) + " is a date only month first; dates are read day/month/year";
                return reading;
            }
            // Example: "03/04/2016" could be either order, so it is flagged. "05/05/2016" is not
            // flagged, because both orders give the same day.
            reading.dayMonthAmbiguous = date && *first <= 12 && *second <= 12 && *first != *second;
        }
    }
    if (!date) {
        reading.problem = quotedField(text) + " is not a date (day/month/year or year-month-day)";
        return reading;
    }
    if (!validDate(*date)) {  // 31/12/1930 is the value that stands for "no date"
        reading.problem = quotedField(text) + " cannot be stored: that day stands for no date";
        // No value is returned, so the two orders no longer need telling apart.
        reading.dayMonthAmbiguous = false;
        return reading;
    }
    reading.value = date;
    return reading;
}

std::optional<double> readDateOfBirth(std::string_view field) { return readDateField(field).value; }

std::optional<uint8_t> readStage(std::string_view field) {
    // Spaces are trimmed first. "6", "-1" and an empty field give nullopt.
    const auto stage = wholeNumber(trimSpaces(field));
    if (!stage || *stage > kHighestStage) return std::nullopt;
    return static_cast<uint8_t>(*stage);
}

}  // namespace tallowby
