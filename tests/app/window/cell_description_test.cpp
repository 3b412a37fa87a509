// What a screen reader is told about a grid cell.
#include <gtest/gtest.h>

#include "app/dialogs/dialog_fixture.h"
#include "app/window/cell_description.h"

namespace tallowby::test {
namespace {

class CellDescriptionTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        s.session.currentSubject = 0;
        s.settings.headings.subjectHeadings[0].set("Reading");
        // The spaces around the heading show that it is trimmed in the spoken name.
        s.settings.headings.sectionHeadings[0].set("  Attainment ");
        const char* tests[8] = {"Raw Score", "Standardised Score", "Scaled Score", "Percentile",
                                "Age Equivalent", "y", "m", "Range"};
        for (int k = 0; k < 8; ++k) s.settings.headings.testHeadings[k].set(tests[k]);
        s.settings.headings.testRanges[4].set("Average");
        for (int t = 0; t < kTests; ++t) s.settings.testNames[0].testName[t].set("Test " + std::to_string(t + 1));
    }
    // Cells run item by item, with one cell per section inside each item, so section 0 of item 2
    // is cell 2*kSections.
    static int cellNumber(int section, int item) { return item * kSections + section; }
    // Writes one stored value of the given kind for a test of subject 0 in the current report. The
    // kinds used here are 0 raw, 1 standardised, 3 percentile, 4 and 5 age years and months, and 6
    // range.
    void score(int test, int kind, int value) { s.session.reportBuffer.setTestScore(s.session.currentReport, 0, test, kind, value); }
};

TEST_F(CellDescriptionTest, CommentCellSaysSubjectSectionColumnAndChoice) {
    s.commentBank.setText(0, 0, 2, 0, "X reads simple words.");
    s.commentBank.setText(0, 0, 2, 1, "X reads fluently.");
    EXPECT_EQ(cellAccessibleName(s, cellNumber(0, 2)), "Reading, Attainment, column 3: no comment chosen");
    // With no choice, the description still gives the first alternative. A choice of 2 shows the
    // second text, so choice n means bank alternative n-1.
    EXPECT_EQ(cellAccessibleDescription(s, cellNumber(0, 2)), "X reads simple words.");

    cell(0, 2) = 2;
    EXPECT_EQ(cellAccessibleName(s, cellNumber(0, 2)), "Reading, Attainment, column 3: alternative 2 chosen");
    EXPECT_EQ(cellAccessibleDescription(s, cellNumber(0, 2)), "X reads fluently.");

    // Items 25..29 of the other sections are ordinary cells.
    s.settings.headings.sectionHeadings[3].set("");
    // An empty section heading is named by its number, so index 3 gives "Section 4"; the column is
    // the item plus one.
    EXPECT_EQ(cellAccessibleName(s, cellNumber(3, 27)), "Reading, Section 4, column 28: no comment chosen");

    s.session.currentPupil = -1;  // no pupil: no cell holds a choice
    EXPECT_EQ(cellAccessibleName(s, cellNumber(0, 2)), "Reading, Attainment, column 3: no comment chosen");
}

TEST_F(CellDescriptionTest, TestCellSaysTheTestAndItsValues) {
    EXPECT_EQ(cellAccessibleName(s, cellNumber(0, 25)), "Reading, Test 1: no scores");
    score(0, 0, 13);  // raw score 12
    EXPECT_EQ(cellAccessibleName(s, cellNumber(0, 25)), "Reading, Test 1: raw score 12");
    EXPECT_EQ(cellAccessibleDescription(s, cellNumber(0, 25)), "");

    score(0, 3, 51);
    score(0, 4, 8);
    score(0, 5, 4);
    score(0, 6, 5);
    // Each stored value is one more than the spoken one, so zero means no value. Here 51 is
    // percentile 50, 8 and 4 are 7y 3m, and range 5 is the fifth range heading, "Average".
    EXPECT_EQ(testValuesSpoken(s, 0, 0), "raw score 12, percentile 50, age equivalent 7y 3m, average range");

    // A test with a name of its own says it; a damaged range byte names nothing.
    s.settings.testNames[0].testName[3].set("Salford Reading");
    score(3, 1, 101);
    score(3, 6, 200);
    // A test whose name differs from its number adds that name after "Test 4". Range 200 matches
    // no range heading, so only the standardised score 100 is said.
    EXPECT_EQ(cellAccessibleName(s, cellNumber(0, 28)), "Reading, Test 4, Salford Reading: standardised score 100");
}

TEST_F(CellDescriptionTest, WithoutAReportThereAreNoScoresAndOutsideTheGridNoName) {
    score(1, 0, 5);
    s.session.currentReport = -1;
    EXPECT_EQ(cellAccessibleName(s, cellNumber(0, 26)), "Reading, Test 2: no scores");
    EXPECT_EQ(cellAccessibleName(s, -1), "");
    // Cells -1 and 180 lie outside the grid, so no name is given.
    EXPECT_EQ(cellAccessibleName(s, 180), "");
}

}  // namespace
}  // namespace tallowby::test
