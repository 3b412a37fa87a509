#pragma once
// SentenceEditDialog, "Edit Sentence": the one place where a comment of the
// selection or linking dialog is altered. Its text is shared by every pupil's
// report that has it chosen, so the dialog says so; "OK" (or Return) hands the
// typed text back, and the dialog that opened it asks before it is stored.
#include <QDialog>

#include "app/app_state.h"

class QLabel;
class QPlainTextEdit;
class QPushButton;

namespace tallowby::ui {

class SentenceEditDialog : public QDialog {
    Q_OBJECT
public:
    SentenceEditDialog(AppState& s, QWidget* parent = nullptr);

    // Fills the dialog for comment `number` (1..10) of `place` (this cell, or
    // a section of the linking dialog) with its present text.
    void setSentence(int number, const QString& text, const QString& place = QStringLiteral("this cell"));
    QPlainTextEdit* textBox() const { return textBox_; }
    QPushButton* okButton() const { return okButton_; }
    QPushButton* cancelButton() const { return cancelButton_; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;  // Return in the box is OK

private:
    QLabel* prompt_;
    QPlainTextEdit* textBox_;
    QPushButton* okButton_;
    QPushButton* cancelButton_;
};

}  // namespace tallowby::ui
