/*
 * Forwards each main-window hook to the dialogs port first and then to the matching MainWindow
 * method, passing both the same argument. The other UiPort calls, defined inline in the header,
 * reach the dialogs port alone, so MainWindow sees only these hooks.
 */
#include "ui/window_port.h"

#include "ui/main_window.h"

namespace tallowby::ui {

// Both receivers get the flag unchanged.
void WindowPort::showDataControls(bool puton) {
    dialogs_.showDataControls(puton);
    window_.mainicons(puton);
}

void WindowPort::setPasteEnabled(bool enabled) {
    dialogs_.setPasteEnabled(enabled);
    window_.setPasteEnabled(enabled);
}

void WindowPort::headingsChanged() {
    dialogs_.headingsChanged();
    window_.subheads();
}

void WindowPort::classListChanged() {
    dialogs_.classListChanged();
    window_.fillClassChooser();
}

void WindowPort::pupilListChanged() {
    dialogs_.pupilListChanged();
    window_.fillPupilChooser();
}

void WindowPort::reportListChanged() {
    dialogs_.reportListChanged();
    window_.fillReportChooser();
}

void WindowPort::drawGrid(bool empty) {
    dialogs_.drawGrid(empty);
    window_.newsub(empty);
}

void WindowPort::showReportLines(const std::vector<std::string>& lines) {
    dialogs_.showReportLines(lines);
    window_.showReportLines(lines);
}

}  // namespace tallowby::ui
