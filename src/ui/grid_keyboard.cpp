/*
 * Keyboard navigation over one GridCell widget per cell. Every cell's events pass through
 * eventFilter: a focus-in makes that cell the focus cell and emits cellFocused, and moveKey turns
 * key presses into subject-step requests or a new focus cell. Only the focus cell is given
 * StrongFocus, so Tab reaches just it, and setFocusCell moves that policy along.
 */
#include "ui/grid_keyboard.h"

#include <QFocusEvent>
#include <QKeyEvent>
#include <algorithm>

#include "app/grid_status.h"
#include "ui/comment_grid.h"
#include "ui/grid_cell.h"

namespace tallowby::ui {

GridKeyboard::GridKeyboard(CommentGrid& grid) : QObject(&grid), grid_(grid) {
    for (int cell = 0; cell < kGridCells; ++cell) {
        GridCell* c = grid_.cell(cell);
        // A click still gives a cell the focus; only the focus cell is reached with Tab.
        c->setFocusPolicy(cell == focusCell_ ? Qt::StrongFocus : Qt::ClickFocus);
        c->installEventFilter(this);
    }
}

void GridKeyboard::setFocusCell(int cell, bool takeFocus) {
    // Out-of-range cells are ignored. For the same cell only the keyboard focus is requested, if
    // asked.
    if (cell < 0 || cell >= kGridCells) return;
    if (cell != focusCell_) {
        grid_.cell(focusCell_)->setFocusPolicy(Qt::ClickFocus);
        grid_.cell(cell)->setFocusPolicy(Qt::StrongFocus);
        focusCell_ = cell;
    }
    // When the cell lacks the focus, setFocus raises a FocusIn that goes through eventFilter and
    // emits cellFocused.
    if (takeFocus) grid_.cell(cell)->setFocus(Qt::OtherFocusReason);
}

bool GridKeyboard::eventFilter(QObject* watched, QEvent* event) {
    auto* cell = qobject_cast<GridCell*>(watched);
    if (!cell) return false;
    if (event->type() == QEvent::FocusIn) {
        // A click lands here as well, so the Tab stop moves to a clicked cell.
        setFocusCell(cell->number(), false);
        emit cellFocused(cell->number());
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        auto* key = static_cast<QKeyEvent*>(event);
        return moveKey(key->key(), key->modifiers() & ~Qt::KeypadModifier);
    }
    return false;
}

bool GridKeyboard::moveKey(int key, Qt::KeyboardModifiers modifiers) {
    const bool ctrl = modifiers == Qt::ControlModifier;
    if (modifiers != Qt::NoModifier && !ctrl) return false;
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
    int section = focusCell_ % kSections, item = focusCell_ / kSections;
    switch (key) {
        // Moves stop at the edges instead of wrapping; from item 0, Left stays at 0.
        case Qt::Key_Left: item = std::max(item - 1, 0); break;
        case Qt::Key_Right: item = std::min(item + 1, kItems - 1); break;
        case Qt::Key_Up: section = std::max(section - 1, 0); break;
        case Qt::Key_Down: section = std::min(section + 1, kSections - 1); break;
        case Qt::Key_Home:
            item = 0;
            if (ctrl) section = 0;
            break;
        case Qt::Key_End:
            item = kItems - 1;
            if (ctrl) section = kSections - 1;
            break;
        default: return false;
    }
    setFocusCell(item * kSections + section, true);
    return true;
}

}  // namespace tallowby::ui
