// The class overview: comments per subject, subjects without comments, half
// entered tests and word counts, read from the report store without losing
// what is on screen.
#include <gtest/gtest.h>

#include "aids/aids_fixture.h"
#include "aids/class_overview.h"
#include "app/report_buffer.h"
#include "store/dates.h"

namespace tallowby {
namespace {

struct ClassOverview : ::testing::Test, test::AidsFixture {
    void SetUp() override {
        set.comment(0, 0, 0, 2, "X likes reading");
        set.comment(0, 3, 7, 0, "X will read every day");
        set.comment(2, 1, 4, 9, "X writes neatly");
        set.choose(1, 1, 0, 0, 0, 2);
        set.choose(1, 1, 0, 3, 7, 0);
        set.choose(1, 1, 2, 1, 4, 9);
        set.records[1].setTestScore(1, 0, 0, 0, 13);  // subject 1 test 1: a score, no range
        set.records[1].setTestScore(1, 1, 2, 6, 4);   // subject 2 test 3: a range, no score
        set.records[1].setTestScore(1, 4, 1, 0, 9);   // subject 5 test 2: both
        set.records[1].setTestScore(1, 4, 1, 6, 2);
        set.pupils[1].reportDates[1] = dateValue(2024, 10, 14);
        open();
    }
};

TEST_F(ClassOverview, ShowsHowFarEachReportHasGot) {
    const auto rows = classOverview(s, 0, 1);
    ASSERT_EQ(rows.size(), 2u);
    const auto tom = overviewCells(rows[0]), jane = overviewCells(rows[1]);
    EXPECT_EQ(tom[0], "1");
    EXPECT_EQ(tom[1], "Tom Brown");
    EXPECT_EQ(tom[2], "14/10/24");
    EXPECT_EQ((std::vector<std::string>(tom.begin() + 3, tom.begin() + 6)), (std::vector<std::string>{"2", "0", "1"}));
    EXPECT_EQ(tom[3 + kSubjects], "2 4 5 6 7 8 9 10 11 12 13 14 15");
    EXPECT_EQ(tom[4 + kSubjects], "2.3");  // a range but no score
    EXPECT_EQ(tom[5 + kSubjects], "1.1");  // scores but no range
    // The header (6 words), STRENGTHS, three comments (11) and three test lines (36).
    EXPECT_EQ(tom[6 + kSubjects], "54");

    EXPECT_EQ(jane[0], "3");
    EXPECT_EQ(jane[2], "");  // the report has no date
    EXPECT_EQ(jane[3 + kSubjects], "1 2 3 4 5 6 7 8 9 10 11 12 13 14 15");
    EXPECT_EQ(jane[4 + kSubjects] + jane[5 + kSubjects], "");
    EXPECT_EQ(jane[6 + kSubjects], "6");  // the header alone
}

// "Every subject" is every subject with a heading; none at all means all fifteen.
TEST_F(ClassOverview, SaysHowFarEachReportHasGot) {
    const auto rows = classOverview(s, 0, 1);  // Tom: subjects 1 and 3; Jane: none
    for (int subject = 0; subject < kSubjects; ++subject) s.settings.headings.subjectHeadings[subject].set("");
    EXPECT_EQ(subjectsInUse(s).size(), std::size_t(kSubjects));
    EXPECT_EQ(progressOf(rows[0], subjectsInUse(s)), ReportProgress::InProgress);
    EXPECT_EQ(progressOf(rows[1], subjectsInUse(s)), ReportProgress::NotStarted);
    s.settings.headings.subjectHeadings[0].set("Reading");
    s.settings.headings.subjectHeadings[2].set("Writing");
    EXPECT_EQ(subjectsInUse(s), (std::vector<int>{0, 2}));
    EXPECT_EQ(progressOf(rows[0], subjectsInUse(s)), ReportProgress::EverySubject);
    s.settings.headings.subjectHeadings[3].set("Spelling");
    EXPECT_EQ(progressOf(rows[0], subjectsInUse(s)), ReportProgress::InProgress);
    EXPECT_STREQ(progressText(ReportProgress::NotStarted), "not started");
    EXPECT_STREQ(progressText(ReportProgress::InProgress), "in progress");
    EXPECT_STREQ(progressText(ReportProgress::EverySubject), "has every subject");
    EXPECT_EQ(subjectName(s, 1), "Subject 2");
}

TEST_F(ClassOverview, CountsTheChoicesOnScreenAndGivesThemBack) {
    // Tom is on screen with report 2; a choice made but not yet saved counts.
    s.session.currentReport = 1;
    showReportInGrid(s);
    s.session.selectionGrid[gridIndex(1, 0, 3)] = 4;
    const SelectionGrid onScreen = s.session.selectionGrid;
    const auto rows = classOverview(s, 0, 1);
    EXPECT_EQ(rows[0].comments[1], 1);
    EXPECT_EQ(s.session.currentPupil, 1);
    EXPECT_EQ(s.session.currentReport, 1);
    EXPECT_EQ(s.session.selectionGrid, onScreen);
    EXPECT_EQ(classOverview(s, 1, 1).size(), 1u);  // Ann alone in class 2
    EXPECT_TRUE(classOverview(s, 2, 1).empty());
}

TEST_F(ClassOverview, ColumnTitlesNameTheSubjects) {
    s.settings.headings.subjectHeadings[0].set("  Reading ");
    const auto titles = overviewHeadings(s);
    EXPECT_EQ(titles[3], "Reading");
    EXPECT_EQ(titles[4], "Subject 2");  // an empty heading
    EXPECT_EQ(titles[kOverviewColumns - 1], "Words");
}

}  // namespace
}  // namespace tallowby
