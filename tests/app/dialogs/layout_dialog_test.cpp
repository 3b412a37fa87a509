// The report layout and test display dialogs: what they show, what OK saves
// to the headings file, and that the next composed report follows it.
#include <gtest/gtest.h>

#include "app/dialogs/headings_dialog_logic.h"
#include "app/dialogs/layout_dialog_logic.h"
#include "app/editing/editing_fixture.h"
#include "app/editing/editing_view.h"
#include "report/page_style_file.h"
#include "store/file_io.h"

namespace tallowby::test {
namespace {

using LayoutDialog = EditingFixture;

TEST_F(LayoutDialog, FillsBoxesNumbersAndSectionCaptions) {
    s.settings.headings.sectionHeadings[0].set("Weaknesses and difficulties");
    s.settings.headings.printSectionHeading[4] = 1;
    s.settings.headings.nameAtSubjectStart = 1;
    const LayoutForm form = layoutFormFrom(s.settings.headings);
    // Section captions cut the heading after a fixed length, here leaving "Weaknesses and". The
    // two numbers appear as the text of their boxes.
    EXPECT_EQ(form.sectionCaptions[0], "Print Section 1: Weaknesses and");
    EXPECT_EQ(form.sectionCaptions[5], "Print Section 6: Section 6");
    EXPECT_TRUE(form.values.printSectionHeading[4]);
    EXPECT_TRUE(form.values.nameAtSubjectStart);
    EXPECT_EQ(form.values.charsPerLine, "70");
    EXPECT_EQ(form.values.linesPerPage, "60");
}

TEST_F(LayoutDialog, OkKeepsNumbersOutOfRangeAndSavesTheRest) {
    struct Case {
        const char *chars, *lines;
        int16_t charsPerLine, linesPerPage;
    };
    // Characters per line must lie in 20 to 160 and lines per page in 20 to 120, both ends
    // included. A value out of range, empty or with no leading digits keeps the previous 70 or 60.
    // Surrounding spaces are ignored and trailing non-digits dropped, so " 99 " gives 99 and "75x"
    // gives 75.
    const Case cases[] = {
        {"19", "121", 70, 60}, {"161", "19", 70, 60}, {"20", "120", 20, 120},
        {"160", "20", 160, 20}, {" 99 ", "75x", 99, 75}, {"x75", "", 70, 60},
    };
    for (const Case& c : cases) {
        // Reset on each pass so every case starts from 70 and 60 rather than the last saved
        // values.
        s.settings.headings.charsPerLine = 70;
        s.settings.headings.linesPerPage = 60;
        dialogs.onLayout = [&](LayoutForm& f, const auto&) {
            f.values.charsPerLine = c.chars;
            f.values.linesPerPage = c.lines;
            // Ticked in every case, to show the rest of the form is saved even when a number is
            // refused.
            f.values.headerPrint[6] = true;
            return true;
        };
        runLayoutDialog(s, dialogs);
        const HeadingsRecord saved = headingsOnDisk();
        EXPECT_EQ(saved.charsPerLine, c.charsPerLine) << c.chars;
        EXPECT_EQ(saved.linesPerPage, c.linesPerPage) << c.lines;
        EXPECT_EQ(saved.headerPrint[6], 1);
    }
}

TEST_F(LayoutDialog, ClosedLayoutKeepsWhatTheTestDialogConfirmed) {
    const auto originalStyle = s.settings.headings.testStyle;
    // The test display dialog's values are confirmed on their own, so they reach the file even
    // though the layout dialog is closed without OK.
    dialogs.onTestDisplay = [](TestDisplayForm& f) {
        f.values.position = 6;
        f.values.places[1].display = true;
        f.values.places[1].valueBoxes[4] = true;  // age: its months go with it
        f.values.places[0].style = -1;            // no option selected keeps the style
        f.values.sectionHeading = "  " + std::string(45, 'H');
        return true;
    };
    dialogs.onLayout = [](LayoutForm& f, const std::function<void()>& setupTestDisplay) {
        // Runs the nested test display dialog from inside the layout dialog, as its button would.
        setupTestDisplay();
        f.values.headerPrint[0] = true;
        return false;  // the close box
    };
    runLayoutDialog(s, dialogs);

    const HeadingsRecord saved = headingsOnDisk();
    EXPECT_EQ(saved.testPosition, 6);
    EXPECT_EQ(saved.testDisplay[1], 1);
    // Score flag 5 is set from value box 4.
    EXPECT_EQ(saved.testScoreFlags[1][5], 1);
    EXPECT_EQ(saved.testStyle, originalStyle);
    // The test section heading is trimmed and then cut to 40 bytes.
    EXPECT_EQ(saved.testSectionHeading.storedBytes(), std::string(40, 'H'));
    // The header tick made in the closed layout dialog is dropped.
    EXPECT_EQ(saved.headerPrint[0], 0);
}

TEST_F(LayoutDialog, TestDisplayShowsLabelsAndCaptionsFromTheHeadings) {
    s.settings.headings.testHeadings[0].set("  Raw score");
    s.settings.headings.testHeadings[7].set("Range");
    s.settings.headings.sectionHeadings[0].set("  Strengths");
    s.settings.headings.testPosition = 3;
    const TestDisplayForm form = testDisplayFormFrom(s.settings.headings);
    // Position labels number sections from 1 and use trimmed headings. Value captions are the
    // first five letters of the trimmed test heading, tooltips show the whole of it, and caption 5
    // comes from test heading 7.
    EXPECT_EQ(form.positionLabels[0], "1:Strengths");
    EXPECT_EQ(form.valueCaptions[0], "Raw s");
    EXPECT_EQ(form.valueToolTips[0], "Raw score");
    EXPECT_EQ(form.valueCaptions[5], "Range");
    EXPECT_EQ(form.values.position, 3);
}

TEST_F(LayoutDialog, TheNextReportFollowsTheSavedHeadingsAndLayout) {
    // In the composed report the comment's leading X becomes the pupil's first name, and the
    // sentence gains a full stop.
    s.commentBank.setText(0, 0, 0, 0, "X reads well");
    s.session.selectionGrid[gridIndex(0, 0, 0)] = 1;
    dialogs.onHeadings = [](HeadingsForm& f) {
        f.reportText[0] = "Annual review";
        f.reportText[2] = "Name:";
        f.headingText[kSectionBoxes] = "Strengths";
        return true;
    };
    ui.answers = {true};  // yes, change every pupil's report
    headingsClick(s, dialogs);
    dialogs.onLayout = [](LayoutForm& f, const auto&) {
        f.values.headerPrint[0] = true;
        f.values.headerPrint[2] = true;
        f.values.printSectionHeading[0] = true;
        return true;
    };
    runLayoutDialog(s, dialogs);

    viewAll(s);
    ASSERT_EQ(ui.shownReports.size(), 1u);
    // The printed title and section heading come out in capitals, and header label 2 is followed
    // directly by the pupil's full name with no space added.
    EXPECT_EQ(ui.shownReports[0],
              (std::vector<std::string>{"ANNUAL REVIEW", "Name:Cat Brown", "STRENGTHS", "Cat reads well."}));
    const HeadingsRecord saved = headingsOnDisk();
    EXPECT_EQ(saved.headerPrint[2], 1);
    EXPECT_EQ(saved.reportTitle.trimmed(), "Annual review");
}


TEST_F(LayoutDialog, PageStyleIsSavedInItsOwnFileOnlyWhenChanged) {
    const std::string path = pageStylePath(s.files);
    const auto headingsBefore = fileBytes(s.files.headingsPath());
    dialogs.onLayout = [](LayoutForm&, const auto&) { return true; };
    runLayoutDialog(s, dialogs);
    EXPECT_FALSE(fileio::exists(path));  // nothing changed: no file made
    EXPECT_EQ(fileBytes(s.files.headingsPath()), headingsBefore);

    dialogs.onLayout = [](LayoutForm& f, const auto&) {
        EXPECT_FALSE(f.pageStyle.typeset);
        EXPECT_EQ(f.pageStyle.fontSize, "11");
        // On saving, the trailing blank lines of the address are dropped, and the font size " 12"
        // is read as 12.
        f.pageStyle = {true, "Hill Primary", "1 High Street\nLeeds\n\n", "", " 12"};
        return true;
    };
    runLayoutDialog(s, dialogs);
    EXPECT_EQ(fileBytes(s.files.headingsPath()), headingsBefore);  // its bytes as they were
    const PageStyleReading read = loadPageStyle(s.files);
    ASSERT_FALSE(read.problem);
    EXPECT_TRUE(read.style.typeset());
    EXPECT_EQ(read.style.schoolAddress, (std::vector<std::string>{"1 High Street", "Leeds"}));
    EXPECT_EQ(read.style.fontSize, 12);
    // The style in memory matches the one read back from its file.
    EXPECT_EQ(s.pageStyle, read.style);
}

TEST_F(LayoutDialog, PageStyleTheBoxesCannotMakeIsRefusedNamingTheField) {
    struct Case {
        PageStyleValues values;
        std::string words;
    };
    // Each value is one the boxes cannot turn into a style: a font size of 7, a size with units, a
    // 121-character school name or a seven-line address. The message must name the field.
    const Case cases[] = {
        {{true, "", "", "", "7"}, "font size"},
        {{true, "", "", "", "12pt"}, "font size"},
        {{true, std::string(121, 'S'), "", "", "11"}, "school's name"},
        {{true, "", "1\n2\n3\n4\n5\n6\n7", "", "11"}, "address"},
    };
    for (const Case& c : cases) {
        ui.messages.clear();
        dialogs.onLayout = [&](LayoutForm& f, const auto&) {
            f.pageStyle = c.values;
            return true;
        };
        runLayoutDialog(s, dialogs);
        ASSERT_EQ(ui.messages.size(), 1u) << c.words;
        EXPECT_NE(ui.messages[0].text.find(c.words), std::string::npos) << ui.messages[0].text;
        // A refused style writes no file and leaves the in-memory style plain.
        EXPECT_FALSE(fileio::exists(pageStylePath(s.files)));
        EXPECT_FALSE(s.pageStyle.typeset());
    }
}

TEST_F(LayoutDialog, PreviewComposesTheCurrentPupilWithTheBoxesAsTheyStand) {
    s.settings.headings.reportTitle.set("Annual review");
    dialogs.onLayout = [&](LayoutForm& f, const auto&) {
        f.values.headerPrint.fill(false);
        f.values.headerPrint[0] = true;
        // Preview composes from the values passed in, not the saved ones, for both the report
        // lines and the first page.
        PreviewReport page = f.preview(f.values);
        EXPECT_EQ(page.report.lines.front(), "ANNUAL REVIEW");
        EXPECT_EQ(page.firstPageLines.front(), "ANNUAL REVIEW");
        f.values.headerPrint[0] = false;
        page = f.preview(f.values);
        EXPECT_TRUE(page.report.lines.empty() || page.report.lines.front() != "ANNUAL REVIEW");
        // The window title carries the report title whether or not it is printed at the top.
        EXPECT_NE(page.report.title.find(" \u2013 Annual review"), std::string::npos);
        return false;
    };
    runLayoutDialog(s, dialogs);
}

}  // namespace
}  // namespace tallowby::test
