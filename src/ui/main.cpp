// tallowby: the program's window. The program folder is the folder of the
// executable; everything is read from and written below it.
#include <QApplication>
#include <QTimer>

#include "app/app_state.h"
#include "comments/comment_bank_preload.h"
#include "ui/dialogs/editing_dialogs_qt.h"
#include "ui/first_paint_exit.h"
#include "ui/main_window.h"
#include "ui/qt_dialogs.h"
#include "ui/screenshot.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallowby"));

    // The comment bank is read while the window is built.
    const std::string programFolder = tallowby::ui::pathFromQt(QCoreApplication::applicationDirPath());
    tallowby::CommentBankPreload bank(tallowby::ProgramFiles{programFolder});

    tallowby::AppState state;
    tallowby::ui::QtDialogs dialogs;
    tallowby::ui::MainWindow window(state, dialogs);
    dialogs.setParent(&window);
    tallowby::ui::QtEditingDialogs editing(state, &window);
    window.setEditingDialogs(&editing);

    if (!window.startUp(programFolder, &bank)) return 1;
    tallowby::ui::exitAfterFirstPaintIfAsked(window);
    window.show();
    window.activateWindow();  // the keyboard starts in the window, with or without a window manager
    tallowby::ui::scheduleScreenshotIfAsked(window);
    return app.exec();
}
