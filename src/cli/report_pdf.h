#pragma once
// `report --to pdf` and `--to printer`: the printer's pages in a PDF file, on
// standard output, or on a printer of the system's print service. Needs the
// Qt printing library, which only tallowby-cli-pdf links; the plain tool
// hands the whole command over to it. A build without the window has neither.
#include <optional>
#include <span>
#include <string>

#include "app/app_state.h"
#include "cli/cli.h"

namespace tallowby::cli {

// Whether a PDF with this --out goes to standard output: none, or "-".
bool pdfToStandardOutput(const std::optional<std::string>& out);
// Throws UsageError when out is missing: an OpenDocument file (format "odt") goes to a file only.
void requireOutputFile(const std::optional<std::string>& out, const std::string& format);
// In tallowby-cli-pdf: nothing to do, returns nullopt. In the plain tool: runs
// the same command line in tallowby-cli-pdf in place of this process, or,
// when there is none, says so and returns the usage exit code.
std::optional<int> handOverPdfRun(const CliContext& ctx);
// Composes each entry from the stored records into the PDF file out, or onto
// standard output when pdfToStandardOutput(out).
int writePdfReports(AppState& s, std::span<const PupilReportPair> entries, const std::optional<std::string>& out);
// The same as an OpenDocument file of typeset reports.
int writeOdtReports(AppState& s, std::span<const PupilReportPair> entries, const std::string& out);
// Prints each entry, composed from the stored records, as one print job on
// the named printer, or on the default one when printer is empty. A printer
// the print service does not know, or no print service, is said on standard
// error and gives kExitDataProblem.
int printReportsOn(AppState& s, std::span<const PupilReportPair> entries, const std::string& printer);

}  // namespace tallowby::cli
