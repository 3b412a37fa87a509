#pragma once
// The British English dictionary (Hunspell, Debian's hunspell-en-gb), read
// once per process and never changed afterwards: the teacher's own words live
// in the word list, not here. Words are UTF-8, as the dictionary is.
#include <memory>
#include <string>
#include <string_view>
#include <vector>

namespace tallowby {

inline constexpr const char* kDictionaryAff = "/usr/share/hunspell/en_GB.aff";
inline constexpr const char* kDictionaryDic = "/usr/share/hunspell/en_GB.dic";

class Dictionary {
public:
    ~Dictionary();
    Dictionary(const Dictionary&) = delete;
    Dictionary& operator=(const Dictionary&) = delete;

    // The dictionary of this machine, loaded on first use; null when its files
    // are missing (then missingDictionaryMessage() says what to install).
    static std::shared_ptr<Dictionary> british();
    // A dictionary from other files (tests); null when either is missing.
    static std::shared_ptr<Dictionary> load(const std::string& affPath, const std::string& dicPath);

    bool knows(std::string_view word);
    // Corrections, best first.
    std::vector<std::string> suggestions(std::string_view word);

private:
    struct Engine;
    explicit Dictionary(std::unique_ptr<Engine> engine);
    std::unique_ptr<Engine> engine_;
};

std::string missingDictionaryMessage();

}  // namespace tallowby
