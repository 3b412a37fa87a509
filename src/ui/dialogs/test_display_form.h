/*
 * A dialog built from a TestDisplayForm and written back into one by readInto. For each of two
 * places it holds a display box, a style frame with three style options and seven value boxes; it
 * also holds seven position options and a heading box. The accessors hand out widgets by place,
 * and each place's options sit one after another in flat arrays.
 */
#pragma once
// TestDisplayForm, "Select Test Display Options": where test results are shown, in
// which style and with which values, and the separate section's heading and
// position.
#include <QDialog>
#include <array>

#include "app/dialogs/layout_dialog_logic.h"

class QButtonGroup;
class QCheckBox;
class QGroupBox;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace tallowby::ui {

class TestDisplayFormDialog : public QDialog {
    Q_OBJECT
public:
    explicit TestDisplayFormDialog(const TestDisplayForm& form, QWidget* parent = nullptr);
    void readInto(TestDisplayForm& form) const;

    QCheckBox* displayBox(int place) const { return displayBoxes_[place]; }
    QGroupBox* styleFrame(int place) const { return styleFrames_[place]; }
    // Place 0 uses entries 0..2 and place 1 uses 3..5, so style must be 0..2 and place 0..1.
    // Nothing checks either index.
    QRadioButton* styleOption(int place, int style) const { return ts_[3 * place + style]; }
    // The flat index is 7 * place + box, so place 1's box 6 is entry 13, the last in valueBoxes_.
    QCheckBox* valueBox(int place, int box) const { return valueBoxes_[7 * place + box]; }  // 6 = lower case
    QRadioButton* positionOption(int position) const { return positionOptions_[position]; }
    QLineEdit* headingBox() const { return headingBox_; }
    QPushButton* okButton() const { return ok_; }

public slots:
    void displayBoxClicked(int place);

private:
    QGroupBox* buildPlace(int place, const TestDisplayForm& form);

    std::array<QCheckBox*, 2> displayBoxes_{};
    std::array<QGroupBox*, 2> styleFrames_{};
    std::array<QRadioButton*, 6> ts_{};
    std::array<QButtonGroup*, 2> styleGroup_{};
    std::array<QCheckBox*, 14> valueBoxes_{};
    std::array<QRadioButton*, 7> positionOptions_{};
    QButtonGroup* positionGroup_ = nullptr;
    QLineEdit* headingBox_ = nullptr;
    QPushButton* ok_;
};

}  // namespace tallowby::ui
