#include "ui/print/print_menu.h"

#include "app/dialogs/select_pupils.h"
#include "app/printing/output_choice.h"
#include "app/printing/output_messages.h"
#include "app/printing/print_run.h"
#include "app/ui_port.h"
#include "pages/pdf_report.h"
#include "ui/dialogs/progress.h"
#include "ui/dialogs/select_pupils_dialog.h"
#include "ui/print/default_printer.h"

namespace tallowby::ui {

namespace {

RunOutcome printToPdfFile(AppState& s, PrintRequest request) {
    const std::string chosen = s.ui->choosePdfFile("Report", s.files.outputFolder());
    if (chosen.empty() || chosen == "Report") return RunOutcome::Cancelled;
    const std::string path = unlessProgramFile(s, chosen);
    if (path.empty()) return RunOutcome::Cancelled;
    s.outputFileName = path;
    return print::printToPdf(s, std::move(request), path);
}

RunOutcome printToOdtFile(AppState& s, PrintRequest request) {
    const std::string chosen = s.ui->chooseOdtFile("Report", s.files.outputFolder());
    if (chosen.empty() || chosen == "Report") return RunOutcome::Cancelled;
    const std::string path = unlessProgramFile(s, chosen);
    if (path.empty()) return RunOutcome::Cancelled;
    s.outputFileName = path;
    return print::printToOdt(s, std::move(request), path);
}

// A finished file says what it holds and where it is.
void tellWhatWasWritten(AppState& s, const PrintRequest& request) {
    s.ui->showMessage(reportsWrittenMessage(reportsInRun(s, request), s.outputFileName), kProgramTitle,
                      MessageIcon::Information);
}

}  // namespace

void printClicked(AppState& s, int index, const PrintMenuSeams& seams) {
    const bool forSelection = index == 1;
    if (forSelection) {
        SelectPupilsForm form;
        if (!chooseReportsToPrint(s, form, selectPupilsShower(s, seams.runner, seams.parent))) return;
    }
    RunProgressDialog progress(s, seams.parent);
    progress.afterStep = seams.afterProgressStep;
    PrintRequest request = menuRequest(s, forSelection, s.outputKind);
    request.progress = progress.callback();
    RunOutcome outcome = RunOutcome::Cancelled;
    switch (s.outputKind) {
        case OutputKind::Pdf: outcome = printToPdfFile(s, request); break;
        case OutputKind::OpenDocument: outcome = printToOdtFile(s, request); break;
        case OutputKind::Printer: printOnDefaultPrinter(s, std::move(request), seams.runner, seams.parent); break;
        default: outcome = printReports(s, request); break;
    }
    if (outcome == RunOutcome::Written) tellWhatWasWritten(s, request);
}

}  // namespace tallowby::ui
