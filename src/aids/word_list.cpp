#include "aids/word_list.h"

#include "aids/text_words.h"
#include "exchange/text_lines.h"
#include "store/unicode_text.h"
#include "store/file_io.h"
#include "store/fixed_text.h"

namespace tallowby {

std::string wordListPath(const std::string& programFolder) { return programFolder + "/" + kWordListName; }

WordList WordList::read(const std::string& path) {
    WordList list;
    list.path_ = path;
    if (!fileio::exists(path)) return list;
    const std::vector<uint8_t> bytes = fileio::readAllUpTo(path, kLargestWordList);
    for (const TextLine& line : splitTextLines(bytes)) {
        const std::string word = trimSpaces(line.text);
        if (!word.empty()) list.remember(word);
    }
    return list;
}

void WordList::remember(const std::string& word) {
    words_.insert(word);
    capitals_.insert(upperCase(word));
}

bool WordList::knows(std::string_view word) const {
    if (word.empty()) return false;
    if (words_.contains(word) || words_.contains(lowerCase(word))) return true;
    return upperCase(word) == word && capitals_.contains(word);
}

void WordList::add(const std::string& word) {
    if (words_.contains(word)) return;
    std::vector<uint8_t> bytes;
    if (fileio::exists(path_)) bytes = fileio::readAllUpTo(path_, kLargestWordList);
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes.insert(bytes.end(), {'\r', '\n'});
    // A file saved as UTF-8 by a text editor stays UTF-8.
    const std::string written = looksLikeUtf8(bytes) ? utf8FromWindows1252(word) : word;
    bytes.insert(bytes.end(), written.begin(), written.end());
    bytes.insert(bytes.end(), {'\r', '\n'});
    fileio::replaceFile(path_, bytes);
    remember(word);
}

}  // namespace tallowby
