#pragma once
// The two picture strips of the grid (PicClip): 11 rows (alternatives 0..10)
// by 6 columns (sections) of 15 x 21 cells. Row n shows n bricks in the
// section's colour. Strip 0 has a white background and is used by the grid;
// strip 1 is yellow and marks the chosen alternative in the dialogs.
// Drawn by the program at the screen's pixel ratio, so they stay crisp.
#include <QPixmap>
#include <array>
#include <vector>

namespace tallowby::ui {

class PictureStrips {
public:
    static constexpr int kCellWidth = 15;
    static constexpr int kCellHeight = 21;
    static constexpr int kRows = 11;
    static constexpr int kColumns = 6;
    static constexpr int kCells = kRows * kColumns;
    enum Strip { Plain = 0, Highlighted = 1 };

    explicit PictureStrips(qreal devicePixelRatio);
    // Cell number = alternative * 6 + section; out-of-range numbers give cell 0.
    // A cell keeps its address for the strips' life.
    const QPixmap& cell(Strip strip, int number) const;
    const QPixmap& strip(Strip strip) const;
    // Which strip and cell number a cell picture of these strips is; false for any other picture.
    bool locate(const QPixmap* picture, Strip& strip, int& number) const;

private:
    // Each strip is drawn, and each cell cut from it, when first asked for:
    // the window's first screen needs only some cells of the plain strip.
    qreal ratio_;
    mutable std::array<QPixmap, 2> whole_;
    mutable std::array<std::vector<QPixmap>, 2> cells_;
};

// The strips for the screen in use, made on first call.
const PictureStrips& pictureStrips();

// A cell picture of pictureStrips() drawn afresh for a cell zoomed by `zoom`,
// so that its bricks stay sharp; the picture itself at zoom 1 or when it is
// not one of the strips' cells.
const QPixmap& pictureAtZoom(const QPixmap& picture, qreal zoom);

}  // namespace tallowby::ui
