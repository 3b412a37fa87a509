#include "aids/speller.h"

#include <array>

#include "store/unicode_text.h"

namespace tallowby {

namespace {

// The placeholder and the pronouns the name rules put in or take out.
constexpr std::array<std::string_view, 17> kAlwaysKnown = {
    "X",   "he",   "He",  "she",    "She",     "his",     "His",     "her",   "Her",
    "hers", "him", "Him", "himself", "Himself", "herself", "Herself", "Hers"};

bool alwaysKnown(std::string_view word) {
    for (std::string_view known : kAlwaysKnown)
        if (word == known) return true;
    return false;
}

// "X's" -> "X", "Łucja’s" -> "Łucja"; "Jess'" is already cut at its
// apostrophe by the word splitter.
std::string_view withoutPossessive(std::string_view word) {
    for (std::string_view ending : {std::string_view("'s"), std::string_view("\u2019s")})
        if (word.size() > ending.size() && word.ends_with(ending)) return word.substr(0, word.size() - ending.size());
    return word;
}

}  // namespace

Speller::Speller(std::shared_ptr<Dictionary> dictionary, WordList words, NameTest isName)
    : dictionary_(std::move(dictionary)), words_(std::move(words)), isName_(std::move(isName)) {}

bool Speller::dictionaryKnows(std::string_view word) {
    if (!dictionary_) return true;  // without a dictionary nothing is flagged
    const auto found = asked_.find(word);
    if (found != asked_.end()) return found->second;
    const bool known = dictionary_->knows(word);
    asked_.emplace(std::string(word), known);
    return known;
}

bool Speller::knows(std::string_view typed) {
    // Text from a window may hold a decomposed "ë"; the lists hold composed words.
    const std::string composed = isAscii(typed) ? std::string() : composedForm(typed);
    const std::string_view word = composed.empty() ? typed : std::string_view(composed);
    const std::string_view stem = withoutPossessive(word);
    if (alwaysKnown(word) || alwaysKnown(stem)) return true;
    if (words_.knows(word) || words_.knows(stem)) return true;
    if (dictionaryKnows(word)) return true;
    return isName_ && (isName_(word) || isName_(stem));
}

std::vector<WordSpan> Speller::unknownWords(std::string_view text) {
    std::vector<WordSpan> unknown;
    for (const WordSpan& word : wordsOf(text))
        if (!knows(text.substr(word.start, word.length))) unknown.push_back(word);
    return unknown;
}

std::vector<std::string> Speller::suggestions(std::string_view word) {
    if (!dictionary_) return {};
    return dictionary_->suggestions(word);
}

}  // namespace tallowby
