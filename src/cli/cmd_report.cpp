// report (--pupil SLOT | --class N) --report R --to FORMAT [--out FILE]:
// reports composed from the stored records, as a print run writes them.
#include <iostream>
#include <map>

#include "app/main_lists.h"
#include "cli/cli_support.h"
#include "cli/report_pdf.h"
#include "cli/safety.h"
#include "app/print_run.h"

namespace tallowby::cli {

int cmdReport(CliContext& ctx, const std::vector<std::string>& args) {
    const Options options(args, {"--pupil", "--class", "--report", "--to", "--out"}, {});
    const auto reportText = options.value("--report");
    const auto to = options.value("--to");
    if (!reportText || !to) throw UsageError{"report needs --report and --to"};
    const int report = numberOption("--report", *reportText, 1, 8) - 1;
    static const std::map<std::string, OutputKind> formats = {{"lines", OutputKind::ScreenLines},
                                                              {"text", OutputKind::TextFile},
                                                              {"csv", OutputKind::Csv},
                                                              {"csv-header", OutputKind::CsvWithHeader}};
    const bool pdf = *to == "pdf";
    if (pdf && !pdfAvailable()) {
        std::cerr << "tallowby-cli: --to pdf is not available in this build\n";
        return kExitUsage;
    }
    if (pdf) requirePdfFile(options.value("--out"));
    const auto format = formats.find(*to);
    if (!pdf && format == formats.end()) throw UsageError{"--to must be lines, text, csv, csv-header or pdf"};
    const auto chosen = chosenPupils(ctx, options, "report");
    if (!chosen) return kExitDataProblem;
    AppState& s = *ctx.state;
    if (const auto out = options.value("--out")) refuseProgramFile(ctx, *out);
    std::vector<PupilReportPair> entries;
    for (int slot : *chosen) entries.push_back({slot, report});
    if (pdf) return writePdfReports(s, entries, *options.value("--out"));
    const auto bytes = composeRun(s, storedReportsRequest(entries, format->second));
    writeOutput(s, options.value("--out"), bytes.value_or(std::string()));
    return kExitOk;
}

}  // namespace tallowby::cli
