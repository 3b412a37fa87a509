/*
 * Checks the routines shared across the program against a scripted user interface. Missing or
 * unreadable files end the run with a FatalError, and its text is compared word for word.
 * Questions answer No unless the script supplies a Yes. Small helpers for words, the save-file
 * choice and the class list keep their exact spacing. Each test gets a fresh AppState attached to
 * the scripted UI, with its folder set to "/x".
 */
#include "app/shared_routines.h"

#include <gtest/gtest.h>

#include "app/fatal_error.h"
#include "support/scripted_ui.h"

namespace tallowby {
namespace {

// Runs the action and returns the text of the FatalError it throws. If nothing is thrown, it
// returns a marker string, so the comparison fails and shows that marker.
std::string fatalMessage(auto&& action) {
    try {
        action();
    } catch (const FatalError& e) {
        return e.what();
    }
    return "(no FatalError)";
}

struct SharedRoutines : ::testing::Test {
    test::ScriptedUi ui;
    AppState s;
    SharedRoutines() {
        s.attach(ui);
        // The expected paths below, such as "/x/MailMerge", are built from this folder.
        s.files.folder = "/x";
    }
};

TEST_F(SharedRoutines, MissingFileEndsTheProgramOnlyWhenAsked) {
    EXPECT_FALSE(fileExistsOrQuit(s, "/x/none", false));
    EXPECT_EQ(fatalMessage([&] { fileExistsOrQuit(s, "/x/none", true); }),
              "Sorry, but file /x/none appears to be missing, and Tallowby is going to have to quit. ");
}

TEST_F(SharedRoutines, ReadErrorNamesTheFileAndAsksToReplaceSharedFiles) {
    const std::string start = "Unexpected error : 2 occurred: No such file or directory";
    const std::string replace =
        ". This file may be corrupt - please try replacing it with a backup copy, or one from the original "
        "disc, before attempting to reload Tallowby.";
    struct Case { std::string path, expected; };
    // Only the shared files testname and headname get the advice to replace them. senpname and an
    // empty path stop after the bare or file-named message.
    const Case cases[] = {
        {"", start},
        {"/x/SENDATA/senpname", start + " while reading file: '/x/SENDATA/senpname'"},
        {"/x/SENDATA/testname", start + " while reading file: '/x/SENDATA/testname'" + replace},
        {"/x/SENDATA/headname", start + " while reading file: '/x/SENDATA/headname'" + replace},
    };
    for (const auto& c : cases) {
        const IoError error(2, "No such file or directory", c.path);
        EXPECT_EQ(fatalMessage([&] { reportReadError(s, error); }), c.expected) << c.path;
    }
}

TEST_F(SharedRoutines, SaveErrorNamesTheFileWhenThereIsOne) {
    // With no path, the message ends after the system text with no full stop. With a path, it
    // names the file and ends with one.
    EXPECT_EQ(fatalMessage([&] { reportSaveError(s, IoError(-28, "No space left on device")); }),
              "Unexpected error :-28 occurred: No space left on device");
    const IoError error(-28, "No space left on device", "/x/SENDATA/sentname");
    EXPECT_EQ(fatalMessage([&] { reportSaveError(s, error); }),
              "Unexpected error :-28 occurred: No space left on device when trying to save file /x/SENDATA/sentname.");
}

// With no scripted answers both questions return false. Every question, answered or not, is
// recorded in order.
TEST_F(SharedRoutines, QuestionsDefaultToNo) {
    EXPECT_FALSE(confirm(s, "Paste?"));
    EXPECT_FALSE(confirmWarning(s, "Delete?"));
    ui.answers = {true, true};
    EXPECT_TRUE(confirm(s, "Paste?"));
    EXPECT_TRUE(confirmWarning(s, "Delete?"));
    EXPECT_EQ(ui.questions, (std::vector<std::string>{"Paste?", "Delete?", "Paste?", "Delete?"}));
}

TEST_F(SharedRoutines, AppendWordPutsOneSpaceBetweenWords) {
    std::string line;
    appendWord(line, "a");
    EXPECT_EQ(line, "a");
    appendWord(line, "b");
    EXPECT_EQ(line, "a b");
    // An empty word still adds the separating space, giving "a b ".
    appendWord(line, "");
    EXPECT_EQ(line, "a b ");
}

TEST_F(SharedRoutines, SaveChoiceOfReportStartsInMailMergeAndTreatsTheBareNameAsCancel) {
    // The empty name and the bare "Report" both count as cancel. Only the "Report" choice starts
    // in the MailMerge folder; "Pupils" starts with an empty initial folder.
    ui.fileNames = {"", "Report", "/home/t/out.txt"};
    EXPECT_EQ(chooseSaveFile(s, "Report"), "");
    EXPECT_EQ(chooseSaveFile(s, "Report"), "");
    EXPECT_EQ(chooseSaveFile(s, "Report"), "/home/t/out.txt");
    EXPECT_EQ(ui.initialFolders[0], "/x/MailMerge");
    ui.fileNames = {"/home/t/pupils.csv"};
    EXPECT_EQ(chooseSaveFile(s, "Pupils"), "/home/t/pupils.csv");
    EXPECT_EQ(ui.initialFolders.back(), "");
}

TEST_F(SharedRoutines, ClassChoiceHasOneLinePerClassWithTheWholeName) {
    // maxClassIndex 9 gives ten lines. "Year 3" (6 characters) plus 18 spaces shows the name
    // padded to 24 characters. The number is not padded, so "Class  10:" is one character wider.
    s.set.maxClassIndex = 9;
    s.set.classTable[0].className.set("Year 3");
    const auto lines = fillClassChoice(s);
    ASSERT_EQ(lines.size(), 10u);
    EXPECT_EQ(lines[0], "Class  1: Year 3" + std::string(18, ' '));
    EXPECT_EQ(lines[9], "Class  10: " + std::string(24, ' '));
}

}  // namespace
}  // namespace tallowby
