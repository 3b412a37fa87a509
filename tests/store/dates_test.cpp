/*
 * Checks date values stored as day counts: the short d/m/yy text, the long space-padded text, the
 * no-date marker kNoDate, reading the three date boxes with a two-digit year, and the sign-padded
 * number text. A value that is damaged, zero or kNoDate gives empty text, except that the long
 * form still spells out kNoDate.
 */
#include <gtest/gtest.h>

#include <limits>

#include "store/dates.h"
#include "store/records.h"

using namespace tallowby;

// 5 March 2000 counts as day 36590. The short form has no padding and a two-digit year. kNoDate is
// 31 December 1930: the short form shows it as empty, the long form writes it out, and 0 is empty
// in both.
TEST(Dates, ShortAndLongForms) {
    const double march5 = dateValue(2000, 3, 5);
    EXPECT_EQ(march5, 36590.0);
    EXPECT_EQ(dateText(march5), "5/3/00");
    EXPECT_EQ(dateText(dateValue(1993, 11, 17)), "17/11/93");
    EXPECT_EQ(dateText(kNoDate), "");
    EXPECT_EQ(dateText(0), "");
    EXPECT_EQ(dates(march5), " 5/ 3/ 2000");
    EXPECT_EQ(dates(kNoDate), " 31/ 12/ 1930");
    EXPECT_EQ(dates(0), "");
    EXPECT_EQ(kNoDate, dateValue(1930, 12, 31));
}

TEST(Dates, DamagedValuesGiveNoDate) {
    for (double v : {-5.0, std::numeric_limits<double>::quiet_NaN(), std::numeric_limits<double>::infinity(), 1e300}) {
        EXPECT_FALSE(validDate(v));
        EXPECT_EQ(dateText(v), "");
        EXPECT_EQ(dates(v), "");
    }
}

// Two-digit years 00 to 29 mean 20xx and 30 means 1930, so "7" gives 2007. The boxes are trimmed
// before they are read. "31/12/30" is refused because it is the kNoDate day itself. 29 February is
// taken only in a leap year.
TEST(Dates, DateBoxes) {
    struct Case { const char *d, *m, *y; double expected; };  // expected 0 = no date
    const Case cases[] = {
        {"31", "2", "05", 0},
        {"29", "2", "04", dateValue(2004, 2, 29)},
        {"29", "2", "05", 0},
        {"1", "1", "29", dateValue(2029, 1, 1)},
        {"1", "1", "30", dateValue(1930, 1, 1)},
        {"1", "1", "7", dateValue(2007, 1, 1)},
        {"31", "12", "30", 0},
        {" 5 ", " 3", "00 ", dateValue(2000, 3, 5)},
        {"", "3", "00", 0},
        {"5", "x", "00", 0},
        {"5", "13", "00", 0},
        {"0", "3", "00", 0},
    };
    for (const Case& c : cases) {
        const auto v = validDate(c.d, c.m, c.y);
        if (c.expected == 0) {
            EXPECT_FALSE(v.has_value()) << c.d << "/" << c.m << "/" << c.y;
        } else {
            ASSERT_TRUE(v.has_value()) << c.d << "/" << c.m << "/" << c.y;
            EXPECT_EQ(*v, c.expected);
        }
    }
    // dateBoxes gives the day and month without padding but the year as two digits: 2007 becomes
    // "07".
    const DateBoxes boxes = dateBoxes(dateValue(2007, 3, 5));
    EXPECT_EQ(boxes.day, "5");
    EXPECT_EQ(boxes.month, "3");
    EXPECT_EQ(boxes.year, "07");
    EXPECT_EQ(dateBoxes(kNoDate).day, "");
}

// A value that is not negative gets a leading space where a negative one has its minus sign.
TEST(Dates, SignPadded) {
    EXPECT_EQ(signPadded(12), " 12");
    EXPECT_EQ(signPadded(0), " 0");
    EXPECT_EQ(signPadded(-1), "-1");
}
