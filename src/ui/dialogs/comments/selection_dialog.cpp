#include "ui/dialogs/comments/selection_dialog.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QToolButton>
#include <QVBoxLayout>

#include "ui/dialogs/comments/link_dialog.h"
#include "ui/dialogs/comments/sentence_edit_dialog.h"
#include "ui/dialogs/comments/shown_sentence.h"
#include "ui/dialogs/comments/test_name_dialog.h"
#include "ui/grid/grid_cell.h"
#include "ui/grid/picture_strips.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

const char* const kScoreLabels[7] = {"Raw:", "Stand:", "Stand:", "%ile:", "Age:", "y", "m"};

bool isReturn(const QKeyEvent& key) {
    const bool plain = (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    return plain && (key.key() == Qt::Key_Return || key.key() == Qt::Key_Enter);
}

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
    link_.setModalRunner(runner_);  // the linking dialog is opened from here; its own dialog runs the same way
    setModal(true);
    setWindowTitle(QStringLiteral("Select Comment"));
    auto* layout = new QVBoxLayout(this);

    // Top: the no-comment brick beside the test panel and the OK button.
    auto* top = new QHBoxLayout;
    bricks_[0] = new GridCell(0, this);
    bricks_[0]->setBordered(true);
    bricks_[0]->setToolTip(QString::fromLatin1(kNoCommentTip));
    top->addWidget(bricks_[0], 0, Qt::AlignTop);

    testPanel_ = new QGroupBox(QStringLiteral("Test Scores and Range"), this);
    auto* panel = new QGridLayout(testPanel_);
    nameOkButtons_[0] = new QPushButton(QStringLiteral("Name"), testPanel_);
    nameOkButtons_[0]->setToolTip(QString::fromLatin1(kTestNameTip));
    nameOkButtons_[0]->setAutoDefault(false);  // Return beside the scores is OK, never "Name"
    panel->addWidget(nameOkButtons_[0], 0, 0);
    // One row, each label just before its box: Raw: [ ] Stand: [ ] Stand: [ ]
    // %ile: [ ] Age: [ ] y [ ] m, the last two labels naming the units.
    for (int k = 0; k < 7; ++k) {
        lab_[k] = new QLabel(QString::fromLatin1(kScoreLabels[k]), testPanel_);
        panel->addWidget(lab_[k], 0, 1 + 2 * k);
    }
    for (int k = 0; k < 6; ++k) {
        scoreBoxes_[k] = new QLineEdit(testPanel_);
        scoreBoxes_[k]->setObjectName(QStringLiteral("scbox%1").arg(k));
        // No length limit: a pasted "1050" is refused by name on OK, never cut to "105".
        scoreBoxes_[k]->setFixedWidth(44);
        panel->addWidget(scoreBoxes_[k], 0, 2 + 2 * k);
        connect(scoreBoxes_[k], &QLineEdit::textChanged, this, [this, k](const QString& text) {
            model_.test.scores[k] = fromQt(text);
        });
        scoreBoxes_[k]->installEventFilter(this);
    }
    for (int k = 0; k < 5; ++k) lab_[k]->setBuddy(scoreBoxes_[k]);
    lab_[5]->setBuddy(scoreBoxes_[4]);  // "y" follows the years
    lab_[6]->setBuddy(scoreBoxes_[5]);  // "m" follows the months
    rangeList_ = new QComboBox(testPanel_);
    panel->addWidget(rangeList_, 1, 1, 1, 13);
    connect(rangeList_, &QComboBox::currentIndexChanged, this, [this](int index) {
        if (index >= 0) model_.test.rangeIndex = index;
    });
    rangeList_->installEventFilter(this);
    top->addWidget(testPanel_, 1);

    nameOkButtons_[1] = new QPushButton(QStringLiteral("OK"), this);
    nameOkButtons_[1]->setDefault(true);  // the only default button
    top->addWidget(nameOkButtons_[1], 0, Qt::AlignTop);
    layout->addLayout(top);

    // The ten alternatives, top to bottom.
    const QIcon icon = linkIcon();
    auto* rows = new QGridLayout;
    for (int k = 0; k < kAlternatives; ++k) {
        bricks_[k + 1] = new GridCell(k + 1, this);
        bricks_[k + 1]->setBordered(true);
        bricks_[k + 1]->setToolTip(QString::fromLatin1(kChooseCommentTip));
        linkButtons_[k] = new QToolButton(this);
        linkButtons_[k]->setIcon(icon);
        linkButtons_[k]->setToolTip(QString::fromLatin1(kLinkButtonTip));
        // The sentence is shown, not edited here: a click chooses it, and
        // "Edit sentence..." beside it is the one way to alter the shared text.
        textBoxes_[k] = new QPlainTextEdit(this);
        showSentenceOnly(textBoxes_[k], QString::fromLatin1(kChooseCommentTip), [this, k] { brickClicked(k + 1); });
        textBoxes_[k]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        textBoxes_[k]->setFixedHeight(40);
        textBoxes_[k]->setMinimumWidth(560);
        textBoxes_[k]->installEventFilter(this);  // Return is OK
        editButtons_[k] = newEditSentenceButton(this);
        rows->addWidget(bricks_[k + 1], k, 0, Qt::AlignVCenter);
        rows->addWidget(linkButtons_[k], k, 1, Qt::AlignVCenter);
        rows->addWidget(textBoxes_[k], k, 2);
        rows->addWidget(editButtons_[k], k, 3, Qt::AlignVCenter);
        connect(linkButtons_[k], &QToolButton::clicked, this, [this, k] { linkClicked(k); });
        connect(editButtons_[k], &QToolButton::clicked, this, [this, k] { editClicked(k); });
    }
    layout->addLayout(rows);

    for (int k = 0; k <= kAlternatives; ++k)
        connect(bricks_[k], &GridCell::clicked, this, [this](int number) { brickClicked(number); });
    connect(nameOkButtons_[0], &QPushButton::clicked, this, [this] { nameOrOkClicked(0); });
    connect(nameOkButtons_[1], &QPushButton::clicked, this, [this] { nameOrOkClicked(1); });

    testNameDialog_ = new TestNameDialog(s_, this);
    sentenceEditDialog_ = new SentenceEditDialog(s_, this);
}

void SelectionDialogView::fill() {
    setWindowTitle(toQt(model_.caption));
    const PictureStrips& strips = pictureStrips();
    for (int k = 0; k <= kAlternatives; ++k) {
        const auto strip = k == model_.chosen ? PictureStrips::Highlighted : PictureStrips::Plain;
        bricks_[k]->setPicture(&strips.cell(strip, stripCell(k, s_.session.currentSection)));
    }
    for (int k = 0; k < kAlternatives; ++k) showSentence(k);
    showTestPanel();
}

void SelectionDialogView::showSentence(int k) {
    textBoxes_[k]->setPlainText(toQt(model_.texts[k]));
    // A row without text cannot be chosen, by mouse, key or screen reader.
    bricks_[k + 1]->setEnabled(alternativeHasText(s_, k + 1));
}

void SelectionDialogView::showTestPanel() {
    testPanel_->setVisible(model_.test.visible);
    if (!model_.test.visible) return;
    testPanel_->setTitle(toQt(model_.test.caption));
    for (int k = 0; k < 7; ++k) lab_[k]->setText(toQt(model_.test.labels[k]));
    const TestPanel test = model_.test;  // the boxes' signals write back into the model
    for (int k = 0; k < 6; ++k) scoreBoxes_[k]->setText(toQt(test.scores[k]));
    rangeList_->clear();
    for (const std::string& entry : test.ranges) rangeList_->addItem(toQt(entry));
    rangeList_->setCurrentIndex(test.rangeIndex);
    model_.test = test;
}

void SelectionDialogView::finishIfHidden() {
    if (!model_.shown) {
        accept();
        return;
    }
    // Refused: back to the box whose value was not stored, the typing kept.
    if (model_.refusedScore >= 0) scoreBoxes_[model_.refusedScore]->setFocus(Qt::OtherFocusReason);
}

bool SelectionDialogView::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::KeyPress && isReturn(*static_cast<QKeyEvent*>(event)) && qobject_cast<QWidget*>(watched)) {
        nameOrOkClicked(1);
        return true;
    }
    return QDialog::eventFilter(watched, event);
}

void SelectionDialogView::brickClicked(int k) {
    guard_([&] {
        chooseAlternative(s_, model_, k);
        finishIfHidden();
    });
}

void SelectionDialogView::nameOrOkClicked(int k) {
    guard_([&] {
        if (k == 1) {
            confirmSelection(s_, model_);
            finishIfHidden();
            return;
        }
        // The test name dialog opens from its own button only.
        if (!model_.test.visible) return;
        testNameDialog_->nameBox()->setText(toQt(testNameForEditing(s_)));
        testNameDialog_->setResult(QDialog::Rejected);
        runner_(*testNameDialog_);
        if (testNameDialog_->result() != QDialog::Accepted) return;
        renameTest(s_, model_, fromQt(testNameDialog_->nameBox()->text()));
        testPanel_->setTitle(toQt(model_.test.caption));
    });
}

void SelectionDialogView::editClicked(int k) {
    guard_([&] {
        sentenceEditDialog_->setSentence(k + 1, toQt(model_.texts[k]));
        sentenceEditDialog_->setResult(QDialog::Rejected);
        runner_(*sentenceEditDialog_);
        if (sentenceEditDialog_->result() != QDialog::Accepted) return;
        if (!editSentence(s_, model_, k, fromQt(sentenceEditDialog_->textBox()->toPlainText()))) return;
        showSentence(k);
        emit sentenceChanged(k);
    });
}

void SelectionDialogView::linkClicked(int k) {
    guard_([&] {
        if (!openLinking(s_, model_, k, link_.model())) {
            finishIfHidden();
            return;
        }
        link_.fill();
        accept();  // the selection dialog is not shown again
        runner_(link_);
    });
}

}  // namespace tallowby::ui
