#pragma once
// ReportOutputWindow, "Report output": the report just composed, read-only and
// scrollable (it can be selected and copied), with its word count beside it.
#include <QDialog>
#include <string>
#include <vector>

class QLabel;
class QPlainTextEdit;

namespace tallowby::ui {

class ReportOutputWindow : public QDialog {
    Q_OBJECT
public:
    explicit ReportOutputWindow(const std::vector<std::string>& lines, QWidget* parent = nullptr);
    QPlainTextEdit* textBox() const { return text_; }
    QLabel* wordCountLabel() const { return words_; }

private:
    QPlainTextEdit* text_;
    QLabel* words_;
};

}  // namespace tallowby::ui
