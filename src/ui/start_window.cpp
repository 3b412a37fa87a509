#include "ui/start_window.h"

#include <QApplication>

#include "app/startup/comment_bank_files.h"
#include "ui/window/program_icon.h"

namespace tallowby::ui {

StartedWindow startWindow(AppState& s, UserDialogs& dialogs, const std::string& programFolder,
                          const std::function<void(MainWindow&)>& prepare) {
    std::future<CommentBankRead> bank = startReadingCommentBank(programFolder);
    QApplication::setWindowIcon(programIcon());  // every window of the program, dialogs too
    StartedWindow start{std::make_unique<MainWindow>(s, dialogs), false};
    if (prepare) prepare(*start.window);
    start.started = start.window->startUp(programFolder, std::move(bank));
    if (!start.started) return start;
    start.window->show();
    start.window->activateWindow();  // the keyboard starts in the window, with or without a window manager
    return start;
}

}  // namespace tallowby::ui
