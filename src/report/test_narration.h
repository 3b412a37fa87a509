#pragma once
// Test results in a report: a sentence ("On the Reading Test Jane achieved a
// Raw Score of 12 ..."), one line of labelled values, or one line per value,
// in the main body (place 0) and in the separate test section (place 1).
// The narration is part of ReportComposer (test_narration.cpp); this is the
// working state of one test display.
#include <string>
#include <vector>

namespace tallowby {

struct TestDisplay {
    std::vector<std::string> items;  // value items of the line styles
    std::string oneLine;             // the items, each after three spaces
    int narrated = 0;                // values already in the sentence
    int lastKind = -1;               // kind of the sentence's last value

    void add(const std::string& a) {
        items.push_back(a);
        oneLine += "   " + a;
    }
};

}  // namespace tallowby
