#include "ui/dialogs/comments/selection_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/aids/spelling_highlighter.h"
#include "ui/dialogs/comments/link_dialog.h"
#include "ui/dialogs/comments/test_name_dialog.h"
#include "ui/grid/grid_cell.h"
#include "ui/grid/picture_strips.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

const char* const kScoreLabels[7] = {"Raw:", "Stand:", "Stand:", "%ile:", "Age:", "y", "m"};

QIcon linkIcon() {
    // Six small bars, one per section: "show this comment in all sections".
    QPixmap pixmap(16, 16);
    pixmap.fill(Qt::transparent);
    QPainter p(&pixmap);
    const QColor colours[6] = {QColor(0x1f, 0x4f, 0xd8), QColor(0x1f, 0x9a, 0x3a), QColor(0xe8, 0x6f, 0xb8),
                               QColor(0xd8, 0x20, 0x20), QColor(0x8a, 0x55, 0x22), QColor(0x80, 0x80, 0x80)};
    for (int row = 0; row < 6; ++row) p.fillRect(QRect(2, 1 + row * 2 + row / 2, 12, 2), colours[row]);
    return QIcon(pixmap);
}

}  // namespace

SelectionDialogView::SelectionDialogView(AppState& s, LinkDialogView& link, const ModalRunner& runner,
                                         const Guard& guard, QWidget* parent)
    : QDialog(parent), s_(s), link_(link), runner_(runner), guard_(guard) {
    setModal(true);
    setWindowTitle(QStringLiteral("Select Comment"));
    auto* layout = new QVBoxLayout(this);

    // Top: the no-comment brick beside the test panel and the OK button.
    auto* top = new QHBoxLayout;
    brickim_[0] = new GridCell(0, this);
    brickim_[0]->setBordered(true);
    brickim_[0]->setToolTip(QString::fromLatin1(kNoCommentTip));
    top->addWidget(brickim_[0], 0, Qt::AlignTop);

    frame1_ = new QGroupBox(QStringLiteral("Test Scores and Range"), this);
    auto* panel = new QGridLayout(frame1_);
    mcom_[0] = new QPushButton(QStringLiteral("Name"), frame1_);
    mcom_[0]->setToolTip(QString::fromLatin1(kTestNameTip));
    panel->addWidget(mcom_[0], 0, 0);
    // One row, each label just before its box: Raw: [ ] Stand: [ ] Stand: [ ]
    // %ile: [ ] Age: [ ] y [ ] m, the last two labels naming the units.
    for (int k = 0; k < 7; ++k) {
        lab_[k] = new QLabel(QString::fromLatin1(kScoreLabels[k]), frame1_);
        panel->addWidget(lab_[k], 0, 1 + 2 * k);
    }
    for (int k = 0; k < 6; ++k) {
        scbox_[k] = new QLineEdit(frame1_);
        scbox_[k]->setObjectName(QStringLiteral("scbox%1").arg(k));
        scbox_[k]->setMaxLength(3);
        scbox_[k]->setFixedWidth(44);
        panel->addWidget(scbox_[k], 0, 2 + 2 * k);
        connect(scbox_[k], &QLineEdit::textChanged, this, [this, k](const QString& text) {
            model_.test.scores[k] = fromQt(text);
        });
    }
    for (int k = 0; k < 5; ++k) lab_[k]->setBuddy(scbox_[k]);
    lab_[5]->setBuddy(scbox_[4]);  // "y" follows the years
    lab_[6]->setBuddy(scbox_[5]);  // "m" follows the months
    combo1_ = new QComboBox(frame1_);
    panel->addWidget(combo1_, 1, 1, 1, 13);
    connect(combo1_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) model_.test.rangeIndex = index;
    });
    top->addWidget(frame1_, 1);

    mcom_[1] = new QPushButton(QStringLiteral("OK"), this);
    top->addWidget(mcom_[1], 0, Qt::AlignTop);
    layout->addLayout(top);

    // The ten alternatives, top to bottom.
    const QIcon icon = linkIcon();
    auto* rows = new QGridLayout;
    for (int k = 0; k < kAlternatives; ++k) {
        brickim_[k + 1] = new GridCell(k + 1, this);
        brickim_[k + 1]->setBordered(true);
        brickim_[k + 1]->setToolTip(QString::fromLatin1(kChooseCommentTip));
        linkcom_[k] = new QToolButton(this);
        linkcom_[k]->setIcon(icon);
        linkcom_[k]->setToolTip(QString::fromLatin1(kLinkButtonTip));
        comtext_[k] = new QPlainTextEdit(this);
        comtext_[k]->setToolTip(QString::fromLatin1(kAlterCommentTip));
        comtext_[k]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        comtext_[k]->setFixedHeight(40);
        comtext_[k]->setMinimumWidth(560);
        rows->addWidget(brickim_[k + 1], k, 0, Qt::AlignVCenter);
        rows->addWidget(linkcom_[k], k, 1, Qt::AlignVCenter);
        rows->addWidget(comtext_[k], k, 2);
        connect(linkcom_[k], &QToolButton::clicked, this, [this, k] { linkcomClick(k); });
        connect(comtext_[k], &QPlainTextEdit::textChanged, this, [this, k] { comtextChange(k); });
        attachSpelling(comtext_[k], s_);
    }
    layout->addLayout(rows);

    for (int k = 0; k <= kAlternatives; ++k)
        connect(brickim_[k], &GridCell::clicked, this, [this](int number) { brickimClick(number); });
    connect(mcom_[0], &QPushButton::clicked, this, [this] { mcomClick(0); });
    connect(mcom_[1], &QPushButton::clicked, this, [this] { mcomClick(1); });

    testform_ = new TestNameDialog(s_, this);
}

void SelectionDialogView::fill() {
    setWindowTitle(toQt(model_.caption));
    const PictureStrips& strips = pictureStrips();
    for (int k = 0; k <= kAlternatives; ++k) {
        const auto strip = k == model_.chosen ? PictureStrips::Highlighted : PictureStrips::Plain;
        brickim_[k]->setPicture(&strips.cell(strip, stripCell(k, s_.session.currentSection)));
    }
    for (int k = 0; k < kAlternatives; ++k) {
        const QSignalBlocker block(comtext_[k]);  // filling is never an alteration
        comtext_[k]->setPlainText(toQt(model_.texts[k]));
    }
    showTestPanel();
}

void SelectionDialogView::showTestPanel() {
    frame1_->setVisible(model_.test.visible);
    if (!model_.test.visible) return;
    frame1_->setTitle(toQt(model_.test.caption));
    for (int k = 0; k < 7; ++k) lab_[k]->setText(toQt(model_.test.labels[k]));
    const TestPanel test = model_.test;  // the boxes' signals write back into the model
    for (int k = 0; k < 6; ++k) scbox_[k]->setText(toQt(test.scores[k]));
    combo1_->clear();
    for (const std::string& entry : test.ranges) combo1_->addItem(toQt(entry));
    combo1_->setCurrentIndex(test.rangeIndex);
    model_.test = test;
}

void SelectionDialogView::finishIfHidden() {
    if (!model_.shown) accept();
}

void SelectionDialogView::brickimClick(int k) {
    guard_([&] {
        chooseAlternative(s_, model_, k);
        finishIfHidden();
    });
}

void SelectionDialogView::mcomClick(int k) {
    guard_([&] {
        if (k == 1) {
            confirmSelection(s_, model_);
            finishIfHidden();
            return;
        }
        if (!model_.test.visible) return;
        testform_->nameBox()->setText(toQt(testNameForEditing(s_)));
        testform_->setResult(QDialog::Rejected);
        runner_(*testform_);
        if (testform_->result() != QDialog::Accepted) return;
        renameTest(s_, model_, fromQt(testform_->nameBox()->text()));
        frame1_->setTitle(toQt(model_.test.caption));
    });
}

void SelectionDialogView::comtextChange(int k) {
    commentTextChanged(s_, model_, k, fromQt(comtext_[k]->toPlainText()));
}

void SelectionDialogView::linkcomClick(int k) {
    guard_([&] {
        openLinking(s_, model_, k, link_.model());
        link_.fill();
        accept();  // the selection dialog is not shown again
        runner_(link_);
    });
}

}  // namespace tallowby::ui
