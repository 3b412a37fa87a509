#pragma once
// FolderDialog: the folder chooser of setup and load. A standard folder dialog
// with the caller's caption, confirming button ("Create" or "Load") and frame
// text; "Quit" leaves without a folder. There is no drive list on this system.
#include <QFileDialog>
#include <QString>

namespace tallowby::ui {

class FolderDialog : public QFileDialog {
    Q_OBJECT
public:
    FolderDialog(QWidget* parent, const QString& caption, const QString& confirmText, const QString& frameText);
    QString chosenFolder() const;  // empty when quit
};

QString chooseFolderWithQt(QWidget* parent, const QString& caption, const QString& confirmText,
                           const QString& frameText);

}  // namespace tallowby::ui
