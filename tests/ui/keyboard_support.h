#pragma once
// Working the window with the keyboard alone: every key goes to the widget
// that has the keyboard focus (or to an open menu), as a teacher's keyboard
// would send it; no mouse event is ever made. Dialogs are shown as exec()
// would show them and then worked with keys.
#include <QAccessible>
#include <QApplication>
#include <QDialog>
#include <QMenu>
#include <QTest>
#include <functional>

#include "ui/grid/cell_strip.h"
#include "ui/grid/comment_grid.h"
#include "window_harness.h"

namespace tallowby::test {

inline QWidget* keyboardTarget() {
    if (QWidget* popup = QApplication::activePopupWidget()) return popup;
    return QApplication::focusWidget();
}

inline void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
    QWidget* target = keyboardTarget();
    QVERIFY2(target, "no widget has the keyboard focus");
    QTest::keyClick(target, key, modifiers);
}

inline void type(const QString& text) {
    QWidget* target = keyboardTarget();
    QVERIFY2(target, "no widget has the keyboard focus");
    QTest::keyClicks(target, text);
}

// Brings a window to the front and gives it the keyboard, as the window
// manager does with a dialog that opens and with the window a dialog leaves.
inline bool activate(QWidget* window) {
    window->activateWindow();
    return QTest::qWaitFor([window] { return QApplication::activeWindow() == window; });
}

// Presses Tab until `reached` holds for the focus widget; false after a whole round.
inline bool tabUntil(const std::function<bool(QWidget*)>& reached, int limit = 300) {
    for (int n = 0; n < limit; ++n) {
        if (QApplication::focusWidget() && reached(QApplication::focusWidget())) return true;
        QWidget* target = keyboardTarget();
        if (!target) return false;
        QTest::keyClick(target, Qt::Key_Tab);
    }
    return false;
}

inline QString accessibleName(QWidget* widget) {
    QAccessibleInterface* iface = QAccessible::queryAccessibleInterface(widget);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The comment grid's cell with the keyboard focus, or -1 while the focus is elsewhere.
inline int focusedGridCell() {
    const auto* strip = qobject_cast<ui::CellStrip*>(QApplication::focusWidget());
    return strip ? strip->focusMark() : -1;
}

// A cell of the comment grid as a screen reader meets it: a child of its strip.
inline QAccessibleInterface* gridCellInterface(const ui::CommentGrid& grid, int cell) {
    ui::CellStrip* strip = grid.stripOf(cell);
    QAccessibleInterface* iface = strip ? QAccessible::queryAccessibleInterface(strip) : nullptr;
    return iface ? iface->child(strip->indexOf(cell)) : nullptr;
}

inline QString accessibleName(const ui::CommentGrid& grid, int cell) {
    QAccessibleInterface* iface = gridCellInterface(grid, cell);
    return iface ? iface->text(QAccessible::Name) : QString();
}

// The next dialog of type View is shown, made active and worked by `keys`;
// whatever keys leave it open is closed afterwards, as its close box would.
template <typename View>
void whenShown(WindowHarness& h, std::function<void(View&)> keys) {
    h.then<View>([keys](View& dialog) {
        dialog.show();
        QVERIFY(activate(&dialog));
        keys(dialog);
        if (dialog.isVisible()) dialog.reject();
    });
}

}  // namespace tallowby::test
