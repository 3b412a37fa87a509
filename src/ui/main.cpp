// tallowby: the program's window. The program folder is the folder of the
// executable; everything is read from and written below it.
#include <QApplication>
#include <QScopeGuard>
#include <QTimer>
#include <chrono>
#include <filesystem>
#include <future>
#include <optional>
#include <system_error>

#include "app/app_state.h"
#include "comments/comment_bank_preload.h"
#include "ui/dialogs/editing_dialogs_qt.h"
#include "ui/dialogs/qt_dialogs.h"
#include "ui/first_paint_exit.h"
#include "ui/heap_pages.h"
#include "ui/overflow_icon_style.h"
#include "ui/qt_warm_up.h"
#include "ui/window/main_window.h"
#include "ui/window/screenshot.h"

int main(int argc, char* argv[]) {
    tallowby::ui::growHeapInLargePages();
    // While Qt starts and the window is built, another thread reads
    // fontconfig's configuration and fills Qt's font database once
    // QApplication exists (ui/qt_warm_up.h), reads the comment bank, and then
    // faults in the heap's next pages (ui/heap_pages.h) and loads the image
    // plugins, both for the first paint: one thread, so that none of it
    // competes with the window for a processor. Whenever the main thread would
    // wait for it, it reads comment files itself, from the bank's other end
    // (comments/comment_bank_preload.h). Linux names the executable's
    // folder before Qt can; should the two ever differ, start-up reads the
    // bank itself.
    std::promise<void> fontsRead, qtStarted;
    std::optional<tallowby::CommentBankPreload> bank;
    std::error_code unknown;
    const std::filesystem::path executable = std::filesystem::read_symlink("/proc/self/exe", unknown);
    const std::shared_future<void> started = qtStarted.get_future().share();
    if (!unknown)
        bank.emplace(
            tallowby::ProgramFiles{executable.parent_path().string()},
            [&fontsRead, started] {
                tallowby::ui::readFontConfiguration();
                fontsRead.set_value();
                tallowby::ui::fillFontDatabaseWhenStarted(started);
            },
            [started] {
                tallowby::ui::faultInHeapPagesSoonUsed();
                tallowby::ui::loadImagePluginsWhenStarted(started);
            });

    QApplication app(argc, argv);
    qtStarted.set_value();
    // The preload thread uses Qt once it is up, so it ends before QApplication does.
    const auto preloadEnds = qScopeGuard([&bank] { bank.reset(); });
    QApplication::setApplicationName(QStringLiteral("Tallowby"));
    QApplication::setStyle(new tallowby::ui::OverflowIconStyle(QApplication::style()));
    const std::string programFolder = tallowby::ui::pathFromQt(QCoreApplication::applicationDirPath());

    tallowby::AppState state;
    tallowby::ui::QtDialogs dialogs;
    // The window's first text would otherwise read the configuration a second
    // time, alongside the preload, rather than wait for the rest of it. The
    // wait reads comment files from the bank's other end meanwhile.
    if (bank) {
        std::future<void> fonts = fontsRead.get_future();
        while (fonts.wait_for(std::chrono::seconds(0)) != std::future_status::ready && bank->readOneFromTheEnd()) {
        }
        fonts.wait();
    }
    tallowby::ui::MainWindow window(state, dialogs);
    dialogs.setParent(&window);
    tallowby::ui::QtEditingDialogs editing(state, &window);
    window.setEditingDialogs(&editing);

    if (!window.startUp(programFolder, bank ? &*bank : nullptr)) return 1;
    tallowby::ui::exitAfterFirstPaintIfAsked(window);
    window.show();
    window.activateWindow();  // the keyboard starts in the window, with or without a window manager
    tallowby::ui::scheduleScreenshotIfAsked(window);
    return app.exec();
}
