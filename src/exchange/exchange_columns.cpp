// Column order and header names of the pupil exchange file.
#include "exchange/exchange_columns.h"

namespace tallowby {

// Turns the headings record's export options into the exchange file's column list and header
// names. testColumns gives nothing unless exportFields[3] is on; it then walks every subject and
// test in file order and, for each chosen test, adds one column per chosen score kind, or two for
// the age. headerFieldNames always starts with "cname" and "sname", adds the pupil fields chosen
// by exportFields[0..2], then names each test column, so the header and the data lines follow the
// same list.
std::vector<TestColumn> testColumns(const HeadingsRecord& headings) {
    std::vector<TestColumn> columns;
    if (!optionOn(headings.exportFields[3])) return columns;
    for (int i = 0; i < kSubjects * kTests; ++i) {
        if (!optionOn(headings.exportTests[i])) continue;
        const int subject = i / kTests;
        const int test = i % kTests;
        for (int kind = 0; kind < kScoreKinds; ++kind) {
            if (!optionOn(headings.exportScoreKinds[kind])) continue;
            if (kind < 4) {
                columns.push_back({subject, test, kind});
            } else if (kind == 4) {  // the age: years, then months
                columns.push_back({subject, test, 4});
                columns.push_back({subject, test, 5});
            } else {
                columns.push_back({subject, test, kRangeValue});
            }
        }
    }
    return columns;
}

// Value numbers count from 1 in the name: subject 1, test 0, value 4 (age years) gives "Sub2T1S5",
// and the range column (value 6) is S7.
std::string testColumnName(const TestColumn& column) {
    return "Sub" + std::to_string(column.subject + 1) + "T" + std::to_string(column.test + 1) + "S" +
           std::to_string(column.value + 1);
}

std::vector<std::string> headerFieldNames(const HeadingsRecord& headings) {
    std::vector<std::string> names{"cname", "sname"};
    static const char* const pupilFields[] = {"sex", "dob", "stage"};
    for (int k = 0; k < 3; ++k) {
        if (optionOn(headings.exportFields[k])) names.push_back(pupilFields[k]);
    }
    for (const TestColumn& column : testColumns(headings)) names.push_back(testColumnName(column));
    return names;
}

}  // namespace tallowby
