// The print run over a set on disc: files written whole, the buffer given
// back, cancelling and stopping.
#include <gtest/gtest.h>

#include "app/fatal_error.h"
#include "app/printing/print_run.h"
#include "app/printing/text_origin.h"
#include "app/report_buffer.h"
#include "app/startup/startup.h"
#include "cli/real_names.h"
#include "cli/set_fixture.h"
#include "report/report_blocks.h"
#include "store/file_io.h"
#include "support/scripted_ui.h"

namespace tallowby {
namespace {

// The fixture gives each test a started set and a CSV path in MailMerge. The scripted UI hands
// that path to the file dialog only when a test pushes it into fileNames.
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
    // Fault injection outlives a test, so it is reset here to keep a failed write set by one test
    // from reaching the next.
    void TearDown() override { FaultInjection::reset(); }
    // A "Selection" run of entries, as Select Pupils leaves them.
    PrintRequest select(std::vector<PupilReportPair> entries, OutputKind kind) {
        // menuRequest with true builds a run over pupilReportList, so the entries must be in place
        // before it is called.
        s.pupilReportList = std::move(entries);
        return menuRequest(s, true, kind);
    }
};

// The grid on screen holds a choice that was never folded into the buffer. The run must save it
// before lending the buffer to other pupils, and must load it back afterwards.
TEST_F(PrintRun, SelectionComposesStoredReportsAndGivesTheBufferBack) {
    ASSERT_EQ(s.session.currentPupil, 1);
    // This is the cell with the highest section and item of subject 9, and it gets value 4.
    s.session.selectionGrid[gridIndex(9, 5, 29)] = 4;  // unsaved choice on screen, report 0
    const PrintRequest request = select({{3, 1}, {1, 1}}, OutputKind::Csv);
    ui.fileNames.push_back(out);
    EXPECT_EQ(printReports(s, request), RunOutcome::Written);
    const std::string csv = test::SetFixture::readFile(out);
    // There are two line ends, one CSV row for each of the two entries.
    EXPECT_EQ(std::count(csv.begin(), csv.end(), '\n'), 2);
    EXPECT_NE(csv.find("\"Name:Jane Smith \""), std::string::npos);
    EXPECT_NE(csv.find("Jane likes reading. She is able to hold her pencil. Jane's parent will help her. "),
              std::string::npos);
    EXPECT_NE(csv.find("When he reads, he says \"\"wow\"\"."), std::string::npos);  // Tom's row, quotes doubled
    // The file dialog is opened on the set's MailMerge folder.
    EXPECT_EQ(ui.initialFolders.back(), set.root + "/MailMerge");
    // The choice on screen was saved first and is back in the grid.
    EXPECT_EQ(s.session.currentReport, 0);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(9, 5, 29)], 4);
}

// menuRequest with false is the single-pupil run. It reads the grid on screen directly, so a
// choice made there reaches the row without being stored first.
TEST_F(PrintRun, OneWithHeaderRowUsesTheGridOnScreen) {
    s.session.selectionGrid[gridIndex(0, 0, 0)] = 3;
    ui.fileNames.push_back(out);
    printReports(s, menuRequest(s, false, OutputKind::CsvWithHeader));
    const std::string csv = test::SetFixture::readFile(out);
    const std::string header = csv.substr(0, csv.find("\r\n"));
    const std::string row = csv.substr(header.size() + 2);
    // The 44 bytes are the 3-byte UTF-8 mark and the 41 characters of the first five quoted
    // headings with their commas.
    EXPECT_EQ(header.substr(0, 44), "\xEF\xBB\xBF\"title\",\"name\",\"class\",\"notes\",\"sec1head\"");
    // Equal counts of quotes show the header and the row hold the same number of quoted fields.
    EXPECT_EQ(std::count(header.begin(), header.end(), '"'), std::count(row.begin(), row.end(), '"'));
    EXPECT_NE(row.find("Tom likes reading. "), std::string::npos);
}

// No file name is queued, so the scripted dialog is cancelled before anything is opened or
// written.
TEST_F(PrintRun, CancelledFileDialogWritesNothingAndLeavesNoCsvState) {
    EXPECT_EQ(printReports(s, menuRequest(s, false, OutputKind::Csv)), RunOutcome::Cancelled);
    EXPECT_FALSE(std::filesystem::exists(out));
}

TEST_F(PrintRun, StoppingOrFailingLeavesTheOldFileWhole) {
    test::SetFixture::writeFile(out, "old report");
    PrintRequest request = select({{3, 1}, {1, 1}}, OutputKind::TextFile);
    ui.fileNames.push_back(out);
    std::vector<int> seen;
    // The callback is called before each report with the number done. It returns false at 1, so
    // the run stops after one of the two reports.
    request.progress = [&](int done, int) {
        seen.push_back(done);
        return done < 1;
    };
    EXPECT_EQ(printReports(s, request), RunOutcome::Stopped);
    EXPECT_EQ(seen, (std::vector<int>{0, 1}));
    // Neither the stopped run nor the failed one changes the bytes of the file chosen.
    EXPECT_EQ(test::SetFixture::readFile(out), "old report");
    // The buffer goes back to pupil 1, who was on screen when the run began.
    EXPECT_EQ(s.session.previousPupil, 1);

    ui.fileNames.push_back(out);
    // The first write fails, which surfaces as a FatalError out of printReports.
    FaultInjection::failNthWrite(1);
    // The empty callback removes the stop, so this run reaches the write.
    request.progress = {};
    EXPECT_THROW(printReports(s, request), FatalError);
    EXPECT_EQ(test::SetFixture::readFile(out), "old report");
}

TEST_F(PrintRun, TextFileAndEmptyClass) {
    ui.fileNames.push_back(out);
    printReports(s, select({{3, 1}}, OutputKind::TextFile));
    const std::string text = test::SetFixture::readFile(out);
    // The 62 bytes are the title, name, class and notes lines, each ended by CRLF, and then a
    // blank line.
    EXPECT_EQ(text.substr(0, 62), "ANNUAL REVIEW\r\nName:Jane Smith\r\nClass:Year 3\r\nSettled well\r\n\r\n");
    // Each line between CRLFs is checked against the 40-character width.
    for (size_t at = 0, end; (end = text.find("\r\n", at)) != std::string::npos; at = end + 2)
        EXPECT_LE(end - at, 40u);
    // "One" without a pupil still makes the chosen file, empty.
    s.session.currentPupil = -1;
    s.session.currentReport = -1;
    ui.fileNames.push_back(out);
    printReports(s, menuRequest(s, false, OutputKind::TextFile));
    EXPECT_EQ(test::SetFixture::readFile(out), "");
}

// The printer stub records each page's lines and whether the document was ended. beginDocument
// returns true so the run goes on.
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

// A device that sets reports itself gets each whole report in the typeset
// style, and the lines as pages in the typewriter style.
struct TypesettingPrinter : RecordingPrinter {
    // typesets asks the style itself. In the typewriter style, lines still go through printPage
    // inherited from RecordingPrinter.
    std::vector<TypesetReport> reports;
    bool typesets(const PageStyle& style) const override { return style.typeset(); }
    void printTypesetReport(const TypesetReport& report) override { reports.push_back(report); }
};

TEST_F(PrintRun, TypesetStyleHandsOverWholeReportsWithTheirTitles) {
    // The same run is made in both styles. Pages appear only in the typewriter style, and whole
    // reports only in the typeset one.
    for (const bool typeset : {false, true}) {
        s.pageStyle.kind = typeset ? PageStyleKind::Typeset : PageStyleKind::Typewriter;
        TypesettingPrinter printer;
        PrintRequest request = select({{3, 1}, {1, 1}}, OutputKind::Pdf);
        request.printer = &printer;
        EXPECT_EQ(printReports(s, request), RunOutcome::Written);
        EXPECT_EQ(printer.pages.empty(), typeset);
        ASSERT_EQ(printer.reports.size(), typeset ? 2u : 0u);
        if (!typeset) continue;
        const PupilEntry& first = s.set.pupilTable[3];
        const std::string name = first.christianName.trimmed() + " " + first.surname.trimmed();
        EXPECT_EQ(printer.reports[0].pupilName, name);
        // The title is the pupil's name, an en dash and the report's heading.
        EXPECT_EQ(printer.reports[0].title, name + " \u2013 Annual review");
        EXPECT_EQ(printer.reports[0].blocks.front().lines.front(), "ANNUAL REVIEW");
        EXPECT_TRUE(printer.ended);
    }
}

// Print runs of a class of today's names, in the encoding the window's
// "Print to" choice gives.
struct PrintRealNames : PrintRun {
    // The real names are added to the set before startUp, so they are loaded with it.
    void SetUp() override {
        test::fillStandardSet(set);
        test::addRealNames(set);
        startUp(s, ui, set.root);
        out = set.root + "/MailMerge/out.csv";
    }
    // Łucja (slot 10) and Siân (slot 15), report 2 each.
    PrintRequest lucjaAndSian(OutputKind kind) { return select({{15, 1}, {10, 1}}, kind); }
};

// Both file kinds are written in UTF-8, and the byte order mark starts only the CSV file.
TEST_F(PrintRealNames, Utf8ByDefaultWithTheMarkOnCsvOnly) {
    EXPECT_EQ(s.outputEncoding, OutputEncoding::Utf8);
    for (const OutputKind kind : {OutputKind::Csv, OutputKind::TextFile}) {
        ui.fileNames.push_back(out);
        ASSERT_EQ(printReports(s, lucjaAndSian(kind)), RunOutcome::Written);
        const std::string bytes = test::SetFixture::readFile(out);
        EXPECT_EQ(bytes.starts_with("\xEF\xBB\xBF"), kind == OutputKind::Csv);
        EXPECT_NE(bytes.find("Name:\xC5\x81ucja Wi\xC5\x9Bniewska"), std::string::npos);
        EXPECT_NE(bytes.find("\xC5\x81ucja likes reading."), std::string::npos);
        EXPECT_NE(bytes.find("Name:Si\xC3\xA2n Jones"), std::string::npos);
    }
    EXPECT_TRUE(ui.questions.empty());
}

// Windows-1252 that cannot write a name asks before any file is replaced:
// No keeps the old file, Yes writes the run in UTF-8.
TEST_F(PrintRealNames, Windows1252AsksAndOffersUtf8) {
    // Windows-1252 has no Ł. Answering the question No is the scripted default, which ends the run
    // as NotWritable with the old file kept and the buffer returned.
    s.outputEncoding = OutputEncoding::Windows1252;
    test::SetFixture::writeFile(out, "old report");
    ui.fileNames.push_back(out);
    EXPECT_EQ(printReports(s, lucjaAndSian(OutputKind::Csv)), RunOutcome::NotWritable);
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].rfind("The first name of \xC5\x81ucja Wi\xC5\x9Bniewska holds \"\xC5\x81\", which "
                                    "Windows-1252 cannot write.\n\nWrite the file in UTF-8 instead?",
                                    0),
              0u);
    EXPECT_EQ(test::SetFixture::readFile(out), "old report");
    EXPECT_EQ(s.session.currentPupil, 1) << "the buffer is given back";

    ui.fileNames.push_back(out);
    // Yes writes the whole run in UTF-8, with the mark because it is a CSV. The setting on the
    // state is left at Windows-1252.
    ui.answers.push_back(true);
    EXPECT_EQ(printReports(s, lucjaAndSian(OutputKind::Csv)), RunOutcome::Written);
    const std::string bytes = test::SetFixture::readFile(out);
    // Siân's row comes first because she is first in the request.
    EXPECT_TRUE(bytes.starts_with("\xEF\xBB\xBF\"ANNUAL REVIEW \",\"Name:Si\xC3\xA2n Jones \"")) << bytes.substr(0, 40);
    EXPECT_NE(bytes.find("\xC5\x81ucja likes reading."), std::string::npos);
    EXPECT_EQ(s.outputEncoding, OutputEncoding::Windows1252) << "the choice stays for the next run";

    // What Windows-1252 can write it writes as older copies did.
    ui.fileNames.push_back(out);
    // With Siân alone, every character fits Windows-1252. The file has no mark and â is its single
    // Windows-1252 byte.
    EXPECT_EQ(printReports(s, select({{15, 1}}, OutputKind::Csv)), RunOutcome::Written);
    EXPECT_TRUE(test::SetFixture::readFile(out).starts_with("\"ANNUAL REVIEW \",\"Name:Si\xE2n Jones \""));
}

// The message names where the character stands: the pupil's own fields, then
// what every report shares, then the comments.
TEST_F(PrintRealNames, WhereACharacterStands) {
    const int sian = 15;
    // Report index 1 of Siân is loaded, so the notes set next land in the buffer the search reads.
    loadPupilReports(s, sian, 1);
    // Each following line plants one character in one place. The cases then check that the search
    // names that place.
    s.set.pupilTable[sian].gender.set("\xC3\xB0");  // ð fits; only here to be found
    s.session.reportBuffer.setNotes(1, "Speaks Welsh: \xC5\xB5");
    s.settings.headings.subjectHeadings[2].set("Cymraeg \xC5\xB7");
    s.settings.testNames[4].testName[1].set("Prawf \xC4\x87");
    s.set.classTable[test::kRealNamesClass].className.set("Year \xC5\xBB");
    const struct {
        char32_t character;
        const char* where;
    } cases[] = {
        {U'\u00E2', "the first name of Si\xC3\xA2n Jones"},
        {U'\u00C2', "the first name of Si\xC3\xA2n Jones"},  // the name in capitals
        {U'\u00F0', "the gender of Si\xC3\xA2n Jones"},
        {U'\u017B', "the class name of Si\xC3\xA2n Jones"},
        {U'\u0175', "the notes of report 2 of Si\xC3\xA2n Jones"},
        {U'\u0176', "the heading of subject 3 (report 2 of Si\xC3\xA2n Jones)"},
        {U'\u0107', "the name of test 2 of subject 5 (report 2 of Si\xC3\xA2n Jones)"},
        {U'\u01FF', "a comment in report 2 of Si\xC3\xA2n Jones"},
    };
    // U+01FF is planted by none of the lines above, so it is found in a comment of the report.
    for (const auto& c : cases) EXPECT_EQ(whereInReport(s, sian, 1, c.character), c.where);
    // For an export the search names a field of the pupil in slot 12.
    EXPECT_EQ(whereInExport(s, 12, U'\u0131'), "the surname of Elif Y\xC4\xB1lmaz");
}

}  // namespace
}  // namespace tallowby
