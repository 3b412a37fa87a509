/*
 * Makes Enter and Return in a list activate its current line and swallow the key. It does this
 * through an event filter object parented to the list, so the filter lives and dies with the list.
 */
#include "ui/dialogs/list_keys.h"

#include <QKeyEvent>
#include <QListWidget>

namespace tallowby::ui {

namespace {

class EnterActivates : public QObject {
public:
    explicit EnterActivates(QListWidget* list) : QObject(list), list_(list) { list->installEventFilter(this); }

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() != QEvent::KeyPress) return false;
        const int key = static_cast<QKeyEvent*>(event)->key();
        if (key != Qt::Key_Return && key != Qt::Key_Enter) return false;
        // Returning true even with no current line keeps the key from reaching the dialog's
        // default button.
        if (QListWidgetItem* line = list_->currentItem()) emit list_->itemActivated(line);
        return true;
    }

private:
    QListWidget* list_;
};

}  // namespace

void activateLinesWithEnter(QListWidget* list) {
    // A null list is ignored; the list owns the filter, so nothing here keeps it.
    if (list) new EnterActivates(list);
}

}  // namespace tallowby::ui
