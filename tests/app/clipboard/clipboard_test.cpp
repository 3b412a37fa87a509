/*
 * Tests copy, cut and paste of pupils through the clipboard files. copyToClipboard writes the
 * chosen pupils' entries and report records into the clipboard pupil and report files and keeps a
 * count file beside them. pastePupils asks first, then writes the entries into free slots of
 * whichever set is open, under the current class. The fixture opens the main set, and openOtherSet
 * repoints the session at a second set of files. Answers to questions are queued in ui.answers in
 * the order they are asked, and FaultInjection makes a chosen write fail to show that the set
 * files stay as they were.
 */
#include "app/clipboard/clipboard.h"

#include <filesystem>

#include "app/clipboard/clipboard_count.h"
#include "app/data_files.h"
#include "app/exchange/exchange_fixture.h"
#include "app/fatal_error.h"
#include "app/report_buffer.h"

namespace tallowby {
namespace {

// take treats index 1 as Cut and any other value as Copy, and passes the slots in the order given.
struct Clipboard : test::ExchangeProgram {
    Clipboard() { openSet(); }
    void take(const std::vector<int>& slots, int index) { copyToClipboard(s, slots, index == 1); }
    // paste queues one Yes for the paste question before calling. Tests that expect a second
    // question set ui.answers themselves and call pastePupils directly.
    int paste() {
        ui.answers.push_back(true);
        return pastePupils(s);
    }
    // A second pupil file set in its own SENDATA folder, opened on class 3.
    void openOtherSet(int slots, const std::vector<std::pair<int, PupilEntry>>& pupils = {}) {
        // The other set gets a zeroed report store with one record per slot, a pupil table with
        // one encoded entry per slot, and a class table of ten blank records. The session paths
        // are then pointed at these files. Class index 2 is the class the comment above calls
        // class 3.
        const std::string other = folder.root + "/other/SENDATA";
        std::filesystem::create_directories(other);
        test::ProgramFolder::write(other + "/senchild", std::vector<uint8_t>(slots * kReportRecordLength, 0));
        std::vector<uint8_t> table;
        for (int p = 0; p < slots; ++p) {
            PupilEntry entry;
            // A slot not named in pupils keeps a default PupilEntry. The 18-of-20 test shows that
            // such a slot counts as free for Paste.
            for (const auto& [slot, pupil] : pupils)
                if (slot == p) entry = pupil;
            const auto bytes = encodePupil(entry);
            table.insert(table.end(), bytes.begin(), bytes.end());
        }
        test::ProgramFolder::write(other + "/senpname", table);
        test::ProgramFolder::write(other + "/sentname", std::vector<uint8_t>(10 * kClassRecordLength, ' '));
        s.set.reportStorePath = other + "/senchild";
        s.set.pupilTablePath = other + "/senpname";
        s.set.classTablePath = other + "/sentname";
        s.set.maxPupilIndex = slots - 1;
        loadPupilTable(s);
        s.session.currentClass = 2;
        s.session.previousPupil = -1;
        fillPupilList(s, 0);
    }
    // Reads the count file as raw text, so tests can compare its exact line ends.
    std::string countFile() const {
        const auto bytes = test::ProgramFolder::read(clipboardCountPath(s));
        return {bytes.begin(), bytes.end()};
    }
};

TEST_F(Clipboard, CopyToAnotherSetKeepsEveryReport) {
    const auto setBefore = test::ProgramFolder::read(s.set.pupilTablePath);
    const auto storeBefore = test::ProgramFolder::read(s.set.reportStorePath);
    const std::string mainStore = s.set.reportStorePath;
    // Copies slot 0 (Ann Smith) and slot 3 (Brown). A copy must leave the set's table and store
    // byte for byte as they were.
    take({0, 3}, 0);
    EXPECT_TRUE(ui.pasteEnabled);
    EXPECT_EQ(test::ProgramFolder::read(s.set.pupilTablePath), setBefore);  // a copy changes nothing
    EXPECT_EQ(test::ProgramFolder::read(mainStore), storeBefore);

    // Dan Ray holds slot 0 of the other set, so the two pasted pupils take slots 1 and 2 in
    // clipboard order.
    openOtherSet(20, {{0, test::ProgramFolder::pupil("Dan", "Ray", 2)}});
    EXPECT_EQ(paste(), 2);
    EXPECT_EQ(ui.questions.back(), "Paste pupil names from clipboard into this class?");
    loadPupilTable(s);
    PupilEntry expected = ann();
    // Paste moves the entry into the current class (index 2) and keeps the name, date of birth,
    // report dates and stages.
    expected.classIndex = 2;
    EXPECT_EQ(s.set.pupilTable[1].christianName, expected.christianName);
    EXPECT_EQ(s.set.pupilTable[1].classIndex, 2);
    EXPECT_EQ(s.set.pupilTable[1].dateOfBirth, expected.dateOfBirth);
    EXPECT_EQ(s.set.pupilTable[1].reportDates, expected.reportDates);
    EXPECT_EQ(s.set.pupilTable[1].reportStages, expected.reportStages);
    EXPECT_EQ(s.set.pupilTable[2].surname.trimmed(), "Brown");
    EXPECT_EQ(readRecord(s.set.reportStorePath, 1).bytes, annRecord().bytes);
    EXPECT_EQ(readRecord(s.set.reportStorePath, 2).bytes, readRecord(mainStore, 3).bytes);
    // The pupil list is refilled after the paste: Dan plus the two pasted pupils, all in class
    // index 2.
    EXPECT_EQ(s.session.lists.pupilEntries.size(), 3u);
    EXPECT_EQ(test::ProgramFolder::read(mainStore), storeBefore);
}

// Names in any script travel through the clipboard files into another set
// in their stored bytes, and are listed there as typed.
TEST_F(Clipboard, NamesInAnyScriptArePastedIntoAnotherSetUnchanged) {
    const std::pair<const char*, const char*> names[] = {{"Łucja", "Wiśniewska"}, {"Nguyễn Văn", "An"}};
    const int slots[] = {0, 3};
    for (int k = 0; k < 2; ++k) {
        // The names are written into the main set first, so the clipboard carries them as stored
        // bytes.
        s.set.pupilTable[slots[k]].christianName.set(names[k].first);
        s.set.pupilTable[slots[k]].surname.set(names[k].second);
        writePupilEntry(s, slots[k]);
    }
    const PupilEntry first = s.set.pupilTable[0], second = s.set.pupilTable[3];
    take({0, 3}, 0);
    openOtherSet(20);
    EXPECT_EQ(paste(), 2);
    loadPupilTable(s);
    // Both the stored bytes and the trimmed text are compared, so no re-encoding passes unnoticed.
    EXPECT_EQ(s.set.pupilTable[0].christianName.storedBytes(), first.christianName.storedBytes());
    EXPECT_EQ(s.set.pupilTable[0].surname.trimmed(), "Wiśniewska");
    EXPECT_EQ(s.set.pupilTable[1].christianName.trimmed(), "Nguyễn Văn");
    EXPECT_EQ(s.set.pupilTable[1].surname.storedBytes(), second.surname.storedBytes());
    std::string listed;
    for (const std::string& line : s.session.lists.pupilEntries) listed += line + "|";
    EXPECT_NE(listed.find("Łucja"), std::string::npos) << listed;
    EXPECT_NE(listed.find("Nguyễn Văn"), std::string::npos) << listed;
}

TEST_F(Clipboard, CutFreesTheSlotsAndPasteBringsThePupilsBack) {
    take({0, 3}, 1);
    loadPupilTable(s);
    EXPECT_EQ(s.set.pupilTable[0].inUse, 0);
    EXPECT_EQ(s.set.pupilTable[3].inUse, 0);
    // Cut clears more than the in-use flag: the report dates and the pupil's report record are
    // zeroed too.
    EXPECT_EQ(s.set.pupilTable[0].reportDates[1], 0.0);
    EXPECT_EQ(readRecord(s.set.reportStorePath, 0).selectionCount(1), 0);
    EXPECT_EQ(readRecord(s.set.reportStorePath, 0).testScore(1, 1, 0, 0), 0);
    EXPECT_EQ(s.session.currentPupil, -1);  // the class is empty now
    EXPECT_TRUE(s.session.lists.pupilEntries.empty());

    // Pasting back into the same set reuses the freed slots from 0, this time under class index 4.
    s.session.currentClass = 4;
    EXPECT_EQ(paste(), 2);
    loadPupilTable(s);
    EXPECT_EQ(s.set.pupilTable[0].surname.trimmed(), "Smith");
    EXPECT_EQ(s.set.pupilTable[0].classIndex, 4);
    EXPECT_EQ(readRecord(s.set.reportStorePath, 0).bytes, annRecord().bytes);
}

TEST_F(Clipboard, PasteWithTooFewFreeSlotsPastesWhatFitsAndShortensTheClipboard) {
    // Three pupils meet only two free slots (18 of 20 taken). The first two in clipboard order,
    // Smith and Jones, are pasted, and the clipboard keeps just those two.
    take({0, 2, 3}, 0);
    std::vector<std::pair<int, PupilEntry>> full;
    for (int p = 0; p < 18; ++p) full.push_back({p, test::ProgramFolder::pupil("Kept", "K", 0)});
    openOtherSet(20, full);
    EXPECT_EQ(paste(), 2);
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text,
              "Sorry, but it was not possible to paste all these pupil details, as the maximum number of pupils has "
              "been exceeded. Please delete any unwanted pupil names, or create an additional file using Setup "
              "before trying again.");
    EXPECT_EQ(s.clipboardPupils, 2);
    loadPupilTable(s);
    EXPECT_EQ(s.set.pupilTable[18].surname.trimmed(), "Smith");
    EXPECT_EQ(s.set.pupilTable[19].surname.trimmed(), "Jones");

    const auto before = test::ProgramFolder::read(s.set.pupilTablePath);
    ui.answers.push_back(true);  // a second copy of the two just pasted
    // With no free slot left, nothing is written and the sorry message is shown a second time.
    EXPECT_EQ(paste(), 0);  // no free slot at all
    EXPECT_EQ(ui.messages.size(), 2u);
    EXPECT_EQ(test::ProgramFolder::read(s.set.pupilTablePath), before);
}

TEST_F(Clipboard, NoPasteWithoutYesOrWithAnEmptyClipboard) {
    EXPECT_EQ(paste(), 0);  // nothing copied yet
    take({0}, 0);
    // This call is made directly, without the Yes that paste() queues.
    EXPECT_EQ(pastePupils(s), 0);  // No
    loadPupilTable(s);
    // A copy leaves slot 0 in use. The value -1 marks a slot in use, as against 0 after a cut.
    EXPECT_EQ(s.set.pupilTable[0].inUse, -1);
}

TEST_F(Clipboard, PastingAPupilWhoAlreadyStandsInTheSetAsksFirst) {
    take({0, 2}, 0);  // copied: Ann and Cy stay in the set
    const auto before = test::ProgramFolder::read(s.set.pupilTablePath);
    // Ann and Cy are still in the set with the same names and birth data, so Paste adds a second
    // question, and No to it stops the whole paste.
    ui.answers = {true, false};  // paste? Yes; a second copy? No
    EXPECT_EQ(pastePupils(s), 0);
    EXPECT_EQ(ui.questions.back(),
              "2 of the pupils on the clipboard are already in these pupil files with the same names and dates of "
              "birth: Ann Smith, born 5/3/92; Cy Jones, with no date of birth. Paste a second copy of them all the "
              "same?");
    EXPECT_EQ(test::ProgramFolder::read(s.set.pupilTablePath), before);

    ui.answers = {true, true};
    // With two Yes answers both second copies are written, and Ann lands in slot 1, the first free
    // slot.
    EXPECT_EQ(pastePupils(s), 2);
    loadPupilTable(s);
    EXPECT_EQ(s.set.pupilTable[1].surname.trimmed(), "Smith");

    // A namesake born on another day is another pupil: Paste asks only its own question.
    take({0}, 0);  // Ann, born 5/3/92
    // Only the in-memory dates of the two Ann entries change. The question count shows that Paste
    // asked just its own question and no duplicate question.
    for (int slot : {0, 1}) s.set.pupilTable[slot].dateOfBirth = dateValue(1993, 3, 5);
    const std::size_t asked = ui.questions.size();
    EXPECT_EQ(paste(), 1);
    EXPECT_EQ(ui.questions.size(), asked + 1);
}

TEST_F(Clipboard, CopySavesThePupilOnScreenAndKeepsItsEditsSaveable) {
    // This grid edit of the pupil on screen is unsaved. Copy saves the pupil first, yet the grid
    // keeps its value, so a later edit and save still reach the store.
    s.session.selectionGrid[gridIndex(1, 1, 1)] = 2;
    take({3}, 0);
    EXPECT_EQ(readRecord(s.files.clipboardReportPath(), 0).selectionCount(0), 1);
    EXPECT_EQ(s.session.selectionGrid[gridIndex(1, 1, 1)], 2);
    s.session.selectionGrid[gridIndex(1, 1, 2)] = 5;
    savePupilReports(s, s.session.currentPupil, true);
    EXPECT_EQ(readRecord(s.set.reportStorePath, 3).selectionCount(0), 2);
}

TEST_F(Clipboard, FailedClipboardWriteLeavesTheCutPupilsInTheSet) {
    const auto before = test::ProgramFolder::read(s.set.pupilTablePath);
    // Cut must write both clipboard files before freeing any slot. A failure on the third write
    // leaves the table and Ann's record untouched.
    FaultInjection::failNthWrite(3);  // the current pupil's save, tempname, then temchild
    EXPECT_THROW(copyToClipboard(s, {0}, true), FatalError);
    FaultInjection::reset();
    EXPECT_EQ(test::ProgramFolder::read(s.set.pupilTablePath), before);
    EXPECT_EQ(readRecord(s.set.reportStorePath, 0).bytes, annRecord().bytes);
}

TEST_F(Clipboard, DamagedClipboardEntryIsRefusedBeforeTheSetIsWritten) {
    take({0}, 0);
    PupilEntry damaged = ann();
    // A senStage of 9 in the clipboard entry makes paste throw FatalError before the pupil table
    // is written, even after both answers are Yes.
    damaged.senStage = 9;
    const auto bytes = encodePupil(damaged);
    fileio::writeAt(s.files.clipboardPupilPath(), 0, bytes);
    const auto before = test::ProgramFolder::read(s.set.pupilTablePath);
    ui.answers = {true, true};  // paste, and a second copy of Ann
    EXPECT_THROW(pastePupils(s), FatalError);
    EXPECT_EQ(test::ProgramFolder::read(s.set.pupilTablePath), before);
}

TEST_F(Clipboard, CutPupilsOutliveTheProgramUntilPasted) {
    take({0, 3}, 1);
    // The count file holds two CRLF lines: the number of pupils on the clipboard, then 1 after a
    // cut and 0 once they are pasted.
    EXPECT_EQ(countFile(), "2\r\n1\r\n");
    EXPECT_EQ(cutPupilsNotPasted(s), 2);

    // Zeroing the in-memory count stands for a fresh start, so restoreClipboard must rebuild it
    // from the count file.
    s.clipboardPupils = 0;  // the next start
    restoreClipboard(s);
    EXPECT_EQ(s.clipboardPupils, 2);
    EXPECT_TRUE(ui.messages.empty());
    s.session.currentClass = 4;
    EXPECT_EQ(paste(), 2);
    EXPECT_EQ(countFile(), "2\r\n0\r\n");  // still there to paste again, and nothing waits
    EXPECT_EQ(cutPupilsNotPasted(s), 0);
    // Once nothing cut is waiting, exit needs no question.
    EXPECT_TRUE(mayExitWithCutPupils(s));
}

TEST_F(Clipboard, CutPupilsGoOnlyOnTheTeachersWord) {
    take({0, 2, 3}, 1);
    std::vector<std::pair<int, PupilEntry>> full;
    for (int p = 0; p < 18; ++p) full.push_back({p, test::ProgramFolder::pupil("Kept", "K", 0)});
    openOtherSet(20, full);
    const auto before = test::ProgramFolder::read(s.set.pupilTablePath);
    // The first Yes answers the paste question. The No then refuses pasting only the two that fit,
    // so nothing is written and all three stay on the clipboard.
    ui.answers = {true, false};  // Paste, then No to pasting only 2 of the 3
    EXPECT_EQ(pastePupils(s), 0);
    EXPECT_EQ(ui.questions.back(),
              "This pupil file has room for only 2 of the 3 pupils that you cut. Paste 2 now? The other 1 will "
              "then be lost.");
    EXPECT_EQ(s.clipboardPupils, 3);
    EXPECT_EQ(test::ProgramFolder::read(s.set.pupilTablePath), before);

    // No answers are queued here, and both checks return false. The last question asked is the
    // exit question.
    EXPECT_FALSE(mayReplaceCutPupils(s));  // a copy or cut over them asks first
    EXPECT_FALSE(mayExitWithCutPupils(s));
    EXPECT_EQ(ui.questions.back(),
              "The clipboard holds 3 pupils that you cut and have not pasted yet. They stay on the clipboard for "
              "Paste after the next start. Exit Tallowby now?");
}

TEST_F(Clipboard, DamagedCountFileStartsAnEmptyClipboardAndSaysSo) {
    take({0, 3}, 0);
    // The damaged forms are: a count that does not match the two entries, a missing second line, a
    // non-number, a flag other than 0 or 1, LF line ends and trailing text. Each one leaves the
    // clipboard empty and gives exactly one message.
    const char* damaged[] = {"3\r\n0\r\n", "2\r\n", "x\r\n0\r\n", "2\r\n7\r\n", "2\n0\n", "2\r\n0\r\nmore"};
    for (const char* bytes : damaged) {
        const std::string text = bytes;
        test::ProgramFolder::write(clipboardCountPath(s), std::vector<uint8_t>(text.begin(), text.end()));
        ui.messages.clear();
        s.clipboardPupils = 0;
        restoreClipboard(s);
        EXPECT_EQ(s.clipboardPupils, 0) << text;
        ASSERT_EQ(ui.messages.size(), 1u) << text;
        EXPECT_NE(ui.messages[0].text.find("is damaged"), std::string::npos);
    }
    // A missing count file also starts the clipboard empty, but with no message.
    std::filesystem::remove(clipboardCountPath(s));  // as before the count was kept: empty, no word
    ui.messages.clear();
    restoreClipboard(s);
    EXPECT_EQ(s.clipboardPupils, 0);
    EXPECT_TRUE(ui.messages.empty());
}

}  // namespace
}  // namespace tallowby
