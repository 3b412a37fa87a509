#pragma once
// timpform, "Test data to Export/Import": which score kinds and which tests of
// each subject take part in an exchange file. "OK" keeps the ticks; closing
// the dialog otherwise changes nothing.
#include <QDialog>
#include <array>

#include "app/dialogs/exchange_dialogs.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace tallowby::ui {

class TestDataQtDialog : public QDialog {
    Q_OBJECT
public:
    TestDataQtDialog(AppState& s, TestDataDialog model, QWidget* parent = nullptr);

    QCheckBox* scoreKind(int k) const { return incheck_[k]; }    // incheck(0..5)
    QCheckBox* test(int index) const { return check1_[index]; }  // Check1(5 * subject + test)
    QLabel* subjectLabel(int subject) const { return label1_[subject]; }
    QPushButton* okButton() const { return ok_; }
    QGroupBox* scoreFrame() const { return inframe_; }
    QGroupBox* testFrame() const { return frame2_; }

public slots:
    void okClicked();

private:
    AppState& s_;
    TestDataDialog model_;
    std::array<QCheckBox*, 6> incheck_{};
    std::array<QCheckBox*, kSubjects * kTests> check1_{};
    std::array<QLabel*, kSubjects> label1_{};
    QPushButton* ok_ = nullptr;
    QGroupBox* inframe_ = nullptr;
    QGroupBox* frame2_ = nullptr;
};

}  // namespace tallowby::ui
