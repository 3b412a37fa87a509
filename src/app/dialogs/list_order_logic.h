#pragma once
// The pupil list order dialog ("Pupil list and sort order"): four frames of
// four boxes; box Index stands for position Index / 4 and field Index % 4
// (0 SEN stage, 1 Christian name, 2 surname, 3 gender). It opens showing the
// order in use; "Alter" starts a choice, one position after the other.
#include <array>
#include <string>

#include "app/app_state.h"

namespace tallowby {

class EditingDialogs;

inline constexpr const char* kNothingChosenMessage =
    "You must select at least 1 piece of data to display - please choose again!";

struct OrderBox {
    bool ticked = false;
    bool enabled = false;
};

struct ListOrderDialog {
    std::array<OrderBox, 16> boxes;
    std::array<bool, 4> frameVisible{};
    std::array<std::string, 4> fieldNames{"SEN Stage", "Christian Name", "Surname", "Gender"};  // a frame's four boxes
    bool okVisible = false;
    bool quitVisible = true;
    // -1 only showing; 0..3 choosing the field of that position; 4 all chosen;
    // -2 while the dialog resets itself.
    int orderStep = -1;
    std::array<int, 4> newListOrder{-1, -1, -1, -1};  // field per position, -1 none yet
    std::array<bool, 4> fieldChosen{};                // per field: given a position
};

inline int boxIndex(int frame, int field) { return 4 * frame + field; }

// chooseListOrder's filling: every frame shows the field of its position, ticked.
ListOrderDialog showingOrder(const AppState& s);
// A click on box index by the user: its tick turns over, then orderBoxClicked runs.
void boxClicked(ListOrderDialog& d, int index);
void alterClicked(ListOrderDialog& d);  // button(0) "Alter"
// button(1) "OK": false (after the message) when nothing is chosen, so the
// dialog stays open; true when it may close as confirmed.
bool okClicked(AppState& s, ListOrderDialog& d);

// The button "Display": on "OK" the new order is stored, the headings file
// written and the pupil list refilled with its first pupil selected.
void chooseListOrder(AppState& s, EditingDialogs& dialogs);

}  // namespace tallowby
