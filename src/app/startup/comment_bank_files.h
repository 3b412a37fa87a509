#pragma once
// The comment bank's files for the program: a failed read or write ends the
// program with its message, naming the file.
#include <string>

#include "app/app_state.h"
#include "comments/comment_bank_preload.h"

namespace tallowby {

std::string commentFileName(const AppState& s, int item, int subject);
void saveCommentFile(AppState& s, int item, int subject);  // writes the item's file, marks it present
void loadCommentFile(AppState& s, int item, int subject);  // reads the item's file when there is one
// The whole bank; a file that cannot be read ends the program. Taken from a
// preload when one of the program folder is given, read here otherwise.
void loadAllCommentFiles(AppState& s, CommentBankPreload* preload = nullptr);

}  // namespace tallowby
