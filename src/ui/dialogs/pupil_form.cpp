/*
 * Builds the Pupil Details form from a PupilForm: seven line boxes and a class combo. The boxes
 * are filled and read back in one fixed order: christian name, surname, gender, day, month, year,
 * stage. On OK the typed form goes to the optional check. If the check returns a box index, that
 * box gets the focus with its text selected and the dialog stays open.
 */
#include "ui/dialogs/pupil_form.h"

#include <QComboBox>
#include <QFormLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/dialogs/form_parts.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

PupilFormDialog::PupilFormDialog(const PupilForm& form, QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout;
    // The names stop at what their stored fields hold; the others at their characters.
    boxes_[0] = fieldBox(this, QStringLiteral("namein0"), decltype(PupilEntry::christianName)::width());
    boxes_[1] = fieldBox(this, QStringLiteral("namein1"), decltype(PupilEntry::surname)::width());
    // Entries 0 and 1 are never read, since the name boxes take their limits from the stored
    // fields. Gender and stage take one character, and each date part takes kDateBoxTyped.
    const int limits[7] = {0, 0, kOneCharacterTyped, kDateBoxTyped, kDateBoxTyped, kDateBoxTyped, kOneCharacterTyped};
    for (int i = 2; i < 7; ++i) boxes_[i] = limitedBox(this, QStringLiteral("namein%1").arg(i), limits[i]);
    boxes_[0]->setMinimumWidth(200);
    boxes_[1]->setMinimumWidth(200);
    fields->addRow(QStringLiteral("Christian Name:"), boxes_[0]);
    fields->addRow(QStringLiteral("Surname:"), boxes_[1]);
    fields->addRow(QStringLiteral("Gender:"), boxes_[2]);
    auto* dateRow = new QHBoxLayout;
    for (int i = 3; i <= 5; ++i) {
        boxes_[i]->setFixedWidth(40);
        dateRow->addWidget(boxes_[i]);
    }
    dateRow->addStretch();
    fields->addRow(QStringLiteral("Date of Birth"), dateRow);
    // The row's label belongs to a layout, not a single box, so it is tied to the day box. Each
    // date box then gets its own name, such as "Date of Birth, month".
    tieLabel(qobject_cast<QLabel*>(fields->labelForField(dateRow)), boxes_[3]);
    const char* dateParts[3] = {"day", "month", "year"};
    for (int i = 3; i <= 5; ++i) nameControl(boxes_[i], QStringLiteral("Date of Birth, %1").arg(QLatin1String(dateParts[i - 3])));
    boxes_[6]->setFixedWidth(40);
    fields->addRow(QStringLiteral("Stage now"), boxes_[6]);  // the pupil's stage today, which reports print
    combo_ = new QComboBox(this);
    combo_->setObjectName(QStringLiteral("combo0"));
    fields->addRow(QStringLiteral("Class"), combo_);
    layout->addLayout(fields);
    addOkCancel(*this, *layout);
    makeFixedDialog(*this, QStringLiteral("Pupil Details"));

    // The pointer array follows the order of boxes_; readInto uses the same order to write back.
    const std::array<const std::string*, 7> texts{&form.christianName, &form.surname, &form.gender, &form.day,
                                                  &form.month,         &form.year,    &form.stage};
    for (int i = 0; i < 7; ++i) boxes_[i]->setText(toQt(*texts[i]));
    for (const std::string& line : form.classLines) combo_->addItem(toQt(line));
    combo_->setCurrentIndex(form.classSelected);
}

void PupilFormDialog::readInto(PupilForm& form) const {
    const std::array<std::string*, 7> texts{&form.christianName, &form.surname, &form.gender, &form.day,
                                            &form.month,         &form.year,    &form.stage};
    for (int i = 0; i < 7; ++i) *texts[i] = fromQt(boxes_[i]->text());
    // currentIndex is -1 when the combo has no lines.
    form.classSelected = combo_->currentIndex();
}

void PupilFormDialog::accept() {
    PupilForm typed;
    readInto(typed);
    // Without a check, every typed form is accepted.
    if (const auto box = check_ ? check_(typed) : std::nullopt) {
        // An index outside 0..6 still keeps the dialog open, only without moving the focus.
        if (*box >= 0 && *box < 7) {
            boxes_[*box]->setFocus();
            boxes_[*box]->selectAll();
        }
        return;
    }
    QDialog::accept();
}

}  // namespace tallowby::ui
