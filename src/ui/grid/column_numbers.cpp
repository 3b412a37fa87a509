#include "ui/grid/column_numbers.h"

#include <QFontMetrics>
#include <QPainter>
#include <algorithm>
#include <cmath>

#include "app/app_state.h"
#include "ui/grid/comment_grid.h"
#include "ui/grid/grid_zoom.h"

namespace tallowby::ui {

namespace {

constexpr int kSmallestPixelSize = 6;

}  // namespace

ColumnNumbers::ColumnNumbers(CommentGrid& grid) : QWidget(&grid), grid_(grid) {
    setObjectName(QStringLiteral("columnNumbers"));
    setAccessibleName(QStringLiteral("Column numbers"));
    setSizePolicy(QSizePolicy::Expanding, QSizePolicy::Fixed);
}

// Every size tried loads a font of its own (a fontconfig match, half a
// millisecond on the window's way to its first paint), so the size is worked
// out from the width at the window's own size, where widths grow in step with
// the size, and only checked from there.
QFont ColumnNumbers::numberFont() const {
    const int cellWidth = zoomedCellSize().width();
    if (cellWidth == shownForWidth_ && font() == shownFrom_) return shownFont_;
    QFont shown = font();
    const QString widest = QStringLiteral("30");
    const int room = cellWidth - 4;  // a gap on either side keeps "10" and "11" apart
    const int full = QFontInfo(shown).pixelSize();
    if (full > kSmallestPixelSize && QFontMetrics(shown).horizontalAdvance(widest) > room) {
        // Widths are whole pixels, rounded: the largest size whose width rounds to room at most.
        const qreal fullWidth = QFontMetricsF(shown).horizontalAdvance(widest);
        const qreal fitting = fullWidth > 0 ? (room + 0.5) * full / fullWidth : full;
        int pixels = std::clamp(static_cast<int>(std::ceil(fitting)) - 1, kSmallestPixelSize, full - 1);
        shown.setPixelSize(pixels);
        while (pixels > kSmallestPixelSize && QFontMetrics(shown).horizontalAdvance(widest) > room)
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
        p.drawStaticText(QPointF(column.center().x() + 0.5 - size.width() / 2, height() - size.height()), numbers_[item]);
    }
}

}  // namespace tallowby::ui
