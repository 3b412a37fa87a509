#include "exchange/text_lines.h"

#include <gtest/gtest.h>

namespace tallowby {
namespace {

std::vector<std::string> textsOf(const std::string& bytes) {
    std::vector<std::string> texts;
    for (const TextLine& line : splitTextLines(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())))
        texts.push_back(line.text);
    return texts;
}

TEST(TextLines, AcceptsEveryLineEnd) {
    using V = std::vector<std::string>;
    EXPECT_EQ(textsOf("a\r\nb\r\n"), (V{"a", "b"}));
    EXPECT_EQ(textsOf("a\nb"), (V{"a", "b"}));
    EXPECT_EQ(textsOf("a\rb\r"), (V{"a", "b"}));
    EXPECT_EQ(textsOf("a\r\n\r\nb"), (V{"a", "", "b"}));  // an empty line stays a line
    EXPECT_EQ(textsOf(""), V{});
    EXPECT_EQ(textsOf(std::string(100000, 'x')), V{std::string(100000, 'x')});
}

TEST(TextLines, EveryLineComesOutAsUtf8) {
    // UTF-8 without and with a byte-order mark is taken as it is, characters
    // beyond Windows-1252 included; an 8-bit file is read as Windows-1252.
    EXPECT_EQ(textsOf("Zo\xC3\xAB\r\n\xC5\x81ucja\r\n"), (std::vector<std::string>{"Zoë", "Łucja"}));
    EXPECT_EQ(textsOf("\xEF\xBB\xBF" "Chlo\xC3\xA9 \xE2\x80\x93 \xE2\x82\xAC"), std::vector<std::string>{"Chloé – €"});
    EXPECT_EQ(textsOf("Chlo\xE9 \x96 \x80\r\n"), std::vector<std::string>{"Chloé – €"});
    EXPECT_EQ(textsOf("Zo\xC3\xAB Chlo\xE9"), std::vector<std::string>{"ZoÃ« Chloé"});  // mixed: not UTF-8
    EXPECT_FALSE(looksLikeUtf8(std::span(reinterpret_cast<const uint8_t*>("plain"), 5)));
}

TEST(TextLines, AStrayByteInAFileMarkedUtf8IsFlagged) {
    const std::string bytes = "\xEF\xBB\xBF" "Ann\r\nChlo\xE9\r\n";
    const auto lines = splitTextLines(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].hadUnmappable);
    EXPECT_EQ(lines[1].text, "Chlo\uFFFD");
    EXPECT_TRUE(lines[1].hadUnmappable);
}

}  // namespace
}  // namespace tallowby
