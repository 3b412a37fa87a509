#include "ui/dialogs/folder_dialog.h"

#include <QLineEdit>

namespace tallowby::ui {

FolderDialog::FolderDialog(QWidget* parent, const QString& caption, const QString& confirmText,
                           const QString& frameText)
    : QFileDialog(parent, caption) {
    setObjectName(QStringLiteral("convform"));
    setFileMode(QFileDialog::Directory);
    // Qt's own dialog, since the platform's ignores the button and frame texts.
    setOptions(QFileDialog::ShowDirsOnly | QFileDialog::DontUseNativeDialog);
    setLabelText(QFileDialog::Accept, confirmText);
    setLabelText(QFileDialog::Reject, QStringLiteral("Quit"));
    setLabelText(QFileDialog::LookIn, frameText);
    // A typed folder is loaded with one click on the confirming button: the
    // name box offers no completion popup, which would swallow that click.
    for (QLineEdit* box : findChildren<QLineEdit*>()) box->setCompleter(nullptr);
}

QString FolderDialog::chosenFolder() const {
    if (result() != QDialog::Accepted || selectedFiles().isEmpty()) return {};
    return selectedFiles().first();
}

QString chooseFolderWithQt(QWidget* parent, const QString& caption, const QString& confirmText,
                           const QString& frameText) {
    FolderDialog folderDialog(parent, caption, confirmText, frameText);
    folderDialog.exec();
    return folderDialog.chosenFolder();
}

}  // namespace tallowby::ui
