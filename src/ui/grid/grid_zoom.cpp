#include "ui/grid/grid_zoom.h"

#include <QApplication>
#include <QFont>
#include <cmath>
#include <optional>

#include "ui/grid/picture_strips.h"
#include "ui/grid/zoom_setting.h"

namespace tallowby::ui {

namespace {

int zoomPercent = kNormalZoom;
std::optional<QFont> normalFont;  // the program's font at the normal zoom, while zoomed

// The text grows with the cells: every window and dialog takes the zoomed font.
void zoomText(int fromPercent) {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (fromPercent == kNormalZoom || !normalFont) normalFont = QApplication::font();  // the system's own size
    if (zoomPercent == kNormalZoom) {
        QApplication::setFont(*normalFont);
        normalFont.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
        return;
    }
    QFont font = *normalFont;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoomPercent / kNormalZoom);
    else
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * zoomPercent / double(kNormalZoom))));
    QApplication::setFont(font);
    // Every widget takes the new size now, not some events later: the cells,
    // frames and window are measured against it at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::ApplicationFontChange);
}

}  // namespace

int gridZoomPercent() { return zoomPercent; }

qreal gridZoom() { return zoomPercent / 100.0; }

void setGridZoomPercent(int percent) {
    const int wanted = steppedZoom(percent, 0);
    if (wanted == zoomPercent) return;
    const int from = zoomPercent;
    zoomPercent = wanted;
    zoomText(from);
}

QSize zoomedCellSize() {
    return {static_cast<int>(std::lround(PictureStrips::kCellWidth * gridZoom())) + 2,
            static_cast<int>(std::lround(PictureStrips::kCellHeight * gridZoom())) + 2};
}

}  // namespace tallowby::ui
