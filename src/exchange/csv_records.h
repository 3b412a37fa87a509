#pragma once
// Reading an exchange file record by record, as comma-separated files are
// written by spreadsheets and by the export: a field between double quotes may
// hold separators, line breaks (CR LF or LF) and quotes written twice; a record
// ends at a line end outside quotes. Each record knows the line it starts on,
// so that a problem can be shown where the teacher finds it in the file.
//
// Quotes are read leniently where files from elsewhere break the rules, and
// each such place is marked on its field for the caller to report: text after
// a closing quote is kept as part of the field, a quote inside a field that
// did not start with one is plain text, and a quote never closed runs to the
// end of the file.
#include <cstddef>
#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace tallowby {

struct CsvField {
    std::string text;               // UTF-8, the quotes taken off, "" undoubled
    bool textAfterQuote = false;    // more than spaces between the closing quote and the separator
    bool unreadableBytes = false;   // a byte that is no UTF-8 in a UTF-8 file, read as U+FFFD
};

// The most fields of a record that are kept: every column the exchange
// options can choose (5 + 75 x 7 = 530) with room to spare. Further fields
// are counted and passed over, so that a line of a million commas costs no
// million strings.
inline constexpr std::size_t kCsvFieldsKept = 600;

struct CsvRecord {
    // The first min(fieldCount, kCsvFieldsKept) fields; the vector keeps its
    // places between records, so that their strings' room is used again.
    std::vector<CsvField> fields;
    std::size_t fieldCount = 0;     // fields on the record, kept or not
    bool textBeyondKept = false;    // a field past the kept ones holds text
    int line = 0;                   // the line it starts on, 1 for the file's first
    bool unclosedQuote = false;     // the file ended inside its last field's quotes

    std::size_t keptCount() const { return fieldCount < kCsvFieldsKept ? fieldCount : kCsvFieldsKept; }
    // Field i's text; empty past the record's last field.
    const std::string& text(std::size_t i) const {
        static const std::string none;
        return i < keptCount() ? fields[i].text : none;
    }
    bool isEmptyLine() const { return fieldCount == 1 && fields[0].text.empty() && !unclosedQuote; }
};

class CsvRecordReader {
public:
    // The file's bytes: UTF-8 when they start with a byte-order mark (passed
    // over) or are all well-formed UTF-8 (looksLikeUtf8), else Windows-1252.
    // A quote or separator that is a line end, or both the same, gives the
    // usual double quote and comma.
    explicit CsvRecordReader(std::span<const uint8_t> bytes, char quote = '"', char separator = ',');

    // The next record into `record`; false after the last. A line end at the
    // very end of the file adds no empty record.
    bool next(CsvRecord& record);
    bool isUtf8() const { return utf8_; }

private:
    CsvField& startField(CsvRecord& record);
    void finishField(CsvField& field);
    // Past a line end at pos_ (CR LF, LF or CR), counting the line.
    void passLineEnd();

    std::span<const uint8_t> bytes_;
    std::size_t pos_ = 0;
    int line_ = 1;
    bool utf8_ = false;
    char quote_;
    char separator_;
    std::string raw_;  // one field's bytes before decoding
};

}  // namespace tallowby
