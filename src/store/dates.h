#pragma once
// Date values are days since 30 December 1899 (0 = no date; 11323 = the
// no-date marker of a cleared pupil). Numbers in lists and messages are
// sign-padded: a space before a number that is not negative.
#include <optional>
#include <string>

namespace tallowby {

bool validDate(double value);
// The three date boxes; nullopt when they do not form a date (or form 31/12/1930).
std::optional<double> validDate(const std::string& day, const std::string& month, const std::string& year);
std::string dateText(double value);  // "5/3/00"; "" when !validDate(value)
std::string dates(double value);     // " 5/ 3/ 2000"; "" when value <= 0
double dateValue(int year, int month, int day);  // a calendar date as a date value
struct DateBoxes { std::string day, month, year; };
DateBoxes dateBoxes(double value);   // filling the boxes; empty when !validDate(value)
std::string signPadded(long number); // " 7", "-1"

}  // namespace tallowby
