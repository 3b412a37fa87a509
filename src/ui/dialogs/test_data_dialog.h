#pragma once
// TestDataDialog, "Test data to Export/Import": which score kinds and which tests of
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

    QCheckBox* scoreKind(int k) const { return scoreKindBoxes_[k]; }
    QCheckBox* test(int index) const { return testBoxes_[index]; }
    QLabel* subjectLabel(int subject) const { return subjectLabels_[subject]; }
    QPushButton* okButton() const { return ok_; }
    QGroupBox* scoreFrame() const { return scoreFrame_; }
    QGroupBox* testFrame() const { return testFrame_; }

public slots:
    void okClicked();

private:
    AppState& s_;
    TestDataDialog model_;
    std::array<QCheckBox*, 6> scoreKindBoxes_{};
    std::array<QCheckBox*, kSubjects * kTests> testBoxes_{};
    std::array<QLabel*, kSubjects> subjectLabels_{};
    QPushButton* ok_ = nullptr;
    QGroupBox* scoreFrame_ = nullptr;
    QGroupBox* testFrame_ = nullptr;
};

}  // namespace tallowby::ui
