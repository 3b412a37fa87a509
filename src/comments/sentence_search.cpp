/*
 * Finds comment-bank texts that contain every query word as the start of one of their own words,
 * case aside. Query and texts are split the same way, at anything that is not a letter, a digit or
 * an apostrophe inside a word. The search walks subject, section, item and alternative in that
 * order, so matches come out in that order and stop at the limit.
 */
#include "comments/sentence_search.h"

#include <algorithm>
#include <string>

#include "store/unicode_text.h"

namespace tallowby {

namespace {

bool isWordCharacter(char32_t c) { return (c >= '0' && c <= '9') || isLetter(c); }
bool isApostrophe(char32_t c) { return c == '\'' || c == U'\u2019'; }

// Whether one of words starts with prefix.
bool someWordStartsWith(const std::vector<std::string>& words, const std::string& prefix) {
    // A prefix match: "read" finds "reading" and "reader" as well as "read".
    return std::any_of(words.begin(), words.end(), [&](const std::string& w) { return w.starts_with(prefix); });
}

}  // namespace

std::vector<std::string> lowerCaseWords(std::string_view text) {
    const std::string lower = lowerCase(text);
    std::vector<std::string> words;
    std::string word;
    for (std::size_t i = 0; i < lower.size();) {
        char32_t c = 0;
        std::size_t length = decodeUtf8At(lower, i, c);
        // A byte that starts no valid UTF-8 sequence is stepped over as one replacement character.
        // That is not a word character, so it ends the current word.
        if (length == 0) length = 1, c = 0xFFFD;
        // An apostrophe belongs to a word only after a word character, so a leading quotation mark
        // is skipped: "'tis" gives "tis".
        const bool inWord = isWordCharacter(c) || (isApostrophe(c) && !word.empty());
        if (inWord && isApostrophe(c)) {
            word += '\'';  // typed or typographic, an apostrophe is one and the same
        } else if (inWord) {
            word.append(lower, i, length);
        } else if (!word.empty()) {
            words.push_back(std::move(word));
            word.clear();
        }
        i += length;
    }
    if (!word.empty()) words.push_back(std::move(word));
    // Example: "pupils'" becomes "pupils", while "don't" keeps its inner apostrophe.
    for (std::string& w : words) {  // an apostrophe that ended a word was a closing quotation mark
        while (w.ends_with("'")) w.pop_back();
    }
    return words;
}

std::vector<SentenceMatch> findSentences(const CommentBank& bank, std::string_view query, std::size_t limit) {
    std::vector<SentenceMatch> matches;
    const std::vector<std::string> wanted = lowerCaseWords(query);
    // A query with no words matches nothing rather than every text.
    if (wanted.empty()) return matches;
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int section = 0; section < kSections; ++section)
            for (int item = 0; item < kItems; ++item)
                for (int alternative = 0; alternative < kAlternatives; ++alternative) {
                    const std::string_view text = bank.text(subject, section, item, alternative);
                    // Empty texts are skipped, and so is a whole bank that was never filled.
                    if (text.empty()) continue;
                    const std::vector<std::string> words = lowerCaseWords(text);
                    // Several query words may match the same word of the text: "re" and "rea" are
                    // both found in "reading".
                    const bool all = std::all_of(wanted.begin(), wanted.end(),
                                                 [&](const std::string& w) { return someWordStartsWith(words, w); });
                    if (!all) continue;
                    matches.push_back({subject, section, item, alternative});
                    // The count is checked after each push, so a limit of 0 still returns the
                    // first match.
                    if (matches.size() >= limit) return matches;
                }
    return matches;
}

}  // namespace tallowby
