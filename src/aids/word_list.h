#pragma once
// The teacher's word list: words the dictionary does not know but the
// teacher does ("Makaton", a school's name). A plain text file in the program
// folder, one word a line, shared by the window and the batch tool. The file
// is UTF-8 (a list from an older copy, in Windows-1252, is read too); a word
// added is appended with CR LF in the file's own kind, the rest of the file
// kept as the teacher left it.
#include <cstdint>
#include <set>
#include <string>
#include <string_view>

namespace tallowby {

inline constexpr const char* kWordListName = "wordlist.txt";
// Far more than any teacher's list of words (a 4 MB list holds some 400,000):
// a larger file is refused with a message rather than held.
inline constexpr uint64_t kLargestWordList = 4u << 20;
std::string wordListPath(const std::string& programFolder);

class WordList {
public:
    WordList() = default;
    explicit WordList(std::string path) : path_(std::move(path)) {}  // empty, kept at path
    // A missing file is an empty list; an unreadable one throws IoError.
    static WordList read(const std::string& path);

    // Known as written, in lower case ("phonics" covers "Phonics"), or in
    // capitals when the list holds it in any case ("Makaton" covers "MAKATON").
    bool knows(std::string_view word) const;
    // Appends word to the file (read afresh, replaced safely) and to the list;
    // IoError when the file cannot be written, the list unchanged then.
    void add(const std::string& word);

    const std::string& path() const { return path_; }
    std::size_t size() const { return words_.size(); }

private:
    void remember(const std::string& word);
    std::string path_;
    std::set<std::string, std::less<>> words_;
    std::set<std::string, std::less<>> capitals_;
};

}  // namespace tallowby
