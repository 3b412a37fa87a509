#pragma once
// Writing the fields of exchange-file lines. Every field is written between
// double quotes, a double quote inside doubled, fields separated by one
// comma (read back by exchange/csv_records.h).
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

}  // namespace tallowby
