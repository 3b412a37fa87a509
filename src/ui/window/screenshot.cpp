#include "ui/window/screenshot.h"

#include <QCoreApplication>
#include <QPixmap>
#include <QTimer>
#include <cstdio>

#include "ui/window/main_window.h"

namespace tallowby::ui {

void scheduleScreenshotIfAsked(MainWindow& window) {
    const QString file = qEnvironmentVariable("TALLOWBY_SCREENSHOT");
    if (file.isEmpty()) return;
    QTimer::singleShot(800, &window, [&window, file] {
        // A point over the grid, so that the status strip shows a cell too.
        if (!qEnvironmentVariableIsEmpty("TALLOWBY_SCREENSHOT_CELL"))
            window.gridCellHovered(qEnvironmentVariableIntValue("TALLOWBY_SCREENSHOT_CELL"));
        const bool saved = window.grab().save(file);
        std::fprintf(stderr, saved ? "saved %s\n" : "could not save %s\n", qPrintable(file));
        QCoreApplication::exit(saved ? 0 : 1);
    });
}

}  // namespace tallowby::ui
