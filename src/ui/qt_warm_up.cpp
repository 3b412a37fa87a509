#include "ui/qt_warm_up.h"

#include <QFontDatabase>
#include <QImageReader>
#include <chrono>
#include <fontconfig/fontconfig.h>

namespace tallowby::ui {

void readFontConfiguration() { FcInit(); }

void fillQtCachesWhenStarted(const std::shared_future<void>& qtStarted) {
    using namespace std::chrono_literals;
    if (qtStarted.wait_for(1s) != std::future_status::ready) return;
    try {
        qtStarted.get();
    } catch (const std::future_error&) {
        return;  // QApplication was never made
    }
    QFontDatabase::families();
    QImageReader::supportedImageFormats();
}

}  // namespace tallowby::ui
