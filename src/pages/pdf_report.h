#pragma once
// Reports as PDF pages: the print run with a PDF file in place of the printer.
// Used by the "PDF File" destination of the window and by the batch tool's
// `report --to pdf`; and likewise the typeset reports as an OpenDocument file
// ("OpenDocument Text", `--to odt`). No Qt in this header, so the batch tool
// stays plain C++.
#include <span>
#include <string>

#include "app/app_state.h"
#include "app/printing/print_run.h"

namespace tallowby::print {

// The print run of request with its pages going to the PDF file at path.
// A failure to write the file goes through reportSaveError naming the file.
RunOutcome printToPdf(AppState& s, PrintRequest request, const std::string& path);

// The batch tool's entry: entries composed from the stored records, each
// report starting a new page. Makes a window-less Qt application when the
// process has none.
void writeReportPdf(AppState& s, std::span<const PupilReportPair> entries, const std::string& path);

// The same two for an OpenDocument file.
RunOutcome printToOdt(AppState& s, PrintRequest request, const std::string& path);
void writeReportOdt(AppState& s, std::span<const PupilReportPair> entries, const std::string& path);

}  // namespace tallowby::print
