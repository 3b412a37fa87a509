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

namespace {

// The bytes word is appended as, in the file's own kind: a UTF-8 (or plain
// ASCII) file takes UTF-8; an old 8-bit file takes Windows-1252 while the
// word can be written so, and otherwise is turned whole into UTF-8 with a
// byte-order mark, every word it held kept.
void appendInKindOfFile(std::vector<uint8_t>& bytes, const std::string& word) {
    const std::string_view held(reinterpret_cast<const char*>(bytes.data()), bytes.size());
    std::string written = word;
    if (!looksLikeUtf8(bytes) && !isAscii(held)) {
        if (auto eightBit = windows1252FromUtf8(word)) {
            written = *eightBit;
        } else {
            const std::string converted = "\xEF\xBB\xBF" + utf8FromWindows1252(held);
            bytes.assign(converted.begin(), converted.end());
        }
    }
    bytes.insert(bytes.end(), written.begin(), written.end());
    bytes.insert(bytes.end(), {'\r', '\n'});
}

}  // namespace

void WordList::add(const std::string& word) {
    if (words_.contains(word)) return;
    std::vector<uint8_t> bytes;
    if (fileio::exists(path_)) bytes = fileio::readAllUpTo(path_, kLargestWordList);
    if (!bytes.empty() && bytes.back() != '\n' && bytes.back() != '\r') bytes.insert(bytes.end(), {'\r', '\n'});
    appendInKindOfFile(bytes, word);
    fileio::replaceFile(path_, bytes);
    remember(word);
}

}  // namespace tallowby
