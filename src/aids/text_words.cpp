#include "aids/text_words.h"

#include <array>
#include <cstdint>

#include "exchange/text_lines.h"

namespace tallowby {

namespace {

bool isLetter(uint8_t c) {
    if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
    switch (c) {
        case 0x8A: case 0x8C: case 0x8E: case 0x9A: case 0x9C: case 0x9E: case 0x9F: return true;  // Š Œ Ž š œ ž Ÿ
        default: return c >= 0xC0 && c != 0xD7 && c != 0xF7;  // À..ÿ without × and ÷
    }
}
bool isDigit(uint8_t c) { return c >= '0' && c <= '9'; }
bool isApostrophe(uint8_t c) { return c == '\'' || c == 0x92; }  // ' and ’
bool isWordByte(uint8_t c) { return isLetter(c) || isDigit(c) || isApostrophe(c); }
bool isDoubleQuote(uint8_t c) { return c == '"' || c == 0x93 || c == 0x94; }  // " “ ”

// The words of one run of word bytes [begin, end): apostrophes at its ends
// are quotation marks, not part of the word.
std::optional<WordSpan> wordOfRun(std::string_view text, std::size_t begin, std::size_t end) {
    while (begin < end && isApostrophe(static_cast<uint8_t>(text[begin]))) ++begin;
    while (end > begin && isApostrophe(static_cast<uint8_t>(text[end - 1]))) --end;
    if (begin == end) return std::nullopt;
    for (std::size_t i = begin; i < end; ++i)
        if (isDigit(static_cast<uint8_t>(text[i]))) return std::nullopt;
    return WordSpan{begin, end - begin};
}

// Code points of the bytes 0x80..0x9F: the inverse of windows1252FromCodePoint,
// worked out once from it (U+FFFD for the five unused bytes).
const std::array<uint32_t, 32>& highCodePoints() {
    static const std::array<uint32_t, 32> table = [] {
        std::array<uint32_t, 32> t;
        t.fill(0xFFFD);
        for (uint32_t cp = 0x100; cp < 0x2200; ++cp) {
            const uint8_t byte = windows1252FromCodePoint(cp);
            if (byte >= 0x80 && byte <= 0x9F) t[byte - 0x80] = cp;
        }
        return t;
    }();
    return table;
}

void appendUtf8(std::string& out, uint32_t cp) {
    if (cp < 0x80) {
        out += static_cast<char>(cp);
    } else if (cp < 0x800) {
        out += static_cast<char>(0xC0 | (cp >> 6));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    } else {
        out += static_cast<char>(0xE0 | (cp >> 12));
        out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (cp & 0x3F));
    }
}

}  // namespace

std::vector<WordSpan> wordsOf(std::string_view text) {
    std::vector<WordSpan> words;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto c = static_cast<uint8_t>(text[i]);
        if (isDoubleQuote(c)) {
            std::size_t close = i + 1;
            while (close < text.size() && !isDoubleQuote(static_cast<uint8_t>(text[close]))) ++close;
            i = close < text.size() ? close + 1 : i + 1;  // a quotation is passed over whole
            continue;
        }
        if (!isWordByte(c)) {
            ++i;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && isWordByte(static_cast<uint8_t>(text[i]))) ++i;
        if (auto word = wordOfRun(text, begin, i)) words.push_back(*word);
    }
    return words;
}

std::optional<WordSpan> wordAt(std::string_view text, std::size_t at) {
    for (const WordSpan& word : wordsOf(text))
        if (at >= word.start && at <= word.start + word.length) return word;
    return std::nullopt;
}

std::string utf8FromWindows1252(std::string_view text) {
    std::string out;
    out.reserve(text.size());
    for (const char ch : text) {
        const auto c = static_cast<uint8_t>(ch);
        appendUtf8(out, c >= 0x80 && c <= 0x9F ? highCodePoints()[c - 0x80] : c);
    }
    return out;
}

std::optional<std::string> windows1252FromUtf8(std::string_view text) {
    std::string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<uint8_t>(text[i]);
        const int length = lead < 0x80 ? 1 : (lead >> 5) == 0x6 ? 2 : (lead >> 4) == 0xE ? 3 : (lead >> 3) == 0x1E ? 4 : 0;
        if (length == 0 || i + length > text.size()) return std::nullopt;
        uint32_t cp = length == 1 ? lead : lead & (0x7F >> length);
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<uint8_t>(text[i + k]);
            if ((next & 0xC0) != 0x80) return std::nullopt;
            cp = (cp << 6) | (next & 0x3F);
        }
        const uint8_t byte = windows1252FromCodePoint(cp);
        if (byte == 0 && cp != 0) return std::nullopt;
        out += static_cast<char>(byte);
        i += length;
    }
    return out;
}

}  // namespace tallowby
