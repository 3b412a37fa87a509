#pragma once
// Finding a sentence among the comment bank's 27,000: the sentences that hold
// every word a teacher typed, in any order and whatever their case. A typed
// word matches a word of the sentence that starts with it ("read" finds
// "reads" and "reading"), so a teacher need not guess the ending.
#include <cstddef>
#include <string_view>
#include <vector>

#include "comments/comment_bank.h"

namespace tallowby {

struct SentenceMatch {
    int subject = 0, section = 0, item = 0, alternative = 0;  // from 0
    bool operator==(const SentenceMatch&) const = default;
};

// Matches in the bank's order (subject, then section, item and alternative),
// at most `limit` of them; none when the query holds no word.
std::vector<SentenceMatch> findSentences(const CommentBank& bank, std::string_view query, std::size_t limit);

// The words of a text in lower case: runs of letters and digits, with an
// apostrophe inside a word kept ("don't"; a typographic one as ').
std::vector<std::string> lowerCaseWords(std::string_view text);

}  // namespace tallowby
