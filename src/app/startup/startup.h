#pragma once
#include <future>
#include <string>

#include "app/app_state.h"
#include "app/fatal_error.h"
#include "comments/comment_files.h"

namespace tallowby {

void resetForStartUp(AppState& s, const std::string& programFolder);  // step 3 of start-up
// The program folder's comment bank is taken from `bankReading` when given
// (startReadingCommentBank), read here otherwise.
void startUp(AppState& s, UserDialogs& dialogs, ViewUpdates& view, const std::string& programFolder,
             std::future<CommentBankRead> bankReading = {});
void startUp(AppState& s, UiPort& ui, const std::string& programFolder);
// Shows the open set. A set whose tables cannot be read ends the program as
// any failed read does, through SetOpenFailed, which the window catches to
// offer restoring one of the set's backups first.
void restart(AppState& s, bool show);
struct SetOpenFailed : FatalError {
    using FatalError::FatalError;
};
void shutDown(AppState& s);  // saves the current pupil; the caller ends the process

}  // namespace tallowby
