#include "exchange/csv_records.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallowby {
namespace {

struct ReadRecord {
    std::vector<std::string> fields;
    int line = 0;
    bool unclosed = false;
    bool afterQuote = false;  // some field had text after its closing quote
    bool operator==(const ReadRecord&) const = default;
};

std::ostream& operator<<(std::ostream& out, const ReadRecord& r) {
    out << "line " << r.line << (r.unclosed ? " unclosed" : "") << (r.afterQuote ? " after-quote" : "") << ":";
    for (const auto& f : r.fields) out << " [" << f << "]";
    return out;
}

std::vector<ReadRecord> recordsOf(const std::string& bytes) {
    CsvRecordReader reader(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    std::vector<ReadRecord> records;
    for (CsvRecord r; reader.next(r);) {
        ReadRecord read{{}, r.line, r.unclosedQuote, false};
        for (std::size_t i = 0; i < r.keptCount(); ++i) {
            read.fields.push_back(r.fields[i].text);
            read.afterQuote = read.afterQuote || r.fields[i].textAfterQuote;
        }
        records.push_back(read);
    }
    return records;
}

using Records = std::vector<ReadRecord>;

TEST(CsvRecords, FieldsOfOneLine) {
    struct Case {
        std::string line;
        std::vector<std::string> fields;
        bool afterQuote = false;
    };
    const std::vector<Case> cases = {
        {R"("Ann","Smith","","5/3/92")", {"Ann", "Smith", "", "5/3/92"}},  // an empty gender keeps its place
        {"Ann,Smith,,5/3/92", {"Ann", "Smith", "", "5/3/92"}},             // unquoted, as a spreadsheet writes
        {R"("a,b","say ""hi""",c)", {"a,b", "say \"hi\"", "c"}},           // separators and quotes inside
        {R"("a""","",x,)", {"a\"", "", "x", ""}},                          // a separator at the end: one more field
        {R"(O"Brien,x)", {"O\"Brien", "x"}},                               // a quote inside an unquoted field
        {R"("Ann" ,x)", {"Ann ", "x"}},                                     // spaces after the close
        {R"( Ann ,"Bo" x,)", {" Ann ", "Bo x", ""}, true},                  // text after a closing quote is kept, and marked
        {R"("a"b"c",d)", {"ab\"c\"", "d"}, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(recordsOf(c.line), (Records{{c.fields, 1, false, c.afterQuote}})) << c.line;
    }
}

TEST(CsvRecords, LineBreaksInsideQuotesBelongToTheField) {
    // A note written over two lines, as the report CSV and spreadsheets write
    // it: one record, and the next record knows the line it starts on.
    EXPECT_EQ(recordsOf("\"Ann\",\"Reads well.\r\nLikes maps.\"\r\n\"Bo\",\"a\nb\rc\"\nCy,x\rDee,y\r\n\r\n"),
              (Records{{{"Ann", "Reads well.\r\nLikes maps."}, 1},
                       {{"Bo", "a\nb\rc"}, 3},
                       {{"Cy", "x"}, 6},
                       {{"Dee", "y"}, 7},
                       {{""}, 8}}));  // an empty line stays a record
    EXPECT_EQ(recordsOf(""), Records{});
    EXPECT_EQ(recordsOf("a\r\n"), (Records{{{"a"}, 1}}));  // a line end at the end adds no record
}

TEST(CsvRecords, AQuoteNeverClosedRunsToTheEndAndIsMarked) {
    EXPECT_EQ(recordsOf("Ann,Smith\r\n\"Bo,\"\"Li\r\nCy,Ng\r\n"),
              (Records{{{"Ann", "Smith"}, 1}, {{"Bo,\"Li\r\nCy,Ng\r\n"}, 2, true}}));
}

TEST(CsvRecords, DecodesByTheFile) {
    // Windows-1252 bytes; UTF-8 with and without a byte-order mark; a stray
    // byte in a file marked UTF-8 becomes U+FFFD and is marked.
    EXPECT_EQ(recordsOf("Zo\xEB,O\x92" "Brien\r\n")[0].fields, (std::vector<std::string>{"Zoë", "O’Brien"}));
    EXPECT_EQ(recordsOf("\"\xC5\x81ucja\",\"Dvo\xC5\x99\xC3\xA1k\"")[0].fields,
              (std::vector<std::string>{"Łucja", "Dvořák"}));
    EXPECT_EQ(recordsOf("\xEF\xBB\xBF" "cname,Si\xC3\xA2n")[0].fields, (std::vector<std::string>{"cname", "Siân"}));
    const std::string stray = "\xEF\xBB\xBF" "Zo\xEB,x";
    CsvRecordReader reader(std::span(reinterpret_cast<const uint8_t*>(stray.data()), stray.size()));
    CsvRecord r;
    ASSERT_TRUE(reader.next(r));
    EXPECT_EQ(r.text(0), "Zo\xEF\xBF\xBD");
    EXPECT_TRUE(r.fields[0].unreadableBytes);
    EXPECT_FALSE(r.fields[1].unreadableBytes);
}

TEST(CsvRecords, FieldsBeyondTheKeptOnesAreCountedNotHeld) {
    std::string line(100000, ',');
    CsvRecordReader reader(std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    CsvRecord r;
    ASSERT_TRUE(reader.next(r));
    EXPECT_EQ(r.fieldCount, 100001u);
    EXPECT_LE(r.fields.size(), kCsvFieldsKept + 1);
    EXPECT_FALSE(r.textBeyondKept);
    line += "x";
    CsvRecordReader withText(std::span(reinterpret_cast<const uint8_t*>(line.data()), line.size()));
    ASSERT_TRUE(withText.next(r));
    EXPECT_TRUE(r.textBeyondKept);
}

}  // namespace
}  // namespace tallowby
