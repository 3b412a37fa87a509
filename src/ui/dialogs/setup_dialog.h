#pragma once
// SetupDialog, "Custom Setup": how many classes and pupil slots a new pupil file
// set has, with an estimate of the disc space it takes. It shows a SetupForm
// (app/pupil_sets.h) and puts the chosen lines and "OK" back into it.
#include <QDialog>

#include "app/app_state.h"
#include "app/startup/pupil_sets.h"
#include "ui/dialogs/modal_runner.h"

class QLabel;
class QListWidget;
class QPushButton;

namespace tallowby::ui {

class SetupDialog : public QDialog {
    Q_OBJECT
public:
    SetupDialog(const AppState& s, SetupForm& form, QWidget* parent = nullptr);

    QListWidget* classList() const { return classList_; }  // 10..60
    QListWidget* pupilList() const { return pupilList_; }  // 20..200
    QLabel* estimate() const { return estimate_; }
    QPushButton* button(int index) const { return buttons_[index]; }  // 0 "OK", 1 "Cancel Setup"

private:
    void linesChosen();

    const AppState& s_;
    SetupForm& form_;
    QListWidget* classList_ = nullptr;
    QListWidget* pupilList_ = nullptr;
    QLabel* estimate_ = nullptr;
    QPushButton* buttons_[2] = {};
};

// setupClicked: index 0 sets up the main set, 1 an additional set.
void setupClicked(AppState& s, int index, const ModalRunner& runner, QWidget* parent);

}  // namespace tallowby::ui
