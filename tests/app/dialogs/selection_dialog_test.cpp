// The comment selection dialog's logic: filling, choosing, alterations, the
// test panel and the test's name.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/dialogs/dialog_fixture.h"
#include "app/dialogs/link_dialog_logic.h"
#include "app/dialogs/selection_dialog_logic.h"
#include "app/data_files.h"
#include "app/report_buffer.h"
#include "app/startup/comment_bank_files.h"
#include "comments/comment_files.h"
#include "store/records_codec.h"

namespace tallowby::test {
namespace {

// One SelectionDialog is reused while a test reopens the dialog several times.
class SelectionDialogTest : public DialogFixture {
protected:
    SelectionDialog d;
};

// The caption counts from one: section index 3 shows as "Section 4" and item 11 as "Column 12".
// Opening starts tracking comment bank edits with nothing yet marked changed.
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

// With no current pupil (-1) the dialog does not open, and edit tracking stays off.
TEST_F(SelectionDialogTest, OpensNothingWithoutAPupil) {
    s.session.currentPupil = -1;
    EXPECT_FALSE(openSelectionDialog(s, d));
    EXPECT_FALSE(s.trackBankEdits);
}

// Item 25 of section 1 gets no test panel. Item 29 of section 0 gets the panel, and its caption
// names "Test Results" instead of a section number.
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

// Item 26 is the second test, shown as "Test  2". Scores are stored one above their shown value: 1
// shows "0", 101 shows "100", and 0 shows as an empty box. The range value 3 is used directly as
// the range index. The range list holds the range heading with a colon, then the eight ranges.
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
    EXPECT_EQ(d.test.ranges[0], s.settings.headings.testHeadings[7].padded() + ":");
    EXPECT_EQ(d.test.ranges[8], s.settings.headings.testRanges[7].padded());
    EXPECT_EQ(d.test.rangeIndex, 3);
}

// The fixed text up to "1: " is 50 characters, so only 30 of the 80 N's fit inside the
// 80-character cap.
TEST_F(SelectionDialogTest, TestCaptionIsCutToEightyCharacters) {
    atCell(0, 25);
    s.settings.testNames[2].testName[0].set(std::string(80, 'N'));
    const std::string caption = testPanelCaption(s);
    EXPECT_EQ(caption.size(), 80u);
    EXPECT_EQ(caption.substr(0, 52), "Please enter scores/details for Subject3 Test  1: NN");
}

// Each accepted value is stored one above what is typed, and blank or rejected text stores 0. So
// "254" stores 255, while "255", "999", "-1" and "1e9" store 0 like a blank. Leading digits are
// read from "12a", giving 13. scoreText turns a stored value back into text, with 0 giving an
// empty string.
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

// Choosing hides the dialog. Choosing the same alternative again keeps it, and only choosing 0
// clears the cell.
TEST_F(SelectionDialogTest, ChoiceIsStoredAndOnlyTheFirstBrickRemovesIt) {
    atCell(2, 5);
    s.commentBank.setText(2, 2, 5, 2, "X reads.");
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

// Two scripted Yes answers accept the two edit questions. Surrounding spaces are trimmed, and CR
// LF or a lone LF becomes one space. Alternative 4 is untouched, and confirming does not choose
// anything for the cell.
TEST_F(SelectionDialogTest, EditedSentencesAreStoredTrimmedWithLineBreaksAsSpaces) {
    atCell(1, 7);
    s.commentBank.setText(2, 1, 7, 4, "old");
    openSelectionDialog(s, d);
    ui.answers = {true, true};
    EXPECT_TRUE(editSentence(s, d, 2, "  X reads well\r\nand often.  "));
    EXPECT_TRUE(editSentence(s, d, 5, "X counts\nto ten"));
    confirmSelection(s, d);

    EXPECT_EQ(s.commentBank.text(2, 1, 7, 2), "X reads well and often.");
    EXPECT_EQ(s.commentBank.text(2, 1, 7, 5), "X counts to ten");
    EXPECT_EQ(s.commentBank.text(2, 1, 7, 4), "old");
    EXPECT_EQ(cell(1, 7), 0);
}

// Each typed score is stored one above its value: "12" becomes 13, "" becomes 0, "0" becomes 1 and
// " 7 " becomes 8. The range index 5 is stored unchanged as the seventh value.
TEST_F(SelectionDialogTest, FinishingStoresTheTestScoresAndRange) {
    atCell(0, 27);
    openSelectionDialog(s, d);
    d.test.scores = {"12", "", "0", "100", " 7 ", "11"};
    d.test.rangeIndex = 5;
    EXPECT_TRUE(confirmSelection(s, d));
    const uint8_t expected[7] = {13, 0, 1, 101, 8, 12, 5};
    for (int v = 0; v < 7; ++v) EXPECT_EQ(s.session.reportBuffer.testScore(0, 2, 2, v), expected[v]) << "value " << v;
}

// kMaxSelections - 1 choices elsewhere, plus the one at cell (2, 6), make the report full. A new
// choice in an empty cell is then refused with a message, and the dialog stays shown.
TEST_F(SelectionDialogTest, ChoosingInAFullReportIsRefusedWithAMessage) {
    chooseElsewhere(kMaxSelections - 1);
    atCell(2, 5);
    for (int item : {5, 6})
        for (int k = 0; k < kAlternatives; ++k) s.commentBank.setText(2, 2, item, k, "X is here.");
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

// The typed name is trimmed and cut to 80 characters after one Yes. The third record (index 2) of
// the test names file is then decoded to check the name is on disk.
TEST_F(SelectionDialogTest, RenamingTheTestWritesTheTestNamesFile) {
    atCell(0, 25);
    openSelectionDialog(s, d);
    ui.answers = {true};
    EXPECT_TRUE(renameTest(s, d, "  " + std::string(90, 'Q') + "  "));
    ASSERT_EQ(ui.questions.size(), 1u);

    EXPECT_EQ(s.settings.testNames[2].testName[0].padded(), std::string(80, 'Q'));
    EXPECT_EQ(d.test.caption, testPanelCaption(s));
    std::ifstream in(s.files.testNamesPath(), std::ios::binary);
    const std::vector<uint8_t> bytes{std::istreambuf_iterator<char>(in), {}};
    ASSERT_GE(bytes.size(), 3 * kTestRecordLength);
    const TestNames stored = decodeTestNames(std::span<const uint8_t, kTestRecordLength>(bytes.data() + 2 * kTestRecordLength, kTestRecordLength));
    EXPECT_EQ(stored.testName[0].padded(), std::string(80, 'Q'));
}

// Opening linking first stores the typed "5" as 6 and hides the selection dialog. The link dialog
// then shows alternative 6 and its text for section index 3.
TEST_F(SelectionDialogTest, OpeningTheLinkingDialogStoresTestValuesAndHides) {
    atCell(0, 25);
    s.commentBank.setText(2, 3, 25, 6, "section 4 text");
    openSelectionDialog(s, d);
    d.test.scores[0] = "5";
    LinkDialog link;
    EXPECT_TRUE(openLinking(s, d, 6, link));

    EXPECT_EQ(s.session.reportBuffer.testScore(0, 2, 0, 0), 6);
    EXPECT_FALSE(d.shown);
    EXPECT_TRUE(s.trackBankEdits);
    EXPECT_EQ(link.shownAlt[3], 6);
    EXPECT_EQ(link.texts[3], "section 4 text");
}

// Reads the whole file in binary so tests can compare it byte for byte before and after.
std::vector<uint8_t> bytesOf(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A name equal to the stored one once trimmed asks nothing. A new name with no scripted answer
// gets No, so the settings, the caption and the file all stay as they were.
TEST_F(SelectionDialogTest, ANewTestNameIsAskedAboutAndNoKeepsTheFile) {
    atCell(0, 26);
    s.settings.testNames[2].testName[1].set("Salford Reading");
    saveTestNames(s, 2);
    const auto before = bytesOf(s.files.testNamesPath());
    openSelectionDialog(s, d);

    EXPECT_FALSE(renameTest(s, d, "  Salford Reading "));  // the same name once trimmed: nothing to ask
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_FALSE(renameTest(s, d, "Neale Analysis"));  // no answer scripted: No, the default
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_NE(ui.questions[0].find("every pupil's report"), std::string::npos) << ui.questions[0];
    EXPECT_NE(ui.questions[0].find("\"Salford Reading\" to \"Neale Analysis\""), std::string::npos) << ui.questions[0];
    EXPECT_EQ(s.settings.testNames[2].testName[1].trimmed(), "Salford Reading");
    EXPECT_EQ(d.test.caption, testPanelCaption(s));
    EXPECT_EQ(bytesOf(s.files.testNamesPath()), before);
}

// Alternatives are numbered from 0 in editSentence. No, the default answer, keeps both the bank
// and the item file. Text equal to the old text once trimmed asks nothing. On Yes the file is
// written at once, so bankChanged stays false.
TEST_F(SelectionDialogTest, EditingASentenceAsksAndWritesTheItemFileOnlyOnYes) {
    atCell(1, 7);
    for (int k = 0; k < kAlternatives; ++k) s.commentBank.setText(2, 1, 7, k, "X text " + std::to_string(k));
    saveCommentFile(s, 7, 2);
    const auto file = commentFilePath(s.files, 7, 2);
    const auto before = bytesOf(file);
    openSelectionDialog(s, d);

    EXPECT_FALSE(editSentence(s, d, 3, "X reads aloud."));  // No, the default
    EXPECT_EQ(s.commentBank.text(2, 1, 7, 3), "X text 3");
    EXPECT_EQ(bytesOf(file), before);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_NE(ui.questions[0].find("every pupil who has it chosen"), std::string::npos) << ui.questions[0];

    EXPECT_FALSE(editSentence(s, d, 3, "  X text 3 "));  // unchanged once trimmed: nothing asked
    EXPECT_EQ(ui.questions.size(), 1u);

    ui.answers = {true};
    EXPECT_TRUE(editSentence(s, d, 3, "  X reads aloud.  "));
    EXPECT_EQ(s.commentBank.text(2, 1, 7, 3), "X reads aloud.");
    EXPECT_EQ(d.texts[3], "X reads aloud.");
    EXPECT_NE(bytesOf(file), before);
    CommentBank reread;
    loadCommentFile(s.files, reread, 7, 2);
    EXPECT_EQ(reread.text(2, 1, 7, 3), "X reads aloud.");
    EXPECT_FALSE(s.bankChanged);  // already written: nothing left for the end of the dialog
}

// Comment numbers count from one, and 0 means no comment. Comment 1 reads index 0, "X reads.", and
// has text. Comment 2 reads index 1, which is only spaces, so it counts as having no text.
// Comments 3 and 10 have no text set. Each refusal adds one message and leaves the cell at 0.
TEST_F(SelectionDialogTest, ARowWithoutTextCannotBeChosen) {
    atCell(2, 5);
    s.commentBank.setText(2, 2, 5, 0, "X reads.");
    s.commentBank.setText(2, 2, 5, 1, "   ");  // blank is no text
    openSelectionDialog(s, d);
    EXPECT_TRUE(alternativeHasText(s, 1));
    for (int k : {2, 3, 10}) {
        EXPECT_FALSE(alternativeHasText(s, k));
        EXPECT_FALSE(chooseAlternative(s, d, k));
        EXPECT_EQ(cell(2, 5), 0);
        EXPECT_TRUE(d.shown);
    }
    ASSERT_EQ(ui.messages.size(), 3u);
    EXPECT_EQ(ui.messages[0].text.rfind("Comment 2 has no text, so it cannot be chosen.", 0), 0u) << ui.messages[0].text;
    EXPECT_TRUE(chooseAlternative(s, d, 0));  // no comment is always a choice
}

// Each refused value: the box named in the message, nothing stored (not the
// other boxes, not a choice), and the dialog open with the typing kept.
TEST_F(SelectionDialogTest, ScoresThatDoNotFitTheirBoxAreRefusedByName) {
    // The headings name the boxes in the messages. Because boxes 1 and 2 share the same heading,
    // the second is named "Standardised Score (second)".
    const char* heads[7] = {"Raw Score", "Standardised Score", "Standardised Score", "Percentile", "Age", "y", "m"};
    for (int k = 0; k < 7; ++k) s.settings.headings.testHeadings[k].set(heads[k]);
    struct Case { int box; const char* typed; const char* name; };
    // Refused cases include a months value of 12, a leading "+", an inner space, and anything
    // outside 0 to 254.
    const Case cases[] = {
        {0, "abc", "Raw Score"}, {0, "12a", "Raw Score"}, {0, "255", "Raw Score"}, {0, "999", "Raw Score"},
        {0, "-1", "Raw Score"}, {1, "2.5", "Standardised Score"}, {2, "300", "Standardised Score (second)"},
        {3, "101", "Percentile"}, {4, "+7", "Age (years)"}, {5, "12", "Age (months)"}, {5, "1 1", "Age (months)"},
    };
    atCell(0, 27);
    s.commentBank.setText(2, 0, 27, 0, "X was tested.");
    // A stored percentile of 41 shows that no refused attempt overwrites values kept before.
    s.session.reportBuffer.setTestScore(0, 2, 2, 3, 41);  // a percentile of 40, stored before
    for (const Case& c : cases) {
        ui.messages.clear();
        openSelectionDialog(s, d);
        d.test.scores[0] = "12";
        d.test.scores[c.box] = c.typed;
        d.test.rangeIndex = 4;
        // Odd boxes are checked through choosing comment 1, and even boxes through confirming, so
        // both ways of finishing refuse the score.
        const bool finished = c.box % 2 ? chooseAlternative(s, d, 1) : confirmSelection(s, d);
        EXPECT_FALSE(finished) << c.typed;
        EXPECT_TRUE(d.shown);
        EXPECT_EQ(d.refusedScore, c.box);
        EXPECT_EQ(d.test.scores[c.box], c.typed);
        ASSERT_EQ(ui.messages.size(), 1u) << c.typed;
        EXPECT_NE(ui.messages[0].text.find(std::string("\"") + c.name + "\""), std::string::npos) << ui.messages[0].text;
        EXPECT_NE(ui.messages[0].text.find(std::string("\"") + c.typed + "\""), std::string::npos) << ui.messages[0].text;
        EXPECT_EQ(cell(0, 27), 0);
        for (int v = 0; v < 7; ++v) EXPECT_EQ(s.session.reportBuffer.testScore(0, 2, 2, v), v == 3 ? 41 : 0) << c.typed;
    }
}

// The edge values 254, 0 and 11 months are accepted. The old percentile of 150 is outside a typed
// percentile's range, but it is stored again unchanged because it equals the shown value. Every
// stored value is one above what was typed, and no message appears.
TEST_F(SelectionDialogTest, ScoresAtTheEdgeOfTheirBoxAreStoredAndOldValuesPassUnchecked) {
    atCell(0, 25);
    s.session.reportBuffer.setTestScore(0, 2, 0, 3, 151);  // a percentile of 150 from an older record
    openSelectionDialog(s, d);
    d.test.scores = {"254", "0", "140", " 150 ", "254", "11"};  // the percentile as it was shown
    ASSERT_TRUE(confirmSelection(s, d));
    const uint8_t expected[6] = {255, 1, 141, 151, 255, 12};
    for (int v = 0; v < 6; ++v) EXPECT_EQ(s.session.reportBuffer.testScore(0, 2, 0, v), expected[v]) << "value " << v;
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tallowby::test
