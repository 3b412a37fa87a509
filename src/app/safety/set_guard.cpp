/*
 * Builds the open set's file list from the paths in AppState, and settles that set through the
 * installed guard, or through a short-lived batch SetSafety when no guard is installed.
 */
#include "app/safety/set_guard.h"

#include "app/safety/set_safety.h"
#include "store/file_io.h"

namespace tallowby {

std::string setFolderOf(const std::string& reportStorePath) { return fileio::folderOf(reportStorePath); }

SetFiles openSetFiles(const AppState& s) {
    return {setFolderOf(s.set.reportStorePath), s.set.reportStorePath, s.set.pupilTablePath, s.set.classTablePath,
            s.files.headingsPath(), s.files.testNamesPath()};
}

void settleOpenSet(AppState& s) {
    const SetFiles files = openSetFiles(s);
    if (s.setGuard) {
        s.setGuard->settle(files);
        return;
    }
    // The constructor installs `once` as s.setGuard and its destructor removes it, so no guard
    // stays installed after settling here.
    SetSafety once(s, SetSafety::Mode::Batch);
    once.settle(files);
}

}  // namespace tallowby
