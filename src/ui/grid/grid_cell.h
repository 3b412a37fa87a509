#pragma once
// One picture cell of the comment dialogs (brick, brick): a 15 x 21
// picture with an optional single-line border, drawn at the program's zoom.
// Reports pointing and clicks by its number; with the keyboard focus it shows
// a focus mark, and Space or Enter clicks it. The main window's grid draws its
// cells in strips (ui/grid/cell_strip.h) that look the same.
#include <QWidget>

class QPainter;

namespace tallowby::ui {

// Draws one picture cell in `rect`: the window's background, the picture at
// the present zoom, the border and, for the keyboard's cell, its focus mark.
// The grid's strips and the dialogs' cells look the same.
void paintPictureCell(QPainter& painter, const QRect& rect, const QPixmap* picture, bool bordered, bool focusMark,
                      const QPalette& palette);

class GridCell : public QWidget {
    Q_OBJECT
public:
    GridCell(int number, QWidget* parent = nullptr);
    int number() const { return number_; }
    void setPicture(const QPixmap* picture);  // not owned; the strips outlive every cell
    const QPixmap* picture() const { return picture_; }
    void setBordered(bool bordered);
    bool bordered() const { return bordered_; }
    void applyZoom();  // takes the size of the present zoom (ui/grid/grid_zoom.h)
    // A click from the keyboard or a screen reader; a disabled cell takes none.
    void press() {
        if (isEnabled()) emit clicked(number_);
    }

signals:
    void pointed(int number);
    void clicked(int number);

protected:
    void paintEvent(QPaintEvent*) override;
    void mouseMoveEvent(QMouseEvent*) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    int number_;
    const QPixmap* picture_ = nullptr;
    bool bordered_ = false;
};

}  // namespace tallowby::ui
