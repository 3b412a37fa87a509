// Writing the quoted fields of exchange-file lines.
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

}  // namespace tallowby
