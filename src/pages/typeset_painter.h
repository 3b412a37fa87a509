#pragma once
// Paints typeset reports on a paged device (the printer, its preview, a PDF
// file): each report starts a new page, wraps to the page inside margins of
// at least 15 mm, and every page ends with the pupil's name and "page N of M",
// N and M counting that pupil's own pages.
#include <QImage>
#include <QPainter>
#include <QString>

#include "pages/typeset_document.h"

class QPagedPaintDevice;

namespace tallowby::print {

class TypesetPainter {
public:
    explicit TypesetPainter(PageStyle style);

    bool begin(QPagedPaintDevice& device);  // false when the device cannot be painted on
    void paintReport(const TypesetReport& report);
    bool end();

    int pagesPainted() const { return pages_; }
    // Why the logo is not on the pages; empty when it is, or none was asked for.
    const QString& logoProblem() const { return logo_.problem; }

private:
    void paintFoot(const QString& name, int page, int pageCount, double top);

    PageStyle style_;
    LogoPicture logo_;
    QPainter painter_;
    QPagedPaintDevice* device_ = nullptr;
    int pages_ = 0;
};

// "page 2 of 3"
QString pageOfPages(int page, int pageCount);

}  // namespace tallowby::print

namespace tallowby::print {

// A picture of the first page of report as printed on A4, width pixels wide,
// for the layout dialog's preview: typeset, or in the typewriter style the
// lines of its first page in one monospaced font fitted to charsPerLine.
QImage typesetPagePicture(const TypesetReport& report, const PageStyle& style, int width);
QImage typewriterPagePicture(const std::vector<std::string>& lines, int charsPerLine, int linesPerPage, int width);

}  // namespace tallowby::print
