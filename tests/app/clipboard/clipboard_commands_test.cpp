// Copy and Cut from the menu, the Select Pupils dialog played by the test.
#include "app/clipboard/clipboard_commands.h"

#include "app/clipboard/clipboard_count.h"
#include "app/exchange/exchange_fixture.h"
#include "store/records_codec.h"

namespace tallowby {
namespace {

// The set is opened on construction. captions records each showing of the dialog.
struct ClipboardCommands : test::ExchangeProgram {
    ClipboardCommands() { openSet(); }

    // The dialog as the teacher uses it: the pupils with these surnames added
    // in this order, then OK (or the close box).
    ShowSelectPupils picking(std::vector<std::string> surnames, bool ok = true) {
        // The lambda copies surnames and ok, so it still holds them after picking returns. For
        // each surname it selects the last list line containing it and presses Add. OK is pressed
        // only when ok is true, and otherwise the form is left as if closed.
        return [this, surnames, ok](SelectPupilsForm& form) {
            captions.push_back(form.caption);
            for (const std::string& surname : surnames) {
                for (std::size_t i = 0; i < form.pupilList.size(); ++i)
                    if (form.pupilList[i].find(surname) != std::string::npos) form.pupilSelected = static_cast<int>(i);
                selectPupilsButtonClicked(s, form, kAddButton);
            }
            if (ok) selectPupilsOkClicked(s, form);
        };
    }
    // Decodes the entry-th fixed-length record of the clipboard pupil file, found at byte offset
    // entry times kPupilRecordLength.
    std::string clipboardSurname(int entry) {
        const auto bytes = test::ProgramFolder::read(s.files.clipboardPupilPath());
        return decodePupil(std::span<const uint8_t, kPupilRecordLength>(bytes.data() + entry * kPupilRecordLength,
                                                                         kPupilRecordLength))
            .surname.trimmed();
    }
    // Joins the pupil, report and count files, so one comparison shows that none of them changed.
    std::vector<uint8_t> clipboardBytes() {
        auto bytes = test::ProgramFolder::read(s.files.clipboardPupilPath());
        const auto records = test::ProgramFolder::read(s.files.clipboardReportPath());
        const auto count = test::ProgramFolder::read(clipboardCountPath(s));
        bytes.insert(bytes.end(), records.begin(), records.end());
        bytes.insert(bytes.end(), count.begin(), count.end());
        return bytes;
    }

    std::vector<std::string> captions;  // one per showing of the dialog
};

TEST_F(ClipboardCommands, TheClipboardTakesThePickedPupilsInTheOrderPicked) {
    // leftInSet is -1 for Copy, meaning the slot is still in use, and 0 for Cut, meaning the slot
    // was freed.
    struct Case { ClipboardTake take; const char* caption; int16_t leftInSet; };
    for (const Case& c : {Case{ClipboardTake::Copy, "Select Pupils to Copy", -1},
                          Case{ClipboardTake::Cut, "Select Pupils to Cut", 0}}) {
        openSet();
        captions.clear();
        // Brown (slot 3) is picked before Smith (slot 0), and the clipboard keeps the picking
        // order, not the slot order.
        EXPECT_EQ(copyOrCutPupils(s, c.take, picking({"Brown", "Smith"})), 2);
        EXPECT_EQ(captions, std::vector<std::string>{c.caption});
        EXPECT_EQ(s.clipboardPupils, 2);
        EXPECT_TRUE(ui.pasteEnabled);
        EXPECT_EQ(clipboardSurname(0), "Brown");
        EXPECT_EQ(clipboardSurname(1), "Smith");
        loadPupilTable(s);
        EXPECT_EQ(s.set.pupilTable[0].inUse, c.leftInSet) << c.caption;
        EXPECT_EQ(s.set.pupilTable[3].inUse, c.leftInSet) << c.caption;
    }
}

TEST_F(ClipboardCommands, NoPupilChosenLeavesTheClipboardAsItWas) {
    ASSERT_EQ(copyOrCutPupils(s, ClipboardTake::Copy, picking({"Smith"})), 1);
    const auto before = clipboardBytes();
    struct Case { const char* what; ShowSelectPupils show; };
    // None of these three ends with a pupil chosen: close at once, OK on an empty list, or close
    // after adding a pupil.
    const Case cases[] = {
        {"closed at once", picking({}, false)},
        {"OK with an empty list", picking({}, true)},
        {"closed with a pupil on the list", picking({"Brown"}, false)},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(copyOrCutPupils(s, ClipboardTake::Cut, c.show), 0) << c.what;
        EXPECT_EQ(s.clipboardPupils, 1) << c.what;
        EXPECT_EQ(clipboardBytes(), before) << c.what;
        loadPupilTable(s);
        // Brown was added in the third case without OK, and slot 3 stays in use.
        EXPECT_EQ(s.set.pupilTable[3].inUse, -1) << c.what;  // nothing was cut
    }
}

TEST_F(ClipboardCommands, CutPupilsNotPastedAreReplacedOnlyOnTheTeachersWord) {
    ASSERT_EQ(copyOrCutPupils(s, ClipboardTake::Cut, picking({"Smith"})), 1);
    const auto before = clipboardBytes();

    // The queued No answers the question about replacing cut pupils, before the dialog would open.
    ui.answers = {false};
    EXPECT_EQ(copyOrCutPupils(s, ClipboardTake::Copy, picking({"Brown"})), 0);
    EXPECT_EQ(captions.size(), 1u);  // No: the dialog is not even shown
    EXPECT_NE(ui.questions.back().find("that you cut and have not pasted"), std::string::npos);
    EXPECT_EQ(clipboardBytes(), before);

    ui.answers = {true};
    EXPECT_EQ(copyOrCutPupils(s, ClipboardTake::Copy, picking({"Brown"})), 1);
    EXPECT_EQ(clipboardSurname(0), "Brown");
    // The clipboard now holds a copy, so no cut pupils are waiting.
    EXPECT_EQ(cutPupilsNotPasted(s), 0);
}

}  // namespace
}  // namespace tallowby
