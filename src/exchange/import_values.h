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

// "day/month/year" with a one-, two- or four-digit year (two digits follow
// the date boxes: 00..29 are 2000s, 30..99 1900s). nullopt when not a date.
std::optional<double> readDateOfBirth(std::string_view field);

inline constexpr int kHighestStage = 5;
// A whole number 0..5; nullopt otherwise.
std::optional<uint8_t> readStage(std::string_view field);

}  // namespace tallowby
