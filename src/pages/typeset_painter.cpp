/*
 * Paints typeset reports page by page on a paged device, and draws single preview pictures of a
 * page in either style. begin sets the margins, loads the logo once and opens the painter. Each
 * paintReport lays the report out as its own 96-dpi text document and cuts it into pages of the
 * device's size less a two-line foot. It then paints each page scaled to the device, with the
 * pupil's name and the page number below.
 */
#include "pages/typeset_painter.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QTextCursor>
#include <QTextDocument>

#include "pages/page_margins.h"

namespace tallowby::print {

QString pageOfPages(int page, int pageCount) { return QStringLiteral("page %1 of %2").arg(page).arg(pageCount); }

TypesetPainter::TypesetPainter(PageStyle style) : style_(std::move(style)) {}

bool TypesetPainter::begin(QPagedPaintDevice& device) {
    device_ = &device;
    pages_ = 0;
    keepReportMargins(device);
    logo_ = loadLogo(style_.logoFile);
    if (!painter_.begin(&device)) return false;
    painter_.setPen(Qt::black);
    return true;
}

void TypesetPainter::paintFoot(const QString& name, int page, int pageCount, double top) {
    // The foot font is two points smaller than the body's, but never below kLeastFontSize.
    QFont foot = typesetBodyFont(std::max(kLeastFontSize, style_.fontSize - 2));
    painter_.setFont(foot);
    const QFontMetricsF metrics(foot, device_);
    const double baseline = top + metrics.ascent();
    painter_.drawText(QPointF(0, baseline), name);
    const QString number = pageOfPages(page, pageCount);
    painter_.drawText(QPointF(device_->width() - metrics.horizontalAdvance(number), baseline), number);
}

void TypesetPainter::paintReport(const TypesetReport& report) {
    if (!painter_.isActive()) return;
    // The foot takes two lines of its smaller font at the bottom of the page.
    const QFontMetricsF footMetrics(typesetBodyFont(std::max(kLeastFontSize, style_.fontSize - 2)), device_);
    const double width = device_->width(), height = device_->height();
    const double footHeight = footMetrics.lineSpacing() * 2;
    // Example: a 300-dpi PDF gives 300 / 96 = 3.125 device dots per layout pixel.
    const double scale = device_->logicalDpiY() / kLayoutDpi;  // device dots to one layout pixel

    QTextDocument document;
    startTypesetDocument(document, style_);
    QTextCursor cursor(&document);
    appendTypesetReport(cursor, report, style_, logo_, false);
    const QSizeF page(width / scale, (height - footHeight) / scale);
    document.setPageSize(page);
    // At least one page, so an empty report still gets its page and foot.
    const int pageCount = std::max(1, document.pageCount());
    const QString name = qtText(report.pupilName);

    for (int p = 0; p < pageCount; ++p) {
        // A new device page for every page except the run's very first, across reports.
        if (pages_ > 0) device_->newPage();
        ++pages_;
        painter_.save();
        painter_.scale(scale, scale);
        // Shifting up by p page heights and clipping to that band paints only page p of the
        // document.
        painter_.translate(0, -p * page.height());
        QAbstractTextDocumentLayout::PaintContext context;
        context.clip = QRectF(0, p * page.height(), page.width(), page.height());
        context.palette.setColor(QPalette::Text, Qt::black);
        painter_.setClipRect(context.clip);
        document.documentLayout()->draw(&painter_, context);
        painter_.restore();
        // The foot text goes in the lower of its two lines; the upper one is a gap below the body.
        paintFoot(name, p + 1, pageCount, height - footHeight + footMetrics.lineSpacing());
    }
}

namespace {

// An A4 page at the layout's 96 dots an inch, its margins and foot as printed.
constexpr double kA4Width = 210.0 / 25.4 * kLayoutDpi, kA4Height = 297.0 / 25.4 * kLayoutDpi;
// Example: 15 mm is 15 / 25.4 × 96 ≈ 56.7 layout pixels; A4 is about 793.7 by 1122.5.
constexpr double kMargin = kLeastMarginMm / 25.4 * kLayoutDpi;

QImage blankPage(int width) {
    const double scale = width / kA4Width;
    // The height follows A4's proportions: a width of 600 gives 600 / 793.7 × 1122.5 ≈ 848 pixels.
    QImage page(width, static_cast<int>(kA4Height * scale), QImage::Format_RGB32);
    page.fill(Qt::white);
    return page;
}

}  // namespace

QImage typesetPagePicture(const TypesetReport& report, const PageStyle& style, int width) {
    QImage page = blankPage(width);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::Antialiasing);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(width / kA4Width, width / kA4Width);
    painter.translate(kMargin, kMargin);
    const double bodyWidth = kA4Width - 2 * kMargin, bodyHeight = kA4Height - 2 * kMargin;
    const QFont footFont = typesetBodyFont(std::max(kLeastFontSize, style.fontSize - 2));
    // One foot line is estimated as 1.2 times the font's pixel size at 96 dpi, not measured.
    const double footLine = footFont.pointSizeF() * kLayoutDpi / 72.0 * 1.2;

    QTextDocument document;
    startTypesetDocument(document, style);
    QTextCursor cursor(&document);
    appendTypesetReport(cursor, report, style, loadLogo(style.logoFile), false);
    document.setPageSize(QSizeF(bodyWidth, bodyHeight - 2 * footLine));
    // Only the first page is drawn, but the count still goes into the page number.
    const int pageCount = std::max(1, document.pageCount());
    QAbstractTextDocumentLayout::PaintContext context;
    context.clip = QRectF(0, 0, bodyWidth, bodyHeight - 2 * footLine);
    context.palette.setColor(QPalette::Text, Qt::black);
    painter.save();
    painter.setClipRect(context.clip);
    document.documentLayout()->draw(&painter, context);
    painter.restore();
    QFont scaledFoot = footFont;
    // A pixel size here makes the foot scale with the painter as the layout pixels do.
    scaledFoot.setPixelSize(qRound(footFont.pointSizeF() * kLayoutDpi / 72.0));
    painter.setFont(scaledFoot);
    painter.setPen(Qt::black);
    // The baseline sits 0.3 of a foot line above the body's bottom, inside the two lines kept for
    // the foot.
    const double baseline = bodyHeight - footLine * 0.3;
    painter.drawText(QPointF(0, baseline), qtText(report.pupilName));
    const QString number = pageOfPages(1, pageCount);
    painter.drawText(QPointF(bodyWidth - QFontMetricsF(scaledFoot).horizontalAdvance(number), baseline), number);
    return page;
}

QImage typewriterPagePicture(const std::vector<std::string>& lines, int charsPerLine, int linesPerPage, int width) {
    QImage page = blankPage(width);
    QPainter painter(&page);
    painter.setRenderHint(QPainter::TextAntialiasing);
    painter.scale(width / kA4Width, width / kA4Width);
    painter.translate(kMargin, kMargin);
    const double bodyWidth = kA4Width - 2 * kMargin, bodyHeight = kA4Height - 2 * kMargin;
    QFont font(QStringLiteral("DejaVu Sans Mono"));
    font.setStyleHint(QFont::TypeWriter);
    // The size is the smaller of two limits, taking 0.6 of the pixel size per character and 1.17
    // per line. For example, 80 characters across 680 px gives about 14 px.
    const double size = std::min(bodyWidth / (std::max(1, charsPerLine) * 0.6), bodyHeight / (std::max(1, linesPerPage) * 1.17));
    font.setPixelSize(std::max(1, static_cast<int>(size)));
    painter.setFont(font);
    painter.setPen(Qt::black);
    const QFontMetricsF metrics(font);
    double baseline = metrics.ascent();
    for (const std::string& line : lines) {
        painter.drawText(QPointF(0, baseline), qtText(line));
        baseline += metrics.lineSpacing();
    }
    return page;
}

bool TypesetPainter::end() { return !painter_.isActive() || painter_.end(); }

}  // namespace tallowby::print
