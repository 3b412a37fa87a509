#pragma once
// "Default Printer": the run's pages are gathered first, shown in a print
// preview, and printed from there on the system's default printer. When no
// printer is set up the user is told so, instead of printing nowhere.
#include <QWidget>
#include <vector>

#include "app/app_state.h"
#include "app/printing/print_run.h"
#include "report/printer_port.h"
#include "report/report_blocks.h"
#include "ui/dialogs/modal_runner.h"

class QPagedPaintDevice;

namespace tallowby::ui {

inline constexpr const char* kNoPrinterMessage =
    "Sorry, but no printer is set up on this computer, so the report cannot be printed. "
    "Please set up a printer first, or choose \"PDF File\" under \"Print to\" to keep the pages in a file.";

// Holds the pages of a run until they are painted on a device.
class PageCollector : public PrinterPort {
public:
    void setDocumentTitle(const std::string& title) override { title_ = title; }
    bool beginDocument() override;
    void printPage(const std::vector<std::string>& lines) override { pages_.push_back(lines); }
    void endDocument() override {}
    void abortDocument() override {
        pages_.clear();
        reports_.clear();
    }
    bool typesets(const PageStyle& style) const override { return style.typeset(); }
    void printTypesetReport(const TypesetReport& report) override { reports_.push_back(report); }

    const std::vector<std::vector<std::string>>& pages() const { return pages_; }
    const std::vector<TypesetReport>& typesetReports() const { return reports_; }
    // The print job's name: the run's title ("Jess Morgan – Annual Review 2024"), "Tallowby" when none.
    std::string jobName() const { return title_.empty() ? std::string("Tallowby") : title_; }
    bool empty() const { return pages_.empty() && reports_.empty(); }

private:
    std::vector<std::vector<std::string>> pages_;
    std::vector<TypesetReport> reports_;  // in the typeset style, whole reports in place of pages
    std::string title_;
};

// The typeset reports on device in the page style; false when it cannot be painted on.
bool paintTypesetReports(const std::vector<TypesetReport>& reports, const PageStyle& style, QPagedPaintDevice& device);


// Paints the pages on device with the layout settings' line width and page length.
bool paintPages(const std::vector<std::vector<std::string>>& pages, const HeadingsRecord& headings,
                QPagedPaintDevice& device);

bool printerAvailable();

// The print run of "Default Printer": request's pages to the preview, which
// prints them. preview runs the print preview dialog.
RunOutcome printOnDefaultPrinter(AppState& s, PrintRequest request, const ModalRunner& preview, QWidget* parent);

}  // namespace tallowby::ui
