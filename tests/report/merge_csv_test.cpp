// The mail merge file: plain columns under readable names, each subject's
// paragraphs in its own column, the whole report with its paragraphs, and no
// field a spreadsheet would run as a formula.
#include <gtest/gtest.h>

#include "exchange/csv_records.h"
#include "report/merge_csv.h"
#include "report/report_fixture.h"
#include "store/dates.h"

namespace tallowby {
namespace {

// The project's CSV reader is used, so tests compare field values after unquoting rather than raw
// bytes.
std::vector<std::vector<std::string>> readCsv(const std::string& bytes) {
    CsvRecordReader reader(std::span(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size()));
    std::vector<std::vector<std::string>> rows;
    CsvRecord record;
    while (reader.next(record)) {
        std::vector<std::string>& row = rows.emplace_back();
        for (std::size_t i = 0; i < record.keptCount(); ++i) row.push_back(record.text(i));
    }
    return rows;
}

// Every field is quoted, with inner quotes doubled. Text starting with =, +, -, @, a tab or a line
// break gets a leading apostrophe. CR LF and lone CR become LF. Signs later in the text, or an
// apostrophe already at the start, add nothing.
TEST(MergeCsv, FieldsQuotedAndFormulasKeptAsText) {
    const struct {
        const char* text;
        const char* written;
    } cases[] = {
        {"", R"("")"},
        {"Smith, Jr", R"("Smith, Jr")"},
        {R"(said "wow")", R"("said ""wow""")"},
        {"=2+3", R"("'=2+3")"},
        {"+44 20 7946 0000", R"("'+44 20 7946 0000")"},
        {"-5 in the test", R"("'-5 in the test")"},
        {"@mention", R"("'@mention")"},
        {"\tindented", "\"'\tindented\""},
        {"\r\nafter a blank line", "\"'\nafter a blank line\""},
        {"=HYPERLINK(\"x\")", R"~("'=HYPERLINK(""x"")")~"},
        {"first\r\nsecond\rthird\nfourth", "\"first\nsecond\nthird\nfourth\""},
        {"a=b, c-d", R"("a=b, c-d")"},
        {"'quoted already", R"("'quoted already")"},
    };
    for (const auto& c : cases) {
        std::string out;
        appendMergeField(out, c.text);
        EXPECT_EQ(out, c.written) << c.text;
    }
}

// Ten fixed columns come first, then fifteen subject columns, then Report. An empty heading
// becomes "Subject n" with n counted from 1. A heading that clashes with an earlier name, ignoring
// case, gets its subject number appended.
TEST(MergeCsv, ColumnsNamedForAMailMerge) {
    HeadingsRecord h;
    h.subjectHeadings[0].set("  Reading ");
    h.subjectHeadings[1].set("Notes");      // the name of another column
    h.subjectHeadings[2].set("reading");    // the same name in other letters
    h.subjectHeadings[4].set("Ça va");
    const std::vector<std::string> names = mergeColumnNames(h);
    const std::vector<std::string> expected = {
        "First name", "Surname", "Full name", "He/She", "His/Her", "Class", "Date of birth", "Report date",
        "SEN stage", "Notes", "Reading", "Notes 2", "reading 3", "Subject 4", "Ça va", "Subject 6", "Subject 7",
        "Subject 8", "Subject 9", "Subject 10", "Subject 11", "Subject 12", "Subject 13", "Subject 14",
        "Subject 15", "Report"};
    EXPECT_EQ(names, expected);
}

// Jane has choices in subjects 0 and 2 across sections 0 and 1. Her notes start with a formula
// sign and hold a CR LF.
struct MergeRun : ::testing::Test, test::ReportFixture {
    MergeRun() {
        h.headerPrint = {1, 0, 1, 0, 0, 0, 1};
        h.reportTitle.set("Annual review");
        h.headerLabels[1].set("Name:");
        h.newParagraphPerSection = 1;
        h.printSubjectHeadings[0] = 1;
        h.subjectHeadings[0].set("Reading");
        h.subjectHeadings[2].set("Maths");
        PupilEntry& jane = s.set.pupilTable[0];
        jane.dateOfBirth = dateValue(2015, 4, 9);
        jane.reportDates[0] = dateValue(2024, 7, 1);
        jane.senStage = 3;
        s.session.reportBuffer.setNotes(0, "  =2+3\r\nSecond line  ");
        choose(0, 0, 0, "X reads");
        choose(0, 0, 1, "X spells");
        choose(2, 0, 0, "X counts");
        choose(0, 1, 0, "X listens");
    }

    // One merge CSV run is composed for the single entry {0, 0}, and its bytes are returned.
    std::string run(OutputEncoding encoding = OutputEncoding::Utf8) {
        PrintRequest request;
        request.entries = {{0, 0}};
        request.kind = OutputKind::MergeCsv;
        request.encoding = encoding;
        return composeRun(s, request).value();
    }
};

TEST_F(MergeRun, OneRowOfPlainValuesUnderTheNames) {
    const std::string bytes = run();
    ASSERT_TRUE(bytes.starts_with("\xEF\xBB\xBF")) << "UTF-8 with its mark, as the other CSV files";
    EXPECT_NE(bytes.find("\r\n\"Jane\",\"Smith\""), std::string::npos) << "rows end CR LF";
    const auto rows = readCsv(bytes);
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[0], mergeColumnNames(h));
    ASSERT_EQ(rows[1].size(), rows[0].size());
    // The first ten fields are the fixed pupil columns. The notes are trimmed, their CR LF becomes
    // LF, and the leading = gets an apostrophe.
    const std::vector<std::string> pupil(rows[1].begin(), rows[1].begin() + 10);
    EXPECT_EQ(pupil, (std::vector<std::string>{"Jane", "Smith", "Jane Smith", "she", "her", "Year 3", "9/4/15",
                                               "1/7/24", "3", "'=2+3\nSecond line"}));
    // Each subject: one paragraph for each section it has sentences in.
    EXPECT_EQ(rows[1][10], "Jane reads. She spells.\n\nShe listens.");
    // Subject 1 has no choices, so its column is empty but present.
    EXPECT_EQ(rows[1][11], "");
    EXPECT_EQ(rows[1][12], "She counts.");
    // The report as composed: headings and header items on lines of their
    // own, a subject's sentences run on, paragraphs apart by an empty line.
    EXPECT_EQ(rows[1].back(),
              "ANNUAL REVIEW\nName:Jane Smith\n=2+3\nSecond line\n\n"  // inside the field: no formula
              "READING\nJane reads. She spells.\nMATHS\nShe counts.\nShe listens.");
}

TEST_F(MergeRun, RowsAlikeWhateverTheLayoutSettings) {
    // Every place the composer can put a subject's text: section headings,
    // a subject without content, tests in the separate section at the end.
    h.printSectionHeading.fill(1);
    h.sectionHeadings[0].set("Strengths");
    h.newParagraphPerSubject = 1;
    h.printSection[3] = 0;
    choose(4, 3, 0, "X is not printed");
    score(0, 0, 0, 12);
    showScores(1, {0});
    h.testPosition = 6;
    h.testSectionHeading.set("Tests");
    const auto rows = readCsv(run());
    ASSERT_EQ(rows.size(), 2u);
    ASSERT_EQ(rows[1].size(), rows[0].size());
    // The test result joins subject 0's column as a paragraph of its own, after the sections'
    // paragraphs.
    EXPECT_EQ(rows[1][10], "Jane reads. She spells.\n\nShe listens.\n\nOn the Reading Test Jane achieved a Raw Score of 12.");
    // Subject 4's only choice lies in section 3, whose printing is switched off.
    EXPECT_EQ(rows[1][14], "") << "a section the settings leave out is left out here too";
    const std::string& report = rows[1].back();
    EXPECT_NE(report.find("STRENGTHS\nREADING\nJane reads. She spells.\n\nMATHS\nShe counts.\n\n"), std::string::npos)
        << report;
    EXPECT_TRUE(report.ends_with("TESTS\nOn the Reading Test Jane achieved a Raw Score of 12.")) << report;
}

TEST_F(MergeRun, Windows1252OnRequestAndRefusedWhenItCannotWrite) {
    s.set.pupilTable[0].christianName.set("Zoë");
    const std::string bytes = run(OutputEncoding::Windows1252);
    // Windows-1252 output has no byte-order mark, and ë is written as the single byte 0xEB.
    EXPECT_TRUE(bytes.starts_with("\"First name\"")) << "no byte-order mark";
    EXPECT_NE(bytes.find("\"Zo\xEB\""), std::string::npos);
    // ę has no Windows-1252 byte, so the run throws UnwritableTextError instead of writing.
    h.subjectHeadings[1].set("Język");
    EXPECT_THROW(run(OutputEncoding::Windows1252), UnwritableTextError);
}

}  // namespace
}  // namespace tallowby
