#pragma once
// The comment grid of the main window: for each section a row made of the
// frame senframe(s) (items 0..24) and the frame tframe(s) (items 25..29), and
// the 180 cells senimg(0..179); cell n is item n / 6, section n % 6.
#include <QWidget>
#include <array>
#include <string>

#include "app/app_state.h"

class QGroupBox;

namespace tallowby::ui {

class ColumnNumbers;
class GridCell;

class CommentGrid : public QWidget {
    Q_OBJECT
public:
    explicit CommentGrid(QWidget* parent = nullptr);

    void setSectionHeadings(const std::array<std::string, kSections>& headings);
    // newsub: every cell's border and picture from the state.
    void draw(const AppState& s, bool empty);
    void setCellPicture(int cell, int stripCell);  // plain strip
    GridCell* cell(int number) const { return cells_[static_cast<std::size_t>(number)]; }
    QGroupBox* sectionFrame(int section) const { return senframe_[section]; }
    QGroupBox* testFrame(int section) const { return tframe_[section]; }
    ColumnNumbers* columnNumbers() const { return columnNumbers_; }
    // Every cell takes the present zoom; the frames follow.
    void applyZoom();

signals:
    void pointed(int cell);
    void clicked(int cell);

protected:
    bool event(QEvent* event) override;

private:
    void fitTestFrames();

    ColumnNumbers* columnNumbers_ = nullptr;
    std::array<QGroupBox*, kSections> senframe_{};
    std::array<QGroupBox*, kSections> tframe_{};
    std::array<GridCell*, kSections * kItems> cells_{};
    bool framesFitted_ = false;
};

}  // namespace tallowby::ui
