#pragma once
// The CSV row writer a CSV print run hands to the composer. Fields are
// appended to a row string the writer owns or to the caller's string.
// A row: "field","field",...,"field" then CR LF.
#include <string>
#include <string_view>
#include <vector>

#include "store/records.h"

namespace tallowby {

struct ReportScope;

// The fields of a row as the composer made them, kept beside its bytes: each
// field's text pieces (the lines put into it, or a name written whole) and,
// in order, every line with the field it went into.
struct RowFields {
    struct Line {
        int field = -1;  // index into fields; -1 for a line outside any field
        std::string text;
    };
    std::vector<std::vector<std::string>> fields;
    std::vector<Line> lines;

    void clear() {
        fields.clear();
        lines.clear();
    }
};

class CsvRowWriter {
public:
    CsvRowWriter() : out_(&own_) {}
    explicit CsvRowWriter(std::string& out) : out_(&out) {}
    // Also keeps each field's pieces in fields (which startRow empties).
    CsvRowWriter(std::string& out, RowFields& fields) : out_(&out), fields_(&fields) {}
    CsvRowWriter(const CsvRowWriter&) = delete;
    CsvRowWriter& operator=(const CsvRowWriter&) = delete;

    void openField();
    void closeField();
    void emptyField();
    void appendLine(std::string_view line);  // the line and one space into the open field
    void field(std::string_view a);          // csv: a whole field holding a, trimmed
    void startRow() {
        fieldCount_ = 0;
        if (fields_) fields_->clear();
    }
    void endRow();                          // CR LF

    const std::string& text() const { return *out_; }
    int fieldCount() const { return fieldCount_; }  // csvFieldCount: opening and closing quotes alike

private:
    void delimiter(bool opening);  // lp

    std::string own_;
    std::string* out_;
    RowFields* fields_ = nullptr;
    bool fieldOpen_ = false;
    int fieldCount_ = 0;
};

// Header row of a "CSV File + Header" run: one name per field of the report
// rows, in the same order. Names: "title", "date", "name", "birthdate",
// "class", "stage", "notes"; "sec<n>head" for the heading of section n,
// "sec<n>sub<m>head" for the heading of subject m in it, "sec<n>sub<m>" for
// the subject's text; "testitle" and "testsub1".."testsub15" for the separate
// test section.
void writeCsvHeaderRow(CsvRowWriter& row, const HeadingsRecord& h, const ReportScope& scope);

}  // namespace tallowby
