#pragma once
// How large the picture cells are drawn: the grid's cells and the bricks of
// the comment dialogs, 1x to 3x their 15 x 21 picture. One zoom for the whole
// program, so a brick looks the same in the grid and in the dialogs; the
// program's text is drawn larger by the same factor.
#include <QSize>
#include <QtGlobal>

namespace tallowby::ui {

int gridZoomPercent();
qreal gridZoom();
void setGridZoomPercent(int percent);  // a step of kZoomPercents (ui/grid/zoom_setting.h)

// A picture cell with its one-pixel border at the present zoom.
QSize zoomedCellSize();

}  // namespace tallowby::ui
