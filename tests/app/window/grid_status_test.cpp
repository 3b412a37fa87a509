// Pointing at and clicking the comment grid: status texts and the click flow.
#include <gtest/gtest.h>

#include <filesystem>

#include "app/dialogs/dialog_fixture.h"
#include "app/dialogs/selection_dialog_logic.h"
#include "app/startup/comment_bank_files.h"
#include "app/window/grid_status.h"
#include "comments/comment_files.h"

namespace tallowby::test {
namespace {

class GridStatusTest : public DialogFixture {
protected:
    // Cells run item by item with six per item, so section 1 of item 25 is cell 151.
    static int cellNumber(int section, int item) { return item * 6 + section; }
    SelectionDialog d;
};

TEST_F(GridStatusTest, DescribesTheCellPointedAt) {
    s.settings.headings.subjectHeadings[2].set("Mathematics and Numeracy");
    s.commentBank.setText(2, 1, 25, 0, "first");
    s.commentBank.setText(2, 1, 25, 2, std::string(100, 'c'));

    // Pointing also moves the current section and item to that cell.
    GridStatus status = pointAtCell(s, cellNumber(1, 25));
    EXPECT_EQ(s.session.currentSection, 1);
    EXPECT_EQ(s.session.currentItem, 25);
    // The subject heading is cut to its first 12 characters.
    EXPECT_EQ(status.subject, "Mathematics ");
    EXPECT_EQ(status.section, s.settings.headings.sectionHeadings[1].padded());
    EXPECT_EQ(status.comment, "26: first");  // no choice previews the first alternative
    EXPECT_EQ(status.pictureCell, 1);

    cell(1, 25) = 3;
    status = pointAtCell(s, cellNumber(1, 25));
    // The comment follows the column number (item 25 plus one) and is cut to 85 characters.
    EXPECT_EQ(status.comment, "26: " + std::string(85, 'c'));
    // The picture cell is the choice times six plus the section: 3*6+1 = 19.
    EXPECT_EQ(status.pictureCell, 3 * 6 + 1);

    // In section 0, items from 25 on are test results.
    EXPECT_EQ(pointAtCell(s, cellNumber(0, 25)).section, "Test Results");
}

TEST_F(GridStatusTest, WithoutAPupilEveryCellShowsNoChoice) {
    cell(4, 3) = 7;
    s.session.currentPupil = -1;
    EXPECT_EQ(pointAtCell(s, cellNumber(4, 3)).pictureCell, 4);
    EXPECT_EQ(gridPictureCell(s, cellNumber(4, 3), false), 4);
    s.session.currentPupil = 0;
    EXPECT_EQ(gridPictureCell(s, cellNumber(4, 3), false), 7 * 6 + 4);
    // Passing true shows no choice even when a pupil is current.
    EXPECT_EQ(gridPictureCell(s, cellNumber(4, 3), true), 4);
    cell(4, 3) = 13;  // only a damaged record holds this
    // 13 lies outside the accepted choices and shows as no choice, while 7 lies within them.
    EXPECT_EQ(gridPictureCell(s, cellNumber(4, 3), false), 4);
}

TEST_F(GridStatusTest, ClickWithoutAPupilOpensNothing) {
    s.session.currentPupil = -1;
    bool shown = false;
    // clickCell returns false and never calls the callback that would show the dialog.
    EXPECT_FALSE(clickCell(s, 7, d, [&] { shown = true; }));
    EXPECT_FALSE(shown);
}

TEST_F(GridStatusTest, ClickWritesTheItemsCommentFileOnlyAfterAnAlteration) {
    const std::string file = commentFileName(s, 4, 2);
    s.commentBank.setText(2, 3, 4, 1, "X hums.");
    EXPECT_TRUE(clickCell(s, cellNumber(3, 4), d, [&] { chooseAlternative(s, d, 2); }));
    EXPECT_EQ(cell(3, 4), 2);
    // A choice alone leaves the bank as it was, so no comment file is written for item 4 of
    // subject 2.
    EXPECT_FALSE(std::filesystem::exists(file));
    EXPECT_FALSE(s.trackBankEdits);

    clickCell(s, cellNumber(3, 4), d, [&] {
        s.commentBank.setText(2, 3, 4, 0, "X sings.");  // as the linking dialog alters a text
        s.bankChanged = true;
        confirmSelection(s, d);
    });
    // After an alteration and a confirmation, the item's file is written, the change flag is
    // cleared and the item is marked present.
    EXPECT_TRUE(std::filesystem::exists(file));
    EXPECT_FALSE(s.bankChanged);
    EXPECT_EQ(s.commentBank.itemPresent(2, 4), 1);
    EXPECT_EQ(s.commentBank.text(2, 3, 4, 0), "X sings.");
}

TEST_F(GridStatusTest, ClosingWithTheCloseBoxStoresNothingButRewritesTheFile) {
    s.commentBank.setText(2, 0, 1, 0, "kept");
    // The callback neither confirms nor chooses, so the text stays the same, yet the change flag
    // still makes the click rewrite the file.
    clickCell(s, cellNumber(0, 1), d, [&] { s.bankChanged = true; });  // an alteration, then the close box
    EXPECT_EQ(s.commentBank.text(2, 0, 1, 0), "kept");
    EXPECT_TRUE(std::filesystem::exists(commentFileName(s, 1, 2)));
}

}  // namespace
}  // namespace tallowby::test
