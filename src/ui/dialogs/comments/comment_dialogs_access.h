#pragma once
// The comment selection and linking dialogs for keyboard and screen reader
// users: the bricks take the focus, Tab leaves a text box instead of typing a
// tab into the comment, and every brick, box and button has a spoken name
// that follows the cell and the headings.
#include "app/app_state.h"

namespace tallowby::ui {

class LinkDialogView;
class SelectionDialogView;

// Once, when the dialogs are made.
void prepareSelectionDialog(SelectionDialogView& dialog);
void prepareLinkDialog(LinkDialogView& dialog, const AppState& s);

// Each time the selection dialog has been filled for a cell: names, and the
// focus on the chosen brick (on the first score box for a test cell).
void describeSelectionDialog(SelectionDialogView& dialog, const AppState& s);
// Each time the linking dialog shows other alternatives or choices.
void describeLinkDialog(LinkDialogView& dialog, const AppState& s);

}  // namespace tallowby::ui
