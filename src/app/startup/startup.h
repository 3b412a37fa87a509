#pragma once
#include <string>

#include "app/app_state.h"

namespace tallowby {

class CommentBankPreload;

void resetForStartUp(AppState& s, const std::string& programFolder);  // step 3 of start-up
// A preload of the program folder's comment bank, when given, stands in for
// reading the bank here.
void startUp(AppState& s, UserDialogs& dialogs, ViewUpdates& view, const std::string& programFolder,
             CommentBankPreload* bankPreload = nullptr);
void startUp(AppState& s, UiPort& ui, const std::string& programFolder);
void restart(AppState& s, bool show);
void shutDown(AppState& s);  // saves the current pupil; the caller ends the process

}  // namespace tallowby
