/*
 * Checks the three pupil-set files (senchild for reports, senpname for pupils and sentname for
 * classes) by their sizes, sets them up with cleared records, and loads a main or an additional
 * set from a chosen folder. Each test runs a started program over a temporary folder, and the
 * shared files are written first because start-up needs them. The record sizes used here are 12200
 * bytes per report, 119 per pupil and 26 per class, and each count is the file size divided by its
 * record size. The fake UI records messages and questions and hands back queued answers and chosen
 * folders in turn.
 */
#include "app/startup/pupil_sets.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "store/program_folder.h"
#include "store/records_codec.h"

namespace tallowby {
namespace {

using test::ProgramFolder;

struct PupilSets : ::testing::Test {
    test::StartedProgram program;
    AppState& s = program.s();
    ProgramFolder& folder = program.folder;

    // The shared files are written before any test body runs, so set checks and start-up can find
    // them.
    PupilSets() { folder.writeSharedFiles(); }

    static void writeSized(const std::string& file, std::size_t size) {
        ProgramFolder::write(file, std::vector<uint8_t>(size));
    }
    // Returns an empty string when no message has been shown, so a test can compare it without
    // first checking the list.
    std::string lastMessage() { return program.ui.messages.empty() ? "" : program.ui.messages.back().text; }
};

TEST_F(PupilSets, FileCheckAcceptsOnlyWholeSetsOfTheAllowedSizes) {
    struct Case { std::size_t reportBytes, classBytes; bool valid; std::string message; };
    // Only whole records count: 20*12200+12199 bytes gives 20 pupils and 1561 bytes gives 60
    // classes, and both pass. Sets of 72 or 620 pupils, or of 5 classes, fail. The double space
    // before the class count is part of the expected message.
    const Case cases[] = {
        {72 * 12200, 60 * 26, false, "Incorrect data - Pupils: 72 Classes: 60"},
        {620 * 12200, 60 * 26, false, "Incorrect data - Pupils: 620 Classes: 60"},
        {120 * 12200, 5 * 26, false, "Incorrect data - Pupils: 120 Classes: 5"},
        {0, 60 * 26, false, "Incorrect data - Pupils: 0 Classes: 60"},
        {600 * 12200, 60 * 26, true, "Main data file correctly loaded. It contains 600 pupils and  60 classes."},
        {120 * 12200, 50 * 26, true, "Main data file correctly loaded. It contains 120 pupils and  50 classes."},
        {20 * 12200 + 12199, 1561, true, "Main data file correctly loaded. It contains 20 pupils and  60 classes."},
    };
    // senpname stays empty in every case, valid ones included, so the check judges only the report
    // and class file sizes.
    writeSized(folder.path("senpname"), 0);
    for (const auto& c : cases) {
        writeSized(folder.path("senchild"), c.reportBytes);
        writeSized(folder.path("sentname"), c.classBytes);
        // Attaching and resetting before each case clears what the previous case left, so each
        // check starts from start-up values.
        s.attach(program.ui);
        resetForStartUp(s, folder.root);
        checkSetFiles(s, "Main data", true);
        EXPECT_EQ(s.dataFilesValid, c.valid) << c.message;
        EXPECT_EQ(lastMessage(), c.message);
        if (!c.valid) {
            // A rejected set leaves the pupil limit at its start-up value of 99.
            EXPECT_EQ(s.set.maxPupilIndex, 99);
        }
    }
}

// senpname is never written here, so although the other two files have acceptable sizes, both
// counts are reported as zero.
TEST_F(PupilSets, AMissingFileCountsAsAnEmptySet) {
    writeSized(folder.path("senchild"), 20 * 12200);
    writeSized(folder.path("sentname"), 10 * 26);
    s.attach(program.ui);
    resetForStartUp(s, folder.root);
    checkSetFiles(s, "Main data", true);
    EXPECT_EQ(lastMessage(), "Incorrect data - Pupils: 0 Classes: 0");
    EXPECT_FALSE(s.dataFilesValid);
}

TEST_F(PupilSets, DefaultSetupWritesClearedFilesOfTheRightSizes) {
    program.start();
    setUpPupilFiles(s, false, kDefaultClassLine, kDefaultPupilLine);
    const auto reports = ProgramFolder::read(folder.path("senchild"));
    const auto pupils = ProgramFolder::read(folder.path("senpname"));
    const auto classes = ProgramFolder::read(folder.path("sentname"));
    // 1464000 is 120 records of 12200 bytes, 14280 is 120 of 119, and 1560 is 60 of 26, so the
    // default lines make 120 pupils and 60 classes.
    ASSERT_EQ(reports.size(), 1464000u);
    ASSERT_EQ(pupils.size(), 14280u);
    ASSERT_EQ(classes.size(), 1560u);

    std::vector<uint8_t> emptyReport(12200, 0);
    // A cleared report is all zero bytes except bytes 16 to 2399, which hold spaces.
    std::fill(emptyReport.begin() + 16, emptyReport.begin() + 2400, ' ');
    const auto clearedPupil = encodePupil(PupilEntry{});
    const auto unnamedClass = encodeClass(ClassEntry{});
    for (int p = 0; p < 120; ++p) {
        ASSERT_TRUE(std::equal(emptyReport.begin(), emptyReport.end(), reports.begin() + p * 12200)) << p;
        ASSERT_TRUE(std::equal(clearedPupil.begin(), clearedPupil.end(), pupils.begin() + p * 119)) << p;
    }
    for (int c = 0; c < 60; ++c)
        ASSERT_TRUE(std::equal(unnamedClass.begin(), unnamedClass.end(), classes.begin() + c * 26)) << c;

    EXPECT_TRUE(program.ui.dataShown);
    EXPECT_TRUE(s.dataLoaded);
    EXPECT_EQ(s.set.maxPupilIndex, 119);
    EXPECT_EQ(s.set.maxClassIndex, 59);
    // After setup no pupil is current, and no question is asked because no set files existed
    // before.
    EXPECT_EQ(s.session.currentPupil, -1);
    EXPECT_TRUE(program.ui.questions.empty());
}

TEST_F(PupilSets, SetupDialogOffersTheSizesAndSetsUpOnlyOnOkWithBothLinesChosen) {
    program.start();
    const SetupForm offered = setupForm();
    EXPECT_EQ(offered.classLines, (std::vector<std::string>{" 10", " 20", " 30", " 40", " 50", " 60"}));
    ASSERT_EQ(offered.pupilLines.size(), 10u);
    EXPECT_EQ(offered.pupilLines.back(), " 200");
    EXPECT_EQ(spaceEstimate(s, offered), " 1446K");

    struct Case { const char* what; int classLine, pupilLine; bool ok; };
    // The cases run in order over the same folder, so only the last one, confirmed with both lines
    // chosen, may create senchild.
    const Case cases[] = {{"Cancel Setup", 0, 1, false}, {"OK without a pupil line", 0, -1, true}, {"OK", 0, 1, true}};
    for (const Case& c : cases) {
        runSetup(s, false, [&](SetupForm& form) {
            form.classLine = c.classLine;
            form.pupilLine = c.pupilLine;
            form.confirmed = c.ok;
            if (c.pupilLine < 0) {
                // With no pupil line chosen there is nothing to estimate, so the estimate is
                // empty.
                EXPECT_EQ(spaceEstimate(s, form), "");
            }
        });
        EXPECT_EQ(std::filesystem::exists(folder.path("senchild")), c.ok && c.pupilLine >= 0) << c.what;
    }
    EXPECT_EQ(ProgramFolder::read(folder.path("senchild")).size(), 40u * 12200);
}

TEST_F(PupilSets, SetupOverAnExistingSetAsksFirstAndKeepsItOnNo) {
    folder.writeSet(20, 10, {{0, ProgramFolder::pupil("Ann", "Lee", 0)}});
    program.start();
    const auto before = ProgramFolder::read(folder.path("senpname"));
    // No answer is queued, so the overwrite question counts as answered no, and the set and the
    // current pupil stay as they were.
    setUpPupilFiles(s, false, 0, 0);
    ASSERT_EQ(program.ui.questions.size(), 1u);
    EXPECT_EQ(program.ui.questions[0],
              "Tallowby will overwrite the following files which are already on your drive: "
              "\nsenchild\nsenpname\nsentname\n are you SURE you want to carry on with the setup?");
    EXPECT_EQ(ProgramFolder::read(folder.path("senpname")), before);
    EXPECT_EQ(s.session.currentPupil, 0);

    program.ui.answers = {true};
    // With a yes queued, a 40-pupil set replaces the old one and no pupil is current any more.
    setUpPupilFiles(s, false, 0, 1);
    EXPECT_EQ(ProgramFolder::read(folder.path("senchild")).size(), 40u * 12200);
    EXPECT_EQ(s.session.currentPupil, -1);
}

TEST_F(PupilSets, AnAdditionalSetMadeBySetupIsFoundAgainByLoad) {
    folder.writeSet(20, 10, {{0, ProgramFolder::pupil("Ann", "Lee", 0)}});
    program.start();
    const std::string elsewhere = folder.root + "/stick";
    std::filesystem::create_directory(elsewhere);

    program.ui.folders = {elsewhere + "/"};
    // With true, setup goes to the chosen folder and makes a SENData folder inside it.
    setUpPupilFiles(s, true, 0, 0);
    EXPECT_TRUE(std::filesystem::is_directory(elsewhere + "/SENData"));
    EXPECT_EQ(std::filesystem::file_size(elsewhere + "/SENData/senchild"), 20u * 12200);
    EXPECT_EQ(s.set.reportStorePath, folder.path("senchild"));  // the main set stays open
    EXPECT_EQ(s.session.currentPupil, 0);

    program.ui.folders = {elsewhere + "/SENData"};
    loadAdditionalSet(s);
    // Loading an additional set says "Data file" rather than "Main data file" and switches the
    // report store to the loaded folder.
    EXPECT_EQ(lastMessage(), "Data file correctly loaded. It contains 20 pupils and  10 classes.");
    EXPECT_EQ(s.set.reportStorePath, elsewhere + "/SENData/senchild");
    EXPECT_TRUE(program.ui.dataShown);
    EXPECT_EQ(s.session.currentPupil, -1);

    // A second setup in the same place finds the folder and files in their own case.
    program.ui.folders = {elsewhere};
    setUpPupilFiles(s, true, 0, 0);
    ASSERT_EQ(program.ui.questions.size(), 1u);
    EXPECT_NE(program.ui.questions[0].find("\nsenchild\nsenpname\nsentname\n"), std::string::npos);
}

TEST_F(PupilSets, LoadAcceptsOnlyAFolderNamedSendataInAnyCase) {
    folder.writeSet(20, 10);
    program.start();
    const std::string other = folder.root + "/sendata";
    std::filesystem::create_directory(other);
    writeSized(other + "/SENCHILD", 40 * 12200);
    writeSized(other + "/SenPName", 40 * 119);
    writeSized(other + "/sentname", 20 * 26);
    std::filesystem::create_directory(folder.root + "/SENDATA2");

    // The chooser answers in turn with a folder whose name only starts with SENDATA, then an empty
    // path meaning the chooser was quit, then a folder named sendata in lower case.
    program.ui.folders = {folder.root + "/SENDATA2", "", other};
    loadAdditionalSet(s);
    EXPECT_EQ(lastMessage(), "Sorry this does not appear to be an Tallowby data folder.");
    EXPECT_EQ(s.set.reportStorePath, folder.path("senchild"));
    loadAdditionalSet(s);  // the chooser was quit
    EXPECT_EQ(program.ui.messages.size(), 1u);
    loadAdditionalSet(s);
    EXPECT_EQ(s.set.maxPupilIndex, 39);
    // File names are matched in any case but kept in their own case, so the pupil table path ends
    // in SenPName.
    EXPECT_EQ(s.set.pupilTablePath, other + "/SenPName");

    // Loading the main set again goes back to its 20 pupils.
    loadMainSet(s);
    EXPECT_EQ(lastMessage(), "Main data file correctly loaded. It contains 20 pupils and  10 classes.");
    EXPECT_EQ(s.set.maxPupilIndex, 19);
}

TEST_F(PupilSets, ARejectedSetLeavesNoDataAndWritesNothing) {
    folder.writeSet(20, 10, {{0, ProgramFolder::pupil("Ann", "Lee", 0)}});
    program.start();
    const std::string bad = folder.root + "/SENDATA-copy/SENDATA";
    std::filesystem::create_directories(bad);
    writeSized(bad + "/senchild", 72 * 12200);
    writeSized(bad + "/senpname", 0);
    writeSized(bad + "/sentname", 10 * 26);
    // A choice in the current pupil's grid shows that this pupil is saved before the new set is
    // checked.
    s.session.selectionGrid[0] = 2;
    program.ui.folders = {bad};
    loadAdditionalSet(s);
    EXPECT_EQ(lastMessage(), "Incorrect data - Pupils: 72 Classes: 10");
    EXPECT_FALSE(program.ui.dataShown);
    // The first byte of the slot's report record counts its selections, here one.
    EXPECT_EQ(ProgramFolder::read(folder.path("senchild"))[0], 1);  // the pupil left was saved
    const auto badBefore = ProgramFolder::read(bad + "/senchild");
    shutDown(s);
    // Shutting down after the rejection writes nothing into the rejected folder's files.
    EXPECT_EQ(ProgramFolder::read(bad + "/senchild"), badBefore);
}

TEST_F(PupilSets, SpaceEstimateCoversTheThreeFiles) {
    // The three default files total 1464000+14280+1560 bytes; over 1024 that is about 1445.2,
    // shown as the next whole number, 1446. Twenty pupils and ten classes give 246640 bytes, about
    // 240.9, shown as 241.
    EXPECT_EQ(spaceEstimate(s, kDefaultClassLine, kDefaultPupilLine), " 1446K");  // 1479840 bytes
    EXPECT_EQ(spaceEstimate(s, 0, 0), " 241K");
}

}  // namespace
}  // namespace tallowby
