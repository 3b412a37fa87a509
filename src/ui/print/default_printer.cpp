/*
 * Shows one run in a print preview and prints it on the default printer. When a printer exists,
 * the run goes through printReports into a PageCollector, which keeps either plain pages or whole
 * typeset reports. The preview's paintRequested handler paints the collected content onto the
 * target printer, through TypesetPainter when typeset reports were collected and through
 * PagePainter otherwise.
 */
#include "ui/print/default_printer.h"

#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>

#include "app/ui_port.h"
#include "pages/page_painter.h"
#include "pages/typeset_painter.h"
#include "report/page_layout.h"

namespace tallowby::ui {

bool PageCollector::beginDocument() {
    // Clearing here lets one collector start each document empty; it never refuses to begin.
    pages_.clear();
    reports_.clear();
    return true;
}

bool paintTypesetReports(const std::vector<TypesetReport>& reports, const PageStyle& style, QPagedPaintDevice& device) {
    print::TypesetPainter painter(style);
    // Returns false without painting when the device cannot be begun; otherwise end's result is
    // the answer.
    if (!painter.begin(device)) return false;
    for (const TypesetReport& report : reports) painter.paintReport(report);
    return painter.end();
}


bool paintPages(const std::vector<std::vector<std::string>>& pages, const HeadingsRecord& headings,
                QPagedPaintDevice& device) {
    print::PagePainter painter(effectiveCharsPerLine(headings), effectiveLinesPerPage(headings));
    if (!painter.begin(device)) return false;
    for (const auto& page : pages) painter.paintPage(page);
    return painter.end();
}

bool printerAvailable() { return !QPrinterInfo::availablePrinters().isEmpty(); }

RunOutcome printOnDefaultPrinter(AppState& s, PrintRequest request, const ModalRunner& preview, QWidget* parent) {
    if (!printerAvailable()) {
        s.ui->showMessage(kNoPrinterMessage, kProgramTitle, MessageIcon::Information);
        return RunOutcome::Cancelled;
    }
    PageCollector pages;
    // The run is redirected into the collector, whatever output it asked for.
    request.kind = OutputKind::Printer;
    request.printer = &pages;
    const RunOutcome outcome = printReports(s, request);
    // A cancelled or failed run, or one that produced nothing, skips the preview and returns the
    // run's own outcome.
    if (outcome != RunOutcome::Written || pages.empty()) return outcome;

    QPrinter printer(QPrinterInfo::defaultPrinter(), QPrinter::HighResolution);
    printer.setDocName(QString::fromStdString(pages.jobName()));
    if (s.pageStyle.typeset() && !s.pageStyle.schoolName.empty())
        printer.setCreator(QString::fromStdString(s.pageStyle.schoolName));
    QPrintPreviewDialog dialog(&printer, parent);
    // The handler may run more than once, for the preview and for printing, and it repaints from
    // the collector each time; its captures by reference last because the dialog ends with this
    // function.
    QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog, [&](QPrinter* target) {
        if (!pages.typesetReports().empty())
            paintTypesetReports(pages.typesetReports(), s.pageStyle, *target);
        else
            paintPages(pages.pages(), s.settings.headings, *target);
    });
    preview(dialog);
    // The run's outcome is returned whether or not the teacher printed from the preview.
    return outcome;
}

}  // namespace tallowby::ui
