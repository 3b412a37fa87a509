// backups, backup, restore NAME [--yes]: the backups of the open set, one made
// now, and one put back in place of the set's files.
#include <iostream>

#include "app/data_files.h"
#include "app/safety/restore_backup.h"
#include "app/startup/pupil_sets.h"
#include "app/safety/set_guard.h"
#include "app/safety/set_safety.h"
#include "cli/cli_support.h"
#include "cli/safety.h"
#include "store/safety/set_backups.h"

namespace tallowby::cli {

int cmdBackups(CliContext& ctx, const std::vector<std::string>& args) {
    // The Options object is built and discarded only to refuse any argument, since backups takes
    // none.
    Options(args, {}, {});
    openSetPaths(ctx);
    const std::string setFolder = setFolderOf(ctx.state->set.reportStorePath);
    std::vector<BackupInfo> backups;
    try {
        // A listing failure names the backup folder and ends with exit code 1 rather than a
        // FatalError.
        backups = listBackups(setFolder, true);
    } catch (const IoError& error) {
        std::cerr << "tallowby-cli: the backups in " << backupFolder(setFolder) << " cannot be listed ("
                  << error.description << ")\n";
        return kExitDataProblem;
    }
    std::string out;
    for (const BackupInfo& backup : backups) {
        out += backup.name + "\t" + shownDateTime(backup.time) + "\t" +
               (backup.pupils < 0 || backup.damaged ? std::string("damaged") : std::to_string(backup.pupils)) + "\n";
    }
    writeOutput(*ctx.state, std::nullopt, out);
    return kExitOk;
}

int cmdBackup(CliContext& ctx, const std::vector<std::string>& args) {
    Options(args, {}, {});
    openSetPaths(ctx);
    // Taken before openSetFiles, and kept in a local until the command returns.
    const auto safety = holdSetForRun(ctx);
    const SetFiles files = openSetFiles(*ctx.state);
    std::string name;
    try {
        name = makeBackup(files, std::time(nullptr), false);
    } catch (const IoError& error) {
        std::cerr << "tallowby-cli: " << backupFailedWords(files.folder, error) << " Nothing has been changed.\n";
        return kExitDataProblem;
    }
    // An empty name means there was nothing to back up, which is reported as a data problem.
    if (name.empty()) {
        std::cerr << "tallowby-cli: there are no pupil files in " << files.folder << " to back up\n";
        return kExitDataProblem;
    }
    std::cout << name << "\n";
    return kExitOk;
}

int cmdRestore(CliContext& ctx, const std::vector<std::string>& args) {
    // Exactly one positional, the backup's name, plus the optional --yes flag.
    const Options options(args, {}, {"--yes"}, 1);
    if (options.positionals().size() != 1) throw UsageError{"restore needs the NAME of a backup (see backups)"};
    const std::string name = options.positionals()[0];
    openSetPaths(ctx);
    const auto safety = holdSetForRun(ctx);  // before the set is read
    // A damaged set is what a restore mends: only the shared files are read
    // and the set measured, never its tables, which may not open.
    AppState& s = *ctx.state;
    loadTestNames(s);
    loadHeadings(s);
    checkSetFiles(s, "Main Data", false);
    const auto backup = findBackup(setFolderOf(s.set.reportStorePath), name);
    if (!backup) {
        std::cerr << "tallowby-cli: " << backupFolder(setFolderOf(s.set.reportStorePath)) << ": there is no backup named "
                  << name << "\n";
        return kExitDataProblem;
    }
    CliUi& ui = uiOf(ctx);
    // askYesNo answers from ui.yes, so without --yes the restore's question is answered No.
    // Clearing both lists makes back() hold only what this restore said.
    ui.yes = options.flag("--yes");
    ui.messages.clear();
    ui.questions.clear();
    if (restoreBackup(s, *backup)) {
        if (!ui.messages.empty()) std::cout << ui.messages.back() << "\n";  // what was restored, as the window says it
        return kExitOk;
    }
    if (!ui.messages.empty()) {
        printMessage(ui.messages.back());
    } else if (!ui.yes && !ui.questions.empty()) {
        printMessage(ui.questions.back());
        std::cerr << "tallowby-cli: " << setFolderOf(s.set.reportStorePath)
                  << ": nothing was changed; give --yes to restore the backup\n";
    }
    return kExitDataProblem;
}

}  // namespace tallowby::cli
