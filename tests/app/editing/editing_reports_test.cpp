// Report details, transfer between reports, deleting a report, naming a
// class, the views and the buttons' needs.
#include <gtest/gtest.h>

#include "app/editing/editing_buttons.h"
#include "app/editing/editing_class.h"
#include "app/editing/editing_reports.h"
#include "app/editing/editing_rules.h"
#include "app/editing/editing_view.h"
#include "app/report_buffer.h"
#include "editing_fixture.h"
#include "store/dates.h"

namespace tallowby::test {
namespace {

class EditingReports : public EditingFixture {
protected:
    // Cat Brown (slot 2, on screen): report 2 has a date, stage, notes, one
    // choice and one test value; report 1 has its own date and stage.
    void SetUp() override {
        EditingFixture::SetUp();
        PupilEntry& cat = s.set.pupilTable[2];
        cat.reportDates[0] = dateValue(1999, 9, 1);
        cat.reportStages[0] = 1;
        cat.reportDates[1] = dateValue(2000, 3, 5);
        cat.reportStages[1] = 4;
        s.session.reportBuffer.setNotes(1, "Second report notes");
        // setSelection packs subject * 16 + alternative and item * 8 + section. Here that is
        // subject 5, alternative 2, item 7 and section 3, which is why grid cell (5, 3, 7) later
        // holds 2.
        s.session.reportBuffer.setSelection(1, 0, 5 * 16 + 2, 7 * 8 + 3);
        s.session.reportBuffer.setSelectionCount(1, 1);
        // A test value of 99 on report 2. The transfer test expects it copied and the delete test
        // expects it cleared.
        s.session.reportBuffer.setTestScore(1, 4, 2, 0, 99);
        s.session.selectionGrid[gridIndex(0, 0, 0)] = 1;  // report 1's own choice on screen
    }
};

TEST_F(EditingReports, DetailsShowTheReportAndItsTransferButtons) {
    // Today's date is read both before and after the form is built, and the date boxes are
    // compared only when both reads fall on the same day.
    const DateBoxes today = dateBoxes(todayDate());
    const ReportForm form = reportFormFrom(s, 2, 2);  // report 3: never dated, so today is proposed
    // The number is padded to two places. Nothing follows ": " because report 3 has no date.
    EXPECT_EQ(form.frameCaption, "Report  3: ");
    if (dateBoxes(todayDate()).day == today.day) {  // not across midnight
        EXPECT_EQ(form.day + "/" + form.month + "/" + form.year, today.day + "/" + today.month + "/" + today.year);
    }
    EXPECT_EQ(form.notes, "");  // the box shows no padding
    // Transfer captions show the day and month padded to two places and the year in four digits.
    // Report 3, being undated, shows no date.
    EXPECT_EQ(form.transferCaptions[1], "Report  2:  5/ 3/ 2000");
    EXPECT_EQ(form.transferCaptions[2], "Report  3: ");
    EXPECT_EQ(form.report, 2);
    const ReportForm second = reportFormFrom(s, 2, 1);
    EXPECT_EQ(second.notes, "Second report notes");
    // The form's own boxes carry no padding, and the year has two digits.
    EXPECT_EQ(second.day + "/" + second.month + "/" + second.year, "5/3/00");
    EXPECT_EQ(second.stage, "4");
}

TEST_F(EditingReports, DetailsConfirmedWriteDateAndStageAtOnceAndKeepNotesInTheBuffer) {
    const auto recordsBefore = fileBytes(s.set.reportStorePath);
    dialogs.onReport = [](ReportForm& f, const auto&) {
        f.day = "7";
        f.month = "12";
        f.year = "03";
        f.stage = "2";
        // The notes are 15 + 300 characters, more than the 298 a report keeps.
        f.notes = "Settled well.\r\n" + std::string(300, 'x');
        return true;
    };
    chooserButtonClicked(s, dialogs, kReportDetailsButton);

    // OK writes the date and stage to the pupil table at once: 7/12/03 gives 7 December 2003.
    EXPECT_EQ(pupilOnDisk(2).reportDates[0], dateValue(2003, 12, 7));
    EXPECT_EQ(pupilOnDisk(2).reportStages[0], 2);
    // The notes are cut to their first 298 characters and held only in the report buffer.
    EXPECT_EQ(s.session.reportBuffer.notes(0), ("Settled well.\r\n" + std::string(300, 'x')).substr(0, 298));
    EXPECT_EQ(s.session.lists.reportEntries[0], "Report:  1:  7/ 12/ 2003");
    EXPECT_EQ(fileBytes(s.set.reportStorePath), recordsBefore);  // notes go when the pupil is left
}

TEST_F(EditingReports, EmptyOrInvalidBoxesKeepTheStoredDate) {
    // Both an all-empty date and a non-numeric year must leave report 1's 1 September 1999 date in
    // place. With "xx" the day and month are filled, so only the year is wrong.
    for (const char* year : {"", "xx"}) {
        dialogs.onReport = [&](ReportForm& f, const auto&) {
            f.day = year[0] ? "1" : "";
            f.month = year[0] ? "1" : "";
            f.year = year;
            return true;
        };
        chooserButtonClicked(s, dialogs, kReportDetailsButton);
        EXPECT_EQ(pupilOnDisk(2).reportDates[0], dateValue(1999, 9, 1)) << "year '" << year << "'";
    }
}

TEST_F(EditingReports, TransferThenCancelKeepsTheCopyButNotTheOtherDetails) {
    std::string shownNotes;
    // transfer(1) copies report 2 into report 1, the report on screen, and returns its notes. The
    // copy takes effect at once and survives Cancel, but the stage typed afterwards is dropped.
    dialogs.onReport = [&](ReportForm& f, const std::function<std::string(int)>& transfer) {
        shownNotes = transfer(1);
        f.notes = shownNotes;
        f.stage = "5";
        return false;  // Cancel
    };
    chooserButtonClicked(s, dialogs, kReportDetailsButton);

    EXPECT_EQ(shownNotes, "Second report notes");
    // The buffer pads notes to 298: 19 characters plus 279 spaces.
    EXPECT_EQ(s.session.reportBuffer.notes(0), shownNotes + std::string(279, ' '));
    EXPECT_EQ(s.session.reportBuffer.selectionCount(0), 1);
    EXPECT_EQ(s.session.reportBuffer.testScore(0, 4, 2, 0), 99);
    // The grid now shows report 2's choice in place of report 1's own one.
    EXPECT_EQ(s.session.selectionGrid[gridIndex(5, 3, 7)], 2);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(0, 0, 0)], 0);
    // The date and stage of report 1 remain those set in SetUp.
    EXPECT_EQ(s.set.pupilTable[2].reportDates[0], dateValue(1999, 9, 1));
    EXPECT_EQ(s.set.pupilTable[2].reportStages[0], 1);
    // The source is untouched.
    EXPECT_EQ(s.session.reportBuffer.notes(1), s.session.reportBuffer.notes(0));
    EXPECT_EQ(s.session.reportBuffer.selectionCount(1), 1);
}

TEST_F(EditingReports, DeleteReportAsksThenClearsItEverywhere) {
    // Chooses report 2, at index 1.
    reportChosen(s, 1);
    ui.answers = {false};
    chooserButtonClicked(s, dialogs, kDeleteReportButton);
    EXPECT_EQ(ui.questions.back(), "Are you sure you want to delete the data in this report?");
    EXPECT_EQ(s.set.pupilTable[2].reportDates[1], dateValue(2000, 3, 5));

    ui.answers = {true};
    chooserButtonClicked(s, dialogs, kDeleteReportButton);
    // Yes clears every part of report 2. Its list line loses the date, the pupil table stores date
    // 0.0 and stage 0, the choice and test value go, the notes become 298 spaces, and its grid
    // cell empties.
    EXPECT_EQ(s.session.lists.reportEntries[1], "Report:  2: ");
    EXPECT_EQ(pupilOnDisk(2).reportDates[1], 0.0);
    EXPECT_EQ(pupilOnDisk(2).reportStages[1], 0);
    EXPECT_EQ(s.session.reportBuffer.selectionCount(1), 0);
    EXPECT_EQ(s.session.reportBuffer.testScore(1, 4, 2, 0), 0);
    EXPECT_EQ(s.session.reportBuffer.notes(1), std::string(298, ' '));
    EXPECT_EQ(s.session.selectionGrid[gridIndex(5, 3, 7)], 0);
    EXPECT_EQ(s.set.pupilTable[2].reportDates[0], dateValue(1999, 9, 1));  // other reports stay
}

TEST_F(EditingReports, ClassNameIsStoredTrimmedAndWrittenOnlyOnOk) {
    // Class index 2 is named "Form 3" in the small set.
    classChosen(s, 2);
    ClassForm seen;
    dialogs.onClass = [&](ClassForm& f) {
        seen = f;
        f.name = "  Year 3  ";
        return true;
    };
    chooserButtonClicked(s, dialogs, kClassDetailsButton);
    EXPECT_EQ(seen.caption, "Name for class:  3");
    EXPECT_EQ(seen.name, "Form 3");
    std::array<uint8_t, kClassRecordLength> bytes{};
    fileio::readAt(s.set.classTablePath, 2 * kClassRecordLength, bytes);
    // The first 24 bytes of a class record hold its name, trimmed and padded with spaces.
    EXPECT_EQ(std::string(bytes.begin(), bytes.begin() + 24), "Year 3" + std::string(18, ' '));
    EXPECT_EQ(s.session.lists.classEntries[2], "Class  3: Year 3" + std::string(18, ' '));
    EXPECT_EQ(s.session.lists.classSelected, 2);

    // A cancelled dialog must leave the class file byte for byte as it was.
    const auto before = fileBytes(s.set.classTablePath);
    dialogs.onClass = [](ClassForm& f) {
        f.name = "Ignored";
        return false;
    };
    chooserButtonClicked(s, dialogs, kClassDetailsButton);
    EXPECT_EQ(fileBytes(s.set.classTablePath), before);
}

TEST_F(EditingReports, ViewsComposeTheGridAsItStands) {
    // The text arguments are subject, section, item and alternative. A grid value of 1 picks
    // alternative 0, as SetUp's cell (0, 0, 0) = 1 brings out "X reads well".
    s.commentBank.setText(0, 0, 0, 0, "X reads well");
    s.commentBank.setText(3, 0, 1, 0, "X counts to ten");
    s.session.selectionGrid[gridIndex(3, 0, 1)] = 1;  // not yet folded into the report
    // Makes subject 3 current. View Part then shows only that subject's sentence.
    subjectChosen(s, 3);

    chooserButtonClicked(s, dialogs, kViewAllButton);
    chooserButtonClicked(s, dialogs, kViewPartButton);
    ASSERT_EQ(ui.shownReports.size(), 2u);
    // "X" becomes the first name in the first sentence and "She" in later ones, and a full stop is
    // added. The cell set just before is included even though it is not yet in the report.
    EXPECT_EQ(ui.shownReports[0], (std::vector<std::string>{"Cat reads well.", "She counts to ten."}));
    EXPECT_EQ(ui.shownReports[1], (std::vector<std::string>{"Cat counts to ten."}));
}

TEST_F(EditingReports, ButtonsThatNeedAPupilDoNothingWithoutOne) {
    // Class index 5 has no pupils.
    classChosen(s, 5);  // a class with no pupils
    ASSERT_EQ(s.session.currentPupil, -1);
    // Two Yes answers are queued, but only one question is asked.
    ui.answers = {true, true};
    for (int button : {kViewAllButton, kViewPartButton, kAlterPupilButton, kReportDetailsButton,
                       kDeleteReportButton, kDeletePupilButton}) {
        chooserButtonClicked(s, dialogs, button);
    }
    EXPECT_EQ(dialogs.shown, 0);
    EXPECT_TRUE(ui.shownReports.empty());
    EXPECT_TRUE(ui.messages.empty());
    EXPECT_EQ(ui.questions.size(), 1u);  // "Delete" asks first, then finds no pupil
}

TEST(ReportWordCount, CountsRunsBetweenBlanks) {
    struct Case {
        std::vector<std::string> lines;
        int words;
    };
    const Case cases[] = {
        {{}, 0},
        {{"", "   "}, 0},
        {{"ANNUAL REVIEW", "", "Name:Jane Smith"}, 4},
        {{"  Jane  reads\twell. ", "She - writes.\r\n"}, 6},
    };
    for (const Case& c : cases) EXPECT_EQ(reportWordCount(c.lines), c.words);
}

}  // namespace
}  // namespace tallowby::test
