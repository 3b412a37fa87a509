#include "app/startup/comment_bank_files.h"

#include "app/shared_routines.h"
#include "comments/comment_files.h"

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

void loadAllCommentFiles(AppState& s, CommentBankPreload* preload) {
    CommentBankPreload::Result read = preload && preload->files().folder == s.files.folder
                                          ? preload->take()
                                          : readCommentBank(s.files);
    s.commentBank = std::move(read.bank);
    if (read.failure) reportReadError(s, *read.failure);
}

}  // namespace tallowby
