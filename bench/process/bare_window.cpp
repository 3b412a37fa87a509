// A bare Qt main window of the program window's size, shown the same way,
// for the window's first-paint benchmark: what any Qt program pays to appear.
#include <QApplication>
#include <QMainWindow>

#include "ui/first_paint_exit.h"

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QMainWindow window;
    window.resize(964, 496);
    tallowby::ui::exitAfterFirstPaintIfAsked(window);
    window.show();
    return app.exec();
}
