#pragma once
// "Enter/Alter Class Details": the name of one class.
#include "app/app_state.h"
#include "app/editing/editing_forms.h"

namespace tallowby {

class EditingDialogs;

ClassForm classFormFrom(const AppState& s, int classSlot);
// On "OK" the name is stored and written at once; either way the class list
// is refilled with that class selected.
void alterClass(AppState& s, EditingDialogs& dialogs, int classSlot);

}  // namespace tallowby
