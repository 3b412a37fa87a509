/*
 * Wraps the comment bank's file routines for the program's state, turning an IoError from a single
 * save or load into the program's save or read report. The whole bank can be read on a background
 * task that captures only the program folder. loadAllCommentFiles later waits for that task.
 */
#include "app/startup/comment_bank_files.h"

#include "app/shared_routines.h"

namespace tallowby {

std::string commentFileName(const AppState& s, int item, int subject) { return commentFilePath(s.files, item, subject); }

void saveCommentFile(AppState& s, int item, int subject) {
    try {
        saveCommentFile(s.files, s.commentBank, item, subject);
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
}

void loadCommentFile(AppState& s, int item, int subject) {
    try {
        loadCommentFile(s.files, s.commentBank, item, subject);
    } catch (const IoError& error) {
        reportReadError(s, error);
    }
}

std::future<CommentBankRead> startReadingCommentBank(const std::string& programFolder) {
    // The lambda captures its own ProgramFiles by value, so the task never touches AppState while
    // the window is built.
    return std::async(std::launch::async, [files = ProgramFiles{programFolder, {}, {}}] { return readCommentBank(files); });
}

void loadAllCommentFiles(AppState& s, std::future<CommentBankRead> reading) {
    // A default-constructed future is not valid, so with no task given the bank is read here from
    // s.files.
    CommentBankRead read = reading.valid() ? reading.get() : readCommentBank(s.files);
    s.commentBank = std::move(read.bank);
    if (read.failure) reportReadError(s, *read.failure);
}

}  // namespace tallowby
