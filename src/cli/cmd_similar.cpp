// similar --class N --report R [--min PERCENT]: pairs of pupils whose
// reports read alike, "slotA TAB slotB TAB percent", most alike first.
#include "aids/similar_reports.h"
#include "app/startup/comment_bank_files.h"
#include "cli/cli_support.h"

namespace tallowby::cli {

int cmdSimilar(CliContext& ctx, const std::vector<std::string>& args) {
    const Options options(args, {"--class", "--report", "--min"}, {});
    const auto reportText = options.value("--report");
    if (!options.value("--class") || !reportText) throw UsageError{"similar needs --class and --report"};
    const int report = numberOption("--report", *reportText, 1, kReports) - 1;
    const auto minText = options.value("--min");
    const int minPercent = minText ? numberOption("--min", *minText, 0, 100) : kDefaultAlikePercent;
    const auto pupils = chosenPupils(ctx, options, "similar");
    if (!pupils) return kExitDataProblem;
    AppState& s = *ctx.state;
    loadAllCommentFiles(s);  // the comments' words are what is counted and compared
    const int classIndex = numberOption("--class", *options.value("--class"), 1, kClassSlots) - 1;
    std::string out;
    for (const AlikePair& pair : reportsThatReadAlike(s, classIndex, report, minPercent))
        out += std::to_string(pair.slotA) + "\t" + std::to_string(pair.slotB) + "\t" + std::to_string(pair.percent) + "\n";
    writeOutput(s, std::nullopt, out);
    return kExitOk;
}

}  // namespace tallowby::cli
