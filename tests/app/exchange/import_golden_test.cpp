// Files written by the export before the reader followed RFC 4180 (kept as
// golden files of the demonstration set) come back whole and without a
// problem under the options they were written with.
#include <gtest/gtest.h>

#include <fstream>
#include <iterator>

#include "app/exchange/import_table.h"
#include "store/dates.h"
#include "store/records_codec.h"

namespace tallowby {
namespace {

std::vector<uint8_t> bytesOf(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

TEST(ImportGolden, TheExportsOfTheDemonstrationSetReadWithoutAProblem) {
    const auto headname = bytesOf(std::string(TALLOWBY_APP_DIR) + "/SENDATA/headname");
    ASSERT_EQ(headname.size(), kHeadingsRecordLength);
    const HeadingsRecord headings =
        decodeHeadings(std::span<const uint8_t, kHeadingsRecordLength>(headname.data(), kHeadingsRecordLength));
    for (const char* name : {"class1-report1.export.csv", "class2-report1.export.csv"}) {
        const auto file = bytesOf(std::string(TALLOWBY_SOURCE_DIR) + "/tests/cli/golden/" + name);
        const ImportTable table = readImportFile(headings, file);
        EXPECT_TRUE(table.headerSkipped) << name;
        EXPECT_EQ(table.importLast(), 5) << name;
        EXPECT_TRUE(table.problems.empty()) << name << ": " << problemListLine(table.problems.front());
        EXPECT_EQ(table.refusedCount(), 0) << name;
    }
    const auto file = bytesOf(std::string(TALLOWBY_SOURCE_DIR) + "/tests/cli/golden/class1-report1.export.csv");
    const ImportTable table = readImportFile(headings, file);
    const ImportRecord& tom = table.records[0];
    EXPECT_EQ(tom.surname.trimmed(), "Atkins");
    EXPECT_EQ(tom.dateOfBirth, dateValue(2016, 3, 14));
    EXPECT_EQ(tom.testValues[ImportRecord::testIndex(0, 0, 0)], 22);  // "21" stored as 21 + 1
    EXPECT_EQ(table.summaries[0].rfind("Tom Atkins B dob:14/3/16 Stage:2 Scores: 21 84 ! 14 6 9 Below Average", 0), 0u)
        << table.summaries[0];
}

}  // namespace
}  // namespace tallowby
