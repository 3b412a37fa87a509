#include "pages/pdf_report.h"

#include <QGuiApplication>
#include <algorithm>
#include <memory>

#include "app/shared_routines.h"
#include "pages/pdf_printer.h"
#include "report/page_layout.h"

namespace tallowby::print {

namespace {

// Fonts need a Qt application; a process without windows gets one that draws offscreen.
std::unique_ptr<QGuiApplication> guiApplicationIfNone() {
    if (QCoreApplication::instance()) return nullptr;
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    static int argc = 1;
    static char name[] = "tallowby-cli";
    static char* argv[] = {name, nullptr};
    return std::make_unique<QGuiApplication>(argc, argv);
}

}  // namespace

RunOutcome printToPdf(AppState& s, PrintRequest request, const std::string& path) {
    PdfPrinter pdf(path, effectiveCharsPerLine(s.settings.headings), effectiveLinesPerPage(s.settings.headings));
    request.kind = OutputKind::Pdf;
    request.printer = &pdf;
    try {
        return printReports(s, request);
    } catch (const IoError& error) {
        reportSaveError(s, IoError(error.code, error.description, path));
    }
}

void writeReportPdf(AppState& s, std::span<const PupilReportPair> entries, const std::string& path) {
    const auto app = guiApplicationIfNone();
    printToPdf(s, storedReportsRequest({entries.begin(), entries.end()}, OutputKind::Pdf), path);
}

}  // namespace tallowby::print
