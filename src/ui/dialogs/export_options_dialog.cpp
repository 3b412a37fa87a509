#include "ui/dialogs/export_options_dialog.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QListWidget>
#include <QPushButton>
#include <QVBoxLayout>

#include "app/dialogs/select_pupils.h"
#include "ui/dialogs/select_pupils_dialog.h"
#include "ui/dialogs/test_data_dialog.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

ExportOptionsDialog::ExportOptionsDialog(AppState& s, ExchangeDirection direction, ExportScope scope,
                                         ModalRunner runner, Guard guard, QWidget* parent)
    : QDialog(parent), s_(s), model_(s, direction, scope), runner_(std::move(runner)), guard_(std::move(guard)) {
    setObjectName(QStringLiteral("expopt"));
    setWindowTitle(toQt(model_.formCaption()));
    setModal(true);

    frame1_ = new QGroupBox(toQt(model_.frameCaption()), this);
    frame1_->setObjectName(QStringLiteral("Frame1"));
    auto* ticks = new QVBoxLayout(frame1_);
    for (int k = 0; k < 4; ++k) {
        expon_[k] = new QCheckBox(QString::fromLatin1(ExchangeOptionsDialog::fieldCaptions[k]), frame1_);
        expon_[k]->setObjectName(QStringLiteral("expon%1").arg(k));
        expon_[k]->setChecked(model_.fieldTicks[k]);
        ticks->addWidget(expon_[k]);
    }
    check1_ = new QCheckBox(QString::fromLatin1(ExchangeOptionsDialog::headerCheckCaption), frame1_);
    check1_->setObjectName(QStringLiteral("Check1"));
    check1_->setChecked(model_.headerTick);
    ticks->addWidget(check1_);

    const std::string captions[4] = {model_.startCaption(), ExchangeOptionsDialog::saveCaption,
                                     ExchangeOptionsDialog::quitCaption, model_.testButtonCaption()};
    for (int k = 0; k < 4; ++k) {
        impcom_[k] = new QPushButton(toQt(captions[k]), this);
        impcom_[k]->setObjectName(QStringLiteral("impcom%1").arg(k));
    }
    impcom_[3]->setParent(frame1_);
    ticks->addWidget(impcom_[3]);
    connect(impcom_[0], &QPushButton::clicked, this, &ExportOptionsDialog::startClicked);
    connect(impcom_[1], &QPushButton::clicked, this, &ExportOptionsDialog::saveClicked);
    connect(impcom_[2], &QPushButton::clicked, this, &ExportOptionsDialog::quitClicked);
    connect(impcom_[3], &QPushButton::clicked, this, &ExportOptionsDialog::testDataClicked);
    // Ticking "Test Data" shows its button at once.
    connect(expon_[3], &QCheckBox::toggled, this, [this] {
        takeTicks();
        refresh();
    });

    list1_ = new QListWidget(this);
    list1_->setObjectName(QStringLiteral("List1"));
    list1_->setMinimumWidth(420);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame1_);
    layout->addWidget(impcom_[0]);
    layout->addWidget(list1_);
    layout->addWidget(impcom_[1]);
    layout->addWidget(impcom_[2]);
    refresh();
}

void ExportOptionsDialog::takeTicks() {
    for (int k = 0; k < 4; ++k) model_.fieldTicks[k] = expon_[k]->isChecked();
    model_.headerTick = check1_->isChecked();
}

void ExportOptionsDialog::refresh() {
    check1_->setVisible(model_.headerCheckVisible());
    impcom_[3]->setVisible(model_.testButtonVisible());
    // For an export the dialog is short: no summary list and no save button.
    list1_->setVisible(model_.importPartVisible());
    impcom_[1]->setVisible(model_.importPartVisible() && model_.saveButtonVisible());
    list1_->clear();
    for (const std::string& line : model_.summaryLines()) list1_->addItem(toQt(line));
    adjustSize();
}

void ExportOptionsDialog::startClicked() {
    takeTicks();
    guard_([&] { model_.start(); });
    refresh();
}

void ExportOptionsDialog::saveClicked() {
    guard_([&] { model_.saveImported(); });
}

void ExportOptionsDialog::quitClicked() {
    takeTicks();
    guard_([&] { model_.quit(); });
    accept();
}

void ExportOptionsDialog::testDataClicked() {
    TestDataQtDialog timpform(s_, model_.testDataDialog(), this);
    runner_(timpform);
}

void expupClick(AppState& s, int index, const ModalRunner& runner, const Guard& guard, QWidget* parent) {
    ExportScope scope = ExportScope::One;
    if (index == 1) {
        s.selectMode = kSelectExport;
        SelectPupilsForm form;
        if (!choosesome(s, form, selectPupilsShower(s, runner, parent))) return;
        scope = ExportScope::Selection;
    }
    ExportOptionsDialog expopt(s, ExchangeDirection::Export, scope, runner, guard, parent);
    runner(expopt);
}

void impmenuClick(AppState& s, const ModalRunner& runner, const Guard& guard, QWidget* parent) {
    ExportOptionsDialog expopt(s, ExchangeDirection::Import, ExportScope::One, runner, guard, parent);
    runner(expopt);
}

}  // namespace tallowby::ui
