#pragma once
// The words of a text (UTF-8) as the spelling checker sees them: runs of
// letters in any script, with apostrophes (' and ’) inside a word kept
// ("X's", "O’Brien", "don't"). Hyphens, digits, spaces and punctuation
// separate words; a run holding a digit ("Year3", "10th") is no word to
// check. Words between double quotation marks (" “ ”) are mentioned, not used
// (the sounds "ai" and "ee", a pupil's "wos" for "was"), so they are not
// words to check either; a quotation mark that is never closed is plain
// punctuation. Positions and lengths are byte offsets into the UTF-8 text: a
// window that shows the text maps them to its own positions
// (ui/aids/text_positions.h).
#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace tallowby {

struct WordSpan {
    std::size_t start = 0;   // byte offset
    std::size_t length = 0;  // in bytes
    bool operator==(const WordSpan&) const = default;
};

std::vector<WordSpan> wordsOf(std::string_view text);

// The word at byte position at (inside it or just after it), or nothing.
std::optional<WordSpan> wordAt(std::string_view text, std::size_t at);

}  // namespace tallowby
