/*
 * Tests the export and import options dialog and its test-data sub-dialog on an opened set whose
 * headings carry export choices and untrimmed captions. Captions and visible parts follow the
 * chosen direction. Ticks made in the dialogs reach the in-memory headings on Start, but reach the
 * headings file only on Quit.
 */
#include "app/dialogs/exchange_dialogs.h"

#include "app/exchange/exchange_fixture.h"
#include "store/records_codec.h"

namespace tallowby {
namespace {

struct ExchangeDialogs : test::ExchangeProgram {
    ExchangeDialogs() {
        openSet();
        s.settings.headings.exportFields = {1, 0, 0, 1};
        s.settings.headings.exportHeader = 1;
        s.settings.headings.testHeadings[0].set("  Raw score long");
        s.settings.headings.testHeadings[7].set("Range");
        s.settings.headings.subjectHeadings[1].set(" Maths ");
        s.settings.testNames[1].testName[0].set(" Number skills");
    }
    // Reads the headings record back from disk, so a test can tell what was written apart from
    // what is only in memory.
    HeadingsRecord storedHeadings() {
        const auto bytes = test::ProgramFolder::read(s.files.headingsPath());
        return decodeHeadings(std::span<const uint8_t, kHeadingsRecordLength>(bytes.data(), kHeadingsRecordLength));
    }
};

TEST_F(ExchangeDialogs, CaptionsFollowTheDirection) {
    const ExchangeOptionsDialog exportDialog(s, ExchangeDirection::Export);
    EXPECT_EQ(exportDialog.formCaption(), "Select data to Export");
    EXPECT_EQ(exportDialog.frameCaption(), "Click below to select data to Export");
    EXPECT_EQ(exportDialog.testButtonCaption(), "Click here to select Test data to Export");
    EXPECT_TRUE(exportDialog.headerCheckVisible());
    EXPECT_FALSE(exportDialog.importPartVisible());
    const ExchangeOptionsDialog importDialog(s, ExchangeDirection::Import);
    EXPECT_EQ(importDialog.startCaption(), "Click here to start Import");
    EXPECT_FALSE(importDialog.headerCheckVisible());
    EXPECT_TRUE(importDialog.testButtonVisible());

    const TestDataDialog tests = importDialog.testDataDialog();
    EXPECT_EQ(tests.formCaption(), "Test data to Import");
    EXPECT_EQ(tests.scoreFrameCaption(), "Select which scores to Import for each Test");
    EXPECT_EQ(tests.testFrameCaption(), "Select which Tests to Import for each Subject");
    // Captions come trimmed and shortened from the test headings, with score kind 5 taken from
    // test heading 7. A test's button shows a short form of its name, while its tooltip shows the
    // whole trimmed name.
    EXPECT_EQ(tests.scoreKindCaptions[0], "Raw score");
    EXPECT_EQ(tests.scoreKindCaptions[5], "Range");
    EXPECT_EQ(tests.subjectLabels[1], "Maths");
    EXPECT_EQ(tests.testCaptions[5], "1:Number");
    EXPECT_EQ(tests.testTooltips[5], "Number skills");
}

TEST_F(ExchangeDialogs, StartKeepsTicksInMemoryAndQuitWritesThem) {
    ExchangeOptionsDialog dialog(s, ExchangeDirection::Export);
    EXPECT_EQ(dialog.fieldTicks, (std::array<bool, 4>{true, false, false, true}));
    dialog.fieldTicks = {false, true, true, false};
    dialog.headerTick = false;
    TestDataDialog tests = dialog.testDataDialog();
    tests.testTicks[74] = true;
    tests.scoreKindTicks[5] = true;
    // confirm passes the test and score-kind ticks to the settings; they are checked on disk only
    // after quit below.
    tests.confirm(s);
    dialog.start();  // cancelled file choice
    EXPECT_EQ(s.settings.headings.exportFields, (std::array<uint8_t, 4>{0, 1, 1, 0}));
    EXPECT_EQ(s.settings.headings.exportHeader, 0);
    EXPECT_EQ(storedHeadings().exportFields, (std::array<uint8_t, 4>{0, 0, 0, 0}));  // not yet written

    dialog.quit();
    const HeadingsRecord stored = storedHeadings();
    EXPECT_EQ(stored.exportFields, (std::array<uint8_t, 4>{0, 1, 1, 0}));
    EXPECT_EQ(stored.exportTests[74], 1);
    EXPECT_EQ(stored.exportScoreKinds[5], 1);
    EXPECT_EQ(stored.exportHeader, 0);
}

TEST_F(ExchangeDialogs, ImportReadsThenSavesAndLeavesTheHeaderChoice) {
    const std::string path = folder.root + "/in.csv";
    // A one-line file of three comma-separated values, read with one field ticked and the header
    // tick cleared.
    test::ProgramFolder::write(path, {'A', ',', 'B', ',', 'G'});
    ExchangeOptionsDialog dialog(s, ExchangeDirection::Import);
    dialog.fieldTicks = {true, false, false, false};
    dialog.headerTick = false;
    EXPECT_FALSE(dialog.saveButtonVisible());
    // Scripting a file name lets Start go on to read the file. The export test above scripted
    // none, so it stopped at the file choice.
    ui.fileNames.push_back(path);
    dialog.start();
    EXPECT_TRUE(dialog.saveButtonVisible());
    EXPECT_EQ(dialog.summaryLines(), std::vector<std::string>{"A B G"});
    EXPECT_EQ(dialog.saveImported().stored, 1);
    dialog.quit();
    // exportHeader stays at the constructor's 1 even though the import dialog cleared its header
    // tick.
    EXPECT_EQ(s.settings.headings.exportHeader, 1);
}

}  // namespace
}  // namespace tallowby
