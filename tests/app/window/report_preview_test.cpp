// The report beside the grid: the same lines as a print run of the report on
// screen, each comment knowing its cell, the sentence just added marked.
#include <gtest/gtest.h>

#include "app/dialogs/dialog_fixture.h"
#include "app/printing/print_run.h"
#include "app/window/report_preview.h"
#include "app/window/subject_choices.h"

namespace tallowby::test {
namespace {

class ReportPreviewTest : public DialogFixture {
protected:
    void SetUp() override {
        DialogFixture::SetUp();
        s.set.pupilTable[0].christianName.set("Jess");
        s.set.pupilTable[0].surname.set("Morgan");
        s.set.pupilTable[0].gender.set("G");
        s.set.pupilTable[0].inUse = 1;
        for (int sec = 0; sec < kSections; ++sec) s.settings.headings.printSection[sec] = 1;
        s.settings.headings.headerPrint[0] = 1;  // the title line: not a comment
        for (int alt = 0; alt < 10; ++alt) {
            s.commentBank.setText(2, 0, 3, alt, "X reads book " + std::to_string(alt + 1) + ".");
            s.commentBank.setText(2, 1, 4, alt, "X writes line " + std::to_string(alt + 1) + ".");
            s.commentBank.setText(0, 0, 0, alt, "X counts to " + std::to_string(alt + 1) + ".");
        }
    }
    std::string printedLines() { return *composeRun(s, menuRequest(s, false, OutputKind::ScreenLines)); }
    static int cellNumber(int section, int item) { return item * kSections + section; }

    ReportPreview preview;
};

TEST_F(ReportPreviewTest, ShowsWhatAPrintRunOfTheReportOnScreenWrites) {
    preview.refresh(s);
    EXPECT_EQ(preview.text(), printedLines());
    EXPECT_EQ(preview.lineOfCell(2, cellNumber(0, 3)), -1);

    cell(0, 3) = 2;
    cell(1, 4) = 1;
    s.session.selectionGrid[gridIndex(0, 0, 0)] = 5;
    preview.refresh(s);
    EXPECT_EQ(preview.text(), printedLines());
    const int reads = preview.lineOfCell(2, cellNumber(0, 3));
    ASSERT_GE(reads, 0);
    EXPECT_EQ(preview.lines()[reads].text, "She reads book 2.");  // the name came with the first subject
    const int counts = preview.lineOfCell(0, cellNumber(0, 0));
    ASSERT_GE(counts, 0);
    EXPECT_EQ(preview.lines()[counts].text, "Jess counts to 5.");
    for (const PreviewLine& line : preview.lines()) {
        if (line.text.find("Morgan") != std::string::npos) {
            EXPECT_EQ(line.subject, -1);  // the header
        }
    }
}

TEST_F(ReportPreviewTest, MarksTheSentenceJustAddedOrChangedAndNoneOnAnotherPage) {
    preview.refresh(s);
    EXPECT_EQ(preview.markedLine(), -1);
    cell(0, 3) = 1;
    preview.refresh(s);
    ASSERT_GE(preview.markedLine(), 0);
    EXPECT_EQ(preview.markedLine(), preview.lineOfCell(2, cellNumber(0, 3)));

    cell(1, 4) = 3;  // added after the first: the new one is marked
    preview.refresh(s);
    EXPECT_EQ(preview.markedLine(), preview.lineOfCell(2, cellNumber(1, 4)));

    cell(0, 3) = 4;  // another alternative in a cell that had one
    preview.refresh(s);
    EXPECT_EQ(preview.markedLine(), preview.lineOfCell(2, cellNumber(0, 3)));

    preview.refresh(s);  // nothing changed
    EXPECT_EQ(preview.markedLine(), -1);
    cell(0, 3) = 0;  // taken away: nothing to mark
    preview.refresh(s);
    EXPECT_EQ(preview.markedLine(), -1);

    s.session.currentReport = 1;  // another report opened: its sentences are not new
    s.session.selectionGrid[gridIndex(0, 0, 0)] = 1;
    preview.refresh(s);
    EXPECT_EQ(preview.markedLine(), -1);
}

TEST_F(ReportPreviewTest, NoPupilOrReportLeavesItEmpty) {
    cell(0, 3) = 1;
    for (const auto& [pupil, report] : {std::pair{-1, 0}, std::pair{0, -1}, std::pair{kPupilSlots, 0}, std::pair{0, kReports}}) {
        s.session.currentPupil = pupil;
        s.session.currentReport = report;
        preview.refresh(s);
        EXPECT_TRUE(preview.lines().empty());
        EXPECT_EQ(preview.text(), "");
    }
}

TEST_F(ReportPreviewTest, SubjectsCountTheirCommentsAndScoredTests) {
    EXPECT_EQ(choicesPerSubject(s), (std::array<int, kSubjects>{}));
    cell(0, 3) = 2;
    cell(5, 29) = 10;
    s.session.selectionGrid[gridIndex(14, 0, 0)] = 1;
    s.session.selectionGrid[gridIndex(7, 0, 0)] = 11;  // only a damaged record holds this: no choice
    s.session.reportBuffer.setTestScore(0, 2, 1, 0, 13);
    s.session.reportBuffer.setTestScore(0, 2, 1, 3, 40);  // the same test: counted once
    s.session.reportBuffer.setTestScore(0, 4, 0, 6, 3);   // a range alone is no score
    const auto counts = choicesPerSubject(s);
    EXPECT_EQ(counts[2], 3);
    EXPECT_EQ(counts[14], 1);
    EXPECT_EQ(counts[7], 0);
    EXPECT_EQ(counts[4], 0);
    s.session.currentPupil = -1;
    EXPECT_EQ(choicesPerSubject(s)[2], 0);
}

TEST_F(ReportPreviewTest, TheKeyboardPassesColumnsWithoutTextsButNeverTheTests) {
    for (int item : {0, 1, 2, 3}) s.commentBank.setItemPresent(2, item, 1);
    EXPECT_FALSE(emptyColumn(s, 2, 3));
    EXPECT_TRUE(emptyColumn(s, 2, 4));
    EXPECT_TRUE(emptyColumn(s, 2, 24));
    EXPECT_FALSE(emptyColumn(s, 2, 25));
    EXPECT_EQ(nextUsedColumn(s, 2, 3, 1), 25);
    EXPECT_EQ(nextUsedColumn(s, 2, 25, -1), 3);
    EXPECT_EQ(nextUsedColumn(s, 2, 29, 1), 29);
    EXPECT_EQ(nextUsedColumn(s, 2, 0, -1), 0);
    EXPECT_EQ(nextUsedColumn(s, 2, 10, -1), 3);  // from an empty column the mouse left it on
    EXPECT_EQ(nextUsedColumn(s, 5, 0, 1), 25);   // a subject without texts: only the tests
}

}  // namespace
}  // namespace tallowby::test
