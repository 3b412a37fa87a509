#pragma once
// ReportForm, "Report Details": the date, SEN stage and notes of one report, and
// buttons that copy another report into it at once.
#include <QDialog>
#include <array>
#include <functional>
#include <optional>
#include <string>

#include "app/editing/editing_forms.h"

class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tallowby::ui {

class ReportFormDialog : public QDialog {
    Q_OBJECT
public:
    using Transfer = std::function<std::string(int)>;
    // Shows what is wrong with the typed form and names the box to correct
    // (box(3..6), or kNotesBox); nullopt lets "OK" close the dialog.
    using Check = std::function<std::optional<int>(const ReportForm& typed)>;
    ReportFormDialog(const ReportForm& form, Transfer transfer, QWidget* parent = nullptr);
    void readInto(ReportForm& form) const;
    void setTransfer(Transfer transfer) { transfer_ = std::move(transfer); }
    void setCheck(Check check) { check_ = std::move(check); }

    QLineEdit* box(int index) const { return dateStageBoxes_[index - 3]; }
    QPlainTextEdit* notesBox() const { return notesBox_; }
    QLabel* notesRoom() const { return room_; }  // "Characters left: 12"
    QPushButton* transferButton(int report) const { return transferButtons_[report]; }

public slots:
    void transferClicked(int report);
    void accept() override;  // "OK": closes only when the check passes

private:
    void showNotes(const std::string& notes);
    void notesEdited();

    std::array<QLineEdit*, 4> dateStageBoxes_{};
    QPlainTextEdit* notesBox_;
    QLabel* room_;
    QString notesThatFit_;  // the notes box before the last edit, while it fitted
    std::array<QPushButton*, kReports> transferButtons_{};
    Transfer transfer_;
    Check check_;
};

}  // namespace tallowby::ui
