#pragma once
// The program's own files, which no report, export or PDF may replace: the
// data files of the main SENDATA folder, of the open set's folder and of the
// sets under examples/ (their fixed names whether or not they exist yet, any
// file there now, and any name at all in their backups folders), the comment
// files in SENTEXT, and the program's executables, word list and window
// settings. A
// destination is compared as the file it resolves to, not by its name:
// "MailMerge/../SENDATA/senchild", a symbolic link or a second name of the
// same file all count.
#include <string>

namespace tallowby {

bool isProgramFile(const std::string& programFolder, const std::string& setFolder, const std::string& path);
// One of the program's executables in folder: the batch tool checks its own
// folder too, which may not be the program folder it works on.
bool isProgramExecutable(const std::string& folder, const std::string& path);
std::string programFileMessage(const std::string& path);

}  // namespace tallowby
