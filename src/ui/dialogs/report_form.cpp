/*
 * Builds the Report Details dialog: date and stage boxes, a notes box with a count of the room
 * left, and one transfer button per report that replaces the notes with another report's.
 * notesThatFit_ holds the last notes text that fit the stored notes, and notesEdited restores it
 * whenever an edit makes the text too long. OK reads the boxes into a ReportForm and runs the
 * optional check, which can keep the dialog open and point at the box to fix.
 */
#include "ui/dialogs/report_form.h"

#include <QApplication>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QVBoxLayout>
#include <algorithm>

#include "app/editing/editing_checks.h"
#include "app/editing/report_notes.h"
#include "ui/accessibility.h"
#include "ui/dialogs/form_parts.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

ReportFormDialog::ReportFormDialog(const ReportForm& form, Transfer transfer, QWidget* parent)
    : QDialog(parent), transfer_(std::move(transfer)) {
    auto* layout = new QVBoxLayout(this);

    auto* detailsFrame = new QGroupBox(toQt(form.frameCaption), this);
    detailsFrame->setObjectName(QStringLiteral("Frame2"));
    auto* details = new QVBoxLayout(detailsFrame);
    auto* dateRow = new QHBoxLayout;
    auto* dateLabel = new QLabel(QStringLiteral("Date of Report"), detailsFrame);
    dateRow->addWidget(dateLabel);
    const char* dateParts[3] = {"day", "month", "year"};
    for (int i = 0; i < 3; ++i) {
        // The object names run namein3 to namein5 for the date and namein6 for the stage;
        // box(index) likewise maps 3..6 onto this array by subtracting 3.
        dateStageBoxes_[i] = limitedBox(detailsFrame, QStringLiteral("namein%1").arg(i + 3), kDateBoxTyped);
        nameControl(dateStageBoxes_[i], QStringLiteral("Date of Report, %1").arg(QLatin1String(dateParts[i])));
        dateStageBoxes_[i]->setFixedWidth(40);
        dateRow->addWidget(dateStageBoxes_[i]);
    }
    dateRow->addSpacing(16);
    auto* stageLabel = new QLabel(QStringLiteral("Stage at this report"), detailsFrame);  // kept with the report
    dateRow->addWidget(stageLabel);
    dateStageBoxes_[3] = limitedBox(detailsFrame, QStringLiteral("namein6"), kOneCharacterTyped);
    tieLabel(dateLabel, dateStageBoxes_[0]);
    tieLabel(stageLabel, dateStageBoxes_[3]);
    dateStageBoxes_[3]->setFixedWidth(40);
    dateRow->addWidget(dateStageBoxes_[3]);
    dateRow->addStretch();
    details->addLayout(dateRow);
    auto* notesLabel = new QLabel(QStringLiteral("&Notes"), detailsFrame);
    details->addWidget(notesLabel);
    notesBox_ = new QPlainTextEdit(detailsFrame);
    notesBox_->setObjectName(QStringLiteral("Text1"));
    notesBox_->setTabChangesFocus(true);  // Tab moves on to the transfer buttons
    notesBox_->setMinimumSize(420, 120);
    details->addWidget(notesBox_);
    room_ = new QLabel(detailsFrame);
    room_->setObjectName(QStringLiteral("notesRoom"));
    details->addWidget(room_, 0, Qt::AlignRight);
    connect(notesBox_, &QPlainTextEdit::textChanged, this, &ReportFormDialog::notesEdited);
    tieLabel(notesLabel, notesBox_);
    layout->addWidget(detailsFrame);

    auto* transferFrame = new QGroupBox(QStringLiteral("Transfer data from another report:"), this);
    transferFrame->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(transferFrame);
    for (int i = 0; i < kReports; ++i) {
        transferButtons_[i] = new QPushButton(toQt(form.transferCaptions[i]), transferFrame);
        transferButtons_[i]->setObjectName(QStringLiteral("trcom%1").arg(i));
        transferButtons_[i]->setAutoDefault(false);  // Enter confirms the dialog, never a transfer
        // The button for this same report is disabled, so a report's own notes are never offered
        // as their source.
        transferButtons_[i]->setEnabled(i != form.report);
        // Each column holds four buttons, with report i at row i % 4 and column i / 4, so report 5
        // sits in row 1 of column 1.
        grid->addWidget(transferButtons_[i], i % 4, i / 4);
        connect(transferButtons_[i], &QPushButton::clicked, this, [this, i] { transferClicked(i); });
    }
    layout->addWidget(transferFrame);
    addOkCancel(*this, *layout);
    makeFixedDialog(*this, QStringLiteral("Report Details"));

    dateStageBoxes_[0]->setText(toQt(form.day));
    dateStageBoxes_[1]->setText(toQt(form.month));
    dateStageBoxes_[2]->setText(toQt(form.year));
    dateStageBoxes_[3]->setText(toQt(form.stage));
    // This must come after room_ exists: setPlainText emits textChanged, which runs notesEdited,
    // and that slot writes to room_.
    showNotes(form.notes);
}

void ReportFormDialog::showNotes(const std::string& notes) {
    // notesThatFit_ is set before setPlainText so the notesEdited it triggers compares against the
    // new notes, not the old ones.
    notesThatFit_ = notesToBox(notes);
    notesBox_->setPlainText(notesThatFit_);
    notesBox_->moveCursor(QTextCursor::End);
}

// The box takes what fits in the stored notes and refuses a longer text
// whole (a paste is never cut mid-word), with a beep and a word under the box
// saying how much too long it was.
void ReportFormDialog::notesEdited() {
    const QString text = notesBox_->toPlainText();
    // The room is counted on the stored form of the text, and a negative value means it is too
    // long.
    int left = notesRoomLeft(notesFromBox(text));
    // Only a longer text is refused, so a text that is already too long can still be shortened.
    if (left < 0 && text.size() > notesThatFit_.size()) {
        const int tooMany = -left;
        // The cursor moves back by the number of characters the edit added: a 10-character paste
        // ending at position 50 puts it back at 40.
        const int cursor = notesBox_->textCursor().position() - static_cast<int>(text.size() - notesThatFit_.size());
        {
            // Signals are blocked so that restoring the text does not run this slot again.
            const QSignalBlocker quiet(notesBox_);
            notesBox_->setPlainText(notesThatFit_);
        }
        QTextCursor back = notesBox_->textCursor();
        back.setPosition(std::clamp(cursor, 0, static_cast<int>(notesThatFit_.size())));
        notesBox_->setTextCursor(back);
        QApplication::beep();
        // The label tells how many characters were too many and how much room the kept text still
        // has.
        room_->setText(toQt(notesRefusedText(tooMany, notesRoomLeft(notesFromBox(notesThatFit_)))));
        return;
    }
    notesThatFit_ = text;
    room_->setText(toQt(notesRoomText(left)));
}

void ReportFormDialog::transferClicked(int report) {
    // Without a transfer function the button does nothing.
    if (transfer_) showNotes(transfer_(report));
}

void ReportFormDialog::accept() {
    ReportForm typed;
    readInto(typed);
    if (const auto box = check_ ? check_(typed) : std::nullopt) {
        // kNotesBox focuses the notes; 3..6 focus and select a date or stage box; any other index
        // keeps the dialog open with the focus left where it was.
        if (*box == kNotesBox) {
            notesBox_->setFocus();
        } else if (*box >= 3 && *box <= 6) {
            dateStageBoxes_[*box - 3]->setFocus();
            dateStageBoxes_[*box - 3]->selectAll();
        }
        return;
    }
    QDialog::accept();
}

void ReportFormDialog::readInto(ReportForm& form) const {
    form.day = fromQt(dateStageBoxes_[0]->text());
    form.month = fromQt(dateStageBoxes_[1]->text());
    form.year = fromQt(dateStageBoxes_[2]->text());
    form.stage = fromQt(dateStageBoxes_[3]->text());
    // The notes pass through notesFromBox, the same conversion notesEdited uses to count the room
    // left.
    form.notes = notesFromBox(notesBox_->toPlainText());
}

}  // namespace tallowby::ui
