// tallowby: the program's window. Run portable, the program folder is the
// folder of the executable and everything is read from and written below it;
// installed, the data lives in the user's folders (app/startup/data_location.h).
#include <QApplication>
#include <QMessageBox>
#include <QStandardPaths>
#include <cstdio>
#include <cstring>
#include <string>

#include "app/app_state.h"
#include "app/startup/data_location.h"
#include "store/file_io.h"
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
    std::string chosenDataFolder;
    for (int k = 1; k < argc; ++k) {
        if (std::strcmp(argv[k], "--version") == 0) {  // before Qt, so that it needs no display
            std::printf("tallowby %s\n", TALLOWBY_VERSION);
            return 0;
        }
        if (std::strcmp(argv[k], "--data-dir") == 0 && k + 1 < argc) chosenDataFolder = argv[++k];
    }
    releaseLocksOnTerminationSignals();  // ended by the system or Ctrl+C, the set is free for others
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Tallowby"));
    QApplication::setApplicationVersion(QStringLiteral(TALLOWBY_VERSION));
    // The desktop matches the window to tallowby.desktop and its icon.
    QGuiApplication::setDesktopFileName(QStringLiteral("tallowby"));

    LocationRequest request;
    request.programFolder = ui::pathFromQt(QCoreApplication::applicationDirPath());
    request.chosenDataFolder = chosenDataFolder;
    request.builtForInstallation = TALLOWBY_BUILT_FOR_INSTALLATION;
    request.installedData = TALLOWBY_INSTALLED_DATA;
    request.documentsFolder = ui::pathFromQt(QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation));
    const DataLocation location = findDataLocation(request);
    bool madeNow = false;
    try {
        madeNow = prepareDataLocation(location);
    } catch (const IoError& error) {
        QMessageBox::critical(nullptr, QStringLiteral("Tallowby"),
                              QStringLiteral("Sorry, but the data folder %1 could not be made: %2 %3")
                                  .arg(ui::pathToQt(location.dataFolder), QString::fromStdString(error.description),
                                       ui::pathToQt(error.path)));
        return 1;
    }

    AppState state;
    state.files = ProgramFiles{location.dataFolder, location.settingsFolder, location.outputFolder};
    ui::QtDialogs dialogs;
    ui::QtEditingDialogs editing(state);
    const ui::StartedWindow start = ui::startWindow(state, dialogs, location.dataFolder, [&](ui::MainWindow& window) {
        dialogs.setParent(&window);
        editing.setParent(&window);
        window.setEditingDialogs(&editing);
#ifdef TALLOWBY_MEASURE_FIRST_INPUT
        bench::exitAfterFirstInput(window, [&window] { window.waitForOpeningBackup(); });
#endif
    });
    if (!start.started) return 1;
    if (madeNow && !location.notice.empty())
        dialogs.showMessage(location.notice, "Tallowby", MessageIcon::None);
    ui::scheduleScreenshotIfAsked(*start.window);
    return app.exec();
}
