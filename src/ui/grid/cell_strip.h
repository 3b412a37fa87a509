#pragma once
// A row of the comment grid's picture cells drawn by one widget: a section's
// 25 comment columns or its 5 test columns. Twelve strips rather than 180 cell
// widgets make the window quicker to build, lay out and paint. The strip
// reports pointing and clicks by cell number (item * 6 + section); while it
// has the keyboard focus it draws the focus mark on the keyboard's cell, and
// Space or Enter clicks that cell.
#include <QAccessible>
#include <QWidget>
#include <functional>
#include <vector>

namespace tallowby::ui {

class CellStrip : public QWidget {
    Q_OBJECT
public:
    CellStrip(int section, int firstItem, int count, QWidget* parent);

    int count() const { return count_; }
    int numberAt(int index) const;               // the cell number of the index-th cell
    int indexOf(int number) const;               // -1 for a cell of another strip
    int numberAtPoint(const QPoint& point) const;  // -1 outside every cell
    QRect cellRect(int number) const;            // in the strip's coordinates

    void setPicture(int number, const QPixmap* picture);  // not owned; the picture strips outlive the grid
    const QPixmap* picture(int number) const;
    void setBordered(int number, bool bordered);
    bool bordered(int number) const;
    // The keyboard's cell, marked while the strip has the focus; -1 for none here.
    void setFocusMark(int number);
    int focusMark() const { return focusMark_; }
    void press(int number) { emit clicked(number); }  // a click from a screen reader

    // What a screen reader is told of a cell, asked afresh each time it reads
    // it, so that drawing the grid costs nothing.
    using Speech = std::function<QString(int number, QAccessible::Text what)>;
    void setSpeech(Speech speech) { speech_ = std::move(speech); }
    QString spoken(int number, QAccessible::Text what) const { return speech_ ? speech_(number, what) : QString(); }
    // Tells a screen reader in use that a cell's name, or the focus, changed.
    void announce(int number, QAccessible::Event change);
    void applyZoom();  // takes the cell size of the present zoom (ui/grid/grid_zoom.h)

signals:
    void pointed(int number);
    void clicked(int number);

protected:
    void paintEvent(QPaintEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void focusInEvent(QFocusEvent* event) override;
    void focusOutEvent(QFocusEvent* event) override;

private:
    struct Cell {
        const QPixmap* picture = nullptr;
        bool bordered = false;
    };
    void updateCell(int number);

    int section_;
    int firstItem_;
    int count_;
    std::vector<Cell> cells_;
    int focusMark_ = -1;
    int pressed_ = -1;  // the cell a button went down on; a click needs the release there too
    Speech speech_;
};

}  // namespace tallowby::ui
