#pragma once
// The editing dialogs as the core asks for them (EditingDialogs), made with
// the Qt dialogs of this folder. Each dialog runs through the modal runner:
// exec() in the program, a script in tests.
#include <QPointer>
#include <QWidget>
#include <functional>
#include <optional>

#include "app/app_state.h"
#include "app/editing/editing_checks.h"
#include "app/editing/editing_dialogs.h"
#include "ui/dialogs/modal_runner.h"

namespace tallowby::ui {

class QtEditingDialogs : public EditingDialogs {
public:
    explicit QtEditingDialogs(AppState& s, QWidget* parent = nullptr) : s_(s), parent_(parent) {}
    void setParent(QWidget* parent) { parent_ = parent; }
    void setModalRunner(ModalRunner runner) { runner_ = std::move(runner); }

    bool showClassForm(ClassForm& form) override;
    bool showPupilForm(PupilForm& form) override;
    bool showReportForm(ReportForm& form, const std::function<std::string(int)>& transfer) override;
    bool showHeadingsForm(HeadingsForm& form, const HeadingsCheck& check) override;
    bool showListOrderForm(ListOrderDialog& dialog) override;
    bool showLayoutForm(LayoutForm& form, const std::function<void()>& setupTestDisplay) override;
    bool showTestDisplayForm(TestDisplayForm& form) override;

private:
    bool run(QDialog& dialog);
    template <typename Form>
    std::function<std::optional<int>(const Form&)> checkWith(std::optional<FormProblem> (*problemOf)(const Form&));

    AppState& s_;
    QPointer<QWidget> parent_;
    ModalRunner runner_ = execRunner();
};

}  // namespace tallowby::ui
