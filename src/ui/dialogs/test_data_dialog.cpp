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

    inframe_ = new QGroupBox(toQt(model_.scoreFrameCaption()), this);
    inframe_->setObjectName(QStringLiteral("inframe1"));
    auto* kinds = new QHBoxLayout(inframe_);
    for (int k = 0; k < 6; ++k) {
        incheck_[k] = new QCheckBox(toQt(model_.scoreKindCaptions[k]), inframe_);
        incheck_[k]->setObjectName(QStringLiteral("incheck%1").arg(k));
        incheck_[k]->setChecked(model_.scoreKindTicks[k]);
        kinds->addWidget(incheck_[k]);
    }
    QStringList kindNames;
    for (int k = 0; k < 6; ++k) kindNames << incheck_[k]->text();
    kindNames = distinctNames(kindNames);
    for (int k = 0; k < 6; ++k) nameControl(incheck_[k], kindNames[k]);

    frame2_ = new QGroupBox(toQt(model_.testFrameCaption()), this);
    frame2_->setObjectName(QStringLiteral("Frame2"));
    auto* grid = new QGridLayout(frame2_);
    for (int subject = 0; subject < kSubjects; ++subject) {
        label1_[subject] = new QLabel(toQt(model_.subjectLabels[subject]), frame2_);
        grid->addWidget(label1_[subject], subject, 0);
        for (int t = 0; t < kTests; ++t) {
            const int i = kTests * subject + t;
            check1_[i] = new QCheckBox(toQt(model_.testCaptions[i]), frame2_);
            check1_[i]->setObjectName(QStringLiteral("Check1_%1").arg(i));
            check1_[i]->setToolTip(toQt(model_.testTooltips[i]));
            check1_[i]->setChecked(model_.testTicks[i]);
            // "1:Test 1" stands in every subject's row: the name says whose test it is.
            nameControl(check1_[i], QStringLiteral("%1, test %2: %3")
                                        .arg(toQt(model_.subjectLabels[subject])).arg(t + 1).arg(toQt(model_.testTooltips[i])));
            grid->addWidget(check1_[i], subject, t + 1);
        }
    }

    ok_ = new QPushButton(QStringLiteral("OK"), this);
    ok_->setObjectName(QStringLiteral("ok1"));
    ok_->setDefault(true);
    connect(ok_, &QPushButton::clicked, this, &TestDataQtDialog::okClicked);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(inframe_);
    layout->addWidget(frame2_);
    layout->addWidget(ok_, 0, Qt::AlignRight);
}

void TestDataQtDialog::okClicked() {
    for (int k = 0; k < 6; ++k) model_.scoreKindTicks[k] = incheck_[k]->isChecked();
    for (int i = 0; i < kSubjects * kTests; ++i) model_.testTicks[i] = check1_[i]->isChecked();
    model_.confirm(s_);
    accept();
}

}  // namespace tallowby::ui
