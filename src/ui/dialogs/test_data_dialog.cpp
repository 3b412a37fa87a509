/*
 * Shows the ticks of a TestDataDialog model: six score-kind boxes, plus a grid with one row per
 * subject and kTests test boxes in each row. The model is copied into the dialog and sets every
 * caption, tooltip and starting tick. The boxes are read back only when OK is clicked, which then
 * calls confirm on the model with the AppState. Closing the dialog any other way never reaches
 * confirm.
 */
#include "ui/dialogs/test_data_dialog.h"

#include <QCheckBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>

#include "ui/accessibility.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

TestDataQtDialog::TestDataQtDialog(AppState& s, TestDataDialog model, QWidget* parent)
    : QDialog(parent, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowCloseButtonHint), s_(s), model_(std::move(model)) {
    setObjectName(QStringLiteral("timpform"));
    setWindowTitle(toQt(model_.formCaption()));
    setModal(true);

    scoreFrame_ = new QGroupBox(toQt(model_.scoreFrameCaption()), this);
    scoreFrame_->setObjectName(QStringLiteral("inframe1"));
    auto* kinds = new QHBoxLayout(scoreFrame_);
    for (int k = 0; k < 6; ++k) {
        scoreKindBoxes_[k] = new QCheckBox(toQt(model_.scoreKindCaptions[k]), scoreFrame_);
        scoreKindBoxes_[k]->setObjectName(QStringLiteral("incheck%1").arg(k));
        scoreKindBoxes_[k]->setChecked(model_.scoreKindTicks[k]);
        kinds->addWidget(scoreKindBoxes_[k]);
    }
    QStringList kindNames;
    for (int k = 0; k < 6; ++k) kindNames << scoreKindBoxes_[k]->text();
    // The six captions go through distinctNames, and the result is indexed 0..5 to name each box.
    // This relies on the result having one name per caption, in the same order.
    kindNames = distinctNames(kindNames);
    for (int k = 0; k < 6; ++k) nameControl(scoreKindBoxes_[k], kindNames[k]);

    testFrame_ = new QGroupBox(toQt(model_.testFrameCaption()), this);
    testFrame_->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(testFrame_);
    for (int subject = 0; subject < kSubjects; ++subject) {
        subjectLabels_[subject] = new QLabel(toQt(model_.subjectLabels[subject]), testFrame_);
        grid->addWidget(subjectLabels_[subject], subject, 0);
        for (int t = 0; t < kTests; ++t) {
            // The tests are stored row by row: for subject 2 and test index 1 the box sits at
            // kTests*2+1, and in grid column 2 because column 0 holds the subject label.
            const int i = kTests * subject + t;
            testBoxes_[i] = new QCheckBox(toQt(model_.testCaptions[i]), testFrame_);
            testBoxes_[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
            testBoxes_[i]->setToolTip(toQt(model_.testTooltips[i]));
            testBoxes_[i]->setChecked(model_.testTicks[i]);
            // "1:Test 1" stands in every subject's row: the name says whose test it is.
            nameControl(testBoxes_[i], QStringLiteral("%1, test %2: %3")
                                        .arg(toQt(model_.subjectLabels[subject])).arg(t + 1).arg(toQt(model_.testTooltips[i])));
            grid->addWidget(testBoxes_[i], subject, t + 1);
        }
    }

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok1"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &TestDataQtDialog::okClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(scoreFrame_);
    layout->addWidget(testFrame_);
    layout->addWidget(ok_, 0, Qt::AlignRight);
}

void TestDataQtDialog::okClicked() {
    for (int k = 0; k < 6; ++k) model_.scoreKindTicks[k] = scoreKindBoxes_[k]->isChecked();
    // Every box is copied into the model before confirm, so confirm sees the ticks as they stand
    // on screen.
    for (int i = 0; i < kSubjects * kTests; ++i) model_.testTicks[i] = testBoxes_[i]->isChecked();
    // accept runs only after confirm returns.
    model_.confirm(s_);
    accept();
}

}  // namespace tallowby::ui
