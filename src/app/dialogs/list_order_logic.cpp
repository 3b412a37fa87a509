// The pupil list order dialog's step machine.
#include "app/dialogs/list_order_logic.h"

#include "app/data_files.h"
#include "app/editing/editing_dialogs.h"
#include "app/ui_port.h"
#include "app/window/main_lists.h"

namespace tallowby {

namespace {

// keepChosenField: frame y keeps the chosen field ticked; the rest are switched off.
void keepChosenField(ListOrderDialog& d, int y) {
    for (int k = 0; k < 4; ++k) {
        OrderBox& box = d.boxes[boxIndex(y, k)];
        // The chosen field stays ticked and keeps its enabled state; every other field of this
        // frame is unticked and disabled, so the frame can no longer change.
        if (k == d.newListOrder[y]) {
            box.ticked = true;
        } else {
            box.ticked = false;
            box.enabled = false;
        }
    }
}

// offerFreeFields: frame y offers the fields not yet given a position.
void offerFreeFields(ListOrderDialog& d, int y) {
    // Fields already given to an earlier position are disabled. For example, after surname (2) was
    // chosen for position 0, frame 1 offers only fields 0, 1 and 3.
    for (int k = 0; k < 4; ++k) {
        OrderBox& box = d.boxes[boxIndex(y, k)];
        box.ticked = false;
        box.enabled = !d.fieldChosen[k];
    }
}

// orderBoxClicked: the box's tick has just changed.
void orderBoxClicked(ListOrderDialog& d, int index) {
    // Four boxes per frame: index 9 is frame 2, field 1.
    const int frame = index / 4, field = index % 4;
    OrderBox& box = d.boxes[index];
    // In showing mode only the ticked box of each frame is enabled, so a click can only untick it;
    // the tick is put back and nothing else happens.
    if (!box.ticked && d.orderStep == -1) {  // while showing, the order cannot be unticked
        box.ticked = true;
        return;
    }
    if (frame != d.orderStep) return;  // a frame already done, or a reset
    d.fieldChosen[field] = true;
    d.newListOrder[frame] = field;
    // Frames 0 to 2 pass the choice on by revealing the next frame. A choice in frame 3 ends the
    // sequence with step 4.
    if (frame < 3) {
        keepChosenField(d, frame);
        offerFreeFields(d, frame + 1);
        d.frameVisible[frame + 1] = true;
        d.orderStep = frame + 1;
    } else {
        d.orderStep = 4;
    }
}

}  // namespace

ListOrderDialog showingOrder(const AppState& s) {
    ListOrderDialog d;
    d.frameVisible.fill(true);
    for (int frame = 0; frame < 4; ++frame)
        for (int field = 0; field < 4; ++field) {
            // Each box is both ticked and enabled only when its field is the one stored for that
            // position.
            const bool shown = s.settings.headings.listOrder[frame] == field;
            d.boxes[boxIndex(frame, field)] = {shown, shown};
        }
    d.quitVisible = true;
    d.okVisible = false;
    d.orderStep = -1;
    return d;
}

void boxClicked(ListOrderDialog& d, int index) {
    // Clicks outside 0..15, on disabled boxes or on hidden frames are ignored.
    if (index < 0 || index >= 16 || !d.boxes[index].enabled || !d.frameVisible[index / 4]) return;
    d.boxes[index].ticked = !d.boxes[index].ticked;
    orderBoxClicked(d, index);
}

void alterClicked(ListOrderDialog& d) {
    // While the boxes are being reset, step -2 matches no frame, so any click event raised by the
    // reset is dropped by orderBoxClicked.
    d.orderStep = -2;
    d.newListOrder.fill(-1);
    d.fieldChosen.fill(false);
    d.frameVisible = {true, false, false, false};
    for (int field = 0; field < 4; ++field) d.boxes[boxIndex(0, field)] = {false, true};
    d.orderStep = 0;
    d.okVisible = true;
    d.quitVisible = false;
}

bool okClicked(AppState& s, ListOrderDialog& d) {
    bool anyChosen = false;
    // A partial order is accepted. If only position 0 was chosen, the other positions keep -1.
    for (int field : d.newListOrder) anyChosen = anyChosen || field != -1;
    if (!anyChosen) {
        s.ui->showMessage(kNothingChosenMessage, kProgramTitle, MessageIcon::None);
        return false;
    }
    d.okVisible = false;
    return true;
}

void chooseListOrder(AppState& s, EditingDialogs& dialogs) {
    ListOrderDialog d = showingOrder(s);
    const bool confirmed = dialogs.showListOrderForm(d);
    if (!confirmed) return;
    // Positions left unchosen are stored as -1.
    for (int position = 0; position < 4; ++position)
        s.settings.headings.listOrder[position] = static_cast<int16_t>(d.newListOrder[position]);
    saveHeadings(s);
    fillPupilList(s, 0);
}

}  // namespace tallowby
