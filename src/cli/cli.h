#pragma once
// tallowby-cli: the batch tool. Each command lives in its own file and gets
// the opened program state and its own arguments. Exit codes: 0 success,
// 1 a data problem (message on standard error), 2 a usage error.
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "app/ui_port.h"

namespace tallowby::cli {

inline constexpr int kExitOk = 0;
inline constexpr int kExitDataProblem = 1;
inline constexpr int kExitUsage = 2;

struct UsageError {
    std::string message;
};

struct CliContext {
    std::vector<std::string> commandLine;  // the arguments as given, for handing a run over
    std::string executableFolder;          // where this tool is, and tallowby-cli-pdf beside it
    std::string programDir;
    std::string setFolder;   // --set FOLDER, empty for the main set
    AppState* state = nullptr;
    std::unique_ptr<UiPort> ui;  // answers the program's questions (cli_support.h)
};

// Loads test names and headings and opens the chosen set without showing
// anything; throws FatalError with the program's message. The comment bank is
// not read here (report reads it).
void openProgram(CliContext& ctx);
// Only points the state at the program folder and the chosen set.
void openSetPaths(CliContext& ctx);

int cmdCheck(CliContext& ctx, const std::vector<std::string>& args);
int cmdSetup(CliContext& ctx, const std::vector<std::string>& args);
int cmdClasses(CliContext& ctx, const std::vector<std::string>& args);
int cmdPupils(CliContext& ctx, const std::vector<std::string>& args);
int cmdReport(CliContext& ctx, const std::vector<std::string>& args);
int cmdExport(CliContext& ctx, const std::vector<std::string>& args);
int cmdImport(CliContext& ctx, const std::vector<std::string>& args);
int cmdBackups(CliContext& ctx, const std::vector<std::string>& args);
int cmdBackup(CliContext& ctx, const std::vector<std::string>& args);
int cmdRestore(CliContext& ctx, const std::vector<std::string>& args);
int cmdSpell(CliContext& ctx, const std::vector<std::string>& args);
int cmdOverview(CliContext& ctx, const std::vector<std::string>& args);
int cmdSimilar(CliContext& ctx, const std::vector<std::string>& args);
int cmdFind(CliContext& ctx, const std::vector<std::string>& args);

const char* usageText();

}  // namespace tallowby::cli
