#pragma once
// "Restore Backup": the backups of the open set, newest first, each with its
// date and the classes and pupils in use; "Restore" puts the chosen one back
// (after asking), "Cancel" leaves everything as it was.
#include <QDialog>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "ui/dialogs/modal_runner.h"

class QListWidget;
class QPushButton;

namespace tallowby::ui {

class RestoreDialog : public QDialog {
    Q_OBJECT
public:
    RestoreDialog(const std::vector<std::string>& lines, QWidget* parent = nullptr);

    QListWidget* list() const { return list_; }
    QPushButton* button(int index) const { return buttons_[index]; }  // 0 "Restore", 1 "Cancel"
    int chosen() const;  // the line chosen with "Restore"; -1 otherwise

private:
    QListWidget* list_ = nullptr;
    QPushButton* buttons_[2] = {};
};

// The menu item: the list, then the restore of the chosen backup.
void restoreClick(AppState& s, const ModalRunner& runner, QWidget* parent);

}  // namespace tallowby::ui
