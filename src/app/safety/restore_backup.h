#pragma once
// "Restore Backup" under Setup, and the batch tool's restore: the backups of
// the open set, and putting one of them back in place of the set's files.
#include <functional>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "store/safety/set_backups.h"

namespace tallowby {

std::vector<BackupInfo> backupsOfOpenSet(const AppState& s);
// One line of the Restore list: "16/10/2024 09:30:12   4 classes   53 pupils".
std::string backupLine(const BackupInfo& backup);
std::string restoreQuestion(const BackupInfo& backup);
// "The pupil files have been restored from the backup of ...: 4 classes and 53 pupils."
std::string restoredWords(const BackupInfo& backup);
inline constexpr const char* kNoBackupsYet = "There are no backups of these pupil files yet.";

// Reads the backup in full and checks it as the batch tool's check checks a
// set, then asks, then restores: the current pupil is saved, the set as it is
// now is backed up (letting go of no backup), the three files are replaced as
// one, the set is shown again, and the user is told what was restored (and,
// when the clipboard's cut pupils are back in the set, that the clipboard was
// emptied). False when nothing was restored (the backup is damaged: the user
// is told; or the answer was No).
bool restoreBackup(AppState& s, const BackupInfo& backup);

// The Restore Backup dialog as data: one line per backup, newest first, and
// the line chosen with "Restore" (-1 for "Cancel" or the close box).
struct RestoreForm {
    std::vector<std::string> lines;
    int chosen = -1;
};
using ShowRestore = std::function<void(RestoreForm&)>;
// The menu item: without backups it says so; otherwise it shows the list and
// restores the backup chosen (restoreBackup asks first). True when restored.
bool restoreChosenBackup(AppState& s, const ShowRestore& show);

// Opening the set failed with `failure` (the read error's words). When the
// set has backups, the user is asked whether to restore one; on Yes the list
// is shown and the backup chosen restored. True when one was restored and the
// set is shown; false leaves the failure to end the program as before.
bool offerRestoreOnFailedOpen(AppState& s, const std::string& failure, const ShowRestore& show);
std::string restoreOfferQuestion(const std::string& failure);

}  // namespace tallowby
