// The headings dialog: Quit changes nothing; OK asks, then stores trimmed and
// cut texts and writes the headings file; No keeps the headings as they were
// and names the box where the dialog stays open.
#include <gtest/gtest.h>

#include "app/dialogs/headings_dialog_logic.h"
#include "app/editing/editing_fixture.h"

namespace tallowby::test {
namespace {

using HeadingsDialog = EditingFixture;

// The report's boxes start with the title at 0 and the header labels from 1, so headerLabels[4]
// fills box 5. Heading boxes sit at offsets such as kSubjectBoxes, and the Subject and Section
// texts checked are those already in memory.
TEST_F(HeadingsDialog, FillsEveryBoxTrimmedFromItsField) {
    s.settings.headings.reportTitle.set("  Annual review");
    s.settings.headings.headerLabels[4].set("Stage:");
    s.settings.headings.testHeadings[7].set("Range");
    s.settings.headings.testRanges[7].set("Above average");
    const HeadingsForm form = headingsFormFrom(s.settings.headings);
    EXPECT_EQ(form.reportText[0], "Annual review");
    EXPECT_EQ(form.reportText[5], "Stage:");
    EXPECT_EQ(form.headingText[kSubjectBoxes + 14], "Subject 15");
    EXPECT_EQ(form.headingText[kSectionBoxes + 5], "Section 6");
    EXPECT_EQ(form.headingText[kTestHeadingBoxes + 7], "Range");
    EXPECT_EQ(form.headingText[kTestRangeBoxes + 7], "Above average");
}

TEST_F(HeadingsDialog, QuitLeavesHeadingsAndFileUnchanged) {
    const auto before = fileBytes(s.files.headingsPath());
    const HeadingsRecord inMemory = s.settings.headings;
    // Returning false stands for Quit, so the edit made in the form must reach neither memory nor
    // the file.
    dialogs.onHeadings = [](HeadingsForm& f) {
        f.headingText[0] = "Changed";
        return false;
    };
    headingsClick(s, dialogs);
    EXPECT_EQ(fileBytes(s.files.headingsPath()), before);
    EXPECT_EQ(s.settings.headings.subjectHeadings[0], inMemory.subjectHeadings[0]);
}

TEST_F(HeadingsDialog, OkStoresTrimmedCutTextsAndWritesTheFile) {
    s.settings.headings.testRanges[9].set("Tenth range");
    dialogs.onHeadings = [](HeadingsForm& f) {
        f.headingText[kSubjectBoxes + 0] = "  Mathematics  ";
        f.reportText[0] = std::string(70, 'T');
        f.reportText[1] = "Date of report:";
        f.headingText[kSectionBoxes + 2] = std::string(45, 'S');
        f.headingText[kTestRangeBoxes + 0] = "Well below";
        return true;
    };
    // Answers Yes to the one question the OK path asks before anything is stored.
    ui.answers = {true};
    headingsClick(s, dialogs);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_NE(ui.questions[0].find("every pupil"), std::string::npos) << ui.questions[0];
    EXPECT_NE(ui.questions[0].find("Report Title"), std::string::npos) << ui.questions[0];
    // With several boxes changed, the question names one change and counts the others rather than
    // listing them all.
    EXPECT_NE(ui.questions[0].find("(and 4 more)"), std::string::npos) << ui.questions[0];

    const HeadingsRecord saved = headingsOnDisk();
    // Stored fields are fixed width: 40 bytes for subject headings (11 trimmed letters plus 29
    // spaces), 60 for the report title and 40 for section headings. Longer texts are cut.
    EXPECT_EQ(saved.subjectHeadings[0].storedBytes(), "Mathematics" + std::string(29, ' '));
    EXPECT_EQ(saved.reportTitle.storedBytes(), std::string(60, 'T'));
    EXPECT_EQ(saved.headerLabels[0].trimmed(), "Date of report:");
    EXPECT_EQ(saved.sectionHeadings[2].storedBytes(), std::string(40, 'S'));
    EXPECT_EQ(saved.testRanges[0].trimmed(), "Well below");
    EXPECT_EQ(saved.testRanges[9].trimmed(), "Tenth range");  // not in the dialog
    EXPECT_EQ(saved.subjectHeadings[1].trimmed(), "Subject 2");
}

TEST_F(HeadingsDialog, ANewHeadingIsAskedAboutAndNoKeepsTheFileByteForByte) {
    const auto before = fileBytes(s.files.headingsPath());
    const HeadingsRecord inMemory = s.settings.headings;
    dialogs.onHeadings = [](HeadingsForm& f) {
        f.headingText[kSubjectBoxes + 0] = "Literacy";
        return true;
    };
    headingsClick(s, dialogs);  // no answer scripted: No, the default
    ASSERT_EQ(ui.questions.size(), 1u);
    // The question quotes each changed box's old and new text.
    EXPECT_NE(ui.questions[0].find("Subject Heading 1: \"Subject 1\" becomes \"Literacy\""), std::string::npos)
        << ui.questions[0];
    EXPECT_EQ(fileBytes(s.files.headingsPath()), before);
    // No also leaves the in-memory heading as it was, not only the file.
    EXPECT_EQ(s.settings.headings.subjectHeadings[0], inMemory.subjectHeadings[0]);
}

TEST_F(HeadingsDialog, NoNamesTheFirstChangedBoxForTheDialogToStayOpenAt) {
    struct Case { int reportBox; int headingBox; int expected; };
    // Each case gives the box that refusing should leave open. Report boxes keep their own index,
    // heading boxes are shifted by kFirstHeadingBox, and when both kinds change the report box
    // wins.
    const Case cases[] = {
        {2, -1, 2},                                        // a header label
        {-1, kSectionBoxes + 1, kFirstHeadingBox + kSectionBoxes + 1},
        {5, kTestRangeBoxes, 5},                           // the report's boxes come first
    };
    for (const Case& c : cases) {
        HeadingsForm typed = headingsFormFrom(s.settings.headings);
        if (c.reportBox >= 0) typed.reportText[c.reportBox] = "typed";
        if (c.headingBox >= 0) typed.headingText[c.headingBox] = "typed";
        // The first call gets No, the default, and returns the box. The answer scripted next lets
        // the second call accept and return nullopt; that answer is used up, so the next case
        // starts from No again.
        EXPECT_EQ(headingsChangeRefused(s, typed), c.expected);  // no answer scripted: No
        ui.answers = {true};
        EXPECT_EQ(headingsChangeRefused(s, typed), std::nullopt);
    }
    EXPECT_EQ(headingsChangeRefused(s, headingsFormFrom(s.settings.headings)), std::nullopt);
    // Three cases ask twice each, and the unchanged form above adds no question.
    EXPECT_EQ(ui.questions.size(), 6u);  // nothing changed: nothing asked
}

TEST_F(HeadingsDialog, OkWithNothingChangedAsksNothing) {
    const auto before = fileBytes(s.files.headingsPath());
    dialogs.onHeadings = [](HeadingsForm& f) {
        f.headingText[kSubjectBoxes + 0] = "  " + f.headingText[kSubjectBoxes + 0] + " ";  // stored trimmed: the same
        return true;
    };
    headingsClick(s, dialogs);
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(fileBytes(s.files.headingsPath()), before);
}

}  // namespace
}  // namespace tallowby::test
