// Writing and reading the quoted fields of exchange-file lines.
#include "exchange/csv_fields.h"

#include <cstring>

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

std::string_view CsvLineReader::next() {
    if (exhausted_) return {};
    const char* const begin = rest_.data();
    const char* const end = begin + rest_.size();
    const char* at = begin;
    std::string_view field;
    if (at != end && *at == quote_) {
        // Quoted: the text up to the closing quote, a view of the line unless
        // a doubled quote inside makes the field differ from its bytes.
        ++at;
        const char* close = static_cast<const char*>(std::memchr(at, quote_, static_cast<std::size_t>(end - at)));
        if (close && (close + 1 == end || close[1] != quote_)) {
            field = std::string_view(at, static_cast<std::size_t>(close - at));
            at = close + 1;
        } else {
            unquoted_.clear();
            while (true) {
                if (!close) {  // never closed: the rest of the line
                    unquoted_.append(at, end);
                    at = end;
                    break;
                }
                unquoted_.append(at, close);
                if (close + 1 != end && close[1] == quote_) {  // "" stands for one quote
                    unquoted_ += quote_;
                    at = close + 2;
                    close = static_cast<const char*>(std::memchr(at, quote_, static_cast<std::size_t>(end - at)));
                    continue;
                }
                at = close + 1;  // closed
                break;
            }
            field = unquoted_;
        }
    }
    const char* separator =
        static_cast<const char*>(std::memchr(at, separator_, static_cast<std::size_t>(end - at)));
    const char* fieldEnd = separator ? separator : end;
    if (at != fieldEnd) {
        // Anything between the closing quote (or the field's start) and the
        // separator belongs to the field too.
        if (field.empty()) {
            field = std::string_view(at, static_cast<std::size_t>(fieldEnd - at));
        } else {
            if (field.data() != unquoted_.data()) unquoted_.assign(field);
            unquoted_.append(at, fieldEnd);
            field = unquoted_;
        }
    }
    if (separator) {
        rest_ = std::string_view(separator + 1, static_cast<std::size_t>(end - separator - 1));
    } else {
        rest_ = {};
        exhausted_ = true;
    }
    return field;
}

}  // namespace tallowby
