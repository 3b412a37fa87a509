// CSV fields of the report output. A double quote inside a field is doubled,
// so a comment quoting a pupil's words cannot end the field early; nothing
// else of the bytes differs from the plain field-by-field form.
#include "report/csv_writer.h"

#include "report/composer.h"
#include "store/fixed_text.h"

namespace tallowby {

namespace {

// Each double quote found is copied with the text before it and then written once more, and the
// scan resumes after it: say "hi" becomes say ""hi"". Text without quotes is appended whole; the
// enclosing quotes come from delimiter.
void appendQuoted(std::string& out, std::string_view text) {
    for (std::size_t quote; (quote = text.find('"')) != std::string_view::npos; text.remove_prefix(quote + 1)) {
        out.append(text.substr(0, quote + 1));
        out += '"';
    }
    out.append(text);
}

// The names of the separate test section's fields (testSectionNames).
void testSectionNames(CsvRowWriter& row, const HeadingsRecord& h, int firstSubject, int lastSubject) {
    // These names appear only when tests are shown in the separate section: one title field, then
    // one field per subject in scope, numbered from 1.
    if (!h.testDisplay[1]) return;
    row.field("testitle");
    for (int b = firstSubject; b <= lastSubject; ++b) row.field("testsub" + std::to_string(b + 1));
}

}  // namespace

// Opening and closing both write a quote and both count, so fieldCount is twice the number of
// fields. A comma goes only before an opening quote after something in the row, so the first field
// has none.
void CsvRowWriter::delimiter(bool opening) {
    if (opening && fieldCount_ > 0) *out_ += ',';
    ++fieldCount_;
    *out_ += '"';
}

void CsvRowWriter::openField() {
    delimiter(true);
    fieldOpen_ = true;
    if (fields_) fields_->fields.emplace_back();
}

void CsvRowWriter::closeField() {
    delimiter(false);
    fieldOpen_ = false;
}

void CsvRowWriter::emptyField() {
    openField();
    closeField();
}

void CsvRowWriter::appendLine(std::string_view line) {
    appendQuoted(*out_, line);
    *out_ += ' ';
    if (!fields_) return;
    // A line written while no field is open is still listed, with field -1, but joins no field's
    // pieces.
    const int field = fieldOpen_ ? static_cast<int>(fields_->fields.size()) - 1 : -1;
    if (field >= 0) fields_->fields.back().emplace_back(line);
    fields_->lines.push_back({field, std::string(line)});
}

void CsvRowWriter::field(std::string_view a) {
    openField();
    // The trimmed text is both written and kept as the field's single piece.
    const std::string text = trimSpaces(a);
    appendQuoted(*out_, text);
    if (fields_) fields_->fields.back().push_back(text);
    closeField();
}

void CsvRowWriter::endRow() {
    *out_ += "\r\n";
    // Resetting the count keeps the next row's first field free of a leading comma; the kept
    // fields are emptied by startRow, not here.
    fieldCount_ = 0;
}

// The order here must match ReportComposer::compose field for field. That means header items, then
// for each section the test names where testPosition equals it (before the printSection check),
// the section heading field, and each subject's heading and text. Position 6 puts them after all
// sections.
void writeCsvHeaderRow(CsvRowWriter& row, const HeadingsRecord& h, const ReportScope& scope) {
    row.startRow();
    static const char* const kHeaderNames[7] = {"title", "date", "name", "birthdate", "class", "stage", "notes"};
    for (int k = 0; k < 7; ++k)
        if (h.headerPrint[k]) row.field(kHeaderNames[k]);
    for (int sec = scope.firstSection; sec <= scope.lastSection; ++sec) {
        if (h.testPosition == sec) testSectionNames(row, h, scope.firstSubject, scope.lastSubject);
        if (!h.printSection[sec]) continue;
        const std::string section = "sec" + std::to_string(sec + 1);
        if (h.printSectionHeading[sec]) row.field(section + "head");
        for (int b = scope.firstSubject; b <= scope.lastSubject; ++b) {
            const std::string subject = section + "sub" + std::to_string(b + 1);
            if (h.printSubjectHeadings[sec]) row.field(subject + "head");
            row.field(subject);
        }
    }
    if (h.testPosition == 6) testSectionNames(row, h, scope.firstSubject, scope.lastSubject);
    row.endRow();
}

}  // namespace tallowby
