// The mail merge file's rows. The report is composed twice: as lines, which
// give its paragraphs, and as the CSV kinds' row, whose fields (named as that
// kind's header row names them) tell which lines are a subject's text, which
// a heading and which the header. Nothing is guessed from the words.
#include "report/merge_csv.h"

#include <cctype>
#include <iterator>

#include "report/names.h"
#include "store/dates.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

const char* const kPupilColumns[] = {"First name", "Surname",     "Full name", "He/She",    "His/Her",
                                     "Class",      "Date of birth", "Report date", "SEN stage", "Notes"};
constexpr const char* kReportColumn = "Report";

// Digits only, 1..15: a subject's number in a field name.
int subjectNumber(std::string_view digits) {
    if (digits.empty() || digits.size() > 2) return -1;
    int n = 0;
    for (const char c : digits) {
        if (c < '0' || c > '9') return -1;
        n = n * 10 + (c - '0');
    }
    return (n >= 1 && n <= kSubjects) ? n - 1 : -1;
}

// The subject whose text a CSV field holds, from its header name:
// "sec<n>sub<m>" (a section's text of subject m) or "testsub<m>" (its tests in
// the separate test section); -1 for every other field.
int subjectOfFieldName(std::string_view name) {
    if (name.starts_with("testsub")) return subjectNumber(name.substr(7));
    if (!name.starts_with("sec")) return -1;
    const std::size_t sub = name.find("sub");
    if (sub == std::string_view::npos || subjectNumber(name.substr(3, sub - 3)) < 0) return -1;
    return subjectNumber(name.substr(sub + 3));
}

std::string asciiLower(std::string_view text) {
    std::string lower(text);
    for (char& c : lower) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return lower;
}

bool startsFormula(std::string_view text) {
    if (text.empty()) return false;
    switch (text.front()) {
        case '=': case '+': case '-': case '@': case '\t': case '\r': case '\n': return true;
        default: return false;
    }
}

// Pieces joined by sep, the empty ones left out.
std::string joined(const std::vector<std::string>& pieces, std::string_view sep) {
    std::string text;
    for (const std::string& piece : pieces) {
        if (piece.empty()) continue;
        if (!text.empty()) text += sep;
        text += piece;
    }
    return text;
}

}  // namespace

std::vector<std::string> mergeColumnNames(const HeadingsRecord& h) {
    std::vector<std::string> names(std::begin(kPupilColumns), std::end(kPupilColumns));
    const auto taken = [&](const std::string& name) {
        const std::string lower = asciiLower(name);
        for (const std::string& other : names)
            if (asciiLower(other) == lower) return true;
        return lower == asciiLower(kReportColumn);
    };
    // A mail merge tells its fields apart by name: a subject without a
    // heading, or with one another column already has, gets its number.
    for (int b = 0; b < kSubjects; ++b) {
        std::string name = h.subjectHeadings[b].trimmed();
        if (name.empty())
            name = "Subject " + std::to_string(b + 1);
        else if (taken(name))
            name += " " + std::to_string(b + 1);
        names.push_back(std::move(name));
    }
    names.emplace_back(kReportColumn);
    return names;
}

void appendMergeField(std::string& out, std::string_view text) {
    out += '"';
    if (startsFormula(text)) out += '\'';
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '"') {
            out += "\"\"";
        } else if (c == '\r') {
            out += '\n';  // CR LF and a lone CR alike become one LF
            if (i + 1 < text.size() && text[i + 1] == '\n') ++i;
        } else {
            out += c;
        }
    }
    out += '"';
}

MergeCsvWriter::MergeCsvWriter(const HeadingsRecord& h, const std::array<ClassEntry, kClassSlots>& classTable,
                               ReportComposer& composer)
    : headings_(h), classTable_(classTable), composer_(composer), columns_(mergeColumnNames(h)) {
    std::string names;
    RowFields header;
    CsvRowWriter row(names, header);
    writeCsvHeaderRow(row, h, ReportScope::wholeReport());
    for (const std::vector<std::string>& field : header.fields)
        subjectOfField_.push_back(field.empty() ? -1 : subjectOfFieldName(field.front()));
}

void MergeCsvWriter::appendHeaderRow(std::string& out) const {
    for (std::size_t i = 0; i < columns_.size(); ++i) {
        if (i > 0) out += ',';
        appendMergeField(out, columns_[i]);
    }
    out += "\r\n";
}

// The report's paragraphs, apart by an empty line. Inside one, a subject's
// sentences run on as prose; a heading, a header item and a test's lines
// each start a line of their own.
std::string MergeCsvWriter::wholeReport(const std::vector<std::string>& lines) const {
    std::string report, paragraph;
    int lastField = -1;
    const auto endParagraph = [&] {
        if (!paragraph.empty()) {
            if (!report.empty()) report += "\n\n";
            report += paragraph;
        }
        paragraph.clear();
        lastField = -1;
    };
    std::size_t next = 0;  // the composed CSV row's lines match the lines but for the paragraph breaks
    for (const std::string& line : lines) {
        int field = -1;
        if (next < fields_.lines.size() && fields_.lines[next].text == line) {
            field = fields_.lines[next++].field;
        } else if (line.empty()) {
            endParagraph();
            continue;
        }
        if (line.empty()) continue;
        const bool runsOn = field >= 0 && field == lastField && static_cast<std::size_t>(field) < subjectOfField_.size() &&
                            subjectOfField_[field] >= 0;
        if (!paragraph.empty()) paragraph += runsOn ? ' ' : '\n';
        paragraph += line;
        lastField = field;
    }
    endParagraph();
    return report;
}

std::vector<std::string> MergeCsvWriter::rowValues(const PupilEntry& pupil, const PupilReports& record,
                                                   const SelectionGrid& grid, int r,
                                                   const std::vector<std::string>& lines) {
    if (r < 0 || r >= kReports) return {};
    CsvRowWriter row(rowBytes_, fields_);
    rowBytes_.clear();
    composer_.composeWholeReport(pupil, record, grid, r, &row);

    const std::string first = pupil.christianName.trimmed(), surname = pupil.surname.trimmed();
    const int gender = pupil.gender.trimmed() == "B" ? 0 : 1;  // as the composer decides it
    const int classIndex = pupil.classIndex;
    std::vector<std::string> values = {
        first,
        surname,
        joined({first, surname}, " "),
        kPronouns[kSubject][gender],
        kPronouns[kPossessive][gender],
        (classIndex >= 0 && classIndex < kClassSlots) ? classTable_[classIndex].className.trimmed() : std::string(),
        dateText(pupil.dateOfBirth),
        dateText(pupil.reportDates[r]),
        std::to_string(pupil.senStage),
        trimSpaces(record.notes(r)),
    };
    // Each field of a subject's text is one of its paragraphs: one per section, and its tests.
    std::array<std::vector<std::string>, kSubjects> paragraphs;
    for (std::size_t i = 0; i < fields_.fields.size() && i < subjectOfField_.size(); ++i)
        if (const int b = subjectOfField_[i]; b >= 0) paragraphs[b].push_back(joined(fields_.fields[i], " "));
    for (const auto& subject : paragraphs) values.push_back(joined(subject, "\n\n"));
    values.push_back(wholeReport(lines));
    return values;
}

void MergeCsvWriter::appendRow(const PupilEntry& pupil, const PupilReports& record, const SelectionGrid& grid, int r,
                               const std::vector<std::string>& lines, std::string& out) {
    const std::vector<std::string> values = rowValues(pupil, record, grid, r, lines);
    if (values.empty()) return;  // no such report
    for (std::size_t i = 0; i < values.size(); ++i) {
        if (i > 0) out += ',';
        appendMergeField(out, values[i]);
    }
    out += "\r\n";
}

}  // namespace tallowby
