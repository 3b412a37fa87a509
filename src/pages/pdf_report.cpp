/*
 * Runs the shared print run with a PDF writer or an OpenDocument writer in place of the printer.
 * It also gives the batch tool entry points that first make a Qt application. runTo sets the
 * request's output kind and printer. It turns an IoError from the run into a save error naming the
 * path, and shows the logo's problem only after a run that was written.
 */
#include "pages/pdf_report.h"

#include <QGuiApplication>
#include <algorithm>
#include <memory>

#include "app/shared_routines.h"
#include "app/ui_port.h"
#include "pages/gui_application.h"
#include "pages/odt_writer.h"
#include "pages/pdf_printer.h"
#include "report/page_layout.h"

namespace tallowby::print {

namespace {

// The run to a document, its failure to write reported naming the file, and
// a logo that could not be shown said once the document is written.
template <typename Document>
RunOutcome runTo(AppState& s, Document& document, PrintRequest request, OutputKind kind, const std::string& path) {
    request.kind = kind;
    request.printer = &document;
    // Stays Cancelled when the run throws, so the logo message is skipped after a failed write.
    RunOutcome outcome = RunOutcome::Cancelled;
    try {
        outcome = printReports(s, request);
    } catch (const IoError& error) {
        reportSaveError(s, IoError(error.code, error.description, path));
    }
    const QString problem = document.logoProblem();
    if (outcome == RunOutcome::Written && !problem.isEmpty() && s.ui)
        s.ui->showMessage(problem.toStdString(), kProgramTitle, MessageIcon::Information);
    return outcome;
}

}  // namespace

RunOutcome printToPdf(AppState& s, PrintRequest request, const std::string& path) {
    PdfPrinter pdf(path, effectiveCharsPerLine(s.settings.headings), effectiveLinesPerPage(s.settings.headings),
                   s.pageStyle);
    return runTo(s, pdf, std::move(request), OutputKind::Pdf, path);
}

RunOutcome printToOdt(AppState& s, PrintRequest request, const std::string& path) {
    OdtWriter odt(path, s.pageStyle);
    return runTo(s, odt, std::move(request), OutputKind::OpenDocument, path);
}

void writeReportOdt(AppState& s, std::span<const PupilReportPair> entries, const std::string& path) {
    // Held until the call returns, so the application outlives the writer that needs it; nullptr
    // when the process already has one.
    const auto app = guiApplicationIfNone();
    printToOdt(s, storedReportsRequest({entries.begin(), entries.end()}, OutputKind::OpenDocument), path);
}

void writeReportPdf(AppState& s, std::span<const PupilReportPair> entries, const std::string& path) {
    const auto app = guiApplicationIfNone();
    printToPdf(s, storedReportsRequest({entries.begin(), entries.end()}, OutputKind::Pdf), path);
}

}  // namespace tallowby::print
