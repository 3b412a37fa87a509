#pragma once
// SelectionDialog, "Select Comment": the ten alternatives of the clicked cell with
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
class SentenceEditDialog;
class TestNameDialog;

class SelectionDialogView : public QDialog {
    Q_OBJECT
public:
    SelectionDialogView(AppState& s, LinkDialogView& link, const ModalRunner& runner, const Guard& guard,
                        QWidget* parent = nullptr);

    SelectionDialog& model() { return model_; }
    // Shows the model's state; called after openSelectionDialog has filled it.
    void fill();

    GridCell* brick(int k) const { return bricks_[k]; }
    // The sentence of alternative k: read-only, a click chooses it.
    QPlainTextEdit* textBox(int k) const { return textBoxes_[k]; }
    QToolButton* linkButton(int k) const { return linkButtons_[k]; }
    QToolButton* editButton(int k) const { return editButtons_[k]; }  // "Edit sentence..."
    QPushButton* nameButton() const { return nameOkButtons_[0]; }
    QPushButton* okButton() const { return nameOkButtons_[1]; }
    SentenceEditDialog* sentenceEditDialog() const { return sentenceEditDialog_; }
    QGroupBox* testPanel() const { return testPanel_; }
    QLineEdit* scoreBox(int k) const { return scoreBoxes_[k]; }
    QLabel* scoreLabel(int k) const { return lab_[k]; }
    QComboBox* rangeList() const { return rangeList_; }
    TestNameDialog* testNameDialog() const { return testNameDialog_; }

public slots:
    void brickClicked(int k);
    void nameOrOkClicked(int k);  // 0 "Name", 1 "OK"
    void linkClicked(int k);
    void editClicked(int k);

signals:
    void sentenceChanged(int k);  // alternative k's text was altered through "Edit sentence..."

protected:
    // Return and keypad Enter in a box finish as OK (a click or Space on a
    // sentence chooses it: ui/dialogs/comments/shown_sentence.h).
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void finishIfHidden();
    void showTestPanel();
    void showSentence(int k);

    AppState& s_;
    LinkDialogView& link_;
    const ModalRunner& runner_;
    const Guard& guard_;
    SelectionDialog model_;
    std::array<GridCell*, kAlternatives + 1> bricks_{};
    std::array<QPlainTextEdit*, kAlternatives> textBoxes_{};
    std::array<QToolButton*, kAlternatives> linkButtons_{};
    std::array<QToolButton*, kAlternatives> editButtons_{};
    std::array<QPushButton*, 2> nameOkButtons_{};
    QGroupBox* testPanel_ = nullptr;
    std::array<QLineEdit*, 6> scoreBoxes_{};
    std::array<QLabel*, 7> lab_{};
    QComboBox* rangeList_ = nullptr;
    TestNameDialog* testNameDialog_ = nullptr;
    SentenceEditDialog* sentenceEditDialog_ = nullptr;
};

}  // namespace tallowby::ui
