#pragma once
// The column numbers 1..30 above the comment grid, each centred over its
// column at any zoom. The numbers are drawn in the window's font, made smaller
// only where two digits would not fit a cell.
#include <QFont>
#include <QStaticText>
#include <QWidget>
#include <array>

namespace tallowby::ui {

class CommentGrid;

class ColumnNumbers : public QWidget {
    Q_OBJECT
public:
    explicit ColumnNumbers(CommentGrid& grid);

    QFont numberFont() const;
    // Where column `item` (0..29) stands, in this widget's coordinates.
    QRect columnRect(int item) const;
    QSize sizeHint() const override;
    QSize minimumSizeHint() const override { return sizeHint(); }

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    CommentGrid& grid_;
    // The font found for a cell width and window font, kept until either changes.
    mutable QFont shownFont_;
    mutable QFont shownFrom_;
    mutable int shownForWidth_ = -1;
    std::array<QStaticText, 30> numbers_;  // laid out once per font, painted often
    QFont numbersFont_;
};

}  // namespace tallowby::ui
