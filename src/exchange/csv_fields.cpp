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
    const std::size_t n = rest_.size();
    std::size_t i = 0;
    // Fields are short: plain loops find the characters that matter, and the
    // text between them goes into the field in one piece.
    if (n > 0 && rest_[0] == quote_) {
        for (i = 1;;) {
            std::size_t q = i;
            while (q < n && rest_[q] != quote_) ++q;
            field.append(rest_.substr(i, q - i));
            if (q == n) {  // never closed: the rest of the line
                i = n;
                break;
            }
            if (q + 1 < n && rest_[q + 1] == quote_) {  // "" stands for one quote
                field += quote_;
                i = q + 2;
                continue;
            }
            i = q + 1;  // closed
            break;
        }
    }
    std::size_t end = i;
    while (end < n && rest_[end] != separator_) ++end;
    field.append(rest_.substr(i, end - i));
    if (end < n) {
        rest_ = rest_.substr(end + 1);  // past the separator
    } else {
        rest_ = {};
        exhausted_ = true;
    }
    return field;
}

}  // namespace tallowby
