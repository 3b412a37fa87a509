#include "ui/print/print_menu.h"

#include "app/ui_port.h"
#include "report/print_run.h"
#include "app/select_pupils.h"
#include "ui/dialogs/progress.h"
#include "ui/dialogs/select_pupils_dialog.h"
#include "ui/print/default_printer.h"
#include "pages/pdf_report.h"

namespace tallowby::ui {

namespace {

void printToPdfFile(AppState& s, bool doall, const RunProgress& progress) {
    const std::string path = s.ui->choosePdfFile("Report", s.files.outputFolder());
    if (path.empty() || path == "Report") return;
    s.outputFileName = path;
    print::printToPdf(s, doall, path, progress);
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
    switch (s.outputKind) {
        case kOutputPdf: printToPdfFile(s, doall, progress.callback()); break;
        case kOutputPrinter: printOnDefaultPrinter(s, doall, progress.callback(), seams.runner, seams.parent); break;
        default: senpmagicall(s, doall, {nullptr, progress.callback()}); break;
    }
}

}  // namespace tallowby::ui
