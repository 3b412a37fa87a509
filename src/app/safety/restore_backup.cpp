// Restoring a backup over the open set.
#include "app/safety/restore_backup.h"

#include "app/report_buffer.h"
#include "app/safety/set_guard.h"
#include "app/safety/set_safety.h"
#include "app/shared_routines.h"
#include "app/startup/pupil_sets.h"
#include "app/startup/startup.h"
#include "app/ui_port.h"

namespace tallowby {

std::vector<BackupInfo> backupsOfOpenSet(const AppState& s) { return listBackups(setFolderOf(s.set.reportStorePath)); }

std::string backupLine(const BackupInfo& backup) {
    if (backup.pupils < 0) return shownDateTime(backup.time) + "   (cannot be read)";
    return shownDateTime(backup.time) + "   " + std::to_string(backup.classes) +
           (backup.classes == 1 ? " class   " : " classes   ") + std::to_string(backup.pupils) +
           (backup.pupils == 1 ? " pupil" : " pupils");
}

std::string restoreQuestion(const BackupInfo& backup) {
    return "Tallowby will replace the pupil files with the backup of " + shownDateTime(backup.time) +
           ". The files as they are now will be backed up first. Do you want to restore this backup?";
}

bool restoreBackup(AppState& s, const BackupInfo& backup) {
    if (!confirmWarning(s, restoreQuestion(backup))) return false;
    savePupilReports(s, s.session.currentPupil, true);
    beforeSetChange(s, SetChange::Restore);

    SetContents contents;
    std::string problem;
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
    const SetFiles files = openSetFiles(s);
    try {
        replaceSet(files, contents);
    } catch (const IoError& error) {
        reportSaveError(s, error);
    }
    checkSetFiles(s, "Data", false);
    s.session.previousPupil = -1;
    restart(s, s.dataFilesValid);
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
    if (form.chosen < 0 || form.chosen >= static_cast<int>(backups.size())) return false;
    return restoreBackup(s, backups[form.chosen]);
}

}  // namespace tallowby
