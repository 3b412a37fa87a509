#pragma once
// Paints report pages, already wrapped and cut into pages by the core, on a
// paged device: the printer, its preview or a PDF file. The font is monospaced
// and sized so that a line of charsPerLine characters fits the page width and
// linesPerPage lines fit its height, so every page looks as the text file does.
// begin() first gives the device its margins (page_margins.h).
#include <QFont>
#include <QPainter>
#include <string>
#include <vector>

class QPagedPaintDevice;

namespace tallowby::print {

class PagePainter {
public:
    PagePainter(int charsPerLine, int linesPerPage);

    bool begin(QPagedPaintDevice& device);  // false when the device cannot be painted on
    void paintPage(const std::vector<std::string>& lines);  // UTF-8 lines
    bool end();

    const QFont& font() const { return font_; }
    int pagesPainted() const { return pages_; }

private:
    void fitFont(QPagedPaintDevice& device);

    int charsPerLine_;
    int linesPerPage_;
    QPainter painter_;
    QPagedPaintDevice* device_ = nullptr;
    QFont font_;
    int pages_ = 0;
};

// Text as the core holds it (UTF-8), for drawing.
QString textToDraw(const std::string& utf8);

}  // namespace tallowby::print
