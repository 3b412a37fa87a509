// Reading and writing the comment files of the bank.
#include "comments/comment_files.h"

#include "app/shared_routines.h"
#include "store/file_io.h"

namespace tallowby {

namespace {

std::string subjectFolder(const AppState& s, int subject) {
    return s.programFolder + "/SENTEXT/Sub" + std::to_string(subject + 1);
}

}  // namespace

std::string comfname(const AppState& s, int item, int subject) {
    const std::string n = std::to_string(subject + 1);
    return subjectFolder(s, subject) + "/S" + n + "C" + std::to_string(item + 1) + ".txt";
}

void savecom(AppState& s, int item, int subject) {
    const std::string path = comfname(s, item, subject);
    const std::string folder = subjectFolder(s, subject);
    s.savingFile = path;
    try {
        // Only the subject's own folder is made; SENTEXT must be there already.
        if (!fileio::exists(folder)) fileio::makeDirectory(folder);
        const std::string bytes = commentFileBytes(s.commentBank, item, subject);
        fileio::replaceFile(path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
    s.savingFile.clear();
    s.commentBank.setItemPresent(subject, item, 1);
}

void loadcom(AppState& s, int item, int subject) {
    const std::string path = comfname(s, item, subject);
    s.readingFile = path;
    try {
        if (!fileio::exists(path) || fileio::isDirectory(path)) {
            s.readingFile.clear();
            return;
        }
        const std::vector<uint8_t> bytes = fileio::readAll(path);
        parseCommentFile(std::string_view(reinterpret_cast<const char*>(bytes.data()), bytes.size()),
                         s.commentBank, item, subject);
    } catch (const IoError& error) {
        reportReadError(s, error);
    }
    s.readingFile.clear();
    s.commentBank.setItemPresent(subject, item, 1);
}

void loadallcom(AppState& s) {
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int item = 0; item < kItems; ++item) loadcom(s, item, subject);
}

}  // namespace tallowby
