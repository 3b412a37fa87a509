#include "ui/grid/grid_zoom.h"

#include <cmath>

#include "ui/grid/picture_strips.h"
#include "ui/grid/zoom_setting.h"

namespace tallowby::ui {

namespace {

int zoomPercent = kNormalZoom;

}  // namespace

int gridZoomPercent() { return zoomPercent; }

qreal gridZoom() { return zoomPercent / 100.0; }

void setGridZoomPercent(int percent) { zoomPercent = steppedZoom(percent, 0); }

QSize zoomedCellSize() {
    return {static_cast<int>(std::lround(PictureStrips::kCellWidth * gridZoom())) + 2,
            static_cast<int>(std::lround(PictureStrips::kCellHeight * gridZoom())) + 2};
}

}  // namespace tallowby::ui
