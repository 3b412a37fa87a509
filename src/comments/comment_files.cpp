// Reading and writing the comment files of the bank.
#include "comments/comment_files.h"

#include "store/file_io.h"

namespace tallowby {

namespace {

// Subject is 0-based while the folder names count from 1, so subject 0 lives in Sub1.
std::string subjectFolder(const ProgramFiles& files, int subject) {
    return files.commentFolder() + "/Sub" + std::to_string(subject + 1);
}

}  // namespace

// Both numbers are shown 1-based: item 4 of subject 2 gives Sub3/S3C5.txt.
std::string commentFilePath(const ProgramFiles& files, int item, int subject) {
    const std::string n = std::to_string(subject + 1);
    return subjectFolder(files, subject) + "/S" + n + "C" + std::to_string(item + 1) + ".txt";
}

void saveCommentFile(const ProgramFiles& files, CommentBank& bank, int item, int subject) {
    const std::string path = commentFilePath(files, item, subject);
    const std::string folder = subjectFolder(files, subject);
    // Only the subject's own folder is made; SENTEXT must be there already.
    if (!fileio::exists(folder)) fileio::makeDirectory(folder);
    const std::string bytes = commentFileBytes(bank, item, subject);
    // The item is marked present only after replaceFile returns, so a throw leaves the flag as it
    // was.
    fileio::replaceFile(path, std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    bank.setItemPresent(subject, item, 1);
}

void loadCommentFile(const ProgramFiles& files, CommentBank& bank, int item, int subject) {
    const std::string path = commentFilePath(files, item, subject);
    const auto bytes = fileio::readIfFileUpTo(path, kLargestCommentFile);
    // No file: the bank keeps the texts it already had, and the item is not marked present.
    if (!bytes) return;
    // The limit counts every byte the block holds, including bytes left behind by replaced texts,
    // plus this file's raw size. It is checked before parsing, so nothing of a refused file enters
    // the bank.
    if (bank.heldBytes() + bytes->size() > kLargestCommentBank) {
        throw IoError(kFileTooLarge, "The comment bank would hold more than " +
                                         std::to_string(kLargestCommentBank >> 20) + " MB with it", path);
    }
    parseCommentFile(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), bank, item, subject);
    bank.setItemPresent(subject, item, 1);
}

CommentBankRead readCommentBank(const ProgramFiles& files) {
    CommentBankRead read;
    try {
        // Files are read subject by subject, item by item. The first IoError stops both loops: the
        // files read before it stay in the bank and later ones are not read. Other exceptions pass
        // through.
        for (int subject = 0; subject < kSubjects; ++subject)
            for (int item = 0; item < kItems; ++item) loadCommentFile(files, read.bank, item, subject);
    } catch (const IoError& error) {
        read.failure = error;
    }
    return read;
}

}  // namespace tallowby
