#pragma once
// LinkDialog, "Link Comments": one item in all six sections, one alternative
// each, with link check boxes. A thin view over LinkDialog
// (app/dialogs/link_dialog_logic.h). Its sentences are shown read-only (a
// click chooses, as the brick does); "Edit sentence..." alters one.
#include <QDialog>
#include <array>

#include "app/app_state.h"
#include "app/dialogs/link_dialog_logic.h"
#include "ui/dialogs/modal_runner.h"
#include "ui/fatal_guard.h"

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QToolButton;

namespace tallowby::ui {

class GridCell;
class SentenceEditDialog;

class LinkDialogView : public QDialog {
    Q_OBJECT
public:
    LinkDialogView(AppState& s, const Guard& guard, QWidget* parent = nullptr);

    LinkDialog& model() { return model_; }
    void fill();  // shows the model's whole state
    // How "Edit sentence..." runs its dialog: the runner of the dialog that opens this one.
    void setModalRunner(const ModalRunner& runner) { runner_ = &runner; }

    QToolButton* hand(int section) const { return hand_[section]; }
    QGroupBox* sectionFrame(int section) const { return frame_[section]; }
    GridCell* brick(int section) const { return bricks_[section]; }
    QToolButton* upButton(int section) const { return upButtons_[section]; }
    QToolButton* downButton(int section) const { return downButtons_[section]; }
    // The shown sentence of the section: read-only, a click chooses it.
    QPlainTextEdit* textBox(int section) const { return textBoxes_[section]; }
    QToolButton* editButton(int section) const { return editButtons_[section]; }  // "Edit sentence..."
    SentenceEditDialog* sentenceEditDialog() const { return sentenceEditDialog_; }
    QPushButton* okButton() const { return okButton_; }

signals:
    // A choice changed the grid cell of (current item, section).
    void gridCellChanged(int section);

public slots:
    void upClicked(int section);
    void downClicked(int section);
    void editClicked(int section);
    void handClick(int section);
    void brickClicked(int section);
    void okClicked();

private:
    void showSection(int section, bool withText);

    AppState& s_;
    const Guard& guard_;
    LinkDialog model_;
    std::array<QToolButton*, kSections> hand_{};
    std::array<QGroupBox*, kSections> frame_{};
    std::array<GridCell*, kSections> bricks_{};
    std::array<QToolButton*, kSections> upButtons_{};
    std::array<QToolButton*, kSections> downButtons_{};
    std::array<QPlainTextEdit*, kSections> textBoxes_{};
    std::array<QToolButton*, kSections> editButtons_{};
    QPushButton* okButton_ = nullptr;
    SentenceEditDialog* sentenceEditDialog_ = nullptr;
    const ModalRunner* runner_ = nullptr;
};

}  // namespace tallowby::ui
