/*
 * Reads the comment bank from one text file per subject and writes it out as one comment file per
 * subject and item. readCommentSources lists the folder's .txt files, sorts them, maps each to a
 * subject by its two-digit prefix and hands it to readSubject, which fills the bank block by
 * block. A map of trimmed texts, shared by all files, makes any text given twice an error naming
 * where it was first seen. writeCommentFiles writes commentFileText for each item that itemHasText
 * accepts, and otherwise asks removeFileIfHolding to drop a file holding only the empty layout.
 */
#include "bank_source.h"

#include <algorithm>
#include <filesystem>
#include <map>
#include <vector>

#include "output_files.h"
#include "source_text.h"

namespace mkdata {

using namespace tallowby;

namespace {

// Where a text was first found, so a duplicate can be reported with its file and line.
struct Place {
    std::string file;
    int line = 0;
};

// Subject number from a name like "07-number.txt"; 0 when the name is not of that form.
int subjectOfFileName(const std::string& name) {
    // The name needs a dash at index 2 and the .txt ending; its first two characters must then
    // parse as a number, otherwise the result is 0.
    if (name.size() < 7 || name[2] != '-' || !name.ends_with(".txt")) return 0;
    int n = 0;
    return parseInt(name.substr(0, 2), n) ? n : 0;
}

void readSubject(const SourceFile& file, int subject, CommentBank& bank, std::map<std::string, Place>& textsSeen) {
    // Repeated blocks are tracked per file, so the same section and item may appear once in each
    // subject.
    std::vector<std::vector<bool>> blockSeen(kSections, std::vector<bool>(kItems, false));
    int section = -1, item = -1, alternatives = 0;
    const SourceLine* blockStart = nullptr;
    // Reports a block whose header was followed by no text line; before the first header there is
    // no block to check.
    auto closeBlock = [&] {
        if (blockStart && alternatives == 0) file.fail(*blockStart, "block has no alternatives");
    };
    for (const SourceLine& line : file.lines()) {
        std::vector<int> n;
        if (line.text.starts_with("[")) {
            if (!parseBlockHeader(line.text, {"section", "item"}, n))
                file.fail(line, "expected a block header like [section 1, item 1]");
            if (n[0] < 1 || n[0] > kSections) file.fail(line, "section must be 1..6");
            if (n[1] < 1 || n[1] > kItems) file.fail(line, "item must be 1..30");
            // The previous block is checked before blockStart moves, so its error points at its
            // own header.
            closeBlock();
            section = n[0] - 1;
            item = n[1] - 1;
            if (blockSeen[section][item]) file.fail(line, "this block is given twice");
            blockSeen[section][item] = true;
            alternatives = 0;
            blockStart = &line;
            continue;
        }
        if (!blockStart) file.fail(line, "expected a [section s, item i] line first");
        if (alternatives == kAlternatives) file.fail(line, "more than 10 alternatives in one block");
        const std::string text = trim(line.text);
        // try_emplace keeps the first place, so the message names the earliest occurrence, in this
        // file or one read before it; texts are compared after trimming.
        const auto [seen, fresh] = textsSeen.try_emplace(text, Place{file.path(), line.number});
        if (!fresh)
            file.fail(line, "the same text is already at " + seen->second.file + ":" + std::to_string(seen->second.line));
        // The post-increment stores this text at the current alternative index, 0 for a block's
        // first line, and then counts it.
        bank.setText(subject, section, item, alternatives++, text);
    }
    closeBlock();
}

}  // namespace

CommentBank readCommentSources(const std::string& folder) {
    namespace fs = std::filesystem;
    std::error_code ec;
    std::vector<fs::path> paths;
    // The error_code overloads keep listing failures from throwing; the loop stops at the first
    // error, which is reported just after.
    for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec))
        if (it->path().extension() == ".txt") paths.push_back(it->path());
    if (ec) throw SourceError(folder + ": cannot be listed: " + ec.message());
    // Sorting fixes the reading order, so which file counts as the first holder of a duplicate
    // text or subject does not depend on directory order.
    std::sort(paths.begin(), paths.end());

    CommentBank bank;
    std::vector<std::string> subjectFile(kSubjects);
    std::map<std::string, Place> textsSeen;
    for (const fs::path& path : paths) {
        const int number = subjectOfFileName(path.filename().string());
        if (number < 1 || number > kSubjects)
            throw SourceError(path.string() + ": name must begin with the subject number 01..15 and a dash");
        if (!subjectFile[number - 1].empty())
            throw SourceError(path.string() + ": subject " + std::to_string(number) + " is already in " + subjectFile[number - 1]);
        subjectFile[number - 1] = path.string();
        readSubject(SourceFile(path.string()), number - 1, bank, textsSeen);
    }
    for (int s = 0; s < kSubjects; ++s)
        if (subjectFile[s].empty()) throw SourceError(folder + ": no file for subject " + std::to_string(s + 1));
    return bank;
}

// Alternative is the outer loop and section the inner one, giving labels 1a..1f, then 2a and so on
// up to 10f, each followed by its text, possibly empty.
std::string commentFileText(const CommentBank& bank, int subject, int item) {
    std::string out;
    for (int n = 1; n <= kAlternatives; ++n)
        for (int section = 0; section < kSections; ++section) {
            out += std::to_string(n) + static_cast<char>('a' + section) + "\r\n";
            out += bank.text(subject, section, item, n - 1);
            out += "\r\n";
        }
    return out;
}

bool itemHasText(const CommentBank& bank, int subject, int item) {
    for (int section = 0; section < kSections; ++section)
        for (int n = 0; n < kAlternatives; ++n)
            if (!bank.text(subject, section, item, n).empty()) return true;
    return false;
}

void writeCommentFiles(const CommentBank& bank, const std::string& sentextFolder) {
    const CommentBank none;
    for (int s = 0; s < kSubjects; ++s) {
        const std::string sub = std::to_string(s + 1);
        const std::string folder = sentextFolder + "/Sub" + sub;
        makeFolder(folder);
        for (int i = 0; i < kItems; ++i) {
            // For subject index 0 and item index 4 this is <folder>/Sub1/S1C5.txt.
            const std::string path = folder + "/S" + sub + "C" + std::to_string(i + 1) + ".txt";
            if (itemHasText(bank, s, i))
                writeFile(path, commentFileText(bank, s, i));
            else
                removeFileIfHolding(path, commentFileText(none, s, i));  // left by an older bank
        }
    }
}

}  // namespace mkdata
