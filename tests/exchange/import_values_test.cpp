/*
 * Tests the readers that turn imported text fields into stored values: test scores, dates of birth
 * and stages.
 */
#include "exchange/import_values.h"

#include <gtest/gtest.h>

#include "store/dates.h"

namespace tallowby {
namespace {

TEST(ImportValues, TestValueRules) {
    struct Case {
        std::string field;
        int stored;
        bool readable;
    };
    // A read score is stored as its value plus one, so 0 means no score. Empty, negative, 255 or
    // higher and overflowing fields store 0. Text with no number reads as 0 and stores 1. A
    // leading number is taken and trailing text dropped, so " 12kg" stores 13. Underflow and
    // "-0.4" round to 0.
    const std::vector<Case> cases = {
        {"", 0, false},      {"0", 1, true},       {"254", 255, true}, {"255", 0, false},
        {"-3", 0, false},    {"abc", 1, true},     {"2.5", 3, true},   {"3.5", 5, true},  // halves to even
        {" 12kg", 13, true}, {"1e2", 101, true},   {"1e400", 0, false}, {"1e-400", 1, true},
        {".5", 1, true},     {"-0.4", 1, true},    {"99999999999999999999999", 0, false},
    };
    for (const Case& c : cases) {
        const StoredTestValue v = readTestValue(c.field);
        EXPECT_EQ(v.stored, c.stored) << c.field;
        EXPECT_EQ(v.readable, c.readable) << c.field;
    }
}

TEST(ImportValues, DatesOfBirth) {
    // Dates are day/month/year. Two-digit years 92 and 04 land in 1992 and 2004, and 29 lands in
    // 2029.
    EXPECT_EQ(readDateOfBirth("5/3/92"), dateValue(1992, 3, 5));
    EXPECT_EQ(readDateOfBirth(" 29/2/04 "), dateValue(2004, 2, 29));
    EXPECT_EQ(readDateOfBirth("17/11/1993"), dateValue(1993, 11, 17));
    EXPECT_EQ(readDateOfBirth("1/1/29"), dateValue(2029, 1, 1));
    // Impossible days, month-first order, other separators, missing parts and three-digit years
    // are all rejected.
    for (const char* bad : {"", "31/2/05", "12/31/92", "5-3-92", "5/3", "a/b/c", "5/3/123", "31/12/30", "0/1/90"}) {
        EXPECT_FALSE(readDateOfBirth(bad).has_value()) << bad;
    }
}

TEST(ImportValues, StageIsAWholeNumberUpToFive) {
    EXPECT_EQ(readStage(" 3 "), 3);
    EXPECT_EQ(readStage("0"), 0);
    // Spaces around the number are trimmed. Only whole numbers from 0 to 5 are accepted.
    for (const char* bad : {"", "6", "2.5", "x", "-1"}) EXPECT_FALSE(readStage(bad).has_value()) << bad;
}

}  // namespace
}  // namespace tallowby
