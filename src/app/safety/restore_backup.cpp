// Restoring a backup over the open set.
#include "app/safety/restore_backup.h"

#include "app/clipboard/clipboard.h"
#include "app/report_buffer.h"
#include "app/safety/set_guard.h"
#include "app/safety/set_safety.h"
#include "app/shared_routines.h"
#include "app/startup/pupil_sets.h"
#include "app/startup/startup.h"
#include "app/ui_port.h"

namespace tallowby {

// Any IoError from listing reaches the caller: restoreChosenBackup turns it into ChangeRefused,
// and offerRestoreOnFailedOpen passes it on.
std::vector<BackupInfo> backupsOfOpenSet(const AppState& s) { return listBackups(setFolderOf(s.set.reportStorePath)); }

std::string backupLine(const BackupInfo& backup) {
    // A negative pupil count marks a backup that could not be read, so its counts are not shown;
    // with classes 1 and pupils 53 the other branch gives "... 1 class   53 pupils".
    if (backup.pupils < 0) return shownDateTime(backup.time) + "   (cannot be read)";
    return shownDateTime(backup.time) + "   " + std::to_string(backup.classes) +
           (backup.classes == 1 ? " class   " : " classes   ") + std::to_string(backup.pupils) +
           (backup.pupils == 1 ? " pupil" : " pupils");
}

std::string restoreQuestion(const BackupInfo& backup) {
    return "Tallowby will replace the pupil files with the backup of " + shownDateTime(backup.time) +
           ". The files as they are now will be backed up first. Do you want to restore this backup?";
}

std::string restoredWords(const BackupInfo& backup) {
    return "The pupil files have been restored from the backup of " + shownDateTime(backup.time) + ": " +
           std::to_string(backup.classes) + (backup.classes == 1 ? " class and " : " classes and ") +
           std::to_string(backup.pupils) + (backup.pupils == 1 ? " pupil." : " pupils.");
}

bool restoreBackup(AppState& s, const BackupInfo& backup) {
    // The backup is read and checked in full before anything is written or
    // let go, so a damaged one changes nothing and the one chosen stays.
    SetContents contents;
    std::string problem;
    // Reading and checking both end in `problem`: either the IoError's description or
    // setContentsProblem's words. An empty `problem` means the backup can be restored.
    try {
        contents = readBackupSet(backup);
        problem = setContentsProblem(contents);
    } catch (const IoError& error) {
        problem = error.description;
    }
    if (!problem.empty()) {
        s.ui->showMessage("Sorry, but the backup of " + shownDateTime(backup.time) + " cannot be restored: " + problem +
                              ". Nothing has been changed.",
                          kProgramTitle, MessageIcon::Error);
        return false;
    }
    if (!confirmWarning(s, restoreQuestion(backup))) return false;
    // The order matters: the current pupil is saved with the grid folded in, then beforeSetChange
    // backs up the set as it is now and may throw ChangeRefused, and only after that are the files
    // replaced.
    savePupilReports(s, s.session.currentPupil, true);
    beforeSetChange(s, SetChange::Restore);
    const SetFiles files = openSetFiles(s);
    try {
        replaceSet(files, contents);
    } catch (const IoError& error) {
        // reportSaveError never returns; it ends the program with a FatalError.
        reportSaveError(s, error);
    }
    checkSetFiles(s, "Data", false);
    // This is the same -1 that ReportBufferLoan's forget sets, so the next pupil chosen is loaded
    // from the restored files rather than from the old buffer.
    s.session.previousPupil = -1;
    restart(s, s.dataFilesValid);
    std::string said = restoredWords(backup);
    // forgetCutPupilsBackInSet returns true when the clipboard's cut pupils are back in the set,
    // and the extra words tell the user that the clipboard was emptied.
    if (forgetCutPupilsBackInSet(s)) said += std::string(" ") + kCutPupilsBackWords;
    s.ui->showMessage(said, kProgramTitle, MessageIcon::Information);
    return true;
}

bool restoreChosenBackup(AppState& s, const ShowRestore& show) {
    std::vector<BackupInfo> backups;
    try {
        backups = backupsOfOpenSet(s);
    } catch (const IoError& error) {  // an unreadable backups folder: say so, and the window goes on
        throw ChangeRefused("The backups in " + error.path + " cannot be listed (" + error.description +
                            "). Nothing has been changed.");
    }
    if (backups.empty()) {
        s.ui->showMessage(kNoBackupsYet, kProgramTitle, MessageIcon::None);
        return false;
    }
    RestoreForm form;
    for (const BackupInfo& backup : backups) form.lines.push_back(backupLine(backup));
    show(form);
    // Cancel leaves chosen at -1. Any index outside the list counts as no choice, so nothing is
    // restored.
    if (form.chosen < 0 || form.chosen >= static_cast<int>(backups.size())) return false;
    return restoreBackup(s, backups[form.chosen]);
}

std::string restoreOfferQuestion(const std::string& failure) {
    return failure + "\n\nThese pupil files cannot be opened. Do you want to restore one of their backups?";
}

bool offerRestoreOnFailedOpen(AppState& s, const std::string& failure, const ShowRestore& show) {
    // Without backups, false is returned without asking anything, which leaves the open failure to
    // take its course.
    if (backupsOfOpenSet(s).empty()) return false;
    if (!confirm(s, restoreOfferQuestion(failure))) return false;
    return restoreChosenBackup(s, show);
}

}  // namespace tallowby
