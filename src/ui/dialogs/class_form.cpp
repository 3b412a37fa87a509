/*
 * Builds a fixed-size dialog with one labelled box for a class name, filled from a ClassForm. The
 * caller constructs the dialog, runs it, then calls readInto.
 */
#include "ui/dialogs/class_form.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QVBoxLayout>

#include "ui/dialogs/form_parts.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

ClassFormDialog::ClassFormDialog(const ClassForm& form, QWidget* parent) : QDialog(parent) {
    auto* layout = new QVBoxLayout(this);
    auto* row = new QHBoxLayout;
    auto* label = new QLabel(QStringLiteral("Class Name:"), this);
    nameBox_ = fieldBox(this, QStringLiteral("namein0"), decltype(ClassEntry::className)::width());
    nameBox_->setMinimumWidth(240);
    nameBox_->setText(toQt(form.name));
    label->setBuddy(nameBox_);
    row->addWidget(label);
    row->addWidget(nameBox_);
    layout->addLayout(row);
    addOkCancel(*this, *layout);
    makeFixedDialog(*this, toQt(form.caption));
}

// Only the name is written back; the form's caption and anything else in it stay as they were.
void ClassFormDialog::readInto(ClassForm& form) const { form.name = fromQt(nameBox_->text()); }

}  // namespace tallowby::ui
