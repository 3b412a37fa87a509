#include "ui/grid/grid_cell.h"

#include <QMouseEvent>
#include <QPainter>
#include <cmath>

#include "ui/accessibility.h"
#include "ui/grid/grid_zoom.h"
#include "ui/grid/picture_strips.h"

namespace tallowby::ui {

GridCell::GridCell(int number, QWidget* parent) : QWidget(parent), number_(number) {
    installAccessibleFactories();  // a cell is a button to a screen reader
    setFixedSize(zoomedCellSize());
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void GridCell::applyZoom() {
    setFixedSize(zoomedCellSize());
    update();
}

void GridCell::setPicture(const QPixmap* picture) {
    if (picture == picture_) return;
    picture_ = picture;
    update();
}

void GridCell::setBordered(bool bordered) {
    if (bordered == bordered_) return;
    bordered_ = bordered;
    update();
}

void paintPictureCell(QPainter& p, const QRect& rect, const QPixmap* picture, bool bordered, bool focusMark,
                      const QPalette& palette) {
    p.fillRect(rect, palette.window());
    if (picture && gridZoomPercent() == 100)
        p.drawPixmap(rect.topLeft() + QPoint(1, 1), *picture);
    else if (picture)
        p.drawPixmap(rect.adjusted(1, 1, -1, -1), pictureAtZoom(*picture, gridZoom()));
    if (bordered) {
        p.setPen(QPen(Qt::black, 0));
        p.setBrush(Qt::NoBrush);
        p.drawRect(rect.adjusted(0, 0, -1, -1));
    }
    if (focusMark) {
        // A thick ring in the highlight colour around a thin dark one: seen on
        // the white picture, on the bricks and on the window's background.
        const int ring = std::max(2, static_cast<int>(std::lround(2 * gridZoom())));
        p.setPen(QPen(palette.color(QPalette::Highlight), ring, Qt::SolidLine, Qt::SquareCap, Qt::MiterJoin));
        p.setBrush(Qt::NoBrush);
        p.drawRect(QRectF(rect).adjusted(ring / 2.0, ring / 2.0, -ring / 2.0, -ring / 2.0));
        p.setPen(QPen(Qt::black, 0, Qt::DotLine));
        p.drawRect(rect.adjusted(ring, ring, -ring - 1, -ring - 1));
    }
}

void GridCell::paintEvent(QPaintEvent*) {
    QPainter p(this);
    paintPictureCell(p, rect(), picture_, bordered_, hasFocus(), palette());
    if (!isEnabled()) {  // a brick that cannot be chosen looks faded
        QColor veil = palette().color(QPalette::Window);
        veil.setAlpha(170);
        p.fillRect(rect(), veil);
    }
}

void GridCell::mouseMoveEvent(QMouseEvent*) { emit pointed(number_); }

void GridCell::keyPressEvent(QKeyEvent* event) {
    const bool plain = (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
    const int key = event->key();
    if (plain && (key == Qt::Key_Space || key == Qt::Key_Return || key == Qt::Key_Enter)) {
        press();
        return;
    }
    event->ignore();  // arrows and the rest go to whoever moves the focus
}

void GridCell::focusInEvent(QFocusEvent* event) {
    QWidget::focusInEvent(event);
    update();
}

void GridCell::focusOutEvent(QFocusEvent* event) {
    QWidget::focusOutEvent(event);
    update();
}

void GridCell::mouseReleaseEvent(QMouseEvent* event) {
    // Left and right buttons both click, as long as the release is on the cell.
    if ((event->button() == Qt::LeftButton || event->button() == Qt::RightButton) && rect().contains(event->position().toPoint()))
        emit clicked(number_);
}

}  // namespace tallowby::ui
