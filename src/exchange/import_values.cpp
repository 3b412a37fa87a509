// Conversions of imported field texts into stored values.
#include "exchange/import_values.h"

#include <charconv>
#include <cmath>

#include "store/dates.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

bool isDigit(char c) { return c >= '0' && c <= '9'; }

std::size_t skipDigits(std::string_view text, std::size_t i) {
    while (i < text.size() && isDigit(text[i])) ++i;
    return i;
}

std::optional<int> wholeNumber(std::string_view text) {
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
    if (!anyDigits) return 0.0;
    if (i < field.size() && (field[i] == 'e' || field[i] == 'E')) {
        std::size_t j = i + 1;
        if (j < field.size() && (field[j] == '+' || field[j] == '-')) ++j;
        const std::size_t exponentEnd = skipDigits(field, j);
        if (exponentEnd > j) i = exponentEnd;  // a bare "e" is not part of the number
    }
    const std::size_t numberStart = field[start] == '+' || field[start] == '-' ? start + 1 : start;
    double value = 0.0;
    const auto result = std::from_chars(field.data() + numberStart, field.data() + i, value);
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
        if (result.number > 254) return StoredTestValue{};
        result.stored = static_cast<uint8_t>(result.number + 1);
        result.readable = true;
        return result;
    }
    const std::optional<double> value = leadingNumber(field);
    if (!value) return result;
    const double rounded = std::nearbyint(*value);  // the default rounding takes halves to even
    if (rounded < 0.0 || rounded > 254.0) return result;
    result.number = static_cast<int>(rounded);
    result.stored = static_cast<uint8_t>(result.number + 1);
    result.readable = true;
    return result;
}

std::optional<double> readDateOfBirth(std::string_view field) {
    const std::string text = trimSpaces(field);
    const std::size_t firstSlash = text.find('/');
    if (firstSlash == std::string::npos) return std::nullopt;
    const std::size_t secondSlash = text.find('/', firstSlash + 1);
    if (secondSlash == std::string::npos) return std::nullopt;
    const auto day = wholeNumber(trimSpaces(std::string_view(text).substr(0, firstSlash)));
    const auto month = wholeNumber(trimSpaces(std::string_view(text).substr(firstSlash + 1, secondSlash - firstSlash - 1)));
    const std::string yearText = trimSpaces(std::string_view(text).substr(secondSlash + 1));
    auto year = wholeNumber(yearText);
    if (!day || !month || !year || yearText.size() == 3) return std::nullopt;
    if (yearText.size() <= 2) *year += *year <= 29 ? 2000 : 1900;
    if (*year < 1900 || *month < 1 || *month > 12 || *day < 1 || *day > daysInMonth(*year, *month)) {
        return std::nullopt;
    }
    const double value = dateValue(*year, *month, *day);
    if (!validDate(value)) return std::nullopt;  // 31/12/1930 stands for "no date"
    return value;
}

std::optional<uint8_t> readStage(std::string_view field) {
    const auto stage = wholeNumber(trimSpaces(field));
    if (!stage || *stage > kHighestStage) return std::nullopt;
    return static_cast<uint8_t>(*stage);
}

}  // namespace tallowby
