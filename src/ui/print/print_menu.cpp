#include "ui/print/print_menu.h"

#include "app/ui_port.h"
#include "app/print_run.h"
#include "app/select_pupils.h"
#include "ui/dialogs/progress.h"
#include "ui/dialogs/select_pupils_dialog.h"
#include "ui/print/default_printer.h"
#include "pages/pdf_report.h"

namespace tallowby::ui {

namespace {

void printToPdfFile(AppState& s, PrintRequest request) {
    const std::string path = s.ui->choosePdfFile("Report", s.files.outputFolder());
    if (path.empty() || path == "Report") return;
    s.outputFileName = path;
    print::printToPdf(s, std::move(request), path);
}

}  // namespace

void poneClick(AppState& s, int index, const PrintMenuSeams& seams) {
    const bool doall = index == 1;
    if (doall) {
        SelectPupilsForm form;
        if (!chooseReportsToPrint(s, form, selectPupilsShower(s, seams.runner, seams.parent))) return;
    }
    RunProgressDialog progress(s, seams.parent);
    progress.afterStep = seams.afterProgressStep;
    PrintRequest request = menuRequest(s, doall, s.outputKind);
    request.progress = progress.callback();
    switch (s.outputKind) {
        case OutputKind::Pdf: printToPdfFile(s, std::move(request)); break;
        case OutputKind::Printer: printOnDefaultPrinter(s, std::move(request), seams.runner, seams.parent); break;
        default: printReports(s, request); break;
    }
}

}  // namespace tallowby::ui
