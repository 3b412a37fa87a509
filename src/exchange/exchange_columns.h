#pragma once
// The columns of a pupil exchange file, as chosen by the exchange options of
// the headings record. Export and import walk the same list, so a file written
// under some options is read back under the same options column for column.
#include <string>
#include <vector>

#include "store/records.h"

namespace tallowby {

// The six score kinds map onto the seven stored test values: kinds 0..3 are
// values 0..3, kind 4 (the age) is values 4 and 5, kind 5 (the range) is value 6.
inline constexpr int kScoreKinds = 6;
inline constexpr int kRangeValue = 6;

// One test column: subject 0..14, test 0..4, stored value number 0..6.
struct TestColumn {
    int subject = 0;
    int test = 0;
    int value = 0;
    bool isRange() const { return value == kRangeValue; }
};

// Test columns in file order: chosen tests by 5 x subject + test, and within a
// test the chosen score kinds in order. Empty when test data is off.
std::vector<TestColumn> testColumns(const HeadingsRecord& headings);

// Header name of a test column, e.g. "Sub2T1S5" (exportTestHeading).
std::string testColumnName(const TestColumn& column);

// The whole header line's field texts: "cname", "sname", the chosen pupil
// fields and the test columns.
std::vector<std::string> headerFieldNames(const HeadingsRecord& headings);

inline bool optionOn(uint8_t flag) { return flag != 0; }

}  // namespace tallowby
