#pragma once
// The real main window over a program folder, answered by a script: fatal
// errors are recorded instead of ending the process, and each modal dialog is
// handed to the next scripted action instead of waiting for a user.
#include <QCoreApplication>
#include <QDialog>
#include <deque>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "app/app_state.h"
#include "support/scripted_ui.h"
#include "ui/start_window.h"
#include "ui/window/main_window.h"

namespace tallowby::test {

class WindowHarness {
public:
    using Action = std::function<void(QDialog&)>;

    // answers: the first questions of start-up (a set another window holds).
    // The window starts as the program starts it (ui/start_window.h).
    // beforeStart, when given, queues the dialogs of start-up (then<...>).
    explicit WindowHarness(const std::string& programFolder, std::deque<bool> answers = {},
                           const std::function<void(WindowHarness&)>& beforeStart = {}) {
        script.answers = std::move(answers);
        if (beforeStart) beforeStart(*this);
        ui::StartedWindow start = ui::startWindow(*state, script, programFolder, [this](ui::MainWindow& w) {
            w.setFatalHandler([this](const std::string& message) { fatalMessages.push_back(message); });
            w.setQuitHandler([this] { ++quits; });
            w.setModalRunner([this](QDialog& dialog) {
                ++dialogsShown;
                if (actions.empty()) return;  // like closing it with the close box
                Action next = std::move(actions.front());
                actions.pop_front();
                next(dialog);
            });
        });
        window = std::move(start.window);
        started = start.started;
        if (!started) return;
        // As a user meets it: painted, and the set backed up as it was opened.
        QCoreApplication::processEvents();
        window->waitForOpeningBackup();
    }

    template <typename View>
    void then(std::function<void(View&)> act) {
        actions.push_back([act](QDialog& dialog) {
            View* view = dynamic_cast<View*>(&dialog);
            if (!view) throw std::logic_error("a different dialog was shown");
            act(*view);
        });
    }

    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    ScriptedUi script;
    std::unique_ptr<ui::MainWindow> window;
    std::deque<Action> actions;
    std::vector<std::string> fatalMessages;
    int dialogsShown = 0;
    int quits = 0;
    bool started = false;
};

}  // namespace tallowby::test
