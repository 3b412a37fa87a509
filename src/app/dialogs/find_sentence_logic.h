#pragma once
// "Find a Sentence" (Ctrl+F): the comment bank's sentences that hold every
// typed word, each with where it lives, and choosing one into its cell of the
// current pupil's report, as choosing it in that cell's selection dialog would.
#include <string>
#include <string_view>
#include <vector>

#include "app/app_state.h"
#include "comments/sentence_search.h"

namespace tallowby {

inline constexpr std::size_t kMostFoundSentences = 500;

struct FoundSentence {
    SentenceMatch at;
    std::string where;  // "Reading - Comprehension - Column 12"
    std::string text;   // as the bank holds it, the placeholder included
};

std::vector<FoundSentence> foundSentences(const AppState& s, std::string_view words);

// The grid goes to the sentence's subject and its cell gets the sentence;
// false, with a message, without a pupil and report or in a set opened to be
// read only, and as the selection dialog refuses (a full report).
bool chooseFoundSentence(AppState& s, const SentenceMatch& at);

}  // namespace tallowby
