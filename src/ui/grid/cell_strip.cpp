/*
 * Draws a run of consecutive items of one section as a single widget and turns mouse and key input
 * into cell numbers. Each cell's picture pointer and border flag sit in cells_, indexed from 0 at
 * firstItem_. numberAt and indexOf convert between that index and the grid-wide number, and every
 * setter goes through indexOf, so numbers of other strips change nothing. A change repaints only
 * the affected cell's rectangle, and the focus mark is drawn only while the strip holds the
 * keyboard focus.
 */
#include "ui/grid/cell_strip.h"

#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>
#include <utility>

#include "app/window/grid_status.h"
#include "ui/accessibility.h"
#include "ui/grid/grid_cell.h"
#include "ui/grid/grid_zoom.h"

namespace tallowby::ui {

CellStrip::CellStrip(int section, int firstItem, int count, QWidget* parent)
    : QWidget(parent), section_(section), firstItem_(firstItem), count_(count), cells_(static_cast<std::size_t>(count)) {
    installAccessibleFactories();  // its cells are buttons to a screen reader
    setFocusPolicy(Qt::ClickFocus);
    setMouseTracking(true);
    // paintEvent fills every cell rectangle it paints with the window colour, so Qt need not clear
    // the background first.
    setAttribute(Qt::WA_OpaquePaintEvent);
    applyZoom();
}

// With 6 sections, a strip of section 2 starting at item 25 maps index 3 to (25 + 3) * 6 + 2 =
// 170.
int CellStrip::numberAt(int index) const { return (firstItem_ + index) * kSections + section_; }

// For section 2 and first item 25: number 170 gives 170 % 6 = 2 and 170 / 6 - 25 = 3. Number 171
// belongs to section 3 and gives -1, as does any item past count_.
int CellStrip::indexOf(int number) const {
    if (number < 0 || number % kSections != section_) return -1;
    const int index = number / kSections - firstItem_;
    return index >= 0 && index < count_ ? index : -1;
}

int CellStrip::numberAtPoint(const QPoint& point) const {
    const QSize cell = zoomedCellSize();
    // A negative x is rejected here because integer division would round, for example, -5 / 15 to
    // 0 and report the first cell.
    if (point.x() < 0 || point.y() < 0 || point.y() >= cell.height()) return -1;
    const int index = point.x() / cell.width();
    return index < count_ ? numberAt(index) : -1;
}

QRect CellStrip::cellRect(int number) const {
    const int index = indexOf(number);
    // An empty rectangle from a foreign number makes updateCell repaint nothing.
    if (index < 0) return {};
    const QSize cell = zoomedCellSize();
    return {QPoint(index * cell.width(), 0), cell};
}

void CellStrip::setPicture(int number, const QPixmap* picture) {
    const int index = indexOf(number);
    // Only the pointer is compared, so setting the same picture again costs no repaint.
    if (index < 0 || cells_[static_cast<std::size_t>(index)].picture == picture) return;
    cells_[static_cast<std::size_t>(index)].picture = picture;
    updateCell(number);
}

const QPixmap* CellStrip::picture(int number) const {
    const int index = indexOf(number);
    return index < 0 ? nullptr : cells_[static_cast<std::size_t>(index)].picture;
}

void CellStrip::setBordered(int number, bool bordered) {
    const int index = indexOf(number);
    if (index < 0 || cells_[static_cast<std::size_t>(index)].bordered == bordered) return;
    cells_[static_cast<std::size_t>(index)].bordered = bordered;
    updateCell(number);
}

bool CellStrip::bordered(int number) const {
    const int index = indexOf(number);
    return index >= 0 && cells_[static_cast<std::size_t>(index)].bordered;
}

void CellStrip::setFocusMark(int number) {
    // A number from another strip becomes -1, which clears the mark here.
    if (indexOf(number) < 0) number = -1;
    if (number == focusMark_) return;
    const int old = focusMark_;
    focusMark_ = number;
    // Without the focus no mark is drawn, so nothing needs repainting. focusInEvent repaints the
    // mark when the focus arrives.
    if (hasFocus()) {
        updateCell(old);
        updateCell(number);
        announce(number, QAccessible::Focus);
    }
}

void CellStrip::applyZoom() {
    const QSize cell = zoomedCellSize();
    // The strip is exactly count_ cells wide with no gaps, which numberAtPoint's x / width relies
    // on.
    setFixedSize(cell.width() * count_, cell.height());
    update();
}

void CellStrip::announce(int number, QAccessible::Event change) {
    const int index = indexOf(number);
    // When no screen reader is active, no event is built at all.
    if (index < 0 || !QAccessible::isActive()) return;
    QAccessibleEvent event(this, change);
    event.setChild(index);
    QAccessible::updateAccessibility(&event);
}

void CellStrip::updateCell(int number) {
    // A number of -1 means no cell, so the old or new mark may be absent.
    if (number >= 0) update(cellRect(number));
}

void CellStrip::paintEvent(QPaintEvent* event) {
    QPainter p(this);
    const QRect dirty = event->rect();
    // Only cells that meet the dirty rectangle are painted, so a single updateCell redraws one
    // cell.
    for (int index = 0; index < count_; ++index) {
        const int number = numberAt(index);
        const QRect rect = cellRect(number);
        if (!rect.intersects(dirty)) continue;
        const Cell& cell = cells_[static_cast<std::size_t>(index)];
        paintPictureCell(p, rect, cell.picture, cell.bordered, hasFocus() && number == focusMark_, palette());
    }
}

void CellStrip::mouseMoveEvent(QMouseEvent* event) {
    const int number = numberAtPoint(event->position().toPoint());
    // Emitted on every move over a cell, repeating the same number. Nothing is emitted outside the
    // cells.
    if (number >= 0) emit pointed(number);
}

void CellStrip::mousePressEvent(QMouseEvent* event) {
    pressed_ = numberAtPoint(event->position().toPoint());
    QWidget::mousePressEvent(event);
}

void CellStrip::mouseReleaseEvent(QMouseEvent* event) {
    // Left and right buttons both click, as long as the release is on the cell pressed.
    const int pressed = std::exchange(pressed_, -1);
    // pressed_ is cleared on any release, so a later release cannot click on a stale press. A
    // press outside every cell stores -1 and never clicks.
    if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton) && pressed >= 0 &&
        numberAtPoint(event->position().toPoint()) == pressed)
        emit clicked(pressed);
}

void CellStrip::keyPressEvent(QKeyEvent* event) {
    // The keypad modifier is ignored so that the keypad's Enter counts as plain. With no marked
    // cell, the key is passed on.
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && focusMark_ >= 0 && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        emit clicked(focusMark_);
        return;
    }
    event->ignore();  // arrows and the rest go to whoever moves the focus
}

void CellStrip::focusInEvent(QFocusEvent* event) {
    // The base handler runs first so that hasFocus() is already true when the marked cell
    // repaints.
    QWidget::focusInEvent(event);
    updateCell(focusMark_);
    announce(focusMark_, QAccessible::Focus);  // the cell, not the strip, has the focus
}

void CellStrip::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    updateCell(focusMark_);
}

}  // namespace tallowby::ui
