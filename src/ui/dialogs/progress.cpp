/*
 * Shows a window-modal progress dialog for print runs longer than kQuietRunLength reports. The
 * dialog is built on the first step that needs it and gets the current pupil's name on each step.
 * The callback handed to the print run returns false once Cancel was pressed.
 */
#include "ui/dialogs/progress.h"

#include <QCoreApplication>

#include "ui/text_codec.h"

namespace tallowby::ui {

// The QPointer is null if the parent already destroyed the dialog, and deleting null does nothing.
RunProgressDialog::~RunProgressDialog() { delete dialog_.data(); }

RunProgress RunProgressDialog::callback() {
    return [this](int done, int total) { return step(done, total); };
}

QString RunProgressDialog::pupilLabel(int done, int total) const {
    // When done has reached total there is no pupil left to name.
    if (done >= total) return QStringLiteral("Finishing...");
    const int slot = s_.pupilReportList[done].pupil;
    QString name;
    if (slot >= 0 && slot < kPupilSlots) {
        const PupilEntry& pupil = s_.set.pupilTable[slot];
        name = toQt(pupil.christianName.trimmed() + " " + pupil.surname.trimmed()).trimmed();
    }
    return QStringLiteral("Composing the report of %1 (%2 of %3)").arg(name).arg(done + 1).arg(total);
}

bool RunProgressDialog::step(int done, int total) {
    // Runs of three reports or fewer never build a dialog, so they can never be cancelled.
    if (total <= kQuietRunLength) return true;
    if (!dialog_) {
        dialog_ = new QProgressDialog(QString(), QStringLiteral("Cancel"), 0, total, parent_);
        dialog_->setWindowTitle(QString::fromLatin1(kProgramTitle));
        dialog_->setWindowModality(Qt::WindowModal);
        dialog_->setMinimumDuration(0);
        // With auto close and reset off, reaching total leaves the dialog showing its last value
        // instead of closing or resetting it.
        dialog_->setAutoClose(false);
        dialog_->setAutoReset(false);
        dialog_->show();
    }
    dialog_->setLabelText(pupilLabel(done, total));
    dialog_->setValue(done);
    QCoreApplication::processEvents();  // lets a press of Cancel through
    if (afterStep) afterStep(*dialog_, done);
    return !dialog_->wasCanceled();
}

}  // namespace tallowby::ui
