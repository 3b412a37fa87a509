#pragma once
// `report --to pdf`: the pages the printer would get, in a PDF file. Needs the
// Qt printing library, which only tallowby-cli-pdf links; the plain tool
// hands the whole command over to it. A build without the window has neither.
#include <optional>
#include <span>
#include <string>

#include "app/app_state.h"
#include "cli/cli.h"

namespace tallowby::cli {

// Throws UsageError when out is missing: a PDF (or ODT, format "odt") goes to a file only.
void requirePdfFile(const std::optional<std::string>& out, const std::string& format = "pdf");
// In tallowby-cli-pdf: nothing to do, returns nullopt. In the plain tool: runs
// the same command line in tallowby-cli-pdf in place of this process, or,
// when there is none, says so and returns the usage exit code.
std::optional<int> handOverPdfRun(const CliContext& ctx);
// Composes each entry from the stored records into the PDF file out.
int writePdfReports(AppState& s, std::span<const PupilReportPair> entries, const std::string& out);
// The same as an OpenDocument file of typeset reports.
int writeOdtReports(AppState& s, std::span<const PupilReportPair> entries, const std::string& out);

}  // namespace tallowby::cli
