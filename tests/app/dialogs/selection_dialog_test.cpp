// The comment selection dialog's logic: filling, choosing, alterations, the
// test panel and the test's name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/dialogs/dialog_fixture.h"
#include "app/dialogs/link_dialog_logic.h"
#include "app/dialogs/selection_dialog_logic.h"
#include "app/report_buffer.h"
#include "store/records_codec.h"

namespace tallowby::test {
namespace {

class SelectionDialogTest : public DialogFixture {
protected:
    SelectionDialog d;
};

TEST_F(SelectionDialogTest, OpensWithTextsChoiceAndCaptionOfTheCell) {
    atCell(3, 11);
    cell(3, 11) = 4;
    for (int k = 0; k < kAlternatives; ++k) s.commentBank.setText(2, 3, 11, k, "text " + std::to_string(k));

    ASSERT_TRUE(openSelectionDialog(s, d));
    EXPECT_EQ(d.caption, "Select Comment from: Subject3 - Section 4 - Column 12");
    EXPECT_EQ(d.chosen, 4);
    EXPECT_EQ(d.texts[9], "text 9");
    EXPECT_FALSE(d.test.visible);
    EXPECT_TRUE(s.trackBankEdits);
    EXPECT_FALSE(s.bankChanged);
}

TEST_F(SelectionDialogTest, OpensNothingWithoutAPupil) {
    s.session.currentPupil = -1;
    EXPECT_FALSE(openSelectionDialog(s, d));
    EXPECT_FALSE(s.trackBankEdits);
}

TEST_F(SelectionDialogTest, TestPanelOnlyForItems25To29OfTheFirstSection) {
    atCell(1, 25);
    openSelectionDialog(s, d);
    EXPECT_FALSE(d.test.visible);
    EXPECT_EQ(d.caption, "Select Comment from: Subject3 - Section 2 - Column 26");

    atCell(0, 29);
    openSelectionDialog(s, d);
    EXPECT_TRUE(d.test.visible);
    EXPECT_EQ(d.caption, "Select Comment from: Subject3 - Test Results - Column 30");
}

TEST_F(SelectionDialogTest, TestPanelShowsStoredScoresLabelsAndRange) {
    atCell(0, 26);  // test 2
    s.settings.testNames[2].testName[1].set("Reading Age");
    const char* heads[8] = {"Raw score", "Standard", "Stand2", "Percentile", "Age", "years", "months", "Range"};
    for (int k = 0; k < 8; ++k) s.settings.headings.testHeadings[k].set(heads[k]);
    for (int r = 0; r < 8; ++r) s.settings.headings.testRanges[r].set("range " + std::to_string(r));
    s.session.reportBuffer.setTestScore(0, 2, 1, 0, 1);    // score 0
    s.session.reportBuffer.setTestScore(0, 2, 1, 1, 101);  // score 100
    s.session.reportBuffer.setTestScore(0, 2, 1, 6, 3);

    openSelectionDialog(s, d);
    EXPECT_EQ(d.test.caption, "Please enter scores/details for Subject3 Test  2: Reading Age");
    EXPECT_EQ(d.test.scores, (std::array<std::string, 6>{"0", "100", "", "", "", ""}));
    EXPECT_EQ(d.test.labels, (std::array<std::string, 7>{"Raw", "Stan", "Stan", "Perc", "Age", "y", "m"}));
    ASSERT_EQ(d.test.ranges.size(), 9u);
    EXPECT_EQ(d.test.ranges[0], s.settings.headings.testHeadings[7].str() + ":");
    EXPECT_EQ(d.test.ranges[8], s.settings.headings.testRanges[7].str());
    EXPECT_EQ(d.test.rangeIndex, 3);
}

TEST_F(SelectionDialogTest, TestCaptionIsCutToEightyCharacters) {
    atCell(0, 25);
    s.settings.testNames[2].testName[0].set(std::string(80, 'N'));
    const std::string caption = testPanelCaption(s);
    EXPECT_EQ(caption.size(), 80u);
    EXPECT_EQ(caption.substr(0, 52), "Please enter scores/details for Subject3 Test  1: NN");
}

TEST(ScoreBoxes, StoredFormFollowsTheRules) {
    const std::pair<const char*, int> cases[] = {
        {"", 0},   {"   ", 0}, {"0", 1},    {"254", 255}, {"255", 0}, {"999", 0}, {"-1", 0},
        {"12a", 13}, {"abc", 1}, {"2.5", 4}, {"1.5", 2},   {" 7 ", 8}, {"1e9", 0}, {"-0.6", 0},
    };
    for (const auto& [typed, stored] : cases) EXPECT_EQ(storedScore(typed), stored) << "typed '" << typed << "'";
    EXPECT_EQ(scoreText(0), "");
    EXPECT_EQ(scoreText(1), "0");
    EXPECT_EQ(scoreText(255), "254");
}

TEST_F(SelectionDialogTest, ChoiceIsStoredAndOnlyTheFirstBrickRemovesIt) {
    atCell(2, 5);
    openSelectionDialog(s, d);
    EXPECT_TRUE(chooseAlternative(s, d, 3));
    EXPECT_EQ(cell(2, 5), 3);
    EXPECT_FALSE(d.shown);

    openSelectionDialog(s, d);
    chooseAlternative(s, d, 3);
    EXPECT_EQ(cell(2, 5), 3);
    openSelectionDialog(s, d);
    chooseAlternative(s, d, 0);
    EXPECT_EQ(cell(2, 5), 0);
}

TEST_F(SelectionDialogTest, AlteredTextsAreStoredTrimmedWithLineBreaksAsSpaces) {
    atCell(1, 7);
    s.commentBank.setText(2, 1, 7, 4, "old");
    openSelectionDialog(s, d);
    commentTextChanged(s, d, 2, "  X reads well\r\nand often.  ");
    commentTextChanged(s, d, 5, "X counts\nto ten");
    EXPECT_TRUE(s.bankChanged);
    confirmSelection(s, d);

    EXPECT_EQ(s.commentBank.text(2, 1, 7, 2), "X reads well and often.");
    EXPECT_EQ(s.commentBank.text(2, 1, 7, 5), "X counts to ten");
    EXPECT_EQ(s.commentBank.text(2, 1, 7, 4), "old");
    EXPECT_EQ(cell(1, 7), 0);
}

TEST_F(SelectionDialogTest, TextsAlteredWhileNotTrackingAreNotEdits) {
    atCell(1, 7);
    openSelectionDialog(s, d);
    s.trackBankEdits = false;  // the program filling a box
    commentTextChanged(s, d, 1, "filled");
    EXPECT_FALSE(s.bankChanged);
    confirmSelection(s, d);
    EXPECT_EQ(s.commentBank.text(2, 1, 7, 1), "");
}

TEST_F(SelectionDialogTest, FinishingStoresTheTestScoresAndRange) {
    atCell(0, 27);
    openSelectionDialog(s, d);
    d.test.scores = {"12", "", "abc", "255", "7", "0"};
    d.test.rangeIndex = 5;
    confirmSelection(s, d);
    const uint8_t expected[7] = {13, 0, 1, 0, 8, 1, 5};
    for (int v = 0; v < 7; ++v) EXPECT_EQ(s.session.reportBuffer.testScore(0, 2, 2, v), expected[v]) << "value " << v;
}

TEST_F(SelectionDialogTest, ChoosingInAFullReportIsRefusedWithAMessage) {
    chooseElsewhere(kMaxSelections - 1);
    atCell(2, 5);
    cell(2, 6) = 2;  // the 349th choice
    ASSERT_TRUE(reportIsFull(s));

    openSelectionDialog(s, d);
    EXPECT_FALSE(chooseAlternative(s, d, 4));
    EXPECT_EQ(cell(2, 5), 0);
    EXPECT_TRUE(d.shown);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kReportFullMessage);

    atCell(2, 6);  // a cell already chosen may change its alternative
    openSelectionDialog(s, d);
    EXPECT_TRUE(chooseAlternative(s, d, 9));
    EXPECT_EQ(cell(2, 6), 9);
}

TEST_F(SelectionDialogTest, RenamingTheTestWritesTheTestNamesFile) {
    atCell(0, 25);
    openSelectionDialog(s, d);
    renameTest(s, d, "  " + std::string(90, 'Q') + "  ");

    EXPECT_EQ(s.settings.testNames[2].testName[0].str(), std::string(80, 'Q'));
    EXPECT_EQ(d.test.caption, testPanelCaption(s));
    std::ifstream in(s.files.testNamesPath(), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(bytes.size(), 3 * kTestRecordLength);
    const TestNames stored = decodeTestNames(std::span<const uint8_t, kTestRecordLength>(bytes.data() + 2 * kTestRecordLength, kTestRecordLength));
    EXPECT_EQ(stored.testName[0].str(), std::string(80, 'Q'));
}

TEST_F(SelectionDialogTest, OpeningTheLinkingDialogStoresTextsAndTestValuesAndHides) {
    atCell(0, 25);
    s.commentBank.setText(2, 3, 25, 6, "section 4 text");
    openSelectionDialog(s, d);
    commentTextChanged(s, d, 6, " new text ");
    d.test.scores[0] = "5";
    LinkDialog link;
    openLinking(s, d, 6, link);

    EXPECT_EQ(s.commentBank.text(2, 0, 25, 6), "new text");
    EXPECT_EQ(s.session.reportBuffer.testScore(0, 2, 0, 0), 6);
    EXPECT_FALSE(d.shown);
    EXPECT_TRUE(s.trackBankEdits);
    EXPECT_EQ(link.shownAlt[3], 6);
    EXPECT_EQ(link.texts[3], "section 4 text");
}

}  // namespace
}  // namespace tallowby::test
