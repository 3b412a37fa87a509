#pragma once
// Test results in a report: a sentence ("On the Reading Test Jane achieved a
// Raw Score of 12 ..."), one line of labelled values, or one line per value,
// in the main body (place 0) and in the separate test section (place 1).
#include <string>
#include <vector>

#include "app/app_state.h"

namespace tallowby {

// Test X of subject sbj in report r has a value to show at place testPlace.
bool anytest(const AppState& s, int r, int X, int sbj);
void dotest(AppState& s, int r, int X, int sbj, int testsec);
void narrtest(AppState& s, int r, int X, int sbj);
void specialtest(AppState& s, int p, int r, int ss, int fs);

// The working state of one test display.
struct TestDisplay {
    std::vector<std::string> items;  // value items of the line styles
    std::string oneLine;             // the items, each after three spaces
    int narrated = 0;                // values already in the sentence
    int lastKind = -1;               // kind of the sentence's last value
};
std::string testd(const AppState& s, TestDisplay& d, int X, const std::string& extra);
void addtest(TestDisplay& d, const std::string& a);

}  // namespace tallowby
