#pragma once
// The comment grid of the main window: for each section a row made of the
// frame sectionFrame(s) (items 0..24) and the frame testFrame(s) (items 25..29), and
// the 180 picture cells gridCell(0..179), drawn by one strip of cells in each
// frame (ui/grid/cell_strip.h); cell n is item n / 6, section n % 6.
#include <QWidget>
#include <array>
#include <string>

#include "app/app_state.h"
#include "ui/grid/cell_strip.h"

class QGroupBox;

namespace tallowby::ui {

class ColumnNumbers;

class CommentGrid : public QWidget {
    Q_OBJECT
public:
    explicit CommentGrid(QWidget* parent = nullptr);

    void setSectionHeadings(const std::array<std::string, kSections>& headings);
    // drawSubjectGrid: every cell's border and picture from the state.
    void draw(const AppState& s, bool empty);
    void setCellPicture(int cell, int stripCell);  // plain strip
    const QPixmap* cellPicture(int cell) const;
    bool cellBordered(int cell) const;
    // Where cell `cell` stands, in the grid's coordinates; empty for no cell.
    QRect cellRect(int cell) const;
    // The strip that draws cell `cell`, or nullptr for no cell.
    CellStrip* stripOf(int cell) const;
    const std::array<CellStrip*, 2 * kSections>& strips() const { return strips_; }
    void setSpeech(const CellStrip::Speech& speech);
    QGroupBox* sectionFrame(int section) const { return sectionFrames_[section]; }
    QGroupBox* testFrame(int section) const { return testFrames_[section]; }
    ColumnNumbers* columnNumbers() const { return columnNumbers_; }
    // Every cell takes the present zoom; the frames follow.
    void applyZoom();

signals:
    void pointed(int cell);
    void clicked(int cell);

protected:
    bool event(QEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void fitTestFrames();

    ColumnNumbers* columnNumbers_ = nullptr;
    std::array<QGroupBox*, kSections> sectionFrames_{};
    std::array<QGroupBox*, kSections> testFrames_{};
    std::array<CellStrip*, 2 * kSections> strips_{};  // a section's comment strip, then its test strip
    bool framesFitted_ = false;
};

}  // namespace tallowby::ui
