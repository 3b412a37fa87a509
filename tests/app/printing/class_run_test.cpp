// A class run with one file per pupil: the names proposed for files, the
// numbering that never writes over a file silently, and the files written.
#include "app/printing/class_run.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "app/printing/output_choice.h"
#include "app/startup/startup.h"
#include "cli/set_fixture.h"
#include "support/scripted_ui.h"

namespace tallowby {
namespace {

// Each row pairs what was typed with the name expected: path separators and the characters ':',
// '<', '>', '?', '|' and '*' become '-', a double quote becomes a single one, and control
// characters and bytes that are not UTF-8 become spaces. Leading and trailing dots and spaces are
// trimmed and runs of spaces shrink to one. A name with nothing left, such as "..." or "", becomes
// "Report". Letters outside ASCII pass through unchanged.
TEST(SafeFileName, KeepsLettersAndReplacesWhatAFileNameCannotHold) {
    const struct {
        std::string typed, safe;
    } cases[] = {
        {"Jess Morgan - Autumn", "Jess Morgan - Autumn"},
        {"\xC5\x81ucja W\xC3\xB3jcik - Jesie\xC5\x84", "\xC5\x81ucja W\xC3\xB3jcik - Jesie\xC5\x84"},  // Łucja Wójcik - Jesień
        {"Smith/Jones\\Ann", "Smith-Jones-Ann"},
        {"Q: \"Tom\" <3>?|*", "Q- 'Tom' -3----"},
        {std::string("Tab\there\nline\0nul", 17), "Tab here line nul"},
        {"Tom\xC2\x85" "Brown", "Tom Brown"},  // a C1 control character
        {"Tom\xFF" "Brown", "Tom Brown"},      // a stray byte
        {"..hidden", "hidden"},
        {" . .Ann. ", "Ann"},
        {"Ann   Lee", "Ann Lee"},
        {"/", "-"},
        {"...", "Report"},
        {"", "Report"},
    };
    // The typed text is streamed after a failure, so the message shows which row broke.
    for (const auto& c : cases) EXPECT_EQ(safeFileName(c.typed), c.safe) << c.typed;
    // A long name is cut between two characters, never inside one.
    std::string longName;
    // 150 two-byte characters make 300 bytes. The cut keeps 200 bytes, which is 100 whole
    // characters, so the last two bytes must be one whole character.
    for (int k = 0; k < 150; ++k) longName += "\xC5\x81";
    const std::string cut = safeFileName(longName);
    EXPECT_EQ(cut.size(), 200u);
    EXPECT_EQ(cut.substr(198), "\xC5\x81");
}

// The fixture gives each test a set on disc, started up with the report title "Autumn", and the
// folder that files are written to.
struct ClassRun : ::testing::Test {
    test::SetFixture set;
    test::ScriptedUi ui;
    AppState s;
    std::string folder;

    void SetUp() override {
        test::fillStandardSet(set);  // class 1: Tom Brown (slot 1), Jane Smith (slot 3); Ann Able in class 2
        startUp(s, ui, set.root);
        s.settings.headings.reportTitle.set("Autumn");
        // The MailMerge folder under the set's root is where each run here writes unless a test
        // names another.
        folder = set.root + "/MailMerge";
    }
    // The run is report index 1 of Jane Smith (slot 3) and then report index 1 of Tom Brown (slot
    // 1), in that order.
    PrintRequest classRun(OutputKind kind = OutputKind::TextFile) {
        return storedReportsRequest({{3, 1}, {1, 1}}, kind);
    }
};

// A report's name is the pupil's name and the report title. A run's name is the pupil's name for
// one pupil, the class name when all pupils share one class, and only the title otherwise. With no
// title, a single report is "Report n" with n the index plus one, and a run becomes "Reports".
TEST_F(ClassRun, NamesAreProposedFromThePupilOrTheClassAndTheReport) {
    EXPECT_EQ(proposedReportName(s, 3, 1), "Jane Smith - Autumn");
    EXPECT_EQ(proposedRunName(s, {{3, 1}}), "Jane Smith - Autumn");
    s.set.classTable[0].className.set("Class 3");
    EXPECT_EQ(proposedRunName(s, {{3, 1}, {1, 1}}), "Class 3 - Autumn");
    // Slot 5 is not in class 1, so the run spans two classes and keeps only the title.
    EXPECT_EQ(proposedRunName(s, {{3, 1}, {5, 1}}), "Autumn");  // two classes
    s.settings.headings.reportTitle.set("");
    EXPECT_EQ(proposedReportName(s, 1, 2), "Tom Brown - Report 3");
    EXPECT_EQ(proposedRunName(s, {{3, 1}, {1, 2}}), "Class 3 - Reports");
    EXPECT_EQ(proposedRunName(s, {{-1, -1}}), "Report");  // "One" with no pupil
    s.set.pupilTable[3].surname.set("Smith/Jones");
    // The slash typed into the surname reaches the proposed name as '-', through the same rules as
    // safeFileName.
    EXPECT_EQ(proposedReportName(s, 3, 0), "Jane Smith-Jones - Report 1");
}

// Each pupil gets a file named from their own name and the title. The files are listed in the
// order of the request, and no question is asked when no file already exists.
TEST_F(ClassRun, OneFilePerPupilEachNamedAndWhole) {
    s.set.pupilTable[3].christianName.set("\xC5\x81ucja");  // Łucja, in memory as the pupil dialog leaves it
    const FilePerPupilRun run = writeFilePerPupil(s, classRun(), folder, ".txt", writePupilTextFile);
    EXPECT_EQ(run.outcome, RunOutcome::Written);
    const std::vector<std::string> expected{folder + "/\xC5\x81ucja Smith - Autumn.txt", folder + "/Tom Brown - Autumn.txt"};
    EXPECT_EQ(run.written, expected);
    EXPECT_NE(test::SetFixture::readFile(expected[0]).find("\xC5\x81ucja likes reading."), std::string::npos);
    EXPECT_NE(test::SetFixture::readFile(expected[1]).find("Tom likes reading."), std::string::npos);
    EXPECT_EQ(test::SetFixture::readFile(expected[1]).find("Jane"), std::string::npos);  // one pupil per file
    EXPECT_TRUE(ui.questions.empty());
    EXPECT_EQ(filesWrittenMessage(2, folder), "2 reports written, one file for each, to " + folder);
}

// A file already in the folder is kept unless the one question is answered Yes; otherwise the run
// numbers its name instead. Later copies of the same pupil are numbered even within one run.
TEST_F(ClassRun, ExistingFilesAreAskedAboutOnceAndKeptUnlessReplaced) {
    const std::string tom = folder + "/Tom Brown - Autumn.txt";
    test::SetFixture::writeFile(tom, "finished by hand");
    // The same pupil twice in one run never writes one file over the other.
    PrintRequest request = storedReportsRequest({{3, 1}, {1, 1}, {1, 1}}, OutputKind::TextFile);
    FilePerPupilRun run = writeFilePerPupil(s, request, folder, ".txt", writePupilTextFile);  // No, the default
    ASSERT_EQ(ui.questions.size(), 1u);
    EXPECT_NE(ui.questions[0].find("1 of these files is already in " + folder), std::string::npos);
    EXPECT_EQ(test::SetFixture::readFile(tom), "finished by hand");
    EXPECT_EQ(run.written, (std::vector<std::string>{folder + "/Jane Smith - Autumn.txt", folder + "/Tom Brown - Autumn (2).txt",
                                                     folder + "/Tom Brown - Autumn (3).txt"}));

    // After the first run, the folder holds Jane's file, Tom's file, Tom (2) and Tom (3). The
    // second run proposes Jane, Tom and Tom (2), so three of its names exist. Replacing them puts
    // Tom's first copy in his own file and his second copy in (2).
    ui.answers.push_back(true);  // Yes: replace them
    run = writeFilePerPupil(s, request, folder, ".txt", writePupilTextFile);
    EXPECT_EQ(ui.questions.size(), 2u);
    EXPECT_NE(ui.questions[1].find("3 of these files are"), std::string::npos);
    EXPECT_EQ(run.written[1], tom);
    EXPECT_EQ(run.written[2], folder + "/Tom Brown - Autumn (2).txt");
    EXPECT_NE(test::SetFixture::readFile(tom).find("Tom likes reading."), std::string::npos);
}

// A folder the program keeps for itself is refused with a stop message before any file is made.
TEST_F(ClassRun, AProgramFileStopsTheRunBeforeAnythingIsWritten) {
    // Any name in a set's backups folder is the program's.
    const PrintRequest request = classRun();
    std::filesystem::create_directories(set.root + "/SENDATA/backups");
    const FilePerPupilRun run = writeFilePerPupil(s, request, set.root + "/SENDATA/backups", ".txt", writePupilTextFile);
    EXPECT_TRUE(run.written.empty());
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].icon, MessageIcon::Stop);
    EXPECT_TRUE(std::filesystem::is_empty(set.root + "/SENDATA/backups"));
}

TEST_F(ClassRun, StoppingKeepsTheFilesWrittenAndGivesTheBufferBack) {
    const int pupil = s.session.currentPupil;
    PrintRequest request = classRun();
    // The callback answers false once one report is done, so Jane's file is written and Tom's is
    // never started.
    request.progress = [](int done, int) { return done < 1; };
    const FilePerPupilRun run = writeFilePerPupil(s, request, folder, ".txt", writePupilTextFile);
    EXPECT_EQ(run.outcome, RunOutcome::Stopped);
    EXPECT_EQ(run.written.size(), 1u);
    EXPECT_FALSE(std::filesystem::exists(folder + "/Tom Brown - Autumn.txt"));
    // Stopping still gives the report buffer back to the pupil who was on screen before the run.
    EXPECT_EQ(s.session.currentPupil, pupil);
}

}  // namespace
}  // namespace tallowby
