// setup --classes M --pupils N [--yes]: an empty set made as Setup makes it.
#include <iostream>

#include "app/startup/pupil_sets.h"
#include "app/startup/startup.h"
#include "cli/cli_support.h"
#include "cli/safety.h"
#include "app/safety/set_guard.h"

namespace tallowby::cli {

int cmdSetup(CliContext& ctx, const std::vector<std::string>& args) {
    const Options options(args, {"--classes", "--pupils"}, {"--yes"});
    const auto classesText = options.value("--classes");
    const auto pupilsText = options.value("--pupils");
    if (!classesText || !pupilsText) throw UsageError{"setup needs --classes and --pupils"};
    const int classes = numberOption("--classes", *classesText, 10, 60);
    const int pupils = numberOption("--pupils", *pupilsText, 20, 200);
    if (classes % 10 != 0) throw UsageError{"--classes must be 10, 20, ..., 60"};
    if (pupils % 20 != 0) throw UsageError{"--pupils must be 20, 40, ..., 200"};

    AppState& s = *ctx.state;
    CliUi& ui = uiOf(ctx);
    ui.yes = options.flag("--yes");
    resetForStartUp(s, ctx.programDir);
    const bool additional = !ctx.setFolder.empty();
    if (additional) {
        // The folder chooser names the folder that holds the set's SENDATA folder.
        const std::string folder = resolveSetFolder(ctx.setFolder);
        ui.folder = folder.substr(0, folder.find_last_of('/'));
    }
    const auto safety = guardSetsForRun(ctx);  // the set's lock and a backup of what is overwritten
    setUpPupilFiles(s, additional, classes / 10 - 1, pupils / 20 - 1);
    if (!ui.questions.empty() && !ui.yes) {
        printMessage(ui.questions.back());
        std::cerr << "tallowby-cli: " << setFolderOf(s.set.reportStorePath)
                  << ": nothing was changed; give --yes to overwrite the existing files\n";
        return kExitDataProblem;
    }
    return kExitOk;
}

}  // namespace tallowby::cli
