// The exchange file's record reader on any bytes, and its round trip: fields
// written by the export's line writer, line breaks and quotes among them, read
// back the same, each record knowing the line it starts on.
#include <cstdint>
#include <span>
#include <string>
#include <vector>

#include <fuzzer/FuzzedDataProvider.h>

#include "exchange/csv_fields.h"
#include "exchange/csv_records.h"
#include "store/unicode_text.h"

using namespace tallowby;

namespace {

// Line breaks in a text as the reader counts them: CR LF, LF or CR is one.
int lineBreaks(const std::string& text) {
    int count = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        if (text[i] == '\n' || (text[i] == '\r' && (i + 1 == text.size() || text[i + 1] != '\n'))) ++count;
    }
    return count;
}

void readAnyBytes(std::span<const uint8_t> bytes) {
    CsvRecordReader reader(bytes);
    int lastLine = 0;
    for (CsvRecord r; reader.next(r);) {
        if (r.line <= lastLine || r.fieldCount == 0 || r.fields.size() > kCsvFieldsKept + 1) __builtin_trap();
        lastLine = r.line;
        for (std::size_t i = 0; i < r.keptCount(); ++i) {
            if (!isWellFormedUtf8(r.fields[i].text)) __builtin_trap();
        }
    }
}

void roundTrip(FuzzedDataProvider& in) {
    std::vector<std::vector<std::string>> lines;
    while (in.remaining_bytes() > 0 && lines.size() < 20) {
        std::vector<std::string> fields(1 + in.ConsumeIntegralInRange<int>(0, 7));
        for (auto& f : fields) f = utf8FromUnknownBytes(in.ConsumeRandomLengthString(40));
        lines.push_back(std::move(fields));
    }
    CsvLineWriter out;
    out.bytes() = "\xEF\xBB\xBF";
    for (const auto& fields : lines) {
        for (const auto& f : fields) out.field(f);
        out.endLine();
    }
    const std::string& bytes = out.bytes();
    CsvRecordReader reader(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    CsvRecord r;
    int line = 1;
    for (const auto& fields : lines) {
        if (!reader.next(r) || r.line != line || r.fieldCount != fields.size() || r.unclosedQuote) __builtin_trap();
        for (std::size_t i = 0; i < fields.size(); ++i) {
            if (r.text(i) != fields[i] || r.fields[i].textAfterQuote) __builtin_trap();
            line += lineBreaks(fields[i]);
        }
        ++line;
    }
    if (reader.next(r)) __builtin_trap();
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    readAnyBytes(std::span(data, size));
    FuzzedDataProvider in(data, size);
    roundTrip(in);
    return 0;
}
