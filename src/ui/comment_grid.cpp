/*
 * Builds the comment grid: a column-number strip, then one row per section. Each row holds a frame
 * for the items below kFirstTestItem and a test frame for the rest, with one GridCell per item and
 * section, numbered item * kSections + section. Each cell's pointed and clicked signals are passed
 * on as the grid's own. The test frames get one common width at first polish, when headings are
 * set and after each zoom. draw and setCellPicture take cell pictures from the plain picture
 * strip.
 */
#include "ui/comment_grid.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "app/grid_status.h"
#include "ui/column_numbers.h"
#include "ui/grid_cell.h"
#include "ui/picture_strips.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

// Items from this index on sit in the test frame of their section's row.
constexpr int kFirstTestItem = 25;

QGroupBox* rowFrame(QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    auto* cells = new QHBoxLayout(frame);
    cells->setSpacing(0);
    cells->setContentsMargins(3, 2, 3, 3);
    return frame;
}

}  // namespace

CommentGrid::CommentGrid(QWidget* parent) : QWidget(parent) {
    auto* rows = new QVBoxLayout(this);
    rows->setSpacing(2);
    rows->setContentsMargins(0, 0, 0, 0);
    columnNumbers_ = new ColumnNumbers(*this);
    rows->addWidget(columnNumbers_);
    for (int section = 0; section < kSections; ++section) {
        auto* row = new QHBoxLayout;
        row->setSpacing(4);
        senframe_[section] = rowFrame(this);
        senframe_[section]->setObjectName(QStringLiteral("senframe%1").arg(section));
        tframe_[section] = rowFrame(this);
        tframe_[section]->setObjectName(QStringLiteral("tframe%1").arg(section));
        row->addWidget(senframe_[section]);
        row->addWidget(tframe_[section]);
        row->addStretch();
        rows->addLayout(row);
    }
    // Only the first row's test frame is titled here; setSectionHeadings titles the others.
    tframe_[0]->setTitle(QStringLiteral("Test Results"));
    for (int item = 0; item < kItems; ++item) {
        for (int section = 0; section < kSections; ++section) {
            // Numbering runs item by item: item 25, section 0 is number 25 * kSections and goes
            // into tframe_[0].
            const int number = item * kSections + section;
            QGroupBox* frame = item < kFirstTestItem ? senframe_[section] : tframe_[section];
            auto* c = new GridCell(number, frame);
            c->setObjectName(QStringLiteral("senimg%1").arg(number));
            frame->layout()->addWidget(c);
            connect(c, &GridCell::pointed, this, &CommentGrid::pointed);
            connect(c, &GridCell::clicked, this, &CommentGrid::clicked);
            cells_[static_cast<std::size_t>(number)] = c;
        }
    }
    // The test frames are fitted when their headings come, or else when the
    // grid is first polished: measuring them now would be done again.
}

bool CommentGrid::event(QEvent* event) {
    // The frames are fitted at first polish unless headings or a zoom have already done it, so
    // this path runs at most once.
    if (event->type() == QEvent::Polish && !framesFitted_) fitTestFrames();
    return QWidget::event(event);
}

void CommentGrid::fitTestFrames() {
    // The flag is set first, so a later Polish skips fitting.
    framesFitted_ = true;
    // The right-hand frames line up, as wide as the widest needs for its cells and caption.
    int testWidth = 0;
    for (QGroupBox* frame : tframe_)
        testWidth = std::max({testWidth, frame->sizeHint().width(), frame->minimumSizeHint().width()});
    for (QGroupBox* frame : tframe_) frame->setFixedWidth(testWidth);
}

void CommentGrid::applyZoom() {
    for (GridCell* c : cells_) c->applyZoom();
    fitTestFrames();
    columnNumbers_->updateGeometry();
    columnNumbers_->update();
}

void CommentGrid::setSectionHeadings(const std::array<std::string, kSections>& headings) {
    for (int section = 0; section < kSections; ++section) {
        senframe_[section]->setTitle(toQt(headings[section]));
        // Section 0 keeps "Test Results" on its test frame.
        if (section > 0) tframe_[section]->setTitle(toQt(headings[section]));
    }
    // New titles can change the frames' needed widths, so the frames are fitted again.
    fitTestFrames();
}

void CommentGrid::draw(const AppState& s, bool empty) {
    const PictureStrips& strips = pictureStrips();
    for (int number = 0; number < kGridCells; ++number) {
        GridCell* c = cells_[static_cast<std::size_t>(number)];
        // The border marks an item whose presence value for the current subject is exactly 1.
        c->setBordered(s.commentBank.itemPresent(s.session.currentSubject, number / kSections) == 1);
        c->setPicture(&strips.cell(PictureStrips::Plain, gridPictureCell(s, number, empty)));
    }
}

void CommentGrid::setCellPicture(int number, int stripCell) {
    // Numbers outside 0 to kGridCells - 1 are ignored.
    if (number < 0 || number >= kGridCells) return;
    cells_[static_cast<std::size_t>(number)]->setPicture(&pictureStrips().cell(PictureStrips::Plain, stripCell));
}

}  // namespace tallowby::ui
