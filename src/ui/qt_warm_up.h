#pragma once
// Parts of Qt's own start-up that the window's first paint would otherwise
// wait for on the main thread, done on the comment bank's preload thread:
//  - fontconfig reading its configuration and font caches, most of the cost of
//    measuring the first text; it needs nothing of Qt, so it can be done
//    before QApplication is made, and Qt's font database then finds it done;
//  - Qt's font database and the image-format plugins, every one of which Qt
//    loads for the first image it reads (the menu bar's overflow icon); these
//    need QApplication to exist.
// Fontconfig, the font database and the plugin loader guard their state for
// use from any thread.
#include <future>

namespace tallowby::ui {

void readFontConfiguration();

// Fills Qt's caches once `qtStarted` says QApplication exists; does nothing
// when it does not say so soon (start-up failed, or the window is ending).
void fillQtCachesWhenStarted(const std::shared_future<void>& qtStarted);

}  // namespace tallowby::ui
