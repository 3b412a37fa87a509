// Writing and reading the quoted fields of exchange-file lines.
#include "exchange/csv_fields.h"

namespace tallowby {

void CsvLineWriter::field(std::string_view text) {
    if (fieldsOnLine_ > 0) out_ += ',';
    out_ += '"';
    for (char c : text) {
        if (c == '"') out_ += '"';  // doubled, so the reader gets the quote back
        out_ += c;
    }
    out_ += '"';
    ++fieldsOnLine_;
}

void CsvLineWriter::endLine() {
    out_ += "\r\n";
    fieldsOnLine_ = 0;
}

std::string CsvLineReader::next() {
    std::string field;
    if (exhausted_) return field;
    std::size_t i = 0;
    const std::size_t n = rest_.size();
    bool inQuotes = false;
    bool quotedAtStart = i < n && rest_[i] == quote_;
    if (quotedAtStart) {
        inQuotes = true;
        ++i;
    }
    for (; i < n; ++i) {
        const char c = rest_[i];
        if (inQuotes) {
            if (c != quote_) {
                field += c;
            } else if (i + 1 < n && rest_[i + 1] == quote_) {
                field += quote_;
                ++i;
            } else {
                inQuotes = false;
            }
        } else if (c == separator_) {
            break;
        } else {
            field += c;
        }
    }
    if (i < n) {
        rest_ = rest_.substr(i + 1);  // past the separator
    } else {
        rest_ = {};
        exhausted_ = true;
    }
    return field;
}

}  // namespace tallowby
