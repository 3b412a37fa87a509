// The comment linking dialog's logic: set-up, paging, "Edit sentence..." and
// choosing with linked sections.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/dialogs/dialog_fixture.h"
#include "app/dialogs/link_dialog_logic.h"
#include "app/dialogs/selection_dialog_logic.h"
#include "app/report_buffer.h"
#include "app/startup/comment_bank_files.h"
#include "store/file_io.h"

namespace tallowby::test {
namespace {

class LinkDialogTest : public DialogFixture {
protected:
    // Stores the link flags first, since setup reads them into d.linked, then sets the dialog up
    // showing the given alternative in every section.
    void open(int alternative, std::array<uint8_t, kSections> links = {}) {
        s.settings.headings.linkFlags = links;
        setupLinkDialog(s, d, alternative);
    }
    // Reads item kItem's cell in every section of the current subject. A cell holds 0 for no
    // choice, or the chosen alternative plus 1.
    std::array<uint8_t, kSections> column() {
        std::array<uint8_t, kSections> values{};
        for (int sec = 0; sec < kSections; ++sec) values[sec] = cell(sec, kItem);
        return values;
    }
    static constexpr int kItem = 9;
    LinkDialog d;

    void SetUp() override {
        DialogFixture::SetUp();
        atCell(2, kItem);
        // Every comment of subject 2, item kItem gets a text naming its section and alternative,
        // such as "s5a2", so tests can tell which one is shown.
        for (int sec = 0; sec < kSections; ++sec)
            for (int a = 0; a < kAlternatives; ++a)
                s.commentBank.setText(2, sec, kItem, a, "s" + std::to_string(sec) + "a" + std::to_string(a));
    }
};

TEST_F(LinkDialogTest, SetUpShowsTheAlternativeInEverySection) {
    // Alternative 2 is stored as 3 in section 4, so that brick is highlighted while alternative 2
    // is shown.
    cell(4, kItem) = 3;
    open(2, {0, 1, 0, 0, 1, 0});

    EXPECT_EQ(d.captions[1], "Section 2");
    EXPECT_EQ(d.isCurrentSection, (std::array<bool, 6>{false, false, true, false, false, false}));
    EXPECT_EQ(d.shownAlt, (std::array<int, 6>{2, 2, 2, 2, 2, 2}));
    EXPECT_EQ(d.texts[5], "s5a2");
    EXPECT_TRUE(d.highlighted[4]);
    EXPECT_FALSE(d.highlighted[3]);
    // brickCell is (shown alternative + 1) × kSections + section, so (2 + 1) × 6 + 4 = 22.
    EXPECT_EQ(d.brickCell[4], 3 * 6 + 4);
    EXPECT_EQ(d.linked, (std::array<bool, 6>{false, true, false, false, true, false}));
    // Setting up turns on tracking of comment bank edits, with nothing changed yet.
    EXPECT_TRUE(s.trackBankEdits);
    EXPECT_FALSE(s.bankChanged);
}

TEST_F(LinkDialogTest, ChoiceReachesLaterLinkedSectionsOnlyFromTheFirstLinkedOne) {
    struct Case { int section; std::array<uint8_t, 6> expected; };
    // Alternative 4 is stored as 5, and sections 1, 3 and 4 are linked.
    const Case cases[] = {
        {1, {0, 5, 0, 5, 5, 0}},  // the first linked section carries the others
        {3, {0, 0, 0, 5, 0, 0}},  // a later linked section changes itself only
        {0, {5, 0, 0, 0, 0, 0}},
        {2, {0, 0, 5, 0, 0, 0}},
    };
    for (const Case& c : cases) {
        for (int sec = 0; sec < kSections; ++sec) cell(sec, kItem) = 0;
        open(4, {0, 1, 0, 1, 1, 0});
        const std::vector<int> changed = chooseWithLinks(s, d, c.section);
        EXPECT_EQ(column(), c.expected) << "choosing in section " << c.section;
        // The returned sections begin with the one clicked.
        EXPECT_EQ(changed.front(), c.section);
        EXPECT_TRUE(d.highlighted[c.section]);
    }
}

TEST_F(LinkDialogTest, UnchoosingTheFirstLinkedSectionClearsTheLinkedOnes) {
    open(4, {0, 1, 0, 1, 1, 0});
    chooseWithLinks(s, d, 1);
    // A second click on the chosen brick takes the choice away, in the linked sections too.
    chooseWithLinks(s, d, 1);
    EXPECT_EQ(column(), (std::array<uint8_t, 6>{}));
    EXPECT_FALSE(d.highlighted[1]);
}

TEST_F(LinkDialogTest, LastSectionAsFirstLinkedChangesNothingElse) {
    open(0, {0, 0, 0, 0, 0, 1});
    chooseWithLinks(s, d, 5);
    // Alternative 0 is stored as 1.
    EXPECT_EQ(column(), (std::array<uint8_t, 6>{0, 0, 0, 0, 0, 1}));
}

TEST_F(LinkDialogTest, LinkedSectionShowingAnotherAlternativeGetsTheNumberUnhighlighted) {
    open(4, {1, 0, 1, 0, 0, 0});
    // Section 2 now shows alternative 5, while its link gives it alternative 4, stored as 5.
    upClicked(s, d, 2);
    chooseWithLinks(s, d, 0);
    EXPECT_EQ(cell(2, kItem), 5);
    EXPECT_FALSE(d.highlighted[2]);
    // (5 + 1) × 6 + 2 = 38, so the brick follows the alternative shown, not the one stored.
    EXPECT_EQ(d.brickCell[2], 6 * 6 + 2);
}

TEST_F(LinkDialogTest, UpAndDownStopAtTheEnds) {
    // Alternatives run from 0 to 9 here: up at 9 and down at 0 leave the shown one unchanged.
    open(9);
    upClicked(s, d, 0);
    EXPECT_EQ(d.shownAlt[0], 9);
    open(0);
    downClicked(s, d, 0);
    EXPECT_EQ(d.shownAlt[0], 0);
    upClicked(s, d, 0);
    EXPECT_EQ(d.shownAlt[0], 1);
    EXPECT_EQ(d.texts[0], "s0a1");
}

TEST_F(LinkDialogTest, EditSentenceStoresForTheShownAlternativeAfterYesAndWritesTheFile) {
    open(3);
    upClicked(s, d, 1);  // section 1 shows comment 5
    ui.answers = {true};  // yes, change it for every pupil
    // The typed text is trimmed and its line break turned into a space before storing, and the
    // return reports that it was stored.
    EXPECT_TRUE(editShownSentence(s, d, 1, " typed\r\nhere "));
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_NE(ui.questions[0].find("every pupil who has it chosen"), std::string::npos) << ui.questions[0];
    // Only the shown alternative, index 4, changes; the alternative the dialog opened on keeps its
    // text.
    EXPECT_EQ(s.commentBank.text(2, 1, kItem, 4), "typed here");
    EXPECT_EQ(s.commentBank.text(2, 1, kItem, 3), "s1a3");
    EXPECT_EQ(d.texts[1], "typed here");
    const std::vector<uint8_t> bytes = fileio::readAll(commentFileName(s, kItem, 2));
    const std::string stored(bytes.begin(), bytes.end());
    // The comment file holds each text on its own CRLF-ended line.
    EXPECT_NE(stored.find("\r\ntyped here\r\n"), std::string::npos);
}

TEST_F(LinkDialogTest, EditSentenceWithNoOrTheSameTextKeepsTheOldOneAndWritesNothing) {
    open(3);
    EXPECT_FALSE(editShownSentence(s, d, 2, std::string(s.commentBank.text(2, 2, kItem, 3)) + "  "));  // the same, trimmed
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_FALSE(editShownSentence(s, d, 2, "typed over"));  // no answer scripted: No, the default
    EXPECT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(s.commentBank.text(2, 2, kItem, 3), "s2a3");
    EXPECT_EQ(d.texts[2], "s2a3");
    // Answering No writes no comment file at all.
    EXPECT_FALSE(std::filesystem::exists(commentFileName(s, kItem, 2)));
}

TEST_F(LinkDialogTest, ABrickTakesAClickOnlyForACommentWithTextOrOneThatIsChosen) {
    // Section 1's comment is empty, while section 2's is blank but already chosen.
    s.commentBank.setText(2, 1, kItem, 3, "");
    s.commentBank.setText(2, 2, kItem, 3, " ");
    cell(2, kItem) = 4;  // chosen before its text went: a click takes the choice away
    open(3);
    // Only section 1 cannot be clicked. Section 2 has no text but is chosen, so clicking it can
    // still clear the choice.
    EXPECT_EQ(d.choosable, (std::array<bool, kSections>{true, false, true, true, true, true}));
    EXPECT_EQ(chooseWithLinks(s, d, 2), (std::vector<int>{2}));
    EXPECT_EQ(cell(2, kItem), 0);
    EXPECT_FALSE(d.choosable[2]);
    // Alternative 4 of section 1 has text, so its brick can be clicked. Going down and accepting
    // an edit then gives alternative 3 text too.
    upClicked(s, d, 1);
    EXPECT_TRUE(d.choosable[1]);
    ui.answers = {true};
    downClicked(s, d, 1);
    editShownSentence(s, d, 1, "now it has one");
    EXPECT_TRUE(d.choosable[1]);
}

TEST_F(LinkDialogTest, ACommentWithoutTextIsNotChosenHereOrInALinkedSection) {
    s.commentBank.setText(2, 1, kItem, 3, "");
    s.commentBank.setText(2, 4, kItem, 3, " ");
    open(3, {0, 1, 1, 0, 1, 0});
    EXPECT_TRUE(chooseWithLinks(s, d, 1).empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    // Messages count sections and comments from 1, so section index 1 and alternative 3 appear as
    // Section 2 and Comment 4.
    EXPECT_EQ(ui.messages[0].text,
              "Comment 4 of Section 2 has no text, so it cannot be chosen. \"Edit sentence...\" beside it gives it one.");
    EXPECT_EQ(column(), (std::array<uint8_t, kSections>{0, 0, 0, 0, 0, 0}));

    s.commentBank.setText(2, 1, kItem, 3, "s1a3");
    EXPECT_EQ(chooseWithLinks(s, d, 1), (std::vector<int>{1, 2}));  // section 5 has no text: left alone
    EXPECT_EQ(column(), (std::array<uint8_t, kSections>{0, 4, 4, 0, 0, 0}));
}

TEST_F(LinkDialogTest, HandSetsTheLinkFlag) {
    open(0);
    handClick(s, d, 3, true);
    EXPECT_EQ(s.settings.headings.linkFlags[3], 1);
    handClick(s, d, 3, false);
    EXPECT_EQ(s.settings.headings.linkFlags[3], 0);
}

TEST_F(LinkDialogTest, ChoiceThatWouldOverfillTheReportIsRefused) {
    // Leaves room for only two more choices in the report.
    chooseElsewhere(kMaxSelections - 2);
    open(1, {1, 1, 1, 0, 0, 0});
    EXPECT_TRUE(chooseWithLinks(s, d, 0).empty());  // would add three
    EXPECT_EQ(column(), (std::array<uint8_t, 6>{}));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, kReportFullMessage);

    // Section 4 is not linked and adds one choice, bringing the count to kMaxSelections - 1.
    EXPECT_EQ(chooseWithLinks(s, d, 4).size(), 1u);  // adds one: allowed
    EXPECT_EQ(chosenCellCount(s.session.selectionGrid), kMaxSelections - 1);
}

}  // namespace
}  // namespace tallowby::test
