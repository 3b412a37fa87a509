#pragma once
// The comment bank's files for the program: a failed read or write ends the
// program with its message, naming the file.
#include <future>
#include <string>

#include "app/app_state.h"
#include "comments/comment_files.h"

namespace tallowby {

std::string commentFileName(const AppState& s, int item, int subject);
void saveCommentFile(AppState& s, int item, int subject);  // writes the item's file, marks it present
void loadCommentFile(AppState& s, int item, int subject);  // reads the item's file when there is one

// The program folder's whole bank, read in order on a background task: the
// window's start-up builds the window meanwhile.
std::future<CommentBankRead> startReadingCommentBank(const std::string& programFolder);
// The whole bank; a file that cannot be read ends the program. Given the
// reading begun for s's program folder, waits for it; reads the bank here
// otherwise.
void loadAllCommentFiles(AppState& s, std::future<CommentBankRead> reading = {});

}  // namespace tallowby
