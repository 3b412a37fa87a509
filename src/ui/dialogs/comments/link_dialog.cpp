/*
 * Shows one row per section, with a link toggle, a brick, up and down arrows, the shown sentence
 * and an edit button, all over a LinkDialog model that fill() draws in full. Each click handler
 * passes the state and the model to the matching tallowby:: logic function inside guard_, then
 * redraws only the sections affected. A brick choice can change several sections through their
 * links, and each changed section is signalled through gridCellChanged. Sentence edits go through
 * the one SentenceEditDialog made here, run by the runner from setModalRunner when one is set.
 */
#include "ui/dialogs/comments/link_dialog.h"

#include <QGroupBox>
#include <QHBoxLayout>
#include <QPainter>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QToolButton>
#include <QVBoxLayout>

#include "app/dialogs/selection_dialog_logic.h"
#include "ui/dialogs/comments/sentence_edit_dialog.h"
#include "ui/dialogs/comments/shown_sentence.h"
#include "ui/grid/grid_cell.h"
#include "ui/grid/picture_strips.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

// Two chain links: joined when the section is linked, apart when it is not.
QIcon linkStateIcon() {
    auto draw = [](bool joined) {
        // Each state is drawn at twice the size with a device pixel ratio of 2, so the 24×24 icon
        // stays sharp on high-density screens.
        QPixmap pixmap(QSize(24, 24) * 2);
        pixmap.setDevicePixelRatio(2);
        pixmap.fill(Qt::transparent);
        QPainter p(&pixmap);
        p.setRenderHint(QPainter::Antialiasing);
        p.setPen(QPen(joined ? QColor(0x1f, 0x4f, 0xd8) : QColor(0x90, 0x90, 0x90), 2.5));
        // Joined, the two 12-wide links span 2–14 and 10–22 and overlap. Apart, the gap of 5 moves
        // each link 2.5 outward, to -0.5–11.5 and 12.5–24.5, leaving one unit between them.
        const int gap = joined ? 0 : 5;
        p.drawRoundedRect(QRectF(2 - gap / 2.0, 8, 12, 8), 4, 4);
        p.drawRoundedRect(QRectF(10 + gap / 2.0, 8, 12, 8), 4, 4);
        return pixmap;
    };
    QIcon icon;
    // Off shows the links apart and On shows them joined, so the checkable hand button shows its
    // state by the icon alone.
    icon.addPixmap(draw(false), QIcon::Normal, QIcon::Off);
    icon.addPixmap(draw(true), QIcon::Normal, QIcon::On);
    return icon;
}

}  // namespace

LinkDialogView::LinkDialogView(AppState& s, const Guard& guard, QWidget* parent)
    : QDialog(parent), s_(s), guard_(guard) {
    setModal(true);
    setWindowTitle(QStringLiteral("Link Comments"));
    auto* layout = new QVBoxLayout(this);
    const QIcon handIcon = linkStateIcon();
    for (int sec = 0; sec < kSections; ++sec) {
        auto* row = new QHBoxLayout;
        hand_[sec] = new QToolButton(this);
        hand_[sec]->setCheckable(true);
        hand_[sec]->setIcon(handIcon);
        hand_[sec]->setIconSize(QSize(24, 24));
        hand_[sec]->setToolTip(QString::fromLatin1(kLinkHandTip));
        row->addWidget(hand_[sec]);

        frame_[sec] = new QGroupBox(this);
        auto* inside = new QHBoxLayout(frame_[sec]);
        bricks_[sec] = new GridCell(sec, frame_[sec]);
        bricks_[sec]->setBordered(true);
        bricks_[sec]->setToolTip(QString::fromLatin1(kLinkBrickTip));
        inside->addWidget(bricks_[sec]);
        auto* arrows = new QVBoxLayout;
        arrows->setSpacing(0);
        upButtons_[sec] = new QToolButton(frame_[sec]);
        upButtons_[sec]->setArrowType(Qt::UpArrow);
        downButtons_[sec] = new QToolButton(frame_[sec]);
        downButtons_[sec]->setArrowType(Qt::DownArrow);
        arrows->addWidget(upButtons_[sec]);
        arrows->addWidget(downButtons_[sec]);
        inside->addLayout(arrows);
        textBoxes_[sec] = new QPlainTextEdit(frame_[sec]);
        // A click on the shown sentence runs brickClicked for the section, just as the brick does.
        showSentenceOnly(textBoxes_[sec], QString::fromLatin1(kLinkBrickTip), [this, sec] { brickClicked(sec); });
        textBoxes_[sec]->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
        textBoxes_[sec]->setFixedHeight(44);
        textBoxes_[sec]->setMinimumWidth(560);
        inside->addWidget(textBoxes_[sec]);
        editButtons_[sec] = newEditSentenceButton(frame_[sec]);
        inside->addWidget(editButtons_[sec], 0, Qt::AlignVCenter);
        row->addWidget(frame_[sec], 1);
        layout->addLayout(row);

        connect(hand_[sec], &QToolButton::clicked, this, [this, sec] { handClick(sec); });
        connect(bricks_[sec], &GridCell::clicked, this, [this, sec] { brickClicked(sec); });
        connect(upButtons_[sec], &QToolButton::clicked, this, [this, sec] { upClicked(sec); });
        connect(downButtons_[sec], &QToolButton::clicked, this, [this, sec] { downClicked(sec); });
        connect(editButtons_[sec], &QToolButton::clicked, this, [this, sec] { editClicked(sec); });
    }
    okButton_ = new QPushButton(QStringLiteral("OK"), this);
    layout->addWidget(okButton_, 0, Qt::AlignRight);
    connect(okButton_, &QPushButton::clicked, this, &LinkDialogView::okClicked);
    sentenceEditDialog_ = new SentenceEditDialog(s_, this);
}

void LinkDialogView::fill() {
    for (int sec = 0; sec < kSections; ++sec) {
        frame_[sec]->setTitle(toQt(model_.captions[sec]));
        // The clicked cell's section stands out; the others are drawn in the
        // highlight colour (the highlight-text colour is white on most palettes).
        const QColor caption = palette().color(model_.isCurrentSection[sec] ? QPalette::ButtonText : QPalette::Highlight);
        frame_[sec]->setStyleSheet(QStringLiteral("QGroupBox::title { color: %1; }").arg(caption.name()));
        // Signals are blocked while setChecked mirrors the model, so showing the stored link state
        // raises no change signal.
        const QSignalBlocker block(hand_[sec]);
        hand_[sec]->setChecked(model_.linked[sec]);
        showSection(sec, true);
    }
    // The clicked cell's brick takes the focus when shown; when it cannot be
    // chosen (no text), its "Edit sentence..." button has it instead.
    const int current = s_.session.currentSection;
    // The range check leaves the focus alone when the current section is outside 0..kSections-1.
    if (current >= 0 && current < kSections && !bricks_[current]->isEnabled())
        editButtons_[current]->setFocus(Qt::OtherFocusReason);
}

void LinkDialogView::showSection(int sec, bool withText) {
    const auto strip = model_.highlighted[sec] ? PictureStrips::Highlighted : PictureStrips::Plain;
    bricks_[sec]->setPicture(&pictureStrips().cell(strip, model_.brickCell[sec]));
    // A comment without text cannot be chosen, by mouse, key or screen reader.
    bricks_[sec]->setEnabled(model_.choosable[sec]);
    // With withText false only the brick is redrawn; brickClicked uses this because a choice
    // changes the brick's look but not the sentence shown.
    if (withText) textBoxes_[sec]->setPlainText(toQt(model_.texts[sec]));
}

void LinkDialogView::upClicked(int sec) {
    guard_([&] {
        tallowby::upClicked(s_, model_, sec);
        showSection(sec, true);
    });
}

void LinkDialogView::downClicked(int sec) {
    guard_([&] {
        tallowby::downClicked(s_, model_, sec);
        showSection(sec, true);
    });
}

void LinkDialogView::editClicked(int sec) {
    guard_([&] {
        const QString where = toQt(model_.captions[sec]);
        // Sentence numbers are one-based, so shownAlt 0 is shown as sentence 1. A section without
        // a caption is named by number, e.g. "section 3" for sec 2.
        sentenceEditDialog_->setSentence(model_.shownAlt[sec] + 1, toQt(model_.texts[sec]),
                                         where.isEmpty() ? QStringLiteral("section %1").arg(sec + 1) : where);
        // The result is reset first, so a run that ends without accept or reject reads as a cancel
        // instead of keeping the previous run's result.
        sentenceEditDialog_->setResult(QDialog::Rejected);
        if (runner_) (*runner_)(*sentenceEditDialog_);
        else sentenceEditDialog_->exec();
        // A cancel, or a false from editShownSentence, leaves the section as it was.
        if (sentenceEditDialog_->result() != QDialog::Accepted) return;
        if (!editShownSentence(s_, model_, sec, fromQt(sentenceEditDialog_->textBox()->toPlainText()))) return;
        showSection(sec, true);
    });
}

// Runs outside the guard and passes the button's checked state after the click to the logic.
void LinkDialogView::handClick(int sec) { tallowby::handClick(s_, model_, sec, hand_[sec]->isChecked()); }

void LinkDialogView::brickClicked(int sec) {
    guard_([&] {
        // chooseWithLinks returns each section whose cell it changed, which can be more than the
        // clicked one when sections are linked. Each one is redrawn without its text and
        // signalled, so listeners can follow.
        for (int changed : chooseWithLinks(s_, model_, sec)) {
            showSection(changed, false);
            emit gridCellChanged(changed);
        }
    });
}

// OK only accepts; every change has already gone through the logic calls of the click handlers.
void LinkDialogView::okClicked() { accept(); }

}  // namespace tallowby::ui
