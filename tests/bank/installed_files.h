#pragma once
// The files the build installs in the program folder, for the checks of the
// starter bank, the settings and the demonstration set.
#include <fstream>
#include <iterator>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/startup/comment_bank_files.h"
#include "comments/comment_files.h"

namespace tallowby::test {

inline const std::string kAppDir = TALLOWBY_APP_DIR;

inline std::string fileBytes(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

// A state holding the installed comment bank, read by the program's own reader.
inline std::unique_ptr<AppState> stateWithInstalledBank() {
    auto s = std::make_unique<AppState>();
    s->files.folder = kAppDir;
    loadAllCommentFiles(*s);
    return s;
}

}  // namespace tallowby::test
