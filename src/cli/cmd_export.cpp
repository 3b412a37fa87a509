// export (--pupil SLOT | --class N) --report R --out FILE
// [--encoding utf-8|windows-1252]: pupil data of one pupil, or of every pupil
// of a class in pupil-list order, each with report R, under the exchange
// options stored in the headings file.
#include <iostream>

#include "app/app_state.h"
#include "app/exchange/pupil_export.h"
#include "app/fatal_error.h"
#include "app/window/main_lists.h"
#include "cli/cli_support.h"
#include "cli/safety.h"

namespace tallowby::cli {

int cmdExport(CliContext& ctx, const std::vector<std::string>& args) {
    const Options options(args, {"--pupil", "--class", "--report", "--out", "--encoding"}, {});
    const auto reportText = options.value("--report");
    const auto out = options.value("--out");
    if (!reportText || !out) throw UsageError{"export needs --report and --out"};
    const int report = numberOption("--report", *reportText, 1, 8) - 1;
    const OutputEncoding encoding = encodingOption(options);
    const auto chosen = chosenPupils(ctx, options, "export");
    if (!chosen) return kExitDataProblem;
    refuseProgramFile(ctx, *out);
    AppState& s = *ctx.state;
    const std::vector<int>& slots = *chosen;
    // The same run as "Export" -> "Selection" over these pupils.
    s.pupilReportList.clear();
    for (const int slot : slots) s.pupilReportList.push_back({slot, report});
    // Written while made, through a temporary file renamed over FILE at the end.
    try {
        fileio::ReplacingWriter file(*out);
        exportTo(s, ExportScope::Selection, encoding, [&](const std::string& piece) {
            file.append(std::span(reinterpret_cast<const uint8_t*>(piece.data()), piece.size()));
        });
        file.commit();
    } catch (const IoError& error) {
        throw FatalError(exchangeSaveErrorMessage(*out, error));
    } catch (const UnwritableTextError& error) {
        std::cerr << unwritableTextMessage(error) << "\n";  // the temporary file is gone, any old file as it was
        return kExitDataProblem;
    }
    return kExitOk;
}

}  // namespace tallowby::cli
