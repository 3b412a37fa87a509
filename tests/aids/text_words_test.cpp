// Splitting texts into the words the spelling checker looks at.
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
        {"café naïve Šuma", {"café", "naïve", "Šuma"}},
        {"Łucja Wiśniewska, Dvořák; Yılmaz Ștefan", {"Łucja", "Wiśniewska", "Dvořák", "Yılmaz", "Ștefan"}},
        {"Nguyễn Văn An, Siân", {"Nguyễn", "Văn", "An", "Siân"}},
        {"Zoe\xCC\x88 reads", {"Zoe\xCC\x88", "reads"}},              // a combining mark stays with its letter
        {"Алёна и Γιώργος", {"Алёна", "и", "Γιώργος"}},
        {"X’s book, O’Brien", {"X’s", "book", "O’Brien"}},            // the typographic apostrophe
        {"‘quoted’ 😀 word", {"quoted", "word"}},
        {"pairs \"ai\" and “wos” for was", {"pairs", "and", "for", "was"}},  // quoted: mentioned, not used
        {"an “open quote", {"an", "open", "quote"}},
        {"bad \xE9 byte", {"bad", "byte"}},                            // no UTF-8: no letter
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
    EXPECT_EQ(wordAt("Łucja wrote", 7), (WordSpan{7, 5}));  // positions are bytes: "Ł" is two
}

}  // namespace
}  // namespace tallowby
