/*
 * Declares the Qt side of the core's UserDialogs. QtDialogs runs each message, question and file
 * or folder choice as a modal dialog over the widget set by setParent. The two free functions
 * carry paths between Qt strings and the core's byte strings.
 */
#pragma once
// The program's message boxes, questions and file choices, made with Qt.
#include <QPointer>
#include <QWidget>

#include "app/ui_port.h"

namespace tallowby::ui {

class QtDialogs : public UserDialogs {
public:
    // Until this is called, the pointer is null and the dialogs open with no parent.
    void setParent(QWidget* parent) { parent_ = parent; }

    void showMessage(const std::string& text, const std::string& title, MessageIcon icon) override;
    bool askYesNo(const std::string& prompt, MessageIcon icon) override;
    std::string chooseSaveFile(const std::string& proposedName, const std::string& initialFolder) override;
    std::string chooseCsvFile(const std::string& proposedName, const std::string& initialFolder) override;
    std::string chooseOpenFile() override;
    std::string choosePdfFile(const std::string& proposedName, const std::string& initialFolder) override;
    std::string chooseOdtFile(const std::string& proposedName, const std::string& initialFolder) override;
    std::string chooseFolder(const std::string& caption, const std::string& confirmText,
                             const std::string& frameText) override;
    AfterWriting reportsWritten(const std::string& text, bool canOpen) override;
    std::string chooseOutputFolder(const std::string& initialFolder) override;

private:
    std::string chooseFileOfOneKind(const std::string& proposedName, const std::string& initialFolder,
                                    const char* suffix, const QString& filter);

    // A QPointer becomes null when the parent widget is destroyed, so later dialogs open without a
    // parent instead of using a deleted one.
    QPointer<QWidget> parent_;
};

// Paths cross to the core in the file system's own encoding.
std::string pathFromQt(const QString& path);
QString pathToQt(const std::string& path);

}  // namespace tallowby::ui
