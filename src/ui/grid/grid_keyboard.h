#pragma once
// The comment grid from the keyboard. One cell at a time, the focus cell, is
// a stop of the Tab chain; the arrow keys move it across sections (rows) and
// columns, the test cells included, Home and End go to the first and last
// column; the columns a step passes by (empty ones) are the window's to say. Page Up and Page Down, or Ctrl with Left and Right, ask for the
// previous or next subject. Space and Enter click the cell (CellStrip).
#include <QObject>
#include <functional>

namespace tallowby::ui {

class CommentGrid;

class GridKeyboard : public QObject {
    Q_OBJECT
public:
    explicit GridKeyboard(CommentGrid& grid);

    int focusCell() const { return focusCell_; }
    // Makes `cell` the focus cell; with takeFocus it also gets the keyboard focus.
    void setFocusCell(int cell, bool takeFocus);
    // The cell with the keyboard focus, or -1 while the focus is elsewhere.
    int focusedCell() const;
    // The column reached from `item` by a step of -1 or 1 (from -1 or 30:
    // the first or last column); by default the next one.
    using ColumnStep = std::function<int(int item, int step)>;
    void setColumnStep(ColumnStep step) { columnStep_ = std::move(step); }

signals:
    void cellFocused(int cell);          // the keyboard focus came to a cell
    void subjectStepRequested(int step); // -1 previous subject, +1 next
    // A digit on the focus cell: 1..9 the first to ninth comment, 0 the tenth.
    void alternativeKeyed(int cell, int alternative);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    bool moveKey(int key, Qt::KeyboardModifiers modifiers);

    CommentGrid& grid_;
    int column(int item, int step) const;

    int focusCell_ = 0;
    ColumnStep columnStep_;
};

}  // namespace tallowby::ui
