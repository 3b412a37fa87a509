/*
 * Turns a page layout into report margins in millimetres, and sets them on a paged device. Each
 * side is the largest of the asked margin, the printer's minimum and 15 mm; for example, asked 10
 * with a minimum of 5 gives 15.
 */
#include "pages/page_margins.h"

#include <QPagedPaintDevice>
#include <algorithm>

namespace tallowby::print {

QMarginsF reportMargins(const QPageLayout& layout) {
    QPageLayout mm = layout;
    mm.setUnits(QPageLayout::Millimeter);
    const QMarginsF asked = mm.margins(), least = mm.minimumMargins();
    const auto side = [](double a, double b) { return std::max({a, b, kLeastMarginMm}); };
    return {side(asked.left(), least.left()), side(asked.top(), least.top()), side(asked.right(), least.right()),
            side(asked.bottom(), least.bottom())};
}

void keepReportMargins(QPagedPaintDevice& device) {
    device.setPageMargins(reportMargins(device.pageLayout()), QPageLayout::Millimeter);
}

}  // namespace tallowby::print
