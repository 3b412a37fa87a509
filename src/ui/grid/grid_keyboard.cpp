/*
 * Drives the comment grid from the keyboard by filtering the events of every cell strip. Focus-in
 * and mouse presses settle which cell is the focus cell, and key presses go to moveKey, which
 * either emits a request (a digit's alternative, a subject step) or works out a new cell and hands
 * it to setFocusCell. Only the focus cell's strip is given StrongFocus, so Tab reaches just that
 * strip. Each strip also carries a focus mark, -1 when it holds no focus cell, which the focus-in
 * handling reads. Cell numbers are item * kSections + section throughout.
 */
#include "ui/grid/grid_keyboard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <QMouseEvent>
#include <algorithm>

#include "app/window/grid_status.h"
#include "ui/grid/cell_strip.h"
#include "ui/grid/comment_grid.h"

namespace tallowby::ui {

GridKeyboard::GridKeyboard(CommentGrid& grid) : QObject(&grid), grid_(grid) {
    // A click still gives a strip the focus; only the focus cell's strip is reached with Tab.
    for (CellStrip* strip : grid_.strips()) strip->installEventFilter(this);
    // The focus cell starts at 0, so the strip holding cell 0 is the first Tab stop and shows the
    // mark.
    CellStrip* first = grid_.stripOf(focusCell_);
    first->setFocusPolicy(Qt::StrongFocus);
    first->setFocusMark(focusCell_);
}

// Returns quietly when no strip holds the cell. A move within one strip only shifts its mark; a
// move to another strip hands StrongFocus over and clears the old mark, so the Tab stop follows
// the focus cell.
void GridKeyboard::setFocusCell(int cell, bool takeFocus) {
    CellStrip* strip = grid_.stripOf(cell);
    if (!strip) return;
    CellStrip* old = grid_.stripOf(focusCell_);
    const bool moved = cell != focusCell_;
    if (strip != old) {
        old->setFocusPolicy(Qt::ClickFocus);
        old->setFocusMark(-1);
        strip->setFocusPolicy(Qt::StrongFocus);
    }
    focusCell_ = cell;
    strip->setFocusMark(cell);
    if (!takeFocus) return;
    // Without the focus, setFocus brings a FocusIn through eventFilter, which emits cellFocused,
    // so emitting here too would report the cell twice. With the focus already there, no FocusIn
    // comes, so the signal is sent here, and only for a changed cell.
    if (!strip->hasFocus())
        strip->setFocus(Qt::OtherFocusReason);  // its focus-in says which cell came
    else if (moved)
        emit cellFocused(cell);
}

int GridKeyboard::focusedCell() const {
    const CellStrip* strip = grid_.stripOf(focusCell_);
    return strip && strip->hasFocus() ? focusCell_ : -1;
}

// Focus and mouse events are never consumed, so the strips keep their own handling; a key press is
// consumed only when moveKey acts on it.
bool GridKeyboard::eventFilter(QObject* watched, QEvent* event) {
    auto* strip = qobject_cast<CellStrip*>(watched);
    if (!strip) return false;
    switch (event->type()) {
        case QEvent::FocusIn:
            // A click says its cell when the button goes down, just after.
            if (static_cast<QFocusEvent*>(event)->reason() != Qt::MouseFocusReason) {
                // A negative mark means this strip is not the focus cell's; its cell at index 0
                // becomes the focus cell without asking for the focus again, since the strip
                // already has it.
                if (strip->focusMark() < 0) setFocusCell(strip->numberAt(0), false);  // reached some other way
                emit cellFocused(focusCell_);
            }
            return false;
        case QEvent::MouseButtonPress: {
            const int cell = strip->numberAtPoint(static_cast<QMouseEvent*>(event)->position().toPoint());
            // A negative number from numberAtPoint is ignored, as is a press on a strip that did
            // not take the focus. No further FocusIn will come, so the cell is emitted here even
            // when it is unchanged.
            if (cell >= 0 && strip->hasFocus()) {
                setFocusCell(cell, false);
                emit cellFocused(cell);
            }
            return false;
        }
        case QEvent::KeyPress: {
            auto* key = static_cast<QKeyEvent*>(event);
            // Dropping the keypad flag lets keypad digits and arrows act like the main ones.
            return moveKey(key->key(), key->modifiers() & ~Qt::KeypadModifier);
        }
        default: return false;
    }
}

// A window's step may pass by columns; whatever it returns is clamped to 0..kItems-1. Without one,
// Home's start of -1 stepped by 1 gives 0, and End's start of kItems stepped by -1 gives kItems-1.
int GridKeyboard::column(int item, int step) const {
    const int next = columnStep_ ? columnStep_(item, step) : item + step;
    return std::clamp(next, 0, kItems - 1);
}

bool GridKeyboard::moveKey(int key, Qt::KeyboardModifiers modifiers) {
    // Only no modifier or Ctrl alone counts; combinations with Shift or Alt are left to the strip.
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !ctrl) return false;
    if (!ctrl && key >= Qt::Key_0 && key <= Qt::Key_9) {
        // Key_7 gives alternative 7; Key_0 gives kAlternatives.
        emit alternativeKeyed(focusCell_, key == Qt::Key_0 ? kAlternatives : key - Qt::Key_0);
        return true;
    }
    if (key == Qt::Key_PageUp || (ctrl && key == Qt::Key_Left)) {
        emit subjectStepRequested(-1);
        return true;
    }
    if (key == Qt::Key_PageDown || (ctrl && key == Qt::Key_Right)) {
        emit subjectStepRequested(1);
        return true;
    }
    // Ctrl combines with movement only through Home and End, which then also jump to the first or
    // last section.
    if (ctrl && key != Qt::Key_Home && key != Qt::Key_End) return false;
    // The section is the cell's remainder and the column its quotient, the inverse of the number
    // built at the end.
    int section = focusCell_ % kSections, item = focusCell_ / kSections;
    switch (key) {
        case Qt::Key_Left: item = column(item, -1); break;
        case Qt::Key_Right: item = column(item, 1); break;
        // Up and Down stop at the first and last section instead of wrapping.
        case Qt::Key_Up: section = std::max(section - 1, 0); break;
        case Qt::Key_Down: section = std::min(section + 1, kSections - 1); break;
        case Qt::Key_Home:
            item = column(-1, 1);
            if (ctrl) section = 0;
            break;
        case Qt::Key_End:
            item = column(kItems, -1);
            if (ctrl) section = kSections - 1;
            break;
        default: return false;
    }
    setFocusCell(item * kSections + section, true);
    return true;
}

}  // namespace tallowby::ui
