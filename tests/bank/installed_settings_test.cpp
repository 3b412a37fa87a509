// The installed test names and headings: exact file sizes, and settings that
// give a teacher a readable first report.
#include <gtest/gtest.h>

#include <set>
#include <span>

#include "bank/installed_files.h"
#include "store/records_codec.h"

namespace tallowby {
namespace {

TEST(InstalledSettings, TestNamesNameEveryTest) {
    const std::string bytes = test::fileBytes(test::kAppDir + "/SENDATA/testname");
    // The file must be exactly one fixed-length record per subject, with nothing before, between
    // or after them.
    ASSERT_EQ(bytes.size(), kSubjects * kTestRecordLength);
    for (int s = 0; s < kSubjects; ++s) {
        // Subject s starts at s record lengths into the file, so subject 2 starts after two
        // records.
        const auto* record = reinterpret_cast<const uint8_t*>(bytes.data()) + s * kTestRecordLength;
        const TestNames names = decodeTestNames(std::span<const uint8_t, kTestRecordLength>(record, kTestRecordLength));
        // Blank names fail once trimmed, so a name of spaces counts as missing.
        for (int t = 0; t < kTests; ++t) EXPECT_NE(names.testName[t].trimmed(), "") << "subject " << s + 1;
    }
}

TEST(InstalledSettings, HeadingsGiveAReadableFirstReport) {
    const std::string bytes = test::fileBytes(test::kAppDir + "/SENDATA/headname");
    ASSERT_EQ(bytes.size(), kHeadingsRecordLength);
    const HeadingsRecord h = decodeHeadings(
        std::span<const uint8_t, kHeadingsRecordLength>(reinterpret_cast<const uint8_t*>(bytes.data()), kHeadingsRecordLength));

    // The subject buttons show three letters: they must tell the subjects apart.
    std::set<std::string> buttons;
    // The set keeps one copy of each three-letter prefix, so its size reaches kSubjects only when
    // every prefix differs. A shorter heading gives its whole trimmed text.
    for (const auto& heading : h.subjectHeadings) buttons.insert(heading.trimmed().substr(0, 3));
    EXPECT_EQ(buttons.size(), static_cast<std::size_t>(kSubjects));
    for (const auto& heading : h.sectionHeadings) EXPECT_NE(heading.trimmed(), "");
    // Only the first eight test headings and ranges are checked.
    for (int k = 0; k < 8; ++k) {
        EXPECT_NE(h.testHeadings[k].trimmed(), "") << "test heading " << k + 1;
        EXPECT_NE(h.testRanges[k].trimmed(), "") << "range " << k + 1;
    }
    // For both places, the flag at index 5 must match the one at index 4.
    for (int place = 0; place < 2; ++place) EXPECT_EQ(h.testScoreFlags[place][5], h.testScoreFlags[place][4]);
    for (int k = 0; k < 7; ++k) EXPECT_EQ(h.headerPrint[k], 1);
    // Every section must have all three print flags set.
    for (int c = 0; c < kSections; ++c) EXPECT_TRUE(h.printSection[c] && h.printSectionHeading[c] && h.printSubjectHeadings[c]);
    EXPECT_EQ(h.testDisplay[0], 1);
    EXPECT_EQ(h.charsPerLine, 80);
    EXPECT_EQ(h.linesPerPage, 60);
    EXPECT_EQ(h.listOrder, (std::array<int16_t, 4>{2, 1, -1, -1}));  // surname, then Christian name
}

}  // namespace
}  // namespace tallowby
