#pragma once
// Distext, "Select Comment": the ten alternatives of the clicked cell with
// their bricks and link buttons, and for a test cell the test panel. A thin
// view over SelectionDialog (comments/selection_dialog_logic.h).
#include <QDialog>
#include <array>

#include "app/app_state.h"
#include "app/dialogs/selection_dialog_logic.h"
#include "ui/dialogs/modal_runner.h"
#include "ui/fatal_guard.h"

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tallowby::ui {

class GridCell;
class LinkDialogView;
class TestNameDialog;

class SelectionDialogView : public QDialog {
    Q_OBJECT
public:
    SelectionDialogView(AppState& s, LinkDialogView& link, const ModalRunner& runner, const Guard& guard,
                        QWidget* parent = nullptr);

    SelectionDialog& model() { return model_; }
    // Shows the model's state; called after openSelectionDialog has filled it.
    void fill();

    GridCell* brick(int k) const { return brickim_[k]; }
    QPlainTextEdit* textBox(int k) const { return comtext_[k]; }
    QToolButton* linkButton(int k) const { return linkcom_[k]; }
    QGroupBox* testPanel() const { return frame1_; }
    QLineEdit* scoreBox(int k) const { return scbox_[k]; }
    QLabel* scoreLabel(int k) const { return lab_[k]; }
    QComboBox* rangeList() const { return combo1_; }
    TestNameDialog* testNameDialog() const { return testform_; }

public slots:
    void brickimClick(int k);
    void mcomClick(int k);  // 0 "Name", 1 "OK"
    void comtextChange(int k);
    void linkcomClick(int k);

private:
    void finishIfHidden();
    void showTestPanel();

    AppState& s_;
    LinkDialogView& link_;
    const ModalRunner& runner_;
    const Guard& guard_;
    SelectionDialog model_;
    std::array<GridCell*, kAlternatives + 1> brickim_{};
    std::array<QPlainTextEdit*, kAlternatives> comtext_{};
    std::array<QToolButton*, kAlternatives> linkcom_{};
    std::array<QPushButton*, 2> mcom_{};
    QGroupBox* frame1_ = nullptr;
    std::array<QLineEdit*, 6> scbox_{};
    std::array<QLabel*, 7> lab_{};
    QComboBox* combo1_ = nullptr;
    TestNameDialog* testform_ = nullptr;
};

}  // namespace tallowby::ui
