/*
 * Gives the batch tool's commands a SetSafety guard in batch mode. The guard can take the lock of
 * the open set's folder. It also refuses any path that names one of the program's own files or its
 * executable.
 */
#include "cli/safety.h"

#include "app/fatal_error.h"
#include "app/safety/set_guard.h"
#include "store/own_files.h"

namespace tallowby::cli {

std::unique_ptr<SetSafety> guardSetsForRun(CliContext& ctx) {
    return std::make_unique<SetSafety>(*ctx.state, SetSafety::Mode::Batch);
}

std::unique_ptr<SetSafety> holdSetForRun(CliContext& ctx) {
    auto safety = guardSetsForRun(ctx);
    // The lock is taken on the folder that holds the set's report store. It lasts only as long as
    // the returned guard, so the caller keeps it until the command ends.
    safety->holdForRun(setFolderOf(ctx.state->set.reportStorePath));
    return safety;
}

void refuseProgramFile(CliContext& ctx, const std::string& path) {
    const AppState& s = *ctx.state;
    if (isProgramFile(s.files.folder, setFolderOf(s.set.reportStorePath), path) ||
        isProgramExecutable(ctx.executableFolder, path))
        throw FatalError(programFileMessage(path));
}

}  // namespace tallowby::cli
