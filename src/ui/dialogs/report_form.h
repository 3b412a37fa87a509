#pragma once
// rform, "Report Details": the date, SEN stage and notes of one report, and
// buttons that copy another report into it at once.
#include <QDialog>
#include <array>
#include <functional>
#include <string>

#include "app/editing_forms.h"

class QLineEdit;
class QPlainTextEdit;
class QPushButton;

namespace tallowby::ui {

class ReportFormDialog : public QDialog {
    Q_OBJECT
public:
    using Transfer = std::function<std::string(int)>;
    ReportFormDialog(const ReportForm& form, Transfer transfer, QWidget* parent = nullptr);
    void readInto(ReportForm& form) const;
    void setTransfer(Transfer transfer) { transfer_ = std::move(transfer); }

    QLineEdit* box(int index) const { return namein_[index - 3]; }  // namein(3..6)
    QPlainTextEdit* notesBox() const { return text1_; }
    QPushButton* transferButton(int report) const { return trcom_[report]; }

public slots:
    void trcomClick(int report);

private:
    std::array<QLineEdit*, 4> namein_{};
    QPlainTextEdit* text1_;
    std::array<QPushButton*, kReports> trcom_{};
    Transfer transfer_;
};

}  // namespace tallowby::ui
