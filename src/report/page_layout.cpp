#include "report/page_layout.h"

namespace tallowby {

int effectiveCharsPerLine(const HeadingsRecord& h) {
    return (h.charsPerLine >= 20 && h.charsPerLine <= 160) ? h.charsPerLine : kDefaultCharsPerLine;
}

int effectiveLinesPerPage(const HeadingsRecord& h) {
    return (h.linesPerPage >= 20 && h.linesPerPage <= 120) ? h.linesPerPage : kDefaultLinesPerPage;
}

std::vector<std::string> wrapLine(std::string_view a, int width) {
    const std::size_t w = static_cast<std::size_t>(width < 3 ? 3 : width);
    std::vector<std::string> pieces;
    while (a.size() > w) {
        // Positions counted from 1: a break at k keeps characters 1..k.
        std::size_t k = w - 1;
        while (k >= 2 && a[k - 1] != ' ') --k;
        if (k < 2) k = w - 1;
        pieces.emplace_back(a.substr(0, k));
        a.remove_prefix(k);
    }
    pieces.emplace_back(a);
    return pieces;
}

std::vector<Page> layoutReport(const std::vector<std::string>& lines, int width, int pageLength) {
    std::vector<Page> pages;
    const std::size_t length = static_cast<std::size_t>(pageLength < 1 ? 1 : pageLength);
    for (const std::string& line : lines) {
        for (std::string& piece : wrapLine(line, width)) {
            if (pages.empty() || pages.back().size() >= length) pages.emplace_back();
            pages.back().push_back(std::move(piece));
        }
    }
    return pages;
}

std::vector<Page> reportPages(const std::vector<std::string>& lines, const HeadingsRecord& h) {
    return layoutReport(lines, effectiveCharsPerLine(h), effectiveLinesPerPage(h));
}

void appendTextFilePages(const std::vector<std::string>& lines, const HeadingsRecord& h, std::string& out,
                         bool atFileStart) {
    for (const Page& page : reportPages(lines, h)) {
        if (!atFileStart) out += "\f\r\n";
        atFileStart = false;
        for (const std::string& line : page) {
            out += line;
            out += "\r\n";
        }
    }
}

void appendScreenText(const std::vector<std::string>& lines, std::string& out) {
    for (const std::string& line : lines) {
        out += line;
        out += "\r\n";
    }
}

std::string screenText(const std::vector<std::string>& lines) {
    std::string text;
    appendScreenText(lines, text);
    return text;
}

}  // namespace tallowby
