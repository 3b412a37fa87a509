/*
 * Builds the export or import options dialog over its model: four field ticks and a header tick, a
 * Test Data button inside the frame, Start, Save and Quit buttons, and a summary list. The ticks
 * are copied into the model by takeTicks before the model acts, and refresh then rebuilds
 * visibility and the summary from the model. exportClicked and importClicked create the dialog and
 * run it through the modal runner. For a selection export the pupils are chosen first.
 */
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

    frame_ = new QGroupBox(toQt(model_.frameCaption()), this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    auto* ticks = new QVBoxLayout(frame_);
    for (int k = 0; k < 4; ++k) {
        fieldBoxes_[k] = new QCheckBox(QString::fromLatin1(ExchangeOptionsDialog::fieldCaptions[k]), frame_);
        fieldBoxes_[k]->setObjectName(QStringLiteral("expon%1").arg(k));
        fieldBoxes_[k]->setChecked(model_.fieldTicks[k]);
        ticks->addWidget(fieldBoxes_[k]);
    }
    headerCheck_ = new QCheckBox(QString::fromLatin1(ExchangeOptionsDialog::headerCheckCaption), frame_);
    headerCheck_->setObjectName(QStringLiteral("Check1"));
    headerCheck_->setChecked(model_.headerTick);
    ticks->addWidget(headerCheck_);

    // Button order: 0 Start, 1 Save, 2 Quit, 3 Test Data. The captions of Start and Test Data come
    // from the model.
    const std::string captions[4] = {model_.startCaption(), ExchangeOptionsDialog::saveCaption,
                                     ExchangeOptionsDialog::quitCaption, model_.testButtonCaption()};
    for (int k = 0; k < 4; ++k) {
        buttons_[k] = new QPushButton(toQt(captions[k]), this);
        buttons_[k]->setObjectName(QStringLiteral("impcom%1").arg(k));
    }
    // The Test Data button is moved into the frame so it sits under the ticks; the other three
    // stay in the dialog's own layout.
    buttons_[3]->setParent(frame_);
    ticks->addWidget(buttons_[3]);
    connect(buttons_[0], &QPushButton::clicked, this, &ExportOptionsDialog::startClicked);
    connect(buttons_[1], &QPushButton::clicked, this, &ExportOptionsDialog::saveClicked);
    connect(buttons_[2], &QPushButton::clicked, this, &ExportOptionsDialog::quitClicked);
    connect(buttons_[3], &QPushButton::clicked, this, &ExportOptionsDialog::testDataClicked);
    // Ticking "Test Data" shows its button at once.
    connect(fieldBoxes_[3], &QCheckBox::toggled, this, [this] {
        // The ticks must reach the model first, because refresh reads visibility from the model,
        // not from the boxes.
        takeTicks();
        refresh();
    });

    summaryList_ = new QListWidget(this);
    summaryList_->setObjectName(QStringLiteral("List1"));
    summaryList_->setMinimumWidth(420);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(frame_);
    layout->addWidget(buttons_[0]);
    layout->addWidget(summaryList_);
    layout->addWidget(buttons_[1]);
    layout->addWidget(buttons_[2]);
    refresh();
}

void ExportOptionsDialog::takeTicks() {
    for (int k = 0; k < 4; ++k) model_.fieldTicks[k] = fieldBoxes_[k]->isChecked();
    model_.headerTick = headerCheck_->isChecked();
}

void ExportOptionsDialog::refresh() {
    headerCheck_->setVisible(model_.headerCheckVisible());
    buttons_[3]->setVisible(model_.testButtonVisible());
    // For an export the dialog is short: no summary list and no save button.
    summaryList_->setVisible(model_.importPartVisible());
    buttons_[1]->setVisible(model_.importPartVisible() && model_.saveButtonVisible());
    // The list is cleared before it is refilled, so lines do not pile up over repeated refreshes.
    summaryList_->clear();
    for (const std::string& line : model_.summaryLines()) summaryList_->addItem(toQt(line));
    // Resizes the dialog after widgets have been hidden or shown.
    adjustSize();
}

void ExportOptionsDialog::startClicked() {
    takeTicks();
    // The core call runs inside the guard, and refresh afterwards shows its summary lines.
    guard_([&] { model_.start(); });
    refresh();
}

void ExportOptionsDialog::saveClicked() {
    // Save neither takes the ticks nor refreshes the dialog.
    guard_([&] { model_.saveImported(); });
}

void ExportOptionsDialog::quitClicked() {
    takeTicks();
    guard_([&] { model_.quit(); });
    // The dialog closes after quit has run through the guard.
    accept();
}

void ExportOptionsDialog::testDataClicked() {
    // The test data dialog is built on the stack over the model's own test data part, runs modally
    // and is destroyed when it returns.
    TestDataQtDialog testDataDialog(s_, model_.testDataDialog(), this);
    runner_(testDataDialog);
}

void exportClicked(AppState& s, int index, const ModalRunner& runner, const Guard& guard, QWidget* parent) {
    ExportScope scope = ExportScope::One;
    // Index 1 exports a selection; any other index exports one report with ExportScope::One.
    if (index == 1) {
        SelectPupilsForm form;
        // When choosing the reports returns false, no options dialog opens.
        if (!chooseReportsToExport(s, form, selectPupilsShower(s, runner, parent))) return;
        scope = ExportScope::Selection;
    }
    ExportOptionsDialog optionsDialog(s, ExchangeDirection::Export, scope, runner, guard, parent);
    runner(optionsDialog);
}

void importClicked(AppState& s, const ModalRunner& runner, const Guard& guard, QWidget* parent) {
    // An import always uses ExportScope::One.
    ExportOptionsDialog optionsDialog(s, ExchangeDirection::Import, ExportScope::One, runner, guard, parent);
    runner(optionsDialog);
}

}  // namespace tallowby::ui
