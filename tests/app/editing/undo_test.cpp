// Undo and redo of the pupil on screen: every kind of change is put back in
// the stored files byte for byte, and redone the same way.
#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "app/data_files.h"
#include "app/dialogs/find_sentence_logic.h"
#include "app/dialogs/link_dialog_logic.h"
#include "app/dialogs/selection_dialog_logic.h"
#include "app/editing/editing_pupils.h"
#include "app/editing/editing_reports.h"
#include "app/editing/undo_history.h"
#include "app/fatal_error.h"
#include "app/report_buffer.h"
#include "app/safety/set_guard.h"
#include "app/window/grid_status.h"
#include "editing_fixture.h"
#include "support/read_only_set.h"

namespace tallowby::test {
namespace {

// Every undo test works on this subject and item of pupil slot 0.
constexpr int kSubject = 2;
constexpr int kItem = 4;

class Undo : public EditingFixture {
protected:
    void SetUp() override {
        EditingFixture::SetUp();
        // Each text differs by section and alternative, so choosing a different alternative
        // changes the stored bytes. "well reads 2 6" finds the text for section 2, alternative 6.
        for (int sec = 0; sec < kSections; ++sec)
            for (int a = 0; a < kAlternatives; ++a)
                s.commentBank.setText(kSubject, sec, kItem, a,
                                      "X reads well " + std::to_string(sec) + " " + std::to_string(a) + ".");
        // Opening the pupil and subject through act makes Ann Smith with report 1 the point the
        // history starts from.
        act([&] { select(0); });  // Ann Smith, report 1
        act([&] { s.session.currentSubject = kSubject; });
    }

    // One action of the teacher, as the window runs it: the work, then save
    // as you go, then the history notes what changed.
    void act(const std::function<void()>& work) {
        work();
        // Saving comes before noting, so the history sees what the files hold after the work.
        savePupilAsYouGo(s);
        history.noteAction(s);
    }
    // Joins the report store and the pupil table into one vector, so a single comparison covers
    // both kinds of change.
    std::vector<uint8_t> setFiles() {
        std::vector<uint8_t> bytes = fileBytes(s.set.reportStorePath);
        const std::vector<uint8_t> pupils = fileBytes(s.set.pupilTablePath);
        bytes.insert(bytes.end(), pupils.begin(), pupils.end());
        return bytes;
    }
    // A cell chosen through the selection dialog, as a click or Space on the cell opens it.
    void chooseInDialog(int section, int item, int alternative) {
        SelectionDialog d;
        // The cell index is item * kSections + section. The callback runs while the dialog is open
        // and must pick the alternative.
        clickCell(s, item * kSections + section, d, [&] { ASSERT_TRUE(chooseAlternative(s, d, alternative)); });
    }
    void editPupil(const std::function<void(PupilForm&)>& change) {
        dialogs.onPupil = [&](PupilForm& form) {
            change(form);
            return true;
        };
        // Alters slot 0. The handler only edits boxes and confirms.
        ASSERT_TRUE(alterPupil(s, dialogs, 0, false));
    }
    void editReport(const std::function<void(ReportForm&, const std::function<std::string(int)>&)>& change) {
        dialogs.onReport = [&](ReportForm& form, const std::function<std::string(int)>& transfer) {
            change(form, transfer);
            return true;
        };
        // Alters report 1, at index 0, the report on screen.
        alterReport(s, dialogs, 0);
    }
    uint8_t cellOnScreen(int section, int item) { return s.session.selectionGrid[gridIndex(kSubject, section, item)]; }

    UndoHistory history;
};

TEST_F(Undo, EveryKindOfChangeIsUndoneAndRedoneByteForByte) {
    struct Case {
        const char* what;
        std::string name;
        std::function<void()> change;
    };
    const std::vector<Case> cases = {
        {"a cell chosen", "Choice", [&] { chooseInDialog(1, kItem, 3); }},
        {"a choice changed in the dialog", "Choice", [&] { chooseInDialog(0, kItem, 7); }},
        {"a choice taken away", "Choice", [&] { chooseInDialog(0, kItem, 0); }},
        {"a choice with linked sections", "Choice",
         [&] {
             s.settings.headings.linkFlags = {0, 1, 0, 1, 1, 0};
             s.session.currentSection = 1;
             s.session.currentItem = kItem;
             LinkDialog link;
             setupLinkDialog(s, link, 5);
             chooseWithLinks(s, link, 1);
         }},
        {"a found sentence", "Choice",
         [&] {
             const auto found = foundSentences(s, "well reads 2 6");
             ASSERT_FALSE(found.empty());
             ASSERT_TRUE(chooseFoundSentence(s, found.front().at));
         }},
        {"a test score", "Test Score",
         [&] {
             SelectionDialog d;
             // By the cell formula, 25 * kSections is item 25, section 0.
             clickCell(s, 25 * kSections, d, [&] {
                 d.test.scores[0] = "57";
                 d.test.rangeIndex = 3;
                 ASSERT_TRUE(finishSelection(s, d));
             });
         }},
        {"a note", "Note", [&] { editReport([](ReportForm& f, auto&) { f.notes = "Reads with a ruler.\nLikes maps."; }); }},
        {"the report's date and note", "Report Details",
         [&] {
             editReport([](ReportForm& f, auto&) {
                 f.day = "3", f.month = "7", f.year = "24";
                 f.notes = "Summer.";
             });
         }},
        {"the pupil's name", "Pupil Details", [&] { editPupil([](PupilForm& f) { f.christianName = "Anna"; }); }},
        {"the pupil's gender", "Pupil Details", [&] { editPupil([](PupilForm& f) { f.gender = "B"; }); }},
        {"the pupil's date of birth", "Pupil Details",
         [&] { editPupil([](PupilForm& f) { f.day = "9", f.month = "2", f.year = "15"; }); }},
        {"the pupil's class", "Pupil Details", [&] { editPupil([](PupilForm& f) { f.classSelected = 3; }); }},
        {"another report pasted in", "Changes",
         [&] {
             // transfer(5) pastes report 6's choice, score and notes into report 1. The history
             // names this "Changes".
             editReport([](ReportForm& f, const std::function<std::string(int)>& transfer) { f.notes = transfer(5); });
         }},
    };
    // Report 6 holds choices, a score and a note to paste from.
    s.session.reportBuffer.setNotes(5, "From report six.");
    // By the packing above, this is kSubject, alternative 2, item 7, section 1.
    s.session.reportBuffer.setSelection(5, 0, kSubject * 16 + 2, 7 * 8 + 1);
    s.session.reportBuffer.setSelectionCount(5, 1);
    s.session.reportBuffer.setTestScore(5, kSubject, 0, 0, 40);
    // This base state is its own noted step, so no case's undo reaches back past it.
    act([&] {
        chooseInDialog(0, kItem, 2);  // every case starts from a dated report with a choice
        s.set.pupilTable[0].reportDates[0] = 45000;  // 14 March 2023
        writePupilEntry(s, 0);
    });

    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Each case checks that the change reached the files and got its name. Undo must restore
        // the earlier bytes with Ann selected in class 0, even after the class-change case. Redo
        // must restore the later bytes. The last undo returns to the start, so the cases do not
        // stack.
        const std::vector<uint8_t> before = setFiles();
        act(c.change);
        const std::vector<uint8_t> after = setFiles();
        ASSERT_NE(after, before) << "the change was not stored";
        EXPECT_EQ(history.undoName(), c.name);

        act([&] { ASSERT_TRUE(history.undo(s)); });
        EXPECT_EQ(setFiles(), before);
        EXPECT_EQ(s.session.currentClass, 0);
        EXPECT_EQ(s.session.lists.pupilEntries.at(s.session.lists.pupilSelected).substr(0, 9), "Smith Ann");
        EXPECT_EQ(history.redoName(), c.name);

        act([&] { ASSERT_TRUE(history.redo(s)); });
        EXPECT_EQ(setFiles(), after);
        EXPECT_EQ(history.undoName(), c.name);
        act([&] { ASSERT_TRUE(history.undo(s)); });  // the next case starts where this one did
        ASSERT_EQ(setFiles(), before);
    }
}

TEST_F(Undo, GoesBackStepByStepToWhenThePupilWasOpened) {
    const std::vector<uint8_t> opened = setFiles();
    act([&] { chooseInDialog(0, kItem, 1); });
    const std::vector<uint8_t> one = setFiles();
    act([&] { chooseInDialog(1, kItem, 2); });
    act([&] { chooseInDialog(2, kItem, 3); });
    const std::vector<uint8_t> three = setFiles();

    // Two undos take the files back to the first choice.
    act([&] { history.undo(s); });
    act([&] { history.undo(s); });
    EXPECT_EQ(setFiles(), one);
    EXPECT_EQ(cellOnScreen(1, kItem), 0);  // the grid shows what the file holds
    EXPECT_EQ(cellOnScreen(0, kItem), 1);
    act([&] { history.undo(s); });
    EXPECT_EQ(setFiles(), opened);
    // The opening step is the floor. Undo there is refused and writes nothing.
    EXPECT_FALSE(history.canUndo(s));
    EXPECT_FALSE(history.undo(s));  // nothing before the pupil was opened
    EXPECT_EQ(setFiles(), opened);

    // Three redos restore all three choices, and no further redo remains.
    for (int k = 0; k < 3; ++k) act([&] { history.redo(s); });
    EXPECT_EQ(setFiles(), three);
    EXPECT_FALSE(history.canRedo(s));

    act([&] { history.undo(s); });
    // A new change after an undo drops the redo steps but keeps the undo ones.
    act([&] { chooseInDialog(4, kItem, 9); });  // a new change after an undo: no redo any more
    EXPECT_FALSE(history.canRedo(s));
    EXPECT_TRUE(history.canUndo(s));
}

TEST_F(Undo, OpeningAnotherPupilOrReportEndsTheHistory) {
    const std::vector<std::pair<const char*, std::function<void()>>> cases = {
        {"another pupil", [&] { select(1); }},
        {"another report", [&] { reportChosen(s, 2); }},
        {"a change made since without an action", [&] { s.session.selectionGrid[gridIndex(0, 0, 0)] = 4; }},
    };
    // The alternative grows with each case, so every chosen cell differs from the value the
    // previous case left.
    int alternative = 1;
    for (const auto& [what, open] : cases) {
        SCOPED_TRACE(what);
        act([&] {
            // Each case reopens Ann's report 1 through an action, so the history starts afresh.
            select(0);
            reportChosen(s, 0);
        });
        act([&] { chooseInDialog(3, kItem, ++alternative); });
        ASSERT_TRUE(history.canUndo(s));
        if (std::string(what).starts_with("a change made since")) {
            open();  // not through an action: the history no longer fits what is on screen
            EXPECT_FALSE(history.canUndo(s));
            EXPECT_FALSE(history.undo(s));
            // Resets the cell so the next case starts from the same screen.
            s.session.selectionGrid[gridIndex(0, 0, 0)] = 0;
            continue;
        }
        act(open);
        EXPECT_FALSE(history.canUndo(s));
        // Coming back to Ann does not bring the old history back.
        act([&] { select(0); });  // and back: the history started afresh
        act([&] { reportChosen(s, 0); });
        EXPECT_FALSE(history.canUndo(s));
    }
}

TEST_F(Undo, ARecordReadAgainEndsTheHistoryOnlyWhenTheFileChangedIt) {
    act([&] { chooseInDialog(0, kItem, 1); });
    // Loading the same record again leaves the history in place, because nothing differs from what
    // it noted.
    act([&] { loadPupilReports(s, 0); });  // given back by loading, as after a print run
    EXPECT_TRUE(history.canUndo(s));
    act([&] {  // an import changed the pupil's record and the record is read again
        PupilReports imported = recordOnDisk(0);
        imported.setTestScore(0, 0, 0, 0, 30);
        // This time the record on disk changes before it is read again. The history ends, and the
        // imported value stays.
        s.set.writeReportRecord(0, imported);
        loadPupilReports(s, 0);
    });
    EXPECT_FALSE(history.canUndo(s));
    EXPECT_FALSE(history.undo(s));
    EXPECT_EQ(recordOnDisk(0).testScore(0, 0, 0, 0), 30);
}

TEST_F(Undo, PutsBackTheReportThatWasOnScreen) {
    // Report 4 is on screen when the pupil is edited.
    act([&] { reportChosen(s, 3); });
    const std::vector<uint8_t> before = setFiles();
    // Storing the pupil's details shows the first report again.
    act([&] { editPupil([](PupilForm& f) { f.surname = "Smyth"; }); });
    ASSERT_EQ(s.session.currentReport, 0);
    // Undo restores both the files and the report that was shown, index 3.
    act([&] { history.undo(s); });
    EXPECT_EQ(setFiles(), before);
    EXPECT_EQ(s.session.currentReport, 3);
    EXPECT_EQ(s.session.lists.reportSelected, 3);
}

TEST_F(Undo, IsOffWhileTheSetIsReadOnly) {
    test::ReadOnlySet readOnlySet;
    act([&] { chooseInDialog(0, kItem, 1); });
    ASSERT_TRUE(history.canUndo(s));
    // While the guard is set, the history offers nothing to undo and an action writes nothing.
    // Once the guard is removed, the history is still empty.
    s.setGuard = &readOnlySet;
    const std::vector<uint8_t> before = setFiles();
    EXPECT_FALSE(history.canUndo(s));
    EXPECT_FALSE(history.undo(s));
    act([] {});
    EXPECT_EQ(setFiles(), before);
    s.setGuard = nullptr;
    EXPECT_FALSE(history.canUndo(s));  // the history was let go
}

TEST_F(Undo, AFailedWriteIsReportedNeverTakenAsDone) {
    act([&] { chooseInDialog(0, kItem, 1); });
    // The first write during undo fails, and the FatalError names the report store.
    FaultInjection::failNthWrite(1);
    try {
        history.undo(s);
        ADD_FAILURE() << "the failed write was not reported";
    } catch (const FatalError& error) {
        EXPECT_NE(std::string(error.what()).find(s.set.reportStorePath), std::string::npos) << error.what();
    }
}

}  // namespace
}  // namespace tallowby::test
