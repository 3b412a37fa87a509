#pragma once
// What a screen reader says about a cell of the comment grid: the subject,
// the section (or the test) and column, and what is chosen there, in the
// headings the window shows. "Reading, Attainment, column 3: alternative 2
// chosen"; a test cell: "Reading, Test 1: raw score 12".
#include <string>

#include "app/app_state.h"

namespace tallowby {

// The name of cell `cell` (0..179; item cell / 6, section cell % 6) of the
// current subject, for the current pupil's current report.
std::string cellAccessibleName(const AppState& s, int cell);

// The comment text behind the cell: the chosen one, or the first alternative
// when none is chosen (as the status strip previews it). Empty for a test cell.
std::string cellAccessibleDescription(const AppState& s, int cell);

// The values entered for test `test` (0..4) of `subject` in the current
// report, each after its heading: "raw score 12, age equivalent 7y 3m";
// "no scores" when nothing is entered or no report is current.
std::string testValuesSpoken(const AppState& s, int subject, int test);

}  // namespace tallowby
