/*
 * Builds the modal "Test Name" dialog: a prompt, a one-line name box and a default OK button that
 * accepts. The caller fills the box before running the dialog and reads it back only when the
 * result is Accepted.
 */
#include "ui/dialogs/comments/test_name_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/records.h"
#include "ui/dialogs/field_limit.h"

namespace tallowby::ui {

TestNameDialog::TestNameDialog(AppState& s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), s_(s) {
    setWindowTitle(QStringLiteral("Test Name"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* promptLabel = new QLabel(QStringLiteral("Please enter the name of the test:"), this);
    nameBox_ = new QLineEdit(this);
    // The limit is taken from the stored record field's type, so changing that field changes this
    // box with it.
    limitToField(nameBox_, decltype(TestNames::testName)::value_type::width());
    nameBox_->setMinimumWidth(420);
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    okButton_->setDefault(true);
    layout->addWidget(promptLabel);
    layout->addWidget(nameBox_);
    layout->addWidget(okButton_, 0, Qt::AlignRight);
    connect(okButton_, &QPushButton::clicked, this, &TestNameDialog::okClicked);
}

void TestNameDialog::okClicked() {
    accept();
}

}  // namespace tallowby::ui
