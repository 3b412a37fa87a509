#include "ui/dialogs/setup_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/dates.h"
#include "app/startup/pupil_sets.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

QListWidget* sizeList(QWidget* parent, const char* name, int step, int count, int selected) {
    auto* list = new QListWidget(parent);
    list->setObjectName(QString::fromLatin1(name));
    for (int line = 0; line < count; ++line) list->addItem(toQt(signPadded((line + 1) * step)));
    list->setCurrentRow(selected);
    return list;
}

QWidget* labelled(QWidget* parent, const char* caption, QListWidget* list) {
    auto* column = new QWidget(parent);
    auto* box = new QVBoxLayout(column);
    box->setContentsMargins(0, 0, 0, 0);
    auto* label = new QLabel(QString::fromLatin1(caption), column);
    label->setBuddy(list);
    list->setAccessibleName(QString::fromLatin1(caption));  // read out as "Classes" or "Pupils"
    box->addWidget(label);
    box->addWidget(list);
    return column;
}

}  // namespace

SetupDialog::SetupDialog(const AppState& s, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), s_(s) {
    setObjectName(QStringLiteral("supform"));
    setWindowTitle(QStringLiteral("Custom Setup"));
    setModal(true);

    auto* space = new QGroupBox(QStringLiteral("Disc Space Required:"), this);
    label1_ = new QLabel(space);
    label1_->setObjectName(QStringLiteral("Label1"));
    (new QVBoxLayout(space))->addWidget(label1_);

    auto* sizes = new QGroupBox(QStringLiteral("Please select number of:"), this);
    list1_ = sizeList(sizes, "List1", 10, 6, kDefaultClassLine);
    list2_ = sizeList(sizes, "List2", 20, 10, kDefaultPupilLine);
    auto* sizeRow = new QHBoxLayout(sizes);
    sizeRow->addWidget(labelled(sizes, "Classes", list1_));
    sizeRow->addWidget(labelled(sizes, "Pupils", list2_));
    connect(list1_, &QListWidget::currentRowChanged, this, &SetupDialog::putspace);
    connect(list2_, &QListWidget::currentRowChanged, this, &SetupDialog::putspace);

    supcom_[0] = new QPushButton(QStringLiteral("OK"), this);
    supcom_[1] = new QPushButton(QStringLiteral("Cancel Setup"), this);
    supcom_[0]->setObjectName(QStringLiteral("supcom0"));
    supcom_[1]->setObjectName(QStringLiteral("supcom1"));
    supcom_[0]->setDefault(true);
    connect(supcom_[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(supcom_[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(supcom_[0]);
    buttons->addWidget(supcom_[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(space);
    layout->addWidget(sizes);
    layout->addLayout(buttons);
    putspace();
}

int SetupDialog::classLine() const { return list1_->currentRow(); }
int SetupDialog::pupilLine() const { return list2_->currentRow(); }

void SetupDialog::putspace() {
    if (classLine() < 0 || pupilLine() < 0) return;
    label1_->setText(toQt(tallowby::putspace(s_, classLine(), pupilLine())));
}

void supClick(AppState& s, int index, const ModalRunner& runner, QWidget* parent) {
    SetupDialog supform(s, parent);
    runner(supform);
    const bool confirmed = supform.result() == QDialog::Accepted;
    if (!confirmed || supform.classLine() < 0 || supform.pupilLine() < 0) return;
    dosetup(s, index == 1, supform.classLine(), supform.pupilLine());
}

}  // namespace tallowby::ui
