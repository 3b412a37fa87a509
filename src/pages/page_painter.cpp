/*
 * Draws UTF-8 lines, already cut into pages, on a paged device in a fixed-pitch font. The font is
 * shrunk until a full page of the configured size fits inside the margins. begin sets the margins,
 * fits the font and opens the painter. Each paintPage starts a new device page after the first and
 * draws its lines from the top down; end closes the painter.
 */
#include "pages/page_painter.h"

#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <algorithm>

#include "pages/page_margins.h"

namespace tallowby::print {

namespace {

// Letters no larger than this, however few characters a line holds.
constexpr double kLargestPointSize = 12.0;

QFont monospaced() {
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    font.setFixedPitch(true);
    return font;
}

}  // namespace

QString textToDraw(const std::string& utf8) { return QString::fromUtf8(utf8.data(), static_cast<qsizetype>(utf8.size())); }

PagePainter::PagePainter(int charsPerLine, int linesPerPage)
    : charsPerLine_(std::max(1, charsPerLine)), linesPerPage_(std::max(1, linesPerPage)), font_(monospaced()) {}

void PagePainter::fitFont(QPagedPaintDevice& device) {
    const double width = device.width(), height = device.height();
    double size = kLargestPointSize;
    font_.setPointSizeF(size);
    // Shrink until the widest line and the full page of lines fit; metrics do
    // not scale exactly with the point size, hence the loop.
    for (int tries = 0; tries < 40; ++tries) {
        const QFontMetricsF metrics(font_, &device);
        // A line of M characters stands for the widest line the configured width allows.
        const double lineWidth = metrics.horizontalAdvance(QString(charsPerLine_, QLatin1Char('M')));
        const double pageHeight = metrics.lineSpacing() * linesPerPage_;
        const double scale = std::min(width / lineWidth, height / pageHeight);
        if (scale >= 1.0) return;
        // Example: a scale of 0.8 shrinks 12 pt to 12 × 0.792 ≈ 9.5 pt. The factor is never below
        // 0.5 per try, and after 40 tries the last size stays.
        size *= std::max(0.5, scale * 0.99);
        font_.setPointSizeF(size);
    }
}

bool PagePainter::begin(QPagedPaintDevice& device) {
    device_ = &device;
    pages_ = 0;
    keepReportMargins(device);
    fitFont(device);
    if (!painter_.begin(&device)) return false;
    painter_.setFont(font_);
    painter_.setPen(Qt::black);
    return true;
}

void PagePainter::paintPage(const std::vector<std::string>& lines) {
    if (!painter_.isActive()) return;
    if (pages_ > 0) device_->newPage();
    ++pages_;
    const QFontMetricsF metrics(font_, device_);
    double baseline = metrics.ascent();
    for (const std::string& line : lines) {
        painter_.drawText(QPointF(0, baseline), textToDraw(line));
        baseline += metrics.lineSpacing();
    }
}

bool PagePainter::end() { return !painter_.isActive() || painter_.end(); }

}  // namespace tallowby::print
