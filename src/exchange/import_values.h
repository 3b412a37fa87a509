#pragma once
// Reading the values of an exchange-file field: test values, dates of birth
// and SEN stages. Each reader says whether the field was readable, so the
// line's summary can mark what was not.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallowby {

// The number at the start of a field, as a decimal value: leading spaces,
// a sign, digits, a decimal point and an exponent; 0 when none is there.
// nullopt only when the number is too large to hold.
std::optional<double> leadingNumber(std::string_view field);

// A test value in its stored form (StoredTestValue): the nearest whole number n,
// halves to even, stored as n + 1 when it lies in 0..254.
struct StoredTestValue {
    uint8_t stored = 0;
    bool readable = false;  // false: empty or out of range, stored is 0
    int number = 0;         // the whole number read, when readable
};
StoredTestValue readTestValue(std::string_view field);

// A date of birth field. Read are the export's own form, day/month/year
// with the day first and a one-, two- or four-digit year (two digits follow
// the date boxes: 00..29 are 2000s, 30..99 1900s), and year-month-day with a
// four-digit year (ISO 8601, as spreadsheets write dates). Whether a file's
// dates are day first cannot be told from one date whose day and month are
// both 12 or less; the reading says so, and the caller decides from the whole
// file: a file with any date that is a date only month first ("01/23/16")
// has all such dates refused.
struct DateReading {
    std::optional<double> value;      // the date; nothing for an empty field or a problem
    std::string problem;              // why the field gives no date; empty when it does or is empty
    bool monthFirst = false;          // not a date day first, but one month first
    bool dayMonthAmbiguous = false;   // day first and month first give two different dates
};
DateReading readDateField(std::string_view field);
// The date alone, nullopt when none.
std::optional<double> readDateOfBirth(std::string_view field);

// A field's text as a summary or a message shows it, on one line: a line
// break shows as "↵" and any other control character but a tab as U+FFFD,
// so that a listed line can neither be split nor steer a terminal.
std::string shownOnOneLine(std::string_view text);
// The same between double quotes, as a problem quotes a field.
std::string quotedField(std::string_view text);

inline constexpr int kHighestStage = 5;
// A whole number 0..5; nullopt otherwise.
std::optional<uint8_t> readStage(std::string_view field);

}  // namespace tallowby
