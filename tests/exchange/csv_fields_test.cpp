#include "exchange/csv_fields.h"

#include <gtest/gtest.h>

#include <vector>

namespace tallowby {
namespace {

std::vector<std::string> fieldsOf(const std::string& line, int count) {
    CsvLineReader reader(line);
    std::vector<std::string> fields;
    for (int i = 0; i < count; ++i) fields.emplace_back(reader.next());
    return fields;
}

TEST(CsvFields, WriterQuotesEveryFieldAndDoublesQuotesInside) {
    CsvLineWriter out;
    out.field("Ann");
    out.field("");
    out.field("O'Neil, \"Jo\"");
    out.endLine();
    out.field("x");
    EXPECT_EQ(out.bytes(), "\"Ann\",\"\",\"O'Neil, \"\"Jo\"\"\"\r\n\"x\"");
}

TEST(CsvFields, ReaderTakesFieldsByPosition) {
    struct Case {
        std::string line;
        std::vector<std::string> fields;
    };
    const std::vector<Case> cases = {
        {R"("Ann","Smith","","5/3/92")", {"Ann", "Smith", "", "5/3/92"}},   // empty gender keeps its place
        {"Ann,Smith,,5/3/92", {"Ann", "Smith", "", "5/3/92"}},              // unquoted, as a spreadsheet writes
        {R"("a,b","say ""hi""",c)", {"a,b", "say \"hi\"", "c"}},            // separators and quotes inside
        {R"("Ann")", {"Ann", "", "", ""}},                                  // missing fields read as empty
        {"", {"", ""}},
        {R"( Ann ,"Bo" x,)", {" Ann ", "Bo x", ""}},                        // text after a closing quote is kept
        {R"("unclosed,field)", {"unclosed,field", ""}},
        {R"("a""","",x)", {"a\"", "", "x"}},                                 // a doubled quote just before the close
        {R"("a"b"c",d)", {"ab\"c\"", "d"}},                                 // after the close a quote is plain text
        {R"("un""closed)", {"un\"closed", ""}},
        {R"("a""b"x,""y,z)", {"a\"bx", "y", "z"}},                         // text after an undoubled field, or an empty one
    };
    for (const Case& c : cases) {
        EXPECT_EQ(fieldsOf(c.line, static_cast<int>(c.fields.size())), c.fields) << c.line;
    }
}

TEST(CsvFields, WrittenLineReadsBackTheSameTexts) {
    const std::vector<std::string> texts = {"Zoë", "", "a \"b\" c", ",", "\"\""};
    CsvLineWriter out;
    for (const auto& t : texts) out.field(t);
    EXPECT_EQ(fieldsOf(out.bytes(), static_cast<int>(texts.size())), texts);
}

}  // namespace
}  // namespace tallowby
