// The pupil list order dialog's step machine and what its OK changes.
#include <gtest/gtest.h>

#include "app/dialogs/list_order_logic.h"
#include "app/editing/editing_fixture.h"

namespace tallowby::test {
namespace {

// Fixture for the list order dialog tests; its helper reads which field boxes a frame offers.
class ListOrder : public EditingFixture {
protected:
    // Builds the field numbers 0 to 3 whose box in the given frame is enabled, in ascending order.
    // For example, a frame offering only field 2 gives "2", and a frame offering nothing gives "".
    static std::string enabledFields(const ListOrderDialog& d, int frame) {
        std::string fields;
        for (int k = 0; k < 4; ++k)
            if (d.boxes[boxIndex(frame, k)].enabled) fields += std::to_string(k);
        return fields;
    }
};

// In showing mode the stored order {2, 1, -1, -1} is displayed. Each frame enables only the field
// already at its position, and frame 2 enables nothing because its position is -1.
TEST_F(ListOrder, ShowingModeShowsTheOrderAndKeepsItTicked) {
    ListOrderDialog d = showingOrder(s);  // surname, Christian name, nothing, nothing
    EXPECT_EQ(enabledFields(d, 0), "2");
    EXPECT_EQ(enabledFields(d, 1), "1");
    EXPECT_EQ(enabledFields(d, 2), "");
    EXPECT_TRUE(d.boxes[boxIndex(0, 2)].ticked);
    EXPECT_TRUE(d.quitVisible);
    EXPECT_FALSE(d.okVisible);

    // Neither click changes anything. The ticked box stays ticked, the disabled box stays
    // unticked, and newListOrder keeps -1 in every position, which means nothing is chosen yet.
    boxClicked(d, boxIndex(0, 2));  // unticking is refused
    EXPECT_TRUE(d.boxes[boxIndex(0, 2)].ticked);
    boxClicked(d, boxIndex(0, 0));  // disabled
    EXPECT_FALSE(d.boxes[boxIndex(0, 0)].ticked);
    EXPECT_EQ(d.newListOrder, (std::array<int, 4>{-1, -1, -1, -1}));
}

// Alter starts the step machine at step 0. Only frame 0 is visible, and it offers every field.
TEST_F(ListOrder, AlterOffersTheRemainingFieldsPositionByPosition) {
    ListOrderDialog d = showingOrder(s);
    alterClicked(d);
    EXPECT_EQ(d.orderStep, 0);
    EXPECT_EQ(d.frameVisible, (std::array<bool, 4>{true, false, false, false}));
    EXPECT_EQ(enabledFields(d, 0), "0123");
    EXPECT_TRUE(d.okVisible);
    EXPECT_FALSE(d.quitVisible);

    // Choosing field 3 in frame 0 locks that frame to the chosen field. It also opens frame 1 with
    // the three fields still unused.
    boxClicked(d, boxIndex(0, 3));  // gender first
    EXPECT_TRUE(d.frameVisible[1]);
    EXPECT_EQ(enabledFields(d, 0), "3");
    EXPECT_EQ(enabledFields(d, 1), "012");
    // After fields 3, 1 and 0 are taken, frame 3 can offer only field 2.
    boxClicked(d, boxIndex(1, 1));
    boxClicked(d, boxIndex(2, 0));
    EXPECT_EQ(enabledFields(d, 3), "2");  // exactly one left

    // Clicking the box chosen in a frame already done only turns its tick.
    boxClicked(d, boxIndex(0, 3));
    EXPECT_FALSE(d.boxes[boxIndex(0, 3)].ticked);
    EXPECT_EQ(d.newListOrder, (std::array<int, 4>{3, 1, 0, -1}));

    // Filling the last position moves orderStep past frame 3, to 4.
    boxClicked(d, boxIndex(3, 2));
    EXPECT_EQ(d.orderStep, 4);
    EXPECT_EQ(d.newListOrder, (std::array<int, 4>{3, 1, 0, 2}));

    // Alter clears every position and every tick, then offers all four fields again in frame 0.
    alterClicked(d);  // starts over
    EXPECT_EQ(d.newListOrder, (std::array<int, 4>{-1, -1, -1, -1}));
    EXPECT_EQ(enabledFields(d, 0), "0123");
    EXPECT_FALSE(d.boxes[boxIndex(0, 3)].ticked);
}

// OK with every position at -1 is refused with one titled message, and the dialog keeps OK
// showing. A single chosen field is then enough for OK to succeed.
TEST_F(ListOrder, OkWithNothingChosenSaysSoAndStaysOpen) {
    ListOrderDialog d = showingOrder(s);
    alterClicked(d);
    EXPECT_FALSE(okClicked(s, d));
    ASSERT_EQ(ui.messages.size(), 1u);
    EXPECT_EQ(ui.messages[0].text, "You must select at least 1 piece of data to display - please choose again!");
    EXPECT_EQ(ui.messages[0].title, "Tallowby");
    EXPECT_TRUE(d.okVisible);

    boxClicked(d, boxIndex(0, 2));
    EXPECT_TRUE(okClicked(s, d));
}

// Pupils are sorted by gender, then by Christian name. Both boys come before Cat, and within the
// boys Ann comes before Bob. Unused positions are saved as -1, and the first pupil of the new list
// becomes current.
TEST_F(ListOrder, ConfirmedOrderIsSavedAndReordersThePupilList) {
    s.set.pupilTable[0].gender.set("B");  // Ann Smith: B; Bob Jones: B; Cat Brown: G
    // The scripted dialog returns okClicked's result as the dialog outcome.
    dialogs.onListOrder = [&](ListOrderDialog& d) {
        alterClicked(d);
        boxClicked(d, boxIndex(0, 3));  // gender
        boxClicked(d, boxIndex(1, 1));  // Christian name
        return okClicked(s, d);
    };
    chooseListOrder(s, dialogs);

    EXPECT_EQ(headingsOnDisk().listOrder, (std::array<int16_t, 4>{3, 1, -1, -1}));
    ASSERT_EQ(s.session.lists.pupilEntries.size(), 3u);
    EXPECT_EQ(s.session.lists.pupilEntries[0].substr(0, 5), "B Ann");
    EXPECT_EQ(s.session.lists.pupilEntries[1].substr(0, 5), "B Bob");
    EXPECT_EQ(s.session.lists.pupilEntries[2].substr(0, 5), "G Cat");
    EXPECT_EQ(s.session.currentPupil, 0);
}

// The callback returns false, as Quit or close would. The headings file must be byte-identical and
// the settings must keep the earlier order.
TEST_F(ListOrder, QuitOrCloseLeavesTheOrder) {
    const auto before = fileBytes(s.files.headingsPath());
    dialogs.onListOrder = [](ListOrderDialog& d) {
        alterClicked(d);
        boxClicked(d, boxIndex(0, 0));
        return false;
    };
    chooseListOrder(s, dialogs);
    EXPECT_EQ(fileBytes(s.files.headingsPath()), before);
    EXPECT_EQ(s.settings.headings.listOrder, (std::array<int16_t, 4>{2, 1, -1, -1}));
}

}  // namespace
}  // namespace tallowby::test
