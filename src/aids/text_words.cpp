#include "aids/text_words.h"

#include <array>
#include <cstdint>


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

}  // namespace tallowby
