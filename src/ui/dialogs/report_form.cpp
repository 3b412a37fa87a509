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
#include "ui/dialogs/form_parts.h"
#include "ui/accessibility.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

ReportFormDialog::ReportFormDialog(const ReportForm& form, Transfer transfer, QWidget* parent)
    : QDialog(parent), transfer_(std::move(transfer)) {
    auto* layout = new QVBoxLayout(this);

    auto* frame2 = new QGroupBox(toQt(form.frameCaption), this);
    frame2->setObjectName(QStringLiteral("Frame2"));
    auto* details = new QVBoxLayout(frame2);
    auto* dateRow = new QHBoxLayout;
    auto* dateLabel = new QLabel(QStringLiteral("Date of Report"), frame2);
    dateRow->addWidget(dateLabel);
    const char* dateParts[3] = {"day", "month", "year"};
    for (int i = 0; i < 3; ++i) {
        namein_[i] = limitedBox(frame2, QStringLiteral("namein%1").arg(i + 3), kDateBoxTyped);
        nameControl(namein_[i], QStringLiteral("Date of Report, %1").arg(QLatin1String(dateParts[i])));
        namein_[i]->setFixedWidth(40);
        dateRow->addWidget(namein_[i]);
    }
    dateRow->addSpacing(16);
    auto* stageLabel = new QLabel(QStringLiteral("SEN Stage "), frame2);
    dateRow->addWidget(stageLabel);
    namein_[3] = limitedBox(frame2, QStringLiteral("namein6"), kOneCharacterTyped);
    tieLabel(dateLabel, namein_[0]);
    tieLabel(stageLabel, namein_[3]);
    namein_[3]->setFixedWidth(40);
    dateRow->addWidget(namein_[3]);
    dateRow->addStretch();
    details->addLayout(dateRow);
    auto* notesLabel = new QLabel(QStringLiteral("Notes"), frame2);
    details->addWidget(notesLabel);
    text1_ = new QPlainTextEdit(frame2);
    text1_->setObjectName(QStringLiteral("Text1"));
    text1_->setTabChangesFocus(true);  // Tab moves on to the transfer buttons
    text1_->setMinimumSize(420, 120);
    details->addWidget(text1_);
    room_ = new QLabel(frame2);
    room_->setObjectName(QStringLiteral("notesRoom"));
    details->addWidget(room_, 0, Qt::AlignRight);
    connect(text1_, &QPlainTextEdit::textChanged, this, &ReportFormDialog::notesEdited);
    tieLabel(notesLabel, text1_);
    layout->addWidget(frame2);

    auto* frame1 = new QGroupBox(QStringLiteral("Transfer data from another report:"), this);
    frame1->setObjectName(QStringLiteral("Frame1"));
    auto* grid = new QGridLayout(frame1);
    for (int i = 0; i < kReports; ++i) {
        trcom_[i] = new QPushButton(toQt(form.transferCaptions[i]), frame1);
        trcom_[i]->setObjectName(QStringLiteral("trcom%1").arg(i));
        trcom_[i]->setAutoDefault(false);  // Enter confirms the dialog, never a transfer
        trcom_[i]->setEnabled(i != form.report);
        grid->addWidget(trcom_[i], i % 4, i / 4);
        connect(trcom_[i], &QPushButton::clicked, this, [this, i] { trcomClick(i); });
    }
    layout->addWidget(frame1);
    addOkCancel(*this, *layout);
    makeFixedDialog(*this, QStringLiteral("Report Details"));

    namein_[0]->setText(toQt(form.day));
    namein_[1]->setText(toQt(form.month));
    namein_[2]->setText(toQt(form.year));
    namein_[3]->setText(toQt(form.stage));
    showNotes(form.notes);
}

void ReportFormDialog::showNotes(const std::string& notes) {
    notesThatFit_ = notesToBox(notes);
    text1_->setPlainText(notesThatFit_);
    text1_->moveCursor(QTextCursor::End);
}

// The box takes what fits in the stored notes and refuses a longer text
// whole, with a beep, so nothing is ever cut without the teacher seeing it.
void ReportFormDialog::notesEdited() {
    const QString text = text1_->toPlainText();
    int left = notesRoomLeft(notesFromBox(text));
    if (left < 0 && text.size() > notesThatFit_.size()) {
        const int cursor = text1_->textCursor().position() - static_cast<int>(text.size() - notesThatFit_.size());
        {
            const QSignalBlocker quiet(text1_);
            text1_->setPlainText(notesThatFit_);
        }
        QTextCursor back = text1_->textCursor();
        back.setPosition(std::clamp(cursor, 0, static_cast<int>(notesThatFit_.size())));
        text1_->setTextCursor(back);
        QApplication::beep();
        left = notesRoomLeft(notesFromBox(notesThatFit_));
    } else {
        notesThatFit_ = text;
    }
    room_->setText(toQt(notesRoomText(left)));
}

void ReportFormDialog::trcomClick(int report) {
    if (transfer_) showNotes(transfer_(report));
}

void ReportFormDialog::accept() {
    ReportForm typed;
    readInto(typed);
    if (const auto box = check_ ? check_(typed) : std::nullopt) {
        if (*box == kNotesBox) {
            text1_->setFocus();
        } else if (*box >= 3 && *box <= 6) {
            namein_[*box - 3]->setFocus();
            namein_[*box - 3]->selectAll();
        }
        return;
    }
    QDialog::accept();
}

void ReportFormDialog::readInto(ReportForm& form) const {
    form.day = fromQt(namein_[0]->text());
    form.month = fromQt(namein_[1]->text());
    form.year = fromQt(namein_[2]->text());
    form.stage = fromQt(namein_[3]->text());
    form.notes = notesFromBox(text1_->toPlainText());
}

}  // namespace tallowby::ui
