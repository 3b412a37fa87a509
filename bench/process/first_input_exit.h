#pragma once
// For the window's benchmark only, compiled into the benchmark's builds of
// the program and of the bare Qt window, never into the program itself: the
// process ends once the window has handled its first input event, so that
// timing the whole process times launch until the window is usable.
//
// At the window's first paint, the earliest moment a user could press a key,
// a Tab key press is posted to the widget with the keyboard focus, behind
// whatever the window has queued for itself; a marker posted after it
// arrives once the key has been handled. Then `beforeExit` runs (the
// program waits there for the backup of the set it opened) and the process
// ends at once, leaving the set's lock for the benchmark to clear.
#include <QApplication>
#include <QEvent>
#include <QKeyEvent>
#include <QObject>
#include <QWidget>
#include <cstdio>
#include <cstdlib>
#include <functional>
#include <utility>

namespace tallowby::bench {

class ExitAfterFirstInput : public QObject {
public:
    ExitAfterFirstInput(QWidget& window, std::function<void()> beforeExit)
        : QObject(&window), window_(window), beforeExit_(std::move(beforeExit)) {
        window.installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == &window_ && event->type() == QEvent::Paint && !keyPosted_) {
            keyPosted_ = true;
            QWidget* focus = QApplication::focusWidget();
            QCoreApplication::postEvent(focus ? focus : &window_,
                                        new QKeyEvent(QEvent::KeyPress, Qt::Key_Tab, Qt::NoModifier));
            QCoreApplication::postEvent(this, new QEvent(QEvent::User));
        }
        return QObject::eventFilter(watched, event);
    }

    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            if (beforeExit_) beforeExit_();
            std::fflush(nullptr);
            std::_Exit(0);
        }
        return QObject::event(event);
    }

private:
    QWidget& window_;
    std::function<void()> beforeExit_;
    bool keyPosted_ = false;
};

inline void exitAfterFirstInput(QWidget& window, std::function<void()> beforeExit = {}) {
    new ExitAfterFirstInput(window, std::move(beforeExit));
}

}  // namespace tallowby::bench
