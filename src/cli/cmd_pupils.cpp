// pupils [--class N]: the pupils in use, by ascending slot, in the terminal's
// encoding.
#include <iostream>

#include "cli/cli_support.h"
#include "cli/terminal_text.h"
#include "store/dates.h"

namespace tallowby::cli {

// Lists the open set's pupils that are in use, as tab-separated lines of slot, class number,
// names, gender, date of birth and SEN stage, optionally limited to one class. Returns the
// data-problem exit before reading any pupil when the set's files fail their check.
int cmdPupils(CliContext& ctx, const std::vector<std::string>& args) {
    const Options options(args, {"--class"}, {});
    openProgram(ctx);
    AppState& s = *ctx.state;
    if (!s.dataFilesValid) {
        std::cerr << setCheckMessage(ctx) << "\n";
        return kExitDataProblem;
    }
    int classSlot = -1;
    // --class counts from 1 up to maxClassIndex+1 and is stored zero-based, so --class 3 gives
    // classSlot 2; -1 keeps every class.
    if (auto n = options.value("--class")) classSlot = numberOption("--class", *n, 1, s.set.maxClassIndex + 1) - 1;
    std::string out;
    for (int slot = 0; slot <= s.set.maxPupilIndex; ++slot) {
        const PupilEntry& p = s.set.pupilTable[slot];
        if (p.inUse == 0 || (classSlot >= 0 && p.classIndex != classSlot)) continue;
        // classIndex is printed one-based so it matches what --class takes.
        out += std::to_string(slot) + "\t" + std::to_string(p.classIndex + 1) + "\t" +
               asField(p.christianName.trimmed()) + "\t" + asField(p.surname.trimmed()) + "\t" +
               asField(p.gender.trimmed()) + "\t" + dateText(p.dateOfBirth) + "\t" + std::to_string(p.senStage) + "\n";
    }
    writeStandardOutput(forTerminal(out));
    return kExitOk;
}

}  // namespace tallowby::cli
