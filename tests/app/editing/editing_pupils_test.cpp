// Adding, altering and deleting pupils through the Pupil Details dialog.
#include <gtest/gtest.h>

#include "app/editing/editing_buttons.h"
#include "app/editing/editing_pupils.h"
#include "app/fatal_error.h"
#include "app/report_buffer.h"
#include "editing_fixture.h"
#include "store/dates.h"

namespace tallowby::test {
namespace {

using EditingPupils = EditingFixture;

TEST_F(EditingPupils, AddConfirmedWritesTheNewPupilAndAnEmptyRecordAtOnce) {
    ASSERT_EQ(selectedSlot(), 2);  // Cat Brown, first by surname
    // Sets subject 3, section 1, item 4 to alternative 6. The check further down expects this
    // folded into pupil 2's record as 3 * 16 + 6, that is subject times 16 plus alternative. So
    // Add must save the pupil on screen before it switches.
    s.session.selectionGrid[gridIndex(3, 1, 4)] = 6;  // a choice not yet stored anywhere
    // Slot 4, the first free one, still holds bytes of some earlier pupil.
    fileio::writeAt(s.set.reportStorePath, 4 * kReportRecordLength, std::vector<uint8_t>(kReportRecordLength, 0x2A));

    PupilForm seen;
    // The handler copies the form as offered, then fills in the new pupil. It passes classLines
    // back unchanged and picks class index 2.
    dialogs.onPupil = [&](PupilForm& f) {
        seen = f;
        f = {"  Eve  ", "Adams", "G", "29", "2", "04", "3", f.classLines, 2};
        return true;
    };
    chooserButtonClicked(s, dialogs, kAddPupilButton);

    EXPECT_EQ(seen.christianName, "");
    EXPECT_EQ(seen.stage, "");  // a new pupil's stage box starts empty
    EXPECT_EQ(seen.classSelected, 0);
    // There are ten lines, one for each class of the small set.
    EXPECT_EQ(seen.classLines.size(), 10u);

    const PupilEntry added = pupilOnDisk(4);
    // -1 marks a slot as taken and 0 as free, as the set's own pupils and the delete test show.
    EXPECT_EQ(added.inUse, -1);
    // The typed spaces are trimmed and the name is padded to 16 bytes: "Eve" plus 13 spaces.
    EXPECT_EQ(added.christianName.storedBytes(), "Eve" + std::string(13, ' '));
    EXPECT_EQ(added.dateOfBirth, dateValue(2004, 2, 29));
    EXPECT_EQ(added.senStage, 3);
    EXPECT_EQ(added.classIndex, 2);
    EXPECT_EQ(recordOnDisk(4).bytes, clearedRecord().bytes);

    // The pupil who was on screen kept the choice made before the add.
    const PupilReports previous = recordOnDisk(2);
    ASSERT_EQ(previous.selectionCount(0), 1);
    EXPECT_EQ(previous.selSubjectChoice(0, 0), 3 * 16 + 6);

    // Class index 2 had no pupils before, so the new pupil becomes its only entry. That pupil is
    // now current, showing report 1.
    EXPECT_EQ(s.session.currentClass, 2);
    EXPECT_EQ(s.session.currentPupil, 4);
    EXPECT_EQ(s.session.lists.pupilEntries.size(), 1u);
    EXPECT_EQ(s.session.currentReport, 0);
}

TEST_F(EditingPupils, AddCancelledAddsNobodyAndWritesNothing) {
    // Byte images of both files and the pupil list are taken first, so the test can show that
    // Cancel leaves each of them unchanged.
    const auto pupilsBefore = fileBytes(s.set.pupilTablePath);
    const auto recordsBefore = fileBytes(s.set.reportStorePath);
    const auto listBefore = s.session.lists.pupilEntries;

    chooserButtonClicked(s, dialogs, kAddPupilButton);  // no handler: Cancel

    EXPECT_EQ(dialogs.shown, 1);
    EXPECT_EQ(s.set.pupilTable[4].inUse, 0);
    EXPECT_EQ(fileBytes(s.set.pupilTablePath), pupilsBefore);
    EXPECT_EQ(fileBytes(s.set.reportStorePath), recordsBefore);
    // The list is rebuilt from the table in memory. Getting the same lines shows that the table
    // was not altered either.
    fillPupilList(s, 0);
    EXPECT_EQ(s.session.lists.pupilEntries, listBefore);
}

TEST_F(EditingPupils, AddWithEverySlotInUseSaysSoAndChangesNothing) {
    // Slots 0 to 3 already hold pupils, so marking 4 to 19 leaves no free slot. Add must refuse
    // before any dialog is shown.
    for (int p = 4; p < kPupils; ++p) s.set.pupilTable[p].inUse = -1;
    chooserButtonClicked(s, dialogs, kAddPupilButton);

    EXPECT_EQ(dialogs.shown, 0);
    ASSERT_EQ(ui.messages.size(), 1u);
    // The text is compared exactly, including its double space.
    EXPECT_EQ(ui.messages[0].text,
              "Sorry, but it was not possible to  add this pupil's name, as the maximum number of pupils has "
              "been exceeded. Please delete any unwanted pupil names, or create an additional file using Setup "
              "before trying again.");
    EXPECT_EQ(ui.messages[0].title, "Tallowby");
}

TEST_F(EditingPupils, StoringTheBoxesFollowsTheirRules) {
    struct Case {
        const char *day, *month, *year, *stage;
        double dateOfBirth;
        int senStage;
    };
    const double kept = dateValue(1995, 6, 1);
    // Two-digit years up to 29 read as 20xx and from 30 as 19xx: "29" gives 2029 and "30" gives
    // 1930. An empty or non-numeric stage box stores 0, while numbers outside 0 to 5, such as 7, 9
    // and -1, keep the stored 4.
    const Case cases[] = {
        {"29", "2", "04", "5", dateValue(2004, 2, 29), 5},
        {" 1", " 3 ", "7", "0", dateValue(2007, 3, 1), 0},
        {"31", "2", "05", "", kept, 0},    // no such day; an empty stage stores 0
        {"31", "12", "30", "x", kept, 0},  // the no-date marker is no date
        {"", "", "", "7", kept, 4},        // emptied boxes keep the date; 6..9 keep the stage
        {"1", "1", "29", "9", dateValue(2029, 1, 1), 4},
        {"1", "1", "30", "-1", dateValue(1930, 1, 1), 4},
    };
    for (const Case& c : cases) {
        // Every case starts from the same stored date and stage 4, so a kept value can be told
        // apart from a newly stored one.
        PupilEntry& pupil = s.set.pupilTable[0];
        pupil.dateOfBirth = kept;
        pupil.senStage = 4;
        // The form starts from the stored pupil, and only the date and stage boxes are
        // overwritten. storePupilForm is called with no check first, and the test reads the table
        // in memory.
        PupilForm form = pupilFormFrom(s, 0, false);
        form.day = c.day;
        form.month = c.month;
        form.year = c.year;
        form.stage = c.stage;
        storePupilForm(s, 0, form);
        EXPECT_EQ(pupil.dateOfBirth, c.dateOfBirth) << c.day << "/" << c.month << "/" << c.year;
        EXPECT_EQ(pupil.senStage, c.senStage) << "stage box '" << c.stage << "'";
    }
}

TEST_F(EditingPupils, NamesAreTrimmedAndCutToTheirWidths) {
    PupilForm form = pupilFormFrom(s, 0, false);
    // The Christian name keeps 16 bytes, so the 21 typed characters are cut to "Maximiliana-Jose".
    form.christianName = "Maximiliana-Josephine";  // 21 characters can be typed
    form.surname = "  Smith  ";
    // An empty gender box is stored as a single space.
    form.gender = "";
    storePupilForm(s, 0, form);
    EXPECT_EQ(s.set.pupilTable[0].christianName.storedBytes(), "Maximiliana-Jose");
    EXPECT_EQ(s.set.pupilTable[0].surname.trimmed(), "Smith");
    EXPECT_EQ(s.set.pupilTable[0].gender.storedBytes(), " ");
    EXPECT_EQ(pupilFormFrom(s, 0, false).christianName, "Maximiliana-Jose");
}

TEST_F(EditingPupils, TheFormShowsStoredValuesAndNoDateAsEmptyBoxes) {
    s.set.pupilTable[1].dateOfBirth = dateValue(2007, 11, 17);
    s.set.pupilTable[1].senStage = 2;
    const PupilForm bob = pupilFormFrom(s, 1, false);
    EXPECT_EQ(bob.christianName, "Bob");
    // The boxes show the day, the month and a two-digit year, with no leading zeros.
    EXPECT_EQ(bob.day + "/" + bob.month + "/" + bob.year, "17/11/07");
    EXPECT_EQ(bob.stage, "2");
    // The class number is padded to two places, and the name "Form 3" (6 characters) is padded
    // with 18 spaces.
    EXPECT_EQ(bob.classLines[2], "Class  3: Form 3" + std::string(18, ' '));

    const PupilForm ann = pupilFormFrom(s, 0, false);  // cleared date of birth: the no-date marker
    EXPECT_EQ(ann.day + ann.month + ann.year, "");
}

TEST_F(EditingPupils, AlteredToAnotherClassIsShownThereAtOnce) {
    // Bob Jones is in class index 0.
    select(1);  // Bob Jones
    dialogs.onPupil = [](PupilForm& f) {
        f.classSelected = 3;
        return true;
    };
    chooserButtonClicked(s, dialogs, kAlterPupilButton);

    // Alter writes at once and follows the pupil to class 3. The class list, the current class and
    // the rebuilt pupil list all show class 3, where Bob is the only pupil.
    EXPECT_EQ(pupilOnDisk(1).classIndex, 3);
    EXPECT_EQ(s.session.currentClass, 3);
    EXPECT_EQ(s.session.lists.classSelected, 3);
    EXPECT_EQ(s.session.currentPupil, 1);
    ASSERT_EQ(s.session.lists.pupilEntries.size(), 1u);
    EXPECT_EQ(slotOfLine(s.session.lists.pupilEntries[0]), 1);
}

TEST_F(EditingPupils, AlterCancelledChangesNothing) {
    const auto before = fileBytes(s.set.pupilTablePath);
    // The handler changes the surname but returns false. Cat Brown in slot 2 must keep her surname
    // in memory and on disk.
    dialogs.onPupil = [](PupilForm& f) {
        f.surname = "Changed";
        return false;
    };
    chooserButtonClicked(s, dialogs, kAlterPupilButton);
    EXPECT_EQ(s.set.pupilTable[2].surname.trimmed(), "Brown");
    EXPECT_EQ(fileBytes(s.set.pupilTablePath), before);
}

TEST_F(EditingPupils, DeleteAsksAndOnlyYesDeletes) {
    // This report date is set in memory only, so the test can see that deleting clears it.
    s.set.pupilTable[2].reportDates[1] = dateValue(2000, 3, 5);
    // The first answer is No: the question is asked and the pupil stays in use on disk.
    ui.answers = {false};
    chooserButtonClicked(s, dialogs, kDeletePupilButton);
    EXPECT_EQ(ui.questions.back(), "Are you sure you want to delete this pupil's name and data?");
    EXPECT_EQ(pupilOnDisk(2).inUse, -1);

    // Unsaved choices of the pupil go with it.
    s.session.selectionGrid[gridIndex(0, 0, 0)] = 1;
    ui.answers = {true};
    chooserButtonClicked(s, dialogs, kDeletePupilButton);

    // Yes frees the slot and blanks the name. The date of birth becomes kNoDate while the report
    // dates become 0.0, and the pupil's record returns to the cleared one.
    const PupilEntry gone = pupilOnDisk(2);
    EXPECT_EQ(gone.inUse, 0);
    EXPECT_EQ(gone.surname.trimmed(), "");
    EXPECT_EQ(gone.dateOfBirth, kNoDate);
    EXPECT_EQ(gone.reportDates[1], 0.0);
    EXPECT_EQ(recordOnDisk(2).bytes, clearedRecord().bytes);
    EXPECT_EQ(s.session.lists.pupilEntries.size(), 2u);
    // Two pupils remain in class index 0, and Jones (slot 1), first by surname, becomes current.
    EXPECT_EQ(s.session.currentPupil, 1);  // Jones is now first
}

TEST_F(EditingPupils, DeletingTheOnlyPupilLeavesTheClassEmpty) {
    // Class index 1 holds only Dee Lone, slot 3.
    classChosen(s, 1);
    ASSERT_EQ(s.session.currentPupil, 3);
    ui.answers = {true};
    chooserButtonClicked(s, dialogs, kDeletePupilButton);
    EXPECT_TRUE(s.session.lists.pupilEntries.empty());
    // With no pupil left, both the current pupil and the current report become -1 and the report
    // list empties.
    EXPECT_EQ(s.session.currentPupil, -1);
    EXPECT_EQ(s.session.currentReport, -1);
    EXPECT_TRUE(s.session.lists.reportEntries.empty());
}

TEST_F(EditingPupils, AFailedWriteIsReportedNamingThePupilTable) {
    dialogs.onPupil = [](PupilForm&) { return true; };
    // The first write fails. The failure must come out of the button handler as a FatalError whose
    // message names the pupil table file.
    FaultInjection::failNthWrite(1);
    try {
        chooserButtonClicked(s, dialogs, kAlterPupilButton);
        FAIL() << "a failed write went unreported";
    } catch (const FatalError& e) {
        const std::string message = e.what();
        EXPECT_NE(message.find("when trying to save file " + s.set.pupilTablePath + "."), std::string::npos) << message;
    }
}

}  // namespace
}  // namespace tallowby::test
