#pragma once
// A development aid for measuring start-up, not a feature of the program:
// when the variable TALLOWBY_EXIT_AFTER_FIRST_PAINT is set, the process ends
// as soon as the window has been painted for the first time, so that timing
// the whole process times launch until first paint. Header only, so that the
// bare Qt window the benchmark compares with uses exactly the same hook.
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QTimer>
#include <QWidget>
#include <cstdio>
#include <cstdlib>

namespace tallowby::ui {

class ExitAfterFirstPaint : public QObject {
public:
    explicit ExitAfterFirstPaint(QWidget& window) : QObject(&window) { window.installEventFilter(this); }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (event->type() == QEvent::Paint && !armed_) {
            armed_ = true;
            // The window's own paint comes first; its children and the flush
            // to the screen follow in the same pass, before the timer fires.
            QTimer::singleShot(0, [] {
                std::fflush(nullptr);
                std::_Exit(0);  // nothing after the first paint is measured
            });
        }
        return QObject::eventFilter(watched, event);
    }

private:
    bool armed_ = false;
};

inline void exitAfterFirstPaintIfAsked(QWidget& window) {
    if (qEnvironmentVariableIsSet("TALLOWBY_EXIT_AFTER_FIRST_PAINT")) new ExitAfterFirstPaint(window);
}

}  // namespace tallowby::ui
