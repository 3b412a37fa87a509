/*
 * Checks CsvLineWriter against exact bytes: every field is quoted, inner quotes are doubled,
 * fields are joined by commas, lines end with CR LF, and the last line is left open. Bytes read
 * back through CsvRecordReader must give each text unchanged, line breaks and non-ASCII letters
 * included.
 */
#include "exchange/csv_fields.h"

#include <gtest/gtest.h>

#include <vector>

#include "exchange/csv_records.h"

namespace tallowby {
namespace {

TEST(CsvFields, WriterQuotesEveryFieldAndDoublesQuotesInside) {
    CsvLineWriter out;
    out.field("Ann");
    out.field("");
    out.field("O'Neil, \"Jo\"");
    out.endLine();
    out.field("x");
    EXPECT_EQ(out.bytes(), "\"Ann\",\"\",\"O'Neil, \"\"Jo\"\"\"\r\n\"x\"");
}

TEST(CsvFields, WrittenLinesReadBackTheSameTexts) {
    const std::vector<std::string> texts = {"Zoë", "", "a \"b\" c", ",", "\"\"", "two\r\nlines", "Łucja"};
    CsvLineWriter out;
    for (const auto& t : texts) out.field(t);
    out.endLine();
    out.field("next");
    CsvRecordReader reader(std::span(reinterpret_cast<const uint8_t*>(out.bytes().data()), out.bytes().size()));
    CsvRecord record;
    ASSERT_TRUE(reader.next(record));
    ASSERT_EQ(record.fieldCount, texts.size());
    for (std::size_t i = 0; i < texts.size(); ++i) EXPECT_EQ(record.text(i), texts[i]);
    ASSERT_TRUE(reader.next(record));
    EXPECT_EQ(record.line, 3);  // the line break inside the quotes counts
    EXPECT_EQ(record.text(0), "next");
    EXPECT_FALSE(reader.next(record));
}

}  // namespace
}  // namespace tallowby
