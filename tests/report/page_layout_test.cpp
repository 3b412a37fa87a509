// Wrapping, pages, the text file and the screen text.
#include <gtest/gtest.h>

#include "report/page_layout.h"

namespace tallowby {
namespace {

using Pieces = std::vector<std::string>;

// Pairs a text and a width with the pieces wrapLine must return. A piece keeps the space it broke
// at as its trailing character.
struct WrapCase {
    std::string text;
    int width;
    Pieces pieces;
};

class WrapTest : public ::testing::TestWithParam<WrapCase> {};

TEST_P(WrapTest, Pieces) { EXPECT_EQ(wrapLine(GetParam().text, GetParam().width), GetParam().pieces); }

// Trace of the first case at width 10: the last space that fits falls after "aaaa", so the first
// piece is "aaaa " (5 characters) and the rest, "bbbbb cc" (8), fits whole. Twenty letters with no
// space fit at width 20, but twenty-one are cut hard after 19.
INSTANTIATE_TEST_SUITE_P(
    Cases, WrapTest,
    ::testing::Values(WrapCase{"aaaa bbbbb cc", 10, {"aaaa ", "bbbbb cc"}},
                      WrapCase{std::string(19, 'a'), 20, {std::string(19, 'a')}},
                      WrapCase{std::string(20, 'a'), 20, {std::string(20, 'a')}},
                      WrapCase{std::string(21, 'a'), 20, {std::string(19, 'a'), "aa"}},
                      // Only a space at position 1: cut hard after W - 1.
                      WrapCase{" " + std::string(24, 'a'), 20, {" " + std::string(18, 'a'), std::string(6, 'a')}},
                      // A space exactly at position W is not a break.
                      WrapCase{std::string(19, 'a') + " bb", 20, {std::string(19, 'a'), " bb"}},
                      WrapCase{"", 20, {""}},
                      // Widths count characters: "ł" is two bytes, "ễ" three, "😀" four, each one character.
                      WrapCase{"Łucja Wiśniewska łł", 19, {"Łucja Wiśniewska łł"}},
                      WrapCase{"Łucja Wiśniewska łłł", 19, {"Łucja Wiśniewska ", "łłł"}},
                      WrapCase{std::string(6, 'a') + "ễễễễ" + "😀😀", 10, {"aaaaaaễễễ", "ễ😀😀"}},
                      WrapCase{"Nguyễn Văn An", 10, {"Nguyễn ", "Văn An"}}));

// 5700 letters with no space are cut every 19 characters at width 20, giving exactly 300 pieces.
// The count is not capped.
TEST(Wrap, NoLimitOnThePieces) {
    const Pieces pieces = wrapLine(std::string(19 * 300, 'x'), 20);
    EXPECT_EQ(pieces.size(), 300u);
}

TEST(PageLayout, TextFileWrapsAndPages) {
    HeadingsRecord h;
    h.charsPerLine = 20;
    h.linesPerPage = 20;
    std::vector<std::string> lines = {"aaaa bbbb cccc dddd eeee", ""};
    for (int i = 0; i < 19; ++i) lines.push_back("line " + std::to_string(i));
    std::string out;
    appendTextFilePages(lines, h, out);
    std::string expected = "aaaa bbbb cccc \r\ndddd eeee\r\n\r\n";
    for (int i = 0; i < 17; ++i) expected += "line " + std::to_string(i) + "\r\n";
    expected += "\f\r\nline 17\r\nline 18\r\n";
    EXPECT_EQ(out, expected);
    EXPECT_EQ(reportPages(lines, h).back().size(), 2u);
    // The next report of the run begins on a page of its own.
    appendTextFilePages({"next"}, h, out);
    // A second append adds a form feed at once, even though the previous page was not full.
    EXPECT_EQ(out.substr(expected.size()), "\f\r\nnext\r\n");
}

// A width of 0 and a page of 500 lines are out of range and fall back to 100 and 60. The values
// 160 and 20 are kept as given.
TEST(PageLayout, DamagedSizesFallBackToTheDialogDefaults) {
    HeadingsRecord h;
    h.charsPerLine = 0;
    h.linesPerPage = 500;
    EXPECT_EQ(effectiveCharsPerLine(h), 100);
    EXPECT_EQ(effectiveLinesPerPage(h), 60);
    h.charsPerLine = 160;
    h.linesPerPage = 20;
    EXPECT_EQ(effectiveCharsPerLine(h), 160);
    EXPECT_EQ(effectiveLinesPerPage(h), 20);
}

// There are 300 lines "x\r\n" of 3 bytes each and 300 blank lines "\r\n" of 2 bytes each, 1500
// bytes in all, so no line, blank or not, is dropped.
TEST(PageLayout, ScreenTextShowsEveryLine) {
    std::vector<std::string> lines;
    for (int i = 0; i < 600; ++i) lines.push_back(i % 2 ? "" : "x");
    const std::string text = screenText(lines);
    EXPECT_EQ(text.size(), 300u * 3 + 300u * 2);
    EXPECT_EQ(text.substr(0, 5), "x\r\n\r\n");
}

}  // namespace
}  // namespace tallowby
