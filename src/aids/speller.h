#pragma once
// Which words of a text are unknown: not in the dictionary, not in the
// teacher's word list, not the placeholder "X", not a pronoun and not a
// pupil's name (the name test is given by the caller, since the names change
// while the program runs). "X's" and "Jane's" count as the word before "'s".
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "aids/dictionary.h"
#include "aids/text_words.h"
#include "aids/word_list.h"

namespace tallowby {

class Speller {
public:
    using NameTest = std::function<bool(std::string_view word)>;

    Speller(std::shared_ptr<Dictionary> dictionary, WordList words, NameTest isName = {});

    bool knows(std::string_view word);
    std::vector<WordSpan> unknownWords(std::string_view text);
    std::vector<std::string> suggestions(std::string_view word);
    WordList& wordList() { return words_; }

private:
    bool dictionaryKnows(std::string_view word);

    std::shared_ptr<Dictionary> dictionary_;
    WordList words_;
    NameTest isName_;
    std::map<std::string, bool, std::less<>> asked_;  // the dictionary's answers so far
};

}  // namespace tallowby
