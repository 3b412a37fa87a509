// A composed report as headings, kept lines and paragraphs for the typeset
// page style: the same words as the lines, sentences running on, the notes'
// line breaks kept.
#include "report/report_blocks.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "report/report_fixture.h"

namespace tallowby {
namespace {

using Kind = ReportBlock::Kind;

// Composes Jane's whole report 0 and turns the lines into blocks using the composer's kind for
// each line. The check makes sure the composer gives one kind for every line it returns.
struct Blocks : ::testing::Test {
    test::ReportFixture f;
    std::vector<ReportBlock> compose() {
        ReportComposer composer = f.composer();
        const auto& lines = composer.composeWholeReport(f.s.set.pupilTable[0], f.s.session.reportBuffer,
                                                        f.s.session.selectionGrid, 0);
        EXPECT_EQ(composer.lineKinds().size(), lines.size());
        return reportBlocks(lines, composer.lineKinds());
    }
};

// Eight blocks come out in this order: the title in capitals, the header items, the notes, the
// section heading, the subject heading, a paragraph, the second subject heading and its paragraph.
// In the notes, CRLF breaks and a blank line are kept and the trailing spaces of "Third.   " are
// trimmed. "X reads well" gains a full stop, and the two Reading sentences run on in one
// paragraph.
TEST_F(Blocks, HeaderNotesHeadingsAndParagraphs) {
    f.h.headerPrint.fill(1);
    f.h.reportTitle.set("Annual Review 2024");
    f.h.headerLabels[1].set("Name:");
    f.h.printSectionHeading[0] = 1;
    f.h.printSubjectHeadings[0] = 1;
    f.h.sectionHeadings[0].set("Strengths");
    f.h.subjectHeadings[0].set("Reading");
    f.h.subjectHeadings[1].set("Writing");
    f.h.newParagraphPerSubject = 1;
    f.s.session.reportBuffer.setNotes(0, "Met mum on Monday.\r\nSecond paragraph.\r\n\r\nThird.   ");
    f.choose(0, 0, 0, "X reads well");
    f.choose(0, 0, 1, "X enjoys stories.");
    f.choose(1, 0, 0, "X writes neatly.");

    const std::vector<ReportBlock> blocks = compose();
    ASSERT_EQ(blocks.size(), 8u);
    EXPECT_EQ(blocks[0].kind, Kind::Title);
    EXPECT_EQ(blocks[0].lines, std::vector<std::string>{"ANNUAL REVIEW 2024"});
    EXPECT_EQ(blocks[1].kind, Kind::Lines);  // the header items, each on its line
    EXPECT_NE(std::find(blocks[1].lines.begin(), blocks[1].lines.end(), "Name:Jane Smith"), blocks[1].lines.end());
    EXPECT_EQ(blocks[2].kind, Kind::Lines);  // the notes, their breaks kept
    EXPECT_EQ(blocks[2].lines, (std::vector<std::string>{"Met mum on Monday.", "Second paragraph.", "", "Third."}));
    EXPECT_EQ(blocks[3].kind, Kind::Heading);
    EXPECT_EQ(blocks[4].lines, std::vector<std::string>{"READING"});
    EXPECT_EQ(blocks[5].kind, Kind::Paragraph);
    EXPECT_EQ(blocks[5].lines, std::vector<std::string>{"Jane reads well. She enjoys stories."});
    EXPECT_EQ(blocks[6].lines, std::vector<std::string>{"WRITING"});
    // Writing starts a new paragraph, yet its first placeholder becomes the pronoun, not the name.
    EXPECT_EQ(blocks[7].lines, std::vector<std::string>{"She writes neatly."});
}

// With a paragraph per section, section 0's sentence and section 1's two sentences form separate
// paragraphs. The main-body test in style 2 sits between them as a Lines block of two lines: the
// test name and the raw score 12.
TEST_F(Blocks, ParagraphBreaksAndTestLinesFollowTheSettings) {
    f.h.newParagraphPerSection = 1;
    f.choose(0, 0, 0, "X reads well.");
    f.choose(0, 1, 0, "X needs help with spelling.");
    f.choose(0, 1, 1, "X tries hard.");
    f.showScores(0, {0});
    f.h.testStyle[0] = 2;  // one line per value
    f.score(0, 0, 0, 12);

    const std::vector<ReportBlock> blocks = compose();
    ASSERT_EQ(blocks.size(), 3u);
    EXPECT_EQ(blocks[0].kind, Kind::Paragraph);
    EXPECT_EQ(blocks[0].lines, std::vector<std::string>{"Jane reads well."});
    EXPECT_EQ(blocks[1].kind, Kind::Lines);  // the test's values, a line each
    EXPECT_EQ(blocks[1].lines.size(), 2u);
    EXPECT_EQ(blocks[1].lines[0], "Test Name: Reading Test");
    EXPECT_EQ(blocks[2].kind, Kind::Paragraph);
    EXPECT_EQ(blocks[2].lines, std::vector<std::string>{"She needs help with spelling. She tries hard."});
}

// textLines breaks at CRLF, LF and CR alike and trims trailing spaces; empty text gives one empty
// line. A blank title gives "Report" followed by the zero-based report index plus one, so index 2
// gives "Report 3", joined to the name by an en dash.
TEST(ReportBlocks, TextLinesAndTitle) {
    EXPECT_EQ(textLines("a\r\nb\nc\rd  "), (std::vector<std::string>{"a", "b", "c", "d"}));
    EXPECT_EQ(textLines(""), std::vector<std::string>{""});
    EXPECT_EQ(reportDocumentTitle("Jess Morgan", "Annual Review 2024", 0), "Jess Morgan \u2013 Annual Review 2024");
    EXPECT_EQ(reportDocumentTitle("Jess Morgan", "  ", 2), "Jess Morgan \u2013 Report 3");
}

}  // namespace
}  // namespace tallowby
