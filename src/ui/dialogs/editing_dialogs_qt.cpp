/*
 * Shows each editing form the core asks for as a Qt dialog on parent_, run through the modal
 * runner. Each show method builds its dialog from the form, runs it, and copies the typed values
 * back into the form only on Accepted. Checks made with checkWith report a problem as an
 * information message and return the box to correct. Where a dialog button calls back into the
 * core (report transfer, test display setup), HeldError wraps the callback so that an exception
 * closes the dialog and is rethrown after run returns.
 */
#include "ui/window/dialog_fit.h"
#include "ui/dialogs/editing_dialogs_qt.h"

#include <exception>

#include "app/editing/editing_checks.h"
#include "app/ui_port.h"
#include "ui/dialogs/class_form.h"
#include "ui/dialogs/headings_form.h"
#include "ui/dialogs/layout_form.h"
#include "ui/dialogs/list_order_form.h"
#include "ui/dialogs/pupil_form.h"
#include "ui/dialogs/report_form.h"
#include "ui/dialogs/test_display_form.h"

namespace tallowby::ui {

namespace {

// A button inside an open dialog may call back into the core, which can end
// the program (a failed write). The error must not unwind through the
// dialog's event loop: it closes the dialog and is raised again once the
// dialog has returned.
class HeldError {
public:
    template <typename Work>
    auto guard(QDialog& dialog, Work work) {
        return [this, &dialog, work](auto&&... args) {
            try {
                return work(std::forward<decltype(args)>(args)...);
            } catch (...) {
                error_ = std::current_exception();
                dialog.reject();
                // After an error the wrapper returns a value-initialised result of the callback's
                // own type, such as an empty string for transfer or nothing for a void callback,
                // so the dialog can go on closing.
                return decltype(work(std::forward<decltype(args)>(args)...))();
            }
        };
    }
    void rethrow() const {
        // Does nothing when no wrapped callback threw.
        if (error_) std::rethrow_exception(error_);
    }

private:
    std::exception_ptr error_;
};

}  // namespace

// Says what is wrong with a typed form, if anything, and names the box to correct.
template <typename Form>
std::function<std::optional<int>(const Form&)> QtEditingDialogs::checkWith(
    std::optional<FormProblem> (*problemOf)(const Form&)) {
    // problemOf returns nullopt for a form with nothing wrong, and then no message is shown.
    return [this, problemOf](const Form& typed) -> std::optional<int> {
        const std::optional<FormProblem> problem = problemOf(typed);
        if (!problem) return std::nullopt;
        s_.ui->showMessage(problem->message, kProgramTitle, MessageIcon::Information);
        return problem->box;
    };
}

bool QtEditingDialogs::run(QDialog& dialog) {
    // The dialog is fitted to the screen beside parent_ before it runs.
    fitDialogToScreen(dialog, parent_);
    runner_(dialog);
    // A dialog closed by HeldError's reject counts as not accepted.
    return dialog.result() == QDialog::Accepted;
}

bool QtEditingDialogs::showClassForm(ClassForm& form) {
    ClassFormDialog dialog(form, parent_);
    const bool ok = run(dialog);
    if (ok) dialog.readInto(form);
    return ok;
}

bool QtEditingDialogs::showPupilForm(PupilForm& form) {
    PupilFormDialog dialog(form, parent_);
    dialog.setCheck(checkWith(&pupilFormProblem));
    const bool ok = run(dialog);
    if (ok) dialog.readInto(form);
    return ok;
}

bool QtEditingDialogs::showReportForm(ReportForm& form, const std::function<std::string(int)>& transfer) {
    // held is declared before dialog, so it outlives the wrapper the dialog keeps, which refers to
    // it.
    HeldError held;
    ReportFormDialog dialog(form, {}, parent_);
    dialog.setTransfer(held.guard(dialog, transfer));
    dialog.setCheck(checkWith(&reportFormProblem));
    const bool ok = run(dialog);
    // The rethrow comes before readInto, so after a failed callback the form is never written.
    held.rethrow();
    if (ok) dialog.readInto(form);
    return ok;
}

bool QtEditingDialogs::showHeadingsForm(HeadingsForm& form, const HeadingsCheck& check) {
    HeadingsFormDialog dialog(form, parent_);
    dialog.setCheck(check);
    const bool ok = run(dialog);
    if (ok) dialog.readInto(form);
    return ok;
}

bool QtEditingDialogs::showListOrderForm(ListOrderDialog& model) {
    ListOrderFormDialog dialog(s_, model, parent_);
    // The list order dialog works on the model directly, so there is nothing to read back.
    return run(dialog);
}

bool QtEditingDialogs::showLayoutForm(LayoutForm& form, const std::function<void()>& setupTestDisplay) {
    HeldError held;
    LayoutFormDialog dialog(form, {}, parent_);
    dialog.setTestDisplaySetup(held.guard(dialog, setupTestDisplay));
    const bool ok = run(dialog);
    // As in showReportForm, an error from the setup callback is raised here before anything is
    // read into the form.
    held.rethrow();
    if (ok) dialog.readInto(form);
    return ok;
}

bool QtEditingDialogs::showTestDisplayForm(TestDisplayForm& form) {
    TestDisplayFormDialog dialog(form, parent_);
    const bool ok = run(dialog);
    if (ok) dialog.readInto(form);
    return ok;
}

}  // namespace tallowby::ui
