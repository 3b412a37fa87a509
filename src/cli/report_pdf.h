#pragma once
// `report --to pdf`: the pages the printer would get, in a PDF file. Needs the
// Qt printing library; a build without the window has no PDF output.
#include <optional>
#include <span>
#include <string>

#include "app/app_state.h"

namespace tallowby::cli {

bool pdfAvailable();
// Throws UsageError when out is missing: a PDF goes to a file only.
void requirePdfFile(const std::optional<std::string>& out);
// Composes each entry from the stored records into the PDF file out.
int writePdfReports(AppState& s, std::span<const PupilReportPair> entries, const std::string& out);

}  // namespace tallowby::cli
