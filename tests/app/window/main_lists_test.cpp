/*
 * Tests the lines of the main window's class, report and pupil lists, reading a slot back from a
 * pupil line, the list order that ignores case, and what choosing a class, pupil, report or
 * subject does with selections. Choices move between three places: the grid on screen holds the
 * current report, the report buffer holds every report of the current pupil, and the senchild
 * store on disk is written when a pupil is left. The MainLists tests start a program with four
 * pupils in class 0, one in class 1 and none in class 2.
 */
#include "app/window/main_lists.h"

#include <gtest/gtest.h>

#include "app/report_buffer.h"
#include "store/program_folder.h"

namespace tallowby {
namespace {

using test::ProgramFolder;

TEST(MainListLines, ClassAndReportLines) {
    auto s = std::make_unique<AppState>();
    s->set.classTable[2].className.set("4B");
    // The class number is the index plus one, right-aligned, and the name is followed by spaces:
    // 22 after a two-letter name.
    EXPECT_EQ(classLine(*s, 2), "Class  3: 4B" + std::string(22, ' '));
    s->set.pupilTable[0].reportDates[3] = 0.0;
    s->set.pupilTable[0].reportDates[1] = 36590.0;  // 5 March 2000
    // A date of zero leaves the report line without a date; the report number is the index plus
    // one.
    EXPECT_EQ(reportLine(*s, 0, 3), "Report:  4: ");
    EXPECT_EQ(reportLine(*s, 0, 1), "Report:  2:  5/ 3/ 2000");
}

TEST(MainListLines, PupilLinesFollowTheDisplayOrderAndEndInTheSlot) {
    auto s = std::make_unique<AppState>();
    s->set.pupilTable[7] = ProgramFolder::pupil(" Ann ", "Lee", 0);
    s->set.pupilTable[7].senStage = 3;
    s->set.pupilTable[12] = ProgramFolder::pupil("", "", 0);
    // order holds up to four field codes, and -1 entries are skipped: the third case still prints
    // code 2 after two of them. The codes seen here are 2 for the surname, 1 for the trimmed first
    // name and 0 for the stage.
    struct Case { std::array<int16_t, 4> order; int slot; std::string visible; };
    const Case cases[] = {
        {{2, 1, -1, -1}, 7, "Lee Ann"},
        {{0, 2, -1, -1}, 7, "Stage:  3 Lee"},
        {{3, -1, -1, 2}, 7, "B Lee"},
        {{2, 1, -1, -1}, 12, ""},  // empty names: the slot number alone
        {{-1, -1, -1, -1}, 7, ""},
    };
    for (const auto& c : cases) {
        s->settings.headings.listOrder = c.order;
        const std::string number = std::to_string(c.slot);
        // The visible text is followed by 66 spaces and the slot number; when nothing is visible,
        // the line is the slot number alone.
        const std::string expected = c.visible.empty() ? number : c.visible + std::string(66, ' ') + number;
        EXPECT_EQ(pupilLine(*s, c.slot), expected);
        EXPECT_EQ(slotOfLine(expected), c.slot);
    }
}

TEST(MainListLines, SlotOfLineReadsTheLastThreeCharacters) {
    // Up to the last three characters are read as the slot, and a line that does not end in a
    // number gives -1.
    EXPECT_EQ(slotOfLine("Lee Ann  123"), 123);
    EXPECT_EQ(slotOfLine("Lee   7"), 7);
    EXPECT_EQ(slotOfLine("5"), 5);
    EXPECT_EQ(slotOfLine("Lee Ann"), -1);
    EXPECT_EQ(slotOfLine(""), -1);
}

// A started program with pupils in class 0 and class 1; class 2 is empty.
struct MainLists : ::testing::Test {
    test::StartedProgram program;
    AppState& s = program.s();

    MainLists() {
        program.folder.writeSharedFiles();
        program.folder.writeSet(20, 10,
                                {{5, ProgramFolder::pupil("Ann", "Smith", 0)},
                                 {12, ProgramFolder::pupil("Ann", "Smith", 0)},
                                 {3, ProgramFolder::pupil("Bo", "Smithson", 0)},
                                 {9, ProgramFolder::pupil("Cy", "smith", 0)},
                                 {4, ProgramFolder::pupil("Di", "Adams", 1)}});
        program.start();
    }
    std::vector<int> listedSlots() {
        std::vector<int> slots;
        // Reads each listed line's slot back, so a test can compare slots in list order.
        for (const auto& line : s.session.lists.pupilEntries) slots.push_back(slotOfLine(line));
        return slots;
    }
    std::vector<uint8_t> store() { return ProgramFolder::read(program.folder.path("senchild")); }
};

TEST_F(MainLists, PupilListSortsWholeTextsWithoutRegardToCase) {
    // "Smith Ann ...12" before "Smith Ann ...5"; "smith Cy" between; "Smithson" last.
    EXPECT_EQ(listedSlots(), (std::vector<int>{12, 5, 9, 3}));
    // The sort compares whole lines, slot number included, which is why slot 12 comes before slot
    // 5: '1' sorts before '5'.
    EXPECT_EQ(pupilsOfClassInListOrder(s, 0), (std::vector<int>{12, 5, 9, 3}));
    // The first listed pupil becomes current, opened at the first of its eight reports.
    EXPECT_EQ(s.session.currentPupil, 12);
    EXPECT_EQ(s.session.lists.pupilSelected, 0);
    EXPECT_EQ(s.session.lists.reportEntries.size(), 8u);
    EXPECT_EQ(s.session.currentReport, 0);
}

// Without regard to case in any script: "łucja" and "Łucja" are the same
// letters, and a name sorts by its letters, not by the bytes that spell them.
TEST(MainListLines, ListOrderIgnoresCaseInAnyScript) {
    const std::pair<const char*, const char*> lessThan[] = {
        {"Łucja", "ŁUCJB"}, {"łucja", "ŁUCJB"}, {"ŁUCJA", "łucjb"}, {"Ömer", "ömerz"},
        {"Ena", "Émile"},   {"Zoe", "Zoë"},     {"Sian", "Siân"},   {"Ștefan", "Țara"},
    };
    for (const auto& [a, b] : lessThan) {
        // Each pair must compare less one way and not the other, so a difference of case never
        // decides the order.
        EXPECT_TRUE(listOrderLess(a, b)) << a << " < " << b;
        EXPECT_FALSE(listOrderLess(b, a)) << b << " < " << a;
    }
    EXPECT_FALSE(listOrderLess("Łucja", "łUCJA"));  // the same without regard to case
    EXPECT_FALSE(listOrderLess("łUCJA", "Łucja"));
    // A text that, ignoring case, is the start of a longer one sorts first.
    EXPECT_TRUE(listOrderLess("Smith", "smith Cy"));
}

TEST_F(MainLists, ChoosingWhatIsAlreadyCurrentChangesAndSavesNothing) {
    s.session.selectionGrid[gridIndex(0, 0, 0)] = 5;
    const auto before = store();
    const int draws = program.ui.gridDraws;
    // Each index here is already current, so nothing is written to the store, the grid is not
    // redrawn and the grid choice stays.
    classChosen(s, 0);
    pupilChosen(s, 0);
    reportChosen(s, 0);
    subjectChosen(s, 0);
    EXPECT_EQ(store(), before);
    EXPECT_EQ(program.ui.gridDraws, draws);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(0, 0, 0)], 5);
}

TEST_F(MainLists, ChangingReportFoldsTheOldOneAndUnfoldsTheNew) {
    s.session.selectionGrid[gridIndex(1, 2, 3)] = 4;
    reportChosen(s, 6);
    EXPECT_EQ(s.session.currentReport, 6);
    // Leaving report 0 moves its one choice into the report buffer and empties the grid; choosing
    // report 0 again puts the choice back.
    EXPECT_EQ(chosenCellCount(s.session.selectionGrid), 0);
    EXPECT_EQ(s.session.reportBuffer.selectionCount(0), 1);
    reportChosen(s, 0);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(1, 2, 3)], 4);
}

TEST_F(MainLists, ChangingPupilSavesTheOneLeft) {
    s.session.selectionGrid[gridIndex(1, 2, 3)] = 4;
    // Index 3 in the list order 12, 5, 9, 3 is slot 3. The pupil left, slot 12, is written to the
    // store with its one selection.
    pupilChosen(s, 3);  // slot 3
    EXPECT_EQ(s.session.currentPupil, 3);
    EXPECT_EQ(s.session.previousPupil, 3);
    EXPECT_EQ(store()[12 * 12200], 1);  // slot 12, report 0: one selection
    pupilChosen(s, 0);
    // Going back to list index 0 reloads slot 12, and its choice returns to the grid.
    EXPECT_EQ(s.session.selectionGrid[gridIndex(1, 2, 3)], 4);
}

TEST_F(MainLists, EmptyClassLeavesNoPupilAndSavesTheOneLeft) {
    s.session.selectionGrid[gridIndex(0, 0, 0)] = 1;
    // Class 2 has no pupils, so no pupil or report is current, yet slot 12 is still saved as it is
    // left.
    classChosen(s, 2);
    EXPECT_TRUE(s.session.lists.pupilEntries.empty());
    EXPECT_TRUE(s.session.lists.reportEntries.empty());
    EXPECT_EQ(s.session.currentPupil, -1);
    EXPECT_EQ(s.session.previousPupil, -1);
    EXPECT_EQ(s.session.currentReport, -1);
    EXPECT_EQ(store()[12 * 12200], 1);
    // A subject can still be chosen while no pupil is current.
    subjectChosen(s, 4);
    EXPECT_EQ(s.session.currentSubject, 4);

    classChosen(s, 1);
    EXPECT_EQ(listedSlots(), (std::vector<int>{4}));
    EXPECT_EQ(s.session.currentPupil, 4);
    EXPECT_EQ(s.session.currentReport, 0);
}

TEST_F(MainLists, RefillingSelectsTheAskedSlot) {
    // The argument is the slot plus one. Slot 9 is third in list order, so it is at list index 2.
    fillPupilList(s, 9 + 1);
    EXPECT_EQ(s.session.currentPupil, 9);
    EXPECT_EQ(s.session.lists.pupilSelected, 2);
    // pupilListIndex maps a slot to its list position: slot 3 is at 3, while slot 4 belongs to
    // class 1 and gives -1.
    EXPECT_EQ(pupilListIndex(s, 3), 3);
    EXPECT_EQ(pupilListIndex(s, 4), -1);
}

}  // namespace
}  // namespace tallowby
