/*
 * Tests start-up and shut-down: which missing shared file ends the program, how the window looks
 * with no pupil files or with a valid set, and when shut-down writes the current pupil back.
 * startMessage runs start and returns a FatalError's message, or "(started)" when start finishes,
 * so each test compares a single string.
 */
#include "app/startup/startup.h"

#include <gtest/gtest.h>

#include "app/fatal_error.h"
#include "store/program_folder.h"

namespace tallowby {
namespace {

using test::ProgramFolder;

struct StartUp : ::testing::Test {
    test::StartedProgram program;
    AppState& s = program.s();

    std::string startMessage() {
        try {
            program.start();
        } catch (const FatalError& e) {
            return e.what();
        }
        return "(started)";
    }
};

TEST_F(StartUp, MissingSharedFilesEndTheProgramNamingThem) {
    const auto missing = [&](const std::string& name) {
        return "Sorry, but file " + program.folder.path(name) +
               " appears to be missing, and Tallowby is going to have to quit. ";
    };
    // testname is checked before headname. With no shared files the message names testname, and
    // once test names exist it names headname.
    EXPECT_EQ(startMessage(), missing("testname"));
    program.folder.writeTestNames();
    EXPECT_EQ(startMessage(), missing("headname"));
}

TEST_F(StartUp, WithoutPupilFilesTheProgramShowsNoData) {
    program.folder.writeSharedFiles();
    // Both flags are set beforehand so the checks below show that start-up clears them.
    program.ui.dataShown = true;
    program.ui.pasteEnabled = true;
    EXPECT_EQ(startMessage(), "(started)");
    EXPECT_FALSE(program.ui.dataShown);
    EXPECT_FALSE(program.ui.pasteEnabled);
    EXPECT_FALSE(s.dataLoaded);
    EXPECT_FALSE(s.dataFilesValid);
    EXPECT_EQ(s.clipboardPupils, 0);
    EXPECT_EQ(s.files.testNamesPath(), program.folder.path("testname"));
    EXPECT_EQ(s.files.clipboardPupilPath(), program.folder.path("tempname"));
    // With no set loaded, the pupil limit keeps its start-up value of 99.
    EXPECT_EQ(s.set.maxPupilIndex, 99);
    EXPECT_TRUE(program.ui.messages.empty());
}

TEST_F(StartUp, AValidSetIsShownWithItsFirstPupilLoaded) {
    program.folder.writeSharedFiles();
    program.folder.writeSet(40, 20, {{30, ProgramFolder::pupil("Ann", "Lee", 0)}});
    EXPECT_EQ(startMessage(), "(started)");
    EXPECT_TRUE(program.ui.dataShown);
    EXPECT_TRUE(s.dataLoaded);
    EXPECT_EQ(s.set.maxPupilIndex, 39);
    EXPECT_EQ(s.set.maxClassIndex, 19);
    EXPECT_EQ(s.session.lists.classEntries.size(), 20u);
    // Slot 30 holds the only pupil, so it is listed first and becomes both the current and the
    // previous pupil.
    EXPECT_EQ(s.session.currentPupil, 30);
    EXPECT_EQ(s.session.previousPupil, 30);
    EXPECT_EQ(s.settings.testNames[0].testName[0].trimmed(), "Reading test 1");
}

TEST_F(StartUp, ExitSavesTheCurrentPupilOnlyWhenThereIsOne) {
    program.folder.writeSharedFiles();
    program.folder.writeSet(20, 10, {{2, ProgramFolder::pupil("Ann", "Lee", 1)}});
    program.start();
    const auto before = ProgramFolder::read(program.folder.path("senchild"));
    // The pupil is in class index 1, while class index 0 is current after start and has no pupils,
    // so no pupil is current and the grid change is not written.
    s.session.selectionGrid[0] = 1;
    shutDown(s);  // class 1 is on screen: no pupil
    EXPECT_EQ(ProgramFolder::read(program.folder.path("senchild")), before);

    s.session.currentClass = 1;
    // A pupil line is the visible text, then 66 spaces, then the slot number.
    s.session.lists.pupilEntries = {"Lee Ann" + std::string(66, ' ') + "2"};
    s.session.currentPupil = 2;
    s.session.previousPupil = 2;
    s.session.reportBufferSaved = false;
    s.session.currentReport = 0;
    shutDown(s);
    // Slot 2's report record starts at 2*12200, and its first byte counts the one selection.
    EXPECT_EQ(ProgramFolder::read(program.folder.path("senchild"))[2 * 12200], 1);
}

}  // namespace
}  // namespace tallowby
