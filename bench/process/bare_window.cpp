// A bare Qt main window of the program window's size, shown the same way,
// for the window's benchmark: what any Qt program pays to appear and handle
// its first input event. 964 x 537 is the program window's own size at its
// first paint here (offscreen, the default font), menu bar and status bar
// included.
#include <QApplication>
#include <QMainWindow>

#include "first_input_exit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(964, 537);
    tallowby::bench::exitAfterFirstInput(window);
    window.show();
    window.activateWindow();
    return app.exec();
}
