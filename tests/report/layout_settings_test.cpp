// The layout and test display dialogs' rules for what gets stored.
#include <gtest/gtest.h>

#include "report/layout_settings.h"

namespace tallowby {
namespace {

// The two strings are typed into the dialog; the two ints are what must be stored afterwards.
struct NumberCase {
    const char* chars;
    const char* lines;
    int storedChars;
    int storedLines;
};

class PrinterSettingsTest : public ::testing::TestWithParam<NumberCase> {};

// Starting from 100 and 60 makes a refused entry show as the old value kept.
TEST_P(PrinterSettingsTest, StoredOnlyWithinRange) {
    HeadingsRecord h;
    h.charsPerLine = 100;
    h.linesPerPage = 60;
    LayoutDialogValues v = layoutDialogValues(h);
    v.charsPerLine = GetParam().chars;
    v.linesPerPage = GetParam().lines;
    applyLayoutOk(h, v);
    EXPECT_EQ(h.charsPerLine, GetParam().storedChars);
    EXPECT_EQ(h.linesPerPage, GetParam().storedLines);
}

// Characters per line are taken from 20 to 160, and lines up to 120. Trailing junk after digits is
// ignored ("75x" → 75), and "80.9" gives 80. Leading junk, an empty entry, a negative or an
// overflowing number keeps the old value.
INSTANTIATE_TEST_SUITE_P(Cases, PrinterSettingsTest,
                         ::testing::Values(NumberCase{"19", "75x", 100, 75}, NumberCase{"161", "x75", 100, 60},
                                           NumberCase{"20", "120", 20, 120}, NumberCase{" 160 ", "121", 160, 60},
                                           NumberCase{"80.9", "", 80, 60}, NumberCase{"-30", "99999999999", 100, 60}));

// The caption takes the heading's first 15 characters with trailing spaces trimmed. So "Weaknesses
// and " becomes "Weaknesses and". Unticking a section box clears its heading, subject-heading and
// print flags together.
TEST(LayoutSettings, SectionBoxes) {
    HeadingsRecord h;
    h.sectionHeadings[0].set("Weaknesses and difficulties");
    EXPECT_EQ(sectionBoxCaption(h, 0), "Print Section 1: Weaknesses and");
    h.sectionHeadings[1].set(std::string(40, 'w'));
    EXPECT_EQ(sectionBoxCaption(h, 1), "Print Section 2: " + std::string(15, 'w'));
    LayoutDialogValues v = layoutDialogValues(h);
    v.printSectionHeading[2] = v.printSubjectHeadings[2] = v.printSection[2] = true;
    sectionBoxClicked(v, 2, false);
    EXPECT_FALSE(v.printSectionHeading[2] || v.printSubjectHeadings[2] || v.printSection[2]);
    v.nameAtSubjectStart = true;
    applyLayoutOk(h, v);
    EXPECT_EQ(h.nameAtSubjectStart, 1);
    EXPECT_EQ(h.printSection[2], 0);
}

TEST(TestDisplaySettings, OkStoresFlagsPositionAndHeading) {
    HeadingsRecord h;
    h.testHeadings[0].set("  Raw Score ");
    h.testHeadings[7].set("Range");
    h.sectionHeadings[0].set(" Strengths ");
    // The caption is the first five characters of the trimmed heading; the tooltip is the whole
    // trimmed heading. Box 5 is labelled from test heading 7.
    EXPECT_EQ(valueBoxCaption(h, 0), "Raw S");
    EXPECT_EQ(valueBoxToolTip(h, 0), "Raw Score");
    EXPECT_EQ(valueBoxCaption(h, 5), "Range");
    EXPECT_EQ(positionLabel(h, 0), "1:Strengths");
    TestDisplayValues v = testDisplayValues(h);
    v.places[1].display = true;
    v.places[1].style = 2;
    v.places[1].valueBoxes = {false, false, false, false, true, true};
    v.position = 6;
    v.sectionHeading = "  " + std::string(45, 'T');
    // Ticking box 5 sets flags 5 and 6. The section heading loses its leading spaces and is cut to
    // 40 bytes.
    applyTestDisplayOk(h, v);
    EXPECT_EQ(h.testDisplay[1], 1);
    EXPECT_EQ(h.testStyle[1], 2);
    EXPECT_EQ(h.testScoreFlags[1][4], 1);
    EXPECT_EQ(h.testScoreFlags[1][5], 1);  // months follow the years
    EXPECT_EQ(h.testScoreFlags[1][6], 1);
    EXPECT_EQ(h.testPosition, 6);
    EXPECT_EQ(h.testSectionHeading.storedBytes(), std::string(40, 'T'));
    // A position of -1 or a style of -1 leaves the stored value unchanged.
    v.position = -1;  // no option selected keeps the position
    v.places[0].style = -1;
    h.testStyle[0] = 1;
    applyTestDisplayOk(h, v);
    EXPECT_EQ(h.testPosition, 6);
    EXPECT_EQ(h.testStyle[0], 1);
}

}  // namespace
}  // namespace tallowby
