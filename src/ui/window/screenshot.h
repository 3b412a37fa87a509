#pragma once
// A development aid, not a feature of the program: when the variable
// TALLOWBY_SCREENSHOT names a file, the window is saved there as a picture
// shortly after start-up and the program leaves (used by scripts/screenshot.sh).
namespace tallowby::ui {

class MainWindow;
void scheduleScreenshotIfAsked(MainWindow& window);

}  // namespace tallowby::ui
