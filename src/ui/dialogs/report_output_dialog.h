#pragma once
// ReportOutputWindow, "Report output": the composed report in a read-only text box.
#include <QDialog>
#include <string>
#include <vector>

class QPlainTextEdit;

namespace tallowby::ui {

class ReportOutputDialog : public QDialog {
    Q_OBJECT
public:
    explicit ReportOutputDialog(QWidget* parent = nullptr);
    void setLines(const std::vector<std::string>& lines);
    QPlainTextEdit* textBox() const { return text_; }

private:
    QPlainTextEdit* text_;
};

}  // namespace tallowby::ui
