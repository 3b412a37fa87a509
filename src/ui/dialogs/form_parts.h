#pragma once
// Pieces every editing dialog shares: the fixed border without minimise or
// maximise box, the "OK" (default) and "Cancel" (Escape) row, and line boxes
// with a typing limit.
#include <QDialog>
#include <QString>
#include <cstddef>
#include <string>

class QBoxLayout;
class QLineEdit;
class QPushButton;

namespace tallowby::ui {

// A fixed-size modal dialog with a title bar and a close box only.
void makeFixedDialog(QDialog& dialog, const QString& caption);

struct OkCancel {
    QPushButton* ok;
    QPushButton* cancel;
};
// Adds "OK" (accepts, default button) and "Cancel" (rejects) to layout.
OkCancel addOkCancel(QDialog& dialog, QBoxLayout& layout);

// A box for at most maxLength characters, and one for a stored text field of
// width bytes; both refuse an edit that does not fit whole (field_limit.h).
QLineEdit* limitedBox(QWidget* parent, const QString& objectName, int maxLength);
QLineEdit* fieldBox(QWidget* parent, const QString& objectName, std::size_t width);

// Notes keep the stored CR LF line ends; the text box works with LF.
QString notesToBox(const std::string& notes);
std::string notesFromBox(const QString& text);

}  // namespace tallowby::ui
