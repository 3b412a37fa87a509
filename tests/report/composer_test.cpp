// The report composer: header, order of comments, headings, paragraph breaks,
// name use and the CSV row.
#include <gtest/gtest.h>

#include <algorithm>

#include "report/report_fixture.h"
#include "store/dates.h"

namespace tallowby {
namespace {

using Lines = std::vector<std::string>;

// Choices are given out of order; the output runs by section, then subject, then item. The
// surrounding spaces of "  X is kind  " are dropped, and "neatly." gets no second full stop.
TEST(Composer, CommentsOnlyInSectionSubjectItemOrder) {
    test::ReportFixture f;
    f.choose(1, 0, 3, "X reads");
    f.choose(0, 1, 0, "X counts");
    f.choose(0, 0, 7, "X writes neatly.");
    f.choose(0, 0, 2, "  X is kind  ");
    EXPECT_EQ(f.compose(), (Lines{"Jane is kind.", "She writes neatly.", "She reads.", "She counts."}));
}

// Only the first X becomes the name; later ones become she, lower case mid-sentence. X's becomes
// Jane's, and his becomes her for a girl.
TEST(Composer, GirlWithPronounsReadsAsWorkedExamples) {
    test::ReportFixture f;
    f.choose(0, 0, 0, "X likes reading");
    f.choose(0, 0, 1, "X is able to hold his pencil");
    f.choose(0, 0, 2, "X's parent will help him");
    f.choose(0, 0, 3, "When X reads, he points to the words");
    EXPECT_EQ(f.compose(), (Lines{"Jane likes reading.", "She is able to hold her pencil.",
                                  "Jane's parent will help her.", "When she reads, she points to the words."}));
}

// The items are a and b (subject 0, section 0), c (subject 1), and d (subject 0, section 1). By
// default the name is used once. Starting a section brings it back at d. Starting a subject brings
// it back at c and again at d.
TEST(Composer, NameSettingsResetToTheName) {
    test::ReportFixture f;
    f.pupil("Tom", "Brown", "B");
    f.choose(0, 0, 0, "X a");
    f.choose(0, 0, 1, "X b");
    f.choose(1, 0, 0, "X c");
    f.choose(0, 1, 0, "X d");
    EXPECT_EQ(f.compose(), (Lines{"Tom a.", "He b.", "He c.", "He d."}));
    f.h.nameAtSectionStart = 1;
    EXPECT_EQ(f.compose(), (Lines{"Tom a.", "He b.", "He c.", "Tom d."}));
    f.h.nameAtSectionStart = 0;
    f.h.nameAtSubjectStart = 1;
    EXPECT_EQ(f.compose(), (Lines{"Tom a.", "He b.", "Tom c.", "Tom d."}));
}

// The full stop is added even after a question mark, and empty text still gives a lone full stop.
TEST(Composer, ClosingPunctuationAndEmptyText) {
    test::ReportFixture f;
    f.choose(0, 0, 0, "Does X know?");
    f.choose(0, 0, 1, "");
    EXPECT_EQ(f.compose(), (Lines{"Does Jane know?.", "."}));
}

// The title is trimmed and upper-cased, and the label "Name: " loses its trailing space. Dates
// come out day/month/two-digit year without leading zeros. Notes of only spaces give no line. The
// final empty line is the paragraph break after the header.
TEST(Composer, HeaderItemsAndParagraph) {
    test::ReportFixture f;
    f.h.headerPrint.fill(1);
    f.h.reportTitle.set("  Annual review");
    const char* labels[5] = {"Date:", "Name: ", "Born:", "Class:", "Stage:"};
    for (int k = 0; k < 5; ++k) f.h.headerLabels[k].set(labels[k]);
    f.h.newParagraphPerSection = 1;
    PupilEntry& p = f.s.set.pupilTable[0];
    p.reportDates[0] = dateValue(2000, 3, 5);
    p.dateOfBirth = dateValue(1993, 11, 17);
    f.s.session.reportBuffer.setNotes(0, "   ");  // only spaces: no notes line
    EXPECT_EQ(f.compose(), (Lines{"ANNUAL REVIEW", "Date:5/3/00", "Name:Jane Smith", "Born:17/11/93",
                                  "Class:Year 3", "Stage:0", ""}));
}

// A printed header item with no value, here the unset report date, gives no line. An empty name
// still leaves its label.
TEST(Composer, HeaderWithoutValuesAndEmptyNames) {
    test::ReportFixture f;
    f.h.headerPrint[2] = 1;  // name
    f.h.headerPrint[1] = 1;  // date: none
    f.h.headerLabels[1].set("Name:");
    f.pupil("", "", "G");
    EXPECT_EQ(f.compose(), (Lines{"Name:"}));
    // The title alone never starts a paragraph; an empty title still gives a line.
    f.h.headerPrint = {1, 0, 0, 0, 0, 0, 0};
    f.h.newParagraphPerSection = 1;
    EXPECT_EQ(f.compose(), (Lines{""}));
}

// The Needs heading never appears because section 1 has no choices. Each subject ends with an
// empty line, and the section adds one more.
TEST(Composer, HeadingsOnlyWhereThereIsContent) {
    test::ReportFixture f;
    f.h.sectionHeadings[0].set("Strengths");
    f.h.sectionHeadings[1].set("Needs");
    f.h.subjectHeadings[0].set("English");
    f.h.subjectHeadings[2].set("Maths");
    f.h.printSectionHeading.fill(1);
    f.h.printSubjectHeadings.fill(1);
    f.h.newParagraphPerSection = 1;
    f.h.newParagraphPerSubject = 1;
    f.choose(0, 0, 0, "X reads");
    f.choose(2, 0, 4, "X adds");
    EXPECT_EQ(f.compose(), (Lines{"STRENGTHS", "ENGLISH", "Jane reads.", "", "MATHS", "She adds.", "", ""}));
    // Subject paragraphs need the subject heading setting.
    f.h.printSubjectHeadings.fill(0);
    EXPECT_EQ(f.compose(), (Lines{"STRENGTHS", "Jane reads.", "She adds.", ""}));
}

// Only subject 3 is composed, so its sentence takes the name even though another subject has a
// choice. The heading of the section it falls in is still printed.
TEST(Composer, ViewPartComposesOneSubject) {
    test::ReportFixture f;
    f.h.sectionHeadings[0].set("Strengths");
    f.h.sectionHeadings[1].set("Needs");
    f.h.printSectionHeading.fill(1);
    f.choose(0, 1, 0, "X reads");
    f.choose(3, 0, 0, "X runs");
    EXPECT_EQ(f.compose(ReportScope::oneSubject(3)), (Lines{"STRENGTHS", "Jane runs."}));
}

// In the CSV only section 0 is printed. A heading flag on an unprinted section adds nothing, and
// the text field keeps a trailing space.
TEST(Composer, UnprintedSectionStillResetsTheName) {
    test::ReportFixture f;
    f.h.printSection[1] = 0;
    f.h.nameAtSectionStart = 1;
    f.choose(0, 0, 0, "X a");
    f.choose(0, 0, 1, "X b");
    f.choose(0, 1, 0, "X hidden");
    f.choose(0, 2, 0, "X c");
    EXPECT_EQ(f.compose(), (Lines{"Jane a.", "She b.", "Jane c."}));
    f.h.printSection.fill(0);
    f.h.printSection[0] = 1;
    f.h.printSectionHeading[2] = 1;
    std::string expected = "\"Jane a. She b. \"";
    for (int i = 0; i < 14; ++i) expected += ",\"\"";
    EXPECT_EQ(f.composeCsv(), expected + "\r\n");
}

// 15 subjects × 6 sections × 7 items gives 630 choices. Each one must appear as a line and as a
// "Line." in the CSV row.
TEST(Composer, EveryLineIsKeptBeyondFiveHundred) {
    test::ReportFixture f;
    for (int subject = 0; subject < 15; ++subject)
        for (int section = 0; section < 6; ++section)
            for (int item = 0; item < 7; ++item) f.choose(subject, section, item, "Line");
    EXPECT_EQ(f.compose().size(), 630u);
    const std::string csv = f.composeCsv();
    size_t count = 0;
    for (size_t at = csv.find("Line."); at != std::string::npos; at = csv.find("Line.", at + 1)) ++count;
    EXPECT_EQ(count, 630u);
}

// A cell holding 14 is read as no choice, so only the item 0 sentence is composed.
TEST(Composer, DamagedCellValueCountsAsNoChoice) {
    test::ReportFixture f;
    f.choose(0, 0, 0, "X reads");
    f.s.session.selectionGrid[gridIndex(0, 0, 1)] = 14;
    EXPECT_EQ(f.compose(), (Lines{"Jane reads."}));
}

// One composer over a run: every report starts afresh with its own pupil's
// name and gender, and a CSV row leaves nothing behind for the next report.
TEST(Composer, OneComposerForManyReports) {
    // Tom goes in slot 1 and Jane stays in slot 0. headerPrint[6] prints the notes line.
    test::ReportFixture f;
    f.pupil("Tom", "Brown", "B", 1);
    f.h.newParagraphPerSection = 1;
    f.h.headerPrint[6] = 1;
    f.s.session.reportBuffer.setNotes(0, "Notes");
    f.choose(0, 0, 0, "X reads his book");
    f.choose(0, 0, 1, "X writes");
    ReportComposer composer = f.composer();
    const auto composeFor = [&](int slot, CsvRowWriter* row = nullptr) {
        return composer.composeWholeReport(f.s.set.pupilTable[slot], f.s.session.reportBuffer, f.s.session.selectionGrid, 0, row);
    };
    // Jane's report gets an empty paragraph line after the notes. Tom's, composed with a row
    // writer, has none, and Jane's afterwards has it again.
    EXPECT_EQ(composeFor(0), (Lines{"Notes", "", "Jane reads her book.", "She writes."}));
    CsvRowWriter row;
    EXPECT_EQ(composeFor(1, &row), (Lines{"Notes", "Tom reads his book.", "He writes."}));
    // The notes field comes first, then the report text run on, each with a trailing space before
    // the closing quote.
    EXPECT_EQ(row.text().substr(0, 42), "\"Notes \",\"Tom reads his book. He writes. \"");
    EXPECT_EQ(composeFor(0), (Lines{"Notes", "", "Jane reads her book.", "She writes."}));
    EXPECT_TRUE(composer.compose(f.s.set.pupilTable[0], f.s.session.reportBuffer, f.s.session.selectionGrid, 8,
                                 ReportScope::wholeReport())
                    .empty());
}

// Each field is quoted and ends with a space. The empty fields after the report text make up a
// fixed count.
TEST(ComposerCsv, RowOfTheExample) {
    test::ReportFixture f;
    f.h.headerPrint[0] = 1;
    f.h.headerPrint[2] = 1;
    f.h.reportTitle.set("Annual review");
    f.h.headerLabels[1].set("Name:");
    f.h.sectionHeadings[0].set("Strengths");
    f.h.printSectionHeading[0] = 1;
    f.h.newParagraphPerSection = 1;  // paragraph breaks give nothing in a CSV row
    f.choose(0, 0, 0, "X reads well");
    f.choose(0, 0, 1, "X writes neatly");
    std::string expected = "\"ANNUAL REVIEW \",\"Name:Jane Smith \",\"STRENGTHS \",\"Jane reads well. She writes neatly. \"";
    for (int i = 0; i < 14 + 5 * 15; ++i) expected += ",\"\"";
    EXPECT_EQ(f.composeCsv(), expected + "\r\n");
}

// Counting quote characters counts fields only while no text holds a quote. Scores, notes and a
// choice must not change that count.
TEST(ComposerCsv, SameFieldsWhateverThePupilHas) {
    test::ReportFixture f;
    f.h.headerPrint.fill(1);
    f.h.printSectionHeading.fill(1);
    f.h.printSubjectHeadings.fill(1);
    f.showScores(1, {0});
    const auto fields = [](const std::string& row) { return std::count(row.begin(), row.end(), '"'); };
    const std::string empty = f.composeCsv();
    f.choose(4, 2, 9, "X sings");
    f.score(0, 0, 0, 12);
    f.s.session.reportBuffer.setNotes(0, "Notes");
    const std::string full = f.composeCsv();
    EXPECT_NE(empty, full);
    EXPECT_EQ(fields(empty), fields(full));
}

// The quotes around yes are doubled inside the field, and the next field starts empty.
TEST(ComposerCsv, QuotesInsideAFieldAreDoubled) {
    test::ReportFixture f;
    f.h.printSection.fill(0);
    f.h.printSection[0] = 1;
    f.choose(0, 0, 0, "X said \"yes\"");
    const std::string row = f.composeCsv();
    EXPECT_EQ(row.substr(0, 25), "\"Jane said \"\"yes\"\". \",\"\",");
}

}  // namespace
}  // namespace tallowby
