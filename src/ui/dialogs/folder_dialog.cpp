#include "ui/dialogs/folder_dialog.h"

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
}

QString FolderDialog::chosenFolder() const {
    if (result() != QDialog::Accepted || selectedFiles().isEmpty()) return {};
    return selectedFiles().first();
}

QString chooseFolderWithQt(QWidget* parent, const QString& caption, const QString& confirmText,
                           const QString& frameText) {
    FolderDialog convform(parent, caption, confirmText, frameText);
    convform.exec();
    return convform.chosenFolder();
}

}  // namespace tallowby::ui
