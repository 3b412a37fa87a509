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
std::optional<QFont> normalFont;  // the program's font at the normal zoom

// The text grows with the cells: every window and dialog takes the zoomed font.
void zoomText() {
    if (!qobject_cast<QApplication*>(QCoreApplication::instance())) return;
    if (!normalFont) {
        if (zoomPercent == kNormalZoom) return;
        normalFont = QApplication::font();
    }
    QFont font = *normalFont;
    if (font.pointSizeF() > 0)
        font.setPointSizeF(font.pointSizeF() * zoomPercent / kNormalZoom);
    else
        font.setPixelSize(static_cast<int>(std::lround(font.pixelSize() * zoomPercent / double(kNormalZoom))));
    QApplication::setFont(font);
}

}  // namespace

int gridZoomPercent() { return zoomPercent; }

qreal gridZoom() { return zoomPercent / 100.0; }

void setGridZoomPercent(int percent) {
    const int wanted = steppedZoom(percent, 0);
    if (wanted == zoomPercent) return;
    zoomPercent = wanted;
    zoomText();
}

QSize zoomedCellSize() {
    return {static_cast<int>(std::lround(PictureStrips::kCellWidth * gridZoom())) + 2,
            static_cast<int>(std::lround(PictureStrips::kCellHeight * gridZoom())) + 2};
}

}  // namespace tallowby::ui
