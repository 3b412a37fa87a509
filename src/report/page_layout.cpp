#include "report/page_layout.h"

#include <cstdint>

#include "store/unicode_text.h"

namespace tallowby {

int effectiveCharsPerLine(const HeadingsRecord& h) {
    return (h.charsPerLine >= 20 && h.charsPerLine <= 160) ? h.charsPerLine : kDefaultCharsPerLine;
}

int effectiveLinesPerPage(const HeadingsRecord& h) {
    return (h.linesPerPage >= 20 && h.linesPerPage <= 120) ? h.linesPerPage : kDefaultLinesPerPage;
}

namespace {

// Where character k (counted from 0) of a starts, for k = 0..count: text is
// UTF-8, so a character is a lead byte and the continuation bytes after it.
void characterStarts(std::string_view a, std::size_t count, std::vector<std::size_t>& starts) {
    starts.clear();
    for (std::size_t i = 0; i < a.size() && starts.size() <= count; ++i)
        if ((static_cast<uint8_t>(a[i]) & 0xC0) != 0x80) starts.push_back(i);
    if (starts.size() <= count) starts.push_back(a.size());
}

// The pieces a line is cut into at width, handed to take one by one without
// being made: a text run cuts hundreds of thousands of lines. Widths count
// characters, not bytes, so a line of "Łucja" is as wide as one of "Lucja".
template <typename Take>
void forEachPiece(std::string_view a, int width, Take take) {
    const std::size_t w = static_cast<std::size_t>(width < 3 ? 3 : width);
    std::vector<std::size_t> starts;  // only for lines that are not plain ASCII
    while (a.size() > w) {
        // Positions counted from 1: a break at k keeps characters 1..k.
        std::size_t k = w - 1;
        if (isAscii(a.substr(0, w + 1))) {
            while (k >= 2 && a[k - 1] != ' ') --k;
            if (k < 2) k = w - 1;
            take(a.substr(0, k));
            a.remove_prefix(k);
            continue;
        }
        characterStarts(a, w, starts);
        if (starts.size() <= w + 1 && starts.back() == a.size()) break;  // w characters or fewer: it fits
        while (k >= 2 && a[starts[k - 1]] != ' ') --k;
        if (k < 2) k = w - 1;
        take(a.substr(0, starts[k]));
        a.remove_prefix(starts[k]);
    }
    take(a);
}

// Each piece of the report's lines with whether it starts a page.
template <typename Take>
void forEachPagedPiece(const std::vector<std::string>& lines, int width, int pageLength, Take take) {
    const std::size_t length = static_cast<std::size_t>(pageLength < 1 ? 1 : pageLength);
    std::size_t onPage = length;  // as if a page were full: the first piece starts one
    for (const std::string& line : lines) {
        forEachPiece(line, width, [&](std::string_view piece) {
            const bool newPage = onPage >= length;
            if (newPage) onPage = 0;
            ++onPage;
            take(piece, newPage);
        });
    }
}

}  // namespace

std::vector<std::string> wrapLine(std::string_view a, int width) {
    std::vector<std::string> pieces;
    forEachPiece(a, width, [&](std::string_view piece) { pieces.emplace_back(piece); });
    return pieces;
}

std::vector<Page> layoutReport(const std::vector<std::string>& lines, int width, int pageLength) {
    std::vector<Page> pages;
    forEachPagedPiece(lines, width, pageLength, [&](std::string_view piece, bool newPage) {
        if (newPage) pages.emplace_back();
        pages.back().emplace_back(piece);
    });
    return pages;
}

std::vector<Page> reportPages(const std::vector<std::string>& lines, const HeadingsRecord& h) {
    return layoutReport(lines, effectiveCharsPerLine(h), effectiveLinesPerPage(h));
}

void appendTextFilePages(const std::vector<std::string>& lines, const HeadingsRecord& h, std::string& out,
                         bool atFileStart) {
    // The pages of reportPages, written as they are cut rather than gathered first.
    forEachPagedPiece(lines, effectiveCharsPerLine(h), effectiveLinesPerPage(h), [&](std::string_view piece, bool newPage) {
        if (newPage && !atFileStart) out += "\f\r\n";
        atFileStart = false;
        out += piece;
        out += "\r\n";
    });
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
