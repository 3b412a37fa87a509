#pragma once
// Turning the bytes of a teacher's text file into UTF-8 lines. A file
// saved from a spreadsheet may be UTF-8 (with or without a byte-order mark);
// older files are 8-bit and are taken byte for byte.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tallowby {

struct TextLine {
    std::string text;            // UTF-8, no line end
    bool hadUnmappable = false;  // a byte that was no UTF-8 in a UTF-8 file became U+FFFD
};

// UTF-8 when the file starts with a byte-order mark, or when all of it is
// valid UTF-8 and holds at least one multi-byte sequence.
bool looksLikeUtf8(std::span<const uint8_t> bytes);
bool startsWithByteOrderMark(std::span<const uint8_t> bytes);

// Hands out a file's lines one at a time into the same TextLine, so that
// reading a large file never holds all of its lines at once. Splits at CR LF,
// LF or CR; a line end at the very end adds no empty line.
class TextLineReader {
public:
    explicit TextLineReader(std::span<const uint8_t> bytes);
    // The next line into `line` (its text replaced); false after the last.
    bool next(TextLine& line);

private:
    std::span<const uint8_t> bytes_;
    std::size_t start_ = 0;
    bool utf8_;
};

// Every line at once, as the reader hands them out.
std::vector<TextLine> splitTextLines(std::span<const uint8_t> bytes);

}  // namespace tallowby
