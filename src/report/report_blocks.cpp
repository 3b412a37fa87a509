/*
 * Splits a composed report into blocks for the typeset page style and builds its document titles.
 * reportBlocks walks the composer's lines with their kinds. Each title, heading and notes entry
 * opens a new block. Header items and test lines, and separately sentences, run on in the block
 * before them until a break, title, heading or notes closes it.
 */
#include "report/report_blocks.h"

#include "store/fixed_text.h"

namespace tallowby {

std::vector<std::string> textLines(const std::string& text) {
    std::vector<std::string> out;
    std::string current;
    // Every finished line is kept, even an empty one, so "a\n\nb" gives "a", "" and "b", and a
    // blank line survives as a blank line.
    const auto finish = [&] {
        while (!current.empty() && current.back() == ' ') current.pop_back();
        out.push_back(std::move(current));
        current.clear();
    };
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\r' || c == '\n') {
            // A CR directly followed by LF is one break, not two.
            if (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n') ++i;
            finish();
        } else {
            current += c;
        }
    }
    // The text after the last break is always pushed, so "a\n" gives "a" and "", and empty text
    // gives one empty line.
    finish();
    return out;
}

std::vector<ReportBlock> reportBlocks(const std::vector<std::string>& lines, const std::vector<LineKind>& kinds) {
    std::vector<ReportBlock> blocks;
    // Whether the last block may take the next line: a paragraph break, a
    // heading or the notes close it.
    bool open = false;
    const auto start = [&](ReportBlock::Kind kind) -> ReportBlock& {
        blocks.push_back({kind, {}});
        return blocks.back();
    };
    // Continues the last block only while it is open and of the same kind. For example,
    // HeaderItem, Sentence, Sentence, Break, Sentence gives Lines["h"], Paragraph["s1 s2"] and
    // Paragraph["s3"].
    const auto joining = [&](ReportBlock::Kind kind) -> ReportBlock& {
        if (!open || blocks.back().kind != kind) start(kind);
        open = true;
        return blocks.back();
    };
    for (std::size_t i = 0; i < lines.size(); ++i) {
        const std::string& text = lines[i];
        // Lines beyond the end of kinds are treated as header items.
        const LineKind kind = i < kinds.size() ? kinds[i] : LineKind::HeaderItem;
        switch (kind) {
            case LineKind::Title:
                start(ReportBlock::Kind::Title).lines.push_back(text);
                open = false;
                break;
            case LineKind::Heading:
                start(ReportBlock::Kind::Heading).lines.push_back(text);
                open = false;
                break;
            case LineKind::HeaderItem:
            case LineKind::TestLine:
                joining(ReportBlock::Kind::Lines).lines.push_back(text);
                break;
            case LineKind::Notes:
                start(ReportBlock::Kind::Lines).lines = textLines(text);
                open = false;  // the notes stand apart from what comes next
                break;
            case LineKind::Sentence: {
                ReportBlock& paragraph = joining(ReportBlock::Kind::Paragraph);
                // A new paragraph starts as one empty text, so its first sentence gets no leading
                // space and each later one gets exactly one.
                if (paragraph.lines.empty()) paragraph.lines.emplace_back();
                if (!paragraph.lines.back().empty()) paragraph.lines.back() += ' ';
                paragraph.lines.back() += text;
                break;
            }
            case LineKind::Break:
                open = false;
                break;
        }
    }
    return blocks;
}

std::string reportDocumentTitle(const std::string& pupilName, const std::string& reportTitle, int report) {
    const std::string name = trimSpaces(reportTitle);
    // report counts from 0, so report 2 with a blank title is named "Report 3".
    return pupilName + " \u2013 " + (name.empty() ? "Report " + std::to_string(report + 1) : name);
}

std::string runDocumentTitle(const std::string& firstTitle, int reports) {
    // With 3 reports and first title "T", the result is "T and 2 more"; with one report or none,
    // just "T".
    return reports > 1 ? firstTitle + " and " + std::to_string(reports - 1) + " more" : firstTitle;
}

}  // namespace tallowby
