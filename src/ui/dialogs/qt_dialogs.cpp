/*
 * Implements the core's UserDialogs with Qt message boxes and file dialogs, all parented to the
 * widget given by setParent. It also converts paths between QString and the file system's byte
 * encoding. The save choosers share prepareSave for the folder and proposed name. They then use
 * either runFileDialog, which offers text and CSV types and keeps the default extension in step
 * with the chosen type, or chooseFileOfOneKind, which has one fixed filter and extension. Every
 * chooser ends in chosenPath, which gives an empty string on cancel.
 */
#include "ui/dialogs/qt_dialogs.h"

#include <QApplication>
#include <QFile>
#include <QFileDialog>
#include <QMessageBox>
#include <QPushButton>

#include "ui/dialogs/folder_dialog.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

QMessageBox::Icon boxIcon(MessageIcon icon) {
    switch (icon) {
        case MessageIcon::Error:
        // Error and Stop both show the critical icon; None, and any value outside these cases,
        // gives no icon.
        case MessageIcon::Stop: return QMessageBox::Critical;
        case MessageIcon::Information: return QMessageBox::Information;
        case MessageIcon::None: break;
    }
    return QMessageBox::NoIcon;
}

const QStringList& fileTypes() {
    // Index 0 is text and index 1 is CSV, matching the suffix table and the type argument of
    // runFileDialog.
    static const QStringList types{QStringLiteral("Text files (*.txt)"), QStringLiteral("CSV files (*.csv)")};
    return types;
}

// The extension a name without one gets follows the chosen file type.
void suffixFollowsType(QFileDialog& dialog, int type) {
    static const QString suffixes[2] = {QStringLiteral("txt"), QStringLiteral("csv")};
    dialog.selectNameFilter(fileTypes()[type]);
    dialog.setDefaultSuffix(suffixes[type]);
    // The lambda holds the dialog by reference and has the dialog as its context, so it goes away
    // with the dialog. A filter not in the list (indexOf gives -1) falls back to txt.
    QObject::connect(&dialog, &QFileDialog::filterSelected, &dialog, [&dialog](const QString& filter) {
        dialog.setDefaultSuffix(suffixes[fileTypes().indexOf(filter) == 1 ? 1 : 0]);
    });
}

// The dialog run; the path chosen, or "" when it was cancelled.
std::string chosenPath(QFileDialog& dialog) {
    // An accepted dialog with no selected file also counts as cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return {};
    return pathFromQt(dialog.selectedFiles().first());
}

std::string runFileDialog(QFileDialog& dialog, int type = 0) {
    dialog.setNameFilters(fileTypes());
    suffixFollowsType(dialog, type);
    return chosenPath(dialog);
}

void prepareSave(QFileDialog& dialog, const std::string& proposedName, const std::string& initialFolder) {
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    // An empty folder or name leaves the dialog's own starting folder or name in place.
    if (!initialFolder.empty()) dialog.setDirectory(pathToQt(initialFolder));
    if (!proposedName.empty()) dialog.selectFile(pathToQt(proposedName));
}

}  // namespace

std::string pathFromQt(const QString& path) {
    // encodeName gives the bytes the file system uses for the name, and the core receives exactly
    // those bytes.
    const QByteArray bytes = QFile::encodeName(path);
    return std::string(bytes.constData(), static_cast<std::size_t>(bytes.size()));
}

QString pathToQt(const std::string& path) {
    return QFile::decodeName(QByteArray(path.data(), static_cast<qsizetype>(path.size())));
}

void QtDialogs::showMessage(const std::string& text, const std::string& title, MessageIcon icon) {
    // An empty title falls back to the program title.
    QMessageBox box(boxIcon(icon), toQt(title.empty() ? std::string(kProgramTitle) : title), toQt(text),
                    QMessageBox::Ok, parent_);
    box.exec();
}

bool QtDialogs::askYesNo(const std::string& prompt, MessageIcon icon) {
    QMessageBox box(boxIcon(icon), QString::fromLatin1(kQuestionTitle), toQt(prompt),
                    QMessageBox::Yes | QMessageBox::No, parent_);
    // No is both the default and the Escape answer, so Enter or Escape without a choice answers
    // No.
    box.setDefaultButton(QMessageBox::No);
    box.setEscapeButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

std::string QtDialogs::chooseSaveFile(const std::string& proposedName, const std::string& initialFolder) {
    QFileDialog dialog(parent_);
    prepareSave(dialog, proposedName, initialFolder);
    return runFileDialog(dialog);
}

std::string QtDialogs::chooseCsvFile(const std::string& proposedName, const std::string& initialFolder) {
    QFileDialog dialog(parent_);
    // The proposed name gets ".csv" added, so "Class 3" becomes "Class 3.csv". An empty name stays
    // empty so that no file is preselected.
    prepareSave(dialog, proposedName.empty() ? proposedName : proposedName + ".csv", initialFolder);
    return runFileDialog(dialog, 1);
}

std::string QtDialogs::chooseOpenFile() {
    QFileDialog dialog(parent_);
    dialog.setAcceptMode(QFileDialog::AcceptOpen);
    dialog.setFileMode(QFileDialog::ExistingFile);
    return runFileDialog(dialog);
}

std::string QtDialogs::choosePdfFile(const std::string& proposedName, const std::string& initialFolder) {
    return chooseFileOfOneKind(proposedName, initialFolder, "pdf", QStringLiteral("PDF files (*.pdf)"));
}

std::string QtDialogs::chooseOdtFile(const std::string& proposedName, const std::string& initialFolder) {
    return chooseFileOfOneKind(proposedName, initialFolder, "odt", QStringLiteral("OpenDocument Text (*.odt)"));
}

// A file to write of one kind only: its filter, and its extension on a name typed without one.
std::string QtDialogs::chooseFileOfOneKind(const std::string& proposedName, const std::string& initialFolder,
                                           const char* suffix, const QString& filter) {
    QFileDialog dialog(parent_);
    // The suffix is added the same way, so "report" with "pdf" becomes "report.pdf".
    prepareSave(dialog, proposedName.empty() ? proposedName : proposedName + "." + suffix, initialFolder);
    dialog.setNameFilter(filter);
    dialog.setDefaultSuffix(QString::fromLatin1(suffix));
    return chosenPath(dialog);
}

std::string QtDialogs::chooseFolder(const std::string& caption, const std::string& confirmText,
                                    const std::string& frameText) {
    const QString folder = chooseFolderWithQt(parent_, toQt(caption), toQt(confirmText), toQt(frameText));
    return folder.isEmpty() ? std::string() : pathFromQt(folder);
}

AfterWriting QtDialogs::reportsWritten(const std::string& text, bool canOpen) {
    QMessageBox box(QMessageBox::Information, QString::fromLatin1(kProgramTitle), toQt(text), QMessageBox::Ok, parent_);
    box.setObjectName(QStringLiteral("reportsWritten"));
    // Open is offered only when canOpen is true; Show in folder is always offered.
    QPushButton* open = canOpen ? box.addButton(QString::fromLatin1(kOpenCaption), QMessageBox::ActionRole) : nullptr;
    QPushButton* folder = box.addButton(QString::fromLatin1(kShowInFolderCaption), QMessageBox::ActionRole);
    box.setDefaultButton(QMessageBox::Ok);
    box.setEscapeButton(QMessageBox::Ok);
    box.exec();
    // open is null without canOpen, so it is checked before comparing. OK, Escape or closing the
    // box gives Close.
    if (open && box.clickedButton() == open) return AfterWriting::Open;
    if (box.clickedButton() == folder) return AfterWriting::ShowFolder;
    return AfterWriting::Close;
}

std::string QtDialogs::chooseOutputFolder(const std::string& initialFolder) {
    QFileDialog dialog(parent_, QStringLiteral("Folder for the Reports"));
    dialog.setFileMode(QFileDialog::Directory);
    // Only folders are listed; chosenPath returns the chosen folder, or an empty string on cancel.
    dialog.setOption(QFileDialog::ShowDirsOnly, true);
    if (!initialFolder.empty()) dialog.setDirectory(pathToQt(initialFolder));
    return chosenPath(dialog);
}

}  // namespace tallowby::ui
