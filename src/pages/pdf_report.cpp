#include "pages/pdf_report.h"

#include <QGuiApplication>
#include <algorithm>
#include <memory>

#include "app/shared_routines.h"
#include "report/page_layout.h"
#include "pages/pdf_printer.h"

namespace tallowby::print {

namespace {

// The print run sends pages to its printer only for outputKind 3.
class PrinterKind {
public:
    explicit PrinterKind(AppState& s) : s_(s), saved_(s.outputKind) { s.outputKind = 3; }
    ~PrinterKind() { s_.outputKind = saved_; }

private:
    AppState& s_;
    int saved_;
};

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

RunOutcome printToPdf(AppState& s, bool doall, const std::string& path, const RunProgress& progress) {
    PdfPrinter pdf(path, effectiveCharsPerLine(s.settings.headings), effectiveLinesPerPage(s.settings.headings));
    PrinterKind printing(s);
    try {
        return senpmagicall(s, doall, {&pdf, progress});
    } catch (const IoError& error) {
        reportSaveError(s, IoError(error.code, error.description, path));
    }
}

void writeReportPdf(AppState& s, std::span<const PupilReportPair> entries, const std::string& path) {
    const auto app = guiApplicationIfNone();
    const std::size_t count = std::min<std::size_t>(entries.size(), s.pupilReportList.size());
    std::copy_n(entries.begin(), count, s.pupilReportList.begin());
    s.pupilReportCount = static_cast<int>(count) - 1;
    printToPdf(s, true, path);
}

}  // namespace tallowby::print
