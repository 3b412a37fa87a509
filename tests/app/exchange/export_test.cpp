/*
 * Checks the export of pupils to comma-separated text on the fixture's three-pupil set. Each test
 * queues a file name on the scripted UI, calls exportPupils with a scope and reads the file back.
 * The Selection scope walks s.pupilReportList, pairs of pupil slot and report index, while One
 * writes the pupil and report on screen. exportFields in the headings switches on sex, date of
 * birth, stage and the test columns, in that order. exportTests picks the tests and
 * exportScoreKinds the values of each. Fields are quoted and lines end in CRLF, but a file of one
 * entry and no header ends with no line end.
 */
#include "app/exchange/pupil_export.h"

#include "app/exchange/exchange_fixture.h"
#include "app/fatal_error.h"
#include "app/report_buffer.h"

namespace tallowby {
namespace {

// Export in Windows-1252, the bytes older copies wrote; UTF-8 below.
struct Export : test::ExchangeProgram {
    Export() {
        openSet();
        // Every test starts in Windows-1252, so a name such as Zoë is written with one byte a
        // character unless a test switches to UTF-8.
        s.outputEncoding = OutputEncoding::Windows1252;
    }
    void chooseAnnAndZoe(int report) {
        // Each pair is a pupil slot and a report index: slot 0 is Ann and slot 3 is Zoë.
        s.pupilReportList = {{0, report}, {3, report}};
    }
    void chooseTestOfSubject2(std::array<uint8_t, 6> kinds) {
        // The fourth field flag turns on the test columns, and exportTests index 5 picks test 1 of
        // subject 2.
        s.settings.headings.exportFields[3] = 1;
        s.settings.headings.exportTests[5] = 1;
        // Six kinds give seven columns: the fifth kind writes two values, age in years and months,
        // and the sixth writes the range.
        s.settings.headings.exportScoreKinds = kinds;
    }
    std::string exportTo(ExportScope scope) {
        const std::string path = folder.root + "/out.csv";
        ui.fileNames.push_back(path);
        EXPECT_TRUE(exportPupils(s, scope));
        return fileText(path);
    }
};

TEST_F(Export, NamesOnlyWithHeader) {
    s.settings.headings.exportHeader = 1;
    chooseAnnAndZoe(0);
    EXPECT_EQ(exportTo(ExportScope::Selection), "\"cname\",\"sname\"\r\n\"Ann\",\"Smith\"\r\n\"Zo\xEB\",\"Brown\"\r\n");
    EXPECT_EQ(ui.proposedNames.back(), "SENexport");
}

TEST_F(Export, EveryPupilFieldAndATestWithAgeAndRange) {
    s.settings.headings.exportHeader = 1;
    s.settings.headings.exportFields = {1, 1, 1, 0};
    chooseTestOfSubject2({1, 0, 0, 0, 1, 1});
    chooseAnnAndZoe(1);
    // Each value is written as one less than stored: Ann's raw score 11 gives 10, and her age
    // values 8 and 4 give 7 and 3. Her range index 2 picks the second range text, "Average". Zoë
    // has no values, so her test fields are empty, and her stage 0 is written as "0".
    EXPECT_EQ(exportTo(ExportScope::Selection),
              "\"cname\",\"sname\",\"sex\",\"dob\",\"stage\",\"Sub2T1S1\",\"Sub2T1S5\",\"Sub2T1S6\",\"Sub2T1S7\"\r\n"
              "\"Ann\",\"Smith\",\"G\",\"5/3/92\",\"2\",\"10\",\"7\",\"3\",\"Average\"\r\n"
              "\"Zo\xEB\",\"Brown\",\"\",\"\",\"0\",\"\",\"\",\"\",\"\"\r\n");
}

TEST_F(Export, OneEntryEndsWithoutLineEnd) {
    s.settings.headings.exportFields = {1, 1, 0, 0};
    // "One" exports the pupil on screen (the first of the list: Brown, Zoë).
    EXPECT_EQ(exportTo(ExportScope::One), "\"Zo\xEB\",\"Brown\",\"\",\"\"");
    // A Selection of one entry also ends with no line end. Ann's date of birth is written day
    // first with a two-digit year, 5/3/92.
    s.pupilReportList = {{0, 1}};
    EXPECT_EQ(exportTo(ExportScope::Selection), "\"Ann\",\"Smith\",\"G\",\"5/3/92\"");
}

TEST_F(Export, EntriesThatNameNoReportOrPupilWriteNoLine) {
    s.settings.headings.exportHeader = 1;
    // Report 8, report -1 and slot 700 name nothing, so only the pair {3, 0} writes a line after
    // the header.
    s.pupilReportList = {{0, 8}, {3, -1}, {700, 0}, {3, 0}};
    EXPECT_EQ(exportTo(ExportScope::Selection), "\"cname\",\"sname\"\r\n\"Zo\xEB\",\"Brown\"\r\n");
    // With no pupil or report on screen, One writes the header alone.
    s.session.currentPupil = -1;
    s.session.currentReport = -1;
    EXPECT_EQ(exportTo(ExportScope::One), "\"cname\",\"sname\"\r\n");
}

TEST_F(Export, QuoteInsideANameIsDoubled) {
    s.set.pupilTable[3].surname.set("O\"Brien");
    // A quote inside a field is written twice, within the field's own quotes.
    EXPECT_EQ(exportTo(ExportScope::One), "\"Zo\xEB\",\"O\"\"Brien\"");
}

TEST_F(Export, RangeIndexWithoutRangeTextIsWrittenAsItsNumber) {
    chooseTestOfSubject2({0, 0, 0, 0, 0, 1});
    // Value 40 stands for range index 39, one less. No range text exists for that index, so the
    // number itself is written.
    s.session.reportBuffer.setTestScore(0, 1, 0, 6, 40);  // only from a damaged or foreign file
    EXPECT_EQ(exportTo(ExportScope::One), "\"Zo\xEB\",\"Brown\",\"39\"");
}

TEST_F(Export, SelectionSavesThePupilOnScreenFirstAndGivesTheBufferBack) {
    // Puts a choice into the on-screen grid without saving it, so the test can see whether the
    // export saves it first.
    s.session.selectionGrid[gridIndex(4, 2, 9)] = 3;  // an unsaved choice for Zoë
    const SelectionGrid before = s.session.selectionGrid;
    chooseAnnAndZoe(1);
    exportTo(ExportScope::Selection);
    EXPECT_EQ(s.session.currentPupil, 3);
    EXPECT_EQ(s.session.previousPupil, 3);
    // Afterwards the pupil on screen is loaded again, at report 0, and the grid still holds the
    // unsaved choice.
    EXPECT_EQ(s.session.currentReport, 0);
    EXPECT_EQ(s.session.selectionGrid, before);
    EXPECT_FALSE(s.session.reportBufferSaved);  // later edits are still saved
    // On file, slot 3's report 0 now counts one choice, so the buffer was saved before any record
    // was read.
    EXPECT_EQ(readRecord(s.set.reportStorePath, 3).selectionCount(0), 1);
}

TEST_F(Export, FailedWriteIsReportedAndTheOldFileKept) {
    const std::string path = folder.root + "/out.csv";
    test::ProgramFolder::write(path, {'o', 'l', 'd'});
    ui.fileNames.push_back(path);
    // The first write fails. The file still reads "old" afterwards, so nothing replaced it.
    FaultInjection::failNthWrite(1);
    EXPECT_FALSE(exportPupils(s, ExportScope::One));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text.rfind("Unexpected error :", 0), 0u);
    EXPECT_NE(ui.messages[0].text.find(" when trying to save file " + path + "."), std::string::npos);
    EXPECT_EQ(fileText(path), "old");
}

TEST_F(Export, CancelledFileChoiceWritesNothing) {
    // No file name is queued, so the file dialog is cancelled and exportPupils returns false.
    EXPECT_FALSE(exportPupils(s, ExportScope::One));
    s.pupilReportList.clear();
    EXPECT_FALSE(exportPupils(s, ExportScope::Selection));
    EXPECT_EQ(ui.proposedNames.size(), 1u);  // an empty selection does not even ask
}

TEST_F(Export, Utf8StartsWithTheMarkAndKeepsEveryName) {
    // UTF-8 output begins with the byte-order mark and writes every name without asking. Zoë's one
    // Windows-1252 byte becomes its two-byte UTF-8 form.
    s.outputEncoding = OutputEncoding::Utf8;
    s.settings.headings.exportHeader = 1;
    s.set.pupilTable[0].christianName.set("\xC5\x81ucja");
    s.set.pupilTable[0].surname.set("Wi\xC5\x9Bniewska");
    chooseAnnAndZoe(0);
    EXPECT_EQ(exportTo(ExportScope::Selection),
              "\xEF\xBB\xBF\"cname\",\"sname\"\r\n\"\xC5\x81ucja\",\"Wi\xC5\x9Bniewska\"\r\n\"Zo\xC3\xAB\",\"Brown\"\r\n");
    EXPECT_TRUE(ui.questions.empty());
}

// Windows-1252 that cannot write a name asks before anything is written: No
// keeps the old file, Yes writes UTF-8. A range text is named too.
TEST_F(Export, Windows1252AsksAndOffersUtf8) {
    s.set.pupilTable[0].surname.set("Popescu");
    s.set.pupilTable[0].christianName.set("\xC8\x98tefan");
    chooseAnnAndZoe(0);
    const std::string path = folder.root + "/out.csv";
    test::ProgramFolder::write(path, {'o', 'l', 'd'});
    ui.fileNames.push_back(path);
    // No answer is queued here. After the one question exportPupils returns false, the file still
    // reads "old" and the pupil on screen is back at slot 3.
    EXPECT_FALSE(exportPupils(s, ExportScope::Selection));
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_EQ(ui.questions[0].rfind("The first name of \xC8\x98tefan Popescu holds \"\xC8\x98\", which Windows-1252 "
                                    "cannot write.\n\nWrite the file in UTF-8 instead?",
                                    0),
              0u);
    EXPECT_EQ(fileText(path), "old");
    EXPECT_EQ(s.session.currentPupil, 3) << "the buffer is given back";

    // A queued yes makes the same export write UTF-8, with its mark.
    ui.answers.push_back(true);
    EXPECT_EQ(exportTo(ExportScope::Selection), "\xEF\xBB\xBF\"\xC8\x98tefan\",\"Popescu\"\r\n\"Zo\xC3\xAB\",\"Brown\"\r\n");

    s.set.pupilTable[0].christianName.set("Ann");
    // A range text that Windows-1252 cannot write is caught the same way. The question names the
    // range and the line of the pupil whose value uses it.
    s.settings.headings.testRanges[1].set("\xC5\x9Arednia");
    chooseTestOfSubject2({0, 0, 0, 0, 0, 1});
    chooseAnnAndZoe(1);
    ui.fileNames.push_back(path);
    EXPECT_FALSE(exportPupils(s, ExportScope::Selection));
    EXPECT_EQ(ui.questions.back().rfind("The test range 2 (the line of Ann Popescu) holds \"\xC5\x9A\"", 0), 0u);
}

}  // namespace
}  // namespace tallowby
