#pragma once
// Fontconfig reading its configuration and font caches is most of the cost of
// measuring the window's first text. It needs nothing of Qt, so start-up has
// it done on another thread before QApplication is made; Qt's font database
// then finds it done. Fontconfig guards its configuration for any thread.
namespace tallowby::ui {

void readFontConfiguration();

}  // namespace tallowby::ui
