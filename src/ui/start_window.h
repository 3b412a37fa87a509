#pragma once
// The program's start-up, the one path that `main` and the window's tests
// both take: the comment bank, the largest read of start-up, is read on a
// background task while the window is built; start-up (app/startup.h) waits
// for it, then the window is shown.
#include <functional>
#include <memory>
#include <string>

#include "app/app_state.h"
#include "app/ui_port.h"
#include "ui/window/main_window.h"

namespace tallowby::ui {

struct StartedWindow {
    std::unique_ptr<MainWindow> window;
    bool started = false;  // false when start-up ended in a fatal error; the window is not shown
};

// `prepare` has the window once it is built, before start-up reads anything
// but the comment bank: the place for the caller's dialogs and handlers.
StartedWindow startWindow(AppState& s, UserDialogs& dialogs, const std::string& programFolder,
                          const std::function<void(MainWindow&)>& prepare = {});

}  // namespace tallowby::ui
