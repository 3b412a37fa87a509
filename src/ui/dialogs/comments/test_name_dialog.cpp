#include "ui/dialogs/comments/test_name_dialog.h"

#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace tallowby::ui {

TestNameDialog::TestNameDialog(AppState& s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), s_(s) {
    setWindowTitle(QStringLiteral("Test Name"));
    setModal(true);
    auto* layout = new QVBoxLayout(this);
    auto* label1 = new QLabel(QStringLiteral("Please enter the name of the test:"), this);
    text1_ = new QLineEdit(this);
    text1_->setMinimumWidth(420);
    com_ = new QPushButton(QStringLiteral("OK"), this);
    com_->setDefault(true);
    layout->addWidget(label1);
    layout->addWidget(text1_);
    layout->addWidget(com_, 0, Qt::AlignRight);
    connect(com_, &QPushButton::clicked, this, &TestNameDialog::comClick);
}

void TestNameDialog::comClick() {
    accept();
}

}  // namespace tallowby::ui
