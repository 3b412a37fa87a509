#include "aids/text_words.h"

#include <cstdint>

#include "store/unicode_text.h"

namespace tallowby {

namespace {

enum class Kind { Other, Letter, Digit, Apostrophe, DoubleQuote };

Kind kindOf(char32_t c) {
    if (c < 0x80) {
        if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return Kind::Letter;
        if (c >= '0' && c <= '9') return Kind::Digit;
        if (c == '\'') return Kind::Apostrophe;
        if (c == '"') return Kind::DoubleQuote;
        return Kind::Other;
    }
    if (c == U'\u2019') return Kind::Apostrophe;                      // ’
    if (c == U'\u201C' || c == U'\u201D') return Kind::DoubleQuote;  // “ ”
    // A combining mark belongs to the letter before it (a decomposed "ë").
    return isLetter(c) || isCombiningMark(c) ? Kind::Letter : Kind::Other;
}

// One character of text at i: its kind, and its length in bytes (a byte that
// is no UTF-8 is a character of its own, and no letter).
Kind characterAt(std::string_view text, std::size_t i, std::size_t& length) {
    char32_t c = 0;
    length = decodeUtf8At(text, i, c);
    if (length == 0) {
        length = 1;
        return Kind::Other;
    }
    return kindOf(c);
}

bool isWordPart(Kind k) { return k == Kind::Letter || k == Kind::Digit || k == Kind::Apostrophe; }

// The word of one run of word characters [begin, end): apostrophes at its
// ends are quotation marks, not part of the word.
std::optional<WordSpan> wordOfRun(std::string_view text, std::size_t begin, std::size_t end) {
    std::size_t length = 0;
    while (begin < end && characterAt(text, begin, length) == Kind::Apostrophe) begin += length;
    while (end > begin) {
        std::size_t last = end - 1;  // the start of the run's last character
        while (last > begin && (static_cast<uint8_t>(text[last]) & 0xC0) == 0x80) --last;
        if (characterAt(text, last, length) != Kind::Apostrophe) break;
        end = last;
    }
    if (begin == end) return std::nullopt;
    for (std::size_t i = begin; i < end; ++i)
        if (text[i] >= '0' && text[i] <= '9') return std::nullopt;
    return WordSpan{begin, end - begin};
}

}  // namespace

std::vector<WordSpan> wordsOf(std::string_view text) {
    std::vector<WordSpan> words;
    std::size_t i = 0, length = 0;
    while (i < text.size()) {
        const Kind kind = characterAt(text, i, length);
        if (kind == Kind::DoubleQuote) {
            const std::size_t open = length;
            std::size_t close = i + open;
            while (close < text.size() && characterAt(text, close, length) != Kind::DoubleQuote) close += length;
            i = close < text.size() ? close + length : i + open;  // a quotation is passed over whole
            continue;
        }
        if (!isWordPart(kind)) {
            i += length;
            continue;
        }
        const std::size_t begin = i;
        while (i < text.size() && isWordPart(characterAt(text, i, length))) i += length;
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
