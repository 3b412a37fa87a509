/*
 * Draws the item numbers 1 to kItems above the comment grid, each centered over its item's
 * first-section cell. numberFont shrinks the widget's font until "30" fits a zoomed cell, and
 * caches the result by cell width and font. paintEvent keeps prepared static texts and prepares
 * them again only when that font changes.
 */
#include "ui/column_numbers.h"

#include <QFontMetrics>
#include <QPainter>

#include "app/app_state.h"
#include "ui/comment_grid.h"
#include "ui/grid_zoom.h"

namespace tallowby::ui {

namespace {

constexpr int kSmallestPixelSize = 6;

}  // namespace

ColumnNumbers::ColumnNumbers(CommentGrid& grid) : QWidget(&grid), grid_(grid) {
    setObjectName(QStringLiteral("columnNumbers"));
    setAccessibleName(QStringLiteral("Column numbers"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

QFont ColumnNumbers::numberFont() const {
    const int cellWidth = zoomedCellSize().width();
    // The last result is reused while neither the zoomed cell width nor the widget's font has
    // changed.
    if (cellWidth == shownForWidth_ && font() == shownFrom_) return shownFont_;
    QFont shown = font();
    const int room = cellWidth - 4;  // a gap on either side keeps "10" and "11" apart
    int pixels = QFontInfo(shown).pixelSize();
    // The font shrinks one pixel at a time, never below kSmallestPixelSize. With a cell 20 wide,
    // the room is 16.
    while (pixels > kSmallestPixelSize && QFontMetrics(shown).horizontalAdvance(QStringLiteral("30")) > room) {
        shown.setPixelSize(--pixels);
    }
    shownFont_ = shown;
    shownFrom_ = font();
    shownForWidth_ = cellWidth;
    return shown;
}

QRect ColumnNumbers::columnRect(int item) const {
    const QRect cell = grid_.cellRect(item * kSections);
    return {cell.x() - geometry().x(), 0, cell.width(), height()};
}

// The width is 0 because the expanding size policy lets the layout set it.
QSize ColumnNumbers::sizeHint() const { return {0, QFontMetrics(numberFont()).height() + 2}; }

void ColumnNumbers::paintEvent(QPaintEvent*) {
    QPainter p(this);
    const QFont shown = numberFont();
    p.setFont(shown);
    p.setPen(palette().color(QPalette::WindowText));
    if (numbersFont_ != shown || numbers_[0].text().isEmpty()) {
        for (int item = 0; item < kItems; ++item) {
            numbers_[item].setText(QString::number(item + 1));
            numbers_[item].prepare(QTransform(), shown);
        }
        numbersFont_ = shown;
    }
    for (int item = 0; item < kItems; ++item) {
        const QRect column = columnRect(item);
        const QSizeF size = numbers_[item].size();
        // The numbers are bottom-aligned. The half pixel offsets QRect::center rounding down: at x
        // 0 with width 21, center is 10 and the text centers on 10.5.
        p.drawStaticText(QPointF(column.center().x() + 0.5 - size.width() / 2, height() - size.height()), numbers_[item]);
    }
}

}  // namespace tallowby::ui
