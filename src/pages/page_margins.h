#pragma once
// The paper kept clear around a report page: at least 15 mm on every side,
// and never less than the printer itself needs or the page setup asks for.
// The text then always lies inside the printer's printable area; the font is
// fitted to what is left, so lines and pages hold what the layout settings say.
#include <QMarginsF>
#include <QPageLayout>

class QPagedPaintDevice;

namespace tallowby::print {

inline constexpr double kLeastMarginMm = 15.0;

// The margins, in millimetres, for a page set up as layout.
QMarginsF reportMargins(const QPageLayout& layout);

// Sets those margins on the device before it is painted.
void keepReportMargins(QPagedPaintDevice& device);

}  // namespace tallowby::print
