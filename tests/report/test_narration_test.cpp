// Test result narration in the three styles and both places.
#include <gtest/gtest.h>

#include "report/report_fixture.h"

namespace tallowby {
namespace {

using Lines = std::vector<std::string>;

// Reading Test of subject 0: raw 12, standardised 95, percentile 40, range Average.
struct Narration : ::testing::Test {
    // The fixture stores each value plus one, except kind 6. Kind 6 is the range byte 1, which
    // these sentences read as the range text "Average".
    test::ReportFixture f;
    void SetUp() override {
        f.score(0, 0, 0, 12);
        f.score(0, 0, 1, 95);
        f.score(0, 0, 3, 40);
        f.score(0, 0, 6, 1);
    }
    // Shows the given kinds in the main body (place 0). Style 0 writes a sentence, style 1 one
    // line, and style 2 one line per value.
    void mainBody(int style, std::initializer_list<int> kinds = {0, 1, 3, 6}) {
        f.showScores(0, kinds);
        f.h.testStyle[0] = static_cast<int16_t>(style);
    }
};

// The values are joined by commas with "and" before the last, and the range follows through "which
// falls within the", then the range text and heading 7. The lower-case option changes the headings
// and the range text but leaves the test name as it is.
TEST_F(Narration, SentenceInTheMainBody) {
    mainBody(0);
    EXPECT_EQ(f.compose(), (Lines{"On the Reading Test Jane achieved a Raw Score of 12, a Standardised Score of 95 "
                                  "and a Percentile of 40 which falls within the Average Range."}));
    f.h.testLowerCase[0] = 1;
    EXPECT_EQ(f.compose(), (Lines{"On the Reading Test Jane achieved a raw score of 12, a standardised score of 95 "
                                  "and a percentile of 40 which falls within the average range."}));
}

// Headings, test names and ranges edited between two views of the report:
// the second view says what the fields say now.
TEST_F(Narration, EditedHeadingsAndNamesReachTheNextReport) {
    mainBody(0);
    // This first compose comes before the edits, so the second must read the fields again rather
    // than reuse what the first read.
    f.compose();
    // The surrounding spaces are trimmed in the sentence. Heading 7 replaces the word "Range".
    f.h.testHeadings[0].set("  Raw Mark ");
    f.h.testHeadings[7].set("Band");
    f.h.testRanges[0].set("Usual");
    f.s.settings.testNames[0].testName[0].set("Reading Check");
    EXPECT_EQ(f.compose(), (Lines{"On the Reading Check Jane achieved a Raw Mark of 12, a Standardised Score of 95 "
                                  "and a Percentile of 40 which falls within the Usual Band."}));
    f.h.testLowerCase[0] = 1;
    // The article follows the heading: "Ordinary Mark" takes "an" where "Raw Mark" took "a".
    f.h.testHeadings[0].set("Ordinary Mark");
    EXPECT_EQ(f.compose(), (Lines{"On the Reading Check Jane achieved an ordinary mark of 12, a standardised score of "
                                  "95 and a percentile of 40 which falls within the usual band."}));
}

// In style 1 every "Heading: value" pair is joined to the next by three spaces, and the range
// appears under its heading "Range". In style 2 each pair has a line of its own.
TEST_F(Narration, LineStyles) {
    mainBody(1);
    EXPECT_EQ(f.compose(), (Lines{"Test Name: Reading Test   Raw Score: 12   Standardised Score: 95   Percentile: 40   "
                                  "Range: Average"}));
    f.h.testStyle[0] = 2;
    f.h.testLowerCase[0] = 1;  // no effect on the line styles
    EXPECT_EQ(f.compose(), (Lines{"Test Name: Reading Test", "Raw Score: 12", "Standardised Score: 95",
                                  "Percentile: 40", "Range: Average"}));
}

// Place 1 is a separate section with its own heading in capitals and a blank line after it.
// Position 0 puts it before the first section and position 6 after the sections. Here the sixth
// section is switched off, and the results still come last. testStyle[1] sets the style of this
// place just as testStyle[0] does for the main body.
TEST_F(Narration, SeparateSectionInEveryStyleAndPosition) {
    f.showScores(1, {0, 1, 3, 6});
    f.h.testSectionHeading.set("Test results");
    f.h.newParagraphPerSection = 1;
    f.h.sectionHeadings[0].set("Strengths");
    f.h.printSectionHeading[0] = 1;
    f.choose(0, 0, 0, "X reads");
    const std::string sentence =
        "On the Reading Test Jane achieved a Raw Score of 12, a Standardised Score of 95 and a Percentile of 40 "
        "which falls within the Average Range.";
    f.h.testPosition = 0;
    EXPECT_EQ(f.compose(), (Lines{"TEST RESULTS", sentence, "", "STRENGTHS", "Jane reads.", ""}));
    f.h.testPosition = 6;
    f.h.printSection[5] = 0;
    EXPECT_EQ(f.compose(), (Lines{"STRENGTHS", "Jane reads.", "", "TEST RESULTS", sentence, ""}));
    f.h.testStyle[1] = 2;
    EXPECT_EQ(f.compose().at(4), "Test Name: Reading Test");
    f.h.testStyle[1] = 1;
    EXPECT_EQ(f.compose().at(4).substr(0, 36), "Test Name: Reading Test   Raw Score:");
}

// The display is on but no value is flagged, so not even the heading is written. The CSV row still
// holds 106 empty quoted fields (1 + 15 × 6 + 15) ending in CRLF.
TEST_F(Narration, NothingInForceWritesNothing) {
    f.h.testDisplay[1] = 1;  // no value flag on
    f.h.newParagraphPerSection = 1;
    f.h.testPosition = 6;
    EXPECT_EQ(f.compose(), Lines{});
    std::string expected = "\"\"";
    for (int i = 0; i < 15 * 6 + 15; ++i) expected += ",\"\"";
    EXPECT_EQ(f.composeCsv(), expected + "\r\n");
}

// Kind 2 is flagged but not entered, so the section has no content and its heading is left out
// too. After that, a raw score is present, yet it still does not print while section 0 is switched
// off.
TEST_F(Narration, FlagsOffMeanNoContentForTheFirstSection) {
    mainBody(0, {2});  // only the second standardised score, which is not entered
    f.h.printSectionHeading[0] = 1;
    f.h.sectionHeadings[0].set("Strengths");
    EXPECT_EQ(f.compose(), Lines{});
    f.h.printSection[0] = 0;  // the main-body tests stand only in a printed first section
    f.h.testScoreFlags[0][0] = 1;
    EXPECT_EQ(f.compose(), Lines{});
}

// Item 24 prints before item 25 even though item 25 was chosen first. The test sentence falls
// between them, just before item 25's comment, which then takes the pronoun.
TEST_F(Narration, TestStandsBeforeTheCommentOfItsCell) {
    mainBody(0, {0});
    f.choose(0, 0, 25, "X enjoyed the test");
    f.choose(0, 0, 24, "X tries hard");
    EXPECT_EQ(f.compose(), (Lines{"Jane tries hard.", "On the Reading Test Jane achieved a Raw Score of 12.",
                                  "She enjoyed the test."}));
}

// Each case gives a test name, the scores as (kind, value) pairs, heading 0 and the lower-case
// option, with the single line expected.
struct SentenceCase {
    const char* name;
    std::vector<std::pair<int, int>> scores;  // kind, value
    const char* firstHeading;
    bool lowerCase;
    const char* expected;
};

class SentenceTest : public ::testing::TestWithParam<SentenceCase> {};

// All seven kinds are flagged, so only the scores a case enters appear. A raw score of 0 still
// prints, because the fixture stores it as 1.
TEST_P(SentenceTest, Reads) {
    const SentenceCase& c = GetParam();
    test::ReportFixture f;
    f.showScores(0, {0, 1, 2, 3, 4, 5, 6});
    f.h.testLowerCase[0] = c.lowerCase;
    f.h.testHeadings[0].set(c.firstHeading);
    f.s.settings.testNames[0].testName[0].set(c.name);
    for (auto [kind, value] : c.scores) f.score(0, 0, kind, value);
    EXPECT_EQ(f.compose(), Lines{c.expected});
}

// Kinds 4 and 5 add the headings "y" and "m" each followed by a space, and a range alone gives "a
// score which falls within". The article is chosen from the heading as printed: "É" and "ü" take
// "a", while "İlk Puan", lower-cased by character to "ilk puan", takes "an".
INSTANTIATE_TEST_SUITE_P(
    Sentences, SentenceTest,
    ::testing::Values(
        SentenceCase{"Reading Test", {{6, 1}}, "Raw Score", false,
                     "On the Reading Test Jane achieved a score which falls within the Average Range."},
        SentenceCase{"Reading Test", {{0, 12}, {3, 40}}, "Raw Score", false,
                     "On the Reading Test Jane achieved a Raw Score of 12 and a Percentile of 40."},
        SentenceCase{"Reading Test", {{3, 40}}, "Raw Score", false,
                     "On the Reading Test Jane achieved a Percentile of 40."},
        SentenceCase{"Reading Test", {{0, 0}}, "Raw Score", false,
                     "On the Reading Test Jane achieved a Raw Score of 0."},
        SentenceCase{"Reading Test", {{5, 3}}, "Raw Score", false,
                     "On the Reading Test Jane achieved an Age of 3m ."},
        SentenceCase{"Reading Test", {{4, 7}, {5, 3}, {6, 1}}, "Raw Score", false,
                     "On the Reading Test Jane achieved an Age of 7y 3m  which falls within the Average Range."},
        SentenceCase{"Reading Test", {{0, 5}, {4, 7}}, "Raw Score", false,
                     "On the Reading Test Jane achieved a Raw Score of 5 and an Age of 7y ."},
        SentenceCase{"Reading Test", {{0, 5}}, "Year score", false,
                     "On the Reading Test Jane achieved an Year score of 5."},
        SentenceCase{"Reading Test", {{0, 5}}, "", false, "On the Reading Test Jane achieved an  of 5."},
        SentenceCase{"", {{0, 5}}, "Raw Score", false, "On the  Jane achieved a Raw Score of 5."},
        SentenceCase{"Reading Test", {{0, 5}}, "Raw Score", true,
                     "On the Reading Test Jane achieved a raw score of 5."},
        SentenceCase{"Reading Test", {{4, 7}, {6, 1}}, "Raw Score", true,
                     "On the Reading Test Jane achieved an age of 7y  which falls within the average range."},
        // Headings and test names in any script; the lower-case option by character.
        SentenceCase{"Test Czytania Łatwego", {{0, 5}}, "Łączny Wynik", true,
                     "On the Test Czytania Łatwego Jane achieved a łączny wynik of 5."},
        SentenceCase{"Reading Test", {{0, 5}}, "Échelle", false, "On the Reading Test Jane achieved a Échelle of 5."},
        SentenceCase{"Reading Test", {{0, 5}}, "İlk Puan", true, "On the Reading Test Jane achieved an ilk puan of 5."},
        SentenceCase{"Reading Test", {{0, 5}}, "ünite", false, "On the Reading Test Jane achieved a ünite of 5."}));

}  // namespace
}  // namespace tallowby
