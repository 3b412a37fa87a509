#pragma once
// Fields of one exchange-file line. Every field is written between double
// quotes, a double quote inside doubled, fields separated by one comma. The
// reader takes fields by position, as any CSV reader does: an empty field
// keeps its place, so one missing value never shifts the later columns.
#include <string>
#include <string_view>

namespace tallowby {

// Builds the bytes of an exchange file field by field (exportText, endRow).
class CsvLineWriter {
public:
    void field(std::string_view text);  // "," unless first on the line, then the quoted text
    void endLine();                     // CR LF; the next field starts a new line
    void startLine() { fieldsOnLine_ = 0; }
    std::string& bytes() { return out_; }

private:
    std::string out_;
    int fieldsOnLine_ = 0;
};

// Reads the fields of one line (no line end in it) from left to right. A
// quoted field runs to its closing quote, "" inside standing for one quote;
// anything after the closing quote up to the separator is kept too. Past the
// last field every further field reads as empty. A field is a view of the
// line, or of the reader's own buffer when quotes had to be undoubled: valid
// until the next call.
class CsvLineReader {
public:
    explicit CsvLineReader(std::string_view line, char quote = '"', char separator = ',')
        : rest_(line), quote_(quote), separator_(separator) {}

    std::string_view next();  // the next field, quotes taken off
    bool atEnd() const { return exhausted_; }

private:
    std::string_view rest_;
    char quote_;
    char separator_;
    bool exhausted_ = false;
    std::string unquoted_;  // a field whose bytes differ from the line's
};

}  // namespace tallowby
