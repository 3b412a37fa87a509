#include "cli/report_pdf.h"

#include "cli/cli.h"
#ifdef TALLOWBY_PDF
#include "pages/pdf_report.h"
#endif

namespace tallowby::cli {

#ifdef TALLOWBY_PDF
bool pdfAvailable() { return true; }

int writePdfReports(AppState& s, std::span<const PupilReportPair> entries, const std::string& out) {
    print::writeReportPdf(s, entries, out);
    return kExitOk;
}
#else
bool pdfAvailable() { return false; }

int writePdfReports(AppState&, std::span<const PupilReportPair>, const std::string&) { return kExitUsage; }
#endif

void requirePdfFile(const std::optional<std::string>& out) {
    if (!out || out->empty() || *out == "-") throw UsageError{"--to pdf needs --out FILE"};
}

}  // namespace tallowby::cli
