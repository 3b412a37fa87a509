#pragma once
// The menu items "Copy" and "Cut": the teacher picks pupils of the current
// class in Select Pupils, and only OK with at least one pupil replaces the
// clipboard. Cut pupils not yet pasted are asked about first.
#include "app/app_state.h"
#include "app/dialogs/select_pupils.h"

namespace tallowby {

enum class ClipboardTake { Copy, Cut };

// Returns how many pupils went onto the clipboard: 0 when the teacher kept
// the cut pupils, closed the dialog or clicked OK with an empty list, and the
// clipboard is then as it was.
int copyOrCutPupils(AppState& s, ClipboardTake take, const ShowSelectPupils& show);

}  // namespace tallowby
