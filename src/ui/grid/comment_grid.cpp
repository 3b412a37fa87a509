/*
 * Builds the main window's comment grid: a row of column numbers, then one row per section holding
 * a comment frame and a test frame. Each frame holds one CellStrip. The grid routes a cell number
 * to its strip with stripOf, forwards the strips' pointed and clicked signals as its own, and sets
 * every strip from the AppState in draw. The test frames share one fixed width, fitted on first
 * polish, on heading changes, on zoom and on font changes.
 */
#include "ui/grid/comment_grid.h"

#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>

#include "app/window/grid_status.h"
#include "ui/grid/column_numbers.h"
#include "ui/grid/picture_strips.h"
#include "ui/text_codec.h"

namespace tallowby::ui {

namespace {

// Items below 25 go to a section's comment strip; items 25 and up go to its test strip.
constexpr int kFirstTestItem = 25;

QGroupBox* rowFrame(QWidget* parent) {
    auto* frame = new QGroupBox(parent);
    // The strip added later in the constructor lands in this layout, reached there through
    // parentWidget()->layout().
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
        sectionFrames_[section] = rowFrame(this);
        sectionFrames_[section]->setObjectName(QStringLiteral("senframe%1").arg(section));
        testFrames_[section] = rowFrame(this);
        testFrames_[section]->setObjectName(QStringLiteral("tframe%1").arg(section));
        row->addWidget(sectionFrames_[section]);
        row->addWidget(testFrames_[section]);
        row->addStretch();
        rows->addLayout(row);
    }
    // Only the first test frame gets this caption. setSectionHeadings gives the others their
    // section's heading and leaves this one alone.
    testFrames_[0]->setTitle(QStringLiteral("Test Results"));
    // The filter catches each test frame's font change, such as one caused by a zoom, so the
    // shared width can be measured again.
    for (QGroupBox* frame : testFrames_) frame->installEventFilter(this);
    for (int section = 0; section < kSections; ++section) {
        // Strip 2 * section is the comment strip and 2 * section + 1 is the test strip, the order
        // stripOf depends on.
        strips_[2 * section] = new CellStrip(section, 0, kFirstTestItem, sectionFrames_[section]);
        strips_[2 * section + 1] = new CellStrip(section, kFirstTestItem, kItems - kFirstTestItem, testFrames_[section]);
    }
    for (CellStrip* strip : strips_) {
        strip->parentWidget()->layout()->addWidget(strip);
        connect(strip, &CellStrip::pointed, this, &CommentGrid::pointed);
        connect(strip, &CellStrip::clicked, this, &CommentGrid::clicked);
    }
    // The test frames are fitted when their headings come, or else when the
    // grid is first polished: measuring them now would be done again.
}

bool CommentGrid::eventFilter(QObject* watched, QEvent* event) {
    // The zoom draws the text larger too: each frame that takes its new font
    // fits the frames again; the last one to take it fits them for good.
    if (event->type() == QEvent::FontChange && framesFitted_) fitTestFrames();
    return QWidget::eventFilter(watched, event);
}

bool CommentGrid::event(QEvent* event) {
    if (event->type() == QEvent::Polish && !framesFitted_) fitTestFrames();
    return QWidget::event(event);
}

void CommentGrid::fitTestFrames() {
    // Setting the flag first lets eventFilter refit after every later font change.
    framesFitted_ = true;
    // The right-hand frames line up, as wide as the widest needs for its cells and caption.
    int testWidth = 0;
    for (QGroupBox* frame : testFrames_)
        testWidth = std::max({testWidth, frame->sizeHint().width(), frame->minimumSizeHint().width()});
    for (QGroupBox* frame : testFrames_) frame->setFixedWidth(testWidth);
}

CellStrip* CommentGrid::stripOf(int cell) const {
    if (cell < 0 || cell >= kGridCells) return nullptr;
    // Cell 170 is section 170 % 6 = 2 and item 28 (at least 25), so it maps to strips_[5]. Cell 13
    // is section 1 and item 2, so it maps to strips_[2].
    return strips_[static_cast<std::size_t>(2 * (cell % kSections) + (cell / kSections >= kFirstTestItem ? 1 : 0))];
}

const QPixmap* CommentGrid::cellPicture(int cell) const {
    const CellStrip* strip = stripOf(cell);
    return strip ? strip->picture(cell) : nullptr;
}

bool CommentGrid::cellBordered(int cell) const {
    const CellStrip* strip = stripOf(cell);
    return strip && strip->bordered(cell);
}

QRect CommentGrid::cellRect(int cell) const {
    const CellStrip* strip = stripOf(cell);
    if (!strip) return {};
    const QRect inStrip = strip->cellRect(cell);
    // mapTo moves the strip-local corner through the frame into the grid's coordinates; the size
    // is unchanged.
    return {strip->mapTo(this, inStrip.topLeft()), inStrip.size()};
}

void CommentGrid::setSpeech(const CellStrip::Speech& speech) {
    for (CellStrip* strip : strips_) strip->setSpeech(speech);
}

void CommentGrid::applyZoom() {
    // The strips are resized before the frames are measured, so fitTestFrames sees the new cell
    // sizes.
    for (CellStrip* strip : strips_) strip->applyZoom();
    fitTestFrames();
    // The column numbers' height follows a font picked from the cell width, so their size hint
    // changes with the zoom.
    columnNumbers_->updateGeometry();
    columnNumbers_->update();
}

void CommentGrid::setSectionHeadings(const std::array<std::string, kSections>& headings) {
    for (int section = 0; section < kSections; ++section) {
        sectionFrames_[section]->setTitle(toQt(headings[section]));
        if (section > 0) testFrames_[section]->setTitle(toQt(headings[section]));
    }
    fitTestFrames();
}

void CommentGrid::draw(const AppState& s, bool empty) {
    const PictureStrips& strips = pictureStrips();
    for (int number = 0; number < kGridCells; ++number) {
        CellStrip* strip = stripOf(number);
        // A cell is bordered when itemPresent returns exactly 1 for its item, number / kSections,
        // in the current subject.
        strip->setBordered(number, s.commentBank.itemPresent(s.session.currentSubject, number / kSections) == 1);
        strip->setPicture(number, &strips.cell(PictureStrips::Plain, gridPictureCell(s, number, empty)));
    }
}

void CommentGrid::setCellPicture(int number, int stripCell) {
    // A number outside 0..kGridCells - 1 has no strip and is ignored.
    if (CellStrip* strip = stripOf(number)) strip->setPicture(number, &pictureStrips().cell(PictureStrips::Plain, stripCell));
}

}  // namespace tallowby::ui
