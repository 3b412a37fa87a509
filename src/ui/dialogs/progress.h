#pragma once
// The progress of a print run over more than a few pupils: which pupil is
// being composed, and a Cancel button that stops the run between two pupils.
#include <QPointer>
#include <QProgressDialog>
#include <functional>

#include "app/app_state.h"
#include "app/printing/print_run.h"
#include "app/ui_port.h"

class QWidget;

namespace tallowby::ui {

class RunProgressDialog {
public:
    // Runs of up to this many reports finish too soon to need a dialog.
    static constexpr int kQuietRunLength = 3;

    RunProgressDialog(const AppState& s, QWidget* parent) : s_(s), parent_(parent) {}
    ~RunProgressDialog();

    // The print run's progress callback; false once Cancel was pressed.
    RunProgress callback();

    // Called after each step with the dialog shown, so tests can press Cancel.
    std::function<void(QProgressDialog&, int done)> afterStep;

private:
    bool step(int done, int total);
    QString pupilLabel(int done, int total) const;

    const AppState& s_;
    QWidget* parent_;
    QPointer<QProgressDialog> dialog_;
};

}  // namespace tallowby::ui
