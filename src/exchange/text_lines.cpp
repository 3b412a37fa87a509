// Line splitting and UTF-8 to Windows-1252 conversion of imported text files.
#include "exchange/text_lines.h"

#include <array>
#include <cstring>

namespace tallowby {

namespace {

constexpr std::array<uint8_t, 3> kByteOrderMark{0xEF, 0xBB, 0xBF};

// Decodes one UTF-8 sequence at bytes[i]. Returns its length, or 0 when the
// bytes there are not a well-formed, shortest-form sequence.
std::size_t decodeUtf8(std::span<const uint8_t> bytes, std::size_t i, uint32_t& codePoint) {
    const uint8_t lead = bytes[i];
    std::size_t length = 0;
    uint32_t min = 0;
    if (lead < 0x80) {
        codePoint = lead;
        return 1;
    } else if ((lead & 0xE0) == 0xC0) {
        length = 2, codePoint = lead & 0x1F, min = 0x80;
    } else if ((lead & 0xF0) == 0xE0) {
        length = 3, codePoint = lead & 0x0F, min = 0x800;
    } else if ((lead & 0xF8) == 0xF0) {
        length = 4, codePoint = lead & 0x07, min = 0x10000;
    } else {
        return 0;
    }
    if (i + length > bytes.size()) return 0;
    for (std::size_t k = 1; k < length; ++k) {
        const uint8_t next = bytes[i + k];
        if ((next & 0xC0) != 0x80) return 0;
        codePoint = (codePoint << 6) | (next & 0x3F);
    }
    if (codePoint < min || codePoint > 0x10FFFF || (codePoint >= 0xD800 && codePoint <= 0xDFFF)) return 0;
    return length;
}

// Code points of Windows-1252 bytes 0x80..0x9F; 0 where the byte is unused.
constexpr std::array<uint16_t, 32> kHighControls{
    0x20AC, 0,      0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021, 0x02C6, 0x2030, 0x0160,
    0x2039, 0x0152, 0,      0x017D, 0,      0,      0x2018, 0x2019, 0x201C, 0x201D, 0x2022,
    0x2013, 0x2014, 0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0,      0x017E, 0x0178};

}  // namespace

bool startsWithByteOrderMark(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == kByteOrderMark[0] && bytes[1] == kByteOrderMark[1] &&
           bytes[2] == kByteOrderMark[2];
}

namespace {

// One line's bytes, without its line end, into `line` as Windows-1252 text:
// converted from UTF-8 when utf8, else byte for byte.
void decodeLine(std::span<const uint8_t> bytes, bool utf8, TextLine& line) {
    line.hadUnmappable = false;
    if (!utf8) {
        line.text.assign(bytes.begin(), bytes.end());
        return;
    }
    line.text.clear();
    line.text.reserve(bytes.size());
    std::size_t i = 0;
    while (i < bytes.size()) {
        uint32_t codePoint = 0;
        std::size_t length = decodeUtf8(bytes, i, codePoint);
        if (length == 0) {  // only reachable after a byte-order mark: a stray byte
            line.text += '?';
            line.hadUnmappable = true;
            ++i;
            continue;
        }
        const uint8_t mapped = windows1252FromCodePoint(codePoint);
        if (mapped == 0 && codePoint != 0) {
            line.text += '?';
            line.hadUnmappable = true;
        } else {
            line.text += static_cast<char>(mapped);
        }
        i += length;
    }
}

}  // namespace

char16_t codePointOfWindows1252(uint8_t byte) {
    if (byte < 0x80 || byte > 0x9F) return byte;
    const uint16_t mapped = kHighControls[byte - 0x80];
    return mapped != 0 ? mapped : byte;
}

uint8_t windows1252FromCodePoint(uint32_t codePoint) {
    if (codePoint < 0x80 || (codePoint >= 0xA0 && codePoint <= 0xFF)) return static_cast<uint8_t>(codePoint);
    for (std::size_t k = 0; k < kHighControls.size(); ++k) {
        if (kHighControls[k] != 0 && kHighControls[k] == codePoint) return static_cast<uint8_t>(0x80 + k);
    }
    return 0;
}

bool looksLikeUtf8(std::span<const uint8_t> bytes) {
    if (startsWithByteOrderMark(bytes)) return true;
    bool multiByte = false;  // at least one sequence of more than one byte
    std::size_t i = 0;
    while (i < bytes.size()) {
        if (bytes[i] < 0x80) {  // plain ASCII, most of any file: passed over eight bytes at a step
            ++i;
            for (uint64_t word; i + 8 <= bytes.size(); i += 8) {
                std::memcpy(&word, bytes.data() + i, 8);
                if (word & 0x8080808080808080ull) break;
            }
            continue;
        }
        uint32_t codePoint = 0;
        const std::size_t length = decodeUtf8(bytes, i, codePoint);
        if (length == 0) return false;  // not a well-formed, shortest-form sequence
        multiByte = multiByte || length > 1;
        i += length;
    }
    return multiByte;
}

namespace {

// Where the line that starts at `start` ends: its first CR or LF, or the end
// of bytes. Line ends are looked for with memchr, many bytes at a step.
std::size_t lineEndFrom(std::span<const uint8_t> bytes, std::size_t start) {
    const std::size_t n = bytes.size();
    const auto* data = bytes.data();
    const auto* lf = static_cast<const uint8_t*>(std::memchr(data + start, '\n', n - start));
    const std::size_t limit = lf ? static_cast<std::size_t>(lf - data) : n;
    const auto* cr = static_cast<const uint8_t*>(std::memchr(data + start, '\r', limit - start));
    return cr ? static_cast<std::size_t>(cr - data) : limit;
}

}  // namespace

TextLineReader::TextLineReader(std::span<const uint8_t> bytes) : bytes_(bytes), utf8_(looksLikeUtf8(bytes)) {
    if (startsWithByteOrderMark(bytes_)) bytes_ = bytes_.subspan(3);
}

bool TextLineReader::next(TextLine& line) {
    const std::size_t n = bytes_.size();
    if (start_ >= n) return false;
    std::size_t end = lineEndFrom(bytes_, start_);
    decodeLine(bytes_.subspan(start_, end - start_), utf8_, line);
    if (end < n && bytes_[end] == '\r' && end + 1 < n && bytes_[end + 1] == '\n') ++end;
    start_ = end + 1;
    return true;
}

std::vector<TextLine> splitTextLines(std::span<const uint8_t> bytes) {
    TextLineReader reader(bytes);
    std::vector<TextLine> lines;
    for (TextLine line; reader.next(line);) lines.push_back(line);
    return lines;
}

}  // namespace tallowby
