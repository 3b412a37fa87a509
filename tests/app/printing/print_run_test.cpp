// The print run over a set on disc: files written whole, the buffer given
// back, cancelling and stopping.
#include <gtest/gtest.h>

#include "app/fatal_error.h"
#include "app/printing/print_run.h"
#include "app/report_buffer.h"
#include "app/startup/startup.h"
#include "cli/set_fixture.h"
#include "store/file_io.h"
#include "support/scripted_ui.h"

namespace tallowby {
namespace {

struct PrintRun : ::testing::Test {
    test::SetFixture set;
    test::ScriptedUi ui;
    AppState s;
    std::string out;

    void SetUp() override {
        test::fillStandardSet(set);
        startUp(s, ui, set.root);  // shows class 1 with Tom Brown, its first pupil in list order
        out = set.root + "/MailMerge/out.csv";
    }
    void TearDown() override { FaultInjection::reset(); }
    // A "Selection" run of entries, as Select Pupils leaves them.
    PrintRequest select(std::vector<PupilReportPair> entries, OutputKind kind) {
        s.pupilReportList = std::move(entries);
        return menuRequest(s, true, kind);
    }
};

TEST_F(PrintRun, SelectionComposesStoredReportsAndGivesTheBufferBack) {
    ASSERT_EQ(s.session.currentPupil, 1);
    s.session.selectionGrid[gridIndex(9, 5, 29)] = 4;  // unsaved choice on screen, report 0
    const PrintRequest request = select({{3, 1}, {1, 1}}, OutputKind::Csv);
    ui.fileNames.push_back(out);
    EXPECT_EQ(printReports(s, request), RunOutcome::Written);
    const std::string csv = test::SetFixture::readFile(out);
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2);
    EXPECT_NE(csv.find("\"Name:Jane Smith \""), std::string::npos);
    EXPECT_NE(csv.find("Jane likes reading. She is able to hold her pencil. Jane's parent will help her. "),
              std::string::npos);
    EXPECT_NE(csv.find("When he reads, he says \"\"wow\"\"."), std::string::npos);  // Tom's row, quotes doubled
    EXPECT_EQ(ui.initialFolders.back(), set.root + "/MailMerge");
    // The choice on screen was saved first and is back in the grid.
    EXPECT_EQ(s.session.currentReport, 0);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(9, 5, 29)], 4);
}

TEST_F(PrintRun, OneWithHeaderRowUsesTheGridOnScreen) {
    s.session.selectionGrid[gridIndex(0, 0, 0)] = 3;
    ui.fileNames.push_back(out);
    printReports(s, menuRequest(s, false, OutputKind::CsvWithHeader));
    const std::string csv = test::SetFixture::readFile(out);
    const std::string header = csv.substr(0, csv.find("\r\n"));
    const std::string row = csv.substr(header.size() + 2);
    EXPECT_EQ(header.substr(0, 41), "\"title\",\"name\",\"class\",\"notes\",\"sec1head\"");
    EXPECT_EQ(std::count(header.begin(), header.end(), '"'), std::count(row.begin(), row.end(), '"'));
    EXPECT_NE(row.find("Tom likes reading. "), std::string::npos);
}

TEST_F(PrintRun, CancelledFileDialogWritesNothingAndLeavesNoCsvState) {
    EXPECT_EQ(printReports(s, menuRequest(s, false, OutputKind::Csv)), RunOutcome::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(PrintRun, StoppingOrFailingLeavesTheOldFileWhole) {
    test::SetFixture::writeFile(out, "old report");
    PrintRequest request = select({{3, 1}, {1, 1}}, OutputKind::TextFile);
    ui.fileNames.push_back(out);
    std::vector<int> seen;
    request.progress = [&](int done, int) {
        seen.push_back(done);
        return done < 1;
    };
    EXPECT_EQ(printReports(s, request), RunOutcome::Stopped);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    EXPECT_EQ(test::SetFixture::readFile(out), "old report");
    EXPECT_EQ(s.session.previousPupil, 1);

    ui.fileNames.push_back(out);
    FaultInjection::failNthWrite(1);
    request.progress = {};
    EXPECT_THROW(printReports(s, request), FatalError);
    EXPECT_EQ(test::SetFixture::readFile(out), "old report");
}

TEST_F(PrintRun, TextFileAndEmptyClass) {
    ui.fileNames.push_back(out);
    printReports(s, select({{3, 1}}, OutputKind::TextFile));
    const std::string text = test::SetFixture::readFile(out);
    EXPECT_EQ(text.substr(0, 62), "ANNUAL REVIEW\r\nName:Jane Smith\r\nClass:Year 3\r\nSettled well\r\n\r\n");
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        EXPECT_LE(end - at, 40u);
    // "One" without a pupil still makes the chosen file, empty.
    s.session.currentPupil = -1;
    s.session.currentReport = -1;
    ui.fileNames.push_back(out);
    printReports(s, menuRequest(s, false, OutputKind::TextFile));
    EXPECT_EQ(test::SetFixture::readFile(out), "");
}

struct RecordingPrinter : PrinterPort {
    std::vector<std::vector<std::string>> pages;
    bool ended = false;
    bool beginDocument() override { return true; }
    void printPage(const std::vector<std::string>& lines) override { pages.push_back(lines); }
    void endDocument() override { ended = true; }
};

TEST_F(PrintRun, PrinterGetsPagesOfWrappedLines) {
    RecordingPrinter printer;
    PrintRequest request = select({{3, 1}, {1, 1}}, OutputKind::Printer);
    request.printer = &printer;
    EXPECT_EQ(printReports(s, request), RunOutcome::Written);
    ASSERT_EQ(printer.pages.size(), 2u);  // each report on its own page
    EXPECT_EQ(printer.pages[0][0], "ANNUAL REVIEW");
    EXPECT_TRUE(printer.ended);
}

}  // namespace
}  // namespace tallowby
