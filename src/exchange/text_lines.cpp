// Line splitting and decoding of imported text files.
#include "exchange/text_lines.h"

#include <array>
#include <cstring>

#include "store/unicode_text.h"

namespace tallowby {

namespace {

constexpr std::array<uint8_t, 3> kByteOrderMark{0xEF, 0xBB, 0xBF};

}  // namespace

bool startsWithByteOrderMark(std::span<const uint8_t> bytes) {
    return bytes.size() >= 3 && bytes[0] == kByteOrderMark[0] && bytes[1] == kByteOrderMark[1] &&
           bytes[2] == kByteOrderMark[2];
}

namespace {

// One line's bytes, without its line end, into `line` as UTF-8: as they are
// when the file is UTF-8, else each byte read as Windows-1252. A stray byte
// in a UTF-8 file (only possible after a byte-order mark) becomes U+FFFD.
void decodeLine(std::span<const uint8_t> bytes, bool utf8, TextLine& line) {
    line.hadUnmappable = false;
    const std::string_view view(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    if (!utf8) {
        line.text = utf8FromWindows1252(view);
        return;
    }
    line.text = utf8WithStrayBytesMarked(view, line.hadUnmappable);
}

}  // namespace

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
        char32_t codePoint = 0;
        const std::size_t length = decodeUtf8At(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()), i, codePoint);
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
