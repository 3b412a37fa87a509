// Reports that read alike: the sentences compared, the figure, the order of
// the pairs, and a class read from the report store.
#include <gtest/gtest.h>

#include "aids/aids_fixture.h"
#include "aids/similar_reports.h"
#include "report/report_fixture.h"

namespace tallowby {
namespace {

using Sentences = std::vector<std::string>;

struct Expected {
    int slotA, slotB, percent;
};

void expectPairs(const std::vector<AlikePair>& found, const std::vector<Expected>& expected) {
    ASSERT_EQ(found.size(), expected.size());
    for (std::size_t k = 0; k < found.size(); ++k) {
        EXPECT_EQ(found[k].slotA, expected[k].slotA) << k;
        EXPECT_EQ(found[k].slotB, expected[k].slotB) << k;
        EXPECT_EQ(found[k].percent, expected[k].percent) << k;
    }
}

TEST(FindAlike, SharedSentencesOverTheLargerReport) {
    const std::vector<PupilSentences> reports = {
        {9, {"a."}},
        {5, {"a.", "b.", "c.", "d."}},
        {1, {"a.", "b.", "c.", "d.", "e."}},
        {3, {"e.", "d.", "c.", "b.", "a."}},  // the same sentences in another order
        {7, {"x.", "y."}},                    // nothing in common with anyone
    };
    expectPairs(findAlike(reports, 80), {{1, 3, 100}, {1, 5, 80}, {3, 5, 80}});
    expectPairs(findAlike(reports, 0),
                {{1, 3, 100}, {1, 5, 80}, {3, 5, 80}, {5, 9, 25}, {1, 9, 20}, {3, 9, 20}});
    const AlikePair first = findAlike(reports, 80)[0];
    EXPECT_EQ(reports[first.reportA].slot, 1);
    EXPECT_EQ(reports[first.reportB].slot, 3);
    EXPECT_EQ(sharedSentences(reports[first.reportA], reports[first.reportB]),
              (Sentences{"a.", "b.", "c.", "d.", "e."}));  // in slot 1's order
    EXPECT_EQ(sharedSentences(reports[3], reports[2]), (Sentences{"e.", "d.", "c.", "b.", "a."}));
    EXPECT_EQ(sharedSentences(reports[1], reports[0]), (Sentences{"a."}));
    EXPECT_TRUE(findAlike({{1, {}}, {2, {}}}, 0).empty());  // two empty reports share nothing
}

// The same cell chosen with another of its sentences counts half a shared sentence.
TEST(FindAlike, TheSameCommentWordedDifferentlyCountsHalf) {
    const PupilSentences a{1, {"a.", "b.", "c.", "d."}, {{10, 0}, {11, 1}, {12, 2}, {13, 3}}};
    const PupilSentences b{2, {"a.", "b.", "c2.", "e."}, {{10, 0}, {11, 1}, {12, 2}, {40, 3}}};
    const PupilSentences c{3, {"x.", "y."}, {{12, 0}, {99, 1}}};
    // a and b: two shared, one place worded differently: (2 + 0.5) / 4.
    expectPairs(findAlike({a, b, c}, 0), {{1, 2, 62}, {1, 3, 12}, {2, 3, 12}});
    EXPECT_EQ(sentencesSaidDifferently(a, b), (std::vector<std::pair<std::string, std::string>>{{"c.", "c2."}}));
    // Without the places, only the sentences count, as before.
    expectPairs(findAlike({{1, a.sentences, {}}, {2, b.sentences, {}}}, 0), {{1, 2, 50}});
}

TEST(FindAlike, RoundsDown) {
    // 2 of 3 is 66.7 %: below a threshold of 67.
    expectPairs(findAlike({{1, {"a.", "b.", "c."}}, {2, {"a.", "b."}}}, 67), {});
    expectPairs(findAlike({{1, {"a.", "b.", "c."}}, {2, {"a.", "b."}}}, 66), {{1, 2, 66}});
}

TEST(SentencesOfAReport, EachPrintedCommentInItsNeutralForm) {
    test::ReportFixture f;
    f.choose(0, 0, 0, "  X likes reading  ");
    f.choose(0, 0, 1, "X's parent will help him.");
    f.choose(1, 0, 0, "X likes reading");       // the same sentence in another cell counts once
    f.choose(0, 2, 0, "");                      // an empty text prints as "." and says nothing
    f.choose(0, 3, 0, "X is in a section that is not printed");
    f.choose(0, 1, 5, "When X reads, he points to the words");
    f.h.printSection[3] = 0;
    EXPECT_EQ(sentencesOfLoadedReport(f.s),
              (Sentences{"X likes reading.", "X's parent will help him.", "When X reads, he points to the words."}));
}

struct ClassReports : ::testing::Test, test::AidsFixture {
    void chooseFor(int slot, std::initializer_list<int> items) {
        for (int item : items) set.choose(slot, 1, 0, 0, item, 0);
    }
    void SetUp() override {
        for (int item = 0; item < 10; ++item) set.comment(0, 0, item, 0, "X helped his friend " + std::to_string(item));
    }
};

TEST_F(ClassReports, ABoyAndAGirlGivenTheSameChoicesAreWhollyAlike) {
    chooseFor(1, {0, 1, 2, 3});
    chooseFor(3, {0, 1, 2, 3});
    chooseFor(5, {0, 1, 2, 3});  // Ann is in another class
    open();
    const auto reports = classSentences(s, 0, 1);
    ASSERT_EQ(reports.size(), 2u);
    EXPECT_EQ(reports[0].sentences, (Sentences{"X helped his friend 0.", "X helped his friend 1.", "X helped his friend 2.", "X helped his friend 3."}));
    EXPECT_EQ(reports[1].sentences, reports[0].sentences);
    expectPairs(reportsThatReadAlike(s, 0, 1, kDefaultAlikePercent), {{1, 3, 100}});
    EXPECT_TRUE(reportsThatReadAlike(s, 0, 0, 0).empty());  // report 1 is empty for both
}

TEST_F(ClassReports, ReportsWithNothingInCommonAreNotReported) {
    chooseFor(1, {0, 1, 2});
    chooseFor(3, {3, 4, 5});
    open();
    EXPECT_TRUE(reportsThatReadAlike(s, 0, 1, 0).empty());
}

}  // namespace
}  // namespace tallowby
