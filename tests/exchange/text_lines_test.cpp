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

TEST(TextLines, Utf8NamesBecomeWindows1252) {
    // "Zoë" and "Chloé – €" in UTF-8, without and with a byte-order mark.
    EXPECT_EQ(textsOf("Zo\xC3\xAB\r\n"), std::vector<std::string>{"Zo\xEB"});
    const std::string withMark = "\xEF\xBB\xBF" "Chlo\xC3\xA9 \xE2\x80\x93 \xE2\x82\xAC";
    const auto lines = splitTextLines(std::span(reinterpret_cast<const uint8_t*>(withMark.data()), withMark.size()));
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_EQ(lines[0].text, "Chlo\xE9 \x96 \x80");
    EXPECT_FALSE(lines[0].hadUnmappable);
}

TEST(TextLines, CharacterWithoutWindows1252FormBecomesQuestionMarkAndIsFlagged) {
    const std::string bytes = "Ann\r\n\xC5\x81ukasz\r\n";  // Ł has no Windows-1252 form
    const auto lines = splitTextLines(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_FALSE(lines[0].hadUnmappable);
    EXPECT_EQ(lines[1].text, "?ukasz");
    EXPECT_TRUE(lines[1].hadUnmappable);
}

TEST(TextLines, EightBitFilesAreTakenByteForByte) {
    // é as one Windows-1252 byte is not valid UTF-8; plain ASCII has no multi-byte sequence.
    EXPECT_EQ(textsOf("Chlo\xE9\r\n"), std::vector<std::string>{"Chlo\xE9"});
    EXPECT_EQ(textsOf("Zo\xC3\xAB Chlo\xE9"), std::vector<std::string>{"Zo\xC3\xAB Chlo\xE9"});  // mixed: not UTF-8
    EXPECT_FALSE(looksLikeUtf8(std::span(reinterpret_cast<const uint8_t*>("plain"), 5)));
}

}  // namespace
}  // namespace tallowby
