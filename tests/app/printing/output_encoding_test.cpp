// Text into the encoding of report and export files: what each encoding
// writes, what Windows-1252 refuses, and bytes of old files that reach the
// output unconverted.
#include "app/printing/output_encoding.h"

#include <gtest/gtest.h>

#include "store/unicode_text.h"

namespace tallowby {
namespace {

struct EncodingCase {
    const char* text;          // UTF-8, as the program holds it
    const char* windows1252;   // its bytes there; nullptr when it cannot be written
    char32_t refused;          // the character named then
};

TEST(OutputEncoding, RealNamesInBothEncodings) {
    const EncodingCase cases[] = {
        {"Tom Atkins", "Tom Atkins", 0},
        {"Zo\xC3\xAB", "Zo\xEB", 0},
        {"Zoe\xCC\x88", "Zo\xEB", 0},  // decomposed: the one character Windows-1252 has
        {"Si\xC3\xA2n", "Si\xE2n", 0},
        {"N\xC3\xAD Bhriain", "N\xED Bhriain", 0},
        {"O\xE2\x80\x99" "Brien", "O\x92" "Brien", 0},
        {"\xE2\x82\xAC 5", "\x80 5", 0},
        {"\xC5\x81ucja Wi\xC5\x9Bniewska", nullptr, U'\u0141'},
        {"Anton\xC3\xADn Dvo\xC5\x99\xC3\xA1k", nullptr, U'\u0159'},
        {"Elif Y\xC4\xB1lmaz", nullptr, U'\u0131'},
        {"\xC8\x98tefan Popescu", nullptr, U'\u0218'},
        {"Nguy\xE1\xBB\x85n V\xC4\x83n An", nullptr, U'\u1EC5'},
    };
    for (const EncodingCase& c : cases) {
        std::string utf8 = "[";
        EXPECT_EQ(appendEncoded(utf8, c.text, OutputEncoding::Utf8), std::nullopt) << c.text;
        EXPECT_EQ(utf8, std::string("[") + c.text) << "UTF-8 keeps every text as it is";
        std::string old = "[";
        const auto refused = appendEncoded(old, c.text, OutputEncoding::Windows1252);
        if (c.windows1252) {
            EXPECT_EQ(refused, std::nullopt) << c.text;
            EXPECT_EQ(old, std::string("[") + c.windows1252) << c.text;
        } else {
            EXPECT_EQ(refused, std::optional<char32_t>(c.refused)) << c.text;
            EXPECT_EQ(old, "[") << "nothing of a refused text is written";
        }
    }
}

// A Windows-1252 byte that reached the output without being decoded is its
// character in either encoding: every byte of an old file comes out as today.
TEST(OutputEncoding, StrayBytesOfOldFilesAreTheirCharacters) {
    std::string everyByte;
    for (int b = 1; b < 256; ++b) everyByte += static_cast<char>(b);
    std::string old;
    EXPECT_EQ(appendEncoded(old, everyByte, OutputEncoding::Windows1252), std::nullopt);
    EXPECT_EQ(old, everyByte);
    std::string utf8;
    EXPECT_EQ(appendEncoded(utf8, "Zo\xEB \xE9t\xE9", OutputEncoding::Utf8), std::nullopt);
    EXPECT_EQ(utf8, "Zo\xC3\xAB \xC3\xA9t\xC3\xA9");
    EXPECT_TRUE(isWellFormedUtf8(utf8));
}

TEST(OutputEncoding, ByteOrderMarkOnlyOnUtf8CsvAndTheMessageNamesWhereAndWhat) {
    EXPECT_EQ(fileStart(OutputEncoding::Utf8, true), "\xEF\xBB\xBF");
    EXPECT_EQ(fileStart(OutputEncoding::Utf8, false), "");
    EXPECT_EQ(fileStart(OutputEncoding::Windows1252, true), "");
    const UnwritableText problem{"the first name of \xC5\x81ucja Wi\xC5\x9Bniewska", U'\u0141', OutputEncoding::Windows1252};
    EXPECT_EQ(unwritableMessage(problem),
              "The first name of \xC5\x81ucja Wi\xC5\x9Bniewska holds \"\xC5\x81\", which Windows-1252 cannot write.");
}

}  // namespace
}  // namespace tallowby
