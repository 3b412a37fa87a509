#pragma once
// The "Mail Merge CSV File": one row per report with plain columns that a
// word processor's mail merge offers as fields. A header row of readable
// names comes first: "First name", "Surname", "Full name", "He/She",
// "His/Her", "Class", "Date of birth", "Report date", "SEN stage", "Notes",
// one column per subject named by its heading, and "Report", the whole
// report with its paragraphs. Values carry no labels and no padding.
//
// Every field is quoted; a double quote inside is doubled and a line break
// is LF. A field that begins with "=", "+", "-", "@", a tab or a line break
// gets a single quote in front, so that a spreadsheet shows it as text and
// never runs it as a formula.
#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "report/composer.h"
#include "report/csv_writer.h"
#include "store/records.h"
#include "store/selection_grid.h"

namespace tallowby {

// The column names, in order.
std::vector<std::string> mergeColumnNames(const HeadingsRecord& h);

// One field as the merge file writes it, quotes included.
void appendMergeField(std::string& out, std::string_view text);

class MergeCsvWriter {
public:
    // composer: one of the run's own, used for the report's second composing
    // (as a CSV row, which tells which subject each line belongs to).
    MergeCsvWriter(const HeadingsRecord& h, const std::array<ClassEntry, kClassSlots>& classTable,
                   ReportComposer& composer);

    void appendHeaderRow(std::string& out) const;  // ends CR LF

    // Report r of the pupil as one row ending CR LF (nothing for a report
    // number outside 0..7). lines: the same report
    // composed as lines (an empty line a paragraph break), as a text run has it.
    void appendRow(const PupilEntry& pupil, const PupilReports& record, const SelectionGrid& grid, int r,
                   const std::vector<std::string>& lines, std::string& out);

    // The values of that row, in column order, before quoting; none for a
    // report number outside 0..7.
    std::vector<std::string> rowValues(const PupilEntry& pupil, const PupilReports& record, const SelectionGrid& grid,
                                       int r, const std::vector<std::string>& lines);

private:
    std::string wholeReport(const std::vector<std::string>& lines) const;

    const HeadingsRecord& headings_;
    const std::array<ClassEntry, kClassSlots>& classTable_;
    ReportComposer& composer_;
    std::vector<std::string> columns_;
    // For each field of the composer's CSV row: the subject (0..14) whose
    // text it holds, or -1 for a header item or a heading.
    std::vector<int> subjectOfField_;
    std::string rowBytes_;  // the composer's CSV row, not used
    RowFields fields_;
};

}  // namespace tallowby
