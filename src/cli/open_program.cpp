// Opening the program folder and the chosen pupil file set for the batch tool,
// the way start-up does, without a window.
#include <memory>

#include "app/data_files.h"
#include "app/startup/comment_bank_files.h"
#include "app/startup/pupil_sets.h"
#include "app/startup/startup.h"
#include "cli/cli_support.h"
#include "comments/comment_files.h"
#include "store/file_io.h"
#include "app/safety/set_guard.h"

namespace tallowby::cli {

CliUi& uiOf(CliContext& ctx) {
    if (!ctx.ui) ctx.ui = std::make_unique<CliUi>();
    ctx.state->attach(*ctx.ui);
    return static_cast<CliUi&>(*ctx.ui);
}

std::string setCheckMessage(CliContext& ctx) {
    AppState& s = *ctx.state;
    CliUi& ui = uiOf(ctx);
    ui.messages.clear();
    checkSetFiles(s, ctx.setFolder.empty() ? "Main Data" : "Data", true);
    const std::string message = ui.messages.empty() ? std::string() : ui.messages.back();
    if (s.dataFilesValid || message.empty()) return message;
    // A folder that has none of the three files has simply not been set up yet.
    const std::string folder = setFolderOf(s.set.reportStorePath);
    const bool noneThere = !fileio::exists(s.set.reportStorePath) && !fileio::exists(s.set.pupilTablePath) &&
                           !fileio::exists(s.set.classTablePath);
    return "tallowby-cli: " + folder + ": " + (noneThere ? std::string("no pupil files yet: run setup") : message);
}

void openSetPaths(CliContext& ctx) {
    AppState& s = *ctx.state;
    uiOf(ctx);
    resetForStartUp(s, ctx.programDir);
    if (!ctx.setFolder.empty()) {
        const std::string folder = resolveSetFolder(ctx.setFolder);
        s.set.reportStorePath = fileio::matchCase(folder, "SENCHILD");
        s.set.pupilTablePath = fileio::matchCase(folder, "SENPNAME");
        s.set.classTablePath = fileio::matchCase(folder, "SENTNAME");
    }
}

void openProgram(CliContext& ctx) {
    AppState& s = *ctx.state;
    openSetPaths(ctx);
    loadTestNames(s);
    loadHeadings(s);
    // The comment bank is left to the commands that compose reports: reading
    // 450 files would be most of the start of every other command.
    checkSetFiles(s, "Main Data", false);
    s.dataLoaded = s.dataFilesValid;
    if (!s.dataLoaded) return;
    loadPupilTable(s);
    loadClassTable(s);
}

}  // namespace tallowby::cli
