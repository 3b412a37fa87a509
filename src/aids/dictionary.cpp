/*
 * Wraps Hunspell behind Dictionary, keeping it in the private Engine so dictionary.h needs no
 * Hunspell header, and turns away empty or over-long words before Hunspell sees them.
 */
#include "aids/dictionary.h"

#include <hunspell.hxx>

#include "aids/text_words.h"
#include "store/file_io.h"

namespace tallowby {

namespace {

// Hunspell gives up on longer words; so do we, without asking it.
constexpr std::size_t kLongestWord = 100;
// Suggestions are cut at eight, kept in the order Hunspell returns them.
constexpr std::size_t kMostSuggestions = 8;

}  // namespace

struct Dictionary::Engine {
    Hunspell hunspell;
    Engine(const std::string& aff, const std::string& dic) : hunspell(aff.c_str(), dic.c_str()) {}
};

Dictionary::Dictionary(std::unique_ptr<Engine> engine) : engine_(std::move(engine)) {}
Dictionary::~Dictionary() = default;

std::shared_ptr<Dictionary> Dictionary::load(const std::string& affPath, const std::string& dicPath) {
    // Only existence is checked here; either file missing gives null before Hunspell opens
    // anything.
    if (!fileio::exists(affPath) || !fileio::exists(dicPath)) return nullptr;
    return std::shared_ptr<Dictionary>(new Dictionary(std::make_unique<Engine>(affPath, dicPath)));
}

std::shared_ptr<Dictionary> Dictionary::british() {
    // A function-local static: the first call loads, and every later call shares that pointer,
    // including a null one, so files installed after the first call are not seen.
    static std::shared_ptr<Dictionary> shared = load(kDictionaryAff, kDictionaryDic);
    return shared;
}

bool Dictionary::knows(std::string_view word) {
    // Length is counted in bytes of UTF-8, so a word over 100 bytes is simply unknown.
    if (word.empty() || word.size() > kLongestWord) return false;
    return engine_->hunspell.spell(std::string(word));
}

std::vector<std::string> Dictionary::suggestions(std::string_view word) {
    std::vector<std::string> out;
    if (word.empty() || word.size() > kLongestWord) return out;
    for (const std::string& suggestion : engine_->hunspell.suggest(std::string(word))) {
        out.push_back(suggestion);
        if (out.size() == kMostSuggestions) break;
    }
    return out;
}

std::string missingDictionaryMessage() {
    return std::string("The British English dictionary (") + kDictionaryDic +
           ") is missing, so spelling cannot be checked. Please install the package hunspell-en-gb.";
}

}  // namespace tallowby
