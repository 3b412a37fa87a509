/*
 * A fixed-size widget that paints a borrowed pixmap inset by one pixel, framed or not, and reports
 * hovering and clicks by its number.
 */
#include "ui/grid_cell.h"

#include <QMouseEvent>
#include <QPainter>

#include "ui/picture_strips.h"

namespace tallowby::ui {

GridCell::GridCell(int number, QWidget* parent) : QWidget(parent), number_(number) {
    // Two pixels over the picture leaves a one-pixel frame on each side.
    setFixedSize(PictureStrips::kCellWidth + 2, PictureStrips::kCellHeight + 2);
    // With tracking, moves arrive without a button held, so pointed fires on hover.
    setMouseTracking(true);
    // Allowed because paintEvent fills the whole rect before drawing.
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridCell::setPicture(const QPixmap* picture) {
    // An unchanged pointer skips the repaint.
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

void GridCell::setBordered(bool bordered) {
    if (bordered == bordered_) return;
    bordered_ = bordered;
    update();
}

void GridCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    p.fillRect(rect(), palette().window());
    if (picture_) p.drawPixmap(1, 1, *picture_);
    if (bordered_) {
        p.setPen(QPen(Qt::black, 0));
        // A cosmetic pen on the rect shrunk by one puts the frame on the outermost pixels.
        p.drawRect(rect().adjusted(0, 0, -1, -1));
    }
}

void GridCell::mouseMoveEvent(QMouseEvent*) { emit pointed(number_); }

void GridCell::mouseReleaseEvent(QMouseEvent* event) {
    // Left and right buttons both click, as long as the release is on the cell.
    if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton) && rect().contains(event->position().toPoint()))
        emit clicked(number_);
}

}  // namespace tallowby::ui
