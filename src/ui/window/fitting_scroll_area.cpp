#include "ui/window/fitting_scroll_area.h"

#include <QEvent>
#include <QStyle>
#include <algorithm>

namespace tallowby::ui {

FittingScrollArea::FittingScrollArea(Qt::Orientations scrolled, QWidget* parent)
    : QScrollArea(parent), scrolled_(scrolled) {
    setWidgetResizable(true);
    setFocusPolicy(Qt::NoFocus);  // Tab goes to the controls inside, which scroll into view
    setFrameShape(QFrame::NoFrame);
    setHorizontalScrollBarPolicy(scrolled & Qt::Horizontal ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
    setVerticalScrollBarPolicy(scrolled & Qt::Vertical ? Qt::ScrollBarAsNeeded : Qt::ScrollBarAlwaysOff);
}

QSize FittingScrollArea::sizeHint() const {
    const int frame = 2 * frameWidth();
    QSize size(frame, frame);
    if (const QWidget* inner = widget()) size += inner->sizeHint().expandedTo(inner->minimumSizeHint());
    return size;
}

QSize FittingScrollArea::minimumSizeHint() const {
    // Scrolled: a little, with room for the scroll bar; not scrolled: all of it.
    const QSize whole = sizeHint();
    const int bar = style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, this);
    const QWidget* inner = widget();
    const QSize least = inner ? inner->minimumSizeHint() : QSize();
    return {scrolled_ & Qt::Horizontal ? std::min(whole.width(), 4 * bar) : whole.width(),
            scrolled_ & Qt::Vertical ? std::min(whole.height(), 4 * bar)
                                     : least.height() + 2 * frameWidth() + (scrolled_ & Qt::Horizontal ? bar : 0)};
}

bool FittingScrollArea::eventFilter(QObject* watched, QEvent* event) {
    // What it holds changed size (a zoom, new headings): the window may lay out anew.
    if (watched == widget() && event->type() == QEvent::LayoutRequest) updateGeometry();
    return QScrollArea::eventFilter(watched, event);
}

}  // namespace tallowby::ui
