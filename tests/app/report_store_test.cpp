/*
 * These tests check how the selection grid is folded into a report of the report buffer and
 * unfolded from it, and how that buffer is loaded from and saved to the senchild store. The
 * fixture writes a set to a program folder and sets the highest pupil index to 19 and the highest
 * class index to 9. That lets loads and saves reach real records. Tests fill the grid through
 * choose, fold it with storeGridInReport and check the result through the buffer's accessors,
 * through showReportInGrid or through the store file's bytes. SavingAsYouGo starts with slot 2
 * loaded and on screen.
 */
#include "app/report_buffer.h"

#include <gtest/gtest.h>

#include <functional>

#include "app/fatal_error.h"
#include "app/safety/set_guard.h"
#include "app/startup/startup.h"
#include "store/file_io.h"
#include "store/program_folder.h"
#include "support/read_only_set.h"
#include "support/scripted_ui.h"

namespace tallowby {
namespace {

using test::ProgramFolder;

struct ReportStore : ::testing::Test {
    ProgramFolder folder;
    test::ScriptedUi ui;
    // The state is allocated first, and s is declared after it because members are initialised in
    // declaration order.
    std::unique_ptr<AppState> state = std::make_unique<AppState>();
    AppState& s = *state;

    ReportStore() {
        s.attach(ui);
        resetForStartUp(s, folder.root);
        folder.writeSet(20, 10);
        s.set.maxPupilIndex = 19;
        s.set.maxClassIndex = 9;
    }
    ~ReportStore() override { FaultInjection::reset(); }

    // The value is written as a byte into the grid cell for that subject, section and item. A
    // value of 0 leaves the cell unchosen.
    void choose(int subject, int section, int item, int value) {
        s.session.selectionGrid[gridIndex(subject, section, item)] = static_cast<uint8_t>(value);
    }
    std::vector<uint8_t> storeBytes() { return ProgramFolder::read(folder.path("senchild")); }
    // The helper runs the action and returns the FatalError's message. If nothing was thrown it
    // returns a marker text, so an expected failure that never happened shows in the comparison.
    std::string fatal(auto&& action) {
        try {
            action();
        } catch (const FatalError& e) {
            return e.what();
        }
        return "(no FatalError)";
    }
};

// One choice packs as subject times 16 plus value, which is 2*16+7 = 39, and as item times 8 plus
// section, which is 4*8+3 = 35.
TEST_F(ReportStore, FoldPacksSubjectValueItemAndSection) {
    choose(2, 3, 4, 7);
    storeGridInReport(s);
    EXPECT_EQ(s.session.reportBuffer.selectionCount(0), 1);
    EXPECT_EQ(s.session.reportBuffer.selSubjectChoice(0, 0), 39);
    EXPECT_EQ(s.session.reportBuffer.selItemSection(0, 0), 35);
}

// Cells are listed item by item, and within an item by section and then subject. Item 0 section 1
// gives subject 0 and then subject 14, and item 1 comes last.
TEST_F(ReportStore, FoldEnumeratesItemsThenSectionsThenSubjects) {
    choose(14, 1, 0, 2);
    choose(0, 1, 0, 5);
    choose(9, 0, 1, 1);
    storeGridInReport(s);
    ASSERT_EQ(s.session.reportBuffer.selectionCount(0), 3);
    EXPECT_EQ(s.session.reportBuffer.selSubjectChoice(0, 0), 0 * 16 + 5);
    EXPECT_EQ(s.session.reportBuffer.selSubjectChoice(0, 1), 14 * 16 + 2);
    EXPECT_EQ(s.session.reportBuffer.selItemSection(0, 2), 1 * 8 + 0);
}

// The choices reach subject 14, section 5, item 29 and value 10, the corners of the grid. They
// fold into report 6 and unfold unchanged over a grid filled with 9.
TEST_F(ReportStore, FoldAndUnfoldRoundTripEveryCorner) {
    choose(0, 0, 0, 1);
    choose(14, 5, 29, 10);
    choose(7, 2, 25, 4);
    const SelectionGrid before = s.session.selectionGrid;
    s.session.currentReport = 6;
    storeGridInReport(s);
    s.session.selectionGrid.fill(9);
    showReportInGrid(s);
    EXPECT_EQ(s.session.selectionGrid, before);
}

// At the limit of 349 selections, the fold drops the cells that come latest in its order.
TEST_F(ReportStore, FoldKeepsAtMost349CellsDroppingTheHighestItems) {
    // 400 cells: subjects 0..9, sections 0..3, items 0..9; 40 per item.
    for (int item = 0; item < 10; ++item)
        for (int section = 0; section < 4; ++section)
            for (int subject = 0; subject < 10; ++subject) choose(subject, section, item, 2);
    // 400 chosen cells already count as full.
    EXPECT_TRUE(reportIsFull(s));
    storeGridInReport(s);
    EXPECT_EQ(s.session.reportBuffer.selectionCount(0), 349);
    showReportInGrid(s);
    EXPECT_EQ(chosenCellCount(s.session.selectionGrid), 349);
    // Items 0..7 whole (320), then item 8 up to section 2, subject 8 (29 more).
    EXPECT_EQ(s.session.selectionGrid[gridIndex(9, 3, 7)], 2);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(8, 2, 8)], 2);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(9, 2, 8)], 0);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(0, 3, 8)], 0);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(0, 0, 9)], 0);
}

// 348 chosen cells are not full, and the 349th makes the report full. A report exactly at the
// limit loses nothing in the fold.
TEST_F(ReportStore, AFullReportIsRecognisedBeforeTheNextChoice) {
    for (int cell = 0; cell < 348; ++cell) s.session.selectionGrid[cell] = 3;
    EXPECT_FALSE(reportIsFull(s));
    s.session.selectionGrid[2000] = 1;
    EXPECT_TRUE(reportIsFull(s));
    // Everything a full report shows survives a fold and unfold.
    const SelectionGrid before = s.session.selectionGrid;
    storeGridInReport(s);
    showReportInGrid(s);
    EXPECT_EQ(s.session.selectionGrid, before);
}

TEST_F(ReportStore, FoldingOneReportLeavesTheOthersAndItsNotesAndScores) {
    // Every byte of the buffer is made distinct, so any byte the fold should not touch would show
    // a change.
    for (std::size_t i = 0; i < s.session.reportBuffer.bytes.size(); ++i) s.session.reportBuffer.bytes[i] = static_cast<uint8_t>(i * 7);
    s.session.reportBuffer.setSelectionCount(3, 0);
    const auto before = s.session.reportBuffer.bytes;
    choose(1, 1, 1, 1);
    s.session.currentReport = 3;
    storeGridInReport(s);
    for (std::size_t i = 0; i < before.size(); ++i) {
        // The test takes bytes 6 and 7 as the selection count of report 3, and bytes 2403 and 5203
        // as the two bytes of its first selection.
        const bool ownCount = i == 6 || i == 7;
        const bool ownFirstEntry = i == 2400 + 3 || i == 5200 + 3;
        if (!ownCount && !ownFirstEntry) {
            ASSERT_EQ(s.session.reportBuffer.bytes[i], before[i]) << "byte " << i;
        }
    }
}

// With no report on screen, the fold leaves the buffer's counts as they were.
TEST_F(ReportStore, NoReportMeansNoFold) {
    choose(1, 1, 1, 1);
    s.session.currentReport = -1;
    storeGridInReport(s);
    EXPECT_EQ(s.session.reportBuffer.selectionCount(0), 0);
}

TEST_F(ReportStore, DamagedSelectionListIsAReadErrorOfTheReportStore) {
    struct Case { const char* what; int16_t count; uint8_t a, b; };
    // Each case breaks one rule of a stored selection: a count from 0 to 349, a subject up to 14,
    // a section up to 5, an item up to 29 and a value up to 10.
    const Case cases[] = {
        {"count above 349", 350, 16, 0},   {"negative count", -1, 16, 0},
        {"subject 15", 1, 15 * 16 + 1, 0}, {"section 6", 1, 1, 6},
        {"item 30", 1, 1, 30 * 8},         {"alternative 11", 1, 11, 0},
    };
    for (const auto& c : cases) {
        s.session.reportBuffer.setSelectionCount(0, c.count);
        s.session.reportBuffer.setSelection(0, 0, c.a, c.b);
        const std::string message = fatal([&] { showReportInGrid(s); });
        EXPECT_EQ(message.rfind("Unexpected error : 74 occurred: Damaged record: report 1", 0), 0u) << c.what;
        // The message names the store file, so the failure is reported as a read error of that
        // file.
        EXPECT_NE(message.find("while reading file: '" + folder.path("senchild") + "'"), std::string::npos) << c.what;
    }
}

// Clearing a report resets its date, stage, count, notes, scores and selections, and clearing a
// pupil blanks the fixed fields with spaces. Neither writes to the store file.
TEST_F(ReportStore, ClearingTouchesOnlyMemory) {
    const auto fileBefore = storeBytes();
    s.set.pupilTable[4] = ProgramFolder::pupil("Ann", "Lee", 1);
    s.set.pupilTable[4].reportDates[5] = 36590.0;
    s.set.pupilTable[4].reportStages[5] = 3;
    s.session.reportBuffer.setSelectionCount(5, 2);
    s.session.reportBuffer.setNotes(5, "Settled well");
    s.session.reportBuffer.setTestScore(5, 14, 4, 6, 8);
    s.session.reportBuffer.setSelection(5, 349, 9, 9);
    clearPupilReport(s, 4, 5);
    EXPECT_EQ(s.set.pupilTable[4].reportDates[5], 0.0);
    EXPECT_EQ(s.set.pupilTable[4].reportStages[5], 0);
    EXPECT_EQ(s.session.reportBuffer.selectionCount(5), 0);
    EXPECT_EQ(s.session.reportBuffer.notes(5), std::string(298, ' '));
    EXPECT_EQ(s.session.reportBuffer.testScore(5, 14, 4, 6), 0);
    EXPECT_EQ(s.session.reportBuffer.selSubjectChoice(5, 349), 0);

    s.set.pupilTable[4].reportDates[2] = 1.0;
    clearPupil(s, 4);
    const PupilEntry& p = s.set.pupilTable[4];
    EXPECT_EQ(p.inUse, 0);
    EXPECT_EQ(p.christianName.storedBytes(), std::string(16, ' '));
    EXPECT_EQ(p.gender.storedBytes(), " ");
    EXPECT_EQ(p.dateOfBirth, kNoDate);
    EXPECT_EQ(p.classIndex, 0);
    // clearPupil leaves report dates alone; only clearPupilReport resets them.
    EXPECT_EQ(p.reportDates[2], 1.0);  // report dates are not the pupil's fixed fields
    EXPECT_EQ(storeBytes(), fileBefore);
}

// Once the buffer is saved, further saves of the same slot, and a save with slot -1, write nothing
// until a load clears the flag.
TEST_F(ReportStore, SavedBufferIsNotWrittenAgainUntilReloaded) {
    loadPupilReports(s, 2);
    choose(0, 0, 0, 4);
    savePupilReports(s, 2, true);
    EXPECT_TRUE(s.session.reportBufferSaved);
    const auto afterFirst = storeBytes();
    // Records are 12200 bytes apart in the store. Report 0's count of slot 2 reads 1 in its first
    // byte and 0 in its second.
    EXPECT_EQ(afterFirst[2 * 12200 + 1], 0);
    EXPECT_EQ(afterFirst[2 * 12200], 1);  // report 0 holds one selection

    choose(0, 0, 1, 4);
    savePupilReports(s, 2, true);
    savePupilReports(s, -1, true);
    EXPECT_EQ(storeBytes(), afterFirst);

    // writeRecordAt writes slot 3's record even though the buffer is marked saved.
    writeRecordAt(s, 3);  // a record built for a slot is written whatever the flag holds
    EXPECT_EQ(storeBytes()[3 * 12200], 1);

    loadPupilReports(s, 2);
    EXPECT_FALSE(s.session.reportBufferSaved);
    // The reload shows what the first save wrote. The second choice was never written.
    EXPECT_EQ(s.session.selectionGrid[gridIndex(0, 0, 0)], 4);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(0, 0, 1)], 0);
}

// When the write fails, the flag stays false, so a later save is still attempted.
TEST_F(ReportStore, FailedSaveIsNeverTakenAsSaved) {
    loadPupilReports(s, 1);
    FaultInjection::failNthWrite(1);
    const std::string message = fatal([&] { savePupilReports(s, 1, true); });
    EXPECT_NE(message.find("when trying to save file " + folder.path("senchild") + "."), std::string::npos);
    EXPECT_FALSE(s.session.reportBufferSaved);
}

// The store holds slots 0 to 19, so slot 20 lies past its end.
TEST_F(ReportStore, LoadingPastTheEndOfTheStoreIsAReadError) {
    const std::string message = fatal([&] { loadPupilReports(s, 20); });
    EXPECT_EQ(message, "Unexpected error : 62 occurred: Input past end of file while reading file: '" +
                           folder.path("senchild") + "'");
}

TEST_F(ReportStore, SwitchingToThePupilInTheBufferNeitherSavesNorLoads) {
    // Each list line ends in the pupil's slot: 4 on the first line and 7 on the second.
    s.session.lists.pupilEntries = {"Lee Ann" + std::string(66, ' ') + "4", "Ray Bo" + std::string(66, ' ') + "7"};
    goToPupilLine(s, 0, true);
    EXPECT_EQ(s.session.previousPupil, 4);
    s.session.currentReport = 2;
    choose(3, 3, 3, 3);
    const auto fileBefore = storeBytes();
    // Going again to the line already in the buffer keeps the report and the grid on screen and
    // writes nothing.
    goToPupilLine(s, 0, true);
    EXPECT_EQ(s.session.currentReport, 2);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(3, 3, 3)], 3);
    EXPECT_EQ(storeBytes(), fileBefore);

    goToPupilLine(s, 1, true);  // another pupil: the grid goes into report 2 of slot 4
    EXPECT_EQ(s.session.currentPupil, 7);
    EXPECT_EQ(s.session.currentReport, 0);
    // Leaving slot 4 folds the grid into its report 2, whose count the test takes at offset 4 of
    // the record. Slot 7 then opens at report 0 with no choices.
    EXPECT_EQ(storeBytes()[4 * 12200 + 4], 1);
    EXPECT_EQ(chosenCellCount(s.session.selectionGrid), 0);
}

// Save as you go: the pupil on screen, the grid folded in, written in place
// after each action, and only when something changed.
struct SavingAsYouGo : ReportStore {
    // Report 0 of slot 2 is loaded, and slot 2 is made both the current and the previous pupil, so
    // the record on screen is the one in the buffer.
    SavingAsYouGo() {
        s.session.currentReport = 0;
        loadPupilReports(s, 2);
        s.session.currentPupil = s.session.previousPupil = 2;
    }
};

TEST_F(SavingAsYouGo, WritesEachChangeAndKeepsTheRecordThePupils) {
    const auto before = storeBytes();
    // The write is set to fail, so the call passes only if no write happens while nothing has
    // changed.
    FaultInjection::failNthWrite(1);  // an action that changed nothing writes nothing
    savePupilAsYouGo(s);
    FaultInjection::reset();

    choose(0, 0, 0, 4);
    savePupilAsYouGo(s);
    auto stored = storeBytes();
    EXPECT_EQ(stored[2 * 12200], 1);  // report 0 of slot 2 holds one selection
    // Saving as you go leaves the saved flag false, so leaving the pupil still does a full save.
    EXPECT_FALSE(s.session.reportBufferSaved);  // leaving the pupil saves as before
    // Putting back the count and the first selection's two bytes must give the old store, so no
    // other byte was written.
    stored[2 * 12200] = before[2 * 12200];
    stored[2 * 12200 + 2400] = before[2 * 12200 + 2400];
    stored[2 * 12200 + 5200] = before[2 * 12200 + 5200];
    EXPECT_EQ(stored, before);  // one record, only its choice

    s.session.reportBuffer.setNotes(0, "Reads with a ruler.");
    choose(0, 0, 1, 2);
    savePupilAsYouGo(s);  // a second change after the first is written too
    // The second save writes again, now with two selections and the notes.
    EXPECT_EQ(storeBytes()[2 * 12200], 2);
    loadPupilReports(s, 2);
    EXPECT_EQ(s.session.reportBuffer.notes(0).substr(0, 19), "Reads with a ruler.");
}

TEST_F(SavingAsYouGo, NeverWritesARecordThatIsNotThePupilsOnScreen) {
    test::ReadOnlySet readOnlySet;
    // Each case breaks one condition of saving as you go: the buffer still belongs to the pupil on
    // screen, the grid shows its report, no record was written for the slot meanwhile, a report is
    // on screen, and the set is writable.
    const std::vector<std::pair<std::string, std::function<void()>>> cases = {
        {"given back by forgetting", [&] { s.session.previousPupil = -1; }},
        {"lent to another pupil", [&] { loadPupilReports(s, 5); }},
        {"another report in the grid", [&] { loadPupilReports(s, 2, 3); }},
        {"built and written for a slot", [&] { writeRecordAt(s, 2); }},
        {"no report on screen", [&] { s.session.currentReport = -1; }},
        {"read only", [&] { s.setGuard = &readOnlySet; }},
    };
    for (const auto& [what, make] : cases) {
        // Each case starts from the same loaded state and the guard cleared, so no case inherits
        // another's breakage.
        s.session.currentReport = 0;
        loadPupilReports(s, 2);
        s.session.currentPupil = s.session.previousPupil = 2;
        s.setGuard = nullptr;
        make();
        const auto before = storeBytes();
        choose(1, 1, 1, 1);
        savePupilAsYouGo(s);
        EXPECT_EQ(storeBytes(), before) << what;
        // The grid is emptied, so the next case's choice is a change again.
        s.session.selectionGrid.fill(0);
    }
    // The guard is cleared because the read-only set is local to this test and ends with it.
    s.setGuard = nullptr;
}

}  // namespace
}  // namespace tallowby
