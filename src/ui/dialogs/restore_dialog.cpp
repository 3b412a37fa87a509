/*
 * Lists the backup lines handed in by restoreChosenBackup and lets the user pick one. restoreClick
 * passes a callback that builds the dialog from form.lines, runs it through the ModalRunner and
 * writes the pick back into form.chosen. What happens with that pick is left to
 * restoreChosenBackup. Restore and a double-click on a line both accept the dialog; Cancel rejects
 * it.
 */
#include "ui/dialogs/restore_dialog.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/safety/restore_backup.h"
#include "app/ui_port.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

RestoreDialog::RestoreDialog(const std::vector<std::string>& lines, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint) {
    setObjectName(QStringLiteral("restoreform"));
    setWindowTitle(QStringLiteral("Restore Backup"));
    setModal(true);

    auto* caption = new QLabel(QStringLiteral("Backups of the pupil files, newest first:"), this);
    list_ = new QListWidget(this);
    list_->setObjectName(QStringLiteral("backupList"));
    for (const std::string& line : lines) list_->addItem(toQt(line));
    // Row 0 is preselected so that Restore works without a click; with no lines, currentRow stays
    // -1.
    list_->setCurrentRow(0);

    buttons_[0] = new QPushButton(QStringLiteral("Restore"), this);
    buttons_[1] = new QPushButton(QStringLiteral("Cancel"), this);
    // Cancel is the default button, so Enter alone never restores a backup.
    buttons_[1]->setDefault(true);
    connect(buttons_[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons_[1], &QPushButton::clicked, this, &QDialog::reject);
    connect(list_, &QListWidget::itemDoubleClicked, this, &QDialog::accept);

    auto* row = new QHBoxLayout;
    row->addStretch();
    row->addWidget(buttons_[0]);
    row->addWidget(buttons_[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(caption);
    layout->addWidget(list_);
    layout->addLayout(row);
    resize(460, 320);
}

// A rejected or closed dialog gives -1 whatever row is highlighted; an accepted one gives the
// current row, which is -1 when the list is empty.
int RestoreDialog::chosen() const { return result() == QDialog::Accepted ? list_->currentRow() : -1; }

void restoreClick(AppState& s, const ModalRunner& runner, QWidget* parent) {
    // The dialog lives only inside this callback, and form.chosen is written after runner returns,
    // so the callback presumably expects the runner to block until the dialog closes.
    restoreChosenBackup(s, [&](RestoreForm& form) {
        RestoreDialog dialog(form.lines, parent);
        runner(dialog);
        form.chosen = dialog.chosen();
    });
}

}  // namespace tallowby::ui
