#pragma once
// Routines every part of the program shares: the missing-file check, the two
// error reporters, questions, the word appender and file choices.
#include <string>
#include <vector>

#include "app/app_state.h"
#include "store/file_io.h"

namespace tallowby {

std::string missingFileMessage(const std::string& path);
bool fileExistsOrQuit(AppState& s, const std::string& path, bool quitIfMissing);
[[noreturn]] void reportReadError(const AppState& s, const IoError& error);
[[noreturn]] void reportSaveError(const AppState& s, const IoError& error);
bool confirmWarning(AppState& s, const std::string& prompt);
bool confirm(AppState& s, const std::string& prompt);
void appendWord(std::string& line, const std::string& text);
std::vector<std::string> fillClassChoice(const AppState& s);  // lines of the Pupil Details class choice
std::string chooseSaveFile(AppState& s, const std::string& initialName);
std::string chooseCsvSaveFile(AppState& s, const std::string& initialName);  // the same, CSV proposed
std::string chooseOpenFile(AppState& s);

}  // namespace tallowby
