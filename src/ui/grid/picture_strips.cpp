/*
 * Draws the two brick strips in code and hands out single cells cut from them. Each strip and each
 * cell is made on first request and cached in mutable arrays, so const callers can fill the
 * caches. drawStrip paints row n of an 11 by 6 sheet with n bricks in its column's colour, and
 * cell() copies one cell's device-pixel rectangle out of it. locate() maps a cell's address back
 * to its strip and number. pictureAtZoom uses that lookup to trade a cell of the screen-ratio
 * strips for the same cell of a set drawn for one zoom percent, and keeps each such set for the
 * program's life.
 */
#include "ui/grid/picture_strips.h"

#include <QGuiApplication>
#include <QPainter>
#include <cmath>
#include <functional>
#include <map>
#include <memory>

namespace tallowby::ui {

namespace {

// Sections 1..6: blue, green, pink, red, brown, grey.
const QColor kSectionColours[PictureStrips::kColumns] = {
    QColor(0x1f, 0x4f, 0xd8), QColor(0x1f, 0x9a, 0x3a), QColor(0xe8, 0x6f, 0xb8),
    QColor(0xd8, 0x20, 0x20), QColor(0x8a, 0x55, 0x22), QColor(0x80, 0x80, 0x80),
};

// Two 6-pixel bricks with a pixel between them span x+1 to x+13 of a 15-pixel cell. A pitch of 4
// stacks five rows in 21 pixels, which is the ten bricks of the last row, the top one starting at
// y+1.
constexpr int kBrickWidth = 6;
constexpr int kBrickHeight = 3;
constexpr int kRowPitch = 4;  // brick plus one pixel of mortar

void drawBricks(QPainter& p, int cellX, int cellY, int count, const QColor& colour) {
    for (int b = 0; b < count; ++b) {
        // Rows of two from the bottom up; an odd last brick stands alone at the left.
        const int row = b / 2;
        const int column = b % 2;
        // For b = 3 the row is 1 and the column 1, so the brick starts at x+8 with its top at
        // y+21-8 = y+13.
        const QRect brick(cellX + 1 + column * (kBrickWidth + 1),
                          cellY + PictureStrips::kCellHeight - (row + 1) * kRowPitch, kBrickWidth, kBrickHeight);
        p.fillRect(brick, colour);
        // QRect's bottom() and right() are its last pixels, so the darker lines overpaint the
        // brick's own bottom row and right column as a shaded edge.
        p.fillRect(QRect(brick.left(), brick.bottom(), brick.width(), 1), colour.darker(140));
        p.fillRect(QRect(brick.right(), brick.top(), 1, brick.height()), colour.darker(140));
    }
}

QPixmap drawStrip(const QColor& background, qreal ratio) {
    const QSize logical(PictureStrips::kColumns * PictureStrips::kCellWidth,
                        PictureStrips::kRows * PictureStrips::kCellHeight);
    // The pixmap has ratio times the logical size in device pixels. With the ratio set, the
    // painter works in logical coordinates and the bricks land at device resolution.
    QPixmap pixmap(logical * ratio);
    pixmap.setDevicePixelRatio(ratio);
    pixmap.fill(background);
    QPainter p(&pixmap);
    // The row index is the brick count, so row 0 stays empty.
    for (int row = 0; row < PictureStrips::kRows; ++row)
        for (int column = 0; column < PictureStrips::kColumns; ++column)
            drawBricks(p, column * PictureStrips::kCellWidth, row * PictureStrips::kCellHeight, row,
                       kSectionColours[column]);
    return pixmap;
}

}  // namespace

PictureStrips::PictureStrips(qreal ratio) : ratio_(ratio) {
    // The vectors are sized here and never resized, so each cell's QPixmap keeps its address;
    // locate and the callers holding cell pointers depend on that.
    for (auto& cells : cells_) cells.resize(kCells);  // null until cut
}

const QPixmap& PictureStrips::strip(Strip strip) const {
    // Plain is drawn on white and the other strip on yellow.
    if (whole_[strip].isNull()) whole_[strip] = drawStrip(strip == Plain ? QColor(Qt::white) : QColor(0xff, 0xff, 0x60), ratio_);
    return whole_[strip];
}

const QPixmap& PictureStrips::cell(Strip strip, int number) const {
    if (number < 0 || number >= kCells) number = 0;
    QPixmap& cell = cells_[strip][static_cast<std::size_t>(number)];
    if (cell.isNull()) {
        // Cell 13 with 6 columns is column 1, row 2, so logical (15, 42, 15, 21); at ratio 2 the
        // copy takes (30, 84, 30, 42) in device pixels.
        const QRect logical((number % kColumns) * kCellWidth, (number / kColumns) * kCellHeight, kCellWidth, kCellHeight);
        const QRect device(logical.topLeft() * ratio_, logical.size() * ratio_);
        cell = this->strip(strip).copy(device);
        // The cut piece is marked with the strip's ratio, so it paints at 15 x 21 logical pixels.
        cell.setDevicePixelRatio(ratio_);
    }
    return cell;
}

// The index is the pointer's distance from the start of the vector that contains it. A QPixmap
// stored anywhere else gives false, even when its content is equal.
bool PictureStrips::locate(const QPixmap* picture, Strip& strip, int& number) const {
    for (int s = 0; s < 2; ++s) {
        const QPixmap* first = cells_[s].data();
        // std::less orders any two pointers, also ones into other arrays.
        const std::less<const QPixmap*> before;
        if (!before(picture, first) && before(picture, first + cells_[s].size())) {
            strip = static_cast<Strip>(s);
            number = static_cast<int>(picture - first);
            return true;
        }
    }
    return false;
}

const PictureStrips& pictureStrips() {
    // Built once on the first call; without an application object the ratio is 1.
    static const PictureStrips strips(qApp ? qApp->devicePixelRatio() : 1.0);
    return strips;
}

const QPixmap& pictureAtZoom(const QPixmap& picture, qreal zoom) {
    PictureStrips::Strip strip;
    int number = 0;
    const int percent = static_cast<int>(std::lround(zoom * 100));
    // The zoom is rounded to a percent, so 1.25 gives 125.
    if (percent == 100 || !pictureStrips().locate(&picture, strip, number)) return picture;
    // One set of strips per zoom step in use, drawn at the screen's ratio times the zoom.
    static std::map<int, std::unique_ptr<PictureStrips>> zoomed;
    auto& strips = zoomed[percent];
    // A set's ratio folds in the zoom, so a screen ratio of 1 and a zoom of 1.5 give 1.5. Its
    // cells then hold enough device pixels for a cell painted larger by the zoom. Returned
    // references stay valid because neither the map entries nor their cells move.
    if (!strips) strips = std::make_unique<PictureStrips>((qApp ? qApp->devicePixelRatio() : 1.0) * zoom);
    return strips->cell(strip, number);
}

}  // namespace tallowby::ui
