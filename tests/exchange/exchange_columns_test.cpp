/*
 * Checks how the export switches of a HeadingsRecord turn into exchange-file column names: cname
 * and sname lead, then each chosen field, then columns for each chosen test and score kind. The
 * fifth kind switch gives two columns, S5 and S6, so the sixth gives S7.
 */
#include "exchange/exchange_columns.h"

#include <gtest/gtest.h>

namespace tallowby {
namespace {

TEST(ExchangeColumns, AllOptionsOffLeavesTheTwoNameColumns) {
    HeadingsRecord h;
    h.exportTests.fill(1);
    // With exportFields left as constructed, every test and kind switch is ignored.
    h.exportScoreKinds.fill(1);  // test data itself is off
    EXPECT_EQ(headerFieldNames(h), (std::vector<std::string>{"cname", "sname"}));
}

TEST(ExchangeColumns, GenderAndRawScoreAndAgeOfOneTest) {
    HeadingsRecord h;
    h.exportFields = {1, 0, 0, 1};
    // Tests are indexed five per subject, zero-based: subject * 5 + test.
    h.exportTests[5 * 1 + 0] = 1;       // test 1 of subject 2
    h.exportScoreKinds = {1, 0, 0, 0, 1, 0};
    EXPECT_EQ(headerFieldNames(h),
              (std::vector<std::string>{"cname", "sname", "sex", "Sub2T1S1", "Sub2T1S5", "Sub2T1S6"}));
}

TEST(ExchangeColumns, TestsBySubjectThenTestAndKindsInOrder) {
    HeadingsRecord h;
    h.exportFields = {1, 1, 1, 1};
    // 74 = 5 * 14 + 4, that is subject 15, test 5 in one-based names.
    h.exportTests[74] = 1;  // the last test of subject 15 ...
    h.exportTests[3] = 1;   // ... comes after test 4 of subject 1
    h.exportScoreKinds = {0, 1, 0, 0, 0, 1};
    EXPECT_EQ(headerFieldNames(h), (std::vector<std::string>{"cname", "sname", "sex", "dob", "stage", "Sub1T4S2",
                                                             "Sub1T4S7", "Sub15T5S2", "Sub15T5S7"}));
    // testColumns holds only the test columns, one per test and kind: here 2 tests × 2 kinds.
    const auto columns = testColumns(h);
    ASSERT_EQ(columns.size(), 4u);
    EXPECT_TRUE(columns[3].isRange());
    // The column keeps zero-based numbers, shown as Sub15T5 in its name.
    EXPECT_EQ(columns[3].subject, 14);
    EXPECT_EQ(columns[3].test, 4);
}

}  // namespace
}  // namespace tallowby
