// Splitting texts into the words the spelling checker looks at, and the
// code page conversions the dictionary needs.
#include <gtest/gtest.h>

#include "aids/text_words.h"

namespace tallowby {
namespace {

std::vector<std::string> words(const std::string& text) {
    std::vector<std::string> out;
    for (const WordSpan& w : wordsOf(text)) out.push_back(text.substr(w.start, w.length));
    return out;
}

TEST(TextWords, SplitsAtWhatIsNoLetter) {
    using List = std::vector<std::string>;
    const std::pair<std::string, List> cases[] = {
        {"X reads well.", {"X", "reads", "well"}},
        {"X's parent won't help", {"X's", "parent", "won't", "help"}},
        {"'quoted' words' end", {"quoted", "words", "end"}},        // quotation marks are not the word
        {"self-esteem, Year3 and 10th", {"self", "esteem", "and"}},  // a run with a digit is skipped
        {"caf\xE9 na\xEFve \x8Auma", {"caf\xE9", "na\xEFve", "\x8Auma"}},  // café naïve Šuma
        {"X\x92s book", {"X\x92s", "book"}},                          // the typographic apostrophe
        {"pairs \"ai\" and \x93wos\x94 for was", {"pairs", "and", "for", "was"}},  // quoted: mentioned, not used
        {"an \"open quote", {"an", "open", "quote"}},               // never closed: plain punctuation
        {"", {}},
        {" ... ", {}},
    };
    for (const auto& [text, expected] : cases) EXPECT_EQ(words(text), expected) << text;
}

TEST(TextWords, WordAtFindsTheWordAroundAPosition) {
    const std::string text = "X reeds well";
    EXPECT_EQ(wordAt(text, 4), (WordSpan{2, 5}));
    EXPECT_EQ(wordAt(text, 7), (WordSpan{2, 5}));  // just after it, where a click often lands
    EXPECT_EQ(wordAt("a  b", 2), std::nullopt);
}

}  // namespace
}  // namespace tallowby
