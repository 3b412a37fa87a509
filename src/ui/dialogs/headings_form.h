/*
 * Declares the modal headings editor, whose OK runs an optional check before it closes. Its report
 * boxes, heading boxes and two buttons are exposed by index to the code that builds and drives it.
 */
#pragma once
// HeadingsForm, "Alter Subject, Report and Test  Headings".
#include <QDialog>
#include <array>

#include "app/dialogs/headings_dialog_logic.h"

class QLineEdit;
class QPushButton;

namespace tallowby::ui {

class HeadingsFormDialog : public QDialog {
    Q_OBJECT
public:
    explicit HeadingsFormDialog(const HeadingsForm& form, QWidget* parent = nullptr);
    void readInto(HeadingsForm& form) const;
    // Until a check is set, OK closes at once.
    void setCheck(HeadingsCheck check) { check_ = std::move(check); }
    QLineEdit* reportBox(int index) const { return reportBoxes_[index]; }
    QLineEdit* headingBox(int index) const { return headingBoxes_[index]; }
    QPushButton* okButton() const { return buttons_[0]; }
    QPushButton* quitButton() const { return buttons_[1]; }

public slots:
    void accept() override;  // "OK": closes only when the check passes

private:
    std::array<QLineEdit*, 6> reportBoxes_{};
    // Indexed as the form's headingText: subject, section, test heading and test range boxes, each
    // group starting at its own slot.
    std::array<QLineEdit*, 37> headingBoxes_{};
    // Slot 0 is OK (accepts), slot 1 is Quit (rejects).
    std::array<QPushButton*, 2> buttons_{};
    HeadingsCheck check_;
};

}  // namespace tallowby::ui
