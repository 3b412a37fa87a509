// The record reader of exchange files: a small state machine over the
// file's bytes. Quotes, separators and line ends are ASCII, so they are found
// in the bytes before decoding whether the file is UTF-8 or Windows-1252 (no
// byte of a UTF-8 sequence of more than one byte is ASCII).
#include "exchange/csv_records.h"

#include "exchange/text_lines.h"
#include "store/unicode_text.h"

namespace tallowby {

namespace {

bool isLineEnd(char c) { return c == '\r' || c == '\n'; }

}  // namespace

CsvRecordReader::CsvRecordReader(std::span<const uint8_t> bytes, char quote, char separator)
    : bytes_(bytes), utf8_(looksLikeUtf8(bytes)), quote_(quote), separator_(separator) {
    if (startsWithByteOrderMark(bytes_)) bytes_ = bytes_.subspan(3);
    if (quote_ == separator_ || isLineEnd(quote_) || isLineEnd(separator_)) {
        quote_ = '"';
        separator_ = ',';
    }
}

void CsvRecordReader::passLineEnd() {
    if (bytes_[pos_] == '\r' && pos_ + 1 < bytes_.size() && bytes_[pos_ + 1] == '\n') ++pos_;
    ++pos_;
    ++line_;
}

CsvField& CsvRecordReader::startField(CsvRecord& record) {
    raw_.clear();
    const std::size_t index = record.fieldCount++;
    // Every field beyond the kept ones is read into one spare place.
    const std::size_t place = index < kCsvFieldsKept ? index : kCsvFieldsKept;
    if (place == record.fields.size()) record.fields.emplace_back();
    CsvField& field = record.fields[place];
    field.text.clear();
    field.textAfterQuote = false;
    field.unreadableBytes = false;
    return field;
}

void CsvRecordReader::finishField(CsvField& field) {
    if (!utf8_) {
        if (isAscii(raw_))
            field.text.assign(raw_);  // into the room the place's string already has
        else
            field.text = utf8FromWindows1252(raw_);
        return;
    }
    if (isWellFormedUtf8(raw_)) {
        field.text.swap(raw_);
        return;
    }
    bool replaced = false;
    field.text = utf8WithStrayBytesMarked(raw_, replaced);
    field.unreadableBytes = field.unreadableBytes || replaced;
}

bool CsvRecordReader::next(CsvRecord& record) {
    const std::size_t n = bytes_.size();
    if (pos_ >= n) return false;
    const char* const bytes = reinterpret_cast<const char*>(bytes_.data());
    record.fieldCount = 0;
    record.line = line_;
    record.unclosedQuote = false;
    record.textBeyondKept = false;
    while (true) {  // one field a turn
        CsvField& field = startField(record);
        const bool quoted = pos_ < n && bytes[pos_] == quote_;
        if (quoted) {
            ++pos_;
            bool closed = false;
            while (pos_ < n) {
                std::size_t run = pos_;  // plain bytes taken as one run
                while (run < n && bytes[run] != quote_ && !isLineEnd(bytes[run])) ++run;
                raw_.append(bytes + pos_, run - pos_);
                pos_ = run;
                if (pos_ == n) break;
                if (isLineEnd(bytes[pos_])) {  // a line break inside quotes is the field's own
                    const std::size_t start = pos_;
                    passLineEnd();
                    raw_.append(bytes + start, pos_ - start);
                    continue;
                }
                if (pos_ + 1 < n && bytes[pos_ + 1] == quote_) {  // "" stands for one quote
                    raw_ += quote_;
                    pos_ += 2;
                    continue;
                }
                ++pos_;
                closed = true;
                break;
            }
            if (!closed) {
                record.unclosedQuote = true;
                finishField(field);
                if (record.fieldCount > kCsvFieldsKept && !field.text.empty()) record.textBeyondKept = true;
                return true;
            }
        }
        // Unquoted text, or what follows a closing quote, up to the separator
        // or the line end.
        std::size_t run = pos_;
        while (run < n && bytes[run] != separator_ && !isLineEnd(bytes[run])) ++run;
        if (quoted) {
            for (std::size_t i = pos_; i < run; ++i) field.textAfterQuote = field.textAfterQuote || bytes[i] != ' ';
        }
        raw_.append(bytes + pos_, run - pos_);
        pos_ = run;
        finishField(field);
        if (record.fieldCount > kCsvFieldsKept && !field.text.empty()) record.textBeyondKept = true;
        if (pos_ == n) return true;
        if (isLineEnd(bytes[pos_])) {
            passLineEnd();
            return true;
        }
        ++pos_;  // the separator: another field follows, if only an empty one
    }
}

}  // namespace tallowby
