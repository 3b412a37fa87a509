#include "ui/qt_warm_up.h"

#include <QBuffer>
#include <QFontDatabase>
#include <QImageReader>
#include <chrono>
#include <fontconfig/fontconfig.h>

namespace tallowby::ui {

namespace {

bool startedSoon(const std::shared_future<void>& qtStarted) {
    using namespace std::chrono_literals;
    if (qtStarted.wait_for(1s) != std::future_status::ready) return false;
    try {
        qtStarted.get();
    } catch (const std::future_error&) {
        return false;  // QApplication was never made
    }
    return true;
}

}  // namespace

void readFontConfiguration() { FcInit(); }

void fillFontDatabaseWhenStarted(const std::shared_future<void>& qtStarted) {
    if (startedSoon(qtStarted)) QFontDatabase::families();
}

void loadImagePluginsWhenStarted(const std::shared_future<void>& qtStarted) {
    if (!startedSoon(qtStarted)) return;
    // Asking whether nothing is a PNG picture does what the first real one
    // (the group boxes' frame) would: Qt finds the plugins and loads those
    // that might read it.
    QBuffer nothing;
    QImageReader(&nothing, "png").canRead();
}

}  // namespace tallowby::ui
