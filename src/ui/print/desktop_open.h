#pragma once
// Opening a written file, or its folder, with the desktop's own application
// (QDesktopServices). Tests put a recorder in its place, so that nothing is
// ever launched from a test.
#include <QUrl>
#include <functional>
#include <string>

#include "app/app_state.h"

namespace tallowby::ui {

using UrlOpener = std::function<bool(const QUrl&)>;

// Puts opener in the place of the desktop's (an empty one gives it back) and
// returns the one it replaces.
UrlOpener replaceUrlOpener(UrlOpener opener);

// Opens the file at path, or the folder that holds it, with the desktop's
// application; when the desktop cannot, the teacher is told where the file is.
void openWrittenFile(AppState& s, const std::string& path);
void showFolderOf(AppState& s, const std::string& path);
void showFolder(AppState& s, const std::string& folder);

}  // namespace tallowby::ui
