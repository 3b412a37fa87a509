// tallowby-cli entry point: global options, then one command.
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <iostream>
#include <map>
#include <memory>
#include <sstream>

#include "app/fatal_error.h"
#include "app/safety/set_guard.h"
#include "app/startup/data_location.h"
#include "cli/cli.h"
#include "store/safety/set_lock.h"

using namespace tallowby;
using namespace tallowby::cli;

namespace {

// The folder of this executable, found from argv[0] as a shell gives it: a
// path, or a name looked up along PATH; links are resolved.
std::string executableFolder(const char* argv0) {
    namespace fs = std::filesystem;
    const std::string name = argv0 ? argv0 : "";
    fs::path found = name;
    if (name.find('/') == std::string::npos) {
        std::istringstream folders(std::getenv("PATH") ? std::getenv("PATH") : "");
        for (std::string folder; std::getline(folders, folder, ':');) {
            const fs::path candidate = fs::path(folder.empty() ? "." : folder) / name;
            if (::access(candidate.c_str(), X_OK) == 0) {
                found = candidate;
                break;
            }
        }
    }
    std::error_code ec;
    fs::path self = fs::canonical(found, ec);
    if (ec) self = fs::absolute(found, ec);
    return self.parent_path().string();
}

// Without --program-dir: the data, settings and output folders of a portable
// or an installed program, or of --data-dir (app/startup/data_location.h).
void findData(CliContext& ctx, const std::string& dataDir) {
    LocationRequest request;
    request.programFolder = ctx.executableFolder;
    request.chosenDataFolder = dataDir;
    request.builtForInstallation = TALLOWBY_BUILT_FOR_INSTALLATION;
    request.installedData = TALLOWBY_INSTALLED_DATA;
    const DataLocation location = findDataLocation(request);
    try {
        if (prepareDataLocation(location) && !location.notice.empty())
            std::cerr << "tallowby-cli: " << location.notice << "\n";
    } catch (const IoError& error) {
        throw std::runtime_error("the data folder " + location.dataFolder + " could not be made: " + error.description +
                                 (error.path.empty() ? "" : " (" + error.path + ")"));
    }
    ctx.programDir = location.dataFolder;
    ctx.state->files = ProgramFiles{location.dataFolder, location.settingsFolder, location.outputFolder};
}

}  // namespace

int main(int argc, char** argv) {
    releaseLocksOnTerminationSignals();  // a set's lock is not left behind by Ctrl+C
    using Handler = int (*)(CliContext&, const std::vector<std::string>&);
    const std::map<std::string, Handler> commands = {
        {"check", cmdCheck},   {"setup", cmdSetup},   {"classes", cmdClasses}, {"pupils", cmdPupils},
        {"report", cmdReport}, {"export", cmdExport}, {"import", cmdImport}, {"backups", cmdBackups},
        {"backup", cmdBackup}, {"restore", cmdRestore}, {"spell", cmdSpell}, {"overview", cmdOverview},
        {"similar", cmdSimilar}, {"find", cmdFind},
    };
    CliContext ctx;
    ctx.executableFolder = executableFolder(argc > 0 ? argv[0] : nullptr);
    std::vector<std::string> args(argv + 1, argv + argc);
    ctx.commandLine = args;
    size_t i = 0;
    std::string dataDir;
    try {
        for (; i < args.size(); ++i) {
            if (args[i] == "--program-dir" && i + 1 < args.size()) {
                ctx.programDir = args[++i];
            } else if (args[i] == "--data-dir" && i + 1 < args.size()) {
                dataDir = args[++i];
            } else if (args[i] == "--set" && i + 1 < args.size()) {
                ctx.setFolder = args[++i];
            } else if (args[i] == "--help" || args[i] == "-h") {
                std::cout << usageText();
                return kExitOk;
            } else if (args[i] == "--version") {
                std::cout << "tallowby-cli " TALLOWBY_VERSION "\n";
                return kExitOk;
            } else {
                break;
            }
        }
        if (i >= args.size()) throw UsageError{"no command given"};
        auto found = commands.find(args[i]);
        if (found == commands.end()) throw UsageError{"unknown command: " + args[i]};
        // Never destroyed: the process ends with the command, and freeing the
        // 27,000 comment texts one by one would only make the end slower.
        static AppState* const state = new AppState();
        ctx.state = state;
        if (ctx.programDir.empty()) findData(ctx, dataDir);
        std::vector<std::string> rest(args.begin() + static_cast<long>(i) + 1, args.end());
        return found->second(ctx, rest);
    } catch (const UsageError& e) {
        std::cerr << "tallowby-cli: " << e.message << "\n" << usageText();
        return kExitUsage;
    } catch (const FatalError& e) {
        std::cerr << "tallowby-cli: " << e.what() << "\n";
        return kExitDataProblem;
    } catch (const ChangeRefused& e) {
        std::cerr << "tallowby-cli: " << e.what() << "\n";
        return kExitDataProblem;
    } catch (const std::exception& e) {
        // Anything else is still a problem with the data, never a crash.
        std::cerr << "tallowby-cli: " << e.what() << "\n";
        return kExitDataProblem;
    }
}
