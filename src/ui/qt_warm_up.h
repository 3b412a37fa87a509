#pragma once
// Parts of Qt's own start-up that the window's first paint would otherwise
// wait for on the main thread, done on the comment bank's preload thread:
//  - fontconfig reading its configuration and font caches, most of the cost of
//    measuring the first text; it needs nothing of Qt, so it can be done
//    before QApplication is made, and Qt's font database then finds it done;
//  - Qt's font database, which the window's first text needs;
//  - the image-format plugins, which Qt finds and loads for the first
//    image it reads (the group boxes' frame, drawn at the first paint); these
//    can wait until the bank is read.
// Fontconfig, the font database and the plugin loader guard their state for
// use from any thread. The last two need QApplication: they do nothing unless
// `qtStarted` says it exists soon (start-up failed, or the window is ending).
#include <future>

namespace tallowby::ui {

void readFontConfiguration();
void fillFontDatabaseWhenStarted(const std::shared_future<void>& qtStarted);
void loadImagePluginsWhenStarted(const std::shared_future<void>& qtStarted);

}  // namespace tallowby::ui
