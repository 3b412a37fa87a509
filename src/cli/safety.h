#pragma once
// The batch tool's part of the safety net: a writing command holds the set's
// lock for its run, and no output may replace one of the program's own files.
#include <memory>
#include <string>

#include "app/safety/set_safety.h"
#include "cli/cli.h"

namespace tallowby::cli {

// The lock of the open set for this run; the guard also backs the set up
// before setup, import and restore. Throws ChangeRefused naming the holder
// when another program holds the set. Keep it until the command ends.
std::unique_ptr<SetSafety> holdSetForRun(CliContext& ctx);

// The guard without a lock yet (setup takes the lock of the set it makes).
std::unique_ptr<SetSafety> guardSetsForRun(CliContext& ctx);

// FatalError with the program's words when path is one of its own files.
void refuseProgramFile(CliContext& ctx, const std::string& path);

}  // namespace tallowby::cli
