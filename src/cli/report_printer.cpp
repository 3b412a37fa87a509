// Printing from the batch tool: the same pages as the window's "Default
// Printer", painted on a QPrinter that hands them to the print service (CUPS
// on Linux) as one job. The job is only sent when every page was painted; a
// printer the service does not know is refused before anything is composed.
#include "cli/report_printer.h"

#include <QGuiApplication>
#include <QPrinter>
#include <QPrinterInfo>
#include <iostream>
#include <memory>

#include "app/printing/print_run.h"
#include "cli/cli.h"
#include "pages/gui_application.h"
#include "pages/page_painter.h"
#include "report/page_layout.h"

namespace tallowby::cli {

namespace {

// The pages of a run painted on the printer.
class PrinterJob : public PrinterPort {
public:
    PrinterJob(const QPrinterInfo& info, const HeadingsRecord& h)
        : printer_(info, QPrinter::HighResolution), painter_(effectiveCharsPerLine(h), effectiveLinesPerPage(h)) {
        printer_.setDocName(QStringLiteral("Tallowby reports"));
    }

    bool beginDocument() override {
        started_ = painter_.begin(printer_);
        return started_;
    }
    void printPage(const std::vector<std::string>& lines) override { painter_.paintPage(lines); }
    void endDocument() override { painted_ = painter_.end() && printer_.printerState() != QPrinter::Error; }
    void abortDocument() override {
        printer_.abort();
        painter_.end();
    }

    bool sent() const { return started_ && painted_; }

private:
    QPrinter printer_;
    print::PagePainter painter_;
    bool started_ = false;
    bool painted_ = false;
};

std::string printerList() {
    std::string names;
    for (const QString& name : QPrinterInfo::availablePrinterNames()) {
        if (!names.empty()) names += ", ";
        names += name.toStdString();
    }
    return names;
}

QPrinterInfo chosenPrinter(const std::string& printer) {
    return printer.empty() ? QPrinterInfo::defaultPrinter() : QPrinterInfo::printerInfo(QString::fromStdString(printer));
}

}  // namespace

std::string printerProblem(const std::string& printer) {
    if (!chosenPrinter(printer).isNull()) return {};
    const std::string known = printerList();
    if (known.empty()) return "no printer is set up on this computer (is the print service running?)";
    if (printer.empty()) return "no default printer is set; choose one with --printer NAME (printers: " + known + ")";
    return "there is no printer named \"" + printer + "\" (printers: " + known + ")";
}

int printOnPrinter(AppState& s, std::span<const PupilReportPair> entries, const std::string& printer) {
    const auto app = print::guiApplicationIfNone();
    if (const std::string problem = printerProblem(printer); !problem.empty()) {
        std::cerr << "tallowby-cli: " << problem << "\n";
        return kExitDataProblem;
    }
    const QPrinterInfo info = chosenPrinter(printer);
    PrinterJob job(info, s.settings.headings);
    PrintRequest request = storedReportsRequest({entries.begin(), entries.end()}, OutputKind::Printer);
    request.printer = &job;
    if (reportsInRun(s, request) == 0) {
        std::cerr << "tallowby-cli: there is no report to print\n";  // not even a blank page
        return kExitOk;
    }
    const RunOutcome outcome = printReports(s, request);
    if (outcome != RunOutcome::Written || !job.sent()) {
        std::cerr << "tallowby-cli: the reports could not be printed on \"" << info.printerName().toStdString() << "\"\n";
        return kExitDataProblem;
    }
    return kExitOk;
}

}  // namespace tallowby::cli
