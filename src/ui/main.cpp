// tallowby: the program's window. The program folder is the folder of the
// executable; everything is read from and written below it.
#include <QApplication>

#include "app/app_state.h"
#include "store/safety/set_lock.h"
#include "ui/dialogs/editing_dialogs_qt.h"
#include "ui/dialogs/qt_dialogs.h"
#include "ui/start_window.h"
#include "ui/window/screenshot.h"

#ifdef TALLOWBY_MEASURE_FIRST_INPUT
#include "first_input_exit.h"  // the window's benchmark build only (bench/process)
#endif

int main(int argc, char* argv[]) {
    using namespace tallowby;
    releaseLocksOnTerminationSignals();  // ended by the system or Ctrl+C, the set is free for others
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallowby"));

    AppState state;
    ui::QtDialogs dialogs;
    ui::QtEditingDialogs editing(state);
    const std::string programFolder = ui::pathFromQt(QCoreApplication::applicationDirPath());
    const ui::StartedWindow start = ui::startWindow(state, dialogs, programFolder, [&](ui::MainWindow& window) {
        dialogs.setParent(&window);
        editing.setParent(&window);
        window.setEditingDialogs(&editing);
#ifdef TALLOWBY_MEASURE_FIRST_INPUT
        bench::exitAfterFirstInput(window, [&window] { window.waitForOpeningBackup(); });
#endif
    });
    if (!start.started) return 1;
    ui::scheduleScreenshotIfAsked(*start.window);
    return app.exec();
}
