#pragma once
// Fixed-width output: wrapping a line at the characters-per-line setting and
// cutting the wrapped lines into pages of linesPerPage lines. The text file
// writer and the printer both lay a report out with layoutReport.
#include <string>
#include <string_view>
#include <vector>

#include "store/records.h"

namespace tallowby {

// Values used when the headings file holds a width or page length outside the
// ranges the layout dialog accepts (the dialog's own first values).
inline constexpr int kDefaultCharsPerLine = 100;
inline constexpr int kDefaultLinesPerPage = 60;
int effectiveCharsPerLine(const HeadingsRecord& h);  // 20..160
int effectiveLinesPerPage(const HeadingsRecord& h);  // 20..120

// Wraps a into pieces of at most width characters: a text that fits stays
// whole; a longer one is cut after the last space within its first width - 1
// characters (the piece keeps that space), or hard after width - 1 characters.
// There is no limit on the number of pieces. width must be at least 3.
std::vector<std::string> wrapLine(std::string_view a, int width);

using Page = std::vector<std::string>;
// Every line wrapped (an empty line stays one empty line), in pages of pageLength.
std::vector<Page> layoutReport(const std::vector<std::string>& lines, int width, int pageLength);

// A report's lines in pages at the layout settings' width and page length.
std::vector<Page> reportPages(const std::vector<std::string>& lines, const HeadingsRecord& h);

// A report's lines appended to a text file's bytes. Each report starts on a
// new page; pages are separated by a line holding a form feed (0x0C) alone,
// which printers and pagers take as a page break. Lines end CR LF.
// atFileStart: nothing of the file comes before out, so its first page needs
// no break (the short form decides that from out alone, which is wrong once
// earlier pieces of the file have been handed on).
void appendTextFilePages(const std::vector<std::string>& lines, const HeadingsRecord& h, std::string& out,
                         bool atFileStart);
inline void appendTextFilePages(const std::vector<std::string>& lines, const HeadingsRecord& h, std::string& out) {
    appendTextFilePages(lines, h, out, out.empty());
}

// What the "Report output" window shows: every line, each followed by CR LF.
void appendScreenText(const std::vector<std::string>& lines, std::string& out);
std::string screenText(const std::vector<std::string>& lines);

}  // namespace tallowby
