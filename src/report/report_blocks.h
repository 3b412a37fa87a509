#pragma once
// A composed report as blocks for a page style that sets text as a printer
// would: headings, lines that keep their own line (header items, the notes'
// lines, tests shown as lines) and paragraphs whose sentences run on and wrap
// to the page. Built from the composer's lines and their kinds, so every
// page style prints the same words.
#include <string>
#include <vector>

#include "report/composer.h"

namespace tallowby {

struct ReportBlock {
    enum class Kind { Title, Heading, Lines, Paragraph };
    Kind kind = Kind::Paragraph;
    // Title and Heading: one line. Lines: each its own line (an empty one is
    // a blank line). Paragraph: one text, the sentences joined by a space.
    std::vector<std::string> lines;
};

// lines and kinds as the composer gives them (kinds one for each line).
std::vector<ReportBlock> reportBlocks(const std::vector<std::string>& lines, const std::vector<LineKind>& kinds);

// A text's lines at its line breaks (CR LF, LF or CR); trailing spaces of each cut off.
std::vector<std::string> textLines(const std::string& text);

// One report ready for a typeset page: what its pages, its title and its
// foot say, and its plain lines for a device that only takes lines.
struct TypesetReport {
    std::string title;       // "Jess Morgan – Annual Review 2024"
    std::string pupilName;   // "Jess Morgan", at the foot of every page
    std::vector<ReportBlock> blocks;
    std::vector<std::string> lines;
};

// The title of a report: the pupil's full name, an en dash and the report's
// name (the report title of the layout settings, or "Report 3" when it has none).
std::string reportDocumentTitle(const std::string& pupilName, const std::string& reportTitle, int report);
// The title of a run of reports: the first's, and "and 2 more" when others follow.
std::string runDocumentTitle(const std::string& firstTitle, int reports);

}  // namespace tallowby
