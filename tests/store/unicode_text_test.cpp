/*
 * Tests the text helpers behind stored names: case conversion, conversion between Windows-1252 and
 * UTF-8, counting and cutting by whole characters, UTF-8 checking and composing decomposed text.
 * Each test calls the helpers with literal strings and compares the results, so the tests share no
 * state and can run in any order.
 */
#include "store/unicode_text.h"

#include <gtest/gtest.h>

namespace tallowby {
namespace {

// One row of the case table, checked in both directions, so each lower form must map to exactly
// this upper form and back.
struct CasePair {
    const char* lower;
    const char* upper;
};

// The letters of Windows-1252 and of the names the program must spell right.
const CasePair kLetters[] = {
    {"a", "A"},   {"z", "Z"},   {"à", "À"},   {"é", "É"},   {"ñ", "Ñ"},   {"ø", "Ø"},   {"þ", "Þ"},
    {"š", "Š"},   {"œ", "Œ"},   {"ž", "Ž"},   {"ÿ", "Ÿ"},   {"ł", "Ł"},   {"ś", "Ś"},   {"ř", "Ř"},
    {"ș", "Ș"},   {"ț", "Ț"},   {"ễ", "Ễ"},   {"ơ", "Ơ"},   {"ư", "Ư"},   {"ă", "Ă"},   {"ŵ", "Ŵ"},
    {"ŷ", "Ŷ"},   {"α", "Α"},   {"ж", "Ж"},
};

TEST(UnicodeCase, TurnsEveryLetterOfBothEncodingsBothWays) {
    for (const CasePair& letter : kLetters) {
        EXPECT_EQ(upperCase(letter.lower), letter.upper) << letter.lower;
        EXPECT_EQ(lowerCase(letter.upper), letter.lower) << letter.upper;
    }
}

TEST(UnicodeCase, LeavesWhatHasNoSingleCounterpartAndWhatIsNoLetter) {
    EXPECT_EQ(upperCase("ß"), "ß");        // "SS" would change the length of a name
    EXPECT_EQ(upperCase("ı"), "I");        // Turkish dotless i
    EXPECT_EQ(lowerCase("İ"), "i");
    EXPECT_EQ(upperCase("× ÷ 3’s"), "× ÷ 3’S");
    EXPECT_EQ(upperCase("\xff\xfe"), "\xff\xfe");  // not UTF-8: left as it is
    EXPECT_EQ(lowerCase("ŁUCJA WIŚNIEWSKA"), "łucja wiśniewska");
}

// All 256 byte values must become well-formed UTF-8 and convert back to the same single byte, so
// no Windows-1252 byte is lost on the way through UTF-8.
TEST(UnicodeText, Windows1252RoundTripsEveryByte) {
    for (int b = 0; b < 256; ++b) {
        const std::string byte(1, static_cast<char>(b));
        const std::string utf8 = utf8FromWindows1252(byte);
        ASSERT_TRUE(isWellFormedUtf8(utf8)) << b;
        EXPECT_EQ(windows1252FromUtf8(utf8), byte) << b;
    }
    EXPECT_EQ(utf8FromWindows1252("Ren\xe9" "e \x80"), "Renée €");
    // An empty result means the text cannot be written in Windows-1252, either because it has a
    // character outside it or because it ends in a cut sequence.
    EXPECT_FALSE(windows1252FromUtf8("Łucja").has_value());
    EXPECT_FALSE(windows1252FromUtf8("\xc3").has_value());  // cut sequence
}

TEST(UnicodeText, CountsAndCutsByWholeCharacters) {
    // Counts are of characters, not bytes: "ễ" takes 3 bytes and the emoji 4, yet the string
    // counts as 8.
    EXPECT_EQ(characterCount("Nguyễn 😀"), 8u);
    EXPECT_EQ(firstCharacters("Łucja", 2), "Łu");
    EXPECT_EQ(firstCharacters("ab", 5), "ab");
    // The limit here is in bytes. "Ł" needs 2, so a limit of 1 keeps nothing. "a😀" needs 5, so a
    // limit of 4 keeps only "a".
    EXPECT_EQ(wholeCharactersWithin("Łucja", 1), "");
    EXPECT_EQ(wholeCharactersWithin("Łucja", 2), "Ł");
    EXPECT_EQ(wholeCharactersWithin("a😀", 4), "a");
}

TEST(UnicodeText, RejectsMalformedUtf8) {
    for (const char* bad : {"\xc0\xaf", "\xed\xa0\x80", "\xf4\x90\x80\x80", "\x80", "\xe2\x82"})
        EXPECT_FALSE(isWellFormedUtf8(bad)) << bad;
    // Well-formed UTF-8 passes through unchanged, and other bytes are read as Windows-1252.
    EXPECT_EQ(utf8FromUnknownBytes("Ren\xe9" "e"), "Renée");
    EXPECT_EQ(utf8FromUnknownBytes("Renée"), "Renée");
}

TEST(UnicodeText, ComposesDecomposedText) {
    // Combining marks merge into the letter before them, even when two marks follow one letter.
    EXPECT_EQ(composedForm("Zoe\xcc\x88"), "Zoë");               // e + combining diaeresis
    EXPECT_EQ(composedForm("Nguye\xcc\x82\xcc\x83n"), "Nguyễn");  // e + circumflex + tilde
    EXPECT_EQ(composedForm("Zoë"), "Zoë");
    EXPECT_EQ(composedForm("Zo\xeb"), "Zoë");  // Windows-1252 bytes taken as such
}

}  // namespace
}  // namespace tallowby
