#include <gtest/gtest.h>

#include <string>

#include "comments/comment_bank.h"

using namespace tallowby;

TEST(CommentBank, TextsAreEmptyUntilSetAndKeepTheirNeighboursWhenReplaced) {
    CommentBank bank;
    EXPECT_EQ(bank.text(14, 5, 29, 9), "");
    bank.setText(0, 0, 0, 0, "first text");
    bank.setText(0, 0, 0, 1, "second text");
    bank.setText(14, 5, 29, 9, "last place");
    bank.setText(0, 0, 0, 0, "short");                            // fits where it was
    bank.setText(0, 0, 0, 1, "a longer text than it was before");  // moves to the end
    EXPECT_EQ(bank.text(0, 0, 0, 0), "short");
    EXPECT_EQ(bank.text(0, 0, 0, 1), "a longer text than it was before");
    EXPECT_EQ(bank.text(14, 5, 29, 9), "last place");
    EXPECT_EQ(bank.text(3, 2, 7, 4), "");
    bank.setText(0, 0, 0, 0, "");
    EXPECT_EQ(bank.text(0, 0, 0, 0), "");
}

TEST(CommentBank, ATextCopiedFromTheBankItselfSurvivesTheBlockGrowing) {
    // Copying one alternative over another hands setText a view into the bank.
    CommentBank bank;
    const std::string big(3 << 20, 'x');  // larger than the first block, so it must grow
    bank.setText(1, 1, 1, 1, "He reads well.");
    bank.setText(2, 2, 2, 2, big);
    bank.setText(1, 1, 1, 2, bank.text(1, 1, 1, 1));
    bank.setText(3, 3, 3, 3, bank.text(2, 2, 2, 2));
    bank.setText(1, 1, 1, 1, bank.text(1, 1, 1, 1).substr(3));  // a part of itself, in place
    EXPECT_EQ(bank.text(1, 1, 1, 2), "He reads well.");
    EXPECT_EQ(bank.text(3, 3, 3, 3), big);
    EXPECT_EQ(bank.text(1, 1, 1, 1), "reads well.");
}

TEST(CommentBank, ReplacedTextsDoNotPileUpOverALongSession) {
    // A teacher retyping the same texts all day: every text stays right and
    // the bytes they leave behind are reclaimed.
    CommentBank bank;
    for (int alternative = 0; alternative < kAlternatives; ++alternative)
        bank.setText(4, 0, 0, alternative, "alternative " + std::to_string(alternative));
    std::string text = "edit";
    for (int round = 0; round < 5000; ++round) {
        text += '.';
        if (text.size() > 2000) text = "edit";
        bank.setText(4, 0, 0, round % kAlternatives, text);
        ASSERT_EQ(bank.text(4, 0, 0, round % kAlternatives), text);
    }
    for (int alternative = 0; alternative < kAlternatives; ++alternative)
        EXPECT_EQ(bank.text(4, 0, 0, alternative).substr(0, 4), "edit");
    EXPECT_LT(bank.heldBytes(), std::size_t{2} << 20);  // about 5 MB were written
}
