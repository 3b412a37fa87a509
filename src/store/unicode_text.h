#pragma once
// Text inside the program is UTF-8: names, notes, headings and comments hold
// any character a teacher types or imports. The files of the old kind are
// Windows-1252, one byte a character; they are decoded where they are read
// and encoded where they are written (store/stored_text.h for the data
// files' fields). Characters here are Unicode code points, counted after the
// text is brought to its composed form, so "ễ" is one character, as a
// teacher sees it.
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace tallowby {

// The byte-order mark that opens a UTF-8 file of ours that is not plain ASCII
// or Windows-1252 (comment files, word lists, CSV and exchange files).
inline constexpr std::string_view kUtf8ByteOrderMark = "\xEF\xBB\xBF";

// One UTF-8 sequence at text[i]: its length, with its code point in
// codePoint; 0 when the bytes there are not a well-formed, shortest-form
// sequence of a code point other than a surrogate.
std::size_t decodeUtf8At(std::string_view text, std::size_t i, char32_t& codePoint);
void appendUtf8(std::string& out, char32_t codePoint);
bool isWellFormedUtf8(std::string_view text);
bool isAscii(std::string_view text);

// The Unicode code point of a Windows-1252 byte. The five bytes the code page
// leaves unused (0x81, 0x8D, 0x8F, 0x90, 0x9D) stand for the control
// characters of the same number, as Windows reads them.
char32_t codePointOfWindows1252(uint8_t byte);
// The Windows-1252 byte of a code point; nothing when the code page has none.
std::optional<uint8_t> windows1252FromCodePoint(char32_t codePoint);

// Windows-1252 bytes as UTF-8: every byte is one character.
std::string utf8FromWindows1252(std::string_view bytes);
// UTF-8 as Windows-1252 bytes; nothing when a character has no Windows-1252
// form or the text is not well-formed UTF-8.
std::optional<std::string> windows1252FromUtf8(std::string_view text);
// UTF-8 as it is, and any other bytes read as Windows-1252: how a text of
// unknown kind (an old file's field, a line of an 8-bit file) is taken in.
std::string utf8FromUnknownBytes(std::string_view bytes);
// Bytes of a file that says it is UTF-8, with each stray byte shown as U+FFFD,
// never guessed at; replaced tells whether there was one.
std::string utf8WithStrayBytesMarked(std::string_view bytes, bool& replaced);

// Counting and cutting by whole characters.
std::size_t characterCount(std::string_view text);
std::string_view firstCharacters(std::string_view text, std::size_t count);
std::string_view wholeCharactersWithin(std::string_view text, std::size_t byteCount);  // at most byteCount bytes

// Upper and lower case, character by character ("ł" and "Ł", "ș" and "Ș";
// a character with no single-character counterpart stays as it is).
std::string upperCase(std::string_view text);
void appendUpperCase(std::string& out, std::string_view text);  // without a string of its own
std::string lowerCase(std::string_view text);
char32_t upperCaseOf(char32_t codePoint);
char32_t lowerCaseOf(char32_t codePoint);
bool isLetter(char32_t codePoint);
bool isCombiningMark(char32_t codePoint);  // an accent that sits on the character before it

// The composed form (Unicode NFC) a text is kept in: an "e" followed by a
// combining diaeresis becomes the one character "ë". Text that is not
// well-formed UTF-8 is first taken as utf8FromUnknownBytes does.
std::string composedForm(std::string_view text);

}  // namespace tallowby
