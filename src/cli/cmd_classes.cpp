// classes: one line per class, number (1-based) TAB name without trailing
// spaces, in the terminal's encoding.
#include <iostream>

#include "cli/cli_support.h"
#include "cli/terminal_text.h"

namespace tallowby::cli {

namespace {

std::string withoutTrailingSpaces(std::string text) {
    while (!text.empty() && text.back() == ' ') text.pop_back();
    return text;
}

}  // namespace

int cmdClasses(CliContext& ctx, const std::vector<std::string>& args) {
    Options(args, {}, {});
    openProgram(ctx);
    AppState& s = *ctx.state;
    if (!s.dataFilesValid) {
        std::cerr << setCheckMessage(ctx) << "\n";
        return kExitDataProblem;
    }
    std::string out;
    for (int c = 0; c <= s.set.maxClassIndex; ++c)
        out += std::to_string(c + 1) + "\t" + asField(withoutTrailingSpaces(s.set.classTable[c].className.padded())) + "\n";
    writeStandardOutput(forTerminal(out));
    return kExitOk;
}

}  // namespace tallowby::cli
