// overview --class N --report R: the class overview of the window, one
// TAB-separated line per pupil in the order of the pupil list, after a line
// of column titles.
#include "aids/class_overview.h"
#include "app/startup/comment_bank_files.h"
#include "cli/cli_support.h"

namespace tallowby::cli {

namespace {

template <std::size_t N>
std::string tabLine(const std::array<std::string, N>& cells) {
    std::string line;
    for (std::size_t k = 0; k < N; ++k) line += (k ? "\t" : "") + asField(cells[k]);  // a TAB in a name stays in its cell
    return line + "\n";
}

}  // namespace

int cmdOverview(CliContext& ctx, const std::vector<std::string>& args) {
    const Options options(args, {"--class", "--report"}, {});
    const auto reportText = options.value("--report");
    if (!options.value("--class") || !reportText) throw UsageError{"overview needs --class and --report"};
    const int report = numberOption("--report", *reportText, 1, kReports) - 1;
    const auto pupils = chosenPupils(ctx, options, "overview");
    if (!pupils) return kExitDataProblem;
    AppState& s = *ctx.state;
    requireCommentFolder(s);
    loadAllCommentFiles(s);  // the comments' words are what is counted and compared
    const int classIndex = numberOption("--class", *options.value("--class"), 1, kClassSlots) - 1;
    std::string out = tabLine(overviewHeadings(s));
    for (const OverviewRow& row : classOverview(s, classIndex, report)) out += tabLine(overviewCells(row));
    writeOutput(s, std::nullopt, out);
    return kExitOk;
}

}  // namespace tallowby::cli
