/*
 * Passes comment-file loads and saves through the program's read and save error reports.
 * loadallcom can install a bank that a preload has already read instead of reading every file
 * again.
 */
#include "app/comment_bank_files.h"

#include "app/shared_routines.h"
#include "comments/comment_files.h"

namespace tallowby {

std::string comfname(const AppState& s, int item, int subject) { return commentFilePath(s.files, item, subject); }

void savecom(AppState& s, int item, int subject) {
    try {
        saveCommentFile(s.files, s.commentBank, item, subject);
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
}

void loadcom(AppState& s, int item, int subject) {
    try {
        loadCommentFile(s.files, s.commentBank, item, subject);
    } catch (const IoError& error) {
        reportReadError(s, error);
    }
}

void loadallcom(AppState& s) {
    for (int subject = 0; subject < kSubjects; ++subject)
        for (int item = 0; item < kItems; ++item) loadcom(s, item, subject);
}

void loadallcom(AppState& s, CommentBankPreload* preload) {
    // The preload is used only when it read the same folder as the open files; otherwise, or when
    // there is none, every item of every subject is loaded one by one.
    if (!preload || preload->files().folder != s.files.folder) return loadallcom(s);
    CommentBankPreload::Result read = preload->take();
    // The preloaded bank is installed first, so a reported failure still leaves whatever the
    // preload managed to read.
    s.commentBank = std::move(read.bank);
    if (read.failure) reportReadError(s, *read.failure);
}

}  // namespace tallowby
