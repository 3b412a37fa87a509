/*
 * Tests the savers and loaders for the set's class and pupil tables and for the shared test-name
 * and headings files, using a temporary program folder. Each test starts from a fresh AppState
 * reset for start-up at the folder root, with the shared files already written. Tests that need
 * the set's own files write them first. Savers must rewrite one fixed-length record in place, and
 * loaders must turn a missing, short or out-of-range file into a FatalError that names the file's
 * full path.
 */
#include "app/data_files.h"

#include <gtest/gtest.h>

#include "app/fatal_error.h"
#include "app/startup/startup.h"
#include "store/file_io.h"
#include "store/program_folder.h"
#include "support/scripted_ui.h"

namespace tallowby {
namespace {

using test::ProgramFolder;

struct DataFiles : ::testing::Test {
    ProgramFolder folder;
    test::ScriptedUi ui;
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;

    DataFiles() {
        s.attach(ui);
        resetForStartUp(s, folder.root);
        folder.writeSharedFiles();
    }
    // Resetting fault injection here stops a write failure armed by one test from reaching the
    // next.
    ~DataFiles() override { FaultInjection::reset(); }

    // Runs a loader and returns the FatalError text. The placeholder returned when nothing is
    // thrown matches no expected message, so a loader that wrongly succeeds fails the comparison
    // with a readable value.
    std::string fatal(void (*load)(AppState&)) {
        try {
            load(s);
        } catch (const FatalError& e) {
            return e.what();
        }
        return "(no FatalError)";
    }
};

TEST_F(DataFiles, SaversWriteOneRecordInPlace) {
    // With 600 pupils and 60 classes, slots 599 and 59 are the last record of each file, so a
    // saver that appended rather than wrote in place would change the sizes checked below.
    folder.writeSet(600, 60);
    s.set.maxClassIndex = 59;
    s.set.maxPupilIndex = 599;
    s.set.classTable[59].className.set("Year 3");
    saveClassEntry(s, 59);
    s.set.pupilTable[599] = ProgramFolder::pupil("Christabel Anne Marie", "Smith", 59);
    savePupilEntry(s, 599);

    const auto classBytes = ProgramFolder::read(folder.path("sentname"));
    // Class records are 26 bytes, so 60 × 26 = 1560. Slot 59 starts at 59 × 26 = 1534, its name
    // fills 24 bytes padded with spaces (6 letters plus 18), and its last two bytes stay zero.
    ASSERT_EQ(classBytes.size(), 1560u);
    const std::string name(classBytes.begin() + 1534, classBytes.begin() + 1558);
    EXPECT_EQ(name, "Year 3" + std::string(18, ' '));
    EXPECT_EQ(classBytes[1558], 0);
    EXPECT_EQ(classBytes[1559], 0);
    // Pupil records are 119 bytes, so the file must still hold exactly 600 of them.
    EXPECT_EQ(ProgramFolder::read(folder.path("senpname")).size(), 600u * 119);

    s.set.classTable = {};
    s.set.pupilTable = {};
    loadClassTable(s);
    loadPupilTable(s);
    EXPECT_EQ(s.set.classTable[59].className.trimmed(), "Year 3");
    // The neighbouring slot keeps the name writeSet gave it, and writeSet numbers classes from 1.
    EXPECT_EQ(s.set.classTable[58].className.trimmed(), "Class name 59");
    // Only the first 16 bytes of the 21-character christian name are stored.
    EXPECT_EQ(s.set.pupilTable[599].christianName.storedBytes(), "Christabel Anne ");
    EXPECT_EQ(s.set.pupilTable[599].classIndex, 59);
}

TEST_F(DataFiles, SharedFilesRoundTrip) {
    loadTestNames(s);
    loadHeadings(s);
    EXPECT_EQ(s.settings.testNames[14].testName[0].trimmed(), "Reading test 15");
    s.settings.testNames[3].testName[4].set("Spelling age");
    s.settings.headings.charsPerLine = 77;
    saveTestNames(s, 3);
    saveHeadings(s);
    s.settings.testNames = {};
    s.settings.headings = {};
    loadTestNames(s);
    loadHeadings(s);
    EXPECT_EQ(s.settings.testNames[3].testName[4].trimmed(), "Spelling age");
    EXPECT_EQ(s.settings.headings.charsPerLine, 77);
    EXPECT_EQ(ProgramFolder::read(folder.path("headname")).size(), 2016u);
}

TEST_F(DataFiles, MissingFileNamesItsFullPath) {
    EXPECT_EQ(fatal(loadPupilTable), "Sorry, but file " + folder.path("senpname") +
                                 " appears to be missing, and Tallowby is going to have to quit. ");
}

TEST_F(DataFiles, DamagedFilesGiveAClearReadError) {
    const std::string replace = ". This file may be corrupt - please try replacing it with a backup copy";
    struct Case {
        const char* what;
        void (*damage)(const ProgramFolder&);
        void (*load)(AppState&);
        const char* file;
        std::string expected;
    };
    // Each case damages one file and names the loader and file expected to fail. Expected texts
    // are matched as substrings, and the numbers in them count from 1 where the fields count from
    // 0: class 70 shows as 71, reportStages[7] as report 8, listOrder[2] as position 3.
    const Case cases[] = {
        {"pupil in a class beyond the table",
         [](const ProgramFolder& f) { f.writeSet(20, 10, {{12, ProgramFolder::pupil("A", "B", 70)}}); }, loadPupilTable,
         "senpname", "Unexpected error : 74 occurred: Damaged record: pupil slot 12 names class 71, beyond the class table"},
        {"stage above 5",
         [](const ProgramFolder& f) {
             auto p = ProgramFolder::pupil("A", "B", 0);
             p.senStage = 6;
             f.writeSet(20, 10, {{3, p}});
         },
         loadPupilTable, "senpname", "Unexpected error : 74 occurred: Damaged record: pupil slot 3 has SEN stage 6, above 5"},
        {"report stage above 5",
         [](const ProgramFolder& f) {
             auto p = ProgramFolder::pupil("A", "B", 0);
             p.reportStages[7] = 200;
             f.writeSet(20, 10, {{0, p}});
         },
         loadPupilTable, "senpname", "Damaged record: pupil slot 0 report 8 has SEN stage 200, above 5"},
        {"short pupil table",
         [](const ProgramFolder& f) {
             f.writeSet(20, 10);
             // Twenty pupil records of 119 bytes are needed; 19 whole records plus 5 bytes ends
             // the file inside the last one.
             ProgramFolder::write(f.path("senpname"), std::vector<uint8_t>(19 * 119 + 5));
         },
         loadPupilTable, "senpname", "Unexpected error : 62 occurred: Input past end of file while reading file: '"},
        {"short class table",
         [](const ProgramFolder& f) {
             f.writeSet(20, 10);
             // Nine 26-byte class records, where maxClassIndex 9 asks for ten.
             ProgramFolder::write(f.path("sentname"), std::vector<uint8_t>(26 * 9));
         },
         loadClassTable, "sentname", "Unexpected error : 62 occurred: Input past end of file"},
        {"short test names",
         [](const ProgramFolder& f) { ProgramFolder::write(f.path("testname"), std::vector<uint8_t>(400 * 14)); },
         loadTestNames, "testname", replace},
        {"headings naming a field that does not exist",
         [](const ProgramFolder& f) {
             auto h = ProgramFolder::defaultHeadings();
             h.listOrder[2] = 9;
             f.writeHeadings(h);
         },
         loadHeadings, "headname", "Damaged record: pupil list position 3 names field 9"},
    };
    for (const auto& c : cases) {
        folder.writeSharedFiles();
        c.damage(folder);
        // These match writeSet(20, 10): 20 pupil slots and 10 classes, so class 71 lies beyond the
        // table.
        s.set.maxPupilIndex = 19;
        s.set.maxClassIndex = 9;
        const std::string message = fatal(c.load);
        EXPECT_NE(message.find(c.expected), std::string::npos) << c.what << ": " << message;
        EXPECT_NE(message.find("while reading file: '" + folder.path(c.file) + "'"), std::string::npos) << c.what;
    }
}

TEST_F(DataFiles, FailedWriteIsReportedWithTheFileName) {
    folder.writeSet(20, 10);
    FaultInjection::failNthWrite(1);
    try {
        saveClassEntry(s, 0);
        FAIL() << "a failed write was taken for a success";
    } catch (const FatalError& e) {
        EXPECT_EQ(std::string(e.what()),
                  "Unexpected error : 5 occurred: Input/output error when trying to save file " + folder.path("sentname") + ".");
    }
}

TEST_F(DataFiles, ValidatePupilIgnoresFreeSlots) {
    s.set.maxClassIndex = 9;
    s.set.pupilTable[4].classIndex = 200;  // free slot: its bytes are never used
    EXPECT_EQ(validatePupil(s, 4), "");
    // With the slot marked in use as -1, the same class index 200 becomes an error because it is
    // beyond maxClassIndex 9.
    s.set.pupilTable[4].inUse = -1;
    EXPECT_NE(validatePupil(s, 4), "");
    s.set.pupilTable[4].classIndex = 9;
    EXPECT_EQ(validatePupil(s, 4), "");
}

}  // namespace
}  // namespace tallowby
