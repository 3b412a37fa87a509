#include "ui/dialogs/setup_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "store/dates.h"
#include "app/pupil_sets.h"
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
    estimate_ = new QLabel(space);
    estimate_->setObjectName(QStringLiteral("Label1"));
    (new QVBoxLayout(space))->addWidget(estimate_);

    auto* sizes = new QGroupBox(QStringLiteral("Please select number of:"), this);
    classList_ = sizeList(sizes, "List1", 10, 6, kDefaultClassLine);
    pupilList_ = sizeList(sizes, "List2", 20, 10, kDefaultPupilLine);
    auto* sizeRow = new QHBoxLayout(sizes);
    sizeRow->addWidget(labelled(sizes, "Classes", classList_));
    sizeRow->addWidget(labelled(sizes, "Pupils", pupilList_));
    connect(classList_, &QListWidget::currentRowChanged, this, &SetupDialog::showSpaceEstimate);
    connect(pupilList_, &QListWidget::currentRowChanged, this, &SetupDialog::showSpaceEstimate);

    buttons_[0] = new QPushButton(QStringLiteral("OK"), this);
    buttons_[1] = new QPushButton(QStringLiteral("Cancel Setup"), this);
    buttons_[0]->setObjectName(QStringLiteral("supcom0"));
    buttons_[1]->setObjectName(QStringLiteral("supcom1"));
    buttons_[0]->setDefault(true);
    connect(buttons_[0], &QPushButton::clicked, this, &QDialog::accept);
    connect(buttons_[1], &QPushButton::clicked, this, &QDialog::reject);

    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(buttons_[0]);
    buttons->addWidget(buttons_[1]);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(space);
    layout->addWidget(sizes);
    layout->addLayout(buttons);
    showSpaceEstimate();
}

int SetupDialog::classLine() const { return classList_->currentRow(); }
int SetupDialog::pupilLine() const { return pupilList_->currentRow(); }

void SetupDialog::showSpaceEstimate() {
    if (classLine() < 0 || pupilLine() < 0) return;
    estimate_->setText(toQt(tallowby::spaceEstimate(s_, classLine(), pupilLine())));
}

void setupClicked(AppState& s, int index, const ModalRunner& runner, QWidget* parent) {
    SetupDialog setupDialog(s, parent);
    runner(setupDialog);
    const bool confirmed = setupDialog.result() == QDialog::Accepted;
    if (!confirmed || setupDialog.classLine() < 0 || setupDialog.pupilLine() < 0) return;
    setUpPupilFiles(s, index == 1, setupDialog.classLine(), setupDialog.pupilLine());
}

}  // namespace tallowby::ui
