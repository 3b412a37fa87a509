/*
 * Checks findSentences and lowerCaseWords against a bank of four texts. Each match is a subject,
 * section, item, alternative key. A text matches only when every query word is found in it,
 * whatever the order and case. A query word also matches longer words that start with it, curly
 * apostrophes match straight ones, and the last argument caps the count.
 */
#include "comments/sentence_search.h"

#include <gtest/gtest.h>

namespace tallowby {
namespace {

struct SentenceSearch : ::testing::Test {
    CommentBank bank;
    void SetUp() override {
        bank.setText(0, 0, 0, 0, "X reads simple words aloud.");
        bank.setText(3, 2, 11, 6, "X enjoys reading picture books with an adult.");  // the planted sentence
        bank.setText(7, 5, 29, 9, "With an ADULT, X builds towers.");
        bank.setText(9, 1, 4, 2, "Łucja’s friend can't wait; X counts to 20.");
    }
};

TEST_F(SentenceSearch, FindsEveryWordInAnyOrderWhateverItsCase) {
    EXPECT_EQ(findSentences(bank, "books picture", 10), (std::vector<SentenceMatch>{{3, 2, 11, 6}}));
    EXPECT_EQ(findSentences(bank, "Adult with", 10), (std::vector<SentenceMatch>{{3, 2, 11, 6}, {7, 5, 29, 9}}));
    EXPECT_EQ(findSentences(bank, "read", 10), (std::vector<SentenceMatch>{{0, 0, 0, 0}, {3, 2, 11, 6}}));  // reads, reading
    EXPECT_EQ(findSentences(bank, "ŁUCJA'S CAN'T 20", 10), (std::vector<SentenceMatch>{{9, 1, 4, 2}}));
    EXPECT_TRUE(findSentences(bank, "books dragons", 10).empty());
    EXPECT_TRUE(findSentences(bank, " ,. ", 10).empty());  // no word at all finds nothing
    // All four texts contain the word X, so a limit of 1 cuts the result to one.
    EXPECT_EQ(findSentences(bank, "x", 1).size(), 1u);      // at most the limit
}

TEST(SentenceWords, AreLowerCaseRunsOfLettersAndDigitsWithInnerApostrophes) {
    // The hyphen splits x-ray, the outer quotes are dropped, and the curly apostrophe becomes a
    // straight one.
    EXPECT_EQ(lowerCaseWords("'Can't' ŁUCJA’S, Year3 x-ray"),
              (std::vector<std::string>{"can't", "łucja's", "year3", "x", "ray"}));
}

}  // namespace
}  // namespace tallowby
