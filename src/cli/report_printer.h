#pragma once
// `report --to printer [--printer NAME]`: the printer's pages as one job on a
// printer of the system's print service. Only in tallowby-cli-pdf.
#include <span>
#include <string>

#include "app/app_state.h"

namespace tallowby::cli {

// Why no job could be started on printer (empty: the default printer), or ""
// when the print service has it. Says which printers there are.
std::string printerProblem(const std::string& printer);

// The run printed as one job; the exit code. Problems go to standard error.
int printOnPrinter(AppState& s, std::span<const PupilReportPair> entries, const std::string& printer);

}  // namespace tallowby::cli
