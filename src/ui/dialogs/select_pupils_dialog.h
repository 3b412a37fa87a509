#pragma once
// SelectPupilsDialog, "Select Pupils to ...": shows a SelectPupilsForm and forwards the
// user's clicks to it. Everything the lists hold is decided by the form.
#include <QDialog>
#include <array>

#include "app/app_state.h"
#include "app/dialogs/select_pupils.h"
#include "ui/dialogs/modal_runner.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QListWidget;
class QPushButton;

namespace tallowby::ui {

class SelectPupilsDialog : public QDialog {
    Q_OBJECT
public:
    SelectPupilsDialog(AppState& s, SelectPupilsForm& form, QWidget* parent = nullptr);

    QListWidget* list(int index) const { return combo_[index]; }  // 0 print list, 1 pupils, 2 reports
    QGroupBox* frame(int index) const { return frames_[index]; }
    QPushButton* button(int index) const { return index == kAddButton ? add_ : remove_; }
    QPushButton* okButton() const { return ok_; }
    QLabel* reportLabel() const { return reportLabel_; }
    QPushButton* selectAllButton() const { return selectAll_; }
    QPushButton* wholeClassButton() const { return wholeClass_; }
    QCheckBox* filePerPupilBox() const { return filePerPupil_; }

public slots:
    void listClicked(int index, int row);  // selectPupilsListClicked(index) on a line
    void buttonClicked(int index);         // selectPupilsButtonClicked(3) or (4)
    void okClicked();
    void selectAllClicked();
    void wholeClassClicked();

private:
    void refresh();
    void pickedLinesChanged(int index);  // Shift/Ctrl picks into the form

    AppState& s_;
    SelectPupilsForm& form_;
    std::array<QListWidget*, 3> combo_{};
    std::array<QGroupBox*, 3> frames_{};
    QWidget* reportArea_ = nullptr;
    QLabel* reportLabel_ = nullptr;
    QPushButton* add_ = nullptr;
    QPushButton* remove_ = nullptr;
    QPushButton* ok_ = nullptr;
    QPushButton* selectAll_ = nullptr;
    QPushButton* wholeClass_ = nullptr;
    QCheckBox* filePerPupil_ = nullptr;
    bool refreshing_ = false;  // the lists are being filled from the form
};

// selectPupils's way of showing the dialog: made afresh each time, run modally.
ShowSelectPupils selectPupilsShower(AppState& s, ModalRunner runner, QWidget* parent);

}  // namespace tallowby::ui
