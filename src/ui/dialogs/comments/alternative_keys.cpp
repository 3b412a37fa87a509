#include "ui/dialogs/comments/alternative_keys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QDialog>
#include <QKeyEvent>
#include <QPlainTextEdit>
#include <QShortcut>

#include "app/app_state.h"
#include "ui/grid/grid_cell.h"

namespace tallowby::ui {

namespace {

// The brick of digit key `key`: 1..9 are bricks 1..9, 0 is the tenth.
int brickOfDigit(int key) { return key == Qt::Key_0 ? kAlternatives : key - Qt::Key_0; }

class AlternativeKeys : public QObject {
public:
    AlternativeKeys(QDialog& dialog, std::function<void(int)> chooseBrick)
        : QObject(&dialog), dialog_(dialog), choose_(std::move(chooseBrick)) {
        dialog.installEventFilter(this);
        for (int key = Qt::Key_0; key <= Qt::Key_9; ++key) {
            auto* shortcut = new QShortcut(QKeySequence(Qt::ALT | static_cast<Qt::Key>(key)), &dialog);
            connect(shortcut, &QShortcut::activated, this, [this, key] { choose_(brickOfDigit(key)); });
        }
    }

protected:
    // Sees the keys that no control of the dialog took: a text box keeps its digits.
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched != &dialog_ || event->type() != QEvent::KeyPress) return false;
        auto* key = static_cast<QKeyEvent*>(event);
        if ((key->modifiers() & ~Qt::KeypadModifier) != Qt::NoModifier) return false;
        QWidget* focus = QApplication::focusWidget();
        const int k = key->key();
        // Digits and Delete choose only from the bricks, buttons and the shown
        // sentences: in the range list or a score box they mean what they mean there.
        const auto* sentence = qobject_cast<QPlainTextEdit*>(focus);
        const bool onChoices = focus == &dialog_ || qobject_cast<GridCell*>(focus) ||
                               qobject_cast<QAbstractButton*>(focus) || (sentence && sentence->isReadOnly());
        if (onChoices && k >= Qt::Key_0 && k <= Qt::Key_9) {
            choose_(brickOfDigit(k));
            return true;
        }
        if (onChoices && k == Qt::Key_Delete) {
            choose_(0);
            return true;
        }
        if (auto* brick = qobject_cast<GridCell*>(focus); brick && (k == Qt::Key_Up || k == Qt::Key_Down))
            return moveBetweenBricks(brick, k == Qt::Key_Up ? -1 : 1);
        return false;
    }

private:
    // To the next brick up or down that can be chosen: a row without text is passed over.
    bool moveBetweenBricks(GridCell* from, int step) {
        const QList<GridCell*> bricks = dialog_.findChildren<GridCell*>();
        for (int number = from->number() + step; number >= 0 && number <= kAlternatives; number += step) {
            for (GridCell* brick : bricks) {
                if (brick->number() == number && brick->isVisible() && brick->isEnabled()) {
                    brick->setFocus(Qt::OtherFocusReason);
                    return true;
                }
            }
        }
        return true;  // at the first or last brick the focus stays
    }

    QDialog& dialog_;
    std::function<void(int)> choose_;
};

}  // namespace

void installAlternativeKeys(QDialog& dialog, std::function<void(int)> chooseBrick) {
    new AlternativeKeys(dialog, std::move(chooseBrick));
}

}  // namespace tallowby::ui
