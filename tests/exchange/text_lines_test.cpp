#include "exchange/text_lines.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <utility>

#include "exchange/text_file_lines.h"
#include "store/file_io.h"
#include "store/program_folder.h"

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

// A file read a piece at a time gives the lines the whole file gives, with
// every line end and character wherever the pieces cut them.
TEST(TextLines, FileReadInPiecesGivesTheLinesOfTheWholeFile) {
    const std::string cases[] = {
        "",
        "a\r\nb\r\n",
        "a\r\n\r\nb",
        "a\rb\r",
        "\r\r\n\n",
        "\n",
        "last line without end",
        "\xEF\xBB\xBF",
        "\xEF\xBB\xBF" "Chlo\xC3\xA9\r\n\xE2\x82\xAC",
        "Ann\r\n\xC5\x81ukasz\r\nZo\xC3\xAB",
        "Zo\xC3\xAB\r\nChlo\xE9\r\n",  // an 8-bit line after a UTF-8 one: not UTF-8
        "ab",
        std::string(70000, 'x') + "\r" + "\n" + std::string(70000, 'y'),
    };
    test::ProgramFolder folder;
    const std::string path = folder.path("lines.csv");
    for (const std::string& bytes : cases) {
        fileio::writeAt(path, 0, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
        std::vector<std::pair<std::string, bool>> whole;
        for (const TextLine& line : splitTextLines(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size())))
            whole.emplace_back(line.text, line.hadUnmappable);
        for (std::size_t piece : {std::size_t{3}, std::size_t{4}, std::size_t{5}, std::size_t{7}, kTextFilePiece}) {
            if (bytes.size() > kTextFilePiece && piece < 100) continue;  // a read every few bytes: too slow to be worth it
            std::vector<std::pair<std::string, bool>> pieces;
            forEachTextFileLine(path, [&](const TextLine& line) { pieces.emplace_back(line.text, line.hadUnmappable); },
                                piece);
            EXPECT_EQ(pieces, whole) << "file of " << bytes.size() << " bytes in pieces of " << piece;
        }
        std::filesystem::remove(path);
    }
    EXPECT_THROW(forEachTextFileLine(path, [](const TextLine&) {}), IoError);  // no such file
}

}  // namespace
}  // namespace tallowby
